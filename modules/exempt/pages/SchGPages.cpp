/*
 * Helpers for the Schedule G pages that work on the federal notes table. EditNote edits an
 * explanation stored under the Schedule G notes group and key. ShowAttached shows on an indicator
 * whether that explanation has text. PickStates runs the multi-state selector over a calc
 * element's text.
 */
#include "modules/exempt/pages/SchGPages.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/pages/FmDgSelStates.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <memory>

namespace SchGPages {

void EditNote(QWidget* page, const QString& title, const QString& key, TSEdit* indicator)
{
    TExplanation editor(title, page);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(TDm990SchG::NotesGroup, key, QString());
    editor.ShowOne(indicator);
}

void ShowAttached(const QString& key, TSEdit* indicator)
{
    TProgramNote notes(DmFed->soNotes, -1);
    UpdateAttached(!notes.GetExplanation(key).isEmpty(), indicator);
}

bool PickStates(QWidget* page, TCalcElement* states)
{
    // The unique_ptr owns the dialog, so it is freed on both the cancel return and the OK return.
    const auto dialog = std::make_unique<TFmDgSelStates>(page);
    dialog->StateAbbrs = states->Text();
    if (dialog->ShowModal() != mrOk)
        return false;
    states->SetText(dialog->StateAbbrs);
    return true;
}

}  // namespace SchGPages
