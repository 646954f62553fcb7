// The corporation module's menu: its items as merged into the main menu,
// the checks that run before a return prints, the PDF saved for the
// client, and quitting without saving.
#include "modules/corp/module/MenuRastin.h"

#include "host/app/Help.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/app/print/ViewingHooks_fixture.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/FmDgUsrElec.h"
#include <QPushButton>
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/WindowMessage.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/Ret1120c.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QUrl>
#include <QTemporaryDir>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

// The demo marina opened, with the message boxes answered from a queue
// (OK, or No, once the queue is empty) and kept.
class RastinMenu : public ::testing::Test {
protected:
    // The handler is installed before the demo opens, so boxes raised while the client opens are
    // answered the same way. A failed open stops the test and shows the demo's messages.
    void SetUp() override
    {
        // Each box's text is recorded before it is answered, so a test sees every box, queued or
        // not. The previous handler is kept and put back in TearDown.
        FOldMessages = SetMessageHandler([this](const TMessageRequest& request) {
            Boxes << request.Text;
            // Queued answers are used front first, one per box. For example, Answers = {mrNo,
            // mrOk} answers the first box No and the second OK.
            if (!Answers.empty()) {
                const int answer = Answers.front();
                Answers.pop_front();
                return answer;
            }
            // Once the queue is empty, a box offering OK gets OK and any other box gets No. For
            // example, a Yes/No question with nothing queued is answered No.
            return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
        });
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        // Boxes raised while the client opened are dropped, so each test sees only its own.
        Boxes.clear();
    }
    void TearDown() override
    {
        // The handler captures this fixture, which no longer exists after the test, so the earlier
        // handler must be put back.
        SetMessageHandler(FOldMessages);
        // The print list is a singleton that outlives the fixture. Print state left by one test is
        // reset here so it does not reach the next.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
    }
    TFmMenuRastin& Menu() { return *FmMenuRastin(); }
    // A return in balance whose receipts and assets are these.
    void Balanced(qint64 receipts, qint64 assets, const QString& smallAnswer)
    {
        TDmCClc& c = *DmCClc;
        for (TCalcElement* line : {c.cePg1GrossSales, c.cePg1Dividends, c.cePg1INCInterest, c.cePg1GrossRents,
                                   c.cePg1GrossRoy, c.cePg1CGNetInc, c.cePg1NetGain4797II, c.cePg1OtherIncome})
            line->SetText(QString());
        c.cePg1GrossSales->SetText(QString::number(receipts));
        // Both sides of both balance sheets get the same figure, so neither is out of balance.
        for (TCalcElement* total : {c.cePg4TotAssetsB, c.cePg4TotLiabB, c.cePg4TotAssetsD, c.cePg4TotLiabD})
            total->SetText(QString::number(assets));
        // Each of the two pairs (M-1 total and income before NOL, M-2 total and retained earnings)
        // is set to the same 1,000.
        for (TCalcElement* total : {c.cePg4M1Total, c.cePg1BeforeNetOpLoss, c.cePg4M2Total, c.cePg4RetainedEarningsD})
            total->SetText(u"1000"_s);
        c.cePg3TotRec->SetText(smallAnswer);
    }

    TDemoDataClient Demo{u"HARBORMA"_s, prCorporation, u'C'};
    QStringList Boxes;
    // Replies for the next boxes, consumed by the handler set in SetUp.
    std::deque<int> Answers;

private:
    TMessageHandler FOldMessages;
};

// What the preparer is asked before a letter names the out-of-country centre.
QString RastinMenu_AbroadText()
{
    // Compared exactly against the box text by two tests, so every space in it matters.
    return u"The abbreviation for the state you have entered on the general information screen is not recognized "
           u"as one of the 50 states.  The IRS center printed in the transmittal letter will be identified as the "
           u"center for out of country returns.  Continue printing?"_s;
}

// Matches on the submenu's objectName, not its caption, so captions with '&' do not affect the
// lookup. Returns nullptr when no top-level menu has that name.
QAction* RastinMenu_TopMenu(QMenuBar* bar, const QString& name)
{
    for (QAction* top : bar->actions())
        if (top->menu() && top->menu()->objectName() == name)
            return top;
    return nullptr;
}

}  // namespace

