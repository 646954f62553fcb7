/*
 * Tests the new-client checks, the choice of a base name, the writing and changing of permanent
 * files, and the dialog built on them. GoodEntry gives an entry CheckNewClient accepts, and
 * BadEntries spoils it one way per row. The same table is run through CheckNewClient,
 * CreateClient, UpdateClient and the dialog, so a row added there is tested in all four. Tests
 * that touch files use a QTemporaryDir or the test bed's client folder, then list that folder to
 * show what was written or left alone. Dialog tests read bed.Messages and bed.Questions and answer
 * every question with bed.ConfirmAnswer.
 */
#include "host/app/NewClient.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/PrmFile.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An exempt organization with a lower-case state and a nine-digit ZIP typed without its dash, so
// that tests also see the forms the file keeps: "IL" and "62701-1234", as the CreateClient test
// expects.
TNewClientEntry GoodEntry()
{
    TNewClientEntry entry;
    entry.Name = u"Riverside Community Food Bank"_s;
    entry.ClientType = u'E';
    entry.EIN = u"36-1234567"_s;
    entry.FYEndMonth = 6;
    entry.Address = u"1200 River Road"_s;
    entry.City = u"Springfield"_s;
    // The dialog keeps "il" as typed, and only the written file has it upper-cased.
    entry.State = u"il"_s;
    entry.Zip = u"627011234"_s;
    return entry;
}

// Hidden files are listed too, so a stray hidden file written by a refused entry still makes the
// folder non-empty.
QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// Every kind of input the dialog refuses, and the field it points at.
struct TBadEntry {
    const char* what;
    void (*spoil)(TNewClientEntry&);
    QString field;
    QString message = {};  // checked where given
};

// Each row breaks GoodEntry in one way only, so the field named is the one at fault. Some rows
// also change the type, to 'I' or 'C', because a number is judged by the type. The dialog test
// skips rows its controls cannot hold, and the UpdateClient test skips rows that leave type C.
// Nine zeros get the same message as a number of the wrong length. Blanks in the 3-2-4 grouping
// are refused for an exempt organization, while "12 3456789" passes. The last row is 37
// characters, one over ClientNameLength.
const TBadEntry BadEntries[] = {
    {"no name", [](TNewClientEntry& e) { e.Name = u"   "_s; }, u"edName"_s},
    {"unknown client type", [](TNewClientEntry& e) { e.ClientType = u'X'; }, u"cmClientType"_s},
    {"no client type", [](TNewClientEntry& e) { e.ClientType = QChar(); }, u"cmClientType"_s},
    {"EIN of eight digits", [](TNewClientEntry& e) { e.EIN = u"36-123456"_s; }, u"edEIN"_s},
    {"EIN of ten digits", [](TNewClientEntry& e) { e.EIN = u"36-12345678"_s; }, u"edEIN"_s},
    {"EIN with a letter", [](TNewClientEntry& e) { e.EIN = u"36-12345B7"_s; }, u"edEIN"_s},
    {"SSN of an individual too short", [](TNewClientEntry& e) { e.ClientType = u'I'; e.EIN = u"123-45-678"_s; },
     u"edEIN"_s},
    {"EIN of zeros", [](TNewClientEntry& e) { e.EIN = u"00-0000000"_s; }, u"edEIN"_s,
     u"The EIN must have nine digits, as 12-3456789."_s},
    {"SSN of zeros", [](TNewClientEntry& e) { e.ClientType = u'I'; e.EIN = u"000-00-0000"_s; }, u"edEIN"_s,
     u"The social security number must have nine digits, as 123-45-6789."_s},
    {"month 0", [](TNewClientEntry& e) { e.FYEndMonth = 0; }, u"cmFYEnd"_s},
    {"month 13", [](TNewClientEntry& e) { e.FYEndMonth = 13; }, u"cmFYEnd"_s},
    {"state not a code", [](TNewClientEntry& e) { e.State = u"XX"_s; }, u"edState"_s},
    {"state spelled out", [](TNewClientEntry& e) { e.State = u"Illinois"_s; }, u"edState"_s},
    {"ZIP of four digits", [](TNewClientEntry& e) { e.Zip = u"6270"_s; }, u"edZip"_s},
    {"ZIP of six digits", [](TNewClientEntry& e) { e.Zip = u"627011"_s; }, u"edZip"_s},
    {"ZIP with letters", [](TNewClientEntry& e) { e.Zip = u"62A01"_s; }, u"edZip"_s},
    {"ZIP of zeros", [](TNewClientEntry& e) { e.Zip = u"00000"_s; }, u"edZip"_s,
     u"The ZIP code must have 5 or 9 digits, as 12345 or 12345-6789."_s},
    {"nine-digit ZIP of zeros", [](TNewClientEntry& e) { e.Zip = u"00000-0000"_s; }, u"edZip"_s},
    {"SSN for a corporation", [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"123-45-6789"_s; }, u"edEIN"_s,
     u"123-45-6789 is a social security number. A client of type Corporation is known by its EIN, as 12-3456789."_s},
    {"SSN with blanks for an exempt organization", [](TNewClientEntry& e) { e.EIN = u"123 45 6789"_s; }, u"edEIN"_s},
    {"EIN grouped as no number is", [](TNewClientEntry& e) { e.EIN = u"1234-56789"_s; }, u"edEIN"_s,
     u"The EIN must have nine digits, as 12-3456789."_s},
    {"EIN for an individual", [](TNewClientEntry& e) { e.ClientType = u'I'; e.EIN = u"12-3456789"_s; }, u"edEIN"_s,
     u"The social security number must have nine digits, as 123-45-6789."_s},
    {"name longer than the returns take", [](TNewClientEntry& e) { e.Name = QString(37, u'N'); }, u"edName"_s,
     u"The client's name may have at most 36 characters, as the returns print it; this one has 37."_s},
};

