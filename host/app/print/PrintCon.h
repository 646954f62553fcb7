#pragma once
// The text grid statements and reports print on: a page of fixed-pitch
// columns and lines (80 columns for statements that go with the forms, 138
// columns by 63 lines for reports), recorded as page images (TmetafileSupp)
// that print later on any device. The print routines are free functions
// over the print context that is current (TPrintCon), as statement classes
// call them: a column counts characters from 1 at the left margin; a line
// above 0 is an absolute line, 0 the current line, -n the line n below it.
//
// A context may have data lines (SetupSuppSch, SetHdrFtr): a print that
// moves below the last data line ends the page with the footer routine,
// starts the next with the header routine and prints on its first free line.

#include <QFont>
#include <QPicture>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

// A piece of text as the grid placed it, kept beside each page image so a
// page can be searched and checked without reading it back from paint.
struct TTextRecord {
    int Line = 0;
    int Column = 0;
    QString Text;
};

// Page images of one statement or report. A page keeps what the grid
// placed on it (its texts with their fonts and its rules), not a recording
// of paint calls: a report runs to thousands of pages, and a page drawn from
// its grid sets each line as a few text runs in place of one text item per
// field, which is what a PDF or a printer pays for.
class TmetafileSupp {
public:
    // lines: lines a page (the sign is ignored: -63.0 is 63 lines); columns:
    // characters a line; pointSize: the type size the grid is set in.
    explicit TmetafileSupp(double lines = -63.0, int columns = 80, int pointSize = 12);
    ~TmetafileSupp();
    TmetafileSupp(const TmetafileSupp&) = delete;
    TmetafileSupp& operator=(const TmetafileSupp&) = delete;

    int GetCount() const { return int(FPages.size()); }
    // The page as a picture, made when first asked for.
    const QPicture& GetmfList(int index) const;
    const std::vector<TTextRecord>& PageText(int index) const;
    // The page's text as lines of the grid (blank lines kept), for reading.
    QStringList PageLines(int index) const;

    int Lines() const { return FLines; }
    int Columns() const { return FColumns; }
    int PointSize() const { return FPointSize; }
    // Page geometry in 96-dpi page pixels.
    double ColumnWidth() const;
    double LineHeight() const;
    double X(double column) const;
    double Top(int line) const;

    // A painter over the page being recorded, for drawing beyond the grid;
    // starts a page when none is.
    QPainter& Canvas();
    bool HasPage() const { return !FPages.empty(); }
    void NewPage();
    // Ends the recording of the last page.
    void Finish();
    // Text the grid placed: record is what the page's text shows at
    // recordColumn; the text is drawn from column (a grid column, or a
    // fraction of one) in the font, with a rule under it when underlined.
    void Record(int line, int column, const QString& text);
    void PlaceText(double column, int line, int recordColumn, const QString& text, int font, bool underline);
    // The document's number for a font its texts are set in.
    int FontIndex(const QFont& font);
    // A rule from x0 to x1 (page pixels) at y, pen width in points (0: hairline).
    void PlaceRule(double x0, double x1, double y, double penWidth);

    // Draws page index on a painter mapped to page coordinates.
    void DrawPage(QPainter& painter, int index) const;

private:
    struct TPage;
    struct TRunFont;
    // Sets a run of one-column characters from column on.
    void DrawRun(QPainter& painter, int font, int line, int column, QStringView text) const;
    TPage& LastPage();
    const TPage& Page(int index) const;
    void EndRecording();
    int FLines;
    int FColumns;
    int FPointSize;
    std::vector<std::unique_ptr<TPage>> FPages;
    std::vector<QFont> FFonts;
    mutable std::vector<std::unique_ptr<TRunFont>> FRunFonts;
    std::unique_ptr<QPainter> FPainter;
    bool FRecording = false;
};

enum TFontStyle { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// The current print context: the page images being printed, the current
// line, the data lines and the page routines. Making one makes it current
// until it goes (the previous one becomes current again).
class TPrintCon {
public:
    explicit TPrintCon(TmetafileSupp& document);
    ~TPrintCon();
    TPrintCon(const TPrintCon&) = delete;
    TPrintCon& operator=(const TPrintCon&) = delete;

