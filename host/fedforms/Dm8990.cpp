#include "host/fedforms/Dm8990.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8990* Dm8990 = nullptr;

TDm8990::TDm8990() : TControlledDataModule(u"Dm8990"_s)
{
    CalcLayer->Build({
        Nul(u"hb8990"_s,
            {FedRecords::Rec(u"FORM8990$"_s, u"io8990"_s, &io8990,
                             {El(u"ce8990BusIntExp"_s, &ce8990BusIntExp),
                              El(u"ce8990PYDisallowed"_s, &ce8990PYDisallowed),
                              El(u"ce8990FloorPlan"_s, &ce8990FloorPlan), El(u"ce8990ATIAdjust"_s, &ce8990ATIAdjust),
                              El(u"ce8990BusIntInc"_s, &ce8990BusIntInc),
                              El(u"ce8990GrossReceipts"_s, &ce8990GrossReceipts),
                              El(u"ce8990TaxShelter"_s, &ce8990TaxShelter)})},
            &hb8990),
        FedRecords::Loose({El(u"ce8990TaxableIncome"_s, &ce8990TaxableIncome),
                           El(u"ce8990IntDeducted"_s, &ce8990IntDeducted),
                           El(u"ce8990NOLDeduction"_s, &ce8990NOLDeduction), El(u"ce8990Exempt"_s, &ce8990Exempt),
                           El(u"ce8990TotalIntExp"_s, &ce8990TotalIntExp), El(u"ce8990ATI"_s, &ce8990ATI),
                           El(u"ce8990ATILimit"_s, &ce8990ATILimit), El(u"ce8990Limit"_s, &ce8990Limit),
                           El(u"ce8990AllowedFirst"_s, &ce8990AllowedFirst), El(u"ce8990Allowed"_s, &ce8990Allowed),
                           El(u"ce8990CarryForward"_s, &ce8990CarryForward)}),
    });
    FedRecords::Register(Dm8990, this);
}

TDm8990::~TDm8990() { FedRecords::Unregister(Dm8990, this); }

namespace {

// Section 448(c) gross receipts thresholds (Rev. Procs. 2018-57, 2021-45,
// 2022-38, 2023-34).
struct TInterestThreshold {
    int Year;
    qint64 Amount;
};
constexpr TInterestThreshold InterestThresholds[] = {
    {2019, 26'000'000}, {2020, 26'000'000}, {2021, 26'000'000},
    {2022, 27'000'000}, {2023, 29'000'000}, {2024, 30'000'000},
};

// The share of adjusted taxable income allowed: 30 % from 2021 (2019 and
// 2020 allowed 50 % unless the taxpayer elected out, which this build does
// not ask).
bool InterestLimitKnown(int year) { return year >= 2021 && year <= 2024; }

}  // namespace

std::optional<qint64> TDm8990::GrossReceiptsThreshold(int year)
{
    for (const TInterestThreshold& threshold : InterestThresholds)
        if (threshold.Year == year)
            return threshold.Amount;
    return std::nullopt;
}

void TDm8990::Calc8990BusIntExp(int year)
{
    for (TCalcElement* figure : {ce8990Exempt, ce8990TotalIntExp, ce8990AllowedFirst})
        figure->SetText(QString());
    const TFigure total = TFigure::Sum({ce8990BusIntExp, ce8990PYDisallowed, ce8990FloorPlan});
    if (!total.Any)
        return;
    const std::optional<qint64> threshold = GrossReceiptsThreshold(year);
    if (!threshold)
        throw Exception(u"Form 8990: no gross receipts threshold is known for the tax year %1."_s.arg(year));
    SetFigure(ce8990TotalIntExp, total);
    const bool exempt = !ce8990TaxShelter->AsBoolean() && !ce8990GrossReceipts->IsEmpty() &&
                        ce8990GrossReceipts->AsAmount() <= *threshold;
    ce8990Exempt->SetText(exempt ? u"Y"_s : QString());
    ce8990AllowedFirst->SetText(ce8990TotalIntExp->Text());
}

void TDm8990::Calc8990ATI(int year, const TReturnValues& getReturnValues)
{
    FedRecords::CallReturnValues(getReturnValues);
    for (TCalcElement* figure : {ce8990ATI, ce8990ATILimit, ce8990Limit, ce8990Allowed, ce8990CarryForward})
        figure->SetText(QString());
    Calc8990BusIntExp(year);
    if (ce8990TotalIntExp->IsEmpty())
        return;
    const qint64 total = ce8990TotalIntExp->AsAmount();
    if (ce8990Exempt->AsBoolean()) {
        ce8990Allowed->SetAmount(total);
        ce8990CarryForward->SetAmount(0);
        return;
    }
    if (!InterestLimitKnown(year))
        throw Exception(u"Form 8990: the limit on business interest of the tax year %1 is not known to this version."_s.arg(year));
    // Adjusted taxable income is figured without business interest or the
    // NOL deduction: both come back in, the interest income goes out.
    const qint64 ati = std::max<qint64>(0, ce8990TaxableIncome->AsAmount() + ce8990IntDeducted->AsAmount() +
                                               ce8990NOLDeduction->AsAmount() - ce8990BusIntInc->AsAmount() +
                                               ce8990ATIAdjust->AsAmount());
    ce8990ATI->SetAmount(ati);
    ce8990ATILimit->SetAmount(PercentOf(ati, 30));
    const qint64 limit = std::max<qint64>(0, ce8990BusIntInc->AsAmount()) + ce8990ATILimit->AsAmount() +
                         std::max<qint64>(0, ce8990FloorPlan->AsAmount());
    ce8990Limit->SetAmount(limit);
    const qint64 allowed = std::clamp<qint64>(total, 0, limit);
    ce8990Allowed->SetAmount(allowed);
    ce8990CarryForward->SetAmount(total - allowed);
}

void TDm8990::Rollover()
{
    FedRecords::RefuseKeptAsRead(*this, {io8990}, u"Form 8990"_s, u"disallowed business interest"_s);
    const QString carried = ce8990CarryForward->Text();
    FedRecords::EmptyRecord(io8990);
    if (ce8990CarryForward->AsAmount() > 0) {
        ce8990PYDisallowed->SetText(carried);
        io8990->MarkModified();
    }
}
