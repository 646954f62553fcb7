#include "host/fedforms/DmSchD.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>
#include <array>

using namespace CalcDef;
using namespace Qt::StringLiterals;
using FedRecords::EmptyRecord;
using FedRecords::Headers;
using FedRecords::KeptPartHoldsEntries;
using FedRecords::Loose;
using FedRecords::Rec;
using FedRecords::RefuseKeptAsRead;
using FedRecords::Register;
using FedRecords::Unregister;

TDmSchD* DmSchD = nullptr;

std::vector<TCalcDef> TDmSchD::WithBoxElements(std::vector<TCalcDef> elements)
{
    static const char16_t* const columns[bcColumns] = {u"Proceeds", u"Cost", u"Adj", u"Gain"};
    for (int box = 0; box < 6; ++box)
        for (int column = 0; column < bcColumns; ++column)
            elements.push_back(El(u"ceSchD8949Box"_s + QChar(u'A' + box) + QString::fromUtf16(columns[column]),
                                  &ceSchDBox[box][column]));
    return elements;
}

TDmSchD::TDmSchD() : TControlledDataModule(u"DmSchD"_s)
{
    CalcLayer->Build({
        Headers({Rec(u"FORM1041SCHD$"_s, u"io1041D"_s, &io1041D,
                     {El(u"ce1041DSTGain"_s, &ce1041DSTGain), El(u"ce1041DSTK1"_s, &ce1041DSTK1),
                      El(u"ce1041DSTCarryover"_s, &ce1041DSTCarryover), El(u"ce1041DLTGain"_s, &ce1041DLTGain),
                      El(u"ce1041DLTK1"_s, &ce1041DLTK1), El(u"ce1041DCapGainDist"_s, &ce1041DCapGainDist),
                      El(u"ce1041DLTCarryover"_s, &ce1041DLTCarryover), El(u"ce1041D28Rate"_s, &ce1041D28Rate),
                      El(u"ce1041DUnrecap1250"_s, &ce1041DUnrecap1250),
                      El(u"ce1041DTaxWSOvr"_s, &ce1041DTaxWSOvr), El(u"ce1041D1aProceeds"_s, &ce1041D1aProceeds),
                      El(u"ce1041D1aCost"_s, &ce1041D1aCost), El(u"ce1041D8aProceeds"_s, &ce1041D8aProceeds),
                      El(u"ce1041D8aCost"_s, &ce1041D8aCost)}),
                 Rec(u"SCHD1250WS$"_s, u"ioSchD1250ws"_s, &ioSchD1250ws),
                 Rec(u"FORM1120SCHD$"_s, u"io1120D"_s, &io1120D,
                     {El(u"ce1120DSTGain"_s, &ce1120DSTGain), El(u"ce1120DSTCarryover"_s, &ce1120DSTCarryover),
                      El(u"ce1120DLTGain"_s, &ce1120DLTGain), El(u"ce1120DCapGainDist"_s, &ce1120DCapGainDist),
                      El(u"ce1120DExpiringCarryover"_s, &ce1120DExpiringCarryover),
                      El(u"ce1120DCarriedBack"_s, &ce1120DCarriedBack),
                      El(u"ce1120D1aProceeds"_s, &ce1120D1aProceeds), El(u"ce1120D1aCost"_s, &ce1120D1aCost),
                      El(u"ce1120D8aProceeds"_s, &ce1120D8aProceeds), El(u"ce1120D8aCost"_s, &ce1120D8aCost)})}),
        Loose(WithBoxElements({El(u"ce1120D6252ST"_s, &ce1120D6252ST), El(u"ce1120D6252LT"_s, &ce1120D6252LT),
               El(u"ce1120D4797"_s, &ce1120D4797), El(u"ce1120DNetST"_s, &ce1120DNetST),
               El(u"ce1120DNetLT"_s, &ce1120DNetLT), El(u"ce1120DSTExcess"_s, &ce1120DSTExcess),
               El(u"ce1120DLTExcess"_s, &ce1120DLTExcess), El(u"ce1120DNetCapGain"_s, &ce1120DNetCapGain),
               El(u"ce1120DNextCarryover"_s, &ce1120DNextCarryover),
               El(u"ce1041D6252ST"_s, &ce1041D6252ST), El(u"ce1041D6252LT"_s, &ce1041D6252LT),
               El(u"ce1041D4797"_s, &ce1041D4797), El(u"ce1041DTaxableIncome"_s, &ce1041DTaxableIncome),
               El(u"ce1041DInvIntElected"_s, &ce1041DInvIntElected), El(u"ce1041DQualDiv"_s, &ce1041DQualDiv),
               El(u"ceSchDFinalReturn"_s, &ceSchDFinalReturn), El(u"ceSchDGrantorTrust"_s, &ceSchDGrantorTrust),
               El(u"ce1041DNetST"_s, &ce1041DNetST), El(u"ce1041DNetLT"_s, &ce1041DNetLT),
               El(u"ce1041DNetGain"_s, &ce1041DNetGain), El(u"ce1041DLossAllowed"_s, &ce1041DLossAllowed),
               El(u"ce1041DTaxWS"_s, &ce1041DTaxWS), El(u"ce1041DTaxMethod"_s, &ce1041DTaxMethod),
               El(u"ce1120D1aGain"_s, &ce1120D1aGain), El(u"ce1120D8aGain"_s, &ce1120D8aGain),
               El(u"ce1120DSTSales"_s, &ce1120DSTSales), El(u"ce1120DLTSales"_s, &ce1120DLTSales),
               El(u"ce1041D1aGain"_s, &ce1041D1aGain), El(u"ce1041D8aGain"_s, &ce1041D8aGain),
               El(u"ce1041DSTSales"_s, &ce1041DSTSales), El(u"ce1041DLTSales"_s, &ce1041DLTSales)})),
    });
    Register(DmSchD, this);
}

