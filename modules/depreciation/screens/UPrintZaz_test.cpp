// The report page as a preparer uses it: what it offers on each tab prints,
// and the e-mail sends the one PDF of the choice, whole, once.

#include "modules/depreciation/screens/UPrintZaz.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/ZazReportBed_fixture.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/app/email/DgSendEMail.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// Fixture that routes each test's printing through hooks. Forms print via PrintForm, the progress
// display is off and the preview window does nothing, so a preview click builds the print list
// without showing it. TearDown restores the saved preview hook and clears the other two, so no
// test leaves its hooks set for the next one.
class PrintPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
        TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
        // The current preview hook is saved only so TearDown can put it back; the other two hooks
        // are reset to nullptr instead.
        FPreview = ShowZazPreviewWindow;
        ShowZazPreviewWindow = [](QPrinter*, TPrintList&) {};
    }
    void TearDown() override
    {
        ShowZazPreviewWindow = FPreview;
        TReturn::HostPrintForm = nullptr;
        TFmPrintZaz::OnSetupPrint = nullptr;
    }

    std::function<void(QPrinter*, TPrintList&)> FPreview;
    // Answers the texts of all rows in list order, selected or not; an empty list gives an empty
    // QStringList.
    static QStringList Items(const QListWidget* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    // Clears every selection first, so exactly one row ends up chosen; row must be below
    // list->count().
    static void ChooseOnly(QListWidget* list, int row)
    {
        list->clearSelection();
        list->item(row)->setSelected(true);
    }
};

// Counts pages by running the external pdfinfo tool and reading its "Pages:" line. Answers -1 when
// the tool does not finish within 30 seconds or prints no such line, so a page-count check fails
// rather than passes when pdfinfo is absent.
int PdfPages(const QString& path)
{
    QProcess info;
    info.start(u"pdfinfo"_s, {path});
    if (!info.waitForFinished(30000))
        return -1;
    const auto found = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(info.readAllStandardOutput()));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

// Whether the file is a PDF its writer finished: the header, and the end
// of file marker the writer puts last.
bool WholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Only the last 32 bytes are searched for "%%EOF", so a file cut off after an earlier marker
    // still fails.
    return bytes.startsWith("%PDF-") && bytes.right(32).contains("%%EOF");
}

// Selects every item on the case's tab and e-mails the choice. The driver records what the send
// dialog holds at the moment it opens, so the checks see the attachment as it was offered. Page
// count must equal the return's print list count for standard reports, or one page per item for
// tax forms.
TEST_F(PrintPage, TheEMailSendsTheOneWholePdfOfEveryChosenItemOnce)
{
    struct Case {
        TFmPrintZaz::TTab tab;
        const char16_t* fileName;
        const char16_t* title;
    };
    // The tax forms of the demo corporation's register go the same way (module/walk).
    const Case cases[] = {
        {TFmPrintZaz::tabStandard, u"Depreciation Standard Reports 2024.pdf", u"Depreciation Standard Reports"},
    };
    // Groups and the regular and AMT books are chosen once, before the loop, so every case shares
    // the same choice.
    TZazScreenBed bed(ZazReportBed::SixAssetsEveryBook);
    TFmPrintZaz page;
    page.PageFormActivate();
    page.lsGroup->selectAll();
    page.cbBooks[biReg]->setChecked(true);
    page.cbBooks[biAMT]->setChecked(true);
    for (const Case& c : cases) {
        const QString title = QString::fromUtf16(c.title);
        SCOPED_TRACE(title.toStdString());
        // Only tabStandard and tabTaxForms are handled; any other tab value shows the tax forms.
        page.pc->setCurrentWidget(c.tab == TFmPrintZaz::tabStandard ? page.tsStandard : page.tsTaxForms);
        QListWidget* items = c.tab == TFmPrintZaz::tabStandard ? page.lsByGroup : page.lsTaxForms;
        ASSERT_GT(items->count(), 1) << "several items chosen";
        items->selectAll();

        TMessageRecorder told;
        QList<TEMailAttachment> attached;
        QString caption, subject, body;
        // partLeft starts true, so the ".part" check fails when the dialog never ran or offered no
        // attachment.
        bool wholeWhenOffered = false, partLeft = true;
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* send = dynamic_cast<TFmDgSendEMail*>(dialog);
            ASSERT_NE(send, nullptr);
            const TPARVENEMailData data = send->Data();
            attached = data.Attachments;
            caption = send->windowTitle();
            subject = data.Subject;
            body = data.Body;
            // What the client gets is there and finished when the dialog offers it.
            if (!attached.isEmpty()) {
                wholeWhenOffered = WholePdf(attached.front().Path);
                partLeft = QFileInfo::exists(attached.front().Path + u".part"_s);
            }
        });
        // An empty answer means nothing was made; the messages the page showed are printed to
        // explain why.
        const QString pdf = page.bbEMailClick();
        ASSERT_FALSE(pdf.isEmpty()) << told.Texts().join(u'\n').toStdString();
        // The PDF is removed at the end of each iteration, even when a later assertion fails.
        const auto remove = qScopeGuard([pdf] { QFile::remove(pdf); });
        EXPECT_EQ(driver.Shown, 1);
        ASSERT_EQ(attached.size(), 1) << "one PDF holds all " << items->count() << " items";
        EXPECT_EQ(attached.front().Path, pdf);
        EXPECT_TRUE(wholeWhenOffered);
        EXPECT_FALSE(partLeft);
        EXPECT_TRUE(pdf.endsWith(QString::fromUtf16(c.fileName))) << pdf.toStdString();
        EXPECT_EQ(subject, title);
        EXPECT_TRUE(caption.startsWith(u"Sending "_s + title + u" to client ("_s)) << caption.toStdString();
        EXPECT_TRUE(body.remove(u'\r').startsWith(u"Attached are the "_s + title + u" for:\n  "_s))
            << body.toStdString();
        // Every page of every chosen item is in it.
        EXPECT_EQ(PdfPages(pdf), c.tab == TFmPrintZaz::tabStandard ? bed.Return().GetPrintListCount() : items->count());
    }
}

