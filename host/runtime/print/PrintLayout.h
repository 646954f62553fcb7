#pragma once
// Lays a print page out as the form reads, for a page drawn without the
// official form's image: under the header band, line after line from the top,
// each with its line number, a short caption of the line and its values in
// columns at the right. A client reading the printed page knows what every
// figure is without the official form beside it.
//
// A page class builds its layout once, in its constructor:
//
//     TPrintLayout l(*this);
//     l.NameAndEIN(u"DmNClc.ceGenName", u"DmNClc.ceGenEIN");
//     l.Part(u"Part I", u"Summary");
//     l.Columns({u"Prior Year", u"Current Year"});
//     l.Amounts(u"8", u"Contributions and grants", {u"DmNClc.ceSumContribPrior", u"DmNClc.cecntTotal"});
//
// Elements get the names QoElement1, QoElement2 ... in the order they are
// placed, unless a name is given.

#include "host/runtime/print/PrintPage.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

class TPrintLayout {
public:
    // Starts under the header band of the page.
    explicit TPrintLayout(TPrintPageForm& page);

    static constexpr int Left = 24;
    static constexpr int Right = PrintPageWidth - 24;
    static constexpr int LineNumberRight = 54;  // line numbers end here
    static constexpr int CaptionLeft = 60;
    static constexpr int RowHeight = 17;
    static constexpr int BodyTop = 64;                       // under the header band
    static constexpr int BodyBottom = PrintPageHeight - 22;  // above the footer

    // ---- rows of the form
    // The organization's name and identifying number under the header band.
    void NameAndEIN(const QString& nameCalc, const QString& einCalc, int nameLength = 40);
    // A part's title band ("Part I", "Summary").
    void Part(const QString& part, const QString& title);
    // A line of explanation, wrapped; no value.
    void Note(const QString& text, int pixelSize = 10);
    // The value columns at the right (each `width` wide), with their headings
    // printed now above them; no headings: the columns only.
    void Columns(const QStringList& headings, int width = 104);
    void Columns(int count, int width = 104);
    // An amount in the last value column.
    TQoElement* Amount(const QString& line, const QString& caption, const QString& calc);
    // Amounts by column from the first; an empty path leaves that column blank.
    std::vector<TQoElement*> Amounts(const QString& line, const QString& caption, const QStringList& calcs);
    // A text value on the caption's row (right of the caption), at most chars
    // characters, in the value area.
    TQoElement* Text(const QString& line, const QString& caption, const QString& calc, int chars = 40);
    // A number or short code right-aligned in the last value column.
    TQoElement* Number(const QString& line, const QString& caption, const QString& calc);
    // The caption on its own row (none without line and caption), then one
    // full-width text line per path (a long list of lines may take a
    // smaller type and closer rows).
    std::vector<TQoElement*> Lines(const QString& line, const QString& caption, const QStringList& calcs,
                                   int chars = 80, int point = 10, int rowHeight = RowHeight);
    // Lines signed and dated by hand, side by side from the caption column,
    // each with its caption under it ({"Signature of officer", 340}, {"Date",
    // 110}; widths in pixels), with room above them for the hand.
    void SignLines(const QString& line, const std::vector<std::pair<QString, int>>& lines);
    // A question answered Yes or No: an "X" in the Yes box when the value is
    // true, in the No box when it is an answered No (noPrint: bpXNotTrue to
    // mark an unanswered question No too).
    std::pair<TQoElement*, TQoElement*> YesNo(const QString& line, const QString& caption, const QString& calc,
                                              TBoolPrint noPrint = bpXFalse);
    // A check box before its caption ("X" by boolPrint).
    TQoElement* Check(const QString& line, const QString& caption, const QString& calc,
                      TBoolPrint boolPrint = bpXTrue);
    // Several check boxes on one row, each with its short caption; for a
    // group sharing one value, set each element's OnPrintX afterwards.
    std::vector<TQoElement*> Checks(const QString& line, const QString& caption,
                                    const std::vector<std::pair<QString, QString>>& boxes);

