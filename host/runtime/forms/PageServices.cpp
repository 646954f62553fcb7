/*
 * Carries out the page services: dressing a new page's detail buttons and routing its Ctrl zoom
 * keys, filling year marks in captions, and two modal choosers over calc data. Zoom and the return
 * year each go through a process-wide std::function slot, set with std::exchange so the caller
 * gets back the one it replaced and can restore it. ShowMagGlass attaches a TSpeedButtonHelper to
 * one page at a time as its event filter. The filter forwards to Zoom, which prefers the host's
 * handler and otherwise falls back to the nearest TQoPanel above the page. The foreign-address and
 * business-code dialogs are built in code, shown modally, and answer only whether they ended with
 * mrOk.
 */
#include "host/runtime/forms/PageServices.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/BusinessCodes.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

// A magnifier drawn once: a lens and its handle, in the button's text colour.
QIcon MagnifierIcon(const QColor& color)
{
    // Drawn at 32 by 32 on a transparent background and scaled down to the button. The lens of 17
    // at (4,4) leaves the lower right corner free for the handle from (20,20) to (28,28).
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 3));
    painter.drawEllipse(QRectF(4, 4, 17, 17));
    painter.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 20), QPointF(28, 28));
    return QIcon(pixmap);
}

// Function-local statics give one slot each for the whole process, made on first use, so the order
// of static initialisation cannot matter.
TZoomHandler& ZoomHandler()
{
    static TZoomHandler handler;
    return handler;
}

TReturnYearSource& YearSource()
{
    static TReturnYearSource source;
    return source;
}

void Zoom(QWidget* page, int direction)
{
    // An empty std::function tests false, so an unset or cleared handler falls through to the
    // page's own panel.
    if (const TZoomHandler& handler = ZoomHandler()) {
        handler(page, direction);
        return;
    }
    // Walks up from the page itself to the first TQoPanel; a page with no panel above it is not
    // zoomed at all.
    for (QWidget* parent = page; parent; parent = parent->parentWidget())
        if (auto* panel = dynamic_cast<TQoPanel*>(parent)) {
            direction > 0 ? panel->ZoomIn() : panel->ZoomOut();
            return;
        }
}

QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without auto-default, a button that takes focus does not become the default button, so Enter
    // in a field is not read as a click on OK or Cancel.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// ---- detail buttons and zoom keys

TSpeedButtonHelper::TSpeedButtonHelper(QObject* owner) : QObject(owner) {}

bool TSpeedButtonHelper::eventFilter(QObject* watched, QEvent* event)
{
    // Until ShowMagGlass has given the helper a page, every event passes through untouched.
    if (!FPage)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::ControlModifier))
            return false;
        // Both the plus and the equal key zoom in. Returning true consumes the key so the page
        // does not also handle it.
        if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal) {
            Zoom(FPage, 1);
            return true;
        }
        if (key->key() == Qt::Key_Minus) {
            Zoom(FPage, -1);
            return true;
        }
    } else if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel turn without Ctrl, or a purely horizontal one (vertical delta 0), goes on to the
        // page. Only the sign of the delta counts, so one event of any size zooms one step.
        if (!(wheel->modifiers() & Qt::ControlModifier) || wheel->angleDelta().y() == 0)
            return false;
        Zoom(FPage, wheel->angleDelta().y() > 0 ? 1 : -1);
        return true;
    }
    return false;
}

