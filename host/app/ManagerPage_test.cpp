/*
 * Exercises the manager page and the client-file functions beside it through a test bed. The
 * fixture makes a preparer and three clients with numbers and data files, signs the preparer in
 * through PARVEN_PREPARER, starts the manager program and takes the page the host shows. Each test
 * then drives the page's public commands, or ReadClients, ClientDataFiles and DeleteClientFiles
 * directly. It checks the list, the files left on disk, and the questions and messages the bed
 * records. The bed's ConfirmAnswer is the answer given to every question, so it is set before any
 * command that asks.
 */
#include "host/app/ManagerPage.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/IniText.h"
#include "host/app/NewClient.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "host/runtime/util/QStringPrint_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Reduces full paths to bare file names, so the expectations do not depend on where the bed puts
// its folder.
QStringList FileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

class ManagerPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Bed.AddPreparer(u"DEMO"_s, u"Demo Preparer"_s);
        // Only the food bank is given a year-end month, 6, which the list must show as June.
        Food = Bed.AddClient(u"DEMOFOUN"_s, u"Riverside Community Food Bank"_s, u'E', 6);
        Harbor = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
        Smith = Bed.AddClient(u"SMITHJOH"_s, u"john smith"_s, u'I');
        SetNumber(Food, u"52-1234567"_s);
        SetNumber(Harbor, u"52-2345678"_s);
        SetNumber(Smith, u"123-45-6789"_s);
        // Two archives and a loose data file of the food bank, so a delete has more than the
        // permanent file to remove.
        Bed.AddFile(u"DEMOFOUN24Z"_s, "archive of 2024");
        Bed.AddFile(u"DEMOFOUN23Z"_s, "archive of 2023");
        Bed.AddFile(u"DEMOFOUN24N"_s, "a loose data file");
        // The base name here is DEMOFOUNX, a different client, so every action on DEMOFOUN must
        // leave this file alone.
        Bed.AddFile(u"DEMOFOUNX24Z"_s, "another client's archive");
        // The preparer is read from the environment, so it is set before Initialize2 starts the
        // manager program.
        qputenv("PARVEN_PREPARER", "DEMO");
        Bed.Api().Initialize2(prManager);
        // The page is found among the host's forms by its class name; ASSERT_TRUE in SetUp ends
        // the test before any body uses a null Page.
        Page = dynamic_cast<TfmMainMenu*>(Bed.Api().FormByClass(TfmMainMenu::ClassName()));
        ASSERT_TRUE(Page);
    }

    // Column 0 of every top-level item in list order, including the items the find box hides,
    // unlike Shown.
    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Page->ClientList()->topLevelItemCount(); ++i)
            names << Page->ClientList()->topLevelItem(i)->text(0);
        return names;
    }

    // Every file of the client folder, hidden ones too, sorted by name, so a before-and-after
    // comparison shows exactly which files a command removed or added.
    QStringList Folder() const { return QDir(Bed.ClientFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Load, change and save of the permanent file itself, bypassing the page, so the page sees the
    // number only when it reads the folder again.
    static void SetNumber(const QString& clientFile, const QString& number)
    {
        TPrmFile prm;
        prm.Load(clientFile);
        prm.SSNorFEIN = number;
        prm.Save();
    }

    // Only the clients the find box leaves shown, as bare base names, in list order.
    QStringList Shown() const
    {
        QStringList names;
        for (const QString& clientFile : Page->ShownClientFiles())
            names << QFileInfo(clientFile).fileName();
        return names;
    }

    // The count label is looked up by its object name, so renaming lbCount breaks these checks.
    QString Count() const { return Page->findChild<QLabel*>(u"lbCount"_s)->text(); }

    TAppTestBed Bed;
    QString Food, Harbor, Smith;
    TfmMainMenu* Page = nullptr;
};

TEST_F(ManagerPageTest, ListsTheClientsByName)
{
    // Names sort without regard to case: the lower-case "john smith" falls between Harbor and
    // Riverside.
    EXPECT_EQ(Listed(), (QStringList{u"Harbor Marine Supply Inc"_s, u"john smith"_s, u"Riverside Community Food Bank"_s}));
    // By that order item 2 is the food bank. Column 1 holds the base name, column 2 the type
    // letter with its name, and column 4 the year-end month's name.
    const QTreeWidgetItem* food = Page->ClientList()->topLevelItem(2);
    EXPECT_EQ(food->text(1), u"DEMOFOUN"_s);
    EXPECT_EQ(food->text(2), u"E - Exempt Organization"_s);
    EXPECT_EQ(food->text(4), u"June"_s);
    EXPECT_FALSE(Page->SelectedClientFile().isEmpty()) << "a client is selected to open with Enter";
}

TEST_F(ManagerPageTest, UnreadablePermanentFileIsListedNotHidden)
{
    // A permanent file with a name but no client type. The row must be listed as unreadable under
    // its base name, with the reason in Name.
    Bed.AddFile(u"BROKEN.prm"_s, "[Client]\nName=Broken\n");
    Page->RefreshList();
    // Four rows: the unreadable file is counted with the three good clients, not dropped.
    ASSERT_EQ(Page->ClientCount(), 4);
    const std::vector<TClientRow> rows = ReadClients(Bed.ClientFolder());
    const auto broken = std::find_if(rows.begin(), rows.end(), [](const TClientRow& r) { return !r.Readable; });
    ASSERT_NE(broken, rows.end());
    EXPECT_EQ(broken->BaseName, u"BROKEN"_s);
    EXPECT_TRUE(broken->Name.contains(u"client type"_s)) << broken->Name.toStdString();
}

TEST_F(ManagerPageTest, RefreshKeepsTheSelectedClient)
{
    Page->SelectClient(Smith);
    // "Aardvark" sorts first and pushes every row down one, so the selection has to follow the
    // client, not the row index.
    Bed.AddClient(u"AAAA"_s, u"Aardvark Holdings"_s, u'C');
    Page->RefreshList();
    EXPECT_EQ(Page->ClientCount(), 4);
    EXPECT_EQ(Page->SelectedClientFile(), Smith);
}

TEST_F(ManagerPageTest, DataFilesOfAClientAreItsOwnOnly)
{
    // The lock and the lower-case archive are DEMOFOUN's. DEMOFOUN124Z reads as DEMOFOUN1 with
    // year 24, DEMOFOUN24ZZ has two letters after the year and DEMOFOUN2024Z a four-digit year, so
    // those three are not DEMOFOUN's.
    Bed.AddFile(u"DEMOFOUN24Z.lck"_s, "");
    Bed.AddFile(u"demofoun22z"_s, "");
    Bed.AddFile(u"DEMOFOUN124Z"_s, "");   // DEMOFOUN1's
    Bed.AddFile(u"DEMOFOUN24ZZ"_s, "");
    Bed.AddFile(u"DEMOFOUN2024Z"_s, "");
    // "demofoun22z" comes after every upper-case name, so the result is ordered case-sensitively
    // by name; DEMOFOUNX24Z is left out as another client's.
    EXPECT_EQ(FileNames(ClientDataFiles(Food)), (QStringList{u"DEMOFOUN23Z"_s, u"DEMOFOUN24N"_s, u"DEMOFOUN24Z"_s,
                                                             u"DEMOFOUN24Z.lck"_s, u"demofoun22z"_s}));
    EXPECT_TRUE(ClientDataFiles(Harbor).isEmpty());
}

TEST_F(ManagerPageTest, DeleteAfterConfirmationRemovesTheClientAndItsArchives)
{
    Page->SelectClient(Food);
    Bed.ConfirmAnswer = true;
    Page->DeleteSelected();
    ASSERT_EQ(Bed.Questions.size(), 1);
    EXPECT_TRUE(Bed.Questions[0].contains(u"Riverside Community Food Bank"_s));
    // Left are the other client's archive and the two remaining permanent files; the food bank's
    // archives, loose data file and permanent file are all gone.
    EXPECT_EQ(Folder(), (QStringList{u"DEMOFOUNX24Z"_s, u"HARBORMA.prm"_s, u"SMITHJOH.prm"_s}));
    EXPECT_EQ(Listed(), (QStringList{u"Harbor Marine Supply Inc"_s, u"john smith"_s}));
    // A delete that succeeds reports nothing; the question is its only dialog.
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
}

TEST_F(ManagerPageTest, DeclinedDeleteRemovesNothing)
{
    const QStringList before = Folder();
    Page->SelectClient(Food);
    Bed.ConfirmAnswer = false;
    Page->DeleteSelected();
    EXPECT_EQ(Bed.Questions.size(), 1);
    // A No keeps every file name in the folder and all three rows.
    EXPECT_EQ(Folder(), before);
    EXPECT_EQ(Page->ClientCount(), 3);
}

TEST_F(ManagerPageTest, ClientHeldByAnotherProcessIsNotDeleted)
{
    const QStringList before = Folder();
    // TClientHolder opens the 2023 archive as another process does; its lock, DEMOFOUN23Z.lck, is
    // the only file it adds.
    TClientHolder holder(Food + u"23Z"_s);
    ASSERT_TRUE(holder.Holding());
    Page->SelectClient(Food);
    Page->DeleteSelected();
    ASSERT_EQ(Bed.Messages.size(), 1u);
    // The refusal is an error that says the client was not deleted and names the holding process
    // by its id.
    EXPECT_EQ(Bed.Messages[0].Kind, TTaxInterface::TMessageKind::Error);
    EXPECT_TRUE(Bed.LastMessage().contains(u"not deleted"_s)) << Bed.LastMessage().toStdString();
    EXPECT_TRUE(Bed.LastMessage().contains(u"process %1"_s.arg(holder.Pid()))) << Bed.LastMessage().toStdString();
    QStringList now = Folder();
    now.removeAll(u"DEMOFOUN23Z.lck"_s);  // the holder's
    EXPECT_EQ(now, before);
    // The 2024 archive's lock must be gone afterwards: whatever the delete locked before finding
    // the client held, it releases when it gives up.
    EXPECT_FALSE(QFileInfo::exists(Food + u"24Z.lck"_s)) << "the archives taken for the deletion are let go";
}

TEST_F(ManagerPageTest, ClientWithOnlyALockIsHeldToo)
{
    // Opened elsewhere as a new client: its lock is there before its archive.
    TClientHolder holder(Harbor + u"24Z"_s);
    // Only the lock of HARBORMA24Z exists, with no archive. The free function must still count the
    // client as held, throw EClientLocked and keep the permanent file.
    ASSERT_TRUE(holder.Holding());
    EXPECT_THROW(DeleteClientFiles(Harbor), EClientLocked);
    EXPECT_TRUE(QFileInfo::exists(Harbor + u".prm"_s));
}

TEST_F(ManagerPageTest, OpenClientIsNotDeleted)
{
    // SetTempClFile makes the food bank the client open here, so DeleteSelected refuses before
    // asking anything.
    Bed.Api().SetTempClFile(Food);
    Page->SelectClient(Food);
    Page->DeleteSelected();
    EXPECT_TRUE(Bed.Questions.isEmpty());
    EXPECT_TRUE(Bed.LastMessage().contains(u"Close it"_s)) << Bed.LastMessage().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Food + u".prm"_s));
}

