/*
 * Builds what print-page tests share: a data module of six single values plus a two-column row
 * table, a page that prints them through differently set elements, and helpers that turn a page
 * into an image or a letter PDF. A test fills the module with FillSample, prints with
 * PrintPageToPdf, reads the file with ReadPdfText and then asks WordsInBox, WordsWhollyInside or
 * PageText about boxes in the layouts' 96-dpi unit. MakeOfficialFixtureForms writes a forms folder
 * whose map ties this page's element names to form fields.
 */
#include "host/runtime/print/PrintPages_fixture.h"
#include <QPdfWriter>
#include <QPainter>
#include <QPageSize>

#include "host/runtime/calc/CalcDef.h"

#include <BuildPaths.h>

#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

using namespace CalcDef;
using namespace Qt::StringLiterals;

// The names given here, under the module name DmPrintFix, are the ones the page's element paths
// spell out, for example DmPrintFix.ceName and DmPrintFix.soRows.Desc.#0.
TDmPrintFixture::TDmPrintFixture() : TControlledDataModule(u"DmPrintFix"_s)
{
    CalcLayer->Build({
        Limbo(u"ioValues"_s, nullptr,
              {El(u"ceName"_s, &ceName), El(u"ceEIN"_s, &ceEIN), El(u"ceAmount"_s, &ceAmount),
               El(u"ceLoss"_s, &ceLoss), El(u"ceAnswer"_s, &ceAnswer), El(u"ceStatus"_s, &ceStatus)}),
        Table(u"ROWS$"_s, u"ioRows"_s, nullptr, u"soRows"_s, &soRows, {Col(u"Desc"_s), Col(u"Amount"_s)}),
    });
}

void TDmPrintFixture::FillSample(const QString& answer, const QString& rowDesc)
{
    ceName->SetText(u"Acme Community Foundation"_s);
    ceEIN->SetText(u"12-3456789"_s);
    ceAmount->SetText(u"1234567"_s);
    ceLoss->SetText(u"-4500"_s);
    ceAnswer->SetText(answer);
    ceStatus->SetText(u"B"_s);
    // Each call appends a new row, so calling FillSample twice on one module leaves two rows,
    // while the page prints only the Desc of row #0.
    soRows->GetSchItem(soRows->AddRow(), u"Desc"_s)->SetText(rowDesc);
}

TFmPrintFixturePage::TFmPrintFixturePage()
{
    SetScrollBack(u"990 p1"_s, u"2023"_s);
    TQoElement* e = AddElement(u"Pg1Name"_s, u"DmPrintFix.ceName"_s, 96, 60, 360);
    e->MaxLength = 36;
    e = AddElement(u"Pg1EIN"_s, u"DmPrintFix.ceEIN"_s, 600, 60, 120);
    e->MaxLength = 11;
    e->Alignment = taRightJustify;
    e = AddElement(u"QoElement1"_s, u"DmPrintFix.ceAmount"_s, 560, 200, 160);
    e->Currency = true;
    e->Alignment = taRightJustify;
    e->MaxLength = 15;
    e = AddElement(u"QoElement2"_s, u"DmPrintFix.ceLoss"_s, 560, 230, 160);
    e->Currency = true;
    e->Alignment = taRightJustify;
    e->MaxLength = 15;
    e = AddElement(u"QoElement3"_s, u"DmPrintFix.ceAnswer"_s, 600, 300, 16);
    e->BoolPrint = bpXTrue;
    e->MaxLength = 1;
    e = AddElement(u"QoElement4"_s, u"DmPrintFix.ceAnswer"_s, 660, 300, 16);
    e->BoolPrint = bpXFalse;
    e->MaxLength = 1;
    const QStringList statuses = {u"A"_s, u"B"_s, u"C"_s};
    // QoElement5 to QoElement7 all read ceStatus, and each predicate captures its own letter by
    // value, so with status "B" only QoElement6 (i = 1) matches. These names must stay in step
    // with OfficialFixtureMap.
    for (int i = 0; i < 3; ++i) {
        e = AddElement(u"QoElement"_s + QString::number(5 + i), u"DmPrintFix.ceStatus"_s, 100 + 60 * i, 360, 16);
        e->BoolPrint = bpXTrue;
        e->MaxLength = 1;
        const QString wanted = statuses[i];
        e->OnPrintX = [wanted](ICalcElement* value) { return value && value->AsText() == wanted; };
    }
    e = AddElement(u"QoElement8"_s, u"DmPrintFix.soRows.Desc.#0"_s, 96, 420, 400);
    e->MaxLength = 40;
    // Runs after every AddElement so each element gets the handler; the lambda captures this, so
    // the page must outlive any printing of its elements.
    for (TQoElement* element : Elements())
        element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
}

QImage PrintedPageImage(const std::function<void(QPainter&)>& draw)
{
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    SetupPageWindow(painter, QRectF(image.rect()));
    draw(painter);
    return image;
}

QString PrintPageToPdf(TPrintPageForm& page, const QString& pdfFile)
{
    QPdfWriter writer(pdfFile);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    QPainter painter(&writer);
    SetupPageWindow(painter, QRectF(0, 0, writer.width(), writer.height()));
    DrawPrintPage(painter, page);
    painter.end();
    return pdfFile;
}

