#include "host/fedforms/Dm8801.h"

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> Entered(const ICalcElement* e)
{
    return !e || e->IsEmpty() ? std::nullopt : std::optional<qint64>(e->AsAmount());
}

// 26 % of the amount, or 28 % less the bracket's subtraction above it.
qint64 Tax8801(qint64 amount, const T8801Brackets& b)
{
    return amount <= b.Rate26Limit ? PercentOf(amount, 26) : PercentOf(amount, 28) - b.Subtract;
}

}  // namespace

T8801Brackets Brackets8801(int returnYear)
{
    // By the year the amounts are of (the return's year before).
    static constexpr std::pair<int, T8801Brackets> years[] = {
        {2019, {194800, 3896, 2650, 12950, 25000, 83500}}, {2020, {197900, 3958, 2650, 13150, 25400, 84800}},
        {2021, {199900, 3998, 2700, 13250, 25700, 85650}}, {2022, {206100, 4122, 2800, 13700, 26500, 88300}},
        {2023, {220700, 4414, 3000, 14650, 28400, 94600}}, {2024, {232600, 4652, 3150, 15900, 29900, 99700}}};
    T8801Brackets brackets = years[0].second;
    for (const auto& [year, b] : years)
        if (returnYear - 1 >= year)
            brackets = b;
    return brackets;
}

ICalcElement* Entry8801Part3(const TDm8801& f, int line)
{
    static const std::pair<int, const char16_t*> entries[] = {{27, u"ce8801Line27"}, {28, u"ce8801Line28"},
                                                              {29, u"ce8801Line29"}, {30, u"ce8801SchDws10"},
                                                              {35, u"ce8801Line35"}, {42, u"ce8801Line42"}};
    for (const auto& [entryLine, name] : entries)
        if (entryLine == line)
            return f.CalcLayer->FindElement(name);
    return nullptr;
}

bool Form8801NeedsPage3(const TDm8801& f)
{
    for (const int line : {27, 28, 29, 30, 35, 42})
        if (const ICalcElement* entry = Entry8801Part3(f, line); entry && !entry->IsEmpty())
            return true;
    return false;
}

bool Form8801HasPart1(const TDm8801& f)
{
    for (const ICalcElement* entry : {f.ce8801Line1, f.ce8801Line2, f.ce8801Line3, f.ce8801Line12, f.ce8801Line14})
        if (entry && !entry->IsEmpty())
            return true;
    return false;
}

T8801Part3 Figure8801Part3(const TDm8801& f, int returnYear, std::optional<qint64> line10)
{
    T8801Part3 part;
    if (!Form8801NeedsPage3(f))
        return part;
    const T8801Brackets b = Brackets8801(returnYear);
    auto& L = part.Lines;
    const auto at = [&L](int line) -> std::optional<qint64>& { return L[size_t(line - 27)]; };
    const auto v = [&at](int line) { return at(line).value_or(0); };
    const auto notBelowZero = [](qint64 amount) { return std::max<qint64>(0, amount); };
    const auto entered = [&f](int line) { return Entered(Entry8801Part3(f, line)); };
    at(27) = line10 ? line10 : entered(27);
    at(28) = entered(28);
    at(29) = entered(29);
    const std::optional<qint64> worksheet = entered(30);
    at(30) = worksheet ? std::min(v(28) + v(29), *worksheet) : v(28);
    at(31) = std::min(v(27), v(30));
    at(32) = v(27) - v(31);
    at(33) = Tax8801(v(32), b);
    at(34) = b.ZeroRateLimit;
    at(35) = notBelowZero(entered(35).value_or(0));
    at(36) = notBelowZero(v(34) - v(35));
    at(37) = std::min(v(27), v(28));
    at(38) = std::min(v(36), v(37));
    at(39) = v(37) - v(38);
    at(40) = b.FifteenRateLimit;
    at(41) = v(36);
    at(42) = notBelowZero(entered(42).value_or(0));
    at(43) = v(41) + v(42);
    at(44) = notBelowZero(v(40) - v(43));
    at(45) = std::min(v(39), v(44));
    at(46) = PercentOf(v(45), 15);
    at(47) = v(38) + v(45);
    // What the lower rates did not reach is taxed at 20 %, and the
    // unrecaptured section 1250 gain at 25 %.
    if (v(47) != v(27)) {
        at(48) = v(37) - v(47);
        at(49) = PercentOf(v(48), 20);
        if (v(29) != 0) {
            at(50) = v(32) + v(47) + v(48);
            at(51) = v(27) - v(50);
            at(52) = PercentOf(v(51), 25);
        }
    }
    at(53) = v(33) + v(46) + v(49) + v(52);
    at(54) = Tax8801(v(27), b);
    at(55) = std::min(v(53), v(54));
    return part;
}

