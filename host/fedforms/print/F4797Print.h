#pragma once
// Form 4797, sales of business property: page 1 (Parts I and II) and page 2
// (Part III, four properties a page, more pages while properties remain;
// Part IV), printed from the federal Form 4797 module, and the statement of
// the Part I and Part II sales past the room page 1 gives them.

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
// The sales of lines 2 and 10 past the form's room; answers the statement's pages.
int PrintPrepare4797SupplementalSchs(std::function<TQoformInfo*(TQoformInfo*)> link = {});
