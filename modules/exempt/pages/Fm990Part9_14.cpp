#include "modules/exempt/pages/Fm990Part9_14.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Access4562.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/pages/FmdgMemBene.h"
#include "modules/exempt/pages/PageJump.h"

using namespace Qt::StringLiterals;
using namespace PageDef;
using StatementColumns::Gap;
using StatementColumns::Heading;

// In the order of the form.
const TFm990Part9_14::TLine TFm990Part9_14::Lines[32] = {
    {u"GrantsInUS", {u"SEdit1", u"SEdit2", nullptr, nullptr}},
    {u"GrantsToInd", {u"SEdit91", u"SEdit92", nullptr, nullptr}},
    {u"GrantsForeign", {u"SEdit11", u"SEdit12", nullptr, nullptr}},
    {u"Benefits", {u"SEdit5", u"SEdit6", nullptr, nullptr}},
    {u"OfficerComp", {u"SEdit7", u"SEdit8", u"SEdit9", u"SEdit10"}},
    {u"DisqualComp", {u"SEdit97", u"SEdit98", u"SEdit99", u"SEdit100"}},
    {u"OtherSalaries", {u"SEdit3", u"SEdit4", u"SEdit13", u"SEdit14"}},
    {u"PensionContrib", {u"SEdit15", u"SEdit16", u"SEdit17", u"SEdit18"}},
    {u"OtherBenefits", {u"SEdit19", u"SEdit20", u"SEdit21", u"SEdit22"}},
    {u"PayrollTax", {u"SEdit23", u"SEdit24", u"SEdit25", u"SEdit26"}},
    {u"Mgt", {u"SEdit31", u"SEdit32", u"SEdit33", u"SEdit34"}},
    {u"Legal", {u"SEdit35", u"SEdit36", u"SEdit37", u"SEdit38"}},
    {u"Accounting", {u"SEdit39", u"SEdit40", u"SEdit41", u"SEdit42"}},
    {u"Lobbying", {u"SEdit43", u"SEdit44", u"SEdit45", u"SEdit46"}},
    {u"Fundraising", {u"SEdit47", u"SEdit48", u"SEdit49", u"SEdit50"}},
    {u"InvMgt", {u"SEdit51", u"SEdit52", u"SEdit53", u"SEdit54"}},
    {u"OtherFees", {u"SEdit55", u"SEdit56", u"SEdit57", u"SEdit58"}},
    {u"Advertising", {u"SEdit59", u"SEdit60", u"SEdit61", u"SEdit62"}},
    {u"OfficeExpense", {u"SEdit63", u"SEdit64", u"SEdit65", u"SEdit66"}},
    {u"InformationTech", {u"SEdit67", u"SEdit68", u"SEdit69", u"SEdit70"}},
    {u"Royalties", {u"SEdit71", u"SEdit72", u"SEdit73", u"SEdit74"}},
    {u"Occupancy", {u"SEdit75", u"SEdit76", u"SEdit77", u"SEdit78"}},
    {u"Travel", {u"SEdit79", u"SEdit80", u"SEdit81", u"SEdit82"}},
    {u"FedEmpTravel", {u"SEdit83", u"SEdit84", u"SEdit85", u"SEdit86"}},
    {u"Conferences", {u"SEdit87", u"SEdit88", u"SEdit89", u"SEdit90"}},
    {u"Interest", {u"SEdit93", u"SEdit94", u"SEdit95", u"SEdit96"}},
    {u"AffiliatePayments", {u"SEdit101", u"SEdit102", u"SEdit103", u"SEdit104"}},
    {u"Depreciation", {u"SEdit105", u"SEdit106", u"SEdit107", u"SEdit108"}},
    {u"Insurance", {u"SEdit109", u"SEdit110", u"SEdit111", u"SEdit112"}},
    {u"Other", {u"SEdit113", u"SEdit116", u"SEdit120", u"SEdit123"}},
    {u"Total", {u"SEdit114", u"SEdit115", u"SEdit121", u"SEdit122"}},
    {u"JointCosts", {u"SEdit124", u"SEdit125", u"SEdit126", u"SEdit127"}},
};

