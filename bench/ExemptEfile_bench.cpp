// The e-file of the demo food bank's Form 990: the checks of the return and
// of every section listed, and the XML of the whole return written, as the
// transmit command runs them once the preparer confirmed (no dialog shown).
// The same with the Part VII list and the other-expense table grown to 50 rows.

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"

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

void CheckAndWrite(benchmark::State& state)
{
    TEfileReturn& r = Demo();
    if (state.range(0) > 0)
        Grow(r, int(state.range(0)));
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
BENCHMARK(CheckAndWrite)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
