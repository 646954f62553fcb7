#pragma once
// The user's own settings (window placement, the side list's width) of a
// test: in a folder of the test's, never the settings of whoever runs it.

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class TUserSettingsFolder {
public:
    TUserSettingsFolder();
    QString Path() const { return FDir.path(); }
    // A value of the placement group "PARVEN" as stored; empty when none.
    static QString Stored(const QString& name);
    static void Store(const QString& name, const QVariant& value);
    static bool Contains(const QString& name);

private:
    QTemporaryDir FDir;
};
