// Schedule K-3's interest expense apportionment factors for the current
// partner: every edit bound to its line's K-2 row and the partner's share of
// it, overrides carried into line 6a, the other categories' totals and
// their dialog, and a page bound whole or, with no partner, not at all.

#include "modules/foreign/k3/USK3Assets.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k3/DgK3AssetsOthCat.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class K3Assets : public ::testing::Test {
protected:
    explicit K3Assets(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // Deletes row 0 until the grid is empty, so the rows below are the only K-2 amounts.
        while (Grid()->RowCount() > 0)
            Grid()->DeleteRecord(0);
        DmSchK2->CreateAllAssetRecs();
        const std::tuple<const char16_t*, QString, QString> amounts[] = {
            {u"AvgValue", u"U.S. source"_s, u"8400000"_s}, {u"AvgValue", u"GEN"_s, u"1900000"_s},
            {u"Excluded", u"U.S. source"_s, u"150000"_s},  {u"Sec734", u"U.S. source"_s, u"60000"_s},
            {u"AvgValue", u"901j(CU"_s, u"2000"_s},        {u"Apportion", u"901j(CU"_s, QString()},
            {u"Assets10e", u"901j(CU"_s, u"4000"_s},       {u"Assets10e", u"901j(IR"_s, u"1000"_s},
            {u"Stock10", u"RBT PAS(FR"_s, u"800"_s},
        };
        for (const auto& [line, category, amount] : amounts) {
            int row = DmSchK2->clcAssets->FindRecord(QString::fromUtf16(line), category);
            if (row < 0) {
                row = Grid()->AddRow();
                // A new row takes the next ID from the K-2 counter, because K-3 share rows are
                // found by that ID.
                Grid()->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(DmSchK2->clcAssets->Counter()));
                Grid()->GetSchItem(row, u"LineID")->SetText(QString::fromUtf16(line));
                Grid()->GetSchItem(row, u"Category")->SetText(category);
            }
            Grid()->GetSchItem(row, u"Amount")->SetText(amount);
        }
        // The IDs of the partners added; the last test makes Partners[0] current again with them.
        Partners = BedK2::AddTwoPartners();
    }
    static TCalcSchedule* Grid() { return DmSchK2->soK2Assets; }
    // The current partner's share row of a K-2 row, -1 for none.
    static int ShareRow(const QString& lineID, const QString& category)
    {
        const int k2Row = DmSchK2->clcAssets->FindRecord(lineID, category);
        return k2Row < 0 ? -1
                         : DmSchK3->FindAssetID(K3::CurrentSHID(), Grid()->GetSchItem(k2Row, u"ID")->Text());
    }
    // Depends on the current shareholder: after SetCurrentSHID it reads another partner's table.
    static TCalcSchedule* Shares() { return DmSchK3->GetsoSHAssets(K3::SHRow(DmSchK3->soK3Assets)); }
    // Turns from the loans page to the assets page, so PageTurn, and with it Setup, runs.
    TPageForm* Turn() { return Bed.TurnFrom(DmSchK3->InputK3Loans, DmSchK3->InputK3Assets); }
    TFmSK3Assets* Page() const { return dynamic_cast<TFmSK3Assets*>(Bed.Page()); }

    TK2Bed Bed;
    QStringList Partners;
};

class K3AssetsOfAnSCorporation : public K3Assets {
protected:
    K3AssetsOfAnSCorporation() : K3Assets(u"GRANITEP"_s) {}
};

}  // namespace

// Each edit shows its own line and row: the K-2 amount, the partner's 25 %
// share, line 6a worked out from the partner's lines 1 to 5, and the other
// categories' totals.
TEST_F(K3Assets, EveryEditShowsItsLinesRowAndThePartnersShare)
{
    // The third name label and the fourth percentage label are filled too: all four label pairs
    // show the same partner.
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSH3")->text(), u"Alder Holdings LLC"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbSHPct4")->text(), u"@25%"_s);
    EXPECT_FALSE(Bed.Shown(u"lbNoSH"));
    const struct {
        const char16_t* Edit;
        qint64 Shown;
    } cases[] = {
        {u"edAvgUSSrcK2", 8400000}, {u"edAvgUSSrcClc", 2100000}, {u"edAvgGENK2", 1900000},
        {u"edAvgGENClc", 475000},   {u"edExclUSSrcK2", 150000},  {u"edExclUSSrcClc", 37500},
        {u"edSumUSSrcAmt", 2062500}, {u"edSumGENAmt", 475000},   {u"ed734USSRC", 60000},
        {u"ed734USSrcClc", 15000},  {u"edAvgOthK2", 2000},       {u"edAvgOthClc", 500},
        {u"ed10eOthK2", 5000},      {u"ed10eOthClc", 1250},      {u"edStkOthClc", 200},
        {u"edSumOthAmt", -500},     {u"edBusGENClc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringView(c.Edit).toString().toStdString());
        EXPECT_EQ(Bed.ShownAmount(c.Edit), c.Shown);
    }

    // An override of line 1 carries into line 6a; emptied, the share is back.
    Bed.Type(u"edAvgUSSrcOvr", u"2000000"_s);
    const int row = ShareRow(u"AvgValue"_s, u"U.S. source"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Shares()->GetSchItem(row, u"Ovr")->Text(), u"2000000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edAvgUSSrcClc"), 2100000) << "the share stays beside the override";
    EXPECT_EQ(Bed.ShownAmount(u"edSumUSSrcAmt"), 1962500);
    Bed.Type(u"edAvgUSSrcOvr", QString());
    EXPECT_TRUE(Shares()->GetSchItem(row, u"Ovr")->Text().isEmpty());
    EXPECT_EQ(Bed.ShownAmount(u"edSumUSSrcAmt"), 2062500);
}

