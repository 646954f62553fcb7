// Schedule K-3's foreign oil and gas page on the demo partnership with two
// partners at 25 % and 75 %: each corporation's K-2 lines beside the
// partner's share, overrides of Parts 1, 2 and 3 reported on the list and
// carried into the partner's totals, every partner seeing their own share,
// and the list following the K-2 page.

#include "modules/foreign/k3/USK3GasNOil.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class K3GasNOilPage : public ::testing::Test {
protected:
    K3GasNOilPage()
    {
        BedK2::ClearRows(DmSchK2->soK2GasNOil);
        Ids = BedK2::AddTwoPartners();
    }
    // A category with a Canadian corporation (lines 2, 7 and 11 entered), a
    // recapture and a carryover, and a corporation coded at more length with
    // taxes alone.
    static void FillK2()
    {
        TDmSchK2& k2 = *DmSchK2;
        const int c = k2.soK2GasNOil->AddRow();
        const auto set = [](TCalcSchedule* table, int row, const char16_t* column, const QString& value) {
            table->GetSchItem(row, column)->SetText(value);
        };
        set(k2.soK2GasNOil, c, u"ID", k2.NextID(k2.ceK2GasNOilID));
        set(k2.soK2GasNOil, c, u"Category", u"GEN"_s);
        set(k2.soK2GasNOil, c, u"SchISec907RecapOvr", u"80"_s);
        set(k2.soK2GasNOil, c, u"SchICOFromLYOvr", u"400"_s);
        const int k = k2.AddGasNOilCorporation(c, u"CA"_s);
        TCalcSchedule* corps = k2.GetsoK2SchIPart1(c);
        set(corps, k, u"CorpName", u"Maple Oil Ltd"_s);
        set(corps, k, u"RefID", u"REF-7"_s);
        for (const auto& [line, amount] : {std::pair{u"ExtractionInc"_s, u"1000"_s}, {u"AllocableDeduc"_s, u"200"_s},
                                           {u"PaidOrAccrued"_s, u"120"_s}})
            set(k2.GetsoK2SchIPart1Lines(c, k), k2.FindK2SchIPart1Line(c, k, line), u"Ovr", amount);
        const int other = k2.AddGasNOilCorporation(c, u"RIC 1"_s);
        set(corps, other, u"EIN", u"98-7654321"_s);
        set(k2.GetsoK2SchIPart1Lines(c, other), k2.FindK2SchIPart1Line(c, other, u"PaidOrAccrued"_s), u"Ovr", u"40"_s);
        k2.CalculateAllSchedules(nullptr);
    }
    TFmSK3GasNOil* Turn()
    {
        Bed.TurnTo(&TDmSchK2::InputK2GasNOil);
        return dynamic_cast<TFmSK3GasNOil*>(Bed.TurnTo(&TDmSchK3::InputK3GasNOil));
    }
    QString Field(TFmSK3GasNOil* page, int line, int field) const
    {
        return page->ls->item(line)->text().section(u'\t', field, field);
    }

    TK2Bed Bed;
    QStringList Ids;
};

