// The screenshot run of the foreign-reporting pages: the shell's main window
// signs the preparer in, opens a demo client from the client list as the
// preparer would (the museum, whose 990-T is a corporation's, unless
// --client names a corporation), gives it a filled Form 1118, turns to the
// list page and to every schedule page and pictures each, then opens each
// dialog of the form and pictures it before closing it with Cancel. With
// --k2 it does the same with Schedule K-2 on the demo partnership (or, with
// --s-corporation, the demo S corporation).
//
//   ovarisshot --screenshot=OUT.png --pages=FOLDER [--client=CLIENT_FILE]
//              [--corporation | --k2 [--s-corporation]]

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/f1118/Dg1118Category.h"
#include "modules/foreign/f1118/Dg1118Corp.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"
#include "modules/foreign/f1118/Dg1118SchHPart2.h"
#include "modules/foreign/shot/Shot.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

TQoformInfo* ListDescriptor(TReturn* ret)
{
    for (TQoformInfo* descriptor : ret->PageDescriptors())
        if (descriptor->PageForm.compare(u"TFm1118List"_s, Qt::CaseInsensitive) == 0)
            return descriptor;
    return nullptr;
}

bool Picture1118(TfmParven& window, TReturn* ret, const QString& folder)
{
    bool ok = true;
    const int form = Bed1118::FillDemo1118();
    ret->Recalculate();
    const std::pair<const char16_t*, TQoformInfo*> pages[] = {
        {u"01-list", ListDescriptor(ret)},
        {u"02-schedule-a", Dm1118->Input1118SchA},
        {u"03-schedule-c", Dm1118->Input1118SchC},
        {u"04-schedule-d", Dm1118->Input1118SchD},
        {u"05-schedule-e", Dm1118->Input1118SchE},
        {u"06-schedule-g", Dm1118->Input1118SchG},
        {u"07-schedule-h-part1", Dm1118->Input1118SchHPart1},
        {u"08-schedule-h-part2", Dm1118->Input1118SchHPart2},
        {u"09-schedule-i", Dm1118->Input1118SchI},
        {u"10-schedule-l", Dm1118->Input1118SchL},
    };
    for (const auto& [name, descriptor] : pages)
        ok = Shot::PicturePage(descriptor, folder + u'/' + QString::fromUtf16(name) + u".png"_s) && ok;

    // The dialogs, over the list page.
    TaxApi->SetActivePage(ListDescriptor(ret));
    QCoreApplication::processEvents();
    const auto dialog = [&](const char16_t* name, const std::function<void()>& open) {
        ok = Shot::PictureDialog(folder + u'/' + QString::fromUtf16(name) + u".png"_s, open) && ok;
    };
    dialog(u"11-category", [&] {
        TFmDg1118Category d(&window);
        d.recIndex = form;
        d.ShowModal();
    });
    dialog(u"12-corporations", [&] {
        TFmDg1118CorpMgr d(&window);
        d.ShowModal();
    });
    dialog(u"13-corporation", [&] {
        TFmDg1118Corp d(&window);
        d.RecID = 1;
        d.ShowModal();
    });
    dialog(u"14-pick", [&] {
        TFmDg1118PickCorp d(&window);
        d.ShowModal();
    });
    dialog(u"15-currency-conversion", [&] {
        TGridDialog grid(&window);
        grid.SetCaption(u"Currency Conversion Schedule"_s);
        grid.SetDialogClass(u"TFmDg1118SchBCurrConv"_s);
        grid.ShowGridDialog(Dm1118->GetsoSchBCurrConv(form, 0));
    });
    dialog(u"16-schedule-h-deductions", [&] {
        TFmDg1118SchHPart2 d(&window);
        d.ShowModal();
    });
    dialog(u"17-allocation", [&] {
        TFmDg1118AllocCatTotalToCorp d(&window);
        d.CategoryIndex = form;
        d.ShowCategory = true;
        d.ShowModal();
    });

    // A new Schedule A line with no Foreign Corporations record: the codes are
    // offered, and OK with nothing picked says where the record is entered.
    TCalcSchedule* corps = Dm1118->so1118Corp;
    while (corps->RowCount() > 0)
        corps->DeleteRecord(0);
    TaxApi->SetActivePage(Dm1118->Input1118SchA);
    QCoreApplication::processEvents();
    QWidget* schA = TaxApi->ActivePage() ? TaxApi->ActivePage()->GetPageForm() : nullptr;
    auto* bbNew = schA ? schA->findChild<QAbstractButton*>(u"bbNew"_s) : nullptr;
    if (!bbNew) {
        Shot::Say(u"no New button on Schedule A"_s);
        return false;
    }
    dialog(u"18-pick-without-a-record", [&] { bbNew->click(); });
    ok = Shot::PictureMessage(folder + u"/19-line-of-income-without-a-record.png"_s, [&] {
             const TQoDialog::TExecHook old = TQoDialog::SetExecHook([](TQoDialog* pick) {
                 pick->show();
                 pick->OkClick();
             });
             bbNew->click();
             TQoDialog::SetExecHook(old);
         }) &&
         ok;
    return ok;
}

}  // namespace

