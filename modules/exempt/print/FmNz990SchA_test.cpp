// Schedule A's print pages as the host makes them in the demo client: each
// one registered under its name, over its form's background, reading the
// slots its print event fills and the schedule's elements, laid out so
// that nothing overlaps and every text fits.
#include "modules/exempt/print/FmNz990Pages.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/print/PageElementBox_fixture.h"
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// One row of the table the tests walk: the class the page is created by, the form caption and tax
// year that ExpectPageBasics checks, the slot list in the same "from-to, from-to" form, and the
// count that ElementsReading must match.
struct TSchAPageCase {
    const char16_t* Class;
    const char16_t* TaxForm;
    const char16_t* TaxYear;
    // An empty string stands for a page that reads no slot at all, as the supplement page's row
    // does.
    const char16_t* Slots;  // the print slots the page reads, as ranges
    // Compared exactly with the number of elements whose name starts with "Dm990SchA.", so adding
    // or removing such an element on a page means changing this count too.
    int Direct;             // elements of the schedule it reads itself
};

// Two classes share the caption "990 - Sch A p5" and differ only in year, 2021 against 2023, so
// each must be registered under its own name.
const TSchAPageCase SchAPages[] = {
    {u"TFmNz990SchA1_16", u"990 - Sch A p1", u"2023", u"1-16, 18-19, 22-25, 27-32, 34-39, 41-46, 48-53, 55-60", 0},
    {u"TFmNz990SchA2_08", u"990 - Sch A p2", u"2023", u"1-7", 53},
    {u"TFmNz990SchA3_08", u"990 - Sch A p3", u"2023", u"1-7", 98},
    {u"TFmNz990SchA4", u"990 - Sch A p4", u"2023", u"1-6", 26},
    {u"TFmNz990SchA5", u"990 - Sch A p5", u"2021", u"1-11", 6},
    {u"TFmNz990SchA5_22", u"990 - Sch A p5", u"2023", u"1-11", 6},
    {u"TFmNz990SchA6", u"990 - Sch A p6", u"2023", u"1-46", 1},
    {u"TFmNz990SchA7", u"990 - Sch A p7", u"2023", u"1-10", 24},
    {u"TFmNz990SchASupp", u"990 - Sch A Supp", u"2023", u"", 0},
};

using PageElementBox::BoxOf;

// The demo client fixture plus the helpers these tests share; the tests read and change the
// client's Schedule A module directly.
class FmNz990SchATest : public TDemoPagesTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, then the check that Dm990SchA exists, because every test
        // below dereferences it with no check of its own.
        TDemoPagesTest::SetUp();
        ASSERT_TRUE(Dm990SchA);
    }

    // Records a non-fatal failure and returns null instead of asserting, so the loop over all
    // pages can go on to the next case after one name fails to create.
    static std::unique_ptr<TPrintPageForm> Make(const QString& className)
    {
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(className);
        if (!page)
            ADD_FAILURE() << className.toStdString() << " is not a registered print page";
        return page;
    }

    // Finds the first element, in Elements() order, with this exact CalcNm and BoolPrint. Elements
    // with an OnPrintX predicate are skipped, so where several boxes share a slot only the plainly
    // bound one is found; on no match it records a failure and returns null.
    static const TQoElement* On(const TPrintPageForm& page, const QString& path, TBoolPrint boolPrint = bpNone)
    {
        for (const TQoElement* element : page.Elements())
            if (element->CalcNm == path && element->BoolPrint == boolPrint && !element->OnPrintX)
                return element;
        ADD_FAILURE() << "nothing prints " << path.toStdString();
        return nullptr;
    }

    // Holds the PDF written by the page-one test; QTemporaryDir removes it when the fixture is
    // destroyed.
    QTemporaryDir Dir;
};

