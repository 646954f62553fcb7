#include "host/app/DmCommon.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/FirmInfo.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TDmCommon, PrintSlotsAreReachedByCalcPathFromOneTo272)
{
    TDmCommon common;
    EXPECT_EQ(DmCommon, &common);
    for (int n : {1, 17, 153, 272}) {
        ICalcElement* slot = FindCalcPath(u"DmCommon.cePrint"_s + QString::number(n));
        ASSERT_TRUE(slot) << n;
        EXPECT_EQ(slot, common.cePrint(n));
    }
    // Module names and element names match without regard to case, as a
    // layout's CalcNm is typed.
    EXPECT_EQ(FindCalcPath(u"dmcommon.ceprint42"_s), common.cePrint(42));
    EXPECT_FALSE(FindCalcPath(u"DmCommon.cePrint0"_s));
    EXPECT_FALSE(FindCalcPath(u"DmCommon.cePrint273"_s));
    EXPECT_THROW(common.cePrint(0), ECalcError);
    EXPECT_THROW(common.cePrint(273), ECalcError);
}

TEST(TDmCommon, ClearPrintElementsEmptiesEverySlotAndNothingElse)
{
    TDmCommon common;
    for (int n = 1; n <= TDmCommon::PrintSlotCount; ++n)
        common.cePrint(n)->SetText(QString::number(n));
    common.cePrintDate->SetText(u"04/15/2025"_s);
    common.ClearPrintElements();
    for (int n = 1; n <= TDmCommon::PrintSlotCount; ++n)
        EXPECT_TRUE(common.cePrint(n)->Text().isEmpty()) << n;
    EXPECT_EQ(common.cePrintDate->Text(), u"04/15/2025"_s);
}

TEST(TDmCommon, OnlyTheFirstIsTheGlobal)
{
    auto first = std::make_unique<TDmCommon>();
    EXPECT_EQ(DmCommon, first.get());
    first.reset();
    EXPECT_EQ(DmCommon, nullptr);
}

TEST(TDmCommon, ReturnDatesFollowTheClientsFiscalYear)
{
    struct TCase {
        int FYEndMonth;  // 0: no client open
        QString Begin;
        QString End;
    };
    // The application object's return year is 2024.
    const TCase cases[] = {
        {12, u"01/01/2024"_s, u"12/31/2024"_s},
        {6, u"07/01/2024"_s, u"06/30/2025"_s},
        {2, u"03/01/2024"_s, u"02/28/2025"_s},  // never 29 February
        {0, u"01/01/2024"_s, u"12/31/2024"_s},
    };
    for (const TCase& c : cases) {
        TAppTestBed bed;
        TTaxInterface& api = bed.Api();
        if (c.FYEndMonth)
            api.SetTempClFile(bed.AddClient(u"FY"_s + QString::number(c.FYEndMonth), u"Client"_s, u'E', c.FYEndMonth));
        TDmCommon common;
        common.ceShortYear->SetText(u"05/01/2024"_s);
        common.InitializeReturnDates();
        EXPECT_EQ(common.ceFYBegin->Text(), c.Begin) << c.FYEndMonth;
        EXPECT_EQ(common.ceFYEnd->Text(), c.End) << c.FYEndMonth;
        EXPECT_TRUE(common.ceShortYear->Text().isEmpty());
        EXPECT_EQ(common.GetFYBegin(), c.Begin);
        EXPECT_EQ(common.cePrintDate->Text(), DateIntoMDY(QDate::currentDate(), true));
    }
}

TEST(TDmCommon, AShortYearBeginsTheReturnsYear)
{
    TDmCommon common;
    common.ceFYBegin->SetText(u"01/01/2024"_s);
    common.ceShortYear->SetText(u"05/01/2024"_s);
    EXPECT_EQ(common.GetFYBegin(), u"05/01/2024"_s);
    common.ceShortYear->SetText(u"  /  /    "_s);  // an empty date mask is no short year
    EXPECT_EQ(common.GetFYBegin(), u"01/01/2024"_s);
}