TEST_F(RastinMenu, ItsItemsAreMergedWithTheirCaptionsGroupsAndHelp)
{
    struct RastinMenu_Top {
        const char16_t* Name;
        const char16_t* Caption;
        int Group, Help;
    };
    const RastinMenu_Top menus[] = {
        {u"FIle1", u"File", 1, 5}, {u"MnSetup", u"&Setup", 2, 20152}, {u"Forms1", u"Forms", 4, 7},
        {u"MnTools", u"&Tools", 5, 8}};
    for (const RastinMenu_Top& m : menus) {
        // Each top menu is looked for in the host's menu bar, so what is checked is the merged
        // result.
        const QAction* top = RastinMenu_TopMenu(Demo.MainMenu(), QString::fromUtf16(m.Name));
        ASSERT_NE(top, nullptr) << QString::fromUtf16(m.Name).toStdString();
        EXPECT_EQ(top->text(), QString::fromUtf16(m.Caption));
        EXPECT_EQ(top->property("GroupIndex").toInt(), m.Group);
        EXPECT_EQ(top->property("HelpContext").toInt(), m.Help);
    }
    struct RastinMenu_Item {
        const char16_t* Name;
        const char16_t* Caption;
        int Group, Help;
    };
    const RastinMenu_Item items[] = {
        {u"mnSave", u"Save", 1, 20071},
        {u"PrintPreview1", u"Print Preview", 1, 20066},
        {u"mnPrintReturn", u"Print Return", 1, 20064},
        {u"mnPrintForms", u"Print Forms", 1, 20065},
        {u"PrintAnyForm1", u"Print Any Form", 1, 20063},
        {u"mnViewAsPDF", u"View as PDF", 1, 20086},
        {u"mnEMail", u"Email to client", 1, 0},
        {u"mnQuitwithoutsaving", u"Quit without saving", 1, 20071},
        {u"MnLetterDefaults", u"&Transmittal Letters", 1, 20085},
        {u"mnElections", u"Common Elections", 100, 20175},
        {u"xmlNotes1", u"Notes to IRS", 100, 20026},
        {u"MnCalculator", u"&Calculator", 1, 20006},
    };
    // MergedItem searches the main menu bar, so each item is checked where the preparer sees it,
    // with its GroupIndex and HelpContext properties.
    for (const RastinMenu_Item& i : items) {
        const QString name = QString::fromUtf16(i.Name);
        const QAction* item = MergedItem(Demo.MainMenu(), name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_EQ(item->text(), QString::fromUtf16(i.Caption)) << name.toStdString();
        EXPECT_EQ(item->property("GroupIndex").toInt(), i.Group) << name.toStdString();
        EXPECT_EQ(item->property("HelpContext").toInt(), i.Help) << name.toStdString();
    }
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"MnCalculator"_s)->shortcut(), QKeySequence(Qt::Key_F2));
    // Closing the client must undo the merge; otherwise a Save item would stay on the host's menu
    // with no return behind it.
    ASSERT_TRUE(Demo.Close());
    EXPECT_EQ(MergedItem(Demo.MainMenu(), u"mnSave"_s), nullptr);
}

// ---------------------------------------------------------------- before printing

