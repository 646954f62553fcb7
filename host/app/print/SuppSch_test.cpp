#include "host/app/print/SuppSch.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/PrintReturn_fixture.h"
#include "host/app/print/SuppPrinters.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SuppSchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        RegisterFixturePages();
        TSuppSchFixture::Dm = &Dm;
        TSuppSchFixture::FirstLine = 7;
        TSuppSchFixture::LastLine = 61;
        Dm.ceOrgName->SetText(u"Acme Community Foundation"_s);
        Dm.ceEIN->SetText(u"12-3456789"_s);
        TfiList::GetInstance().SetupPrinting(false);
    }
    void TearDown() override
    {
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        UnRegisterFixturePages();
    }

    // Prepares the fixture statement and answers its page images.
    std::shared_ptr<TmetafileSupp> Prepare(int* pages = nullptr)
    {
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        const int made = TPrintSuppBase::PrintPrepare<TSuppSchFixture>();
        if (pages)
            *pages = made;
        list.MoveToPrintList();
        if (made == 0)
            return nullptr;
        auto* first = dynamic_cast<TImageFormInfo*>(list.PrintList().GetfiPrintForm(0));
        return first ? first->Document() : nullptr;
    }

    static int LineOf(const QStringList& lines, const QString& startsWith)
    {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(startsWith))
                return int(i) + 1;
        return 0;
    }

    TDmCommon Common;
    TDmRetFixture Dm;
    QTemporaryDir Dir;
};

TEST_F(SuppSchTest, TwoSchedulesBreakAtTheFooterLineWithHeadingsRepeatedAndPagesNumbered)
{
    TSuppSchFixture::LastLine = 30;
    Dm.FillExpenses(30);
    Dm.FillAssets(25);
    auto doc = Prepare();
    ASSERT_TRUE(doc);
    const int pages = doc->GetCount();
    ASSERT_GE(pages, 3);

    int expenseRows = 0, assetRows = 0;
    for (int p = 0; p < pages; ++p) {
        const QStringList lines = doc->PageLines(p);
        // Every row between the data lines, nothing in the footer's place.
        for (const TTextRecord& r : doc->PageText(p)) {
            if (r.Text.startsWith(u"Expense "_s) || r.Text.startsWith(u"Asset "_s)) {
                EXPECT_GE(r.Line, 7) << "page " << p + 1;
                EXPECT_LE(r.Line, 30) << "page " << p + 1 << " " << r.Text.toStdString();
            }
            expenseRows += r.Text.startsWith(u"Expense "_s);
            assetRows += r.Text.startsWith(u"Asset "_s);
        }
        EXPECT_EQ(lines[62].trimmed(), u"Page "_s + QString::number(p + 1));
        const bool last = p == pages - 1;
        EXPECT_EQ(lines[30].trimmed() == u"(Continued on next page)"_s, !last) << "page " << p + 1;
    }
    EXPECT_EQ(expenseRows, 30);
    EXPECT_EQ(assetRows, 25);

    // A schedule that runs onto a page starts it with its heading again.
    const QStringList page2 = doc->PageLines(1);
    EXPECT_EQ(LineOf(page2, u"Part I, Line 5 - Other Expenses (continued)"_s), 7);
    EXPECT_GT(LineOf(page2, u"Expense "_s), 7);
    // Both schedules end with their totals.
    bool expenseTotal = false, assetTotal = false;
    for (int p = 0; p < pages; ++p)
        for (const QString& line : doc->PageLines(p)) {
            expenseTotal = expenseTotal || (line.contains(u"Total"_s) && line.endsWith(u"46,500"_s));
            assetTotal = assetTotal || (line.contains(u"Total"_s) && line.endsWith(u"325,000"_s));
        }
    EXPECT_TRUE(expenseTotal);
    EXPECT_TRUE(assetTotal);
}

TEST_F(SuppSchTest, AHeadingIsNeverLeftAloneAtTheFootOfAPage)
{
    TSuppSchFixture::LastLine = 20;
    Dm.FillExpenses(11);  // heading, 11 rows and the total fill lines 7 to 19
    Dm.FillAssets(3);
    auto doc = Prepare();
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->GetCount(), 2);
    // Line 21 would have held the heading with no row under it: the whole
    // schedule starts the next page instead.
    EXPECT_EQ(LineOf(doc->PageLines(0), u"Part III, Line 9 - Other Assets"_s), 0);
    EXPECT_EQ(LineOf(doc->PageLines(1), u"Part III, Line 9 - Other Assets"_s), 7);
    EXPECT_EQ(LineOf(doc->PageLines(1), u"Asset 1"_s), 8);
    EXPECT_EQ(doc->PageLines(0)[20].trimmed(), u"(Continued on next page)"_s);
}

