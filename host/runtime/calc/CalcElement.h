#pragma once
// The one way every page, calculator, print fill and e-file writer reads and
// writes a value of the calculation tree. An element holds text; the typed
// reads interpret it, so an untouched element and a zero stay distinguishable
// ("" versus "0") while arithmetic treats both as zero.

#include <QDate>
#include <QString>
#include <QStringView>

#include <limits>
#include <optional>

class ICalcElement {
public:
    virtual ~ICalcElement() = default;

    // The stored text; a reference so hot reads copy nothing.
    virtual const QString& Text() const = 0;
    virtual void SetText(const QString& value) = 0;
    // Module name, a point, the element's name (and table, column, "#row").
    virtual QString CalcPath() const = 0;

    QString AsText() const { return Text(); }
    qint64 AsAmount() const;   // whole dollars; empty and not a number read 0
    double AsNumber() const;   // "150" reads 150.0
    double AsFloat() const;    // a percentage as a fraction: "100" reads 1.0
    bool AsBoolean() const;    // only "Y" reads true
    QDate AsDate() const;      // invalid when the text holds no date
    // Blank counts as empty: a preparer's stray space is not an answer.
    bool IsEmpty() const;

    // A value outside the amount range raises ECalcError naming the element:
    // written, it would read back as no number at all.
    void SetAmount(qint64 value);
    void SetBoolean(bool value);  // "Y" or "N": an answered No differs from no answer
};

// The amount range is symmetric, so that every amount can be negated:
// -2^63 is no amount. A text beyond the range is not a number; it never
// wraps round and never stops at the limit as if it were that figure.
inline constexpr qint64 MaxAmount = std::numeric_limits<qint64>::max();

// Text conversions shared by elements and the text-amount helpers.
// The text's amount; none for a blank text, text that is no number, or a
// number beyond the amount range.
std::optional<qint64> AmountIn(QStringView text);
qint64 AmountOf(QStringView text);  // AmountIn, or 0
double NumberOf(QStringView text);
bool BooleanOf(QStringView text);
bool IsBlank(QStringView text);