TEST_F(RastinMenu, AnOutOfBalanceReturnNamesEveryPairWithItsDifference)
{
    TDmCClc& c = *DmCClc;
    // In balance, no box is shown and false is returned, meaning the print is not stopped.
    Balanced(300000, 400000, QString());
    EXPECT_FALSE(Menu().ShowOutOfBalanceMessage());
    EXPECT_EQ(Boxes, QStringList());

    // Beginning assets are 400,100 against liabilities of 400,000, a difference of 100.
    c.cePg4TotAssetsB->SetText(u"400100"_s);       // 100 more
    c.cePg4TotLiabD->SetText(u"400250"_s);         // 250 short of the liabilities
    // M-1 stays at 1,000 against -500, so the gap is 1,500 and is shown with a thousands
    // separator.
    c.cePg1BeforeNetOpLoss->SetText(u"-500"_s);    // 1,500 apart across zero
    // A 1,000 against 999 gap of 1 is shown as "1 dollar", in the singular.
    c.cePg4RetainedEarningsD->SetText(u"999"_s);   // 1 apart
    // Pairs appear in this fixed order, separated by carriage returns, with a full stop after the
    // last.
    const QString message =
        u"Out of balance condition exists in\r- Beginning balance sheet - (100 dollars)\r"
        u"- Ending balance sheet - (250 dollars)\r- Sch M1 Total versus Taxable Income before NOL - (1,500 dollars)\r"
        u"- Sch M2 Total versus Sch L Unappropriated Retained earnings - (1 dollar).\r"
        u"Click OK to continue printing or Cancel to quit printing and fix these errors."_s;
    // Cancel makes ShowOutOfBalanceMessage return true, which stops the print.
    Answers = {mrCancel};
    EXPECT_TRUE(Menu().ShowOutOfBalanceMessage());
    EXPECT_EQ(Boxes, QStringList{message});

    // OK prints on; the receipts check follows and finds nothing.
    Boxes.clear();
    Answers = {mrOk};
    EXPECT_FALSE(Menu().ShowOutOfBalanceMessage());
    EXPECT_EQ(Boxes, QStringList{message});
    EXPECT_TRUE(Menu().OKtoPrint(nullptr));
}

// The message as the preparer gets it: nothing of its text selected, the
// default button (Cancel, which prints nothing) with the keys.
TEST_F(RastinMenu, TheOutOfBalanceMessageOpensWithNothingSelectedAndItsButtonFocused)
{
    Balanced(300000, 400000, QString());
    DmCClc->cePg4TotAssetsB->SetText(u"400100"_s);
    // With no handler set, the box is a real modal QMessageBox. The timer below inspects it, and
    // the recorder is put back afterwards.
    const TMessageHandler recorder = SetMessageHandler({});
    QString selected = u"<no message>"_s;
    QString focused;
    QString text;
    // A zero-delay timer fires inside the box's own event loop, while ShowOutOfBalanceMessage is
    // still blocked in it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If no box is up, selected keeps its placeholder and the check below fails.
        if (!box)
            return;
        // qt_msgbox_label is the object name Qt gives the text label inside a QMessageBox.
        const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        selected = label ? label->selectedText() : u"<no label>"_s;
        text = box->text();
        // The control the box gives the keys to once it is active.
        const QWidget* f = box->focusWidget();
        // Records the class and caption of the focused control, for example "QPushButton Cancel".
        focused = f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->property("text").toString()
                    : u"nothing"_s;
        // Rejecting closes the box as Escape would; the test expects that to stop the print.
        box->reject();
    });
    const bool stopped = Menu().ShowOutOfBalanceMessage();
    SetMessageHandler(recorder);
    EXPECT_TRUE(text.startsWith(u"Out of balance condition exists in"_s)) << text.toStdString();
    EXPECT_EQ(selected.toStdString(), "");
    EXPECT_EQ(focused.toStdString(), "QPushButton Cancel");
    EXPECT_TRUE(stopped) << "Cancel stops the print";
}

