/*
 * Builds the Schedule A Part V page in one declarative BuildPage call. Three local helpers place
 * amounts in year columns: two columns for Sections A and B, the current column for C and D, and
 * one of three columns for E. Each amount is bound to a Dm990SchA element, and several elements
 * appear on more than one line. Two explanations, the blockage discount and the reasonable cause
 * for underdistributions, are kept as notes; their indicators are refreshed after each edit and on
 * every page turn. Two dialogs itemize the excess-distribution carryovers. Recalculate runs
 * DmNClc->RecalcAll, and PageTurn rewrites the year-dependent headings and labels.
 */
#include "modules/exempt/pages/Fm990SchA5.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/pages/FmDgSchAExcessCO.h"
#include "modules/exempt/pages/FmDgSchAExcessCONY.h"
#include "modules/exempt/pages/SchAPageParts.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;
using SchAPageParts::YearAmount;
using StatementColumns::Gap;
using StatementColumns::Heading;

namespace {

// Pairs the class name with a factory that creates this page under a given parent; the object is
// built during static initialization of this file.
const TVelmoClass RegisteredFm990SchA5(u"TFm990SchA5", [](QWidget* parent) -> QWidget* { return new TFm990SchA5(parent); });

// Gives a name to a control definition; used on the Section E headings so that ShowYears can find
// them.
TControlDef Named(TControlDef control, const QString& name)
{
    control.Name = name;
    return control;
}

// A line of Sections A and B: (A) prior year and (B) current year.
TRowDef TwoYears(const QString& caption, const QString& prior, const QString& priorElement, const QString& current,
                 const QString& currentElement, bool result = false)
{
    // The prior-year amount comes first and the current-year amount second, matching the "(A)
    // Prior Year" and "(B) Current Year" headings. The result flag applies to both cells.
    return Row(caption, {YearAmount(prior, priorElement, result), YearAmount(current, currentElement, result)});
}

// A line of Sections C and D: the current year's column only.
TRowDef Current(const QString& caption, const QString& name, const QString& element, bool result = false)
{
    // The leading Gap keeps the single amount under column (B), aligned with the TwoYears rows
    // above it.
    return Row(caption, {Gap(), YearAmount(name, element, result)});
}

// A line of Section E in column (i), (ii) or (iii).
TRowDef InColumn(const QString& caption, int column, std::vector<TControlDef> controls)
{
    std::vector<TControlDef> cells;
    for (int i = 0; i < column; ++i)
        cells.push_back(Gap());
    for (TControlDef& control : controls)
        cells.push_back(std::move(control));
    return Row(caption, std::move(cells));
}

}  // namespace

