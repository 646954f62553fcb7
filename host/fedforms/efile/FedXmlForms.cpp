#include "host/fedforms/efile/FedXmlForms.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm8801.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedXml1118.h"
#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/fedforms/efile/FedXmlFormLines.h"
#include "host/fedforms/FedLinkAnswers.h"
#include "host/fedforms/print/F1116Print.h"
#include "host/fedforms/print/F8995APrint.h"
#include "host/fedforms/print/F8995Print.h"
#include "host/fedforms/print/SchDPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/StateCodes.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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
            WriteFigure(lines[i]);
        }
    }
}

void TxmFedFigures::WriteFigure(const TXmlFigure& line) { AddIt(line.Tag, line.Element); }

// --------------------------------------------------------------- Schedule D

std::vector<TXmlFigure> TIRS1120SchD::Figures() const
{
    const TDmSchD* d = DmSchD;
    if (!d)
        return {};
    return {
        // Lines 1a to 3 by the box of Form 8949 (WriteParts), then 4 to 7.
        {QString(), d->ce1120DSTSales},
        Given(u"STCapGainInstalSlsAmt"_s, d->ce1120D6252ST),
        {u"UnusedCapitalLossCarryoverAmt"_s, d->ce1120DSTCarryover},
        Given(u"NetSTCapitalGainOrLossAmt"_s, d->ce1120DNetST),
        {QString(), d->ce1120DLTSales},
        // A gain through Form 4797 or an installment sale alone reaches page
        // 1, line 8 through the schedule, so it brings the schedule.
        {u"Form4797GainOrLossAmt"_s, d->ce1120D4797},
        {u"LTCapGainInstalSlsAmt"_s, d->ce1120D6252LT},
        {u"CapitalGainDistributionsAmt"_s, d->ce1120DCapGainDist},
        Given(u"NetLTCapitalGainOrLossAmt"_s, d->ce1120DNetLT),
        Given(u"ExcNetSTGainOverNetLTLossAmt"_s, d->ce1120DSTExcess),
        Given(u"NetCapitalGainAmt"_s, d->ce1120DLTExcess),
        Given(u"CapitalGainNetIncomeAmt"_s, d->ce1120DNetCapGain),
    };
}

void TxmSchDFigures::WriteSalesByBox(bool longTerm)
{
    // Line 1a (8a): no Form 8949 stands behind it.
    const TSalesLines lineA = SalesLines(longTerm);
    const QString noAdjustment = longTerm ? u"TotalLTCGL1099BBssRptNoAdjGrp"_s : u"TotalSTCGL1099BBssRptNoAdjGrp"_s;
    if (HasValue(lineA.Proceeds) || HasValue(lineA.Cost)) {
        StartElement(noAdjustment);
        AddIt(u"TotalProceedsSalesPriceAmt"_s, lineA.Proceeds);
        AddIt(u"TotalCostOrOtherBasisAmt"_s, lineA.Cost);
        AddIt(u"TotalGainOrLossAmt"_s, lineA.Gain);
        EndElement(noAdjustment);
    }
    static const char16_t* const groups[2][3] = {
        {u"TotalSTCGL1099BShowsBasisGrp", u"TotalSTCGL1099BNotShowBasisGrp", u"TotalSTCGL1099BNotReceivedGrp"},
        {u"TotalLTCGL1099BShowsBasisGrp", u"TotalLTCGL1099BNotShowBasisGrp", u"TotalLTCGL1099BNotReceivedGrp"}};
    const std::vector<T8949Sale> sales = Form8949Sales();
    const QString boxes = longTerm ? u"DEF"_s : u"ABC"_s;
    for (int box = 0; box < 3; ++box) {
        const T8949Box group = Form8949Box(sales, longTerm, boxes[box]);
        // A box whose sales hold no figure has no totals: no empty group.
        if (group.Sales.empty() || !(group.Proceeds || group.Cost || group.Adjustment || group.Gain))
            continue;
        const QString tag = QString::fromUtf16(groups[longTerm][box]);
        StartElement(tag);
        Write8949BoxTotals(*this, group);
        EndElement(tag);
    }
}

bool TxmSchDFigures::CheckSalesByBox()
{
    TErrorEntry& errors = *GetErrorObj();
    const int before = errors.Count(TErrorKind::Fatal);
    errors.SetScreen(SchDScreen());
    TQoformInfo* page = SchDPage();
    for (const bool isLong : {false, true}) {
        const TCalcElement* oneTotal = SalesLines(isLong).OneTotal;
        if (!HasAmount(oneTotal))
            continue;
        errors.AddFatal(
            page, u"ed"_s + oneTotal->Name(),
            u"Schedule D, lines %1: the sales and exchanges entered as one total (%2) must be listed on Form 8949 "
            "by the box they were reported in, or entered as line %3: the IRS takes them by box"_s.arg(
                isLong ? u"8a through 10"_s : u"1a through 3"_s, QString::number(oneTotal->AsAmount()),
                isLong ? u"8a"_s : u"1a"_s));
    }
    for (const T8949Sale& sale : Form8949Sales())
        if (sale.Box.isNull())
            errors.AddFatal(page, SalesListControl(),
                            u"Form 8949, \"%1\": the sale names no box of the form (A, B or C short-term, D, E or F "
                            "long-term): the IRS takes the sales by box"_s.arg(sale.Description));
    return errors.Count(TErrorKind::Fatal) > before;
}

TQoformInfo* TxmSchDFigures::SchDPage()
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.InputSchD) : nullptr;
}

void TxmSchDFigures::WriteParts(const std::vector<TXmlFigure>& lines, size_t partII)
{
    WriteSalesByBox(false);
    WriteFigures(lines, 0, partII);
    WriteSalesByBox(true);
    WriteFigures(lines, partII, lines.size());
}

void TIRS1120SchD::GenXML()
{
    // Lines 1b to 7, then 8b to 18.
    WriteParts(Figures(), 4);
}

bool TIRS1120SchD::CheckForErrors() { return DmSchD && CheckSalesByBox(); }

TxmSchDFigures::TSalesLines TIRS1120SchD::SalesLines(bool longTerm) const
{
    const TDmSchD& d = *DmSchD;
    return longTerm ? TSalesLines{d.ce1120D8aProceeds, d.ce1120D8aCost, d.ce1120D8aGain, d.ce1120DLTGain}
                    : TSalesLines{d.ce1120D1aProceeds, d.ce1120D1aCost, d.ce1120D1aGain, d.ce1120DSTGain};
}

namespace {
// Where Part II starts in the list of Form 1041's schedule.
constexpr size_t k1041DPartII = 5;
}  // namespace

std::vector<TXmlFigure> TIRS1041SchD::Figures() const
{
    const TDmSchD* d = DmSchD;
    if (!d)
        return {};
    // Part III: the module's figures are the trust's own, so column (2) is
    // the total of column (3).
    std::vector<TXmlFigure> partIII;
    for (const QString& column : {u"EstateOrTrustCapGainOrLossGrp"_s, u"TotalCapitalGainOrLossGrp"_s})
        partIII.insert(partIII.end(),
                       {Open(column), Given(u"NetSTCapitalGainOrLossAmt"_s, d->ce1041DNetST),
                        Open(u"NetLongTermGainOrLossGrp"_s), Given(u"TotalForYearAmt"_s, d->ce1041DNetLT),
                        {u"UnrecapturedSection1250GainAmt"_s, d->ce1041DUnrecap1250},
                        {u"Collectibles28PercentGainAmt"_s, d->ce1041D28Rate}, Close(u"NetLongTermGainOrLossGrp"_s),
                        Given(u"TotalNetGainOrLossAmt"_s, d->ce1041DNetGain), Close(column)});
    // A gain through Form 4797 or an installment sale alone reaches the
    // 990-T through the schedule, so it brings the schedule.
    std::vector<TXmlFigure> lines = {
        // Lines 1a to 3 by the box of Form 8949 (GenXML), then 4 to 7.
        {QString(), d->ce1041DSTSales},
        {u"STGainOrLossFromFormsAmt"_s, d->ce1041D6252ST},
        {u"NetSTGainOrLossFromSchK1Amt"_s, d->ce1041DSTK1},
        {u"STCapitalLossCarryoverAmt"_s, d->ce1041DSTCarryover},
        Given(u"NetSTCapitalGainOrLossAmt"_s, d->ce1041DNetST),
        // Lines 8a to 10, then 11 to 16.
        {QString(), d->ce1041DLTSales},
        {u"LTGainOrLossFromFormsAmt"_s, d->ce1041D6252LT},
        {u"NetLTGainOrLossFromSchK1Amt"_s, d->ce1041DLTK1},
        {u"CapitalGainDistributionsAmt"_s, d->ce1041DCapGainDist},
        {u"Form4797GainOrLossAmt"_s, d->ce1041D4797},
        {u"LTCapitalLossCarryoverAmt"_s, d->ce1041DLTCarryover},
        Given(u"NetLTCapitalGainOrLossAmt"_s, d->ce1041DNetLT),
    };
    lines.insert(lines.end(), partIII.begin(), partIII.end());
    lines.push_back(Given(u"CapitalLossLimitationAmt"_s, d->ce1041DLossAllowed));
    return lines;
}

void TIRS1041SchD::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    if (lines.empty())
        return;
    WriteParts(lines, k1041DPartII);
    // Part V as the module figures it, only where the tax is figured there
    // (not on the instructions' worksheet).
    const std::optional<TDmSchD::T1041DPartV> v = SchD1041PartV(*DmSchD);
    if (!v)
        return;
    const std::pair<const char16_t*, qint64> partV[] = {
        {u"TaxableIncomeAmt", v->Line21},          {u"SmallerGainAmt", v->Line22},
        {u"QlfyDividendsEstateTrustAmt", v->Line23}, {u"GainPlusDividendsAmt", v->Line24},
        {u"InvestmentIncomeElectionAmt", v->Line25}, {u"GainLessIncludedAmt", v->Line26},
        {u"TaxableIncomeLessGainAmt", v->Line27}};
    for (const auto& [tag, amount] : partV)
        AddElement(QString::fromUtf16(tag), QString::number(amount));
    AddIt(u"TaxAmt"_s, DmSchD->ce1041DTaxWS);
}

bool TIRS1041SchD::CheckForErrors() { return DmSchD && CheckSalesByBox(); }

TxmSchDFigures::TSalesLines TIRS1041SchD::SalesLines(bool longTerm) const
{
    const TDmSchD& d = *DmSchD;
    return longTerm ? TSalesLines{d.ce1041D8aProceeds, d.ce1041D8aCost, d.ce1041D8aGain, d.ce1041DLTGain}
                    : TSalesLines{d.ce1041D1aProceeds, d.ce1041D1aCost, d.ce1041D1aGain, d.ce1041DSTGain};
}

// ---------------------------------------------------------------- 1041 Sch I

std::vector<TXmlFigure> TIRS1041SchI::Figures() const
{
    const TDm1041SchI* i = Dm1041SchI;
    if (!i)
        return {};
    return {
        Given(u"AdjustedTotalIncomeAmt"_s, Either(i->ce1041SchIAdjTotalIncOvr, i->ce1041SchIAdjTotalInc)),
        Given(u"TaxesAmt"_s, i->ce1041SchITaxes),
        // Line 7, where the schedule's page prints it.
        Given(u"ExemptPrivateActivityBondsAmt"_s, i->ce1041SchIExemptInt),
        {u"TentativeAlternativeMinTaxAmt"_s, i->ce1041SchITentMinTax},
        Given(u"AdjustedRegularTaxAmt"_s, i->ce1041SchIRegTaxLessFTC),
        {u"AlternativeMinimumTaxAmt"_s, i->ce1041SchIAMT},
    };
}

// --------------------------------------------------------------- 1116, 1118

namespace {
// Where line 19 goes in Form 1116's list: after line 18.
constexpr size_t k1116Line19 = 3;
}  // namespace

std::vector<TXmlFigure> TIRS1116::Figures() const
{
    const TDm1116* f = Dm1116;
    if (!f)
        return {};
    const int row = DataObjectRow(DataObject(), f->so1116);
    if (row < 0)
        return {};
    const auto cell = [f, row](const char16_t* column) -> const ICalcElement* {
        return f->so1116->GetSchItem(row, QStringView(column));
    };
    std::vector<TXmlFigure> lines = {
        {u"ForeignTaxAvailableForCrRedAmt"_s, cell(u"TaxesAvail")},
        {u"ForeignNetTaxableIncomeAmt"_s, cell(u"ForeignIncome")},
        Given(u"ForeignTaxableIncBfExemptAmt"_s, f->ce1116TaxableIncome),
        Given(u"TaxFromTaxReturnAmt"_s, f->ce1116TotalTax),
        Given(u"MaxAllowedForeignTaxCreditAmt"_s, cell(u"Limitation")),
    };
    // Line 23, the sum of lines 21 and 22, is on the forms of 2020 on.
    if (GetxmlReturn() && GetxmlReturn()->ReturnYear() >= 2020)
        lines.push_back(Given(u"CreditLimitationAmt"_s, cell(u"Limitation")));
    lines.push_back(Given(u"GrossForeignTaxCreditAmt"_s, cell(u"Credit")));
    // Part IV, the credits of all the forms, goes on the first form (lines
    // 25 to 32 are written by GenXML).
    if (f->FormRows().value(0, 0) == row)
        for (const QString& tag : {u"SmllrOfRtnTaxOrForeignTaxCrAmt"_s, u"ForeignTaxCreditAmt"_s})
            lines.push_back(Given(tag, f->ce1116Credit));
    return lines;
}

