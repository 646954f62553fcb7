// The Form 8868 page of the demo food bank: the extension of its 990 (and,
// made a 990-T, of its 990-T).
#include "modules/exempt/pages/Fm8868_16.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/efile/PdfAttachDlg.h"
#include "host/runtime/calc/CalcFileFormat.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/DateFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A data file's document written as the program writes it: its checksum
// last, over every byte before it.
QByteArray SignedCalcBytes(QJsonObject document)
{
    // Any existing checksum is dropped first, so the new one is computed only over the rest of the
    // document and is written just once, as the last member.
    document.remove(u"checksum"_s);
    QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Compact);
    // The compact JSON ends with the object's closing brace; chopping it leaves the object open,
    // so the hash covers exactly the bytes that will stand before the checksum member, and the
    // appended suffix closes the object again.
    bytes.chop(1);
    return bytes + ",\"checksum\":\"" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "\"}";
}

// Each test starts from a 990 return whose year ends on 12/31/24, recalculated so that derived
// fields such as the year's beginning already follow. The helpers read and write the Form 8868 row
// of the return's current program.
class Form8868Page : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 8868 descriptor names the page through the federal 8868 module.
        if (Bed.Forms().Input8868->PageForm.isEmpty() && !Bed.Forms().Input8868->OnGetClassName)
            Bed.Forms().Input8868->PageForm = u"TFm8868_16"_s;
        DmNClc->ceGenReturnType->SetText(u"990"_s);
        DmNClc->ceFYEnd->SetText(u"12/31/24"_s);
        DmNClc->ceGenShort->SetText(QString());
        // RecalcAll makes the fields derived from the year end (ceFYBegin among them) current
        // before any test reads them.
        DmNClc->RecalcAll();
    }
    // Some tests switch the return to a 990-T, which would change the program and so the key of
    // the next test's row.
    void TearDown() override { DmNClc->ceGenReturnType->SetText(u"990"_s); }
    // Key, Row and Field are worked out again on every call, so they follow a change of program
    // and any row that is added or deleted. Row is -1 when the return has no row.
    QString Key() const { return TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()); }
    int Row() const { return Dm8868->cs8868->FindProgAndExtPage(Key()); }
    ICalcElement* Field(const char16_t* name) { return Dm8868->so8868->GetSchItem(Row(), QStringView(name)); }
    // The extension row as the preparer last left it, or a new one.
    void Extension(const QString& type, bool file, bool printed = false)
    {
        // An existing row is reused, so its other fields stay as the preparer left them; only a
        // new row gets its ID set to the key.
        int row = Row();
        if (row < 0) {
            row = Dm8868->so8868->AddRow();
            Dm8868->so8868->GetSchItem(row, u"ID")->SetText(Key());
        }
        Dm8868->so8868->GetSchItem(row, u"ExtType")->SetText(type);
        // FileIt holds "Y" or "N", while Printed holds "Y" or stays empty.
        Dm8868->so8868->GetSchItem(row, u"FileIt")->SetText(file ? u"Y"_s : u"N"_s);
        Dm8868->so8868->GetSchItem(row, u"Printed")->SetText(printed ? u"Y"_s : QString());
    }
    void DropExtension()
    {
        // Lets a test start with no extension row at all, for example to check what a bare visit
        // adds.
        if (Row() >= 0)
            Dm8868->so8868->DeleteRecord(Row());
    }
    TFm8868_16* Turn()
    {
        // The page is reached from the input page in use: Z1 when it is in use, otherwise Part 1.
        TQoformInfo* before = Bed.Forms().InputZ1->InUse() ? Bed.Forms().InputZ1 : Bed.Forms().InputPart1;
        auto* page = dynamic_cast<TFm8868_16*>(Bed.TurnFrom(before, Bed.Forms().Input8868));
        // EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT; a
        // failed cast returns nullptr and is reported.
        EXPECT_NE(page, nullptr);
        return page;
    }

    // Outlives the host, whose closing may still refuse an entry.
    TMessageCatcher Messages;
    TPageBed Bed;
};

