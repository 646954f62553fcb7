#include "host/fedforms/Dm4136.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4136* Dm4136 = nullptr;

const QStringList& TDm4136::FuelColumns()
{
    static const QStringList columns = {u"Line"_s, u"UseType"_s, u"Gallons"_s, u"FuelCost"_s};
    return columns;
}

namespace {

// The form's lines, rates and credit reference numbers as the IRS prints
// them on the 2025 form, with the e-file's names; the lines it reserves
// take no fuel.
std::vector<TFuelLine> F4136_Lines2025()
{
    return {
        {u"1a"_s, u"Nontaxable Use of Gasoline: Off-highway business use"_s, u"2"_s, 183, u"362"_s, u"OffHwyBusUseGasolineGalsQty"_s, u"NontaxableUseOfGasolineCrAmt"_s, false},
        {u"1b"_s, u"Nontaxable Use of Gasoline: Use on a farm for farming purposes"_s, u"1"_s, 183, u"362"_s, u"FarmingPurposesGasolineGalsQty"_s, u"NontaxableUseOfGasolineCrAmt"_s, false},
        {u"1c"_s, u"Nontaxable Use of Gasoline: Other nontaxable use (see Caution above line 1)"_s, u""_s, 183, u"362"_s, u"OtherNontaxableUseOfGasoline"_s, u"NontaxableUseOfGasolineCrAmt"_s, true},
        {u"1d"_s, u"Nontaxable Use of Gasoline: Exported"_s, u"3"_s, 184, u"411"_s, u"ExportedNontxUseGasGalsQty"_s, u"ExportedNontxUseOfGasCrAmt"_s, false},
        {u"2a"_s, u"Nontaxable Use of Aviation Gasoline: Use in commercial aviation (other than foreign trade)"_s, u""_s, 150, u"354"_s, u"AviationGasolineGallonsQty"_s, u"AviationGasolineCreditAmt"_s, false},
        {u"2b"_s, u"Nontaxable Use of Aviation Gasoline: Other nontaxable use (see Caution above line 1)"_s, u""_s, 193, u"324"_s, u"AviationNontxUseGasGalsQty"_s, u"AviationNontxGasCrAmt"_s, true},
        {u"2c"_s, u"Nontaxable Use of Aviation Gasoline: Exported"_s, u"3"_s, 194, u"412"_s, u"ExpNontxAviationGasGalsQty"_s, u"ExpNontxAviationGasCrAmt"_s, false},
        {u"2d"_s, u"Nontaxable Use of Aviation Gasoline: LUST tax on aviation fuels used in foreign trade"_s, u"9"_s, 1, u"433"_s, u"LUSTTxAvnFuelFrgnTradeGalsQty"_s, u"LUSTTxAvnFuelFrgnTradeCrAmt"_s, false},
        {u"3a"_s, u"Nontaxable Use of Undyed Diesel Fuel: Nontaxable use"_s, u""_s, 243, u"360"_s, u"NontaxableUseOfUndyedDiesel"_s, u"FarmPrpsUndyedDslFuelCrAmt"_s, true},
        {u"3b"_s, u"Nontaxable Use of Undyed Diesel Fuel: Use on a farm for farming purposes"_s, u"1"_s, 243, u"360"_s, u"FarmPrpsUndyedDslFuelGalsQty"_s, u"FarmPrpsUndyedDslFuelCrAmt"_s, false},
        {u"3c"_s, u"Nontaxable Use of Undyed Diesel Fuel: Use in trains"_s, u""_s, 243, u"353"_s, u"TrainUseOfUndyedDieselGalsQty"_s, u"TrainUseOfUndyedDieselCrAmt"_s, false},
        {u"3d"_s, u"Nontaxable Use of Undyed Diesel Fuel: Use in certain intercity and local buses (see Caution above line 1)"_s, u""_s, 170, u"350"_s, u"BusUseOfUndyedDieselGalsQty"_s, u"BusUseOfUndyedDieselCreditAmt"_s, false},
        {u"3e"_s, u"Nontaxable Use of Undyed Diesel Fuel: Exported"_s, u"3"_s, 244, u"413"_s, u"ExpUndyedDieselFuelGalsQty"_s, u"ExpUndyedDieselFuelCreditAmt"_s, false},
        {u"4a"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Nontaxable use taxed at $.244"_s, u""_s, 243, u"346"_s, u"NontaxableUseOfUndyedKerosene"_s, u"FarmPrpsUndyedKeroseneCrAmt"_s, true},
        {u"4b"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Use on a farm for farming purposes"_s, u"1"_s, 243, u"346"_s, u"FarmPrpsUndyedKeroseneGalsQty"_s, u"FarmPrpsUndyedKeroseneCrAmt"_s, false},
        {u"4c"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Use in certain intercity and local buses (see Caution above line 1)"_s, u""_s, 170, u"347"_s, u"BusUseOfUndyedKeroseneGalsQty"_s, u"BusUseOfUndyedKeroseneCrAmt"_s, false},
        {u"4d"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Exported"_s, u"3"_s, 244, u"414"_s, u"ExportedUndyedKeroseneGalsQty"_s, u"ExportedUndyedKeroseneCrAmt"_s, false},
        {u"4e"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Nontaxable use taxed at $.044"_s, u""_s, 43, u"377"_s, u"NontxUseUndyedKrsnTxdAt044"_s, u"NontxUseUndyedKrsnTxd044CrAmt"_s, true},
        {u"4f"_s, u"Nontaxable Use of Undyed Kerosene (Other Than Kerosene Used in Aviation): Nontaxable use taxed at $.219"_s, u""_s, 218, u"369"_s, u"NontxUseUndyedKrsnTxd219"_s, u"NontxUseUndyedKrsnTxd219CrAmt"_s, true},
        {u"5a"_s, u"Kerosene Used in Aviation: Kerosene used in commercial aviation (other than foreign trade) taxed at $.244"_s, u""_s, 200, u"417"_s, u"KeroseneUsedInAvnTxd244GalsQty"_s, u"KeroseneUsedInAvnTxd244CrAmt"_s, false},
        {u"5b"_s, u"Kerosene Used in Aviation: Kerosene used in commercial aviation (other than foreign trade) taxed at $.219"_s, u""_s, 175, u"355"_s, u"KeroseneUsedInAvnTxd219GalsQty"_s, u"KeroseneUsedInAvnTxd219CrAmt"_s, false},
        {u"5c"_s, u"Kerosene Used in Aviation: Nontaxable use (other than use by state or local government) taxed at $.244"_s, u""_s, 243, u"346"_s, u"NonTxKrsnUsedInAvnTxd244"_s, u"NonTxKrsnUsedInAvnTxd244CrAmt"_s, true},
        {u"5d"_s, u"Kerosene Used in Aviation: Nontaxable use (other than use by state or local government) taxed at $.219"_s, u""_s, 218, u"369"_s, u"NonTxKrsnUsedInAvnTxd219"_s, u"NonTxKrsnUsedInAvnTxd219CrAmt"_s, true},
        {u"5e"_s, u"Kerosene Used in Aviation: LUST tax on aviation fuels used in foreign trade"_s, u"9"_s, 1, u"433"_s, u"LUSTTxKrsnAvnFrgnTrdGalsQty"_s, u"LUSTTxKrsnAvnFrgnTrdCrAmt"_s, false},
        {u"6a"_s, u"Sales by Registered Ultimate Vendors of Undyed Diesel Fuel: Use by a state or local government"_s, u""_s, 243, u"360"_s, u"SlsUndyedDslStLclGovtGalsQty"_s, u"SlsUndyedDslUseStLclGovtCrAmt"_s, false},
        {u"6b"_s, u"Sales by Registered Ultimate Vendors of Undyed Diesel Fuel: Use in certain intercity and local buses"_s, u""_s, 170, u"350"_s, u"SlsUndyedDieselUseBusGalsQty"_s, u"SlsUndyedDieselUseBusCrAmt"_s, false},
        {u"7a"_s, u"Sales by Registered Ultimate Vendors of Undyed Kerosene (Other Than Kerosene for Use in Aviation): Use by a state or local government"_s, u""_s, 243, u"346"_s, u"SlsUndyedKrsnStLclGovtGalsQty"_s, u"SlsUndyedKrsnBlockPumpCrAmt"_s, false},
        {u"7b"_s, u"Sales by Registered Ultimate Vendors of Undyed Kerosene (Other Than Kerosene for Use in Aviation): Sales from a blocked pump"_s, u""_s, 243, u"346"_s, u"SlsUndyedKrsnBlockPumpGalsQty"_s, u"SlsUndyedKrsnBlockPumpCrAmt"_s, false},
        {u"7c"_s, u"Sales by Registered Ultimate Vendors of Undyed Kerosene (Other Than Kerosene for Use in Aviation): Use in certain intercity and local buses"_s, u""_s, 170, u"347"_s, u"SlsUndyedKrsnUseBusGalsQty"_s, u"SlsUndyedKrsnUseBusCrAmt"_s, false},
        {u"8a"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: Use in commercial aviation (other than foreign trade) taxed at $.219"_s, u""_s, 175, u"355"_s, u"SlsKrsnUsedInAvnTxd219GalsQty"_s, u"SlsKrsnUsedInAvnTxd219CrAmt"_s, false},
        {u"8b"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: Use in commercial aviation (other than foreign trade) taxed at $.244"_s, u""_s, 200, u"417"_s, u"SlsKrsnUsedInAvnTxd244GalsQty"_s, u"SlsKrsnUsedInAvnTxd244CrAmt"_s, false},
        {u"8c"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: Nonexempt use in noncommercial aviation"_s, u""_s, 25, u"418"_s, u"SlsKrsnNnxmptUseInAvnGalsQty"_s, u"SlsKrsnNnxmptUseInAvnCrAmt"_s, false},
        {u"8d"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: Other nontaxable uses taxed at $.244"_s, u""_s, 243, u"346"_s, u"OtherNontaxableUseTaxedAt244"_s, u"SlsKrsnOthNontxTxd244CrAmt"_s, true},
        {u"8e"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: Other nontaxable uses taxed at $.219"_s, u""_s, 218, u"369"_s, u"OtherNontaxableUseTaxedAt219"_s, u"SlsKrsnOthNontxTxd219CrAmt"_s, true},
        {u"8f"_s, u"Sales by Registered Ultimate Vendors of Kerosene for Use in Aviation: LUST tax on aviation fuels used in foreign trade"_s, u"9"_s, 1, u"433"_s, u"LUSTTxSlsKrsnAvnFrgnTrdGalsQty"_s, u"LUSTTxSlsKrsnAvnFrgnTrdCrAmt"_s, false},
        {u"11a"_s, u"Nontaxable Use of Alternative Fuel: Liquefied petroleum gas (LPG) (see instructions)"_s, u""_s, 183, u"419"_s, u"NontxLiquifiedPetroleumGas"_s, u"NontxLiquefiedPtrlmGasCrAmt"_s, true},
        {u"11b"_s, u"Nontaxable Use of Alternative Fuel: \u201CP Series\u201D fuels"_s, u""_s, 183, u"420"_s, u"NontxPSeriesFuels"_s, u"NontxPSeriesFuelsCreditAmt"_s, true},
        {u"11c"_s, u"Nontaxable Use of Alternative Fuel: Compressed natural gas (CNG) (see instructions)"_s, u""_s, 183, u"421"_s, u"NontxCompressedNaturalGas"_s, u"NontxCompressedNaturalGasCrAmt"_s, true},
        {u"11d"_s, u"Nontaxable Use of Alternative Fuel: Liquefied hydrogen"_s, u""_s, 183, u"422"_s, u"NontxLiquifiedHydrogen"_s, u"NontxLiquefiedHydrogenCrAmt"_s, true},
        {u"11e"_s, u"Nontaxable Use of Alternative Fuel: Fischer-Tropsch process liquid fuel from coal (including peat)"_s, u""_s, 243, u"423"_s, u"NontxLiqfdFuelDerivedFromCoal"_s, u"NontxLiqfdFuelDerFromCoalCrAmt"_s, true},
        {u"11f"_s, u"Nontaxable Use of Alternative Fuel: Liquid fuel derived from biomass"_s, u""_s, 243, u"424"_s, u"NontaxLiqFuelDerFromBiomass"_s, u"NontxLiqFuelDerBiomassCrAmt"_s, true},
        {u"11g"_s, u"Nontaxable Use of Alternative Fuel: Liquefied natural gas (LNG) (see instructions)"_s, u""_s, 243, u"425"_s, u"NontxLiquefiedNaturalGas"_s, u"NontxLiquefiedNaturalGasCrAmt"_s, true},
        {u"11h"_s, u"Nontaxable Use of Alternative Fuel: Liquefied gas derived from biomass"_s, u""_s, 183, u"435"_s, u"NontxLiquefiedGasBiomass"_s, u"NontxLiquefiedGasBiomassCrAmt"_s, true},
        {u"13a"_s, u"Registered Credit Card Issuers: Diesel fuel sold for the exclusive use of a state or local government"_s, u""_s, 243, u"360"_s, u"DslFuelSoldStLocalGovtGalsQty"_s, u"DslFuelSoldStLocalGovtCrAmt"_s, false},
        {u"13b"_s, u"Registered Credit Card Issuers: Kerosene sold for the exclusive use of a state or local government"_s, u""_s, 243, u"346"_s, u"KrsnFuelSoldStLocalGovtGalsQty"_s, u"KrsnFuelSoldStLocalGovtCrAmt"_s, false},
        {u"13c"_s, u"Registered Credit Card Issuers: Kerosene for use in aviation sold for the exclusive use of a state or local government taxed at $.219"_s, u""_s, 218, u"369"_s, u"KrsnAvnSoldStLocalGovtGalsQty"_s, u"KrsnAvnSoldStLocalGovtCrAmt"_s, false},
        {u"14a"_s, u"Nontaxable Use of a Diesel-Water Fuel Emulsion: Nontaxable use"_s, u""_s, 197, u"309"_s, u"NontxUseDieselWaterEmulsion"_s, u"NontxUseDieselWtrEmulsionCrAmt"_s, true},
        {u"14b"_s, u"Nontaxable Use of a Diesel-Water Fuel Emulsion: Exported"_s, u"3"_s, 198, u"306"_s, u"ExpNontxUseDslWtrEmulsionQty"_s, u"ExpNontxUseDslWtrEmulsionCrAmt"_s, false},
        {u"15a"_s, u"Diesel-Water Fuel Emulsion Blending: Blender credit"_s, u""_s, 46, u"310"_s, u"BlndrCrUseDslWtrEmulsionQty"_s, u"BlndrCrUseDslWtrEmulsionCrAmt"_s, false},
        {u"16a"_s, u"Exported Dyed Fuels and Exported Gasoline Blendstocks: Exported dyed diesel fuel and exported gasoline blendstocks taxed at $.001"_s, u""_s, 1, u"415"_s, u"ExportedDyedDieselFuelGalsQty"_s, u"ExportedDyedDieselFuelCrAmt"_s, false},
        {u"16b"_s, u"Exported Dyed Fuels and Exported Gasoline Blendstocks: Exported dyed kerosene"_s, u""_s, 1, u"416"_s, u"ExportedDyedKeroseneGallonsQty"_s, u"ExportedDyedKeroseneCreditAmt"_s, false},
    };
}

// The 2023 and 2024 forms: the 2025 lines, and the mixture credits of
// line 10 (biodiesel, agri-biodiesel, renewable diesel, sustainable aviation
// fuel at the rate the claimant states) and the alternative
// fuel credit of line 12 that ended with 2024; line 12d is reserved.
std::vector<TFuelLine> F4136_Lines2023()
{
    const std::vector<TFuelLine> mixtures = {
        {u"10a"_s, u"Biodiesel, Renewable Diesel, or Sustainable Aviation Fuel Mixture Credit: Biodiesel (other than agri-biodiesel) mixtures"_s, u""_s, 1000, u"388"_s, u"BiodieselMixtureGallonsQty"_s, u"BiodieselMixtureCreditAmt"_s, false},
        {u"10b"_s, u"Biodiesel, Renewable Diesel, or Sustainable Aviation Fuel Mixture Credit: Agri-biodiesel mixtures"_s, u""_s, 1000, u"390"_s, u"AgriBiodieselMixtureGallonsQty"_s, u"AgriBiodieselMixtureCreditAmt"_s, false},
        {u"10c"_s, u"Biodiesel, Renewable Diesel, or Sustainable Aviation Fuel Mixture Credit: Renewable diesel mixtures"_s, u""_s, 1000, u"307"_s, u"RenewableDieselMixtureGalsQty"_s, u"RenewableDieselMixtureCrAmt"_s, false},
        {u"10d"_s, u"Biodiesel, Renewable Diesel, or Sustainable Aviation Fuel Mixture Credit: Sustainable aviation fuel mixture (see instructions)"_s, u""_s, 0, u"440"_s, u"SustainableAviationFuelDetail"_s, u"SustainableAviationFuelCrAmt"_s, false, true},
    };
    const std::vector<TFuelLine> alternative = {
        {u"12a"_s, u"Alternative Fuel Credit: Liquefied petroleum gas (LPG) (see instructions)"_s, u""_s, 500, u"426"_s, u"LiquefiedPetroleumGasGalsQty"_s, u"LiquefiedPetroleumGasCrAmt"_s, false},
        {u"12b"_s, u"Alternative Fuel Credit: \u201CP Series\u201D fuels"_s, u""_s, 500, u"427"_s, u"PSeriesFuelsGallonsQty"_s, u"PSeriesFuelsCreditAmt"_s, false},
        {u"12c"_s, u"Alternative Fuel Credit: Compressed natural gas (CNG) (see instructions)"_s, u""_s, 500, u"428"_s, u"CompressedNaturalGasGalsQty"_s, u"CompressedNaturalGasCreditAmt"_s, false},
        {u"12e"_s, u"Alternative Fuel Credit: Fischer-Tropsch process liquid fuel from coal (including peat)"_s, u""_s, 500, u"430"_s, u"LiquidFuelDerFromCoalGalsQty"_s, u"LiquidFuelDerFromCoalCreditAmt"_s, false},
        {u"12f"_s, u"Alternative Fuel Credit: Liquid fuel derived from biomass"_s, u""_s, 500, u"431"_s, u"LiquidFuelDerBiomassGalsQty"_s, u"LiquidFuelDerBiomassCrAmt"_s, false},
        {u"12g"_s, u"Alternative Fuel Credit: Liquefied natural gas (LNG) (see instructions)"_s, u""_s, 500, u"432"_s, u"LiquefiedNaturalGasGallonsQty"_s, u"LiquefiedNaturalGasCreditAmt"_s, false},
        {u"12h"_s, u"Alternative Fuel Credit: Liquefied gas derived from biomass"_s, u""_s, 500, u"436"_s, u"LiquefiedGasDerBiomassGalsQty"_s, u"LiquefiedGasDerBiomassCrAmt"_s, false},
        {u"12i"_s, u"Alternative Fuel Credit: Compressed gas derived from biomass"_s, u""_s, 500, u"437"_s, u"CompressedGasBiomassGGEQty"_s, u"CompressedGasBiomassCreditAmt"_s, false},
    };
    std::vector<TFuelLine> lines;
    for (TFuelLine& line : F4136_Lines2025()) {
        if (line.Line == u"11a")
            lines.insert(lines.end(), mixtures.begin(), mixtures.end());
        if (line.Line == u"13a")
            lines.insert(lines.end(), alternative.begin(), alternative.end());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

// The 2023 rates are the IRS's display of that year's form; 2024's form
// (the same lines under the same names) keeps them; 2025's are its form's.
// Earlier years' rates are not here.
const std::vector<TFuelLine>* TDm4136::FuelLinesOf(int year)
{
    static const std::vector<TFuelLine> lines2023 = F4136_Lines2023();
    static const std::vector<TFuelLine> lines2025 = F4136_Lines2025();
    if (year == 2023 || year == 2024)
        return &lines2023;
    if (year == 2025)
        return &lines2025;
    return nullptr;
}

int TDm4136::FormYear() { return DmFed && DmFed->ReturnYear > 0 ? DmFed->ReturnYear : 2025; }

const std::vector<TFuelLine>& TDm4136::FuelLines()
{
    static const std::vector<TFuelLine> none;
    const std::vector<TFuelLine>* lines = FuelLinesOf(FormYear());
    return lines ? *lines : none;
}

const TFuelLine* TDm4136::FindFuelLine(const QString& line)
{
    const QString wanted = line.trimmed().toLower();
    for (const TFuelLine& l : FuelLines())
        if (l.Line == wanted)
            return &l;
    return nullptr;
}

TDm4136::TDm4136() : TControlledDataModule(u"Dm4136"_s)
{
    std::vector<TCalcDef> fuelColumns;
    for (const QString& name : FuelColumns())
        fuelColumns.push_back(Col(name));
    std::vector<TCalcDef> regNums;
    for (size_t i = 0; i < Registrations().size(); ++i)
        regNums.push_back(El(u"ce4136RegNum"_s + Registrations()[i].Line, &ce4136RegNum[i]));
    CalcLayer->Build({
        Nul(u"Headers"_s, {Simple(u"FORM4136SCH$"_s, u"io4136Sch"_s, &io4136Sch,
                     {El(u"ce4136CreditEntered"_s, &ce4136CreditEntered), El(u"ce4136SafRate"_s, &ce4136SafRate)}),
                 Simple(u"FORM4136MISC$"_s, u"io4136RegNum"_s, &io4136RegNum, std::move(regNums)),
                 Table(u"FORM4136FUEL$"_s, u"io4136Fuel"_s, &io4136Fuel, u"so4136Fuel"_s, &so4136Fuel,
                       std::move(fuelColumns))}),
        Nul(u"Loose_Elements"_s, {El(u"ce4136Credit"_s, &ce4136Credit)}),
    });
    if (!Dm4136)
        Dm4136 = this;
}

TDm4136::~TDm4136()
{
    if (Dm4136 == this)
        Dm4136 = nullptr;
}

void TDm4136::Rollover()
{
    // The year's fuel goes; the registration numbers are the organization's
    // and stay.
    EmptyRecord(io4136Sch);
    EmptyRecord(io4136Fuel);
}

// The lines' registration numbers as the form's headings ask for them; line
// 9's heading asks too, but the form reserves the line.
const std::vector<TFuelRegistration>& TDm4136::Registrations()
{
    static const std::vector<TFuelRegistration> lines = {
        {u"6"_s, u"UndyedDieselRegistrationNum"_s},     {u"7"_s, u"UndyedKeroseneRegistrationNum"_s},
        {u"8"_s, u"KeroseneForAvnRegistrationNum"_s},   {u"10"_s, u"BiodieselRnwblRegistrationNum"_s},
        {u"12"_s, u"AlternativeFuelRegistrationNum"_s}, {u"13"_s, u"CreditCardIssrRegistrationNum"_s},
        {u"15"_s, u"DieselWtrBlndgRegistrationNum"_s},
    };
    return lines;
}

TCalcElement* TDm4136::RegNumOf(const QString& line) const
{
    for (size_t i = 0; i < Registrations().size(); ++i)
        if (Registrations()[i].Line == line)
            return ce4136RegNum[i];
    return nullptr;
}

std::optional<QString> TDm4136::RegNumText(const QString& typed)
{
    // The IRS's type takes 1 to 20 capitals and digits.
    QString text = typed.toUpper();
    text.remove(u' ').remove(u'-');
    static const QRegularExpression form(u"^[A-Z0-9]{1,20}$"_s);
    return form.match(text).hasMatch() ? std::optional<QString>(text) : std::nullopt;
}

std::optional<int> TDm4136::SafRateMills() const
{
    QString text = ce4136SafRate ? ce4136SafRate->Text().trimmed() : QString();
    if (text.startsWith(u'$'))
        text = text.mid(1).trimmed();
    bool read = false;
    const double rate = text.toDouble(&read);
    const int mills = read ? int(std::lround(rate * 1000)) : 0;
    // $1.25 a gallon, a cent more for each point of emissions reduction
    // over 50 percent, at most $1.75.
    if (!read || std::abs(rate * 1000 - mills) > 1e-6 || mills < 1250 || mills > 1750)
        return std::nullopt;
    return mills;
}

std::optional<int> TDm4136::RowRateMills(int row) const
{
    if (!so4136Fuel || row < 0 || row >= so4136Fuel->RowCount())
        return std::nullopt;
    const ICalcElement* c = so4136Fuel->GetSchItem(row, u"Line"_s);
    const TFuelLine* line = c ? FindFuelLine(c->Text()) : nullptr;
    if (!line)
        return std::nullopt;
    return line->RateEntered ? SafRateMills() : std::optional<int>(line->RateMills);
}

std::optional<qint64> TDm4136::RowCreditCents(int row) const
{
    const std::optional<int> mills = RowRateMills(row);
    const std::optional<double> gallons = RowGallons(row);
    if (!mills || !gallons)
        return std::nullopt;
    // Rate in thousandths of a dollar times gallons, to the nearest cent.
    return std::llround(*gallons * *mills / 10.0);
}

std::optional<double> TDm4136::RowGallons(int row) const
{
    if (!so4136Fuel || row < 0 || row >= so4136Fuel->RowCount())
        return std::nullopt;
    const ICalcElement* c = so4136Fuel->GetSchItem(row, u"Gallons"_s);
    bool read = false;
    const double gallons = c ? c->Text().trimmed().remove(u',').toDouble(&read) : 0;
    return read ? std::optional<double>(gallons) : std::nullopt;
}

QList<int> TDm4136::CreditRows() const
{
    QList<int> rows;
    for (int row = 0; so4136Fuel && row < so4136Fuel->RowCount(); ++row)
        if (RowCreditCents(row))
            rows << row;
    return rows;
}

qint64 TDm4136::TotalCreditCents() const
{
    qint64 total = 0;
    for (const int row : CreditRows())
        total += *RowCreditCents(row);
    return total;
}

QString TDm4136::CentsText(qint64 cents)
{
    const qint64 whole = std::abs(cents);
    return (cents < 0 ? u"-"_s : QString()) + QLocale(QLocale::English).toString(whole / 100) + u'.'
        + QString::number(whole % 100).rightJustified(2, u'0');
}

QString TDm4136::RateText(int mills)
{
    // As the form prints them: ".183" under a dollar, "1.25" from one up.
    if (mills < 1000)
        return u"$."_s + QString::number(mills).rightJustified(3, u'0');
    const QString cents = QString::number(mills % 1000).rightJustified(3, u'0');
    return u"$"_s + QString::number(mills / 1000) + u'.' + (mills % 10 ? cents : cents.left(2));
}

void TDm4136::Calc4136()
{
    // Line 17 adds the fuels listed, in whole dollars for the return; without
    // fuels the credit is the one entered, which stays as typed either way.
    if (CreditRows().isEmpty()) {
        SetFigure(ce4136Credit, TFigure::Of(ce4136CreditEntered));
        return;
    }
    const qint64 cents = TotalCreditCents();
    SetFigure(ce4136Credit, TFigure((cents + (cents >= 0 ? 50 : -50)) / 100, true));
}
