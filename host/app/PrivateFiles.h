#pragma once
// The preparer's files are the preparer's alone (IRS Publication 4557).
//
// The data folder: made for its owner only, and closed when found open to
// others. The host's start-up sets the process umask to 077 as well, so
// everything written later is owner-only without each writer seeing to it.
//
// Secrets: where the host keeps what must not lie in a settings file that is backed
// up, copied or sent along with a support question: the mail server's
// password and the e-file PIN. They go to a file of their own beside the
// settings file ("Preparer.ini" keeps its secrets in "Preparer.secrets"),
// which only its owner may read or write (0600, whatever the umask), and
// which is tightened again when it is found wider.
//
// The sign-in password is not a secret the program needs back: it keeps a
// salted PBKDF2 hash of it only (HashPassword, PasswordMatches).

#include <QByteArray>
#include <QString>

#include <optional>

// Makes the data folder for its owner only (0700). A folder found open to
// others (made by an earlier version, or under a wider umask) is closed, and
// so is everything in it: a save that replaces a file keeps the mode of the
// file it replaces. Raises Exception saying why when it cannot be made.
void MakeDataFolderPrivate(const QString& folder);

// Why no file can be made in the folder (or the nearest folder above it
// that exists), as the preparer can act on it: "the disk / is full", "the
// folder /x is read-only to you".
QString WhyNothingCanBeMadeIn(const QString& folder);

class TSecretStore {
public:
    // The secrets belonging to this settings file.
    explicit TSecretStore(const QString& settingsFile);

    const QString& FileName() const { return FFile; }

    // The value kept under the key ("EMail/Password"); "" when none.
    QString Value(const QString& key) const;
    // Keeps the value under the key; an empty one removes it. Raises
    // Exception naming the file when it cannot be written.
    void SetValue(const QString& key, const QString& value) const;

    // The secrets file as it is now, to be put back whole (PutBack) when
    // what was saved with it cannot be: nothing when there is no file.
    std::optional<QByteArray> Kept() const;
    // Makes the file again what Kept answered (removed when there was
    // none); raises Exception naming the file when it cannot be written.
    void PutBack(const std::optional<QByteArray>& kept) const;

    // The value of a key that settings files of earlier versions kept in
    // the clear: found there, it moves into the store and leaves the
    // settings file (its other keys stay); the value read is answered all
    // the same when it cannot be moved, so no setting is lost.
    QString TakeFromSettings(const QString& settingsFile, const QString& key) const;

private:
    QString FFile;
};

// The password as "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and hash
// in base64), with a new random salt each time; "" for an empty password.
QString HashPassword(const QString& password);
// The password is the one that gave this hash; an empty or malformed hash
// matches nothing.
bool PasswordMatches(const QString& password, const QString& hash);

// PBKDF2 with HMAC-SHA256 (RFC 8018): the key of that length derived from
// the password and salt.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);
