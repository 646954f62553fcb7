/*
 * Builds the printed supplemental statements for several federal credit forms. Each printer gives
 * a title, says whether it is needed and yields figure lines, each a caption, an amount text and a
 * flag. The explanation printers for 6252, 8824 and 4255 share TPrintFedExplanation, which only
 * picks the element to print. Form 4626 lists its Part II lines, 3468 joins sections built from
 * its schedules by the row and section helpers below, and 4136 lists the columns of each credit
 * row and then a total.
 */
#include "host/fedforms/print/CreditSuppStatements.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

using namespace Qt::StringLiterals;

namespace {

// The statement's text runs from the description column to the end of
// the amount column.
constexpr int CreditSupp_TextChars = 72;

// A null element gives an empty string, so callers treat a missing element the same as a blank
// one.
QString CreditSupp_Text(const ICalcElement* element) { return element ? element->Text().trimmed() : QString(); }

}  // namespace

// ------------------------------------------------------------ explanations

QStringList TPrintFedExplanation::TextLines(const QString& text)
{
    // Carriage-return pairs become line feeds, blank paragraphs are dropped and each paragraph's
    // whitespace runs collapse before breaking. For example "A\r\n\r\nB  c" gives the lines "  A"
    // and "  B c", with no blank line between them.
    QStringList lines;
    // The preparer's own line breaks stand; each paragraph is broken to the width.
    for (const QString& paragraph : QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n')) {
        if (paragraph.trimmed().isEmpty())
            continue;
        // Two characters are kept back for the indent added in front of each line, so indent and
        // text together fit the 72-character width.
        for (const QString& line : BreakupString(paragraph.simplified(), CreditSupp_TextChars - 2))
            lines << u"  "_s + line;
    }
    return lines;
}

// Tests the same trimmed text that FigureLines prints, so a statement is needed exactly when it
// would have lines.
bool TPrintFedExplanation::Needed() { return !CreditSupp_Text(Explanation()).isEmpty(); }

std::vector<TFedFigureLine> TPrintFedExplanation::FigureLines() const
{
    std::vector<TFedFigureLine> lines;
    // Each wrapped line is a caption with an empty amount.
    for (const QString& line : TextLines(CreditSupp_Text(Explanation())))
        lines.push_back({line, QString(), false});
    return lines;
}

QString TPrint6252::Title() const { return u"Form 6252, Line 29e - Explanation of Disposition Not to Avoid Tax"_s; }

// Absent form data gives a null element, which CreditSupp_Text turns into empty text, so Needed is
// false.
const ICalcElement* TPrint6252::Explanation() const { return Dm6252 ? Dm6252->ce6252NotAvoidTaxExpln : nullptr; }

QString TPrint8824::Title() const { return u"Form 8824, Line 11c - Principal Purpose of Related Party Exchange"_s; }

const ICalcElement* TPrint8824::Explanation() const
{
    return Dm8824 ? Dm8824->ce8824PrincipalPurposeExpln : nullptr;
}

QString TPrint4255::Title() const
{
    return u"Form 4255 - Recapture Qualifying Therapeutic Discovery Project Credit Statement"_s;
}

const ICalcElement* TPrint4255::Explanation() const { return Dm4255 ? Dm4255->ce4255TherapeuticExpln : nullptr; }

// ---------------------------------------------------------------- Form 4626

bool TPrint4626::Needed() { return Dm4626 && !CreditSupp_Text(Dm4626->ce4626L9).isEmpty(); }

QString TPrint4626::Title() const { return u"Form 4626 - Corporate Alternative Minimum Tax Computation"_s; }

