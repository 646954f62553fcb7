/*
 * Shows and edits Parts 3 to 10 of the 990-T Schedule A for the activity that
 * Sch990TParts::CurrentActivity reports. Part 3 binds straight to that activity's own row, and
 * Parts 4 to 10 are seven list sections. Each list holds the rows of a nested table, with a band
 * of fields for the selected row. The Sections table drives the shared list, add, delete, enable
 * and line-text methods. PageTurn fills the lists and lines each selection up with its table's
 * current row. A list click moves the current row and opens or closes that band, exits and
 * Recalculate rewrite the list lines, and PageTurning drops rows left empty.
 */
#include "modules/exempt/pages/Fm990TSchASupport.h"

#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/Sch990TParts.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using namespace PageDef;
using Sch990TParts::ActivityPath;
using Sch990TParts::NestedPath;

namespace {

// Registers a factory under the page's class name so the page can be created from that name.
const TVelmoClass RegisteredFm990TSchASupport(u"TFm990TSchASupport",
                             [](QWidget* parent) -> QWidget* { return new TFm990TSchASupport(parent); });

using TSection = TFm990TSchASupport::TSection;

// What tells the seven sections apart.
struct TListSectionDef {
    // Also the name used by the NestedPath bindings that the constructor builds for the section's
    // fields.
    QString Grid;  // the nested table's name in calc paths
    // Called by Table with the current activity's index to get that activity's table for the
    // section.
    TCalcSchedule* (TDm990T::*Get)(int) const;
    // Object names of the section's list and of its Add and Delete buttons.
    QString List, Add, Delete;
    // The field that takes the focus in a new row, which starts empty.
    QString Focus;
    // The list line: the first field's text, then amounts right-justified.
    QString NameField;
    // Field and width pairs, in column order, each passed to Sch990TParts::ListAmount for one
    // tab-separated column.
    std::vector<std::pair<QString, int>> Amounts;
    // Every control of the section's band, its totals included.
    QStringList Band;
    // The totals, which show the activity's figures and are never cleared
    // for a social club's rents.
    QStringList Totals;
};

// Def indexes this vector by size_t(section), so entries must stay in the order of the TSection
// values: Rents, Debt, CtrlOrg, InvInc, Exploit, Adver, Officer.
const std::vector<TListSectionDef>& Sections()
{
    // A function-local static, so the table is built once, on first use.
    static const std::vector<TListSectionDef> sections{
        {u"soRents"_s, &TDm990T::Getso990TSchARents, u"lsRents"_s, u"bbAddRents"_s, u"bbDeleteRents"_s,
         u"edAddressRents"_s, u"Address"_s, {{u"RentTotal"_s, 9}, {u"Deducs"_s, 9}},
         {u"cbDualUseRental"_s, u"edAddressRents"_s, u"edCityRents"_s, u"cmStateRents"_s, u"edZipRents"_s,
          u"SEdit1"_s, u"SEdit2"_s, u"SEdit12"_s, u"SEdit3"_s, u"sbDedDirConn"_s, u"edLine6Inc"_s, u"edLine6Exp"_s},
         {u"edLine6Inc"_s, u"edLine6Exp"_s}},
        {u"soDebt"_s, &TDm990T::Getso990TSchADebt, u"lsDebt"_s, u"bbAddDebt"_s, u"bbDeleteDebt"_s,
         u"edAddressDebt"_s, u"Address"_s,
         {{u"Income"_s, 9}, {u"Deducs"_s, 9}},
         {u"cbDualUseDebt"_s, u"edDesc"_s, u"edAddressDebt"_s, u"edCityDebt"_s, u"cmStateDebt"_s, u"edZipDebt"_s,
          u"SEdit5"_s, u"SEdit6"_s, u"sbSLZaz"_s, u"SEdit7"_s, u"sbOthDed"_s, u"edPercent"_s, u"SEdit4"_s,
          u"SEdit8"_s, u"sbAcqDebt"_s, u"SEdit9"_s, u"sbBasis"_s, u"SEdit13"_s, u"SEdit10"_s, u"SEdit11"_s,
          u"SEdit17"_s, u"SEdit16"_s},
         {u"SEdit17"_s, u"SEdit16"_s}},
        {u"soCtrlOrg"_s, &TDm990T::Getso990TSchACtrlOrg, u"lsCtrlOrg"_s, u"bbAddCtrlOrg"_s, u"bbDeleteCtrlOrg"_s,
         u"edCtrlOrg"_s, u"Name"_s,
         {{u"Income"_s, 10}, {u"Deducs"_s, 10}},
         {u"edCtrlOrg"_s, u"SEdit53"_s, u"SEdit54"_s, u"SEdit55"_s, u"SEdit56"_s, u"SEdit57"_s, u"SEdit58"_s,
          u"SEdit59"_s, u"SEdit60"_s, u"SEdit61"_s, u"SEdit62"_s, u"SEdit19"_s, u"SEdit18"_s},
         {u"SEdit19"_s, u"SEdit18"_s}},
        {u"soInvInc"_s, &TDm990T::Getso990TSchAInvInc, u"lsInvInc"_s, u"bbAddInvInc"_s, u"bbDeleteInvInc"_s,
         u"edInvInc"_s, u"Description"_s,
         {{u"Income"_s, 10}, {u"TotalDeducs"_s, 10}},
         {u"edInvInc"_s, u"SEdit22"_s, u"SEdit21"_s, u"sbDirConn"_s, u"SEdit20"_s, u"sbSetAsides"_s, u"SEdit25"_s,
          u"SEdit26"_s},
         {u"SEdit25"_s, u"SEdit26"_s}},
        {u"soExploit"_s, &TDm990T::Getso990TSchAExploit, u"lsExploit"_s, u"bbAddExploit"_s, u"bbDeleteExploit"_s,
         u"edExploit"_s, u"Description"_s,
         {{u"Income"_s, 10}, {u"Deducs"_s, 10}, {u"Excess"_s, 10}},
         {u"edExploit"_s, u"SEdit31"_s, u"SEdit30"_s, u"SEdit29"_s, u"SEdit28"_s, u"SEdit27"_s, u"SEdit24"_s,
          u"SEdit33"_s, u"SEdit34"_s, u"SEdit35"_s},
         {u"SEdit33"_s, u"SEdit34"_s, u"SEdit35"_s}},
        {u"soAdver"_s, &TDm990T::Getso990TSchAAdver, u"lsAdver"_s, u"bbAddAdver"_s, u"bbDeleteAdver"_s,
         u"edPeriodical"_s, u"Name"_s, {{u"Gross"_s, 10}, {u"Costs"_s, 10}, {u"Excess"_s, 10}},
         {u"cbConsol"_s, u"edPeriodical"_s, u"SEdit49"_s, u"SpeedButton1"_s, u"SEdit47"_s, u"SpeedButton2"_s,
          u"SEdit46"_s, u"SEdit45"_s, u"SpeedButton4"_s, u"SEdit44"_s, u"SpeedButton3"_s, u"SEdit32"_s, u"SEdit64"_s,
          u"SEdit63"_s, u"SEdit52"_s, u"SEdit51"_s},
         {u"SEdit63"_s, u"SEdit52"_s, u"SEdit51"_s}},
        {u"soOfficer"_s, &TDm990T::Getso990TSchAOfficer, u"lsOfficer"_s, u"bbAddOfficer"_s, u"bbDeleteOfficer"_s,
         u"edOfficer"_s, u"Name"_s, {{u"Compensation"_s, 7}},
         {u"cmBusName"_s, u"edOfficer"_s, u"SEdit66"_s, u"SEdit65"_s, u"SEdit50"_s, u"SEdit68"_s},
         {u"SEdit68"_s}},
    };
    return sections;
}

// No range check: section must be one of the seven values, below SectionCount.
const TListSectionDef& Def(TSection section) { return Sections()[size_t(section)]; }

// A percentage of time or of business use: empty, or a number up to 100.
void CheckPercent(TSEdit* edit, const QString& field)
{
    // Surrounding blanks are dropped, so an entry of only spaces counts as empty and is accepted.
    const QString text = edit->EntryText().trimmed();
    if (text.isEmpty())
        return;
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number || value < 0 || value > 100)
        throw EInvalidEntry(u"%1 must be a percentage from 0 to 100 - Try again"_s.arg(field));
}

}  // namespace

