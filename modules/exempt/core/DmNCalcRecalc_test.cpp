// The whole-return recalculation and the grid entries: the order of their
// steps (the neighbours' stand-ins record theirs), which grids a sender
// recalculates, and what reaches the neighbours.

#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptNeighbours_fixture.h"
#include "modules/exempt/core/ScheduleCells_fixture.h"

#include "host/runtime/util/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// ---------------------------------------------------------------- RecalcAll's order

struct TOrderCase {
    // Each case's Name is both its printed form and its generated test name.
    const char* Name;
    // Compared exactly against the return-type field: the cases below show that a trailing blank
    // or a lower-case letter selects no branch at all.
    const char16_t* ReturnType;
    bool File990EZ;
    const char16_t* Status;
    // The full list of recorded neighbour calls, with the three opening steps that Steps() always
    // prepends.
    QStringList Steps;
    // Which figures existed when Schedule D's last parts ran: the full
    // form's total revenue, the short form's.
    const char16_t* FiguresAtSchD11;
};

// Makes gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const TOrderCase& c, std::ostream* out) { *out << c.Name; }

// Recorded at the start of every RecalcAll, even when the return type matches nothing. The year
// dates are derived from the fiscal year end 12/31/24, and the corporate info joins the name,
// second name and EIN with '|'.
const QStringList Opening = {u"Fed.SetFYDates(2024-01-01-2024-12-31)"_s,
                             u"Fed.SetCorpInfo(Acme Foundation|Scholarship Fund|52-1234567||)"_s,
                             u"990T.Calc4562ForPage1990T"_s};

// Builds an expected call list by appending a case's own steps after the shared opening, so that
// an empty list still expects the opening three.
QStringList Steps(std::initializer_list<const char16_t*> more)
{
    QStringList steps = Opening;
    for (const char16_t* step : more)
        steps << QString::fromUtf16(step);
    return steps;
}

class RecalcAllOrder : public testing::TestWithParam<TOrderCase> {};

// Runs one return type through RecalcAll and compares the neighbours' recorded calls with the
// case. It also samples the two revenue totals at the moment the last Schedule D step runs, which
// shows which figures were computed before that step.
TEST_P(RecalcAllOrder, FollowsTheReturnType)
{
    const TOrderCase& c = GetParam();
    TDmNClc n;
    // The recorder takes over the data module's neighbour hooks, so each call is appended to
    // neighbours.Calls instead of reaching a real schedule.
    TRecordedNeighbours neighbours(n.Neighbours);
    // Schedule C parts 1 and 3 are reported in use and part 2 is not. That is why the expected
    // steps run SchC.Part1 and SchC.Part3 but no Part2.
    neighbours.SchC1InUse = true;
    neighbours.SchC3InUse = true;
    // Stays "not run" for every case in which SchD.11to13 is never called, such as the 990-T and
    // the unmatched types.
    QString figures = u"not run"_s;
    neighbours.During = [&](const QString& step) {
        if (step == u"SchD.11to13")
            figures = u"990 %1, EZ %2"_s.arg(n.cervTotal->Text(), n.cePgZ1TotRev->Text());
    };

    n.ceGenName->SetText(u"Acme Foundation"_s);
    n.ceGenName2->SetText(u"Scholarship Fund"_s);
    n.ceGenEIN->SetText(u"52-1234567"_s);
    n.ceFYEnd->SetText(u"12/31/24"_s);
    n.ceGenReturnType->SetText(QString::fromUtf16(c.ReturnType));
    n.ceFile990EZ->SetBoolean(c.File990EZ);
    n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
    // The 990's other contributions (100) and the preparer's page-one override (200) are kept
    // distinct. For Form990, "990 100, EZ " shows the short form's total empty; for Form990EZ,
    // "990 100, EZ 200" shows it set.
    n.cecntOther->SetText(u"100"_s);
    n.ccPg1TotContOvr->SetText(u"200"_s);

    n.RecalcAll();
    EXPECT_EQ(neighbours.Calls, c.Steps);
    EXPECT_EQ(figures, QString::fromUtf16(c.FiguresAtSchD11));
    // Whatever the branch, RecalcAll must leave the calculation bracket closed.
    EXPECT_FALSE(n.CalcLayer->InCalculations());
}

