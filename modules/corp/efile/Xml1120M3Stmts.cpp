/*
 * Builds the e-file XML statements that back up Schedule M-3 of a corporate return, and checks the
 * lists behind them. Each statement class answers three calls. Needed decides from the M-3 and
 * corporate data whether the statement is filed, and every Needed here starts from XMS_Part1 or
 * XMS_Part2, which answer false when DmSchM3 is absent. GenXML writes one group per non-blank list
 * row through the TxmForm calls the class inherits. Lists gives the tables, page, control and
 * label that CheckForErrors walks to report EINs, names, amounts and percentages. Every cell read
 * goes through Xml1120M3Cell, so a missing table, row or column reads as empty text.
 */
#include "modules/corp/efile/Xml1120M3Stmts.h"

#include "modules/corp/efile/Xml1120Form.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsTypes.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/Notes.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "host/runtime/util/StrFuncs.h"

using namespace Qt::StringLiterals;

namespace {

using XMS_Pages = TCDescriptors;

// Both part gates test DmSchM3 first, so a return without M-3 data answers false here instead of
// dereferencing null.
bool XMS_Part1() { return DmSchM3 && DmSchM3->UsingM3Part1(); }
bool XMS_Part2() { return DmSchM3 && DmSchM3->UsingM3Part2(); }

// A missing table, a row outside the table or a column the table does not define all give empty
// text (see Xml1120M3Cell), so callers can ask for optional columns such as EntityType without
// checking first.
QString XMS_Cell(TCalcSchedule* table, int row, QStringView column) { return Xml1120M3Cell(table, row, column); }

// The first of the columns the list holds: the lists of one kind name
// their entity differently.
QString XMS_FirstCell(TCalcSchedule* table, int row, const QStringList& columns)
{
    // Order decides: with {"Payer", "Description"}, a table that defines both columns reads Payer
    // even when its cell is blank, and Description is used only when Payer is not defined.
    for (const QString& column : columns)
        if (table && table->Def().IndexOf(column) >= 0)
            return XMS_Cell(table, row, column);
    // Reached for a null table or when none of the columns exist; the empty name is passed on as
    // it stands.
    return {};
}

// The form columns (a) to (d) of a Part II or III list.
const char16_t* const XMS_Col[4] = {u"ColA", u"ColB", u"ColC", u"ColD"};

// The rows that hold anything at all: a row left blank in a grid is no
// entity and no adjustment.
std::vector<int> XMS_Rows(TCalcSchedule* table)
{
    // Row indexes stay those of the table, so CheckForErrors can number a kept row from its
    // position even when blank rows lie before it.
    std::vector<int> rows;
    if (!table)
        return rows;
    // Every defined column counts, text or amount, so a row holding only an EIN or only a
    // percentage is still written and checked.
    const int columns = table->Def().Count();
    for (int row = 0; row < table->RowCount(); ++row)
        for (int c = 0; c < columns; ++c)
            if (!table->GetSchItem(row, c)->Text().trimmed().isEmpty()) {
                rows.push_back(row);
                // One non-blank cell is enough, so the scan of this row stops there and each row
                // is pushed at most once.
                break;
            }
    return rows;
}

// Rebuilds the whole row list just to test it for emptiness; fine for the small input grids it is
// used on.
bool XMS_HasRows(TCalcSchedule* table) { return !XMS_Rows(table).empty(); }

// A null element reads as zero, which the Needed tests below treat as "nothing to report".
qint64 XMS_Amount(const TCalcElement* e) { return e ? e->AsAmount() : 0; }

// Takes a pointer to a TDmSchM3 table member so that Lists can name M-3 tables without
// dereferencing a null DmSchM3; for example XMS_Fed(&TDmSchM3::soM31US) yields nullptr when no M-3
// data is loaded, and such a list then has no rows to check.
TCalcSchedule* XMS_Fed(TCalcSchedule* TDmSchM3::*member) { return DmSchM3 ? DmSchM3->*member : nullptr; }

// The four (or some) columns of a Part II or III row under the part's names.
void XMS_Columns(TxmForm& w, TCalcSchedule* table, int row, const QStringList& tags, int first, int last)
{
    // `tags` must hold an entry for every index up to `last`; column index c is read from
    // XMS_Col[c], so first and last must stay within 0 to 3, e.g. 1 to 3 writes ColB, ColC and
    // ColD under tags[1] to tags[3].
    for (int c = first; c <= last; ++c)
        w.AddIt(tags[c], XMS_Cell(table, row, QStringView(XMS_Col[c])));
}

// A figure in one of the form columns `first` to `last` of the row.
bool XMS_Figure(TCalcSchedule* table, int row, int first, int last)
{
    // Only a non-zero amount counts: a column holding 0 or blank text does not make the row a
    // figure row.
    for (int c = first; c <= last; ++c)
        if (AmountOf(XMS_Cell(table, row, QStringView(XMS_Col[c]))) != 0)
            return true;
    return false;
}

bool XMS_HasFigure(TCalcSchedule* table, int first, int last)
{
    // Stops at the first row with a figure, so Needed can test a list without building its output.
    for (int row : XMS_Rows(table))
        if (XMS_Figure(table, row, first, last))
            return true;
    return false;
}

// A row of dividends received on stock: the payer, its EIN, the class of
// stock (as the list holds it, or as its word) and the part of the class
// held, and the four columns.
void XMS_StockRow(TxmForm& w, const QString& group, TCalcSchedule* table, int row, const QString& stockClass)
{
    // The four columns are always written, whatever `first`/`last` the caller used to select the
    // row.
    w.StartElement(group);
    w.AddBusName(u"BusinessName"_s, XMS_FirstCell(table, row, {u"Payer"_s, u"Description"_s}));
    w.AddEIN(u"EIN"_s, XMS_Cell(table, row, u"EIN"));
    w.AddIt(u"ClassOfVotingStockTxt"_s, stockClass);
    w.AddRatio(u"StockClassPct"_s, XMS_Cell(table, row, u"PercentageOfClass"));
    XMS_Columns(w, table, row, TDmSchM3::Part2Tags(), 0, 3);
    w.EndElement(group);
}

// A list of descriptions and amounts, one group per row.
void XMS_Simple(TxmForm& w, const QString& group, TCalcSchedule* table)
{
    // No total is written here: only the rows, even when Needed was satisfied by a non-zero total
    // alone.
    for (int row : XMS_Rows(table)) {
        w.StartElement(group);
        w.AddIt(u"Desc"_s, XMS_Cell(table, row, u"Description"));
        w.AddIt(u"Amt"_s, XMS_Cell(table, row, u"Amount"));
        w.EndElement(group);
    }
}

bool XMS_HasSimpleData(TCalcSchedule* table, const TCalcElement* total)
{
    // Either source is enough: a total entered with no detail rows still makes the statement
    // needed.
    return XMS_HasRows(table) || XMS_Amount(total) != 0;
}

QString XMS_ClassOfStock(const QString& code)
{
    // Case and spaces do not matter: " c " becomes "C" and gives "Common"; any code other than C
    // or P gives empty text.
    const QString c = code.trimmed().toUpper();
    if (c == u"C"_s)
        return u"Common"_s;
    if (c == u"P"_s)
        return u"Preferred"_s;
    return {};
}

// The Part II and III list calculators answer from their totals.
bool XMS_InUse(TclcSchedule* calculator)
{
    // A list with no calculator reads as not in use here; XMS_GenItems treats a null calculator as
    // always in use and skips this call.
    if (!calculator)
        return false;
    // Totals are recalculated before InUse is asked, so the answer follows the current grid
    // contents rather than an earlier calculation.
    calculator->CalcTotals();
    // Only these two calculator kinds are recognised; any other kind counts as not in use.
    if (auto* all = dynamic_cast<TclcM3IncAll*>(calculator))
        return all->InUse();
    if (auto* bcd = dynamic_cast<TclcBigBalSheetBCD*>(calculator))
        return bcd->InUse();
    return false;
}

bool XMS_Restated(const TCalcElement* restated, const QString& note)
{
    // DmCClc is dereferenced without a check, so this needs the corporate calculation module to
    // exist whenever it is called.
    const TDmCClc& c = *DmCClc;
    const bool statement = c.ceM31FileSEC10K->AsBoolean() || c.ceM31AuditedIncome->AsBoolean() ||
                           c.ceM31IncomeStatement->AsBoolean();
    return XMS_Part1() && statement && restated->AsBoolean() && DmFed &&
           TProgramNote::HasExplanation(DmFed->soNotes, note);
}

}  // namespace

