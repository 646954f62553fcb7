/*
 * Tests Schedule B printing end to end. TSchBFill builds a return with contributor rows. Prepared
 * runs a page preparation between the print list's SetupPrinting and MoveToPrintList, then reads
 * back each added page as a TAddedPage. The tests run a page's print event and compare the filled
 * print slots with ExpectSlots. All preparations go through the one TfiList instance, so each test
 * clears its PrintList so one case's pages stay out of the next. Before a print event, a slot
 * outside the expected ones is set to "stale" to check that printing clears old values.
 */
#include "modules/exempt/print/FmNz990SchB.h"
#include "modules/exempt/print/PrintFill_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// A return to print with its Schedule B module.
struct TSchBFill : TPrintFill {
    // The Schedule B data module; the helpers below write contributor rows into its soSchBDonors
    // grid.
    TDm990SchB B;
    // Hooks the schedule's events onto Forms; the tests rely on this when they assert that a
    // descriptor has OnPrint set and then call it.
    TSchBFill() { SetScheduleEvents(Forms); }

    // Contributor n (from 1) of a business, with its amount and type.
    void Contributors(int count, const QString& type = u"Person"_s)
    {
        // Each call appends after the rows already there, so contributor n gets Cont 5000 + n and
        // address "n Main St": the seventh gets 5007 and "7 Main St". All rows share the city line
        // Dover, DE 19901 and the given type.
        for (int n = 1; n <= count; ++n)
            SetRow(B.soSchBDonors, B.soSchBDonors->RowCount(),
                   {{u"TypeOfName", BUS_NAME()}, {u"Name", u"Donor "_s + QString::number(n)},
                    {u"Addr1", QString::number(n) + u" Main St"_s}, {u"City", u"Dover"_s}, {u"State", u"DE"_s},
                    {u"Zip", u"19901"_s}, {u"Cont", QString::number(5000 + n)}, {u"Type", type}});
    }
    // Writes the given columns into an existing row counted from 0, so Set(0, ...) changes Donor
    // 1.
    void Set(int row, TValues values) { SetRow(B.soSchBDonors, row, values); }
};

// The pages a preparation added: caption, page index and tag of each.
struct TAddedPage {
    // Caption comes from the page's Description and Class from GetFormClass().
    QString Caption, Class;
    // Index is the page's PageParam and Tag its Tag, as Prepared reads them.
    int Index, Tag;
    // Whole-page equality lets EXPECT_EQ and ASSERT_EQ compare single pages and vectors of them.
    bool operator==(const TAddedPage&) const = default;
};
// GoogleTest calls this to show a TAddedPage in a failure message.
void PrintTo(const TAddedPage& p, std::ostream* out)
{
    *out << p.Caption.toStdString() << " " << p.Class.toStdString() << " #" << p.Index << " tag " << p.Tag;
}

// Runs `prepare` inside a print-list setup and returns the pages it left in the print list, in
// list order. blankForms goes to SetupPrinting, as when every form is printed.
std::vector<TAddedPage> Prepared(const std::function<void()>& prepare, bool blankForms = false)
{
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(blankForms);
    prepare();
    // The pages are read from PrintList() after this move, which follows the preparation.
    list.MoveToPrintList();
    std::vector<TAddedPage> pages;
    for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i) {
        TQoformInfo* page = list.PrintList().GetfiPrintForm(i);
        pages.push_back({page->Description, page->GetFormClass(), page->PageParam, page->Tag});
    }
    return pages;
}

// The i-th page, counted from 0, of the shared print list, used to run its print event after
// Prepared.
TQoformInfo* PrintListPage(int i) { return TfiList::GetInstance().PrintList().GetfiPrintForm(i); }

