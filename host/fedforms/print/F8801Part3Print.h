#pragma once
// Form 8801 Part III, last year's minimum tax on the exclusion items
// refigured at the capital gain rates, on pages 3 and 4: the figures of
// last year's return the preparer enters and the lines the form combines
// from them at last year's rates and brackets of an estate or trust.

#include <QtGlobal>

#include <array>
#include <optional>

class ICalcElement;
class TDm8801;
class TQoformInfo;

// The entries of Part III, by the line each is for: 27, 28, 29, 30 (line
// 10 of last year's Schedule D Tax Worksheet, which line 30 reads), 35 and
// 42; none for another line.
ICalcElement* Entry8801Part3(const TDm8801& f, int line);
// Part III goes with the form (its pages 3 and 4) once one of its entries
// holds a figure.
bool Form8801NeedsPage3(const TDm8801& f);

// The brackets of an estate or trust that Part III of a return year's form
// uses: last year's.
struct T8801Brackets {
    qint64 Rate26Limit;  // taxed at 26 % up to it, at 28 % less Subtract above
    qint64 Subtract;
    qint64 ZeroRateLimit;     // capital gains taxed at 0 % up to it
    qint64 FifteenRateLimit;  // at 15 % up to it
};
T8801Brackets Brackets8801(int returnYear);

// Lines 27 to 55: Line(n) is line n's figure, none for a line the form skips
// or no entry reaches. Empty while Part III holds no entry.
struct T8801Part3 {
    std::array<std::optional<qint64>, 29> Lines;
    std::optional<qint64> Line(int n) const { return Lines[size_t(n - 27)]; }
};
T8801Part3 Figure8801Part3(const TDm8801& f, int returnYear);

// Page 3 holds lines 27 to 44, page 4 lines 45 to 55; print slot n is
// line 26 + n.
constexpr int Slot8801Part3(int line) { return line - 26; }

void Print88013Print(TQoformInfo* sender);
void Print88014Print(TQoformInfo* sender);
