/*
 * Computes Schedule PH, the personal holding company tax, from the Form 1120 data module and this
 * module's own entries and grids. The schedule calculators total the grids: war profits, the
 * largest shareholders' percentages, and the excess expenses with each property's nested repairs
 * grid. CalculateAllSchedules copies those totals into lines, and Calc1120PH reads them.
 * Calc1120PH first blanks its calculated lines and computes only when the 1120 holding-company box
 * is checked. It builds the dividends-paid deduction, the undistributed income with its dividend
 * limitation, the holding company income, and a 20 % tax for return years 2020 to 2024. The module
 * also prints page 2 and rolls the entries over to the next year.
 */
#include "modules/corp/core/Dm1120PH.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace CalcDef;

// Set by the first constructed module and cleared only by that same module's destructor.
TDm1120PH* Dm1120PH = nullptr;

// Uses the member's own name, as written, as the element name and binds the element to that
// member's address.
#define EL(name) El(QStringLiteral(#name), &name)

namespace {

// Section 541: 20 % of the undistributed personal holding company income,
// the rate of every return year the program knows.
double PHTaxRate(int year)
{
    // Any year outside 2020 to 2024 throws instead of guessing a rate, for example 2025.
    if (year < 2020 || year > 2024)
        throw ECalcError(u"Schedule PH: the program has no tax rate for the return year %1."_s.arg(year));
    return 0.20;
}

// A shareholder's percentage to four decimals, in ten-thousandths; what is
// no number counts as none.
qint64 PHPercentUnits(const ICalcElement* cell)
{
    bool ok = false;
    const double value = cell->Text().trimmed().toDouble(&ok);
    // For example, "12.5" gives 125000 and " 33.3333 " gives 333333. Text that is not a number, or
    // that is infinite or NaN, gives 0.
    return ok && std::isfinite(value) ? std::llround(value * 10000.0) : 0;
}

QString PHPercentText(qint64 units)
{
    // A zero or negative total shows as blank.
    if (units <= 0)
        return QString();
    // For example, 125000 gives "12" + "." + "5000", and the trailing zeros are trimmed to "12.5".
    // 500000 gives "50.0000", which is trimmed to "50" by dropping the bare point as well.
    QString text = QString::number(units / 10000) + u'.' + u"%1"_s.arg(units % 10000, 4, 10, QChar(u'0'));
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// Only the first five shareholder rows count toward the percentage totals.
constexpr int PHLargestShareholders = 5;

}  // namespace

// ------------------------------------------------------------ calculators

void TclcPHWarProfits::CalcTotals()
{
    // Reset first so that recalculating never adds onto an earlier total.
    FTotal = 0;
    for (int row = 0; row < RowCount(); ++row) {
        const ICalcElement* amount = Table()->GetSchItem(row, u"Amount");
        // Each row's amount is added through AddAmount, which is also given the cell itself.
        AddAmount(FTotal, amount->AsAmount(), amount);
    }
}

QString TclcPHWarProfits::Total() const { return PositiveOrNull(FTotal); }

// Lets a total be placed from text without walking the rows.
void TclcPHWarProfits::SetTotal(const QString& text) { FTotal = AmountOf(text); }

void TclcPHSH::CalcTotals()
{
    FTotalPreferred = FTotalCommon = 0;
    // Rows beyond the fifth are ignored. Each column sums in ten-thousandths of a percent, so four
    // decimals add exactly.
    for (int row = 0; row < RowCount() && row < PHLargestShareholders; ++row) {
        FTotalPreferred += PHPercentUnits(Table()->GetSchItem(row, u"Preferred"));
        FTotalCommon += PHPercentUnits(Table()->GetSchItem(row, u"Common"));
    }
}

QString TclcPHSH::GetPreferredPercentage() const { return PHPercentText(FTotalPreferred); }
QString TclcPHSH::GetCommonPercentage() const { return PHPercentText(FTotalCommon); }

// The repairs calculator is owned here and deleted in the destructor. It is pointed at each
// property's nested grid in turn.
TclcPHExcessExp::TclcPHExcessExp(TCalcSchedule* table) : TclcSchedule(table), FcsRepairs(new TclcSimple) {}

TclcPHExcessExp::~TclcPHExcessExp() { delete FcsRepairs; }

void TclcPHExcessExp::CalcRecord()
{
    // The order matters. Repairs must be set before TotExp, and TotExp before Excess. For example,
    // depreciation 800 plus repairs 200 makes 1000, and less rent 700 leaves an excess of 300.
    FcsRepairs->SetTable(Table()->GetEmbSch(Record(), 0));
    FcsRepairs->CalcTotals();
    Field(u"Repairs")->SetText(FcsRepairs->GetTotal());
    Field(u"TotExp")->SetText(AddEm({Field(u"Depreciation"), Field(u"Repairs")}));
    Field(u"Excess")->SetText(Subtract(Field(u"TotExp"), Field(u"Rent")));
}

void TclcPHExcessExp::CalcTotals()
{
    FTotalExcess = 0;
    for (int row = 0; row < RowCount(); ++row) {
        // LoadRecord must precede Field, so that Field reads this row and not the previous one.
        LoadRecord(row);
        const ICalcElement* excess = Field(u"Excess");
        AddAmount(FTotalExcess, excess->AsAmount(), excess);
    }
}

QString TclcPHExcessExp::GetTotalExcess() const { return PositiveOrNull(FTotalExcess); }

void TclcPHExcessExp::Rollover()
{
    // Without a table there is nothing to roll over.
    if (!Table())
        return;
    // Keeps only each property's description, date acquired and cost, and clears the amounts of
    // its nested repairs grid while keeping that grid's rows.
    Table()->KeepColumns({u"Description"_s, u"DateAcq"_s, u"Cost"_s});
    for (int row = 0; row < RowCount(); ++row)
        Table()->GetEmbSch(row, 0)->ClearColumns({u"Amount"_s});
}

// ------------------------------------------------------------ the module

TDm1120PH::TDm1120PH() : TControlledDataModule(u"Dm1120PH"_s)
{
    // Must run first: the calculators below are built on the so* grids that it creates.
    InitializeCalcComponent();
    csPHDivCO = new TclcSimple(soPHDivCO);
    csPHSchDTax = new TclcSimple(soPHSchDTax);
    csPHLessExcluded = new TclcSimple(soPHLessExcluded);
    csPHRentsAdj = new TclcSimple(soPHRentsAdj);
    csPHOilAdj = new TclcSimple(soPHOilAdj);
    csPHWarProfits = new TclcPHWarProfits(soPHWarProfits);
    csPHSH = new TclcPHSH(soPHSH);
    csPHExcessExp = new TclcPHExcessExp(soPHExcessExp);
    // The global keeps the first instance. Later instances do not replace it.
    if (!Dm1120PH)
        Dm1120PH = this;
}

TDm1120PH::~TDm1120PH()
{
    // Only the registered instance clears the global, so destroying a second instance leaves the
    // first reachable.
    if (Dm1120PH == this)
        Dm1120PH = nullptr;
    delete csPHDivCO;
    delete csPHSchDTax;
    delete csPHLessExcluded;
    delete csPHRentsAdj;
    delete csPHOilAdj;
    delete csPHWarProfits;
    delete csPHSH;
    delete csPHExcessExp;
}

void TDm1120PH::InitializeCalcComponent()
{
    // Returns a new column list on each call, since every Description and Amount grid gets its own
    // definitions.
    const auto amounts = [] { return std::vector<TCalcDef>{Col(u"Description"_s), Col(u"Amount"_s)}; };
    // The record tags and element names set here are the names used to store the data. Each
    // excess-expense row carries one nested repairs grid, which is reached as embedded grid 0.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"1120PH$"_s, u"io1120ph"_s, &io1120ph, {
                EL(cePHContrib), EL(cePHNOL), EL(cePHEndOfYearDiv), EL(cePHDividendsGross), EL(cePHInterest),
                EL(cePHRoyalties), EL(cePHAnnuities), EL(cePHRents), EL(cePHOil), EL(cePHCopyright), EL(cePHFilm),
                EL(cePHCompensation), EL(cePHContracts), EL(cePHEstates), EL(cePHwsDivPaid), EL(cePHwsConsentDiv),
                EL(cePHwsDivCO), EL(cePHDividendsExcl)}),
            Table(u"SCHPHWARPROFITS$"_s, u"ioPHWarProfits"_s, &ioPHWarProfits, u"soPHWarProfits"_s, &soPHWarProfits,
                  {Col(u"Description"_s), Col(u"TaxYear"_s), Col(u"Amount"_s)}),
            Table(u"PHDIVCO$"_s, u"ioPHDivCO"_s, &ioPHDivCO, u"soPHDivCO"_s, &soPHDivCO, amounts()),
            Table(u"PHSCHDTAX$"_s, u"ioPHSchDTax"_s, &ioPHSchDTax, u"soPHSchDTax"_s, &soPHSchDTax, amounts()),
            Table(u"PHLESSEXCLUDED$"_s, u"ioPHLessExcluded"_s, &ioPHLessExcluded, u"soPHLessExcluded"_s,
                  &soPHLessExcluded, amounts()),
            Table(u"PHRENTSADJ$"_s, u"ioPHRentsAdj"_s, &ioPHRentsAdj, u"soPHRentsAdj"_s, &soPHRentsAdj, amounts()),
            Table(u"PHOILADJ$"_s, u"ioPHOilAdj"_s, &ioPHOilAdj, u"soPHOilAdj"_s, &soPHOilAdj, amounts()),
            Table(u"1120PHShareholder$"_s, u"ioPHSH"_s, &ioPHSH, u"soPHSH"_s, &soPHSH,
                  Cols({u"Name", u"Address", u"City", u"State", u"Zip", u"Province", u"Country", u"ForZip",
                        u"Preferred", u"Common"})),
            Table(u"PHEXCESSEXP$"_s, u"ioPHExcessExp"_s, &ioPHExcessExp, u"soPHExcessExp"_s, &soPHExcessExp,
                  Cols({u"Description", u"DateAcq", u"Cost", u"Depreciation", u"Repairs", u"TotExp", u"Rent",
                        u"Excess"},
                       {Nested(u"soPHRepairs"_s, nullptr, amounts())})),
            Limbo(u"ioPHclc"_s, &ioPHclc, {
                EL(cePHwsTaxableDist), EL(cePHwsDeducForDiv), EL(cePHTotalInc), EL(cePHWarProfits),
                EL(cePHContribLimit), EL(cePHSchDTax), EL(cePHCGLessTax), EL(cePHTotalDeduc), EL(cePHNetIncome),
                EL(cePHDivLimit), EL(cePHUndisPHCInc), EL(cePHLessExcluded), EL(cePHIntLessExcl), EL(cePHRentsAdj),
                EL(cePHRentsLessAdj), EL(cePHOilAdj), EL(cePHOilLessAdj), EL(cePHCIncome), EL(cePHCTax),
                EL(cePHExcessExp), EL(cePHCommonTot), EL(cePHPreferredTot), EL(cePHCTaxRate), EL(cePHDividends),
                EL(cePHEndOfYearDivAllowed)}),
        }),
    });
}

