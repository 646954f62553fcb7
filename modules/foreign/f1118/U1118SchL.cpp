/*
 * Builds the 1118 Schedule L page from a declarative page definition, then keeps four
 * list-and-detail parts in step with the current Schedule L row. The parts are Part 1 and Part 2
 * redeterminations, built by one loop over SchL_Parts; Parts 3 and 4 changes by back year, with
 * one amount pair per tax type; and Part 5 contested taxes. FParts, indexed by TPart, holds each
 * part's list, Delete button, detail controls and nested table. PageTurn binds the tables and
 * fills the lists, and PageTurning drops them. Selection runs through lsClick and EnablePart.
 * Edits reach the list through RebuildEntry, called from AfterRecalculate, BackYearExit and
 * CountryChange. DeleteClick releases the calc layer before freeing a row.
 */
#include "modules/foreign/f1118/U1118SchL.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name, so the page can be created from that name.
const TOvarisClass RegisteredFm1118SchL(u"TFm1118SchL", [](QWidget* p) -> QWidget* { return new TFm1118SchL(p); });

// Prefix of every calc path on the page. Fields of a nested table add its name, as in
// "Dm1118.so1118SchL.soIncrease.BackYear".
const QString SchL_Path = u"Dm1118.so1118SchL."_s;

// What tells Part 1 from Part 2.
struct TSchLRedetermination {
    // Appended to control names, e.g. "lsInc" or "edIncomeDec", so both parts' controls stay
    // distinct.
    QString Suffix;  // of the control names
    QString Table;   // the nested table in calc paths
    // Column names of the local and dollar amounts. "ed" plus each also names its edit.
    QString Local, Dollars;
    // Title heads the section and fills the Add hint and the no-corporations message. Caption is
    // the note under it.
    QString Title, Caption;
};

// Indexed directly by TPart, so Increase must be 0 and Decrease 1.
const TSchLRedetermination SchL_Parts[2] = {
    {u"Inc"_s, u"soIncrease"_s, u"AddlTaxLocal"_s, u"AddlTaxDollars"_s, u"Part 1"_s,
     u"Increase in Amount of Foreign Taxes Accrued"_s},
    {u"Dec"_s, u"soDecrease"_s, u"RefundedLocal"_s, u"RefundedDollars"_s, u"Part 2"_s,
     u"Decrease in Amount of Foreign Taxes Paid or Accrued"_s},
};

// The amounts of Parts 1 and 2 take 14 characters: the dollars of a nine-digit
// local amount at a rate below one run to ten digits, and Part 2's revised
// tax takes a minus besides the commas.
constexpr int SchL_AmountChars = 14;
// Field starts at 10, 48, 52, 67 and 82. Each amount field takes 14 characters plus the tab's
// column.
const QList<int> SchL_RedetStops = {10, 48, 52, 52 + SchL_AmountChars + 1, 52 + 2 * (SchL_AmountChars + 1)};
const QList<int> SchL_ChangeStops = {10, 50, 63, 76};
const QList<int> SchL_ContestedStops = {10, 48, 52};
const QString SchL_ContestedTitle = u"Part 5"_s;

QString SchL_Quoted(const QString& text) { return u"\""_s + text + u"\""_s; }

// The headings over a list, each where its field starts.
QString SchL_Headings(const QStringList& texts, const QList<int>& stops)
{
    // Pads the line so far to the next stop and appends the next heading. For example, "Back Year"
    // (9 characters) is padded to 10, so "Corporation" starts at column 10. Text past a stop is
    // cut. texts must be non-empty and stops needs texts.size() - 1 entries.
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(stops[i - 1], u' ', true) + texts[i];
    return line;
}

// The tax types of Parts 3 and 4 in the module's order, with their lines.
struct TSchLTaxType {
    // Code finds the tax type's record in a change row. Line is the caption beside its amounts.
    const char16_t* Code;
    const char16_t* Line;
};

