/*
 * Draws a print page's values onto any QPainter device, and hosts the page on screen as a widget.
 * TPrintPageForm owns its elements and labels. DrawPrintPage first resolves every element's calc
 * path through BindElements. It then either hands the values to the official form's drawing, or
 * draws the frame, the header band, the labels and finally each element's text in element order.
 * The bound values and the element list must therefore stay index-aligned. paintEvent runs the
 * page's print event before every draw and turns a calc error into red text on the page.
 */
#include "host/runtime/print/PrintPage.h"

#include "host/runtime/print/OfficialForm.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"

#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Font of an element's value: its own family first, then monospaced fallbacks, sized from points
// at 96 pixels per inch (12 points give 16 pixels) and at least 1 pixel, so a zero point size
// still gives a usable font.
QFont ElementFont(const TQoElement& element)
{
    QFont font;
    // The layouts are drawn for Courier New; where it is missing a metric
    // twin keeps the values in their boxes.
    QStringList families;
    if (!element.FontName.isEmpty())
        families << element.FontName;
    families << u"Courier New"_s << u"Liberation Mono"_s << u"DejaVu Sans Mono"_s;
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(qMax(1, qRound(element.pPoint * 4 / 3.0)));
    font.setBold(element.PrintBold);
    return font;
}

// Left justify, and any value not listed here, fall back to left alignment.
Qt::Alignment HorizontalOf(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// The outline is drawn even for an empty value, so a blank box still shows where its value would
// go.
void DrawElement(QPainter& painter, TQoElement& element, const QString& text)
{
    const QRectF box(element.pLeft, element.pTop, element.pWidth, element.pHeight);
    // A faint outline stands in for the form's box, so a value is read
    // against the place it belongs to.
    painter.setPen(QPen(QColor(205, 205, 205), 0));
    // The zero-width pen set above is Qt's cosmetic pen, one device pixel wide at any scale.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (text.isEmpty())
        return;
    painter.setFont(ElementFont(element));
    painter.setPen(Qt::black);
    // TextDontClip lets a value longer than its box run past the box rather than be cut; the text
    // stays on one line and is centred vertically.
    const int flags = int(HorizontalOf(element.Alignment) | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine);
    if (!element.Vertical) {
        painter.drawText(box, flags, text);
        return;
    }
    // For a vertical value, the origin moves to the box's bottom-left and turns a quarter to the
    // left. The text then reads upward, and its rectangle swaps the box's width and height.
    painter.save();
    painter.translate(box.left(), box.bottom());
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, box.height(), box.width()), flags, text);
    painter.restore();
}

}  // namespace

// Half the page size is the smallest the widget shrinks to; it opens at full size, one widget
// pixel per page unit.
TPrintPageForm::TPrintPageForm(QWidget* parent) : TPageForm(parent)
{
    setMinimumSize(PrintPageWidth / 2, PrintPageHeight / 2);
    resize(PrintPageWidth, PrintPageHeight);
}

TPrintPageForm::~TPrintPageForm() = default;

void TPrintPageForm::SetScrollBack(const QString& taxForm, const QString& taxYear)
{
    xScrollBack1.TaxForm = taxForm;
    xScrollBack1.TaxYear = taxYear;
}

void TPrintPageForm::SetHeader(const QString& formName, const QString& title, const QString& pageCaption)
{
    xScrollBack1.FormName = formName;
    xScrollBack1.Title = title;
    xScrollBack1.PageCaption = pageCaption;
}

// The element is parented to the page. Its place in FElements fixes both its draw order and its
// index in the values BindElements returns.
TQoElement* TPrintPageForm::AddElement(const QString& name, const QString& calcNm, int left, int top, int width,
                                       int height)
{
    auto* element = new TQoElement(this);
    element->setObjectName(name);
    element->CalcNm = calcNm;
    element->pLeft = left;
    element->pTop = top;
    element->pWidth = width;
    element->pHeight = height;
    FElements.append(element);
    return element;
}

