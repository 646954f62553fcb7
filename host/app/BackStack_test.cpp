#include "host/app/BackStack.h"

#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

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
    Stack.SetShowPage([&](TQoformInfo* page) { shown.push_back(page); });
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    EXPECT_EQ(Stack.Pop(), &B);
    EXPECT_EQ(shown, std::vector<TQoformInfo*>{&B});
}

TEST_F(BackStackTest, APageThatRefusesToBeLeftKeepsTheStackAsItWas)
{
    Stack.SetShowPage([](TQoformInfo*) { throw EInvalidEntry(u"Enter a date"_s); });
    Stack.PushPage(&A);
    Stack.PushPage(&B);
    const int before = Refreshes;
    EXPECT_THROW(Stack.Pop(), EInvalidEntry);
    EXPECT_EQ(Stack.Count(), 2);
    EXPECT_EQ(Stack.Top(), &B);
    EXPECT_EQ(Refreshes, before);
}

}  // namespace
