/*
 * Keeps the preparer's files private and hashes sign-in passwords. MakeDataFolderPrivate makes the
 * data folder owner-only, or closes a folder tree found open to others; WhyNothingCanBeMadeIn
 * explains a failed make. TSecretStore works on a .secrets file beside a settings file. It reads
 * through QSettings, writes through TIniFile saved as 0600, and tightens a wider file on read. It
 * can also take a whole snapshot of the file, restore it, and move clear values out of settings
 * files. Passwords are kept as scheme$iterations$salt$hash strings built on Pbkdf2Sha256.
 */
#include "host/app/PrivateFiles.h"

#include "host/app/IniText.h"
#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QFileDevice::Permissions kSecretFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Every group and other bit; any of them set means the path is open to others.
constexpr QFileDevice::Permissions kAnyoneElse = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Stored hashes name their iterations, so a later version may raise them
// and still check the hashes kept before.
constexpr int kHashIterations = 120000;
const QString kHashScheme = u"pbkdf2-sha256"_s;

// The secrets file's folder is there and the name is free for a file; the
// save itself gives the file its owner-only mode, old or new.
void PrepareSecretsFile(const QString& file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Something other than a file at that name, such as a folder, is refused here before a save is
    // tried.
    if (QFileInfo::exists(file) && !QFileInfo(file).isFile())
        throw Exception(u"The secrets file %1 is not a file"_s.arg(QDir::toNativeSeparators(file)));
}

}  // namespace

// ------------------------------------------------------------ the data folder

QString WhyNothingCanBeMadeIn(const QString& folder)
{
    QString existing = QFileInfo(folder).absoluteFilePath();
    // Walks up to the nearest folder that exists, stopping at the root, whose parent is itself.
    // For /a/b/c with only /a present, /a is examined.
    while (!QFileInfo(existing).isDir() && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo disk(existing);
    // A disk keeps a reserve for root; what is left to others may be next to nothing.
    constexpr qint64 kNearlyFull = 64 * 1024;
    // Causes are tried in order: a nearly full disk, a read-only disk, a folder the user cannot
    // write, then a plain cannot-be-written.
    if (disk.isValid() && disk.bytesAvailable() < kNearlyFull)
        return u"the disk %1 is full"_s.arg(QDir::toNativeSeparators(disk.rootPath()));
    if (disk.isValid() && disk.isReadOnly())
        return u"the disk %1 is read-only"_s.arg(QDir::toNativeSeparators(disk.rootPath()));
    if (!QFileInfo(existing).isWritable())
        return u"the folder %1 is read-only to you"_s.arg(QDir::toNativeSeparators(existing));
    return u"the folder %1 cannot be written"_s.arg(QDir::toNativeSeparators(existing));
}

void MakeDataFolderPrivate(const QString& folder)
{
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // A new folder gets 0700; parent folders that mkpath made on the way keep the mode the umask
    // gives.
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            throw Exception(u"The data folder %1 cannot be made: %2."_s.arg(QDir::toNativeSeparators(folder),
                                                                        WhyNothingCanBeMadeIn(folder)));
        QFile::setPermissions(folder, ownerOnly);
        return;
    }
    // The folder's own mode decides: when it has no group or other bits, its contents are not
    // walked.
    if (!(QFileInfo(folder).permissions() & kAnyoneElse))
        return;
    // Closing the folder keeps others out of all in it; each file is closed
    // as well, so it stays private when copied or when the folder is opened
    // again, and a save that replaces it keeps its mode.
    int closed = 0;
    int left = 0;
    // Clears only the group and other bits and keeps the owner's. Links are skipped so no target
    // is changed through them, and entries already closed are not counted.
    const auto close = [&](const QString& path) {
        const QFileInfo info(path);
        if (info.isSymLink() || !(info.permissions() & kAnyoneElse))
            return;
        if (QFile::setPermissions(path, info.permissions() & ~kAnyoneElse))
            ++closed;
        else
            ++left;
    };
    close(folder);
    // Hidden and system entries are included, so dot-files and every subfolder are reached.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        close(entries.next());
    LogData(u"The data folder %1 was open to other users: %2 files and folders closed to them, %3 could not be"_s
                .arg(QDir::toNativeSeparators(folder))
                .arg(closed)
                .arg(left));
}

// ------------------------------------------------------------ secrets

TSecretStore::TSecretStore(const QString& settingsFile)
{
    const QFileInfo settings(settingsFile);
    // completeBaseName keeps all but the last suffix: "a.b.ini" gives "a.b.secrets" in the same
    // folder.
    FFile = settings.absolutePath() + u'/' + settings.completeBaseName() + u".secrets"_s;
}

