/*
 * Tests how TDmNClc stores a return through LoadF and SaveF: the order and sizes of the records in
 * df990, round trips of its own records and those of other modules, the client archive that holds
 * the data file beside the letters, the repairs chosen by return year, the copying of permanent
 * information, and whether any client data reaches a folder in the clear. Each test gets a fresh
 * TExemptBed and module from the fixture. The helpers fill every position with text that names its
 * own tag, column and row, so a value read into the wrong place shows where it came from. Records
 * of modules not loaded are built as JSON, checksummed and stored in the archive through the bed.
 * The last tests use Linux inotify, fork and SIGKILL to watch folders and to cut a save short.
 */
#include "modules/exempt/core/Demo990_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/core/ScheduleCells_fixture.h"

#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcFileFormat.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- test bed

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE only returns from this helper when it fails; the calling test goes on and meets
    // a missing or empty file later.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Signs a document as the program does: a checksum over every byte before it.
QByteArray Signed(QJsonObject root)
{
    // Any old checksum is dropped first, so the new sum never covers a stale sum.
    root.remove(u"checksum"_s);
    QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // Compact JSON ends with the closing brace; chopping it leaves the object open so the checksum
    // member can be appended. The hash then covers exactly the bytes before the comma: for {"a":1}
    // it hashes {"a":1 and the result reads {"a":1,"checksum":"…"}.
    bytes.chop(1);
    // The SHA-256 digest is written as 64 lowercase hex digits.
    const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return bytes + ",\"checksum\":\"" + sum + "\"}";
}

// Writes a scratch file, gives it the wanted modification time and reads the stamp back, so the
// tests get a stamp for a chosen time through GetDOSTimeStamp instead of building one by hand.
int DosStampOf(const QDateTime& when, const QString& scratch)
{
    WriteFile(scratch, "x");
    SetFileModificationTime(scratch, when);
    return GetDOSTimeStamp(scratch);
}

// A record's name in the file: its tag, else its owner and header or block.
QString KeyOf(TCalcHeader* header)
{
    // Blocks are checked first: they are named by location and block name, never by tag.
    if (header->Kind() == TCalcKind::RemoteHeaderBlock) {
        auto* block = static_cast<TRemoteHeaderBlock*>(header);
        return block->Location() + u'.' + block->BlockName();
    }
    if (!header->Tag().isEmpty())
        return header->Tag();
    // Relies on an untagged record being a TRemoteHeader, named as location and link name, as in
    // "Dm2439.io2439" in the expected list.
    auto* remote = static_cast<TRemoteHeader*>(header);
    return remote->Location() + u'.' + remote->LinkName();
}

TCalcSchedule* NestedOf(TCalcSchedule* table, int row, QStringView name)
{
    // GetEmbSch takes the column's ordinal among the nested columns, not its column index, so the
    // name goes through both lookups; FillTable makes the same conversion.
    return table->GetEmbSch(row, table->Def().NestedOrdinal(table->ColumnIndex(name)));
}

void SetAt(TCalcSchedule* table, int row, QStringView column, const QString& value)
{
    // The row is made to exist before its item is fetched, so the tests can write rows past the
    // current end of an empty table.
    table->EnsureRow(row);
    table->GetSchItem(row, column)->SetText(value);
}

// Every column of two rows, nested tables too: "tag:column:row".
void FillTable(TCalcSchedule* table, const QString& prefix)
{
    // Two rows, so the row number is part of every value and a swap of rows shows.
    for (int r = 0; r < 2; ++r) {
        table->EnsureRow(r);
        for (TCalcColumn* column : table->Def().Columns()) {
            // A plain column gets text such as "EMPCOMP$:Comp:1"; inside a nested table the prefix
            // grows, giving "EMPCOMP$:soSchJ:1:TotColsRel:1" as the round trip reads it back.
            const QString name = prefix + u':' + column->Name() + u':' + QString::number(r);
            // A nested column holds no text of its own; its table is filled recursively, with the
            // column's path as the prefix.
            if (column->IsNested())
                FillTable(table->GetEmbSch(r, table->Def().NestedOrdinal(column->Index())), name);
            else
                table->GetSchItem(r, column->Index())->SetText(name);
        }
    }
}

// The records of this module, every position and column holding a value of its own.
void FillOwnRecords(TDmNClc& n)
{
    // Remote headers and blocks are skipped: their records belong to other modules.
    for (TCalcHeader* header : n.df990->Records()) {
        // The one-line header is filled through the same TSimpleHeader interface. Positions run
        // from 1 to MaxP1 inclusive, reusable ones included, for example "PG1$:3".
        if (header->Kind() == TCalcKind::SimpleHeader || header->Kind() == TCalcKind::OneLineHeader) {
            auto* simple = static_cast<TSimpleHeader*>(header);
            for (int p = 1; p <= simple->MaxP1(); ++p)
                simple->Field(p)->SetText(header->Tag() + u':' + QString::number(p));
        } else if (header->Kind() == TCalcKind::EmbeddedSchHeader) {
            FillTable(static_cast<TEmbeddedSchHeader*>(header)->Schedule(), header->Tag());
        }
    }
}

// What another module's record might hold; opaque to this module while its owner is away.
QJsonObject CarriedRecord(TCalcHeader* header, int index)
{
    const QString key = KeyOf(header);
    QJsonObject record;
    // A block is carried as a "block" entry with two sub-records: one with a field at position 2,
    // and one with a single-column table.
    if (header->Kind() == TCalcKind::RemoteHeaderBlock) {
        record.insert(u"block"_s, key);
        record.insert(u"records"_s,
                      QJsonArray{QJsonObject{{u"tag"_s, key + u"$A"_s},
                                             {u"fields"_s, QJsonObject{{u"2"_s, key + u" 2"_s}}}},
                                 QJsonObject{{u"tag"_s, key + u"$B"_s},
                                             {u"table"_s, QJsonObject{{u"columns"_s, QJsonArray{u"Credit"_s}},
                                                                      {u"rows"_s, QJsonArray{QJsonArray{key}}}}}}});
        return record;
    }
    // An untagged remote record is written under "header" and a tagged one under "tag", so both
    // spellings get through the reader.
    if (header->Tag().isEmpty())
        record.insert(u"header"_s, key);
    else
        record.insert(u"tag"_s, key);
    // The index counts remote records only, so they alternate: the first (index 0) gets a table
    // whose second row is empty, the next gets fields 1 and 7. The text of field 7 holds quotes
    // that must survive the round trip.
    if (index % 2)
        record.insert(u"fields"_s, QJsonObject{{u"1"_s, key + u" 1"_s}, {u"7"_s, key + u" \"7\""_s}});
    else
        record.insert(u"table"_s, QJsonObject{{u"columns"_s, QJsonArray{u"Name"_s, u"Amount"_s}},
                                              {u"rows"_s, QJsonArray{QJsonArray{key, u"-125"_s}, QJsonArray{}}}});
    return record;
}

bool IsRemote(const TCalcHeader* header)
{
    return header->Kind() == TCalcKind::RemoteHeader || header->Kind() == TCalcKind::RemoteHeaderBlock;
}

// N is a unique_ptr so a test can destroy the module and load into a new one; what the new one
// shows can then only have come from the file.
class ExemptDataFile : public ::testing::Test {
protected:
    TExemptBed Bed;
    std::unique_ptr<TDmNClc> N = std::make_unique<TDmNClc>();
};

// ---------------------------------------------------------------- the record list

