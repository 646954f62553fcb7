// The year-end rollover of a 990 client and the date bump-up: what the
// return object writes into next year's folder, what the data carries and
// clears, what the federal forms keep, and the client list's command that
// drives it for the preparer.
#include "modules/exempt/module/Ret990.h"

#include "host/app/print/ClientBill.h"
#include "host/app/ManagerPage.h"
#include "host/app/Package.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/fedforms/Dm3115calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm4952calc.h"
#include "host/fedforms/Dm8801.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
QT_END_NAMESPACE

namespace {

QString Cell(TCalcSchedule* table, int row, QStringView column) { return table->GetSchItem(row, column)->Text(); }

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A table of a fuller layout, kept as read by a record that declares none of it.
QJsonObject KeptTable(const QStringList& columns, const QList<QStringList>& rows)
{
    QJsonArray values;
    for (const QStringList& row : rows)
        values.append(QJsonArray::fromStringList(row));
    return {{u"columns"_s, QJsonArray::fromStringList(columns)}, {u"rows"_s, values}};
}

QStringList KeptRow(TCalcHeader* record, int row)
{
    QStringList values;
    for (const QJsonValue& value : record->OtherMembers().value(u"table").toObject().value(u"rows").toArray()[row].toArray())
        values << value.toString();
    return values;
}

int NoteRow(const QString& key)
{
    for (int row = 0; row < DmFed->soNotes->RowCount(); ++row)
        if (Cell(DmFed->soNotes, row, u"FormID") == key)
            return row;
    return -1;
}

void AddNote(const QString& key)
{
    const int row = DmFed->soNotes->AddRow();
    DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
    DmFed->soNotes->GetSchItem(row, u"Group")->SetText(u"990Stmts"_s);
    DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(u"Why: "_s + key);
}

// The demo client as the preparer left it: changed, saved and closed, its
// data file last written long ago.
void Prepare(TDemo990Client& demo, const std::function<void(TDmNClc&)>& change = {})
{
    ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
    if (change)
        change(*DmNClc);
    DmNClc->df990->MarkModified();
    FmMenu()->mnSave->trigger();
    ASSERT_TRUE(demo.Close());
    TClientZipFile zip(demo.ArchivePath());
    const QString entry = QFileInfo(demo.DataFile()).fileName();
    zip.AddEntryToProcess(entry, zip.ReadEntry(entry), PastDosTimeStamp());
    zip.Zip();
    demo.TakeMessages();
}

// The host's rollover of the client, as the client list runs it: no client
// open, the host pointed at the client.
void RollOver(TDemo990Client& demo, const QString& folder)
{
    demo.Api().SetTempClFile(demo.ClientFile());
    demo.Return().Rollover(QString(), folder, QString());
}

int StampOf(const QString& archive, const QString& entry)
{
    int stamp = -1;
    TClientZipFile(archive).ReadEntry(entry, &stamp);
    return stamp;
}

class Rollover990 : public ::testing::Test {
protected:
    TDemo990Client Demo;
    QTemporaryDir Next;

    // Next year's program, which the rolled client is read back with.
    std::optional<TNextYearsProgram> NextYear;

    QString RolledClient() const { return Next.filePath(u"DEMOFOUN"_s); }
    QString RolledArchive() const { return RolledClient() + u"25Z"_s; }

    void Prepare(const std::function<void(TDmNClc&)>& change = {}) { ::Prepare(Demo, change); }
    void RollOver(const QString& folder) { ::RollOver(Demo, folder); }

