/*
 * Fills the print slots of Schedule N from the asset table of the global `Dm990SchN` module. The
 * two form pages and their continuation pages walk the table, keep the rows of one disposition,
 * and put each asset in a block of twelve slots. Assets whose valuation method or recipient does
 * not fit the form go to a statement printed by `TSuppSchSchN`, which also prints the explanation
 * notes. A registrar wires the in-use, link-form and print callbacks into the return's
 * descriptors, and at prepare time adds the statement and then the continuation pages.
 */
#include "modules/exempt/print/NPrintSchN.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/ContinuationPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"

#include <array>

using namespace Qt::StringLiterals;
using PrintSlots::Put;

namespace SchNPrint {

namespace {

// Throws rather than dereferencing a null module, so a print event fired without the data fails
// loudly. The prepare functions test `Dm990SchN` themselves and return quietly.
TDm990SchN& SchN()
{
    if (!Dm990SchN)
        throw Exception(u"Schedule N printed without its data module"_s);
    return *Dm990SchN;
}

QString Cell(int row, QStringView column) { return SchN().Cell(row, column); }

// The untruncated city line. `RecipientOverflows` measures this form, not the shortened one the
// page prints.
QString CityLine(int row) { return csz(Cell(row, u"City"), Cell(row, u"State"), Cell(row, u"Zip")); }

// Puts up to three lines into the slots in order.
void PutLines(const QStringList& lines, std::initializer_list<int> slots)
{
    // `i` walks the lines and the loop walks the slots, so it stops at whichever runs out first.
    // Extra lines are dropped, and unused slots keep whatever `FillPage` cleared them to.
    int i = 0;
    for (int slot : slots) {
        if (i >= lines.size())
            break;
        Put(slot, lines[i++]);
    }
}

// Fills the page rows from the table row `first` on with the part's assets,
// at most `capacity` of them.
void FillPage(const QString& disposition, int first, int capacity)
{
    // Every slot is cleared first, so assets from the page printed before cannot show through on
    // rows this page leaves empty.
    PrintSlots::Common().ClearPrintElements();
    int k = 0;
    // `k` counts only rows of the requested disposition, so table row and page row differ. For
    // example, the third Part II asset goes to page row 2, which is slots 25 to 36, wherever it
    // sits in the table. A negative start is clamped to 0.
    for (int row = std::max(first, 0); row < SchN().soSchN->RowCount() && k < capacity; ++row)
        if (Cell(row, u"Disposition") == disposition)
            AssignItemsSchN(row, FirstSlot(k++));
}

// A null sender means the schedule's own page, which starts at table row 0.
int StartOf(const TQoformInfo* sender) { return sender ? sender->PageParam : 0; }

}  // namespace

QString FormCityLine(int row)
{
    const QString line = CityLine(row);
    // A line that already fits is returned as `csz` built it.
    if (line.length() <= RecipientWidth)
        return line;
    // The state and ZIP code stay whole: the city gives up what is too long.
    const QString stateZip = csz(QString(), Cell(row, u"State"), Cell(row, u"Zip"));
    // Two characters are reserved ahead of the state-and-ZIP text when there is any. With a
    // 13-character state-and-ZIP, n is 15, so the city keeps at most 25 − 15 = 10 characters. If n
    // is 25 or more, the clamp to 0 drops the city entirely.
    const qsizetype n = stateZip.isEmpty() ? 0 : 2 + stateZip.length();
    const QString city = Cell(row, u"City").trimmed().left(std::max<qsizetype>(RecipientWidth - n, 0));
    return csz(city, Cell(row, u"State"), Cell(row, u"Zip"));
}

// The form has two method slots. A method that breaks into three or more lines of 11 characters
// goes to the statement.
bool MethodOverflows(int row) { return BreakupString(Cell(row, u"MethValuate"), MethodWidth).size() > 2; }

bool RecipientOverflows(int row)
{
    // Only the street is trimmed before measuring. Any one of the three lines over 25 characters
    // is enough to send the row to the statement.
    return Cell(row, u"Name").length() > RecipientWidth || Cell(row, u"Address1").trimmed().length() > RecipientWidth
        || CityLine(row).length() > RecipientWidth;
}

void AssignItemsSchN(int row, int s)
{
    PutLines(BreakupString(Cell(row, u"Description"), DescriptionWidth), {s, s + 1, s + 2});
    const ICalcElement* date = SchN().soSchN->GetSchItem(row, u"DateDist");
    // The date slot is filled only when the element holds a raw date; otherwise the cleared slot
    // stays empty.
    if (!RawDate(date).isEmpty())
        Put(s + 3, date->Text());
    const QString section = Cell(row, u"IRCcode");
    // When no IRC section is entered, the type of entity prints in the same slot.
    Put(s + 4, section.isEmpty() ? Cell(row, u"EntityType") : section);
    Put(s + 5, Cell(row, u"FMVDist"));
    const QStringList method = BreakupString(Cell(row, u"MethValuate"), MethodWidth);
    // This uses the same test as `MethodOverflows`, so every row marked "See Attached" here is
    // also picked up by the statement's `IsItem`.
    if (method.size() > 2) {
        Put(s + 6, u"See"_s);
        Put(s + 7, u"Attached"_s);
    } else {
        PutLines(method, {s + 6, s + 7});
    }
    // Slots s + 8 to s + 11 hold the EIN and the recipient's three lines. The city line is the
    // shortened form, so it always fits the 25 characters.
    Put(s + 8, Cell(row, u"EIN"));
    Put(s + 9, Cell(row, u"Name"));
    Put(s + 10, Cell(row, u"Address1"));
    Put(s + 11, FormCityLine(row));
}

void PrintSchN1Print(TQoformInfo* sender)
{
    // Both form pages call `DispositionCounts` before filling; the continuation events do not.
    SchN().DispositionCounts();
    FillPage(TDm990SchN::Total, StartOf(sender), RowsOnForm);
}

void PrintSchN2Print(TQoformInfo* sender)
{
    SchN().DispositionCounts();
    FillPage(TDm990SchN::Significant, StartOf(sender), RowsOnForm);
}

// Continuation pages hold more rows than the form (15 for Part I, 16 for Part II). Their sender's
// `PageParam` is the table row the page starts at.
void PrintSchN4Print(TQoformInfo* sender) { FillPage(TDm990SchN::Total, StartOf(sender), Part1RowsContinued); }

void PrintSchN5Print(TQoformInfo* sender)
{
    FillPage(TDm990SchN::Significant, StartOf(sender), Part2RowsContinued);
}

// The continuation pages of each part count from 1, apart from the form.
void PrintPrepareSchN4p1cont(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchN)
        return;
    // Passes the part's row count, the 11 rows the form already holds and the rows per
    // continuation page. Both continuation sets use `PrintSchN1` as their link form.
    PrepareContinuation({SchN().PartRows(TDm990SchN::Total), RowsOnForm, Part1RowsContinued, u"Sch N4 p"_s,
                         u"TFmNz990SchN4"_s, PrintSchN4Print, forms.PrintSchN1, {}, {}, 1},
                        list);
}

