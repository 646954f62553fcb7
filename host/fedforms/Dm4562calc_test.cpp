#include "host/fedforms/Dm4562calc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One entry of an activity with a Section 179 row and a listed-property row.
int AddEntry(TCalcSchedule& bridge, const QString& name, qint64 sec179, qint64 listedSec179)
{
    const int e = bridge.AddRow();
    bridge.GetSchItem(e, u"Description")->SetText(name);
    auto list = [&](QStringView column) {
        return bridge.GetEmbSch(e, bridge.Def().NestedOrdinal(bridge.ColumnIndex(column)));
    };
    if (sec179) {
        TCalcSchedule& l = *list(u"soSec179");
        l.GetSchItem(l.AddRow(), u"Sec179")->SetAmount(sec179);
    }
    if (listedSec179) {
        TCalcSchedule& l = *list(u"soListed179");
        l.GetSchItem(l.AddRow(), u"Sec179")->SetAmount(listedSec179);
    }
    return e;
}

TEST(Sec179Summary, PartIByThePublishedRules)
{
    struct TCase {
        const char* Name;
        qint64 Cost;             // line 2 as the assets give it
        qint64 Elected;          // Section 179 elected in the one entry
        const char16_t* Income;  // line 11 entry
        qint64 Carryover;        // line 10
        qint64 Line5;
        qint64 Line12;
        qint64 Line13;
    };
    // 2024: 1,220,000, reduced above 3,050,000.
    const TCase cases[] = {
        {"cost at the threshold: no reduction", 3050000, 1220000, u"", 0, 1220000, 1220000, 0},
        {"one dollar over: one dollar less", 3050001, 1220000, u"", 0, 1219999, 1219999, 0},
        {"fully phased out", 4270000, 500000, u"", 0, 0, 0, 0},
        {"election below the limit", 200000, 150000, u"", 0, 1220000, 150000, 0},
        {"income limit carries the rest over", 200000, 150000, u"100000", 0, 1220000, 100000, 50000},
        {"negative income is no income", 200000, 150000, u"-5000", 0, 1220000, 0, 150000},
        {"last year's carryover is added", 200000, 150000, u"", 30000, 1220000, 180000, 0},
        {"carryover cut by the income limit", 200000, 150000, u"160000", 30000, 1220000, 160000, 20000},
    };
    for (const TCase& c : cases) {
        Tdm4562 dm;
        dm.SetClient(u'C', 2024, 2024);
        dm.ceBrdgSec179CostClc->SetAmount(c.Cost);
        dm.ceBrdgIncomeLimitation->SetText(QString::fromUtf16(c.Income));
        if (c.Carryover)
            dm.ceBrdgLastYearsDisallowed->SetAmount(c.Carryover);
        AddEntry(*dm.so4562RetBridge, u"Page 1"_s, c.Elected, 0);
        dm.CalculateSec179Summary();
        const T4562Sec179Summary& s = dm.Sec179Summary;
        EXPECT_EQ(s.DollarLimit, 1220000) << c.Name;
        EXPECT_EQ(s.Threshhold, 3050000) << c.Name;
        EXPECT_EQ(s.DollarLimitTot, c.Line5) << c.Name;
        EXPECT_EQ(s.Sec179Deduc, c.Line12) << c.Name;
        EXPECT_EQ(s.NextDisallowed, c.Line13) << c.Name;
    }
}

TEST(Sec179Summary, OverridesAndZoneLimitsTakePrecedence)
{
    Tdm4562 dm;
    dm.SetClient(u'S', 2024, 2024);
    AddEntry(*dm.so4562RetBridge, u"Page 1"_s, 10000, 0);
    AddEntry(*dm.so4562SchEBridge, u"Rental"_s, 5000, 2000);
    // An entry of an activity the return type does not allow is not counted.
    AddEntry(*dm.so4562SchCBridge, u"Shop"_s, 99999, 0);
    dm.ceBrdgSec179CostClc->SetAmount(100000);

    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.UnlistedSec179, 15000);
    EXPECT_EQ(dm.Sec179Summary.ListedSec179, 2000);
    EXPECT_EQ(dm.Sec179Summary.ElectedCost, 17000);

    dm.ceBrdgMaxDollarLimit->SetAmount(1320000);
    dm.ceBrdgThreshholdCost->SetAmount(3650000);
    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.DollarLimit, 1320000);
    EXPECT_EQ(dm.Sec179Summary.Threshhold, 3650000);

    dm.ceBrdgOvrMaxDollarLimit->SetAmount(25000);
    dm.ceBrdgOvrSec179Cost->SetAmount(3660000);
    dm.ceBrdgOvrThreshholdCost->SetAmount(3650000);
    dm.ceBrdgOvrSec179->SetAmount(1000);
    dm.ceBrdgOvrSec179Listed->SetText(u"0"_s);
    dm.CalculateSec179Summary();
    EXPECT_EQ(dm.Sec179Summary.DollarLimit, 25000);
    EXPECT_EQ(dm.Sec179Summary.LimitReduction, 10000);
    EXPECT_EQ(dm.Sec179Summary.DollarLimitTot, 15000);
    EXPECT_EQ(dm.Sec179Summary.ElectedCost, 1000);
    EXPECT_EQ(dm.Sec179Summary.Sec179Deduc, 1000);
}

