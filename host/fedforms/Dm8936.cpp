#include "host/fedforms/Dm8936.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm8936* Dm8936 = nullptr;

const std::vector<TListColumn>& TDm8936::VehicleColumns()
{
    using C = TListColumn;
    static const std::vector<TListColumn> columns = {
        {u"Year"_s, u"1a"_s, u"Year"_s, C::lcText, false, 1},
        {u"Make"_s, u"1b"_s, u"Make"_s, C::lcText, false, 1},
        {u"Model"_s, u"1c"_s, u"Model"_s, C::lcText, false, 1},
        {u"VIN"_s, u"2"_s, u"Vehicle identification number (VIN)"_s, C::lcText, false, 1},
        {u"InService"_s, u"3"_s, u"Date vehicle was placed in service"_s, C::lcDate, false, 1},
        {u"OutsideUS"_s, u"4"_s, u"Was the vehicle used primarily outside the United States?"_s, C::lcYesNo, false, 1},
        {u"NewVehicle"_s, u"5"_s,
         u"Does the VIN entered on line 2 belong to a new clean vehicle placed in service during the tax year?"_s,
         C::lcYesNo, false, 1},
        {u"PrevOwned"_s, u"6"_s,
         u"Does the VIN entered on line 2 belong to a previously owned clean vehicle acquired after 2022 and placed "
         u"in service during the tax year?"_s,
         C::lcYesNo, false, 1},
        {u"Commercial"_s, u"7"_s,
         u"Does the VIN entered on line 2 belong to a qualified commercial clean vehicle acquired after 2022 and "
         u"placed in service during the tax year?"_s,
         C::lcYesNo, false, 1},
        {u"NotForResale"_s, u"8"_s,
         u"Did you acquire the vehicle for use or to lease to others, and not for resale?"_s, C::lcYesNo, false, 2},
        {u"Tentative"_s, u"9"_s, u"Tentative credit amount"_s, C::lcAmount, false, 2},
        {u"BusinessPct"_s, u"10"_s, u"Business/investment use percentage"_s, C::lcPercent, false, 2},
        {u"BusinessCredit"_s, u"11"_s, u"Multiply line 9 by line 10"_s, C::lcAmount, true, 2},
        {u"Depreciable"_s, u"18a"_s, u"Is the vehicle of a character subject to the allowance for depreciation?"_s,
         C::lcYesNo, false, 5},
        {u"CmrclNotForResale"_s, u"18b"_s,
         u"Did you acquire the vehicle for use or to lease to others, and not for resale?"_s, C::lcYesNo, false, 5},
        {u"GasOrDiesel"_s, u"18c"_s, u"Is the vehicle also powered by gas or diesel?"_s, C::lcYesNo, false, 5},
        {u"Basis"_s, u"19"_s, u"Cost or other basis of the vehicle"_s, C::lcAmount, false, 5},
        {u"Sec179"_s, u"20"_s, u"Section 179 expense deduction"_s, C::lcAmount, false, 5},
        {u"NetBasis"_s, u"21"_s, u"Subtract line 20 from line 19"_s, C::lcAmount, true, 5},
        {u"BasisPart"_s, u"22"_s,
         u"Multiply line 21 by 15% (0.15) [30% (0.30) if the answer on line 18c is \"No\"]"_s, C::lcAmount, true, 5},
        {u"Incremental"_s, u"23"_s, u"Incremental cost of the vehicle"_s, C::lcAmount, false, 5},
        {u"TentCmrcl"_s, u"24"_s, u"Enter the smaller of line 22 or line 23"_s, C::lcAmount, true, 5},
        {u"MaxCredit"_s, u"25"_s,
         u"Maximum credit: $7,500 ($40,000 if the vehicle's gross vehicle weight rating is 14,000 pounds or more)"_s,
         C::lcAmount, false, 5},
        {u"CmrclCredit"_s, u"26"_s, u"Enter the smaller of line 24 or line 25"_s, C::lcAmount, true, 5},
    };
    return columns;
}

QString TDm8936::VehicleEntryProblem(int row, const QString& column, const QString& entry)
{
    return FedRecords::ListEntryProblem(VehicleColumns(), u"Schedule A (Form 8936), vehicle %1, line %2"_s, row, column,
                                        entry);
}

QList<int> TDm8936::VehicleRows() const
{
    return RowsWithEntries(so8936Veh, FedRecords::ListEnteredColumns(VehicleColumns()));
}

