#pragma once
// What the two category-of-income dialogs share (a Form 1118's and a
// Schedule K-2 category's): the nine category boxes in their two groups and
// the checks of a choice before the dialog closes on OK.

#include "host/runtime/forms/PageDef.h"

#include <QString>

#include <functional>
#include <vector>

class TCalcSchedule;
class TQoDialog;

namespace CategoryChoice {

// The boxes of the category codes (TDm1118::CategoryCodes), those earned
// abroad under "Category of Income" and those resourced by treaty under
// their own heading; box(code, caption) makes each, named "cb" + the code
// without its blanks.
std::vector<TSectionDef> Sections(const std::function<TControlDef(const QString& code, const QString& caption)>& box);

// A box's name for a category code.
QString BoxName(const QString& code);

// The checks of a dialog whose preparer chose OK: a category is chosen, one
// that needs a country has one, and no other row of table (its columns
// "Category" and "CategoryCountry"; row recIndex skipped, -1 for none) has
// the same category (and country, where it needs one). A missing choice
// refuses the close (canClose false, result reset) with its message; a
// duplicate ends the dialog as cancelled, so nothing is written.
void CheckClose(TQoDialog& dialog, bool& canClose, const QString& category, const QString& country,
                TCalcSchedule* table, int recIndex);

}  // namespace CategoryChoice
