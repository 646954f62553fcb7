#include "host/fedforms/FederalForms.h"

#include "host/runtime/calc/CalcItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The clock counts from the restart on top of what the file kept; a kept
// text that is no count of seconds counts as none.
TEST(PrepTime, TheTotalIsTheKeptTimeAndTheSessionsUpToTheLastUpdate)
{
    TDmFed fed;
    qint64 now = 1000;
    fed.PrepTime.Clock = [&now] { return now; };
    struct TCase {
        const char16_t* Kept;
        qint64 Before;  // the total before the restart
    };
    for (const TCase c : {TCase{u"", 0}, TCase{u"600", 600}, TCase{u"ten", 0}, TCase{u"-5", 0}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Kept).toStdString());
        fed.cePrepTime->SetText(QString::fromUtf16(c.Kept));
        TPrepTime clock(fed.cePrepTime);
        clock.Clock = fed.PrepTime.Clock;
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before);
        clock.UpdateTimeInProgram();  // not started: counts nothing
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before);
        clock.RestartIt();
        now += 59'600;
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before) << "only what was taken in counts";
        clock.UpdateTimeInProgram();
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before + 59);
        now += 400;
        clock.UpdateTimeInProgram();
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before + 60) << "the parts of seconds add up";
        // Written back and restarted, the next session adds to it.
        fed.cePrepTime->SetText(QString::number(clock.GetTotalPrepTime()));
        clock.RestartIt();
        now += 5000;
        clock.UpdateTimeInProgram();
        EXPECT_EQ(clock.GetTotalPrepTime(), c.Before + 65);
    }
}
