#pragma once
// A realistic Form 990 of a food bank, as its preparer would have entered it:
// general information, revenue with its grids, the functional expenses split
// into program, management and fundraising columns, a balance sheet at the
// beginning and the end of the year, compensation of officers and directors
// with their Schedule J rows, a contractor, and the accomplishments. Only
// entries are filled; every figure the calculations derive stays empty.
//
// The figures agree with each other: the expense lines add up column by
// column, revenue less expenses is the change in net assets, and the balance
// sheet balances at both ends of the year (see the constants below).

#include <QtGlobal>

class TDmNClc;

namespace Demo990 {

constexpr qint64 TotalRevenue = 2849650;
constexpr qint64 TotalExpenses = 2827800;
constexpr qint64 ProgramExpenses = 2519610;
constexpr qint64 ManagementExpenses = 223190;
constexpr qint64 FundraisingExpenses = 85000;
constexpr qint64 TotalAssetsBegin = 1668700;
constexpr qint64 TotalLiabilitiesBegin = 370200;
constexpr qint64 TotalAssetsEnd = 1684950;
constexpr qint64 TotalLiabilitiesEnd = 364600;

// Fills the return into a data module whose tree is empty.
void Fill(TDmNClc& n);

// What the food bank would answer as an organization that files no schedule
// (the e-file of Schedules A to N comes with the schedules): a social welfare
// organization whose books hold no land or buildings and no other
// liabilities (those amounts moved to savings and payables, so every total
// stays), that holds no fundraising events (their gifts and net income are
// other contributions, so the revenue stays), and that answers every question
// of Parts IV and V.
void AnswerAsNeedingNoSchedule(TDmNClc& n);

}  // namespace Demo990
