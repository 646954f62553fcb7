// The corporation menu's e-file side on the demo marina: the items and
// when they can be used, the years the IRS still takes, the wait for the
// PDF of the main pages, and the e-file set-up kept with the corporation.
#include "modules/corp/module/MenuRastin.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/EFileSetupDlg.h"
#include "host/fedforms/efile/Outbox_fixture.h"
#include "host/fedforms/efile/TransmitAsks_fixture.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/WsSettings.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/Ret1120c.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A demo corporation opened; message boxes answered from a queue and kept;
// dialogs shown are named and closed.
class RastinEFileMenuOf : public ::testing::Test {
protected:
    explicit RastinEFileMenuOf(const QString& client) : Demo{client, prCorporation, u'C'} {}
    void SetUp() override
    {
        FOldHook = TQoDialog::SetExecHook([this](TQoDialog* dialog) {
            if (dynamic_cast<TFmDgEFileSetup*>(dialog))
                Dialogs << u"TFmDgEFileSetup"_s;
            else if (dynamic_cast<TFmDgEfileErrors*>(dialog))
                Dialogs << u"TFmDgEfileErrors"_s;
            else
                Dialogs << dialog->windowTitle();
        });
        FSettings = wsInfo();
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        Messages.Messages.clear();
    }
    void TearDown() override
    {
        TQoDialog::SetExecHook(FOldHook);
        wsInfo() = FSettings;
    }
    TFmMenuRastin& Menu() { return *FmMenuRastin(); }

    // The message boxes' texts.
    QStringList Boxes() const { return Messages.Texts(); }

    // Answers the message boxes from its queue, then OK to a message and
    // the safe answer to a question.
    TMessageRecorder Messages;
    TDemoDataClient Demo;
    QStringList Dialogs;

private:
    TQoDialog::TExecHook FOldHook;
    TWebServiceInfo FSettings;
};

// The demo marina, which files Form 1120.
class RastinEFileMenu : public RastinEFileMenuOf {
protected:
    RastinEFileMenu() : RastinEFileMenuOf(u"HARBORMA"_s) {}
};

TEST_F(RastinEFileMenu, TheEFileItemsAreWhereThePreparerLooksForThem)
{
    const struct {
        const char16_t* Menu;
        const char16_t* Item;
        const char16_t* Caption;
    } items[] = {
        {u"MnSetup", u"mnefileSetup", u"EFile Client Setup"},
        {u"MnSetup", u"EFileTransmissionSettings1", u"EFile Transmission Settings"},
        {u"MnTools", u"mnDiagnostics", u"Diagnostics"},
        {u"mnefile", u"mnTransmit", u"1120 - &Transmit Return"},
        {u"mnefile", u"mnSuperseded", u"1120 - Transmit Superseded Return"},
        {u"mnefile", u"mnTransmit7004", u"7004 - Transmit &Return"},
        {u"mnefile", u"mnAttachPDF", u"Attach PDF document to return"},
        {u"mnefile", u"mnLaunchEI", u"Review Transmissions"},
        {u"mnefile", u"mnWebService", u"Launch Web Service"},
        {u"Forms1", u"xmlNotes1", u"Notes to IRS"},
    };
    for (const auto& c : items) {
        const QString name = QString::fromUtf16(c.Item);
        auto* menu = Menu().MainMenu1->findChild<QMenu*>(QString::fromUtf16(c.Menu));
        ASSERT_NE(menu, nullptr) << name.toStdString();
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                found = action;
        ASSERT_NE(found, nullptr) << name.toStdString();
        EXPECT_EQ(found->text(), QString::fromUtf16(c.Caption)) << name.toStdString();
    }
    EXPECT_EQ(Menu().mnefile->title(), u"e-file"_s);
    EXPECT_EQ(Menu().mnefile->menuAction()->property("GroupIndex").toInt(), 6);
}

