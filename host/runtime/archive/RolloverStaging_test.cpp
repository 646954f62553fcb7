#include "host/runtime/archive/RolloverStaging.h"

#include "host/runtime/archive/DyingProcess_fixture.h"
#include "host/runtime/archive/FullDisk_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

class RolloverStagingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FNext.isValid()); }
    QString Folder() const { return FNext.path(); }

    // A rollover of the client in a process that ends at `kill` (a step of
    // MoveIn; "written": before it began; "": it ends after all).
    void RollInAProcessThatDies(const QString& client, const QString& kill)
    {
        ASSERT_TRUE(RunInAProcessThatDies([&] {
            TRolloverStaging staging(Folder(), client);
            Write(staging.Path() + u'/' + client + u"25Z"_s, "next year's archive of " + client.toUtf8());
            Write(staging.Path() + u'/' + client + u".prm"_s, "[Client]\nName=" + client.toUtf8());
            if (kill == u"written"_s)
                DieNow();
            staging.OnStep = [&kill](const QString& step) {
                if (step == kill)
                    DieNow();
            };
            staging.MoveIn();
            DieNow();
        }));
    }

    QStringList Rolled(const QString& client) const { return {client + u".prm"_s, client + u"25Z"_s}; }

    QTemporaryDir FNext;
};

// A rollover killed at any step: the next one of the client either finds the
// client's staging unfinished and starts afresh, or finishes its moves, so
// that the folder holds the whole client or nothing of it, and nothing else.
TEST_F(RolloverStagingTest, ARolloverKilledAtEachStepIsFinishedOrRedoneByTheNext)
{
    struct TCase {
        QString Kill;
        bool Finished;  // the next one finds the client moved in
    };
    const TCase cases[] = {
        {u"written"_s, false},
        {u"marked"_s, true},
        {u"moved ACME25Z"_s, true},  // the archive moved, the permanent file not
        {u"moved ACME.prm"_s, true},
        {u"moved in"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kill.toStdString());
        for (const QString& name : Listing(Folder()))
            QFileInfo(Folder() + u'/' + name).isDir() ? (void)QDir(Folder() + u'/' + name).removeRecursively()
                                                      : (void)QFile::remove(Folder() + u'/' + name);
        RollInAProcessThatDies(u"ACME"_s, c.Kill);
        ASSERT_TRUE(QFileInfo(Folder() + u"/.rollover-ACME"_s).isDir()) << "the killed rollover left no staging";

        {
            TRolloverStaging next(Folder(), u"ACME"_s);
            EXPECT_EQ(next.FinishedEarlier(), c.Finished);
            EXPECT_EQ(Listing(next.Path()), QStringList()) << "the new staging starts empty";
        }
        if (c.Finished) {
            EXPECT_EQ(Listing(Folder()), Rolled(u"ACME"_s));
            EXPECT_EQ(Bytes(Folder() + u"/ACME25Z"_s), "next year's archive of ACME");
            EXPECT_EQ(Bytes(Folder() + u"/ACME.prm"_s), "[Client]\nName=ACME");
        } else {
            EXPECT_EQ(Listing(Folder()), QStringList());
        }
    }
}

// The staging folders that killed rollovers left for other clients go when
// clients are next rolled into the folder: finished when their moves had
// begun, removed when not; a live rollover's stays, and its client cannot be
// taken by a second one meanwhile.
TEST_F(RolloverStagingTest, StagingLeftByDeadProcessesIsSettledAndALiveOneKept)
{
    RollInAProcessThatDies(u"HALF"_s, u"moved HALF25Z"_s);
    RollInAProcessThatDies(u"BEGUN"_s, u"written"_s);
    TRolloverStaging live(Folder(), u"LIVE"_s);
    Write(live.Path() + u"/LIVE25Z"_s, "being written");

    TRolloverStaging::SettleAbandoned(Folder());
    EXPECT_EQ(Listing(Folder()), (QStringList{u".rollover-LIVE"_s, u".rollover-LIVE.lck"_s, u"HALF.prm"_s,
                                              u"HALF25Z"_s}));
    EXPECT_EQ(Listing(live.Path()), QStringList{u"LIVE25Z"_s});
    try {
        TRolloverStaging second(Folder(), u"LIVE"_s);
        ADD_FAILURE() << "two rollovers of one client at once";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"LIVE"_s)) << qPrintable(e.Message());
    }
}

// A file that cannot go into the folder brings back the ones moved before
// it: the folder is left as it was, and the client can be rolled again.
TEST_F(RolloverStagingTest, AMoveThatFailsLeavesNothingOfTheClientInTheFolder)
{
    Write(Folder() + u"/ACME.prm"_s, "next year's work begun");
    {
        TRolloverStaging staging(Folder(), u"ACME"_s);
        Write(staging.Path() + u"/ACME25Z"_s, "archive");
        Write(staging.Path() + u"/ACME.prm"_s, "rolled");
        try {
            staging.MoveIn();
            ADD_FAILURE() << "a file was written over";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(u"ACME.prm"_s)) << qPrintable(e.Message());
        }
    }
    EXPECT_EQ(Listing(Folder()), QStringList{u"ACME.prm"_s});
    EXPECT_EQ(Bytes(Folder() + u"/ACME.prm"_s), "next year's work begun");
}

// A folder on a full disk: its staging cannot even be locked. The preparer
// is told the disk is full and which file could not be made, never that
// another program is rolling the client over; the folder stays as it was.
TEST_F(RolloverStagingTest, AFolderOnAFullDiskIsRefusedAsFullNotAsInUse)
{
    const QString folder = Folder() + u"/next year"_s;
    const std::optional<QString> answer = RunOnAFullDisk(
        folder, [&] { Write(folder + u"/OTHER.prm"_s, "another client"); },
        [&] {
            const QStringList before = Listing(folder);
            QString message = u"no refusal"_s;
            try {
                TRolloverStaging staging(folder, u"HARBORMA"_s);
            } catch (const Exception& e) {
                message = e.Message();
            }
            return message + u'\n' + (Listing(folder) == before ? u"unchanged"_s : Listing(folder).join(u' '));
        });
    if (!answer)
        GTEST_SKIP() << "no disk of its own can be mounted here";
    const QStringList lines = answer->split(u'\n');
    ASSERT_EQ(lines.size(), 2) << qPrintable(*answer);
    const QString& message = lines[0];
    EXPECT_TRUE(message.contains(u"the disk of its folder %1 is full"_s.arg(QDir::toNativeSeparators(folder))))
        << qPrintable(message);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder + u"/.rollover-HARBORMA.lck"_s))) << qPrintable(message);
    EXPECT_TRUE(message.contains(u"Nothing was changed"_s)) << qPrintable(message);
    EXPECT_FALSE(message.contains(u"another program"_s)) << qPrintable(message);
    EXPECT_EQ(lines[1], u"unchanged"_s);
}

}  // namespace
