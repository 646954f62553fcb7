/*
 * Prints Schedule M's page 1 and its statement. PrintSchM1Print finds each fixed line's row by its
 * id and fills the line's box, count, amount and method. It then puts the other types in their
 * rows on the form, or "Schedule attached" with their total when they exceed the form's room.
 * TSuppSchSchM::PrintAllPages puts four items on a described set: the other types' table, which
 * prints its own heading, and three notes read by their keys, each under its heading. The
 * registrar hooks the input and page-1 events and lists the statement when it has pages.
 */
#include "modules/exempt/print/NPrintSchM.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace {

using PrintNotes::Notes;

// A row's count, amount and method in the slots after its box, which is
// marked when the row reports anything.
void PutRow(TCalcSchedule* table, int row, int box)
{
    // Count, amount and method fill the three slots after the box, through the pre-increment: box
    // 5 gives 6, 7 and 8.
    int slot = box;
    for (QStringView column : {u"NumItems", u"Amount", u"Method"})
        Put(++slot, table->GetSchItem(row, column));
    PutFlag(box, TDm990SchM::RowHasValues(table, row));
}

}  // namespace

void SchMPrint::PrintSchM1Print(TQoformInfo*)
{
    Common().ClearPrintElements();
    if (!Dm990SchM)
        return;
    const TDm990SchM& m = *Dm990SchM;
    // A fixed line whose row FindLine does not find (a negative index) stays blank.
    for (int id = 0; id < SchM::FixedLines; ++id) {
        const int row = m.FindLine(TSchMID(id));
        if (row >= 0)
            PutRow(m.soSchM, row, LineBoxSlot(SchM::LineNumber(TSchMID(id))));
    }
    TCalcSchedule* others = m.soSchMOther;
    // Past the form's room, other type 0's description slot 97 says "Schedule attached" and its
    // amount slot 100 gets the total.
    if (others->RowCount() > SchM::OtherLinesOnForm) {
        Put(OtherFirstSlot(0), u"Schedule attached"_s);
        Put(OtherFirstSlot(0) + 3, m.ceSchMOther);
        return;
    }
    for (int i = 0; i < others->RowCount(); ++i) {
        Put(OtherFirstSlot(i), others->GetSchItem(i, u"Description"));
        // Description at the first slot, box after it, then count, amount and method.
        PutRow(others, i, OtherFirstSlot(i) + 1);
    }
}

namespace {

constexpr int SchMDescriptionWidth = 20;

// Words of a description on lines of the column's width; a word longer
// than the width is cut.
QStringList WrappedWords(const QString& text, int width)
{
    QStringList lines;
    QString line;
    // Words are joined while the line stays within width. At 20, "paintings and sculptures from
    // estate" gives "paintings and", "sculptures from", "estate".
    for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : u" "_s) + word;
        // A word longer than the width is cut into full-width pieces: 45 characters at width 20
        // give 20, 20 and 5.
        while (line.size() > width) {
            lines << line.left(width);
            line = line.mid(width);
        }
    }
    // Empty text still yields one empty line, so PrintIt's lines.first() always has a line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

// The other types past lines 25 to 28: every row, then their total.
class TPrintSchMOther final : public TPrintGeneric {
public:
    TPrintSchMOther(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        // The table comes from the data module, not from parameters.
        SetsoTemp(Dm990SchM->soSchMOther);
        FormCount = SchM::OtherLinesOnForm;
        HdrSize = 4;
    }

    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Schedule M, Lines 25 - 28, Other"_s);
        PrintColumnHeader(1, y + 1, SchMDescriptionWidth, {u"Type / Description"_s, u"of contribution"_s});
        PrintColumnHeader(22, y + 1, 11, {u"# contribs/"_s, u"# of items"_s});
        PrintColumnHeader(34, y + 1, 16, {u"Value of noncash"_s, u"contribution"_s});
        PrintColHeader(51, y + 2, u"Method of valuation"_s);
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {1, 22, 34, 51};
        std::vector<QStringList> descriptions;
        // Starts at 1 for the total line, then adds each row's description lines.
        PlannedLines = 1;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            descriptions.push_back(WrappedWords(soTemp->GetSchItem(row, u"Description")->Text(), SchMDescriptionWidth));
            PlannedLines += int(descriptions.back().size());
        }
        Set()->PrintScheduleHeader();
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            const QStringList& lines = descriptions[size_t(row)];
            // The first description line shares the row's line with count, amount and method; the
            // rest follow below in the description column.
            Print(Col(0), 0, lines.first());
            PrRJ(Col(1), 0, 8, soTemp->GetSchItem(row, u"NumItems")->Text().trimmed());
            PrRJ(Col(2), 0, AmountWidth, fmt(soTemp->GetSchItem(row, u"Amount")->Text().trimmed()));
            Print(Col(3), 0, soTemp->GetSchItem(row, u"Method")->Text().trimmed());
            for (qsizetype i = 1; i < lines.size(); ++i) {
                SetYPos(GetYPos() + 1);
                Print(Col(0), 0, lines[i]);
            }
            SetYPos(GetYPos() + 1);
        }
        // A single rule, the total of the other types, then a double rule under the amount column;
        // Columns is cleared after.
        PrLine(Col(2), 0, 0, 16);
        SetYPos(GetYPos() + 1);
        PrRJ(Col(2), 0, AmountWidth, fmt(Dm990SchM->ceSchMOther->Text()));
        PrDblLine(Col(2), 0, 0, 16);
        SetYPos(GetYPos() + 1);
        Columns.clear();
    }
};

}  // namespace

TSuppSchSchM::TSuppSchSchM(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSchSchM::PrintAllPages()
{
    if (!Dm990SchM)
        return;
    // Headings by item index, matching the SetupPrinting indexes 0 to 3 below.
    TDescribedSuppSchs set({
        QString(),  // the other types' table prints its own heading
        u"Schedule M, Line 30 - Contributions with 3 year holding period"_s,
        u"Sch M, Ln 32 - 3rd party solicitation, selling or processing of noncash contribs"_s,
        u"Sch M, Ln 33 - A zero amount was reported on the following line(s) because:"_s,
    });
    const TSuppSchPages pages(set, TopLine, LastLine);
    set.SetupPrinting<TPrintSchMOther>(0);
    set.SetupPrinting<TPrintNote>(1, new TPrintNoteParameters(Notes(), TDm990SchM::HoldFor3YearsKey));
    set.SetupPrinting<TPrintNote>(2, new TPrintNoteParameters(Notes(), TDm990SchM::Hired3pKey));
    set.SetupPrinting<TPrintNote>(3, new TPrintNoteParameters(Notes(), TDm990SchM::ZeroAmountKey));
    set.PrintSch();
}

void TSuppSchSchM::SetFormInfo(TQoformInfo* info)
{
    // Statement pages are "Sch M - Supp n" on the Part II form, linked through page 1's descriptor
    // when NForms exists.
    SetStatementPage(info, u"Sch M - Supp "_s, u"TFmNz990SchM2"_s, NForms ? NForms->PrintSchM1 : nullptr);
}

namespace {

// The prepare step lists nothing itself and reports whether the statement prints.
const TSchedulePagesRegistrar RegisteredSchM({
    u"M"_s,
    [](TNDescriptors& f) {
        f.InputSchM->OnGetInUse = [](TQoformInfo*) { return TDm990SchM::InputSchMGetInUse(); };
        f.PrintSchM1->OnPrint = SchMPrint::PrintSchM1Print;
    },
    [](TNDescriptors&, TfiList&, bool) { return TPrintSuppBase::PrintPrepare<TSuppSchSchM>() > 0; },
});

}  // namespace
