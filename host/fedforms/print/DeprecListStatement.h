#pragma once
// The rows of a form's lists past the room the form gives them (Section 179
// property, listed property, vehicles, amortization, the property sold),
// printed as a statement after the form's pages, each list under the line it
// continues.

#include "host/app/print/SuppSch.h"

#include <QString>
#include <QStringList>

#include <vector>

// One list continued (its columns, a blank between each, fit in 80): its title ("Line 26 - Property used more than 50% in a
// qualified business use"), its columns and the rows left over, each a text
// per column (an amount column's texts are whole dollars, printed with
// thousands separators).
struct TDeprecListPart {
    struct TColumn {
        QString Heading;
        int Chars = 12;
        bool Amount = false;
    };
    QString Title;
    std::vector<TColumn> Columns;
    std::vector<QStringList> Rows;
};

class TDeprecListParameters final : public TClassParameters {
public:
    // formTitle heads every page ("Form 4562 - Schedule A: Parking"), the
    // pages are described by `description` + " p" + page number.
    TDeprecListParameters(QString formTitle, QString description, std::vector<TDeprecListPart> parts)
        : FormTitle(std::move(formTitle)), Description(std::move(description)), Parts(std::move(parts)) {}
    QString FormTitle;
    QString Description;
    std::vector<TDeprecListPart> Parts;
    std::function<TQoformInfo*(TQoformInfo*)> OnGetLinkForm;
};

// Prints continued lists as one item of a statement set: each list with
// rows under its title, its column headings again where a page breaks inside
// it. A list's `Above` line names whose list it is (a form of several) when
// the pages' heading does not; the list's title then follows on a line of
// its own.
class TDeprecListPrinter : public TPrintGeneric {
public:
    struct TList {
        QString Above;
        TDeprecListPart Part;
    };
    TDeprecListPrinter(TObjSuppSchs* set, TClassParameters* parameters, std::vector<TList> lists);
    int GetCount() override;
    bool Needed() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    std::vector<TList> FLists;
    size_t FCurrent = 0;
    bool FStarting = false;
};

// Prepares the statement of the parts that have rows; answers its page
// count (0: every list fitted on the form, nothing prints). Takes the
// parameters.
int PrintPrepareDeprecLists(TDeprecListParameters* parameters);