// The position gives each type's control suffix: "901" gets edRedetermined1, FTC gets 8 and US
// gets 9. FTC's empty line is never shown because its rows are built separately.
const TSchLTaxType SchL_TaxTypes[] = {
    {u"901", u"Direct section 901 and/or 903 taxes pd/accrd"},
    {u"951(a)", u"Section 951(a)(1) inclusion"},
    {u"960(a)", u"Section 960(a) deemed paid taxes"},
    {u"951A", u"Section 951A inclusion"},
    {u"960(d)", u"Section 960(d) deemed paid taxes"},
    {u"960(b)", u"Section 960(b)(1) deemed paid taxes"},
    {u"902", u"Section 902 deemed paid taxes"},
    {u"FTC", u""},
    {u"US", u"U.S. tax liability"},
};

}  // namespace

TFm1118SchL::TFm1118SchL(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchL"_s, 20220)
{
    std::vector<TSectionDef> sections;
    sections.push_back(Section({}, {
        Row({Label(u"lbYear"_s), Label(u"lbHeader"_s, u"Foreign Tax Credit ()"_s)}),
        Row({Button(u"bbCorporations"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
            bbCorporationsClick();
        })}),
        Row({Check(u"cbSec19055e"_s, SchL_Path + u"Sec19055e"_s,
                   u"Check here if election made under Regs section 1.905-5(e) to account for foreign tax "
                   u"redeterminations"_s)}),
    }));

    // Parts 1 and 2 share one layout, told apart by the suffix and the captions chosen on
    // increase.
    for (int i = 0; i < 2; ++i) {
        const TSchLRedetermination& p = SchL_Parts[i];
        const TPart part = TPart(i);
        const bool increase = part == Increase;
        const QString path = SchL_Path + p.Table + u'.';
        const QString s = p.Suffix;
        std::vector<TRowDef> rows;
        // Only Part 2 repeats the page header. PageTurn copies the header's text into it.
        if (i > 0)
            rows.push_back(Row({Label(u"lbHeader2"_s)}));
        rows.push_back(Note(p.Caption));
        rows.push_back(Row({Label(u"lbListHeadings"_s + s,
                                  SchL_Headings({u"Back Year"_s, u"Corporation"_s, u"Cty"_s,
                                                 F1118::rjn(u"Local"_s, SchL_AmountChars),
                                                 F1118::rjn(u"Dollars"_s, SchL_AmountChars),
                                                 F1118::rjn(u"Revised tax"_s, SchL_AmountChars)},
                                                SchL_RedetStops))}).Across());
        // Each lambda captures part, so one set of handlers serves both lists.
        rows.push_back(Row({List(u"ls"_s + s, SchL_RedetStops).Rows(4).Select([this, part](TRkTabbedListBox*) {
                               lsClick(part);
                           })}).Across());
        rows.push_back(Row({Button(u"bbAdd"_s + s, u"+ Add"_s)
                                .WithHint(u"Add a "_s + p.Title + u" record"_s)
                                .Pressed([this, part](QAbstractButton*) { AddClick(part); }),
                            Button(u"bbDelete"_s + s, u"Delete"_s).Pressed([this, part](QAbstractButton*) {
                                DeleteClick(part);
                            })}));
        rows.push_back(Row(u"1  Relation back year"_s, {Date(u"edBackYear"_s + s, path + u"BackYear"_s)
                                                           .Exit([this, part](TSEdit* e) { BackYearExit(part, e); })}));
        rows.push_back(Row(u"2c  Name"_s, {Combo(u"cmOwnerType"_s + s, path + u"OwnerTypeOfName"_s,
                                                 {BUS_NAME(), PERSON_NAME()}),
                                           Edit(u"edOwnerName"_s + s, path + u"OwnerName"_s).Length(36)}));
        rows.push_back(Row(u"2d  Reference ID number"_s, {Edit(u"edOwnerRefID"_s + s, path + u"OwnerRefID"_s).Length(15),
                                                          Label(u"lbOr"_s + s, u"or EIN"_s),
                                                          Edit(u"edOwnerEIN"_s + s, path + u"OwnerEIN"_s)
                                                              .Mask(u"99-9999999"_s)
                                                              .Exit([](TSEdit* e) { F1118::CheckEIN(e); })}));
        rows.push_back(Row(u"3  Country"_s, {Combo(u"cmCountry"_s + s, path + u"Country"_s, CountryCodes())
                                                 .Mapped()
                                                 .Chars(30)
                                                 .Change([this, part](TQoComboBox* c) { CountryChange(part, c); })}));
        rows.push_back(Row(increase ? u"4  Date additional foreign tax was paid"_s
                                    : u"4  Date foreign tax was refunded or deemed refunded"_s,
                           {Date(u"edFrgnTaxDate"_s + s, path + u"FrgnTaxDate"_s).Exit([](TSEdit* e) {
                               F1118::CheckDate(e);
                           })}));
        rows.push_back(Row(u"5  Foreign tax year"_s, {Date(u"edFrgnTaxYear"_s + s, path + u"FrgnTaxYear"_s)
                                                         .Exit([](TSEdit* e) { F1118::CheckDate(e); })}));
        rows.push_back(Row(u"6  Income"_s, {Amount(u"edIncome"_s + s, path + u"Income"_s)}));
        // The edit names come from the column names and already differ between the parts, so no
        // suffix is added.
        rows.push_back(Row(increase ? u"7  Additional foreign tax in local currency"_s
                                    : u"7  Foreign tax refunded in local currency"_s,
                           {Amount(u"ed"_s + p.Local, path + p.Local)}));
        const QString functional = increase ? u"AddlTaxFunc"_s : u"RefundedFunc"_s;
        rows.push_back(Row(increase ? u"8  Additional foreign tax in functional currency"_s
                                    : u"8  Foreign tax refunded in functional currency"_s,
                           {Amount(u"ed"_s + functional, path + functional)}));
        // The rate edit is kept per part, so AfterRecalculate can tell a rate change from other
        // edits.
        rows.push_back(Row(u"9  Conversion rate"_s,
                           {Edit(u"edLocalConvRate"_s + s, path + u"LocalConvRate"_s).Type(ftReal).Chars(12).To(
                               increase ? &edLocalConvRateInc : &edLocalConvRateDec)}));
        rows.push_back(Row(increase ? u"10  Additional foreign tax in U.S. dollars"_s
                                    : u"10  Foreign tax refunded in U.S. dollars"_s,
                           {Amount(u"ed"_s + p.Dollars, path + p.Dollars).Display()}));
        rows.push_back(Row(u"11  Amount reported on return"_s, {Amount(u"edReturnAmt"_s + s, path + u"ReturnAmt"_s)}));
        rows.push_back(Row(u"12  Revised tax"_s, {Amount(u"edRevisedTax"_s + s, path + u"RevisedTax"_s).Display()}));
        if (increase)
            rows.push_back(Row(u"13  Reference ID number for contested tax, if applicable"_s,
                               {Edit(u"edContestedTaxRefID"_s, path + u"ContestedTaxRefID"_s).Length(50).Chars(24)}));
        else
            rows.push_back(Row({Check(u"cbTwoYear"_s, path + u"TwoYear"_s,
                                      u"13  Section 905(c)(2) two year rule applies."_s)}));
        rows.push_back(Row({Check(u"cbSec954"_s + s, path + u"Sec954"_s,
                                  u"14  Section 954(b)(4) high-tax exception"_s)}));
        // The section labels lbPart1 to lbPart5 later mark where each part's detail controls end.
        sections.push_back(Section(p.Title, std::move(rows)).Named(u"lbPart"_s + QString::number(i + 1)));
    }

    std::vector<TRowDef> changes;
    changes.push_back(Row({Label(u"lbHeader3"_s)}));
    changes.push_back(Note(u"Change in Inclusions; Change in Foreign Taxes Paid, Accrued or Deemed Paid; and Change "
                           u"in Foreign Tax Credits Claimed, and Change in U.S. Tax Liability"_s));
    changes.push_back(Row({Label(u"lbListHeadingsChg"_s,
                                 SchL_Headings({u"Back Year"_s, u"Tax Types"_s, F1118::rjn(u"Total Redet."_s),
                                                F1118::rjn(u"Total Per Ret"_s), F1118::rjn(u"Difference"_s)},
                                               SchL_ChangeStops))}).Across());
    changes.push_back(Row({List(u"lsChg"_s, SchL_ChangeStops).Rows(4).Select([this](TRkTabbedListBox*) {
                          lsClick(Changes);
                      })}).Across());
    changes.push_back(Row({Button(u"bbAddChg"_s, u"+ Add"_s)
                               .WithHint(u"Add a back year"_s)
                               .Pressed([this](QAbstractButton*) { AddClick(Changes); }),
                           Button(u"bbDeleteChg"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                               DeleteClick(Changes);
                           })}));
    changes.push_back(Row(u"Relation Back Year: (or year affected [Part 4])"_s,
                          {Date(u"edBackYearChg"_s, SchL_Path + u"soChanges.BackYear"_s).Exit([this](TSEdit* e) {
                              BackYearExit(Changes, e);
                          })}));
    changes.push_back(Row({Label(u"lbColRedetermined"_s, u"Redetermined"_s), Label(u"lbColReturn"_s, u"Per return"_s),
                           Label(u"lbColDifference"_s, u"Difference"_s)}));
    // The tax-type amounts get no calc path here. BindTaxTypes points them at the selected change
    // row's records.
    for (int i = 0; i < int(std::size(SchL_TaxTypes)); ++i) {
        const TSchLTaxType& type = SchL_TaxTypes[i];
        const QString n = QString::number(i + 1);
        const QString code = QString::fromUtf16(type.Code);
        // FTC has two lines. lbGapFTC pushes the per-return amount under the per-return column.
        if (code == u"FTC"_s) {
            changes.push_back(Row(u"Amount of FTC claimed after redetermination"_s,
                                  {Amount(u"edRedetermined"_s + n).Chars(12)}));
            changes.push_back(Row(u"Amount of FTC claimed per orig/amded return"_s,
                                  {Label(u"lbGapFTC"_s), Amount(u"edReturn"_s + n).Chars(12)}));
            continue;
        }
        std::vector<TControlDef> controls = {Amount(u"edRedetermined"_s + n).Chars(12),
                                             Amount(u"edReturn"_s + n).Chars(12)};
        // Only the US type shows a difference, and its edit is kept for binding.
        if (code == u"US"_s)
            controls.push_back(Amount(u"edDifference"_s + n).Chars(12).Display().To(&edDifferenceUS));
        changes.push_back(Row(QString::fromUtf16(type.Line), std::move(controls)));
    }
    sections.push_back(Section(u"Parts 3 and 4"_s, std::move(changes)).Named(u"lbPart3"_s));

    const QString contestedPath = SchL_Path + u"soContested."_s;
    std::vector<TRowDef> contested;
    contested.push_back(Note(u"Annual Reporting for Contested Taxes: each contested foreign tax liability for which an "
                             u"election under Regulations section 1.905-1(d)(4) was made to claim a provisional "
                             u"foreign tax credit"_s));
    contested.push_back(Row({Label(u"lbListHeadingsCon"_s,
                                   SchL_Headings({u"Back Year"_s, u"Payor"_s, u"Cty"_s, F1118::rjn(u"Claimed"_s)},
                                                 SchL_ContestedStops))}).Across());
    contested.push_back(Row({List(u"lsCon"_s, SchL_ContestedStops).Rows(4).Select([this](TRkTabbedListBox*) {
                            lsClick(Contested);
                        })}).Across());
    contested.push_back(Row({Button(u"bbAddCon"_s, u"+ Add"_s)
                                 .WithHint(u"Add a contested tax"_s)
                                 .Pressed([this](QAbstractButton*) { AddClick(Contested); }),
                             Button(u"bbDeleteCon"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                                 DeleteClick(Contested);
                             })}));
    contested.push_back(Row(u"1  Relation back year"_s,
                            {Date(u"edBackYearCon"_s, contestedPath + u"BackYear"_s).Exit([this](TSEdit* e) {
                                BackYearExit(Contested, e);
                            })}));
    contested.push_back(Row(u"3  Reference ID number for the contested tax"_s,
                            {Edit(u"edRefIDCon"_s, contestedPath + u"RefID"_s).Length(50).Chars(24)}));
    contested.push_back(Row(u"4  Country or U.S. possession to which tax was paid"_s,
                            {Combo(u"cmCountryCon"_s, contestedPath + u"Country"_s, CountryCodes())
                                 .Mapped()
                                 .Chars(30)
                                 .Change([this](TQoComboBox* c) { CountryChange(Contested, c); })}));
    contested.push_back(Row(u"5  Amount of contested tax provisionally claimed as credit"_s,
                            {Amount(u"edClaimedCon"_s, contestedPath + u"Claimed"_s)}));
    contested.push_back(Row({Check(u"cbOngoingCon"_s, contestedPath + u"Ongoing"_s, u"6  Contest ongoing"_s)}));
    contested.push_back(Row({Check(u"cbResolvedCon"_s, contestedPath + u"Resolved"_s, u"7  Contest resolved"_s)}));
    contested.push_back(Row(u"8  Date contest resolved"_s,
                            {Date(u"edResolvedDateCon"_s, contestedPath + u"ResolvedDate"_s).Exit([](TSEdit* e) {
                                F1118::CheckDate(e);
                            })}));
    contested.push_back(Row(u"9  Tax refunded or additional tax paid, if any"_s,
                            {Amount(u"edRefundCon"_s, contestedPath + u"Refund"_s)}));
    sections.push_back(Section(SchL_ContestedTitle, std::move(contested)).Named(u"lbPart5"_s));

    // The findChild lookups below work only once BuildPage has created the controls.
    BuildPage(this, Page(u"Schedule L, Foreign Tax Redeterminations"_s, std::move(sections)));
    FindFrameLabels();
    lbHeader2 = findChild<QLabel*>(u"lbHeader2"_s);
    lbHeader3 = findChild<QLabel*>(u"lbHeader3"_s);

    // Same order as TPart, so FParts[i] gets the list and Delete button of the matching part.
    const QString suffixes[4] = {u"Inc"_s, u"Dec"_s, u"Chg"_s, u"Con"_s};
    for (int i = 0; i < 4; ++i) {
        TPartControls& part = FParts[i];
        part.List = findChild<TRkTabbedListBox*>(u"ls"_s + suffixes[i]);
        part.Delete = findChild<QAbstractButton*>(u"bbDelete"_s + suffixes[i]);
        if (auto* headings = findChild<QLabel*>(u"lbListHeadings"_s + suffixes[i])) {
            // Plain text in the list's font, so the padded headings line up with the tab stops of
            // the entries.
            headings->setTextFormat(Qt::PlainText);
            headings->setFont(part.List->font());
        }
    }
    const int kinds = F1118::ckChecks | F1118::ckEdits | F1118::ckCombos;
    auto* part2 = findChild<QLabel*>(u"lbPart2"_s);
    auto* part3 = findChild<QLabel*>(u"lbPart3"_s);
    // Each part's details are the checks, edits and combos between its list and the next part's
    // label. Part 5 runs to the end of the page.
    FParts[Increase].Detail = F1118::ControlsBetween(this, FParts[Increase].List, part2, kinds);
    FParts[Decrease].Detail = F1118::ControlsBetween(this, FParts[Decrease].List, part3, kinds);
    auto* part5 = findChild<QLabel*>(u"lbPart5"_s);
    FParts[Changes].Detail = F1118::ControlsBetween(this, FParts[Changes].List, part5, kinds);
    FParts[Contested].Detail = F1118::ControlsBetween(this, FParts[Contested].List, nullptr, kinds);
    // FRedetermined[i] and FReturn[i] belong to SchL_TaxTypes[i].
    for (int i = 0; i < int(std::size(SchL_TaxTypes)); ++i) {
        FRedetermined << findChild<TSEdit*>(u"edRedetermined"_s + QString::number(i + 1));
        FReturn << findChild<TSEdit*>(u"edReturn"_s + QString::number(i + 1));
    }
    // The column captions and the gap before FTC's per-return amount are as
    // wide as the amounts, so each amount stands under its caption.
    const int amountWidth = FRedetermined.front()->sizeHint().width();
    for (const char16_t* name : {u"lbGapFTC", u"lbColRedetermined", u"lbColReturn", u"lbColDifference"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(name)))
            label->setFixedWidth(amountWidth);
}