    // Next year's file, read back into the data module as next year's
    // program reads it.
    void ReadRolled()
    {
        if (!NextYear)
            NextYear.emplace(Demo.Api());
        Demo.Api().SetTempClFile(RolledClient());
        ASSERT_GE(DmNClc->LoadF(RolledClient() + u"25N"_s), 0) << "next year's program finds no return";
    }
};

// ---------------------------------------------------------------- the rolled return

// The 990-T rolls with the return: its activities keep what describes them
// and start with this year's ending inventory.
TEST_F(Rollover990, CarriesThe990TIntoNextYearsFile)
{
    Prepare([](TDmNClc&) {
        Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
        Dm990T->ceGenTGroupNo->SetText(u"123"_s);
        Dm990T->ceT2Credited->SetText(u"300"_s);
        TCalcSchedule* activities = Dm990T->so990TSchA;
        activities->EnsureRow(0);
        activities->GetSchItem(0, u"TradeDesc")->SetText(u"Gift shop"_s);
        activities->GetSchItem(0, u"COGEndInv")->SetText(u"8000"_s);
        activities->GetSchItem(0, u"COGPurchases")->SetText(u"30000"_s);
    });
    RollOver(Next.path());
    ReadRolled();
    EXPECT_EQ(Dm990T->ceGenTType->Text(), u"501(c) corporation"_s);
    EXPECT_EQ(Dm990T->ceGenTGroupNo->Text(), u"0123"_s);
    EXPECT_EQ(Dm990T->ceT2Credited->Text(), QString());
    ASSERT_EQ(Dm990T->so990TSchA->RowCount(), 1);
    EXPECT_EQ(Cell(Dm990T->so990TSchA, 0, u"TradeDesc"), u"Gift shop"_s);
    EXPECT_EQ(Cell(Dm990T->so990TSchA, 0, u"COGBegInv"), u"8000"_s);
    EXPECT_EQ(Cell(Dm990T->so990TSchA, 0, u"COGPurchases"), QString());
}

// A 990-T taxed as a corporation files Form 1120's Schedule D: its net
// capital loss carries into next year's line 6 as the 1120's does, less the
// part that expires and what was carried back.
TEST_F(Rollover990, ACorporations990TCarriesItsNetCapitalLoss)
{
    Prepare([](TDmNClc&) {
        Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
        DmSchD->ce1120DSTCarryover->SetText(u"5000"_s);
        DmSchD->ce1120DExpiringCarryover->SetText(u"1200"_s);
        DmSchD->ce1120DCarriedBack->SetText(u"300"_s);
    });
    RollOver(Next.path());
    EXPECT_EQ(Demo.TakeMessages(), QString());
    ReadRolled();
    EXPECT_EQ(DmSchD->ce1120DSTCarryover->Text(), u"3500"_s);
    EXPECT_EQ(DmSchD->ce1120DExpiringCarryover->Text(), QString()) << "next year's part that expires is entered anew";
}

// The client's bill goes on with its lines, to be billed again; whether it
// prints with next year's return is asked anew.
TEST_F(Rollover990, CarriesTheClientsBillLinesAndClearsItsBox)
{
    const std::vector<TBillLine> lines{{u"Preparation of Form 990"_s, 150000}, {u"Schedule A"_s, 25000}};
    Prepare([&lines](TDmNClc& n) {
        n.ceBill->SetBoolean(true);
        TFDmBill bill;
        bill.Lines = lines;
        bill.Save();
    });
    RollOver(Next.path());
    ReadRolled();
    EXPECT_FALSE(DmNClc->ceBill->AsBoolean());
    TFDmBill rolled;
    rolled.Load();
    EXPECT_EQ(rolled.Lines, lines);
}

TEST_F(Rollover990, CarriesTheYearEndIntoNextYearsFileAndLeavesThisYearsArchiveAlone)
{
    Prepare([](TDmNClc& n) {
        n.cebsNetwoDonorB->SetText(u"1000"_s);
        n.ce3IVCashB->SetText(u"137750"_s);
        n.cePgZ1EndCashOvr->SetText(u"500"_s);
        n.cePgZ1BegCashOvr->SetText(u"420"_s);
        n.cePgZ1BegOtherOvr->SetText(u"900"_s);
        for (TCalcElement* year : {n.ceGenGrossRec1, n.ceGenGrossRec2, n.ceGenGrossRec3})
            year->SetText(u"48000"_s);
        n.ceGenFinalRet->SetText(u"N"_s);
        n.ceGenAmendRet->SetText(u"Y"_s);
        n.ceGenWebSite->SetText(u"www.riversidefoodbank.org"_s);
        n.cegvVotingMembers->SetText(u"11"_s);
        n.cegvOrgDocumentChanges->SetText(u"Y"_s);
        n.ceCntFedCampaign->SetText(u"2500"_s);
    });
    // This year's figures the rolled return starts from.
    ASSERT_TRUE(Demo.Open());
    const QString contributions = DmNClc->cecntTotal->Text();
    const QString grants = DmNClc->ceSumGrants->Text();
    const QString netFixedAssets = DmNClc->cc3IVNetFAB->Text();
    ASSERT_FALSE(contributions.isEmpty());
    ASSERT_FALSE(netFixedAssets.isEmpty());
    const int othExpRows = DmNClc->soOthExp->RowCount();
    ASSERT_TRUE(Demo.Close());
    const QByteArray thisYear = Demo.ArchiveBytes();
    const int loadedStamp = StampOf(Demo.ArchivePath(), u"DEMOFOUN24N"_s);

    RollOver(Next.path());
    EXPECT_FALSE(Demo.Api().OrganizersActive());
    EXPECT_EQ(Demo.ArchiveBytes(), thisYear) << "this year's archive was written";
    ASSERT_TRUE(QFileInfo::exists(RolledArchive())) << FilesIn(Next.path()).join(u", "_s).toStdString();
    EXPECT_EQ(StampOf(RolledArchive(), u"DEMOFOUN25N"_s), loadedStamp) << "the rolled file keeps the loaded file's time";
    EXPECT_FALSE(QFileInfo::exists(Next.filePath(u"DEMOFOUN.prm"_s))) << "the permanent file is the host's to roll";

    ReadRolled();
    TDmNClc& n = *DmNClc;
    // Balance sheets: the end of the year is next year's beginning.
    EXPECT_EQ(n.cebsNetwoDonorA->Text(), u"1000"_s);
    EXPECT_EQ(n.cebsNetwoDonorB->Text(), QString());
    EXPECT_EQ(n.ce3IVCashA->Text(), u"137750"_s);
    EXPECT_EQ(n.ce3IVCashB->Text(), QString());
    EXPECT_EQ(n.ce3IVNetFAA->Text(), netFixedAssets);
    EXPECT_EQ(n.ce3IVFA->Text(), QString()) << "the year's cost of fixed assets";
    EXPECT_EQ(n.ce3IVSFAS117->Text(), u"Y"_s) << "a setting of the balance sheet";
    // The short form's own figures roll; what it shows from the 990's
    // balance sheet comes from the 990's rolled beginning.
    EXPECT_EQ(n.cePgZ1BegCashOvr->Text(), u"500"_s);
    EXPECT_EQ(n.cePgZ1EndCashOvr->Text(), QString());
    EXPECT_EQ(n.cePgZ1BegOtherOvr->Text(), QString());
    // The summary's prior-year column.
    EXPECT_EQ(n.ceSumContribPrior->Text(), contributions);
    EXPECT_EQ(n.ceSumGrantsPrior->Text(), grants);
    // The year's answers and amounts go; what usually stays, stays.
    for (TCalcElement* gone : {n.ceGenGrossRec1, n.ceGenGrossRec2, n.ceGenGrossRec3, n.ceGenAmendRet,
                               n.ceGenFinalRet, n.ceFirstTime, n.cegvOrgDocumentChanges, n.ceCntFedCampaign})
        EXPECT_EQ(gone->Text(), QString()) << gone->CalcPath().toStdString();
    EXPECT_EQ(n.ceGenName->Text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(n.ceGenWebSite->Text(), u"www.riversidefoodbank.org"_s);
    EXPECT_EQ(n.cegvVotingMembers->Text(), u"11"_s);
    // Other expenses keep their descriptions without amounts; the asset
    // sales and the statement of functional expenses are empty.
    ASSERT_EQ(n.soOthExp->RowCount(), othExpRows);
    EXPECT_EQ(Cell(n.soOthExp, 0, u"Desc"), u"Donated food distributed"_s);
    for (int row = 0; row < othExpRows; ++row)
        EXPECT_TRUE(n.soOthExp->EmptyRecord(row, {u"Desc"_s})) << "row " << row;
    EXPECT_EQ(n.soAssetSales->RowCount(), 0);
    EXPECT_FALSE(RecordHoldsEntries(n.ioFunctionalExpense));
    // Program services keep what they are, not what they told of the year.
    ASSERT_GE(n.sopsaExemptPurpose->RowCount(), 1);
    EXPECT_EQ(Cell(n.sopsaExemptPurpose, 0, u"Description"), u"Food distribution to families in need"_s);
    EXPECT_EQ(Cell(n.sopsaExemptPurpose, 0, u"Expense"), QString());
    EXPECT_EQ(n.sopsaExemptPurpose->GetEmbSch(0)->RowCount(), 0);
}

TEST_F(Rollover990, TheYearsExplanationsGoAndTheAccountingMethodsByMethod)
{
    struct TCase {
        const char16_t* Method;
        bool MethodNoteStays;
    };
    const TCase cases[] = {{u"A", false}, {u"C", false}, {u"O", true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Method).toStdString());
        Prepare([&c](TDmNClc& n) {
            n.ceGenMeth->SetText(QString::fromUtf16(c.Method));
            for (const QString& key : {u"OversightProcess"_s, u"AuditProcess"_s, u"AcctMethChange"_s, u"Part3Line4"_s})
                if (NoteRow(key) < 0)
                    AddNote(key);
        });
        QTemporaryDir folder;
        Demo.Api().SetTempClFile(Demo.ClientFile());
        Demo.Return().Rollover(QString(), folder.path(), QString());
        const TNextYearsProgram nextYear(Demo.Api());
        Demo.Api().SetTempClFile(folder.filePath(u"DEMOFOUN"_s));
        DmNClc->LoadF(folder.filePath(u"DEMOFOUN25N"_s));
        EXPECT_LT(NoteRow(u"OversightProcess"_s), 0);
        EXPECT_LT(NoteRow(u"AuditProcess"_s), 0);
        EXPECT_EQ(NoteRow(u"AcctMethChange"_s) >= 0, c.MethodNoteStays);
        EXPECT_GE(NoteRow(u"Part3Line4"_s), 0) << "an explanation that carries";
    }
}

TEST_F(Rollover990, AFinalReturnIsNotCarriedForwardAndItsLooseFilesGo)
{
    Prepare([](TDmNClc& n) { n.ceGenFinalRet->SetText(u"Y"_s); });
    const QByteArray thisYear = Demo.ArchiveBytes();
    // A loose copy beside the archive, as a crash would leave it.
    QFile loose(Demo.DataFile());
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.write("loose");
    loose.close();

    RollOver(Next.path());
    EXPECT_TRUE(FilesIn(Next.path()).isEmpty()) << FilesIn(Next.path()).join(u", "_s).toStdString();
    EXPECT_FALSE(QFileInfo::exists(Demo.DataFile()));
    EXPECT_EQ(Demo.ArchiveBytes(), thisYear);
    EXPECT_FALSE(Demo.Api().OrganizersActive());
    EXPECT_EQ(Demo.TakeMessages(), QString()) << "a final return is skipped without a word";
}

TEST_F(Rollover990, AClientWithoutThisYearsDataFileIsNotRolledAndSaysSo)
{
    const QString client = Demo.Bed.AddClient(u"NODATA"_s, u"No Data Yet Inc"_s, u'E');
    Demo.Return();
    Demo.Api().SetTempClFile(client);
    try {
        Demo.Return().Rollover(QString(), Next.path(), QString());
        FAIL() << "rolled over without a data file";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"no 990 data file for 2024"_s);
    }
    EXPECT_TRUE(FilesIn(Next.path()).isEmpty());
    for (const QString& archive : {client + u"24Z"_s, client + u"25Z"_s})
        EXPECT_FALSE(QFileInfo::exists(archive)) << archive.toStdString();
    EXPECT_FALSE(Demo.Api().OrganizersActive());
}