// Linear search; of two names differing only in case, the element placed first is found.
TQoElement* TPrintPageForm::Element(const QString& name) const
{
    for (TQoElement* element : FElements)
        if (element->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return element;
    return nullptr;
}

std::vector<ICalcElement*> TPrintPageForm::BindElements() const
{
    std::vector<ICalcElement*> values;
    values.reserve(size_t(FElements.size()));
    for (const TQoElement* element : FElements) {
        // An empty path counts as unbound and raises the same error as a path FindCalcPath does
        // not resolve.
        ICalcElement* value = element->CalcNm.isEmpty() ? nullptr : FindCalcPath(element->CalcNm);
        if (!value)
            throw ECalcError(u"Print page "_s + objectName() + u" ("_s + xScrollBack1.TaxForm +
                             u" "_s + xScrollBack1.TaxYear + u"): element "_s + element->objectName() +
                             u" is bound to \""_s + element->CalcNm + u"\", which names no element"_s);
        values.push_back(value);
    }
    return values;
}

void TPrintPageForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    SetupPageWindow(painter, QRectF(rect()));
    // From here painting is in page coordinates, so the error text lands at 40,40 on the page
    // whatever the widget's size.
    try {
        // The slots a page reads are shared by every page and hold whatever
        // page was prepared last: on screen, as in a print job, the page's
        // print event fills them each time before it is drawn.
        if (TQoformInfo* descriptor = Descriptor())
            descriptor->DoOnPrint();
        DrawPrintPage(painter, *this);
    } catch (const Exception& e) {
        painter.setPen(Qt::red);
        painter.drawText(QRectF(40, 40, PrintPageWidth - 80, 200), Qt::TextWordWrap, e.Message());
    }
}

// One scale serves both axes, the smaller ratio, so the page keeps its proportions and is anchored
// at the target's top-left. A 408 x 1056 target gives min(0.5, 1.0) = 0.5 and a 408 x 528 page,
// leaving the lower half empty. Any earlier transform is discarded first.
void SetupPageWindow(QPainter& painter, const QRectF& target)
{
    const double scale = qMin(target.width() / PrintPageWidth, target.height() / PrintPageHeight);
    painter.resetTransform();
    painter.translate(target.left(), target.top());
    painter.scale(scale, scale);
}

void DrawPageFrame(QPainter& painter, const QString& taxForm, const QString& taxYear)
{
    painter.save();
    painter.setPen(QPen(QColor(150, 150, 150), 0));
    painter.setBrush(Qt::NoBrush);
    // The frame's bottom is at 12 + 1026 = 1038, leaving the strip from 1039 to 1053 for the
    // caption below it.
    painter.drawRect(QRectF(12, 12, PrintPageWidth - 24, PrintPageHeight - 30));
    if (!taxForm.isEmpty() || !taxYear.isEmpty()) {
        QFont font;
        font.setFamilies({u"DejaVu Sans"_s, u"Arial"_s});
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(QColor(90, 90, 90));
        QString caption = u"Form "_s + taxForm;
        // For example "Form 990  (2023)"; without a year, only "Form 990".
        if (!taxYear.isEmpty())
            caption += u"  ("_s + taxYear + u')';
        painter.drawText(QRectF(16, PrintPageHeight - 17, PrintPageWidth - 32, 14),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    painter.restore();
}

namespace {

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Arial"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    return font;
}

Qt::Alignment LabelAlignment(TAlignment alignment)
{
    return HorizontalOf(alignment) | Qt::AlignVCenter;
}

}  // namespace

void DrawLabel(QPainter& painter, const TPrintLabel& label)
{
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    painter.save();
    if (label.Band) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(225, 225, 225));
        painter.drawRect(box);
    }
    if (label.Rule) {
        painter.setPen(QPen(Qt::black, 0.8));
        painter.drawLine(box.topLeft(), box.topRight());
    }
    painter.setFont(CaptionFont(label.PixelSize, label.Bold || label.Band));
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(label.Band ? 4 : 0, 0, 0, 0),
                     int(LabelAlignment(label.Alignment) | Qt::TextSingleLine), label.Text);
    painter.restore();
}

