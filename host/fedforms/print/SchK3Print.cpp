// Schedule K-3, the partner's or shareholder's international share: the
// first page (who the entity and the partner are, which parts apply), the
// second (Part I, the other international information), and the print
// preparation that adds one set of pages per partner.
#include "host/fedforms/print/SchK3Print.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK3PartsPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

// ------------------------------------------------------------------ wording

bool SchK3IsSCorp() { return TaxApi && TaxApi->GetClType() == u'S'; }

// With no TaxApi, SchK3IsSCorp is false, so all the wording falls back to the partnership's.
QString SchK3FormName() { return SchK3IsSCorp() ? u"Schedule K-3 (Form 1120-S)"_s : u"Schedule K-3 (Form 1065)"_s; }

QString SchK3Title()
{
    return (SchK3IsSCorp() ? u"Shareholder's"_s : u"Partner's"_s) +
           u" Share of Income, Deductions, Credits, etc.\u2014International"_s;
}

QString SchK3Holder() { return SchK3IsSCorp() ? u"Shareholder"_s : u"Partner"_s; }

// ------------------------------------------------------------------ the partner

namespace {

// The table is const for callers, so the cast is needed only to reach GetSchItem. Unlike the parts
// file's helper, the text is not trimmed.
QString SchK3_Cell(const TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount() || table->ColumnIndex(column) < 0)
        return {};
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

}  // namespace

// Returns true at the first cell, in any row, of the listed columns whose AmountOf is not zero.
// Blank and zero amounts, and a null table, give false.
bool SchK3AnyAmount(const TCalcSchedule* table, const QStringList& columns)
{
    if (!table)
        return false;
    for (int row = 0; row < table->RowCount(); ++row)
        for (const QString& column : columns)
            if (AmountOf(SchK3_Cell(table, row, column)) != 0)
                return true;
    return false;
}

// Setting the ID positions the holder interface; a row index below 0 means no partner has that ID.
bool SchK3MakeCurrent(const QString& shID)
{
    if (!DmSchK3)
        return false;
    DmSchK3->SetCurrentSHID(shID);
    return DmSchK3->SHIntf->Row() >= 0;
}

void SchK3PutPartner()
{
    // With no current partner, slots 1 and 2 keep whatever was in them, which is blank after
    // ClearFedPrintSlots.
    if (!DmSchK3 || DmSchK3->SHIntf->Row() < 0)
        return;
    PutSlot(1, DmSchK3->SHIntf->GetSHName());
    PutSlot(2, DmSchK3->SHIntf->GetSHNumber());
}

