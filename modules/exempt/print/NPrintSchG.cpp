/*
 * Fills the print slots of Schedule G's three form pages from the Dm990SchG data module, and
 * builds the statement that holds what those pages cannot. Each page event first clears every
 * slot, then Puts each value into a slot by number. Rows, addresses and notes too long for their
 * boxes print "Attached" on the form, and the statement's items choose what to print with the same
 * width tests. TSuppSchSchG sets up one statement item for each situation, depending on which
 * parts are in use, and prints them; its first page is the page 3 form. The registrar connects the
 * three page events and adds the statement to the print list.
 */
#include "modules/exempt/print/NPrintSchG.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

using namespace Qt::StringLiterals;
using PrintSlots::Put;

namespace {

// Every accessor goes through here, so a page printed without the data module throws instead of
// dereferencing a null pointer.
TDm990SchG& SchG()
{
    if (!Dm990SchG)
        throw Exception(u"Schedule G printed without its data module"_s);
    return *Dm990SchG;
}

using PrintNotes::Notes;

// The text of one column of one row in the fundraiser activities grid.
QString Fundraiser(int row, QStringView column) { return SchG().Cell(SchG().soSchGActivities, row, column); }

// The result is trimmed, so callers test isEmpty to see whether a row has any city line at all.
QString CityLine(const QString& city, const QString& state, const QString& zip)
{
    return csz(city, state, zip).trimmed();
}

// An address and city line on one line of the form.
QString OneLine(const QString& address, const QString& cityLine)
{
    // Example: "1 Main St" and "Springfield, IL 62701" give "1 Main St, Springfield, IL 62701". If
    // either part is empty, the other is returned alone, with no comma.
    const QString a = address.trimmed();
    if (a.isEmpty() || cityLine.isEmpty())
        return a + cityLine;
    return a + u", "_s + cityLine;
}

// An explanation in its lines of the form: the first line of firstWidth,
// the others of width; a note that needs more lines than the form has
// prints "Attached" in the last and goes whole to the statement, by the
// same measure the statement uses.
void NoteOnForm(const QString& key, const QList<int>& slots, int firstWidth, int width)
{
    // Every slot is blanked first, so a note that is empty, or shorter than the slots, leaves its
    // unused slots empty.
    for (int slot : slots)
        Put(slot, QString());
    const QString text = NoteText(Notes(), key).trimmed();
    if (text.isEmpty())
        return;
    // The first line is broken at firstWidth. The text after that line's characters is then broken
    // again at width for the remaining slots.
    const QStringList first = BreakupString(text, firstWidth);
    QStringList lines{first.value(0)};
    if (first.size() > 1)
        lines << BreakupString(text.mid(first.front().size()).trimmed(), width);
    if (!NoteFitsOnForm(text, int(slots.size()), firstWidth, width)) {
        lines = lines.mid(0, slots.size() - 1);
        lines << u"Attached"_s;
    }
    // Bounded by both counts, so lines beyond the last slot are never Put.
    for (qsizetype i = 0; i < lines.size() && i < slots.size(); ++i)
        Put(slots[i], lines[i]);
}

// An event column's name on its two lines: one line on the lower.
void EventName(const QString& name, int upper, int lower)
{
    // A third or later line of the name is not printed.
    const QStringList lines = BreakupString(name, SchGPrint::EventNameWidth);
    if (lines.size() == 1) {
        Put(lower, lines[0]);
    } else if (lines.size() >= 2) {
        Put(upper, lines[0]);
        Put(lower, lines[1]);
    }
}

}  // namespace