TFm1118SchL::~TFm1118SchL() = default;

// The current Schedule L row, or -1 when there is no data module or the current row is out of
// range.
int TFm1118SchL::SchLRow() const
{
    if (!Dm1118)
        return -1;
    const int row = Dm1118->so1118SchL->Current();
    return row >= 0 && row < Dm1118->so1118SchL->RowCount() ? row : -1;
}

void TFm1118SchL::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // lbHeader2 and lbHeader3 mirror the page header's text and tooltip.
    for (QLabel* label : {lbHeader2, lbHeader3})
        if (label && lbHeader) {
            label->setText(lbHeader->text());
            label->setToolTip(lbHeader->toolTip());
        }
    const int row = SchLRow();
    // With no current row, every table is null and each list is filled empty.
    FParts[Increase].Table = row >= 0 ? Dm1118->Getso1118SchLIncrease(row) : nullptr;
    FParts[Decrease].Table = row >= 0 ? Dm1118->Getso1118SchLDecrease(row) : nullptr;
    FParts[Changes].Table = row >= 0 ? Dm1118->Getso1118SchLChanges(row) : nullptr;
    FParts[Contested].Table = row >= 0 ? Dm1118->Getso1118SchLContested(row) : nullptr;
    for (TPart part : {Increase, Decrease, Changes, Contested})
        FillAndSelect(part);
    // The base turn runs after the lists are filled and selected.
    TFm1118Page::PageTurn(sender);
}

