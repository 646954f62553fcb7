/*
 * Keeps a history of a return's figures, one table row per year, and turns it into a comparison
 * report. AddYearlyComparisonRecord, which Rollover calls, copies the return year's page 1 and
 * Schedule J figures into that year's row and adds the row if it is missing.
 * TclcCompareYears::CalcRecord rebuilds each row's totals and its overpaid or underpaid result.
 * Comparison picks the rows for the last one or more years and uses TCmpYrsBuilder to emit lines
 * group by group, leaving out columns with no amount in any chosen year. Columns are addressed by
 * their index in CmpYrsColumns, which is also their order in the stored table.
 */
#include "modules/corp/core/Dm1120CmpYrs.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "modules/corp/core/DmCCalc.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first module constructed and cleared only when that same module is destroyed.
TDm1120CmpYrs* Dm1120CmpYrs = nullptr;

// Turns the member's name into its tag and passes the member's address alongside it.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// The history's columns in stored order: where the yearly record takes each
// from and its label in the comparisons. The two computed sources and the
// retired columns have no element.
struct TCmpYrsColumn {
    QStringView Name;
    // Null when the record does not copy an element. Year is written on its own. Pg3OtherCred and
    // Pg1PaymentsSubtot are computed. The last two columns are never written.
    TCalcElement* TDmCClc::* Source;
    QStringView Label;
};

