// Schedule K-3's foreign taxes page driven as the preparer drives it for a
// partner of the demo partnership: the partner's share of each K-2 tax row,
// the source the Part 3 choosers show, overrides typed and emptied, the
// selected row's details, and a partner the K-3 module has no rows for.

#include "modules/foreign/k3/USK3Taxes.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The partner's inner table of an outer table.
TCalcSchedule* SK3TaxT_Inner(TCalcSchedule* outer, const QString& shID)
{
    const int row = DmSchK3->FindSHID(outer, shID);
    return row < 0 ? nullptr : outer->GetEmbSch(row, 0);
}

QString SK3TaxT_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

}  // namespace

class SK3Taxes : public TK3PageTest<TFmSK3Taxes> {
protected:
    SK3Taxes() : TK3PageTest(&TDmSchK3::InputK3Taxes)
    {
        TDmSchK2& k2 = *DmSchK2;
        for (TCalcSchedule* table : {k2.soK2TaxTrans, k2.soK2Taxes, k2.soK2Reduc, k2.soK2Redeter})
            BedK2::ClearRows(table);
        BedK2::AddRow(k2.soK2TaxTrans, k2.ceK2TaxTransID,
                    {{u"LineNum", u"2"_s}, {u"PaidDate", u"03/15/24"_s}, {u"PdOrAccrd", u"P"_s}, {u"Country", u"CA"_s},
                     {u"Currency", u"CAD"_s}, {u"TaxFrgnCurr", u"10000"_s}, {u"Rate", u"1.35"_s},
                     {u"TaxDollars", u"7400"_s}, {u"TaxDescrip", u"Provincial tax"_s}});
        BedK2::AddRow(k2.soK2TaxTrans, k2.ceK2TaxTransID, {{u"LineNum", u"1"_s}, {u"TaxDollars", u"2000"_s}});
        BedK2::AddRow(k2.soK2Taxes, k2.ceK2TaxesID,
                    {{u"Form", u"User"_s}, {u"Country", u"CA"_s}, {u"TaxType", u"WHTI"_s}, {u"Category", u"GEN"_s},
                     {u"USSrc", u"400"_s}, {u"FrgnSrc", u"52000"_s}, {u"SHSrc", u"1000"_s}});
        BedK2::AddRow(k2.soK2Taxes, k2.ceK2TaxesID,
                    {{u"Form", u"User"_s}, {u"Country", u"GM"_s}, {u"TaxType", u"WHTD"_s}, {u"Category", u"PAS"_s},
                     {u"USSrc", u"800"_s}, {u"FrgnSrc", u"2776"_s}});
        BedK2::AddRow(k2.soK2Reduc, k2.ceK2ReducID,
                    {{u"LineID", u"Boycott"_s}, {u"Category", u"GEN"_s}, {u"FrgnSrc", u"1200"_s}});
        BedK2::AddRow(k2.soK2Reduc, k2.ceK2ReducID,
                    {{u"LineID", u"Other"_s}, {u"Reason", u"Treaty refund"_s}, {u"Category", u"GEN"_s},
                     {u"FrgnSrc", u"800"_s}});
        BedK2::AddRow(k2.soK2Redeter, k2.ceK2RedeterID,
                    {{u"Country", u"FR"_s}, {u"RelatedYear", u"2022"_s}, {u"TaxType", u"WHTI"_s},
                     {u"Category", u"PAS"_s}, {u"Contested", u"Y"_s}, {u"CombinedPaidDates", u"1/5/24, 2/9/24"_s},
                     {u"USSrc", u"100"_s}, {u"FrgnSrc", u"3000"_s}});
        Partners = BedK2::AddTwoPartners();
    }

};