// Builds the whole page at once. The two lambdas below are the detail handlers of the Section E
// edits SEdit41 and SEdit60; each ignores the edit it is passed.
TFm990SchA5::TFm990SchA5(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchA5"_s);
    setWindowTitle(u"TFm990SchA5"_s);
    HelpContext = 71;
    InsContext = 9024;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    const auto carryoverNY = [this](TSEdit*) { SpeedButton2Click(); };
    const auto reasonableCause = [this](TSEdit*) { sb2Click(); };

    // Some elements are bound on more than one line and so always show the same value:
    // ceA5AdjNetPY (A8 and C1), ceA5MinAssetPY (B8 and C3), ceA5Recov and ceA5RecovPY (A2 and B7),
    // ceA5Distrib (C6, D9 and E1), and ceA5AnnualDistrib (D7 and E4). Labels GenLabel115 and
    // GenLabel102 are built empty and filled in by PageTurn. The button of line B1e is named
    // sbE3a.
    BuildPage(this, Page(u"Schedule A, Part V    Type III Non-Functionally Integrated 509(a)(3) Supporting "
                         u"Organizations"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({Check(u"QoCheckBox37"_s, u"Dm990SchA.ceA51970Qualifier"_s,
                       u"1 Check here if the organization satisfied the Integral Part Test as a qualifying trust on "
                       u"Nov. 20, 1970 (explain in Part VI). See instructions. All other Type III non-functionally "
                       u"integrated supporting organizations must complete Sections A through E."_s)})
                .Across(),
        }),
        Section(u"Section A - Adjusted Net Income"_s, {
            Row({Heading(u"(A) Prior Year"_s), Heading(u"(B) Current Year (optional)"_s)}),
            TwoYears(u"1 Net short-term capital gain"_s, u"SEdit1"_s, u"ceA5STCGPY"_s, u"SEdit2"_s, u"ceA5STCG"_s),
            TwoYears(u"2 Recoveries of prior-year distributions"_s, u"SEdit3"_s, u"ceA5RecovPY"_s, u"SEdit4"_s,
                     u"ceA5Recov"_s),
            TwoYears(u"3 Other gross income (see instructions)"_s, u"SEdit6"_s, u"ceA5OthGrossPY"_s, u"SEdit5"_s,
                     u"ceA5OthGross"_s),
            TwoYears(u"4 Add lines 1 through 3"_s, u"SEdit8"_s, u"ceA5IncPY"_s, u"SEdit7"_s, u"ceA5Inc"_s, true),
            TwoYears(u"5 Depreciation and depletion"_s, u"SEdit10"_s, u"ceA5ZazPY"_s, u"SEdit9"_s, u"ceA5Zaz"_s),
            TwoYears(u"6 Portion of operating expenses paid or incurred for production or collection of gross income "
                     u"or for management, conservation, or maintenance of property held for production of income (see "
                     u"instructions)"_s,
                     u"SEdit12"_s, u"ceA5OpExpPY"_s, u"SEdit11"_s, u"ceA5OpExp"_s),
            TwoYears(u"7 Other expenses (see instructions)"_s, u"SEdit14"_s, u"ceA5OthExpPY"_s, u"SEdit13"_s,
                     u"ceA5OthExp"_s),
            TwoYears(u"8 Adjusted Net Income (subtract lines 5, 6, and 7 from line 4)"_s, u"SEdit16"_s,
                     u"ceA5AdjNetPY"_s, u"SEdit15"_s, u"ceA5AdjNet"_s, true),
        }),
        Section(u"Section B - Minimum Asset Amount"_s, {
            Row({Heading(u"(A) Prior Year"_s), Heading(u"(B) Current Year (optional)"_s)}),
            Note(u"1 Aggregate fair market value of all non-exempt-use assets (see instructions for short tax year "
                 u"or assets held for part of year):"_s),
            TwoYears(u"  a Average monthly value of securities"_s, u"SEdit19"_s, u"ceA5AvgSecurPY"_s, u"SEdit20"_s,
                     u"ceA5AvgSecur"_s),
            TwoYears(u"  b Average monthly cash balances"_s, u"SEdit22"_s, u"ceA5AvgCashBalPY"_s, u"SEdit21"_s,
                     u"ceA5AvgCashBal"_s),
            TwoYears(u"  c Fair market value of all non-exempt-use assets"_s, u"SEdit24"_s, u"ceA5FMVAssetsPY"_s,
                     u"SEdit23"_s, u"ceA5FMVAssets"_s),
            TwoYears(u"  d Total (add lines 1a, 1b, and 1c)"_s, u"SEdit26"_s, u"ceA5TotAssetsPY"_s, u"SEdit25"_s,
                     u"ceA5TotAssets"_s, true),
            Row(u"  e Discount claimed for blockage or other factors (explain in detail in Part VI):"_s,
                {YearAmount(u"SEdit42"_s, u"ceA5Discount"_s), Label(QString(), u"Explain:"_s),
                 Edit(u"edB1e"_s).Read().Chars(8).To(&edB1e),
                 Speed(u"sbE3a"_s).Pressed([this](QAbstractButton*) { sbE3aClick(); })}),
            TwoYears(u"2 Acquisition indebtedness applicable to non-exempt-use assets"_s, u"SEdit28"_s,
                     u"ceA5IndebtPY"_s, u"SEdit27"_s, u"ceA5Indebt"_s),
            TwoYears(u"3 Subtract line 2 from line 1d"_s, u"SEdit30"_s, u"ceA5Subtract1PY"_s, u"SEdit29"_s,
                     u"ceA5Subtract1"_s, true),
            TwoYears(u"4 Cash deemed held for exempt use. Enter 0.015 of line 3 (for greater amount, see "
                     u"instructions)"_s,
                     u"SEdit32"_s, u"ceA5ExemptUsePY"_s, u"SEdit31"_s, u"ceA5ExemptUse"_s),
            TwoYears(u"5 Net value of non-exempt-use assets (subtract line 4 from line 3)"_s, u"SEdit36"_s,
                     u"ceA5NetValPY"_s, u"SEdit35"_s, u"ceA5NetVal"_s, true),
            TwoYears(u"6 Multiply line 5 by 0.035"_s, u"SEdit34"_s, u"ceA5Multiply1PY"_s, u"SEdit33"_s,
                     u"ceA5Multiply1"_s, true),
            TwoYears(u"7 Recoveries of prior-year distributions"_s, u"SEdit40"_s, u"ceA5RecovPY"_s, u"SEdit39"_s,
                     u"ceA5Recov"_s, true),
            TwoYears(u"8 Minimum Asset Amount (add line 7 to line 6)"_s, u"SEdit38"_s, u"ceA5MinAssetPY"_s,
                     u"SEdit37"_s, u"ceA5MinAsset"_s, true),
        }),
        Section(u"Section C - Distributable Amount"_s, {
            Current(u"1 Adjusted net income for prior year (from Section A, line 8, column A)"_s, u"SEdit18"_s,
                    u"ceA5AdjNetPY"_s, true),
            Current(u"2 Enter 85% of line 1"_s, u"SEdit43"_s, u"ceA5Divide1"_s, true),
            Current(u"3 Minimum asset amount for prior year (from Section B, line 8, column A)"_s, u"SEdit45"_s,
                    u"ceA5MinAssetPY"_s, true),
            Current(u"4 Enter greater of line 2 or line 3"_s, u"SEdit47"_s, u"ceA5GreaterOf1"_s, true),
            Current(u"5 Income tax imposed in prior year"_s, u"SEdit63"_s, u"ceA5TaxImposed"_s),
            Current(u"6 Distributable Amount. Subtract line 5 from line 4, unless subject to emergency temporary "
                    u"reduction (see instructions)"_s,
                    u"SEdit51"_s, u"ceA5Distrib"_s, true),
            Row({Check(u"QoCheckBox1"_s, u"Dm990SchA.ceA5FirstYear"_s,
                       u"7 Check here if the current year is the organization's first as a non-functionally "
                       u"integrated Type III supporting organization (see instructions)."_s)})
                .Across(),
        }),
        Section(u"Section D - Distributions"_s, {
            Current(u"1 Amounts paid to supported organizations to accomplish exempt purposes"_s, u"SEdit17"_s,
                    u"ceA5PaidToSuppOrg"_s),
            Current(u"2 Amounts paid to perform activity that directly furthers exempt purposes of supported "
                    u"organizations, in excess of income from activity"_s,
                    u"SEdit44"_s, u"ceA5PaidForSuppOrg"_s),
            Current(u"3 Administrative expenses paid to accomplish exempt purposes of supported organizations"_s,
                    u"SEdit46"_s, u"ceA5AdminExp"_s),
            Current(u"4 Amounts paid to acquire exempt-use assets"_s, u"SEdit48"_s, u"ceA5PaidExemptUse"_s),
            Current(u"5 Qualified set-aside amounts (prior IRS approval required - provide details in Part VI)"_s,
                    u"SEdit53"_s, u"ceA5SetAside"_s),
            Current(u"6 Other distributions (describe in Part VI). See instructions."_s, u"SEdit50"_s,
                    u"ceA5OthDistrib"_s),
            Current(u"7 Total annual distributions. Add lines 1 through 6."_s, u"SEdit52"_s, u"ceA5AnnualDistrib"_s,
                    true),
            Current(u"8 Distributions to attentive supported organizations to which the organization is responsive "
                    u"(provide details in Part VI). See instructions."_s,
                    u"SEdit55"_s, u"ceA5AttentiveOrg"_s),
            Current(u"9 Distributable amount for current year from Section C, line 6"_s, u"SEdit54"_s,
                    u"ceA5Distrib"_s, true),
            Row(u"10 Line 8 amount divided by line 9 amount"_s,
                {Gap(), Edit(u"SEdit56"_s, u"Dm990SchA.ceA5Divide2"_s).Chars(SchAPageParts::kAmountChars).Display()}),
        }),
        Section(u"Section E - Distribution Allocations (see instructions)"_s, {
            Row({Heading(u"(i) Excess Distributions"_s), Named(Heading(u"(ii) Underdistributions Pre-$$$$"_s), u"lbColii"_s),
                 Named(Heading(u"(iii) Distributable Amount for $$$$"_s), u"lbColiii"_s)}),
            InColumn(u"1 Distributable amount for current year from Section C, line 6"_s, 2,
                     {YearAmount(u"SEdit57"_s, u"ceA5Distrib"_s, true)}),
            InColumn(u"2 Underdistributions, if any, for years prior to current year (reasonable cause required - "
                     u"explain in Part VI). See instructions."_s,
                     1,
                     {YearAmount(u"SEdit58"_s, u"ceA5Underdist"_s), Label(QString(), u"Reasonable cause:"_s),
                      Edit(u"SEdit60"_s).Display().Chars(8).To(&SEdit60).Detail(u"sb2"_s).EnterDetail(reasonableCause)}),
            Row(u"3"_s, {Label(u"GenLabel115"_s).To(&GenLabel115)}),
            InColumn(u"  f Total of lines 3a through e (itemized by year)"_s, 0,
                     {YearAmount(u"SEdit59"_s, u"ceA5ExcessDistCO"_s, true),
                      Speed(u"SpeedButton1"_s).Pressed([this](QAbstractButton*) { SpeedButton1Click(); })}),
            InColumn(u"  g Applied to underdistributions of prior years"_s, 1,
                     {YearAmount(u"SEdit61"_s, u"ceA5AppliedToPYCO"_s)}),
            InColumn(u"  h Applied to current year distributable amount"_s, 2,
                     {YearAmount(u"SEdit62"_s, u"ceA5AppliedToCYCO"_s)}),
            Row(QString(), {Label(u"GenLabel102"_s).To(&GenLabel102), YearAmount(u"SEdit49"_s, u"ceA5AncientExcess"_s)}),
            InColumn(u"  j Remainder. Subtract lines 3g, 3h, and 3i from line 3f."_s, 0,
                     {YearAmount(u"SEdit64"_s, u"ceA5RemainderCO"_s, true)}),
            InColumn(u"4 Distributions for current year from Section D, line 7"_s, 0,
                     {YearAmount(u"SEdit71"_s, u"ceA5AnnualDistrib"_s, true)}),
            InColumn(u"  a Applied to underdistributions of prior years"_s, 1,
                     {YearAmount(u"SEdit65"_s, u"ceA5AppliedToPY"_s)}),
            InColumn(u"  b Applied to current year distributable amount"_s, 2,
                     {YearAmount(u"SEdit66"_s, u"ceA5AppliedToCY"_s)}),
            InColumn(u"  c Remainder. Subtract lines 4a and 4b from line 4."_s, 0,
                     {YearAmount(u"SEdit67"_s, u"ceA5Remainder"_s, true)}),
            InColumn(u"5 Remaining underdistributions for years prior to current year, if any. Subtract lines 3g and "
                     u"4a from line 2. For result greater than zero, explain in Part VI. See instructions."_s,
                     1, {YearAmount(u"SEdit70"_s, u"ceA5Subtract2"_s, true)}),
            InColumn(u"6 Remaining underdistributions for current year. Subtract lines 3h and 4b from line 1. For "
                     u"result greater than zero, explain in Part VI. See instructions."_s,
                     2, {YearAmount(u"SEdit69"_s, u"ceA5Subtract3"_s, true)}),
            InColumn(u"7 Excess distributions carryover to next year. Add lines 3j and 4c."_s, 0,
                     {YearAmount(u"SEdit68"_s, u"ceA5Add1"_s, true)}),
            InColumn(u"8 Breakdown of line 7 by year"_s, 0,
                     {YearAmount(u"SEdit41"_s, u"ceA5ExcessDistCONY"_s, true).EnterDetail(carryoverNY),
                      Speed(u"SpeedButton2"_s)}),
        }),
    }));
    // Works on the built widgets, so it must come after BuildPage.
    StatementColumns::LineUp(this);
    // SpeedButton2 was built with no click handler of its own. Here it is attached to SEdit41 as
    // that edit's detail button. Both lookups are dereferenced without a check, so both names must
    // exist on the page.
    FindControl<TSEdit>(this, u"SEdit41"_s)->SetDetailButton(FindControl<TSpeedButton>(this, u"SpeedButton2"_s));
}