// A 501(c)(3) 990 runs Schedule A's parts, a 4947(a)(1) short form adds Schedule B's own step, and
// a 501(c)(4) skips Schedule A. A 990-T runs only its own calculation after the opening steps.
INSTANTIATE_TEST_SUITE_P(
    ReturnTypes, RecalcAllOrder,
    testing::Values(
        TOrderCase{"Form990", u"990", false, u"501(c)(3)",
                   Steps({u"SchD.3to5", u"SchD.6to10", u"SchA.Part2", u"SchA.Part3", u"SchA.Part5", u"SchC.InUse1",
                          u"SchC.Part1", u"SchC.InUse2", u"SchC.InUse3", u"SchC.Part3", u"SchD.11to13"}),
                   u"990 100, EZ "},
        // the short form still runs Schedules A, C and D; Schedule B's answer is its own step; its
        // line 1 is the preparer's own figure, the 990's beside it
        TOrderCase{"Form990EZ", u"990", true, u"4947(a)(1)",
                   Steps({u"SchD.3to5", u"SchD.6to10", u"SchB.FileB", u"SchA.Part2", u"SchA.Part3", u"SchA.Part5",
                          u"SchC.InUse1", u"SchC.Part1", u"SchC.InUse2", u"SchC.InUse3", u"SchC.Part3",
                          u"SchD.11to13"}),
                   u"990 100, EZ 200"},
        TOrderCase{"Social_welfare_has_no_Schedule_A", u"990", false, u"501(c)(4)",
                   Steps({u"SchD.3to5", u"SchD.6to10", u"SchC.InUse1", u"SchC.Part1", u"SchC.InUse2", u"SchC.InUse3",
                          u"SchC.Part3", u"SchD.11to13"}),
                   u"990 100, EZ "},
        TOrderCase{"Form990T", u"990T", false, u"501(c)(3)", Steps({u"990T.Calc990T"}), u"not run"},
        TOrderCase{"NoType", u"", false, u"501(c)(3)", Steps({}), u"not run"},
        // return types are compared exactly
        TOrderCase{"TypeWithBlank", u"990 ", false, u"501(c)(3)", Steps({}), u"not run"},
        TOrderCase{"LowerCase990T", u"990t", false, u"501(c)(3)", Steps({}), u"not run"}),
    [](const testing::TestParamInfo<TOrderCase>& info) { return std::string(info.param.Name); });

// With a 990-T, neither revenue total, the C3/4947 flag nor the Part V Schedule O answer is
// written, even though the inputs that feed them are set.
TEST(RecalcAll, A990TComputesNoneOfThe990sFigures)
{
    TDmNClc n;
    TRecordedNeighbours neighbours(n.Neighbours);
    n.ceGenReturnType->SetText(u"990T"_s);
    n.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    n.cecntOther->SetText(u"100"_s);
    n.ccPg1TotContOvr->SetText(u"200"_s);
    n.RecalcAll();
    EXPECT_EQ(n.cervTotal->Text(), QString());
    EXPECT_EQ(n.cePgZ1TotRev->Text(), QString());
    EXPECT_EQ(n.cersIsC3or4947->Text(), QString());
    EXPECT_EQ(n.ce990part5SchOcb->Text(), QString());
}

// The hook checks InCalculations at every recorded step and collects any step that ran outside the
// bracket. The streamed message names those steps if there are any.
TEST(RecalcAll, StepsRunInsideTheCalculationBracket)
{
    TDmNClc n;
    TRecordedNeighbours neighbours(n.Neighbours);
    n.ceGenReturnType->SetText(u"990"_s);
    QStringList outside;
    neighbours.During = [&](const QString& step) {
        if (!n.CalcLayer->InCalculations())
            outside << step;
    };
    n.RecalcAll();
    EXPECT_FALSE(neighbours.Calls.isEmpty());
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u", "_s).toStdString();
    EXPECT_FALSE(n.CalcLayer->InCalculations());
}

