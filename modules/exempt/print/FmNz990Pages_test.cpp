#include "modules/exempt/print/FmNz990Pages.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/print/PageElementBox_fixture.h"
#include "modules/exempt/print/PrintFill_fixture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "host/runtime/print/PrintPages_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The words of page 1 of a printed PDF and where they stand.
std::vector<TPdfWord> PdfWords(const QString& pdfFile) { return ReadPdfText(pdfFile).Words; }
QString WordsIn(const std::vector<TPdfWord>& words, const QRectF& box) { return WordsInBox(words, 1, box); }
QString AllWords(const std::vector<TPdfWord>& words) { return PageText(words, 1); }

using PageElementBox::BoxOf;

// ------------------------------------------------------------ the pages

struct T990PageCase {
    const char16_t* Class;
    const char16_t* TaxForm;
    const char16_t* TaxYear;
    const char16_t* PageCaption;
    const char16_t* Slots;  // the print slots the page reads, as ranges
    int Direct;             // elements of the data module besides the name and EIN
};

const T990PageCase Pages990[] = {
    {u"TFmNz9901_10", u"990 p1", u"2023", u"Page 1", u"1-4, 6-9, 11-14, 16-17, 37, 153-165", 62},
    {u"TFmNz9902_10", u"990 p2", u"2023", u"Page 2", u"1-57", 4},
    {u"TFmNz9903_18", u"990 p3", u"2023", u"Page 3", u"1-2, 8", 52},
    {u"TFmNz9904_18", u"990 p4", u"2023", u"Page 4", u"1, 3-7, 22", 40},
    {u"TFmNz9905_18", u"990 p5", u"2020", u"Page 5", u"1-21", 27},
    {u"TFmNz9905_21", u"990 p5", u"2023", u"Page 5", u"1-22", 27},
    {u"TFmNz9906_11", u"990 p6", u"2023", u"Page 6", u"1-7", 42},
    {u"TFmNz9907_19", u"990 p7", u"2023", u"Page 7", u"1-168, 193, 241-254", 1},
    {u"TFmNz9908_12", u"990 p8", u"2023", u"Page 8", u"1-132, 145-150, 205-223, 241-251", 9},
    {u"TFmNz9909_08", u"990 p9", u"2023", u"Page 9", u"1-49", 74},
    {u"TFmNz99010_14", u"990 p10", u"2023", u"Page 10", u"1-8, 11-88, 93-136, 138-141, 146-155", 0},
    {u"TFmNz99011_19", u"990 p11", u"2023", u"Page 11", u"1, 3-6, 9-14", 60},
    {u"TFmNz99012_12", u"990 p12", u"2023", u"Page 12", u"1-2, 15-19", 19},
    {u"TFmNz990J2_12", u"990 - Sch J-2", u"2021", u"Continuation", u"1-260", 0},
};

// The demo food bank opened through the host: the module loaded (its page
// classes registered), its data modules made and its data file read.
class FmNz990PagesTest : public TDemoPagesTest {
protected:
    static std::unique_ptr<TPrintPageForm> Make(const QString& className)
    {
        std::unique_ptr<TPrintPageForm> page = CreatePrintPage(className);
        if (!page)
            ADD_FAILURE() << className.toStdString() << " is not a registered print page";
        return page;
    }

    // The page drawn into a PDF as the host prints it: its words.
    std::vector<TPdfWord> Print(TPrintPageForm& page)
    {
        const QString file = Dir.filePath(page.objectName() + u".pdf"_s);
        PrintPageToPdf(page, file);
        return PdfWords(file);
    }

    static void Set(const QString& path, const QString& text)
    {
        ICalcElement* element = FindCalcPath(path);
        ASSERT_TRUE(element) << path.toStdString();
        element->SetText(text);
    }

    // The box of a Yes/No pair or a single box: the element on that path
    // that prints its "X" that way.
    static TQoElement* BoxOn(const TPrintPageForm& page, const QString& path, TBoolPrint boolPrint)
    {
        for (TQoElement* element : page.Elements())
            if (element->CalcNm == path && element->BoolPrint == boolPrint && !element->OnPrintX)
                return element;
        ADD_FAILURE() << "no box on " << path.toStdString();
        return nullptr;
    }

