/*
 * Returns the running QApplication, or creates one on first call with static arguments that
 * outlive it, offscreen unless QT_QPA_PLATFORM is already set.
 */
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QApplication>

QApplication* TestApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    static int argc = 1;
    static char name[] = "parven-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}
