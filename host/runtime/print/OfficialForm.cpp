/*
 * Lays a return page's values onto an image of the matching official PDF form page. A
 * tab-separated map for each page class and return year ties each page element to a named field of
 * the form, and the field boxes come from a fields file beside the PDF. OfficialBuild checks map,
 * fields and page against each other, and FindOfficialPage caches the result per folder, class and
 * year, keeping only maps without problems. DrawOfficialPage then places the form page, either as
 * an underlay recorded for a PDF writer or as a picture from a small render cache, and draws each
 * tied value fitted into its field's box.
 */
#include "host/runtime/print/OfficialForm.h"

#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/print/PrintPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QSet>
#include <QTextStream>

#include <list>

using namespace Qt::StringLiterals;

namespace {

QString& OfficialFolderSetting()
{
    // Empty until SetOfficialFormsFolder sets it; OfficialFormsFolder then falls back to the
    // folder beside the program.
    static QString folder;
    return folder;
}

// PDF points (612 x 792, from the bottom left) to page pixels (816 x 1056,
// from the top left).
QRectF OfficialBoxOf(double x1, double y1, double x2, double y2)
{
    // Scales by PrintPageDPI per 72 points and flips y by subtracting from the page height of 792
    // points; the corners may come in any order. Example, with the 816/612 ratio given above:
    // corners (72, 700) and (144, 720) become x 96, y 96, width 96 and height about 26.7.
    constexpr double scale = double(PrintPageDPI) / 72.0;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double bottom = std::min(y1, y2), top = std::max(y1, y2);
    return QRectF(left * scale, (792.0 - top) * scale, (right - left) * scale, (top - bottom) * scale);
}

// The lines of a text file without the comments ("#") and blank lines.
QStringList OfficialDataLines(const QString& file, bool* opened)
{
    QStringList lines;
    QFile in(file);
    *opened = in.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*opened)
        return lines;
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // Only lines whose very first character is # are comments; an indented # line is kept.
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

// The fields of each fields file, read once.
const std::vector<TOfficialField>& OfficialFieldsCached(const QString& tsvFile)
{
    // Keyed by path and never cleared, not even by SetOfficialFormsFolder. A file that cannot be
    // read is cached as an empty list as well.
    static QHash<QString, std::vector<TOfficialField>> cache;
    auto it = cache.find(tsvFile);
    if (it == cache.end())
        it = cache.insert(tsvFile, ReadOfficialFields(tsvFile));
    return *it;
}

// The page's class: the name it was made by, or the class its descriptor
// names (a page shown on screen is made by the page control).
QString OfficialClassOf(const TPrintPageForm& page)
{
    // The object name wins when it is set. Otherwise the descriptor's class is used, and an empty
    // string when there is neither, which FindOfficialPage treats as no official page.
    if (!page.objectName().isEmpty())
        return page.objectName();
    TQoformInfo* descriptor = page.Descriptor();
    return descriptor ? descriptor->GetFormClass() : QString();
}

std::shared_ptr<TOfficialPage> OfficialBuild(const TPrintPageForm& page, const QString& year, QStringList& problems)
{
    // Collects every mismatch into problems instead of stopping, so CheckOfficialMap can report
    // all of them at once; only a missing map returns no page. The fields come from the fields
    // file named after the map's form, filtered to the map's page.
    const QString folder = OfficialFormsFolder();
    const QString mapFile = OfficialMapFile(OfficialClassOf(page), year);
    if (!QFileInfo::exists(mapFile)) {
        problems << u"no map"_s;
        return nullptr;
    }
    const TOfficialMap map = ReadOfficialMap(mapFile);
    problems << map.Problems;
    const QString pdf = QDir(folder).filePath(map.FormFile);
    // A PDF that is not shipped is recorded as a problem, but the build goes on, and the fields
    // file is still looked up by the form's name.
    if (map.FormFile.isEmpty() || !QFileInfo(pdf).isFile())
        problems << u"the form %1 does not ship"_s.arg(map.FormFile);
    const QString fieldsFile = QDir(folder).filePath(OfficialFieldsFileOf(map.FormFile));
    QHash<QString, const TOfficialField*> fields;
    // These are pointers into the cached vector, which lives on in the static cache.
    for (const TOfficialField& field : OfficialFieldsCached(fieldsFile))
        if (field.Page == map.FormPage)
            fields.insert(field.Name, &field);
    if (fields.isEmpty())
        problems << u"%1 lists no field on page %2"_s.arg(OfficialFieldsFileOf(map.FormFile)).arg(map.FormPage);
    // A room is where the form has nothing to fill: never over a field.
    std::vector<TOfficialField> rooms = map.Rooms;
    // Rooms are the map's own extra boxes on the form. Each one is checked against the real fields
    // by name and by overlap before it joins the lookup, so an element can be tied to a room just
    // as to a field.
    for (TOfficialField& room : rooms) {
        room.Page = map.FormPage;
        if (fields.contains(room.Name))
            problems << u"the room %1 has the name of a field"_s.arg(room.Name);
        for (const TOfficialField* field : std::as_const(fields))
            if (room.Box.intersects(field->Box))
                problems << u"the room %1 lies over the field %2"_s.arg(room.Name, field->Name);
    }
    // Rooms are added after the check loop so they are not compared with each other. The pointers
    // point into the local rooms vector, whose size no longer changes.
    for (const TOfficialField& room : rooms)
        fields.insert(room.Name, &room);

    auto official = std::make_shared<TOfficialPage>();
    official->PdfFile = pdf;
    // The map counts form pages from 1; the PDF module counts from 0.
    official->PdfPage = map.FormPage - 1;
    QSet<QString> elements;
    // Element names are compared without regard to case, here and in the ties, by lowering both
    // sides.
    for (const TQoElement* element : page.Elements())
        elements.insert(element->objectName().toLower());
    QHash<QString, QString> fieldTakenBy;
    // A tie is kept only when the element exists, is not yet tied, names a field or room on the
    // page, and that field has no other element yet; in each conflict the first tie wins. Example:
    // ties A to f1 and B to f1 keep A and report B.
    for (const auto& [element, fieldName] : map.Ties) {
        const QString key = element.toLower();
        if (!elements.contains(key)) {
            problems << u"%1 ties %2, which the page does not have"_s.arg(fieldName, element);
            continue;
        }
        if (official->Ties.contains(key)) {
            problems << u"%1 is tied twice"_s.arg(element);
            continue;
        }
        const TOfficialField* field = fields.value(fieldName);
        if (!field) {
            problems << u"%1 is tied to %2, which page %3 of the form does not have"_s.arg(element, fieldName)
                            .arg(map.FormPage);
            continue;
        }
        if (fieldTakenBy.contains(fieldName)) {
            problems << u"%1 and %2 are both tied to %3"_s.arg(fieldTakenBy.value(fieldName), element, fieldName);
            continue;
        }
        fieldTakenBy.insert(fieldName, element);
        official->Ties.insert(key, *field);
    }
    // Every element left without a tie is a problem too, so a page without problems has a field
    // for each of its values.
    for (const TQoElement* element : page.Elements())
        if (!official->Ties.contains(element->objectName().toLower()))
            problems << u"%1 (%2) is tied to no field"_s.arg(element->objectName(), element->CalcNm);
    return official;
}

// The monospace hint lets a missing family fall back to a fixed-width face. The size is kept at 1
// pixel at least, as QFont takes no pixel size of 0 or less.
QFont OfficialFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    return font;
}

