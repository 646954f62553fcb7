// The computations of the federal forms the 990-T drives. A figure made of
// entries is empty while none of them holds a value; a figure the law
// states (a rate, a rate schedule, a limit) is figured with the year's
// numbers, and a year this build holds no numbers for gives no figure
// rather than another year's.
#include "host/fedforms/FederalForms.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

void Call(const TReturnValues& getReturnValues)
{
    if (getReturnValues)
        getReturnValues();
}

// An entered figure handed on as the form's result.
void Pass(const ICalcElement* entered, ICalcElement* result) { SetFigure(result, TFigure::Of(entered)); }

// The trust rate schedule: the taxable income over which 10 %, 24 %, 35 %
// and 37 % start.
struct TTrustSchedule {
    int Year;
    std::array<qint64, 4> Over;
};
constexpr std::array<int, 4> TrustRates = {10, 24, 35, 37};
constexpr TTrustSchedule TrustSchedules[] = {
    {2019, {0, 2600, 9300, 12750}},  {2020, {0, 2600, 9450, 12950}},  {2021, {0, 2650, 9550, 13050}},
    {2022, {0, 2750, 9850, 13450}},  {2023, {0, 2900, 10550, 14450}}, {2024, {0, 3100, 11150, 15200}},
    {2025, {0, 3150, 11450, 15650}},
};

// The trust's capital gain rates: the taxable income up to which gains
// are taxed at 0 %, and up to which at 15 % (20 % above).
struct TTrustGainBreaks {
    int Year;
    qint64 Zero, Fifteen;
};
constexpr TTrustGainBreaks TrustGainBreaks[] = {
    {2019, 2650, 12950}, {2020, 2650, 13150}, {2021, 2700, 13250}, {2022, 2800, 13700},
    {2023, 3000, 14650}, {2024, 3150, 15450}, {2025, 3250, 15900},
};

const TTrustSchedule* TrustScheduleOf(int year)
{
    for (const TTrustSchedule& schedule : TrustSchedules)
        if (schedule.Year == year)
            return &schedule;
    return nullptr;
}

const TTrustGainBreaks* GainBreaksOf(int year)
{
    for (const TTrustGainBreaks& breaks : TrustGainBreaks)
        if (breaks.Year == year)
            return &breaks;
    return nullptr;
}

// Schedule D's "excess of the one net over the other's loss": the net
// figure less what the other side lost, never below zero.
qint64 ExcessOver(qint64 net, qint64 otherNet) { return net > 0 ? std::max<qint64>(0, net + std::min<qint64>(0, otherNet)) : 0; }

}  // namespace

// ---------------------------------------------------------------- Schedule D

qint64 TDmSchD::CorpTaxOn(qint64 taxableIncome, int)
{
    return taxableIncome > 0 ? PercentOf(taxableIncome, 21) : 0;
}

bool TDmSchD::HasTrustRateSchedule(int year) { return TrustScheduleOf(year) != nullptr; }

std::optional<qint64> TDmSchD::TrustTaxOn(qint64 taxableIncome, int year)
{
    const TTrustSchedule* schedule = TrustScheduleOf(year);
    if (!schedule)
        return std::nullopt;
    if (taxableIncome <= 0)
        return 0;
    // In hundredths of a dollar, rounded once at the end.
    qint64 hundredths = 0;
    for (size_t i = 0; i < schedule->Over.size(); ++i) {
        const qint64 from = schedule->Over[i];
        if (taxableIncome <= from)
            break;
        const qint64 to = i + 1 < schedule->Over.size() ? std::min(taxableIncome, schedule->Over[i + 1]) : taxableIncome;
        hundredths += (to - from) * TrustRates[i];
    }
    return (hundredths + 50) / 100;
}

QString TDmSchD::CorpTax(qint64 taxableIncome, int year) const
{
    return QString::number(CorpTaxOn(taxableIncome, year));
}