TEST(Dm4562, BridgeTotalsAddTheDepreciationLinesOfEachEntry)
{
    Tdm4562 dm;
    dm.SetClient(u'I', 2024, 2024);
    TCalcSchedule& c = *dm.so4562SchCBridge;
    const int e = AddEntry(c, u"Shop"_s, 0, 0);
    const std::vector<std::pair<QString, QString>> values = {{u"Sep11Unlisted"_s, u"100"_s},  {u"Sec168Property"_s, u"20"_s},
                                  {u"OtherDeprec"_s, u"3"_s},      {u"PriorGDSandADS"_s, u"4000"_s},
                                  {u"GDS5YrDeprec"_s, u"50000"_s}, {u"GDSNonResDeprec2"_s, u"600000"_s},
                                  {u"ADS40YrDeprec"_s, u"7000000"_s}, {u"Sep11Listed"_s, u"80000000"_s},
                                  {u"PriorAmort"_s, u"5"_s}};  // Part VI is not on line 22
    for (const auto& [column, value] : values)
        c.GetSchItem(e, column)->SetText(value);
    TCalcSchedule& listed = *c.GetEmbSch(e, c.Def().NestedOrdinal(c.ColumnIndex(u"soListed")));
    listed.GetSchItem(listed.AddRow(), u"Deprec")->SetAmount(900000000);
    // Activity 0 is not the individual's: left alone.
    const int r = dm.so4562RetBridge->AddRow();
    dm.so4562RetBridge->GetSchItem(r, u"OtherDeprec")->SetAmount(1);

    dm.CalculateBridgeTotals();
    EXPECT_EQ(c.GetSchItem(e, u"TotalZaz")->AsAmount(), 987654123);
    EXPECT_TRUE(dm.so4562RetBridge->GetSchItem(r, u"TotalZaz")->IsEmpty());
}

// A return's data module that keeps the Form 4562 module's records in its
// own file, as the 990 file does.
class TDmFixtureKeeps4562 final : public TControlledDataModule {
public:
    TDmFixtureKeeps4562() : TControlledDataModule(u"DmFixtureKeeps4562"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({File(u"dfReturn"_s, &dfReturn, {
            Remote(u"MANUAL179SUM$"_s, u"io4562Sum"_s, nullptr, u"Dm4562"_s, u"io4562Sec179"_s),
            Remote(u"MANUAL4562RETT$"_s, u"io4562Ret"_s, nullptr, u"Dm4562"_s, u"io4562Ret"_s),
            Remote(u"MANUAL4562SCHA$"_s, u"io4562SchA"_s, nullptr, u"Dm4562"_s, u"io4562SchA"_s),
        })});
    }
    TCalcFile* dfReturn = nullptr;
};

TEST(Dm4562, AReturnFileKeepsThePartIEntriesAndTheExemptOrganizationsBridges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ACME24N"_s);
    {
        auto dm = std::make_unique<Tdm4562>();
        TDmFixtureKeeps4562 ret;
        dm->ceBrdgIncomeLimitation->SetAmount(75000);
        AddEntry(*dm->so4562RetBridge, u"990-T"_s, 1200, 0);
        AddEntry(*dm->so4562SchABridge, u"541511"_s, 0, 3400);
        dm->so4562SchCBridge->AddRow();  // not kept by the return
        ret.dfReturn->SetEncryptionType(2024, true);
        ret.CalcLayer->SaveFile(ret.dfReturn, path);
    }
    Tdm4562 dm;
    TDmFixtureKeeps4562 ret;
    ret.dfReturn->SetEncryptionType(2024, false);
    ret.CalcLayer->LoadFile(ret.dfReturn, path);
    EXPECT_EQ(dm.ceBrdgIncomeLimitation->AsAmount(), 75000);
    ASSERT_EQ(dm.so4562RetBridge->RowCount(), 1);
    EXPECT_EQ(Tdm4562::EntrySec179Total(*dm.so4562RetBridge, 0), 1200);
    ASSERT_EQ(dm.so4562SchABridge->RowCount(), 1);
    EXPECT_EQ(dm.so4562SchABridge->GetSchItem(0, u"Description")->Text(), u"541511"_s);
    EXPECT_EQ(Tdm4562::EntryListedSec179Total(*dm.so4562SchABridge, 0), 3400);
    EXPECT_EQ(dm.so4562SchCBridge->RowCount(), 0);
}

TEST(Dm4562, TheGlobalNamesTheModuleWhileItLives)
{
    EXPECT_EQ(dm4562, nullptr);
    {
        Tdm4562 dm;
        EXPECT_EQ(dm4562, &dm);
    }
    EXPECT_EQ(dm4562, nullptr);
}

}  // namespace