QString Xml1120M3Cell(TCalcSchedule* table, int row, QStringView column)
{
    // Row is checked against RowCount and the column against the table definition, so a row of -1,
    // a row equal to RowCount or an undefined column gives empty text instead of touching the
    // grid.
    if (!table || row < 0 || row >= table->RowCount() || table->Def().IndexOf(column) < 0)
        return {};
    return table->GetSchItem(row, column)->Text();
}

void Xml1120FilerEIN(TxmForm& w, const TCalcElement* ein)
{
    // A null element becomes empty text, which goes to AddEIN as an ordinary EIN.
    const QString text = ein ? ein->Text().trimmed() : QString();
    // "Appld for" in any case, with surrounding spaces trimmed, is written as the missing-EIN
    // reason code in place of an EIN element; any other text goes out as an EIN.
    if (text.compare(u"APPLD FOR"_s, Qt::CaseInsensitive) == 0)
        w.AddIt(u"MissingEINReasonCd"_s, u"APPLD FOR"_s);
    else
        w.AddEIN(u"EIN"_s, text);
}

void WriteEntityItems(TxmForm& w, const QString& group, TCalcSchedule* table)
{
    // One group per non-blank row; the columns Entity, EIN and Amount are read by name, so a table
    // lacking one of them writes empty text for it.
    for (int row : XMS_Rows(table)) {
        w.StartElement(group);
        w.AddBusName(u"BusinessName"_s, XMS_Cell(table, row, u"Entity"));
        w.AddEIN(u"EIN"_s, XMS_Cell(table, row, u"EIN"));
        const QString amount = XMS_Cell(table, row, u"Amount");
        // A blank amount stays empty; anything else is passed through AmountOf and written back
        // with QString::number, so the XML gets the parsed value, not the text as typed.
        w.AddIt(u"NetIncomeLossAmt"_s, amount.trimmed().isEmpty() ? QString() : QString::number(AmountOf(amount)));
        w.EndElement(group);
    }
}