TDmSchD::~TDmSchD() { Unregister(DmSchD, this); }

void TDmSchD::Calc1041DCapLossCarryOverForNextYear(const ICalcElement* taxableIncome, const ICalcElement* second)
{
    FNextSTCarryover.reset();
    FNextLTCarryover.reset();
    // What a fuller layout kept (the section 1250 worksheet, positions not
    // named here) carries by lines this build does not know.
    if (KeptAsReadHoldsEntries(*this) || RecordHoldsEntries(ioSchD1250ws) || KeptPartHoldsEntries(io1041D) ||
        KeptPartHoldsEntries(io1120D))
        throw Exception(u"Schedule D holds entries whose capital loss carryover this version cannot carry into next year."_s);
    Calc1041D();
    const qint64 stNet = ce1041DNetST->AsAmount();
    const qint64 ltNet = ce1041DNetLT->AsAmount();
    if (stNet >= 0 && ltNet >= 0)
        return;
    // The carryover worksheet: the loss allowed, as far as the income and
    // the loss absorb it, goes first against the short-term loss.
    const qint64 income = (taxableIncome ? taxableIncome->AsAmount() : 0) + (second ? second->AsAmount() : 0);
    const qint64 allowed = ce1041DLossAllowed->AsAmount();
    const qint64 line4 = std::min(allowed, std::max<qint64>(0, income + allowed));
    const qint64 line5 = std::max<qint64>(0, -stNet);
    const qint64 line7 = line4 + std::max<qint64>(0, ltNet);
    if (line5 > 0)
        FNextSTCarryover = std::max<qint64>(0, line5 - line7);
    const qint64 line9 = std::max<qint64>(0, -ltNet);
    const qint64 line12 = std::max<qint64>(0, stNet) + std::max<qint64>(0, line7 - line5);
    if (line9 > 0)
        FNextLTCarryover = std::max<qint64>(0, line9 - line12);
}

void TDmSchD::Rollover(int program)
{
    std::optional<qint64> corpCarryover;
    // A 990-T taxed as a corporation files the 1120's Schedule D: its loss
    // carries as the 1120's does.
    if (program == CorpProgram || RecordHoldsEntries(io1120D)) {
        RefuseKeptAsRead(*this, {io1120D}, u"Schedule D (Form 1120)"_s, u"capital loss carryover"_s);
        Calc1120D();
        if (!ce1120DNextCarryover->IsEmpty())
            corpCarryover = ce1120DNextCarryover->AsAmount();
    }
    // Whichever program keeps them, these are the year's sales; the one
    // figure that carries was figured (or refused) above.
    for (TCalcHeader* record : std::initializer_list<TCalcHeader*>{io1041D, ioSchD1250ws, io1120D})
        EmptyRecord(record);
    const auto carry = [this](ICalcElement* line, const std::optional<qint64>& amount) {
        if (amount && *amount > 0) {
            line->SetAmount(*amount);
            io1041D->MarkModified();
        }
    };
    carry(ce1041DSTCarryover, FNextSTCarryover);
    carry(ce1041DLTCarryover, FNextLTCarryover);
    if (corpCarryover && *corpCarryover > 0) {
        ce1120DSTCarryover->SetAmount(*corpCarryover);
        io1120D->MarkModified();
    }
    FNextSTCarryover.reset();
    FNextLTCarryover.reset();
}

