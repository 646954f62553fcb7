#pragma once
// A demo corporation opened in the real main window, as a preparer opens it
// from the client list, with "Print Return" answered as a preparer without a
// printer answers it: into a PDF file under the name given.

#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "shell/mainform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TCorpPrintBed {
public:
    explicit TCorpPrintBed(const QString& client = QStringLiteral("HARBORMA"));
    ~TCorpPrintBed();
    TCorpPrintBed(const TCorpPrintBed&) = delete;
    TCorpPrintBed& operator=(const TCorpPrintBed&) = delete;

    // Opens the client after a first session; false when it did not open
    // (the host's messages say why).
    bool Open();
    // "Print Return" of the merged File menu into the PDF file; false when
    // the print dialog was not shown.
    bool PrintReturnInto(const QString& pdf);
    // Any print the command starts, its print dialog answered with the PDF
    // file; false when no print dialog was shown.
    bool PrintInto(const std::function<void()>& command, const QString& pdf);

    TDemoDataClient Demo;
    std::unique_ptr<TfmParven> Window;
    // The message boxes shown, each answered as a preparer who goes on
    // printing answers it (OK, else No).
    QStringList Boxes;

private:
    TMessageHandler FOldMessages;
};

// A printed corporation return read back page by page: the pages of the
// print list the PDF holds (those the host named as not printed left out)
// and their words.
struct TCorpPrintedReturn {
    // Reads the PDF; the messages are the host's after the print. Expects
    // the PDF to hold as many pages as the list less those left out.
    TCorpPrintedReturn(const QString& pdf, const QString& messages);
    QStringList Pages;
    QStringList LeftOut;
    TPdfText Text;
    // The words of the page of that description; expects it printed.
    QString Shown(const QString& page) const;
};
