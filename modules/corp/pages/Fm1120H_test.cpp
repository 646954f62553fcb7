/*
 * Exercises the Form 1120-H page on a corporate test bed whose demo return has 2,300 of interest
 * as its only taxable income. A fixture turns to the page, types into and clicks controls by name,
 * and checks both the stored `Dm1120H` elements and the shown amounts. `TDialogDriver` answers the
 * grid dialogs opened by the list buttons, and `TMessageRecorder` collects the information
 * messages. One test changes the return year, so `TearDown` always restores it.
 */
#include "modules/corp/pages/Fm1120H.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/print/TransRastin.h"
#include "host/fedforms/Dm7004.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The homeowners association: its only taxable income is 2,300 of interest;
// its dues of 184,000 are exempt function income.
class Form1120HPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test needs the association's data module and a page that could be turned to.
        ASSERT_NE(Dm1120H, nullptr);
        // Remembered so `TearDown` can undo a year change.
        ReturnYear = Bed.Demo.Api().GetReturnYear().GetAsInt();
        ASSERT_NE(Turn(), nullptr);
    }
    // Runs even after a failed assertion, so a changed year never leaks into the next test.
    void TearDown() override { Bed.Demo.Api().SetReturnYear(ReturnYear); }

    TPageForm* Turn() { return Bed.Turn(Bed.Forms().Input1120H); }
    // Back from Form 1120 page 1, as after changing a figure there.
    TPageForm* TurnAgain() { return Bed.TurnFrom(Bed.Forms().InputPg1, Bed.Forms().Input1120H); }
    // A Form 1120 figure changed where the preparer changes it.
    TPageForm* Form1120(TCalcElement* TDmCClc::*element, const QString& text)
    {
        (DmCClc->*element)->SetText(text);
        // Recalculates before turning back, so the page reads the new figure at its turn, just as
        // after an edit on the Form 1120 page.
        DmCClc->RecalcAll();
        return TurnAgain();
    }
    // Direct access to the lists, to check what `OpenOtherList` kept.
    static TCalcSchedule& OtherIncome() { return *Dm1120H->soHOAOthInc; }
    static TCalcSchedule& OtherDeductions() { return *Dm1120H->soHOAOthDed; }
    // Opens a line's list with its button; act works in the grid dialog.
    int OpenList(const char16_t* button, const std::function<void(TFmGridDlg&)>& act)
    {
        // Answers every dialog shown while the driver lives; only grid dialogs get `act`. `Shown`
        // counts them, so 0 means the page refused to open the list.
        TDialogDriver driver([&act](TQoDialog* dialog) {
            if (auto* grid = dynamic_cast<TFmGridDlg*>(dialog))
                act(*grid);
        });
        // The click runs `OpenOtherList`, which shows the dialog while the driver is still alive.
        Bed.Click<QAbstractButton>(button);
        return driver.Shown;
    }
    static void Change(TFmGridDlg& dialog, int row, const QString& amount)
    {
        // `RecalcGrid` follows the new amount, so the list's total and the override move as after
        // a typed change.
        dialog.Table()->GetSchItem(row, u"Amount")->SetText(amount);
        dialog.RecalcGrid();
    }

    // Opens the demo client the figures in these tests come from.
    TCorpPageBed Bed{u"LAKESIDE"_s};
    int ReturnYear = 0;
};

}  // namespace

