/*
 * Fills the print slots of Schedule I's two form pages and their continuation pages from the grant
 * grid, and prints the statement of texts too long for the form. Each page event clears the shared
 * slots, takes its rows from OrgRows or IndivRows, maps table row k to eleven slot numbers and
 * fills them through AssignItemsSchIpII or AssignItemsSchIpIII. Those put "Attached" markers where
 * the texts pass the form's widths, and PartIIRowAttached and PartIIIRowAttached pick the
 * statement rows by those widths. TSuppSchSchI prints that statement with TPrintSchI1 and
 * TPrintSchI2, and the registrars tie the events and page preparation into the return's
 * descriptors and print list.
 */
#include "modules/exempt/print/NPrintSchI.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/ContinuationPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using PrintSlots::Put;

namespace SchIPrint {

namespace {

TDm990SchI& SchI()
{
    // Every page event reaches the data module through here. The preparation functions test
    // Dm990SchI themselves first, so a missing module skips them instead of throwing.
    if (!Dm990SchI)
        throw Exception(u"Schedule I printed without its data module"_s);
    return *Dm990SchI;
}

QString Cell(int row, QStringView column) { return SchI().Cell(row, column); }
// City, state and zip are joined by csz and trimmed, so a row with none of them gives an empty
// string. set3Lines and the statement both treat that as no city line.
QString CityStateZip(int row) { return csz(Cell(row, u"City"), Cell(row, u"State"), Cell(row, u"Zip")).trimmed(); }

void Clear()
{
    // The slots are shared by every page, so each print event clears them first; this keeps one
    // page's values out of the next page's unused rows.
    PrintSlots::Common().ClearPrintElements();
}

}  // namespace

// Page 1 rows take ten consecutive slots from 6, plus the method's second line from 128 up. For k
// = 2, b = 20 gives {26..33, 130, 34, 35}; row 11 ends at 125, leaving 126 and 127 for the page's
// two counts. Rows from OrgRowsPage1 on take eleven consecutive slots from 140, so k = 12 gives
// 140 to 150.
TRowSlots PartIIRowSlots(int k)
{
    if (k < OrgRowsPage1) {
        const int b = 10 * k;
        return {6 + b, 7 + b, 8 + b, 9 + b, 10 + b, 11 + b, 12 + b, 13 + b, 128 + k, 14 + b, 15 + b};
    }
    TRowSlots slots;
    for (int i = 0; i < 11; ++i)
        slots[size_t(i)] = 140 + 11 * (k - OrgRowsPage1) + i;
    return slots;
}

// Rows below IndivRowsPage2 take eight slots from 8k + 1 and three description slots from 57 + 3k.
// So k = 0 gives 1..8 and 57..59, and k = 6 gives 49..56 and 75..77. Later rows take ten slots
// from 78 + 10j and the last from 168 + j, with j = k - 7, so k = 7 gives 78..87 and 168.
TRowSlots PartIIIRowSlots(int k)
{
    TRowSlots slots;
    if (k < IndivRowsPage2) {
        for (int i = 0; i < 8; ++i)
            slots[size_t(i)] = 8 * k + 1 + i;
        for (int i = 0; i < 3; ++i)
            slots[size_t(8 + i)] = 57 + 3 * k + i;
        return slots;
    }
    const int j = k - IndivRowsPage2;
    for (int i = 0; i < 10; ++i)
        slots[size_t(i)] = 78 + 10 * j + i;
    slots[10] = 168 + j;
    return slots;
}

// The cases are tested in order, so a too-long address wins over a blank one. The length test uses
// the strings as passed, and AssignItemsSchIpII trims them first. The name's own length is not
// tested here.
void set3Lines(const QString& name, const QString& addr1, const QString& adCSZ, int maxLength, QString& line1,
               QString& line2, QString& line3)
{
    if ((addr1 + adCSZ).trimmed().isEmpty()) {
        line1.clear();
        line2.clear();
        line3 = name;
    } else if (addr1.length() > maxLength || adCSZ.length() > maxLength) {
        line1.clear();
        line2 = name;
        line3 = u"Schedule Attached"_s;
    } else if (addr1.trimmed().isEmpty() || adCSZ.trimmed().isEmpty()) {
        line1.clear();
        line2 = name;
        line3 = addr1 + adCSZ;
    } else {
        line1 = name;
        line2 = addr1;
        line3 = adCSZ;
    }
}

// lines is taken by value because the empty ones are removed from this copy. The scan starts at
// the second-to-last line, so a trailing empty line survives and still takes the last slot.
// Example: lines {"A", "", "B"} into slots {s0, s1, s2} become {"A", "B"}; s1 gets "A", s2 gets
// "B" and s0 is left untouched.
void FillInSplitCalcs(QStringList lines, const QList<int>& slots)
{
    for (qsizetype i = lines.size() - 2; i >= 0; --i)
        if (lines[i].isEmpty())
            lines.removeAt(i);
    // With more lines than slots, the first lines are the ones dropped.
    const qsizetype n = std::min(lines.size(), slots.size());
    for (qsizetype i = 0; i < n; ++i)
        Put(slots[slots.size() - n + i], lines[lines.size() - n + i]);
}

// A valuation method on the form's two short lines: one line on the lower.
static void PutMethod(int row, int upper, int lower)
{
    // With one line the upper slot stays as cleared. Any third line is not printed, and an empty
    // list prints nothing.
    const QStringList lines = BreakupString(Cell(row, u"MethValuate"), MethodWidth);
    if (lines.size() == 1) {
        Put(lower, lines[0]);
    } else if (lines.size() >= 2) {
        Put(upper, lines[0]);
        Put(lower, lines[1]);
    }
}

// The name block goes through set3Lines with the trimmed address. Description and purpose print
// only as a pair: both go on the form when both fit Part2TextWidth, otherwise the pair becomes
// "See" / "Attached" and TPrintSchI1 lists the full texts.
void AssignItemsSchIpII(int row, const TRowSlots& slots)
{
    QString line1, line2, line3;
    set3Lines(Cell(row, u"NameTypeGrant").trimmed(), Cell(row, u"Address1").trimmed(), CityStateZip(row),
              AddressWidth, line1, line2, line3);
    Put(slots[0], line1);
    Put(slots[1], line2);
    Put(slots[2], line3);
    const QString ein = Cell(row, u"EINRcip");
    // The EIN prints only when woMask of it against "-" is not blank; otherwise the slot gets an
    // empty string.
    Put(slots[3], woMask(ein, u"-"_s).trimmed().isEmpty() ? QString() : ein);
    Put(slots[4], Cell(row, u"IRCcode"));
    Put(slots[5], Cell(row, u"AmtCash"));
    Put(slots[6], Cell(row, u"AmtNonCash"));
    PutMethod(row, slots[7], slots[8]);
    const QString description = Cell(row, u"DescNonCash");
    const QString purpose = Cell(row, u"PurpOfGrant");
    if (description.length() <= Part2TextWidth && purpose.length() <= Part2TextWidth) {
        Put(slots[9], description);
        Put(slots[10], purpose);
    } else {
        Put(slots[9], u"See"_s);
        Put(slots[10], u"Attached"_s);
    }
}

// The type of grant and the description each take up to three bottom-aligned lines through
// FillInSplitCalcs. More than three lines sends a text to the statement, by the same widths
// PartIIIRowAttached uses.
void AssignItemsSchIpIII(int row, const TRowSlots& slots)
{
    const QStringList type = BreakupString(Cell(row, u"NameTypeGrant"), TypeWidth);
    // The type's first line stays on the form with "Schedule Attached" on the third line. The
    // second slot keeps the empty value Clear left.
    if (type.size() > 3) {
        Put(slots[0], type[0]);
        Put(slots[2], u"Schedule Attached"_s);
    } else {
        FillInSplitCalcs(type, {slots[0], slots[1], slots[2]});
    }
    Put(slots[3], Cell(row, u"NumRecips"));
    Put(slots[4], Cell(row, u"AmtCash"));
    Put(slots[5], Cell(row, u"AmtNonCash"));
    PutMethod(row, slots[6], slots[7]);
    const QStringList description = BreakupString(Cell(row, u"DescNonCash"), DescriptionWidth);
    // Here the first description slot stays empty and the other two carry the marker.
    if (description.size() > 3) {
        Put(slots[9], u"Schedule"_s);
        Put(slots[10], u"Attached"_s);
    } else {
        FillInSplitCalcs(description, {slots[8], slots[9], slots[10]});
    }
}

// A row is listed when its untrimmed name, trimmed address or city line passes AddressWidth, or
// its description or purpose passes Part2TextWidth. The last two are the same tests that put "See"
// / "Attached" on the form.
bool PartIIRowAttached(int row)
{
    return Cell(row, u"NameTypeGrant").length() > AddressWidth
        || Cell(row, u"Address1").trimmed().length() > AddressWidth || CityStateZip(row).length() > AddressWidth
        || Cell(row, u"DescNonCash").length() > Part2TextWidth
        || Cell(row, u"PurpOfGrant").length() > Part2TextWidth;
}

// Uses the widths and the more-than-three-lines limit of AssignItemsSchIpIII, so a row marked
// "Attached" there passes this test.
bool PartIIIRowAttached(int row)
{
    return BreakupString(Cell(row, u"NameTypeGrant"), TypeWidth).size() > 3
        || BreakupString(Cell(row, u"DescNonCash"), DescriptionWidth).size() > 3;
}

// Fills at most OrgRowsPage1 grants; PrintPrepareGovOrgGrant lays out continuation pages for the
// rest.
void PrintSchI1Print(TQoformInfo*)
{
    Clear();
    const std::vector<int> rows = SchI().OrgRows();
    for (int k = 0; k < int(rows.size()) && k < OrgRowsPage1; ++k)
        AssignItemsSchIpII(rows[size_t(k)], PartIIRowSlots(k));
    Put(126, QString::number(SchI().Count501c3()));
    Put(127, QString::number(SchI().CountOtherOrgs()));
}

void PrintSchI2Print(TQoformInfo*)
{
    Clear();
    const std::vector<int> rows = SchI().IndivRows();
    for (int k = 0; k < int(rows.size()) && k < IndivRowsPage2; ++k)
        AssignItemsSchIpIII(rows[size_t(k)], PartIIIRowSlots(k));
}

void PrintSchI1contPrint(TQoformInfo* sender)
{
    Clear();
    // RowsFrom takes the part's rows from the sender's PageParam, or from 0 without a sender. The
    // table rows here run from k = 0 to below OrgRowsContinued, so PartIIRowSlots gives the first
    // twelve the page-1 numbering and the rest the numbering from 140.
    const std::vector<int> rows = RowsFrom(SchI().OrgRows(), sender ? sender->PageParam : 0);
    for (int k = 0; k < int(rows.size()) && k < OrgRowsContinued; ++k)
        AssignItemsSchIpII(rows[size_t(k)], PartIIRowSlots(k));
}

void PrintSchI2contPrint(TQoformInfo* sender)
{
    Clear();
    // k runs to below IndivRowsContinued, so the first seven rows use the page-2 numbering and the
    // rest the numbering from 78.
    const std::vector<int> rows = RowsFrom(SchI().IndivRows(), sender ? sender->PageParam : 0);
    for (int k = 0; k < int(rows.size()) && k < IndivRowsContinued; ++k)
        AssignItemsSchIpIII(rows[size_t(k)], PartIIIRowSlots(k));
}

void PrintPrepareGovOrgGrant(TNDescriptors& forms, TfiList& list)
{
    // Tested before SchI(), which would throw without the module.
    if (!Dm990SchI)
        return;
    PrepareContinuation({SchI().OrgRows(), OrgRowsPage1, OrgRowsContinued, u"Sch I part II p"_s,
                         u"TFmNz990SchI4_10"_s, PrintSchI1contPrint, forms.PrintSchI1, u"990 - Sch I p1"_s,
                         u"Blank Sch I pg 1"_s},
                        list);
}

void PrintPrepareIndivGrant(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchI)
        return;
    PrepareContinuation({SchI().IndivRows(), IndivRowsPage2, IndivRowsContinued, u"Sch I part III p"_s,
                         u"TFmNz990SchI5_11"_s, PrintSchI2contPrint, forms.PrintSchI2, u"990 - Sch I p2"_s,
                         u"Blank Sch I pg 2"_s},
                        list);
}

}  // namespace SchIPrint

