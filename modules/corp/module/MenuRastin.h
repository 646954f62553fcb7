#pragma once
// The corporation module's menu: a form that exists once for the life of
// the library and holds the menu bar whose menus the return object merges
// into the host's main menu while a corporation is open. Its commands act on
// the open return.

#include "host/runtime/forms/PageForm.h"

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
};

TFmMenuRastin* FmMenuRastin();
void SetFmMenuRastin(TFmMenuRastin* menu);