namespace {

// The trust rate schedule: the taxable income over which 10 %, 24 %, 35 %
// and 37 % start.
struct TTrustSchedule {
    int Year;
    std::array<qint64, 4> Over;
};
constexpr std::array<int, 4> TrustRates = {10, 24, 35, 37};
constexpr TTrustSchedule TrustSchedules[] = {
    {2019, {0, 2600, 9300, 12750}},  {2020, {0, 2600, 9450, 12950}},  {2021, {0, 2650, 9550, 13050}},
    {2022, {0, 2750, 9850, 13450}},  {2023, {0, 2900, 10550, 14450}}, {2024, {0, 3100, 11150, 15200}},
    {2025, {0, 3150, 11450, 15650}},
};

// The trust's capital gain rates: the taxable income up to which gains
// are taxed at 0 %, and up to which at 15 % (20 % above).
struct TTrustGainBreaks {
    int Year;
    qint64 Zero, Fifteen;
};
constexpr TTrustGainBreaks TrustGainBreaks[] = {
    {2019, 2650, 12950}, {2020, 2650, 13150}, {2021, 2700, 13250}, {2022, 2800, 13700},
    {2023, 3000, 14650}, {2024, 3150, 15450}, {2025, 3250, 15900},
};

const TTrustSchedule* TrustScheduleOf(int year)
{
    for (const TTrustSchedule& schedule : TrustSchedules)
        if (schedule.Year == year)
            return &schedule;
    return nullptr;
}

const TTrustGainBreaks* GainBreaksOf(int year)
{
    for (const TTrustGainBreaks& breaks : TrustGainBreaks)
        if (breaks.Year == year)
            return &breaks;
    return nullptr;
}

// Schedule D's "excess of the one net over the other's loss": the net
// figure less what the other side lost, never below zero.
qint64 ExcessOver(qint64 net, qint64 otherNet) { return net > 0 ? std::max<qint64>(0, net + std::min<qint64>(0, otherNet)) : 0; }

}  // namespace

qint64 TDmSchD::CorpTaxOn(qint64 taxableIncome, int)
{
    return taxableIncome > 0 ? PercentOf(taxableIncome, 21) : 0;
}

bool TDmSchD::HasTrustRateSchedule(int year) { return TrustScheduleOf(year) != nullptr; }

std::optional<qint64> TDmSchD::TrustTaxOn(qint64 taxableIncome, int year)
{
    const TTrustSchedule* schedule = TrustScheduleOf(year);
    if (!schedule)
        return std::nullopt;
    if (taxableIncome <= 0)
        return 0;
    // In hundredths of a dollar, rounded once at the end.
    qint64 hundredths = 0;
    for (size_t i = 0; i < schedule->Over.size(); ++i) {
        const qint64 from = schedule->Over[i];
        if (taxableIncome <= from)
            break;
        const qint64 to = i + 1 < schedule->Over.size() ? std::min(taxableIncome, schedule->Over[i + 1]) : taxableIncome;
        hundredths += (to - from) * TrustRates[i];
    }
    return (hundredths + 50) / 100;
}

QString TDmSchD::CorpTax(qint64 taxableIncome, int year) const
{
    return QString::number(CorpTaxOn(taxableIncome, year));
}

QString TDmSchD::TrustTax(qint64 taxableIncome, int year) const
{
    const std::optional<qint64> tax = TrustTaxOn(taxableIncome, year);
    return tax ? QString::number(*tax) : QString();
}

void TDmSchD::SetFinalReturn(bool final) { ceSchDFinalReturn->SetText(final ? u"Y"_s : QString()); }

void TDmSchD::SetGrantorTrust(bool grantor) { ceSchDGrantorTrust->SetText(grantor ? u"Y"_s : QString()); }

