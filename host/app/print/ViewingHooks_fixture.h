#pragma once
// What a test of Print Preview or View as PDF through a module's menu needs
// around it while it lives: the host's own printing of a page, a PDF viewer
// that takes every file, and message boxes answered with OK (No where there
// is no OK). Each is put back as it was.

#include "host/app/Help.h"
#include "host/runtime/forms/Dialogs.h"

class TViewingHooks {
public:
    TViewingHooks();
    ~TViewingHooks();
    TViewingHooks(const TViewingHooks&) = delete;
    TViewingHooks& operator=(const TViewingHooks&) = delete;

private:
    TMessageHandler FMessages;
    TUrlOpener FOpener;
};