TEST_F(RastinMenu, TheReceiptsAnswerOfScheduleKIsCheckedAtTwoHundredFiftyThousand)
{
    // The question names the answer line 13 holds, or that it holds none,
    // and the page of the return's form the line is on.
    const QString smallNo = u"Total receipts and total assets are both less than $250,000. Schedule K, Line 13 is "
                            u"answered No (receipts and total assets not both less than $250,000). If it is "
                            u"answered Yes, you will not have to file Schedules L, M-1, and M-2, and you should "
                            u"check the cash and property distributions entered on Line 13, Page 5.  Cancel "
                            u"printing?"_s;
    const QString smallUnanswered =
        u"Total receipts and total assets are both less than $250,000. Schedule K, Line 13 is not answered. If it "
        u"is answered Yes, you will not have to file Schedules L, M-1, and M-2, and you should check the cash and "
        u"property distributions entered on Line 13, Page 5.  Cancel printing?"_s;
    const QString large = u"Total receipts and/or total assets are $250,000 or greater. Schedule K, Line 13 states "
                          u"receipts are less than $250,000. You will need to file Schedules L, M-1, and M-2 if you "
                          u"have not already done so. Change Schedule K, Line 13 and continue?"_s;
    struct RastinMenu_ReceiptsCase {
        qint64 Receipts, Assets;
        const char16_t* Answered;  // line 13: under $250,000
        int Reply;
        const QString* Shown;
        bool Cancel;
        const char16_t* AnsweredAfter;
    };
    const RastinMenu_ReceiptsCase cases[] = {
        {249999, 249999, u"Y", mrOk, nullptr, false, u"Y"},
        {250000, 0, u"", mrOk, nullptr, false, u""},
        {249999, 250000, u"", mrOk, nullptr, false, u""},
        {249999, 250000, u"Y", mrOk, &large, false, u"N"},
        {250000, 1000, u"Y", mrCancel, &large, true, u"Y"},
        {249999, 249999, u"", mrYes, &smallUnanswered, true, u""},
        {0, 0, u"", mrNo, &smallUnanswered, false, u""},
        {0, 0, u"N", mrNo, &smallNo, false, u"N"},
    };
    for (const RastinMenu_ReceiptsCase& r : cases) {
        Balanced(r.Receipts, r.Assets, QString::fromUtf16(r.Answered));
        Boxes.clear();
        Answers = {r.Reply};
        EXPECT_EQ(Menu().ShowOutOfBalanceMessage(), r.Cancel) << r.Receipts << " " << r.Assets;
        EXPECT_EQ(Boxes, r.Shown ? QStringList{*r.Shown} : QStringList()) << r.Receipts << " " << r.Assets;
        EXPECT_EQ(DmCClc->cePg3TotRec->Text(), QString::fromUtf16(r.AnsweredAfter)) << r.Receipts;
    }
}

// Form 4562 line 11 left blank sets no business income limit: a Section 179
// deduction beyond the corporation's income is told before the return
// prints, naming line 11, and Cancel stops the print.
TEST_F(RastinMenu, ASection179DeductionBeyondTheIncomeIsToldBeforePrinting)
{
    ASSERT_TRUE(dm4562);
    TDmCClc& c = *DmCClc;
    Balanced(300000, 400000, u"N"_s);
    // The demo's listed property elects none, whatever its register holds.
    dm4562->ceBrdgOvrSec179->SetText(u"50000"_s);
    dm4562->ceBrdgOvrSec179Listed->SetText(u"0"_s);
    dm4562->ceBrdgIncomeLimitation->SetText(QString());
    // Both lines are moved together, so the M-1 pair stays equal and no out-of-balance box
    // appears. -20,000 plus the 50,000 deduction gives the 30,000 named in the message.
    for (TCalcElement* line : {c.cePg4M1Total, c.cePg1BeforeNetOpLoss})
        line->SetText(u"-20000"_s);  // 30,000 before the deduction
    Answers = {mrCancel};
    EXPECT_FALSE(Menu().OKtoPrint(nullptr));
    // The Section 179 warning must be the only box raised.
    ASSERT_EQ(Boxes.size(), 1) << Boxes.join(u'\n').toStdString();
    EXPECT_TRUE(Boxes[0].startsWith(u"Form 4562, line 11 (business income limitation) is blank, so the Section 179 "
                                    u"deduction of $50,000 on line 12 is more than the $30,000 of taxable income"_s))
        << Boxes[0].toStdString();

    Boxes.clear();
    // OK lets the print go on after the same single box.
    Answers = {mrOk};
    EXPECT_TRUE(Menu().OKtoPrint(nullptr));
    EXPECT_EQ(Boxes.size(), 1);

    // Line 11 entered limits the deduction; income that takes it asks nothing.
    Boxes.clear();
    dm4562->ceBrdgIncomeLimitation->SetText(u"0"_s);
    EXPECT_TRUE(Menu().OKtoPrint(nullptr));
    dm4562->ceBrdgIncomeLimitation->SetText(QString());
    // Income of 0 before the deduction plus 50,000 equals the deduction, so it is not beyond the
    // income and nothing is asked.
    for (TCalcElement* line : {c.cePg4M1Total, c.cePg1BeforeNetOpLoss})
        line->SetText(u"0"_s);
    EXPECT_TRUE(Menu().OKtoPrint(nullptr));
    EXPECT_EQ(Boxes, QStringList());
    // The overrides are cleared so the form data is not left with them.
    dm4562->ceBrdgOvrSec179->SetText(QString());
    dm4562->ceBrdgOvrSec179Listed->SetText(QString());
}