namespace SchGPrint {

// The one-line address that page 1 prints for a fundraiser row; it is empty when the row has no
// street and no city line.
QString FundraiserAddress(int row)
{
    return OneLine(Fundraiser(row, u"Address1"),
                   CityLine(Fundraiser(row, u"City"), Fundraiser(row, u"State"), Fundraiser(row, u"Zip")));
}

// Measures the street and city line joined by ", " against AddressWidth. Page 1 prints "Schedule
// Attached" in place of the address when this is true.
bool FundraiserAddressTooLong(int row)
{
    const QString address = Fundraiser(row, u"Address1").trimmed();
    const QString cityLine = CityLine(Fundraiser(row, u"City"), Fundraiser(row, u"State"), Fundraiser(row, u"Zip"));
    return (address + u", "_s + cityLine).trimmed().length() > AddressWidth;
}

// True when the name, the activity or the address exceeds its width. The statement's fundraiser
// item selects its rows with this test.
bool FundraiserAttached(int row)
{
    return Fundraiser(row, u"Name").length() > NameWidth || Fundraiser(row, u"Activity").length() > ActivityWidth
        || FundraiserAddressTooLong(row);
}

// Only the first FundraiserRows grid rows reach the page; each row fills its slots 0 to 6 through
// FundraiserSlot.
void PrintSchG1Print(TQoformInfo*)
{
    PrintSlots::Common().ClearPrintElements();
    const TDm990SchG& g = SchG();
    TCalcSchedule* t = g.soSchGActivities;
    for (int k = 0; k < FundraiserRows && k < t->RowCount(); ++k) {
        const QString name = Fundraiser(k, u"Name");
        if (FundraiserAddress(k).isEmpty()) {
            // Without an address the name takes the address line.
            Put(FundraiserSlot(k, 1), name);
        } else {
            Put(FundraiserSlot(k, 0), name);
            Put(FundraiserSlot(k, 1), FundraiserAddressTooLong(k) ? u"Schedule Attached"_s : FundraiserAddress(k));
        }
        const QString activity = Fundraiser(k, u"Activity");
        // A long activity prints "Attached", and the statement prints it in full beside the name.
        Put(FundraiserSlot(k, 2), activity.length() > ActivityWidth ? u"Attached"_s : activity);
        Put(FundraiserSlot(k, 3), Fundraiser(k, u"CtrlFunds"));
        Put(FundraiserSlot(k, 4), Fundraiser(k, u"GrossRcpt"));
        Put(FundraiserSlot(k, 5), Fundraiser(k, u"AmtToCntr"));
        Put(FundraiserSlot(k, 6), Fundraiser(k, u"NetToOrg"));
    }
    // All States prints that text in 71. A long list has its commas turned into spaces, is broken
    // at one more than StatesWidth, and fills up to three slots from 71; any lines after the third
    // are not printed. A short list prints as entered in 71.
    if (g.ceGActAllStates->AsBoolean()) {
        Put(71, u"All States"_s);
    } else if (g.ceGActLicStates->Text().length() > StatesWidth) {
        QString states = g.ceGActLicStates->Text();
        states.replace(u',', u' ');
        const QStringList lines = BreakupString(states, StatesWidth + 1);
        for (int i = 0; i < 3 && i < lines.size(); ++i)
            Put(71 + i, lines[i].trimmed());
    } else {
        Put(71, g.ceGActLicStates);
    }
}

void PrintSchG2Print(TQoformInfo*)
{
    PrintSlots::Common().ClearPrintElements();
    TDm990SchG& g = SchG();
    TCalcSchedule* events = g.soSchGEvents;
    // Part II prints only when its input is in use and at least one event exists.
    if (NForms && NForms->InputSchG2GetInUse() && events->RowCount() > 0) {
        // Lines 1 to 9 of each column, in the order of the calculator's
        // amount columns.
        const int columnA[] = {3, 4, 5, 6, 7, 8, 35, 36, 9};
        const int columnB[] = {12, 13, 14, 15, 16, 17, 37, 38, 18};
        const int columnC[] = {21, 22, 23, 24, 25, 26, 39, 40, 27};
        const int columnD[] = {28, 29, 30, 31, 32, 33, 41, 42, 34};
        // Index i of the amount columns and index i of each slot array name the same form line, so
        // the two orders must stay in step.
        const QStringList& amounts = TclcSchGEvents::AmountColumns();
        const auto fill = [&](int row, const int* slots, int upper, int lower) {
            EventName(g.Cell(events, row, u"Name"), upper, lower);
            for (int i = 0; i < 9; ++i)
                Put(slots[i], g.Cell(events, row, amounts[i]));
        };
        fill(0, columnA, 1, 2);
        if (events->RowCount() > 1)
            fill(1, columnB, 10, 11);
        // The third and all later events are summed into column C. Example: with 5 events, rows 2,
        // 3 and 4 are added line by line.
        if (events->RowCount() > 2) {
            qint64 others[9] = {};
            for (int row = 2; row < events->RowCount(); ++row)
                for (int i = 0; i < 9; ++i) {
                    const ICalcElement* cell = events->GetSchItem(row, amounts[i]);
                    AddAmount(others[i], cell->AsAmount(), cell);
                }
            // With exactly three events, column C carries the third event's name; with more, its
            // lower name slot says "Misc Events".
            if (events->RowCount() == 3)
                EventName(g.Cell(events, 2, u"Name"), 19, 20);
            else
                Put(20, u"Misc Events"_s);
            for (int i = 0; i < 9; ++i)
                PrintSlots::PutAmount(columnC[i], others[i]);
        }
        // Column D takes the calculator's totals rather than sums made here.
        const TclcSchGEvents& e = *g.csSchGEvents;
        const QString totals[] = {e.GetTotalReceipts(),   e.GetTotalCharitable(),    e.GetTotalRevenue(),
                                  e.GetTotalCashPrizes(), e.GetTotalNonCashPrizes(), e.GetTotalFacilityCosts(),
                                  e.GetTotalFood(),       e.GetTotalEntertainment(), e.GetTotalOtherExpenses()};
        for (int i = 0; i < 9; ++i)
            Put(columnD[i], totals[i]);
        if (DmNClc) {
            Put(71, DmNClc->ceGEVTotalExpense);
            Put(72, DmNClc->ceGEVNetIncome);
        }
    }

    if (NForms && NForms->InputSchG3GetInUse()) {
        // The gaming totals are calculated before the totals slots below are printed.
        g.csSchGGaming->CalcTotals();
        TCalcSchedule* gaming = g.soSchGGaming;
        // Column r starts at first[r]: six values in base to base+5, then its box at base+6.
        // Example: the second column uses 51 to 56 and its box is 57.
        const int first[] = {43, 51, 59};
        const QStringList columns = {u"GrossRev"_s, u"CashPrize"_s, u"NoncashPrize"_s, u"FacilityCost"_s,
                                     u"OtherExp"_s, u"VolLaborPct"_s};
        for (int row = 0; row < 3 && row < gaming->RowCount(); ++row) {
            const int base = first[row];
            for (int i = 0; i < 6; ++i)
                Put(base + i, g.Cell(gaming, row, columns[i]));
            // The Yes box with a share of volunteer labor, No with gaming
            // but none, neither for a column with nothing in it.
            const int box = base + 6;
            // The test reads back the slot as Put left it. A positive labor share marks Yes.
            // Otherwise any non-empty sum of the five amounts marks No, and a column with no
            // amounts gets neither.
            if (PrintSlots::Slot(base + 5)->AsAmount() > 0)
                PrintSlots::PutFlag(box, true);
            else if (!AddEm({PrintSlots::Slot(base), PrintSlots::Slot(base + 1), PrintSlots::Slot(base + 2),
                             PrintSlots::Slot(base + 3), PrintSlots::Slot(base + 4)})
                          .isEmpty())
                PrintSlots::PutFlag(box, false);
        }
        if (gaming->RowCount() > 0) {
            Put(73, g.ceTotGrossRev);
            Put(74, g.ceTotCashPrize);
            Put(75, g.ceTotNoncashPrize);
            Put(76, g.ceTotFacilityCost);
            Put(77, g.ceTotOtherExp);
            Put(78, g.ceDirExpSum);
            Put(79, g.ceNetGamingIncSum);
        }
        Put(50, g.ceGameHasMultiStates->AsBoolean() ? g.ceGameMultiStates : g.ceGameSingleState);
        // Each note has three slots on the page; the statement items 4 and 5 measure it with the
        // same widths.
        NoteOnForm(TDm990SchG::NoLicenseKey, {58, 66, 67}, NoteFirstWidth, NoteWidth);
        NoteOnForm(TDm990SchG::LicenseRevokedKey, {68, 69, 70}, NoteFirstWidth, NoteWidth);
    }
}

// The third-party amounts, name and address print only when the third-party answer is yes.
void PrintSchG3Print(TQoformInfo*)
{
    PrintSlots::Common().ClearPrintElements();
    const TDm990SchG& g = SchG();
    Put(1, OneLine(g.ceGameOpAddr->Text(), CityLine(g.ceGameOpCity->Text(), g.ceGameOpState->Text(),
                                                    g.ceGameOpZip->Text())));
    if (g.ceGameOp3rdPartyYN->AsBoolean()) {
        Put(2, g.ceGameOpOrgAmt);
        Put(3, g.ceGameOp3rdPartyAmt);
        Put(4, g.ceGameOp3rdName);
        Put(5, OneLine(g.ceGameOp3rdAddr->Text(), CityLine(g.ceGameOp3rdCity->Text(), g.ceGameOp3rdState->Text(),
                                                          g.ceGameOp3rdZip->Text())));
    }
    // One slot of ServicesWidth. Statement item 6 uses one line of the same width, so whatever
    // does not fit here appears there.
    NoteOnForm(TDm990SchG::ManagerServicesKey, {6}, ServicesWidth, ServicesWidth);
    const QString type = g.ceGameMgrType->Text();
    // Each box is true only when the stored manager type equals its text exactly.
    PrintSlots::PutFlag(7, type == u"DirectorOfficer");
    PrintSlots::PutFlag(8, type == u"Employee");
    PrintSlots::PutFlag(9, type == u"IndependentContractor");
}

}  // namespace SchGPrint

