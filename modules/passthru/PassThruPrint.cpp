// The pass-through return's printing: its print list (the client's Schedule
// K-2 pages) and "Print Return", merged into the main window's menu while a
// client is open.
#include "modules/passthru/RetPassThru.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/print/SchK2Print.h"
#include "host/fedforms/print/SchK3Print.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QMenu>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

bool PassThruPrint_IsSCorp() { return TaxApi && TaxApi->GetClType().toUpper() == u'S'; }

}  // namespace

void TPassThruReturn::UpdatePrintList()
{
    TReturn::UpdatePrintList();
    // The pages head themselves with the entity as its client record names it now.
    HandEntityToFederalForms();
    TfiList& list = fiList();
    list.SetupPrinting(false);
    // Whatever a preparation raised, the pages prepared so far become the
    // print list: the temporary pages handed over are the list's to free.
    const auto move = qScopeGuard([&list] { list.MoveToPrintList(); });
    const bool all = list.PrintAllForms();
    // Each schedule is a step of its own: one that cannot be prepared is
    // named and left out, and the others still print.
    QStringList failed;
    const auto step = [&failed](const QString& name, const std::function<void()>& run) {
        try {
            run();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            LogData(u"TPassThruReturn.UpdatePrintList: "_s + name + u": "_s + e.Message());
            failed << name;
        }
    };
    step(u"Schedule K-2"_s, [all] { PrintPrepareK2(all, !PassThruPrint_IsSCorp()); });
    step(u"Schedule K-3"_s, [all] { PrintPrepareK3(all); });
    if (!failed.isEmpty())
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                        u"These schedules could not be prepared and are left out of the printed return: "_s +
                            failed.join(u", "_s) + u'.');
}

void TPassThruReturn::PrintReturn()
{
    if (TaxApi)
        TaxApi->MakeExit();
    TPrintReturnSetup setup(this);
    const QString form = PassThruPrint_IsSCorp() ? u"1120-S"_s : u"1065"_s;
    setup.SetShortName(form);
    setup.SetTitle(u"Schedules K-2 and K-3 (Form "_s + form + u')');
    setup.SetAction(paPrintReturn);
    setup.SetReturn(this);
    setup.Run();
}

void TPassThruReturn::MergeMenu()
{
    if (!TaxApi)
        return;
    if (!FMenu) {
        FMenu = new QMenuBar;
        FMenu->setObjectName(u"MainMenu1"_s);
        FMenu->setNativeMenuBar(false);
        FMenu->hide();
        QMenu* file = FMenu->addMenu(u"&File"_s);
        file->setObjectName(u"mnFile"_s);
        QAction* print = file->addAction(u"&Print Return"_s);
        print->setObjectName(u"mnPrintReturn"_s);
        connect(print, &QAction::triggered, this, [this] {
            try {
                PrintReturn();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                ShowHostMessage(TTaxInterface::TMessageKind::Error, u"The return was not printed: "_s + e.Message());
            }
        });
        // Back to the client list, as the other programs' Exit.
        file->addSeparator();
        QAction* exit = file->addAction(u"E&xit"_s);
        exit->setObjectName(u"mnExit"_s);
        connect(exit, &QAction::triggered, this, [] {
            try {
                if (TaxApi)
                    TaxApi->CloseClient();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
            }
        });
    }
    TaxApi->Merge(FMenu);
}

void TPassThruReturn::UnMergeMenu()
{
    if (TaxApi && FMenu)
        TaxApi->UnMerge(FMenu);
}
