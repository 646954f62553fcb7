#pragma once
// A print page: layout data (its background and its print elements) plus the
// few handlers its elements name. The host creates the page class by its
// registered name when it prints the page, draws it with DrawPrintPage and
// frees it. The same routine draws the page on screen, on paper, in the print
// preview and into PDF files, so all of them show the same thing.

#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/PrintElements.h"

#include <QList>
#include <QRectF>

#include <memory>
#include <vector>

class QPainter;

class TPrintPageForm : public TPageForm {
public:
    explicit TPrintPageForm(QWidget* parent = nullptr);
    ~TPrintPageForm() override;

    TxScrollBack xScrollBack1;
    void SetScrollBack(const QString& taxForm, const QString& taxYear);
    // The header band: form, title and page ("Form 990", "Return of ...", "Page 1").
    void SetHeader(const QString& formName, const QString& title, const QString& pageCaption);

    // The page's fixed texts (captions, headings), drawn before the values.
    void AddLabel(const TPrintLabel& label) { FLabels.push_back(label); }
    const std::vector<TPrintLabel>& Labels() const { return FLabels; }

    // A new element owned by the page, named (objectName) as the layout names it.
    TQoElement* AddElement(const QString& name, const QString& calcNm, int left, int top, int width,
                           int height = 17);
    const QList<TQoElement*>& Elements() const { return FElements; }
    // By name without regard to case; none when the page has none of that name.
    TQoElement* Element(const QString& name) const;

    // The OnPrint handler of most layouts: lets the host decide bold print.
    void ShouldBeBold(TQoElement* sender) { PrintElementBold(sender); }

    // Resolves every element's calc path. A path that names no element
    // raises ECalcError naming the page and the element: a layout bound to
    // nothing must not print as if the value were blank.
    std::vector<ICalcElement*> BindElements() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<TQoElement*> FElements;
    std::vector<TPrintLabel> FLabels;
};

// Maps the painter's coordinates to the 816 x 1056 page on the given target
// rectangle of its device (device pixels), keeping the page's proportions.
void SetupPageWindow(QPainter& painter, const QRectF& target);

// The drawing routine of every print page, whatever the device: on the
// IRS's own form where the program ships it for the year (OfficialForm.h),
// else the page frame with the form's name and year, then every element's
// value in its box. The painter must already be mapped to page coordinates. Raises
// ECalcError (nothing drawn) when an element's calc path names nothing.
void DrawPrintPage(QPainter& painter, TPrintPageForm& page);

// The frame drawn in place of the official form's image.
void DrawPageFrame(QPainter& painter, const QString& taxForm, const QString& taxYear);
// The header band of a page that names its form (TxScrollBack::FormName).
void DrawHeaderBand(QPainter& painter, const TxScrollBack& back);
void DrawLabel(QPainter& painter, const TPrintLabel& label);

// Creates a registered class by name when it is a print page; none when the
// name is not registered or names another kind of page.
std::unique_ptr<TPrintPageForm> CreatePrintPage(const QString& className);
