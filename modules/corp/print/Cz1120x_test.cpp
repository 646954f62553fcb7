// Form 1120-X page 1's print event: the year amended, the year an
// overpayment is credited to, the name and address on the original return,
// the telephone and the paid preparer's block.
#include "modules/corp/print/CzSidePrint.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/corp/print/CzPages.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

class Cz1120xPrint : public ::testing::Test {
protected:
    void SetUp() override { Year = Bed.Demo.Api().GetReturnYear().GetAsInt(); }
    void TearDown() override { Bed.Demo.Api().SetReturnYear(Year); }
    QString Slot(int n) const { return DmCommon->cePrint(n)->Text(); }

    TCorpPageBed Bed;
    TDmCClc& C = *DmCClc;
    int Year = 0;
};

TEST_F(Cz1120xPrint, TheSlotsThePageReads)
{
    struct Case {
        const char16_t* What;
        int Year;
        const char16_t *Credited, *FYEnd, *Phone, *AddrChange, *OldState;
        std::map<int, QString> Slots;  // the slots checked
    };
    const QString oldCity = csz(u"Baltimore"_s, u"MD"_s, u"21201"_s);
    const QString oldAbroad = cpcz(u"Baltimore"_s, u"ON"_s, u"CA"_s, u"K1A 0B1"_s);
    ASSERT_TRUE(TaxApi && TaxApi->PrmFile());
    const QString phone = TaxApi->PrmFile()->GetPhone();
    ASSERT_FALSE(phone.isEmpty()) << "the client's permanent file gives the telephone";
    const Case cases[] = {
        {u"nothing credited, same address", 2023, u"", u"12/31/2023", u"N", u"N", u"MD",
         {{17, u""_s}, {10, u"12/23"_s}, {11, u""_s}, {14, u"Same"_s}, {15, u""_s}, {16, u""_s}}},
        {u"credited, telephone, old address", 2023, u"500", u"06/30/23", u"Y", u"Y", u"MD",
         {{17, u"24"_s}, {10, u"06/23"_s}, {11, phone}, {14, u"Old Harbor Inc"_s}, {15, u"9 Pier Rd"_s}, {16, oldCity}}},
        {u"old address abroad", 2023, u"", u"12/31/23", u"N", u"Y", u"OC", {{16, oldAbroad}}},
        {u"credited in 2099", 2099, u"1", u"12/31/99", u"N", u"N", u"MD", {{17, u"00"_s}}},
    };
    C.ceXOldName->SetText(u"Old Harbor Inc"_s);
    C.ceXOldAddr->SetText(u"9 Pier Rd"_s);
    C.ceXOldCity->SetText(u"Baltimore"_s);
    C.ceXOldZip->SetText(u"21201"_s);
    C.ceXOldProvince->SetText(u"ON"_s);
    C.ceXOldCountry->SetText(u"CA"_s);
    C.ceXOldForZip->SetText(u"K1A 0B1"_s);
    C.ceXIRSCenter->SetText(u"Ogden, UT"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.What).toStdString());
        Bed.Demo.Api().SetReturnYear(c.Year);
        C.ceXCredited->SetText(QString::fromUtf16(c.Credited));
        C.ceFYEnd->SetText(QString::fromUtf16(c.FYEnd));
        C.ceXPrintPhone->SetText(QString::fromUtf16(c.Phone));
        C.ceXAddrChange->SetText(QString::fromUtf16(c.AddrChange));
        C.ceXOldState->SetText(QString::fromUtf16(c.OldState));
        TCzSidePrint::LoadForm1120X(nullptr);
        for (const auto& [slot, text] : c.Slots)
            EXPECT_EQ(Slot(slot), text) << "slot " << slot;
        EXPECT_EQ(Slot(13), u"Ogden, UT"_s);
    }
}

TEST_F(Cz1120xPrint, TheNameBlockAndThePaidPreparer)
{
    DmCommon->cePrintPreparer->SetText(u"Y"_s);
    C.cePg1PrepPhone->SetText(u"(410)555-0100"_s);
    C.cePg1FirmEIN->SetText(u"--"_s);
    C.cePg1Name2->SetText(QString());
    TCzSidePrint::LoadForm1120X(nullptr);
    EXPECT_EQ(Slot(8), C.cePg1Addr->Text());
    EXPECT_EQ(Slot(9), TCzPrint::GetCityLine());
    EXPECT_EQ(Slot(12), QString());
    EXPECT_EQ(Slot(18), u"(410)555-0100"_s) << "the preparer's telephone";
    EXPECT_EQ(Slot(5), C.cePg1FirmName->Text());
    EXPECT_EQ(Slot(4), QString()) << "an EIN of dashes only is none";

    C.cePg1Name2->SetText(u"DBA Harbor Moorings"_s);
    DmCommon->cePrintPreparer->SetText(u"N"_s);
    TCzSidePrint::LoadForm1120X(nullptr);
    EXPECT_EQ(Slot(8), u"DBA Harbor Moorings"_s);
    EXPECT_EQ(Slot(9), C.cePg1Addr->Text());
    EXPECT_EQ(Slot(12), TCzPrint::GetCityLine());
    for (int slot : {2, 3, 4, 5, 6, 7, 18, 109, 110, 111})
        EXPECT_EQ(Slot(slot), QString()) << "slot " << slot;
}

}  // namespace
