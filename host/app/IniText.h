#pragma once
// Reading values of the host's INI files (permanent files, preparers'
// settings) the way preparers and older files write them.

#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

// The format every settings file of the program is opened in: the INI layout
// QSettings::IniFormat reads and writes, with every value read as the text it
// holds. Qt's own INI reading decodes a value written "@Variant(...)" as a
// serialized object, and a hand-edited or damaged file can make that ask for
// gigabytes; no setting of the program is anything but text, so such a value
// stays its text here. What QSettings::IniFormat writes reads back the same,
// and the files written here read back the same under QSettings::IniFormat.
QSettings::Format PlainIniFormat();

// The value as one trimmed text: a hand-edited file may hold a comma in a
// value without quotes, which QSettings reads as a list; the preparer meant
// one text.
QString IniText(const QSettings& ini, const QString& key);
// "Y", "true" or "1" (any case) is true; empty gives the default.
bool IniFlag(const QSettings& ini, const QString& key, bool byDefault);

// How messages name the preparers' settings file (Preparer.ini).
inline const QString SettingsFileWhat = QStringLiteral("The preparers' settings file");

// A settings file read whole, changed in memory and saved whole through the
// one checked way of writing (WriteFileWhole): on a nearly full disk the old
// file stays as it was and the save throws, naming the file and the disk.
// Keys, groups and arrays work as in QSettings, in the PlainIniFormat layout;
// nothing is written until Save.
class TIniFile {
public:
    // `what` names the file in messages: "The client's permanent file".
    TIniFile(QString path, QString what);

    const QString& Path() const { return FPath; }
    QVariant value(const QString& key, const QVariant& byDefault = {}) const;
    bool contains(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // The key and every key under it; in a group, "" removes the group.
    void remove(const QString& key);
    void beginGroup(const QString& prefix);
    void endGroup();
    QStringList childKeys() const;
    QStringList childGroups() const;
    int beginReadArray(const QString& prefix);
    void beginWriteArray(const QString& prefix, int size = -1);
    void setArrayIndex(int i);
    void endArray();

    // Writes the file when anything changed; throws EFileNotWritten. A
    // secrets file passes the owner-only mode.
    void Save(std::optional<QFileDevice::Permissions> mode = std::nullopt);
    // The file's text as Save writes it.
    QByteArray Text() const;

private:
    QString FullKey(const QString& key) const;
    QString Prefix() const;

    struct TArray {
        QString prefix;
        int index = -1;
        int size = -1;
        bool writing = false;
        bool sizeGiven = false;
    };
    QString FPath;
    QString FWhat;
    QSettings::SettingsMap FMap;
    QStringList FGroups;
    QList<TArray> FArrays;
    bool FChanged = false;
};

QString IniText(const TIniFile& ini, const QString& key);
bool IniFlag(const TIniFile& ini, const QString& key, bool byDefault);