TEST(TDmCommon, PreparerBlockPrintsTheChosenFirmNameButFilesUnderTheFirm)
{
    TDmCommon common;
    TFirmInfo firm;
    firm.PreparerName = u"Pat Preparer"_s;
    firm.PTIN = u"P01234567"_s;
    firm.SelfEmployed = true;
    firm.PrintPreparer = false;
    firm.FirmName = u"Ledger & Sons LLP"_s;
    firm.AltFirmName = u"Ledger Tax Services"_s;
    firm.UseAltFirmName = true;
    firm.City = u"Springfield"_s;
    firm.State = u"IL"_s;
    firm.Zip = u"62701"_s;
    common.SetPreparerInformation(firm);
    EXPECT_EQ(common.cePrepName->Text(), u"Pat Preparer"_s);
    EXPECT_EQ(common.cePrepPTIN->Text(), u"P01234567"_s);
    EXPECT_TRUE(common.cePrepSelfEmployed->AsBoolean());
    EXPECT_EQ(common.cePrintPreparer->Text(), u"N"_s);
    EXPECT_EQ(common.ceFirmName->Text(), u"Ledger Tax Services"_s);
    EXPECT_EQ(common.ceEROFirmName->Text(), u"Ledger & Sons LLP"_s);
    EXPECT_EQ(common.ceFirmCity->Text(), u"Springfield, IL 62701"_s);

    firm.AltFirmName = u"  "_s;  // asked for, but there is none to print
    common.SetPreparerInformation(firm);
    EXPECT_EQ(common.ceFirmName->Text(), u"Ledger & Sons LLP"_s);
}

TEST(TDmCommon, TheBankRecordNamesItsFieldsAtTheirOldPositions)
{
    TDmCommon common;
    // Routing and account number stay at 1 and 2, where returns saved them.
    const std::pair<int, TCalcElement*> fields[] = {
        {1, common.ceBankRTN},         {2, common.ceBankAcctNo},      {3, common.ceBankAcctType},
        {4, common.ceBankDirectDebit}, {5, common.ceBankDebitDate},   {6, common.ceBankDebitAmount},
        {7, common.ceBankPhone},
    };
    EXPECT_EQ(common.ioBank->Tag(), u"BANKXML$"_s);
    for (const auto& [position, element] : fields) {
        ASSERT_TRUE(element) << position;
        EXPECT_EQ(common.ioBank->Field(position), element) << position;
        EXPECT_EQ(FindCalcPath(u"DmCommon."_s + element->Name()), element) << position;
    }
}

TEST(TDmCommon, NeedsPaymentAsksOnlyWhenTheRecordDoesNotAnswerAndAskingIsWanted)
{
    struct TCase {
        QString Stored;
        bool Ask;
        bool Answer;  // the preparer's, when asked
        bool Needs;
        QString StoredAfter;
        bool Asked;
    };
    const TCase cases[] = {
        {u"Y"_s, false, false, true, u"Y"_s, false},
        {u"Y"_s, true, false, true, u"Y"_s, false},  // answered: never asked again
        {u"N"_s, true, true, false, u"N"_s, false},
        {u" y"_s, true, false, true, u" y"_s, false},  // read as every Boolean reads: blanks and case aside
        {QString(), false, true, false, QString(), false},
        {u" "_s, false, true, false, u" "_s, false},
        {QString(), true, true, true, u"Y"_s, true},
        {QString(), true, false, false, u"N"_s, true},
    };
    for (const TCase& c : cases) {
        TAppTestBed bed;
        bed.Api();
        bed.ConfirmAnswer = c.Answer;
        TDmCommon common;
        common.ceBankDirectDebit->SetText(c.Stored);
        EXPECT_EQ(common.NeedsPayment(c.Ask), c.Needs) << c.Stored.toStdString() << c.Ask;
        EXPECT_EQ(common.ceBankDirectDebit->Text(), c.StoredAfter) << c.Stored.toStdString() << c.Ask;
        EXPECT_EQ(bed.Questions.size(), c.Asked ? 1 : 0) << c.Stored.toStdString() << c.Ask;
        // Asked once, the answer is the record's: the second call asks nothing.
        EXPECT_EQ(common.NeedsPayment(c.Ask), c.Needs);
        EXPECT_EQ(bed.Questions.size(), c.Asked ? 1 : 0);
    }
}

}  // namespace