// Builds the whole page at once. The list sections have their lists, Add and Delete buttons and
// bound fields, and Part 3 binds to the activity row.
TFm990TSchASupport::TFm990TSchASupport(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990TSchASupport"_s);
    setWindowTitle(u"TFm990TSchASupport"_s);
    HelpContext = 44;
    InsContext = 9050;
    // Used by PageCreate to show the magnifying-glass buttons.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // act binds a control to a field of the activity's own Schedule A row, and actOut binds one
    // that only displays.
    const auto act = [](const QString& name, const QString& field) { return Amount(name, ActivityPath(field)); };
    const auto actOut = [](const QString& name, const QString& field) {
        return Amount(name, ActivityPath(field)).Display();
    };
    // in and out bind to a field of the selected row of the section's nested table, out for
    // display only.
    const auto in = [](TSection s, const QString& name, const QString& field) {
        return Amount(name, NestedPath(Def(s).Grid, field));
    };
    const auto out = [](TSection s, const QString& name, const QString& field) {
        return Amount(name, NestedPath(Def(s).Grid, field)).Display();
    };
    const auto text = [](TSection s, const QString& name, const QString& field, int length) {
        return Edit(name, NestedPath(Def(s).Grid, field)).Length(length);
    };
    // Exit handler for fields shown in a list line, so leaving one rewrites that row's line at
    // once.
    const auto update = [this](TSection s) { return [this, s](TSEdit*) { UpdateItem(s); }; };
    const auto press = [](std::function<void()> run) { return [run](QAbstractButton*) { run(); }; };
    // Lets a no-argument handler serve as the handler of an edit's detail button.
    const auto detail = [](std::function<void()> run) { return [run](TSEdit*) { run(); }; };
    // Builds the list row and the Add/Delete button row that start each section, with the click
    // handlers routed through the section value.
    const auto listRows = [this](TSection s) {
        const TListSectionDef& d = Def(s);
        std::vector<TRowDef> rows;
        QList<int> stops;
        // Tab stops follow the section's column count. Rents gets {69, 82} for the address plus
        // two amounts, Exploit and Adver get three stops for three amounts, and the default covers
        // Officer's single amount.
        switch (s) {
        case TSection::Rents: stops = {69, 82}; break;
        case TSection::Debt: stops = {49, 71}; break;
        case TSection::CtrlOrg: stops = {48, 71}; break;
        case TSection::InvInc: stops = {45, 70}; break;
        case TSection::Exploit: stops = {36, 56, 76}; break;
        case TSection::Adver: stops = {37, 57, 76}; break;
        default: stops = {72}; break;
        }
        rows.push_back(Row({PageDef::List(d.List, stops).Rows(3).Select([this, s](TRkTabbedListBox*) {
                           ListClick(s);
                       })}).Across());
        rows.push_back(Row({Button(d.Add, u"Add"_s).Pressed([this, s](QAbstractButton*) { AddClick(s); }),
                            Button(d.Delete, u"Delete"_s).Pressed([this, s](QAbstractButton*) { DeleteClick(s); })}));
        return rows;
    };
    // Appends the section's own rows after its list rows, so each band sits under its list.
    const auto withRows = [](std::vector<TRowDef> first, std::vector<TRowDef> then) {
        for (TRowDef& row : then)
            first.push_back(std::move(row));
        return first;
    };

    using S = TFm990TSchASupport;
    // Parts 4 to 10 bind their band fields through NestedPath to the nested tables named in
    // Sections. What they show therefore depends on each table's current row, which ListClick
    // sets.
    BuildPage(this, Page(u"Form 990-T Schedule A - Parts 3 to 10"_s, {
        Section(u"Part 3 - Cost of Goods Sold"_s, {
            Row(u"Tax year:"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"Method of inventory valuation (specify):"_s,
                {Combo(u"cmMethod"_s, ActivityPath(u"COGInvVal"_s),
                       {QString(), u"Cost\tCost"_s, u"Lower of Cost or Market Value\tLoCoM"_s, u"Other method\tOther"_s})
                     .Mapped().Change([this](TQoComboBox*) { EnableCOGEdits(); })}),
            Row(u"Other:"_s, {Edit(u"edOther"_s, ActivityPath(u"COGOthMeth"_s)).Length(50)}).Named(u"lbOther"_s),
            Row(u"Opening inventory adjustment statement:"_s,
                {Edit(u"edInven"_s).Read().Chars(10).To(&edInven).Detail(u"sbInven"_s)
                     .EnterDetail(detail([this] { sbInvenClick(); }))}),
            Row(u"1  Beginning inventory"_s, {act(u"SEdit36"_s, u"COGBegInv"_s)}),
            Row(u"2  Purchases"_s, {act(u"SEdit37"_s, u"COGPurchases"_s)}),
            Row(u"3  Cost of labor"_s, {act(u"SEdit38"_s, u"COGLabor"_s)}),
            Row(u"4  Add'l section 263A costs"_s,
                {actOut(u"SEdit39"_s, u"COGSec263A"_s).Detail(u"sb263A"_s).EnterDetail(detail([this] { sb263AClick(); }))}),
            Row(u"5  Other costs"_s,
                {actOut(u"SEdit40"_s, u"COGOthCosts"_s).Detail(u"sbOthCosts"_s)
                     .EnterDetail(detail([this] { sbOthCostsClick(); }))}),
            Row(u"6  Total"_s, {actOut(u"SEdit41"_s, u"COGTotal"_s)}),
            Row(u"7  Ending inventory"_s, {act(u"SEdit42"_s, u"COGEndInv"_s)}),
            Row(u"8  Cost of goods sold"_s, {actOut(u"SEdit43"_s, u"COGSold"_s)}),
            Row(u"9  Do the rules of section 263A apply to the organization?"_s,
                YesNo(u"cb8Y"_s, u"cb8N"_s, ActivityPath(u"COGSec263ARules"_s))),
        }),
        Section(u"Part 4 - Rent Income (From Real Property and Personal Property Leased With Real Property)"_s,
                withRows(listRows(S::Rents), {
            Row({Check(u"cbDualUseRental"_s, NestedPath(u"soRents"_s, u"DualUse"_s), u"Check here if a dual-use"_s)}),
            Row(u"1  Address:"_s, {text(S::Rents, u"edAddressRents"_s, u"Address"_s, 36).Exit(update(S::Rents))}),
            Row(u"   City, state, ZIP:"_s,
                {text(S::Rents, u"edCityRents"_s, u"City"_s, 27).Exit(update(S::Rents)),
                 StateCombo(u"cmStateRents"_s, NestedPath(u"soRents"_s, u"State"_s)),
                 Edit(u"edZipRents"_s, NestedPath(u"soRents"_s, u"Zip"_s)).Mask(u"99999-9999"_s).Exit(GenInfo::CheckZip)}),
            Row(u"2a  Rent received or accrued: personal property"_s,
                {in(S::Rents, u"SEdit1"_s, u"Rent1"_s).Exit(update(S::Rents))}),
            Row(u"2b  Rent received or accrued: real and personal property"_s,
                {in(S::Rents, u"SEdit2"_s, u"Rent2"_s).Exit(update(S::Rents))}),
            Row(u"2c  Total"_s, {out(S::Rents, u"SEdit12"_s, u"RentTotal"_s)}),
            Row(u"4  Deductions directly connected with rent income"_s,
                {out(S::Rents, u"SEdit3"_s, u"Deducs"_s).Detail(u"sbDedDirConn"_s)
                     .EnterDetail(detail([this] { sbDedDirConnClick(); }))}),
            Row(u"Lines 3 && 5:"_s, {actOut(u"edLine6Inc"_s, u"RentalInc"_s), actOut(u"edLine6Exp"_s, u"RentalExp"_s)}),
        })),
        Section(u"Part 5 - Unrelated Debt-Financed Income"_s, withRows(listRows(S::Debt), {
            Note(u"501(c)(7), (9), and (17) organizations"_s, u"lbPart5c71"_s),
            Note(u"should enter Part 5 info in Part 7"_s, u"lbPart5c72"_s),
            Row({Check(u"cbDualUseDebt"_s, NestedPath(u"soDebt"_s, u"DualUse"_s), u"Check here if a dual-use"_s)}),
            Row(u"1  Description of debt-financed property:"_s,
                {text(S::Debt, u"edDesc"_s, u"Description"_s, 36).Exit(update(S::Debt))}),
            Row(u"   Address:"_s, {text(S::Debt, u"edAddressDebt"_s, u"Address"_s, 36).Exit(update(S::Debt))}),
            Row(u"   City, state, ZIP:"_s,
                {text(S::Debt, u"edCityDebt"_s, u"City"_s, 27),
                 StateCombo(u"cmStateDebt"_s, NestedPath(u"soDebt"_s, u"State"_s)),
                 Edit(u"edZipDebt"_s, NestedPath(u"soDebt"_s, u"Zip"_s)).Mask(u"99999-9999"_s).Exit(GenInfo::CheckZip)}),
            Row(u"2  Gross income from or allocable to debt-financed property"_s,
                {in(S::Debt, u"SEdit5"_s, u"Gross"_s).Exit(update(S::Debt))}),
            Row(u"3a  Straight line depreciation"_s,
                {out(S::Debt, u"SEdit6"_s, u"SLZaz"_s).Detail(u"sbSLZaz"_s).EnterDetail(detail([this] { sbSLZazClick(); }))}),
            Row(u"3b  Other deductions"_s,
                {out(S::Debt, u"SEdit7"_s, u"OthDed"_s).Detail(u"sbOthDed"_s)
                     .EnterDetail(detail([this] { sbOthDedClick(); }))}),
            Row(u"( Allocable to unrelated business use: %)"_s,
                {Edit(u"edPercent"_s, NestedPath(u"soDebt"_s, u"OthDedBusPct"_s)).Type(ftOrdinal).Length(3).Chars(5)
                     .Exit([](TSEdit* e) { CheckPercent(e, u"The percent allocable to unrelated business use"_s); })}),
            Row(u"3c  Total deduction"_s,
                {out(S::Debt, u"SEdit4"_s, u"TotalDed"_s).EnterDetail(detail([this] { sbOthDedClick(); }))}),
            Row(u"4  Amount of average acquisition debt on or allocable to debt-financed property"_s,
                {out(S::Debt, u"SEdit8"_s, u"AcqDebt"_s).Detail(u"sbAcqDebt"_s)
                     .EnterDetail(detail([this] { sbAcqDebtClick(); }))}),
            Row(u"5  Average adjusted basis of or allocable to debt-financed property"_s,
                {out(S::Debt, u"SEdit9"_s, u"AvgBasis"_s).Detail(u"sbBasis"_s).EnterDetail(detail([this] { sbBasisClick(); }))}),
            Row(u"6  Divide line 4 by line 5"_s, {Edit(u"SEdit13"_s, NestedPath(u"soDebt"_s, u"Percent"_s)).Display()}),
            Row(u"7  Gross income reportable (line 2 x line 6)"_s, {out(S::Debt, u"SEdit10"_s, u"Income"_s)}),
            Row(u"9  Allocable deductions (Multiply line 3c by line 6)"_s, {out(S::Debt, u"SEdit11"_s, u"Deducs"_s)}),
            Row(u"Lines 8 && 10:"_s, {actOut(u"SEdit17"_s, u"DebtInc"_s), actOut(u"SEdit16"_s, u"DebtExp"_s)}),
            Row(u"11  Total dividends-received deductions included in line 10"_s,
                {act(u"SEdit23"_s, u"DebtDivDeduc"_s)}),
        })),
        Section(u"Part 6 - Interest, Annuities, Royalties, and Rents From Controlled Organizations"_s,
                withRows(listRows(S::CtrlOrg), {
            Row(u"1  Name of controlled organization:"_s,
                {text(S::CtrlOrg, u"edCtrlOrg"_s, u"Name"_s, 40).Exit(update(S::CtrlOrg))}),
            Row(u"2  EIN:"_s, {Edit(u"SEdit53"_s, NestedPath(u"soCtrlOrg"_s, u"EIN"_s)).Mask(u"99-9999999"_s)}),
            Row(u"3  Exempt: net unrelated income (loss)"_s, {in(S::CtrlOrg, u"SEdit54"_s, u"ExIncome"_s)}),
            Row(u"4  Exempt: total of specified payments made"_s, {in(S::CtrlOrg, u"SEdit55"_s, u"ExPayments"_s)}),
            Row(u"5  Exempt: part of column 4 included in gross income"_s,
                {in(S::CtrlOrg, u"SEdit56"_s, u"ExInGross"_s).Exit(update(S::CtrlOrg))}),
            Row(u"6  Exempt: deductions directly connected with income in column 5"_s,
                {in(S::CtrlOrg, u"SEdit57"_s, u"ExDeducs"_s).Exit(update(S::CtrlOrg))}),
            Row(u"7  Nonexempt: taxable income"_s, {in(S::CtrlOrg, u"SEdit58"_s, u"NonTaxable"_s)}),
            Row(u"8  Nonexempt: net unrelated income (loss)"_s, {in(S::CtrlOrg, u"SEdit59"_s, u"NonIncome"_s)}),
            Row(u"9  Nonexempt: total of specified payments made"_s, {in(S::CtrlOrg, u"SEdit60"_s, u"NonPayments"_s)}),
            Row(u"10  Nonexempt: part of column 9 included in gross income"_s,
                {in(S::CtrlOrg, u"SEdit61"_s, u"NonInGross"_s).Exit(update(S::CtrlOrg))}),
            Row(u"11  Nonexempt: deductions directly connected with income in column 10"_s,
                {in(S::CtrlOrg, u"SEdit62"_s, u"NonDeducs"_s).Exit(update(S::CtrlOrg))}),
            Row(u"Totals:"_s, {actOut(u"SEdit19"_s, u"CtrlOrgInc"_s), actOut(u"SEdit18"_s, u"CtrlOrgExp"_s)}),
        })),
        Section(u"Part 7 - Investment Income of a Section 501(c)(7), (9), or (17) Organization"_s,
                withRows(listRows(S::InvInc), {
            Row(u"1  Description of income:"_s,
                {text(S::InvInc, u"edInvInc"_s, u"Description"_s, 25).Exit(update(S::InvInc))}),
            Row(u"2  Amount of income"_s, {in(S::InvInc, u"SEdit22"_s, u"Income"_s).Exit(update(S::InvInc))}),
            Row(u"3  Deductions directly connected"_s,
                {out(S::InvInc, u"SEdit21"_s, u"Deducs"_s).Detail(u"sbDirConn"_s)
                     .EnterDetail(detail([this] { sbDirConnClick(); }))}),
            Row(u"4  Set-asides"_s,
                {out(S::InvInc, u"SEdit20"_s, u"SetAsides"_s).Detail(u"sbSetAsides"_s)
                     .EnterDetail(detail([this] { sbSetAsidesClick(); }))}),
            Row(u"Totals:"_s, {actOut(u"SEdit25"_s, u"InvestInc"_s), actOut(u"SEdit26"_s, u"InvestExp"_s)}),
        })),
        Section(u"Part 8 - Exploited Exempt Activity Income, Other Than Advertising Income"_s,
                withRows(listRows(S::Exploit), {
            Row(u"1  Description of exploited activity:"_s,
                {text(S::Exploit, u"edExploit"_s, u"Description"_s, 40).Exit(update(S::Exploit))}),
            Row(u"2  Gross unrelated business income from trade or business"_s,
                {in(S::Exploit, u"SEdit31"_s, u"Income"_s).Exit(update(S::Exploit))}),
            Row(u"3  Directly connected expenses"_s,
                {in(S::Exploit, u"SEdit30"_s, u"Deducs"_s).Exit(update(S::Exploit))}),
            Row(u"4  Net income (loss) from unrelated trade or business"_s, {out(S::Exploit, u"SEdit29"_s, u"Net"_s)}),
            Note(u"If net income is positive, answer 5, 6 and 7"_s),
            Row(u"5  Gross income from activity that is not unrelated business income"_s,
                {in(S::Exploit, u"SEdit28"_s, u"Gross"_s).Exit(update(S::Exploit))}),
            Row(u"6  Attributable expenses"_s, {in(S::Exploit, u"SEdit27"_s, u"Expense"_s).Exit(update(S::Exploit))}),
            Row(u"7  Excess exempt expenses"_s, {out(S::Exploit, u"SEdit24"_s, u"Excess"_s)}),
            Row(u"Part 1, line 9:"_s, {actOut(u"SEdit33"_s, u"ExemptActInc"_s), actOut(u"SEdit34"_s, u"ExemptActExp"_s)}),
            Row(u"(Part 2, line 12)"_s, {actOut(u"SEdit35"_s, u"ExcessExempt"_s)}),
        })),
        Section(u"Part 9 - Advertising Income"_s, withRows(listRows(S::Adver), {
            Row({Check(u"cbConsol"_s, NestedPath(u"soAdver"_s, u"Consol"_s),
                       u"Income from this periodical is being reported on a consolidated basis"_s)
                     .Checked(u"Consol"_s).Click([this](TQoCheckBox*) { EnableSection(TSection::Adver); })}),
            Row(u"1  Name of periodical:"_s,
                {text(S::Adver, u"edPeriodical"_s, u"Name"_s, 40).Exit(update(S::Adver))}),
            Row(u"2  Gross advertising income"_s,
                {in(S::Adver, u"SEdit49"_s, u"Gross"_s).Exit(update(S::Adver)).Detail(u"SpeedButton1"_s)
                     .EnterDetail(detail([this] { PeriodicalClick(u"SEdit49"_s); }))}),
            Row(u"3  Direct advertising costs"_s,
                {in(S::Adver, u"SEdit47"_s, u"Costs"_s).Exit(update(S::Adver)).Detail(u"SpeedButton2"_s)
                     .EnterDetail(detail([this] { PeriodicalClick(u"SEdit47"_s); }))}),
            Row(u"4  Advertising gain / loss"_s, {out(S::Adver, u"SEdit46"_s, u"GainLoss"_s)}),
            Note(u"If an advertising gain, answer 5, 6, 7 and 8"_s, u"lbAnswer58"_s),
            Row(u"5  Readership costs"_s,
                {in(S::Adver, u"SEdit45"_s, u"RshipCosts"_s).Exit(update(S::Adver)).Detail(u"SpeedButton4"_s)
                     .EnterDetail(detail([this] { PeriodicalClick(u"SEdit45"_s); }))}).Named(u"lbRship"_s),
            Row(u"6  Circulation income"_s,
                {in(S::Adver, u"SEdit44"_s, u"Circulation"_s).Exit(update(S::Adver)).Detail(u"SpeedButton3"_s)
                     .EnterDetail(detail([this] { PeriodicalClick(u"SEdit44"_s); }))}).Named(u"lbCirc"_s),
            Row(u"7  Line 5 - Line 6"_s, {out(S::Adver, u"SEdit32"_s, u"LessCirc"_s)}).Named(u"lbLessCirc"_s),
            Row(u"8  The lesser of line 4 or line 7"_s, {out(S::Adver, u"SEdit64"_s, u"Excess"_s)}).Named(u"lbLesser"_s),
            Row(u"Line 2a, 3a, and 8a:"_s, {actOut(u"SEdit63"_s, u"AdverInc"_s), actOut(u"SEdit52"_s, u"AdverExp"_s),
                                            actOut(u"SEdit51"_s, u"ExcessReadership"_s)}),
        })),
        Section(u"Part 10 - Compensation of Officers, Directors, and Trustees"_s, withRows(listRows(S::Officer), {
            Row(u"Kind of name:"_s, {Combo(u"cmBusName"_s, NestedPath(u"soOfficer"_s, u"TypeOfName"_s),
                                           {u"Business Name:"_s, u"Person's Name:"_s})}),
            Row(u"1  Name:"_s, {text(S::Officer, u"edOfficer"_s, u"Name"_s, 35).Exit(update(S::Officer))}),
            Row(u"2  Title:"_s, {text(S::Officer, u"SEdit66"_s, u"Title"_s, 25)}),
            Row(u"3  Percent of time devoted to business"_s,
                {Edit(u"SEdit65"_s, NestedPath(u"soOfficer"_s, u"Percent"_s)).Type(ftReal).Length(7).Chars(9)
                     .Exit([](TSEdit* e) { CheckPercent(e, u"The percent of time devoted to business"_s); })}),
            Row(u"4  Compensation attributable to unrelated business"_s,
                {in(S::Officer, u"SEdit50"_s, u"Compensation"_s).Exit(update(S::Officer))}),
            Row(u"Total:"_s, {actOut(u"SEdit68"_s, u"Compensation"_s)}),
        })),
    }));
    // The lists use a fixed-width font so the widths given to ListAmount give columns that line up
    // under the tab stops.
    for (int s = 0; s < SectionCount; ++s)
        List(TSection(s))->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // edInven is read-only and bound to no field, so it is explicitly blanked here.
    edInven->setText(QString());
}

