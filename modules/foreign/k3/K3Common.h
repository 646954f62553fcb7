#pragma once
// What the Schedule K-3 pages share. A K-3 page shows one partner's or
// shareholder's share of the K-2 items: the one the pass-through program
// made current before the page was turned to. The page reads the current
// shareholder afresh at every page turn, finds that shareholder's inner
// tables through the K-3 module's outer tables and computes nothing itself:
// an override edit is the only entry, and the K-3 module works out what goes
// to the shareholder.
//
// Selecting entries: lists that may be filtered or show a row more than once
// use K2::SelectShownRow, lists of every row once in table order
// F1118::SelectRow. Sorting: K2::SortRows, which moves the rows in the K-3
// module's own table.

#include "modules/foreign/k2/K2Common.h"

#include "host/runtime/forms/PageDef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class TCalcSchedule;
class TDmSchK3;
class TRkTabbedListBox;
class TSEdit;

namespace K3 {

// The current shareholder's ID.
QString CurrentSHID();

// The one the K-3 is for, as the client's form names them: a partnership's
// partner, an S corporation's shareholder.
QString Owner();
// "To partner" / "To SH": the heading of the amount that goes to them.
QString ToOwner();
// "Sourced by partner" / "Sourced by SH".
QString SourcedByOwner();
// The current shareholder's row of an outer table of the K-3 module,
// negative when the shareholder has none (or there is no current one).
int SHRow(TCalcSchedule* outer);
// The current shareholder's inner table of an outer table of the K-3
// module (outer, and the accessor of its inner tables), nullptr when the
// shareholder has no row there: a page then shows nothing of the section
// and takes no entry, rather than keep the previous shareholder's table.
TCalcSchedule* SHTable(TCalcSchedule* TDmSchK3::*outer, TCalcSchedule* (TDmSchK3::*inner)(int row));
// The same for a page whose lists and selection run through the table
// even when it is empty: a shareholder with no row gets the K-3 module's
// empty stand-in table, which keeps nothing. nullptr without the module.
TCalcSchedule* SHTableOrEmpty(TCalcSchedule* TDmSchK3::*outer, TCalcSchedule* (TDmSchK3::*inner)(int row));
// The shareholder's name in each name label and the percentage in each
// percentage label: "@" + percentage + "%" (withAt false: without the "@").
// Points the shareholder interface at the current shareholder.
void ShowShareholder(std::initializer_list<QLabel*> names, std::initializer_list<QLabel*> percentages,
                     bool withAt = true);
// What an override edit holds written into its element, also when
// unchanged (the bound edit writes a changed entry itself), so that the
// shares are worked out again either way. Nothing for a disabled or
// read-only edit.
void WriteOverride(TSEdit* edit);
// The K-2 row a K-3 row shares (its K2ID found in the K-2 table), -1 when
// that row is gone.
int K2Row(TCalcSchedule* k2Table, TCalcSchedule* inner, int row);
// The K-2 rows by their IDs, read once for a list's fill: a search of the
// K-2 table for each of hundreds of entries made the page turn take several
// frames. Answers as K2Row while the K-2 table stays as it was read.
class TK2Rows {
public:
    explicit TK2Rows(TCalcSchedule* k2Table);
    int Of(TCalcSchedule* inner, int row) const;

private:
    QHash<QString, int> FRows;
};
// A cell's text, trimmed of nothing; empty for a row or a column the table
// lacks (a K-2 table of another client type).
QString Cell(TCalcSchedule* table, int row, QStringView column);
// The override column of an entry: "O" when any of the named amounts of the
// row (the empty name: the row's one amount) has an override.
QString OMark(TCalcSchedule* inner, int row, const QStringList& amounts = {QString()});
// The three columns a K-3 list shows of every share, tab-separated: the
// K-2 amount fromK2, the override mark of the named amounts (OMark) and
// the row's toSH column, the amounts right-justified with thousands
// separators.
QString ShareColumns(const QString& fromK2, TCalcSchedule* inner, int row,
                     const QString& toSH = QStringLiteral("Amount"),
                     const QStringList& overridden = {QString()});
// The headings over ShareColumns in a list whose K-2 amount starts at the
// stop fromStop and the amount to the shareholder at toStop: "From K-2"
// and "To SH" over their figures.
QString ShareHeads(int fromStop, int toStop);
// The category column of a K-2 income or deduction row as the K-3 lists show
// it: a row the Form 1118 module filled in shows its Category as stored;
// another its Category when set, else its sourcing ("Src by SH",
// "U.S. srcd"). Shareholder wording whatever the client type.
QString CategoryShown(TCalcSchedule* k2Table, int k2Row);

// The row of the shareholder's name ("lbSH" + suffix, showing caption
// until a shareholder is shown) and percentage ("lbSHPct" + suffix) over a
// list, the labels ShowShareholder fills; each into its member when given.
TRowDef ShareholderRow(const QString& suffix, QLabel** name = nullptr, QLabel** percentage = nullptr,
                       const QString& caption = {});

// A share's calculated and override edits bound to the row's cells
// amount + "Clc" and amount + "Ovr" (no amount: the row's one amount), or
// let go of when the row is not one of the table's (nothing selected, or
// the shareholder has no rows). Paths to the row's own cells: they hold
// whatever the K-3 module does to the rows.
void BindShare(TSEdit* clc, TSEdit* ovr, TCalcSchedule* table, int row, const QString& amount = {});
// The note beside an override edit that tells, without stopping the
// preparer, when the shareholders' shares of its K-2 amount no longer add up
// to what their percentages give; emptied when they do. BindShare and the
// override's exit call it.
void ShowShareNote(TSEdit* ovr);
QLabel* ShareNote(TSEdit* ovr);

// A heading over a list column: its label's name, caption, width in
// characters and whether it stands over an amount (right-aligned). An
// empty caption fills the gap over columns without a heading.
struct THead {
    QString Name;
    QString Caption;
    int Chars = 0;
    bool Amount = false;
};
// The heading labels of a row of headings.
std::vector<TControlDef> HeadDefs(const QList<THead>& heads);
// After BuildPage: the headings in the list's own font, each as wide as its
// columns and touching the next, so that they stand over the columns.
void PlaceHeads(QWidget* form, const TRkTabbedListBox* list, const QList<THead>& heads);

}  // namespace K3

// A Schedule K-3 page: it recalculates the K-3 module alone.
class TFmK3Page : public TFmK2Page {
public:
    using TFmK2Page::TFmK2Page;
    void Recalculate(QObject* sender) override;

protected:
    // The year label, then K3::ShowShareholder.
    void ShowShareholder(std::initializer_list<QLabel*> names, std::initializer_list<QLabel*> percentages,
                         bool withAt = true);
    // The exit of an override edit: K3::WriteOverride, the K-3 module
    // recalculated, then update() rebuilds the list entry so that its "O"
    // and its amount to the shareholder show the new state. Emptying the
    // edit clears the override.
    void OverrideExit(TSEdit* edit, const std::function<void()>& update);
    // OverrideExit for every edit named.
    void OverrideEdits(std::initializer_list<TSEdit*> edits, const std::function<void()>& update);
    // An override edit shown again tells whether the shares still add up.
    void DetailShown(TSEdit* edit) override;
};
