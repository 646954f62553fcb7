#include "host/app/efile/IrsTypes.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TTextCase {
    QString in;
    QString out;
};

TEST(IrsTypes, NameControlsFollowTheIrsRules)
{
    const TTextCase cases[] = {
        {u"Acme Foundation"_s, u"ACME"_s},
        {u"The Flower Shop"_s, u"FLOW"_s},         // "The" goes when more than one word follows
        {u"The Hague"_s, u"THEH"_s},               // and stays before one word
        {u"A & B Corp"_s, u"A&BC"_s},
        {u"St. Mary's Church"_s, u"STMA"_s},
        {u"1st Avenue Trust"_s, u"1STA"_s},
        {u"Co-Op Grocers"_s, u"CO-O"_s},
        {u"Caf\u00e9 \u00c9toile"_s, u"CAFE"_s},
        {u"  Ox  "_s, u"OX"_s},
        {u"<>"_s, u""_s},
    };
    for (const TTextCase& c : cases)
        EXPECT_EQ(IrsNameControl(c.in), c.out) << c.in.toStdString();
}

TEST(IrsTypes, NamesKeepOnlyWhatTheirTypeAllows)
{
    const TTextCase business[] = {
        {u"Smith & Sons, Inc."_s, u"Smith & Sons Inc"_s},
        {u"\"Best\" <Friends>"_s, u"Best Friends"_s},
        {u"O'Neil (Parish #2)"_s, u"O'Neil (Parish #2)"_s},
        {u"A/B  Partners"_s, u"A B Partners"_s},
        {u"Z\u00fcrich \u2013 Gen\u00e8ve"_s, u"Zurich - Geneve"_s},
        {u" \t "_s, u""_s},
    };
    for (const TTextCase& c : business)
        EXPECT_EQ(IrsBusinessNameLine(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(IrsBusinessNameLine(u"c/o Doe 100%"_s, true), u"c/o Doe 100%"_s) << "line 2 allows / and %";

    const TTextCase cities[] = {
        {u"St. Louis"_s, u"St Louis"_s},
        {u"Winston-Salem"_s, u"Winston Salem"_s},
        {u"O'Fallon"_s, u"OFallon"_s},
        {u"Coeur d\u2019Al\u00e8ne"_s, u"Coeur dAlene"_s},
        {u"Rancho Santa Margarita Valley"_s, u"Rancho Santa Margarita"_s},  // 22 characters at most
    };
    for (const TTextCase& c : cities)
        EXPECT_EQ(IrsCity(c.in), c.out) << c.in.toStdString();

    EXPECT_EQ(IrsStreet(u"-#12 Elm St., Apt. 3"_s).first, u"12 Elm St Apt 3"_s) << "starts with a letter or digit";
    EXPECT_EQ(IrsStreet(u"1/2 Main St"_s).first, u"1/2 Main St"_s);
}

// A person's name goes into its type only as typed: a character the type
// refuses, or a name too long for it, is a problem the check names, and the
// writer never drops, spells out or cuts a character.
TEST(IrsTypes, PersonNamesTheTypeCannotTakeAreReportedNotCut)
{
    const QString longName = u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s;  // 53 characters
    const struct {
        QString in;
        TPersonNameType type;
        QString out;
        QString problem;  // a piece of the problem, empty for none
    } cases[] = {
        {u"  Ann   O'Brien-Smith 3  "_s, TPersonNameType::Name, u"Ann O'Brien-Smith 3"_s, {}},
        {u"Maximilian Alexander Bartholomew V"_s, TPersonNameType::Name, u"Maximilian Alexander Bartholomew V"_s, {}},
        {u"   "_s, TPersonNameType::Name, u""_s, {}},
        {u"Jos\u00e9 O'Brien, Jr."_s, TPersonNameType::Name, u"Jos\u00e9 O'Brien, Jr."_s,
         u"cannot take \"\u00e9\", \",\" or \".\""_s},
        {u"\u674e\u5c0f\u9f8d"_s, TPersonNameType::Name, u"\u674e\u5c0f\u9f8d"_s,
         u"cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\""_s},
        {u"Wei  \u674e"_s, TPersonNameType::Name, u"Wei \u674e"_s, u"cannot take \"\u674e\""_s},
        {u"Lee \U00020000"_s, TPersonNameType::Name, u"Lee \U00020000"_s, u"cannot take \"\U00020000\""_s},
        {u"\u0391\u03bd\u03bd\u03b1 Roe"_s, TPersonNameType::Name, u"\u0391\u03bd\u03bd\u03b1 Roe"_s,
         u"cannot take \"\u0391\""_s},
        {longName, TPersonNameType::Name, longName, u"53 characters"_s},
        {longName + u'&', TPersonNameType::Name, longName + u'&', u"cannot take \"&\", and it is 54 characters"_s},
        // First and last names: letters and hyphens only, 20 at most.
        {u"Mary-Ann"_s, TPersonNameType::FirstOrLast, u"Mary-Ann"_s, {}},
        {u"O'Brien"_s, TPersonNameType::FirstOrLast, u"O'Brien"_s, u"cannot take \"'\""_s},
        {u"John 3rd"_s, TPersonNameType::FirstOrLast, u"John 3rd"_s, u"cannot take \"3\""_s},
        {u"Bartholomew-Alexander"_s, TPersonNameType::FirstOrLast, u"Bartholomew-Alexander"_s,
         u"21 characters"_s},
    };
    for (const auto& c : cases) {
        const QString problem = IrsPersonNameProblem(c.in, c.type);
        EXPECT_EQ(IrsPersonName(c.in, c.type), c.out) << c.in.toStdString();
        if (c.problem.isEmpty())
            EXPECT_EQ(problem, QString()) << c.in.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.problem)) << c.in.toStdString() << ": " << problem.toStdString();
    }
    EXPECT_TRUE(IrsPersonNameRule().contains(u"35 characters"));
    EXPECT_TRUE(IrsPersonNameRule(TPersonNameType::FirstOrLast).contains(u"20 characters"));
}

