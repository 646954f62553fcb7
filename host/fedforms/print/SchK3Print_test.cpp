// Schedule K-3's print pages: one set per partner, each page printing its
// own partner's share, worded by the client's form.
#include "host/fedforms/print/SchK3Print.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPageProbe_fixture.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK3PartsPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/PrintLayout.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TK3PEntries = std::vector<std::pair<const char16_t*, QString>>;

// The demo partnership with two partners at 25 % and 75 % and a K-2 of
// the test's own rows.
class SchK3Print : public ::testing::Test {
protected:
    // Creates a tax interface only when none exists yet; OwnApi keeps it alive for the fixture's
    // lifetime. The next line dereferences TaxApi, so it relies on that construction having set
    // it.
    void SetUp() override
    {
        if (!TaxApi)
            OwnApi = std::make_unique<TTaxInterface>();
        // The client file lives in the fixture's temporary directory, so it is removed with Dir
        // when the test ends.
        TaxApi->SetTempClFile(Dir.filePath(u"CEDARRID"_s));
        // 'P' selects the partnership's wording. The S-corporation case switches to 'S' and back,
        // and each SetUp resets it to 'P' in any case.
        SetClientType(u'P');
        // The EIN and name come back as slots 3 and 4 of each partner's page 1. They also print
        // when no partner exists.
        SetFedNameOnReturn(u"Cedar Ridge Partners"_s, u"12-3456789"_s);
        // Emptying before adding makes Ann row 0 and Lee row 1 of the shareholders table. The
        // tests depend on that order: Ann's set always comes first.
        Empty();
        // The percentages are text. On 10,000 of sales they give Ann 2,500 and Lee 7,500, the
        // figures the later tests expect.
        ann = AddPartner(u"Ann Lee"_s, u"123-45-6789"_s, u"25"_s);
        lee = AddPartner(u"Lee Holdings LLC"_s, u"98-7654321"_s, u"75"_s);
    }
    void TearDown() override
    {
        // Undoes the print list state that each Prepare leaves behind, then empties the modules.
        // The looping tests call TearDown and SetUp by hand between cases, so both must run
        // repeatedly.
        TfiList::GetInstance().SetupPrinting(false);
        TfiList::GetInstance().MoveToPrintList();
        Empty();
    }
    static void SetClientType(QChar type) { TaxApi->PrmFile()->ClientType = type; }
    // The federal forms live as long as the test program: each test starts
    // from an empty K-2 and K-3.
    static void Empty()
    {
        // DeleteShareholder takes an SHID, not a row. So row 0's ID is read and deleted until the
        // table is empty.
        while (DmSchK3->soK3Shareholders->RowCount() > 0)
            DmSchK3->DeleteShareholder(DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text());
        // Clears the current partner so that no deleted partner stays current into the next test.
        DmSchK3->SetCurrentSHID(QString());
        TDmSchK2& k2 = *DmSchK2;
        // Clears every K-2 table from its first row, so one case's rows never add to the next
        // case's shares.
        for (TCalcSchedule* table : {k2.soK2Income, k2.soK2IncomeOther, k2.soK2Deduc, k2.soK2TaxTrans, k2.soK2Taxes,
                                     k2.soK2Reduc, k2.soK2SplitSus, k2.soK2SplitUn, k2.soK2HighTax, k2.soK2PersProp,
                                     k2.soK2LoansFromSH, k2.soK2LoansToSH, k2.soK2Assets})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
        // These checkbox-like elements are cleared to empty text. Without this, for example, a
        // Form 5471 "Y" from one box case would mark box 8 in every later case.
        for (TCalcElement* element : {k2.ceK2TaxesPorA, k2.ceK2Sec267A, k2.ceK2Form5471, k2.ceK2Form8858,
                                      k2.ceK2OtherForms, k2.ceK2OtherInternational})
            element->SetText(QString());
        // A second group of K-2 tables cleared the same way, including the R&E and redetermination
        // tables that the Parts tests fill.
        for (TCalcSchedule* table : {k2.soK2RandESH, k2.soK2DeducOther, k2.soK2Redeter, k2.soK2RandERcptsFromSchH,
                                     k2.soK2RandESICTotals})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
    }
    static QString AddPartner(const QString& name, const QString& number, const QString& pct)
    {
        // AddShareholder returns the new row. That row's SHID is returned so tests name partners
        // by ID, as DeleteShareholder and the loan rows need.
        return DmSchK3->soK3Shareholders->GetSchItem(DmSchK3->AddShareholder(name, number, pct), u"SHID")->Text();
    }
    static int AddK2(TCalcSchedule* table, TCalcElement* counter, const TK3PEntries& entries)
    {
        // Appends an empty row and fills only the named columns. Columns not given keep whatever
        // AddRow leaves.
        const int row = table->AddRow();
        // The loan tables pass a null counter and get no ID. The other tables take the next ID
        // from the K-2 module's counter element.
        if (counter)
            table->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(counter));
        for (const auto& [column, value] : entries)
            table->GetSchItem(row, QStringView(column))->SetText(value);
        // Returns the row index, which no test uses so far.
        return row;
    }
    // Sales of 10,000 in the passive category from Canada.
    static void EnterSales()
    {
        // A single row with Ovr 10000: with the 25 % and 75 % partners it prints 2500 and 7500 in
        // the passive column and the row total.
        AddK2(DmSchK2->soK2Income, DmSchK2->ceK2IncomeID,
              {{u"LineID", u"Sales"_s}, {u"CodeCountryOrNA", u"CA"_s}, {u"Category", u"PAS"_s}, {u"Ovr", u"10000"_s}});
    }
    // The pages a preparation added and, for each, its slots after its print event.
    struct TPrinted {
        // The page's description and form class, recorded after its print event.
        QString Description, Class;
        // Slot n sits at index n - 1.
        QStringList Slots;
    };
    // Prints each prepared page in turn and snapshots its slots. The default of 30 covers page 1
    // and Part I. The table tests pass 272 to reach rows far down a page.
    std::vector<TPrinted> Prepare(bool all, int slots = 30)
    {
        std::vector<TPrinted> printed;
        // PreparedPages runs the given preparation and yields the pages it added, in the order
        // they were added.
        for (TQoformInfo* page : PreparedPages([all] { PrintPrepareK3(all); })) {
            // A marker in slot 1 before each print. A page that never writes slot 1 then shows the
            // marker instead of passing by chance with an empty slot.
            PutSlot(1, u"left by the page before"_s);
            page->DoOnPrint();
            // The description is read after DoOnPrint, so it is the text the page carries once
            // printed.
            TPrinted p{page->Description, page->GetFormClass(), {}};
            for (int n = 1; n <= slots; ++n)
                p.Slots << Bed.Slot(n);
            printed.push_back(p);
        }
        return printed;
    }
    // Joins the descriptions of one class in preparation order. An expected string therefore
    // checks both which partners got the page and their order.
    static QString Descriptions(const std::vector<TPrinted>& pages, const QString& pageClass)
    {
        QStringList names;
        for (const TPrinted& page : pages)
            if (page.Class == pageClass)
                names << page.Description;
        return names.join(u", ");
    }

    // Bed supplies the slot values that the pages' print events fill.
    TFedFormsBed Bed;
    QTemporaryDir Dir;
    std::unique_ptr<TTaxInterface> OwnApi;
    // The SHIDs of the two partners. SetUp gives them new values each time it runs.
    QString ann, lee;
};