TEST_F(ExemptDataFile, RecordsStandInFileOrder)
{
    // The record list exactly as the data file holds it; files written by
    // every earlier version depend on it.
    const QStringList expected = {
        u"NGENSCRN$"_s, u"AFFILIATES$"_s, u"PG1$"_s, u"Pg2II$"_s, u"Pg2III$"_s, u"Pg3IV$"_s, u"Pg5$"_s,
        u"AssetSales$"_s, u"GrantAlloc$"_s, u"OtherRev$"_s, u"MemBene$"_s, u"Depr$"_s, u"OthChanges$"_s,
        u"OthExp$"_s, u"OTHFEES$"_s, u"OthPrgSrv$"_s, u"OthAss$"_s, u"OthLiab$"_s, u"PRGSRVACCOM$"_s,
        u"PSAEXEMPTPURPOSE$"_s, u"PAGE1SUMMARY$"_s, u"REQUIREDSCHEDULES$"_s, u"IRSFILINGS$"_s,
        u"GOVERNINGBODY$"_s, u"POLICY$"_s, u"DISCLOSURE$"_s, u"EMPCOMPSIMPLE$"_s, u"EMPCOMP$"_s,
        u"CONTRACTORCOMP$"_s, u"CONTRIBUTIONS$"_s, u"REVENUE$"_s, u"BUSCODEREVENUE$"_s, u"REVENUECOLUMNS$"_s,
        u"PROGRAMSERVICESSCH$"_s, u"MISCREVENUE$"_s, u"FINANCIALSTATEMENTS$"_s, u"FUNCTIONALEXPENSE$"_s,
        u"SCHEDULEAPART1$"_s, u"SCHEDULEAPART2$"_s, u"SCHEDULEAPART3$"_s, u"SCHASUPORGDLG$"_s,
        u"SCHAOTHERINCOME170$"_s, u"SCHAOTHERINCOME590$"_s, u"SCHAPART4$"_s, u"SCHAPART5$"_s, u"SCHAEXCESSCO$"_s,
        u"SCHEDULEAEXCESSCONY$"_s, u"SchB$"_s, u"SchBDonors$"_s, u"SCHEDULECPART1$"_s, u"SCHEDULECPART2$"_s,
        u"SCHEDULECPART3$"_s, u"SCHC527pOLoRGPAYMT$"_s, u"SCHCAFFIL$"_s, u"SCHEDULEDPART1$"_s,
        u"SCHEDULEDPART2$"_s, u"SCHEDULEDPART3$"_s, u"SCHEDULEDPART4$"_s, u"SCHEDULEDPART5$"_s,
        u"SCHEDULEDPART6$"_s, u"SCHEDULEDPART7$"_s, u"SCHEDULEDPART10$"_s, u"SCHEDULEDPART11$"_s,
        u"SCHEDULEDPART12$"_s, u"SCHEDULEDPART13$"_s, u"SCHDINVESTMENT$"_s, u"SCHDINVPROGREL$"_s,
        u"SCHDDESCINV$"_s, u"SCHEDULEE$"_s, u"SCHF$"_s, u"SCHFGRANTS$"_s, u"SCHFp1ACTIVITY$"_s,
        u"SCHGACTIVITIES$"_s, u"SCHGP1ACTIVITIES$"_s, u"SCHGEVENTS$"_s, u"SCHGGAMING$"_s, u"SCHGPG3GAMING$"_s,
        u"SCHIGRANTS$"_s, u"SCHI$"_s, u"SCHJ$"_s, u"SCHEDULEL$"_s, u"SCHLEXCESSbENtRANS$"_s,
        u"SCHLLOANTOFRINTPRSN$"_s, u"SCHLGRANTASSTINTPRSN$"_s, u"SCHLBUSTANSINTPRSN$"_s, u"SCHMSIMPLE$"_s,
        u"SCHEDULEM$"_s, u"SCHEDULEMOTHER$"_s, u"SCHN$"_s, u"SCHNDISPOSITION$"_s, u"GenInfoT"_s, u"PgT1$"_s,
        u"FORM990TSPECIFICDED$"_s, u"PgT2$"_s, u"TOTHTAX$"_s, u"T2OthTax$"_s, u"FORM990TOTHCREDS$"_s,
        u"FORM990TSCHA$"_s, u"FORM990TNOL$"_s, u"F990TNOLMISC$"_s, u"FORM990W$"_s, u"FORM1041SCHD$"_s,
        u"SCHD1250WS$"_s, u"FORM1041SCHI1$"_s, u"FORM1041SCHI2$"_s, u"FORM1041SCHI3$"_s, u"FORM1041SCHIADJ$"_s,
        u"FORM1116MISC$"_s, u"FORM1116$"_s, u"FORM1116LIST$"_s, u"F1118MISC$"_s, u"F1118CAT$"_s, u"F1118CORP$"_s, u"F1118SCHH1$"_s,
        u"F1118SCHH2$"_s, u"F1118SCHL$"_s, u"FORM1120SCHD$"_s, u"FORM2220SCH$"_s, u"FORM2220$"_s, u"ESTTAX$"_s,
        u"Dm2439.io2439"_s, u"Dm2439.io2439Misc"_s, u"FORM3468SCH$"_s, u"FORM3468$"_s, u"FORM3468LESSOR$"_s,
        u"FORM3468OTHER$"_s, u"FORM3468PRE1936$"_s, u"FORM3468LESSEE$"_s, u"FORM3468STMT$"_s, u"FORM3468PROP$"_s,
        u"Dm3800.hb3800"_s, u"FORM3800$"_s, u"FORM3800SCH$"_s, u"FORM4136SCH$"_s, u"FORM4136MISC$"_s, u"FORM4136FUEL$"_s,
        u"FORM4255PROP$"_s, u"FORM4255$"_s, u"MANUAL179SUM$"_s, u"MANUAL4562RETT$"_s, u"MANUAL4562SCHA$"_s,
        u"Dm4626.hb4626"_s, u"FORM4684$"_s, u"FORM4684CASUALTY$"_s, u"FORM4684PONZI$"_s, u"FORM4797$"_s, u"FORM4797SCH$"_s, u"FORM4797SALEIDS$"_s, u"FORM4952$"_s, u"C5884SCRN$"_s, u"FORM6252$"_s,
        u"FORM6252SALE$"_s,
        u"FORM6765$"_s, u"Dm8283.hb8283"_s, u"FORM8801$"_s, u"FORM8801P1$"_s, u"FORM8801P3$"_s, u"FORM8824$"_s,
        u"FORM8824EXCH$"_s, u"FORM8826$"_s, u"FORM8827$"_s,
        u"FORM8844$"_s, u"FORM8845$"_s, u"FORM8868$"_s, u"FORM8936$"_s, u"FORM8936VEH$"_s, u"FORM8936CARS$"_s,
        u"FORM8941$"_s, u"FORM8941SCH$"_s, u"FORM8949INPUT$"_s, u"FORM8949$"_s, u"FORM8949SALE$"_s, u"FORM8994$"_s, u"QBI$"_s,
        u"QBISCH$"_s, u"PSK1$"_s, u"ETK1$"_s, u"PgZ1$"_s, u"OTHREVENUE$"_s, u"PgZ2$"_s, u"KEYEMPEZ$"_s,
        u"FormerKeyEmp$"_s, u"EFILE$"_s, u"BANKXML$"_s, u"PDFFILES$"_s, u"TRANSHISTORY$"_s, u"NOTES$"_s,
        u"MISC$"_s, u"PRNTBILL$"_s, u"EFILESIGN$"_s};
    // Checks the literal list itself, so a line lost while editing it cannot pass unnoticed.
    ASSERT_EQ(expected.size(), 190);

    // Each record's name, its count per kind, and the reusable positions of the simple headers are
    // gathered in one pass over the list.
    QStringList actual;
    std::map<TCalcKind, int> kinds;
    int reusable = 0;
    for (TCalcHeader* header : N->df990->Records()) {
        actual << KeyOf(header);
        ++kinds[header->Kind()];
        if (header->Kind() == TCalcKind::SimpleHeader)
            for (int p = 1; p <= static_cast<TSimpleHeader*>(header)->MaxP1(); ++p)
                reusable += static_cast<TSimpleHeader*>(header)->Field(p)->Reusable();
    }
    EXPECT_EQ(actual, expected);
    // The kinds add up to the whole list: 25 + 18 + 1 + 143 + 3 = 190. The 139 reusable positions
    // are counted on simple headers only, not on the one-line header.
    EXPECT_EQ(kinds[TCalcKind::SimpleHeader], 25);
    EXPECT_EQ(kinds[TCalcKind::EmbeddedSchHeader], 18);
    EXPECT_EQ(kinds[TCalcKind::OneLineHeader], 1);
    EXPECT_EQ(kinds[TCalcKind::RemoteHeader], 143);
    EXPECT_EQ(kinds[TCalcKind::RemoteHeaderBlock], 3);
    EXPECT_EQ(reusable, 139);
}

