#pragma once
// Form 3800's line detail page: the credits behind Part III's lines, one row
// each, as the form's columns take them (the line, the registration number,
// the pass-through or transferor entity's EIN, and columns (e), (f) and
// (h)). The Form 3800 page opens it; Back returns to the page it came from.

#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/forms/PageForm.h"

#include <functional>

class TQoformInfo;

TFedFormPage Form3800LineDetailPage();

// The Form 3800 page's button: the line detail page of the return the
// federal forms serve (OpenFedDetailPage).
void Open3800LineDetail();

// The detail page's descriptor: Back to it comes to the row that was
// current, and the page opens again on the row it was left on.
IBackEntry Detail3800LineGetBackButtonEntry(TQoformInfo* sender);
QString Detail3800LineGetPageSetupString(TQoformInfo* sender);
void Detail3800LineSetPageSetupString(TQoformInfo* sender, const QString& text);
