#include "modules/exempt/efile/XmlStateList.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TStateCase {
    const char* Why;
    QString Text;
    QStringList Codes;
    bool Valid;
    QString Invalid;  // the words not known, last first
};

TEST(StateList, TheEnteredTextBecomesTheCodesInTheOrderEntered)
{
    const TStateCase cases[] = {
        {"codes and names in any case, commas and blanks mixed", u"NY, nj ,Ohio"_s, {u"NY"_s, u"NJ"_s, u"OH"_s},
         true, {}},
        {"a lower-case code, a mixed-case name, two commas, a second code", u"ca, Ohio,,TX"_s,
         {u"CA"_s, u"OH"_s, u"TX"_s}, true, {}},
        {"nothing known leaves nothing", u"ZZ,XX"_s, {}, false, u"XX,ZZ"_s},
        {"an unknown word between two codes goes, the codes keep their order", u"NY Gotham NJ"_s,
         {u"NY"_s, u"NJ"_s}, false, u"GOTHAM"_s},
        {"a two-word name never matches: its words are no states", u"New York, NJ"_s, {u"NJ"_s}, false,
         u"YORK,NEW"_s},
        {"a code entered twice is listed twice", u"MD,MD"_s, {u"MD"_s, u"MD"_s}, true, {}},
        {"blanks around the list name nothing wrong", u"  NY  "_s, {u"NY"_s}, true, {}},
        {"runs of blanks and commas separate once", u"NY ,  , ,OH"_s, {u"NY"_s, u"OH"_s}, true, {}},
    };
    for (const TStateCase& c : cases) {
        SCOPED_TRACE(c.Why);
        QStringList list{u"old"_s};
        MakeStateList(list, c.Text);
        EXPECT_EQ(list, c.Codes);
        QString invalid = u"stale"_s;
        EXPECT_EQ(AllStatesInFieldValid(c.Text, invalid), c.Valid);
        EXPECT_EQ(invalid, c.Invalid);
        EXPECT_EQ(AllStatesInFieldValid(c.Text), c.Valid);
    }
}

TEST(StateList, AnEmptyTextLeavesTheListAsItIs)
{
    QStringList list{u"NY"_s};
    MakeStateList(list, QString());
    EXPECT_EQ(list, QStringList{u"NY"_s});
    QString invalid = u"stale"_s;
    EXPECT_TRUE(AllStatesInFieldValid(QString(), invalid));
    EXPECT_TRUE(invalid.isEmpty());
}

// ---------------------------------------------------------- affiliates

TEST(AffiliateListing, TheListingPointsAtTheReturnsAffiliates)
{
    TEfileReturn fx;
    TxmAffiliateListing990 listing;
    listing.Create(u"AffiliateListing"_s, std::make_unique<TxmlFreeMe>());
    EXPECT_EQ(listing.Grid, fx.N.soAffiliates);
}

TEST(AffiliateListing, OnlyAGroupReturnNotForTheWholeGroupListsItsAffiliates)
{
    struct TCase {
        const char* Why;
        QString Group, AllIncluded;
        bool Listed;
    };
    const TCase cases[] = {
        {"not a group return", u"N"_s, u"N"_s, false},
        {"a group return for all affiliates", u"Y"_s, u"Y"_s, false},
        {"a group return whose answer is missing", u"Y"_s, QString(), false},
        {"a group return for some affiliates", u"Y"_s, u"N"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        TEfileReturn fx;
        TEfileReturn::SetRow(fx.N.soAffiliates, 0, {{u"Name", u"Eastside Pantry"_s}, {u"FEIN", u"52-7654321"_s}});
        TEfileReturn::SetRow(fx.N.soAffiliates, 1, {{u"Name", u"Westside Pantry"_s}, {u"FEIN", u"52-7654322"_s}});
        fx.N.ceGenGroupRet->SetText(c.Group);
        fx.N.ceGenAffilIncl->SetText(c.AllIncluded);
        auto r = fx.Make<T990xmlReturn>();
        EXPECT_EQ(r->IsAttached<TxmAffiliateListing990>(), c.Listed);
    }
}

}  // namespace
