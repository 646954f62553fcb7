// The print pages of the short form, the 990-N, the 8879-EO and 8879-TE, the
// 8868 and Schedule O, over the demo client's return as the module loads it.
#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/FedPrint.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "host/runtime/print/PrintPages_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Checks the exempt module's print pages for the 990-EZ, 990-N, 8879-EO, 8879-TE, 8868 and
// Schedule O. Each test opens the demo client with empty print slots, sets calc elements, and
// builds a page form by its class name. Pages are checked three ways: by the paths their elements
// bind to (DmCommon.cePrintN slots or module elements), by what each element prints at that
// moment, or by printing to a PDF and finding words by position. Values must be set before a page
// is printed. The 8868 fixture also empties the extension schedule and resets the print list,
// which has to happen again before each PrintPrepare8868 call.
QString Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }
// Builds the full calc path of a 990 module element, so ElementOf and NotBold can compare against
// an element's CalcNm.
QString N(const QString& name) { return u"DmNClc."_s + name; }

// Expands inclusive ranges into one set of slot numbers, so {{1, 3}, {5, 5}} gives {1, 2, 3, 5}. A
// range whose first is above its last adds nothing, and overlapping ranges merge.
std::set<int> Slots(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> slots;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            slots.insert(n);
    return slots;
}

// The demo client opened by the host: the module loaded (its page classes
// registered), its return read, the federal forms and the print slots there.
class PrintPagesEZ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, and the host's queued messages
        // explain why the client did not open.
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        ASSERT_NE(DmNClc, nullptr);
        ASSERT_NE(DmCommon, nullptr);
        // Print slots are shared by every page, so they are emptied to keep one test's values out
        // of the next.
        DmCommon->ClearPrintElements();
    }
    void TearDown() override { Demo.Close(); }

    static TCalcElement* SlotOf(int n) { return DmCommon->cePrint(n); }

    // EXPECT rather than ASSERT, so the null page reaches the caller, which asserts on it.
    std::unique_ptr<TPrintPageForm> Make(const QString& className)
    {
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(className);
        EXPECT_TRUE(page) << className.toStdString() << " is not a registered print page";
        return page;
    }

    // What the element prints now.
    static QString Printed(const TPrintPageForm& page, const QString& name)
    {
        // A missing element yields a readable marker instead of a null dereference, and the marker
        // fails any comparison with a real value.
        const TQoElement* element = page.Element(name);
        if (!element)
            return u"<no element "_s + name + u'>';
        // The calc element is looked up by path at call time, so this reflects the slot's current
        // text, not its text when the page was made.
        return element->PrintText(FindCalcPath(element->CalcNm));
    }

    TPdfText PrintPdf(TPrintPageForm& page, const QString& name)
    {
        // Each fixture has its own temporary directory, so the PDFs of separate tests never share
        // a file.
        const QString file = Dir.filePath(name + u".pdf"_s);
        PrintPageToPdf(page, file);
        return ReadPdfText(file);
    }

    // The words in the element's box.
    static QString InBox(const TPdfText& pdf, const TQoElement* element)
    {
        // Reads only page 1 of the PDF. The element's layout rectangle is the box searched, and a
        // null element gives an empty string.
        return element ? WordsInBox(pdf.Words, 1, QRectF(element->pLeft, element->pTop, element->pWidth,
                                                         element->pHeight))
                       : QString();
    }

    // Whether a caption word stands on the element's row, left of it.
    static bool CaptionBeside(const TPdfText& pdf, const TQoElement* element, const QString& word)
    {
        // A word counts when its right edge is no more than one unit past the element's left edge
        // and its vertical centre is within 6 units of the element's. For example, an element with
        // top 100 and height 12 has centre 106, so a word centred at 103 qualifies but one at 113
        // does not.
        for (const TPdfWord& w : pdf.Words)
            if (w.Text == word && w.Box.right() <= element->pLeft + 1
                && std::abs(w.Box.center().y() - (element->pTop + element->pHeight / 2.0)) < 6)
                return true;
        return false;
    }

    static const TQoElement* ElementOf(const TPrintPageForm& page, const QString& calc)
    {
        // The match ignores case and returns the first element found, so with two elements on one
        // path only the earlier one is seen.
        for (const TQoElement* element : page.Elements())
            if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0)
                return element;
        return nullptr;
    }

    TDemo990Client Demo;
    QTemporaryDir Dir;
};

