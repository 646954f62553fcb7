#pragma once
// A demo client opened in the real main window, as a preparer opens it from
// the client list, with "Print Return" answered as a preparer without a
// printer answers it: into a PDF file under the name given.

#include "modules/exempt/module/Demo990Client_fixture.h"
#include "host/runtime/print/PrintPages_fixture.h"
#include "shell/mainform.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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

// A printed return read back page by page: the pages of the print list the
// PDF holds (those the host named as not printed left out) and their words.
struct TPrintedReturn {
    // Reads the PDF; the messages are the host's after the print. Expects
    // the PDF to hold as many pages as the list less those left out.
    TPrintedReturn(const QString& pdf, const QString& messages);
    QStringList Pages;
    TPdfText Text;
    // The words of the page of that description; expects it printed.
    QString Shown(const QString& page) const;
    // Expects each page printed with each of its words on it.
    struct TPageWords {
        QString Page;
        QStringList Words;
    };
    void ExpectWords(const std::vector<TPageWords>& pages) const;
};