// Also checks that the year captions and `lbYear` follow the return year after a turn.
TEST_F(Form1120HPage, TheLayoutFollowsTheReturnYear)
{
    // The host keeps a client's page for the session: each year's layout is
    // made here as the host makes it, by the class name the descriptor gives.
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(year);
        Bed.Demo.Api().SetReturnYear(year);
        // The descriptor names the class for the year; `FindClass` resolves it through the
        // registrations in `Fm1120H.cpp`.
        const TClassFactory make = FindClass(Bed.Forms().Input1120H->GetFormClass());
        ASSERT_TRUE(make);
        const std::unique_ptr<QWidget> page(make(nullptr));
        const bool layout2023 = year >= 2023;
        EXPECT_EQ(dynamic_cast<TFm1120H_23*>(page.get()) != nullptr, layout2023);
        EXPECT_EQ(dynamic_cast<Tfm1120H*>(page.get()) != nullptr, !layout2023);
        EXPECT_EQ(FindControl<TSEdit>(page.get(), u"ed3800"_s) != nullptr, layout2023);
        EXPECT_EQ(FindControl<QWidget>(page.get(), u"sb3800"_s) != nullptr, layout2023);
        EXPECT_EQ(FindControl<TSEdit>(page.get(), u"SEdit55"_s) != nullptr, !layout2023);
    }
    // The year is restored and the page turned again before the captions are read, since
    // `PageTurn` rewrites them.
    Bed.Demo.Api().SetReturnYear(ReturnYear);
    TurnAgain();
    // 23a carries the prior year and 23b the return year.
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel25")->text(),
              u"23a  "_s + QString::number(ReturnYear - 1) + u" overpayment"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel190")->text(),
              u"23b  "_s + QString::number(ReturnYear) + u" estimated tax paid"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(ReturnYear));
}

TEST_F(Form1120HPage, TheAssociationFilesOnlyAtSixtyPercentExemptIncomeAndNinetyPercentExpenditures)
{
    // `InUse` is true only when both tests pass.
    struct TCase {
        const char16_t* Exempt;
        const char16_t* OpExp;
        const char16_t* ExemptPer;
        bool InUse;
    };
    // Gross income is the exempt function income and the 2,300 of interest;
    // 180,000 was spent in all.
    const TCase cases[] = {
        {u"3,450", u"162,000", u"60.0000", true},
        {u"3,449", u"162,000", u"59.9930", false},
        {u"184,000", u"161,999", u"98.7654", false},
        {u"184,000", u"176,000", u"98.7654", true},
    };
    for (const TCase& c : cases) {
        // Each case builds on the previous one's entries; both fields are retyped every time, so
        // no case depends on the order.
        SCOPED_TRACE(QString::fromUtf16(c.Exempt).toStdString() + " " + QString::fromUtf16(c.OpExp).toStdString());
        Bed.Type(u"SEdit62", QString::fromUtf16(c.Exempt));
        Bed.Type(u"SEdit66", QString::fromUtf16(c.OpExp));
        EXPECT_EQ(Bed.Edit(u"SEdit63")->text(), QString::fromUtf16(c.ExemptPer));
        EXPECT_EQ(Dm1120H->Input1120HGetInUse(), c.InUse);
    }
}