TEST_F(ManagerPageTest, OpeningAClientWithoutAReturnProgramOffersItsDepreciation)
{
    // Declined, the preparer is back at the list with nothing to dismiss.
    Bed.ConfirmAnswer = false;
    Page->SelectClient(Smith);
    Page->OpenSelected();
    ASSERT_FALSE(Bed.Questions.isEmpty());
    EXPECT_EQ(Bed.Questions.back(), u"This package has no Individual program to prepare the return of john smith."
                                    u"\n\nOpen the client's depreciation instead?"_s);
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
    // After the No the manager page stays active, Smith stays selected, and GetClFile is empty: no
    // client was opened.
    EXPECT_EQ(Bed.Api().ActivePage(), Bed.Api().ManagerPageInfo());
    EXPECT_EQ(Page->SelectedClientFile(), Smith);
    EXPECT_TRUE(Bed.Api().GetClFile().isEmpty());
}

TEST_F(ManagerPageTest, SortsByAnyColumn)
{
    // Each case sorts by one column in one direction and gives the base names expected, in shown
    // order.
    struct Case {
        int column;
        Qt::SortOrder order;
        QStringList files;
    } cases[] = {
        {0, Qt::AscendingOrder, {u"HARBORMA"_s, u"SMITHJOH"_s, u"DEMOFOUN"_s}},  // "john" between H and R
        {0, Qt::DescendingOrder, {u"DEMOFOUN"_s, u"SMITHJOH"_s, u"HARBORMA"_s}},
        {1, Qt::AscendingOrder, {u"DEMOFOUN"_s, u"HARBORMA"_s, u"SMITHJOH"_s}},
        {2, Qt::AscendingOrder, {u"HARBORMA"_s, u"DEMOFOUN"_s, u"SMITHJOH"_s}},   // C, E, I
        {3, Qt::AscendingOrder, {u"SMITHJOH"_s, u"DEMOFOUN"_s, u"HARBORMA"_s}},   // by digits, not by text
        {4, Qt::AscendingOrder, {u"DEMOFOUN"_s, u"HARBORMA"_s, u"SMITHJOH"_s}},   // June before December
        {4, Qt::DescendingOrder, {u"SMITHJOH"_s, u"HARBORMA"_s, u"DEMOFOUN"_s}},
    };
    for (const Case& c : cases) {
        // As a click on the column's header does.
        Page->ClientList()->sortByColumn(c.column, c.order);
        // The message names the column and direction of a failing case.
        EXPECT_EQ(Shown(), c.files) << "column " << c.column << " order " << c.order;
    }

    // A client added later takes its place in the order chosen.
    Page->ClientList()->sortByColumn(4, Qt::AscendingOrder);
    // Sorted by year-end month ascending, the new client with month 9 must land after the June
    // client and before the other two, and the selection on Smith must survive the refresh.
    Page->SelectClient(Smith);
    Bed.AddClient(u"AAAA"_s, u"Aardvark Holdings"_s, u'C', 9);
    Page->RefreshList();
    EXPECT_EQ(Shown(), (QStringList{u"DEMOFOUN"_s, u"AAAA"_s, u"HARBORMA"_s, u"SMITHJOH"_s}));
    EXPECT_EQ(Page->SelectedClientFile(), Smith);
}