TEST(CheckNewClient, RefusesEachKindOfBadInputAtItsField)
{
    // GoodEntry must pass first; the message is printed if it does not, so a broken baseline is
    // told apart from a failing row.
    EXPECT_TRUE(CheckNewClient(GoodEntry()).Message.isEmpty()) << CheckNewClient(GoodEntry()).Message.toStdString();
    for (const TBadEntry& bad : BadEntries) {
        // A fresh copy for each row, so one row's spoiling never leaks into the next.
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        const TEntryProblem problem = CheckNewClient(entry);
        EXPECT_FALSE(problem.Message.isEmpty()) << bad.what;
        EXPECT_EQ(problem.Field, bad.field) << bad.what;
        // Most rows only check that a message exists and where it points; the exact text is
        // compared only where a row gives one.
        if (!bad.message.isEmpty()) {
            EXPECT_EQ(problem.Message, bad.message) << bad.what;
        }
    }
}

// A name and a type alone pass: an empty number, state and ZIP are allowed to wait.
TEST(CheckNewClient, IdentifyingNumberStateAndZipMayWaitButNotTheName)
{
    TNewClientEntry entry;
    entry.Name = u"Harbor Marine Supply Inc"_s;
    entry.ClientType = u'C';
    EXPECT_TRUE(CheckNewClient(entry).Message.isEmpty());
    // CheckNewClient does not match the ZIP code to the state; that check is a question asked
    // later, and "OC" gets none.
    entry.State = u"OC"_s;  // a foreign address
    entry.Zip = u"12345-6789"_s;
    entry.EIN = u"12 3456789"_s;
    EXPECT_TRUE(CheckNewClient(entry).Message.isEmpty());
}

