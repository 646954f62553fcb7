#pragma once
// A corporation print page drawn into a PDF as the program prints it for a
// year whose IRS form ships: the values over the IRS's own page.

#include "host/app/print/OfficialPdf.h"
#include "host/runtime/print/OfficialForm.h"
#include "host/runtime/print/PrintPage.h"

#include <QPainter>
#include <QPdfWriter>
#include <QString>

// What went wrong, empty when the page drew on exactly one IRS page.
inline QString CzPrintOnOfficialForm(TPrintPageForm& page, const QString& pdfFile)
{
    std::vector<TPdfUnderlays::TUnderlay> placed;
    {
        QPdfWriter writer(pdfFile);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        TPdfUnderlays& underlays = TPdfUnderlays::Attach(writer);
        QPainter painter(&writer);
        underlays.NextSheet();
        SetupPageWindow(painter, QRectF(0, 0, writer.width(), writer.height()));
        DrawPrintPage(painter, page);
        painter.end();
        placed = underlays.Underlays();
    }
    if (placed.size() != 1)
        return QString::number(placed.size()) + QStringLiteral(" IRS pages under the page");
    return PlaceOfficialUnderlays(pdfFile, placed);
}