void TFm990TSchASupport::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

QWidget* TFm990TSchASupport::Named(const QString& name) const { return findChild<QWidget*>(name); }

// Negative when no activity is selected, and callers check for that before touching any table.
int TFm990TSchASupport::Activity() const { return Sch990TParts::CurrentActivity(); }

TCalcSchedule* TFm990TSchASupport::Table(TSection section) const
{
    const int activity = Activity();
    // Null without an activity. Methods that take Table's result either test it for null or first
    // check SelectedRow, which is -1 when the table is null.
    return activity >= 0 ? (Dm990T->*Def(section).Get)(activity) : nullptr;
}

TRkTabbedListBox* TFm990TSchASupport::List(TSection section) const
{
    return findChild<TRkTabbedListBox*>(Def(section).List);
}

int TFm990TSchASupport::SelectedRow(TSection section) const
{
    const TCalcSchedule* table = Table(section);
    const int row = List(section)->currentRow();
    // The row must be in range for both the table and the list widget, so a list out of step with
    // its table gives -1 rather than a bad index.
    return table && row >= 0 && row < table->RowCount() && row < List(section)->count() ? row : -1;
}

// Example for Rents: Address "12 Main St", City "Springfield", RentTotal 5000 and Deducs 1200 give
// "12 Main St, Springfield", then a tab and 5000 padded to 9, then a tab and 1200 padded to 9. An
// empty address leaves the city alone.
QString TFm990TSchASupport::GetEntry(TSection section, int row) const
{
    TCalcSchedule* table = Table(section);
    if (!table || row < 0 || row >= table->RowCount())
        return {};
    const TListSectionDef& d = Def(section);
    QString name = table->GetSchItem(row, d.NameField)->Text();
    // Only the rents list adds the city; the other sections show just their name field.
    if (section == Rents) {
        const QString city = table->GetSchItem(row, u"City")->Text();
        if (!city.isEmpty())
            name = name.isEmpty() ? city : name + u", "_s + city;
    }
    QString line = name;
    for (const auto& [field, width] : d.Amounts)
        line += u'\t' + Sch990TParts::ListAmount(table->GetSchItem(row, field)->Text(), width);
    return line;
}