TEST_F(ExemptDataFile, SimpleRecordsHaveTheirSizes)
{
    // "MISC$" has grown by the conversion mark of the 2021 deduction tables.
    const std::map<QString, int> sizes = {
        {u"NGENSCRN$"_s, 59}, {u"PG1$"_s, 25}, {u"Pg2II$"_s, 86}, {u"Pg2III$"_s, 27}, {u"Pg3IV$"_s, 78},
        {u"Pg5$"_s, 60}, {u"OtherRev$"_s, 30}, {u"MemBene$"_s, 8}, {u"Depr$"_s, 2}, {u"PRGSRVACCOM$"_s, 2},
        {u"PAGE1SUMMARY$"_s, 12}, {u"REQUIREDSCHEDULES$"_s, 55}, {u"IRSFILINGS$"_s, 41},
        {u"GOVERNINGBODY$"_s, 16}, {u"POLICY$"_s, 9}, {u"DISCLOSURE$"_s, 14}, {u"EMPCOMPSIMPLE$"_s, 6},
        {u"CONTRIBUTIONS$"_s, 7}, {u"REVENUE$"_s, 18}, {u"BUSCODEREVENUE$"_s, 8}, {u"REVENUECOLUMNS$"_s, 16},
        {u"FINANCIALSTATEMENTS$"_s, 12}, {u"PgZ1$"_s, 21}, {u"PgZ2$"_s, 14}, {u"MISC$"_s, 3}};
    // Only SimpleHeader records are collected, so the one-line header stays out. Comparing whole
    // maps also fails on an extra or missing tag, not only on a wrong size.
    std::map<QString, int> actual;
    for (TCalcHeader* header : N->df990->Records())
        if (header->Kind() == TCalcKind::SimpleHeader)
            actual[header->Tag()] = static_cast<TSimpleHeader*>(header)->MaxP1();
    EXPECT_EQ(actual, sizes);
}

TEST_F(ExemptDataFile, FieldsKeepTheirPositions)
{
    // The named neighbours of every run of retired positions, and each
    // record's first and last field: a position that moved would read an
    // older file into the wrong element.
    struct TCase {
        // Tag and Position pick the field; Name is the element expected at that 1-based position.
        const char16_t* Tag;
        int Position;
        const char16_t* Name;  // empty: a reusable position
    };
    const TCase cases[] = {
        {u"NGENSCRN$", 1, u"ceGenName"}, {u"NGENSCRN$", 28, u"cePrmFileOvr"}, {u"NGENSCRN$", 36, u"ceGenForeignZip"},
        {u"NGENSCRN$", 37, u""}, {u"NGENSCRN$", 38, u"ceGenName2"}, {u"NGENSCRN$", 40, u"ceFile990EZ"},
        {u"NGENSCRN$", 59, u"ceGenOfficerForZip"},
        {u"PG1$", 1, u"ceFuncExpSOP982"}, {u"PG1$", 2, u"ceFuncExpEducCampaign"}, {u"PG1$", 3, u""},
        {u"PG1$", 7, u"cePg1PrgSrvRevOvr"}, {u"PG1$", 14, u""}, {u"PG1$", 15, u"cePg1GrossSpecCont"},
        {u"PG1$", 20, u"cePg1GrossCGSOvr"}, {u"PG1$", 24, u""}, {u"PG1$", 25, u"ceSumC3FRExpenseOvr"},
        {u"Pg2II$", 1, u""}, {u"Pg2II$", 84, u""}, {u"Pg2II$", 85, u"ce2IISOP982"}, {u"Pg2II$", 86, u"ce2IIEducCmpg"},
        {u"Pg2III$", 1, u"ce2IIIExemptPurpose"}, {u"Pg2III$", 27, u"ceEZUseMissionStmt"},
        {u"Pg3IV$", 10, u"ce3IVSecuritiesA"}, {u"Pg3IV$", 11, u""}, {u"Pg3IV$", 12, u""}, {u"Pg3IV$", 13, u"ce3IVNetFAA"},
        {u"Pg3IV$", 63, u"cc3IVSecuritiesB"}, {u"Pg3IV$", 78, u"cebsNetwDonorB"},
        {u"Pg5$", 2, u"ce5DocChanges"}, {u"Pg5$", 5, u"ce5Liquidation"}, {u"Pg5$", 16, u"ce5StmtNotTax"},
        {u"Pg5$", 36, u"ce5States"}, {u"Pg5$", 37, u""}, {u"Pg5$", 49, u"ceForAcctName"}, {u"Pg5$", 53, u"ce5prohibTransac"},
        {u"Pg5$", 54, u""}, {u"Pg5$", 60, u"ce5HasBooksState"},
        {u"OtherRev$", 30, u"ceOthRevE5"}, {u"MemBene$", 8, u"ceMemBeneAmount3"},
        {u"Depr$", 1, u""}, {u"Depr$", 2, u"ceDeprOvr"},
        {u"PRGSRVACCOM$", 2, u"cepsaSignificantChanges"}, {u"PAGE1SUMMARY$", 12, u"ceSumOthExpPrior"},
        {u"REQUIREDSCHEDULES$", 46, u"iorsConsolFiler"}, {u"REQUIREDSCHEDULES$", 55, u"cersHospitalFinan"},
        {u"IRSFILINGS$", 41, u"ce990Sec4951"}, {u"GOVERNINGBODY$", 16, u"ce990part6SchOcb"},
        {u"POLICY$", 9, u"ceplJointVenturePolicy"}, {u"DISCLOSURE$", 14, u"cedsOther"},
        {u"EMPCOMPSIMPLE$", 6, u"ceccOver100GOth"}, {u"CONTRIBUTIONS$", 7, u"cecntNoncashOvr"},
        {u"REVENUE$", 18, u"cervInvenExpense"}, {u"BUSCODEREVENUE$", 8, u"cemrOtherUn"},
        {u"REVENUECOLUMNS$", 16, u"cervInvenUn"}, {u"FINANCIALSTATEMENTS$", 12, u"cefsIssuedBasis2"},
        {u"PgZ1$", 2, u"cePgZ1Gaming"}, {u"PgZ1$", 3, u""}, {u"PgZ1$", 8, u""}, {u"PgZ1$", 9, u"cePgZ1OtherExp"},
        {u"PgZ1$", 14, u""}, {u"PgZ1$", 17, u""}, {u"PgZ1$", 18, u"cePgZ1BegLiabOvr"}, {u"PgZ1$", 21, u"cePg1OtherRevOvr"},
        {u"PgZ2$", 14, u"cePgZ3UBI1000NeedSchC"},
        {u"MISC$", 1, u"ceKEoption1"}, {u"MISC$", 2, u"ce990TEFilePayDate"}, {u"MISC$", 3, u"ceInvIncDeducsConverted"},
    };
    // Simple headers by tag; at() below throws std::out_of_range on a tag the list no longer has,
    // which fails the test.
    std::map<QString, TSimpleHeader*> byTag;
    for (TCalcHeader* header : N->df990->Records())
        if (header->Kind() == TCalcKind::SimpleHeader)
            byTag[header->Tag()] = static_cast<TSimpleHeader*>(header);
    for (const TCase& c : cases) {
        const QString tag = QString::fromUtf16(c.Tag);
        TCalcElement* field = byTag.at(tag)->Field(c.Position);
        // ASSERT stops the test on a position past the record's end, so Name() is never called on
        // a null field.
        ASSERT_NE(field, nullptr) << tag.toStdString() << " " << c.Position;
        EXPECT_EQ(field->Name(), QString::fromUtf16(c.Name)) << tag.toStdString() << " " << c.Position;
        // c.Name[0] is 0 just for the empty name, so an empty name requires a reusable position
        // and a named one requires a used position.
        EXPECT_EQ(field->Reusable(), c.Name[0] == 0) << tag.toStdString() << " " << c.Position;
    }
}