// The extension can only be sent once Form 7004 is filed; the review and
// web-service items follow the transmission settings.
TEST_F(RastinEFileMenu, ItemsFollowTheSevenThousandFourAndTheSettings)
{
    const struct {
        const char16_t* Filed;
        bool LaunchEI, LaunchWebService;
    } cases[] = {{u"", false, false}, {u"Y", true, false}, {u"N", false, true}, {u"Y", true, true}};
    for (const auto& c : cases) {
        Dm7004->ce7004FileIt->SetText(QString::fromUtf16(c.Filed));
        wsInfo().LaunchEI = c.LaunchEI;
        wsInfo().LaunchWebservice = c.LaunchWebService;
        Menu().InitMenuItems();
        const std::string what = "filed \"" + QString::fromUtf16(c.Filed).toStdString() + '"';
        EXPECT_EQ(Menu().mnTransmit7004->isEnabled(), QString::fromUtf16(c.Filed) == u"Y") << what;
        EXPECT_EQ(Menu().mnLaunchEI->isVisible(), c.LaunchEI) << what;
        EXPECT_EQ(Menu().mnWebService->isVisible(), c.LaunchWebService) << what;
    }
    // Filed on its page while the return is open: the menu shows it when
    // it opens.
    Dm7004->ce7004FileIt->SetText(QString());
    Menu().InitMenuItems();
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    Q_EMIT Menu().mnefile->aboutToShow();
    EXPECT_TRUE(Menu().mnTransmit7004->isEnabled());
}

// The IRS takes a return of the processing year and the three before it:
// with 2025 processed, 2022 goes on to the set-up, 2021 is refused before
// anything is asked.
TEST_F(RastinEFileMenu, TransmitsRefuseReturnsTheIRSNoLongerTakes)
{
    const int returnYear = Demo.Api().GetReturnYear().GetAsInt();
    const int processingYear = Demo.Api().GetProcessingYear().GetAsInt();
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    const QString refusal = u"IRS only accepts efile returns for the current year and 2 prior years"_s;
    const struct {
        void (TFmMenuRastin::*Command)();
        const char* Name;
    } commands[] = {{&TFmMenuRastin::mnTransmitClick, "1120"},
                    {&TFmMenuRastin::mnSupersededClick, "superseded"},
                    {&TFmMenuRastin::Transmit70041Click, "7004"}};
    const struct {
        int Year;
        bool Accepted;
    } years[] = {{2022, true}, {2021, false}};
    for (const auto& command : commands)
        for (const auto& year : years) {
            Demo.Api().SetProcessingYear(2025);
            Demo.Api().SetReturnYear(year.Year);
            wsInfo().ProcessingYear = 2025;
            Messages.Messages.clear();
            Dialogs.clear();
            (Menu().*command.Command)();
            Demo.Api().SetReturnYear(returnYear);
            Demo.Api().SetProcessingYear(processingYear);
            const std::string what = std::string(command.Name) + " " + std::to_string(year.Year);
            EXPECT_EQ(Boxes().contains(refusal), !year.Accepted) << what << Boxes().join(u'\n').toStdString();
            EXPECT_EQ(Dialogs.contains(u"TFmDgEFileSetup"_s), year.Accepted) << what;
        }
}

// Each transmit command checks the return before it asks anything: a return
// with errors shows them and nothing else is asked, nothing goes out; the
// same return mended goes through the settings of a new processing year, the
// set-up, the sender's address and the go-ahead into the outbox.
TEST_F(RastinEFileMenu, TransmitChecksTheReturnBeforeItAsksAnything)
{
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    const QString ein = DmCClc->cePg1EIN->Text();
    const QStringList returnGoes = {u"settings"_s, u"set-up"_s, u"address"_s, u"go-ahead"_s};
    // The extension's header names no sender's address.
    const QStringList extensionGoes = {u"settings"_s, u"set-up"_s, u"go-ahead"_s};
    const struct {
        void (TFmMenuRastin::*Command)();
        const char* Name;
        const QStringList& Goes;
    } commands[] = {{&TFmMenuRastin::mnTransmitClick, "1120", returnGoes},
                    {&TFmMenuRastin::mnSupersededClick, "superseded", returnGoes},
                    {&TFmMenuRastin::Transmit70041Click, "7004", extensionGoes}};
    for (const auto& command : commands)
        for (const bool errors : {true, false}) {
            SCOPED_TRACE(std::string(command.Name) + (errors ? " with errors" : " without errors"));
            DmCClc->cePg1EIN->SetText(errors ? u"99-9999999"_s : ein);
            DmCClc->RecalcAll();
            Messages.Messages.clear();
            TTransmitAsks asks(Demo.Api().GetProcessingYear().GetAsInt());
            (Menu().*command.Command)();
            EXPECT_EQ(asks.Asked, errors ? QStringList{u"errors"_s} : command.Goes) << Boxes().join(u'\n').toStdString();
            EXPECT_EQ(asks.Box.Packages().size(), errors ? 0 : 1) << Boxes().join(u'\n').toStdString();
            if (errors)
                EXPECT_TRUE(asks.Problems.join(u'\n').contains(u"nines"_s)) << asks.Problems.join(u'\n').toStdString();
            else
                EXPECT_EQ(asks.Problems, QStringList());
        }
}