// ---------------------------------------------------------------- statements

namespace {

using namespace SchGPrint;

// The statement items are numbered 0 to 6, matching the seven descriptions and the indices given
// to SetupPrinting.
constexpr int HighestSchGType = 6;

class TSchGSupp final : public TObjSuppSchs {
public:
    TSchGSupp() : TObjSuppSchs(HighestSchGType) {}

    void SetupScheduleDescription() override
    {
        static const QString texts[] = {
            u"Schedule G Part I is not required"_s,
            u"Schedule G Part I - Addresses and Activities"_s,
            u"Schedule G Part II is not required"_s,
            u"Schedule G Part III is not required"_s,
            u"Schedule G, Part III - Not Licensed in All States"_s,
            u"Schedule G, Part III - Gaming License Revoked"_s,
            u"Schedule G, Part III  - Description of Third Party Services"_s,
        };
        // Guards the array index, since CurrentItem may be negative.
        if (CurrentItem() >= 0 && CurrentItem() <= HighestSchGType)
            SetScheduleDescription(texts[CurrentItem()]);
    }

    // Page 3 holds the form's lines above the statement; the schedule's
    // statement pages print from the top.
    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSchSchG::ContinuationTopLine, TSuppSchSchG::PageLength);
    }
};

// The fundraisers whose name, activity or address is too long for page 1:
// name and address lines at the left, the activity beside the name.
class TPrintSchG1AddrActivity final : public TPrintGeneric {
public:
    TPrintSchG1AddrActivity(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        HdrSize = 4;
    }
    bool IsItem(int row) override { return FundraiserAttached(row); }
    // The item prints only when at least one fundraiser row is attached.
    bool Needed() override { return GetCount() > 0; }