TEST_F(FmNz990SchATest, EveryPageIsRegisteredReadsItsSlotsAndElementsAndFitsItsSheet)
{
    for (const TSchAPageCase& c : SchAPages) {
        const QString className = QString::fromUtf16(c.Class);
        SCOPED_TRACE(className.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Make(className);
        // Make has already recorded the failure; the other pages are still checked.
        if (!page)
            continue;
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), QString::fromUtf16(c.TaxYear),
                         QString::fromUtf16(c.Slots));
        EXPECT_EQ(page->xScrollBack1.FormName, u"Schedule A (Form 990)"_s);
        // An exact count, so an element that stops reading, or newly reads, Dm990SchA fails here.
        EXPECT_EQ(ElementsReading(*page, u"Dm990SchA."_s), c.Direct);
        // The name and EIN head every page, the name in 36 characters.
        ASSERT_GE(page->Elements().size(), 2);
        EXPECT_EQ(page->Elements()[0]->CalcNm, u"DmNClc.ceGenName"_s);
        EXPECT_EQ(page->Elements()[0]->MaxLength, 36);
        EXPECT_EQ(page->Elements()[1]->CalcNm, u"DmNClc.ceGenEIN"_s);
        EXPECT_EQ(page->Elements()[1]->Alignment, taRightJustify);
        // Binding must succeed on every page before its print handlers are run below.
        EXPECT_NO_THROW(page->BindElements());

        // The global bold setting is switched on and each element's flag cleared first, so a
        // PrintBold that is true afterwards can only come from that element's OnPrint. The setting
        // is switched back off so the other tests start from it off.
        PrintSettings().BoldPrint = true;
        for (TQoElement* element : page->Elements()) {
            element->PrintBold = false;
            // A fatal assertion: an element with no print handler ends the whole test, since
            // calling it would fail.
            ASSERT_TRUE(element->OnPrint) << element->objectName().toStdString();
            element->OnPrint(element);
            EXPECT_TRUE(element->PrintBold) << element->objectName().toStdString();
        }
        PrintSettings().BoldPrint = false;
    }
}

// The method of the Integral Part Test prints as one box of three, each box
// marked for its own letter only, compared exactly.
TEST_F(FmNz990SchATest, PageFiveMarksTheBoxOfTheIntegralPartMethod)
{
    // "a" and the empty value expect no box marked, so the match is on the exact capital letter;
    // each box stands for one letter only.
    const struct {
        const char16_t* Value;
        const char16_t* Marked;
    } cases[] = {{u"A", u"QoElement21"}, {u"B", u"QoElement18"}, {u"C", u"QoElement17"}, {u"a", nullptr},
                 {u"", nullptr}};
    // Both registered versions of page 5, for 2021 and 2023, are held to the same boxes.
    for (const char16_t* className : {u"TFmNz990SchA5", u"TFmNz990SchA5_22"}) {
        const std::unique_ptr<TPrintPageForm> page = Make(QString::fromUtf16(className));
        ASSERT_TRUE(page);
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromUtf16(className).toStdString() + " \"" + QString::fromUtf16(c.Value).toStdString() +
                         "\"");
            // All three boxes read this one print slot, so each value set here is seen by every
            // box.
            DmCommon->cePrint(7)->SetText(QString::fromUtf16(c.Value));
            for (const char16_t* name : {u"QoElement21", u"QoElement18", u"QoElement17"}) {
                const TQoElement* box = page->Element(QString::fromUtf16(name));
                // These boxes carry OnPrintX and so are invisible to On(); they are fetched by
                // object name instead.
                ASSERT_TRUE(box && box->OnPrintX);
                EXPECT_EQ(box->CalcNm, TFmNz990Page::Slot(7));
                // A null Marked matches no name, so the "a" and empty cases expect all three boxes
                // blank.
                const bool marked = c.Marked && QStringView(name) == QStringView(c.Marked);
                EXPECT_EQ(box->PrintText(DmCommon->cePrint(7)), marked ? u"X"_s : QString())
                    << QString::fromUtf16(name).toStdString();
            }
        }
    }
}

