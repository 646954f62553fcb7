#include "host/fedforms/efile/FedXmlForms.h"

#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/forms/PageForm.h"

#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/DateFuncs.h"

using namespace Qt::StringLiterals;

namespace {

bool HasValue(const ICalcElement* element) { return element && !element->Text().trimmed().isEmpty(); }
bool HasAmount(const ICalcElement* element) { return HasValue(element) && element->AsAmount() != 0; }

// A line the return hands the module: shown, never a reason to file.
TXmlFigure Given(const QString& tag, const ICalcElement* element) { return {tag, element, false}; }
TXmlFigure Open(const QString& tag) { return {u'<' + tag, nullptr, false}; }
TXmlFigure Close(const QString& tag) { return {u'>' + tag, nullptr, false}; }

// The first of the two that holds a value: an override before its figure.
const ICalcElement* Either(const ICalcElement* first, const ICalcElement* second)
{
    return HasValue(first) ? first : second;
}

}  // namespace

// ------------------------------------------------------------ TxmFedFigures

bool TxmFedFigures::Needed()
{
    for (const TXmlFigure& line : Figures())
        if (line.Own && HasAmount(line.Element))
            return true;
    return false;
}

void TxmFedFigures::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    WriteFigures(lines, 0, lines.size());
}

void TxmFedFigures::WriteFigures(const std::vector<TXmlFigure>& lines, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < lines.size(); ++i) {
        const QString& tag = lines[i].Tag;
        if (tag.startsWith(u'<')) {
            // A group goes out only around a value; an empty one fails the schema.
            const QString name = tag.mid(1);
            bool any = false;
            size_t end = i + 1;
            for (; end < to && end < lines.size() && lines[end].Tag != u'>' + name; ++end)
                any = any || HasValue(lines[end].Element);
            if (!any) {
                i = end;
                continue;
            }
            StartElement(name);
        } else if (tag.startsWith(u'>')) {
            EndElement(tag.mid(1));
        } else if (!tag.isEmpty()) {
            AddIt(tag, lines[i].Element);
        }
    }
}

// --------------------------------------------------------------- Schedule D

// The module keeps the sales and exchanges of each part (lines 1a to 3 and
// 8a to 10) as one total, while the IRS takes them by the box of Form 8949
// they were reported in: the totals make the schedule, and the sales of
// Form 8949 give the lines of their boxes.
std::vector<TXmlFigure> TIRS1120SchD::Figures() const
{
    const TDmSchD* d = DmSchD;
    if (!d)
        return {};
    return {
        {QString(), d->ce1120DSTGain},
        Given(u"STCapGainInstalSlsAmt"_s, d->ce1120D6252ST),
        {u"UnusedCapitalLossCarryoverAmt"_s, d->ce1120DSTCarryover},
        Given(u"NetSTCapitalGainOrLossAmt"_s, d->ce1120DNetST),
        {QString(), d->ce1120DLTGain},
        Given(u"Form4797GainOrLossAmt"_s, d->ce1120D4797),
        Given(u"LTCapGainInstalSlsAmt"_s, d->ce1120D6252LT),
        {u"CapitalGainDistributionsAmt"_s, d->ce1120DCapGainDist},
        Given(u"NetLTCapitalGainOrLossAmt"_s, d->ce1120DNetLT),
        Given(u"ExcNetSTGainOverNetLTLossAmt"_s, d->ce1120DSTExcess),
        Given(u"NetCapitalGainAmt"_s, d->ce1120DLTExcess),
        Given(u"CapitalGainNetIncomeAmt"_s, d->ce1120DNetCapGain),
    };
}

void TIRS1120SchD::WriteSalesByBox(bool longTerm)
{
    static const char16_t* const groups[2][3] = {
        {u"TotalSTCGL1099BShowsBasisGrp", u"TotalSTCGL1099BNotShowBasisGrp", u"TotalSTCGL1099BNotReceivedGrp"},
        {u"TotalLTCGL1099BShowsBasisGrp", u"TotalLTCGL1099BNotShowBasisGrp", u"TotalLTCGL1099BNotReceivedGrp"}};
    const std::vector<T8949Sale> sales = Form8949Sales();
    const QString boxes = longTerm ? u"DEF"_s : u"ABC"_s;
    for (int box = 0; box < 3; ++box) {
        const T8949Box group = Form8949Box(sales, longTerm, boxes[box]);
        if (group.Sales.empty())
            continue;
        const QString tag = QString::fromUtf16(groups[longTerm][box]);
        StartElement(tag);
        Write8949BoxTotals(*this, group);
        EndElement(tag);
    }
}

