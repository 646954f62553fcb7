/*
 * Builds and runs the list page for a corporation's Forms 1118. The constructor lays the page out,
 * binding each amount control to a field of the current 1118 row (Dm1118.so1118) or to a Dm1118
 * total. PageCreate and PageTurn point soThis at that schedule before calling the base page.
 * Clicking an entry copies the row's category, country and paid-or-accrued into Dm1118's
 * current-category cells, and WriteCategory copies those cells back into a row after the category
 * dialog closes with OK. Adding or deleting a row is wrapped in ReleaseCalcLayer and
 * SetupCalcLayer, and speed buttons jump to the schedule pages that feed the totals.
 */
#include "modules/foreign/f1118/U1118List.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/f1118/Dg1118Category.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that makes a TFm1118List under the given parent widget; it
// is a namespace-scope object, so it exists before any page is asked for.
const TOvarisClass RegisteredFm1118List(u"TFm1118List", [](QWidget* p) -> QWidget* { return new TFm1118List(p); });

// Prefix of every per-1118 field; List1118Shown(u"Dividends") binds control edDividends to
// Dm1118.so1118.Dividends, the value of the current 1118 row.
const QString kList1118 = u"Dm1118.so1118."_s;

// The entry the list's hint was last set for; one for every list page.
int List1118HintedEntry = -1;

// A read-only amount (Display) sized for 12 characters; used for lines that are computed or
// brought in from schedule pages.
TControlDef List1118Shown(const QString& field)
{
    return Amount(u"ed"_s + field, kList1118 + field).Display().Chars(12);
}

// The same binding as List1118Shown but editable, for the lines the preparer types on this page,
// such as HighTaxKickout or the IncomeFromReturn override.
TControlDef List1118Entry(const QString& field) { return Amount(u"ed"_s + field, kList1118 + field).Chars(12); }

// mid(2) drops the element's first two characters, so u"ce1118TaxCredit" gives control
// ed1118TaxCredit bound to Dm1118.ce1118TaxCredit, a module total rather than a per-row field.
TControlDef List1118Total(const QString& element)
{
    return Amount(u"ed"_s + element.mid(2), u"Dm1118."_s + element).Display().Chars(12);
}

}  // namespace

