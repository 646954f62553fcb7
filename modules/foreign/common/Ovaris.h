#pragma once
// The foreign-reporting library Ovaris24: the pages and dialogs of Form 1118
// (and of Schedules K-2 and K-3), which the exempt-organization and
// corporation modules reach by class name. It keeps no return, menu or data
// file of its own: it works on the federal forms library's Form 1118 module.
// The modules that name its classes link it, so that it loads with them; each
// calls OvarisInitialize as it loads and OvarisFinalize as it unloads, and
// the classes are registered while any of them is loaded.

#include <QStringList>

#include <functional>

class QWidget;

// A page or dialog unit registers its class by name with a static
// TOvarisClass for as long as the library is in use.
struct TOvarisClass {
    TOvarisClass(const char16_t* name, std::function<QWidget*(QWidget*)> factory);
};

QStringList OvarisClassNames();

void OvarisInitialize();
void OvarisFinalize();
