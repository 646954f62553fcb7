/*
 * Small builders and helpers shared by the schedule pages. The control and row builders wrap the
 * PageDef builders with fixed settings. The note helpers work on the federal data module's notes
 * table, and while that module is absent they do nothing or answer false. ReturnYear asks the tax
 * interface, or else the calc module, and CheckPercentage checks an edit's text before it is
 * accepted.
 */
#include "modules/exempt/pages/SchPageParts.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace SchPageParts {

TControlDef Money(const QString& name, const QString& path) { return Amount(name, path); }

TControlDef Count(const QString& name, const QString& path)
{
    return Edit(name, path).Type(ftOrdinal).Length(9).Chars(13);
}

TRowDef Line(const QString& caption, std::vector<TControlDef> controls)
{
    TRowDef row = Row(caption, std::move(controls));
    // Example: a 61-character caption is laid across the page, while one of 60 or fewer keeps the
    // ordinary row.
    if (caption.size() > 60)
        row.Across();
    return row;
}

TRowDef Ask(const QString& caption, const QString& yes, const QString& no, const QString& path,
            std::function<void()> clicked)
{
    std::vector<TControlDef> boxes = YesNo(yes, no, path);
    for (TControlDef& box : boxes) {
        // Each box of the pair is made so it cannot be cleared, and it gets the click callback
        // when one is given.
        box.NoClear();
        // An empty std::function is not wrapped, because calling it would throw bad_function_call.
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
    if (!DmFed)
        return;
    TExplanation editor(caption, owner);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(group, key, QString());
    editor.ShowOne(indicator);
}

bool HasNote(const QString& key) { return DmFed && TProgramNote::HasExplanation(DmFed->soNotes, key); }

int ReturnYear()
{
    // The tax interface's year comes first; without it the calc module's year is used, and 0 when
    // neither exists.
    if (TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    return DmNClc ? DmNClc->ReturnYear() : 0;
}

void CheckPercentage(TSEdit* edit, const QString& field, const QString& overMessage)
{
    // Surrounding spaces are ignored, and an empty entry is accepted without any check.
    const QString text = edit->EntryText().trimmed();
    if (text.isEmpty())
        return;
    bool number = false;
    const double percentage = text.toDouble(&number);
    // Example: "abc" on field "Percent" throws a message that names Percent and quotes "abc". The
    // focus is put back before the throw.
    if (!number) {
        edit->ResumeFocus();
        throw EInvalidEntry(field + u": \""_s + text + u"\" is not a percentage; enter a number from 0 to 100"_s);
    }
    // Example: "150" throws overMessage, while "100" passes.
    if (percentage > 100) {
        edit->ResumeFocus();
        throw EInvalidEntry(overMessage);
    }
}

}  // namespace SchPageParts
