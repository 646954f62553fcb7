#pragma once
// Schedule I on paper: the print events of its two pages and of their
// continuation pages, the continuation pages themselves (Part II, 12 grants
// on page 1 and 17 a page after; Part III, 7 on page 2 and 16 a page after),
// and the statement of the texts too long for the form, whose first page is
// page 2 itself.

#include <QString>
#include <QStringList>

#include <array>

class TQoformInfo;
class TNDescriptors;
class TfiList;

namespace SchIPrint {

// Rows of a page: the official pages' and the continuation pages'.
constexpr int OrgRowsPage1 = 12;
constexpr int OrgRowsContinued = 17;
constexpr int IndivRowsPage2 = 7;
constexpr int IndivRowsContinued = 16;
// What the form's boxes hold before a text goes to the statement.
constexpr int AddressWidth = 18;
constexpr int Part2TextWidth = 15;
constexpr int TypeWidth = 17;
constexpr int MethodWidth = 9;
constexpr int DescriptionWidth = 18;

// The eleven print slots of table row k of a page, in the order the row is
// filled: Part II (name lines 1 to 3, EIN, IRC section, cash, non-cash,
// method lines 1 and 2, description, purpose) and Part III (type lines 1 to
// 3, recipients, cash, non-cash, method lines 1 and 2, description lines 1
// to 3). Rows past the official page's are those of the continuation page.
using TRowSlots = std::array<int, 11>;
TRowSlots PartIIRowSlots(int k);
TRowSlots PartIIIRowSlots(int k);

// A name and its address on three lines: the name alone on the last line
// without an address; "Schedule Attached" in place of an address line too
// long for its box; the name above a lone address line.
void set3Lines(const QString& name, const QString& addr1, const QString& adCSZ, int maxLength, QString& line1,
               QString& line2, QString& line3);
// Writes the lines into the last of the slots, in order, after dropping the
// empty ones but the last; the other slots keep what they hold.
void FillInSplitCalcs(QStringList lines, const QList<int>& slots);
// One table row of each part from a grid row.
void AssignItemsSchIpII(int row, const TRowSlots& slots);
void AssignItemsSchIpIII(int row, const TRowSlots& slots);

// The print events.
void PrintSchI1Print(TQoformInfo* sender);
void PrintSchI2Print(TQoformInfo* sender);
// The sender's PageParam is the grid row of the page's first grant.
void PrintSchI1contPrint(TQoformInfo* sender);
void PrintSchI2contPrint(TQoformInfo* sender);

// The continuation pages of each part, after the Schedule I pages.
void PrintPrepareGovOrgGrant(TNDescriptors& forms, TfiList& list);
void PrintPrepareIndivGrant(TNDescriptors& forms, TfiList& list);

// Whether a row's texts go to the statement.
bool PartIIRowAttached(int row);
bool PartIIIRowAttached(int row);

}  // namespace SchIPrint

// The Schedule I statement: its first page is page 2 of the schedule (the
// Part III table printed above the statement lines), later pages the
// schedule's statement page.
#include "host/app/print/SuppSch.h"

class TSuppSchSchI final : public TPrintSuppBase {
public:
    explicit TSuppSchSchI(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int FirstPageTopLine = 34;
    static constexpr int ContinuationTopLine = 7;
    static constexpr int PageLength = 61;
};