// The box at the head of the page is the preparer's word that the letter
// goes with the 1120-H: the letter quotes the 1120-H's figures only while it
// is checked, and the answer is kept with the return.
TEST_F(Form1120HPage, TheLetterQuotesThe1120HOnlyWhileItsBoxIsChecked)
{
    // The check also survives a save and reopen.
    auto* box = Bed.Control<QAbstractButton>(u"QoCheckBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"Print Transmittal Letter using 1120-H values"_s);
    // The association's tax due: 30 % of its 2,300 of interest less the
    // specific deduction of 100; as a Form 1120, 21 % of the 2,300.
    const auto taxDue = [] { return Rastin::TTransLtrRet::Create()->Value(u"@TAXDUE@"_s); };
    ASSERT_FALSE(box->isChecked());
    // 21% of 2,300 is 483.
    EXPECT_EQ(taxDue(), u"$483"_s) << "a qualifying association's letter waits for the preparer's word";
    Bed.Click(box);
    EXPECT_TRUE(Dm7004->For1120H());
    // 30% of 2,200 is 660.
    EXPECT_EQ(taxDue(), u"$660"_s);
    Bed.Click(box);
    EXPECT_FALSE(Dm7004->For1120H());
    EXPECT_EQ(taxDue(), u"$483"_s);

    // Left checked before saving, to show the answer is stored with the return.
    Bed.Click(box);
    Bed.SaveAndReopen();
    ASSERT_NE(Turn(), nullptr);
    EXPECT_TRUE(Bed.Control<QAbstractButton>(u"QoCheckBox1")->isChecked()) << "kept with the return";
    EXPECT_TRUE(Dm7004->For1120H());
}

TEST_F(Form1120HPage, EachLineStartsFromTheForm1120AndTheOverrideWins)
{
    // 30% of 2,300 less the 100 specific deduction gives 660.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), 2300);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit69"), 2300);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit31"), 2200) << "after the specific deduction of 100";
    EXPECT_EQ(Bed.ShownAmount(u"SEdit33"), 660);

    // The typed separators are stripped in the stored override. Used interest drops to 1,000, so
    // taxable income is 900.
    Bed.Type(u"SEdit68", u"1,000"_s);
    EXPECT_EQ(Dm1120H->ceHOAINCintOvr->Text(), u"1000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), 2300);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit69"), 1000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit31"), 900);

    // A new Form 1120 figure moves the calculated column only.
    Form1120(&TDmCClc::cePg1INCInterest, u"5000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit6"), 5000);
    EXPECT_EQ(Dm1120H->ceHOAINCintOvr->Text(), u"1000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit69"), 1000);
    // The override cleared, the Form 1120 figure counts again.
    Bed.Type(u"SEdit68", QString());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit69"), 5000);

    struct TLine {
        TCalcElement* TDmCClc::*Source;
        const char16_t* Calculated;
        const char16_t* Used;
    };
    // With no override, each Form 1120 source feeds both the calculated and the used column of its
    // 1120-H line.
    const TLine lines[] = {
        {&TDmCClc::cePg1GrossRents, u"SEdit3", u"SEdit5"},
        {&TDmCClc::cePg1Repairs, u"SEdit16", u"SEdit23"},
        {&TDmCClc::cePg1Rents, u"SEdit59", u"SEdit20"},
        {&TDmCClc::cePg1Interest, u"SEdit58", u"SEdit24"},
    };
    for (const TLine& line : lines) {
        Form1120(line.Source, u"1234"_s);
        EXPECT_EQ(Bed.ShownAmount(line.Calculated), 1234) << QString::fromUtf16(line.Calculated).toStdString();
        EXPECT_EQ(Bed.ShownAmount(line.Used), 1234) << QString::fromUtf16(line.Used).toStdString();
    }
}

