/*
 * Builds the e-file XML of a corporate return's federal forms and statements from the calculation
 * modules' elements and tables. Most forms list their lines as TXmlFigure entries (tag, element),
 * with XCB_Open and XCB_Close markers that put '<' or '>' before a group's tag, and a shared
 * writer walks that list; the others write their elements directly in GenXML. For each document,
 * Needed decides whether it goes in, CheckForErrors adds fatal errors on the form's page and
 * reports whether it added any, and GenXML writes it. Documents tied to one row of a module's list
 * find that row through their data object, and a missing row reads as -1.
 */
#include "host/fedforms/efile/FedXmlCorpB.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm2439.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4684calc.h"
#include "host/fedforms/Dm6252.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8824.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/PostalAddress.h"
#include "host/fedforms/efile/FedXmlForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A null element and one holding only spaces both count as empty.
bool XCB_HasValue(const ICalcElement* e) { return e && !e->Text().trimmed().isEmpty(); }

// The calculated figure, else the entry it is made from: the credit forms'
// figure is empty until the module calculates.
const ICalcElement* XCB_Either(const ICalcElement* figure, const ICalcElement* entered)
{
    // Example: a credit figure of "" and an entry of "1200" give the entry. When both are empty
    // the entry is returned anyway, so the line still carries an element.
    return XCB_HasValue(figure) ? figure : entered;
}

TXmlFigure XCB_Given(const QString& tag, const ICalcElement* e) { return {tag, e, false}; }
// A group marker carries no element: '<' plus the tag opens the group, and XCB_Close below uses
// '>' plus the tag to close it.
TXmlFigure XCB_Open(const QString& tag) { return {u'<' + tag, nullptr, false}; }
TXmlFigure XCB_Close(const QString& tag) { return {u'>' + tag, nullptr, false}; }

// A null element reads as zero, so a line with no element never counts as negative.
qint64 XCB_Amount(const ICalcElement* e) { return e ? e->AsAmount() : 0; }

// The line `tag` of the form holds a negative amount where the IRS takes
// none: a fatal error on the form's page, before the file is written.
bool XCB_RefuseNegative(TxmForm& section, const std::vector<TXmlFigure>& lines, const QString& tag,
                        QObject* page, const QString& message)
{
    // The first line with the tag decides. A tag missing from the list, or an amount of zero or
    // more, adds no error.
    const auto line = std::find_if(lines.begin(), lines.end(), [&tag](const TXmlFigure& l) { return l.Tag == tag; });
    if (line == lines.end() || XCB_Amount(line->Element) >= 0)
        return false;
    // A page that is not a TQoformInfo is passed on as null.
    section.GetErrorObj()->AddFatal(dynamic_cast<TQoformInfo*>(page), QString(), message);
    return true;
}

// Reads the page named by the member pointer (for example &TDmFed::TFedFormInfos::Input8826) out
// of the federal module's form infos, and gives null when there is no federal module.
QObject* XCB_Page(QObject* TDmFed::TFedFormInfos::*page) { return DmFed ? DmFed->FormInfos.*page : nullptr; }

}  // namespace

// --------------------------------------------------------------------- 2439

std::vector<TXmlFigure> TIRS2439::Figures() const
{
    // With no module the list is empty, so the figures writer has nothing to write.
    const TDm2439* f = Dm2439;
    if (!f)
        return {};
    return {
        {u"TotalUndistributedLTCapGainAmt"_s, f->ce2439Amount2},
        {u"TaxPaidByRICOrREITAmt"_s, XCB_Either(f->ce2439Credit, f->ce2439Amount1)},
    };
}

void TIRS2439::GenXML()
{
    // The filer is the shareholder the notice was sent to.
    if (DmFed) {
        // The corporation's own EIN and name lead the form, ahead of the figures. They are left
        // out when there is no federal module.
        AddEIN(u"ShareholderEIN"_s, DmFed->GenInfo.EIN);
        AddBusName(u"ShareholderBusinessName"_s, DmFed->GenInfo.Name, DmFed->GenInfo.Name2);
    }
    // The base writer then writes the lines of Figures.
    TxmFedFigures::GenXML();
}

bool TIRS2439::CheckForErrors()
{
    // The tax the company paid is a credit; a negative one has no place on
    // the notice.
    const auto* param = dynamic_cast<const TxmlFreeMe2439*>(DataObject());
    // The error is shown on the data object's SchJ page. When the data object is not a
    // TxmlFreeMe2439, the page is null.
    return XCB_RefuseNegative(*this, Figures(), u"TaxPaidByRICOrREITAmt"_s, param ? param->SchJ : nullptr,
                              u"Form 2439, box 2: the tax paid by the RIC or REIT cannot be negative"_s);
}

// ---------------------------------------------------------------- 3800 old

std::vector<TXmlFigure> TIRS3800Old::Figures() const
{
    // Each line maps one module element to its schema tag. The lines built with XCB_Given differ
    // from the braced ones only in how they are built.
    const TDm3800* c = Dm3800;
    if (!c)
        return {};
    return {
        {u"CYGeneralBusCrCarryforwardAmt"_s, c->ce3800Carryforward},
        XCB_Given(u"RegularTaxBeforeCreditsAmt"_s, c->ce3800RegTax),
        XCB_Given(u"AlternativeMinimumTaxAmt"_s, c->ce3800AltMin),
        XCB_Given(u"ForeignTaxCreditAmt"_s, c->ce3800ForTaxCred),
        {u"TentativeMinimumTaxAmt"_s, c->ce3800TentMinTax},
        {u"CurrentYearCreditAllowedAmt"_s, c->ce3800Allowed},
    };
}

// --------------------------------------------------------------------- 4684

