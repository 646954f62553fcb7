// A preparer's round through the demo corporation's depreciation in the
// shell's main window: opened from the client list, an asset added in a
// group's grid, a file of assets imported, the schedule printed to a PDF,
// and the client closed and opened again with every asset still there.

#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/app/Return.h"
#include "host/app/email/DgSendEMail.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm4797.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PagesIn.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/DzCustReports.h"
#include "modules/depreciation/reports/DzCustomBooks.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/UPrintZaz.h"
#include "modules/depreciation/screens/UQueryDesign.h"
#include "modules/depreciation/screens/UReportDesign.h"
#include "modules/depreciation/screens/UZazGrid.h"
#include "modules/depreciation/screens/UZazSummary.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgAsset.h"
#include "modules/depreciation/screens/dgDImport.h"
#include "modules/depreciation/screens/dgGroup.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The assets of every group by description.
QStringList AssetDescriptions()
{
    // Walks every row of the group schedule; column 0 of each group row holds that group's own
    // asset schedule, whose Description texts are collected in order. Duplicates are kept, and a
    // register with no groups gives an empty list.
    QStringList found;
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    for (int g = 0; g < groups.RowCount(); ++g) {
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        for (int a = 0; a < assets.RowCount(); ++a)
            found << assets.GetSchItem(a, u"Description"_s)->Text();
    }
    return found;
}

// Line 22 of every Form 4562 the bridge holds.
qint64 Form4562Total()
{
    // Adds TotalZaz over every row of the seven bridge schedules, so an empty bridge adds nothing.
    // The tests read this sum before and after a change and compare the difference with the grid's
    // change.
    qint64 total = 0;
    for (TCalcSchedule* bridge : {dm4562->so4562RetBridge, dm4562->so4562SchCBridge, dm4562->so4562SchEBridge,
                                  dm4562->so4562SchFBridge, dm4562->so45622106Bridge, dm4562->so45624835Bridge,
                                  dm4562->so4562SchABridge})
        for (int e = 0; e < bridge->RowCount(); ++e)
            total += bridge->GetSchItem(e, u"TotalZaz"_s)->AsAmount();
    return total;
}

// Turns a label's figure into a whole number by dropping the thousands separators: "1,234,567"
// becomes 1234567. Text that is not a plain integer after trimming gives 0, because that is what
// QString::toLongLong returns on failure.
qint64 Amount(const QLabel* label)
{
    QString digits = label->text();
    digits.remove(u',');
    return digits.trimmed().toLongLong();
}

// The PDF's words, page after page.
QString PdfText(const QString& path)
{
    // PDF pages are numbered from 1 up to pdf.Pages. Joining the pages with a newline keeps a
    // pattern such as " +" from matching across a page break.
    const TPdfText pdf = ReadPdfText(path);
    QStringList pages;
    for (int page = 1; page <= pdf.Pages; ++page)
        pages << PageText(pdf.Words, page);
    return pages.join(u'\n');
}

// The page shown of that class.
template <class TPage>
TPage* Shown(const QWidget& window)
{
    // Returns the first page of that class that is visible, or nullptr when none is; every caller
    // asserts on the result before using it.
    for (TPage* page : PagesIn<TPage>(window))
        if (page->isVisible())
            return page;
    return nullptr;
}

// The item of the main window's menu bar under that menu, as the preparer
// picks it (ampersands aside).
QAction* MenuItem(const TfmParven& window, const QString& menu, const QString& item)
{
    // Only visible top-level menus that have a submenu are searched, and within them only visible
    // items. Because text() returns a copy, remove(u'&') leaves the action's own text alone:
    // "&File" is compared as "File". The first match wins, and nullptr means the item is not
    // offered.
    for (QAction* top : window.xMainMenu1->actions())
        if (top->isVisible() && top->menu() && top->text().remove(u'&') == menu)
            for (QAction* action : top->menu()->actions())
                if (action->isVisible() && action->text().remove(u'&') == item)
                    return action;
    return nullptr;
}

// Selecting all before typing makes the new text replace whatever the edit held. The closing Tab
// moves focus away, so the value is left the way the preparer would leave the field.
void Enter(TSEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    TypeText(edit, text);
    PressKey(edit, Qt::Key_Tab);
}

// Each test gets a fresh main window on the demo client, plus recorders for messages and modal
// dialogs.
class ZazWalk : public ::testing::Test {
protected:
    // The print hook is installed before the window is built. processEvents lets show() finish
    // before the test looks for pages. The preparer check stops the test early if the demo
    // settings did not load.
    void SetUp() override
    {
        // The program's own printing, as the shell sets it up.
        TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
        Window = std::make_unique<TfmParven>(u'N');
        Window->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
    }
    // Any client still open is closed while the window still exists. The print hook is then
    // cleared so the next test starts without it. TaxApi is checked first because it may already
    // be gone.
    void TearDown() override
    {
        if (TaxApi && TaxApi->GetPack(prDepreciation)->ClientOpen())
            TaxApi->CloseClient();
        Window.reset();
        TReturn::HostPrintForm = nullptr;
    }

    // The demo client's folder is the one picked in the client list.
    QString Harbor() const { return Demo.Bed.ClientFolder() + u"/HARBORMA"_s; }
    // Opens the client the way the preparer does: pick the Harbor folder in the client list form,
    // then press its Depreciation button. When the package does not report an open client, the
    // recorded messages are printed to show why.
    void OpenDepreciationFromList()
    {
        auto* clients = dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
        ASSERT_NE(clients, nullptr);
        clients->SelectClient(Harbor());
        auto* depreciation = clients->findChild<QPushButton*>(u"btDepreciation"_s);
        ASSERT_NE(depreciation, nullptr);
        depreciation->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(TaxApi->GetPack(prDepreciation)->ClientOpen()) << Told.Texts().join(u'\n').toStdString();
    }
    // All messages recorded so far, one per line. An empty string means nothing was reported.
    QString Told_() const { return Told.Texts().join(u'\n'); }