    static TPrintCon* Current();  // Pr
    TmetafileSupp& Document() { return FDoc; }

    // The header returns the first free line after it (-1: the first data
    // line); the footer prints below the last data line.
    using THeaderRoutine = std::function<int()>;
    using TFooterRoutine = std::function<void()>;

    int YPos = 0;
    int FirstDataLine = 1;
    int LastDataLine = 0;  // 0: the page's last line
    THeaderRoutine Header;
    TFooterRoutine Footer;
    int PenSize = 1;

    // Pages begun so far; the page being printed is this number.
    int PageNumber() const { return FPageNumber; }
    // Whether anything has printed on the page below its header.
    bool DataOnPage() const { return FDataOnPage; }
    int LastLine() const { return LastDataLine > 0 ? LastDataLine : FDoc.Lines(); }
    bool InPageRoutine() const { return FInHook; }

    void EnsurePage();
    // Ends the page (footer) and begins the next (header).
    void BreakPage();
    // The line a line code names; a relative code past the last data line
    // breaks the page first (never inside the page routines).
    int ResolveLine(int line);

    void Text(double column, int line, const QString& text, bool underline = false, int recordColumn = 0);
    void Rule(int column, int line, int width, bool twice);

    struct TFontInfo {
        QString Name;
        int Size = 0;  // points; 0: the grid's size
        int Styles = fsNone;
    };
    TFontInfo Font;
    std::vector<TFontInfo> SavedFonts;

private:
    void BeginPage();
    int DocumentFont();
    TmetafileSupp& FDoc;
    TPrintCon* FPrevious;
    // The document's number of the grid font last set, and which making of
    // the grid font it was.
    int FFontIndex = -1;
    quint64 FFontMade = 0;
    int FPageNumber = 0;
    bool FDataOnPage = false;
    bool FInHook = false;
};

// The print context that is current: the one made last that still is;
// none while nothing prints.
extern TPrintCon* Pr;

// ---- the print routines (over Pr; raising when there is none)

void Print(int column, int line, const QString& text);
// Right-justified / centred in the field of width characters from column.
void PrRJ(int column, int line, int width, const QString& text);
void PrCJ(int column, int line, int width, const QString& text);
// Right-justified so that the text ends at column.
void PrRt(int column, int line, const QString& text);
// A single / double rule under the field of width characters from column.
void PrLine(int column, int line, int offset, int width);
void PrDblLine(int column, int line, int offset, int width);
// Amount text for print: thousands separators and a minus sign; "" for "".
QString fmt(qint64 amount);
QString fmt(const QString& amount);
int GetYPos();
void SetYPos(int line);
// The page routines and data lines; -1 keeps a line as it is.
void SetHdrFtr(TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer, int firstLine, int lastLine);
void SetupSuppSch(int firstLine, int lastLine, TPrintCon::THeaderRoutine header, TPrintCon::TFooterRoutine footer);
void SetPenSize(int size);
int GetLineWidthChars();
void SetFontInfo(const QString& name, int size, int styles);
void SaveFontInfo();
void RestoreFontInfo();
// Starts a new page now, unless nothing has printed on this one yet.
void PrntNewPage();
// A column heading that starts at column, underlined over its whole text
// (trailing blanks included: they make the rule as wide as the column).
void PrintColHeader(int column, int line, const QString& text);
// Headings stacked downward from line, each right-justified in the field;
// the last one is underlined across the field. Answers the line after them.
int PrintColumnHeader(int column, int line, int width, const QStringList& headings);
QPainter& Canvas();

// ---- the page images a report renders into

// The report document being rendered: whoever renders a report makes it,
// points mfDoc at it for the rendering and frees it afterwards.
extern TmetafileSupp* mfDoc;
// Binds the print routines to a target: 1 to the page images of mfDoc (a
// print context over it, current until the next binding or until
// DonePrintVariablesAndProcedures); 0 undoes the binding. Raises Exception
// for page images when mfDoc is none, and for any other target.
void InitPrintVariablesAndProcedures(int target);
void DonePrintVariablesAndProcedures();