    // Line I of page 1 as printed: only the box `marked` (none: no box)
    // holds an "X", and the section number's place holds `number`. The
    // number's element, for a look along its row.
    static const TQoElement* ExpectLineI(const TPrintPageForm& page, const std::vector<TPdfWord>& words,
                                         const char16_t* marked, const QString& number)
    {
        for (const char16_t* name : {u"QoElement80", u"QoElement23", u"QoElement24", u"QoElement25"}) {
            const TQoElement* box = page.Element(QString::fromUtf16(name));
            if (!box) {
                ADD_FAILURE() << "no box " << QString::fromUtf16(name).toStdString();
                continue;
            }
            const bool mark = marked && QStringView(name) == QStringView(marked);
            EXPECT_EQ(WordsIn(words, BoxOf(box)), mark ? u"X"_s : QString()) << QString::fromUtf16(name).toStdString();
        }
        const TQoElement* section = nullptr;
        for (const TQoElement* element : page.Elements())
            if (element->CalcNm == TFmNz990Page::Slot(4))
                section = element;
        if (section)
            EXPECT_EQ(WordsIn(words, BoxOf(section)), number);
        else
            ADD_FAILURE() << "no place for the section number";
        return section;
    }

    QTemporaryDir Dir;
};

TEST_F(FmNz990PagesTest, EveryPageIsRegisteredReadsItsSlotsAndElementsAndFitsItsSheet)
{
    for (const T990PageCase& c : Pages990) {
        const QString className = QString::fromUtf16(c.Class);
        SCOPED_TRACE(className.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Make(className);
        if (!page)
            continue;
        ExpectPageBasics(*page, QString::fromUtf16(c.TaxForm), QString::fromUtf16(c.TaxYear),
                         QString::fromUtf16(c.Slots));
        EXPECT_EQ(page->xScrollBack1.PageCaption, QString::fromUtf16(c.PageCaption));
        EXPECT_TRUE(page->xScrollBack1.FormName.startsWith(u"Form 990"_s));
        // The name and EIN at the head of the page are not counted.
        EXPECT_EQ(ElementsReading(*page, u"DmNClc."_s) - 2, c.Direct);
        EXPECT_NO_THROW(page->BindElements());

        // Every value asks the host about bold print but the preparer's
        // signature, which keeps its own type.
        PrintSettings().BoldPrint = true;
        for (TQoElement* element : page->Elements()) {
            element->PrintBold = false;
            if (element->OnPrint)
                element->OnPrint(element);
            EXPECT_EQ(element->PrintBold, element->objectName() != u"elPrepSig"_s)
                << element->objectName().toStdString();
        }
        PrintSettings().BoldPrint = false;
    }
}

// A substitute page carries what the official page carries for signing:
// the OMB number and the public-inspection notice beside the year of each
// return's first page; on each signed page the declaration under penalties
// of perjury and the lines the officer signs and dates on by hand.
TEST_F(FmNz990PagesTest, EachReturnCarriesWhatTheOfficialFormCarriesForSigning)
{
    const struct {
        const char16_t* Class;
        const char16_t* Notice;     // none: no notice to look for
        const char16_t* Declarant;  // none: not a signed page
        QStringList SignLines;
    } cases[] = {
        {u"TFmNz9901_10", u"Open to Public Inspection", u"officer", {u"Signature of officer"_s, u"Date"_s}},
        {u"TFmNzPage1Z_13", u"Open to Public Inspection", nullptr, {}},
        {u"TFmNzPage4Z_11", nullptr, u"officer", {u"Signature of officer"_s, u"Date"_s}},
        {u"TFmNzTPage1_20", u"Open to Public Inspection for 501(c)(3) Organizations Only", nullptr, {}},
        {u"TFmNzTPage1_23", u"Open to Public Inspection for 501(c)(3) Organizations Only", nullptr, {}},
        {u"TFmNzTPage2_20", nullptr, u"taxpayer", {u"Signature of officer"_s, u"Date"_s, u"Title"_s}},
        {u"TFmNzTPage2_21", nullptr, u"taxpayer", {u"Signature of officer"_s, u"Date"_s, u"Title"_s}},
        {u"TFmNzTPage2_23", nullptr, u"taxpayer", {u"Signature of officer"_s, u"Date"_s, u"Title"_s}},
    };
    for (const auto& c : cases) {
        const QString className = QString::fromUtf16(c.Class);
        SCOPED_TRACE(className.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Make(className);
        if (!page)
            continue;
        const std::vector<TPdfWord> words = Print(*page);
        // The header band's right part: the notice, the year and the page.
        const QString heading = WordsIn(words, QRectF(PrintPageWidth / 2, 0, PrintPageWidth / 2, 58));
        if (c.Notice) {
            EXPECT_TRUE(heading.contains(u"OMB No. 1545-0047"_s)) << heading.toStdString();
            EXPECT_TRUE(heading.contains(QString::fromUtf16(c.Notice))) << heading.toStdString();
        }
        // The PDF sets "ffi" and "fi" as single glyphs.
        const QString all = AllWords(words).replace(u"\uFB03"_s, u"ffi"_s).replace(u"\uFB01"_s, u"fi"_s);
        if (c.Declarant) {
            const QString declaration =
                u"Under penalties of perjury, I declare that I have examined this return, including accompanying "
                u"schedules and statements, and to the best of my knowledge and belief, it is true, correct, and "
                u"complete. Declaration of preparer (other than %1) is based on all information of which "
                u"preparer has any knowledge."_s.arg(QString::fromUtf16(c.Declarant));
            EXPECT_TRUE(all.contains(declaration)) << all.toStdString();
            // The officer's lines, side by side under the declaration.
            EXPECT_TRUE(all.contains(u"Sign "_s + c.SignLines.join(u' '))) << all.toStdString();
        } else {
            EXPECT_FALSE(all.contains(u"penalties of perjury"_s)) << all.toStdString();
        }
        EXPECT_EQ(CheckLayout(*page), QStringList());
        EXPECT_EQ(CheckTextFits(*page), QStringList());
    }
}

// The boxes of a question with several answers share one value; each box's
// handler marks it for its own answer only, compared exactly, case and all.
TEST_F(FmNz990PagesTest, BoxGroupsMarkOnlyTheBoxOfTheirAnswer)
{
    struct TCase {
        const char16_t* Class;
        QString Path;
        const char16_t* Value;
        std::vector<const char16_t*> Group;
        const char16_t* Marked;  // none: no box
    };
    const std::vector<const char16_t*> status{u"QoElement80", u"QoElement23", u"QoElement24", u"QoElement25"};
    const std::vector<const char16_t*> kind{u"QoElement10", u"QoElement11", u"QoElement21", u"QoElement20"};
    const std::vector<const char16_t*> method{u"QoElement67", u"QoElement68", u"QoElement69"};
    const std::vector<const char16_t*> reviewed{u"QoElement3", u"QoElement4", u"QoElement5"};
    const std::vector<const char16_t*> audited{u"QoElement14", u"QoElement15", u"QoElement16"};
    const QString exempt = u"DmNClc.ceGenExemptStatus"_s;
    const QString orgType = u"DmNClc.ceGenOrgType"_s;
    const QString meth = u"DmNClc.ceGenMeth"_s;
    const TCase cases[] = {
        {u"TFmNz9901_10", exempt, u"501(c)(3)", status, u"QoElement80"},
        {u"TFmNz9901_10", exempt, u"501(c)(4)", status, u"QoElement23"},
        {u"TFmNz9901_10", exempt, u"501(c)(29)", status, u"QoElement23"},
        {u"TFmNz9901_10", exempt, u"4947(a)(1)", status, u"QoElement24"},
        {u"TFmNz9901_10", exempt, u"527", status, u"QoElement25"},
        {u"TFmNz9901_10", exempt, u"", status, nullptr},
        {u"TFmNz9901_10", orgType, u"Corporation", kind, u"QoElement10"},
        {u"TFmNz9901_10", orgType, u"Trust", kind, u"QoElement11"},
        {u"TFmNz9901_10", orgType, u"Association", kind, u"QoElement21"},
        {u"TFmNz9901_10", orgType, u"Other", kind, u"QoElement20"},
        {u"TFmNz9901_10", orgType, u"trust", kind, nullptr},
        {u"TFmNz99012_12", meth, u"C", method, u"QoElement67"},
        {u"TFmNz99012_12", meth, u"A", method, u"QoElement68"},
        {u"TFmNz99012_12", meth, u"O", method, u"QoElement69"},
        {u"TFmNz99012_12", meth, u"c", method, nullptr},
        {u"TFmNz99012_12", u"DmCommon.cePrint18"_s, u"sep", reviewed, u"QoElement3"},
        {u"TFmNz99012_12", u"DmCommon.cePrint18"_s, u"con", reviewed, u"QoElement4"},
        {u"TFmNz99012_12", u"DmCommon.cePrint18"_s, u"both", reviewed, u"QoElement5"},
        {u"TFmNz99012_12", u"DmCommon.cePrint19"_s, u"both", audited, u"QoElement16"},
        {u"TFmNz99012_12", u"DmCommon.cePrint19"_s, u"Sep", audited, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Class).toStdString() + " " + c.Path.toStdString() + " = \"" +
                     QString::fromUtf16(c.Value).toStdString() + "\"");
        const std::unique_ptr<TPrintPageForm> page = Make(QString::fromUtf16(c.Class));
        ASSERT_TRUE(page);
        Set(c.Path, QString::fromUtf16(c.Value));
        for (const char16_t* name : c.Group) {
            const TQoElement* box = page->Element(QString::fromUtf16(name));
            ASSERT_TRUE(box) << QString::fromUtf16(name).toStdString();
            EXPECT_EQ(box->CalcNm, c.Path);
            ASSERT_TRUE(box->OnPrintX);
            const bool marked = c.Marked && QStringView(name) == QStringView(c.Marked);
            EXPECT_EQ(box->PrintText(FindCalcPath(box->CalcNm)), marked ? u"X"_s : QString())
                << QString::fromUtf16(name).toStdString();
        }
    }
}

TEST_F(FmNz990PagesTest, PageOnePrintsTheReturnBesideItsCaptions)
{
    const std::unique_ptr<TPrintPageForm> page = Make(u"TFmNz9901_10"_s);
    ASSERT_TRUE(page);
    DmNClc->ceGenName->SetText(u"Harbor Community Food Bank"_s);
    DmNClc->ceSumTotRevenue->SetText(u"1234567"_s);
    DmNClc->ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    // Typed on a screen that laid it out otherwise.
    DmNClc->ceGenPhone->SetText(u"(410)555-0142"_s);
    DmCommon->cePrint(4)->SetText(u"4"_s);
    DmCommon->cePrint(6)->SetText(u"N"_s);    // not a group return: an answered No
    DmCommon->cePrint(8)->SetText(u"Y"_s);
    DmCommon->cePrint(162)->SetText(QString());  // the IRS question left unanswered

    const std::vector<TPdfWord> words = Print(*page);
    EXPECT_TRUE(AllWords(words).contains(u"Harbor Community Food Bank"_s)) << AllWords(words).toStdString();

    const auto elementOf = [&page](const QString& calc) -> const TQoElement* {
        const TQoElement* found = nullptr;
        for (const TQoElement* element : page->Elements())
            if (element->CalcNm == calc)
                found = element;
        return found;
    };
    // Line 12's current-year amount, with its separators, on the caption's row.
    const TQoElement* total = elementOf(u"DmNClc.ceSumTotRevenue"_s);
    ASSERT_TRUE(total);
    EXPECT_EQ(WordsIn(words, BoxOf(total)), u"1,234,567"_s);
    const QString row = WordsIn(words, QRectF(0, total->pTop, total->pLeft, total->pHeight));
    EXPECT_TRUE(row.startsWith(u"12 Total revenue"_s)) << row.toStdString();

    // Line E's telephone as the IRS's forms print one.
    const TQoElement* phone = elementOf(u"DmNClc.ceGenPhone"_s);
    ASSERT_TRUE(phone);
    EXPECT_EQ(WordsIn(words, BoxOf(phone)), u"410-555-0142"_s);

    // A Yes/No pair marks the box of its answer only; an unanswered one neither.
    const struct {
        int Slot;
        const char16_t* Yes;
        const char16_t* No;
    } pairs[] = {{6, u"", u"X"}, {8, u"X", u""}, {162, u"", u""}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE("slot " + std::to_string(pair.Slot));
        const QString path = TFmNz990Page::Slot(pair.Slot);
        const TQoElement* yes = BoxOn(*page, path, bpXTrue);
        const TQoElement* no = BoxOn(*page, path, bpXFalse);
        ASSERT_TRUE(yes && no);
        EXPECT_EQ(WordsIn(words, BoxOf(yes)), QString::fromUtf16(pair.Yes));
        EXPECT_EQ(WordsIn(words, BoxOf(no)), QString::fromUtf16(pair.No));
    }

    // The exempt status picks the "501(c) ( )" box, and the section number
    // stands in its parentheses.
    const TQoElement* section = ExpectLineI(*page, words, u"QoElement23", u"4"_s);
    ASSERT_TRUE(section);
    const QString status = WordsIn(words, QRectF(TPrintLayout::CaptionLeft, section->pTop, 560, section->pHeight));
    EXPECT_TRUE(status.contains(u"X 501(c) ( 4 ) (insert no.)"_s)) << status.toStdString();
}

// Line I as printed from the return: the print event and the page's boxes
// together mark one box per status, and the section number stands in the
// "501(c) ( )" box's parentheses only when that box is marked.
TEST_F(FmNz990PagesTest, LineIMarksOneBoxPerStatusAndNumbersOnlyThe501cBox)
{
    struct TCase {
        const char16_t* Status;
        const char16_t* Marked;  // none: no box
        const char16_t* Number;
        const char16_t* Row;     // the words of line I from its first box on
    };
    const TCase cases[] = {
        {u"501(c)(3)", u"QoElement80", u"", u"X 501(c)(3) 501(c) ( ) (insert no.) 4947(a)(1) or 527"},
        {u"501(c)(4)", u"QoElement23", u"4", u"501(c)(3) X 501(c) ( 4 ) (insert no.) 4947(a)(1) or 527"},
        {u"501(c)(29)", u"QoElement23", u"29", u"501(c)(3) X 501(c) ( 29 ) (insert no.) 4947(a)(1) or 527"},
        {u"4947(a)(1)", u"QoElement24", u"", u"501(c)(3) 501(c) ( ) (insert no.) X 4947(a)(1) or 527"},
        {u"527", u"QoElement25", u"", u"501(c)(3) 501(c) ( ) (insert no.) 4947(a)(1) or X 527"},
        {u"", nullptr, u"", u"501(c)(3) 501(c) ( ) (insert no.) 4947(a)(1) or 527"},
    };
    for (const TCase& c : cases) {
        const QString status = QString::fromUtf16(c.Status);
        SCOPED_TRACE("status \"" + status.toStdString() + "\"");
        const std::unique_ptr<TPrintPageForm> page = Make(u"TFmNz9901_10"_s);
        ASSERT_TRUE(page);
        DmNClc->ceGenExemptStatus->SetText(status);
        DmNClc->PrintPage1Print(nullptr);
        const std::vector<TPdfWord> words = Print(*page);

        const TQoElement* section = ExpectLineI(*page, words, c.Marked, QString::fromUtf16(c.Number));
        ASSERT_TRUE(section);
        const TQoElement* first = page->Element(u"QoElement80"_s);
        const QString row = WordsIn(words, QRectF(first->pLeft, section->pTop, 560, section->pHeight));
        EXPECT_EQ(row, QString::fromUtf16(c.Row));
    }
}

// The checks the table above relies on: they must see what a reader would
// trip over, or an empty answer proves nothing.
TEST_F(FmNz990PagesTest, TheLayoutChecksSeeTextsTooWideForTheirPlaceAndNamesGivenTwice)
{
    TPrintPageForm page;
    TPrintLayout l(page);
    l.Part(u"Part VII"_s, u"Compensation of Officers, Directors, Trustees, Key Employees, Highest Compensated "
                          u"Employees, and Independent Contractors"_s);
    l.Table(QString(), QString(), {{u"Institutional trustee"_s, 30, TPrintLayout::TColumn::ckBox}});
    l.Row({TFmNz990Page::Slot(1)});
    const QString problems = CheckTextFits(page).join(u'\n');
    EXPECT_TRUE(problems.contains(u"\"Part VII   Compensation of Officers"_s)) << problems.toStdString();
    EXPECT_TRUE(problems.contains(u"\"Institutional\" is wider than its place"_s)) << problems.toStdString();

    // A box named for its handler keeps that name; the element that had it
    // takes a free one, and names given later skip it: no two elements
    // share a name.
    using TField = TPrintLayout::TField;
    const auto box = [](const QString& caption, int slot) {
        return TField{caption, TFmNz990Page::Slot(slot), 1, TField::fkBox};
    };
    const std::vector<TQoElement*> boxes = l.Fields(QString(), {box(u"A"_s, 2), box(u"B"_s, 3)});
    TQoElement* first = page.Element(u"QoElement1"_s);
    ASSERT_TRUE(first && boxes.size() == 2);
    l.Name(boxes[1], u"QoElement1"_s);
    l.Name(boxes[0], u"QoElement5"_s);
    l.Fields(QString(), {box(u"C"_s, 4), box(u"D"_s, 5)});
    EXPECT_EQ(page.Element(u"QoElement1"_s), boxes[1]);
    EXPECT_EQ(page.Element(u"QoElement5"_s), boxes[0]);
    QStringList names;
    for (const TQoElement* element : page.Elements())
        names << element->objectName();
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(u' ').toStdString();
}

}  // namespace

