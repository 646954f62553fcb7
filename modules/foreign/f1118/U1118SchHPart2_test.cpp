// Schedule H Part 2 driven on the demo museum's 990-T: the lines of every
// category bound by record ID, the category lines following the chosen
// category (and bound to nothing without one), and the two dialogs the
// page opens.
#include "modules/foreign/f1118/U1118SchHPart2.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/f1118/Dg1118SchHPart2.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Lines 3 (1) to 3 (3), four columns each.
QStringList Part2CategoryEdits()
{
    QStringList names;
    // Three category lines times four fields gives the twelve names that the clearing test
    // expects.
    for (const char16_t* line : {u"Sec245A", u"Other", u"Total"})
        for (const char16_t* field : {u"AvgValueNonFi", u"InterestNonFi", u"AvgValueFinan", u"InterestFinan"})
            names << u"ed"_s + QString::fromUtf16(line) + u"Cat"_s + QString::fromUtf16(field);
    return names;
}

class SchHPart2Page : public ::testing::Test {
protected:
    SchHPart2Page()
    {
        // Clears all three schedules and the category so each test starts blank, then adds a PAS
        // and a GEN 1118 and keeps their indexes.
        Dm1118->so1118->Clear();
        Dm1118->so1118SchHPart1->Clear();
        Dm1118->so1118SchHPart2->Clear();
        Dm1118->ce1118SchHCategory->SetText(QString());
        Pas = Bed1118::Add1118(u"PAS"_s);
        Gen = Bed1118::Add1118(u"GEN"_s);
    }

    // Returns null when the page turned to is not a TFm1118SchHPart2, which each test checks with
    // ASSERT_NE.
    TFm1118SchHPart2* Turn() { return dynamic_cast<TFm1118SchHPart2*>(Bed.TurnTo(&TDm1118::Input1118SchHPart2)); }

    static QString Record(const QString& id, QStringView field)
    {
        const int row = Dm1118->clcSchHPart2->FindID(id);
        // Gives (missing) when no record has the ID, so an absent record can't pass for an empty
        // field.
        return row < 0 ? u"(missing)"_s : Dm1118->so1118SchHPart2->GetSchItem(row, field)->Text();
    }

    T990T1118Bed Bed;
    int Pas = -1;
    int Gen = -1;
};

TEST_F(SchHPart2Page, EntriesLandInTheirRecordsAndTheCategoryLinesInTheChosenCategorys)
{
    // Category records are keyed as line-category, such as Other-GEN; Other-PAS is expected to
    // exist already and to be empty.
    Dm1118->ce1118SchHCategory->SetText(u"GEN"_s);
    TFm1118SchHPart2* page = Turn();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->cbCategory->currentText(), u"GEN"_s);
    EXPECT_TRUE(page->cbCategory->Items().contains(u"US Src"_s));

    // Amounts typed with commas are expected to be stored without them, for example 5,000,000 as
    // 5000000.
    Bed.Type(u"edTotalAvgValueNonFi", u"5,000,000"_s);
    Bed.Type(u"edExcludedAvgValueFinan", u"20,000"_s);
    Bed.Type(u"edSec245ACatInterestFinan", u"1,500"_s);
    Bed.Type(u"edOtherCatAvgValueNonFi", u"800"_s);
    EXPECT_EQ(Record(u"Total"_s, u"AvgValueNonFi"), u"5000000"_s);
    EXPECT_EQ(Record(u"Excluded"_s, u"AvgValueFinan"), u"20000"_s);
    EXPECT_EQ(Record(u"Sec245A-GEN"_s, u"InterestFinan"), u"1500"_s);
    EXPECT_EQ(Record(u"Other-GEN"_s, u"AvgValueNonFi"), u"800"_s);
    EXPECT_EQ(Record(u"Other-PAS"_s, u"AvgValueNonFi"), QString());

    // Line 1d has no interest columns; lines 2 and 3 (3) are worked out.
    EXPECT_EQ(Bed.Page()->findChild<TSEdit*>(u"edExcludedInterestNonFi"_s), nullptr);
    for (const char16_t* name : {u"edApportionAvgValueNonFi", u"edTotalCatInterestFinan", u"edSchHPart2Deducs",
                                 u"edSchHPart2Sec245A", u"edSchHPart3Sec245A"})
        EXPECT_TRUE(Bed.Edit(name)->IsResult()) << QString::fromUtf16(name).toStdString();

    // Picking PAS rebinds the category edits: the 800 leaves the edit but stays in the Other-GEN
    // record.
    Bed.Pick(page->cbCategory, u"PAS"_s);
    EXPECT_EQ(Bed.Edit(u"edOtherCatAvgValueNonFi")->text(), QString());
    Bed.Type(u"edOtherCatAvgValueNonFi", u"300"_s);
    EXPECT_EQ(Record(u"Other-PAS"_s, u"AvgValueNonFi"), u"300"_s);
    EXPECT_EQ(Record(u"Other-GEN"_s, u"AvgValueNonFi"), u"800"_s);
}

