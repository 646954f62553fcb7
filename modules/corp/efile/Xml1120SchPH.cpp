/*
 * Writes Schedule PH of Form 1120 as e-file XML, together with its statements. GenXML writes
 * amounts from DmCClc, DmSchD and Dm1120PH in a fixed order through XPH_AddAmount, which leaves
 * out figures that come to zero. It then writes one group for each non-empty shareholder row and
 * each non-empty property row, followed by the dividend lines. CheckForErrors stops the return
 * when consent dividends are non-zero and checks each shareholder's name as a person's name. Each
 * statement class reads its own grid: foreign taxes with years through PHTaxYear, TShape-driven
 * simple statements, and the repairs text of each property's embedded schedule.
 */
#include "modules/corp/efile/Xml1120SchPH.h"

#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/efile/FedXml.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

// Pairs an IRS element name with a member of TDm1120PH, so runs of lines can be written from a
// table.
struct XPH_Amount {
    const char16_t* Name;
    TCalcElement* TDm1120PH::*Element;
};

// A line figured to nothing says nothing the IRS needs: left out like an
// empty one.
void XPH_AddAmount(TxmForm& w, const QString& name, const QString& text)
{
    // The test is on the IRS-formatted text, so any entry that formats as "0" is dropped.
    if (IrsAmount(text) != u"0"_s)
        w.AddIt(name, text);
}

void XPH_AddAmount(TxmForm& w, const QString& name, const ICalcElement* element)
{
    // A missing element is handled as empty text.
    XPH_AddAmount(w, name, element ? element->Text() : QString());
}

void XPH_Amounts(TxmForm& w, const TDm1120PH& ph, std::initializer_list<XPH_Amount> amounts)
{
    // Elements are written in list order, which is the order they take in the XML.
    for (const XPH_Amount& a : amounts)
        XPH_AddAmount(w, QString::fromUtf16(a.Name), ph.*a.Element);
}

// Empty when the grid or the cell is missing; the text is not trimmed, so callers trim names and
// descriptions themselves.
QString XPH_Cell(TCalcSchedule* grid, int row, const char16_t* column)
{
    const ICalcElement* e = grid ? grid->GetSchItem(row, QStringView(column)) : nullptr;
    return e ? e->Text() : QString();
}

// A percentage as entered is a number of percent; none or zero owns nothing.
bool XPH_Owns(const QString& percent) { return percent.trimmed().toDouble() > 0; }


}  // namespace

// ------------------------------------------------------------ Schedule PH

bool TIRS1120SchPH::Needed() { return Dm1120PH && Dm1120PH->Input1120phGetInUse(); }

bool TIRS1120SchPH::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::Input1120ph);
    // Any non-zero consent dividend is fatal and is tied to the field SEdit5.
    if (Dm1120PH && Xml1120Amount(Dm1120PH->cePHwsConsentDiv) != 0)
        errors.AddFatal(page, u"SEdit5"_s,
                        u"Cannot efile this return because Forms 972 and 973 are required when Schedule PH (Form "
                        "1120), Part VI, Line 2 has a non-zero value"_s);
    // A shareholder's name goes as a person's name: one the IRS type cannot
    // take is mended before the return goes, never cut by the writer.
    TCalcSchedule* owners = Dm1120PH ? Dm1120PH->soPHSH : nullptr;
    // Empty records are skipped here as in GenXML; the number in the message is the grid row plus
    // one, so skipped rows still count.
    for (int row = 0; owners && row < owners->RowCount(); ++row)
        if (!owners->EmptyRecord(row))
            errors.CheckPersonName(page, {}, u"Schedule PH, Part V, shareholder %1, Name"_s.arg(row + 1),
                                   XPH_Cell(owners, row, u"Name").trimmed());
    return errors.HasErrors();
}

