#include "host/app/print/PrintList.h"

#include "host/app/DmCommon.h"
#include "host/app/Return.h"
#include "host/app/print/PrintJob.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QPdfWriter>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TQoformInfo* Page(const QString& description, QObject* owner = nullptr)
{
    auto* info = new TQoformInfo(owner);
    info->Kind = pkForm;
    info->Description = description;
    return info;
}

class TfiListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        List().SetupPrinting(false);
    }
    void TearDown() override
    {
        List().PrintList().OnBeforePage = nullptr;
        List().SetupPrinting(false);
        List().MoveToPrintList();
    }
    static TfiList& List() { return TfiList::GetInstance(); }

    // The module's own descriptors, by name.
    TQoformInfo* Own(const QString& description)
    {
        Owned.push_back(std::unique_ptr<TQoformInfo>(Page(description)));
        return Owned.back().get();
    }
    std::vector<std::unique_ptr<TQoformInfo>> Owned;
};

// A script of list operations: "A" adds the module's page A, "+t" hands over
// a temporary page t, "!" puts the temporary pages into the list, "=" moves
// the list into the print list.
TEST_F(TfiListTest, TemporaryPagesFollowThePageThatAskedForThem)
{
    struct TCase {
        const char* Script;
        const char* Expected;
    };
    const TCase cases[] = {
        {"A +a1 +a2 ! B =", "A a1 a2 B"},
        {"A +a1 B +b1 ! =", "A a1 B b1"},          // each after the page before it, one batch
        {"A +a1 ! B +b1 ! C =", "A a1 B b1 C"},
        {"+t0 A ! =", "t0 A"},                      // asked before any page: first
        {"A +a1 B =", "A a1 B"},                    // still held at the end: not lost
        {"A B =", "A B"},
    };
    for (const TCase& c : cases) {
        List().SetupPrinting(false);
        for (const QString& op : QString::fromLatin1(c.Script).split(u' ')) {
            if (op == u"!")
                List().AddTempToList();
            else if (op == u"=")
                List().MoveToPrintList();
            else if (op.startsWith(u'+'))
                List().AddTemp(Page(op.mid(1)));
            else
                List().Add(Own(op));
        }
        EXPECT_EQ(List().PrintList().Descriptions().join(u' '), QString::fromLatin1(c.Expected)) << c.Script;
        EXPECT_EQ(List().TempCount(), 0) << c.Script;
    }
}

TEST_F(TfiListTest, TemporaryPagesAreCountedAndNamedUntilPlaced)
{
    List().Add(Own(u"A"_s));
    List().AddTemp(Page(u"4562 Pg 1"_s));
    List().AddTemp(Page(u"4562 Pg 2"_s));
    EXPECT_EQ(List().TempCount(), 2);
    EXPECT_EQ(List().TempDescriptions(), QStringList({u"4562 Pg 1"_s, u"4562 Pg 2"_s}));
    EXPECT_EQ(List().IndexOf(u"4562 Pg 1"_s), -1);
    List().AddTempToList();
    EXPECT_EQ(List().TempCount(), 0);
    EXPECT_EQ(List().IndexOf(u"4562 Pg 1"_s), 1);
}

TEST_F(TfiListTest, TheListOwnsATemporaryPageWhoeverItsOwnerWas)
{
    auto owner = std::make_unique<QObject>();
    QPointer<TQoformInfo> temp = Page(u"Sch F part 1 p2"_s, owner.get());
    List().AddTemp(temp);
    owner.reset();  // the module's data module goes first
    ASSERT_TRUE(temp);
    List().MoveToPrintList();
    EXPECT_EQ(List().PrintList().GetfiPrintForm(0), temp.data());
    List().SetupPrinting(false);
    List().MoveToPrintList();  // a new list frees the old temporary pages
    EXPECT_FALSE(temp);
}

TEST_F(TfiListTest, BlankPagesOnlyWhenEveryFormPrints)
{
    const QStringList names = {u"4562 Pg1"_s, u"4562 Pg2"_s};
    const QStringList captions = {u"Blank 4562 pg 1"_s, u"Blank 4562 pg 2"_s};
    EXPECT_EQ(List().AddBlankPages(nullptr, names, captions), 0);
    EXPECT_EQ(List().TempCount(), 0);

    List().SetupPrinting(true);
    EXPECT_EQ(List().AddBlankPages(nullptr, names, captions), 2);
    EXPECT_EQ(List().TempDescriptions(), captions);
    EXPECT_THROW(List().AddBlankPages(nullptr, names, {u"one caption"_s}), Exception);

    // The print set-up's request for every form counts as the flag.
    List().SetAllFormsRequested(true);
    List().SetupPrinting(false);
    EXPECT_TRUE(List().PrintAllForms());
    List().MoveToPrintList();
    List().SetupPrinting(false);
    EXPECT_FALSE(List().PrintAllForms());  // a request serves one list
}

TEST_F(TfiListTest, APageItsModuleFreedIsSkippedNotPrinted)
{
    TQoformInfo* gone = Own(u"Gone"_s);
    List().Add(gone);
    List().Add(Own(u"Kept"_s));
    List().MoveToPrintList();
    Owned.front().reset();
    TPrintList& list = List().PrintList();
    EXPECT_EQ(list.GetfiPrintForm(0), nullptr);
    EXPECT_EQ(list.Descriptions(), QStringList({QString(), u"Kept"_s}));
    EXPECT_EQ(list.IndexOf(u"Kept"_s), 1);
}

