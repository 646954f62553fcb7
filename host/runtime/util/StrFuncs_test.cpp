/*
 * Tests the StrFuncs helpers, mostly as tables of inputs and expected outputs. ExpectWraps runs
 * WrapCase rows through BreakupString, converting the expected literals into a QStringList with
 * Lines, and names the text and width of any failing row. The wrap tests pin breaks at blanks,
 * cuts of long words, which blanks are kept, paragraph handling and surrogate pairs. A property
 * check over several widths checks that no word is lost and that lines are filled greedily. City
 * lines, woMask, BustupNote, the ZIP and raw helpers, and phone display follow.
 */
#include "host/runtime/util/StrFuncs.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// -------------------------------------------------------------- BreakupString

struct WrapCase {
    const char16_t* text;
    int width;
    std::initializer_list<const char16_t*> expected;
};

QStringList Lines(std::initializer_list<const char16_t*> lines)
{
    QStringList out;
    for (const char16_t* line : lines)
        out << QString::fromUtf16(line);
    return out;
}

void ExpectWraps(std::initializer_list<WrapCase> cases)
{
    for (const WrapCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The whole list is compared at once, so a missing, extra or reordered line all fail the
        // row.
        EXPECT_EQ(BreakupString(text, c.width), Lines(c.expected))
            << "'" << text.toStdString() << "' at width " << c.width;
    }
}

TEST(BreakupString, BreaksAtBlanks)
{
    // "hello world" at width 11 gives 5 + 1 + 5 = 11, which fits exactly; at width 10 it breaks.
    ExpectWraps({
        {u"hello world", 20, {u"hello world"}},
        {u"hello world", 11, {u"hello world"}},   // exactly fits
        {u"hello world", 10, {u"hello", u"world"}},
        {u"hello world", 5, {u"hello", u"world"}},
        {u"the quick brown fox jumps", 10, {u"the quick", u"brown fox", u"jumps"}},
        {u"a b c d e", 3, {u"a b", u"c d", u"e"}},
    });
}

TEST(BreakupString, CutsWordsLongerThanALine)
{
    // At width 1 each letter becomes its own line; "abcdefg hi" at 5 joins the cut remainder "fg"
    // to "hi" because 2 + 1 + 2 = 5.
    ExpectWraps({
        {u"abcdefghijkl", 5, {u"abcde", u"fghij", u"kl"}},
        {u"abcdefghij", 5, {u"abcde", u"fghij"}},
        {u"ab abcdefghij", 5, {u"ab", u"abcde", u"fghij"}},
        {u"abcdefg hi", 5, {u"abcde", u"fg hi"}},
        {u"abc", 1, {u"a", u"b", u"c"}},
    });
}

TEST(BreakupString, DropsBlanksAtBreaksAndKeepsThemInsideALine)
{
    // A tab counts as a blank too; gaps of any length vanish at a break but stay whole inside a
    // line.
    ExpectWraps({
        {u"one     two", 5, {u"one", u"two"}},
        {u"one  two", 10, {u"one  two"}},
        {u"   padded   ", 10, {u"padded"}},
        {u"one \t two", 4, {u"one", u"two"}},
    });
}

TEST(BreakupString, LineBreaksStartNewLines)
{
    // Blanks at the start of a paragraph are dropped, and blank lines before and after the text go
    // with the trimming.
    ExpectWraps({
        {u"one\ntwo three", 20, {u"one", u"two three"}},
        {u"one\r\ntwo", 20, {u"one", u"two"}},
        {u"one\rtwo", 20, {u"one", u"two"}},
        {u"one\n\ntwo", 20, {u"one", u"", u"two"}},        // a blank line between paragraphs stays
        {u"one\n   \ntwo", 20, {u"one", u"", u"two"}},
        {u"\n\none\n\n", 20, {u"one"}},                     // but not around the text
        {u"one\n   two", 20, {u"one", u"two"}},
        {u"aaa bbb\nccc ddd", 3, {u"aaa", u"bbb", u"ccc", u"ddd"}},
    });
}

TEST(BreakupString, BlankTextGivesNoLines)
{
    // Blank text returns before the width is looked at, so a width of 0 or -1 still gives no
    // lines.
    ExpectWraps({
        {u"", 10, {}},
        {u"   ", 10, {}},
        {u" \n\t\r\n ", 10, {}},
        {u"", 0, {}},
        {u"  ", -1, {}},
    });
}

TEST(BreakupString, NoWidthGivesTheTrimmedTextAsOneLine)
{
    ExpectWraps({
        {u"  some text  ", 0, {u"some text"}},
        {u"some text", -5, {u"some text"}},
    });
}