void WriteInterestItems(TxmForm& w, const QString& group, TCalcSchedule* table)
{
    // The profit and loss shares go through AddRatio and then the four Part II columns under the
    // Part II tags.
    for (int row : XMS_Rows(table)) {
        w.StartElement(group);
        w.AddBusName(u"BusinessName"_s, XMS_Cell(table, row, u"Description"));
        w.AddEIN(u"EIN"_s, XMS_Cell(table, row, u"EIN"));
        w.AddRatio(u"EOYProfitSharingPct"_s, XMS_Cell(table, row, u"ProfitPer"));
        w.AddRatio(u"EOYLossSharingPct"_s, XMS_Cell(table, row, u"LossPer"));
        XMS_Columns(w, table, row, TDmSchM3::Part2Tags(), 0, 3);
        w.EndElement(group);
    }
}

bool TXml1120M3Statement::CheckForErrors()
{
    // All checks go into the one error object shared with the rest of the return.
    TErrorEntry& errors = *GetErrorObj();
    for (const TList& list : Lists()) {
        TQoformInfo* page = Xml1120Page(list.Page);
        const QString control = QString::fromUtf16(list.Control);
        // A null table gives zero columns, and XMS_Rows of a null table is empty, so such a list
        // is skipped without a dereference.
        const int columns = list.Table ? list.Table->Def().Count() : 0;
        for (int row : XMS_Rows(list.Table)) {
            const QString at = QString::fromUtf16(list.Label) + u", row "_s + QString::number(row + 1) + u", "_s;
            errors.CheckEIN(page, control, at + u"EIN"_s, XMS_Cell(list.Table, row, u"EIN"));
            // The name comes from the first of the list's NameColumns that the table defines, the
            // same rule XMS_StockRow uses when writing.
            errors.CheckBusinessName(page, control, at + u"name"_s,
                                     XMS_FirstCell(list.Table, row, list.NameColumns));
            for (int c = 0; c < columns; ++c) {
                // Each defined column of the row is checked, not only the ones the statement
                // writes.
                const QString column = list.Table->Def().Columns()[size_t(c)]->Name();
                // The columns (a) to (d) of the form, or the one amount of the row.
                const QString field = column.startsWith(u"Col"_s) ? u"column ("_s + column.right(1).toLower() + u')'
                                      : column == u"Amount"_s || column == u"Net"_s ? u"amount"_s
                                                                                   : QString();
                // The text is read by column index, so it matches the column name taken from the
                // same definition entry.
                const QString text = list.Table->GetSchItem(row, c)->Text();
                // A named amount column is checked as an amount; otherwise a column with a
                // percentage caption must hold a percentage, and columns with neither are not
                // checked.
                if (!field.isEmpty())
                    errors.CheckAmount(page, control, at + field, text);
                else if (const char16_t* share = TDmSchM3::PercentageCaption(column);
                         share && !IsPercentage(text))
                    errors.AddFatal(page, control,
                                    u"%1%2: \"%3\" cannot be e-filed as a percentage, it is none from 0 to 100"_s
                                        .arg(at, QString::fromUtf16(share), text.trimmed()));
            }
        }
    }
    // The result comes from the error object as a whole, not from a count kept by this loop.
    return errors.HasErrors();
}

// ---------------------------------------------------------------- Part I

bool TxmRestatedIncomeStatement::Needed()
{
    // The note name here must match the one GenXML reads, or the statement can be needed yet carry
    // no text.
    return XMS_Restated(DmCClc->ceM31IncomeRestated, u"SchM3CurrRestate"_s);
}
void TxmRestatedIncomeStatement::GenXML()
{
    AddIt(u"ExplanationTxt"_s, TProgramNote::GetXmlText(DmFed->soNotes, u"SchM3CurrRestate"_s));
}
// No lists: these statements carry only note text, so CheckForErrors has nothing to walk for them.
std::vector<TXml1120M3Statement::TList> TxmRestatedIncomeStatement::Lists() const { return {}; }