TEST_F(Rollover990, ThePermanentFilesDueDateIsWrittenForTaxYearsUpTo2022)
{
    struct TCase {
        int TaxYear;
        const char16_t* DueDate;
    };
    const TCase cases[] = {{2022, u"05/15/23"}, {2023, u"left"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.TaxYear);
        Demo.Api().SetTaxYear(c.TaxYear);
        const QString client = Demo.Bed.AddClient(u"DUE%1"_s.arg(c.TaxYear), u"Due Date Org"_s, u'E');
        Demo.Api().OpenClient(client);
        ASSERT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
        DmNClc->ceGenWebSite->SetText(u"www.due.org"_s);
        FmMenu()->mnSave->trigger();
        ASSERT_TRUE(Demo.Close());
        {
            QSettings prm(client + u".prm"_s, QSettings::IniFormat);
            prm.setValue(u"DueDates/1"_s, u"left"_s);
        }
        QTemporaryDir folder;
        Demo.Api().SetTempClFile(client);
        Demo.Return().Rollover(QString(), folder.path(), QString());
        const QString yy = QString::number((c.TaxYear + 1) % 100);
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(u"DUE%1%2Z"_s.arg(c.TaxYear).arg(yy))));
        EXPECT_EQ(Demo.Api().GetTaxYear().GetAsInt(), c.TaxYear) << "the host stays in its own year";
        QSettings prm(client + u".prm"_s, QSettings::IniFormat);
        EXPECT_EQ(prm.value(u"DueDates/1"_s).toString(), QString::fromUtf16(c.DueDate));
    }
}

// ---------------------------------------------------------------- what the federal forms carry

