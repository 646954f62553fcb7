/*
 * Tests of the exempt module's menu form, driven through the items the host merges into its main
 * menu while a demo client is open. ModuleMenu gives each test a fresh TDemo990Client, which the
 * test opens itself. EFileMenu builds on it: it opens the client with an e-file set-up that
 * passes, keeps the host and web-service settings it changes and puts them back in TearDown, and
 * owns a TEFileDialogs that answers every dialog and message box and records what was shown. Each
 * test triggers a merged item or calls the form directly, then checks the recorded dialogs, the
 * host messages, the files written and the return's Modified state. The last test uses no fixture:
 * it opens two clients again and again and checks that only viewing the return leaves its stored
 * archive byte for byte the same.
 */
#include "modules/exempt/module/MenuVelmo.h"

#include "host/app/Package.h"
#include "host/app/print/ViewingHooks_fixture.h"
#include "host/app/Programs.h"
#include "host/app/efile/DgEfileErrors.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/webservice/DgPayment.h"
#include "host/webservice/DgTransSettings.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsPayment.h"
#include "host/webservice/WsSettings.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/print/Dg990n.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>

#include <functional>
#include <optional>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

// gtest builds a new fixture object for each test, so every test starts with its own unopened demo
// client.
class ModuleMenu : public ::testing::Test {
protected:
    TDemo990Client Demo;
};

TEST_F(ModuleMenu, IsMergedIntoTheMainMenuWhileTheClientIsOpen)
{
    // The module's menus are only merged while a client is open, so every lookup below needs this
    // to succeed.
    ASSERT_TRUE(Demo.Open());
    QAction* file = nullptr;
    // Finds the top-level File entry by its caption, accelerator ampersand included; the count
    // further down is what catches a second merged copy.
    for (QAction* top : Demo.MainMenu()->actions())
        if (top->text() == u"&File")
            file = top;
    ASSERT_NE(file, nullptr);
    QStringList captions;
    // Separators are skipped so that only captions are compared; the QStringList comparison is
    // ordered, so the menu's item order is checked too.
    for (QAction* item : file->menu()->actions())
        if (!item->isSeparator())
            captions << item->text();
    EXPECT_EQ(captions, (QStringList{u"&Save"_s, u"P&rint Preview"_s, u"&Print Return"_s, u"Print &Forms"_s,
                                     u"Print Any Form"_s, u"View as PDF"_s, u"EMail to client"_s,
                                     u"Quit Without Saving"_s, u"&Exit"_s}));
    // Merged items keep their own properties: the exit item's HelpContext and the File entry's own
    // HelpContext are compared as they are set.
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"mnExit"_s)->property("HelpContext").toInt(), 20020);
    EXPECT_EQ(file->property("HelpContext").toInt(), 51);

    // The 990-T rebuilds the forms menu: the menu is merged once, not twice.
    Demo.Return().Toggle990TClick(true);
    // Counts the File entries after the forms menu was rebuilt; two would mean the menus were
    // merged a second time.
    int files = 0;
    for (QAction* top : Demo.MainMenu()->actions())
        files += top->text() == u"&File" ? 1 : 0;
    EXPECT_EQ(files, 1);

    // Once the client is closed the merged items are gone from the main menu.
    ASSERT_TRUE(Demo.Close());
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"mnSave"_s), nullptr);
}

TEST_F(ModuleMenu, SaveAndExitWorkThroughTheMergedItems)
{
    ASSERT_TRUE(Demo.Open());
    // Editing a field marks the return modified, so the Save below has something to write.
    DmNClc->ceGenWebSite->SetText(u"www.rcfb.example"_s);
    MergedItem(Demo.MainMenu(), u"mnSave"_s)->trigger();
    // Modified is cleared only by a save, which shows that the merged item reached the form's
    // command; no message may come with it.
    EXPECT_FALSE(DmNClc->df990->Modified());
    EXPECT_EQ(Demo.TakeMessages(), QString());

    // Exit closes the client and makes the manager program's package active again.
    MergedItem(Demo.MainMenu(), u"mnExit"_s)->trigger();
    EXPECT_FALSE(Demo.Api().GetPack(prExempt)->ClientOpen());
    EXPECT_EQ(Demo.Api().ActivePackage(), Demo.Api().GetPack(Demo.Api().ManagerProgram()));
    // ReadBack loads the stored data again; the web site typed before Save is the value found
    // there.
    Demo.ReadBack();
    EXPECT_EQ(DmNClc->ceGenWebSite->Text(), u"www.rcfb.example"_s);
}

TEST_F(ModuleMenu, PrintsOnlyOnceTheReturnsPrintPagesAreThere)
{
    ASSERT_TRUE(Demo.Open());
    // All four print items and the BM_PRINT tool share one enabled state, while Save stays enabled
    // whatever that state is.
    const auto enabled = [this](bool expected) {
        for (const QString& name : {u"mnPrintReturn"_s, u"mnPrintForms"_s, u"PrintAnyForm1"_s, u"mnViewAsPDF"_s})
            EXPECT_EQ(MergedItem(Demo.MainMenu(), name)->isEnabled(), expected) << name.toStdString();
        EXPECT_EQ(Demo.Api().GetTool(u"BM_PRINT"_s)->isEnabled(), expected);
        EXPECT_TRUE(MergedItem(Demo.MainMenu(), u"mnSave"_s)->isEnabled());
    };
    enabled(true);

    // Without the 990-T's first page its return does not print.
    const TClassFactory page1 = FindClass(u"TFmNzTPage1_20"_s);
    ASSERT_TRUE(page1) << "the 990-T's first page of 2022 is built";
    UnRegisterClass(u"TFmNzTPage1_20"_s);
    const auto restore = qScopeGuard([&page1] {
        if (!ClassRegistered(u"TFmNzTPage1_20"_s))
            RegisterClass(u"TFmNzTPage1_20"_s, page1);
    });
    // The assert message above ties this class to the first page of the 2022 990-T, so the year is
    // set before the 990-T is turned on.
    Demo.Api().SetReturnYear(2022);
    Demo.Return().Toggle990TClick(true);
    enabled(false);
    // Registering the class again is not enough by itself: the 990-T is switched off and on so the
    // forms are rebuilt and the items looked at again.
    RegisterClass(u"TFmNzTPage1_20"_s, page1);
    Demo.Return().Toggle990TClick(false);
    Demo.Return().Toggle990TClick(true);
    enabled(true);
}

