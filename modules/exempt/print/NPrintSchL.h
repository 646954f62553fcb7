#pragma once
// Schedule L on paper: page 1 (Parts I to III) and page 2 (Part IV) with the
// rows each part's table holds on the form, and the statement of the rows
// and texts the form cannot hold. A part with more rows than its table
// says "Schedule Attached" and lists every row on the statement; with fewer,
// the texts too long for the form's columns are shortened there and
// printed whole on the statement. The statement's first page is page 2 of
// the form, below Part IV.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <array>

class TQoformInfo;

namespace SchLPrint {

// A text cut to a form column of `width` characters: "..." ends what is cut.
QString Shorten(const QString& text, int width);

// The form's room for each part's texts.
constexpr int BeneNameWidth = 19;
constexpr int BeneDescriptionWidth = 20;
constexpr int LoanNameWidth = 12;
constexpr int GrantNameWidth = 16;
constexpr int GrantRelationWidth = 15;
constexpr int GrantAssistanceWidth = 13;
constexpr int GrantPurposeWidth = 11;
constexpr int BusDescriptionWidth = 14;
constexpr int BusRelationWidth = 12;

// The print slots of table row r of each part, in the order the row is
// filled. Part I: name, description, corrected, relationship. Part II:
// name, to/from, principal, balance, in default, approved, written
// agreement. Part III: name, relationship, grant, assistance, purpose.
// Part IV (page 2): name, relationship, amount, description, sharing.
std::array<int, 4> PartIRowSlots(int r);
std::array<int, 7> PartIIRowSlots(int r);
std::array<int, 5> PartIIIRowSlots(int r);
std::array<int, 5> PartIVRowSlots(int r);

void PrintSchLPrint(TQoformInfo* sender);
void PrintSchL2Print(TQoformInfo* sender);

// Whether a row's texts print on the statement beside a form that shows
// the row.
bool BeneRowAttached(int row);
bool GrantRowAttached(int row);
bool BusRowAttached(int row);

}  // namespace SchLPrint

class TSuppSch990SchL final : public TPrintSuppBase {
public:
    explicit TSuppSch990SchL(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int FirstPageTopLine = 22;
    static constexpr int ContinuationTopLine = 7;
    static constexpr int PageLength = 59;
};