// Leaving the page drops the table pointers, so no handler reaches the previous row's tables.
void TFm1118SchL::PageTurning(QObject*, QObject*)
{
    for (TPartControls& part : FParts)
        part.Table = nullptr;
}

// Builds the tab-separated entry laid out by the part's stops. An entry is empty for a null table
// or an out-of-range row.
QString TFm1118SchL::Entry(TPart part, int row) const
{
    TCalcSchedule* table = FParts[part].Table;
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    const auto cell = [&](const QString& column) { return table->GetSchItem(row, column)->Text(); };
    if (part == Changes) {
        // A change row's entry shows its tax types and the totals the calc sums over them.
        const Tclc1118SchLChanges changes(table);
        return cell(u"BackYear"_s) + u'\t' + changes.GetTaxTypes(row) + u'\t' +
               F1118::rjn(changes.GetTotal(row, u"Redetermined"_s)) + u'\t' +
               F1118::rjn(changes.GetTotal(row, u"Return"_s)) + u'\t' +
               F1118::rjn(changes.GetTotal(row, u"Difference"_s));
    }
    if (part == Contested)
        return cell(u"BackYear"_s) + u'\t' + F1118::CorpName(cell(u"CorpID"_s)) + u'\t' + cell(u"Country"_s) + u'\t' +
               F1118::rjn(cell(u"Claimed"_s));
    // For Parts 1 and 2, field 3 is the local amount, 4 the dollars and 5 the revised tax.
    // AfterRecalculate reads fields 3 and 5.
    const TSchLRedetermination& p = SchL_Parts[part];
    return cell(u"BackYear"_s) + u'\t' + F1118::CorpName(cell(u"CorpID"_s)) + u'\t' + cell(u"Country"_s) + u'\t' +
           F1118::rjn(cell(p.Local), SchL_AmountChars) + u'\t' + F1118::rjn(cell(p.Dollars), SchL_AmountChars) + u'\t' +
           F1118::rjn(cell(u"RevisedTax"_s), SchL_AmountChars);
}