TEST_F(K3Assets, LineTwoIsAPartnershipsSection734Adjustment)
{
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Page()->lbLine2->text(), u"2  Sections 734(b) and 743(b) adjustment to assets - average value"_s);
    EXPECT_TRUE(Bed.Enabled(u"ed734USSrcOvr"));
    EXPECT_TRUE(Bed.Enabled(u"sb734Oth"));
}

TEST_F(K3AssetsOfAnSCorporation, LineTwoIsReserved)
{
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Page()->lbLine2->text(), u"2  Reserved"_s);
    for (const char16_t* name : {u"ed734USSRC", u"ed734USSrcClc", u"ed734USSrcOvr", u"ed734OthK2"}) {
        EXPECT_FALSE(Bed.Enabled(name)) << QStringView(name).toString().toStdString();
        EXPECT_EQ(Bed.Edit(name)->Calc(), nullptr);
    }
    EXPECT_FALSE(Bed.Enabled(u"sb734Oth"));
    EXPECT_EQ(Bed.ShownAmount(u"edAvgUSSrcClc"), 2100000) << "the other lines as ever";
}

// A K-2 row the partner has no share row for gets one and its edits are
// bound; with no partner to show nothing is bound, nothing can be typed,
// and the page says why.
TEST_F(K3Assets, ThePageIsBoundWholeOrNotAtAll)
{
    ASSERT_NE(Turn(), nullptr);
    const int gone = ShareRow(u"AvgValue"_s, u"GEN"_s);
    ASSERT_GE(gone, 0);
    // The bindings are released before the share row is deleted, so no edit stays bound to the
    // deleted row.
    Page()->ReleaseCalcLayer();
    Shares()->DeleteRecord(gone);
    EXPECT_EQ(ShareRow(u"AvgValue"_s, u"GEN"_s), -1);
    // Setup runs without a page turn; it must create the missing share row itself.
    ASSERT_TRUE(Page()->Setup());
    const int made = ShareRow(u"AvgValue"_s, u"GEN"_s);
    ASSERT_GE(made, 0);
    const auto boundTo = [&](const char16_t* edit) {
        ICalcElement* element = Bed.Edit(edit)->Calc();
        return element ? element->CalcPath() : QString();
    };
    // The new share row's override is bound, and so are the lines after it (CFC): the missing row
    // did not stop Setup part way.
    EXPECT_EQ(boundTo(u"edAvgGENOvr"), Shares()->GetSchItem(made, u"Ovr")->CalcPath());
    EXPECT_EQ(boundTo(u"edCFCPASOvr"), Shares()->GetSchItem(ShareRow(u"CFC"_s, u"PAS"_s), u"Ovr")->CalcPath())
        << "the lines after it are bound too";
    // Typing into the override on the new row changes that row's Amount to 400,000.
    Bed.Type(u"edAvgGENOvr", u"400000"_s);
    EXPECT_EQ(Shares()->GetSchItem(made, u"Amount")->Text(), u"400000"_s);

    // An empty ID means no partner is chosen; "999" names no partner with share rows. Both leave
    // the page unbound, with lbNoSH naming the general page's choice.
    for (const QString& none : {QString(), u"999"_s}) {
        SCOPED_TRACE(none.toStdString());
        DmSchK3->SetCurrentSHID(none);
        ASSERT_NE(Turn(), nullptr);
        EXPECT_TRUE(Bed.Shown(u"lbNoSH"));
        EXPECT_TRUE(Bed.Control<QLabel>(u"lbNoSH")->text().contains(u"\"Schedule K-3 pages show:\""_s));
        for (TSEdit* edit : Page()->findChildren<TSEdit*>()) {
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
            EXPECT_EQ(edit->Calc(), nullptr) << edit->objectName().toStdString();
            EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
        }
        EXPECT_FALSE(Bed.Enabled(u"sbAvgOth"));
    }
    // Making the first partner current again binds the page again, and the 400,000 override typed
    // earlier shows.
    DmSchK3->SetCurrentSHID(Partners[0]);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_FALSE(Bed.Shown(u"lbNoSH"));
    EXPECT_EQ(Bed.ShownAmount(u"edAvgGENOvr"), 400000) << "the override waited for its partner";
}

