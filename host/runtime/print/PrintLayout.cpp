/*
 * Lays out a print page from top to bottom. A TPrintLayout keeps a running top (FTop). Each row
 * method adds its captions to the page as labels and its values as elements, then moves the top
 * past the row. Columns sets how many amount columns sit flush against the right margin, and
 * Amounts, Amount, Number and InnerAmounts fill them; Table sets the columns that each later Row
 * fills. Captions wrap by measured width, so a long caption makes its row taller and its last line
 * sits beside the values. CheckLayout and CheckTextFits inspect a finished page for elements off
 * the sheet, elements under the header band, overlaps, and text wider than its label.
 */
#include "host/runtime/print/PrintLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Captions are 11-pixel type on 13-pixel lines and column headings are 9-pixel type on 11-pixel
// lines; a block's height is its WrapCaption line count times one of these steps.
constexpr int CaptionPixels = 11;
constexpr int CaptionLineHeight = 13;
constexpr int HeadingPixels = 9;
constexpr int HeadingLineHeight = 11;
// Check boxes are 14 pixels square; Gap is the room left between a caption's right end and the
// first value beside it.
constexpr int BoxSize = 14;
constexpr int Gap = 8;

// Courier's characters are six tenths of the type's height wide.
int CharsThatFit(int width, int point) { return std::max(1, int(width / (point * 4.0 / 3.0 * 0.6))); }

// Lists several sans families in order so that measuring and drawing use whichever is present; a
// pixel size, not a point size, keeps widths in the page's 96-dpi pixels.
QFont LabelFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({u"DejaVu Sans"_s, u"Liberation Sans"_s, u"Arial"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Wrapping and both checks measure through this one function, so they agree with each other.
// Without a GUI, "Yes" at 10 pixels counts as 3 * 10 * 0.58 = 17.4 pixels.
double TextWidth(const QString& text, int pixelSize, bool bold = false)
{
    // Without a GUI application there is no font to measure: an average
    // glyph of the sans type stands in.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return text.size() * pixelSize * 0.58;
    return QFontMetricsF(LabelFont(pixelSize, bold)).horizontalAdvance(text);
}

}  // namespace

TPrintLayout::TPrintLayout(TPrintPageForm& page) : FPage(page) {}

QString TPrintLayout::NextName()
{
    // Names continue after the elements the page placed before the layout;
    // a name the page gave one of its elements (Name) is not given twice.
    for (qsizetype n = FPage.Elements().size() + 1;; ++n) {
        // For example, on a page holding 3 elements, QoElement4 is tried first; if the page
        // already named an element QoElement4, QoElement5 is tried next, and so on.
        QString name = u"QoElement"_s + QString::number(n);
        if (!FPage.Element(name))
            return name;
    }
}

void TPrintLayout::Name(TQoElement* element, const QString& name)
{
    // A null element is ignored.
    if (!element)
        return;
    // Any other element already holding the name is first moved to a fresh name, so names stay
    // unique; giving an element the name it already has moves nothing.
    if (TQoElement* holder = FPage.Element(name); holder && holder != element)
        holder->setObjectName(NextName());
    element->setObjectName(name);
}

TQoElement* TPrintLayout::Add(const QString& calc, int left, int top, int width, int height)
{
    // FCount counts only the elements added through this layout.
    ++FCount;
    return FPage.AddElement(NextName(), calc, left, top, width, height);
}

int TPrintLayout::ValueLeft() const
{
    // Columns are packed against Right with 4-pixel gutters. For example, 2 columns of 100 with
    // Right at 780 give 780 - 200 - 4 = 576, so the second column starts at 680 and ends at Right.
    return Right - FColumnCount * FColumnWidth - (FColumnCount - 1) * 4;
}

// Greedy word wrap: each '\n' starts a new line, runs of spaces collapse, and a word wider than
// the width stands alone on its line rather than being split. An empty caption or paragraph still
// yields one empty line.
QStringList TPrintLayout::WrapCaption(const QString& caption, int width, int pixelSize, bool bold)
{
    QStringList lines;
    for (const QString& paragraph : caption.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString tried = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || TextWidth(tried, pixelSize, bold) <= width) {
                line = tried;
                continue;
            }
            lines << line;
            line = word;
        }
        lines << line;
    }
    return lines;
}