void TFm1118SchL::FillAndSelect(TPart part)
{
    TPartControls& p = FParts[part];
    // Refills every entry through Entry, then selects a row of the table.
    F1118::FillList(p.List, p.Table, [this, part](int row) { return Entry(part, row); });
    F1118::SelectRow(p.List, p.Table);
}

void TFm1118SchL::lsClick(TPart part)
{
    TPartControls& p = FParts[part];
    // Only the Changes part binds extra edits on selection: the tax-type amounts of the chosen
    // back year.
    std::function<void(int)> bind;
    if (part == Changes)
        bind = [this](int row) { BindTaxTypes(row); };
    ListClick(p.List, p.Table, bind, [this, part](bool selected) { EnablePart(part, selected); });
}

void TFm1118SchL::EnablePart(TPart part, bool selected)
{
    TPartControls& p = FParts[part];
    EnableControl(p.Delete, selected);
    // The Delete button and the details follow whether a row is selected.
    F1118::EnableDetail(p.Detail, selected);
}

void TFm1118SchL::BindTaxTypes(int row)
{
    TCalcSchedule* changes = FParts[Changes].Table;
    Tclc1118SchLChanges clc(changes);
    // Creates any missing tax-type records first, so FindTaxType can find each of the nine.
    clc.CreateAllTaxTypes(row);
    TCalcSchedule* types = Dm1118->GetsoSchLTaxTypes(changes, row);
    for (int i = 0; i < int(std::size(SchL_TaxTypes)); ++i) {
        // A type not found gets an empty path, which leaves its edits unbound.
        const int record = types ? clc.FindTaxType(row, QString::fromUtf16(SchL_TaxTypes[i].Code)) : -1;
        const auto path = [&](const char16_t* column) {
            return record >= 0 ? types->GetSchItem(record, column)->CalcPath() : QString();
        };
        FRedetermined[i]->SetCalcNm(path(u"Redetermined"));
        FReturn[i]->SetCalcNm(path(u"Return"));
        if (QString::fromUtf16(SchL_TaxTypes[i].Code) == u"US"_s)
            edDifferenceUS->SetCalcNm(path(u"Difference"));
    }
}