// Opening the page makes a row with a default type; leaving it without entries removes that row
// again, while any entry keeps it.
TEST_F(Form8868Page, AVisitWithoutEntriesLeavesNoExtensionBehind)
{
    DropExtension();
    const int rows = Dm8868->so8868->RowCount();
    Turn();
    ASSERT_GE(Row(), 0) << "the page works on a row of its return";
    // The default type depends on ceFile990EZ: "Form 990-EZ" when it is true, otherwise "Form
    // 990".
    EXPECT_EQ(Field(u"ExtType")->Text(), DmNClc->ceFile990EZ->AsBoolean() ? u"Form 990-EZ"_s : u"Form 990"_s);
    Bed.Turn(Bed.Forms().DemoType);
    EXPECT_EQ(Row(), -1);
    // The row count matches the count taken before the visit, so leaving the page removed the row
    // it added rather than adding a second one.
    EXPECT_EQ(Dm8868->so8868->RowCount(), rows);
    // Coming back works on a row again, and an entry keeps it.
    Turn();
    Bed.Control<TQoCheckBox>(u"cbFileY"_s)->click();
    EXPECT_EQ(Field(u"FileIt")->Text(), u"Y"_s);
    // The Tab key ends the edit, which fires the exit handler that writes the text into the row's
    // Books field.
    Bed.Type(u"SEdit26", u"Marta Ruiz"_s, Qt::Key_Tab);
    EXPECT_EQ(Field(u"Books")->Text(), u"Marta Ruiz"_s);
    Bed.Turn(Bed.Forms().DemoType);
    ASSERT_GE(Row(), 0);
    EXPECT_EQ(Field(u"Books")->Text(), u"Marta Ruiz"_s);
}

// A 12/31 year end shows as a calendar year. A 06/30 year end shows as a fiscal year for the 990
// types, but as a calendar year for Form 1041-A and Form 5227.
TEST_F(Form8868Page, TheTaxPeriodShowsAsCalendarOrFiscalYear)
{
    const struct {
        const char16_t* YearEnd;
        const char16_t* Type;
        bool Calendar;
    } cases[] = {
        {u"12/31/24", u"Form 990/Form 990-EZ", true},
        {u"06/30/24", u"Form 990/Form 990-EZ", false},
        {u"06/30/24", u"Form 1041-A", true},
        {u"06/30/24", u"Form 5227", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.YearEnd).toStdString() + " " + QString::fromUtf16(c.Type).toStdString());
        // The year end is changed and recalculated before the row is set up, so that ceFYBegin,
        // which the fiscal case compares against, already follows it.
        DmNClc->ceFYEnd->SetText(QString::fromUtf16(c.YearEnd));
        DmNClc->RecalcAll();
        Extension(QString::fromUtf16(c.Type), true);
        Turn();
        EXPECT_EQ(!Bed.Control<QWidget>(u"lbCalendar")->isHidden(), c.Calendar);
        EXPECT_EQ(!Bed.Control<QWidget>(u"lbTYBegin")->isHidden(), !c.Calendar);
        // In the calendar case only the year edit is filled ("2024"); in the fiscal case it stays
        // empty and the beginning and end edits take ceFYBegin and ceFYEnd.
        EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), c.Calendar ? u"2024"_s : QString());
        EXPECT_EQ(Bed.Edit(u"SEdit5")->text(), c.Calendar ? QString() : DmNClc->ceFYEnd->Text());
        EXPECT_EQ(Bed.Edit(u"SEdit3")->text(), c.Calendar ? QString() : DmNClc->ceFYBegin->Text());
    }
}

// The payment part (Panel2) shows for 990-PF and 4720 extensions and stays hidden for the
// 990/990-EZ, 5227 and 8870 types.
TEST_F(Form8868Page, ThePaymentPartShowsForReturnsThatOweATentativeTax)
{
    const struct {
        const char16_t* Type;
        bool Payment;
    } cases[] = {{u"Form 990/Form 990-EZ", false}, {u"Form 990-PF", true}, {u"Form 4720", true},
                 {u"Form 5227", false}, {u"Form 8870", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Type).toStdString());
        Extension(QString::fromUtf16(c.Type), true);
        Turn();
        EXPECT_EQ(!Bed.Control<QWidget>(u"Panel2")->isHidden(), c.Payment);
        if (c.Payment) {
            EXPECT_TRUE(Bed.Enabled(u"SEdit7"));
            // When the panel shows, SEdit7 takes entries, while SEdit41 stays read-only.
            EXPECT_TRUE(Bed.Edit(u"SEdit41")->isReadOnly());
        }
    }
    // Picking another type on the page shows or hides the part at once.
    Extension(u"Form 990/Form 990-EZ"_s, true);
    Turn();
    auto* type = Bed.Control<TQoComboBox>(u"cmExtType"_s);
    const int pf = type->findText(u"Form 990-PF"_s);
    ASSERT_GE(pf, 0);
    type->setCurrentIndex(pf);
    // In Qt, setCurrentIndex does not emit activated, which fires only on user choice; emitting it
    // directly runs the page's handler just as a preparer's pick would.
    type->activated(pf);
    EXPECT_EQ(Field(u"ExtType")->Text(), u"Form 990-PF"_s);
    EXPECT_FALSE(Bed.Control<QWidget>(u"Panel2")->isHidden());
    // A printed extension is kept as printed: nothing of it opens.
    Extension(u"Form 990-PF"_s, true, true);
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"SEdit7"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit26"));
}