int TPrintLayout::CaptionRow(const QString& line, const QString& caption, int right, int minimumHeight)
{
    const QStringList lines = WrapCaption(caption, right - CaptionLeft);
    // The row is as tall as its wrapped lines plus 4, but never less than minimumHeight. Three
    // lines give 3 * 13 + 4 = 43, so the first line starts at FTop + 43 - 39 - 2 = FTop + 2. One
    // line with a minimum of 30 starts at FTop + 15, bottom-aligned.
    const int height = std::max(minimumHeight, int(lines.size()) * CaptionLineHeight + 4);
    if (!line.isEmpty())
        FPage.AddLabel({line, Left, FTop + 2, LineNumberRight - Left, CaptionLineHeight, CaptionPixels, true,
                        taRightJustify});
    // A wrapped caption ends on the row's last line, beside its values.
    int top = FTop + height - int(lines.size()) * CaptionLineHeight - 2;
    for (const QString& text : lines) {
        // An empty line keeps its 13 pixels of height but adds no label.
        if (!text.isEmpty())
            FPage.AddLabel({text, CaptionLeft, top, right - CaptionLeft, CaptionLineHeight, CaptionPixels});
        top += CaptionLineHeight;
    }
    return height;
}

void TPrintLayout::ConfigureAmount(TQoElement* element, int width) const
{
    element->Currency = true;
    element->Alignment = taRightJustify;
    // Amounts narrower than 120 pixels print at 10 points, wider ones at 11. Width 100 at 10
    // points holds 100 / (10 * 4/3 * 0.6) = 12 characters. In the tests, an amount longer than
    // MaxLength loses its separators instead of being cut.
    element->pPoint = width < 120 ? 10 : 11;
    element->MaxLength = CharsThatFit(width, element->pPoint);
}

TQoElement* TPrintLayout::AddBox(const QString& calc, int left, int top, TBoolPrint boolPrint)
{
    // Centres the box vertically in a row of RowHeight, (RowHeight - 14) / 2 pixels below the
    // row's top; a MaxLength of 1 leaves room for the single "X" only.
    TQoElement* box = Add(calc, left, top + (RowHeight - BoxSize) / 2, BoxSize, BoxSize);
    box->BoolPrint = boolPrint;
    box->Alignment = taCenter;
    box->MaxLength = 1;
    box->pPoint = 10;
    return box;
}

void TPrintLayout::NameAndEIN(const QString& nameCalc, const QString& einCalc, int nameLength)
{
    // Both headings sit at FTop with their values 12 pixels below. The name stops 20 pixels short
    // of the identification number's column, which holds 11 characters.
    FPage.AddLabel({u"Name of the organization"_s, Left, FTop, 300, 11, HeadingPixels});
    FPage.AddLabel({u"Employer identification number"_s, Right - 200, FTop, 200, 11, HeadingPixels});
    TQoElement* name = Add(nameCalc, Left, FTop + 12, Right - 220 - Left);
    name->MaxLength = nameLength;
    TQoElement* ein = Add(einCalc, Right - 200, FTop + 12, 200);
    ein->MaxLength = 11;
    FTop += 12 + RowHeight + 6;
}

void TPrintLayout::Part(const QString& part, const QString& title)
{
    FTop += 4;
    // The ninth initializer sets Band, so the title prints in bold 12-pixel type across a shaded
    // band 18 pixels high, with 4 pixels of space above and below.
    FPage.AddLabel({part + u"   "_s + title, Left, FTop, Right - Left, 18, 12, true, taLeftJustify, true});
    FTop += 18 + 4;
}

void TPrintLayout::Note(const QString& text, int pixelSize)
{
    // Each wrapped line steps pixelSize + 2 pixels, 11 for 9-pixel type, and the note ends with 3
    // pixels of extra space.
    const QStringList lines = WrapCaption(text, Right - CaptionLeft, pixelSize);
    for (const QString& line : lines) {
        FPage.AddLabel({line, CaptionLeft, FTop, Right - CaptionLeft, pixelSize + 2, pixelSize});
        FTop += pixelSize + 2;
    }
    FTop += 3;
}