    // The title is the item's own heading, so the set's description is not
    // printed above it again.
    int PrintHdr(TObjSuppSchs*) override
    {
        int y = GetYPos();
        Print(1, y, u"Schedule G Part I - Addresses and Activities"_s);
        y += 2;
        PrintColHeader(1, y, u"Name and Address              "_s);
        PrintColHeader(36, y, u"Activity                      "_s);
        SetYPos(++y);
        return y;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        // The first pass plans the lines: each selected row takes its own lines plus one
        // separator, minus one because the last row has no separator after it. Example: rows of 3
        // and 2 lines plan (4 + 3) - 1 = 6.
        Columns = {1, 36};
        std::vector<int> rows;
        PlannedLines = 0;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row)) {
                rows.push_back(row);
                PlannedLines += Lines(row) + 1;
            }
        PlannedLines -= 1;
        sender->PrintScheduleHeader();
        for (int row : rows) {
            sender->SkipALineBetweenRecords(row, Lines(row), rows.front());
            Print(1, -1, Fundraiser(row, u"Name"));
            // Printed at the current position after the name, so the activity shares the name's
            // line.
            Print(36, GetYPos(), Fundraiser(row, u"Activity"));
            const QString address = Fundraiser(row, u"Address1").trimmed();
            if (!address.isEmpty())
                Print(1, -1, address);
            const QString cityLine = CityLine(Fundraiser(row, u"City"), Fundraiser(row, u"State"),
                                              Fundraiser(row, u"Zip"));
            if (!cityLine.isEmpty())
                Print(1, -1, cityLine);
        }
    }

