/*
 * Handles the section 179D deduction with one record for an entered deduction and the owner and
 * designer answers, a table with one row per building, and a loose element for the total.
 * BuildingColumns describes every column of that table and feeds its layout, the columns that
 * count as a row's entries, and the checks of typed entries. Calc7205 figures each entered
 * building's columns 1(h) through 2(k) in CalcBuilding and adds 2(k) into the total. An entered
 * deduction replaces that total.
 */
#include "host/fedforms/Dm7205.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm7205* Dm7205 = nullptr;

const std::vector<TListColumn>& TDm7205::BuildingColumns()
{
    using C = TListColumn;
    // Each entry holds the column's key, the form column it fills, its label and its kind. Next
    // comes a flag that is true on exactly the columns CalcBuilding sets. Last is a group number:
    // 1 for columns 1(a)-1(h), 2 for 2(a)-2(k), 3 for 4(a)-4(d), 4 for 5(a)-5(d). CalcBuilding
    // looks cells up by these keys, so a renamed key must change there too.
    static const std::vector<TListColumn> columns = {
        {u"Street"_s, u"1(a)"_s, u"Address of building: number and street"_s, C::lcText, false, 1},
        {u"City"_s, u"1(a)"_s, u"City or town"_s, C::lcText, false, 1},
        {u"State"_s, u"1(a)"_s, u"State"_s, C::lcText, false, 1},
        {u"Zip"_s, u"1(a)"_s, u"ZIP code"_s, C::lcText, false, 1},
        {u"InService"_s, u"1(b)"_s, u"Date EEP placed in service"_s, C::lcDate, false, 1},
        {u"Savings"_s, u"1(c)"_s,
         u"EECBP system computed energy savings percentage, or EEBRP energy use intensity reduction"_s, C::lcPercent,
         false, 1},
        {u"Increased"_s, u"1(d)"_s, u"Increased Deduction Amount criteria are met"_s, C::lcBox, false, 1},
        {u"Retrofit"_s, u"1(e)"_s, u"EEBRP was installed under a Qualified Retrofit Plan"_s, C::lcBox, false, 1},
        {u"PerSqFt"_s, u"1(f)"_s, u"Potential amount per square foot"_s, C::lcNumber, false, 1},
        {u"SqFt"_s, u"1(g)"_s, u"Building square footage"_s, C::lcNumber, false, 1},
        {u"Potential"_s, u"1(h)"_s, u"Potential section 179D deduction amount (1(f) times 1(g))"_s, C::lcAmount, true,
         1},
        {u"PriorPerSqFt"_s, u"2(a)"_s, u"Total per square foot amount claimed in prior years"_s, C::lcNumber, false, 2},
        {u"Remaining"_s, u"2(b)"_s, u"The maximum amount allowed less column 2(a)"_s, C::lcNumber, false, 2},
        {u"AtLeast"_s, u"2(c)"_s, u"Column 2(b) is greater than or equal to column 1(f)"_s, C::lcBox, true, 2},
        {u"FullPotential"_s, u"2(d)"_s, u"If 2(c) is checked, the amount from column 1(h)"_s, C::lcAmount, true, 2},
        {u"Less"_s, u"2(e)"_s, u"Column 2(b) is less than column 1(f)"_s, C::lcBox, true, 2},
        {u"Reduced"_s, u"2(f)"_s, u"If 2(e) is checked, column 2(b) times column 1(g)"_s, C::lcAmount, true, 2},
        {u"Cost"_s, u"2(g)"_s, u"Cost of EEP placed in service during the tax year"_s, C::lcAmount, false, 2},
        {u"Greater"_s, u"2(h)"_s, u"The greater of column 2(d) or column 2(f)"_s, C::lcAmount, true, 2},
        {u"Lesser"_s, u"2(i)"_s, u"The lesser of column 2(g) or column 2(h)"_s, C::lcAmount, true, 2},
        {u"Allocated"_s, u"2(j)"_s, u"Designers: the section 179D deduction allocated to you"_s, C::lcAmount, false,
         2},
        {u"Deduction"_s, u"2(k)"_s, u"Section 179D deduction for the building"_s, C::lcAmount, true, 2},
        {u"QualName"_s, u"4(a)"_s, u"Name of Qualified Individual completing certification"_s, C::lcText, false, 3},
        {u"CertDate"_s, u"4(b)"_s, u"Date of certification"_s, C::lcDate, false, 3},
        {u"Employer"_s, u"4(c)"_s, u"Employer of Qualified Individual"_s, C::lcText, false, 3},
        {u"QualStreet"_s, u"4(d)"_s, u"Address of Qualified Individual: number and street"_s, C::lcText, false, 3},
        {u"QualCity"_s, u"4(d)"_s, u"City or town"_s, C::lcText, false, 3},
        {u"QualState"_s, u"4(d)"_s, u"State"_s, C::lcText, false, 3},
        {u"QualZip"_s, u"4(d)"_s, u"ZIP code"_s, C::lcText, false, 3},
        {u"Owner"_s, u"5(a)"_s, u"Identified owner of building"_s, C::lcText, false, 4},
        {u"AllocDate"_s, u"5(b)"_s, u"Date of allocation"_s, C::lcDate, false, 4},
        {u"RepName"_s, u"5(c)"_s, u"Name of building owner's authorized representative completing allocation"_s,
         C::lcText, false, 4},
        {u"RepStreet"_s, u"5(d)"_s, u"Address of the authorized representative: number and street"_s, C::lcText,
         false, 4},
        {u"RepCity"_s, u"5(d)"_s, u"City or town"_s, C::lcText, false, 4},
        {u"RepState"_s, u"5(d)"_s, u"State"_s, C::lcText, false, 4},
        {u"RepZip"_s, u"5(d)"_s, u"ZIP code"_s, C::lcText, false, 4},
    };
    return columns;
}

