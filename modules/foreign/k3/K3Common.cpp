/*
 * Shared helpers for the K-3 pages, all working on the current shareholder. They find that
 * shareholder's row and nested tables in the K-3 module, read table cells with bounds checks, and
 * format the "from K-2 / override mark / to shareholder" columns of list lines. They also bind a
 * page's calculated and override edits to a table row and place list headings. An override edit is
 * handled in a fixed order on exit: its text is written to its element, the K-3 schedules are
 * recalculated, and then the note shown when the shareholders' shares disagree with their
 * percentages is refreshed. Most helpers answer empty, -1 or nullptr when the K-3 module is
 * absent.
 */
#include "modules/foreign/k3/K3Common.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace K3 {

QString CurrentSHID() { return DmSchK3 ? DmSchK3->GetCurrentSHID().trimmed() : QString(); }

int SHRow(TCalcSchedule* outer) { return DmSchK3 ? DmSchK3->FindSHID(outer, CurrentSHID()) : -1; }

// Takes the outer table and the accessor for its nested table as member pointers; answers nullptr
// when the current shareholder has no row in the outer table.
TCalcSchedule* SHTable(TCalcSchedule* TDmSchK3::*outer, TCalcSchedule* (TDmSchK3::*inner)(int row))
{
    if (!DmSchK3)
        return nullptr;
    const int row = SHRow(DmSchK3->*outer);
    return row < 0 ? nullptr : (DmSchK3->*inner)(row);
}

// Unlike SHTable, passes the row on even when it is -1, leaving that case to the inner accessor.
TCalcSchedule* SHTableOrEmpty(TCalcSchedule* TDmSchK3::*outer, TCalcSchedule* (TDmSchK3::*inner)(int row))
{
    return DmSchK3 ? (DmSchK3->*inner)(SHRow(DmSchK3->*outer)) : nullptr;
}

// Null labels in either list are skipped. Without the K-3 module both kinds of label are cleared.
// A percentage of "25" shows as "@25%" with withAt, else "25%".
void ShowShareholder(std::initializer_list<QLabel*> names, std::initializer_list<QLabel*> percentages, bool withAt)
{
    QString name;
    QString percentage;
    if (DmSchK3) {
        TSHIntf& shareholder = *DmSchK3->SHIntf;
        shareholder.SetSHID(CurrentSHID());
        name = shareholder.GetSHName();
        const QString pct = shareholder.GetdeSHPct()->Text().trimmed();
        // No shareholder, no percentage: a lone "@%" would read as a figure.
        if (!pct.isEmpty())
            percentage = (withAt ? u"@"_s : QString()) + pct + u'%';
    }
    for (QLabel* label : names)
        if (label)
            label->setText(name);
    for (QLabel* label : percentages)
        if (label)
            label->setText(percentage);
}

QString Owner() { return K2::ByClientType(u"Partner"_s, u"Shareholder"_s); }
QString ToOwner() { return K2::ByClientType(u"To partner"_s, u"To SH"_s); }
QString SourcedByOwner() { return K2::ByClientType(u"Sourced by partner"_s, u"Sourced by SH"_s); }

// Writes only from an enabled, editable edit, so a disabled or read-only edit never overwrites its
// element with its text.
void WriteOverride(TSEdit* edit)
{
    if (!edit)
        return;
    if (ICalcElement* element = edit->Calc(); element && edit->isEnabled() && !edit->isReadOnly())
        element->SetText(edit->EntryText());
}

// Answers empty for a null table, a row out of range or a column the table's definition lacks, so
// callers need no checks of their own.
QString Cell(TCalcSchedule* table, int row, QStringView column)
{
    if (!table || row < 0 || row >= table->RowCount() || table->Def().IndexOf(column) < 0)
        return {};
    return table->GetSchItem(row, column)->Text();
}

// Looks up the K-2 row whose ID matches the inner row's K2ID cell; -1 without the K-2 module or
// table.
int K2Row(TCalcSchedule* k2Table, TCalcSchedule* inner, int row)
{
    if (!DmSchK2 || !k2Table)
        return -1;
    return DmSchK2->FindK2ID(k2Table, Cell(inner, row, u"K2ID"));
}

