/*
 * Checks the state and country code lists and their lookups. Each test pins one list's size, ends
 * and order, or one lookup's answers. Every entry is parsed by SplitEntry into a name and a code
 * that must be two upper-case letters and unique within its list. Each listed code must then be
 * accepted and map back to its name, also when trimmed or in another case. The table cases pin
 * what is refused: empty, blank, one- and three-letter codes, codes of the other list, and "OC"
 * once foreign addresses are refused.
 */
#include "host/runtime/util/StateCodes.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

namespace {

struct Entry {
    QString name;
    QString code;
};

// "Name\tCODE", with exactly one tab and a two-letter upper-case code.
Entry SplitEntry(const QString& entry)
{
    // Splitting on the tab gives exactly two parts only when the entry holds one tab; a second tab
    // gives three parts and fails the check.
    const QStringList parts = entry.split(u'\t');
    EXPECT_EQ(parts.size(), 2) << entry.toStdString();
    // An empty Entry lets the calling loop go on to the next entry instead of stopping the whole
    // test at the first malformed one.
    if (parts.size() != 2)
        return {};
    EXPECT_EQ(parts[1].size(), 2) << entry.toStdString();
    EXPECT_EQ(parts[1], parts[1].toUpper()) << entry.toStdString();
    EXPECT_FALSE(parts[0].isEmpty()) << entry.toStdString();
    return {parts[0], parts[1]};
}

// ----------------------------------------------------------------- states

TEST(StateCodes, ListsTheIrsStatesInOrder)
{
    const QStringList& list = StateCodes();
    // ASSERT stops the test on a wrong count, so first() and last() below never run on an empty
    // list.
    ASSERT_EQ(list.size(), 62);
    EXPECT_EQ(list.first(), u"Alabama\tAL");
    EXPECT_EQ(list.last(), u"Armed Forces Pacific\tAP");
    EXPECT_TRUE(list.contains(QStringLiteral("District of Columbia\tDC")));
    EXPECT_TRUE(list.contains(QStringLiteral("Puerto Rico\tPR")));
    EXPECT_TRUE(list.contains(QStringLiteral("U.S. Virgin Islands\tVI")));
    // The armed-forces codes must come after all the states, as in the IRS order.
    EXPECT_LT(list.indexOf(QStringLiteral("Wyoming\tWY")), list.indexOf(QStringLiteral("Armed Forces Europe\tAE")));
    // Comparing addresses, not contents: a second call must hand back the very same list object.
    EXPECT_EQ(&StateCodes(), &list) << "built once, not per call";
}

TEST(StateCodes, EveryListedCodeLooksUpToItsName)
{
    QSet<QString> seen;
    for (const QString& entry : StateCodes()) {
        const Entry e = SplitEntry(entry);
        // The set catches a code listed twice, which would make one of its two names unreachable
        // by lookup.
        EXPECT_FALSE(seen.contains(e.code)) << "duplicate " << e.code.toStdString();
        seen.insert(e.code);
        // allowForeign is false here, so each code must be accepted by the state list alone,
        // without help from "OC".
        EXPECT_TRUE(GoodStateCode(e.code, false)) << e.code.toStdString();
        EXPECT_TRUE(GoodStateCode(e.code.toLower(), false)) << e.code.toStdString();
        EXPECT_EQ(StateCodeToName(e.code), e.name);
    }
}

TEST(GoodStateCode, AcceptsListedCodesTrimmedAndInAnyCase)
{
    struct Case {
        const char16_t* code;
        bool allowForeign;
        bool expected;
    };
    // " TX " must pass once trimmed, but "C A" keeps its inner blank after trimming and is
    // refused; "UK" is in neither state list.
    const Case cases[] = {
        {u"CA", true, true},
        {u"ca", true, true},
        {u"Ny", false, true},
        {u" TX ", false, true},
        {u"DC", false, true},
        {u"AP", false, true},
        {u"OC", true, true},     // foreign address
        {u" oc", true, true},
        {u"OC", false, false},
        {u"XX", true, false},
        {u"UK", true, false},    // a country code, not a state
        {u"", true, false},
        {u"  ", true, false},
        {u"C", true, false},
        {u"CAL", true, false},
        {u"C A", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GoodStateCode(QString::fromUtf16(c.code), c.allowForeign), c.expected)
            << "'" << QString::fromUtf16(c.code).toStdString() << "' foreign " << c.allowForeign;
    // Called without the second argument, so this pins the default of allowForeign as true.
    EXPECT_TRUE(GoodStateCode(QStringLiteral("OC"))) << "foreign addresses are allowed unless refused";
}

TEST(StateCodeToName, NamesKnownCodesOnly)
{
    EXPECT_EQ(StateCodeToName(QStringLiteral("ca")), u"California");
    EXPECT_EQ(StateCodeToName(QStringLiteral(" AS ")), u"American Samoa");
    EXPECT_EQ(StateCodeToName(QStringLiteral("MP")), u"Commonwealth of the Northern Mariana Islands");
    EXPECT_EQ(StateCodeToName(QStringLiteral("XX")), u"");
    // "OC" passes GoodStateCode with foreign allowed, yet it is not a listed state and so has no
    // name.
    EXPECT_EQ(StateCodeToName(QStringLiteral("OC")), u"");
    EXPECT_EQ(StateCodeToName(QString()), u"");
    EXPECT_EQ(StateCodeToName(QStringLiteral("Calif")), u"");
}

// --------------------------------------------------------------- countries

TEST(CountryCodes, ListsTheIrsCountriesInOrder)
{
    const QStringList& list = CountryCodes();
    ASSERT_EQ(list.size(), 258);
    EXPECT_EQ(list.first(), u"Afghanistan\tAF");
    EXPECT_EQ(list.last(), u"Zimbabwe\tZI");
    EXPECT_TRUE(list.contains(QStringLiteral("Canada\tCA")));
    // "OC" is a real entry of the country list, where it reads as a country name rather than a
    // state.
    EXPECT_TRUE(list.contains(QStringLiteral("Other Country\tOC")));
}

TEST(CountryCodes, EveryListedCodeLooksUpToItsName)
{
    QSet<QString> seen;
    for (const QString& entry : CountryCodes()) {
        const Entry e = SplitEntry(entry);
        EXPECT_FALSE(seen.contains(e.code)) << "duplicate " << e.code.toStdString();
        seen.insert(e.code);
        EXPECT_TRUE(GoodCountryCode(e.code)) << e.code.toStdString();
        // The code is looked up in lower case, so this also checks that country lookups ignore
        // case.
        EXPECT_EQ(CountryCodeToName(e.code.toLower()), e.name);
    }
}

TEST(CountryCodeToName, KeepsCountriesApartFromStates)
{
    // The same two letters mean different places in the two lists.
    EXPECT_EQ(CountryCodeToName(QStringLiteral("AS")), u"Australia");
    // "AS" is in both lists with different names, so each lookup must search only its own list.
    EXPECT_EQ(StateCodeToName(QStringLiteral("AS")), u"American Samoa");
    EXPECT_EQ(CountryCodeToName(QStringLiteral("CA")), u"Canada");
    EXPECT_EQ(CountryCodeToName(QStringLiteral(" gm ")), u"Germany");
    EXPECT_EQ(CountryCodeToName(QStringLiteral("QQ")), u"");
    EXPECT_EQ(CountryCodeToName(QString()), u"");
    EXPECT_FALSE(GoodCountryCode(QStringLiteral("QQ")));
    EXPECT_FALSE(GoodCountryCode(QStringLiteral("")));
    EXPECT_FALSE(GoodCountryCode(QStringLiteral("CAN")));
    EXPECT_TRUE(GoodCountryCode(QStringLiteral(" mx ")));
}

TEST(ExpandCountryNames, NamesTheCountryWithinTheColumn)
{
    EXPECT_EQ(ExpandCountryNames(QStringLiteral("CA"), 35), u"Canada");
    // The expected text is built from CountryCodeToName itself, so the test pins only the cut to
    // 12 characters, not the name's spelling.
    EXPECT_EQ(ExpandCountryNames(QStringLiteral("UK"), 12), CountryCodeToName(QStringLiteral("UK")).left(12));
    // An unknown code comes back trimmed but keeps the case it was typed in.
    EXPECT_EQ(ExpandCountryNames(QStringLiteral(" qq "), 12), u"qq");
    EXPECT_EQ(ExpandCountryNames(QString(), 12), u"");
    EXPECT_EQ(ExpandCountryNames(QStringLiteral(" us "), 20), u"United States");
    // "United States" has 13 characters, so at width 12 the expected result is the code "US", not
    // a 12-character cut as for "UK" above.
    EXPECT_EQ(ExpandCountryNames(QStringLiteral("US"), 12), u"US");
}

// Where any country may be the answer the United States comes first, so
// typing "U" or "US" lands on it; the foreign list stays without it.
TEST(AllCountryCodes, OfferTheUnitedStatesFirst)
{
    EXPECT_EQ(AllCountryCodes().first(), u"United States\tUS");
    // The all-countries list is the foreign list plus exactly one entry, the United States.
    EXPECT_EQ(AllCountryCodes().size(), CountryCodes().size() + 1);
    EXPECT_TRUE(GoodAllCountriesCode(QStringLiteral(" us ")));
    EXPECT_TRUE(GoodAllCountriesCode(QStringLiteral("CA")));
    EXPECT_FALSE(GoodAllCountriesCode(QStringLiteral("USA")));
    EXPECT_FALSE(GoodAllCountriesCode(QString()));
    // "US" exists only in the all-countries list; the foreign list must still refuse it.
    EXPECT_FALSE(GoodCountryCode(QStringLiteral("US")));
}

} // namespace