// Each type is paired with the number forms it accepts and the form the written file keeps. EIN
// types are regrouped 2-7 and individuals 3-2-4, with surrounding blanks dropped: " 12 3456789 "
// becomes "12-3456789".
TEST(CheckNewClient, EachClientTypeTakesItsOwnKindOfNumber)
{
    struct Case {
        char16_t type;
        QString number, shown;
    } cases[] = {
        {u'C', u"12-3456789"_s, u"12-3456789"_s},
        {u'C', u"123456789"_s, u"12-3456789"_s},
        {u'C', u" 12 3456789 "_s, u"12-3456789"_s},
        {u'E', u"52-1234567"_s, u"52-1234567"_s},
        // A partnership and an S corporation are known by their EIN too.
        {u'P', u"123456789"_s, u"12-3456789"_s},
        {u'S', u"98 7654321"_s, u"98-7654321"_s},
        {u'I', u"123-45-6789"_s, u"123-45-6789"_s},
        {u'I', u"123 45 6789"_s, u"123-45-6789"_s},
        {u'I', u"123456789"_s, u"123-45-6789"_s},
    };
    // Every case writes a client of the same name into this one folder; each gets its own free
    // base name, so none overwrites another.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        TNewClientEntry entry = GoodEntry();
        entry.ClientType = QChar(c.type);
        entry.EIN = c.number;
        const TEntryProblem problem = CheckNewClient(entry);
        EXPECT_TRUE(problem.Message.isEmpty()) << c.number.toStdString() << ": " << problem.Message.toStdString();
        TPrmFile prm;
        // Load takes the client file without extension, as CreateClient answers it.
        prm.Load(CreateClient(dir.path(), entry));
        EXPECT_EQ(prm.SSNorFEIN, c.shown) << c.number.toStdString();
    }
    // Exactly ClientNameLength characters is the most allowed; the 37-character row of BadEntries
    // is the first length refused.
    TNewClientEntry longest = GoodEntry();
    longest.Name = QString(ClientNameLength, u'N');
    EXPECT_TRUE(CheckNewClient(longest).Message.isEmpty());
    longest.Name = u"  "_s + longest.Name + u"  "_s;  // blanks around it are not kept
    EXPECT_TRUE(CheckNewClient(longest).Message.isEmpty());
}

TEST(NewClientBaseName, MadeFromTheNameAndFreeInTheFolder)
{
    QTemporaryDir dir;
    // Each file is created empty. The ".prm" files take their base names, and the archive and lock
    // files named as shown take ORPHAN and LOCKED. The ".txt" file takes nothing.
    for (const char* file : {"HARBORMA.prm", "HARBORM1.prm", "ORPHAN24Z", "LOCKED24Z.lck", "notes.txt"})
        QFile(dir.filePath(QString::fromLatin1(file))).open(QIODevice::WriteOnly);

    struct Case {
        QString name, base;
    } cases[] = {
        {u"Riverside Community Food Bank"_s, u"RIVERSID"_s},
        {u"A.B.C. Co"_s, u"ABCCO"_s},
        {u"Café Ñandú 7"_s, u"CAFENAND"_s},
        {u"!!!"_s, u"CLIENT"_s},
        {u"東京"_s, u"CLIENT"_s},
        {u"Harbor Marine Supply"_s, u"HARBORM2"_s},  // HARBORMA and HARBORM1 are taken
        {u"orphan"_s, u"ORPHAN1"_s},                 // its archive is still there
        {u"Locked"_s, u"LOCKED1"_s},                 // open elsewhere before its first save
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewClientBaseName(dir.path(), c.name), c.base) << c.name.toStdString();
}

TEST(NewClientBaseName, NumbersGrowIntoTheName)
{
    // ACME and ACME1 through ACME9 are all taken, so the number reaches two digits; ACME10 still
    // fits in 8 characters without cutting a letter.
    QTemporaryDir dir;
    QFile(dir.filePath(u"ACME.prm"_s)).open(QIODevice::WriteOnly);
    for (int i = 1; i <= 9; ++i)
        QFile(dir.filePath(u"ACME%1.prm"_s.arg(i))).open(QIODevice::WriteOnly);
    EXPECT_EQ(NewClientBaseName(dir.path(), u"Acme"_s), u"ACME10"_s);
}

