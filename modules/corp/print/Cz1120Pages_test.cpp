// Form 1120's pages 2 to 6 and Schedules B and G: each page made by its
// registered name, laid out readably, and the print events' slots.
#include "modules/corp/print/CzPages.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString Cz1120PgTest_Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

// The page as the host makes it: from its registered name.
std::unique_ptr<TPrintPageForm> Cz1120PgTest_Make(const QString& className)
{
    const TClassFactory factory = FindClass(className);
    if (!factory)
        return nullptr;
    auto* page = dynamic_cast<TPrintPageForm*>(factory(nullptr));
    if (page)
        page->setObjectName(className);
    return std::unique_ptr<TPrintPageForm>(page);
}

std::vector<const TQoElement*> Cz1120PgTest_ElementsOf(const TPrintPageForm& page, const QString& calc)
{
    std::vector<const TQoElement*> found;
    for (const TQoElement* element : page.Elements())
        if (element->CalcNm.compare(calc, Qt::CaseInsensitive) == 0)
            found.push_back(element);
    return found;
}

// ---------------------------------------------------------------- the pages

class Cz1120PagesLayout : public ::testing::Test {
protected:
    // The module loaded, its classes registered.
    TCorpPageBed Bed;
};

TEST_F(Cz1120PagesLayout, EachPageIsRegisteredAndReadsWhatItsFormAsks)
{
    struct Case {
        const char16_t *Class, *TaxForm, *TaxYear;
        int Values, Slots;
    };
    const Case cases[] = {
        {u"TFmCz11202_18", u"1120 pg2", u"2023", 42, 0},  {u"TFmCz11203_20", u"1120 pg3", u"2022", 36, 0},
        {u"TFmCz11203_23", u"1120 pg3", u"2023", 36, 1},  {u"TFmCz11204_18", u"1120 pg4", u"2023", 26, 30},
        {u"TFmCz11205_19", u"1120 pg5", u"2022", 21, 16}, {u"TFmCz11205_23", u"1120 pg5", u"2023", 35, 20},
        {u"TFmCz11206", u"1120 pg6", u"2023", 77, 35},    {u"TFmCzSchB", u"1120 Sch B", u"2021", 24, 0},
        {u"TFmCzSchG", u"1120G pg1", u"2021", 2, 90},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.Class);
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(name);
        ASSERT_TRUE(page) << "registered under its name";
        EXPECT_EQ(page->xScrollBack1.TaxForm, QString::fromUtf16(c.TaxForm));
        EXPECT_EQ(page->xScrollBack1.TaxYear, QString::fromUtf16(c.TaxYear));
        int slots = 0, values = 0;
        for (const TQoElement* element : page->Elements())
            ++(element->CalcNm.startsWith(u"DmCommon.cePrint"_s) ? slots : values);
        EXPECT_EQ(values, c.Values);
        EXPECT_EQ(slots, c.Slots);
        const QStringList layout = CheckLayout(*page) + CheckTextFits(*page);
        EXPECT_TRUE(layout.isEmpty()) << layout.join(u"\n"_s).toStdString();
    }
}

TEST_F(Cz1120PagesLayout, ScheduleKsAccountingMethodMarksOnlyItsOwnBox)
{
    const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(u"TFmCz11204_18"_s);
    ASSERT_TRUE(page);
    const TQoElement* cash = page->Element(u"Pg3Cash"_s);
    const TQoElement* accrual = page->Element(u"Pg3Accrual"_s);
    const TQoElement* other = page->Element(u"Pg3OtherSchK"_s);
    ASSERT_TRUE(cash && accrual && other);
    TCalcElement method(u"cePg3AcctMethod"_s);
    const struct {
        const char16_t *Method, *Marked;
    } cases[] = {{u"C", u"C"}, {u"A", u"A"}, {u"O", u"O"}, {u"", u""}, {u"X", u""}, {u"a", u""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Method).toStdString());
        method.SetText(QString::fromUtf16(c.Method));
        const QString marked = QString::fromUtf16(c.Marked);
        EXPECT_EQ(cash->PrintText(&method), marked == u"C"_s ? u"X"_s : QString());
        EXPECT_EQ(accrual->PrintText(&method), marked == u"A"_s ? u"X"_s : QString());
        EXPECT_EQ(other->PrintText(&method), marked == u"O"_s ? u"X"_s : QString());
    }
}

TEST_F(Cz1120PagesLayout, AYesNoQuestionPrintsExactlyOneAnswer)
{
    const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(u"TFmCz11205_23"_s);
    ASSERT_TRUE(page);
    TCalcElement value(u"v"_s);
    for (const QString calc : {u"dmCClc.ceKDigitalAsset"_s, Cz1120PgTest_Slot(59), Cz1120PgTest_Slot(67)}) {
        SCOPED_TRACE(calc.toStdString());
        const std::vector<const TQoElement*> pair = Cz1120PgTest_ElementsOf(*page, calc);
        ASSERT_EQ(pair.size(), 2u);
        for (const char16_t* answer : {u"Y", u"N", u""}) {
            value.SetText(QString::fromUtf16(answer));
            const QString printed = pair[0]->PrintText(&value) + u'|' + pair[1]->PrintText(&value);
            EXPECT_EQ(printed, answer == std::u16string_view(u"Y")   ? u"X|"_s
                               : answer == std::u16string_view(u"N") ? u"|X"_s
                                                                      : u"|"_s);
        }
    }
}

// Every page of the demo corporation as the preparer sees it printed, when
// CZ1120_PAGES_PNG names a folder for the pictures.
TEST_F(Cz1120PagesLayout, PicturesOfThePrintedPages)
{
    const QString pictures = qEnvironmentVariable("CZ1120_PAGES_PNG");
    if (pictures.isEmpty())
        GTEST_SKIP() << "CZ1120_PAGES_PNG names no folder";
    QTemporaryDir dir;
    TPrintSettings saved = PrintSettings();
    const QString year = qEnvironmentVariable("CZ1120_PAGES_YEAR", u"2023"_s);
    PrintSettings().ReturnYear = [year] { return year; };
    const std::pair<const char16_t*, void (*)(TQoformInfo*)> pages[] = {
        {u"TFmCz11202_18", nullptr},
        {u"TFmCz11203_20", &TCzPrint::PrintPg3Print},
        {u"TFmCz11203_23", &TCzPrint::PrintPg3Print},
        {u"TFmCz11204_18", &TCzPrint::PrintPg4Print},
        {u"TFmCz11205_19", &TCzPrint::PrintPg5Print},
        {u"TFmCz11205_23", &TCzPrint::PrintPg5Print},
        {u"TFmCz11206", &TCzPrint::PrintPg6Print},
        {u"TFmCzSchB", nullptr},
        {u"TFmCzSchG", &TCzPrint::LoadFormSchG}};
    for (const auto& [name, event] : pages) {
        DmCommon->ClearPrintElements();
        if (event)
            event(nullptr);
        const std::unique_ptr<TPrintPageForm> page = Cz1120PgTest_Make(QString::fromUtf16(name));
        const QString pdf = PrintPageToPdf(*page, dir.filePath(QString::fromUtf16(name) + u".pdf"_s));
        QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"80"_s, u"-png"_s, pdf, pictures + u'/' + QString::fromUtf16(name)});
    }
    PrintSettings() = saved;
}

}  // namespace
