#pragma once
// The shell's main window over a scratch copy of the demo data, with the
// demo preparer signed in and the client list up, as the preparer meets it:
// pass-through clients made with New Client, opened from the list, and what
// the list and the page shown say of them.

#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "shell/UserSettings_fixture.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class QTreeWidgetItem;
class TfmMainMenu;
class TfmParven;

class TPassThruClientTest : public ::testing::Test {
protected:
    enum TListColumn { colName, colFile, colType, colEIN, colFYEnd, colForm };

    TPassThruClientTest();
    ~TPassThruClientTest() override;
    void SetUp() override;
    void TearDown() override;

    TfmMainMenu* Clients() const;
    // A new client made in the New Client dialog of the client list; its
    // client file, selected in the list.
    QString NewClient(const QString& name, QChar type, const QString& ein);
    // Opens the client from the list; the test fails when it did not open.
    void Open(const QString& clientFile);
    // The client's line of the list, refreshed.
    QTreeWidgetItem* ListItem(const QString& clientFile) const;
    // What an edit of the page shown shows.
    QString Shown(const char16_t* control) const;

    static QString ArchiveOf(const QString& clientFile) { return clientFile + QStringLiteral("24Z"); }
    static bool ArchiveHolds(const QString& archive, const QString& entry);

    TUserSettingsFolder Settings;
    TDemoDataClient Demo;
    std::unique_ptr<TfmParven> Window;
};