std::vector<TXmlFigure> TIRS4684::Figures() const
{
    const TDm4684* f = Dm4684;
    if (!f)
        return {};
    // Order matters here: the groups and totals are appended in the form's line order, because the
    // writer emits them in list order.
    std::vector<TXmlFigure> lines;
    // Section B, Part I: every casualty's properties, in the list's order.
    const QList<int> casualties = f->CasualtyRows();
    for (int row : casualties) {
        TCalcSchedule* p = f->Properties(row);
        for (int property : TDm4684::PropertyRows(p)) {
            // Reads the column of the property's row in that casualty's own property table.
            const auto cell = [&](const char16_t* column) { return p->GetSchItem(property, QStringView(column)); };
            lines.insert(lines.end(),
                         {XCB_Open(u"BusinessProperties"_s), {u"PropertyDesc"_s, cell(u"Desc")},
                          {u"CostOrAdjustedBasisAmt"_s, cell(u"Basis")},
                          {u"InsuranceOrOthReimbursementAmt"_s, cell(u"Reimb")},
                          {u"GainFromCasualtyOrTheftAmt"_s, cell(u"Line22")},
                          {u"FairMarketValueBeforeTheftAmt"_s, cell(u"Before")},
                          {u"FairMarketValueAfterTheftAmt"_s, cell(u"After")},
                          {u"NetFairMarketValueAmt"_s, cell(u"Line25")},
                          {u"SmllrOfCostOrNetFairMrktVlAmt"_s, cell(u"Line26")},
                          {u"NetBusinessPropertyLossAmt"_s, cell(u"Line27")}, XCB_Close(u"BusinessProperties"_s)});
        }
    }
    lines.push_back({u"TotalBusPropertyTheftLossAmt"_s, f->ce4684Line28});
    // Part II: a row for each casualty, by how long its property was held;
    // its loss in the column of its kind of property.
    const auto summaryRows = [&](const QString& group, bool shortTerm) {
        for (int row : casualties) {
            if (f->ShortTerm(row) != shortTerm)
                continue;
            const auto cell = [&](const char16_t* column) { return f->so4684->GetSchItem(row, QStringView(column)); };
            lines.insert(lines.end(),
                         {XCB_Open(group), {u"CasualtyOrTheftDesc"_s, cell(u"Casualty")},
                          {f->IncomeProducing(row) ? u"IncomeProducingPropertyAmt"_s : u"TradeOrRentalPropertyAmt"_s,
                           cell(u"Loss")},
                          {u"GainsFromCasualtiesOrTheftAmt"_s, cell(u"Gain")}, XCB_Close(group)});
        }
    };
    summaryRows(u"ShortTermTheftProperty"_s, true);
    lines.insert(lines.end(),
                 {{u"TotShortTermTradeOrBusinessAmt"_s, f->ce4684Line30i},
                  {u"ShortTermPropIncomeProdTotAmt"_s, f->ce4684Line30ii},
                  {u"ShortTermTotalGainsTheftAmt"_s, f->ce4684Line30c},
                  XCB_Open(u"ShortTermPropNetGainOrLossGrp"_s),
                  {u"ShortTermPropNetGainOrLossAmt"_s, f->ce4684Line31},
                  XCB_Close(u"ShortTermPropNetGainOrLossGrp"_s),
                  XCB_Open(u"ShortTermPropertyIncTotalGrp"_s),
                  {u"ShortTermPropIncomeProdTotAmt"_s, f->ce4684Line32},
                  XCB_Close(u"ShortTermPropertyIncTotalGrp"_s),
                  {u"CasualtyOrTheftGainFrom4797Amt"_s, f->ce4684Line33}});
    // Long-term casualties come first, then the scheme losses below, all before the long-term
    // totals.
    summaryRows(u"LongTermTheftProperty"_s, false);
    // Each scheme's theft loss of Section C, as a theft of business property
    // held more than a year.
    for (int row : f->SchemeLosses())
        lines.insert(lines.end(), {XCB_Open(u"LongTermTheftProperty"_s),
                                   {u"CasualtyOrTheftDesc"_s, f->so4684Ponzi->GetSchItem(row, u"Scheme"_s)},
                                   {u"TradeOrRentalPropertyAmt"_s, f->so4684Ponzi->GetSchItem(row, u"Line51"_s)},
                                   XCB_Close(u"LongTermTheftProperty"_s)});
    lines.insert(lines.end(),
                 {{u"LongTermTradeOrBusinessTotAmt"_s, f->ce4684Line35i},
                  {u"LongTermPropIncomeProdTotAmt"_s, f->ce4684Line35ii},
                  {u"LongTermTotalGainsTheftAmt"_s, f->ce4684Line36},
                  {u"LongTermPropertyTotalLossesAmt"_s, f->ce4684Line37},
                  XCB_Open(u"LongTermPropNetGainOrLossGrp"_s),
                  {u"LongTermPropNetGainOrLossAmt"_s, f->ce4684To4797Loss},
                  XCB_Close(u"LongTermPropNetGainOrLossGrp"_s),
                  XCB_Open(u"LongTermPropertyIncomeTotalGrp"_s),
                  {u"LongTermPropIncomeProdTotAmt"_s, f->ce4684Line38b},
                  XCB_Close(u"LongTermPropertyIncomeTotalGrp"_s),
                  XCB_Open(u"LongTermPropIncomePlusGainGrp"_s),
                  {u"LongTermPropIncomePlusGainAmt"_s, f->ce4684To4797Gain},
                  XCB_Close(u"LongTermPropIncomePlusGainGrp"_s)});
    // Section C: a group for each scheme. Line 46 is a ratio the IRS
    // takes as 0.95 or 0.75, written apart (GenXML).
    for (int row : f->SchemeRows()) {
        // cell(40) reads the column "Line40" of the scheme's row.
        const auto cell = [&](int line) { return f->so4684Ponzi->GetSchItem(row, u"Line%1"_s.arg(line)); };
        lines.insert(lines.end(),
                     {XCB_Open(u"RevenueProcedure200920Grp"_s), {u"InitialInvestmentAmt"_s, cell(40)},
                      {u"SubsequentInvestmentsAmt"_s, cell(41)}, {u"IncmRptOnTxRtnTYPrDiscvYrAmt"_s, cell(42)},
                      {u"TotInitialSubsqInvstAndIncmAmt"_s, cell(43)},
                      {u"TotalWithdrawalsForAllYearsAmt"_s, cell(44)}, {u"TotalQlfyInvstAmt"_s, cell(45)},
                      {u"ActlOrPotentialClaimsRcvryPct"_s, cell(46)},
                      {u"RcvryPctTimesTotalQlfyInvstAmt"_s, cell(47)}, {u"ActualRecoveryAmt"_s, cell(48)},
                      {u"InsuranceSIPCRecoveryAmt"_s, cell(49)}, {u"TotalRecoveryAmt"_s, cell(50)},
                      {u"TheftLossDeductionAmt"_s, cell(51)}, XCB_Close(u"RevenueProcedure200920Grp"_s)});
    }
    return lines;
}

void TIRS4684::WriteFigure(const TXmlFigure& line)
{
    // Only the recovery ratio with an element is handled here. Every other line goes to the shared
    // writer unchanged.
    if (line.Tag != u"ActlOrPotentialClaimsRcvryPct"_s || !line.Element) {
        TxmFedFigures::WriteFigure(line);
        return;
    }
    // The percent as typed ("95") is the ratio 0.95.
    const QString percent = line.Element->Text().trimmed();
    // An empty percent writes nothing. A one-digit entry is padded: "5" becomes "0.05", and "75"
    // becomes "0.75".
    if (!percent.isEmpty())
        AddIt(line.Tag, u"0.%1"_s.arg(percent.rightJustified(2, u'0')));
}

// --------------------------------------------------------------------- 5884

std::vector<TXmlFigure> TIRS5884::Figures() const
{
    // With no federal module the form has no lines.
    if (!DmFed)
        return {};
    return {{u"TotalCreditsAmt"_s, XCB_Either(DmFed->ce5884Credit, DmFed->ce5884CreditEntered)}};
}

// --------------------------------------------------------------------- 6252