TEST_F(TfiListTest, TheReturnReadsAndSetsThePrintListAndFreesThePagesMadeForIt)
{
    TReturn ret;
    EXPECT_EQ(&ret.fiList(), &List());
    List().Add(Own(u"990 - Page 1"_s));
    QPointer<TQoformInfo> statement = Page(u"Sch O - Page 1"_s);
    List().AddTemp(statement);
    List().Add(Own(u"Form 8868 (990)"_s));
    List().Add(Own(u"990 - Page 1"_s));
    List().MoveToPrintList();
    EXPECT_EQ(ret.GetPrintListCount(), 4);
    EXPECT_EQ(ret.GetPrintable(),
              (QStringList{u"990 - Page 1"_s, u"Sch O - Page 1"_s, u"Form 8868 (990)"_s, u"990 - Page 1"_s}));
    EXPECT_EQ(ret.PrintPageByIndex(1), statement.data());
    EXPECT_EQ(ret.GetfiPrintForm(4), nullptr);

    ret.SetAllPrintFormCopies(0);
    QList<int> named;
    EXPECT_EQ(ret.WithFormsNamed(u"990 - Page 1"_s, [&](int i) { named << i; }), 2);
    EXPECT_EQ(named, (QList<int>{0, 3}));
    EXPECT_EQ(ret.SetThisFormsCopies(u"Form 8868 (990)"_s, 2), 1);
    ret.SetPrintFormCopies(3, 1);
    EXPECT_EQ(ret.GetPrintFormCopies(2), 2);
    EXPECT_EQ(ret.GetPrintFormCopies(3), 1);

    // The statement page made for the print goes; the module's pages and
    // their copies stay.
    ret.FreeDynoSheets();
    EXPECT_TRUE(statement.isNull());
    EXPECT_EQ(ret.GetPrintable(), (QStringList{u"990 - Page 1"_s, u"Form 8868 (990)"_s, u"990 - Page 1"_s}));
    EXPECT_EQ(ret.GetPrintFormCopies(1), 2);
}

class PrintListPrinting : public TfiListTest {
protected:
    void SetUp() override
    {
        TfiListTest::SetUp();
        RegisterClass(u"TFmPrintFixturePage"_s, [](QWidget* parent) -> QWidget* {
            auto* page = new TFmPrintFixturePage;
            page->setParent(parent);
            return page;
        });
    }
    void TearDown() override
    {
        UnRegisterClass(u"TFmPrintFixturePage"_s);
        TfiListTest::TearDown();
    }
    TQoformInfo* PrintPage(const QString& description)
    {
        TQoformInfo* page = Own(description);
        page->PageForm = u"TFmPrintFixturePage"_s;
        page->OnPrint = [this](TQoformInfo* sender) { Events << u"print "_s + sender->Description; };
        return page;
    }
    TDmPrintFixture Dm;
    QTemporaryDir Dir;
    QStringList Events;
};

TEST_F(PrintListPrinting, EachPassPrintsPagesWithCopiesLeftOnceAndCountsThemDown)
{
    for (const QString& d : {u"one"_s, u"two"_s, u"three"_s})
        List().Add(PrintPage(d));
    List().MoveToPrintList();
    TPrintList& list = List().PrintList();
    list.SetCopies(0, 2);
    list.SetCopies(1, 0);
    list.SetCopies(2, 1);
    list.OnBeforePage = [this](TQoformInfo* page) { Events << u"before "_s + page->Description; };

    QPdfWriter pdf(Dir.filePath(u"copies.pdf"_s));
    TPrintJob job(pdf);
    list.PrintAll(true);
    EXPECT_EQ(Events, QStringList({u"before one"_s, u"print one"_s, u"before three"_s, u"print three"_s}));
    EXPECT_EQ(list.Copies(0), 1);
    EXPECT_EQ(list.Copies(1), 0);
    EXPECT_EQ(list.Copies(2), 0);
    EXPECT_TRUE(list.CopiesLeft());
    list.PrintAll(false);
    EXPECT_FALSE(list.CopiesLeft());
    EXPECT_EQ(job.PagesPrinted(), 3);
}

TEST_F(PrintListPrinting, SetThisFormsCopiesChangesEveryPageOfThatDescription)
{
    List().Add(PrintPage(u"Client Bill"_s));
    List().Add(PrintPage(u"Return"_s));
    List().Add(PrintPage(u"Client Bill"_s));
    List().MoveToPrintList();
    TPrintList& list = List().PrintList();
    EXPECT_EQ(list.SetThisFormsCopies(u"Client Bill"_s, 0), 2);
    EXPECT_EQ(list.Copies(0), 0);
    EXPECT_EQ(list.Copies(1), 1);
    EXPECT_EQ(list.Copies(2), 0);
    list.SetAllPrintFormCopies(-3);  // no negative counts
    EXPECT_EQ(list.Copies(1), 0);
}

TEST_F(PrintListPrinting, PrintingWithoutAJobIsRefused)
{
    List().Add(PrintPage(u"one"_s));
    List().MoveToPrintList();
    EXPECT_THROW(List().PrintList().PrintAll(true), Exception);
}

TEST(GetTabbedField, FieldsOfACaptionLine)
{
    const QString line = u"Depreciation Schedule\tVehicles\t0\t2"_s;
    const std::pair<int, QString> cases[] = {
        {0, u"Depreciation Schedule"_s}, {1, u"Vehicles"_s}, {3, u"2"_s}, {4, QString()}, {-1, QString()}};
    for (const auto& [index, field] : cases)
        EXPECT_EQ(GetTabbedField(line, index), field) << index;
    EXPECT_EQ(GetTabbedField(u"Form 4562"_s, 0), u"Form 4562"_s) << "a line without tabs is its first field";
    EXPECT_EQ(GetTabbedField(u"a\t\tc"_s, 1), QString()) << "an empty field stays empty";
}

}  // namespace
