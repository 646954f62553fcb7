#include "host/fedforms/efile/FedXmlFormLines.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/app/efile/XmlBase.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8586.h"
#include "host/fedforms/Dm982.h"
#include "host/fedforms/efile/FedXmlCorpA.h"
#include "host/fedforms/efile/FedXmlCorpB.h"
#include "host/runtime/calc/CalcElement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString FL_Text(const ICalcElement* element) { return element ? element->Text().trimmed() : QString(); }

const TFormLine* FL_Line(const std::vector<TFormLine>& lines, const QString& element)
{
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const TFormLine& l) { return l.Element == element; });
    return it == lines.end() ? nullptr : &*it;
}

}  // namespace

const ICalcElement* FormLineValue(TControlledDataModule* module, const QString& element)
{
    return module ? module->CalcLayer->FindElement(element) : nullptr;
}

bool FormLinesHoldEntries(TControlledDataModule* module, const std::vector<TFormLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [module](const TFormLine& line) {
        const QString text = FL_Text(FormLineValue(module, line.Element));
        return line.Kind == TFormLine::flBox ? IsYes(text) : !text.isEmpty();
    });
}

void WriteFormLines(TxmlBaseClass& out, TControlledDataModule* module, const std::vector<TFormLine>& lines,
                    const std::vector<TFormLineTag>& tags)
{
    for (const TFormLineTag& tag : tags) {
        const TFormLine* line = FL_Line(lines, tag.Element);
        const ICalcElement* value = FormLineValue(module, tag.Element);
        if (!line || FL_Text(value).isEmpty())
            continue;
        switch (line->Kind) {
        case TFormLine::flAmount:
        case TFormLine::flText:
            out.AddIt(tag.Tag, value);
            break;
        case TFormLine::flBox:
            out.CheckYes(tag.Tag, value);
            break;
        case TFormLine::flYesNo:
            out.YesOrNo(tag.Tag, value);
            break;
        case TFormLine::flRate:
            out.AddRatio(tag.Tag, value);
            break;
        }
    }
}

// -------------------------------------------------------------------- 8609-A

namespace {

// Form 8609-A's lines under the IRS's elements, in the schema's order.
const std::vector<TFormLineTag>& F8609A_Tags()
{
    static const std::vector<TFormLineTag> tags = {
        {u"ce8609ABIN"_s, u"BIN"_s},
        {u"ce8609ANewlyConstr"_s, u"NewlyConstrOrExstngBuildingInd"_s},
        {u"ce8609ASec42eRehab"_s, u"Section42eRehbltExpendInd"_s},
        {u"ce8609AOrig8609"_s, u"Orig8609HousingCrAgencyRecInd"_s},
        {u"ce8609AQualProject"_s, u"QlfyLowIncmHsngProjSect42Ind"_s},
        {u"ce8609ABasisDecrease"_s, u"DecreaseQualifiedBasisBldgInd"_s},
        {u"ce8609ALine1"_s, u"BuildingEligibleBasisAmt"_s},
        {u"ce8609ALine2"_s, u"LowIncomePortionRt"_s},
        {u"ce8609ALine3"_s, u"QualifiedBasisOfLowIncmBldgAmt"_s},
        {u"ce8609ALine4"_s, u"PartYearAdjustmentDuringTYAmt"_s},
        {u"ce8609ALine5"_s, u"MaximumApplicableCrPct"_s},
        {u"ce8609ALine6"_s, u"CreditForLowIncomeBuildingAmt"_s},
        {u"ce8609ALine7"_s, u"QualifiedBasisAdditionAmt"_s},
        {u"ce8609ALine8"_s, u"PartYearAdjustment2DuringTYAmt"_s},
        {u"ce8609ALine9"_s, u"OneThirdMaximumApplicableCrPct"_s},
        {u"ce8609ALine10"_s, u"IntBasedLowIncomeBuildingAmt"_s},
        {u"ce8609ALine11"_s, u"Section42f3BModificationAmt"_s},
        {u"ce8609ALine12"_s, u"AdjCrForLowIncomeBuildingAmt"_s},
        {u"ce8609ALine13"_s, u"CreditForBldgBfrReductionAmt"_s},
        {u"ce8609ALine14"_s, u"DsallwCrDueToFederalGrantAmt"_s},
        {u"ce8609ALine15"_s, u"CreditAllowedForBldgForTYAmt"_s},
        {u"ce8609ALine16"_s, u"TaxpayerShareOfCreditForYrAmt"_s},
        {u"ce8609ALine17"_s, u"AdjForDeferredFirstYrCreditAmt"_s},
        {u"ce8609ALine18"_s, u"LowIncomeHousingCrAmt"_s},
    };
    return tags;
}

QString F8609A_Label(const TFormLine& line) { return u"Form 8609-A, line "_s + line.Line + u": "_s + line.Caption; }

}  // namespace

bool TIRS8609A::Needed() { return FormLinesHoldEntries(Dm8586, TDm8586::Lines8609A()); }