// ---------------------------------------------------------------- every page

struct TEZPageCase {
    // The page class name, as CreatePrintPage and ClassRegistered take it.
    const char16_t* ClassName;
    // The cePrint slot numbers the page's elements bind to, compared as a set, so each number
    // counts once however many boxes use it.
    std::set<int> Slots;
    // Elements that read a module's elements, by module, not counting the
    // name and EIN at the head of the page.
    std::map<QString, int> Direct;
    // The MaxLength expected of the element bound to the organization name.
    int NameLength;
    // The alignment expected of the element bound to the EIN.
    TAlignment EinAlignment;
    // The paths whose elements never print bold.
    QStringList NotBold;
};

// One entry per page class. Schedule O pages bind no slots and no other module elements, and the
// 8879-TE reads no module element directly.
const std::vector<TEZPageCase>& PageCases()
{
    static const std::vector<TEZPageCase> cases = {
        {u"TFmNzPage1Z_13", Slots({{1, 7}, {9, 10}, {15, 16}, {37, 37}}), {{u"DmNClc"_s, 47}}, 36, taLeftJustify, {}},
        {u"TFmNzPage2Z_13", Slots({{1, 28}, {31, 86}, {94, 97}}), {{u"DmNClc"_s, 34}}, 40, taLeftJustify, {}},
        {u"TFmNzPage3Z_11", Slots({{1, 2}, {6, 6}, {15, 16}, {19, 28}}), {{u"DmNClc"_s, 36}, {u"Dm990SchL"_s, 2}},
         40, taLeftJustify, {}},
        {u"TFmNzPage4Z_11", Slots({{1, 5}, {7, 7}, {30, 65}, {100, 125}, {153, 165}}), {{u"DmNClc"_s, 2}}, 40,
         taLeftJustify, {Slot(165)}},
        {u"TFmNz990N_20", Slots({{1, 10}, {16, 16}}), {{u"DmNClc"_s, 7}}, 36, taRightJustify, {}},
        {u"TFmNz8879E_20", Slots({{1, 19}}), {{u"DmNClc"_s, 3}}, 36, taLeftJustify,
         {N(u"cePg1FYBegin"_s), N(u"cePg1FYEndMo"_s), N(u"cePg1FYEndYr"_s)}},
        {u"TFmFed8879TE_21", Slots({{1, 19}, {21, 21}, {23, 24}, {27, 27}}), {}, 36, taLeftJustify,
         {Slot(21), Slot(23), Slot(24)}},
        {u"TFmNz8868_16", Slots({{1, 1}, {7, 12}, {14, 25}, {31, 36}}), {{u"DmNClc"_s, 1}}, 36, taLeftJustify, {}},
        {u"TFmNz990SchO1", {}, {}, 36, taRightJustify, {}},
        {u"TFmNz990SchO2", {}, {}, 36, taRightJustify, {}},
    };
    return cases;
}

