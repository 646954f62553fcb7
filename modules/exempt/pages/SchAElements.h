#pragma once
// The Schedule A data module's paths, and the boxes of its support tests.

#include "host/runtime/forms/PageDef.h"

#include <QString>

inline const QString kSchADm = QStringLiteral("Dm990SchA.");

// A box that a second click leaves checked.
inline TControlDef SchABox(const QString& name, const QString& element)
{
    return PageDef::Check(name, kSchADm + element, QString()).NoClear();
}
