#include "modules/corp/efile/Xml1120SchKG.h"

#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// This one literal is both what the parent EIN is compared against and what is written as
// MissingEINReasonCd.
const QString XKG_AppliedFor = u"APPLD FOR"_s;

// A null element reads as empty text, so callers can trim, test or append to the result without
// checking for null.
QString XKG_Text(const ICalcElement* e) { return e ? e->Text() : QString(); }

// The parent's EIN field holds the page's "Appld For" while the EIN is
// applied for.
bool XKG_IsAppliedFor(const QString& ein) { return ein.trimmed().compare(XKG_AppliedFor, Qt::CaseInsensitive) == 0; }

// A number grouped as an SSN (123-45-6789) is one; any other is an EIN.
bool XKG_IsSSN(const QString& number)
{
    // The pattern is anchored but allows surrounding whitespace. An undashed "123456789" does not
    // match, so it counts as an EIN.
    static const QRegularExpression ssn(u"^\\s*[0-9]{3}-[0-9]{2}-[0-9]{4}\\s*$"_s);
    return ssn.match(number).hasMatch();
}

// Every row the print shows is written: a row the IRS could not take stops
// the return in the checks rather than going out without a word.
bool XKG_RowWritten(TCalcSchedule* table, int row) { return !table->EmptyRecord(row); }

// A null table counts as zero rows, so the loops over a list that does not exist simply do
// nothing.
int XKG_Rows(TCalcSchedule* table) { return table ? table->RowCount() : 0; }

// One group per row written, its content from `content` (given the row's
// cell reader).
void XKG_Groups(TxmForm& w, TCalcSchedule* table, const QString& tag,
                const std::function<void(const std::function<QString(const char16_t*)>&)>& content)
{
    // Blank rows are skipped, so the group count is the count of non-blank rows. For example, with
    // rows 0 and 2 filled and row 1 blank, two groups are written.
    for (int row = 0; row < XKG_Rows(table); ++row) {
        if (!XKG_RowWritten(table, row))
            continue;
        w.StartElement(tag);
        // The reader captures table and row by value. A column the table does not define reads as
        // empty through Xml1120Cell.
        content([table, row](const char16_t* column) { return Xml1120Cell(table, row, QString::fromUtf16(column)); });
        w.EndElement(tag);
    }
}

// The ownership lists as the dialogs of Schedule K keep them: the line, the
// button that opens the list, and whether its names are people's.
struct XKG_OwnerList {
    // A pointer to a member of TDmCClc, resolved against DmCClc only when the list is checked.
    TCalcSchedule* TDmCClc::*Table;
    const char16_t* Line;
    const char16_t* Button;
    // When set, names get the person-name check and the country is worded as citizenship.
    // Otherwise names get the business-name check and the country is worded as organization.
    bool People;
    // The yes/no answer of the list's line. A Yes with no non-blank row is fatal.
    TCalcElement* TDmCClc::*Answer;
};

// Every error is reported against the list's button, so it points to the dialog that holds the
// rows.
void XKG_CheckOwners(TErrorEntry& errors, TQoformInfo* page, const XKG_OwnerList& list)
{
    TCalcSchedule* table = DmCClc->*list.Table;
    const QString button = QString::fromUtf16(list.Button);
    const QString line = QString::fromUtf16(list.Line);
    bool listed = false;
    for (int row = 0; row < XKG_Rows(table); ++row) {
        if (!XKG_RowWritten(table, row))
            continue;
        listed = true;
        // Row numbers in messages are 1-based and count blank rows too, so index 2 reads "row 3"
        // whatever lies above it.
        const QString where = u"Schedule K, line %1, row %2, "_s.arg(line).arg(row + 1);
        const QString name = Xml1120Cell(table, row, u"Name"_s);
        // A blank name is fatal and skips the name-format check. Otherwise the person or business
        // check runs, as People chooses.
        if (name.trimmed().isEmpty())
            errors.AddFatal(page, button, where + u"name: the IRS needs the name of each one listed"_s);
        else if (list.People)
            errors.CheckPersonName(page, button, where + u"name"_s, name);
        else
            errors.CheckBusinessName(page, button, where + u"name"_s, name);
        errors.CheckEIN(page, button, where + u"identifying number"_s, Xml1120Cell(table, row, u"EIN"_s));
        const QString country = Xml1120Cell(table, row, u"Country"_s).trimmed();
        const QString countryField = list.People ? u"country of citizenship"_s : u"country of organization"_s;
        // A blank country is fatal with a hint. Otherwise the text must pass GoodAllCountriesCode,
        // and the message quotes it after XmlSafeText and simplified().
        if (country.isEmpty())
            errors.AddFatal(page, button,
                            where + countryField +
                                u": the IRS needs the country of each one listed (United States for one of this "
                                u"country)"_s);
        else if (!GoodAllCountriesCode(country))
            errors.AddFatal(page, button,
                            where + countryField + u": \"%1\" is no country code the IRS takes"_s.arg(
                                                       XmlSafeText(country).simplified()));
        // A blank percentage passes, because Xml1120CheckPercent accepts empty text.
        Xml1120CheckPercent(errors, page, button, where + u"percentage"_s, Xml1120Cell(table, row, u"Percent"_s));
    }
    // Only a non-blank row sets listed, so rows left blank do not satisfy a Yes on the line.
    if (!listed && (DmCClc->*list.Answer)->AsBoolean())
        errors.AddFatal(page, button,
                        u"Schedule K, line %1 is answered \"Yes\": list each one it asks for"_s.arg(line));
}

}  // namespace