namespace {

// Line 25 of a sale's form, the recapture that goes to Form 4797 as
// ordinary gain, and line 26, the rest: to Form 4797 as section 1231 gain
// or to Schedule D.
struct XCB_Installment {
    // Rest sums the three columns that are not ordinary gain. Both amounts start at zero, so a
    // missing sale gives zeros.
    qint64 Recapture = 0, Rest = 0;
    // True when either amount is nonzero. Needed uses it to leave out a sale with nothing to
    // report.
    bool Any = false;
};

// The sale a document writes; none for a row the list no longer has.
int XCB_SaleRow(const TxmlFreeMe* dataObject) { return DataObjectRow(dataObject, Dm6252 ? Dm6252->so6252 : nullptr); }

XCB_Installment XCB_InstallmentOf(int row)
{
    XCB_Installment s;
    // A row of -1 (the sale is no longer listed) gives the empty result, with Any false.
    if (row < 0)
        return s;
    TCalcSchedule* sales = Dm6252->so6252;
    // Example: To4797LT 300, ToSchDLT 0 and ToSchDST 200 make Rest 500.
    for (const char16_t* column : {u"To4797LT", u"ToSchDLT", u"ToSchDST"})
        s.Rest += XCB_Amount(sales->GetSchItem(row, QStringView(column)));
    s.Recapture = XCB_Amount(sales->GetSchItem(row, u"To4797ST"));
    s.Any = s.Recapture != 0 || s.Rest != 0;
    return s;
}

}  // namespace

// A sale that is missing, or whose amounts are all zero, does not go in the return.
bool TIRS6252::Needed() { return XCB_InstallmentOf(XCB_SaleRow(DataObject())).Any; }

bool TIRS6252::CheckForErrors()
{
    TErrorEntry& e = *GetErrorObj();
    // Errors are counted before and after the checks, so only the errors added here decide the
    // result.
    const int before = e.Count(TErrorKind::Fatal);
    const int row = XCB_SaleRow(DataObject());
    // A sale no longer listed has nothing to check.
    if (row < 0)
        return false;
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input6252) : nullptr;
    // Checks the dates acquired and sold. An empty date is allowed, while text that IrsDate cannot
    // turn into a date is fatal. The error is keyed "row,column", and its message numbers the sale
    // from 1 (row 0 is sale 1).
    for (const auto& [column, line] : {std::pair{u"DateAcq", u"line 2a, date acquired"}, {u"Sold", u"line 2b, date sold"}}) {
        const QString date = Dm6252->so6252->GetSchItem(row, QStringView(column))->Text().trimmed();
        if (!date.isEmpty() && IrsDate(date).isEmpty())
            e.AddFatal(page, QString::number(row) + u',' + QString::fromUtf16(column),
                       u"Form 6252, installment sale %1: %2 \"%3\" is not a date (mm/dd/yyyy)"_s.arg(row + 1).arg(
                           QString::fromUtf16(line), date));
    }
    return e.Count(TErrorKind::Fatal) > before;
}

void TIRS6252::GenXML()
{
    const int row = XCB_SaleRow(DataObject());
    const XCB_Installment s = XCB_InstallmentOf(row);
    const auto cell = [row](const char16_t* column) { return Dm6252->so6252->GetSchItem(row, QStringView(column)); };
    AddIt(u"PropertyDesc"_s, cell(u"Desc"));
    AddDate(u"AcquiredDt"_s, cell(u"DateAcq"));
    AddDate(u"SoldDt"_s, cell(u"Sold"));
    // The yes/no answer is read from the sale's Related column.
    YesOrNo(u"PropertySoldToRelatedPartyInd"_s, cell(u"Related"));
    // Forms before 2024 reserve line 4.
    if (GetxmlReturn() && GetxmlReturn()->ReturnYear() >= 2024)
        YesOrNo(u"TotSellPrcTYSaleOrOthDisposInd"_s, cell(u"PriceFixed"));
    // The income is always written, even when zero. Example: a recapture of 400 and a rest of 600
    // write 1000, then both parts.
    AddElement(u"InstallmentSaleIncomeAmt"_s, QString::number(s.Recapture + s.Rest));
    // Each part is written only when nonzero.
    if (s.Recapture != 0)
        AddElement(u"OrdinaryIncomePartAmt"_s, QString::number(s.Recapture));
    if (s.Rest != 0)
        AddElement(u"InstalSaleLessOrdnryIncmAmt"_s, QString::number(s.Rest));
}

// --------------------------------------------------------------------- 8586

std::vector<TXmlFigure> TIRS8586::Figures() const
{
    if (!Dm8586)
        return {};
    return {{u"LowIncmHsnCrPlusCurYrCrAF07Amt"_s, XCB_Either(Dm8586->ce8586Credit, Dm8586->ce8586CreditEntered)}};
}

bool AddPostalAddress(TxmlBaseClass& writer, const QString& usName, const QString& foreignName,
                      const TPostalAddress& address)
{
    // Abroad the state and ZIP code fields hold the province and postal code.
    const bool abroad = address.Abroad();
    // At home, the state and ZIP go in their own fields and the foreign fields stay empty. Abroad,
    // the state field is passed as the province, the ZIP as the postal code, and the country is
    // added. The result is whatever AddAddressGrp returns.
    return writer.AddAddressGrp(usName, foreignName, address.Street, address.City, abroad ? QString() : address.State,
                                abroad ? QString() : address.Zip, abroad ? address.State : QString(),
                                abroad ? address.Country : QString(), abroad ? address.Zip : QString());
}

// The schedule goes in only when the 8586 module lists at least one building.
bool TxmMultipleBuildingsProjectSchedule::Needed() { return Dm8586 && !Dm8586->BuildingRows().isEmpty(); }

bool TxmMultipleBuildingsProjectSchedule::CheckForErrors()
{
    TErrorEntry& e = *GetErrorObj();
    const int before = e.Count(TErrorKind::Fatal);
    TCalcSchedule* table = Dm8586->so8586Buildings;
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8586) : nullptr;
    for (int row : Dm8586->BuildingRows()) {
        // The IRS takes a BIN of nine characters at most.
        if (table->GetSchItem(row, u"BIN"_s)->Text().trimmed().size() > 9)
            e.AddFatal(page, QString::number(row) + u",BIN"_s,
                       u"Building %1 of the multiple building project: the building identification number (BIN) "
                       u"has more than nine characters"_s.arg(row + 1));
        const TPostalAddress address = PostalAddressOfRow(table, row);
        // An address left wholly empty passes. A partly filled one is fatal.
        if (!address.Empty() && !address.Complete())
            e.AddFatal(page, QString::number(row) + u",Address"_s,
                       u"Building %1 of the multiple building project: the address is incomplete"_s.arg(
                           row + 1));
    }
    return e.Count(TErrorKind::Fatal) > before;
}

