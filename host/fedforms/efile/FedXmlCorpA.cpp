/*
 * Writes the e-file XML of Forms 1125-A (with its two itemized cost statements), 1125-E, 8916-A
 * (with its statement of other items with differences), 8990, 8949, 7205, and 8936 with one
 * Schedule A per vehicle. Each form class answers Needed to decide whether the form goes out, and
 * some also have CheckForErrors, which adds fatal or missing-entry errors that jump to the form's
 * page. GenXML then writes elements in schema order through the base-class writers (AddIt,
 * CheckYes, YesOrNo, AddRatio, StartElement/EndElement). Figures come from the global modules
 * Dm1125A, DmSchM3, Dm8990, Dm7205, Dm8936 and DmFed. A line that refers to a statement first
 * stages the statement's document id with FXA_Ref and only then writes the line. The return year
 * chooses the tags and groups: the 1125-A lines added in 2024, the 8936 tag sets with or without
 * Schedule A, and the 2025 grouping of Schedule A.
 */
#include "host/fedforms/efile/FedXmlCorpA.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm7205.h"
#include "host/fedforms/Dm8936.h"
#include "host/fedforms/Dm8990.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/FedPageLinks.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/F8949Print.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/DateFuncs.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A null element counts as holding nothing, and so does text that is blank once trimmed.
bool FXA_HasValue(const ICalcElement* element) { return element && !element->Text().trimmed().isEmpty(); }
// An entry whose amount reads as zero, such as "0", counts as no amount even though its text is
// not empty.
bool FXA_HasAmount(const ICalcElement* element) { return FXA_HasValue(element) && element->AsAmount() != 0; }

// A row of a list with a description or an amount other than zero.
bool FXA_RowHolds(TCalcSchedule* list, int row, std::initializer_list<const char16_t*> amounts,
                  const char16_t* description = nullptr)
{
    // The description is tested first, and any non-blank text there makes the row hold even when
    // every amount is zero.
    if (description && FXA_HasValue(list->GetSchItem(row, QStringView(description))))
        return true;
    // One nonzero amount is enough. A row of zeros with no description (or with no description
    // column given) does not hold.
    for (const char16_t* column : amounts)
        if (FXA_HasAmount(list->GetSchItem(row, QStringView(column))))
            return true;
    return false;
}

// The lists are read row by row, and this tells whether any row holds a description or a nonzero
// amount.
bool FXA_AnyRow(TCalcSchedule* list, std::initializer_list<const char16_t*> amounts,
                const char16_t* description = nullptr)
{
    // A null list fails the loop condition at once, so the result is false.
    for (int row = 0; list && row < list->RowCount(); ++row)
        if (FXA_RowHolds(list, row, amounts, description))
            return true;
    return false;
}

// The document a line refers to, staged for the line's element.
void FXA_Ref(TxmForm& form, const QString& statementTag)
{
    // The statement's document id is looked up by its tag. Callers do this only when the referring
    // line has a value, and just before that line is written.
    form.AddRefDocID(form.GetScheduleDocID(statementTag));
}

// These are the tags of the statement documents. FXA_Ref looks them up when a line of 1125-A or
// 8916-A refers to its statement.
const QString FXA_Sec263ATag = u"ItemizedAddnlSect263ACostsSch"_s;
const QString FXA_OtherCostsTag = u"ItemizedOtherCostsSchedule"_s;
const QString FXA_OtherDiffTag = u"OtherItemsWithDifferencesSch"_s;

}  // namespace

// ------------------------------------------------------------------ 1125-A

std::vector<TXmlFigure> TIRS1125A::Figures() const
{
    // Without the module the list is empty, so GenXML writes no figure lines.
    const TDm1125A* a = Dm1125A;
    if (!a)
        return {};
    // The vector order is the order the elements go out. GenXML walks it one entry at a time.
    return {
        {u"BeginningOfYearInventoryAmt"_s, a->ce1125AInvBegin},
        {u"PurchasesAmt"_s, a->ce1125APurchases},
        {u"CostOfLaborAmt"_s, a->ce1125ALabor},
        {u"AdditionalSection263ACostsAmt"_s, a->ce1125ALine4},
        {u"OtherCostsAmt"_s, a->ce1125ALine5},
        {u"TotalCostsAmt"_s, a->ce1125ALine6},
        {u"EndOfYearInventoryAmt"_s, a->ce1125AInvEnd},
        {u"CostOfGoodsSoldAmt"_s, a->ce1125ACOGS},
    };
}

namespace {

// The November 2024 revision's lines: 9a(iv) to (vi) and 9d(ii). The IRS
// reads them from tax year 2024 on.
constexpr int FXA_1125ARevisionYear = 2024;

// This describes one line that the 2024 revision added. Element is a pointer to member, so the
// table can be built without a module object. Box says whether the line is a check box, tested
// with AsBoolean, or an entry, tested by its text.
struct FXA_1125ANewLine {
    const char16_t* Field;
    TCalcElement* TDm1125A::*Element;
    const char16_t* Control;
    bool Box;
};

// CheckForErrors reads this table only for return years before FXA_1125ARevisionYear. Field is the
// line's wording used in the message, and Control is where the error jumps to.
const FXA_1125ANewLine FXA_1125ANewLines[] = {
    {u"line 9a(iv), Non-incidental materials and supplies method", &TDm1125A::ce1125AMethodNonIncidental,
     u"edce1125AMethodNonIncidental", true},
    {u"line 9a(v), AFS method", &TDm1125A::ce1125AMethodAFS, u"edce1125AMethodAFS", true},
    {u"line 9a(vi), Non-AFS method", &TDm1125A::ce1125AMethodNonAFS, u"edce1125AMethodNonAFS", true},
    {u"line 9d(ii), closing LIFO reserve", &TDm1125A::ce1125ALIFOReserve, u"edce1125ALIFOReserve", false},
    {u"line 9d(ii), closing LIFO reserve percentage", &TDm1125A::ce1125ALIFOReservePct, u"edce1125ALIFOReservePct",
     false},
};

// The form's page, where its errors jump.
TQoformInfo* FXA_1125APage() { return dynamic_cast<TQoformInfo*>(FedPageLink(u"1125A"_s)); }

// A null box counts as unmarked.
bool FXA_Marked(const ICalcElement* box) { return box && box->AsBoolean(); }

// A percentage as the preparer typed it: a number from 0 to 100.
bool FXA_IsPercentage(const ICalcElement* element)
{
    // The text must read as a number: "45" passes, while "120", "-1" and "abc" fail.
    const std::optional<double> percent = FedRecords::NumberEntered(element->Text());
    return percent && *percent >= 0 && *percent <= 100;
}

// Line 9d: the amount or, in its place, the percentage, never both. Both
// errors jump to the percentage, the entry that takes the amount's place.
void FXA_CheckLIFOFigure(TErrorEntry& errors, const QString& field, const ICalcElement* amount,
                         const ICalcElement* percent, const QString& percentControl, bool& found)
{
    // The function does not return after this error, so a percentage that is also out of range
    // adds a second error below.
    if (FXA_HasValue(amount) && FXA_HasValue(percent)) {
        errors.AddFatal(FXA_1125APage(), percentControl,
                        u"Form 1125-A, %1: enter the amount or the percentage, not both"_s.arg(field));
        // found is only ever set, never cleared, so errors found earlier by the caller keep it
        // true.
        found = true;
    }
    if (FXA_HasValue(percent) && !FXA_IsPercentage(percent)) {
        errors.AddFatal(FXA_1125APage(), percentControl,
                        u"Form 1125-A, %1 percentage: \"%2\" is not a percentage; enter a number from 0 to 100"_s.arg(
                            field, percent->Text().trimmed()));
        found = true;
    }
}

}  // namespace

