#include "host/fedforms/Dm4626.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm4626* Dm4626 = nullptr;

namespace {

// The columns of the Part I table the form figures.
const QStringList F4626_Part1Figured = {u"L1f"_s, u"L4"_s, u"L5"_s, u"L10c"_s, u"L12"_s, u"L13"_s};
// The 2023 form's columns the preparer types, as the table first kept them.
const QStringList F4626_Part1Entered2023 = {
    u"YearEnd"_s, u"L1a"_s, u"L1b"_s, u"L1c"_s, u"L1d"_s, u"L2a"_s, u"L2b"_s, u"L2c"_s, u"L2d"_s, u"L2e"_s,
    u"L2f"_s,     u"L2g"_s, u"L2h"_s, u"L2i"_s, u"L2j"_s, u"L2k"_s, u"L2l"_s, u"L2m"_s, u"L2n"_s, u"L2o"_s,
    u"L2z"_s,     u"L10b"_s, u"L11a"_s, u"L11b"_s};
// The 2024 form's lines 2c and 11b, each year's aggregate pro-rata share of
// the adjusted net income of controlled foreign corporations (its Schedule
// A's total) as entered, and the line as the form takes it: zero or less
// is -0-. Kept after the 2023 form's columns so that older files read as before.
const QStringList F4626_Part1Entered2024 = {u"L2cAggr"_s, u"L11bAggr"_s};
const QStringList F4626_Part1Figured2024 = {u"L2cAggrTaken"_s, u"L11bAggrTaken"_s};
constexpr int F4626_Part1Year2024 = 2024;

std::vector<TCalcDef> Dm4626_ColumnsOf(const QStringList& names)
{
    std::vector<TCalcDef> columns;
    for (const QString& name : names)
        columns.push_back(Col(name));
    return columns;
}

// The tax rate of the corporate alternative minimum tax (section 55(b)(2)(A)(i)).
constexpr int F4626_RatePercent = 15;

TFigure Dm4626_CellFigure(TCalcSchedule* table, int row, const QString& column)
{
    return TFigure::Of(table->GetSchItem(row, column));
}

TFigure Dm4626_SumOf(TCalcSchedule* table, int row, const QStringList& columns)
{
    TFigure sum;
    for (const QString& column : columns)
        sum.Add(Dm4626_CellFigure(table, row, column));
    return sum;
}

// The average of a line's figures over the preceding years it holds one for.
TFigure Dm4626_AverageOf(TCalcSchedule* table, const QString& column)
{
    TFigure sum;
    int years = 0;
    for (int row = 0; row < std::min(table->RowCount(), 3); ++row) {
        const TFigure year = Dm4626_CellFigure(table, row, column);
        if (!year.Any)
            continue;
        sum.Add(year);
        ++years;
    }
    if (years == 0)
        return {};
    const qint64 average = qint64(std::llround(double(sum.Amount) / years));
    return {average, true};
}

// An amount the preparer typed stands for the form's own figure.
TFigure Dm4626_EnteredOr(const ICalcElement* entered, const TFigure& figured)
{
    return entered->IsEmpty() ? figured : TFigure::Of(entered);
}

QString Dm4626_YesIf(const TFigure& figure, bool yes)
{
    if (!figure.Any)
        return QString();
    return yes ? u"Y"_s : u"N"_s;
}

}  // namespace

const QStringList& TDm4626::Part1EnteredColumns()
{
    static const QStringList columns = F4626_Part1Entered2023 + F4626_Part1Entered2024;
    return columns;
}

const QStringList& TDm4626::CFCAdjColumns()
{
    static const QStringList columns = {u"AdjE"_s, u"AdjF"_s, u"AdjG"_s, u"AdjH"_s, u"AdjI"_s, u"AdjJ"_s, u"AdjK"_s};
    return columns;
}

const QStringList& TDm4626::CarryoverYearColumns()
{
    static const QStringList columns = {u"Y5"_s, u"Y4"_s, u"Y3"_s, u"Y2"_s, u"Y1"_s, u"Cur"_s};
    return columns;
}

const QStringList& TDm4626::SchAColumns()
{
    static const QStringList columns = {u"Name"_s,        u"EIN"_s,         u"RefId"_s,  u"Country"_s,
                                        u"NetIncome"_s,   u"Adjustments"_s, u"AdjNet"_s, u"ProRata"_s};
    return columns;
}