void TIRS1120SchPH::GenXML()
{
    const TDm1120PH& ph = *Dm1120PH;
    const TDmCClc& c = *DmCClc;

    // These two amounts come from the return's own calc, not from Dm1120PH.
    XPH_AddAmount(*this, u"TaxableIncomeNetOprLossAmt"_s, c.cePg1BeforeNetOpLoss);
    XPH_AddAmount(*this, u"ContributionsDeductedAmt"_s, c.cePg1Charitable);
    XPH_Amounts(*this, ph,
                {{u"ExcessExpensesDeprec545b6Amt", &TDm1120PH::cePHExcessExp},
                 {u"TotalNetAdditionsAmt", &TDm1120PH::cePHTotalInc},
                 {u"OtherTaxesNotDeductedAmt", &TDm1120PH::cePHWarProfits},
                 {u"ContributionsDedUnder545b5Amt", &TDm1120PH::cePHContrib},
                 {u"NetOperatingLossPrecTYDedAmt", &TDm1120PH::cePHNOL}});
    // Net capital gain comes from Schedule D and is left out when there is no Schedule D.
    XPH_AddAmount(*this, u"NetCapitalGainAmt"_s, DmSchD ? DmSchD->ce1120DLTExcess : nullptr);
    XPH_Amounts(*this, ph,
                {{u"IncomeTaxNetCapitalGainAmt", &TDm1120PH::cePHSchDTax},
                 {u"NetCapitalGainLessIncomeTaxAmt", &TDm1120PH::cePHCGLessTax},
                 {u"TotalDeductionsAmt", &TDm1120PH::cePHTotalDeduc},
                 {u"AdditionsLessDeductionsAmt", &TDm1120PH::cePHNetIncome},
                 {u"DivPaidAfterEndOfTaxYearAmt", &TDm1120PH::cePHEndOfYearDivAllowed},
                 {u"UndistributedPHCIncomeAmt", &TDm1120PH::cePHUndisPHCInc},
                 {u"DividendAmt", &TDm1120PH::cePHDividendsGross},
                 {u"ExcludedDividendAmt", &TDm1120PH::cePHDividendsExcl},
                 {u"DividendLessExcldDividendAmt", &TDm1120PH::cePHDividends},
                 {u"InterestAmt", &TDm1120PH::cePHInterest},
                 {u"ExcludedInterestAmt", &TDm1120PH::cePHLessExcluded},
                 {u"InterestLessExcldInterestAmt", &TDm1120PH::cePHIntLessExcl},
                 {u"RoyaltiesReceivedAmt", &TDm1120PH::cePHRoyalties},
                 {u"AnnuitiesAmt", &TDm1120PH::cePHAnnuities},
                 {u"RentsReceivedAmt", &TDm1120PH::cePHRents},
                 {u"RentsAdjustmentAmt", &TDm1120PH::cePHRentsAdj},
                 {u"RentsLessRentsAdjustmentAmt", &TDm1120PH::cePHRentsLessAdj},
                 {u"MineralOilGasRoyaltiesAmt", &TDm1120PH::cePHOil},
                 {u"MineralOilGasRoyaltiesAdjAmt", &TDm1120PH::cePHOilAdj},
                 {u"MineralOilGasRyltsLessAdjAmt", &TDm1120PH::cePHOilLessAdj},
                 {u"CopyrightRoyaltiesAmt", &TDm1120PH::cePHCopyright},
                 {u"ProducedFilmRentsAmt", &TDm1120PH::cePHFilm},
                 {u"CompensationCorpPropUseAmt", &TDm1120PH::cePHCompensation},
                 {u"PSCReceivedAndSaleAmt", &TDm1120PH::cePHContracts},
                 {u"EstatesTrustsIncludibleIncmAmt", &TDm1120PH::cePHEstates},
                 {u"PersonalHoldingCompanyIncmAmt", &TDm1120PH::cePHCIncome},
                 {u"PersonalHoldingCompanyTaxAmt", &TDm1120PH::cePHCTax}});

    // Every shareholder goes to the IRS, though the printed page holds five.
    TCalcSchedule* owners = ph.soPHSH;
    for (int row = 0; owners && row < owners->RowCount(); ++row) {
        // Empty rows write no group, so only entered shareholders reach the XML.
        if (owners->EmptyRecord(row))
            continue;
        const auto cell = [&](const char16_t* column) { return XPH_Cell(owners, row, column); };
        StartElement(u"StockOwnrRqrUndSect542a2Grp"_s);
        AddPerson(u"StockOwnerPersonNm"_s, cell(u"Name").trimmed());
        AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, cell(u"Address"), cell(u"City"), cell(u"State"),
                      cell(u"Zip"), cell(u"Province"), cell(u"Country"), cell(u"ForZip"));
        // A percentage is written only when it is above zero; a blank or zero cell writes nothing.
        if (XPH_Owns(cell(u"Preferred")))
            AddRatio(u"PreferredStockOwnedPercentRt"_s, cell(u"Preferred"), 5);
        if (XPH_Owns(cell(u"Common")))
            AddRatio(u"CommonStockOwnedPercentRt"_s, cell(u"Common"), 5);
        EndElement(u"StockOwnrRqrUndSect542a2Grp"_s);
    }
    // The totals follow all shareholder groups, under the same element names as a single row's
    // percentages.
    if (ph.cePHPreferredTot && XPH_Owns(ph.cePHPreferredTot->Text()))
        AddRatio(u"PreferredStockOwnedPercentRt"_s, ph.cePHPreferredTot, 5);
    if (ph.cePHCommonTot && XPH_Owns(ph.cePHCommonTot->Text()))
        AddRatio(u"CommonStockOwnedPercentRt"_s, ph.cePHCommonTot, 5);

    TCalcSchedule* properties = ph.soPHExcessExp;
    // Each non-empty property row becomes one group.
    for (int row = 0; properties && row < properties->RowCount(); ++row) {
        if (properties->EmptyRecord(row))
            continue;
        const auto cell = [&](const char16_t* column) { return XPH_Cell(properties, row, column); };
        StartElement(u"ExcessExpensesDepreciationGrp"_s);
        // The description is trimmed, while the date and amounts go as the cells hold them.
        AddIt(u"PropertyDesc"_s, cell(u"Description").trimmed());
        AddDate(u"AcquiredDt"_s, cell(u"DateAcq"));
        XPH_AddAmount(*this, u"CostOrOtherBasisAmt"_s, cell(u"Cost"));
        XPH_AddAmount(*this, u"DepreciationDeductionAmt"_s, cell(u"Depreciation"));
        XPH_AddAmount(*this, u"RepairsInsAndOtherExpensesAmt"_s, cell(u"Repairs"));
        XPH_AddAmount(*this, u"TotalDeprecAndDedExpensesAmt"_s, cell(u"TotExp"));
        XPH_AddAmount(*this, u"RentIncomeAndOtherCompAmt"_s, cell(u"Rent"));
        XPH_AddAmount(*this, u"ExcessAmt"_s, cell(u"Excess"));
        EndElement(u"ExcessExpensesDepreciationGrp"_s);
    }
    // cePHExcessExp is also written above as ExcessExpensesDeprec545b6Amt.
    XPH_AddAmount(*this, u"TotalExcessExpensesDeprecAmt"_s, ph.cePHExcessExp);

    XPH_Amounts(*this, ph,
                {{u"TaxableDividendsPaidAmt", &TDm1120PH::cePHwsDivPaid},
                 {u"ConsentDividendsAmt", &TDm1120PH::cePHwsConsentDiv},
                 {u"TaxableDistributionAmt", &TDm1120PH::cePHwsTaxableDist},
                 {u"DivCyov1stAnd2ndPrecTaxYrsAmt", &TDm1120PH::cePHwsDivCO},
                 {u"DeductionDividendsPaidAmt", &TDm1120PH::cePHwsDeducForDiv}});
}