void TPrintLayout::SignLines(const QString& line, const std::vector<std::pair<QString, int>>& lines)
{
    constexpr int hand = 16;  // above the line, for the signature
    // Signature rules start 16 pixels below FTop, leaving room to sign above them. The line number
    // is placed so its bottom meets the rule's top.
    const int ruleTop = FTop + hand;
    if (!line.isEmpty())
        FPage.AddLabel({line, Left, ruleTop - CaptionLineHeight, LineNumberRight - Left, CaptionLineHeight,
                        CaptionPixels, true, taRightJustify});
    int left = CaptionLeft;
    for (const auto& [caption, width] : lines) {
        TPrintLabel rule{caption, left, ruleTop, width, CaptionLineHeight + 1, 10};
        rule.Rule = true;
        FPage.AddLabel(rule);
        // Rules sit side by side with 14 pixels between them; widths 300 and 100 put the second at
        // CaptionLeft + 314.
        left += width + 14;
    }
    FTop = ruleTop + CaptionLineHeight + 4;
}

void TPrintLayout::Columns(int count, int width)
{
    // A count below 1 becomes 1, so ValueLeft and Amount always have at least one column to place
    // into.
    FColumnCount = std::max(1, count);
    FColumnWidth = width;
}

void TPrintLayout::Columns(const QStringList& headings, int width)
{
    Columns(int(headings.size()), width);
    int height = 0;
    for (const QString& heading : headings)
        height = std::max(height, int(WrapCaption(heading, width, HeadingPixels, true).size()) * HeadingLineHeight);
    for (int i = 0; i < headings.size(); ++i) {
        const int left = ValueLeft() + i * (FColumnWidth + 4);
        const QStringList lines = WrapCaption(headings[i], width, HeadingPixels, true);
        int top = FTop + height - int(lines.size()) * HeadingLineHeight;
        for (const QString& line : lines) {
            FPage.AddLabel({line, left, top, width, HeadingLineHeight, HeadingPixels, true, taCenter});
            top += HeadingLineHeight;
        }
    }
    FTop += height + 2;
}

std::vector<TQoElement*> TPrintLayout::Amounts(const QString& line, const QString& caption, const QStringList& calcs)
{
    // The caption wraps in the space that ends Gap pixels before the first column. The values sit
    // on the row's last line.
    const int height = CaptionRow(line, caption, ValueLeft() - Gap);
    std::vector<TQoElement*> elements;
    const int top = FTop + height - RowHeight;
    // Calcs past the column count are ignored. An empty calc leaves its column blank and adds no
    // element, so the returned vector can be shorter than calcs and its indices may not match the
    // columns.
    for (int i = 0; i < calcs.size() && i < FColumnCount; ++i) {
        if (calcs[i].isEmpty())
            continue;
        TQoElement* element = Add(calcs[i], ValueLeft() + i * (FColumnWidth + 4), top, FColumnWidth);
        ConfigureAmount(element, FColumnWidth);
        elements.push_back(element);
    }
    FTop += height;
    return elements;
}

TQoElement* TPrintLayout::Amount(const QString& line, const QString& caption, const QString& calc)
{
    QStringList calcs;
    // Pads the list with blanks so that the one calc falls in the rightmost column.
    for (int i = 0; i < FColumnCount - 1; ++i)
        calcs << QString();
    calcs << calc;
    return Amounts(line, caption, calcs).front();
}

TQoElement* TPrintLayout::Number(const QString& line, const QString& caption, const QString& calc)
{
    TQoElement* element = Amount(line, caption, calc);
    // Keeps the right alignment, type size and MaxLength of an amount but prints without amount
    // formatting.
    element->Currency = false;
    return element;
}

TQoElement* TPrintLayout::Text(const QString& line, const QString& caption, const QString& calc, int chars)
{
    const int point = 10;
    // The width fits the requested characters plus 6 pixels, capped so at least 160 pixels remain
    // for the caption. For example, 30 characters at 10 points give 30 * 8 + 6 = 246. The box is
    // flush with Right.
    const int width = std::min(Right - CaptionLeft - 160, int(chars * point * 4.0 / 3.0 * 0.6) + 6);
    const int left = Right - width;
    const int height = CaptionRow(line, caption, left - Gap);
    TQoElement* element = Add(calc, left, FTop + height - RowHeight, width);
    element->pPoint = point;
    element->MaxLength = chars;
    FTop += height;
    return element;
}