TFm1118List::TFm1118List(QWidget* parent) : TFm1118Page(parent, u"TFm1118List"_s, 20212)
{
    // Makes a speed button whose press runs the given action and ignores the button pointer; the
    // action is moved into the handler so each button owns its own copy.
    const auto jump = [](const QString& name, std::function<void()> action) {
        return Speed(name).Pressed([action = std::move(action)](QAbstractButton*) { action(); });
    };
    const auto toSchA = [this] { Jump(edTotalIncomeLoss, Dm1118->Input1118SchA); };

    // Controls given To(&member) are stored in members here; the Schedule B, Part II section is
    // named lbSchBPart2 so it can be found after building and used as the start of the controls
    // that EnableFields switches.
    BuildPage(this, Page(u"Form 1118 - Foreign Tax Credit - Corporations"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Row(u"Reduction in credit for international boycott operations"_s,
                {Amount(u"edBoycott"_s, u"Dm1118.ce1118Boycott"_s).Chars(12)}),
            Row(u"Total foreign tax credit"_s, {List1118Total(u"ce1118TaxCredit"_s)}),
        }),
        Section(u"Separate foreign tax credit by category"_s, {
            Row(u"951A:"_s, {List1118Total(u"ce1118951A"_s)}),
            Row(u"FB:"_s, {List1118Total(u"ce1118FB"_s)}),
            Row(u"PAS:"_s, {List1118Total(u"ce1118PAS"_s)}),
            Row(u"GEN:"_s, {List1118Total(u"ce1118GEN"_s)}),
            Row(u"901j:"_s, {List1118Total(u"ce1118901j"_s)}),
            Row(u"RBT:"_s, {List1118Total(u"ce1118RBT"_s)}),
            Row(u"Total:"_s, {List1118Total(u"ce1118CategoryTotal"_s)}),
        }),
        Section(u"Forms 1118 (one for each category of income)"_s, {
            Note(u"Category\tSanctioned/Treaty Country"_s),
            Row({List(u"ls"_s, {12}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { bbNewClick(); }),
                 Button(u"bbEdit"_s, u"Edit"_s).Pressed([this](QAbstractButton*) { bbEditClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); }),
                 Button(u"bbCorps"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) { bbCorpsClick(); })}),
            Row({Button(u"bbSchL"_s, u"Schedule L, Frgn Tax Re- determinations"_s).Pressed([this](QAbstractButton*) {
                     // Schedule L is opened for the selected 1118's category and country, not for
                     // the whole list.
                     bbSchLClick();
                 }),
                 Button(u"bbSchA"_s, u"Schedule A && Sch B, Part 1 Detail"_s).Pressed([this](QAbstractButton*) {
                     // Schedule A takes no selection check here; EnableFields disables this button
                     // while no 1118 is current.
                     bbSchAClick();
                 })}),
        }),
        Section(u"Schedule A - Income or (Loss) Before Adjustments (totals)"_s, {
            Row({Label(u"lbHeader"_s, u"Foreign Tax Credit ()"_s)}),
            Row(u"3a  Inclusions (excluding gross-up)"_s, {List1118Shown(u"InclusionsGrossUpExcl"_s)}),
            Row(u"3b  Section 78 gross-up"_s, {List1118Shown(u"InclusionsGrossUp"_s)}),
            Row(u"4  Dividends"_s, {List1118Shown(u"Dividends"_s)}),
            Row(u"5  Interest"_s, {List1118Shown(u"Interest"_s)}),
            Row(u"6  Gross rents, royalties, and license fees"_s, {List1118Shown(u"Rents"_s)}),
            Row(u"7  Gross income from sales"_s, {List1118Shown(u"Sales"_s)}),
            Row(u"8  Gross income from performance of services"_s, {List1118Shown(u"Performance"_s)}),
            Row(u"9  Section 986(c), 987 and 988 gains"_s, {List1118Shown(u"CurrencyGain"_s)}),
            Row(u"11  Other"_s, {List1118Shown(u"OtherIncome"_s)}),
            Row(u"12  Total income (add lines 3a through 11)"_s, {List1118Shown(u"TotalIncome"_s)}),
            Row(u"13a  Dividends received deduction"_s, {List1118Shown(u"DivReceived"_s)}),
            Row(u"13b  Deduction for foreign-derived intangible income"_s, {List1118Shown(u"FrgnIntang"_s)}),
            Row(u"13c  Deduction for global intangible low-taxed income"_s, {List1118Shown(u"LowTaxed"_s)}),
            Row(u"13d  Rental, royalty, and licensing: depreciation, depletion, and amortization"_s,
                {List1118Shown(u"Depreciation"_s)}),
            Row(u"13e  Rental, royalty, and licensing: other expenses"_s, {List1118Shown(u"OtherRentalExp"_s)}),
            Row(u"13f  Expenses related to gross income from sales"_s, {List1118Shown(u"SalesExp"_s)}),
            Row(u"13g  Expenses related to gross income from performance of services"_s,
                {List1118Shown(u"PerformanceExp"_s)}),
            Row(u"13h  Section 986(c), 987 and 988 losses"_s, {List1118Shown(u"CurrencyLoss"_s)}),
            Row(u"13j  Other definitely allocable deductions"_s, {List1118Shown(u"OtherAllocable"_s)}),
            Row(u"13k  Total definitely allocable deductions"_s, {List1118Shown(u"TotalAllocable"_s)}),
            Row(u"14  Apportioned share of deductions"_s, {List1118Shown(u"Apportioned"_s)}),
            Row(u"15  Net operating loss deduction"_s, {List1118Shown(u"NOL"_s)}),
            Row(u"16  Total deductions (add lines 13k through 15)"_s, {List1118Shown(u"TotalDeduc"_s)}),
            Row(u"17  Total income or (loss) before adjustments (subtract line 16 from line 12)"_s,
                {List1118Shown(u"TotalIncomeLoss"_s).To(&edTotalIncomeLoss), jump(u"sbSchA17"_s, toSchA)}),
        }),
        Section(u"Schedule B, Part II - Separate Foreign Tax Credit"_s, {
            Row({Label(u"lbHeaderB"_s, u"Foreign Tax Credit ()"_s).To(&lbHeaderB)}),
            Row(u"1a  Total foreign taxes paid or accrued (Part I, column 2(j))"_s,
                {List1118Shown(u"SchBPart1PorA"_s).To(&edSchBPart1PorA),
                 jump(u"sbB1a"_s, [this] { Jump(edSchBPart1PorA, Dm1118->Input1118SchA); })}),
            Row(u"1b  Foreign taxes previously suspended and released this year"_s,
                {List1118Entry(u"PYTaxSuspended"_s)}),
            Row(u"2  Total taxes deemed paid (Part I, column 3)"_s,
                {List1118Shown(u"SchBPart1Deemed"_s).To(&edSchBPart1Deemed),
                 jump(u"sbB2"_s, [this] { Jump(edSchBPart1Deemed, Dm1118->Input1118SchA); })}),
            Row(u"3  Reductions of taxes paid, accrued, or deemed paid (Schedule G)"_s,
                {List1118Shown(u"SchGTotal"_s).To(&edSchGTotal),
                 jump(u"sbB3"_s, [this] { Jump(edSchGTotal, Dm1118->Input1118SchG); })}),
            Row(u"4  Taxes reclassified under the high-tax kickout"_s, {List1118Entry(u"HighTaxKickout"_s)}),
            Row(u"5  Carryover of foreign taxes plus carrybacks to the current year"_s,
                {List1118Entry(u"CarryBack"_s)}),
            Row(u"      Schedule I, Part III, line 3:"_s, {List1118Shown(u"SchILimitation"_s)}),
            Row(u"      Total line 5:"_s, {List1118Shown(u"COandCB"_s)}),
            Row(u"6  Total foreign taxes available for credit (combine lines 1a through 5)"_s,
                {List1118Shown(u"FrgnTaxTotal"_s)}),
            Row(u"7  Taxable income from sources outside the United States"_s,
                {List1118Shown(u"IncomeFromSch"_s)}),
            Row(u"      Schedule A:"_s,
                {List1118Shown(u"IncomeFromSchA"_s).EnterDetail([toSchA](TSEdit*) { toSchA(); }),
                 jump(u"sbB7"_s, toSchA)}),
            Row(u"      Schedule J override:"_s, {List1118Entry(u"IncomeFromSchAOvr"_s)}),
            Row(u"8a  Total taxable income from all sources"_s, {List1118Shown(u"IncomeAllSources"_s)}),
            Row(u"      From the return:"_s, {List1118Shown(u"IncomeFromReturnClc"_s)}),
            Row(u"      Override:"_s, {List1118Entry(u"IncomeFromReturn"_s)}),
            Row(u"8b  Adjustments to line 8a:  Sch H, Part 2, Ln 4:"_s,
                {List1118Shown(u"SchHPart2Sec245A"_s).To(&edSchHPart2Sec245A),
                 jump(u"sbSchH2"_s, [this] { Jump(edSchHPart2Sec245A, Dm1118->Input1118SchHPart2, false); })}),
            Row(u"      Sch H, Part 3, Ln 4:"_s, {List1118Shown(u"SchHPart3Sec245A"_s)}),
            Row(u"      Other:"_s, {List1118Entry(u"OtherAdj"_s)}),
            Row(u"8c  Subtract line 8b from line 8a"_s, {List1118Shown(u"Income"_s)}),
            Row(u"9  Divide line 7 by line 8c"_s,
                {Edit(u"edUSFraction"_s, kList1118 + u"USFraction"_s).Display().Chars(12)}),
            Row(u"10  Total U.S. income tax against which credit is allowed"_s, {List1118Shown(u"TaxOnReturn"_s)}),
            Row(u"11  Credit limitation (multiply line 10 by line 9)"_s, {List1118Shown(u"CreditLimit"_s)}),
            Row(u"12  Increase in limitation (section 960(c))"_s, {List1118Entry(u"CreditIncrease"_s)}),
            Row(u"13  Total limitation (add lines 11 and 12)"_s, {List1118Shown(u"CreditAllowed"_s)}),
            Row(u"14  Separate foreign tax credit (enter the smaller of line 6 or line 13)"_s,
                {List1118Shown(u"Credit"_s)}),
        }).Named(u"lbSchBPart2"_s),
        Section(u"Schedule I - Reduction of Oil and Gas Extraction Taxes"_s, {
            Row({Label(u"lbHeaderI"_s, u"Foreign Tax Credit ()"_s).To(&lbHeaderI)}),
            Note(u"Part II - Reduction of taxes paid, accrued, or deemed paid on foreign oil and gas extraction income"_s),
            Row(u"1  Total foreign oil and gas extraction income (Part I)"_s,
                {List1118Shown(u"SchIOilAndGasInc"_s).To(&edSchIOilAndGasInc),
                 jump(u"sbI1"_s, [this] { Jump(edSchIOilAndGasInc, Dm1118->Input1118SchI); })}),
            Row(u"      Section 907(c)(4) recapture:"_s, {List1118Entry(u"SchISec907Recap"_s)}),
            Row(u"      Income less recapture:"_s, {List1118Shown(u"SchILessRecap"_s)}),
            Row(u"2  Multiply line 1 by the highest U.S. corporate tax rate"_s, {List1118Shown(u"SchIHighTaxRate"_s)}),
            Row(u"3  Total taxes paid, accrued, or deemed paid on that income (Part I)"_s,
                {List1118Shown(u"SchITaxFromPart1"_s).To(&edSchITaxFromPart1),
                 jump(u"sbI3"_s, [this] { Jump(edSchITaxFromPart1, Dm1118->Input1118SchI); })}),
            Row(u"4  Reduction (subtract line 2 from line 3)"_s, {List1118Shown(u"SchIReduction"_s)}),
            Note(u"Part III - Foreign oil and gas taxes carryover"_s),
            Row(u"1  Excess of line 2 over line 3 of Part II"_s, {List1118Shown(u"SchIExcess"_s)}),
            Row(u"2  Carryover of foreign oil and gas tax to the current year (attach computation)"_s,
                {List1118Entry(u"SchIFrgnTaxCO"_s).To(&edSchIFrgnTaxCO).EnterDetail([this](TSEdit*) {
                     sbCOComputationClick();
                 }),
                 jump(u"sbCOComputation"_s, [this] { sbCOComputationClick(); })}),
            Row(u"3  Carryover allowed (smaller of line 1 or line 2)"_s,
                {Amount(u"edSchIPart3Line3"_s, kList1118 + u"SchILimitation"_s).Display().Chars(12)}),
        }),
    }));
    FindFrameLabels();
    // Found by object name because Named only sets the name of the section's label; EnableFields
    // uses it as the point from which controls are enabled or disabled.
    lbSchBPart2 = findChild<QLabel*>(u"lbSchBPart2"_s);
    // bbSchA is built without To, so it is looked up by its name to be enabled per selection.
    bbSchA = findChild<QAbstractButton*>(u"bbSchA"_s);
    // Tracking is set on both the list and its viewport so mouse moves arrive without a button
    // held; the filter on the viewport routes them to eventFilter for the hover hint.
    ls->setMouseTracking(true);
    ls->viewport()->setMouseTracking(true);
    ls->viewport()->installEventFilter(this);
}