TEST(CreateClient, WritesAPermanentFileUnderANewName)
{
    QTemporaryDir dir;
    // The answer has no extension, and the file on disk is RIVERSID.prm, as the dialog test lists.
    const QString first = CreateClient(dir.path(), GoodEntry());
    EXPECT_EQ(first, dir.filePath(u"RIVERSID"_s));
    TPrmFile prm;
    prm.Load(first);
    EXPECT_EQ(prm.Name, u"Riverside Community Food Bank"_s);
    EXPECT_EQ(prm.ClientType, u'E');
    EXPECT_EQ(prm.SSNorFEIN, u"36-1234567"_s);
    EXPECT_EQ(prm.FYEndMonth, 6);
    // The state is stored upper-cased and the nine-digit ZIP is stored with its dash, though
    // GoodEntry typed neither form.
    EXPECT_EQ(prm.State, u"IL"_s);
    EXPECT_EQ(prm.Zip, u"62701-1234"_s);

    TNewClientEntry individual = GoodEntry();
    individual.ClientType = u'I';
    individual.EIN = u"123456789"_s;
    // The same name again, with another type and number, must still get a new base name.
    const QString second = CreateClient(dir.path(), individual);
    EXPECT_EQ(second, dir.filePath(u"RIVERSI1"_s)) << "the same name never overwrites a client";
    prm.Load(second);
    EXPECT_EQ(prm.SSNorFEIN, u"123-45-6789"_s);
}

TEST(CreateClient, RefusedEntryWritesNothing)
{
    QTemporaryDir dir;
    // All refusals go to one folder, checked empty only at the end, so a file left by any row
    // fails the test.
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        EXPECT_THROW(CreateClient(dir.path(), entry), EInvalidEntry) << bad.what;
    }
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
}

TEST(TfmNewClient, RefusesBadInputWithAMessageAndWritesNothing)
{
    // Api is called before any dialog is made, as in every dialog test here.
    TAppTestBed bed;
    bed.Api();
    // One dialog serves all rows: a refusal must leave it open and usable for the next entry.
    TfmNewClient dialog(bed.ClientFolder());
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        dialog.SetEntry(entry);
        // The dialog's own controls cannot hold some of these (a type or
        // month not offered, a state code longer than two letters).
        const TNewClientEntry held = dialog.Entry();
        // Name is compared because the name field holds at most 36 characters, so the 37-character
        // row cannot be typed into it.
        if (held.ClientType != entry.ClientType || held.FYEndMonth != entry.FYEndMonth || held.State != entry.State
            || held.Name != entry.Name)
            continue;
        // Cleared per row so the check below sees exactly one warning, the one for this row.
        bed.Messages.clear();
        EXPECT_FALSE(dialog.TryAccept()) << bad.what;
        ASSERT_EQ(bed.Messages.size(), 1u) << bad.what;
        EXPECT_EQ(bed.Messages[0].Kind, TTaxInterface::TMessageKind::Warning);
        if (!bad.message.isEmpty()) {
            EXPECT_EQ(bed.Messages[0].Text, bad.message) << bad.what;
        }
        // A refusal neither accepts nor closes the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << bad.what;
    }
    EXPECT_TRUE(FilesIn(bed.ClientFolder()).isEmpty());

    // The good entry after all the refusals: state shown as typed, month 6 chosen, and exactly one
    // file written.
    dialog.SetEntry(GoodEntry());
    EXPECT_EQ(dialog.Entry().FYEndMonth, 6);
    EXPECT_EQ(dialog.Entry().State, u"il"_s);
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.CreatedClientFile(), bed.ClientFolder() + u"/RIVERSID"_s);
    EXPECT_EQ(FilesIn(bed.ClientFolder()), QStringList{u"RIVERSID.prm"_s});
}

