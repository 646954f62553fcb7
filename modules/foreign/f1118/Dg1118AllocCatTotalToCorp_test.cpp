// The allocation of a category's Schedule H totals over its Schedule A rows:
// the totals from the module, the rows' shares summed from the list, what
// is left to balance, and amounts typed into a row landing in it.
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchHAllocation : public ::testing::Test {
protected:
    SchHAllocation()
    {
        Dm1118->so1118->Clear();
        Dm1118->so1118SchHPart1->Clear();
        Dm1118->so1118SchHPart2->Clear();
        Dm1118->ce1118SchHCategory->SetText(QString());
        // GEN first: the category box lists PAS before it.
        Gen = Bed1118::Add1118(u"GEN"_s);
        Pas = Bed1118::Add1118(u"PAS"_s);
        const QString harbor = Bed1118::AddCorporation(u"Harbor Imports Ltd"_s, u"CA"_s);
        HarborRow = Bed1118::AddSchARow(Gen, harbor);
        CodeRow = Bed1118::AddSchARow(Gen, QString(), u"RIC"_s);
    }

    // A product line whose research and experimental deductions of 900 all
    // go to GEN: every gross receipt of the year is GEN's foreign receipts,
    // and the half exclusively apportioned to foreign source is GEN's.
    static void ProductLineOf900ForGen()
    {
        TCalcSchedule* lines = Dm1118->so1118SchHPart1;
        const int line = lines->AddRow();
        lines->GetSchItem(line, u"ProductLine")->SetText(u"Sensors"_s);
        lines->GetSchItem(line, u"ExclApporLetter")->SetText(u"b"_s);
        Dm1118->clcSchHPart1->CreateAllRecords(line);
        TCalcSchedule* records = Dm1118->GetsoSchHPart1Recs(line);
        const auto set = [&](const QString& id, QStringView field, const QString& value) {
            records->GetSchItem(Dm1118->clcSchHPart1->FindID(line, id), field)->SetText(value);
        };
        set(u"Worldwide"_s, u"Receipts", u"1000"_s);
        set(u"Worldwide"_s, u"RandE", u"900"_s);
        set(u"FrgnSrcTpGross"_s, u"Receipts", u"1000"_s);
        set(u"FrgnSrcTpGross-GEN"_s, u"Receipts", u"1000"_s);
        set(u"FrgnSrcLn2bAppor-GEN"_s, u"RandE", u"450"_s);
        Dm1118->CalculateAllSchedules(nullptr);
    }

    void SetShare(int row, QStringView field, const QString& amount)
    {
        Dm1118->Getso1118SchAandSchB(Gen)->GetSchItem(row, field)->SetText(amount);
    }

    static QString Label(const TFmDg1118AllocCatTotalToCorp& d, const QString& name)
    {
        const auto* label = d.findChild<QLabel*>(name);
        return label ? label->text() : u"(none)"_s;
    }

    static void Show(int form, bool showCategory, const std::function<void(TFmDg1118AllocCatTotalToCorp&)>& act)
    {
        TFmDg1118AllocCatTotalToCorp dialog;
        dialog.CategoryIndex = form;
        dialog.ShowCategory = showCategory;
        InDialog<TFmDg1118AllocCatTotalToCorp>([&](TFmDg1118AllocCatTotalToCorp& d) { act(d); },
                                               [&] { dialog.ShowModal(); });
    }

    T990T1118Bed Bed;
    int Pas = -1;
    int Gen = -1;
    int HarborRow = -1;
    int CodeRow = -1;
};

TEST_F(SchHAllocation, APartOneTotalOf900WithRowsOf300And500Needs100ToBalance)
{
    ProductLineOf900ForGen();
    ASSERT_EQ(Dm1118->clcSchHPart1->GetTotalRandE(u"GEN"_s), 900);
    SetShare(HarborRow, u"SchHPart1", u"300"_s);
    SetShare(CodeRow, u"SchHPart1", u"500"_s);

    Show(Gen, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
        EXPECT_EQ(Label(d, u"lbSchH1"_s), u"900"_s);
        EXPECT_EQ(Label(d, u"lbTotal1"_s), u"800"_s);
        EXPECT_EQ(Label(d, u"lbNeeded1"_s), u"100"_s);
        EXPECT_EQ(Label(d, u"lbNeeded2"_s), u"0"_s);
        ASSERT_EQ(d.lsRows->count(), 2);
        EXPECT_EQ(F1118::EntryField(d.lsRows, 0, 0), u"Harbor Imports Ltd"_s);
        EXPECT_EQ(F1118::EntryField(d.lsRows, 0, 1), u"CA"_s);
        EXPECT_EQ(F1118::EntryField(d.lsRows, 1, 0), u"RIC"_s);
        EXPECT_EQ(F1118::EntryField(d.lsRows, 1, 1), QString());
        EXPECT_EQ(d.lsRows->item(1)->text().section(u'\t', 2, 2), u"500"_s.rightJustified(12));
    });
}