TEST(BreakupString, NeverSplitsACharacterOutsideTheBasicPlane)
{
    // U+1F600 takes two UTF-16 units; a cut between them would leave broken text.
    const QString face = QString::fromUtf16(u"\U0001F600");
    // The word is six UTF-16 units, with the face's two halves at 2 and 3. A plain cut at width 3
    // would split them; the expected pieces are "ab", then the face with "c", then "d".
    const QString word = QStringLiteral("ab") + face + QStringLiteral("cd");
    const QStringList lines = BreakupString(word, 3);
    // Joining the lines checks that the cuts lost or duplicated nothing.
    EXPECT_EQ(lines.join(QString()), word);
    for (const QString& line : lines) {
        // ASSERT stops before back() and front() run on an empty line.
        ASSERT_FALSE(line.isEmpty());
        EXPECT_FALSE(line.back().isHighSurrogate()) << "line ends in half a character";
        EXPECT_FALSE(line.front().isLowSurrogate()) << "line starts with half a character";
    }
}

TEST(BreakupString, KeepsEveryWordAndFitsEveryWidth)
{
    const QString text = QStringLiteral(
        "Explanation of the change in accounting method: the organization moved "
        "from cash to accrual for its unrelated business income during the year, "
        "as shown on the attached statement.");
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // Seven widths from 12 to 54. The longest word, "organization", has 12 letters, so no word is
    // ever cut and the rejoined words must match the originals exactly.
    for (int width = 12; width <= 60; width += 7) {
        const QStringList lines = BreakupString(text, width);
        QStringList rejoined;
        for (const QString& line : lines) {
            EXPECT_LE(line.size(), width) << line.toStdString();
            // Every break must drop its blanks, so no line may begin or end with one.
            EXPECT_EQ(line, line.trimmed()) << "blank at an end of '" << line.toStdString() << "'";
            rejoined += line.split(u' ', Qt::SkipEmptyParts);
        }
        EXPECT_EQ(rejoined, words) << "width " << width;
        // Greedy: the next line's first word would not have fitted.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString next = lines[i + 1].section(u' ', 0, 0);
            // The + 1 stands for the single blank between words, which is the only gap this text
            // has.
            EXPECT_GT(lines[i].size() + 1 + next.size(), width) << "width " << width << " line " << i;
        }
    }
}

// ---------------------------------------------------------- strLeft, strRight

TEST(StrLeftRight, TakeCharactersFromEitherEnd)
{
    struct Case {
        const char16_t* text;
        int n;
        const char16_t* left;
        const char16_t* right;
    };
    // n past the length gives the whole text from either end; zero or negative gives "".
    const Case cases[] = {
        {u"abcdef", 3, u"abc", u"def"},
        {u"abcdef", 1, u"a", u"f"},
        {u"abcdef", 6, u"abcdef", u"abcdef"},
        {u"abcdef", 10, u"abcdef", u"abcdef"},
        {u"abcdef", 0, u"", u""},
        {u"abcdef", -1, u"", u""},
        {u"", 3, u"", u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(strLeft(text, c.n), QString::fromUtf16(c.left)) << c.n;
        EXPECT_EQ(strRight(text, c.n), QString::fromUtf16(c.right)) << c.n;
    }
}

// ------------------------------------------------------------------ city lines

struct CityCase {
    const char16_t* city;
    const char16_t* region;
    const char16_t* code;
    const char16_t* expected;
};

TEST(Csz, PutsTogetherTheUsCityLine)
{
    // A zip without a state still gets the comma after the city; all-blank parts give "".
    const CityCase cases[] = {
        {u"Springfield", u"IL", u"62701-1234", u"Springfield, IL 62701-1234"},
        {u"  Springfield ", u" IL ", u" 62701 ", u"Springfield, IL 62701"},
        {u"Springfield", u"IL", u"", u"Springfield, IL"},
        {u"Springfield", u"", u"", u"Springfield"},
        {u"Springfield", u" ", u" ", u"Springfield"},
        {u"", u"IL", u"62701", u"IL 62701"},
        {u"", u"IL", u"", u"IL"},
        {u"", u"", u"62701", u"62701"},
        {u"Springfield", u"", u"62701", u"Springfield, 62701"},
        {u"", u"", u"", u""},
        {u"  ", u"\t", u" ", u""},
    };
    for (const CityCase& c : cases)
        EXPECT_EQ(csz(QString::fromUtf16(c.city), QString::fromUtf16(c.region), QString::fromUtf16(c.code)),
                  QString::fromUtf16(c.expected));
}

TEST(Cpz, PutsTogetherTheForeignCityLine)
{
    // The foreign line uses the same joining rules as csz, so a missing province leaves "London,
    // SW1A 1AA".
    const CityCase cases[] = {
        {u"Toronto", u"ON", u"M5V 2T6", u"Toronto, ON M5V 2T6"},
        {u" Toronto ", u" ON ", u" M5V 2T6 ", u"Toronto, ON M5V 2T6"},
        {u"London", u"", u"SW1A 1AA", u"London, SW1A 1AA"},
        {u"Bern", u"", u"", u"Bern"},
        {u"", u"Bavaria", u"80331", u"Bavaria 80331"},
        {u"", u"", u"", u""},
    };
    for (const CityCase& c : cases)
        EXPECT_EQ(cpz(QString::fromUtf16(c.city), QString::fromUtf16(c.region), QString::fromUtf16(c.code)),
                  QString::fromUtf16(c.expected));
}

} // namespace