TFm1118List::~TFm1118List() = default;

void TFm1118List::PageCreate()
{
    // soThis is set before the base PageCreate so the base works on the 1118 schedule.
    soThis = Dm1118->so1118;
    TFm1118Page::PageCreate();
}

void TFm1118List::PageTurn(QObject* sender)
{
    // Set again on every turn as well as at creation, so the page always works on Dm1118->so1118.
    soThis = Dm1118->so1118;
    // The 1118 worked on is one of the list's: with none left no schedule
    // page may take the remembered one for current.
    if (soThis->RowCount() == 0) {
        Dm1118->ce1118CurrCategory->SetText(QString());
        Dm1118->ce1118CurrCountry->SetText(QString());
        Dm1118->ce1118CurrPaidOrAccrued->SetText(QString());
    }
    // The header, list and selection are refreshed before the base PageTurn runs.
    ShowYearAndHeader();
    FillAndSelect();
    TFm1118Page::PageTurn(sender);
}

void TFm1118List::FillAndSelect()
{
    // A country left from a category that took one is kept in the row but
    // not shown: the 1118's category takes none.
    F1118::FillList(ls, soThis, [this](int row) {
        const QString category = soThis->GetSchItem(row, u"Category")->Text();
        return category + u"\t"_s +
               (Dm1118->NeedsCatCountry(category) ? soThis->GetSchItem(row, u"CategoryCountry")->Text() : QString());
    });
    // After refilling, the selection is restored from soThis so the highlighted entry matches the
    // schedule's row.
    F1118::SelectRow(ls, soThis);
}