// Rebuilds all seven lists from their tables. Without an activity every list is emptied.
void TFm990TSchASupport::FillListBox()
{
    for (int s = 0; s < SectionCount; ++s) {
        const auto section = TSection(s);
        QStringList lines;
        TCalcSchedule* table = Table(section);
        for (int row = 0; table && row < table->RowCount(); ++row)
            lines << GetEntry(section, row);
        List(section)->SetLines(lines);
    }
}

// Must follow FillListBox, since SelectItem sets list rows that only exist once the lines are in.
void TFm990TSchASupport::SelectListItem()
{
    for (int s = 0; s < SectionCount; ++s)
        SelectItem(TSection(s));
}

void TFm990TSchASupport::SelectItem(TSection section)
{
    TCalcSchedule* table = Table(section);
    TRkTabbedListBox* list = List(section);
    // When the table remembers a valid current row, the list follows it and the earlier selection
    // survives a page turn.
    if (table && table->Current() >= 0 && table->Current() < table->RowCount()) {
        if (list->currentRow() != table->Current())
            list->setCurrentRow(table->Current());
    } else if (table) {
        table->SetCurrent(0);
        if (table->RowCount() > 0)
            list->setCurrentRow(0);
    }
    // Runs whether or not the selection changed, so the section's enabling always matches its
    // selection.
    ListClick(section);
}