// Page 1's print event marks the organization's kind from its exempt status. A 501(c) status marks
// slot 1, 4947(a)(1) marks slot 2 and 527 marks slot 3, with the 501(c) subsection in slot 4. Slot
// 7 gets the third special rule's amount only in the 501(c)(10) case with that rule answered Y.
// The (c)(3) and (c)(7) cases leave it empty even though the amount is 850 in every case.
TEST(ScheduleBPage1, OrganizationKindSubsectionAndTheThirdRulesTotal)
{
    struct TCase {
        const char16_t* Status;
        const char16_t* Spec3;
        TSlots Slots;
    };
    const TCase cases[] = {
        {u"501(c)(3)", u"", {{1, u"Y"_s}, {2, u"N"_s}, {3, u"N"_s}, {4, u"3"_s}, {7, QString()}}},
        {u"501(c)(10)", u"Y", {{1, u"Y"_s}, {4, u"10"_s}, {7, u"850"_s}}},
        {u"501(c)(7)", u"N", {{1, u"Y"_s}, {4, u"7"_s}, {7, QString()}}},
        {u"4947(a)(1)", u"", {{1, u"N"_s}, {2, u"Y"_s}, {3, u"N"_s}, {4, QString()}}},
        {u"527", u"", {{1, u"N"_s}, {2, u"N"_s}, {3, u"Y"_s}, {4, QString()}}},
    };
    for (const TCase& c : cases) {
        TSchBFill r;
        r.N.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        r.B.ceBrbSpec3->SetText(QString::fromUtf16(c.Spec3));
        r.B.ceBrbSpec3Amt->SetText(u"850"_s);
        // Slot 20 is filled by no case; its leftover value must be blank after printing.
        r.Common.cePrint(20)->SetText(u"stale"_s);
        ASSERT_TRUE(r.Forms.PrintSchB1->OnPrint);
        r.Forms.PrintSchB1->DoOnPrint();
        TSlots expected = c.Slots;
        expected[20] = QString();
        ExpectSlots(r, expected, QString::fromUtf16(c.Status).toStdString());
    }
}