// The fiscal year begin (07/01/23, from the 06/30/24 end) is computed in the opening steps, before
// the failing Schedule D step. So it survives the exception, and the thrown error still leaves the
// bracket closed.
TEST(RecalcAll, AFailingStepClosesTheBracketAndKeepsWhatWasComputed)
{
    TDmNClc n;
    TRecordedNeighbours neighbours(n.Neighbours);
    n.ceGenReturnType->SetText(u"990"_s);
    n.ceFYEnd->SetText(u"06/30/24"_s);
    neighbours.During = [](const QString& step) {
        if (step == u"SchD.6to10")
            throw ECalcError(u"Schedule D failed"_s);
    };
    EXPECT_THROW(n.RecalcAll(), ECalcError);
    EXPECT_FALSE(n.CalcLayer->InCalculations());
    EXPECT_EQ(n.ceFYBegin->Text(), u"07/01/23"_s);
    // The failing step is the last one recorded, so nothing after it ran.
    EXPECT_EQ(neighbours.Calls.last(), u"SchD.6to10"_s);

    // and the next recalculation runs whole
    neighbours.During = nullptr;
    neighbours.Calls.clear();
    n.RecalcAll();
    EXPECT_EQ(neighbours.Calls.last(), u"SchD.11to13"_s);
}

// One data module is reused for all the cases, so each RecalcAll must overwrite the previous
// answer. An "N" for filing last year needs the explanation whatever follows, while an empty or
// lower-case "n" answer does not.
TEST(RecalcAll, PartVNeedsAScheduleOExplanation)
{
    struct TCase {
        const char16_t* Filed990;
        const char16_t* License;
        const char16_t* Form720;
        bool Needed;
    };
    TDmNClc n;
    n.ceGenReturnType->SetText(u"990"_s);
    for (const TCase& c : {TCase{u"N", u"", u"", true}, TCase{u"Y", u"Y", u"Y", true}, TCase{u"Y", u"N", u"N", true},
                           TCase{u"Y", u"N", u"Y", false}, TCase{u"", u"", u"", false},
                           TCase{u"n", u"", u"", false}}) {
        n.ceifFiled990ThisYear->SetText(QString::fromUtf16(c.Filed990));
        n.ce990LicSts->SetText(QString::fromUtf16(c.License));
        n.ce990IndoorTan720->SetText(QString::fromUtf16(c.Form720));
        n.RecalcAll();
        // The failure message names the three inputs, because the loop runs in a single test.
        EXPECT_EQ(n.ce990part5SchOcb->Text(), c.Needed ? u"Y"_s : u"N"_s)
            << QString::fromUtf16(c.Filed990).toStdString() << "/" << QString::fromUtf16(c.License).toStdString()
            << "/" << QString::fromUtf16(c.Form720).toStdString();
    }
}

// 501(c)(4) gives "N" for the C3/4947 flag, while 501(k) gives "Y". The status text is therefore
// not matched only against the two names in the flag.
TEST(RecalcAll, SchedulesAAndCNeedTheirOrganizations)
{
    TDmNClc n;
    n.ceGenReturnType->SetText(u"990"_s);
    n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    n.RecalcAll();
    EXPECT_EQ(n.cersIsC3or4947->Text(), u"N"_s);
    n.ceGenExemptStatus->SetText(u"501(k)"_s);
    n.RecalcAll();
    EXPECT_EQ(n.cersIsC3or4947->Text(), u"Y"_s);
}

// Without the Schedule C module's own tests, its parts run by the return's answers.
TEST(RecalcAll, ScheduleCPartsRunByTheReturnsAnswers)
{
    // Status, short-form choice and the four yes/no answers for one recalculation, with the
    // Schedule C parts expected to run in order.
    struct TCase {
        const char16_t* Status;
        bool EZ;
        const char16_t* Campaign;
        const char16_t* Lobby;
        const char16_t* Sec6033;
        const char16_t* UBI1000;
        QStringList Parts;
    };
    TDmNClc n;
    QStringList parts;
    // Replacing the three part hooks records only which parts ran; the parts' own figures are not
    // exercised.
    n.Neighbours.SchC.CalcSchCpart1 = [&] { parts << u"1"_s; };
    n.Neighbours.SchC.CalcSchCpart2 = [&] { parts << u"2"_s; };
    n.Neighbours.SchC.CalcSchCpart3 = [&] { parts << u"3"_s; };
    n.ceGenReturnType->SetText(u"990"_s);
    // For example, a 501(c)(6) with a section 6033 answer of "N" and unrelated business income
    // over 1000 gets part 3 only on the short form. With those answers reversed, it gets no part
    // even on the short form.
    for (const TCase& c : {
             TCase{u"501(c)(3)", false, u"Y", u"Y", u"Y", u"", {u"1"_s, u"2"_s}},
             TCase{u"4947(a)(1)", false, u"N", u"Y", u"", u"", {u"2"_s}},
             TCase{u"501(c)(4)", false, u"", u"Y", u"Y", u"", {u"3"_s}},
             TCase{u"501(c)(5)", false, u"", u"", u"Y", u"", {u"3"_s}},
             TCase{u"501(c)(6)", false, u"", u"", u"N", u"Y", {}},
             TCase{u"501(c)(6)", true, u"", u"", u"N", u"Y", {u"3"_s}},
             TCase{u"501(c)(6)", true, u"", u"", u"Y", u"N", {}},
             TCase{u"501(c)(7)", false, u"Y", u"", u"Y", u"", {u"1"_s}},
         }) {
        // Cleared per case because the hooks append into the one list shared by every iteration.
        parts.clear();
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        n.ceFile990EZ->SetBoolean(c.EZ);
        n.cersCampaign->SetText(QString::fromUtf16(c.Campaign));
        n.cersLobby->SetText(QString::fromUtf16(c.Lobby));
        n.cersSec6033->SetText(QString::fromUtf16(c.Sec6033));
        n.cePgZ2UBI1000->SetText(QString::fromUtf16(c.UBI1000));
        n.RecalcAll();
        EXPECT_EQ(parts, c.Parts) << QString::fromUtf16(c.Status).toStdString() << (c.EZ ? " 990-EZ" : "");
    }
}

