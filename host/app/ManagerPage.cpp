/*
 * Shows the clients of the current client folder as a sortable, filterable list and runs new,
 * open, edit, delete, signature, rollover and date bump-up on the selection. ReadClients turns
 * each client's permanent file and return facts into a row. RefreshList rebuilds the tree items
 * from those rows, giving each column a text sort key under SortRole that TClientItem compares.
 * ApplyFilter then hides rows by the find box words and keeps the current item among the visible
 * ones. The sort order is saved per preparer in the preparer's ini file, and keys reach
 * PageKeyDown through the main window's key preview or through eventFilter.
 */
#include "host/app/ManagerPage.h"

#include "host/app/FirmInfo.h"
#include "host/app/IniText.h"
#include "host/app/NewClient.h"
#include "host/app/PrepSignature.h"
#include "host/app/PrmFile.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/archive/RolloverStaging.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Column indexes of the tree; colCount is the number of columns and bounds both the resize loop
// and a restored sort column.
enum TColumn { colName, colFile, colType, colEIN, colFYEnd, colForm, colDue, colStatus, colEFile, colCount };

// Per column, what the list sorts by: the month's number rather than its
// name, the number's digits, names without regard to case.
constexpr int SortRole = Qt::UserRole + 1;

// Keeps only the ASCII digits, in order: "52-1234567" gives "521234567", and text without digits
// gives an empty string.
QString DigitsIn(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

// A due date as the returns keep it, "05/15/25" or "05/15/2025"; a
// two-digit year is of this century.
QDate DueDay(const QString& text)
{
    // "05/15/25" splits into 05, 15 and 25, giving 2025-05-15; a three-digit year, a missing part
    // or a non-number gives a null date, and so does an impossible day, through QDate's own check.
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = parts[0].toInt(&okMonth);
    const int day = parts[1].toInt(&okDay);
    int year = parts[2].toInt(&okYear);
    if (!okMonth || !okDay || !okYear || (parts[2].size() != 2 && parts[2].size() != 4))
        return {};
    if (parts[2].size() == 2)
        year += 2000;
    return QDate(year, month, day);
}

// Compares items by the text stored under SortRole in the sorted column, so every key is made to
// order correctly as text. A column with no key (FY Ends on an unreadable row) compares as an
// empty string and comes first in ascending order.
class TClientItem : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item not yet in a tree falls back to the name column.
        const int column = treeWidget() ? treeWidget()->sortColumn() : colName;
        const int byColumn = data(column, SortRole).toString().compare(other.data(column, SortRole).toString());
        if (byColumn != 0)
            return byColumn < 0;
        // Equal in the column: by name, then by client file, so the order
        // never depends on the folder's.
        return data(colName, SortRole).toString() < other.data(colName, SortRole).toString();
    }
};

}  // namespace

// ---------------------------------------------------------- client files

std::vector<TClientRow> ReadClients(const QString& folder)
{
    // A rollover into the folder that a program stopped between its moves
    // is finished first: its client is listed whole, not left out with its
    // archive already there until the rollover is run again.
    TRolloverStaging::SettleAbandoned(folder);
    std::vector<TClientRow> rows;
    // Each client yields exactly one row, filled from its permanent file and, by client type, from
    // one return's facts; any other type keeps an empty return.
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
            // For type E the 990 read supplies the form and status; a 990-T return then takes only
            // its due date, extension and e-file from the 990-T read.
            if (row.ClientType == u'E') {
                row.Return = TReturnFacts::Read(clientFile, fpd990);
                // A return of the 990-T alone is due, extended and e-filed
                // as the 990-T; its status is the return's.
                if (row.Return.Form == u"990-T"_s) {
                    TReturnFacts t = TReturnFacts::Read(clientFile, fpd990T);
                    row.Return.DueDate = t.DueDate;
                    row.Return.ExtendedTo = t.ExtendedTo;
                    row.Return.EFile = t.EFile;
                }
            } else if (row.ClientType == u'C') {
                row.Return = TReturnFacts::Read(clientFile, fpd1120);
                // A homeowners association files Form 1120-H in its place.
                if (row.Return.Form == u"1120-H"_s) {
                    const TReturnFacts h = TReturnFacts::Read(clientFile, fpd1120H);
                    row.Return.DueDate = h.DueDate;
                    row.Return.ExtendedTo = h.ExtendedTo;
                    row.Return.EFile = h.EFile;
                }
            } else if (ProgramOfClientType(row.ClientType) == prPassThrough) {
                // A partnership's or S corporation's Schedules K-2 and K-3.
                row.Return = TReturnFacts::Read(clientFile, fpdPassThrough);
            }
        } catch (const Exception& e) {
            // Listed all the same: a client that vanished from the list
            // would look deleted.
            row.Readable = false;
            // The error text takes the place of the name, so the row shows why it could not be
            // read and sorts by that text.
            row.Name = e.Message();
        }
        rows.push_back(std::move(row));
    }
    // Case-insensitive by name, then by file name with case; stable, so rows equal in both keep
    // the order ClientFiles gave.
    std::stable_sort(rows.begin(), rows.end(), [](const TClientRow& a, const TClientRow& b) {
        const int byName = a.Name.compare(b.Name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.BaseName < b.BaseName;
    });
    return rows;
}