std::vector<TQoElement*> TPrintLayout::Lines(const QString& line, const QString& caption, const QStringList& calcs,
                                             int chars, int point, int rowHeight)
{
    // Lines that go on from the row above need no caption row of their own.
    if (!line.isEmpty() || !caption.isEmpty())
        FTop += CaptionRow(line, caption, Right);
    std::vector<TQoElement*> elements;
    for (const QString& calc : calcs) {
        // Each calc gets a full-width line from CaptionLeft to Right, stacked rowHeight pixels
        // apart.
        TQoElement* element = Add(calc, CaptionLeft, FTop, Right - CaptionLeft, rowHeight);
        element->pPoint = point;
        element->MaxLength = chars;
        elements.push_back(element);
        FTop += rowHeight;
    }
    return elements;
}

std::vector<TQoElement*> TPrintLayout::InnerAmounts(const QString& line, const QString& caption,
                                                    const QStringList& inner, const QStringList& outer,
                                                    int innerWidth)
{
    // Inner columns end Gap pixels before the outer ones. With ValueLeft 576 and two inner columns
    // of 90, the start is 576 - 8 - 188 + 4 = 384, so the second inner column ends at 568.
    const int innerLeft = ValueLeft() - Gap - int(inner.size()) * (innerWidth + 4) + 4;
    const int height = CaptionRow(line, caption, innerLeft - Gap);
    const int top = FTop + height - RowHeight;
    std::vector<TQoElement*> elements;
    for (int i = 0; i < inner.size(); ++i) {
        if (inner[i].isEmpty())
            continue;
        TQoElement* element = Add(inner[i], innerLeft + i * (innerWidth + 4), top, innerWidth);
        ConfigureAmount(element, innerWidth);
        elements.push_back(element);
    }
    // Returns the inner elements first, then the outer ones, leaving out blanks in both lists.
    for (int i = 0; i < outer.size() && i < FColumnCount; ++i) {
        if (outer[i].isEmpty())
            continue;
        TQoElement* element = Add(outer[i], ValueLeft() + i * (FColumnWidth + 4), top, FColumnWidth);
        ConfigureAmount(element, FColumnWidth);
        elements.push_back(element);
    }
    FTop += height;
    return elements;
}

void TPrintLayout::InnerHeadings(const QStringList& headings, int innerWidth)
{
    // Uses the same formula as InnerAmounts, so headings line up over the amounts only when both
    // are given the same count and width.
    const int innerLeft = ValueLeft() - Gap - int(headings.size()) * (innerWidth + 4) + 4;
    int height = 0;
    for (const QString& heading : headings)
        height = std::max(height,
                          int(WrapCaption(heading, innerWidth, HeadingPixels, true).size()) * HeadingLineHeight);
    for (int i = 0; i < headings.size(); ++i) {
        const QStringList lines = WrapCaption(headings[i], innerWidth, HeadingPixels, true);
        int top = FTop + height - int(lines.size()) * HeadingLineHeight;
        for (const QString& text : lines) {
            FPage.AddLabel({text, innerLeft + i * (innerWidth + 4), top, innerWidth, HeadingLineHeight, HeadingPixels,
                            true, taCenter});
            top += HeadingLineHeight;
        }
    }
    FTop += height + 2;
}