void TIRS1120SchD::GenXML()
{
    // Lines 1b to 7, then 8b to 18.
    const std::vector<TXmlFigure> lines = Figures();
    WriteSalesByBox(false);
    WriteFigures(lines, 0, 4);
    WriteSalesByBox(true);
    WriteFigures(lines, 4, lines.size());
}

bool TIRS1120SchD::CheckForErrors()
{
    const TDmSchD* d = DmSchD;
    if (!d)
        return false;
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.InputSchD) : nullptr;
    const std::vector<T8949Sale> sales = Form8949Sales();
    bool found = false;
    for (const bool longTerm : {false, true}) {
        qint64 boxed = 0;
        for (const QChar box : longTerm ? u"DEF"_s : u"ABC"_s)
            boxed += Form8949Box(sales, longTerm, box).Gain.value_or(0);
        const ICalcElement* total = longTerm ? d->ce1120DLTGain : d->ce1120DSTGain;
        if (total->AsAmount() == boxed)
            continue;
        GetErrorObj()->AddFatal(
            page, {},
            u"Schedule D, lines %1: the sales and exchanges (%2) must be the total of column (h) of the %3 sales "
            "on Form 8949 that name their box (%4): the IRS takes them by box"_s.arg(
                longTerm ? u"8a through 10"_s : u"1a through 3"_s, QString::number(total->AsAmount()),
                longTerm ? u"long-term"_s : u"short-term"_s, QString::number(boxed)));
        found = true;
    }
    return found;
}

std::vector<TXmlFigure> TIRS1041SchD::Figures() const
{
    const TDmSchD* d = DmSchD;
    if (!d)
        return {};
    return {
        {u"ShortTermCapitalGainLossAmt"_s, d->ce1041DSTGain},
        Given(u"ShortTermGainForm6252Amt"_s, d->ce1041D6252ST),
        {u"NetSTGainLossFromEntitiesAmt"_s, d->ce1041DSTK1},
        {u"ShortTermCapitalLossCyovAmt"_s, d->ce1041DSTCarryover},
        Given(u"NetShortTermCapitalGainLossAmt"_s, d->ce1041DNetST),
        {u"LongTermCapitalGainLossAmt"_s, d->ce1041DLTGain},
        Given(u"Form4797GainAmt"_s, d->ce1041D4797),
        Given(u"LongTermGainForm6252Amt"_s, d->ce1041D6252LT),
        {u"NetLTGainLossFromEntitiesAmt"_s, d->ce1041DLTK1},
        {u"CapitalGainDistributionsAmt"_s, d->ce1041DCapGainDist},
        {u"LongTermCapitalLossCyovAmt"_s, d->ce1041DLTCarryover},
        Given(u"NetLongTermCapitalGainLossAmt"_s, d->ce1041DNetLT),
        {u"Gain28PercentRateAmt"_s, d->ce1041D28Rate},
        {u"UnrecapturedSection1250GainAmt"_s, d->ce1041DUnrecap1250},
        Given(u"TotalNetGainLossAmt"_s, d->ce1041DNetGain),
        Given(u"CapitalLossAllowedAmt"_s, d->ce1041DLossAllowed),
        Given(u"TaxableIncomeAmt"_s, d->ce1041DTaxableIncome),
        Given(u"QualifiedDividendsAmt"_s, d->ce1041DQualDiv),
        Given(u"InvestmentIncomeElectedAmt"_s, d->ce1041DInvIntElected),
        Given(u"TaxOnAllTaxableIncomeAmt"_s, Either(d->ce1041DTaxWSOvr, d->ce1041DTaxWS)),
    };
}

// ---------------------------------------------------------------- 1041 Sch I

std::vector<TXmlFigure> TIRS1041SchI::Figures() const
{
    const TDm1041SchI* i = Dm1041SchI;
    if (!i)
        return {};
    return {
        Given(u"AdjustedTotalIncomeOrLossAmt"_s, Either(i->ce1041SchIAdjTotalIncOvr, i->ce1041SchIAdjTotalInc)),
        Given(u"TaxesAmt"_s, i->ce1041SchITaxes),
        Given(u"TaxExemptInterestAmt"_s, i->ce1041SchIExemptInt),
        {u"TentativeMinimumTaxAmt"_s, i->ce1041SchITentMinTax},
        Given(u"RegularTaxLessForeignTaxCrAmt"_s, i->ce1041SchIRegTaxLessFTC),
        {u"AlternativeMinimumTaxAmt"_s, i->ce1041SchIAMT},
    };
}