void TIRS1116::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    if (lines.empty())
        return;
    const int row = DataObjectRow(DataObject(), Dm1116->so1116);
    const auto cell = [row](const char16_t* column) { return Dm1116->so1116->GetSchItem(row, QStringView(column)); };
    // The category's box is an element of its own, marked "X": the IRS's
    // stylesheet shows it checked on that value alone, not on a Yes.
    if (const QString box = Form1116CategoryTag(cell(u"Category")->Text().trimmed()); !box.isEmpty())
        CheckYes(box, true);
    WriteFigures(lines, 0, k1116Line19);
    AddIt(u"ForeignTaxableIncBfExemptRt"_s, ForeignIncomeShare(cell(u"ForeignIncome"), Dm1116->ce1116TaxableIncome));
    // Part IV's lines 25 to 32 follow line 24 on the first form; a form
    // filed alone has none (the IRS rejects them there).
    const auto line24 = std::find_if(lines.begin(), lines.end(),
                                     [](const TXmlFigure& line) { return line.Tag == u"GrossForeignTaxCreditAmt"_s; });
    const size_t partIV = size_t(line24 - lines.begin()) + 1;
    WriteFigures(lines, k1116Line19, partIV);
    if (Dm1116->FormRows().value(0, 0) == row) {
        // In the order of the category boxes a to g, then line 32.
        static const QString tags[] = {u"ForeignIncmSection951ACrAmt"_s,   u"ForeignBranchIncomeCrAmt"_s,
                                       u"ForeignPassiveIncTaxCreditAmt"_s, u"ForeignGeneralIncTaxCreditAmt"_s,
                                       u"ForeignIncmSection901jCrAmt"_s,   u"ForeignIncRsrcdTreatyTaxCrAmt"_s,
                                       u"ForeignIncLumpSumDistribCrAmt"_s, u"TentativeForeignTaxCreditAmt"_s};
        const QStringList figures = Dm1116->PartIVLines();
        for (int i = 0; i < int(std::size(tags)); ++i)
            AddIt(tags[i], figures.value(i));
    }
    WriteFigures(lines, partIV, lines.size());
}

QString Form1116CategoryTag(const QString& letter)
{
    // The boxes a to g above Part I, in the form's order.
    static const QString tags[] = {u"ForeignIncmSection951AInd"_s,   u"ForeignBranchIncomeInd"_s,
                                   u"ForeignIncPassiveCategoryInd"_s, u"ForeignIncGeneralCategoryInd"_s,
                                   u"ForeignIncSection901jInd"_s,     u"ForeignIncResourcedTreatyInd"_s,
                                   u"ForeignIncLumpSumDistribInd"_s};
    for (int i = 0; i < int(std::size(tags)); ++i)
        if (letter == TDm1116::CategoryLetter(i))
            return tags[i];
    return {};
}


// ------------------------------------------------------------------- 8801

void TIRS8801::GenXML()
{
    if (!Dm8801)
        return;
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    const T8801Form form = Figure8801(*Dm8801, year);
    // By line, as the IRS's stylesheets read them, the same names every year
    // 2019 to 2025; line 17 repeats line 15 and line 41 line 36, each of
    // which goes out once (the stylesheets read line 41 from line 36's
    // element).
    static const std::pair<int, const char16_t*> lines[] = {
        {1, u"NetMinTaxTaxableIncomeLossAmt"},   {2, u"NetMinTaxExclusionItemsAmt"},
        {3, u"MinTaxCreditNetOprLossDedAmt"},    {4, u"SumMinTaxCreditLossAndDedAmt"},
        {5, u"MinTaxCreditExemptionAmt"},        {6, u"MinTaxCreditPhaseOutAmt"},
        {7, u"NetMinTaxCrMinusPhaseOutAmt"},     {8, u"NetMinTaxCrTimesDecimalAmt"},
        {9, u"NetMinTaxMinusExemptionAmt"},      {10, u"NetMinTaxLessLossAndDedAmt"},
        {11, u"NetMinTaxTimesTaxRateAmt"},       {12, u"MinTaxForeignTaxCrExclItemsAmt"},
        {13, u"TentativeMinTaxOnExclItemsAmt"},  {14, u"PYMinTaxApplicableRtnTaxAmt"},
        {15, u"NetMinTaxOnExclusionItemsAmt"},   {16, u"PYAlternativeMinimumTaxAmt"},
        {18, u"NetAlternativeMinimumTaxAmt"},    {19, u"AMTPriorYearCarryforwardAmt"},
        {20, u"QlfyElecVehPYUnallowedCrAmt"},    {21, u"AMTCarryforwardPlusNegativeAmt"},
        {22, u"CYRegTaxLiabiMinusAllwblCrAmt"},  {23, u"CYTentativeMinimumTaxAmt"},
        {24, u"TentMinTaxMinusRegTaxLiabAmt"},   {25, u"MinAMTCrAmt"},
        {26, u"AMTCrCarryforwardToNextYearAmt"}, {27, u"NetMinTaxLessDeductionsAmt"},
        {28, u"PYMinTaxApplicableCapGainAmt"},   {29, u"PYUnrecapturedS1250GainAmt"},
        {30, u"SmallerPYSchDGainOrWrkshtAmt"},   {31, u"SmallerNetAMTOrGainAmt"},
        {32, u"AMTLessSmallerOfTaxOrGainAmt"},   {33, u"NetAdjAMTTxblIncTimesPctAmt"},
        {34, u"MaxCapGainsApplicableLimitAmt"},  {35, u"AMTPriorYearApplicableGainAmt"},
        {36, u"MaxCapGainMinusApplcblLimitAmt"}, {37, u"SmllrNetMinTaxOrApplcblGainAmt"},
        {38, u"SmallerCalculatedNetOrGainAmt"},  {39, u"GainMinusSmallerNetAmt"},
        {40, u"FilingThresholdAmt"},             {42, u"ApplcblCapGainsOrSchDWrkshtAmt"},
        {43, u"SumThresholdApplcblWrkshtAmt"},   {44, u"FlngThrshldLessThesholdSumAmt"},
        {45, u"SmllrAdjNetGainOrTxblIncAmt"},    {46, u"NetAltMinTaxableIncTimesPctAmt"},
        {47, u"SumOfSmllrAmt"},                  {48, u"ExcessOfSumAmt"},
        {49, u"ExcessOfSumTimesPctAmt"},         {50, u"TotalNetAmt"},
        {51, u"NetSmallerSchDOrAdjNetGainAmt"},  {52, u"NetSchDOrAdjNetGainTimesPctAmt"},
        {53, u"SumOfAltMinTaxPercentagesAmt"},   {54, u"NetAltMinTxblIncTimesFSPctAmt"},
        {55, u"TaxOnAlternativeMinimumGainAmt"}};
    for (const auto& [line, tag] : lines)
        if (const std::optional<qint64> figure = line <= 26 ? form.Line(line) : form.Part3.Line(line))
            AddIt(QString::fromUtf16(tag), QString::number(*figure));
}

bool TIRS8801::Needed()
{
    return Dm8801 && (Form8801HasPart1(*Dm8801) || Dm8801->ce8801Line16->AsAmount() != 0 ||
                      Dm8801->ce8801Available->AsAmount() != 0 || Dm8801->ce8801Line20->AsAmount() != 0);
}

namespace {
const QString k1118Fraction = u"NumLimitationFractionAmt"_s;
}  // namespace

std::vector<TXmlFigure> TIRS1118::Figures() const
{
    const TDm1118* f = Dm1118;
    if (!f)
        return {};
    const int row = Form1118Row(DataObject());
    if (row < 0)
        return {};
    TCalcSchedule* forms = f->so1118;
    const auto cell = [forms, row](const char16_t* column) -> const ICalcElement* {
        return forms->GetSchItem(row, QStringView(column));
    };
    std::vector<TXmlFigure> lines = {
        Open(u"IRS1118ScheduleB"_s),
        {u"AggrtTotFrgnTaxesPaidOrAccrAmt"_s, cell(u"SchBPart1PorA")},
        {u"TotalTaxesDeemedPaidAmt"_s, cell(u"SchBPart1Deemed")},
        // Line 2: the taxes suspended in a prior year that the related
        // income now brings in.
        {u"TxsAttributableRelatedIncmAmt"_s, cell(u"PYTaxSuspended")},
        {u"ForeignIncHighTaxKickOutAdjAmt"_s, cell(u"HighTaxKickout")},
        // Line 5: the carryovers (Schedule K, Schedule I's Part III line 3)
        // and carrybacks to the year.
        {u"TotCYCarryoverFrgnOilAndTxAmt"_s, cell(u"COandCB")},
        {u"TotalForeignTaxesAmt"_s, cell(u"FrgnTaxTotal")},
        {u"ScheduleJOrTotalIncmBfrAdjAmt"_s, cell(u"IncomeFromSch")},
        Given(u"TotalTaxableIncomeAmt"_s, cell(u"IncomeAllSources")),
        Given(u"NetTotalTaxableIncomeAdjAmt"_s, cell(u"Income")),
        // Line 9, the fraction: a decimal, never a whole-dollar amount
        // (GenXML writes it).
        Given(k1118Fraction, cell(u"USFraction")),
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
            // Line 7, the total of lines 1 to 6, under the name the IRS
            // has kept for the line since its first revision.
            {u"RelatedTaxAdjustmentAmt"_s, f->ce1118CategoryTotal},
            Given(u"IntlBoycottCreditReductionAmt"_s, f->ce1118Boycott),
            {u"ForeignTaxCreditAmt"_s, f->ce1118TaxCredit},
            Close(u"SummaryOfSeparateCredits"_s),
        });
    lines.push_back(Close(u"IRS1118ScheduleB"_s));
    return lines;
}

int DataObjectRow(const TxmlFreeMe* dataObject, const TCalcSchedule* table)
{
    if (!table)
        return -1;
    bool ok = true;
    const int row = dataObject && !dataObject->Text.trimmed().isEmpty() ? dataObject->Text.toInt(&ok) : 0;
    return ok && row >= 0 && row < table->RowCount() ? row : -1;
}

bool IsSSNFormat(const QString& tin)
{
    static const QRegularExpression ssn(u"^\\d{3}-\\d{2}-\\d{4}$"_s);
    return ssn.match(tin.trimmed()).hasMatch();
}

int Form1118Row(const TxmlFreeMe* dataObject) { return DataObjectRow(dataObject, Dm1118 ? Dm1118->so1118 : nullptr); }

QString XmlColumnTotal(TCalcSchedule* table, const char16_t* column)
{
    std::vector<const ICalcElement*> items;
    for (int row = 0; table && row < table->RowCount(); ++row)
        items.push_back(table->GetSchItem(row, QStringView(column)));
    return AddEm(items);
}

namespace {

// Schedule B Part I, line 2's columns of the Schedule A and B rows (in U.S.
// dollars), each totalled under the IRS's element, in the form's order.
const TXmlColumn k1118SchBTotals[] = {
    {u"DividendsWH", u"TotalTaxWithheldDividendsAmt"},
    {u"DistWH", u"TotTxWithheldDistributionsAmt"},
    {u"BranchRemit", u"TotTxWthldBranchRemittanceAmt"},
    {u"InterestWH", u"TotalTaxWithheldInterestAmt"},
    {u"RentsWH", u"TotTxWithheldRentsRyltsLcnsAmt"},
    {u"OtherWH", u"TotalTaxWithheldOtherAmt"},
    {u"SalesTax", u"TotalTxPdOrAccrSalesIncomeAmt"},
    {u"ServicesTax", u"TotalTxPdOrAccrServicesIncmAmt"},
    {u"OtherTax", u"TotalTxPdOrAccrOtherIncmAmt"},
};

}  // namespace

void TIRS1118::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    const int row = Form1118Row(DataObject());
    // Figures() is Schedule B's group: its first line opens it, its last closes it.
    if (row < 0 || lines.size() < 2)
        return;
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    Write1118Category(*this, row, Form1118CategoryTag(year));
    Write1118ScheduleA(*this, row);
    StartElement(u"IRS1118ScheduleB"_s);
    // The box the preparer checked: the credit is for taxes paid, or accrued.
    const QString basis = Dm1118->so1118->GetSchItem(row, u"PaidOrAccrued")->Text().trimmed();
    if (basis == u"Paid"_s)
        CheckYes(u"ForeignTaxesPaidCreditInd"_s, true);
    else if (basis == u"Accrued"_s)
        CheckYes(u"ForeignTaxesAccruedCreditInd"_s, true);
    for (const TXmlColumn& total : k1118SchBTotals)
        AddIt(QString::fromUtf16(total.Tag), Dm1118->SchAandSchBTotal(row, QStringView(total.Column)));
    // Line 9 goes out as the fraction the module figured, to its four places.
    size_t fraction = 1;
    while (fraction < lines.size() - 1 && lines[fraction].Tag != k1118Fraction)
        ++fraction;
    WriteFigures(lines, 1, fraction);
    if (fraction < lines.size() - 1)
        AddRatio(k1118Fraction, lines[fraction].Element, 4, false);
    WriteFigures(lines, fraction + 1, lines.size() - 1);
    EndElement(u"IRS1118ScheduleB"_s);
    Write1118SchedulesCToH(*this, row);
}