// Matches the client's file name followed by two digits, a letter and an optional ".lck", ignoring
// case: for client SMITH, "SMITH25Z" and "SMITH25Z.lck" match, "SMITH.prm" does not. Hidden files
// are included, sorted by name.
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
    // "SMITH25Z.lck" gives "SMITH25Z"; only names ending in Z are locked, each once, even when
    // both the archive and its lock are listed.
    for (const QString& file : files) {
        const QString archive = file.endsWith(u".lck"_s) ? file.chopped(4) : file;
        if (archive.endsWith(u'Z', Qt::CaseInsensitive) && !archives.contains(archive))
            archives << archive;
    }
    std::vector<std::unique_ptr<TClientZipFile>> held;
    for (const QString& archive : archives) {
        // Locking happens before any removal, so a lock that throws leaves every file of the
        // client in place; held keeps each locked archive object alive until the function returns.
        auto zip = std::make_unique<TClientZipFile>(archive);
        zip->Lock();
        held.push_back(std::move(zip));
    }

    // Lock files are not removed here, and a file already gone is passed over. The first file that
    // cannot be removed stops the loop with the files before it gone and the permanent file left.
    for (const QString& file : files) {
        if (file.endsWith(u".lck"_s) || !QFileInfo::exists(file))
            continue;
        QFile data(file);
        if (!data.remove())
            throw Exception(
                u"The file %1 of the client cannot be removed: %2"_s.arg(QDir::toNativeSeparators(file),
                                                                        data.errorString()));
    }
    // The permanent file goes last, after every data file has been removed.
    QFile prm(clientFile + u".prm"_s);
    if (prm.exists() && !prm.remove())
        throw Exception(u"The client's permanent file %1 cannot be removed: %2"_s.arg(
            QDir::toNativeSeparators(prm.fileName()), prm.errorString()));
    LogData(u"Client deleted: "_s + clientFile);
}

// ----------------------------------------------------------- TfmMainMenu

