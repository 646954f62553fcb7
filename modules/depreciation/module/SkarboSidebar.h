#pragma once
// The depreciation module's page list in the host's side panel. In input
// mode it offers the report page; in print preview it lists the print pages
// and is the way between them. The back stack and SetActivePage keep its
// selection on the page shown. The host has a side list of its own for the
// other modules; this one is the module's, in the module's namespace.

#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringList>

class QAction;
class QToolButton;
class TRkTabbedListBox;
class TReturn;
class TZazReturn;

namespace Skarbo {

class TfmSide final : public TPageForm {
public:
    enum TRetMode { rmInput = 0, rmUsed = 1, rmPreview = 2 };

    explicit TfmSide(TZazReturn* ret, QWidget* parent = nullptr);
    // Made in the host's side panel.
    static TfmSide* CreateFor(TZazReturn* ret);

    TZazReturn* Return() const { return FReturn; }
    TRetMode Mode() const { return FMode; }
    void SetMode(TRetMode mode);

    // Selects the line of the page shown, none when it is not listed.
    void SyncList();
    void RefreshList();
    // Input mode: the one page offered, the report page. Raises when there
    // is none to offer.
    void RefreshAvailable();

    TRkTabbedListBox* List() const { return lbForms; }
    int SelectedIndex() const;
    // The side list's line of a page: its description without menu
    // ampersands, a tab and its hint when it has one.
    static QString LineOf(TQoformInfo* page);
    // The lines of the return's print list, in list order.
    static QStringList PrintLines(const TReturn& ret);

    // The handlers of the mode buttons, the list and its menu.
    void tbAvailableClick();
    void tbUsedClick();
    void tbPreviewClick();
    void lbFormsClick();
    void ChangeFontSize(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page of line index in the mode, none past the list.
    TQoformInfo* PageAt(TRetMode mode, int index) const;
    void PressButton(TRetMode mode);
    void SetPreviewing(bool on);
    void ShowLine(int index);

    TZazReturn* FReturn;
    TRetMode FMode = rmInput;
    int FHintLine = -1;
    TRkTabbedListBox* lbForms;
    QToolButton* sbAvailable;
    QToolButton* sbUsed;
    QToolButton* sbPreview;
    QAction* mnIncreasefontsize;
    QAction* mnDecreasefontsize;
};

}  // namespace Skarbo