QList<int> TDm4626::SchARows() const
{
    QList<int> rows;
    for (int row = 0; row < so4626SchA->RowCount(); ++row)
        if (!so4626SchA->EmptyRecord(row, {u"AdjNet"_s}))
            rows << row;
    return rows;
}

TDm4626::TDm4626() : TControlledDataModule(u"Dm4626"_s)
{
    std::vector<TCalcDef> cfcAdjDescs;
    for (int i = 0; i < 7; ++i)
        cfcAdjDescs.push_back(El(u"ce4626CFCAdjDesc"_s + QChar(char16_t(u'E' + i)), &ce4626CFCAdjDesc[i]));
    std::vector<TCalcDef> p4 = {El(u"ce4626P4L1a"_s, &ce4626P4L1a), El(u"ce4626P4L3e"_s, &ce4626P4L3e)};
    p4.insert(p4.end(), cfcAdjDescs.begin(), cfcAdjDescs.end());

    // The block stores what it holds; records of a fuller layout stay kept as
    // read beside these. New entries take positions after these, never between them.
    CalcLayer->Build({
        Nul(u"hb4626"_s,
            {Simple(u"FORM4626$"_s, u"io4626"_s, &io4626, {El(u"ce4626TentMinTax"_s, &ce4626TentMinTax)}),
             Simple(u"FORM1118$"_s, u"io1118Old"_s, &io1118Old, {Reusable(3)}),
             Simple(u"FORM4626P1$"_s, u"io4626P1"_s, &io4626P1,
                    {El(u"ce4626CtrlGroup"_s, &ce4626CtrlGroup), El(u"ce4626FPMG"_s, &ce4626FPMG),
                     El(u"ce4626Applicable"_s, &ce4626Applicable), El(u"ce4626P1L7Ovr"_s, &ce4626P1L7Ovr),
                     El(u"ce4626P1L15Ovr"_s, &ce4626P1L15Ovr)}),
             Simple(u"FORM4626P2$"_s, u"io4626P2"_s, &io4626P2,
                    {El(u"ce4626L1a"_s, &ce4626L1a), El(u"ce4626L1b"_s, &ce4626L1b), El(u"ce4626L1c"_s, &ce4626L1c),
                     El(u"ce4626L1d"_s, &ce4626L1d), El(u"ce4626L2a"_s, &ce4626L2a), El(u"ce4626L2c"_s, &ce4626L2c),
                     El(u"ce4626L2d"_s, &ce4626L2d), El(u"ce4626L2e"_s, &ce4626L2e), El(u"ce4626L2f"_s, &ce4626L2f),
                     El(u"ce4626L2h"_s, &ce4626L2h), El(u"ce4626L2i"_s, &ce4626L2i), El(u"ce4626L2j"_s, &ce4626L2j),
                     El(u"ce4626L2k"_s, &ce4626L2k), El(u"ce4626L2l"_s, &ce4626L2l), El(u"ce4626L2m"_s, &ce4626L2m),
                     El(u"ce4626L2n"_s, &ce4626L2n), El(u"ce4626L2o"_s, &ce4626L2o), El(u"ce4626L2p"_s, &ce4626L2p),
                     El(u"ce4626L2q"_s, &ce4626L2q), El(u"ce4626L2r"_s, &ce4626L2r), El(u"ce4626L2z"_s, &ce4626L2z),
                     El(u"ce4626L5"_s, &ce4626L5)}),
             Simple(u"FORM4626P3$"_s, u"io4626P3"_s, &io4626P3,
                    {El(u"ce4626P3L1"_s, &ce4626P3L1), El(u"ce4626P3L2"_s, &ce4626P3L2),
                     El(u"ce4626P3L3"_s, &ce4626P3L3), El(u"ce4626P3L4"_s, &ce4626P3L4),
                     El(u"ce4626P3L5"_s, &ce4626P3L5), El(u"ce4626P3L6z"_s, &ce4626P3L6z)}),
             Simple(u"FORM4626P4$"_s, u"io4626P4"_s, &io4626P4, std::move(p4)),
             Table(u"FORM4626PART1$"_s, u"io4626Part1"_s, &io4626Part1, u"so4626Part1"_s, &so4626Part1,
                   Dm4626_ColumnsOf(F4626_Part1Entered2023 + F4626_Part1Figured + F4626_Part1Entered2024 +
                                    F4626_Part1Figured2024)),
             Table(u"FORM4626FTCADJ$"_s, u"io4626FTCAdj"_s, &io4626FTCAdj, u"so4626FTCAdj"_s, &so4626FTCAdj,
                   Dm4626_ColumnsOf({u"Description"_s, u"Amount"_s})),
             Table(u"FORM4626CFC$"_s, u"io4626CFC"_s, &io4626CFC, u"so4626CFC"_s, &so4626CFC,
                   Dm4626_ColumnsOf(QStringList{u"Name"_s, u"EIN"_s, u"Income"_s, u"Taxes"_s} + CFCAdjColumns() +
                             QStringList{u"Total"_s, u"Pct"_s, u"ProRata"_s})),
             Table(u"FORM4626CYOV$"_s, u"io4626Cyov"_s, &io4626Cyov, u"so4626Cyov"_s, &so4626Cyov,
                   Dm4626_ColumnsOf(CarryoverYearColumns() + QStringList{u"Total"_s})),
             Table(u"FORM4626CYOVADJ$"_s, u"io4626CyovAdj"_s, &io4626CyovAdj, u"so4626CyovAdj"_s, &so4626CyovAdj,
                   Dm4626_ColumnsOf(QStringList{u"Description"_s} + CarryoverYearColumns().mid(0, 5) +
                             QStringList{u"Total"_s})),
             Table(u"FORM4626MEMBERS$"_s, u"io4626Members"_s, &io4626Members, u"so4626Members"_s, &so4626Members,
                   Dm4626_ColumnsOf({u"Name"_s, u"EIN"_s, u"Group59k1D"_s, u"Group59k2B"_s, u"ReturnEIN"_s, u"Income"_s})),
             Simple(u"FORM4626P6$"_s, u"io4626P6"_s, &io4626P6,
                    {El(u"ce4626P4L3bOther"_s, &ce4626P4L3bOther), El(u"ce4626P6L1Ovr"_s, &ce4626P6L1Ovr),
                     El(u"ce4626P6L2"_s, &ce4626P6L2)}),
             Table(u"FORM4626SCHA$"_s, u"io4626SchA"_s, &io4626SchA, u"so4626SchA"_s, &so4626SchA,
                   Dm4626_ColumnsOf(SchAColumns()))},
            &hb4626),
        Nul(u"Loose_Elements"_s,
            {El(u"ce4626RegTax"_s, &ce4626RegTax), El(u"ce4626BEAT"_s, &ce4626BEAT), El(u"ce4626Tax"_s, &ce4626Tax),
             El(u"ce4626P1L6"_s, &ce4626P1L6), El(u"ce4626P1L7"_s, &ce4626P1L7), El(u"ce4626P1L8"_s, &ce4626P1L8),
             El(u"ce4626P1L14"_s, &ce4626P1L14), El(u"ce4626P1L15"_s, &ce4626P1L15),
             El(u"ce4626P1L16"_s, &ce4626P1L16), El(u"ce4626L1f"_s, &ce4626L1f), El(u"ce4626L2g"_s, &ce4626L2g),
             El(u"ce4626L3"_s, &ce4626L3), El(u"ce4626L4"_s, &ce4626L4), El(u"ce4626L6"_s, &ce4626L6),
             El(u"ce4626L7"_s, &ce4626L7), El(u"ce4626L8"_s, &ce4626L8), El(u"ce4626L9"_s, &ce4626L9),
             El(u"ce4626L12"_s, &ce4626L12), El(u"ce4626P3L7"_s, &ce4626P3L7), El(u"ce4626P4L2"_s, &ce4626P4L2),
             El(u"ce4626P4L3a"_s, &ce4626P4L3a), El(u"ce4626P4L3b"_s, &ce4626P4L3b),
             El(u"ce4626P4L3c"_s, &ce4626P4L3c), El(u"ce4626P4L3f"_s, &ce4626P4L3f),
             El(u"ce4626P4L3g"_s, &ce4626P4L3g), El(u"ce4626P4L6"_s, &ce4626P4L6),
             El(u"ce4626SchATotNet"_s, &ce4626SchATotNet), El(u"ce4626SchATotAdj"_s, &ce4626SchATotAdj),
             El(u"ce4626SchATotAdjNet"_s, &ce4626SchATotAdjNet),
             El(u"ce4626SchATotProRata"_s, &ce4626SchATotProRata), El(u"ce4626P6L1"_s, &ce4626P6L1),
             El(u"ce4626P6L3"_s, &ce4626P6L3), El(u"ce4626P6L4"_s, &ce4626P6L4),
             El(u"ce4626L2eTaken"_s, &ce4626L2eTaken), El(u"ce4626P4ProRataTaken"_s, &ce4626P4ProRataTaken)}),
    });
    if (!Dm4626)
        Dm4626 = this;
}