TEST_F(RastinMenu, AStateOutsideTheFiftyAsksBeforeTheLetterPrints)
{
    const QString abroad = RastinMenu_AbroadText();
    const QString unknown =
        u"The abbreviation for the state you have entered on the general information screen cannot be recognized.  "
        u"The program recognizes 2 letter state abbreviations or full state names.  The IRS center printed in the "
        u"transmittal letter will be identified as the center for out of country returns.  Continue printing?"_s;
    struct RastinMenu_StateCase {
        const char16_t* State;
        int Reply;
        const QString* Shown;
        bool Cancel;
    };
    // MD is one of the 50 states and asks nothing. GU and OC are recognised but outside the 50, so
    // they get the out-of-country text. ZZ is not recognised and gets the other text. BadIRSCenter
    // returns true when the answer was Cancel.
    const RastinMenu_StateCase cases[] = {
        {u"MD", mrOk, nullptr, false}, {u"GU", mrCancel, &abroad, true}, {u"GU", mrOk, &abroad, false},
        {u"OC", mrOk, &abroad, false}, {u"ZZ", mrCancel, &unknown, true},
    };
    for (const RastinMenu_StateCase& s : cases) {
        DmFed->GenInfo.State = QString::fromUtf16(s.State);
        Boxes.clear();
        Answers = {s.Reply};
        EXPECT_EQ(Menu().BadIRSCenter(nullptr, nullptr), s.Cancel) << QString::fromUtf16(s.State).toStdString();
        EXPECT_EQ(Boxes, s.Shown ? QStringList{*s.Shown} : QStringList());
    }
    // Pages chosen without the letter ask nothing.
    DmFed->GenInfo.State = u"GU"_s;
    // When a page list is passed, only one holding "Transmittal Letter" brings the question.
    QStringList chosen{u"1120 - Page 1"_s};
    Boxes.clear();
    EXPECT_FALSE(Menu().BadIRSCenter(nullptr, &chosen));
    EXPECT_EQ(Boxes, QStringList());
    chosen << u"Transmittal Letter"_s;
    Answers = {mrCancel};
    EXPECT_TRUE(Menu().BadIRSCenter(nullptr, &chosen));
    EXPECT_EQ(Boxes, QStringList{abroad});
}

// Print Forms asks about the IRS centre only once the pages are chosen, and
// only when the transmittal letter is among them.
TEST_F(RastinMenu, PrintFormsAsksAboutTheCentreOnlyForTheLetter)
{
    const QString abroad = RastinMenu_AbroadText();
    // The state is set both on the page and in the general information, so either source gives GU.
    DmCClc->ceGenState->SetText(u"GU"_s);
    DmFed->GenInfo.State = u"GU"_s;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool letter : {false, true}) {
        const QString pdf = folder.filePath(letter ? u"letter.pdf"_s : u"page.pdf"_s);
        QString chosen;
        // Drives the print dialog once it is modal. It selects the first form whose name does or
        // does not start with "Transmittal Letter", then prints to a PDF file in the temporary
        // folder.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TFmPrDlg*>(QApplication::activeModalWidget());
            auto* forms = dialog ? dialog->findChild<QListWidget*>(u"lsForms"_s) : nullptr;
            if (!forms)
                return;
            for (int i = 0; i < forms->count() && chosen.isEmpty(); ++i)
                if (forms->item(i)->text().startsWith(u"Transmittal Letter") == letter) {
                    forms->item(i)->setSelected(true);
                    chosen = forms->item(i)->text();
                }
            // The PDF-file choice keeps the print away from any real printer.
            auto* printer = dialog->findChild<QComboBox*>(u"cmPrinter"_s);
            printer->setCurrentIndex(printer->findText(TFmPrDlg::PdfFileChoice()));
            dialog->findChild<QLineEdit*>(u"edPdfFile"_s)->setText(pdf);
            dialog->accept();
        });
        Boxes.clear();
        MergedItem(Demo.MainMenu(), u"mnPrintForms"_s)->trigger();
        QCoreApplication::processEvents();
        // An empty choice means the dialog never came up or had no list.
        ASSERT_FALSE(chosen.isEmpty()) << letter << Boxes.join(u'\n').toStdString();
        EXPECT_EQ(Boxes.contains(abroad), letter) << chosen.toStdString() << Boxes.join(u'\n').toStdString();
    }
}

