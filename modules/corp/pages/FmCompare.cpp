/*
 * Lays the return's main Form 1120 figures beside three prior years typed into the client's
 * compare-years history, and offers a dialog for the comparison reports' printing defaults. One
 * table of groups and lines drives everything: the constructor builds a row of cells per line, and
 * the page turns bind and unbind those same cells by name. Turning to the page gives the history a
 * row for each of the three years before the return year and binds each cell to its row's field.
 * Turning away unbinds them and packs the history on Year. The dialog reads the preparer's or the
 * manager's defaults, writes them under the current preparer only when they change, and then
 * copies them into the return's elements.
 */
#include "modules/corp/pages/FmCompare.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/app/Help.h"
#include "host/app/IniText.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/Dm1120CmpYrs.h"
#include "modules/corp/core/DmCCalc.h"

#include <QLabel>
#include <QSettings>

#include <array>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// One line of the comparison: its caption, the history's column, the return's
// element of the return year, and the first of the three prior-year cells
// (named SEdit<n>, SEdit<n+1>, SEdit<n+2> for the years -3, -2, -1).
struct TCompareLine {
    const char16_t* Caption;
    const char16_t* Field;
    const char16_t* Current;
    // Every FirstCell is one more than a multiple of four, so a line's three cells never share a
    // number with another line's. For example, gross receipts uses SEdit9 to SEdit11 and cost of
    // goods starts at SEdit13.
    int FirstCell;
    // The history works the line out from the year's other figures.
    bool Worked = false;
};

// A titled section of the page, whose lines become its rows in table order.
struct TCompareGroup {
    const char16_t* Title;
    std::vector<TCompareLine> Lines;
};