QString TDm7205::BuildingEntryProblem(int row, const QString& column, const QString& entry)
{
    // The message pattern carries the building and the column as %1 and %2.
    return FedRecords::ListEntryProblem(BuildingColumns(), u"Form 7205, building %1, column %2"_s, row, column, entry);
}

QList<int> TDm7205::BuildingRows() const
{
    // Only the columns ListEnteredColumns picks from the list decide whether a row holds an entry.
    return RowsWithEntries(so7205Buildings, FedRecords::ListEnteredColumns(BuildingColumns()));
}

TDm7205::TDm7205() : TControlledDataModule(u"Dm7205"_s)
{
    CalcLayer->Build({
        FedRecords::Headers({FedRecords::Rec(u"FORM7205$"_s, u"io7205"_s, &io7205,
                                             {El(u"ce7205DeductionEntered"_s, &ce7205DeductionEntered),
                                              El(u"ce7205Owner"_s, &ce7205Owner),
                                              El(u"ce7205Designer"_s, &ce7205Designer)}),
                             Table(u"FORM7205BLDG$"_s, u"io7205Buildings"_s, &io7205Buildings,
                                   u"so7205Buildings"_s, &so7205Buildings,
                                   FedRecords::ListColumns(BuildingColumns()))}),
        FedRecords::Loose({El(u"ce7205Deduction"_s, &ce7205Deduction)}),
    });
    FedRecords::Register(Dm7205, this);
}

TDm7205::~TDm7205() { FedRecords::Unregister(Dm7205, this); }