// An entry's position is its column number in the table and in every group range and sum below.
// Inserting or reordering entries shifts all of them, which the assertion only partly guards.
const TCmpYrsColumn CmpYrsColumns[] = {
    {u"Year", nullptr, {}},
    {u"Pg1ReceiptsMinusReturns", &TDmCClc::cePg1ReceiptsMinusReturns, u"Net sales"},
    {u"Pg1CostOfGoods", &TDmCClc::cePg1CostOfGoods, u"Cost of goods sold"},
    {u"Pg1GrossProfit", &TDmCClc::cePg1GrossProfit, u"Gross profit"},
    {u"Pg1Dividends", &TDmCClc::cePg1Dividends, u"Dividends"},
    {u"Pg1INCInterest", &TDmCClc::cePg1INCInterest, u"Interest"},
    {u"Pg1GrossRents", &TDmCClc::cePg1GrossRents, u"Gross rents"},
    {u"Pg1GrossRoy", &TDmCClc::cePg1GrossRoy, u"Gross royalties"},
    {u"Pg1CGNetInc", &TDmCClc::cePg1CGNetInc, u"Capital gains (Schedule D)"},
    {u"Pg1NetGain4797II", &TDmCClc::cePg1NetGain4797II, u"Net gain (loss) from Form 4797"},
    {u"Pg1OtherIncome", &TDmCClc::cePg1OtherIncome, u"Other income"},
    {u"Pg1TotIncome", &TDmCClc::cePg1TotIncome, u"  Total income"},
    {u"Pg1OfficerComp", &TDmCClc::cePg1OfficerComp, u"Compensation of officers"},
    {u"Pg1Salaries", &TDmCClc::cePg1Salaries, u"Salaries & wages (less credits)"},
    {u"Pg1Repairs", &TDmCClc::cePg1Repairs, u"Repairs and maintenance"},
    {u"Pg1BadDebts", &TDmCClc::cePg1BadDebts, u"Bad debts"},
    {u"Pg1Rents", &TDmCClc::cePg1Rents, u"Rents"},
    {u"Pg1Licenses", &TDmCClc::cePg1Licenses, u"Taxes and licenses"},
    {u"Pg1Interest", &TDmCClc::cePg1Interest, u"Interest"},
    {u"Pg1Charitable", &TDmCClc::cePg1Charitable, u"Charitable contributions"},
    {u"Pg1Depreciation", &TDmCClc::cePg1Depreciation, u"Depreciation"},
    {u"Pg1Depletion", &TDmCClc::cePg1Depletion, u"Depletion"},
    {u"Pg1Advertising", &TDmCClc::cePg1Advertising, u"Advertising"},
    {u"Pg1Pension", &TDmCClc::cePg1Pension, u"Pension, profit-sharing, etc."},
    {u"Pg1EmpBenefit", &TDmCClc::cePg1EmpBenefit, u"Employee benefit programs"},
    {u"Pg1DomProdAct", &TDmCClc::cePg1DomProduc, u"Domestic prod activ deduc"},
    {u"Pg1OtherDed", &TDmCClc::cePg1OtherDed, u"Other deductions"},
    {u"Pg1TotDed", &TDmCClc::cePg1TotDed, u"  Total deductions"},
    {u"Pg1BeforeNetOpLoss", &TDmCClc::cePg1BeforeNetOpLoss, u"Taxable income before NOL/spec"},
    {u"Pg1NetOpLoss", &TDmCClc::cePg1NetOpLoss, u"Net operating loss deduction"},
    {u"Pg1SpecialDed", &TDmCClc::cePg1SpecialDed, u"Special deductions"},
    {u"Pg1TaxableIncome", &TDmCClc::cePg1TaxableIncome, u"  Taxable income"},
    {u"Pg3JTax", &TDmCClc::cePg3JTax, u"Income tax"},
    {u"Pg3JAltMin", &TDmCClc::cePg3JAltMin, u"Alternative minimum tax"},
    {u"Pg3JBusCred", &TDmCClc::cePg3JBusCred, u"General business credit"},
    {u"Pg3OtherCred", nullptr, u"Other credits"},
    {u"Pg3JPHTax", &TDmCClc::cePg3JPHTax, u"Personal holding company tax"},
    {u"Pg3JRecapTax", &TDmCClc::cePg3JRecapTax, u"Recapture taxes"},
    {u"Pg3JTotTax", &TDmCClc::cePg3JTotTax, u"  Total tax"},
    {u"Pg1PaymentsSubtot", nullptr, u"Estimated tax paid"},
    {u"Pg17004Tax", &TDmCClc::cePg17004Tax, u"Tax deposited with Form 7004"},
    {u"Pg1OtherCred", &TDmCClc::ceSchJRefundable, u"Other Payment Credits"},
    {u"Pg1TotPaid", &TDmCClc::cePg1Payments, u"  Total payments"},
    {u"Pg1Overpayment", &TDmCClc::cePg1Overpayment, u"Overpaid amount"},
    {u"Pg1Credited", &TDmCClc::cePg1Credited, u"Credited to estimated tax:"},
    {u"Pg1Refund", &TDmCClc::cePg1Refund, u"  Amount to be refunded"},
    {u"Pg1Underpaid", &TDmCClc::cePg1Underpaid, u"Underpaid amount"},
    {u"Pg1Penalty", &TDmCClc::cePg1Penalty, u"Underpayment penalty"},
    {u"Pg1TaxDue", &TDmCClc::cePg1TaxDue, u"  Balance due"},
    {u"Pg1UndisCGs", nullptr, {}},
    {u"Pg1FuelCredit", nullptr, {}},
};
constexpr int CmpYrsColumnCount = int(std::size(CmpYrsColumns));
// Pins the count so that the group indices below, which run up to 48, keep naming the intended
// columns.
static_assert(CmpYrsColumnCount == 51);

// The report groups: detail columns, their total column, the title and the
// caption that stands for the group when no detail line is in use.
enum class TCmpYrsGroupForm { Full, Caption, Omitted };
// First through Last are the detail columns, both included; Total is the total column's index.
struct TCmpYrsGroup {
    int First, Last, Total;
    QStringView Title;
    QStringView Caption;
};
// The details include net sales and cost of goods (columns 1 and 2). The record's total income
// sums only 3 to 10, since gross profit already nets those two.
const TCmpYrsGroup CmpYrsIncome{1, 10, 11, u"Income", {}};
const TCmpYrsGroup CmpYrsDeductions{12, 26, 27, u"Deductions", {}};
const TCmpYrsGroup CmpYrsTaxable{28, 30, 31, u"Taxable Income", u"Taxable Income.................."};
const TCmpYrsGroup CmpYrsTax{32, 37, 38, u"Tax Computation", u"Calculated Tax.................."};
const TCmpYrsGroup CmpYrsPayments{39, 41, 42, u"Payments", {}};
const TCmpYrsGroup CmpYrsOverpaid{43, 44, 45, u"Overpaid", u"Amount Refunded.................."};
const TCmpYrsGroup CmpYrsUnderpaid{46, 47, 48, u"Underpaid", u"Balance Due.................."};