TEST_F(ModuleMenu, NamesTheReturnAndWarnsWhenItDoesNotBalance)
{
    ASSERT_TRUE(Demo.Open());
    // ShortName follows the return's fields: a 990 by default, "Y" in ceFile990EZ gives 990-EZ,
    // and return type 990T gives 990-T even with the EZ flag still set.
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990"_s);
    DmNClc->ceFile990EZ->SetText(u"Y"_s);
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990-EZ"_s);
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    EXPECT_EQ(TFmMenuVelmo::ShortName(), u"990-T"_s);
    // A non-zero amount here makes the return out of balance, but a 990-T's balance is not
    // checked, so the answer is false.
    DmNClc->cePgZ1Needed->SetText(u"841896"_s);
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage()) << "a 990-T's balance is not tested";

    QStringList shown;
    int answer = mrCancel;
    // The handler gathers each message text and answers with `answer`; the guard puts the earlier
    // handler back even when an expectation fails.
    const TMessageHandler previous = SetMessageHandler([&](const TMessageRequest& request) {
        shown << request.Text;
        return answer;
    });
    const auto restore = qScopeGuard([previous] { SetMessageHandler(previous); });
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    EXPECT_TRUE(FmMenu()->ShowOutOfBalanceMessage()) << "the preparer cancelled";
    // The message uses carriage returns between lines and prints the amount 841896 as 841,896
    // dollars.
    EXPECT_EQ(shown, QStringList{u"Out of balance condition exists in\r- Page 1, lines 21 and 27 (841,896 dollars)\r"_s});
    // mrOk is the preparer going on, so the answer is false; true is only for a cancel.
    answer = mrOk;
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage()) << "the preparer went on";
    // With a zero amount no message is shown at all and the answer is false.
    DmNClc->cePgZ1Needed->SetText(u"0"_s);
    shown.clear();
    EXPECT_FALSE(FmMenu()->ShowOutOfBalanceMessage());
    EXPECT_TRUE(shown.isEmpty());
}

// A trust's 990-T of a year without its rate schedule would owe nothing on
// paper and in the XML: the print and the e-file stop with the year named.
TEST_F(ModuleMenu, ATrustsReturnOfAYearWithoutRatesNeitherPrintsNorEFiles)
{
    // Picks the demo client with the trust's 990-T described above; Dm990T is only there once it
    // is open.
    Demo.Client = u"MILLWORK"_s;
    ASSERT_TRUE(Demo.Open());
    ASSERT_NE(Dm990T, nullptr);
    // Clears what opening reported, so the checks below see only what OKtoPrint says.
    Demo.TakeMessages();
    DmNClc->RecalcAll();
    // With the return year the client opens with, the rate schedule exists and the trust tax comes
    // out at 4677.
    EXPECT_EQ(Dm990T->ceT2TrustTax->Text(), u"4677"_s);
    EXPECT_TRUE(FmMenu()->OKtoPrint(nullptr));
    EXPECT_EQ(Demo.TakeMessages(), QString());

    // For 2018 there is no trust tax rate schedule: OKtoPrint refuses, and its message names the
    // year.
    Demo.Api().SetReturnYear(2018);
    EXPECT_FALSE(FmMenu()->OKtoPrint(nullptr));
    const QString said = Demo.TakeMessages();
    EXPECT_TRUE(said.contains(u"No trust tax rates for 2018"_s)) << said.toStdString();
    // ReadyToEFile recalculates, so the missing rates come out of it as a thrown ECalcError naming
    // the year rather than as a false answer.
    try {
        FmMenu()->ReadyToEFile();
        ADD_FAILURE() << "the e-file went on";
    } catch (const ECalcError& e) {
        EXPECT_TRUE(e.Message().contains(u"2018"_s)) << e.Message().toStdString();
    }
    // Each dependent tax figure is left empty rather than keeping the value of the earlier
    // recalculation.
    for (const TCalcElement* figure : {Dm990T->ceT2TrustTax, Dm990T->ceT2TotTax, Dm990T->ceT2TaxDue})
        EXPECT_EQ(figure->Text(), QString()) << figure->CalcPath().toStdString();
}

// ------------------------------------------------------------------ e-file

// Answers the dialogs the e-file commands open, as a preparer would, and
// keeps what each showed: the e-file set-up (its text and callbacks), the
// 990-N notice, the payment dialog, the transmission settings, the list of
// e-file problems and the message boxes. A dialog it does not know is
// cancelled and named in Shown.
class TEFileDialogs {
public:
    // The exec hook sees every TQoDialog that runs and the handler sees every message box; both
    // earlier handlers are kept for the destructor to put back.
    TEFileDialogs()
    {
        FOldHook = TQoDialog::SetExecHook([this](TQoDialog* dialog) { Answer(dialog); });
        // A box that offers an OK button is answered OK and any other box No, so a yes/no question
        // from a command is always declined.
        FOldMessages = SetMessageHandler([this](const TMessageRequest& request) {
            Boxes << request.Text;
            BoxButtons << request.Buttons;
            BoxTypes << request.Type;
            return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
        });
        // The problem list is a plain dialog: it is closed from the event
        // loop it runs.
        FProblemWatch.setInterval(10);
        QObject::connect(&FProblemWatch, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* list = dynamic_cast<TFmDgEfileErrors*>(top); list && list->isVisible()) {
                    Shown << u"problems"_s;
                    // Each row becomes one line with its columns joined by " | "; when nothing was
                    // gathered yet, the summary label is used, so a list that showed always leaves
                    // something in Problems.
                    for (int i = 0; i < list->lvErrors->topLevelItemCount(); ++i) {
                        const QTreeWidgetItem* entry = list->lvErrors->topLevelItem(i);
                        QStringList columns;
                        for (int column = 0; column < entry->columnCount(); ++column)
                            columns << entry->text(column);
                        Problems << columns.join(u" | "_s);
                    }
                    if (Problems.isEmpty())
                        Problems << list->lbSummary->text();
                    // Close is clicked first; if the list is still visible it is rejected, so the
                    // modal loop always ends.
                    list->btClose->click();
                    if (list->isVisible())
                        list->reject();
                }
        });
        FProblemWatch.start();
        // The real set-up dialog, when it is there, is answered alike.
        if (!ClassRegistered(GetEfileSetupDlgClassName())) {
            RegisterClass(GetEfileSetupDlgClassName(), [](QWidget* parent) { return new TQoDialog(parent); });
            FStandIn = true;
        }
    }
    // The timer is stopped first so that no tick runs after the earlier hooks are back.
    ~TEFileDialogs()
    {
        FProblemWatch.stop();
        TQoDialog::SetExecHook(FOldHook);
        SetMessageHandler(FOldMessages);
        if (FStandIn)
            UnRegisterClass(GetEfileSetupDlgClassName());
    }

    // Default answers: the set-up is cancelled, the 990-N notice e-files, the payment is cancelled
    // and the transmission settings are confirmed.
    int SetupAnswer = mrCancel;
    int NoticeAnswer = mrOk;
    int PaymentAnswer = mrCancel;
    int SettingsAnswer = mrOk;
    // Called with the settings dialog before it is answered, so a test can change its controls
    // first.
    std::function<void(TFmDgTransSettings*)> OnSettings;

    // What the e-file set-up was opened with: its parameter text and the two flags it carried.
    struct TSetup {
        QString Text;
        bool SetsPreparerAndFirm = false;
        bool PrintsAuthorization = false;
    };
    // These records only grow; each test clears the ones it checks before triggering a command.
    std::vector<TSetup> Setups;
    QStringList Shown;
    QStringList Problems;
    QStringList Boxes;
    QList<int> BoxButtons;
    QList<TMsgDlgType> BoxTypes;
    // The program the payment record names, when the payment dialog showed.
    std::optional<QString> PaymentProgram;