namespace {

// The current partner's inner table of an outer table.
TCalcSchedule* SchK3_Inner(TCalcSchedule* (TDmSchK3::*accessor)(int), TCalcSchedule* outer)
{
    TDmSchK3& k3 = *DmSchK3;
    return (k3.*accessor)(k3.FindSHID(outer, k3.GetCurrentSHID()));
}

const QStringList SchK3_Sources = {u"USSrc"_s, u"FrgnSrc"_s, u"SHSrc"_s};
const QStringList SchK3_OneAmount = {u"Amount"_s};

// The items of Part I, by the number of their box. Items the partner's
// rows show are found there; the attachments only the preparer knows of
// are the K-2's answers, which go with every partner's schedule.
enum : int {
    SchK3_PersProp = 1, SchK3_GasNOil = 2, SchK3_Splitter = 3, SchK3_TaxTrans = 4, SchK3_HighTax = 5,
    SchK3_Sec267A = 6, SchK3_Form8858 = 7, SchK3_Form5471 = 8, SchK3_OtherForms = 9, SchK3_Loans = 10,
    SchK3_OtherIntl = 13
};

bool SchK3_K2Checked(TCalcElement* TDmSchK2::*element)
{
    // Reads a member of the K-2 module through the pointer-to-member. Only a trimmed "Y" counts,
    // and a missing module or element counts as unchecked.
    TDmSchK2* k2 = DmSchK3->K2();
    return k2 && k2->*element && (k2->*element)->Text().trimmed() == u"Y"_s;
}

bool SchK3_PartOneItem(int item)
{
    TDmSchK3& k3 = *DmSchK3;
    switch (item) {
    case SchK3_PersProp:
        // Items shown in the partner's own rows count when any of their amount columns is non-zero
        // for the current partner.
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHPersProp, k3.soK3PersProp),
                              {u"Gain"_s, u"TaxPaidUS"_s, u"TaxPaidFrgn"_s});
    case SchK3_GasNOil:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHGasNOil, k3.soK3GasNOil),
                              {u"SchIPart1Total"_s, u"SchISec907Recap"_s, u"SchICOFromLY"_s});
    case SchK3_Splitter:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHSplitSus, k3.soK3SplitSus), {u"PdOrAccrd"_s, u"Income"_s}) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHSplitUn, k3.soK3SplitUn),
                              {u"PdOrAccrd"_s, u"Income"_s, u"RelatedIncome"_s, u"RelatedTax"_s});
    case SchK3_TaxTrans:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHTaxTrans, k3.soK3TaxTrans), {u"Frgn"_s, u"Dollars"_s});
    case SchK3_HighTax:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHHighTax, k3.soK3HighTax), SchK3_OneAmount);
    case SchK3_Loans: {
        TDmSchK2* k2 = k3.K2();
        // The loan item holds when the partner's trimmed ID appears in the SHID column of either
        // K-2 loan table. With no current ID, it never holds.
        const QString id = k3.GetCurrentSHID().trimmed();
        if (!k2 || id.isEmpty())
            return false;
        for (TCalcSchedule* loans : {k2->soK2LoansFromSH, k2->soK2LoansToSH})
            for (int row = 0; row < loans->RowCount(); ++row)
                if (SchK3_Cell(loans, row, u"SHID").trimmed() == id)
                    return true;
        return false;
    }
    case SchK3_Sec267A:
        return SchK3_K2Checked(&TDmSchK2::ceK2Sec267A);
    case SchK3_Form8858:
        // The partnership's form has no such box (its item 7 is reserved).
        return SchK3IsSCorp() && SchK3_K2Checked(&TDmSchK2::ceK2Form8858);
    case SchK3_Form5471:
        return SchK3_K2Checked(&TDmSchK2::ceK2Form5471);
    case SchK3_OtherForms:
        return SchK3_K2Checked(&TDmSchK2::ceK2OtherForms);
    case SchK3_OtherIntl: {
        if (SchK3_K2Checked(&TDmSchK2::ceK2OtherInternational))
            return true;
        // Other international items also count when the partner's notes have any non-blank
        // description, explanation or second amount.
        const TCalcSchedule* notes = SchK3_Inner(&TDmSchK3::GetsoSHOtherIntlNotes, k3.soK3OtherIntlNotes);
        for (int row = 0; row < notes->RowCount(); ++row)
            for (const char16_t* column : {u"Description", u"Explanation", u"Amount2"})
                if (!SchK3_Cell(notes, row, column).trimmed().isEmpty())
                    return true;
        return false;
    }
    default:
        return false;
    }
}

// The items the program can decide, eleven in all. Items 11 and 12 are never checked and are left
// for the preparer.
const int SchK3_PartOneItems[] = {SchK3_PersProp, SchK3_GasNOil,    SchK3_Splitter,   SchK3_TaxTrans,
                                  SchK3_HighTax,  SchK3_Sec267A,    SchK3_Form8858,   SchK3_Form5471,
                                  SchK3_OtherForms, SchK3_Loans,    SchK3_OtherIntl};

// Whether the part applies to the current partner: answered for the parts
// whose figures the K-3 module keeps (I to III), none for the others, which
// the preparer answers on the printed form.
std::optional<bool> SchK3_PartApplies(int part)
{
    TDmSchK3& k3 = *DmSchK3;
    switch (part) {
    case 1:
        for (int item : SchK3_PartOneItems)
            if (SchK3_PartOneItem(item))
                return true;
        return false;
    case 2:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHIncome, k3.soK3Income), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHIncomeOther, k3.soK3IncomeOther), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHDeducs, k3.soK3Deducs), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHDeducsRandE, k3.soK3DeducsRandE), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHDeducsOther, k3.soK3DeducsOther), SchK3_OneAmount);
    case 3:
        return SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHRandERcpts, k3.soK3RandERcpts), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHSICTotals, k3.soK3SICTotals), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHAssets, k3.soK3Assets), SchK3_OneAmount) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHTaxes, k3.soK3Taxes), SchK3_Sources) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHReduc, k3.soK3Reduc), SchK3_Sources) ||
               SchK3AnyAmount(SchK3_Inner(&TDmSchK3::GetsoSHRedeter, k3.soK3Redeter), SchK3_Sources);
    default:
        return std::nullopt;
    }
}

