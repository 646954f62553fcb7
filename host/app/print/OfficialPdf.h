#pragma once
// The finishing of a PDF whose pages were drawn on the IRS's own forms: the
// writer wrote the values only and noted which IRS page goes under which
// sheet (TPdfUnderlays); here each IRS page is placed under its sheet as
// vector content (a form XObject of the page's own content and resources,
// without the IRS file's fields or XFA), so the PDF stays small and sharp.

#include "host/runtime/print/OfficialForm.h"

#include <QString>

#include <vector>

// Places the IRS pages under the sheets of the PDF file, rewriting it in
// place. Answers why it could not (a sheet the file does not have, an IRS
// file that cannot be read, a file that cannot be written); empty when every
// page was placed and the file written whole. Nothing to place: the file is
// left as it is.
QString PlaceOfficialUnderlays(const QString& pdfFile, const std::vector<TPdfUnderlays::TUnderlay>& underlays);
