/*
 * Holds Form 3800's general business credit together with the credit forms that feed it, bound by
 * name into the calculation layer that the constructor builds. CalculateAllSchedules copies each
 * form's entered credit into its calculated element. Calc3800 clears the return's own credits and
 * lets the caller's callback hand over the return's tax and credit figures. It then reads the Form
 * 6765 and Form 8936 credits and the Part III line detail rows, sums everything into the credits
 * available, and limits that sum by the net income tax. Rollover turns this year's unused credit
 * into next year's carryforward and empties the year's records.
 */
#include "host/fedforms/Dm3800.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// Points at the first constructed module and is cleared only when that same instance is destroyed;
// a second instance leaves it unchanged.
TDm3800* Dm3800 = nullptr;

namespace {

// Builds a header record holding a single entered credit element, the shape shared by Forms 8844,
// 8845, 5884-A, 8881 and 8882.
TCalcDef Gbc3800Form(const QString& tag, const QString& name, TSimpleHeader** bind, const QString& credit,
                     TCalcElement** entered)
{
    return Simple(tag, name, bind, {El(credit, entered)});
}

// Copies the entered element's figure into the calculated element, for forms whose credit is
// simply what was entered.
void Gbc3800Pass(const ICalcElement* entered, ICalcElement* result) { SetFigure(result, TFigure::Of(entered)); }

// Form 8994's line 3: lines 1 and 2.
void Gbc3800Credit8994(TDm3800& f) { SetFigure(f.ce8994Credit, TFigure::Sum({f.ce8994CreditEntered, f.ce8994PassThrough})); }

}  // namespace

// Each El and Table binds the named record to the member whose address it receives, so every
// member pointer used below is filled in by this Build call.
TDm3800::TDm3800() : TControlledDataModule(u"Dm3800"_s)
{
    // The block's own records are kept as read until they are declared.
    CalcLayer->Build({
        // The block the returns keep in their own files whole: the records
        // added to it reach both without their naming each.
        Nul(u"hb3800"_s,
            {Table(u"FORM3800LINES$"_s, u"io3800Lines"_s, &io3800Lines, u"so3800Lines"_s, &so3800Lines,
                   Cols({u"Line", u"RegNum", u"EIN", u"Credit", u"Transfer", u"GrossEPE"}))},
            &hb3800),
        Nul(u"Headers"_s,
            {Simple(u"FORM3800$"_s, u"io3800"_s, &io3800,
                    {El(u"ce3800OtherCredits"_s, &ce3800OtherCredits),
                     El(u"ce3800Carryforward"_s, &ce3800Carryforward),
                     El(u"ce3800TentMinTax"_s, &ce3800TentMinTax),
                     El(u"ce3800ElectivePayEntered"_s, &ce3800ElectivePayEntered)}),
             Simple(u"FORM3800SCH$"_s, u"io3800Sch"_s, &io3800Sch, {}),
             Gbc3800Form(u"FORM8844$"_s, u"io8844"_s, &io8844, u"ce8844CreditEntered"_s, &ce8844CreditEntered),
             Gbc3800Form(u"FORM8845$"_s, u"io8845"_s, &io8845, u"ce8845CreditEntered"_s, &ce8845CreditEntered),
             Simple(u"FORM8994$"_s, u"io8994"_s, &io8994,
                    {El(u"ce8994CreditEntered"_s, &ce8994CreditEntered),
                     El(u"ce8994PolicyTwoWeeks"_s, &ce8994PolicyTwoWeeks),
                     El(u"ce8994PolicyHalfWages"_s, &ce8994PolicyHalfWages),
                     El(u"ce8994LeavePaid"_s, &ce8994LeavePaid),
                     El(u"ce8994NonInterference"_s, &ce8994NonInterference),
                     El(u"ce8994PassThrough"_s, &ce8994PassThrough)}),
             Simple(u"FORM8994SCH$"_s, u"io8994Sch"_s, &io8994Sch, {}),
             Gbc3800Form(u"FORM5884A$"_s, u"io5884A"_s, &io5884A, u"ce5884ACreditEntered"_s, &ce5884ACreditEntered),
             Gbc3800Form(u"FORM8881$"_s, u"io8881"_s, &io8881, u"ce8881CreditEntered"_s, &ce8881CreditEntered),
             Gbc3800Form(u"FORM8882$"_s, u"io8882"_s, &io8882, u"ce8882CreditEntered"_s, &ce8882CreditEntered)}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce3800RegTax"_s, &ce3800RegTax), El(u"ce3800AltMin"_s, &ce3800AltMin),
             El(u"ce3800ForTaxCred"_s, &ce3800ForTaxCred), El(u"ce3800Input1"_s, &ce3800Input1),
             El(u"ce3800InvestCredit"_s, &ce3800InvestCredit), El(u"ce3800NonBusCredits"_s, &ce3800NonBusCredits),
             El(u"ce3800ReturnCredits"_s, &ce3800ReturnCredits), El(u"ce8844Credit"_s, &ce8844Credit),
             El(u"ce8845Credit"_s, &ce8845Credit), El(u"ce5884ACredit"_s, &ce5884ACredit),
             El(u"ce8881Credit"_s, &ce8881Credit), El(u"ce8882Credit"_s, &ce8882Credit),
             El(u"ce8994Credit"_s, &ce8994Credit), El(u"ce3800VehicleCredit"_s, &ce3800VehicleCredit),
             El(u"ce3800ResearchCredit"_s, &ce3800ResearchCredit),
             El(u"ce3800Available"_s, &ce3800Available), El(u"ce3800Limit"_s, &ce3800Limit),
             El(u"ce3800Allowed"_s, &ce3800Allowed), El(u"ce3800ElectivePay"_s, &ce3800ElectivePay),
             El(u"ce3800LineDetail"_s, &ce3800LineDetail)}),
    });
    // Only the first instance becomes the global module.
    if (!Dm3800)
        Dm3800 = this;
}

