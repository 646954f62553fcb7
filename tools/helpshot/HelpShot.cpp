// The screenshot run of the program's help: the guide at its contents, the
// demo food bank's Schedule A page with F1's section beside it, and the
// PARVEN Programs and Technical Support windows, each saved as a picture.
//
//   helpshot --screenshot=CONTENTS.png
//
// PARVEN_DATA_DIR names the data folder (a scratch copy of the demo data) and
// PARVEN_PREPARER the preparer; PARVEN_SHOT_FOLDER the folder of the other
// pictures (page-section.png, page-help.png, programs.png, support.png).

#include "host/app/Help.h"
#include "host/app/ManagerPage.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageForm.h"
#include "shell/HostServices.h"
#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Every message goes to stderr with a "helpshot:" prefix, and host.Unattended(Say) hands this same
// function to the host services.
void Say(const QString& text) { std::fprintf(stderr, "helpshot: %s\n", qPrintable(text)); }

bool Save(const QPixmap& picture, const QString& file)
{
    if (picture.save(file, "PNG")) {
        Say(u"wrote "_s + file);
        return true;
    }
    Say(u"the picture could not be written to "_s + file);
    return false;
}

// Pending events are run five times first so the widget is painted in its latest size and place
// before the grab; a null widget (a dialog that never showed) returns false and writes nothing.
bool SaveWidget(QWidget* widget, const QString& file)
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return widget && Save(widget->grab(), file);
}

// Returns the first visible top-level window with that object name, or null when none is visible
// or the match is not a QDialog.
QDialog* ShownDialog(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption contentsOption(u"screenshot"_s, u"Where the guide's contents go."_s, u"file"_s);
    parser.addOption(contentsOption);
    parser.process(app);
    QApplication::setApplicationDisplayName(u"PARVEN"_s);
    // Without PARVEN_SHOT_FOLDER the other pictures go beside the contents picture:
    // --screenshot=shots/CONTENTS.png gives the folder "shots".
    const QString folder = qEnvironmentVariable("PARVEN_SHOT_FOLDER", QFileInfo(parser.value(contentsOption)).path());

    const THostServices host;
    host.Unattended(Say);

    // Each save is evaluated before "&& ok", so one failed picture marks the run failed without
    // skipping the later pictures.
    bool ok = true;
    {
        TfmParven window(u'N');
        window.resize(1180, 760);
        window.move(0, 0);
        window.show();
        QCoreApplication::processEvents();
        // Looks up a Help menu action by object name; the result is triggered without a null
        // check.
        const auto item = [&window](const QString& name) { return window.mnHelp->findChild<QAction*>(name); };

        item(u"mnContents"_s)->trigger();
        HelpWindow()->move(200, 60);
        ok = SaveWidget(HelpWindow(), parser.value(contentsOption)) && ok;

        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        if (!clients) {
            Say(u"no client list (PARVEN_DATA_DIR, PARVEN_PREPARER)"_s);
            return 1;
        }
        clients->SelectClient(QDir(TaxApi->ClientFolder()).filePath(u"DEMOFOUN"_s));
        clients->OpenSelected();
        QCoreApplication::processEvents();
        TReturn* ret = TaxApi->ActiveReturn();
        TQoformInfo* schA = nullptr;
        // With no active return the loop runs over an empty list and schA stays null; if several
        // pages share the name, the last one wins.
        for (TQoformInfo* page : ret ? ret->PageDescriptors() : std::vector<TQoformInfo*>{})
            if (page->objectName() == u"InputSchA1"_s)
                schA = page;
        if (!schA) {
            Say(u"the food bank's Schedule A page was not found"_s);
            return 1;
        }
        TaxApi->SetActivePage(schA);
        // The main window is brought back to the front after the return opens, before this-screen
        // help is asked for.
        window.activateWindow();
        QCoreApplication::processEvents();
        item(u"mnThisScreen"_s)->trigger();
        HelpWindow()->resize(800, 580);
        HelpWindow()->move(470, 160);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // The 1280 by 760 region from the screen's corner holds both the main window (1180 by 760
        // at 0,0) and the help window (800 by 580 at 470,160, so reaching x 1270 and y 740).
        ok = Save(QApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 760), folder + u"/page-section.png"_s)
            && ok;
        ok = SaveWidget(HelpWindow(), folder + u"/page-help.png"_s) && ok;

        item(u"MnParvenPrograms"_s)->trigger();
        ok = SaveWidget(ShownDialog(u"TFmDgParvenPrograms"_s), folder + u"/programs.png"_s) && ok;
        item(u"mnTechSupport"_s)->trigger();
        ok = SaveWidget(ShownDialog(u"TFmDgTechSupport"_s), folder + u"/support.png"_s) && ok;
        // Dialogs still open are closed before the help window is deleted and the client closed.
        for (const char16_t* name : {u"TFmDgParvenPrograms", u"TFmDgTechSupport"})
            if (QDialog* dialog = ShownDialog(QString::fromUtf16(name)))
                dialog->close();
        delete HelpWindow();
        TaxApi->CloseClient();
        TaxApi->Shutdown();
    }
    // Returns 0 only when every picture was written.
    return ok ? 0 : 1;
}