TDm4626::~TDm4626()
{
    if (Dm4626 == this)
        Dm4626 = nullptr;
}

bool TDm4626::NeedsPart1() const
{
    if (ce4626Applicable->Text().trimmed().compare(u"Y"_s, Qt::CaseInsensitive) == 0)
        return false;
    for (int row = 0; row < so4626Part1->RowCount(); ++row)
        if (!so4626Part1->EmptyRecord(row, QStringList{u"YearEnd"_s} + F4626_Part1Figured + F4626_Part1Figured2024))
            return true;
    return !ce4626P1L7Ovr->IsEmpty() || !ce4626P1L15Ovr->IsEmpty();
}

void TDm4626::TakeRegularTax(std::initializer_list<const ICalcElement*> regular, TDm1118* f1118,
                             const QString& incomeBeforeNOL)
{
    // The minimum tax is measured against the regular tax less the foreign
    // tax credit (IRC 55(c)). The credit the return finally takes is limited
    // by the tax with the minimum tax added, which is not known yet: here it
    // is the credit the regular tax alone allows.
    TFigure line10 = TFigure::Sum(regular);
    if (f1118 && line10.Any) {
        f1118->ce1118TaxInput->SetText(line10.Text());
        f1118->ce1118IncomeInput->SetText(incomeBeforeNOL);
        f1118->CalculateUnlessCurrent();
        line10.Subtract(f1118->ce1118TaxCredit);
    }
    SetFigure(ce4626RegTax, line10.NotBelowZero());
}