TEST_F(Form1120HPage, EntriesLandInTheAssociationsReturn)
{
    // Typed text with separators is stored without them, for example "184,500" becomes "184500".
    struct TEntry {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* TDm1120H::*Element;
        const char16_t* Stored;
    };
    const TEntry entries[] = {
        {u"SEdit62", u"184,500", &TDm1120H::ceHOAPERExempt, u"184500"},
        {u"SEdit64", u"181,000", &TDm1120H::ceHOAPERTotExp, u"181000"},
        {u"SEdit66", u"177,000", &TDm1120H::ceHOAPEROpExp, u"177000"},
        {u"SEdit67", u"1,200", &TDm1120H::ceHOAPERExemptInt, u"1200"},
        {u"SEdit2", u"10", &TDm1120H::ceHOAINCdivOvr, u"10"},
        {u"SEdit4", u"300", &TDm1120H::ceHOAINCrentsOvr, u"300"},
        {u"SEdit14", u"500", &TDm1120H::ceHOADEDwagesOvr, u"500"},
        {u"SEdit48", u"20", &TDm1120H::ceHOATAXCredOvr, u"20"},
        {u"SEdit43", u"100", &TDm1120H::ceHOATAXoverpayOvr, u"100"},
        {u"SEdit44", u"200", &TDm1120H::ceHOATAXestTaxOvr, u"200"},
        {u"SEdit41", u"300", &TDm1120H::ceHOATAX7004Ovr, u"300"},
        {u"SEdit40", u"40", &TDm1120H::ceHOATAXinvCredOvr, u"40"},
        {u"SEdit42", u"50", &TDm1120H::ceHOATAXfuelCredOvr, u"50"},
        {u"SEdit54", u"60", &TDm1120H::ceHOATAX3800PymtOvr, u"60"},
        {u"QoCredited", u"100", &TDm1120H::ceHOATOTcredited, u"100"},
    };
    for (const TEntry& entry : entries) {
        Bed.Type(entry.Control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ((Dm1120H->*entry.Element)->Text(), QString::fromUtf16(entry.Stored))
            << QString::fromUtf16(entry.Control).toStdString();
    }
    // Income 2,300 + 10 + 300, less 500 of wages and the 100: tax 30 % of
    // 2,010 less 20 of credits is 583; 750 paid, 167 over, 100 credited.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit34"), 583);
    // Payments are 100 + 200 + 300 + 40 + 50 + 60 = 750. 750 less the 583 tax is 167 over, and
    // with 100 credited 67 is refunded.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit30"), 750);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit46"), 167);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit47"), 67);

    // The checkbox stores "Y".
    Bed.Click<TQoCheckBox>(u"cbAmended");
    EXPECT_EQ(Dm1120H->ceHOAPERAmended->Text(), u"Y"_s);
    // A timeshare association pays 32 %.
    Bed.Click<TQoCheckBox>(u"cbTimeshare");
    EXPECT_EQ(Dm1120H->ceHOAPERtype->Text(), u"3"_s);
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cbCondo")->isChecked());
    // 32% of 2,010 is 643.2, shown as 643.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit33"), 643);
}

TEST_F(Form1120HPage, AnOverrideThatIsNoNumberIsRefusedAndTheOldOneStays)
{
    Bed.Type(u"SEdit68", u"1,000"_s);
    TMessageRecorder told;
    // The letter "o" makes the text no number. It is refused with one message naming the line's
    // caption, and 1000 stays.
    Bed.Type(u"SEdit68", u"1o00"_s);
    EXPECT_EQ(Dm1120H->ceHOAINCintOvr->Text(), u"1000"_s);
    ASSERT_EQ(told.Messages.size(), 1u);
    EXPECT_TRUE(told.Messages.front().Text.contains(u"\"2  Taxable interest\""_s))
        << told.Messages.front().Text.toStdString();
}

TEST_F(Form1120HPage, WhatTheReturnWorksOutIsShownNotTyped)
{
    // The recalculation writes these at every entry: a figure typed there
    // would be lost.
    for (const char16_t* name : {u"SEdit1", u"SEdit6", u"SEdit13", u"SEdit53", u"SEdit63", u"SEdit65", u"SEdit31",
                                 u"SEdit33", u"SEdit32", u"SEdit34", u"SEdit36", u"ed3800", u"SEdit45", u"SEdit47"})
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"SEdit2", u"SEdit62", u"SEdit74", u"SEdit29", u"QoCredited"})
        EXPECT_FALSE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
}

// The first half shows a typed override blocking the list. The second half shows an untouched list
// started from Form 1120 being dropped.
TEST_F(Form1120HPage, TheOtherIncomeListStartsFromTheForm1120OnceTheOverrideIsCleared)
{
    Bed.Type(u"SEdit74", u"500"_s);
    {
        TMessageRecorder told;
        // 0 dialogs shown: the refusal comes before the grid.
        EXPECT_EQ(OpenList(u"GotoOthInc", [](TFmGridDlg&) {}), 0);
        EXPECT_EQ(told.Texts(), QStringList{u"You must Clear the override before you enter items on the optional schedule"_s});
    }
    EXPECT_EQ(OtherIncome().RowCount(), 0);
    EXPECT_EQ(Dm1120H->ceHOAINCothOvr->Text(), u"500"_s);

    Bed.Type(u"SEdit74", QString());
    // Gross sales of 1,000 become the list's only starting pair.
    Form1120(&TDmCClc::cePg1GrossSales, u"1000"_s);
    QStringList listed;
    EXPECT_EQ(OpenList(u"GotoOthInc", [&listed](TFmGridDlg& dialog) {
                  for (int row = 0; row < dialog.Table()->RowCount(); ++row)
                      listed << dialog.Table()->GetSchItem(row, u"Description")->Text()
                             << dialog.Table()->GetSchItem(row, u"Amount")->Text();
                  dialog.OkClick();
              }),
              1);
    EXPECT_EQ(listed, (QStringList{u"Gross profits from sales"_s, u"1000"_s}));
    // Closed without a change: the list started from Form 1120 is not kept.
    EXPECT_EQ(OtherIncome().RowCount(), 0);
    EXPECT_TRUE(Dm1120H->ceHOAINCothOvr->Text().isEmpty());
    // Used other income falls back to the calculated 1,000.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit75"), 1000);
    EXPECT_FALSE(Bed.Edit(u"SEdit74")->font().bold()) << "no list stands behind the line";
}

