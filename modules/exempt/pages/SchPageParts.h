#pragma once
// What the schedule pages share: amounts and counts bound to a schedule's
// elements, the lines as the form words them, Yes/No questions, the
// explanation indicators with their notes, and the percentage entries.

#include "host/runtime/forms/PageDef.h"

#include <functional>

class QWidget;
class TSEdit;

namespace SchPageParts {

// Bound by calc path ("Dm990SchD.ceD6LandCostInv").
TControlDef Money(const QString& name, const QString& path);
TControlDef Count(const QString& name, const QString& path);
// A line of the form; a long caption stands across the page, its answer under it.
TRowDef Line(const QString& caption, std::vector<TControlDef> controls);
// A Yes/No question: a radio pair that cannot be cleared, and what a click runs.
TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& path,
            std::function<void()> clicked = {});
// The "Attached" indicator of an explanation and its button; both open it.
TControlDef Explanation(const QString& edit, const QString& button, TSEdit** member, std::function<void()> open);
// Edits the explanation of a key in the federal notes under the indicator.
void EditNote(QWidget* owner, const QString& caption, const QString& group, const QString& key, TSEdit* indicator);
// Whether the federal notes hold an explanation under the key.
bool HasNote(const QString& key);
// The return year the pages show.
int ReturnYear();
// A percentage leaving its edit: empty, or a number up to 100. A text that
// is no number is refused with a message naming the field, one over 100
// with overMessage; the element keeps what it held and the focus stays.
void CheckPercentage(TSEdit* edit, const QString& field, const QString& overMessage);

}  // namespace SchPageParts
