#include "host/app/print/PrintCon.h"

#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The grid's text area: a 0.25-inch margin on every side of the letter page.
constexpr double Margin = 24.0;
constexpr double TextWidth = PrintPageWidth - 2 * Margin;
constexpr double TextHeight = PrintPageHeight - 2 * Margin;

TPrintCon* CurrentCon = nullptr;

TPrintCon& Con()
{
    if (!CurrentCon)
        throw Exception(u"Nothing is being printed: there is no print context"_s);
    return *CurrentCon;
}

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
    if (advance > 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, columnWidth - advance);
    return font;
}

// The grid font of the last text printed: a report sets thousands of
// texts in one font, and measuring the face for each is most of their cost.
const QFont& CachedGridFont(const TPrintCon::TFontInfo& info, int gridPoints, double columnWidth)
{
    struct TKey {
        QString Name;
        int Size = -1, Styles = -1, Points = -1;
        bool Bold = false;
        double Width = -1;
        bool operator==(const TKey&) const = default;
    };
    static TKey key;
    static QFont font;
    const TKey now{info.Name, info.Size, info.Styles, gridPoints, PrintSettings().BoldPrint, columnWidth};
    if (!(now == key)) {
        font = GridFont(info, gridPoints, columnWidth);
        key = now;
    }
    return font;
}

}  // namespace

// ---------------------------------------------------------------- TmetafileSupp

TmetafileSupp::TmetafileSupp(double lines, int columns, int pointSize)
    : FLines(qMax(1, int(std::lround(std::fabs(lines))))), FColumns(qMax(1, columns)), FPointSize(qMax(1, pointSize))
{
}

TmetafileSupp::~TmetafileSupp() { EndRecording(); }

const QPicture& TmetafileSupp::GetmfList(int index) const
{
    if (index < 0 || index >= GetCount())
        throw Exception(u"There is no page image %1 (%2 pages)"_s.arg(index).arg(GetCount()));
    return *FPages[size_t(index)];
}

const std::vector<TTextRecord>& TmetafileSupp::PageText(int index) const
{
    if (index < 0 || index >= GetCount())
        throw Exception(u"There is no page image %1 (%2 pages)"_s.arg(index).arg(GetCount()));
    return FText[size_t(index)];
}

QStringList TmetafileSupp::PageLines(int index) const
{
    QStringList lines(FLines, QString());
    for (const TTextRecord& r : PageText(index)) {
        if (r.Line < 1 || r.Line > FLines)
            continue;
        QString& line = lines[r.Line - 1];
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

double TmetafileSupp::ColumnWidth() const { return TextWidth / FColumns; }
double TmetafileSupp::LineHeight() const { return TextHeight / FLines; }
double TmetafileSupp::X(double column) const { return Margin + (column - 1) * ColumnWidth(); }
double TmetafileSupp::Top(int line) const { return Margin + (line - 1) * LineHeight(); }

QPainter& TmetafileSupp::Canvas()
{
    if (!FPainter)
        NewPage();
    return *FPainter;
}

void TmetafileSupp::NewPage()
{
    EndRecording();
    FPages.push_back(std::make_unique<QPicture>());
    FText.emplace_back();
    FPainter = std::make_unique<QPainter>(FPages.back().get());
}

void TmetafileSupp::Finish() { EndRecording(); }

void TmetafileSupp::EndRecording()
{
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
}

void TmetafileSupp::Record(int line, int column, const QString& text)
{
    if (FText.empty())
        NewPage();
    FText.back().push_back({line, column, text});
}

void TmetafileSupp::DrawPage(QPainter& painter, int index) const
{
    const QPicture& picture = GetmfList(index);
    if (FPainter && index == GetCount() - 1)
        throw Exception(u"The page image is still being recorded"_s);
    // A picture plays itself back scaled from its own resolution to the
    // device's; the painter is already mapped to page pixels, so that
    // scaling is taken back out.
    painter.save();
    if (const QPaintDevice* device = painter.device(); device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                      double(picture.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// ---------------------------------------------------------------- TPrintCon

TPrintCon::TPrintCon(TmetafileSupp& document) : FDoc(document), FPrevious(CurrentCon)
{
    CurrentCon = this;
}

TPrintCon::~TPrintCon() { CurrentCon = FPrevious; }

TPrintCon* TPrintCon::Current() { return CurrentCon; }

void TPrintCon::BeginPage()
{
    if (FDoc.HasPage() || FPageNumber > 0)
        FDoc.NewPage();
    else
        FDoc.Canvas();
    ++FPageNumber;
    FDataOnPage = false;
    YPos = FirstDataLine - 1;
    if (!Header)
        return;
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

void TPrintCon::Text(double column, int line, const QString& text, bool underline, int recordColumn)
{
    if (!FInHook)
        FDataOnPage = true;
    FDoc.Record(line, recordColumn > 0 ? recordColumn : int(std::lround(column)), text);
    QPainter& painter = FDoc.Canvas();
    painter.setFont(CachedGridFont(Font, FDoc.PointSize(), FDoc.ColumnWidth()));
    painter.setPen(Qt::black);
    const double x = qMax(0.0, FDoc.X(column));
    const double width = text.size() * FDoc.ColumnWidth();
    const QRectF box(x, FDoc.Top(line), qMax(width, 1.0), FDoc.LineHeight());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
    if (underline && !text.isEmpty()) {
        painter.setPen(QPen(Qt::black, 0.75));
        const double y = box.bottom() - 1.5;
        painter.drawLine(QPointF(x, y), QPointF(x + width, y));
    }
}

void TPrintCon::Rule(int column, int line, int width, bool twice)
{
    if (!FInHook)
        FDataOnPage = true;
    QPainter& painter = FDoc.Canvas();
    painter.setPen(QPen(Qt::black, PenSize <= 0 ? 0.0 : 0.75 * PenSize));
    const double x0 = FDoc.X(column), x1 = FDoc.X(column + width);
    const double bottom = FDoc.Top(line) + FDoc.LineHeight();
    // Rules sit below the type of their line, clear of the figures.
    if (twice) {
        painter.drawLine(QPointF(x0, bottom - 0.5), QPointF(x1, bottom - 0.5));
        painter.drawLine(QPointF(x0, bottom + 1.5), QPointF(x1, bottom + 1.5));
    } else {
        painter.drawLine(QPointF(x0, bottom - 0.5), QPointF(x1, bottom - 0.5));
    }
}

// ---------------------------------------------------------------- routines

void Print(int column, int line, const QString& text)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    con.Text(column, y, text);
    con.YPos = y;
}

void PrRJ(int column, int line, int width, const QString& text)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    const int start = column + width - int(text.size());
    con.Text(start, y, text);
    con.YPos = y;
}

void PrCJ(int column, int line, int width, const QString& text)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    const int start = column + (width - int(text.size())) / 2;
    con.Text(start, y, text);
    con.YPos = y;
}

void PrRt(int column, int line, const QString& text)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    con.Text(column - int(text.size()) + 1, y, text);
    con.YPos = y;
}

void PrLine(int column, int line, int, int width)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    con.Rule(column, y, width, false);
    con.YPos = y;
}

void PrDblLine(int column, int line, int, int width)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    con.Rule(column, y, width, true);
    con.YPos = y;
}

