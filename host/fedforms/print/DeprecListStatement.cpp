/*
 * Prints the rows left over from a form's lists as a supplementary statement.
 * PrintPrepareDeprecLists discards a set with no rows; otherwise it passes the parameters to
 * TPrintSuppBase::PrintPrepare with TDeprecListStatement. That statement's PrintAllPages builds
 * one TObjSuppSchs with a slot per part, and each slot is printed by a TDeprecListPrinter holding
 * just that part. The printer's PrintIt sets up the columns, header size and titles of each list
 * and calls PrintScheduleHeader. PrintHdr prints the column headings of the list that FCurrent
 * indexes, and FStarting tells it whether PrintIt's own header call is running.
 */
#include "host/fedforms/print/DeprecListStatement.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/PageForm.h"

using namespace Qt::StringLiterals;

namespace {

// Carries one part into its slot's printer, holding its own copy of the part.
class TDeprecListPartParameters final : public TClassParameters {
public:
    explicit TDeprecListPartParameters(const TDeprecListPart& part) : Part(part) {}
    TDeprecListPart Part;
};

class TDeprecListStatement final : public TPrintSuppBase {
public:
    explicit TDeprecListStatement(TClassParameters* parameters) : TPrintSuppBase(parameters) {}
    void PrintAllPages() override
    {
        const auto* lists = static_cast<TDeprecListParameters*>(Parameters());
        TObjSuppSchs set(int(lists->Parts.size()) - 1);
        set.LeftColumn = 1;
        QStringList heading;
        // The name and FEIN head the pages only when the federal module exists; the form title is
        // added either way.
        if (DmFed)
            heading << DmFed->ceNameOnReturn->Text().trimmed() << DmFed->ceFEIN->Text().trimmed();
        heading << lists->FormTitle;
        set.HeadingLines = heading;
        // Every part gets a slot, even one without rows; that slot's printer answers Needed false
        // because its GetCount is 0.
        for (size_t i = 0; i < lists->Parts.size(); ++i)
            set.SetupPrinting(
                int(i),
                [](TObjSuppSchs* owner, TClassParameters* part) -> std::unique_ptr<TPrintGeneric> {
                    // Each printer gets a single list with an empty Above, so PrintIt uses the
                    // part's title as the schedule description and sets no second title line.
                    return std::make_unique<TDeprecListPrinter>(
                        owner, part,
                        std::vector<TDeprecListPrinter::TList>{
                            {QString(), static_cast<TDeprecListPartParameters*>(part)->Part}});
                },
                new TDeprecListPartParameters(lists->Parts[i]));
        set.PrintSch();
    }
    void SetFormInfo(TQoformInfo* info) override
    {
        const auto* lists = static_cast<TDeprecListParameters*>(Parameters());
        info->Kind = pkForm;
        // A description of "Form 4562" on print index 2 gives "Form 4562 p2".
        info->Description = lists->Description + u" p"_s + QString::number(info->PrintIndex);
        info->OnGetLinkForm = lists->OnGetLinkForm;
    }
};

}  // namespace

// ---------------------------------------------------------------- TDeprecListPrinter

TDeprecListPrinter::TDeprecListPrinter(TObjSuppSchs* set, TClassParameters* parameters, std::vector<TList> lists)
    : TPrintGeneric(set, parameters), FLists(std::move(lists))
{
}

// Counts the rows of all lists together; lists of 3 and 0 rows give 3.
int TDeprecListPrinter::GetCount()
{
    int count = 0;
    for (const TList& list : FLists)
        count += int(list.Part.Rows.size());
    return count;
}

bool TDeprecListPrinter::Needed() { return GetCount() > 0; }

int TDeprecListPrinter::PrintHdr(TObjSuppSchs* sender)
{
    // The page broke before a list's own headings: they follow on the new
    // page, the list before them is not continued there.
    if (FStarting && sender && sender->Continued())
        return GetYPos();
    // The set's heading comes first, then one line is skipped before the column headings.
    int y = TPrintGeneric::PrintHdr(sender);
    ++y;
    const TDeprecListPart& part = FLists[FCurrent].Part;
    for (size_t c = 0; c < part.Columns.size(); ++c) {
        const TDeprecListPart::TColumn& column = part.Columns[c];
        // A heading is cut to its column's width. Amount columns right-justify it so it lines up
        // over the figures PrRJ prints: "Cost" in 12 characters becomes 8 blanks then "Cost".
        const QString heading = column.Heading.left(column.Chars);
        PrintColHeader(Col(int(c)), y,
                       column.Amount ? heading.rightJustified(column.Chars) : heading.leftJustified(column.Chars));
    }
    SetYPos(++y);
    return y;
}

void TDeprecListPrinter::PrintIt(TObjSuppSchs* sender)
{
    // FCurrent is the loop index itself, so a PrintHdr run for a page break inside the rows prints
    // the headings of the list being printed.
    for (FCurrent = 0; FCurrent < FLists.size(); ++FCurrent) {
        const TList& list = FLists[FCurrent];
        const TDeprecListPart& part = list.Part;
        if (part.Rows.empty())
            continue;
        // Columns start at the set's LeftColumn, each one after the previous width plus one blank:
        // with LeftColumn 1 and widths 12 and 10, they start at 1 and 14.
        Columns.clear();
        int left = sender->LeftColumn;
        for (const TDeprecListPart::TColumn& column : part.Columns) {
            Columns.push_back(left);
            left += column.Chars + 1;
        }
        // The header takes one more line when Above is given, because the part's title then moves
        // to the second title line.
        HdrSize = list.Above.isEmpty() ? 3 : 4;
        PlannedLines = int(part.Rows.size());
        Set()->SetScheduleDescription(list.Above.isEmpty() ? part.Title : list.Above);
        Set()->SecondTitleLine = list.Above.isEmpty() ? QString() : part.Title;
        // FStarting is true only while this call prints the header, which is how PrintHdr tells it
        // apart from a page break.
        FStarting = true;
        sender->PrintScheduleHeader();
        FStarting = false;
        // The headings leave the line before the first row current.
        for (const QStringList& row : part.Rows) {
            // A row with fewer texts than columns leaves the remaining columns blank; texts past
            // the last column are ignored.
            for (size_t c = 0; c < part.Columns.size() && int(c) < row.size(); ++c) {
                const TDeprecListPart::TColumn& column = part.Columns[c];
                // The first text passes -1 and the rest 0, so the first text starts the row's line
                // and the other texts share it.
                const int line = c == 0 ? -1 : 0;
                // Amount texts go through fmt and are right-justified in the column width; other
                // texts are trimmed and cut to that width.
                if (column.Amount)
                    PrRJ(Col(int(c)), line, column.Chars, fmt(row[int(c)]));
                else
                    Print(Col(int(c)), line, row[int(c)].trimmed().left(column.Chars));
            }
        }
    }
    // Resets the index so a later PrintHdr indexes the first list instead of one past the end.
    FCurrent = 0;
}

// On null, returns 0. When no part has rows, it deletes the parameters it was given and returns 0;
// otherwise ownership passes to PrintPrepare.
int PrintPrepareDeprecLists(TDeprecListParameters* parameters)
{
    if (!parameters)
        return 0;
    bool any = false;
    for (const TDeprecListPart& part : parameters->Parts)
        any = any || !part.Rows.empty();
    if (!any) {
        delete parameters;
        return 0;
    }
    return TPrintSuppBase::PrintPrepare<TDeprecListStatement>(parameters);
}