void TFm1118SchL::UnbindTaxTypes()
{
    // Clears every tax-type edit's binding, including the US difference.
    for (TSEdit* edit : FRedetermined + FReturn)
        edit->SetCalcNm({});
    edDifferenceUS->SetCalcNm({});
}

void TFm1118SchL::RebuildEntry(TPart part)
{
    TPartControls& p = FParts[part];
    // Only the selected row's entry is rewritten, and only when it lies within the table.
    const int row = F1118::SelectedRow(p.List);
    if (p.Table && row >= 0 && row < p.Table->RowCount())
        F1118::SetEntry(p.List, row, Entry(part, row));
}

void TFm1118SchL::AfterRecalculate(QObject* sender)
{
    // For Parts 1 and 2, the entry is rebuilt when the stored local amount or revised tax no
    // longer matches the list fields 3 and 5, or when the rate edit sent the recalculation. For
    // example, a local amount stored as 1000 while the entry shows 900 triggers a rebuild.
    for (TPart part : {Increase, Decrease}) {
        TPartControls& p = FParts[part];
        const int row = F1118::SelectedRow(p.List);
        if (!p.Table || row < 0 || row >= p.Table->RowCount())
            continue;
        const auto cell = [&](const QString& column) { return p.Table->GetSchItem(row, column)->Text().trimmed(); };
        const QObject* rate = part == Increase ? edLocalConvRateInc : edLocalConvRateDec;
        if (cell(SchL_Parts[part].Local) != F1118::EntryField(p.List, row, 3) ||
            cell(u"RevisedTax"_s) != F1118::EntryField(p.List, row, 5) || sender == rate)
            RebuildEntry(part);
    }
    // A tax type's amount moves the back year's totals; the claimed amount
    // is Part 5's entry.
    for (TPart part : {Changes, Contested})
        for (QWidget* control : FParts[part].Detail)
            if (control == sender) {
                RebuildEntry(part);
                break;
            }
}