// OK in Print Forms with no form chosen, or with "PDF file" and no file
// named, says what is missing and keeps the dialog open; the print goes on
// once it is given.
TEST_F(RastinMenu, PrintFormsWithNothingChosenSaysSoAndWaitsForAChoice)
{
    // Pages need a host print routine to be produced. The scope guard clears it even when an
    // ASSERT ends the test early.
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    const auto restore = qScopeGuard([] { TReturn::HostPrintForm = nullptr; });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(u"page1.pdf"_s);
    QStringList stayedOpen;
    // All three OK presses go to the same dialog: first with no form selected, then with no file
    // named, then with both.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFmPrDlg*>(QApplication::activeModalWidget());
        auto* forms = dialog ? dialog->findChild<QListWidget*>(u"lsForms"_s) : nullptr;
        if (!forms)
            return;
        auto* printer = dialog->findChild<QComboBox*>(u"cmPrinter"_s);
        printer->setCurrentIndex(printer->findText(TFmPrDlg::PdfFileChoice()));
        auto* file = dialog->findChild<QLineEdit*>(u"edPdfFile"_s);
        file->setText(pdf);
        forms->clearSelection();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Still visible after OK means the dialog refused to close.
        if (dialog->isVisible())
            stayedOpen << u"no form"_s;
        forms->item(0)->setSelected(true);
        file->clear();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            stayedOpen << u"no file"_s;
        file->setText(pdf);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Boxes.clear();
    MergedItem(Demo.MainMenu(), u"mnPrintForms"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(stayedOpen, QStringList({u"no form"_s, u"no file"_s}));
    EXPECT_EQ(Boxes, QStringList({u"Choose the forms to print: none is selected."_s,
                                  u"PDF file: name the file to print into."_s}));
    // The file exists only if the third OK printed the chosen form.
    EXPECT_TRUE(QFile::exists(pdf)) << "the form chosen printed once the file was named";
}

// View as PDF hands the file to the desktop's viewer; when none opens it, the
// preparer is shown where the PDF is, to open it by hand.
TEST_F(RastinMenu, ViewAsPdfTellsWhereTheFileIsWhenNoViewerOpensIt)
{
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    const auto restore = qScopeGuard([] {
        TReturn::HostPrintForm = nullptr;
        SetUrlOpener({});
    });
    // Finds the visible top-level window named TFmDgViewAsPDF. The cast gives nullptr if it is not
    // a QDialog.
    const auto shown = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == u"TFmDgViewAsPDF"_s && window->isVisible())
                return qobject_cast<QDialog*>(window);
        return static_cast<QDialog*>(nullptr);
    };
    for (const bool viewerTakesIt : {true, false}) {
        SCOPED_TRACE(viewerTakesIt);
        QList<QUrl> handed;
        // Replaces the desktop opener. The returned value tells whether a viewer took the file.
        SetUrlOpener([&handed, viewerTakesIt](const QUrl& url) {
            handed << url;
            return viewerTakesIt;
        });
        Menu().mnViewAsPDF->trigger();
        ASSERT_EQ(handed.size(), 1);
        const QString pdf = handed.front().toLocalFile();
        EXPECT_TRUE(pdf.endsWith(u".pdf"_s) && QFileInfo::exists(pdf)) << pdf.toStdString();
        QDialog* where = shown();
        // The window telling where the file is appears only when no viewer took it.
        ASSERT_EQ(where != nullptr, !viewerTakesIt);
        if (where) {
            // The path is shown with native separators.
            EXPECT_EQ(where->findChild<QPlainTextEdit*>(u"mmText"_s)->toPlainText(), QDir::toNativeSeparators(pdf));
            // Deleted so the next pass does not find this window.
            delete where;
        }
    }
}

