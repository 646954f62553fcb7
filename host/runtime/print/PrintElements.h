#pragma once
// The parts a print page is made of: its background (TxScrollBack: which
// official form page it stands for) and its print elements (TQoElement: one
// value at a fixed place). Positions and sizes are 96-dpi pixels on a letter
// page of 816 by 1056; an element reads either a numbered print slot
// ("DmCommon.cePrint" + N) or any calculation element by calc path.

#include <QObject>
#include <QString>

#include <functional>

class ICalcElement;

inline constexpr int PrintPageWidth = 816;
inline constexpr int PrintPageHeight = 1056;
inline constexpr int PrintPageDPI = 96;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// How a Boolean prints: bpNone prints the text itself; the others print an
// "X" or nothing.
enum TBoolPrint {
    bpNone,
    bpXTrue,     // when the value is true ("Y")
    bpXFalse,    // when the value is an answered No ("N"); blank prints nothing
    bpXNotTrue,  // whenever the value is not true, blank included
};

// The official form behind a page. The host has no form images: the page is
// drawn as a plain frame that names the form and year.
class TxScrollBack {
public:
    QString TaxYear;  // "2023"
    QString TaxForm;  // "990 p1"
    int DPI = PrintPageDPI;
    int Height = PrintPageHeight;
    // The header band a page drawn without the form's image starts with:
    // the form ("Form 990"), its title ("Return of Organization Exempt From
    // Income Tax") and the page ("Page 1"). No form name: no band.
    QString FormName;
    QString Title;
    QString PageCaption;
    // What the official page prints beside its year ("OMB No. 1545-0047",
    // "Open to Public Inspection"): lines separated by '\n', each in small
    // type as it is, between the title and the year. None on most pages.
    QString Notice;
    // A form for a later year than the return's (the estimates of the next
    // year) heads its band with that year.
    int YearsAhead = 0;
};

// A caption, heading or title printed on a page: fixed text at a place.
struct TPrintLabel {
    QString Text;
    int Left = 0, Top = 0, Width = 0, Height = 13;
    int PixelSize = 11;
    bool Bold = false;
    TAlignment Alignment = taLeftJustify;
    // A part's title band: shaded across its width.
    bool Band = false;
    // A line to sign or write on by hand along the top of the box, the text
    // under it ("Signature of officer", "Date").
    bool Rule = false;
};

class TQoElement : public QObject {
public:
    explicit TQoElement(QObject* page = nullptr) : QObject(page) {}

    QString CalcNm;
    int pTop = 0;
    int pLeft = 0;
    int pWidth = 0;
    int pHeight = 17;
    int pPoint = 12;
    TAlignment Alignment = taLeftJustify;
    int MaxLength = 0;  // 0: no limit
    bool Currency = false;
    // A telephone number: printed as the forms print one (PhoneDisplay),
    // however it was typed.
    bool Phone = false;
    TBoolPrint BoolPrint = bpNone;
    bool Vertical = false;
    // The element's own font; empty uses the page's ("Courier New").
    QString FontName;

    // Raised before the element prints (a page's ShouldBeBold).
    std::function<void(TQoElement* sender)> OnPrint;
    // Decides the "X" of a box of a group that shares one value.
    std::function<bool(ICalcElement* value)> OnPrintX;

    // Set for one printing by PrintElementBold; cleared before OnPrint runs.
    bool PrintBold = false;

    // The text the element prints for this value ("" prints nothing).
    QString PrintText(const ICalcElement* value) const;
    // One printing of the element: its bold decided anew, its OnPrint
    // raised, then its text for the value.
    QString PrepareToPrint(const ICalcElement* value);
};

// The host's print settings every page consults.
struct TPrintSettings {
    bool BoldPrint = false;  // the preparer asked for bold values on forms
    // The year of the return being printed, for the header band: a page's
    // layout may serve several years, and the client reads the return's own.
    // Unset or empty: the layout's year.
    std::function<QString()> ReturnYear;
};
TPrintSettings& PrintSettings();

// Decides whether the element prints in bold this time (a page's
// ShouldBeBold hands its elements here).
void PrintElementBold(TQoElement* element);

// Whole dollars with thousands separators and a leading minus sign
// ("-1,234,567"); text that is not a whole amount comes back trimmed as it is.
QString FormatAmount(const QString& text);
QString FormatAmount(qint64 amount);
// An amount said in words for a message: "841,896 dollars", "1 dollar".
QString DollarsText(qint64 amount);