bool TIRS1118::CheckForErrors()
{
    const int row = Form1118Row(DataObject());
    if (row < 0 || !Needed())
        return false;
    const QStringList codes = Form1118LinesWithoutAPlace(row);
    for (const QString& code : codes)
        GetErrorObj()->AddFatal(Dm1118->Input1118SchA, QString(),
                                u"Form 1118 ("_s + Dm1118->GetCategoryAndCountry(row) + u"), Schedule A: the "
                                u"single line \""_s + code + u"\" has no place on the IRS's Schedule A, which "
                                u"takes single lines for section 863(b) income, NOLs, RICs, high-taxed "
                                u"income and section 951A only"_s);
    return !codes.isEmpty();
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
    // Lines 3 and 14 are Form 4684's, which lines 7 and 17 add in: the
    // form's totals must be the sum of the lines it sends.
    return {
        {u"GainForm4684Amt"_s, f->ce47974684LT},
        {u"GainInstallmentSalesFrm6252Amt"_s, f->ce47976252LT},
        {u"GainLossForm8824Amt"_s, f->ce47978824LT},
        {u"TotalPropertyGainLossAmt"_s, f->ce4797Sec1231Net},
        {u"NonrecapturedNet1231LossesAmt"_s, f->ce4797PriorLosses},
        {u"TotalGainLossAmt"_s, f->ce4797GainAfterLosses},
        {u"NetGainLossForm4684Amt"_s, f->ce47974684ST},
        {u"OrdnryGainInstalSaleFrm6252Amt"_s, f->ce47976252ST},
        {u"OrdinaryGainLossForm8824Amt"_s, f->ce47978824ST},
        {u"TotalOrdinaryGainLossAmt"_s, f->ce4797OrdinaryGain},
    };
}

// The sales of Part I are written before line 3, those of Part II after
// line 9.
void TIRS4797::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    const auto line9 = std::find_if(lines.begin(), lines.end(),
                                    [](const TXmlFigure& line) { return line.Tag == u"TotalGainLossAmt"; });
    const size_t part2 = line9 == lines.end() ? lines.size() : size_t(line9 - lines.begin()) + 1;
    WriteSales(true);
    WriteFigures(lines, 0, part2);
    WriteSales(false);
    WriteFigures(lines, part2, lines.size());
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

namespace {

// Where the 2024 form's lists go among its lines.
const QString X4626_FTCAdjustments = u"#FTCAdjustments"_s;
const QString X4626_Corporations = u"#Corporations"_s;
const QString X4626_PartOne = u"#PartOne"_s;

// Part I by preceding year in line order: lines 1a to 5, then lines 10b to
// 13, which the $100 million test of a foreign-parented group alone takes.
// The 2023 form has the lines and names of the 2024 form on but for lines
// 2c and 11b, there the corporation's own pro-rata shares as entered, each
// under a name of its own.
struct X4626_TYearLine {
    const char16_t* Column;
    const char16_t* Tag;
    const char16_t* Column2023 = nullptr;
    const char16_t* Tag2023 = nullptr;
};
const X4626_TYearLine X4626_YearLines[] = {
    {u"L1a", u"CnsldtNetIncmLossPerAFSAmt"},
    {u"L1b", u"AFSNetIncmLossOtherIncldEntAmt"},
    {u"L1c", u"AFSNetIncmLossExcldEntAmt"},
    {u"L1d", u"CertainCnsldtEntriesAdjAmt"},
    {u"L1f", u"AFSNetIncmLossAllEntBfrAdjAmt"},
    {u"L2a", u"FinancialStmtDiffTYAmt"},
    {u"L2b", u"CorpNotIncldCnsldtReturnAmt"},
    {u"L2cAggrTaken", u"AggrgtProRataShrAdjCFCAmt", u"L2c", u"ProRataShrIncmCFCUSShrAmt"},
    {u"L2d", u"AmountsNECUSTrdOrBusAmt"},
    {u"L2e", u"CertainTaxesAmt"},
    {u"L2f", u"PatrDivPerUnitRtnAllocnAmt"},
    {u"L2g", u"AlaskaNativeCorporationsAmt"},
    {u"L2h", u"CertainCreditsAmt"},
    {u"L2i", u"MortgageServicingIncomeAmt"},
    {u"L2j", u"TaxExemptEntSubjTxSect511Amt"},
    {u"L2k", u"DepreciationAmt"},
    {u"L2l", u"QualifiedWirelessSpectrumAmt"},
    {u"L2m", u"CoveredTransactionsAmt"},
    {u"L2n", u"BankruptcyAndInsolvencyAdjAmt"},
    {u"L2o", u"CertainInsuranceCompanyAdjAmt"},
    {u"L2z", u"OtherAmt"},
    {u"L4", u"TotalAdjustmentsAmt"},
    {u"L5", u"AFSIAmt"},
};
const X4626_TYearLine X4626_TestYearLines[] = {
    {u"L10b", u"AggregationDifferencesAmt"},
    {u"L10c", u"TotalAFSIBeforeAdjustmentsAmt"},
    {u"L11a", u"IncomeNECUSTradeOrBusAmt"},
    {u"L11bAggrTaken", u"FPMGAggrgtProRataShrAdjCFCAmt", u"L11b", u"ProRataShrAdjCFCAmt"},
    {u"L12", u"TotalAFSIAdjTestPrpsAmt"},
    {u"L13", u"TotalAFSITestPrpsAmt"},
};

// Part I as the form of the year fills it in: not at all once the
// corporation is found an applicable one, and lines 10 on only for a
// foreign-parented group whose average passed the $1 billion of line 8.
void X4626_WritePartOne(TxmlBaseClass& writer, TDm4626& f, int year)
{
    if (!f.NeedsPart1())
        return;
    const bool hundredMillionTest = f.ce4626P1L8->Text() == u"Y" && f.ce4626FPMG->Text().trimmed().toUpper() == u"Y";
    const QString years[3] = {u"FirstPrecYrAnnualAFSIGrp"_s, u"SecondPrecYrAnnualAFSIGrp"_s,
                              u"ThirdPrecYrAnnualAFSIGrp"_s};
    TCalcSchedule* p1 = f.so4626Part1;
    const bool of2023 = year < 2024;
    const auto writeLine = [&](int row, const X4626_TYearLine& line) {
        const bool own2023 = of2023 && line.Column2023;
        writer.AddIt(QString::fromUtf16(own2023 ? line.Tag2023 : line.Tag),
                     p1->GetSchItem(row, QStringView(own2023 ? line.Column2023 : line.Column)));
    };
    writer.StartElement(u"ApplcblCorpDeterminationGrp"_s);
    for (int row = 0; row < std::min(p1->RowCount(), 3); ++row) {
        if (p1->EmptyRecord(row))
            continue;
        writer.StartElement(years[row]);
        writer.AddDate(u"TaxYearEndDt"_s, p1->GetSchItem(row, u"YearEnd"_s));
        for (const X4626_TYearLine& line : X4626_YearLines)
            writeLine(row, line);
        if (hundredMillionTest)
            for (const X4626_TYearLine& line : X4626_TestYearLines)
                writeLine(row, line);
        writer.EndElement(years[row]);
    }
    writer.AddIt(u"AFSICombinedPrecedingTYAmt"_s, f.ce4626P1L6);
    writer.AddIt(u"ThrYrAvgAnnlAFSIAmt"_s, f.ce4626P1L7);
    writer.YesOrNo(u"ThrYrAvgAnnlAFSIGrtrBillionInd"_s, f.ce4626P1L8);
    if (f.ce4626P1L8->Text() == u"Y")
        writer.YesOrNo(u"CorpMemFPMGSect59k2BInd"_s, f.ce4626FPMG);
    if (hundredMillionTest) {
        writer.AddIt(u"AFSICombinedPrecTYTestPrpsAmt"_s, f.ce4626P1L14);
        writer.AddIt(u"ThrYrAvgAnnlAFSITestPrpsAmt"_s, f.ce4626P1L15);
        writer.YesOrNo(u"ThrYrAvgAnnlAFSIAtAboveLmtInd"_s, f.ce4626P1L16);
    }
    writer.EndElement(u"ApplcblCorpDeterminationGrp"_s);
}

// A controlled foreign corporation as the form names it: its name, its EIN
// or else its reference ID number, and its country.
void X4626_Corporation(TxmlBaseClass& writer, TCalcSchedule* table, int row)
{
    const QString name = table->GetSchItem(row, u"Name"_s)->Text().simplified();
    if (!name.isEmpty()) {
        writer.StartElement(u"CFCName"_s);
        writer.AddIt(u"BusinessNameLine1Txt"_s, name);
        writer.EndElement(u"CFCName"_s);
    }
    if (HasValue(table->GetSchItem(row, u"EIN"_s))) {
        writer.AddEIN(u"CFCEIN"_s, table->GetSchItem(row, u"EIN"_s));
    } else if (const QString id = table->GetSchItem(row, u"RefId"_s)->Text().trimmed(); !id.isEmpty()) {
        writer.StartElement(u"ForeignEntityIdentificationGrp"_s);
        writer.AddIt(u"ForeignEntityReferenceIdNum"_s, id);
        writer.EndElement(u"ForeignEntityIdentificationGrp"_s);
    }
    writer.AddIt(u"CountryCd"_s, table->GetSchItem(row, u"Country"_s)->Text().trimmed().toUpper());
}

}  // namespace

int TIRS4626::Year() const { return GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0; }

std::vector<TXmlFigure> TIRS4626::Figures() const
{
    const TDm4626* m = Dm4626;
    if (!m)
        return {};
    // The form in line order, under the names the IRS's stylesheets of
    // 2023 on read; Part II line 2g is Part III's total and line 8 Part IV's,
    // each written once where its part has it. The 2024 form moved line 2e
    // and Part IV's pro-rata share of CFC income to Part VI line 3, and
    // added line 3b "Other".
    const bool of2024 = Year() >= 2024;
    std::vector<TXmlFigure> lines = {
        {X4626_PartOne, nullptr, false},
        Open(u"CAMTGrp"_s),
        {u"CnsldtNetIncmLossPerAFSAmt"_s, m->ce4626L1a},
        {u"AFSNetIncmLossOtherIncldEntAmt"_s, m->ce4626L1b},
        {u"AFSNetIncmLossExcldEntAmt"_s, m->ce4626L1c},
        {u"CertainCnsldtEntriesAdjAmt"_s, m->ce4626L1d},
        {u"AFSNetIncmLossBfrAdjAmt"_s, m->ce4626L1f},
        {u"FinancialStmtDiffTYAmt"_s, m->ce4626L2a},
        {u"CorpNotIncldCnsldtReturnAmt"_s, m->ce4626L2c},
        {u"CorpDistriShrAFSIPrtshpAmt"_s, m->ce4626L2d},
        {of2024 ? QString() : u"ProRataShrIncmCFCUSShrAmt"_s, m->ce4626L2eTaken},
        {u"AmountsNECUSTrdOrBusAmt"_s, m->ce4626L2f},
        {u"PatrDivPerUnitRtnAllocnAmt"_s, m->ce4626L2h},
        {u"AlaskaNativeCorporationsAmt"_s, m->ce4626L2i},
        {u"CertainCreditsAmt"_s, m->ce4626L2j},
        {u"MortgageServicingIncomeAmt"_s, m->ce4626L2k},
        {u"CvrBnftPlansSect56Ac11BAmt"_s, m->ce4626L2l},
        {u"TaxExemptEntSubjTxSect511Amt"_s, m->ce4626L2m},
        {u"DepreciationAmt"_s, m->ce4626L2n},
        {u"QualifiedWirelessSpectrumAmt"_s, m->ce4626L2o},
        {u"CoveredTransactionsAmt"_s, m->ce4626L2p},
        {u"BankruptcyAndInsolvencyAdjAmt"_s, m->ce4626L2q},
        {u"CertainInsuranceCompanyAdjAmt"_s, m->ce4626L2r},
        {u"OtherAmt"_s, m->ce4626L2z},
        {u"TotalAdjustmentsAmt"_s, m->ce4626L3},
        {u"AFSIBeforeFSNOLCarryoverAmt"_s, m->ce4626L4},
        {u"FSNOLAmt"_s, m->ce4626L5},
        {u"AFSIAmt"_s, m->ce4626L6},
        {u"BaseAFSIMinimumTaxAmt"_s, m->ce4626L7},
        {u"TentativeMinimumTaxAmt"_s, m->ce4626L9},
        Given(u"RegularTaxLiabilityAmt"_s, m->ce4626RegTax),
        Given(u"BaseErosionMinimumTaxAmt"_s, m->ce4626BEAT),
        Given(u"CombinedTaxLiabilityAmt"_s, m->ce4626L12),
        {u"CorpAlternativeMinimumTaxAmt"_s, m->ce4626Tax},
        Close(u"CAMTGrp"_s),
        {u"CurrentITProvisionForeignAmt"_s, m->ce4626P3L1},
        {u"CurrentITProvisionFederalAmt"_s, m->ce4626P3L2},
        {u"DeferredITProvisionForeignAmt"_s, m->ce4626P3L3},
        {u"DeferredITProvisionFederalAmt"_s, m->ce4626P3L4},
        {u"IncmTxsEquityMthdInvstIncmAmt"_s, m->ce4626P3L5},
        {u"IncmTxsOtherPlacesAmt"_s, m->ce4626P3L6z},
        {u"CertainTaxesAmt"_s, m->ce4626P3L7},
        {u"TotalForeignTaxesPaidOrAccrAmt"_s, m->ce4626P4L1a},
        {X4626_FTCAdjustments, nullptr, false},
        {u"TotDomCorpAMTFrgnIncmTxsAmt"_s, m->ce4626P4L2},
        {u"TotProRataCFCAMTFrgnIncmTxsAmt"_s, m->ce4626P4L3a},
        {of2024 ? u"OtherCAMTFrgnIncmTxsAmt"_s : QString(), m->ce4626P4L3bOther},
        Open(u"AdjustedFrgnTxCyovPriorYrGrp"_s),
        {u"TotalAmt"_s, m->ce4626P4L3b},
        Close(u"AdjustedFrgnTxCyovPriorYrGrp"_s),
        {u"TotalCFCAMTFrgnIncmTxsAmt"_s, m->ce4626P4L3c},
        {of2024 ? QString() : u"ProRataShareCFCNetIncomeAmt"_s, m->ce4626P4ProRataTaken},
        {u"CFCAMTForeignTxCrLimitationAmt"_s, m->ce4626P4L3f},
        {u"AllwblCFCAMTFrgnIncmTxsAmt"_s, m->ce4626P4L3g},
        {u"TotalAMTFTCAmt"_s, m->ce4626P4L6},
    };
    if (of2024) {
        const std::vector<TXmlFigure> partVI = {
            {X4626_Corporations, nullptr, false},
            {u"TotProRataShrIncmCFCUSShrAmt"_s, m->ce4626P6L1},
            {u"PrecYrCyovSect56Ac3BNegAdjAmt"_s, m->ce4626P6L2},
            {u"AggrgtProRataShrAdjCFCAmt"_s, m->ce4626L2eTaken},
            {u"CyovSect56Ac3BNegAdjAmt"_s, m->ce4626P6L4},
        };
        lines.insert(lines.end(), partVI.begin(), partVI.end());
    }
    return lines;
}

