/*
 * Tests the Section 179 lookup by year and its phase-out. It also tests TBridgeAccess over a real
 * Tdm4562: the activities and schedule names that each return type gives, and the rule that the
 * current entry must exist before its fields or lists can be read.
 */
#include "host/fedforms/Access4562.h"

#include "host/fedforms/Dm4562calc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Sec179Limits, ByTaxYear)
{
    struct TCase {
        int Year;
        qint64 MaxValue;
        qint64 Threshhold;
    };
    // Years between table rows take the earlier row: 1992 gets 1987's values, 2002 gets 2001's,
    // 2009 gets 2008's, and 2015 gets 2010's. The later rows check each listed year exactly.
    const TCase cases[] = {
        {1980, 10000, 200000},  // before the table: its first year
        {1992, 10000, 200000},     {1993, 17500, 200000},     {2002, 24000, 200000},
        {2003, 100000, 400000},    {2007, 125000, 500000},    {2009, 250000, 800000},
        {2010, 500000, 2000000},   {2015, 500000, 2000000},   {2016, 500000, 2010000},
        {2017, 510000, 2030000},   {2018, 1000000, 2500000},  {2019, 1020000, 2550000},
        {2020, 1040000, 2590000},  {2021, 1050000, 2620000},  {2022, 1080000, 2700000},
        {2023, 1160000, 2890000},  {2024, 1220000, 3050000},  {2025, 2500000, 4000000},
        {2026, 2560000, 4090000},
        {2031, 2560000, 4090000},  // after the table: its last year
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(GetSec179MaxValue(c.Year), c.MaxValue) << c.Year;
        EXPECT_EQ(Get4562Threshhold(c.Year), c.Threshhold) << c.Year;
    }
}

TEST(Sec179Limits, DollarLimitationPhasesOutAboveTheThreshold)
{
    struct TCase {
        qint64 Cost;
        qint64 Limitation;
    };
    // 2024: 1,220,000 reduced dollar for dollar above 3,050,000.
    const TCase cases[] = {
        {0, 1220000},
        {3049999, 1220000},
        {3050000, 1220000},
        {3050001, 1219999},
        {3100000, 1170000},
        {4270000, 0},
        {4270001, 0},  // never below zero
        {9000000000LL, 0},
    };
    // Every case uses the 2024 limit and threshold. A cost of 4,270,000 (3,050,000 + 1,220,000) is
    // the point where the limitation first reaches zero, and the nine-billion cost checks a value
    // far beyond 32 bits.
    for (const TCase& c : cases)
        EXPECT_EQ(Sec179DollarLimitation(GetSec179MaxValue(2024), c.Cost, Get4562Threshhold(2024)), c.Limitation)
            << c.Cost;
}

TEST(BridgeAccess, ClientActivitiesAndScheduleNamesFollowTheReturnType)
{
    struct TCase {
        char16_t Type;
        T4562Activities Activities;
        bool ReturnOnly;
        const char16_t* Return;
        const char16_t* SchE;
    };
    // Each row holds a return type letter, the activities that type allows, whether the return is
    // its only activity, and the names shown for the return and Schedule E. Only type C has the
    // return alone.
    const TCase cases[] = {
        {u'C', {actReturn}, true, u"1120", u"Sch E"},
        {u'S', {actReturn, actSchE}, false, u"1120S", u"8825"},
        {u'P', {actReturn, actSchE, actSchF}, false, u"1065", u"8825"},
        {u'F', {actSchC, actSchE, actSchF}, false, u"1041", u"Sch E"},
        {u'I', {actSchC, actSchE, actSchF, act2106, act4835}, false, u"1040", u"Sch E"},
        {u'E', {actReturn, actSchA}, false, u"990T", u"Sch E"},
    };
    // One module and one accessor serve every case, so each SetClient call must replace the
    // previous type's activities and names rather than add to them.
    Tdm4562 dm;
    TBridgeAccess access(dm);
    for (const TCase& c : cases) {
        dm.SetClient(QChar(c.Type), 2024, 2024);
        EXPECT_EQ(access.GetClientActivities(), c.Activities) << char(c.Type);
        EXPECT_EQ(dm.actReturnIsTheOnlyOne(), c.ReturnOnly) << char(c.Type);
        EXPECT_EQ(access.GetScheduleName(actReturn), QString::fromUtf16(c.Return)) << char(c.Type);
        EXPECT_EQ(access.GetScheduleName(actSchE), QString::fromUtf16(c.SchE)) << char(c.Type);
    }
    // Checked once, after the last case (type E) was set.
    EXPECT_EQ(access.GetScheduleName(actSchC), u"Sch C"_s);
    EXPECT_EQ(access.GetScheduleName(act2106), u"2106"_s);
    EXPECT_EQ(access.GetScheduleName(actNone), QString());
    // actNone has no bridge table, so the accessor gives null. actSchF gives the module's own
    // Schedule F bridge pointer.
    EXPECT_EQ(access.GetBridgeSch(actNone), nullptr);
    EXPECT_EQ(access.GetBridgeSch(actSchF), dm.so4562SchFBridge);
}

TEST(BridgeAccess, TheCurrentEntryMustExist)
{
    Tdm4562 dm;
    TBridgeAccess access(dm);
    // The Schedule C bridge starts with no rows, so row 1 is missing and both a field and a list
    // raise.
    access.SetCurrAct(actSchC);
    access.SetCurrIndex4562(1);
    EXPECT_THROW(access.GetField(u"Description"), ECalcError);
    EXPECT_THROW(access.GetsoSec179(), ECalcError);

    // Two rows make index 1 valid. The text written through the accessor is then read straight
    // from the table's second row.
    dm.so4562SchCBridge->AddRow();
    dm.so4562SchCBridge->AddRow();
    access.GetField(u"Description")->SetText(u"Second shop"_s);
    EXPECT_EQ(dm.so4562SchCBridge->GetSchItem(1, u"Description")->Text(), u"Second shop"_s);
    // A row added through the accessor's list is looked up again by the same name, index and
    // ordinal path that CurrentList uses, which shows it landed in row 1's nested Section 179
    // list.
    access.GetsoSec179()->AddRow();
    EXPECT_EQ(dm.so4562SchCBridge->GetEmbSch(1, dm.so4562SchCBridge->Def().NestedOrdinal(
                                                    dm.so4562SchCBridge->ColumnIndex(u"soSec179")))->RowCount(),
              1);
    // The other lists of the same row start empty.
    EXPECT_EQ(access.GetsoListed()->RowCount(), 0);
}

}  // namespace