bool TIRS1125A::Needed()
{
    if (TxmFedFigures::Needed())
        return true;
    const TDm1125A* a = Dm1125A;
    if (!a)
        return false;
    // The revision's boxes count here whatever the year. An entry in one on an earlier year's
    // return makes the form needed, and CheckForErrors then reports it.
    for (const ICalcElement* answer :
         {a->ce1125AMethodCost, a->ce1125AMethodLowerCost, a->ce1125AMethodOther, a->ce1125AMethodNonIncidental,
          a->ce1125AMethodAFS, a->ce1125AMethodNonAFS, a->ce1125ASubnormalGoods, a->ce1125ALIFOAdopted})
        if (FXA_Marked(answer))
            return true;
    // The yes/no answers of section 263A and the change in inventory determination are tested by
    // their text, so a "No" counts as much as a "Yes".
    for (const ICalcElement* figure : {a->ce1125ALIFOInventory, a->ce1125ALIFOInventoryPct, a->ce1125ALIFOReserve,
                                       a->ce1125ALIFOReservePct, a->ce1125ASec263ARules, a->ce1125AInvChange})
        if (FXA_HasValue(figure))
            return true;
    return false;
}

// Returns true when at least one fatal error was added.
bool TIRS1125A::CheckForErrors()
{
    const TDm1125A* a = Dm1125A;
    if (!a)
        return false;
    TErrorEntry& errors = *GetErrorObj();
    // The error list names the form's own screen, not the one checked before.
    errors.SetScreen(u"Form 1125-A screen"_s);
    // Without an XML return the year is 0, which is below the revision year, so every entry on a
    // new line is reported.
    const int year = GetxmlReturn() ? GetxmlReturn()->ReturnYear() : 0;
    bool found = false;
    // The form of an earlier year asks none of the revision's new lines: an
    // entry there would go out under no name the IRS reads for the year.
    if (year < FXA_1125ARevisionYear)
        for (const FXA_1125ANewLine& line : FXA_1125ANewLines) {
            // The pointer to member picks this line's element out of the module.
            const ICalcElement* entry = a->*line.Element;
            if (line.Box ? FXA_Marked(entry) : FXA_HasValue(entry)) {
                errors.AddFatal(FXA_1125APage(), QString::fromUtf16(line.Control),
                                u"Form 1125-A, %1: the line is on the form from tax year %2 on, not on the %3 "
                                u"return's; clear it"_s.arg(QString::fromUtf16(line.Field))
                                    .arg(FXA_1125ARevisionYear)
                                    .arg(year));
                found = true;
            }
        }
    // A marked "Other" method needs its description, which GenXML writes as an attribute.
    if (FXA_Marked(a->ce1125AMethodOther) && !FXA_HasValue(a->ce1125AMethodOtherDesc)) {
        errors.AddFatal(FXA_1125APage(), u"edce1125AMethodOtherDesc"_s,
                        u"Form 1125-A, line 9a(iii), Other: specify the method used"_s);
        found = true;
    }
    // Each LIFO line pairs an amount with its percentage, and each error jumps to the percentage
    // control.
    FXA_CheckLIFOFigure(errors, u"line 9d(i), closing inventory figured under LIFO"_s, a->ce1125ALIFOInventory,
                        a->ce1125ALIFOInventoryPct, u"edce1125ALIFOInventoryPct"_s, found);
    FXA_CheckLIFOFigure(errors, u"line 9d(ii), closing LIFO reserve"_s, a->ce1125ALIFOReserve,
                        a->ce1125ALIFOReservePct, u"edce1125ALIFOReservePct"_s, found);
    return found;
}

void TIRS1125A::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    // The figures are written one at a time rather than in a single WriteFigures call, so that a
    // statement reference can be staged just ahead of exactly its own line.
    for (size_t i = 0; i < lines.size(); ++i) {
        // The reference is staged only when the line has a value, since a statement is needed only
        // for a line that shows an amount.
        if (FXA_HasValue(lines[i].Element)) {
            if (lines[i].Tag == u"AdditionalSection263ACostsAmt")
                FXA_Ref(*this, FXA_Sec263ATag);
            else if (lines[i].Tag == u"OtherCostsAmt")
                FXA_Ref(*this, FXA_OtherCostsTag);
        }
        // WriteFigures is given the range [i, i+1), so it writes only entry i.
        WriteFigures(lines, i, i + 1);
    }

    // Line 9, as answered: a box unchecked or a question nobody answered
    // writes nothing.
    const TDm1125A& a = *Dm1125A;
    // There is no XML return or the year is before 2024: the revision's indicators and the closing
    // LIFO reserve are not written.
    const bool revised = GetxmlReturn() && GetxmlReturn()->ReturnYear() >= FXA_1125ARevisionYear;
    CheckYes(u"Section14713CostInd"_s, a.ce1125AMethodCost);
    CheckYes(u"LowerCostOrMarketInd"_s, a.ce1125AMethodLowerCost);
    // The method used goes with its box; the explanation prints on the statements.
    if (FXA_Marked(a.ce1125AMethodOther))
        AddAttr(u"otherMethodUsedDesc"_s, a.ce1125AMethodOtherDesc->Text().simplified());
    CheckYes(u"OtherMethodUsedInd"_s, a.ce1125AMethodOther);
    if (revised) {
        CheckYes(u"NonincidentalMtrlSupMethodInd"_s, a.ce1125AMethodNonIncidental);
        CheckYes(u"AFSMethodInd"_s, a.ce1125AMethodAFS);
        CheckYes(u"NonAFSMethodInd"_s, a.ce1125AMethodNonAFS);
    }
    CheckYes(u"SubnormalGoodsInd"_s, a.ce1125ASubnormalGoods);
    CheckYes(u"LIFOAdoptedInd"_s, a.ce1125ALIFOAdopted);
    // The percentage is tried only when AddIt returns false for the amount, so at most one of the
    // pair goes out, and the amount comes first.
    if (!AddIt(u"LIFOClosingInventoryAmt"_s, a.ce1125ALIFOInventory))
        AddRatio(u"LIFOClosingInventoryPercent"_s, a.ce1125ALIFOInventoryPct);
    // Because of the && short-circuit, neither the reserve nor its percentage goes out before
    // 2024.
    if (revised && !AddIt(u"LIFOClosingReserveAmt"_s, a.ce1125ALIFOReserve))
        AddRatio(u"LIFOClosingReservePercent"_s, a.ce1125ALIFOReservePct);
    YesOrNo(u"Section263ARulesApplyInd"_s, a.ce1125ASec263ARules);
    YesOrNo(u"InventoryDeterminationChgInd"_s, a.ce1125AInvChange);
}

