/*
 * Defines Schedule B's module: its calc tree of rule answers and contributor table, and the rules
 * that decide whether the organization files the schedule. The first instance made becomes the
 * global Dm990SchB, and the destructor clears that global only if it belongs to the instance being
 * destroyed. A registrar hooks the main module's Schedule B answer and rollover step to this
 * module. FileB combines the rule answers with the organization kind that SchBKind reads from the
 * exempt section. The free functions decide the 990-EZ's Item H from the main module's answer, its
 * total contributions and the general rule.
 */
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcItem.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Null until a module is made; every use in this file checks it first.
TDm990SchB* Dm990SchB = nullptr;

TDm990SchB* DmSchB() { return Dm990SchB; }

// The tree names each element after the member it binds, so the two cannot drift apart.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// The FileB hook reads Dm990SchB at each call, so a module made after connecting is still used;
// while none exists the main module's own answer is returned.
const TScheduleModuleRegistrar RegisteredDm990SchB(ScheduleModule(u"Dm990SchB"_s, Dm990SchB,
    [](TDmNClc& main) {
        // Without the module the return's own answer to "Schedule B
        // required" stands, as it does before the module is made.
        main.Neighbours.SchB.FileB = [&main] {
            return Dm990SchB ? Dm990SchB->FileB(main.ExemptStatus()) : main.ceGenSchB->AsBoolean();
        };
        main.RolloverSteps.SchB = ModuleStep(Dm990SchB, &TDm990SchB::Rollover);
    }));

}  // namespace

// Example: with no Yes on the main module, contributions of 5000 and an empty general rule, this
// is true; with 4999 in contributions it is false.
bool SchBGeneralRuleUnanswered(const TDmNClc& main)
{
    return !main.ceGenSchB->AsBoolean() && main.ccPg1TotCont->AsAmount() >= 5000 && Dm990SchB
           && Dm990SchB->ceBrbGen->IsEmpty();
}

bool SchBNotRequiredChecked(const TDmNClc& main)
{
    // Checked when the main module does not say Yes and the general rule is not left open, e.g.
    // contributions of 4999 with no answers.
    return !main.ceGenSchB->AsBoolean() && !SchBGeneralRuleUnanswered(main);
}

// An exact, case-sensitive comparison; any other text, including an empty one, is Other.
TSchBKind SchBKind(const QString& exemptStatus)
{
    if (exemptStatus == u"501(c)(3)")
        return TSchBKind::C3;
    if (exemptStatus == u"501(c)(7)" || exemptStatus == u"501(c)(8)" || exemptStatus == u"501(c)(10)")
        return TSchBKind::C7810;
    return TSchBKind::Other;
}

TDm990SchB::TDm990SchB() : TControlledDataModule(u"Dm990SchB"_s)
{
    InitializeCalcComponent();
    // A later instance leaves the global alone.
    if (!Dm990SchB)
        Dm990SchB = this;
}

TDm990SchB::~TDm990SchB()
{
    if (Dm990SchB == this)
        Dm990SchB = nullptr;
}

void TDm990SchB::InitializeCalcComponent()
{
    // The table's columns are defined in this order.
    std::vector<TCalcDef> columns = Cols(
         {u"TypeOfName", u"Name", u"Addr1", u"Addr2", u"City", u"State", u"Zip", u"Province", u"Country", u"ForZip",
          u"Cont", u"Type", u"Desc1", u"Desc2", u"Desc3", u"Desc4", u"Desc5", u"FMV", u"Date", u"Purpose1", u"Use1",
          u"Held1", u"TransfereeType", u"Transferee1", u"TransfereeAddr", u"TransfereeCity", u"TransfereeState",
          u"TransfereeZip", u"TransfereeProvince", u"TransfereeCountry", u"TransfereeForZip", u"Relation1"});
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SchB$"_s, u"ioSchB"_s, &ioSchB, {
                EL(ceBrbGen), EL(ceBrbSpec1), EL(ceBrbSpec2), EL(ceBrbSpec2Amt), EL(ceBrbSpec3), EL(ceBrbSpec3Amt)}),
            Table(u"SchBDonors$"_s, u"ioSchBDonors"_s, &ioSchBDonors, u"soSchBDonors"_s, &soSchBDonors,
                  std::move(columns)),
        }),
    });
}

QString TDm990SchB::Cell(int row, QStringView column) const { return soSchBDonors->GetSchItem(row, column)->Text(); }

// Example: a 501(c)(3) with General Rule Yes and Spec1 empty gets false; a 501(c)(7) with nothing
// answered gets true, through the final line.
bool TDm990SchB::FileB(const QString& exemptStatus) const
{
    const TSchBKind kind = SchBKind(exemptStatus);
    if (ceBrbGen->AsBoolean())
        // A 501(c)(3) that has not yet said whether it is under the special
        // rule has not settled what it lists.
        return !(kind == TSchBKind::C3 && ceBrbSpec1->IsEmpty());
    // A special rule answered Yes puts the schedule on the return (its page
    // 1 at least): the 990-EZ must not say it is not required.
    if (ceBrbSpec1->AsBoolean() || ceBrbSpec2->AsBoolean() || ceBrbSpec3->AsBoolean())
        return true;
    return kind == TSchBKind::C7810 && ceBrbSpec3->IsEmpty();
}

// With no main module the status is empty, so the kind is Other.
bool TDm990SchB::FileB() const { return FileB(DmNClc ? DmNClc->ExemptStatus() : QString()); }

bool TDm990SchB::InputSchBGetInUse() const
{
    return ceBrbGen->AsBoolean() || ceBrbSpec1->AsBoolean() || ceBrbSpec2->AsBoolean() || ceBrbSpec3->AsBoolean();
}

bool TDm990SchB::IsNonCash(int row) const { return Cell(row, u"Type") == u"NonCash"; }

bool TDm990SchB::IsPartIII(int row) const
{
    // A contribution under 1000 is never in Part III; at 1000 or more, any one filled gift-detail
    // column puts it there.
    if (soSchBDonors->GetSchItem(row, u"Cont")->AsAmount() < 1000)
        return false;
    for (QStringView column : {u"Purpose1", u"Use1", u"Held1", u"Transferee1"})
        if (!soSchBDonors->GetSchItem(row, column)->IsEmpty())
            return true;
    return false;
}

void TDm990SchB::Rollover()
{
    // Only the four Y/N answers are listed to carry.
    ioSchB->Rollover({ceBrbGen, ceBrbSpec1, ceBrbSpec2, ceBrbSpec3});
    // These contributor columns are kept in each row.
    soSchBDonors->KeepColumns({u"TypeOfName"_s, u"Name"_s, u"Type"_s, u"Addr1"_s, u"City"_s, u"State"_s, u"Zip"_s,
                               u"Province"_s, u"Country"_s, u"ForZip"_s});
}
