// The side forms' pages: found by name as their descriptors ask for them,
// each year's version, every element where a reader finds it, and each
// page printed for a look (CZSIDE_PNG names a folder for the pictures).
#include "modules/corp/print/CzSidePrint.h"

#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct CzSideTest_Page {
    const char16_t* Class;
    int Values, Slots;  // elements bound to the return's values, to print slots
};

// The pages with their elements: the 1120-H from 2023 adds the elective
// payment the total payments count, so that its parts add up.
const CzSideTest_Page CzSideTest_Pages[] = {
    {u"TFmCz1120H_03", 48, 16},  {u"TFmCz1120H_23", 48, 16}, {u"TFmCz1120ph1_15", 38, 0},
    {u"TFmCz1120ph2_00", 10, 73}, {u"TFmCz1120W_18", 22, 6},  {u"TFmCz1120W_22", 20, 9},
    {u"TFmCz1120x1_01", 43, 21}, {u"TFmCz1120x2", 3, 0},      {u"TFmCzSchO_18", 19, 20},
    {u"TFmCzSchOp2_18", 2, 83},
};

class CzSidePages : public ::testing::Test {
protected:
    TCorpPageBed Bed{u"LAKESIDE"_s};
};

TEST_F(CzSidePages, EachPageIsLaidOutForAReader)
{
    for (const CzSideTest_Page& p : CzSideTest_Pages) {
        const QString name = QString::fromUtf16(p.Class);
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(name);
        ASSERT_TRUE(page);
        int values = 0, slots = 0;
        for (const TQoElement* e : page->Elements())
            ++(e->CalcNm.startsWith(u"DmCommon.cePrint"_s) ? slots : values);
        EXPECT_EQ(values, p.Values);
        EXPECT_EQ(slots, p.Slots);
        EXPECT_TRUE(CheckLayout(*page).isEmpty()) << CheckLayout(*page).join(u"\n"_s).toStdString();
        EXPECT_TRUE(CheckTextFits(*page).isEmpty()) << CheckTextFits(*page).join(u"\n"_s).toStdString();
        // Every path names a value of the return.
        EXPECT_NO_THROW(page->BindElements());
    }
}

TEST_F(CzSidePages, TheDescriptorsFindEachYearsPage)
{
    TCDescriptors& forms = Bed.Forms();
    const int saved = Bed.Demo.Api().GetReturnYear().GetAsInt();
    struct Case {
        TQoformInfo* TCDescriptors::*Page;
        int Year;
        const char16_t* Class;
    };
    const Case cases[] = {
        {&TCDescriptors::Print1120H, 2022, u"TFmCz1120H_03"},  {&TCDescriptors::Print1120H, 2023, u"TFmCz1120H_23"},
        {&TCDescriptors::Print1120w, 2021, u"TFmCz1120W_18"},  {&TCDescriptors::Print1120w, 2022, u"TFmCz1120W_22"},
        {&TCDescriptors::Print1120ph1, 2024, u"TFmCz1120ph1_15"}, {&TCDescriptors::Print1120ph2, 2024, u"TFmCz1120ph2_00"},
        {&TCDescriptors::Print1120X1, 2024, u"TFmCz1120x1_01"}, {&TCDescriptors::Print1120X2, 2024, u"TFmCz1120x2"},
        {&TCDescriptors::PrintSchO, 2024, u"TFmCzSchO_18"},
    };
    for (const Case& c : cases) {
        Bed.Demo.Api().SetReturnYear(c.Year);
        TQoformInfo* info = forms.*c.Page;
        SCOPED_TRACE((info->Description + u' ' + QString::number(c.Year)).toStdString());
        const QString asked = info->GetFormClass();
        EXPECT_EQ(asked.compare(QString::fromUtf16(c.Class), Qt::CaseInsensitive), 0) << asked.toStdString();
        // The host finds the class whatever the case of the name asked.
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(asked);
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_EQ(page->xScrollBack1.TaxForm.isEmpty(), false);
        }
    }
    Bed.Demo.Api().SetReturnYear(saved);
}

// The association's return printed as the print list prints it, for a look.
TEST_F(CzSidePages, EachPagePrintsItsValues)
{
    QTemporaryDir dir;
    const QString pictures = qEnvironmentVariable("CZSIDE_PNG");
    TCDescriptors& forms = Bed.Forms();
    const std::pair<const char16_t*, TQoformInfo*> printed[] = {
        {u"TFmCz1120H_23", forms.Print1120H},  {u"TFmCz1120H_03", forms.Print1120H},
        {u"TFmCz1120W_18", forms.Print1120w},  {u"TFmCz1120ph1_15", forms.Print1120ph1},
        {u"TFmCz1120ph2_00", forms.Print1120ph2}, {u"TFmCz1120W_22", forms.Print1120w},
        {u"TFmCz1120x1_01", forms.Print1120X1}, {u"TFmCz1120x2", forms.Print1120X2},
        {u"TFmCzSchO_18", forms.PrintSchO},     {u"TFmCzSchOp2_18", nullptr},
    };
    // A member of the group and a shareholder with a rented property, so
    // that the tables show rows.
    const auto fill = [](TCalcSchedule* table, std::initializer_list<std::pair<const char16_t*, const char16_t*>> cells) {
        const int row = table->AddRow();
        for (const auto& [column, text] : cells)
            table->GetSchItem(row, column)->SetText(QString::fromUtf16(text));
    };
    fill(Dm1120SchO->soSchOother, {{u"Name", u"Lakeside Commons Homeowners Association of the Bay"},
                                   {u"EIN", u"52-3456789"}, {u"YearEnd", u"24/12"}, {u"AccumEarn", u"250000"},
                                   {u"Penalty", u"1200"}});
    fill(Dm1120PH->soPHSH, {{u"Name", u"Ada Lovelace"}, {u"Address", u"1 Analytical Way"}, {u"City", u"Baltimore"},
                            {u"State", u"MD"}, {u"Zip", u"21201"}, {u"Preferred", u"40.0"}, {u"Common", u"55.5"}});
    fill(Dm1120PH->soPHExcessExp, {{u"Description", u"Harbor duplex"}, {u"DateAcq", u"03/15/18"},
                                   {u"Cost", u"250000"}, {u"Depreciation", u"9091"}, {u"Repairs", u"4000"},
                                   {u"TotExp", u"13091"}, {u"Rent", u"12000"}, {u"Excess", u"1091"}});
    TQoformInfo members;
    for (const auto& [name, info] : printed) {
        const QString pageClass = QString::fromUtf16(name);
        SCOPED_TRACE(pageClass.toStdString());
        if (info)
            info->DoOnPrint();
        else
            Dm1120SchO->PrintSchOOtherPrint(&members);
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
        ASSERT_TRUE(page);
        const QString pdf = PrintPageToPdf(*page, dir.filePath(pageClass + u".pdf"_s));
        const TPdfText text = ReadPdfText(pdf);
        ASSERT_EQ(text.Pages, 1);
        const QString words = PageText(text.Words, 1);
        EXPECT_TRUE(words.contains(DmCClc->cePg1EIN->Text())) << words.toStdString();
        if (!pictures.isEmpty())
            QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"60"_s, u"-png"_s, pdf, pictures + u"/"_s + pageClass});
    }
}

}  // namespace
