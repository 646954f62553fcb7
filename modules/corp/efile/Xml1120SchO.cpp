/*
 * Writes Schedule O of the corporation's return as e-file XML, reading the page's answers from
 * DmSchO and the return's name and EIN from DmCClc. Needed gates the section on the
 * controlled-group answer. CheckForErrors checks the name and EIN of each row of the soSchOother
 * grid except the filer's. GenXML writes the answers as indicators and dates, then the
 * apportionment grid: the filer's row first (found by GetFilerIndex), then every other row, then
 * the grid's totals. Year ends in the grid pass through GetYearMonth, which relies on
 * XSchO_FullYear for two-digit years.
 */
#include "modules/corp/efile/Xml1120SchO.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

// A null element reads as empty, and text is trimmed, so a cell of blanks compares equal to an
// empty one.
QString XSchO_Text(const ICalcElement* e) { return e ? e->Text().trimmed() : QString(); }

// Reads one cell of the other-apportionments grid by row and column name; empty when there is no
// schedule, no grid or no such cell.
QString XSchO_Cell(int row, const char16_t* column)
{
    TCalcSchedule* grid = DmSchO() ? DmSchO()->soSchOother : nullptr;
    return grid ? XSchO_Text(grid->GetSchItem(row, QStringView(column))) : QString();
}

// A two-digit year near the return's: no member's year ends more than a
// year after the return's.
int XSchO_FullYear(int twoDigits, int returnYear)
{
    // The century comes from the return's year (2023 gives 2000); with no return year (zero or
    // less) 2000 is assumed.
    const int century = returnYear > 0 ? returnYear / 100 * 100 : 2000;
    int year = century + twoDigits;
    // With returnYear 2023, "24" gives 2024, which is kept because it is not past 2024; "98" gives
    // 2098, which is past it, so it becomes 1998.
    if (returnYear > 0 && year > returnYear + 1)
        year -= 100;
    return year;
}

}  // namespace

// False unless the calc, its controlled-group element and a true answer are all present.
bool TIRS1120SchO::Needed() { return DmCClc && DmCClc->cePg3JCtrlGrp && DmCClc->cePg3JCtrlGrp->AsBoolean(); }

bool TIRS1120SchO::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    TCalcSchedule* grid = DmSchO() ? DmSchO()->soSchOother : nullptr;
    TQoformInfo* page = Xml1120CheckedPage(errors, &TCDescriptors::InputSchO);
    // -1 when no row carries the return's name, and then every row is checked.
    const int filer = GetFilerIndex();
    // The filer's row goes without its name and EIN: the return's own are
    // checked on the general information.
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        if (row == filer)
            continue;
        // Members are numbered from one, so grid row 2 is reported as member 3.
        const QString member = u"Schedule O, Part III, member %1"_s.arg(row + 1);
        const QString name = XSchO_Cell(row, u"Name");
        errors.CheckBusinessName(page, {}, member + u", name"_s, name);
        const QString ein = XSchO_Cell(row, u"EIN");
        // An EIN that is empty once dashes and blanks are dropped is not checked; otherwise it
        // needs exactly nine digits, so "41-765432" (eight) is fatal. The copy keeps remove() from
        // changing ein.
        if (!QString(ein).remove(u'-').trimmed().isEmpty() && IrsDigits(ein).size() != 9)
            errors.AddFatal(page, {}, member + u", EIN must be 9 digits"_s);
    }
    // The result reflects the error object after these checks.
    return errors.HasErrors();
}

int TIRS1120SchO::GetFilerIndex()
{
    TCalcSchedule* grid = DmSchO() ? DmSchO()->soSchOother : nullptr;
    // The return's name is compared untrimmed and case-sensitively, so an upper-case copy of the
    // name matches no row.
    const QString name = DmCClc && DmCClc->cePg1Name ? DmCClc->cePg1Name->Text() : QString();
    for (int row = 0; grid && row < grid->RowCount(); ++row) {
        // The raw cell text is used, not XSchO_Cell's trimmed text, so blanks around a name also
        // defeat the match.
        const ICalcElement* cell = grid->GetSchItem(row, u"Name");
        // The first row that matches wins.
        if (cell && cell->Text() == name)
            return row;
    }
    return -1;
}

