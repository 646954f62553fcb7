#pragma once
// Which states a ZIP code can belong to, by its first three digits (the
// Postal Service's sectional center prefixes). A prefix is a state's when
// the state's addresses use it; a few prefixes serve more than one state or
// territory (967: Hawaii and American Samoa).

#include <QString>
#include <QStringList>

// The state codes (as in StateCodes) that use the ZIP code's first three
// digits, in the table's order; empty when the text does not begin with
// three digits or no state uses them.
QStringList StatesOfZip(const QString& zip);

// False only when the ZIP code's prefix is known not to be the state's: a
// ZIP code or state left empty, a state code the table does not cover
// ("OC", a foreign address) and a ZIP code that is not five digits pass.
bool ZipFitsState(const QString& zip, const QString& state);