// Builds an ID-to-row map once, for repeated lookups. Blank IDs are left out. If "A" stands in
// rows 0 and 3, row 3 is inserted first and then overwritten by row 0.
TK2Rows::TK2Rows(TCalcSchedule* k2Table)
{
    if (!DmSchK2 || !k2Table)
        return;
    // Read from the last row up, so that the first row of an ID wins.
    for (int row = k2Table->RowCount() - 1; row >= 0; --row)
        if (const QString id = Cell(k2Table, row, u"ID").trimmed(); !id.isEmpty())
            FRows.insert(id, row);
}

// Trims the inner row's K2ID before the lookup; an unknown or blank ID gives -1.
int TK2Rows::Of(TCalcSchedule* inner, int row) const { return FRows.value(Cell(inner, row, u"K2ID").trimmed(), -1); }

QString OMark(TCalcSchedule* inner, int row, const QStringList& amounts)
{
    if (!inner || row < 0 || row >= inner->RowCount())
        return {};
    return TDmSchK3::OverrideMark(inner, row, amounts);
}

// Three tab-separated fields: the K-2 amount right-justified, the override mark, and the
// shareholder amount taken from the column named by toSH.
QString ShareColumns(const QString& fromK2, TCalcSchedule* inner, int row, const QString& toSH,
                     const QStringList& overridden)
{
    return F1118::rjn(fromK2) + u'\t' + OMark(inner, row, overridden) + u'\t' + F1118::rjn(Cell(inner, row, toSH));
}

// Pads with toStop - fromStop - 12 spaces; with stops 10 and 40 that is 18. A gap of 12 or less
// adds no padding.
QString ShareHeads(int fromStop, int toStop)
{
    return F1118::rjn(u"From K-2"_s) + QString().leftJustified(toStop - fromStop - 12) + F1118::rjn(ToOwner());
}

QString CategoryShown(TCalcSchedule* k2Table, int k2Row) { return K2::CategoryShown(k2Table, k2Row, u"Src by SH"_s); }

// With an amount of "Amount" the edits bind to the "AmountClc" and "AmountOvr" cells. A null table
// or a row out of range unbinds both edits. Both edits must be non-null.
void BindShare(TSEdit* clc, TSEdit* ovr, TCalcSchedule* table, int row, const QString& amount)
{
    const bool bound = table && row >= 0 && row < table->RowCount();
    clc->SetCalcNm(bound ? table->GetSchItem(row, QString(amount + u"Clc"_s))->CalcPath() : QString());
    ovr->SetCalcNm(bound ? table->GetSchItem(row, QString(amount + u"Ovr"_s))->CalcPath() : QString());
    ShowShareNote(ovr);
}

namespace {

// Searches nested layouts depth first for the box layout that directly holds the widget.
QBoxLayout* BoxHolding(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* box = BoxHolding(layout->itemAt(i)->layout(), widget))
            return box;
    return nullptr;
}

}  // namespace

// The note is found by name among the parent's direct children, so one note per override edit is
// reused rather than created again.
QLabel* ShareNote(TSEdit* ovr)
{
    QWidget* parent = ovr ? ovr->parentWidget() : nullptr;
    return parent ? parent->findChild<QLabel*>(ovr->objectName() + u"Note"_s, Qt::FindDirectChildrenOnly) : nullptr;
}

