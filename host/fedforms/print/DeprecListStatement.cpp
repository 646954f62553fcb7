#include "host/fedforms/print/DeprecListStatement.h"

#include "host/app/print/PrintCon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/PageForm.h"

using namespace Qt::StringLiterals;

namespace {

class TDeprecListPartParameters final : public TClassParameters {
public:
    explicit TDeprecListPartParameters(const TDeprecListPart& part) : Part(part) {}
    TDeprecListPart Part;
};

// One continued list: its column headings, then a line per row.
class TDeprecListPrinter final : public TPrintGeneric {
public:
    TDeprecListPrinter(TObjSuppSchs* set, TClassParameters* parameters)
        : TPrintGeneric(set, parameters), FPart(static_cast<TDeprecListPartParameters*>(parameters)->Part)
    {
    }
    int GetCount() override { return int(FPart.Rows.size()); }
    bool Needed() override { return !FPart.Rows.empty(); }
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        ++y;
        for (size_t c = 0; c < FPart.Columns.size(); ++c) {
            const TDeprecListPart::TColumn& column = FPart.Columns[c];
            const QString heading = column.Heading.left(column.Chars);
            PrintColHeader(Col(int(c)), y,
                           column.Amount ? heading.rightJustified(column.Chars) : heading.leftJustified(column.Chars));
        }
        SetYPos(++y);
        return y;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns.clear();
        int left = sender->LeftColumn;
        for (const TDeprecListPart::TColumn& column : FPart.Columns) {
            Columns.push_back(left);
            left += column.Chars + 1;
        }
        HdrSize = 3;
        PlannedLines = GetCount();
        Set()->SetScheduleDescription(FPart.Title);
        sender->PrintScheduleHeader();
        // The headings leave the line before the first row current.
        for (const QStringList& row : FPart.Rows) {
            for (size_t c = 0; c < FPart.Columns.size() && int(c) < row.size(); ++c) {
                const TDeprecListPart::TColumn& column = FPart.Columns[c];
                const int line = c == 0 ? -1 : 0;
                if (column.Amount)
                    PrRJ(Col(int(c)), line, column.Chars, fmt(row[int(c)]));
                else
                    Print(Col(int(c)), line, row[int(c)].trimmed().left(column.Chars));
            }
        }
    }

private:
    TDeprecListPart FPart;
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
        if (DmFed)
            heading << DmFed->ceNameOnReturn->Text().trimmed() << DmFed->ceFEIN->Text().trimmed();
        heading << lists->FormTitle;
        set.HeadingLines = heading;
        for (size_t i = 0; i < lists->Parts.size(); ++i)
            set.SetupPrinting<TDeprecListPrinter>(int(i), new TDeprecListPartParameters(lists->Parts[i]));
        set.PrintSch();
    }
    void SetFormInfo(TQoformInfo* info) override
    {
        const auto* lists = static_cast<TDeprecListParameters*>(Parameters());
        info->Kind = pkForm;
        info->Description = lists->Description + u" p"_s + QString::number(info->PrintIndex);
        info->OnGetLinkForm = lists->OnGetLinkForm;
    }
};

}  // namespace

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
