#include "host/app/efile/IrsTypes.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/StateCodes.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// TextType's characters besides printable ASCII.
bool IsTextExtra(char16_t c)
{
    switch (c) {
    case 0xA3: case 0xA7: case 0xC1: case 0xC9: case 0xCD: case 0xD1: case 0xD3: case 0xD7:
    case 0xDA: case 0xDC: case 0xE1: case 0xE9: case 0xED: case 0xF1: case 0xF3: case 0xFA: case 0xFC:
        return true;
    default:
        return false;
    }
}

bool IsTextChar(char16_t c) { return (c >= 0x21 && c <= 0x7E) || IsTextExtra(c); }

// A character outside ASCII as the ASCII a preparer would have typed: quotes,
// dashes and ellipses of word processors, and letters without their accents.
// What has no such form comes back empty.
QString Fold(QChar ch)
{
    const char16_t c = ch.unicode();
    switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0xB4:
        return u"'"_s;
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0xAB: case 0xBB:
        return u"\""_s;
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: case 0x2022:
        return u"-"_s;
    case 0x2026:
        return u"..."_s;
    case 0xDF: return u"ss"_s;
    case 0xC6: return u"AE"_s;
    case 0xE6: return u"ae"_s;
    case 0xD8: return u"O"_s;
    case 0xF8: return u"o"_s;
    case 0x152: return u"OE"_s;
    case 0x153: return u"oe"_s;
    case 0x141: return u"L"_s;
    case 0x142: return u"l"_s;
    case 0x110: case 0xD0: return u"D"_s;
    case 0x111: case 0xF0: return u"d"_s;
    case 0xDE: return u"TH"_s;
    case 0xFE: return u"th"_s;
    case 0x131: return u"i"_s;
    default:
        break;
    }
    if (ch.isSpace())
        return u" "_s;
    if (ch.isSurrogate() || ch.category() == QChar::Other_Control)
        return {};
    const QString decomposed = QString(ch).normalized(QString::NormalizationForm_KD);
    QString out;
    for (QChar d : decomposed) {
        const QChar::Category cat = d.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        if (d.unicode() < 0x80)
            out += d;
    }
    return out;
}

// Builds a value of single blanks between words: separators are only noted
// and written once a character follows, so there is never a blank at either
// end or two in a row.
class TWordText {
public:
    explicit TWordText(qsizetype size) { FOut.reserve(size); }
    void Separate() { FPending = !FOut.isEmpty(); }
    void Add(QChar c)
    {
        if (FPending)
            FOut += u' ';
        FPending = false;
        FOut += c;
    }
    void Add(const QString& text)
    {
        for (QChar c : text)
            Add(c);
    }
    QString Take() { return std::move(FOut); }

private:
    QString FOut;
    bool FPending = false;
};

enum class TNameKind { Business1, Business2, Person, PersonPart, NameLine1, Street, City, Title };

bool NameAllows(TNameKind kind, char16_t c)
{
    if (IsAsciiLetterOrDigit(c))
        return (kind != TNameKind::City && kind != TNameKind::PersonPart && kind != TNameKind::NameLine1) ||
               !(c >= u'0' && c <= u'9');
    switch (kind) {
    case TNameKind::Business2:
        if (c == u'/' || c == u'%')
            return true;
        [[fallthrough]];
    case TNameKind::Business1:
        return c == u'#' || c == u'-' || c == u'(' || c == u')' || c == u'&' || c == u'\'';
    case TNameKind::Person:
        return c == u'\'' || c == u'-';
    case TNameKind::PersonPart:
        return c == u'-';
    case TNameKind::NameLine1:
        return c == u'-' || c == u'&' || c == u'#' || c == u'<';
    case TNameKind::Street:
        return c == u'-' || c == u'/';
    case TNameKind::City:
        return false;
    case TNameKind::Title:
        return c >= 0x21 && c <= 0x7E;
    }
    return false;
}

// Periods go without a trace ("Inc." is "Inc"), as do apostrophes where the
// type has none ("O'Fallon" is "OFallon"); any other character the type has
// no room for separates words.
QString CleanName(QStringView text, TNameKind kind)
{
    TWordText out(text.size());
    for (QChar ch : text) {
        const QString folded = ch.unicode() < 0x80 ? QString(ch) : Fold(ch);
        for (QChar f : folded) {
            const char16_t c = f.unicode();
            if (NameAllows(kind, c))
                out.Add(f);
            else if (c == u'.' || c == u'\'')
                continue;
            else
                out.Separate();
        }
    }
    QString result = out.Take();
    if (kind == TNameKind::Street) {
        // A street address starts with a letter or a digit.
        qsizetype first = 0;
        while (first < result.size() && !IsAsciiLetterOrDigit(result[first].unicode()))
            ++first;
        result = result.mid(first).trimmed();
    }
    return result;
}

