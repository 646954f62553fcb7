#include "modules/exempt/core/ExemptNeighbours_fixture.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

#define EL(name) El(QStringLiteral(#name), &name)

TRecordedNeighbours::TRecordedNeighbours(TExemptNeighbours& n)
{
    const auto step = [this](const QString& name) { return [this, name] { Note(name); }; };
    const auto grid = [this](const QString& name) { return [this, name](QObject* sender) { NoteGrid(name, sender); }; };
    const auto test = [this](const QString& name, const bool& answer) {
        return [this, name, &answer] {
            Note(name);
            return answer;
        };
    };

    n.SchA.CalcSchAPart2 = step(u"SchA.Part2"_s);
    n.SchA.CalcSchAPart3 = step(u"SchA.Part3"_s);
    n.SchA.CalcSchAPart5 = step(u"SchA.Part5"_s);
    n.SchA.CalcSimpleSchedules = grid(u"SchA.CalcSimpleSchedules"_s);
    n.SchA.CalculateAllSchedules = grid(u"SchA.CalculateAllSchedules"_s);
    n.SchB.FileB = test(u"SchB.FileB"_s, FileB);
    n.SchC.InputSchC1GetInUse = test(u"SchC.InUse1"_s, SchC1InUse);
    n.SchC.InputSchC2GetInUse = test(u"SchC.InUse2"_s, SchC2InUse);
    n.SchC.InputSchC3GetInUse = test(u"SchC.InUse3"_s, SchC3InUse);
    n.SchC.CalcSchCpart1 = step(u"SchC.Part1"_s);
    n.SchC.CalcSchCpart2 = step(u"SchC.Part2"_s);
    n.SchC.CalcSchCpart3 = step(u"SchC.Part3"_s);
    n.SchD.CalcSchD3to5 = step(u"SchD.3to5"_s);
    n.SchD.CalcSchD6to10 = step(u"SchD.6to10"_s);
    n.SchD.CalcSchD11to13 = step(u"SchD.11to13"_s);
    n.SchD.CalculateAllSchedules = grid(u"SchD.CalculateAllSchedules"_s);
    n.SchF.CalculateAllSchedules = grid(u"SchF.CalculateAllSchedules"_s);
    n.SchG.CalculateAllSchedules = grid(u"SchG.CalculateAllSchedules"_s);
    n.SchL.CalculateAllSchedules = grid(u"SchL.CalculateAllSchedules"_s);
    n.SchM.CalculateAllSchedules = grid(u"SchM.CalculateAllSchedules"_s);
    n.Ubit.Calc4562ForPage1990T = step(u"990T.Calc4562ForPage1990T"_s);
    n.Ubit.Calc990T = step(u"990T.Calc990T"_s);
    n.Ubit.CalcSimpleSchedules = grid(u"990T.CalcSimpleSchedules"_s);
    n.Ubit.CalculateAllSchedules = grid(u"990T.CalculateAllSchedules"_s);
    n.Fed.SetCorpInfo = [this](const QString& name, const QString& name2, const QString& ein, const QString& fourth,
                               const QString& fifth) {
        Note(u"Fed.SetCorpInfo(%1|%2|%3|%4|%5)"_s.arg(name, name2, ein, fourth, fifth));
    };
    n.Fed.SetFYDates = [this](const QDate& begin, const QDate& end) {
        Note(u"Fed.SetFYDates(%1-%2)"_s.arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
    };
    n.Fed.BumpupDueDateForHurricaneToNextYear = [this](const QString& due, bool hurricane) {
        Note(u"Fed.Hurricane(%1,%2)"_s.arg(due, hurricane ? u"Y"_s : u"N"_s));
        return due + u"+H"_s;
    };
    n.Fed.BumpupDueDateForCoronaVirus = [this](const QString& due) {
        Note(u"Fed.Corona(%1)"_s.arg(due));
        return due + u"+C"_s;
    };
    n.Fed.QualifiesForFEMAFilingRelief = [this] {
        Note(u"Fed.FEMA"_s);
        return false;
    };
    n.Fed.Calculate3115Schedules = grid(u"Fed.3115"_s);
    n.Fed.Calculate8936Schedules = grid(u"Fed.8936"_s);
    n.Fed.Calculate8941Sch = grid(u"Fed.8941"_s);
}

void TRecordedNeighbours::Note(const QString& step)
{
    Calls << step;
    if (During)
        During(step);
}

void TRecordedNeighbours::NoteGrid(const QString& step, const QObject* sender)
{
    const QString who = !sender ? u"null"_s : sender == ExpectedSender ? u"same"_s : u"other"_s;
    Note(step + u'(' + who + u')');
}

TDmFixtureSchD::TDmFixtureSchD() : TControlledDataModule(u"Dm990SchD"_s)
{
    CalcLayer->Build({
        Limbo(u"ioSchDClc"_s, &ioSchDClc,
              {EL(ceD4BeginAssetBal), EL(ceD4EndAssetBal), EL(ceD9OthrAsstDtl), EL(ceD10OthrLiabAmt),
               EL(ceD10OthrLiabFedTax)}),
    });
}

TDmFixtureSchG::TDmFixtureSchG() : TControlledDataModule(u"Dm990SchG"_s)
{
    CalcLayer->Build({Limbo(u"ioSchGClc"_s, &ioSchGClc, {EL(ceTotGrossRev)})});
}
