/*
 * Schedule O's page and its three grid dialogs, each registered under the class name a TGridDialog
 * is given. The page binds its check boxes and dates to Dm1120SchO elements and enables whatever
 * the checked answers call for. Its button opens the other-apportionments grid on soSchOother,
 * seeded with this corporation's row. The income dialog keeps row 0 as this corporation, caps
 * brackets and clips row 0 to its taxable income. Its button opens the tax dialog over the same
 * table, where only the 5% and 3% taxes take entries, checked against maxima from the group's
 * income.
 */
#include "modules/corp/pages/FmSchO_09.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120SchO.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TRastinClass RegisteredFmSchO_09 = RegisterCorpClass<TFmSchO_09>(u"TFmSchO_09");
const TRastinClass RegisteredFmDgSchOother_18 = RegisterCorpClass<TFmDgSchOother_18>(u"TFmDgSchOother_18");
const TRastinClass RegisteredFmDgSchOIncome = RegisterCorpClass<TFmDgSchOIncome>(u"TFmDgSchOIncome");
const TRastinClass RegisteredFmDgSchOTax = RegisterCorpClass<TFmDgSchOTax>(u"TFmDgSchOTax");

// For example u"ceSchOConsent" gives "Dm1120SchO.ceSchOConsent".
QString SchOPath(const char16_t* element) { return u"Dm1120SchO."_s + QString::fromUtf16(element); }

// Boxes built with the same element and group string share one element. Each box carries its own
// value for that element.
TControlDef SchOBox(const QString& name, const char16_t* element, const QString& caption, const QString& value,
                    const QString& group)
{
    return Check(name, SchOPath(element), caption).Checked(value).Group(group);
}

// "mm/dd/yy" (or "mm/dd/yyyy") of the tax year's end: its year's last two digits.
QString SchOTaxYearDigits()
{
    // Without the calculation module, or with fewer than two characters, the result is empty.
    // CheckCellLeft then skips its year check.
    const QString end = DmCClc ? DmCClc->ceFYEnd->Text().trimmed() : QString();
    // "12/31/24" and "12/31/2024" both give "24".
    return end.size() >= 2 ? end.right(2) : QString();
}

// "$11,750": a maximum as the status line and the messages give it.
QString SchOMoney(qint64 amount) { return u"$"_s + QLocale(QLocale::English).toString(amount); }

// The row of the corporation filing the return: its name, EIN and year end
// (yy/mm), where the row has none yet.
void SchOFillThisCorporation(TCalcSchedule* table, int row)
{
    // Without the calculation module the row is left as it is.
    if (!DmCClc)
        return;
    const QString end = DmCClc->ceFYEnd->Text().trimmed();
    // YearEnd takes the last two characters, a slash, then the first two: "12/31/24" becomes
    // "24/12". A date under four characters gives an empty value.
    const std::pair<const char16_t*, QString> cells[] = {
        {u"Name", DmCClc->cePg1Name->Text()},
        {u"EIN", DmCClc->cePg1EIN->Text()},
        {u"YearEnd", end.size() >= 4 ? end.right(2) + u'/' + end.left(2) : QString()}};
    for (const auto& [field, value] : cells) {
        ICalcElement* cell = table->GetSchItem(row, field);
        // Only blank cells are filled, so a name, EIN or year end already in the row is kept.
        if (cell->Text().trimmed().isEmpty())
            cell->SetText(value);
    }
}

// A blank cell counts as 0 instead of going through AmountOf.
qint64 SchOAmountOf(const QString& text) { return text.trimmed().isEmpty() ? 0 : AmountOf(text); }

const TFedGridColumn SchOOtherColumns[] = {
    {u"Name", u"Corporation Name", u"Corporation name", ftGeneral},
    {u"EIN", u"EIN", u"Federal EIN", ftGeneral},
    {u"YearEnd", u"YearEnd (yy/mm)", u"Year ending (yy/mm)", ftGeneral},
    {u"AccumEarn", u"Accumulated earnings credit", u"Accumulated earnings credit", ftInteger},
    {u"Penalty", u"Penalty for failure to pay est tax", u"Penalty for failure to pay estimated tax", ftInteger},
    {u"Other", u"Other", u"Other", ftInteger},
};
// The order must match the SchOInc enum below. CheckCellLeft, the row-0 delegate and the key
// filter rely on those indices. Index 7, Total, is made read-only by number.
const TFedGridColumn SchOIncomeColumns[] = {
    {u"Name", u"Corporation Name", u"Corporation name", ftGeneral},
    {u"EIN", u"EIN", u"EIN", ftGeneral},
    {u"YearEnd", u"YearEnd (yy/mm)", u"Year End (year/month) (leave blank for calender year)", ftGeneral},
    {u"15", u"(c) 15%", u"Corporation's share of $50,000 taxable at 15%", ftInteger},
    {u"25", u"(d) 25%", u"Corporation's share of $25,000 taxable at 25%", ftInteger},
    {u"34", u"(e) 34%", u"Corporation's share of $9,925,000 taxable at 34%", ftInteger},
    {u"35", u"(f) 35%", u"Balance of corporation's income taxable at 35%", ftInteger},
    {u"Total", u"(g) Total", u"Total of columns d through g", ftInteger},
};
// TFmDgSchOTax makes columns 0-4 and 7 read-only by index, so only Tax5 (5) and Tax3 (6) take
// entries.
const TFedGridColumn SchOTaxColumns[] = {
    {u"Name", u"Corporation Name", u"Corporation name", ftGeneral},
    {u"Tax15", u"(b) 15%", u"15%", ftInteger},
    {u"Tax25", u"(c) 25%", u"25%", ftInteger},
    {u"Tax34", u"(d) 34%", u"34%", ftInteger},
    {u"Tax35", u"(e) 35%", u"35%", ftInteger},
    {u"Tax5", u"(f) 5%", u"Additional tax at 5%", ftInteger},
    {u"Tax3", u"(g) 3%", u"Additional tax at 3%", ftInteger},
    {u"TaxTotal", u"Total", u"Total of columns b through g", ftInteger},
};

