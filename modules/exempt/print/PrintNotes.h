#pragma once
// The return's explanations (the federal notes table) as the printers of the
// 990 family's schedules and statements read them.

#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"

namespace PrintNotes {

// None while no federal return is open; the printers then print no notes.
inline TCalcSchedule* Notes() { return DmFed ? DmFed->soNotes : nullptr; }

inline bool HasNote(const QString& key) { return Notes() && TProgramNote::HasExplanation(Notes(), key); }

// The parameters of a note printer for the explanation under key; the
// printer set that runs it owns them.
inline TPrintNoteParameters* Note(const QString& key) { return new TPrintNoteParameters(Notes(), key); }

}  // namespace PrintNotes
