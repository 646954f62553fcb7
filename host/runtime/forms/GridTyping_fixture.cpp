#include "host/runtime/forms/GridTyping_fixture.h"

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
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        told << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    for (const QChar key : keys)
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // What the grid does once a message is answered runs from the event loop.
    QTest::qWait(300);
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