// Indices into SchOIncomeColumns. SchOInc15 is 3 and SchOInc35 is 6.
enum { SchOIncName, SchOIncEIN, SchOIncYearEnd, SchOInc15, SchOInc25, SchOInc34, SchOInc35 };
// Indices of Tax5 and Tax3 in SchOTaxColumns, used by the tax dialog's status line.
enum { SchOTax5 = 5, SchOTax3 = 6 };

// Index-aligned with the caps below. Column SchOInc25 (4) minus SchOInc15 (3) gives 1, which picks
// "25" and 25000.
const char16_t* const SchOBracketColumns[] = {u"15", u"25", u"34"};
constexpr qint64 SchOBracketCaps[] = {50000, 25000, 9925000};

// Only the WindowText role changes; the rest of the label's palette is kept.
void SchOColour(QLabel* label, Qt::GlobalColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Row 1's cells that the return gives (its name, EIN, year end and the 35 %
// bracket its income leaves) open no editor; the others edit as the grid's.
class TSchOFirstRowDelegate final : public QStyledItemDelegate {
public:
    // The view is kept so edits in the open columns can be handed to its general delegate.
    explicit TSchOFirstRowDelegate(QAbstractItemView* grid) : QStyledItemDelegate(grid), FGrid(grid) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // No editor means these cells cannot be edited in place. Row 0's 35% cell likewise takes
        // no entry there.
        switch (index.column()) {
        case SchOIncName:
        case SchOIncEIN:
        case SchOIncYearEnd:
        case SchOInc35:
            return nullptr;
        default:
            // itemDelegate() is the view-wide delegate, not this per-row one, so forwarding does
            // not come back here.
            return FGrid->itemDelegate()->createEditor(parent, option, index);
        }
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Editors come from that delegate, so it also moves data in and out of them.
        FGrid->itemDelegate()->setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        FGrid->itemDelegate()->setModelData(editor, model, index);
    }

private:
    QAbstractItemView* FGrid;
};

// The label is parented and laid out but starts hidden; ShowTotals decides when it appears.
QLabel* SchOHiddenLabel(QWidget* parent, QBoxLayout* layout, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setVisible(false);
    layout->addWidget(label);
    return label;
}

}  // namespace

// 5% of the group's income over 100,000, at most 11,750. 200,000 gives 5,000; 335,000 or more
// gives 11,750; 100,000 or less gives 0.
qint64 SchOMaximum5(qint64 groupTotal) { return std::min<qint64>(11750, RoundIt(std::max<qint64>(0, groupTotal - 100000) * 0.05)); }

qint64 SchOMaximum3(qint64 groupTotal)
{
    // 3% of the group's income over 15,000,000, at most 100,000. 16,000,000 gives 30,000.
    return std::min<qint64>(100000, RoundIt(std::max<qint64>(0, groupTotal - 15000000) * 0.03));
}

// ---------------------------------------------------------------- the page