// The dialog as the preparer meets it: each case fills the form, presses OK
// and answers the questions asked; the folder already holds a corporation.
TEST(TfmNewClient, ChecksAndQuestionsBeforeTheClientIsMade)
{
    struct Case {
        const char* what;
        void (*fill)(TNewClientEntry&);
        bool answer;            // to every question
        int questions;          // asked
        QString asked;          // part of the first question
        QString warning;        // the refusal, when one
        QString focus;          // where the preparer is sent back to; "" when made
        QString ein = {};       // as kept
    };
    // A refusal comes before any question, so refused cases ask 0. The number question needs the
    // same type and the same normalized number ("522345678" matches HARBORMA's 52-2345678). The
    // ZIP question needs a state it does not match; "OC" is asked nothing, and "md" with 21401
    // matches Maryland. In the last case, GoodEntry's IL ZIP under VA adds a second question after
    // the one about HARBORMA.
    const Case cases[] = {
        {"SSN for a corporation", [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"123-45-6789"_s; }, true, 0,
         {}, u"is a social security number"_s, u"edEIN"_s},
        {"SSN for an exempt organization", [](TNewClientEntry& e) { e.EIN = u"123-45-6789"_s; }, true, 0, {},
         u"A client of type Exempt Organization is known by its EIN"_s, u"edEIN"_s},
        {"EIN of a corporation typed without its dash",
         [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"987654321"_s; }, true, 0, {}, {}, {},
         u"98-7654321"_s},
        {"same EIN and type, not made", [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"522345678"_s; }, false,
         1, u"The client Harbor Marine Supply Inc (HARBORMA) has the same client type, Corporation, and the same "
            "EIN, 52-2345678. Create another client with this EIN?"_s,
         {}, u"edEIN"_s},
        {"same EIN and type, made all the same",
         [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"52-2345678"_s; }, true, 1, u"HARBORMA"_s, {}, {},
         u"52-2345678"_s},
        {"same EIN, other type", [](TNewClientEntry& e) { e.EIN = u"52-2345678"_s; }, false, 0, {}, {}, {},
         u"52-2345678"_s},
        {"ZIP of another state, not made", [](TNewClientEntry& e) { e.State = u"MD"_s; e.Zip = u"10001"_s; }, false, 1,
         u"The ZIP code 10001 is not one of MD (Maryland): ZIP codes beginning 100 are in NY (New York). Keep this "
            "ZIP code?"_s,
         {}, u"edZip"_s},
        {"ZIP of another state, kept", [](TNewClientEntry& e) { e.State = u"MD"_s; e.Zip = u"10001"_s; }, true, 1,
         u"ZIP code 10001"_s, {}, {}, u"36-1234567"_s},
        {"ZIP of no state", [](TNewClientEntry& e) { e.State = u"MD"_s; e.Zip = u"00123"_s; }, false, 1,
         u"ZIP codes beginning 001 are in no state"_s, {}, u"edZip"_s},
        {"ZIP of the state", [](TNewClientEntry& e) { e.State = u"md"_s; e.Zip = u"21401-1234"_s; }, false, 0, {}, {},
         {}, u"36-1234567"_s},
        {"foreign address", [](TNewClientEntry& e) { e.State = u"OC"_s; e.Zip = u"10001"_s; }, false, 0, {}, {}, {},
         u"36-1234567"_s},
        {"same EIN and type, ZIP of another state",
         [](TNewClientEntry& e) { e.ClientType = u'C'; e.EIN = u"52-2345678"_s; e.State = u"VA"_s; }, true, 2,
         u"HARBORMA"_s, {}, {}, u"52-2345678"_s},
    };
    for (const Case& c : cases) {
        // A fresh bed per case, so questions, messages and files of one case never count in
        // another.
        TAppTestBed bed;
        bed.Api();
        const QString harbor = bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C');
        // The fields go in declaration order: name, type, number, month, address, city, state,
        // ZIP. This gives HARBORMA the EIN the cases collide with.
        UpdateClient(harbor, {u"Harbor Marine Supply Inc"_s, u'C', u"52-2345678"_s, 12, {}, {}, u"MD"_s, {}});
        // Every question in the case gets this one answer.
        bed.ConfirmAnswer = c.answer;

        TfmNewClient dialog(bed.ClientFolder());
        // Shown and active, so focusWidget below has a window whose focus it can report.
        ShowActive(&dialog);
        TNewClientEntry entry = GoodEntry();
        c.fill(entry);
        dialog.SetEntry(entry);
        // Clicking OK, not calling TryAccept, also tests that the button is connected to it.
        dialog.findChild<QPushButton*>(u"btOK"_s)->click();

        ASSERT_EQ(bed.Questions.size(), c.questions) << c.what;
        if (!c.asked.isEmpty()) {
            EXPECT_TRUE(bed.Questions[0].contains(c.asked)) << c.what << ": " << bed.Questions[0].toStdString();
        }
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(bed.Messages.empty()) << c.what << ": " << bed.LastMessage().toStdString();
        } else {
            ASSERT_EQ(bed.Messages.size(), 1u) << c.what;
            EXPECT_EQ(bed.Messages[0].Kind, TTaxInterface::TMessageKind::Warning) << c.what;
            EXPECT_TRUE(bed.LastMessage().contains(c.warning)) << c.what << ": " << bed.LastMessage().toStdString();
        }
        if (!c.focus.isEmpty()) {
            // Refused or answered No: nothing written, focus on the field to correct, and the
            // typed text left as typed, not regrouped.
            EXPECT_NE(dialog.result(), QDialog::Accepted) << c.what;
            EXPECT_EQ(FilesIn(bed.ClientFolder()), QStringList{u"HARBORMA.prm"_s}) << c.what;
            ASSERT_TRUE(QApplication::focusWidget()) << c.what;
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.what;
            EXPECT_EQ(dialog.Entry().EIN, entry.EIN) << c.what << ": what was typed stays";
            EXPECT_EQ(dialog.Entry().Zip, entry.Zip) << c.what;
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.what;
            ASSERT_FALSE(dialog.CreatedClientFile().isEmpty()) << c.what;
            TPrmFile made;
            made.Load(dialog.CreatedClientFile());
            // A made client keeps the regrouped number, as "987654321" becomes "98-7654321", and
            // the entry's type.
            EXPECT_EQ(made.SSNorFEIN, c.ein) << c.what;
            EXPECT_EQ(made.ClientType, entry.ClientType) << c.what;
        }
    }
}