TEST_F(Form8868Page, FilingTheExtensionAnewClearsItsDateUnlessPrinted)
{
    // Each pass starts from a row that is not filed and carries a stored date of 11/15/25, so the
    // click shows whether that date is replaced.
    for (const bool printed : {false, true}) {
        SCOPED_TRACE(printed ? "printed" : "not printed");
        Extension(u"Form 990/Form 990-EZ"_s, false, printed);
        Field(u"ExtDate")->SetText(u"11/15/25"_s);
        Turn();
        Bed.Control<TQoCheckBox>(u"cbFileY"_s)->click();
        // Filed anew: the due date six months on, at once on line 1.
        EXPECT_EQ(Field(u"ExtDate")->Text(), printed ? u"11/15/25"_s : u"11/17/25"_s);
        EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit11"_s)->text(), printed ? u"11/15/25"_s : u"11/17/25"_s);
        EXPECT_EQ(Bed.Enabled(u"SEdit26"), !printed);
    }
}

TEST_F(Form8868Page, TheExtensionDateMustNotComeBeforeTheYearEnd)
{
    Extension(u"Form 990/Form 990-EZ"_s, true);
    // An empty date is filled in as the page opens; the test records that value so it can show
    // that a refused entry leaves it unchanged.
    Field(u"ExtDate")->SetText(QString());
    Turn();
    // Dated when the page was turned to; a refused entry leaves that date.
    const QString dated = Field(u"ExtDate")->Text();
    EXPECT_EQ(dated, u"11/17/25"_s);
    // 123024 is one day before the 12/31/24 year end, so the entry is refused with exactly one
    // message. 123124, the year end itself, is accepted, which shows that a date equal to the year
    // end passes.
    Bed.Type(u"SEdit11", u"123024"_s, Qt::Key_Tab);
    EXPECT_EQ(Field(u"ExtDate")->Text(), dated);
    // Take returns the messages caught so far and clears them, so each check sees only the
    // messages of the entry just typed.
    const QStringList told = Messages.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front(), u"Date must be after Year End Date"_s);
    Bed.Type(u"SEdit11", u"123124"_s, Qt::Key_Tab);
    EXPECT_EQ(Field(u"ExtDate")->Text(), u"12/31/24"_s);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

TEST_F(Form8868Page, OnA990TTheTaxYearMayBeginUpToTenDaysEarly)
{
    // With a 990T return the program becomes "T", so Key and Row now find the 990-T row, not the
    // 990 one.
    DmNClc->ceGenReturnType->SetText(u"990T"_s);
    DmNClc->RecalcAll();
    ASSERT_EQ(Dm8868->cs8868->GetProg(), u"T"_s);
    Extension(u"Form 990-T - Corporation"_s, true);
    Turn();
    EXPECT_FALSE(Bed.Edit(u"SEdit3")->isReadOnly());
    const QDate begin = DmNClc->ceFYBegin->AsDate();
    ASSERT_TRUE(begin.isValid());
    // Dates are typed as the preparer types them: month, day and year, without the slashes.
    const auto typed = [](const QDate& date) { return DateIntoMDY(date).remove(u'/'); };
    // Eleven days before ceFYBegin is refused and the field is left empty; ten days before is
    // accepted and stored. So the limit is ten days, inclusive.
    Bed.Type(u"SEdit3", typed(begin.addDays(-11)), Qt::Key_Tab);
    EXPECT_TRUE(Field(u"FYBegin")->Text().isEmpty());
    const QStringList told = Messages.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(u"Date should be after beginning of the year("_s));
    Bed.Type(u"SEdit3", typed(begin.addDays(-10)), Qt::Key_Tab);
    EXPECT_EQ(Field(u"FYBegin")->AsDate(), begin.addDays(-10));
    EXPECT_TRUE(Messages.Take().isEmpty());
    EXPECT_FALSE(Bed.Control<QWidget>(u"Panel2")->isHidden()) << "a 990-T extension carries its tax";
}

