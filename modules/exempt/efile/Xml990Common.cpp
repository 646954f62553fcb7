/*
 * Small helpers that the 990-EZ writer and its checks share. They read an exempt-status string,
 * the return's explanation notes held by DmFed, amounts and yes/no answers from elements or text,
 * and grid cells by row and column name. Each helper answers empty, zero or false for a null
 * module, element or grid, or for a row out of range, so callers need not test these first.
 * CheckPersonNameRows combines Cell with TErrorEntry::CheckPersonName to check one name column of
 * a grid row by row.
 */
#include "modules/exempt/efile/Xml990Common.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

QString Sec501cNumber(const QString& status)
{
    // The last "(" and the last ")" are used, so "501(c)(4)" gives "4" (open 7, close 9, mid(8,
    // 1)). For "501(c)" alone the result is "c".
    const qsizetype open = status.lastIndexOf(u'(');
    const qsizetype close = status.lastIndexOf(u')');
    // If there is no "(", or the last ")" comes before the last "(", the result is empty.
    if (open < 0 || close <= open)
        return {};
    return status.mid(open + 1, close - open - 1);
}

bool IsOther501c(const QString& status)
{
    return status.startsWith(u"501(c)"_s) && !status.contains(u"501(c)(3)"_s);
}

bool ValidExemptStatus(const QString& status)
{
    if (status.startsWith(u"501(c)"_s)) {
        bool ok = false;
        const int number = Sec501cNumber(status).toInt(&ok);
        // "501(c)(20)" parses to 20 and is refused. "501(c)" yields "c", so toInt fails and ok is
        // false.
        return ok && number >= 1 && number <= 29 && number != 20 && number != 24;
    }
    return status == u"4947(a)(1)"_s || status == u"527"_s;
}

bool HasNote(const QString& key) { return DmFed && TProgramNote::HasExplanation(DmFed->soNotes, key); }

QString NoteXmlText(const QString& key)
{
    return DmFed ? TProgramNote::GetXmlText(DmFed->soNotes, key) : QString();
}

QString NotePlainText(const QString& key)
{
    if (!DmFed)
        return {};
    TProgramNote note(DmFed->soNotes, key);
    return note.HTMLToAscii(u" "_s);
}

qint64 Dollars(const QString& text)
{
    bool ok = false;
    // Commas are dropped before parsing, so "1,234" gives 1234.
    const qint64 value = text.trimmed().remove(u',').toLongLong(&ok);
    if (ok)
        return value;
    // A decimal such as "12.75" fails the integer parse and lands here; the cast truncates it
    // toward zero, to 12. Empty or non-numeric text gives 0.
    const double real = text.trimmed().remove(u',').toDouble(&ok);
    return ok ? qint64(real) : 0;
}

qint64 Dollars(const ICalcElement* element) { return element ? element->AsAmount() : 0; }

bool IsTrue(const QString& text)
{
    const QString t = text.trimmed();
    // The letters match in any case ("y", "True", "x"); "1" must match exactly.
    return t.compare(u"Y"_s, Qt::CaseInsensitive) == 0 || t.compare(u"true"_s, Qt::CaseInsensitive) == 0 ||
           t.compare(u"X"_s, Qt::CaseInsensitive) == 0 || t == u"1"_s;
}

bool IsTrue(const ICalcElement* element) { return element && element->AsBoolean(); }

QString Cell(TCalcSchedule* grid, int row, const QString& column)
{
    if (!grid || row < 0 || row >= grid->RowCount())
        return {};
    ICalcElement* cell = grid->GetSchItem(row, column);
    return cell ? cell->AsText() : QString();
}

QString ShownDollars(qint64 amount)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(amount));
}

void CheckPersonNameRows(TErrorEntry& errors, TQoformInfo* page, TCalcSchedule* grid, const QString& column,
                         const QString& control, const QString& field, int maxRows,
                         const std::function<bool(int row)>& isPerson)
{
    if (!grid)
        return;
    // A negative maxRows means every row; otherwise at most maxRows rows are checked.
    const int rows = maxRows < 0 ? grid->RowCount() : std::min(grid->RowCount(), maxRows);
    for (int row = 0; row < rows; ++row)
        if (!isPerson || isPerson(row))
            errors.CheckPersonName(page, QString::number(row) + u',' + control,
                                   field + QStringLiteral(", row %1").arg(row + 1), Cell(grid, row, column));
}
