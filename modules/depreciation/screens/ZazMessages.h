#pragma once
// The window messages the depreciation module's own forms post to each
// other, as Qt events: the module's start asks the summary page for the
// initial Form 4562 set-up, and the asset grid asks itself to put the cursor
// on a diagnostic once its activation is over.

#include <QEvent>

inline constexpr QEvent::Type QO_SETUPINITIALACTIVITIES = QEvent::Type(QEvent::User + 1128);
inline constexpr QEvent::Type QO_PLACEDIAGNOSTICCURSOR = QEvent::Type(QEvent::User + 1129);
