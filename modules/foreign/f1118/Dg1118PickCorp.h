#pragma once
// Picks the foreign corporation, or the single-line code, of a new schedule row.

#include "host/runtime/forms/Dialogs.h"

#include <QList>
#include <QString>

class QAbstractButton;
class TRkTabbedListBox;

class TFmDg1118PickCorp : public TQoDialog {
public:
    explicit TFmDg1118PickCorp(QWidget* parent = nullptr);
    ~TFmDg1118PickCorp() override;

    void QoDialogShow() override;
    void QoDialogClose() override;
    void CodeClick(const QString& code);

    // -2 before showing: corporations only. After OK: the row of so1118Corp
    // picked (-1 none) when Code is empty; after Cancel -1.
    int PickIndex = -1;
    QString Code;

    TRkTabbedListBox* ls = nullptr;

private:
    QList<QAbstractButton*> FCodeButtons;
};