// Each character against the IRS's person-name patterns: the ones they take
// pass and are written unchanged; each other one is named in the problem
// (a character that does not show by what it is) and is still written as
// typed, never spelt out ("&" as "and") or dropped.
TEST(IrsTypes, EachCharacterOfAPersonsNameIsTakenOrNamed)
{
    const struct {
        QString c;
        QString named;      // in the problem; empty: the type takes it
        QString namedPart;  // for a first or last name, when it differs
    } characters[] = {
        {u"Q"_s, {}, {}},
        {u"q"_s, {}, {}},
        {u"-"_s, {}, {}},
        {u"7"_s, {}, u"\"7\""_s},
        {u"'"_s, {}, u"\"'\""_s},
        {u"&"_s, u"\"&\""_s, {}},
        {u"<"_s, u"\"<\""_s, {}},
        {u">"_s, u"\">\""_s, {}},
        {u"\t"_s, u"a tab"_s, {}},
        {u"\n"_s, u"a line break"_s, {}},
        {u"\u00a0"_s, u"a non-breaking blank"_s, {}},
        {u"\u200b"_s, u"the invisible character U+200B"_s, {}},
        {u"."_s, u"\".\""_s, {}},
        {u","_s, u"\",\""_s, {}},
        {u"/"_s, u"\"/\""_s, {}},
        {u"#"_s, u"\"#\""_s, {}},
        {u"("_s, u"\"(\""_s, {}},
        {u"\""_s, u"\"\"\""_s, {}},
        {u"\u2019"_s, u"\"\u2019\""_s, {}},
        {u"\u00e9"_s, u"\"\u00e9\""_s, {}},
        {u"\u00df"_s, u"\"\u00df\""_s, {}},
        {u"\u674e"_s, u"\"\u674e\""_s, {}},
    };
    for (const auto& ch : characters)
        for (const TPersonNameType type : {TPersonNameType::Name, TPersonNameType::FirstOrLast}) {
            const QString name = u"Ann"_s + ch.c + u"Lee"_s;
            const QString named =
                type == TPersonNameType::FirstOrLast && !ch.namedPart.isEmpty() ? ch.namedPart : ch.named;
            const QString problem = IrsPersonNameProblem(name, type);
            const std::string what = "U+" + QString::number(ch.c[0].unicode(), 16).toStdString() +
                                     (type == TPersonNameType::Name ? " in a name" : " in a first or last name");
            EXPECT_EQ(IrsPersonName(name, type), name) << what;
            if (named.isEmpty())
                EXPECT_EQ(problem, QString()) << what;
            else
                EXPECT_EQ(problem, u"the IRS cannot take "_s + named) << what;
        }
}