std::vector<TFedFigureLine> TPrint4626::FigureLines() const
{
    // Without form data there are no lines, so nothing is printed.
    if (!Dm4626)
        return {};
    const TDm4626& f = *Dm4626;
    // The preparer's tentative minimum tax is shown as such: it stands in
    // place of the one the lines above it figure.
    const bool typed = !CreditSupp_Text(f.ce4626TentMinTax).isEmpty();
    // These entries give only caption and amount, so the flag keeps its default value.
    return {
        {u"Part II"_s, QString()},
        {u"  Line 1f - AFS net income or loss before adjustments"_s, CreditSupp_Text(f.ce4626L1f)},
        {u"  Line 3 - Total adjustments"_s, CreditSupp_Text(f.ce4626L3)},
        {u"  Line 4 - AFSI before FSNOL carryover"_s, CreditSupp_Text(f.ce4626L4)},
        {u"  Line 5 - Financial statement net operating loss (FSNOL)"_s, CreditSupp_Text(f.ce4626L5)},
        {u"  Line 6 - AFSI"_s, CreditSupp_Text(f.ce4626L6)},
        {u"  Line 7 - Line 6 times 15%"_s, CreditSupp_Text(f.ce4626L7)},
        {u"  Line 8 - CAMT foreign tax credit"_s, CreditSupp_Text(f.ce4626L8)},
        {typed ? u"  Line 9 - Tentative minimum tax entered by the preparer"_s
               : u"  Line 9 - Tentative minimum tax"_s,
         CreditSupp_Text(f.ce4626L9)},
        {u"  Line 10 - Regular tax liability"_s, CreditSupp_Text(f.ce4626RegTax)},
        {u"  Line 11 - Base erosion minimum tax"_s, CreditSupp_Text(f.ce4626BEAT)},
        {u"  Line 12 - Lines 10 and 11"_s, CreditSupp_Text(f.ce4626L12)},
        {u"  Line 13 - Corporate alternative minimum tax"_s, CreditSupp_Text(f.ce4626Tax)},
    };
}

// ---------------------------------------------------------------- Form 3468

bool TPrint3468::Needed() { return !FigureLines().empty(); }

QString TPrint3468::Title() const { return u"Form 3468 - Investment Credit"_s; }

namespace {

// Column names the schedule column read through FedSuppCell, Caption is the printed label and
// Amount is copied into the flag of the figure line.
struct CreditSupp_Item {
    const char16_t* Column;
    const char16_t* Caption;
    bool Amount;
};

// What was entered of each row, the rows apart by a blank line, each under
// its first item's caption and text (a row without it under the caption
// alone); nothing for rows that say nothing.
std::vector<TFedFigureLine> CreditSupp_Rows(TCalcSchedule* table, const std::vector<CreditSupp_Item>& items)
{
    std::vector<TFedFigureLine> lines;
    // With no items there is no head item, and so no row can be printed.
    if (items.empty())
        return lines;
    const CreditSupp_Item& head = items.front();
    // A null table counts as having no rows.
    for (int row = 0; table && row < table->RowCount(); ++row) {
        std::vector<TFedFigureLine> entered;
        // The head is matched by address, so it is not listed again among the entries. Every other
        // item with text becomes an entry indented four spaces.
        for (const CreditSupp_Item& item : items)
            if (&item != &head)
                if (const QString text = FedSuppCell(table, row, item.Column).trimmed(); !text.isEmpty())
                    entered.push_back({u"    "_s + QString::fromUtf16(item.Caption), text, item.Amount});
        const QString first = FedSuppCell(table, row, head.Column).trimmed();
        // A row is dropped only when neither the head nor any other item has text. For example, a
        // row that has only a credit of 500 still prints as "  NPS project number: " followed by
        // the credit entry.
        if (entered.empty() && first.isEmpty())
            continue;
        // The blank separator goes between rows, never before the first one.
        if (!lines.empty())
            lines.push_back({QString(), QString(), false});
        // The head line prints even when its own text is empty, ending in ": ".
        lines.push_back({u"  "_s + QString::fromUtf16(head.Caption) + u": "_s + first, QString(), false});
        lines.insert(lines.end(), entered.begin(), entered.end());
    }
    return lines;
}

void CreditSupp_Section(std::vector<TFedFigureLine>& lines, const QString& heading,
                        const std::vector<TFedFigureLine>& section)
{
    // An empty section adds nothing, not even its heading.
    if (section.empty())
        return;
    // A blank line separates this section from an earlier one, and the first section opens with no
    // blank line.
    if (!lines.empty())
        lines.push_back({QString(), QString(), false});
    lines.push_back({heading, QString(), false});
    lines.insert(lines.end(), section.begin(), section.end());
}

// Does what TPrintFedExplanation::FigureLines does, but for any element. A null or blank element
// gives no lines, so CreditSupp_Section leaves it out.
std::vector<TFedFigureLine> CreditSupp_Explanation(const ICalcElement* element)
{
    std::vector<TFedFigureLine> lines;
    for (const QString& line : TPrintFedExplanation::TextLines(CreditSupp_Text(element)))
        lines.push_back({line, QString(), false});
    return lines;
}

}  // namespace

