// Schedule K-2's interest expense apportionment factors driven as the
// preparer drives them: every amount in the row of its line and category,
// the rows made once, line 2 a partnership's only, the "Other" column the
// other-category dialog's total, and the stock of lines 7 and 8 by
// corporation in their grids.

#include "modules/foreign/k2/UK2Assets.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2Assets10per.h"
#include "modules/foreign/k2/DgK2AssetsCFC.h"
#include "modules/foreign/k2/DgK2OthCatList.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class K2Assets : public ::testing::Test {
protected:
    explicit K2Assets(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        for (TCalcSchedule* table : {DmSchK2->soK2Assets, DmSchK2->soK2Categories, DmSchK2->soK2Assets10per,
                                     DmSchK2->soK2AssetsCFC})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
    }
    TPageForm* Turn() { return Bed.TurnTo(&TDmSchK2::InputK2Assets); }
    static TCalcSchedule* Table() { return DmSchK2->soK2Assets; }
    // The row's amount; "<none>" when the line has no row of the category.
    static QString AmountOf(const QString& lineID, const QString& category)
    {
        const int row = DmSchK2->clcAssets->FindRecord(lineID, category);
        return row < 0 ? u"<none>"_s : Table()->GetSchItem(row, u"Amount")->Text();
    }
    static void AddCategory(const QString& category, const QString& country = {})
    {
        TCalcSchedule* table = DmSchK2->soK2Categories;
        const int row = table->AddRow();
        table->GetSchItem(row, u"Category")->SetText(category);
        table->GetSchItem(row, u"CategoryCountry")->SetText(country);
    }
    QString Shown(QStringView name) const { return Bed.Edit(name)->text(); }

    TK2Bed Bed;
};

class K2AssetsOfAnSCorporation : public K2Assets {
protected:
    K2AssetsOfAnSCorporation() : K2Assets(u"GRANITEP"_s) {}
};