bool TItemizedAdditionalSection263ACostsSchedule::Needed()
{
    // The statement goes out when any row has a description or a nonzero amount. A null module
    // gives false.
    return Dm1125A && FXA_AnyRow(Dm1125A->so1125ASec263a, {u"Amount"}, u"Description");
}

void TItemizedAdditionalSection263ACostsSchedule::GenXML()
{
    GenSimple(Dm1125A->so1125ASec263a, u"AdditionalSection263ACosts"_s, -1, u"Amt"_s,
              u"AdditionalSect263ACostTypeDesc"_s);
}

bool TItemizedOtherCostsSchedule::Needed()
{
    // This is the same test as the section 263A statement, applied to the list of other costs.
    return Dm1125A && FXA_AnyRow(Dm1125A->so1125AOthCosts, {u"Amount"}, u"Description");
}

void TItemizedOtherCostsSchedule::GenXML()
{
    GenSimple(Dm1125A->so1125AOthCosts, u"ItemizedOtherCostGrp"_s, -1, u"Amt"_s, u"OtherCostTypeDesc"_s);
}

// ------------------------------------------------------------------ 1125-E

bool TIRS1125E::OfficerListed(int row)
{
    // An officer counts when the row has a name or a nonzero compensation. The error check and the
    // XML both use this test, so they agree on which rows are officers.
    return FXA_RowHolds(Dm1125A->so1125E, row, {u"Compensation"}, u"Name");
}

bool TIRS1125E::Needed()
{
    const TDm1125A* a = Dm1125A;
    if (!a)
        return false;
    // Only a nonzero compensation on some row makes the form needed here. A name alone does not.
    for (int row = 0; a->so1125E && row < a->so1125E->RowCount(); ++row)
        if (FXA_HasAmount(a->so1125E->GetSchItem(row, u"Compensation")))
            return true;
    // With no officer's compensation, the compensation claimed elsewhere on the form, held in
    // ce1125ELine3, can still make it needed.
    return FXA_HasAmount(a->ce1125ELine3);
}

bool TIRS1125E::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    TCalcSchedule& officers = *Dm1125A->so1125E;
    // The officers' list on the form's page, its row and the name's column.
    TQoformInfo* page = DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input1125E) : nullptr;
    bool found = false;
    // The control string holds the zero-based row, while the message numbers officers from 1, so
    // row 0 is reported as "officer 1".
    for (int row = 0; row < officers.RowCount(); ++row)
        if (OfficerListed(row))
            found = !errors->CheckPersonName(page, u"%1,Name,grso1125E"_s.arg(row),
                                             u"Form 1125-E, line 1, officer %1, (a) Name of officer"_s.arg(row + 1),
                                             officers.GetSchItem(row, u"Name")->Text()) ||
                    found;
    return found;
}

void TIRS1125E::GenXML()
{
    const TDm1125A& a = *Dm1125A;
    TCalcSchedule& officers = *a.so1125E;
    for (int row = 0; row < officers.RowCount(); ++row) {
        // An unlisted row between officers writes nothing, and it leaves no empty OfficerTyp
        // behind.
        if (!OfficerListed(row))
            continue;
        auto cell = [&](const char16_t* column) { return officers.GetSchItem(row, QStringView(column)); };
        StartElement(u"OfficerTyp"_s);
        AddPerson(u"OfficerNm"_s, cell(u"Name")->Text().trimmed());
        AddIt(u"SSN"_s, cell(u"SSN"));
        AddRatio(u"TimeDevotedBusinessPercentRt"_s, cell(u"TimePct"));
        AddRatio(u"CommonStockOwnedPercentRt"_s, cell(u"CommonPct"));
        AddRatio(u"PreferredStockOwnedPercentRt"_s, cell(u"PreferredPct"));
        AddIt(u"CompensationAmt"_s, cell(u"Compensation"));
        EndElement(u"OfficerTyp"_s);
    }
    // The three totals follow all the officer groups.
    AddIt(u"OfficersTotalCompensationAmt"_s, a.ce1125ELine2);
    AddIt(u"CompensationClaimedFrm1125AAmt"_s, a.ce1125ELine3);
    AddIt(u"OfficersNetCompensationAmt"_s, a.ce1125ELine4);
}

// ------------------------------------------------------------------ 8916-A