void TFm1118List::lsClick()
{
    // The row's values go into Dm1118's current cells, which WriteCategory later reads back; the
    // country is cleared when the category takes none, and EnableFields runs after the click is
    // handled.
    ListClick(ls, soThis, [this](int row) {
        const QString category = soThis->GetSchItem(row, u"Category")->Text();
        Dm1118->ce1118CurrCategory->SetText(category);
        Dm1118->ce1118CurrCountry->SetText(
            Dm1118->NeedsCatCountry(category) ? soThis->GetSchItem(row, u"CategoryCountry")->Text() : QString());
        Dm1118->ce1118CurrPaidOrAccrued->SetText(soThis->GetSchItem(row, u"PaidOrAccrued")->Text());
    }, [this](bool) { EnableFields(); });
}

void TFm1118List::EnableFields()
{
    ShowHeader(lbHeader);
    ShowHeader(lbHeaderB);
    ShowHeader(lbHeaderI);
    // A non-empty current category is the sign that a 1118 is selected; it gates bbSchA and every
    // speed button, check box and edit after the Schedule B, Part II label.
    const bool current = !Dm1118->ce1118CurrCategory->Text().isEmpty();
    EnableControl(bbSchA, current);
    F1118::EnableDetail(
        F1118::ControlsBetween(this, lbSchBPart2, nullptr, F1118::ckSpeeds | F1118::ckChecks | F1118::ckEdits),
        current);
}