    // Members are built in this order and destroyed in reverse. Settings and Demo come first, so
    // the user folder and the demo client exist before the window reads them in SetUp.
    TUserSettingsFolder Settings;
    TDemo990Client Demo{TDemo990Client::ShellControls};
    TMessageRecorder Told;
    // What the test does in each modal dialog; the dialog's own loop never runs.
    std::function<void(TQoDialog*)> InDialog;
    // The driver reads InDialog each time a dialog opens, so a test can swap handlers between
    // steps. While InDialog is empty, a dialog is left untouched.
    TDialogDriver Driver{[this](TQoDialog* dialog) {
        if (InDialog)
            InDialog(dialog);
    }};
    std::unique_ptr<TfmParven> Window;
};

TEST_F(ZazWalk, AnAssetTypedAndAFileImportedReachTheFormsThePdfAndTheNextSession)
{
    // Opening from the list is expected to land on the input summary page.
    OpenDepreciationFromList();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputSummary);
    QCoreApplication::processEvents();

    // The summary: a line a group, the register's totals below.
    auto* summary = Shown<TFmZazSummary>(*Window);
    ASSERT_NE(summary, nullptr);
    // The demo must have several groups; the summary's list shows one line per group.
    const int groups = DmDClc->soAssetGroups->RowCount();
    EXPECT_GT(groups, 1);
    EXPECT_EQ(summary->ls->count(), groups);
    // The register's cost total is read off the label, so it also has to show thousands
    // separators.
    const qint64 registerCost = Amount(summary->lbTotCost);
    EXPECT_GT(registerCost, 1'000'000) << summary->lbTotCost->text().toStdString();
    EXPECT_TRUE(summary->lbTotCost->text().contains(u',')) << "thousands separators";

    // A group's grid.
    summary->ls->setCurrentRow(0);
    summary->bbGotoSch->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputGrid) << Told_().toStdString();
    auto* grid = Shown<TFmZazGrid>(*Window);
    ASSERT_NE(grid, nullptr);
    // Baselines taken before the asset is added. The checks below compare against them by
    // difference, so they do not depend on the demo's own figures.
    const qint64 groupCost = Amount(grid->lbCost);
    const qint64 groupZaz = Amount(grid->lbCurrZaz);
    const qint64 form4562 = Form4562Total();
    EXPECT_GT(form4562, 0);

    // A new asset in the asset dialog.
    int assetDialogs = 0;
    // An ASSERT inside this handler only returns from the handler, so assetDialogs is what shows
    // afterwards whether the asset dialog came up exactly once. The three entries go through
    // Enter, so each field is left by Tab before OkClick.
    InDialog = [&](TQoDialog* dialog) {
        auto* asset = dynamic_cast<TFmDgAsset*>(dialog);
        ASSERT_NE(asset, nullptr) << dialog->metaObject()->className();
        ++assetDialogs;
        ShowActive(asset);
        Enter(asset->edDescrip, u"Harbor crane hoist"_s);
        Enter(asset->edDateAcq, u"03/15/24"_s);
        Enter(asset->edCost[biReg], u"48000"_s);
        asset->OkClick();
    };
    // The new-record command opens the modal asset dialog, which the driver hands to InDialog.
    grid->mnNewRecordClick();
    QCoreApplication::processEvents();
    ASSERT_EQ(assetDialogs, 1);
    EXPECT_TRUE(AssetDescriptions().contains(u"Harbor crane hoist"_s)) << Told_().toStdString();
    // The group's cost has to grow by exactly the typed 48,000.
    EXPECT_EQ(Amount(grid->lbCost), groupCost + 48000) << grid->lbCost->text().toStdString();
    // The asset's depreciation is the change in the grid's current-year figure: a label going from
    // 10,000 to 12,400 gives added = 2,400. Form 4562 must rise by that same 2,400.
    const qint64 added = Amount(grid->lbCurrZaz) - groupZaz;
    EXPECT_GT(added, 0) << "the new asset's depreciation";
    EXPECT_EQ(Form4562Total(), form4562 + added) << "the Form 4562 follows the register";

    // Import Assets from a small file.
    QTemporaryDir dir;
    const QString csv = dir.filePath(u"harbor-additions.csv"_s);
    {
        // The inner block destroys the QFile, which flushes and closes it before the import dialog
        // reads it. The cost 6,400 is quoted because its comma would otherwise split the field.
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Desc,Acquired,Cost\n"
                   "Dock fender set,05/01/2024,\"6,400\"\n"
                   "Forklift battery,07/22/2024,3150\n");
    }
    int importDialogs = 0;
    // The handler names the file, then calls the source file's exit handler so the file's columns
    // are listed in lsImport. For each column it picks the lsMatch row whose second tab-separated
    // field is the target: "x\tDescription" gives "Description". It then moves the pair across. If
    // no row matches, the current row is left as it was.
    InDialog = [&](TQoDialog* dialog) {
        auto* import = dynamic_cast<TFmDgDImport*>(dialog);
        ASSERT_NE(import, nullptr) << dialog->metaObject()->className();
        ++importDialogs;
        import->edSourceFile->setText(csv);
        import->edSourceFileExit();
        const std::pair<QString, QString> matches[] = {
            {u"Desc"_s, u"Description"_s}, {u"Acquired"_s, u"Date Acquired"_s}, {u"Cost"_s, u"Federal Cost"_s}};
        for (const auto& [column, field] : matches) {
            const auto found = import->lsImport->findItems(column, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << column.toStdString();
            import->lsImport->setCurrentItem(found.front());
            for (int row = 0; row < import->lsMatch->count(); ++row)
                if (import->lsMatch->item(row)->text().section(u'\t', 1, 1) == field)
                    import->lsMatch->setCurrentRow(row);
            import->BtLeftToRight->click();
        }
        // The test expects Import to be enabled only once the columns are matched.
        ASSERT_TRUE(import->bbImport->isEnabled());
        import->bbImport->click();
    };
    // The menu's Import command opens the dialog. InDialog is cleared afterwards so that a later
    // dialog is not mistaken for the import.
    FmMenuZaz()->Import1->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(importDialogs, 1);
    InDialog = nullptr;
    // The test expects the imported assets to arrive in one new group.
    EXPECT_EQ(DmDClc->soAssetGroups->RowCount(), groups + 1) << Told_().toStdString();
    EXPECT_TRUE(AssetDescriptions().contains(u"Dock fender set"_s));
    EXPECT_TRUE(AssetDescriptions().contains(u"Forklift battery"_s));

    // The schedule of the new asset's group as a PDF from the report page.
    FmMenuZaz()->mnPrint->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputReports) << Told_().toStdString();
    auto* reports = Shown<TFmPrintZaz>(*Window);
    ASSERT_NE(reports, nullptr);
    ASSERT_GT(reports->lsGroup->count(), 0);
    // The first group and the regular book are chosen, so the schedule printed is the one holding
    // the typed asset.
    reports->lsGroup->item(0)->setSelected(true);
    reports->cbBooks[biReg]->setChecked(true);
    // The progress display is turned off for this print. The scope guard removes the hook on every
    // way out of the test, including a failed ASSERT.
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    const auto reset = qScopeGuard([] { TFmPrintZaz::OnSetupPrint = nullptr; });
    // bbPDFClick returns the written file's path; an empty path means nothing was saved.
    const QString pdf = reports->bbPDFClick();
    ASSERT_FALSE(pdf.isEmpty()) << Told_().toStdString();
    // The save notice, with the path in native separators, must be the only message. It is then
    // cleared so the final check starts from nothing.
    ASSERT_EQ(Told.Texts(), QStringList{u"The reports were saved as "_s + QDir::toNativeSeparators(pdf)});
    Told.Messages.clear();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(u"Harbor crane hoist"_s)) << text.toStdString();
    // The description, the acquisition date and the cost must sit on one run of text separated
    // only by spaces. The cost may appear as 48000 or 48,000.
    EXPECT_TRUE(text.contains(QRegularExpression(u"Harbor crane hoist +03/15/24 +48,?000"_s))) << text.toStdString();

    // Closed, saved, and opened again.
    ASSERT_TRUE(TaxApi->CloseClient()) << Told_().toStdString();
    EXPECT_FALSE(TaxApi->GetPack(prDepreciation)->ClientOpen());
    OpenDepreciationFromList();
    for (const QString& asset : {u"Harbor crane hoist"_s, u"Dock fender set"_s, u"Forklift battery"_s})
        EXPECT_TRUE(AssetDescriptions().contains(asset)) << asset.toStdString();
    EXPECT_EQ(DmDClc->soAssetGroups->RowCount(), groups + 1);
    EXPECT_EQ(Told_(), QString()) << "nothing went wrong on the way";
}

