/*
 * Picks where a paper return is mailed, from the corporation's state code and a size threshold.
 * Smaller corporations in the eastern list go to Kansas City. The rest of both lists go to Ogden's
 * street ZIP, and any other non-empty code goes to an Ogden post-office box. ForReturn derives the
 * threshold from the return's Schedule M-3 status and passes it to ForState. Centre cuts the
 * chosen city down to its name.
 */
#include "modules/corp/print/CorpIrsAddress.h"

#include "host/fedforms/DmSchM3.h"
#include "host/runtime/calc/CalcElement.h"
#include "modules/corp/core/DmCCalc.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The states whose smaller corporations file with the Kansas City centre;
// every other state files with Ogden whatever its size.
const char16_t* const IrsEasternStates[] = {
    u"CT", u"DE", u"DC", u"GA", u"IL", u"IN", u"KY", u"ME", u"MD", u"MA", u"MI", u"NH",
    u"NJ", u"NY", u"NC", u"OH", u"PA", u"RI", u"SC", u"TN", u"VT", u"VA", u"WV", u"WI",
};
const char16_t* const IrsWesternStates[] = {
    u"AL", u"AK", u"AZ", u"AR", u"CA", u"CO", u"FL", u"HI", u"ID", u"IA", u"KS", u"LA", u"MN", u"MS",
    u"MO", u"MT", u"NE", u"NV", u"NM", u"ND", u"OK", u"OR", u"SD", u"TX", u"UT", u"WA", u"WY",
};

bool IrsStateIn(const QString& state, const auto& states)
{
    return std::any_of(std::begin(states), std::end(states),
                       [&](const char16_t* code) { return state == QStringView(code); });
}

}  // namespace

namespace Rastin {

TIrsAddress TIrsAddress::ForState(const QString& stateCode, qint64 threshold)
{
    // Normalising first lets " ny " match "NY". An empty code yields the default address, whose
    // three strings are empty.
    const QString state = stateCode.trimmed().toUpper();
    if (state.isEmpty())
        return {};
    // ForReturn passes either the M-3 threshold or 0, so only a return not filing Schedule M-3 is
    // below it. An M-3 filer in NY goes to Ogden.
    if (IrsStateIn(state, IrsEasternStates) && threshold < TDmSchM3::M3FilingThreshhold)
        return {QString(), u"Kansas City, MO"_s, u"64999-0012"_s};
    if (IrsStateIn(state, IrsEasternStates) || IrsStateIn(state, IrsWesternStates))
        return {QString(), u"Ogden, UT"_s, u"84201-0012"_s};
    // A foreign address ("OC"), a U.S. possession or an overseas military
    // address.
    return {u"PO Box 409101"_s, u"Ogden, UT"_s, u"84409"_s};
}

TIrsAddress TIrsAddress::ForReturn(const TDmCClc& c)
{
    const qint64 threshold = c.MustFileM3() || c.VoluntaryM3Filer() ? TDmSchM3::M3FilingThreshhold : 0;
    return ForState(c.ceGenState->Text(), threshold);
}

// "Kansas City, MO" gives "Kansas City"; an empty City gives "".
QString TIrsAddress::Centre() const { return City.section(u',', 0, 0).trimmed(); }

}  // namespace Rastin