namespace {

// A line of Form 8916-A: its column in the module's part, its group and,
// for the lines of Part I line 2, the group they sit in.
struct FXA_8916Line {
    // Column is the key that Figure8916A uses to find the line's cell in a column of the part's
    // list.
    const char16_t* Column;
    const char16_t* Group;
    // When Within is null, the line's group sits directly under the form.
    const char16_t* Within = nullptr;
};

// Each part's rows are its columns (a) to (d); the names of their figures.
struct FXA_8916Part {
    // This points to the module's list for the part. Each of its rows holds one column, (a) to
    // (d), of the form.
    TCalcSchedule* TDmSchM3::*List;
    std::vector<FXA_8916Line> Lines;
    // These are the element names of columns (a) to (d), indexed 0 to 3 like the list's rows.
    const char16_t* Columns[4];
};

const std::vector<FXA_8916Part>& FXA_8916Parts()
{
    // Built once, on the first call. The order of the parts and of their lines is the order in
    // which GenXML writes them.
    static const std::vector<FXA_8916Part> parts = {
        {&TDmSchM3::so8916ACOG,
         {{u"CostFlow", u"AmtAttrblCostFlowAssumptionGrp"},
          {u"StockOption", u"StockOptionExpense", u"AmountsAttributableGrp"},
          {u"EquityBased", u"OtherEquityBasedCompensation", u"AmountsAttributableGrp"},
          {u"Meals", u"MealsAndEntertainmentGrp", u"AmountsAttributableGrp"},
          {u"Parachute", u"ParachutePayments", u"AmountsAttributableGrp"},
          {u"CompSec162", u"CompWithSect162mLimitation", u"AmountsAttributableGrp"},
          {u"Pension", u"PensionAndProfitSharing", u"AmountsAttributableGrp"},
          {u"Retirement", u"OtherPostRetirementBenefits", u"AmountsAttributableGrp"},
          {u"DefComp", u"DeferredCompensation", u"AmountsAttributableGrp"},
          {u"Amortization", u"Amortization", u"AmountsAttributableGrp"},
          {u"Depletion", u"DepletionGrp", u"AmountsAttributableGrp"},
          {u"Depreciation", u"DepreciationGrp", u"AmountsAttributableGrp"},
          {u"CorpOwnLifeIns", u"CorpOwnedLifeInsurancePremiums", u"AmountsAttributableGrp"},
          {u"OtherSec263A", u"OtherSection263ACostsGrp", u"AmountsAttributableGrp"},
          {u"Shrinkage", u"InventoryShrinkageAccrualsGrp"},
          {u"ExcessReserve", u"ExInvntryObsolescenceReserves"},
          {u"LowerOfCost", u"LowerCostOrMarketWritedownsGrp"},
          {u"OtherDiff", u"OtherItemsWithDifferencesGrp"},
          {u"OtherNoDiff", u"OtherItemsNoDifferences"},
          {u"Total", u"CostOfGoodsSoldGrp"}},
         {u"ExpensePerIncomeStmtAmt", u"TemporaryDifferenceAmt", u"PermanentDifferenceAmt",
          u"DeductionPerTaxReturnAmt"}},
        {&TDmSchM3::so8916AIntInc,
         {{u"TaxExempt", u"TaxExemptInterestIncomeGrp"},
          {u"Hybrid", u"HybridSecuritiesIntIncomeGrp"},
          {u"SaleLease", u"SaleLeaseInterestIncomeGrp"},
          {u"IntercoOutside", u"IntercompanyIntIncOutsideGrp"},
          {u"IntercoInside", u"IntercompanyIntIncAffldGrp"},
          {u"OtherInterest", u"OtherInterestIncomeGrp"},
          {u"Total", u"TotalInterestIncomeGrp"}},
         {u"IncomeLossPerIncomeStmtAmt", u"TemporaryDifferenceAmt", u"PermanentDifferenceAmt",
          u"IncomeLossPerTaxReturnAmt"}},
        {&TDmSchM3::so8916AIntExp,
         {{u"Hybrid", u"HybridSecuritiesIntExpenseGrp"},
          {u"LeasePurchase", u"LeasePurchaseInterestExpnsGrp"},
          {u"IntercoOutside", u"IntercompanyIntExpnsOutsideGrp"},
          {u"IntercoInside", u"IntercompanyIntExpAffiliatdGrp"},
          {u"OtherInterest", u"OtherInterestExpenseInfoGrp"},
          {u"Total", u"TotalInterestExpenseInfoGrp"}},
         {u"ExpensePerIncomeStmtAmt", u"TemporaryDifferenceAmt", u"PermanentDifferenceAmt",
          u"DeductionPerTaxReturnAmt"}},
    };
    return parts;
}

// The form's shaded cells: tax-exempt interest has no tax-return column,
// the items with no differences neither difference.
bool FXA_8916Shaded(const FXA_8916Line& line, int column)
{
    // Columns count from 0: TaxExempt at column 3 is column (d), and OtherNoDiff at columns 1 and
    // 2 is columns (b) and (c).
    const QStringView name(line.Column);
    return (name == u"TaxExempt" && column == 3) || (name == u"OtherNoDiff" && (column == 1 || column == 2));
}

}  // namespace

// Whether any figure is held is decided in the module itself.
bool TIRS8916A::Needed() { return DmSchM3 && DmSchM3->Form8916AHoldsAFigure(); }

void TIRS8916A::GenXML()
{
    for (const FXA_8916Part& part : FXA_8916Parts()) {
        // A null list takes no columns, so the part writes nothing.
        TCalcSchedule* list = DmSchM3->*part.List;
        QString openWithin;
        for (const FXA_8916Line& line : part.Lines) {
            std::vector<std::pair<QString, const ICalcElement*>> cells;
            // The loop also stops at the list's row count, so a list with only two rows yields
            // columns (a) and (b) and nothing more.
            for (int column = 0; column < 4 && list && column < list->RowCount(); ++column) {
                const ICalcElement* cell = DmSchM3->Figure8916A(list, column, QStringView(line.Column));
                if (!FXA_8916Shaded(line, column) && FXA_HasValue(cell))
                    cells.emplace_back(QString::fromUtf16(part.Columns[column]), cell);
            }
            // A line with no value in any unshaded column writes no group, and it neither opens
            // nor closes a Within wrapper.
            if (cells.empty())
                continue;
            const QString within = line.Within ? QString::fromUtf16(line.Within) : QString();
            // Consecutive lines that share a Within share one open wrapper. For example,
            // StockOption through OtherSec263A all fall inside one AmountsAttributableGrp, and
            // Shrinkage, which has no Within, closes it before writing its own group.
            if (openWithin != within) {
                if (!openWithin.isEmpty())
                    EndElement(openWithin);
                if (!within.isEmpty())
                    StartElement(within);
                openWithin = within;
            }
            const QString group = QString::fromUtf16(line.Group);
            // The statement reference is staged before the group opens, and only when the group
            // has at least one figure.
            if (group == u"OtherItemsWithDifferencesGrp")
                FXA_Ref(*this, FXA_OtherDiffTag);
            StartElement(group);
            for (const auto& [name, cell] : cells)
                AddIt(name, cell);
            EndElement(group);
        }
        // A wrapper still open at the end of a part is closed here, so that it cannot enclose the
        // next part's groups.
        if (!openWithin.isEmpty())
            EndElement(openWithin);
    }
}

bool TxmOtherItemsWithDifferencesSchedule::Needed()
{
    // Line 6 refers to the statement once it takes a figure of it; rows of
    // descriptions alone (rolled over) are no statement to send.
    return DmSchM3 && FXA_AnyRow(DmSchM3->so8916AOtherDiff, {u"ColA", u"ColB", u"ColC", u"ColD"});
}

