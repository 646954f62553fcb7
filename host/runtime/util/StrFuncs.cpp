/*
 * Text helpers for printed forms: word wrapping, city lines of addresses, and normalizing ZIP
 * codes, phone numbers and identifiers. BreakupString trims the text and turns CR LF and lone CR
 * into LF. It then hands each paragraph to WrapParagraph, which uses CutPoint to split words
 * longer than a line. BustupNote calls BreakupString twice so that its first line can have its own
 * width. csz, cpz and cpcz all build on JoinCityLine, and GetZip, RawZip, RawPhone and
 * PhoneDisplay all build on DigitsOf; no function keeps state between calls.
 */
#include "host/runtime/util/StrFuncs.h"

#include "host/runtime/util/StateCodes.h"

#include <QStringView>

#include <algorithm>

namespace {

// A cut must not split a character outside the BMP into its two halves.
qsizetype CutPoint(QStringView word, qsizetype width)
{
    // Callers pass 1 <= width < word.size(), so both word[cut - 1] and word[cut] exist. Example:
    // "\U0001F600cd" at width 1 has a high surrogate at 0 and a low one at 1, so cut moves forward
    // to 2; moving back to 0 would give an empty piece and never shorten the word.
    qsizetype cut = width;
    if (cut < word.size() && word[cut - 1].isHighSurrogate() && word[cut].isLowSurrogate())
        cut = cut > 1 ? cut - 1 : cut + 1;
    return cut;
}

// Greedy wrap of one paragraph. Blanks inside a line stay as typed (they may
// line up columns); the blanks where a line breaks are dropped.
void WrapParagraph(QStringView paragraph, qsizetype width, QStringList& out)
{
    QString line;
    bool hasWords = false;
    // Each pass of the loop reads one run of blanks (the gap) and then the word that follows it.
    qsizetype i = 0;
    const qsizetype n = paragraph.size();
    while (i < n) {
        const qsizetype gapStart = i;
        while (i < n && paragraph[i].isSpace())
            ++i;
        // Blanks at the end of a paragraph have no word after them and are dropped.
        if (i >= n)
            break;
        const QStringView gap = paragraph.mid(gapStart, i - gapStart);
        const qsizetype wordStart = i;
        while (i < n && !paragraph[i].isSpace())
            ++i;
        QStringView word = paragraph.mid(wordStart, i - wordStart);
        hasWords = true;

        // The gap is added only between words on the same line, so a paragraph's leading blanks
        // never start a line. Example: "one  two" at width 10 gives 3 + 2 + 3 = 8 and keeps both
        // blanks.
        if (!line.isEmpty() && line.size() + gap.size() + word.size() <= width) {
            line += gap;
            line += word;
            continue;
        }
        if (!line.isEmpty()) {
            out << line;
            line.clear();
        }
        // Every full-width piece becomes a line of its own, and the remainder starts the next
        // line. Example: "abcdefg hi" at width 5 gives "abcde", then "fg" joined by " hi" since 2
        // + 1 + 2 = 5.
        while (word.size() > width) {
            const qsizetype cut = CutPoint(word, width);
            out << word.left(cut).toString();
            word = word.mid(cut);
        }
        line = word.toString();
    }
    // A paragraph that had words always leaves one, except when a surrogate cut used up the last
    // word exactly; hasWords stops that case from adding an empty line.
    if (!line.isEmpty())
        out << line;
    else if (!hasWords)
        out << QString();   // a blank line between paragraphs is kept
}

// Region and code are joined into one tail by a single blank, and the comma appears only when both
// the city and the tail are present. Example: "Springfield", "", "62701" gives "Springfield,
// 62701".
QString JoinCityLine(const QString& city, const QString& region, const QString& code)
{
    const QString c = city.trimmed();
    QString tail = region.trimmed();
    const QString z = code.trimmed();
    if (!z.isEmpty()) {
        if (!tail.isEmpty())
            tail += u' ';
        tail += z;
    }
    if (c.isEmpty())
        return tail;
    if (tail.isEmpty())
        return c;
    return c + QStringLiteral(", ") + tail;
}

} // namespace

QStringList BreakupString(const QString& text, int width)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // With no usable width the trimmed text comes back whole, line breaks included and not
    // normalized.
    if (width <= 0)
        return {trimmed};

    QString normalized = trimmed;
    // CR LF must be replaced before lone CR; the other order would turn each CR LF into two breaks
    // and add a blank line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');

    QStringList lines;
    // Empty parts are kept, so a blank line between paragraphs reaches WrapParagraph and comes out
    // as an empty line.
    for (QStringView paragraph : QStringView(normalized).split(u'\n'))
        WrapParagraph(paragraph, width, lines);
    return lines;
}