// The first part up to `width` characters, broken at the last blank that
// lets it fit, and the rest.
std::pair<QString, QString> SplitAtWord(const QString& text, int width)
{
    if (text.size() <= width)
        return {text, {}};
    qsizetype cut = text.lastIndexOf(u' ', width);
    if (cut <= 0)
        return {text.left(width).trimmed(), text.mid(width).trimmed()};
    return {text.left(cut).trimmed(), text.mid(cut + 1).trimmed()};
}

QString Shorten(const QString& text, int width, const char16_t* what)
{
    if (text.size() <= width)
        return text;
    const QString shortened = SplitAtWord(text, width).first;
    LogData(u"E-file: %1 \"%2\" shortened to \"%3\" (at most %4 characters)"_s.arg(QString::fromUtf16(what), text,
                                                                                     shortened)
                .arg(width));
    return shortened;
}

// Two lines of a type of `width` characters: a first line too long continues
// on an empty second line.
std::pair<QString, QString> TwoLines(QString line1, QString line2, int width, const char16_t* what)
{
    if (line1.isEmpty()) {
        line1 = std::move(line2);
        line2.clear();
    }
    if (line1.size() > width && line2.isEmpty()) {
        auto [first, rest] = SplitAtWord(line1, width);
        line1 = std::move(first);
        line2 = std::move(rest);
    }
    return {Shorten(line1, width, what), Shorten(line2, width, what)};
}

bool IsNumberText(QStringView t)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool paren = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    else if (i < n && t[i] == u'(') {
        paren = true;
        ++i;
    }
    if (i < n && t[i] == u'$')
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u',' && !point)
            continue;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    if (paren) {
        if (i >= n || t[i] != u')')
            return false;
        ++i;
    }
    return digits && i == n;
}

}  // namespace

QString XmlSafeText(QStringView text)
{
    // Almost every text is clean: copy nothing then.
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 ? (c != 0x9 && c != 0xA && c != 0xD) : (c >= 0xD800 || c == 0xFFFE || c == 0xFFFF))
            break;
    }
    if (i == text.size())
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype j = 0; j < text.size(); ++j) {
        const QChar c = text[j];
        if (c.isHighSurrogate() && j + 1 < text.size() && text[j + 1].isLowSurrogate()) {
            out += c;
            out += text[++j];
        } else if (!c.isSurrogate() && IsXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

QString IrsText(QStringView text)
{
    TWordText out(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (IsTextChar(c)) {
            out.Add(ch);
            continue;
        }
        if (c < 0x80) {
            // Blanks, tabs and line breaks separate words; other control
            // characters are no text at all.
            if (ch.isSpace())
                out.Separate();
            continue;
        }
        for (QChar f : Fold(ch)) {
            if (IsTextChar(f.unicode()))
                out.Add(f);
            else if (f.isSpace())
                out.Separate();
        }
    }
    return out.Take();
}

QString IrsBusinessNameLine(QStringView text, bool line2)
{
    return CleanName(text, line2 ? TNameKind::Business2 : TNameKind::Business1);
}

std::pair<QString, QString> IrsBusinessName(QStringView line1, QStringView line2)
{
    QString first = IrsBusinessNameLine(line1);
    QString second = IrsBusinessNameLine(line2, true);
    if (first.isEmpty())  // line 2's own characters "/" and "%" have no place on line 1
        second = IrsBusinessNameLine(second);
    return TwoLines(std::move(first), std::move(second), 75, u"business name");
}

QString IrsBusinessNameChange(QStringView line1, QStringView line2)
{
    const auto [first, second] = IrsBusinessName(line1, line2);
    if (first.isEmpty() && second.isEmpty())
        return {};
    // Blanks at either end count: the name goes out without them.
    if (first == line1 && (second == line2 || (second.isEmpty() && line2.trimmed().isEmpty())))
        return {};
    const auto quoted = [](const QString& text) { return u'"' + text + u'"'; };
    return second.isEmpty() ? quoted(first) : quoted(first) + u" / "_s + quoted(second);
}

QString IrsNameControl(QStringView businessName)
{
    QStringList words;
    QString word;
    for (QChar ch : businessName) {
        const QString folded = ch.unicode() < 0x80 ? QString(ch) : Fold(ch);
        for (QChar f : folded) {
            const QChar up = f.toUpper();
            const char16_t c = up.unicode();
            if (IsAsciiLetterOrDigit(c) || c == u'&' || c == u'-')
                word += up;
            else if (c == u'.' || c == u'\'')
                continue;
            else if (!word.isEmpty())
                words.append(std::exchange(word, {}));
        }
    }
    if (!word.isEmpty())
        words.append(word);
    if (words.size() > 2 && words.front() == u"THE")
        words.removeFirst();
    return words.join(QString()).left(4);
}

namespace {

TNameKind PersonKind(TPersonNameType type)
{
    switch (type) {
    case TPersonNameType::Name: return TNameKind::Person;
    case TPersonNameType::FirstOrLast: return TNameKind::PersonPart;
    case TPersonNameType::NameLine1: return TNameKind::NameLine1;
    }
    return TNameKind::Person;
}

int PersonWidth(TPersonNameType type) { return type == TPersonNameType::FirstOrLast ? 20 : 35; }

// One character as the preparer can find it in what was typed: itself in
// quotes when it shows, otherwise its name or its code.
QString DescribeCharacter(char32_t cp)
{
    switch (cp) {
    case 0x9: return u"a tab"_s;
    case 0xA: case 0xD: return u"a line break"_s;
    case 0xA0: return u"a non-breaking blank"_s;
    default: break;
    }
    const QChar::Category cat = QChar::category(cp);
    const bool shows = QChar::isPrint(cp) && cat != QChar::Separator_Space;
    if (!shows)
        return u"the invisible character U+"_s + QString::number(uint(cp), 16).rightJustified(4, u'0').toUpper();
    return u'"' + QString::fromUcs4(&cp, 1) + u'"';
}

// The characters of the text (whole code points, each once, in the order
// typed) that the name type refuses. A blank is the type's own separator.
std::vector<char32_t> RefusedCharacters(QStringView text, TNameKind kind)
{
    std::vector<char32_t> refused;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        char32_t cp = ch.unicode();
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(ch, text[++i]);
        if (cp == u' ' || (cp < 0x10000 && NameAllows(kind, char16_t(cp))))
            continue;
        if (std::find(refused.begin(), refused.end(), cp) == refused.end())
            refused.push_back(cp);
    }
    return refused;
}

// Blanks made single and none at either end, as the type's pattern has
// them; every other character stays as typed.
QString SingleBlanks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += u' ';
        out += word;
    }
    return out;
}

}  // namespace