void TIRS4626::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    size_t from = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool adjustments = lines[i].Tag == X4626_FTCAdjustments;
        const bool corporations = lines[i].Tag == X4626_Corporations;
        const bool partOne = lines[i].Tag == X4626_PartOne;
        if (!adjustments && !corporations && !partOne)
            continue;
        WriteFigures(lines, from, i);
        from = i + 1;
        if (partOne) {
            X4626_WritePartOne(*this, *Dm4626, Year());
            continue;
        }
        // Part IV Section I lines 1b to 1g, then Part VI Section I: the
        // corporations of Schedule A with their pro-rata shares.
        if (adjustments) {
            TCalcSchedule* t = Dm4626->so4626FTCAdj;
            for (int row = 0; row < t->RowCount(); ++row) {
                if (t->EmptyRecord(row))
                    continue;
                StartElement(u"DomCorpAMTFrgnIncmTxsAdjGrp"_s);
                AddIt(u"AdjustmentTypeDesc"_s, t->GetSchItem(row, u"Description"_s)->Text().simplified());
                AddIt(u"AdjustmentAmt"_s, t->GetSchItem(row, u"Amount"_s));
                EndElement(u"DomCorpAMTFrgnIncmTxsAdjGrp"_s);
            }
        } else {
            TCalcSchedule* t = Dm4626->so4626SchA;
            for (int row : Dm4626->SchARows()) {
                StartElement(u"AggrgtProRataAdjNetIncmLossGrp"_s);
                X4626_Corporation(*this, t, row);
                AddIt(u"ProRataShrIncmCFCUSShrAmt"_s, t->GetSchItem(row, u"ProRata"_s));
                EndElement(u"AggrgtProRataAdjNetIncmLossGrp"_s);
            }
        }
    }
    WriteFigures(lines, from, lines.size());
}

bool TIRS4626ScheduleA::Needed()
{
    return Dm4626 && GetxmlReturn() && GetxmlReturn()->ReturnYear() >= 2024 && !Dm4626->SchARows().isEmpty();
}

void TIRS4626ScheduleA::GenXML()
{
    TCalcSchedule* t = Dm4626->so4626SchA;
    for (int row : Dm4626->SchARows()) {
        StartElement(u"ProRataShrAdjNetIncmLossCFCGrp"_s);
        X4626_Corporation(*this, t, row);
        AddIt(u"CFCNetIncomeOrLossAmt"_s, t->GetSchItem(row, u"NetIncome"_s));
        AddIt(u"Section56Ac3AdjustmentsAmt"_s, t->GetSchItem(row, u"Adjustments"_s));
        AddIt(u"CFCNetIncomeOrLossAdjAmt"_s, t->GetSchItem(row, u"AdjNet"_s));
        AddIt(u"ProRataShrIncmCFCUSShrAmt"_s, t->GetSchItem(row, u"ProRata"_s));
        EndElement(u"ProRataShrAdjNetIncmLossCFCGrp"_s);
    }
    AddIt(u"TotCFCNetIncomeOrLossAmt"_s, Dm4626->ce4626SchATotNet);
    AddIt(u"TotSection56Ac3AdjustmentsAmt"_s, Dm4626->ce4626SchATotAdj);
    AddIt(u"TotCFCNetIncomeOrLossAdjAmt"_s, Dm4626->ce4626SchATotAdjNet);
    AddIt(u"TotProRataShrIncmCFCUSShrAmt"_s, Dm4626->ce4626SchATotProRata);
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
namespace {

// The place of a Part III line's detail rows among the figures ("#1zz").
const QString X3800_DetailMark = QStringLiteral("#");

}  // namespace

std::vector<TXmlFigure> TIRS3800::Figures() const
{
    const TDm3800* c = Dm3800;
    if (!c)
        return {};
    const auto credit = [](const QString& group, const ICalcElement* amount, bool own = false) {
        return std::vector<TXmlFigure>{Open(group), {u"GeneralBusCrFromNnPssvActyAmt"_s, amount, own},
                                       {u"TotalGeneralBusCreditsAmt"_s, amount, own}, Close(group)};
    };
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 2023;
    // The credits that expired come to the year only as carryforwards. The
    // form of 2024 on splits a carryforward by the passive activity limits,
    // and the module's, held without the split, is not subject to them.
    const QString carryforward =
        year < 2024 ? u"CYGeneralBusCrCarryforwardAmt"_s : u"GeneralBusCrFromNnPssvActyAmt"_s;
    const auto carriedForward = [&carryforward](const QString& group, const ICalcElement* amount) {
        return std::vector<TXmlFigure>{Open(group), Given(carryforward, amount), Close(group)};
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
    // Part III line by line: the module's own credit of the line (lines
    // 1c, 1j, 1k, 1zz and 3), then the line detail rows of the line (a
    // mark GenXML writes them at); then the totals of line 6 and Part IV
    // (lines 2a and 2c), in the form's order.
    const std::pair<const char16_t*, const ICalcElement*> own[] = {
        {u"1c", c->ce3800ResearchCredit}, {u"1j", c->ce8881Credit}, {u"1k", c->ce8882Credit},
        {u"1zz", c->ce3800OtherCredits},  {u"3", c->ce8844Credit}};
    for (const T3800Line& line : TDm3800::Part3Lines()) {
        for (const auto& [ownLine, amount] : own)
            if (line.Line == QStringView(ownLine)) {
                const std::vector<TXmlFigure> group = credit(LineGroup(line.Line, year), amount, QStringView(ownLine) == u"1zz");
                lines.insert(lines.end(), group.begin(), group.end());
            }
        lines.push_back({X3800_DetailMark + line.Line, nullptr, false});
    }
    const std::vector<TXmlFigure> parts[] = {
        {Open(u"TotGenBusCYCreditAmtGrp"_s),
         {u"NetElectivePymtElectionAmt"_s, Either(c->ce3800ElectivePay, c->ce3800ElectivePayEntered)},
         Close(u"TotGenBusCYCreditAmtGrp"_s)},
        // Form 8845's credit ended before the years of this form: it takes none.
        carriedForward(u"Frm5884ACYCfwdAllwCrGrp"_s, c->ce5884ACredit),
    };
    for (const std::vector<TXmlFigure>& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

QString TIRS3800::LineGroup(const QString& line, int year)
{
    // The groups of Part III in the order of TDm3800::Part3Lines (the form
    // of 2024 on); the form of 2023 names lines 1q to 1s and 1gg otherwise.
    static const QStringList groups = {
        u"Form3468PartIICYCreditsGrp"_s, u"Form7207CYCreditsGrp"_s, u"Form6765CYCreditsGrp"_s,
        u"Form3468PartIIICYCreditsGrp"_s, u"Form8826CYCreditsGrp"_s, u"Form8835PartIICYCreditsGrp"_s,
        u"Form7210CYCreditsGrp"_s, u"Form8820CYCreditsGrp"_s, u"Form8874CYCreditsGrp"_s,
        u"Form8881PartICYCreditsGrp"_s, u"Form8882CYCreditsGrp"_s, u"Form8864CYCreditsGrp"_s,
        u"Form8896CYCreditsGrp"_s, u"Form8906CYCreditsGrp"_s, u"Form3468PartIVCYCreditsGrp"_s,
        u"Form8908CYCreditsGrp"_s, u"Form7218PartIICYCreditsGrp"_s, QString(),
        u"Form8911PartICYCreditsGrp"_s, u"Form8830CYCreditsGrp"_s, u"Form7213PartIICYCreditsGrp"_s,
        u"Form3468PartVCYCreditsGrp"_s, u"Form8932CYCreditsGrp"_s, u"Form8933CYCreditsGrp"_s,
        u"Form8936PartIICYCreditsGrp"_s, QString(), u"Form8936PartVCYCreditsGrp"_s,
        u"Form8904CYCreditsGrp"_s, u"Form7213PartICYCreditsGrp"_s, u"Form8881PartIICYCreditsGrp"_s,
        u"Form8881PartIIICYCreditsGrp"_s, u"Frm8864SAFCYCreditsGrp"_s, u"Form7211PartIICYCreditsGrp"_s,
        u"GenBusCYOtherCreditsGrp"_s, u"Form8844CYCreditsGrp"_s, u"Form3468PartVICYCreditsGrp"_s,
        u"Form5884CYCreditsGrp"_s, u"Form6478CYCreditsGrp"_s, u"Form8586CYCreditsGrp"_s,
        u"Frm8835PartIICYSpcfdCreditsGrp"_s, u"Form8846CYCreditsGrp"_s, u"Form8900CYCreditsGrp"_s,
        u"Form8941CYCreditsGrp"_s, u"Form6765ESBCYCreditsGrp"_s, u"Form8994CYCreditsGrp"_s,
        u"Form3468PartVIICYCreditsGrp"_s, u"GenBusOtherSpecifiedCYCrGrp"_s};
    static const std::pair<const char16_t*, const char16_t*> of2023[] = {
        {u"1r", u"Form8910CYCreditsGrp"}, {u"1s", u"Form8911PartIICYCreditsGrp"}};
    // A reserved line's group, where the form has one, the IRS reads nothing of.
    if (TDm3800::IsReservedLine(line, year))
        return {};
    if (year < 2024)
        for (const auto& [line2023, group] : of2023)
            if (line.compare(QStringView(line2023), Qt::CaseInsensitive) == 0)
                return QString::fromUtf16(group);
    const std::vector<T3800Line>& all = TDm3800::Part3Lines();
    for (size_t i = 0; i < all.size() && i < size_t(groups.size()); ++i)
        if (all[i].Line.compare(line.trimmed(), Qt::CaseInsensitive) == 0)
            return groups[qsizetype(i)];
    return {};
}

void TIRS3800::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    size_t from = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].Tag.startsWith(X3800_DetailMark))
            continue;
        WriteFigures(lines, from, i);
        from = i + 1;
        WriteLineDetail(lines[i].Tag.mid(X3800_DetailMark.size()));
    }
    WriteFigures(lines, from, lines.size());
}

void TIRS3800::WriteLineDetail(const QString& line)
{
    TCalcSchedule* rows = Dm3800 ? Dm3800->so3800Lines : nullptr;
    const QString group = LineGroup(line, GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 2023);
    for (int row = 0; rows && !group.isEmpty() && row < rows->RowCount(); ++row) {
        const auto cell = [&](const char16_t* column) { return rows->GetSchItem(row, QStringView(column)); };
        if (cell(u"Line")->Text().trimmed().compare(line, Qt::CaseInsensitive) != 0)
            continue;
        TFigure total = TFigure::Of(cell(u"Credit"));
        total.Add(cell(u"Transfer"));
        const QString number = cell(u"RegNum")->Text().trimmed();
        const QString ein = cell(u"EIN")->Text().trimmed();
        if (!total.Any && number.isEmpty() && ein.isEmpty() && cell(u"GrossEPE")->IsEmpty())
            continue;
        // A credit transferred in is the transferee's: the registration
        // and the EIN are the transferor's.
        const bool transferee = cell(u"Transfer")->AsAmount() > 0;
        StartElement(group);
        if (!number.isEmpty())
            AddIt(transferee ? u"TransferRegistrationNum"_s : u"ElectivePaymentRegistrationNum"_s, number);
        if (!ein.isEmpty())
            AddEIN(transferee ? u"TransferCreditEntityEIN"_s : u"PassThroughEntityEIN"_s, ein);
        AddIt(u"GeneralBusCrFromNnPssvActyAmt"_s, cell(u"Credit"));
        AddIt(u"CreditTransferElectionAmt"_s, cell(u"Transfer"));
        if (total.Any)
            AddIt(u"TotalGeneralBusCreditsAmt"_s, total.Text());
        AddIt(u"GrossElectivePymtElectionAmt"_s, cell(u"GrossEPE"));
        EndElement(group);
    }
}

namespace {

bool X3468_ByList() { return Dm3468 && TDm3468::FormsByProperty() && !Dm3468->FormRows().isEmpty(); }

}  // namespace

int TIRS3468::Forms() { return X3468_ByList() ? Dm3468->so3468->RowCount() : 1; }

std::vector<TXmlFigure> TIRS3468::Figures() const
{
    if (!Dm3468)
        return {};
    if (!X3468_ByList())
        return {{u"TotalInvestmentCreditAmt"_s, Either(Dm3468->ce3468Credit, Dm3468->ce3468CreditEntered)}};
    // Each form's total is its own credit.
    const int row = DataObjectRow(DataObject(), Dm3468->so3468);
    if (row < 0)
        return {};
    return {{u"TotalInvestmentCreditAmt"_s, Dm3468->so3468->GetSchItem(row, u"Credit"_s)}};
}