TDm8936::TDm8936() : TControlledDataModule(u"Dm8936"_s)
{
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"FORM8936$"_s, u"io8936"_s, &io8936,
                    {El(u"ce8936BusinessCredit"_s, &ce8936BusinessCredit),
                     El(u"ce8936CommercialCredit"_s, &ce8936CommercialCredit),
                     El(u"ce8936BusinessPassThrough"_s, &ce8936BusinessPassThrough),
                     El(u"ce8936CommercialPassThrough"_s, &ce8936CommercialPassThrough)}),
             Table(u"FORM8936VEH$"_s, u"io8936Veh"_s, &io8936Veh, u"so8936Veh"_s, &so8936Veh,
                   FedRecords::ListColumns(VehicleColumns())),
             Simple(u"FORM8936CARS$"_s, u"io8936Cars"_s, &io8936Cars, {})}),
        Nul(u"Loose_Elements"_s,
            {El(u"ce8936Line6"_s, &ce8936Line6), El(u"ce8936Line8"_s, &ce8936Line8),
             El(u"ce8936Line19"_s, &ce8936Line19), El(u"ce8936Line21"_s, &ce8936Line21),
             El(u"ce8936Credit"_s, &ce8936Credit)}),
    });
    if (!Dm8936)
        Dm8936 = this;
}

TDm8936::~TDm8936()
{
    if (Dm8936 == this)
        Dm8936 = nullptr;
}

void TDm8936::Rollover()
{
    // Vehicles placed in service in the year; the unused credit carries on Form 3800.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io8936, io8936Cars})
        EmptyRecord(record);
    FedRecords::EmptyTable(so8936Veh);
}

namespace {

bool F8936_No(const ICalcElement* cell) { return cell && cell->Text().trimmed().compare(u"N"_s, Qt::CaseInsensitive) == 0; }

}  // namespace

void TDm8936::CalcVehicle(int row)
{
    TCalcSchedule& t = *so8936Veh;
    const auto cell = [&](const char16_t* column) { return t.GetSchItem(row, QStringView(column)); };
    // A vehicle used primarily outside the United States takes no credit.
    const bool abroad = BooleanOf(cell(u"OutsideUS")->Text());

    // Part II: the tentative credit's business/investment use part.
    const std::optional<double> pct = FedRecords::NumberEntered(cell(u"BusinessPct")->Text());
    if (abroad || F8936_No(cell(u"NotForResale")) || cell(u"Tentative")->IsEmpty() || !pct)
        cell(u"BusinessCredit")->SetText(QString());
    else
        cell(u"BusinessCredit")->SetAmount(std::llround(double(cell(u"Tentative")->AsAmount()) * *pct / 100.0));

    // Part V: the qualified commercial clean vehicle credit.
    const bool stopped = abroad || F8936_No(cell(u"Depreciable")) || F8936_No(cell(u"CmrclNotForResale"));
    if (stopped || (cell(u"Basis")->IsEmpty() && cell(u"Sec179")->IsEmpty())) {
        for (const char16_t* figured : {u"NetBasis", u"BasisPart", u"TentCmrcl", u"CmrclCredit"})
            cell(figured)->SetText(QString());
        return;
    }
    const qint64 net = cell(u"Basis")->AsAmount() - cell(u"Sec179")->AsAmount();
    cell(u"NetBasis")->SetAmount(net);
    cell(u"BasisPart")->SetAmount(PercentOf(net, F8936_No(cell(u"GasOrDiesel")) ? 30 : 15));
    cell(u"TentCmrcl")->SetText(SmallerOf(cell(u"BasisPart")->Text(), cell(u"Incremental")->Text()));
    cell(u"CmrclCredit")->SetText(SmallerOf(cell(u"TentCmrcl")->Text(), cell(u"MaxCredit")->Text()));
}

void TDm8936::Calc8936(int returnYear)
{
    TFigure business, commercial;
    if (HasScheduleA(returnYear))
        for (const int row : VehicleRows()) {
            CalcVehicle(row);
            business.Add(so8936Veh->GetSchItem(row, u"BusinessCredit"));
            commercial.Add(so8936Veh->GetSchItem(row, u"CmrclCredit"));
        }
    // A line the preparer figured stands for the schedules' total.
    SetFigure(ce8936Line6, ce8936BusinessCredit->IsEmpty() ? business : TFigure::Of(ce8936BusinessCredit));
    SetFigure(ce8936Line8, TFigure::Sum({ce8936Line6, ce8936BusinessPassThrough}));
    if (HasCommercialCredit(returnYear)) {
        SetFigure(ce8936Line19, ce8936CommercialCredit->IsEmpty() ? commercial : TFigure::Of(ce8936CommercialCredit));
        SetFigure(ce8936Line21, TFigure::Sum({ce8936Line19, ce8936CommercialPassThrough}));
    } else {
        ce8936Line19->SetText(QString());
        ce8936Line21->SetText(QString());
    }
    SetFigure(ce8936Credit, TFigure::Sum({ce8936Line8, ce8936Line21}));
}