// ---------------------------------------------------------------- statements

namespace {

using namespace SchIPrint;

// The statement items are 0 to 3: the not-required note, the procedures note, the Part II table
// and the Part III table, as PrintAllPages sets them up.
constexpr int HighestSchIType = 3;

class TSchISupp final : public TObjSuppSchs {
public:
    TSchISupp() : TObjSuppSchs(HighestSchIType) {}

    // Items without a case here leave the description as it stands.
    void SetupScheduleDescription() override
    {
        switch (CurrentItem()) {
        case 0:
            SetScheduleDescription(u"Schedule I Part I is not required"_s);
            break;
        case 2:
            SetScheduleDescription(
                u"Schedule I Part II - Grants and Other Assistance to Governments and Organizations in the U.S."_s);
            break;
        case 3:
            SetScheduleDescription(
                u"Schedule I Part III - Grants and Other Assistance to Individuals in the United States."_s);
            break;
        default:
            break;
        }
    }

    // Page 2 of the schedule holds the Part III table above the statement;
    // the schedule's statement pages print from the top.
    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSchSchI::ContinuationTopLine, TSuppSchSchI::PageLength);
    }
};

// Lines side by side: the left column's and the right column's, as many
// lines as the longer of the two.
void PrintBeside(const QStringList& left, int leftColumn, const QStringList& right, int rightColumn)
{
    // Each left line is printed at y -1, and its right line at the GetYPos() that print left.
    // Missing left lines print as empty strings so the right column still moves down a line each
    // time.
    const qsizetype lines = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < lines; ++i) {
        Print(leftColumn, -1, i < left.size() ? left[i] : QString());
        if (i < right.size())
            Print(rightColumn, GetYPos(), right[i]);
    }
}

