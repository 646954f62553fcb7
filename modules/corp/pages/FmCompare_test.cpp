/*
 * Drives the compare-years page through the corp page test bed: it turns to the page, types into
 * cells by name and reads the shown amounts. The tests check how history rows are found, added,
 * filled, packed and kept across save and reopen. A second fixture opens the printing options from
 * the page's button with a dialog driver that acts inside the dialog. It then checks what lands in
 * the preparers' settings file and in the return's default elements. Every test starts with an
 * empty history, and the dialog tests also start with the preparer's and the manager's C1120
 * groups removed.
 */
#include "modules/corp/pages/FmCompare.h"

#include "host/app/IniText.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class CompareYearsPage : public TCorpPageTest {
protected:
    CompareYearsPage() : TCorpPageTest(&TCDescriptors::InputCompare, &TCDescriptors::InputPg1) {}

    // Both modules must exist before anything else runs. Clearing the history makes every row
    // count and row index in a test start from zero.
    void SetUp() override
    {
        ASSERT_NE(DmCClc, nullptr);
        ASSERT_NE(Dm1120CmpYrs, nullptr);
        Year = DmCClc->ReturnYear();
        History().Clear();
    }

    static TCalcSchedule& History() { return *Dm1120CmpYrs->so1120Data; }
    // Returns the index of the new row.
    static int AddYear(int year)
    {
        const int row = History().AddRow();
        History().GetSchItem(row, u"Year")->SetText(QString::number(year));
        return row;
    }
    static QString Cell(int row, const char16_t* field) { return History().GetSchItem(row, field)->Text(); }
    // The history's rows of a year, in order.
    static std::vector<int> RowsOf(int year)
    {
        std::vector<int> rows;
        for (int row = 0; row < History().RowCount(); ++row)
            if (History().GetSchItem(row, u"Year")->Text() == QString::number(year))
                rows.push_back(row);
        return rows;
    }

    int Year = 0;
};

}  // namespace

TEST_F(CompareYearsPage, TheColumnsShowTheThreeYearsBeforeTheReturnYearAndTheReturnYear)
{
    // Row layout: Y-4 lies outside the columns, Y-3 has no row, Y-2 has one, and Y-1 has two.
    // Royalties' FirstCell is 33, so SEdit33, SEdit34 and SEdit35 are the Y-3, Y-2 and Y-1 cells.
    const int fourBefore = AddYear(Year - 4);
    History().GetSchItem(fourBefore, u"Pg1GrossRoy")->SetText(u"111"_s);
    const int twoBefore = AddYear(Year - 2);
    History().GetSchItem(twoBefore, u"Pg1GrossRoy")->SetText(u"222"_s);
    const int lastEarlier = AddYear(Year - 1);
    History().GetSchItem(lastEarlier, u"Pg1GrossRoy")->SetText(u"333"_s);
    const int lastLater = AddYear(Year - 1);
    History().GetSchItem(lastLater, u"Pg1GrossRoy")->SetText(u"444"_s);
    // RecalcAll makes the return's own royalties figure show in the return-year column.
    DmCClc->cePg1GrossRoy->SetText(u"5000"_s);
    DmCClc->RecalcAll();

    TPageForm* page = Turn();
    ASSERT_NE(dynamic_cast<TfmCompare*>(page), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbYear")->text(), QString::number(Year));
    const char16_t* headings[] = {u"GenLabel37", u"GenLabel1", u"GenLabel2", u"GenLabel36"};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(Bed.Control<QLabel>(headings[column])->text(), QString::number(Year - 3 + column));

    // Royalties: three years before has no row yet, two before and the
    // later of the two rows of last year, then the return's own figure.
    EXPECT_EQ(Bed.Edit(u"SEdit33")->text(), QString());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit34"), 222);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit35"), 444);
    EXPECT_EQ(Bed.ShownAmount(u"edcePg1GrossRoy"), 5000);
    // The turn added exactly one row for Y-3.
    ASSERT_EQ(RowsOf(Year - 3).size(), 1u) << "the year without a row got one";

    // Each column's entries land in its own year's row.
    Bed.Type(u"SEdit33", u"1,500"_s);
    // Entries are typed with thousands separators and stored without them.
    Bed.Type(u"SEdit35", u"4,500"_s);
    EXPECT_EQ(Cell(RowsOf(Year - 3).front(), u"Pg1GrossRoy"), u"1500"_s);
    EXPECT_EQ(Cell(lastLater, u"Pg1GrossRoy"), u"4500"_s);
    EXPECT_EQ(Cell(lastEarlier, u"Pg1GrossRoy"), u"333"_s);
    EXPECT_EQ(Cell(fourBefore, u"Pg1GrossRoy"), u"111"_s) << "a year outside the columns is left alone";
    // The return year's column shows the return's figures, never typed.
    EXPECT_TRUE(Bed.Edit(u"edcePg1GrossRoy")->isReadOnly());
}

