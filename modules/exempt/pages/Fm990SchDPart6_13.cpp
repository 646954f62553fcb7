/*
 * Builds the Schedule D page for Parts VI to X, binding each amount to a data-module element and
 * registering the page class by name. List totals are read-only edits whose detail, like their
 * speed buttons, opens a grid dialog. Every handler funnels into ShowList, which wires the dialog
 * to the calculation module and one schedule calculator, then raises a recalculation once the
 * dialog returns. PageTurn and Recalculate share NeedsSchD, the last answer the forms gave about
 * Schedule D part VI input being in use. The forms menu is rebuilt only when that answer changes.
 */
#include "modules/exempt/pages/Fm990SchDPart6_13.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registered during static initialisation under the page's class name.
const TVelmoClass RegisteredFm990SchDPart6_13(u"TFm990SchDPart6_13",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchDPart6_13(parent); });

// A line of Part VI: the two costs and the depreciation entered, the book
// value computed.
TRowDef FixedAssets(const QString& caption, int firstEdit, const QStringList& elements)
{
    std::vector<TControlDef> edits;
    for (int column = 0; column < 4; ++column) {
        TControlDef edit = SchDPages::Money(u"SEdit"_s + QString::number(firstEdit + column), elements[column]);
        // Column (d), the book value, is the only column built as display.
        if (column == 3)
            edit.Display();
        edits.push_back(std::move(edit));
    }
    return Row(caption, std::move(edits));
}

// A method of valuation: cost or end-of-year market value.
TControlDef Method(const QString& name, const QString& element)
{
    // Admits only C, M, c and m, one character, shown in upper case, so a typed "m" is stored as
    // "M".
    return Edit(name, SchDPages::kDm + element).Special(u"CMcm"_s).Upper().Length(1).Chars(3);
}

}  // namespace

