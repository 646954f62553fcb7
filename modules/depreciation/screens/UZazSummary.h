#pragma once
// The depreciation module's first page: the client's asset groups with the
// cost, Section 179 and current depreciation of each in the book shown, the
// totals, and the commands to open, add, maintain, reorder and delete groups.
// At the first start of a client without Form 4562 activities it opens the
// activity set-up over itself.

#include "host/runtime/forms/PageForm.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TQoCheckBox;
class TRkTabbedListBox;

class TFmZazSummary final : public TPageForm, public IZazSummaryPage {
public:
    explicit TFmZazSummary(QWidget* parent = nullptr);

    // ---- IZazSummaryPage
    // A book the client no longer keeps falls back to the regular book;
    // the book boxes follow the books kept.
    void UpdateBooks() override;
    // The group lines anew, the current group selected.
    void UpdateGroups() override;
    void EnableGroupButtons(bool enabled) override;

    void FillListBox();
    void EnablePopupMenu(bool on);
    // Opens the Form 4562 set-up with Cancel disabled.
    void QOSetupInitialActivities();

    // ---- the commands
    void bbGotoSchClick();
    void bbNewGroupClick();
    void bbGroupMaintenanceClick();
    void bbDeleteGroupClick();
    void lsClick();
    void cbRegClick();
    void sbPriorClick();
    void sbNextClick();

    void DoActivate() override;
    bool PageKeyDown(QKeyEvent* event) override;

    TRkTabbedListBox* ls;
    QLabel* lbTotCost;
    QLabel* lbTotSec179;
    QLabel* lbTotZaz;
    TQoCheckBox *cbReg, *cbAMT, *cbACE, *cbInternal, *cbState, *cbOther;
    QPushButton* bbDeleteGroup;
    QPushButton* bbGroupMaintenance;
    QPushButton* bbNewGroup;
    QPushButton* bbGotoSch;
    QToolButton* sbPrior;
    QToolButton* sbNext;
    QMenu* pmnList;
    QAction *pmGoto, *pmMaintenance, *pmDelete, *pmNew;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveGroup(int step);
    void Guarded(const std::function<void()>& command);
};