// Each list shows the K-2 amount and the first partner's 25 % of it; a
// Part 3 list shows the source its chooser names, "Frgn source" at first,
// and keeps its selected row when another source is chosen.
TEST_F(SK3Taxes, ListsShowThePartnersShareOfTheSourceChosen)
{
    TFmSK3Taxes* page = Page();
    EXPECT_EQ(LabelText(u"lbSHTax"), u"Alder Holdings LLC"_s);
    EXPECT_EQ(LabelText(u"lbSHPctRedeter"), u"@25%"_s);
    ASSERT_EQ(page->lsPart1->count(), 2);
    EXPECT_EQ(Field(u"lsPart1", 0, 3), u"CAD(Canadian Dollar)"_s);
    EXPECT_EQ(Field(u"lsPart1", 0, 4), u"7,400"_s);
    EXPECT_EQ(Field(u"lsPart1", 0, 6), u"1,850"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edClcFrgn"), 2500);

    struct TCase {
        const char16_t* List;
        const char16_t* Chooser;
        int Line;
        QString Source;
        QString FromK2, ToSH;
    } cases[] = {
        {u"lsTax", u"cmSrcTax", 0, u"Frgn source"_s, u"52,000"_s, u"13,000"_s},
        {u"lsTax", u"cmSrcTax", 1, u"U.S. source"_s, u"800"_s, u"200"_s},
        {u"lsTax", u"cmSrcTax", 0, u"Sourced by SH"_s, u"1,000"_s, u"250"_s},
        {u"lsReduc", u"cmSrcReduc", 0, u"Frgn source"_s, u"1,200"_s, u"300"_s},
        {u"lsRedeter", u"cmSrcRedeter", 0, u"U.S. source"_s, u"100"_s, u"25"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.List).toStdString() + ' ' + c.Source.toStdString());
        auto* chooser = Bed.Control<TQoComboBox>(c.Chooser);
        auto* list = Bed.Control<TRkTabbedListBox>(c.List);
        Bed.Select(c.List, c.Line);
        if (chooser->currentText() != c.Source)
            Bed.Pick(chooser, c.Source);
        EXPECT_EQ(F1118::SelectedRow(list), c.Line) << "the row stays selected";
        const int amounts = list == page->lsTax ? 3 : 4;
        EXPECT_EQ(Field(c.List, c.Line, amounts), c.FromK2);
        EXPECT_EQ(Field(c.List, c.Line, amounts + 2), c.ToSH);
    }
    // The chooser keeps the preparer's choice over a page turn, and each
    // list the row left selected.
    Bed.Select(u"lsTax", 1);
    Page();
    EXPECT_EQ(F1118::SelectedRow(page->lsTax), 1);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cmSrcTax")->currentText(), u"Sourced by SH"_s);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cmSrcReduc")->currentText(), u"Frgn source"_s);
}

// An override typed and left goes to the selected row of the current
// partner only, marks the entry "O" whichever source the list shows and
// becomes what goes to the partner; emptied, the share comes back.
TEST_F(SK3Taxes, AnOverrideTypedAndEmptied)
{
    struct TCase {
        const char16_t* List;
        int Line;
        const char16_t* Edit;
        TCalcSchedule* Outer;
        const char16_t* Column;
        int ShownAmount;  // the To SH field
        QString Shared, Overridden;
    } cases[] = {
        {u"lsPart1", 0, u"edOvrDollars", DmSchK3->soK3TaxTrans, u"Dollars", 6, u"1,850"_s, u"1,900"_s},
        {u"lsTax", 1, u"edFrgnOvrTax", DmSchK3->soK3Taxes, u"FrgnSrc", 5, u"694"_s, u"1,900"_s},
        {u"lsTax", 0, u"edSHOvrTax", DmSchK3->soK3Taxes, u"SHSrc", 5, u"13,000"_s, u"13,000"_s},
        {u"lsReduc", 1, u"edFrgnOvrReduc", DmSchK3->soK3Reduc, u"FrgnSrc", 6, u"200"_s, u"1,900"_s},
        {u"lsRedeter", 0, u"edUSOvrRedeter", DmSchK3->soK3Redeter, u"USSrc", 6, u"750"_s, u"750"_s},
    };
    Page();
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        TCalcSchedule* mine = SK3TaxT_Inner(c.Outer, Partners[0]);
        TCalcSchedule* other = SK3TaxT_Inner(c.Outer, Partners[1]);
        const QString ovr = QString::fromUtf16(c.Column) + u"Ovr"_s;
        const int mark = c.ShownAmount - 1;
        Bed.Select(c.List, c.Line);
        Bed.Type(c.Edit, u"1900"_s, Qt::Key_Tab);
        EXPECT_EQ(SK3TaxT_Cell(mine, c.Line, reinterpret_cast<const char16_t*>(ovr.utf16())), u"1900"_s);
        EXPECT_EQ(SK3TaxT_Cell(other, c.Line, reinterpret_cast<const char16_t*>(ovr.utf16())), QString());
        EXPECT_EQ(Field(c.List, c.Line, mark), u"O"_s);
        EXPECT_EQ(Field(c.List, c.Line, c.ShownAmount), c.Overridden);

        Bed.Select(c.List, c.Line);
        Bed.Type(c.Edit, QString(), Qt::Key_Tab);
        EXPECT_EQ(SK3TaxT_Cell(mine, c.Line, reinterpret_cast<const char16_t*>(ovr.utf16())), QString());
        EXPECT_EQ(Field(c.List, c.Line, mark), QString());
        EXPECT_EQ(Field(c.List, c.Line, c.ShownAmount), c.Shared);
    }
}

