/*
 * Prints the continuation statements of Schedule C and hooks its entry and print pages to the
 * return. PrintAllPages chooses which of the six statement kinds to set up on a TSchCSupp set,
 * going by the exempt status and the parts in use, and then prints the set. The set supplies each
 * kind's heading and moves the top line up after the first page. TPrintSchC527PolOrgPaymt,
 * TPrintSchCAffil and TPrintSchCNote each print one kind's body from the table or note they were
 * given. SetFormInfo labels the pages, and the registrar at the end routes the schedule's in-use,
 * print, class-name and back-button events to Dm990SchC when it exists.
 */
#include "modules/exempt/print/SuppSch990SchC.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Kinds run from 0 to this value, so the description table holds six entries.
constexpr int HighestSchCKind = 5;

// The set of the statements; its page-top hook moves later pages' first
// line up, as they have no form above it.
class TSchCSupp final : public TObjSuppSchs {
public:
    TSchCSupp() : TObjSuppSchs(HighestSchCKind) {}
    void SetupScheduleDescription() override
    {
        // Indexed by kind; kind 2, the section 527 list, gets an empty description.
        static const std::array<QString, HighestSchCKind + 1> texts = {
            u"Part I-A line 1 - Org's Direct/Indirect campaign activities"_s,
            u"Part I-B line 4b - Recovery/Correction of Sec 4955 activity"_s,
            QString(),
            u"Part II-A - All years not required"_s,
            u"Part II-A - Affiliated group lobbying expenses"_s,
            u"Part II-B line 1i - Other activities influencing legis/opinion"_s,
        };
        const int kind = CurrentItem();
        // A kind outside 0..5 gets an empty description instead of reading past the array.
        SetScheduleDescription(kind >= 0 && kind <= HighestSchCKind ? texts[size_t(kind)] : QString());
    }
    void SetTopLine(bool firstPage) override
    {
        // Returns on the first page and once the top line has been switched, so SetupSuppSch runs
        // at most once per set.
        if (firstPage || FTopLine == TSuppSch990SchC::TopLine)
            return;
        FTopLine = TSuppSch990SchC::TopLine;
        SetupSuppSch(FTopLine, TSuppSch990SchC::PageLength, [this] { return PrintNewPageHeader(); },
                     [this] { ContinuedFooter(); });
    }
    // Starts at the first page's top line, and SetTopLine switches it once for later pages.
    int FTopLine = TSuppSch990SchC::FirstPageTopLine;
};

using PrintNotes::Notes;

QString CellText(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QStringView(column))->Text();
}

}  // namespace

// ---------------------------------------------------------------- the set

TSuppSch990SchC::TSuppSch990SchC(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSch990SchC::PrintAllPages()
{
    // Nothing prints unless both the Schedule C module and the 990 module exist.
    if (!Dm990SchC || !DmNClc)
        return;
    TDm990SchC& c = *Dm990SchC;
    const QString status = DmNClc->ExemptStatus();
    TSchCSupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, PageLength);

    const bool part1 = c.InputSchC1GetInUse(), part2 = c.InputSchC2GetInUse();
    // Kind 0 prints for any status containing "501(c)" or exactly "527". For example, "501(c)(4)"
    // gets kinds 0 and 2, while "501(c)(3)" gets kinds 0 and 1.
    if (part1 && (status.contains(u"501(c)") || status == u"527"))
        set.SetupPrinting<TPrintNote>(0, new TPrintNoteParameters(Notes(), SchCNotes::CampaignActivities));
    if (part1 && status == u"501(c)(3)")
        set.SetupPrinting<TPrintNote>(1, new TPrintNoteParameters(Notes(), SchCNotes::CorrectionsMade));
    if (part1 && status.contains(u"501(c)") && status != u"501(c)(3)")
        set.SetupPrinting<TPrintSchC527PolOrgPaymt>(2, new TClassParameters(c.soSchC527PolOrgPaymt));
    if (part2) {
        set.SetupPrinting<TPrintSchCNote>(3, new TPrintNoteParameters(Notes(), SchCNotes::NotAllYears));
        set.SetupPrinting<TPrintSchCAffil>(4, new TClassParameters(c.soSchCAffil));
        // Kind 5 is set up only when this yes/no cell is true. Kinds 3 and 4 print whenever Part
        // II is in use.
        if (c.ceC2bInfluThruOtherYN->AsBoolean())
            set.SetupPrinting<TPrintNote>(5, new TPrintNoteParameters(Notes(), SchCNotes::InfluenceOther));
    }
    set.PrintSch();
}