TEST_F(CompareYearsPage, LookingAtThePageAddsNoYearToTheHistory)
{
    // The turn adds a row for each of the three years, since the history starts empty.
    Turn();
    // While the page is shown every column has a row to take entries.
    EXPECT_EQ(RowsOf(Year - 3).size(), 1u);
    EXPECT_EQ(RowsOf(Year - 2).size(), 1u);
    EXPECT_EQ(RowsOf(Year - 1).size(), 1u);
    // SEdit10 is gross receipts for Y-2, since its FirstCell is 9 and year index 1 is Y-2.
    Bed.Type(u"SEdit10", u"80,000"_s);

    // Each turn away packs the history and each turn back adds rows again, so repeated turns never
    // let the row count grow past three.
    TurnAgain();
    TurnAgain();
    // Only the year that was typed for stays, once.
    EXPECT_EQ(History().RowCount(), 3) << "shown again, the page has its three rows";
    // Turning to the first page packs the history for the last time. Only the Y-2 row, which was
    // typed into, survives.
    Bed.Turn(Bed.Forms().InputPg1);
    ASSERT_EQ(History().RowCount(), 1);
    EXPECT_EQ(Cell(0, u"Year"), QString::number(Year - 2));
    EXPECT_EQ(Cell(0, u"Pg1ReceiptsMinusReturns"), u"80000"_s);
}

TEST_F(CompareYearsPage, AClientClosedOnThePageKeepsNoEmptyYear)
{
    Turn();
    // The three rows the turn added must be gone once the client is saved while on the page and
    // reopened.
    Bed.SaveAndReopen();
    ASSERT_NE(Dm1120CmpYrs, nullptr);
    EXPECT_EQ(History().RowCount(), 0);
}