TEST_F(ManagerPageTest, ShowsEachReturnsFormDueDateStatusAndEFile)
{
    // The permanent files as the returns left them when last saved and
    // left: the food bank extended, the marine supply without facts (its
    // program is not here), a second exempt client due earlier.
    const auto keep = [](const QString& clientFile, std::initializer_list<std::pair<QString, QString>> facts) {
        // Writes into the permanent file's INI keys directly, each under the key TReturnFacts::Key
        // builds from the group and fpd990.
        QSettings ini(clientFile + u".prm"_s, QSettings::IniFormat);
        for (const auto& [group, value] : facts)
            ini.setValue(TReturnFacts::Key(group, fpd990), value);
    };
    // The food bank has both a due date and an extension date; the list must show the extension
    // date, marked "(ext.)".
    keep(Food, {{u"Forms"_s, u"990-EZ"_s}, {u"DueDates"_s, u"11/15/2024"_s}, {u"ExtensionDates"_s, u"05/15/2025"_s},
                {u"Status"_s, u"Ready for Review"_s}, {u"EFile"_s, u"Prepared 12/01/2024"_s}});
    const QString museum = Bed.AddClient(u"MUSEUM"_s, u"City Museum"_s, u'E');
    // The museum keeps a form and a due date with a two-digit year but no status or e-file, so
    // those two cells stay empty.
    keep(museum, {{u"Forms"_s, u"990"_s}, {u"DueDates"_s, u"02/15/25"_s}});
    // A client type whose program is not here keeps no facts the list reads.
    keep(Harbor, {{u"Status"_s, u"Complete"_s}});
    // A trust filing the 990-T alone is due and e-filed as the 990-T, not
    // by the 990's dates a 990-T return still keeps.
    const QString trust = Bed.AddClient(u"TRUST"_s, u"Pension Trust"_s, u'E');
    // The trust's fpd990 keys name form 990-T and a due date, and its fpd990T keys another due
    // date and the e-file state. The expected row takes due date and e-file from fpd990T and the
    // status from the fpd990 key.
    keep(trust, {{u"Forms"_s, u"990-T"_s}, {u"DueDates"_s, u"05/15/25"_s}, {u"Status"_s, u"Complete"_s}});
    {
        QSettings ini(trust + u".prm"_s, QSettings::IniFormat);
        ini.setValue(TReturnFacts::Key(u"DueDates"_s, fpd990T), u"04/15/25"_s);
        ini.setValue(TReturnFacts::Key(u"EFile"_s, fpd990T), u"Accepted 03/02/2025"_s);
    }
    // The files changed outside the page, so the list is read again before checking.
    Page->RefreshList();

    // The texts from column 5 on of the item whose Qt::UserRole data is the given client file,
    // that is, its return columns.
    const auto row = [this](const QString& clientFile) {
        QStringList texts;
        for (int i = 0; i < Page->ClientList()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = Page->ClientList()->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() == clientFile)
                for (int column = 5; column < item->columnCount(); ++column)
                    texts << item->text(column);
        }
        return texts;
    };
    const QTreeWidgetItem* header = Page->ClientList()->headerItem();
    EXPECT_EQ(QStringList({header->text(5), header->text(6), header->text(7), header->text(8)}),
              QStringList({u"Return"_s, u"Due"_s, u"Status"_s, u"E-file"_s}));
    EXPECT_EQ(row(Food),
              QStringList({u"990-EZ"_s, u"05/15/2025 (ext.)"_s, u"Ready for Review"_s, u"Prepared 12/01/2024"_s}));
    EXPECT_EQ(row(museum), QStringList({u"990"_s, u"02/15/25"_s, QString(), QString()}));
    // Harbor's row stays empty even though a status was written for it.
    EXPECT_EQ(row(Harbor), QStringList({QString(), QString(), QString(), QString()}));
    EXPECT_EQ(row(trust), QStringList({u"990-T"_s, u"04/15/25"_s, u"Complete"_s, u"Accepted 03/02/2025"_s}));

    // By the date due, the extended one counting, whether its year has two
    // digits or four; clients without one last.
    Page->ClientList()->sortByColumn(6, Qt::AscendingOrder);
    // Worked through: 02/15/25, 04/15/25 and the extended 05/15/2025 ascend as dates in that
    // order. Only the first three rows are checked, since the rows without a due date follow them.
    EXPECT_EQ(Shown().mid(0, 3), (QStringList{u"MUSEUM"_s, u"TRUST"_s, u"DEMOFOUN"_s}));
    keep(museum, {{u"DueDates"_s, u"06/15/25"_s}});
    Page->RefreshList();
    // Moving the museum's due date to 06/15/25 puts it after the food bank's 05/15/2025.
    EXPECT_EQ(Shown().mid(0, 3), (QStringList{u"TRUST"_s, u"DEMOFOUN"_s, u"MUSEUM"_s}));
}