TEST(Cpcz, PutsTheCountryNameAfterTheForeignCityLine)
{
    // The country name follows the postal code after one blank, with no comma.
    EXPECT_EQ(cpcz(u"Toronto"_s, u"ON"_s, u"CA"_s, u"M5V 2T6"_s), u"Toronto, ON M5V 2T6 Canada");
    // An unknown code prints as typed, nothing is dropped.
    EXPECT_EQ(cpcz(u"Bern"_s, QString(), u"QQ"_s, QString()), u"Bern QQ");
    EXPECT_EQ(cpcz(QString(), QString(), u"GM"_s, QString()), u"Germany");
    // An empty country adds nothing, leaving the city line as it is.
    EXPECT_EQ(cpcz(u"Bern"_s, QString(), QString(), u"3000"_s), u"Bern, 3000");
}

TEST(WoMask, DropsEveryCharacterOfTheSet)
{
    EXPECT_EQ(woMask(u"12-3456789"_s, u"-"_s), u"123456789");
    EXPECT_EQ(woMask(u"---"_s, u"-"_s), u"");
    EXPECT_EQ(woMask(u"P"_s, u"P"_s), u"");
    EXPECT_EQ(woMask(u"P01234567"_s, u"P"_s), u"01234567");
    // Every character of the set is dropped wherever it occurs, blanks included.
    EXPECT_EQ(woMask(u"(555) 123-4567"_s, u"() -"_s), u"5551234567");
}

TEST(BustupNote, FirstLineNarrowerThanTheRest)
{
    // "Jonathan Q." is 11 characters, too wide for the first line's 10; the rest is rewrapped at
    // 40 and fits one line.
    EXPECT_EQ(BustupNote(u"Jonathan Q. Whitmoreland"_s, 10, 40),
              (QStringList{u"Jonathan"_s, u"Q. Whitmoreland"_s}));
    EXPECT_EQ(BustupNote(u"Short"_s, 10, 40), QStringList{u"Short"_s});
    EXPECT_TRUE(BustupNote(u"   "_s, 30, 30).isEmpty());
    // With equal widths the first wrap is returned as is: 35 characters at 30 give "Food for every
    // family in the" and "county".
    EXPECT_EQ(BustupNote(u"Food for every family in the county"_s, 30, 30).size(), 2);
}

TEST(ZipAndRawText, FormatAndStrip)
{
    struct Case {
        QString Zip, Printed;
    };
    // Letters keep "SW1A 1AA" as typed; four digits are neither ZIP layout and stay as they are.
    const Case cases[] = {
        {u"123456789"_s, u"12345-6789"_s}, {u"12345-6789"_s, u"12345-6789"_s}, {u" 12345 "_s, u"12345"_s},
        {u"SW1A 1AA"_s, u"SW1A 1AA"_s},    {u"1234"_s, u"1234"_s},             {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetZip(c.Zip), c.Printed) << c.Zip.toStdString();
    EXPECT_EQ(RawZip(u"12345-6789"_s), u"123456789"_s);
    EXPECT_EQ(RawPhone(u"(555) 123-4567"_s), u"5551234567"_s);
    EXPECT_EQ(RawEIN(u"12-3456789"_s), u"123456789"_s);
    EXPECT_EQ(RawEIN(u"990-EZ"_s), u"990EZ"_s);
    EXPECT_TRUE(InDollarList(u"990"_s, u"$990$990EZ$"_s));
    EXPECT_FALSE(InDollarList(u"99"_s, u"$990$990EZ$"_s));
    // An empty name is refused even though "$$" holds two adjacent dollar signs.
    EXPECT_FALSE(InDollarList(QString(), u"$$"_s));
}

// One telephone layout wherever a number is shown or printed, however the
// screen that took it laid it out.
TEST(PhoneDisplay, TenDigitsReadAsTheFormsPrintThemAndAnythingElseAsTyped)
{
    // The plus sign and the "x" keep those numbers as typed; "555-0101" has seven digits, not ten,
    // and also stays as typed.
    const std::pair<QString, QString> cases[] = {
        {u"(410)555-0101"_s, u"410-555-0101"_s},
        {u"410-555-0101"_s, u"410-555-0101"_s},
        {u"(410) 555-0101"_s, u"410-555-0101"_s},
        {u"410.555.0101"_s, u"410-555-0101"_s},
        {u"4105550101"_s, u"410-555-0101"_s},
        {u" 410-555-0101 "_s, u"410-555-0101"_s},
        {u"410-555-0101 x12"_s, u"410-555-0101 x12"_s},
        {u"+44 20 7946 0018"_s, u"+44 20 7946 0018"_s},
        {u"555-0101"_s, u"555-0101"_s},
        {QString(), QString()},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(PhoneDisplay(typed), shown) << typed.toStdString();
}
