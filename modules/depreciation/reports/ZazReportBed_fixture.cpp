/*
 * Test bed for the depreciation reports. It builds groups, assets and book rows in the register's
 * schedules, renders a report routine into a metafile document, turns the pages into stable text,
 * and compares that text with golden files or checks its layout. TReportRun sets up the print
 * groups, then Render runs the routine between the print variable set-up and teardown.
 */
#include "modules/depreciation/reports/ZazReportBed_fixture.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/reports/clZazPrint.h"

#include "host/runtime/calc/CalcSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace ZazReportBed {

void Fill(TCalcSchedule& table, int row, TCells cells)
{
    // Each cell is set by column name on the given row. An empty list changes nothing.
    for (const auto& [column, value] : cells)
        table.GetSchItem(row, column)->SetText(value);
}

int Group(TDmDClc& dm, const QString& description, TCells more)
{
    const int g = dm.soAssetGroups->AddRow();
    Fill(*dm.soAssetGroups, g, {{u"Description"_s, description}, {u"DefaultAssetType"_s, u"P"_s},
                                {u"DefaultMethod"_s, u"M"_s}, {u"DefaultLife"_s, u"5"_s}});
    // The extra cells go in after the defaults so they override them. For example, DefaultLife 7
    // replaces 5.
    Fill(*dm.soAssetGroups, g, more);
    return g;
}

int Asset(TDmDClc& dm, int g, const QString& description, const QString& acquired, const QString& cost,
          const QString& life, TCells more, const QString& books)
{
    // The ID counter is never reset. Asset IDs keep rising across every register built in the test
    // process, starting at 1.
    static int id = 0;
    TCalcSchedule& assets = *dm.soAssetGroups->Row(g)->Nested(0);
    const int a = assets.AddRow();
    Fill(assets, a, {{u"AssetID"_s, QString::number(++id)}, {u"Description"_s, description},
                     {u"DateAcq"_s, acquired}, {u"AssetType"_s, u"P"_s}});
    Fill(assets, a, more);
    TCalcSchedule& bookRows = *assets.Row(a)->Nested(0);
    // One book row is made per letter of books, so "FB" makes two rows. F gets method M and every
    // other book gets 2.
    for (const QChar letter : books) {
        const int b = bookRows.AddRow();
        Fill(bookRows, b, {{u"Book"_s, QString(letter)}, {u"Cost"_s, cost},
                           {u"Method"_s, letter == u'F' ? u"M"_s : u"2"_s}, {u"Life"_s, life}});
    }
    return a;
}

static void Register(TDmDClc& dm, const QString& books)
{
    dm.ceKeepAMT->SetText(u"Y"_s);
    // AMT is always kept. More than two book letters also turns on the ACE, internal, state and
    // other books.
    if (books.size() > 2) {
        dm.ceKeepACE->SetText(u"Y"_s);
        dm.ceKeepInt->SetText(u"Y"_s);
        dm.ceKeepState->SetText(u"Y"_s);
        dm.ceKeepOther->SetText(u"Y"_s);
    }
    const int office = Group(dm, u"Office Equipment"_s);
    Asset(dm, office, u"Copier"_s, u"03/15/22"_s, u"12000"_s, u"5"_s, {}, books);
    Asset(dm, office, u"Laptops"_s, u"02/01/24"_s, u"6000"_s, u"5"_s, {{u"PercentBusOvr"_s, u"50"_s}}, books);
    Asset(dm, office, u"Old printer"_s, u"06/01/20"_s, u"2500"_s, u"5"_s, {{u"Sold"_s, u"08/15/24"_s}}, books);
    const int vehicles = Group(dm, u"Vehicles"_s);
    Asset(dm, vehicles, u"Pickup truck"_s, u"04/10/23"_s, u"38000"_s, u"5"_s, {}, books);
    Asset(dm, vehicles, u"Forklift"_s, u"09/01/24"_s, u"21000"_s, u"7"_s, {}, books);
    const int land = Group(dm, u"Land Improvements"_s);
    Asset(dm, land, u"Parking lot"_s, u"01/05/19"_s, u"45000"_s, u"15"_s, {}, books);
}

void NumberedAssets(TDmDClc& dm, int group, int count, const QString& stem, const QString& acquired,
                    const QString& cost, const QString& life, TCells more, const QString& books)
{
    for (int i = 0; i < count; ++i)
        Asset(dm, group, stem + u' ' + QString::number(i + 1), acquired, cost, life, more, books);
}

void SixAssets(TDmDClc& dm) { Register(dm, u"FA"_s); }
void SixAssetsEveryBook(TDmDClc& dm) { Register(dm, u"FACBSO"_s); }