std::vector<TFedFigureLine> TPrint3468::FigureLines() const
{
    const TDm3468* f = Dm3468;
    if (!f)
        return {};
    // The captions are the IRS's names of the statements and of their fields.
    // Both lists of certified structures open with the building's project
    // and rehabilitation, then what each asks of its own.
    const auto building = [](std::initializer_list<CreditSupp_Item> own) {
        // The six shared items always come first, so NPSProjectNum is the head of both structure
        // lists. The form's own items follow them in the order given.
        std::vector<CreditSupp_Item> items = {
            {u"NPSProjectNum", u"NPS project number", false},
            {u"NPSApprovalDt", u"NPS approval date", false},
            {u"RehabBeginDt", u"Rehabilitation period begin date", false},
            {u"RehabEndDt", u"Rehabilitation period end date", false},
            {u"AdjBasis", u"Adjusted basis of building", true},
            {u"QualExpend", u"Qualified rehabilitation expenditures incurred", true}};
        // The items the caller adds are appended after the shared ones.
        items.insert(items.end(), own);
        return items;
    };
    std::vector<TFedFigureLine> lines;
    CreditSupp_Section(lines, u"Certified Historic Structures"_s,
                       CreditSupp_Rows(f->so3468Buildings,
                                       building({{u"PriorYearCreditDt", u"Prior year credit date", false},
                                                 {u"Credit", u"Certified historic structure credit", true}})));
    CreditSupp_Section(lines, u"Other Certified Historic Structures"_s,
                       CreditSupp_Rows(f->so3468Other,
                                       building({{u"Explanation", u"Explanation", false},
                                                 {u"PriorYearCreditDt", u"Prior year credit date", false},
                                                 {u"Credit", u"Other certified historic structures credit", true}})));
    // This list has no project items, so the rehabilitation begin date is the head of each row.
    CreditSupp_Section(lines, u"Pre 1936 Buildings"_s,
                       CreditSupp_Rows(f->so3468Pre1936,
                                       {{u"RehabBeginDt", u"Rehabilitation period begin date", false},
                                        {u"RehabEndDt", u"Rehabilitation period end date", false},
                                        {u"AdjBasis", u"Adjusted basis of building", true},
                                        {u"QualExpend", u"Qualified rehabilitation expenditures incurred", true},
                                        {u"Credit", u"Pre 1936 building credit", true}}));
    // The lessor's name heads each row, and the address parts and amount print below it.
    CreditSupp_Section(lines, u"Multiple Lessee Property"_s,
                       CreditSupp_Rows(f->so3468Lessee, {{u"Name", u"Name of lessor", false},
                                                         {u"Address", u"Address", false},
                                                         {u"City", u"City", false},
                                                         {u"State", u"State", false},
                                                         {u"Zip", u"ZIP code", false},
                                                         {u"Country", u"Country", false},
                                                         {u"PropertyDesc", u"Description of property", false},
                                                         {u"AcquiredAmt", u"Amount treated as acquired property", true}}));
    // From 2024 line 13 of a facility's form holds its first lessor; the
    // further ones go out here, each facility under its number on the list.
    for (int row = 0; TDm3468::LinesYear() >= 2024 && row < f->so3468->RowCount(); ++row)
        CreditSupp_Section(
            lines,
            u"Part I, Line 13 - Further Lessors of Facility %1 (%2)"_s.arg(row + 1).arg(
                FedSuppCell(f->so3468, row, u"PropertyDesc"_s).trimmed()),
            CreditSupp_Rows(f->FacilityLessors(row),
                            {{u"LessorName", u"13a Name of lessor", false},
                             {u"LessorStreet", u"13b Street", false},
                             {u"LessorCity", u"13b City", false},
                             {u"LessorState", u"13b State", false},
                             {u"LessorZip", u"13b ZIP code", false},
                             {u"LessorForeignStreet", u"13b Foreign street", false},
                             {u"LessorForeignCity", u"13b Foreign city", false},
                             {u"LessorProvince", u"13b Province or state", false},
                             {u"LessorCountry", u"13b Country", false},
                             {u"LessorPostalCode", u"13b Postal code", false},
                             {u"LessorPropertyDesc", u"13c Description of property", false},
                             {u"LessorAcquiredAmt", u"13d Amount treated as having acquired the property", true},
                             {u"LessorInclusionAmt", u"13e Inclusion amount", true}}));
    // The two free-text explanations come after every schedule section, each only when it has
    // text.
    CreditSupp_Section(lines, u"Rehabilitation Credit Claimed in Prior Year Explanation"_s,
                       CreditSupp_Explanation(f->ce3468PriorYearExpln));
    CreditSupp_Section(lines, u"Section 1.48-12(b)(2)(viii) Adjusted Basis of Building Statement"_s,
                       CreditSupp_Explanation(f->ce3468AdjBasisStmt));
    return lines;
}

