/*
 * Shows the kept group profiles as a tabbed list, with a box of blue labels for the chosen
 * profile's asset type and its method and life in each book, plus Select, Cancel and Delete
 * buttons. On create, each record from the settings file has its "~" separators turned into tabs,
 * so every field becomes a list column. Clicking a row copies that row's columns into the labels.
 * Delete only removes rows from the list. At close, when ResultByte() is 2, the remaining lines
 * are turned back into records and written to the file; any other result sets the modal result to
 * cancel and writes nothing.
 */
#include "modules/depreciation/screens/dgGroupProfile.h"

#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgGroup.h"

#include "host/runtime/forms/BoundControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Registers a factory under the name "TFmDgGroupProfile", so the dialog can be created by that
// name.
const TSkarboClass RegisteredFmDgGroupProfile(u"TFmDgGroupProfile", [](QWidget* p) { return new TFmDgGroupProfile(p); });


}  // namespace

TFmDgGroupProfile::TFmDgGroupProfile(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgGroupProfile"_s);
    setWindowTitle(u"Group Profiles"_s);
    HelpContext = 52;
    auto* layout = new QVBoxLayout(this);
    ls = new TRkTabbedListBox(this);
    ls->setObjectName(u"ls"_s);
    ls->installEventFilter(this);
    // A single click shows the row's fields in the labels, and a double click acts as Select.
    ls->OnClick = [this](TRkTabbedListBox*) { lsClick(); };
    ls->OnDblClick = [this](TRkTabbedListBox*) { OkClick(); };
    layout->addWidget(ls, 1);

    auto* box = new QGroupBox(u"Asset Defaults"_s, this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(u"Asset Type:"_s, box), 0, 0);
    // Makes one blue value label with the given object name; it starts empty and is filled by
    // lsClick.
    const auto value = [box](const QString& name) {
        auto* label = new QLabel(box);
        label->setObjectName(name);
        label->setStyleSheet(u"color: blue"_s);
        return label;
    };
    lbKind = value(u"lbKind"_s);
    grid->addWidget(lbKind, 0, 1, 1, 3);
    grid->addWidget(new QLabel(u"Method:"_s, box), 2, 0);
    grid->addWidget(new QLabel(u"Life:"_s, box), 3, 0);
    // Used only to build object names such as "lbRegMeth" and "lbAMTLife", in book order.
    const char16_t* const names[6] = {u"Reg", u"AMT", u"ACE", u"Books", u"State", u"Other"};
    for (int b = 0; b < 6; ++b) {
        lbBooks[size_t(b)] = new QLabel(QString::fromUtf16(GroupBookCaptions[b]), box);
        lbBooks[size_t(b)]->setObjectName(QString::fromUtf16(GroupBookLabels[b]));
        lbMeth[size_t(b)] = value(u"lb"_s + QString::fromUtf16(names[b]) + u"Meth"_s);
        lbLife[size_t(b)] = value(u"lb"_s + QString::fromUtf16(names[b]) + u"Life"_s);
        grid->addWidget(lbBooks[size_t(b)], 1, b + 1);
        grid->addWidget(lbMeth[size_t(b)], 2, b + 1);
        grid->addWidget(lbLife[size_t(b)], 3, b + 1);
    }
    layout->addWidget(box);

    bbOK = ZazDialogButton(this, u"bbOK"_s, u"&Select"_s);
    bbCancel = ZazDialogButton(this, u"bbCancel"_s, u"&Cancel"_s);
    bbDelete = ZazDialogButton(this, u"bbDelete"_s, u"&Delete"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {bbOK, bbCancel, bbDelete})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(bbDelete, &QPushButton::clicked, this, [this] { bbDeleteClick(); });
}

void TFmDgGroupProfile::SetBookEnabled(int book, bool enabled)
{
    // The book index is used unchecked, so it must be 0 through 5.
    for (QLabel* label : {lbBooks[size_t(book)], lbMeth[size_t(book)], lbLife[size_t(book)]})
        label->setEnabled(enabled);
}

void TFmDgGroupProfile::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    QStringList lines;
    // The record is taken by value, so replace works on a copy. "Cars~A~M~2~..." becomes a
    // tab-separated line whose field 0 is the name.
    for (QString record : ReadGroupProfiles())
        lines << record.replace(u'~', u'\t');
    ls->SetLines(lines);
    // Delete starts enabled only when at least one profile was read.
    bbDelete->setEnabled(ls->count() > 0);
    lbKind->clear();
    for (int b = 0; b < 6; ++b) {
        lbMeth[size_t(b)]->clear();
        lbLife[size_t(b)]->clear();
    }
}

// Field 1 is the type, fields 2 to 7 are the methods, and fields 8 to 13 are the lives, all in
// book order. For "Cars~A~M~2~2~S~2~S~5~6~7~8~9~10", book 1 (AMT) shows method 2 (field 3) and
// life 6 (field 9).
void TFmDgGroupProfile::lsClick()
{
    const int row = ls->currentRow();
    if (row < 0)
        return;
    lbKind->setText(ls->GetField(row, 1));
    for (int b = 0; b < 6; ++b) {
        lbMeth[size_t(b)]->setText(ls->GetField(row, 2 + b));
        lbLife[size_t(b)]->setText(ls->GetField(row, 8 + b));
    }
}

void TFmDgGroupProfile::bbDeleteClick()
{
    const int row = ls->currentRow();
    // Nothing happens unless the current row is also selected, so a current but unselected row is
    // not deleted.
    if (row < 0 || !ls->item(row)->isSelected())
        return;
    // takeItem hands the item over to the caller, so it is freed here.
    delete ls->takeItem(row);
    bbDelete->setEnabled(ls->count() > 0);
    if (ls->count() == 0)
        return;
    // The row above the deleted one becomes current, or row 0 when the first row was deleted.
    // Deleting row 1 of three selects row 0; deleting row 0 selects the row that moved up into
    // place 0.
    const int next = std::max(0, row - 1);
    ls->setCurrentRow(next);
    ls->item(next)->setSelected(true);
    // Refreshes the labels for the newly selected row.
    lsClick();
}

bool TFmDgGroupProfile::eventFilter(QObject* watched, QEvent* event)
{
    // A plain Delete key (no Shift, Ctrl or Alt) deletes the selected profile. Returning true
    // keeps the list from also handling the key.
    if (watched == ls && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete &&
            !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            bbDeleteClick();
            return true;
        }
    }
    return TQoDialog::eventFilter(watched, event);
}

void TFmDgGroupProfile::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // Any result other than 2 closes as cancel and leaves the settings file untouched, including
    // any deletions.
    if (ResultByte() != 2) {
        SetModalResult(mrCancel);
        return;
    }
    QStringList records;
    // Tabs go back to "~". WriteGroupProfiles then renumbers the keys from 1 and removes those
    // past the end, so deleted profiles leave no gaps.
    for (QString line : ls->Lines())
        records << line.replace(u'\t', u'~');
    WriteGroupProfiles(records);
    SetModalResult(mrOk);
}