void TFm1118SchL::BackYearExit(TPart part, TSEdit* edit)
{
    // The edit wrote its entry before its checks; a refused date never
    // reaches the list.
    F1118::CheckDate(edit);
    RebuildEntry(part);
}

void TFm1118SchL::CountryChange(TPart part, TQoComboBox* combo)
{
    // Writes the chosen value to the combo's element first, so the rebuilt entry shows the new
    // country.
    if (ICalcElement* element = combo->Calc())
        element->SetText(combo->Value());
    RebuildEntry(part);
}

void TFm1118SchL::AddClick(TPart part)
{
    TPartControls& p = FParts[part];
    // Nothing is added without a bound table or a data module.
    if (!p.Table || !Dm1118)
        return;
    // A change row needs no corporation. It starts with all its tax-type records created.
    if (part == Changes) {
        const int row = p.Table->AddRow();
        p.Table->SetCurrent(row);
        Tclc1118SchLChanges(p.Table).CreateAllTaxTypes(row);
        FillAndSelect(part);
        return;
    }
    TCalcSchedule* corps = Dm1118->so1118Corp;
    // The message names the part: "Part 5" for contested taxes, the part's title otherwise.
    if (corps->RowCount() == 0) {
        F1118::Inform(u"Use the Foreign Corporations button at the top of the form to add corporations before "
                      u"creating a new Schedule L, "_s +
                      (part == Contested ? SchL_ContestedTitle : SchL_Parts[part].Title));
        return;
    }
    F1118::TPicked picked;
    // Cancelling the pick adds no row.
    if (!F1118::PickCorporation(this, true, picked))
        return;
    const int row = p.Table->AddRow();
    p.Table->SetCurrent(row);
    p.Table->GetSchItem(row, u"CorpID")->SetText(corps->GetSchItem(picked.CorpRow, u"ID")->Text());
    // Contested rows have no owner type. Parts 1 and 2 start with a business name.
    if (part != Contested)
        p.Table->GetSchItem(row, u"OwnerTypeOfName")->SetText(BUS_NAME());
    // The country is copied from the corporation's record at the time of adding.
    p.Table->GetSchItem(row, u"Country")->SetText(corps->GetSchItem(picked.CorpRow, u"Country")->Text());
    FillAndSelect(part);
}