TEST_F(SK3Taxes, TheSelectedRowsDetails)
{
    Page();
    Bed.Select(u"lsPart1", 0);
    EXPECT_EQ(LabelText(u"lbLineNum"), u"2. Reduction of taxes"_s);
    EXPECT_EQ(LabelText(u"lbCountry"), u"CA (Canada)"_s);
    EXPECT_EQ(LabelText(u"lbCurrency"), u"Canadian Dollar"_s);
    EXPECT_EQ(Bed.Edit(u"edExch")->text(), u"1.35"_s);
    Bed.Select(u"lsPart1", 1);
    EXPECT_EQ(LabelText(u"lbLineNum"), u"1. Direct (901/903) taxes"_s);
    EXPECT_EQ(LabelText(u"lbCurrency"), u"undefined"_s);
    EXPECT_EQ(LabelText(u"lbCountry"), QString());

    Bed.Select(u"lsTax", 0);
    EXPECT_EQ(LabelText(u"lbTaxTypeTax"), u"Tax type: Withholding tax on interest"_s);

    // A reduction the preparer described shows its reason; a listed one its line.
    Bed.Select(u"lsReduc", 1);
    EXPECT_EQ(Field(u"lsReduc", 1, 0), u"O"_s);
    EXPECT_EQ(Field(u"lsReduc", 1, 1), u"Treaty refund"_s);
    EXPECT_TRUE(Bed.Shown<QLabel>(u"lbReason"));
    EXPECT_EQ(LabelText(u"lbReason"), u"Treaty refund"_s);
    Bed.Select(u"lsReduc", 0);
    EXPECT_EQ(Field(u"lsReduc", 0, 0), QString());
    EXPECT_EQ(LabelText(u"lbLineDesc"), u"C. International boycott provisions (5713, Sch C)"_s);
    EXPECT_FALSE(Bed.Shown<QLabel>(u"lbReason"));

    Bed.Select(u"lsRedeter", 0);
    EXPECT_EQ(LabelText(u"lbCountryRedeter"), u"FR(France)"_s);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbContested")->isChecked());
    EXPECT_EQ(LabelText(u"lbDates"), u"1/5/24, 2/9/24"_s);
}

// A partner the K-3 module has no rows for (an ID that names no one, or
// none at all): the page shows nothing of the partner shown before and its
// edits take nothing; the partner shown before keeps their override. A
// partner added since shows their own share.
TEST_F(SK3Taxes, APartnerWithNoRowsSeesNothingOfThePartnerBefore)
{
    TFmSK3Taxes* page = Page();
    Bed.Select(u"lsTax", 0);
    Bed.Type(u"edFrgnOvrTax", u"15000"_s, Qt::Key_Tab);
    const auto keptOverride = [&] {
        return SK3TaxT_Cell(SK3TaxT_Inner(DmSchK3->soK3Taxes, Partners[0]), 0, u"FrgnSrcOvr");
    };
    ASSERT_EQ(keptOverride(), u"15000"_s);

    for (const QString& id : {u"999"_s, QString()}) {
        SCOPED_TRACE(id.toStdString());
        DmSchK3->SetCurrentSHID(id);
        page = Page();
        EXPECT_EQ(page->soTax, nullptr);
        for (TRkTabbedListBox* list : {page->lsPart1, page->lsTax, page->lsReduc, page->lsRedeter})
            EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
        for (const char16_t* name : {u"edClcFrgn", u"edOvrFrgn", u"edOvrDollars", u"edFrgnClcTax", u"edFrgnOvrTax",
                                     u"edSHOvrReduc", u"edUSOvrRedeter"}) {
            SCOPED_TRACE(QString::fromUtf16(name).toStdString());
            EXPECT_FALSE(Bed.Enabled(name));
            EXPECT_EQ(Bed.Edit(name)->Calc(), nullptr);
            EXPECT_EQ(Bed.Edit(name)->text(), QString());
        }
        EXPECT_FALSE(Bed.Enabled(u"cmSrcTax"));
        EXPECT_EQ(LabelText(u"lbTaxTypeTax"), u"Tax type"_s);
        EXPECT_EQ(LabelText(u"lbSHTax"), QString());
        // An exit of the edit, had it the focus, writes nowhere.
        auto* edit = page->findChild<TSEdit*>(u"edFrgnOvrTax"_s);
        edit->OnExit(edit);
        EXPECT_EQ(keptOverride(), u"15000"_s);
    }

    const int added = DmSchK3->AddShareholder(u"Cypress Partners LP"_s, u"55-1234567"_s, u"10"_s);
    DmSchK3->SetCurrentSHID(DmSchK3->soK3Shareholders->GetSchItem(added, u"SHID")->Text());
    page = Page();
    ASSERT_EQ(page->lsTax->count(), 2);
    EXPECT_EQ(Field(u"lsTax", 0, 4), QString());
    EXPECT_EQ(Field(u"lsTax", 0, 5), u"5,200"_s);

    // Back to the first partner: their rows and override again.
    DmSchK3->SetCurrentSHID(Partners[0]);
    page = Page();
    ASSERT_EQ(page->lsTax->count(), 2);
    EXPECT_EQ(Field(u"lsTax", 0, 4), u"O"_s);
    EXPECT_EQ(Field(u"lsTax", 0, 5), u"15,000"_s);
}