TEST_F(SuppSchTest, AHeadingWiderThanThePageGoesOnTheNextLineWhole)
{
    TSuppSchFixture::ExpenseHeading = u"Schedule I Part II - Grants and Other Assistance to Governments and "
                                      u"Organizations in the United States"_s;
    Dm.FillExpenses(12);  // more than the form holds
    auto doc = Prepare();
    TSuppSchFixture::ExpenseHeading.clear();
    ASSERT_TRUE(doc);
    const QStringList lines = doc->PageLines(0);
    const int first = LineOf(lines, u"Schedule I Part II - Grants"_s);
    ASSERT_GT(first, 0);
    const QString heading = lines[first - 1].trimmed() + u' ' + lines[first].trimmed();
    EXPECT_EQ(heading, u"Schedule I Part II - Grants and Other Assistance to Governments and Organizations in the "
                       u"United States"_s);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
    EXPECT_GT(LineOf(lines, u"Expense 1"_s), first + 1);
}

TEST_F(SuppSchTest, MoreRowsThanTheFormHoldsPrintSeeStatementOnTheFormAndTheRowsOnTheStatement)
{
    TFixtureReturn ret(Dm);
    struct TCase {
        int Rows;
        bool OnStatement;
    };
    for (const TCase c : {TCase{ExpenseLinesOnForm, false}, TCase{ExpenseLinesOnForm + 1, true}}) {
        Dm.soExpenses->Clear();
        Dm.FillExpenses(c.Rows);
        ret.UpdatePrintList();
        TPrintList& list = TfiList::GetInstance().PrintList();
        EXPECT_EQ(list.GetPrintListCount(), c.OnStatement ? 2 : 1) << c.Rows;

        const QString file = Dir.filePath(u"see%1.pdf"_s.arg(c.Rows));
        {
            QPdfWriter pdf(file);
            TPrintJob job(pdf);
            list.PrintAll(true);
        }
        const TPdfText text = ReadPdfText(file);
        TFmFixPage1 page;
        const TQoElement* first = page.Element(u"QoElement20"_s);
        const QRectF firstLine(first->pLeft, first->pTop, first->pWidth, first->pHeight);
        EXPECT_EQ(WordsInBox(text.Words, 1, firstLine), c.OnStatement ? u"See Statement"_s : u"Expense 1"_s);
        if (!c.OnStatement)
            continue;
        ASSERT_EQ(text.Pages, 2);
        const QString statement = PageText(text.Words, 2);
        for (int i = 1; i <= c.Rows; ++i)
            EXPECT_TRUE(statement.contains(u"Expense "_s + QString::number(i))) << i;
        EXPECT_TRUE(statement.contains(u"Part I, Line 5 - Other Expenses"_s));
        // The statement page carries the name and EIN of its page class.
        EXPECT_TRUE(statement.contains(u"Acme Community Foundation"_s));
    }
}

TEST_F(SuppSchTest, StatementPagesAreNumberedDescribedAndPlacedAfterThePageThatAsked)
{
    TSuppSchFixture::LastLine = 20;
    Dm.FillExpenses(20);
    TfiList& list = TfiList::GetInstance();
    TQoformInfo before, after;
    before.Description = u"FIX - Page 1"_s;
    after.Description = u"FIX - Page 2"_s;
    list.SetupPrinting(false);
    list.Add(&before);
    const int pages = TPrintSuppBase::PrintPrepare<TSuppSchFixture>();
    list.Add(&after);
    list.MoveToPrintList();
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(list.PrintList().Descriptions(),
              QStringList({u"FIX - Page 1"_s, u"Fix Supp p1"_s, u"Fix Supp p2"_s, u"FIX - Page 2"_s}));
    for (int i = 1; i <= 2; ++i) {
        TQoformInfo* page = list.PrintList().GetfiPrintForm(i);
        EXPECT_EQ(page->PrintIndex, i);
        EXPECT_EQ(page->PageForm, u"TFmFixSupp"_s);
        EXPECT_EQ(page->Kind, pkForm);
    }
}