// ------------------------------------------------------------- statements

QString PHTaxYear(const QString& entered, int programYear)
{
    // Non-numbers and negative years give "".
    bool number = false;
    const int year = entered.trimmed().toInt(&number);
    if (!number || year < 0)
        return {};
    // A year of three or more digits is kept as typed.
    if (year >= 100)
        return QString::number(year);
    // A two-digit year past the program year's last two digits goes to the 1900s: with 2023, "24"
    // gives 1924, while "23" gives 2023 and "5" gives 2005.
    return QString::number((year > programYear % 100 ? 1900 : 2000) + year);
}

bool TxmFedForeignTxsNotDedFiguringTxblIncmStmt::Needed()
{
    // Any row makes the statement needed, even an empty one.
    return Dm1120PH && Dm1120PH->soPHWarProfits && Dm1120PH->soPHWarProfits->RowCount() > 0;
}

void TxmFedForeignTxsNotDedFiguringTxblIncmStmt::GenXML()
{
    TCalcSchedule* grid = Dm1120PH->soPHWarProfits;
    // The program's tax year comes from TaxApi when it exists, and otherwise from the return.
    const int programYear = TaxApi ? TaxApi->GetTaxYear().GetAsInt() : Xml1120Year(*this);
    // Every row is written, with no check for empty records; the amount goes as entered.
    for (int row = 0; row < grid->RowCount(); ++row) {
        StartElement(u"FedFrgnTaxNotDedTxblIncmGrp"_s);
        AddIt(u"TaxTypeDesc"_s, XPH_Cell(grid, row, u"Description").trimmed());
        AddIt(u"TaxYr"_s, PHTaxYear(XPH_Cell(grid, row, u"TaxYear"), programYear));
        AddIt(u"TaxAmt"_s, XPH_Cell(grid, row, u"Amount"));
        EndElement(u"FedFrgnTaxNotDedTxblIncmGrp"_s);
    }
}