namespace {

// The form's line number and caption of each line, in the order of Lines.
const char16_t* const kExpenseCaptions[32] = {
    u"1 Grants and other assistance to domestic organizations and domestic governments. See Part IV, line 21",
    u"2 Grants and other assistance to domestic individuals. See Part IV, line 22",
    u"3 Grants and other assistance to foreign organizations, foreign governments, and foreign individuals. "
    u"See Part IV, lines 15 and 16",
    u"4 Benefits paid to or for members",
    u"5 Compensation of current officers, directors, trustees, and key employees",
    u"6 Compensation not included above to disqualified persons (as defined under section 4958(f)(1)) and "
    u"persons described in section 4958(c)(3)(B)",
    u"7 Other salaries and wages",
    u"8 Pension plan accruals and contributions (include section 401(k) and 403(b) employer contributions)",
    u"9 Other employee benefits",
    u"10 Payroll taxes",
    u"11 Fees for services (nonemployees):  a Management",
    u"b Legal",
    u"c Accounting",
    u"d Lobbying",
    u"e Professional fundraising services. See Part IV, line 17",
    u"f Investment management fees",
    u"g Other. (If line 11g amount exceeds 10% of line 25, column (A), amount, list line 11g expenses on "
    u"Schedule O.)",
    u"12 Advertising and promotion",
    u"13 Office expenses",
    u"14 Information technology",
    u"15 Royalties",
    u"16 Occupancy",
    u"17 Travel",
    u"18 Payments of travel or entertainment expenses for any federal, state, or local public officials",
    u"19 Conferences, conventions, and meetings",
    u"20 Interest",
    u"21 Payments to affiliates",
    u"22 Depreciation, depletion, and amortization",
    u"23 Insurance",
    u"24 Other expenses. Itemize expenses not covered above",
    u"25 Total functional expenses. Add lines 1 through 24e",
    u"26 Joint costs. Complete this line only if the organization reported in column (B) joint costs from a "
    u"combined educational campaign and fundraising solicitation",
};

// Lines whose entries come from a dialog: the page shows what it totals.
bool FedByDialog(QStringView field) { return field == u"Benefits" || field == u"OtherFees" || field == u"Other"; }

// Lines whose total column the calculation fills for every organization.
bool TotalCalculated(QStringView field)
{
    return FedByDialog(field) || field == u"OfficerComp" || field == u"Depreciation";
}

TControlDef ExpenseColumn(const char16_t* name)
{
    return name ? Amount(QString::fromUtf16(name)).Chars(13) : Gap();
}

}  // namespace