void TFm990TSchASupport::ListClick(TSection section)
{
    // Moves the table's current row to the clicked one, bracketed by ReleaseCalcLayer and
    // SetupCalcLayer as the other row changes on this page are.
    if (const int row = SelectedRow(section); row >= 0) {
        ReleaseCalcLayer();
        Table(section)->SetCurrent(row);
        SetupCalcLayer();
    }
    EnableSection(section);
}

// Does nothing when no row is selected. Otherwise it rewrites that one line, and only when its
// text has changed.
void TFm990TSchASupport::UpdateItem(TSection section)
{
    const int row = SelectedRow(section);
    if (row < 0)
        return;
    const QString entry = GetEntry(section, row);
    if (List(section)->item(row)->text() != entry)
        List(section)->item(row)->setText(entry);
}

void TFm990TSchASupport::EnableSection(TSection section)
{
    const TListSectionDef& d = Def(section);
    const bool selected = SelectedRow(section) >= 0;
    const bool c7 = Dm990T && Dm990T->c7();
    // For a 501(c)(7)-type organization (c7) the rents Delete button is left as it is. Its band is
    // closed, since those organizations report rents on Parts 1 and 2.
    if (section != Rents || !c7)
        EnableControl(Named(d.Delete), selected);
    const bool open = selected && !(section == Rents && c7);
    // Closing a band clears every control in it except the totals, which keep showing the
    // activity's figures.
    for (const QString& name : d.Band) {
        QWidget* control = Named(name);
        EnableControl(control, open);
        if (open || d.Totals.contains(name))
            continue;
        // Nothing shows for a row that is not there.
        if (auto* edit = qobject_cast<TSEdit*>(control))
            edit->clear();
        else if (auto* combo = qobject_cast<TQoComboBox*>(control))
            combo->setCurrentIndex(-1);
        else if (auto* check = qobject_cast<TQoCheckBox*>(control))
            check->setChecked(false);
    }
    // The checks below read the selected row, so they only run when the band is open, which means
    // a row exists.
    if (!open)
        return;
    TCalcSchedule* table = Table(section);
    const int row = SelectedRow(section);
    if (section == Exploit) {
        const bool positive = AmountOf(table->GetSchItem(row, u"Net")->Text()) > 0;
        EnableControls({Named(u"SEdit28"_s), Named(u"SEdit27"_s), Named(u"SEdit24"_s)}, positive);
    } else if (section == Adver) {
        // "Consol" is the value the cbConsol check box stores when checked.
        const bool consolidated = table->GetSchItem(row, u"Consol")->Text() == u"Consol";
        const bool from2021 = Dm990T->ReturnYear() >= 2021;
        // A consolidated periodical makes the edit a result field, filled from the periodical
        // grid, and shows the button that opens that grid.
        const auto follow = [this](const QString& edit, const QString& button, bool consolidated) {
            auto* e = findChild<TSEdit*>(edit);
            e->SetResult(consolidated);
            ControlVisible(Named(button), consolidated);
        };
        follow(u"SEdit49"_s, u"SpeedButton1"_s, consolidated);
        follow(u"SEdit47"_s, u"SpeedButton2"_s, consolidated);
        // The readership and circulation grid buttons only appear for 2021 and later returns.
        follow(u"SEdit45"_s, u"SpeedButton4"_s, consolidated && from2021);
        follow(u"SEdit44"_s, u"SpeedButton3"_s, consolidated && from2021);
        const bool gain = AmountOf(table->GetSchItem(row, u"GainLoss")->Text()) > 0;
        for (const QString& name : {u"lbAnswer58"_s, u"lbRship"_s, u"lbCirc"_s, u"lbLessCirc"_s, u"lbLesser"_s,
                                    u"SEdit45"_s, u"SEdit44"_s, u"SEdit32"_s, u"SEdit64"_s, u"SpeedButton4"_s,
                                    u"SpeedButton3"_s})
            EnableControl(Named(name), gain);
    }
}

