#pragma once
// Line arithmetic the federal forms share beyond the engine's text-amount
// routines: a line that no entry reached stays empty, never "0".

#include <QString>

// The smaller of two amounts ("enter the smaller of line x or line y"); an
// empty side counts as zero, both empty give empty.
QString SmallerOf(const QString& a, const QString& b);
