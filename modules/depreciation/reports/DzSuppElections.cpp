/*
 * Prints the elections statement that goes with the tax forms: a Section 179(f) real property
 * election over this year's qualifying assets. TPrint4562RealPropElection gathers its rows from
 * the linked register when it is constructed, so GetCount knows the row count before anything
 * prints. Its PrintHdr and PrintIt then draw the headings, the rows and the totals in fixed
 * columns. TPrintSuppElections::PrintAllPages builds a one-item TElectionsSch, heads it with the
 * return's name, number and year end, and prints it.
 */
#include "modules/depreciation/reports/DzSuppElections.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/engine/clZaz.h"
#include "modules/depreciation/engine/clZazTotals.h"
#include "modules/depreciation/reports/DzSuppKinds.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

// This is the election's item number in the set. It is used as the set's constructor argument, as
// SetupPrinting's item, and as the item whose description is replaced.
constexpr int RealPropElection = 0;

// Columns of the election's list (an 80-column statement page).
constexpr int DescColumn = 1;
// The columns do not overlap: description 1 to 30, date 33 to 43, cost 46 to 57, Section 179 60 to
// 71.
constexpr int DescWidth = 30;
constexpr int DateColumn = 33;
constexpr int DateWidth = 11;
constexpr int CostColumn = 46;
constexpr int Sec179Column = 60;
constexpr int AmountWidth = 12;

TDmDClc& ElectionsRegister()
{
    // The message is the one reported when no register is linked.
    return LinkedRegister(u"The elections statement has no client's register to print"_s);
}

bool IsIndividual() { return ElectionsRegister().Ctx().Host.ClientType.toUpper() == u'I'; }

class TElectionsSch final : public TObjSuppSchs {
public:
    TElectionsSch() : TObjSuppSchs(RealPropElection) {}

    void SetupScheduleDescription() override
    {
        // The base description runs first, and only the election's item gets the fixed wording.
        TObjSuppSchs::SetupScheduleDescription();
        if (CurrentItem() == RealPropElection)
            SetScheduleDescription(u"Make Section 179(f) Real Property Election for:"_s);
    }
};

}  // namespace

// ---------------------------------------------------------------- TPrint4562RealPropElection

TPrint4562RealPropElection::TPrint4562RealPropElection(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
    // The title, a blank line and two heading lines, plus one.
    HdrSize = 5;
    ForEachRegisterAsset(ElectionsRegister(), [this](int, const TAsset& a) {
        const qint64 sec179 = a.bkSec179[biReg].AsInt();
        // Only assets acquired this year, that are Section 179 real property and took a positive
        // regular-book Section 179 deduction, are kept. Last year's sprinkler fails the first test
        // and a building with no deduction fails the last.
        if (a.CurrAcq() == caCurrent && IsSec179RealProperty(a) && sec179 > 0)
            FItems.push_back({a.Description, a.DateAcq.AsStr(), a.bkCost[biReg].AsInt(), sec179});
    });
}

int TPrint4562RealPropElection::GetCount() { return int(FItems.size()); }

int TPrint4562RealPropElection::PrintHdr(TObjSuppSchs* sender)
{
    // The base header is followed by one blank line. The two-line date and Section 179 headings
    // then take y and y + 1, while Description and Cost share the lower line y + 1.
    const int y = TPrintGeneric::PrintHdr(sender) + 1;
    PrintColumnHeader(DateColumn, y, DateWidth, {u"Date Placed"_s, u"in Service"_s});
    PrintColumnHeader(Sec179Column, y, AmountWidth, {u"Section 179"_s, u"Deduction"_s});
    PrintColHeader(DescColumn, y + 1, u"Description"_s.leftJustified(DescWidth));
    PrintColumnHeader(CostColumn, y + 1, AmountWidth, {u"Cost"_s});
    SetYPos(y + 1);
    return y + 2;
}

void TPrint4562RealPropElection::PrintIt(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    // One line is planned per asset, even though a wrapped description takes more.
    PlannedLines = int(FItems.size()) + 2;
    set->PrintScheduleHeader();
    qint64 cost = 0, sec179 = 0;
    for (const TRealPropElectionItem& item : FItems) {
        // The election must name the property whole: a long description
        // goes on as many lines as it needs, all on one page.
        const QStringList description = WrapWords(item.Description, DescWidth);
        const TPrintCon* con = TPrintCon::Current();
        if (con && GetYPos() + description.size() > con->LastLine())
            SetYPos(con->LastLine());
        // The first wrapped line prints beside the amounts, and the rest go below it.
        Print(DescColumn, -1, description.first().left(DescWidth));
        PrCJ(DateColumn, 0, DateWidth, item.DateInService);
        PrRJ(CostColumn, 0, AmountWidth, fmt(item.Cost));
        PrRJ(Sec179Column, 0, AmountWidth, fmt(item.Sec179));
        for (qsizetype i = 1; i < description.size(); ++i)
            Print(DescColumn, -1, description[i].left(DescWidth));
        // The totals run over the whole list, not just one page.
        cost += item.Cost;
        sec179 += item.Sec179;
    }
    PrLine(CostColumn, 0, 0, AmountWidth);
    PrLine(Sec179Column, 0, 0, AmountWidth);
    Print(DescColumn, -1, u"Total"_s);
    PrRJ(CostColumn, 0, AmountWidth, fmt(cost));
    PrRJ(Sec179Column, 0, AmountWidth, fmt(sec179));
    PrDblLine(CostColumn, 0, 0, AmountWidth);
    PrDblLine(Sec179Column, 0, 0, AmountWidth);
}

// ---------------------------------------------------------------- the statement

namespace {

// The name on the return, its identifying number and the year the
// elections are for.
QStringList ElectionsTitleLines()
{
    TDmDClc& dm = ElectionsRegister();
    // The federal forms hold the name and number the return is filed under;
    // the client's own name stands in while they hold none.
    QString name, id;
    // Without federal forms, the id stays empty and the name falls back to the client's name
    // below.
    if (DmFed) {
        const TGenInfo& info = DmFed->GenInfo;
        // An individual is headed by the taxpayer's name line and SSN; any other client by the
        // entity name and EIN.
        name = IsIndividual() ? info.TpNameLine : info.Name;
        id = IsIndividual() ? info.TpSSN : info.EIN;
    }
    if (name.trimmed().isEmpty())
        name = SuppClientName();
    const QString yearEnd = dm.Ctx().ProgDates->CurrYear().Stop().AsStr();
    // The name is cut to 50 characters, and the year end is the stop date of the register's
    // current year.
    return {name.trimmed().left(50), id.trimmed(), u"Elections - For Year Ended "_s + yearEnd};
}

}  // namespace

TPrintSuppElections::TPrintSuppElections(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TPrintSuppElections::SetFormInfo(TQoformInfo* info) { info->Description = u"Elections"_s; }

void TPrintSuppElections::PrintAllPages()
{
    TElectionsSch set;
    set.HeadingLines = ElectionsTitleLines();
    // A blank line under the title.
    set.FirstDataLine = int(set.HeadingLines.size()) + 2;
    // Registering the only printer under RealPropElection is what gives it the election's
    // description.
    set.SetupPrinting<TPrint4562RealPropElection>(RealPropElection);
    set.PrintSch();
}