double TDm1120PH::TaxRate(int year) { return PHTaxRate(year); }

// The module is in use only when the 1120 module exists and its holding-company box is checked.
bool TDm1120PH::Input1120phGetInUse() const { return DmCClc && DmCClc->cePg1HoldingCo->AsBoolean(); }

QString TDm1120PH::Print1120ph1GetClassName() const { return u"TFmCz1120ph1_15"_s; }

void TDm1120PH::Print1120ph2Print(TQoformInfo*)
{
    if (!DmCommon)
        return;
    TDmCommon& common = *DmCommon;
    // Print slots are cleared first, so slots this page does not fill print blank.
    common.ClearPrintElements();
    const auto put = [&common](int slot, const QString& text) { common.cePrint(slot)->SetText(text); };
    // At most PH_ShareholdersOnPage shareholders print, even if the grid holds more rows.
    const int shareholders = std::min(soPHSH->RowCount(), PH_ShareholdersOnPage);
    for (int r = 0; r < shareholders; ++r) {
        const auto cell = [this, r](const char16_t* column) { return soPHSH->GetSchItem(r, column)->Text(); };
        // Shareholder r uses slots 4r+1 to 4r+4 and address-line slot 69+r. For example, the
        // second shareholder (r = 1) uses slots 5 to 8 and slot 70.
        put(4 * r + 1, cell(u"Name"));
        put(4 * r + 2, cell(u"Address"));
        // A shareholder abroad keeps the country its address names.
        const bool abroad = cell(u"State").trimmed() == u"OC"_s
                            || (cell(u"State").trimmed().isEmpty() && !cell(u"Country").trimmed().isEmpty());
        // A state of "OC", or a blank state with a country entered, prints city, province, country
        // and foreign zip instead of city, state and zip.
        put(69 + r, abroad ? cpcz(cell(u"City"), cell(u"Province"), cell(u"Country"), cell(u"ForZip"))
                           : csz(cell(u"City"), cell(u"State"), cell(u"Zip")));
        put(4 * r + 3, cell(u"Preferred"));
        put(4 * r + 4, cell(u"Common"));
    }
    // With more properties than the page holds, slot 21 prints "Sch attached" and no property
    // prints on the page.
    if (soPHExcessExp->RowCount() > PH_PropertiesOnPage) {
        put(21, u"Sch attached"_s);
        return;
    }
    static const char16_t* const columns[] = {u"Description", u"DateAcq", u"Cost", u"Depreciation",
                                              u"Repairs",     u"TotExp",  u"Rent", u"Excess"};
    // Property k fills eight slots from 21 + 8k in the order of columns. For example, k = 1 fills
    // slots 29 to 36.
    for (int k = 0; k < soPHExcessExp->RowCount(); ++k)
        for (int n = 0; n < 8; ++n)
            put(21 + 8 * k + n, soPHExcessExp->GetSchItem(k, columns[n])->Text());
}

