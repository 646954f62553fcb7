#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A record as a 990 data file written by an earlier version holds it: every
// position, or every column of two rows, holding a value of its own.
QJsonObject FieldsPayload(const QString& tag, int fields)
{
    QJsonObject values;
    for (int p = 1; p <= fields; ++p)
        values.insert(QString::number(p), tag + u':' + QString::number(p));
    return {{u"fields"_s, values}};
}

QJsonObject TablePayload(const QString& tag, const QStringList& columns)
{
    QJsonArray rows;
    for (int r = 0; r < 2; ++r) {
        QJsonArray row;
        for (const QString& column : columns)
            row.append(tag + u':' + column + u':' + QString::number(r));
        rows.append(row);
    }
    return {{u"table"_s, QJsonObject{{u"columns"_s, QJsonArray::fromStringList(columns)}, {u"rows"_s, rows}}}};
}

const QStringList kSupOrgColumns = {u"NameSupportedOrg"_s, u"EIN"_s, u"TypeOrganization"_s,
                                    u"OrgListedInGovDocYN"_s, u"AmountOfSupport"_s, u"OthSupport"_s};
const QStringList kListColumns = {u"Description"_s, u"Amount"_s};

}  // namespace

// The 990 data file holds Schedule A's records by tag, position and column:
// a field out of its place would read every earlier return's answers into
// the wrong lines, and anything not read back would be lost at the next save.
TEST(Dm990SchA, RecordsOfThe990FileLoadIntoTheirElementsAndSaveBackUnchanged)
{
    TExemptBed bed;
    auto n = std::make_unique<TDmNClc>();
    const std::pair<TRemoteHeader*, QJsonObject> stored[] = {
        {n->ioSchAPart1, FieldsPayload(u"P1"_s, 14)},
        {n->ioSchAPart2, FieldsPayload(u"P2"_s, 39)},
        {n->ioSchAPart3, FieldsPayload(u"P3"_s, 61)},
        {n->ioSchASupOrgDlg, TablePayload(u"SO"_s, kSupOrgColumns)},
        {n->ioSchAOtherIncome170, TablePayload(u"OI170"_s, kListColumns)},
        {n->ioSchAOtherIncome590, TablePayload(u"OI590"_s, kListColumns)},
        {n->ioSchAPart4, FieldsPayload(u"P4"_s, 33)},
        {n->ioSchAPart5, FieldsPayload(u"P5"_s, 39)},
        {n->ioSchAExcessCO, TablePayload(u"CO"_s, kListColumns)},
        {n->ioSchAExcessCONY, TablePayload(u"CONY"_s, kListColumns)},
    };
    // Written by a 990 that has no Schedule A module: the records are carried.
    for (const auto& [remote, payload] : stored)
        remote->Carried() = payload;
    n->df990->MarkModified();
    n->SaveF(bed.DataFile(), -1);
    const QJsonArray written = bed.DataEntry().value(u"records"_s).toArray();

    TDm990SchA a;
    ASSERT_EQ(DmSchA(), &a);
    n->LoadF(bed.DataFile());

    for (const auto& [remote, payload] : stored)
        EXPECT_NE(remote->Target(), nullptr) << remote->Tag().toStdString();
    EXPECT_EQ(a.ioSchAPart1->MaxP1(), 14);
    EXPECT_EQ(a.ioSchAPart2->MaxP1(), 39);
    EXPECT_EQ(a.ioSchAPart3->MaxP1(), 61);
    EXPECT_EQ(a.ioSchAPart4->MaxP1(), 33);
    EXPECT_EQ(a.ioSchAPart5->MaxP1(), 39);

    // Positions as the file numbers them, from 1.
    const std::pair<TCalcElement*, const char16_t*> fields[] = {
        {a.ceA1TypeSupportOrg, u"P1:2"},        {a.ceA1WritIRSType, u"P1:4"},
        {a.ceA1HospitalName, u"P1:8"},          {a.ceA1CollegeState, u"P1:11"},
        {a.ceSchANonPriv, u"P1:12"},            {a.ceA1CollegeCity, u"P1:14"},
        {a.ceA2PubSupGiftGrantPrior4, u"P2:1"}, {a.ceA2PubSupGiftGrantCurYr, u"P2:5"},
        {a.ceA2PubSupValSVCCurYr, u"P2:15"},    {a.ceA2ExceedsPers2Pct, u"P2:16"},
        {a.ceA2TotSupGrosIncPrior4, u"P2:17"},  {a.ceA2TotSupOthrIncCurYr, u"P2:31"},
        {a.ceA2PublicSupPriorYr, u"P2:32"},     {a.ceA23rdTestStopCurYr, u"P2:33"},
        {a.ceA2PrivFoundation, u"P2:37"},       {a.ceA2GrossRcptFrRelAct, u"P2:38"},
        {a.ceA2FirstFiveTest, u"P2:39"},        {a.ceA3GiftGrantRcvdPrYr4, u"P3:1"},
        {a.ceA3TxRevLvyPrYr4, u"P3:16"},        {a.ceA3AmtFrDisqualPersCurYr, u"P3:30"},
        {a.ceA3TSGrosIncomePrYr4, u"P3:36"},    {a.ceA3TSOtherIncCurYr, u"P3:55"},
        {a.ceA3First5StopTest, u"P3:56"},       {a.ceA3PubSupInvPctPrYr, u"P3:58"},
        {a.ceA3PrivFoundation, u"P3:61"},       {a.ceA4InGovDocs, u"P4:1"},
        {a.ceA4HoldingRule, u"P4:18"},          {a.ceA4ContribBy35, u"P4:22"},
        {a.ceA4IntegTest, u"P4:29"},            {a.ceA4ExerciseDirection, u"P4:33"},
        {a.ceA51970Qualifier, u"P5:1"},         {a.ceA5IndebtPY, u"P5:20"},
        {a.ceA5ExemptUse, u"P5:23"},            {a.ceA5TaxImposed, u"P5:24"},
        {a.ceA5AttentiveOrg, u"P5:32"},         {a.ceA5Underdist, u"P5:33"},
        {a.ceA5Discount, u"P5:38"},             {a.ceA5AncientExcess, u"P5:39"},
    };
    for (const auto& [element, value] : fields)
        EXPECT_EQ(element->Text(), QString::fromUtf16(value)) << element->Name().toStdString();

    const std::tuple<TCalcSchedule*, const char16_t*, QStringList> tables[] = {
        {a.soSchASupOrgDlg, u"SO", kSupOrgColumns},     {a.soSchAOtherIncome170, u"OI170", kListColumns},
        {a.soSchAOtherIncome590, u"OI590", kListColumns}, {a.soSchAExcessCO, u"CO", kListColumns},
        {a.soSchAExcessCONY, u"CONY", kListColumns},
    };
    for (const auto& [table, tag, columns] : tables) {
        ASSERT_EQ(table->RowCount(), 2) << table->Name().toStdString();
        ASSERT_EQ(table->Def().Count(), columns.size());
        for (int c = 0; c < columns.size(); ++c)
            EXPECT_EQ(table->GetSchItem(1, c)->Text(), QString::fromUtf16(tag) + u':' + columns[c] + u":1"_s);
    }

    // Nothing read is lost or moved when the return is saved again.
    n->df990->MarkModified();
    n->SaveF(bed.DataFile(), -1);
    EXPECT_EQ(bed.DataEntry().value(u"records"_s).toArray(), written);

    // And what the preparer enters here is the return's change.
    n->df990->SetModified(false);
    a.ceA2PubSupGiftGrantCurYr->SetText(u"1500"_s);
    EXPECT_TRUE(n->df990->Modified());
}