QString TDmSchD::TrustTax(qint64 taxableIncome, int year) const
{
    const std::optional<qint64> tax = TrustTaxOn(taxableIncome, year);
    return tax ? QString::number(*tax) : QString();
}

void TDmSchD::SetFinalReturn(bool final) { ceSchDFinalReturn->SetText(final ? u"Y"_s : QString()); }

void TDmSchD::SetGrantorTrust(bool grantor) { ceSchDGrantorTrust->SetText(grantor ? u"Y"_s : QString()); }

void TDmSchD::Calc1120D()
{
    TFigure st = TFigure::Sum({ce1120DSTGain, ce1120D6252ST});
    st.Subtract(ce1120DSTCarryover);
    const TFigure lt = TFigure::Sum({ce1120DLTGain, ce1120D4797, ce1120D6252LT, ce1120DCapGainDist});
    SetFigure(ce1120DNetST, st);
    SetFigure(ce1120DNetLT, lt);
    const bool any = st.Any || lt.Any;
    const qint64 stExcess = ExcessOver(st.Amount, lt.Amount);
    const qint64 ltExcess = ExcessOver(lt.Amount, st.Amount);
    SetFigure(ce1120DSTExcess, {stExcess, any});
    SetFigure(ce1120DLTExcess, {ltExcess, any});
    SetFigure(ce1120DNetCapGain, {stExcess + ltExcess, any});
}

void TDmSchD::Calc1041D()
{
    TFigure st = TFigure::Sum({ce1041DSTGain, ce1041D6252ST, ce1041DSTK1});
    st.Subtract(ce1041DSTCarryover);
    TFigure lt = TFigure::Sum({ce1041DLTGain, ce1041D6252LT, ce1041D4797, ce1041DLTK1, ce1041DCapGainDist});
    lt.Subtract(ce1041DLTCarryover);
    TFigure net = st;
    net.Add(lt);
    SetFigure(ce1041DNetST, st);
    SetFigure(ce1041DNetLT, lt);
    SetFigure(ce1041DNetGain, net);
    // A net loss is allowed up to 3,000 a year; the rest carries.
    ce1041DLossAllowed->SetText(net.Any && net.Amount < 0 ? QString::number(std::min<qint64>(-net.Amount, 3000))
                                                          : QString());
}

void TDmSchD::Calc1041DTaxWorksheet(int year, const TTaxRoutine& tax, const TReturnValues& getReturnValues)
{
    Call(getReturnValues);
    ce1041DTaxWS->SetText(QString());
    ce1041DTaxMethod->SetText(QString());
    const qint64 taxable = ce1041DTaxableIncome->AsAmount();
    const qint64 netLT = ce1041DNetLT->AsAmount();
    const qint64 netGain = ce1041DNetGain->AsAmount();
    const qint64 qualDiv = std::max<qint64>(0, ce1041DQualDiv->AsAmount());
    // Part V applies to gains held long and qualified dividends only.
    if (taxable <= 0 || !tax || !((netLT > 0 && netGain > 0) || qualDiv > 0))
        return;
    // 28 % rate gain and unrecaptured section 1250 gain are taxed on the
    // instructions' worksheet: its tax is entered, and without it the tax
    // stays the rate schedule's rather than an understated Part V figure.
    if (!ce1041D28Rate->IsEmpty() || !ce1041DUnrecap1250->IsEmpty()) {
        if (ce1041DTaxWSOvr->IsEmpty())
            return;
        ce1041DTaxWS->SetText(QString::number(ce1041DTaxWSOvr->AsAmount()));
        ce1041DTaxMethod->SetText(u"D"_s);
        return;
    }
    const TTrustGainBreaks* breaks = GainBreaksOf(year);
    if (!breaks)
        return;
    const qint64 l21 = taxable;
    const qint64 l22 = std::max<qint64>(0, std::min(netLT, netGain));
    const qint64 l24 = l22 + qualDiv;
    const qint64 l26 = std::max<qint64>(0, l24 - ce1041DInvIntElected->AsAmount());
    const qint64 l27 = std::max<qint64>(0, l21 - l26);
    const qint64 l29 = std::min(l21, breaks->Zero);
    const qint64 l30 = std::min(l27, l29);
    const qint64 l31 = l29 - l30;
    const qint64 l32 = std::min(l21, l26);
    const qint64 l34 = l32 - l31;
    const qint64 l36 = std::min(l21, breaks->Fifteen);
    const qint64 l38 = std::max<qint64>(0, l36 - (l27 + l31));
    const qint64 l39 = std::min(l34, l38);
    const qint64 l40 = PercentOf(l39, 15);
    const qint64 l42 = l26 - (l31 + l39);
    const qint64 l43 = PercentOf(l42, 20);
    const qint64 l45 = l40 + l43 + tax(l27);
    const qint64 l46 = tax(l21);
    ce1041DTaxWS->SetText(QString::number(std::min(l45, l46)));
    ce1041DTaxMethod->SetText(u"D"_s);
}