// The list depends on both the return type and the year: a 2020 990 offers Form 990-BL and a 2024
// 990 does not, while a 990T's list starts with the 401(a)/401(b) entry.
TEST_F(Form8868Page, TheTypesOfferedFollowTheReturn)
{
    const struct {
        const char16_t* ReturnType;
        int Year;
        bool Bl;
        const char16_t* First;
    } cases[] = {{u"990", 2020, true, u"Form 990/Form 990-EZ"},
                 {u"990", 2024, false, u"Form 990/Form 990-EZ"},
                 {u"990T", 2024, false, u"Form 990-T - 401(a) or 401(b)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        DmNClc->ceGenReturnType->SetText(QString::fromUtf16(c.ReturnType));
        Bed.Demo.Api().SetReturnYear(c.Year);
        Turn();
        auto* type = Bed.Control<TQoComboBox>(u"cmExtType"_s);
        EXPECT_EQ(type->itemText(0), QString::fromUtf16(c.First));
        EXPECT_EQ(type->findText(u"Form 990-BL"_s) >= 0, c.Bl);
        // The fixture does not restore the year, so each pass sets it back itself; the checks
        // above are EXPECTs, so this line is still reached after a failure.
        Bed.Demo.Api().SetReturnYear(2024);
    }
}

TEST_F(Form8868Page, TheGroupMembersAreListedWithTheRowOnceAGroupNumberIsEntered)
{
    RegisterGridDialogClasses();
    // The scope guard unregisters the dialog classes even when an ASSERT below leaves the test
    // early.
    const auto unregister = qScopeGuard([] { UnRegisterGridDialogClasses(); });
    Extension(u"Form 990/Form 990-EZ"_s, true);
    Field(u"GroupNum")->SetText(QString());
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"sbFEIN1")) << "no group, no members";
    Bed.Type(u"SEdit2", u"1234"_s, Qt::Key_Tab);
    ASSERT_TRUE(Bed.Enabled(u"sbFEIN1"));
    TCalcSchedule* members = Dm8868->GroupMembers(Row());
    ASSERT_NE(members, nullptr);
    // The cancelled pass runs first: the member that its dialog adds is gone afterwards, so Cancel
    // discards what was entered. The OK pass then keeps one member and SEdit51 reads "Attached".
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancelled");
        TDialogDriver driver([&](TQoDialog* dialog) {
            EXPECT_NE(dynamic_cast<TFmDgNameFEIN*>(dialog), nullptr);
            EXPECT_EQ(dialog->windowTitle(), u"Name and EIN of groups to be included in extension"_s);
            const int row = members->AddRow();
            members->GetSchItem(row, u"Name")->SetText(u"Riverside Pantry East"_s);
            members->GetSchItem(row, u"FEIN")->SetText(u"98-7654321"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(Bed.Control<QWidget>(u"sbFEIN1"));
        // Any messages caught are joined into the failure text, so a dialog that never opened
        // shows why.
        EXPECT_EQ(driver.Shown, 1) << Messages.Messages.join(u" | "_s).toStdString();
        EXPECT_EQ(members->RowCount(), ok ? 1 : 0);
        EXPECT_EQ(Bed.Edit(u"SEdit51")->text(), ok ? u"Attached"_s : QString());
    }
    EXPECT_TRUE(Dm8868->ForPartOfGroup(Row()));
    // The members keep the row the page would otherwise drop as empty.
    Field(u"FileIt")->SetText(QString());
    Field(u"GroupNum")->SetText(QString());
    Bed.Turn(Bed.Forms().DemoType);
    ASSERT_GE(Row(), 0);
    EXPECT_EQ(Dm8868->GroupMembers(Row())->GetSchItem(0, u"Name")->Text(), u"Riverside Pantry East"_s);
}

TEST_F(Form8868Page, TheBooksKeptAbroadTakeTheirForeignAddressInTheRow)
{
    Extension(u"Form 990/Form 990-EZ"_s, true);
    Turn();
    EXPECT_FALSE(Bed.Shown(u"sbForeign"));
    ASSERT_TRUE(Bed.Enabled(u"cmState1"));
    // Picked from the list as a preparer picks it.
    auto* state = Bed.Control<TQoComboBox>(u"cmState1"_s);
    // The state is found by the start of its list text, since the entry text may carry more than
    // the code.
    const int foreign = state->findText(u"OC"_s, Qt::MatchStartsWith);
    ASSERT_GE(foreign, 0);
    state->setCurrentIndex(foreign);
    Q_EMIT state->activated(foreign);
    EXPECT_EQ(Field(u"BooksState")->Text(), u"OC"_s) << Messages.Messages.join(u" | "_s).toStdString();
    ASSERT_TRUE(Bed.Shown(u"sbForeign"));
    // Once the state picked is foreign, the page shows the foreign-address button and disables the
    // ZIP edit.
    EXPECT_FALSE(Bed.Enabled(u"edZip"));
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* address = dynamic_cast<TFmForeignAddress*>(dialog);
        ASSERT_NE(address, nullptr);
        TPageBed::Type(address->edCity, u"Toronto"_s);
        TPageBed::Type(address->edProvince, u"Ontario"_s);
        address->cmCountry->SetValue(u"CA"_s);
        TPageBed::Type(address->edPostalCode, u"M5H 1A1"_s);
        dialog->OkClick();
    });
    Bed.Click(Bed.Control<QWidget>(u"sbForeign"));
    EXPECT_EQ(driver.Shown, 1) << Messages.Messages.join(u" | "_s).toStdString();
    // Each of the four values entered in the dialog lands in its own Books field of the row.
    EXPECT_EQ(Field(u"BooksCity")->Text(), u"Toronto"_s);
    EXPECT_EQ(Field(u"BooksProvince")->Text(), u"Ontario"_s);
    EXPECT_EQ(Field(u"BooksCountry")->Text(), u"CA"_s);
    EXPECT_EQ(Field(u"BooksForZip")->Text(), u"M5H 1A1"_s);
}