// The dialog opens on its line; the boxes add lines, and with none checked
// every line shows. Only a line's first entry shows its number; an override
// keeps that layout, and the page's total follows after the close.
TEST_F(K3Assets, TheOtherCategoryDialogListsTheLinesChosen)
{
    ASSERT_NE(Turn(), nullptr);
    // Each list entry as "line number|category" (fields 0 and 2); a line's later entries show an
    // empty number.
    const auto lines = [](TFmDgK3AssetsOthCat& d) {
        QStringList shown;
        for (int entry = 0; entry < d.ls->count(); ++entry)
            shown << d.ls->GetField(entry, 0) + u"|"_s + d.ls->GetField(entry, 2);
        return shown;
    };
    const auto box = [](TFmDgK3AssetsOthCat& d, const char16_t* name) {
        return d.findChild<TQoCheckBox*>(QString::fromUtf16(name));
    };
    InDialog<TFmDgK3AssetsOthCat>([&](TFmDgK3AssetsOthCat& d) {
        EXPECT_EQ(d.ThisLine, u"3"_s);
        EXPECT_TRUE(box(d, u"cb3")->isChecked());
        EXPECT_EQ(d.lbSH->text(), u"Alder Holdings LLC"_s);
        EXPECT_EQ(lines(d), (QStringList{u"3|901j(CU"_s, u"|901j(IR"_s}));
        EXPECT_EQ(F1118::SelectedRow(d.ls), 0);
        EXPECT_EQ(d.lbCategory->text(), u"901j(Cuba)"_s);
        EXPECT_EQ(d.lbOverride->text(), u"Calculated:"_s);
        EXPECT_TRUE(d.edClc->isReadOnly()) << "a share typed over would be lost to the next calculation";

        TDemoPageBed::Click(box(d, u"cb7"));
        EXPECT_EQ(lines(d), (QStringList{u"3|901j(CU"_s, u"|901j(IR"_s, u"7|RBT PAS(FR"_s}));
        EXPECT_FALSE(d.edOvr->isEnabled()) << "the list was rebuilt: nothing selected";

        d.ls->setCurrentRow(1);
        d.lsClick();
        TDemoPageBed::Type(d.edOvr, u"900"_s);
        EXPECT_EQ(d.ls->GetField(1, 0), QString()) << "the second entry still shows no line number";
        EXPECT_EQ(d.ls->GetField(1, 4), u"O"_s);
        EXPECT_EQ(d.ls->GetField(1, 5), F1118::rjn(u"900"_s));
        EXPECT_EQ(d.ls->GetField(1, 6), d.ls->GetField(0, 6)) << "the line and its description are kept";

        // With both boxes unchecked, LineList is empty and every line with other categories shows:
        // 1, 3, 6a and 7.
        TDemoPageBed::Click(box(d, u"cb3"));
        TDemoPageBed::Click(box(d, u"cb7"));
        EXPECT_TRUE(d.LineList.isEmpty());
        EXPECT_EQ(lines(d), (QStringList{u"1|901j(CU"_s, u"3|901j(CU"_s, u"|901j(IR"_s, u"6a|901j(CU"_s,
                                         u"7|RBT PAS(FR"_s}));
        d.ls->setCurrentRow(3);
        d.lsClick();
        EXPECT_EQ(d.lbOverride->text(), u"Total only:"_s);
        EXPECT_TRUE(d.edClc->font().bold());
        EXPECT_FALSE(d.edOvr->isVisibleTo(&d));
        EXPECT_EQ(d.edOvr->Calc(), nullptr);
        d.ls->setCurrentRow(0);
        d.lsClick();
        EXPECT_TRUE(d.edOvr->isVisibleTo(&d));
        EXPECT_FALSE(d.edClc->font().bold());
        TDemoPageBed::Click(d.findChild<QAbstractButton*>(u"bbClose"_s));
    }, [&] { Bed.Click(Bed.Control<QWidget>(u"sb10eOth")); });
    EXPECT_EQ(Bed.ShownAmount(u"ed10eOthClc"), 1900) << "1,000 share and 900 override";
    const int row = ShareRow(u"Assets10e"_s, u"901j(IR"_s);
    ASSERT_GE(row, 0);
    EXPECT_EQ(Shares()->GetSchItem(row, u"Ovr")->Text(), u"900"_s) << "the close kept the override";

    // The detail key on an "Other" total opens the dialog on its line.
    InDialog<TFmDgK3AssetsOthCat>([&](TFmDgK3AssetsOthCat& d) {
        EXPECT_EQ(d.ThisLine, u"7"_s);
        EXPECT_EQ(lines(d), QStringList{u"7|RBT PAS(FR"_s});
        d.Close();
    }, [&] { Bed.Detail(u"edStkOthClc"); });
    EXPECT_EQ(Shares()->GetSchItem(row, u"Ovr")->Text(), u"900"_s) << "a close without the button keeps it too";
}