// The K-2 figures of the selected corporation beside the partner's 25 %;
// overrides in Parts 1, 2 and 3 go to the partner, into the totals, and are
// named on the list until they are emptied again.
TEST_F(K3GasNOilPage, OverridesOfEachPartAreTakenAndReported)
{
    FillK2();
    TFmSK3GasNOil* page = Turn();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ls->count(), 2);
    EXPECT_EQ(page->ls->currentRow(), 0);
    EXPECT_EQ(page->lbSH->text(), u"Alder Holdings LLC"_s);
    EXPECT_EQ(page->lbSHPct->text(), u"@25%"_s);
    EXPECT_EQ(page->lbCorpName->text(), u"Maple Oil Ltd"_s);
    EXPECT_EQ(page->lbCategory2->text(), u"GEN"_s);
    EXPECT_EQ(Field(page, 0, 1), u"REF-7"_s);
    EXPECT_EQ(Field(page, 0, 2), u"Canada"_s) << "a two-letter code by the country's name";
    EXPECT_EQ(Field(page, 1, 2), u"RIC 1"_s) << "a longer code as it is";

    const std::pair<const char16_t*, qint64> shown[] = {
        {u"SEdit45", 1000}, {u"SEdit14", 250}, {u"SEdit36", 250}, {u"SEdit40", 200}, {u"SEdit31", 50},
        {u"SEdit41", 1000}, {u"SEdit32", 250}, {u"SEdit28", 200}, {u"SEdit37", 800}, {u"SEdit19", 120},
        {u"SEdit27", 30},   {u"SEdit46", 800}, {u"SEdit26", 200}, {u"SEdit47", 80},  {u"SEdit23", 20},
        {u"SEdit48", 720},  {u"SEdit18", 180}, {u"SEdit49", 400}, {u"SEdit24", 100}, {u"SEdit25", 100},
    };
    for (const auto& [edit, amount] : shown)
        EXPECT_EQ(Bed.ShownAmount(edit), amount) << QString::fromUtf16(edit).toStdString();

    struct TCase {
        const char16_t* Override;
        QString Typed;
        QString Overrides;
        const char16_t* ToSH;
        qint64 Amount;
    };
    const TCase cases[] = {
        {u"SEdit17", u"60"_s, u"Part 1"_s, u"SEdit28", 190},
        {u"SEdit21", u"90"_s, u"Part 1, Part 3"_s, u"SEdit25", 90},
        {u"SEdit22", u"5"_s, u"Part 1, Part 2, Part 3"_s, u"SEdit18", 185},
        {u"SEdit17", QString(), u"Part 2, Part 3"_s, u"SEdit31", 50},
        {u"SEdit21", QString(), u"Part 2"_s, u"SEdit25", 100},
        {u"SEdit22", QString(), QString(), u"SEdit18", 180},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.Override) + u" "_s + c.Typed).toStdString());
        Bed.Type(c.Override, c.Typed);
        EXPECT_EQ(Field(page, 0, 3), c.Overrides);
        EXPECT_EQ(Bed.ShownAmount(c.ToSH), c.Amount);
    }
}

// Each partner sees their own share and their own overrides.
TEST_F(K3GasNOilPage, EachPartnerSeesTheirOwnShare)
{
    FillK2();
    Turn();
    Bed.Type(u"SEdit1", u"400"_s);
    DmSchK3->SetCurrentSHID(Ids[1]);
    TFmSK3GasNOil* page = Turn();
    EXPECT_EQ(page->lbSH->text(), u"Birch Family Trust"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit14"), 750);
    EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), QString());
    EXPECT_EQ(Field(page, 0, 3), QString());
    DmSchK3->SetCurrentSHID(Ids[0]);
    page = Turn();
    EXPECT_EQ(Bed.ShownAmount(u"SEdit36"), 400);
    EXPECT_EQ(Field(page, 0, 3), u"Part 1"_s);
}

// Without oil and gas on K-2 the list is empty and every amount empty and
// closed; a corporation added on the K-2 page is listed at the next turn.
TEST_F(K3GasNOilPage, TheListFollowsTheK2Page)
{
    TFmSK3GasNOil* page = Turn();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ls->count(), 0);
    const QList<TSEdit*> edits = page->findChildren<TSEdit*>();
    EXPECT_EQ(edits.size(), 46);
    for (TSEdit* edit : edits) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    FillK2();
    page = Turn();
    EXPECT_EQ(page->ls->count(), 2);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit36"), 250);
    EXPECT_TRUE(Bed.Enabled(u"SEdit1"));
    EXPECT_FALSE(Bed.Edit(u"SEdit14")->focusPolicy() & Qt::TabFocus) << "a share is no entry";
}

}  // namespace