TEST_F(Form8868Page, AttachPdfsKeepsTheDocumentsTheExtensionIsEFiledWith)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"board resolution.pdf"_s);
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.7\n%%EOF\n");
    }
    // The PDF table is cleared so that only this test's attachment can appear in the lists checked
    // below.
    DmFed->soPDFFiles->Clear();
    Extension(u"Form 990/Form 990-EZ"_s, true);
    Turn();
    auto* attach = Bed.Control<QPushButton>(u"bbAttach"_s);
    ASSERT_NE(attach, nullptr);
    EXPECT_EQ(attach->text(), u"Attach PDF(s)"_s);
    EXPECT_EQ(attach->toolTip(), u"Attach a pdf file to this extension"_s);
    QWidget* owner = nullptr;
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* attachments = dynamic_cast<TFmDgPdfAttachment*>(dialog);
        ASSERT_NE(attachments, nullptr);
        owner = dialog->parentWidget();
        // The dialog works on the "8868" attachments, which keeps them apart from the return's own
        // attachments checked last.
        EXPECT_EQ(attachments->Prog(), u"8868"_s);
        attachments->cmDescription->setEditText(u"Board resolution"_s);
        attachments->edFileName->setText(pdf);
        attachments->bbAdd->click();
        dialog->OkClick();
    });
    Bed.Click(attach);
    EXPECT_EQ(driver.Shown, 1) << Messages.Messages.join(u" | "_s).toStdString();
    EXPECT_EQ(owner, Bed.Page()) << "the page owns the dialog";
    // No attachment dialog is left among the page's children once the click returns.
    EXPECT_TRUE(Bed.Page()->findChildren<TFmDgPdfAttachment*>().isEmpty()) << "released after it closed";
    EXPECT_EQ(GetPDFAttachmentNames(u"8868"_s), QStringList{pdf});
    EXPECT_EQ(GetPDFAttachmentNames(u"990"_s), QStringList()) << "the return's own attachments are apart";
}