// ---------------------------------------------------------------- Form 4136

bool TPrint4136::Needed() { return Dm4136 && !Dm4136->CreditRows().isEmpty(); }

QString TPrint4136::Title() const { return u"Form 4136 - Credit for Federal Tax Paid on Fuels"_s; }

// Needed is already true when CreditRows is non-empty, so these lines are built only for rows that
// CreditRows returns.
std::vector<TFedFigureLine> TPrint4136::FigureLines() const
{
    if (!Dm4136)
        return {};
    const TDm4136& f = *Dm4136;
    std::vector<TFedFigureLine> lines;
    // Rows print in the order CreditRows gives them, with a blank line between one row and the
    // next.
    for (const int row : f.CreditRows()) {
        const auto cell = [&f, row](const QString& column) { return FedSuppCell(f.so4136Fuel, row, column).trimmed(); };
        // The row's Line cell picks the fuel line that supplies the caption, the default use and
        // the CRN.
        const TFuelLine& line = *TDm4136::FindFuelLine(cell(u"Line"_s));
        if (!lines.empty())
            lines.push_back({QString(), QString(), false});
        // The caption goes through TextLines, so a long caption wraps to the statement width with
        // the two-space indent.
        const QStringList caption = TPrintFedExplanation::TextLines(u"Line "_s + line.Line + u" - "_s + line.Caption);
        for (const QString& text : caption)
            lines.push_back({text, QString(), false});
        // A use typed in the row takes the place of the line's default use, and when both are
        // empty, entry (a) is left out.
        const QString use = cell(u"UseType"_s).isEmpty() ? line.Use : cell(u"UseType"_s);
        if (!use.isEmpty())
            lines.push_back({u"    (a) Type of use"_s, use, false});
        // The rate and the credit come from the form's per-row figures, not from the row's cells.
        // Both always print, while the cost entry (d) prints only when it was entered.
        lines.push_back({u"    (b) Rate"_s, TDm4136::RateText(*f.RowRateMills(row)), false});
        lines.push_back({u"    (c) Gallons"_s, cell(u"Gallons"_s), false});
        if (const QString cost = cell(u"FuelCost"_s); !cost.isEmpty())
            lines.push_back({u"    (d) Actual fuel cost from your records"_s, cost, false});
        lines.push_back({u"    (e) Amount of credit"_s, TDm4136::CentsText(*f.RowCreditCents(row)), false});
        lines.push_back({u"    (f) CRN"_s, line.Crn, false});
    }
    // The total of every credit row follows a blank line after the last row.
    lines.push_back({QString(), QString(), false});
    lines.push_back({u"Line 17 - Total income tax credit claimed"_s, TDm4136::CentsText(f.TotalCreditCents()), false});
    return lines;
}