std::vector<TQoElement*> TPrintLayout::Fields(const QString& line, const std::vector<TField>& fields)
{
    constexpr int point = 10;
    std::vector<TQoElement*> elements;
    if (!line.isEmpty())
        FPage.AddLabel({line, Left, FTop + 2, LineNumberRight - Left, CaptionLineHeight, CaptionPixels, true,
                        taRightJustify});
    int left = CaptionLeft;
    for (const TField& field : fields) {
        // Each field's width is its measured caption, plus 4 pixels when it also has a value, plus
        // the value's width. A 10-character field is 10 * 8 + 6 = 86 pixels wide.
        const int captionWidth = field.Caption.isEmpty() ? 0 : int(TextWidth(field.Caption, CaptionPixels)) + 2;
        int valueWidth = 0;
        if (field.Kind == TField::fkBox && !field.Calc.isEmpty())
            valueWidth = BoxSize;
        else if (!field.Calc.isEmpty())
            valueWidth = std::max(BoxSize, int(field.Chars * point * 4.0 / 3.0 * 0.6) + 6);
        const int spacing = captionWidth > 0 && valueWidth > 0 ? 4 : 0;
        const int width = captionWidth + spacing + valueWidth;
        // A field that would pass Right wraps to a new row indented 20 pixels. The first field on
        // a row is always placed where it is, whatever its width.
        if (left > CaptionLeft && left + width > Right) {
            FTop += RowHeight;
            left = CaptionLeft + 20;
        }
        int captionLeft = left;
        if (!field.Calc.isEmpty()) {
            const int valueLeft = field.Kind == TField::fkBox ? left : left + captionWidth + spacing;
            // A box goes before its caption; every other kind goes after its caption. A field
            // without a calc prints its caption only and adds no element.
            if (field.Kind == TField::fkBox) {
                elements.push_back(AddBox(field.Calc, valueLeft, FTop, field.BoolPrint));
                captionLeft = left + valueWidth + spacing;
            } else {
                TQoElement* element = Add(field.Calc, valueLeft, FTop, valueWidth);
                if (field.Kind == TField::fkAmount) {
                    ConfigureAmount(element, valueWidth);
                } else {
                    element->pPoint = point;
                    element->MaxLength = field.Chars;
                    if (field.Kind == TField::fkNumber)
                        element->Alignment = taRightJustify;
                    element->Phone = field.Kind == TField::fkPhone;
                }
                elements.push_back(element);
            }
        }
        if (captionWidth > 0)
            FPage.AddLabel({field.Caption, captionLeft, FTop + 2, captionWidth, CaptionLineHeight, CaptionPixels});
        left += width + 12;
    }
    FTop += RowHeight;
    return elements;
}

std::pair<TQoElement*, TQoElement*> TPrintLayout::YesNo(const QString& line, const QString& caption,
                                                        const QString& calc, TBoolPrint noPrint)
{
    // Both boxes read the same calc at fixed places, 80 and 36 pixels left of Right. Yes marks a
    // true value, and No uses noPrint, so it can treat a blank answer differently.
    const int yesLeft = Right - 80;
    const int noLeft = Right - 36;
    const int height = CaptionRow(line, caption, yesLeft - Gap);
    const int top = FTop + height - RowHeight;
    TQoElement* yes = AddBox(calc, yesLeft, top, bpXTrue);
    FPage.AddLabel({u"Yes"_s, yesLeft + BoxSize + 3, top + 2, 24, CaptionLineHeight, 10});
    TQoElement* no = AddBox(calc, noLeft, top, noPrint);
    FPage.AddLabel({u"No"_s, noLeft + BoxSize + 3, top + 2, 20, CaptionLineHeight, 10});
    FTop += height;
    return {yes, no};
}

TQoElement* TPrintLayout::Check(const QString& line, const QString& caption, const QString& calc,
                                TBoolPrint boolPrint)
{
    // The caption wraps to the right of the box, which sits at the row's top-left. The row's
    // height is the larger of RowHeight and the caption's lines plus 4.
    const QStringList lines = WrapCaption(caption, Right - CaptionLeft - BoxSize - 6);
    if (!line.isEmpty())
        FPage.AddLabel({line, Left, FTop + 2, LineNumberRight - Left, CaptionLineHeight, CaptionPixels, true,
                        taRightJustify});
    TQoElement* box = AddBox(calc, CaptionLeft, FTop, boolPrint);
    int top = FTop + 2;
    for (const QString& text : lines) {
        FPage.AddLabel({text, CaptionLeft + BoxSize + 6, top, Right - CaptionLeft - BoxSize - 6, CaptionLineHeight,
                        CaptionPixels});
        top += CaptionLineHeight;
    }
    FTop += std::max(RowHeight, int(lines.size()) * CaptionLineHeight + 4);
    return box;
}

