// The client list's rollover after a program was killed in the middle of
// one: the retry finishes it, and what killed rollovers left goes.
#include "host/app/TaxInterface.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/ManagerPage.h"
#include "host/runtime/archive/DyingProcess_fixture.h"
#include "host/runtime/archive/RolloverStaging.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a rollover of the client into the folder leaves when its program is
// killed at `kill`, a step of its moves into the folder ("": before them).
bool KilledRollover(const QString& folder, const QString& client, const QString& kill)
{
    return RunInAProcessThatDies([&] {
        TRolloverStaging staging(folder, client);
        for (const QString& name : {client + u"25Z"_s, client + u".prm"_s}) {
            QFile file(staging.Path() + u'/' + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("[Client]\nName=" + client.toUtf8() + "\nClientType=E\n");
        }
        if (kill.isEmpty())
            DieNow();
        staging.OnStep = [&kill](const QString& step) {
            if (step == kill)
                DieNow();
        };
        staging.MoveIn();
    });
}

// Killed between its two last moves (the archive in, the permanent file
// not), a rollover is finished by its retry instead of being refused as one
// whose client is in the folder already; another client's staging goes.
TEST(RolloverRetry, ARolloverKilledBetweenItsMovesIsFinishedByTheRetry)
{
    TAppTestBed bed;
    const QString client = bed.AddClient(u"ACME"_s, u"Acme Foundation"_s, u'E');
    const QString next = bed.Folder() + u"/2025"_s;
    ASSERT_TRUE(QDir().mkpath(next));
    ASSERT_TRUE(KilledRollover(next, u"ACME"_s, u"moved ACME25Z"_s));
    ASSERT_TRUE(KilledRollover(next, u"OTHER"_s, u"marked"_s));
    ASSERT_TRUE(KilledRollover(next, u"BEGUN"_s, QString()));
    ASSERT_EQ(Listing(next), (QStringList{u".rollover-ACME"_s, u".rollover-ACME.lck"_s, u".rollover-BEGUN"_s,
                                          u".rollover-BEGUN.lck"_s, u".rollover-OTHER"_s, u".rollover-OTHER.lck"_s,
                                          u"ACME25Z"_s}));

    const auto results = bed.Api().RollOverClients({client}, next);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Outcome, TTaxInterface::TRolloverResult::Rolled)
        << TTaxInterface::RolloverReport(results).toStdString();
    EXPECT_EQ(Listing(next), (QStringList{u"ACME.prm"_s, u"ACME25Z"_s, u"OTHER.prm"_s, u"OTHER25Z"_s}));
}

// A rollover stopped at any step of its moves: next year's client list,
// when next read, shows the client whole (its moves finished) or not at all,
// and the folder keeps no file of a client it does not list.
TEST(RolloverRetry, NextYearsListShowsAStoppedRolloversClientWholeOrNotAtAll)
{
    TAppTestBed bed;
    struct TCase {
        QString Kill;
        bool Listed;
    };
    const TCase cases[] = {
        {QString(), false},
        {u"marked"_s, true},
        {u"moved ACME25Z"_s, true},
        {u"moved ACME.prm"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kill.toStdString());
        const QString next = bed.Folder() + u"/2025-"_s + QString::number(&c - cases);
        ASSERT_TRUE(QDir().mkpath(next));
        ASSERT_TRUE(KilledRollover(next, u"ACME"_s, c.Kill));

        const std::vector<TClientRow> rows = ReadClients(next);
        ASSERT_EQ(rows.size(), c.Listed ? 1u : 0u);
        if (c.Listed) {
            EXPECT_EQ(rows[0].Name, u"ACME"_s);
            EXPECT_EQ(Listing(next), (QStringList{u"ACME.prm"_s, u"ACME25Z"_s}));
        } else {
            EXPECT_EQ(Listing(next), QStringList());
        }
    }
}

}  // namespace