bool TxmPHSimpleStatement::Needed()
{
    if (!Dm1120PH)
        return false;
    const TShape s = Shape();
    // The grid must hold data and its total must be non-zero; Shape is called again here and in
    // GenXML, so both read the same grid.
    return HasSimpleData(s.Grid) && s.Total && s.Total->AsAmount() != 0;
}

void TxmPHSimpleStatement::GenXML()
{
    const TShape s = Shape();
    WriteSimpleSch(this, QString::fromUtf16(s.Group), QString::fromUtf16(s.DescTag), QString::fromUtf16(s.AmountTag),
                   s.Grid);
}

TxmPHSimpleStatement::TShape TxmIncomeTaxOnNetCapitalGainSch::Shape() const
{
    // Each subclass names its grid, the total that gates it, and its group, description and amount
    // tags.
    return {Dm1120PH->soPHSchDTax, Dm1120PH->cePHSchDTax, u"IncomeTaxNetCapitalGainGrp", u"Desc", u"TaxAmt"};
}

TxmPHSimpleStatement::TShape TxmExcludedInterestIncomeSchedule::Shape() const
{
    return {Dm1120PH->soPHLessExcluded, Dm1120PH->cePHLessExcluded, u"ExcludedInterestIncomeGrp", u"Desc", u"Amt"};
}

TxmPHSimpleStatement::TShape TxmDeductionsAllocableToRentStatement::Shape() const
{
    return {Dm1120PH->soPHRentsAdj, Dm1120PH->cePHRentsAdj, u"DeductionAllocableToRentGrp", u"Desc", u"Amt"};
}

TxmPHSimpleStatement::TShape TxmDedAllocableToMineralOilGasRoyaltiesStmt::Shape() const
{
    return {Dm1120PH->soPHOilAdj, Dm1120PH->cePHOilAdj, u"DedAllcblMineralOilGasRylts", u"Desc", u"Amt"};
}

TxmPHSimpleStatement::TShape TxmDivCarryoverFromPrecedingYrsStmt::Shape() const
{
    // The total that gates this statement is the worksheet's dividend carryover line.
    return {Dm1120PH->soPHDivCO, Dm1120PH->cePHwsDivCO, u"DivCarryoverFromPrecYearsGrp", u"Desc", u"Amt"};
}

void TxmRepairsInsAndOtherSect162ExpnssStmt::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    // A table passed in the data object takes precedence; otherwise Schedule PH's property grid is
    // used.
    if (auto* ref = dynamic_cast<TxmlTableRef*>(dataObject.get()))
        FProperties = ref->Table;
    if (!FProperties && Dm1120PH)
        FProperties = Dm1120PH->soPHExcessExp;
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
}

// With no table there are no items.
int TxmRepairsInsAndOtherSect162ExpnssStmt::GetItemCount() { return FProperties ? FProperties->RowCount() : 0; }

bool TxmRepairsInsAndOtherSect162ExpnssStmt::NeedItem(int index)
{
    // A property is listed only when its repairs schedule yields some text.
    return !RepairsExplanation(FProperties->GetEmbSch(index)).isEmpty();
}

void TxmRepairsInsAndOtherSect162ExpnssStmt::GenXMLItem(int index)
{
    AddIt(u"ExplanationTxt"_s, RepairsExplanation(FProperties->GetEmbSch(index)));
}

QString TxmRepairsInsAndOtherSect162ExpnssStmt::RepairsExplanation(TCalcSchedule* repairs)
{
    QString text;
    // Rows with a missing or zero amount are skipped; a blank description is written as "Misc".
    for (int row = 0; repairs && row < repairs->RowCount(); ++row) {
        const ICalcElement* amount = repairs->GetSchItem(row, u"Amount");
        if (!amount || amount->AsAmount() == 0)
            continue;
        const QString description = XPH_Cell(repairs, row, u"Description").trimmed();
        text += u", "_s + (description.isEmpty() ? u"Misc"_s : description) + u' ' + amount->Text().trimmed();
    }
    // Each part is written with a leading ", ", which is dropped here: rows ("Roof", 1200) and
    // ("", 300) give "Roof 1200, Misc 300". With no rows the result is "".
    return text.mid(2);
}