void TFm990TSchASupport::EnableCOGEdits()
{
    // Reads the activity's own inventory method, which the combo stores as the mapped value
    // "Other" for "Other method".
    const bool other = Activity() >= 0 &&
                       Dm990T->so990TSchA->GetSchItem(Activity(), u"COGInvVal")->Text() == u"Other";
    ControlVisible(Named(u"lbOther"_s), other);
    ControlVisible(Named(u"edOther"_s), other);
}

// Runs when the page is shown. It refills the lists, restores the selections and sets what is
// enabled for the current activity, then calls the base class last.
void TFm990TSchASupport::PageTurn(QObject* sender)
{
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    FillListBox();
    SelectListItem();
    EnableCOGEdits();
    const int activity = Activity();
    // Marks edInven when the activity's notes table holds an explanation under "COGOpeningInven",
    // the key that sbInvenClick writes.
    UpdateAttached(activity >= 0 && TProgramNote::HasExplanation(Dm990T->Getso990TSchANotes(activity),
                                                                 u"COGOpeningInven"_s),
                   edInven);
    // Without an activity an entry would make a Schedule A row of its own.
    for (const QString& name : {u"cmMethod"_s, u"edOther"_s, u"sbInven"_s, u"SEdit36"_s, u"SEdit37"_s, u"SEdit38"_s,
                                u"sb263A"_s, u"sbOthCosts"_s, u"SEdit42"_s, u"cb8Y"_s, u"cb8N"_s, u"SEdit23"_s})
        EnableControl(Named(name), activity >= 0);
    // Add stays disabled without an activity, since there would be no table to add to.
    for (int s = 0; s < SectionCount; ++s)
        EnableControl(Named(Def(TSection(s)).Add), activity >= 0);
    // The notes telling 501(c)(7), (9) and (17) organizations to use Part 7 appear only for those
    // returns.
    const bool c7 = Dm990T && Dm990T->c7();
    ControlVisible(Named(u"lbPart5c71"_s), c7);
    ControlVisible(Named(u"lbPart5c72"_s), c7);
    TPageForm::PageTurn(sender);
}

