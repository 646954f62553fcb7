// The 990-T's records prepared for next year: what describes the
// organization and its activities stays, this year's figures go.
#include "modules/exempt/ubit/Dm990TCalc.h"

#include "modules/exempt/ubit/Tclc990TNOL.h"

#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

// Empties the Amount column of a grid that exists and leaves its rows and other columns as they
// are; a missing grid is passed over.
void ClearAmounts(TCalcSchedule* table)
{
    if (table)
        table->ClearColumns({u"Amount"_s});
}

// Hands the named columns to the grid's KeepColumns, so those entries carry into next year; a
// missing grid is passed over.
void Keep(TCalcSchedule* table, const QStringList& columns)
{
    if (table)
        table->KeepColumns(columns);
}

// Drops every row and marks the grid modified, but only when there are rows. An empty or missing
// grid is left alone and is not flagged as changed.
void ClearWhole(TCalcSchedule* table)
{
    if (table && table->RowCount() > 0) {
        table->Clear(true);
        table->MarkModified();
    }
}

}  // namespace

// The group number is always four characters, unless empty. "7" becomes "0007", "123456" keeps its
// last four, "3456", and an empty number stays empty.
QString TDm990T::RolledGroupNumber(const QString& number)
{
    if (number.isEmpty() || number.size() == 4)
        return number;
    if (number.size() > 4)
        return number.right(4);
    return number.rightJustified(4, u'0');
}

// The year is this return's. Years through 2020 roll the older layouts of debt depreciation,
// average basis, investment deductions and periodicals.
void TDm990T::Rollover()
{
    const int year = ReturnYear();
    ceGenTGroupNo->SetText(RolledGroupNumber(ceGenTGroupNo->Text()));
    // These entries describe only this year's filing, so they start empty.
    BlankOutElements({ceGenTAddrChg, ceGenTNameChg, ceGenTAmended, ceGenTBV, ceGenTCode, ceGenTActivity,
                      ceGenTRefundForm});
    // A kind of organization the next year's form no longer offers.
    if (OrgedAsReinsurance())
        ceGenTType->SetText(QString());

    ioPgT1->Rollover({ceTAcctMethChg, ceTAcctMethDesc});
    ioPgT2->Rollover({ceT2ForAcct, ceT2ForCountry, ceT2ForTrust});
    io990W->Rollover(std::initializer_list<const ICalcElement*>{});
    ClearAmounts(soTOthTax);
    ClearAmounts(soT2OthTaxes);

    // The pooled loss carryovers roll first. The loop below then rolls each activity's own loss
    // history by row.
    Tclc990TNOL nol(so990TNOL);
    nol.Rollover();
    io990TNOLMisc->Rollover({ceNOLAllToSchA, ceNOLPrintSch});
    Keep(soTSpecificDed, {u"Name"_s});

    for (int row = 0; row < so990TSchA->RowCount(); ++row) {
        // The inventory copy must come before the KeepColumns at the end, which keeps COGBegInv
        // but not COGEndInv.
        nol.RolloverSiloed(row);
        // This year's ending inventory is next year's beginning inventory.
        so990TSchA->GetSchItem(row, u"COGBegInv")->SetText(so990TSchA->GetSchItem(row, u"COGEndInv")->Text());

        // Each simple line holds its amounts in the grid embedded at column 0.
        if (TCalcSchedule* lines = Getso990TSchASimples(row))
            for (int line = 0; line < lines->RowCount(); ++line)
                ClearAmounts(lines->GetEmbSch(line, 0));

        if (TCalcSchedule* rents = Getso990TSchARents(row)) {
            rents->KeepColumns({u"DualUse"_s, u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s});
            for (int r = 0; r < rents->RowCount(); ++r)
                ClearAmounts(Getso990TSchARentsOther(row, r));
        }

        if (TCalcSchedule* debt = Getso990TSchADebt(row)) {
            debt->KeepColumns({u"DualUse"_s, u"Description"_s, u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s});
            for (int d = 0; d < debt->RowCount(); ++d) {
                TCalcSchedule* depreciation = Getso990TSchADebtSLZaz(row, d);
                // Through 2020 only the yearly depreciation figures are cleared. From 2021, each
                // asset's BasisL becomes next year's BasisF before the column cut, since BasisL is
                // not kept.
                if (year <= 2020) {
                    depreciation->ClearColumns({u"AnnualZaz"_s, u"Zaz"_s});
                } else {
                    for (int a = 0; a < depreciation->RowCount(); ++a)
                        depreciation->GetSchItem(a, u"BasisF")->SetText(depreciation->GetSchItem(a, u"BasisL")->Text());
                    depreciation->KeepColumns(
                        {u"Description"_s, u"YearAcq"_s, u"Cost"_s, u"Life"_s, u"BasisF"_s, u"Percent"_s});
                }
                ClearAmounts(Getso990TSchADebtDeducs(row, d));
                // Acquisition debt is this year's alone, so its rows go entirely.
                ClearWhole(Getso990TSchADebtAcqDebt(row, d));
                if (year <= 2020)
                    Keep(Getso990TSchADebtAvgBasis(row, d), {u"CostF"_s, u"CostL"_s});
                else
                    ClearWhole(Getso990TSchADebtAvgBasis(row, d));
            }
        }

        Keep(Getso990TSchACtrlOrg(row), {u"Name"_s, u"EIN"_s});

        if (TCalcSchedule* investments = Getso990TSchAInvInc(row)) {
            investments->KeepColumns({u"Description"_s});
            for (int i = 0; i < investments->RowCount(); ++i) {
                TCalcSchedule* deductions = Getso990TSchAInvIncDeducs(row, i);
                if (year <= 2020) {
                    ClearAmounts(deductions);
                } else {
                    // Each deduction's expense grid loses its amounts before the deduction rows'
                    // own columns are cleared.
                    for (int d = 0; d < deductions->RowCount(); ++d)
                        ClearAmounts(Getso990TSchAInvIncDeducsExpSch(row, i, d));
                    deductions->ClearColumns({u"Description"_s, u"Line"_s, u"Amount"_s, u"ExpTotal"_s});
                }
                ClearAmounts(Getso990TSchAInvIncSetAsides(row, i));
            }
        }

        Keep(Getso990TSchAExploit(row), {u"Description"_s});

        if (TCalcSchedule* periodicals = Getso990TSchAAdver(row)) {
            // The Consol column survives only from 2021; the loop below keeps just the names in
            // each periodical's consolidated grid.
            periodicals->KeepColumns(year <= 2020 ? QStringList{u"Name"_s} : QStringList{u"Name"_s, u"Consol"_s});
            for (int p = 0; p < periodicals->RowCount(); ++p)
                Keep(Getso990TSchAAdverConsol(row, p), {u"Name"_s});
        }

        if (TCalcSchedule* officers = Getso990TSchAOfficer(row))
            officers->ClearColumns({u"Compensation"_s});
        Keep(Getso990TSchAPships(row), {u"Name"_s, u"EIN"_s});
        Keep(Getso990TSchASCorps(row), {u"Name"_s, u"EIN"_s});
    }
    // The activity grid's own columns are cut last, after the loop has read each row's ending
    // inventory.
    so990TSchA->KeepColumns(
        {u"ID"_s, u"BusCode"_s, u"TradeDesc"_s, u"COGInvVal"_s, u"COGOthMeth"_s, u"COGBegInv"_s, u"COGSec263ARules"_s});
}