TFmSchO_09::TFmSchO_09(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFmSchO_09"_s);
    const auto line2 = [this](TQoCheckBox*) { QoCheckBox5Click(); };
    const auto line3 = [this](TQoCheckBox*) { QoCheckBox10Click(); };
    const auto line6 = [this](TQoCheckBox*) { QoCheckBox20Click(); };
    // Every date field checks itself on exit; QoDateExit throws for a date that is not valid.
    const auto date = [this](const QString& name, const char16_t* element) {
        return Date(name, SchOPath(element)).Exit([this](TSEdit* e) { QoDateExit(e); });
    };
    // ApplyRules looks controls up with findChild, using the object names given here. A name
    // changed here must change there too.
    BuildPage(this, QuestionsAbove(Page(u"Schedule O (Form 1120)    Consent Plan and Apportionment Schedule for a Controlled Group"_s, {
        Section(QString(), {Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Part I  Apportionment Plan Information"_s, {
            Row(u"1  Type of controlled group:"_s,
                {SchOBox(u"QoCheckBox1"_s, u"ceSchOGroupType", u"Parent-subsidiary"_s, u"Parent"_s, u"1"_s),
                 SchOBox(u"QoCheckBox2"_s, u"ceSchOGroupType", u"Brother-sister"_s, u"Brother"_s, u"1"_s),
                 SchOBox(u"QoCheckBox3"_s, u"ceSchOGroupType", u"Combined group"_s, u"Combined"_s, u"1"_s),
                 SchOBox(u"QoCheckBox4"_s, u"ceSchOGroupType", u"Life insurance companies"_s, u"Life"_s, u"1"_s)}),
            Row(u"    Apportionments among the members (Parts II and III)"_s,
                {Button(u"bbOther"_s, u"Apportionments"_s).Pressed([this](QAbstractButton*) {
                    // A click's error is told; it never reaches the event loop.
                    try {
                        bbOtherClick();
                    } catch (const std::exception& error) {
                        ShowException(error);
                    }
                })}),
            Row(u"2  This corporation has been a member of this group:"_s,
                {SchOBox(u"QoCheckBox5"_s, u"ceSchOCalenderYear", u"For the entire tax year"_s, u"Y"_s, u"2"_s)
                     .Click(line2),
                 SchOBox(u"QoCheckBox6"_s, u"ceSchOCalenderYear", u"From"_s, u"N"_s, u"2"_s).Click(line2),
                 date(u"SEdit40"_s, u"ceSchOYearStart"), Label(u"lbUntil"_s, u"until"_s),
                 date(u"SEdit1"_s, u"ceSchOYearEnd")}),
            Row(u"3  This corporation consents and represents to:"_s, {}),
            Row(u"    a"_s,
                {SchOBox(u"QoCheckBox7"_s, u"ceSchOConsent",
                         u"Adopt an apportionment plan effective for the tax year which ends on"_s, u"Adopt"_s, u"3"_s)
                     .Click(line3),
                 date(u"SEdit4"_s, u"ceSchOAppPlanEnd")}),
            Row(u"    b"_s,
                {SchOBox(u"QoCheckBox8"_s, u"ceSchOConsent",
                         u"Amend the current apportionment plan, effective for the tax year which ends on"_s,
                         u"Amend"_s, u"3"_s)
                     .Click(line3),
                 date(u"SEdit3"_s, u"ceSchOAppPlanEnd")}),
            Row(u"    c"_s,
                {SchOBox(u"QoCheckBox9"_s, u"ceSchOConsent",
                         u"Terminate the current apportionment plan and not adopt a new plan"_s, u"Terminate"_s, u"3"_s)
                     .Click(line3)}),
            Row(u"    d"_s,
                {SchOBox(u"QoCheckBox12"_s, u"ceSchOConsent",
                         u"Terminate the current plan and adopt a new one, effective for the tax year which ends on"_s,
                         u"Redo"_s, u"3"_s)
                     .Click(line3),
                 date(u"SEdit5"_s, u"ceSchOAppPlanEnd")}),
            Row(u"4  If you checked box 3c or 3d above, the termination of the current apportionment plan was:"_s,
                {SchOBox(u"QoCheckBox15"_s, u"ceSchOVoluntary", u"Elected by the component members of the group."_s,
                         u"V"_s, u"8"_s),
                 SchOBox(u"QoCheckBox16"_s, u"ceSchOVoluntary", u"Required for the component members of the group."_s,
                         u"I"_s, u"8"_s)}),
            Row(u"5  If you did not check a box on line 3 above, the status of the group's apportionment plan:"_s,
                {SchOBox(u"QoCheckBox10"_s, u"ceSchOAppPlan",
                         u"No apportionment plan is in effect and none is being adopted"_s, u"None"_s, u"4"_s)
                     .Click(line3),
                 SchOBox(u"QoCheckBox11"_s, u"ceSchOAppPlan",
                         u"An apportionment plan is already in effect.  It was adopted for the tax year ending"_s,
                         u"Exists"_s, u"4"_s)
                     .Click(line3),
                 date(u"SEdit2"_s, u"ceSchOAppAdoptedDate")}),
            Row(u"6  If all the members of this group are adopting a plan or amending the current plan for a prior tax "
                u"year, did any member of the group have a tax return with less than one year remaining on the statute "
                u"of limitations?"_s,
                {SchOBox(u"QoCheckBox20"_s, u"ceSchOOneYearRemaining", u"No"_s, u"N"_s, u"5"_s).Click(line6),
                 SchOBox(u"QoCheckBox19"_s, u"ceSchOOneYearRemaining", u"Yes (answer the questions below)"_s, u"Y"_s,
                         u"5"_s)
                     .Click(line6)}),
            Row(u"    (i)"_s,
                {SchOBox(u"QoCheckBox21"_s, u"ceSchOExtendSOL",
                         u"The statute of limitations will expire as of this date:"_s, u"N"_s, u"7"_s)
                     .Click(line6),
                 date(u"SEdit6"_s, u"ceSchOStatuteDate")}),
            Row(u"    (ii)"_s,
                {SchOBox(u"QoCheckBox22"_s, u"ceSchOExtendSOL", u"On this date "_s, u"Y"_s, u"7"_s).Click(line6),
                 date(u"SEdit7"_s, u"ceSchOAgreementDate"),
                 Label(u"GenLabel36"_s, u", the corporation entered into an agreement with the IRS to extend the "
                                        u"statute of limitations"_s)}),
            Row({Label(u"GenLabel37"_s, u"for purposes of assessment until"_s),
                 date(u"SEdit8"_s, u"ceSchONewStatuteDate")}),
            Row(u"7  Required information and elections for component members:"_s,
                {Check(u"QoCheckBox17"_s, SchOPath(u"ceSchOShortTaxYr"),
                       u"The corporation has a short tax year that does not include December 31."_s)}),
        }),
    })));
}

void TFmSchO_09::PageTurn(QObject* sender)
{
    // The year comes from the calculation module when there is one, else from PageReturnYear.
    lbYear->setText(QString::number(DmCClc ? DmCClc->ReturnYear() : PageReturnYear()));
    // Each page turn re-derives from the stored answers which controls are enabled.
    ApplyRules();
    TPageForm::PageTurn(sender);
}

// A recalculation on this page recalculates the whole corporate return.
void TFmSchO_09::Recalculate(QObject*) { RecalcCorpReturn(); }

void TFmSchO_09::QoCheckBox5Click() { ApplyRules(); }
void TFmSchO_09::QoCheckBox10Click() { ApplyRules(); }
void TFmSchO_09::QoCheckBox20Click() { ApplyRules(); }