// Runs as the page is left. PackSchedules works on the current activity's tables, inside the same
// release and set-up of the calc layer.
void TFm990TSchASupport::PageTurning(QObject*, QObject*)
{
    // Rows added and left empty are not kept.
    if (const int activity = Activity(); activity >= 0) {
        ReleaseCalcLayer();
        Dm990T->cs990TSchA->PackSchedules(activity);
        SetupCalcLayer();
    }
}

void TFm990TSchASupport::Recalculate(QObject* sender)
{
    // Recalculation comes first, so that Net and GainLoss are current when the sections re-enable
    // below.
    if (DmNClc)
        DmNClc->RecalcAll();
    // SEdit31 and SEdit30 feed Part 8's Net, and SEdit49 and SEdit47 feed Part 9's GainLoss, so
    // changing them can open or close the dependent lines.
    if (sender == Named(u"SEdit31"_s) || sender == Named(u"SEdit30"_s))
        EnableSection(Exploit);
    if (sender == Named(u"SEdit49"_s) || sender == Named(u"SEdit47"_s))
        EnableSection(Adver);
    // Each selected row's list line is rewritten, since recalculation can change the amounts it
    // shows.
    for (int s = 0; s < SectionCount; ++s)
        UpdateItem(TSection(s));
}

void TFm990TSchASupport::AddClick(TSection section)
{
    // For a 501(c)(7)-type organization no rents row is added, only the message is shown.
    if (section == Rents && Dm990T && Dm990T->c7()) {
        ShowInformation(u"The following organizations: 501(c)(7), 501(c)(9), 501(c)(17), must enter rental income "
                        u"and expenses on Schedule A, Part 1, line 6 and Schedule A, Part 2, lines 1 through 14.  See "
                        u"instructions"_s);
        return;
    }
    TCalcSchedule* table = Table(section);
    if (!table)
        return;
    const TListSectionDef& d = Def(section);
    ReleaseCalcLayer();
    // The new row is appended, so its index is also its position in the list, which mirrors the
    // table row for row.
    const int row = table->AddRow();
    table->SetCurrent(row);
    SetupCalcLayer();
    List(section)->addItem(GetEntry(section, row));
    List(section)->setCurrentRow(row);
    // ListClick opens the band for the new row before the focus moves into it.
    ListClick(section);
    SetFocusControl(d.Focus);
}

void TFm990TSchASupport::DeleteClick(TSection section)
{
    // With nothing selected (an empty list, or no activity) the user is told and nothing changes.
    const int row = SelectedRow(section);
    if (row < 0) {
        ShowInformation(u"No item selected"_s);
        return;
    }
    ReleaseCalcLayer();
    Table(section)->DeleteRecord(row);
    SetupCalcLayer();
    // takeItem hands the item over to the caller, so it is deleted here.
    delete List(section)->takeItem(row);
    // Reselects after the removal. If the table's current row now lies past the end, SelectItem
    // resets it to 0.
    SelectItem(section);
    // Totals depend on the deleted row, so a recalculation is requested.
    RaiseRecalculate(this);
}

// A null grid table opens nothing. Otherwise, after the grid closes, figures are recalculated and
// the row's list line is rewritten, since the grid's total can be one of its amounts.
void TFm990TSchASupport::OpenRowGrid(TSection section, const QString& caption, const QString& dialogClass,
                                     const QString& edit, TCalcSchedule* table)
{
    if (!table)
        return;
    Sch990TParts::OpenGrid(this, caption, dialogClass, findChild<TSEdit*>(edit), table);
    RaiseRecalculate(this);
    UpdateItem(section);
}

