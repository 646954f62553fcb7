#include "host/app/NewClient.h"

#include "host/app/AppTestBed_fixture.h"
#include "host/app/PrmFile.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

TNewClientEntry GoodEntry()
{
    TNewClientEntry entry;
    entry.Name = u"Riverside Community Food Bank"_s;
    entry.ClientType = u'E';
    entry.EIN = u"36-1234567"_s;
    entry.FYEndMonth = 6;
    entry.Address = u"1200 River Road"_s;
    entry.City = u"Springfield"_s;
    entry.State = u"il"_s;
    entry.Zip = u"627011234"_s;
    return entry;
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// Every kind of input the dialog refuses, and the field it points at.
struct TBadEntry {
    const char* what;
    void (*spoil)(TNewClientEntry&);
    QString field;
    QString message = {};  // checked where given
};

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
};

TEST(CheckNewClient, RefusesEachKindOfBadInputAtItsField)
{
    EXPECT_TRUE(CheckNewClient(GoodEntry()).Message.isEmpty()) << CheckNewClient(GoodEntry()).Message.toStdString();
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        const TEntryProblem problem = CheckNewClient(entry);
        EXPECT_FALSE(problem.Message.isEmpty()) << bad.what;
        EXPECT_EQ(problem.Field, bad.field) << bad.what;
        if (!bad.message.isEmpty()) {
            EXPECT_EQ(problem.Message, bad.message) << bad.what;
        }
    }
}

TEST(CheckNewClient, IdentifyingNumberStateAndZipMayWaitButNotTheName)
{
    TNewClientEntry entry;
    entry.Name = u"Harbor Marine Supply Inc"_s;
    entry.ClientType = u'C';
    EXPECT_TRUE(CheckNewClient(entry).Message.isEmpty());
    entry.State = u"OC"_s;  // a foreign address
    entry.Zip = u"12345-6789"_s;
    entry.EIN = u"12 3456789"_s;
    EXPECT_TRUE(CheckNewClient(entry).Message.isEmpty());
}

TEST(NewClientBaseName, MadeFromTheNameAndFreeInTheFolder)
{
    QTemporaryDir dir;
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
    QTemporaryDir dir;
    QFile(dir.filePath(u"ACME.prm"_s)).open(QIODevice::WriteOnly);
    for (int i = 1; i <= 9; ++i)
        QFile(dir.filePath(u"ACME%1.prm"_s.arg(i))).open(QIODevice::WriteOnly);
    EXPECT_EQ(NewClientBaseName(dir.path(), u"Acme"_s), u"ACME10"_s);
}

TEST(CreateClient, WritesAPermanentFileUnderANewName)
{
    QTemporaryDir dir;
    const QString first = CreateClient(dir.path(), GoodEntry());
    EXPECT_EQ(first, dir.filePath(u"RIVERSID"_s));
    TPrmFile prm;
    prm.Load(first);
    EXPECT_EQ(prm.Name, u"Riverside Community Food Bank"_s);
    EXPECT_EQ(prm.ClientType, u'E');
    EXPECT_EQ(prm.SSNorFEIN, u"36-1234567"_s);
    EXPECT_EQ(prm.FYEndMonth, 6);
    EXPECT_EQ(prm.State, u"IL"_s);
    EXPECT_EQ(prm.Zip, u"62701-1234"_s);

    TNewClientEntry individual = GoodEntry();
    individual.ClientType = u'I';
    individual.EIN = u"123456789"_s;
    const QString second = CreateClient(dir.path(), individual);
    EXPECT_EQ(second, dir.filePath(u"RIVERSI1"_s)) << "the same name never overwrites a client";
    prm.Load(second);
    EXPECT_EQ(prm.SSNorFEIN, u"123-45-6789"_s);
}

TEST(CreateClient, RefusedEntryWritesNothing)
{
    QTemporaryDir dir;
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        EXPECT_THROW(CreateClient(dir.path(), entry), EInvalidEntry) << bad.what;
    }
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
}

TEST(TfmNewClient, RefusesBadInputWithAMessageAndWritesNothing)
{
    TAppTestBed bed;
    bed.Api();
    TfmNewClient dialog(bed.ClientFolder());
    for (const TBadEntry& bad : BadEntries) {
        TNewClientEntry entry = GoodEntry();
        bad.spoil(entry);
        dialog.SetEntry(entry);
        // The dialog's own controls cannot hold some of these (a type or
        // month not offered, a state code longer than two letters).
        const TNewClientEntry held = dialog.Entry();
        if (held.ClientType != entry.ClientType || held.FYEndMonth != entry.FYEndMonth || held.State != entry.State)
            continue;
        bed.Messages.clear();
        EXPECT_FALSE(dialog.TryAccept()) << bad.what;
        ASSERT_EQ(bed.Messages.size(), 1u) << bad.what;
        EXPECT_EQ(bed.Messages[0].Kind, TTaxInterface::TMessageKind::Warning);
        if (!bad.message.isEmpty()) {
            EXPECT_EQ(bed.Messages[0].Text, bad.message) << bad.what;
        }
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << bad.what;
    }
    EXPECT_TRUE(FilesIn(bed.ClientFolder()).isEmpty());

    dialog.SetEntry(GoodEntry());
    EXPECT_EQ(dialog.Entry().FYEndMonth, 6);
    EXPECT_EQ(dialog.Entry().State, u"il"_s);
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.CreatedClientFile(), bed.ClientFolder() + u"/RIVERSID"_s);
    EXPECT_EQ(FilesIn(bed.ClientFolder()), QStringList{u"RIVERSID.prm"_s});
}

}  // namespace