TEST_F(Rollover990, TheFederalFormsCarryWhatNextYearsFormsStartFrom)
{
    qint64 registerSec179 = 0;
    Prepare([&registerSec179](TDmNClc&) {
        // The Section 179 the client's register elected this year (line 9).
        dm4562->CalculateSec179Summary();
        registerSec179 = dm4562->Sec179Summary.TentDeduc;
        // An extension of this year's 990 with the books' keeper, and one of
        // the 990-T that has nothing but its request.
        TCalcSchedule& ext = *Dm8868->so8868;
        ext.Clear();
        const int row990 = ext.AddRow();
        for (const auto& [column, value] : {std::pair{u"ID", u"990"}, {u"FileIt", u"Y"}, {u"ExtDate", u"11/17/25"},
                                            {u"TentTaxOvr", u"1200"}, {u"Books", u"Maria Alvarez"},
                                            {u"TelNo", u"(410)555-0142"}})
            ext.GetSchItem(row990, column)->SetText(QString::fromUtf16(value));
        const int row990T = ext.AddRow();
        ext.GetSchItem(row990T, u"ID")->SetText(u"990T"_s);
        ext.GetSchItem(row990T, u"FileIt")->SetText(u"Y"_s);
        // The e-file signature of the year.
        DmFed->ceEFileIt->SetText(u"Y"_s);
        DmFed->ceEFOfficerLast->SetText(u"Alvarez"_s);
        DmFed->ceEFIN->SetText(u"123456"_s);
        DmFed->ceEFOfficerPIN->SetText(u"54321"_s);
        DmFed->ceEFEROPIN->SetText(u"11111"_s);
        DmFed->ceEFSignatureDate->SetText(u"05/01/25"_s);
        DmFed->ceEFPayByWithdrawal->SetText(u"Y"_s);
        // Disallowed investment interest and Section 179 deduction carry.
        Dm4952->ce4952Line1->SetText(u"9000"_s);
        Dm4952->ce4952Line4a->SetText(u"2500"_s);
        dm4562->ceBrdgLastYearsDisallowed->SetText(u"5000"_s);
        dm4562->ceBrdgIncomeLimitation->SetText(u"0"_s);
        // A form the preparer filled in, with listed property still in use.
        TCalcSchedule& forms = *dm4562->so4562RetManual;
        const int form = forms.AddRow();
        forms.GetSchItem(form, u"Description")->SetText(u"Delivery vans"_s);
        forms.GetSchItem(form, u"MoreThan5Veh")->SetText(u"N"_s);
        forms.GetSchItem(form, u"GDS5YrBasis")->SetText(u"30000"_s);
        forms.GetSchItem(form, u"PriorGDSandADS")->SetText(u"4100"_s);
        TCalcSchedule* listed = forms.GetEmbSch(form, 1);
        const int van = listed->AddRow();
        listed->GetSchItem(van, u"Description")->SetText(u"Van 2"_s);
        listed->GetSchItem(van, u"Cost")->SetText(u"42000"_s);
        listed->GetSchItem(van, u"Percent")->SetText(u"90"_s);
        listed->GetSchItem(van, u"Deprec")->SetText(u"7560"_s);
        // The year's sales of business property.
        const int sale = Dm4797->so4797Sch->AddRow();
        Dm4797->so4797Sch->GetSchItem(sale, u"Cost")->SetText(u"8000"_s);
        // The client's accounting method change, shared by its programs.
        const int change = Dm3115->so3115List->AddRow();
        Dm3115->so3115List->GetSchItem(change, u"Description")->SetText(u"Cash to accrual"_s);
        // A 1118 whose foreign taxes the limitation left 2,700 of.
        TCalcSchedule& f1118 = *Dm1118->so1118;
        const int category = f1118.AddRow();
        f1118.GetSchItem(category, u"Category")->SetText(u"PAS"_s);
        f1118.GetSchItem(category, u"IncomeFromReturn")->SetText(u"100000"_s);
        f1118.GetSchItem(category, u"Excess")->SetText(u"2700"_s);
        TCalcSchedule* schA = Dm1118->Getso1118SchAandSchB(category);
        schA->GetSchItem(schA->AddRow(), u"CorpID")->SetText(u"1"_s);
        schA->GetSchItem(0, u"Dividends")->SetText(u"30000"_s);
    });

    RollOver(Next.path());
    ReadRolled();
    // Next year's extension row keeps the books' keeper, nothing of the year.
    ASSERT_EQ(Dm8868->so8868->RowCount(), 1) << "a row with nothing left in it goes";
    EXPECT_EQ(Cell(Dm8868->so8868, 0, u"ID"), u"990"_s);
    EXPECT_EQ(Cell(Dm8868->so8868, 0, u"Books"), u"Maria Alvarez"_s);
    EXPECT_EQ(Cell(Dm8868->so8868, 0, u"TelNo"), u"(410)555-0142"_s);
    for (const char16_t* column : {u"FileIt", u"ExtDate", u"TentTaxOvr"})
        EXPECT_EQ(Cell(Dm8868->so8868, 0, column), QString()) << QString::fromUtf16(column).toStdString();
    // The signature was given for this year's return only.
    EXPECT_EQ(DmFed->ceEFileIt->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceEFOfficerLast->Text(), u"Alvarez"_s);
    EXPECT_EQ(DmFed->ceEFIN->Text(), u"123456"_s);
    for (TCalcElement* signed_ :
         {DmFed->ceEFOfficerPIN, DmFed->ceEFEROPIN, DmFed->ceEFSignatureDate, DmFed->ceEFPayByWithdrawal})
        EXPECT_EQ(signed_->Text(), QString()) << signed_->CalcPath().toStdString();
    // Form 4952 line 7 (9,000 less 2,500) is next year's line 2.
    EXPECT_EQ(Dm4952->ce4952Line2->Text(), u"6500"_s);
    EXPECT_EQ(Dm4952->ce4952Line1->Text(), QString());
    // Form 4562 line 13 (nothing of lines 9 and 10 allowed under an income
    // limit of 0) is next year's line 10; the income limit was the year's.
    EXPECT_EQ(dm4562->ceBrdgLastYearsDisallowed->AsAmount(), registerSec179 + 5000);
    EXPECT_EQ(dm4562->ceBrdgIncomeLimitation->Text(), QString());
    TCalcSchedule& forms = *dm4562->so4562RetManual;
    ASSERT_EQ(forms.RowCount(), 1);
    EXPECT_EQ(Cell(&forms, 0, u"Description"), u"Delivery vans"_s);
    EXPECT_EQ(Cell(&forms, 0, u"MoreThan5Veh"), u"N"_s);
    EXPECT_EQ(Cell(&forms, 0, u"GDS5YrBasis"), QString()) << "property placed in service in the year";
    EXPECT_EQ(Cell(&forms, 0, u"PriorGDSandADS"), QString());
    TCalcSchedule* listed = forms.GetEmbSch(0, 1);
    ASSERT_EQ(listed->RowCount(), 1);
    EXPECT_EQ(Cell(listed, 0, u"Cost"), u"42000"_s);
    EXPECT_EQ(Cell(listed, 0, u"Percent"), QString());
    EXPECT_EQ(Cell(listed, 0, u"Deprec"), QString());
    EXPECT_EQ(Dm4797->so4797Sch->RowCount(), 0);
    // The 1118 keeps its category and corporation; the taxes it could not
    // credit are next year's line 5.
    ASSERT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_EQ(Cell(Dm1118->so1118, 0, u"Category"), u"PAS"_s);
    EXPECT_EQ(Cell(Dm1118->so1118, 0, u"CarryBack"), u"2700"_s);
    EXPECT_EQ(Cell(Dm1118->so1118, 0, u"IncomeFromReturn"), QString());
    ASSERT_EQ(Dm1118->Getso1118SchAandSchB(0)->RowCount(), 1);
    EXPECT_EQ(Cell(Dm1118->Getso1118SchAandSchB(0), 0, u"CorpID"), u"1"_s);
    EXPECT_EQ(Cell(Dm1118->Getso1118SchAandSchB(0), 0, u"Dividends"), QString());
    // The method change goes with the client into next year's archive.
    Dm3115->Load3115(RolledClient() + u"25"_s);
    ASSERT_EQ(Dm3115->so3115List->RowCount(), 1);
    EXPECT_EQ(Cell(Dm3115->so3115List, 0, u"Description"), u"Cash to accrual"_s);
}

// The demo trust's credits the year could not take: Form 8801's
// carryforward (line 26), Form 3800's credits available less allowed and
// Form 1116's taxes available less its credit are where next year's forms
// start; what was the year's own goes. The general business credit comes
// off the tax before the minimum tax credit: with it, Form 8801 has no room
// and carries all of line 21.
TEST(CreditRollover, TheTrustsCreditFormsCarryWhatTheYearCouldNotTake)
{
    for (const bool businessCredit : {false, true}) {
        SCOPED_TRACE(businessCredit ? "with a general business credit" : "minimum tax and foreign tax credits");
        TDemo990Client demo;
        demo.Client = u"MILLWORK"_s;
        Prepare(demo, [businessCredit](TDmNClc&) {
            // A tentative minimum tax below the regular tax leaves the credit room.
            Dm1041SchI->ce1041SchITentMinTax->SetText(u"100"_s);
            Dm8801->ce8801Line1->SetText(u"150000"_s);
            Dm8801->ce8801Line16->SetText(u"90000"_s);
            Dm8801->ce8801Available->SetText(u"400000"_s);
            Dm8801->ce8801Line20->SetText(u"300"_s);
            Dm1116->ce1116Category->SetText(u"c"_s);
            Dm1116->ce1116ForeignIncome->SetText(u"10000"_s);
            Dm1116->ce1116TaxesAvail->SetText(u"600000"_s);
            if (businessCredit) {
                Dm3800->ce3800Carryforward->SetText(u"700000"_s);
                Dm3800->ce3800OtherCredits->SetText(u"5000"_s);
            }
        });
        // What the year took, as the return figures it.
        ASSERT_TRUE(demo.Open());
        ASSERT_TRUE(Dm990T->TaxedAsATrust());
        const qint64 credit8801 = Dm8801->ce8801Credit->AsAmount();
        const qint64 line21 = Figure8801(*Dm8801, DmFed->ReturnYear).Line(21).value_or(0);
        const qint64 available3800 = Dm3800->ce3800Available->AsAmount();
        const qint64 allowed3800 = Dm3800->ce3800Allowed->AsAmount();
        const qint64 credit1116 = Dm1116->ce1116Credit->AsAmount();
        const QString regularTax = Dm1041SchI->ce1041SchIRegTaxLessFTC->Text();
        const QString minimumTax = Dm1041SchI->ce1041SchIAltMinTax->Text();
        ASSERT_TRUE(demo.Close());
        // The trust owes tax: each form takes some of its credit and leaves some.
        EXPECT_EQ(credit8801 > 0, !businessCredit) << credit8801;
        ASSERT_GT(line21, credit8801);
        EXPECT_GT(credit1116, 0);
        ASSERT_GT(600000, credit1116);
        if (businessCredit) {
            EXPECT_GT(allowed3800, 0);
            ASSERT_GT(available3800, allowed3800);
        }

        QTemporaryDir next;
        RollOver(demo, next.path());
        const TNextYearsProgram nextYear(demo.Api());
        demo.Api().SetTempClFile(next.filePath(u"MILLWORK"_s));
        ASSERT_GE(DmNClc->LoadF(next.filePath(u"MILLWORK25N"_s)), 0) << "next year's program finds no return";
        EXPECT_EQ(Dm8801->ce8801Available->AsAmount(), line21 - credit8801);
        // This year's taxes of Schedule I are next year's lines 14 and 16.
        EXPECT_EQ(Dm8801->ce8801Line14->Text(), regularTax);
        EXPECT_EQ(Dm8801->ce8801Line16->Text(), minimumTax);
        for (TCalcElement* lastYears : {Dm8801->ce8801Line1, Dm8801->ce8801Line20})
            EXPECT_EQ(lastYears->Text(), QString()) << lastYears->CalcPath().toStdString();
        EXPECT_EQ(Dm3800->ce3800Carryforward->AsAmount(), available3800 - allowed3800);
        EXPECT_EQ(Dm3800->ce3800OtherCredits->Text(), QString());
        // The client's one form of before the list is its first form.
        ASSERT_EQ(Dm1116->so1116->RowCount(), 1);
        EXPECT_EQ(Dm1116->so1116->GetSchItem(0, u"TaxesAvail")->AsAmount(), 600000 - credit1116);
        EXPECT_EQ(Dm1116->so1116->GetSchItem(0, u"ForeignIncome")->Text(), QString());
        EXPECT_EQ(Dm1116->so1116->GetSchItem(0, u"Category")->Text(), u"c"_s);
        EXPECT_EQ(Dm1116->ce1116TaxesAvail->Text(), QString());
    }
}