QString strLeft(const QString& text, int n)
{
    // QString::left and right return the whole string for a negative n, so n <= 0 is handled here
    // to give "".
    return n <= 0 ? QString() : text.left(n);
}

QString strRight(const QString& text, int n)
{
    return n <= 0 ? QString() : text.right(n);
}

QString csz(const QString& city, const QString& state, const QString& zip)
{
    return JoinCityLine(city, state, zip);
}

QString cpz(const QString& city, const QString& province, const QString& postalCode)
{
    return JoinCityLine(city, province, postalCode);
}

QString cpcz(const QString& city, const QString& province, const QString& country, const QString& postalCode)
{
    const QString line = JoinCityLine(city, province, postalCode);
    // An unknown or empty code gives an empty name, and the trimmed code as typed is used instead.
    QString name = CountryCodeToName(country.trimmed());
    if (name.isEmpty())
        name = country.trimmed();
    if (name.isEmpty())
        return line;
    // The country follows the city line after a single blank, with no comma. Example: "Bern", "",
    // "QQ", "" gives "Bern QQ".
    return line.isEmpty() ? name : line + u' ' + name;
}

QString woMask(const QString& text, const QString& chars)
{
    QString out;
    out.reserve(text.size());
    // Each character of `chars` is removed wherever it occurs; their order within `chars` does not
    // matter.
    for (QChar c : text)
        if (!chars.contains(c))
            out += c;
    return out;
}

QStringList BustupNote(const QString& text, int firstWidth, int width)
{
    QStringList first = BreakupString(text, firstWidth);
    // One line, or equal widths, means the first wrap is already the final answer.
    if (first.size() <= 1 || firstWidth == width)
        return first;
    // The rest of the text flows anew into the wider (or narrower) lines.
    const QString rest = QStringView(text).trimmed().mid(first.first().size()).toString();
    QStringList lines{first.first()};
    lines += BreakupString(rest, width);
    return lines;
}

namespace {

QString DigitsOf(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

}  // namespace

QString GetZip(const QString& zip, int)
{
    const QString trimmed = zip.trimmed();
    const QString digits = DigitsOf(trimmed);
    // Only digits, dashes and blanks count as ZIP characters, so a postal code with letters such
    // as "SW1A 1AA" is kept as typed.
    const bool onlyZipCharacters = std::all_of(trimmed.begin(), trimmed.end(),
                                               [](QChar c) { return c.isDigit() || c == u'-' || c == u' '; });
    // Example: "123456789" gives "12345-6789", and " 12345 " gives "12345"; four digits, as in
    // "1234", fall through unchanged.
    if (onlyZipCharacters && digits.size() == 9)
        return digits.left(5) + u'-' + digits.mid(5);
    if (onlyZipCharacters && digits.size() == 5)
        return digits;
    return trimmed;
}

QString RawZip(const QString& zip) { return DigitsOf(zip); }

QString RawPhone(const QString& phone) { return DigitsOf(phone); }

QString PhoneDisplay(const QString& phone)
{
    const QString trimmed = phone.trimmed();
    // A plus sign or an extension letter fails this check, so numbers abroad and numbers with
    // extensions stay as typed.
    const bool onlyPhoneCharacters = std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c.isDigit() || c == u'(' || c == u')' || c == u'-' || c == u' ' || c == u'.';
    });
    const QString digits = DigitsOf(trimmed);
    // Example: "(410) 555-0101" leaves the digits "4105550101", printed as "410-555-0101".
    if (onlyPhoneCharacters && digits.size() == 10)
        return digits.left(3) + u'-' + digits.mid(3, 3) + u'-' + digits.mid(6);
    return trimmed;
}

QString RawEIN(const QString& ein)
{
    QString raw = ein.trimmed();
    // Only dashes and blanks are removed, so letters stay: "990-EZ" gives "990EZ".
    raw.remove(u'-');
    raw.remove(u' ');
    return raw;
}

bool InDollarList(const QString& name, const QString& list)
{
    // Wrapping the name in dollar signs matches whole entries only: "99" looks for "$99$", which
    // "$990$990EZ$" lacks. An empty name is refused because "$$" could otherwise match.
    return !name.isEmpty() && list.contains(u'$' + name + u'$');
}

bool IsPercentage(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A blank entry counts as a valid percentage.
    if (trimmed.isEmpty())
        return true;
    bool ok = false;
    const double percent = trimmed.toDouble(&ok);
    return ok && percent >= 0 && percent <= 100;
}

QString LastCommaToAnd(const QString& list)
{
    const qsizetype at = list.lastIndexOf(QStringLiteral(", "));
    // Without ", " the list comes back unchanged. The + 2 skips the comma and its blank: "990,
    // 990T, 8868" gives "990, 990T and 8868".
    return at < 0 ? list : list.left(at) + QStringLiteral(" and ") + list.mid(at + 2);
}
