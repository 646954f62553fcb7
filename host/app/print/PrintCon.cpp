/*
 * Lays out character-grid reports. The free print routines act on the current TPrintCon reached
 * through the global Pr. That context resolves relative lines, breaks pages around header and
 * footer hooks, and records texts and rules into a TmetafileSupp. TmetafileSupp keeps each page as
 * text records, placed texts, rules and an optional freehand picture. It renders a page on
 * request, merging the texts of one line and font into single glyph runs set on fixed columns.
 * Each constructed TPrintCon becomes Pr and restores the previous one when destroyed;
 * InitPrintVariablesAndProcedures binds one over mfDoc.
 */
#include "host/app/print/PrintCon.h"

#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// The context every free routine acts on; set by TPrintCon's constructor and restored by its
// destructor.
TPrintCon* Pr = nullptr;

namespace {

// The grid's text area: a 0.25-inch margin on every side of the letter page.
constexpr double Margin = 24.0;
// The grid's columns and lines divide these evenly; see ColumnWidth and LineHeight.
constexpr double TextWidth = PrintPageWidth - 2 * Margin;
constexpr double TextHeight = PrintPageHeight - 2 * Margin;

// Every routine goes through this, so calling one with no context throws instead of dereferencing
// null.
TPrintCon& CurrentCon()
{
    if (!Pr)
        throw Exception(u"Nothing is being printed: there is no print context"_s);
    return *Pr;
}

// The requested face comes first, then fallback monospace families. A size of zero or less takes
// the grid's point size, converted to pixels at 4/3 per point, so 10 points gives 13 pixels. Bold
// also follows the global BoldPrint setting.
QFont GridFont(const TPrintCon::TFontInfo& info, int gridPoints, double columnWidth)
{
    QFont font;
    QStringList families;
    if (!info.Name.isEmpty())
        families << info.Name;
    families << u"Courier New"_s << u"Liberation Mono"_s << u"DejaVu Sans Mono"_s;
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    const int points = info.Size > 0 ? info.Size : gridPoints;
    font.setPixelSize(qMax(1, qRound(points * 4 / 3.0)));
    font.setBold((info.Styles & fsBold) || PrintSettings().BoldPrint);
    font.setItalic(info.Styles & fsItalic);
    font.setUnderline(info.Styles & fsUnderline);
    // Every character takes exactly one column, whatever the face's own
    // pitch, so columns line up across lines and fonts.
    const double advance = QFontMetricsF(font).horizontalAdvance(u'0');
    // Spacing is the gap between the column width and the face's '0' advance; a 7.8 advance in a
    // 7.2 column gives -0.6. A face reporting no advance is left unspaced.
    if (advance > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, columnWidth - advance);
    return font;
}

// The grid font of the last text printed: a report sets thousands of
// texts in one font, and measuring the face for each is most of their cost.
// made counts the fonts made, so a caller can tell the font has changed.
const QFont& CachedGridFont(const TPrintCon::TFontInfo& info, int gridPoints, double columnWidth, quint64& made)
{
    // Every input the font depends on, including the global BoldPrint setting, so a change in any
    // of them rebuilds the font.
    struct TKey {
        QString Name;
        int Size = -1, Styles = -1, Points = -1;
        bool Bold = false;
        double Width = -1;
        bool operator==(const TKey&) const = default;
    };
    // Function statics: one cache for the whole process, shared by all contexts. The returned
    // reference shows a new font as soon as a different one is asked for.
    static TKey key;
    static QFont font;
    static quint64 count = 0;
    const TKey now{info.Name, info.Size, info.Styles, gridPoints, PrintSettings().BoldPrint, columnWidth};
    if (!(now == key)) {
        font = GridFont(info, gridPoints, columnWidth);
        key = now;
        ++count;
    }
    // A caller compares this count with the one it saw last to know whether the font it registered
    // is still the current one.
    made = count;
    return font;
}

// Characters that take exactly one column of the grid, so a run of them
// can stand in for the texts placed along a line.
bool OneColumnEach(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x0300)
            return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- TmetafileSupp

struct TmetafileSupp::TPage {
    // Column may be fractional; only whole columns can join a run in DrawPage.
    struct TPlaced {
        double Column;
        int Line;
        int Font;
    };
    struct TRule {
        QLineF Line;
        double Pen;
    };
    std::vector<TTextRecord> Text;
    std::vector<TPlaced> Placed;  // of the texts placed with PlaceText, in order
    std::vector<int> PlacedText;  // the Text index of each placed text
    std::vector<TRule> Rules;
    // What was drawn on the Canvas, and the page as a picture once asked for.
    std::unique_ptr<QPicture> Drawn;
    // Mutable so the const GetmfList can fill it. Every change to the page resets it.
    mutable std::unique_ptr<QPicture> Picture;
};

// Lines are rounded from their absolute value, and every count is at least 1, so column width and
// line height never divide by zero; -66.4 lines gives 66.
TmetafileSupp::TmetafileSupp(double lines, int columns, int pointSize)
    : FLines(qMax(1, int(std::lround(std::fabs(lines))))), FColumns(qMax(1, columns)), FPointSize(qMax(1, pointSize))
{
}

// Closes any open painter so the last Drawn picture is complete before the pages are freed.
TmetafileSupp::~TmetafileSupp() { EndRecording(); }

const TmetafileSupp::TPage& TmetafileSupp::Page(int index) const
{
    if (index < 0 || index >= GetCount())
        throw Exception(u"There is no page image %1 (%2 pages)"_s.arg(index).arg(GetCount()));
    return *FPages[size_t(index)];
}

// Text or rules recorded before any page exists open one.
TmetafileSupp::TPage& TmetafileSupp::LastPage()
{
    if (FPages.empty())
        NewPage();
    return *FPages.back();
}

// Draws the page into a QPicture on first request and caches it. DrawPage throws for the last page
// while it is still recording.
const QPicture& TmetafileSupp::GetmfList(int index) const
{
    const TPage& page = Page(index);
    if (!page.Picture) {
        auto picture = std::make_unique<QPicture>();
        QPainter painter(picture.get());
        DrawPage(painter, index);
        painter.end();
        page.Picture = std::move(picture);
    }
    return *page.Picture;
}

const std::vector<TTextRecord>& TmetafileSupp::PageText(int index) const { return Page(index).Text; }

QStringList TmetafileSupp::PageLines(int index) const
{
    QStringList lines(FLines, QString());
    for (const TTextRecord& r : PageText(index)) {
        if (r.Line < 1 || r.Line > FLines)
            continue;
        QString& line = lines[r.Line - 1];
        // A column below 1 is treated as column 1.
        const int start = qMax(0, r.Column - 1);
        if (line.size() < start + r.Text.size())
            line = line.leftJustified(start + int(r.Text.size()), u' ');
        line.replace(start, r.Text.size(), r.Text);
    }
    for (QString& line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    return lines;
}

// Columns and lines are 1-based; column 1 starts at the margin, and fractional columns fall
// between grid cells.
double TmetafileSupp::ColumnWidth() const { return TextWidth / FColumns; }
double TmetafileSupp::LineHeight() const { return TextHeight / FLines; }
double TmetafileSupp::X(double column) const { return Margin + (column - 1) * ColumnWidth(); }
double TmetafileSupp::Top(int line) const { return Margin + (line - 1) * LineHeight(); }

// Starts a page if none is recording. The painter stays open until the page ends, so everything
// drawn on one page goes into one Drawn picture.
QPainter& TmetafileSupp::Canvas()
{
    if (!FRecording)
        NewPage();
    if (!FPainter) {
        TPage& page = *FPages.back();
        page.Drawn = std::make_unique<QPicture>();
        page.Picture.reset();
        FPainter = std::make_unique<QPainter>(page.Drawn.get());
    }
    return *FPainter;
}

// Closes the previous page's painter first, so its picture is complete before the next page
// begins.
void TmetafileSupp::NewPage()
{
    EndRecording();
    FPages.push_back(std::make_unique<TPage>());
    FRecording = true;
}

// After Finish the last page can be drawn; a later Canvas or NewPage starts another page.
void TmetafileSupp::Finish()
{
    EndRecording();
    FRecording = false;
}

void TmetafileSupp::EndRecording()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

void TmetafileSupp::Record(int line, int column, const QString& text)
{
    TPage& page = LastPage();
    page.Text.push_back({line, column, text});
    page.Picture.reset();
}

// Searches from the newest font back, since the same font is usually asked for again; an equal
// font reuses its index.
int TmetafileSupp::FontIndex(const QFont& font)
{
    for (size_t i = FFonts.size(); i-- > 0;)
        if (FFonts[i] == font)
            return int(i);
    FFonts.push_back(font);
    return int(FFonts.size()) - 1;
}

void TmetafileSupp::PlaceText(double column, int line, int recordColumn, const QString& text, int font,
                              bool underline)
{
    Record(line, recordColumn, text);
    // Record has already opened a page if there was none.
    TPage& page = *FPages.back();
    page.Placed.push_back({column, line, font});
    // Points at the record just pushed by Record.
    page.PlacedText.push_back(int(page.Text.size()) - 1);
    if (underline && !text.isEmpty()) {
        const double x = qMax(0.0, X(column));
        const double y = Top(line) + LineHeight() - 1.5;
        page.Rules.push_back({QLineF(x, y, x + text.size() * ColumnWidth(), y), 0.75});
    }
}

void TmetafileSupp::PlaceRule(double x0, double x1, double y, double penWidth)
{
    TPage& page = LastPage();
    page.Rules.push_back({QLineF(x0, y, x1, y), penWidth});
    page.Picture.reset();
}

struct TmetafileSupp::TRunFont {
    QRawFont Raw;
    // Where the baseline sits below the top of a line: where a text set in
    // the box of the line sits on a page image, whatever device prints it.
    double Baseline = 0;
};

// Grows the cache for fonts added since the last draw; each font's raw font and baseline are made
// once.
void TmetafileSupp::DrawRun(QPainter& painter, int font, int line, int column, QStringView text) const
{
    if (FRunFonts.size() < FFonts.size())
        FRunFonts.resize(FFonts.size());
    std::unique_ptr<TRunFont>& made = FRunFonts[size_t(font)];
    if (!made) {
        made = std::make_unique<TRunFont>();
        made->Raw = QRawFont::fromFont(FFonts[size_t(font)]);
        QPicture image;
        QTextLayout layout(u"0"_s, FFonts[size_t(font)], &image);
        layout.beginLayout();
        const QTextLine measured = layout.createLine();
        layout.endLayout();
        // Centres the '0' line box in the grid line: a line height of 12, ascent 8 and descent 2
        // put the baseline at (12-10)/2+8 = 9.
        made->Baseline = (LineHeight() - measured.ascent() - measured.descent()) / 2 + measured.ascent();
    }
    // Every glyph is set on its own column, so the grid lines up on any
    // device whatever the face's own advances there.
    // Blanks set nothing: leaving them out keeps what a PDF carries down
    // to the figures and words.
    QString marks;
    marks.reserve(text.size());
    QList<QPointF> positions;
    positions.reserve(text.size());
    const double width = ColumnWidth();
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == u' ')
            continue;
        marks.append(text[k]);
        // Positions stay relative to the run's start, k columns along, counting the blanks that
        // were skipped.
        positions.append(QPointF(k * width, 0));
    }
    const QList<quint32> glyphs = made->Raw.glyphIndexesForString(marks);
    // When the raw font does not give one glyph per character, the run is drawn as ordinary text
    // in its box instead.
    if (glyphs.size() != positions.size()) {
        painter.setFont(FFonts[size_t(font)]);
        const QRectF box(X(column), Top(line), text.size() * width, LineHeight());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine,
                         text.toString());
        return;
    }
    QGlyphRun run;
    run.setRawFont(made->Raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(X(column), Top(line) + made->Baseline), run);
}

