/*
 * Moves assets from one asset group to another, and reorders assets within a group. The combo
 * picks the source group. The right list shows every other group, with its row index as a second
 * tab field. The left list shows the source group's assets, with cost, method and life taken from
 * the book row matching the screen book, or "F" when that is blank. Dropping the selected assets
 * on a group copies each row, with its nested tables, into the target through Take and Put, then
 * deletes them from the source. The arrow buttons swap a single selected asset with its neighbor.
 * Every change is made directly in DmDClc's group schedules.
 */
#include "modules/depreciation/screens/dgMoveAsset.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Registers a factory under the name "TFmDgMoveAsset", so the dialog can be created by that name.
const TSkarboClass RegisteredFmDgMoveAsset(u"TFmDgMoveAsset", [](QWidget* p) { return new TFmDgMoveAsset(p); });

// A row's values with its nested tables, to put into another row.
struct TRowImage {
    // Cells holds one text per column of the definition. Nested holds one row list per nested
    // table slot, and Extra holds the row's extra data.
    QStringList Cells;
    std::vector<std::vector<TRowImage>> Nested;
    QJsonObject Extra;
};

// Copies the row recursively: each nested table's rows are taken in turn. A slot with no table
// gives an empty list, so slot indexes stay aligned when the image is put back.
TRowImage Take(const TCalcSchedule& table, int r)
{
    const TCalcRow& row = *table.Row(r);
    TRowImage image;
    for (int c = 0; c < table.Def().Count(); ++c)
        image.Cells << row.Cell(c).Text();
    for (int n = 0; n < row.NestedCount(); ++n) {
        std::vector<TRowImage> rows;
        if (const TCalcSchedule* nested = row.Nested(n))
            for (int i = 0; i < nested->RowCount(); ++i)
                rows.push_back(Take(*nested, i));
        image.Nested.push_back(std::move(rows));
    }
    image.Extra = row.Extra();
    return image;
}

// Only cells whose text differs are set, and only up to the shorter of the image and the table
// definition. Each nested table is emptied and then rebuilt from the image.
void Put(TCalcSchedule& table, int r, const TRowImage& image)
{
    TCalcRow& row = *table.Row(r);
    for (int c = 0; c < image.Cells.size() && c < table.Def().Count(); ++c)
        if (row.Cell(c).Text() != image.Cells[c])
            row.Cell(c).SetText(image.Cells[c]);
    for (size_t n = 0; n < image.Nested.size(); ++n) {
        TCalcSchedule& nested = *table.GetEmbSch(r, int(n));
        // Deletes from the last row backward, so the index passed in is always a row that still
        // exists.
        while (nested.RowCount() > 0)
            nested.DeleteRecord(nested.RowCount() - 1);
        for (const TRowImage& inner : image.Nested[n])
            Put(nested, nested.AddRow(), inner);
    }
    row.Extra() = image.Extra;
}

TCalcSchedule& Groups() { return *DmDClc->soAssetGroups; }
// Embedded table 0 of a group row holds that group's assets.
TCalcSchedule& AssetsOf(int group) { return *Groups().GetEmbSch(group, 0); }

}  // namespace