QString TIRS1120SchO::GetYearMonth(const QString& yearEnd, int returnYear)
{
    const QString text = yearEnd.trimmed();
    const QStringList parts = text.split(u'/');
    bool yearOk = false, monthOk = false;
    int twoDigits = 0, month = 0;
    // Year first, then month; "23/12" gives 23 and 12. "  /  " also lands here but fails both
    // conversions.
    if (parts.size() == 2) {  // yy/mm as the grid is entered
        twoDigits = parts[0].trimmed().toInt(&yearOk);
        month = parts[1].trimmed().toInt(&monthOk);
    } else if (parts.size() == 3) {  // mm/dd/yy of older files
        month = parts[0].trimmed().toInt(&monthOk);
        twoDigits = parts[2].trimmed().toInt(&yearOk);
    }
    // Anything else yields "": an empty string splits into one part and sets neither flag, "23/13"
    // fails the month range, and "xx/12" fails the year conversion.
    if (!yearOk || !monthOk || month < 1 || month > 12 || twoDigits < 0)
        return {};
    // A year of three or more digits is kept as typed ("06/30/2024" keeps 2024); only a two-digit
    // year gets a century.
    const int year = twoDigits >= 100 ? twoDigits : XSchO_FullYear(twoDigits, returnYear);
    // The year is zero-padded to four digits and the month to two, so 2023 and 6 become "2023-06".
    return u"%1-%2"_s.arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

// The filer's row uses the Filer element names and carries no name or EIN, since those are the
// return's own.
void TIRS1120SchO::GenFApportionment(const QString& element, int row)
{
    StartElement(element);
    AddIt(u"FilerTaxYearEndDt"_s, GetYearMonth(XSchO_Cell(row, u"YearEnd"), Xml1120Year(*this)));
    // All three amounts go through OrZero, so each is written for every row.
    AddIt(u"FilersAccumulatedEarningsCrAmt"_s, OrZero(XSchO_Cell(row, u"AccumEarn")));
    AddIt(u"FilersPenaltyFTPEstTxAmt"_s, OrZero(XSchO_Cell(row, u"Penalty")));
    AddIt(u"FilersOtherAmt"_s, OrZero(XSchO_Cell(row, u"Other")));
    EndElement(element);
}

// Each other member's row carries its own name and EIN ahead of its year end and amounts.
void TIRS1120SchO::GenNFApportionment(const QString& element, int row)
{
    StartElement(element);
    AddBusName(u"GroupMemberName"_s, XSchO_Cell(row, u"Name"));
    AddEIN(u"GroupMemberEIN"_s, XSchO_Cell(row, u"EIN"));
    AddIt(u"TaxYearEndDt"_s, GetYearMonth(XSchO_Cell(row, u"YearEnd"), Xml1120Year(*this)));
    AddIt(u"AccumulatedEarningsCreditAmt"_s, OrZero(XSchO_Cell(row, u"AccumEarn")));
    AddIt(u"FailureToPayEstTaxPnltyAmt"_s, OrZero(XSchO_Cell(row, u"Penalty")));
    AddIt(u"OtherAmt"_s, OrZero(XSchO_Cell(row, u"Other")));
    EndElement(element);
}

void TIRS1120SchO::GenXML()
{
    const TDmCClc& c = *DmCClc;
    TDm1120SchO& o = *DmSchO();
    // Compares trimmed text without regard to case; a missing element is empty and so matches none
    // of the page's values.
    const auto is = [](const ICalcElement* e, const char16_t* value) {
        return XSchO_Text(e).compare(QString::fromUtf16(value), Qt::CaseInsensitive) == 0;
    };

    AddBusName(u"BusinessName"_s, c.cePg1Name);
    AddEIN(u"EIN"_s, c.cePg1EIN);

    // The group type holds one value, so at most one of these four indicators is set.
    CheckYes(u"ParentSubsidiaryGroupInd"_s, is(o.ceSchOGroupType, u"Parent"));
    CheckYes(u"BrotherSisterGroupInd"_s, is(o.ceSchOGroupType, u"Brother"));
    CheckYes(u"CombinedGroupInd"_s, is(o.ceSchOGroupType, u"Combined"));
    CheckYes(u"LifeInsuranceCompaniesOnlyInd"_s, is(o.ceSchOGroupType, u"Life"));

    // Per the tests, "N" or an empty answer writes no CorporateMemberEntireYearInd.
    CheckYes(u"CorporateMemberEntireYearInd"_s, o.ceSchOCalenderYear);
    // The membership dates are written only for a member for part of the year.
    if (CheckYes(u"CorporateGroupMemberInd"_s, is(o.ceSchOCalenderYear, u"N"))) {
        AddDate(u"CorpMemberSinceDt"_s, o.ceSchOYearStart);
        AddDate(u"CorpMemberToDt"_s, o.ceSchOYearEnd);
    }

    // ceSchOAppPlanEnd supplies the date for an adopted, an amended or a redone plan alike.
    if (CheckYes(u"ApportionmentPlanAdoptionInd"_s, is(o.ceSchOConsent, u"Adopt")))
        AddDate(u"ApportionmentPlanAdoptnTYEndDt"_s, o.ceSchOAppPlanEnd);
    if (CheckYes(u"AmendCurrApportionmentPlanInd"_s, is(o.ceSchOConsent, u"Amend")))
        AddDate(u"AmendPreviousAdptPlanTYEndDt"_s, o.ceSchOAppPlanEnd);
    const bool terminate = is(o.ceSchOConsent, u"Terminate");
    CheckYes(u"TermCurrApportionmentPlanInd"_s, terminate);
    const bool redo = is(o.ceSchOConsent, u"Redo");
    if (CheckYes(u"TermCurrPlanAdoptNewPlanInd"_s, redo))
        AddDate(u"TermCurrPlanAdoptNewPlanDt"_s, o.ceSchOAppPlanEnd);
    // Whether a termination was elected or required is asked only after a termination or a redo;
    // after an amended plan neither indicator is written.
    if (terminate || redo) {
        CheckYes(u"TermCurrApportionPlnElectedInd"_s, is(o.ceSchOVoluntary, u"V"));
        CheckYes(u"TermCurrApportionPlanRqrInd"_s, is(o.ceSchOVoluntary, u"I"));
    }

    CheckYes(u"NoApportionmentPlanInd"_s, is(o.ceSchOAppPlan, u"None"));
    if (CheckYes(u"ApportionmentPlanEffectInd"_s, is(o.ceSchOAppPlan, u"Exists")))
        AddDate(u"ApportionmentPlanAdptTYEndDt"_s, o.ceSchOAppAdoptedDate);

    // Per the tests, a "N" answer is still written here, while an empty one is not.
    YesOrNo(u"OneYearRemainingStatuteLmtInd"_s, o.ceSchOOneYearRemaining);
    // The statute details belong only to a return with a year left on the statute.
    if (o.ceSchOOneYearRemaining && o.ceSchOOneYearRemaining->AsBoolean()) {
        // A "N" on extending the statute gives its expiration date; an agreement to extend gives
        // the two agreement dates instead.
        if (CheckYes(u"StatuteLimitationsDtThisYrInd"_s, is(o.ceSchOExtendSOL, u"N")))
            AddDate(u"StatuteLimitationsExpirationDt"_s, o.ceSchOStatuteDate);
        if (CheckYes(u"AgreementExtendStatuteLimitInd"_s, o.ceSchOExtendSOL)) {
            AddDate(u"AgreementExtendStatuteLimitDt"_s, o.ceSchOAgreementDate);
            AddDate(u"StatuteLimitPurposesAssmntDt"_s, o.ceSchONewStatuteDate);
        }
    }
    CheckYes(u"ShortTaxYearExcludeDec31Ind"_s, o.ceSchOShortTaxYr);

    TCalcSchedule* grid = o.soSchOother;
    const int rows = grid ? grid->RowCount() : 0;
    // With no rows the MemberApportionmentGrp is left out entirely.
    if (rows == 0)
        return;
    // Totals are figured before any row is written and read after the rows; in the tests 150000 +
    // 100000 + 0 gives 250000.
    if (o.csSchOother)
        o.csSchOother->CalcTotals();
    StartElement(u"MemberApportionmentGrp"_s);
    // The filer's row goes first wherever it sits in the grid; in the tests it is row 1 of three.
    const int filer = GetFilerIndex();
    if (filer >= 0)
        GenFApportionment(u"FilerApportionment"_s, filer);
    // Rows are skipped only at the filer's index, so with -1 every row becomes a member detail.
    for (int row = 0; row < rows; ++row)
        if (row != filer)
            GenNFApportionment(u"MemberApportionmentDetail"_s, row);
    // The totals are written only when the calc schedule exists.
    if (o.csSchOother) {
        AddIt(u"TotalAccumulatedEarningsCrAmt"_s, o.csSchOother->GetTotalAccumEarn());
        AddIt(u"TotalPenaltyFailurePayEstTxAmt"_s, o.csSchOother->GetTotalPenalty());
        AddIt(u"TotalOtherAmt"_s, o.csSchOother->GetTotalOther());
    }
    EndElement(u"MemberApportionmentGrp"_s);
}