// Shows the magnifying-glass helper created in the constructor.
void TFm990SchA5::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchA5::PageTurn(QObject* sender)
{
    const int year = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : 0;
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Both note indicators are refreshed on every turn, so they match their notes whenever the
    // page is shown.
    UpdateAttached(SchAPageParts::HasNote(u"A5Blockage"_s), edB1e);
    UpdateAttached(SchAPageParts::HasNote(u"A5ReasonableCause"_s), SEdit60);
    // The label is reset to the same text before ReplaceYear on each turn, so every turn starts
    // from the same template whatever year was applied last time.
    GenLabel115->setText(u"Excess distribution carryover (to $$$$)"_s);
    ReplaceYear(GenLabel115, year);
    // Works on the two headings named through Named in the constructor.
    SchAPageParts::ShowYears(this, {u"lbColii"_s, u"lbColiii"_s});
    // Five years before the return year. For example, 2023 gives "Carryover from 2018 and prior
    // not applied".
    GenLabel102->setText(u"  i Carryover from "_s + QString::number(year - 5) + u" and prior not applied"_s);
    TPageForm::PageTurn(sender);
}

// Runs the full calculation, not just a display refresh as Part IV does.
void TFm990SchA5::Recalculate(QObject*) { DmNClc->RecalcAll(); }