TEST_F(PrintPagesEZ, EveryPageIsMadeByNameFitsItsSheetAndReadsItsSlotsAndElements)
{
    // Captures the slot number from a path such as DmCommon.cePrint17, ignoring case.
    static const QRegularExpression slot(u"^DmCommon\\.cePrint(\\d+)$"_s, QRegularExpression::CaseInsensitiveOption);
    for (const TEZPageCase& c : PageCases()) {
        const QString className = QString::fromUtf16(c.ClassName);
        SCOPED_TRACE(className.toStdString());
        // Checked before Make, so an unregistered class is reported here rather than as a null
        // page.
        ASSERT_TRUE(ClassRegistered(className));
        std::unique_ptr<TPrintPageForm> page = Make(className);
        ASSERT_TRUE(page);
        // An empty list from CheckLayout means no layout problem was found on the sheet.
        EXPECT_EQ(CheckLayout(*page), QStringList());
        EXPECT_FALSE(page->xScrollBack1.FormName.isEmpty());
        EXPECT_FALSE(page->xScrollBack1.TaxForm.isEmpty());

        std::set<int> slots;
        std::map<QString, int> direct;
        // Each element is either a print slot, the name or EIN at the head, or counted under the
        // part of its path before the first dot. So a Dm990SchL element counts under Dm990SchL.
        for (const TQoElement* element : page->Elements()) {
            const QRegularExpressionMatch m = slot.match(element->CalcNm);
            if (m.hasMatch())
                slots.insert(m.captured(1).toInt());
            else if (element->CalcNm != N(u"ceGenName"_s) && element->CalcNm != N(u"ceGenEIN"_s))
                ++direct[element->CalcNm.section(u'.', 0, 0)];
            // Every element must have an OnPrint handler unless its path is listed in NotBold, and
            // those listed must have none.
            EXPECT_EQ(bool(element->OnPrint), !c.NotBold.contains(element->CalcNm))
                << element->objectName().toStdString() << " " << element->CalcNm.toStdString();
        }
        EXPECT_EQ(slots, c.Slots);
        EXPECT_EQ(direct, c.Direct);

        const TQoElement* name = ElementOf(*page, N(u"ceGenName"_s));
        const TQoElement* ein = ElementOf(*page, N(u"ceGenEIN"_s));
        ASSERT_TRUE(name && ein);
        EXPECT_EQ(name->MaxLength, c.NameLength);
        EXPECT_EQ(ein->Alignment, c.EinAlignment);
        // Binding comes last, after the element checks, so a throw here points to binding rather
        // than to the page's contents.
        EXPECT_NO_THROW(page->BindElements());
    }
}

TEST_F(PrintPagesEZ, ScheduleOPagesLeaveTheStatementLinesFree)
{
    // The statement framework's grid: line 10 on the first page, line 7 on later ones.
    const TmetafileSupp grid;
    for (const auto& [className, firstLine] : {std::pair{u"TFmNz990SchO1"_s, 10}, std::pair{u"TFmNz990SchO2"_s, 7}}) {
        SCOPED_TRACE(className.toStdString());
        std::unique_ptr<TPrintPageForm> page = Make(className);
        ASSERT_TRUE(page);
        // Schedule O pages carry only the name and EIN; the statement itself is drawn in the grid
        // below them.
        EXPECT_EQ(page->Elements().size(), 2) << "only the name and EIN";
        for (const TQoElement* element : page->Elements())
            EXPECT_LE(element->pTop + element->pHeight, grid.Top(7));
        for (const TPrintLabel& label : page->Labels())
            EXPECT_LE(label.Top + label.Height, grid.Top(7)) << label.Text.toStdString();
        EXPECT_LE(grid.Top(7), grid.Top(firstLine));
    }
}

// ---------------------------------------------------------------- 990-EZ page 1