// ---------------------------------------------------------------- Schedule I, 1116, 1118

void TDm1041SchI::Calc1041SchI(const TReturnValues& getReturnValues)
{
    Call(getReturnValues);
    TFigure line53 = TFigure::Of(ce1041SchIRegTax);
    line53.Subtract(ce1041SchIForTaxCred);
    SetFigure(ce1041SchIRegTaxLessFTC, line53.NotBelowZero());
    Pass(ce1041SchIAMT, ce1041SchIAltMinTax);
}

void ForeignTaxCredit(const ICalcElement* foreignIncome, const ICalcElement* taxableIncome,
                      const ICalcElement* tax, const ICalcElement* available, ICalcElement* limitation,
                      ICalcElement* credit)
{
    limitation->SetText(QString());
    credit->SetText(QString());
    if (available->IsEmpty())
        return;
    const qint64 income = std::max<qint64>(0, taxableIncome->AsAmount());
    const qint64 foreign = std::clamp<qint64>(foreignIncome->AsAmount(), 0, income);
    const qint64 limit =
        income > 0 ? qint64((static_cast<long double>(std::max<qint64>(0, tax->AsAmount())) * foreign) / income + 0.5L)
                   : 0;
    limitation->SetAmount(limit);
    credit->SetAmount(std::min(limit, std::max<qint64>(0, available->AsAmount())));
}

void TDm1116::Calc1116(const TReturnValues& getReturnValues)
{
    Call(getReturnValues);
    ForeignTaxCredit(ce1116ForeignIncome, ce1116TaxableIncome, ce1116TotalTax, ce1116TaxesAvail, ce1116Limitation,
                     ce1116Credit);
}

// ---------------------------------------------------------------- 2220, 2439

QString Tclc2220EstTax::GetTotal() const
{
    TFigure total;
    for (const TCalcElement* payment : FPayments)
        total.Add(payment);
    return total.Text();
}

void TDm2220::Calc2220()
{
    // Line 3 is the tax less the credits the return already took off; the
    // return hands over the tax after them.
    Pass(ce2220Tax, ce2220Line3);
}

// ---------------------------------------------------------------- credits

void TDm6252::CalculateAllSchedules(QObject*)
{
    // Each sale is figured on its own form; the year's gains are the entries.
}

void TDm8801::Calc8801()
{
    if (ce8801Available->IsEmpty()) {
        ce8801Credit->SetText(QString());
        return;
    }
    const qint64 room = std::max<qint64>(0, ce8801RegTax->AsAmount() - ce8801TentMinTax->AsAmount());
    ce8801Credit->SetAmount(std::clamp<qint64>(ce8801Available->AsAmount(), 0, room));
}

void TDm8824::Calc8824()
{
    // Each exchange is figured on its own form; the year's gains are the entries.
}

// ---------------------------------------------------------------- 8995