constexpr int CmpYrsLabelWidth = 32;

// Indents by two spaces and pads with dots to 32 characters. For example, "Net sales" becomes 11
// characters plus 21 dots. A label of 30 or more characters gets no dots.
QString CmpYrsLabel(QStringView label)
{
    QString text = u"  "_s + label.toString();
    while (text.size() < CmpYrsLabelWidth)
        text += u'.';
    return text;
}

// The rows and amounts of one comparison.
class TCmpYrsBuilder {
public:
    TCmpYrsBuilder(TCalcSchedule& history, TCompareYearsReport& report) : FHistory(history), FReport(report) {}

    // Rows[year] is −1 when the history has no row for that year, and such a year reads as 0.
    qint64 Amount(size_t year, int column) const
    {
        const int row = FReport.Rows[year];
        return row < 0 ? 0 : FHistory.GetSchItem(row, column)->AsAmount();
    }
    // Any nonzero amount counts, negatives included, in any of the report's years.
    bool InUse(int column) const
    {
        for (size_t year = 0; year < FReport.Years.size(); ++year)
            if (Amount(year, column) != 0)
                return true;
        return false;
    }
    int CountInUse(const TCmpYrsGroup& group) const
    {
        int count = 0;
        for (int column = group.First; column <= group.Last; ++column)
            count += InUse(column) ? 1 : 0;
        return count;
    }
    // Unlike InUse, only an amount above zero counts here.
    bool YearHasDetail(size_t year, const TCmpYrsGroup& group) const
    {
        for (int column = group.First; column <= group.Last; ++column)
            if (Amount(year, column) > 0)
                return true;
        return false;
    }
    // The current year is the report's last and the prior year the one before it. Callers ask only
    // when WithChange is set, which means exactly two years.
    QString Change(int column) const
    {
        // A prior year without a row counts as nothing, so the change is the
        // current figure itself.
        const size_t current = FReport.Years.size() - 1;
        return QString::number(Amount(current, column) - Amount(current - 1, column));
    }

    void Title(const TCmpYrsGroup& group)
    {
        FReport.Lines.push_back({TCompareYearsReport::lkTitle, {}, group.Title.toString(), {}, {}});
    }
    // Zero amounts print blank; the change prints zero included.
    void Detail(int column, TCompareYearsReport::TLineKind kind = TCompareYearsReport::lkDetail,
                const QString& label = {})
    {
        // A label passed in replaces the column's padded label, as the captions do.
        TCompareYearsReport::TLine line{kind, CmpYrsColumns[column].Name.toString(),
                                        label.isEmpty() ? CmpYrsLabel(CmpYrsColumns[column].Label) : label,
                                        {}, {}};
        for (size_t year = 0; year < FReport.Years.size(); ++year)
            line.Amounts.push_back(NumberOrNull(Amount(year, column)));
        if (FReport.WithChange)
            line.Change = Change(column);
        FReport.Lines.push_back(std::move(line));
    }
    void Details(const TCmpYrsGroup& group)
    {
        for (int column = group.First; column <= group.Last; ++column)
            if (InUse(column))
                Detail(column);
    }

    // Income and deductions: a year's total prints, zero included, when the
    // year has a detail amount above zero.
    void IncomeOrDeductions(const TCmpYrsGroup& group)
    {
        // No total line when only one detail is in use, since it would repeat that line, or when
        // the total is zero in every year. For example, with only interest in use, the group is
        // its title and the interest line.
        Title(group);
        Details(group);
        if (CountInUse(group) == 1 || !InUse(group.Total))
            return;
        TCompareYearsReport::TLine line{TCompareYearsReport::lkTotal, CmpYrsColumns[group.Total].Name.toString(),
                                        CmpYrsLabel(CmpYrsColumns[group.Total].Label), {}, {}};
        // Records whether any year printed a total; the change is given only if one did.
        bool any = false;
        for (size_t year = 0; year < FReport.Years.size(); ++year) {
            const bool has = YearHasDetail(year, group);
            any = any || has;
            // A year whose details are all zero or negative gets a blank total, even when its
            // total column is nonzero.
            line.Amounts.push_back(has ? QString::number(Amount(year, group.Total)) : QString());
        }
        if (FReport.WithChange && any)
            line.Change = Change(group.Total);
        FReport.Lines.push_back(std::move(line));
    }