bool TFm1118List::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse moves over the list's viewport are looked at; every event still goes on to the
    // base filter.
    if (ls && watched == ls->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A point below the last entry gives no item and a negative row, which is skipped, so the
        // last hint stays set.
        const int entry = ls->row(ls->itemAt(move->position().toPoint()));
        if (entry >= 0)
            lsHintAt(entry);
    }
    return TFm1118Page::eventFilter(watched, event);
}

void TFm1118List::lsHintAt(int entry)
{
    // List1118HintedEntry is shared by every list page; moving within one entry returns here so
    // the tooltip is not hidden and reset on each move.
    if (entry == List1118HintedEntry)
        return;
    List1118HintedEntry = entry;
    // The shown tip is hidden first so the previous entry's hint does not stay on screen after the
    // tooltip text changes.
    QToolTip::hideText();
    ls->setToolTip(Dm1118->GetCategoryAndCountryHint(entry));
}

void TFm1118List::WriteCategory(int row)
{
    const QString category = Dm1118->ce1118CurrCategory->Text();
    // The reverse of lsClick's copy: values come from Dm1118's current cells, not from the dialog
    // object.
    soThis->GetSchItem(row, u"Category")->SetText(category);
    // For a category with no country the row's old CategoryCountry is left as it was, which is why
    // FillAndSelect hides it.
    if (Dm1118->NeedsCatCountry(category))
        soThis->GetSchItem(row, u"CategoryCountry")->SetText(Dm1118->ce1118CurrCountry->Text());
    soThis->GetSchItem(row, u"PaidOrAccrued")->SetText(Dm1118->ce1118CurrPaidOrAccrued->Text());
    soThis->SetCurrent(row);
}