TEST_F(SchK3Print, EachPartnerGetsASetInTheTablesOrderAndOnlyWithAShareUnlessEveryFormPrints)
{
    // Nothing is entered yet, so each partner's share holds nothing and only printing every form
    // adds pages.
    EXPECT_TRUE(Prepare(false).empty()) << "no partner has anything";
    // With every form, each partner gets pages 1 and 2 plus every parts page. Two partners give 2
    // * (2 + parts pages).
    std::vector<TPrinted> pages = Prepare(true);
    EXPECT_EQ(Descriptions(pages, u"TFmzSchK3p1"_s), u"Sch K-3 p1 (Ann Lee), Sch K-3 p1 (Lee Holdings LLC)"_s);
    EXPECT_EQ(pages.size(), 2 * (2 + SchK3PartsPages().size()));

    EnterSales();
    // After the sales entry, the same preparation without every form keeps only the pages with
    // something of the partner's.
    pages = Prepare(false);
    // Pages 1 and 2 always; of the others only page 4, with line 24's total
    // of the sales: a page with nothing of the partner's is left out.
    ASSERT_EQ(pages.size(), 2u * 3u);
    EXPECT_EQ(Descriptions(pages, u"TFmzSchK3p4"_s), u"Sch K-3 p4 (Ann Lee), Sch K-3 p4 (Lee Holdings LLC)"_s);
    EXPECT_EQ(Descriptions(pages, u"TFmzSchK3p3"_s), QString());
    EXPECT_EQ(Descriptions(pages, u"TFmzSchK3p2"_s), u"Sch K-3 p2 (Ann Lee), Sch K-3 p2 (Lee Holdings LLC)"_s);
    // The first half of the pages is Ann's and the second half Lee's. The sets are contiguous,
    // never interleaved page by page.
    for (size_t page = 0; page < pages.size() / 2; ++page) {
        EXPECT_TRUE(pages[page].Description.endsWith(u"(Ann Lee)"_s)) << pages[page].Description.toStdString();
        EXPECT_TRUE(pages[page + pages.size() / 2].Description.endsWith(u"(Lee Holdings LLC)"_s));
    }

    // A partner of no percentage has no share.
    DmSchK3->soK3Shareholders->GetSchItem(0, u"Pct")->SetText(QString());
    // With Ann's percentage cleared, only Lee's page 1 remains. Ann's share, though the sales row
    // still exists, holds nothing.
    EXPECT_EQ(Descriptions(Prepare(false), u"TFmzSchK3p1"_s), u"Sch K-3 p1 (Lee Holdings LLC)"_s);

    // No partner at all: the blank set of every form, no one named.
    Empty();
    // No partner and not every form: nothing prints at all.
    EXPECT_TRUE(Prepare(false).empty());
    pages = Prepare(true);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].Description, u"Sch K-3 p1"_s);
    // Slots 1–2 and 5 onward must be empty. Slot 1 held Prepare's marker, so this also shows the
    // blank page cleared it. Slot 3, the EIN, is not checked here.
    EXPECT_EQ(pages[0].Slots.mid(0, 2).join(QString()) + pages[0].Slots.mid(4).join(QString()), QString())
        << "nothing of a partner";
    EXPECT_EQ(pages[0].Slots[3], u"Cedar Ridge Partners"_s) << "the entity is known all the same";
}

