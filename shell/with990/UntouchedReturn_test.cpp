// The demo returns of the corporation and exempt-organization modules opened
// from the client list of the main window, looked through and closed as a
// preparer does: a return nobody typed in is left as it lies in the client's
// archive and its status is not asked, while an entry is saved and asks.

#include "host/app/Return.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/PageForm.h"
#include "shell/ClientList_fixture.h"
#include "shell/UserSettings_fixture.h"
#include "shell/mainform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct TDemoReturn {
    const char16_t* Client;
    int Program;
    char16_t DataLetter;
    // An entry of the preparer's: the page and the field typed in.
    const char16_t* EntryPage;
    const char16_t* EntryField;
};

void PrintTo(const TDemoReturn& demo, std::ostream* out) { *out << QString::fromUtf16(demo.Client).toStdString(); }

class UntouchedReturn : public ::testing::TestWithParam<TDemoReturn> {
protected:
    UntouchedReturn()
        : Demo(QString::fromUtf16(GetParam().Client), GetParam().Program, QChar(GetParam().DataLetter),
               TDemoDataClient::ShellControls)
    {
    }
    void SetUp() override
    {
        // The archive as shipped, dated well back, so that any write of it shows.
        QFile archive(Demo.ArchivePath());
        ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
        ASSERT_TRUE(archive.setFileTime(QDateTime::currentDateTime().addDays(-30), QFileDevice::FileModificationTime));
        archive.close();
        Window = ShownMainWindow();
        ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
        // The walk is about entries: the preparation-time clock stands still.
        ASSERT_NE(DmFed, nullptr);
        Clock = std::exchange(DmFed->PrepTime.Clock, [] { return qint64(0); });
    }
    void TearDown() override
    {
        if (DmFed)
            DmFed->PrepTime.Clock = Clock;
        if (TaxApi && TaxApi->GetPack(Demo.Program)->ClientOpen())
            TaxApi->CloseClient();
        Window.reset();
    }

    void OpenFromList()
    {
        ASSERT_TRUE(OpenFromClientList(Demo.ClientFile(), Demo.Program)) << Demo.TakeMessages().toStdString();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    void Key(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == Window.get() ? focused : Window.get(), key);
        QCoreApplication::processEvents();
    }
    // A page or two turned forward and back, as the preparer looks
    // through the return it opens on.
    void LookAround()
    {
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F10, Qt::Key_F9})
            Key(key);
    }
    bool StatusAsked() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"StatusUpdate" && widget->isVisible())
                return true;
        return false;
    }
    QDateTime ArchiveTime() const { return QFileInfo(Demo.ArchivePath()).lastModified(); }

    TUserSettingsFolder Settings;
    TDemoDataClient Demo;
    std::unique_ptr<TfmParven> Window;
    std::function<qint64()> Clock;
};

}  // namespace

TEST_P(UntouchedReturn, LookedThroughAndClosedItIsLeftAsItWasAndItsStatusNotAsked)
{
    const QByteArray before = Demo.ArchiveBytes();
    const QDateTime time = ArchiveTime();
    ASSERT_FALSE(before.isEmpty());
    OpenFromList();
    LookAround();
    EXPECT_EQ(Demo.TakeMessages(), QString());
    ASSERT_TRUE(TaxApi->CloseClient());
    QCoreApplication::processEvents();
    EXPECT_FALSE(StatusAsked()) << "the status of a return nobody typed in was asked";
    EXPECT_EQ(ArchiveTime(), time) << "the archive was written";
    EXPECT_TRUE(Demo.ArchiveBytes() == before) << "the archive's bytes changed";
}

// An entry, even with the pages looked through before and after it, is
// saved with the return and asks for its status.
TEST_P(UntouchedReturn, AnEntryTypedIsSavedAndAsksTheStatus)
{
    const QByteArray stored = Demo.StoredDataFile();
    ASSERT_FALSE(stored.contains("987654"));
    OpenFromList();
    TReturn* ret = TaxApi->GetPack(Demo.Program)->GetRet();
    const auto page = std::find_if(ret->InputForms().begin(), ret->InputForms().end(), [](const TQoformInfo* page) {
        return page->objectName() == QString::fromUtf16(GetParam().EntryPage);
    });
    ASSERT_NE(page, ret->InputForms().end());
    ret->SetActivePage(*page);
    QCoreApplication::processEvents();
    TSEdit* edit = nullptr;
    for (TSEdit* shown : Window->findChildren<TSEdit*>())
        if (shown->isVisible() && shown->CalcNm() == QString::fromUtf16(GetParam().EntryField))
            edit = shown;
    ASSERT_NE(edit, nullptr) << "no edit of " << QString::fromUtf16(GetParam().EntryField).toStdString();
    TDemoPageBed::Type(edit, u"987,654"_s);
    QCoreApplication::processEvents();
    ASSERT_EQ(edit->Calc()->AsAmount(), 987654);
    LookAround();
    ASSERT_TRUE(TaxApi->CloseClient());
    QCoreApplication::processEvents();
    EXPECT_TRUE(StatusAsked());
    const QByteArray saved = Demo.StoredDataFile();
    EXPECT_NE(saved, stored);
    EXPECT_TRUE(saved.contains("987654")) << "the entry was not saved";
}

INSTANTIATE_TEST_SUITE_P(DemoReturns, UntouchedReturn,
                         ::testing::Values(TDemoReturn{u"HARBORMA", prCorporation, u'C', u"InputPg1", u"DmCClc.cePg1Advertising"},
                                           TDemoReturn{u"LAKESIDE", prCorporation, u'C', u"Input1120H",
                                                       u"Dm1120H.ceHOADEDmaintOvr"},
                                           TDemoReturn{u"BAYSIDEM", prExempt, u'N', u"InputT1", u"Dm990T.ceT2BackupWH"}),
                         [](const ::testing::TestParamInfo<TDemoReturn>& info) {
                             return QString::fromUtf16(info.param.Client).toStdString();
                         });
