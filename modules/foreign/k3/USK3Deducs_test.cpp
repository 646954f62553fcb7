// Schedule K-3's deductions page on the demo partnership with a K-2 filled in
// and two partners at 25 % and 75 %: the first partner's share in the three
// lists, overrides typed and emptied, the line filter, product lines without
// an amount, and a partner the K-3 module keeps no rows for.

#include "modules/foreign/k3/USK3Deducs.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets up the page with the K-2 and K-3 deduction inputs named here.
class SK3DeducsPage : public TK3DemoPageTest<TFmSK3Deducs> {
protected:
    SK3DeducsPage() : TK3DemoPageTest(&TDmSchK2::InputK2Deducs, &TDmSchK3::InputK3Deducs) {}

    // The shown columns of each entry.
    QStringList Deduc() const { return BedK2::EntriesShown(Page->lsDeduc, 6); }
    // Five fields for R&E and Other against six for deductions; the K-3 row index past them is not
    // compared.
    QStringList RandE() const { return BedK2::EntriesShown(Page->lsRandE, 5); }
    QStringList Other() const { return BedK2::EntriesShown(Page->lsOther, 5); }
    static QString Selected(TRkTabbedListBox* list, int shownFields) { return BedK2::SelectedShown(list, shownFields); }
    // Every override the partner has in the three sections.
    static QStringList Overrides(const QString& shID)
    {
        QStringList found;
        // Each section's outer table is paired with the getter for a shareholder's own rows.
        const std::pair<TCalcSchedule*, TCalcSchedule* (TDmSchK3::*)(int)> sections[] = {
            {DmSchK3->soK3Deducs, &TDmSchK3::GetsoSHDeducs},
            {DmSchK3->soK3DeducsRandE, &TDmSchK3::GetsoSHDeducsRandE},
            {DmSchK3->soK3DeducsOther, &TDmSchK3::GetsoSHDeducsOther},
        };
        for (const auto& [outer, inner] : sections) {
            // The partner's row in the outer table picks the inner table whose Ovr cells are read;
            // an empty cell means no override.
            TCalcSchedule* rows = (DmSchK3->*inner)(DmSchK3->FindSHID(outer, shID));
            for (int row = 0; row < rows->RowCount(); ++row)
                if (const QString ovr = K3::Cell(rows, row, u"Ovr"); !ovr.isEmpty())
                    found << ovr;
        }
        return found;
    }
};

}  // namespace

TEST_F(SK3DeducsPage, EachListShowsTheK2RowsAndTheFirstPartnersQuarterShare)
{
    // Both labels come from the first partner, whose 25 % share the shareholder amounts show.
    for (const char16_t* name : {u"lbSHDed", u"lbSHRandE", u"lbSHOther"})
        EXPECT_EQ(Bed.Control<QLabel>(name)->text(), u"Alder Holdings LLC"_s);
    for (const char16_t* name : {u"lbSHPctDed", u"lbSHPctRandE", u"lbSHPctOther"})
        EXPECT_EQ(Bed.Control<QLabel>(name)->text(), u"@25%"_s);
    // Shares are a quarter of the K-2 amount: 61,000 gives 15,250 and 5,000 gives 1,250. The mark
    // column is empty when there is no override.
    EXPECT_EQ(Deduc(), (QStringList{
                           u"25|"_s + TTransferToK2::GetLineDescription(u"25"_s) + u"|GEN|61,000||15,250"_s,
                           u"38|"_s + TTransferToK2::GetLineDescription(u"38"_s) + u"|Src by SH|5,000||1,250"_s,
                       }));
    EXPECT_EQ(RandE(), QStringList{u"334|Measuring instruments|42,000||10,500"_s});
    EXPECT_EQ(Other(), QStringList{u"Foreign office expense|GEN|7,800||1,950"_s});
    // Each list has its first entry selected, its detail shown.
    EXPECT_EQ(Page->lbLineDesc->text(), TTransferToK2::GetLineDescription(u"25"_s));
    EXPECT_EQ(Page->lbProdLine->text(), u"Measuring instruments"_s);
    EXPECT_EQ(Page->lbDescrip->text(), u"Foreign office expense"_s);
    // The edit's amount is read as a number, without the separators the list shows.
    EXPECT_EQ(Bed.ShownAmount(u"edClcRandE"), 10500);
}