TFmDgMoveAsset::TFmDgMoveAsset(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgMoveAsset"_s);
    setWindowTitle(u"Move Assets to different group"_s);
    HelpContext = 49;
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cmGroup = new QComboBox(this);
    cmGroup->setObjectName(u"cmGroup"_s);
    auto* groupLabel = new QLabel(u"Group Name:"_s, this);
    groupLabel->setBuddy(cmGroup);
    top->addWidget(groupLabel);
    top->addWidget(cmGroup, 1);
    layout->addLayout(top);
    layout->addWidget(new QLabel(u"Drag and drop assets listed on the left to the appropriate group on the right"_s, this));

    auto* lists = new QHBoxLayout;
    lsAssets = new TRkTabbedListBox(this);
    lsAssets->setObjectName(u"lsAssets"_s);
    // Tab stops for the six columns built in FillInAssets.
    lsAssets->SetTabStops({42, 55, 70, 78, 85});
    lsAssets->SetMultiSelect(true);
    lsAssets->setDragEnabled(true);
    lsAssets->setDragDropMode(QAbstractItemView::DragOnly);
    lsAssets->setMinimumWidth(lsAssets->fontMetrics().averageCharWidth() * 90);
    lsAssets->OnClick = [this](TRkTabbedListBox*) { lsAssetsClick(); };
    // Both clicks and selection changes keep the arrow buttons in step with the selection.
    connect(lsAssets, &QListWidget::itemSelectionChanged, this, [this] { lsAssetsClick(); });
    auto* arrows = new QVBoxLayout;
    sbPrior = new QToolButton(this);
    sbPrior->setObjectName(u"sbPrior"_s);
    sbPrior->setArrowType(Qt::UpArrow);
    sbNext = new QToolButton(this);
    sbNext->setObjectName(u"sbNext"_s);
    sbNext->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {sbPrior, sbNext}) {
        b->setToolTip(u"Change position of selected Asset Group"_s);
        arrows->addWidget(b);
    }
    arrows->addStretch(1);
    lsGroups = new TRkTabbedListBox(this);
    lsGroups->setObjectName(u"lsGroups"_s);
    lsGroups->setAcceptDrops(true);
    lsGroups->setDragDropMode(QAbstractItemView::DropOnly);
    // Drag and drop events arrive at the list's viewport, not at the list itself, so that is where
    // the filter is installed.
    lsGroups->viewport()->installEventFilter(this);
    lists->addWidget(lsAssets, 3);
    lists->addLayout(arrows);
    lists->addWidget(lsGroups, 1);
    layout->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* bbClose = ZazDialogButton(this, u"bbClose"_s, u"&Close"_s);
    buttons->addWidget(bbClose);
    layout->addLayout(buttons);
    connect(bbClose, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(sbPrior, &QToolButton::clicked, this, [this] { sbPriorClick(); });
    connect(sbNext, &QToolButton::clicked, this, [this] { sbNextClick(); });
}

int TFmDgMoveAsset::ChosenGroup() const { return cmGroup->currentIndex(); }

void TFmDgMoveAsset::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    QStringList names;
    for (int g = 0; g < Groups().RowCount(); ++g)
        names << Groups().GetSchItem(g, u"Description")->Text();
    // Blocks signals while the combo is filled and positioned. The change handler is connected
    // afterward, so loading does not trigger a reload.
    const QSignalBlocker quiet(cmGroup);
    cmGroup->addItems(names);
    // An out-of-range current group falls back to the first one. With no groups the combo stays at
    // index −1, which FillInAssets allows for.
    cmGroup->setCurrentIndex(Groups().Current() < Groups().RowCount() ? Groups().Current() : 0);
    connect(cmGroup, &QComboBox::currentIndexChanged, this, [this] { cmGroupChange(); });
    FillInGroups();
    FillInAssets();
}

// Sets the arrow buttons for the initial selection once the dialog is shown.
void TFmDgMoveAsset::QoDialogShow() { lsAssetsClick(); }

void TFmDgMoveAsset::cmGroupChange()
{
    FillInGroups();
    FillInAssets();
    lsAssetsClick();
}

void TFmDgMoveAsset::FillInGroups()
{
    QStringList lines;
    for (int g = 0; g < Groups().RowCount(); ++g)
        if (g != ChosenGroup())
            lines << Groups().GetSchItem(g, u"Description")->Text() + u'\t' + QString::number(g);
    lsGroups->SetLines(lines);
}

void TFmDgMoveAsset::FillInAssets()
{
    QStringList lines;
    const int group = ChosenGroup();
    if (group >= 0 && group < Groups().RowCount()) {
        TCalcSchedule& assets = AssetsOf(group);
        const QString book = DmDClc->ceScreenBook->Text().trimmed();
        // A blank screen book matches the book row whose "Book" is "F".
        const QString letter = book.isEmpty() ? u"F"_s : book;
        for (int a = 0; a < assets.RowCount(); ++a) {
            QString cost, method, life;
            TCalcSchedule& books = *assets.GetEmbSch(a, 0);
            // The first matching book row supplies cost, method and life. If no row matches, those
            // three columns stay empty.
            for (int b = 0; b < books.RowCount(); ++b)
                if (books.GetSchItem(b, u"Book")->Text().trimmed() == letter) {
                    cost = books.GetSchItem(b, u"Cost")->Text();
                    method = books.GetSchItem(b, u"Method")->Text();
                    life = books.GetSchItem(b, u"Life")->Text();
                    break;
                }
            lines << QStringList{assets.GetSchItem(a, u"Description")->Text(), assets.GetSchItem(a, u"DateAcq")->Text(),
                                 cost, assets.GetSchItem(a, u"AssetType")->Text(), method, life}
                         .join(u'\t');
        }
    }
    lsAssets->SetLines(lines);
}