std::vector<TQoElement*> TPrintLayout::Checks(const QString& line, const QString& caption,
                                              const std::vector<std::pair<QString, QString>>& boxes)
{
    std::vector<TQoElement*> elements;
    int left = CaptionLeft;
    if (!line.isEmpty())
        FPage.AddLabel({line, Left, FTop + 2, LineNumberRight - Left, CaptionLineHeight, CaptionPixels, true,
                        taRightJustify});
    if (!caption.isEmpty()) {
        // The leading caption takes its measured width plus 10 pixels. Each box with its caption
        // then flows on, wrapping to a 20-pixel indent like Fields, and each marks a true value.
        const int width = int(TextWidth(caption, CaptionPixels)) + 2;
        FPage.AddLabel({caption, left, FTop + 2, width, CaptionLineHeight, CaptionPixels});
        left += width + 10;
    }
    for (const auto& [boxCaption, calc] : boxes) {
        const int width = BoxSize + 4 + int(TextWidth(boxCaption, CaptionPixels)) + 2;
        if (left + width > Right) {
            FTop += RowHeight;
            left = CaptionLeft + 20;
        }
        elements.push_back(AddBox(calc, left, FTop, bpXTrue));
        FPage.AddLabel({boxCaption, left + BoxSize + 4, FTop + 2, width - BoxSize - 4, CaptionLineHeight,
                        CaptionPixels});
        left += width + 12;
    }
    FTop += RowHeight;
    return elements;
}

void TPrintLayout::Table(const QString& line, const QString& caption, const std::vector<TColumn>& columns)
{
    if (!caption.isEmpty() || !line.isEmpty())
        FTop += CaptionRow(line, caption, Right);
    // Keeps the columns and their lefts for the Row calls that follow. Headings are split at '\n',
    // wrapped per column and bottom-aligned to the tallest heading.
    FTable = columns;
    FTableLefts.clear();
    int left = CaptionLeft;
    int height = 0;
    for (const TColumn& column : columns) {
        FTableLefts.push_back(left);
        int lines = 0;
        for (const QString& part : column.Heading.split(u'\n'))
            lines += int(WrapCaption(part, column.Width, HeadingPixels, true).size());
        height = std::max(height, lines * HeadingLineHeight);
        left += column.Width + 4;
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        QStringList lines;
        for (const QString& part : columns[i].Heading.split(u'\n'))
            lines += WrapCaption(part, columns[i].Width, HeadingPixels, true);
        int top = FTop + height - int(lines.size()) * HeadingLineHeight;
        for (const QString& text : lines) {
            FPage.AddLabel({text, FTableLefts[i], top, columns[i].Width, HeadingLineHeight, HeadingPixels, true,
                            taCenter});
            top += HeadingLineHeight;
        }
    }
    FTop += height + 3;
}

std::vector<TQoElement*> TPrintLayout::Row(const QStringList& calcs, const QStringList& below)
{
    std::vector<TQoElement*> elements;
    const auto place = [this, &elements](const TColumn& column, int left, const QString& calc, int top) {
        if (calc.isEmpty())
            return;
        // Box columns centre their box. Text and number columns print at 9 points, with MaxLength
        // set to what the column width holds.
        if (column.Kind == TColumn::ckBox) {
            elements.push_back(AddBox(calc, left + (column.Width - BoxSize) / 2, top, bpXTrue));
            return;
        }
        TQoElement* element = Add(calc, left, top, column.Width);
        if (column.Kind == TColumn::ckAmount) {
            ConfigureAmount(element, column.Width);
        } else {
            element->pPoint = 9;
            element->MaxLength = CharsThatFit(column.Width, 9);
            if (column.Kind == TColumn::ckNumber)
                element->Alignment = taRightJustify;
        }
        elements.push_back(element);
    };
    for (size_t i = 0; i < FTable.size() && i < size_t(calcs.size()); ++i)
        place(FTable[i], FTableLefts[i], calcs[int(i)], FTop);
    // The row takes two steps of height only if some value is placed on the second line.
    // Second-line values start RowHeight - 2 pixels below the first line.
    const bool twoLines = std::any_of(below.begin(), below.end(), [](const QString& calc) { return !calc.isEmpty(); });
    for (size_t i = 0; i < FTable.size() && i < size_t(below.size()); ++i)
        place(FTable[i], FTableLefts[i], below[int(i)], FTop + RowHeight - 2);
    FTop += twoLines ? 2 * RowHeight : RowHeight;
    return elements;
}