void TxmOtherItemsWithDifferencesSchedule::GenXML()
{
    TCalcSchedule& list = *DmSchM3->so8916AOtherDiff;
    for (int row = 0; row < list.RowCount(); ++row) {
        // A row with no description and no nonzero amount writes no group.
        if (!FXA_RowHolds(&list, row, {u"ColA", u"ColB", u"ColC", u"ColD"}, u"Description"))
            continue;
        StartElement(u"OthItemsWithDifferencesDescGrp"_s);
        AddIt(u"ShortExplanationTxt"_s, list.GetSchItem(row, u"Description")->Text().trimmed());
        AddIt(u"IncomeLossPerIncomeStmtAmt"_s, list.GetSchItem(row, u"ColA"));
        AddIt(u"TemporaryDifferenceAmt"_s, list.GetSchItem(row, u"ColB"));
        AddIt(u"PermanentDifferenceAmt"_s, list.GetSchItem(row, u"ColC"));
        AddIt(u"IncomeLossPerTaxReturnAmt"_s, list.GetSchItem(row, u"ColD"));
        EndElement(u"OthItemsWithDifferencesDescGrp"_s);
    }
}

// -------------------------------------------------------------------- 8990

bool TIRS8990::Needed()
{
    // An exempt taxpayer deducts all of its interest: a limit on the form
    // would contradict the return.
    if (!Dm8990 || Dm8990->ce8990Exempt->AsBoolean())
        return false;
    // An exempt taxpayer is ruled out above. Otherwise the base class's test decides.
    return TxmFedFigures::Needed();
}

std::vector<TXmlFigure> TIRS8990::Figures() const
{
    // Without the module the list is empty, and nothing is written.
    const TDm8990* f = Dm8990;
    if (!f)
        return {};
    // The positions in this list matter: GenXML splits it at indices 7 and 8 to place the net
    // other adjustment. An entry added or moved before index 8 shifts that net figure onto the
    // wrong line.
    return {
        {u"CYBusIntExpnsBfr163jLmtAmt"_s, f->ce8990BusIntExp},
        {u"CfwdPrevDsallwIntExpenseAmt"_s, f->ce8990PYDisallowed},
        {u"FlrPlanFinancingIntExpnsAmt"_s, f->ce8990FloorPlan},
        {u"TotalAllowableBusIntExpnsAmt"_s, f->ce8990TotalIntExp, false},
        {u"TaxableIncomeAmt"_s, f->ce8990TaxableIncome, false},
        {u"BusInterestExpnsNotPassThruAmt"_s, f->ce8990IntDeducted, false},
        {u"Sect172NOLTakenAmt"_s, f->ce8990NOLDeduction, false},
        // The other additions of Part II go here (GenXML) ...
        {u"NotPassThruEntBusIntIncomeAmt"_s, f->ce8990BusIntInc, false},
        // ... and its other reductions here.
        {u"AdjustedTaxableIncomeAmt"_s, f->ce8990ATI, false},
        {u"CYBusinessInterestIncomeAmt"_s, f->ce8990BusIntInc},
        {u"AdjTaxableIncomeApplcblPctAmt"_s, f->ce8990ATILimit, false},
        {u"TotalBusIntExpnsLimitationAmt"_s, f->ce8990Limit, false},
        {u"TotCYBusinessIntExpnsDedAmt"_s, f->ce8990Allowed, false},
        {u"DisallowedBusInterestExpnsAmt"_s, f->ce8990CarryForward, false},
    };
}

// The module keeps the other adjustments of Part II as one net figure: an
// addition when above zero, a reduction (never negative on the form) when
// below. The business interest income is a reduction of Part II as well as
// line 23.
void TIRS8990::GenXML()
{
    const std::vector<TXmlFigure> lines = Figures();
    // Entries 0 to 6 (up to the NOL deduction) come before the other additions. Entry 7, business
    // interest income as a reduction, comes before the other reductions. Entries 8 and on come
    // after them.
    const size_t additions = 7, reductions = 8;
    // For example, a net of 2500 writes AdjTxblIncomeOtherAdditionsAmt=2500 after the NOL line, a
    // net of -2500 writes AdjTxblIncmOtherReductionsAmt=2500 after the business interest income,
    // and 0 writes neither.
    const qint64 net = Dm8990->ce8990ATIAdjust->AsAmount();
    WriteFigures(lines, 0, additions);
    if (net > 0)
        AddElement(u"AdjTxblIncomeOtherAdditionsAmt"_s, QString::number(net));
    WriteFigures(lines, additions, reductions);
    if (net < 0)
        AddElement(u"AdjTxblIncmOtherReductionsAmt"_s, QString::number(-net));
    WriteFigures(lines, reductions, lines.size());
}

// -------------------------------------------------------------------- 8949

bool TIRS8949::Needed() { return !Form8949Sales().empty(); }

namespace {

// A date of a sale as the IRS takes it: a date, or one of its words for a
// date no single day gives.
struct FXA_8949Date {
    const char16_t* DateTag;
    const char16_t* CodeTag;
    std::initializer_list<const char16_t*> Codes;
    const char16_t* Label;
    const char16_t* Words;  // the codes as a message names them
};
// The acquisition date can be replaced by VARIOUS or INHERITED. It is written under
// DateAcquiredInheritedCd when the text is not a date.
const FXA_8949Date FXA_8949Acquired = {u"AcquiredDt", u"DateAcquiredInheritedCd", {u"VARIOUS", u"INHERITED"},
                                       u"date acquired", u"VARIOUS or INHERITED"};
// The sale date can be replaced by BANKRUPT or WORTHLESS, written under SoldOrDisposedCd.
const FXA_8949Date FXA_8949Sold = {u"SoldOrDisposedDt", u"SoldOrDisposedCd", {u"BANKRUPT", u"WORTHLESS"},
                                   u"date sold", u"BANKRUPT or WORTHLESS"};

// The IRS's word the text is, or none.
QString FXA_8949Code(const FXA_8949Date& kind, const QString& text)
{
    // The text is trimmed and upper-cased before it is compared, so " various " matches and goes
    // out as "VARIOUS".
    const QString word = text.trimmed().toUpper();
    for (const char16_t* code : kind.Codes)
        if (word == QStringView(code))
            return word;
    return {};
}

// An entry that is neither: the form would go out without it.
bool FXA_8949Unusable(const FXA_8949Date& kind, const QString& text)
{
    // A blank entry is not unusable here; it just writes nothing. The text is unusable only when
    // it is neither a valid date nor one of the kind's codes.
    return !text.trimmed().isEmpty() && !mdyToDateTime(text.trimmed()).isValid() &&
           FXA_8949Code(kind, text).isEmpty();
}

void FXA_8949WriteDate(TxmlBaseClass& out, const FXA_8949Date& kind, const QString& text)
{
    // A valid date wins over a code. Text that is neither writes nothing, which CheckForErrors
    // reports beforehand.
    if (const QDate date = mdyToDateTime(text.trimmed()); date.isValid())
        out.AddDate(QString::fromUtf16(kind.DateTag), date);
    else if (const QString code = FXA_8949Code(kind, text); !code.isEmpty())
        out.AddElement(QString::fromUtf16(kind.CodeTag), code);
}

// These are indexed by box 0 to 2, which is A to C for short-term sales and D to F for long-term
// sales.
const char16_t* const FXA_8949BoxInd[] = {u"TransRptOn1099BThatShowBssInd", u"TransRptOn1099BNotShowBasisInd",
                                          u"TransactionsNotRptedOn1099BInd"};

}  // namespace

