#pragma once
// The one way every page, calculator, print fill and e-file writer reads and
// writes a value of the calculation tree. An element holds text; the typed
// reads interpret it, so an untouched element and a zero stay distinguishable
// ("" versus "0") while arithmetic treats both as zero.

#include <QDate>
#include <QString>
#include <QStringView>

class ICalcElement {
public:
    virtual ~ICalcElement() = default;

    // The stored text; a reference so hot reads copy nothing.
    virtual const QString& Text() const = 0;
    virtual void SetText(const QString& value) = 0;
    // Module name, a point, the element's name (and table, column, "#row").
    virtual QString CalcPath() const = 0;

    QString AsText() const { return Text(); }
    qint64 AsAmount() const;   // whole dollars; empty reads 0
    double AsNumber() const;   // "150" reads 150.0
    double AsFloat() const;    // a percentage as a fraction: "100" reads 1.0
    bool AsBoolean() const;    // only "Y" reads true
    QDate AsDate() const;      // invalid when the text holds no date
    // Blank counts as empty: a preparer's stray space is not an answer.
    bool IsEmpty() const;

    void SetAmount(qint64 value);
    void SetBoolean(bool value);  // "Y" or "N": an answered No differs from no answer
};

// Text conversions shared by elements and the text-amount helpers.
qint64 AmountOf(QStringView text);
double NumberOf(QStringView text);
bool BooleanOf(QStringView text);
bool IsBlank(QStringView text);
