#include "modules/corp/pages/Fm1120H.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Amounts of the association's lines take nine digits; separators included
// they still show whole.
constexpr int HoaAmountChars = 13;

// Turns an element name into its binding path; for example `ceHOAINCint` becomes
// `Dm1120H.ceHOAINCint`.
QString HoaPath(const QString& element) { return u"Dm1120H."_s + element; }

// An editable amount bound to the element, sized to `HoaAmountChars` so that every amount column
// has the same width.
TControlDef HoaEntry(const QString& name, const QString& element)
{
    // `HoaShown` below adds `Display()` to this, which makes the edit read-only; the tests check
    // this for every figure the recalculation writes.
    return Amount(name, HoaPath(element)).Chars(HoaAmountChars);
}
TControlDef HoaShown(const QString& name, const QString& element) { return HoaEntry(name, element).Display(); }

// An empty place in a column, so that every line's amounts stand in their
// columns.
TControlDef HoaGap(const QString& name) { return Label(name); }

// A line of the three columns: what Form 1120 gives, the override, the
// amount used.
TRowDef HoaTriple(const QString& caption, const QString& calculated, const QString& override,
                  const QString& result, const QString& element)
{
    // Derives all three bindings from one stem; for `ceHOAINCint` they are `ceHOAINCintClc`,
    // `ceHOAINCintOvr` and `ceHOAINCint`.
    return Row(caption, {HoaShown(calculated, element + u"Clc"_s), HoaEntry(override, element + u"Ovr"_s),
                         HoaShown(result, element)});
}

// Places a result in the third column behind two gap labels. The gaps take the names `lbGap<gap>`
// and `lbGap<gap+1>`, so each call uses up two numbers.
TRowDef HoaTotal(const QString& caption, const QString& name, const QString& element, int gap)
{
    // Callers pass 8, 16, 18, 22, 24, 26, 28, 30, 32 and 36, and the hand-placed gaps use 20/21
    // and 34/35, so no two gaps share a name.
    return Row(caption, {HoaGap(u"lbGap"_s + QString::number(gap)), HoaGap(u"lbGap"_s + QString::number(gap + 1)),
                         HoaShown(name, element)});
}

// Null while no corporate return is open; every jump returns without effect in that case.
TCDescriptors* HoaForms() { return AReturn1120 ? AReturn1120->Forms() : nullptr; }

}  // namespace

// One of the itemized lists: its line's controls, list, texts and the Form
// 1120 items it starts from.
struct T1120HPage::TOtherList {
    // Object name of the line's override edit, looked up on the page when the list is opened.
    QString Override;
    // Caption of the grid dialog.
    QString Caption;
    // Member pointers into `TDm1120H`, so one static description serves whatever `Dm1120H` is
    // current at call time.
    TCalcSchedule* TDm1120H::*Table;
    // Computes the list's total, which `OpenOtherList` compares with the typed override.
    TclcSimple* TDm1120H::*Totals;
    // The override element; it is cleared when the list ends up empty or is dropped.
    TCalcElement* TDm1120H::*OverrideElement;
    // Fills a flat list of description/amount pairs from the Form 1120 figures, used to start an
    // empty list.
    void (TDm1120H::*Items)(QStringList&) const;
};

namespace {

// Declared here so the constructor's key handlers can name the lists, which are defined further
// down.
const T1120HPage::TOtherList& HoaOtherIncome();
const T1120HPage::TOtherList& HoaOtherDeductions();

}  // namespace