    // Taxable income and tax: the full group, or its caption with the totals.
    void FullOrCaption(const TCmpYrsGroup& group, bool full)
    {
        // The caption form has no title or details, only the total's amounts under the group's
        // caption.
        if (full) {
            Title(group);
            Details(group);
            Detail(group.Total, TCompareYearsReport::lkTotal);
        } else {
            Detail(group.Total, TCompareYearsReport::lkCaptionTotal, group.Caption.toString());
        }
    }

    // Nothing when no payment detail is in use; the total line appears only when two or more are.
    void Payments()
    {
        const int inUse = CountInUse(CmpYrsPayments);
        if (inUse == 0)
            return;
        Title(CmpYrsPayments);
        Details(CmpYrsPayments);
        if (inUse > 1)
            Detail(CmpYrsPayments.Total, TCompareYearsReport::lkTotal);
    }

private:
    // The builder owns neither object; it reads the history and appends lines to the report.
    TCalcSchedule& FHistory;
    TCompareYearsReport& FReport;
};

}  // namespace

// Blank for a report with no years; otherwise it names the first and last year.
QString TCompareYearsReport::Period() const
{
    return Years.empty() ? QString() : u"For Years %1 - %2"_s.arg(Years.front()).arg(Years.back());
}

// ------------------------------------------------------------ the row

void TclcCompareYears::CalcRecord()
{
    // set writes through NumberOrNull, so a zero result is stored blank until ShowZeros decides
    // otherwise.
    const auto a = [this](QStringView column) { return Field(column)->AsAmount(); };
    const auto set = [this](QStringView column, qint64 amount) { Field(column)->SetText(NumberOrNull(amount)); };
    const auto sum = [this](int first, int last) {
        qint64 total = 0;
        for (int column = first; column <= last; ++column) {
            const ICalcElement* cell = Field(CmpYrsColumns[column].Name);
            AddAmount(total, cell->AsAmount(), cell);
        }
        return total;
    };

    set(u"Pg1GrossProfit", a(u"Pg1ReceiptsMinusReturns") - a(u"Pg1CostOfGoods"));
    set(u"Pg1TotIncome", sum(3, 10));
    set(u"Pg1TotDed", sum(12, 26));
    set(u"Pg1BeforeNetOpLoss", a(u"Pg1TotIncome") - a(u"Pg1TotDed"));
    set(u"Pg1TaxableIncome", a(u"Pg1BeforeNetOpLoss") - a(u"Pg1NetOpLoss") - a(u"Pg1SpecialDed"));
    set(u"Pg3JTotTax", a(u"Pg3JTax") + a(u"Pg3JAltMin") - a(u"Pg3JBusCred") - a(u"Pg3OtherCred") + a(u"Pg3JPHTax") +
                           a(u"Pg3JRecapTax"));
    set(u"Pg1TotPaid", a(u"Pg1PaymentsSubtot") + a(u"Pg17004Tax") + a(u"Pg1OtherCred"));

    // Clears the four results first, so a result from an earlier calculation does not survive when
    // the balance changes side. For example, tax 5000 and paid 4000 give underpaid 1000 and a
    // balance due of 1000 plus any penalty.
    BlankOutElements({Field(u"Pg1Overpayment"), Field(u"Pg1Underpaid"), Field(u"Pg1Refund"), Field(u"Pg1TaxDue")});
    const qint64 tax = a(u"Pg3JTotTax");
    const qint64 paid = a(u"Pg1TotPaid");
    // When tax equals payments, all four stay blank here, and ShowZeros may then fill the balance
    // due and refund with 0.
    if (paid < tax) {
        set(u"Pg1Underpaid", tax - paid);
        set(u"Pg1TaxDue", a(u"Pg1Underpaid") + a(u"Pg1Penalty"));
    } else if (tax < paid) {
        set(u"Pg1Overpayment", paid - tax);
        set(u"Pg1Refund", a(u"Pg1Overpayment") - a(u"Pg1Credited"));
    }
    ShowZeros();
}

