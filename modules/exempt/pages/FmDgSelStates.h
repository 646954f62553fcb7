#pragma once
// The multi-state selector: the states a return is filed with, picked from
// the list of states or typed as their two-letter codes. StateAbbrs carries
// the codes in and, after OK, out ("CA,NY").

#include "host/runtime/forms/Dialogs.h"

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class TRkTabbedListBox;

class TFmDgSelStates final : public TQoDialog {
public:
    explicit TFmDgSelStates(QWidget* parent = nullptr);

    // The comma-separated codes handed in and out.
    QString StateAbbrs;

    // The list entries ("name" + tab + code) of the valid codes in a text of
    // codes separated by commas, blanks ignored. invalid tells whether a code
    // is wrong; a last code of fewer than two letters is taken as still being
    // typed and does not count.
    static QStringList GetStatesSelected(const QString& text, bool& invalid);

    void QoDialogShow() override;
    void QoDialogClose() override;

    TRkTabbedListBox* lsLeft = nullptr;
    TRkTabbedListBox* lsRight = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* lbInvalid = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

private:
    void MoveItem(TRkTabbedListBox* from, TRkTabbedListBox* to);
    void UpdateEdit();
    void Edit1Change();
    QString GetStateText() const;
};