// ---------------------------------------------------------------- the neighbours' least behaviour

TEST(RecalcAll, Without990TTheDepreciationIsTheOverrideElseTheManualElseTheCalculatedFigure)
{
    // Three sources for the depreciation line, tried as override first, then manual entry, then
    // calculated figure, with the value expected in the grid's Depreciation column.
    struct TCase {
        const char16_t* Override;
        const char16_t* Manual;
        const char16_t* Calculated;
        const char16_t* Depreciation;
    };
    for (const TCase& c : {TCase{u"64300", u"100", u"200", u"64300"}, TCase{u"", u"100", u"200", u"100"},
                           TCase{u"", u"", u"200", u"200"}, TCase{u"", u"", u"", u""}}) {
        // A fresh data module for each case, so the "stale" seed is the only prior value the
        // calculation can overwrite.
        TDmNClc n;
        n.ceGenReturnType->SetText(u"990T"_s);  // for every return type
        // Gives the functional-expense grid its initial row so that row 0 exists to be written.
        n.csFuncExp->ClientInit(false);
        n.soFuncExp->GetSchItem(0, u"Depreciation")->SetText(u"stale"_s);
        n.ceDeprOvr->SetText(QString::fromUtf16(c.Override));
        n.ceDeprMan->SetText(QString::fromUtf16(c.Manual));
        n.ccDeprClc->SetText(QString::fromUtf16(c.Calculated));
        // With all three sources empty, the expected text is empty, so the stale value is cleared
        // rather than kept.
        n.RecalcAll();
        EXPECT_EQ(n.soFuncExp->GetSchItem(0, u"Depreciation")->Text(), QString::fromUtf16(c.Depreciation));
    }

    // a return that never had a functional-expense grid gets none for nothing
    TDmNClc empty;
    // Without ClientInit the grid has no rows, and RecalcAll must not add one just to hold an
    // empty depreciation.
    empty.RecalcAll();
    EXPECT_EQ(empty.soFuncExp->RowCount(), 0);
}

// Net land and buildings are 1402600 cost minus 850100 accumulated depreciation, which is 552500.
// With no other assets entered, total assets equal that figure.
TEST(RecalcAll, WithoutScheduleDLandAndBuildingsAreCostLessDepreciation)
{
    TDmNClc n;
    n.ceGenReturnType->SetText(u"990"_s);
    n.ce3IVFA->SetText(u"1402600"_s);
    n.ce3IVFAAccumDepr->SetText(u"850100"_s);
    n.RecalcAll();
    EXPECT_EQ(n.cc3IVNetFAB->Text(), u"552500"_s);
    EXPECT_EQ(n.cc3IVTotAssetsB->Text(), u"552500"_s);

    // Schedule D's own figure when it is loaded
    n.Neighbours.SchD.CalcSchD6to10 = [&n] { n.cc3IVNetFAB->SetText(u"1"_s); };
    n.RecalcAll();
    EXPECT_EQ(n.cc3IVTotAssetsB->Text(), u"1"_s);
}

// ---------------------------------------------------------------- the grid entries