bool TIRS8949::CheckForErrors()
{
    TErrorEntry* errors = GetErrorObj();
    // Errors are listed under the Schedule D screen, and each one jumps to its sales list.
    errors->SetScreen(TxmSchDFigures::SchDScreen());
    TQoformInfo* page = TxmSchDFigures::SchDPage();
    bool found = false;
    for (const T8949Sale& sale : Form8949Sales()) {
        // Both dates of every sale are checked, so one sale can add two errors before the order
        // check.
        for (const auto& [kind, text] : {std::pair{&FXA_8949Acquired, sale.Acquired}, std::pair{&FXA_8949Sold, sale.Sold}})
            if (FXA_8949Unusable(*kind, text)) {
                errors->AddFatal(page, TxmSchDFigures::SalesListControl(),
                                 u"Form 8949, \"%1\": the %2 \"%3\" is neither a date nor %4"_s.arg(
                                     sale.Description, QString::fromUtf16(kind->Label), text.trimmed(),
                                     QString::fromUtf16(kind->Words)));
                found = true;
            }
        // Entered before the row refused it, or read from a file kept as it was.
        if (Form8949SoldBeforeAcquired(sale.Acquired, sale.Sold)) {
            errors->AddFatal(page, TxmSchDFigures::SalesListControl(),
                             u"Form 8949, \"%1\": the date sold %2 comes before the date acquired %3"_s.arg(
                                 sale.Description, sale.Sold, sale.Acquired));
            found = true;
        }
    }
    // Returns true when any sale had an unusable date or a sale date before its acquisition date.
    return found;
}

void Write8949BoxTotals(TxmlBaseClass& out, const T8949Box& box)
{
    // A total is written only when the box holds one. A total of 0 that is present still goes out.
    const auto total = [&out](const QString& name, const std::optional<qint64>& amount) {
        if (amount)
            out.AddElement(name, QString::number(*amount));
    };
    total(u"TotalProceedsSalesPriceAmt"_s, box.Proceeds);
    total(u"TotalCostOrOtherBasisAmt"_s, box.Cost);
    total(u"TotAdjustmentsToGainOrLossAmt"_s, box.Adjustment);
    total(u"TotalGainOrLossAmt"_s, box.Gain);
}

void TIRS8949::GenXML()
{
    const std::vector<T8949Sale> sales = Form8949Sales();
    for (const bool longTerm : {false, true}) {
        const QString part = longTerm ? u"LongTermCapitalGainAndLossGrp"_s : u"ShortTermCapitalGainAndLossGrp"_s;
        const QString boxes = longTerm ? u"DEF"_s : u"ABC"_s;
        // Passes 0 to 2 use the part's box letters, and pass 3 hands Form8949Box a null QChar.
        // That group is written without a box indicator.
        for (int box = 0; box <= 3; ++box) {
            const T8949Box group = Form8949Box(sales, longTerm, box < 3 ? boxes[box] : QChar());
            // Each box with sales opens its own part group, so short-term sales in boxes A and C
            // produce two ShortTermCapitalGainAndLossGrp elements.
            if (group.Sales.empty())
                continue;
            StartElement(part);
            if (box < 3)
                CheckYes(QString::fromUtf16(FXA_8949BoxInd[box]), true);
            for (const T8949Sale* sale : group.Sales) {
                StartElement(u"CapitalGainAndLossAssetGrp"_s);
                AddIt(u"PropertyDesc"_s, sale->Description);
                FXA_8949WriteDate(*this, FXA_8949Acquired, sale->Acquired);
                FXA_8949WriteDate(*this, FXA_8949Sold, sale->Sold);
                AddIt(u"ProceedsSalesPriceAmt"_s, sale->Proceeds);
                AddIt(u"CostOrOtherBasisAmt"_s, sale->Cost);
                AddIt(u"AdjustmentsToGainOrLossCd"_s, sale->Code);
                AddIt(u"AdjustmentsToGainOrLossAmt"_s, sale->Adjustment);
                // The gain or loss comes from Form8949Gain for each sale.
                AddIt(u"GainOrLossAmt"_s, Form8949Gain(*sale));
                EndElement(u"CapitalGainAndLossAssetGrp"_s);
            }
            // The box's totals follow its sales, inside the same part group.
            Write8949BoxTotals(*this, group);
            EndElement(part);
        }
    }
}

// -------------------------------------------------------------------- 7205

namespace {

// A figure as entered, its fraction kept where it has one ("2.68").
QString F7205_Cents(const ICalcElement* cell)
{
    // A null cell is read as empty text.
    const std::optional<double> value = FedRecords::NumberEntered(cell ? cell->Text() : QString());
    if (!value)
        return {};
    // Whole amounts lose their fraction and others keep two decimals. 1500 gives 150000, whose
    // remainder is 0, so "1500". 1500.5 gives a remainder of 50, so "1500.50". 1500.004 gives a
    // remainder of 0.4, so "1500.00".
    return std::fmod(*value * 100, 100) == 0 ? QString::number(qint64(*value)) : QString::number(*value, 'f', 2);
}

// Line 3: the deduction as figured, or as entered while it is not.
const ICalcElement* F7205_Line3(const TDm7205& d)
{
    // The entered deduction is used only while the figured one is blank.
    return FXA_HasValue(d.ce7205Deduction) ? d.ce7205Deduction : d.ce7205DeductionEntered;
}

}  // namespace

bool TIRS7205::Needed()
{
    return Dm7205 && (!Dm7205->BuildingRows().isEmpty() || FXA_HasAmount(F7205_Line3(*Dm7205)));
}