TEST_F(ExemptDataFile, CalculatedOnlyValuesAreNeverStored)
{
    // The groups of calculated-only headers, in order, under the first child of CalcLayer.
    const QStringList groups = {u"ioPg1Clc"_s,     u"ioSummaryClc"_s, u"ioPg2Clc"_s,    u"ioPg3Clc"_s,
                                u"ioLooseDeprClc"_s, u"ioPgZ1Clc"_s,  u"ioEmpCompClc"_s, u"ioRevenueClc"_s,
                                u"ioNetAssets"_s,  u"ioSchGClc"_s,    u"ioSchJClc"_s};
    // The first two children of CalcLayer hold the calculated-only groups and five loose elements;
    // the third is df990 itself.
    const TCalcItem* loose = N->CalcLayer->Child(0);
    ASSERT_EQ(loose->Name(), u"Loose_Headers"_s);
    QStringList actual;
    for (int i = 0; i < loose->ChildCount(); ++i)
        actual << loose->Child(i)->Name();
    EXPECT_EQ(actual, groups);
    EXPECT_EQ(N->CalcLayer->Child(1)->Name(), u"Loose_Elements"_s);
    EXPECT_EQ(N->CalcLayer->Child(1)->ChildCount(), 5);
    EXPECT_EQ(N->CalcLayer->Child(2), N->df990);

    // Four values set through N; the check below shows that none of them marks df990 modified.
    N->ceHasReturn->SetText(u"Y"_s);
    N->ceGenGrossRecAvg->SetAmount(41000);
    N->cePg1FYBegin->SetText(u"07/01"_s);
    N->cc3IVTotAssetsB->SetAmount(1685000);
    EXPECT_FALSE(N->df990->Modified());

    // A save with nothing modified creates no archive at all.
    N->SaveF(Bed.DataFile(), -1);
    EXPECT_FALSE(QFileInfo::exists(Bed.ArchiveFile()));

    // A single stored field written makes a file with exactly one record, so records with nothing
    // in them are left out of the file.
    N->ceGenName->SetText(u"Acme Foundation"_s);
    N->SaveF(Bed.DataFile(), -1);
    const QJsonArray records = Bed.DataEntry().value(u"records"_s).toArray();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].toObject().value(u"tag"_s).toString(), u"NGENSCRN$"_s);
}

// ---------------------------------------------------------------- round trips

TEST_F(ExemptDataFile, EveryRecordOfTheListRoundTrips)
{
    // Own records filled to the last position, reusable ones included; the
    // records of the 134 remote headers and 3 blocks as modules not loaded
    // here wrote them.
    FillOwnRecords(*N);
    // The module's own records are written once through CalcLayer to a loose file, whose JSON
    // serves as the template for the file built below.
    N->df990->SetEncryptionType(2024, true);
    N->CalcLayer->SetClientType(u"E"_s);
    N->CalcLayer->SetClientName(u"Acme Foundation"_s);
    const QString written = Bed.Path(u"own.json"_s);
    N->CalcLayer->SaveFile(N->df990, written);
    QFile ownFile(written);
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(ownFile.readAll()).object();

    // Own records are keyed by tag; at() below would throw for an own record without one.
    std::map<QString, QJsonObject> own;
    for (const QJsonValue& v : root.value(u"records"_s).toArray())
        own[v.toObject().value(u"tag"_s).toString()] = v.toObject();
    QJsonArray records;
    int index = 0;
    // The list is walked in record order, so the built file keeps the order of the list; index
    // advances only on remote records, which drives the alternation in CarriedRecord.
    for (TCalcHeader* header : N->df990->Records()) {
        if (IsRemote(header))
            records.append(CarriedRecord(header, index++));
        else
            records.append(own.at(header->Tag()));
    }
    // One record for each of the 190 headers.
    ASSERT_EQ(records.size(), 190);
    root.insert(u"records"_s, records);
    const QString source = Bed.Path(u"ACMEFOUN24N"_s);
    // The records were replaced, so the document is checksummed again before it is stored. The
    // loose copy is then removed, and LoadF can only read the entry in the archive.
    WriteFile(source, Signed(root));
    Bed.Store({source});
    QFile::remove(source);

    // The first module is destroyed, so nothing read below can come from memory.
    N.reset();
    auto n = std::make_unique<TDmNClc>();
    n->LoadF(Bed.DataFile());
    // Every position comes back, reusable ones included, or the loop stops at the first
    // difference.
    for (TCalcHeader* header : n->df990->Records())
        if (header->Kind() == TCalcKind::SimpleHeader || header->Kind() == TCalcKind::OneLineHeader) {
            auto* simple = static_cast<TSimpleHeader*>(header);
            for (int p = 1; p <= simple->MaxP1(); ++p)
                ASSERT_EQ(simple->Field(p)->Text(), header->Tag() + u':' + QString::number(p));
        }
    // Values from one and two levels of nested tables.
    EXPECT_EQ(At(n->soEmpComp, 1, u"Comp"), u"EMPCOMP$:Comp:1"_s);
    EXPECT_EQ(At(n->soEmpComp->GetEmbSch(1, 0), 1, u"TotColsRel"), u"EMPCOMP$:soSchJ:1:TotColsRel:1"_s);
    EXPECT_EQ(At(n->sopsaExemptPurpose->GetEmbSch(0, 0), 1, u"Line"), u"PSAEXEMPTPURPOSE$:soExplain:0:Line:1"_s);

    // Written again, the file is the same record for record, in the same order.
    n->df990->MarkModified();
    // Nothing changed since the load, so the module is marked modified first; otherwise SaveF
    // would not write the data file again.
    n->SaveF(Bed.DataFile(), -1);
    const QJsonObject again = Bed.DataEntry();
    // Comparing whole arrays proves the remote records passed through untouched and the own ones
    // kept their place in the list.
    EXPECT_EQ(again.value(u"records"_s).toArray(), records);
    EXPECT_EQ(again.value(u"clientName"_s).toString(), u"Acme Foundation"_s);
}

TEST_F(ExemptDataFile, RecordsOfOtherModulesReachTheirOwnersAndComeBack)
{
    // The 990-T and three neighbours in miniature (Schedule C's affiliates
    // under a tag of this file's own, Form 2439 without a tag, Form 3800 as a block).
    {
        // The owners live only inside this block, so after it the module must carry their records
        // without them.
        TDm990T owner;
        TDm990T* ubit = &owner;
        TDmFixtureSchC schC;
        TDmFixture2439 f2439;
        TDmFixture3800 f3800;
        // While the owners exist, the remote headers of the 990-T, Form 2439 and the Schedule C
        // affiliates are linked to a target.
        for (TRemoteHeader* remote : N->CalcLayer->RemoteHeaders()) {
            if (remote->Location() == u"Dm990T" || remote->Location() == u"Dm2439" || remote == N->ioSchCAffil) {
                EXPECT_NE(remote->Target(), nullptr) << remote->Name().toStdString();
            }
        }
        EXPECT_EQ(N->hb3800->Targets().size(), 2u);

        // Values at every depth of the 990-T tables, down to a table nested three levels inside
        // Schedule A.
        ubit->ceGenTType->SetText(u"501(c) corporation"_s);
        ubit->ceT22439->SetAmount(1200);
        SetAt(ubit->soTSpecificDed, 0, u"Name", u"Local 12"_s);
        SetAt(ubit->so990TSchA, 0, u"TradeDesc", u"Parking lot"_s);
        TCalcSchedule* investments = NestedOf(ubit->so990TSchA, 0, u"soInvInc");
        SetAt(investments, 0, u"Description", u"Dividends"_s);
        SetAt(NestedOf(investments, 0, u"soDeduc"), 0, u"Desc", u"Custody fees"_s);
        SetAt(NestedOf(NestedOf(investments, 0, u"soDeduc"), 0, u"soExp"), 0, u"Amount", u"75"_s);
        SetAt(ubit->so990TNOL, 0, u"Year", u"2019"_s);
        SetAt(schC.soSchCAffil, 0, u"Name", u"Acme Action Fund"_s);
        f2439.ce2439Amount2->SetText(u"310"_s);
        SetAt(f3800.so3800Sch, 0, u"Credit", u"Research"_s);
        N->ceGenName->SetText(u"Acme Foundation"_s);
        // Saved while the owners are alive, so the records are taken from them.
        N->SaveF(Bed.DataFile(), -1);
    }

    // Without its owners the return is read and written again unchanged.
    const QJsonArray written = Bed.DataEntry().value(u"records"_s).toArray();
    // Loaded, marked modified and saved again without the owners; the records must match byte for
    // byte as JSON.
    N->LoadF(Bed.DataFile());
    N->df990->MarkModified();
    N->SaveF(Bed.DataFile(), -1);
    EXPECT_EQ(Bed.DataEntry().value(u"records"_s).toArray(), written);

    // Owners that arrive later find their data.
    TDm990T ubit;
    TDmFixtureSchC schC;
    TDmFixture2439 f2439;
    TDmFixture3800 f3800;
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(ubit.ceGenTType->Text(), u"501(c) corporation"_s);
    EXPECT_EQ(ubit.ceT22439->Text(), u"1200"_s);
    EXPECT_EQ(At(ubit.soTSpecificDed, 0, u"Name"), u"Local 12"_s);
    EXPECT_EQ(At(ubit.so990TSchA, 0, u"TradeDesc"), u"Parking lot"_s);
    TCalcSchedule* investments = NestedOf(ubit.so990TSchA, 0, u"soInvInc");
    EXPECT_EQ(At(NestedOf(NestedOf(investments, 0, u"soDeduc"), 0, u"soExp"), 0, u"Amount"), u"75"_s);
    EXPECT_EQ(At(ubit.so990TNOL, 0, u"Year"), u"2019"_s);
    EXPECT_EQ(At(schC.soSchCAffil, 0, u"Name"), u"Acme Action Fund"_s);
    EXPECT_EQ(f2439.ce2439Amount2->Text(), u"310"_s);
    EXPECT_EQ(At(f3800.so3800Sch, 0, u"Credit"), u"Research"_s);
    EXPECT_EQ(N->ceGenName->Text(), u"Acme Foundation"_s);

    // A change in an owner's record is a change of this return.
    EXPECT_FALSE(N->df990->Modified());
    ubit.ceGenTType->SetText(u"501(c) trust"_s);
    EXPECT_TRUE(N->df990->Modified());
}