private:
    // Only mrOk presses OK; any other answer cancels the dialog.
    static void Close(TQoDialog* dialog, int answer)
    {
        if (answer == mrOk)
            dialog->OkClick();
        else
            dialog->CancelClick();
    }
    // The e-file set-up is recognized by the type of its parameter, not of the dialog, so the
    // registered class and the plain dialog are answered the same way.
    void Answer(TQoDialog* dialog)
    {
        if (auto* params = dynamic_cast<TEFileParamFreeMe*>(dialog->Parameter())) {
            Shown << u"setup"_s;
            Setups.push_back({params->Text, bool(params->SetPreparerAndFirm), bool(params->PrintAuthorization)});
            Close(dialog, SetupAnswer);
        } else if (auto* notice = dynamic_cast<TFmDg990N*>(dialog)) {
            Shown << u"990N"_s;
            if (NoticeAnswer == mrOk)
                notice->bbEFileClick();
            else
                notice->bbCancelClick();
        } else if (dynamic_cast<TFmDgPayment*>(dialog)) {
            Shown << u"payment"_s;
            // The payment record is read while its dialog is open, so the program it names is
            // caught before the build goes on.
            if (TBankInformation* record = TBankInformation::Current())
                PaymentProgram = record->WhichReturn();
            Close(dialog, PaymentAnswer);
        } else if (auto* settings = dynamic_cast<TFmDgTransSettings*>(dialog)) {
            // "Do not transmit" is only visible when a transmission asks for the settings, which
            // tells that case apart from the menu's.
            Shown << (settings->bbNoTransmit->isVisible() ? u"settings asked"_s : u"settings"_s);
            if (OnSettings)
                OnSettings(settings);
            // mrNo presses "Do not transmit"; any other answer goes through Close.
            if (SettingsAnswer == mrNo)
                settings->bbNoTransmitClick();
            else
                Close(dialog, SettingsAnswer);
        } else {
            // A dialog not handled here is recorded under its RTTI type name and cancelled, so a
            // test sees that something unexpected opened.
            Shown << QString::fromLatin1(typeid(*dialog).name());
            dialog->CancelClick();
        }
    }

    TQoDialog::TExecHook FOldHook;
    TMessageHandler FOldMessages;
    QTimer FProblemWatch;
    bool FStandIn = false;
};

// The demo client open for e-filing: the return year 2023 (the last of the
// IRS schema tables, three years before none of the commands refuse), an
// e-file set-up that passes and the transmission settings confirmed for the
// processing year, so that no command asks for them.
class EFileMenu : public ModuleMenu {
protected:
    // Open comes first because every later step writes into the open client's data or settings.
    // The officer, PIN and ERO entries make the set-up checks pass, ce990NQualifies chooses the
    // 990-N, and the processing year stored in the settings matches the host's, so no transmission
    // asks for the settings.
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        SetYear(2023);
        DmFed->ceEFOfficerFirst->SetText(u"Dana"_s);
        DmFed->ceEFOfficerLast->SetText(u"Reyes"_s);
        DmFed->ceEFOfficerTitle->SetText(u"Treasurer"_s);
        DmFed->ceEFOfficerPIN->SetText(u"12345"_s);
        DmFed->ceEFOfficerPhone->SetText(u"4105550123"_s);
        DmFed->ceEFSignatureDate->SetText(u"04/15/24"_s);
        DmFed->ceEFIN->SetText(u"123456"_s);
        DmFed->ceEFEROPIN->SetText(u"54321"_s);
        DmFed->ceEFIRSRespParty->SetText(u"Y"_s);
        DmNClc->ce990NQualifies->SetBoolean(true);
        // The extension names the host's own originator.
        FOldHostEFIN = HostEFIN();
        FOldHostPIN = HostPIN();
        SetHostEFIN(u"123456"_s, u"54321"_s);
        // The external address comes from this lambda; the earlier source is returned and kept.
        FOldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
        FOldSettings = wsInfo();
        wsInfo().ProcessingYear = Demo.Api().GetProcessingYear().GetAsInt();
        wsInfo().Outbox.clear();
        // Throws away the messages of opening, so each test starts with none pending.
        Demo.TakeMessages();
    }
    void TearDown() override
    {
        // Restores the settings, the address source and the host originator in reverse order of
        // SetUp.
        wsInfo() = FOldSettings;
        SetExternalIPAddressSource(std::move(FOldIP));
        SetHostEFIN(FOldHostEFIN, FOldHostPIN);
    }

    // The host's return year and DmFed->ReturnYear are set together so both always name the same
    // year.
    void SetYear(int year)
    {
        Demo.Api().SetReturnYear(year);
        DmFed->ReturnYear = year;
    }
    QAction* Item(const QString& name) { return MergedItem(Demo.MainMenu(), name); }
    // Form 8868 filed for the program the return files: its transmission
    // has its row to check.
    static void FileExtension()
    {
        // Returns early when the program already has its extension row, so repeated calls add no
        // second row; the extension type follows the return type.
        const QString id = TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg());
        if (Dm8868->cs8868->FindProgAndExtPage(id) >= 0)
            return;
        TCalcSchedule* table = Dm8868->so8868;
        const int row = table->AddRow();
        table->GetSchItem(row, u"ID")->SetText(id);
        table->GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
        table->GetSchItem(row, u"ExtType")
            ->SetText(DmNClc->ceGenReturnType->Text() == u"990T" ? u"Form 990-T - Corporation"_s
                                                                : u"Form 990/Form 990-EZ"_s);
        // Recalculation after the row is filled lets the extension's figures follow from it.
        DmNClc->RecalcAll();
    }
    // Where the return's XML goes.
    static QString XmlFile() { return T990NxmlReturn(u"Return"_s, DmNClc).FileName(); }
    QString Outbox() const { return wsInfo().OutboxFolder(); }
    // Only .zip files count as transmission packages.
    QStringList Packages() const { return QDir(Outbox()).entryList({u"*.zip"_s}, QDir::Files); }
    // One history row is added for each transmission that is recorded.
    static int Recorded() { return DmFed->soTransHistory->RowCount(); }

    // As a member, Dialogs is built with the fixture before SetUp runs and destroyed after
    // TearDown, so dialogs shown while opening or restoring are answered too.
    TEFileDialogs Dialogs;