namespace {

// A fuel row holding any entry.
bool X4136_Entered(TCalcSchedule* fuels, int row)
{
    for (const QString& column : TDm4136::FuelColumns())
        if (const ICalcElement* c = fuels->GetSchItem(row, column); c && !c->Text().trimmed().isEmpty())
            return true;
    return false;
}

bool X4136_Listed()
{
    TCalcSchedule* fuels = Dm4136 ? Dm4136->so4136Fuel : nullptr;
    for (int row = 0; fuels && row < fuels->RowCount(); ++row)
        if (X4136_Entered(fuels, row))
            return true;
    return false;
}

}  // namespace

bool TIRS4136::Needed() { return TxmFedFigures::Needed() || (!TDm4136::RatesKnown() && X4136_Listed()); }

bool TIRS4136::CheckForErrors()
{
    TCalcSchedule* fuels = Dm4136 ? Dm4136->so4136Fuel : nullptr;
    bool failed = false;
    const bool listed = X4136_Listed();
    for (int row = 0; fuels && row < fuels->RowCount(); ++row) {
        const auto cell = [fuels, row](const QString& column) {
            const ICalcElement* c = fuels->GetSchItem(row, column);
            return c ? c->Text().trimmed() : QString();
        };
        if (!X4136_Entered(fuels, row) || Dm4136->RowCreditCents(row) || !TDm4136::RatesKnown())
            continue;
        const QString what = u"Form 4136, fuel %1: "_s.arg(row + 1);
        const TFuelLine* line = TDm4136::FindFuelLine(cell(u"Line"_s));
        if (!line)
            GetErrorObj()->AddFatal(what + u"line \"%1\" is no line of the form that takes a credit"_s.arg(cell(u"Line"_s)));
        else if (!Dm4136->RowRateMills(row))
            GetErrorObj()->AddFatal(what + u"line %1's (b) rate \"%2\" must be $1.25 to $1.75 a gallon"_s.arg(
                                               line->Line, Dm4136->ce4136SafRate->Text().trimmed()));
        else
            GetErrorObj()->AddFatal(what + u"(c) gallons \"%1\" must be a number"_s.arg(cell(u"Gallons"_s)));
        failed = true;
    }
    for (size_t i = 0; Dm4136 && i < TDm4136::Registrations().size(); ++i) {
        const QString typed = Dm4136->ce4136RegNum[i]->Text().trimmed();
        if (typed.isEmpty() || TDm4136::RegNumText(typed))
            continue;
        GetErrorObj()->AddFatal(u"Form 4136, line %1: registration number \"%2\" must be 1 to 20 letters and digits"_s.arg(
            TDm4136::Registrations()[i].Line, typed));
        failed = true;
    }
    if (listed && !TDm4136::RatesKnown()) {
        GetErrorObj()->AddFatal(u"Form 4136: the rates of the %1 form are not known to this program, so the fuels "
                                u"listed cannot be counted; enter the credit of line 17 instead"_s.arg(TDm4136::FormYear()));
        failed = true;
    }
    return failed;
}

void TIRS4136::GenXML()
{
    // Each line's fuels: the gallons added up (a group per fuel where the
    // type of use is stated), the credit of the line, or of the lines one
    // bracket holds, after the last of them.
    const std::vector<TFuelLine>& lines = TDm4136::FuelLines();
    TCalcSchedule* fuels = Dm4136 ? Dm4136->so4136Fuel : nullptr;
    const QList<int> rows = Dm4136 ? Dm4136->CreditRows() : QList<int>();
    const auto rowsOf = [&](const TFuelLine& line) {
        QList<int> of;
        for (int row : rows)
            if (TDm4136::FindFuelLine(fuels->GetSchItem(row, u"Line"_s)->Text()) == &line)
                of << row;
        return of;
    };
    const auto gallonsText = [](double gallons) { return QString::number(gallons, 'f', 3).remove(QRegularExpression(u"\\.?0+$"_s)); };
    // A line's number without the letter of its row ("13" of "13a").
    const auto numberOf = [](const TFuelLine& line) { return line.Line.chopped(1); };
    QSet<QString> numbersHeld;
    for (const TFuelLine& line : lines)
        if (!rowsOf(line).isEmpty())
            numbersHeld.insert(numberOf(line));
    qint64 bracketCents = 0;
    bool bracketHeld = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TFuelLine& line = lines[i];
        const QList<int> of = rowsOf(line);
        // The registration number heads its line, where the line has fuel.
        if ((i == 0 || numberOf(lines[i - 1]) != numberOf(line)) && numbersHeld.contains(numberOf(line)))
            for (size_t r = 0; r < TDm4136::Registrations().size(); ++r)
                if (TDm4136::Registrations()[r].Line == numberOf(line))
                    if (const auto number = TDm4136::RegNumText(Dm4136->ce4136RegNum[r]->Text().trimmed()))
                        AddElement(TDm4136::Registrations()[r].Tag, *number);
        if (line.RateEntered && !of.isEmpty()) {
            double gallons = 0;
            for (int row : of)
                gallons += *Dm4136->RowGallons(row);
            StartElement(line.GallonsTag);
            AddElement(u"Rt"_s, QString::number(*Dm4136->SafRateMills() / 1000.0, 'f', 3).remove(QRegularExpression(u"0+$"_s)));
            AddElement(u"GallonsQty"_s, gallonsText(gallons));
            EndElement(line.GallonsTag);
        } else if (line.Typed) {
            for (int row : of) {
                StartElement(line.GallonsTag);
                AddIt(u"NontaxableUseOfFuelTypeCd"_s, fuels->GetSchItem(row, u"UseType"_s)->Text().trimmed());
                AddElement(u"GallonsQty"_s, gallonsText(*Dm4136->RowGallons(row)));
                EndElement(line.GallonsTag);
            }
        } else if (!of.isEmpty()) {
            double gallons = 0;
            for (int row : of)
                gallons += *Dm4136->RowGallons(row);
            AddElement(line.GallonsTag, gallonsText(gallons));
        }
        for (int row : of)
            bracketCents += *Dm4136->RowCreditCents(row);
        bracketHeld = bracketHeld || !of.isEmpty();
        if (i + 1 < lines.size() && lines[i + 1].CreditTag == line.CreditTag)
            continue;
        if (bracketHeld)
            AddElement(line.CreditTag, QString::number((bracketCents + (bracketCents >= 0 ? 50 : -50)) / 100));
        bracketCents = 0;
        bracketHeld = false;
    }
    TxmFedFigures::GenXML();
}

std::vector<TXmlFigure> TIRS4136::Figures() const
{
    if (!Dm4136)
        return {};
    return {{u"TotalFuelTaxCreditAmt"_s, Either(Dm4136->ce4136Credit, Dm4136->ce4136CreditEntered)}};
}

std::vector<TXmlFigure> TIRS4255::Figures() const
{
    if (!Dm4255)
        return {};
    const ICalcElement* tax = Either(Dm4255->ce4255Tax, Dm4255->ce4255TaxEntered);
    // The form of 2024 splits its total into the chapter 1 tax and the tax
    // outside chapter 1; the recapture the module figures is chapter 1 tax,
    // as the 990-T of 2024 carries it.
    if (GetxmlReturn() && GetxmlReturn()->ReturnYear() >= 2024)
        return {{u"<TotalAmountsPYCreditsGrp"_s, nullptr},
                {u"TotalChapter1TaxAmt"_s, tax},
                {u">TotalAmountsPYCreditsGrp"_s, nullptr}};
    return {{u"TotalIncreaseInTaxAmt"_s, tax}};
}

namespace {
// Where line 41's box goes in Form 6765's list: before line 42.
constexpr size_t k6765Line41 = 2;
}  // namespace

std::vector<TXmlFigure> TIRS6765::Figures() const
{
    const TDm6765* r = Dm6765;
    if (!r)
        return {};
    return {
        // Line 36: line 17 or 34 less the credit for differential wage
        // payments, none here; line 38 adds no credit from pass-through
        // entities either.
        {u"NetEmployerDiffWagePymtCrAmt"_s, r->ce6765CreditAB},
        {u"CYResearchCreditAmt"_s, r->ce6765CreditAB},
        {u"PayrollTaxLimitationAmt"_s, r->ce6765PayrollElect},
        {u"PayrollTaxCreditAmt"_s, r->ce6765PayrollCredit},
    };
}

void TIRS6765::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    if (lines.empty())
        return;
    WriteFigures(lines, 0, k6765Line41);
    // An amount elected as a payroll tax credit is the election.
    if (HasAmount(Dm6765->ce6765PayrollElect))
        CheckYes(u"PayrollTaxCreditElectionInd"_s, true);
    WriteFigures(lines, k6765Line41, lines.size());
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
    if (!c || !TDm3800::Form8845Files(GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0))
        return {};
    return {{u"CurrentYearCreditAmt"_s, Either(c->ce8845Credit, c->ce8845CreditEntered)}};
}

std::vector<TXmlFigure> TIRS8941::Figures() const
{
    if (!Dm8941)
        return {};
    // A tax-exempt employer's credit is line 20 (the smaller of line 16 and
    // the payroll taxes); any other's is line 16, which goes to Form 3800.
    const bool taxExempt = DataObject() && DataObject()->Text == u"TaxExempt";
    return {{taxExempt ? u"SmllEmplrHIPTaxExemptCreditAmt"_s : u"SumSmllrAmtAndCreditForHIPAmt"_s,
             Either(Dm8941->ce8941Credit, Dm8941->ce8941CreditEntered)}};
}

// ------------------------------------------------------------- 4952, 8995

std::vector<TXmlFigure> TIRS4952::Figures() const
{
    const TDm4952* f = Dm4952;
    if (!f)
        return {};
    return {
        {u"InvestmentInterestExpenseAmt"_s, f->ce4952Line1},
        {u"PriorYrDisallowInvsmtIntExpAmt"_s, f->ce4952Line2},
        Given(u"TotalInvestmentInterestExpAmt"_s, f->ce4952Line3),
        {u"InvestmentPropGrossIncomeAmt"_s, f->ce4952Line4a},
        {u"InvestmentPropQualDividendsAmt"_s, f->ce4952Line4b},
        Given(u"InvestmentPropNetGrossIncAmt"_s, f->ce4952Line4c),
        {u"InvestmentPropNetDispGainAmt"_s, f->ce4952Line4d},
        Given(u"PropertyDspstnCapGainInvIncAmt"_s, f->ce4952Line4e),
        Given(u"InvestmentNetGainLessSmallAmt"_s, f->ce4952Line4f),
        {u"InvestmentIncomeElectionAmt"_s, f->ce4952Line4g},
        Given(u"InvestmentIncomeAmt"_s, f->ce4952Line4h),
        {u"InvestmentExpenseAmt"_s, f->ce4952Line5},
        Given(u"NetInvestmentIncomeAmt"_s, f->ce4952Line6),
        Given(u"DisallowedCarryForwardExpAmt"_s, f->ce4952Line7),
        Given(u"InvestmentInterestExpDeductAmt"_s, f->ce4952Line8),
    };
}

// Lines 4, 5, 8 to 10 and 13 the module figures the deduction through
// without keeping them.
std::vector<TXmlFigure> TIRS8995::Figures() const
{
    const TDm8995* q = Dm8995;
    if (!q)
        return {};
    return {
        {u"TotQlfyBusinessIncomeOrLossAmt"_s, q->ce8995QBI},
        {u"PYQlfyBusinessNetLossCfwdAmt"_s, q->ce8995QBILossCO},
        {u"QlfyREITDivPTPIncomeLossAmt"_s, q->ce8995REIT},
        {u"PYQlfyREITDivPTPLossCfwdAmt"_s, q->ce8995REITLossCO},
        Given(u"TaxableIncomeBeforeQBIDedAmt"_s, q->ce8995TaxableIncome),
        Given(u"NetCapitalGainAmt"_s, q->ce8995NetCapGain),
        Given(u"IncomeLimitationAmt"_s, q->ce8995IncomeLimit),
        Given(u"QualifiedBusinessIncomeDedAmt"_s, q->ce8995Deduction),
        Given(u"TotQlfyBusLossCarryforwardAmt"_s, q->ce8995QBILossNext),
        Given(u"TotQlfyREITDivPTPLossCfwdAmt"_s, q->ce8995REITLossNext),
    };
}

bool TIRS8995A::Needed() { return Using8995A() && TxmFedFigures::Needed(); }

std::vector<TXmlFigure> TIRS8995A::Figures() const
{
    const TDm8995* q = Dm8995;
    if (!q)
        return {};
    const T8995Figures f = Figures8995(*q);
    FComponent.SetText(f.QBIComponent.Text());
    // Part III is the form's only within the phase-in range.
    const int year = DmFed ? DmFed->ReturnYear : 0;
    const qint64 taxable = q->ce8995TaxableIncome->AsAmount();
    FAboveThreshold.SetText(QBIInPhaseInRange(taxable, year) ? QString::number(taxable - QBIThreshold(year))
                                                             : QString());
    FREITNet.SetText(f.REITNet.Text());
    FREITComponent.SetText(f.REITComponent.Text());
    FBeforeLimit.SetText(f.BeforeLimit.Text());
    FAboveCapGain.SetText(f.AboveCapGain.Text());
    return {
        // The module's entries make the form.
        {QString(), q->ce8995QBI},
        {QString(), q->ce8995QBILossCO},
        Given(u"TotalQBIComponentAmt"_s, &FComponent),
        Given(u"TaxableIncomeBeforeQBIDedAmt"_s, q->ce8995TaxableIncome),
        Given(u"TXIBfrQBIDedLessThresholdAmt"_s, &FAboveThreshold),
        {u"QlfyREITDivPTPIncomeLossAmt"_s, q->ce8995REIT},
        {u"PYQlfyREITDivPTPLossCfwdAmt"_s, q->ce8995REITLossCO},
        Given(u"TotQlfyREITDivPTPIncomeAmt"_s, &FREITNet),
        Given(u"REITPTPComponentAmt"_s, &FREITComponent),
        Given(u"QBIDedBfrIncomeLimitationAmt"_s, &FBeforeLimit),
        Given(u"NetCapitalGainAmt"_s, q->ce8995NetCapGain),
        Given(u"AdjustedTaxableIncomeAmt"_s, &FAboveCapGain),
        Given(u"IncomeLimitationAmt"_s, q->ce8995IncomeLimit),
        Given(u"QBIDedBeforeDPADSect199AgAmt"_s, q->ce8995Deduction),
        Given(u"QualifiedBusinessIncomeDedAmt"_s, q->ce8995Deduction),
        Given(u"TotQlfyREITDivPTPLossCfwdAmt"_s, q->ce8995REITLossNext),
    };
}