// ---------------------------------------------------------------- LoadF and SaveF

TEST_F(ExemptDataFile, MissingArchiveGivesAnEmptyTreeAndStillRepairs)
{
    // Return year 2021 with the 990-T loaded: the one repair that leaves a
    // mark on an empty tree shows that DoIOFixes ran.
    TDm990T ubit;
    // The year decides which repairs run; 2021 is the year whose repair sets
    // ceInvIncDeducsConverted.
    Bed.Api.SetReturnYear(2021);
    int steps = 0;
    // Counts the after-load steps; one per LoadF, so two for the two cases below.
    N->AfterLoadSteps.push_back([&] { ++steps; });
    Demo990::Fill(*N);
    ubit.ceGenTType->SetText(u"501(c) trust"_s);

    // Two cases: no archive at all, then an archive holding only another entry.
    for (const bool archiveWithoutTheFile : {false, true}) {
        SCOPED_TRACE(archiveWithoutTheFile ? "archive without the data file" : "no archive");
        if (archiveWithoutTheFile) {
            const QString other = Bed.Path(u"ACMEFOUN24D"_s);
            WriteFile(other, "depreciation register");
            Bed.Store({other});
        }
        // Left-over values that LoadF must clear even though it finds no data file.
        N->ceGenName->SetText(u"left over"_s);
        SetAt(N->soAssetSales, 0, u"Desc", u"left over"_s);

        // A stamp of -1 means no data file was read.
        EXPECT_EQ(N->LoadF(Bed.DataFile()), -1);
        EXPECT_TRUE(N->ceGenName->IsEmpty());
        EXPECT_EQ(N->soAssetSales->RowCount(), 0);
        EXPECT_EQ(N->soFuncExp->RowCount(), 0);
        EXPECT_TRUE(ubit.ceGenTType->IsEmpty());
        // The client type and name survive a load that finds no data.
        EXPECT_EQ(N->CalcLayer->ClientType(), u"E"_s);
        EXPECT_EQ(N->CalcLayer->ClientName(), u"Acme Foundation"_s);
        // The repair still ran on the empty tree, and setting its mark does not count as a change
        // of the return.
        EXPECT_EQ(N->ceInvIncDeducsConverted->Text(), u"Y"_s);
        EXPECT_FALSE(N->df990->Modified());
        EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));
        // Cleared again, so the second case shows the mark set by its own load.
        N->ceInvIncDeducsConverted->SetText(QString());
    }
    EXPECT_EQ(steps, 2);
}

TEST_F(ExemptDataFile, SavedReturnComesBackWithItsStampAndLetters)
{
    Demo990::Fill(*N);
    const QString letter = Bed.Path(u"ACMEFOUN24N.Letter1.rtf"_s);
    WriteFile(letter, "{\\rtf1 Dear client}");
    // Files in ToZip.ToAdd are zipped into the archive beside the data file on save.
    Bed.Api.ToZip.ToAdd = {letter};
    const int stamp = DosStampOf(QDateTime(QDate(2025, 3, 14), QTime(10, 30)), Bed.Path(u"scratch"_s));

    // The stamp given to SaveF is the one LoadF returns below.
    N->SaveF(Bed.DataFile(), stamp);
    EXPECT_FALSE(N->df990->Modified());
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));
    TClientZipFile zip(Bed.ArchiveFile());
    QStringList entries = zip.EntryNames();
    entries.sort();
    // Entry names are sorted before the comparison, so the order inside the archive does not
    // matter.
    EXPECT_EQ(entries, (QStringList{u"ACMEFOUN24N"_s, u"ACMEFOUN24N.Letter1.rtf"_s}));

    // Names in ToUnzip are taken out of the archive on load.
    Bed.Api.ToUnzip = {u"ACMEFOUN24N.Letter1.rtf"_s};
    N.reset();
    auto n = std::make_unique<TDmNClc>();
    EXPECT_EQ(n->LoadF(Bed.DataFile()), stamp);
    EXPECT_EQ(n->ceGenName->Text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(At(n->soFuncExp, 2, u"Occupancy"), u"11840"_s);
    EXPECT_EQ(At(n->soEmpComp->GetEmbSch(0, 0), 0, u"NonTaxBeneOrg"), u"9700"_s);
    EXPECT_EQ(n->ce3IVCashB->Text(), u"137750"_s);
    // The letter waits in the temporary folder for the letter module; the data file does not.
    EXPECT_TRUE(QFileInfo::exists(Bed.Api.TempFolder() + u"/ACMEFOUN24N.Letter1.rtf"_s));
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));
    // UnZipFile counts the entries it takes out: the letter, not the data file.
    EXPECT_EQ(n->UnZipFile(Bed.DataFile()), 1) << "the letter, not the data file";
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));
    EXPECT_TRUE(Bed.Api.AskedPrograms.contains(11));
}

TEST_F(ExemptDataFile, UnchangedSaveWritesNoDataFileAndZipsOnlyTheLetters)
{
    const QDateTime then(QDate(2025, 2, 3), QTime(9, 0));
    // The stamp of the first save, which later checks use to tell whether the data entry was
    // written again.
    const int stamp = DosStampOf(then, Bed.Path(u"scratch"_s));
    N->ceGenName->SetText(u"Acme Foundation"_s);
    const QString oldLetter = Bed.Path(u"ACMEFOUN24N.Old.rtf"_s);
    WriteFile(oldLetter, "{\\rtf1 old}");
    Bed.Api.ToZip.ToAdd = {oldLetter};
    N->SaveF(Bed.DataFile(), stamp);
    ASSERT_EQ(N->LoadF(Bed.DataFile()), stamp);

    const QString newLetter = Bed.Path(u"ACMEFOUN24N.New.rtf"_s);
    WriteFile(newLetter, "{\\rtf1 new}");
    // Adds the new letter and removes the old one from the archive.
    Bed.Api.ToZip = {{newLetter}, {u"ACMEFOUN24N.Old.rtf"_s}};
    // Nothing changed since the load, so only the letters are updated; the stamp read below stays
    // the old one.
    N->SaveF(Bed.DataFile(), -1);

    TClientZipFile zip(Bed.ArchiveFile());
    QStringList entries = zip.EntryNames();
    entries.sort();
    EXPECT_EQ(entries, (QStringList{u"ACMEFOUN24N"_s, u"ACMEFOUN24N.New.rtf"_s}));
    EXPECT_EQ(N->LoadF(Bed.DataFile()), stamp) << "the data file was written again";
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));

    // A change is written, with the time of the save.
    Bed.Api.ToZip = {};
    // A real change writes the data entry again, with a new stamp.
    N->ceGenPhone->SetText(u"(410)555-0100"_s);
    N->SaveF(Bed.DataFile(), -1);
    EXPECT_NE(N->LoadF(Bed.DataFile()), stamp);
    EXPECT_EQ(N->ceGenPhone->Text(), u"(410)555-0100"_s);
}