private:
    TWebServiceInfo FOldSettings;
    TIPAddressSource FOldIP;
    QString FOldHostEFIN, FOldHostPIN;
};

TEST_F(EFileMenu, MenuItemsFollowTheReturnAndTheSettings)
{
    QStringList captions;
    for (const QString& name : {u"mnEFileSetup"_s, u"EFileTransmissionSettings1"_s, u"mnNotes990"_s,
                                u"mnNotes990T"_s, u"mnDiagnostics"_s, u"mn990TTransmitReturn"_s,
                                u"mn990NTransmitReturn"_s, u"mn88681"_s, u"mnAttachPDF"_s, u"mnWebService"_s}) {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        captions << item->text();
    }
    // The captions are compared in the order of the names above.
    EXPECT_EQ(captions, (QStringList{u"EFile Client Setup"_s, u"EFile Transmission Settings"_s,
                                     u"Notes to IRS (990)"_s, u"Notes to IRS (990-T)"_s, u"Diagnostics"_s,
                                     u"990-T - Transmit Return"_s, u"990-N - Transmit Return"_s,
                                     u"8868 - Transmit Extension"_s, u"Attach PDF document to return"_s,
                                     u"Launch Web Service"_s}));

    struct TCase {
        const char16_t* returnType;
        bool ez, launchEI, launchWebService;
        int tag;
        const char16_t* caption;
        bool transmit990, transmit990T;
    };
    // For example the 990-T row with EZ set: tag 84, the 990 item reads "990-EZ - Transmit Return"
    // but is disabled, and only the 990-T item is enabled.
    const TCase cases[] = {
        {u"990", false, true, true, 0, u"990 - Transmit Return", true, false},
        {u"990", true, true, false, 0, u"990-EZ - Transmit Return", true, false},
        {u"990T", false, false, true, 84, u"990 - Transmit Return", false, true},
        {u"990T", true, false, false, 84, u"990-EZ - Transmit Return", false, true},
    };
    for (const TCase& c : cases) {
        const QString what = QString::fromUtf16(c.returnType) + (c.ez ? u" EZ"_s : QString());
        DmNClc->ceGenReturnType->SetText(QString::fromUtf16(c.returnType));
        DmNClc->ceFile990EZ->SetBoolean(c.ez);
        wsInfo().LaunchEI = c.launchEI;
        wsInfo().LaunchWebservice = c.launchWebService;
        // The items do not follow the fields by themselves; InitMenuItems is called after each
        // change.
        FmMenu()->InitMenuItems();
        EXPECT_EQ(Item(u"mnDiagnostics"_s)->property("Tag").toInt(), c.tag) << what.toStdString();
        EXPECT_EQ(Item(u"mnTransmitReturn"_s)->text(), QString::fromUtf16(c.caption)) << what.toStdString();
        EXPECT_EQ(Item(u"mnTransmitReturn"_s)->isEnabled(), c.transmit990) << what.toStdString();
        EXPECT_EQ(Item(u"mn990TTransmitReturn"_s)->isEnabled(), c.transmit990T) << what.toStdString();
        EXPECT_EQ(Item(u"mnLaunchEI"_s)->isVisible(), c.launchEI) << what.toStdString();
        EXPECT_EQ(Item(u"mnWebService"_s)->isVisible(), c.launchWebService) << what.toStdString();
    }
}

// With processing year P, a return of year P-3 goes on and one of P-4 gets exactly one error box
// with only OK and no dialog. The 8868 is never refused for its year; at P-6 its own checks stop
// it and it never reaches the set-up.
TEST_F(EFileMenu, RefusesReturnsOlderThanThreeYearsBeforeTheProcessingYear)
{
    const int processing = Demo.Api().GetProcessingYear().GetAsInt();
    struct TCase {
        const char16_t* item;
        int yearsBack;
        bool refused;
        const char16_t* goesOnTo = u"setup";  // what a transmission not refused goes on to
    };
    const TCase cases[] = {
        {u"mnTransmitReturn", 3, false},  {u"mnTransmitReturn", 4, true},
        {u"mn990NTransmitReturn", 3, false}, {u"mn990NTransmitReturn", 4, true},
        // The extension is asked for before the return: no year is refused;
        // one of a year the program has no IRS schema for is stopped by its
        // checks.
        {u"mn88681", 4, false},           {u"mn88681", 6, false, u"problems"},
    };
    for (const TCase& c : cases) {
        const QString item = QString::fromUtf16(c.item);
        const std::string what = item.toStdString() + " " + std::to_string(c.yearsBack);
        // The return year is set back from the processing year by the case's count.
        SetYear(processing - c.yearsBack);
        if (item == u"mn88681")
            FileExtension();
        // The dialog records accumulate, so they are cleared before each case.
        Dialogs.Shown.clear();
        Dialogs.Boxes.clear();
        Dialogs.BoxTypes.clear();
        Dialogs.BoxButtons.clear();
        Item(item)->trigger();
        if (c.refused) {
            EXPECT_EQ(Dialogs.Boxes,
                      QStringList{u"IRS only accepts efile returns for the current year and 2 prior years"_s})
                << what;
            EXPECT_EQ(Dialogs.BoxButtons, QList<int>{mbOK}) << what;
            EXPECT_EQ(Dialogs.BoxTypes, QList<TMsgDlgType>{TMsgDlgType::mtError}) << what;
            EXPECT_TRUE(Dialogs.Shown.isEmpty()) << what << " " << Dialogs.Shown.join(u',').toStdString();
        } else {
            EXPECT_TRUE(Dialogs.Boxes.isEmpty()) << what << " " << Dialogs.Boxes.join(u'\n').toStdString();
            const QString next = QString::fromUtf16(c.goesOnTo);
            EXPECT_TRUE(Dialogs.Shown.contains(next))
                << what << " " << Dialogs.Shown.join(u',').toStdString() << Dialogs.Problems.join(u'\n').toStdString();
            // The set-up must have shown exactly when the case expects it as the next step.
            EXPECT_EQ(Dialogs.Shown.contains(u"setup"_s), next == u"setup") << what;
        }
        // Nothing may reach the preparer through the host's messages in any case.
        EXPECT_EQ(Demo.TakeMessages(), QString()) << what;
    }
}