void TmetafileSupp::DrawPage(QPainter& painter, int index) const
{
    const TPage& page = Page(index);
    // The last page cannot be drawn while it is still recording, since its Canvas painter may
    // still be open.
    if (FRecording && index == GetCount() - 1)
        throw Exception(u"The page image is still being recorded"_s);
    painter.save();
    painter.setPen(Qt::black);
    const double width = ColumnWidth();
    // The box is at least 1 wide, so an empty text still has one; x is kept off the negative side
    // of the page.
    const auto drawText = [&](double column, int line, const QString& text) {
        const double x = qMax(0.0, X(column));
        const QRectF box(x, Top(line), qMax(text.size() * width, 1.0), LineHeight());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
    };

    // The texts of a line in one font go out as one run, blanks between
    // them; a text that cannot share a run (off the grid, underlined by its
    // font, overlapping another, wider characters) is set on its own.
    std::vector<int> order(page.Placed.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // The stable sort by line, then font, keeps placement order within each group. Where texts
    // overlap, the first one placed keeps its place in the run.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const TPage::TPlaced& p = page.Placed[size_t(a)];
        const TPage::TPlaced& q = page.Placed[size_t(b)];
        return p.Line != q.Line ? p.Line < q.Line : p.Font < q.Font;
    });
    std::vector<int> alone;
    QString run;
    size_t i = 0;
    while (i < order.size()) {
        const TPage::TPlaced& first = page.Placed[size_t(order[i])];
        const int font = first.Font;
        const int line = first.Line;
        const bool mayRun = !FFonts[size_t(font)].underline() && !FFonts[size_t(font)].strikeOut();
        // One blank per column; the buffer grows if a text runs past the last column.
        run.fill(u' ', FColumns);
        int from = -1, to = -1;  // the run's used characters
        size_t j = i;
        for (; j < order.size(); ++j) {
            const TPage::TPlaced& p = page.Placed[size_t(order[j])];
            if (p.Line != line || p.Font != font)
                break;
            const QString& text = page.Text[size_t(page.PlacedText[size_t(order[j])])].Text;
            const int start = int(p.Column) - 1;
            // A text joins the run only if its column is whole and at least 1 and its characters
            // take one column each. The loop below also requires its non-blank characters to land
            // on blanks of the run.
            bool fits = mayRun && p.Column == std::floor(p.Column) && start >= 0 && OneColumnEach(text);
            if (fits && start + text.size() > run.size())
                run.append(QString(start + text.size() - run.size(), u' '));
            for (qsizetype k = 0; fits && k < text.size(); ++k)
                fits = text[k] == u' ' || run[start + k] == u' ';
            // Texts set aside here are drawn after all runs, each on its own.
            if (!fits) {
                alone.push_back(order[j]);
                continue;
            }
            for (qsizetype k = 0; k < text.size(); ++k) {
                if (text[k] == u' ')
                    continue;
                run[start + k] = text[k];
                if (from < 0 || start + k < from)
                    from = int(start + k);
                to = qMax(to, int(start + k));
            }
        }
        // Only the span from the first to the last used character is drawn. Texts of widths 3 and
        // 2 at columns 5 and 12 give one run from column 5, 9 characters long.
        if (from >= 0)
            DrawRun(painter, font, line, from + 1, QStringView(run).mid(from, to - from + 1));
        i = j;
    }
    for (int k : alone) {
        const TPage::TPlaced& p = page.Placed[size_t(k)];
        painter.setFont(FFonts[size_t(p.Font)]);
        drawText(p.Column, p.Line, page.Text[size_t(page.PlacedText[size_t(k)])].Text);
    }

    // The rules, a batch per pen.
    std::vector<QLineF> lines;
    // Groups rules by exact pen width in order of first appearance, so each pen is set once.
    std::vector<bool> done(page.Rules.size(), false);
    for (size_t r = 0; r < page.Rules.size(); ++r) {
        if (done[r])
            continue;
        const double pen = page.Rules[r].Pen;
        lines.clear();
        for (size_t s = r; s < page.Rules.size(); ++s)
            if (!done[s] && page.Rules[s].Pen == pen) {
                lines.push_back(page.Rules[s].Line);
                done[s] = true;
            }
        painter.setPen(QPen(Qt::black, pen));
        painter.drawLines(lines.data(), int(lines.size()));
    }
    painter.restore();

    if (page.Drawn) {
        // A picture plays itself back scaled from its own resolution to the
        // device's; the painter is already mapped to page pixels, so that
        // scaling is taken back out.
        const QPicture& picture = *page.Drawn;
        painter.save();
        if (const QPaintDevice* device = painter.device(); device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
            painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                          double(picture.logicalDpiY()) / device->logicalDpiY());
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
}