TEST_F(SchK3Print, TheFirstPageNamesEntityAndPartnerAndAnswersThePartsTheModuleKeeps)
{
    EnterSales();
    // Prepare's default of 30 slots reaches slot 23, the last answer checked.
    const std::vector<TPrinted> pages = Prepare(false);
    // Pointers into pages stay valid, as that vector is const and never changes after this.
    std::vector<const TPrinted*> first;
    for (const TPrinted& page : pages)
        if (page.Class == u"TFmzSchK3p1"_s)
            first.push_back(&page);
    ASSERT_EQ(first.size(), 2u);
    // Slots: 1 partner's name, 2 number, 3 EIN, 4 name, 5 percentage, 10 + n part n.
    const struct {
        int Slot;
        const char16_t *Ann, *Lee;
        const char* What;
    } cases[] = {
        {1, u"Ann Lee", u"Lee Holdings LLC", "the partner's name"},
        {2, u"123-45-6789", u"98-7654321", "the partner's number"},
        {3, u"12-3456789", u"12-3456789", "the partnership's EIN"},
        {4, u"Cedar Ridge Partners", u"Cedar Ridge Partners", "the partnership's name"},
        {5, u"25%", u"75%", "the partner's percentage"},
        {11, u"N", u"N", "Part I: nothing of it entered"},
        {12, u"Y", u"Y", "Part II: the sales"},
        {13, u"N", u"N", "Part III: nothing of it entered"},
        {14, u"", u"", "Part IV: nothing the program keeps, no answer"},
        {23, u"", u"", "Part XIII"},
    };
    // The slot number is 1-based and the list is 0-based, hence c.Slot - 1.
    for (const auto& c : cases) {
        EXPECT_EQ(first[0]->Slots[c.Slot - 1], QString::fromUtf16(c.Ann)) << c.What;
        EXPECT_EQ(first[1]->Slots[c.Slot - 1], QString::fromUtf16(c.Lee)) << c.What;
    }
}

