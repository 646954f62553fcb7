#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

TCalcSchedule* Nested(TCalcSchedule* table, int index)
{
    table->EnsureRow(0);
    return table->GetEmbSch(0, index);
}

QString NestedName(const TCalcSchedule* table) { return table->DefColumn()->Name(); }

}  // namespace

// The 990 data file reads the 990-T's records by position and column: a
// position that moved or a nested table out of its place would read an
// older return into the wrong figures.
TEST(Dm990T, RecordsKeepTheirLayout)
{
    TDm990T t;
    EXPECT_EQ(Dm990T, &t);

    const std::map<QString, int> sizes = {{u"GenInfoT"_s, 30}, {u"PgT1$"_s, 30}, {u"PgT2$"_s, 37},
                                          {u"F990TNOLMISC$"_s, 4}, {u"FORM990W$"_s, 10}};
    for (TSimpleHeader* header : {t.ioGenT, t.ioPgT1, t.ioPgT2, t.io990TNOLMisc, t.io990W})
        EXPECT_EQ(header->MaxP1(), sizes.at(header->Tag())) << header->Tag().toStdString();

    const std::pair<TCalcElement*, int> positions[] = {
        {t.ceGenTType, 7},      {t.ceGenTaxedAs, 11},       {t.ceGenTOthTaxOnly, 30}, {t.ceT1ContribOvr, 8},
        {t.ceT1NOLOvr, 14},     {t.ceTSec199AOvr, 21},      {t.cePrxNondeduc, 30},    {t.ceT2AltMin, 12},
        {t.ceT2OtherCred, 30},  {t.ceT2ProxyTax, 32},       {t.ceT22439, 34},         {t.ceT2SmallEmpHIovr, 37},
        {t.ceNOLPrintSch, 4},   {t.ceWInstDOvr, 10},
    };
    for (const auto& [element, position] : positions)
        EXPECT_EQ(static_cast<TSimpleHeader*>(element->Header())->Field(position), element)
            << element->Name().toStdString();

    const QStringList activityTables = {u"soSimples"_s, u"soRents"_s,   u"soDebt"_s,    u"soCtrlOrg"_s,
                                        u"soInvInc"_s,  u"soExploit"_s, u"soAdver"_s,   u"soOfficer"_s,
                                        u"soPships"_s,  u"soSCorps"_s,  u"soNOL"_s,     u"soNotes"_s};
    ASSERT_EQ(t.so990TSchA->GetEmbSchCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NestedName(Nested(t.so990TSchA, i)), activityTables[i]);

    TCalcSchedule* debt = Nested(t.so990TSchA, 2);
    const QStringList debtTables = {u"soSLZaz"_s, u"soOthDed"_s, u"soAcqDebt"_s, u"soAvgBasis"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(NestedName(Nested(debt, i)), debtTables[i]);
    TCalcSchedule* investment = Nested(t.so990TSchA, 4);
    EXPECT_EQ(NestedName(Nested(investment, 0)), u"soDeduc"_s);
    EXPECT_EQ(NestedName(Nested(investment, 1)), u"soSetAsides"_s);
    EXPECT_EQ(NestedName(Nested(Nested(investment, 0), 0)), u"soExp"_s);
    EXPECT_EQ(NestedName(Nested(Nested(t.so990TSchA, 6), 0)), u"soConsol"_s);
    EXPECT_EQ(NestedName(Nested(t.so990TNOL, 0)), u"soBusAct"_s);
}
