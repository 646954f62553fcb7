// The demo food bank's whole return saved as a PDF with its Schedule B on
// the IRS's own form (rev. December 2024, its 2024 return): the print list
// built, every page filled and drawn, the IRS pages placed under theirs and
// the file written, as the e-mail dialog saves it (QT_QPA_PLATFORM=offscreen).
// And one official page drawn on screen, where the IRS page's picture is
// rendered once and kept.

#include "bench/ReturnPdf_bench.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TPageBed& OfficialBed()
{
    static std::unique_ptr<TPageBed> bed = std::make_unique<TPageBed>();
    return *bed;
}

void BM_FoodBankReturnToPdfWithOfficialPages(benchmark::State& state)
{
    OfficialBed();
    BenchWholeReturnToPdf(state, [](const QString& path) {
        // The IRS's own words are in the file: its Schedule B is under the values.
        QProcess text;
        text.start(u"pdftotext"_s, {path, u"-"_s});
        const bool found = text.waitForFinished(60000) && text.readAllStandardOutput().contains("(Rev. December 2024)");
        return found ? std::string() : std::string("the PDF has no IRS page");
    });
}
BENCHMARK(BM_FoodBankReturnToPdfWithOfficialPages)->Unit(benchmark::kMillisecond);

// Schedule B page 2 drawn at screen size, as the preview repaints it.
void BM_OfficialPageOnScreen(benchmark::State& state)
{
    TPageBed& bed = OfficialBed();
    std::unique_ptr<TPrintPageForm> page = CreatePrintPage(u"TFmNz990SchB2"_s);
    if (!page || !FindOfficialPage(*page, u"2024"_s)) {
        state.SkipWithError("Schedule B page 2 is not on its official form");
        return;
    }
    (void)bed;
    QImage image(PrintPageWidth, PrintPageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        SetupPageWindow(painter, QRectF(image.rect()));
        DrawPrintPage(painter, *page);
    }
}
BENCHMARK(BM_OfficialPageOnScreen)->Unit(benchmark::kMillisecond);

}  // namespace