TEST_F(SK3DeducsPage, AnOverrideTypedShowsItsOAndAmountAndEmptiedGivesTheShareBack)
{
    struct Case {
        const char16_t* List;
        int Item;
        int Shown;
        const char16_t* Edit;
        QString Overridden, Calculated;
    };
    const Case cases[] = {
        {u"lsDeduc", 1, 6, u"edOvrDeduc",
         u"38|"_s + TTransferToK2::GetLineDescription(u"38"_s) + u"|Src by SH|5,000|O|2,000"_s,
         u"38|"_s + TTransferToK2::GetLineDescription(u"38"_s) + u"|Src by SH|5,000||1,250"_s},
        {u"lsRandE", 0, 5, u"edOvrRandE", u"334|Measuring instruments|42,000|O|2,000"_s,
         u"334|Measuring instruments|42,000||10,500"_s},
        {u"lsOther", 0, 5, u"edOvrOther", u"Foreign office expense|GEN|7,800|O|2,000"_s,
         u"Foreign office expense|GEN|7,800||1,950"_s},
    };
    // Each pass types 2,000 then Tab, which leaves the edit and runs its exit handler, then
    // empties the edit the same way.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        auto* list = Bed.Control<TRkTabbedListBox>(c.List);
        Bed.Select(c.List, c.Item);
        Bed.Type(c.Edit, u"2,000"_s, Qt::Key_Tab);
        EXPECT_EQ(Selected(list, c.Shown), c.Overridden);
        // The override is stored without separators and only on the first partner. The check spans
        // all three sections, so a previous pass's emptied override must be gone.
        EXPECT_EQ(Overrides(Partners.at(0)), QStringList{u"2000"_s});
        EXPECT_EQ(Overrides(Partners.at(1)), QStringList());
        Bed.Type(c.Edit, QString(), Qt::Key_Tab);
        // Emptying gives the calculated share back, for example 10,500 for the product line.
        EXPECT_EQ(Selected(list, c.Shown), c.Calculated);
        EXPECT_EQ(Overrides(Partners.at(0)), QStringList());
    }
}

TEST_F(SK3DeducsPage, ALineBoxLeavesTheDeductionsUnselectedAndTheOtherListsAsTheyWere)
{
    Check(u"38"_s, true);
    EXPECT_EQ(Deduc().size(), 1);
    EXPECT_TRUE(Deduc().front().startsWith(u"38|"_s));
    // The refilled list has no selection, so its edits are disabled and unbound and the caption
    // shows the placeholder.
    EXPECT_EQ(F1118::SelectedRow(Page->lsDeduc), -1);
    EXPECT_FALSE(Bed.Enabled(u"edOvrDeduc"));
    EXPECT_EQ(Page->edOvrDeduc->Calc(), nullptr);
    EXPECT_EQ(Page->lbLineDesc->text(), u"Line Description"_s);
    // The other lists keep their first entry and enabled edits, since only unselected lists are
    // quieted.
    EXPECT_EQ(F1118::SelectedRow(Page->lsRandE), 0);
    EXPECT_EQ(F1118::SelectedRow(Page->lsOther), 0);
    EXPECT_TRUE(Bed.Enabled(u"edOvrRandE"));
    EXPECT_TRUE(Bed.Enabled(u"edOvrOther"));
    Check(u"38"_s, false);
    EXPECT_EQ(Deduc().size(), 2);
    // Unchecking the only checked line empties the filter, so both entries show again.
    EXPECT_TRUE(Page->LineList.isEmpty());
}

