/*
 * Opens the printed PDF with qpdf, reads each IRS file the underlays name once, and places the
 * named IRS page under the named sheet as that sheet's first content stream. The sources map,
 * keyed by IRS file path, keeps each opened QPDF alive until the output has been written. Each
 * source's Copied map lets one copied form XObject serve every sheet it goes under. The whole
 * document is first written to memory. Only after that succeeds is the file rewritten through
 * WriteFileWhole, so a failure while placing leaves the file as it was.
 */
#include "host/app/print/OfficialPdf.h"

#include <QFile>
#include "host/runtime/archive/SafeWrite.h"

#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// One IRS file read for the placing, with its pages and the form XObjects
// already made of them (a page placed under many sheets is one object).
struct TOfficialSource {
    // Each source owns its QPDF. qpdf reads the stream data of copied foreign objects from their
    // source when it writes, so this object must outlive writer.write() below, which it does
    // because the sources map lives inside the same try block.
    std::unique_ptr<QPDF> Pdf = std::make_unique<QPDF>();
    std::vector<QPDFPageObjectHelper> Pages;
    // Keyed by zero-based IRS page index and filled on first use, so a second underlay of the same
    // page reuses the object instead of copying it again.
    std::map<int, QPDFObjectHandle> Copied;  // page -> its XObject in the output
};

// qpdf takes a narrow C path, so the Qt path is converted to the local file-name encoding that
// QFile itself uses.
std::string OfficialLocal(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString PlaceOfficialUnderlays(const QString& pdfFile, const std::vector<TPdfUnderlays::TUnderlay>& underlays)
{
    // No underlays returns at once without opening or rewriting the file, so an empty answer here
    // means nothing was touched.
    if (underlays.empty())
        return {};
    // Holds the written bytes beyond the try block, so the file is rewritten only after qpdf has
    // finished without throwing.
    std::shared_ptr<Buffer> written;
    try {
        QPDF out;
        out.processFile(OfficialLocal(pdfFile).c_str());
        std::vector<QPDFPageObjectHelper> sheets = QPDFPageDocumentHelper(out).getAllPages();
        // operator[] below creates an empty source for an IRS file the first time it is named.
        std::map<QString, TOfficialSource> sources;
        // Passed by reference to getUniqueResourceName, which moves it to the suffix it used, so
        // later searches start from there.
        int named = 0;
        for (const TPdfUnderlays::TUnderlay& underlay : underlays) {
            // Sheets are zero-based; the message adds one, so sheet 1 of a one-page file reads as
            // "no page 2".
            if (underlay.Sheet < 0 || size_t(underlay.Sheet) >= sheets.size())
                return u"it has no page %1 for the IRS form %2"_s.arg(underlay.Sheet + 1).arg(underlay.PdfFile);
            TOfficialSource& source = sources[underlay.PdfFile];
            // An empty page list marks a source not yet opened; an unreadable IRS file throws here
            // and ends in the catch message below.
            if (source.Pages.empty()) {
                source.Pdf->processFile(OfficialLocal(underlay.PdfFile).c_str());
                source.Pages = QPDFPageDocumentHelper(*source.Pdf).getAllPages();
            }
            if (underlay.PdfPage < 0 || size_t(underlay.PdfPage) >= source.Pages.size())
                return u"the IRS form %1 has no page %2"_s.arg(underlay.PdfFile).arg(underlay.PdfPage + 1);
            auto copied = source.Copied.find(underlay.PdfPage);
            // First use of this IRS page: copyForeignObject brings the page's form XObject, with
            // the resources it refers to, into the output document.
            if (copied == source.Copied.end())
                copied = source.Copied
                             .emplace(underlay.PdfPage,
                                      out.copyForeignObject(source.Pages[size_t(underlay.PdfPage)].getFormXObjectForPage()))
                             .first;
            QPDFPageObjectHelper& sheet = sheets[size_t(underlay.Sheet)];
            QPDFObjectHandle page = sheet.getObjectHandle();
            QPDFObjectHandle resources = page.getKey("/Resources");
            // A sheet without its own /Resources dictionary gets one, so the XObject can be
            // registered by name.
            if (!resources.isDictionary()) {
                resources = QPDFObjectHandle::newDictionary();
                page.replaceKey("/Resources", resources);
            }
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            if (!xobjects.isDictionary()) {
                xobjects = QPDFObjectHandle::newDictionary();
                resources.replaceKey("/XObject", xobjects);
            }
            // Picks a name built on /IrsForm that the sheet's resources do not already use, so no
            // existing XObject of the drawn values is replaced.
            const std::string name = resources.getUniqueResourceName("/IrsForm", named);
            xobjects.replaceKey(name, copied->second);
            // The returned operators draw the named XObject fitted into the sheet's trim box; the
            // three flags invert the sheet's own transformations and allow both shrinking and
            // growing.
            const std::string placing = sheet.placeFormXObject(copied->second, name,
                                                               sheet.getTrimBox().getArrayAsRectangle(), true, true,
                                                               true);
            // Under the values: the IRS page is the sheet's first content.
            sheet.addPageContents(QPDFObjectHandle::newStream(&out, placing), true);
        }
        QPDFWriter writer(out);
        writer.setOutputMemory();
        // Generating object streams keeps the rewritten file compact.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        written = writer.getBufferSharedPointer();
    } catch (const std::exception& e) {
        // Any qpdf failure ends here, including an unreadable output PDF or IRS file; qpdf's
        // message is decoded from the local encoding.
        return u"the IRS forms could not be placed under its pages (%1)"_s.arg(QString::fromLocal8Bit(e.what()));
    }
    // A return is the client's private business: the PDF is its owner's alone.
    try {
        WriteFileWhole(pdfFile,
                       QByteArrayView(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize())),
                       u"The PDF"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const EFileNotWritten& e) {
        // A failed write reports the writer's own reason rather than the placing message.
        return e.Why();
    }
    return {};
}