// Reached through SEdit60's detail handler. The indicator is updated right after the editor
// returns; no recalculation is raised.
void TFm990SchA5::sb2Click()
{
    SchAPageParts::EditNote(this, u"Prior year underdistributions - Reasonable cause"_s, u"990A5"_s,
                            u"A5ReasonableCause"_s, SEdit60);
    UpdateAttached(SchAPageParts::HasNote(u"A5ReasonableCause"_s), SEdit60);
}

// Reached from the button on line B1e. It follows the same edit-then-refresh pattern for the
// A5Blockage note.
void TFm990SchA5::sbE3aClick()
{
    SchAPageParts::EditNote(this, u"Discount claimed for blockage or other factors"_s, u"990A5"_s, u"A5Blockage"_s,
                            edB1e);
    UpdateAttached(SchAPageParts::HasNote(u"A5Blockage"_s), edB1e);
}

void TFm990SchA5::SpeedButton1Click()
{
    // Stays mrCancel unless the dialog returns something else. The dialog is closed and destroyed
    // at the end of the inner block, before any recalculation runs.
    int result = mrCancel;
    {
        TFmDgSchAExcessCO dialog(this);
        result = dialog.ShowModal();
    }
    // Only an OK result recalculates and forces a redraw; any other result leaves the page
    // unchanged.
    if (result == mrOk) {
        RaiseRecalculate(this);
        ForceUpdate();
    }
}

// Called by SEdit41's detail handler. Unlike SpeedButton1Click, it raises a recalculation whatever
// the dialog returns.
void TFm990SchA5::SpeedButton2Click()
{
    {
        TFmDgSchAExcessCONY dialog(this);
        dialog.ShowModal();
    }
    RaiseRecalculate(this);
}