bool TxmPrecedingPeriodRestatedIncomeStatement::Needed()
{
    return XMS_Restated(DmCClc->ceM31PriorRestated, u"SchM3PriorRestate"_s);
}
void TxmPrecedingPeriodRestatedIncomeStatement::GenXML()
{
    AddIt(u"ExplanationTxt"_s, TProgramNote::GetXmlText(DmFed->soNotes, u"SchM3PriorRestate"_s));
}
std::vector<TXml1120M3Statement::TList> TxmPrecedingPeriodRestatedIncomeStatement::Lists() const { return {}; }

bool TxmNonincludibleForeignEntitySchedule::Needed()
{
    return XMS_Part1() && (XMS_Amount(DmSchM3->ceM31ForeignGain) > 0 || XMS_Amount(DmSchM3->ceM31ForeignLoss) > 0);
}
void TxmNonincludibleForeignEntitySchedule::GenXML()
{
    // DmSchM3 is dereferenced directly; Needed returns false without it, so GenXML relies on being
    // called only when Needed held.
    WriteEntityItems(*this, u"NonincludibleForeignEntityGrp"_s, DmSchM3->soM31Foreign);
}
std::vector<TXml1120M3Statement::TList> TxmNonincludibleForeignEntitySchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM31Foreign), &XMS_Pages::InputM3Part1, u"SpeedButton2",
             u"Schedule M-3, Part I, line 5", {u"Entity"_s}}};
}

bool TxmNonincludibleUSEntitySchedule::Needed()
{
    return XMS_Part1() && (XMS_Amount(DmSchM3->ceM31USGain) > 0 || XMS_Amount(DmSchM3->ceM31USLoss) > 0);
}
void TxmNonincludibleUSEntitySchedule::GenXML()
{
    WriteEntityItems(*this, u"NonincludibleUSEntityGrp"_s, DmSchM3->soM31US);
}
std::vector<TXml1120M3Statement::TList> TxmNonincludibleUSEntitySchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM31US), &XMS_Pages::InputM3Part1, u"SpeedButton4", u"Schedule M-3, Part I, line 6",
             {u"Entity"_s}}};
}

bool TxmOtherForeignDisregardedEntitiesStatement::Needed()
{
    return XMS_Part1() && XMS_Amount(DmSchM3->ceM31ForeignDisregarded) != 0;
}
void TxmOtherForeignDisregardedEntitiesStatement::GenXML()
{
    WriteEntityItems(*this, u"OtherFrgnDisregardedEntities"_s, DmSchM3->soM31ForeignDisregarded);
}
std::vector<TXml1120M3Statement::TList> TxmOtherForeignDisregardedEntitiesStatement::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM31ForeignDisregarded), &XMS_Pages::InputM3Part1, u"SpeedButton7",
             u"Schedule M-3, Part I, line 7a", {u"Entity"_s}}};
}

// Lines 7b and 7c are net figures: a net loss is reported, and supported,
// like a net income.
bool TxmOtherIncludibleEntitiesSchedule::Needed()
{
    return XMS_Part1() && (XMS_Amount(DmSchM3->ceM31Disregarded) != 0 || XMS_Amount(DmCClc->ceM31CorpTotal) != 0);
}
void TxmOtherIncludibleEntitiesSchedule::GenXML()
{
    WriteEntityItems(*this, u"OtherIncludibleEntitiesInfo"_s, DmSchM3->soM31Disregarded);
    WriteEntityItems(*this, u"OtherIncludibleEntitiesInfo"_s, DmCClc->soM31Corp);
}
std::vector<TXml1120M3Statement::TList> TxmOtherIncludibleEntitiesSchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM31Disregarded), &XMS_Pages::InputM3Part1, u"SpeedButton13",
             u"Schedule M-3, Part I, line 7b", {u"Entity"_s}},
            {DmCClc->soM31Corp, &XMS_Pages::InputM3Part1, u"SpeedButton6", u"Schedule M-3, Part I, line 7c",
             {u"Entity"_s}}};
}

bool TxmAdjustmentToEliminateTransactionBetweenEntitiesSchedule::Needed()
{
    // Needed if the adjustment list has a row or its total is non-zero; GenXML writes only the
    // rows.
    return XMS_Part1() && XMS_HasSimpleData(DmSchM3->soM31EliminationAdj, DmSchM3->ceM31EliminationAdj);
}
void TxmAdjustmentToEliminateTransactionBetweenEntitiesSchedule::GenXML()
{
    XMS_Simple(*this, u"AdjToEliminateTransBtwnEntInfo"_s, DmSchM3->soM31EliminationAdj);
}
// The list is not given to CheckForErrors, so its rows are written unchecked.
std::vector<TXml1120M3Statement::TList> TxmAdjustmentToEliminateTransactionBetweenEntitiesSchedule::Lists() const
{
    return {};
}

