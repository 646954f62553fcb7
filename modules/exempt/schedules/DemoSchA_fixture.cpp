#include "modules/exempt/schedules/DemoSchA_fixture.h"

#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

// Five years, oldest first: (a) 2020 to (e) 2024.
void Years(std::initializer_list<TCalcElement*> elements, std::initializer_list<qint64> amounts)
{
    auto amount = amounts.begin();
    for (TCalcElement* element : elements)
        element->SetAmount(*amount++);
}

}  // namespace

void FillDemoSchA()
{
    TDm990SchA& a = *DmSchA();

    // Part I: line 7, supported by the public and by government grants.
    a.ceSchANonPriv->SetText(u"Support"_s);

    // Part II. Giving rose in the first pandemic year, eased as emergency
    // funds ended and has grown again with food prices; the county's grants
    // are public support in full.
    Years({a.ceA2PubSupGiftGrantPrior4, a.ceA2PubSupGiftGrantPrior3, a.ceA2PubSupGiftGrantPrior2,
           a.ceA2PubSupGiftGrantPrior1, a.ceA2PubSupGiftGrantCurYr},
          {2610400, 2455800, 2398200, 2582900, DemoSchA::GiftsCurYr});
    // Two donors gave more than 2 % of the five years' total support
    // (12,828,080): a family foundation 410,000 and a grocery chain 300,000.
    a.ceA2ExceedsPers2Pct->SetAmount(DemoSchA::ExcessContributions);
    Years({a.ceA2TotSupGrosIncPrior4, a.ceA2TotSupGrosIncPrior3, a.ceA2TotSupGrosIncPrior2,
           a.ceA2TotSupGrosIncPrior1, a.ceA2TotSupGrosIncCurYr},
          {3120, 2480, 4960, 7410, DemoSchA::InvestmentIncomeCurYr});
    Years({a.ceA2TotSupOthrIncPrior4, a.ceA2TotSupOthrIncPrior3, a.ceA2TotSupOthrIncPrior2,
           a.ceA2TotSupOthrIncPrior1, a.ceA2TotSupOthrIncCurYr},
          {2310, 2640, 2870, 2990, DemoSchA::OtherIncomeCurYr});
    TCalcSchedule& otherIncome = *a.soSchAOtherIncome170;
    otherIncome.Clear();
    const int row = otherIncome.AddRow();
    otherIncome.GetSchItem(row, u"Description")->SetText(u"Cardboard and pallet recycling"_s);
    otherIncome.GetSchItem(row, u"Amount")->SetAmount(DemoSchA::OtherIncomeCurYr);
    // Partner pantry fees and nutrition classes over the five years.
    a.ceA2GrossRcptFrRelAct->SetAmount(41200 + 44800 + 49300 + 52600 + DemoSchA::ProgramServiceCurYr);
    a.ceA2PublicSupPriorYr->SetText(u"98.04"_s);
    // The preparer's answer to line 16a, which the figures bear out.
    a.ceA23rdTestStopCurYr->SetText(u"Y"_s);
}
