// A PDF of pages on the IRS's own form, as the program saves one: the
// values drawn by the print job, the IRS page placed under them when the
// file is finished, and a file that could not be finished never given its
// name.
#include "host/app/print/OfficialPdf.h"

#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a temporary folder holding fixture official forms, a registered fixture page
// class and filled fixture data. The return-year setting is saved because PrintYears replaces it.
class OfficialPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(Dir.isValid());
        // Builds the fixture form files in the temporary folder and points the official-forms
        // lookup at them; TearDown clears that folder setting again.
        Forms = MakeOfficialFixtureForms(Dir.filePath(u"forms"_s));
        SetOfficialFormsFolder(Forms);
        // Registering the class lets the print job make the page from the class name set in
        // Page.PageForm below.
        RegisterClass(u"TFmPrintFixturePage"_s, [](QWidget*) -> QWidget* { return new TFmPrintFixturePage; });
        Dm.ceName->SetText(u"Harbor Food Pantry"_s);
        Dm.ceEIN->SetText(u"12-3456789"_s);
        // Raw values; the first test reads them back from the PDF in printed form, with the amount
        // shown with separators.
        Dm.ceAmount->SetText(u"725000"_s);
        Dm.ceLoss->SetText(u"-45"_s);
        Dm.ceAnswer->SetText(u"Y"_s);
        Dm.ceStatus->SetText(u"C"_s);
        Dm.soRows->GetSchItem(Dm.soRows->AddRow(), u"Desc"_s)->SetText(u"Canned goods"_s);
        Page.Kind = pkForm;
        Page.Description = u"Fixture page"_s;
        Page.PageForm = u"TFmPrintFixturePage"_s;
        // ReturnYear is a std::function; keeping the previous one lets TearDown restore it for
        // later tests.
        Saved = PrintSettings().ReturnYear;
    }
    void TearDown() override
    {
        // Restored before the class is unregistered and the forms folder cleared, undoing SetUp in
        // reverse.
        PrintSettings().ReturnYear = Saved;
        UnRegisterClass(u"TFmPrintFixturePage"_s);
        SetOfficialFormsFolder(QString());
    }

    // Prints the page once for each year, one sheet each, into the PDF.
    void PrintYears(TSaveAsPDF& target, const QStringList& years)
    {
        QPdfWriter& writer = target.InitializeSaveAsPDF();
        TPrintJob job(writer);
        for (const QString& year : years) {
            // Each sheet looks up its official form by the year this setting answers at print
            // time, so one job can mix years.
            PrintSettings().ReturnYear = [year] { return year; };
            job.PrintForm(&Page);
        }
        job.End();
    }

    // Gets a field's box from the fixture page's official layout for one year. Returns an empty
    // rectangle when the page or the field has none, and the test treats that as a failure.
    QRectF FieldBox(const QString& element) const
    {
        TFmPrintFixturePage page;
        page.setObjectName(u"TFmPrintFixturePage"_s);
        // The page object only serves the lookup; its object name is what FindOfficialPage is
        // given to match.
        const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(page, u"2024"_s);
        return official && official->FieldOf(element) ? official->FieldOf(element)->Box : QRectF();
    }

    QTemporaryDir Dir;
    QString Forms;
    TDmPrintFixture Dm;
    TQoformInfo Page;
    std::function<QString()> Saved;
};