private:
    // One line for the name, plus one for a street, plus one for a city line, counted by the same
    // emptiness tests PrintIt uses.
    static int Lines(int row)
    {
        return 1 + (Fundraiser(row, u"Address1").trimmed().isEmpty() ? 0 : 1)
             + (CityLine(Fundraiser(row, u"City"), Fundraiser(row, u"State"), Fundraiser(row, u"Zip")).isEmpty()
                    ? 0
                    : 1);
    }
};

}  // namespace

TSuppSchSchG::TSuppSchSchG(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSchSchG::PrintAllPages()
{
    // Without the data module or the descriptors, nothing is printed.
    if (!Dm990SchG || !NForms)
        return;
    TSchGSupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, PageLength);
    set.SetupPrinting<TPrintNote>(2, new TPrintNoteParameters(Notes(), TDm990SchG::NotRequiredKey));
    if (NForms->InputSchG1GetInUse()) {
        set.SetupPrinting<TPrintNote>(0, new TPrintNoteParameters(Notes(), TDm990SchG::Part1NotRequiredKey));
        set.SetupPrinting<TPrintSchG1AddrActivity>(1, new TClassParameters(Dm990SchG->soSchGActivities));
    }
    if (NForms->InputSchG3GetInUse()) {
        set.SetupPrinting<TPrintNote>(3, new TPrintNoteParameters(Notes(), TDm990SchG::Part3NotRequiredKey));
        // NoteLines, NoteFirstWidth and NoteWidth here must match the widths and slot counts
        // NoteOnForm uses on page 2, so the same notes are marked "Attached".
        set.SetupPrinting<TPrintNote>(4, new TPrintNoteParameters(Notes(), TDm990SchG::NoLicenseKey, NoteLines,
                                                                  NoteFirstWidth, NoteWidth));
        set.SetupPrinting<TPrintNote>(5, new TPrintNoteParameters(Notes(), TDm990SchG::LicenseRevokedKey, NoteLines,
                                                                  NoteFirstWidth, NoteWidth));
        set.SetupPrinting<TPrintNote>(
            6, new TPrintNoteParameters(Notes(), TDm990SchG::ManagerServicesKey, 1, ServicesWidth));
    }
    set.PrintSch();
}

void TSuppSchSchG::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // The first statement page uses the page 3 form and its print event. Later pages use the
    // statement form, with the page number in their description.
    if (info->PrintIndex <= 1) {
        info->Description = u"Sch G p3"_s;
        info->PageForm = u"TFmNz990SchG3"_s;
        info->OnPrint = SchGPrint::PrintSchG3Print;
    } else {
        info->Description = u"Sch G - Supp "_s + QString::number(info->PrintIndex);
        info->PageForm = u"TFmNz990SchG4_10"_s;
    }
    // The link form is copied from page 1's descriptor when that descriptor exists.
    if (NForms && NForms->PrintSchG1)
        info->OnGetLinkForm = NForms->PrintSchG1->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Registered under "G". The first function connects the three page events. The second adds the
// statement only when the data module exists and PrintPrepare reports more than zero pages; its
// bool argument is ignored.
const TSchedulePagesRegistrar RegisteredSchGEvents({
    u"G"_s,
    [](TNDescriptors& f) {
        f.PrintSchG1->OnPrint = SchGPrint::PrintSchG1Print;
        f.PrintSchG2->OnPrint = SchGPrint::PrintSchG2Print;
        f.PrintSchG3->OnPrint = SchGPrint::PrintSchG3Print;
    },
    [](TNDescriptors&, TfiList&, bool) { return Dm990SchG && TPrintSuppBase::PrintPrepare<TSuppSchSchG>() > 0; },
});

}  // namespace