TEST(IrsTypes, TooLongNamesContinueOnTheSecondLine)
{
    const QString seventyFive = QString(u"Word "_s).repeated(15).trimmed();  // 74 characters
    auto [one, two] = IrsBusinessName(seventyFive + u" More"_s);
    EXPECT_EQ(one, seventyFive);
    EXPECT_EQ(two, u"More"_s);

    // A second line given stays; the first is cut at a word.
    std::tie(one, two) = IrsBusinessName(seventyFive + u" More"_s, u"DBA Shop"_s);
    EXPECT_EQ(one, seventyFive);
    EXPECT_EQ(two, u"DBA Shop"_s);

    // A name only on the second line becomes the first.
    std::tie(one, two) = IrsBusinessName(u""_s, u"Second/Line"_s);
    EXPECT_EQ(one, u"Second Line"_s);
    EXPECT_EQ(two, u""_s);

    // One word longer than the line is cut, not lost.
    const QString word = QString(80, u'A');
    std::tie(one, two) = IrsBusinessName(word);
    EXPECT_EQ(one, QString(75, u'A'));
    EXPECT_EQ(two, u"AAAAA"_s);
}

TEST(IrsTypes, AmountsDatesAndNumbers)
{
    const TTextCase amounts[] = {
        {u"1234"_s, u"1234"_s},       {u"$1,234.49"_s, u"1234"_s}, {u"1234.5"_s, u"1235"_s},
        {u"-1234.5"_s, u"-1235"_s},   {u"(75)"_s, u"-75"_s},       {u" 0 "_s, u"0"_s},
        {u""_s, u""_s},               {u"N/A"_s, u"N/A"_s},        {u"12abc"_s, u"12abc"_s},
        // Beyond what an amount holds: passed on as typed, never a figure of its own.
        {u"9223372036854775807"_s, u"9223372036854775807"_s},
        {u" 9223372036854775808 "_s, u"9223372036854775808"_s},
        {u"-9223372036854775808"_s, u"-9223372036854775808"_s},
        {u"$99,999,999,999,999,999,999"_s, u"$99,999,999,999,999,999,999"_s},
    };
    for (const TTextCase& c : amounts)
        EXPECT_EQ(IrsAmount(c.in), c.out) << c.in.toStdString();

    const TTextCase dates[] = {
        {u"1/5/24"_s, u"2024-01-05"_s},     {u"01/05/2024"_s, u"2024-01-05"_s}, {u"2024-01-05"_s, u"2024-01-05"_s},
        {u"010524"_s, u"2024-01-05"_s},     {u"02/30/2024"_s, u""_s},           {u"soon"_s, u""_s},
        {u""_s, u""_s},
    };
    for (const TTextCase& c : dates)
        EXPECT_EQ(IrsDate(c.in), c.out) << c.in.toStdString();

    EXPECT_EQ(IrsPhone(u"+1 (555) 123-4567"_s), u"5551234567"_s);
    EXPECT_EQ(IrsPhone(u"555-1234"_s), u"5551234"_s) << "too short: passed on, the IRS says so";
    EXPECT_EQ(IrsDigits(u"12-3456789"_s), u"123456789"_s);

    EXPECT_EQ(IrsRatio(0.455), u"0.45500"_s);
    EXPECT_EQ(IrsRatio(1.0), u"1.00000"_s);
    EXPECT_EQ(IrsRatio(-0.000001), u"0.00000"_s) << "no negative zero";
    EXPECT_EQ(IrsRatio(0.123456, 2), u"0.12"_s);

    EXPECT_EQ(IrsCountry(u"fr"_s), u"FR"_s);
    EXPECT_EQ(IrsCountry(u"France"_s), u"FR"_s);
    EXPECT_EQ(IrsCountry(u"Atlantis"_s), u"ATLANTIS"_s) << "unknown: passed on";
    EXPECT_EQ(IrsState(u" ny "_s), u"NY"_s);
}