// --------------------------------------------------------------- 1116, 1118

std::vector<TXmlFigure> TIRS1116::Figures() const
{
    const TDm1116* f = Dm1116;
    if (!f)
        return {};
    return {
        {u"TotalForeignTaxesAvailableAmt"_s, f->ce1116TaxesAvail},
        {u"NetForeignSourceTaxableIncmAmt"_s, f->ce1116ForeignIncome},
        Given(u"TaxableIncomeAmt"_s, f->ce1116TaxableIncome),
        Given(u"TotalTaxAmt"_s, f->ce1116TotalTax),
        Given(u"ForeignTaxCreditLimitationAmt"_s, f->ce1116Limitation),
        Given(u"ForeignTaxCreditAmt"_s, f->ce1116Credit),
    };
}

std::vector<TXmlFigure> TIRS1118::Figures() const
{
    const TDm1118* f = Dm1118;
    if (!f)
        return {};
    // One document per 1118: the data object names its row, the first when
    // none is named.
    bool ok = true;
    const int row = DataObject() && !DataObject()->Text.trimmed().isEmpty() ? DataObject()->Text.toInt(&ok) : 0;
    TCalcSchedule* forms = f->so1118;
    if (!ok || row < 0 || row >= forms->RowCount())
        return {};
    const auto cell = [forms, row](const char16_t* column) -> const ICalcElement* {
        return forms->GetSchItem(row, QStringView(column));
    };
    std::vector<TXmlFigure> lines = {
        Open(u"IRS1118ScheduleB"_s),
        {u"AggrtTotFrgnTaxesPaidOrAccrAmt"_s, cell(u"SchBPart1PorA")},
        {u"TotalTaxesDeemedPaidAmt"_s, cell(u"SchBPart1Deemed")},
        {u"ForeignIncHighTaxKickOutAdjAmt"_s, cell(u"HighTaxKickout")},
        {u"TotalForeignTaxesAmt"_s, cell(u"FrgnTaxTotal")},
        {u"ScheduleJOrTotalIncmBfrAdjAmt"_s, cell(u"IncomeFromSch")},
        Given(u"TotalTaxableIncomeAmt"_s, cell(u"IncomeFromReturn")),
        Given(u"NetTotalTaxableIncomeAdjAmt"_s, cell(u"Income")),
        // Line 9, the fraction, is left out: its type is not known here, and
        // written as a whole-dollar amount it would be wrong.
        Given(u"TotalUSIncomeTaxCrAllowedAmt"_s, cell(u"TaxOnReturn")),
        Given(u"LmtFrctnTimesTotUSIncmTaxCrAmt"_s, cell(u"CreditLimit")),
        Given(u"CreditLimitationAmt"_s, cell(u"CreditAllowed")),
        {u"SeparateForeignTaxCreditAmt"_s, cell(u"Credit")},
    };
    // The summary of the separate credits goes with the first 1118 only.
    if (row == 0)
        lines.insert(lines.end(), {
            Open(u"SummaryOfSeparateCredits"_s),
            {u"ForeignIncmSection951ACrAmt"_s, f->ce1118951A},
            {u"ForeignBranchIncomeCrAmt"_s, f->ce1118FB},
            {u"ForeignPassiveIncTaxCreditAmt"_s, f->ce1118PAS},
            {u"ForeignGeneralIncTaxCreditAmt"_s, f->ce1118GEN},
            {u"ForeignIncmSection901jCrAmt"_s, f->ce1118901j},
            {u"ForeignIncRsrcdTreatyTaxCrAmt"_s, f->ce1118RBT},
            Given(u"IntlBoycottCreditReductionAmt"_s, f->ce1118Boycott),
            {u"ForeignTaxCreditAmt"_s, f->ce1118TaxCredit},
            Close(u"SummaryOfSeparateCredits"_s),
        });
    lines.push_back(Close(u"IRS1118ScheduleB"_s));
    return lines;
}

// --------------------------------------------------------------------- 2220

bool TIRS2220::Needed()
{
    return Dm2220 && Dm2220->Should2220Print();
}

