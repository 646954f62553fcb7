#include "host/app/print/PrintJob.h"
#include "host/app/PrintedPageView.h"
#include "host/runtime/forms/ClassRegistry.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"
#include "host/runtime/util/Exceptions.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

TPrintJob* CurrentJob = nullptr;

// A statement, letter or report page in the print preview: drawn by the
// routine that prints it, so that the preview shows what prints.
class TPrintedPageView final : public TPrintPageForm {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        SetupPageWindow(painter, QRectF(rect()));
        try {
            TPreparedPage(Descriptor()).Draw(painter);
        } catch (const Exception& e) {
            painter.setPen(Qt::red);
            painter.drawText(QRectF(40, 40, PrintPageWidth - 80, 200), Qt::TextWordWrap, e.Message());
        }
    }
};

[[maybe_unused]] const bool PrintedPagesPreviewed = [] {
    SetPrintedPageViewMaker([](TQoformInfo* page) -> TPageForm* {
        if (!dynamic_cast<TImageFormInfo*>(page) && !dynamic_cast<TBlankFormInfo*>(page))
            return nullptr;
        return new TPrintedPageView;
    });
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TPreparedPage

bool PrintFormBuilt(TQoformInfo* descriptor)
{
    if (!descriptor || dynamic_cast<TBlankFormInfo*>(descriptor) || dynamic_cast<TImageFormInfo*>(descriptor))
        return true;
    // A page that names no print page (a federal form whose pages are not
    // built) is left out and named, as one naming an unknown class is: it
    // must not stop the rest of the return from printing.
    const QString className = descriptor->GetFormClass();
    return !className.isEmpty() && FindClass(className);
}

TPreparedPage::TPreparedPage(TQoformInfo* descriptor) : FDescriptor(descriptor)
{
    if (!descriptor)
        throw Exception(u"There is no page to print"_s);
    descriptor->DoOnPrint();
    if (dynamic_cast<TBlankFormInfo*>(descriptor))
        return;
    const QString className = descriptor->GetFormClass();
    if (className.isEmpty()) {
        if (dynamic_cast<TImageFormInfo*>(descriptor))
            return;  // a report page: the image is the whole page
        throw Exception(u"The page \"%1\" names no print page to print"_s.arg(descriptor->Description));
    }
    FForm = CreatePrintPage(className);
    if (!FForm)
        throw Exception(u"The page \"%1\" names %2, which is not a registered print page"_s
                            .arg(descriptor->Description, className));
    FForm->SetDescriptor(descriptor);
    FForm->BindElements();
}

TPreparedPage::~TPreparedPage() = default;
TPreparedPage::TPreparedPage(TPreparedPage&&) noexcept = default;

void TPreparedPage::Draw(QPainter& painter)
{
    if (auto* blank = dynamic_cast<TBlankFormInfo*>(FDescriptor))
        DrawPageFrame(painter, blank->FormName, blank->TaxYear);
    if (FForm)
        DrawPrintPage(painter, *FForm);
    if (auto* image = dynamic_cast<TImageFormInfo*>(FDescriptor))
        if (image->Document())
            image->Document()->DrawPage(painter, image->Page());
}

// ---------------------------------------------------------------- TPrintJob

namespace {

// The PDF writer compresses every page through two buffers of ten megabytes
// (sixteen, as allocated) made anew for each page. With the C library's defaults they are mapped from the
// system and handed back page after page (a report of a thousand pages
// spent most of its time there); kept in the heap, they are reused.
void KeepPageBuffersInTheHeap()
{
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // the most it takes
        mallopt(M_TRIM_THRESHOLD, 96 * 1024 * 1024);
        return true;
    }();
    (void)once;
#endif
}

}  // namespace

TPrintJob::TPrintJob(QPagedPaintDevice& device)
    : FDevice(device), FPrinter(dynamic_cast<QPrinter*>(&device)), FPrevious(CurrentJob)
{
    KeepPageBuffersInTheHeap();
    if (FPrinter) {
        FPrinter->setFullPage(true);
        FPrinter->setPageSize(QPageSize(QPageSize::Letter));
        FPrinter->setPageOrientation(QPageLayout::Portrait);
    } else {
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageOrientation(QPageLayout::Portrait);
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    CurrentJob = this;
}

TPrintJob::~TPrintJob()
{
    try {
        End();
    } catch (...) {
    }
    CurrentJob = FPrevious;
}

TPrintJob* TPrintJob::Current() { return CurrentJob; }

void TPrintJob::PrintForm(TQoformInfo* descriptor)
{
    if (FAborted || (AbortTest && AbortTest())) {
        FAborted = true;
        throw EAbort();
    }
    if (!PrintFormBuilt(descriptor)) {
        if (!FNotPrinted.contains(descriptor->Description))
            FNotPrinted << descriptor->Description;
        return;
    }
    TPreparedPage page(descriptor);
    if (!FPainter) {
        FPainter = std::make_unique<QPainter>();
        if (!FPainter->begin(&FDevice)) {
            FPainter.reset();
            throw Exception(u"The printer could not be started"_s);
        }
    } else if (!FDevice.newPage()) {
        throw Exception(u"The printer could not start a new page"_s);
    }
    // A PDF that gets the IRS forms under its pages afterwards counts its sheets.
    if (TPdfUnderlays* underlays = TPdfUnderlays::Of(&FDevice))
        underlays->NextSheet();
    FPainter->save();
    SetupPageWindow(*FPainter, QRectF(0, 0, FDevice.width(), FDevice.height()));
    page.Draw(*FPainter);
    FPainter->restore();
    ++FPages;
}

void TPrintJob::End()
{
    if (FAborted && FPrinter)
        FPrinter->abort();
    if (FPainter) {
        if (FPainter->isActive())
            FPainter->end();
        FPainter.reset();
    }
}

void PrintForm(TQoformInfo* descriptor)
{
    if (!CurrentJob)
        throw Exception(u"Nothing is being printed: \"%1\" has no print job"_s
                            .arg(descriptor ? descriptor->Description : QString()));
    CurrentJob->PrintForm(descriptor);
}

void PaintPreview(QPrinter* printer, TPrintList& list)
{
    if (!printer)
        return;
    TPrintJob job(*printer);
    for (int i = 0; i < list.GetPrintListCount(); ++i)
        if (list.Copies(i) > 0 && list.GetfiPrintForm(i))
            job.PrintForm(list.GetfiPrintForm(i));
}
