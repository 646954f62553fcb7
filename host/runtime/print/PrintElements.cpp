#include "host/runtime/print/PrintElements.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/StrFuncs.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Reads an amount the way preparers and fills write them ("1234", "-1,234",
// "$1,234", "(500)", "150.50"); false for anything else, so a word in an
// amount box ("Attached") prints as the word.
bool ReadAmount(QStringView text, qint64& out)
{
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool negative = false;
    if (t.front() == u'(' && t.back() == u')') {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if (t.front() == u'-' || t.front() == u'+') {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    if (!t.isEmpty() && t.front() == u'$')
        t = t.mid(1);
    qsizetype digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit())
            ++digits;
        else if (c == u'.' && point < 0)
            point = i;
        else if (c != u',' || point >= 0)
            return false;
    }
    if (digits == 0)
        return false;
    QString clean = t.toString();
    clean.remove(u',');
    bool ok = false;
    if (point < 0) {
        const qint64 whole = clean.toLongLong(&ok);
        if (!ok)
            return false;
        out = negative ? -whole : whole;
        return true;
    }
    // A fraction rounds to whole dollars, halves away from zero, as every
    // stored amount does.
    const double d = clean.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d >= 9.2e18)
        return false;
    const qint64 whole = static_cast<qint64>(std::floor(d + 0.5));
    out = negative ? -whole : whole;
    return true;
}

}  // namespace

TPrintSettings& PrintSettings()
{
    static TPrintSettings settings;
    return settings;
}

void PrintElementBold(TQoElement* element)
{
    if (element)
        element->PrintBold = PrintSettings().BoldPrint;
}

QString FormatAmount(qint64 amount)
{
    // The magnitude of the smallest qint64 has no qint64; unsigned holds it.
    const quint64 magnitude = amount < 0 ? quint64(0) - quint64(amount) : quint64(amount);
    const QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (amount < 0)
        out += u'-';
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

QString DollarsText(qint64 amount)
{
    return FormatAmount(amount) + (amount == 1 || amount == -1 ? u" dollar"_s : u" dollars"_s);
}

QString FormatAmount(const QString& text)
{
    qint64 amount = 0;
    if (!ReadAmount(text, amount))
        return text.trimmed();
    return FormatAmount(amount);
}

QString TQoElement::PrepareToPrint(const ICalcElement* value)
{
    PrintBold = false;
    if (OnPrint)
        OnPrint(this);
    return PrintText(value);
}

QString TQoElement::PrintText(const ICalcElement* value) const
{
    static const QString none;
    const QString& text = value ? value->Text() : none;
    if (OnPrintX)
        return OnPrintX(const_cast<ICalcElement*>(value)) ? u"X"_s : QString();
    switch (BoolPrint) {
    case bpXTrue:
        return BooleanOf(text) ? u"X"_s : QString();
    case bpXFalse:
        return !IsBlank(text) && !BooleanOf(text) ? u"X"_s : QString();
    case bpXNotTrue:
        return BooleanOf(text) ? QString() : u"X"_s;
    case bpNone:
        break;
    }
    if (IsBlank(text))
        return QString();
    if (Phone)
        return PhoneDisplay(text);
    if (Currency) {
        qint64 amount = 0;
        if (ReadAmount(text, amount)) {
            const QString formatted = FormatAmount(amount);
            // An amount is never cut: a box too narrow for the separators
            // gets the bare digits, and a longer amount still prints whole.
            if (MaxLength <= 0 || formatted.size() <= MaxLength)
                return formatted;
            return QString::number(amount);
        }
    }
    if (MaxLength > 0 && text.size() > MaxLength)
        return text.left(MaxLength);
    return text;
}
