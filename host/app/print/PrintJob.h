#pragma once
// Printing pages on a device. Paper and the print preview print on a
// QPrinter, PDF copies on a QPdfWriter; all of them go through one job and
// one drawing routine (TPreparedPage::Draw, which draws print pages with
// DrawPrintPage), so what the preparer previews is what prints and what the
// PDF holds.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class TPrintList;
class TPrintPageForm;
class TQoformInfo;

// One page made ready to draw: its print event has run and its page class
// is made and bound, so nothing can fail once a sheet is started.
class TPreparedPage {
public:
    // Raises the descriptor's print event, then makes the page class it
    // names. Raises Exception when the class is not a registered print page
    // or a layout path names nothing.
    explicit TPreparedPage(TQoformInfo* descriptor);
    ~TPreparedPage();
    TPreparedPage(TPreparedPage&&) noexcept;

    // The one drawing routine of a page of a print list, on a painter mapped
    // to page coordinates: the page form (or a blank form's frame), then the
    // statement or report image the descriptor carries.
    void Draw(QPainter& painter);

private:
    TQoformInfo* FDescriptor;
    std::unique_ptr<TPrintPageForm> FForm;
};

// Whether this build has the print form the page names (a blank form or a
// statement page always has).
bool PrintFormBuilt(TQoformInfo* descriptor);

class TPrintJob {
public:
    // Prints on a printer (paper, preview) or a PDF writer; the page is the
    // whole sheet, without margins. Becomes the current job until it ends.
    explicit TPrintJob(QPagedPaintDevice& device);
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    static TPrintJob* Current();

    // Prints one page: its print event, then a new sheet, then the page.
    // Raises EAbort when the abort test says stop (the sheet is not begun).
    void PrintForm(TQoformInfo* descriptor);
    int PagesPrinted() const { return FPages; }
    // The pages left out because their print form is not part of this
    // build (by description, once each): the rest of the return prints.
    const QStringList& NotPrinted() const { return FNotPrinted; }
    // Asked before every page; true stops the job.
    std::function<bool()> AbortTest;
    // Ends the job; a job aborted on a printer discards what it spooled.
    void End();

private:
    QPagedPaintDevice& FDevice;
    QPrinter* FPrinter;
    std::unique_ptr<QPainter> FPainter;
    TPrintJob* FPrevious;
    int FPages = 0;
    bool FAborted = false;
    QStringList FNotPrinted;
};

// The host's print of one page on the current job. Raises Exception when
// no job is printing.
void PrintForm(TQoformInfo* descriptor);

// What the print preview paints each time it asks: every page of the list
// that has a copy to print, once, without using up the copies.
void PaintPreview(QPrinter* printer, TPrintList& list);
