#pragma once
// What the Florida and Georgia tangible personal property listings share:
// the return year the listings report on, where a date falls against it, and
// the location an asset is reported at when its own location was left empty.

#include "modules/depreciation/engine/clZaz.h"

#include <QString>

class TTangProgram;

namespace TangAssets {

// The calendar year the tangible return is filed for (the host's return year).
int ReturnYear();
// Where a day falls against that calendar year: no day is caUndefined.
TCurrAcq ReturnYearPeriod(TZazDay day);
// The same for a date as typed ("mm/dd/yy" or "mm/dd/yyyy").
TCurrAcq ReturnYearPeriod(const QString& mdy);

// A date as typed, in the eight columns of "mm/dd/yy" (a four-digit year cut to two).
QString DateText8(const QString& mdy);

// Prints in italics while it lives (the captions of lines and sections).
class TItalics {
public:
    TItalics();
    ~TItalics();
    TItalics(const TItalics&) = delete;
    TItalics& operator=(const TItalics&) = delete;
};

// The client's tangible programs and locations; none when no register is open.
TTangProgram* Program();

QString GroupText(int g, const QString& column);
QString AssetText(int g, int a, const QString& column);
int GroupCount();
int AssetCount(int g);

// The asset's location code: its own "TangLoc", else its group's
// "DefaultTangLoc", else fallback (the client's default location).
QString AssetLocation(int g, int a, const QString& fallback);

}  // namespace TangAssets