// ---------------------------------------------------------------- PDF copies

TEST_F(RastinMenu, SaveAsPdfNamesTheReturnItSaves)
{
    // The Tag property on the item selects what SetupAndPrint prints. Tag 3 must throw without
    // leaving WhichReturn set.
    QAction* email = Menu().mnEMail;
    email->setProperty("Tag", 3);
    EXPECT_THROW(Menu().SetupAndPrint(email, paSaveAsPDF), Exception);
    EXPECT_EQ(AReturn1120->WhichReturn, QString());

    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    email->setProperty("Tag", 0);
    const QString path = Menu().SetupAndPrint(email, paSaveAsPDF);
    TReturn::HostPrintForm = nullptr;
    // The file name is the corporation's name from page 1 followed by the fixed suffix.
    EXPECT_EQ(QFileInfo(path).fileName(), DmCClc->cePg1Name->Text() + u" FD1120 2024.pdf"_s);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(AReturn1120->WhichReturn, QString());
}

TEST_F(RastinMenu, APdfThatCannotBeWrittenKeepsTheEarlierCopyAndSaysWhy)
{
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    QAction* email = Menu().mnEMail;
    email->setProperty("Tag", 0);
    // A first copy is written, and its bytes are kept to compare after the failed save.
    const QString path = Menu().SetupAndPrint(email, paSaveAsPDF);
    ASSERT_FALSE(path.isEmpty()) << Demo.TakeMessages().toStdString();
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray bytes = earlier.readAll();
    earlier.close();
    // Where the new copy would be written stands a folder.
    ASSERT_TRUE(QDir().mkpath(path + u".part"_s));
    // Drains earlier messages, so only the failure's message is checked.
    Demo.TakeMessages();
    EXPECT_EQ(Menu().SetupAndPrint(email, paSaveAsPDF), QString());
    TReturn::HostPrintForm = nullptr;
    // The folder is removed before the earlier copy is read back.
    QDir(path + u".part"_s).removeRecursively();
    const QString messages = Demo.TakeMessages();
    EXPECT_TRUE(messages.contains(QFileInfo(path).fileName())) << messages.toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), bytes);
}

// ---------------------------------------------------------------- saving

// Each save tells the host's main menu, after the save, with the place of
// "Quit without saving" in the File menu.
TEST_F(RastinMenu, EverySaveTellsTheMainMenu)
{
    // Records WParam and LParam of each SavedMessage reaching the main menu. It returns false, so
    // the menu still gets the event.
    struct RastinMenu_Saved : QObject {
        QList<QPair<qintptr, qintptr>> Received;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == TWindowMessage::TypeOf(TFmMenuRastin::SavedMessage)) {
                const auto* m = static_cast<const TWindowMessage*>(e);
                Received << qMakePair(m->WParam, m->LParam);
            }
            return false;
        }
    } saved;
    Demo.MainMenu()->installEventFilter(&saved);
    // The position of "Quit without saving" among the File menu's actions, expected as the
    // message's WParam.
    const qintptr quit = Menu().FIle1->actions().indexOf(Menu().mnQuitwithoutsaving);
    ASSERT_GE(quit, 0);
    // Each save changes gross sales first, so each one has something to write.
    for (int save = 1; save <= 2; ++save) {
        DmCClc->cePg1GrossSales->SetText(QString::number(7000 * save));
        MergedItem(Demo.MainMenu(), u"mnSave"_s)->trigger();
        EXPECT_FALSE(DmCClc->dfC1120->Modified());
        // The message is posted, so it is delivered before it is counted.
        QCoreApplication::sendPostedEvents(Demo.MainMenu());
        EXPECT_EQ(saved.Received.size(), save);
    }
    // value(1) returns an empty pair if the second message never came, so the check fails instead
    // of crashing.
    EXPECT_EQ(saved.Received.value(1), qMakePair(quit, qintptr(0)));
    Demo.MainMenu()->removeEventFilter(&saved);
}

// ---------------------------------------------------------------- quitting