TDm3800::~TDm3800()
{
    // A module that never became the global leaves the pointer alone.
    if (Dm3800 == this)
        Dm3800 = nullptr;
}

const std::vector<TFormLine>& TDm3800::Lines8994()
{
    static const std::vector<TFormLine> lines = {
        {1, u"A"_s,
         u"Do you have a written policy providing for at least 2 weeks of annual paid family and medical leave for "
         u"your qualifying employee(s) to whom wages are paid (prorated for any part-time employees)?"_s,
         u"ce8994PolicyTwoWeeks"_s, TFormLine::flYesNo},
        {1, u"B"_s,
         u"Does the written policy provide paid family and medical leave of at least 50% of the wages normally "
         u"paid to a qualifying employee?"_s,
         u"ce8994PolicyHalfWages"_s, TFormLine::flYesNo},
        {1, u"C"_s, u"Did you pay family and medical leave to at least one qualifying employee during the tax year?"_s,
         u"ce8994LeavePaid"_s, TFormLine::flYesNo},
        {1, u"D"_s,
         u"If you employed at least one qualifying employee who was not covered by the Family Medical and Leave "
         u"Act, did you include in your written policy and otherwise comply with \"non-interference\" language?"_s,
         u"ce8994NonInterference"_s, TFormLine::flYesNo},
        {1, u"1"_s,
         u"Total paid family and medical leave credit figured for wages paid during your tax year to your "
         u"qualifying employee(s) while on family and medical leave"_s,
         u"ce8994CreditEntered"_s},
        {1, u"2"_s, u"Employer credit for paid family and medical leave from partnerships and S corporations"_s,
         u"ce8994PassThrough"_s},
    };
    return lines;
}