T1120HPage::T1120HPage(QWidget* parent, const QString& className, bool layout2023) : TPageForm(parent)
{
    setObjectName(className);
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    // A "..." speed button that calls the handler when pressed.
    const auto jump = [](const QString& name, std::function<void()> handler) {
        return Speed(name, u"..."_s).Pressed([handler = std::move(handler)](QAbstractButton*) { handler(); });
    };
    // Attaches a handler to a control's detail entry, so the edit itself offers the same jump as
    // the button beside it.
    const auto detail = [](TControlDef def, std::function<void()> handler) {
        return std::move(def.EnterDetail([handler = std::move(handler)](TSEdit*) { handler(); }));
    };
    TControlDef line23f = layout2023 ? HoaShown(u"ed3800"_s, u"ceHOATAX3800PymtClc"_s)
                                     : HoaShown(u"SEdit55"_s, u"ceHOATAX3800PymtClc"_s);
    // Added in both layouts; `sb3800Click` finds out at run time which edit name exists.
    line23f.EnterDetail([this](TSEdit*) { sb3800Click(); });
    std::vector<TControlDef> row23f{line23f, HoaEntry(u"SEdit54"_s, u"ceHOATAX3800PymtOvr"_s)};
    if (layout2023) {
        row23f.push_back(HoaGap(u"lbGap23f"_s));
        row23f.push_back(jump(u"sb3800"_s, [this] { sb3800Click(); }));
    }

    // The numeric suffix keeps the headings of each section distinct (1, 9, 20); the width loop
    // below finds them by their `lbHead` prefix.
    const auto headings = [](int first) {
        return Row(QString(), {Label(u"lbHeadCalc"_s + QString::number(first), u"Calculated"_s),
                               Label(u"lbHeadOvr"_s + QString::number(first), u"Override"_s),
                               Label(u"lbHeadAmt"_s + QString::number(first), u"Amount"_s)});
    };

    // Control names, not captions, are what the handlers, the tests and the two subclasses rely
    // on. Renaming an edit breaks its `FindControl` lookups.
    BuildPage(this, Page(u"Form 1120-H    U.S. Income Tax Return for Homeowners Associations"_s, {
        Section(QString(), {
            Row(u"Return year"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            // The letter quotes the 1120-H's figures only when the preparer
            // says so; the extension follows the same answer.
            Row({Check(u"QoCheckBox1"_s, u"Dm7004.ce7004UseHOA"_s, u"Print Transmittal Letter using 1120-H values"_s),
                 Check(u"cbAmended"_s, HoaPath(u"ceHOAPERAmended"_s), u"Amended Return"_s)}),
        }),
        Section(u"A  Type of association"_s, {
            Row({Check(u"cbCondo"_s, HoaPath(u"ceHOAPERtype"_s), u"Condominium management"_s)
                     .Group(u"HoaType"_s).Checked(u"1"_s),
                 Check(u"cbRRE"_s, HoaPath(u"ceHOAPERtype"_s), u"Residential real estate"_s)
                     .Group(u"HoaType"_s).Checked(u"2"_s),
                 Check(u"cbTimeshare"_s, HoaPath(u"ceHOAPERtype"_s), u"Timeshare"_s)
                     .Group(u"HoaType"_s).Checked(u"3"_s)}),
        }),
        Section(u"Qualification"_s, {
            Row(u"B  Total exempt function income"_s, {HoaEntry(u"SEdit62"_s, u"ceHOAPERExempt"_s)}),
            Row(u"      Gross income"_s, {HoaShown(u"SEdit53"_s, u"ceHOAPERGross"_s)}),
            Row(u"      Exempt function income percentage (60% test)"_s,
                {Edit(u"SEdit63"_s, HoaPath(u"ceHOAPERExemptPer"_s)).Display().Chars(HoaAmountChars)}),
            Row(u"C  Total expenditures made during the tax year"_s, {HoaEntry(u"SEdit64"_s, u"ceHOAPERTotExp"_s)}),
            Row(u"D  Expenditures for the acquisition, construction, management, maintenance, and care of "
                u"association property"_s,
                {HoaEntry(u"SEdit66"_s, u"ceHOAPEROpExp"_s)}),
            Row(u"      Expenditure percentage (90% test)"_s,
                {Edit(u"SEdit65"_s, HoaPath(u"ceHOAPEROpExpPer"_s)).Display().Chars(HoaAmountChars)}),
            Row(u"E  Tax-exempt interest received or accrued during the tax year"_s,
                {HoaEntry(u"SEdit67"_s, u"ceHOAPERExemptInt"_s)}),
        }),
        Section(u"Gross Income"_s, {
            headings(1),
            Row(u"1  Dividends"_s,
                {detail(HoaShown(u"SEdit1"_s, u"ceHOAINCdivClc"_s), [this] { GoToDivClick(false); }),
                 HoaEntry(u"SEdit2"_s, u"ceHOAINCdivOvr"_s), HoaShown(u"SEdit60"_s, u"ceHOAINCdiv"_s),
                 jump(u"GoToDiv"_s, [this] { GoToDivClick(true); })}),
            HoaTriple(u"2  Taxable interest"_s, u"SEdit6"_s, u"SEdit68"_s, u"SEdit69"_s, u"ceHOAINCint"_s),
            HoaTriple(u"3  Gross rents"_s, u"SEdit3"_s, u"SEdit4"_s, u"SEdit5"_s, u"ceHOAINCrents"_s),
            HoaTriple(u"4  Gross royalties"_s, u"SEdit7"_s, u"SEdit8"_s, u"SEdit9"_s, u"ceHOAINCroy"_s),
            Row(u"5  Capital gain net income (attach Schedule D (Form 1120))"_s,
                {detail(HoaShown(u"SEdit10"_s, u"ceHOAINCSchDclc"_s), [this] { GoToSchDClick(); }),
                 HoaEntry(u"SEdit11"_s, u"ceHOAINCSchDOvr"_s), HoaShown(u"SEdit12"_s, u"ceHOAINCSchD"_s),
                 jump(u"GoToSchD"_s, [this] { GoToSchDClick(); })}),
            Row(u"6  Net gain or (loss) from Form 4797, Part II, line 17"_s,
                {detail(HoaShown(u"SEdit70"_s, u"ceHOAINC4797clc"_s), [this] { GoTo4797Click(); }),
                 HoaEntry(u"SEdit71"_s, u"ceHOAINC4797Ovr"_s), HoaShown(u"SEdit72"_s, u"ceHOAINC4797"_s),
                 jump(u"GoTo4797"_s, [this] { GoTo4797Click(); })}),
            Row(u"7  Other income (excluding exempt function income)"_s,
                {HoaShown(u"SEdit73"_s, u"ceHOAINCothClc"_s),
                 detail(HoaEntry(u"SEdit74"_s, u"ceHOAINCothOvr"_s), [this] { GotoOthIncClick(); })
                     .KeyDown([this](TSEdit*, QKeyEvent* event) { return OverrideKeyRefused(HoaOtherIncome(), event); }),
                 HoaShown(u"SEdit75"_s, u"ceHOAINCoth"_s),
                 jump(u"GotoOthInc"_s, [this] { GotoOthIncClick(); })}),
            HoaTotal(u"8  Gross income. Add lines 1 through 7"_s, u"SEdit13"_s, u"ceHOATOTincome"_s, 8),
        }),
        Section(u"Deductions (directly connected to the production of gross income, excluding exempt function "
                u"income)"_s, {
            headings(9),
            HoaTriple(u"9  Salaries and wages"_s, u"SEdit17"_s, u"SEdit14"_s, u"SEdit15"_s, u"ceHOADEDwages"_s),
            HoaTriple(u"10  Repairs and maintenance"_s, u"SEdit16"_s, u"SEdit18"_s, u"SEdit23"_s, u"ceHOADEDmaint"_s),
            HoaTriple(u"11  Rents"_s, u"SEdit59"_s, u"SEdit19"_s, u"SEdit20"_s, u"ceHOADEDrents"_s),
            HoaTriple(u"12  Taxes"_s, u"SEdit21"_s, u"SEdit56"_s, u"SEdit57"_s, u"ceHOADEDtaxes"_s),
            HoaTriple(u"13  Interest"_s, u"SEdit58"_s, u"SEdit22"_s, u"SEdit24"_s, u"ceHOADEDint"_s),
            HoaTriple(u"14  Depreciation"_s, u"SEdit25"_s, u"SEdit26"_s, u"SEdit27"_s, u"ceHOADEDdep"_s),
            Row(u"15  Other deductions"_s,
                {HoaShown(u"SEdit28"_s, u"ceHOADEDothClc"_s),
                 detail(HoaEntry(u"SEdit29"_s, u"ceHOADEDothOvr"_s), [this] { GotoOthDeducClick(); })
                     .KeyDown([this](TSEdit*, QKeyEvent* event) {
                         return OverrideKeyRefused(HoaOtherDeductions(), event);
                     }),
                 HoaShown(u"SEdit50"_s, u"ceHOADEDoth"_s),
                 jump(u"GotoOthDeduc"_s, [this] { GotoOthDeducClick(); })}),
            HoaTotal(u"16  Total deductions. Add lines 9 through 15"_s, u"SEdit52"_s, u"ceHOATOTdeduc"_s, 16),
            HoaTotal(u"17  Taxable income before specific deduction. Subtract line 16 from line 8"_s, u"SEdit51"_s,
                     u"ceHOATOTbeforeSpec"_s, 18),
            Row(u"18  Specific deduction"_s, {HoaGap(u"lbGap20"_s), HoaGap(u"lbGap21"_s),
                                              Label(u"lb100"_s, u"$100"_s)}),
            HoaTotal(u"19  Taxable income. Subtract line 18 from line 17"_s, u"SEdit31"_s, u"ceHOATOTtaxInc"_s, 22),
        }),
        Section(u"Tax and Payments"_s, {
            headings(20),
            // The tax follows the taxable income and the association's type.
            HoaTotal(u"20  Enter 30% of line 19. (Timeshare associations, enter 32% of line 19.)"_s, u"SEdit33"_s,
                     u"ceHOATOT30per"_s, 24),
            Row(u"21  Tax credits"_s, {HoaShown(u"SEdit32"_s, u"ceHOATAXCredClc"_s),
                                       HoaEntry(u"SEdit48"_s, u"ceHOATAXCredOvr"_s),
                                       HoaShown(u"SEdit49"_s, u"ceHOATAXCred"_s)}),
            HoaTotal(u"22  Total tax. Subtract line 21 from line 20"_s, u"SEdit34"_s, u"ceHOATOTtax"_s, 26),
            Row(u"23a  **** overpayment"_s, {HoaShown(u"SEdit36"_s, u"ceHOATAXoverpayClc"_s),
                                            HoaEntry(u"SEdit43"_s, u"ceHOATAXoverpayOvr"_s)})
                .Named(u"GenLabel25"_s),
            Row(u"23b  $$$$ estimated tax paid"_s, {HoaShown(u"SEdit37"_s, u"ceHOATAXestTaxClc"_s),
                                                   HoaEntry(u"SEdit44"_s, u"ceHOATAXestTaxOvr"_s)})
                .Named(u"GenLabel190"_s),
            Row(u"23c  Tax deposited with Form 7004"_s,
                {detail(HoaShown(u"SEdit35"_s, u"ceHOATAX7004clc"_s), [this] { GoTo7004Click(); }),
                 HoaEntry(u"SEdit41"_s, u"ceHOATAX7004Ovr"_s), HoaGap(u"lbGap23c"_s),
                 jump(u"GoTo7004"_s, [this] { GoTo7004Click(); })}),
            Row(u"23d  Credit for tax paid on undistributed capital gains"_s,
                {HoaShown(u"SEdit38"_s, u"ceHOATAXinvCredClc"_s), HoaEntry(u"SEdit40"_s, u"ceHOATAXinvCredOvr"_s)}),
            Row(u"23e  Credit for federal tax on fuels"_s,
                {detail(HoaShown(u"SEdit39"_s, u"ceHOATAXfuelCredClc"_s), [this] { GoTo4136Click(); }),
                 HoaEntry(u"SEdit42"_s, u"ceHOATAXfuelCredOvr"_s), HoaGap(u"lbGap23e"_s),
                 jump(u"GoTo4136"_s, [this] { GoTo4136Click(); })}),
            Row(layout2023 ? u"23f  Form 3800 elective payments"_s : u"23f  Elective payment from 3800"_s,
                std::move(row23f)),
            HoaTotal(u"23g  Total payments"_s, u"SEdit30"_s, u"ceHOATOTpay"_s, 28),
            HoaTotal(u"24  Tax due"_s, u"SEdit45"_s, u"ceHOATOTdue"_s, 30),
            HoaTotal(u"25  Overpayment"_s, u"SEdit46"_s, u"ceHOATOToverpay"_s, 32),
            Row(u"26  Credited to next year's estimated tax"_s,
                {HoaGap(u"lbGap34"_s), HoaGap(u"lbGap35"_s), HoaEntry(u"QoCredited"_s, u"ceHOATOTcredited"_s)}),
            HoaTotal(u"      Refunded"_s, u"SEdit47"_s, u"ceHOATOTrefund"_s, 36),
        }),
    }));

    // The two percentages are built with `Edit` rather than as amounts, so they are right-aligned
    // here, once `BuildPage` has created them.
    for (const QString& percentage : {u"SEdit63"_s, u"SEdit65"_s})
        FindControl<TSEdit>(this, percentage)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The rows carrying `Named("GenLabel25")` and `Named("GenLabel190")` supply these labels,
    // whose captions `PageTurn` rewrites.
    GenLabel25 = FindControl<QLabel>(this, u"GenLabel25"_s);
    GenLabel190 = FindControl<QLabel>(this, u"GenLabel190"_s);
    // The gaps and headings take an amount column's width.
    const int column = FindControl<TSEdit>(this, u"SEdit1"_s)->sizeHint().width();
    // Every gap, heading and the "$100" label gets the width of an amount edit, so the columns
    // line up across rows that have fewer than three amounts.
    for (QLabel* cell : findChildren<QLabel*>()) {
        const QString name = cell->objectName();
        if (name.startsWith(u"lbGap"_s) || name.startsWith(u"lbHead"_s) || name == u"lb100"_s) {
            cell->setFixedWidth(column);
            cell->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }
    }
}

// Called by the host once the page exists, with the page's speed-button helper.
void T1120HPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void T1120HPage::PageTurn(QObject* sender)
{
    // Shows 0 when no calculation module is loaded.
    const int year = DmCClc ? DmCClc->ReturnYear() : 0;
    lbYear->setText(QString::number(year));
    // The marks become the years at every turn: the captions follow the
    // return year the page is shown for.
    if (GenLabel25 && GenLabel190) {
        // The captions are reset to their marks before each replacement; once a mark has been
        // replaced it is gone, so without the reset a later year change would leave the old years.
        // The test expects 23a to show the prior year and 23b the return year.
        GenLabel25->setText(u"23a  **** overpayment"_s);
        GenLabel190->setText(u"23b  $$$$ estimated tax paid"_s);
        ReplaceYear(GenLabel25, year);
        ReplaceYear(GenLabel190, year);
    }
    // Done before the base turn, so the bold marking is correct when the page is shown.
    ShowListsAttached();
    TPageForm::PageTurn(sender);
}

// Marks an override edit whose list has rows; the tests see this as bold text on `SEdit74` or
// `SEdit29`.
void T1120HPage::ShowListsAttached()
{
    if (!Dm1120H)
        return;
    UpdateAttached(Dm1120H->soHOAOthInc, FindControl<TSEdit>(this, u"SEdit74"_s));
    UpdateAttached(Dm1120H->soHOAOthDed, FindControl<TSEdit>(this, u"SEdit29"_s));
}

// The sender is ignored; any change recalculates the whole corporate return.
void T1120HPage::Recalculate(QObject*) { RecalcCorpReturn(); }

// ------------------------------------------------------------ jumps

void T1120HPage::JumpFrom(const QString& calculatedEdit, TQoformInfo* target)
{
    // Focuses the calculated edit first, so focus stays on the line the jump came from. Each step
    // is skipped on its own when its control or target is missing.
    if (auto* edit = FindControl<TSEdit>(this, calculatedEdit))
        edit->setFocus();
    if (AReturn1120 && target)
        AReturn1120->SetActivePage(target);
}

// The edit's detail entry passes false because focus is already on `SEdit1`; the button passes
// true to move focus there first.
void T1120HPage::GoToDivClick(bool fromButton)
{
    if (fromButton)
        if (auto* edit = FindControl<TSEdit>(this, u"SEdit1"_s))
            edit->setFocus();
    TCDescriptors* forms = HoaForms();
    if (!AReturn1120 || !forms)
        return;
    AReturn1120->SetActivePage(forms->InputPg2);
    // Pending events are handled between the page switch and the lookup of the target page's form,
    // so the focus set below comes after the switch.
    QCoreApplication::processEvents();
    // The dividends of Schedule C begin at its first line.
    if (TPageForm* page = forms->InputPg2->GetPageForm())
        if (auto* first = FindControl<QWidget>(page, u"SEdit3"_s))
            first->setFocus();
}

void T1120HPage::GoToSchDClick()
{
    if (TCDescriptors* forms = HoaForms())
        JumpFrom(u"SEdit10"_s, forms->InputSchD);
}

void T1120HPage::GoTo4797Click()
{
    if (TCDescriptors* forms = HoaForms())
        JumpFrom(u"SEdit70"_s, forms->Input4797);
}

void T1120HPage::GoTo7004Click()
{
    if (TCDescriptors* forms = HoaForms())
        JumpFrom(u"SEdit35"_s, forms->Input7004);
}

void T1120HPage::GoTo4136Click()
{
    if (TCDescriptors* forms = HoaForms())
        JumpFrom(u"SEdit39"_s, forms->Input4136);
}

void T1120HPage::sb3800Click()
{
    // Only the 2023 layout has `ed3800`; otherwise the jump starts from `SEdit55`.
    const QString edit = FindControl<TSEdit>(this, u"ed3800"_s) ? u"ed3800"_s : u"SEdit55"_s;
    if (TCDescriptors* forms = HoaForms())
        JumpFrom(edit, forms->Input3800);
}

// ------------------------------------------------------------ itemized lists

namespace {

const T1120HPage::TOtherList& HoaOtherIncome()
{
    static const T1120HPage::TOtherList list{u"SEdit74"_s, u"Other Income"_s, &TDm1120H::soHOAOthInc,
                                             &TDm1120H::csHOAOthInc, &TDm1120H::ceHOAINCothOvr,
                                             &TDm1120H::GetHOAOthInc};
    // The caller's `SetRecalc` lambda captures this reference, which stays valid because the
    // object is static.
    return list;
}

const T1120HPage::TOtherList& HoaOtherDeductions()
{
    static const T1120HPage::TOtherList list{u"SEdit29"_s, u"Other Deductions"_s, &TDm1120H::soHOAOthDed,
                                             &TDm1120H::csHOAOthDed, &TDm1120H::ceHOADEDothOvr,
                                             &TDm1120H::GetHOAOthDed};
    return list;
}

// The list's rows as pairs of description and amount, to tell whether the
// preparer changed what the list was started with.
QStringList HoaListItems(TCalcSchedule& table)
{
    // Description and amount alternate, for example {"Advertising", "700"}. An empty table gives
    // an empty list, which `OpenOtherList` treats as "nothing was started".
    QStringList items;
    for (int row = 0; row < table.RowCount(); ++row)
        items << table.GetSchItem(row, u"Description")->Text() << table.GetSchItem(row, u"Amount")->Text();
    return items;
}

// The host builds a page from the class name its descriptor gives; each layout is reachable only
// through these registrations.
const TRastinClass RegisteredFm1120H = RegisterCorpClass<Tfm1120H>(u"TFm1120H");
const TRastinClass RegisteredFm1120H_23 = RegisterCorpClass<TFm1120H_23>(u"TFm1120H_23");

}  // namespace

void T1120HPage::GotoOthIncClick() { OpenOtherList(HoaOtherIncome()); }

void T1120HPage::GotoOthDeducClick() { OpenOtherList(HoaOtherDeductions()); }

// Refuses to open while a typed override disagrees with the list's total. It starts an empty list
// from the Form 1120 figures, shows the grid, and drops a started list that came back unchanged.
void T1120HPage::OpenOtherList(const TOtherList& list)
{
    if (!Dm1120H)
        return;
    TDm1120H& h = *Dm1120H;
    auto* override = FindControl<TSEdit>(this, list.Override);
    if (!override)
        return;
    // Focus moves to the override before `MakeExit`, so the text being typed is committed and
    // checked as the override before it is compared.
    override->setFocus();
    // What is being typed counts as the override, its checks first.
    MakeExit();
    TCalcSchedule& table = *(h.*list.Table);
    TclcSimple& totals = *(h.*list.Totals);
    // Totals are recomputed first so the comparison uses the list's current sum. An override equal
    // to that sum, as written back by an itemized list, is allowed through.
    totals.CalcTotals();
    const QString typed = (h.*list.OverrideElement)->Text();
    // With an override of 500 and no list, the test expects this message and no dialog.
    if (!typed.isEmpty() && typed != totals.GetTotal()) {
        ShowInformation(u"You must Clear the override before you enter items on the optional schedule"_s);
        return;
    }

    QStringList started;
    // The list is started only when it is empty, so a kept list is never overwritten by fresh Form
    // 1120 figures.
    if (table.RowCount() == 0) {
        QStringList pairs;
        (h.*list.Items)(pairs);
        // Reads pairs; an odd trailing entry is ignored by the `i + 1` bound.
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
            const int row = table.AddRow();
            table.GetSchItem(row, u"Description")->SetText(pairs[i]);
            table.GetSchItem(row, u"Amount")->SetText(pairs[i + 1]);
        }
        // Recorded only when this call filled the list; a list that already existed is never
        // dropped below.
        started = HoaListItems(table);
    }

    TGridDialog dialog(this);
    dialog.SetCaption(list.Caption);
    dialog.SetDialogClass(u"TFmDgSimple"_s);
    dialog.SetEdit(override);
    dialog.SetDataModule(Dm1120H);
    // Reads the global `Dm1120H` each time it runs. When the preparer deletes every row, the
    // override is cleared so the line falls back to its calculated figure.
    dialog.SetRecalc([&table, &list](QObject* sender) {
        if (!Dm1120H)
            return;
        if (table.RowCount() == 0)
            (Dm1120H->*list.OverrideElement)->SetText(QString());
        Dm1120H->CalculateAllSchedules(sender);
        RecalcCorpReturn();
    });
    // The tests drive the dialog during this call and see its result right after it.
    dialog.ShowGridDialog(&table);

    // A list started from the Form 1120 figures and left as it was started
    // (cancelled, or closed without a change) is not kept: the line goes
    // back to what Form 1120 gives.
    if (!started.isEmpty() && HoaListItems(table) == started) {
        // Rows are deleted from the last one down, so the remaining indices stay valid.
        for (int row = table.RowCount() - 1; row >= 0; --row)
            table.DeleteRecord(row);
        (h.*list.OverrideElement)->SetText(QString());
    }
    // Recalculates and pushes every bound value to the page, then restyles the override to match
    // whether a list now stands behind it.
    RecalcCorpReturn();
    Binding().ForceUpdate();
    ShowListsAttached();
}

