#pragma once
// The list of a return's e-file problems: errors and missing entries that
// stop it, warnings the preparer may accept, listed in that order (each kind
// in the order the checks found it), a long problem wrapped whole. "Go To"
// (or a double click) closes the list and asks for the jump to the chosen
// problem's control; "Continue" is there only when nothing but warnings was
// found.

#include "host/app/efile/ErrorEntry.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class TFmDgEfileErrors : public QDialog {
public:
    enum TChoice { chClose, chContinue, chJump };

    explicit TFmDgEfileErrors(QWidget* parent = nullptr);

    // diagnostics: a run that writes nothing, so there is nothing to continue.
    void SetEntries(const std::vector<TErrorItem>& items, bool diagnostics);

    TChoice Choice() const { return FChoice; }
    // The problem chosen for the jump, -1 for none.
    int SelectedIndex() const;
    bool CanContinue() const { return FCanContinue; }

    QLabel* lbSummary;
    QTreeWidget* lvErrors;
    QPushButton* btGoTo;
    QPushButton* btContinue;
    QPushButton* btClose;

private:
    void GoTo();
    void UpdateButtons();
    void FitColumns();

    std::vector<TErrorItem> FItems;
    TChoice FChoice = chClose;
    bool FCanContinue = false;
};
