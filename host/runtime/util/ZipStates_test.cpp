#include "host/runtime/util/ZipStates.h"

#include "host/runtime/util/StateCodes.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

TEST(ZipStates, ZipCodeAgainstState)
{
    struct Case {
        QString zip, state;
        bool fits;
    } cases[] = {
        {u"21401"_s, u"MD"_s, true},
        {u"62701-1234"_s, u"IL"_s, true},
        {u"627011234"_s, u"il"_s, true},      // the state as typed
        {u"62701"_s, u"IN"_s, false},
        {u"10001"_s, u"NJ"_s, false},
        {u"00501"_s, u"NY"_s, true},          // the IRS at Holtsville
        {u"05501"_s, u"MA"_s, true},          // Andover, inside Vermont's run
        {u"05501"_s, u"VT"_s, false},
        {u"20101"_s, u"VA"_s, true},          // Dulles, inside the District's run
        {u"20101"_s, u"DC"_s, false},
        {u"73301"_s, u"TX"_s, true},          // Austin, inside Oklahoma's run
        {u"73301"_s, u"OK"_s, false},
        {u"96799"_s, u"AS"_s, true},          // shared with Hawaii
        {u"96799"_s, u"HI"_s, true},
        {u"96910"_s, u"GU"_s, true},
        {u"99501"_s, u"AK"_s, true},
        {u"99201"_s, u"AK"_s, false},
        {u"09012"_s, u"AE"_s, true},
        {u"00123"_s, u"MA"_s, false},         // a prefix no state uses
        // What the check cannot judge passes: its own checks speak.
        {QString(), u"MD"_s, true},
        {u"21401"_s, QString(), true},
        {u"21401"_s, u"OC"_s, true},          // a foreign address
        {u"2140"_s, u"TX"_s, true},
        {u"21A01"_s, u"TX"_s, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZipFitsState(c.zip, c.state), c.fits) << c.zip.toStdString() << " " << c.state.toStdString();
}

TEST(ZipStates, StatesOfAPrefix)
{
    EXPECT_EQ(StatesOfZip(u"21401"_s), QStringList{u"MD"_s});
    EXPECT_EQ(StatesOfZip(u"96799"_s), (QStringList{u"HI"_s, u"AS"_s}));
    EXPECT_EQ(StatesOfZip(u"96960"_s).size(), 5);
    EXPECT_TRUE(StatesOfZip(u"00100"_s).isEmpty());
    EXPECT_TRUE(StatesOfZip(u"12"_s).isEmpty());
    EXPECT_TRUE(StatesOfZip(u"x2345"_s).isEmpty());
}

// Every state, territory and armed-forces code a client may be given is
// covered, and the table names no code the state list lacks: a code missing
// from the table would never be checked, one misspelt would never match.
TEST(ZipStates, TableCoversEveryStateCode)
{
    QSet<QString> inTable;
    for (int prefix = 0; prefix <= 999; ++prefix)
        for (const QString& state : StatesOfZip(QString::number(prefix).rightJustified(3, u'0') + u"01"_s)) {
            EXPECT_TRUE(GoodStateCode(state, false)) << state.toStdString();
            inTable.insert(state);
        }
    for (const QString& entry : StateCodes()) {
        const QString code = entry.section(u'\t', 1);
        EXPECT_TRUE(inTable.contains(code)) << code.toStdString();
    }
}

}  // namespace