bool TIRS7205::CheckForErrors()
{
    // A form that does not go out is not checked.
    if (!Needed())
        return false;
    TErrorEntry& e = *GetErrorObj();
    TCalcSchedule* t = Dm7205->so7205Buildings;
    const QList<int> rows = Dm7205->BuildingRows();
    // n counts buildings, not table rows. If the building rows are {0, 2}, the second one is read
    // from table row 2 but reported as "building 2".
    for (qsizetype n = 0; n < rows.size(); ++n)
        for (const auto& [column, caption] :
             {std::pair{u"Street", u"number and street"}, std::pair{u"City", u"city or town"},
              std::pair{u"State", u"state"}, std::pair{u"Zip", u"ZIP code"}})
            if (t->GetSchItem(rows[n], QStringView(column))->Text().trimmed().isEmpty())
                e.MissingCtrl(nullptr, QString(),
                              u"Form 7205, building %1, column 1(a): the building's %2"_s.arg(n + 1).arg(
                                  QString::fromUtf16(caption)));
    // Called once, after every building's address has been checked.
    e.AddMissing(u"Form 7205"_s);
    return e.HasErrors();
}

void TIRS7205::GenXML()
{
    const TDm7205& d = *Dm7205;
    CheckYes(u"BuildingOwnerInd"_s, d.ce7205Owner);
    CheckYes(u"EEPDesignerInd"_s, d.ce7205Designer);
    TCalcSchedule& t = *d.so7205Buildings;
    // Each building row becomes one EnergyBuildingDeductionGrp, in table order.
    for (const int row : d.BuildingRows()) {
        const auto cell = [&](const char16_t* column) -> const ICalcElement* {
            return t.GetSchItem(row, QStringView(column));
        };
        StartElement(u"EnergyBuildingDeductionGrp"_s);
        AddAddress(u"BuildingUSAddress"_s, cell(u"Street"), cell(u"City"), cell(u"State"), cell(u"Zip"));
        AddDate(u"EEPPlacedInServiceDt"_s, cell(u"InService"));
        AddRatio(u"EECBPEgySavIntensityRedRt"_s, cell(u"Savings"));
        CheckYes(u"IncreasedDeductionAmtMetInd"_s, cell(u"Increased"));
        CheckYes(u"EEBRPQlfyRetrofitPlanInd"_s, cell(u"Retrofit"));
        // The amounts per square foot are the IRS's whole-dollar amounts (its
        // decimal amounts carry "Dcml" in their names); the page and the
        // print keep the cents.
        AddIt(u"PotPerSqFtAmt"_s, cell(u"PerSqFt"));
        // The square footage goes through F7205_Cents, so a whole figure goes out without decimals
        // and any other keeps two.
        AddIt(u"BuildingSquareFootageNum"_s, F7205_Cents(cell(u"SqFt")));
        AddIt(u"PotentialSect179DDedAmt"_s, cell(u"Potential"));
        AddIt(u"PriorYearTotalSqFtClaimedAmt"_s, cell(u"PriorPerSqFt"));
        AddIt(u"CYSqFtClaimedAmt"_s, cell(u"Remaining"));
        // The subgroup opens only when HasValues finds something in its cells, so no empty
        // Potential179DGrp is written.
        if (HasValues({cell(u"AtLeast"), cell(u"FullPotential")})) {
            StartElement(u"Potential179DGrp"_s);
            CheckYes(u"CYSqFtGrtrEqualPotPerSqFtInd"_s, cell(u"AtLeast"));
            AddIt(u"PotSect179DDedOrEnterZeroAmt"_s, cell(u"FullPotential"));
            EndElement(u"Potential179DGrp"_s);
        }
        if (HasValues({cell(u"Less"), cell(u"Reduced")})) {
            StartElement(u"BuildingSquareFootageGrp"_s);
            CheckYes(u"CYSqFtLessThanPotPerSqFtInd"_s, cell(u"Less"));
            AddIt(u"CYSqFootTimesBldgSqFtAmt"_s, cell(u"Reduced"));
            EndElement(u"BuildingSquareFootageGrp"_s);
        }
        AddIt(u"EEPCostsAmt"_s, cell(u"Cost"));
        AddIt(u"GreaterThanPotSect179DDedAmt"_s, cell(u"Greater"));
        AddIt(u"LesserThanPotSect179DDedAmt"_s, cell(u"Lesser"));
        AddIt(u"Sect179DDedAllocDesignerAmt"_s, cell(u"Allocated"));
        AddIt(u"Sect179DDedBuildingAmt"_s, cell(u"Deduction"));
        AddPerson(u"QualifiedIndividualNm"_s, cell(u"QualName"));
        AddDate(u"CertificationDt"_s, cell(u"CertDate"));
        AddBusName(u"QlfyIndivBusinessEmplrName"_s, cell(u"Employer"));
        AddAddress(u"QualifiedIndividualUSAddress"_s, cell(u"QualStreet"), cell(u"QualCity"), cell(u"QualState"),
                   cell(u"QualZip"));
        // The designer-allocation group is opened by the owner, date, representative's name or
        // street. A representative's city, state or ZIP alone does not open it.
        if (HasValues({cell(u"Owner"), cell(u"AllocDate"), cell(u"RepName"), cell(u"RepStreet")})) {
            StartElement(u"DesignerAllocationInfoPropGrp"_s);
            AddBusName(u"BuildingOwnerName"_s, cell(u"Owner"));
            AddDate(u"AllocationDt"_s, cell(u"AllocDate"));
            AddPerson(u"AuthorizedRepNm"_s, cell(u"RepName"));
            AddAddress(u"AuthorizedRepUSAddress"_s, cell(u"RepStreet"), cell(u"RepCity"), cell(u"RepState"),
                       cell(u"RepZip"));
            EndElement(u"DesignerAllocationInfoPropGrp"_s);
        }
        EndElement(u"EnergyBuildingDeductionGrp"_s);
    }
    AddIt(u"EnergyEffcntCmrclBldgDedAmt"_s, F7205_Line3(d));
}

// -------------------------------------------------------------------- 8936