// The faces of an element, as the substitute page sets them.
QStringList OfficialFamilies(const TQoElement& element)
{
    // The element's own face comes first, then fixed-width fallbacks in order.
    QStringList families;
    if (!element.FontName.isEmpty())
        families << element.FontName;
    families << u"Courier New"_s << u"Liberation Mono"_s << u"DejaVu Sans Mono"_s;
    return families;
}

// Room kept between a value and its box's sides.
constexpr double OfficialPad = 2.0;
// The smallest type a value is set in before it is cut.
constexpr int OfficialFloorPixels = 8;

}  // namespace

// ---------------------------------------------------------------- data

std::vector<TOfficialField> ReadOfficialFields(const QString& tsvFile, QStringList* problems)
{
    // The columns are page, field name, field type, the rectangle as [x1,y1,x2,y2] in PDF points,
    // the maximum length, and the label in the seventh column; the sixth is not read. A line
    // lacking a page number, a name or four numeric corners is skipped and, when problems is
    // given, reported.
    std::vector<TOfficialField> fields;
    bool opened = false;
    const QStringList lines = OfficialDataLines(tsvFile, &opened);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        // Only the first kept line can be the heading, and only if its first cell is exactly
        // "page".
        if (i == 0 && cells.value(0) == u"page"_s)
            continue;  // the heading
        bool pageOk = false;
        TOfficialField field;
        field.Page = cells.value(0).toInt(&pageOk);
        field.Name = cells.value(1);
        // Only the /Btn type marks a check box; every other type is drawn as text.
        field.CheckBox = cells.value(2) == u"/Btn"_s;
        QString rect = cells.value(3);
        // With the brackets removed, "[1, 2, 3, 4]" splits into four numbers that are trimmed
        // before reading.
        rect.remove(u'[').remove(u']');
        const QStringList corners = rect.split(u',');
        bool ok = pageOk && corners.size() == 4 && !field.Name.isEmpty();
        double c[4] = {};
        for (int k = 0; ok && k < 4; ++k)
            c[k] = corners[k].trimmed().toDouble(&ok);
        if (!ok) {
            if (problems)
                *problems << u"%1 line %2 is not a field"_s.arg(QFileInfo(tsvFile).fileName()).arg(i + 1);
            continue;
        }
        field.Box = OfficialBoxOf(c[0], c[1], c[2], c[3]);
        // A missing or non-numeric length reads as 0.
        field.MaxLength = cells.value(4).toInt();
        field.Label = cells.value(6);
        fields.push_back(field);
    }
    return fields;
}