bool TxmAdjustmentToReconcileIncomeSchedule::Needed()
{
    return XMS_Part1() && XMS_HasSimpleData(DmSchM3->soM31StatementAdj, DmSchM3->ceM31StatementAdj);
}
void TxmAdjustmentToReconcileIncomeSchedule::GenXML()
{
    XMS_Simple(*this, u"AdjToReconcileIncomeInfo"_s, DmSchM3->soM31StatementAdj);
}
std::vector<TXml1120M3Statement::TList> TxmAdjustmentToReconcileIncomeSchedule::Lists() const { return {}; }

// Needed as soon as any row holds anything; unlike the Part II tests no figure is required.
bool TxmIntercompanyDividendAdjustmentsSchedule::Needed() { return XMS_Part1() && XMS_HasRows(DmCClc->soM31DivAdj); }
void TxmIntercompanyDividendAdjustmentsSchedule::GenXML()
{
    TCalcSchedule* table = DmCClc->soM31DivAdj;
    // The net amount is written from the Net cell as typed, while CheckForErrors checks that same
    // column as "amount".
    for (int row : XMS_Rows(table)) {
        StartElement(u"IntercompanyDivAdjRecncl"_s);
        AddBusName(u"BusinessName"_s, XMS_Cell(table, row, u"Name"));
        AddEIN(u"EIN"_s, XMS_Cell(table, row, u"EIN"));
        AddIt(u"ClassOfVotingStockTxt"_s, XMS_Cell(table, row, u"ClassOfStock"));
        AddIt(u"NetAdjustmentIncludedAmt"_s, XMS_Cell(table, row, u"Net"));
        EndElement(u"IntercompanyDivAdjRecncl"_s);
    }
}
std::vector<TXml1120M3Statement::TList> TxmIntercompanyDividendAdjustmentsSchedule::Lists() const
{
    // Only "Name" is tried for the business name, matching the column GenXML reads.
    return {{DmCClc->soM31DivAdj, &XMS_Pages::InputM3Part1, u"SpeedButton12", u"Schedule M-3, Part I, line 10a",
             {u"Name"_s}}};
}

bool TxmOtherStatutoryAccountingAdjustmentstToReconcileSchedule::Needed()
{
    // Same rule as the other description-and-amount lists: a non-blank row or a non-zero total.
    return XMS_Part1() && XMS_HasSimpleData(DmCClc->soM31AcctAdj, DmCClc->ceM31AcctAdj);
}
void TxmOtherStatutoryAccountingAdjustmentstToReconcileSchedule::GenXML()
{
    XMS_Simple(*this, u"OtherStryAcctAdjReconcile"_s, DmCClc->soM31AcctAdj);
}
std::vector<TXml1120M3Statement::TList> TxmOtherStatutoryAccountingAdjustmentstToReconcileSchedule::Lists() const
{
    return {};
}

bool TxmSupplementalSupportingSchedule::Needed() { return XMS_Part1() && XMS_HasRows(DmCClc->soM31OtherAdj); }
void TxmSupplementalSupportingSchedule::GenXML()
{
    const TDmCClc& c = *DmCClc;
    // Unlike the other statements this one repeats the filer's name and EIN and names the line it
    // supports before its rows.
    AddBusName(u"BusinessName"_s, c.cePg1Name);
    // An EIN applied for goes out as the reason code rather than as an EIN.
    Xml1120FilerEIN(*this, c.cePg1EIN);
    AddIt(u"LineNum"_s, u"Schedule M-3, Page 1, Line 10c"_s);
    for (int row : XMS_Rows(c.soM31OtherAdj)) {
        StartElement(u"ExplanationAndAmountsGrp"_s);
        AddIt(u"ShortExplanationTxt"_s, XMS_Cell(c.soM31OtherAdj, row, u"Description"));
        AddIt(u"Amt"_s, XMS_Cell(c.soM31OtherAdj, row, u"Amount"));
        EndElement(u"ExplanationAndAmountsGrp"_s);
    }
}
std::vector<TXml1120M3Statement::TList> TxmSupplementalSupportingSchedule::Lists() const { return {}; }

// ---------------------------------------------------------------- Part II