void TxmMultipleBuildingsProjectSchedule::GenXML()
{
    TCalcSchedule* table = Dm8586->so8586Buildings;
    // Writes one ProjectAndBuildingDetail group per building, in the module's row order.
    for (int row : Dm8586->BuildingRows()) {
        const auto cell = [table, row](const char16_t* column) {
            return table->GetSchItem(row, QString::fromUtf16(column))->Text().trimmed();
        };
        StartElement(u"ProjectAndBuildingDetail"_s);
        AddIt(u"ProjectAndBuildingNameTxt"_s, cell(u"Name"));
        // The address group is built from the same row address that CheckForErrors checks.
        AddPostalAddress(*this, u"BuildingUSAddress"_s, u"BuildingForeignAddress"_s, PostalAddressOfRow(table, row));
        AddIt(u"BIN"_s, cell(u"BIN"));
        // The credit amounts are passed as elements rather than as trimmed text.
        AddIt(u"ProjectAggregateCreditAmt"_s, table->GetSchItem(row, u"ProjectCredit"_s));
        AddIt(u"BuildingAllocatedCreditAmt"_s, table->GetSchItem(row, u"BuildingCredit"_s));
        EndElement(u"ProjectAndBuildingDetail"_s);
    }
}

// --------------------------------------------------------------------- 8697

namespace {

// The filing year's lines 1 to 4 of a look-back form, in the group named.
std::vector<TXmlFigure> XCB_LookBackFilingYear(const TLookBackLines& f, const QString& group)
{
    return {
        XCB_Open(group),
        XCB_Given(u"TaxableIncomeOrLossAmt"_s, f.Income),
        {u"IncomeAdjustmentAmt"_s, f.Adjustment},
        XCB_Given(u"AdjTaxableIncomeLookBackAmt"_s, f.Recomputed),
        XCB_Given(u"TaxLiabilityAmt"_s, f.RecomputedTax),
        XCB_Close(group),
    };
}

}  // namespace

std::vector<TXmlFigure> TIRS8697::Figures() const
{
    if (!Dm8697)
        return {};
    // The filing-year group comes first, then the total group that holds the net interest.
    std::vector<TXmlFigure> lines = XCB_LookBackFilingYear(Dm8697->Lines, u"RegularMethodFilingYrGrp"_s);
    lines.push_back(XCB_Open(u"TotLookBackRegularMethodGrp"_s));
    // The net interest is the calculated figure, or the entered one when the figure is empty.
    lines.push_back({u"NetAmtOfInterestOwedAmt"_s, XCB_Either(Dm8697->ce8697Interest, Dm8697->ce8697InterestEntered)});
    lines.push_back(XCB_Close(u"TotLookBackRegularMethodGrp"_s));
    return lines;
}

QString LookBackYearMonth(const QString& text)
{
    // Accepts "m/yy", "mm/yy", "m/yyyy" or "mm/yyyy", after trimming.
    static const QRegularExpression monthYear(u"^(\\d{1,2})/(\\d{2}|\\d{4})$"_s);
    const auto m = monthYear.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const int month = m.captured(1).toInt();
    int year = m.captured(2).toInt();
    // A two-digit year is taken as 20yy. Example: "6/23" gives "2023-06".
    if (m.capturedLength(2) == 2)
        year += 2000;
    // A month outside 1 to 12 gives an empty string, as does text that does not match, such as
    // "6/123". Callers treat empty as "not a month and year".
    return month >= 1 && month <= 12 ? QDate(year, month, 1).toString(u"yyyy-MM"_s) : QString();
}

bool TIRS8697::Needed()
{
    // The form also goes in when either prior-year table has a row with entries, even if its
    // figures alone would not require it.
    return TxmFedFigures::Needed() ||
           (Dm8697 && (!TDm8697::RowsWithEntries(Dm8697->so8697Years).isEmpty() ||
                       !TDm8697::RowsWithEntries(Dm8697->so8697Simplified).isEmpty()));
}

namespace {

// A table's prior years whose year ended is not a month and year, each
// named on the form's page.
bool XCB_CheckLookBackYears(TErrorEntry& e, TQoformInfo* page, const QString& form,
                            std::initializer_list<std::pair<TCalcSchedule*, const char16_t*>> parts)
{
    // Only the errors added by this call decide the result.
    const int before = e.Count(TErrorKind::Fatal);
    for (const auto& [part, name] : parts)
        for (int row : TDm8697::RowsWithEntries(part)) {
            const QString year = part->GetSchItem(row, u"Year"_s)->Text().trimmed();
            // An empty year is allowed. Text that LookBackYearMonth rejects is fatal, and the
            // message names the form, the part and the row, numbered from 1.
            if (!year.isEmpty() && LookBackYearMonth(year).isEmpty())
                e.AddFatal(page, QString::number(row) + u",Year"_s,
                           u"Form %1, %2, prior year %3: the year ended \"%4\" is not a month and year "
                           u"(mm/yyyy)"_s.arg(form, QString::fromUtf16(name)).arg(row + 1).arg(year));
        }
    return e.Count(TErrorKind::Fatal) > before;
}

// A prior year of Part I, lines 1 to 8, in the group named.
void XCB_WriteLookBackYear(TxmFormDocID& out, const QString& group, TCalcSchedule* years, int row)
{
    const auto cell = [&](const char16_t* column) { return years->GetSchItem(row, QString::fromUtf16(column)); };
    out.StartElement(group);
    // The year ended is written only when it parses, and it is written as yyyy-MM.
    const QString yearEnded = LookBackYearMonth(cell(u"Year")->Text());
    if (!yearEnded.isEmpty())
        out.AddElement(u"YearEndedDt"_s, yearEnded);
    out.AddIt(u"TaxableIncomeOrLossAmt"_s, cell(u"Income"));
    out.AddIt(u"IncomeAdjustmentAmt"_s, cell(u"Adjustment"));
    out.AddIt(u"AdjTaxableIncomeLookBackAmt"_s, cell(u"Recomputed"));
    out.AddIt(u"TaxLiabilityAmt"_s, cell(u"Tax"));
    out.AddIt(u"FederalIncomeTaxLiabilityAmt"_s, cell(u"TaxShown"));
    out.AddIt(u"IncreaseOrDecreaseInTxForPYAmt"_s, cell(u"Change"));
    out.AddIt(u"InterestDueOnIncreaseAmt"_s, cell(u"InterestDue"));
    out.AddIt(u"InterestToBeRefundedOnDecrAmt"_s, cell(u"InterestRefunded"));
    out.EndElement(group);
}

}  // namespace

bool TIRS8697::CheckForErrors()
{
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8697) : nullptr;
    return XCB_CheckLookBackYears(*GetErrorObj(), page, u"8697"_s,
                                  {{Dm8697->so8697Years, u"Part I"}, {Dm8697->so8697Simplified, u"Part II"}});
}