TEST_F(ExemptDataFile, DamagedDataFileIsRefusedAndLeavesNothingBehind)
{
    const QString damaged = Bed.Path(u"ACMEFOUN24N"_s);
    // Truncated JSON in the archive entry.
    WriteFile(damaged, "{\"format\":\"PARVEN-CALC\",\"version\":1,\"records\":[{\"tag\":\"NGENS");
    Bed.Store({damaged});
    int steps = 0;
    N->AfterLoadSteps.push_back([&] { ++steps; });
    N->ceGenName->SetText(u"left over"_s);

    // The load throws, but the tree is already cleared, no after-load step runs, and no loose copy
    // stays behind.
    EXPECT_THROW(N->LoadF(Bed.DataFile()), EBadDataFile);
    EXPECT_TRUE(N->ceGenName->IsEmpty());
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));
}

TEST_F(ExemptDataFile, FailedArchiveUpdateKeepsTheReturnUnsaved)
{
    // An archive that cannot be updated: the save must not count as done, or
    // the next save would find nothing changed and the entries would be lost.
    WriteFile(Bed.ArchiveFile(), "this is not a zip archive");
    N->ceGenName->SetText(u"Acme Foundation"_s);

    // The save throws and the return stays modified; once the bad archive is gone, the next save
    // writes the record.
    EXPECT_THROW(N->SaveF(Bed.DataFile(), -1), Exception);
    EXPECT_TRUE(N->df990->Modified());
    EXPECT_FALSE(QFileInfo::exists(Bed.Loose()));

    QFile::remove(Bed.ArchiveFile());
    N->SaveF(Bed.DataFile(), -1);
    EXPECT_EQ(Bed.DataEntry().value(u"records"_s).toArray().size(), 1);
}

TEST_F(ExemptDataFile, LooseCopyLeftBehindIsNotTakenForTheClientsData)
{
    N->ceGenName->SetText(u"Someone else"_s);
    N->df990->SetEncryptionType(2024, true);
    // A loose copy at the bed's loose path, holding someone else's data.
    N->CalcLayer->SaveFile(N->df990, Bed.Loose());

    // LoadF reads only from the archive: without one it returns -1 and leaves the tree empty.
    EXPECT_EQ(N->LoadF(Bed.DataFile()), -1);
    EXPECT_TRUE(N->ceGenName->IsEmpty());
}

// ---------------------------------------------------------------- repairs by return year

// 990-T data and old functional-expense answers as a return of an older layout has them.
struct TOldReturn {
    // The members are built before the constructor body runs, so the 990-T and Form 2439 exist
    // when their elements are set.
    TDm990T Ubit;
    TDmFixture2439 F2439;

    explicit TOldReturn(TDmNClc& n)
    {
        // Answers in the Pg2II positions, where an older layout kept them.
        n.ce2IISOP982->SetText(u"Y"_s);
        n.ce2IIEducCmpg->SetText(u"1500"_s);

        Ubit.ceT22439->SetText(u"1200"_s);
        Ubit.ceT2OtherCred->SetText(u"450"_s);
        TCalcSchedule* a = Ubit.so990TSchA;
        // row 0: an NOL of its own; rows 1 and 2: an NOL already calculated or overridden
        SetAt(a, 0, u"NOL", u"9000"_s);
        SetAt(a, 0, u"FedDeprec", u"700"_s);
        SetAt(a, 0, u"FedAmort", u"80"_s);
        SetAt(a, 1, u"NOL", u"5000"_s);
        SetAt(a, 1, u"NOLClc", u"5000"_s);
        SetAt(a, 2, u"NOL", u"4000"_s);
        SetAt(a, 2, u"NOLOvr", u"3500"_s);

        TCalcSchedule* investments = NestedOf(a, 0, u"soInvInc");
        SetAt(investments, 0, u"Description", u"Dividends"_s);
        // Row 0's deduction uses the older Description and Amount columns; row 1's uses Desc.
        SetAt(NestedOf(investments, 0, u"soDeduc"), 0, u"Description", u"Investment advice"_s);
        SetAt(NestedOf(investments, 0, u"soDeduc"), 0, u"Amount", u"300"_s);
        SetAt(investments, 1, u"Description", u"Interest"_s);
        SetAt(NestedOf(investments, 1, u"soDeduc"), 0, u"Desc", u"Custody fees"_s);  // the new layout

        TCalcSchedule* debts = NestedOf(a, 0, u"soDebt");
        SetAt(debts, 0, u"Description", u"Rental building"_s);
        TCalcSchedule* straightLine = NestedOf(debts, 0, u"soSLZaz");
        // Three straight-line rows: a date alone, a date with a year of its own, and text that is
        // no date.
        SetAt(straightLine, 0, u"DateAcq", u"06/15/12"_s);
        SetAt(straightLine, 1, u"DateAcq", u"01/02/98"_s);
        SetAt(straightLine, 1, u"YearAcq", u"1997"_s);
        SetAt(straightLine, 2, u"DateAcq", u"not a date"_s);

        TCalcSchedule* periodicals = NestedOf(a, 0, u"soAdver");
        // One periodical marked Consol and one marked Separate.
        SetAt(periodicals, 0, u"Name", u"Club News"_s);
        SetAt(periodicals, 0, u"Consol", u"Consol"_s);
        SetAt(periodicals, 0, u"Gross", u"5000"_s);
        SetAt(periodicals, 0, u"Costs", u"3200"_s);
        SetAt(periodicals, 1, u"Name", u"Annual Report"_s);
        SetAt(periodicals, 1, u"Consol", u"Separate"_s);
        SetAt(periodicals, 1, u"Gross", u"900"_s);
    }
};