bool TIRS8995AScheduleC::Needed() { return Print8995ASchCGetInUse() && TxmFedFigures::Needed(); }

std::vector<TXmlFigure> TIRS8995AScheduleC::Figures() const
{
    const TDm8995* q = Dm8995;
    if (!q)
        return {};
    return {
        {QString(), q->ce8995QBI},
        {u"PYQlfyBusinessNetLossCfwdAmt"_s, q->ce8995QBILossCO},
        Given(u"QlfyBusLossCarryforwardAmt"_s, q->ce8995QBILossNext),
    };
}

// --------------------------------------------------------------------- 8283

namespace {

QString X4562_MonthAndYear(const QString& text, int taxYear);

// What of an address the IRS would not take whole, and the part of it at
// fault ("Country"; none when it takes it).
struct X8283_AddressProblem {
    const char16_t* Part = nullptr;
    QString Message;
    // The table's column of the part, for the columns that name an address's parts after one
    // name ("PriorOrg": "PriorOrgCountry"; "Donee": "DoneeCountry").
    QString Column(const QString& prefix) const { return prefix + QString::fromUtf16(Part); }
};

// Abroad the state and ZIP code fields hold the province and the postal
// code. whole: the IRS takes the address only with every part its type
// requires (street and city, and in the United States state and ZIP code).
X8283_AddressProblem X8283_CheckAddress(const TPostalAddress& address, bool whole)
{
    if (address.Empty())
        return {};
    if (whole && !address.Complete())
        return {u"Address", u": the address is incomplete"_s};
    if (address.Abroad()) {
        if (!GoodCountryCode(IrsCountry(address.Country)))
            return {u"Country", u": \""_s + address.Country + u"\" is no country the IRS knows"_s};
        if (address.State.size() > 17)
            return {u"State", u": the IRS takes a province of 17 characters at most"_s};
        if (address.Zip.size() > 16)
            return {u"Zip", u": the IRS takes a foreign postal code of 16 characters at most"_s};
        return {};
    }
    if (!address.State.isEmpty() && !GoodStateCode(address.State, false))
        return {u"State", u": \""_s + address.State + u"\" is no state code (a foreign address takes its country)"_s};
    const qsizetype digits = IrsDigits(address.Zip).size();
    if (!address.Zip.isEmpty() && digits != 5 && digits != 9)
        return {u"Zip", u": \""_s + address.Zip + u"\" is no ZIP code of 5 or 9 digits"_s};
    return {};
}

// Part III's description as the IRS takes it.
constexpr int X8283_PartThreeChars = 25;

}  // namespace

bool TIRS8283::Needed() { return Dm8283 && Dm8283->Needs8283(); }

namespace {

// A name typed whole, as the IRS's first and last names of it: the last
// word the last name.
std::pair<QString, QString> X8283_NameParts(const QString& name)
{
    const QString full = name.simplified();
    const qsizetype space = full.lastIndexOf(u' ');
    if (space < 0)
        return {full, {}};
    return {full.left(space), full.mid(space + 1)};
}

}  // namespace

bool TIRS8283::CheckForErrors()
{
    if (!Dm8283)
        return false;
    TErrorEntry& errors = *GetErrorObj();
    const int before = errors.Count(TErrorKind::Fatal);
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.InputContrib) : nullptr;
    TCalcSchedule& list = *Dm8283->so8283;
    for (int r : Dm8283->PropertyRows()) {
        const auto at = [r](const char16_t* column) { return QString::number(r) + u',' + QString::fromUtf16(column); };
        const QString line = u"Form 8283, Section A, line 1, row %1, "_s.arg(r + 1);
        const QString donee = list.GetSchItem(r, u"Donee")->Text().trimmed();
        const QString doneeField = line + u"(a) Name of donee organization"_s;
        if (donee.isEmpty())
            errors.AddFatal(page, at(u"Donee"), doneeField + u" must be entered"_s);
        else
            errors.CheckBusinessName(page, at(u"Donee"), doneeField, donee);
        if (list.GetSchItem(r, u"Description")->Text().trimmed().isEmpty())
            errors.AddFatal(page, at(u"Description"), line + u"(c) Description of donated property must be entered"_s);
        // The IRS takes the donee's address only whole.
        const X8283_AddressProblem problem = X8283_CheckAddress(Dm8283->SectionADoneeAddress(r), true);
        if (problem.Part) {
            const QString column = problem.Column(u"Donee"_s);
            errors.AddFatal(page, QString::number(r) + u',' + column,
                            line + TDm8283::ColumnCaption(TDm8283::SectionADoneeAddressColumns(), column) +
                                problem.Message);
        }
    }
    CheckSectionB(errors, page);
    return errors.Count(TErrorKind::Fatal) > before;
}

void TIRS8283::CheckSectionB(TErrorEntry& errors, TQoformInfo* page)
{
    // What the IRS takes of a text; longer, it would go out cut.
    static const struct {
        const char16_t* Column;
        int Chars;
    } kLimits[] = {{u"Description", 100}, {u"Condition", 100}, {u"HowAcquired", 35}, {u"Location", 35}};
    TCalcSchedule& items = *Dm8283->so8283B;
    const QList<int> rows = Dm8283->SectionBRows();
    for (int n = 0; n < rows.size(); ++n) {
        const auto caption = [](QStringView column) {
            return TDm8283::ColumnCaption(TDm8283::SectionBColumns(), column);
        };
        // The row and column of Section B's list on the page ("row,column,grid").
        const auto at = [&](QStringView column) { return u"%1,%2,grso8283B"_s.arg(rows[n]).arg(column); };
        const auto text = [&](const char16_t* column) {
            return items.GetSchItem(rows[n], QStringView(column))->Text().trimmed();
        };
        const QString item = u"Form 8283, Section B, item %1, "_s.arg(TDm8283::PropertyLetter(n));
        if (text(u"Description").isEmpty())
            errors.AddFatal(page, at(u"Description"), item + caption(u"Description") + u" must be entered"_s);
        const QString acquired = text(u"Acquired");
        if (!acquired.isEmpty() && acquired.compare(u"Various", Qt::CaseInsensitive) != 0 &&
            X4562_MonthAndYear(acquired, DmFed ? DmFed->ReturnYear : 0).isEmpty())
            errors.AddFatal(page, at(u"Acquired"),
                            item + caption(u"Acquired") + u": \""_s + acquired +
                                u"\" is no month and year (mm/yyyy), nor \"Various\""_s);
        errors.CheckPersonName(page, at(u"Possessor"), item + caption(u"Possessor"), text(u"Possessor"),
                               TPersonNameType::NameLine1);
        for (const auto& limit : kLimits)
            if (text(limit.Column).size() > limit.Chars)
                errors.AddFatal(page, at(limit.Column),
                                item + caption(limit.Column) + u": the IRS takes %1 characters at most"_s.arg(limit.Chars));
        // The IRS takes line 4c's organization only with its whole address.
        const X8283_AddressProblem problem = X8283_CheckAddress(Dm8283->PriorOrgAddress(rows[n]), true);
        if (problem.Part)
            errors.AddFatal(page, at(problem.Column(u"PriorOrg"_s)),
                            item + caption(problem.Column(u"PriorOrg"_s)) + problem.Message);
    }
    const auto line = [](const QString& element) {
        for (const TFormLine& l : TDm8283::SectionBLines())
            if (l.Element == element)
                return l;
        return TFormLine{};
    };
    for (const auto& [who, address] :
         {std::pair{u"Appraiser"_s, Dm8283->AppraiserAddress()}, std::pair{u"Donee"_s, Dm8283->DoneeAddress()}}) {
        const X8283_AddressProblem problem = X8283_CheckAddress(address, false);
        if (!problem.Part)
            continue;
        const TFormLine field = line(u"ce8283B"_s + who + QString::fromUtf16(problem.Part));
        errors.AddFatal(page, u"ed"_s + field.Element,
                        u"Form 8283, Section B, Part %1, "_s.arg(field.Part == 4 ? u"IV"_s : u"V"_s) + field.Caption +
                            problem.Message);
    }
    CheckPartThree(errors, page);
}

void TIRS8283::CheckPartThree(TErrorEntry& errors, TQoformInfo* page)
{
    QStringList letters;
    for (int n = 0; n < Dm8283->SectionBRows().size(); ++n)
        letters << TDm8283::PropertyLetter(n);
    TCalcSchedule& table = *Dm8283->so8283P3;
    for (int row : Dm8283->PartThreeRows()) {
        const auto caption = [](int column) { return QString::fromUtf16(TDm8283::PartThreeColumns()[column].Caption); };
        const auto at = [row](const char16_t* column) { return u"%1,%2,grso8283P3"_s.arg(row).arg(QString::fromUtf16(column)); };
        const QString where = u"Form 8283, Section B, Part III, row %1, "_s.arg(row + 1);
        const QString letter = table.GetSchItem(row, u"Letter")->Text().trimmed().toUpper();
        const QString description = table.GetSchItem(row, u"Description")->Text().trimmed();
        if (letter.isEmpty())
            errors.AddFatal(page, at(u"Letter"), where + caption(0) + u" must be entered"_s);
        else if (!letters.contains(letter))
            errors.AddFatal(page, at(u"Letter"),
                            where + caption(0) + u": \""_s + letter + u"\" is no property of Part I"_s);
        if (description.isEmpty())
            errors.AddFatal(page, at(u"Description"), where + caption(1) + u" must be entered"_s);
        else if (description.size() > X8283_PartThreeChars)
            errors.AddFatal(page, at(u"Description"),
                            where + caption(1) + u": the IRS takes %1 characters at most"_s.arg(X8283_PartThreeChars));
    }
    // The appraiser's name goes out as a first and a last name, each in its
    // own type.
    const auto [first, last] = X8283_NameParts(Dm8283->SectionBLine(u"ce8283BAppraiserName"_s)->Text());
    const QString appraiser = u"Form 8283, Section B, Part IV, Appraiser name"_s;
    errors.CheckPersonName(page, u"edce8283BAppraiserName"_s, appraiser + u" (first name)"_s, first,
                           TPersonNameType::FirstOrLast);
    errors.CheckPersonName(page, u"edce8283BAppraiserName"_s, appraiser + u" (last name, its last word)"_s, last,
                           TPersonNameType::FirstOrLast);
}

void TIRS8283::GenXML()
{
    TCalcSchedule& list = *Dm8283->so8283;
    for (int r : Dm8283->PropertyRows()) {
        StartElement(u"InformationOnDonatedProperty"_s);
        const QString donee = list.GetSchItem(r, u"Donee")->Text().trimmed();
        if (!donee.isEmpty())
            AddBusName(u"DoneeOrganizationName"_s, donee);
        AddPostalAddress(*this, u"DoneeOrganizationUSAddress"_s, u"DoneeOrganizationFrgnAddress"_s,
                         Dm8283->SectionADoneeAddress(r));
        AddIt(u"DonatedPropertyDesc"_s, list.GetSchItem(r, u"Description")->Text().trimmed());
        AddIt(u"FairMarketValueAmt"_s, list.GetSchItem(r, u"Amount"));
        EndElement(u"InformationOnDonatedProperty"_s);
    }
    GenSectionB();
}

namespace {

const ICalcElement* X8283_Line(const char16_t* element)
{
    return Dm8283->SectionBLine(u"ce8283B"_s + QString::fromUtf16(element));
}

QString X8283_Text(const char16_t* element) { return X8283_Line(element)->Text().trimmed(); }

// The kinds of property of line 2 under the IRS's elements.
const std::vector<TFormLineTag>& X8283_KindTags()
{
    static const std::vector<TFormLineTag> tags = {
        {u"ce8283B2a"_s, u"ArtWorthAtLeast20000DollarsInd"_s}, {u"ce8283B2b"_s, u"QualifiedConservationContriInd"_s},
        {u"ce8283B2c"_s, u"EquipmentInd"_s},                   {u"ce8283B2d"_s, u"ArtWorthLssThan20000DollarsInd"_s},
        {u"ce8283B2e"_s, u"OtherRealEstateInd"_s},             {u"ce8283B2f"_s, u"SecuritiesInd"_s},
        {u"ce8283B2g"_s, u"CollectiblesInd"_s},                {u"ce8283B2h"_s, u"IntellectualPropertyInd"_s},
        {u"ce8283B2i"_s, u"VehicleInd"_s},                     {u"ce8283B2j"_s, u"ClothingHouseholdItemsInd"_s},
        {u"ce8283B2k"_s, u"OtherInd"_s},
    };
    return tags;
}

// A person's name as the IRS takes it: the last word the last name.
void X8283_PersonName(TxmlBaseClass& out, const QString& tag, const QString& name)
{
    const auto [first, last] = X8283_NameParts(name);
    if (first.isEmpty())
        return;
    out.StartElement(tag);
    out.AddPerson(u"PersonFirstNm"_s, first);
    if (!last.isEmpty())
        out.AddPerson(u"PersonLastNm"_s, last);
    out.EndElement(tag);
}

}  // namespace