// ---------------------------------------------------------------- TPrintCon

TPrintCon::TPrintCon(TmetafileSupp& document) : FDoc(document), FPrevious(Pr)
{
    // The previous context is kept for the destructor, so contexts must be destroyed in reverse
    // order of creation.
    Pr = this;
}

TPrintCon::~TPrintCon() { Pr = FPrevious; }

TPrintCon* TPrintCon::Current() { return Pr; }

void TPrintCon::BeginPage()
{
    FDoc.NewPage();
    ++FPageNumber;
    FDataOnPage = false;
    // YPos holds the last line used, so the first data line is YPos + 1.
    YPos = FirstDataLine - 1;
    if (!Header)
        return;
    // FInHook keeps the header's own lines from counting as data and from breaking the page; it is
    // cleared even if the header throws.
    FInHook = true;
    int next = -1;
    try {
        next = Header();
    } catch (...) {
        FInHook = false;
        throw;
    }
    FInHook = false;
    // The header may have moved the data lines (a later page starts higher).
    YPos = (next > 0 ? next : FirstDataLine) - 1;
}

void TPrintCon::EnsurePage()
{
    // Pages start on the first output, so a report that prints nothing has no pages.
    if (FPageNumber == 0)
        BeginPage();
}

void TPrintCon::BreakPage()
{
    EnsurePage();
    if (Footer) {
        FInHook = true;
        try {
            Footer();
        } catch (...) {
            FInHook = false;
            throw;
        }
        FInHook = false;
    }
    BeginPage();
}