std::vector<TXmlFigure> TIRS8936::Figures() const
{
    const TDm8936* d = Dm8936;
    if (!d)
        return {};
    // A null DmFed gives year 0. Years without Schedule A get three figures under the older tags.
    // The others get six, including the commercial clean vehicle lines.
    if (!TDm8936::HasScheduleA(DmFed ? DmFed->ReturnYear : 0))
        return {{u"TotalBusinessInvestmentUseAmt"_s, d->ce8936Line6},
                {u"QlfyElecVehCrPrtshpSCorpAmt"_s, d->ce8936BusinessPassThrough},
                {u"BusinessInvstUsePartOfCrAmt"_s, d->ce8936Line8}};
    return {{u"BusinessInvestmentUseAmt"_s, d->ce8936Line6},
            {u"NewCleanVehCrPrtshpSCorpAmt"_s, d->ce8936BusinessPassThrough},
            {u"BusinessInvstUsePartOfCrAmt"_s, d->ce8936Line8},
            {u"QlfyCmrclCleanVehicleCrAmt"_s, d->ce8936Line19},
            {u"CmrclCleanVehCrPrtshpSCorpAmt"_s, d->ce8936CommercialPassThrough},
            {u"TotalQlfyCmrclCleanVehCrAmt"_s, d->ce8936Line21}};
}

namespace {

// The table row of the vehicle whose schedule a document is: its data
// object counts the vehicles (rows left empty between are no vehicles).
int F8936_Row(const TxmlFreeMe* dataObject)
{
    // A negative n means the data object names no vehicle.
    const int n = DataObjectRow(dataObject, Dm8936 ? Dm8936->so8936Veh : nullptr);
    if (n < 0)
        return -1;
    const QList<int> rows = Dm8936->VehicleRows();
    // An n beyond the count of vehicle rows yields -1, so that copy of the schedule does not go
    // out.
    return n < rows.size() ? rows[n] : -1;
}

}  // namespace

// At least one copy is offered even with no vehicles. Needed then decides for each copy through
// F8936_Row.
int TIRS8936SchA::Forms() { return std::max<qsizetype>(1, Dm8936 ? Dm8936->VehicleRows().size() : 0); }

bool TIRS8936SchA::Needed() { return F8936_Row(DataObject()) >= 0; }

void TIRS8936SchA::GenXML()
{
    const int row = F8936_Row(DataObject());
    // GenXML checks the row again and writes nothing for a copy that maps to no vehicle.
    if (row < 0)
        return;
    TCalcSchedule& t = *Dm8936->so8936Veh;
    const auto cell = [&](const char16_t* column) -> const ICalcElement* {
        return t.GetSchItem(row, QStringView(column));
    };
    const int year = DmFed ? DmFed->ReturnYear : 0;
    // From 2025 on, the vehicle's parts go inside their own groups, and the commercial-vehicle
    // indicator moves into the commercial group.
    const bool grouped = year >= 2025;
    if (HasValues({cell(u"Year"), cell(u"Make"), cell(u"Model")})) {
        StartElement(u"VehicleDescriptionGrp"_s);
        AddIt(u"VehicleModelYr"_s, cell(u"Year"));
        AddIt(u"VehicleMakeNameTxt"_s, cell(u"Make"));
        AddIt(u"VehicleModelNameTxt"_s, cell(u"Model"));
        EndElement(u"VehicleDescriptionGrp"_s);
    }
    AddIt(u"VIN"_s, cell(u"VIN"));
    AddDate(u"VehiclePlacedInServiceDt"_s, cell(u"InService"));
    // Before 2025 the four indicators are written here, ahead of the vehicle's parts.
    if (!grouped) {
        YesOrNo(u"VehicleUsedOutsideUSInd"_s, cell(u"OutsideUS"));
        YesOrNo(u"VINNewClnVehInServiceTYInd"_s, cell(u"NewVehicle"));
        YesOrNo(u"PrevOwnClnVehInServiceTYInd"_s, cell(u"PrevOwned"));
        YesOrNo(u"VINQlfyCmrclClnVehInSrvcTYInd"_s, cell(u"Commercial"));
    }
    // The new-vehicle part is written only when one of its cells holds something.
    const bool newVehicle =
        HasValues({cell(u"NotForResale"), cell(u"Tentative"), cell(u"BusinessPct"), cell(u"BusinessCredit")});
    if (newVehicle) {
        if (grouped)
            StartElement(u"NewCleanVehicleGrp"_s);
        YesOrNo(u"AcqVehUseOrLeaseNotResaleInd"_s, cell(u"NotForResale"));
        AddIt(u"TentativeCreditAmt"_s, cell(u"Tentative"));
        AddRatio(u"BusinessInvestmentUsePct"_s, cell(u"BusinessPct"));
        AddIt(u"BusinessInvestmentUseAmt"_s, cell(u"BusinessCredit"));
        if (grouped)
            EndElement(u"NewCleanVehicleGrp"_s);
    }
    const bool commercial =
        HasValues({cell(u"Depreciable"), cell(u"CmrclNotForResale"), cell(u"GasOrDiesel"), cell(u"Basis"),
                   cell(u"Sec179"), cell(u"Incremental"), cell(u"MaxCredit"), cell(u"CmrclCredit")});
    // When every commercial cell is empty, the function returns here. In a grouped year the
    // Commercial indicator is then not written at all.
    if (!commercial)
        return;
    if (grouped) {
        StartElement(u"QlfyCmrclCleanVehicleYesGrp"_s);
        YesOrNo(u"VINQlfyCmrclClnVehInSrvcTYInd"_s, cell(u"Commercial"));
    }
    YesOrNo(u"VehOfCharSubjToAllwncDeprecInd"_s, cell(u"Depreciable"));
    YesOrNo(u"AcqCmrclClnVehUseNotResaleInd"_s, cell(u"CmrclNotForResale"));
    // The 2024 schedule asks line 18c without an element of its own.
    if (year != 2024)
        YesOrNo(u"VehiclePoweredByGasOrDieselInd"_s, cell(u"GasOrDiesel"));
    AddIt(u"VehicleCostOrOtherBasisAmt"_s, cell(u"Basis"));
    AddIt(u"Section179ExpenseDeductionAmt"_s, cell(u"Sec179"));
    AddIt(u"NetSect179ExpenseDedAmt"_s, cell(u"NetBasis"));
    AddIt(u"NetSect179ExpenseDedPctAmt"_s, cell(u"BasisPart"));
    AddIt(u"VehicleIncrementalCostAmt"_s, cell(u"Incremental"));
    AddIt(u"TentQlfyCmrclCleanVehicleCrAmt"_s, cell(u"TentCmrcl"));
    AddIt(u"MaxQlfyCmrclCleanVehCrAmt"_s, cell(u"MaxCredit"));
    AddIt(u"QlfyCmrclCleanVehicleCrAmt"_s, cell(u"CmrclCredit"));
    // The commercial group is closed only in grouped years, matching the StartElement above.
    if (grouped)
        EndElement(u"QlfyCmrclCleanVehicleYesGrp"_s);
}