TEST_F(EFileMenu, AsksForTheEFileSetUpOfEachCommand)
{
    DmNClc->ceGenPrepSSN->SetText(u"P01234567"_s);
    // The set-up text carries the preparer id and the EIN after the form, each on its own line.
    const QString ids = u"\rP01234567\r"_s + DmNClc->ceGenEIN->Text();
    struct TCase {
        const char16_t* item;
        const char16_t* returnType;
        bool ez;
        QString text;
        bool printsAuthorization;
    };
    // The text starts with "Y" for a transmission and "N" from the set-up item. For example the
    // set-up item on a 990 with EZ set gives "N\r990\rP01234567\r<EIN>\r990EZ"; a 990-T asks with
    // its own form name and adds no kind.
    const TCase cases[] = {
        {u"mnTransmitReturn", u"990", false, u"Y\r990"_s + ids, true},
        // The e-Postcard has no signature form to print.
        {u"mn990NTransmitReturn", u"990", false, u"Y\r990"_s + ids + u"\r990N"_s, false},
        {u"mn88681", u"990", false, u"Y\r8868"_s + ids, true},
        {u"mn88681", u"990T", false, u"Y\r8868"_s + ids + u"\r8868T"_s, true},
        {u"mnEFileSetup", u"990", false, u"N\r990"_s + ids, true},
        {u"mnEFileSetup", u"990", true, u"N\r990"_s + ids + u"\r990EZ"_s, true},
        {u"mnEFileSetup", u"990T", true, u"N\r990T"_s + ids, true},
    };
    for (const TCase& c : cases) {
        const QString item = QString::fromUtf16(c.item);
        const std::string what = item.toStdString() + " " + QString::fromUtf16(c.returnType).toStdString()
                                 + (c.ez ? " EZ" : "");
        DmNClc->ceGenReturnType->SetText(QString::fromUtf16(c.returnType));
        DmNClc->ceFile990EZ->SetBoolean(c.ez);
        FmMenu()->InitMenuItems();
        if (item == u"mn88681")
            FileExtension();
        Dialogs.Setups.clear();
        Dialogs.Problems.clear();
        Item(item)->trigger();
        // A case that did not show exactly one set-up ends the test, with the messages and
        // problems printed.
        ASSERT_EQ(Dialogs.Setups.size(), 1u) << what << " " << Demo.TakeMessages().toStdString()
                                             << Dialogs.Problems.join(u'\n').toStdString();
        EXPECT_EQ(Dialogs.Setups[0].Text, c.text) << what;
        EXPECT_TRUE(Dialogs.Setups[0].SetsPreparerAndFirm) << what;
        EXPECT_EQ(Dialogs.Setups[0].PrintsAuthorization, c.printsAuthorization) << what;
        // The preparer cancelled the set-up: nothing is built, nothing asked.
        EXPECT_TRUE(Demo.Bed.Questions.isEmpty()) << what;
    }
    // The food bank is too large for the 990-EZ: its 990-EZ transmission is
    // stopped by the 990-EZ's own checks before the set-up is asked.
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    DmNClc->ceFile990EZ->SetBoolean(true);
    FmMenu()->InitMenuItems();
    Dialogs.Setups.clear();
    Dialogs.Problems.clear();
    // With EZ set, the 990 transmission runs the 990-EZ checks first; they fail, so no set-up is
    // shown.
    Item(u"mnTransmitReturn"_s)->trigger();
    EXPECT_EQ(Dialogs.Setups.size(), 0u);
    EXPECT_TRUE(Dialogs.Problems.join(u'\n').contains(u"Cannot file Form 990-EZ when line 9 + 5b + 6c + 7b"_s))
        << Dialogs.Problems.join(u'\n').toStdString();
}

TEST_F(EFileMenu, TheSetUpStartsFromTheOfficerTheReturnNamesAndKeepsWhatWasTyped)
{
    struct TCase {
        const char* Name;
        const char16_t* Item;
        const char16_t *First, *Last, *Title;  // the set-up before
        const char16_t *FirstAfter, *LastAfter, *TitleAfter;
    };
    // Empty entries take the return's signing officer. Typed names that differ are kept as they
    // are, with no title added; half a name adds nothing. A first name that only differs in case
    // still counts as the same officer, so the title is filled. A typed title is kept.
    const TCase cases[] = {
        {"nothing typed", u"mnEFileSetup", u"", u"", u"", u"Ann", u"Lee", u"Treasurer"},
        {"before a transmission", u"mnTransmitReturn", u"", u"", u"", u"Ann", u"Lee", u"Treasurer"},
        {"the extension's", u"mn88681", u"", u"", u"", u"Ann", u"Lee", u"Treasurer"},
        {"another officer typed", u"mnEFileSetup", u"Dana", u"Reyes", u"", u"Dana", u"Reyes", u""},
        {"half a name typed", u"mnEFileSetup", u"", u"Lee-Park", u"", u"", u"Lee-Park", u""},
        {"the return's officer typed", u"mnEFileSetup", u"ann", u"Lee", u"", u"ann", u"Lee", u"Treasurer"},
        {"a title typed", u"mnEFileSetup", u"", u"", u"President", u"Ann", u"Lee", u"President"},
        // The e-Postcard names the principal officer, not the one who signs.
        {"the e-Postcard", u"mn990NTransmitReturn", u"", u"", u"", u"", u"", u""},
    };
    // The officer is given with a courtesy title before the name; only the first and last names
    // reach the set-up.
    DmNClc->ceGenSigningOfficer->SetText(u"Ms. Ann Lee"_s);
    DmNClc->ceGenSigningOfficerTitle->SetText(u"Treasurer"_s);
    for (const TCase& c : cases) {
        DmFed->ceEFOfficerFirst->SetText(QString::fromUtf16(c.First));
        DmFed->ceEFOfficerLast->SetText(QString::fromUtf16(c.Last));
        DmFed->ceEFOfficerTitle->SetText(QString::fromUtf16(c.Title));
        // Refreshes the items for this case's set-up entries before the command runs.
        FmMenu()->InitMenuItems();
        if (c.Item == std::u16string_view(u"mn88681"))
            FileExtension();
        Dialogs.Setups.clear();
        Item(QString::fromUtf16(c.Item))->trigger();
        ASSERT_EQ(Dialogs.Setups.size(), 1u) << c.Name << " " << Demo.TakeMessages().toStdString()
                                             << Dialogs.Problems.join(u'\n').toStdString();
        // The entries are compared after the set-up was cancelled, so what was filled in stays
        // even without a confirm.
        EXPECT_EQ(DmFed->ceEFOfficerFirst->Text(), QString::fromUtf16(c.FirstAfter)) << c.Name;
        EXPECT_EQ(DmFed->ceEFOfficerLast->Text(), QString::fromUtf16(c.LastAfter)) << c.Name;
        EXPECT_EQ(DmFed->ceEFOfficerTitle->Text(), QString::fromUtf16(c.TitleAfter)) << c.Name;
    }
    // A return that names no officer leaves the set-up to the preparer.
    DmNClc->ceGenSigningOfficer->SetText(QString());
    DmFed->ceEFOfficerFirst->SetText(QString());
    DmFed->ceEFOfficerLast->SetText(QString());
    DmFed->ceEFOfficerTitle->SetText(QString());
    Item(u"mnEFileSetup"_s)->trigger();
    // All three entries must still be empty.
    EXPECT_EQ(DmFed->ceEFOfficerFirst->Text() + DmFed->ceEFOfficerLast->Text() + DmFed->ceEFOfficerTitle->Text(),
              QString());
}