// A closed client's return asks for its status over the client list: the
// question opens in front, the Enter that answers it goes to it and not to
// the client behind, and the list shows the answer without being read again.
TEST_F(ManagerPageTest, TheReturnStatusAnsweredWithEnterIsListedAtOnce)
{
    // The host window is shown and made active first, so the question has a window to open over
    // and the list has the focus to lose.
    ShowActive(Bed.PageControl()->window());
    Page->SelectClient(Food);
    Page->ClientList()->setFocus();
    const auto listed = [this] {
        for (int i = 0; i < Page->ClientList()->topLevelItemCount(); ++i)
            if (Page->ClientList()->topLevelItem(i)->data(0, Qt::UserRole).toString() == Food)
                return Page->ClientList()->topLevelItem(i)->text(7);
        return QString();
    };
    // No status is listed for the food bank before the question.
    ASSERT_EQ(listed(), QString());

    // The window ShowStatusUpdate opens is found by its object name, StatusUpdate, among the
    // visible top-level windows.
    Bed.Api().ShowStatusUpdate({Food, u"Riverside Community Food Bank"_s, prExempt, true, {}});
    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
            window = widget;
    ASSERT_NE(window, nullptr);
    // The window asks to be activated and gives its answer the focus; the
    // window system then activates it (the test's platform does not).
    auto* status = window->findChild<QComboBox*>(u"cbStatus"_s);
    // The focus must be on cbStatus or a child of it, such as an editable combo box's line edit,
    // so that Enter reaches the question.
    ASSERT_NE(window->focusWidget(), nullptr) << "nothing of the question takes the keys";
    EXPECT_TRUE(window->focusWidget() == status || status->isAncestorOf(window->focusWidget()));
    ShowActive(window);
    const QRect over = Bed.PageControl()->window()->frameGeometry();
    // The question's centre must lie within 4 pixels (Manhattan distance) of the host window's
    // frame centre, that is, centred over the list.
    EXPECT_LE((window->frameGeometry().center() - over.center()).manhattanLength(), 4)
        << "opens at " << window->x() << "," << window->y() << " over " << over.x() << "," << over.y() << " "
        << over.width() << "x" << over.height();

    status->setCurrentText(u"Complete"_s);
    PressKeyOnFocus(Qt::Key_Return);
    // Windows closed with deleteLater are destroyed only when DeferredDelete events are sent;
    // sending them here lets the checks below see the question gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No question was asked, so the Enter did not open the client selected behind.
    EXPECT_TRUE(Bed.Questions.isEmpty()) << "no client is opened";
    // Column 7, the status, shows Complete without RefreshList being called.
    EXPECT_EQ(listed(), u"Complete"_s);
    bool stillShown = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        stillShown = stillShown || (widget->objectName() == u"StatusUpdate" && widget->isVisible());
    EXPECT_FALSE(stillShown);
}