// The note is cleared when the totals agree or cannot be had. Otherwise it is made once, either
// after the edit in its box layout or placed to its right, 8 pixels off and two edit heights tall.
void ShowShareNote(TSEdit* ovr)
{
    if (!ovr || !ovr->parentWidget())
        return;
    TDmSchK3::TShareTotals totals;
    const bool differs =
        DmSchK3 && DmSchK3->ShareTotalsOf(ovr->Calc(), totals) && totals.Shares != totals.Figured;
    QLabel* note = ShareNote(ovr);
    if (!differs) {
        if (note)
            note->clear();
        return;
    }
    if (!note) {
        // Told beside the edit rather than in a message box: an override the
        // preparer means is kept, and the page goes on taking entries.
        QWidget* parent = ovr->parentWidget();
        note = new QLabel(parent);
        note->setObjectName(ovr->objectName() + u"Note"_s);
        note->setWordWrap(true);
        if (QBoxLayout* box = BoxHolding(parent->layout(), ovr))
            box->insertWidget(box->indexOf(ovr) + 1, note, 1);
        else
            note->setGeometry(ovr->geometry().right() + 8, ovr->y(), qMax(0, parent->width() - ovr->geometry().right() - 16),
                              ovr->height() * 2);
        note->show();
    }
    note->setText(u"The %1s' shares of this Schedule K-2 amount add to %2; their percentages give %3."_s.arg(
        Owner().toLower(), F1118::rjn(totals.Shares, 0).trimmed(), F1118::rjn(totals.Figured, 0).trimmed()));
}

// Labels are named lbSH and lbSHPct with the suffix; the optional name and percentage pointers
// receive the labels.
TRowDef ShareholderRow(const QString& suffix, QLabel** name, QLabel** percentage, const QString& caption)
{
    TControlDef nameDef = PageDef::Label(u"lbSH"_s + suffix, caption);
    TControlDef percentageDef = PageDef::Label(u"lbSHPct"_s + suffix).WithHint(Owner() + u" percentage"_s);
    if (name)
        nameDef.To(name);
    if (percentage)
        percentageDef.To(percentage);
    return PageDef::Row({std::move(nameDef), std::move(percentageDef)});
}

std::vector<TControlDef> HeadDefs(const QList<THead>& heads)
{
    std::vector<TControlDef> defs;
    for (const THead& head : heads)
        defs.push_back(PageDef::Label(head.Name, head.Caption));
    return defs;
}

// A heading's width is its Chars times the width of '0' in the list's font. The first heading also
// gets the indent: with Chars 10, a 7-pixel digit and a frame of 1, that is 4 + 70 = 74 pixels.
void PlaceHeads(QWidget* form, const TRkTabbedListBox* list, const QList<THead>& heads)
{
    if (!form || !list)
        return;
    const int charWidth = QFontMetrics(list->font()).horizontalAdvance(u'0');
    // The list draws its text inside its frame and the item's margin.
    const int indent = list->frameWidth() + 3;
    bool first = true;
    for (const THead& head : heads) {
        auto* label = form->findChild<QLabel*>(head.Name);
        if (!label)
            continue;
        label->setFont(list->font());
        label->setContentsMargins(0, 0, 0, 0);
        label->setIndent(first ? indent : 0);
        label->setFixedWidth(head.Chars * charWidth + (first ? indent : 0));
        if (head.Amount)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The row's own spacing would push each heading right of its column.
        if (first)
            for (QLayout* row : form->findChildren<QLayout*>())
                if (row->indexOf(label) >= 0)
                    row->setSpacing(0);
        first = false;
    }
}

}  // namespace K3

// Recalculates every K-3 schedule before the page's own follow-up, so that follow-up sees current
// figures.
void TFmK3Page::Recalculate(QObject* sender)
{
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
    AfterRecalculate(sender);
}

void TFmK3Page::ShowShareholder(std::initializer_list<QLabel*> names, std::initializer_list<QLabel*> percentages,
                                bool withAt)
{
    ShowYearAndTitle();
    K3::ShowShareholder(names, percentages, withAt);
}

// The note is refreshed last so that it reads the totals after the new override has been
// recalculated and the caller's update has run.
void TFmK3Page::OverrideExit(TSEdit* edit, const std::function<void()>& update)
{
    if (!edit)
        return;
    K3::WriteOverride(edit);
    Recalculate(edit);
    if (update)
        update();
    K3::ShowShareNote(edit);
}

void TFmK3Page::DetailShown(TSEdit* edit) { K3::ShowShareNote(edit); }

// Replaces each edit's exit handler with the override sequence; the handler captures this page and
// the update.
void TFmK3Page::OverrideEdits(std::initializer_list<TSEdit*> edits, const std::function<void()>& update)
{
    for (TSEdit* edit : edits)
        if (edit)
            edit->OnExit = [this, update](TSEdit* e) { OverrideExit(e, update); };
}
