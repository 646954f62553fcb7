#include "host/webservice/DgWebService.h"

#include "host/app/efile/IrsTypes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TFmWebService::TFolderOpener& Opener()
{
    static TFmWebService::TFolderOpener opener;
    return opener;
}

QString PackagePath(const QString& outbox, const QString& package)
{
    if (package.isEmpty())
        return {};
    return QDir::isAbsolutePath(package) ? QDir::cleanPath(package) : QDir::cleanPath(outbox + u'/' + package);
}

QString EINText(const QString& tin)
{
    const QString digits = IrsDigits(tin);
    return digits.size() == 9 ? digits.left(2) + u'-' + digits.mid(2) : tin;
}

}  // namespace

TFmWebService::TFmWebService(const QString& outbox, std::vector<TTransmissionRecord> records, int unreadableLines,
                             QWidget* parent)
    : TQoDialog(parent), FOutbox(QDir::cleanPath(outbox)), FRecords(std::move(records))
{
    setObjectName(u"TFmWebService"_s);
    setWindowTitle(u"Web Service"_s);
    // The newest first: the one just prepared is the one looked for.
    std::stable_sort(FRecords.begin(), FRecords.end(),
                     [](const TTransmissionRecord& a, const TTransmissionRecord& b) { return a.Time > b.Time; });

    lbOutbox = new QLabel(u"Outbox: %1"_s.arg(QDir::toNativeSeparators(FOutbox)), this);
    lbOutbox->setObjectName(u"lbOutbox"_s);
    lbOutbox->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QString note = FRecords.empty() ? u"No submission has been prepared in this outbox."_s
                                    : u"A submission stays \"Prepared\" until the IRS acknowledges it; only the "
                                      u"acknowledgement says whether it was accepted."_s;
    if (unreadableLines > 0)
        note += u"\n%1 line(s) of the transmission history could not be read and are not listed."_s.arg(unreadableLines);
    lbNote = new QLabel(note, this);
    lbNote->setObjectName(u"lbNote"_s);
    lbNote->setWordWrap(true);

    // A list of columns, not a table widget: a dialog takes a table widget
    // for a bound grid of its own.
    twTransmissions = new QTreeWidget(this);
    twTransmissions->setObjectName(u"twTransmissions"_s);
    twTransmissions->setColumnCount(colCount);
    twTransmissions->setHeaderLabels({u"Submission ID"_s, u"Type"_s, u"EIN"_s, u"Date"_s, u"State"_s, u"Package"_s});
    twTransmissions->setRootIsDecorated(false);
    twTransmissions->setUniformRowHeights(true);
    twTransmissions->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const TTransmissionRecord& record : FRecords) {
        const QString path = PackagePath(FOutbox, record.Package);
        QString package = QDir::toNativeSeparators(path);
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            package += u" (no longer in the outbox)"_s;
        new QTreeWidgetItem(twTransmissions,
                            {record.SubmissionId, record.ReturnType, EINText(record.TIN),
                             record.Time.isValid() ? record.Time.toLocalTime().toString(u"MM/dd/yyyy hh:mm"_s) : QString(),
                             record.Status, package});
    }
    // Each column as wide as its longest entry and a little more, so that
    // an entry never runs into the next column's; a package path too long
    // for its column keeps its file name in sight.
    twTransmissions->setTextElideMode(Qt::ElideMiddle);
    const int room = twTransmissions->fontMetrics().averageCharWidth() * 2;
    int listWidth = 0;
    for (int column = 0; column < colCount; ++column) {
        twTransmissions->resizeColumnToContents(column);
        twTransmissions->setColumnWidth(column, twTransmissions->columnWidth(column) + room);
        listWidth += twTransmissions->columnWidth(column);
    }
    for (int row = 0; row < twTransmissions->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = twTransmissions->topLevelItem(row);
        item->setToolTip(colPackage, item->text(colPackage));
    }
    if (!FRecords.empty())
        twTransmissions->setCurrentItem(twTransmissions->topLevelItem(0));

    bbShowFolder = new QPushButton(u"Show package folder"_s, this);
    bbShowFolder->setObjectName(u"bbShowFolder"_s);
    bbShowFolder->setEnabled(!FRecords.empty());
    bbClose = new QPushButton(u"Close"_s, this);
    bbClose->setObjectName(u"bbClose"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbShowFolder);
    buttons->addStretch();
    buttons->addWidget(bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbOutbox);
    layout->addWidget(twTransmissions, 1);
    layout->addWidget(lbNote);
    layout->addLayout(buttons);
    // Wide enough for the whole lines where the screen has the room.
    const int screenWidth = screen() ? screen()->availableGeometry().width() * 9 / 10 : 1200;
    resize(std::clamp(listWidth + 60, std::min(900, screenWidth), std::max(screenWidth, 900)), 420);
    connect(bbShowFolder, &QPushButton::clicked, this, [this] { bbShowFolderClick(); });
    connect(bbClose, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(twTransmissions, &QTreeWidget::itemSelectionChanged, this,
            [this] { bbShowFolder->setEnabled(!twTransmissions->selectedItems().isEmpty()); });
}

QString TFmWebService::SelectedPackage() const
{
    const QList<QTreeWidgetItem*> selected = twTransmissions->selectedItems();
    if (selected.isEmpty())
        return {};
    const int row = twTransmissions->indexOfTopLevelItem(selected.front());
    if (row < 0 || row >= int(FRecords.size()))
        return {};
    return PackagePath(FOutbox, FRecords[size_t(row)].Package);
}

void TFmWebService::bbShowFolderClick()
{
    const QString package = SelectedPackage();
    const QString folder = package.isEmpty() ? FOutbox : QFileInfo(package).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        ShowWarning(u"The folder %1 is not there."_s.arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const bool opened = Opener() ? Opener()(folder) : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (!opened)
        ShowWarning(u"The folder %1 could not be opened."_s.arg(QDir::toNativeSeparators(folder)));
}

TFmWebService::TFolderOpener TFmWebService::SetFolderOpener(TFolderOpener opener)
{
    TFolderOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}
