#pragma once
// What the Schedule C pages share: their controls bound to the Schedule C
// data module, the lines as the form words them, and the explanations.

#include "host/runtime/forms/PageDef.h"

#include <functional>

class QWidget;
class TSEdit;

namespace SchCPages {

inline const QString kDm = QStringLiteral("Dm990SchC.");

TControlDef Money(const QString& name, const QString& element);
TControlDef Count(const QString& name, const QString& element);
// A line of the form; a long caption stands across the page, its answer under it.
TRowDef Line(const QString& caption, std::vector<TControlDef> controls);
// A Yes/No question: a radio pair that cannot be cleared, and what a click runs.
TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& element,
                     std::function<void()> clicked = {});
// The "Attached" indicator of an explanation and its button; both open it.
TControlDef Explanation(const QString& edit, const QString& button, TSEdit** member,
                                 std::function<void()> open);
// Edits the explanation of a key in the federal notes under the indicator.
void EditNote(QWidget* owner, const QString& caption, const QString& group, const QString& key, TSEdit* indicator);
// The return year the pages show.
int ReturnYear();

}  // namespace SchCPages