TEST(IrsTypes, ValuesTheirTypeRefusesAreNamedWithTheReason)
{
    struct TCase {
        QString element;
        QString text;
        QString problem;
    };
    const TCase cases[] = {
        {u"TotalAmt"_s, u"$1,234.60"_s, {}},  // rounded to whole dollars
        {u"TotalAmt"_s, u"(500)"_s, {}},
        {u"TotalAmt"_s, u"12a"_s, u"it is no amount"_s},
        {u"TotalAmt"_s, u"99999999999999999999"_s, u"it is beyond the amounts the IRS takes"_s},
        {u"TotalAmt"_s, u"999999999999999"_s, {}},
        {u"TotalAmt"_s, u"1000000000000000"_s, u"it is beyond the amounts the IRS takes"_s},
        {u"EmployeeCnt"_s, u"many"_s, u"it is no amount"_s},
        {u"EIN"_s, u"12-3456789"_s, {}},
        {u"PartnershipEIN"_s, u"12-34567890"_s, u"it has 10 digits where the IRS takes nine"_s},
        {u"SSN"_s, u"123-45-678"_s, u"it has 8 digits where the IRS takes nine"_s},
        {u"IncorporationDt"_s, u"04/12/2001"_s, {}},
        {u"IncorporationDt"_s, u"13/45/2001"_s, u"it is no date"_s},
        {u"Desc"_s, u"anything at all"_s, {}},
        {u"TotalAmt"_s, u"  "_s, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IrsValueProblem(c.element, c.text), c.problem) << c.element.toStdString() << " " << c.text.toStdString();

    const QString words20 = u"Harbor Marine Supply "_s.repeated(5).trimmed();  // 104 characters
    const TTextCase names[] = {
        {u"Harbor Marine Services, Inc."_s, {}},
        {u"\u4e2d\u6587\u540d"_s, u"none of its characters is one a business name may hold"_s},
        {u"\u6e2f\u53e3 Group"_s,
         u"the IRS cannot take \"\u6e2f\u53e3\". The IRS takes letters A-Z, digits, blanks and # - ( ) & '"_s},
        {u"Caf\u00e9 du Port"_s, {}},  // an accent has its plain letter
        {words20, {}},  // continues on the second line
        {words20 + u' ' + words20, u"it is longer than the two lines of 75 characters the IRS takes"_s},
    };
    for (const TTextCase& c : names)
        EXPECT_EQ(IrsBusinessNameProblem(c.in), c.out) << c.in.toStdString();
}

// A name the IRS takes only changed is shown as it goes out; one it takes
// as typed, or not at all, gives nothing here.
TEST(IrsTypes, ABusinessNameChangedOnTheWayOutIsShownAsItGoesOut)
{
    const QString words20 = u"Harbor Marine Supply "_s.repeated(5).trimmed();
    struct TCase {
        QString line1;
        QString line2;
        QString written;
    };
    const TCase cases[] = {
        {u"Harbor Marine Services"_s, {}, {}},
        {u"  Harbor Marine Services  "_s, {}, u"\"Harbor Marine Services\""_s},
        {u"Harbor Marine Services "_s, u"  "_s, u"\"Harbor Marine Services\""_s},
        {u"Harbor Fund"_s, u" c/o Trust"_s, u"\"Harbor Fund\" / \"c/o Trust\""_s},
        {u"Harbor Fund"_s, u"  "_s, {}},
        {u"Alpha <Beta> Fund"_s, {}, u"\"Alpha Beta Fund\""_s},
        {u"Alpha\tBeta Fund"_s, {}, u"\"Alpha Beta Fund\""_s},
        {u"Caf\u00e9 Ni\u00f1o Fundaci\u00f3n"_s, {}, u"\"Cafe Nino Fundacion\""_s},
        {u"Acme Relief Inc."_s, {}, u"\"Acme Relief Inc\""_s},
        {u"Acme  Relief"_s, {}, u"\"Acme Relief\""_s},
        {u"Harbor Fund"_s, u"c/o 50% Trust"_s, {}},
        {u"Harbor Fund"_s, u"c/o Trust, Inc."_s, u"\"Harbor Fund\" / \"c/o Trust Inc\""_s},
        {words20, {}, u"\"%1\" / \"%2\""_s.arg(words20.left(69), words20.mid(70))},
        {u"\u4e2d\u6587\u540d"_s, {}, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IrsBusinessNameChange(c.line1, c.line2), c.written) << c.line1.toStdString();
}

TEST(IrsTypes, TimestampsCarryTheirOffset)
{
    const QDateTime east(QDate(2024, 3, 15), QTime(9, 5, 7, 250), QTimeZone(-5 * 3600));
    EXPECT_EQ(IrsTimestamp(east), u"2024-03-15T09:05:07-05:00"_s);
    const QDateTime utc(QDate(2024, 3, 15), QTime(14, 5, 7), Qt::UTC);
    EXPECT_EQ(IrsTimestamp(utc), u"2024-03-15T14:05:07+00:00"_s);
    const QDateTime india(QDate(2024, 3, 15), QTime(19, 35, 7), QTimeZone(5 * 3600 + 1800));
    EXPECT_EQ(IrsTimestamp(india), u"2024-03-15T19:35:07+05:30"_s);
}

TEST(IrsTypes, TextThatXmlCannotCarryIsDropped)
{
    EXPECT_EQ(XmlSafeText(u"plain"_s), u"plain"_s);
    EXPECT_EQ(XmlSafeText(u"a\u0001b\u000bc\td\ne"_s), u"abc\td\ne"_s);
    const QChar lone[] = {QChar(0xD800), u'x'};
    EXPECT_EQ(XmlSafeText(QStringView(lone, 2)), u"x"_s);
    EXPECT_EQ(XmlSafeText(u"\U0001F600 ok"_s), u"\U0001F600 ok"_s) << "a character outside the BMP is XML";
    EXPECT_EQ(IrsText(u"\U0001F600 ok"_s), u"ok"_s) << "but no IRS text";
}

TEST(IrsTypes, YesMeansYOrX)
{
    for (const QString& yes : {u"Y"_s, u"y"_s, u"X"_s, u" x "_s})
        EXPECT_TRUE(IsYes(yes)) << yes.toStdString();
    for (const QString& no : {u"N"_s, u""_s, u"Yes"_s, u"1"_s})
        EXPECT_FALSE(IsYes(no)) << no.toStdString();
}

}  // namespace

// A title (PersonTitleType: the keyboard's printable characters) and a name
// on one line (NameLine1Type: letters, hyphens, "&", "#" and "<") against
// the IRS's patterns: what they take is written unchanged, anything else is
// named in the problem and still written as typed, never folded ("é" as
// "e") or dropped.
TEST(IrsTypes, EachCharacterOfATitleOrANameLineIsTakenOrNamed)
{
    const struct {
        QString c;
        QString title;     // named in a title's problem; empty: taken
        QString nameLine;  // the same in a name line
    } characters[] = {
        {u"Q"_s, {}, {}},
        {u"-"_s, {}, {}},
        {u"&"_s, {}, {}},
        {u"#"_s, {}, {}},
        {u"<"_s, {}, {}},
        {u">"_s, {}, u"\">\""_s},
        {u"7"_s, {}, u"\"7\""_s},
        {u"'"_s, {}, u"\"'\""_s},
        {u"."_s, {}, u"\".\""_s},
        {u"~"_s, {}, u"\"~\""_s},
        {u"\t"_s, u"a tab"_s, u"a tab"_s},
        {u"\u00a0"_s, u"a non-breaking blank"_s, u"a non-breaking blank"_s},
        {u"\u00e9"_s, u"\"\u00e9\""_s, u"\"\u00e9\""_s},
        {u"\u2019"_s, u"\"\u2019\""_s, u"\"\u2019\""_s},
        {u"\u674e"_s, u"\"\u674e\""_s, u"\"\u674e\""_s},
    };
    for (const auto& ch : characters) {
        const QString text = u"Ann"_s + ch.c + u"Lee"_s;
        const std::string what = "U+" + QString::number(ch.c[0].unicode(), 16).toStdString();
        EXPECT_EQ(IrsPersonTitle(text), text) << what;
        EXPECT_EQ(IrsPersonName(text, TPersonNameType::NameLine1), text) << what;
        const QString title = IrsPersonTitleProblem(text);
        const QString line = IrsPersonNameProblem(text, TPersonNameType::NameLine1);
        EXPECT_EQ(title, ch.title.isEmpty() ? QString() : u"the IRS cannot take "_s + ch.title) << what;
        EXPECT_EQ(line, ch.nameLine.isEmpty() ? QString() : u"the IRS cannot take "_s + ch.nameLine) << what;
    }
    // Their length, blanks made single, and the name line's first letter.
    EXPECT_EQ(IrsPersonTitleProblem(QString(36, u'T')), u"it is 36 characters long"_s);
    EXPECT_EQ(IrsPersonTitleProblem(u"  Chief   Financial Officer "_s), QString());
    EXPECT_EQ(IrsPersonTitle(u"  Chief   Financial Officer "_s), u"Chief Financial Officer"_s);
    EXPECT_EQ(IrsPersonNameProblem(u"-Lee"_s, TPersonNameType::NameLine1), u"it does not begin with a letter"_s);
}