// Next year's Form 8801 Part III starts from this year's Schedule D: Part
// V's line 26 (line 28) and line 27 (lines 35 and 42) where Part V figured
// the tax; where the instructions' worksheet did, the schedule's
// unrecaptured section 1250 gain (line 29), the worksheet's own lines staying
// the preparer's; nothing where the schedule figured no tax, nor for an
// organization other than a trust. Last year's Part III entries go either
// way.
TEST(CreditRollover, TheTrustsScheduleDFiguresStartNextYearsPart3)
{
    enum TMethod { PartV, Worksheet, NoTax, NotATrust };
    for (const TMethod method : {PartV, Worksheet, NoTax, NotATrust}) {
        SCOPED_TRACE(method == PartV       ? "Part V"
                     : method == Worksheet ? "the worksheet"
                     : method == NoTax     ? "no tax on Schedule D"
                                           : "not a trust");
        TDemo990Client demo;
        demo.Client = u"MILLWORK"_s;
        Prepare(demo, [method](TDmNClc&) {
            Dm8801->ce8801Line1->SetText(u"150000"_s);
            for (const auto& [line, last] : {std::pair{27, u"1"}, {28, u"2"}, {29, u"3"}, {30, u"4"}, {35, u"5"},
                                             {42, u"6"}})
                Entry8801Part3(*Dm8801, line)->SetText(QString::fromUtf16(last));
            if (method == NoTax)
                return;
            if (method == NotATrust)
                Dm990T->ceGenTType->SetText(u"501(c) corporation"_s);
            DmSchD->ce1041DLTGain->SetText(u"30000"_s);
            if (method == Worksheet) {
                DmSchD->ce1041DUnrecap1250->SetText(u"8000"_s);
                DmSchD->ce1041DTaxWSOvr->SetText(u"9000"_s);
            }
        });
        ASSERT_TRUE(demo.Open());
        ASSERT_EQ(Dm990T->ceGenTType->Text().contains(u"trust"), method != NotATrust);
        if (method != NotATrust)
            ASSERT_EQ(DmSchD->ce1041DTaxMethod->Text(), method == NoTax ? QString() : u"D"_s);
        const TDmSchD::T1041DPartV partV = DmSchD->PartVLines();
        ASSERT_TRUE(demo.Close());
        if (method == PartV) {
            // The gain is inside the taxable income: both lines hold a part.
            ASSERT_EQ(partV.Line26, 30000);
            ASSERT_GT(partV.Line27, 0);
        }

        QTemporaryDir next;
        RollOver(demo, next.path());
        const TNextYearsProgram nextYear(demo.Api());
        demo.Api().SetTempClFile(next.filePath(u"MILLWORK"_s));
        ASSERT_GE(DmNClc->LoadF(next.filePath(u"MILLWORK25N"_s)), 0) << "next year's program finds no return";
        const QString line27 = method == PartV ? QString::number(partV.Line27) : QString();
        const std::pair<int, QString> expected[] = {
            {27, QString()},
            {28, method == PartV ? u"30000"_s : QString()},
            {29, method == Worksheet ? u"8000"_s : QString()},
            {30, QString()},
            {35, line27},
            {42, line27}};
        for (const auto& [line, figure] : expected)
            EXPECT_EQ(Entry8801Part3(*Dm8801, line)->Text(), figure) << "line " << line;
        EXPECT_EQ(Form8801NeedsPage3(*Dm8801), method == PartV || method == Worksheet);
    }
}

TEST(FederalRollover, TheExtensionRowIsNamedForNextYearsForm)
{
    TDemo990Client demo;
    demo.Return();
    struct TCase {
        int ReturnYear;
        const char16_t* Row990;
        const char16_t* Row990T;
    };
    // The 2022 return rolls into 2023, whose form names its rows by return.
    const TCase cases[] = {{2021, u"1", u"T1"}, {2022, u"990", u"990T"}, {2023, u"990", u"990T"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ReturnYear);
        DmFed->ReturnYear = c.ReturnYear;
        TCalcSchedule& ext = *Dm8868->so8868;
        ext.Clear();
        const bool oldNames = c.ReturnYear < 2023;
        for (const QString& prog : {QString(), u"T"_s}) {
            const int row = ext.AddRow();
            ext.GetSchItem(row, u"ID")->SetText(oldNames ? prog + u'1' : u"990"_s + prog);
            ext.GetSchItem(row, u"Books")->SetText(u"Keeper "_s + prog);
            ext.GetSchItem(row, u"ExtDate")->SetText(u"11/15/24"_s);
        }
        Dm8868->Rollover();
        ASSERT_EQ(ext.RowCount(), 2);
        EXPECT_EQ(Cell(&ext, 0, u"ID"), QString::fromUtf16(c.Row990));
        EXPECT_EQ(Cell(&ext, 1, u"ID"), QString::fromUtf16(c.Row990T));
        EXPECT_EQ(Cell(&ext, 1, u"Books"), u"Keeper T"_s);
        EXPECT_EQ(Cell(&ext, 1, u"ExtDate"), QString());
    }
}