// ------------------------------------------------------------ shared checks

QString Xml1120Cell(TCalcSchedule* table, int row, const QString& column)
{
    // A null table, an out-of-range row or a column missing from the table's definition each give
    // empty text before GetSchItem is called.
    if (!table || row < 0 || row >= table->RowCount() || table->Def().IndexOf(column) < 0)
        return {};
    const ICalcElement* cell = table->GetSchItem(row, column);
    return cell ? cell->Text() : QString();
}

// Returns true when the text is acceptable. One trailing "%" is dropped, and blank text passes.
// The message quotes the text as the preparer typed it, not the stripped form.
bool Xml1120CheckPercent(TErrorEntry& errors, TQoformInfo* page, const QString& control, const QString& field,
                         const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    if (t.trimmed().isEmpty())
        return true;
    bool ok = false;
    const double percent = t.remove(u',').toDouble(&ok);
    if (ok && percent >= 0 && percent <= 100)
        return true;
    errors.AddFatal(page, control,
                    u"%1: \"%2\" cannot be e-filed as a percentage, the IRS takes one from 0 to 100"_s.arg(
                        field, XmlSafeText(text).simplified()));
    return false;
}

// Unlike the owner lists, every row is checked, blank ones included. Each label carries the
// 1-based row and the column name, as in "…, row 3, Amount".
void Xml1120CheckListAmounts(TErrorEntry& errors, TQoformInfo* page, const QString& control, const QString& field,
                             TCalcSchedule* table, const QStringList& columns)
{
    for (int row = 0; table && row < table->RowCount(); ++row)
        for (const QString& column : columns)
            errors.CheckAmount(page, control, u"%1, row %2, %3"_s.arg(field).arg(row + 1).arg(column),
                               Xml1120Cell(table, row, column));
}

// ---------------------------------------------------------------- Schedule K

bool TIRS1120SchK::Needed() { return true; }

void TIRS1120SchK::GenIOwnCorp(const QString& tagName)
{
    XKG_Groups(*this, DmCClc->soiOwnCorp, tagName, [this](const auto& cell) {
        AddBusName(u"CorporationName"_s, cell(u"Name"));
        AddEIN(u"CorporationEIN"_s, cell(u"EIN"));
        AddIt(u"IncorporationCountryCd"_s, cell(u"Country"));
        AddRatio(u"VotingStockOwnedPct"_s, cell(u"Percent"), 5, true);
    });
}

void TIRS1120SchK::GenIOwnPship(const QString& tagName)
{
    XKG_Groups(*this, DmCClc->soiOwnPship, tagName, [this](const auto& cell) {
        AddBusName(u"EntityName"_s, cell(u"Name"));
        AddEIN(u"EIN"_s, cell(u"EIN"));
        AddIt(u"OrganizationCountryCd"_s, cell(u"Country"));
        AddRatio(u"OwnedProfitLossCapMaximumPct"_s, cell(u"Percent"), 5, true);
    });
}

