/*
 * Builds and runs the Schedule E page. Part 1 binds edits and combos to paths under
 * Dm1118.so1118.soSchAandSchB. Part 2 shows a tabbed list of the tiered corporations held for the
 * current Schedule A row, and its detail fields bind under that row's soTiered path. The
 * constructor lays out the page and captures the control pointers that the other methods use.
 * PageTurn refreshes the year, header and corporation labels, enables Part 1 only when a Schedule
 * A row is current, loads that row's tiered schedule into soThis and refills the list. After that,
 * list clicks, New, Delete and field exits keep the list lines, the enabled fields and the tier
 * currency name in step with soThis.
 */
#include "modules/foreign/f1118/U1118SchE.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchParts.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// A static object that pairs the class name with a factory lambda building the page on the given
// parent; it is used only for its construction.
const TOvarisClass RegisteredFm1118SchE(u"TFm1118SchE", [](QWidget* p) -> QWidget* { return new TFm1118SchE(p); });

// Binding path prefixes. Part 1 controls add a column name to kSchERow, and Part 2 detail controls
// add it to kSchETier, which goes one level deeper into the row's tiered records.
const QString kSchERow = u"Dm1118.so1118.soSchAandSchB."_s;
const QString kSchETier = u"Dm1118.so1118.soSchAandSchB.soTiered."_s;
// The list and its heading label share these stops, so the headings line up with the four
// tab-separated columns that Entry writes: name, PTEP, taxes and distributions.
const QList<int> kSchEStops = {38, 51, 64};
// Caps the tiered corporation name edit at 36 characters.
constexpr int kSchENameChars = 36;

// Both country combos use this list. The leading empty item lets a row carry no country, and the
// country codes follow it.
QStringList SchE_Countries()
{
    QStringList items{QString()};
    items << CountryCodes();
    return items;
}

}  // namespace

