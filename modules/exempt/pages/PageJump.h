#pragma once
// A detail button or key that belongs to another page: the line's own edit
// takes the focus first (the host remembers it, so Back returns to the
// line), the other page is turned to and shown, and the named control of
// that page takes the focus (none named: the page's own first control).

#include <QString>

class QWidget;
class TQoformInfo;

void JumpToPage(TQoformInfo* page, const QString& control = {}, QWidget* from = nullptr);
