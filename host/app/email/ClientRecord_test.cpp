// The client record's e-mail side: the address, addressee and salutation
// the manager's client dialog checks and keeps, and the e-mail log in the
// permanent file that the send dialog writes and the returns read.
#include "host/app/AppTestBed_fixture.h"
#include "host/app/NewClient.h"
#include "host/app/PrmFile.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The address has spaces around it; the saved record holds it trimmed.
TNewClientEntry FoodBank()
{
    TNewClientEntry entry;
    entry.Name = u"Riverside Food Bank"_s;
    entry.ClientType = u'E';
    entry.EIN = u"36-1234567"_s;
    entry.State = u"IL"_s;
    entry.Zip = u"62701"_s;
    entry.EMail = u" director@foodbank.org "_s;
    entry.Addressee = u"Ms. Jane Doe, Director"_s;
    entry.SalutationName = u"Jane"_s;
    return entry;
}

// An empty or blank address counts as none and is accepted. An address with no dot after the @,
// with a space, or holding two addresses is refused. The problem names the edEMail field so the
// dialog can focus it.
TEST(ClientEMail, AnAddressGivenMustBeValidAndTheMessageNamesTheField)
{
    const struct {
        const char* EMail;
        bool Good;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"director@foodbank.org", true},
        {"director@foodbank", false},
        {"director foodbank.org", false},
        {"director@foodbank.org; joe@foodbank.org", false},
    };
    for (const auto& c : cases) {
        TNewClientEntry entry = FoodBank();
        entry.EMail = QString::fromUtf8(c.EMail);
        const TEntryProblem problem = CheckNewClient(entry);
        EXPECT_EQ(problem.Message.isEmpty(), c.Good) << c.EMail;
        if (!c.Good) {
            EXPECT_EQ(problem.Field, u"edEMail"_s);
            EXPECT_TRUE(problem.Message.startsWith(u"The E-mail address \""_s)) << problem.Message.toStdString();
        }
    }
}

TEST(ClientEMail, IsKeptWithTheAddresseeAndSalutationAndTheEditDialogShowsThem)
{
    // A Qt application has to exist before the dialog is built.
    TestApplication();
    TAppTestBed bed;
    bed.Api();
    const QString client = CreateClient(bed.ClientFolder(), FoodBank());
    TPrmFile prm;
    prm.Load(client);
    EXPECT_EQ(prm.EMail, u"director@foodbank.org"_s);
    EXPECT_EQ(prm.Addressee, u"Ms. Jane Doe, Director"_s);
    EXPECT_EQ(prm.SalutationName, u"Jane"_s);

    TfmNewClient dialog(prm);
    const TNewClientEntry shown = dialog.Entry();
    EXPECT_EQ(shown.EMail, u"director@foodbank.org"_s);
    EXPECT_EQ(shown.Addressee, u"Ms. Jane Doe, Director"_s);
    EXPECT_EQ(shown.SalutationName, u"Jane"_s);

    // A wrong address is refused in the dialog with its field focused, and
    // the file keeps the good one.
    dialog.findChild<QLineEdit*>(u"edEMail"_s)->setText(u"jane@"_s);
    // A refused address leaves the permanent file as it was.
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_TRUE(bed.LastMessage().startsWith(u"The E-mail address \"jane@\""_s));
    prm.Load(client);
    EXPECT_EQ(prm.EMail, u"director@foodbank.org"_s);

    dialog.findChild<QLineEdit*>(u"edEMail"_s)->setText(u"jane.doe@foodbank.org"_s);
    // A cleared salutation is saved empty, while the addressee, left untouched, keeps its value.
    dialog.findChild<QLineEdit*>(u"edSalutation"_s)->clear();
    EXPECT_TRUE(dialog.TryAccept());
    prm.Load(client);
    EXPECT_EQ(prm.EMail, u"jane.doe@foodbank.org"_s);
    EXPECT_EQ(prm.SalutationName, QString());
    EXPECT_EQ(prm.Addressee, u"Ms. Jane Doe, Director"_s);
}