// A statement table of long texts: a title, two column headings, and per
// listed row its lines in two columns side by side, then lines below.
class TPrintSchITable : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    // A table with no listed rows prints nothing.
    bool Needed() override { return GetCount() > 0; }

    // The title goes on the first line after the base header and the headings two lines below it.
    // The rows start on the line after the headings.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        Print(1, y, Title());
        y += 2;
        PrintColHeader(1, y, LeftHeading());
        PrintColHeader(RightColumn(), y, RightHeading());
        SetYPos(++y);
        return y;
    }

    // PlannedLines counts each row's lines plus one for the gap between records. A row with two
    // left lines, four right lines and one line below counts max(2, 4) + 1 + 1 = 6.
    void PrintIt(TObjSuppSchs* sender) override
    {
        std::vector<int> rows;
        PlannedLines = 0;
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row)) {
                rows.push_back(row);
                PlannedLines += Lines(row) + 1;
            }
        HdrSize = 5;
        sender->PrintScheduleHeader();
        for (int row : rows) {
            sender->SkipALineBetweenRecords(row, Lines(row), rows.front());
            PrintBeside(Left(row), 1, Right(row), RightColumn());
            for (const QString& line : Below(row))
                Print(1, -1, line);
        }
    }

protected:
    virtual QString Title() const = 0;
    virtual QString LeftHeading() const = 0;
    virtual QString RightHeading() const = 0;
    virtual int RightColumn() const = 0;
    virtual QStringList Left(int row) const = 0;
    virtual QStringList Right(int row) const = 0;
    virtual QStringList Below(int) const { return {}; }
    static QString Cell(int row, QStringView column) { return Dm990SchI->Cell(row, column); }