TEST_F(EFileMenu, TheFirstTransmissionOfAProcessingYearConfirmsTheSettings)
{
    struct TCase {
        const char* what;
        int answer;
        QStringList shown;
    };
    // A processing year of 0 makes each transmission ask for the settings. A cancel still goes on
    // to the set-up; only "Do not transmit" stops it, and it shows no message or box.
    const TCase cases[] = {
        {"settings confirmed", mrOk, {u"settings asked"_s, u"setup"_s}},
        {"settings cancelled", mrCancel, {u"settings asked"_s, u"setup"_s}},
        // "Do not transmit" ends the transmission without a word.
        {"do not transmit", mrNo, {u"settings asked"_s}},
    };
    for (const TCase& c : cases) {
        // Reset for every case, because a confirmed settings dialog can store the year.
        wsInfo().ProcessingYear = 0;
        Dialogs.Shown.clear();
        Dialogs.SettingsAnswer = c.answer;
        Item(u"mnTransmitReturn"_s)->trigger();
        EXPECT_EQ(Dialogs.Shown, c.shown) << c.what;
        EXPECT_EQ(Demo.TakeMessages(), QString()) << c.what;
        EXPECT_TRUE(Dialogs.Boxes.isEmpty()) << c.what;
    }

    // From the menu the settings offer no "Do not transmit"; what they
    // change shows in the menu at once.
    wsInfo().LaunchWebservice = true;
    FmMenu()->InitMenuItems();
    Dialogs.Shown.clear();
    Dialogs.SettingsAnswer = mrOk;
    // Unticks the launch box before OK, so the stored setting and the menu item should both
    // change.
    Dialogs.OnSettings = [](TFmDgTransSettings* settings) { settings->cbLaunchWebservice->setChecked(false); };
    Item(u"EFileTransmissionSettings1"_s)->trigger();
    EXPECT_EQ(Dialogs.Shown, QStringList{u"settings"_s});
    EXPECT_EQ(Demo.TakeMessages(), QString());
    EXPECT_FALSE(wsInfo().LaunchWebservice);
    EXPECT_FALSE(Item(u"mnWebService"_s)->isVisible());
}

TEST_F(EFileMenu, TheNoticeDialogDecidesWhetherThe990NGoesOn)
{
    // A cancelled notice ends the 990-N transmission right there: no set-up or other dialog
    // follows.
    Dialogs.NoticeAnswer = mrCancel;
    Item(u"mn990NTransmitReturn"_s)->trigger();
    EXPECT_EQ(Dialogs.Shown, QStringList{u"990N"_s});
}

TEST_F(EFileMenu, DiagnosticsTaggedFor990TCheckThe990TWhateverTheReturnType)
{
    // The demo food bank has answered nothing on the 990-T's general page:
    // only the 990-T's own checks ask for its organization type.
    const QString orgType = u"Organization type must be entered"_s;
    // True when the organization-type check showed, which only the 990-T's checks report; it also
    // clears the problems and messages so each call sees only the latest run.
    auto checked990T = [&] {
        const bool found = Dialogs.Problems.join(u'\n').contains(orgType);
        Dialogs.Problems.clear();
        Demo.TakeMessages();
        return found;
    };
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    FmMenu()->InitMenuItems();
    Item(u"mnDiagnostics"_s)->trigger();
    EXPECT_TRUE(checked990T());

    // A page asks for the 990-T's diagnostics of a 990: the tag decides,
    // and the menu's own item checks the 990 again afterwards.
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    FmMenu()->InitMenuItems();
    // The tag passed in decides which return is checked, not the return type; the 990's item keeps
    // its tag 0.
    FmMenu()->ShowDiags(84);
    EXPECT_TRUE(checked990T());
    EXPECT_EQ(Item(u"mnDiagnostics"_s)->property("Tag").toInt(), 0);
    // And the other way round: the 990-T's item keeps checking the 990-T.
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    FmMenu()->InitMenuItems();
    // Tag 0 on a 990-T return checks the 990, so the 990-T's check does not show; the item, tagged
    // 84, checks the 990-T again.
    FmMenu()->ShowDiags(0);
    EXPECT_FALSE(checked990T());
    Item(u"mnDiagnostics"_s)->trigger();
    EXPECT_TRUE(checked990T());
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    FmMenu()->InitMenuItems();

    // Removed first, so a file found afterwards could only come from the diagnostics.
    QFile::remove(XmlFile());
    // A return that files the 990, not the 990-N the set-up of these tests
    // chose.
    DmNClc->ce990NQualifies->SetBoolean(false);
    Item(u"mnDiagnostics"_s)->trigger();
    const QString said = Demo.TakeMessages();
    EXPECT_FALSE(Dialogs.Problems.join(u'\n').contains(orgType));
    // The 990's checks ran: either nothing was found or the list was shown.
    EXPECT_TRUE(said.contains(u"No e-file errors were found."_s) || !Dialogs.Problems.isEmpty()) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(XmlFile())) << "diagnostics write nothing";
}