namespace {

// The refused characters, each named, and a length beyond the type's width;
// "" when the text fits or is blank.
QString TypeProblem(QStringView text, TNameKind kind, int width)
{
    if (text.trimmed().isEmpty())
        return {};
    QStringList problems;
    const std::vector<char32_t> refused = RefusedCharacters(text, kind);
    if (!refused.empty()) {
        QStringList named;
        for (char32_t cp : refused)
            named.append(DescribeCharacter(cp));
        const QString last = named.takeLast();
        problems.append(u"the IRS cannot take "_s + (named.isEmpty() ? last : named.join(u", "_s) + u" or "_s + last));
    }
    const QString written = SingleBlanks(XmlSafeText(text));
    if (kind == TNameKind::NameLine1 && refused.empty() && !IsAsciiLetterOrDigit(written.front().unicode()))
        problems.append(u"it does not begin with a letter"_s);
    const qsizetype length = written.toUcs4().size();
    if (length > width)
        problems.append(u"it is %1 characters long"_s.arg(length));
    return problems.join(u", and "_s);
}

}  // namespace

QString IrsPersonNameProblem(QStringView text, TPersonNameType type)
{
    return TypeProblem(text, PersonKind(type), PersonWidth(type));
}

QString IrsPersonNameRule(TPersonNameType type)
{
    if (type == TPersonNameType::Name)
        return u"at most 35 characters: letters A-Z, digits, hyphens, apostrophes and single blanks"_s;
    if (type == TPersonNameType::NameLine1)
        return u"at most 35 characters: letters A-Z, hyphens, \"&\", \"#\", \"<\" and single blanks, a letter first"_s;
    return u"at most 20 characters: letters A-Z, hyphens and single blanks"_s;
}

// The check has refused whatever the type cannot take, so nothing is
// changed here but spacing: the name goes out as the preparer typed it.
QString IrsPersonName(QStringView text, TPersonNameType)
{
    return SingleBlanks(XmlSafeText(text));
}

QString IrsPersonTitleProblem(QStringView text) { return TypeProblem(text, TNameKind::Title, 35); }

// As for a name: the check has refused what the type cannot take.
QString IrsPersonTitle(QStringView text) { return SingleBlanks(XmlSafeText(text)); }

std::pair<QString, QString> IrsStreet(QStringView line1, QStringView line2)
{
    return TwoLines(CleanName(line1, TNameKind::Street), CleanName(line2, TNameKind::Street), 35, u"street address");
}

QString IrsCity(QStringView text) { return Shorten(CleanName(text, TNameKind::City), 22, u"city"); }

QString IrsForeignCity(QStringView text) { return Shorten(CleanName(text, TNameKind::City), 50, u"city"); }

