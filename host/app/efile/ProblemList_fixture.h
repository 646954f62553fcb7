#pragma once
// The e-file problem list as a test meets it: its lines, and a command run
// while the list it shows is answered.

#include "host/app/efile/DgEfileErrors.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// The lines of the list, "Kind | Screen | Problem".
inline QStringList ListedProblems(const TFmDgEfileErrors& list)
{
    QStringList lines;
    for (int i = 0; i < list.lvErrors->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.lvErrors->topLevelItem(i);
        lines << item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") + item->text(2);
    }
    return lines;
}

// Triggers the action while the problem list it shows is answered by
// `answer` (nothing: closed as it is); answers the listed lines. Other
// dialogs may come first: the list is waited for.
inline QStringList RunWithProblemList(QAction* action, const std::function<void(TFmDgEfileErrors&)>& answer = {})
{
    QStringList listed;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* list = dynamic_cast<TFmDgEfileErrors*>(QApplication::activeModalWidget());
        if (!list)
            return;
        watch.stop();
        listed = ListedProblems(*list);
        if (answer)
            answer(*list);
        else
            list->reject();
    });
    watch.start(10);
    if (action)
        action->trigger();
    QApplication::processEvents();
    return listed;
}

// Picks the first problem whose text holds `problem` and presses Go To;
// with none, closes the list. Answers whether one was picked.
inline bool GoToProblem(TFmDgEfileErrors& list, const QString& problem)
{
    for (int i = 0; i < list.lvErrors->topLevelItemCount(); ++i)
        if (list.lvErrors->topLevelItem(i)->text(2).contains(problem)) {
            list.lvErrors->setCurrentItem(list.lvErrors->topLevelItem(i));
            list.btGoTo->click();
            return true;
        }
    list.reject();
    return false;
}