// A form whose carryover cannot be figured from what this version names
// stops the rollover: nothing is written, and the preparer learns which.
TEST(RolloverRefusals, RecordsThatCannotBeCarriedStopTheRolloverNamingTheForm)
{
    struct TCase {
        const char16_t* Name;
        std::function<void(TDmNClc&)> Fill;
        const char16_t* Says;
    };
    const TCase cases[] = {
        {u"an installment sale",
         [](TDmNClc&) {
             auto* f = dynamic_cast<TDm6252*>(FindDataModule(u"Dm6252"));
             f->io6252->OtherMembers().insert(u"table"_s, KeptTable({u"DateAcq"_s, u"Name"_s},
                                                                    {{u"03/01/19"_s, u"Lot 4"_s}}));
         },
         u"Form 6252 holds entries whose installment sale this version cannot carry into next year."},
        {u"a contribution carryover kept as read",
         [](TDmNClc& n) {
             // A block whose module declares records keeps the others beside them.
             QJsonObject& kept = n.hb8283->Targets().empty() ? n.hb8283->Carried() : n.hb8283->Extra();
             kept = QJsonObject{
                 {u"records"_s, QJsonArray{QJsonObject{{u"tag"_s, u"CONTRIBCO$"_s},
                                                       {u"fields"_s, QJsonObject{{u"1"_s, u"2400"_s}}}}}}};
         },
         u"Form 8283 holds entries whose charitable contribution carryover this version cannot carry into next year."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        // A client of its own for each: the archive holds only what the case put in.
        TDemo990Client demo;
        Prepare(demo, c.Fill);
        const QByteArray thisYear = demo.ArchiveBytes();
        QTemporaryDir folder;
        try {
            RollOver(demo, folder.path());
            ADD_FAILURE() << "rolled over";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.Says));
        }
        EXPECT_TRUE(FilesIn(folder.path()).isEmpty());
        EXPECT_EQ(demo.ArchiveBytes(), thisYear);
        EXPECT_FALSE(demo.Api().OrganizersActive());
        if (auto* f8283 = dynamic_cast<TDm8283*>(FindDataModule(u"Dm8283"))) {
            EXPECT_EQ(f8283->csContribCO->Pub526(), nullptr) << "the worksheet stays attached";
        }
    }
}

// ---------------------------------------------------------------- date bump-up

TEST_F(Rollover990, TheBumpedFileMovesTheSaleDatesAndIsSavedAsChangedNow)
{
    Prepare([](TDmNClc&) {
        const int sale = Dm4797->so4797Sch->AddRow();
        Dm4797->so4797Sch->GetSchItem(sale, u"DateAcq")->SetText(u"03/14/16"_s);
        Dm4797->so4797Sch->GetSchItem(sale, u"Sold")->SetText(u"08/30/24"_s);
        // A sale of several items for one price.
        const int together = Dm4797->so4797SaleIDsZaz->AddRow();
        Dm4797->so4797SaleIDsZaz->GetSchItem(together, u"Name")->SetText(u"Van fleet"_s);
        Dm4797->so4797SaleIDsZaz->GetSchItem(together, u"DateSold")->SetText(u"09/15/24"_s);
        // Tables of fuller layouts, which these modules keep as read.
        auto* f6252 = dynamic_cast<TDm6252*>(FindDataModule(u"Dm6252"));
        f6252->io6252->OtherMembers().insert(
            u"table"_s, KeptTable({u"Name"_s, u"DateAcq"_s, u"Sold"_s, u"DispDate"_s, u"Price"_s},
                                  {{u"Lot 4"_s, u"03/01/19"_s, u""_s, u"02/29/24"_s, u"12/31/19"_s}}));
        auto* f8949 = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
        f8949->io8949->OtherMembers().insert(u"table"_s,
                                             KeptTable({u"DateAcq"_s, u"Sold"_s}, {{u"various"_s, u"12/31/2024"_s}}));
        TCalcSchedule& forms = *dm4562->so4562RetManual;
        const int form = forms.AddRow();
        forms.GetSchItem(form, u"GDSResDateAcq1")->SetText(u"06/01/24"_s);
        TCalcSchedule* listed = forms.GetEmbSch(form, 1);
        listed->GetSchItem(listed->AddRow(), u"DateAcq")->SetText(u"07/04/23"_s);
    });
    const int loadedStamp = StampOf(Demo.ArchivePath(), u"DEMOFOUN24N"_s);
    Demo.Api().SetTempClFile(Demo.ClientFile());
    ASSERT_TRUE(Demo.Return().OnBumpUpDates);
    Demo.Return().OnBumpUpDates(Next.path());

    // The bumped copy stays a return of this year.
    const QString bumped = Next.filePath(u"DEMOFOUN24Z"_s);
    EXPECT_NE(StampOf(bumped, u"DEMOFOUN24N"_s), loadedStamp) << "saved as a change of now";
    Demo.Api().SetTempClFile(RolledClient());
    ASSERT_GE(DmNClc->LoadF(RolledClient() + u"24N"_s), 0);
    EXPECT_EQ(DmNClc->ceFirstTime->Text(), u"N"_s);
    ASSERT_EQ(Dm4797->so4797Sch->RowCount(), 1);
    EXPECT_EQ(Cell(Dm4797->so4797Sch, 0, u"DateAcq"), u"03/14/17"_s);
    EXPECT_EQ(Cell(Dm4797->so4797Sch, 0, u"Sold"), u"08/30/25"_s);
    ASSERT_EQ(Dm4797->so4797SaleIDsZaz->RowCount(), 1);
    EXPECT_EQ(Cell(Dm4797->so4797SaleIDsZaz, 0, u"DateSold"), u"09/15/25"_s) << "as the depreciation program moves it";
    auto* f6252 = dynamic_cast<TDm6252*>(FindDataModule(u"Dm6252"));
    EXPECT_EQ(KeptRow(f6252->io6252, 0),
              (QStringList{u"Lot 4"_s, u"03/01/20"_s, u""_s, u"02/28/25"_s, u"12/31/19"_s}))
        << "only the dates of the sale move";
    auto* f8949 = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
    EXPECT_EQ(KeptRow(f8949->io8949, 0), (QStringList{u"various"_s, u"12/31/2025"_s}));
    TCalcSchedule& forms = *dm4562->so4562RetManual;
    ASSERT_EQ(forms.RowCount(), 1);
    EXPECT_EQ(Cell(&forms, 0, u"GDSResDateAcq1"), u"06/01/25"_s);
    EXPECT_EQ(Cell(forms.GetEmbSch(0, 1), 0, u"DateAcq"), u"07/04/24"_s);
}

// The copies the client list's date bump-up makes are no returns sent to
// the IRS: the list shows each without the original's e-file status, and a
// copy's own e-file history starts empty; the original keeps its own.
TEST_F(Rollover990, ADateBumpUpCopyHasNoEFileStatusOfItsOwn)
{
    Prepare([](TDmNClc&) {
        TCalcSchedule& history = *DmFed->soTransHistory;
        const int row = history.AddRow();
        for (const auto& [column, value] : {std::pair{u"Kind", u"990"}, {u"Date", u"12/01/2025"},
                                            {u"SubmissionId", u"00000020253350000001"}, {u"Status", u"Prepared"}})
            history.GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
    });
    const TReturnFacts original = TReturnFacts::Read(Demo.ClientFile(), fpd990);
    ASSERT_TRUE(original.EFile.startsWith(u"Prepared 12/01/2025"_s)) << original.EFile.toStdString();

    const TTaxInterface::TRolloverResult result = Demo.Api().BumpUpClient(Demo.ClientFile(), Next.path());
    ASSERT_EQ(result.Outcome, TTaxInterface::TRolloverResult::Rolled) << result.Reason.toStdString();
    const TReturnFacts copy = TReturnFacts::Read(Next.filePath(u"DEMOFOUN"_s), fpd990);
    EXPECT_EQ(copy.EFile, QString());
    EXPECT_EQ(copy.DueDate, original.DueDate) << "the copy is of the same year";
    EXPECT_EQ(TReturnFacts::Read(Demo.ClientFile(), fpd990).EFile, original.EFile);

    Demo.Api().SetTempClFile(Next.filePath(u"DEMOFOUN"_s));
    ASSERT_GE(DmNClc->LoadF(Next.filePath(u"DEMOFOUN24N"_s)), 0);
    EXPECT_EQ(DmFed->soTransHistory->RowCount(), 0);
}

