// Schedule K-3's research page driven as the preparer drives it for a
// partner of the demo partnership: the receipts and R&E totals in SIC
// order with each SIC shown once, the partner's share, overrides typed and
// emptied, and a partner the K-3 module has no rows for.

#include "modules/foreign/k3/USK3RandE.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void SK3RandET_Add(TCalcSchedule* table, TCalcElement* counter, const QString& sic, const QString& productLine,
                   const char16_t* sourceColumn, const QString& source, const QString& amount)
{
    // Ovr is what the preparer enters; the K-2 module makes it the row's
    // amount.
    BedK2::AddRow(table, counter,
                  {{u"Form", u"User"_s}, {u"SIC", sic}, {u"ProductLine", productLine}, {sourceColumn, source},
                   {u"Ovr", amount}, {u"Amount", amount}});
}

}  // namespace

class SK3RandE : public TK3PageTest<TFmSK3RandE> {
protected:
    SK3RandE() : TK3PageTest(&TDmSchK3::InputK3RandE)
    {
        TDmSchK2& k2 = *DmSchK2;
        BedK2::ClearRows(k2.soK2RandERcptsFromSchH);
        BedK2::ClearRows(k2.soK2RandESICTotals);
        // Entered out of order: the list orders them by SIC, then source.
        SK3RandET_Add(k2.soK2RandERcptsFromSchH, k2.ceK2RandERcptsID, u"334"_s, u"Measuring instruments"_s,
                      u"CategoryUSorSHSrc", u"U.S. source"_s, u"60000"_s);
        SK3RandET_Add(k2.soK2RandERcptsFromSchH, k2.ceK2RandERcptsID, u"99"_s, u"Services"_s, u"CategoryUSorSHSrc",
                      u"PAS"_s, u"4000"_s);
        SK3RandET_Add(k2.soK2RandERcptsFromSchH, k2.ceK2RandERcptsID, u"334"_s, u"Measuring instruments"_s,
                      u"CategoryUSorSHSrc", u"GEN"_s, u"1240000"_s);
        SK3RandET_Add(k2.soK2RandERcptsFromSchH, k2.ceK2RandERcptsID, u"334"_s, u"Measuring instruments"_s,
                      u"CategoryUSorSHSrc", u"Sourced by SH"_s, u"800"_s);
        SK3RandET_Add(k2.soK2RandESICTotals, k2.ceK2RandESICTotalsID, u"334"_s, u"Measuring instruments"_s, u"USSrc",
                      u"Y"_s, u"42000"_s);
        SK3RandET_Add(k2.soK2RandESICTotals, k2.ceK2RandESICTotalsID, u"334"_s, u"Measuring instruments"_s, u"USSrc",
                      QString(), u"8000"_s);
        SK3RandET_Add(k2.soK2RandESICTotals, k2.ceK2RandESICTotalsID, u"335"_s, u"Controls"_s, u"USSrc", u"N"_s,
                      u"1000"_s);
        Partners = BedK2::AddTwoPartners();
    }

    QStringList Line(QStringView list, int line)
    {
        QStringList fields;
        for (int field = 0; field < 9; ++field)
            fields << F1118::EntryField(Bed.Control<TRkTabbedListBox>(list), line, field);
        return fields;
    }
};

