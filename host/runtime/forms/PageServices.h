#pragma once
// Services the input pages call from their event handlers: the detail-button
// set-up of a new page (ShowMagGlass), year marks in captions (ReplaceYear),
// the foreign-address dialog (GetForeignAddress) and the business-code
// chooser (TFmDgBusCodes).

#include "host/runtime/forms/Dialogs.h"

#include <QObject>
#include <QString>

#include <functional>

class ICalcElement;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TQoComboBox;
class TSEdit;

// The page's helper of its detail buttons and its zoom keys, made by the page
// as one of its components (SpeedButtonHelper1) and handed to ShowMagGlass.
class TSpeedButtonHelper : public QObject {
public:
    explicit TSpeedButtonHelper(QObject* owner = nullptr);
    // The page it serves once ShowMagGlass ran.
    QWidget* Page() const { return FPage; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void ShowMagGlass(QWidget* page, TSpeedButtonHelper* helper);
    QWidget* FPage = nullptr;
};

// Called once when a page is made: every detail button of the page (a
// TSpeedButton) without a picture of its own gets the magnifier, a pointing
// cursor and the hint naming its key (F11); Ctrl+Plus, Ctrl+Minus and
// Ctrl+wheel over the page zoom it. Without a helper only the buttons are set up.
void ShowMagGlass(QWidget* page, TSpeedButtonHelper* helper = nullptr);

// Zooming asked by a page's zoom keys: direction 1 in, -1 out. The host sets
// it to its own zoom (which remembers the zoom per kind of page); unset, the
// page's zoom panel zooms by itself. Answers the handler it replaces.
using TZoomHandler = std::function<void(QWidget* page, int direction)>;
TZoomHandler SetZoomHandler(TZoomHandler handler);

// ---- year marks

// The return year the year marks are filled from; the host sets it when it
// opens a return. Answers the source it replaces.
using TReturnYearSource = std::function<int()>;
TReturnYearSource SetReturnYearSource(TReturnYearSource source);
// The return year from the source; raises Exception when none is set, so a
// caption never shows a year that was guessed.
int PageReturnYear();

// Puts years in place of the marks of a label's, check box's, button's or
// edit's caption ("$$$$" the return year, "****" the year before, "^^^^",
// "%%%%", "RYr4" two, three and four years before). Other controls are left alone.
void ReplaceYear(QWidget* control);
void ReplaceYear(QWidget* control, int returnYear);

// ---- foreign address

// The foreign-address dialog: city, province or state, country (from the IRS
// country list, stored as its code) and postal code, bound to four elements.
class TFmForeignAddress : public TQoDialog {
public:
    explicit TFmForeignAddress(QWidget* parent = nullptr);
    // Binds the four edits; call before showing.
    void SetElements(ICalcElement* city, ICalcElement* province, ICalcElement* country, ICalcElement* postalCode);

    TSEdit* edCity = nullptr;
    TSEdit* edProvince = nullptr;
    TQoComboBox* cmCountry = nullptr;
    TSEdit* edPostalCode = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
};

// Shows the foreign-address dialog over the four elements (given, or by
// calc path); OK keeps the entries, Cancel leaves the elements as they were.
// Answers whether the preparer chose OK. A missing element or path raises
// Exception naming it.
bool GetForeignAddress(ICalcElement* cityElement, ICalcElement* provinceElement, ICalcElement* countryElement,
                       ICalcElement* postalCodeElement, QWidget* parent = nullptr);
bool GetForeignAddress(const QString& cityPath, const QString& provincePath, const QString& countryPath,
                       const QString& postalCodePath, QWidget* parent = nullptr);

// ---- principal business activity codes

// The chooser of a six-digit business activity code: the codes with their
// descriptions, narrowed as the preparer types a code or words of a
// description. After OK, Code() and Description() answer the choice.
class TFmDgBusCodes : public TQoDialog {
public:
    explicit TFmDgBusCodes(QWidget* parent = nullptr);
    // The code shown chosen when the dialog opens.
    void SetCode(const QString& code);
    QString Code() const { return FCode; }
    QString Description() const;

    QLineEdit* edSearch = nullptr;
    QListWidget* lsCodes = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

    void QoDialogCloseQuery(bool& canClose) override;

private:
    void Filter(const QString& text);
    QString FCode;
};

// Opens the chooser on the current code; answers whether a code was chosen
// and then puts it into code.
bool ChooseBusinessCode(QString& code, QWidget* parent = nullptr);
