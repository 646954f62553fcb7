/*
 * A two-list state picker: the left list holds the states still available, the right list the ones
 * filed with, and the line edit mirrors the right list as comma-separated codes. Double-clicking
 * moves an entry between the lists and rewrites the edit. Typing in the edit rebuilds the right
 * list and shows or hides the invalid mark. Show fills both lists from StateAbbrs, and close
 * writes the right list's codes back only on the OK result.
 */
#include "modules/exempt/pages/FmDgSelStates.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/StateCodes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// Takes the code after the tab of a list entry, so "New York\tNY" gives "NY".
QString CodeOf(const QString& entry) { return entry.section(u'\t', 1, 1); }

}  // namespace

TFmDgSelStates::TFmDgSelStates(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgSelStates"_s);
    setWindowTitle(u"Multi-state selector"_s);
    auto* grid = new QGridLayout(this);
    // Both lists are sorted, so entries always appear in name order whatever order they were added
    // or typed in.
    const auto makeList = [this](const QString& name) {
        auto* list = new TRkTabbedListBox(this);
        list->setObjectName(name);
        list->SetSorted(true);
        list->SetTabStops({24});
        list->setMinimumSize(list->fontMetrics().averageCharWidth() * 30, list->fontMetrics().height() * 14);
        return list;
    };
    lsLeft = makeList(u"lsLeft"_s);
    lsRight = makeList(u"lsRight"_s);
    lsLeft->OnDblClick = [this](TRkTabbedListBox*) { MoveItem(lsLeft, lsRight); };
    lsRight->OnDblClick = [this](TRkTabbedListBox*) { MoveItem(lsRight, lsLeft); };
    auto* filed = new QLabel(u"States Filed"_s, this);
    auto* hint = new QLabel(u"(double click to add or remove)"_s, this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    auto* abbrs = new QLabel(u"State Abbreviation(s)"_s, this);
    abbrs->setBuddy(Edit1);
    lbInvalid = new QLabel(u"Invalid State"_s, this);
    lbInvalid->setObjectName(u"lbInvalid"_s);
    lbInvalid->setStyleSheet(u"color: #b00000; font-weight: bold"_s);
    lbInvalid->setVisible(false);
    BitBtn1 = new QPushButton(u"OK"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn2 = new QPushButton(u"Cancel"_s, this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    // Neither button becomes the default when it takes the focus.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);

    grid->addWidget(hint, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(filed, 1, 1);
    grid->addWidget(lsLeft, 2, 0);
    grid->addWidget(lsRight, 2, 1);
    grid->addWidget(abbrs, 3, 0, 1, 2);
    auto* line = new QHBoxLayout;
    line->addWidget(Edit1, 1);
    line->addWidget(lbInvalid);
    grid->addLayout(line, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 5, 0, 1, 2);
    setTabOrder(lsLeft, lsRight);
    setTabOrder(lsRight, Edit1);
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { CancelClick(); });
}

QStringList TFmDgSelStates::GetStatesSelected(const QString& text, bool& invalid)
{
    // Commas and line breaks both separate codes and blanks are dropped, so "ny, ca" becomes the
    // codes "ny" and "ca".
    QString codes = text;
    codes.replace(u',', u'\n');
    codes.remove(u' ');
    const QStringList lines = codes.split(u'\n');
    QStringList entries;
    invalid = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& code = lines[i];
        if (GoodStateCode(code, false)) {
            const QString entry = StateCodeToName(code) + u'\t' + code.toUpper();
            // A state named twice is filed with once.
            if (!entries.contains(entry))
                entries << entry;
        } else if (i + 1 < lines.size() || code.size() == 2) {
            // Trace for "NY,ZZ,CA": NY and CA are kept, and ZZ is not last, so it marks the text
            // invalid. A last code of two letters that is no state, such as "ZZ", marks it too.
            invalid = true;
        } else if (code.size() < 2) {
            // A short last code clears the flag even after an earlier wrong code, so "ZZ,N"
            // reports valid. A last code over two letters, such as "NYC", leaves the flag as it
            // was.
            invalid = false;
        }
    }
    return entries;
}

void TFmDgSelStates::QoDialogShow()
{
    bool invalid = false;
    const QStringList chosen = GetStatesSelected(StateAbbrs, invalid);
    QStringList available;
    // Every entry already chosen is left out of the available list, so each state sits in only one
    // of the two lists.
    for (const QString& entry : StateCodes())
        if (!chosen.contains(entry))
            available << entry;
    lsLeft->SetLines(available);
    lsRight->SetLines(chosen);
    UpdateEdit();
}

void TFmDgSelStates::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // Only a result byte of 2 hands the codes back; any other result leaves StateAbbrs as it came
    // in.
    if (ResultByte() == 2) {
        SetModalResult(mrOk);
        StateAbbrs = GetStateText();
    } else {
        SetModalResult(mrCancel);
    }
}

void TFmDgSelStates::MoveItem(TRkTabbedListBox* from, TRkTabbedListBox* to)
{
    const int row = from->currentRow();
    // The double-click acts only on a current row that is also selected; with no selection nothing
    // moves.
    if (row < 0 || !from->item(row) || !from->item(row)->isSelected())
        return;
    const QString entry = from->item(row)->text();
    delete from->takeItem(row);
    QStringList lines = to->Lines();
    lines << entry;
    to->SetLines(lines);
    UpdateEdit();
    // The edit now comes from the list, so no typed code can be wrong.
    lbInvalid->setVisible(false);
}

void TFmDgSelStates::UpdateEdit()
{
    // Without the blocker, setting the text would fire Edit1Change and rebuild the right list from
    // the text just written.
    const QSignalBlocker quiet(Edit1);
    Edit1->setText(GetStateText());
}

void TFmDgSelStates::Edit1Change()
{
    bool invalid = false;
    const QStringList chosen = GetStatesSelected(Edit1->text(), invalid);
    lbInvalid->setVisible(invalid);
    // Only the right list is rebuilt from the typing; the left list is left unchanged.
    lsRight->SetLines(chosen);
}

QString TFmDgSelStates::GetStateText() const
{
    QStringList codes;
    for (const QString& entry : lsRight->Lines())
        codes << CodeOf(entry);
    // Codes follow the right list's name order, so California and New York give "CA,NY".
    return codes.join(u',');
}