// The enabled state comes only from the element values, so this can run any number of times.
// Without the Schedule O module it does nothing.
void TFmSchO_09::ApplyRules()
{
    TDm1120SchO* o = DmSchO();
    if (!o)
        return;
    // Controls are found by the object names the constructor gives them.
    const auto control = [this](const char16_t* name) { return findChild<QWidget*>(QString::fromUtf16(name)); };
    // Line 2: the dates of membership for part of the year.
    const bool part = o->ceSchOCalenderYear->Text() == u"N"_s;
    // "N" is the value the "From" box writes; "For the entire tax year" writes "Y" and disables
    // both dates.
    EnableControls({control(u"SEdit40"), control(u"SEdit1")}, part);
    // Lines 3 to 5.
    const QString consent = o->ceSchOConsent->Text();
    EnableControl(control(u"SEdit4"), consent == u"Adopt"_s);
    EnableControl(control(u"SEdit3"), consent == u"Amend"_s);
    EnableControl(control(u"SEdit5"), consent == u"Redo"_s);
    EnableControls({control(u"QoCheckBox15"), control(u"QoCheckBox16")},
                   consent == u"Terminate"_s || consent == u"Redo"_s);
    EnableControl(control(u"SEdit2"), o->ceSchOAppPlan->Text() == u"Exists"_s);
    // Line 6.
    const bool remaining = o->ceSchOOneYearRemaining->AsBoolean();
    EnableControls({control(u"QoCheckBox21"), control(u"QoCheckBox22"), control(u"GenLabel36"), control(u"GenLabel37")},
                   remaining);
    // The date in (i) opens for value "N". The two dates in (ii) open when ceSchOExtendSOL reads
    // as true.
    EnableControl(control(u"SEdit6"), remaining && o->ceSchOExtendSOL->Text() == u"N"_s);
    EnableControls({control(u"SEdit7"), control(u"SEdit8")}, remaining && o->ceSchOExtendSOL->AsBoolean());
}

void TFmSchO_09::QoDateExit(TSEdit* edit)
{
    // A null edit passes. The exception goes to whoever runs the exit handler.
    if (edit && !edit->ValidDate())
        throw EInvalidEntry(u"Invalid date - Try again"_s);
}

void TFmSchO_09::bbOtherClick()
{
    TDm1120SchO* o = DmSchO();
    // Both the Schedule O module and the calculation module are needed.
    if (!o || !DmCClc)
        return;
    MakeExit();
    TCalcSchedule* other = o->soSchOother;
    bool added = false;
    // An empty schedule gets one row for this corporation. added remembers it, so only that row is
    // ever taken back.
    if (other->RowCount() == 0) {
        SchOFillThisCorporation(other, other->AddRow());
        added = true;
    }
    TGridDialog dialog(this);
    dialog.SetCaption(u"Schedule O - Other Apportionments"_s);
    dialog.SetDialogClass(u"TFmDgSchOother_18"_s);
    dialog.SetEdit(nullptr);
    dialog.SetDataModule(DmCClc);
    dialog.SetRecalc([](QObject* sender) { DmCClc->CalculateAllSchedules(sender); });
    // result stays Cancel if ShowGridDialog throws.
    int result = mrCancel;
    try {
        result = dialog.ShowGridDialog(o->csSchOother);
    } catch (...) {
        // On a throw the seeded row is removed before the error goes on, as with Cancel. It is row
        // 0 because AddRow put it into an empty table.
        if (added && other->RowCount() > 0)
            other->DeleteRecord(0);
        throw;
    }
    // Cancel leaves the schedule as it was before the click: without the
    // row this click put there.
    if (added && result != mrOk && other->RowCount() > 0) {
        other->DeleteRecord(0);
        other->MarkModified();
    }
    // The return is recalculated after OK and Cancel alike.
    RecalcCorpReturn();
}

// ---------------------------------------------------------------- other apportionments

TFmDgSchOother_18::TFmDgSchOother_18(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgSchOother_18"_s, 69, {std::begin(SchOOtherColumns), std::end(SchOOtherColumns)},
                    std::make_unique<TclcSchOother>())
{
    // Column 2 is YearEnd, entered as yy/mm through the "99/99" mask.
    Grid->SetColumnFormat(2, ftGeneral, u"99/99"_s);
    // The penalty and other totals get labels beside lbTotal.
    lbPenalty = AddTotalLabel(u"lbPenalty"_s, true);
    lbOther = AddTotalLabel(u"lbOther"_s, true);
}

void TFmDgSchOother_18::ShowTotals()
{
    // The cast holds because the constructor gives the base a TclcSchOother. lbTotal carries the
    // accumulated-earnings total.
    const auto* totals = static_cast<TclcSchOother*>(clc());
    lbTotal->setText(CorpListShownTotal(totals->GetTotalAccumEarn()));
    lbPenalty->setText(CorpListShownTotal(totals->GetTotalPenalty()));
    lbOther->setText(CorpListShownTotal(totals->GetTotalOther()));
}

// ---------------------------------------------------------------- taxable income