// Page 1 as a client reads it: the supported organizations in their rows
// with their amounts punctuated, the governing-documents answer in its box.
TEST_F(FmNz990SchATest, PageOnePrintsTheSupportedOrganizations)
{
    // The two answers are saved here and put back at the end, together with the removal of the
    // added rows, so the client's module is left as it was found.
    TDm990SchA& a = *Dm990SchA;
    const QString reason = a.ceSchANonPriv->Text();
    const QString type = a.ceA1TypeSupportOrg->Text();
    a.ceSchANonPriv->SetText(u"Disqual"_s);
    a.ceA1TypeSupportOrg->SetText(u"1"_s);
    TCalcSchedule& orgs = *a.soSchASupOrgDlg;
    // Only rows past this count are deleted afterwards, so rows the demo client already had
    // survive.
    const int rowsBefore = orgs.RowCount();
    const struct {
        const char16_t* Name;
        const char16_t* Listed;
        qint64 Support;
    } rows[] = {{u"Eastside Pantry", u"Y", 1234567}, {u"Harbor Meals", u"N", 2500}};
    for (const auto& r : rows) {
        const int row = orgs.AddRow();
        orgs.GetSchItem(row, u"NameSupportedOrg")->SetText(QString::fromUtf16(r.Name));
        orgs.GetSchItem(row, u"EIN")->SetText(u"52-1111111"_s);
        orgs.GetSchItem(row, u"TypeOrganization")->SetText(u"7"_s);
        orgs.GetSchItem(row, u"OrgListedInGovDocYN")->SetText(QString::fromUtf16(r.Listed));
        orgs.GetSchItem(row, u"AmountOfSupport")->SetAmount(r.Support);
    }
    // The schedules are recalculated first, then the page's print event fills the slots; the page
    // is created and printed only after both, so it reads the filled values.
    a.CalculateAllSchedules(nullptr);
    a.PrintSchA1Print(nullptr);

    const std::unique_ptr<TPrintPageForm> page = Make(u"TFmNz990SchA1_16"_s);
    ASSERT_TRUE(page);
    const QString file = Dir.filePath(u"SchA1.pdf"_s);
    PrintPageToPdf(*page, file);
    // The PDF's text is read back as words with positions, so each check tests what lands inside
    // an element's box, not just what the element holds.
    const std::vector<TPdfWord> words = ReadPdfText(file).Words;

    // Returns the words on page 1 inside the box of the element bound to this slot, or an empty
    // string when no element prints it.
    const auto in = [&](int slot, TBoolPrint boolPrint = bpNone) {
        const TQoElement* element = On(*page, TFmNz990Page::Slot(slot), boolPrint);
        return element ? WordsInBox(words, 1, BoxOf(element)) : QString();
    };
    EXPECT_EQ(in(22), u"Eastside Pantry"_s);
    EXPECT_EQ(in(27), u"1,234,567"_s);
    // The first row's "Y" marks its true box and leaves its false box empty; the second row, seven
    // slots on at 32, answers "N" and so shows the opposite.
    EXPECT_EQ(in(25, bpXTrue), u"X"_s);
    EXPECT_EQ(in(25, bpXFalse), QString());
    EXPECT_EQ(in(32, bpXTrue), QString());
    EXPECT_EQ(in(32, bpXFalse), u"X"_s);
    EXPECT_EQ(in(57), u"1,237,067"_s);
    EXPECT_EQ(in(19), u"2"_s);
    EXPECT_EQ(in(11, bpXTrue), u"X"_s);
    EXPECT_EQ(in(13, bpXTrue), u"X"_s);
    EXPECT_EQ(in(7, bpXTrue), QString());

    // Rows are deleted from the end so the remaining indexes stay valid while the count falls back
    // to its starting value.
    while (orgs.RowCount() > rowsBefore)
        orgs.DeleteRecord(orgs.RowCount() - 1);
    a.ceSchANonPriv->SetText(reason);
    a.ceA1TypeSupportOrg->SetText(type);
    // The recalculation after restoring the answers puts the schedule's totals back as they were
    // before this test.
    a.CalculateAllSchedules(nullptr);
}

}  // namespace