TEST(CalculateAllSchedules, CallsTheNeighboursInOrderWithTheSender)
{
    TDmNClc n;
    TRecordedNeighbours neighbours(n.Neighbours);
    neighbours.ExpectedSender = n.csEmpComp;
    n.CalculateAllSchedules(n.csEmpComp);
    EXPECT_EQ(neighbours.Calls,
              QStringList({u"SchA.CalcSimpleSchedules(same)"_s, u"990T.CalcSimpleSchedules(same)"_s,
                           u"SchD.CalculateAllSchedules(same)"_s, u"SchA.CalculateAllSchedules(same)"_s,
                           u"SchF.CalculateAllSchedules(same)"_s, u"SchG.CalculateAllSchedules(same)"_s,
                           u"SchL.CalculateAllSchedules(same)"_s, u"SchM.CalculateAllSchedules(same)"_s,
                           // Form 3115 is always recalculated whole
                           u"Fed.3115(null)"_s, u"Fed.8936(same)"_s, u"Fed.8941(same)"_s,
                           u"990T.CalculateAllSchedules(same)"_s}));

    neighbours.Calls.clear();
    // The simple-schedule entry reaches only Schedule A and the 990-T, and passes a null sender
    // through unchanged.
    n.CalcSimpleSchedules(nullptr);
    EXPECT_EQ(neighbours.Calls,
              QStringList({u"SchA.CalcSimpleSchedules(null)"_s, u"990T.CalcSimpleSchedules(null)"_s}));
}

// One grid each: an entry that changes between two recalculations and the
// return's figure that shows whether the grid was recalculated.
struct TProbe {
    // Appears in failure messages and is matched against the sender cases' Recalculated names.
    const char* Name;
    // Writes one value into the grid's first row, or into a plain entry field, so that the
    // dependent figure changes when the grid is recalculated.
    std::function<void(TDmNClc&, const char16_t*)> Enter;
    // The return's figure derived from that entry; a change in its text shows that the grid was
    // recalculated.
    std::function<const ICalcElement*(TDmNClc&)> Figure;
};

const std::vector<TProbe>& Probes()
{
    // Built once on first use and shared by every sender case.
    static const std::vector<TProbe> probes = {
        {"AssetSales", [](TDmNClc& n, const char16_t* v) { SetRow(n.soAssetSales, 0, {{u"Price", v}}); },
         [](TDmNClc& n) { return n.ccPg1NetFromSales; }},
        {"OthExp", [](TDmNClc& n, const char16_t* v) { SetRow(n.soOthExp, 0, {{u"PrgSrv", v}}); },
         [](TDmNClc& n) { return n.cePgZ1OtherExp; }},
        {"EmpComp", [](TDmNClc& n, const char16_t* v) { SetRow(n.soEmpComp, 0, {{u"Comp", v}}); },
         [](TDmNClc& n) { return n.ceecTotComp; }},
        {"Contractor", [](TDmNClc& n, const char16_t* v) { SetRow(n.soContractor, 0, {{u"Comp", v}}); },
         [](TDmNClc& n) { return n.ceccOver100Gclc; }},
        {"PrgSrvRev", [](TDmNClc& n, const char16_t* v) { SetRow(n.soPrgSrvRev, 0, {{u"Total", v}}); },
         [](TDmNClc& n) { return n.cepsrSchTot; }},
        {"MiscRev", [](TDmNClc& n, const char16_t* v) { SetRow(n.soMiscRev, 0, {{u"Total", v}}); },
         [](TDmNClc& n) { return n.cemrSchTot; }},
        {"OthChanges", [](TDmNClc& n, const char16_t* v) { SetRow(n.soOthChanges, 0, {{u"Amount", v}}); },
         [](TDmNClc& n) { return n.ccPg1Changes; }},
        {"OthAss", [](TDmNClc& n, const char16_t* v) { SetRow(n.soOthAss, 0, {{u"Amount", v}}); },
         [](TDmNClc& n) { return n.cc3IVOtherAssetsB; }},
        {"OthLiab", [](TDmNClc& n, const char16_t* v) { SetRow(n.soOthLiab, 0, {{u"Amount", v}}); },
         [](TDmNClc& n) { return n.cc3IVOtherLiabB; }},
        {"EZOthRevenue", [](TDmNClc& n, const char16_t* v) { SetRow(n.soEZOthRevenue, 0, {{u"Amount", v}}); },
         [](TDmNClc& n) { return n.cePg1OtherRevClc; }},
        {"GrantAlloc", [](TDmNClc& n, const char16_t* v) { SetRow(n.soGrantAlloc, 0, {{u"Amount", v}}); },
         [](TDmNClc& n) { return n.ce2IIGrantsA; }},
        {"OthPrgSrv", [](TDmNClc& n, const char16_t* v) { SetRow(n.soOthPrgSrv, 0, {{u"Exp", v}}); },
         [](TDmNClc& n) { return n.cc2IIIExpensesE; }},
        {"GrossReceipts", [](TDmNClc& n, const char16_t* v) { n.ceGenGrossRec1->SetText(QString::fromUtf16(v)); },
         [](TDmNClc& n) { return n.ceGenGrossRecAvg; }},
        {"OtherRev", [](TDmNClc& n, const char16_t* v) { n.ceOthRevB1->SetText(QString::fromUtf16(v)); },
         [](TDmNClc& n) { return n.ceOthRevTot; }},
    };
    return probes;
}