void TSuppSch990SchC::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // PrintIndex 0 or 1 is Schedule C's third page. It takes its page form and print handler from
    // NForms when present, and otherwise a fixed form name and no handler. Later indexes are
    // supplement pages named by index, so index 3 gives "Sch C - Supp 3".
    if (info->PrintIndex <= 1) {
        info->Description = u"Sch C p3"_s;
        info->PageForm = NForms && NForms->PrintSchC3 ? NForms->PrintSchC3->PageForm : u"TFmNz990SchC3_08"_s;
        info->OnPrint = NForms && NForms->PrintSchC3 ? NForms->PrintSchC3->OnPrint : nullptr;
    } else {
        info->Description = u"Sch C - Supp "_s + QString::number(info->PrintIndex);
        info->PageForm = u"TFmNz990SchC4_08"_s;
    }
    // Every page links where the first Schedule C page links, when that descriptor exists.
    if (NForms && NForms->PrintSchC1)
        info->OnGetLinkForm = NForms->PrintSchC1->OnGetLinkForm;
}

// ---------------------------------------------------------------- section 527 list

TPrintSchC527PolOrgPaymt::TPrintSchC527PolOrgPaymt(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
    FormCount = TDm990SchC::OrgsOnForm;
}

int TPrintSchC527PolOrgPaymt::PrintHdr(TObjSuppSchs* sender)
{
    // The headings take two lines: the upper words "Internal" and "As" sit above "Funds" and
    // "Intermediary". The position is left below both lines.
    int y = GetYPos();
    Print(1, y++, u"Schedule C, Part I-C, Line 5 - Payments made to sec 527 orgs"_s);
    PrCJ(59, y, 8, u"Internal"_s);
    PrCJ(68, y++, 12, u"As"_s);
    PrintColHeader(1, y, u"Name             "_s);
    PrintColHeader(24, y, u"Address"_s);
    PrCJ(48, y, 10, u"EIN"_s);
    PrCJ(59, y, 8, u"Funds"_s);
    PrCJ(68, y++, 12, u"Intermediary"_s);
    SetYPos(y);
    return y;
}

void TPrintSchC527PolOrgPaymt::PrintIt(TObjSuppSchs* sender)
{
    // Each organization takes two lines, plus a blank line between records, so n rows plan 3n - 1
    // lines (4 rows plan 11).
    PlannedLines = GetCount() * 3 - 1;
    Set()->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        Set()->SkipALineBetweenRecords(row, 2, 0);
        // The name and address are cut to their column widths of 22 and 23, and only two pieces of
        // each print. value() yields an empty string for a missing piece, so a short name prints
        // nothing on its second line.
        const QStringList name = BreakupString(CellText(soTemp, row, u"Name"), 22);
        const QStringList address = BreakupString(Dm990SchC ? Dm990SchC->OrgAddressLine(row) : QString(), 23);
        Print(1, -1, name.value(0));
        Print(24, 0, address.value(0));
        Print(1, -1, name.value(1));
        Print(24, 0, address.value(1));
        // The EIN and both amounts go on the second line, beside the second pieces.
        Print(48, 0, CellText(soTemp, row, u"EIN"));
        PrRJ(59, 0, 8, CellText(soTemp, row, u"AmtPdFilingOrg"));
        PrRJ(68, 0, 12, CellText(soTemp, row, u"AmtPd2SepOrg"));
    }
}

// ---------------------------------------------------------------- affiliates

TPrintSchCAffil::TPrintSchCAffil(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters) {}

