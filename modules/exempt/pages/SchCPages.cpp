/*
 * Builds the Schedule C page controls, each bound to an element named by the module prefix kDm
 * plus the element's own name. Money and Count make amount and count edits. Line and Ask make
 * rows, and Ask's yes/no boxes can share a click callback. Explanation makes read-only indicators
 * whose detail opens a note. EditNote opens the notes editor, and ReturnYear gives the year with a
 * fallback when no tax interface exists.
 */
#include "modules/exempt/pages/SchCPages.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace SchCPages {

TControlDef Money(const QString& name, const QString& element) { return Amount(name, kDm + element); }

// An ordinal count bound like an amount: Length(9) limits the entry, and Chars(13) gives it the
// width of an amount column.
TControlDef Count(const QString& name, const QString& element)
{
    return Edit(name, kDm + element).Type(ftOrdinal).Length(9).Chars(13);
}

TRowDef Line(const QString& caption, std::vector<TControlDef> controls)
{
    TRowDef row = Row(caption, std::move(controls));
    // A caption over 60 characters makes the row span the page, so the long text does not squeeze
    // the controls.
    if (caption.size() > 60)
        row.Across();
    return row;
}

TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& element,
            std::function<void()> clicked)
{
    std::vector<TControlDef> boxes = YesNo(yes, no, kDm + element);
    for (TControlDef& box : boxes) {
        // Each box keeps NoClear, and gets a click handler only when a callback was given, so an
        // empty function is never called.
        box.NoClear();
        if (clicked)
            box.Click([clicked](TQoCheckBox*) { clicked(); });
    }
    return Line(caption, std::move(boxes));
}

TControlDef Explanation(const QString& edit, const QString& button, TSEdit** member, std::function<void()> open)
{
    return Edit(edit).Read().Chars(10).To(member).Detail(button).EnterDetail([open](TSEdit*) { open(); });
}

void EditNote(QWidget* owner, const QString& caption, const QString& group, const QString& key, TSEdit* indicator)
{
    // Without the federal data module there is no notes table, so the call quietly does nothing.
    if (!DmFed)
        return;
    TExplanation editor(caption, owner);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(group, key, QString());
    editor.ShowOne(indicator);
}

int ReturnYear()
{
    if (TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    // Falls back to the calculation module's year when the tax interface is absent, and to 0 when
    // neither exists.
    return DmNClc ? DmNClc->ReturnYear() : 0;
}

}  // namespace SchCPages
