// The e-file of the demo food bank's Form 990: the checks of the return and
// of every section listed, and the XML of the whole return written, as the
// transmit command runs them once the preparer confirmed (no dialog shown).
// The same with the Part VII list and the other-expense table grown to 50 rows,
// and with the schedules the food bank files (A, B, D, I), its contributors
// grown to 1,000.

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/schedules/DemoSchA_fixture.h"
#include "modules/exempt/schedules/DemoSchB_fixture.h"
#include "modules/exempt/schedules/DemoSchD_fixture.h"
#include "modules/exempt/schedules/DemoSchI_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEfileReturn& Demo()
{
    static std::unique_ptr<TEfileReturn> demo = std::make_unique<TEfileReturn>();
    return *demo;
}

void Grow(TEfileReturn& r, int rows)
{
    TCalcSchedule* people = r.N.soEmpComp;
    for (int row = people->RowCount(); row < rows; ++row)
        TEfileReturn::SetRow(people, row,
                             {{u"Name", u"Board member %1"_s.arg(row + 1)}, {u"Title", u"Director"_s},
                              {u"AvgHrs", u"2"_s}, {u"Director", u"X"_s}, {u"Comp", u"0"_s},
                              {u"RelatedComp", u"0"_s}, {u"OtherComp", u"0"_s}});
    TCalcSchedule* other = r.N.soOthExp;
    for (int row = other->RowCount(); row < rows; ++row)
        TEfileReturn::SetRow(other, row,
                             {{u"Desc", u"Expense %1"_s.arg(row + 1)}, {u"Total", QString::number(800 + row)},
                              {u"PrgSrv", QString::number(700 + row)}, {u"Mgt", u"80"_s}, {u"FundRaise", u"20"_s}});
    r.Recalc();
}

// Checks and writes the whole return as the transmit command does.
void CheckAndWriteReturn(benchmark::State& state, TEfileReturn& r)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        auto ret = std::make_unique<T990xmlReturn>(u"Return"_s, &r.N);
        ret->SetReturnYear(r.Year());
        ret->RegenList();
        ret->Errors().Clear();
        ret->GenerateErrorsAndWarnings();
        const QByteArray xml = ret->GenXmlBytes();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["xml_bytes"] = double(bytes);
}

void CheckAndWrite(benchmark::State& state)
{
    TEfileReturn& r = Demo();
    if (state.range(0) > 0)
        Grow(r, int(state.range(0)));
    CheckAndWriteReturn(state, r);
}
BENCHMARK(CheckAndWrite)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

// The food bank with its schedules, Schedule B grown to 1,000 contributors:
// the same return as above (one main data module a program), run last.
struct TWithSchedules {
    TWithSchedules() : R(Demo())
    {
        ConnectScheduleModules(R.N);
        SetScheduleEvents(R.Forms);
        FillDemoSchA();
        FillDemoSchB();
        FillDemoSchD();
        FillDemoSchI();
        TCalcSchedule* donors = B.soSchBDonors;
        for (int row = donors->RowCount(); row < 1000; ++row)
            TEfileReturn::SetRow(donors, row,
                                 {{u"TypeOfName", donors->GetSchItem(0, u"TypeOfName")->Text()},
                                  {u"Name", u"Donor %1"_s.arg(row + 1)}, {u"Addr1", u"1 Main St"_s},
                                  {u"City", u"Riverside"_s}, {u"State", u"CA"_s}, {u"Zip", u"92501"_s},
                                  {u"Cont", u"60000"_s}, {u"Type", u"Person"_s}});
        R.Recalc();
    }
    TEfileReturn& R;
    TDm990SchA A;
    TDm990SchB B;
    TDm990SchD D;
    TDm990SchI I;
};

void CheckAndWriteWithSchedules(benchmark::State& state)
{
    static std::unique_ptr<TWithSchedules> demo = std::make_unique<TWithSchedules>();
    CheckAndWriteReturn(state, demo->R);
}
BENCHMARK(CheckAndWriteWithSchedules)->Unit(benchmark::kMillisecond);

}  // namespace