void TDm8995::Set8995TaxableIncome(qint64 taxableIncome) { ce8995TaxableIncome->SetAmount(taxableIncome); }

void TDm8995::Calc8995(const TReturnValues& getReturnValues)
{
    Call(getReturnValues);
    TFigure qbi = TFigure::Of(ce8995QBI);
    qbi.Subtract(ce8995QBILossCO);
    TFigure reit = TFigure::Of(ce8995REIT);
    reit.Subtract(ce8995REITLossCO);
    // A loss of either kind is carried, not deducted.
    ce8995QBILossNext->SetText(qbi.Any && qbi.Amount < 0 ? QString::number(-qbi.Amount) : QString());
    ce8995REITLossNext->SetText(reit.Any && reit.Amount < 0 ? QString::number(-reit.Amount) : QString());
    const bool any = qbi.Any || reit.Any;
    const qint64 component =
        PercentOf(std::max<qint64>(0, qbi.Amount), 20) + PercentOf(std::max<qint64>(0, reit.Amount), 20);
    const qint64 netCapGain =
        std::max<qint64>(0, std::min(ce8995CapGain1->AsAmount(), ce8995CapGain2->AsAmount())) +
        std::max<qint64>(0, ce8995QualDiv->AsAmount());
    const qint64 limit = PercentOf(std::max<qint64>(0, ce8995TaxableIncome->AsAmount() - netCapGain), 20);
    SetFigure(ce8995NetCapGain, {netCapGain, any});
    SetFigure(ce8995IncomeLimit, {limit, any});
    SetFigure(ce8995Deduction, {std::min(component, limit), any});
}

// ---------------------------------------------------------------- contributions

namespace {

TFigure GiftsOf(TCalcSchedule* table, bool cash)
{
    TFigure total;
    if (!table)
        return total;
    for (int row = 0; row < table->RowCount(); ++row) {
        const bool isCash = table->GetSchItem(row, u"Kind")->Text().trimmed().compare(u"Cash", Qt::CaseInsensitive) == 0;
        if (isCash == cash)
            total.Add(table->GetSchItem(row, u"Amount"));
    }
    return total;
}

}  // namespace

QString Tclc8283::GetTotalCY() const { return GiftsOf(FTable, false).Text(); }

QString Tclc8283::GetTotalCash() const { return GiftsOf(FTable, true).Text(); }

QString TclcContribCO::GetTotal() const
{
    TFigure total;
    for (int row = 0; FTable && row < FTable->RowCount(); ++row)
        total.Add(FTable->GetSchItem(row, u"Amount"));
    return total.Text();
}

TclcCorpContribLimit::TclcCorpContribLimit(qint64 taxableIncome, qint64 propertyGifts, qint64 cashGifts,
                                           qint64 carryover, qint64 otherDeductions)
    : FIncome(taxableIncome), FProperty(propertyGifts), FCash(cashGifts), FCarryover(carryover),
      FOther(otherDeductions)
{
}

void TclcCorpContribLimit::CalcCurrentYearDeduction()
{
    FLimit = PercentOf(std::max<qint64>(0, FIncome - FOther), 10);
    const qint64 year = std::max<qint64>(0, FProperty) + std::max<qint64>(0, FCash);
    const qint64 carryover = std::max<qint64>(0, FCarryover);
    FAllowedCY = std::min(year, FLimit);
    FDeduction = FAllowedCY + std::min(carryover, FLimit - FAllowedCY);
    FExcess = year + carryover - FDeduction;
}

void TDm8283::SetOrgedAsCorp(bool corp) { ce8283IsCorp->SetText(corp ? u"Y"_s : u"N"_s); }

void TDm8283::CalculateAllSchedules(QObject*)
{
    ce8283TotalCY->SetText(cs8283->GetTotalCY());
    ce8283TotalCash->SetText(cs8283->GetTotalCash());
    ce8283ContribCOAll->SetText(csContribCO->GetTotal());
}

// ---------------------------------------------------------------- 8868