// Elements come out in the order of these calls, so moving a call moves its element in the XML.
void TIRS1120SchK::GenXML()
{
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    // A reference is added only when GetScheduleDocID returns a non-empty ID for the tag.
    const auto ref = [this](const QString& tag) {
        if (const QString id = GetScheduleDocID(tag); !id.isEmpty())
            AddRefDocID(id);
    };

    // The appended space keeps front() valid when the method is blank. A leading A, C or O picks
    // accrual, cash or other; any other text writes no method indicator.
    const QString method = XKG_Text(c.cePg3AcctMethod) + u' ';
    if (method.front() == u'A') {
        CheckYes(u"MethodOfAccountingAccrualInd"_s, true);
    } else if (method.front() == u'C') {
        CheckYes(u"MethodOfAccountingCashInd"_s, true);
    } else if (method.front() == u'O') {
        // The other-method text passes through IrsText, is cut to 20 characters and is trimmed. It
        // is added only when something is left, and before the indicator is written.
        const QString other = IrsText(XKG_Text(c.cePg3OtherAcctExplanation)).left(20).trimmed();
        if (!other.isEmpty())
            AddAttr(u"methodOfAccountingOtherDesc"_s, other);
        CheckYes(u"MethodOfAccountingOtherInd"_s, true);
    }

    // Spaces are stripped here just as in CheckForErrors, so the written code and the checked code
    // are the same digits.
    AddIt(u"PrincipalBusinessActivityCd"_s, XKG_Text(c.cePg3BusCode).remove(u' '));
    AddIt(u"PrincipalBusinessActivityDesc"_s, c.cePg3BusActivity);
    AddIt(u"PrincipalProductDesc"_s, c.cePg3Product);
    YesOrNo(u"ControlledGroupMemberInd"_s, c.cePg3AffGrp);
    if (!c.cePg3ParentCorp->IsEmpty() && c.cePg3AffGrp->AsBoolean()) {
        AddBusName(u"ParentCorporationName"_s, c.cePg3ParentCorp);
        AddNmCtrlB(u"PrntCorporationNameControlTxt"_s, XKG_Text(c.cePg3ParentCorp));
        if (XKG_IsAppliedFor(XKG_Text(c.cePg3ParentFEIN)))
            AddIt(u"MissingEINReasonCd"_s, XKG_AppliedFor);
        else
            AddEIN(u"ParentCorporationEIN"_s, c.cePg3ParentFEIN);
    }

    if (c.cePg3KCorpOwnsMe->AsBoolean())
        ref(u"IRS1120ScheduleG"_s);
    YesOrNo(u"PrtshpCorpTrOwnPctVtngStkInd"_s, c.cePg3KCorpOwnsMe);
    if (c.cePg3KIndOwnsMe->AsBoolean())
        ref(u"IRS1120ScheduleG"_s);
    YesOrNo(u"IndivEstTrOwnPctVtngStkInd"_s, c.cePg3KIndOwnsMe);
    YesOrNo(u"CorporationOwnedPctVtngStkInd"_s, c.cePg3KiOwnCorp);
    GenIOwnCorp(u"CorpOwnPercentVotingStockInfo"_s);
    YesOrNo(u"CorporationOwnPctPrtshpInd"_s, c.cePg3KiOwnPship);
    GenIOwnPship(u"CorpOwnPercentPartnershipInfo"_s);
    YesOrNo(u"ExcessDividendsPaidInd"_s, c.cePg3PayExcess);

    YesOrNo(u"FrgnOwn25PctTotVotingPowerInd"_s, c.cePg3KForAt25);
    if (c.cePg3KForAt25->AsBoolean())
        AddRatio(u"VotingStockForeignOwnedPct"_s, c.cePg3KForAt25Per, 5, true);
    AddIt(u"ForeignOwnStockCountryCd"_s, c.cePg3KForAt25Coun);
    AddIt(u"TotalForm5472FiledCnt"_s, c.cePg3K5472);
    CheckYes(u"OfferedDebtInstrumentsInd"_s, c.cePg3KPubOffer);
    AddIt(u"TaxExemptInterestAmt"_s, c.cePg3KExempt);
    AddIt(u"ShareholderCnt"_s, c.cePg3K35orLess);
    CheckYes(u"NOLForegoCarrybackInd"_s, c.cePg3KNOLCarryback);
    AddIt(u"NOLCarryoverFromPriorYearAmt"_s, c.cePg3KNOLCarryover);

    YesOrNo(u"TotalRcptsAssetsLessThanLmtInd"_s, c.cePg3TotRec);
    // The distributions are the preparer's: with neither entered there is no
    // total to report, not a total of zero.
    if (c.cePg3TotRec->AsBoolean() && (!c.cePg3CashDist->IsEmpty() || !c.cePg3PropDist->IsEmpty()))
        AddIt(u"TotalCashDistribtionsAmt"_s,
              QString::number(Xml1120Amount(c.cePg3CashDist) + Xml1120Amount(c.cePg3PropDist)));
    YesOrNo(u"UncertainTaxPositionStmtInd"_s, c.cePg3SchUTP);
    YesOrNo(u"RequiredToFileForms1099Ind"_s, c.ceSchK1099Req);
    if (c.ceSchK1099Req->AsBoolean())
        YesOrNo(u"RequiredForms1099FiledInd"_s, c.ceSchK1099Filed);

    YesOrNo(u"OwnershipChg80PctOrMoreInd"_s, c.ceSchKSignifOwnerChg);
    YesOrNo(u"DisposOver65PctAstTxblTransInd"_s, c.ceSchKTrashedAssets);
    YesOrNo(u"Sect351TrnsfrFMVFMBOverLmtInd"_s, c.ceSchKSec351);
    YesOrNo(u"RequiredToFileForms1042Ind"_s, c.ceSchK1042);
    YesOrNo(u"CooperativeBasisInd"_s, c.ceKCoopBasis);
    YesOrNo(u"NondedIntRoyaltyUndSect267AInd"_s, c.ceKUnallowed267A);
    AddIt(u"NondedIntRoyaltyUndSect267AAmt"_s, c.ceKUnallowed267AAmt);
    YesOrNo(u"GrossReceiptsLast3YearsInd"_s, c.ceKNeeds8991);
    YesOrNo(u"Section163jElectionInd"_s, c.ceKSec163jElection);
    if (year >= 2023)
        ref(u"IRS8990"_s);
    YesOrNo(u"SatisfyOneOrMoreConditionsInd"_s, c.ceKNeeds8990);
    YesOrNo(u"Form8996AttachedInd"_s, c.ceK8996);
    AddIt(u"QlfyOpportunityFundPenaltyAmt"_s, c.ceK8996Amt);

    YesOrNo(u"OwnershipPctVoteVlGrtr50PctInd"_s, c.ceKForeignCorp);
    if (c.ceKForeignCorp->AsBoolean()) {
        // The percentages as entered: cutting them to whole percents would
        // report a share the preparer never gave.
        AddRatio(u"OwnershipByVotePct"_s, c.ceKForeignCorpVote, 5, true);
        AddRatio(u"OwnershipByValuePct"_s, c.ceKForeignCorpVal, 5, true);
    }

    // These questions apply only from the 2023 form on, judged by Xml1120Year.
    if (year >= 2023) {
        YesOrNo(u"VirtualCurAcquiredDurTYInd"_s, c.ceKDigitalAsset);
        ref(u"IRS1120ScheduleO"_s);
        YesOrNo(u"MemberOfControlledGroupInd"_s, c.cePg3JCtrlGrp);
        // Each answer about the corporate minimum tax rests on Form 4626
        // when the return holds one, whichever way it is answered.
        const bool priorYear = c.ceKPYSec59k1->AsBoolean();
        ref(u"IRS4626"_s);
        YesOrNo(u"ApplicableCorpSect59k1PYInd"_s, c.ceKPYSec59k1);
        if (priorYear) {
            ref(u"IRS4626"_s);
            YesOrNo(u"ApplicableCorpSect59k1CYInd"_s, c.ceKCY4626Required);
        }
        if (!priorYear || !c.ceKCY4626Required->AsBoolean()) {
            ref(u"IRS4626"_s);
            YesOrNo(u"SatisfyRqrSect59k3ACYInd"_s, c.ceK4626SafeHarbor);
        }
        YesOrNo(u"AqrOrRepurchasePubTradedStkInd"_s, c.ceK7208Repurch);
        YesOrNo(u"AcquireForeignCorpStockInd"_s, c.ceK7208FrgnRule);
        YesOrNo(u"ForeignEntityRepurchasesInd"_s, c.ceK7208Surrogate);
        YesOrNo(u"CnsldtRetGroSlsSpcfdBssAdjInd"_s, c.ceKConsolBigMoney);
    }
}