std::vector<TXmlFigure> TIRS2220::Figures() const
{
    const TDm2220* p = Dm2220;
    if (!p)
        return {};
    return {
        Given(u"TotalTaxAmt"_s, p->ce2220Tax),
        Given(u"TotalTaxLessCreditSumAmt"_s, p->ce2220Line3),
        {u"PriorYearTaxAmt"_s, p->ce2220PriorYearTax},
        {u"EstimatedTaxPaidOrCredited1Amt"_s, p->ceEstTaxPaid1},
        {u"EstimatedTaxPaidOrCredited2Amt"_s, p->ceEstTaxPaid2},
        {u"EstimatedTaxPaidOrCredited3Amt"_s, p->ceEstTaxPaid3},
        {u"EstimatedTaxPaidOrCredited4Amt"_s, p->ceEstTaxPaid4},
        {u"TotalPenaltyAmt"_s, Either(p->ce2220PenaltyOvr, p->ce2220PenaltyClc)},
    };
}

// --------------------------------------------------------------------- 4797

std::vector<TXmlFigure> TIRS4797::Figures() const
{
    const TDm4797* f = Dm4797;
    if (!f)
        return {};
    return {
        {u"GainInstallmentSalesFrm6252Amt"_s, f->ce47976252LT},
        {u"GainLossForm8824Amt"_s, f->ce47978824LT},
        {u"TotalPropertyGainLossAmt"_s, f->ce4797Sec1231Net},
        {u"NonrecapturedNet1231LossesAmt"_s, f->ce4797PriorLosses},
        {u"TotalGainLossAmt"_s, f->ce4797GainAfterLosses},
        {u"OrdnryGainInstalSaleFrm6252Amt"_s, f->ce47976252ST},
        {u"OrdinaryGainLossForm8824Amt"_s, f->ce47978824ST},
        {u"TotalOrdinaryGainLossAmt"_s, f->ce4797OrdinaryGain},
    };
}

// The sales of Part I are written before line 4, those of Part II after
// line 9 (the fifth line of the list).
void TIRS4797::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    WriteSales(true);
    WriteFigures(lines, 0, 5);
    WriteSales(false);
    WriteFigures(lines, 5, lines.size());
}

void TIRS4797::WriteSales(bool heldLong)
{
    TCalcSchedule* sales = Dm4797 ? Dm4797->so4797Sch : nullptr;
    for (int row = 0; sales && row < sales->RowCount(); ++row) {
        auto cell = [&](const char16_t* column) { return sales->GetSchItem(row, QStringView(column)); };
        if (cell(u"SalesPrice")->IsEmpty())
            continue;
        // The form's own tests: more than a year between the dates (no
        // dates: business property held long), and a recapture of
        // depreciation that takes the sale to Part III.
        const QDate acquired = mdyToDateTime(cell(u"DateAcq")->Text());
        const QDate sold = mdyToDateTime(cell(u"Sold")->Text());
        const bool longHeld = !acquired.isValid() || !sold.isValid() || sold > acquired.addYears(1);
        const qint64 deprec = cell(u"Deprec")->AsAmount();
        const qint64 basis = cell(u"Cost")->AsAmount() + cell(u"SalesExpense")->AsAmount();
        const qint64 gain = cell(u"SalesPrice")->AsAmount() + deprec - basis;
        const QString code = cell(u"CodeSec")->Text().trimmed();
        const bool recaptured = gain > 0 && ((code == u"45" && deprec > 0) ||
                                             (code == u"50" && cell(u"AddlDeprec")->AsAmount() > 0));
        if (longHeld != heldLong || (longHeld && recaptured))
            continue;
        const QString group = heldLong ? u"PropertySaleOrExchange"_s : u"OrdinaryGainLoss"_s;
        StartElement(group);
        AddIt(u"PropertyDesc"_s, cell(u"Description")->Text().trimmed());
        if (acquired.isValid())
            AddDate(u"AcquiredDt"_s, acquired);
        if (sold.isValid())
            AddDate(u"SoldDt"_s, sold);
        AddIt(u"GrossSalesPriceAmt"_s, cell(u"SalesPrice"));
        AddIt(u"DepreciationAllowedAmt"_s, cell(u"Deprec"));
        AddElement(u"CostOrOtherBasisAmt"_s, QString::number(basis));
        AddElement(u"GainOrLossAmt"_s, QString::number(gain));
        EndElement(group);
    }
}

// ------------------------------------------------- minimum tax and credits

std::vector<TXmlFigure> TIRS4626::Figures() const
{
    const TDm4626* m = Dm4626;
    if (!m)
        return {};
    return {
        {u"TentativeMinimumTaxAmt"_s, m->ce4626TentMinTax},
        Given(u"RegularTaxAmt"_s, m->ce4626RegTax),
        Given(u"BaseErosionMinimumTaxAmt"_s, m->ce4626BEAT),
        {u"CorporateAltMinimumTaxAmt"_s, m->ce4626Tax},
    };
}

