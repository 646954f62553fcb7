#pragma once
// Driving modal dialogs and message boxes in tests without an event loop:
// a recorder answers the message boxes from a script and keeps what they
// said; a driver acts on every modal dialog in place of its event loop.

#include "host/runtime/forms/Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TMessageRecorder {
public:
    TMessageRecorder();
    ~TMessageRecorder();
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    std::vector<TMessageRequest> Messages;
    // Answers given in order; once they are used up a question gets its safe
    // answer (Cancel, else No) and a message OK.
    std::deque<int> Answers;
    QStringList Texts() const;

private:
    TMessageHandler FPrevious;
};

class TDialogDriver {
public:
    explicit TDialogDriver(std::function<void(TQoDialog*)> act);
    ~TDialogDriver();
    TDialogDriver(const TDialogDriver&) = delete;
    TDialogDriver& operator=(const TDialogDriver&) = delete;

    int Shown = 0;

private:
    TQoDialog::TExecHook FPrevious;
};

class TCalcSchedule;
class TFmGridDlg;

// Acts in the dialog of class D that open shows; the dialog must show once.
template <class D>
void InDialog(const std::function<void(D&)>& act, const std::function<void()>& open)
{
    TDialogDriver driver([&](TQoDialog* dialog) {
        auto* d = dynamic_cast<D*>(dialog);
        ASSERT_NE(d, nullptr) << dialog->objectName().toStdString();
        dialog->activateWindow();
        QApplication::processEvents();
        act(*d);
    });
    open();
    EXPECT_EQ(driver.Shown, 1);
}

// Adds a row to the table for each list of cells, each cell a field and its
// text.
void FillRows(TCalcSchedule* table,
              std::initializer_list<std::initializer_list<std::pair<const char16_t*, QString>>> rows);

// Moves a grid dialog's cursor as the arrow keys do; answers where it stands.
std::pair<int, int> MoveGridCursor(TFmGridDlg& dialog, int row, int column);