TReportRun::TReportRun(const QStringList& reports, const QStringList& groups, const QString& books,
                       const std::function<void()>& routine, bool interim)
{
    // The print object is made on first use and then reused by later runs.
    if (!DPrint)
        CreateDPrint();
    DPrint->InterimReports = interim;
    DPrint->SetupGroups(reports, groups, books);
    Render(routine);
}

TReportRun::TReportRun(const std::function<void()>& routine) { Render(routine); }

void TReportRun::Render(const std::function<void()>& routine)
{
    mfDoc = &Doc;
    // The guard tears down the print variables and clears mfDoc even when the routine throws.
    const auto done = qScopeGuard([] {
        DonePrintVariablesAndProcedures();
        mfDoc = nullptr;
    });
    InitPrintVariablesAndProcedures(1);
    // The routine prints into Doc only while mfDoc points at it. Finish closes the document
    // afterwards.
    routine();
    Doc.Finish();
}

QString TReportRun::Text() const { return GridText(Doc); }

QString GridText(const TmetafileSupp& doc)
{
    // The date a report was printed is the one thing of a page that changes
    // from day to day.
    static const QRegularExpression printed(u"\\(Printed \\d\\d/\\d\\d/\\d\\d\\)"_s);
    QStringList all;
    for (int i = 0; i < doc.GetCount(); ++i) {
        QStringList lines = doc.PageLines(i);
        for (QString& line : lines) {
            line.replace(printed, u"(Printed MM/DD/YY)"_s);
            // Trailing blanks and then trailing empty lines are dropped, so padding differences
            // never change the text.
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
        }
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        // Page markers count from 1.
        all << u"=== page %1 ==="_s.arg(i + 1);
        all << lines;
    }
    return all.join(u'\n') + u'\n';
}

QStringList Printed(const QStringList& page)
{
    QStringList lines;
    // Blank lines are dropped, so an index counts only the lines that carry ink.
    for (const QString& line : page)
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

QStringList AssetsThatQualify()
{
    QStringList passing;
    TCurrentAsset asset(DmDClc->Ctx());
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g)
        for (int a = 0; a < groups.Row(g)->Nested(0)->RowCount(); ++a) {
            // Every row is loaded with LoadRecord, with no skipping as ForEachRegisterAsset does.
            asset->LoadRecord(g, a);
            if (AssetQualifies())
                passing << asset->Description;
        }
    return passing;
}

void ExpectNoTextRunsIntoAnother(const TmetafileSupp& doc, const QString& what)
{
    for (int p = 0; p < doc.GetCount(); ++p) {
        std::vector<TTextRecord> texts = doc.PageText(p);
        // Sorting by line, then column, puts neighbours on the same line next to each other.
        std::sort(texts.begin(), texts.end(), [](const TTextRecord& a, const TTextRecord& b) {
            return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
        });
        for (size_t i = 1; i < texts.size(); ++i) {
            const TTextRecord& a = texts[i - 1];
            const TTextRecord& b = texts[i];
            const QString inkA = a.Text.trimmed(), inkB = b.Text.trimmed();
            if (a.Line != b.Line || inkA.isEmpty() || inkB.isEmpty())
                continue;
            // Column 10 with text "  Cost " has ink from column 12 to 10+2+4-1 = 15, so the next
            // text's first ink must come after 15.
            const int lastInk = a.Column + int(a.Text.indexOf(inkA) + inkA.size()) - 1;
            const int firstInk = b.Column + int(b.Text.indexOf(inkB));
            EXPECT_LT(lastInk, firstInk) << what.toStdString() << " page " << p + 1 << " line " << a.Line << ": \""
                                         << a.Text.toStdString() << "\" runs into \"" << b.Text.toStdString() << '"';
        }
    }
}

void ExpectGolden(const QString& name, const QString& text)
{
    const QString path = QStringLiteral(PARVEN_SOURCE_DIR "/modules/depreciation/reports/golden/") + name + u".txt"_s;
    // In update mode the text is written and the function returns without comparing.
    if (qEnvironmentVariable("ZAZ_GOLDEN_UPDATE") == u"1") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(text.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly))
        << "no golden file " << path.toStdString() << " (run with ZAZ_GOLDEN_UPDATE=1 to write it)";
    const QStringList want = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList got = text.split(u'\n');
    // Lines past the end of either side compare as empty. Only the first difference is reported.
    for (int i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (want.value(i) != got.value(i)) {
            ADD_FAILURE() << name.toStdString() << ".txt line " << i + 1 << "\n want: \"" << want.value(i).toStdString()
                          << "\"\n  got: \"" << got.value(i).toStdString() << "\"";
            return;
        }
    }
}

void ExpectOnePageGolden(const TReportRun& run, const QString& name)
{
    // The page count is asserted first, so a multi-page run never reaches the golden comparison.
    ASSERT_EQ(run.Count(), 1) << run.Text().toStdString();
    ExpectGolden(name, run.Text());
}

}  // namespace ZazReportBed