TEST_F(Form1120HPage, AChangedOtherDeductionsListIsKeptAndCancelPutsItBack)
{
    // Advertising of 700 becomes the list's starting pair.
    Form1120(&TDmCClc::cePg1Advertising, u"700"_s);
    EXPECT_EQ(OpenList(u"GotoOthDeduc", [](TFmGridDlg& dialog) { dialog.CancelClick(); }), 1);
    EXPECT_EQ(OtherDeductions().RowCount(), 0) << "a cancelled start is not kept";
    EXPECT_TRUE(Dm1120H->ceHOADEDothOvr->Text().isEmpty());

    OpenList(u"GotoOthDeduc", [](TFmGridDlg& dialog) {
        ASSERT_EQ(dialog.Table()->RowCount(), 1);
        EXPECT_EQ(dialog.Table()->GetSchItem(0, u"Description")->Text(), u"Advertising"_s);
        // Changing the amount makes the list differ from its start, so it is kept and the override
        // follows its total.
        Change(dialog, 0, u"800"_s);
        dialog.OkClick();
    });
    ASSERT_EQ(OtherDeductions().RowCount(), 1);
    EXPECT_EQ(Dm1120H->ceHOADEDothOvr->Text(), u"800"_s);
    // The calculated column stays 700 while the used column takes the list's 800.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit28"), 700);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), 800);

    OpenList(u"GotoOthDeduc", [](TFmGridDlg& dialog) {
        // Cancelling after a change restores the kept 800, both in the list and in the override.
        Change(dialog, 0, u"900"_s);
        dialog.CancelClick();
    });
    ASSERT_EQ(OtherDeductions().RowCount(), 1);
    EXPECT_EQ(OtherDeductions().GetSchItem(0, u"Amount")->Text(), u"800"_s);
    EXPECT_EQ(Dm1120H->ceHOADEDothOvr->Text(), u"800"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), 800);
}

TEST_F(Form1120HPage, WhileTheListHasItemsTheOverrideTakesNoFigure)
{
    // The list and a matching override are set directly on the data module, so only the page's
    // turn and its key handling are tested.
    const int row = OtherIncome().AddRow();
    OtherIncome().GetSchItem(row, u"Description")->SetText(u"Laundry"_s);
    OtherIncome().GetSchItem(row, u"Amount")->SetText(u"250"_s);
    Dm1120H->ceHOAINCothOvr->SetText(u"250"_s);
    DmCClc->RecalcAll();
    TurnAgain();

    TSEdit* edit = Bed.Edit(u"SEdit74");
    // The page shows at its turn which line is itemized.
    EXPECT_TRUE(edit->font().bold());
    EXPECT_FALSE(Bed.Edit(u"SEdit29")->font().bold());
    edit->setFocus();
    TMessageRecorder told;
    // Each of these keys would change the figure, so each draws one message and is swallowed.
    for (Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(edit, key);
    EXPECT_EQ(told.Messages.size(), 3u);
    if (!told.Messages.empty()) {
        EXPECT_EQ(told.Messages.front().Text,
                  u"You have items entered on this schedule.  You must delete them before entering a number in this field."_s);
    }
    EXPECT_EQ(edit->text(), u"250"_s);
    // The star is let through without a message, and the stored override is unchanged.
    QTest::keyClick(edit, Qt::Key_Asterisk, Qt::NoModifier);
    EXPECT_EQ(told.Messages.size(), 3u) << "the star passes";
    EXPECT_EQ(Dm1120H->ceHOAINCothOvr->Text(), u"250"_s);
}

TEST_F(Form1120HPage, AJumpShowsThePageTheFigureComesFrom)
{
    Bed.Click<QAbstractButton>(u"GoTo7004");
    ASSERT_NE(Bed.Page(), nullptr);
    EXPECT_EQ(Bed.Page()->Descriptor(), Bed.Forms().Input7004);
}
