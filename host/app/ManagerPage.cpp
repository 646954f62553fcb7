#include "host/app/ManagerPage.h"

#include "host/app/FirmInfo.h"
#include "host/app/NewClient.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include "host/runtime/forms/Dialogs.h"
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum TColumn { colName, colFile, colType, colEIN, colFYEnd };

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

bool Ask(const QString& question)
{
    if (TaxApi && TaxApi->Confirm)
        return TaxApi->Confirm(question);
    return Confirm(question);
}

}  // namespace

// ---------------------------------------------------------- client files

std::vector<TClientRow> ReadClients(const QString& folder)
{
    std::vector<TClientRow> rows;
    const QStringList files = TPrmFile::ClientFiles(folder);
    rows.reserve(files.size());
    for (const QString& clientFile : files) {
        TClientRow row;
        row.ClientFile = clientFile;
        row.BaseName = QFileInfo(clientFile).fileName();
        try {
            TPrmFile prm;
            prm.Load(clientFile);
            row.Name = prm.Name;
            row.ClientType = prm.ClientType;
            row.EIN = prm.SSNorFEIN;
            row.FYEndMonth = prm.FYEndMonth;
        } catch (const Exception& e) {
            // Listed all the same: a client that vanished from the list
            // would look deleted.
            row.Readable = false;
            row.Name = e.Message();
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TClientRow& a, const TClientRow& b) {
        const int byName = a.Name.compare(b.Name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.BaseName < b.BaseName;
    });
    return rows;
}

QStringList ClientDataFiles(const QString& clientFile)
{
    const QFileInfo info(clientFile);
    const QRegularExpression entry(u"^%1\\d\\d[A-Za-z](\\.lck)?$"_s.arg(QRegularExpression::escape(info.fileName())),
        QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (entry.match(name).hasMatch())
            files << folder.filePath(name);
    return files;
}

void DeleteClientFiles(const QString& clientFile)
{
    const QStringList files = ClientDataFiles(clientFile);

    // Hold every archive of the client (and every archive that only has a
    // lock, a client opened elsewhere before its first save) while removing:
    // no other process may open it halfway through.
    QStringList archives;
    for (const QString& file : files) {
        const QString archive = file.endsWith(u".lck"_s) ? file.chopped(4) : file;
        if (archive.endsWith(u'Z', Qt::CaseInsensitive) && !archives.contains(archive))
            archives << archive;
    }
    std::vector<std::unique_ptr<TClientZipFile>> held;
    for (const QString& archive : archives) {
        auto zip = std::make_unique<TClientZipFile>(archive);
        zip->Lock();
        held.push_back(std::move(zip));
    }

    for (const QString& file : files) {
        if (file.endsWith(u".lck"_s) || !QFileInfo::exists(file))
            continue;
        QFile data(file);
        if (!data.remove())
            throw Exception(u"The file %1 of the client cannot be removed: %2"_s.arg(Native(file), data.errorString()));
    }
    QFile prm(clientFile + u".prm"_s);
    if (prm.exists() && !prm.remove())
        throw Exception(
            u"The client's permanent file %1 cannot be removed: %2"_s.arg(Native(prm.fileName()), prm.errorString()));
    LogData(u"Client deleted: "_s + clientFile);
}

// ----------------------------------------------------------- TfmMainMenu

TfmMainMenu::TfmMainMenu(QWidget* parent)
    : TPageForm(parent), lbPreparer(new QLabel), lbCount(new QLabel), lsClients(new QTreeWidget),
      btNew(new QPushButton(u"&New Client..."_s)), btOpen(new QPushButton(u"&Open"_s)),
      btDelete(new QPushButton(u"&Delete..."_s))
{
    setObjectName(ClassName());
    setWindowTitle(u"Clients"_s);
    lbPreparer->setObjectName(u"lbPreparer"_s);
    lbCount->setObjectName(u"lbCount"_s);
    lsClients->setObjectName(u"lsClients"_s);
    btNew->setObjectName(u"btNew"_s);
    btOpen->setObjectName(u"btOpen"_s);
    btDelete->setObjectName(u"btDelete"_s);

    auto* title = new QLabel(u"Clients"_s);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);

    lsClients->setHeaderLabels({u"Name"_s, u"Client File"_s, u"Type"_s, u"EIN/SSN"_s, u"FY Ends"_s});
    lsClients->setRootIsDecorated(false);
    lsClients->setUniformRowHeights(true);  // keeps a long list quick to lay out
    lsClients->setAllColumnsShowFocus(true);
    lsClients->setSelectionMode(QAbstractItemView::SingleSelection);
    lsClients->header()->setStretchLastSection(false);
    lsClients->header()->setSectionResizeMode(colName, QHeaderView::Stretch);
    for (int column : {colFile, colType, colEIN, colFYEnd})
        lsClients->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    lsClients->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btNew);
    buttons->addWidget(btOpen);
    buttons->addWidget(btDelete);
    buttons->addStretch();
    buttons->addWidget(lbCount);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(lbPreparer);
    layout->addWidget(lsClients, 1);
    layout->addLayout(buttons);

    connect(btNew, &QPushButton::clicked, this, [this] { NewClient(); });
    connect(btOpen, &QPushButton::clicked, this, [this] { OpenSelected(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(lsClients, &QTreeWidget::itemActivated, this, [this] { OpenSelected(); });
    connect(lsClients, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

    // The main window moves the focus on Enter unless the page takes the key.
    SetKeyPreview(true);
    SetCurrentControl(lsClients);
    UpdateButtons();
}

void TfmMainMenu::RefreshList()
{
    const QString keep = SelectedClientFile();
    lsClients->clear();
    if (!TaxApi) {
        UpdateButtons();
        return;
    }
    if (const TFirmInfo* firm = TaxApi->FirmInfo()) {
        QString text = u"Preparer: %1 - %2"_s.arg(firm->Code, firm->PreparerName);
        if (!firm->FirmName.isEmpty())
            text += u", "_s + firm->FirmName;
        lbPreparer->setText(text);
    }

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QList<QTreeWidgetItem*> items;
    for (const TClientRow& row : ReadClients(TaxApi->ClientFolder())) {
        auto* item = new QTreeWidgetItem;
        item->setText(colName, row.Name);
        item->setText(colFile, row.BaseName);
        if (row.Readable) {
            item->setText(colType, u"%1 - %2"_s.arg(QString(row.ClientType), TPrmFile::ClientTypeName(row.ClientType)));
            item->setText(colEIN, row.EIN);
            item->setText(colFYEnd, english.monthName(row.FYEndMonth));
        } else {
            item->setForeground(colName, palette().brush(QPalette::Disabled, QPalette::Text));
        }
        item->setData(colName, Qt::UserRole, row.ClientFile);
        items << item;
    }
    // One insertion: a few hundred clients appear at once.
    lsClients->addTopLevelItems(items);
    lbCount->setText(items.size() == 1 ? u"1 client"_s : u"%1 clients"_s.arg(items.size()));
    SelectClient(keep);
    if (!lsClients->currentItem() && !items.isEmpty())
        lsClients->setCurrentItem(items.first());
    UpdateButtons();
}

int TfmMainMenu::ClientCount() const { return lsClients->topLevelItemCount(); }

QString TfmMainMenu::SelectedClientFile() const
{
    const QTreeWidgetItem* item = lsClients->currentItem();
    return item ? item->data(colName, Qt::UserRole).toString() : QString();
}

void TfmMainMenu::SelectClient(const QString& clientFile)
{
    if (clientFile.isEmpty())
        return;
    for (int i = 0; i < lsClients->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lsClients->topLevelItem(i);
        if (item->data(colName, Qt::UserRole).toString() == clientFile) {
            lsClients->setCurrentItem(item);
            lsClients->scrollToItem(item);
            return;
        }
    }
}

void TfmMainMenu::UpdateButtons()
{
    const bool selected = lsClients->currentItem() != nullptr;
    btOpen->setEnabled(selected);
    btDelete->setEnabled(selected);
    btNew->setEnabled(TaxApi != nullptr);
}

void TfmMainMenu::NewClient()
{
    if (!TaxApi)
        return;
    TfmNewClient dialog(TaxApi->ClientFolder(), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    RefreshList();
    SelectClient(dialog.CreatedClientFile());
}

void TfmMainMenu::OpenSelected()
{
    const QString clientFile = SelectedClientFile();
    if (clientFile.isEmpty() || !TaxApi)
        return;
    TaxApi->OpenClient(clientFile);
}

void TfmMainMenu::DeleteSelected()
{
    const QTreeWidgetItem* item = lsClients->currentItem();
    if (!item || !TaxApi)
        return;
    const QString clientFile = item->data(colName, Qt::UserRole).toString();
    const QString name = item->text(colName);
    const QString baseName = item->text(colFile);
    if (TaxApi->GetClFile() == clientFile) {
        ShowHostMessage(TTaxInterface::TMessageKind::Warning,
            u"The client %1 is open. Close it before deleting it."_s.arg(name));
        return;
    }
    if (!Ask(u"Delete the client %1 (%2)? Its permanent file and all its return archives are removed."_s.arg(
            name, baseName)))
        return;
    try {
        DeleteClientFiles(clientFile);
    } catch (const EClientLocked& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error,
            u"The client %1 is not deleted. %2"_s.arg(name, e.Message()));
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
    RefreshList();
}

void TfmMainMenu::PageTurn(QObject* sender)
{
    RefreshList();
    TPageForm::PageTurn(sender);
}

bool TfmMainMenu::PageKeyDown(QKeyEvent* event)
{
    if (!lsClients->hasFocus())
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OpenSelected();
        return true;
    case Qt::Key_Delete:
        DeleteSelected();
        return true;
    case Qt::Key_Insert:
        NewClient();
        return true;
    default:
        return false;
    }
}

bool TfmMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Without a main window that hands the keys over first (the list on its
    // own, as in a test), the list's keys come here.
    if (watched == lsClients && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Insert)
            return PageKeyDown(key);
    }
    return TPageForm::eventFilter(watched, event);
}