void TDm1120PH::Calc1120PH()
{
    // Blanking first means a corporation that is no longer a holding company keeps no stale
    // figures from an earlier run. The grid-fed lines are left alone, because
    // CalculateAllSchedules sets them.
    BlankOutElements({cePHwsTaxableDist, cePHwsDeducForDiv, cePHTotalInc, cePHWarProfits, cePHCGLessTax,
                      cePHTotalDeduc, cePHNetIncome, cePHDivLimit, cePHUndisPHCInc, cePHIntLessExcl,
                      cePHRentsLessAdj, cePHCIncome, cePHCTax, cePHCTaxRate, cePHDividends, cePHOilLessAdj,
                      cePHEndOfYearDivAllowed});
    if (!Input1120phGetInUse())
        return;
    const TDmCClc& c = *DmCClc;

    // ---- the dividends-paid deduction; consent dividends count as paid
    cePHwsTaxableDist->SetText(AddEm({cePHwsDivPaid, cePHwsConsentDiv}));
    // The carryover comes either from its grid's total or from a direct entry on that line.
    cePHwsDeducForDiv->SetText(AddEm({cePHwsTaxableDist, cePHwsDivCO}));

    // ---- taxable income adjusted to undistributed income
    cePHTotalInc->SetText(AddEm({c.cePg1BeforeNetOpLoss, c.cePg1Charitable, cePHExcessExp}));
    csPHWarProfits->CalcTotals();
    cePHWarProfits->SetText(csPHWarProfits->Total());
    // Without a Schedule D module, nullptr is passed in place of the long-term excess.
    cePHCGLessTax->SetText(Subtract(DmSchD ? DmSchD->ce1120DLTExcess : nullptr, cePHSchDTax, 0));
    cePHTotalDeduc->SetText(AddEm({cePHWarProfits, cePHContrib, cePHNOL, cePHCGLessTax, cePHwsDeducForDiv}));
    cePHNetIncome->SetText(Subtract(cePHTotalInc, cePHTotalDeduc, 0));
    // Section 563(b): dividends paid after the year's end count for it up to
    // 20 % of the dividends paid during it, and never beyond line 11.
    if (!cePHwsDivPaid->IsEmpty() || !cePHNetIncome->IsEmpty())
        cePHDivLimit->SetAmount(min(RoundIt(cePHwsDivPaid->AsAmount() * 0.20), cePHNetIncome->AsAmount()));
    // The entry stays as typed; what the return counts follows the limitation
    // whenever the dividends or the income change.
    if (!cePHEndOfYearDiv->IsEmpty())
        cePHEndOfYearDivAllowed->SetAmount(
            std::max<qint64>(0, min(cePHEndOfYearDiv->AsAmount(), cePHDivLimit->AsAmount())));
    cePHUndisPHCInc->SetText(Subtract(cePHNetIncome, cePHEndOfYearDivAllowed, 0));

    // ---- personal holding company income
    cePHDividends->SetText(Subtract(cePHDividendsGross, cePHDividendsExcl, 0));
    cePHIntLessExcl->SetText(Subtract(cePHInterest, cePHLessExcluded, 0));
    cePHRentsLessAdj->SetText(Subtract(cePHRents, cePHRentsAdj, 0));
    cePHOilLessAdj->SetText(Subtract(cePHOil, cePHOilAdj, 0));
    cePHCIncome->SetText(AddEm({cePHDividends, cePHIntLessExcl, cePHRoyalties, cePHAnnuities, cePHRentsLessAdj,
                                cePHOilLessAdj, cePHCopyright, cePHFilm, cePHCompensation, cePHContracts,
                                cePHEstates}));

    // ---- the tax
    if (cePHUndisPHCInc->IsEmpty())
        return;
    // The year is checked only when there is undistributed income to tax. Zero or less uses 0.20
    // without checking, so no year is refused then. For example, 10000 at 0.20 gives a tax of
    // 2000.
    const double rate = cePHUndisPHCInc->AsAmount() > 0 ? TaxRate(c.ReturnYear()) : 0.20;
    cePHCTaxRate->SetText(QString::number(rate));
    cePHCTax->SetText(Multiply(cePHUndisPHCInc, rate));
    // A tax that comes out blank is shown as 0 rather than left empty.
    if (cePHCTax->IsEmpty())
        cePHCTax->SetText(u"0"_s);
}

