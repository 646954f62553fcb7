// Form 1120-W's print event: the period of the year estimated, and with
// overrides the instalments as figured beside the "Override" label, which
// from 2022 no longer shares the calendar year's slot.
#include "modules/corp/print/CzSidePrint.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/print/PrintPage.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Cz1120WPrint : public ::testing::Test {
protected:
    void SetUp() override { Year = Bed.Demo.Api().GetReturnYear().GetAsInt(); }
    void TearDown() override
    {
        Bed.Demo.Api().SetReturnYear(Year);
        C.dtFYEnd = SavedEnd;
    }
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }

    TCorpPageBed Bed;
    TDmCClc& C = *DmCClc;
    int Year = 0;
    QDate SavedEnd = C.dtFYEnd;
};

TEST_F(Cz1120WPrint, ThePeriodAndTheOverridesSlots)
{
    struct Case {
        const char16_t* What;
        int Year;
        const char16_t *Begin, *EndMo, *EndYr, *FYEnd, *Override3;
        std::map<int, QString> Slots;  // slots 1 to 12; every other one empty
    };
    const Case cases[] = {
        {u"calendar 2024: the year estimated", 2024, u"", u"", u"", u"12/31/24", u"", {{5, u"2025"_s}}},
        {u"fiscal 2024", 2024, u"07/01", u"06/30", u"24", u"06/30/24", u"",
         {{6, u"07/01/24"_s}, {7, u"06/30"_s}, {8, u"25"_s}}},
        {u"calendar 2024 with an override", 2024, u"", u"", u"", u"12/31/24", u"  900 ",
         {{5, u"2025"_s}, {9, u"Override"_s}, {1, u"1001"_s}, {2, u"1002"_s}, {3, u"1003"_s}, {4, u"1004"_s}}},
        {u"a blank override is none", 2024, u"", u"", u"", u"12/31/24", u"   ", {{5, u"2025"_s}}},
        {u"fiscal 2021", 2021, u"07/01", u"06/30", u"21", u"06/30/21", u"", {{6, u"22"_s}}},
        {u"calendar 2021", 2021, u"", u"", u"", u"12/31/21", u"", {}},
        {u"2021 with an override", 2021, u"", u"", u"", u"12/31/21", u"900",
         {{9, u"Override"_s}, {1, u"1001"_s}, {2, u"1002"_s}, {3, u"1003"_s}, {4, u"1004"_s}}},
    };
    C.ceWNet1->SetText(u"1001"_s);
    C.ceWNet2->SetText(u"1002"_s);
    C.ceWNet3->SetText(u"1003"_s);
    C.ceWNet4->SetText(u"1004"_s);
    for (TCalcElement* e : {C.ceWOvr1, C.ceWOvr2, C.ceWOvr4})
        e->SetText(QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        Bed.Demo.Api().SetReturnYear(c.Year);
        C.cePg1FYBegin->SetText(QString::fromUtf16(c.Begin));
        C.cePg1FYEndMo->SetText(QString::fromUtf16(c.EndMo));
        C.cePg1FYEndYr->SetText(QString::fromUtf16(c.EndYr));
        C.ceFYEnd->SetText(QString::fromUtf16(c.FYEnd));
        C.dtFYEnd = QDate::fromString(QString::fromUtf16(c.FYEnd), u"MM/dd/yy"_s).addYears(100);
        C.ceWOvr3->SetText(QString::fromUtf16(c.Override3));
        TCzSidePrint::LoadForm1120W(nullptr);
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(Slot(n), c.Slots.count(n) ? c.Slots.at(n) : QString()) << "slot " << n;
    }
}

// From 2022 the heading prints the calendar year from slot 5, which once
// took the "Override" label too: with overrides it still reads the year,
// and the label prints beside the required instalments.
TEST_F(Cz1120WPrint, WithOverridesTheYearStillReadsTheYear)
{
    for (TCalcElement* e : {C.cePg1FYBegin, C.cePg1FYEndMo, C.cePg1FYEndYr})
        e->SetText(QString());
    C.ceWOvr2->SetText(u"5000"_s);
    struct Case {
        int Year;
        const char16_t* Class;
        QStringList Printed;  // what the elements of slots 5 and 9 print, in page order
    };
    for (const Case& c : {Case{2024, u"TFmCz1120W_22", {u"2025"_s, u"Override"_s}},
                          Case{2021, u"TFmCz1120W_18", {u"Override"_s}}}) {
        SCOPED_TRACE(c.Year);
        Bed.Demo.Api().SetReturnYear(c.Year);
        TCzSidePrint::LoadForm1120W(nullptr);
        const QString pageClass = Bed.Forms().Print1120w->GetFormClass();
        ASSERT_EQ(pageClass, QString::fromUtf16(c.Class));
        const std::unique_ptr<TPrintPageForm> page = CreatePrintPage(pageClass);
        ASSERT_TRUE(page);
        QStringList printed;
        for (TQoElement* e : page->Elements())
            for (int n : {5, 9})
                if (e->CalcNm == u"DmCommon.cePrint"_s + QString::number(n))
                    printed << e->PrintText(DmCommon->cePrint(n));
        printed.removeAll(QString());
        EXPECT_EQ(printed, c.Printed);
    }
    C.ceWOvr2->SetText(QString());
}

}  // namespace
