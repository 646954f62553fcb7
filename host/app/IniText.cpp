/*
 * Reads and writes the INI layout of QSettings::IniFormat as a registered QSettings format in
 * which every value stays text, and backs TIniFile, an in-memory copy of one such file. On
 * reading, NextIniLine cuts the bytes into logical lines. Headers and keys go through
 * UnescapedKey, and values through UnescapedTexts and PlainValue into one text or a list. On
 * writing, keys are grouped into sections by their first "/" and escaped back by AppendEscapedKey,
 * WrittenText and AppendEscapedText. TIniFile fills FMap with ReadPlainIni, resolves each key
 * through its group and array stacks, sets FChanged on each real change and writes the whole map
 * in Save.
 */
#include "host/app/IniText.h"

#include "host/runtime/archive/SafeWrite.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

// The layout below is the one QSettings::IniFormat reads and writes (line
// splitting, quoting, escapes, key escapes, "[General]"), so that files the
// program wrote before, or that another part of it writes in that format,
// keep reading as they did; only the decoding of "@Variant(...)" and the like
// into objects is left out.
namespace {

// Blanks include line ends, so skipping them before a line also passes any empty lines.
bool IsIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Gives -1 for a character that is no hex digit; callers test for >= 0 to end a run of digits.
int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

int OctValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The next line of the file from pos: a quoted value may run over line ends,
// a backslash carries on past one, a ';' outside quotes starts a comment.
// equals: where the first '=' outside quotes is, -1 when none.
bool NextIniLine(QByteArrayView data, qsizetype& pos, QByteArrayView& line, qsizetype& equals)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    equals = -1;
    qsizetype start = pos;
    // Leading blanks and empty lines are passed, so a line never starts with a blank or a line
    // end.
    while (start < size && IsIniSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // The line end stays unread: pos stops on it, and the next call skips it along
                // with the leading blanks.
                --i;
                break;
            }
        } else if (c == '\\') {
            // A backslash takes the byte after it along, so an escaped quote neither opens nor
            // closes quotes. Before a line end, it joins the next line to this one; a CR LF or LF
            // CR pair after it counts as one line end.
            if (i < size) {
                const char next = data[i++];
                if (i < size && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            // A ';' first on a line makes the whole line a comment: it and the blanks after it are
            // passed, and the line starts again there. Later on a line and outside quotes, it ends
            // the line just before itself. pos stays on it, so the next call reads the rest as a
            // comment line: "Name = Ana   ; note" gives the line "Name = Ana   " with equals 5.
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && IsIniSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    if (equals >= 0)
        equals -= start;
    // Empty only once no more lines remain, which ends the caller's loop.
    return !line.isEmpty();
}

// "%20" and "%U00E9" stand for other characters, "\" for "/".
QString UnescapedKey(QByteArrayView key)
{
    const QString text = QString::fromUtf8(key);
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        // A '%' that is the last character is kept as it is.
        if (c != u'%' || i == text.size() - 1) {
            out += c;
            ++i;
            continue;
        }
        // '%U' takes four hex digits and a plain '%' takes two: "%20" gives a space and "%U00E9"
        // gives U+00E9. When too few characters remain or one is not hex, the '%' is kept and
        // reading goes on from the character after it.
        const bool wide = text.at(i + 1) == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const int count = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + count <= text.size() ? QStringView(text).sliced(first, count).toUShort(&ok, 16) : 0;
        if (!ok) {
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + count;
    }
    return out;
}

// Drops trailing spaces and tabs, but never shortens the text below limit; this protects what an
// escape or a closing quote put there.
void ChopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit && (text.at(n - 1) == u' ' || text.at(n - 1) == u'\t'))
        --n;
    text.truncate(n);
}