TEST_F(ZazWalk, ClosingTheWindowOrFileExitLeavesTheRegisterSavedForTheClientList)
{
    // The module's File menu, merged in place of the shell's, has an Exit.
    OpenDepreciationFromList();
    // The Exit action is looked up once, with the client open, and captured by the second case.
    QAction* exit = MenuItem(*Window, u"File"_s, u"Exit"_s);
    ASSERT_NE(exit, nullptr) << "no File > Exit while the register is shown";

    // Each case is one way of leaving the module; the same checks follow both.
    struct Case {
        const char* name;
        // The File > Exit case always returns false, because triggering an action gives no answer.
        std::function<bool()> leave;  // answers whether the window closed
    };
    const Case cases[] = {
        {"the window's close box", [this] { return Window->close(); }},
        {"File > Exit", [exit] { exit->trigger(); return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the client closed, so the second one reopens it first.
        if (!TaxApi->GetPack(prDepreciation)->ClientOpen())
            OpenDepreciationFromList();
        const int groups = DmDClc->soAssetGroups->RowCount();
        // AddRow returns the new row's index. The row is named after the case, so a missing save
        // shows up as one group fewer after reopening.
        const int added = DmDClc->soAssetGroups->AddRow();
        DmDClc->soAssetGroups->GetSchItem(added, u"Description"_s)->SetText(QString::fromLatin1(c.name));

        // QWidget::close returns true only when the window really closed; here the main window
        // must refuse to close.
        EXPECT_FALSE(c.leave()) << "the program stays";
        QCoreApplication::processEvents();
        EXPECT_TRUE(Window->isVisible());
        // Leaving must close the depreciation client and bring the client list back into view.
        EXPECT_FALSE(TaxApi->GetPack(prDepreciation)->ClientOpen());
        EXPECT_NE(TaxApi->FormByClass(TfmMainMenu::ClassName()), nullptr);
        EXPECT_TRUE(TaxApi->FormByClass(TfmMainMenu::ClassName())->isVisible()) << "back at the client list";

        OpenDepreciationFromList();
        // The added group is still there after reopening, so leaving saved the register.
        EXPECT_EQ(DmDClc->soAssetGroups->RowCount(), groups + 1) << "saved on the way out";
        EXPECT_EQ(Told_(), QString());
        // The client is closed at the end of each case, so the next case starts from the client
        // list.
        ASSERT_TRUE(TaxApi->CloseClient());
    }
}

// What of the grid's asset commands the window offers: the Asset menu of
// its menu bar when it can be opened, and each asset button on the tool bar.
QString AssetCommandsOffered(const TfmParven& window)
{
    // One entry is added for the Asset menu, then one per visible asset button, in a fixed order.
    // On the grid this gives "Asset menu, Asset Maintenance, New Asset, Delete Record"; where
    // nothing is offered it gives an empty string.
    QStringList offered;
    for (QAction* top : window.xMainMenu1->actions())
        if (top->isVisible() && top->isEnabled() && top->text().remove(u'&') == u"Asset"_s)
            offered << u"Asset menu"_s;
    for (const QString& button : {u"BM_MAINTENANCE"_s, u"BM_ADD"_s, u"BM_DELREC"_s})
        if (TaxApi->GetTool(button)->isVisible())
            offered << TaxApi->GetTool(button)->text();
    return offered.join(u", "_s);
}

// The Asset menu and the asset buttons act on the grid page's rows: they
// are offered while the grid is shown and on no other page, whatever
// command the preparer ran there before (the grid's field settings are
// reached from every page).
TEST_F(ZazWalk, TheAssetMenuAndButtonsAreOfferedOnTheGridPageAlone)
{
    OpenDepreciationFromList();
    // The string expected on the grid page, in the order AssetCommandsOffered builds it.
    const QString grid = u"Asset menu, Asset Maintenance, New Asset, Delete Record"_s;
    int groups = 0;
    // Each group dialog is given the next name, "Trucks 1", "Trucks 2" and so on, then accepted.
    // Any other dialog is accepted with OkClick.
    InDialog = [&](TQoDialog* dialog) {
        if (auto* group = dynamic_cast<TFmDgGroup*>(dialog)) {
            ShowActive(group);
            Enter(group->cmGroupName, u"Trucks %1"_s.arg(++groups));
            group->bbOK->click();
        } else {
            dialog->OkClick();
        }
    };
    // A case is a sequence of menu picks, the page it must end on, and whether the asset commands
    // must be offered there.
    struct Case {
        const char* path;
        std::vector<std::pair<const char16_t*, const char16_t*>> picks;  // menu, item
        TQoformInfo* page;
        bool offered;
    };
    // Three of these cases pick New Asset Group, which is why three group dialogs are expected at
    // the end.
    const Case cases[] = {
        {"summary, Group > New Asset Group", {{u"Group", u"New Asset Group"}}, ZazPages().InputSummary, false},
        {"summary, Setup > View Fields, Group > New Asset Group",
         {{u"Setup", u"View Fields"}, {u"Group", u"New Asset Group"}},
         ZazPages().InputSummary,
         false},
        {"report page, Setup > View Fields",
         {{u"File", u"Print/Preview Reports"}, {u"Setup", u"View Fields"}},
         ZazPages().InputReports,
         false},
        {"grid, Setup > View Fields", {{u"Group", u"Go to"}, {u"Setup", u"View Fields"}}, ZazPages().InputGrid, true},
        {"grid, Group > New Asset Group", {{u"Group", u"Go to"}, {u"Group", u"New Asset Group"}}, ZazPages().InputGrid,
         true},
        {"grid, Setup > View Fields, Group > Summary",
         {{u"Group", u"Go to"}, {u"Setup", u"View Fields"}, {u"Group", u"Summary"}},
         ZazPages().InputSummary,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Every case starts from the summary page, so the page an earlier case left is not carried
        // over.
        MenuItem(*Window, u"Group"_s, u"Summary"_s)->trigger();
        for (const auto& [menu, item] : c.picks) {
            QAction* pick = MenuItem(*Window, QString::fromUtf16(menu), QString::fromUtf16(item));
            ASSERT_NE(pick, nullptr) << QString::fromUtf16(item).toStdString();
            // "Go to" opens the first group.
            (pick->menu() ? pick->menu()->actions().front() : pick)->trigger();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(TaxApi->ActivePage(), c.page) << Told_().toStdString();
        // The commands must follow the page the case ended on, not the commands run before it.
        EXPECT_EQ(AssetCommandsOffered(*Window), c.offered ? grid : QString());
    }
    // Three group dialogs, one for each case that picks New Asset Group.
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(Told_(), QString());
}

// The words of a text, blanks and rules aside, as one line.
QString Words(const QString& text)
{
    // Splits on runs of whitespace and drops tokens made only of dashes, equals signs or
    // underscores. "Cost   -----  1,200" becomes "Cost 1,200".
    QStringList words = text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    words.removeIf([](const QString& w) { return w.contains(QRegularExpression(u"^[-=_]+$"_s)); });
    return words.join(u' ');
}

// Whether the words come in the text in that order, one after the other
// or with at most two others between them (text that runs past its column
// is cut on the grid but reaches the PDF whole).
bool InOrder(const QStringList& words, const QStringList& text)
{
    // Every place where the first word appears is tried as a start. From there, each next word is
    // looked for after the previous one and must be at most three positions further on. For text
    // [A, x, y, B], the words [A, B] pass with a gap of 3, while [A, x, y, z, B] fails with a gap
    // of 4.
    for (qsizetype start = 0; start < text.size(); ++start) {
        if (text[start] != words.value(0))
            continue;
        qsizetype at = start, found = 1;
        for (; found < words.size(); ++found) {
            const qsizetype next = text.indexOf(words[found], at + 1);
            if (next < 0 || next - at > 3)
                break;
            at = next;
        }
        if (found == words.size())
            return true;
    }
    // An empty word list counts as found.
    return words.isEmpty();
}

// The print-list pages printed (all of them, or the one given), as the
// report drew them, and the PDF's pages in the same order: the PDF must say
// what the page images say.
void ExpectPdfShowsThePages(const QString& pdf, const QString& what, int onlyPage = -1)
{
    // Only print-list positions that were printed are kept: all of them, or just onlyPage. The PDF
    // must have exactly that many pages. Position p of the kept list is compared with PDF page p +
    // 1.
    const TPdfText read = ReadPdfText(pdf);
    const TPrintList& list = TfiList::GetInstance().PrintList();
    QList<int> printed;
    for (int i = 0; i < list.GetPrintListCount(); ++i)
        if (onlyPage < 0 || i == onlyPage)
            printed << i;
    ASSERT_FALSE(printed.isEmpty()) << what.toStdString() << ": nothing printed";
    ASSERT_EQ(read.Pages, printed.size()) << what.toStdString();
    for (int p = 0; p < printed.size(); ++p) {
        // Only image pages carry text lines to compare; form pages are skipped.
        const auto* image = dynamic_cast<const TImageFormInfo*>(list.GetfiPrintForm(printed[p]));
        if (!image)
            continue;  // a form page: drawn from its layout, counted above
        const QStringList pdfWords = Words(PageText(read.Words, p + 1)).split(u' ');
        int lines = 0;
        // Only the first six non-blank lines of each image page are checked, each as an ordered
        // run of words on the PDF page. lines keeps counting past six, so the later check just
        // needs at least one non-blank line.
        for (const QString& line : image->Document()->PageLines(image->Page())) {
            const QString expected = Words(line);
            if (expected.isEmpty() || ++lines > 6)
                continue;
            EXPECT_TRUE(InOrder(expected.split(u' '), pdfWords))
                << what.toStdString() << " page " << p + 1 << ": \"" << expected.toStdString() << "\" not in\n"
                << pdfWords.join(u' ').toStdString();
        }
        EXPECT_GT(lines, 0) << what.toStdString() << " page " << p + 1 << " is blank";
    }
}

// The preparer's own reports, one of each type, and a query, as the
// designers save them.
void DesignCustomReports()
{
    // A key is looked up first in the report catalogue, then among the book fields offered for the
    // cost and accumulated columns. An unknown key records a failure and yields an empty line.
    const auto line = [](const QString& key) {
        if (const DzCustReports::TCatalogueField* field = DzCustReports::CatalogueField(key))
            return DzCustReports::DefaultFieldLine(*field);
        for (const DzCustReports::TCatalogueField& field : DzCustomBooks::OfferedBookFields(u"$Cost$Accum$"_s))
            if (field.Key == key)
                return DzCustReports::DefaultFieldLine(field);
        ADD_FAILURE() << "no field " << key.toStdString();
        return QString();
    };
    // One design for each report type, each with a short list of field keys.
    const std::pair<const char16_t*, QStringList> designs[] = {
        {u"Schedule", {u"Description"_s, u"DateAcq"_s, u"Cost"_s}},
        {u"Schedule Summary", {u"Cost"_s}},
        {u"Book Comparison", {u"Description"_s, u"CostReg"_s, u"CostAMT"_s, u"AccumReg"_s, u"AccumAMT"_s}},
        {u"Book Comparison Summary", {u"CostReg"_s, u"CostAMT"_s}},
    };
    // Each report is named "Harbor " plus its type, and its fields are the default lines for its
    // keys.
    for (const auto& [type, keys] : designs) {
        TZazCustomReport* report = Reports->Add(u"Harbor "_s + QString::fromUtf16(type));
        report->ReportType = QString::fromUtf16(type);
        for (const QString& key : keys)
            report->slFields << line(key);
    }
    // Reports are written before the query is added, so both files are saved, as the designers
    // save them.
    Reports->WriteFile();
    // The query's single line lists Cost, the comparison >= and the value 10000, separated by
    // tabs.
    TZazCustomQuery* query = Querys->Add(u"Cost of 10,000 or more"_s);
    query->slFields << u"Cost\tCost\t>=\t10000\t"_s;
    Querys->WriteFile();
}

TEST_F(ZazWalk, EveryReportThePrintPageOffersGoesToAPdfThatShowsItsPages)
{
    OpenDepreciationFromList();
    // The custom report list exists once the client is open; DesignCustomReports adds to it.
    ASSERT_NE(Reports, nullptr);
    DesignCustomReports();
    FmMenuZaz()->mnPrint->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputReports) << Told_().toStdString();
    auto* page = Shown<TFmPrintZaz>(*Window);
    ASSERT_NE(page, nullptr);
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    const auto reset = qScopeGuard([] { TFmPrintZaz::OnSetupPrint = nullptr; });
    // scripts/screenshot-reports.sh keeps the PDFs to picture them.
    const QString keep = qEnvironmentVariable("PARVEN_REPORT_PDFS");

    // Counts the reports printed; it also numbers the kept copies.
    int printed = 0;
    // Each row is printed alone: the selection is cleared and only that row selected. An ASSERT
    // failing here ends only the current call of printEach. For the tax forms, a row's index is
    // also its print-list page, so onlyPage is that row.
    const auto printEach = [&](QListWidget* reports, const QString& tab, bool onePagePerRow = false) {
        for (int row = 0; row < reports->count(); ++row) {
            const QString report = reports->item(row)->text();
            SCOPED_TRACE((tab + u": "_s + report).toStdString());
            reports->clearSelection();
            reports->item(row)->setSelected(true);
            const QString pdf = page->bbPDFClick();
            ASSERT_FALSE(pdf.isEmpty()) << Told_().toStdString();
            ASSERT_EQ(Told.Texts(), QStringList{u"The reports were saved as "_s + QDir::toNativeSeparators(pdf)});
            Told.Messages.clear();
            ExpectPdfShowsThePages(pdf, report, onePagePerRow ? row : -1);
            ++printed;
            if (!keep.isEmpty()) {
                QDir().mkpath(keep);
                // Runs of characters other than letters and digits become dashes, and the count is
                // padded to two digits. The third report, "Year end Schedule", is copied as
                // "03-Year-end-Schedule.pdf".
                const QString name = QString(tab + u' ' + report).replace(QRegularExpression(u"[^A-Za-z0-9]+"_s), u"-"_s);
                const QString copy = QDir(keep).filePath(u"%1-%2.pdf"_s.arg(printed, 2, 10, QChar(u'0')).arg(name));
                // QFile::copy will not overwrite an existing file, so an older copy is removed
                // first.
                QFile::remove(copy);
                QFile::copy(pdf, copy);
            }
        }
    };

    // Standard reports: every group, every book the client keeps, year end and interim.
    page->pc->setCurrentWidget(page->tsStandard);
    // All groups are selected, and every book the client keeps is checked (only enabled boxes).
    page->lsGroup->selectAll();
    for (QCheckBox* book : page->cbBooks)
        if (book->isEnabled())
            book->setChecked(true);
    page->cbYearEnd->click();
    printEach(page->lsByGroup, u"Year end"_s);
    page->cbInterim->click();
    // Eleven months of the return's year: the demo's additions and sales fall in them.
    page->cmInterim->setCurrentIndex(page->cmInterim->findText(u"Nov 2024"_s));
    // The test stops if the list offers no "Nov 2024".
    ASSERT_GE(page->cmInterim->currentIndex(), 0);
    printEach(page->lsByGroup, u"Interim"_s);
    page->cbYearEnd->click();

    // Each tax-form row is printed on its own and checked against its print-list page.
    page->pc->setCurrentWidget(page->tsTaxForms);
    // A row of the tax forms is a page of their print list.
    printEach(page->lsTaxForms, u"Tax forms"_s, true);

    // Every tax form chosen goes to the client as one finished PDF, once.
    page->lsTaxForms->selectAll();
    // The handler reads the attachments while the send dialog is open. At that point the PDF must
    // already hold one page per listed form.
    QList<TEMailAttachment> attached;
    bool whole = false;
    InDialog = [&](TQoDialog* dialog) {
        auto* send = dynamic_cast<TFmDgSendEMail*>(dialog);
        ASSERT_NE(send, nullptr) << dialog->metaObject()->className();
        attached = send->Data().Attachments;
        whole = !attached.isEmpty() && ReadPdfText(attached.front().Path).Pages == page->lsTaxForms->count();
    };
    // bbEMailClick returns the PDF's path, which must be the single attachment.
    const QString mailed = page->bbEMailClick();
    InDialog = nullptr;
    ASSERT_EQ(attached.size(), 1) << page->lsTaxForms->count() << " forms chosen";
    EXPECT_EQ(attached.front().Path, mailed);
    EXPECT_TRUE(mailed.endsWith(u"Depreciation Forms 2024.pdf"_s)) << mailed.toStdString();
    EXPECT_TRUE(whole) << "the PDF was whole, every form in it, when the dialog offered it";

    // With the designed reports present, the Custom tab must be visible.
    ASSERT_TRUE(page->pc->isTabVisible(page->pc->indexOf(page->tsCustom)));
    page->pc->setCurrentWidget(page->tsCustom);
    page->lsCustomGroup->selectAll();
    for (QCheckBox* book : page->cbCustomBooks)
        if (book->isEnabled())
            book->setChecked(true);
    printEach(page->lsCustomReport, u"Custom"_s);
    // The same under the query.
    ASSERT_EQ(page->cmQuery->count(), 2);
    page->cmQuery->setCurrentIndex(1);
    page->cmQueryClick();
    printEach(page->lsCustomReport, u"Custom, cost of 10,000 or more"_s);
    EXPECT_GT(printed, 0);
    EXPECT_EQ(Told_(), QString()) << "nothing went wrong on the way";
}

// The tax-forms group as the client gets it: the Form 4562 of each form
// the register feeds and Form 4797 of its sales, their figures the
// register's, in a PDF read back page by page.
TEST_F(ZazWalk, TheTaxFormsPrintForms4562And4797WithTheRegistersFigures)
{
    OpenDepreciationFromList();
    FmMenuZaz()->mnPrint->trigger();
    QCoreApplication::processEvents();
    auto* page = Shown<TFmPrintZaz>(*Window);
    ASSERT_NE(page, nullptr);
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    const auto reset = qScopeGuard([] { TFmPrintZaz::OnSetupPrint = nullptr; });
    page->pc->setCurrentWidget(page->tsTaxForms);
    page->lsTaxForms->selectAll();
    // Every listed tax form is printed at once. No message may say that one cannot be printed.
    const QString pdf = page->bbPDFClick();
    ASSERT_FALSE(pdf.isEmpty()) << Told_().toStdString();
    EXPECT_FALSE(Told_().contains(u"cannot be printed"_s)) << Told_().toStdString();

    // The print list's descriptions are in page order, so index i is PDF page i + 1.
    const QStringList pages = TfiList::GetInstance().PrintList().Descriptions();
    const TPdfText read = ReadPdfText(pdf);
    ASSERT_EQ(read.Pages, pages.size()) << pages.join(u", "_s).toStdString();
    // Returns the index of the first description that starts with the prefix, or -1.
    const auto first = [&](const QString& prefix) {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].startsWith(prefix))
                return i;
        return -1;
    };
    const int form4562 = first(u"4562 Pg 1 - "_s);
    ASSERT_GE(form4562, 0) << pages.join(u", "_s).toStdString();
    const QString p1 = PageText(read.Words, form4562 + 1);
    // Line 22 of the corporation's form is the register's depreciation.
    const qint64 line22 = dm4562->so4562RetBridge->GetSchItem(0, u"TotalZaz"_s)->AsAmount();
    ASSERT_GT(line22, 0);
    // The amount is formatted with English thousands separators, as the form prints it: 123456
    // becomes "123,456".
    for (const QString& s : {u"Form 4562"_s, u"Depreciation and Amortization"_s, u"Part III"_s,
                             u"22 Total."_s, QLocale(QLocale::English).toString(line22)})
        EXPECT_TRUE(p1.contains(s)) << s.toStdString() << ":\n" << p1.toStdString();

    // The register's sold assets are Form 4797's items; the preparer gives
    // the price one sold for, and the sale reaches the form's pages.
    const QString told = Told_();
    ASSERT_NE(Dm4797, nullptr);
    // The first asset the register sold, linked to an item as the 4797 page links it.
    QString soldAsset;
    // The search stops at the first asset whose Sold field is not blank. Setting the same code,
    // 901, on that asset's CRF4797 and on the 4797 item's CRFAsset links the two.
    TCalcSchedule& groups = *DmDClc->soAssetGroups;
    for (int g = 0; g < groups.RowCount() && soldAsset.isEmpty(); ++g) {
        TCalcSchedule& assets = *groups.GetEmbSch(g, 0);
        for (int a = 0; a < assets.RowCount() && soldAsset.isEmpty(); ++a)
            if (!assets.GetSchItem(a, u"Sold"_s)->Text().trimmed().isEmpty()) {
                soldAsset = assets.GetSchItem(a, u"Description"_s)->Text().trimmed();
                assets.GetSchItem(a, u"CRF4797"_s)->SetText(u"901"_s);
            }
    }
    ASSERT_FALSE(soldAsset.isEmpty()) << "the demo sells assets in the year";
    // The 4797 schedule is emptied, so the linked item is its only row.
    Dm4797->so4797Sch->Clear();
    const int item = Dm4797->so4797Sch->AddRow();
    Dm4797->so4797Sch->GetSchItem(item, u"CRFAsset"_s)->SetText(u"901"_s);
    Dm4797->so4797Sch->GetSchItem(item, u"Description"_s)->SetText(soldAsset);
    Dm4797->so4797Sch->GetSchItem(item, u"CodeSec"_s)->SetText(u"45"_s);
    // Pulling from the register must fill the item's Sold field with the asset's sale date.
    DmDClc->Update4797FromDepreciation();
    ASSERT_FALSE(Dm4797->so4797Sch->GetSchItem(item, u"Sold"_s)->Text().isEmpty()) << "the register's sale date";
    Dm4797->so4797Sch->GetSchItem(item, u"SalesPrice"_s)->SetText(u"25000"_s);
    // The tax forms listed anew, every one chosen.
    page->pc->setCurrentWidget(page->tsStandard);
    page->pc->setCurrentWidget(page->tsTaxForms);
    page->lsTaxForms->selectAll();
    const QString again = page->bbPDFClick();
    ASSERT_FALSE(again.isEmpty()) << Told_().toStdString();
    // scripts/screenshot-reports.sh keeps the PDFs to picture them.
    if (const QString keep = qEnvironmentVariable("PARVEN_REPORT_PDFS"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(QDir(keep).filePath(u"Tax-forms-4562-4797.pdf"_s));
        QFile::copy(again, QDir(keep).filePath(u"Tax-forms-4562-4797.pdf"_s));
    }
    // The descriptions are read again, because the sale adds Form 4797 pages to the print list.
    const QStringList withSale = TfiList::GetInstance().PrintList().Descriptions();
    const TPdfText sold = ReadPdfText(again);
    ASSERT_EQ(sold.Pages, withSale.size()) << withSale.join(u", "_s).toStdString();
    ASSERT_TRUE(Dm4797->HasPage1());
    EXPECT_TRUE(withSale.contains(u"Form 4797 - Pg 1"_s)) << withSale.join(u", "_s).toStdString();
    const std::optional<T4797Sale> sale = Dm4797->SaleOf(0);
    ASSERT_TRUE(sale.has_value());
    // The gain is compared without its sign, formatted as on the form.
    const QString gain = QLocale(QLocale::English).toString(std::abs(sale->Gain));
    bool shown = false;
    for (int i = 0; i < withSale.size(); ++i)
        if (withSale[i].startsWith(u"Form 4797"_s)) {
            const QString text = PageText(sold.Words, i + 1);
            // A Form 4797 page passes if it holds both the first word of the asset's description
            // and the gain.
            shown = shown || (text.contains(soldAsset.section(u' ', 0, 0)) && text.contains(gain));
        }
    EXPECT_TRUE(shown) << soldAsset.toStdString() << " " << gain.toStdString() << " on no Form 4797 page";
    (void)told;
}

// The row of a tabbed list whose field holds the key; -1 when none does.
int RowOf(TRkTabbedListBox* list, const QString& key, int field = 1)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->GetField(row, field) == key)
            return row;
    return -1;
}

