#pragma once
// A return's print list and the client bill: whichever module builds it.

#include <QString>
#include <QStringList>

#include <functional>

class ICalcElement;

// Builds the print list (build answers its descriptions) with the bill box
// empty, "N" and "Y", and expects "Client Bill" listed once with "Y" alone.
// Answers the text of the bill's first page as the last list holds it.
QString ClientBillListedOnlyWhenAsked(ICalcElement& box, const std::function<QStringList()>& build);