void ShowMagGlass(QWidget* page, TSpeedButtonHelper* helper)
{
    if (!page)
        return;
    // findChildren searches recursively, so buttons inside nested panels of the page are dressed
    // as well.
    const QList<TSpeedButton*> buttons = page->findChildren<TSpeedButton*>();
    if (!buttons.isEmpty()) {
        // One icon serves every button, coloured from the page's palette at this moment; a later
        // palette change does not redraw it.
        const QIcon magnifier = MagnifierIcon(page->palette().color(QPalette::ButtonText));
        for (TSpeedButton* button : buttons) {
            // A button that shows a picture or a caption of its own keeps it.
            const bool plain = button->icon().isNull() && (button->text().isEmpty() || button->text() == u"..."_s);
            if (plain) {
                button->setIcon(magnifier);
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
            // Every button gets the pointing cursor, and only buttons with no hint of their own
            // get the F11 hint, whether or not they took the magnifier.
            button->setCursor(Qt::PointingHandCursor);
            if (button->toolTip().isEmpty())
                button->setToolTip(u"Details (F11)"_s);
        }
    }
    // Moving the helper to a new page first takes its filter off the old one, so one helper never
    // zooms two pages. Calling again with the same page changes nothing.
    if (helper && helper->FPage != page) {
        if (helper->FPage)
            helper->FPage->removeEventFilter(helper);
        helper->FPage = page;
        page->installEventFilter(helper);
    }
}

// Answers the old handler so that a caller can put it back afterwards, as the zoom test does.
TZoomHandler SetZoomHandler(TZoomHandler handler) { return std::exchange(ZoomHandler(), std::move(handler)); }

// ---- year marks

TReturnYearSource SetReturnYearSource(TReturnYearSource source)
{
    // Works like SetZoomHandler; passing an empty function clears the source, and PageReturnYear
    // then throws.
    return std::exchange(YearSource(), std::move(source));
}

int PageReturnYear()
{
    // Raising instead of answering a default year leaves "$$$$" in the caption rather than a wrong
    // number.
    if (!YearSource())
        throw Exception(u"No return is open: the year captions have no year"_s);
    return YearSource()();
}

// Asks the source once per call and throws before the control is touched when no source is set.
void ReplaceYear(QWidget* control) { ReplaceYear(control, PageReturnYear()); }

void ReplaceYear(QWidget* control, int returnYear)
{
    // QAbstractButton covers push, tool and check buttons alike. Any other widget, and a null
    // control (qobject_cast of null is null), is left unchanged. With 2024, "**** overpayment
    // credited to $$$$" becomes "2023 overpayment credited to 2024".
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(ReplaceYear(label->text(), returnYear));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(ReplaceYear(button->text(), returnYear));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ReplaceYear(edit->text(), returnYear));
}

// ---- foreign address

TFmForeignAddress::TFmForeignAddress(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"FmForeignAddress"_s);
    setWindowTitle(u"Foreign Address"_s);
    edCity = new TSEdit(this);
    edCity->setObjectName(u"edCity"_s);
    // Each edit has its own limit: 22 for the city, 17 for the province and 16 for the postal
    // code.
    edCity->SetMaxLength(22);
    edProvince = new TSEdit(this);
    edProvince->setObjectName(u"edProvince"_s);
    edProvince->SetMaxLength(17);
    cmCountry = new TQoComboBox(this);
    cmCountry->setObjectName(u"cmCountry"_s);
    cmCountry->MapList = true;
    cmCountry->SetItems(CountryCodes());
    edPostalCode = new TSEdit(this);
    edPostalCode->setObjectName(u"edPostalCode"_s);
    edPostalCode->SetMaxLength(16);
    bbOK = DialogButton(this, u"bbOK"_s, u"&OK"_s);
    bbCancel = DialogButton(this, u"bbCancel"_s, u"&Cancel"_s);

    auto* fields = new QFormLayout;
    fields->addRow(u"City:"_s, edCity);
    fields->addRow(u"Province or state:"_s, edProvince);
    fields->addRow(u"Country:"_s, cmCountry);
    fields->addRow(u"Postal code:"_s, edPostalCode);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // Sets the keyboard path through the fields to city, province, country, postal code.
    setTabOrder(edCity, edProvince);
    setTabOrder(edProvince, cmCountry);
    setTabOrder(cmCountry, edPostalCode);

    QObject::connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

// The controls are bound only through this call; the tests show OK writing the entries to the
// elements and Cancel dropping them.
void TFmForeignAddress::SetElements(ICalcElement* city, ICalcElement* province, ICalcElement* country,
                                    ICalcElement* postalCode)
{
    edCity->SetCalc(city);
    edProvince->SetCalc(province);
    cmCountry->SetCalc(country);
    edPostalCode->SetCalc(postalCode);
}

bool GetForeignAddress(ICalcElement* cityElement, ICalcElement* provinceElement, ICalcElement* countryElement,
                       ICalcElement* postalCodeElement, QWidget* parent)
{
    // Checks in field order and names only the first null, so with both city and country missing
    // the message says city.
    const char* missing = !cityElement        ? "city"
                          : !provinceElement  ? "province"
                          : !countryElement   ? "country"
                          : !postalCodeElement ? "postal code"
                                               : nullptr;
    if (missing)
        throw Exception(u"The foreign address has no element for its %1"_s.arg(QLatin1StringView(missing)));
    // Without a parent the dialog sits over the active window, which is null when no window of the
    // application is active.
    TFmForeignAddress dialog(parent ? parent : QApplication::activeWindow());
    dialog.SetElements(cityElement, provinceElement, countryElement, postalCodeElement);
    // Any end other than mrOk answers false.
    return dialog.ShowModal() == mrOk;
}