void TFmDgMoveAsset::lsAssetsClick()
{
    const QList<int> selected = lsAssets->SelectedRows();
    const bool one = selected.size() == 1;
    // Each arrow is enabled only with exactly one asset selected that is not already at that end
    // of the list.
    sbPrior->setEnabled(one && selected.first() > 0);
    sbNext->setEnabled(one && selected.first() < lsAssets->count() - 1);
}

bool TFmDgMoveAsset::lsGroupsDragOver(QObject* source, const QPoint& pos)
{
    QListWidgetItem* item = lsGroups->itemAt(pos);
    // Only a drag from the asset list, with assets selected, onto a group item is accepted. That
    // item is made current to show the target.
    if (source != lsAssets || !item || lsAssets->SelectedRows().isEmpty())
        return false;
    lsGroups->setCurrentItem(item);
    return true;
}

void TFmDgMoveAsset::lsGroupsDragDrop(const QPoint& pos)
{
    QListWidgetItem* item = lsGroups->itemAt(pos);
    if (!item)
        return;
    // Field 1 is the target's index in the groups table, not its row in this list.
    const int target = lsGroups->GetField(lsGroups->row(item), 1).toInt();
    const QList<int> selected = lsAssets->SelectedRows();
    TCalcSchedule& source = AssetsOf(ChosenGroup());
    TCalcSchedule& into = AssetsOf(target);
    // The copies are appended to the end of the target in the order of the selection.
    for (int a : selected)
        Put(into, into.AddRow(), Take(source, a));
    // From the last to the first, so the positions still to delete stay valid.
    for (auto it = selected.crbegin(); it != selected.crend(); ++it)
        source.DeleteRecord(*it);
    FillInAssets();
    // The lists are reset after the move: the assets are reloaded and the target highlight is
    // cleared.
    lsGroups->clearSelection();
    lsAssetsClick();
}

bool TFmDgMoveAsset::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lsGroups->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Returning true consumes the drag event, so the list's own drag handling never runs.
            if (lsGroupsDragOver(drag->source(), drag->position().toPoint()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (lsGroupsDragOver(drop->source(), drop->position().toPoint())) {
                // Reported as a copy so the dragging list does not remove items itself; the asset
                // list is reloaded from the schedule instead.
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                lsGroupsDragDrop(drop->position().toPoint());
            }
            return true;
        }
        default:
            break;
        }
    }
    return TQoDialog::eventFilter(watched, event);
}

// Swaps schedule rows i and i + step through images, then moves the list item the same way instead
// of reloading. At row 3, a step of −1 swaps rows 3 and 2.
void TFmDgMoveAsset::MoveSelected(int step)
{
    const QList<int> selected = lsAssets->SelectedRows();
    if (selected.size() != 1)
        return;
    const int i = selected.first();
    const int j = i + step;
    if (j < 0 || j >= lsAssets->count())
        return;
    TCalcSchedule& assets = AssetsOf(ChosenGroup());
    // Row i is saved first, because the next Put overwrites it with row j.
    const TRowImage here = Take(assets, i);
    Put(assets, i, Take(assets, j));
    Put(assets, j, here);
    QListWidgetItem* item = lsAssets->takeItem(i);
    lsAssets->insertItem(j, item);
    lsAssets->clearSelection();
    lsAssets->setCurrentItem(item);
    item->setSelected(true);
    lsAssetsClick();
    // Swapping two rows can leave every value as it was in total; the new
    // order must be saved all the same.
    if (!DmDClc->dfZaz->Modified())
        DmDClc->ioAssetGroup->MarkModified();
}

// Moves the selected asset up by one.
void TFmDgMoveAsset::sbPriorClick() { MoveSelected(-1); }

// Moves the selected asset down by one.
void TFmDgMoveAsset::sbNextClick() { MoveSelected(1); }
