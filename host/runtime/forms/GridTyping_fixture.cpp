/*
 * Drives a grid dialog with real key events while a timer answers the message boxes that come up.
 * TypeThenTab types and tabs and returns what the boxes said. OpenLineEditor finds the grid's live
 * cell editor. ExpectRefusedEntryRetyped puts the two together to check that a refused entry
 * leaves its cell reopened, focused and selected, and that a retyped entry is accepted.
 */
#include "host/runtime/forms/GridTyping_fixture.h"

#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

QStringList TypeThenTab(const QString& keys)
{
    QStringList told;
    QTimer answer;
    answer.setInterval(10);
    // Polls every 10 ms. Because timers fire in whichever event loop is running, this also works
    // inside the box's own loop. A tick with no visible message box does nothing.
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        told << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    // The focus widget is looked up again for each key: the first key opens the cell's editor, and
    // the keys after it must go to that editor.
    for (const QChar key : keys)
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // What the grid does once a message is answered runs from the event loop.
    QTest::qWait(300);
    // Stopped before the timer goes out of scope, so no tick runs against the captured list.
    answer.stop();
    return told;
}

QLineEdit* OpenLineEditor(const QTableWidget& grid)
{
    // A closed editor lingers hidden until the event loop deletes it.
    for (QLineEdit* open : grid.viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            return open;
    return nullptr;
}

void ExpectRefusedEntryRetyped(TFmGridDlg& dialog, int row, int column, const QString& keys, const QString& refused,
                               const QString& message, const QString& retyped)
{
    dialog.activateWindow();
    dialog.Grid->setFocus();
    MoveGridCursor(dialog, row, column);
    // Exactly one box must have come up, saying the expected message.
    EXPECT_EQ(TypeThenTab(keys), QStringList{message});
    EXPECT_EQ(std::make_pair(dialog.Grid->currentRow(), dialog.Grid->currentColumn()), std::make_pair(row, column));
    QLineEdit* editor = OpenLineEditor(*dialog.Grid);
    ASSERT_NE(editor, nullptr) << "the refused cell is open for entry";
    // The editor's centre must lie over the refused cell, not over a neighbouring one.
    EXPECT_EQ(dialog.Grid->indexAt(editor->geometry().center()), dialog.Grid->model()->index(row, column))
        << "the refused cell's own";
    EXPECT_EQ(dialog.focusWidget(), editor) << "the keys go to it";
    EXPECT_EQ(editor->selectedText(), refused) << "the refused text is selected";
    // Made after the refusal, so it only records messages caused by the retyped entry.
    TMessageRecorder messages;
    QTest::keyClicks(editor, retyped);
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
    EXPECT_NE(std::make_pair(dialog.Grid->currentRow(), dialog.Grid->currentColumn()), std::make_pair(row, column))
        << "the accepted entry lets the cursor on";
}