bool GetForeignAddress(const QString& cityPath, const QString& provincePath, const QString& countryPath,
                       const QString& postalCodePath, QWidget* parent)
{
    // All four paths are resolved before any check; the tests expect an Exception for an element
    // name the module lacks.
    return GetForeignAddress(ResolveCalcPath(cityPath), ResolveCalcPath(provincePath), ResolveCalcPath(countryPath),
                             ResolveCalcPath(postalCodePath), parent);
}

// ---- business codes

TFmDgBusCodes::TFmDgBusCodes(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"FmDgBusCodes"_s);
    setWindowTitle(u"Principal Business Activity Codes"_s);
    auto* prompt = new QLabel(u"Code or words of its description:"_s, this);
    edSearch = new QLineEdit(this);
    edSearch->setObjectName(u"edSearch"_s);
    prompt->setBuddy(edSearch);
    lsCodes = new QListWidget(this);
    lsCodes->setObjectName(u"lsCodes"_s);
    lsCodes->setUniformItemSizes(true);
    // Each row shows the code, two spaces and its description, so the filter matches words in
    // either. The bare code is kept in UserRole for lookups and for the answer.
    for (const TBusinessCode& code : BusinessCodes()) {
        auto* item = new QListWidgetItem(
            QString::fromLatin1(code.Code) + u"  "_s + QString::fromLatin1(code.Description), lsCodes);
        item->setData(Qt::UserRole, QString::fromLatin1(code.Code));
    }
    bbOK = DialogButton(this, u"bbOK"_s, u"&OK"_s);
    bbCancel = DialogButton(this, u"bbCancel"_s, u"&Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edSearch);
    layout->addWidget(lsCodes, 1);
    layout->addLayout(buttons);
    resize(640, 420);

    QObject::connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
    // Down from the search goes into the list; Enter there chooses.
    QObject::connect(edSearch, &QLineEdit::returnPressed, this, [this] {
        // Enter in the search box chooses only while the current row is still visible; otherwise
        // it does nothing.
        if (lsCodes->currentItem() && !lsCodes->currentItem()->isHidden())
            OkClick();
    });
    QObject::connect(lsCodes, &QListWidget::itemActivated, this, [this] { OkClick(); });
    QObject::connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    QObject::connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TFmDgBusCodes::SetCode(const QString& code)
{
    // The trimmed code is kept even when no row has it, and then no row is made current.
    FCode = code.trimmed();
    for (int i = 0; i < lsCodes->count(); ++i)
        if (lsCodes->item(i)->data(Qt::UserRole).toString() == FCode) {
            lsCodes->setCurrentRow(i);
            lsCodes->scrollToItem(lsCodes->item(i), QAbstractItemView::PositionAtCenter);
            return;
        }
}

// Looks the description up again from FCode each time it is asked.
QString TFmDgBusCodes::Description() const { return BusinessCodeDescription(FCode); }

void TFmDgBusCodes::Filter(const QString& text)
{
    // Every word must be found, in the code or the description.
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    // For "restaurants full", only rows whose text holds both words, in any order and any case,
    // stay shown. An empty search gives no words; all_of over none is true, so every row shows
    // again.
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < lsCodes->count(); ++i) {
        QListWidgetItem* item = lsCodes->item(i);
        const bool shown = std::all_of(words.begin(), words.end(), [item](const QString& word) {
            return item->text().contains(word, Qt::CaseInsensitive);
        });
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The current row survives a filter that still shows it; otherwise the first visible row
    // becomes current, or none when nothing matches.
    QListWidgetItem* current = lsCodes->currentItem();
    if (!current || current->isHidden())
        lsCodes->setCurrentItem(first);
}

void TFmDgBusCodes::QoDialogCloseQuery(bool& canClose)
{
    // Only when the result byte is 2 must a row be current and visible.
    if (ResultByte() == 2) {
        QListWidgetItem* item = lsCodes->currentItem();
        if (!item || item->isHidden()) {
            // The result byte is reset to 0 before the throw; the chooser test sees the dialog
            // still open and the message shown.
            SetResultByte(0);
            throw EInvalidEntry(u"Choose a business code from the list"_s);
        }
        // The answer comes from the row's UserRole, so it holds the bare code without its
        // description.
        FCode = item->data(Qt::UserRole).toString();
    }
    TQoDialog::QoDialogCloseQuery(canClose);
}

bool ChooseBusinessCode(QString& code, QWidget* parent)
{
    TFmDgBusCodes dialog(parent ? parent : QApplication::activeWindow());
    dialog.SetCode(code);
    // On any end other than mrOk the caller's code is left as it was.
    if (dialog.ShowModal() != mrOk)
        return false;
    code = dialog.Code();
    return true;
}