TEST_F(ExemptDataFile, RepairsAfterLoadingDependOnTheReturnYear)
{
    struct TCase {
        int Year;
        bool MovesOldAnswers;
        bool ClearsOldDeductions;
        bool Converts990T;
    };
    // For each return year, which of the three repairs is expected.
    const TCase cases[] = {
        {2019, true, false, false}, {2020, true, false, true},   {2021, true, true, false},
        {2022, true, false, false}, {2023, false, false, false}, {2024, false, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        // A fresh module for each year, so one year's repairs do not leak into the next case.
        N.reset();
        auto n = std::make_unique<TDmNClc>();
        TOldReturn old(*n);
        Bed.Api.SetReturnYear(c.Year);
        // The repair pass is run directly, with no file involved.
        n->DoIOFixes();

        // Up to 2022 the answers move from the Pg2II positions to the PG1 ones; from 2023 they
        // stay where they are.
        EXPECT_EQ(n->ceFuncExpSOP982->Text(), c.MovesOldAnswers ? u"Y"_s : QString());
        EXPECT_EQ(n->ceFuncExpEducCampaign->Text(), c.MovesOldAnswers ? u"1500"_s : QString());
        EXPECT_EQ(n->ce2IISOP982->Text(), c.MovesOldAnswers ? QString() : u"Y"_s);
        EXPECT_EQ(n->ce2IIEducCmpg->Text(), c.MovesOldAnswers ? QString() : u"1500"_s);

        TCalcSchedule* a = old.Ubit.so990TSchA;
        TCalcSchedule* investments = NestedOf(a, 0, u"soInvInc");
        // Only in 2021 are the older deduction tables emptied and the return marked converted; a
        // table already using Desc keeps its row.
        EXPECT_EQ(NestedOf(investments, 0, u"soDeduc")->RowCount(), c.ClearsOldDeductions ? 0 : 1);
        EXPECT_EQ(NestedOf(investments, 1, u"soDeduc")->RowCount(), 1) << "a table of the new layout stays";
        EXPECT_EQ(n->ceInvIncDeducsConverted->Text(), c.ClearsOldDeductions ? u"Y"_s : QString());

        const bool t = c.Converts990T;
        EXPECT_EQ(old.F2439.ce2439Amount1->Text(), t ? u"1200"_s : QString());
        EXPECT_EQ(old.F2439.ce2439Amount2->Text(), QString());
        ASSERT_EQ(old.Ubit.soTOthCreds->RowCount(), t ? 1 : 0);
        if (t) {
            EXPECT_EQ(At(old.Ubit.soTOthCreds, 0, u"Description"), u"Miscellaneous"_s);
            EXPECT_EQ(At(old.Ubit.soTOthCreds, 0, u"Amount"), u"450"_s);
        }
        // Row 0's NOL of 9000 becomes its override; rows already calculated or overridden are left
        // alone.
        EXPECT_EQ(At(a, 0, u"NOLOvr"), t ? u"9000"_s : QString());
        EXPECT_EQ(At(a, 1, u"NOLOvr"), QString()) << "an NOL already calculated stays";
        EXPECT_EQ(At(a, 2, u"NOLOvr"), u"3500"_s) << "an NOL already overridden stays";
        // The federal depreciation of 700 and amortization of 80 move into the override columns
        // and leave their sources empty.
        EXPECT_EQ(At(a, 0, u"ZazOvr"), t ? u"700"_s : QString());
        EXPECT_EQ(At(a, 0, u"FedDeprec"), t ? QString() : u"700"_s);
        EXPECT_EQ(At(a, 0, u"AmortOvr"), t ? u"80"_s : QString());
        EXPECT_EQ(At(a, 0, u"FedAmort"), t ? QString() : u"80"_s);

        TCalcSchedule* straightLine = NestedOf(NestedOf(a, 0, u"soDebt"), 0, u"soSLZaz");
        // "06/15/12" gives the year 2012 and its date is cleared; a row with its own year keeps
        // both, and "not a date" gives no year.
        EXPECT_EQ(At(straightLine, 0, u"YearAcq"), t ? u"2012"_s : QString());
        EXPECT_EQ(At(straightLine, 0, u"DateAcq"), t ? QString() : u"06/15/12"_s);
        EXPECT_EQ(At(straightLine, 1, u"YearAcq"), u"1997"_s) << "a year of its own stays";
        EXPECT_EQ(At(straightLine, 1, u"DateAcq"), u"01/02/98"_s);
        EXPECT_EQ(At(straightLine, 2, u"YearAcq"), QString());

        TCalcSchedule* periodicals = NestedOf(a, 0, u"soAdver");
        TCalcSchedule* consolidated = NestedOf(periodicals, 0, u"soConsol");
        // A periodical marked Consol is copied into its nested table with name, gross and costs; a
        // separate one is not.
        ASSERT_EQ(consolidated->RowCount(), t ? 1 : 0);
        if (t) {
            EXPECT_EQ(At(consolidated, 0, u"Name"), u"Club News"_s);
            EXPECT_EQ(At(consolidated, 0, u"Gross"), u"5000"_s);
            EXPECT_EQ(At(consolidated, 0, u"Costs"), u"3200"_s);
        }
        EXPECT_EQ(NestedOf(periodicals, 1, u"soConsol")->RowCount(), 0) << "a periodical on its own";
    }
}

TEST_F(ExemptDataFile, FormerFigures2020KeepWhatTheFederalFormHas)
{
    TOldReturn old(*N);
    old.F2439.ce2439Amount2->SetText(u"75"_s);
    SetAt(old.Ubit.soTOthCreds, 0, u"Description", u"Fuel credit"_s);
    Bed.Api.SetReturnYear(2020);
    N->DoIOFixes();
    EXPECT_EQ(old.F2439.ce2439Amount1->Text(), QString());
    EXPECT_EQ(old.Ubit.soTOthCreds->RowCount(), 1);
    EXPECT_EQ(At(old.Ubit.soTOthCreds, 0, u"Description"), u"Fuel credit"_s);
}

TEST_F(ExemptDataFile, DeductionTables2021AreClearedOnceOnly)
{
    Bed.Api.SetReturnYear(2021);
    {
        // The 990-T lives only for the first save.
        TOldReturn old(*N);
        // The Pg2II answers are cleared, so the move of older answers, which also runs for 2021,
        // has nothing to move.
        N->ce2IISOP982->SetText(QString());
        N->ce2IIEducCmpg->SetText(QString());
        N->SaveF(Bed.DataFile(), -1);
    }

    // Without the 990-T its records are carried as they are, and the return
    // is not marked converted: that waits for the 990-T.
    N->LoadF(Bed.DataFile());
    EXPECT_TRUE(N->ceInvIncDeducsConverted->IsEmpty());
    EXPECT_FALSE(N->df990->Modified());

    TDm990T ubit;
    // With the 990-T present the old table is emptied, the mark is set, and the return counts as
    // modified until the save below.
    N->LoadF(Bed.DataFile());
    TCalcSchedule* deductions = NestedOf(NestedOf(ubit.so990TSchA, 0, u"soInvInc"), 0, u"soDeduc");
    EXPECT_EQ(deductions->RowCount(), 0);
    EXPECT_EQ(N->ceInvIncDeducsConverted->Text(), u"Y"_s);
    EXPECT_TRUE(N->df990->Modified());
    N->SaveF(Bed.DataFile(), -1);

    // What the preparer enters afterwards stays, load after load.
    SetAt(deductions, 0, u"Description", u"Investment advice"_s);
    SetAt(deductions, 0, u"Desc", u"Investment advice"_s);
    SetAt(deductions, 0, u"ExpTotal", u"300"_s);
    N->SaveF(Bed.DataFile(), -1);
    // Two loads in a row: the mark stops the table from being cleared again, and a load leaves the
    // return unmodified.
    for (int load = 0; load < 2; ++load) {
        N->LoadF(Bed.DataFile());
        deductions = NestedOf(NestedOf(ubit.so990TSchA, 0, u"soInvInc"), 0, u"soDeduc");
        ASSERT_EQ(deductions->RowCount(), 1);
        EXPECT_EQ(At(deductions, 0, u"ExpTotal"), u"300"_s);
        EXPECT_FALSE(N->df990->Modified());
    }
}

// ---------------------------------------------------------------- permanent information

TEST_F(ExemptDataFile, PermanentInformationFillsTheGeneralRecordUnlessTheReturnKeepsItsOwn)
{
    // The permanent record whose values can be copied into the eight general fields.
    TPrmFile& prm = *Bed.Api.PrmFile();
    prm.Name = u"Harbor Arts Council"_s;
    prm.Name2 = u"c/o Ellen Park"_s;
    prm.Address = u"44 Quay Street"_s;
    prm.City = u"Annapolis"_s;
    prm.State = u"MD"_s;
    prm.Zip = u"21401"_s;
    prm.SSNorFEIN = u"52-7777777"_s;
    prm.Phone = u"(410)555-0199"_s;
    // The fields, fromPrm and own are aligned by index.
    TCalcElement* const fields[] = {N->ceGenName, N->ceGenName2, N->ceGenAddr, N->ceGenCity,
                                    N->ceGenState, N->ceGenZip, N->ceGenEIN, N->ceGenPhone};
    const QStringList fromPrm = {prm.Name, prm.Name2, prm.Address, prm.City, prm.State, prm.Zip, prm.SSNorFEIN, prm.Phone};
    const QStringList own = {u"Harbor Arts"_s, u""_s, u"1 Main St"_s, u"Easton"_s,
                             u"MD"_s, u"21601"_s, u"52-1111111"_s, u"(410)555-0001"_s};

    struct TCase {
        const char16_t* Override;
        QChar Edition;
        const char16_t* Name;
        bool Copied;
    };
    // Copying happens when the name is blank, or when the override is not "Y" and the edition is
    // not 'Y'.
    const TCase cases[] = {
        {u"Y", u'N', u"Harbor Arts", false},  // the preparer keeps the return's own
        {u"", u'Y', u"Harbor Arts", false},   // the business edition keeps it too
        {u"Y", u'Y', u"Harbor Arts", false},
        {u"Y", u'N', u"   ", true},           // a name of blanks is no name
        {u"", u'Y', u"", true},
        {u"", u'N', u"Harbor Arts", true},
        {u"N", u'N', u"Harbor Arts", true},   // an override answered No
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("override '%1', edition %2, name '%3'")
                         .arg(QString::fromUtf16(c.Override), QString(c.Edition), QString::fromUtf16(c.Name))
                         .toStdString());
        // Every field is reset for each case, so no case inherits values copied by the one before.
        for (int i = 0; i < 8; ++i)
            fields[i]->SetText(own[i]);
        N->ceGenName->SetText(QString::fromUtf16(c.Name));
        N->cePrmFileOvr->SetText(QString::fromUtf16(c.Override));
        Bed.Api.SetBusinessEdition(c.Edition);

        N->AssignPermanentInformation();
        for (int i = 0; i < 8; ++i) {
            // For example, with override "Y" and a name of three blanks, the empty second name
            // line is filled from the record, but the telephone (410)555-0001 stays.
            const QString before = i == 0 ? QString::fromUtf16(c.Name) : own[i];
            // The second name line and the telephone are never locked: an
            // entry there stays, an empty box starts from the record.
            const bool typeable = fields[i] == N->ceGenName2 || fields[i] == N->ceGenPhone;
            const bool copied = c.Copied && !(typeable && !before.isEmpty());
            EXPECT_EQ(fields[i]->Text(), copied ? fromPrm[i] : before) << fields[i]->Name().toStdString();
        }
    }
}