TEST_F(PrintPagesEZ, Page1BoxesOfAGroupPickByTheExactText)
{
    std::unique_ptr<TPrintPageForm> page = Make(u"TFmNzPage1Z_13"_s);
    ASSERT_TRUE(page);
    struct TCase {
        QString Value;
        QStringList Marked;
    };
    // Collects the boxes that print X, in the group's listed order, so an expected list compares
    // element by element.
    const auto marked = [&](const QStringList& boxes) {
        QStringList out;
        for (const QString& box : boxes)
            if (Printed(*page, box) == u"X"_s)
                out << box;
        return out;
    };

    const QStringList status = {u"QoElement23"_s, u"QoElement49"_s, u"QoElement24"_s, u"QoElement25"_s};
    // All four status boxes read slot 7. Both 501(c)(4) and 501(c)(12) mark QoElement49, while a
    // section that does not start the text, or empty text, marks none.
    for (const TCase& c : std::vector<TCase>{{u"501(c)(3)"_s, {u"QoElement23"_s}},
                                             {u"501(c)(4)"_s, {u"QoElement49"_s}},
                                             {u"501(c)(12)"_s, {u"QoElement49"_s}},
                                             {u"4947(a)(1)"_s, {u"QoElement24"_s}},
                                             {u"527"_s, {u"QoElement25"_s}},
                                             // The section must begin the text.
                                             {u"Sec 501(c)(4)"_s, {}},
                                             {QString(), {}}}) {
        // The status boxes read slot 7 directly, so the slot is set rather than a module element.
        SlotOf(7)->SetText(c.Value);
        EXPECT_EQ(marked(status), c.Marked) << c.Value.toStdString();
    }

    const QStringList method = {u"QoElement20"_s, u"QoElement21"_s};
    // The method boxes match exact text: "C" and "A" each mark one box, and lowercase "c" or "O"
    // marks neither.
    for (const TCase& c : std::vector<TCase>{{u"C"_s, {u"QoElement20"_s}},
                                             {u"A"_s, {u"QoElement21"_s}},
                                             {u"O"_s, {}},
                                             {u"c"_s, {}}}) {
        // Unlike status, the method boxes read the module element itself, so no print step is
        // needed between cases.
        DmNClc->ceGenMeth->SetText(c.Value);
        EXPECT_EQ(marked(method), c.Marked) << c.Value.toStdString();
    }

    const QStringList kind = {u"QoElement27"_s, u"QoElement55"_s, u"QoElement56"_s, u"QoElement57"_s};
    // The type boxes compare with case, so "trust" marks nothing while "Trust" marks QoElement55.
    for (const TCase& c : std::vector<TCase>{{u"Corporation"_s, {u"QoElement27"_s}},
                                             {u"Trust"_s, {u"QoElement55"_s}},
                                             {u"Association"_s, {u"QoElement56"_s}},
                                             {u"Other"_s, {u"QoElement57"_s}},
                                             {u"trust"_s, {}}}) {
        DmNClc->ceGenOrgType->SetText(c.Value);
        EXPECT_EQ(marked(kind), c.Marked) << c.Value.toStdString();
    }
    // Each box of a group reads the group's one value.
    for (const QString& box : status)
        EXPECT_EQ(page->Element(box)->CalcNm, Slot(7));
}