TFm990Part9_14::TFm990Part9_14(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part9_14"_s);
    setWindowTitle(u"TFm990Part9_14"_s);
    HelpContext = 123;
    InsContext = 9017;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Each handler ignores the edit it receives and opens the same dialog as the line's button.
    const auto memberBenefits = [this](TSEdit*) { sbMemberBeneClick(); };
    const auto otherFees = [this](TSEdit*) { sbOthFeesClick(); };
    const auto otherExpenses = [this](TSEdit*) { sbOthExpClick(); };
    // Only the extra depreciation rows and the check boxes are bound here. The statement's edits
    // get their calculation names later, in Setup.
    const QString dm = u"DmNClc."_s;

    std::vector<TRowDef> rows;
    rows.push_back(Row({Heading(u"(A) Total expenses"_s), Heading(u"(B) Program service expenses"_s),
                        Heading(u"(C) Management and general expenses"_s), Heading(u"(D) Fundraising expenses"_s)}));
    // Index i pairs Lines with kExpenseCaptions, so the two arrays must keep the same order and
    // length.
    for (int i = 0; i < 32; ++i) {
        const TLine& line = Lines[i];
        const QStringView field(line.Field);
        std::vector<TControlDef> columns;
        for (const char16_t* edit : line.Edits) {
            TControlDef column = ExpenseColumn(edit);
            if (field == u"Total")
                column.Display();
            // On a dialog-fed line, entering detail on any of its columns opens the line's dialog.
            if (field == u"Benefits")
                column.EnterDetail(memberBenefits);
            else if (field == u"OtherFees")
                column.EnterDetail(otherFees);
            else if (field == u"Other")
                column.EnterDetail(otherExpenses);
            columns.push_back(std::move(column));
        }
        // The button comes after the four columns. It is found again by name once the page is
        // built.
        if (field == u"Benefits")
            columns.push_back(Speed(u"sbMemberBene"_s));
        else if (field == u"OtherFees")
            columns.push_back(Speed(u"sbOthFees"_s));
        else if (field == u"Other")
            columns.push_back(Speed(u"sbOthExp"_s));
        rows.push_back(Row(QString::fromUtf16(kExpenseCaptions[i]), std::move(columns)));
        if (field == u"Depreciation") {
            // Where the total of line 22 comes from: the depreciation
            // register's figures, or the preparer's override.
            rows.push_back(Row(u"Calculated:"_s, {Amount(u"SEdit117"_s, dm + u"ccDeprClc"_s).Chars(13).Display()}));
            // The manual figure is the return's own Form 4562: its button and
            // a double click open the form.
            rows.push_back(Row(u"Manual:"_s, {Amount(u"SEdit118"_s, dm + u"ceDeprMan"_s)
                                                  .Chars(13)
                                                  .Display()
                                                  .Detail(u"sbDeprec"_s)
                                                  .EnterDetail([this](TSEdit*) { sbDeprecClick(); })}));
            // Of the three depreciation rows, only the override takes an entry.
            rows.push_back(Row(u"Override:"_s, {Amount(u"SEdit119"_s, dm + u"ceDeprOvr"_s).Chars(13)}));
        }
    }
    rows.push_back(Row({Check(u"QoCheckBox9"_s, dm + u"ceFuncExpSOP982"_s,
                              u"Check if you are following SOP 98-2"_s)}));
    rows.push_back(Row({Check(u"QoCheckBox1"_s, dm + u"ceFuncExpEducCampaign"_s,
                              u"Column (B) contains joint costs from a combined education campaign and "
                              u"fundraising solicitation"_s)}));

    // The label section comes first; To stores the built label in lbYear for PageTurn.
    BuildPage(this, Page(u"990, Part IX - Statement of Functional Expenses"_s,
                         {Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)}),
                                              Note(u"Columns (B), (C) and (D) required only for section 501(c)(3) "
                                                   u"and (4) organizations and section 4947(a)(1) nonexempt "
                                                   u"charitable trusts"_s)}),
                          Section(QString(), std::move(rows))}));
    // This runs after BuildPage so that every built edit and cell takes the one column width.
    StatementColumns::LineUp(this);
    // The buttons exist only after BuildPage. Each is tied to its line's column-(A) edit: SEdit5,
    // SEdit55 and SEdit113.
    const auto tie = [this](const char16_t* edit, const QString& button) {
        FindControl<TSEdit>(this, QString::fromUtf16(edit))->SetDetailButton(FindControl<TSpeedButton>(this, button));
    };
    tie(u"SEdit5", u"sbMemberBene"_s);
    tie(u"SEdit55", u"sbOthFees"_s);
    tie(u"SEdit113", u"sbOthExp"_s);
}

void TFm990Part9_14::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// The year is filled only when TaxApi is set. Setup runs before the base turn so that bindings and
// states are in place when the base handling runs.
void TFm990Part9_14::PageTurn(QObject* sender)
{
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    Setup();
    TPageForm::PageTurn(sender);
}

