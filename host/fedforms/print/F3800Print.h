#pragma once
// Form 3800, the general business credit: pages 1 and 2 (the credit allowed
// after the limits), from return year 2023 Part III (pages 3 and 4, the
// current year credits) and Part IV (pages 5 and 6, the carryovers); before
// 2023 Part III is its own page, added by PrintPrepare3800Credits.
//
// The module pools the credits under the limit of section 38(c)(1): Part I
// takes every current year credit, line 17 is the module's allowed credit
// and line 38 the same, sections B and C taking none.

#include <QString>

#include <functional>

class TQoformInfo;

// Part III holds a credit of the year; Part IV a carryforward.
bool Has3800Part3();
bool Has3800Part4();

// The page classes of pages 1 and 2 (one layout for every year).
QString Print3800GetClassName();
QString Print38002GetClassName();

// Fills the print slots of every Form 3800 page from the module.
void Print3800Print(TQoformInfo* sender);

// Before return year 2023: the Part III page, when a credit of the year is
// held or every form prints; linkForm answers the page's link.
void PrintPrepare3800Credits(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
