#pragma once
// The corporation module's menu: a form that exists once for the life of
// the library and holds the menu bar whose menus the return object merges
// into the host's main menu while a corporation is open. Its commands act on
// the open return.

#include "host/runtime/forms/PageForm.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;

class TFmMenuRastin final : public TPageForm {
public:
    explicit TFmMenuRastin(QWidget* parent = nullptr);
    ~TFmMenuRastin() override;

    QMenuBar* MainMenu1;
    QMenu* mnFile;
    QAction* mnSave;
    QAction* mnQuitWithoutSaving;
    QAction* mnExit;
    QMenu* mnTools;
    QAction* mnCalculator;

    // Set once the preparer confirmed "Quit Without Saving": the close that
    // follows saves nothing. Start clears it.
    bool QuitIt = false;

    void mnSaveClick();
    void mnQuitWithoutSavingClick();
    void mnExitClick();
    void mnCalculatorClick();
    // Refreshes the items after the forms menu was rebuilt.
    void InitMenuItems();

    // Runs a print action of the host's print set-up (0 return, 1 forms,
    // 2 any form, 3 view as PDF, 4 save as PDF of the return the sender's
    // "Tag" property names: 0 1120, 1 1120-H, 2 7004; 5 one page, 6 the
    // e-file authorization). Answers the saved PDF's path for action 4,
    // else "".
    QString SetupAndPrint(QObject* sender, int action);
};

TFmMenuRastin* FmMenuRastin();
void SetFmMenuRastin(TFmMenuRastin* menu);