QString IrsState(QStringView text) { return text.trimmed().toString().toUpper(); }

QString IrsCountry(QStringView text)
{
    const QString code = text.trimmed().toString().toUpper();
    if (code.isEmpty() || GoodCountryCode(code))
        return code;
    const QString name = text.trimmed().toString();
    for (const QString& line : CountryCodes()) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0 && QStringView(line).left(tab).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(tab + 1);
    }
    return code;
}

QString IrsDigits(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString IrsPhone(QStringView text)
{
    QString digits = IrsDigits(text);
    if (digits.size() == 11 && digits.front() == u'1')
        digits.remove(0, 1);
    return digits;
}

QString IrsAmount(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A number no amount can hold goes on as typed as well: a figure the
    // IRS refuses is better than one the preparer never gave.
    const std::optional<qint64> amount = IsNumberText(t) ? AmountIn(t) : std::nullopt;
    return amount ? QString::number(*amount) : IrsText(t);
}

QString IrsDate(const QDate& date)
{
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return {};
    return date.toString(u"yyyy-MM-dd"_s);
}

QString IrsDate(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (t.isEmpty())
        return {};
    QDate date;
    if (t.size() == 10 && t[4] == u'-' && t[7] == u'-')
        date = QDate::fromString(t, Qt::ISODate);
    if (!date.isValid())
        date = mdyToDateTime(t);
    return IrsDate(date);
}

QString IrsRatio(double fraction, int decimals)
{
    if (!std::isfinite(fraction))
        return {};
    QString text = QString::number(fraction, 'f', decimals);
    // A tiny negative rounds to "-0.00000", which is no ratio.
    if (text.startsWith(u'-') && QString(text).remove(u'-').remove(u'.').remove(u'0').isEmpty())
        text.remove(0, 1);
    return text;
}

QString IrsTimestamp(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return moment.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s) +
           (offset < 0 ? u"-"_s : u"+"_s) +
           u"%1:%2"_s.arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool IsYes(QStringView text)
{
    const QStringView t = text.trimmed();
    return t.size() == 1 && (t[0] == u'Y' || t[0] == u'y' || t[0] == u'X' || t[0] == u'x');
}

QString IrsValueProblem(QStringView elementName, QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {};
    if (elementName.endsWith(u"Amt") || elementName.endsWith(u"Cnt")) {
        if (!IsNumberText(t))
            return u"it is no amount"_s;
        // The IRS's amount type holds fifteen digits.
        const std::optional<qint64> amount = AmountIn(t);
        if (!amount || *amount > 999'999'999'999'999 || *amount < -999'999'999'999'999)
            return u"it is beyond the amounts the IRS takes"_s;
        return {};
    }
    if (elementName.endsWith(u"EIN") || elementName.endsWith(u"SSN")) {
        const qsizetype digits = IrsDigits(t).size();
        if (digits != 9)
            return u"it has %1 digits where the IRS takes nine"_s.arg(digits);
        return {};
    }
    if (elementName.endsWith(u"Dt") && IrsDate(t).isEmpty())
        return u"it is no date"_s;
    return {};
}

QString IrsBusinessNameProblem(QStringView line1, QStringView line2)
{
    if (line1.trimmed().isEmpty() && line2.trimmed().isEmpty())
        return {};
    QString first = IrsBusinessNameLine(line1);
    QString second = IrsBusinessNameLine(line2, true);
    if (first.isEmpty())
        second = IrsBusinessNameLine(second);
    if (first.isEmpty() && second.isEmpty())
        return u"none of its characters is one a business name may hold"_s;
    // A letter the type has no form for would vanish from the name the IRS
    // gets, however much of the name is left.
    QString lost;
    for (const QStringView line : {line1, line2})
        for (qsizetype i = 0; i < line.size(); ++i) {
            QString whole(line[i]);
            if (line[i].isHighSurrogate() && i + 1 < line.size())
                whole += line[++i];
            if (!whole.front().isLetterOrNumber() && !whole.front().isHighSurrogate())
                continue;
            if (IrsBusinessNameLine(whole).isEmpty() && !lost.contains(whole))
                lost += whole;
        }
    if (!lost.isEmpty())
        return u"the IRS cannot take \"%1\". The IRS takes letters A-Z, digits, blanks and # - ( ) & '"_s.arg(lost);
    if (first.isEmpty()) {
        first = std::move(second);
        second.clear();
    }
    if (first.size() > 75 && second.isEmpty()) {
        auto [head, rest] = SplitAtWord(first, 75);
        first = std::move(head);
        second = std::move(rest);
    }
    if (first.size() > 75 || second.size() > 75)
        return u"it is longer than the two lines of 75 characters the IRS takes"_s;
    return {};
}
