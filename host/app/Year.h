#pragma once
// A year as the host hands it out: the return year, the tax year and the
// processing year.

#include <QString>

class TYear {
public:
    constexpr TYear(int year = 0) : FYear(year) {}
    int GetAsInt() const { return FYear; }
    QString GetAs4str() const { return QStringLiteral("%1").arg(FYear, 4, 10, QLatin1Char('0')); }
    QString GetAs2str() const { return QStringLiteral("%1").arg(FYear % 100, 2, 10, QLatin1Char('0')); }
    QString GetAs1Str() const { return QString::number(FYear % 10); }
    friend bool operator==(TYear a, TYear b) { return a.FYear == b.FYear; }

private:
    int FYear;
};