TEST_F(SK3DeducsPage, AProductLineWithoutAnAmountIsNotListed)
{
    TCalcSchedule* randE = DmSchK2->soK2RandESH;
    // A K-2 R&E row with a SIC and product line but no Amount.
    const int row = randE->AddRow();
    randE->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->ceK2RandESHID));
    randE->GetSchItem(row, u"SIC")->SetText(u"100"_s);
    randE->GetSchItem(row, u"ProductLine")->SetText(u"Seeds"_s);
    // Recalculating gives the partner a K-3 row for the new K-2 row, hence two rows.
    DmSchK3->CalculateAllSchedules(nullptr);
    // Make the unlisted row the partner's current one.
    TCalcSchedule* mine = DmSchK3->GetsoSHDeducsRandE(DmSchK3->FindSHID(DmSchK3->soK3DeducsRandE, Partners.at(0)));
    ASSERT_EQ(mine->RowCount(), 2);
    for (int r = 0; r < 2; ++r)
        if (K3::Cell(mine, r, u"K2ID") == K3::Cell(randE, row, u"ID"))
            mine->SetCurrent(r);
    Turn();
    EXPECT_EQ(RandE(), QStringList{u"334|Measuring instruments|42,000||10,500"_s});
    EXPECT_EQ(F1118::SelectedRow(Page->lsRandE), 0);
    // The selection falls on the one listed entry, and the table's current row is moved to that
    // entry's K-3 row.
    EXPECT_EQ(Page->soRandE->Current(), Page->GetActiveRecRandE(0));
}

TEST_F(SK3DeducsPage, APartnerWithoutRowsSeesNothingAndWritesNowhere)
{
    // The first pass uses a current SHID with no rows; the second has no shareholders and an empty
    // SHID.
    for (const bool noPartners : {false, true}) {
        SCOPED_TRACE(noPartners ? "no partners at all" : "a partner the module has no row for");
        if (noPartners) {
            while (DmSchK3->soK3Shareholders->RowCount() > 0)
                DmSchK3->DeleteShareholder(DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text());
            DmSchK3->SetCurrentSHID(QString());
        } else {
            DmSchK3->SetCurrentSHID(u"999"_s);
        }
        // Counted before turning, to show that neither the turn nor a line box adds rows for the
        // missing partner.
        const int rows[] = {DmSchK3->soK3Deducs->RowCount(), DmSchK3->soK3DeducsRandE->RowCount(),
                            DmSchK3->soK3DeducsOther->RowCount()};
        Turn();
        EXPECT_EQ(Deduc(), QStringList());
        EXPECT_EQ(RandE(), QStringList());
        EXPECT_EQ(Other(), QStringList());
        for (const QString& edit : {u"edClcDeduc"_s, u"edOvrDeduc"_s, u"edClcRandE"_s, u"edOvrRandE"_s,
                                    u"edClcOther"_s, u"edOvrOther"_s}) {
            EXPECT_FALSE(Bed.Enabled(edit)) << edit.toStdString();
            EXPECT_EQ(Bed.Edit(edit)->Calc(), nullptr) << edit.toStdString();
        }
        EXPECT_EQ(Page->lbLineDesc->text(), u"Line Description"_s);
        EXPECT_EQ(Page->lbProdLine->text(), u"Product line"_s);
        EXPECT_EQ(Page->lbDescrip->text(), u"Description"_s);
        // Toggling a box refills and clicks the deductions list with no table behind it.
        Check(u"25"_s, true);
        Check(u"25"_s, false);
        EXPECT_EQ(DmSchK3->soK3Deducs->RowCount(), rows[0]);
        EXPECT_EQ(DmSchK3->soK3DeducsRandE->RowCount(), rows[1]);
        EXPECT_EQ(DmSchK3->soK3DeducsOther->RowCount(), rows[2]);
        // Only the first pass still has partners whose overrides can be read.
        if (!noPartners)
            for (const QString& id : Partners)
                EXPECT_EQ(Overrides(id), QStringList());
    }
}
