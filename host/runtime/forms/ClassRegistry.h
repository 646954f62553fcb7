#pragma once
// Classes registered by name: page forms, print pages and grid dialogs are
// created by the host from the class name a page descriptor holds. A module
// registers its classes when its library loads and withdraws them when it
// unloads. Names match without regard to case.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

using TClassFactory = std::function<QWidget*(QWidget* parent)>;

// A second registration of a name replaces the first (a module reloaded).
void RegisterClass(const QString& className, TClassFactory factory);
void UnRegisterClass(const QString& className);
// An empty function when the class is not registered.
TClassFactory FindClass(const QString& className);
bool ClassRegistered(const QString& className);
QStringList RegisteredClasses();