void TIRS8697::GenXML()
{
    // The figures are split at the marker that opens the total group. Everything before it (the
    // filing-year group) is written first, and WritePartTotals writes the totals itself. Example:
    // six filing-year entries put the marker at index 6, so entries 0 to 5 are written.
    const std::vector<TXmlFigure> lines = Figures();
    const auto total = std::find_if(lines.begin(), lines.end(), [](const TXmlFigure& l) {
        return l.Tag == u"<TotLookBackRegularMethodGrp"_s;
    });
    const size_t split = size_t(total - lines.begin());
    WriteFigures(lines, 0, split);
    TCalcSchedule* years = Dm8697->so8697Years;
    for (int row : TDm8697::RowsWithEntries(years))
        XCB_WriteLookBackYear(*this, u"RegularMethodRedetermYrGrp"_s, years, row);
    // The interest the return takes is the net of the part in use.
    const ICalcElement* owed = XCB_Either(Dm8697->ce8697Interest, Dm8697->ce8697InterestEntered);
    const bool simplified = Dm8697->UsesSimplifiedMethod();
    WritePartTotals(u"TotLookBackRegularMethodGrp"_s, years, simplified ? nullptr : owed);
    TCalcSchedule* part2 = Dm8697->so8697Simplified;
    // Maps each Part II column to its schema element, in the order the elements are written.
    const std::pair<const char16_t*, const char16_t*> part2Lines[] = {
        {u"RegularAdj", u"RegularTaxableIncomeAdjAmt"},   {u"RegularTax", u"PriorYearRegTaxIncrOrDecrAmt"},
        {u"AMTAdj", u"AltMinTaxableIncomeAdjAmt"},        {u"AMTTax", u"PriorYearAMTIncrOrDecrAmt"},
        {u"Adjustment", u"AdjustmentToTaxableIncomeAmt"}, {u"Ceiling", u"OverpaymentCeilingAmt"},
        {u"Change", u"IncreaseOrDecreaseInTxForPYAmt"},   {u"InterestDue", u"InterestDueOnIncreaseAmt"},
        {u"InterestRefunded", u"InterestToBeRefundedOnDecrAmt"}};
    for (int row : TDm8697::RowsWithEntries(part2)) {
        StartElement(u"SimplifiedMethodComputation"_s);
        // As in Part I, YearEndedDt is written only when the year ended parses.
        const QString yearEnded = LookBackYearMonth(part2->GetSchItem(row, u"Year"_s)->Text());
        if (!yearEnded.isEmpty())
            AddElement(u"YearEndedDt"_s, yearEnded);
        for (const auto& [column, tag] : part2Lines)
            AddIt(QString::fromUtf16(tag), part2->GetSchItem(row, QString::fromUtf16(column)));
        EndElement(u"SimplifiedMethodComputation"_s);
    }
    WritePartTotals(u"TotLookBackSmplfdMthdGrp"_s, part2, simplified ? owed : nullptr);
}

void TIRS8697::WritePartTotals(const QString& group, TCalcSchedule* part, const ICalcElement* owed)
{
    // The totals come back as text from the module. When both are empty and there is no interest
    // owed, the group is left out entirely.
    const QString due = TDm8697::Total(part, u"InterestDue"_s);
    const QString refunded = TDm8697::Total(part, u"InterestRefunded"_s);
    if (due.isEmpty() && refunded.isEmpty() && !XCB_HasValue(owed))
        return;
    StartElement(group);
    AddIt(u"TotalInterestDueOnIncreaseAmt"_s, due);
    AddIt(u"TotalInterestToBeRefundedAmt"_s, refunded);
    AddIt(u"NetAmtOfInterestOwedAmt"_s, owed);
    EndElement(group);
}

bool TxmAltMethodInterestComputationStatement::Needed()
{
    // The statement goes in only when its table has a row with entries.
    return Dm8697 && !TDm8697::RowsWithEntries(Dm8697->so8697AltMethod).isEmpty();
}

void TxmAltMethodInterestComputationStatement::GenXML()
{
    TCalcSchedule* table = Dm8697->so8697AltMethod;
    for (int row : TDm8697::RowsWithEntries(table)) {
        StartElement(u"ComputationStmtGrp"_s);
        // The explanation's runs of spaces and line breaks collapse to single spaces.
        AddIt(u"ExplanationTxt"_s, table->GetSchItem(row, u"Explanation"_s)->Text().simplified());
        AddIt(u"Amt"_s, table->GetSchItem(row, u"Amount"_s));
        EndElement(u"ComputationStmtGrp"_s);
    }
}

bool TxmIdentificationOfPassThroughEntitiesStatement::Needed()
{
    return Dm8697 && !TDm8697::RowsWithEntries(Dm8697->so8697PassThruEntities).isEmpty();
}

void TxmIdentificationOfPassThroughEntitiesStatement::GenXML()
{
    TCalcSchedule* table = Dm8697->so8697PassThruEntities;
    for (int row : TDm8697::RowsWithEntries(table)) {
        StartElement(u"IdOfPassThruEntitiesGrp"_s);
        // The name group is written only for a name that is not empty. The EIN is written either
        // way.
        const QString name = table->GetSchItem(row, u"Name"_s)->Text().simplified();
        if (!name.isEmpty()) {
            StartElement(u"BusinessName"_s);
            AddIt(u"BusinessNameLine1Txt"_s, name);
            EndElement(u"BusinessName"_s);
        }
        AddIt(u"EIN"_s, table->GetSchItem(row, u"EIN"_s));
        EndElement(u"IdOfPassThruEntitiesGrp"_s);
    }
}

