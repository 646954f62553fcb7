#include "host/app/ManagerPage.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/Programs.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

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
        Food = Bed.AddClient(u"DEMOFOUN"_s, u"Riverside Community Food Bank"_s, u'E', 6);
        Harbor = Bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
        Smith = Bed.AddClient(u"SMITHJOH"_s, u"john smith"_s, u'I');
        Bed.AddFile(u"DEMOFOUN24Z"_s, "archive of 2024");
        Bed.AddFile(u"DEMOFOUN23Z"_s, "archive of 2023");
        Bed.AddFile(u"DEMOFOUN24N"_s, "a loose data file");
        Bed.AddFile(u"DEMOFOUNX24Z"_s, "another client's archive");
        qputenv("PARVEN_PREPARER", "DEMO");
        Bed.Api().Initialize2(prManager);
        Page = dynamic_cast<TfmMainMenu*>(Bed.Api().FormByClass(TfmMainMenu::ClassName()));
        ASSERT_TRUE(Page);
    }

    QStringList Listed() const
    {
        QStringList names;
        for (int i = 0; i < Page->ClientList()->topLevelItemCount(); ++i)
            names << Page->ClientList()->topLevelItem(i)->text(0);
        return names;
    }

    QStringList Folder() const { return QDir(Bed.ClientFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    TAppTestBed Bed;
    QString Food, Harbor, Smith;
    TfmMainMenu* Page = nullptr;
};

TEST_F(ManagerPageTest, ListsTheClientsByName)
{
    EXPECT_EQ(Listed(), (QStringList{u"Harbor Marine Supply Inc"_s, u"john smith"_s, u"Riverside Community Food Bank"_s}));
    const QTreeWidgetItem* food = Page->ClientList()->topLevelItem(2);
    EXPECT_EQ(food->text(1), u"DEMOFOUN"_s);
    EXPECT_EQ(food->text(2), u"E - Exempt Organization"_s);
    EXPECT_EQ(food->text(4), u"June"_s);
    EXPECT_FALSE(Page->SelectedClientFile().isEmpty()) << "a client is selected to open with Enter";
}

TEST_F(ManagerPageTest, UnreadablePermanentFileIsListedNotHidden)
{
    Bed.AddFile(u"BROKEN.prm"_s, "[Client]\nName=Broken\n");
    Page->RefreshList();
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
    Bed.AddClient(u"AAAA"_s, u"Aardvark Holdings"_s, u'C');
    Page->RefreshList();
    EXPECT_EQ(Page->ClientCount(), 4);
    EXPECT_EQ(Page->SelectedClientFile(), Smith);
}

TEST_F(ManagerPageTest, DataFilesOfAClientAreItsOwnOnly)
{
    Bed.AddFile(u"DEMOFOUN24Z.lck"_s, "");
    Bed.AddFile(u"demofoun22z"_s, "");
    Bed.AddFile(u"DEMOFOUN124Z"_s, "");   // DEMOFOUN1's
    Bed.AddFile(u"DEMOFOUN24ZZ"_s, "");
    Bed.AddFile(u"DEMOFOUN2024Z"_s, "");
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
    EXPECT_EQ(Folder(), (QStringList{u"DEMOFOUNX24Z"_s, u"HARBORMA.prm"_s, u"SMITHJOH.prm"_s}));
    EXPECT_EQ(Listed(), (QStringList{u"Harbor Marine Supply Inc"_s, u"john smith"_s}));
    EXPECT_TRUE(Bed.Messages.empty()) << Bed.LastMessage().toStdString();
}

TEST_F(ManagerPageTest, DeclinedDeleteRemovesNothing)
{
    const QStringList before = Folder();
    Page->SelectClient(Food);
    Bed.ConfirmAnswer = false;
    Page->DeleteSelected();
    EXPECT_EQ(Bed.Questions.size(), 1);
    EXPECT_EQ(Folder(), before);
    EXPECT_EQ(Page->ClientCount(), 3);
}

TEST_F(ManagerPageTest, ClientHeldByAnotherProcessIsNotDeleted)
{
    const QStringList before = Folder();
    TClientHolder holder(Food + u"23Z"_s);
    ASSERT_TRUE(holder.Holding());
    Page->SelectClient(Food);
    Page->DeleteSelected();
    ASSERT_EQ(Bed.Messages.size(), 1u);
    EXPECT_EQ(Bed.Messages[0].Kind, TTaxInterface::TMessageKind::Error);
    EXPECT_TRUE(Bed.LastMessage().contains(u"not deleted"_s)) << Bed.LastMessage().toStdString();
    EXPECT_TRUE(Bed.LastMessage().contains(u"process %1"_s.arg(holder.Pid()))) << Bed.LastMessage().toStdString();
    QStringList now = Folder();
    now.removeAll(u"DEMOFOUN23Z.lck"_s);  // the holder's
    EXPECT_EQ(now, before);
    EXPECT_FALSE(QFileInfo::exists(Food + u"24Z.lck"_s)) << "the archives taken for the deletion are let go";
}

TEST_F(ManagerPageTest, ClientWithOnlyALockIsHeldToo)
{
    // Opened elsewhere as a new client: its lock is there before its archive.
    TClientHolder holder(Harbor + u"24Z"_s);
    ASSERT_TRUE(holder.Holding());
    EXPECT_THROW(DeleteClientFiles(Harbor), EClientLocked);
    EXPECT_TRUE(QFileInfo::exists(Harbor + u".prm"_s));
}

TEST_F(ManagerPageTest, OpenClientIsNotDeleted)
{
    Bed.Api().SetTempClFile(Food);
    Page->SelectClient(Food);
    Page->DeleteSelected();
    EXPECT_TRUE(Bed.Questions.isEmpty());
    EXPECT_TRUE(Bed.LastMessage().contains(u"Close it"_s)) << Bed.LastMessage().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Food + u".prm"_s));
}

TEST_F(ManagerPageTest, OpeningAClientWithoutAModuleComesBackToTheList)
{
    Page->SelectClient(Smith);
    Page->OpenSelected();
    EXPECT_EQ(Bed.LastMessage(), u"The Individual program is not installed."_s);
    EXPECT_EQ(Bed.Api().ActivePage(), Bed.Api().ManagerPageInfo());
    EXPECT_EQ(Page->SelectedClientFile(), Smith);
}

// The demo data folder the run script starts the program on.
TEST(DemoData, SignsTheDemoPreparerInAndListsAClientOfEachKind)
{
    TAppTestBed bed;
    const QString source = QStringLiteral(PARVEN_SOURCE_DIR "/demo/data");
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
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
    for (const TClientRow& row : ReadClients(bed.ClientFolder())) {
        EXPECT_TRUE(row.Readable) << row.Name.toStdString();
        kinds += row.ClientType;
    }
    EXPECT_EQ(kinds, u"CIE"_s);

    QFile shipped(QStringLiteral(PARVEN_SOURCE_DIR "/demo/clients/DEMOFOUN24Z"));
    QFile copied(bed.ClientFolder() + u"/DEMOFOUN24Z"_s);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), shipped.readAll()) << "the demo client's archive is the shipped one";

    bed.Api().OpenClient(bed.ClientFolder() + u"/JOHNQSMI"_s);
    EXPECT_EQ(bed.LastMessage(), u"The Individual program is not installed."_s);
}

}  // namespace