TCalcElement* TDmSchD::BoxTotal(QChar box, T8949Column column) const
{
    const int index = box.unicode() - u'A';
    return index >= 0 && index < 6 ? ceSchDBox[index][column] : nullptr;
}

void TDmSchD::CalcSales()
{
    if (auto* sales = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949")))
        sales->Calc8949();
    const std::vector<T8949Sale> sales = Form8949Sales();
    // The sales naming no box count in their part all the same: the e-file
    // asks for their box.
    TFigure partGain[2];
    for (const bool longTerm : {false, true}) {
        for (const QChar box : longTerm ? u"DEF"_s : u"ABC"_s) {
            const T8949Box totals = Form8949Box(sales, longTerm, box);
            const std::optional<qint64>* figures[bcColumns] = {&totals.Proceeds, &totals.Cost, &totals.Adjustment,
                                                                &totals.Gain};
            for (int column = 0; column < bcColumns; ++column)
                SetFigure(BoxTotal(box, T8949Column(column)),
                          {figures[column]->value_or(0), figures[column]->has_value()});
        }
        for (const QChar box : {QChar(), QChar(longTerm ? u'D' : u'A'), QChar(longTerm ? u'E' : u'B'),
                                QChar(longTerm ? u'F' : u'C')})
            if (const std::optional<qint64> gain = Form8949Box(sales, longTerm, box).Gain)
                partGain[longTerm].Add(TFigure(*gain, true));
    }
    // Line 1a (8a): column (d) less column (e).
    const auto line = [](const ICalcElement* proceeds, const ICalcElement* cost, ICalcElement* gain) {
        TFigure figure = TFigure::Of(proceeds);
        figure.Subtract(cost);
        SetFigure(gain, figure);
    };
    line(ce1120D1aProceeds, ce1120D1aCost, ce1120D1aGain);
    line(ce1120D8aProceeds, ce1120D8aCost, ce1120D8aGain);
    line(ce1041D1aProceeds, ce1041D1aCost, ce1041D1aGain);
    line(ce1041D8aProceeds, ce1041D8aCost, ce1041D8aGain);
    const auto total = [](const ICalcElement* entered, const ICalcElement* lineA, const TFigure& boxed,
                          ICalcElement* result) {
        TFigure figure = TFigure::Sum({entered, lineA});
        figure.Add(boxed);
        SetFigure(result, figure);
    };
    total(ce1120DSTGain, ce1120D1aGain, partGain[0], ce1120DSTSales);
    total(ce1120DLTGain, ce1120D8aGain, partGain[1], ce1120DLTSales);
    total(ce1041DSTGain, ce1041D1aGain, partGain[0], ce1041DSTSales);
    total(ce1041DLTGain, ce1041D8aGain, partGain[1], ce1041DLTSales);
}

void TDmSchD::Calc1120D()
{
    CalcSales();
    TFigure st = TFigure::Sum({ce1120DSTSales, ce1120D6252ST});
    st.Subtract(ce1120DSTCarryover);
    const TFigure lt = TFigure::Sum({ce1120DLTSales, ce1120D4797, ce1120D6252LT, ce1120DCapGainDist});
    SetFigure(ce1120DNetST, st);
    SetFigure(ce1120DNetLT, lt);
    const bool any = st.Any || lt.Any;
    const qint64 stExcess = ExcessOver(st.Amount, lt.Amount);
    const qint64 ltExcess = ExcessOver(lt.Amount, st.Amount);
    SetFigure(ce1120DSTExcess, {stExcess, any});
    SetFigure(ce1120DLTExcess, {ltExcess, any});
    SetFigure(ce1120DNetCapGain, {stExcess + ltExcess, any});
    // The carryover used oldest first: what this year's gains leave of the
    // part arising five years back expires with this year.
    const qint64 net = st.Amount + lt.Amount;
    if (!any || net >= 0) {
        ce1120DNextCarryover->SetText(QString());
        return;
    }
    const qint64 gainBeforeCarryover = net + ce1120DSTCarryover->AsAmount();
    const qint64 expired =
        std::max<qint64>(0, ce1120DExpiringCarryover->AsAmount() - std::max<qint64>(0, gainBeforeCarryover));
    ce1120DNextCarryover->SetAmount(std::max<qint64>(0, -net - expired - ce1120DCarriedBack->AsAmount()));
}

void TDmSchD::Calc1041D()
{
    CalcSales();
    TFigure st = TFigure::Sum({ce1041DSTSales, ce1041D6252ST, ce1041DSTK1});
    st.Subtract(ce1041DSTCarryover);
    TFigure lt = TFigure::Sum({ce1041DLTSales, ce1041D6252LT, ce1041D4797, ce1041DLTK1, ce1041DCapGainDist});
    lt.Subtract(ce1041DLTCarryover);
    TFigure net = st;
    net.Add(lt);
    SetFigure(ce1041DNetST, st);
    SetFigure(ce1041DNetLT, lt);
    SetFigure(ce1041DNetGain, net);
    // A net loss is allowed up to 3,000 a year; the rest carries.
    ce1041DLossAllowed->SetText(net.Any && net.Amount < 0 ? QString::number(std::min<qint64>(-net.Amount, 3000))
                                                          : QString());
}

void TDmSchD::Calc1041DTaxWorksheet(int year, const TTaxRoutine& tax, const TReturnValues& getReturnValues)
{
    FedRecords::CallReturnValues(getReturnValues);
    ce1041DTaxWS->SetText(QString());
    ce1041DTaxMethod->SetText(QString());
    const qint64 taxable = ce1041DTaxableIncome->AsAmount();
    const qint64 netLT = ce1041DNetLT->AsAmount();
    const qint64 netGain = ce1041DNetGain->AsAmount();
    const qint64 qualDiv = std::max<qint64>(0, ce1041DQualDiv->AsAmount());
    // Part V applies to gains held long and qualified dividends only.
    if (taxable <= 0 || !tax || !((netLT > 0 && netGain > 0) || qualDiv > 0))
        return;
    // 28 % rate gain and unrecaptured section 1250 gain are taxed on the
    // instructions' worksheet: its tax is entered, and without it the tax
    // stays the rate schedule's rather than an understated Part V figure.
    if (TaxOnInstructionsWorksheet()) {
        if (ce1041DTaxWSOvr->IsEmpty())
            return;
        ce1041DTaxWS->SetText(QString::number(ce1041DTaxWSOvr->AsAmount()));
        ce1041DTaxMethod->SetText(u"D"_s);
        return;
    }
    const TTrustGainBreaks* breaks = GainBreaksOf(year);
    if (!breaks)
        return;
    const T1041DPartV part = PartVLines();
    const qint64 l21 = part.Line21;
    const qint64 l26 = part.Line26;
    const qint64 l27 = part.Line27;
    const qint64 l29 = std::min(l21, breaks->Zero);
    const qint64 l30 = std::min(l27, l29);
    const qint64 l31 = l29 - l30;
    const qint64 l32 = std::min(l21, l26);
    const qint64 l34 = l32 - l31;
    const qint64 l36 = std::min(l21, breaks->Fifteen);
    const qint64 l38 = std::max<qint64>(0, l36 - (l27 + l31));
    const qint64 l39 = std::min(l34, l38);
    const qint64 l40 = PercentOf(l39, 15);
    // Only the gain inside the taxable income is taxed at 20 %.
    const qint64 l42 = l32 - (l31 + l39);
    const qint64 l43 = PercentOf(l42, 20);
    const qint64 l45 = l40 + l43 + tax(l27);
    const qint64 l46 = tax(l21);
    ce1041DTaxWS->SetText(QString::number(std::min(l45, l46)));
    ce1041DTaxMethod->SetText(u"D"_s);
}

TDmSchD::T1041DPartV TDmSchD::PartVLines() const
{
    T1041DPartV v;
    v.Line21 = ce1041DTaxableIncome->AsAmount();
    v.Line22 = std::max<qint64>(0, std::min(ce1041DNetLT->AsAmount(), ce1041DNetGain->AsAmount()));
    v.Line23 = std::max<qint64>(0, ce1041DQualDiv->AsAmount());
    v.Line24 = v.Line22 + v.Line23;
    v.Line25 = ce1041DInvIntElected->AsAmount();
    v.Line26 = std::max<qint64>(0, v.Line24 - v.Line25);
    v.Line27 = std::max<qint64>(0, v.Line21 - v.Line26);
    return v;
}

bool TDmSchD::TaxOnInstructionsWorksheet() const
{
    return !ce1041D28Rate->IsEmpty() || !ce1041DUnrecap1250->IsEmpty();
}