// Enter moves from field to field and only reaches OK after the last one:
// a preparer typing the form through with Enter does not make a client
// half-filled.
TEST(TfmNewClient, EnterMovesToTheNextField)
{
    TAppTestBed bed;
    bed.Api();
    TfmNewClient dialog(bed.ClientFolder());
    ShowActive(&dialog);
    auto* name = dialog.findChild<QLineEdit*>(u"edName"_s);
    name->setFocus();
    TypeText(name, u"Riverside Community Food Bank"_s);
    // The eleven stops after the name, in order, ending on OK.
    const QStringList order = {u"cmClientType"_s, u"edEIN"_s, u"cmFYEnd"_s, u"edAddress"_s, u"edCity"_s,
        u"edState"_s, u"edZip"_s, u"edEMail"_s, u"edAddressee"_s, u"edSalutation"_s, u"btOK"_s};
    for (const QString& next : order) {
        // Return in each field only moves focus, so the dialog stays open and no client is made.
        PressKeyOnFocus(Qt::Key_Return);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
        EXPECT_TRUE(dialog.isVisible()) << "Enter in a field does not press OK";
    }
    // Type E and month 12 are the defaults, and Return on either list leaves them.
    EXPECT_EQ(dialog.Entry().ClientType, u'E') << "Enter on the type list leaves its choice";
    EXPECT_EQ(dialog.Entry().FYEndMonth, 12);
    EXPECT_TRUE(FilesIn(bed.ClientFolder()).isEmpty());
    // The keypad Enter on the focused OK button is what finally accepts.
    PressKeyOnFocus(Qt::Key_Enter);  // the keypad's, on OK
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FilesIn(bed.ClientFolder()), QStringList{u"RIVERSID.prm"_s});
}

