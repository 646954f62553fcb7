#pragma once
// What the letters of an asset's type and of a book's method say, tested alike
// by the asset, the methods, the totals, the checks and the Form 4562 bridge,
// and the class lives text that elects every class out of the special
// allowance.

#include <QChar>
#include <QString>

// The asset types of vehicles.
inline bool IsVehicle(QChar type)
{
    return type == u'A' || type == u'E' || type == u'N' || type == u'S' || type == u'T';
}

// The vehicle types the automobile limits apply to.
inline bool IsAutoLimited(QChar type) { return type == u'A' || type == u'E' || type == u'T'; }

// The method letters of MACRS.
inline bool IsMacrsLetter(QChar m) { return m == u'M' || m == u'2' || m == u'3'; }

// Every class life elected out, as the election's lives are stored.
inline const QString kEveryClass = QStringLiteral("$3$5$7$10$15$20$");