TFm990SchDPart6_13::TFm990SchDPart6_13(QWidget* parent)
    : TSchDPage(parent, u"TFm990SchDPart6_13"_s, 142, 9031,
                {{u"SpeedButton9"_s, u"SEdit51"_s, u"Escrow account liability arrangement"_s, u"SchDOthLiabInfo"_s}})
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchDPages;
    // Builds a read-only total with no tab stop. It stores the created edit in the given member so
    // ShowList can hand that edit to the dialog. Both the detail button and the detail key call
    // open.
    const auto list = [](const QString& name, const QString& element, const QString& button, TSEdit** member,
                         std::function<void()> open) {
        return Money(name, element).Read().NoTab().To(member).Detail(button).EnterDetail(
            [open](TSEdit*) { open(); });
    };
    BuildPage(this, QuestionsAbove(Page(u"Schedule D (Form 990)    Supplemental Financial Statements"_s, {
        Section(u"Part VI  Land, Buildings, and Equipment"_s, {
            YearRow(),
            Row(u"Description of property"_s,
                {StatementColumns::Heading(u"(a) Cost or other basis (investment)"_s),
                 StatementColumns::Heading(u"(b) Cost or other basis (other)"_s),
                 StatementColumns::Heading(u"(c) Accumulated depreciation"_s),
                 StatementColumns::Heading(u"(d) Book value"_s)}),
            FixedAssets(u"1a Land"_s, 1, {u"ceD6LandCostInv"_s, u"ceD6LandCostOthr"_s, u"ceD6LandDesc"_s,
                                          u"ceD6LandBookVal"_s}),
            FixedAssets(u" b Buildings"_s, 5, {u"ceD6BldsCostInv"_s, u"ceD6LBldsCostOthr"_s, u"ceD6LBldsDesc"_s,
                                               u"ceD6LBldsBookVal"_s}),
            FixedAssets(u" c Leasehold improvements"_s, 9, {u"ceD6LeasImpCostInv"_s, u"ceD6LeasImpCostOthr"_s,
                                                            u"ceD6LeasImpDesc"_s, u"ceD6LeasImpBookVal"_s}),
            FixedAssets(u" d Equipment"_s, 13, {u"ceD6EquipCostInv"_s, u"ceD6EquipCostOthr"_s, u"ceD6EquipDesc"_s,
                                                u"ceD6EquipBookval"_s}),
            Row(u" e Other"_s,
                {Money(u"SEdit17"_s, u"ceD6OtherCostInv"_s).Read().NoTab().To(&SEdit17).EnterDetail(
                     [this](TSEdit*) { SpeedButton1Click(); }),
                 Money(u"SEdit18"_s, u"ceD6OtherCostOthr"_s).Display(),
                 Money(u"SEdit19"_s, u"ceD6OtherDepr"_s).Read().NoTab().EnterDetail(
                     [this](TSEdit*) { SpeedButton1Click(); }),
                 Result(u"SEdit20"_s, u"ceD6OtherBookval"_s),
                 Speed(u"SpeedButton1"_s).Pressed([this](QAbstractButton*) { SpeedButton1Click(); })}),
            Row(u"Total. Add lines 1a through 1e"_s,
                {StatementColumns::Gap(), StatementColumns::Gap(), StatementColumns::Gap(),
                 Result(u"SEdit21"_s, u"ceD6BookvalTot"_s)}),
            Note(u"   (Column (d) must equal Form 990, Part X, column (B), line 10c.)"_s),
        }),
        Section(u"Part VII  Investments - Other Securities"_s, {
            Row(u"(a) Description of security or category"_s,
                {StatementColumns::Heading(u"(b) Book value"_s), Label(QString(), u"(c) Method of valuation: "
                                                                            u"cost or end-of-year market value"_s)}),
            Row(u"(1) Financial derivatives"_s,
                {Money(u"SEdit22"_s, u"ceD7FinDerivBookVal"_s), Method(u"SEdit23"_s, u"ceD7FinDerivMthdVal"_s),
                 Label(QString(), u"Enter (C)ost or (M)arket"_s)}),
            Row(u"(2) Closely held equity interests"_s,
                {Money(u"SEdit24"_s, u"ceD7HldEqtyIntBookVal"_s), Method(u"SEdit25"_s, u"ceD7HldEqtyIntMthdVal"_s)}),
            Row(u"(3) Other"_s,
                {list(u"SEdit26"_s, u"ceD7OtherBookVal"_s, u"SpeedButton2"_s, &SEdit26, [this] { SpeedButton2Click(); })}),
            Row(u"Total"_s, {Result(u"SEdit28"_s, u"ceD7BookValTot"_s)}),
            Note(u"   (Column (b) must equal Form 990, Part X, column (B), line 12.)"_s),
        }),
        Section(u"Part VIII  Investments - Program Related"_s, {
            Row(u"(1) Detail"_s, {list(u"SEdit27"_s, u"ceD8InvstProgRelDtl"_s, u"SpeedButton5"_s, &SEdit27,
                                       [this] { SpeedButton5Click(); })}),
            Row(u"Total"_s, {Result(u"SEdit29"_s, u"ceD8InvstProgRelTot"_s)}),
            Note(u"   (Column (b) must equal Form 990, Part X, column (B), line 13.)"_s),
        }),
        Section(u"Part IX  Other Assets"_s, {
            Row(u"Total"_s,
                {list(u"SEdit30"_s, u"ceD9OthrAsstDtl"_s, u"SpeedButton7"_s, &SEdit30, [this] { SpeedButton7Click(); })}),
            Note(u"   (Column (b) must equal Form 990, Part X, column (B), line 15.)"_s),
        }),
        Section(u"Part X  Other Liabilities"_s, {
            Row(u"1  Federal income taxes and other liabilities. Total"_s,
                {list(u"SEdit31"_s, u"ceD10OthrLiabAmt"_s, u"SpeedButton8"_s, &SEdit31, [this] { SpeedButton8Click(); })}),
            Note(u"   (Column (b) must equal Form 990, Part X, column (B), line 25.)"_s),
            Row(u"2  Liability for uncertain tax positions. In Part XIII, provide the text of the footnote to the "
                u"organization's financial statements that reports the organization's liability for uncertain tax "
                u"positions under FASB ASC 740"_s,
                {Indicator(u"SchDOthLiabInfo"_s)}),
        }),
        Section(u"Part XIII  Supplemental Information"_s, {Supplemental()}),
    })));
    // Called once the controls exist, so the four Part VI headings line up with their amounts.
    StatementColumns::LineUp(this);
}