TEST_F(SchK3Print, PartIsBoxesFollowThePartnersOwnRows)
{
    // Part I box n is slot 10 + n of page 2; each case enters one item.
    const struct {
        const char* Name;
        // The IDs are passed in at call time, not captured. The IDs SetUp creates for each case
        // are therefore the ones the loans use.
        std::function<void(const QString& ann, const QString& lee)> Enter;
        int Box;  // 0: none for Ann
    } cases[] = {
        {"gain on a personal property sale",
         [](const QString&, const QString&) {
             // A personal property gain of 4000 is expected to mark box 1.
             AddK2(DmSchK2->soK2PersProp, DmSchK2->ceK2PersPropID, {{u"Gains", u"4000"_s}});
         },
         1},
        {"a splitter arrangement",
         [](const QString&, const QString&) {
             AddK2(DmSchK2->soK2SplitSus, DmSchK2->ceK2SplitSusID, {{u"Income", u"800"_s}});
         },
         3},
        {"a foreign tax translation",
         [](const QString&, const QString&) {
             AddK2(DmSchK2->soK2TaxTrans, DmSchK2->ceK2TaxTransID, {{u"TaxDollars", u"1200"_s}});
         },
         4},
        {"high-taxed income",
         [](const QString&, const QString&) {
             AddK2(DmSchK2->soK2HighTax, DmSchK2->ceK2HighTaxID, {{u"WHHighIncome", u"900"_s}});
         },
         5},
        {"a loan to the partner",
         [](const QString& ann, const QString&) {
             // A loan tied to Ann's SHID marks box 10 on her page. The last case ties one to Lee,
             // which leaves Ann's boxes empty.
             AddK2(DmSchK2->soK2LoansToSH, nullptr, {{u"Amount", u"50000"_s}, {u"SHID", ann}});
         },
         10},
        {"a Form 5471 the preparer checked on the K-2",
         [](const QString&, const QString&) { DmSchK2->ceK2Form5471->SetText(u"Y"_s); }, 8},
        {"other international items the preparer checked",
         [](const QString&, const QString&) { DmSchK2->ceK2OtherInternational->SetText(u"Y"_s); }, 13},
        {"Form 8858, which the partnership's form has no box for",
         [](const QString&, const QString&) { DmSchK2->ceK2Form8858->SetText(u"Y"_s); }, 0},
        {"a loan to the other partner only",
         [](const QString&, const QString& lee) {
             AddK2(DmSchK2->soK2LoansFromSH, nullptr, {{u"Amount", u"50000"_s}, {u"SHID", lee}});
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case rebuilds the fixture, so exactly one item is entered when its pages print.
        TearDown();
        SetUp();
        c.Enter(ann, lee);
        const std::vector<TPrinted> pages = Prepare(true);
        ASSERT_GE(pages.size(), 2u);
        const TPrinted& p1 = pages[0];
        const TPrinted& p2 = pages[1];
        ASSERT_EQ(p2.Class, u"TFmzSchK3p2"_s);
        EXPECT_EQ(p2.Slots[0], u"Ann Lee"_s);
        EXPECT_EQ(p2.Slots[1], u"123-45-6789"_s);
        // Box n is slot 10 + n at index 10 + n - 1. Only the case's own box may hold "Y"; every
        // other box must be empty.
        for (int box = 1; box <= 13; ++box)
            EXPECT_EQ(p2.Slots[10 + box - 1], box == c.Box ? u"Y"_s : QString()) << "box " << box;
        // Slot 11 of page 1 answers Part I: "Y" exactly when some box is marked, else "N". That
        // includes Form 8858 on the partnership's form and Lee's loan.
        EXPECT_EQ(p1.Slots[10], c.Box ? u"Y"_s : u"N"_s) << "Does Part I apply?";
    }

    // The S corporation's form has the Form 8858 box, as item 7.
    TearDown();
    SetUp();
    SetClientType(u'S');
    DmSchK2->ceK2Form8858->SetText(u"Y"_s);
    const std::vector<TPrinted> pages = Prepare(true);
    ASSERT_GE(pages.size(), 2u);
    // Item 7 is slot 10 + 7 = 17.
    EXPECT_EQ(pages[1].Slots[17 - 1], u"Y"_s);
    SetClientType(u'P');
}

// The tables of Parts II and III: the row of a K-2 entry at its line, the
// partner's amount in the entry's column and the row's total.
TEST_F(SchK3Print, PartsIIAndIIIPrintEachPartnersShareOfTheK2Rows)
{
    // Row r, amount column c (a U.S., b branch, c passive, d general, ...) of
    // a table from slot 30: 30 + 12 r + 4 + c.
    const auto amount = [](int row, int column, int first = 30) { return first + 12 * row + 4 + column; };
    const struct {
        const char* Name;
        // A plain function pointer: the capture-less lambdas below convert to it.
        void (*Enter)();
        const char16_t* Class;
        int Slot;
        const char16_t *Ann, *Lee;
    } cases[] = {
        {"sales, passive", &EnterSales, u"TFmzSchK3p2", amount(0, 2), u"2500", u"7500"},
        {"the sales row's total", &EnterSales, u"TFmzSchK3p2", amount(0, 6), u"2500", u"7500"},
        {"the sales row's country", &EnterSales, u"TFmzSchK3p2", 32, u"CA", u"CA"},
        {"line 24, the total gross income", &EnterSales, u"TFmzSchK3p4", amount(0, 6), u"2500", u"7500"},
        {"expenses allocable to sales, general",
         [] {
             // An expense of 4000 in the general category splits into 1000 and 3000.
             AddK2(DmSchK2->soK2Deduc, DmSchK2->ceK2DeducID,
                   {{u"LineID", u"SalesExp"_s}, {u"Category", u"GEN"_s}, {u"Ovr", u"4000"_s}});
         },
         u"TFmzSchK3p5", amount(0, 3), u"1000", u"3000"},
        {"line 54, the total deductions",
         [] {
             AddK2(DmSchK2->soK2Deduc, DmSchK2->ceK2DeducID,
                   {{u"LineID", u"SalesExp"_s}, {u"Category", u"GEN"_s}, {u"Ovr", u"4000"_s}});
         },
         u"TFmzSchK3p6", amount(0, 6), u"1000", u"3000"},
        {"R&E gross receipts by SIC code",
         [] {
             AddK2(DmSchK2->soK2RandERcptsFromSchH, DmSchK2->ceK2RandERcptsID,
                   {{u"SIC", u"3571"_s}, {u"CategoryUSorSHSrc", u"GEN"_s}, {u"Amount", u"20000"_s}});
         },
         u"TFmzSchK3p6", amount(0, 3, 30 + 10 * 12), u"5000", u"15000"},
        {"average value of assets, passive",
         [] {
             AddK2(DmSchK2->soK2Assets, DmSchK2->ceK2AssetsID,
                   {{u"LineID", u"AvgValue"_s}, {u"Category", u"PAS"_s}, {u"Amount", u"100000"_s}});
         },
         u"TFmzSchK3p7", amount(0, 2), u"25000", u"75000"},
        {"foreign-source direct taxes, passive",
         [] {
             AddK2(DmSchK2->soK2Taxes, DmSchK2->ceK2TaxesID,
                   {{u"Country", u"CA"_s}, {u"Category", u"PAS"_s}, {u"FrgnSrc", u"800"_s}});
         },
         u"TFmzSchK3p8", amount(0, 2), u"200", u"600"},
        {"a redetermination's foreign source",
         [] {
             AddK2(DmSchK2->soK2Redeter, DmSchK2->ceK2RedeterID,
                   {{u"Country", u"CA"_s}, {u"RelatedYear", u"2022"_s}, {u"Category", u"GEN"_s},
                    {u"FrgnSrc", u"400"_s}});
         },
         u"TFmzSchK3p9", 30 + 5, u"100", u"300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        c.Enter();
        // Without every form, so each page appears only for a partner whose share fills it.
        const std::vector<TPrinted> pages = Prepare(false, 272);
        QStringList ann, lee;
        for (const TPrinted& page : pages) {
            // Only pages of the case's class count. A page goes to Ann or Lee by the name in its
            // description.
            if (page.Class != QStringView(c.Class))
                continue;
            (page.Description.contains(u"Ann Lee"_s) ? ann : lee) << page.Slots[c.Slot - 1];
        }
        // A list of exactly one value also proves each partner got exactly one page of that class.
        EXPECT_EQ(ann, QStringList{QString::fromUtf16(c.Ann)});
        EXPECT_EQ(lee, QStringList{QString::fromUtf16(c.Lee)});
    }
}

TEST_F(SchK3Print, AnOverrideOfAPartnersSharePrintsInItsPlace)
{
    EnterSales();
    // Calculates first so Ann's own income schedule exists and can be overridden before printing.
    DmSchK3->CalculateAllSchedules();
    // FindSHID locates Ann's entry in the K-3 income table. GetsoSHIncome returns her rows, one
    // per K-2 sales row.
    TCalcSchedule* annSales = DmSchK3->GetsoSHIncome(DmSchK3->FindSHID(DmSchK3->soK3Income, ann));
    ASSERT_EQ(annSales->RowCount(), 1);
    annSales->GetSchItem(0, u"Ovr")->SetText(u"3000"_s);
    const std::vector<TPrinted> pages = Prepare(false, 272);
    QStringList passive;
    for (const TPrinted& page : pages)
        if (page.Class == u"TFmzSchK3p2"_s)
            passive << page.Slots[36 - 1];
    // Ann's 3000 replaces her computed 2500. Lee's share is calculated as usual.
    EXPECT_EQ(passive, QStringList({u"3000"_s, u"7500"_s}));
    // The preparation recalculates each partner's shares, yet the entered override survives it.
    EXPECT_EQ(annSales->GetSchItem(0, u"Ovr")->Text(), u"3000"_s) << "printing keeps the override";
}

TEST_F(SchK3Print, ALongTableGoesOnOnFurtherCopiesOfItsPageWithNoRowLost)
{
    // Sales from 20 countries: page 2 holds 16 rows of gross income.
    for (int n = 0; n < 20; ++n)
        AddK2(DmSchK2->soK2Income, DmSchK2->ceK2IncomeID,
              {{u"LineID", u"Sales"_s}, {u"CodeCountryOrNA", u"C"_s + QString::number(n)}, {u"Category", u"GEN"_s},
               {u"Ovr", QString::number(100 * (n + 1))}});
    // Only Ann remains, so every page 2 in the result is hers.
    DmSchK3->DeleteShareholder(lee);
    const std::vector<TPrinted> pages = Prepare(false, 272);
    QStringList descriptions, countries;
    for (const TPrinted& page : pages) {
        if (page.Class != u"TFmzSchK3p2"_s)
            continue;
        descriptions << page.Description;
        // Reads the country field, slot 30 + 12·row + 2, of each of the 16 rows on a copy of page
        // 2.
        for (int row = 0; row < 16; ++row)
            if (!page.Slots[30 + 12 * row + 2 - 1].isEmpty())
                countries << page.Slots[30 + 12 * row + 2 - 1];
    }
    // 20 rows at 16 per page give two copies. The second copy's description adds ", continued 2".
    EXPECT_EQ(descriptions, QStringList({u"Sch K-3 p2 (Ann Lee)"_s, u"Sch K-3 p2 (Ann Lee), continued 2"_s}));
    // Twenty countries across both copies, the last being C19: no row is dropped or repeated at
    // the page break.
    EXPECT_EQ(countries.size(), 20);
    EXPECT_EQ(countries.last(), u"C19"_s);
    // pages[0] is page 1, so pages[1] and pages[2] are the two copies of page 2.
    EXPECT_EQ(pages[1].Slots[0], u"Ann Lee"_s);
    EXPECT_EQ(pages[2].Slots[0], u"Ann Lee"_s) << "the further copy names the partner too";
    EXPECT_EQ(pages[2].Slots[10], QString()) << "Part I is the first copy's";
}

TEST_F(SchK3Print, ThePaidAndAccruedBoxesAreMarkedOnlyForTheirOwnLetter)
{
    // An element on its own, fed directly to the boxes' print tests, independent of the K-2
    // module.
    TCalcElement answer(u"ceK3PorA"_s);
    const struct {
        const char16_t* Text;
        bool Paid, Accrued;
    } cases[] = {{u"P", true, false}, {u"A", false, true}, {u"", false, false},
                 {u"p", false, false}, {u"Paid", false, false}, {u"X", false, false}};
    // Probes page 8's layout without printing it, to read the two boxes' definitions.
    TFedPageProbe probe(u"TFmzSchK3p8"_s);
    ASSERT_TRUE(probe.Page);
    const TQoElement* paid = probe.Page->Element(u"TaxesPaid"_s);
    const TQoElement* accrued = probe.Page->Element(u"TaxesAccrued"_s);
    ASSERT_TRUE(paid && accrued);
    for (const TQoElement* box : {paid, accrued}) {
        // Both boxes read the same K-2 answer and print an X when their own test returns true.
        EXPECT_EQ(box->CalcNm, u"DmSchK2.ceK2TaxesPorA"_s);
        EXPECT_EQ(box->BoolPrint, bpXTrue);
        ASSERT_TRUE(box->OnPrintX);
    }
    for (const auto& c : cases) {
        answer.SetText(QString::fromUtf16(c.Text));
        EXPECT_EQ(paid->OnPrintX(&answer), c.Paid) << QString::fromUtf16(c.Text).toStdString();
        EXPECT_EQ(accrued->OnPrintX(&answer), c.Accrued) << QString::fromUtf16(c.Text).toStdString();
    }
    // With no element at all, neither box is marked.
    EXPECT_FALSE(SchK3TaxesPaid(nullptr));
    EXPECT_FALSE(SchK3TaxesAccrued(nullptr));
}

TEST_F(SchK3Print, APartnerGoneBeforeTheirPagePrintsLeavesItBlank)
{
    EnterSales();
    // Prepared while Ann still exists; she is deleted before her pages print.
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepareK3(false); });
    ASSERT_FALSE(pages.empty());
    DmSchK3->DeleteShareholder(ann);
    for (TQoformInfo* page : pages) {
        if (!page->Description.endsWith(u"(Ann Lee)"_s))
            continue;
        // A leftover value in slot 3. Each of Ann's pages must clear it, as SchK3MakeCurrent fails
        // for her.
        PutSlot(3, u"left over"_s);
        page->DoOnPrint();
        for (int n = 1; n <= 30; ++n)
            if (page->GetFormClass() != u"TFmzSchK3p1"_s || n <= 2 || n > 4)
                EXPECT_EQ(Bed.Slot(n), QString()) << page->Description.toStdString() << " slot " << n;
    }
}

TEST_F(SchK3Print, ThePagesAreWordedByTheClientsFormAndReadWithoutOverlaps)
{
    const struct {
        QChar Type;
        const char16_t *Form, *Title, *Holder, *LastPart, *NoPart;
    } cases[] = {
        {u'P', u"Schedule K-3 (Form 1065)", u"Partner's Share of Income, Deductions", u"Partner's name",
         u"Does Part XIII apply?", nullptr},
        {u'S', u"Schedule K-3 (Form 1120-S)", u"Shareholder's Share of Income, Deductions",
         u"Shareholder's name", u"Does Part VII apply?", u"Does Part VIII"},
    };
    // Pages 1 and 2 plus every parts page, the same classes the preparation can add.
    QStringList classes = {u"TFmzSchK3p1"_s, u"TFmzSchK3p2"_s};
    for (const TSchK3Page& page : SchK3PartsPages())
        classes << QString::fromUtf16(page.Class);
    for (const auto& c : cases) {
        // The client type changes the wording through SchK3IsSCorp. The next SetUp resets it to
        // 'P'.
        SetClientType(c.Type);
        for (const QString& pageClass : classes) {
            SCOPED_TRACE(pageClass.toStdString() + ' ' + QString(c.Type).toStdString());
            // Each class must be among the registered federal print classes.
            EXPECT_TRUE(FedPrintClassNames().contains(pageClass));
            TFedPageProbe probe(pageClass);
            ASSERT_TRUE(probe.Page);
            // An empty list of problems means the layout reads without overlaps.
            EXPECT_EQ(probe.Problems(), QStringList());
            probe.Print();
            const QString text = probe.Text().simplified();
            EXPECT_TRUE(text.contains(QString::fromUtf16(c.Form))) << text.left(300).toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf16(c.Title))) << text.left(400).toStdString();
            // Page 1 carries the parts questions. The S corporation's last part is VII, and it
            // must have no Part VIII question.
            if (pageClass == u"TFmzSchK3p1"_s) {
                EXPECT_TRUE(text.contains(QString::fromUtf16(c.LastPart)));
                if (c.NoPart)
                    EXPECT_FALSE(text.contains(QString::fromUtf16(c.NoPart)));
            } else {
                // Every later page heads its partner's name with the form's word for the holder.
                EXPECT_TRUE(text.contains(QString::fromUtf16(c.Holder)));
            }
        }
    }
}