namespace {

// Pairs a Part II list with the calculator that decides whether it is in use; a null Calculator
// means the list is always used.
struct XMS_Calculators {
    TclcSchedule* Calculator;
    TCalcSchedule* Table;
};

std::vector<XMS_Calculators> XMS_EquityLists()
{
    std::vector<XMS_Calculators> lists;
    // The equity-method lists exist only with M-3 data; the minority-interest list is always
    // included, so the result has one or three entries.
    if (DmSchM3) {
        lists.push_back({DmSchM3->csM32ForEqMeth, DmSchM3->soM32ForEqMeth});
        lists.push_back({DmSchM3->csM32USEqMeth, DmSchM3->soM32USEqMeth});
    }
    lists.push_back({DmCClc->csM32MinorityInterest, DmCClc->soM32MinorityInterest});
    return lists;
}

std::vector<XMS_Calculators> XMS_InclusionLists()
{
    return {{DmCClc->csM32QEF, DmCClc->soM32QEF}, {DmCClc->csM32Sec78, DmCClc->soM32Sec78}};
}

bool XMS_AnyInUse(const std::vector<XMS_Calculators>& lists)
{
    // Stops at the first list in use; each call also recalculates that list's totals (see
    // XMS_InUse).
    for (const XMS_Calculators& list : lists)
        if (XMS_InUse(list.Calculator))
            return true;
    return false;
}

// The rows of the lists in use (a list without a calculator always) with a
// figure in the form columns `first` to `last`: the entity (its type where
// the list has one), its EIN and those columns.
void XMS_GenItems(TxmForm& w, const QString& group, const std::vector<XMS_Calculators>& lists, int first, int last)
{
    for (const XMS_Calculators& list : lists) {
        // A list whose calculator says it is not in use is skipped entirely, even if its grid has
        // rows.
        if (list.Calculator && !XMS_InUse(list.Calculator))
            continue;
        for (int row : XMS_Rows(list.Table)) {
            // Rows without a non-zero amount in the selected columns are left out, so a row with
            // only a name is not filed.
            if (!XMS_Figure(list.Table, row, first, last))
                continue;
            w.StartElement(group);
            w.AddBusName(u"BusinessName"_s, XMS_Cell(list.Table, row, u"Description"));
            // Lists without an EntityType column write empty text here, since XMS_Cell returns
            // empty for an undefined column.
            w.AddIt(u"EntityTypeTxt"_s, XMS_Cell(list.Table, row, u"EntityType"));
            w.AddEIN(u"EIN"_s, XMS_Cell(list.Table, row, u"EIN"));
            XMS_Columns(w, list.Table, row, TDmSchM3::Part2Tags(), first, last);
            w.EndElement(group);
        }
    }
}

}  // namespace

bool TxmAdditionalInfoForEquityMethodOrMinorityInterestSchedule1120::Needed()
{
    // Needed when any of the equity-method or minority-interest lists is in use; GenXML then
    // writes form columns (a) to (c).
    return XMS_Part2() && XMS_AnyInUse(XMS_EquityLists());
}
void TxmAdditionalInfoForEquityMethodOrMinorityInterestSchedule1120::GenXML()
{
    XMS_GenItems(*this, u"EquityMethodOrMinorityIntInfo"_s, XMS_EquityLists(), 0, 2);
}
std::vector<TXml1120M3Statement::TList> TxmAdditionalInfoForEquityMethodOrMinorityInterestSchedule1120::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM32ForEqMeth), &XMS_Pages::InputM3Part2, u"SpeedButton8",
             u"Schedule M-3, Part II, line 1", {u"Description"_s}},
            {XMS_Fed(&TDmSchM3::soM32USEqMeth), &XMS_Pages::InputM3Part2, u"SpeedButton10",
             u"Schedule M-3, Part II, line 6", {u"Description"_s}},
            {DmCClc->soM32MinorityInterest, &XMS_Pages::InputM3Part2, u"SpeedButton11",
             u"Schedule M-3, Part II, line 8", {u"Description"_s}}};
}

bool TAdditionalInfoForGrossForeignDividendsSchedule::Needed()
{
    // Only rows with a figure in columns (a) to (c) count, the same test GenXML uses to pick rows.
    return XMS_Part2() && XMS_HasFigure(DmSchM3->soM32GrossForDiv, 0, 2);
}
void TAdditionalInfoForGrossForeignDividendsSchedule::GenXML()
{
    TCalcSchedule* table = DmSchM3->soM32GrossForDiv;
    for (int row : XMS_Rows(table))
        if (XMS_Figure(table, row, 0, 2))
            XMS_StockRow(*this, u"AddnlInfoGrossForeignDiv"_s, table, row,
                         XMS_ClassOfStock(XMS_Cell(table, row, u"ClassOfStock")));
}
std::vector<TXml1120M3Statement::TList> TAdditionalInfoForGrossForeignDividendsSchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM32GrossForDiv), &XMS_Pages::InputM3Part2, u"SpeedButton3",
             u"Schedule M-3, Part II, line 2", {u"Payer"_s, u"Description"_s}}};
}