void PrintPrepareSchN5p2cont(TNDescriptors& forms, TfiList& list)
{
    if (!Dm990SchN)
        return;
    PrepareContinuation({SchN().PartRows(TDm990SchN::Significant), RowsOnForm, Part2RowsContinued, u"Sch N5 p"_s,
                         u"TFmNz990SchN5"_s, PrintSchN5Print, forms.PrintSchN1, {}, {}, 1},
                        list);
}

}  // namespace SchNPrint

// ---------------------------------------------------------------- statements

namespace {

using namespace SchNPrint;

// Items 0 to 4 match the five descriptions and the `SetupPrinting` indexes in `PrintAllPages`.
constexpr int HighestSchNItem = 4;

class TSchNSupp final : public TObjSuppSchs {
public:
    TSchNSupp() : TObjSuppSchs(HighestSchNItem) {}

    void SetupScheduleDescription() override
    {
        static const char16_t* const descriptions[] = {
            u"Line 2e - Name of person and their role in asset disposition.",
            u"Line 3 - non distribution of assets re: governing instrument(s)",
            u"Line 6c - Organization's handling of tax-exempt bond liabilities",
            u"Schedule N Part I - Total Liquidation, Termination, or Dissolution",
            u"Schedule N Part II - Sale, Exchange, Disposition, or Other Transfer of Assets",
        };
        // An item outside 0 to 4 leaves the description as it was rather than reading past the
        // array.
        if (CurrentItem() >= 0 && CurrentItem() <= HighestSchNItem)
            SetScheduleDescription(QString::fromUtf16(descriptions[CurrentItem()]));
    }

    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSchSchN::TopLine, TSuppSchSchN::PageLength);
    }
};