TEST(TfmNewClient, OffersTheTypesThisProgramOpensAndHoldsTheName)
{
    TAppTestBed bed;
    bed.Api();
    TfmNewClient dialog(bed.ClientFolder());
    auto* types = dialog.findChild<QComboBox*>(u"cmClientType"_s);
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    EXPECT_EQ(offered, (QStringList{u"C - Corporation"_s, u"E - Exempt Organization"_s, u"P - Partnership"_s,
                                    u"S - S Corporation"_s}));
    EXPECT_EQ(dialog.Entry().ClientType, u'E');
    // The dialog says so: the other client types have no return program here.
    auto* note = dialog.findChild<QLabel*>(u"lbReturnPrograms"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), u"Returns are prepared here for Corporation and Exempt Organization clients, "
                            u"Schedules K-2 and K-3 for Partnership and S Corporation clients."_s);

    ShowActive(&dialog);
    auto* name = dialog.findChild<QLineEdit*>(u"edName"_s);
    name->setFocus();
    // The name field takes 36 characters: this 56-character name keeps "The Riverside Community
    // Food Bank of", which is exactly 36.
    TypeText(name, u"The Riverside Community Food Bank of Anne Arundel County"_s);
    EXPECT_EQ(dialog.Entry().Name, u"The Riverside Community Food Bank of"_s);
}

// Changing a client: the same checks and questions as a new one, its type
// and everything else in its permanent file stay.
TEST(TfmNewClient, EditsAClientsNameAddressNumberAndYearEnd)
{
    TAppTestBed bed;
    bed.Api();
    const QString smith = bed.AddClient(u"JOHNQSMI"_s, u"John Q. Smith"_s, u'I');
    const QString other = bed.AddClient(u"MARYSMIT"_s, u"Mary Smith"_s, u'I');
    // Mary's number is 987-65-4321, so typing 987654321 for John later must collide with it.
    UpdateClient(other, {u"Mary Smith"_s, u'I', u"987-65-4321"_s, 12, {}, {}, {}, {}});
    {
        // A telephone number and a second name line from elsewhere.
        QSettings ini(smith + u".prm"_s, QSettings::IniFormat);
        ini.setValue(u"Client/Phone"_s, u"(410)555-0100"_s);
        ini.setValue(u"Client/Name2"_s, u"Trustee"_s);
        ini.setValue(u"Client/DueDate"_s, u"04/15/2025"_s);
    }
    TPrmFile prm;
    prm.Load(smith);
    TfmNewClient dialog(prm);
    EXPECT_EQ(dialog.windowTitle(), u"Edit Client"_s);
    // An edited client's type is shown but disabled, as UpdateClient keeps the type anyway.
    EXPECT_FALSE(dialog.findChild<QComboBox*>(u"cmClientType"_s)->isEnabled());
    EXPECT_EQ(dialog.Entry().ClientType, u'I') << "shown although New Client does not offer it";
    EXPECT_EQ(dialog.Entry().Name, u"John Q. Smith"_s);

    TNewClientEntry entry = dialog.Entry();
    entry.Name = u"John Quincy Smith"_s;
    entry.EIN = u"12-3456789"_s;
    dialog.SetEntry(entry);
    // Judged with John's own type I, so an EIN form is refused as not a social security number.
    EXPECT_FALSE(dialog.TryAccept()) << "an EIN for an individual";
    EXPECT_TRUE(bed.LastMessage().contains(u"social security number"_s));

    entry.EIN = u"987654321"_s;  // Mary's
    entry.FYEndMonth = 6;
    entry.Address = u"8 Cedar Lane"_s;
    entry.State = u"MD"_s;
    entry.Zip = u"21012"_s;
    dialog.SetEntry(entry);
    bed.ConfirmAnswer = false;
    // The collision with Mary is asked; answering No writes nothing, as the reload below shows.
    EXPECT_FALSE(dialog.TryAccept());
    ASSERT_EQ(bed.Questions.size(), 1);
    EXPECT_TRUE(bed.Questions[0].contains(u"Mary Smith (MARYSMIT)"_s)) << bed.Questions[0].toStdString();
    prm.Load(smith);
    EXPECT_EQ(prm.Name, u"John Q. Smith"_s) << "nothing is written before the answer";

    entry.EIN = u"111-22-3333"_s;
    dialog.SetEntry(entry);
    // Accepted: John's file is changed in place, with no new file and no further question.
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(bed.Questions.size(), 1) << "the client itself is no other client with its number";
    EXPECT_EQ(dialog.CreatedClientFile(), smith);
    prm.Load(smith);
    EXPECT_EQ(prm.Name, u"John Quincy Smith"_s);
    EXPECT_EQ(prm.ClientType, u'I');
    EXPECT_EQ(prm.SSNorFEIN, u"111-22-3333"_s);
    EXPECT_EQ(prm.FYEndMonth, 6);
    EXPECT_EQ(prm.Address, u"8 Cedar Lane"_s);
    EXPECT_EQ(prm.Zip, u"21012"_s);
    // Phone and Name2, written outside the dialog, survive the update, and so does the DueDate key
    // TPrmFile is not shown to read.
    EXPECT_EQ(prm.Phone, u"(410)555-0100"_s);
    EXPECT_EQ(prm.Name2, u"Trustee"_s);
    QSettings ini(smith + u".prm"_s, QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"Client/DueDate"_s).toString(), u"04/15/2025"_s) << "keys of others stay";
    EXPECT_EQ(FilesIn(bed.ClientFolder()), (QStringList{u"JOHNQSMI.prm"_s, u"MARYSMIT.prm"_s}));
}