namespace {

// The yes/no questions of Schedule K the form asks of every corporation of
// the year (and those a previous answer leads to): a blank one is missing.
// Line 27 has its own message; lines 13 and 14 are not listed twice where
// their own checks already ask for them.
void XKG_CheckAnswered(TErrorEntry& errors, TQoformInfo* page, int year, bool smallCorporation, bool utpAsked)
{
    // A question is reported missing only when the year reaches its FirstYear, it is asked, and
    // its answer is blank. A FirstYear of 0 means every year.
    const TDmCClc& c = *DmCClc;
    const auto yes = [](const TCalcElement* e) { return e->AsBoolean(); };
    // A blank answer is neither yes nor no. So with 29a blank, 29c is not asked; 29a itself is the
    // one reported missing.
    const auto no = [](const TCalcElement* e) { return !e->IsEmpty() && !e->AsBoolean(); };
    const struct {
        const TCalcElement* Answer;
        const char16_t* Control;
        const char16_t* Label;
        int FirstYear;
        bool Asked;
    } questions[] = {
        {c.cePg3AffGrp, u"QoCheckBox19", u"Schedule K, line 3, subsidiary in an affiliated group", 0, true},
        {c.cePg3KCorpOwnsMe, u"QoCheckBox15", u"Schedule K, line 4a, an entity owning 20% or more", 0, true},
        {c.cePg3KIndOwnsMe, u"QoCheckBox17", u"Schedule K, line 4b, an individual owning 20% or more", 0, true},
        {c.cePg3KiOwnCorp, u"QoCheckBox11", u"Schedule K, line 5a, owning 20% or more of a corporation", 0, true},
        {c.cePg3KiOwnPship, u"QoCheckBox13", u"Schedule K, line 5b, owning 20% or more of a partnership", 0, true},
        {c.cePg3PayExcess, u"QoCheckBox9", u"Schedule K, line 6, dividends beyond earnings and profits", 0, true},
        {c.cePg3KForAt25, u"QoCheckBox7", u"Schedule K, line 7, a foreign person owning 25% or more", 0, true},
        {c.cePg3TotRec, u"QoCheckBox3", u"Schedule K, line 13, receipts and assets under $250,000", 0,
         !smallCorporation},
        {c.cePg3SchUTP, u"QoCheckBox2", u"Schedule K, line 14, uncertain tax positions", 0, !utpAsked},
        {c.ceSchK1099Req, u"cb15aY", u"Schedule K, line 15a, payments requiring Forms 1099", 0, true},
        {c.ceSchK1099Filed, u"cb15bY", u"Schedule K, line 15b, Forms 1099 filed", 0, yes(c.ceSchK1099Req)},
        {c.ceSchKSignifOwnerChg, u"cb16Y", u"Schedule K, line 16, an 80%-or-more change in ownership", 0, true},
        {c.ceSchKTrashedAssets, u"cb17Y", u"Schedule K, line 17, disposal of more than 65% of assets", 0, true},
        {c.ceSchKSec351, u"cb18Y", u"Schedule K, line 18, section 351 transfer", 0, true},
        {c.ceSchK1042, u"cb19Y", u"Schedule K, line 19, Forms 1042 and 1042-S", 0, true},
        {c.ceKCoopBasis, u"cb20Y", u"Schedule K, line 20, cooperative basis", 0, true},
        {c.ceKUnallowed267A, u"cb21Y", u"Schedule K, line 21, section 267A deductions", 0, true},
        {c.ceKNeeds8991, u"cb22Y", u"Schedule K, line 22, gross receipts of $500 million", 0, true},
        {c.ceKSec163jElection, u"cb23Y", u"Schedule K, line 23, section 163(j) election", 0, true},
        {c.ceKNeeds8990, u"cb8990Y", u"Schedule K, line 24, Form 8990 conditions", 0, true},
        {c.ceK8996, u"cb25Y", u"Schedule K, line 25, Qualified Opportunity Fund", 0, true},
        {c.ceKForeignCorp, u"cb26Y", u"Schedule K, line 26, acquisition by a foreign corporation", 0, true},
        {c.cePg3JCtrlGrp, u"cb28Y", u"Schedule K, line 28, member of a controlled group", 2023, true},
        {c.ceKPYSec59k1, u"cb29aY", u"Schedule K, line 29a, applicable corporation in any prior year", 2023, true},
        {c.ceKCY4626Required, u"cb29bY", u"Schedule K, line 29b, applicable corporation this year", 2023,
         yes(c.ceKPYSec59k1)},
        {c.ceK4626SafeHarbor, u"cb29cY", u"Schedule K, line 29c, safe harbor", 2023,
         no(c.ceKPYSec59k1) || (yes(c.ceKPYSec59k1) && no(c.ceKCY4626Required))},
        {c.ceK7208Repurch, u"cb30aY", u"Schedule K, line 30a, Form 7208 under the stock repurchase rules", 2023,
         true},
        {c.ceK7208FrgnRule, u"cb30bY",
         u"Schedule K, line 30b, Form 7208 under the applicable foreign corporation rules", 2023, true},
        {c.ceK7208Surrogate, u"cb30cY",
         u"Schedule K, line 30c, Form 7208 under the covered surrogate foreign corporation rules", 2023, true},
        {c.ceKConsolBigMoney, u"cb31Y", u"Schedule K, line 31, consolidated return of $1 billion", 2023, true},
    };
    for (const auto& q : questions)
        if (year >= q.FirstYear && q.Asked && q.Answer->IsEmpty())
            errors.MissingCtrl(page, QString::fromUtf16(q.Control), QString::fromUtf16(q.Label));
    errors.AddMissing(errors.Screen());
}

}  // namespace

