#include "host/app/BackStack.h"

#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class BackStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Stack.Init([this] { ++Refreshes; });
        Refreshes = 0;
    }

    TQoformInfo A, B, C;
    TBackStack Stack;
    int Refreshes = 0;
};

TEST_F(BackStackTest, PopsInReverseOrderThenNone)
{
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    Stack.PushPage(&C);
    EXPECT_EQ(Stack.Count(), 3);
    EXPECT_EQ(Stack.Pop(), &C);
    EXPECT_EQ(Stack.Pop(), &B);
    EXPECT_EQ(Stack.Pop(), &A);
    EXPECT_EQ(Stack.Pop(), nullptr);
    EXPECT_EQ(Stack.Count(), 0);
}

TEST_F(BackStackTest, IgnoresNoPageAndThePageOnTop)
{
    // A module pushes the page it leaves, then the host pushes it again as it
    // turns: Back must still take one step.
    Stack.PushPage(nullptr);
    Stack.PushPage(&A);
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    Stack.PushPage(&A);
    EXPECT_EQ(Stack.Count(), 3);
    EXPECT_EQ(Stack.Pop(), &A);
    EXPECT_EQ(Stack.Pop(), &B);
}

TEST_F(BackStackTest, RefreshRunsAfterEveryChangeAndInitDropsIt)
{
    Stack.PushPage(&A);
    Stack.Pop();
    Stack.PushPage(&B);
    Stack.Remove(&B);
    Stack.Clear();
    EXPECT_EQ(Refreshes, 5);

    Stack.PushPage(&A);
    Stack.Init(nullptr);
    EXPECT_EQ(Stack.Count(), 0) << "a module resets the stack for its next client";
    Stack.PushPage(&B);
    EXPECT_EQ(Refreshes, 6);
}

TEST_F(BackStackTest, RemoveForgetsEveryEntryOfAPageAndTheDoubleItLeaves)
{
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    Stack.PushPage(&A);
    Stack.PushPage(&C);
    Stack.Remove(&B);  // A, A, C would make Back seem to do nothing once
    EXPECT_EQ(Stack.Count(), 2);
    Stack.Remove(&A);
    EXPECT_EQ(Stack.Count(), 1);
    EXPECT_EQ(Stack.Pop(), &C);
    const int before = Refreshes;
    Stack.Remove(&B);
    EXPECT_EQ(Refreshes, before) << "nothing removed, nothing to refresh";
}

TEST_F(BackStackTest, PopTurnsToThePageThroughTheShowRoutine)
{
    std::vector<TQoformInfo*> shown;
    Stack.SetShowPage([&](const TBackEntry& entry) { shown.push_back(entry.Page); });
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    EXPECT_EQ(Stack.Pop(), &B);
    EXPECT_EQ(shown, std::vector<TQoformInfo*>{&B});
}

TEST_F(BackStackTest, APageThatRefusesToBeLeftKeepsTheStackAsItWas)
{
    Stack.SetShowPage([](const TBackEntry&) { throw EInvalidEntry(u"Enter a date"_s); });
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    const int before = Refreshes;
    EXPECT_THROW(Stack.Pop(), EInvalidEntry);
    EXPECT_EQ(Stack.Count(), 2);
    EXPECT_EQ(Stack.Top(), &B);
    EXPECT_EQ(Refreshes, before);
}

TEST_F(BackStackTest, AnEntryThatKnowsItsRowOutlivesTheHostsPlainPushOfItsPage)
{
    // A page over a table row pushes its own entry before it jumps; the
    // host's push of the same page as it turns must not forget the row.
    const auto row3 = std::make_shared<TBackEntry>(&B, 3, nullptr, u"SEdit7"_s);
    Stack.PushPage(&A);
    Stack.PushPage(row3);
    Stack.PushPage(&B);
    EXPECT_EQ(Stack.Count(), 2);
    EXPECT_EQ(Stack.TopEntry(), row3);

    // The other way round the row entry takes the plain one's place.
    Stack.PushPage(&C);
    const auto row1 = std::make_shared<TBackEntry>(&C, 1);
    Stack.PushPage(row1);
    EXPECT_EQ(Stack.Count(), 3);
    EXPECT_EQ(Stack.TopEntry(), row1);

    // An entry of no page is no step back.
    Stack.PushPage(IBackEntry());
    Stack.PushPage(std::make_shared<TBackEntry>(nullptr, 2));
    EXPECT_EQ(Stack.Count(), 3);

    std::vector<std::pair<TQoformInfo*, int>> shown;
    Stack.SetShowPage([&](const TBackEntry& entry) { shown.emplace_back(entry.Page, entry.Row); });
    while (Stack.Pop()) {
    }
    EXPECT_EQ(shown, (std::vector<std::pair<TQoformInfo*, int>>{{&C, 1}, {&B, 3}, {&A, -1}}));
}

TEST_F(BackStackTest, ADescriptorAnswersItsOwnEntryOrAPlainOne)
{
    EXPECT_EQ(A.GetBackButtonEntry()->Page, &A);
    EXPECT_EQ(A.GetBackButtonEntry()->Row, -1);
    A.OnGetBackButtonEntry = [](TQoformInfo* sender) { return std::make_shared<TBackEntry>(sender, 4); };
    EXPECT_EQ(A.GetBackButtonEntry()->Row, 4);
    B.OnGetBackButtonEntry = [](TQoformInfo*) { return IBackEntry(); };
    EXPECT_EQ(B.GetBackButtonEntry()->Page, &B) << "an event that answers none still leaves a way back";
}

}  // namespace
