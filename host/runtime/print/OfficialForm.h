#pragma once
// Print pages drawn on the IRS's own form. The program ships the IRS's blank
// PDF of a form for the years it serves (forms/irs beside the program), the
// fields of each file (every field's full name, kind and box) and, per print
// page class and return year, a map that ties each element of the page to one
// field. Where all three are there, the page draws on the IRS page with each
// value in the box of its field; anywhere else it draws as the readable
// substitute.
//
// The folder:
//   forms/irs/<year>/<file>.pdf              the IRS file (the year it was found for)
//   forms/irs/fields/<year>/<file>.tsv       its fields (page, full name, /Tx or /Btn,
//                                            [x1, y1, x2, y2] in PDF points, max length, ...)
//   forms/irs/maps/<return year>/<page class>.tsv
//                                            "form <TAB> <year>/<file>.pdf <TAB> <page from 1>"
//                                            then "<element> <TAB> <field's full name>" lines;
//                                            "room <TAB> <name> <TAB> x1, y1, x2, y2" names a
//                                            place the form leaves blank (no field) for a value
//                                            it has no field for, tied like a field; or the one
//                                            line "same <TAB> <return year>": the map of that
//                                            year, for a revision that serves both years
// A new year of a form is a new map (and, for a new revision, a new file),
// not code.

#include "host/runtime/print/PrintElements.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ICalcElement;
class QPainter;
class QPaintDevice;
class QPdfWriter;
class TPrintPageForm;

// One field of an IRS form page.
struct TOfficialField {
    QString Name;  // the field's full name ("topmostSubform[0].Page1[0].f1_1[0]")
    int Page = 0;  // from 1
    bool CheckBox = false;
    QRectF Box;    // in page pixels (816 x 1056, from the top left)
    int MaxLength = 0;
    QString Label;  // the IRS's description of the field
};

// The fields of an IRS file as its fields file lists them; problems says
// which lines could not be read. A missing file gives no fields.
std::vector<TOfficialField> ReadOfficialFields(const QString& tsvFile, QStringList* problems = nullptr);

// A map as written: the IRS file and page it draws on, and its ties in order.
struct TOfficialMap {
    QString FormFile;  // relative to the forms folder ("2025/f990sb.pdf")
    int FormPage = 0;  // from 1
    std::vector<std::pair<QString, QString>> Ties;  // element name -> field's full name
    // Places of the form page without a field, named by the map (in page pixels).
    std::vector<TOfficialField> Rooms;
    QStringList Problems;
};
TOfficialMap ReadOfficialMap(const QString& mapFile);
// The fields file that goes with an IRS file ("2025/f990sb.pdf" ->
// "fields/2025/f990sb.tsv"), relative to the forms folder.
QString OfficialFieldsFileOf(const QString& formFile);

// A print page's official form for one return year, ready to draw.
class TOfficialPage {
public:
    QString PdfFile;  // absolute
    int PdfPage = 0;  // from 0
    // The field each element prints in, by the element's name in lower case.
    QHash<QString, TOfficialField> Ties;
    const TOfficialField* FieldOf(const QString& elementName) const;
};

// Where the shipped forms are: "forms/irs" beside the program; tests and
// tools may point elsewhere (an empty folder: the default again).
QString OfficialFormsFolder();
void SetOfficialFormsFolder(const QString& folder);
// The map of a page class for a return year, whether or not it exists.
QString OfficialMapFile(const QString& pageClass, const QString& year);

// What is wrong with a page's map for the year, for a reader of the
// printed page: an element tied to no field, a tie to a field the form does
// not have on that page or to no element of the page, two elements in one
// field, a map naming a file that does not ship. Empty when the page draws
// on its official form with every value in a box of its own; "no map" when
// the year has none.
QStringList CheckOfficialMap(const TPrintPageForm& page, const QString& year);

// The official form the page draws on for the year, none when that year has
// no map, its file does not ship, or the map leaves an element of the page
// without a field (a value must never go missing from the printed page).
// Read once per page class and year.
std::shared_ptr<const TOfficialPage> FindOfficialPage(const TPrintPageForm& page, const QString& year);
// Forgets what was read (tests that change the folder).
void ForgetOfficialPages();

// The year a page prints for: the return's (PrintSettings().ReturnYear, or
// the year the open return's pages show), else the layout's own.
QString PrintYearOf(const TPrintPageForm& page);

// Draws the page on its official form: the IRS page, then every element's
// text (values answered in element order) in its field's box.
void DrawOfficialPage(QPainter& painter, TPrintPageForm& page, const TOfficialPage& official,
                      const std::vector<ICalcElement*>& values);

// How a text is set in a field's box: the font's pixel size and the text as
// it fits (cut only when even the smallest size is too wide).
struct TOfficialFit {
    int PixelSize = 0;
    QString Text;
};
TOfficialFit FitOfficialText(const QString& text, const QRectF& box, int pixelSize, const QStringList& families);

// The IRS pages a PDF writer's document is to have under its pages. A PDF
// keeps the IRS page as vector content: drawing on a writer that carries
// this record only notes which IRS page goes under which sheet, and the
// finished file gets them afterwards (PlaceOfficialUnderlays). A writer
// without one gets the IRS page as a picture.
class TPdfUnderlays : public QObject {
public:
    struct TUnderlay {
        int Sheet = 0;  // from 0
        QString PdfFile;
        int PdfPage = 0;  // from 0
    };
    // The record of the writer (made when missing).
    static TPdfUnderlays& Attach(QPdfWriter& writer);
    // The record of the device, none when it is not a writer that keeps one.
    static TPdfUnderlays* Of(QPaintDevice* device);

    // A sheet was begun: what is placed from now on goes under it.
    void NextSheet() { ++FSheet; }
    void Place(const QString& pdfFile, int pdfPage);
    const std::vector<TUnderlay>& Underlays() const { return FUnderlays; }

private:
    explicit TPdfUnderlays(QObject* parent) : QObject(parent) {}
    int FSheet = -1;
    std::vector<TUnderlay> FUnderlays;
};

// The IRS page as a picture of the size given (device pixels), rendered
// once per file, page and size; a null image when the file cannot be read.
QImage OfficialPageImage(const QString& pdfFile, int pdfPage, const QSize& size);
