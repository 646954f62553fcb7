// Schedule H Part 1 driven on the demo museum's 990-T: product lines added
// and deleted from the list, the category lines bound to the chosen
// category's records (and to nothing without one), and the way to the
// allocation dialog.
#include "modules/foreign/f1118/U1118SchHPart1.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The lines 6 (1) to 6 (7), which follow the chosen category.
const char16_t* const kPart1CategoryEdits[] = {
    u"edFrgnSrcTpGrossCatGII",     u"edFrgnSrcTpGrossCatReceipts",     u"edFrgnSrcCtrlGrossCatGII",
    u"edFrgnSrcCtrlGrossCatReceipts", u"edFrgnSrcUnctrlGrossCatGII", u"edFrgnSrcUnctrlGrossCatReceipts",
    u"edFrgnSrcTotalCatGII",       u"edFrgnSrcTotalCatReceipts",       u"edFrgnSrcLn3ApporCatRandE",
    u"edFrgnSrcLn2bApporCatRandE", u"edFrgnSrcTotApporCatRandE",
};

// Each test starts from cleared 1118 forms, cleared Part 1 and Part 2 schedules and no stored
// category, then adds a PAS and a GEN form. Gen keeps GEN's row for the dialog checks.
class SchHPart1Page : public ::testing::Test {
protected:
    SchHPart1Page()
    {
        Dm1118->so1118->Clear();
        Dm1118->so1118SchHPart1->Clear();
        Dm1118->so1118SchHPart2->Clear();
        Dm1118->ce1118SchHCategory->SetText(QString());
        Bed1118::Add1118(u"PAS"_s);
        Gen = Bed1118::Add1118(u"GEN"_s);
    }

    // Null when the page the bed turns to is not of this class.
    TFm1118SchHPart1* Turn() { return dynamic_cast<TFm1118SchHPart1*>(Bed.TurnTo(&TDm1118::Input1118SchHPart1)); }

    // Product lines are put straight into the schedule, before the page turns, so the page finds
    // them on its first fill.
    static void AddProductLines(std::initializer_list<const char16_t*> names)
    {
        for (const char16_t* name : names) {
            const int row = Dm1118->so1118SchHPart1->AddRow();
            Dm1118->so1118SchHPart1->GetSchItem(row, u"ProductLine")->SetText(QString::fromUtf16(name));
        }
    }

    static QStringList ProductLines()
    {
        QStringList names;
        for (int row = 0; row < Dm1118->so1118SchHPart1->RowCount(); ++row)
            names << Dm1118->so1118SchHPart1->GetSchItem(row, u"ProductLine")->Text();
        return names;
    }

    // The field of a record of the product line.
    static QString Record(int productLine, const QString& id, QStringView field)
    {
        // "(missing)" marks an absent record, so a comparison fails with a readable value.
        TCalcSchedule* records = Dm1118->GetsoSchHPart1Recs(productLine);
        const int row = Dm1118->clcSchHPart1->FindID(productLine, id);
        return row < 0 ? u"(missing)"_s : records->GetSchItem(row, field)->Text();
    }

    T990T1118Bed Bed;
    int Gen = -1;
};

TEST_F(SchHPart1Page, NewProductLineStartsNamedWithForeignSourceApportionmentAndTakesTheSIC)
{
    TFm1118SchHPart1* page = Turn();
    ASSERT_NE(page, nullptr);
    Bed.Click(u"bbNew");

    ASSERT_EQ(Dm1118->so1118SchHPart1->RowCount(), 1);
    EXPECT_EQ(ProductLines(), QStringList{u"New Product Line"_s});
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(0, u"ExclApporLetter")->Text(), u"b"_s);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbExclApporB")->isChecked());
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cbExclApporA")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), page->edSIC);
    EXPECT_TRUE(Bed.Enabled(u"edWorldwideRandE"));

    Bed.Type(u"edSIC", u"334"_s);
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(0, u"SIC")->Text(), u"334"_s);
    EXPECT_EQ(page->lsProductLines->GetField(0, 0), u"334"_s);
    EXPECT_EQ(page->lsProductLines->GetField(0, 1), u"New Product Line"_s);
}