namespace {

TOfficialMap OfficialReadMap(const QString& mapFile, bool sameAllowed)
{
    TOfficialMap map;
    bool opened = false;
    const QStringList lines = OfficialDataLines(mapFile, &opened);
    if (!opened) {
        map.Problems << u"%1 cannot be read"_s.arg(QDir::toNativeSeparators(mapFile));
        return map;
    }
    for (const QString& line : lines) {
        const QStringList cells = line.split(u'\t');
        if (cells.value(0) == u"same"_s) {
            // The same revision's map of another return year: its ties are
            // kept in one place for every year the revision serves.
            const QString year = cells.value(1).trimmed();
            const QFileInfo here(mapFile);
            // sameAllowed is false in the redirected read, so a redirect is followed one step
            // only, and two maps that name each other cannot recurse.
            if (!sameAllowed) {
                map.Problems << u"%1 of %2 names another year's map in its turn"_s.arg(here.fileName(),
                                                                                       here.dir().dirName());
                continue;
            }
            // A same line must be the map's only line, since the redirect would drop any other
            // line beside it.
            if (lines.size() != 1 || year.isEmpty()) {
                map.Problems << u"%1: \"%2\" is to be the map's only line, with a year"_s.arg(here.fileName(), line);
                continue;
            }
            // Example: maps/Y/Page.tsv holding "same X" reads maps/X/Page.tsv instead, and that
            // map's problems are returned as this one's.
            const QString other = here.dir().filePath(u"../"_s + year + u'/' + here.fileName());
            return OfficialReadMap(QDir::cleanPath(other), false);
        }
        if (cells.value(0) == u"form"_s) {
            map.FormFile = cells.value(1).trimmed();
            // A later form line replaces an earlier one. A non-numeric page reads as 0, which the
            // final check reports.
            map.FormPage = cells.value(2).toInt();
        } else if (cells.value(0) == u"room"_s) {
            const QStringList corners = cells.value(2).split(u',');
            bool ok = corners.size() == 4 && !cells.value(1).trimmed().isEmpty();
            double c[4] = {};
            for (int k = 0; ok && k < 4; ++k)
                c[k] = corners[k].trimmed().toDouble(&ok);
            if (!ok) {
                map.Problems << u"%1: \"%2\" is not a room"_s.arg(QFileInfo(mapFile).fileName(), line);
                continue;
            }
            TOfficialField room;
            room.Name = cells[1].trimmed();
            room.Box = OfficialBoxOf(c[0], c[1], c[2], c[3]);
            room.Label = u"room of the map"_s;
            map.Rooms.push_back(room);
        } else if (cells.size() >= 2 && !cells[0].trimmed().isEmpty() && !cells[1].trimmed().isEmpty()) {
            // Any other line with two non-empty cells is a tie; both cells are trimmed and any
            // later cells are ignored.
            map.Ties.emplace_back(cells[0].trimmed(), cells[1].trimmed());
        } else {
            map.Problems << u"%1: \"%2\" is not a tie"_s.arg(QFileInfo(mapFile).fileName(), line);
        }
    }
    // Checked after all lines are read, so a map with no form line, or with page 0, is reported
    // once.
    if (map.FormFile.isEmpty() || map.FormPage < 1)
        map.Problems << u"%1 names no form page"_s.arg(QFileInfo(mapFile).fileName());
    return map;
}

}  // namespace