// The assets of a part whose method of valuation or recipient does not fit
// the form: the description beside the method and the recipient's name and
// address, three lines each.
class TPrintSchN3 : public TPrintGeneric {
public:
    TPrintSchN3(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        SetsoTemp(SchN().soSchN);
        // The header's height in lines: the title, a blank line and the column headers.
        HdrSize = 4;
    }

    bool IsItem(int row) override
    {
        // A row belongs to this statement only when it is of this part's disposition and overflows
        // the form in the method or the recipient.
        return SchN().Cell(row, u"Disposition") == Disposition() && (MethodOverflows(row) || RecipientOverflows(row));
    }
    bool Needed() override { return GetCount() > 0; }

    int PrintHdr(TObjSuppSchs*) override
    {
        int y = GetYPos();
        Print(1, y, Title());
        y += 2;
        PrintColHeader(1, y, u"Desc. of Assets "_s);
        PrintColHeader(20, y, u"Method of Valuation "_s);
        PrintColHeader(42, y, u"Name and Address of Recipient      "_s);
        // Moves the print position past the column-header line and returns it as the first line
        // for the assets.
        SetYPos(++y);
        return y;
    }

    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 20, 42};
        std::vector<int> rows;
        // Rows are collected before anything prints, so `PlannedLines` is known when
        // `PrintScheduleHeader` runs.
        for (int row = 0; row < soTemp->RowCount(); ++row)
            if (IsItem(row))
                rows.push_back(row);
        PlannedLines = 3 * int(rows.size()) - 1;
        sender->PrintScheduleHeader();
        for (int row : rows) {
            // Cells left empty print as blanks. A method that fits on the form, or a recipient
            // that fits, leaves its column empty in the statement.
            std::array<std::array<QString, 3>, 3> grid;  // [line][column]
            const auto column = [&grid](int c, const QStringList& lines) {
                for (int line = 0; line < 3 && line < lines.size(); ++line)
                    grid[size_t(line)][size_t(c)] = lines[line];
            };
            // The description always prints, in lines of 15 characters, beside whichever column
            // overflowed.
            column(0, BreakupString(SchN().Cell(row, u"Description"), 15));
            if (MethodOverflows(row))
                column(1, BreakupString(SchN().Cell(row, u"MethValuate"), 15));
            if (RecipientOverflows(row))
                column(2, {SchN().Cell(row, u"Name"), SchN().Cell(row, u"Address1"),
                           csz(SchN().Cell(row, u"City"), SchN().Cell(row, u"State"), SchN().Cell(row, u"Zip"))});
            // `rows.front()` is passed along with the row, so the first asset can be told apart
            // from the rest.
            sender->SkipALineBetweenRecords(row, 3, rows.front());
            for (const auto& line : grid) {
                Print(Columns[0], -1, line[0]);
                Print(Columns[1], 0, line[1]);
                Print(Columns[2], 0, line[2]);
            }
        }
    }

protected:
    virtual QString Disposition() const = 0;
    virtual QString Title() const = 0;
};