// The texts of a value: one, or several when commas outside quotes part it.
QStringList UnescapedTexts(QByteArrayView value)
{
    QStringList texts;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    // current up to chopLimit came from escapes or quotes and keeps its trailing blanks.
    qsizetype chopLimit = 0;
    // A value ending in a lone "\" or "\x" keeps its trailing blanks.
    bool chop = true;
    qsizetype i = 0;
    const qsizetype size = value.size();
    const auto skipBlanks = [&] {
        while (i < size && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < size) {
        const char c = value[i];
        if (c == '\\') {
            // A backslash that ends the value adds nothing and stops reading.
            if (++i >= size) {
                chop = false;
                break;
            }
            const char code = value[i++];
            static constexpr std::pair<char, char16_t> kEscapes[] = {
                {'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'}, {'r', u'\r'},  {'t', u'\t'},
                {'v', u'\v'}, {'"', u'"'},  {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
            bool simple = false;
            for (const auto& [letter, meant] : kEscapes)
                if (code == letter) {
                    current += QChar(meant);
                    simple = true;
                }
            if (!simple) {
                // '\x' reads every hex digit after it and keeps the last 16 bits: "\x41" gives
                // 'A'.
                if (code == 'x' && i < size && HexValue(char16_t(uchar(value[i]))) >= 0) {
                    char16_t code16 = 0;
                    for (int h; i < size && (h = HexValue(char16_t(uchar(value[i])))) >= 0; ++i)
                        code16 = char16_t((code16 << 4) + h);
                    current += QChar(code16);
                } else if (code == 'x' && i >= size) {
                    chop = false;
                    break;
                } else if (OctValue(code) >= 0) {
                    char16_t code16 = char16_t(OctValue(code));
                    for (int o; i < size && (o = OctValue(value[i])) >= 0; ++i)
                        code16 = char16_t((code16 << 3) + o);
                    current += QChar(code16);
                } else if (code == '\n' || code == '\r') {
                    if (i < size && (value[i] == '\n' || value[i] == '\r') && value[i] != code)
                        ++i;
                }
            }
            // What the escape produced is shielded from the trimming of trailing blanks.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            // Quotes toggle. A closing quote skips the blanks after it, and once a text has been
            // quoted it is not trimmed at its end.
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                ChopTrailingBlanks(current, chopLimit);
            texts << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Plain bytes up to the next backslash, quote or comma are decoded as UTF-8 in one
            // piece, so a multi-byte character is never split. A comma met inside quotes also
            // lands here and joins the text.
            qsizetype j = i + 1;
            while (j < size && value[j] != '\\' && value[j] != '"' && value[j] != ',')
                ++j;
            current += QString::fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted && chop)
        ChopTrailingBlanks(current, chopLimit);
    // There is always at least one text, so an empty value reads as one empty text.
    texts << current;
    return texts;
}

// "@@" stands for a text starting with "@"; the three markers that carry no
// object are read, every other "@" text is kept as it is.
QVariant PlainValue(const QString& text)
{
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(u"@@"_s))
        return text.sliced(1);
    if (text == u"@Invalid()"_s)
        return QVariant();
    // "@String(x)" gives x, and "@ByteArray(x)" gives the Latin-1 bytes of x. "@Variant(...)",
    // "@Rect(...)" and the like stay the text they are.
    if (text.endsWith(u')')) {
        if (text.startsWith(u"@String("_s))
            return text.sliced(8).chopped(1);
        if (text.startsWith(u"@ByteArray("_s))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
    }
    return text;
}

// A line that is no setting is passed over and the rest is read: QSettings
// drops every value of a file its reader calls bad, and the next write would
// then leave the file with nothing but the value written.
bool ReadPlainIni(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    QByteArrayView data(bytes);
    // A UTF-8 byte order mark is skipped.
    if (data.startsWith("\xef\xbb\xbf"))
        data = data.sliced(3);
    QString section;
    qsizetype pos = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (NextIniLine(data, pos, line, equals)) {
        // A header names the section up to ']' or the line end. "General" in any case means the
        // top level, while "%General" names a section spelled as written after the '%'.
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            if (close < 0)
                close = line.size();
            const QByteArrayView name = line.sliced(1, close - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = UnescapedKey(name) + u'/';
            continue;
        }
        // A line with no '=' outside quotes, such as "stray text", is passed over.
        if (equals < 0)
            continue;
        // The key is the section path plus the unescaped, trimmed key: "Name" under [Preparer1]
        // becomes "Preparer1/Name".
        const QString key = section + UnescapedKey(line.first(equals).trimmed());
        const QStringList texts = UnescapedTexts(line.sliced(equals + 1));
        // One text becomes a single value, so "@ByteArray(...)" on its own becomes bytes. Several
        // texts become a string list, each item read through PlainValue. insert overwrites, so a
        // key repeated later in the file wins.
        if (texts.size() == 1) {
            map.insert(key, PlainValue(texts.first()));
            continue;
        }
        QStringList list;
        for (const QString& text : texts)
            list << PlainValue(text).toString();
        map.insert(key, list);
    }
    return true;
}

// Letters, digits, "_", "-" and "." as they are; "/" as "\"; the rest as
// "%XX" or "%UXXXX".
void AppendEscapedKey(const QString& key, QByteArray& out)
{
    // Code units up to 0xFF take two hex digits and the rest take four: "Ränge" becomes "R%E4nge"
    // and a space becomes "%20".
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
        }
    }
}

void AppendEscapedText(const QString& text, QByteArray& out)
{
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    // Texts marked as byte arrays, variants or date-times are written with every code unit from
    // 0x7F as a "\x" escape instead of UTF-8.
    const bool utf8 = !(text.startsWith(u"@ByteArray("_s) || text.startsWith(u"@Variant("_s) ||
                        text.startsWith(u"@DateTime("_s));
    const qsizetype start = out.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        // A hex digit right after a "\x" or "\0" escape would be read as part of it, so it is
        // escaped too, as is each hex digit that follows: U+0000 then 'a' is written "\0\x61".
        if (escapeNextIfHex && HexValue(c) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case u'\0':
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            // Control characters without a short escape are written as "\x" plus hex, e.g. U+0001
            // as "\x1".
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHex = true;
            } else if (!utf8 || c < 0x80) {
                out += char(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += QStringView(text).sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(text).sliced(i, 1).toUtf8();
            }
        }
    }
    // A ';', ',' or '=' anywhere, or a blank first or last, puts the whole text in quotes. This
    // way the reader's comment, list and trimming rules leave it whole.
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The text a value is written as; no value is written as a serialized object.
QString WrittenText(const QVariant& value)
{
    // An invalid value is written "@Invalid()", which PlainValue reads back as an invalid value.
    if (!value.isValid())
        return u"@Invalid()"_s;
    if (value.typeId() == QMetaType::QByteArray)
        return u"@ByteArray("_s + QString::fromLatin1(value.toByteArray()) + u')';
    const QString text = value.toString();
    // A text holding U+0000 is wrapped in "@String(...)". A text starting with '@' gets a second
    // '@', so "@Home" is written "@@Home" and PlainValue strips one '@' again.
    if (text.contains(QChar::Null))
        return u"@String("_s + text + u')';
    return text.startsWith(u'@') ? u'@' + text : text;
}

bool WritePlainIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    // Keys are split at their first '/'. "Preparer1/Name" goes to section "Preparer1" as "Name",
    // and "a/b/c" goes to "a" as "b/c", written "b\c". A key with no '/' goes to the empty
    // section, written "[General]", which sorts first.
    QMap<QString, QList<std::pair<QString, QVariant>>> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        sections[slash < 0 ? QString() : it.key().left(slash)].append(
            {slash < 0 ? it.key() : it.key().sliced(slash + 1), it.value()});
    }
    bool first = true;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        QByteArray block;
        // A blank line goes before every section but the first.
        if (!first)
            block += '\n';
        first = false;
        QByteArray name;
        AppendEscapedKey(it.key(), name);
        if (name.isEmpty())
            block += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            block += "[%General]";
        else
            block += '[' + name + ']';
        block += '\n';
        for (const auto& [key, value] : it.value()) {
            AppendEscapedKey(key, block);
            block += '=';
            // A list is a QStringList or a QVariantList with other than one item. An empty list is
            // written "@Invalid()"; otherwise the items are joined by ", " and each is escaped on
            // its own.
            const bool list = value.typeId() == QMetaType::QStringList ||
                              (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
            if (!list) {
                AppendEscapedText(WrittenText(value), block);
            } else if (const QVariantList items = value.toList(); items.isEmpty()) {
                block += "@Invalid()";
            } else {
                for (qsizetype i = 0; i < items.size(); ++i) {
                    if (i != 0)
                        block += ", ";
                    AppendEscapedText(WrittenText(items.at(i)), block);
                }
            }
            block += '\n';
        }
        // Each section is written as one block, and a short write fails the whole write.
        if (device.write(block) != block.size())
            return false;
    }
    return true;
}

}  // namespace