const std::vector<T3800Line>& TDm3800::Part3Lines()
{
    // The lambda runs once, on the first call, and converts the UTF-16 literal pairs into QStrings
    // in the order the form uses.
    static const std::vector<T3800Line> lines = [] {
        const std::pair<const char16_t*, const char16_t*> rows[] = {
            {u"1a", u"Form 3468, Part II"}, {u"1b", u"Form 7207"},          {u"1c", u"Form 6765"},
            {u"1d", u"Form 3468, Part III"}, {u"1e", u"Form 8826"},         {u"1f", u"Form 8835, Part II"},
            {u"1g", u"Form 7210"},          {u"1h", u"Form 8820"},          {u"1i", u"Form 8874"},
            {u"1j", u"Form 8881, Part I"},  {u"1k", u"Form 8882"},          {u"1l", u"Form 8864"},
            {u"1m", u"Form 8896"},          {u"1n", u"Form 8906"},          {u"1o", u"Form 3468, Part IV"},
            {u"1p", u"Form 8908"},          {u"1q", u"Form 7218, Part II"}, {u"1r", u"Reserved"},
            {u"1s", u"Form 8911, Part I"},  {u"1t", u"Form 8830"},          {u"1u", u"Form 7213, Part II"},
            {u"1v", u"Form 3468, Part V"},  {u"1w", u"Form 8932"},          {u"1x", u"Form 8933"},
            {u"1y", u"Form 8936, Part II"}, {u"1z", u"Reserved"},           {u"1aa", u"Form 8936, Part V"},
            {u"1bb", u"Form 8904"},         {u"1cc", u"Form 7213, Part I"}, {u"1dd", u"Form 8881, Part II"},
            {u"1ee", u"Form 8881, Part III"}, {u"1ff", u"Form 8864 (SAF)"}, {u"1gg", u"Form 7211, Part II"},
            {u"1zz", u"Other credits"},     {u"3", u"Form 8844"},           {u"4a", u"Form 3468, Part VI"},
            {u"4b", u"Form 5884"},          {u"4c", u"Form 6478"},          {u"4d", u"Form 8586"},
            {u"4e", u"Form 8835, Part II"}, {u"4f", u"Form 8846"},          {u"4g", u"Form 8900"},
            {u"4h", u"Form 8941"},          {u"4i", u"Form 6765 (eligible small business)"},
            {u"4j", u"Form 8994"},          {u"4k", u"Form 3468, Part VII"}, {u"4z", u"Other specified credits"}};
        std::vector<T3800Line> all;
        for (const auto& [line, form] : rows)
            all.push_back({QString::fromUtf16(line), QString::fromUtf16(form)});
        return all;
    }();
    return lines;
}