// Records whether Schedule D part VI input is in use before the base page turn, giving Recalculate
// a starting point. With no return it is false.
void TFm990SchDPart6_13::PageTurn(QObject* sender)
{
    NeedsSchD = AReturn && AReturn->Forms()->InputSchD6GetInUse();
    TSchDPage::PageTurn(sender);
}

void TFm990SchDPart6_13::Recalculate(QObject*)
{
    // Recalculates before asking the forms, so their answer reflects the entry just made.
    if (DmNClc)
        DmNClc->RecalcAll();
    // A figure entered here can bring Schedule D into the return or drop it.
    if (!AReturn)
        return;
    const bool needed = AReturn->Forms()->InputSchD6GetInUse();
    // Rebuilds the menu only on a change. If the answer was false at the page turn and the first
    // entry makes it true, the menu is rebuilt once; further entries leave it alone.
    if (needed != NeedsSchD) {
        AReturn->RedoFormsMenu();
        // Read again after RedoFormsMenu rather than copied from needed, so the flag holds
        // whatever the forms report after the rebuild.
        NeedsSchD = AReturn->Forms()->InputSchD6GetInUse();
    }
}

void TFm990SchDPart6_13::ShowList(const QString& caption, const QString& dialogClass, TSEdit* indicator,
                                  TclcSchedule* calculator, bool simple)
{
    // A missing module or calculator makes the click do nothing. The handlers pass a null
    // calculator when its data module is absent.
    if (!DmNClc || !calculator)
        return;
    // Lives on the stack, so it is gone when ShowList returns.
    TGridDialog dialog(this);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(indicator);
    dialog.SetDataModule(DmNClc);
    // Parts IX and X pass simple and recalculate only the simple schedules; the others recalculate
    // all schedules.
    if (simple)
        dialog.SetRecalc([](QObject* sender) { DmNClc->CalcSimpleSchedules(sender); });
    else
        dialog.SetRecalc([](QObject* sender) { DmNClc->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(calculator);
    // Raised after the dialog returns, whether it was closed with OK or Cancel, so the page totals
    // follow the list.
    RaiseRecalculate(this);
}

void TFm990SchDPart6_13::SpeedButton1Click()
{
    ShowList(u"Investments - Other fixed assets held for investment"_s, u"TFmDgSchDDescInv"_s, SEdit17,
             Dm990SchD ? Dm990SchD->csSchDDescInv : nullptr, false);
}

void TFm990SchDPart6_13::SpeedButton2Click()
{
    // Parts VII and VIII use the same dialog class with different calculators.
    ShowList(u"Investments - Other Securities"_s, u"TFmDgSchDInvest"_s, SEdit26,
             Dm990SchD ? Dm990SchD->csSchDInvestment : nullptr, false);
}

void TFm990SchDPart6_13::SpeedButton5Click()
{
    ShowList(u"Investments - Program Related"_s, u"TFmDgSchDInvest"_s, SEdit27,
             Dm990SchD ? Dm990SchD->csSchDInvProgRel : nullptr, false);
}

void TFm990SchDPart6_13::SpeedButton7Click()
{
    // Parts IX and X take their calculators from DmNClc, not Dm990SchD.
    ShowList(u"Other Assets"_s, u"TFmDgSimple"_s, SEdit30, DmNClc ? DmNClc->csOthAss : nullptr, true);
}

void TFm990SchDPart6_13::SpeedButton8Click()
{
    ShowList(u"Other Liability Investments"_s, u"TFmdgSchDOthLiab"_s, SEdit31, DmNClc ? DmNClc->csOthLiab : nullptr,
             true);
}