// Six contributors a page: the page count at its boundaries, each page's
// caption and index, and the rows of the last page.
TEST(ScheduleBPartI, SixContributorsAPageUpToAThousand)
{
    // Each case names the contributor count, the expected page count and the slots of the last
    // page.
    struct TCase {
        int Contributors, Pages;
        TSlots LastPage;  // the last page's slots
    };
    // Places step by six slots from slot 2: number, name, address, city line, amount and type.
    // With 999 contributors there are 167 pages, since 166 full pages hold 996. The last page
    // starts with 997 in place 0, and 999 sits in place 2 at slot 2 + 2 × 6 = 14, with its name at
    // 15. Slot 20, place 3's number, stays empty. With 1000 contributors, place 3 holds 1000 and
    // its amount 5000 + 1000 = 6000 at slot 24.
    const TCase cases[] = {
        {0, 0, {}},
        {1, 1, {{2, u"1"_s}, {3, u"Donor 1"_s}, {6, u"5001"_s}, {8, QString()}}},
        {6, 1, {{2, u"1"_s}, {32, u"6"_s}, {33, u"Donor 6"_s}}},
        {7, 2, {{2, u"7"_s}, {3, u"Donor 7"_s}, {4, u"7 Main St"_s}, {5, u"Dover, DE 19901"_s}, {6, u"5007"_s},
                {7, u"Person"_s}, {8, QString()}, {9, QString()}}},
        {999, 167, {{2, u"997"_s}, {14, u"999"_s}, {15, u"Donor 999"_s}, {20, QString()}}},
        {1000, 167, {{2, u"997"_s}, {20, u"1000"_s}, {21, u"Donor 1000"_s}, {24, u"6000"_s}, {26, QString()}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Contributors);
        TSchBFill r;
        r.Contributors(c.Contributors);
        // Only Part I's preparation runs here. Page k is expected with caption p.k+1, class
        // TFmNz990SchB2, PageParam k and tag 0.
        const std::vector<TAddedPage> pages = Prepared([&] { r.B.PrintPrepareSchB2(); });
        ASSERT_EQ(int(pages.size()), c.Pages);
        for (int k = 0; k < c.Pages; ++k)
            EXPECT_EQ(pages[k],
                      (TAddedPage{u"Sch B - Contributors p."_s + QString::number(k + 1), u"TFmNz990SchB2"_s, k, 0}));
        // With no contributors no page is added, so there is no last page to print.
        if (c.Pages == 0)
            continue;
        TQoformInfo* last = PrintListPage(c.Pages - 1);
        // The last page links back to the Schedule B input page.
        ASSERT_TRUE(last->OnGetLinkForm);
        EXPECT_EQ(last->OnGetLinkForm(last), r.Forms.InputSchB);
        r.Common.cePrint(44)->SetText(u"stale"_s);
        last->DoOnPrint();
        TSlots expected = c.LastPage;
        expected[44] = QString();
        ExpectSlots(r, expected);
        // Clears the shared list so the next case counts only its own pages.
        TfiList::GetInstance().PrintList().Clear();
    }
}

// The kind of name decides the name and address lines. A foreign address (state OC with a province
// and country) prints city, province and foreign postal code on the city line and the country name
// in slot 39. Anonymous prints N/A as the address with no city line. Pd. 527(j)(1) prints that
// kind as the name with both address lines empty, and Nm & Addr N/A prints N/A as the name. Row
// 4's ten-digit amount is printed as entered.
TEST(ScheduleBPartI, NameAndAddressByKindOfName)
{
    TSchBFill r;
    r.Contributors(4);
    r.Set(0, {{u"State", u"OC"_s}, {u"City", u"Toronto"_s}, {u"Province", u"ON"_s}, {u"Country", u"CA"_s},
              {u"ForZip", u"M5V 2T6"_s}});
    r.Set(1, {{u"TypeOfName", u"Anonymous"_s}});
    r.Set(2, {{u"TypeOfName", u"Pd. 527(j)(1)"_s}});
    r.Set(3, {{u"TypeOfName", u"Nm & Addr N/A"_s}, {u"Type", u"NonCash"_s}, {u"Cont", u"5000000000"_s}});
    // With no sender, the print event fills the page from the first contributor, here places 0 to
    // 3.
    r.B.PrintSchB2Print(nullptr);
    ExpectSlots(r, {{3, u"Donor 1"_s}, {4, u"1 Main St"_s}, {5, u"Toronto, ON M5V 2T6"_s}, {39, u"Canada"_s},
                    {9, u"Anonymous"_s}, {10, u"N/A"_s}, {11, QString()}, {40, QString()},
                    {15, u"Pd. 527(j)(1)"_s}, {16, QString()}, {17, QString()},
                    {21, u"N/A"_s}, {22, QString()}, {24, u"5000000000"_s}, {25, u"NonCash"_s}});
}

// Part II lists only the NonCash rows, six a page, each numbered by its contributor row. The
// second row prints as 2 in place 0, and the ninth prints as 9 in place 1 at slot 10.
TEST(ScheduleBPartII, NonCashRowsSixAPageNumberedByTheirRow)
{
    {
    TSchBFill r;
    r.Contributors(9);
    r.Set(1, {{u"Type", u"NonCash"_s}, {u"Desc1", u"A quilt made by the members of the guild in 1920, in very "
                                                     u"good condition, with its display frame and the letters of "
                                                     u"the makers, and a photograph of the makers taken in the hall "
                                                     u"on the day of the donation, and the ribbon"_s},
              {u"FMV", u"1200"_s}, {u"Date", u"03/15/23"_s}});
    r.Set(8, {{u"Type", u"NonCash"_s}, {u"Desc1", u"Used van"_s}, {u"FMV", u"8000"_s}});
    // In both preparations here the page's tag equals the number of its first row: 2 for this
    // page, 7 for the second page below.
    const std::vector<TAddedPage> pages = Prepared([&] { r.B.PrintPrepareSchB3(); });
    ASSERT_EQ(pages, (std::vector<TAddedPage>{{u"Sch B - Non-cash p.1"_s, u"TFmNz990SchB3"_s, 0, 2}}));
    PrintListPage(0)->DoOnPrint();
    // The expected description lines come from breaking the text at 33 characters; only the first
    // five appear, in slots 3 to 7.
    const QStringList lines = BreakupString(r.B.Cell(1, u"Desc1"), 33);
    ASSERT_GT(lines.size(), 5) << "the fixture must overflow the five lines";
    ExpectSlots(r, {{2, u"2"_s}, {3, lines[0]}, {7, lines[4]}, {8, u"1200"_s}, {9, u"03/15/23"_s},
                    {10, u"9"_s}, {11, u"Used van"_s}, {12, QString()}, {16, u"8000"_s}, {18, QString()}});
    TfiList::GetInstance().PrintList().Clear();
    }

    // Seven non-cash rows: the seventh opens a second page, in its first place.
    TSchBFill seven;
    seven.Contributors(7, u"NonCash"_s);
    const std::vector<TAddedPage> two = Prepared([&] { seven.B.PrintPrepareSchB3(); });
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], (TAddedPage{u"Sch B - Non-cash p.2"_s, u"TFmNz990SchB3"_s, 1, 7}));
    PrintListPage(1)->DoOnPrint();
    // Slot 10, the second place's number, is empty on that page.
    ExpectSlots(seven, {{2, u"7"_s}, {10, QString()}});
    TfiList::GetInstance().PrintList().Clear();
}