bool Tclc8868::RowNeedsRecalc(int row) const
{
    if (!FTable || row < 0 || row >= FTable->RowCount())
        return false;
    return !FTable->GetSchItem(row, u"Printed")->AsBoolean();
}

QString Tclc8868::ExtTypeCode(const QString& extType)
{
    return ReturnCode8868(extType.trimmed());
}

bool Tclc8868::Is5330(int row) const
{
    return FTable && row >= 0 && row < FTable->RowCount() &&
           FTable->GetSchItem(row, u"ExtType")->Text().contains(u"5330");
}

void Tclc8868::CalcBalances()
{
    if (!FTable)
        return;
    const auto chosen = [this](int row, QStringView clc, QStringView ovr, QStringView out) {
        ICalcElement* target = FTable->GetSchItem(row, out);
        const ICalcElement* override_ = FTable->GetSchItem(row, ovr);
        target->SetText(!override_->IsEmpty() ? override_->Text() : FTable->GetSchItem(row, clc)->Text());
        return TFigure::Of(target);
    };
    for (int row = 0; row < FTable->RowCount(); ++row) {
        TFigure balance = chosen(row, u"TentTaxClc", u"TentTaxOvr", u"TentTax");
        for (const auto& [clc, ovr, out] : {std::array<QStringView, 3>{u"PriorOverpayClc", u"PriorOverpayOvr", u"PriorOverpay"},
                                            std::array<QStringView, 3>{u"EstTaxClc", u"EstTaxOvr", u"EstTax"},
                                            std::array<QStringView, 3>{u"CreditsClc", u"CreditsOvr", u"Credits"}}) {
            const TFigure less = chosen(row, clc, ovr, out);
            balance.Add(TFigure(-less.Amount, less.Any));
        }
        // The balance due has no override: the figure used is the calculated one.
        SetFigure(FTable->GetSchItem(row, u"BalDueClc"), balance.NotBelowZero());
        SetFigure(FTable->GetSchItem(row, u"BalDue"), balance.NotBelowZero());
    }
}

qint64 Tclc8868::GetTaxDeposited() const
{
    if (!FTable)
        return 0;
    const QString id = TDm8868::GetProgAndExtID(GetProg());
    qint64 total = 0;
    for (int row = 0; row < FTable->RowCount(); ++row)
        if (FTable->GetSchItem(row, u"ID")->Text() == id && FTable->GetSchItem(row, u"FileIt")->AsBoolean())
            total += FTable->GetSchItem(row, u"BalDue")->AsAmount();
    return total;
}

void TDm8868::RecalculateAllSchedules(QObject* sender)
{
    cs8868->CalculateAllSchedules(sender);
    cs8868->CalcBalances();
}

// ---------------------------------------------------------------- 4562

void Tdm4562::SpreadToActivityRows(const Tclc4562Assets& assets, int formCode, TCalcSchedule* rows,
                                   const QString& amortColumn, const QString& deprecColumn) const
{
    if (!rows)
        return;
    for (int row = 0; row < rows->RowCount(); ++row) {
        rows->GetSchItem(row, amortColumn)->SetText(QString());
        rows->GetSchItem(row, deprecColumn)->SetText(QString());
    }
    TCalcSchedule* forms = assets.Table();
    for (int f = 0; forms && f < forms->RowCount(); ++f) {
        if (forms->GetSchItem(f, u"Activity")->AsAmount() != formCode ||
            forms->GetSchItem(f, u"Activity")->IsEmpty())
            continue;
        const qint64 entry = forms->GetSchItem(f, u"Entry")->AsAmount();
        if (entry < 0 || entry >= rows->RowCount())
            continue;
        const int row = int(entry);
        rows->GetSchItem(row, amortColumn)->SetText(forms->GetSchItem(f, u"Amort")->Text());
        rows->GetSchItem(row, deprecColumn)->SetText(forms->GetSchItem(f, u"Deprec")->Text());
    }
}