// Each check adds to the shared error object, and the result is HasErrors() once every check has
// run.
bool TIRS1120SchK::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    const TDmCClc& c = *DmCClc;
    const int year = Xml1120Year(*this);
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::InputSchK);
    const auto fatal = [&](const char16_t* control, const QString& text) {
        errors.AddFatal(page, QString::fromUtf16(control), text);
    };

    // Formats with US grouping, so 10000000 reads as "10,000,000".
    const auto dollars = [](qint64 amount) {
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(amount);
    };

    if (XKG_Text(c.cePg3AcctMethod).trimmed().isEmpty())
        errors.MissingCtrl(page, u"QoCheckBox21"_s, u"Schedule K, line 1, accounting method"_s);
    const QString code = XKG_Text(c.cePg3BusCode).remove(u' ');
    if (code.isEmpty())
        errors.MissingCtrl(page, u"SEdit21"_s, u"Schedule K, line 2a, business activity code"_s);
    if (!code.isEmpty()) {
        bool ok = false;
        const qint64 value = code.toLongLong(&ok);
        // The code must parse as a whole number from 1 to 999000 after its spaces are removed. "52
        // 3100" becomes 523100 and passes, while "0" or any letters are fatal.
        if (!ok || value <= 0 || value > 999000)
            fatal(u"SEdit21", u"Business code must be between 1 and 999000, inclusive, on Schedule K, line 2"_s);
    }
    const QString parentEIN = XKG_Text(c.cePg3ParentFEIN);
    // Two blank numbers are no parent sharing the filer's EIN: the blank
    // filer's EIN is reported as missing, and no parent was named.
    if (!IrsDigits(parentEIN).isEmpty() && IrsDigits(parentEIN) == IrsDigits(XKG_Text(c.cePg1EIN)))
        fatal(u"SEdit37", u"Schedule K, line 3 - Parent corporation's EIN cannot be the same as the filer's EIN"_s);
    if (c.cePg3AffGrp->AsBoolean() &&
        (c.cePg3ParentCorp->IsEmpty() || QString(parentEIN).remove(u'-').trimmed().isEmpty()))
        fatal(u"SEdit14", u"If Schedule K, line 3 is answered \"Yes\" then the Name and EIN must be entered"_s);
    if (c.cePg3AffGrp->AsBoolean() && !c.cePg3ParentCorp->IsEmpty()) {
        errors.CheckBusinessName(page, u"SEdit14"_s, u"Schedule K, line 3, parent corporation's name"_s,
                                 XKG_Text(c.cePg3ParentCorp));
        // "Appld For" skips the EIN format check, matching what GenXML writes in its place.
        if (!XKG_IsAppliedFor(parentEIN))
            errors.CheckEIN(page, u"SEdit37"_s, u"Schedule K, line 3, parent corporation's EIN"_s,
                                   parentEIN);
    }
    if ((c.cePg3KCorpOwnsMe->AsBoolean() || c.cePg3KIndOwnsMe->AsBoolean()) &&
        !IsAttachedTag(u"IRS1120ScheduleG"_s))
        fatal(u"QoCheckBox15", u"If Schedule K, line 4a or line 4b is checked, Schedule G must be attached"_s);
    // The lists of line 5 are written whatever line 5 answers.
    XKG_CheckOwners(errors, page, {&TDmCClc::soiOwnCorp, u"5a", u"SpeedButton8", false, &TDmCClc::cePg3KiOwnCorp});
    XKG_CheckOwners(errors, page,
                    {&TDmCClc::soiOwnPship, u"5b", u"SpeedButton5", false, &TDmCClc::cePg3KiOwnPship});

    if (c.cePg3KForAt25->AsBoolean() && (c.cePg3KForAt25Coun->IsEmpty() || c.cePg3KForAt25Per->IsEmpty()))
        fatal(u"cmCountry", u"If Schedule K, line 7a is Yes then line 7b must be answered"_s);
    if (c.cePg3KForAt25->AsBoolean())
        Xml1120CheckPercent(errors, page, u"SEdit4"_s, u"Schedule K, line 7a, percentage owned"_s,
                            XKG_Text(c.cePg3KForAt25Per));
    if (Xml1120Amount(c.cePg3K5472) != 0)
        fatal(u"SEdit8", u"Cannot efile this return because Form 5472 is required when Schedule K, line 7c has a "
                         "non-zero value"_s);

    const qint64 assets = Xml1120Amount(c.cePg1TotAssets);
    qint64 receipts = 0;
    for (const TCalcElement* e : {c.cePg1GrossSales, c.cePg1Dividends, c.cePg1INCInterest, c.cePg1GrossRents,
                                  c.cePg1GrossRoy, c.cePg1CGNetInc, c.cePg1NetGain4797II, c.cePg1OtherIncome})
        receipts += Xml1120Amount(e);
    const bool smallCorporation = assets < 250000 && receipts < 250000;
    if (smallCorporation && !c.cePg3TotRec->AsBoolean())
        fatal(u"QoCheckBox3", u"Schedule K, line 13 must be checked \"yes\" when Total Assets < $250,000 and Page 1, "
                              "line 1a + lines 4 thru 10 is also less than $250,000"_s);
    if (c.cePg3SchUTP->AsBoolean())
        fatal(u"QoCheckBox2", u"Cannot efile this return because Schedule UTP is required when Schedule K, line 14 is "
                              "checked"_s);
    const qint64 utpThreshold = 10'000'000;
    const bool utpAsked =
        Xml1120Amount(c.cePg4TotAssetsB) >= utpThreshold || Xml1120Amount(c.cePg4TotAssetsD) >= utpThreshold;
    if (utpAsked && c.cePg3SchUTP->IsEmpty())
        fatal(u"QoCheckBox2", u"When Form 1120, Schedule L, line 15b or line 15d, is greater than or equal to $"_s +
                                  dollars(utpThreshold) +
                                  u" then there must be a choice indicated on Schedule K, line 14"_s);
    // A net operating loss carried into the year is reported on line 12
    // whatever part of it line 29a deducts.
    const qint64 nol = std::max(Xml1120Amount(c.ceNOLTotCarryover), Xml1120Amount(c.cePg1NetOpLoss));
    if (nol > 0 && Xml1120Amount(c.cePg3KNOLCarryover) == 0)
        fatal(u"SEdit31", u"Schedule K, line 12 must show the NOL carryover from prior years when the return carries a "
                          "net operating loss of $"_s +
                              dollars(nol) +
                              u" (NOL worksheet or Page 1, line 29a)"_s);
    XKG_CheckAnswered(errors, page, year, smallCorporation, utpAsked);
    if (year >= 2023) {
        if (c.ceKDigitalAsset->IsEmpty())
            fatal(u"cb27N", u"Schedule K, line 27, digital assets/crypto currency must be answered"_s);
        if (c.cePg3JCtrlGrp->AsBoolean() && GetScheduleDocID(u"IRS1120ScheduleO"_s).isEmpty())
            fatal(u"cb28Y", u"If Schedule K, line 28 is checked then Schedule O must be attached"_s);
    }

    // Entries the IRS types could not take as typed.
    const struct {
        const TCalcElement* Element;
        const char16_t* Control;
        const char16_t* Field;
    } amounts[] = {
        {c.cePg3K5472, u"SEdit8", u"Schedule K, line 7c, number of Forms 5472"},
        {c.cePg3KExempt, u"SEdit29", u"Schedule K, line 9, tax-exempt interest"},
        {c.cePg3K35orLess, u"SEdit30", u"Schedule K, line 10, number of shareholders"},
        {c.cePg3KNOLCarryover, u"SEdit31", u"Schedule K, line 12, NOL carryover"},
        {c.cePg3CashDist, u"SEdit24", u"Schedule K, line 13, cash distributions"},
        {c.cePg3PropDist, u"SEdit25", u"Schedule K, line 13, property distributions"},
        {c.ceKUnallowed267AAmt, u"SEdit1", u"Schedule K, line 21, disallowed deductions"},
        {c.ceK8996Amt, u"SEdit9", u"Schedule K, line 25, Form 8996 amount"},
    };
    // Each entry goes to CheckAmount as its raw text, under its own control and label.
    for (const auto& a : amounts)
        errors.CheckAmount(page, QString::fromUtf16(a.Control), QString::fromUtf16(a.Field),
                           XKG_Text(a.Element));
    if (c.ceKForeignCorp->AsBoolean()) {
        Xml1120CheckPercent(errors, page, u"SEdit2"_s, u"Schedule K, line 26, percentage by vote"_s,
                            XKG_Text(c.ceKForeignCorpVote));
        Xml1120CheckPercent(errors, page, u"SEdit11"_s, u"Schedule K, line 26, percentage by value"_s,
                            XKG_Text(c.ceKForeignCorpVal));
    }
    return errors.HasErrors();
}

