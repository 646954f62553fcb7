// The screenshot run of the Form 1118 pages: the shell's main window signs
// the preparer in, opens a demo client from the client list as the preparer
// would (the museum, whose 990-T is a corporation's, unless --client names a
// corporation), gives it a filled Form 1118, turns to the list page and to
// every schedule page and pictures each, then opens each dialog of the form
// and pictures it before closing it with Cancel.
//
//   ovarisshot --screenshot=OUT.png --pages=FOLDER [--client=CLIENT_FILE] [--corporation]

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/foreign/Bed1118_fixture.h"
#include "modules/foreign/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/Dg1118Category.h"
#include "modules/foreign/Dg1118Corp.h"
#include "modules/foreign/Dg1118CorpMgr.h"
#include "modules/foreign/Dg1118PickCorp.h"
#include "modules/foreign/Dg1118SchHPart2.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

void Say1118(const QString& text) { std::fprintf(stderr, "ovarisshot: %s\n", qPrintable(text)); }

bool Open1118Client(const QString& clientFile, int program)
{
    auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
    if (!clients) {
        Say1118(u"the client list is not shown"_s);
        return false;
    }
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QCoreApplication::processEvents();
    TPackage* package = TaxApi->GetPack(program);
    if (!package || !package->ClientOpen()) {
        Say1118(u"the client %1 did not open"_s.arg(clientFile));
        return false;
    }
    return true;
}

bool Save1118Picture(QWidget* widget, const QString& file)
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    if (!widget || !widget->grab().save(file, "PNG")) {
        Say1118(u"the picture could not be written to "_s + file);
        return false;
    }
    Say1118(u"pictured %1 (%2 x %3)"_s.arg(QFileInfo(file).fileName()).arg(widget->width()).arg(widget->height()));
    return true;
}

bool Picture1118Page(TQoformInfo* descriptor, const QString& file)
{
    if (!descriptor) {
        Say1118(u"no descriptor for "_s + file);
        return false;
    }
    TaxApi->SetActivePage(descriptor);
    QCoreApplication::processEvents();
    TQoTabSheet* sheet = TaxApi->PageControl() ? TaxApi->PageControl()->GetActivePage() : nullptr;
    QWidget* page = sheet ? static_cast<QWidget*>(sheet->PageForm()) : nullptr;
    if (!page || page->objectName().compare(descriptor->GetFormClass(), Qt::CaseInsensitive) != 0) {
        Say1118(u"the page %1 is not shown"_s.arg(descriptor->GetFormClass()));
        return false;
    }
    return Save1118Picture(page, file);
}

TQoformInfo* ListDescriptor(TReturn* ret)
{
    for (TQoformInfo* descriptor : ret->PageDescriptors())
        if (descriptor->PageForm.compare(u"TFm1118List"_s, Qt::CaseInsensitive) == 0)
            return descriptor;
    return nullptr;
}

// Opens a dialog and pictures it while it is up; it closes with Cancel.
bool Picture1118Dialog(const QString& file, const std::function<void()>& open)
{
    bool pictured = false;
    const TQoDialog::TExecHook old = TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        dialog->show();
        pictured = Save1118Picture(dialog, file);
        dialog->CancelClick();
    });
    try {
        open();
    } catch (const std::exception& error) {
        Say1118(u"%1: %2"_s.arg(QFileInfo(file).fileName(), QString::fromUtf8(error.what())));
    }
    TQoDialog::SetExecHook(old);
    if (!pictured)
        Say1118(u"not pictured: "_s + file);
    return pictured;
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
        ok = Picture1118Page(descriptor, folder + u'/' + QString::fromUtf16(name) + u".png"_s) && ok;

    // The dialogs, over the list page.
    TaxApi->SetActivePage(ListDescriptor(ret));
    QCoreApplication::processEvents();
    const auto dialog = [&](const char16_t* name, const std::function<void()>& open) {
        ok = Picture1118Dialog(folder + u'/' + QString::fromUtf16(name) + u".png"_s, open) && ok;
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
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshotOption(u"screenshot"_s, u"Where the picture of the window goes."_s, u"file"_s);
    const QCommandLineOption clientOption(u"client"_s, u"The client file to open."_s, u"file"_s);
    const QCommandLineOption pagesOption(u"pages"_s, u"Where the pictures go."_s, u"folder"_s);
    const QCommandLineOption corpOption(u"corporation"_s, u"The client is a corporation's."_s);
    parser.addOption(screenshotOption);
    parser.addOption(clientOption);
    parser.addOption(pagesOption);
    parser.addOption(corpOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);

    const THostServices host;
    host.Unattended(Say1118);
    const bool corporation = parser.isSet(corpOption);
    const int program = corporation ? prCorporation : prExempt;
    const QString clientFile = parser.isSet(clientOption)
                                   ? parser.value(clientOption)
                                   : host.Api().ClientFolder() + (corporation ? u"/HARBORMA"_s : u"/BAYSIDEM"_s);
    int exitCode = 0;
    {
        TfmParven window(u'N');
        window.resize(1180, 820);
        window.show();
        QCoreApplication::processEvents();
        if (TaxApi->CurrentPreparer().isEmpty()) {
            Say1118(u"no preparer signed in (PARVEN_PREPARER)"_s);
            exitCode = 1;
        } else if (!Open1118Client(clientFile, program)) {
            exitCode = 1;
        }
        if (exitCode == 0 && parser.isSet(pagesOption)) {
            QDir().mkpath(parser.value(pagesOption));
            if (!Picture1118(window, TaxApi->GetPack(program)->GetRet(), parser.value(pagesOption)))
                exitCode = 1;
        }
        QCoreApplication::processEvents();
        if (parser.isSet(screenshotOption) && !window.grab().save(parser.value(screenshotOption), "PNG")) {
            Say1118(u"the picture could not be written"_s);
            exitCode = 1;
        }
        // The data folder is a scratch copy of the demo data: the client closes as usual.
        if (TaxApi->GetPack(program) && TaxApi->GetPack(program)->ClientOpen())
            TaxApi->CloseClient();
    }
    return exitCode;
}