class TPrintSchN3part1 final : public TPrintSchN3 {
public:
    using TPrintSchN3::TPrintSchN3;

protected:
    QString Disposition() const override { return TDm990SchN::Total; }
    QString Title() const override
    {
        return u"Schedule N Part I - Total Liquidation, Termination, or Dissolution of Assets"_s;
    }
};

class TPrintSchN3part2 final : public TPrintSchN3 {
public:
    using TPrintSchN3::TPrintSchN3;

protected:
    QString Disposition() const override { return TDm990SchN::Significant; }
    QString Title() const override { return u"Schedule N Part II - Sale, Exchange, Disposition, Transfer of Assets"_s; }
};

using PrintNotes::Notes;

using PrintNotes::HasNote;

}  // namespace

TSuppSchSchN::TSuppSchSchN(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSchSchN::PrintAllPages()
{
    if (!Dm990SchN)
        return;
    const TDm990SchN& n = *Dm990SchN;
    TSchNSupp set;
    const TSuppSchPages pages(set, TopLine, PageLength);
    // Line 2e explains a Yes of line 2d only, line 3 a No of line 3.
    if (n.ceRecvComp->Text() == u"Y" && HasNote(TDm990SchN::PersonRoleKey))
        set.SetupPrinting<TPrintNote>(0, new TPrintNoteParameters(Notes(), TDm990SchN::PersonRoleKey));
    if (n.ceDistGovYN->Text() == u"N" && HasNote(TDm990SchN::NotDistributedKey))
        set.SetupPrinting<TPrintNote>(1, new TPrintNoteParameters(Notes(), TDm990SchN::NotDistributedKey));
    if (HasNote(TDm990SchN::BondsKey))
        set.SetupPrinting<TPrintNote>(2, new TPrintNoteParameters(Notes(), TDm990SchN::BondsKey));
    // A part's statement is set up only when that part's form page is in use. `IsItem` then
    // decides whether it has any rows.
    if (n.PrintSchNp1GetInUse())
        set.SetupPrinting<TPrintSchN3part1>(3);
    if (n.PrintSchNp2GetInUse())
        set.SetupPrinting<TPrintSchN3part2>(4);
    set.PrintSch();
}

void TSuppSchSchN::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // The description counts the statement's pages from `PrintIndex`. Without the descriptors,
    // `OnGetLinkForm` is left as it is.
    info->Description = u"Sch N3 p"_s + QString::number(info->PrintIndex);
    info->PageForm = u"TFmNz990SchN3"_s;
    if (NForms && NForms->PrintSchN1)
        info->OnGetLinkForm = NForms->PrintSchN1->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

const TSchedulePagesRegistrar RegisteredSchN({
    u"N"_s,
    [](TNDescriptors& f) {
        f.InputSchN->OnGetInUse = [](TQoformInfo*) { return TDm990SchN::InputSchNGetInUse(); };
        f.PrintSchN1->OnGetInUse = [](TQoformInfo*) { return Dm990SchN && Dm990SchN->PrintSchNp1GetInUse(); };
        f.PrintSchN2->OnGetInUse = [](TQoformInfo*) { return Dm990SchN && Dm990SchN->PrintSchNp2GetInUse(); };
        f.InputSchN->OnGetLinkForm = [&f](TQoformInfo*) {
            return Dm990SchN && Dm990SchN->PrintSchNp1GetInUse() ? f.PrintSchN1 : f.PrintSchN2;
        };
        f.PrintSchN1->OnPrint = SchNPrint::PrintSchN1Print;
        f.PrintSchN2->OnPrint = SchNPrint::PrintSchN2Print;
    },
    [](TNDescriptors& f, TfiList& list, bool) {
        // The statement is prepared before the continuation pages, so it comes first in the list.
        // The result reports only whether the statement has pages; the third argument is ignored.
        const bool statement = TPrintSuppBase::PrintPrepare<TSuppSchSchN>() > 0;
        SchNPrint::PrintPrepareSchN4p1cont(f, list);
        SchNPrint::PrintPrepareSchN5p2cont(f, list);
        return statement;
    },
});

}  // namespace