void TDm4626::Calc4626()
{
    // Part I, by preceding year: the AFSI (lines 1f to 5) and the AFSI of the
    // $100 million test (lines 10a to 13).
    const QStringList adjustments = {u"L2a"_s, u"L2b"_s, u"L2d"_s, u"L2e"_s, u"L2f"_s, u"L2g"_s,
                                     u"L2h"_s, u"L2i"_s, u"L2j"_s, u"L2k"_s, u"L2l"_s, u"L2m"_s, u"L2n"_s,
                                     u"L2o"_s, u"L2z"_s};
    TCalcSchedule* p1 = so4626Part1;
    // Lines 2c and 11b of the form of the return's year join the totals;
    // the other form's, kept as entered, do not (either, with no year).
    const int year = DmFed ? DmFed->ReturnYear : 0;
    const bool takes2023Lines = year <= 0 || year < F4626_Part1Year2024;
    const bool takes2024Lines = year <= 0 || year >= F4626_Part1Year2024;
    TFigure line6, line14;
    for (int row = 0; row < std::min(p1->RowCount(), 3); ++row) {
        const TFigure line1f = Dm4626_SumOf(p1, row, {u"L1a"_s, u"L1b"_s, u"L1c"_s});
        const TFigure line2c = Dm4626_CellFigure(p1, row, u"L2cAggr"_s).NotBelowZero();
        const TFigure line11b = Dm4626_CellFigure(p1, row, u"L11bAggr"_s).NotBelowZero();
        SetFigure(p1->GetSchItem(row, u"L2cAggrTaken"), line2c);
        SetFigure(p1->GetSchItem(row, u"L11bAggrTaken"), line11b);
        TFigure line4 = Dm4626_SumOf(p1, row, adjustments);
        if (takes2023Lines)
            line4.Add(Dm4626_CellFigure(p1, row, u"L2c"_s));
        if (takes2024Lines)
            line4.Add(line2c);
        TFigure line5 = line1f;
        line5.Add(line4);
        SetFigure(p1->GetSchItem(row, u"L1f"), line1f);
        SetFigure(p1->GetSchItem(row, u"L4"), line4);
        SetFigure(p1->GetSchItem(row, u"L5"), line5);
        TFigure line10c = line5;
        line10c.Add(Dm4626_CellFigure(p1, row, u"L10b"_s));
        TFigure line12 = TFigure::Of(p1->GetSchItem(row, u"L11a"_s));
        if (takes2023Lines)
            line12.Add(Dm4626_CellFigure(p1, row, u"L11b"_s));
        if (takes2024Lines)
            line12.Add(line11b);
        TFigure line13 = line10c;
        line13.Add(line12);
        SetFigure(p1->GetSchItem(row, u"L10c"), line10c);
        SetFigure(p1->GetSchItem(row, u"L12"), line12);
        SetFigure(p1->GetSchItem(row, u"L13"), line13);
        line6.Add(line5);
        line14.Add(line13);
    }
    SetFigure(ce4626P1L6, line6);
    const TFigure line7 = Dm4626_EnteredOr(ce4626P1L7Ovr, Dm4626_AverageOf(p1, u"L5"_s));
    SetFigure(ce4626P1L7, line7);
    ce4626P1L8->SetText(Dm4626_YesIf(line7, line7.Amount > 1'000'000'000));
    SetFigure(ce4626P1L14, line14);
    const TFigure line15 = Dm4626_EnteredOr(ce4626P1L15Ovr, Dm4626_AverageOf(p1, u"L13"_s));
    SetFigure(ce4626P1L15, line15);
    ce4626P1L16->SetText(Dm4626_YesIf(line15, line15.Amount >= 100'000'000));

    // Part III: certain taxes, which Part II line 2g takes.
    const TFigure certainTaxes =
        TFigure::Sum({ce4626P3L1, ce4626P3L2, ce4626P3L3, ce4626P3L4, ce4626P3L5, ce4626P3L6z});
    SetFigure(ce4626P3L7, certainTaxes);
    SetFigure(ce4626L2g, certainTaxes);

    // Schedule A: each corporation's net income combined with its section
    // 56A(c)(3) adjustments, and the totals; Part VI takes the total of the
    // pro-rata shares unless the preparer figured line 1.
    TFigure schANet, schAAdj, schAAdjNet, schAProRata;
    for (int row = 0; row < so4626SchA->RowCount(); ++row) {
        const TFigure adjNet = Dm4626_SumOf(so4626SchA, row, {u"NetIncome"_s, u"Adjustments"_s});
        SetFigure(so4626SchA->GetSchItem(row, u"AdjNet"), adjNet);
        schANet.Add(Dm4626_CellFigure(so4626SchA, row, u"NetIncome"_s));
        schAAdj.Add(Dm4626_CellFigure(so4626SchA, row, u"Adjustments"_s));
        schAAdjNet.Add(adjNet);
        schAProRata.Add(Dm4626_CellFigure(so4626SchA, row, u"ProRata"_s));
    }
    SetFigure(ce4626SchATotNet, schANet);
    SetFigure(ce4626SchATotAdj, schAAdj);
    SetFigure(ce4626SchATotAdjNet, schAAdjNet);
    SetFigure(ce4626SchATotProRata, schAProRata);
    // Part VI Section II: a net loss of the year is no income; it adds to
    // the negative adjustment carried to the next year.
    const TFigure p6Line1 = Dm4626_EnteredOr(ce4626P6L1Ovr, schAProRata);
    SetFigure(ce4626P6L1, p6Line1);
    TFigure p6Combined = p6Line1;
    p6Combined.Add(ce4626P6L2);
    SetFigure(ce4626P6L3, p6Combined.NotBelowZero());
    SetFigure(ce4626P6L4, {std::min<qint64>(p6Combined.Amount, 0), p6Combined.Any});
    SetFigure(ce4626L2eTaken, Dm4626_EnteredOr(ce4626L2e, TFigure::Of(ce4626P6L3)));
    SetFigure(ce4626P4ProRataTaken, Dm4626_EnteredOr(ce4626P4L3e, TFigure::Of(ce4626P6L3)));

    // Part IV Section II: each controlled foreign corporation's taxes and
    // its pro-rata share of them.
    TFigure proRataTotal;
    const QStringList cfcTaxes = QStringList{u"Taxes"_s} + CFCAdjColumns();
    for (int row = 0; row < so4626CFC->RowCount(); ++row) {
        const TFigure total = Dm4626_SumOf(so4626CFC, row, cfcTaxes);
        SetFigure(so4626CFC->GetSchItem(row, u"Total"), total);
        const ICalcElement* pct = so4626CFC->GetSchItem(row, u"Pct");
        TFigure share;
        if (total.Any && !pct->IsEmpty()) {
            bool ok = false;
            const double percent = pct->Text().trimmed().remove(u'%').toDouble(&ok);
            if (ok)
                share = {qint64(std::llround(double(total.Amount) * percent / 100.0)), true};
        }
        SetFigure(so4626CFC->GetSchItem(row, u"ProRata"), share);
        proRataTotal.Add(share);
    }

    // Part IV Section III: the carryover of each year, its adjustments, and
    // what goes to the following year.
    TCalcSchedule* cyov = so4626Cyov;
    const QStringList years = CarryoverYearColumns();
    const QStringList adjustedYears = years.mid(0, 5);
    for (int row = 0; row < so4626CyovAdj->RowCount(); ++row)
        SetFigure(so4626CyovAdj->GetSchItem(row, u"Total"), Dm4626_SumOf(so4626CyovAdj, row, adjustedYears));
    if (cyov->RowCount() > 0 || so4626CyovAdj->RowCount() > 0) {
        cyov->EnsureRow(CyovRows - 1);
        for (const QString& year : years) {
            TFigure line3;
            if (adjustedYears.contains(year))
                for (int row = 0; row < so4626CyovAdj->RowCount(); ++row)
                    line3.Add(Dm4626_CellFigure(so4626CyovAdj, row, year));
            SetFigure(cyov->GetSchItem(CyovLine3, year), line3);
            TFigure line4 = Dm4626_CellFigure(cyov, CyovLine1, year);
            line4.Add(line3);
            SetFigure(cyov->GetSchItem(CyovLine4, year), line4.NotBelowZero());
            TFigure line8 = line4.NotBelowZero();
            for (int row : {int(CyovLine5), int(CyovLine6), int(CyovLine7)})
                line8.Add(Dm4626_CellFigure(cyov, row, year));
            SetFigure(cyov->GetSchItem(CyovLine8, year), line8.NotBelowZero());
        }
        for (int row = 0; row < CyovRows; ++row)
            SetFigure(cyov->GetSchItem(row, u"Total"), Dm4626_SumOf(cyov, row, years));
    }

    // Part IV Section I: the foreign tax credit Part II line 8 takes.
    TFigure p4Line2 = TFigure::Of(ce4626P4L1a);
    for (int row = 0; row < so4626FTCAdj->RowCount(); ++row)
        p4Line2.Add(Dm4626_CellFigure(so4626FTCAdj, row, u"Amount"_s));
    SetFigure(ce4626P4L2, p4Line2);
    SetFigure(ce4626P4L3a, proRataTotal);
    const TFigure line3b = cyov->RowCount() > CyovLine4 ? Dm4626_CellFigure(cyov, CyovLine4, u"Total"_s) : TFigure();
    SetFigure(ce4626P4L3b, line3b);
    // The 2024 form's line 3b "Other" joins the total (its line 3d).
    TFigure line3c = proRataTotal;
    line3c.Add(ce4626P4L3bOther);
    line3c.Add(line3b);
    SetFigure(ce4626P4L3c, line3c);
    const TFigure line3e = TFigure::Of(ce4626P4ProRataTaken);
    const TFigure line3f = line3e.Any ? TFigure{PercentOf(line3e.Amount, F4626_RatePercent), true} : TFigure();
    SetFigure(ce4626P4L3f, line3f);
    ce4626P4L3g->SetText(SmallerOf(line3c.Text(), line3f.Text()));
    TFigure p4Line6 = p4Line2;
    p4Line6.Add(TFigure::Of(ce4626P4L3g));
    SetFigure(ce4626P4L6, p4Line6);

    // Part II: the adjusted financial statement income and the tax.
    const TFigure line1f = TFigure::Sum({ce4626L1a, ce4626L1b, ce4626L1c});
    SetFigure(ce4626L1f, line1f);
    const TFigure line3 =
        TFigure::Sum({ce4626L2a, ce4626L2c, ce4626L2d, ce4626L2eTaken, ce4626L2f, ce4626L2g, ce4626L2h, ce4626L2i,
                      ce4626L2j, ce4626L2k, ce4626L2l, ce4626L2m, ce4626L2n, ce4626L2o, ce4626L2p, ce4626L2q,
                      ce4626L2r, ce4626L2z});
    SetFigure(ce4626L3, line3);
    TFigure line4 = line1f;
    line4.Add(line3);
    SetFigure(ce4626L4, line4);
    TFigure line6p2 = line4;
    line6p2.Subtract(ce4626L5);
    line6p2 = line6p2.NotBelowZero();
    SetFigure(ce4626L6, line6p2);
    const TFigure line7p2 = line6p2.Any ? TFigure{PercentOf(line6p2.Amount, F4626_RatePercent), true} : TFigure();
    SetFigure(ce4626L7, line7p2);
    SetFigure(ce4626L8, p4Line6);
    TFigure line9 = line7p2;
    line9.Subtract(ce4626L8);
    line9 = Dm4626_EnteredOr(ce4626TentMinTax, line9.NotBelowZero());
    SetFigure(ce4626L9, line9);
    const TFigure line12 = TFigure::Sum({ce4626RegTax, ce4626BEAT});
    SetFigure(ce4626L12, line12);
    // No tentative minimum tax, no tax: the regular tax alone figures none.
    if (!line9.Any) {
        ce4626Tax->SetText(QString());
        return;
    }
    TFigure tax = line9;
    tax.Subtract(ce4626L12);
    SetFigure(ce4626Tax, tax.NotBelowZero());
}

void TDm4626::CalculateAllSchedules(QObject*) { Calc4626(); }

void TDm4626::Rollover()
{
    FedRecords::RefuseKeptAsRead(*this, {io4626, io1118Old, io4626P1, io4626P2, io4626P3, io4626P4, io4626P6},
                                 u"Form 4626"_s, u"carryover"_s);
    // Part VI's negative adjustment left over goes to next year's line 2.
    Calc4626();
    const TFigure negativeLeft = TFigure::Of(ce4626P6L4);
    // An applicable corporation stays one; this year's other answers are this year's.
    const bool applicable = ce4626Applicable->Text().trimmed().compare(u"Y"_s, Qt::CaseInsensitive) == 0;
    FedRecords::EmptyRecord(io4626);
    FedRecords::EmptyRecord(io4626P1);
    if (applicable) {
        ce4626Applicable->SetText(u"Y"_s);
        io4626P1->MarkModified();
    }
    FedRecords::EmptyRecord(io1118Old);
    FedRecords::EmptyRecord(io4626P2);
    FedRecords::EmptyRecord(io4626P3);
    FedRecords::EmptyRecord(io4626P4);
    FedRecords::EmptyRecord(io4626P6);
    if (negativeLeft.Any && negativeLeft.Amount != 0) {
        ce4626P6L2->SetText(negativeLeft.Text());
        io4626P6->MarkModified();
    }

    // The first and second preceding years become the second and third.
    TCalcSchedule* p1 = so4626Part1;
    if (p1->RowCount() > 0) {
        p1->EnsureRow(2);
        for (int row = 2; row > 0; --row)
            for (const QString& column : Part1EnteredColumns())
                p1->GetSchItem(row, column)->SetText(p1->GetSchItem(row - 1, column)->Text());
        p1->ClearIndexedRecord(0, Part1EnteredColumns(), true);
        p1->ClearColumns(F4626_Part1Figured + F4626_Part1Figured2024);
        p1->MarkModified();
    }

    // Next year's carryover from the prior year is this year's carryover to
    // the following year, each year one older; the fifth preceding year's is gone.
    TCalcSchedule* cyov = so4626Cyov;
    if (cyov->RowCount() > 0) {
        Calc4626();
        const QStringList years = CarryoverYearColumns();
        QStringList carried;
        for (const QString& year : years)
            carried << cyov->GetSchItem(CyovLine8, year)->Text();
        cyov->Clear();
        cyov->EnsureRow(CyovRows - 1);
        for (int k = 0; k + 1 < years.size(); ++k)
            cyov->GetSchItem(CyovLine1, years[k])->SetText(carried[k + 1]);
        cyov->MarkModified();
    }
    FedRecords::EmptyTable(so4626CyovAdj);
    FedRecords::EmptyTable(so4626FTCAdj);
    // The corporations and members stay listed; their figures are the year's.
    if (so4626CFC->RowCount() > 0) {
        so4626CFC->KeepColumns({u"Name"_s, u"EIN"_s});
        io4626CFC->MarkModified();
    }
    if (so4626SchA->RowCount() > 0) {
        so4626SchA->KeepColumns({u"Name"_s, u"EIN"_s, u"RefId"_s, u"Country"_s});
        io4626SchA->MarkModified();
    }
    if (so4626Members->RowCount() > 0) {
        so4626Members->ClearColumns({u"Income"_s});
        io4626Members->MarkModified();
    }
    Calc4626();
}