// Returns true to swallow the key after telling the preparer why. Any key passes when the list has
// no rows.
bool T1120HPage::OverrideKeyRefused(const TOtherList& list, QKeyEvent* event)
{
    if (!Dm1120H || (Dm1120H->*list.Table)->RowCount() == 0)
        return false;
    // Only a key that would change the figure is refused: moving on stays.
    const QString text = event->text();
    // Printable text, Backspace, Delete, Paste and Cut count as changes. Tab, arrows and other
    // keys without printable text still move on.
    const bool changes = (!text.isEmpty() && text.at(0).isPrint()) || event->key() == Qt::Key_Backspace ||
                         event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
                         event->matches(QKeySequence::Cut);
    // "*" passes even while the list has rows; the test checks that it draws no message.
    if (!changes || text == u"*"_s)
        return false;
    ShowInformation(
        u"You have items entered on this schedule.  You must delete them before entering a number in this field."_s);
    return true;
}

// The pre-2023 layout, registered as `Tfm1120H`.
Tfm1120H::Tfm1120H(QWidget* parent) : T1120HPage(parent, u"Tfm1120H"_s, false) {}

// The 2023 layout, with its own 23f edit name and jump button.
TFm1120H_23::TFm1120H_23(QWidget* parent) : T1120HPage(parent, u"TFm1120H_23"_s, true) {}