// Built once on first call and shared by the constructor, AttachCalcElements and
// DetachCalcElements. All three walk it in the same order and derive the same cell names from it.
const std::vector<TCompareGroup>& CompareGroups()
{
    static const std::vector<TCompareGroup> groups{
        {u"Income",
         {
             {u"Gross receipts or sales (less returns)", u"Pg1ReceiptsMinusReturns", u"cePg1ReceiptsMinusReturns", 9},
             {u"Less cost of goods sold", u"Pg1CostOfGoods", u"cePg1CostOfGoods", 13},
             {u"Gross profit", u"Pg1GrossProfit", u"cePg1GrossProfit", 17, true},
             {u"Dividends", u"Pg1Dividends", u"cePg1Dividends", 21},
             {u"Interest", u"Pg1INCInterest", u"cePg1INCInterest", 25},
             {u"Gross rents", u"Pg1GrossRents", u"cePg1GrossRents", 29},
             {u"Gross royalties", u"Pg1GrossRoy", u"cePg1GrossRoy", 33},
             {u"Capital gain net income (Schedule D)", u"Pg1CGNetInc", u"cePg1CGNetInc", 37},
             {u"Net gain (loss) from Form 4797", u"Pg1NetGain4797II", u"cePg1NetGain4797II", 41},
             {u"Other income (loss)", u"Pg1OtherIncome", u"cePg1OtherIncome", 45},
             {u"Total Income", u"Pg1TotIncome", u"cePg1TotIncome", 49, true},
         }},
        {u"Deductions",
         {
             {u"Compensation of officers", u"Pg1OfficerComp", u"cePg1OfficerComp", 65},
             {u"Salaries and wages (less credits)", u"Pg1Salaries", u"cePg1Salaries", 69},
             {u"Repairs and maintenance", u"Pg1Repairs", u"cePg1Repairs", 73},
             {u"Bad debts", u"Pg1BadDebts", u"cePg1BadDebts", 77},
             {u"Rents", u"Pg1Rents", u"cePg1Rents", 81},
             {u"Taxes and licenses", u"Pg1Licenses", u"cePg1Licenses", 85},
             {u"Interest", u"Pg1Interest", u"cePg1Interest", 89},
             {u"Charitable contributions", u"Pg1Charitable", u"cePg1Charitable", 93},
             {u"Depreciation", u"Pg1Depreciation", u"cePg1Depreciation", 97},
             {u"Depletion", u"Pg1Depletion", u"cePg1Depletion", 101},
             {u"Advertising", u"Pg1Advertising", u"cePg1Advertising", 105},
             {u"Pension, profit-sharing, etc., plans", u"Pg1Pension", u"cePg1Pension", 109},
             {u"Employee benefit programs", u"Pg1EmpBenefit", u"cePg1EmpBenefit", 113},
             {u"Domestic production activities deduction", u"Pg1DomProdAct", u"cePg1DomProduc", 193},
             {u"Other deductions", u"Pg1OtherDed", u"cePg1OtherDed", 117},
             {u"Total Deductions", u"Pg1TotDed", u"cePg1TotDed", 121, true},
         }},
        {u"Taxable Income",
         {
             {u"Taxable income before NOL and special deductions", u"Pg1BeforeNetOpLoss", u"cePg1BeforeNetOpLoss", 1,
              true},
             {u"Less: (a) NOL deduction", u"Pg1NetOpLoss", u"cePg1NetOpLoss", 5},
             {u"(b) Special deductions", u"Pg1SpecialDed", u"cePg1SpecialDed", 53},
             {u"Taxable Income", u"Pg1TaxableIncome", u"cePg1TaxableIncome", 125, true},
         }},
        {u"Tax Computation",
         {
             {u"Calculated regular income tax.", u"Pg3JTax", u"cePg3JTax", 57},
             {u"Alternative minimum tax", u"Pg3JAltMin", u"cePg3JAltMin", 61},
             {u"Less: General business credit", u"Pg3JBusCred", u"cePg3JBusCred", 129},
             {u"Other Credits", u"Pg3OtherCred", u"cePg3OtherCred", 133},
             {u"Plus: Personal holding company tax", u"Pg3JPHTax", u"cePg3JPHTax", 137},
             {u"Recapture taxes", u"Pg3JRecapTax", u"cePg3JRecapTax", 141},
             {u"Total tax", u"Pg3JTotTax", u"cePg3JTotTax", 145, true},
         }},
        {u"Payments",
         {
             {u"Estimated tax payments/prior year credit", u"Pg1PaymentsSubtot", u"cePg1PaymentsSubtot", 149},
             {u"Paid with extension request (Form 7004)", u"Pg17004Tax", u"cePg17004Tax", 153},
             {u"Other payment credits", u"Pg1OtherCred", u"cePg1OtherCredits", 157},
             {u"Total payments", u"Pg1TotPaid", u"cePg1TotPaid", 189, true},
         }},
        // The history works out the overpaid and underpaid amounts from the
        // year's tax and payments every time it recalculates: shown, never typed.
        {u"Overpaid",
         {
             {u"Overpaid Amount", u"Pg1Overpayment", u"cePg1Overpayment", 173, true},
             {u"Amount credited to next year", u"Pg1Credited", u"cePg1Credited", 165},
             {u"Amount refunded", u"Pg1Refund", u"cePg1Refund", 177, true},
         }},
        {u"Underpaid",
         {
             {u"Underpaid Amount", u"Pg1Underpaid", u"cePg1Underpaid", 181, true},
             {u"Underpayment penalty (Form 2220)", u"Pg1Penalty", u"cePg1Penalty", 169},
             {u"Balance due", u"Pg1TaxDue", u"cePg1TaxDue", 185, true},
         }},
    };
    return groups;
}

// Year 0 is the return year minus 3 and year 2 is the year before the return year. For example,
// CompareCell(33, 2) gives "SEdit35", last year's gross royalties.
QString CompareCell(int first, int year) { return u"SEdit"_s + QString::number(first + year); }

// Lines the history works out become display-only cells. The test suite checks these as read-only
// and outside the tab order; every other line stays editable.
TControlDef CompareAmount(const QString& name, bool worked)
{
    TControlDef def = Amount(name).Chars(kCorpAmountChars);
    return worked ? def.Display() : def;
}

// ---- the preparer's defaults in the preparers' settings file

const std::array<QString, 3> CompareOptKeys{u"FourYear"_s, u"TwoYear"_s, u"SuppressCompare"_s};

// The member defaults match the fallbacks CompareOptRead passes to IniFlag, so an empty settings
// file and a default-built value compare equal. The == operator lets the dialog skip writing an
// unchanged choice.
struct TCompareDefaults {
    bool FourYear = false;
    bool TwoYear = true;
    bool Suppress = false;
    bool operator==(const TCompareDefaults&) const = default;
};