void TIRS8283::GenSectionB()
{
    WriteFormLines(*this, Dm8283, TDm8283::SectionBLines(), X8283_KindTags());
    TCalcSchedule& items = *Dm8283->so8283B;
    const QList<int> rows = Dm8283->SectionBRows();
    const int year = DmFed ? DmFed->ReturnYear : 0;
    for (int n = 0; n < rows.size(); ++n) {
        const auto cell = [&](const char16_t* column) { return items.GetSchItem(rows[n], QStringView(column)); };
        const auto text = [&](const char16_t* column) { return cell(column)->Text().trimmed(); };
        StartElement(u"PropertyInformation"_s);
        AddIt(u"PropertyId"_s, TDm8283::PropertyLetter(n));
        AddIt(u"DonatedPropertyDesc"_s, text(u"Description"));
        AddIt(u"DonatedPropertyPhysicalCondTxt"_s, text(u"Condition"));
        AddIt(u"AppraisedFairMarketValueAmt"_s, cell(u"Appraised"));
        const QString acquired = text(u"Acquired");
        AddIt(u"DonorAcquiredDt"_s, acquired.compare(u"Various", Qt::CaseInsensitive) == 0
                                        ? u"VARIOUS"_s
                                        : X4562_MonthAndYear(acquired, year));
        AddIt(u"DonorAcquisitionDesc"_s, text(u"HowAcquired"));
        AddIt(u"DonorCostOrAdjustedBasisAmt"_s, cell(u"Basis"));
        AddIt(u"BargainSalesReceivedAmt"_s, cell(u"Bargain"));
        AddIt(u"DeductionClaimedAmt"_s, cell(u"Claimed"));
        AddDate(u"ContributionDt"_s, cell(u"Date"));
        AddIt(u"TotalDeductionClaimedThisTYAmt"_s, cell(u"ThisYear"));
        AddIt(u"TotalDeductionClaimedPrTYAmt"_s, cell(u"PriorYears"));
        AddBusName(u"OrganizationNm"_s, text(u"PriorOrg"));
        AddPostalAddress(*this, u"OrganizationUSAddress"_s, u"OrganizationForeignAddress"_s,
                         Dm8283->PriorOrgAddress(rows[n]));
        AddIt(u"TangiblePropertyLocationTxt"_s, text(u"Location"));
        AddIt(u"PersonPossessingPropPersonNm"_s, IrsPersonName(text(u"Possessor"), TPersonNameType::NameLine1));
        YesOrNo(u"DonatedPropertyRestrictionInd"_s, cell(u"Restricted"));
        YesOrNo(u"DonatedPropertyRightsGivenInd"_s, cell(u"RightsGiven"));
        YesOrNo(u"DonatedPropertyLimitingRstrInd"_s, cell(u"UseLimited"));
        EndElement(u"PropertyInformation"_s);
    }
    TCalcSchedule& partThree = *Dm8283->so8283P3;
    for (int row : Dm8283->PartThreeRows()) {
        StartElement(u"PropertyIdLetterAndDescGrp"_s);
        AddIt(u"PropertyId"_s, partThree.GetSchItem(row, u"Letter")->Text().trimmed().toUpper());
        AddIt(u"DonatedPropertyDesc"_s, partThree.GetSchItem(row, u"Description")->Text().trimmed());
        EndElement(u"PropertyIdLetterAndDescGrp"_s);
    }
    X8283_PersonName(*this, u"AppraiserName"_s, X8283_Text(u"AppraiserName"));
    AddIt(u"AppraiserTitleTxt"_s, X8283_Text(u"AppraiserTitle"));
    AddDate(u"AppraiserSignedDt"_s, X8283_Line(u"AppraiserDate"));
    AddPostalAddress(*this, u"AppraiserUSAddress"_s, u"AppraiserForeignAddress"_s, Dm8283->AppraiserAddress());
    AddIt(u"AppraiserIdentifyingNum"_s, X8283_Text(u"AppraiserId"));
    AddDate(u"ReceivedDt"_s, X8283_Line(u"DoneeReceived"));
    YesOrNo(u"UsePropertyForUnrelatedUseInd"_s, X8283_Line(u"DoneeUnrelated"));
    AddBusName(u"DoneeName"_s, X8283_Text(u"DoneeName"));
    AddEIN(u"DoneeEIN"_s, X8283_Line(u"DoneeEIN"));
    AddPostalAddress(*this, u"DoneeUSAddress"_s, u"DoneeForeignAddress"_s, Dm8283->DoneeAddress());
}

namespace {

QString X8283_ItemCell(int item, const char16_t* column)
{
    const QList<int> rows = Dm8283 ? Dm8283->SectionBRows() : QList<int>();
    return item >= 0 && item < rows.size() ? Dm8283->so8283B->GetSchItem(rows[item], QStringView(column))->Text().trimmed()
                                           : QString();
}

// The statement's reference to the form, and who files it.
void X8283_Filer(TxmlBaseClass& out)
{
    if (DmFed) {
        out.AddBusName(u"BusinessName"_s, DmFed->GenInfo.Name, DmFed->GenInfo.Name2);
        out.AddEIN(u"EIN"_s, DmFed->GenInfo.EIN);
    }
}

}  // namespace

int TxmRestrictedUseStatement::GetItemCount() { return Dm8283 ? int(Dm8283->SectionBRows().size()) : 0; }

bool TxmRestrictedUseStatement::NeedItem(int index)
{
    if (X8283_ItemCell(index, u"Terms").isEmpty())
        return false;
    for (const char16_t* question : {u"Restricted", u"RightsGiven", u"UseLimited"})
        if (IsYes(X8283_ItemCell(index, question)))
            return true;
    return false;
}

void TxmRestrictedUseStatement::GenXMLItem(int index)
{
    StartElement(u"RestrictedUseAgreementDetail"_s);
    AddIt(u"ExplanationTxt"_s, X8283_ItemCell(index, u"Terms"));
    EndElement(u"RestrictedUseAgreementDetail"_s);
}

int Txm8283OrigRptList::GetItemCount() { return Dm8283 ? int(Dm8283->OriginalReturnRows().size()) : 0; }

void Txm8283OrigRptList::GenXMLItem(int index)
{
    const int row = Dm8283->OriginalReturnRows().value(index);
    const QString name = Dm8283->so8283Orig->GetSchItem(row, u"Name")->Text().trimmed();
    const QString id = Dm8283->so8283Orig->GetSchItem(row, u"Id")->Text().trimmed();
    AddBusName(u"BusinessName"_s, name);
    AddEIN(u"EIN"_s, id);
    AddIt(u"FormLineOrInstructionRefTxt"_s, u"Form 8283"_s);
    AddIt(u"Desc"_s, u"Tax return where the noncash charitable contribution was originally reported"_s);
}

int Txm8283PartialInterestMultiProp::GetItemCount()
{
    const qsizetype items = Dm8283 ? Dm8283->PartTwoItems().size() : 0;
    return items > 1 ? int(items) : 0;
}

void Txm8283PartialInterestMultiProp::GenXMLItem(int index)
{
    const int item = Dm8283->PartTwoItems().value(index);
    X8283_Filer(*this);
    AddIt(u"FormLineOrInstructionRefTxt"_s, u"Form 8283, Section B, Part II"_s);
    AddIt(u"Desc"_s, u"Property "_s + TDm8283::PropertyLetter(item));
    AddIt(u"AttachmentInformationSmllDesc"_s, Dm8283->PartTwoAnswers(item).join(u"; "_s));
}

void Gen8283SupportingXML(TxmForm* list, const QString&)
{
    list->SetupSection<TxmRestrictedUseStatement>(u"RestrictedUseStatement"_s, u"RestrictedUseStatement"_s);
}

void Gen8283Notes(TxmForm* list, QStringList& listed)
{
    listed << u"GeneralDependencySmall"_s << u"GeneralDependencySmall"_s;
    list->SetupSection<Txm8283OrigRptList>(u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s);
    list->SetupSection<Txm8283PartialInterestMultiProp>(u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s);
}

// --------------------------------------------------------------------- 4562