// Each edit writes the row of its own line and column and no other: a
// wrong name or category in the page's tables shows as an amount in the
// wrong row. The line total is the sum of the line.
TEST_F(K2Assets, EveryAmountGoesIntoTheRowOfItsLineAndCategory)
{
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Edit;
        const char16_t* LineID;
        const char16_t* Category;
    } cases[] = {
        {u"edAvgUSSrc", u"AvgValue", u"U.S. source"}, {u"edAvgSHSrc", u"AvgValue", u"Sourced by SH"},
        {u"ed734FB", u"Sec734", u"FB"},              {u"ed10eGEN", u"Assets10e", u"GEN"},
        {u"ed10TPAS", u"Assets10T", u"PAS"},         {u"edExclFB", u"Excluded", u"FB"},
        {u"edBusGEN", u"BusExp", u"GEN"},            {u"edInvPAS", u"InvExp", u"PAS"},
        {u"edPasUSSrc", u"Passive", u"U.S. source"}, {u"edStkSHSrc", u"Stock10", u"Sourced by SH"},
        {u"edCFCFB", u"CFC", u"FB"},                 {u"edCFCGEN", u"CFC", u"GEN"},
    };
    int amount = 1000;
    QMap<QString, QString> expected;  // line|category -> amount
    for (const auto& c : cases) {
        Bed.Type(QString::fromUtf16(c.Edit), QString::number(amount));
        expected[QString::fromUtf16(c.LineID) + u"|"_s + QString::fromUtf16(c.Category)] = QString::number(amount);
        amount += 1000;
    }
    const QStringList columns = {u"U.S. source"_s, u"Sourced by SH"_s, u"FB"_s, u"GEN"_s, u"PAS"_s};
    for (const QString& lineID : TclcK2Assets::K2_LineID) {
        if (lineID == u"Apportion"_s)
            continue;  // figured from lines 1 to 5
        qint64 lineTotal = 0;
        for (const QString& category : columns) {
            const QString want = expected.value(lineID + u"|"_s + category);
            EXPECT_EQ(AmountOf(lineID, category), want) << (lineID + u" "_s + category).toStdString();
            lineTotal += want.toLongLong();
        }
        EXPECT_EQ(AmountOf(lineID + u"CatTot"_s, {}), lineTotal ? QString::number(lineTotal) : QString())
            << lineID.toStdString();
    }
    EXPECT_EQ(Bed.ShownAmount(u"edAvgK2"), 3000) << "lines 1 U.S. source and sourced by the partners";
    EXPECT_EQ(Bed.ShownAmount(u"edCFCK2"), 23000);
    EXPECT_EQ(Shown(u"edCFCFB"), u"11,000"_s) << "amounts with thousands separators";
    EXPECT_EQ(Bed.Edit(u"edCFCGEN")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// Line 6a is line 1 less lines 3, 4 and 5 in each column; it takes no
// entry and has no other-category dialog.
TEST_F(K2Assets, Line6aIsLine1LessLines3To5AndTakesNoEntry)
{
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"edAvgFB", u"10000"_s);
    Bed.Type(u"ed10eFB", u"1000"_s);
    Bed.Type(u"ed10TFB", u"2000"_s);
    Bed.Type(u"edExclFB", u"500"_s);
    Bed.Type(u"edAvgPAS", u"800"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edSumFB"), 6500);
    EXPECT_EQ(Bed.ShownAmount(u"edSumPAS"), 800);
    EXPECT_EQ(Bed.ShownAmount(u"edSumK2"), 7300);
    for (const char16_t* name : {u"edSumK2", u"edSumUSSrc", u"edSumSHSrc", u"edSumFB", u"edSumGEN", u"edSumPAS",
                                 u"edSumOth", u"edAvgK2"})
        EXPECT_TRUE(Bed.Edit(name)->IsResult()) << QStringView(name).toString().toStdString();
    EXPECT_FALSE(Bed.Edit(u"edAvgFB")->IsResult());
    EXPECT_FALSE(Bed.Edit(u"edAvgFB")->isReadOnly());
    EXPECT_TRUE(Bed.Edit(u"edAvgOth")->isReadOnly()) << "entered in the other-category dialog only";
    EXPECT_EQ(FindControl<QWidget>(Bed.Page(), u"sbSumOth"_s), nullptr);
}

// The rows of every line and category are made on the first turn; turning
// to the page again adds none and keeps what was entered.
TEST_F(K2Assets, TheRowsAreMadeOnceAndKeepTheirAmountsAcrossTurns)
{
    ASSERT_NE(Turn(), nullptr);
    const int rows = Table()->RowCount();
    EXPECT_EQ(rows, TclcK2Assets::K2_LineID.size() * 6) << "five columns and the total, per line";
    QSet<QString> pairs;
    for (int row = 0; row < rows; ++row)
        pairs << Table()->GetSchItem(row, u"LineID")->Text() + u"|"_s + Table()->GetSchItem(row, u"Category")->Text();
    EXPECT_EQ(pairs.size(), rows) << "no line and category twice";
    Bed.Type(u"edInvGEN", u"4,250"_s);
    Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK2->InputK2Assets);
    EXPECT_EQ(Table()->RowCount(), rows);
    EXPECT_EQ(AmountOf(u"InvExp"_s, u"GEN"_s), u"4250"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edInvGEN"), 4250);
    Bed.SaveAndReopen();
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Table()->RowCount(), rows);
    EXPECT_EQ(Bed.ShownAmount(u"edInvGEN"), 4250);
}

TEST_F(K2Assets, AnAmountThatIsNoNumberIsRefusedNamingItsLineAndColumn)
{
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"edExclGEN", u"1,500"_s);
    TMessageRecorder messages;
    Bed.Type(u"edExclGEN", u"12x"_s);
    EXPECT_EQ(AmountOf(u"Excluded"_s, u"GEN"_s), u"1500"_s);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().contains(u"Line 5 GEN"_s)) << messages.Texts().first().toStdString();
}