bool TDm3800::IsPart3Line(const QString& line)
{
    const QString wanted = line.trimmed();
    for (const T3800Line& l : Part3Lines())
        if (l.Line.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Any year before 2024, including 0 when no return year is known, uses the 2023 list. For example,
// "1gg" is reserved in 2023 but not in 2024, and "1r" is reserved only from 2024.
bool TDm3800::IsReservedLine(const QString& line, int year)
{
    static const QStringList of2023 = {u"1q"_s, u"1z"_s, u"1gg"_s};
    static const QStringList from2024 = {u"1r"_s, u"1z"_s};
    return (year < 2024 ? of2023 : from2024).contains(line.trimmed(), Qt::CaseInsensitive);
}

// An empty line sums every valid row. For example, rows "1zz" (Credit 100, Transfer 50) and "1a"
// (Credit 200) give 150 for "1zz" and 350 for an empty argument.
TFigure TDm3800::LineDetailCredit(const QString& line) const
{
    TFigure credit;
    // Without the schedule the result is an empty figure, not a zero amount.
    if (!so3800Lines)
        return credit;
    // Year 0 when DmFed is absent, so the 2023 reserved lines are the ones skipped.
    const int year = DmFed ? DmFed->ReturnYear : 0;
    for (int row = 0; row < so3800Lines->RowCount(); ++row) {
        const QString rowLine = so3800Lines->GetSchItem(row, u"Line")->Text().trimmed();
        // Rows outside Part III and rows on the year's reserved lines are skipped here, so they
        // add nothing even though their cells may hold amounts.
        if (!IsPart3Line(rowLine) || IsReservedLine(rowLine, year) ||
            (!line.isEmpty() && rowLine.compare(line, Qt::CaseInsensitive) != 0))
            continue;
        // Columns (e) and (f) both count toward the line's credit.
        credit.Add(so3800Lines->GetSchItem(row, u"Credit"));
        credit.Add(so3800Lines->GetSchItem(row, u"Transfer"));
    }
    return credit;
}

QStringList TDm3800::LineDetailProblems() const
{
    QStringList problems;
    if (!so3800Lines)
        return problems;
    for (int row = 0; row < so3800Lines->RowCount(); ++row) {
        // Wholly empty rows raise no message; a row with amounts but no line does raise one.
        if (so3800Lines->EmptyRecord(row))
            continue;
        const QString line = so3800Lines->GetSchItem(row, u"Line")->Text().trimmed();
        const int year = DmFed ? DmFed->ReturnYear : 0;
        // The reserved check comes first and ends with continue, so a reserved row gets exactly
        // one message and not a second one saying it is not in Part III as well.
        if (IsPart3Line(line) && IsReservedLine(line, year)) {
            // Row numbers are shown starting from 1, although the loop counts from 0.
            problems << u"Form 3800 line detail, row %1: Line \"%2\" is reserved on the form of %3; the row is left out"_s
                            .arg(row + 1)
                            .arg(line)
                            .arg(year);
            continue;
        }
        if (IsPart3Line(line))
            continue;
        // Distinguishes a blank Line cell from one naming something outside Part III.
        problems << (line.isEmpty()
                         ? u"Form 3800 line detail, row %1: Line is empty; the row is left out of Part III"_s.arg(row + 1)
                         : u"Form 3800 line detail, row %1: Line \"%2\" is not a line of Part III; the row is left out"_s
                               .arg(row + 1)
                               .arg(line));
    }
    return problems;
}

void TDm3800::Rollover()
{
    // Both refusal calls run before anything is emptied or rewritten.
    RefuseWithEntries(*this, {io3800Sch}, u"Form 3800"_s, u"general business credit carryforward"_s);
    RefuseKeptAsRead(*this, {io3800, io3800Lines}, u"Form 3800"_s, u"general business credit carryforward"_s);
    // The credits available less the credit allowed carry as next year's
    // carryforward; the year's credits, its tentative minimum tax, its
    // elective payment and its line detail rows were the year's.
    const QString carried = CreditCarryover(ce3800Available, ce3800Allowed);
    EmptyRecord(io3800Lines);
    // Only entries that hold something are rewritten to empty.
    for (TCalcElement* entry : {ce3800OtherCredits, ce3800TentMinTax, ce3800ElectivePayEntered})
        if (!entry->IsEmpty())
            entry->SetText(QString());
    // Replaces the old carryforward rather than adding to it; the old amount is already part of
    // the credits available.
    ce3800Carryforward->SetText(carried);
    // The credits it gathers are the year's; their unused part carries on
    // Form 3800 itself.
    for (TCalcHeader* record :
         std::initializer_list<TCalcHeader*>{io8844, io8845, io8994, io8994Sch, io5884A, io8881, io8882})
        EmptyRecord(record);
}

// The sender argument is unused. Form 8994's credit is figured last because it sums its own two
// entered lines.
void TDm3800::CalculateAllSchedules(QObject*)
{
    Calc5884A();
    Calc8844();
    Calc8845();
    Gbc3800Pass(ce8881CreditEntered, ce8881Credit);
    Gbc3800Pass(ce8882CreditEntered, ce8882Credit);
    Gbc3800Credit8994(*this);
}

void TDm3800::Calc5884A() { Gbc3800Pass(ce5884ACreditEntered, ce5884ACredit); }

void TDm3800::Calc8844() { Gbc3800Pass(ce8844CreditEntered, ce8844Credit); }

void TDm3800::Calc8845()
{
    // With no return year known, the year is 0, so Form 8845 still files and its credit passes
    // through. For 2023 the credit is emptied while the entry on the form is kept.
    if (Form8845Files(DmFed ? DmFed->ReturnYear : 0))
        Gbc3800Pass(ce8845CreditEntered, ce8845Credit);
    else
        ce8845Credit->SetText(QString());
}

bool TDm3800::CreditsGenerate3800(bool generated) const
{
    // A return that carries Form 3800 passes at once. Otherwise any nonzero feeding credit fails
    // the check, and elements that are null are skipped. The other credits and carryforward
    // entries are not among those checked.
    if (generated)
        return true;
    for (const TCalcElement* credit : {ce3800InvestCredit, ce8844Credit, ce8845Credit, ce5884ACredit, ce8881Credit,
                                       ce8882Credit, ce8994Credit, ce3800VehicleCredit, ce3800ReturnCredits,
                                       ce3800ResearchCredit, ce3800LineDetail})
        if (credit && credit->AsAmount() != 0)
            return false;
    return true;
}

void TDm3800::Calc3800(const std::function<void()>& getReturnValues)
{
    // Emptied before the callback, so the value stays only if the return's routine sets it again.
    ce3800ReturnCredits->SetText(QString());
    if (getReturnValues)
        getReturnValues();
    // Without a Form 6765 module the research credit is empty.
    SetFigure(ce3800ResearchCredit, Dm6765 ? TFigure::Of(Dm6765->ce6765Credit) : TFigure());
    // The forms whose lines make their credit are figured with the credits they hand over.
    Gbc3800Credit8994(*this);
    // Form 8936 is recalculated for the return year before its credit is read.
    if (Dm8936)
        Dm8936->Calc8936(DmFed ? DmFed->ReturnYear : 0);
    SetFigure(ce3800VehicleCredit, Dm8936 ? TFigure::Of(Dm8936->ce8936Credit) : TFigure());
    SetFigure(ce3800LineDetail, LineDetailCredit(QString()));
    const TFigure available =
        TFigure::Sum({ce3800InvestCredit, ce8844Credit, ce8845Credit, ce5884ACredit, ce8881Credit, ce8882Credit,
                      ce8994Credit, ce3800VehicleCredit, ce3800ReturnCredits, ce3800ResearchCredit,
                      ce3800OtherCredits, ce3800Carryforward, ce3800LineDetail});
    SetFigure(ce3800Available, available);
    // With nothing available, the limit and allowed elements are emptied rather than set to zero.
    if (!available.Any) {
        ce3800Limit->SetText(QString());
        ce3800Allowed->SetText(QString());
        return;
    }
    // Net income tax less the greater of the tentative minimum tax and 25 %
    // of the net regular tax above 25,000. The net regular tax is after the
    // credits that come off the tax before this one.
    const qint64 netRegular =
        ce3800RegTax->AsAmount() - ce3800ForTaxCred->AsAmount() - ce3800NonBusCredits->AsAmount();
    const qint64 netIncomeTax = netRegular + ce3800AltMin->AsAmount();
    // A net regular tax of 25,000 or less adds no quarter amount.
    const qint64 quarter = netRegular > 25000 ? PercentOf(netRegular - 25000, 25) : 0;
    // Floored at 0 so that a large tentative minimum tax cannot produce a negative limit.
    const qint64 limit = std::max<qint64>(0, netIncomeTax - std::max(ce3800TentMinTax->AsAmount(), quarter));
    ce3800Limit->SetAmount(limit);
    // The limit is never below 0, so the clamp bounds are ordered. Example: 90,000 available
    // against a 79,500 limit allows 79,500, and a negative amount available is allowed as 0.
    ce3800Allowed->SetAmount(std::clamp<qint64>(available.Amount, 0, limit));
}

// For return years before 2023 the elective payment is emptied even if an amount was entered.
void TDm3800::CalcElectivePayment(int returnYear)
{
    // The election to be paid the credit came with return year 2023.
    if (returnYear < 2023)
        ce3800ElectivePay->SetText(QString());
    else
        Gbc3800Pass(ce3800ElectivePayEntered, ce3800ElectivePay);
}