T8801Form Figure8801(const TDm8801& f, int returnYear)
{
    T8801Form form;
    auto& L = form.Lines;
    const auto at = [&L](int line) -> std::optional<qint64>& { return L[size_t(line - 1)]; };
    const auto v = [&at](int line) { return at(line).value_or(0); };
    const auto notBelowZero = [](qint64 amount) { return std::max<qint64>(0, amount); };
    const T8801Brackets b = Brackets8801(returnYear);
    if (Form8801HasPart1(f)) {
        at(1) = Entered(f.ce8801Line1);
        at(2) = Entered(f.ce8801Line2);
        at(3) = Entered(f.ce8801Line3);
        // Line 3 is a deduction, entered as a positive figure: the form
        // prints it in parentheses and subtracts it.
        at(4) = v(1) + v(2) - std::abs(v(3));
        if (v(4) <= 0) {
            at(4) = 0;
            at(15) = 0;
        } else {
            at(5) = b.Exemption;
            at(6) = b.PhaseOut;
            at(7) = notBelowZero(v(4) - v(6));
            at(8) = PercentOf(v(7), 25);
            at(9) = notBelowZero(v(5) - v(8));
            at(10) = notBelowZero(v(4) - v(9));
            if (v(10) == 0) {
                at(15) = 0;
            } else {
                const T8801Part3 part3 = Figure8801Part3(f, returnYear, v(10));
                at(11) = Form8801NeedsPage3(f) ? part3.Line(55).value_or(0) : Tax8801(v(10), b);
                at(12) = Entered(f.ce8801Line12);
                at(13) = notBelowZero(v(11) - v(12));
                at(14) = Entered(f.ce8801Line14);
                at(15) = notBelowZero(v(13) - v(14));
            }
        }
    }
    // Part III starts from line 10 where Part I figures it (none above
    // zero: nothing to refigure), else from the preparer's line 27.
    form.Part3 = Figure8801Part3(f, returnYear, Form8801HasPart1(f) ? std::optional<qint64>(v(10)) : std::nullopt);
    const bool credit = at(15) || !f.ce8801Line16->IsEmpty() || !f.ce8801Available->IsEmpty() ||
                        !f.ce8801Line20->IsEmpty();
    if (!credit)
        return form;
    at(16) = Entered(f.ce8801Line16);
    at(17) = at(15);
    at(18) = v(16) - v(17);
    at(19) = Entered(f.ce8801Available);
    at(20) = Entered(f.ce8801Line20);
    at(21) = v(18) + v(19) + v(20);
    // No credit is left to take: the form stops at line 21.
    if (v(21) <= 0)
        return form;
    at(22) = notBelowZero(f.ce8801RegTax->AsAmount());
    at(23) = notBelowZero(f.ce8801TentMinTax->AsAmount());
    at(24) = notBelowZero(v(22) - v(23));
    at(25) = std::min(v(21), v(24));
    at(26) = v(21) - v(25);
    return form;
}

void TDm8801::Calc8801(int returnYear)
{
    // No credit where the form stopped before line 25.
    const std::optional<qint64> credit = Figure8801(*this, returnYear).Line(25);
    ce8801Credit->SetText(credit ? QString::number(*credit) : QString());
}

void TDm8801::CarryForward(int returnYear, const QString& regularTax, const QString& minimumTax,
                           const std::vector<std::pair<int, QString>>& part3)
{
    FedRecords::RefuseKeptAsRead(*this, {io8801, io8801Part1}, u"Form 8801"_s,
                                 u"minimum tax credit carryforward"_s);
    const T8801Form form = Figure8801(*this, returnYear);
    for (ICalcElement* entry : {ce8801Line1, ce8801Line2, ce8801Line3, ce8801Line12, ce8801Line20})
        if (!entry->IsEmpty())
            entry->SetText(QString());
    // A credit the form stopped at line 21 with leaves nothing to carry.
    const std::optional<qint64> carried = form.Line(26);
    ce8801Available->SetText(carried && *carried > 0 ? QString::number(*carried) : QString());
    ce8801Line14->SetText(regularTax);
    ce8801Line16->SetText(minimumTax);
    // Last year's figures of Part III give way to this year's.
    Rollover();
    for (const auto& [line, figure] : part3)
        if (ICalcElement* entry = Entry8801Part3(*this, line))
            entry->SetText(figure);
    io8801->MarkModified();
    io8801Part1->MarkModified();
}