// What differs by client type: the title, line 2 and the sourcing captions.
struct TAssetsWording {
    const char16_t* Title;
    const char16_t* Line2;
    bool Line2Open;
    const char16_t* SourcedBy;
};

void K2AssetsCheckWording(TK2Bed& bed, const TAssetsWording& want)
{
    const QString line2 = QString::fromUtf16(want.Line2);
    EXPECT_EQ(bed.Control<QLabel>(u"lbTitle")->text(), QString::fromUtf16(want.Title));
    EXPECT_EQ(bed.Control<QLabel>(u"lbLine2")->text(), u"2  "_s + line2);
    for (const char16_t* name : {u"ed734USSrc", u"ed734SHSrc", u"ed734FB", u"ed734GEN", u"ed734PAS", u"sb734Oth"})
        EXPECT_EQ(bed.Enabled(name), want.Line2Open) << QStringView(name).toString().toStdString();
    EXPECT_TRUE(bed.Enabled(u"edAvgFB"));
    EXPECT_TRUE(bed.Enabled(u"sbAvgOth"));
    for (const char16_t* name : {u"lbAvgSHSrc", u"lb734SHSrc", u"lbCFCSHSrc"})
        EXPECT_EQ(bed.Control<QLabel>(name)->text(), QString::fromUtf16(want.SourcedBy));
}

TEST_F(K2Assets, APartnershipHasLine2SectionsAdjustments)
{
    ASSERT_NE(Turn(), nullptr);
    K2AssetsCheckWording(Bed, {u"Partners' Distributive Share Items - International",
                               u"Sections 734(b) and 743(b) adjustment to assets - average value", true,
                               u"Sourced by ptnr"});
    Bed.Type(u"ed734GEN", u"900"_s);
    EXPECT_EQ(AmountOf(u"Sec734"_s, u"GEN"_s), u"900"_s);
}

// An S corporation's line 2 is reserved: closed and empty on screen, but
// an amount its row holds stays there.
TEST_F(K2AssetsOfAnSCorporation, AnSCorporationsLine2IsReservedAndKeepsWhatItsRowHolds)
{
    ASSERT_NE(Turn(), nullptr);
    const int row = DmSchK2->clcAssets->FindRecord(u"Sec734"_s, u"GEN"_s);
    ASSERT_GE(row, 0);
    Table()->GetSchItem(row, u"Amount")->SetText(u"900"_s);
    Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK2->InputK2Assets);
    K2AssetsCheckWording(Bed, {u"Shareholders' Pro Rata Share Items - International", u"Reserved", false,
                               u"Sourced by SH"});
    EXPECT_TRUE(Shown(u"ed734GEN").isEmpty());
    EXPECT_EQ(AmountOf(u"Sec734"_s, u"GEN"_s), u"900"_s);
    Bed.Type(u"edAvgSHSrc", u"700"_s);
    EXPECT_EQ(AmountOf(u"AvgValue"_s, u"Sourced by SH"_s), u"700"_s);
    EXPECT_EQ(AmountOf(u"Sec734"_s, u"GEN"_s), u"900"_s);
}