namespace {

using TContractSchedule = TDm8697::TContractSchedule;

// The groups of each schedule in the schema's words; the schedules of
// Schedules K-1 share theirs.
struct XCB_ContractsSchedule {
    // Tag and Name identify the schedule's document. Group, YearGroup and InfoGroup are the
    // contract group, the group of each year, and the group of that year's amounts.
    TContractSchedule Schedule;
    const char16_t* Tag;
    const char16_t* Name;
    const char16_t* Group;
    const char16_t* YearGroup;
    const char16_t* InfoGroup;
};

// There are six schedules. Each schedule from Schedules K-1 repeats the same three group names.
const XCB_ContractsSchedule kXCB_ContractsSchedules[] = {
    {TContractSchedule::Regular, u"AdjustmentLongTermContractsSch", u"AdjustmentsToLongTermContractsSchedule",
     u"AdjustmentLongTermContractsGrp", u"PYLongTermContractGrp", u"PYScheduleAdjustmentsGrp"},
    {TContractSchedule::RegularFromK1, u"AdjLongTermContractsFromK1Sch", u"AdjustmentsToLongTermContractsFromK1Schedule",
     u"AdjLongTermContractsK1Grp", u"PYLongTermContractsFromK1Grp", u"PYScheduleK1YearlyInfoGrp"},
    {TContractSchedule::Simplified, u"AdjLTContractsSimplifiedSch", u"AdjustmentsToLongTermContractsSimplifiedSchedule",
     u"AdjLTCntrctsSmplfdScheduleGrp", u"PYLongTermCntrctIncmGrp", u"PYLTSmplfdYearlyInfoGrp"},
    {TContractSchedule::SimplifiedFromK1, u"AdjLTContractsSimplifiedK1Sch",
     u"AdjustmentsToLongTermContractsSimplifiedFromK1Schedule", u"AdjLongTermContractsK1Grp",
     u"PYLongTermContractsFromK1Grp", u"PYScheduleK1YearlyInfoGrp"},
    {TContractSchedule::AMT, u"AltMinTxblIncmAdjSimplifiedSch", u"AltMinTxblIncomeAdjSimplifiedSchedule",
     u"AdjSimplifiedScheduleGrp", u"PYLongTermCntrctIncmGrp", u"PYLTSmplfdYearlyInfoGrp"},
    {TContractSchedule::AMTFromK1, u"AltMinTxblIncmAdjSmplfdK1Sch", u"AltMinTxblIncmAdjSimplifiedFromK1Schedule",
     u"AdjLongTermContractsK1Grp", u"PYLongTermContractsFromK1Grp", u"PYScheduleK1YearlyInfoGrp"},
};

const XCB_ContractsSchedule& XCB_ScheduleOf(int schedule)
{
    for (const XCB_ContractsSchedule& s : kXCB_ContractsSchedules)
        if (int(s.Schedule) == schedule)
            return s;
    // A schedule not in the table falls back to the first entry, the regular schedule.
    return kXCB_ContractsSchedules[0];
}

// The schema's element of each column of a contract and of its years.
const std::pair<const char16_t*, const char16_t*> kXCB_ContractElements[] = {
    {u"ContractNum", u"ContractNum"},
    {u"JobName", u"JobNm"},
    {u"OtherInfo", u"OtherIdentifyingInformationTxt"},
    {u"Reported", u"PYIncmPrevRptBsdOnEstCntrctAmt"},
    {u"Allocable", u"PYIncmAllocBsdOnActlCntrctAmt"},
    {u"OtherAdj", u"PYOtherAdjustmentsAmt"},
    {u"K1Adjustment", u"PYAdjustmentAmt"},
    {u"NetAdjustment", u"PYNetAdjToIncmAmt"},
};

// The longest text the schema's types of a contract's identification take
// (an entity's name goes on a second line).
const std::pair<const char16_t*, int> kXCB_ContractTextLengths[] = {
    {u"ContractNum", 20},
    {u"JobName", 100},
    {u"OtherInfo", 100},
};

// Maps a column to its schema element. A column missing from the table gives an empty tag.
QString XCB_ContractElement(const QString& column)
{
    for (const auto& [name, tag] : kXCB_ContractElements)
        if (column == QStringView(name))
            return QString::fromUtf16(tag);
    return {};
}

}  // namespace

QString LookBackYear(const QString& text)
{
    // A four-digit year stands as typed. Otherwise a month and year is cut to its year: "6/23"
    // gives "2023". Anything else gives empty.
    const QString year = text.trimmed();
    static const QRegularExpression four(u"^\\d{4}$"_s);
    if (four.match(year).hasMatch())
        return year;
    return LookBackYearMonth(year).left(4);
}

TLongTermContractsDocument LongTermContractsDocument(int schedule)
{
    const XCB_ContractsSchedule& s = XCB_ScheduleOf(schedule);
    // The tag and name of the schedule's document, with the same fallback to the first schedule.
    return {QString::fromUtf16(s.Tag), QString::fromUtf16(s.Name)};
}

bool TxmLongTermContractsScheduleBase::Needed()
{
    // Only the contracts that belong to this schedule make it needed.
    return Dm8697 && !Dm8697->ContractRows(TContractSchedule(FSchedule)).isEmpty();
}

bool TxmLongTermContractsScheduleBase::CheckForErrors()
{
    TErrorEntry& e = *GetErrorObj();
    const int before = e.Count(TErrorKind::Fatal);
    const auto schedule = TContractSchedule(FSchedule);
    // These are the year columns this schedule carries. Any other year column that holds an entry
    // is refused below.
    const QStringList carried = TDm8697::ScheduleYearColumns(schedule);
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8697) : nullptr;
    TCalcSchedule* contracts = Dm8697->so8697Contracts;
    for (int row : Dm8697->ContractRows(schedule)) {
        const QString where = u"Form 8697, contract %1"_s.arg(row + 1);
        const auto refuse = [&](const QString& field, const QString& column) {
            e.AddFatal(page, QString::number(row) + u',' + column,
                       u"%1: %2 has no place on the %3"_s.arg(
                           where, field, TDm8697::ScheduleCaption(schedule)));
        };
        // A schedule from Schedules K-1 identifies the entity, not the contract. A contract
        // number, job name or other information on such a schedule is fatal.
        if (TDm8697::FromK1(schedule))
            for (const QString& column : {u"ContractNum"_s, u"JobName"_s, u"OtherInfo"_s})
                if (!contracts->GetSchItem(row, column)->Text().trimmed().isEmpty())
                    refuse(TDm8697::ContractYearCaption(column), column);
        for (const auto& [name, longest] : kXCB_ContractTextLengths) {
            const QString column = QString::fromUtf16(name);
            // For K-1 schedules the length checks stop here, since those fields were refused
            // above.
            if (TDm8697::FromK1(schedule))
                break;
            // The text is measured after its spaces collapse. Example: "Job  A" counts as 5
            // characters against the limit.
            if (const QString text = contracts->GetSchItem(row, column)->Text().simplified(); text.size() > longest)
                e.AddFatal(page, QString::number(row) + u',' + column,
                           u"%1: %2 is longer than the %3 characters the IRS takes"_s.arg(
                               where, TDm8697::ContractYearCaption(column), QString::number(longest)));
        }
        TCalcSchedule* years = Dm8697->ContractYears(row);
        for (int year : TDm8697::RowsWithEntries(years)) {
            const QString text = years->GetSchItem(year, u"Year"_s)->Text().trimmed();
            // A contract year must be a four-digit year or a month and year. An empty one is
            // allowed.
            if (!text.isEmpty() && LookBackYear(text).isEmpty())
                e.AddFatal(page, QString::number(row) + u",Year"_s,
                           u"%1, year %2: \"%3\" is not a year (yyyy)"_s.arg(where).arg(year + 1).arg(text));
            for (const QString& column : TDm8697::ContractYearColumns())
                if (!carried.contains(column) && !years->GetSchItem(year, column)->Text().trimmed().isEmpty())
                    refuse(TDm8697::ContractYearCaption(column) + u" of year "_s + QString::number(year + 1), column);
        }
    }
    return e.Count(TErrorKind::Fatal) > before;
}

