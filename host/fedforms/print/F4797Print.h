#pragma once
// Form 4797, sales of business property: page 1 (Parts I and II) and page 2
// (Part III, four properties a page, more pages while properties remain;
// Part IV), printed from the federal Form 4797 module, and the statement of
// the Part I and Part II sales past the room page 1 gives them.

#include "host/fedforms/print/DeprecListStatement.h"

#include <QString>

#include <functional>

class TQoformInfo;

QString Print47971GetClassName();
void Print47971Print(TQoformInfo* sender);
// One page 2 per four Part III properties (PageParam: the page from 0);
// link: the page each links to (none: no link); blankWhenNone: a blank page
// 2 when there is no property (every form printing). Answers the pages added.
int PrintPrepare4797p2(std::function<TQoformInfo*(TQoformInfo*)> link = {}, bool blankWhenNone = false);
void Print47972Print(TQoformInfo* sender);
// The sales of lines 2 and 10 past the form's room, as a statement of their
// own ("4797 Supp Schs p1"); answers the statement's pages. A return whose
// own statements carry them registers TPrint4797 instead.
int PrintPrepare4797SupplementalSchs(std::function<TQoformInfo*(TQoformInfo*)> link = {});

// Which line's sales past page 1's room a TPrint4797 lists.
class T4797Parameters final : public TClassParameters {
public:
    // 2: line 2, Part I (held more than a year); 1: line 10, Part II.
    explicit T4797Parameters(int which) : Which(which) {}
    int Which;
};

// The sales of one line past page 1's room, as an item of a return's own
// statement set (parameters: T4797Parameters).
class TPrint4797 final : public TDeprecListPrinter {
public:
    TPrint4797(TObjSuppSchs* set, TClassParameters* parameters);
};