// The grid belongs to the selected rents row, so nothing opens without one.
void TFm990TSchASupport::sbDedDirConnClick()
{
    const int row = SelectedRow(Rents);
    if (row >= 0)
        OpenRowGrid(Rents, u"Directly Connected Deductions"_s, u"TFmDgSimple"_s, u"SEdit3"_s,
                    Dm990T->Getso990TSchARentsOther(Activity(), row));
}

void TFm990TSchASupport::sbSLZazClick()
{
    const int row = SelectedRow(Debt);
    if (row >= 0)
        OpenRowGrid(Debt, u"Straight line depreciation"_s,
                    Dm990T->ReturnYear() <= 2020 ? u"TFmDgSLZaz_20"_s : u"TFmDgSLZaz_21"_s, u"SEdit6"_s,
                    Dm990T->Getso990TSchADebtSLZaz(Activity(), row));
}

void TFm990TSchASupport::sbOthDedClick()
{
    const int row = SelectedRow(Debt);
    if (row >= 0)
        OpenRowGrid(Debt, u"Other Deductions"_s, u"TFmDgSimple"_s, u"SEdit7"_s,
                    Dm990T->Getso990TSchADebtDeducs(Activity(), row));
}

// The dialog receives the selected row as property "n" and the activity index as "SchAIndex" on a
// parameter object whose ownership passes to ShowRegisteredDialog.
void TFm990TSchASupport::OpenModal(TSection section, const QString& dialogClass)
{
    auto parameter = std::make_unique<QObject>();
    parameter->setProperty("n", SelectedRow(section));
    parameter->setProperty("SchAIndex", Activity());
    ShowRegisteredDialog(dialogClass, std::move(parameter), this);
    RaiseRecalculate(this);
    UpdateItem(section);
}

void TFm990TSchASupport::sbAcqDebtClick()
{
    const int row = SelectedRow(Debt);
    if (row < 0)
        return;
    // The year's months start as twelve, whether the grid is new or not.
    if (TCalcSchedule* months = Dm990T->Getso990TSchADebtAcqDebt(Activity(), row)) {
        if (months->RowCount() == 0) {
            const int added = months->AddRow();
            months->GetSchItem(added, u"NumMo")->SetText(u"12"_s);
            months->SetCurrent(added);
        } else if (months->GetSchItem(0, u"NumMo")->Text().isEmpty()) {
            months->GetSchItem(0, u"NumMo")->SetText(u"12"_s);
        }
    }
    // The same dialog class is used for every return year.
    OpenModal(Debt, u"TFmDgT3AcqDebt_20"_s);
}

void TFm990TSchASupport::sbBasisClick()
{
    const int row = SelectedRow(Debt);
    if (row < 0)
        return;
    if (Dm990T->ReturnYear() > 2020) {
        OpenRowGrid(Debt, u"Straight line depreciation"_s, u"TFmDgSLZaz_21"_s, u"SEdit6"_s,
                    Dm990T->Getso990TSchADebtSLZaz(Activity(), row));
        return;
    }
    // Before 2021 the average-basis dialog is given at least one row to edit.
    if (TCalcSchedule* basis = Dm990T->Getso990TSchADebtAvgBasis(Activity(), row); basis && basis->RowCount() == 0)
        basis->AddRow();
    OpenModal(Debt, u"TfmdgT3AvgBasis_20"_s);
}

void TFm990TSchASupport::sbDirConnClick()
{
    const int row = SelectedRow(InvInc);
    if (row < 0)
        return;
    // Through 2020 the deductions are a simple grid on the row's own table; later years use a
    // dialog that gets the row and activity.
    if (Dm990T->ReturnYear() <= 2020)
        OpenRowGrid(InvInc, u"Directly connected deductions"_s, u"TFmDgSimple"_s, u"SEdit21"_s,
                    Dm990T->Getso990TSchAInvIncDeducs(Activity(), row));
    else
        OpenModal(InvInc, u"TFmDgSchADirConnDeducs"_s);
}

void TFm990TSchASupport::sbSetAsidesClick()
{
    if (SelectedRow(InvInc) >= 0)
        OpenModal(InvInc, u"TFmDgSchASetAsides"_s);
}

// The 263A costs belong to the activity itself, not to a list row, so only an activity is needed
// and no list line is rewritten.
void TFm990TSchASupport::sb263AClick()
{
    if (Activity() < 0)
        return;
    Sch990TParts::OpenGrid(this, u"Section 263A Costs"_s, u"TFmDgSimple"_s, findChild<TSEdit*>(u"SEdit39"_s),
                           Dm990T->Getso990TSchASimple(Activity(), u"COG263a"_s, true));
    RaiseRecalculate(this);
}

void TFm990TSchASupport::sbOthCostsClick()
{
    if (Activity() < 0)
        return;
    Sch990TParts::OpenGrid(this, u"Other Costs"_s, u"TFmDgSimple"_s, findChild<TSEdit*>(u"SEdit40"_s),
                           Dm990T->Getso990TSchASimple(Activity(), u"COGCosts"_s, true));
    RaiseRecalculate(this);
}

void TFm990TSchASupport::sbInvenClick()
{
    const int activity = Activity();
    if (activity < 0)
        return;
    // The note goes into the activity's notes table under "COGOpeningInven", the key PageTurn
    // checks to mark edInven.
    TExplanation editor(u"Opening inventory differs from prior year's closing inventory"_s, this);
    editor.SetNotesTable(Dm990T->Getso990TSchANotes(activity));
    editor.AddThisNoteRecord(u"COG"_s, u"COGOpeningInven"_s, QString());
    editor.ShowOne(edInven);
}

// The four periodical buttons share one per-row grid, and edit decides which of SEdit49, SEdit47,
// SEdit45 or SEdit44 the grid is opened for.
void TFm990TSchASupport::PeriodicalClick(const QString& edit)
{
    const int row = SelectedRow(Adver);
    if (row < 0)
        return;
    OpenRowGrid(Adver, u"Income and costs by periodical"_s,
                Dm990T->ReturnYear() <= 2020 ? u"TFmDgPeriodicals"_s : u"TFmDgPeriodicals_21"_s, edit,
                Dm990T->Getso990TSchAAdverConsol(Activity(), row));
}