// Positive lines are absolute; zero or negative lines count on from YPos, so YPos 10 with line -2
// gives 12. Outside a hook, a target past LastLine breaks the page and answers the new page's
// first data line.
int TPrintCon::ResolveLine(int line)
{
    EnsurePage();
    if (line > 0)
        return line;
    const int target = YPos - line;
    if (!FInHook && target > LastLine()) {
        BreakPage();
        return YPos + 1;
    }
    return target;
}

int TPrintCon::DocumentFont()
{
    quint64 made = 0;
    const QFont& font = CachedGridFont(Font, FDoc.PointSize(), FDoc.ColumnWidth(), made);
    // The cache's count tells whether the cached font changed since this context registered it;
    // only then is its index looked up again.
    if (made != FFontMade || FFontIndex < 0) {
        FFontIndex = FDoc.FontIndex(font);
        FFontMade = made;
    }
    return FFontIndex;
}

void TPrintCon::Text(double column, int line, const QString& text, bool underline, int recordColumn)
{
    // Text placed by headers and footers does not count as data, so PrntNewPage does not break a
    // page that holds only a header.
    if (!FInHook)
        FDataOnPage = true;
    // Without an explicit record column, the drawn column is rounded, so 7.5 is recorded at 8.
    FDoc.PlaceText(column, line, recordColumn > 0 ? recordColumn : int(std::lround(column)), text, DocumentFont(),
                   underline);
}