TEST_F(SchHPart2Page, ClearingTheCategoryLeavesAllTwelveCategoryEditsUnboundAndDisabledTheirFiguresKept)
{
    Dm1118->ce1118SchHCategory->SetText(u"GEN"_s);
    TFm1118SchHPart2* page = Turn();
    ASSERT_NE(page, nullptr);
    Bed.Type(u"edSec245ACatAvgValueNonFi", u"400"_s);

    Bed.Pick(page->cbCategory, QString());
    EXPECT_TRUE(Dm1118->ce1118SchHCategory->Text().isEmpty());
    const QStringList names = Part2CategoryEdits();
    EXPECT_EQ(names.size(), 12);
    for (const QString& name : names) {
        TSEdit* edit = Bed.Edit(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        EXPECT_FALSE(edit->isEnabled()) << name.toStdString();
        EXPECT_EQ(edit->Calc(), nullptr) << name.toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(Bed.Enabled(u"edTotalAvgValueNonFi"));
    EXPECT_TRUE(Bed.Enabled(u"edSec1861InterestNonFi"));
    EXPECT_EQ(Record(u"Sec245A-GEN"_s, u"AvgValueNonFi"), u"400"_s);

    // Turning to the page again without a category keeps them so.
    page = dynamic_cast<TFm1118SchHPart2*>(Bed.TurnFrom(Dm1118->Input1118SchHPart1, Dm1118->Input1118SchHPart2));
    ASSERT_NE(page, nullptr);
    for (const QString& name : names)
        EXPECT_FALSE(Bed.Enabled(name)) << name.toStdString();
}

// The boxes share one group, so checking Alt should uncheck Tax.
TEST_F(SchHPart2Page, TheMethodIsOneOfTwoAnswers)
{
    Turn();
    Bed.Click(u"cbMethodTax");
    EXPECT_EQ(Dm1118->ce1118SchHPart2Method->Text(), u"Tax"_s);
    Bed.Click(u"cbMethodAlt");
    EXPECT_EQ(Dm1118->ce1118SchHPart2Method->Text(), u"Alt"_s);
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cbMethodTax")->isChecked());
}

struct TAllocationCase {
    // One apportionment case: the category put into the field, and whether the dialog should open
    // at the GEN 1118's index.
    const char16_t* Category;
    bool Gen;  // the GEN 1118 expected; else row 0
};

// Names the case by its category in gtest output.
void PrintTo(const TAllocationCase& c, std::ostream* os) { *os << "category \"" << QString::fromUtf16(c.Category).toStdString() << '"'; }


class SchHPart2Apportionment : public SchHPart2Page, public ::testing::WithParamInterface<TAllocationCase> {};

TEST_P(SchHPart2Apportionment, OpensTheAllocationOfTheCategorysFormOrTheFirst)
{
    Dm1118->ce1118SchHCategory->SetText(QString::fromUtf16(GetParam().Category));
    Turn();
    // The first lambda checks the dialog that the click in the second lambda opens; GEN should
    // give its own index, while US Src and an empty category give 0.
    InDialog<TFmDg1118AllocCatTotalToCorp>(
        [&](TFmDg1118AllocCatTotalToCorp& d) {
            EXPECT_EQ(d.CategoryIndex, GetParam().Gen ? Gen : 0);
            EXPECT_TRUE(d.ShowCategory);
        },
        [&] { Bed.Click(u"bbApportionment"); });
}

// Three cases: a real category, US Src, and no category at all.
INSTANTIATE_TEST_SUITE_P(Categories, SchHPart2Apportionment,
                         ::testing::Values(TAllocationCase{u"GEN", true}, TAllocationCase{u"US Src", false},
                                           TAllocationCase{u"", false}));

TEST_F(SchHPart2Page, BothDeductionButtonsOpenTheDeductionsDialog)
{
    Turn();
    // Both buttons call DeductionsClick, so each one should open the same dialog with a non-empty
    // deductions list.
    for (const char16_t* button : {u"bbOtherSpecified", u"bbSpecified"})
        InDialog<TFmDg1118SchHPart2>([](TFmDg1118SchHPart2& d) { EXPECT_GT(d.lsDeductions->count(), 0); },
                                     [&] { Bed.Click(QStringView(button)); });
}

}  // namespace