private:
    // Must match what PrintIt prints for a row: the longer of the two columns plus the lines
    // below.
    int Lines(int row) const
    {
        return int(std::max(Left(row).size(), Right(row).size()) + Below(row).size());
    }
};

class TPrintSchI1 final : public TPrintSchITable {
public:
    using TPrintSchITable::TPrintSchITable;
    // Organization rows whose texts passed the form's widths.
    bool IsItem(int row) override { return Dm990SchI->IsOrgRow(row) && SchIPrint::PartIIRowAttached(row); }

protected:
    QString Title() const override { return u"Schedule I Part II - Addresses, Description and Purpose"_s; }
    QString LeftHeading() const override { return u"Name, Address and Purpose of Grant "_s; }
    QString RightHeading() const override { return u"Description of Non-Cash Assistance    "_s; }
    int RightColumn() const override { return 39; }

    // The name, and beside the description's lines the address and the
    // city line.
    QStringList Left(int row) const override
    {
        const QString address = Cell(row, u"Address1").trimmed();
        const QString cityLine = CityStateZip(row);
        QStringList left{Cell(row, u"NameTypeGrant")};
        // An empty address still takes its line when the description runs to two or more lines, so
        // the city line stays on the third line. With a one-line description or none, an empty
        // address is left out.
        if (!address.isEmpty() || Right(row).size() > 1)
            left << address;
        if (!cityLine.isEmpty())
            left << cityLine;
        return left;
    }
    QStringList Right(int row) const override
    {
        const QString description = Cell(row, u"DescNonCash");
        // Only a description longer than Part2TextWidth is repeated here. A row listed only for
        // its name or address shows an empty right column.
        return description.length() > Part2TextWidth ? BreakupString(description, 38) : QStringList();
    }
    QStringList Below(int row) const override
    {
        const QString purpose = Cell(row, u"PurpOfGrant");
        // A purpose longer than Part2TextWidth prints below the two columns, across the full width
        // of 75.
        return purpose.length() > Part2TextWidth ? BreakupString(purpose, 75) : QStringList();
    }
};