TPdfText ReadPdfText(const QString& pdfFile)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, pdfFile, u"-"_s});
    // A 60-second timeout, a crash or a nonzero exit all throw, with pdftotext's error output in
    // the message.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + pdfFile.toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
    const QString html = QString::fromUtf8(process.readAllStandardOutput());

    TPdfText result;
    static const QRegularExpression tag(
        uR"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    // pdftotext gives boxes in PDF points, and scale turns them into 96-dpi pixels: a letter page
    // 612 points wide gives 816 / 612 = 1.333, the same as this start value, so an xMin of 72
    // becomes 96.
    double scale = 96.0 / 72.0;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++result.Pages;
            scale = 816.0 / m.captured(1).toDouble();
            continue;
        }
        QString text = m.captured(7);
        // &amp; is undone last so that a word written as "&amp;lt;" ends as "&lt;" instead of
        // being turned into "<".
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s)
            .replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        const double x0 = m.captured(3).toDouble() * scale, y0 = m.captured(4).toDouble() * scale;
        const double x1 = m.captured(5).toDouble() * scale, y1 = m.captured(6).toDouble() * scale;
        result.Words.push_back({text, QRectF(QPointF(x0, y0), QPointF(x1, y1)), result.Pages});
    }
    return result;
}

namespace {

std::vector<const TPdfWord*> InBox(const std::vector<TPdfWord>& words, int page, const QRectF& box)
{
    const QRectF slack = box.adjusted(-1, -1, 1, 1);
    std::vector<const TPdfWord*> found;
    for (const TPdfWord& w : words)
        if (w.Page == page && slack.contains(w.Box.center()))
            found.push_back(&w);
    // Centres more than 3 pixels apart vertically are on different lines, top first; closer ones
    // are one line, sorted left to right. Centres at y 100 and 102.5 count as one line.
    std::sort(found.begin(), found.end(), [](const TPdfWord* a, const TPdfWord* b) {
        if (qAbs(a->Box.center().y() - b->Box.center().y()) > 3)
            return a->Box.center().y() < b->Box.center().y();
        return a->Box.left() < b->Box.left();
    });
    return found;
}

}  // namespace

QString WordsInBox(const std::vector<TPdfWord>& words, int page, const QRectF& box)
{
    QStringList parts;
    for (const TPdfWord* w : InBox(words, page, box))
        parts << w->Text;
    return parts.join(u' ');
}

bool WordsWhollyInside(const std::vector<TPdfWord>& words, int page, const QRectF& box)
{
    // A glyph's box reaches above and below the type by the font's ascent
    // and descent; sideways it must stay in the box.
    const QRectF slack = box.adjusted(-1.5, -4, 1.5, 4);
    // Words are chosen by centre, and each must then fit the box widened by 1.5 pixels sideways
    // and 4 above and below. A word centred in the box that runs past its side gives false; no
    // words at all gives true.
    for (const TPdfWord* w : InBox(words, page, box))
        if (!slack.contains(w->Box))
            return false;
    return true;
}

QString PageText(const std::vector<TPdfWord>& words, int page)
{
    // Starts 10 pixels before the origin and spans 900 by 1100, more than a letter page of 816 by
    // 1056 at 96 dpi, so every word of the page is inside.
    return WordsInBox(words, page, QRectF(-10, -10, 900, 1100));
}

QString OfficialFixtureMap()
{
    const QString p1 = u"topmostSubform[0].Page1[0]."_s;
    return u"# the fixture page on Schedule B page 1\n"
           u"form\t2025/f990sb.pdf\t1\n"
           u"room\tDescRoom\t400, 570, 576, 582\n"_s +
           u"Pg1Name\t"_s + p1 + u"f1_1[0]\n"_s + u"Pg1EIN\t"_s + p1 + u"f1_2[0]\n"_s +
           u"QoElement1\t"_s + p1 + u"f1_4[0]\n"_s + u"QoElement2\t"_s + p1 + u"f1_3[0]\n"_s +
           u"QoElement3\t"_s + p1 + u"c1_2[0]\n"_s + u"QoElement4\t"_s + p1 + u"c1_3[0]\n"_s +
           u"QoElement5\t"_s + p1 + u"c1_1[0]\n"_s + u"QoElement6\t"_s + p1 + u"c1_1[1]\n"_s +
           u"QoElement7\t"_s + p1 + u"c1_1[2]\n"_s + u"QoElement8\tDescRoom\n"_s;
}

QString MakeOfficialFixtureForms(const QString& folder)
{
    const QDir source(QStringLiteral(PARVEN_SOURCE_DIR "/forms/irs"));
    const QDir target(folder);
    for (const QString& file : {u"2025/f990sb.pdf"_s, u"fields/2025/f990sb.tsv"_s}) {
        // Parent folders are made first because QFile::copy does not create them; it also fails
        // when the target already exists, so the folder must not hold these files yet.
        QDir().mkpath(QFileInfo(target.filePath(file)).absolutePath());
        if (!QFile::copy(source.filePath(file), target.filePath(file)))
            throw std::runtime_error("the fixture forms cannot be copied: " + file.toStdString());
    }
    QDir().mkpath(target.filePath(u"maps/2024"_s));
    QFile map(target.filePath(u"maps/2024/TFmPrintFixturePage.tsv"_s));
    if (!map.open(QIODevice::WriteOnly) || map.write(OfficialFixtureMap().toUtf8()) < 0)
        throw std::runtime_error("the fixture map cannot be written");
    return folder;
}