void TPrintCon::Rule(int column, int line, int width, bool twice)
{
    if (!FInHook)
        FDataOnPage = true;
    // 0.75 per PenSize unit; zero or less gives a zero-width pen, which QPainter draws as a
    // cosmetic line.
    const double pen = PenSize <= 0 ? 0.0 : 0.75 * PenSize;
    const double x0 = FDoc.X(column), x1 = FDoc.X(column + width);
    const double bottom = FDoc.Top(line) + FDoc.LineHeight();
    // Rules sit below the type of their line, clear of the figures.
    FDoc.PlaceRule(x0, x1, bottom - 0.5, pen);
    // The second rule of a double line sits 2 below the first.
    if (twice)
        FDoc.PlaceRule(x0, x1, bottom + 1.5, pen);
}

// ---------------------------------------------------------------- routines

void Print(int column, int line, const QString& text)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    con.Text(column, y, text);
    // Each routine leaves YPos at the line it printed on, so the next relative line counts from
    // there.
    con.YPos = y;
}

void PrRJ(int column, int line, int width, const QString& text)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    // The text ends on the field's last column: column 10, width 8 and 3 characters start at 15. A
    // longer text starts left of column.
    const int start = column + width - int(text.size());
    con.Text(start, y, text);
    con.YPos = y;
}

void PrCJ(int column, int line, int width, const QString& text)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    // Integer division drops the odd column, so width 9 and 4 characters start 2 columns in.
    const int start = column + (width - int(text.size())) / 2;
    con.Text(start, y, text);
    con.YPos = y;
}

void PrRt(int column, int line, const QString& text)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    // The text's last character lands on column: column 20 and 5 characters start at 16.
    con.Text(column - int(text.size()) + 1, y, text);
    con.YPos = y;
}

void PrLine(int column, int line, int, int width)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    con.Rule(column, y, width, false);
    con.YPos = y;
}

void PrDblLine(int column, int line, int, int width)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    con.Rule(column, y, width, true);
    con.YPos = y;
}