// ---------------------------------------------------------------- due dates after a save

TEST_F(Rollover990, TheExtensionOfEachReturnIsFoundByTheCodeOfItsYear)
{
    struct TCase {
        int ReturnYear;
        const char16_t* Extended990;
        const char16_t* Extended990T;
    };
    // Rows of both namings: each year finds only its own.
    const TCase cases[] = {{2022, u"11/15/23", u"11/15/23 T"}, {2023, u"11/17/25", u"11/17/25 T"}};
    ASSERT_TRUE(Demo.Open());
    TCalcSchedule& ext = *Dm8868->so8868;
    ext.Clear();
    for (const auto& [id, date] : {std::pair{u"1", u"11/15/23"}, {u"T1", u"11/15/23 T"}, {u"990", u"11/17/25"},
                                   {u"990T", u"11/17/25 T"}}) {
        const int row = ext.AddRow();
        ext.GetSchItem(row, u"ID")->SetText(QString::fromUtf16(id));
        ext.GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
        ext.GetSchItem(row, u"ExtDate")->SetText(QString::fromUtf16(date));
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ReturnYear);
        Demo.Api().SetReturnYear(c.ReturnYear);
        Demo.Return().SetReturnDueDates(nullptr);
        EXPECT_EQ(Demo.Api().GetExtensionDate(fpd990), QString::fromUtf16(c.Extended990));
        EXPECT_EQ(Demo.Api().GetExtensionDate(fpd990T), QString::fromUtf16(c.Extended990T));
        EXPECT_EQ(Demo.Api().GetDueDate(fpd990), u"05/15/25"_s) << "the return's year end decides";
    }
    Demo.Api().SetReturnYear(2024);
}

// ---------------------------------------------------------------- the client list's command

class ClientListRollover : public Rollover990 {
protected:
    // A second organization of the client folder, whose return is its last.
    QString FinalClient()
    {
        const QString client = Demo.Bed.AddClient(u"LASTYEAR"_s, u"Last Year Society"_s, u'E');
        Demo.Api().OpenClient(client);
        EXPECT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
        DmNClc->ceGenFinalRet->SetText(u"Y"_s);
        FmMenu()->mnSave->trigger();
        EXPECT_TRUE(Demo.Close());
        return client;
    }

    TfmMainMenu* List()
    {
        Demo.Api().SetManagerActive();
        auto* page = dynamic_cast<TfmMainMenu*>(Demo.Api().FormByClass(TfmMainMenu::ClassName()));
        if (page)
            page->RefreshList();
        return page;
    }

    static void Select(TfmMainMenu& page, const QStringList& clients)
    {
        page.ClientList()->clearSelection();
        for (int i = 0; i < page.ClientList()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = page.ClientList()->topLevelItem(i);
            item->setSelected(clients.contains(item->data(0, Qt::UserRole).toString()));
        }
    }
};