// Each magnifier opens the other-category dialog on the asset lines at its
// own line; the "Other" column then shows the total entered there, and the
// line totals take it in.
TEST_F(K2Assets, EachOtherAmountIsTheTotalOfItsLinesOtherCategories)
{
    AddCategory(u"GEN"_s);
    AddCategory(u"901j"_s, u"CU"_s);
    AddCategory(u"RBT PAS"_s, u"FR"_s);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Button;
        const char16_t* Line;
    } buttons[] = {{u"sbAvgOth", u"1"},  {u"sb734Oth", u"2"},  {u"sb10eOth", u"3"},  {u"sb10TOth", u"4"},
                   {u"sbExclOth", u"5"}, {u"sbBusOth", u"6b"}, {u"sbInvOth", u"6c"}, {u"sbPasOth", u"6d"},
                   {u"sbStkOth", u"7"},  {u"sbCFCOth", u"8"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(QStringView(b.Button).toString().toStdString());
        InDialog<TFmDgK2OthCatList>([&](TFmDgK2OthCatList& d) {
            EXPECT_EQ(d.ThisID, u"Assets"_s);
            EXPECT_EQ(d.ThisLine, QString::fromUtf16(b.Line));
            d.Close();
        }, [&] { Bed.Click(Bed.Control<QWidget>(b.Button)); });
    }

    // The detail key on the "Other" amount opens the dialog as its magnifier does.
    InDialog<TFmDgK2OthCatList>([&](TFmDgK2OthCatList& d) {
        EXPECT_EQ(d.ThisLine, u"6c"_s);
        d.Close();
    }, [&] { Bed.Detail(u"edInvOth"); });

    Bed.Type(u"edAvgGEN", u"1000"_s);
    InDialog<TFmDgK2OthCatList>([&](TFmDgK2OthCatList& d) {
        TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbAll"_s));
        ASSERT_EQ(d.ls->count(), 2) << "line 1's two other categories";
        for (int entry = 0; entry < 2; ++entry) {
            d.ls->setCurrentRow(entry);
            d.lsClick();
            TDemoPageBed::Type(d.edOvr, entry == 0 ? u"300"_s : u"200"_s);
        }
        d.Close();
    }, [&] { Bed.Click(Bed.Control<QWidget>(u"sbAvgOth")); });
    EXPECT_EQ(Bed.ShownAmount(u"edAvgOth"), 500);
    EXPECT_EQ(Bed.ShownAmount(u"edAvgK2"), 1500) << "the line total takes in the other categories";
    EXPECT_EQ(Bed.ShownAmount(u"edSumOth"), 500) << "line 6a follows line 1 in the other categories too";
    EXPECT_TRUE(Shown(u"edExclOth").isEmpty()) << "nothing entered on line 5";
    EXPECT_EQ(AmountOf(u"AvgValue"_s, u"GEN"_s), u"1000"_s) << "the dialog leaves the page's own rows alone";
}

// The stock of line 8 by corporation: the line's category total under the
// grid, the running total of the values, the panel following the cursor's
// row; Cancel puts the table back.
TEST_F(K2Assets, TheLine8GridShowsTheLineTotalAndFollowsTheRowAndCancelPutsItBack)
{
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"edCFCFB", u"7000"_s);
    FillRows(DmSchK2->soK2AssetsCFC,
             {{{u"CorpName", u"Alpha SA"_s}, {u"StockPct", u"60"_s}, {u"StockValue", u"4000"_s},
               {u"CorpEIN", u"12-3456789"_s}},
              {{u"CorpName", u"Beta GmbH"_s}, {u"StockPct", u"100"_s}, {u"StockValue", u"2500"_s},
               {u"CorpRefID", u"REF-B"_s}}});
    TCalcSchedule* stock = DmSchK2->soK2AssetsCFC;
    TMessageRecorder messages;
    InDialog<TFmDgK2AssetsCFC>([&](TFmDgK2AssetsCFC& d) {
        EXPECT_EQ(d.windowTitle(), u"Voting stock percentage and values (by corp)"_s);
        EXPECT_EQ(d.Table(), stock);
        ASSERT_EQ(d.Grid->columnCount(), 3);
        EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), u"Value of owned stock"_s);
        EXPECT_EQ(d.findChild<QLabel*>(u"lbLine8"_s)->text(), u"7,000"_s);
        EXPECT_EQ(d.lbTotal->text(), u"6,500"_s);
        EXPECT_EQ(d.Grid->currentRow(), 1) << "the cursor starts on the last row";
        EXPECT_EQ(d.SEdit2->text(), u"REF-B"_s);
        MoveGridCursor(d, 0, 1);
        EXPECT_EQ(d.SEdit1->text(), u"12-3456789"_s);
        EXPECT_TRUE(d.SEdit2->text().isEmpty());
        const char16_t* status[] = {u"Corporation name", u"Percentage of voting stock owned by the S-Corp/Pship",
                                    u"Value of the voting stock owned"};
        for (int column = 0; column < 3; ++column) {
            d.ChangeStatusBar(column);
            EXPECT_EQ(d.PnStatusBar->text(), QString::fromUtf16(status[column]));
        }
        d.ChangeStatusBar(3);
        EXPECT_EQ(d.PnStatusBar->text(), u"???????"_s);
        d.Grid->item(0, 2)->setText(u"5000"_s);
        EXPECT_EQ(d.lbTotal->text(), u"7,500"_s);
        d.Grid->item(1, 2)->setText(u"lots"_s);
        EXPECT_EQ(stock->GetSchItem(1, u"StockValue")->Text(), u"2500"_s) << "no number, no entry";
        TDemoPageBed::Type(d.SEdit1, u"98-7654321"_s);
        d.CancelClick();
    }, [&] { Bed.Click<QPushButton>(u"bbCFC"); });
    EXPECT_EQ(messages.Texts().value(0), u"Unrecognized column number (3)"_s);
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts().value(1).contains(u"Value of owned stock"_s)) << messages.Texts().value(1).toStdString();
    EXPECT_EQ(stock->GetSchItem(0, u"StockValue")->Text(), u"4000"_s) << "Cancel puts the table back";
    EXPECT_EQ(stock->GetSchItem(0, u"CorpEIN")->Text(), u"12-3456789"_s);
}