TEST_F(PrintPagesEZ, Page1PrintsItsFiguresBesideTheirCaptions)
{
    TDmNClc& n = *DmNClc;
    n.ceFile990EZ->SetText(u"Y"_s);
    n.ceGenName->SetText(u"Harbor Food Bank"_s);
    n.ceGenEIN->SetText(u"52-1234567"_s);
    n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    n.ceGenWebSite->SetText(u"www.harborfood.org"_s);
    n.ceGenOrgType->SetText(u"Corporation"_s);
    // The page 1 print step copies module values into the slots, such as the website into slot 6
    // and the exempt section's number into slot 4.
    Demo.Forms().PrintZ1->DoOnPrint();
    // Figures as the recalculation left them, set after it: what is drawn is
    // what the elements hold at print time.
    n.cePgZ1TotRev->SetText(u"1234567"_s);
    n.ccPg1NetEnd->SetText(u"-4500"_s);

    std::unique_ptr<TPrintPageForm> page = Make(u"TFmNzPage1Z_13"_s);
    ASSERT_TRUE(page);
    const TPdfText pdf = PrintPdf(*page, u"page1z"_s);
    const QString text = PageText(pdf.Words, 1);
    for (const QString& expected : {u"Form 990-EZ"_s, u"Short Form Return of Organization Exempt From Income Tax"_s,
                                    u"Page 1"_s, u"Harbor Food Bank"_s, u"52-1234567"_s, u"Part I"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

    const TQoElement* revenue = ElementOf(*page, N(u"cePgZ1TotRev"_s));
    ASSERT_TRUE(revenue);
    // The amount is printed with thousands separators, so 1234567 prints as 1,234,567 and -4500
    // prints as -4,500.
    EXPECT_EQ(InBox(pdf, revenue), u"1,234,567"_s);
    EXPECT_TRUE(CaptionBeside(pdf, revenue, u"revenue."_s));
    const TQoElement* netEnd = ElementOf(*page, N(u"ccPg1NetEnd"_s));
    ASSERT_TRUE(netEnd);
    EXPECT_EQ(InBox(pdf, netEnd), u"-4,500"_s);
    EXPECT_TRUE(CaptionBeside(pdf, netEnd, u"Net"_s));

    const TQoElement* website = ElementOf(*page, Slot(6));
    ASSERT_TRUE(website);
    EXPECT_EQ(InBox(pdf, website), u"www.harborfood.org"_s);
    EXPECT_TRUE(CaptionBeside(pdf, website, u"Website:"_s));

    // "501(c)(4)": the 501(c) box with its number, not the 501(c)(3) box.
    EXPECT_EQ(InBox(pdf, page->Element(u"QoElement49"_s)), u"X"_s);
    EXPECT_EQ(InBox(pdf, page->Element(u"QoElement23"_s)), QString());
    // With "501(c)(4)" the number 4 prints on its own in slot 4, beside the marked 501(c) box.
    EXPECT_EQ(InBox(pdf, ElementOf(*page, Slot(4))), u"4"_s);
    EXPECT_EQ(InBox(pdf, page->Element(u"QoElement27"_s)), u"X"_s);
}

// ---------------------------------------------------------------- 990-EZ page 4

TEST_F(PrintPagesEZ, Page4SignatureTakesAScriptTypeAndIsNeverBold)
{
    std::unique_ptr<TPrintPageForm> page = Make(u"TFmNzPage4Z_11"_s);
    ASSERT_TRUE(page);
    const TQoElement* signature = page->Element(u"elPrepSig"_s);
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->CalcNm, Slot(165));
    EXPECT_EQ(signature->MaxLength, 30);
    EXPECT_FALSE(signature->OnPrint);
    // The signature font must be installed, or the text would print in a substitute face.
    EXPECT_TRUE(QFontDatabase::families().contains(signature->FontName)) << signature->FontName.toStdString();
}

// ---------------------------------------------------------------- 8879-EO and 8879-TE

TEST_F(PrintPagesEZ, AnUnansweredSignatureChoiceMarksTheOfficersOwnPin)
{
    for (const QString& className : {u"TFmNz8879E_20"_s, u"TFmFed8879TE_21"_s}) {
        SCOPED_TRACE(className.toStdString());
        std::unique_ptr<TPrintPageForm> page = Make(className);
        ASSERT_TRUE(page);
        // The two boxes bound to slot 17 are taken in element order, and the first must mark only
        // when the slot is true.
        std::vector<const TQoElement*> boxes;
        for (const TQoElement* element : page->Elements())
            if (element->CalcNm == Slot(17))
                boxes.push_back(element);
        ASSERT_EQ(boxes.size(), 2u);
        ASSERT_EQ(boxes[0]->BoolPrint, bpXTrue);
        // Both boxes print from the same slot, so a single value marks exactly one of them in
        // these cases.
        const auto marks = [&] {
            return std::pair{boxes[0]->PrintText(SlotOf(17)), boxes[1]->PrintText(SlotOf(17))};
        };
        SlotOf(17)->SetText(QString());
        // Empty text counts as not true, so the second box is marked just as for "N".
        EXPECT_EQ(marks(), std::pair(QString(), u"X"_s));
        SlotOf(17)->SetText(u"N"_s);
        EXPECT_EQ(marks(), std::pair(QString(), u"X"_s));
        SlotOf(17)->SetText(u"Y"_s);
        EXPECT_EQ(marks(), std::pair(u"X"_s, QString()));
    }
}

// ---------------------------------------------------------------- Form 8868

class PrintPages8868 : public PrintPagesEZ {
protected:
    // Rows are deleted from index 0 until none remain, and the print list is reset, so each test
    // starts with no extension and no queued page.
    void SetUp() override
    {
        PrintPagesEZ::SetUp();
        ASSERT_NE(Dm8868, nullptr);
        Rows = Dm8868->so8868;
        while (Rows->RowCount() > 0)
            Rows->DeleteRecord(0);
        TfiList::GetInstance().SetupPrinting(false);
    }

    // Returns the new row's index, which is also the PageParam its 8868 page carries.
    int AddRow(const QString& prog, bool filed)
    {
        const int row = Rows->AddRow();
        Cell(row, u"ID")->SetText(TDm8868::GetProgAndExtID(prog));
        Cell(row, u"FileIt")->SetText(filed ? u"Y"_s : u"N"_s);
        return row;
    }
    ICalcElement* Cell(int row, const char16_t* column) { return Rows->GetSchItem(row, QStringView(column)); }

    // The 8868 pages the print list holds: description and row.
    static std::vector<std::pair<QString, int>> Pages()
    {
        std::vector<std::pair<QString, int>> pages;
        TfiList& list = TfiList::GetInstance();
        list.MoveToPrintList();
        TPrintList& printed = list.PrintList();
        for (int i = 0; i < printed.GetPrintListCount(); ++i)
            if (TQoformInfo* page = printed.GetfiPrintForm(i); Is8868Page(page))
                pages.emplace_back(page->Description, page->PageParam);
        return pages;
    }

    TCalcSchedule* Rows = nullptr;
};

TEST_F(PrintPages8868, OnePagePerFiledExtensionAndNoneForAnUnfiledOne)
{
    const int return990 = AddRow(QString(), true);
    const int return990T = AddRow(u"T"_s, false);
    // The unfiled 990-T row gets no page.
    PrintPrepare8868();
    EXPECT_EQ(Pages(), (std::vector<std::pair<QString, int>>{{u"Form 8868 (990)"_s, return990}}));

    // The print list is reset before each prepare so earlier pages do not add up.
    TfiList::GetInstance().SetupPrinting(false);
    Cell(return990T, u"FileIt")->SetText(u"Y"_s);
    PrintPrepare8868();
    EXPECT_EQ(Pages(), (std::vector<std::pair<QString, int>>{{u"Form 8868 (990)"_s, return990},
                                                             {u"Form 8868 (990T)"_s, return990T}}));

    TfiList::GetInstance().SetupPrinting(false);
    Cell(return990, u"FileIt")->SetText(u"N"_s);
    // An empty FileIt counts as not filed, just like "N".
    Cell(return990T, u"FileIt")->SetText(QString());
    PrintPrepare8868();
    EXPECT_TRUE(Pages().empty());
}

TEST_F(PrintPages8868, ThePagePrintsTheExtensionBesideItsCaptions)
{
    // The city line is built from the federal address as city, state and ZIP.
    DmFed->GenInfo.SetAddress(u"100 Dock Street"_s, u"Annapolis"_s, u"MD"_s, u"21401"_s, QString(), QString(),
                              QString());
    DmFed->GenInfo.SetFYDates(QDate(2023, 7, 1), QDate(2024, 6, 30));
    DmNClc->ceGenAddr->SetText(u"100 Dock Street"_s);
    const int row = AddRow(u"T"_s, true);
    Cell(row, u"ExtType")->SetText(u"Form 990-T - Corporation"_s);
    Cell(row, u"ExtDate")->SetText(u"05/15/2025"_s);
    Cell(row, u"Books")->SetText(u"Dana Reyes"_s);
    Cell(row, u"GroupNum")->SetText(u"1234"_s);
    Cell(row, u"TentTaxClc")->SetText(u"5000"_s);
    Cell(row, u"EstTax")->SetText(u"1200"_s);
    Cell(row, u"PriorOverpayClc")->SetText(u"300"_s);
    Cell(row, u"BalDue")->SetText(u"3500"_s);
    PrintPrepare8868();
    TfiList::GetInstance().MoveToPrintList();
    // The descriptor is found by its description and then printed directly, which fills the slots
    // for its row.
    TQoformInfo* descriptor = TfiList::GetInstance().PrintList().GetfiPrintForm(
        TfiList::GetInstance().PrintList().IndexOf(u"Form 8868 (990T)"_s));
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->GetFormClass(), u"TFmNz8868_16"_s);
    descriptor->DoOnPrint();

    std::unique_ptr<TPrintPageForm> page = Make(u"TFmNz8868_16"_s);
    ASSERT_TRUE(page);
    const TPdfText pdf = PrintPdf(*page, u"f8868"_s);
    const auto at = [&](int slot) { return InBox(pdf, ElementOf(*page, Slot(slot))); };
    EXPECT_EQ(at(s8868ReturnCode), u"07"_s);
    EXPECT_EQ(at(s8868ReturnType), u"Form 990-T - Corporation"_s);
    EXPECT_EQ(at(s8868CityLine), u"Annapolis, MD 21401"_s);
    EXPECT_EQ(InBox(pdf, ElementOf(*page, N(u"ceGenAddr"_s))), u"100 Dock Street"_s);
    EXPECT_EQ(at(s8868BooksName), u"Dana Reyes"_s);
    EXPECT_EQ(at(s8868ExtendedTo), u"05/15/2025"_s);
    // With no group members listed, the whole-group box is marked and the part-of-group box is
    // not.
    EXPECT_EQ(at(s8868WholeGroup), u"X"_s);
    EXPECT_EQ(at(s8868PartOfGroup), QString());
    // A fiscal year that is not a calendar year marks the tax-year box and prints its first and
    // last days.
    EXPECT_EQ(at(s8868TaxYearBox), u"X"_s);
    EXPECT_EQ(at(s8868CalendarBox), QString());
    EXPECT_EQ(at(s8868TaxYearBegin), u"07/01/2023"_s);
    EXPECT_EQ(at(s8868TaxYearEnd), u"06/30/2024"_s);
    // The payment lines take the figures the row uses: a calculated one where
    // no other is set.
    EXPECT_EQ(at(s8868TentativeTax), u"5,000"_s);
    // The payments line prints 1,500, the sum of the row's 1200 estimated tax and 300 prior
    // overpayment.
    EXPECT_EQ(at(s8868Payments), u"1,500"_s);
    EXPECT_EQ(at(s8868BalanceDue), u"3,500"_s);
    // A caption of two lines ends beside its amount.
    EXPECT_TRUE(CaptionBeside(pdf, ElementOf(*page, Slot(s8868BalanceDue)), u"System)"_s));
    EXPECT_TRUE(CaptionBeside(pdf, ElementOf(*page, Slot(s8868BooksName)), u"care"_s));

    // A row gone since the list was made prints no blank extension.
    Rows->DeleteRecord(row);
    // Printing a descriptor whose row was deleted throws rather than filling the slots from a
    // missing row.
    EXPECT_THROW(descriptor->DoOnPrint(), Exception);
}