TEST_F(RastinMenu, QuitWithoutSavingLeavesTheDataFileAsItWas)
{
    // The stored file is read before the change, to compare after quitting.
    const QByteArray stored = Demo.StoredDataFile();
    DmCClc->cePg1GrossSales->SetText(u"7000000"_s);
    // Marked as changed, so quitting has unsaved data to lose.
    DmCClc->dfC1120->MarkModified();

    // No keeps the client open and the change still pending.
    Answers = {mrNo};
    MergedItem(Demo.MainMenu(), u"mnQuitwithoutsaving"_s)->trigger();
    EXPECT_EQ(Boxes, QStringList{u"Current data will not be saved.  Are you sure you want to quit without saving?"_s});
    EXPECT_TRUE(Demo.Api().GetPack(prCorporation)->ClientOpen());
    EXPECT_TRUE(DmCClc->dfC1120->Modified());

    // Yes closes the client without writing, so the stored bytes stay as they were.
    Answers = {mrYes};
    MergedItem(Demo.MainMenu(), u"mnQuitwithoutsaving"_s)->trigger();
    EXPECT_FALSE(Demo.Api().GetPack(prCorporation)->ClientOpen());
    EXPECT_EQ(Demo.StoredDataFile(), stored);
}

// ---------------------------------------------------------------- elections

// Common Elections opens the host's dialog; what it keeps is the return's
// and goes with the return's next save.
TEST_F(RastinMenu, CommonElectionsAreMadeOnTheHostsDialogAndSavedWithTheReturn)
{
    QAction* elections = MergedItem(Demo.MainMenu(), u"mnElections"_s);
    ASSERT_NE(elections, nullptr);
    Menu().InitMenuItems();
    EXPECT_TRUE(elections->isEnabled());
    // The election is cleared and saved first, so Modified starts out false.
    DmFed->ceElectDeMinimis->SetText(QString());
    MergedItem(Demo.MainMenu(), u"mnSave"_s)->trigger();
    ASSERT_FALSE(DmCClc->dfC1120->Modified());

    // The driver runs for each dialog shown. It ticks de minimis and presses OK.
    TDialogDriver driver([](TQoDialog* shown) {
        auto* dialog = dynamic_cast<TFmDgUsrElec*>(shown);
        ASSERT_NE(dialog, nullptr);
        dialog->cbDeMinimis->click();
        dialog->bbOK->click();
    });
    elections->trigger();
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(u'\n').toStdString();
    EXPECT_EQ(DmFed->ceElectDeMinimis->Text(), u"Y"_s);
    // Making the election must mark the return as changed; otherwise quitting would not offer to
    // save it.
    EXPECT_TRUE(DmCClc->dfC1120->Modified()) << "the election would be lost on quitting";
}

// Looking at the return on screen or as a PDF changes nothing in it: a
// close or a Save afterwards asks nothing and writes nothing.
TEST(ViewingTheCorporationReturn, PrintPreviewOrViewAsPdfAloneLeavesItUnchanged)
{
    // No fixture is used here, so no message handler is installed by this test.
    TDemoDataClient demo{u"HARBORMA"_s, prCorporation, u'C'};
    demo.FirstSession();
    const TViewingHooks hooks;
    const std::pair<const char*, std::function<void()>> views[] = {
        {"Print Preview", [] { FmMenuRastin()->PrintPreview1->trigger(); }},
        {"View as PDF", [] { FmMenuRastin()->mnViewAsPDF->trigger(); }},
    };
    // Each view runs once alone and once followed by Save. Each pass opens and closes the client,
    // so it starts from the return as stored.
    for (const auto& [name, view] : views) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(std::string(name) + (save ? ", then Save" : ""));
            ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
            // The archive's bytes before viewing, compared once the client is closed.
            const QByteArray archive = demo.ArchiveBytes();
            view();
            if (save)
                FmMenuRastin()->mnSave->trigger();
            ASSERT_TRUE(demo.Close());
            // Viewing or saving must not have raised the status flag when nothing was typed.
            EXPECT_FALSE(AReturn1120->StatusTickled()) << "the status is asked with nothing typed";
            EXPECT_EQ(demo.ArchiveBytes(), archive);
        }
    }
}