bool TxmAdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule1120::Needed()
{
    // Needed when either inclusion list is in use; GenXML writes form columns (b) to (d), not (a).
    return XMS_Part2() && XMS_AnyInUse(XMS_InclusionLists());
}
void TxmAdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule1120::GenXML()
{
    XMS_GenItems(*this, u"IncmInclusionsGrossUpSectInfo"_s, XMS_InclusionLists(), 1, 3);
}
std::vector<TXml1120M3Statement::TList> TxmAdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule1120::Lists() const
{
    return {{DmCClc->soM32QEF, &XMS_Pages::InputM3Part2, u"SpeedButton12", u"Schedule M-3, Part II, line 3",
             {u"Description"_s}},
            {DmCClc->soM32Sec78, &XMS_Pages::InputM3Part2, u"SpeedButton13", u"Schedule M-3, Part II, line 4",
             {u"Description"_s}}};
}

bool TAdditionalInfoForGrossForeignDistributionsSchedule::Needed()
{
    return XMS_Part2() && XMS_HasFigure(DmCClc->soM32GrossForDistrib, 0, 2);
}
void TAdditionalInfoForGrossForeignDistributionsSchedule::GenXML()
{
    // A null calculator makes this list always in use, so only the figure test in columns (a) to
    // (c) selects rows.
    XMS_GenItems(*this, u"AddnlInfoGrossForeignDistri"_s, {{nullptr, DmCClc->soM32GrossForDistrib}}, 0, 2);
}
std::vector<TXml1120M3Statement::TList> TAdditionalInfoForGrossForeignDistributionsSchedule::Lists() const
{
    return {{DmCClc->soM32GrossForDistrib, &XMS_Pages::InputM3Part2, u"SpeedButton9",
             u"Schedule M-3, Part II, line 5", {u"Description"_s}}};
}

bool TxmUSDividendsNotEliminatedInTaxConsolidationSchedule::Needed()
{
    // Needed for any non-blank row; no figure is required here.
    return XMS_Part2() && XMS_HasRows(DmSchM3->soM32Div10per);
}
void TxmUSDividendsNotEliminatedInTaxConsolidationSchedule::GenXML()
{
    TCalcSchedule* table = DmSchM3->soM32Div10per;
    for (int row : XMS_Rows(table))
        XMS_StockRow(*this, u"USDivNotElimnatedTaxCnsldtInfo"_s, table, row, XMS_Cell(table, row, u"ClassOfStock"));
}
std::vector<TXml1120M3Statement::TList> TxmUSDividendsNotEliminatedInTaxConsolidationSchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM32Div10per), &XMS_Pages::InputM3Part2, u"SpeedButton7",
             u"Schedule M-3, Part II, line 7", {u"Payer"_s, u"Description"_s}}};
}

bool TxmPartnershipInterestSchedule::Needed()
{
    // Either the U.S. or the foreign partnership list is enough.
    return XMS_Part2() && (XMS_HasRows(DmSchM3->soM32USpships) || XMS_HasRows(DmSchM3->soM32ForPships));
}
void TxmPartnershipInterestSchedule::GenXML()
{
    // Both lists use one group name, U.S. rows first and then foreign rows.
    WriteInterestItems(*this, u"PartnershipInterestItemGrp"_s, DmSchM3->soM32USpships);
    WriteInterestItems(*this, u"PartnershipInterestItemGrp"_s, DmSchM3->soM32ForPships);
}
std::vector<TXml1120M3Statement::TList> TxmPartnershipInterestSchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM32USpships), &XMS_Pages::InputM3Part2, u"sbUSpships",
             u"Schedule M-3, Part II, line 9", {u"Description"_s}},
            {XMS_Fed(&TDmSchM3::soM32ForPships), &XMS_Pages::InputM3Part2, u"SpeedButton1",
             u"Schedule M-3, Part II, line 10", {u"Description"_s}}};
}

bool TxmPassThroughEntitiesSchedule::Needed() { return XMS_Part2() && XMS_HasRows(DmSchM3->soM32OtherPassThru); }
void TxmPassThroughEntitiesSchedule::GenXML()
{
    WriteInterestItems(*this, u"PassThroughItemGrp"_s, DmSchM3->soM32OtherPassThru);
}
std::vector<TXml1120M3Statement::TList> TxmPassThroughEntitiesSchedule::Lists() const
{
    return {{XMS_Fed(&TDmSchM3::soM32OtherPassThru), &XMS_Pages::InputM3Part2, u"SpeedButton2",
             u"Schedule M-3, Part II, line 11", {u"Description"_s}}};
}