// The IRS takes the form only with line B's one box checked and the
// questions C to E answered; nothing is answered for the preparer.
bool TIRS8609A::CheckForErrors()
{
    if (!Needed())
        return false;
    TErrorEntry& e = *GetErrorObj();
    const std::vector<TFormLine>& lines = TDm8586::Lines8609A();
    std::vector<const TFormLine*> boxes;
    for (const TFormLine& line : lines) {
        const QString text = FL_Text(FormLineValue(Dm8586, line.Element));
        switch (line.Kind) {
        case TFormLine::flBox:
            if (IsYes(text))
                boxes.push_back(&line);
            break;
        case TFormLine::flYesNo:
            if (text.isEmpty())
                e.MissingCtrl(nullptr, QString(), F8609A_Label(line));
            break;
        case TFormLine::flRate: {
            QString number = text;
            if (number.endsWith(u'%'))
                number.chop(1);
            bool ok = false;
            const double rate = number.remove(u',').toDouble(&ok);
            if (!text.isEmpty() && (!ok || rate < 0 || rate > 100))
                e.AddFatal(nullptr, QString(),
                           F8609A_Label(line) + u": \""_s + text + u"\" is not a percentage from 0 to 100"_s);
            break;
        }
        case TFormLine::flText:
            if (text.size() > 9)
                e.AddFatal(nullptr, QString(), F8609A_Label(line) + u": at most 9 characters"_s);
            break;
        case TFormLine::flAmount:
            break;
        }
    }
    if (boxes.empty())
        e.MissingCtrl(nullptr, QString(), u"Form 8609-A, line B: box (1) or box (2)"_s);
    else if (boxes.size() > 1)
        e.AddFatal(nullptr, QString(), u"Form 8609-A, line B: check box (1) or box (2), not both"_s);
    e.AddMissing(u"Form 8609-A"_s);
    return e.HasErrors();
}

void TIRS8609A::GenXML() { WriteFormLines(*this, Dm8586, TDm8586::Lines8609A(), F8609A_Tags()); }

// ----------------------------------------------------------------------- 982

namespace {

// Form 982's lines under the IRS's elements, in the form's order. Line 11
// has none: the IRS takes it by kind of property.
const std::vector<TFormLineTag>& F982_Tags()
{
    static const std::vector<TFormLineTag> tags = {
        {u"ce982Line1a"_s, u"DschrgOfIndbtInATitle11CaseInd"_s},
        {u"ce982Line1b"_s, u"DschrgIndbtExtentInsolventInd"_s},
        {u"ce982Line1c"_s, u"DischargeOfQlfyFarmIndbtInd"_s},
        {u"ce982Line1d"_s, u"DschrgQlfyRealPropBusIndbtInd"_s},
        {u"ce982Line1e"_s, u"DischargeOfQualifiedPrinResInd"_s},
        {u"ce982Line2"_s, u"TotalDischargedIndebtednessAmt"_s},
        {u"ce982Line3"_s, u"TreatAllAsDeprecPropBoxInd"_s},
        {u"ce982Line4"_s, u"ExcldForDschrgQlfyRealPropAmt"_s},
        {u"ce982Line5"_s, u"ExcludedUnderSection108b5Amt"_s},
        {u"ce982Line6"_s, u"ExcludedToReduceNOLAmt"_s},
        {u"ce982Line7"_s, u"ExcludedToReduceGenBusCrAmt"_s},
        {u"ce982Line8"_s, u"ExcludedToReduceMinimumTxCrAmt"_s},
        {u"ce982Line9"_s, u"ExcludedToReduceNetCapLossAmt"_s},
        {u"ce982Line10a"_s, u"ExcludedToReduceBasisOfPropAmt"_s},
        {u"ce982Line12"_s, u"PassiveActyLossAndCrCyovAmt"_s},
        {u"ce982Line13"_s, u"ForeignCreditCarryoverAmt"_s},
    };
    return tags;
}

}  // namespace

bool TIRS982::Needed() { return FormLinesHoldEntries(Dm982, TDm982::Lines()); }

bool TIRS982::CheckForErrors()
{
    if (!Needed() || FL_Text(FormLineValue(Dm982, u"ce982Line11"_s)).isEmpty())
        return false;
    GetErrorObj()->AddFatal(nullptr, QString(),
                            u"Form 982, line 11: the IRS takes the basis reduced for a discharge of qualified farm "
                            u"indebtedness by kind of property (lines 11a, 11b and 11c), which the entry does not "
                            u"say; the form cannot be e-filed with it"_s);
    return true;
}

void TIRS982::GenXML() { WriteFormLines(*this, Dm982, TDm982::Lines(), F982_Tags()); }

// ---------------------------------------------------------------------- 8994

namespace {

const std::vector<TFormLineTag>& F8994_Tags()
{
    static const std::vector<TFormLineTag> tags = {
        {u"ce8994PolicyTwoWeeks"_s, u"WrttnPlcy2WksPdFamMedLvInd"_s},
        {u"ce8994PolicyHalfWages"_s, u"WrttnPlcyPdFamMedLv50PctInd"_s},
        {u"ce8994LeavePaid"_s, u"PaidFamilyMedLeaveInd"_s},
        {u"ce8994NonInterference"_s, u"WrttnPolicyNoninterferenceInd"_s},
        {u"ce8994CreditEntered"_s, u"TotPaidFamilyMedicalLeaveCrAmt"_s},
        {u"ce8994PassThrough"_s, u"EmplrCrPrtshpSCorpAmt"_s},
    };
    return tags;
}

}  // namespace

bool TIRS8994::Needed() { return FormLinesHoldEntries(Dm3800, TDm3800::Lines8994()); }

void TIRS8994::GenXML()
{
    WriteFormLines(*this, Dm3800, TDm3800::Lines8994(), F8994_Tags());
    if (Dm3800)
        AddIt(u"EmplrCrPdFamilyMedLeaveAmt"_s, Dm3800->ce8994Credit);
}