TFmDgSchOIncome::TFmDgSchOIncome(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgSchOIncome"_s, 57, {std::begin(SchOIncomeColumns), std::end(SchOIncomeColumns)},
                    std::make_unique<TclcSchOIncome>())
{
    // A row holding only the total and the bracket taxes counts as empty and goes on OK. Tax5 and
    // Tax3 are not listed, so a row with either one is kept.
    FComputed = {u"Total"_s, u"Tax15"_s, u"Tax25"_s, u"Tax34"_s, u"Tax35"_s, u"TaxTotal"_s};
    Grid->SetColumnFormat(SchOIncYearEnd, ftGeneral, u"99/99"_s);
    // Column 7 is Total.
    Grid->SetColumnReadOnly(7, true);
    // line is only used if the dialog's outer layout is not a box layout, as the fallback place
    // for the panel.
    auto* line = static_cast<QBoxLayout*>(pnTotals->layout());
    lbTot15 = AddTotalLabel(u"lbTot15"_s, false);
    lbTot25 = AddTotalLabel(u"lbTot25"_s, false);
    lbTot34 = AddTotalLabel(u"lbTot34"_s, false);
    lbTot35 = AddTotalLabel(u"lbTot35"_s, false);

    // The tax panel holds this corporation's taxes, the group's totals, the button to the tax
    // dialog and the bracket warnings.
    auto* panel = new QWidget(this);
    panel->setObjectName(u"pnTax"_s);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* taxes = new QHBoxLayout;
    rows->addLayout(taxes);
    taxes->addWidget(new QLabel(u"This corporation:"_s, panel));
    // Each edit is an integer field ten characters wide, added after its caption.
    const auto taxEdit = [&](const QString& name, const QString& caption) {
        taxes->addWidget(new QLabel(caption, panel));
        auto* edit = new TSEdit(panel);
        edit->setObjectName(name);
        edit->SetFieldType(ftInteger);
        edit->SetDisplayWidth(10);
        edit->SetResult(true);
        taxes->addWidget(edit);
        return edit;
    };
    // This corporation's taxes and the group's, column by column.
    const struct {
        TSEdit** Edit;
        const char16_t* EditName;
        QLabel** Total;
        const char16_t* TotalName;
        const char16_t* Caption;
    } taxColumns[] = {{&edTax15, u"edTax15", &lbTotTax15, u"lbTotTax15", u"15%"},
                      {&edTax25, u"edTax25", &lbTotTax25, u"lbTotTax25", u"25%"},
                      {&edTax34, u"edTax34", &lbTotTax34, u"lbTotTax34", u"34%"},
                      {&edTax35, u"edTax35", &lbTotTax35, u"lbTotTax35", u"35%"},
                      {&edTax5, u"edTax5", &lbTotTax5, u"lbTotTax5", u"5%"},
                      {&edTax3, u"edTax3", &lbTotTax3, u"lbTotTax3", u"3%"},
                      {&edTotTax, u"edTotTax", &lbTotalTax, u"lbTotalTax", u"Total"}};
    // Both rows are built from taxColumns in the same order. Edit i and group total i therefore
    // share a caption and a position.
    for (const auto& column : taxColumns)
        *column.Edit = taxEdit(QString::fromUtf16(column.EditName), QString::fromUtf16(column.Caption));

    auto* groupTaxes = new QHBoxLayout;
    rows->addLayout(groupTaxes);
    groupTaxes->addWidget(new QLabel(u"Group:"_s, panel));
    const auto groupTotal = [&](const QString& name, const QString& caption) {
        groupTaxes->addWidget(new QLabel(caption, panel));
        auto* label = new QLabel(panel);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for eleven '9' digits in the dialog's font, so the group totals do not resize as
        // they grow.
        label->setMinimumWidth(fontMetrics().horizontalAdvance(u'9') * 11);
        groupTaxes->addWidget(label);
        return label;
    };
    for (const auto& column : taxColumns)
        *column.Total = groupTotal(QString::fromUtf16(column.TotalName), QString::fromUtf16(column.Caption));

    auto* hint = new QHBoxLayout;
    rows->addLayout(hint);
    // Opens TFmDgSchOTax over this table through BitBtn3Click.
    BitBtn3 = new QPushButton(u"Tax Calculations"_s, panel);
    BitBtn3->setObjectName(u"BitBtn3"_s);
    hint->addWidget(BitBtn3);
    auto* lines = new QVBoxLayout;
    hint->addLayout(lines);
    GenLabel4 = new QLabel(
        u"You must click here to enter the additional 5% tax (for group taxable income over $100,000) and"_s, panel);
    GenLabel4->setObjectName(u"GenLabel4"_s);
    GenLabel5 = new QLabel(u"the additional 3% tax (for group taxable income over $15,000,000)."_s, panel);
    GenLabel5->setObjectName(u"GenLabel5"_s);
    lines->addWidget(GenLabel4);
    lines->addWidget(GenLabel5);
    auto* warning = new QHBoxLayout;
    rows->addLayout(warning);
    // Label7, Label8 and Label2 hold the 15%, 25% and 34% caps as text. ShowTotals shows each one
    // whose bracket total is over.
    Label3 = SchOHiddenLabel(panel, warning, u"Label3"_s, u"Exceeds maximum:"_s);
    Label7 = SchOHiddenLabel(panel, warning, u"Label7"_s, u"50000"_s);
    Label8 = SchOHiddenLabel(panel, warning, u"Label8"_s, u"25000"_s);
    Label2 = SchOHiddenLabel(panel, warning, u"Label2"_s, u"9925000"_s);
    warning->addStretch(1);
    // Under the totals, over the status line.
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->insertWidget(outer->indexOf(pnTotals) + 1, panel);
    else
        line->addWidget(panel);

    // Only row 0 gets the restricting delegate; every other row keeps the grid's own.
    Grid->setItemDelegateForRow(0, new TSchOFirstRowDelegate(Grid));
    // As on the page, a click's exception is shown and goes no further.
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        try {
            BitBtn3Click();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    });
    // The filter runs eventFilter, which blocks keys in row 0's locked cells and rebinds the panel
    // on focus. The destructor removes it.
    Grid->installEventFilter(this);
}

// Removing the filter here stops events the grid still receives during teardown from reaching this
// class's eventFilter.
TFmDgSchOIncome::~TFmDgSchOIncome() { Grid->removeEventFilter(this); }