QString TSecretStore::Value(const QString& key) const
{
    if (!QFileInfo(FFile).isFile())
        return {};
    // A file put back from a copy may have come back readable to others.
    if (QFileInfo(FFile).permissions() & kAnyoneElse) {
        QFile::setPermissions(FFile, kSecretFileMode);
        LogData(u"The secrets file %1 was readable by others; it is private again"_s.arg(FFile));
    }
    const QSettings store(FFile, PlainIniFormat());
    return store.value(key).toString();
}

void TSecretStore::SetValue(const QString& key, const QString& value) const
{
    // Removing a key from a store with no file does nothing, so a file is never made only to be
    // empty.
    if (value.isEmpty() && !QFileInfo(FFile).isFile())
        return;
    PrepareSecretsFile(FFile);
    TIniFile store(FFile, u"The secrets file"_s);
    if (value.isEmpty())
        store.remove(key);
    else
        store.setValue(key, value);
    store.Save(kSecretFileMode);
}

std::optional<QByteArray> TSecretStore::Kept() const
{
    QFile file(FFile);
    // A file that cannot be opened, missing or not, answers nothing.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void TSecretStore::PutBack(const std::optional<QByteArray>& kept) const
{
    if (kept == Kept())
        return;
    if (!kept) {
        // A removal that fails because the file is already gone is not an error.
        if (!QFile::remove(FFile) && QFileInfo::exists(FFile))
            throw Exception(u"The secrets file %1 cannot be removed"_s.arg(QDir::toNativeSeparators(FFile)));
        return;
    }
    WriteFileWhole(FFile, *kept, u"The secrets file"_s, kSecretFileMode);
}

QString TSecretStore::TakeFromSettings(const QString& settingsFile, const QString& key) const
{
    if (!QFileInfo(settingsFile).isFile())
        return Value(key);
    QSettings settings(settingsFile, PlainIniFormat());
    if (!settings.contains(key))
        return Value(key);
    const QString clear = settings.value(key).toString();
    try {
        // The value goes into the store first; if that fails, the settings file is left untouched
        // and the clear value is still answered.
        SetValue(key, clear);
    } catch (const Exception& e) {
        LogData(u"%1 stays in %2: %3"_s.arg(key, settingsFile, e.Message()));
        return clear;
    }
    // The key is taken out of the settings file only once the store holds it. If that save fails
    // the key stays in both files, and the next read moves it again.
    TIniFile edited(settingsFile, SettingsFileWhat);
    edited.remove(key);
    try {
        edited.Save();
        LogData(u"%1 moved from %2 to %3"_s.arg(key, settingsFile, FFile));
    } catch (const Exception& e) {
        LogData(u"%1 is kept in %2 but cannot be removed from %3: %4"_s.arg(key, FFile, settingsFile, e.Message()));
    }
    return clear;
}

// ------------------------------------------------------------ the sign-in password

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    // The HMAC is keyed with the password. Each block starts from the salt followed by the block
    // number as four big-endian bytes, so block 1 is the salt plus 00 00 00 01.
    for (quint32 block = 1; derived.size() < length; ++block) {
        QByteArray first = salt;
        for (int shift = 24; shift >= 0; shift -= 8)
            first.append(char((block >> shift) & 0xff));
        mac.reset();
        mac.addData(first);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Each round hashes the previous output and XORs it into the block, so a single iteration
        // leaves the first HMAC as it is. Each block adds 32 bytes, so a length of 40 takes two
        // blocks cut to 40.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        derived += t;
    }
    return derived.left(length);
}

QString HashPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(16, Qt::Uninitialized);
    // Sixteen random bytes from the system generator, filled as four 32-bit words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray hash = Pbkdf2Sha256(password.toUtf8(), salt, kHashIterations, 32);
    // For example "pbkdf2-sha256$120000$" then 24 base64 characters of salt, a "$" and 44 of hash.
    return u"%1$%2$%3$%4"_s.arg(kHashScheme)
        .arg(kHashIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool PasswordMatches(const QString& password, const QString& hash)
{
    const QStringList parts = hash.split(u'$');
    // Base64 uses no "$", so a well-formed hash splits into exactly four parts.
    if (parts.size() != 4 || parts[0] != kHashScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Iterations are held to 1 through 10000000, bounding the work a stored string can ask for.
    if (!ok || iterations < 1 || iterations > 10000000 || salt.isEmpty() || expected.isEmpty())
        return false;
    // The key is derived at the stored hash's length, so both arrays are the same size for the
    // comparison.
    const QByteArray got = Pbkdf2Sha256(password.toUtf8(), salt, iterations, int(expected.size()));
    // Every byte compared, so the time taken tells nothing of where they differ.
    char difference = 0;
    for (qsizetype i = 0; i < got.size(); ++i)
        difference = char(difference | (got[i] ^ expected[i]));
    return difference == 0;
}