// The module keeps each credit as one figure, without the passive split, the
// pass-through entities, transfers or the elective payment of each credit:
// a credit goes on its Part III line as a credit from non-passive
// activities, which on the lines that take no transfer or elective payment
// is also the line's total, and the payment the return takes is the form's
// total. The module's limit holds every credit and the carryforward against
// the net income tax less the greater of the tentative minimum tax and 25 %
// of the excess over 25,000: its credits available are line 6 and its
// limit line 16. The investment credit stays off Part III: the form splits
// it over six lines by the part of Form 3468 it comes from, and the module
// keeps only its total.
std::vector<TXmlFigure> TIRS3800::Figures() const
{
    const TDm3800* c = Dm3800;
    if (!c)
        return {};
    const auto credit = [](const QString& group, const ICalcElement* amount, bool own = false) {
        return std::vector<TXmlFigure>{Open(group), {u"GeneralBusCrFromNnPssvActyAmt"_s, amount, own},
                                       {u"TotalGeneralBusCreditsAmt"_s, amount, own}, Close(group)};
    };
    // The credits that expired come to the year only as carryforwards.
    const auto carriedForward = [](const QString& group, const ICalcElement* amount) {
        return std::vector<TXmlFigure>{Open(group), Given(u"CYGeneralBusCrCarryforwardAmt"_s, amount), Close(group)};
    };
    std::vector<TXmlFigure> lines = {
        {u"CYGeneralBusCrCarryforwardAmt"_s, c->ce3800Carryforward},
        Given(u"CYCreditsNotAllwAgainstTMTAmt"_s, c->ce3800Available),
        Given(u"RegularTaxBeforeCreditsAmt"_s, c->ce3800RegTax),
        Given(u"AlternativeMinimumTaxAmt"_s, c->ce3800AltMin),
        Given(u"ForeignTaxCreditAmt"_s, c->ce3800ForTaxCred),
        Given(u"CertainAllowableCreditsAmt"_s, c->ce3800NonBusCredits),
        {u"TentativeMinimumTaxAmt"_s, c->ce3800TentMinTax},
        Given(u"AdjustedNetIncomeTaxAmt"_s, c->ce3800Limit),
        {u"CurrentYearCreditAllowedAmt"_s, c->ce3800Allowed},
    };
    // Part III (lines 1c, 1j, 1k, 1zz, 3 and the totals of line 6), then
    // Part IV (lines 2a and 2c), in the form's order.
    const std::vector<TXmlFigure> parts[] = {
        credit(u"Form6765CYCreditsGrp"_s, c->ce3800ResearchCredit),
        credit(u"Form8881PartICYCreditsGrp"_s, c->ce8881Credit),
        credit(u"Form8882CYCreditsGrp"_s, c->ce8882Credit),
        credit(u"GenBusCYOtherCreditsGrp"_s, c->ce3800OtherCredits, true),
        credit(u"Form8844CYCreditsGrp"_s, c->ce8844Credit),
        {Open(u"TotGenBusCYCreditAmtGrp"_s),
         {u"NetElectivePymtElectionAmt"_s, Either(c->ce3800ElectivePay, c->ce3800ElectivePayEntered)},
         Close(u"TotGenBusCYCreditAmtGrp"_s)},
        carriedForward(u"Frm5884ACYCfwdAllwCrGrp"_s, c->ce5884ACredit),
        carriedForward(u"Frm8845CYCfwdAllwCrGrp"_s, c->ce8845Credit),
    };
    for (const std::vector<TXmlFigure>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<TXmlFigure> TIRS3468::Figures() const
{
    if (!Dm3468)
        return {};
    return {{u"TotalInvestmentCreditAmt"_s, Either(Dm3468->ce3468Credit, Dm3468->ce3468CreditEntered)}};
}

std::vector<TXmlFigure> TIRS4136::Figures() const
{
    if (!Dm4136)
        return {};
    return {{u"TotalIncomeTaxCreditAmt"_s, Either(Dm4136->ce4136Credit, Dm4136->ce4136CreditEntered)}};
}

std::vector<TXmlFigure> TIRS4255::Figures() const
{
    if (!Dm4255)
        return {};
    return {{u"TotalIncreaseInTaxAmt"_s, Either(Dm4255->ce4255Tax, Dm4255->ce4255TaxEntered)}};
}

std::vector<TXmlFigure> TIRS6765::Figures() const
{
    const TDm6765* r = Dm6765;
    if (!r)
        return {};
    return {
        {u"CYResearchCreditAmt"_s, Either(r->ce6765Credit, r->ce6765CreditAB)},
        {u"QlfySmallBusPayrollTaxElectAmt"_s, r->ce6765PayrollElect},
        {u"PayrollTaxCreditAmt"_s, r->ce6765PayrollCredit},
    };
}

std::vector<TXmlFigure> TIRS8844::Figures() const
{
    const TDm3800* c = Dm3800;
    if (!c)
        return {};
    return {{u"CurrentYearCreditAmt"_s, Either(c->ce8844Credit, c->ce8844CreditEntered)}};
}

std::vector<TXmlFigure> TIRS8845::Figures() const
{
    const TDm3800* c = Dm3800;
    if (!c)
        return {};
    return {{u"CurrentYearCreditAmt"_s, Either(c->ce8845Credit, c->ce8845CreditEntered)}};
}

std::vector<TXmlFigure> TIRS8941::Figures() const
{
    if (!Dm8941)
        return {};
    return {{u"SmallEmployerHealthInsCrAmt"_s, Either(Dm8941->ce8941Credit, Dm8941->ce8941CreditEntered)}};
}

// ------------------------------------------------------------- 4952, 8995

std::vector<TXmlFigure> TIRS4952::Figures() const
{
    const TDm4952* f = Dm4952;
    if (!f)
        return {};
    return {
        {u"InvestmentInterestExpensePdAmt"_s, f->ce4952Line1},
        {u"DisallowedInvstIntExpnsPYAmt"_s, f->ce4952Line2},
        Given(u"TotalInvestmentInterestExpnsAmt"_s, f->ce4952Line3),
        {u"GrossIncmFromPropInvestmentAmt"_s, f->ce4952Line4a},
        {u"QualifiedDividendsAmt"_s, f->ce4952Line4b},
        Given(u"GrossIncmExcldQlfyDivAmt"_s, f->ce4952Line4c),
        {u"NetGainDisposPropInvstAmt"_s, f->ce4952Line4d},
        Given(u"NetCapitalGainDisposPropAmt"_s, f->ce4952Line4e),
        Given(u"NetGainLessNetCapitalGainAmt"_s, f->ce4952Line4f),
        {u"ElectedQlfyDivAndNetCapGainAmt"_s, f->ce4952Line4g},
        Given(u"TotalInvestmentIncomeAmt"_s, f->ce4952Line4h),
        {u"InvestmentExpensesAmt"_s, f->ce4952Line5},
        Given(u"NetInvestmentIncomeAmt"_s, f->ce4952Line6),
        Given(u"DisallowedInvstIntExpnsCyfwdAmt"_s, f->ce4952Line7),
        Given(u"InvestmentInterestExpnsDedAmt"_s, f->ce4952Line8),
    };
}

std::vector<TXmlFigure> TIRS8995::Figures() const
{
    const TDm8995* q = Dm8995;
    if (!q)
        return {};
    return {
        {u"TotQualifiedBusinessIncomeAmt"_s, q->ce8995QBI},
        {u"QlfyBusinessNetLossCyfwdAmt"_s, q->ce8995QBILossCO},
        {u"QlfyREITDivPTPIncomeAmt"_s, q->ce8995REIT},
        {u"QlfyREITDivPTPLossCyfwdAmt"_s, q->ce8995REITLossCO},
        Given(u"TaxableIncomeBeforeQBIDedAmt"_s, q->ce8995TaxableIncome),
        Given(u"NetCapitalGainAmt"_s, q->ce8995NetCapGain),
        Given(u"IncomeLimitationAmt"_s, q->ce8995IncomeLimit),
        Given(u"QualifiedBusinessIncomeDedAmt"_s, q->ce8995Deduction),
        Given(u"TotQlfyBusLossCyfwdAmt"_s, q->ce8995QBILossNext),
        Given(u"TotQlfyREITDivPTPLossCyfwdAmt"_s, q->ce8995REITLossNext),
    };
}

// --------------------------------------------------------------------- 8283

bool TIRS8283::Needed() { return Dm8283 && Dm8283->Needs8283(); }

void TIRS8283::GenXML()
{
    TCalcSchedule& list = *Dm8283->so8283;
    for (int r : Dm8283->PropertyRows()) {
        StartElement(u"InformationOnDonatedProperty"_s);
        const QString donee = list.GetSchItem(r, u"Donee")->Text().trimmed();
        if (!donee.isEmpty())
            AddBusName(u"DoneeOrganizationName"_s, donee);
        AddIt(u"DonatedPropertyDesc"_s, list.GetSchItem(r, u"Description")->Text().trimmed());
        AddIt(u"FairMarketValueAmt"_s, list.GetSchItem(r, u"Amount"));
        EndElement(u"InformationOnDonatedProperty"_s);
    }
}

// --------------------------------------------------------------------- 4562

namespace {

// The lines 19 and 20 rows: group, basis column, depreciation column and
// the date column of the real property rows (YearMonthType).
struct T4562Row {
    const char16_t* Group;
    const char16_t* Basis;
    const char16_t* Deprec;
    const char16_t* Date;
};

constexpr T4562Row GdsRows[] = {
    {u"GDS3YearProperty", u"GDS3YrBasis", u"GDS3YrDeprec", nullptr},
    {u"GDS5YearProperty", u"GDS5YrBasis", u"GDS5YrDeprec", nullptr},
    {u"GDS7YearProperty", u"GDS7YrBasis", u"GDS7YrDeprec", nullptr},
    {u"GDS10YearProperty", u"GDS10YrBasis", u"GDS10YrDeprec", nullptr},
    {u"GDS15YearProperty", u"GDS15YrBasis", u"GDS15YrDeprec", nullptr},
    {u"GDS20YearProperty", u"GDS20YrBasis", u"GDS20YrDeprec", nullptr},
    {u"GDS25YearProperty", u"GDS25YrBasis", u"GDS25YrDeprec", nullptr},
    {u"GDSResidentialRentalProperty", u"GDSResBasis1", u"GDSResDeprec1", u"GDSResDateAcq1"},
    {u"GDSResidentialRentalProperty", u"GDSResBasis2", u"GDSResDeprec2", u"GDSResDateAcq2"},
    {u"GDSNonRsdntlRealProp", u"GDSNonResBasis1", u"GDSNonResDeprec1", u"GDSNonResDateAcq1"},
    {u"GDSNonRsdntlRealProp", u"GDSNonResBasis2", u"GDSNonResDeprec2", u"GDSNonResDateAcq2"},
};

constexpr T4562Row AdsRows[] = {
    {u"ADSClassLifeProperty", u"ADSClassBasis", u"ADSClassDeprec", nullptr},
    {u"ADS12YearProperty", u"ADS12YrBasis", u"ADS12YrDeprec", nullptr},
    {u"ADS30YearProperty", u"ADS30YrBasis", u"ADS30YrDeprec", u"ADS30YrDateAcq"},
    {u"ADS40YearProperty", u"ADS40YrBasis", u"ADS40YrDeprec", u"ADS40YrDateAcq"},
};

template <size_t N>
void WriteRows(TxmlBaseClass& out, TCalcSchedule& forms, int form, const QString& part, const T4562Row (&rows)[N])
{
    auto cell = [&](const char16_t* column) { return forms.GetSchItem(form, QStringView(column)); };
    bool opened = false;
    for (const T4562Row& row : rows) {
        if (!HasValue(cell(row.Basis)) && !HasValue(cell(row.Deprec)))
            continue;
        if (!opened)
            out.StartElement(part);
        opened = true;
        const QString group = QString::fromUtf16(row.Group);
        out.StartElement(group);
        if (row.Date) {
            const QDate date = cell(row.Date)->AsDate();
            if (date.isValid())
                out.AddElement(u"MonthAndYearPlacedInServiceDt"_s, date.toString(u"yyyy-MM"_s));
        }
        out.AddIt(u"BasisForDepreciationAmt"_s, cell(row.Basis));
        out.AddIt(u"DepreciationDeductionAmt"_s, cell(row.Deprec));
        out.EndElement(group);
    }
    if (opened)
        out.EndElement(part);
}

}  // namespace

void TIRS4562::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    if (const auto* param = dynamic_cast<const T4562xmlFreeMe*>(DataObject())) {
        FSummaryDescription = param->Text;
        FActivities = param->Activities;
    }
}

int TIRS4562::Activity() const { return SchA() ? int(actSchA) : int(actReturn); }

QString TIRS4562::CalcFigure(int form, const QString& column) const
{
    return dm4562 ? dm4562->FormFigure(Activity(), form, column) : QString();
}

bool TIRS4562::ManualForms() const { return dm4562 && dm4562->UsesManualForms(Activity()); }

TCalcSchedule* TIRS4562::Forms() const { return dm4562 ? dm4562->FormsOf(Activity()) : nullptr; }

int TIRS4562::GetItemCount()
{
    if (SchA())
        return FActivities ? FActivities->RowCount() : 0;
    TCalcSchedule* forms = Forms();
    return forms ? forms->RowCount() : 0;
}

bool TIRS4562::NeedItem(int index)
{
    TCalcSchedule* forms = Forms();
    if (!forms || index >= forms->RowCount())
        return false;
    if (SchA() && FActivities && !FActivities->GetSchItem(index, u"ZazOvr")->Text().trimmed().isEmpty())
        return false;
    const auto figure = [&](const QString& column) {
        const QString text = CalcFigure(index, column);
        return !text.trimmed().isEmpty() && text.toLongLong() != 0;
    };
    return figure(u"Deprec"_s) || figure(u"Amort"_s);
}

int TIRS4562::DocumentCount() const
{
    if (!SchA())
        return TxmScheduleDocID::DocumentCount();
    return FActivities && !Items().empty() ? FActivities->RowCount() : 0;
}

QString TIRS4562::DocumentID(int index) const
{
    return SchA() ? GetDocIDReference(index) : TxmScheduleDocID::DocumentID(index);
}

void TIRS4562::WritePart1()
{
    dm4562->CalculateSec179Summary();
    const T4562Sec179Summary& s = dm4562->Sec179Summary;
    if (s.Sec179Cost == 0 && s.ElectedCost == 0 && s.PriorDisallowed == 0 && s.Sec179Deduc == 0)
        return;
    const auto amount = [this](const QString& tag, qint64 value) { AddElement(tag, QString::number(value)); };
    amount(u"MaximumDollarLimitationAmt"_s, s.DollarLimit);
    amount(u"TotalCostOfSection179PropAmt"_s, s.Sec179Cost);
    amount(u"ThresholdCostOfSect179PropAmt"_s, s.Threshhold);
    amount(u"ReductionInLimitationAmt"_s, s.LimitReduction);
    amount(u"DollarLimitationForTaxYearAmt"_s, s.DollarLimitTot);
    amount(u"TotalElectedCostSect179PropAmt"_s, s.ElectedCost);
    amount(u"TentativeDeductionAmt"_s, s.TentDeduc);
    amount(u"DisallowedDeductionCyovAmt"_s, s.PriorDisallowed);
    amount(u"BusinessIncomeLimitationAmt"_s, s.IncomeLimit);
    amount(u"Section179ExpenseDeductionAmt"_s, s.Sec179Deduc);
    amount(u"NextYearCarryoverAmt"_s, s.NextDisallowed);
}

void TIRS4562::GenXMLItem(int index)
{
    TCalcSchedule& forms = *Forms();
    auto cell = [&](const char16_t* column) { return forms.GetSchItem(index, QStringView(column)); };
    QString description = cell(u"DescripOvr")->Text().trimmed();
    if (description.isEmpty())
        description = cell(u"Description")->Text().trimmed();
    if (description.isEmpty() && SchA() && FActivities)
        description = FActivities->GetSchItem(index, u"TradeDesc")->Text().trimmed();
    if (description.isEmpty())
        description = FSummaryDescription;
    AddIt(u"BusinessOrActivityTxt"_s, description);

    // Part I is the return's, once: on the first form written.
    const TIRS4562* first = nullptr;
    ForEachSection([&first](TxmForm* section) {
        if (!first)
            first = dynamic_cast<TIRS4562*>(section);
    });
    if (first == this && !Items().empty() && Items().front() == index)
        WritePart1();

    AddIt(u"SpecialAllowanceAmt"_s, cell(u"Sep11Unlisted"));
    AddIt(u"Section168f1ElectedPropertyAmt"_s, cell(u"Sec168Property"));
    AddIt(u"OtherDepreciationAmt"_s, cell(u"OtherDeprec"));
    AddIt(u"MACRSDedForAstInSrvcBfrPYAmt"_s, cell(u"PriorGDSandADS"));
    WriteRows(*this, forms, index, u"GeneralDepreciationSystem"_s, GdsRows);
    WriteRows(*this, forms, index, u"AlternativeDepreciationSystem"_s, AdsRows);
    AddIt(u"TotalDepreciationAmt"_s, CalcFigure(index, u"Deprec"_s));
    AddIt(u"AmortizationCostsBeforeTYAmt"_s, cell(u"PriorAmort"));
    AddIt(u"TotalAmortizationAmt"_s, CalcFigure(index, u"Amort"_s));
}