void TPrintSchCAffil::PrintIt(TObjSuppSchs* sender)
{
    constexpr int Lines = 13;
    // Each affiliate prints 13 lines (three for name and address, ten for amounts) with a blank
    // line between, so n affiliates plan 14n - 1 lines (2 plan 27).
    PlannedLines = GetCount() * (Lines + 1) - 1;
    Set()->PrintScheduleHeader();
    const std::pair<const char16_t*, const char16_t*> amounts[] = {
        {u"Total grassroots lobbying expenditures", u"GrassRoots"},
        {u"Total direct lobbying expenditures", u"Direct"},
        {u"Total lobbying expenditures", u"TotalLobby"},
        {u"Other exempt purpose expenditures", u"Other"},
        {u"Total exempt purpose expenditures", u"PurposeExp"},
        {u"Non-exempt expenditures", u"NonExAll"},
        {u"Grassroots non-exempt (25%)", u"NonExGrass"},
        {u"Excess/taxable grassroots expenditures", u"ExcessGrass"},
        {u"Excess other taxable expenditures", u"ExcessOther"},
        {u"Total excess lobbying expenditures", u"Excess"},
    };
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        Set()->SkipALineBetweenRecords(row, Lines, 0);
        Print(1, -1, CellText(soTemp, row, u"Name"));
        const QString ein = CellText(soTemp, row, u"FEIN");
        // The EIN shows only when RawEIN leaves something of it.
        if (!RawEIN(ein).isEmpty())
            Print(41, 0, u"EIN: "_s + ein);
        Print(1, -1, CellText(soTemp, row, u"Address"));
        const QString election = CellText(soTemp, row, u"Sec501h");
        // The election line shows only when the cell is filled, and BooleanOf picks Yes or No.
        if (!election.trimmed().isEmpty())
            Print(41, 0, u"Make Section 501(h) election: "_s + (BooleanOf(election) ? u"Yes"_s : u"No"_s));
        const QString state = CellText(soTemp, row, u"State");
        Print(1, -1, csz(CellText(soTemp, row, u"City"), state, CellText(soTemp, row, u"Zip")));
        // The country line is added only for the state code "OC".
        if (state == u"OC")
            Print(41, 0, u"Country: "_s + ExpandCountryNames(CellText(soTemp, row, u"Country"), 35));
        for (const auto& [label, column] : amounts) {
            Print(1, -1, QString::fromUtf16(label));
            PrRJ(41, 0, 12, fmt(CellText(soTemp, row, column)));
        }
    }
}

// ---------------------------------------------------------------- the averaging note

void TPrintSchCNote::PrintIt(TObjSuppSchs* sender)
{
    // The note starts at the set's left column and wraps to end by column 80, so column 5 gives
    // lines of 75 characters.
    const int column = Set()->LeftColumn;
    const QStringList lines = BreakupString(Text(), 80 - column);
    // Plans the wrapped lines plus the one election sentence.
    PlannedLines = int(lines.size()) + 1;
    Set()->PrintScheduleHeader();
    const bool revoked = Dm990SchC && Dm990SchC->ceC2501hRevoked->AsBoolean();
    // Without the Schedule C module the date is empty and revoked is false, so the sentence reads
    // "has not been revoked".
    Print(column, -1,
          u"First 501(h) election was made "_s + (Dm990SchC ? Dm990SchC->ceC2First501hEndDate->Text() : QString()) +
              u" and "_s + (revoked ? u"has"_s : u"has not"_s) + u" been revoked."_s);
    for (const QString& line : lines)
        Print(column, -1, line);
}

// ---------------------------------------------------------------- the return's events and pages

namespace {

// Registers schedule "C". Each in-use hook asks Dm990SchC when it exists; otherwise it falls back
// to the handler it replaced, or answers false when there was none. The print hook prepares the
// set's pages and answers whether any were made.
const TSchedulePagesRegistrar RegisteredPages({
    u"C"_s,
    [](TNDescriptors& f) {
        f.InputSchC1->OnGetInUse = [own = f.InputSchC1->OnGetInUse](TQoformInfo* sender) {
            return Dm990SchC ? Dm990SchC->InputSchC1GetInUse() : own && own(sender);
        };
        f.InputSchC2->OnGetInUse = [own = f.InputSchC2->OnGetInUse](TQoformInfo* sender) {
            return Dm990SchC ? Dm990SchC->InputSchC2GetInUse() : own && own(sender);
        };
        f.InputSchC3->OnGetInUse = [own = f.InputSchC3->OnGetInUse](TQoformInfo* sender) {
            return Dm990SchC ? Dm990SchC->InputSchC3GetInUse() : own && own(sender);
        };
        f.PrintSchC1->OnPrint = [](TQoformInfo*) {
            if (Dm990SchC)
                Dm990SchC->PrintSchC1Print();
        };
        f.PrintSchC2->OnGetClassName = [](TQoformInfo*) { return TDm990SchC::PrintSchC2GetClassName(); };
        // Back from an affiliate returns to the same affiliate.
        f.DetailAffil->OnGetBackButtonEntry = [](TQoformInfo* sender) -> IBackEntry {
            // With no module there is no back entry; otherwise the entry records the affiliate
            // table's current row.
            if (!Dm990SchC)
                return nullptr;
            TCalcSchedule* affil = Dm990SchC->soSchCAffil;
            return std::make_shared<TBackEntry>(sender, affil->Current(), affil);
        };
    },
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSch990SchC>() > 0; },
});

}  // namespace