// The status question holds the program until answered: nothing behind it
// takes the keys or the mouse, so it can never be left over the next client.
// Enter keeps the status chosen (one kept from before included) and closes.
TEST_F(ManagerPageTest, TheReturnStatusIsAskedModallyAndEnterKeepsWhatIsChosen)
{
    ShowActive(Bed.PageControl()->window());
    const auto statusWindow = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    // The status kept in Harbor's permanent file under the Status key for program 4, read with
    // PlainIniFormat.
    const auto stored = [this] {
        QSettings prm(Harbor + u".prm"_s, PlainIniFormat());
        return prm.value(TReturnFacts::Key(u"Status"_s, 4)).toString();
    };
    // Each status is written before asking. The combo box must show it already chosen, and Enter
    // without a change must store it again and close the window.
    for (const QString& kept : {u"Filed"_s, u"Waiting for Information"_s, u"Sent to the client"_s}) {
        SCOPED_TRACE(kept.toStdString());
        {
            QSettings prm(Harbor + u".prm"_s, PlainIniFormat());
            prm.setValue(TReturnFacts::Key(u"Status"_s, 4), kept);
        }
        Bed.Api().ShowStatusUpdate({Harbor, u"Harbor Marine Supply Inc"_s, 4, true, {}});
        QWidget* window = statusWindow();
        ASSERT_NE(window, nullptr);
        // Modal, so the list behind takes no key or click until the question is answered.
        EXPECT_TRUE(window->isModal()) << "the client list behind it is held";
        auto* status = window->findChild<QComboBox*>(u"cbStatus"_s);
        EXPECT_EQ(status->currentText(), kept);
        ShowActive(window);
        status->setFocus();
        PressKeyOnFocus(Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(stored(), kept);
        EXPECT_EQ(statusWindow(), nullptr) << "Enter closes the question";
    }
}

TEST_F(ManagerPageTest, TheSortOrderIsKeptAcrossStarts)
{
    // Sorting through the header's API is expected to record the column and direction in the
    // preparer's settings.
    Page->ClientList()->sortByColumn(4, Qt::DescendingOrder);
    const QStringList sorted = Shown();
    ASSERT_EQ(sorted, (QStringList{u"SMITHJOH"_s, u"HARBORMA"_s, u"DEMOFOUN"_s}));

    // The next start makes a new list for the same preparer.
    TfmMainMenu again;
    // A second page in the same process reads the same preparer's settings on RefreshList and must
    // come back sorted by column 4, descending, in the same order.
    again.RefreshList();
    EXPECT_EQ(again.ClientList()->sortColumn(), 4);
    EXPECT_EQ(again.ClientList()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QStringList shown;
    for (const QString& clientFile : again.ShownClientFiles())
        shown << QFileInfo(clientFile).fileName();
    EXPECT_EQ(shown, sorted);
}

TEST_F(ManagerPageTest, FindBoxFiltersTheList)
{
    // Each case is a find text and the base names expected to stay shown.
    struct Case {
        QString text;
        QStringList files;
    } cases[] = {
        {u"harbor"_s, {u"HARBORMA"_s}},
        {u"SMITH"_s, {u"SMITHJOH"_s}},
        {u"demofoun"_s, {u"DEMOFOUN"_s}},
        {u"exempt"_s, {u"DEMOFOUN"_s}},                     // the type
        {u"52-2345678"_s, {u"HARBORMA"_s}},
        {u"522345678"_s, {u"HARBORMA"_s}},                  // the number without its dash
        {u"52"_s, {u"HARBORMA"_s, u"DEMOFOUN"_s}},
        {u" food  bank "_s, {u"DEMOFOUN"_s}},               // every word, anywhere
        {u"bank harbor"_s, {}},
        {u"zzz"_s, {}},
        {QString(), {u"HARBORMA"_s, u"SMITHJOH"_s, u"DEMOFOUN"_s}},
    };
    for (const Case& c : cases) {
        Page->SetFindText(c.text);
        EXPECT_EQ(Shown(), c.files) << c.text.toStdString();
        // With nothing shown, nothing may be selected and Open is disabled; otherwise the
        // selection must be one of the shown clients.
        if (c.files.isEmpty()) {
            EXPECT_TRUE(Page->SelectedClientFile().isEmpty()) << c.text.toStdString();
            EXPECT_FALSE(Page->findChild<QPushButton*>(u"btOpen"_s)->isEnabled()) << c.text.toStdString();
        } else {
            EXPECT_TRUE(Page->ShownClientFiles().contains(Page->SelectedClientFile()))
                << c.text.toStdString() << ": a hidden client is never the one Enter opens";
        }
    }
    // The empty text comes last, so all three are shown and the count has no "of" part.
    EXPECT_EQ(Count(), u"3 clients"_s);

    Page->SetFindText(u"smith"_s);
    // Filtered, the count reads shown of total.
    EXPECT_EQ(Count(), u"1 of 3 clients"_s);
    Bed.AddClient(u"SMITHJAN"_s, u"Jane Smith"_s, u'I');
    Page->RefreshList();
    // The new client matches "smith" and appears at once, because the refresh applies the find
    // text again.
    EXPECT_EQ(Shown(), (QStringList{u"SMITHJAN"_s, u"SMITHJOH"_s})) << "the find text stays on a refresh";
    EXPECT_EQ(Count(), u"2 of 4 clients"_s);
}

TEST_F(ManagerPageTest, TypingANameThenEnterTwiceOpensTheClient)
{
    // The first Enter in the find box moves the focus to the list; the second opens the selected
    // client, Smith, whose no-return question is then declined.
    ShowActive(Bed.PageControl());
    QLineEdit* find = Page->FindBox();
    find->setFocus();
    TypeText(find, u"smith"_s);
    PressKeyOnFocus(Qt::Key_Return);
    EXPECT_TRUE(Page->ClientList()->hasFocus());
    Bed.ConfirmAnswer = false;
    PressKeyOnFocus(Qt::Key_Return);
    ASSERT_FALSE(Bed.Questions.isEmpty()) << "the individual's open is asked about";
    EXPECT_TRUE(Bed.Questions.back().contains(u"john smith"_s));
}

TEST_F(ManagerPageTest, EditChangesTheClientAndKeepsItSelected)
{
    const QStringList before = Folder();
    Page->SelectClient(Harbor);
    Bed.ConfirmAnswer = true;
    bool shown = false;
    // The dialog runs its own event loop inside EditSelected, so the entry is changed from a
    // zero-delay timer that fires once that loop runs. If TryAccept refuses, reject ends the loop
    // so EditSelected returns.
    QTimer::singleShot(0, [&] {
        TfmNewClient* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = dynamic_cast<TfmNewClient*>(window); candidate && candidate->isVisible())
                dialog = candidate;
        if (!dialog)
            return;
        shown = true;
        TNewClientEntry entry = dialog->Entry();
        EXPECT_EQ(entry.Name, u"Harbor Marine Supply Inc"_s);
        EXPECT_EQ(entry.EIN, u"52-2345678"_s);
        entry.Name = u"Zephyr Marine Supply Inc"_s;
        entry.EIN = u"521234567"_s;  // the food bank's, of another type
        entry.FYEndMonth = 3;
        dialog->SetEntry(entry);
        if (!dialog->TryAccept())
            dialog->reject();
    });
    Page->EditSelected();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
    // The duplicate-number check compares the client type too, so a C client may share the number
    // of an E client without a question.
    EXPECT_TRUE(Bed.Questions.isEmpty()) << "another type's number is no duplicate";
    EXPECT_EQ(Listed(), (QStringList{u"john smith"_s, u"Riverside Community Food Bank"_s, u"Zephyr Marine Supply Inc"_s}));
    EXPECT_EQ(Page->SelectedClientFile(), Harbor);
    const QTreeWidgetItem* item = Page->ClientList()->currentItem();
    // The number typed without a dash is shown as 52-1234567, the EIN grouping for a type C
    // client.
    EXPECT_EQ(item->text(3), u"52-1234567"_s);
    EXPECT_EQ(item->text(4), u"March"_s);
    // Editing rewrites the permanent file in place; nothing is renamed after the new name.
    EXPECT_EQ(Folder(), before) << "the client keeps its file name";

    // Once the food bank is the client open here, editing it is refused with a message instead of
    // a dialog.
    Bed.Api().SetTempClFile(Food);
    Page->SelectClient(Food);
    Page->EditSelected();
    EXPECT_TRUE(Bed.LastMessage().contains(u"Close it before changing it"_s)) << Bed.LastMessage().toStdString();
}

TEST_F(ManagerPageTest, SelectionStaysNearADeletedClient)
{
    Bed.ConfirmAnswer = true;
    Bed.AddClient(u"ZULU"_s, u"Zulu Corp"_s, u'C');
    Page->RefreshList();
    // Harbor, john smith, Riverside, Zulu
    Page->SelectClient(Smith);
    // Deleting Smith from Harbor, Smith, Riverside, Zulu must select Riverside, which moves into
    // its row; deleting Zulu, the last row, must select the row before it.
    Page->DeleteSelected();
    EXPECT_EQ(Page->SelectedClientFile(), Food) << "the one that took its place";
    Page->SelectClient(Bed.ClientFolder() + u"/ZULU"_s);
    Page->DeleteSelected();
    EXPECT_EQ(Page->SelectedClientFile(), Food) << "the last one's neighbour before it";

    // In a filtered list: the neighbour among those shown.
    Bed.AddClient(u"HARBORM2"_s, u"Harbor Marine Two"_s, u'C');
    Page->RefreshList();
    // Only the two Harbor clients are shown, so after deleting one the other shown client must be
    // selected, never a hidden one.
    Page->SetFindText(u"harbor"_s);
    Page->SelectClient(Harbor);
    Page->DeleteSelected();
    EXPECT_EQ(Shown(), QStringList{u"HARBORM2"_s});
    EXPECT_EQ(Page->SelectedClientFile(), Bed.ClientFolder() + u"/HARBORM2"_s);
}

// The demo data folder the run script starts the program on.
TEST(DemoData, SignsTheDemoPreparerInAndListsAClientOfEachKind)
{
    TAppTestBed bed;
    const QString source = QStringLiteral(PARVEN_SOURCE_DIR "/demo/data");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        // The same relative path under the bed's folder. Any file already there is removed first
        // because QFile::copy does not overwrite.
        const QString to = bed.Folder() + from.mid(source.size());
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
    qputenv("PARVEN_PREPARER", "DEMO");
    bed.Api().Initialize2(prManager);
    EXPECT_EQ(bed.Api().CurrentPreparer(), u"DEMO"_s);
    EXPECT_EQ(bed.Asked, 0) << "no password: the scripts sign in without a dialog";

    QString kinds;
    // The rows come back sorted by name, so the string of type letters checks both which clients
    // are there and their order.
    for (const TClientRow& row : ReadClients(bed.ClientFolder())) {
        EXPECT_TRUE(row.Readable) << row.Name.toStdString();
        kinds += row.ClientType;
    }
    // By name: the museum, the partnership, the manufacturer, the S
    // corporation, the marine supplier, the individual, the homeowners
    // association, the benefit trust, the food bank.
    EXPECT_EQ(kinds, u"EPCSCICEE"_s);
    // The pass-through clients show the form their schedules go with.
    for (const TClientRow& row : ReadClients(bed.ClientFolder()))
        if (row.ClientType == u'P' || row.ClientType == u'S')
            EXPECT_EQ(row.Return.Form, row.ClientType == u'P' ? u"1065 K-2/K-3"_s : u"1120-S K-2/K-3"_s);

    QFile shipped(QStringLiteral(PARVEN_SOURCE_DIR "/demo/clients/DEMOFOUN24Z"));
    QFile copied(bed.ClientFolder() + u"/DEMOFOUN24Z"_s);
    // The archive copied from the demo data must match the one under demo/clients byte for byte.
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), shipped.readAll()) << "the demo client's archive is the shipped one";

    bed.ConfirmAnswer = false;
    // JOHNQSMI is the demo's individual, and opening it must offer its depreciation, as for any
    // client whose type has no return program here.
    bed.Api().OpenClient(bed.ClientFolder() + u"/JOHNQSMI"_s);
    ASSERT_FALSE(bed.Questions.isEmpty());
    EXPECT_TRUE(bed.Questions.back().contains(u"Open the client's depreciation instead?"_s));
}

}  // namespace