// The short forms the food bank may not file: Diagnostics checks the form
// chosen, and says the organization is past its limits.
TEST_F(EFileMenu, DiagnosticsWarnOfAShortFormTheOrganizationIsTooLargeFor)
{
    // Gathers the problem list and the host messages together, because a check's text can come
    // either way.
    const auto listing = [this] {
        const QString problems = Dialogs.Problems.join(u'\n') + u'\n' + Demo.TakeMessages();
        Dialogs.Problems.clear();
        return problems;
    };
    DmNClc->ce990NQualifies->SetBoolean(false);
    DmNClc->ceFile990EZ->SetBoolean(true);
    DmNClc->RecalcAll();
    Item(u"mnDiagnostics"_s)->trigger();
    const QString ez = listing();
    EXPECT_TRUE(ez.contains(u"Form 990-EZ may be filed only when gross receipts are less than $200,000"_s))
        << ez.toStdString();

    DmNClc->ceFile990EZ->SetBoolean(false);
    DmNClc->ce990NQualifies->SetBoolean(true);
    // A large gross receipts figure; the schedules are calculated before RecalcAll so it reaches
    // the 990-N check.
    DmNClc->ceGenGrossRec1->SetText(u"2878300"_s);
    DmNClc->CalculateAllSchedules(nullptr);
    DmNClc->RecalcAll();
    Item(u"mnDiagnostics"_s)->trigger();
    const QString postcard = listing();
    EXPECT_TRUE(postcard.contains(u"a 990-N may be filed only when gross receipts are normally $50,000 or less"_s))
        << postcard.toStdString();
    // Clears the figure so the client's entries are as they were for the rest of the test.
    DmNClc->ceGenGrossRec1->SetText(QString());
}

TEST_F(EFileMenu, ABuildStoppedByTheChecksOrThePreparerWritesNothing)
{
    struct TCase {
        const char* what;
        const char16_t* ein;
        bool goAhead;
        bool problemsShown;
        int questions;
    };
    const QString ein = DmNClc->ceGenEIN->Text();
    // The firm the transmit command would hand the header.
    const std::unique_ptr<TPrepAndERO> firm = TPrepAndERO::FromSignedIn();
    ASSERT_NE(firm, nullptr);
    SetCurrentPrepAndERO(firm.get());
    const auto dropFirm = qScopeGuard([] { SetCurrentPrepAndERO(nullptr); });
    // With the real EIN the checks pass and the one go-ahead question is refused; with a bad EIN
    // the checks fail first, so no question is asked at all.
    const TCase cases[] = {
        {"refused go-ahead", nullptr, false, false, 1},
        {"checks found errors", u"99-9999999", true, true, 0},
    };
    for (const TCase& c : cases) {
        DmNClc->ceGenEIN->SetText(c.ein ? QString::fromUtf16(c.ein) : ein);
        // The return is made ready before each build, as the transmit commands do.
        ASSERT_TRUE(FmMenu()->ReadyToEFile());
        QFile::remove(XmlFile());
        Demo.Bed.Questions.clear();
        Demo.Bed.ConfirmAnswer = c.goAhead;
        Dialogs.Problems.clear();
        // A new info object for each case, so its XML file name starts empty and can only be set
        // by this build.
        TMEFEFileInfo info(DmNClc, 24);
        EXPECT_FALSE(FmMenu()->BuildReturn(&info, u"990N"_s)) << c.what;
        const std::string problems = Dialogs.Problems.join(u'\n').toStdString();
        EXPECT_EQ(!Dialogs.Problems.isEmpty(), c.problemsShown) << c.what << " " << problems;
        EXPECT_EQ(Demo.Bed.Questions.size(), c.questions) << c.what << " " << problems;
        EXPECT_FALSE(QFileInfo::exists(XmlFile())) << c.what;
        // No XML file name was recorded in the info object either.
        EXPECT_TRUE(info.ReturnXmlFile().isEmpty()) << c.what;
    }
    DmNClc->ceGenEIN->SetText(ein);
    Demo.Bed.ConfirmAnswer = true;
}

TEST_F(EFileMenu, TheExtensionsPaymentFollowsItsTypeAndYear)
{
    struct TCase {
        int year;
        const char16_t* returnType;
        const char16_t* type;
        const char16_t* balanceDue;
        bool paymentShown;
        const char16_t* program;
    };
    // In 2023 only the 990-PF and 990-T corporation types show the payment dialog, and only when a
    // balance is due; the record names "990" or "990T" from 2023 on and "1" before.
    const TCase cases[] = {
        // The IRS takes no payment with these types, whatever is due.
        {2023, u"990", u"Form 990/Form 990-EZ", u"500", false, u"990"},
        {2023, u"990", u"Form 4720 - Individual", u"500", false, u"990"},
        {2023, u"990", u"Form 1041-A", u"500", false, u"990"},
        {2023, u"990", u"Form 5227", u"500", false, u"990"},
        {2023, u"990", u"Form 990-PF", u"500", true, u"990"},
        {2023, u"990", u"Form 990-PF", u"0", false, u"990"},
        {2023, u"990T", u"Form 990-T - Corporation", u"500", true, u"990T"},
        // Before 2023 the payment names the program "1", a 990-T's too.
        {2022, u"990", u"Form 990/Form 990-EZ", u"500", false, u"1"},
        {2022, u"990", u"Form 990-PF", u"500", true, u"1"},
        {2022, u"990T", u"Form 990-T - Corporation", u"500", true, u"1"},
    };
    TCalcSchedule* table = Dm8868->so8868;
    for (const TCase& c : cases) {
        const std::string what = std::to_string(c.year) + " " + QString::fromUtf16(c.returnType).toStdString() + " "
                                 + QString::fromUtf16(c.type).toStdString() + " "
                                 + QString::fromUtf16(c.balanceDue).toStdString();
        SetYear(c.year);
        DmNClc->ceGenReturnType->SetText(QString::fromUtf16(c.returnType));
        // The table is emptied and its row built again in each case, so only this case's row is
        // there.
        table->Clear();
        table->EnsureRow(0);
        table->GetSchItem(0, u"ID")->SetText(TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()));
        table->GetSchItem(0, u"FileIt")->SetText(u"Y"_s);
        table->GetSchItem(0, u"ExtType")->SetText(QString::fromUtf16(c.type));
        table->GetSchItem(0, u"BalDue")->SetText(QString::fromUtf16(c.balanceDue));
        // A 990-T's recalculation figures its row's balance from the tentative tax.
        table->GetSchItem(0, u"TentTaxOvr")->SetText(QString::fromUtf16(c.balanceDue));
        ASSERT_TRUE(FmMenu()->ReadyToEFile());
        QFile::remove(XmlFile());
        Dialogs.Shown.clear();
        Dialogs.Problems.clear();
        Dialogs.PaymentProgram.reset();
        // The go-ahead is refused: what the payment record names is seen
        // there when no payment dialog showed it.
        std::optional<QString> askedWith;
        // Confirm is replaced so the program named at the go-ahead is captured and the go-ahead
        // refused; the guard restores it at the end of each iteration.
        const auto oldConfirm = Demo.Api().Confirm;
        Demo.Api().Confirm = [&askedWith](const QString&) {
            if (TBankInformation* record = TBankInformation::Current())
                askedWith = record->WhichReturn();
            return false;
        };
        const auto restore = qScopeGuard([&] { Demo.Api().Confirm = oldConfirm; });
        TMEFEFileInfo info(DmNClc, 26);
        EXPECT_FALSE(FmMenu()->BuildExtension(&info)) << what;
        EXPECT_TRUE(Dialogs.Problems.isEmpty()) << what << " " << Dialogs.Problems.join(u'\n').toStdString();
        EXPECT_EQ(Dialogs.Shown.contains(u"payment"_s), c.paymentShown) << what;
        // A cancelled payment ends the build before the go-ahead.
        EXPECT_EQ(askedWith.has_value(), !c.paymentShown) << what;
        // The program is read from whichever point saw the record: the payment dialog when it
        // showed, else the go-ahead.
        const std::optional<QString> program = c.paymentShown ? Dialogs.PaymentProgram : askedWith;
        EXPECT_EQ(program.value_or(u"(none)"_s), QString::fromUtf16(c.program)) << what;
        EXPECT_FALSE(QFileInfo::exists(XmlFile())) << what;
    }

    // Without its row the extension is refused before anything is asked.
    DmNClc->ceGenReturnType->SetText(u"990"_s);
    // With the table empty the program has no extension row, so the command stops with that exact
    // message before the set-up.
    table->Clear();
    Demo.TakeMessages();
    Dialogs.Setups.clear();
    Dialogs.SetupAnswer = mrOk;
    Item(u"mn88681"_s)->trigger();
    EXPECT_EQ(Dialogs.Setups.size(), 0u);
    EXPECT_EQ(Demo.TakeMessages(), u"Extension record for 8868 not found"_s);
}

