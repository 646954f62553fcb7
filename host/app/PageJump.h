#pragma once
// A detail button or key that belongs to another page of the return: the
// line's own edit takes the focus first (the host remembers it, so Back
// returns to the line), the other page is turned to and shown, and the named
// control of that page takes the focus (none named: the page's own first
// control).
//
// A page the program does not provide (no descriptor, or a page class this
// program does not have) is not turned to: the preparer is told which page
// it is, rather than the button doing nothing.

#include <QString>

class QWidget;
class TQoformInfo;
class TReturn;

void JumpToReturnPage(TReturn* ret, TQoformInfo* page, const QString& control = {}, QWidget* from = nullptr);
// The warning that a page this line leads to is missing; what names it.
void TellPageMissing(const QString& page);