// The set-up from the menu is the 1120's, not a transmission ("N"), and
// may print the authorization; a 7004's transmission asks it for the 7004.
TEST_F(RastinEFileMenu, TheSetUpIsToldWhatItIsFor)
{
    TEFileSetupText told;
    bool printable = false;
    TQoDialog::SetExecHook([&](TQoDialog* dialog) {
        if (auto* setup = dynamic_cast<TFmDgEFileSetup*>(dialog)) {
            told = setup->Setup();
            printable = setup->bbPrint->isVisibleTo(setup);
        }
    });
    const struct {
        const char* What;
        std::function<void()> Ask;
        bool Transmitting;
        const char16_t* Form;
        bool Printable;
    } cases[] = {
        {"the set-up command", [this] { Menu().mnefileSetupClick(); }, false, u"1120", true},
        {"a 1120 transmission", [this] { Menu().getEfileSetup(u"1120"_s, u"1120"_s); }, true, u"1120", true},
        {"a 7004 transmission", [this] { Menu().getEfileSetup(u"7004"_s, QString()); }, true, u"7004", false},
    };
    for (const auto& c : cases) {
        told = TEFileSetupText();
        c.Ask();
        EXPECT_EQ(told.Form, QString::fromUtf16(c.Form)) << c.What;
        EXPECT_EQ(told.Transmitting, c.Transmitting) << c.What;
        EXPECT_EQ(told.PreparerSSN, DmCClc->cePg1PrepSSN->Text().trimmed()) << c.What;
        EXPECT_EQ(told.EIN, DmCClc->cePg1EIN->Text().trimmed()) << c.What;
        EXPECT_EQ(printable, c.Printable) << c.What;
    }
}

// The PDF of the main pages that does not appear: the preparer is asked
// to wait on, and when not, whether the return goes without it.
TEST_F(RastinEFileMenu, APDFThatDoesNotAppearIsThePreparersToDecide)
{
    const QString wait = u"Federal PDF file is having problems saving.  Continue waiting?"_s;
    const QString without = u"PDF's for 1120 pages 1-5 will not be included in the F1120 efile"_s;
    T1120CReturn& ret = *AReturn1120;
    ret.F1120PDFWaitMs = 0;
    const struct {
        const char* What;
        int AppearsAfter;  // checks until the file is there; -1 never
        std::deque<int> Answers;
        QStringList Asked;
        int Result;  // 1 there, 0 without it, -1 cancelled
    } cases[] = {
        {"there at once", 0, {}, {}, 1},
        {"there within the waits", 5, {}, {}, 1},
        {"there after waiting on", 15, {mrYes}, {wait}, 1},
        {"without it", -1, {mrNo, mrOk}, {wait, without}, 0},
        {"waited on, then without it", -1, {mrYes, mrNo, mrOk}, {wait, wait, without}, 0},
        {"cancelled", -1, {mrNo, mrCancel}, {wait, without}, -1},
    };
    for (const auto& c : cases) {
        int checks = 0;
        ret.F1120PDFExists = [&](const QString&) { return c.AppearsAfter >= 0 && checks++ >= c.AppearsAfter; };
        Messages.Answers = c.Answers;
        Messages.Messages.clear();
        int result = 0;
        try {
            result = ret.WaitForF1120PDF(u"1120.pdf"_s) ? 1 : 0;
        } catch (const EAbort&) {
            result = -1;
        }
        EXPECT_EQ(result, c.Result) << c.What;
        EXPECT_EQ(Boxes(), c.Asked) << c.What;
    }
    ret.F1120PDFExists = {};
}