QString fmt(qint64 amount) { return FormatAmount(amount); }

QString fmt(const QString& amount) { return FormatAmount(amount); }

int GetYPos() { return CurrentCon().YPos; }

void SetYPos(int line)
{
    TPrintCon& con = CurrentCon();
    // Starts a page first, so the BeginPage that the next Print would otherwise trigger cannot
    // overwrite the line set here.
    con.EnsurePage();
    con.YPos = line;
}

void SetHdrFtr(TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer, int firstLine, int lastLine)
{
    TPrintCon& con = CurrentCon();
    con.Header = std::move(header);
    con.Footer = std::move(footer);
    // A negative first or last line keeps the current setting.
    if (firstLine >= 0)
        con.FirstDataLine = firstLine;
    if (lastLine >= 0)
        con.LastDataLine = lastLine;
}

void SetupSuppSch(int firstLine, int lastLine, TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer)
{
    // Rejects a first line below 1 and a positive last line before the first.
    if (firstLine < 1 || (lastLine > 0 && lastLine < firstLine))
        throw Exception(u"Statement data lines %1 to %2 leave no room to print"_s.arg(firstLine).arg(lastLine));
    SetHdrFtr(std::move(header), std::move(footer), firstLine, lastLine);
}

void SetPenSize(int size) { CurrentCon().PenSize = size; }

int GetLineWidthChars() { return CurrentCon().Document().Columns(); }

void SetFontInfo(const QString& name, int size, int styles)
{
    TPrintCon& con = CurrentCon();
    con.Font.Name = name;
    con.Font.Size = size;
    con.Font.Styles = styles;
}

// Saved fonts form a stack; RestoreFontInfo with nothing saved does nothing.
void SaveFontInfo() { CurrentCon().SavedFonts.push_back(CurrentCon().Font); }

void RestoreFontInfo()
{
    TPrintCon& con = CurrentCon();
    if (con.SavedFonts.empty())
        return;
    con.Font = con.SavedFonts.back();
    con.SavedFonts.pop_back();
}

void PrntNewPage()
{
    TPrintCon& con = CurrentCon();
    con.EnsurePage();
    // Breaks only when the page already holds data, so repeated calls leave no blank pages.
    if (con.DataOnPage())
        con.BreakPage();
}

void PrintColHeader(int column, int line, const QString& text)
{
    TPrintCon& con = CurrentCon();
    const int y = con.ResolveLine(line);
    con.Text(column, y, text, true);
    con.YPos = y;
}

// Stacks the headings one per line, each ending at the field's last column. YPos is left on the
// last heading, and the line after it is returned.
int PrintColumnHeader(int column, int line, int width, const QStringList& headings)
{
    TPrintCon& con = CurrentCon();
    int y = con.ResolveLine(line);
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const QString& heading = headings[i];
        const bool last = i == headings.size() - 1;
        // The last heading's rule spans the whole field, like the column under it.
        const QString text = last ? heading.rightJustified(width, u' ') : heading;
        const int start = column + width - int(text.size());
        con.Text(start, y + int(i), text, last);
    }
    con.YPos = y + int(headings.size()) - 1;
    return y + int(headings.size());
}

QPainter& Canvas() { return CurrentCon().Document().Canvas(); }

// ---------------------------------------------------------------- page images

TmetafileSupp* mfDoc = nullptr;

namespace {

std::unique_ptr<TPrintCon>& BoundCon()
{
    // Owns the context made by InitPrintVariablesAndProcedures, so DonePrintVariablesAndProcedures
    // can destroy it and restore the previous Pr.
    static std::unique_ptr<TPrintCon> con;
    return con;
}

}  // namespace

void InitPrintVariablesAndProcedures(int target)
{
    // Any earlier bound context is destroyed first, so its Pr is restored before the new one takes
    // over. Target 0 only does this.
    DonePrintVariablesAndProcedures();
    if (target == 0)
        return;
    if (target != 1)
        throw Exception(u"The print routines cannot print to target %1"_s.arg(target));
    // mfDoc must be set before binding; the context keeps a reference to it.
    if (!mfDoc)
        throw Exception(u"There is no report document to print the page images into"_s);
    BoundCon() = std::make_unique<TPrintCon>(*mfDoc);
}

void DonePrintVariablesAndProcedures() { BoundCon().reset(); }