void TxmLongTermContractsScheduleBase::GenXML()
{
    const auto schedule = TContractSchedule(FSchedule);
    const XCB_ContractsSchedule& s = XCB_ScheduleOf(FSchedule);
    const QString group = QString::fromUtf16(s.Group);
    const QString yearGroup = QString::fromUtf16(s.YearGroup);
    const QString infoGroup = QString::fromUtf16(s.InfoGroup);
    // Year is written apart as Yr, so only the amounts are left for the info group.
    QStringList amounts = TDm8697::ScheduleYearColumns(schedule);
    amounts.removeAll(u"Year"_s);
    TCalcSchedule* contracts = Dm8697->so8697Contracts;
    for (int row : Dm8697->ContractRows(schedule)) {
        StartElement(group);
        if (TDm8697::FromK1(schedule)) {
            // K-1 schedules write the entity's name. The others write the contract's three
            // identifying elements.
            AddBusName(u"EntityName"_s, contracts->GetSchItem(row, u"EntityName"_s)->Text().simplified(), QString());
        } else {
            for (const QString& column : {u"ContractNum"_s, u"JobName"_s, u"OtherInfo"_s})
                AddIt(XCB_ContractElement(column), contracts->GetSchItem(row, column)->Text().simplified());
        }
        TCalcSchedule* years = Dm8697->ContractYears(row);
        for (int year : TDm8697::RowsWithEntries(years)) {
            StartElement(yearGroup);
            // The year is written through LookBackYear, so "6/23" goes in as "2023".
            AddIt(u"Yr"_s, LookBackYear(years->GetSchItem(year, u"Year"_s)->Text()));
            StartElement(infoGroup);
            for (const QString& column : amounts)
                AddIt(XCB_ContractElement(column), years->GetSchItem(year, column));
            EndElement(infoGroup);
            EndElement(yearGroup);
        }
        EndElement(group);
    }
}

// --------------------------------------------------------------------- 8824

namespace {

// The exchange a document writes; none for a row the list no longer has
// or one that holds no entry.
int XCB_ExchangeRow(const TxmlFreeMe* dataObject)
{
    const int row = DataObjectRow(dataObject, Dm8824 ? Dm8824->so8824 : nullptr);
    // A row that is still in the table but holds no entry is also treated as missing.
    return row >= 0 && Dm8824->ExchangeRows().contains(row) ? row : -1;
}

QString XCB_ExchangeText(int row, const QString& column)
{
    // The row must be a valid one: callers pass only rows from XCB_ExchangeRow that are 0 or more.
    return Dm8824->so8824->GetSchItem(row, column)->Text().trimmed();
}

}  // namespace

// Only an exchange that is still listed and holds an entry goes in.
bool TIRS8824::Needed() { return XCB_ExchangeRow(DataObject()) >= 0; }

bool TIRS8824::CheckForErrors()
{
    const int row = XCB_ExchangeRow(DataObject());
    if (row < 0)
        return false;
    TErrorEntry& e = *GetErrorObj();
    const int before = e.Count(TErrorKind::Fatal);
    auto* page = dynamic_cast<TQoformInfo*>(XCB_Page(&TDmFed::TFedFormInfos::Input8824));
    // The lines checked depend on the return year. Without a return, the year passed is 0.
    for (const TListLine& line : TDm8824::ExchangeLines(GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0)) {
        const QString text = XCB_ExchangeText(row, line.Column.Name);
        // A box the page unchecked keeps "N": no mark.
        if (text.isEmpty() || line.Column.Figured ||
            (line.Column.Kind == TListColumn::lcBox && text.compare(u"N"_s, Qt::CaseInsensitive) == 0))
            continue;
        // The module's own check of the entry comes first. The date check runs only when the
        // module found no problem.
        QString problem = TDm8824::ExchangeEntryProblem(row, line.Column.Name, text);
        if (problem.isEmpty() && line.Column.Kind == TListColumn::lcDate && IrsDate(text).isEmpty())
            problem = u"Form 8824, exchange %1, line %2: \"%3\" is not a date (mm/dd/yyyy)"_s.arg(row + 1).arg(
                line.Column.Line, text);
        if (!problem.isEmpty())
            e.AddFatal(page, QString::number(row) + u',' + line.Column.Name, problem);
    }
    const TPostalAddress related{XCB_ExchangeText(row, u"RelStreet"_s), XCB_ExchangeText(row, u"RelCity"_s),
                                 XCB_ExchangeText(row, u"RelState"_s), XCB_ExchangeText(row, u"RelZip"_s), QString()};
    // An empty related-party address passes. A partial one is fatal, keyed to the street cell.
    if (!related.Empty() && !related.Complete())
        e.AddFatal(page, QString::number(row) + u",RelStreet"_s,
                   u"Form 8824, exchange %1, line 8: the related party's address takes its street, city, state and "
                   u"ZIP code"_s.arg(row + 1));
    const QString tin = XCB_ExchangeText(row, u"RelTIN"_s);
    // Accepted when it is in SSN format, or when it has nine characters once the dashes are
    // removed. Example: "12-3456789" passes, while "12-345" is fatal.
    if (!tin.isEmpty() && !IsSSNFormat(tin) && QString(tin).remove(u'-').size() != 9)
        e.AddFatal(page, QString::number(row) + u",RelTIN"_s,
                   u"Form 8824, exchange %1, line 8: \"%2\" is no identifying number (an EIN 12-3456789 or an SSN "
                   u"123-45-6789)"_s.arg(row + 1).arg(tin));
    return e.Count(TErrorKind::Fatal) > before;
}

void TIRS8824::GenXML()
{
    const int row = XCB_ExchangeRow(DataObject());
    if (row < 0)
        return;
    const auto text = [row](const QString& column) { return XCB_ExchangeText(row, column); };
    const QString tin = text(u"RelTIN"_s);
    // The lines come in the order ExchangeLines gives for the return year. A line's Element is
    // either a schema tag or a marker beginning with '@'.
    for (const TListLine& line : TDm8824::ExchangeLines(GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0)) {
        const TListColumn& c = line.Column;
        const QString value = c.Name == u"Line22"_s ? Dm8824->Line22(row) : text(c.Name);
        if (line.Element == u"@RelatedParty"_s) {
            // The related party's name is written as a person's name when the TIN is in SSN
            // format, and as a business name otherwise.
            if (IsSSNFormat(tin))
                AddPerson(u"PersonNm"_s, value);
            else
                AddBusName(u"BusinessName"_s, value);
        } else if (line.Element == u"@RelatedTIN"_s) {
            if (IsSSNFormat(tin))
                AddIt(u"SSN"_s, QString(tin).remove(u'-'));
            else
                AddEIN(u"EIN"_s, tin);
        } else if (line.Element == u"@RelatedAddress"_s) {
            // The address is written only when its street (the line's value) is present, using the
            // city, state and ZIP of the same row.
            if (!value.isEmpty())
                AddAddress(u"USAddress"_s, value, text(u"RelCity"_s), text(u"RelState"_s), text(u"RelZip"_s));
        } else if (line.Element.isEmpty() || value.isEmpty()) {
            // Lines with no element or no value are skipped. The markers above are handled before
            // this test, so they run even when their value is empty.
            continue;
        } else if (c.Kind == TListColumn::lcBox) {
            CheckYes(line.Element, value);
        } else if (c.Kind == TListColumn::lcYesNo) {
            YesOrNo(line.Element, value);
        } else if (c.Kind == TListColumn::lcDate) {
            AddDate(line.Element, value);
        } else {
            AddIt(line.Element, value);
        }
    }
}