// Line 7's three running totals, OK keeping what was entered, and an EIN
// that is not whole keeping the focus on the panel.
TEST_F(K2Assets, TheLine7GridTotalsEachColumnAndOkKeepsTheEntries)
{
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"edStkGEN", u"9000"_s);
    FillRows(DmSchK2->soK2Assets10per,
             {{{u"CorpName", u"Gamma Ltd"_s}, {u"BusExpense", u"100"_s}, {u"InvExpense", u"20"_s},
               {u"PasExpense", u"3"_s}},
              {{u"CorpName", u"Delta BV"_s}, {u"BusExpense", u"1000"_s}, {u"InvExpense", u"200"_s},
               {u"PasExpense", u"30"_s}}});
    TCalcSchedule* stock = DmSchK2->soK2Assets10per;
    InDialog<TFmDgK2Assets10per>([&](TFmDgK2Assets10per& d) {
        EXPECT_EQ(d.Grid->columnCount(), 5);
        EXPECT_EQ(d.findChild<QLabel*>(u"lbLine7"_s)->text(), u"9,000"_s);
        EXPECT_EQ(d.lbTotal->text(), u"1,100"_s);
        EXPECT_EQ(d.lbInv->text(), u"220"_s);
        EXPECT_EQ(d.lbPas->text(), u"33"_s);
        d.ChangeStatusBar(4);
        EXPECT_EQ(d.PnStatusBar->text(), u"Value of the voting stock owned"_s);
        d.Grid->item(1, 3)->setText(u"2000"_s);
        EXPECT_EQ(d.lbInv->text(), u"2,020"_s);
        // An EIN with digits missing holds the focus; the host's mask check says why.
        TMessageRecorder messages;
        d.SEdit1->setFocus();
        TDemoPageBed::Type(d.SEdit1, u"12-34"_s, Qt::Key_Tab);
        EXPECT_TRUE(d.SEdit1->hasFocus());
        EXPECT_EQ(messages.Texts(), QStringList{u"Invalid EIN - Try again"_s});
        TDemoPageBed::Type(d.SEdit1, u"12-3456789"_s, Qt::Key_Tab);
        d.OkClick();
    }, [&] { Bed.Click<QPushButton>(u"bb10per"); });
    EXPECT_EQ(stock->GetSchItem(1, u"InvExpense")->Text(), u"2000"_s);
    EXPECT_EQ(stock->GetSchItem(1, u"CorpEIN")->Text(), u"12-3456789"_s);
}

}  // namespace
