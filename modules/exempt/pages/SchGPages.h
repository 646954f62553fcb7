#pragma once
// What the three Schedule G pages share: their explanations' editor and
// indicator, and the multi-state selector over a states element.

#include <QString>

class QWidget;
class TCalcElement;
class TSEdit;

namespace SchGPages {

// The explanation of a key in the notes, its indicator showing "Attached"
// when it has text.
void EditNote(QWidget* page, const QString& title, const QString& key, TSEdit* indicator);
void ShowAttached(const QString& key, TSEdit* indicator);
// The states picked in the multi-state selector go into the element; a
// cancelled choice leaves it as it was. Answers whether it changed.
bool PickStates(QWidget* page, TCalcElement* states);

}  // namespace SchGPages