namespace {

// Column (b) of line 19 as the forms keep it: "mm/yy" from the register,
// or what the preparer typed. A line of assets placed in service in
// different months says so in words; it has no month to report.
QString X4562_MonthAndYear(const QString& text, int taxYear)
{
    const QString t = text.trimmed();
    // A full date gives its month; "mm/yy", "m/yyyy" and "yyyy-mm" are the
    // month and year themselves.
    QDate date = mdyToDateTime(t);
    if (!date.isValid()) {
        static const QRegularExpression monthYear(u"^(\\d{1,2})[/-](\\d{2}|\\d{4})$"_s);
        static const QRegularExpression yearMonth(u"^(\\d{4})-(\\d{1,2})$"_s);
        int month = 0, year = 0;
        if (const auto m = monthYear.match(t); m.hasMatch()) {
            month = m.captured(1).toInt();
            year = m.captured(2).toInt();
            if (m.capturedLength(2) == 2)
                year = ExpandYear(year, taxYear);
        } else if (const auto y = yearMonth.match(t); y.hasMatch()) {
            year = y.captured(1).toInt();
            month = y.captured(2).toInt();
        }
        date = QDate(year, month, 1);
    }
    return date.isValid() && date.year() >= 1000 ? date.toString(u"yyyy-MM"_s) : QString();
}

QString X4562_RecoveryPeriod(const QString& text)
{
    // "5", "27.5", "39 yrs."; a line of assets with different periods says so
    // in words, and the IRS's period is a number.
    static const QRegularExpression period(u"^(\\d{1,2})(\\.\\d)?\\s*(yrs?\\.?|years?)?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = period.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return m.captured(1).toInt() == 0 && m.captured(2).isEmpty() ? QString() : m.captured(1) + m.captured(2);
}

// A row of lines 19 and 20: its group and the columns of the form that
// group holds, in the schema's order (b) to (g); nullptr where the group has
// no such column.
struct T4562Row {
    const char16_t* Group;
    const char16_t* Date;        // (b) month and year placed in service
    const char16_t* Basis;       // (c)
    const char16_t* Period;      // (d)
    const char16_t* Convention;  // (e)
    const char16_t* Method;      // (f)
    const char16_t* Deprec;      // (g)
};

constexpr T4562Row GdsRows[] = {
    {u"GDS3YearProperty", nullptr, u"GDS3YrBasis", u"GDS3YrLife", u"GDS3YrConvention", u"GDS3YrMethod", u"GDS3YrDeprec"},
    {u"GDS5YearProperty", nullptr, u"GDS5YrBasis", u"GDS5YrLife", u"GDS5YrConvention", u"GDS5YrMethod", u"GDS5YrDeprec"},
    {u"GDS7YearProperty", nullptr, u"GDS7YrBasis", u"GDS7YrLife", u"GDS7YrConvention", u"GDS7YrMethod", u"GDS7YrDeprec"},
    {u"GDS10YearProperty", nullptr, u"GDS10YrBasis", u"GDS10YrLife", u"GDS10YrConvention", u"GDS10YrMethod",
     u"GDS10YrDeprec"},
    {u"GDS15YearProperty", nullptr, u"GDS15YrBasis", u"GDS15YrLife", u"GDS15YrConvention", u"GDS15YrMethod",
     u"GDS15YrDeprec"},
    {u"GDS20YearProperty", nullptr, u"GDS20YrBasis", u"GDS20YrLife", u"GDS20YrConvention", u"GDS20YrMethod",
     u"GDS20YrDeprec"},
    {u"GDS25YearProperty", nullptr, u"GDS25YrBasis", nullptr, u"GDS25YrConvention", nullptr, u"GDS25YrDeprec"},
    {u"GDSResidentialRentalProperty", u"GDSResDateAcq1", u"GDSResBasis1", nullptr, nullptr, nullptr, u"GDSResDeprec1"},
    {u"GDSResidentialRentalProperty", u"GDSResDateAcq2", u"GDSResBasis2", nullptr, nullptr, nullptr, u"GDSResDeprec2"},
    {u"GDSNonRsdntlRealProp", u"GDSNonResDateAcq1", u"GDSNonResBasis1", nullptr, nullptr, nullptr, u"GDSNonResDeprec1"},
    // The second row of line 19i is the property of a period other than 39 years.
    {u"GDSNonRsdntlRealPropSpecify", u"GDSNonResDateAcq2", u"GDSNonResBasis2", u"GDSNonResLife", nullptr, nullptr,
     u"GDSNonResDeprec2"},
};

constexpr T4562Row AdsRows[] = {
    {u"ADSClassLifeProperty", nullptr, u"ADSClassBasis", u"ADSClassLife", u"ADSClassConvention", nullptr,
     u"ADSClassDeprec"},
    {u"ADS12YearProperty", nullptr, u"ADS12YrBasis", nullptr, u"ADS12YrConvention", nullptr, u"ADS12YrDeprec"},
    {u"ADS30YearProperty", u"ADS30YrDateAcq", u"ADS30YrBasis", nullptr, nullptr, nullptr, u"ADS30YrDeprec"},
    {u"ADS40YearProperty", u"ADS40YrDateAcq", u"ADS40YrBasis", nullptr, nullptr, nullptr, u"ADS40YrDeprec"},
};

const QString& X4562_Text(const ICalcElement* element)
{
    static const QString none;
    return element ? element->Text() : none;
}

// What a form's list row holds in a column; "" when the list has no such column.
QString X4562_Cell(TCalcSchedule* list, int row, QStringView column)
{
    return list && list->Def().IndexOf(column) >= 0 ? list->GetSchItem(row, column)->Text().trimmed() : QString();
}

int X4562_Rows(TCalcSchedule* list) { return list ? list->RowCount() : 0; }

// A text of the IRS type's length: cut at a word rather than refused whole.
QString X4562_Fit(const QString& text, int width)
{
    const QString t = text.simplified();
    if (t.size() <= width)
        return t;
    const int cut = int(t.left(width + 1).lastIndexOf(u' '));
    return (cut > 0 ? t.left(cut) : t.left(width)).trimmed();
}

template <size_t N>
void WriteRows(TxmlBaseClass& out, TCalcSchedule& forms, int form, int taxYear, const QString& part,
               const T4562Row (&rows)[N])
{
    auto text = [&](const char16_t* column) {
        return column ? forms.GetSchItem(form, QStringView(column))->Text() : QString();
    };
    bool opened = false;
    for (const T4562Row& row : rows) {
        if (IsBlank(text(row.Basis)) && IsBlank(text(row.Deprec)))
            continue;
        if (!opened)
            out.StartElement(part);
        opened = true;
        const QString group = QString::fromUtf16(row.Group);
        out.StartElement(group);
        if (row.Date)
            if (const QString month = X4562_MonthAndYear(text(row.Date), taxYear); !month.isEmpty())
                out.AddElement(u"MonthAndYearPlacedInServiceDt"_s, month);
        out.AddIt(u"BasisForDepreciationAmt"_s, text(row.Basis));
        if (const QString period = X4562_RecoveryPeriod(text(row.Period)); !period.isEmpty())
            out.AddElement(u"RecoveryPrd"_s, period);
        if (const QString convention = Form4562Convention(text(row.Convention)); !convention.isEmpty())
            out.AddElement(u"DepreciationConventionCd"_s, convention);
        if (const QString method = Form4562Method(text(row.Method)); !method.isEmpty())
            out.AddElement(u"DepreciationMethodCd"_s, method);
        out.AddIt(u"DepreciationDeductionAmt"_s, text(row.Deprec));
        out.EndElement(group);
    }
    if (opened)
        out.EndElement(part);
}

// The convention of a listed property row: the preparer's code, or the
// register's mark of a mid-quarter asset; a MACRS asset without the mark
// takes the half-year convention.
// Lines 26 and 27: one group per row of the form's listed property.
void X4562_WriteListed(TxmlBaseClass& out, TCalcSchedule* list, bool moreThanHalf)
{
    const QString group = moreThanHalf ? u"MoreThanHalfBusinessUseProp"_s : u"LessThanHalfBusinessUseProp"_s;
    for (int r = 0; r < X4562_Rows(list); ++r) {
        auto cell = [&](QStringView column) { return X4562_Cell(list, r, column); };
        if (!TxmlBaseClass::HasValues(QStringList{cell(u"Description"), cell(u"Cost"), cell(u"Basis"), cell(u"Deprec"), cell(u"Sec179")}))
            continue;
        out.StartElement(group);
        out.AddIt(u"PropertyDesc"_s, X4562_Fit(cell(u"Description"), 20));
        out.AddIt(u"PlacedInServiceDt"_s, cell(u"DateAcq"));
        out.AddRatio(u"BusinessInvestmentUsePct"_s, cell(u"Percent"));
        out.AddIt(u"CostOrOtherBasisAmt"_s, cell(u"Cost"));
        out.AddIt(u"BasisForDepreciationAmt"_s, cell(u"Basis"));
        if (const QString period = X4562_RecoveryPeriod(cell(u"Life")); !period.isEmpty())
            out.AddElement(u"RecoveryPrd"_s, period);
        const QString convention = Form4562ListedConvention(cell(u"Convention"), cell(u"Method"));
        if (moreThanHalf) {
            const QString method = Form4562Method(cell(u"Method"));
            if (!method.isEmpty() && method != u"Various" && !convention.isEmpty())
                out.AddElement(u"DeprecMthdAndConventionTypeCd"_s, method + u'-' + convention);
        } else if (!convention.isEmpty()) {
            out.AddElement(u"DepreciationConventionAndPreCd"_s, convention);
        }
        out.AddIt(u"DepreciationDeductionAmt"_s, cell(u"Deprec"));
        if (moreThanHalf)
            out.AddIt(u"ElectedSection179CostAmt"_s, cell(u"Sec179"));
        out.EndElement(group);
    }
}

// A sum of list cells: empty when no cell holds a figure ("0" is one).
QString X4562_Sum(std::initializer_list<std::pair<TCalcSchedule*, QStringView>> columns, const QString& start = {})
{
    bool any = !IsBlank(start);
    qint64 sum = any ? AmountOf(start) : 0;
    for (const auto& [list, column] : columns)
        for (int r = 0; r < X4562_Rows(list); ++r)
            if (const QString text = X4562_Cell(list, r, column); !text.isEmpty()) {
                any = true;
                sum += AmountOf(text);
            }
    return any ? QString::number(sum) : QString();
}

// Lines 30 to 36, one group per vehicle. Line 32 is what line 33's total
// leaves after lines 30 and 31; a vehicle whose use is given as a percentage
// has no miles to report.
void X4562_WriteVehicles(TxmlBaseClass& out, TCalcSchedule* vehicles)
{
    static const QRegularExpression count(u"^-?[\\d,]+$"_s);
    for (int v = 0; v < X4562_Rows(vehicles); ++v) {
        auto cell = [&](QStringView column) { return X4562_Cell(vehicles, v, column); };
        auto miles = [&](QStringView column) {
            const QString text = cell(column);
            return count.match(text).hasMatch() ? text : QString();
        };
        const QString business = miles(u"BusMiles"), commuting = miles(u"CommMiles"), total = miles(u"TotMiles");
        QString other;
        if (!total.isEmpty()) {
            const qint64 rest = AmountOf(total) - AmountOf(business) - AmountOf(commuting);
            if (rest >= 0)
                other = QString::number(rest);
        }
        if (!TxmlBaseClass::HasValues(QStringList{business, commuting, total, cell(u"PersUse"), cell(u"PrinUse"), cell(u"OthVeh")}))
            continue;
        out.StartElement(u"VehicleUsage"_s);
        out.AddIt(u"BusinessMilesCnt"_s, business);
        out.AddIt(u"CommutingMilesCnt"_s, commuting);
        out.AddIt(u"OtherPersonalMilesCnt"_s, other);
        out.AddIt(u"TotalMilesCnt"_s, total);
        out.YesOrNo(u"VehicleAvailableOffDutyHrsInd"_s, cell(u"PersUse"));
        out.YesOrNo(u"UsedPrimarilyByOwnerInd"_s, cell(u"PrinUse"));
        out.YesOrNo(u"AnotherVehicleForPrsnlUseInd"_s, cell(u"OthVeh"));
        out.EndElement(u"VehicleUsage"_s);
    }
}

// Line 42: the amortization of costs that begins this year.
void X4562_WriteAmortization(TxmlBaseClass& out, TCalcSchedule* costs)
{
    bool opened = false;
    for (int r = 0; r < X4562_Rows(costs); ++r) {
        auto cell = [&](QStringView column) { return X4562_Cell(costs, r, column); };
        if (!TxmlBaseClass::HasValues(QStringList{cell(u"Description"), cell(u"Cost"), cell(u"Deprec")}))
            continue;
        if (!opened)
            out.StartElement(u"AmortizationInfo"_s);
        opened = true;
        out.StartElement(u"AmortizationInfoTable"_s);
        out.AddIt(u"CostDesc"_s, X4562_Fit(cell(u"Description"), 20));
        out.AddIt(u"AmortizationBeginDt"_s, cell(u"DateAcq"));
        out.AddIt(u"AmortizableAmt"_s, cell(u"Cost"));
        out.AddIt(u"CodeSectionTxt"_s, X4562_Fit(cell(u"AmortCode"), 25));
        out.AddIt(u"AmortizationPeriodOrPctTxt"_s, X4562_Fit(cell(u"Life"), 6));
        out.AddIt(u"AmortizationThisYearAmt"_s, cell(u"Deprec"));
        out.EndElement(u"AmortizationInfoTable"_s);
    }
    if (opened)
        out.EndElement(u"AmortizationInfo"_s);
}

}  // namespace

void TIRS4562::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
    if (const auto* param = dynamic_cast<const T4562xmlFreeMe*>(DataObject())) {
        FSummaryDescription = param->Text;
        FActivities = param->Activities;
        FDeprecOvr = param->DeprecOvr;
        FAmortOvr = param->AmortOvr;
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
    if (SchA() ? TWhich4562::Overridden(FActivities, index, u"ZazOvr"_s, u"AmortOvr"_s)
               : TWhich4562::Overridden(FDeprecOvr, FAmortOvr))
        return false;
    const auto figure = [&](const QString& column) {
        const QString text = CalcFigure(index, column);
        return !text.trimmed().isEmpty() && text.toLongLong() != 0;
    };
    return figure(u"Deprec"_s) || figure(u"Amort"_s);
}

QString Form4562OfActivity(const TxmForm& any, int activityRow)
{
    QString id;
    any.ForEachSection([&](TxmForm* section) {
        if (const auto* form = dynamic_cast<const TIRS4562*>(section); form && id.isEmpty())
            id = form->ActivityDocID(activityRow);
    });
    return id;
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
    // Line 6: the Section 179 property of every form the return carries.
    const T4562Activities activities = dm4562->ClientActivities();
    for (int a = 0; a < BridgeActivityCount; ++a) {
        TCalcSchedule* forms = activities.Contains(a) ? dm4562->FormsOf(a) : nullptr;
        for (int e = 0; forms && e < forms->RowCount(); ++e) {
            TCalcSchedule* property = Tdm4562::FormList(*forms, e, Bridge4562::soSec179);
            for (int r = 0; r < X4562_Rows(property); ++r) {
                auto cell = [&](QStringView column) { return X4562_Cell(property, r, column); };
                if (!HasValues(QStringList{cell(u"Description"), cell(u"Cost"), cell(u"Sec179")}))
                    continue;
                StartElement(u"ElectedProperty"_s);
                AddIt(u"PropertyDesc"_s, X4562_Fit(cell(u"Description"), 100));
                AddIt(u"CostForBusinessUseOnlyAmt"_s, cell(u"Cost"));
                AddIt(u"ElectedCostAmt"_s, cell(u"Sec179"));
                EndElement(u"ElectedProperty"_s);
            }
        }
    }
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

    // Parts II and III.
    AddIt(u"SpecialAllowanceAmt"_s, cell(u"Sep11Unlisted"));
    AddIt(u"Section168f1ElectedPropertyAmt"_s, cell(u"Sec168Property"));
    AddIt(u"OtherDepreciationAmt"_s, cell(u"OtherDeprec"));
    AddIt(u"MACRSDedForAstInSrvcBfrPYAmt"_s, cell(u"PriorGDSandADS"));
    CheckYes(u"GeneralAssetAccountElectionInd"_s, cell(u"Sec168GroupAssets"));
    const int year = dm4562->TaxYear();
    WriteRows(*this, forms, index, year, u"GeneralDepreciationSystem"_s, GdsRows);
    WriteRows(*this, forms, index, year, u"AlternativeDepreciationSystem"_s, AdsRows);

    // Part IV.
    AddIt(u"TotalDepreciationAmt"_s, CalcFigure(index, u"Deprec"_s));
    AddIt(u"Section263ACurrentYearCostAmt"_s, cell(u"Sec263Costs"));

    // Part V: listed property (line 21 is line 28) and the use of vehicles.
    TCalcSchedule* listed179 = Tdm4562::FormList(forms, index, Bridge4562::soListed179);
    TCalcSchedule* listed = Tdm4562::FormList(forms, index, Bridge4562::soListed);
    YesOrNo(u"EvidenceToSupportDeductionInd"_s, cell(u"BusUseProof"));
    YesOrNo(u"EvidenceWrittenInd"_s, cell(u"WrittenBusUseProof"));
    AddIt(u"TotalSpecialDeprecAllwncAmt"_s, cell(u"Sep11Listed"));
    X4562_WriteListed(*this, listed179, true);
    X4562_WriteListed(*this, listed, false);
    AddIt(u"TotalListedDepreciationAmt"_s,
          X4562_Sum({{listed179, u"Deprec"}, {listed, u"Deprec"}}, X4562_Text(cell(u"Sep11Listed"))));
    AddIt(u"TotalSection179ExpenseAmt"_s, X4562_Sum({{listed179, u"Sec179"}}));
    X4562_WriteVehicles(*this, Tdm4562::FormList(forms, index, Bridge4562::soAutoUse));
    YesOrNo(u"PolicyNoPrsnlOrCmmtngUseInd"_s, cell(u"ProhibitAllPers"));
    YesOrNo(u"PolicyNoPrsnlExcCmmtngUseInd"_s, cell(u"AllowCommuting"));
    YesOrNo(u"TreatAllVehUseAsPrsnlUseInd"_s, cell(u"AllIsPersUse"));
    YesOrNo(u"ProvideOverNumVehAndHaveRecInd"_s, cell(u"MoreThan5Veh"));
    YesOrNo(u"MeetRqrForAutoDemoUseInd"_s, cell(u"QualAutoDemoUse"));

    // Part VI.
    X4562_WriteAmortization(*this, Tdm4562::FormList(forms, index, Bridge4562::soAmort));
    AddIt(u"AmortizationCostsBeforeTYAmt"_s, cell(u"PriorAmort"));
    AddIt(u"TotalAmortizationAmt"_s, CalcFigure(index, u"Amort"_s));
}