TEST_F(ClientListRollover, RollsTheSelectedClientsIntoNextYearsFolderAndReportsEach)
{
    Prepare();
    const QString last = FinalClient();
    {
        // The status and due dates are this year's; they must not follow.
        QSettings prm(Demo.ClientFile() + u".prm"_s, QSettings::IniFormat);
        prm.setValue(u"Status/1"_s, u"Filed"_s);
    }
    const QByteArray thisYear = Demo.ArchiveBytes();
    // The preparer keeps next year's clients in a folder of their own.
    const QString nextYear = Demo.Bed.Folder() + u"/2025"_s;
    ASSERT_TRUE(QDir().mkpath(nextYear));

    TfmMainMenu* page = List();
    ASSERT_TRUE(page);
    Select(*page, {Demo.ClientFile(), last});
    EXPECT_FALSE(page->findChild<QPushButton*>(u"btDelete"_s)->isEnabled()) << "which one would it delete?";
    page->DeleteSelected();
    ASSERT_TRUE(QFileInfo::exists(last + u".prm"_s)) << "the Delete key deleted one of several selected";
    ASSERT_TRUE(page->RolloverAction()->isEnabled());
    QString offered;
    page->AskRolloverFolder = [&offered, &nextYear](const QString& suggested) {
        offered = suggested;
        return nextYear;
    };
    Demo.TakeMessages();
    page->RolloverAction()->trigger();

    // What is offered is where next year's program keeps its clients, made
    // or not.
    EXPECT_EQ(offered, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Parven25/clients"_s);
    const QString report = Demo.TakeMessages();
    EXPECT_TRUE(report.contains(u"Riverside Community Food Bank (DEMOFOUN): rolled over"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Riverside Community Food Bank (DEMOFOUN): rolled over; with its depreciation"_s))
        << report.toStdString();
    EXPECT_TRUE(report.contains(u"Last Year Society (LASTYEAR): skipped: final return"_s)) << report.toStdString();
    // Named as next year's program looks for them.
    EXPECT_EQ(FilesIn(nextYear), (QStringList{u"DEMOFOUN.prm"_s, u"DEMOFOUN25Z"_s}));
    QStringList rolledEntries = TClientZipFile(nextYear + u"/DEMOFOUN25Z"_s).EntryNames();
    rolledEntries.sort();
    EXPECT_EQ(rolledEntries, (QStringList{u"DEMOFOUN25B"_s, u"DEMOFOUN25D"_s, u"DEMOFOUN25N"_s}));
    EXPECT_EQ(Demo.ArchiveBytes(), thisYear);

    TPrmFile rolled;
    rolled.Load(nextYear + u"/DEMOFOUN"_s);
    EXPECT_EQ(rolled.Name, u"Riverside Community Food Bank"_s);
    EXPECT_EQ(rolled.SSNorFEIN, u"52-1234567"_s);
    QSettings rolledPrm(nextYear + u"/DEMOFOUN.prm"_s, QSettings::IniFormat);
    EXPECT_FALSE(rolledPrm.contains(u"Status/1"_s));
    EXPECT_EQ(Demo.Api().GetClFile(), QString()) << "the host is left on no client";
}

TEST_F(ClientListRollover, AClientThatCannotBeRolledLeavesNothingInNextYearsFolder)
{
    Prepare();
    const QString noData = Demo.Bed.AddClient(u"NODATA"_s, u"No Data Yet Inc"_s, u'E');
    QTemporaryDir held;
    struct TCase {
        const char16_t* Name;
        QString Client;
        QString Folder;
        std::function<void()> Before;
        const char16_t* Says;
    };
    const TCase cases[] = {
        {u"no data file", noData, Next.path(), {}, u"No Data Yet Inc (NODATA): not rolled over: no 990 data file for 2024"},
        {u"this year's folder", Demo.ClientFile(), Demo.Bed.ClientFolder(), {},
         u"Riverside Community Food Bank (DEMOFOUN): not rolled over: "},
        {u"next year's work begun",
         Demo.ClientFile(),
         held.path(),
         [&held] {
             QFile begun(held.filePath(u"DEMOFOUN.prm"_s));
             begun.open(QIODevice::WriteOnly);
             begun.write("[Client]\nName=Begun\nClientType=E\n");
         },
         u"Riverside Community Food Bank (DEMOFOUN): not rolled over: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        if (c.Before)
            c.Before();
        const QStringList before = FilesIn(c.Folder);
        const QByteArray thisYear = Demo.ArchiveBytes();
        const auto results = Demo.Api().RollOverClients({c.Client}, c.Folder);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Outcome, TTaxInterface::TRolloverResult::Failed);
        EXPECT_TRUE(TTaxInterface::RolloverReport(results).startsWith(QString::fromUtf16(c.Says)))
            << TTaxInterface::RolloverReport(results).toStdString();
        EXPECT_EQ(FilesIn(c.Folder), before);
        EXPECT_EQ(Demo.ArchiveBytes(), thisYear);
    }
}

// Schedule A Part II's lines of five years, oldest first.
std::vector<std::vector<TCalcElement*>> SupportYears(TDm990SchA& a)
{
    return {{a.ceA2PubSupGiftGrantPrior4, a.ceA2PubSupGiftGrantPrior3, a.ceA2PubSupGiftGrantPrior2,
             a.ceA2PubSupGiftGrantPrior1, a.ceA2PubSupGiftGrantCurYr},
            {a.ceA2PubSupTaxRevPrior4, a.ceA2PubSupTaxRevPrior3, a.ceA2PubSupTaxRevPrior2, a.ceA2PubSupTaxRevPrior1,
             a.ceA2PubSupTaxRevCurYr},
            {a.ceA2PubSupValSVCPrior4, a.ceA2PubSupValSVCPrior3, a.ceA2PubSupValSVCPrior2, a.ceA2PubSupValSVCPrior1,
             a.ceA2PubSupValSVCCurYr},
            {a.ceA2TotSupGrosIncPrior4, a.ceA2TotSupGrosIncPrior3, a.ceA2TotSupGrosIncPrior2,
             a.ceA2TotSupGrosIncPrior1, a.ceA2TotSupGrosIncCurYr},
            {a.ceA2TotSupNetIncPrior4, a.ceA2TotSupNetIncPrior3, a.ceA2TotSupNetIncPrior2, a.ceA2TotSupNetIncPrior1,
             a.ceA2TotSupNetIncCurYr},
            {a.ceA2TotSupOthrIncPrior4, a.ceA2TotSupOthrIncPrior3, a.ceA2TotSupOthrIncPrior2,
             a.ceA2TotSupOthrIncPrior1, a.ceA2TotSupOthrIncCurYr}};
}

// The food bank rolled from the client list of a new session, where no
// client has loaded the depreciation program yet, and opened by next year's
// program: each figure stands as next year's return starts it.
TEST_F(ClientListRollover, TheRolledFoodBankStartsNextYearFromThisYearsFigures)
{
    Prepare([](TDmNClc&) {
        // Line 5 of this year's five years.
        Dm990SchA->ceA2ExceedsPers2Pct->SetText(u"12000"_s);
    });
    ASSERT_TRUE(Demo.Open());
    const TDmNClc& n = *DmNClc;
    const QString otherExpenses = n.ceSumOthExp->Text();
    const QString depreciation = Cell(n.soFuncExp, 0, u"Depreciation");
    const QString netFixedAssets = n.cc3IVNetFAB->Text();
    const QString publicSupport = Dm990SchA->ceA2PublicSupCurYr->Text();
    std::vector<QStringList> support;
    for (const auto& line : SupportYears(*Dm990SchA)) {
        support.emplace_back();
        for (const TCalcElement* year : line)
            support.back() << year->Text();
    }
    ASSERT_FALSE(depreciation.isEmpty());
    ASSERT_FALSE(netFixedAssets.isEmpty());
    ASSERT_FALSE(n.ce3IVFA->Text().isEmpty()) << "the year's cost of land, buildings and equipment";
    ASSERT_FALSE(support[0][4].isEmpty()) << "this year's gifts and grants";
    ASSERT_TRUE(Demo.Close());

    Demo.Restart();
    const auto results = Demo.Api().RollOverClients({Demo.ClientFile()}, Next.path());
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].Outcome, TTaxInterface::TRolloverResult::Rolled) << TTaxInterface::RolloverReport(results).toStdString();

    // This year's program does not take next year's return for its own.
    {
        Demo.Return();
        Demo.Api().SetTempClFile(RolledClient());
        EXPECT_THROW(DmNClc->LoadF(RolledClient() + u"25N"_s), EBadDataFile);
    }
    NextYear.emplace(Demo.Api());
    Demo.Api().OpenClient(RolledClient());
    ASSERT_TRUE(Demo.Api().GetPack(prExempt)->ClientOpen()) << Demo.TakeMessages().toStdString();
    const TDmNClc& r = *DmNClc;

    // Part I line 17, prior year: this year's other expenses, depreciation and all.
    EXPECT_EQ(r.ceSumOthExpPrior->Text(), otherExpenses);
    // Part IX line 22: next year's depreciation from the register stands in
    // column (A) alone until the preparer splits it.
    EXPECT_FALSE(Cell(r.soFuncExp, 0, u"Depreciation").isEmpty()) << "next year's program read no depreciation";
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(Cell(r.soFuncExp, column, u"Depreciation"), QString()) << "column " << column;
    // Part X line 10: this year's end is next year's beginning; the end of
    // next year is not known yet.
    EXPECT_EQ(r.ce3IVNetFAA->Text(), netFixedAssets);
    for (const TCalcElement* end : {r.ce3IVFA, r.ce3IVFAAccumDepr, r.cc3IVNetFAB})
        EXPECT_EQ(end->Text(), QString()) << end->CalcPath().toStdString();
    // Schedule A Part II: each line moves one year back, the new year's
    // column is empty, its years are named for next year, and line 5 is
    // figured again over the new five years.
    const auto rolled = SupportYears(*Dm990SchA);
    for (size_t line = 0; line < rolled.size(); ++line) {
        SCOPED_TRACE(line);
        for (int year = 0; year < 4; ++year)
            EXPECT_EQ(rolled[line][size_t(year)]->Text(), support[line][year + 1]) << "column " << year;
        EXPECT_EQ(rolled[line][4]->Text(), QString());
    }
    EXPECT_EQ(Dm990SchA->ceA2ExceedsPers2Pct->Text(), QString());
    EXPECT_EQ(Dm990SchA->ceA2PublicSupPriorYr->Text(), publicSupport);
    Demo.Return().SetActivePage(Demo.Forms().InputSchA2);
    QStringList headings;
    for (const char16_t* name : {u"GenLabel1", u"GenLabel6"})
        if (const auto* label = Demo.Window()->findChild<QLabel*>(QString::fromUtf16(name)))
            headings << label->text();
    EXPECT_EQ(headings, (QStringList{u"(a) 2021"_s, u"(e) 2025"_s}));
    EXPECT_TRUE(Demo.Close());
}

}  // namespace

