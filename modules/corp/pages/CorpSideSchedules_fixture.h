#pragma once
// The tests of a side schedule's page and its dialogs: the page bed, the
// dialogs an action opens driven one after another, rows put into a table
// as the preparer would have typed them, the grid's cursor moved as the
// arrow keys move it, and what the message boxes said.

#include "modules/corp/pages/CorpPageBed_fixture.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"

#include <QApplication>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TCorpSideScheduleTest : public TCorpPageTest {
protected:
    using TCorpPageTest::TCorpPageTest;

    // Acts in every dialog the action opens, in turn; answers how many showed.
    static int InDialogs(const std::vector<std::function<void(TQoDialog*)>>& acts, const std::function<void()>& open)
    {
        size_t next = 0;
        TDialogDriver driver([&](TQoDialog* dialog) {
            dialog->activateWindow();
            QApplication::processEvents();
            ASSERT_LT(next, acts.size()) << dialog->objectName().toStdString();
            acts[next++](dialog);
        });
        open();
        return driver.Shown;
    }
    static TSEdit* EditOf(QWidget* dialog, const char16_t* name)
    {
        auto* edit = dialog->findChild<TSEdit*>(QString::fromUtf16(name));
        EXPECT_NE(edit, nullptr) << QString::fromUtf16(name).toStdString();
        return edit;
    }
    // What the message boxes said since last asked.
    QStringList Told()
    {
        const QStringList texts = Messages.Texts();
        Messages.Messages.clear();
        return texts;
    }
    TMessageRecorder Messages;
};