bool TxmWorthlessStockLossesSchedule::Needed() { return XMS_Part2() && XMS_HasRows(DmSchM3->soM32Worthless); }
void TxmWorthlessStockLossesSchedule::GenXML()
{
    TCalcSchedule* table = DmSchM3->soM32Worthless;
    for (int row : XMS_Rows(table)) {
        StartElement(u"WorthlessStockLossesInfo"_s);
        AddIt(u"Desc"_s, XMS_Cell(table, row, u"Description"));
        // Only form column (d) is written, as the row's amount.
        AddIt(u"Amt"_s, XMS_Cell(table, row, u"ColD"));
        EndElement(u"WorthlessStockLossesInfo"_s);
    }
}
std::vector<TXml1120M3Statement::TList> TxmWorthlessStockLossesSchedule::Lists() const { return {}; }

bool TxmOtherIncomeLossItemsWithDifferencesSchedule::Needed()
{
    return XMS_Part2() && XMS_HasRows(DmSchM3->soM32OtherDiff);
}
void TxmOtherIncomeLossItemsWithDifferencesSchedule::GenXML()
{
    TCalcSchedule* table = DmSchM3->soM32OtherDiff;
    for (int row : XMS_Rows(table)) {
        StartElement(u"OthIncomeLossItemsWithDiffInfo"_s);
        AddIt(u"Desc"_s, XMS_Cell(table, row, u"Description"));
        // Written under the Part II tags, all four columns for each non-blank row.
        XMS_Columns(*this, table, row, TDmSchM3::Part2Tags(), 0, 3);
        EndElement(u"OthIncomeLossItemsWithDiffInfo"_s);
    }
}
std::vector<TXml1120M3Statement::TList> TxmOtherIncomeLossItemsWithDifferencesSchedule::Lists() const { return {}; }

// ---------------------------------------------------------------- Part III

namespace {

// One group per row of a Part III list: its description and the four
// columns.
void XMS_Part3Items(TxmForm& w, const QString& group, const QString& descName, TCalcSchedule* table)
{
    // The description goes under the element name the caller gives, since the Part III statements
    // name it differently.
    for (int row : XMS_Rows(table)) {
        w.StartElement(group);
        w.AddIt(descName, XMS_Cell(table, row, u"Description"));
        XMS_Columns(w, table, row, TDmSchM3::Part3Tags(), 0, 3);
        w.EndElement(group);
    }
}

}  // namespace

// A difference either way is a difference: a negative temporary or
// permanent difference on line 37 needs its statement as much as a
// positive one.
bool TxmOtherExpenseDeductionItemsWithDifferencesSchedule::Needed()
{
    // Reads rows 1 and 2 of the OtherDiff column of the Part III grid; a row beyond the grid gives
    // empty text from XMS_Cell rather than a read outside it.
    TCalcSchedule* part3 = DmCClc->soM3Part3;
    // Both a difference and at least one non-blank detail row are needed; a difference with an
    // empty detail list leaves the statement out.
    return XMS_Part2() && part3 && part3->RowCount() > 0 &&
           (AmountOf(XMS_Cell(part3, 1, u"OtherDiff")) != 0 || AmountOf(XMS_Cell(part3, 2, u"OtherDiff")) != 0) &&
           XMS_HasRows(DmSchM3->soM33OtherDiff);
}
void TxmOtherExpenseDeductionItemsWithDifferencesSchedule::GenXML()
{
    XMS_Part3Items(*this, u"OthExpenseDedItemsWithDiff"_s, u"ShortExplanationTxt"_s, DmSchM3->soM33OtherDiff);
}
std::vector<TXml1120M3Statement::TList> TxmOtherExpenseDeductionItemsWithDifferencesSchedule::Lists() const
{
    return {};
}

// Needed for any non-blank row of the research and development list, with no figure test.
bool TxmResearchAndDevelopmentCostSchedule::Needed() { return XMS_Part2() && XMS_HasRows(DmSchM3->soM33RandD); }
void TxmResearchAndDevelopmentCostSchedule::GenXML()
{
    XMS_Part3Items(*this, u"ResearchAndDevelopmentCostGrp"_s, u"Desc"_s, DmSchM3->soM33RandD);
}
std::vector<TXml1120M3Statement::TList> TxmResearchAndDevelopmentCostSchedule::Lists() const { return {}; }

// Needed for any non-blank row of the section 118 list, with no figure test.
bool TxmSection118ExclusionSchedule::Needed() { return XMS_Part2() && XMS_HasRows(DmSchM3->soM33Sec118); }
void TxmSection118ExclusionSchedule::GenXML()
{
    XMS_Part3Items(*this, u"Section118ExclusionGrp"_s, u"Desc"_s, DmSchM3->soM33Sec118);
}
std::vector<TXml1120M3Statement::TList> TxmSection118ExclusionSchedule::Lists() const { return {}; }
