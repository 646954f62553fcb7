#pragma once
// Values in the IRS e-file types (Common/efileTypes.xsd). The writers take what
// the preparer typed and hand the IRS what its schema accepts: whole dollars,
// nine-digit EINs, names in the characters a name may hold, dates as
// YYYY-MM-DD. A value the rules cannot turn into its type is passed on as
// text rather than dropped or zeroed, so the IRS rejects it visibly instead of
// a return going out with a value the preparer never gave.
//
// None of these escape anything: the XML writer escapes every text once.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <utility>

// Drops what XML 1.0 cannot carry at all (control characters other than tab,
// line feed and carriage return, lone surrogates, U+FFFE and U+FFFF).
QString XmlSafeText(QStringView text);

// TextType: printable ASCII, the few Spanish letters and symbols the type
// allows, single blanks; line breaks and runs of blanks become one blank,
// typographic quotes and dashes their ASCII forms, other accented letters
// their plain letter.
QString IrsText(QStringView text);

// BusinessNameLine1Type / BusinessNameLine2Type, before the 75-character limit.
QString IrsBusinessNameLine(QStringView text, bool line2 = false);
// Both lines, each at most 75 characters. A first line too long for the type
// continues on the second at a word break when no second line is given.
std::pair<QString, QString> IrsBusinessName(QStringView line1, QStringView line2 = {});
// The business name as the e-file writes it, quoted ("\"Alpha Beta Fund\"",
// or both lines "\"...\" / \"...\""), when that is not the name typed: a
// character the type has no room for dropped or made a blank, a letter's
// accent left off, a first line too long moved on, blanks at either end or
// two in a row left off. Empty when it goes out as typed, or when nothing of
// it can go out.
QString IrsBusinessNameChange(QStringView line1, QStringView line2 = {});
// BusinessNameControlType: the first four letters, digits, "-" or "&" of the
// name, "The" left out when more than one word follows it.
QString IrsNameControl(QStringView businessName);
// The IRS types of a person's name: PersonNameType (a whole name, 35
// characters of letters, digits, hyphens and apostrophes) and
// PersonFirstNameType / PersonLastNameType (20 characters of letters and
// hyphens). Unlike a business name's "&", no character outside them has a
// place in a person's name. NameLine1Type (35 characters of letters,
// hyphens, "&", "#", "<" and blanks, a letter first) holds a name written
// on one line that may be a person's.
enum class TPersonNameType { Name, FirstOrLast, NameLine1 };
// Why the name cannot go into its IRS type: each character the type refuses
// (anything but the letters A-Z and a-z, digits, hyphens, apostrophes and
// blanks; a first or last name takes no digit or apostrophe either), named
// as the preparer can find it ("&", "é", "a tab"), and more characters than
// the type holds. Empty when the name fits, and for a blank name. Every
// writer of a person's name checks it with this before writing
// (TErrorEntry::CheckPersonName).
QString IrsPersonNameProblem(QStringView text, TPersonNameType type = TPersonNameType::Name);
// The type's rule in words, for the preparer: its length and characters.
QString IrsPersonNameRule(TPersonNameType type = TPersonNameType::Name);
// The name as typed, its blanks made single and none at either end: no
// character is changed, dropped or spelt out, so a name the check refused
// and that is written anyway is refused by the IRS rather than sent as a
// name the preparer never gave.
QString IrsPersonName(QStringView text, TPersonNameType type = TPersonNameType::Name);
// PersonTitleType: printable ASCII and single blanks, at most 35
// characters. Why a title cannot go into it (each refused character named,
// its length), "" when it fits or is blank; the title as typed, its blanks
// made single.
QString IrsPersonTitleProblem(QStringView text);
QString IrsPersonTitle(QStringView text);
// StreetAddressType (35 characters a line), split like a business name.
std::pair<QString, QString> IrsStreet(QStringView line1, QStringView line2 = {});
// CityType: letters and single blanks, at most 22 characters.
QString IrsCity(QStringView text);
// The city of a foreign address: letters and single blanks as CityType, at
// most 50 characters.
QString IrsForeignCity(QStringView text);
// StateType: the code upper-cased.
QString IrsState(QStringView text);
// CountryType: a country code, or the code of a country named in full.
QString IrsCountry(QStringView text);

// The digits of the text only (EIN, SSN, ZIP code, EFIN, PIN).
QString IrsDigits(QStringView text);
// PhoneNumberType: ten digits; a leading 1 of an eleven-digit number is the
// long-distance prefix and goes.
QString IrsPhone(QStringView text);

// USAmountType: whole dollars ("$1,234.60" gives "1235", "(500)" "-500");
// text that is no number, or a number beyond the amount range, comes back
// trimmed.
QString IrsAmount(QStringView text);
// DateType: YYYY-MM-DD from "mm/dd/yy", "mm/dd/yyyy" or YYYY-MM-DD; "" when
// the text is no date.
QString IrsDate(QStringView text);
QString IrsDate(const QDate& date);
// RatioType: a fraction of one with a fixed number of decimals.
QString IrsRatio(double fraction, int decimals = 5);
// TimestampType: local time with its offset from UTC, no fractions.
QString IrsTimestamp(const QDateTime& moment = QDateTime::currentDateTime());

// Why the IRS type of an element refuses the value the writers would write
// for this text, the element's name giving its type as for
// TxmlBaseClass::AddIt: an amount that is no number or beyond the amount
// range, an EIN or SSN of other than nine digits, a date that is none.
// Empty when the type takes it, and for a blank text. Cents are no refusal:
// amounts go in whole dollars, as the forms ask.
QString IrsValueProblem(QStringView elementName, QStringView text);
// Why a business name cannot go whole into the two lines of its type: none
// of its characters left in the type's, or more than two lines of 75
// characters would hold (the writer would shorten it). Empty when it fits,
// and for a blank name.
QString IrsBusinessNameProblem(QStringView line1, QStringView line2 = {});

// "Y" or "X" (either case) reads as a yes.
bool IsYes(QStringView text);
