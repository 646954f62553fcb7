#pragma once
// Line arithmetic the federal forms share beyond the engine's text-amount
// routines: a line that no entry reached stays empty, never "0".

#include <QString>
#include <QtGlobal>

#include <initializer_list>

class ICalcElement;

// The smaller of two amounts ("enter the smaller of line x or line y"); an
// empty side counts as zero, both empty give empty.
QString SmallerOf(const QString& a, const QString& b);

// A line made of cells that remembers whether any of them held a figure:
// a line no entry reached is empty, a line of entries that net to nothing is "0".
struct TFigure {
    qint64 Amount = 0;
    bool Any = false;

    TFigure() = default;
    TFigure(qint64 amount, bool any) : Amount(amount), Any(any) {}
    static TFigure Of(const ICalcElement* cell);
    static TFigure Sum(std::initializer_list<const ICalcElement*> cells);

    void Add(const ICalcElement* cell);
    void Subtract(const ICalcElement* cell);
    void Add(const TFigure& other)
    {
        Amount += other.Amount;
        Any = Any || other.Any;
    }
    TFigure NotBelowZero() const { return {Amount < 0 ? 0 : Amount, Any}; }
    QString Text() const { return Any ? QString::number(Amount) : QString(); }
};

// Writes a figure into a calculated element (empty when no entry reached it).
void SetFigure(ICalcElement* element, const TFigure& figure);

// Whole dollars of a rate in hundredths times an amount ("21" for 21 %),
// halves away from zero.
qint64 PercentOf(qint64 amount, int percent);
