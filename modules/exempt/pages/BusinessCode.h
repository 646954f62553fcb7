#pragma once
// The exit check of the business code edits of the program services.

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"

#include <QString>

// A business code is six digits or nothing.
inline void BusinessCodeExit(TSEdit* edit)
{
    const qsizetype length = edit->GetText().trimmed().size();
    if (length != 0 && length != 6)
        throw EInvalidEntry(QStringLiteral("Business code must be 6 numerics"));
}