TEST_F(Form8868Page, AFileWrittenBeforeTheMembersAndTheForeignBooksLoadsAndKeepsThemOnce)
{
    Extension(u"Form 990/Form 990-EZ"_s, true);
    Field(u"BooksCountry")->SetText(u"CA"_s);
    Field(u"BooksProvince")->SetText(u"Ontario"_s);
    TCalcSchedule* members = Dm8868->GroupMembers(Row());
    members->GetSchItem(members->AddRow(), u"Name")->SetText(u"Riverside Pantry East"_s);
    TCalcFile& file = *DmNClc->df990;
    // WriteCalcBytes gives the file as it would be saved; it is the starting point for both the
    // round trip and the older-file copy.
    const QByteArray saved = WriteCalcBytes(file);

    // Round trip: what was entered comes back.
    Field(u"BooksCountry")->SetText(QString());
    members->Clear();
    LoadCalcBytes(file, saved, u"round trip"_s, 0);
    EXPECT_EQ(Field(u"BooksCountry")->Text(), u"CA"_s);
    EXPECT_EQ(Field(u"BooksProvince")->Text(), u"Ontario"_s);
    ASSERT_EQ(Dm8868->GroupMembers(Row())->RowCount(), 1);
    EXPECT_EQ(Dm8868->GroupMembers(Row())->GetSchItem(0, u"Name")->Text(), u"Riverside Pantry East"_s);

    // The same file as a version without those columns wrote it.
    QJsonObject document = QJsonDocument::fromJson(saved).object();
    ASSERT_FALSE(document.isEmpty());
    QJsonArray records = document[u"records"_s].toArray();
    bool found = false;
    // Only the FORM8868$ record is rewritten. Its columns lose the three foreign-books fields and
    // the group table, and each row keeps just the cells at the indexes that remain.
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records[i].toObject();
        if (record[u"tag"_s].toString() != u"FORM8868$"_s)
            continue;
        QJsonObject table = record[u"table"_s].toObject();
        const QJsonArray columns = table[u"columns"_s].toArray();
        QJsonArray oldColumns;
        QList<int> keep;
        for (qsizetype c = 0; c < columns.size(); ++c)
            if (!QStringList{u"BooksProvince"_s, u"BooksCountry"_s, u"BooksForZip"_s, u"so8868Groups"_s}.contains(
                    columns[c].toString())) {
                oldColumns.append(columns[c]);
                keep << int(c);
            }
        QJsonArray oldRows;
        for (const QJsonValue& row : table[u"rows"_s].toArray()) {
            QJsonArray oldRow;
            const QJsonArray cells = row.toArray();
            for (int c : keep)
                oldRow.append(c < cells.size() ? cells[c] : QJsonValue(QString()));
            oldRows.append(oldRow);
        }
        table[u"columns"_s] = oldColumns;
        table[u"rows"_s] = oldRows;
        record[u"table"_s] = table;
        records[i] = record;
        found = true;
    }
    ASSERT_TRUE(found) << "the extension is stored in the return's file";
    document[u"records"_s] = records;
    // The edited document is signed again in the same way the program writes it, since its bytes
    // have changed.
    const QByteArray older = SignedCalcBytes(document);
    LoadCalcBytes(file, older, u"older file"_s, 0);
    ASSERT_GE(Row(), 0);
    // The fields that the older file still holds load as before, while those that it lacks come
    // back empty and the member list comes back with no rows.
    EXPECT_EQ(Field(u"FileIt")->Text(), u"Y"_s) << "the rest of the row is read";
    EXPECT_EQ(Field(u"BooksCountry")->Text(), QString());
    EXPECT_EQ(Field(u"BooksProvince")->Text(), QString());
    EXPECT_EQ(Dm8868->GroupMembers(Row())->RowCount(), 0);
}

TEST_F(Form8868Page, ReadsLikeTheForm)
{
    Extension(u"Form 990-PF"_s, true);
    TPageForm* page = Turn();
    page->resize(1000, 1300);
    // Processing the pending events lets the resized layout settle before the page is grabbed into
    // an image.
    QApplication::processEvents();
    page->grab().save(u"/tmp/p5_8868.png"_s);
    EXPECT_EQ(page->HelpContext, 22);
    EXPECT_EQ(page->InsContext, 9055);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbTitle"_s)->text(), u"Application for Extension of Time to File - Form 990"_s);
}

}  // namespace
