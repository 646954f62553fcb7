/*
 * Sets up the shell's main window over the demo data with the demo preparer signed in, and drives
 * the client list as a preparer would. NewClient fills and accepts the New Client dialog and
 * returns the client file the list then selects. Open selects that file and opens it; ListItem and
 * Shown read back what the list and the active page display. ArchiveHolds looks inside a client's
 * zip archive.
 */
#include "modules/passthru/PassThruClient_fixture.h"

#include "host/app/ManagerPage.h"
#include "host/app/NewClient.h"
#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/PageForm.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

TPassThruClientTest::TPassThruClientTest()
    : Demo(u"HARBORMA"_s, prPassThrough, u'K', TDemoDataClient::ShellControls)
{
}

TPassThruClientTest::~TPassThruClientTest() = default;

void TPassThruClientTest::SetUp()
{
    Window = std::make_unique<TfmParven>(u'N');
    Window->show();
    QCoreApplication::processEvents();
    // Every test starts with the demo preparer signed in; otherwise the test stops here.
    ASSERT_EQ(TaxApi->CurrentPreparer(), u"DEMO"_s);
}

void TPassThruClientTest::TearDown()
{
    // TaxApi may be null at this point, and only a client that is still open gets closed.
    if (TaxApi && TaxApi->GetPack(prPassThrough)->ClientOpen())
        TaxApi->CloseClient();
    Window.reset();
}

TfmMainMenu* TPassThruClientTest::Clients() const
{
    return dynamic_cast<TfmMainMenu*>(TaxApi->FormByClass(TfmMainMenu::ClassName()));
}

QString TPassThruClientTest::NewClient(const QString& name, QChar type, const QString& ein)
{
    TfmMainMenu* clients = Clients();
    if (!clients)
        return {};
    bool shown = false;
    // Queued before clients->NewClient() so it runs from the event loop that call enters, finding
    // the visible New Client dialog among the top-level windows.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = dynamic_cast<TfmNewClient*>(window);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            TNewClientEntry entry = dialog->Entry();
            entry.Name = name;
            entry.ClientType = type;
            entry.EIN = ein;
            entry.FYEndMonth = 12;
            dialog->SetEntry(entry);
            // An entry the dialog refuses is rejected, so the dialog closes either way.
            if (!dialog->TryAccept())
                dialog->reject();
            return;
        }
    });
    clients->NewClient();
    // If no visible dialog was found, the file returned is whatever the list already had selected.
    EXPECT_TRUE(shown);
    return clients->SelectedClientFile();
}

void TPassThruClientTest::Open(const QString& clientFile)
{
    TfmMainMenu* clients = Clients();
    ASSERT_NE(clients, nullptr);
    clients->SelectClient(clientFile);
    clients->OpenSelected();
    QCoreApplication::processEvents();
    ASSERT_TRUE(TaxApi->GetPack(prPassThrough)->ClientOpen()) << Demo.TakeMessages().toStdString();
}

QTreeWidgetItem* TPassThruClientTest::ListItem(const QString& clientFile) const
{
    Clients()->RefreshList();
    Clients()->SelectClient(clientFile);
    return Clients()->ClientList()->currentItem();
}

QString TPassThruClientTest::Shown(const char16_t* control) const
{
    const TQoformInfo* page = TaxApi->ActivePage();
    const QWidget* form = page ? page->GetPageForm() : nullptr;
    const auto* edit = form ? form->findChild<QLineEdit*>(QString::fromUtf16(control)) : nullptr;
    // A missing page, form or edit gives "<no name>" rather than null, so a failed comparison
    // names the control, e.g. Shown(u"edName") gives "<no edName>".
    return edit ? edit->text() : u"<no %1>"_s.arg(QString::fromUtf16(control));
}

bool TPassThruClientTest::ArchiveHolds(const QString& archive, const QString& entry)
{
    TClientZipFile zip;
    zip.SetFilename(archive);
    // Short-circuits: the zip is only searched when the archive file exists.
    return QFileInfo::exists(archive) && zip.FileexistsInZip(entry);
}