// Free placement: the element goes at the given place, and FTop does not change.
TQoElement* TPrintLayout::Place(const QString& calc, int left, int top, int width, TAlignment alignment, int point)
{
    TQoElement* element = Add(calc, left, top, width);
    element->Alignment = alignment;
    element->pPoint = point;
    return element;
}

void TPrintLayout::Label(const QString& text, int left, int top, int width, int pixelSize, bool bold,
                         TAlignment alignment)
{
    // The label is 3 pixels taller than its type.
    FPage.AddLabel({text, left, top, width, pixelSize + 3, pixelSize, bold, alignment});
}

QStringList CheckLayout(const TPrintPageForm& page)
{
    QStringList problems;
    // The sheet leaves 12 pixels at the left, top and right and 18 at the bottom, so it runs from
    // (12, 12) to (804, 1038).
    const QRectF sheet(12, 12, PrintPageWidth - 24, PrintPageHeight - 30);
    const QList<TQoElement*>& elements = page.Elements();
    std::vector<QRectF> boxes;
    for (const TQoElement* element : elements) {
        const QRectF box(element->pLeft, element->pTop, element->pWidth, element->pHeight);
        boxes.push_back(box);
        // An element off the sheet is not also checked against the header band. With a form name,
        // any element whose top is above 57 is reported.
        if (!sheet.contains(box))
            problems << element->objectName() + u" lies off the page"_s;
        else if (!page.xScrollBack1.FormName.isEmpty() && box.top() < 57)
            problems << element->objectName() + u" lies under the header band"_s;
    }
    // Both boxes shrink by 1 pixel on each side before testing, so a shared edge or an overlap of
    // up to 2 pixels goes unreported. Every pair is compared.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].adjusted(1, 1, -1, -1).intersects(boxes[j].adjusted(1, 1, -1, -1)))
                problems << elements[int(i)]->objectName() + u" overlaps "_s + elements[int(j)]->objectName();
    for (const TPrintLabel& label : page.Labels()) {
        const QRectF box(label.Left, label.Top, label.Width, label.Height);
        if (!sheet.contains(box))
            problems << u"\""_s + label.Text + u"\" lies off the page"_s;
        // Band labels are checked for lying off the sheet but not for running into elements.
        // Labels are never compared with other labels.
        if (label.Band)
            continue;
        // A caption may be wider than its text; what counts is the text.
        const double textWidth = std::min<double>(label.Width, TextWidth(label.Text, label.PixelSize, label.Bold));
        double left = label.Left;
        // The text is placed within its label by alignment. A 40-pixel text centred in a 100-pixel
        // label starts 30 pixels in.
        if (label.Alignment == taRightJustify)
            left = label.Left + label.Width - textWidth;
        else if (label.Alignment == taCenter)
            left = label.Left + (label.Width - textWidth) / 2;
        const QRectF text(left, label.Top, textWidth, label.Height);
        for (size_t i = 0; i < boxes.size(); ++i)
            if (text.adjusted(1, 1, -1, -1).intersects(boxes[i].adjusted(1, 1, -1, -1)))
                problems << u"\""_s + label.Text + u"\" runs into "_s + elements[int(i)]->objectName();
    }
    return problems;
}

QStringList CheckTextFits(const TPrintPageForm& page)
{
    QStringList problems;
    for (const TPrintLabel& label : page.Labels()) {
        // Band titles are measured in bold and given 4 pixels less room. Text up to 1 pixel wider
        // than the room passes: in a 100-pixel label, 100.8 passes and 101.5 is reported.
        const bool bold = label.Bold || label.Band;
        const double room = label.Width - (label.Band ? 4 : 0);
        if (TextWidth(label.Text, label.PixelSize, bold) > room + 1)
            problems << u"\""_s + label.Text + u"\" is wider than its place"_s;
    }
    return problems;
}
