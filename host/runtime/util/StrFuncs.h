#pragma once
// Text helpers for printed forms and address lines.

#include <QString>
#include <QStringList>

// Word-wraps text into lines of at most `width` characters. Lines break at
// blanks (the blanks at a break are dropped); a word longer than a line is
// cut; each line break in the text starts a new line. Empty or blank text
// gives no lines; width <= 0 gives the trimmed text as a single line.
QStringList BreakupString(const QString& text, int width);

// The first / last n characters: "" for n <= 0, the whole text when n is
// past its length.
QString strLeft(const QString& text, int n);
QString strRight(const QString& text, int n);

// The US city line "City, ST 12345-6789" from trimmed parts; missing parts
// leave no stray commas or blanks ("City", "City, ST", "ST 12345", "").
QString csz(const QString& city, const QString& state, const QString& zip);

// The foreign city line "City, Province Postal", put together the same way.
QString cpz(const QString& city, const QString& province, const QString& postalCode);

inline QString YorN(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

inline QString BUS_NAME() { return QStringLiteral("Business Name:"); }
inline QString PERSON_NAME() { return QStringLiteral("Person's Name:"); }