void TDm7205::CalcBuilding(int row)
{
    TCalcSchedule& t = *so7205Buildings;
    // Cells are looked up by key in the given row. clear empties figured cells so a value left
    // from an earlier calculation does not stay.
    const auto cell = [&](const char16_t* column) { return t.GetSchItem(row, QStringView(column)); };
    const auto clear = [&](std::initializer_list<const char16_t*> figured) {
        for (const char16_t* column : figured)
            cell(column)->SetText(QString());
    };
    const std::optional<double> perSqFt = FedRecords::NumberEntered(cell(u"PerSqFt")->Text());
    const std::optional<double> sqFt = FedRecords::NumberEntered(cell(u"SqFt")->Text());
    // The product is rounded half away from zero: 2.5 per square foot on 10001 square feet is
    // 25002.5, stored as 25003. With either figure missing, 1(h) is emptied.
    if (perSqFt && sqFt)
        cell(u"Potential")->SetAmount(std::llround(*perSqFt * *sqFt));
    else
        clear({u"Potential"});
    // Column 2(b) against 1(f): the full potential, or what is left of the
    // maximum times the square footage.
    const std::optional<double> remaining = FedRecords::NumberEntered(cell(u"Remaining")->Text());
    // Without 2(b) or 1(f) no comparison is made and the whole choice is emptied, though a cost
    // still leads on to 2(i) below.
    if (!remaining || !perSqFt) {
        clear({u"AtLeast", u"FullPotential", u"Less", u"Reduced", u"Greater"});
    } else if (*remaining >= *perSqFt) {
        // Equal counts as enough: a 2(b) of 2.5 against a 1(f) of 2.5 checks 2(c).
        cell(u"AtLeast")->SetText(u"Y"_s);
        // 2(d) copies 1(h), so it is empty when 1(h) could not be figured.
        cell(u"FullPotential")->SetText(cell(u"Potential")->Text());
        clear({u"Less", u"Reduced"});
        // The box left unchecked keeps its amount empty, so the greater of 2(d) and 2(f) is simply
        // the one filled.
        cell(u"Greater")->SetText(cell(u"FullPotential")->Text());
    } else {
        clear({u"AtLeast", u"FullPotential"});
        cell(u"Less")->SetText(u"Y"_s);
        // A 2(b) of 1.8 on 10000 square feet gives 18000. Without square footage, 2(f) and so 2(h)
        // are empty.
        if (sqFt)
            cell(u"Reduced")->SetAmount(std::llround(*remaining * *sqFt));
        else
            clear({u"Reduced"});
        cell(u"Greater")->SetText(cell(u"Reduced")->Text());
    }
    // With neither 2(h) nor a cost there is nothing to compare, and 2(i) and 2(k) are emptied.
    if (cell(u"Greater")->IsEmpty() && cell(u"Cost")->IsEmpty()) {
        clear({u"Lesser", u"Deduction"});
        return;
    }
    cell(u"Lesser")->SetText(SmallerOf(cell(u"Cost")->Text(), cell(u"Greater")->Text()));
    // A designer deducts no more than the owner allocated.
    if (BooleanOf(ce7205Designer->Text()))
        cell(u"Deduction")->SetText(SmallerOf(cell(u"Lesser")->Text(), cell(u"Allocated")->Text()));
    else
        cell(u"Deduction")->SetText(cell(u"Lesser")->Text());
}

void TDm7205::Calc7205()
{
    // The figure stays empty with no building, so the total is then blank rather than 0.
    TFigure line3;
    // Only rows holding entries are figured and summed. Each row is figured before its 2(k) is
    // added, so the sum never uses a stale deduction.
    for (const int row : BuildingRows()) {
        CalcBuilding(row);
        line3.Add(so7205Buildings->GetSchItem(row, u"Deduction"));
    }
    // A deduction the preparer figured stands for the buildings' total.
    SetFigure(ce7205Deduction, ce7205DeductionEntered->IsEmpty() ? line3 : TFigure::Of(ce7205DeductionEntered));
}

void TDm7205::Rollover()
{
    FedRecords::EmptyRecord(io7205);
    FedRecords::EmptyTable(so7205Buildings);
    // The module recalculates after the emptying so the loose total, which is not in the record,
    // goes empty too.
    Calc7205();
}
