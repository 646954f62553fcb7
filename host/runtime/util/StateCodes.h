#pragma once
// The IRS e-file state and country codes. Codes are looked up trimmed and
// without regard to case.

#include <QString>
#include <QStringList>

// One entry per state code, "Name\tCODE", in the IRS order: states, the
// District of Columbia, territories and the armed-forces codes.
const QStringList& StateCodes();

// A listed state code; with allowForeign also "OC", which marks a foreign
// address.
bool GoodStateCode(const QString& code, bool allowForeign = true);

// The state's name, "" for an unknown code.
QString StateCodeToName(const QString& code);

// One entry per country code, "Name\tCODE", in the IRS order.
const QStringList& CountryCodes();

bool GoodCountryCode(const QString& code);

// Where a form asks for any country, not only a foreign one: the United
// States ("US") first, then the IRS list.
const QStringList& AllCountryCodes();

bool GoodAllCountriesCode(const QString& code);

// The country's name, "" for an unknown code.
QString CountryCodeToName(const QString& code);

// The country's name for a printed column of `width` characters: the name cut
// to the width, the code as typed when it is unknown.
QString ExpandCountryNames(const QString& code, int width);
