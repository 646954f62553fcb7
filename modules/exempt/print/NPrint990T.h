#pragma once
// Form 990-T on paper: the print events of pages 1 and 2 (which lines
// print depends on the year's layout and on whether the organization files
// only for the proxy tax, another tax or a refund), and the Schedule A
// pages the return makes for each unrelated trade or business, with their
// print events.

#include <QList>
#include <QString>

#include <array>

class TQoformInfo;
class TNDescriptors;
class TfiList;

namespace T990Print {

void PrintT1Print(TQoformInfo* sender);
void PrintT2Print(TQoformInfo* sender);

// Part III's credits (lines 1a to 2), line 4 (the section 1294 box and
// amount, the total tax) and line 5: on page 1 from 2023, on page 2 before.
struct TPartIIISlots {
    std::array<int, 6> Credits;
    int DeferredBox, Deferred, Total, Net965;
};
constexpr TPartIIISlots PartIIIOnPage1{{42, 43, 44, 45, 46, 47}, 54, 55, 56, 57};
constexpr TPartIIISlots PartIIIOnPage2{{14, 15, 19, 20, 21, 22}, 16, 65, 29, 64};

// Line B of an activity's Schedule A: its description over two lines of
// this many characters (slots 2 and 34), so a description the e-file takes
// whole prints whole.
constexpr int TradeDescriptionChars = 90;

// The siloed NOL carryovers by activity the page lists in its pairs of
// slots; more lines go to the statement.
constexpr int CarryoverLinesOnForm = 4;
// Each activity's business code and carryover, in the module's order.
struct TCarryover {
    QString Code, Amount;
};
QList<TCarryover> CarryoversByActivity();

}  // namespace T990Print

namespace SchA990TPrint {

// The rows of each list part a page holds before it says "Schedule attached".
constexpr int RowsOnPage = 4;
constexpr int Page1FirstDeduction = 40;
inline int RentFirstSlot(int k) { return 20 + 10 * k; }
inline int DebtFirstSlot(int k) { return 60 + 20 * k; }
inline int CtrlOrgFirstSlot(int k) { return 10 + 20 * k; }
inline int InvestFirstSlot(int k) { return 100 + 10 * k; }
inline int AdverFirstSlot(int k) { return 10 + 10 * k; }
inline int OfficerFirstSlot(int k) { return 60 + 4 * k; }

// What each part of an activity's schedule has to print.
bool Has990TSchAPart3(int row);
bool Has990TSchAPart4(int row);
bool Has990TSchAPart5(int row);
bool Has990TSchAPart6(int row);
bool Has990TSchAPart7(int row);
bool Has990TSchAPart8(int row);
bool Has990TSchAPart9(int row);
bool Has990TSchAPart10(int row);
bool Has990TSchAp2(int row);
bool Has990TSchAp3(int row);
bool Has990TSchAp4(int row);

// The name a page gives its activity: the description, else the code.
QString ActivityName(int row);

// Each page's print event: the activity is the sender's PrintIndex, its
// place among all the return's Schedule A pages the sender's Tag.
void Print990TSchA1Print(TQoformInfo* sender);
void Print990TSchA2Print(TQoformInfo* sender);
void Print990TSchA3Print(TQoformInfo* sender);
void Print990TSchA4Print(TQoformInfo* sender);

// The pages every activity needs, in activity order, each followed by the
// activity's statements (NzSuppSchs990TSchA); with every form printing, the blank pages no
// activity made. Hands the pages to the print list.
void PrintPrepare990TSchA(TNDescriptors& forms, TfiList& list);

}  // namespace SchA990TPrint