// Each test gets a fresh test bed and a new client record loaded from its file.
class EMailLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Client.ClientFile = Bed.AddClient(u"FOODBANK"_s, u"Riverside Food Bank"_s, u'E');
        Client.Load(Client.ClientFile);
    }
    // The attachment name is the id plus ".pdf", and the subject is fixed, so a row differs only
    // by address, year, id and send time.
    static TEMailLogRow Row(const QString& email, const QString& year, const QString& id, const QString& sent)
    {
        return {email, year, id, id + u".pdf"_s, u"Subject"_s, sent};
    }
    TAppTestBed Bed;
    TPrmFile Client;
};

// Two AddEMailRecs calls append to each other, giving 4 rows. A lookup matches the address
// whatever its letter case. Of two matching rows the last added is found, which here is also the
// later date.
TEST_F(EMailLog, FindsTheLatestRowOfAddressYearAndReturn)
{
    EXPECT_LT(TDmPrm::FindEMailReturnRec(Client, u"director@foodbank.org"_s, u"2024"_s, u"FD990"_s), 0);
    TDmPrm::AddEMailRecs(Client, {Row(u"director@foodbank.org"_s, u"2024"_s, u"FD990"_s, u"03/01/2025 9:00 AM"_s),
                                  Row(u"director@foodbank.org"_s, u"2023"_s, u"FD990"_s, u"03/02/2024 9:00 AM"_s)});
    TDmPrm::AddEMailRecs(Client, {Row(u"Director@FoodBank.org"_s, u"2024"_s, u"FD990"_s, u"04/15/2025 2:30 PM"_s),
                                  Row(u"other@foodbank.org"_s, u"2024"_s, u"FD8868"_s, u"04/16/2025 2:30 PM"_s)});
    const struct {
        const char* Address;
        const char* Year;
        const char* ID;
        const char* Sent;  // nullptr: no row
    } cases[] = {
        {"director@foodbank.org", "2024", "FD990", "04/15/2025 2:30 PM"},  // the latest, letter case aside
        {"DIRECTOR@FOODBANK.ORG", "2023", "FD990", "03/02/2024 9:00 AM"},
        {"director@foodbank.org", "2024", "FD8868", nullptr},             // sent to another address
        {"other@foodbank.org", "2024", "FD8868", "04/16/2025 2:30 PM"},
        {"director@foodbank.org", "2022", "FD990", nullptr},
        {"", "2024", "FD990", nullptr},
    };
    const TEMailLog log = TDmPrm::GetsoEMail(Client);
    EXPECT_EQ(log.RowCount(), 4);
    for (const auto& c : cases) {
        const int row = TDmPrm::FindEMailReturnRec(Client, QString::fromUtf8(c.Address), QString::fromUtf8(c.Year),
                                                   QString::fromUtf8(c.ID));
        if (c.Sent)
            EXPECT_EQ(log.Value(row, u"DateTimeSent"_s), QString::fromUtf8(c.Sent)) << c.Address << c.Year << c.ID;
        else
            EXPECT_LT(row, 0) << c.Address << c.Year << c.ID;
    }
    // A row number out of range reads as an empty string.
    EXPECT_EQ(log.Value(99, u"DateTimeSent"_s), QString());
}

// The log is kept through UpdateClient, Load and Save of the client record.
TEST_F(EMailLog, SurvivesChangesOfTheClientRecord)
{
    TDmPrm::AddEMailRecs(Client, {Row(u"director@foodbank.org"_s, u"2024"_s, u"FD990"_s, u"03/01/2025 9:00 AM"_s)});
    TNewClientEntry entry = FoodBank();
    UpdateClient(Client.ClientFile, entry);
    Client.Load(Client.ClientFile);
    Client.Save();
    EXPECT_EQ(TDmPrm::GetsoEMail(Client).RowCount(), 1);
    EXPECT_EQ(Client.EMail, u"director@foodbank.org"_s);
}

// Without a permanent file, adding rows throws EMissingFile and creates no file, and reading gives
// an empty log.
TEST_F(EMailLog, IsNotWrittenForAClientWithoutAPermanentFile)
{
    TPrmFile gone;
    gone.ClientFile = Bed.ClientFolder() + u"/GONE"_s;
    EXPECT_THROW(TDmPrm::AddEMailRecs(gone, {Row(u"a@b.org"_s, u"2024"_s, u"FD990"_s, u"now"_s)}), EMissingFile);
    EXPECT_FALSE(QFileInfo::exists(gone.Path()));
    EXPECT_EQ(TDmPrm::GetsoEMail(gone).RowCount(), 0);
}

}  // namespace