void DrawHeaderBand(QPainter& painter, const TxScrollBack& back)
{
    // Only a page that names its form gets a band; DrawPrintPage gives the other pages the frame's
    // caption instead.
    if (back.FormName.isEmpty())
        return;
    painter.save();
    // The band spans 12 to 56 vertically, above the layout body, which starts at 64.
    const QRectF band(12, 12, PrintPageWidth - 24, 44);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    painter.setPen(Qt::black);
    painter.setFont(CaptionFont(20, true));
    // The form's name is never cut: the title takes what room is left.
    const double formWidth = painter.fontMetrics().horizontalAdvance(back.FormName) + 2;
    const QRectF formBox(band.left() + 8, band.top(), formWidth, band.height());
    painter.drawText(formBox, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip), back.FormName);
    const double formRight = formBox.right() + 14;
    // The page's caption ("Page 2", "Part IV (continued)") is never cut
    // either: a longer one takes its room from the title's.
    painter.setFont(CaptionFont(11, false));
    // The caption's box is at least 96 pixels wide and grows with its text.
    const double captionWidth = std::max(96.0, painter.fontMetrics().horizontalAdvance(back.PageCaption) + 2.0);
    const double rightWidth = captionWidth + 8;
    // The notice stands between the title and the year, as on the form.
    double titleRight = band.right() - std::max(rightWidth, 104.0) - 6;
    if (!back.Notice.isEmpty()) {
        painter.setFont(CaptionFont(9, false));
        double noticeWidth = 0;
        for (const QString& line : back.Notice.split(u'\n'))
            noticeWidth = std::max(noticeWidth, painter.fontMetrics().horizontalAdvance(line) + 2.0);
        // Each line of the notice is measured, and the widest sets how much room is taken from the
        // title.
        titleRight -= noticeWidth + 8;
        painter.drawText(QRectF(titleRight + 8, band.top() + 1, noticeWidth, band.height() - 2),
                         int(Qt::AlignRight | Qt::AlignVCenter), back.Notice);
    }
    // A title takes one line where a slightly smaller type lets it.
    int titlePixels = 13;
    painter.setFont(CaptionFont(titlePixels, true));
    // The title shrinks from 13 down to 11 pixels at most; if it still does not fit at 11, it
    // wraps within the band's height.
    while (titlePixels > 11 && painter.fontMetrics().horizontalAdvance(back.Title) > titleRight - formRight)
        painter.setFont(CaptionFont(--titlePixels, true));
    painter.drawText(QRectF(formRight, band.top(), titleRight - formRight, band.height()),
                     int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), back.Title);
    // ReturnYear is an optional callback; when it is unset or answers an empty string, the
    // scroll-back's TaxYear prints instead.
    QString year = PrintSettings().ReturnYear ? PrintSettings().ReturnYear() : QString();
    // YearsAhead shifts only a numeric return year, so 2024 with YearsAhead 1 prints 2025; it is
    // never added to the TaxYear fallback.
    if (back.YearsAhead != 0 && year.toInt() > 0)
        year = QString::number(year.toInt() + back.YearsAhead);
    painter.setFont(CaptionFont(20, true));
    painter.drawText(QRectF(band.right() - 104, band.top() + 2, 96, 24), int(Qt::AlignRight | Qt::AlignVCenter),
                     year.isEmpty() ? back.TaxYear : year);
    painter.setFont(CaptionFont(11, false));
    painter.drawText(QRectF(band.right() - rightWidth, band.top() + 26, captionWidth, 16),
                     int(Qt::AlignRight | Qt::AlignVCenter), back.PageCaption);
    painter.restore();
}

void DrawPrintPage(QPainter& painter, TPrintPageForm& page)
{
    // Every path is resolved before anything is drawn: a page that cannot
    // be bound leaves no half-drawn sheet behind.
    const std::vector<ICalcElement*> values = page.BindElements();
    // Where the IRS's own form of the year ships, the values go into its
    // boxes; the page's captions and band would only cover the form's words.
    if (const std::shared_ptr<const TOfficialPage> official = FindOfficialPage(page, PrintYearOf(page))) {
        DrawOfficialPage(painter, page, *official, values);
        return;
    }
    painter.save();
    // A page with a header band is named there; the frame's caption would
    // only repeat it.
    const bool band = !page.xScrollBack1.FormName.isEmpty();
    DrawPageFrame(painter, band ? QString() : page.xScrollBack1.TaxForm, band ? QString() : page.xScrollBack1.TaxYear);
    DrawHeaderBand(painter, page.xScrollBack1);
    for (const TPrintLabel& label : page.Labels())
        DrawLabel(painter, label);
    // values was built from this same list in the same order, so values[i] belongs to elements[i].
    const QList<TQoElement*>& elements = page.Elements();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        TQoElement& element = *elements[i];
        DrawElement(painter, element, element.PrepareToPrint(values[size_t(i)]));
    }
    painter.restore();
}

std::unique_ptr<TPrintPageForm> CreatePrintPage(const QString& className)
{
    const TClassFactory factory = FindClass(className);
    // An unregistered name gives no page.
    if (!factory)
        return nullptr;
    // The widget is held by unique_ptr until it proves to be a print page, so a factory result of
    // any other kind is freed on return.
    std::unique_ptr<QWidget> widget(factory(nullptr));
    auto* page = dynamic_cast<TPrintPageForm*>(widget.get());
    if (!page)
        return nullptr;
    widget.release();
    // The page takes the name as the caller spelled it, which may differ in case from the
    // registered name.
    page->setObjectName(className);
    return std::unique_ptr<TPrintPageForm>(page);
}