TEST_F(PrintPages8868, ThePartOfAGroupListsItsMembersAfterTheFormAndBooksAbroadTheirCountry)
{
    const int row = AddRow(QString(), true);
    const int other = AddRow(u"T"_s, true);
    Cell(row, u"GroupNum")->SetText(u"1234"_s);
    TCalcSchedule* members = Dm8868->GroupMembers(row);
    ASSERT_NE(members, nullptr);
    const auto member = [members](const QString& name, const QString& ein) {
        const int at = members->AddRow();
        members->GetSchItem(at, u"Name")->SetText(name);
        members->GetSchItem(at, u"FEIN")->SetText(ein);
    };
    // A member with no name is ignored, so with only this member the row gets no supplement page.
    member(QString(), u"11-1111111"_s);  // no name: no member
    PrintPrepare8868();
    EXPECT_EQ(Pages(), (std::vector<std::pair<QString, int>>{{u"Form 8868 (990)"_s, row},
                                                             {u"Form 8868 (990T)"_s, other}}))
        << "no member named: the whole group, no list";

    member(u"Riverside Pantry East"_s, u"98-7654321"_s);
    member(u"Riverside Pantry West"_s, u"98-7654322"_s);
    TfiList::GetInstance().SetupPrinting(false);
    PrintPrepare8868();
    TfiList::GetInstance().MoveToPrintList();
    TPrintList& printed = TfiList::GetInstance().PrintList();
    QStringList descriptions;
    for (int i = 0; i < printed.GetPrintListCount(); ++i)
        descriptions << printed.GetfiPrintForm(i)->Description;
    // The member list is placed right after its own form and before the next row's form.
    EXPECT_EQ(descriptions, (QStringList{u"Form 8868 (990)"_s, u"8868 Supp Schs p1"_s, u"Form 8868 (990T)"_s}));
    // The supplement is an image page, so its text is read from the document's lines for that
    // page.
    auto* list = dynamic_cast<TImageFormInfo*>(printed.GetfiPrintForm(1));
    ASSERT_NE(list, nullptr);
    const QString text = list->Document()->PageLines(list->Page()).join(u'\n');
    for (const QString& expected : {u"Names and EINs of the members the extension is for"_s,
                                    u"Riverside Pantry East"_s, u"98-7654321"_s, u"Riverside Pantry West"_s,
                                    u"98-7654322"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u"11-1111111"_s));

    // With "OC" in the state cell, the books' city line is built from the city, province, foreign
    // postal code and full country name.
    Cell(row, u"BooksState")->SetText(u"OC"_s);
    Cell(row, u"BooksCity")->SetText(u"Toronto"_s);
    Cell(row, u"BooksProvince")->SetText(u"ON"_s);
    Cell(row, u"BooksForZip")->SetText(u"M5H 1A1"_s);
    Cell(row, u"BooksCountry")->SetText(u"CA"_s);
    // A bare descriptor carrying only the row is enough for Print8868Print, with no print list
    // involved.
    TQoformInfo sender;
    sender.PageParam = row;
    Print8868Print(&sender);
    // Now that members are named, the row prints as part of a group rather than the whole group.
    EXPECT_TRUE(SlotOf(s8868PartOfGroup)->AsBoolean());
    EXPECT_FALSE(SlotOf(s8868WholeGroup)->AsBoolean());
    EXPECT_EQ(SlotOf(s8868BooksCity)->Text(), u"Toronto, ON M5H 1A1 "_s + CountryCodeToName(u"CA"_s));
}