const char16_t* const SchK3_PartNumerals[] = {u"I",  u"II", u"III", u"IV",  u"V",   u"VI",  u"VII",
                                             u"VIII", u"IX", u"X",   u"XI",  u"XII", u"XIII"};

// The S corporation's form asks about seven parts and the partnership's about thirteen.
// SchK3_PartNumerals covers all thirteen.
int SchK3_PartCount() { return SchK3IsSCorp() ? 7 : 13; }

// ------------------------------------------------------------------ page 1

// Slots 1 and 2 are the partner's, as on every page.
enum : int {
    // The entity's EIN, name and the holder's percentage take slots 3, 4 and 5. Part n's Yes/No
    // goes in slot 10 + n, so a partnership's parts use slots 11 to 23.
    SchK3P1_EntityEIN = 3, SchK3P1_EntityName, SchK3P1_Pct,
    SchK3P1_Parts = 10  // + the part's number
};

QString SchK3_Tax(int page)
{
    return (SchK3IsSCorp() ? u"1120S K-3 p"_s : u"1065 K-3 p"_s) + QString::number(page);
}

class TFmzSchK3p1 final : public TFmzPage {
public:
    explicit TFmzSchK3p1(QWidget* parent = nullptr)
        : TFmzPage(parent, SchK3_Tax(1), 2024, SchK3FormName(), SchK3Title(), u"Page 1"_s)
    {
        const bool sCorp = SchK3IsSCorp();
        const QString entity = sCorp ? u"Corporation"_s : u"Partnership"_s;
        const QString holder = SchK3Holder();
        TPrintLayout l(*this);
        l.Part(QString(), u"Information About the "_s + entity);
        l.Name(l.Text(u"A"_s, entity + u"'s employer identification number (EIN)"_s, Slot(SchK3P1_EntityEIN), 12),
               u"Pg1EIN"_s);
        l.Name(l.Text(u"B"_s, entity + u"'s name"_s, Slot(SchK3P1_EntityName), 40), u"Pg1Name"_s);
        l.Part(QString(), u"Information About the "_s + holder);
        // Lines C and D reuse slots 2 and 1, which hold the partner's number and name on every
        // page.
        l.Text(u"C"_s, holder + (sCorp ? u"'s identifying number"_s : u"'s SSN or TIN"_s), Slot(2), 12);
        l.Text(u"D"_s, holder + u"'s name"_s, Slot(1), 40);
        l.Text(QString(), holder + u"'s percentage of the "_s + entity.toLower(), Slot(SchK3P1_Pct), 12);
        l.Part(u"E"_s, u"Check to indicate the parts of Schedule K-3 that apply."_s);
        for (int part = 1; part <= SchK3_PartCount(); ++part) {
            const QString numeral = QString::fromUtf16(SchK3_PartNumerals[part - 1]);
            l.YesNo(QString::number(part),
                    u"Does Part "_s + numeral + u" apply? If \"Yes,\" complete and attach Part "_s + numeral,
                    Slot(SchK3P1_Parts + part));
        }
        BoldAll();
    }
};

const TFedPrintClass SchK3_ClassP1(u"TFmzSchK3p1", [](QWidget* parent) -> QWidget* {
    return new TFmzSchK3p1(parent);
});

QString SchK3_Percent(const QString& pct)
{
    const QString text = pct.trimmed();
    // "25" becomes "25%", "25%" stays as it is, and a blank stays blank.
    return text.isEmpty() || text.endsWith(u'%') ? text : text + u'%';
}