TEST(TfmNewClient, LongNameOfAnOlderFileIsShownWholeAndRefused)
{
    TAppTestBed bed;
    bed.Api();
    const QString longName = u"The Riverside Community Food Bank of Anne Arundel County"_s;
    const QString client = bed.AddClient(u"RIVERSID"_s, longName, u'E');
    TPrmFile prm;
    prm.Load(client);
    // Unlike typing, a name loaded from a file is shown whole, so the length check can refuse it.
    TfmNewClient dialog(prm);
    EXPECT_EQ(dialog.Entry().Name, longName);
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_TRUE(bed.LastMessage().contains(u"at most 36 characters"_s)) << bed.LastMessage().toStdString();
    prm.Load(client);
    // The refusal leaves the stored long name untouched.
    EXPECT_EQ(prm.Name, longName);
}

TEST(UpdateClient, RefusedEntryLeavesTheFileAsItWas)
{
    TAppTestBed bed;
    const QString client = bed.AddClient(u"HARBORMA"_s, u"Harbor Marine Supply Inc"_s, u'C', 9);
    QFile file(client + u".prm"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes before the refusals; they must be identical after all of them.
    const QByteArray before = file.readAll();
    file.close();
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        // Set to C before spoiling, so that only rows which change the type differ from the
        // client's own.
        entry.ClientType = u'C';
        bad.spoil(entry);
        if (entry.ClientType != u'C')
            continue;  // the client's own type is what is judged
        EXPECT_THROW(UpdateClient(client, entry), EInvalidEntry) << bad.what;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // A client file that does not exist raises EMissingFile.
    EXPECT_THROW(UpdateClient(bed.ClientFolder() + u"/NOSUCH"_s, GoodEntry()), EMissingFile);
}

}  // namespace