TEST_F(PrintPages8868, CalendarYearOrTaxYearByTheReturnAndTheYear)
{
    struct TCase {
        QString Type;
        QDate Begin, End;
        QString RowBegin;
        bool Calendar;
        QString Year, From, To;
    };
    // Calendar cases expect only the year text, and tax-year cases expect only the first and last
    // days.
    const std::vector<TCase> cases = {
        {u"Form 990/Form 990-EZ"_s, QDate(2023, 1, 1), QDate(2023, 12, 31), QString(), true, u"2023"_s, {}, {}},
        {u"Form 990/Form 990-EZ"_s, QDate(2023, 7, 1), QDate(2024, 6, 30), QString(), false, {}, u"07/01/2023"_s,
         u"06/30/2024"_s},
        // A first day the extension names makes a short year of a calendar one.
        {u"Form 990/Form 990-EZ"_s, QDate(2023, 1, 1), QDate(2023, 12, 31), u"03/01/2023"_s, false, {},
         u"03/01/2023"_s, u"12/31/2023"_s},
        // Form 5227 is filed for the calendar year whatever the organization's year.
        {u"Form 5227"_s, QDate(2023, 7, 1), QDate(2024, 6, 30), QString(), true, QString::number(DmFed->ReturnYear),
         {}, {}},
    };
    const int row = AddRow(QString(), true);
    TQoformInfo sender;
    sender.PageParam = row;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type.toStdString() + " " + c.Begin.toString(Qt::ISODate).toStdString());
        Cell(row, u"ExtType")->SetText(c.Type);
        // Set in every case, including empty, so a first day named by an earlier case does not
        // carry over.
        Cell(row, u"FYBegin")->SetText(c.RowBegin);
        DmFed->GenInfo.SetFYDates(c.Begin, c.End);
        // The same descriptor is printed again for each case, which refills the slots from the
        // current row and dates.
        Print8868Print(&sender);
        EXPECT_EQ(SlotOf(s8868CalendarBox)->AsBoolean(), c.Calendar);
        EXPECT_EQ(SlotOf(s8868TaxYearBox)->AsBoolean(), !c.Calendar);
        EXPECT_EQ(SlotOf(s8868CalendarYear)->Text(), c.Year);
        EXPECT_EQ(SlotOf(s8868TaxYearBegin)->Text(), c.From);
        EXPECT_EQ(SlotOf(s8868TaxYearEnd)->Text(), c.To);
    }
}

}  // namespace