TEST_F(SuppSchTest, NothingToPrintMakesNoPage)
{
    Dm.FillExpenses(ExpenseLinesOnForm);  // all on the form
    int pages = -1;
    EXPECT_EQ(Prepare(&pages), nullptr);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(TfiList::GetInstance().PrintList().GetPrintListCount(), 0);
}

class TFailingStatement final : public TPrintSuppBase {
public:
    explicit TFailingStatement(TClassParameters* p) : TPrintSuppBase(p) {}
    void PrintAllPages() override
    {
        Print(1, -1, u"half a statement"_s);
        PrntNewPage();
        Print(1, -1, u"and then"_s);
        throw Exception(u"the notes table is gone"_s);
    }
};

TEST_F(SuppSchTest, AStatementThatFailsAddsNoPage)
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    EXPECT_THROW(TPrintSuppBase::PrintPrepare<TFailingStatement>(), Exception);
    EXPECT_EQ(list.TempCount(), 0);
    list.MoveToPrintList();
    EXPECT_EQ(list.PrintList().GetPrintListCount(), 0);
}

// A printer of records of three lines: a record never splits over pages.
class TPrintRecords final : public TPrintGeneric {
public:
    TPrintRecords(TObjSuppSchs* set, TClassParameters* p) : TPrintGeneric(set, p) {}
    void PrintIt(TObjSuppSchs* sender) override
    {
        PlannedLines = GetCount() * 4 - 1;
        Set()->PrintScheduleHeader();
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            Set()->SkipALineBetweenRecords(row, 3, 0);
            const QString desc = soTemp->GetSchItem(row, u"Desc"_s)->Text();
            Print(1, -1, desc + u" a"_s);
            Print(1, -1, desc + u" b"_s);
            Print(1, -1, desc + u" c"_s);
        }
    }
};

class TRecordStatement final : public TPrintSuppBase {
public:
    explicit TRecordStatement(TClassParameters* p) : TPrintSuppBase(p) {}
    void PrintAllPages() override
    {
        TObjSuppSchs set(0);
        set.FirstDataLine = 7;
        set.LastDataLine = 20;
        set.SetupPrinting<TPrintRecords>(0, new TClassParameters(Table));
        set.PrintSch();
    }
    static TCalcSchedule* Table;
};
TCalcSchedule* TRecordStatement::Table = nullptr;

TEST_F(SuppSchTest, RecordsAreKeptTogetherWithABlankLineBetween)
{
    Dm.FillExpenses(6);
    TRecordStatement::Table = Dm.soExpenses;
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    ASSERT_EQ(TPrintSuppBase::PrintPrepare<TRecordStatement>(), 2);
    list.MoveToPrintList();
    auto* info = dynamic_cast<TImageFormInfo*>(list.PrintList().GetfiPrintForm(0));
    ASSERT_TRUE(info);
    const auto& doc = *info->Document();
    for (int p = 0; p < doc.GetCount(); ++p) {
        std::map<QString, int> pageOf;
        for (const TTextRecord& r : doc.PageText(p))
            if (r.Text.startsWith(u"Expense"_s)) {
                EXPECT_LE(r.Line, 20);
                const QString record = r.Text.left(r.Text.size() - 2);
                pageOf[record] += 1;
            }
        for (const auto& [record, lines] : pageOf)
            EXPECT_EQ(lines, 3) << record.toStdString() << " split over pages";
    }
    // A blank line separates records; the first follows the heading directly.
    const QStringList lines = doc.PageLines(0);
    const int a1 = int(lines.indexOf(u"Expense 1 a"_s));
    const int a2 = int(lines.indexOf(u"Expense 2 a"_s));
    EXPECT_EQ(a2 - a1, 4);
}

TEST(TObjSuppSchs, ItemsOutsideTheSetAreRefusedAndTheirParametersFreed)
{
    TObjSuppSchs set(3);
    EXPECT_EQ(set.HighestIndex(), 3);
    EXPECT_THROW(set.SetupPrinting<TPrintSimple2>(4, new TClassParameters), Exception);
    EXPECT_THROW(set.SetupPrinting<TPrintSimple2>(-1, new TClassParameters), Exception);
    set.SetupPrinting<TPrintSimple2>(2, new TClassParameters);
    EXPECT_TRUE(set.IsSetUp(2));
    EXPECT_FALSE(set.IsSetUp(1));
}

}  // namespace
