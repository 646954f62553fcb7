#pragma once
// Schedule F on paper: the print events of its pages and of their
// continuation pages (Part I, 17 regions on page 1 and 25 a page after; Part
// II, 16 grants to organizations and 17 a page after; Part III, 18 grants to
// individuals a page), and the statement of the explanations and of the rows
// whose texts the form cannot hold.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <array>

class TQoformInfo;
class TNDescriptors;
class TfiList;

namespace SchFPrint {

constexpr int RegionsPage1 = 17;
constexpr int RegionsContinued = 25;
constexpr int OrgRowsPage2 = 16;
constexpr int OrgRowsContinued = 17;
constexpr int IndivRowsPage3 = 18;
constexpr int IndivRowsContinued = 18;

// What the form's boxes hold before a row goes to the statement.
constexpr int ActivityTypeWidth = 11;
constexpr int ServiceWidth = 10;
constexpr int RegionPurposeWidth = 12;
constexpr int DescriptionWidth = 18;
// Where long texts break into the form's lines.
constexpr int RegionLineWidth = 18;
constexpr int MannerLineWidth = 11;
constexpr int TypeLineWidth = 14;

// The two texts a row prints in place of those that go to the statement.
inline const QString See = QStringLiteral("   See  ");
inline const QString Attached = QStringLiteral("Attached");

// The print slots of page row k, value by value (0: the value has no slot on
// that page). Part I: region above, region, offices, employees, activity
// type, service, expenditures. Part II: row number, region, purpose, cash,
// manner (upper and lower box), non-cash, description, method. Part III: row
// number, type (three lines), region, recipients, cash, (unused), manner (two
// lines), non-cash, description, method.
using TPartIRow = std::array<int, 7>;
using TPartIIRow = std::array<int, 9>;
using TPartIIIRow = std::array<int, 13>;
TPartIRow PartIRowSlots(int k, bool continuation);
TPartIIRow PartIIRowSlots(int k, bool continuation);
TPartIIIRow PartIIIRowSlots(int k, bool continuation);
// The page totals of Part I: offices, employees, expenditures of the rows
// on page 1, then of the rows after them; of a continuation page's rows.
constexpr int Page1Totals = 103;
constexpr int Page1ContinuedTotals = 106;
constexpr int ContinuationTotals = 205;

// Whether a row's texts go to the statement.
bool PartIRowAttached(int row);
bool PartIIRowAttached(int row);
bool PartIIIRowAttached(int row);

// One page row from a grid row; `number` is the row's ordinal in its part,
// printed on continuation pages.
void AssignPartIRow(int row, const TPartIRow& slots);
void AssignPartIIRow(int row, const TPartIIRow& slots, int number);
void AssignPartIIIRow(int row, const TPartIIIRow& slots, int number);

// The print events; a continuation page's sender holds its first grid row
// (PageParam).
void PrintSchF1Print(TQoformInfo* sender);
void PrintSchF2Print(TQoformInfo* sender);
void PrintSchF3Print(TQoformInfo* sender);
void PrintSchF1contPrint(TQoformInfo* sender);
void PrintSchF2contPrint(TQoformInfo* sender);
void PrintSchF3contPrint(TQoformInfo* sender);

// Each part's continuation pages, after its official page.
void PrintPrepareSchF1cont(TNDescriptors& forms, TfiList& list);
void PrintPrepareSchF2cont(TNDescriptors& forms, TfiList& list);
void PrintPrepareSchF3cont(TNDescriptors& forms, TfiList& list);

}  // namespace SchFPrint

// The Schedule F statement, on the schedule's statement pages.
class TSuppSch990SchF final : public TPrintSuppBase {
public:
    explicit TSuppSch990SchF(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int TopLine = 7;
    static constexpr int PageLength = 61;
};