// ---------------------------------------------------------------- Schedule G

bool TIRS1120SchG::Needed() { return TCDescriptors::Input1120SchGGetInUse(); }

void TIRS1120SchG::GenCorpOwnsMe(const QString& tagName)
{
    XKG_Groups(*this, DmCClc->soCorpOwnsMe, tagName, [this](const auto& cell) {
        AddBusName(u"EntityName"_s, cell(u"Name"));
        AddEIN(u"EntityEIN"_s, cell(u"EIN"));
        AddIt(u"EntityTypeTxt"_s, cell(u"EntityType"));
        AddIt(u"OrganizationCountryCd"_s, cell(u"Country"));
        AddRatio(u"VotingStockOwnedPct"_s, cell(u"Percent"), 5, true);
    });
}

void TIRS1120SchG::GenIndOwnsMe(const QString& tagName)
{
    XKG_Groups(*this, DmCClc->soIndOwnsMe, tagName, [this](const auto& cell) {
        AddPerson(u"IndividualEstateNm"_s, cell(u"Name"));
        const QString number = cell(u"EIN");
        // A number that is blank after RawEIN writes a BLANK element. Otherwise "123-45-6789" is
        // written as SSN, and "12-3456789" as EIN.
        if (RawEIN(number).isEmpty())
            AddElement(u"BlankTxt"_s, u"BLANK"_s);
        else
            AddIt(XKG_IsSSN(number) ? u"SSN"_s : u"EIN"_s, number);
        AddIt(u"CitizenCountryCd"_s, cell(u"Country"));
        AddRatio(u"VotingStockOwnedPct"_s, cell(u"Percent"), 5, true);
    });
}

void TIRS1120SchG::GenXML()
{
    if (DmCClc->cePg3KCorpOwnsMe->AsBoolean())
        GenCorpOwnsMe(u"EntityInformation"_s);
    if (DmCClc->cePg3KIndOwnsMe->AsBoolean())
        GenIndOwnsMe(u"IndividualInformation"_s);
}

bool TIRS1120SchG::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::InputSchK);
    if (DmCClc->cePg3KCorpOwnsMe->AsBoolean())
        XKG_CheckOwners(errors, page,
                        {&TDmCClc::soCorpOwnsMe, u"4a", u"SpeedButton6", false, &TDmCClc::cePg3KCorpOwnsMe});
    if (DmCClc->cePg3KIndOwnsMe->AsBoolean())
        XKG_CheckOwners(errors, page,
                        {&TDmCClc::soIndOwnsMe, u"4b", u"SpeedButton7", true, &TDmCClc::cePg3KIndOwnsMe});
    return errors.HasErrors();
}