void TFmDgSchOIncome::ShowTotals()
{
    // The cast holds because the constructor gives the base a TclcSchOIncome.
    const auto* t = static_cast<TclcSchOIncome*>(clc());
    const std::pair<QLabel*, QString> totals[] = {
        {lbTot15, t->GetTotal15Per()},      {lbTot25, t->GetTotal25Per()},      {lbTot34, t->GetTotal34Per()},
        {lbTot35, t->GetTotal35Per()},      {lbTotal, t->GetTotal()},           {lbTotTax15, t->GetTotalTax15()},
        {lbTotTax25, t->GetTotalTax25()},   {lbTotTax34, t->GetTotalTax34()},   {lbTotTax35, t->GetTotalTax35()},
        {lbTotTax5, t->GetTotalTax5()},     {lbTotTax3, t->GetTotalTax3()},     {lbTotalTax, t->GetTotalTax()}};
    for (const auto& [label, text] : totals)
        label->setText(CorpListShownTotal(text));

    // All warnings are hidden first, so one whose bracket is no longer over disappears.
    ControlsVisible({Label3, Label7, Label8, Label2}, false);
    // A 15% total of 60,000 is over 50,000, so Label7 ("50000") and Label3 ("Exceeds maximum:")
    // show.
    const bool over15 = SchOAmountOf(t->GetTotal15Per()) > SchOBracketCaps[0];
    const bool over25 = SchOAmountOf(t->GetTotal25Per()) > SchOBracketCaps[1];
    const bool over34 = SchOAmountOf(t->GetTotal34Per()) > SchOBracketCaps[2];
    ControlVisible(Label7, over15);
    ControlVisible(Label8, over25);
    ControlVisible(Label2, over34);
    ControlVisible(Label3, over15 || over25 || over34);

    const qint64 group = SchOAmountOf(t->GetTotal());
    // A group tax total turns red above the maximum derived from the group's income. Group 200,000
    // allows 5,000 at 5%, so a 5% total of 6,000 shows red.
    SchOColour(lbTotTax5, SchOAmountOf(t->GetTotalTax5()) > SchOMaximum5(group) ? Qt::red : Qt::blue);
    SchOColour(lbTotTax3, SchOAmountOf(t->GetTotalTax3()) > SchOMaximum3(group) ? Qt::red : Qt::blue);
    // Both hint lines turn red once the group's income is over 100,000.
    SchOColour(GenLabel4, group > 100000 ? Qt::red : Qt::black);
    SchOColour(GenLabel5, group > 100000 ? Qt::red : Qt::black);
}

void TFmDgSchOIncome::CheckCellLeft(int row, int column)
{
    TCalcSchedule* table = Table();
    if (column == SchOIncYearEnd) {
        const QString text = table->GetSchItem(row, u"YearEnd")->Text();
        // "24/6" splits into year "24" and month "6". Text with no slash leaves the month empty.
        const QString year = text.section(u'/', 0, 0).trimmed();
        const QString month = text.section(u'/', 1, 1).trimmed();
        // A year end left blank passes.
        if (year.isEmpty() && month.isEmpty())
            return;
        if (year.isEmpty())
            throw EInvalidEntry(u"Year must be entered"_s);
        if (month.isEmpty())
            throw EInvalidEntry(u"month must be entered"_s);
        const QString taxYear = SchOTaxYearDigits();
        bool ok = false;
        const int tax = taxYear.toInt(&ok);
        // If the return's year end gives no number, any year is accepted.
        if (ok) {
            // The year before, wrapping: "24" gives "23" and "00" gives "99".
            const QString before = u"%1"_s.arg((tax + 99) % 100, 2, 10, QChar(u'0'));
            if (year != taxYear && year != before)
                throw EInvalidEntry(u"Year must be "_s + before + u" or "_s + taxYear);
        }
        // "6" and "06" both pass; 0, 13 or letters throw.
        const int m = month.toInt(&ok);
        if (!ok || m < 1 || m > 12)
            throw EInvalidEntry(u"invalid month"_s);
    } else if (column >= SchOInc15 && column <= SchOInc34) {
        // Columns 3 to 5 map to brackets 0 to 2. The 35% column has no cap.
        const int bracket = column - SchOInc15;
        ICalcElement* cell = table->GetSchItem(row, SchOBracketColumns[bracket]);
        // In any row, an amount over the cap is cut to it: 60,000 in the 15% column becomes
        // 50,000.
        if (cell->AsAmount() > SchOBracketCaps[bracket])
            cell->SetAmount(SchOBracketCaps[bracket]);
        // Clipping to taxable income applies only to row 0 and needs the calculation module.
        if (row != 0 || !DmCClc)
            return;
        // This corporation's brackets share its own taxable income.
        qint64 sum = 0, others = 0;
        for (int b = 0; b < 3; ++b) {
            const qint64 amount = table->GetSchItem(row, SchOBracketColumns[b])->AsAmount();
            sum += amount;
            if (b != bracket)
                others += amount;
        }
        const qint64 income = DmCClc->cePg1TaxableIncome->AsAmount();
        if (sum <= income)
            return;
        // Income 70,000 with 50,000 at 15%: entering 25,000 at 25% makes the sum 75,000, so the
        // cell becomes 70,000 - 50,000 = 20,000. If the other brackets already reach the income,
        // the limit is 0 and the cell is blanked.
        const qint64 limit = std::max<qint64>(0, income - others);
        if (limit < cell->AsAmount()) {
            if (limit == 0)
                cell->SetText(QString());
            else
                cell->SetAmount(limit);
        }
    }
}

void TFmDgSchOIncome::GridSelectCell(int col, int row, bool& canSelect)
{
    TCalcSchedule* table = Table();
    // left is the row being left. The check runs on the cell the cursor leaves, not on the one
    // being selected.
    const int left = Row();
    if (table && left >= 0 && left < table->RowCount()) {
        // The open edit is committed first, so the check sees what was typed.
        CommitGridEdit();
        try {
            CheckCellLeft(left, Col() - FixedCols());
        } catch (...) {
            // A failed check keeps the cursor where it is, and the error goes on to be reported.
            canSelect = false;
            throw;
        }
        // The redraw shows any amount the check cut.
        Grid->Refresh();
    }
    TFmDgSideGrid::GridSelectCell(col, row, canSelect);
}