// In SIC order, each SIC and its product line on its first line only; the
// source as the list words it (the owners' sourcing in the partners'
// wording); the K-2 amount and the partner's 25 %.
TEST_F(SK3RandE, ListsInSICOrderWithEachSICOnce)
{
    TFmSK3RandE* page = Page();
    EXPECT_EQ(LabelText(u"lbSHRandE"), u"Alder Holdings LLC"_s);
    EXPECT_EQ(LabelText(u"lbSHPctRcp"), u"@25%"_s);
    const QStringList receipts[] = {
        {u"99"_s, u"Services"_s, u"PAS"_s, u"4,000"_s, {}, u"1,000"_s, u"99"_s, u"Services"_s, u"1"_s},
        {u"334"_s, u"Measuring instruments"_s, u"GEN"_s, u"1,240,000"_s, {}, u"310,000"_s, u"334"_s,
         u"Measuring instruments"_s, u"2"_s},
        {{}, {}, u"Ptnr Src"_s, u"800"_s, {}, u"200"_s, u"334"_s, u"Measuring instruments"_s, u"3"_s},
        {{}, {}, u"US Src"_s, u"60,000"_s, {}, u"15,000"_s, u"334"_s, u"Measuring instruments"_s, u"0"_s},
    };
    ASSERT_EQ(page->lsRcpts->count(), 4);
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(Line(u"lsRcpts", line), receipts[line]) << line;
    const QStringList totals[] = {
        {u"334"_s, u"Measuring instruments"_s, u"Outside US"_s, u"8,000"_s, {}, u"2,000"_s, u"334"_s,
         u"Measuring instruments"_s, u"1"_s},
        {{}, {}, u"Inside US"_s, u"42,000"_s, {}, u"10,500"_s, u"334"_s, u"Measuring instruments"_s, u"0"_s},
        {u"335"_s, u"Controls"_s, u"Outside US"_s, u"1,000"_s, {}, u"250"_s, u"335"_s, u"Controls"_s, u"2"_s},
    };
    ASSERT_EQ(page->lsRandE->count(), 3);
    for (int line = 0; line < 3; ++line)
        EXPECT_EQ(Line(u"lsRandE", line), totals[line]) << line;

    // Rule B: the current row is row 0 at first, whichever line shows it;
    // a line lower down shows its SIC in the detail all the same.
    EXPECT_EQ(F1118::SelectedRow(page->lsRcpts), 3);
    EXPECT_EQ(LabelText(u"lbSICandProduct"), u"SIC: 334  (Measuring instruments)"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edClcRcpts"), 15000);
    Bed.Select(u"lsRandE", 2);
    EXPECT_EQ(LabelText(u"lbSICandProduct2"), u"SIC: 335  (Controls)"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edClcRandE"), 250);
    // A page turn comes back to the row left current.
    Page();
    EXPECT_EQ(F1118::SelectedRow(page->lsRandE), 2);
}

// An override typed and left goes to the selected row of the current
// partner only; the line shows "O" and the override, and keeps whether it
// shows its SIC. Emptied, the share comes back.
TEST_F(SK3RandE, AnOverrideTypedAndEmptied)
{
    struct TCase {
        const char16_t* List;
        int Line;
        const char16_t* Edit;
        TCalcSchedule* Outer;
        int Row;
        QString Shared;
    } cases[] = {
        {u"lsRcpts", 2, u"edOvrRcpts", DmSchK3->soK3RandERcpts, 3, u"200"_s},
        {u"lsRandE", 0, u"edOvrRandE", DmSchK3->soK3SICTotals, 1, u"2,000"_s},
    };
    Page();
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        const auto inner = [&](int partner) {
            return DmSchK3->FindSHID(c.Outer, Partners[partner]) < 0
                       ? nullptr
                       : c.Outer->GetEmbSch(DmSchK3->FindSHID(c.Outer, Partners[partner]), 0);
        };
        const QString sic = Line(c.List, c.Line)[0];
        Bed.Select(c.List, c.Line);
        Bed.Type(c.Edit, u"1234"_s, Qt::Key_Tab);
        EXPECT_EQ(inner(0)->GetSchItem(c.Row, u"Ovr")->Text(), u"1234"_s);
        EXPECT_EQ(inner(1)->GetSchItem(c.Row, u"Ovr")->Text(), QString());
        EXPECT_EQ(Line(c.List, c.Line)[4], u"O"_s);
        EXPECT_EQ(Line(c.List, c.Line)[5], u"1,234"_s);
        EXPECT_EQ(Line(c.List, c.Line)[0], sic);
        Bed.Type(c.Edit, QString(), Qt::Key_Tab);
        EXPECT_EQ(inner(0)->GetSchItem(c.Row, u"Ovr")->Text(), QString());
        EXPECT_EQ(Line(c.List, c.Line)[4], QString());
        EXPECT_EQ(Line(c.List, c.Line)[5], c.Shared);
    }
}

TEST_F(SK3RandE, APartnerWithNoRowsSeesNothingOfThePartnerBefore)
{
    Page();
    Bed.Select(u"lsRcpts", 0);
    Bed.Type(u"edOvrRcpts", u"700"_s, Qt::Key_Tab);
    TCalcSchedule* mine = DmSchK3->GetsoSHRandERcpts(DmSchK3->FindSHID(DmSchK3->soK3RandERcpts, Partners[0]));
    ASSERT_EQ(mine->GetSchItem(1, u"Ovr")->Text(), u"700"_s);

    DmSchK3->SetCurrentSHID(u"999"_s);
    TFmSK3RandE* page = Page();
    EXPECT_EQ(page->lsRcpts->count(), 0);
    EXPECT_EQ(page->lsRandE->count(), 0);
    for (const char16_t* name : {u"edClcRcpts", u"edOvrRcpts", u"edClcRandE", u"edOvrRandE"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(Bed.Enabled(name));
        EXPECT_EQ(Bed.Edit(name)->Calc(), nullptr);
        EXPECT_EQ(Bed.Edit(name)->text(), QString());
    }
    EXPECT_EQ(LabelText(u"lbSICandProduct"), QString());
    EXPECT_EQ(LabelText(u"lbSICandProduct2"), u"SIC and product line"_s);
    auto* edit = Bed.Edit(u"edOvrRcpts");
    edit->OnExit(edit);
    EXPECT_EQ(mine->GetSchItem(1, u"Ovr")->Text(), u"700"_s);
}