TEST_F(EFileMenu, RecordsAndSavesOnlyATransmissionThatReachedTheOutbox)
{
    Dialogs.SetupAnswer = mrOk;
    // A file where the outbox would go: no folder can be made there.
    const QString blocked = Demo.Bed.Folder() + u"/blocked"_s;
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    struct TCase {
        const char* what;
        bool outboxWritable;
    };
    // The unwritable outbox is tried first; the writable case then counts packages before and
    // after.
    for (const TCase& c : {TCase{"outbox cannot be written", false}, TCase{"outbox written", true}}) {
        wsInfo().Outbox = c.outboxWritable ? Demo.Bed.Folder() + u"/outbox"_s : blocked;
        const int recorded = Recorded();
        const QStringList packages = c.outboxWritable ? Packages() : QStringList();
        // Each case types a different web site, so the stored file shows which transmission saved
        // the return.
        DmNClc->ceGenWebSite->SetText(u"www.%1.example"_s.arg(c.outboxWritable ? u"sent" : u"kept"));
        ASSERT_TRUE(DmNClc->df990->Modified());
        Dialogs.Problems.clear();
        Item(u"mn990NTransmitReturn"_s)->trigger();
        const QString said = Demo.TakeMessages();
        ASSERT_TRUE(Dialogs.Problems.isEmpty()) << c.what << " " << Dialogs.Problems.join(u'\n').toStdString();
        if (!c.outboxWritable) {
            // The error names the blocked path; nothing is recorded and the return stays unsaved.
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(blocked))) << c.what << " " << said.toStdString();
            EXPECT_EQ(Recorded(), recorded) << c.what;
            EXPECT_TRUE(DmNClc->df990->Modified()) << c.what << ": the return was saved";
            continue;
        }
        const QStringList added = Packages();
        // Exactly one new package must be in the outbox.
        ASSERT_EQ(added.size(), packages.size() + 1) << c.what << " " << said.toStdString();
        EXPECT_EQ(Recorded(), recorded + 1) << c.what;
        EXPECT_FALSE(DmNClc->df990->Modified()) << c.what << ": the return was not saved";
        // The preparer learns where the package is, and that it is not yet
        // accepted.
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(Outbox()))) << said.toStdString();
        EXPECT_TRUE(said.contains(u"prepared"_s)) << said.toStdString();
        EXPECT_TRUE(said.contains(u"has not been sent to the IRS"_s)) << said.toStdString();
        // The stored data holds the web site typed in this case, so the save came after the edit.
        EXPECT_TRUE(Demo.StoredDataFile().contains("www.sent.example"));
    }
}

// Looking at the return on screen or as a PDF changes nothing in it: a
// close, a Save or a quit afterwards asks nothing and writes nothing.
TEST(ViewingTheReturn, PrintPreviewOrViewAsPdfAloneLeavesItUnchanged)
{
    // The hooks stay installed for the whole test, across both clients.
    const TViewingHooks hooks;
    const std::pair<const char*, std::function<void()>> views[] = {
        {"Print Preview", [] { FmMenu()->mnPrintPreview->trigger(); }},
        {"View as PDF", [] { FmMenu()->mnViewAsPDF->trigger(); }},
    };
    // The scoped trace shows these as 0, 1 and 2.
    enum TThen { Close, SaveAndClose, Quit };
    // The food bank's 990 and the trust's 990-T.
    for (const QString& client : {u"DEMOFOUN"_s, u"MILLWORK"_s}) {
        TDemo990Client demo;
        demo.Client = client;
        // FirstSession runs once per client, before any of its views.
        demo.FirstSession();
        for (const auto& [name, view] : views) {
            for (const TThen then : {Close, SaveAndClose, Quit}) {
                SCOPED_TRACE(client.toStdString() + " " + name + " then " + std::to_string(int(then)));
                ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
                // The archive's bytes before the view are compared with those after the close or
                // quit.
                const QByteArray archive = demo.ArchiveBytes();
                view();
                // Cleared after the view, so only questions asked by the close, save or quit are
                // counted.
                demo.Bed.Questions.clear();
                if (then == Quit) {
                    // Quit asks nothing here because nothing was changed by viewing.
                    FmMenu()->mnQuitWithoutSaving->trigger();
                    EXPECT_TRUE(demo.Bed.Questions.isEmpty()) << demo.Bed.Questions.join(u' ').toStdString();
                    ASSERT_FALSE(demo.Api().GetPack(prExempt)->ClientOpen());
                } else {
                    if (then == SaveAndClose)
                        FmMenu()->mnSave->trigger();
                    ASSERT_TRUE(demo.Close());
                    // Closing must not find the status touched, since nothing was typed.
                    EXPECT_FALSE(demo.Return().StatusTickled()) << "the status is asked with nothing typed";
                }
                EXPECT_EQ(demo.ArchiveBytes(), archive);
            }
        }
    }
}

}  // namespace
