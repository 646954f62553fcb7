#pragma once
// A demo client opened in the real main window, as a preparer opens it from
// the client list, with "Print Return" answered as a preparer without a
// printer answers it: into a PDF file under the name given.

#include "modules/exempt/module/Demo990Client_fixture.h"
#include "shell/mainform.h"

#include <QString>

#include <memory>

class TPrintReturnBed {
public:
    explicit TPrintReturnBed(const QString& client = QStringLiteral("DEMOFOUN"));
    ~TPrintReturnBed();
    TPrintReturnBed(const TPrintReturnBed&) = delete;
    TPrintReturnBed& operator=(const TPrintReturnBed&) = delete;

    // Opens the client after a first session; false when it did not open
    // (the host's messages say why).
    bool Open();
    // "Print Return" of the merged File menu into the PDF file; false when
    // the print dialog was not shown.
    bool PrintReturnInto(const QString& pdf);

    TDemo990Client Demo{TDemo990Client::ShellControls};
    std::unique_ptr<TfmParven> Window;
};