void TFmDgSchOIncome::FormShow()
{
    // Row 1 is this corporation: its name, EIN and year end come from the
    // return, never typed. Cancel takes a row put here back.
    if (TCalcSchedule* table = Table()) {
        // Row 0 must exist before it can be filled with this corporation.
        if (table->RowCount() == 0)
            table->AddRow();
        SchOFillThisCorporation(table, 0);
    }
    TFmDgSideGrid::FormShow();
    // The panel is bound to the current row only after the base has shown the grid.
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgSchOIncome::SyncRowAndPanel(int row)
{
    TCalcSchedule* table = Table();
    // Grid rows include fixed rows. A header row, or a row past the table, unbinds every edit
    // (null).
    const int data = row - FixedRows();
    const bool valid = table && data >= 0 && data < table->RowCount();
    const std::pair<TSEdit*, const char16_t*> fields[] = {{edTax15, u"Tax15"}, {edTax25, u"Tax25"},
                                                          {edTax34, u"Tax34"}, {edTax35, u"Tax35"},
                                                          {edTax5, u"Tax5"},   {edTax3, u"Tax3"},
                                                          {edTotTax, u"TaxTotal"}};
    for (const auto& [edit, field] : fields)
        ChangeSetupEdit(edit, valid ? table->GetSchItem(data, field) : nullptr);
}

bool TFmDgSchOIncome::eventFilter(QObject* watched, QEvent* event)
{
    // Printable keys on row 0's name, EIN or year end are swallowed with a message. Navigation
    // keys pass through.
    if (watched == Grid && event->type() == QEvent::KeyPress && Grid->currentRow() == 0 &&
        Grid->currentColumn() >= SchOIncName && Grid->currentColumn() <= SchOIncYearEnd) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            ShowInformation(u"Cannot change this field - record 1 must reflect this corporation"_s);
            return true;
        }
    }
    // When focus returns to the grid, the panel is rebound to the current row.
    if (watched == Grid && event->type() == QEvent::FocusIn)
        SyncRowAndPanel(Grid->currentRow());
    return TFmDgSideGrid::eventFilter(watched, event);
}