TOfficialMap ReadOfficialMap(const QString& mapFile) { return OfficialReadMap(mapFile, true); }

QString OfficialFieldsFileOf(const QString& formFile)
{
    QString tsv = formFile;
    // Example: form.pdf and form.PDF both give fields/form.tsv, and a name without .pdf just gains
    // .tsv.
    if (tsv.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        tsv.chop(4);
    return u"fields/"_s + tsv + u".tsv"_s;
}

const TOfficialField* TOfficialPage::FieldOf(const QString& elementName) const
{
    const auto it = Ties.constFind(elementName.toLower());
    // The name is lowered to match the keys OfficialBuild stored.
    return it == Ties.constEnd() ? nullptr : &*it;
}

QString OfficialFormsFolder()
{
    const QString& set = OfficialFolderSetting();
    if (!set.isEmpty())
        return set;
    // Without an application object, applicationDirPath cannot be asked, so the working folder
    // stands in.
    const QString beside = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(beside).filePath(u"forms/irs"_s);
}

void SetOfficialFormsFolder(const QString& folder)
{
    OfficialFolderSetting() = folder;
    // Clears the page cache as well, although its keys already include the folder.
    ForgetOfficialPages();
}

QString OfficialMapFile(const QString& pageClass, const QString& year)
{
    // The map is at <folder>/maps/<year>/<page class>.tsv.
    return QDir(OfficialFormsFolder()).filePath(u"maps/"_s + year + u'/' + pageClass + u".tsv"_s);
}

// ---------------------------------------------------------------- lookup

namespace {

QHash<QString, std::shared_ptr<const TOfficialPage>>& OfficialPageCache()
{
    // A map with problems is cached as a null entry, so a failing map is built once instead of on
    // every lookup.
    static QHash<QString, std::shared_ptr<const TOfficialPage>> cache;
    return cache;
}

}  // namespace

QStringList CheckOfficialMap(const TPrintPageForm& page, const QString& year)
{
    QStringList problems;
    // Builds without caching and discards the page; only the problem list is wanted.
    OfficialBuild(page, year, problems);
    return problems;
}

std::shared_ptr<const TOfficialPage> FindOfficialPage(const TPrintPageForm& page, const QString& year)
{
    const QString pageClass = OfficialClassOf(page);
    // Without a class or a year no map can be named, so nothing is built or cached.
    if (pageClass.isEmpty() || year.isEmpty())
        return nullptr;
    // The key joins folder, class and year with "|".
    const QString key = OfficialFormsFolder() + u'|' + pageClass + u'|' + year;
    auto& cache = OfficialPageCache();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QStringList problems;
    std::shared_ptr<TOfficialPage> built = OfficialBuild(page, year, problems);
    // A map that does not hold leaves the page as the substitute, whole.
    std::shared_ptr<const TOfficialPage> found = problems.isEmpty() ? std::move(built) : nullptr;
    cache.insert(key, found);
    return found;
}

void ForgetOfficialPages() { OfficialPageCache().clear(); }

QString PrintYearOf(const TPrintPageForm& page)
{
    // The year from the print settings comes first, when that callback is set and gives one. Then
    // comes the year of the open return, and last the page's own tax year.
    const QString year = PrintSettings().ReturnYear ? PrintSettings().ReturnYear() : QString();
    if (!year.isEmpty())
        return year;
    // The year the open return's pages show (set while a return is open).
    try {
        // PageReturnYear may throw; a throw and a year of 0 or less both fall through to the
        // page's year.
        if (const int open = PageReturnYear(); open > 0)
            return QString::number(open);
    } catch (const Exception&) {
    }
    return page.xScrollBack1.TaxYear;
}

// ---------------------------------------------------------------- drawing

TOfficialFit FitOfficialText(const QString& text, const QRectF& box, int pixelSize, const QStringList& families)
{
    TOfficialFit fit;
    // The width left after the padding on both sides.
    const double room = box.width() - 2 * OfficialPad;
    // The type fills at most most of the box's height, so a value never
    // runs over the line above or below it.
    int pixels = std::min(pixelSize, std::max(OfficialFloorPixels, int(box.height() * 0.8)));
    // Shrinks one pixel at a time until the text fits or the floor is reached.
    while (pixels > OfficialFloorPixels &&
           QFontMetricsF(OfficialFont(families, pixels, false)).horizontalAdvance(text) > room)
        --pixels;
    fit.PixelSize = pixels;
    fit.Text = text;
    const QFontMetricsF metrics(OfficialFont(families, pixels, false));
    // At the floor, characters are cut from the end until the rest fits; a box no wider than the
    // padding ends with empty text.
    while (!fit.Text.isEmpty() && metrics.horizontalAdvance(fit.Text) > room)
        fit.Text.chop(1);
    return fit;
}

void DrawOfficialPage(QPainter& painter, TPrintPageForm& page, const TOfficialPage& official,
                      const std::vector<ICalcElement*>& values)
{
    // Saved here and restored at the end, so the pen and font changes do not reach the caller's
    // later drawing.
    painter.save();
    const QRectF sheet(0, 0, PrintPageWidth, PrintPageHeight);
    // A PDF writer with underlays attached gets the form page recorded for embedding instead of a
    // picture.
    if (TPdfUnderlays* underlays = TPdfUnderlays::Of(painter.device())) {
        underlays->Place(official.PdfFile, official.PdfPage);
    } else {
        // The IRS page at the device's own resolution (at most 300 dpi: finer
        // adds nothing a printer shows).
        QSizeF size = painter.worldTransform().mapRect(sheet).size();
        // The width at 300 dpi. A larger device size is scaled down to it, keeping the aspect
        // ratio.
        const double most = 300.0 / PrintPageDPI * PrintPageWidth;
        if (size.width() > most)
            size *= most / size.width();
        const QImage image = OfficialPageImage(official.PdfFile, official.PdfPage, size.toSize());
        // A form that cannot be rendered is replaced by a drawn frame with the form and year, so
        // the values still have a page.
        if (image.isNull())
            DrawPageFrame(painter, page.xScrollBack1.TaxForm, page.xScrollBack1.TaxYear);
        else
            painter.drawImage(sheet, image);
    }
    const QList<TQoElement*>& elements = page.Elements();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        TQoElement& element = *elements[i];
        // values runs in step with the page's elements, one per element. PrepareToPrint is called
        // for every element, including those with no field.
        const QString text = element.PrepareToPrint(values[size_t(i)]);
        const TOfficialField* field = official.FieldOf(element.objectName());
        // Empty values and untied elements draw nothing.
        if (text.isEmpty() || !field)
            continue;
        painter.setPen(Qt::black);
        const QStringList families = OfficialFamilies(element);
        if (field->CheckBox) {
            // An "X" that fills its box, as a preparer marks it by hand.
            const int pixels = std::max(OfficialFloorPixels, int(field->Box.height() + 1));
            painter.setFont(OfficialFont(families, pixels, true));
            painter.drawText(field->Box, int(Qt::AlignCenter | Qt::TextDontClip), u"X"_s);
            continue;
        }
        // Where the form prints the parentheses of a cost or loss line itself
        // (its label says so), the value goes in without its own sign.
        QString shown = text;
        if (field->Label.contains(u"Open parenthesis"_s, Qt::CaseInsensitive))
            shown = shown.remove(u'-').remove(u'(').remove(u')').trimmed();
        // A date field whose label gives the date's form has that form
        // printed grey in its box ("MM/DD/YYYY"): the date takes the form
        // asked for and covers the hint (the box's rule stays).
        if (field->Label.contains(u"(M M/D D/Y Y Y Y)"_s)) {
            // A value that reads as month/day/year is rewritten with two-digit month and day and a
            // four-digit year; a value that does not read is printed as given.
            if (const QDate date = mdyToDateTime(shown); date.isValid())
                shown = date.toString(u"MM/dd/yyyy"_s);
            // The white stops 2 pixels short of the box's bottom, leaving the box's rule visible.
            painter.fillRect(field->Box.adjusted(0, 0, 0, -2), Qt::white);
        }
        // The element's size is in points, and 4/3 turns points into pixels at 96 per inch, so 9
        // points become 12 pixels.
        const TOfficialFit fit = FitOfficialText(shown, field->Box, qRound(element.pPoint * 4 / 3.0), families);
        painter.setFont(OfficialFont(families, fit.PixelSize, element.PrintBold));
        Qt::Alignment horizontal = Qt::AlignLeft;
        // Currency values are right-aligned whatever their own alignment.
        if (element.Currency || element.Alignment == taRightJustify)
            horizontal = Qt::AlignRight;
        else if (element.Alignment == taCenter)
            horizontal = Qt::AlignHCenter;
        // Drawn inside the padding as a single line, centred vertically.
        painter.drawText(field->Box.adjusted(OfficialPad, 0, -OfficialPad, 0),
                         int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), fit.Text);
    }
    painter.restore();
}