// Marks figures as zero rather than blank, but only for rows that have some income or deduction
// detail.
void TclcCompareYears::ShowZeros()
{
    // A total of zero made of figures that cancel out shows as 0, and so do
    // the results below it.
    const auto zeroOf = [this](QStringView total, int first, int last) {
        if (Field(total)->AsAmount() != 0)
            return;
        for (int column = first; column <= last; ++column)
            if (Field(CmpYrsColumns[column].Name)->AsAmount() != 0) {
                Field(total)->SetText(u"0"_s);
                return;
            }
    };
    // For example, a capital loss of −500 against other income of 500 gives a blank total, which
    // becomes 0 because a detail is nonzero.
    zeroOf(u"Pg1TotIncome", 3, 10);
    zeroOf(u"Pg1TotDed", 12, 26);
    // A row whose income and deduction totals are both still blank has no figures, and its results
    // stay blank.
    if (Field(u"Pg1TotIncome")->Text().isEmpty() && Field(u"Pg1TotDed")->Text().isEmpty())
        return;
    for (QStringView column :
         {u"Pg1BeforeNetOpLoss", u"Pg1TaxableIncome", u"Pg3JTotTax", u"Pg1TotPaid", u"Pg1TaxDue", u"Pg1Refund"})
        if (Field(column)->Text().isEmpty())
            Field(column)->SetText(u"0"_s);
}

// Runs LoadRecord over every row of the history, in row order.
void TclcCompareYears::CalcTotals()
{
    for (int row = 0; row < RowCount(); ++row)
        LoadRecord(row);
}

// ------------------------------------------------------------ the module

TDm1120CmpYrs::TDm1120CmpYrs() : TControlledDataModule(u"Dm1120CmpYrs"_s)
{
    // Must precede the next line, which takes so1120Data, and Build is what fills that in.
    InitializeCalcComponent();
    csCompareYears = new TclcCompareYears(so1120Data);
    // A second module leaves the global pointing at the first.
    if (!Dm1120CmpYrs)
        Dm1120CmpYrs = this;
}

TDm1120CmpYrs::~TDm1120CmpYrs()
{
    if (Dm1120CmpYrs == this)
        Dm1120CmpYrs = nullptr;
    delete csCompareYears;
}

void TDm1120CmpYrs::InitializeCalcComponent()
{
    // Builds the table's columns from CmpYrsColumns, so the stored order and the indices used in
    // this file agree.
    std::vector<TCalcDef> columns;
    for (const TCmpYrsColumn& column : CmpYrsColumns)
        columns.push_back(Col(column.Name.toString()));
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"COMPAREOPTIONS$"_s, u"io1120CompareOptions"_s, &io1120CompareOptions,
                   {EL(ceCYall), EL(ceCYLast2)}),
            Table(u"FEDDATA$"_s, u"io1120Data"_s, &io1120Data, u"so1120Data"_s, &so1120Data, std::move(columns)),
        }),
    });
}

void TDm1120CmpYrs::AddYearlyComparisonRecord()
{
    // With no return module there is nothing to record, and the history is left unchanged.
    if (!DmCClc)
        return;
    TDmCClc& c = *DmCClc;
    const QString year = QString::number(c.ReturnYear());
    int row = -1;
    // Takes the first row holding the return year. Comparison takes the last such row instead.
    for (int r = 0; r < so1120Data->RowCount() && row < 0; ++r)
        if (so1120Data->GetSchItem(r, u"Year")->Text().trimmed() == year)
            row = r;
    if (row < 0) {
        row = so1120Data->AddRow();
        so1120Data->GetSchItem(row, u"Year")->SetText(year);
    }

    c.NewCalcElements();
    // Starts at 1 because the Year column was set when the row was found or added.
    for (int column = 1; column < CmpYrsColumnCount; ++column) {
        const TCmpYrsColumn& spec = CmpYrsColumns[column];
        ICalcElement* cell = so1120Data->GetSchItem(row, column);
        if (spec.Source)
            cell->SetText((c.*spec.Source)->Text());
        else if (spec.Name == u"Pg3OtherCred")
            cell->SetAmount(c.cePg3JTotCred->AsAmount() - c.cePg3JBusCred->AsAmount());
        else if (spec.Name == u"Pg1PaymentsSubtot")
            cell->SetAmount(c.cePg1PaymentsSubtot->AsAmount() + c.ceSchJWH->AsAmount());
    }
    so1120Data->MarkModified();
}