// Without a calculation module the page is treated as not 501(c)(3). Each non-null edit is bound
// to its cell; e.g. SEdit13, column 2 of OtherSalaries, becomes
// "DmNClc.soFuncExp.OtherSalaries.#2".
void TFm990Part9_14::Setup()
{
    const bool c3 = DmNClc && DmNClc->c3();
    for (const TLine& line : Lines) {
        const QStringView field(line.Field);
        for (int column = 0; column < 4; ++column) {
            if (!line.Edits[column])
                continue;
            auto* edit = FindControl<TSEdit>(this, QString::fromUtf16(line.Edits[column]));
            edit->SetCalcNm(u"DmNClc.soFuncExp.%1.#%2"_s.arg(field).arg(column));
            if (field == u"Total")
                continue;
            bool result;
            bool bold = false;
            if (c3) {
                // Column (A) is the sum of the others; depreciation is
                // entered as a total and fundraising takes what is left.
                if (column == 0)
                    result = bold = true;
                else if (field == u"Depreciation")
                    result = bold = column == 3;
                else
                    result = FedByDialog(field);
            } else {
                // For other organizations, columns (B) to (D) are results, and the next step
                // disables them. Column (A) is an entry unless TotalCalculated holds.
                result = column > 0 || TotalCalculated(field);
            }
            StatementColumns::ShowAsResult(edit, result, bold);
            // A 501(c)(3) organization keeps every column enabled; any other keeps only column (A)
            // enabled.
            EnableControl(edit, c3 || column == 0);
        }
    }
}

// The sender is ignored: with a calculation module, everything is recalculated.
void TFm990Part9_14::Recalculate(QObject*)
{
    if (DmNClc)
        DmNClc->RecalcAll();
}

// The Form 4562 is set up only when both its module and the return's page exist. The jump is made
// either way, with SEdit118 passed along.
void TFm990Part9_14::sbDeprecClick()
{
    // Line 22's manual figure is the return's first Form 4562 of its own.
    if (dm4562 && FindReturnPage(u"Input4562"_s))
        dm4562->SetupInput4562(actReturn, 0, u"Part 9"_s);
    JumpToPageNamed(u"Input4562"_s, {}, FindControl<TSEdit>(this, u"SEdit118"_s));
}

void TFm990Part9_14::sbMemberBeneClick()
{
    // The focus goes to the column the organization enters: (B) for 501(c)(3), otherwise (A).
    SetFocusControl(DmNClc->c3() ? u"SEdit6"_s : u"SEdit5"_s);
    {
        // The dialog lives in its own scope, so it is destroyed before the recalculation is
        // raised.
        TfmdgMemBene dialog(this);
        dialog.ShowModal();
    }
    RaiseRecalculate(this);
}

void TFm990Part9_14::OtherExpenses(const QString& caption, TclcSchedule* calculator, const QString& allocIndicator,
                                   const QString& totalIndicator)
{
    // The status picks both the dialog class and the indicator edit: the allocation grid and the
    // column-(B) edit for 501(c)(3), otherwise the total grid and the column-(A) edit.
    const bool c3 = DmNClc->c3();
    TGridDialog dialog(this);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(c3 ? u"TfmdgOthExpAlloc"_s : u"TfmdgOthExpTot"_s);
    dialog.SetEdit(FindControl<TSEdit>(this, c3 ? allocIndicator : totalIndicator));
    dialog.SetDataModule(DmNClc);
    // Changes made in the grid recalculate every schedule while the grid is still open.
    dialog.SetRecalc([](QObject* sender) { DmNClc->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(calculator);
    RaiseRecalculate(this);
}

void TFm990Part9_14::sbOthFeesClick()
{
    OtherExpenses(u"Other fees for services"_s, DmNClc->csOthFees, u"SEdit56"_s, u"SEdit55"_s);
}

void TFm990Part9_14::sbOthExpClick()
{
    OtherExpenses(u"Other Expenses"_s, DmNClc->csOthExp, u"SEdit116"_s, u"SEdit113"_s);
}

// A static object pairs the class name with a factory that makes the page, so the page can be
// created by that name.
static TVelmoClass RegisterFm990Part9_14(u"TFm990Part9_14",
                                         [](QWidget* parent) -> QWidget* { return new TFm990Part9_14(parent); });