// ---------------------------------------------------------------- PDF and pictures

TPdfUnderlays& TPdfUnderlays::Attach(QPdfWriter& writer)
{
    // A writer has at most one underlay record, so an existing one is returned.
    if (TPdfUnderlays* existing = Of(&writer))
        return *existing;
    // Of finds the record only among the writer's children, so it must be created as the writer's
    // child.
    return *new TPdfUnderlays(&writer);
}

TPdfUnderlays* TPdfUnderlays::Of(QPaintDevice* device)
{
    // Any device other than a PDF writer has no underlays.
    auto* writer = dynamic_cast<QPdfWriter*>(device);
    if (!writer)
        return nullptr;
    for (QObject* child : writer->children())
        if (auto* underlays = dynamic_cast<TPdfUnderlays*>(child))
            return underlays;
    return nullptr;
}

// Records the PDF page against the current sheet number; a negative sheet counts as sheet 0.
void TPdfUnderlays::Place(const QString& pdfFile, int pdfPage)
{
    // Drawn before its sheet was begun (a writer painted outside a job):
    // the first sheet.
    FUnderlays.push_back({std::max(FSheet, 0), pdfFile, pdfPage});
}

namespace {

// The IRS files open for pictures and the pages last rendered. They go with
// the application: Qt's PDF module must not outlive it.
struct TOfficialImageCache {
    // One rendered page and the key it was made for: file, page and pixel size.
    struct TRendered {
        QString Key;
        QImage Image;
    };
    QHash<QString, std::shared_ptr<QPdfDocument>> Documents;
    std::list<TRendered> Rendered;
};

TOfficialImageCache& OfficialImages()
{
    // Never destroyed at exit: an application kept to the end (tests) would
    // leave Qt's PDF module to be torn down after its own statics.
    static TOfficialImageCache& cache = *new TOfficialImageCache;
    // Runs once. The post routine is registered only if an application exists at the first call,
    // and it empties both caches when the application is destroyed.
    static const bool cleared = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                OfficialImages().Documents.clear();
                OfficialImages().Rendered.clear();
            });
        return true;
    }();
    (void)cleared;
    return cache;
}

}  // namespace