bool TDm1120CmpYrs::AnyYearsToCompare() const
{
    // This module's own choice decides first. When neither is set, the return's defaults apply,
    // unless the return suppresses the comparison or has neither default set.
    if (!ceCYall->AsBoolean() && !ceCYLast2->AsBoolean()) {
        if (!DmCClc || DmCClc->ceCYSuppress->AsBoolean())
            return false;
        if (!DmCClc->ceCYAllDflt->AsBoolean() && !DmCClc->ceCYLast2Dflt->AsBoolean())
            return false;
    }
    const int returnYear = DmCClc ? DmCClc->ReturnYear() : 0;
    // Needs a row for one of the three years before the return year. For example, for return year
    // 2024, rows for 2021 to 2023 count.
    for (int row = 0; row < so1120Data->RowCount(); ++row) {
        bool ok = false;
        const int year = so1120Data->GetSchItem(row, u"Year")->Text().trimmed().toInt(&ok);
        if (ok && year >= returnYear - 3 && year <= returnYear - 1)
            return true;
    }
    return false;
}

bool TDm1120CmpYrs::InputCompareGetInUse() const { return so1120Data->RowCount() > 0; }

void TDm1120CmpYrs::CalculateAllSchedules(QObject* Sender) { csCompareYears->RecalcIfNeeded(Sender); }

void TDm1120CmpYrs::Rollover() { AddYearlyComparisonRecord(); }

TCompareYearsReport TDm1120CmpYrs::Comparison(int Years) const
{
    TCompareYearsReport report;
    const int returnYear = DmCClc ? DmCClc->ReturnYear() : 0;
    // For example, with Years = 3 and return year 2024, the years are 2022, 2023 and 2024. Years
    // with no row get −1.
    for (int year = returnYear - (Years - 1); year <= returnYear; ++year) {
        report.Years.push_back(year);
        int found = -1;  // a year held twice: the last row counts
        for (int row = 0; row < so1120Data->RowCount(); ++row)
            if (so1120Data->GetSchItem(row, u"Year")->Text().trimmed() == QString::number(year))
                found = row;
        report.Rows.push_back(found);
    }
    // The change column appears only in a two-year comparison.
    report.WithChange = Years == 2;

    TCmpYrsBuilder b(*so1120Data, report);
    b.IncomeOrDeductions(CmpYrsIncome);
    b.IncomeOrDeductions(CmpYrsDeductions);
    // The full group appears when any of columns 28 to 30 is in use; otherwise only the caption
    // and the total appear.
    b.FullOrCaption(CmpYrsTaxable, b.CountInUse(CmpYrsTaxable) > 0);
    b.FullOrCaption(CmpYrsTax, b.CountInUse(CmpYrsTax) > 0);
    b.Payments();
    // The overpaid section appears only when the overpayment is used in some year. It is shown in
    // full when the amount credited is used, and otherwise as a caption over the refund.
    if (b.InUse(CmpYrsOverpaid.First))
        b.FullOrCaption(CmpYrsOverpaid, b.InUse(CmpYrsOverpaid.First + 1));
    // The same rule applies to the underpaid section, with the penalty column deciding between
    // full and caption form.
    if (b.InUse(CmpYrsUnderpaid.First))
        b.FullOrCaption(CmpYrsUnderpaid, b.InUse(CmpYrsUnderpaid.First + 1));
    return report;
}