// ------------------------------------------------------------ credit forms

std::vector<TXmlFigure> TIRS8826::Figures() const
{
    if (!Dm8826)
        return {};
    // As with the other credit forms, the calculated credit is used, or the entered one when the
    // calculation has not filled it.
    return {{u"PrtshpandSCorpReportAmt"_s, XCB_Either(Dm8826->ce8826Credit, Dm8826->ce8826CreditEntered)}};
}

bool TIRS8826::CheckForErrors()
{
    return XCB_RefuseNegative(*this, Figures(), u"PrtshpandSCorpReportAmt"_s,
                              XCB_Page(&TDmFed::TFedFormInfos::Input8826),
                              u"Form 8826, line 7: the disabled access credit cannot be negative"_s);
}

bool TIRS8846::CheckForErrors()
{
    return XCB_RefuseNegative(*this, Figures(), u"TotalCrTipsAndEmplrSSMedcrAmt"_s,
                              XCB_Page(&TDmFed::TFedFormInfos::Input8846),
                              u"Form 8846, line 6: the credit for tax paid on tips cannot be negative"_s);
}

void TIRS8846::GenXML()
{
    // When the return holds a tipped-employee computation statement, its document ID is referenced
    // and the wage indicator is checked.
    if (const QString statement = GetScheduleDocID(u"ComputationForTippedEmplSch"_s); !statement.isEmpty()) {
        AddRefDocID(statement);
        CheckYes(u"EmplWageExceededMaxAmtInd"_s, true);
    }
    // The credit figure follows the reference.
    TxmFedFigures::GenXML();
}

std::vector<TXmlFigure> TIRS8846::Figures() const
{
    // With no federal module the form has no lines.
    if (!DmFed)
        return {};
    return {{u"TotalCrTipsAndEmplrSSMedcrAmt"_s, XCB_Either(DmFed->ce8846Credit, DmFed->ce8846CreditEntered)}};
}

std::vector<TXmlFigure> TIRS8881::Figures() const
{
    if (!Dm3800)
        return {};
    return {{u"PensionPlanStartupCostsCrAmt"_s, XCB_Either(Dm3800->ce8881Credit, Dm3800->ce8881CreditEntered)}};
}

std::vector<TXmlFigure> TIRS8882::Figures() const
{
    if (!Dm3800)
        return {};
    return {{u"SmllrOfEntitiesSumOr150000Amt"_s, XCB_Either(Dm3800->ce8882Credit, Dm3800->ce8882CreditEntered)}};
}

// --------------------------------------------------------------------- 8827

std::vector<TXmlFigure> TIRS8827::Figures() const
{
    // Before 2024 the regular tax line takes CYRegTaxLiabiMinusAllwblCrAmt; from 2024 it takes
    // Section53c1LimitationAmt. The other three lines keep the same elements.
    const TDm8827* f = Dm8827;
    if (!f)
        return {};
    // The IRS spells the carryforward "Carryfoward".
    if (GetxmlReturn() && GetxmlReturn()->ReturnYear() >= 2024) {
        // The form of 2024 on works the limit out of the regular tax, the
        // base erosion tax, the credits and the tentative minimum tax (lines
        // 4 to 10). The module keeps the limit net of credits only (with no
        // base erosion tax), which is line 8; the parts and the tentative
        // minimum tax it does not keep stay off. Line 3, the credit available, shares line 1's element
        // while line 2 is reserved.
        return {
            {u"PYCorpAlternativeMinimumTaxAmt"_s, f->ce8827Available},
            XCB_Given(u"Section53c1LimitationAmt"_s, f->ce8827RegTax),
            {u"CurrentYearMinimumTaxCreditAmt"_s, f->ce8827Credit},
            {u"MinimumTaxCreditCarryfowardAmt"_s, f->ce8827Carryforward},
        };
    }
    return {
        {u"PriorYearMinimumTaxCreditAmt"_s, f->ce8827Available},
        XCB_Given(u"CYRegTaxLiabiMinusAllwblCrAmt"_s, f->ce8827RegTax),
        {u"CurrentYearMinimumTaxCreditAmt"_s, f->ce8827Credit},
        {u"MinimumTaxCreditCarryfowardAmt"_s, f->ce8827Carryforward},
    };
}

// --------------------------------------------------------------------- 8866

std::vector<TXmlFigure> TIRS8866::Figures() const
{
    if (!Dm8866)
        return {};
    // The filing-year group comes first and the net interest last. GenXML relies on the interest
    // being the last entry.
    std::vector<TXmlFigure> lines = XCB_LookBackFilingYear(Dm8866->Lines, u"IncomeForcastMethodRcmptYrGrp"_s);
    lines.push_back({u"NetAmtOfInterestOwedAmt"_s, XCB_Either(Dm8866->ce8866Interest, Dm8866->ce8866InterestEntered)});
    return lines;
}

bool TIRS8866::Needed()
{
    // Interest owed goes with the return; interest due back is claimed on
    // the form filed on its own.
    if (!Dm8866)
        return false;
    // Only interest owed above zero puts the form in. Zero or interest due back leaves it out.
    return XCB_Amount(XCB_Either(Dm8866->ce8866Interest, Dm8866->ce8866InterestEntered)) > 0;
}

bool TIRS8866::CheckForErrors()
{
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8866) : nullptr;
    // Form 8866 has only Part I's prior years to check.
    return XCB_CheckLookBackYears(*GetErrorObj(), page, u"8866"_s, {{Dm8866->so8866Years, u"Part I"}});
}

void TIRS8866::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    // Writes every entry but the last. Example: the six filing-year entries plus the interest make
    // seven, so entries 0 to 5 go here.
    WriteFigures(lines, 0, lines.size() - 1);
    TCalcSchedule* years = Dm8866->so8866Years;
    // The 8866 prior years are listed by the same RowsWithEntries helper as 8697, and each is
    // written as an IncomeForcastMethodPriorYrGrp group.
    for (int row : TDm8697::RowsWithEntries(years))
        XCB_WriteLookBackYear(*this, u"IncomeForcastMethodPriorYrGrp"_s, years, row);
    // The totals come from the 8866 module, between the prior years and the net interest.
    AddIt(u"TotalInterestDueOnIncreaseAmt"_s, Dm8866->TotalInterestDue());
    AddIt(u"TotalInterestToBeRefundedAmt"_s, Dm8866->TotalInterestRefunded());
    // The net interest, the last entry, closes the form.
    WriteFigures(lines, lines.size() - 1, lines.size());
}