// Part III prints gifts of at least 1000 that carry detail, four a page. Contributor 2 (999) and
// contributor 3 (1000, no detail) are left out, so contributors 1, 4, 5, 6 and 7 fill one page of
// four and one page of one. Places start at slots 2, 23, 44 and 65, 21 slots apart. Slot 86, the
// second special rule's amount 640, is filled on the first page only.
TEST(ScheduleBPartIII, GiftsOfAThousandWithADetailFourAPage)
{
    TSchBFill r;
    r.Contributors(7);
    r.B.ceBrbSpec2Amt->SetText(u"640"_s);
    r.Set(0, {{u"Cont", u"1000"_s}, {u"Purpose1", u"Youth scholarship fund for local students"_s},
              {u"Use1", u"Tuition"_s}, {u"Held1", u"Separate account"_s}, {u"Transferee1", u"Dover High School"_s},
              {u"TransfereeAddr", u"1200 Forest Avenue Building 4"_s}, {u"TransfereeCity", u"Dover"_s},
              {u"TransfereeState", u"DE"_s}, {u"TransfereeZip", u"19904"_s}, {u"Relation1", u"None"_s}});
    r.Set(1, {{u"Cont", u"999"_s}, {u"Purpose1", u"Too small"_s}});
    r.Set(2, {{u"Cont", u"1000"_s}});  // no detail
    r.Set(3, {{u"Cont", u"2000"_s}, {u"Use1", u"Shelter"_s}, {u"Transferee1", u"Maple Relief"_s},
              {u"TransfereeAddr", u"1234 Longwood Road, Suite 100, Bldg 7"_s},  // 37: two lines
              {u"TransfereeCity", u"Kent"_s}, {u"TransfereeState", u"DE"_s}, {u"TransfereeZip", u"19901"_s}});
    r.Set(4, {{u"Cont", u"3000"_s}, {u"Held1", u"Endowment"_s}, {u"Transferee1", u"Rideau Aid"_s},
              {u"TransfereeAddr", u"9 Bank St"_s}, {u"TransfereeCity", u"Ottawa"_s}, {u"TransfereeState", u"OC"_s},
              {u"TransfereeProvince", u"ON"_s}, {u"TransfereeCountry", u"CA"_s}, {u"TransfereeForZip", u"K1P 5N2"_s}});
    r.Set(5, {{u"Cont", u"4000"_s}, {u"Transferee1", u"The Very Long Named Charitable Trust of Kent County"_s},
              {u"TransfereeAddr", u"3 Oak St"_s}, {u"TransfereeCity", u"Kent"_s}, {u"TransfereeState", u"DE"_s}});
    r.Set(6, {{u"Cont", u"1500"_s}, {u"Purpose1", u"Fifth"_s}});

    // Both pages carry class TFmNz990SchB4_14, PageParam 0 and 1, and tag 5.
    const std::vector<TAddedPage> pages = Prepared([&] { r.B.PrintPrepareSchB4(); });
    ASSERT_EQ(pages, (std::vector<TAddedPage>{{u"Sch B - Part III p.1"_s, u"TFmNz990SchB4_14"_s, 0, 5},
                                              {u"Sch B - Part III p.2"_s, u"TFmNz990SchB4_14"_s, 1, 5}}));
    PrintListPage(0)->DoOnPrint();
    ExpectSlots(r, {{86, u"640"_s},
                    // row 1 in place 0
                    {2, u"1"_s}, {3, u"Youth scholarship fund"_s}, {4, u"for local students"_s}, {7, u"Tuition"_s},
                    {11, u"Separate account"_s}, {15, u"Dover High School"_s},
                    {16, u"1200 Forest Avenue Building 4"_s}, {17, u"Dover, DE 19904"_s}, {18, QString()},
                    {19, u"None"_s},
                    // row 4 in place 1: the 37-character address on two lines pushes the city down
                    {23, u"4"_s}, {28, u"Shelter"_s}, {36, u"Maple Relief"_s},
                    {37, u"1234 Longwood Road, Suite 100,"_s}, {38, u"Bldg 7"_s}, {39, u"Kent, DE 19901"_s},
                    // row 5 in place 2: a foreign transferee names its country on the fourth line
                    {44, u"5"_s}, {53, u"Endowment"_s}, {57, u"Rideau Aid"_s}, {58, u"9 Bank St"_s},
                    {59, u"Ottawa, ON K1P 5N2"_s}, {60, u"Canada"_s},
                    // row 6 in place 3: a long name on two lines
                    {65, u"6"_s}, {78, u"The Very Long Named Charitable"_s}, {79, u"Trust of Kent County"_s},
                    {80, u"3 Oak St"_s}, {81, u"Kent, DE"_s}});
    PrintListPage(1)->DoOnPrint();
    // Page 2 holds only contributor 7 in place 0; place 1's number slot and slot 86 stay empty.
    ExpectSlots(r, {{86, QString()}, {2, u"7"_s}, {3, u"Fifth"_s}, {23, QString()}});
    TfiList::GetInstance().PrintList().Clear();
}