// A real mouse click on the centre of the row, so the list's own click handling runs. A missing
// row fails fatally, which the caller turns into its own failure with ASSERT_NO_FATAL_FAILURE.
void ClickRow(QListWidget* list, int row)
{
    ASSERT_GE(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Moves the fields of the keys from a designer's offered list to its used list.
void AddFields(TRkTabbedListBox* offered, QPushButton* add, const QStringList& keys)
{
    // Each key's row is selected alongside the others, so one press of the button moves every
    // field. A missing key stops before the press.
    offered->clearSelection();
    for (const QString& key : keys) {
        const int row = RowOf(offered, key);
        ASSERT_GE(row, 0) << key.toStdString();
        offered->item(row)->setSelected(true);
    }
    add->click();
}

// A report and a query designed on the pages the Setup menu opens, saved as
// the pages are left, print from the report page.
TEST_F(ZazWalk, AReportAndAQueryDesignedFromTheMenuPrintFromTheReportPage)
{
    OpenDepreciationFromList();
    FmMenuZaz()->DesignReports1->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputReportDesign) << Told_().toStdString();
    auto* design = Shown<TFmReportDesign>(*Window);
    ASSERT_NE(design, nullptr);
    // A new report is started, named, and given three fields, which must all reach the used list.
    design->bbNew->click();
    QCoreApplication::processEvents();
    Enter(design->edName, u"Lifts and hoists"_s);
    ASSERT_NO_FATAL_FAILURE(
        AddFields(design->lsLeft, design->BtLeftToRight, {u"Description"_s, u"DateAcq"_s, u"Cost"_s}));
    ASSERT_EQ(design->lsRight->count(), 3);

    // Leaving the designer for the query designer saves the report.
    FmMenuZaz()->CustomQueries1->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputQueryDesign) << Told_().toStdString();
    auto* query = Shown<TFmQueryDesign>(*Window);
    ASSERT_NE(query, nullptr);
    // A new query is started on Cost with a greater-than comparison against 50000.
    query->bbNew->click();
    QCoreApplication::processEvents();
    Enter(query->edQueryName, u"Costing 50,000 or more"_s);
    ASSERT_NO_FATAL_FAILURE(AddFields(query->lsLeft, query->BtLeftToRight, {u"Cost"_s}));
    // The Cost row is clicked in the used list so that the comparison buttons below apply to it.
    ASSERT_NO_FATAL_FAILURE(ClickRow(query->lsRight, RowOf(query->lsRight, u"Cost"_s)));
    query->rbGreaterThan->click();
    Enter(query->edGreaterThan, u"50000"_s);

    // Moving to the report page must also save the query designer's work. The report file is then
    // checked for the quoted report name.
    FmMenuZaz()->mnPrint->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(TaxApi->ActivePage(), ZazPages().InputReports) << Told_().toStdString();
    QFile saved(GetUserPath() + u"DReports.txt"_s);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    EXPECT_TRUE(saved.readAll().contains("\"Lifts and hoists\""));

    auto* page = Shown<TFmPrintZaz>(*Window);
    ASSERT_NE(page, nullptr);
    TFmPrintZaz::OnSetupPrint = [](TPrintReturnSetup& setup) { setup.ShowProgress = false; };
    const auto reset = qScopeGuard([] { TFmPrintZaz::OnSetupPrint = nullptr; });
    ASSERT_TRUE(page->pc->isTabVisible(page->pc->indexOf(page->tsCustom)));
    page->pc->setCurrentWidget(page->tsCustom);
    // Exactly one report by that name may be listed. It is selected alone, for every group.
    const QList<QListWidgetItem*> mine = page->lsCustomReport->findItems(u"Lifts and hoists"_s, Qt::MatchExactly);
    ASSERT_EQ(mine.size(), 1);
    page->lsCustomReport->clearSelection();
    mine.front()->setSelected(true);
    page->lsCustomGroup->selectAll();
    // The designed query must be offered; choosing it and applying it filters the printed report.
    const int costing = page->cmQuery->findText(u"Costing 50,000 or more"_s);
    ASSERT_GE(costing, 0);
    page->cmQuery->setCurrentIndex(costing);
    page->cmQueryClick();
    const QString pdf = page->bbPDFClick();
    ASSERT_FALSE(pdf.isEmpty()) << Told_().toStdString();
    Told.Messages.clear();
    // The words of every page are joined with spaces, so descriptions of several words can be
    // found whole.
    QStringList words;
    for (const TPdfWord& word : ReadPdfText(pdf).Words)
        words << word.Text;
    const QString text = words.join(u' ');
    EXPECT_TRUE(text.contains(u"Lifts and hoists"_s));
    // Only assets whose cost passes the 50,000 comparison may appear: the two larger lifts print,
    // the forklift does not.
    EXPECT_TRUE(text.contains(u"Travel lift"_s)) << "265,000 passes";
    EXPECT_TRUE(text.contains(u"Boat lift #7"_s)) << "77,780 passes";
    EXPECT_FALSE(text.contains(u"Forklift #1"_s)) << "32,700 does not pass";
    EXPECT_EQ(Told_(), QString()) << "nothing went wrong on the way";
}

}  // namespace
