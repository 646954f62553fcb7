#pragma once
// What the Schedule K-2 pages share: the page base (the K-2 module is all
// they recalculate), the wording by client type, how a line row is shown,
// lists filtered by the "Show lines" boxes, and the new line row the
// new-record dialog describes.
//
// The owners are named by the client type: an S corporation ("S") has
// shareholders, everything else partners; a partnership ("P") alone has
// the partnership-only lines.

#include "modules/foreign/common/U1118Frame.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class TCalcElement;
class TCalcSchedule;
class TclcK2Grid;
class TRkTabbedListBox;
class TSEdit;

namespace K2 {

// ---- the client type
bool IsSCorp();
bool IsPartnership();
// shareholder when the client is an S corporation, else partner.
QString ByClientType(const QString& partner, const QString& shareholder);
// "Shareholders' Pro Rata Share Items - International" or "Partners'
// Distributive Share Items - International".
QString Title();

// ---- a line row as the lists show it
// A two-letter country code by the country's name (a code the country list
// lacks as it is); any other value (an 1118 code, "N/A") as it is.
QString CountryShown(const QString& codeOrCountry);
// The category column: a row the Form 1118 module filled in shows its
// Category as stored; another its Category when set, else its sourcing
// ("U.S. srcd", "Src by SH" for an S corporation, "Ptnr srcd" otherwise).
QString CategoryShown(const TCalcSchedule* table, int row);
// A receipts row's source as the receipts-by-SIC lists show it: "US Src",
// the owners' sourcing as "SH Src" for an S corporation and "Ptnr Src"
// otherwise, any other source (a category) as stored.
QString ReceiptsSourceShown(const QString& stored);
// The same with the owners' own sourcing worded so ("Src by SH" on the
// K-3, whatever the client type).
QString CategoryShown(const TCalcSchedule* table, int row, const QString& sourcedByOwners);
// "U.S. source" and "Sourced by SH" are sourcing methods, kept in OtherFld;
// anything else chosen is a category.
bool IsSourcingMethod(const QString& categoryOrSource);

// ---- the "Show lines" filter: "$1$4$", empty for every line
bool InDollarList(const QString& list, const QString& item);
// The filter after a box of that caption was checked or unchecked.
QString RestrictLines(QString lineList, const QString& caption, bool checked);

// ---- lists whose entries end with their row's index (a filter may leave
// rows out, so the position of an entry is not its row)
int RowOfEntry(const TRkTabbedListBox* list, int entry);
// The entry of a row, -1 when the row is not shown.
int EntryOfRow(const TRkTabbedListBox* list, int row);
// The row of the selected entry, -1 with none.
int SelectedRowOfEntry(const TRkTabbedListBox* list);
// The table's current row selected when it is shown; else, with entries,
// the first entry's row made current and selected. Then the list's click.
void SelectShownRow(TRkTabbedListBox* list, TCalcSchedule* table);
// After the entry at position was deleted and the list filled again: the
// entry now at that position, or the last one, selected; nothing when the
// list is empty. Then the list's click.
void SelectAfterDelete(TRkTabbedListBox* list, int position);
// The selected entry made anew by entry(row) after its row changed, when
// that row is one of the table's.
void UpdateSelectedEntry(TRkTabbedListBox* list, const TCalcSchedule* table,
                         const std::function<QString(int row)>& entry);

// ---- sorting a table's rows in place (the module keeps the new order)
// Stable: rows that compare equal keep their order; nested tables and the
// current row go with their rows.
void SortRows(TCalcSchedule* table, const std::function<bool(int a, int b)>& less);
// The line numbers of two line identifiers as numbers: negative, zero or
// positive as the first comes before, with or after the second ("10" after
// "9"; "6a" after "6").
int SortLineIDbyLineNum(const QString& lineIdA, const QString& lineIdB);
// A heading label over a tabbed list: plain text in the list's font, so
// that its words stand over the columns; text, when given, put in.
void ListHeads(QLabel* label, const TRkTabbedListBox* list, const QString& text = {});
// A heading that sorts its list when clicked: the pointing-hand cursor, and
// a left-button release on it runs click (and goes no further).
void SortHeading(QLabel* head, const std::function<void()>& click);

// ---- the lines of the asset grid, as the K-2 assets page and the K-3
// shares of it lay them out
struct TAssetLine {
    const char16_t* Number;
    const char16_t* Caption;  // line 2's is the client type's (page turn)
    const char16_t* ID;       // the K-2 module's LineID
    const char16_t* Part;     // of its edits' names: "ed" + Part + column
    // Line 6a, figured from lines 1, 3, 4 and 5.
    bool IsSum() const;
    // The 734(b) and 743(b) adjustments, a partnership's only.
    bool IsLine2() const;
};
const std::vector<TAssetLine>& AssetLines();

// ---- a new line row
struct TNewLine {
    QString LineNum;
    QString CodeOrCountry;
    QString CategoryOrSrc;
};
// The new-record dialog, captioned, of the type ("Income", "Deducs",
// "OthInc", "OthDed", "OilNGas", "RcptsBySIC"), with its line preset;
// whether the preparer chose OK, and then what was chosen.
bool AskNewLine(QWidget* owner, const QString& caption, const QString& dlgType, const QString& presetLine,
                TNewLine& line);
// A row of the table for it: ID from the table's counter, Form "User", the
// line's identifier in LineID when withLine, the country or code in
// codeField (none: not kept), the category or source in Category or
// OtherFld. Answers the row.
int AddLineRow(TCalcSchedule* table, TCalcElement* counter, const TNewLine& line, const QString& codeField,
               bool withLine);

// ---- the other categories of a fixed-grid section (the K-2 assets, FDII
// and other-tax lines, and a shareholder's share of the assets on the K-3)
// A line as the other-category lists show it: its number and description
// on its first entry only, "number. description" on every entry, out of
// sight.
struct TOthCatLine {
    QString Number;
    QString Description;
    QString LineAndDesc;
};
// Per line in the grid's order: number, identifier and description,
// tab-separated, one line each.
QString GridLineDescriptions(const TclcK2Grid& grid);
// The entries of rows 0 .. rows - 1 in an other category, line by line in
// the grid's order, of the lines the filter shows ("$1$6a$", empty: every
// line): entry(row, line) for each. lineAndCategory gives a row's LineID
// and Category (an empty LineID: the row is not listed).
QStringList OtherCategoryEntries(const TclcK2Grid& grid, const QString& lineList, int rows,
                                 const std::function<std::pair<QString, QString>(int row)>& lineAndCategory,
                                 const std::function<QString(int row, const TOthCatLine& line)>& entry);
// The line an entry was built with: its number and description fields (0
// and 1, empty after a line's first entry) and "number. description" at
// lineAndDescField.
TOthCatLine OthCatLineOfEntry(const TRkTabbedListBox* list, int entry, int lineAndDescField);
// An other category as the detail shows it: a country code in brackets
// named, "901j(CU" + ")" as "901j(Cuba)"; empty for one without a country.
QString OthCatShown(const QString& category);

}  // namespace K2

// A Schedule K-2 page: the frame's lists and enabling, but it recalculates
// the K-2 module alone, never the return.
class TFmK2Page : public TFm1118Page {
public:
    using TFm1118Page::TFm1118Page;
    void Recalculate(QObject* sender) override;

protected:
    // The year label, and the title label "lbTitle" (when the page has one)
    // worded by the client type.
    void ShowYearAndTitle();
    // The frame's list click for a list whose entries end with their row's
    // index (K2::RowOfEntry): bind(row) with the row made current, then
    // enable(selected).
    void ShownListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void(int row)>& bind,
                        const std::function<void(bool selected)>& enable);
    // Before a sort: an entry still being typed in the edit is committed;
    // false when it was refused (its message shown by the edit), and the
    // list is then left as it is.
    bool FinishEntry(TSEdit* edit);
};