bool PictureK2(QWidget& window, const QString& folder);

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Where the picture of the window goes."_s, u"file"_s);
    const QCommandLineOption clientOption(u"client"_s, u"The client file to open."_s, u"file"_s);
    const QCommandLineOption pagesOption(u"pages"_s, u"Where the pictures go."_s, u"folder"_s);
    const QCommandLineOption corpOption(u"corporation"_s, u"The client is a corporation's."_s);
    const QCommandLineOption k2Option(u"k2"_s, u"The pictures are of Schedule K-2, the client a pass-through one."_s);
    const QCommandLineOption sCorpOption(u"s-corporation"_s, u"With --k2: the demo S corporation."_s);
    parser.addOption(screenshotOption);
    parser.addOption(clientOption);
    parser.addOption(pagesOption);
    parser.addOption(corpOption);
    parser.addOption(k2Option);
    parser.addOption(sCorpOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    host.Unattended(Shot::Say);
    const bool corporation = parser.isSet(corpOption);
    const bool k2 = parser.isSet(k2Option);
    const int program = k2 ? prPassThrough : corporation ? prCorporation : prExempt;
    const QString demoClient = k2 ? (parser.isSet(sCorpOption) ? u"/GRANITEP"_s : u"/CEDARRID"_s)
                               : corporation ? u"/HARBORMA"_s
                                             : u"/BAYSIDEM"_s;
    const QString clientFile =
        parser.isSet(clientOption) ? parser.value(clientOption) : host.Api().ClientFolder() + demoClient;
    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 820);
        window.show();
        QCoreApplication::processEvents();
        if (TaxApi->CurrentPreparer().isEmpty()) {
            Shot::Say(u"no preparer signed in (PARVEN_PREPARER)"_s);
            exitCode = 1;
        } else if (!Shot::OpenClient(clientFile, program)) {
            exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(pagesOption)) {
            QDir().mkpath(parser.value(pagesOption));
            const bool pictured = k2 ? PictureK2(window, parser.value(pagesOption))
                                     : Picture1118(window, TaxApi->GetPack(program)->GetRet(), parser.value(pagesOption));
            if (!pictured)
                exitCode = 1;
        }
        QCoreApplication::processEvents();
        if (parser.isSet(screenshotOption) && !window.grab().save(parser.value(screenshotOption), "PNG")) {
            Shot::Say(u"the picture could not be written"_s);
            exitCode = 1;
        }
        // The data folder is a scratch copy of the demo data: the client closes as usual.
        if (TaxApi->GetPack(program) && TaxApi->GetPack(program)->ClientOpen())
            TaxApi->CloseClient();
    }
    return exitCode;
}