    // Amounts in narrower columns just left of the value columns, where the
    // form sets a line's parts before its total (contributions 1a to 1f,
    // gross rents by kind); outer paths fill the value columns of the same
    // row ("" leaves a cell blank). Answers the inner elements, then the outer.
    std::vector<TQoElement*> InnerAmounts(const QString& line, const QString& caption, const QStringList& inner,
                                          const QStringList& outer = {}, int innerWidth = 88);
    // Headings over the inner columns of the rows that follow.
    void InnerHeadings(const QStringList& headings, int innerWidth = 88);

    // ---- several short entries on one row
    struct TField {
        QString Caption;  // before a value, after a box; alone when there is no path
        QString Calc;
        int Chars = 12;   // the value's width in characters
        enum TKind { fkText, fkAmount, fkNumber, fkBox, fkPhone } Kind = fkText;
        TBoolPrint BoolPrint = bpXTrue;  // a box's
        // A telephone number, printed in the one layout however typed.
        static TField Phone(const QString& caption, const QString& calc, int chars)
        {
            return {caption, calc, chars, fkPhone};
        }
    };
    // Captions with their values (or boxes) side by side from the caption
    // column, going on to a further row where the next would not fit.
    // Answers the elements in order.
    std::vector<TQoElement*> Fields(const QString& line, const std::vector<TField>& fields);

    // Gives a placed element a name of its own (a role, or the name its
    // handlers are known by); an element that had the name gets another.
    void Name(TQoElement* element, const QString& name);

    // ---- tables (persons, contractors, revenue lines)
    struct TColumn {
        QString Heading;  // lines separated by '\n'
        int Width = 100;
        enum TKind { ckText, ckAmount, ckNumber, ckBox } Kind = ckText;
    };
    // Starts a table under a caption row: the column headings (wrapped to
    // their width) and the column geometry, from CaptionLeft to the right.
    void Table(const QString& line, const QString& caption, const std::vector<TColumn>& columns);
    // One row of the table: a path per column ("" leaves the cell empty);
    // below, a second line under any column (the person's title under the
    // name). Answers the elements in column order, second lines after.
    std::vector<TQoElement*> Row(const QStringList& calcs, const QStringList& below = {});

    // ---- free placement
    TQoElement* Place(const QString& calc, int left, int top, int width, TAlignment alignment = taLeftJustify,
                      int point = 12);
    void Label(const QString& text, int left, int top, int width, int pixelSize = 11, bool bold = false,
               TAlignment alignment = taLeftJustify);
    int Top() const { return FTop; }
    void SetTop(int top) { FTop = top; }
    void Skip(int pixels = 6) { FTop += pixels; }
    // Where the value columns begin (the caption ends before it).
    int ValueLeft() const;

    // The caption as it wraps into the width: its lines (headings print bold,
    // which is wider).
    static QStringList WrapCaption(const QString& caption, int width, int pixelSize = 11, bool bold = false);

private:
    QString NextName();
    TQoElement* Add(const QString& calc, int left, int top, int width, int height = RowHeight);
    // Line number and caption of a row in [CaptionLeft, right), wrapped; answers
    // the row's height.
    int CaptionRow(const QString& line, const QString& caption, int right, int minimumHeight = RowHeight);
    TQoElement* AddBox(const QString& calc, int left, int top, TBoolPrint boolPrint);
    void ConfigureAmount(TQoElement* element, int width) const;

    TPrintPageForm& FPage;
    int FTop = BodyTop;
    int FCount = 0;
    int FColumnWidth = 104;
    int FColumnCount = 1;
    std::vector<TColumn> FTable;
    std::vector<int> FTableLefts;
};

// Problems of a page's layout for a reader of the printed page: an element
// or caption off the page or under the header band, elements overlapping
// each other, a caption running into an element. Empty when none.
QStringList CheckLayout(const TPrintPageForm& page);

// Fixed texts wider than the place they were given (a heading over a narrow
// column, a part's title past its band): they run into their neighbours or
// off the page. Empty when none.
QStringList CheckTextFits(const TPrintPageForm& page);