// The whole print, as Print Return makes it: both partners' sets in one PDF.
TEST_F(SchK3Print, BothSetsPrintIntoOnePdfWithEachPartnersShare)
{
    EnterSales();
    // Registered only for this print and unregistered once the job ends.
    RegisterFedPrintPages();
    const std::vector<TQoformInfo*> pages = PreparedPages([] { PrintPrepareK3(false); });
    const QString pdf = Dir.filePath(u"k3.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Letter pages at 300 dpi with no margins.
        writer.setResolution(300);
        TPrintJob job(writer);
        for (TQoformInfo* page : pages)
            job.PrintForm(page);
        job.End();
        // One printed page per prepared page, so no page of either set is skipped or split.
        EXPECT_EQ(job.PagesPrinted(), int(pages.size()));
    }
    UnRegisterFedPrintPages();
    const TPdfText text = ReadPdfText(pdf);
    ASSERT_EQ(text.Pages, int(pages.size()));
    // Ann's set is pages 1 to set and Lee's is set + 1 to 2·set, both of the same length.
    const int set = int(pages.size()) / 2;
    const QString annFirst = PageText(text.Words, 1).simplified();
    const QString leeFirst = PageText(text.Words, set + 1).simplified();
    EXPECT_TRUE(annFirst.contains(u"Ann Lee"_s)) << annFirst.toStdString();
    EXPECT_TRUE(annFirst.contains(u"25%"_s));
    EXPECT_TRUE(annFirst.contains(u"Cedar Ridge Partners"_s));
    EXPECT_TRUE(leeFirst.contains(u"Lee Holdings LLC"_s));
    EXPECT_TRUE(leeFirst.contains(u"75%"_s));
    // Page 2: the partner's share of the sales, in thousands.
    EXPECT_TRUE(PageText(text.Words, 2).contains(u"2,500"_s)) << PageText(text.Words, 2).toStdString();
    EXPECT_TRUE(PageText(text.Words, set + 2).contains(u"7,500"_s));
    // Ann's page 2 must not carry Lee's share: each page prints only its own partner's amounts.
    EXPECT_FALSE(PageText(text.Words, 2).contains(u"7,500"_s));
    // Every later page of each set names its partner, not only the first page.
    for (int page = 2; page <= set; ++page) {
        EXPECT_TRUE(PageText(text.Words, page).contains(u"Ann Lee"_s)) << "page " << page;
        EXPECT_TRUE(PageText(text.Words, set + page).contains(u"Lee Holdings LLC"_s)) << "page " << page;
    }
}

}  // namespace
