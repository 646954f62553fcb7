/*
 * Finds the Schedule A row the current 1118 is on and the corporation that row names, fills
 * identification labels from them, and lays out caption lines over tabbed lists. SchARows and
 * CurrentSchARow feed CorpRowOf, ShowIdentification and MakeRowCorpCurrent. These return -1 or
 * empty text, or do nothing, whenever the 1118, the row or the corporation is not found.
 */
#include "modules/foreign/f1118/U1118SchParts.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace F1118Sch {

TCalcSchedule* SchARows()
{
    const int form = F1118::Current1118();
    return form >= 0 ? Dm1118->Getso1118SchAandSchB(form) : nullptr;
}

// A current index outside the row range also gives -1, so callers never get the index of a row
// that is gone.
int CurrentSchARow()
{
    const TCalcSchedule* rows = SchARows();
    if (!rows)
        return -1;
    const int row = rows->Current();
    return row >= 0 && row < rows->RowCount() ? row : -1;
}

int CorpRowOf(TCalcSchedule* rows, int row)
{
    if (!Dm1118 || !rows || row < 0 || row >= rows->RowCount())
        return -1;
    // A row carrying a single-line code names no corporation, so it gives -1 before any
    // corporation lookup.
    if (!rows->GetSchItem(row, u"SingleLineCode")->Text().trimmed().isEmpty())
        return -1;
    return Dm1118->GetCorpIndex(rows->GetSchItem(row, u"CorpID")->Text());
}

void ShowIdentification(TCalcSchedule* rows, int row, QLabel* code, QLabel* name)
{
    QString codeText;
    QString nameText;
    if (rows && row >= 0 && row < rows->RowCount()) {
        codeText = rows->GetSchItem(row, u"SingleLineCode")->Text().trimmed();
        // Only a corporation row fills the name. An out-of-range row leaves both texts empty, and
        // both labels are still set, so stale text is cleared.
        if (codeText.isEmpty())
            nameText = F1118::CorpIdentification(CorpRowOf(rows, row));
    }
    if (code)
        code->setText(codeText);
    if (name)
        name->setText(nameText);
}

QString UnitName(int corpRow)
{
    if (!Dm1118 || corpRow < 0 || corpRow >= Dm1118->so1118Corp->RowCount())
        return {};
    TCalcSchedule* corps = Dm1118->so1118Corp;
    const QString branch = corps->GetSchItem(corpRow, u"QBUBranchName")->Text().trimmed();
    return branch.isEmpty() ? corps->GetSchItem(corpRow, u"QBUName")->Text().trimmed() : branch;
}

void MakeRowCorpCurrent()
{
    TCalcSchedule* rows = SchARows();
    const int row = CurrentSchARow();
    if (!rows || row < 0)
        return;
    bool number = false;
    // The id must parse as an integer after trimming. Empty or non-numeric text leaves the current
    // corporation as it was.
    const int id = rows->GetSchItem(row, u"CorpID")->Text().trimmed().toInt(&number);
    if (!number)
        return;
    if (const int corp = Dm1118->FindCorpIDIndex(id); corp >= 0)
        Dm1118->so1118Corp->SetCurrent(corp);
}

const QStringList& PTEPGroupItems()
{
    static const QStringList items = {
        u"Reclassified sec 965(a) PTEP\tR965a"_s, u"Reclassified sec 965(b) PTEP\tR965b"_s,
        u"General sec 959(c)(1) PTEP\t959c1"_s,   u"Reclassified sec 951A PTEP\tR951A"_s,
        u"Reclassified se 245A(d) PTEP\tR245Ad"_s, u"Sec 965(a) PTEP\t965a"_s,
        u"Sec 965(b) PTEP\t965b"_s,               u"Sec 951A PTEP\t951A"_s,
        u"Sec 245A(d) PTEP\t245Ad"_s,             u"Sec 951(a)(1)(A) PTEP\t951A1a"_s,
    };
    return items;
}

QString HeadingText(const QList<THeading>& headings, const QList<int>& stops)
{
    QString line;
    for (int i = 0; i < headings.size(); ++i) {
        // With headings {"Year",0} and {"Amount",8} and stops {10}: "Year" starts at 0. "Amount"
        // starts at max(10, 10+8−6) = 12, so it ends at 18, where an 8-wide amount from stop 10
        // ends. Without a stop the caption starts one past the line, and a caption that would
        // overlap gets a single space instead.
        const int start = i == 0 ? 0 : (i - 1 < stops.size() ? stops.at(i - 1) : int(line.size()) + 1);
        const THeading& heading = headings.at(i);
        int at = start;
        if (heading.RightWidth > 0)
            at = std::max(start, start + heading.RightWidth - int(heading.Caption.size()));
        if (line.size() < at)
            line += QString(at - line.size(), u' ');
        else if (!line.isEmpty())
            line += u' ';
        line += heading.Caption;
    }
    return line;
}

void UseListFont(QLabel* label, const QWidget* list)
{
    if (label && list)
        label->setFont(list->font());
}

}  // namespace F1118Sch