// The print list asks the schedule for its pages after page 1: Parts I
// and II under the general rule or the first two special rules, Part III
// under the second; blank forms when printing every form and none is due.
TEST(ScheduleBPrintList, ThePagesTheRulesCallFor)
{
    // Each case sets the general rule and the three special rules, whether blank forms are
    // printed, and the contributor count. It then expects the captions of the pages added.
    struct TCase {
        const char16_t *Gen, *Spec1, *Spec2, *Spec3;
        bool Blank;
        int Contributors;
        QStringList Pages;
    };
    // A contributors page comes for the general rule or the second special rule when there is a
    // contributor. The third rule alone, or the general rule with no contributors, adds nothing.
    // When blank forms are printed, pages 2 to 4 that have no content are added as blank forms,
    // after any real page.
    const TCase cases[] = {
        {u"Y", u"N", u"", u"", false, 1, {u"Sch B - Contributors p.1"_s}},
        {u"N", u"", u"Y", u"", false, 1, {u"Sch B - Contributors p.1"_s}},
        {u"", u"", u"", u"Y", false, 1, {}},
        {u"Y", u"", u"", u"", false, 0, {}},
        {u"", u"", u"", u"", true, 0, {u"Blank Sch B pg 2"_s, u"Blank Sch B pg 3"_s, u"Blank Sch B pg 4"_s}},
        {u"Y", u"", u"", u"", true, 1, {u"Sch B - Contributors p.1"_s, u"Blank Sch B pg 3"_s, u"Blank Sch B pg 4"_s}},
    };
    for (const TCase& c : cases) {
        TSchBFill r;
        r.B.ceBrbGen->SetText(QString::fromUtf16(c.Gen));
        r.B.ceBrbSpec1->SetText(QString::fromUtf16(c.Spec1));
        r.B.ceBrbSpec2->SetText(QString::fromUtf16(c.Spec2));
        r.B.ceBrbSpec3->SetText(QString::fromUtf16(c.Spec3));
        r.Contributors(c.Contributors);
        QStringList captions;
        // PrintPrepareSchedule is expected to answer false in every case; the same blank flag goes
        // both to it and to SetupPrinting.
        for (const TAddedPage& page : Prepared(
                 [&] { EXPECT_FALSE(PrintPrepareSchedule(u"B"_s, r.Forms, TfiList::GetInstance(), c.Blank)); },
                 c.Blank))
            captions << page.Caption;
        EXPECT_EQ(captions, c.Pages) << "rules " << QString::fromUtf16(c.Gen).toStdString() << "/"
                                     << QString::fromUtf16(c.Spec1).toStdString() << "/"
                                     << QString::fromUtf16(c.Spec2).toStdString() << "/"
                                     << QString::fromUtf16(c.Spec3).toStdString() << " blank " << c.Blank;
        TfiList::GetInstance().PrintList().Clear();
    }
}

