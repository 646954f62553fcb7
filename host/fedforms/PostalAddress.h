#pragma once
// An address a form lists for someone other than the filer (a member of
// the group, a building): number and street, city, state and ZIP code, or,
// abroad, the province and postal code in the state and ZIP code fields
// and the country.

#include <QList>
#include <QString>
#include <QStringList>

class TCalcSchedule;

struct TPostalAddress {
    QString Street, City, State, Zip, Country;

    // A country other than the United States is given.
    bool Abroad() const
    {
        const QString country = Country.simplified();
        return !country.isEmpty() && country.compare(u"US", Qt::CaseInsensitive) != 0 &&
               country.compare(u"USA", Qt::CaseInsensitive) != 0 &&
               country.compare(u"United States", Qt::CaseInsensitive) != 0;
    }
    bool Empty() const
    {
        return (Street + City + State + Zip + Country).trimmed().isEmpty();
    }
    // The IRS takes an address with its street and city, and in the United
    // States its state and ZIP code.
    bool Complete() const
    {
        const auto given = [](const QString& s) { return !s.trimmed().isEmpty(); };
        return given(Street) && given(City) && (Abroad() || (given(State) && given(Zip)));
    }
    // The line under the street as a form prints it: "City, ST 12345", an
    // address abroad with its country after.
    QString PlaceLine() const
    {
        QStringList place;
        for (const QString& part : {City.trimmed(), State.trimmed()})
            if (!part.isEmpty())
                place << part;
        QString line = (place.join(QStringLiteral(", ")) + QLatin1Char(' ') + Zip.trimmed()).trimmed();
        if (Abroad())
            line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + Country.trimmed();
        return line;
    }
};

// The address of a table's row from its columns "Address", "City", "State",
// "Zip" and "Country", each after prefix where the table names whose
// address it is ("Donee": "DoneeAddress", "DoneeCity" ...).
TPostalAddress PostalAddressOfRow(TCalcSchedule* table, int row, const QString& prefix = {});

// The rows of a table that hold an entry in any of the columns: a row left
// empty is no entry.
QList<int> RowsWithEntries(TCalcSchedule* table, const QStringList& columns);