QString fmt(qint64 amount) { return FormatAmount(amount); }

QString fmt(const QString& amount) { return FormatAmount(amount); }

int GetYPos() { return Con().YPos; }

void SetYPos(int line)
{
    TPrintCon& con = Con();
    con.EnsurePage();
    con.YPos = line;
}

void SetHdrFtr(TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer, int firstLine, int lastLine)
{
    TPrintCon& con = Con();
    con.Header = std::move(header);
    con.Footer = std::move(footer);
    if (firstLine >= 0)
        con.FirstDataLine = firstLine;
    if (lastLine >= 0)
        con.LastDataLine = lastLine;
}

void SetupSuppSch(int firstLine, int lastLine, TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer)
{
    if (firstLine < 1 || (lastLine > 0 && lastLine < firstLine))
        throw Exception(u"Statement data lines %1 to %2 leave no room to print"_s.arg(firstLine).arg(lastLine));
    SetHdrFtr(std::move(header), std::move(footer), firstLine, lastLine);
}

void SetPenSize(int size) { Con().PenSize = size; }

int GetLineWidthChars() { return Con().Document().Columns(); }

void SetFontInfo(const QString& name, int size, int styles)
{
    TPrintCon& con = Con();
    con.Font.Name = name;
    con.Font.Size = size;
    con.Font.Styles = styles;
}

void SaveFontInfo() { Con().SavedFonts.push_back(Con().Font); }

void RestoreFontInfo()
{
    TPrintCon& con = Con();
    if (con.SavedFonts.empty())
        return;
    con.Font = con.SavedFonts.back();
    con.SavedFonts.pop_back();
}

void PrntNewPage()
{
    TPrintCon& con = Con();
    con.EnsurePage();
    if (con.DataOnPage())
        con.BreakPage();
}

void PrintColHeader(int column, int line, const QString& text)
{
    TPrintCon& con = Con();
    const int y = con.ResolveLine(line);
    con.Text(column, y, text, true);
    con.YPos = y;
}

int PrintColumnHeader(int column, int line, int width, const QStringList& headings)
{
    TPrintCon& con = Con();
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

QPainter& Canvas() { return Con().Document().Canvas(); }

// ---------------------------------------------------------------- page images

TmetafileSupp* mfDoc = nullptr;

namespace {

std::unique_ptr<TPrintCon>& BoundCon()
{
    static std::unique_ptr<TPrintCon> con;
    return con;
}

}  // namespace

void InitPrintVariablesAndProcedures(int target)
{
    DonePrintVariablesAndProcedures();
    if (target == 0)
        return;
    if (target != 1)
        throw Exception(u"The print routines cannot print to target %1"_s.arg(target));
    if (!mfDoc)
        throw Exception(u"There is no report document to print the page images into"_s);
    BoundCon() = std::make_unique<TPrintCon>(*mfDoc);
}

void DonePrintVariablesAndProcedures() { BoundCon().reset(); }