TEST_F(CompareYearsPage, APriorYearsTotalsFollowItsEntries)
{
    Turn();
    struct TCase {
        const char16_t* Control;
        const char16_t* Typed;
        const char16_t* Field;
        const char16_t* Stored;
    };
    // Last year's column: the cells SEdit<n + 2>.
    const TCase entries[] = {
        {u"SEdit11", u"100,000", u"Pg1ReceiptsMinusReturns", u"100000"},
        {u"SEdit15", u"40,000", u"Pg1CostOfGoods", u"40000"},
        {u"SEdit27", u"2,000", u"Pg1INCInterest", u"2000"},
        {u"SEdit71", u"30,000", u"Pg1Salaries", u"30000"},
        {u"SEdit87", u"2,000", u"Pg1Licenses", u"2000"},
        {u"SEdit195", u"1,000", u"Pg1DomProdAct", u"1000"},
        {u"SEdit7", u"9,000", u"Pg1NetOpLoss", u"9000"},
        {u"SEdit59", u"4,200", u"Pg3JTax", u"4200"},
        {u"SEdit131", u"200", u"Pg3JBusCred", u"200"},
        {u"SEdit151", u"5,000", u"Pg1PaymentsSubtot", u"5000"},
        {u"SEdit167", u"300", u"Pg1Credited", u"300"},
        {u"SEdit171", u"50", u"Pg1Penalty", u"50"},
    };
    // These are the SEdit<n+2> cells, so every entry lands in the Y-1 row.
    const int row = RowsOf(Year - 1).front();
    for (const TCase& entry : entries) {
        Bed.Type(entry.Control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ(Cell(row, entry.Field), QString::fromUtf16(entry.Stored)) << QString::fromUtf16(entry.Control).toStdString();
    }
    struct TShown {
        const char16_t* Control;
        qint64 Amount;
    };
    // Worked: 100,000 - 40,000 gives gross profit 60,000; adding 2,000 interest gives total income
    // 62,000. Deductions are 30,000 + 2,000 + 1,000 = 33,000, so the figure before NOL is 29,000,
    // and less the 9,000 NOL it is 20,000. Total tax is 4,200 - 200 = 4,000. Payments of 5,000
    // overpay by 1,000, and 1,000 - 300 credited leaves 700 refunded.
    const TShown totals[] = {
        {u"SEdit19", 60000},    // gross profit
        {u"SEdit51", 62000},    // total income
        {u"SEdit123", 33000},   // total deductions
        {u"SEdit3", 29000},     // before NOL
        {u"SEdit127", 20000},   // taxable income
        {u"SEdit147", 4000},    // total tax
        {u"SEdit191", 5000},    // total payments
        {u"SEdit175", 1000},    // overpaid
        {u"SEdit179", 700},     // refunded
    };
    for (const TShown& total : totals)
        EXPECT_EQ(Bed.ShownAmount(total.Control), total.Amount) << QString::fromUtf16(total.Control).toStdString();
    EXPECT_EQ(Bed.Edit(u"SEdit183")->text(), QString()) << "nothing underpaid";

    // Less paid: the year turns to a balance due.
    Bed.Type(u"SEdit151", u"3,000"_s);
    // With payments of 3,000 against 4,000 tax, the underpayment is 1,000, and adding the 50
    // penalty gives a balance due of 1,050.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit183"), 1000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit187"), 1050);
    EXPECT_EQ(Bed.Edit(u"SEdit175")->text(), QString());
}

TEST_F(CompareYearsPage, WhatTheHistoryWorksOutIsShownNotTyped)
{
    // The first list holds every worked line's cell: gross profit, the totals, taxable income,
    // overpaid, refunded, underpaid and balance due. The second list holds typed lines, including
    // SEdit193, the domestic production deduction that sits out of cell-number order.
    Turn();
    // The overpaid and underpaid amounts follow from the year's tax and
    // payments at every recalculation: a figure typed there would be lost.
    for (const char16_t* name : {u"SEdit17", u"SEdit49", u"SEdit121", u"SEdit1", u"SEdit125", u"SEdit145",
                                 u"SEdit189", u"SEdit173", u"SEdit177", u"SEdit181", u"SEdit185", u"SEdit187"}) {
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(Bed.Edit(name)->focusPolicy() & Qt::TabFocus, 0) << QString::fromUtf16(name).toStdString();
    }
    for (const char16_t* name : {u"SEdit9", u"SEdit165", u"SEdit169", u"SEdit193"})
        EXPECT_FALSE(Bed.Edit(name)->isReadOnly()) << QString::fromUtf16(name).toStdString();
}

TEST_F(CompareYearsPage, AFigureThatIsNoNumberIsRefusedAndTheOldOneStays)
{
    Turn();
    Bed.Type(u"SEdit10", u"12,000"_s);
    // Records only the messages raised after its construction, so the valid first entry adds none.
    TMessageRecorder told;
    Bed.Type(u"SEdit10", u"12x00"_s);
    const int row = RowsOf(Year - 2).front();
    EXPECT_EQ(Cell(row, u"Pg1ReceiptsMinusReturns"), u"12000"_s);
    ASSERT_EQ(told.Messages.size(), 1u);
    EXPECT_TRUE(told.Messages.front().Text.contains(u"Gross receipts"_s)) << told.Messages.front().Text.toStdString();
}

TEST_F(CompareYearsPage, APriorYearTypedIsThereWhenTheClientIsOpenedAgain)
{
    Turn();
    // SEdit45 is other income for Y-3. Because it is typed into, the pack on leaving keeps its
    // row.
    Bed.Type(u"SEdit45", u"7,700"_s);
    Bed.Turn(Bed.Forms().InputPg1);
    Bed.SaveAndReopen();
    ASSERT_NE(Dm1120CmpYrs, nullptr);
    const std::vector<int> rows = RowsOf(Year - 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Cell(rows.front(), u"Pg1OtherIncome"), u"7700"_s);
    Turn();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit45"), 7700);
}

// ---- the printing options

namespace {

class CompareOptionsDialog : public CompareYearsPage {
protected:
    void SetUp() override
    {
        CompareYearsPage::SetUp();
        // Resolves the preparer the same way the dialog does, falling back to "MGR".
        Preparer = TaxApi->CurrentPreparer().trimmed();
        if (Preparer.isEmpty())
            Preparer = u"MGR"_s;
        // Both groups are removed so that, unless a test writes them, the dialog starts from its
        // built-in defaults.
        Ini().remove(Preparer + u"/C1120"_s);
        Ini().remove(u"MGR/C1120"_s);
        // The page must be shown for its options button to exist.
        Turn();
    }
    // Opens a fresh QSettings on each call, so every read sees the file as the dialog last saved
    // it.
    static QSettings Ini() { return QSettings(TaxApi->GetPreparerIniFile(), PlainIniFormat()); }
    QString Stored(const QString& preparer, const char16_t* key) const
    {
        return IniText(Ini(), preparer + u"/C1120/"_s + QString::fromUtf16(key));
    }
    // Opens the options from the page, acts in the dialog as the preparer
    // does; the dialog closes as the action leaves it.
    void Options(const std::function<void(TFmDgCompareOpt&)>& act)
    {
        // The driver calls act once the dialog is shown. act must close the dialog with OK or
        // Cancel.
        TDialogDriver driver([&act](TQoDialog* dialog) {
            if (auto* options = dynamic_cast<TFmDgCompareOpt*>(dialog))
                act(*options);
        });
        Bed.Click<QPushButton>(u"sbExmpInt");
        EXPECT_EQ(driver.Shown, 1);
    }
    static void Ok(TFmDgCompareOpt& dialog) { TCorpPageBed::Click(dialog.findChild<QPushButton*>(u"BitBtn4"_s)); }
    static void Cancel(TFmDgCompareOpt& dialog) { TCorpPageBed::Click(dialog.findChild<QPushButton*>(u"BitBtn5"_s)); }

    QString Preparer;
};

}  // namespace

TEST_F(CompareOptionsDialog, ThePreparersDefaultsAreWrittenWhereTheReturnReadsThem)
{
    Options([](TFmDgCompareOpt& dialog) {
        TCorpPageBed::ExpectHelpButtonOpensItsSection(dialog, u"BitBtn6"_s);
        // Nothing set: all years no, the last two yes, printing not suppressed.
        EXPECT_FALSE(dialog.cb4->isChecked());
        EXPECT_TRUE(dialog.cb2->isChecked());
        EXPECT_FALSE(dialog.cbSuppress->isChecked());
        // Checking cb4 turns the defaults from no, yes, no into yes, yes, no. This differs from
        // what was shown, so all three keys are written.
        TCorpPageBed::Click(dialog.cb4);
        Ok(dialog);
    });
    EXPECT_EQ(Stored(Preparer, u"FourYear"), u"1"_s);
    EXPECT_EQ(Stored(Preparer, u"TwoYear"), u"1"_s);
    EXPECT_EQ(Stored(Preparer, u"SuppressCompare"), u"0"_s);
    EXPECT_TRUE(DmCClc->ceCYAllDflt->AsBoolean());

    // What the return reads when the client opens is what was written.
    DmCClc->ceCYAllDflt->SetBoolean(false);
    DmCClc->ceCYLast2Dflt->SetBoolean(false);
    DmCClc->ceCYSuppress->SetBoolean(true);
    DmCClc->GetComparisonOptions();
    EXPECT_TRUE(DmCClc->ceCYAllDflt->AsBoolean());
    EXPECT_TRUE(DmCClc->ceCYLast2Dflt->AsBoolean());
    EXPECT_FALSE(DmCClc->ceCYSuppress->AsBoolean());

    // And the dialog shows them next time.
    Options([](TFmDgCompareOpt& dialog) {
        EXPECT_TRUE(dialog.cb4->isChecked());
        EXPECT_TRUE(dialog.cb2->isChecked());
        Cancel(dialog);
    });
}

TEST_F(CompareOptionsDialog, WithoutDefaultsOfHisOwnAPreparerStartsFromTheManagersAndKeepsThemUntilChanged)
{
    {
        // The manager's keys are written in their own scope so this QSettings is destroyed, and
        // its values written, before the dialog reads the file.
        QSettings ini = Ini();
        ini.setValue(u"MGR/C1120/FourYear"_s, u"1"_s);
        ini.setValue(u"MGR/C1120/TwoYear"_s, u"0"_s);
    }
    Options([](TFmDgCompareOpt& dialog) {
        EXPECT_TRUE(dialog.cb4->isChecked());
        EXPECT_FALSE(dialog.cb2->isChecked());
        Ok(dialog);
    });
    // When the preparer is the manager, the keys checked would be the manager's own, so the check
    // is skipped.
    if (Preparer != u"MGR"_s) {
        EXPECT_TRUE(Stored(Preparer, u"FourYear").isEmpty()) << "nothing changed, nothing written";
    }
    EXPECT_EQ(Stored(u"MGR"_s, u"FourYear"), u"1"_s);
    EXPECT_EQ(Stored(u"MGR"_s, u"TwoYear"), u"0"_s);
}

TEST_F(CompareOptionsDialog, DoNotPrintAndTheDefaultComparisonsExcludeEachOther)
{
    Options([](TFmDgCompareOpt& dialog) {
        // Trace: cb2 starts checked. Checking "do not print" clears both cb4 and cb2, and checking
        // cb2 again clears "do not print" while leaving cb4 off.
        TCorpPageBed::Click(dialog.cb4);
        TCorpPageBed::Click(dialog.cbSuppress);
        EXPECT_FALSE(dialog.cb4->isChecked());
        EXPECT_FALSE(dialog.cb2->isChecked());
        EXPECT_TRUE(dialog.cbSuppress->isChecked());
        TCorpPageBed::Click(dialog.cb2);
        EXPECT_FALSE(dialog.cbSuppress->isChecked());
        EXPECT_FALSE(dialog.cb4->isChecked()) << "checking one box never checks another";
        // Clearing a box changes no other.
        TCorpPageBed::Click(dialog.cb2);
        EXPECT_FALSE(dialog.cbSuppress->isChecked());
        TCorpPageBed::Click(dialog.cbSuppress);
        // The stored result is Suppress=1 and TwoYear=0, which differs from the defaults, so the
        // keys are written.
        Ok(dialog);
    });
    EXPECT_EQ(Stored(Preparer, u"SuppressCompare"), u"1"_s);
    EXPECT_EQ(Stored(Preparer, u"TwoYear"), u"0"_s);
    EXPECT_TRUE(DmCClc->ceCYSuppress->AsBoolean());
}

TEST_F(CompareOptionsDialog, ThisClientsChoiceIsKeptOnOkAndCancelLeavesEverythingAsItWas)
{
    // Both client elements start as "N", so a kept checked box must show up as a change.
    Dm1120CmpYrs->ceCYall->SetText(u"N"_s);
    Dm1120CmpYrs->ceCYLast2->SetText(u"N"_s);
    const bool allBefore = DmCClc->ceCYAllDflt->AsBoolean();
    Options([](TFmDgCompareOpt& dialog) {
        // Cancel must discard both the client box and the preparer default box.
        TCorpPageBed::Click(dialog.QoCheckBox3);
        TCorpPageBed::Click(dialog.cb4);
        Cancel(dialog);
    });
    EXPECT_EQ(Dm1120CmpYrs->ceCYall->Text(), u"N"_s);
    EXPECT_TRUE(Stored(Preparer, u"FourYear").isEmpty());
    EXPECT_EQ(DmCClc->ceCYAllDflt->AsBoolean(), allBefore);

    Options([](TFmDgCompareOpt& dialog) {
        // OK keeps the client box, so its element reads "Y". ceCYall stays "N" because the earlier
        // cancelled click was not kept.
        TCorpPageBed::Click(dialog.QoCheckBox4);
        Ok(dialog);
    });
    EXPECT_EQ(Dm1120CmpYrs->ceCYLast2->Text(), u"Y"_s);
    EXPECT_EQ(Dm1120CmpYrs->ceCYall->Text(), u"N"_s);
}
