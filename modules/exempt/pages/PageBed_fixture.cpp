/*
 * Drives the exempt module's demo clients for page tests: TPageBed opens a client and shows the
 * main window, types entries and checks the 990 module's elements, and saves, restarts and
 * reopens. TMenuRebuilds sends the trace log to a temporary file and counts the forms menu's
 * rebuilds there, and TPageTest turns pages through member pointers into the descriptors.
 */
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/SideList.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

TPageBed::TPageBed() : TPageBed(u"DEMOFOUN"_s) {}

TPageBed::TPageBed(const QString& client)
{
    // The client must be set before Open. A failure carries the demo's collected messages, and the
    // window is shown only once the client is open.
    Demo.Client = client;
    if (!Demo.Open())
        throw Exception(u"The demo client did not open: "_s + Demo.TakeMessages());
    ShowWindow();
}

TPageBed::~TPageBed() = default;

TfmSide* TPageBed::SideBar() { return Demo.Return().SideList(); }

void TPageBed::ExpectEntriesLand(std::initializer_list<TEntry> entries)
{
    for (const TEntry& entry : entries) {
        const QString control = QString::fromUtf16(entry.Control);
        Type(control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ((DmNClc->*entry.Element)->Text(), QString::fromUtf16(entry.Stored)) << control.toStdString();
    }
}

void TPageBed::SaveAndReopen()
{
    // The order matters: save through the menu, close, restart the session, then open and show
    // again, so the reopened client comes from the saved return in a fresh session.
    FmMenu()->mnSave->trigger();
    if (!Demo.Close())
        throw Exception(u"The demo client did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo client did not open again: "_s + Demo.TakeMessages());
    ShowWindow();
}

TMenuRebuilds::TMenuRebuilds() { SetLogFile(FDir.filePath(u"trace.log"_s)); }

TMenuRebuilds::~TMenuRebuilds() { SetLogFile(QString()); }

int TMenuRebuilds::Count() const
{
    QFile log(FDir.filePath(u"trace.log"_s));
    return log.open(QIODevice::ReadOnly) ? int(QString::fromUtf8(log.readAll()).count(u"In RedoForms"_s)) : 0;
}

TPageForm* TPageTest::Turn() { return Bed.Turn(Bed.Forms().*FPage); }

TPageForm* TPageTest::TurnAgain() { return Bed.TurnFrom(Bed.Forms().*FNeighbour, Bed.Forms().*FPage); }