TfmMainMenu::TfmMainMenu(QWidget* parent)
    : TPageForm(parent), lbPreparer(new QLabel), lbCount(new QLabel), edFind(new QLineEdit),
      lsClients(new QTreeWidget), btNew(new QPushButton(u"&New Client..."_s)), btOpen(new QPushButton(u"&Open"_s)),
      btDepreciation(new QPushButton(u"&Depreciation"_s)), btEdit(new QPushButton(u"&Edit..."_s)),
      btDelete(new QPushButton(u"&Delete..."_s)), btSignature(new QPushButton(u"Si&gnature..."_s)),
      acDepreciation(new QAction(u"&Depreciation"_s, this)),
      acRollover(new QAction(u"Roll Over to Next Year..."_s, this)),
      acBumpUp(new QAction(u"Advance Dates One Year..."_s, this))
{
    setObjectName(ClassName());
    setWindowTitle(u"Clients"_s);
    lbPreparer->setObjectName(u"lbPreparer"_s);
    lbCount->setObjectName(u"lbCount"_s);
    edFind->setObjectName(u"edFind"_s);
    lsClients->setObjectName(u"lsClients"_s);
    btNew->setObjectName(u"btNew"_s);
    btOpen->setObjectName(u"btOpen"_s);
    btDepreciation->setObjectName(u"btDepreciation"_s);
    btEdit->setObjectName(u"btEdit"_s);
    btDelete->setObjectName(u"btDelete"_s);
    btSignature->setObjectName(u"btSignature"_s);
    btSignature->setToolTip(u"How your signature prints on the returns: the date, your name, the font"_s);

    auto* title = new QLabel(u"Clients"_s);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);

    auto* findLabel = new QLabel(u"&Find:"_s);
    findLabel->setBuddy(edFind);
    edFind->setPlaceholderText(u"Name, client file or EIN"_s);
    edFind->setClearButtonEnabled(true);
    // Wide enough for about 32 average characters.
    edFind->setMinimumWidth(edFind->fontMetrics().averageCharWidth() * 32);
    // Lets eventFilter see the find box's keys when no main window passes them to PageKeyDown.
    edFind->installEventFilter(this);

    lsClients->setHeaderLabels({u"Name"_s, u"Client File"_s, u"Type"_s, u"EIN/SSN"_s, u"FY Ends"_s, u"Return"_s,
                                u"Due"_s, u"Status"_s, u"E-file"_s});
    lsClients->setRootIsDecorated(false);
    lsClients->setUniformRowHeights(true);  // keeps a long list quick to lay out
    lsClients->setAllColumnsShowFocus(true);
    // Several clients are rolled over into next year at once.
    lsClients->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsClients->header()->setStretchLastSection(false);
    // Name takes the spare width; every other column fits its contents, and the last one does not
    // stretch.
    lsClients->header()->setSectionResizeMode(colName, QHeaderView::Stretch);
    for (int column = colFile; column < colCount; ++column)
        lsClients->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Sorted by name until RestoreSortOrder applies the preparer's saved column.
    lsClients->setSortingEnabled(true);
    lsClients->sortByColumn(colName, Qt::AscendingOrder);
    // Each click on a header saves the new order for the signed-in preparer.
    connect(lsClients->header(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) { KeepSortOrder(column, order); });
    lsClients->installEventFilter(this);
    acRollover->setObjectName(u"acRollover"_s);
    // Right-clicking the list offers the actions added to it here.
    lsClients->setContextMenuPolicy(Qt::ActionsContextMenu);
    acDepreciation->setObjectName(u"acDepreciation"_s);
    lsClients->addAction(acDepreciation);
    lsClients->addAction(acRollover);
    acBumpUp->setObjectName(u"acBumpUp"_s);
    acBumpUp->setToolTip(u"Copies the selected clients into a folder with the dates of their returns one year on"_s);
    lsClients->addAction(acBumpUp);
    // Walks up from the suggested folder to the first part that exists: for "D:/Next/Clients" with
    // only "D:/" there, made is "D:/Next/Clients" then "D:/Next". If mkpath fails nothing is
    // recorded, so nothing is removed. Removal runs deepest first when the chosen folder differs,
    // a cancel included, and rmdir leaves a folder that is not empty.
    const auto askFolder = [this](const QString& title, const QString& suggested) {
        // The dialog offers only a folder that exists: the suggested one is
        // made for it, and what was made goes again unless the preparer takes it.
        QStringList made;
        for (QString folder = QDir::cleanPath(suggested); !folder.isEmpty() && !QFileInfo::exists(folder);
             folder = QFileInfo(folder).path())
            made << folder;
        if (!made.isEmpty() && !QDir().mkpath(suggested))
            made.clear();
        const QString chosen = QFileDialog::getExistingDirectory(window(), title, suggested);
        if (QFileInfo(chosen).canonicalFilePath() != QFileInfo(suggested).canonicalFilePath())
            for (const QString& folder : std::as_const(made))
                QDir().rmdir(folder);
        return chosen;
    };
    // Kept in members that CarrySelected calls; an empty one makes the action do nothing.
    AskRolloverFolder = [askFolder](const QString& suggested) {
        return askFolder(u"Next Year's Client Folder"_s, suggested);
    };
    AskBumpUpFolder = [askFolder](const QString& suggested) {
        return askFolder(u"Folder of the Copies with Dates Advanced"_s, suggested);
    };

    auto* top = new QHBoxLayout;
    top->addWidget(lbPreparer, 1);
    top->addWidget(btSignature);
    top->addWidget(findLabel);
    top->addWidget(edFind);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btNew);
    buttons->addWidget(btOpen);
    buttons->addWidget(btDepreciation);
    buttons->addWidget(btEdit);
    buttons->addWidget(btDelete);
    buttons->addStretch();
    buttons->addWidget(lbCount);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(top);
    layout->addWidget(lsClients, 1);
    layout->addLayout(buttons);

    connect(btNew, &QPushButton::clicked, this, [this] { NewClient(); });
    connect(btOpen, &QPushButton::clicked, this, [this] { OpenSelected(); });
    connect(btDepreciation, &QPushButton::clicked, this, [this] { OpenSelectedDepreciation(); });
    connect(acDepreciation, &QAction::triggered, this, [this] { OpenSelectedDepreciation(); });
    connect(btEdit, &QPushButton::clicked, this, [this] { EditSelected(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(btSignature, &QPushButton::clicked, this, [this] { EditSignature(); });
    // Activating a row, as with a double-click, opens it like the Open button.
    connect(lsClients, &QTreeWidget::itemActivated, this, [this] { OpenSelected(); });
    // The buttons follow both the current item and the selection, since UpdateButtons uses both.
    connect(lsClients, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(lsClients, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(acRollover, &QAction::triggered, this, [this] { RollOverSelected(); });
    connect(acBumpUp, &QAction::triggered, this, [this] { BumpUpSelected(); });
    // Filters on every keystroke.
    connect(edFind, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });

    // The main window moves the focus on Enter unless the page takes the key.
    SetKeyPreview(true);
    SetCurrentControl(lsClients);
    UpdateButtons();
}

namespace {

// One key per preparer: preparer P1 gives "P1/ClientListSort".
QString SortSetting(const QString& preparer) { return preparer + u"/ClientListSort"_s; }

}  // namespace

// "3 desc" gives column 3 (EIN/SSN) in descending order; no preparer, no value or a column out of
// range leaves the present order untouched.
void TfmMainMenu::RestoreSortOrder()
{
    if (!TaxApi || TaxApi->CurrentPreparer().isEmpty())
        return;
    QSettings ini(TaxApi->GetPreparerIniFile(), PlainIniFormat());
    // "3" or "3 desc": a column that is no longer there leaves the order by name.
    const QStringList kept = IniText(ini, SortSetting(TaxApi->CurrentPreparer())).split(u' ', Qt::SkipEmptyParts);
    bool ok = false;
    const int column = kept.value(0).toInt(&ok);
    if (!ok || column < 0 || column >= colCount)
        return;
    const Qt::SortOrder order = kept.value(1) == u"desc"_s ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Without the blocker, sortByColumn would emit sortIndicatorChanged and KeepSortOrder would
    // write back the value just read.
    const QSignalBlocker quiet(lsClients->header());
    lsClients->sortByColumn(column, order);
}

// Ascending is stored as the bare column number, descending with " desc"; the inverse of
// RestoreSortOrder's parsing.
void TfmMainMenu::KeepSortOrder(int column, Qt::SortOrder order) const
{
    if (!TaxApi || TaxApi->CurrentPreparer().isEmpty())
        return;
    TIniFile ini(TaxApi->GetPreparerIniFile(), SettingsFileWhat);
    ini.setValue(SortSetting(TaxApi->CurrentPreparer()),
                 QString::number(column) + (order == Qt::DescendingOrder ? u" desc"_s : QString()));
    try {
        // A failed save is only logged: the list keeps the order for now and the next session
        // starts by name or by the last saved order.
        ini.Save();
    } catch (const Exception& e) {
        LogData(u"Sort order not kept: "_s + e.Message());
    }
}

void TfmMainMenu::RefreshList()
{
    // The current client is remembered by its file, since the items are rebuilt and the old
    // pointers die with clear().
    const QString keep = SelectedClientFile();
    lsClients->clear();
    if (!TaxApi) {
        UpdateButtons();
        return;
    }
    // Without firm information the label keeps its earlier text.
    if (const TFirmInfo* firm = TaxApi->FirmInfo()) {
        QString text = u"Preparer: %1 - %2"_s.arg(firm->Code, firm->PreparerName);
        if (!firm->FirmName.isEmpty())
            text += u", "_s + firm->FirmName;
        lbPreparer->setText(text);
    }

    // The preparer signed in may have changed since the list was last read.
    RestoreSortOrder();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QList<QTreeWidgetItem*> items;
    for (const TClientRow& row : ReadClients(TaxApi->ClientFolder())) {
        auto* item = new TClientItem;
        item->setText(colName, row.Name);
        item->setText(colFile, row.BaseName);
        // Case-folded name, a NUL, then the file name: NUL sorts before every other character, so
        // "Ann" comes before "Ann B", and equal names fall back to the file.
        const QString byName = row.Name.toCaseFolded() + QChar(0) + row.BaseName;
        item->setData(colName, SortRole, byName);
        // Upper-cased so file names sort without regard to case.
        item->setData(colFile, SortRole, row.BaseName.toUpper());
        if (row.Readable) {
            item->setText(colType, u"%1 - %2"_s.arg(QString(row.ClientType), TPrmFile::ClientTypeName(row.ClientType)));
            item->setText(colEIN, row.EIN);
            item->setText(colFYEnd, english.monthName(row.FYEndMonth));
            // Zero-padded so "03" sorts before "12" as text; unpadded, "12" would come before "3".
            item->setData(colFYEnd, SortRole, QString::number(row.FYEndMonth).rightJustified(2, u'0'));
        } else {
            // An unreadable row shows its error message in grey and leaves the type, EIN and FY
            // columns empty.
            item->setForeground(colName, palette().brush(QPalette::Disabled, QPalette::Text));
        }
        const TReturnFacts& facts = row.Return;
        item->setText(colForm, facts.Form);
        // An extension moves the date the return is due.
        const QString due = facts.ExtendedTo.isEmpty() ? facts.DueDate : facts.ExtendedTo;
        item->setText(colDue, facts.ExtendedTo.isEmpty() ? due : u"%1 (ext.)"_s.arg(due));
        const QDate dueDay = DueDay(due);
        // "yyyyMMdd" sorts by date as text; a missing or unreadable date gets "~", which sorts
        // after every digit, so undated rows come last in ascending order.
        item->setData(colDue, SortRole, dueDay.isValid() ? dueDay.toString(u"yyyyMMdd"_s) : u"~"_s);
        item->setText(colStatus, facts.Status);
        item->setText(colEFile, facts.EFile);
        for (int column : {colForm, colStatus, colEFile})
            item->setData(column, SortRole, item->text(column).toCaseFolded());
        // Type sorts by its shown text, so by the type letter first.
        item->setData(colType, SortRole, item->text(colType));
        // Sorting by digits alone puts "52-1234567" and "521234567" in the same place.
        item->setData(colEIN, SortRole, DigitsIn(row.EIN));
        // The client's path lives on the name column under Qt::UserRole; selection, open, edit and
        // delete all read it from there.
        item->setData(colName, Qt::UserRole, row.ClientFile);
        items << item;
    }
    // One insertion: a few hundred clients appear at once.
    lsClients->addTopLevelItems(items);
    // Reselects the remembered client if it is still in the list; ApplyFilter then moves the
    // current item if the find box hides it.
    SelectClient(keep);
    ApplyFilter();
}

void TfmMainMenu::ApplyFilter()
{
    // Every word must be found, each in any of the four columns and without regard to case: "smith
    // 52" shows a Smith whose EIN holds 52.
    const QStringList words = edFind->text().split(u' ', Qt::SkipEmptyParts);
    const int total = lsClients->topLevelItemCount();
    int shown = 0;
    for (int i = 0; i < total; ++i) {
        QTreeWidgetItem* item = lsClients->topLevelItem(i);
        bool match = true;
        for (const QString& word : words) {
            bool found = false;
            for (int column : {colName, colFile, colType, colEIN})
                found = found || item->text(column).contains(word, Qt::CaseInsensitive);
            // "521234567" finds 52-1234567.
            const QString digits = DigitsIn(word);
            // Only a word made of digits and hyphens is matched against the EIN's digits: "52-12"
            // gives "5212", four digits for five characters less one hyphen, and is found in
            // "521234567"; "a1" or "--" are not.
            if (!found && !digits.isEmpty() && digits.size() == word.size() - word.count(u'-'))
                found = item->data(colEIN, SortRole).toString().contains(digits);
            if (!found) {
                match = false;
                break;
            }
        }
        item->setHidden(!match);
        shown += match ? 1 : 0;
    }
    if (shown == total)
        lbCount->setText(total == 1 ? u"1 client"_s : u"%1 clients"_s.arg(total));
    else
        lbCount->setText(u"%1 of %2 clients"_s.arg(shown).arg(total));

    // The selection follows the list: a client the find box hides is no
    // longer the one Enter opens.
    if (!SelectedItem()) {
        const QList<QTreeWidgetItem*> visible = ShownItems();
        lsClients->setCurrentItem(visible.isEmpty() ? nullptr : visible.first());
        if (visible.isEmpty())
            lsClients->clearSelection();
    }
    UpdateButtons();
}

// Visible top-level items in the list's present sort order.
QList<QTreeWidgetItem*> TfmMainMenu::ShownItems() const
{
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < lsClients->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = lsClients->topLevelItem(i); !item->isHidden())
            items << item;
    return items;
}

QStringList TfmMainMenu::ShownClientFiles() const
{
    QStringList files;
    for (const QTreeWidgetItem* item : ShownItems())
        files << item->data(colName, Qt::UserRole).toString();
    return files;
}

void TfmMainMenu::SetFindText(const QString& text) { edFind->setText(text); }

// Counts hidden rows too.
int TfmMainMenu::ClientCount() const { return lsClients->topLevelItemCount(); }

// The current item only while it is visible; a row the find box hides counts as no selection.
QTreeWidgetItem* TfmMainMenu::SelectedItem() const
{
    QTreeWidgetItem* item = lsClients->currentItem();
    return item && !item->isHidden() ? item : nullptr;
}

QString TfmMainMenu::SelectedClientFile() const
{
    const QTreeWidgetItem* item = SelectedItem();
    return item ? item->data(colName, Qt::UserRole).toString() : QString();
}

// An exact, case-sensitive match on the path; an empty or unknown path leaves the current item as
// it was.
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
    // With several clients selected, which one Open, Edit or Delete meant
    // would be a guess.
    const int chosen = int(SelectedClientFiles().size());
    // Single-client actions need a visible current item and at most one selected client.
    const bool selected = SelectedItem() != nullptr && chosen <= 1;
    btOpen->setEnabled(selected);
    btDepreciation->setEnabled(selected);
    acDepreciation->setEnabled(selected);
    btEdit->setEnabled(selected);
    btDelete->setEnabled(selected);
    btNew->setEnabled(TaxApi != nullptr);
    btSignature->setEnabled(TaxApi != nullptr && TaxApi->FirmInfo() != nullptr);
    // Rollover and bump-up take any number of selected clients, but at least one.
    acRollover->setEnabled(TaxApi != nullptr && chosen > 0);
    acBumpUp->setEnabled(TaxApi != nullptr && chosen > 0);
}

// Selected rows that the find box hides are left out, so no action touches a client the preparer
// cannot see. With nothing selected, the visible current item stands in.
QStringList TfmMainMenu::SelectedClientFiles() const
{
    QStringList files;
    for (const QTreeWidgetItem* item : ShownItems())
        if (item->isSelected())
            files << item->data(colName, Qt::UserRole).toString();
    if (files.isEmpty() && SelectedItem())
        files << SelectedClientFile();
    return files;
}

namespace {

using TCarryResults = std::vector<TTaxInterface::TRolloverResult>;

// The rollover or the date bump-up of the clients selected in the list
// into the folder asked for, each client's outcome reported.
void CarrySelected(TfmMainMenu& list, const std::function<QString(const QString&)>& askFolder,
                   const QString& suggested, const QString& heading,
                   TCarryResults (TTaxInterface::*carry)(const QStringList&, const QString&),
                   QString (*report)(const TCarryResults&))
{
    // Nothing is done with no client selected, no tax interface or no folder asker.
    const QStringList clients = list.SelectedClientFiles();
    if (clients.isEmpty() || !TaxApi || !askFolder)
        return;
    // An empty answer is a cancelled dialog.
    const QString folder = askFolder(suggested);
    if (folder.isEmpty())
        return;
    const TCarryResults results = (TaxApi->*carry)(clients, folder);
    // Any single Failed outcome turns the message into a warning; an empty result list counts as
    // all done.
    const bool allDone = std::all_of(results.begin(), results.end(), [](const TTaxInterface::TRolloverResult& r) {
        return r.Outcome != TTaxInterface::TRolloverResult::Failed;
    });
    // The heading's %1 becomes the folder, and the per-client report follows a blank line.
    ShowHostMessage(allDone ? TTaxInterface::TMessageKind::Information : TTaxInterface::TMessageKind::Warning,
                    heading.arg(QDir::toNativeSeparators(folder)) + u"\n\n"_s + report(results));
    // The list is reread afterwards so it shows the client folder as it now is.
    list.RefreshList();
}

}  // namespace

void TfmMainMenu::RollOverSelected()
{
    CarrySelected(*this, AskRolloverFolder, TaxApi ? TaxApi->DefaultRolloverFolder() : QString(),
                  u"Roll over into %1:"_s, &TTaxInterface::RollOverClients, &TTaxInterface::RolloverReport);
}

// Client folder "D:/Clients" suggests "D:/Clients-dates-advanced".
void TfmMainMenu::BumpUpSelected()
{
    // The copies are of this year: they go beside this year's client
    // folder, never into it.
    const QString suggested = TaxApi ? TaxApi->ClientFolder() + u"-dates-advanced"_s : QString();
    CarrySelected(*this, AskBumpUpFolder, suggested, u"Dates advanced one year, copies in %1:"_s,
                  &TTaxInterface::BumpUpClients, &TTaxInterface::BumpUpReport);
}

void TfmMainMenu::NewClient()
{
    if (!TaxApi)
        return;
    TfmNewClient dialog(TaxApi->ClientFolder(), window());
    const bool made = dialog.exec() == QDialog::Accepted;
    if (made) {
        // The new client is shown even when the find box would hide it.
        edFind->clear();
        RefreshList();
        SelectClient(dialog.CreatedClientFile());
    }
    // Made or not, Enter opens the client selected, as from the list.
    lsClients->setFocus(Qt::OtherFocusReason);
}

void TfmMainMenu::OpenSelected() { OpenSelectedIn(0); }

void TfmMainMenu::OpenSelectedDepreciation() { OpenSelectedIn(prDepreciation); }

// Program 0 is the plain open and prDepreciation the depreciation program; with several clients
// selected nothing opens.
void TfmMainMenu::OpenSelectedIn(int program)
{
    const QString clientFile = SelectedClientFile();
    if (clientFile.isEmpty() || !TaxApi || SelectedClientFiles().size() > 1)
        return;
    TaxApi->OpenClient(clientFile, program);
}

// Needs a non-null TaxApi, which every caller checks first. It returns true and warns only when
// clientFile is exactly the client now open; doing fills the message, so "changing" reads "Close
// it before changing it."
bool TfmMainMenu::RefuseOpenClient(const QString& clientFile, const QString& name, const QString& doing)
{
    if (TaxApi->GetClFile() != clientFile)
        return false;
    ShowHostMessage(TTaxInterface::TMessageKind::Warning,
        u"The client %1 is open. Close it before %2 it."_s.arg(name, doing));
    return true;
}

void TfmMainMenu::EditSelected()
{
    const QTreeWidgetItem* item = SelectedItem();
    if (!item || !TaxApi || SelectedClientFiles().size() > 1)
        return;
    const QString clientFile = item->data(colName, Qt::UserRole).toString();
    if (RefuseOpenClient(clientFile, item->text(colName), u"changing"_s))
        return;
    TPrmFile prm;
    try {
        // A permanent file that cannot be read is reported and no dialog opens.
        prm.Load(clientFile);
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        return;
    }
    TfmNewClient dialog(prm, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The edit may change the name and so the row's place; the client is found again by its file.
    RefreshList();
    SelectClient(clientFile);
}

void TfmMainMenu::EditSignature()
{
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    if (!firm)
        return;
    TfmPrepSignature dialog(TaxApi->GetPreparerIniFile(), *firm, window());
    dialog.exec();
}

void TfmMainMenu::DeleteSelected()
{
    const QTreeWidgetItem* item = SelectedItem();
    if (!item || !TaxApi || SelectedClientFiles().size() > 1)
        return;
    const QString clientFile = item->data(colName, Qt::UserRole).toString();
    const QString name = item->text(colName);
    const QString baseName = item->text(colFile);
    if (RefuseOpenClient(clientFile, name, u"deleting"_s))
        return;
    if (!AskYesNo(u"Delete the client %1 (%2)? Its permanent file and all its return archives are removed."_s.arg(
            name, baseName)))
        return;
    // Position among the visible rows before deletion; the item is the visible current one, so it
    // is always found.
    const int row = ShownItems().indexOf(item);
    try {
        // Errors are reported, but the list is reread either way, since some files may already be
        // gone.
        DeleteClientFiles(clientFile);
    } catch (const EClientLocked& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error,
            u"The client %1 is not deleted. %2"_s.arg(name, e.Message()));
    } catch (const Exception& e) {
        ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
    }
    RefreshList();
    // The preparer goes on where the client was: the one that took its place,
    // or the one before it at the end of the list.
    const QList<QTreeWidgetItem*> shown = ShownItems();
    // A client that was not deleted stays current; otherwise the row at the old position is taken,
    // or the last one: deleting row 4 of 5 leaves 4 rows, and min(4, 3) picks the new last.
    if (!shown.isEmpty() && SelectedClientFile() != clientFile) {
        QTreeWidgetItem* near = shown[std::min<qsizetype>(row, shown.size() - 1)];
        lsClients->setCurrentItem(near);
        lsClients->scrollToItem(near);
    }
}

// The list is reread every time the page is turned to, so changes made while a client was open
// show up.
void TfmMainMenu::PageTurn(QObject* sender)
{
    RefreshList();
    TPageForm::PageTurn(sender);
    // Back at the list (a return left), Enter opens the client selected,
    // whichever button opened the last one; a search being typed goes on.
    if (CurrentControl() != edFind)
        SetCurrentControl(lsClients);
}

// Returns true for a key it handled, so the caller stops passing it on.
bool TfmMainMenu::PageKeyDown(QKeyEvent* event)
{
    // Return, Enter and Down move from the find box into the list; every other key is left to the
    // box for typing.
    if (edFind->hasFocus()) {
        // From the find box into what it found, as Enter moves on elsewhere.
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            lsClients->setFocus(Qt::TabFocusReason);
            return true;
        default:
            return false;
        }
    }
    if (!lsClients->hasFocus())
        return false;
    // With the list focused, Return or Enter opens, Delete deletes and Insert adds a client.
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
    // own, as in a test), the list's and the find box's keys come here.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only Delete and Insert are taken from the list; its other keys go on to the base filter
        // and to the list itself.
        if (watched == lsClients && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Insert))
            return PageKeyDown(key);
        // Every key of the find box is offered to PageKeyDown, which declines the ones it does not
        // take, so typing still reaches the box.
        if (watched == edFind)
            return PageKeyDown(key);
    }
    return TPageForm::eventFilter(watched, event);
}
