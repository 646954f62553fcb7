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

// The foreign city line with the country: "City, Province Postal" and the
// country's name (the code as typed when the code is unknown).
QString cpcz(const QString& city, const QString& province, const QString& country, const QString& postalCode);

// The text without any of the characters of `chars` ("12-345", "-" -> "12345").
QString woMask(const QString& text, const QString& chars);

// Text broken into lines for a form's room: the first line at most
// firstWidth characters, every further line at most width (the breaks of
// BreakupString). Empty or blank text gives no lines.
QStringList BustupNote(const QString& text, int firstWidth, int width);

// A ZIP code as printed: nine digits as "12345-6789", five as they are;
// anything else (a foreign postal code) trimmed as typed. Option 0 is the
// only layout the forms ask for.
QString GetZip(const QString& zip, int option = 0);
// A telephone number as shown and printed, the way the IRS's forms print
// one: ten digits, however typed ("(410)555-0101", "410.555.0101"), as
// "410-555-0101"; anything else (an extension, a number abroad) trimmed as
// typed. The e-file takes the digits alone (RawPhone).
QString PhoneDisplay(const QString& phone);
// The edit mask of a telephone number, laid out as PhoneDisplay shows it.
inline QString PhoneMask() { return QStringLiteral("999-999-9999"); }
// Only the digits of a ZIP code, a telephone number or an EIN.
QString RawZip(const QString& zip);
QString RawPhone(const QString& phone);
// The identifier without its dashes and blanks ("12-3456789" -> "123456789",
// "990-EZ" -> "990EZ").
QString RawEIN(const QString& ein);
// Whether name is one of a "$"-separated list ("$990$990EZ$"): whole names
// only, so "99" is not in it.
bool InDollarList(const QString& name, const QString& list);

// A percentage as an entry holds it: blank, or a number from 0 to 100.
bool IsPercentage(const QString& text);

// A list joined by ", " read as a sentence: its last ", " becomes " and "
// ("990, 990T and 8868").
QString LastCommaToAnd(const QString& list);

inline QString YorN(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }

inline QString BUS_NAME() { return QStringLiteral("Business Name:"); }
inline QString PERSON_NAME() { return QStringLiteral("Person's Name:"); }