// Recalculated by every call, whatever the sender.
const QStringList Always = {u"OthPrgSrv"_s, u"GrossReceipts"_s, u"OtherRev"_s};

// One sender passed to CalculateAllSchedules, with the probe grids it is expected to recalculate.
struct TSenderCase {
    const char* Name;
    // The sender, made over the data module (a dialog's own calculator is made here).
    std::function<QObject*(TDmNClc&, std::vector<std::unique_ptr<QObject>>&)> Sender;
    QStringList Recalculated;  // besides those always recalculated; "*" for every grid
};

void PrintTo(const TSenderCase& c, std::ostream* out) { *out << c.Name; }

class SenderRule : public testing::TestWithParam<TSenderCase> {};

// The first pass with a null sender fills every probe figure, and the assertion makes sure a later
// "no change" cannot come from a figure that was never computed. Then every entry moves from
// 150000 to 90000, and a probe's figure must change exactly when the sender concerns that grid or
// the grid is in Always.
TEST_P(SenderRule, RecalculatesTheGridsTheSenderConcerns)
{
    const TSenderCase& c = GetParam();
    TDmNClc n;
    n.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    for (const TProbe& probe : Probes())
        probe.Enter(n, u"150000");
    n.CalculateAllSchedules(nullptr);
    for (const TProbe& probe : Probes())
        ASSERT_FALSE(probe.Figure(n)->IsEmpty()) << probe.Name;

    // Declared after n, so the owned senders are destroyed before the data module they may refer
    // to.
    std::vector<std::unique_ptr<QObject>> owned;
    QObject* sender = c.Sender(n, owned);
    // Taken after the sender is made and before the entries change, so that building the sender
    // cannot hide a change.
    std::map<std::string, QString> before;
    for (const TProbe& probe : Probes()) {
        before[probe.Name] = probe.Figure(n)->Text();
        probe.Enter(n, u"90000");
    }
    n.CalculateAllSchedules(sender);

    for (const TProbe& probe : Probes()) {
        const QString name = QString::fromLatin1(probe.Name);
        // "*" marks a sender that concerns every grid.
        const bool expected = c.Recalculated.contains(u"*"_s) || c.Recalculated.contains(name) || Always.contains(name);
        EXPECT_EQ(probe.Figure(n)->Text() != before[probe.Name], expected) << probe.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Senders, SenderRule,
    testing::Values(
        TSenderCase{"NoSender", [](TDmNClc&, auto&) -> QObject* { return nullptr; }, {u"*"_s}},
        // a page or a control may have touched any grid
        TSenderCase{"APage",
                    [](TDmNClc&, auto& owned) -> QObject* {
                        // A plain QObject stands in for a page. An unknown sender recalculates
                        // every grid, as a null one does.
                        owned.push_back(std::make_unique<QObject>());
                        return owned.back().get();
                    },
                    {u"*"_s}},
        TSenderCase{"Compensation", [](TDmNClc& n, auto&) -> QObject* { return n.csEmpComp; }, {u"EmpComp"_s}},
        TSenderCase{"AssetSales", [](TDmNClc& n, auto&) -> QObject* { return n.csAssetSales; }, {u"AssetSales"_s}},
        TSenderCase{"Contractor", [](TDmNClc& n, auto&) -> QObject* { return n.csContractor; }, {u"Contractor"_s}},
        TSenderCase{"MiscRevenue", [](TDmNClc& n, auto&) -> QObject* { return n.csMiscRev; }, {u"MiscRev"_s}},
        TSenderCase{"OtherChanges", [](TDmNClc& n, auto&) -> QObject* { return n.csOthChanges; }, {u"OthChanges"_s}},
        TSenderCase{"EZOtherRevenue", [](TDmNClc& n, auto&) -> QObject* { return n.csEZOthRevenue; },
                    {u"EZOthRevenue"_s}},
        TSenderCase{"Grants", [](TDmNClc& n, auto&) -> QObject* { return n.csGrantAlloc; }, {u"GrantAlloc"_s}},
        TSenderCase{"OtherAssets", [](TDmNClc& n, auto&) -> QObject* { return n.csOthAss; }, {u"OthAss"_s}},
        // Schedule D's calculator over the same other liabilities
        TSenderCase{"ScheduleDOtherLiabilities", [](TDmNClc& n, auto&) -> QObject* { return n.csSchDOthLiab; },
                    {u"OthLiab"_s}},
        // the other-expenses dialog's own calculator over the same grid
        TSenderCase{"OtherExpensesDialog",
                    [](TDmNClc& n, auto& owned) -> QObject* {
                        // A separately built calculator over the same other-expenses grid is
                        // treated like the data module's own calculator for that grid.
                        owned.push_back(std::make_unique<TclcOthExp>(n, n.soOthExp));
                        return owned.back().get();
                    },
                    {u"OthExp"_s}},
        // the fees calculator copies nothing, and concerns no other grid
        TSenderCase{"OtherFees", [](TDmNClc& n, auto&) -> QObject* { return n.csOthFees; }, {}}),
    [](const testing::TestParamInfo<TSenderCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- the balance-sheet grids

TEST(CalcSimpleBalSheetSchedules, OtherAssetsAndLiabilitiesReachScheduleDAndTheShortForm)
{
    // The Schedule D fixture is created first, so the balance-sheet calculation sees Schedule D
    // loaded and both copies to it and adds its federal income tax figure.
    TDmFixtureSchD schD;
    TDmNClc n;
    schD.ceD10OthrLiabFedTax->SetText(u"500"_s);
    SetRow(n.soOthAss, 0, {{u"Amount", u"6500"}});
    // Each row's 2000000000 fits a signed 32-bit integer, but their sum plus Schedule D's 500
    // gives 4000000500. That is past 2147483647, so the total must be kept in a wider type.
    SetRow(n.soOthLiab, 0, {{u"Amount", u"2000000000"}});
    SetRow(n.soOthLiab, 1, {{u"Amount", u"2000000000"}});
    n.CalcSimpleBalSheetSchedules(nullptr);

    // Other assets (6500) reach the 990's balance sheet, Schedule D's detail line and the short
    // form's end-of-year line unchanged, because no tax figure is added on the asset side.
    EXPECT_EQ(n.cc3IVOtherAssetsB->Text(), u"6500"_s);
    EXPECT_EQ(schD.ceD9OthrAsstDtl->Text(), u"6500"_s);
    EXPECT_EQ(n.cePgZ1EndOther->Text(), u"6500"_s);
    // the grid past the 32-bit range, with Schedule D's federal income taxes
    EXPECT_EQ(n.cc3IVOtherLiabB->Text(), u"4000000500"_s);
    EXPECT_EQ(schD.ceD10OthrLiabAmt->Text(), u"4000000500"_s);
    EXPECT_EQ(n.cePgZ1EndLiab->Text(), u"4000000500"_s);
}

TEST(CalcSimpleBalSheetSchedules, WithoutScheduleDTheLiabilitiesAreTheGrids)
{
    // With no Schedule D fixture, no federal income tax is added, and the liabilities equal the
    // grid's single row of 18400.
    TDmNClc n;
    SetRow(n.soOthLiab, 0, {{u"Amount", u"18400"}});
    n.CalcSimpleBalSheetSchedules(nullptr);
    EXPECT_EQ(n.cc3IVOtherLiabB->Text(), u"18400"_s);
    EXPECT_EQ(n.cePgZ1EndLiab->Text(), u"18400"_s);

    // an emptied grid empties the lines
    n.soOthLiab->DeleteRecord(0);
    n.CalcSimpleBalSheetSchedules(nullptr);
    EXPECT_EQ(n.cc3IVOtherLiabB->Text(), QString());
    EXPECT_EQ(n.cePgZ1EndLiab->Text(), QString());
}

}  // namespace