// The e-file set-up is the corporation's: saved with it, there when it is
// opened again.
TEST_F(RastinEFileMenu, TheSetUpSurvivesSaveAndReopen)
{
    const struct {
        TCalcElement* TDmFed::*Element;
        const char16_t* Text;
    } answers[] = {
        {&TDmFed::ceEFOfficerFirst, u"Dana"}, {&TDmFed::ceEFOfficerLast, u"Reyes"},
        {&TDmFed::ceEFOfficerTitle, u"President"}, {&TDmFed::ceEFOfficerPIN, u"24680"},
        {&TDmFed::ceEFIN, u"123456"}, {&TDmFed::ceEFEROPIN, u"54321"},
        {&TDmFed::ceEFSignatureOption, u"Y"},
    };
    for (const auto& a : answers)
        (DmFed->*a.Element)->SetText(QString::fromUtf16(a.Text));
    DmCClc->dfC1120->MarkModified();
    AReturn1120->SaveDataFile(-1);
    ASSERT_TRUE(Demo.Close());
    // Another client's answers would linger otherwise.
    for (const auto& a : answers)
        (DmFed->*a.Element)->SetText(u"stale"_s);
    ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
    for (const auto& a : answers)
        EXPECT_EQ((DmFed->*a.Element)->Text(), QString::fromUtf16(a.Text));
}

// A page asks the menu for the diagnostics by message: the problems of
// the return (its EIN blanked) are listed.
TEST_F(RastinEFileMenu, TheDiagnosticsMessageRunsTheDiagnostics)
{
    DmCClc->cePg1EIN->SetText(QString());
    // The list is a modal window of its own: it is looked for while it is
    // up, and closed.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget())) {
            Dialogs << u"TFmDgEfileErrors"_s;
            list->reject();
        }
    });
    watch.start(10);
    QCoreApplication::postEvent(&Menu(), new QEvent(TFmMenuRastin::DiagnosticsMessage));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Dialogs.contains(u"TFmDgEfileErrors"_s)) << Dialogs.join(u", ").toStdString() << Boxes().join(u"\n").toStdString();
}

// The print dialog offers the diagnostics: chosen, nothing prints and the
// problems of the return are listed.
TEST_F(RastinEFileMenu, ThePrintDialogOffersTheDiagnostics)
{
    DmCClc->cePg1EIN->SetText(QString());
    bool offered = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* print = dynamic_cast<TFmPrDlg*>(modal)) {
            auto* diagnostics = print->findChild<QPushButton*>(u"btDiagnostics"_s);
            offered = diagnostics != nullptr;
            if (diagnostics)
                diagnostics->click();
            else
                print->reject();
        } else if (auto* list = dynamic_cast<TFmDgEfileErrors*>(modal)) {
            Dialogs << u"TFmDgEfileErrors"_s;
            list->reject();
        }
    });
    watch.start(10);
    Menu().mnPrintFormsClick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(Dialogs.contains(u"TFmDgEfileErrors"_s)) << Dialogs.join(u", ").toStdString() << Boxes().join(u"\n").toStdString();
}

// ---------------------------------------------------------------- Form 1120-H