// The preparer whose settings hold the defaults; no preparer signed in is the
// manager, as when the return reads them.
QString CompareOptPreparer()
{
    // With no TaxApi, or a blank or whitespace-only preparer code, the manager code "MGR" is used.
    const QString code = TaxApi ? TaxApi->CurrentPreparer().trimmed() : QString();
    return code.isEmpty() ? u"MGR"_s : code;
}

// For example, preparer "MGR" and name "TwoYear" give "MGR/C1120/TwoYear".
QString CompareOptKey(const QString& preparer, const QString& name) { return preparer + u"/C1120/"_s + name; }

// This is a template so that one body serves both the QSettings read in QoDialogCreate and the
// TIniFile written in QoDialogClose. Any one of the three keys being present is enough.
template <typename TSettings>
bool CompareOptHasKeys(const TSettings& ini, const QString& preparer)
{
    for (const QString& name : CompareOptKeys)
        if (ini.contains(CompareOptKey(preparer, name)))
            return true;
    return false;
}

template <typename TSettings>
TCompareDefaults CompareOptRead(const TSettings& ini, const QString& preparer)
{
    // The order follows CompareOptKeys: index 0 is FourYear, 1 is TwoYear and 2 is
    // SuppressCompare.
    return {IniFlag(ini, CompareOptKey(preparer, CompareOptKeys[0]), false),
            IniFlag(ini, CompareOptKey(preparer, CompareOptKeys[1]), true),
            IniFlag(ini, CompareOptKey(preparer, CompareOptKeys[2]), false)};
}

// Where the defaults a preparer sees come from: the preparer's own settings
// once they hold any, else the manager's.
template <typename TSettings>
QString CompareOptSource(const TSettings& ini, const QString& preparer)
{
    // A preparer with none of the three keys reads the manager's values. Once any one key is
    // written under the preparer, all three are read from the preparer's own group.
    return preparer != u"MGR"_s && CompareOptHasKeys(ini, preparer) ? preparer : u"MGR"_s;
}

// Registered at static initialisation under the same name the constructor gives the page as its
// object name.
const TRastinClass RegisteredFmCompare = RegisterCorpClass<TfmCompare>(u"TfmCompare");

}  // namespace

// ------------------------------------------------------------ the page