// ---------------------------------------------------------------- no taxpayer data left in the clear

// Names made in the watched folders while a step ran (Linux inotify: a file
// made and removed again in between is seen all the same).
class TFolderWatch {
public:
    // Non-blocking, so Made() can read until no event is left without waiting.
    explicit TFolderWatch(const QStringList& folders) : FFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders)
            ::inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~TFolderWatch() { ::close(FFd); }
    // Not copyable, so the descriptor is closed once.
    TFolderWatch(const TFolderWatch&) = delete;
    TFolderWatch& operator=(const TFolderWatch&) = delete;

    bool Valid() const { return FFd >= 0; }
    QStringList Made()
    {
        QStringList names;
        // Aligned for inotify_event, so the cast below reads a properly aligned header.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            // With no events left a non-blocking read fails, which ends the loop; one read can
            // bring several events.
            const ssize_t n = ::read(FFd, buffer, sizeof buffer);
            if (n <= 0)
                return names;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events with no name are skipped.
                if (event->len > 0)
                    names.append(QFile::decodeName(event->name));
                // Each event is its header plus len bytes of name and padding, so the next one
                // starts there.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int FFd;
};

TEST_F(ExemptDataFile, LoadAndSaveWriteTheDataFileToNoFolder)
{
    Demo990::Fill(*N);
    const QString privateFolder = Bed.Api.TempFolder();
    // inotify is not recursive, so the private folder and its parent are both watched, along with
    // the system temp folder and the bed's folder.
    TFolderWatch watch({QDir::tempPath(), Bed.Dir.path(), QFileInfo(privateFolder).absolutePath(), privateFolder});
    ASSERT_TRUE(watch.Valid());

    N->SaveF(Bed.DataFile(), -1);
    N.reset();
    N = std::make_unique<TDmNClc>();
    ASSERT_NE(N->LoadF(Bed.DataFile()), -1);
    EXPECT_EQ(N->ceGenName->Text(), u"Riverside Community Food Bank"_s);
    N->ceGenPhone->SetText(u"(410)555-0100"_s);
    N->SaveF(Bed.DataFile(), -1);

    // No name beginning with the data file's name, or with the folder prefix the last test also
    // searches, may have been made in a watched folder.
    for (const QString& name : watch.Made()) {
        EXPECT_FALSE(name.startsWith(u"ACMEFOUN24N"_s, Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_FALSE(name.startsWith(u"Parven24-"_s)) << name.toStdString();
    }
}

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing archive compares as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder whose bytes hold the text.
QStringList FilesHolding(const QString& folder, const QByteArray& text)
{
    QStringList found;
    // Hidden and system files are included and subfolders are searched, so no copy is passed over.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Files that cannot be opened are skipped.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found.append(path);
    }
    return found;
}

}  // namespace

// A preparer's program killed in the middle of a save (a crash, a power
// cut, a forced end) leaves nothing of the client in the clear once the
// program is started and the client opened again, and the archive as the
// last finished save left it.
TEST_F(ExemptDataFile, ASaveKilledMidwayLeavesNoTaxpayerDataAfterTheNextStartAndOpen)
{
    // A random marker, so only data from this run can match the searches below.
    const QByteArray marker = "Acme-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // The letters live outside the bed, so a copy found in the bed's folders was made by the
    // program.
    QTemporaryDir letters;
    const QString letter = letters.filePath(u"ACMEFOUN24N.Letter1.rtf"_s);
    WriteFile(letter, "{\\rtf1 Dear " + marker + "}");
    Demo990::Fill(*N);
    N->ceGenName->SetText(QString::fromLatin1(marker));
    Bed.Api.ToZip.ToAdd = {letter};
    N->SaveF(Bed.DataFile(), -1);
    // The archive as the last finished save left it.
    const QByteArray before = ReadBytes(Bed.ArchiveFile());

    // Incompressible and large, so the save is caught before it ends.
    const QString big = letters.filePath(u"ACMEFOUN24N.Scan.rtf"_s);
    {
        QByteArray bytes(96 * 1024 * 1024, Qt::Uninitialized);
        // fillRange counts in 32-bit words, so size / 4 fills all 96 MiB.
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        WriteFile(big, bytes);
    }
    // The child reports through a pipe: "s" when its save starts, or "!" followed by the error.
    int toParent[2];
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    // The child plays the program with the client open: it takes the lock, unpacks the letter,
    // edits a field and saves with the big file added.
    if (child == 0) {
        ::close(toParent[0]);
        try {
            // The client opened: the letter waits in the program's folder.
            Bed.Zip.Lock();
            Bed.Api.ToUnzip = {u"ACMEFOUN24N.Letter1.rtf"_s};
            N->LoadF(Bed.DataFile());
            N->ceGenPhone->SetText(u"(410)555-0199"_s);
            Bed.Api.ToZip.ToAdd = {letter, big};
            // Sent just before SaveF, so the parent starts looking for a partial archive only once
            // the save is under way.
            [[maybe_unused]] auto w = ::write(toParent[1], "s", 1);
            N->SaveF(Bed.DataFile(), -1);
        } catch (const std::exception& e) {
            // The error text goes to the parent, so the assertion below can show why the child
            // stopped.
            const QByteArray why = QByteArray("!") + e.what();
            [[maybe_unused]] auto w = ::write(toParent[1], why.constData(), size_t(why.size()));
        }
        ::_exit(0);
    }
    ::close(toParent[1]);
    // Blocks until the child sends its first message; anything but "s" fails the test with what
    // the child wrote.
    char said[512] = {};
    ASSERT_GT(::read(toParent[0], said, sizeof said - 1), 0);
    ::close(toParent[0]);
    ASSERT_EQ(said[0], 's') << said;
    QStringList partial;
    // Polls for a partial archive up to 5000 times with 1 ms pauses.
    for (int i = 0; i < 5000 && partial.isEmpty(); ++i) {
        partial = TClientZipFile(Bed.ArchiveFile()).PartialSaves();
        if (partial.isEmpty())
            ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_FALSE(partial.isEmpty()) << "the save was not caught in the middle";
    // libzip may have moved on to another temporary file meanwhile.
    partial = TClientZipFile(Bed.ArchiveFile()).PartialSaves();
    ASSERT_EQ(partial.size(), 1) << "the killed save left no partial archive";
    // The child's temporary folder is named by its process id under the bed's Temp folder.
    const QString childFolder = Bed.Dir.filePath(u"Temp/"_s + QString::number(child));
    // The letter must have been in that folder, or the check that it is gone would prove nothing.
    ASSERT_FALSE(FilesHolding(childFolder, marker).isEmpty()) << "the killed program held no letter";

    // The next start, and the client opened again.
    Bed.Api.RemoveStaleTempFolders();
    Bed.Zip.SetFilename(Bed.ArchiveFile());
    Bed.Zip.Lock();

    // The child's folder and the partial archive are gone, the archive is byte for byte as before,
    // and no file in Temp or in the temp folders with the checked prefix holds the marker.
    EXPECT_FALSE(QFileInfo::exists(childFolder));
    EXPECT_FALSE(QFileInfo::exists(partial.first()));
    EXPECT_EQ(ReadBytes(Bed.ArchiveFile()), before);
    EXPECT_EQ(FilesHolding(Bed.Dir.filePath(u"Temp"_s), marker), QStringList());
    for (const QString& old : QDir(QDir::tempPath()).entryList({u"Parven24-*"_s}, QDir::Dirs))
        EXPECT_EQ(FilesHolding(QDir(QDir::tempPath()).filePath(old), marker), QStringList()) << old.toStdString();
    // The load brings back the first save, with the marker as name and without the telephone set
    // in the killed save.
    N->LoadF(Bed.DataFile());
    EXPECT_EQ(N->ceGenName->Text(), QString::fromLatin1(marker));
    EXPECT_NE(N->ceGenPhone->Text(), u"(410)555-0199"_s);
}

}  // namespace