QString TFm1118SchL::CategoryDescription() const
{
    const int row = SchLRow();
    if (row < 0)
        return {};
    TCalcSchedule* schL = Dm1118->so1118SchL;
    const QString category = schL->GetSchItem(row, u"Category")->Text();
    // For example, a GEN category gives "\"General category income\"", with the country added when
    // the category needs one and the row has one.
    QString text = SchL_Quoted(Dm1118->GetLongCategoryName(category));
    // The row's own country names the Schedule L deleted from, whichever
    // 1118 the list page holds as current.
    const QString country = schL->GetSchItem(row, u"CategoryCountry")->Text().trimmed();
    if (Dm1118->NeedsCatCountry(category) && !country.isEmpty())
        text += u" associated with "_s + SchL_Quoted(CountryCodeToName(country));
    return text;
}

void TFm1118SchL::DeleteClick(TPart part)
{
    TPartControls& p = FParts[part];
    const int row = F1118::SelectedRow(p.List);
    // Nothing happens without a selected row within the table.
    if (!p.Table || row < 0 || row >= p.Table->RowCount())
        return;
    const auto cell = [&](const char16_t* column) { return p.Table->GetSchItem(row, column)->Text(); };
    QString question;
    if (part == Changes) {
        // A change row is named by its back year, the others by corporation and, if set, its
        // country's name.
        question = u"Delete Schedule L, Part 3, change record for Back Year = "_s + cell(u"BackYear");
    } else {
        const QString id = cell(u"CorpID");
        question = (part == Increase   ? u"Delete Schedule L, Part 1, Increase record for "_s
                    : part == Decrease ? u"Delete Schedule L, Part 2, Decrease record for "_s
                                       : u"Delete Schedule L, Part 5, contested tax of "_s) +
                   SchL_Quoted(F1118::CorpName(id));
        if (const QString country = F1118::CorpCountry(id).trimmed(); !country.isEmpty())
            question += u" in "_s + CountryCodeToName(country);
    }
    // Every question ends with the Schedule L's category description and the confirmation.
    question += u" for the following 1118: "_s + CategoryDescription() + u". Are you sure?"_s;
    if (!F1118::AskDelete(question))
        return;
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    // The tax-type edits are bound to the row's nested records, so they are unbound as well.
    if (part == Changes)
        UnbindTaxTypes();
    p.Table->DeleteRecord(row);
    // Deleting the last row moves the current row to the new last one, or to -1 when the table is
    // empty.
    if (p.Table->Current() >= p.Table->RowCount())
        p.Table->SetCurrent(p.Table->RowCount() - 1);
    // The calc layer is set up again after the delete, then the list is refilled and a row
    // selected.
    SetupCalcLayer();
    FillAndSelect(part);
}

void TFm1118SchL::bbCorporationsClick()
{
    // The corporation dialog may change names or countries, so the lists that show corporations
    // are refilled. Changes entries show none.
    F1118::ShowForeignCorporations(this);
    FillAndSelect(Increase);
    FillAndSelect(Decrease);
    FillAndSelect(Contested);
}