// The input page's class name and in-use state come from the module. It is not in use with no
// answers and in use once the third special rule is answered Y.
TEST(ScheduleBPrintList, TheInputPageIsNamedAndAnsweredByTheModule)
{
    TSchBFill r;
    EXPECT_EQ(r.Forms.InputSchB->GetFormClass(), u"Tfm990SchB_10"_s);
    EXPECT_FALSE(r.Forms.InputSchB->InUse());
    r.B.ceBrbSpec3->SetText(u"Y"_s);
    EXPECT_TRUE(r.Forms.InputSchB->InUse());
}

// Builds a page form by class name after TestApplication() is set up; any name not listed gives
// TFmNz990SchB4_14.
std::unique_ptr<TPrintPageForm> Make(QStringView className)
{
    TestApplication();
    if (className == u"TFmNz990SchB1")
        return std::make_unique<TFmNz990SchB1>();
    if (className == u"TFmNz990SchB2")
        return std::make_unique<TFmNz990SchB2>();
    if (className == u"TFmNz990SchB3")
        return std::make_unique<TFmNz990SchB3>();
    return std::make_unique<TFmNz990SchB4_14>();
}

// Each page class names its tax form, the year 2023 and the slots it reads. Only page 1 has
// elements that read Dm990SchB directly, four of them.
TEST(ScheduleBPages, EachPageReadsItsSlotsAndFitsItsSheet)
{
    struct TCase {
        const char16_t *Class, *TaxForm, *Slots;
        int Direct;  // elements of the Schedule B module
    };
    const TCase cases[] = {
        {u"TFmNz990SchB1", u"990 - Sch B p1", u"1-4, 7", 4},
        {u"TFmNz990SchB2", u"990 - Sch B p2", u"1-44", 0},
        {u"TFmNz990SchB3", u"990 - Sch B p3", u"1-50", 0},
        {u"TFmNz990SchB4_14", u"990 - Sch B p4", u"1-87", 0},
    };
    for (const TCase& c : cases) {
        const QString className = QString::fromUtf16(c.Class);
        SCOPED_TRACE(className.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Make(className);
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), u"2023"_s, QString::fromUtf16(c.Slots));
        EXPECT_EQ(ElementsReading(*page, u"Dm990SchB."_s), c.Direct);
    }
}

// The three type boxes of a contributor share one value: each marks its own.
TEST(ScheduleBPages, TheTypeBoxesMarkOnlyTheirType)
{
    // Page 2 has three elements on DmCommon.cePrint7 with an OnPrintX. With "Payroll", only the
    // second of them, in element order, marks.
    TSchBFill r;
    const std::unique_ptr<TPrintPageForm> page = Make(u"TFmNz990SchB2");
    r.Common.cePrint(7)->SetText(u"Payroll"_s);
    std::vector<bool> marks;
    for (const TQoElement* element : page->Elements())
        if (element->CalcNm == u"DmCommon.cePrint7"_s && element->OnPrintX)
            marks.push_back(element->OnPrintX(r.Common.cePrint(7)));
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
}

}  // namespace
