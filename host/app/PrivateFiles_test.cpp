/*
 * Tests of the private files under a umask of 022, where new files would otherwise be readable by
 * others. They check that the secrets file is made 0600 and tightened again when found wider. They
 * check that clear values move out of a settings file, or are still answered when they cannot.
 * They also check that the password functions match standard test vectors and reject wrong or
 * malformed input.
 */
#include "host/app/PrivateFiles.h"

#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions ModeOf(const QString& path)
{
    // The user bits only tell what the owner may; the rest is what matters.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whatever umask the preparer's session has, the secrets file is the owner's alone.
class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Under 022 a plain write makes 0644, so a 0600 result shows the store set the mode
        // itself; TearDown puts the session's umask back.
        FOldMask = ::umask(022);
        Ini = FDir.filePath(u"Preparer.ini"_s);
    }
    void TearDown() override { ::umask(FOldMask); }

    void WriteSettings(const QByteArray& text)
    {
        QFile settings(Ini);
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(text);
    }

    QTemporaryDir FDir;
    QString Ini;
    mode_t FOldMask = 0;
};

TEST_F(SecretStoreTest, KeepsValuesBesideTheSettingsFileForItsOwnerOnly)
{
    const TSecretStore store(Ini);
    EXPECT_EQ(store.FileName(), FDir.filePath(u"Preparer.secrets"_s));
    EXPECT_EQ(store.Value(u"EMail/Password"_s), QString());
    store.SetValue(u"EMail/Password"_s, u" pass, word "_s);
    EXPECT_EQ(ModeOf(store.FileName()), kOwnerReadWrite);
    // A fresh store on the same settings file reads the value back, spaces and comma included.
    EXPECT_EQ(TSecretStore(Ini).Value(u"EMail/Password"_s), u" pass, word "_s);

    // Saving again replaces the file; it stays private.
    store.SetValue(u"EFile/PIN"_s, u"54321"_s);
    EXPECT_EQ(ModeOf(store.FileName()), kOwnerReadWrite);
    // Removing one key leaves the other, and the settings file itself is never created.
    store.SetValue(u"EMail/Password"_s, {});
    EXPECT_EQ(store.Value(u"EMail/Password"_s), QString()) << "an empty value removes the key";
    EXPECT_EQ(store.Value(u"EFile/PIN"_s), u"54321"_s);
    EXPECT_FALSE(QFileInfo::exists(Ini)) << "the settings file is not touched";
}

TEST_F(SecretStoreTest, AFileFoundReadableByOthersIsMadePrivateAgain)
{
    const TSecretStore store(Ini);
    QFile file(store.FileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[EFile]\nPIN=11111\n");
    file.close();
    // The file is made 0644 by hand; a read alone closes it again.
    ASSERT_TRUE(QFile::setPermissions(store.FileName(), kOwnerReadWrite | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_EQ(store.Value(u"EFile/PIN"_s), u"11111"_s);
    EXPECT_EQ(ModeOf(store.FileName()), kOwnerReadWrite);

    // A save that replaces a file found wider also leaves it 0600.
    ASSERT_TRUE(QFile::setPermissions(store.FileName(), kOwnerReadWrite | QFileDevice::ReadOther));
    store.SetValue(u"EFile/PIN"_s, u"22222"_s);
    EXPECT_EQ(ModeOf(store.FileName()), kOwnerReadWrite);
}

TEST_F(SecretStoreTest, AClearValueMovesOutOfTheSettingsFileAtTheFirstRead)
{
    WriteSettings("[EMail]\nSmtpHost=smtp.example.com\nPassword=hunter2\n");
    const TSecretStore store(Ini);
    EXPECT_EQ(store.TakeFromSettings(Ini, u"EMail/Password"_s), u"hunter2"_s);
    // The password leaves the settings file while its other key stays. The second take reads the
    // store, since the key is gone from the settings file.
    EXPECT_FALSE(Contents(Ini).contains("hunter2")) << Contents(Ini).constData();
    EXPECT_TRUE(Contents(Ini).contains("SmtpHost=smtp.example.com"));
    EXPECT_EQ(store.Value(u"EMail/Password"_s), u"hunter2"_s);
    EXPECT_EQ(store.TakeFromSettings(Ini, u"EMail/Password"_s), u"hunter2"_s) << "read from the store after";
}

TEST_F(SecretStoreTest, AClearValueThatCannotMoveIsStillAnswered)
{
    WriteSettings("[EFile]\nPIN=12345\n");
    // A folder where the secrets file should be: it cannot be written, even by root.
    const TSecretStore store(Ini);
    // A folder at the secrets path makes the store's save fail, so the value must still be
    // answered and stay in the settings file.
    ASSERT_TRUE(QDir().mkdir(store.FileName()));
    EXPECT_EQ(store.TakeFromSettings(Ini, u"EFile/PIN"_s), u"12345"_s);
    EXPECT_TRUE(Contents(Ini).contains("PIN=12345")) << "nothing lost";
}

TEST(PasswordHash, Pbkdf2GivesTheStandardsVectors)
{
    // RFC 7914, section 11: two blocks, one and 80000 iterations.
    EXPECT_EQ(Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(Pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(PasswordHash, MatchesOnlyItsOwnPasswordAndEachHashHasItsOwnSalt)
{
    const QString hash = HashPassword(u" s3cret"_s);
    EXPECT_TRUE(hash.startsWith(u"pbkdf2-sha256$"_s)) << hash.toStdString();
    EXPECT_FALSE(hash.contains(u"s3cret"_s));
    EXPECT_TRUE(PasswordMatches(u" s3cret"_s, hash));
    EXPECT_NE(HashPassword(u" s3cret"_s), hash) << "a new salt each time";
    // The leading space is part of the password: without it, with another case, or empty, nothing
    // matches.
    for (const QString& wrong : {u"s3cret"_s, u" S3cret"_s, QString()})
        EXPECT_FALSE(PasswordMatches(wrong, hash)) << wrong.toStdString();
    EXPECT_EQ(HashPassword({}), QString());
    // Malformed hashes: empty, no separators, non-numeric iterations, another scheme.
    for (const QString& bad : {QString(), u"s3cret"_s, u"pbkdf2-sha256$x$AAAA$AAAA"_s, u"md5$1$AAAA$AAAA"_s})
        EXPECT_FALSE(PasswordMatches(u"s3cret"_s, bad)) << bad.toStdString();
}

}  // namespace