TfmCompare::TfmCompare(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TfmCompare"_s);
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    // The first, untitled section holds the return year, the options button and the four column
    // headings.
    std::vector<TSectionDef> sections;
    sections.push_back(Section(QString(), {
        Row(u"Return year"_s, {Label(u"lbYear"_s).To(&lbYear)}),
        Row(u"Printing Options:"_s,
            {Button(u"sbExmpInt"_s, u"Comparison Reports..."_s).Pressed([this](QAbstractButton*) { sbExmpIntClick(); })}),
        Row(QString(), {Label(u"GenLabel37"_s).To(&GenLabel37), Label(u"GenLabel1"_s).To(&GenLabel1),
                        Label(u"GenLabel2"_s).To(&GenLabel2), Label(u"GenLabel36"_s).To(&GenLabel36)}),
    }));
    // Each line's row gets three prior-year cells in year order, then the return's own element for
    // the return-year column.
    for (const TCompareGroup& group : CompareGroups()) {
        std::vector<TRowDef> rows;
        for (const TCompareLine& line : group.Lines) {
            std::vector<TControlDef> controls;
            for (int year = 0; year < 3; ++year)
                controls.push_back(CompareAmount(CompareCell(line.FirstCell, year), line.Worked));
            controls.push_back(CorpShown(QString::fromUtf16(line.Current)));
            rows.push_back(Row(QString::fromUtf16(line.Caption), std::move(controls)));
        }
        sections.push_back(Section(QString::fromUtf16(group.Title), std::move(rows)));
    }
    // BuildPage creates the controls and fills the pointers given to To(). The headings are used
    // only after this call.
    BuildPage(this, Page(u"Compare Years"_s, std::move(sections)));

    // The year headings stand over their columns.
    const TSEdit* cell = FindControl<TSEdit>(this, u"SEdit9"_s);
    // Each heading is given the width of a prior-year cell, SEdit9, so the headings line up with
    // the amount columns.
    for (QLabel* heading : {GenLabel37, GenLabel1, GenLabel2, GenLabel36}) {
        heading->setFixedWidth(cell->sizeHint().width());
        heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
}

void TfmCompare::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TfmCompare::PageTurn(QObject* sender)
{
    // With no calc module the year is 0. For return year Y, the headings read Y-3, Y-2, Y-1 and Y.
    const int year = DmCClc ? DmCClc->ReturnYear() : 0;
    lbYear->setText(QString::number(year));
    GenLabel37->setText(QString::number(year - 3));
    GenLabel1->setText(QString::number(year - 2));
    GenLabel2->setText(QString::number(year - 1));
    GenLabel36->setText(QString::number(year));
    // The cells are bound before the base class's page turn runs.
    AttachCalcElements();
    TPageForm::PageTurn(sender);
}

void TfmCompare::AttachCalcElements()
{
    if (!DmCClc || !Dm1120CmpYrs)
        return;
    // first is the year shown in the leftmost column. Index i of rowOf holds the history row for
    // year first+i, or -1 while none is known.
    TCalcSchedule& history = *Dm1120CmpYrs->so1120Data;
    const int first = DmCClc->ReturnYear() - 3;
    // A year held twice: the later row is the one shown.
    std::array<int, 3> rowOf{-1, -1, -1};
    // Rows are scanned in order, so a later row of the same year overwrites an earlier one. A Year
    // that does not parse, or lies outside first to first+2, is ignored. For example, with rows
    // for Y-4, Y-2 and two for Y-1, rowOf becomes {-1, the Y-2 row, the later Y-1 row}.
    for (int row = 0; row < history.RowCount(); ++row) {
        bool ok = false;
        const int year = history.GetSchItem(row, u"Year")->Text().trimmed().toInt(&ok);
        if (ok && year >= first && year < first + 3)
            rowOf[size_t(year - first)] = row;
    }
    // Each added row carries only its Year. If the preparer types nothing into it, the pack in
    // PageTurning removes it again.
    for (int year = 0; year < 3; ++year)
        if (rowOf[size_t(year)] < 0) {
            rowOf[size_t(year)] = history.AddRow();
            history.GetSchItem(rowOf[size_t(year)], u"Year")->SetText(QString::number(first + year));
        }
    // A refused entry names its line and year.
    for (const TCompareGroup& group : CompareGroups())
        for (const TCompareLine& line : group.Lines)
            for (int year = 0; year < 3; ++year)
                if (auto* edit = FindControl<TSEdit>(this, CompareCell(line.FirstCell, year))) {
                    // Each cell is bound to its line's field in the row of its column's year.
                    edit->SetCalc(history.GetSchItem(rowOf[size_t(year)], line.Field));
                    // Two lines share the caption "Interest", one under income and one under
                    // deductions, so the name alone does not tell them apart.
                    edit->setAccessibleName(QString::fromUtf16(line.Caption) + u' ' + QString::number(first + year));
                }
}

// Looks up the cells by the same names AttachCalcElements used and clears every binding. It runs
// before the pack in PageTurning, so no cell is bound to the history while the history is packed.
void TfmCompare::DetachCalcElements()
{
    for (const TCompareGroup& group : CompareGroups())
        for (const TCompareLine& line : group.Lines)
            for (int year = 0; year < 3; ++year)
                if (auto* edit = FindControl<TSEdit>(this, CompareCell(line.FirstCell, year)))
                    edit->SetCalc(nullptr);
}

void TfmCompare::PageTurning(QObject*, QObject*)
{
    DetachCalcElements();
    // A year the preparer typed nothing for goes again with the rows the
    // turn added for it: looking at the page adds no year to the history.
    if (Dm1120CmpYrs)
        Dm1120CmpYrs->so1120Data->Pack({u"Year"_s});
}

void TfmCompare::Recalculate(QObject*)
{
    // The history's own totals; the return itself is not recalculated.
    if (DmCClc)
        DmCClc->NewCalcElements();
    // The history's totals are what fill the display-only cells of each prior year.
    if (Dm1120CmpYrs)
        Dm1120CmpYrs->csCompareYears->CalcTotals();
}

void TfmCompare::sbExmpIntClick()
{
    // Created on the stack with the page's window as its parent.
    TFmDgCompareOpt dialog(window());
    dialog.ShowModal();
}

// ------------------------------------------------------------ the options

TFmDgCompareOpt::TFmDgCompareOpt(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgCompareOpt"_s);
    setWindowTitle(u"Printing Options - Comparison Reports"_s);
    HelpContext = 200;
    // The program-default boxes share click handlers, with cb2 using cb4Click. The client's boxes
    // are bound by name to Dm1120CmpYrs elements, and no code here reads or writes them.
    BuildPage(this, Page(u"Printing Options - Comparison Reports"_s, {
        Section(u"Program Defaults"_s, {
            Row({Check(u"cb4"_s, QString(), u"Include all years"_s).To(&cb4).Click([this](TQoCheckBox* box) {
                cb4Click(box);
            })}),
            Row({Check(u"cb2"_s, QString(), u"Include current and last year only"_s).To(&cb2).Click(
                [this](TQoCheckBox* box) { cb4Click(box); })}),
            Row({Check(u"cbSuppress"_s, QString(), u"Do not print Comparison Report unless selected below"_s)
                     .To(&cbSuppress)
                     .Click([this](TQoCheckBox*) { cbSuppressClick(); })}),
        }),
        Section(u"This Client (if different)"_s, {
            Row({Check(u"QoCheckBox3"_s, u"Dm1120CmpYrs.ceCYall"_s, u"Include all years"_s).To(&QoCheckBox3)}),
            Row({Check(u"QoCheckBox4"_s, u"Dm1120CmpYrs.ceCYLast2"_s, u"Include current and last year only"_s)
                     .To(&QoCheckBox4)}),
        }),
        Section(QString(), {
            Row({Button(u"BitBtn4"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
                 Button(u"BitBtn5"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); }),
                 Button(u"BitBtn6"_s, u"&Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        }),
    }));
}

void TFmDgCompareOpt::QoDialogCreate()
{
    // The base class runs first. Without TaxApi, the boxes keep the state they were built with.
    TQoDialog::QoDialogCreate();
    if (!TaxApi)
        return;
    const QSettings ini(TaxApi->GetPreparerIniFile(), PlainIniFormat());
    // The boxes show the source's values: the current preparer's own values, or the manager's when
    // the preparer has none yet.
    const TCompareDefaults shown = CompareOptRead(ini, CompareOptSource(ini, CompareOptPreparer()));
    cb4->SetChecked(shown.FourYear);
    cb2->SetChecked(shown.TwoYear);
    cbSuppress->SetChecked(shown.Suppress);
}

// Checking a box that asks for a comparison clears "do not print"; clearing
// it leaves the others as they are.
void TFmDgCompareOpt::cb4Click(TQoCheckBox* box)
{
    if (box->isChecked())
        cbSuppress->SetChecked(false);
}

void TFmDgCompareOpt::cbSuppressClick()
{
    // Checking "do not print" clears both comparison boxes. Clearing it leaves them as they are.
    if (!cbSuppress->isChecked())
        return;
    cb4->SetChecked(false);
    cb2->SetChecked(false);
}

void TFmDgCompareOpt::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // The method returns without writing anything when ResultByte() is 1 or when there is no
    // TaxApi.
    if (ResultByte() == 1 || !TaxApi)
        return;
    TIniFile ini(TaxApi->GetPreparerIniFile(), SettingsFileWhat);
    const QString preparer = CompareOptPreparer();
    const TCompareDefaults chosen{cb4->isChecked(), cb2->isChecked(), cbSuppress->isChecked()};
    // The choice is compared with what the dialog was showing. An unchanged choice writes nothing,
    // so a preparer still on the manager's defaults gets no copy of them.
    if (chosen == CompareOptRead(ini, CompareOptSource(ini, preparer)))
        return;
    const bool values[] = {chosen.FourYear, chosen.TwoYear, chosen.Suppress};
    // All three keys are written as "1" or "0", always under the current preparer and never under
    // the source the values were read from.
    for (size_t i = 0; i < CompareOptKeys.size(); ++i)
        ini.setValue(CompareOptKey(preparer, CompareOptKeys[i]), values[i] ? u"1"_s : u"0"_s);
    try {
        ini.Save();
    } catch (const Exception& e) {
        ShowError(e.Message());
        return;
    }
    // The return's default elements are updated only after the save has succeeded.
    if (DmCClc) {
        DmCClc->ceCYAllDflt->SetBoolean(chosen.FourYear);
        DmCClc->ceCYLast2Dflt->SetBoolean(chosen.TwoYear);
        DmCClc->ceCYSuppress->SetBoolean(chosen.Suppress);
    }
}