// Selecting row 1 keeps its stored "a", and selecting row 0 fills its blank letter with "b".
// Clicking A then stores "a" on row 0 while row 1 keeps its own.
TEST_F(SchHPart1Page, ALineWithoutALetterTakesBWhileOneChosenKeepsIt)
{
    AddProductLines({u"Sensors", u"Valves"});
    Dm1118->so1118SchHPart1->GetSchItem(1, u"ExclApporLetter")->SetText(u"a"_s);
    Turn();
    Bed.Select(u"lsProductLines", 1);
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(1, u"ExclApporLetter")->Text(), u"a"_s);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbExclApporA")->isChecked());
    Bed.Select(u"lsProductLines", 0);
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(0, u"ExclApporLetter")->Text(), u"b"_s);

    Bed.Click(u"cbExclApporA");
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(0, u"ExclApporLetter")->Text(), u"a"_s);
    EXPECT_EQ(Dm1118->so1118SchHPart1->GetSchItem(1, u"ExclApporLetter")->Text(), u"a"_s);
}

TEST_F(SchHPart1Page, CategoryLinesFollowTheChosenCategoryAndClearingItUnbindsAllElevenKeepingTheirFigures)
{
    AddProductLines({u"Sensors"});
    TFm1118SchHPart1* page = Turn();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cbCategory->Items().contains(u"GEN"_s));
    EXPECT_TRUE(page->cbCategory->Items().contains(u"PAS"_s));

    // Picking GEN binds the eleven category edits to the "-GEN" records; "1,250" typed is stored
    // as 1250.
    Bed.Pick(page->cbCategory, u"GEN"_s);
    ASSERT_EQ(Dm1118->ce1118SchHCategory->Text(), u"GEN"_s);
    for (const char16_t* name : kPart1CategoryEdits)
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(Bed.Enabled(u"bbApportionment"));
    Bed.Type(u"edFrgnSrcTpGrossCatReceipts", u"1,250"_s);
    Bed.Type(u"edFrgnSrcLn2bApporCatRandE", u"75"_s);
    EXPECT_EQ(Record(0, u"FrgnSrcTpGross-GEN"_s, u"Receipts"), u"1250"_s);
    EXPECT_EQ(Record(0, u"FrgnSrcLn2bAppor-GEN"_s, u"RandE"), u"75"_s);

    // Picking the empty item must detach, disable and blank all eleven category edits and disable
    // Apportionment, with nothing written to the records.
    Bed.Pick(page->cbCategory, QString());
    EXPECT_TRUE(Dm1118->ce1118SchHCategory->Text().isEmpty());
    // Counted so that the loop's assertion shows every listed name was found as an edit.
    int categoryEdits = 0;
    for (const char16_t* name : kPart1CategoryEdits) {
        TSEdit* edit = Bed.Edit(name);
        ASSERT_NE(edit, nullptr);
        ++categoryEdits;
        EXPECT_FALSE(edit->isEnabled()) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(edit->Calc(), nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << QString::fromUtf16(name).toStdString();
    }
    EXPECT_EQ(categoryEdits, 11);
    EXPECT_FALSE(Bed.Enabled(u"bbApportionment"));
    // The lines of the product line as a whole stay open.
    EXPECT_TRUE(Bed.Enabled(u"edWorldwideRandE"));
    EXPECT_TRUE(Bed.Enabled(u"edFrgnSrcTpGrossReceipts"));
    // What the category lines held stays in their records.
    EXPECT_EQ(Record(0, u"FrgnSrcTpGross-GEN"_s, u"Receipts"), u"1250"_s);
    EXPECT_EQ(Record(0, u"FrgnSrcLn2bAppor-GEN"_s, u"RandE"), u"75"_s);

    // Picking GEN again shows the kept 1250.
    Bed.Pick(page->cbCategory, u"GEN"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edFrgnSrcTpGrossCatReceipts"), 1250);
}

// GEN is stored but there is no product line, so every detail control and the combo stay disabled
// and only New works.
TEST_F(SchHPart1Page, WithoutAProductLineNothingCanBeEntered)
{
    Dm1118->ce1118SchHCategory->SetText(u"GEN"_s);
    Turn();
    for (const char16_t* name : {u"edSIC", u"edProductLine", u"edWorldwideGII", u"edFrgnSrcTpGrossCatGII", u"cbCategory",
                                 u"cbExclApporA", u"bbApportionment"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(Bed.Enabled(u"bbNew"));
}

// Picked is the order in which rows are selected. Left is the names expected to remain, in list
// order.
struct TDeleteCase {
    std::vector<int> Picked;  // the lines in the order the preparer selects them
    QStringList Left;
};

// Prints the pick order, so a failing case shows which order it was.
void PrintTo(const TDeleteCase& c, std::ostream* os) { for (int line : c.Picked) *os << line << ' '; }


class SchHPart1Delete : public SchHPart1Page, public ::testing::WithParamInterface<TDeleteCase> {};

TEST_P(SchHPart1Delete, EverySelectedProductLineGoesWhateverTheOrderItWasSelectedIn)
{
    AddProductLines({u"A", u"B", u"C", u"D", u"E"});
    TFm1118SchHPart1* page = Turn();
    ASSERT_NE(page, nullptr);
    page->lsProductLines->clearSelection();
    // Select adds to the selection, so the rows are picked one by one in the case's order.
    for (int line : GetParam().Picked)
        page->lsProductLines->setCurrentRow(line, QItemSelectionModel::Select);
    TMessageRecorder messages;
    // The one warning question is answered Ok.
    messages.Answers = {mrOk};
    Bed.Click(u"bbDelete");

    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(ProductLines(), GetParam().Left);
    ASSERT_EQ(page->lsProductLines->count(), GetParam().Left.size());
    for (int line = 0; line < page->lsProductLines->count(); ++line)
        EXPECT_EQ(page->lsProductLines->GetField(line, 1), GetParam().Left[line]);
    // The page goes on with a line that is still there.
    EXPECT_GE(F1118::SelectedRow(page->lsProductLines), 0);
    EXPECT_EQ(page->edProductLine->text(), GetParam().Left.front());
}

// {3, 1, 2} drops B, C and D, leaving A and E; each order must give the same rows left.
INSTANTIATE_TEST_SUITE_P(Orders, SchHPart1Delete,
                         ::testing::Values(TDeleteCase{{0, 2, 4}, {u"B"_s, u"D"_s}},
                                           TDeleteCase{{4, 0, 2}, {u"B"_s, u"D"_s}},
                                           TDeleteCase{{3, 1, 2}, {u"A"_s, u"E"_s}},
                                           TDeleteCase{{2, 3, 4}, {u"A"_s, u"B"_s}}));

// No selection gives only the inform message, and Cancel on the question keeps both rows.
TEST_F(SchHPart1Page, DeleteWithoutASelectionOrWithCancelDropsNothing)
{
    AddProductLines({u"A", u"B"});
    TFm1118SchHPart1* page = Turn();
    ASSERT_NE(page, nullptr);
    {
        page->lsProductLines->clearSelection();
        TMessageRecorder messages;
        Bed.Click(u"bbDelete");
        EXPECT_EQ(messages.Texts(), QStringList{u"You must select the property you want to delete"_s});
    }
    {
        page->lsProductLines->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        TMessageRecorder messages;
        messages.Answers = {mrCancel};
        Bed.Click(u"bbDelete");
        EXPECT_EQ(messages.Messages.size(), 1u);
    }
    EXPECT_EQ(ProductLines(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(page->lsProductLines->count(), 2);
}

// With GEN stored, the dialog opens on GEN's form row and shows its category combo.
TEST_F(SchHPart1Page, ApportionmentOpensTheAllocationOfTheChosenCategorysForm)
{
    AddProductLines({u"Sensors"});
    Dm1118->ce1118SchHCategory->SetText(u"GEN"_s);
    Turn();
    InDialog<TFmDg1118AllocCatTotalToCorp>(
        [&](TFmDg1118AllocCatTotalToCorp& d) {
            EXPECT_EQ(d.CategoryIndex, Gen);
            EXPECT_TRUE(d.ShowCategory);
            EXPECT_TRUE(d.cbCategory->isVisibleTo(&d));
            EXPECT_EQ(d.cbCategory->currentText(), u"GEN"_s);
        },
        [&] { Bed.Click(u"bbApportionment"); });
}

// Two 901j forms differ only by country. The stored text is the second form's
// category-and-country, and the dialog must open on that form rather than on the first 901j.
TEST_F(SchHPart1Page, ApportionmentFindsTheFormOfTheChosenCountryNotTheFirstOfItsCategory)
{
    const int cuba = Bed1118::Add1118(u"901j"_s, u"CU"_s);
    const int northKorea = Bed1118::Add1118(u"901j"_s, u"KN"_s);
    const QString category = Dm1118->GetCategoryAndCountry(northKorea);
    ASSERT_NE(category, Dm1118->GetCategoryAndCountry(cuba));
    AddProductLines({u"Sensors"});
    Dm1118->ce1118SchHCategory->SetText(category);
    Turn();
    EXPECT_TRUE(Bed.Enabled(u"edFrgnSrcTpGrossCatGII"));
    InDialog<TFmDg1118AllocCatTotalToCorp>(
        [&](TFmDg1118AllocCatTotalToCorp& d) {
            EXPECT_EQ(d.CategoryIndex, northKorea);
            EXPECT_EQ(d.cbCategory->currentText(), category);
        },
        [&] { Bed.Click(u"bbApportionment"); });
}

// Only Total exists in Part 2's schedule, so the second edit raises, naming Sec1861. The first
// edit stays bound and the second stays null.
TEST(SchHRecordBinding, AMissingRecordStopsTheBindingNamingItsIDAndKeepsTheEditsBoundBefore)
{
    T990T1118Bed bed;
    TCalcSchedule* records = Dm1118->so1118SchHPart2;
    records->Clear();
    const int total = records->AddRow();
    records->GetSchItem(total, u"ID")->SetText(u"Total"_s);
    QWidget form;
    auto* first = new TSEdit(&form);
    auto* second = new TSEdit(&form);
    auto* category = new TSEdit(&form);
    const QList<SchH::TRecordEdit> edits = {{u"Total"_s, u"AvgValueNonFi"_s, false, first},
                                           {u"Sec1861"_s, u"AvgValueNonFi"_s, false, second},
                                           {u"Sec245A"_s, u"AvgValueNonFi"_s, true, category}};
    // Finds a row by its ID text and returns -1 when none matches.
    const auto find = [records](const QString& id) {
        for (int row = 0; row < records->RowCount(); ++row)
            if (records->GetSchItem(row, u"ID")->Text() == id)
                return row;
        return -1;
    };
    try {
        SchH::BindRecords(edits, records, u"GEN"_s, find);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), u"Invalid ID (Sec1861) in HookupEdits"_s);
    }
    EXPECT_EQ(first->Calc(), records->GetSchItem(total, u"AvgValueNonFi"));
    EXPECT_EQ(second->Calc(), nullptr);

    // Without a category its lines are left out, and the others bind.
    const int sec1861 = records->AddRow();
    records->GetSchItem(sec1861, u"ID")->SetText(u"Sec1861"_s);
    // With Sec1861 present and no category, the plain edits bind and the category edit is left
    // unbound.
    SchH::BindRecords(edits, records, QString(), find);
    EXPECT_EQ(second->Calc(), records->GetSchItem(sec1861, u"AvgValueNonFi"));
    EXPECT_EQ(category->Calc(), nullptr);
    // Detaches the edits before the rows they point at are cleared.
    SchH::UnbindRecords(edits);
    records->Clear();
}

}  // namespace