// The demo association, which qualifies for Form 1120-H and files it: a
// return this program prints for the paper, never sends as a Form 1120.
class RastinEFileAssociation : public RastinEFileMenuOf {
protected:
    RastinEFileAssociation() : RastinEFileMenuOf(u"LAKESIDE"_s) {}
    void SetUp() override
    {
        RastinEFileMenuOf::SetUp();
        Box = std::make_unique<TScratchOutbox>(Demo.Api().GetProcessingYear().GetAsInt());
    }
    void TearDown() override
    {
        Box.reset();
        RastinEFileMenuOf::TearDown();
    }
    // Whether the association passes the 60 % and 90 % tests.
    static void Qualify(bool qualifies)
    {
        Dm1120H->ceHOAPEROpExp->SetText(qualifies ? Dm1120H->ceHOAPERTotExp->Text() : QString());
        DmCClc->RecalcAll();
    }

    std::unique_ptr<TScratchOutbox> Box;
};

TEST_F(RastinEFileAssociation, TheDemoAssociationFilesForm1120H)
{
    EXPECT_TRUE(Dm1120H->Input1120HGetInUse());
    // The two returns tax it differently: the Form 1120 would understate it.
    EXPECT_NE(Dm1120H->ceHOATOTtax->AsAmount(), DmCClc->cePg1Tax->AsAmount());
}

// Sending it, as an original or a superseded return, is refused with the
// reason before anything is asked; nothing reaches the outbox.
TEST_F(RastinEFileAssociation, ItsReturnIsNeverSentAsAForm1120)
{
    const struct {
        void (TFmMenuRastin::*Command)();
        const char* Name;
    } commands[] = {{&TFmMenuRastin::mnTransmitClick, "1120"}, {&TFmMenuRastin::mnSupersededClick, "superseded"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.Name);
        Messages.Messages.clear();
        Dialogs.clear();
        (Menu().*command.Command)();
        EXPECT_EQ(Boxes(), QStringList{TFmMenuRastin::Paper1120HText()});
        EXPECT_EQ(Dialogs, QStringList());
        EXPECT_EQ(Box->Packages(), QStringList());
    }
}

// Diagnostics tells the same instead of finding nothing wrong with a Form
// 1120 nobody files.
TEST_F(RastinEFileAssociation, DiagnosticsSaysTheReturnGoesOnPaper)
{
    Demo.TakeMessages();
    Menu().mnDiagnosticsClick();
    EXPECT_EQ(Boxes(), QStringList{TFmMenuRastin::Paper1120HText()});
    EXPECT_EQ(Dialogs, QStringList());
    EXPECT_FALSE(Demo.TakeMessages().contains(u"No e-file errors"_s));
}

// The Form 1120 items are off while the association qualifies, and on again
// once it does not (then it files Form 1120); the extension is sent as for
// any corporation.
TEST_F(RastinEFileAssociation, TheItemsFollowWhetherItQualifies)
{
    Dm7004->ce7004FileIt->SetText(u"Y"_s);
    for (const bool qualifies : {true, false, true}) {
        SCOPED_TRACE(qualifies ? "qualifies" : "does not qualify");
        Qualify(qualifies);
        Q_EMIT Menu().mnefile->aboutToShow();
        // The return's own e-file items, the PDF attachments and the client's
        // e-file set-up among them, say why they are off.
        for (QAction* item : {Menu().mnTransmit, Menu().mnSuperseded, Menu().mnAttachPDF, Menu().mnefileSetup}) {
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_EQ(item->isEnabled(), !qualifies);
            EXPECT_EQ(item->statusTip(), qualifies ? TFmMenuRastin::Paper1120HText() : QString());
            EXPECT_EQ(item->toolTip() == TFmMenuRastin::Paper1120HText(), qualifies);
        }
        EXPECT_TRUE(Menu().mnTransmit7004->isEnabled());
        EXPECT_TRUE(Menu().mnDiagnostics->isEnabled());
    }
    // The set-up menu follows it without the e-file menu being opened.
    Qualify(false);
    Q_EMIT Menu().MnSetup->aboutToShow();
    EXPECT_TRUE(Menu().mnefileSetup->isEnabled());
    Messages.Messages.clear();
    Dialogs.clear();
    Menu().Transmit70041Click();
    EXPECT_FALSE(Boxes().contains(TFmMenuRastin::Paper1120HText()));
    EXPECT_TRUE(Dialogs.contains(u"TFmDgEFileSetup"_s));
}

}  // namespace
