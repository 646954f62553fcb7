/*
 * Checks that the window stays modeless and shows the caption and lines it was given, that an
 * index past 3 answers an empty string, and that each way of asking to stop sets the flag.
 */
#include "host/app/AbortIt.h"

#include "host/runtime/forms/TestApplication_fixture.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FmAbortIt, ShowsItsLinesWithoutHoldingTheRunUpAndRemembersTheAbort)
{
    TestApplication();
    TFmAbortIt window;
    window.SetLines(u"Calculating"_s, QString(), u"Calculating 2024 Depreciation"_s, QString(), u"last"_s);
    window.show();
    EXPECT_FALSE(window.isModal()) << "a modal window would hold the run up";
    EXPECT_EQ(window.windowTitle(), u"Calculating"_s);
    EXPECT_EQ(window.Line(1), u"Calculating 2024 Depreciation"_s);
    EXPECT_EQ(window.Line(3), u"last"_s);
    EXPECT_EQ(window.Line(4), QString());
    EXPECT_FALSE(window.Aborted());

    struct TCase {
        const char* Name;
        void (*Ask)(TFmAbortIt&);
    };
    const TCase cases[] = {
        {"abort button", [](TFmAbortIt& w) { w.AbortButton()->click(); }},
        {"closing the window", [](TFmAbortIt& w) { w.reject(); }},
    };
    for (const TCase& c : cases) {
        // Clearing the flag before each case keeps one case from passing on the last case's
        // result; reject hides the window, so it is shown again.
        window.SetAborted(false);
        window.show();
        c.Ask(window);
        EXPECT_TRUE(window.Aborted()) << c.Name;
    }
}