QImage OfficialPageImage(const QString& pdfFile, int pdfPage, const QSize& size)
{
    // An empty size renders nothing and leaves the cache untouched.
    if (size.isEmpty())
        return {};
    // A preview repaints every page each time it is scrolled: the few pages
    // last rendered are kept, and each file is opened once.
    TOfficialImageCache& cache = OfficialImages();
    auto& rendered = cache.Rendered;
    const QString key = pdfFile + u'|' + QString::number(pdfPage) + u'|' + QString::number(size.width()) + u'x' +
                        QString::number(size.height());
    // A hit is moved to the front, so the list runs from most to least recently used.
    for (auto it = rendered.begin(); it != rendered.end(); ++it)
        if (it->Key == key) {
            rendered.splice(rendered.begin(), rendered, it);
            return rendered.front().Image;
        }
    // A file that fails to load stays in Documents and is not loaded again; its status keeps
    // returning no picture.
    std::shared_ptr<QPdfDocument>& document = cache.Documents[pdfFile];
    if (!document) {
        document = std::make_shared<QPdfDocument>();
        document->load(pdfFile);
    }
    // pdfPage counts from 0 here.
    if (document->status() != QPdfDocument::Status::Ready || pdfPage < 0 || pdfPage >= document->pageCount())
        return {};
    QImage image = document->render(pdfPage, size);
    if (image.isNull())
        return {};
    rendered.push_front({key, image});
    constexpr size_t kept = 8;
    // Only the 8 most recently used pictures are kept; the oldest is dropped.
    if (rendered.size() > kept)
        rendered.pop_back();
    return image;
}
