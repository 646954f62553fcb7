#pragma once
// The Schedule G data module's paths.

#include <QString>

inline const QString kSchGDm = QStringLiteral("Dm990SchG.");