void TFm1118List::bbNewClick()
{
    TFmDg1118Category dialog(this);
    // -1 rather than a row index marks the dialog as making a new 1118; Cancel returns with
    // nothing added.
    dialog.recIndex = -1;
    if (dialog.ShowModal() != mrOk)
        return;
    // The calc layer is released while the row count changes and set up again after, so it is
    // rebuilt over the new row.
    ReleaseCalcLayer();
    WriteCategory(soThis->AddRow());
    SetupCalcLayer();
    FillAndSelect();
}

void TFm1118List::bbEditClick()
{
    const int row = F1118::SelectedRow(ls);
    // With nothing selected the preparer is told so and nothing opens.
    if (row < 0) {
        F1118::Inform(u"Please select an item in the list"_s);
        return;
    }
    TFmDg1118Category dialog(this);
    dialog.recIndex = row;
    if (dialog.ShowModal() != mrOk)
        return;
    // Editing keeps the row count, so the calc layer is not released around the write.
    WriteCategory(row);
    FillAndSelect();
}

void TFm1118List::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    // Unlike Edit, Delete with nothing selected returns silently.
    if (row < 0)
        return;
    const QString category = soThis->GetSchItem(row, u"Category")->Text();
    // The question reads, for example, Delete the 1118 for "<long category name>" associated with
    // "<country name>", then a carriage return and Are you sure?; the country part only appears
    // for a category that takes one.
    QString question = u"Delete the 1118 for \""_s + Dm1118->GetLongCategoryName(category) + u"\""_s;
    if (Dm1118->NeedsCatCountry(category))
        question += u" associated with \""_s + CountryCodeToName(soThis->GetSchItem(row, u"CategoryCountry")->Text()) +
                    u"\""_s;
    if (!F1118::AskDelete(question + u"\rAre you sure?"_s))
        return;
    ReleaseCalcLayer();
    soThis->DeleteRecord(row);
    // With the last 1118 gone, the current cells are cleared for the same reason PageTurn clears
    // them.
    if (soThis->RowCount() == 0) {
        Dm1118->ce1118CurrCategory->SetText(QString());
        Dm1118->ce1118CurrCountry->SetText(QString());
        Dm1118->ce1118CurrPaidOrAccrued->SetText(QString());
    }
    SetupCalcLayer();
    FillAndSelect();
    // The credit by category and the return's credit were the deleted 1118's as well.
    Recalculate(this);
}

void TFm1118List::bbSchLClick()
{
    const int row = F1118::SelectedRow(ls);
    if (row < 0) {
        F1118::Inform(u"Please select a category"_s);
        return;
    }
    // Category and country are read from the list entry's columns 0 and 1, as FillAndSelect wrote
    // them, rather than from soThis.
    const QString category = F1118::EntryField(ls, row, 0);
    const QString country = Dm1118->NeedsCatCountry(category) ? F1118::EntryField(ls, row, 1) : QString();
    TCalcSchedule* schL = Dm1118->so1118SchL;
    // A Schedule L row is added only when none holds this category and country, so pressing the
    // button again for one 1118 reuses its row.
    int found = Dm1118->FindSchLCategory(category, country);
    if (found < 0) {
        found = schL->AddRow();
        schL->GetSchItem(found, u"Category")->SetText(category);
        if (!country.isEmpty())
            schL->GetSchItem(found, u"CategoryCountry")->SetText(country);
    }
    // The found or new row is made current before the jump so the Schedule L page opens on it.
    schL->SetCurrent(found);
    Jump(nullptr, Dm1118->Input1118SchL);
}

void TFm1118List::bbSchAClick() { Jump(nullptr, Dm1118->Input1118SchA); }

void TFm1118List::bbCorpsClick()
{
    F1118::ShowForeignCorporations(this);
    // The corporations dialog may change what the list shows, so the list is filled and selected
    // again afterwards.
    FillAndSelect();
}

void TFm1118List::sbCOComputationClick()
{
    Explain(u"Carryover of foreign oil and gas tax to the current year (computation)"_s, u"F1118SchI"_s,
            u"COComputation"_s, Dm1118->Getso1118Notes(F1118::Current1118()), edSchIFrgnTaxCO);
}
