#pragma once
// A detail button or key that belongs to another page: the line's own edit
// takes the focus first (the host remembers it, so Back returns to the
// line), the other page is turned to and shown, and the named control of
// that page takes the focus (none named: the page's own first control).
//
// A page the return does not have (no descriptor, or a page class this
// program does not provide) is not turned to: the preparer is told which
// page it is, rather than the button doing nothing.

#include <QString>

class QWidget;
class TQoformInfo;

void JumpToPage(TQoformInfo* page, const QString& control = {}, QWidget* from = nullptr);
// The page by its descriptor's name ("Input4562").
void JumpToPageNamed(const QString& pageName, const QString& control = {}, QWidget* from = nullptr);
// A page of the return by its descriptor's name, without regard to case;
// none when the return has no such page.
TQoformInfo* FindReturnPage(const QString& name);
