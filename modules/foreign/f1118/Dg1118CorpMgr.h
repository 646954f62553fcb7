#pragma once
// The list of foreign corporations every Form 1118 schedule row may name. A
// corporation a schedule row still names is not deleted: the message says
// where it is used.

#include "host/runtime/forms/Dialogs.h"

#include <QString>

class TCalcSchedule;
class TRkTabbedListBox;

class TFmDg1118CorpMgr : public TQoDialog {
public:
    explicit TFmDg1118CorpMgr(QWidget* parent = nullptr);
    ~TFmDg1118CorpMgr() override;

    void QoDialogShow() override;
    void bbNewClick();
    void bbEditClick();
    void bbDeleteClick();

    // Where the schedules name the corporation, as the refusal says it;
    // empty when nothing names it.
    static QString WhereUsed(const QString& id);

    TRkTabbedListBox* ls = nullptr;

private:
    void FillAndSelect();
    QString Entry(int row) const;

    TCalcSchedule* soThis = nullptr;
};
