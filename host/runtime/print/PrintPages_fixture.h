#pragma once
// What tests of print pages share: a small data module with the kinds of
// values forms print, a print page laid out over it, and the words of a PDF
// with their places as poppler's pdftotext finds them.

#include "host/runtime/calc/DataModule.h"
#include "host/runtime/print/PrintPage.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QImage;
class QPainter;

class TDmPrintFixture final : public TControlledDataModule {
public:
    TDmPrintFixture();
    TCalcElement* ceName = nullptr;
    TCalcElement* ceEIN = nullptr;
    TCalcElement* ceAmount = nullptr;
    TCalcElement* ceLoss = nullptr;
    TCalcElement* ceAnswer = nullptr;
    TCalcElement* ceStatus = nullptr;
    TCalcSchedule* soRows = nullptr;
    // The values the page tests print: a name, an EIN, an amount of
    // 1,234,567 and a loss of 4,500, the answer given, status "B" and one
    // row with the description given.
    void FillSample(const QString& answer, const QString& rowDesc);
};

// A page over "DmPrintFix": name, EIN, two amounts, a Yes/No pair, a box
// with an OnPrintX predicate and one of three status boxes.
class TFmPrintFixturePage final : public TPrintPageForm {
public:
    TFmPrintFixturePage();
};

// A forms folder made in `folder` with the IRS's Schedule B (Form 990) of
// the program's forms and a 2024 map of TFmPrintFixturePage onto its page 1:
// the name and EIN in theirs, the amount in the total of the special rule, the
// loss in the narrow 501(c) number box, the Yes/No pair in the general and
// first special rule boxes, the three status boxes in the organization type
// boxes and the row's description in a room of the map right of "527 political
// organization". Answers the folder.
QString MakeOfficialFixtureForms(const QString& folder);
// The 2024 map's text of MakeOfficialFixtureForms, to vary in tests.
QString OfficialFixtureMap();

struct TPdfWord {
    QString Text;
    QRectF Box;  // 96-dpi page pixels, the layouts' unit
    int Page = 0;
};

struct TPdfText {
    int Pages = 0;
    std::vector<TPdfWord> Words;
};

// A whole print page at its own size, white first, drawn by `draw`: the
// page as it prints, to hold what a screen shows against.
QImage PrintedPageImage(const std::function<void(QPainter&)>& draw);

// Draws the page into a one-page PDF file as the host prints it (letter,
// no margins, 300 dpi) and answers the file.
QString PrintPageToPdf(TPrintPageForm& page, const QString& pdfFile);

// Every word of the PDF with its box (pdftotext -bbox, run with QProcess).
// Raises std::runtime_error when pdftotext cannot run or fails.
TPdfText ReadPdfText(const QString& pdfFile);

// The words whose centre lies in the box on that page, joined by blanks in
// reading order; the box is widened by a pixel for rounding.
QString WordsInBox(const std::vector<TPdfWord>& words, int page, const QRectF& box);
// Whether every one of those words lies wholly inside the box (a pixel of slack).
bool WordsWhollyInside(const std::vector<TPdfWord>& words, int page, const QRectF& box);
// Every word of a page in reading order, joined by blanks.
QString PageText(const std::vector<TPdfWord>& words, int page);
