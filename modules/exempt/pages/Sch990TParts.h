#pragma once
// What the 990-T's Schedule A pages and dialogs share: the calc paths of an
// activity and of its nested tables, list amounts as the form shows them,
// the activity detail page's descriptor, the pages the Schedule A lines
// lead to, and the grid dialogs over an activity's tables, which all
// recalculate through the 990-T module.

#include <QString>

class QWidget;
class TCalcSchedule;
class TclcSchedule;
class TQoformInfo;
class TSEdit;

namespace Sch990TParts {

// "Dm990T.so990TSchA." + field: the field of the current activity.
QString ActivityPath(const QString& field);
// The field of the current row of an activity's nested table ("soRents").
QString NestedPath(const QString& grid, const QString& field);

// An amount in a list line: thousands separators, right-justified to the
// width (a longer text is not cut); empty stays empty.
QString ListAmount(const QString& text, int width);

// The Schedule A activity current in the 990-T's grid; -1 when there is none.
int CurrentActivity();

// Shows a grid dialog of the class over the table (or the calculator's
// table), with the 990-T module and its recalculation; the indicator edit
// follows the table afterwards. Answers the dialog's modal result.
int OpenGrid(QWidget* owner, const QString& caption, const QString& dialogClass, TSEdit* indicator,
             TCalcSchedule* table, TclcSchedule* calculator = nullptr);

// The descriptor of the activity detail page (Parts 3 to 10 of the current
// activity); none before the module's descriptors are made.
TQoformInfo* DetailSchASupportPage();

}  // namespace Sch990TParts