// Page 1 has one copy, so the copy number is ignored.
void SchK3_FillP1(int)
{
    PutSlot(SchK3P1_Pct, SchK3_Percent(DmSchK3->SHIntf->GetdeSHPct()->Text()));
    // Parts the program cannot decide return no value, and nothing is put in their slots, so
    // neither Yes nor No prints.
    for (int part = 1; part <= SchK3_PartCount(); ++part)
        if (const std::optional<bool> applies = SchK3_PartApplies(part))
            PutBool(SchK3P1_Parts + part, *applies);
}

// The entity is known with no partner too: a blank set names it.
void SchK3_EntityP1()
{
    if (!DmFed)
        return;
    // The entity's EIN and name come from the federal module, not the K-3, so they are filled even
    // when no partner is current.
    PutSlot(SchK3P1_EntityEIN, DmFed->ceFEIN->Text());
    PutSlot(SchK3P1_EntityName, DmFed->ceNameOnReturn->Text());
}

// ------------------------------------------------------------------ page 2

enum : int { SchK3P2_Items = 10 };  // + the item's number

class TFmzSchK3p2 final : public TFmzPage {
public:
    explicit TFmzSchK3p2(QWidget* parent = nullptr)
        : TFmzPage(parent, SchK3_Tax(2), 2024, SchK3FormName(), SchK3Title(), u"Page 2"_s)
    {
        const bool sCorp = SchK3IsSCorp();
        TPrintLayout l(*this);
        NameAndEIN(l);
        SchK3HolderRow(l);
        l.Part(u"Part I"_s, (sCorp ? u"Shareholder's Share of Corporation's"_s : u"Partner's Share of Partnership's"_s) +
                                u" Other Current Year International Information"_s);
        l.Note(u"Check box(es) for additional specified attachments. See instructions."_s);
        const QStringList items = {
            u"Gain on personal property sale"_s,
            u"Foreign oil and gas taxes"_s,
            u"Splitter arrangements"_s,
            u"Foreign tax translation"_s,
            u"High-taxed income"_s,
            u"Section 267A disallowed deduction"_s,
            sCorp ? u"Form 8858 information"_s : u"Reserved for future use"_s,
            u"Form 5471 information"_s,
            u"Other forms"_s,
            sCorp ? u"Shareholder loan transactions"_s : u"Partner loan transactions"_s,
            sCorp ? u"Entity treatment for certain S corporations"_s : u"Dual consolidated loss"_s,
            u"Form 8865 information"_s,
            u"Other international items (attach description and statement)"_s};
        // Two boxes per row. Item i's box takes slot 10 + i, so the 13 items use slots 11 to 23,
        // below the table's slot 30; the last row holds item 13 alone.
        for (int item = 1; item <= items.size(); item += 2) {
            std::vector<std::pair<QString, QString>> boxes;
            for (int i = item; i < item + 2 && i <= items.size(); ++i)
                boxes.push_back({QString::number(i) + u". "_s + items[i - 1], Slot(SchK3P2_Items + i)});
            l.Checks(QString(), QString(), boxes);
        }
        SchK3LayPartIIStart(l);
        BoldAll();
    }
};

const TFedPrintClass SchK3_ClassP2(u"TFmzSchK3p2", [](QWidget* parent) -> QWidget* {
    return new TFmzSchK3p2(parent);
});

void SchK3_FillP2(int copy)
{
    // Part I is the partner's whole; a further copy carries only the table.
    if (copy == 0)
        for (int item : SchK3_PartOneItems)
            if (SchK3_PartOneItem(item))
                PutBool(SchK3P2_Items + item, true);
    SchK3FillPartIIStart(copy);
}

}  // namespace

void SchK3HolderRow(TPrintLayout& l)
{
    const QString holder = SchK3Holder();
    // The same partner slots 1 and 2 head every page after the first.
    l.Fields(QString(), {{holder + u"'s name"_s, TFmzPage::Slot(1), 36, TPrintLayout::TField::fkText},
                         {holder + u"'s identifying number"_s, TFmzPage::Slot(2), 12, TPrintLayout::TField::fkText}});
}