void TFmDgSchOIncome::sbInsertClick()
{
    // Nothing is inserted while the grid's current row is 0.
    if (Grid->currentRow() == 0)
        return;
    TFmDgSideGrid::sbInsertClick();
    // The current row has changed, so the panel is rebound.
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgSchOIncome::sbDeleteClick()
{
    // Nothing is deleted while the grid's current row is 0, so this corporation's row stays.
    if (Grid->currentRow() == 0)
        return;
    TFmDgSideGrid::sbDeleteClick();
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgSchOIncome::CheckRow(int row) const
{
    TCalcSchedule* table = Table();
    if (table && row >= 0 && row < table->RowCount()) {
        // "12-3456789" becomes 9 digits and passes. "12-345678" (8 digits) throws. A blank EIN
        // passes.
        QString digits = table->GetSchItem(row, u"EIN")->Text();
        digits.remove(u'-');
        digits = digits.trimmed();
        if (!digits.isEmpty() && digits.size() != 9)
            throw EInvalidEntry(u"EIN must be complete"_s);
    }
    // The base's row checks run after the EIN check.
    TFmDgSideGrid::CheckRow(row);
}

// Changes made only in the tax dialog still count as modifying this one.
bool TFmDgSchOIncome::Modified() const { return TFmDgSideGrid::Modified() || TaxGridModified; }

void TFmDgSchOIncome::BitBtn3Click()
{
    TCalcSchedule* table = Table();
    if (!table)
        return;
    CommitGridEdit();
    // Snapshot of every row's Tax5 and Tax3, the only cells the tax dialog edits. Comparing it
    // afterwards shows whether anything changed there.
    const auto taxes = [table] {
        QStringList values;
        for (int row = 0; row < table->RowCount(); ++row)
            values << table->GetSchItem(row, u"Tax5")->Text() << table->GetSchItem(row, u"Tax3")->Text();
        return values;
    };
    const QStringList before = taxes();
    TGridDialog dialog(this);
    dialog.SetCaption(u"Schedule O - Income Tax Apportionment"_s);
    dialog.SetDialogClass(u"TFmDgSchOTax"_s);
    dialog.SetDataModule(DataModule());
    // The tax dialog's recalculation refreshes this dialog's calculator totals.
    dialog.SetRecalc([this](QObject*) { clc()->CalcTotals(); });
    dialog.ShowGridDialog(table);
    // Its result is not read; only a change in the snapshot marks this dialog modified.
    if (taxes() != before)
        TaxGridModified = true;
    // Totals, grid and panel are brought up to date with whatever the tax dialog changed.
    clc()->CalcTotals();
    RecalcGrid();
    SyncRowAndPanel(Grid->currentRow());
}

void TFmDgSchOIncome::QoDialogCloseQuery(bool& canClose)
{
    // The checks run only when ResultByte() is 2. The edit is committed and the totals recomputed
    // first.
    if (ResultByte() == 2) {
        CommitGridEdit();
        RecalcGrid();
        const auto* t = static_cast<TclcSchOIncome*>(clc());
        const qint64 group = SchOAmountOf(t->GetTotal());
        // Group 16,000,000 gives max5 11,750 and max3 30,000.
        const qint64 max5 = SchOMaximum5(group), max3 = SchOMaximum3(group);
        const qint64 tax5 = SchOAmountOf(t->GetTotalTax5()), tax3 = SchOAmountOf(t->GetTotalTax3());
        QStringList warnings;
        if (SchOAmountOf(t->GetTotal15Per()) > SchOBracketCaps[0])
            warnings << u"The 15% column should not exceed $50,000"_s;
        if (SchOAmountOf(t->GetTotal25Per()) > SchOBracketCaps[1])
            warnings << u"The 25% column should not exceed $25,000"_s;
        if (SchOAmountOf(t->GetTotal34Per()) > SchOBracketCaps[2])
            warnings << u"The 34% column should not exceed $9,925,000"_s;
        // A blank total means no tax was entered in that column at all.
        if (t->GetTotalTax5().isEmpty() && group > 100000)
            warnings << u"You have not added any taxes in the 5% column on the tax calulations screen"_s;
        if (t->GetTotalTax3().isEmpty() && group > 15000000)
            warnings << u"You have not added any taxes in the 3% column on the tax calulations screen"_s;
        if (tax5 > max5)
            warnings << u"The amount you have entered on the 5% column on the tax calculations screeen exceeds the "
                        u"maximum amount("_s + SchOMoney(max5) + u") allowed"_s;
        if (tax3 > max3)
            warnings << u"The amount you have entered on the 3% column on the tax calculations screeen exceeds the "
                        u"maximum amount("_s + SchOMoney(max3) + u") allowed"_s;
        // Every warning is shown. Then Yes keeps the dialog open with ResultByte reset to 0 and
        // skips the base close query; No goes on to the base.
        if (!warnings.isEmpty()) {
            for (const QString& warning : warnings)
                ShowInformation(warning);
            if (MessageDlg(u"Do you want to correct this now?"_s, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
                canClose = false;
                SetResultByte(0);
                return;
            }
        }
    }
    TFmDgSideGrid::QoDialogCloseQuery(canClose);
}

// ---------------------------------------------------------------- income tax

TFmDgSchOTax::TFmDgSchOTax(QWidget* parent)
    : TFmDgSideGrid(parent, u"TFmDgSchOTax"_s, 58, {std::begin(SchOTaxColumns), std::end(SchOTaxColumns)},
                    std::make_unique<TclcSchOIncome>())
{
    // Rows here are the income dialog's, so none are dropped on OK.
    FDropEmptyRows = false;
    // Only columns 5 and 6, the 5% and 3% taxes, stay editable. The rest come from the income
    // rows.
    for (int column : {0, 1, 2, 3, 4, 7})
        Grid->SetColumnReadOnly(column, true);
    // Rows can be neither added nor removed here.
    sbInsert->setVisible(false);
    sbDelete->setVisible(false);
    auto* line = static_cast<QBoxLayout*>(pnTotals->layout());
    // The column totals before the whole tax, as the columns stand.
    const std::pair<QLabel**, const char16_t*> totals[] = {{&lb15, u"lb15"}, {&lb25, u"lb25"}, {&lb34, u"lb34"},
                                                           {&lb35, u"lb35"}, {&lb5, u"lb5"},   {&lb3, u"lb3"}};
    for (const auto& [label, name] : totals)
        *label = AddTotalLabel(QString::fromUtf16(name), false);
    // Label7 and Label8 hold the 5% and 3% maxima as text. FormShow sets them; ChangeStatusBar and
    // ShowTotals read them back.
    Label3 = SchOHiddenLabel(pnTotals, line, u"Label3"_s, u"Exceeds maximum:"_s);
    Label7 = SchOHiddenLabel(pnTotals, line, u"Label7"_s, QString());
    Label8 = SchOHiddenLabel(pnTotals, line, u"Label8"_s, QString());
}

void TFmDgSchOTax::FormShow()
{
    // The calculator is bound to the table and totalled before the base's FormShow. The maxima
    // then come from the group's current income and are in the labels before anything reads them.
    clc()->SetTable(Table());
    clc()->CalcTotals();
    const qint64 group = SchOAmountOf(static_cast<TclcSchOIncome*>(clc())->GetTotal());
    const qint64 max5 = SchOMaximum5(group), max3 = SchOMaximum3(group);
    Label7->setText(QString::number(max5));
    Label8->setText(QString::number(max3));
    TFmDgSideGrid::FormShow();
}

void TFmDgSchOTax::ChangeStatusBar(int col)
{
    // The additional taxes' lines name their maxima.
    const int column = col - FixedCols();
    // With a group income of 200,000, column 5's status reads "Additional tax at 5% (Maximum
    // amount: $5,000)".
    if (column == SchOTax5 || column == SchOTax3) {
        PnStatusBar->setText((column == SchOTax5 ? u"Additional tax at 5% (Maximum amount: "_s
                                                 : u"Additional tax at 3% (Maximum amount: "_s) +
                             SchOMoney((column == SchOTax5 ? Label7 : Label8)->text().toLongLong()) + u")"_s);
        return;
    }
    TFmDgSideGrid::ChangeStatusBar(col);
}

void TFmDgSchOTax::ShowTotals()
{
    const auto* t = static_cast<TclcSchOIncome*>(clc());
    const std::pair<QLabel*, QString> totals[] = {{lb15, t->GetTotalTax15()}, {lb25, t->GetTotalTax25()},
                                                  {lb34, t->GetTotalTax34()}, {lb35, t->GetTotalTax35()},
                                                  {lb5, t->GetTotalTax5()},   {lb3, t->GetTotalTax3()},
                                                  {lbTotal, t->GetTotalTax()}};
    for (const auto& [label, text] : totals)
        label->setText(CorpListShownTotal(text));
    // Each additional-tax label shows only while its column total is over the maximum stored in
    // it; Label3 shows if either does.
    const bool over5 = SchOAmountOf(t->GetTotalTax5()) > Label7->text().toLongLong();
    const bool over3 = SchOAmountOf(t->GetTotalTax3()) > Label8->text().toLongLong();
    ControlVisible(Label7, over5);
    ControlVisible(Label8, over3);
    ControlVisible(Label3, over5 || over3);
}