QSettings::Format PlainIniFormat()
{
    // The format is registered once, on the first call, through a function-local static, and every
    // call returns it. Keys are case-sensitive.
    static const QSettings::Format format =
        QSettings::registerFormat(u"ini"_s, ReadPlainIni, WritePlainIni, Qt::CaseSensitive);
    return format;
}

namespace {

QString TextOf(const QVariant& value)
{
    // A list, which is how an unquoted "Ana Núñez, CPA" reads, is joined back with ", ". Any other
    // value is returned as trimmed text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u", "_s);
    return value.toString().trimmed();
}

bool FlagOf(const QString& text, bool byDefault)
{
    // Any other non-empty text, such as "N" or "yes", is false.
    if (text.isEmpty())
        return byDefault;
    return text.compare(u"Y"_s, Qt::CaseInsensitive) == 0 || text.compare(u"true"_s, Qt::CaseInsensitive) == 0 ||
           text == u"1"_s;
}

// "a//b/" as "a/b", as QSettings takes keys.
QString NormalKey(const QString& key)
{
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        // Leading and doubled slashes are skipped and a trailing one is chopped: "/a//b/" gives
        // "a/b".
        if (c == u'/' && (out.isEmpty() || out.endsWith(u'/')))
            continue;
        out += c;
    }
    if (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

}  // namespace

QString IniText(const QSettings& ini, const QString& key) { return TextOf(ini.value(key)); }

bool IniFlag(const QSettings& ini, const QString& key, bool byDefault) { return FlagOf(IniText(ini, key), byDefault); }

QString IniText(const TIniFile& ini, const QString& key) { return TextOf(ini.value(key)); }

bool IniFlag(const TIniFile& ini, const QString& key, bool byDefault) { return FlagOf(IniText(ini, key), byDefault); }

// ------------------------------------------------------------ TIniFile

TIniFile::TIniFile(QString path, QString what) : FPath(std::move(path)), FWhat(std::move(what))
{
    QFile file(FPath);
    // A file that cannot be opened, such as a missing one, leaves the map empty without an error.
    if (file.open(QIODevice::ReadOnly))
        ReadPlainIni(file, FMap);
}

QString TIniFile::Prefix() const
{
    QString prefix;
    for (const QString& group : FGroups)
        prefix += group + u'/';
    // Each array with an index set replaces the whole prefix, since its own prefix is already a
    // full key: array "MGR/Log" at index 0 gives "MGR/Log/1/". An array not yet given an index
    // ends the walk.
    for (const TArray& array : FArrays) {
        if (array.index < 0)
            break;
        prefix = array.prefix + u'/' + QString::number(array.index + 1) + u'/';
    }
    return prefix;
}

// The inner NormalKey cleans the caller's key and the outer one cleans the join: prefix "MGR/"
// with "" gives "MGR".
QString TIniFile::FullKey(const QString& key) const { return NormalKey(Prefix() + NormalKey(key)); }

QVariant TIniFile::value(const QString& key, const QVariant& byDefault) const
{
    return FMap.value(FullKey(key), byDefault);
}

bool TIniFile::contains(const QString& key) const { return FMap.contains(FullKey(key)); }

void TIniFile::setValue(const QString& key, const QVariant& value)
{
    const QString full = FullKey(key);
    const auto it = FMap.constFind(full);
    // Storing an equal value of the same type changes nothing, so FChanged stays clear; a change
    // of type alone still counts.
    if (it != FMap.cend() && *it == value && it->typeId() == value.typeId())
        return;
    FMap.insert(full, value);
    FChanged = true;
}

void TIniFile::remove(const QString& key)
{
    const QString full = FullKey(key);
    // Removes full and every key below "full/". At the top level an empty key gives an empty
    // under, which every key starts with, so everything goes.
    const QString under = full.isEmpty() ? QString() : full + u'/';
    for (auto it = FMap.begin(); it != FMap.end();) {
        if (it.key() == full || it.key().startsWith(under)) {
            it = FMap.erase(it);
            FChanged = true;
        } else {
            ++it;
        }
    }
}

void TIniFile::beginGroup(const QString& prefix) { FGroups << NormalKey(prefix); }

void TIniFile::endGroup()
{
    if (!FGroups.isEmpty())
        FGroups.removeLast();
}

QStringList TIniFile::childKeys() const
{
    const QString prefix = NormalKey(Prefix());
    const QString under = prefix.isEmpty() ? QString() : prefix + u'/';
    QStringList keys;
    for (auto it = FMap.cbegin(); it != FMap.cend(); ++it)
        if (it.key().startsWith(under) && !QStringView(it.key()).sliced(under.size()).contains(u'/'))
            keys << it.key().sliced(under.size());
    return keys;
}

QStringList TIniFile::childGroups() const
{
    const QString prefix = NormalKey(Prefix());
    const QString under = prefix.isEmpty() ? QString() : prefix + u'/';
    QStringList groups;
    for (auto it = FMap.cbegin(); it != FMap.cend(); ++it) {
        if (!it.key().startsWith(under))
            continue;
        const qsizetype slash = it.key().indexOf(u'/', under.size());
        if (slash < 0)
            continue;
        // A group is the first path part below the prefix of any key that goes deeper. The check
        // against the last group drops repeats that sit next to each other, and removeDuplicates
        // drops any others.
        const QString group = it.key().sliced(under.size(), slash - under.size());
        if (groups.isEmpty() || groups.last() != group)
            groups << group;
    }
    groups.removeDuplicates();
    return groups;
}

int TIniFile::beginReadArray(const QString& prefix)
{
    const QString full = FullKey(prefix);
    // The size is read from "<prefix>/size", and a missing or non-numeric value gives 0. The entry
    // starts at index -1, so keys stay outside the array until setArrayIndex.
    const int size = FMap.value(full + u"/size"_s).toInt();
    FArrays.append({full, -1, size, false});
    return size;
}

void TIniFile::beginWriteArray(const QString& prefix, int size)
{
    const QString full = FullKey(prefix);
    // A negative size means no size was given: the size starts at 0 and grows with setArrayIndex.
    FArrays.append({full, -1, std::max(size, 0), true, size >= 0});
}

void TIniFile::setArrayIndex(int i)
{
    if (FArrays.isEmpty())
        return;
    TArray& array = FArrays.last();
    array.index = i;
    // Without a given size, the size becomes the highest index plus one: indices 0 and 2 give 3.
    if (array.writing && !array.sizeGiven)
        array.size = std::max(array.size, i + 1);
}

void TIniFile::endArray()
{
    if (FArrays.isEmpty())
        return;
    const TArray array = FArrays.takeLast();
    // A read array leaves nothing behind. A written one stores its size as text under
    // "<prefix>/size", and only a different size marks a change.
    if (!array.writing)
        return;
    const QString key = array.prefix + u"/size"_s;
    if (FMap.value(key).toString() != QString::number(array.size)) {
        FMap.insert(key, QString::number(array.size));
        FChanged = true;
    }
}

QByteArray TIniFile::Text() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePlainIni(buffer, FMap);
    return buffer.data();
}

void TIniFile::Save(std::optional<QFileDevice::Permissions> mode)
{
    // Nothing is written when nothing changed and the file exists, so a file that is absent is
    // still created.
    if (!FChanged && QFile::exists(FPath))
        return;
    WriteFileWhole(FPath, Text(), FWhat, mode);
    // Cleared only after WriteFileWhole returns, so if that call throws, the changes stay marked
    // for the next Save.
    FChanged = false;
}