const std::vector<TSchK3Page>& SchK3Pages()
{
    static const std::vector<TSchK3Page> pages = [] {
        // Pages 1 and 2 always take at least one copy, so any set that is added prints both. The
        // seven parts pages follow in page order.
        std::vector<TSchK3Page> set = {{u"TFmzSchK3p1", [] { return 1; }, &SchK3_FillP1},
                                       {u"TFmzSchK3p2", [] { return std::max(1, SchK3PartIIStartCopies()); }, &SchK3_FillP2}};
        for (const TSchK3Page& page : SchK3PartsPages())
            set.push_back(page);
        return set;
    }();
    return pages;
}

namespace {

void SchK3_Print(const TSchK3Page& page, const QString& shID, int copy)
{
    // Slots are shared by every page, so they are cleared first and nothing from the page printed
    // before shows through.
    ClearFedPrintSlots();
    if (page.Class == std::u16string_view(u"TFmzSchK3p1"))
        SchK3_EntityP1();
    // With an unknown or empty partner ID, the page keeps only what was put before this point: the
    // entity on page 1, and otherwise nothing.
    if (!SchK3MakeCurrent(shID))
        return;
    SchK3PutPartner();
    page.Fill(copy);
}

}  // namespace

void PrintPrepareK3(bool all)
{
    if (!DmSchK3)
        return;
    // Once for every partner and every page: a print builds its list afresh,
    // so the pages print the shares as they stand now.
    DmSchK3->CalculateAllSchedules();
    const auto addSet = [all](const QString& shID, const QString& name) {
        // When the partner cannot be made current, each page is added once and left to print
        // blank, which is how the blank set for no partners is produced.
        const bool known = SchK3MakeCurrent(shID);
        const QString partner = name.trimmed().isEmpty() ? QString() : u" ("_s + name.trimmed() + u')';
        const QString hint = SchK3FormName() + (partner.isEmpty() ? QString() : u" -"_s + partner);
        for (size_t page = 0; page < SchK3Pages().size(); ++page) {
            const TSchK3Page& each = SchK3Pages()[page];
            int copies = known ? each.Copies() : 1;
            // A page with nothing of the partner's is left out, as the K-2's
            // are, unless every form prints.
            if (copies == 0 && !all)
                continue;
            copies = std::max(1, copies);
            for (int copy = 0; copy < copies; ++copy) {
                // A page's first copy has no suffix; later copies read, for example, "Sch K-3 p3
                // (Name), continued 2".
                const QString continued = copy == 0 ? QString() : u", continued "_s + QString::number(copy + 1);
                // The closure keeps only the page index, partner ID and copy number. The partner
                // is made current again and the page filled when it prints, because preparation
                // moves the current partner on.
                AddFormCopy(u"Sch K-3 p"_s + QString::number(page + 1) + partner + continued, hint,
                            QString::fromUtf16(each.Class),
                            [page, shID, copy](TQoformInfo*) { SchK3_Print(SchK3Pages()[page], shID, copy); });
            }
        }
    };
    TCalcSchedule* holders = DmSchK3->soK3Shareholders;
    if (holders->RowCount() == 0) {
        // With no partners, nothing prints unless every form is asked for, and then one blank set
        // names only the entity.
        if (all)
            addSet(QString(), QString());
        return;
    }
    // The table's order is the preparer's: the sets print in it. Which
    // partners have anything is known only from their recalculated shares.
    const QString current = DmSchK3->GetCurrentSHID();
    for (int row = 0; row < holders->RowCount(); ++row) {
        const QString id = SchK3_Cell(holders, row, u"SHID").trimmed();
        // Rows with a blank ID are skipped.
        if (id.isEmpty())
            continue;
        bool any = all;
        if (!any && SchK3MakeCurrent(id))
            for (int part = 1; part <= 3 && !any; ++part)
                any = SchK3_PartApplies(part).value_or(false);
        if (any)
            addSet(id, SchK3_Cell(holders, row, u"Name"));
    }
    // Preparation moves the current partner through every row, so the one that was current before
    // is restored at the end.
    DmSchK3->SetCurrentSHID(current);
}
