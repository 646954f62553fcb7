// The print events of Schedule A's pages. The pages bind most of their values
// to the schedule's elements; the slots carry only what needs arranging, so
// that the printed page shows exactly what the form asks for: one box of a
// group, the first box of a stop-here chain, an answer only where the form's
// condition asks for it. The e-file section reads the same slots, so the
// return filed and the return printed cannot disagree.
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/app/DmCommon.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

namespace {

TDmCommon& Slots()
{
    if (!DmCommon)
        throw Exception(u"Schedule A's pages need the common data module for their print slots."_s);
    return *DmCommon;
}

// Every handler starts from empty slots: a slot the page does not fill
// must not show what the page before it left there.
void Clear() { Slots().ClearPrintElements(); }
void Put(int n, const QString& text) { Slots().cePrint(n)->SetText(text); }
void Put(int n, const ICalcElement* element) { Put(n, element->Text()); }
void Flag(int n, bool on) { Slots().cePrint(n)->SetBoolean(on); }

bool Checked(const ICalcElement* element) { return element->AsBoolean(); }

// Which kind of supporting organization, by the type code's first character.
QChar TypeOf(const ICalcElement* type)
{
    const QString text = type->Text();
    return text.isEmpty() ? QChar() : text.front();
}

// "Name, City, ST"; the commas stay where a part is missing, so the reader
// sees which part is; nothing when nothing was entered.
QString NameCityState(const ICalcElement* name, const ICalcElement* city, const ICalcElement* state)
{
    if (name->IsEmpty() && city->IsEmpty() && state->IsEmpty())
        return QString();
    return name->Text() + u", "_s + city->Text() + u", "_s + state->Text();
}

// The first checked box of the chain gets its check; the boxes after it are
// left empty, as the form's "check this box and stop here" asks.
void StopHereChain(std::initializer_list<std::pair<int, const ICalcElement*>> chain)
{
    for (const auto& [slot, box] : chain) {
        Flag(slot, Checked(box));
        if (Checked(box))
            return;
    }
}

int ReturnYear()
{
    if (DmNClc)
        return DmNClc->ReturnYear();
    if (TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    throw Exception(u"Schedule A's page 7 needs the return year to find the carryovers by year."_s);
}

}  // namespace

// ---------------------------------------------------------------- page 1

void TDm990SchA::PrintSchA1Print(QObject*)
{
    Clear();
    const QString reason = ceSchANonPriv->Text();
    const std::pair<int, const char16_t*> reasons[] = {
        {1, u"Church"},   {2, u"School"}, {3, u"Hospital"}, {4, u"Research"},   {5, u"College"}, {6, u"Govt"},
        {7, u"Support"},  {8, u"Trust"},  {59, u"AgResearch"}, {9, u"Charity"}, {10, u"Safety"}, {11, u"Disqual"},
    };
    for (const auto& [slot, code] : reasons)
        Flag(slot, reason == QStringView(code));

    if (reason == u"Research")
        Put(12, NameCityState(ceA1HospitalName, ceA1HospitalCity, ceA1HospitalState));
    if (reason == u"AgResearch")
        Put(60, NameCityState(ceA1CollegeName, ceA1CollegeCity, ceA1CollegeState));
    if (reason != u"Disqual")
        return;

    const QString type = ceA1TypeSupportOrg->Text();
    Flag(13, type == u"1");
    Flag(14, type == u"2");
    Flag(15, type == u"3");
    Flag(16, type == u"4");
    Flag(18, Checked(ceA1WritIRSType));

    TCalcSchedule& orgs = *soSchASupOrgDlg;
    Put(19, QString::number(orgs.RowCount()));
    if (orgs.RowCount() <= SupportedOrgsOnForm) {
        const char16_t* columns[] = {u"NameSupportedOrg", u"EIN", u"TypeOrganization", u"OrgListedInGovDocYN",
                                     nullptr, u"AmountOfSupport", u"OthSupport"};
        for (int row = 0; row < orgs.RowCount(); ++row)
            for (int c = 0; c < 7; ++c)
                if (columns[c])
                    Put(22 + 7 * row + c, orgs.GetSchItem(row, QStringView(columns[c])));
    } else {
        // The list goes to the statement; the table says so and carries
        // the totals in its first row as well as on the totals line.
        Put(22, u"Schedule"_s);
        Put(29, u"Attached"_s);
        Put(27, ceA1TotOrgsSup);
        Put(28, ceA1TotOrgsSupOth);
    }
    Put(57, ceA1TotOrgsSup);
    Put(58, ceA1TotOrgsSupOth);
}

// ---------------------------------------------------------------- pages 2 and 3

void TDm990SchA::PrintSchA2Print(QObject*)
{
    Clear();
    // An organization in its first five years stops at line 13.
    if (Checked(ceA2FirstFiveTest))
        return;
    Put(5, ceA2PublicSupCurYr);
    Put(6, ceA2PublicSupPriorYr);
    StopHereChain({{7, ceA23rdTestStopCurYr},
                   {1, ceA23rdTestStopPriorYr},
                   {2, ceA2TenPctTestStopCurYr},
                   {3, ceA2TenPctTestStopPriorYr},
                   {4, ceA2PrivFoundation}});
}

void TDm990SchA::PrintSchA3Print(QObject*)
{
    Clear();
    if (Checked(ceA3First5StopTest))
        return;
    Put(3, ceA3PubSupPctCurYr);
    Put(4, ceA3PubSupPctPrYr);
    Put(5, ceA3PubSupInvPctCurYr);
    Put(6, ceA3PubSupInvPctPrYr);
    StopHereChain({{7, ceA3Stop33TestCurYr}, {1, ceA3Stop33TestPrYr}, {2, ceA3PrivFoundation}});
}

// ---------------------------------------------------------------- pages 4 and 5

void TDm990SchA::PrintSchA4Print(QObject*)
{
    Clear();
    if (Checked(ceA4SuppC4)) {
        Put(1, ceA4QualC4);
        Put(2, ceA4SuppExcl);
    }
    if (Checked(ceA4Foreign)) {
        Put(3, ceA4Ultimate);
        Put(4, ceA4FrgnNonC3);
    }
    const QChar type = TypeOf(ceA1TypeSupportOrg);
    if (Checked(ceA4ChgInSupp) && (type == u'1' || type == u'2'))
        Put(6, ceA4SubstiInDocs);
    if (Checked(ceA4HoldingRule))
        Put(5, ceA4ExcessHolding);
}

void TDm990SchA::PrintSchA5Print(QObject*)
{
    Clear();
    const QChar type = TypeOf(ceA1TypeSupportOrg);
    if (type == u'1') {
        Put(1, ceA4PowerToAppoint);
        Put(2, ceA4OperateForBene);
    } else if (type == u'2') {
        Put(3, ceA4DirectorsOnSupp);
    } else if (type == u'3' || type == u'4') {
        Put(4, ceA4WrittenInfo);
        Put(5, ceA4OffOnSuppOrg);
        Put(6, ceA4VoiceInInvest);
        if (type == u'3') {
            Put(7, ceA4IntegTest);
            Put(8, ceA4ExemptPurpose);
            Put(9, ceA4RealSuppOrg);
            Put(10, ceA4PowerToAppoint2);
            Put(11, ceA4ExerciseDirection);
        }
    }
}

// ---------------------------------------------------------------- pages 6 and 7

void TDm990SchA::PrintSchA6Print(QObject*)
{
    Clear();
    // An organization that qualified under the November 1970 rule answers
    // no more of Part V: the page shows its box alone.
    if (Checked(ceA51970Qualifier))
        return;
    const std::pair<int, const ICalcElement*> values[] = {
        {1, ceA5STCGPY},        {2, ceA5STCG},          {3, ceA5RecovPY},       {4, ceA5Recov},
        {5, ceA5OthGrossPY},    {6, ceA5OthGross},      {7, ceA5IncPY},         {8, ceA5Inc},
        {9, ceA5ZazPY},         {10, ceA5Zaz},          {11, ceA5OpExpPY},      {12, ceA5OpExp},
        {13, ceA5OthExpPY},     {14, ceA5OthExp},       {15, ceA5AdjNetPY},     {16, ceA5AdjNet},
        {17, ceA5AvgSecurPY},   {18, ceA5AvgSecur},     {19, ceA5AvgCashBalPY}, {20, ceA5AvgCashBal},
        {21, ceA5FMVAssetsPY},  {22, ceA5FMVAssets},    {23, ceA5TotAssetsPY},  {24, ceA5TotAssets},
        {25, ceA5IndebtPY},     {26, ceA5Indebt},       {27, ceA5Subtract1PY},  {28, ceA5Subtract1},
        {29, ceA5ExemptUsePY},  {30, ceA5ExemptUse},    {31, ceA5NetValPY},     {32, ceA5NetVal},
        {33, ceA5Multiply1PY},  {34, ceA5Multiply1},    {35, ceA5RecovPY},      {36, ceA5Recov},
        {37, ceA5MinAssetPY},   {38, ceA5MinAsset},     {39, ceA5AdjNetPY},     {40, ceA5Divide1},
        {41, ceA5MinAssetPY},   {42, ceA5GreaterOf1},   {43, ceA5TaxImposed},   {44, ceA5Distrib},
        {46, ceA5Discount},
    };
    for (const auto& [slot, element] : values)
        Put(slot, element);
    Flag(45, Checked(ceA5FirstYear));
}

void TDm990SchA::PrintSchA7Print(QObject*)
{
    Clear();
    const int year = ReturnYear();
    QString amount;
    // Lines 3a to 3e: the excess distributions carried in from the five
    // years before this one, oldest first.
    for (int i = 0; i < 5; ++i) {
        LookupYear(soSchAExcessCO, year - 5 + i, amount);
        Put(6 + i, amount);
    }
    // Lines 8a to 8e: what carries on to next year, by year of origin.
    for (int i = 0; i < 5; ++i) {
        LookupYear(soSchAExcessCONY, year - 4 + i, amount);
        Put(1 + i, amount);
    }
}
