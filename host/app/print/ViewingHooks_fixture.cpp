/*
 * Installs, for one test's life, message boxes answered OK or else No, a URL opener that accepts
 * everything, and the host's print hook; the destructor puts the saved handler and opener back.
 */
#include "host/app/print/ViewingHooks_fixture.h"

#include "host/app/Return.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintList.h"

#include <QUrl>

TViewingHooks::TViewingHooks()
    : FMessages(SetMessageHandler([](const TMessageRequest& request) {
          return request.Buttons & mbOK ? int(mrOk) : int(mrNo);
      })),
      FOpener(SetUrlOpener([](const QUrl&) { return true; }))
{
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
}

TViewingHooks::~TViewingHooks()
{
    TReturn::HostPrintForm = nullptr;
    SetUrlOpener(FOpener);
    SetMessageHandler(FMessages);
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();
}