TEST_F(SchHAllocation, AnAmountTypedForARowLandsInItAndIsCountedAgain)
{
    ProductLineOf900ForGen();
    SetShare(HarborRow, u"SchHPart1", u"300"_s);
    Show(Gen, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
        d.lsRows->setCurrentRow(CodeRow);
        d.lsRows->OnClick(d.lsRows);
        EXPECT_TRUE(d.edAmounts[0]->isEnabled());
        TPageBed::Type(d.edAmounts[0], u"600"_s);
        TPageBed::Type(d.edAmounts[1], u"1,200"_s);
        EXPECT_EQ(Dm1118->Getso1118SchAandSchB(Gen)->GetSchItem(CodeRow, u"SchHPart1")->Text(), u"600"_s);
        EXPECT_EQ(Dm1118->Getso1118SchAandSchB(Gen)->GetSchItem(CodeRow, u"SchHPart2")->Text(), u"1200"_s);
        EXPECT_EQ(F1118::EntryField(d.lsRows, CodeRow, 2), u"600"_s);
        EXPECT_EQ(Label(d, u"lbNeeded1"_s), u"0"_s);
        EXPECT_EQ(Label(d, u"lbNeeded2"_s), u"-1,200"_s);

        // Another row shows its own amounts; the first keeps what was typed.
        d.lsRows->setCurrentRow(HarborRow);
        d.lsRows->OnClick(d.lsRows);
        EXPECT_EQ(d.edAmounts[0]->text(), u"300"_s);
        EXPECT_EQ(d.edAmounts[1]->text(), QString());
    });
    EXPECT_EQ(Dm1118->Getso1118SchAandSchB(Gen)->GetSchItem(HarborRow, u"SchHPart1")->Text(), u"300"_s);
}

TEST_F(SchHAllocation, AnAmountBeingTypedIsStoredHoweverTheDialogCloses)
{
    for (const bool withClose : {true, false}) {
        SetShare(HarborRow, u"SchHPart3", QString());
        Show(Gen, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
            d.lsRows->setCurrentRow(HarborRow);
            d.lsRows->OnClick(d.lsRows);
            d.edAmounts[2]->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(d.edAmounts[2], u"450"_s);
            if (withClose)
                d.OkClick();
            else
                d.Close();
        });
        EXPECT_EQ(Dm1118->Getso1118SchAandSchB(Gen)->GetSchItem(HarborRow, u"SchHPart3")->Text(), u"450"_s)
            << (withClose ? "Close" : "close box");
    }
}

TEST_F(SchHAllocation, WithoutTheCategoryChoiceTheTotalLineNamesTheCategory)
{
    Show(Gen, false, [&](TFmDg1118AllocCatTotalToCorp& d) {
        EXPECT_FALSE(d.cbCategory->isVisibleTo(&d));
        EXPECT_EQ(Label(d, u"lbTotalCaption"_s), u"Category (GEN) total from Sch H"_s);
    });
    Show(Gen, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
        EXPECT_TRUE(d.cbCategory->isVisibleTo(&d));
        EXPECT_EQ(d.cbCategory->currentText(), u"GEN"_s);
    });
}

TEST_F(SchHAllocation, ChoosingACategoryShowsThatFormsRowsWhateverOrderTheListHasThem)
{
    const QString quay = Bed1118::AddCorporation(u"Quay Holdings"_s, u"GB"_s);
    Bed1118::AddSchARow(Pas, quay);
    Show(Gen, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
        ASSERT_EQ(d.lsRows->count(), 2);
        TPageBed::Pick(d.cbCategory, u"PAS"_s);
        EXPECT_EQ(d.CategoryIndex, Pas);
        ASSERT_EQ(d.lsRows->count(), 1);
        EXPECT_EQ(F1118::EntryField(d.lsRows, 0, 0), u"Quay Holdings"_s);
        TPageBed::Pick(d.cbCategory, u"GEN"_s);
        EXPECT_EQ(d.CategoryIndex, Gen);
        EXPECT_EQ(d.lsRows->count(), 2);
    });
}

TEST_F(SchHAllocation, AReturnWithoutAForm1118ShowsAnEmptyList)
{
    Dm1118->so1118->Clear();
    Show(0, true, [&](TFmDg1118AllocCatTotalToCorp& d) {
        EXPECT_EQ(d.lsRows->count(), 0);
        EXPECT_FALSE(d.edAmounts[0]->isEnabled());
        EXPECT_EQ(Label(d, u"lbNeeded1"_s), u"0"_s);
    });
}

}  // namespace