// Forwards the class name and 20216 to the base. It builds the page, then looks up the section
// labels whose positions mark where Part 1 and Part 2 controls begin.
TFm1118SchE::TFm1118SchE(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchE"_s, 20216)
{
    // Line 7 to 9: what Part 2 brings, what the preparer adds, the total.
    const auto threeWay = [](const QString& caption, const QString& clc, const QString& other, const QString& total) {
        return Row(caption, {Label(u"lbFrom"_s + clc, u"From Part 2:"_s), Amount(u"ed"_s + clc, kSchERow + clc).Display(),
                             Label(u"lbOther"_s + other, u"Other:"_s), Amount(u"ed"_s + other, kSchERow + other),
                             Amount(u"ed"_s + total, kSchERow + total).Display()});
    };
    // Attached to the name and the three amount edits, because those are exactly the fields shown
    // in a list line. Leaving one rewrites the selected line at once.
    const auto tierExit = [this](TSEdit*) { RebuildEntry(); };
    // HeadingText builds the list heading from the four column captions and the same kSchEStops,
    // so the header matches the list columns.
    const QString headings = F1118Sch::HeadingText({{u"Recipient Foreign Corporation"_s}, {u"PTEP"_s, 12},
                                                    {u"Taxes"_s, 12}, {u"Distributions"_s, 13}},
                                                   kSchEStops);

    // The two Part sections are named lbPart1 and lbPart2. The lookups after BuildPage depend on
    // these names, and PageTurn and EnableTierFields use them as range bounds.
    BuildPage(this, Page(u"Schedule E (Form 1118)"_s, {
        Section(u"Tax Deemed Paid w Respect to Previously Taxed Earnings and Profits (PTEP)"_s, {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbHeader"_s)}),
            Row({Button(u"btForeignCorps"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
                ForeignCorporationsClick();
            })}),
        }),
        Section(u"Part 1  Tax Deemed Paid by Domestic Corporation Filing Return"_s, {
            Row(u"Foreign corporation:"_s, {Label(u"lbCode"_s).To(&lbCode), Label(u"lbName"_s).To(&lbName)}),
            Row(u"3  Country of Incorporation (if different than country listed above)"_s,
                {Combo(u"cbSchEIncorpCountry"_s, kSchERow + u"SchEIncorpCountry"_s, SchE_Countries()).Mapped().Chars(30)}),
            Row(u"4  Functional currency"_s, {Edit(u"edCurrency"_s).Display().Chars(4).To(&edCurrency),
                                               Label(u"lbCurrencyName"_s).To(&lbCurrencyName)}),
            Row(u"5  PTEP group"_s,
                {Combo(u"cbSchEGroupCode"_s, kSchERow + u"SchEGroupCode"_s, F1118Sch::PTEPGroupItems()).Mapped()}),
            Row(u"6  PTEP year"_s, {Edit(u"edSchEYear"_s, kSchERow + u"SchEYear"_s).Mask(u"9999"_s)}),
            threeWay(u"7  PTEP in annual PTEP account"_s, u"SchEPTEPPTEPClc"_s, u"SchEPTEPPTEPOther"_s,
                     u"SchEPTEPPTEP"_s),
            threeWay(u"8  Taxes in annual PTEP account"_s, u"SchEPTEPTaxesClc"_s, u"SchEPTEPTaxesOther"_s,
                     u"SchEPTEPTaxes"_s),
            threeWay(u"9  PTEP distributed"_s, u"SchEPTEPDistClc"_s, u"SchEPTEPDistOther"_s, u"SchEPTEPDist"_s),
            Row(u"10  Divide line 9 by line 7"_s,
                {Edit(u"edSchEDivide"_s, kSchERow + u"SchEDivide"_s).Display().Chars(12)}),
            Row(u"11  Tax deemed paid. Multiply line 8 by line 10"_s,
                {Amount(u"edSchEDeemedPaid"_s, kSchERow + u"SchEDeemedPaid"_s).Display()}),
        }).Named(u"lbPart1"_s),
        Section(u"Part 2  Tax Deemed Paid by First- and Lower-Tier Foreign Corporations"_s, {
            Row(u"Distributing corporation:"_s,
                {Label(u"lbCodePart2"_s).To(&lbCodePart2), Label(u"lbNamePart2"_s).To(&lbNamePart2)}),
            Row({Label(u"lbHeadings"_s, headings)}).Across(),
            Row({List(u"ls"_s, kSchEStops).Rows(5).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"btNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { NewClick(); }).To(&btNew),
                 Button(u"btDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { DeleteClick(); }).To(&btDelete)}),
            Row(u"Name"_s, {Edit(u"edName"_s, kSchETier + u"Name"_s).Length(kSchENameChars).To(&edName).Exit(tierExit)}),
            Row(u"EIN"_s, {Edit(u"edEIN"_s, kSchETier + u"EIN"_s).Mask(u"99-9999999"_s).Exit([](TSEdit* edit) {
                     // Checks the EIN when the edit is left. In the test, a partial EIN keeps the
                     // earlier value, leaves focus in the edit and raises one message.
                     F1118::CheckEIN(edit);
                 })}),
            Row(u"or Reference ID number"_s, {Edit(u"edRefIDNum"_s, kSchETier + u"RefIDNum"_s).Length(15)}),
            Row(u"Tax year end (mm/yy)"_s,
                {Edit(u"edTaxYearEnd"_s, kSchETier + u"TaxYearEnd"_s).Mask(u"99/99"_s).Exit([](TSEdit* edit) {
                     // Checks the tax year end the same way. In the test, a partial value such as
                     // 1 is refused and the stored 12/24 stays.
                     F1118::CheckTaxYearEnd(edit);
                 })}),
            Row(u"Country"_s, {Combo(u"cbCountry"_s, kSchETier + u"Country"_s, SchE_Countries()).Mapped().Chars(30)}),
            Row(u"Functional currency"_s, {Edit(u"edTierCurrency"_s, kSchETier + u"Currency"_s).Length(3).Upper(),
                                           Label(u"lbTierCurrencyName"_s).To(&lbTierCurrencyName)}),
            Row(u"PTEP group"_s, {Combo(u"cbGroupCode"_s, kSchETier + u"GroupCode"_s, F1118Sch::PTEPGroupItems()).Mapped()}),
            Row(u"PTEP year"_s, {Edit(u"edPTEPYear"_s, kSchETier + u"PTEPYear"_s).Mask(u"9999"_s)}),
            Row(u"PTEP"_s, {Amount(u"edPTEPPTEP"_s, kSchETier + u"PTEPPTEP"_s).Exit(tierExit)}),
            Row(u"Taxes"_s, {Amount(u"edPTEPTaxes"_s, kSchETier + u"PTEPTaxes"_s).Exit(tierExit)}),
            Row(u"Distributions"_s, {Amount(u"edPTEPDist"_s, kSchETier + u"PTEPDist"_s).Exit(tierExit)}),
            Row(u"Divide"_s, {Edit(u"edDivide"_s, kSchETier + u"Divide"_s).Display().Chars(12)}),
            Row(u"Tax deemed paid"_s, {Amount(u"edDeemedPaid"_s, kSchETier + u"DeemedPaid"_s).Display()}),
        }).Named(u"lbPart2"_s),
    }));
    // These lookups must come after BuildPage, because the named labels and controls only exist
    // once the page is built.
    FindFrameLabels();
    lbPart1 = FindControl<QLabel>(this, u"lbPart1"_s);
    lbPart2 = FindControl<QLabel>(this, u"lbPart2"_s);
    // Passes the heading label and the list to UseListFont so that the tabbed heading text is
    // drawn to match the list.
    F1118Sch::UseListFont(FindControl<QLabel>(this, u"lbHeadings"_s), ls);
}

TFm1118SchE::~TFm1118SchE() = default;

// The order matters. ShowCorporation and soThis both depend on the current Schedule A row,
// FillAndSelect needs soThis, and the base PageTurn runs last.
void TFm1118SchE::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // A negative value means no Schedule A row is current.
    const int schARow = F1118Sch::CurrentSchARow();
    // Part 1 is the Schedule A row's: without one there is nothing to enter it in.
    F1118::EnableDetail(F1118::ControlsBetween(this, lbPart1, lbPart2,
                                               F1118::ckEdits | F1118::ckCombos | F1118::ckSpeeds),
                        schARow >= 0);
    ShowCorporation();
    // soThis is the current row's tiered schedule, or null when no row is current. NewClick,
    // DeleteClick, RebuildEntry and ShowTierCurrencyName check it before use.
    soThis = schARow >= 0 ? Dm1118->GetsoSchETiered(F1118::Current1118(), schARow) : nullptr;
    // New is enabled only when there is a schedule to add to. With no Schedule A row it stays
    // disabled, and no row is created.
    EnableControl(btNew, soThis != nullptr);
    FillAndSelect();
    TFm1118Page::PageTurn(sender);
}

// Builds one list line: the name, then PTEP, taxes and distributions, each right-justified by rjn
// and joined by tabs. For example, Lower Tier SA with 250,000, 40,000 and 125,000 gives "Lower
// Tier SA\t     250,000\t      40,000\t     125,000". Callers must ensure soThis is set and row is
// in range.
QString TFm1118SchE::Entry(int row) const
{
    return soThis->GetSchItem(row, u"Name")->Text() + u'\t' + F1118::rjn(soThis->GetSchItem(row, u"PTEPPTEP")->Text()) +
           u'\t' + F1118::rjn(soThis->GetSchItem(row, u"PTEPTaxes")->Text()) + u'\t' +
           F1118::rjn(soThis->GetSchItem(row, u"PTEPDist")->Text());
}

// Shows the current Schedule A row's code and name in both Part headers and fills the functional
// currency from that row's corporation.
void TFm1118SchE::ShowCorporation()
{
    TCalcSchedule* rows = F1118Sch::SchARows();
    const int row = F1118Sch::CurrentSchARow();
    F1118Sch::ShowIdentification(rows, row, lbCode, lbName);
    F1118Sch::ShowIdentification(rows, row, lbCodePart2, lbNamePart2);
    // The currency comes from the corporation found by the row's CorpID and is trimmed. With no
    // current row, or a blank code, the edit and the currency name are both cleared.
    const QString currency =
        row >= 0 ? Dm1118->GetCorpCurrency(rows->GetSchItem(row, u"CorpID")->Text()).trimmed() : QString();
    edCurrency->setText(currency);
    lbCurrencyName->setText(currency.isEmpty() ? QString() : Dm1118->GetCurrencyName(currency));
}

void TFm1118SchE::ShowTierCurrencyName()
{
    QString name;
    // Reads soThis's current record, not the list selection. The name is looked up only when the
    // schedule exists, the record is in range and the trimmed code is not blank; otherwise the
    // label is cleared.
    if (soThis && soThis->Current() >= 0 && soThis->Current() < soThis->RowCount())
        if (const QString code = soThis->GetSchItem(soThis->Current(), u"Currency")->Text().trimmed(); !code.isEmpty())
            name = Dm1118->GetCurrencyName(code);
    lbTierCurrencyName->setText(name);
}

void TFm1118SchE::FillAndSelect()
{
    // FillList writes one Entry line per record of soThis, then SelectRow sets the list selection
    // from soThis.
    F1118::FillList(ls, soThis, [this](int row) { return Entry(row); });
    F1118::SelectRow(ls, soThis);
}

void TFm1118SchE::lsClick()
{
    // Hands the list and soThis to the shared ListClick, with EnableTierFields as the callback
    // that receives whether a row is selected.
    ListClick(ls, soThis, {}, [this](bool selected) { EnableTierFields(selected); });
}

void TFm1118SchE::EnableTierFields(bool selected)
{
    // Enables the edits, combos and speed buttons found from lbPart2 with no closing label only
    // while a tiered row is selected. Delete follows the same state.
    F1118::EnableDetail(
        F1118::ControlsBetween(this, lbPart2, nullptr, F1118::ckSpeeds | F1118::ckEdits | F1118::ckCombos), selected);
    EnableControl(btDelete, selected);
    // Clearing the label when nothing is selected keeps a previous row's currency name from
    // staying on screen.
    if (selected)
        ShowTierCurrencyName();
    else
        lbTierCurrencyName->clear();
}

void TFm1118SchE::RebuildEntry()
{
    // Rewrites only the selected line from the stored data. If nothing is selected, or the row is
    // out of range, it does nothing.
    const int row = F1118::SelectedRow(ls);
    if (soThis && row >= 0 && row < soThis->RowCount())
        F1118::SetEntry(ls, row, Entry(row));
}

void TFm1118SchE::AfterRecalculate(QObject*)
{
    // The stored currency can change when values are recalculated (the edit stores upper case, so
    // eur becomes EUR). The name label is refreshed whenever a tier row is selected.
    if (soThis && F1118::SelectedRow(ls) >= 0)
        ShowTierCurrencyName();
}

void TFm1118SchE::NewClick()
{
    if (!soThis)
        return;
    // Adds a record with the placeholder name and makes it current, so that FillAndSelect selects
    // it. Focus then goes to the name with its text selected, so typing replaces the placeholder.
    const int row = soThis->AddRow();
    soThis->GetSchItem(row, u"Name")->SetText(u"New Corporation"_s);
    soThis->SetCurrent(row);
    FillAndSelect();
    edName->setFocus(Qt::OtherFocusReason);
    edName->selectAll();
}

void TFm1118SchE::DeleteClick()
{
    // The selection is validated before any prompt. The prompt names the corporation, e.g. "Delete
    // Second Tier SA. Are you sure?", and only a confirmed answer deletes the record and refills
    // the list.
    const int row = F1118::SelectedRow(ls);
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return;
    if (!F1118::AskDelete(u"Delete "_s + soThis->GetSchItem(row, u"Name")->Text() + u". Are you sure?"_s))
        return;
    soThis->DeleteRecord(row);
    FillAndSelect();
}

void TFm1118SchE::ForeignCorporationsClick()
{
    // Makes the row's corporation current before the dialog opens. ShowCorporation runs afterwards
    // so that the labels and currency reflect any changes made there.
    F1118Sch::MakeRowCorpCurrent();
    F1118::ShowForeignCorporations(this);
    ShowCorporation();
}