void TDm1120PH::CalculateAllSchedules(QObject* Sender)
{
    // A total is copied to its line only when its calculator actually recalculated for this
    // sender. Otherwise the line keeps whatever it holds.
    const auto simple = [Sender](TclcSimple* calculator, TCalcElement* line) {
        if (calculator->RecalcIfNeeded(Sender))
            line->SetText(calculator->GetTotal());
    };
    // The carryover is also a line of its own: without rows the amount
    // typed there stays.
    if (soPHDivCO->RowCount() > 0)
        simple(csPHDivCO, cePHwsDivCO);
    simple(csPHSchDTax, cePHSchDTax);
    simple(csPHLessExcluded, cePHLessExcluded);
    simple(csPHRentsAdj, cePHRentsAdj);
    simple(csPHOilAdj, cePHOilAdj);
    if (csPHWarProfits->RecalcIfNeeded(Sender))
        cePHWarProfits->SetText(csPHWarProfits->Total());
    // Both shareholder percentages come from the same recalculation, and each is blank when its
    // total is zero.
    if (csPHSH->RecalcIfNeeded(Sender)) {
        cePHCommonTot->SetText(csPHSH->GetCommonPercentage());
        cePHPreferredTot->SetText(csPHSH->GetPreferredPercentage());
    }
    if (csPHExcessExp->RecalcIfNeeded(Sender))
        cePHExcessExp->SetText(csPHExcessExp->GetTotalExcess());
}

void TDm1120PH::Rollover()
{
    // The war profits grid is emptied entirely, and marked modified only when it had rows.
    io1120ph->Rollover({});
    if (soPHWarProfits->RowCount() > 0) {
        soPHWarProfits->Clear(true);
        soPHWarProfits->MarkModified();
    }
    // The other grids keep their rows and descriptions, and only their amounts are cleared.
    for (TCalcSchedule* grid : {soPHDivCO, soPHSchDTax, soPHLessExcluded, soPHRentsAdj, soPHOilAdj})
        grid->ClearColumns({u"Amount"_s});
    // Shareholders keep their names and addresses, and only the percentages are cleared.
    soPHSH->ClearColumns({u"Preferred"_s, u"Common"_s});
    csPHExcessExp->Rollover();
}