TEST_F(OfficialPdfTest, ThePdfHasTheIrsPageUnderTheValuesInTheirBoxesAndTheSubstituteWhereNoFormShips)
{
    TSaveAsPDF target(Dir.filePath(u"PDF"_s), u"Harbor"_s);
    // Two sheets on a year with a shipped form, sharing one IRS page, and one sheet on a year
    // without one.
    PrintYears(target, {u"2024"_s, u"2024"_s, u"2023"_s});
    const QString file = target.Commit();
    ASSERT_TRUE(QFileInfo::exists(file));
    // A finished Commit leaves no .part file behind.
    EXPECT_FALSE(QFileInfo::exists(file + u".part"_s));
    // Neither group nor others may read the saved PDF.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    const TPdfText text = ReadPdfText(file);
    // One PDF page for each printed sheet.
    ASSERT_EQ(text.Pages, 3);
    for (int page : {1, 2}) {
        const QString words = PageText(text.Words, page);
        // The IRS's own words, as vector text of the form.
        EXPECT_TRUE(words.contains(u"Schedule of Contributors"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"(Rev. December 2024)"_s)) << words.toStdString();
        // The values in the boxes of their fields, amounts with separators.
        struct Case {
            const char16_t* element;
            const char16_t* shown;
        };
        // Element names paired with what pdftotext should find in their boxes. An empty string
        // means the box holds nothing beyond a stripped "$" and blanks.
        for (const Case& c : {Case{u"Pg1Name", u"Harbor Food Pantry"}, Case{u"Pg1EIN", u"12-3456789"},
                              Case{u"QoElement1", u"725,000"}, Case{u"QoElement2", u"-45"},
                              Case{u"QoElement3", u"X"}, Case{u"QoElement4", u""}, Case{u"QoElement5", u""},
                              Case{u"QoElement7", u"X"}, Case{u"QoElement8", u"Canned goods"}}) {
            const QRectF box = FieldBox(QString::fromUtf16(c.element));
            ASSERT_FALSE(box.isEmpty()) << QString::fromUtf16(c.element).toStdString();
            // pdftotext reads the form's own words in a box too ("$" before an amount).
            QString inBox = WordsInBox(text.Words, page, box);
            inBox.remove(u'$');
            EXPECT_EQ(inBox.trimmed(), QString::fromUtf16(c.shown)) << QString::fromUtf16(c.element).toStdString();
        }
    }
    // No form ships for 2023: the readable substitute, its values beside captions of its own.
    const QString substitute = PageText(text.Words, 3);
    EXPECT_FALSE(substitute.contains(u"Schedule of Contributors"_s)) << substitute.toStdString();
    EXPECT_TRUE(substitute.contains(u"Harbor Food Pantry"_s)) << substitute.toStdString();
    EXPECT_TRUE(substitute.contains(u"725,000"_s)) << substitute.toStdString();
    // The IRS page is one object however many sheets it is under; its fields are not carried.
    EXPECT_LT(QFileInfo(file).size(), QFileInfo(Forms + u"/2025/f990sb.pdf"_s).size() + 60 * 1024);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Neither the IRS file's interactive form nor its XFA data reaches the output.
    EXPECT_FALSE(bytes.contains("/AcroForm"));
    EXPECT_FALSE(bytes.contains("/XFA"));
}

// The second save prints on a form whose file is then removed, so placing fails inside Commit.
TEST_F(OfficialPdfTest, APdfWhoseIrsFormCannotBePlacedIsNotSavedAndTheEarlierCopyStays)
{
    TSaveAsPDF first(Dir.filePath(u"PDF"_s), u"Harbor"_s);
    PrintYears(first, {u"2023"_s});
    const QString file = first.Commit();
    // Size of the first, good copy, compared again after the failed save.
    const qint64 earlier = QFileInfo(file).size();

    TSaveAsPDF second(Dir.filePath(u"PDF"_s), u"Harbor"_s);
    QPdfWriter& writer = second.InitializeSaveAsPDF();
    {
        TPrintJob job(writer);
        PrintSettings().ReturnYear = [] { return u"2024"_s; };
        job.PrintForm(&Page);
        job.End();
    }
    // The IRS file went away after the page was drawn on it.
    QFile::setPermissions(Forms + u"/2025/f990sb.pdf"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QFile::remove(Forms + u"/2025/f990sb.pdf"_s));
    try {
        // Commit must throw; reaching the next line means the failure went unreported.
        second.Commit();
        ADD_FAILURE() << "a PDF without its IRS form was reported saved";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"was not saved"_s)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(u"The earlier copy was kept"_s)) << e.Message().toStdString();
    }
    // The earlier PDF keeps its size and no partial file is left.
    EXPECT_EQ(QFileInfo(file).size(), earlier);
    EXPECT_FALSE(QFileInfo::exists(file + u".part"_s));
}

// Calls PlaceOfficialUnderlays directly on a one-page file drawn with QPainter.
TEST_F(OfficialPdfTest, PlacingNamesWhatItCannotPlace)
{
    const QString file = Dir.filePath(u"one.pdf"_s);
    {
        QPdfWriter writer(file);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), u"values"_s);
    }
    const QString irs = Forms + u"/2025/f990sb.pdf"_s;
    struct Case {
        const char* what;
        TPdfUnderlays::TUnderlay underlay;
        const char16_t* reason;
    };
    // Underlays are sheet, IRS file and IRS page, all zero-based. Sheet 1 and page 4 are past the
    // end. A missing file fails inside qpdf and gets the general message.
    for (const Case& c : {Case{"a sheet the file lacks", {1, irs, 0}, u"it has no page 2"},
                          Case{"a page the form lacks", {0, irs, 4}, u"has no page 5"},
                          Case{"a form that is not there", {0, irs + u".gone"_s, 0}, u"could not be placed"}})
        EXPECT_TRUE(PlaceOfficialUnderlays(file, {c.underlay}).contains(QString::fromUtf16(c.reason))) << c.what;
    // An empty list answers empty and leaves the file alone.
    EXPECT_EQ(PlaceOfficialUnderlays(file, {}), QString());
    // The fourth IRS page placed under sheet 0 succeeds, and its own words then read on the sheet.
    EXPECT_EQ(PlaceOfficialUnderlays(file, {{0, irs, 3}}), QString());
    EXPECT_TRUE(PageText(ReadPdfText(file).Words, 1).contains(u"Part III"_s));
}

}  // namespace