class TPrintSchI2 final : public TPrintSchITable {
public:
    using TPrintSchITable::TPrintSchITable;
    // Both texts print in full for each listed row, whichever of the two was too long for the
    // form.
    bool IsItem(int row) override { return Dm990SchI->IsIndivRow(row) && SchIPrint::PartIIIRowAttached(row); }

protected:
    QString Title() const override
    {
        return u"Schedule I Part III - Type of Grant and Description of Non-Cash Assistance"_s;
    }
    QString LeftHeading() const override { return u"Type of grant or assistance   "_s; }
    QString RightHeading() const override { return u"Description of Non-Cash Assistance           "_s; }
    int RightColumn() const override { return 34; }
    QStringList Left(int row) const override { return BreakupString(Cell(row, u"NameTypeGrant"), 30); }
    QStringList Right(int row) const override { return BreakupString(Cell(row, u"DescNonCash"), 45); }
};

using PrintNotes::Notes;

}  // namespace

TSuppSchSchI::TSuppSchSchI(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSchSchI::PrintAllPages()
{
    if (!Dm990SchI)
        return;
    TSchISupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, PageLength);
    if (TDm990SchI::InputSchIGetInUse()) {
        set.SetupPrinting<TPrintNote>(0, new TPrintNoteParameters(Notes(), TDm990SchI::NotRequiredKey));
        set.SetupPrinting<TPrintNote>(1, new TPrintNoteParameters(Notes(), TDm990SchI::ProceduresKey));
        set.SetupPrinting<TPrintSchI1>(2, new TClassParameters(Dm990SchI->soSchIGrants));
    }
    if (Dm990SchI->PrintSchI2GetInUse())
        set.SetupPrinting<TPrintSchI2>(3, new TClassParameters(Dm990SchI->soSchIGrants));
    set.PrintSch();
}

// PrintIndex 0 or 1 gets the page-2 form and print event, so the Part III table prints above the
// statement lines. Later pages are numbered PrintIndex + 1: PrintIndex 2 gives "Sch I - Supp 3".
void TSuppSchSchI::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    TQoformInfo* page2 = NForms ? NForms->PrintSchI2 : nullptr;
    if (info->PrintIndex <= 1) {
        info->Description = u"Sch I p2"_s;
        info->PageForm = u"TFmNz990SchI2_10"_s;
        info->OnPrint = SchIPrint::PrintSchI2Print;
    } else {
        info->Description = u"Sch I - Supp "_s + QString::number(info->PrintIndex + 1);
        info->PageForm = u"TFmNz990SchI3_10"_s;
    }
    if (page2)
        info->OnGetLinkForm = page2->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Sets the schedule's in-use and print events. Preparation reports whether PrintPrepare gave the
// statement more than zero pages.
const TSchedulePagesRegistrar RegisteredSchIEvents({
    u"I"_s,
    [](TNDescriptors& f) {
        f.InputSchI->OnGetInUse = [](TQoformInfo*) { return TDm990SchI::InputSchIGetInUse(); };
        f.PrintSchI1->OnGetInUse = [](TQoformInfo*) { return Dm990SchI && Dm990SchI->PrintSchI1GetInUse(); };
        f.PrintSchI2->OnGetInUse = [](TQoformInfo*) { return Dm990SchI && Dm990SchI->PrintSchI2GetInUse(); };
        f.PrintSchI1->OnPrint = SchIPrint::PrintSchI1Print;
        f.PrintSchI2->OnPrint = SchIPrint::PrintSchI2Print;
    },
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSchSchI>() > 0; },
});

// Continuation pages get their own registration with no descriptor setup, and its preparation
// always returns false.
const TSchedulePagesRegistrar RegisteredContinuation({
    u"I continuation"_s,
    {},
    [](TNDescriptors& f, TfiList& list, bool) {
        SchIPrint::PrintPrepareGovOrgGrant(f, list);
        SchIPrint::PrintPrepareIndivGrant(f, list);
        return false;
    },
});

}  // namespace