TEST_F(PrintPage, PrintMakesTheCopiesTheDialogAsksForOrNothingWhenCancelled)
{
    struct Case {
        const char* name;
        bool accepted;
        int copies;
    };
    TZazScreenBed bed(ZazReportBed::SixAssetsEveryBook);
    TMessageRecorder told;
    TFmPrintZaz page;
    page.PageFormActivate();
    page.lsGroup->selectAll();
    page.cbBooks[biReg]->setChecked(true);
    // A PDF in the temp folder stands in for the printer. It is removed before each case, so a
    // file left by "two copies" cannot satisfy the cancelled check.
    const QString paper = QDir::temp().filePath(u"ZazPrintPagePaper.pdf"_s);
    for (const Case& c : {Case{"two copies", true, 2}, Case{"cancelled", false, 1}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(paper);
        // The print dialog's answer: a PDF file stands in for the printer.
        TFmPrintZaz::OnSetupPrint = [&](TPrintReturnSetup& setup) {
            setup.ShowProgress = false;
            setup.AskPrintChoice = [&](const QString&, const QStringList&) {
                TPrintChoice choice;
                choice.Accepted = c.accepted;
                choice.Copies = c.copies;
                choice.PdfFile = paper;
                return choice;
            };
        };
        page.bbAllClick();
        if (!c.accepted) {
            EXPECT_FALSE(QFile::exists(paper));
            continue;
        }
        ASSERT_TRUE(QFile::exists(paper)) << told.Texts().join(u'\n').toStdString();
        // Copies follow one another whole: with a 5-page print list and 2 copies, the file has 10
        // pages.
        EXPECT_EQ(PdfPages(paper), c.copies * bed.Return().GetPrintListCount()) << "whole copies, one after the other";
    }
    QFile::remove(paper);
}

TEST_F(PrintPage, EveryReportOfferedForYearEndOrInterimPrintsPages)
{
    TZazScreenBed bed(ZazReportBed::SixAssetsEveryBook);
    TMessageRecorder told;
    TFmPrintZaz page;
    page.PageFormActivate();
    page.lsGroup->selectAll();
    page.cbBooks[biReg]->setChecked(true);
    // Eleven months: the additions and the printer sold in August fall in them.
    page.cmInterim->setCurrentIndex(page.cmInterim->findText(u"Nov 2024"_s));
    ASSERT_GE(page.cmInterim->currentIndex(), 0);

    struct Case {
        const char* name;
        bool interim;
    };
    // Year end, interim, then year end again, so the projections are seen to leave with interim
    // and come back.
    for (const Case& c : {Case{"year end", false}, Case{"interim", true}, Case{"year end again", false}}) {
        SCOPED_TRACE(c.name);
        (c.interim ? page.cbInterim : page.cbYearEnd)->click();
        const QStringList offered = Items(page.lsByGroup);
        ASSERT_FALSE(offered.isEmpty());
        EXPECT_FALSE(offered.contains(u"Form 4562 - Detail Backup"_s, Qt::CaseInsensitive))
            << "it prints with the tax forms, not from this list";
        // The projections are of year-end figures only; they come back when year end does.
        for (const QString& projection : {u"5-year Depreciation Projection"_s, u"5-year Projection Summary"_s})
            EXPECT_EQ(offered.contains(projection), !c.interim) << projection.toStdString();
        for (int row = 0; row < offered.size(); ++row) {
            SCOPED_TRACE(offered[row].toStdString());
            // Each offered report is previewed alone. Messages are cleared first, so each row's
            // check sees only the messages from its own preview.
            ChooseOnly(page.lsByGroup, row);
            told.Messages.clear();
            page.bbPreviewClick();
            EXPECT_GT(bed.Return().GetPrintListCount(), 0) << told.Texts().join(u'\n').toStdString();
            EXPECT_EQ(told.Texts(), QStringList()) << "nothing is reported as not printed";
            // With "Nov 2024" chosen, the interim period runs from the start of the year to the
            // month's end, giving 01/01/24-11/30/24 at the end of the company line.
            if (c.interim)
                EXPECT_TRUE(DPrint->CompanyInfo().endsWith(u"Interim Reports (01/01/24-11/30/24)"_s))
                    << DPrint->CompanyInfo().toStdString();
        }
    }
}

TEST_F(PrintPage, TaxFormsPreviewStartsOnTheFirstChosenFormOrOnTheFirstPage)
{
    TZazScreenBed bed;
    TMessageRecorder told;
    TFmPrintZaz page;
    page.PageFormActivate();
    page.pc->setCurrentWidget(page.tsTaxForms);
    // A non-default index is set first, so the -1 is seen to come from the preview rather than
    // from the bed.
    bed.Return().PreviewFormIndex = 7;
    page.bbPreviewClick();
    EXPECT_EQ(bed.Return().PreviewFormIndex, -1) << "nothing chosen: no first form";
    // The second form is chosen only when at least two are offered; with a single form, only the
    // nothing-chosen case is checked.
    if (page.lsTaxForms->count() > 1) {
        page.lsTaxForms->item(1)->setSelected(true);
        page.bbPreviewClick();
        EXPECT_EQ(bed.Return().PreviewFormIndex, 1);
    }
}

TEST_F(PrintPage, TheCustomTabShowsOnlyWithReportDefinitions)
{
    TZazScreenBed bed;
    CreateZazCustomLists();  // as the client's start makes them, in this preparer's folder
    TFmPrintZaz page;
    page.PageFormActivate();
    // Reports is the global custom report list. Freshly made, it has no definitions, so the tab
    // stays hidden and the custom group list repeats the standard one.
    ASSERT_NE(Reports, nullptr);
    EXPECT_EQ(Reports->Count(), 0);
    EXPECT_FALSE(page.pc->isTabVisible(page.pc->indexOf(page.tsCustom)));
    EXPECT_EQ(Items(page.lsCustomGroup), Items(page.lsGroup));

    TZazCustomReport* report = Reports->Add(u"Vehicles by cost"_s);
    report->ReportType = u"Schedule"_s;
    report->slFields << u"Description\t30\tDescription\tDescription\t\t1"_s;
    // The definition is written to file, and that file is removed when the test ends. ClearReports
    // is set before the second activation, which then shows the tab with the new report.
    Reports->WriteFile();
    const auto remove = qScopeGuard([] { QFile::remove(Reports->FileName()); });
    DmDClc->ClearReports = true;
    page.PageFormActivate();
    EXPECT_TRUE(page.pc->isTabVisible(page.pc->indexOf(page.tsCustom)));
    EXPECT_EQ(Items(page.lsCustomReport), QStringList{u"Vehicles by cost"_s});
    // Every listed custom report comes selected.
    EXPECT_EQ(PrintPage::Items(page.lsCustomReport).size(), page.lsCustomReport->selectedItems().size());
}

}  // namespace
