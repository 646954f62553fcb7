#pragma once
// A notice for the preparer that is neither a warning nor an error, as the
// print preview and the reports say what they leave out.

#include "host/app/TaxInterface.h"

#include <QString>

inline void TellPreparer(const QString& text) { ShowHostMessage(TTaxInterface::TMessageKind::Information, text); }
