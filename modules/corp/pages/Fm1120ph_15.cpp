#include "modules/corp/pages/Fm1120ph_15.h"

#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/pages/FmDgSideGrid.h"

#include "host/app/Help.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QLabel>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TRastinClass RegisteredFm1120ph_15 = RegisterCorpClass<TFm1120ph_15>(u"TFm1120ph_15");

// Turns an element name into its path under Dm1120PH, e.g. "cePHContrib" gives
// "Dm1120PH.cePHContrib".
QString PHPath(const char16_t* element) { return u"Dm1120PH."_s + QString::fromUtf16(element); }

// An amount the preparer types on the schedule.
TControlDef PHEntry(const QString& name, const char16_t* element)
{
    // An entry binds only to Dm1120PH elements, at the corporate amount width.
    return Amount(name, PHPath(element)).Chars(kCorpAmountChars);
}
// A figure the schedule works out.
TControlDef PHShown(const QString& name, const QString& path)
{
    // A shown figure takes a whole path, so it can point at DmCClc or DmSchD as well as Dm1120PH.
    return Amount(name, path).Display().Chars(kCorpAmountChars);
}

// The grids of the schedule's lines, on the page or the Part VI dialog:
// each total lands on its line.
void PHShowGrid(QWidget* page, const QString& caption, const QString& dialogClass, TclcSchedule* calculator,
                const QString& editName)
{
    // Without either data module, no grid is shown and the page is not refreshed.
    if (!Dm1120PH || !DmCClc)
        return;
    TGridDialog dialog(page);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    // An empty edit name hands the dialog no edit at all. Otherwise the named edit is looked up on
    // the page or dialog that opened the grid.
    dialog.SetEdit(editName.isEmpty() ? nullptr : FindControl<TSEdit>(page, editName));
    dialog.SetDataModule(DmCClc);
    // Recalculations made inside the grid work out every schedule first, then the whole return.
    dialog.SetRecalc([](QObject* sender) {
        DmCClc->CalculateAllSchedules(sender);
        DmCClc->RecalcAll();
    });
    // Schedules and the return are worked out again only when the dialog ends with mrOk and
    // SideGridDropEmptyRows returns true for the grid's table.
    if (dialog.ShowGridDialog(calculator) == mrOk && SideGridDropEmptyRows(calculator->Table())) {
        DmCClc->CalculateAllSchedules(calculator);
        DmCClc->RecalcAll();
    }
    // Every line that follows the grid's total shows it.
    if (auto* form = dynamic_cast<TParvenForm*>(page))
        form->ForceUpdate();
    else if (auto* owner = dynamic_cast<TQoDialog*>(page))
        owner->ForceUpdate();
}

// A line's detail button that opens its grid.
template <class T>
TControlDef PHGridLine(TFm1120ph_15* page, const QString& name, const QString& path, const QString& button,
                       const QString& caption, const QString& dialogClass, T* TDm1120PH::*calculator)
{
    // The member pointer is captured rather than the calculator itself, so Dm1120PH is read when
    // the button is pressed; a null module then does nothing. The edit's own name is passed on so
    // the grid's total lands on this line.
    return PHShown(name, path).Detail(button).EnterDetail([page, caption, dialogClass, calculator, name](TSEdit*) {
        if (Dm1120PH)
            PHShowGrid(page, caption, dialogClass, static_cast<TclcSchedule*>(Dm1120PH->*calculator), name);
    });
}

// Jumps to the page a line comes from.
void PHJump(TQoformInfo* TCDescriptors::*page)
{
    // Does nothing while no return or no form list is open.
    if (AReturn1120 && AReturn1120->Forms())
        AReturn1120->SetActivePage(AReturn1120->Forms()->*page);
}

}  // namespace

TFm1120ph_15::TFm1120ph_15(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm1120ph_15"_s);
    // The helper is created before the build and handed to ShowMagGlass once the controls exist.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    const QString divCaption = u"Excess expenses and depreciation"_s;
    BuildPage(this, Page(u"Schedule PH (Form 1120)    U.S. Personal Holding Company (PHC) Tax"_s, {
        Section(QString(), {Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Part I  Undistributed Personal Holding Company Income"_s, {
            Row(u"1  Taxable income before net operating loss deduction and special deductions (Form 1120, line 28)"_s,
                {PHShown(u"SEdit49"_s, CorpPath(u"cePg1BeforeNetOpLoss"_s)).Detail(u"SpeedButton10"_s).EnterDetail(
                    [this](TSEdit*) { SetFocusControl(u"SEdit49"_s); PHJump(&TCDescriptors::InputPg1); })}),
            Row(u"2  Contributions deducted in figuring line 1"_s,
                {PHShown(u"SEdit21"_s, CorpPath(u"cePg1Charitable"_s))}),
            Row(u"3  Excess expenses and depreciation under section 545(b)(6) (from Part V)"_s,
                {PHGridLine(this, u"SEdit1"_s, PHPath(u"cePHExcessExp"), u"SpeedButton4"_s, divCaption,
                            u"TFmDgPHExcessExp"_s, &TDm1120PH::csPHExcessExp)}),
            Row(u"4  Total. Add lines 1 through 3"_s, {PHShown(u"SEdit2"_s, PHPath(u"cePHTotalInc"))}),
            Row(u"5  Federal and foreign income, war profits, and excess profits taxes not deducted in figuring line 1"_s,
                {PHGridLine(this, u"SEdit3"_s, PHPath(u"cePHWarProfits"), u"SpeedButton8"_s,
                            u"Federal & Foreign Income, War Profits, etc."_s, u"TFmDgPHwarProfits"_s,
                            &TDm1120PH::csPHWarProfits)}),
            Row(u"6  Contributions deductible under section 545(b)(2)"_s, {PHEntry(u"SEdit15"_s, u"cePHContrib")}),
            Row(u"7  Net operating loss for $$$$ deductible under Sec 545(b)(2)"_s, {PHEntry(u"SEdit11"_s, u"cePHNOL")})
                .Named(u"GenLabel11"_s),
            Row(u"8a  Net capital gain from Schedule D (Form 1120)"_s,
                {PHShown(u"SEdit12"_s, u"DmSchD.ce1120DLTExcess"_s).Detail(u"SpeedButton9"_s).EnterDetail(
                    [this](TSEdit*) { SetFocusControl(u"SEdit12"_s); PHJump(&TCDescriptors::InputSchD); })}),
            Row(u"8b  Less: Income tax on this net capital gain"_s,
                {PHGridLine(this, u"SEdit4"_s, PHPath(u"cePHSchDTax"), u"SpeedButton7"_s,
                            u"Less: Income tax on Capital Gains"_s, u"TFmDgSimple"_s,
                            &TDm1120PH::csPHSchDTax)}),
            Row(u"      Net capital gain less the tax on it"_s, {PHShown(u"SEdit13"_s, PHPath(u"cePHCGLessTax"))}),
            Row(u"9  Deduction for dividends paid (from Part VI, line 5)"_s,
                {PHShown(u"SEdit5"_s, PHPath(u"cePHwsDeducForDiv")).Detail(u"SpeedButton5"_s).EnterDetail(
                    [this](TSEdit*) { SpeedButton5Click(); })}),
            Row(u"10  Total. Add lines 5 through 9"_s, {PHShown(u"SEdit6"_s, PHPath(u"cePHTotalDeduc"))}),
            Row(u"11  Subtract line 10 from line 4"_s, {PHShown(u"SEdit7"_s, PHPath(u"cePHNetIncome"))}),
            Row(u"12  Dividends paid after the end of the tax year"_s,
                {PHEntry(u"SEdit8"_s, u"cePHEndOfYearDiv").Exit([this](TSEdit* e) { SEdit8Exit(e); })}),
            Row(u"      Limitation on line 12"_s,
                {PHShown(u"SEdit9"_s, PHPath(u"cePHDivLimit"))}),
            Row(u"      Line 12 as counted (not more than its limitation)"_s,
                {PHShown(u"SEdit50"_s, PHPath(u"cePHEndOfYearDivAllowed"))}),
            Row(u"13  Undistributed personal holding company income. Subtract line 12 from line 11"_s,
                {PHShown(u"SEdit10"_s, PHPath(u"cePHUndisPHCInc"))}),
        }),
        Section(u"Part II  Computation of Personal Holding Company Income"_s, {
            Row(u"14a  Dividends"_s, {PHEntry(u"SEdit23"_s, u"cePHDividendsGross")}),
            Row(u"14b  Less: dividends excluded"_s, {PHEntry(u"SEdit37"_s, u"cePHDividendsExcl")}),
            Row(u"      Dividends less those excluded"_s, {PHShown(u"SEdit14"_s, PHPath(u"cePHDividends"))}),
            Row(u"15a  Interest"_s, {PHEntry(u"SEdit17"_s, u"cePHInterest")}),
            Row(u"15b  Less: Amounts excluded"_s,
                {PHGridLine(this, u"SEdit16"_s, PHPath(u"cePHLessExcluded"), u"SpeedButton1"_s,
                            u"Less: Interest amounts excluded"_s, u"TFmDgSimple"_s,
                            &TDm1120PH::csPHLessExcluded)}),
            Row(u"      Interest less amounts excluded"_s, {PHShown(u"SEdit36"_s, PHPath(u"cePHIntLessExcl"))}),
            Row(u"16  Royalties (other than mineral, oil, or gas royalties)"_s, {PHEntry(u"SEdit24"_s, u"cePHRoyalties")}),
            Row(u"17  Annuities"_s, {PHEntry(u"SEdit25"_s, u"cePHAnnuities")}),
            Row(u"18a  Rents"_s, {PHEntry(u"SEdit19"_s, u"cePHRents")}),
            Row(u"18b  Less: Adjustments described in section 543(b)(2)(A)"_s,
                {PHGridLine(this, u"SEdit18"_s, PHPath(u"cePHRentsAdj"), u"SpeedButton2"_s,
                            u"Less: Adjustments to rents"_s, u"TFmDgSimple"_s, &TDm1120PH::csPHRentsAdj)}),
            Row(u"      Rents less adjustments"_s, {PHShown(u"SEdit26"_s, PHPath(u"cePHRentsLessAdj"))}),
            Row(u"19a  Mineral, oil, and gas royalties"_s, {PHEntry(u"SEdit22"_s, u"cePHOil")}),
            Row(u"19b  Less: Adjustments described in section 543(b)(2)(B)"_s,
                {PHGridLine(this, u"SEdit20"_s, PHPath(u"cePHOilAdj"), u"SpeedButton3"_s,
                            u"Less: Adjustments to mineral, oil, and gas royalties"_s, u"TFmDgSimple"_s,
                            &TDm1120PH::csPHOilAdj)}),
            Row(u"      Royalties less adjustments"_s, {PHShown(u"SEdit27"_s, PHPath(u"cePHOilLessAdj"))}),
            Row(u"20  Copyright royalties"_s, {PHEntry(u"SEdit28"_s, u"cePHCopyright")}),
            Row(u"21  Produced film rents"_s, {PHEntry(u"SEdit29"_s, u"cePHFilm")}),
            Row(u"22  Compensation received for the use of, or the right to use, property of the corporation"_s,
                {PHEntry(u"SEdit30"_s, u"cePHCompensation")}),
            Row(u"23  Amounts received under personal service contracts and from their sale"_s,
                {PHEntry(u"SEdit31"_s, u"cePHContracts")}),
            Row(u"24  Amounts includible in income from estates and trusts"_s, {PHEntry(u"SEdit32"_s, u"cePHEstates")}),
            Row(u"25  Personal holding company income. Add lines 14b through 24"_s,
                {PHShown(u"SEdit33"_s, PHPath(u"cePHCIncome"))}),
        }),
        Section(u"Part III  Tax Computation"_s, {
            Row(u"26  PHC tax"_s, {PHShown(u"SEdit34"_s, PHPath(u"cePHCTax"))}).Named(u"GenLabel66"_s),
        }),
        Section(u"Part IV  Information Regarding Stock Ownership"_s, {
            Row(u"Stock ownership requirement"_s,
                {Edit(u"SEdit35"_s).Display().Chars(10).To(&SEdit35).Detail(u"SpeedButton6"_s).EnterDetail(
                    [this](TSEdit*) {
                        // Part IV's button does nothing without the schedule's data module.
                        if (!Dm1120PH)
                            return;
                        // Opens the stock ownership grid on csPHSH with SEdit35 as its edit. Part
                        // IV's text is then updated so it reflects the rows the grid left.
                        PHShowGrid(this, u"Stock Ownership Requirement"_s, u"TFmDgPHSH"_s, Dm1120PH->csPHSH,
                                   u"SEdit35"_s);
                        ShowStockOwnership();
                    })}),
        }),
    }));
    // The two captions are found by the names their rows were given. Either may be missing, so
    // each is checked before PageFormActivate uses it.
    GenLabel11 = findChild<QLabel*>(u"GenLabel11"_s);
    GenLabel66 = findChild<QLabel*>(u"GenLabel66"_s);
    // Uses the helper created before the build, now that the detail buttons exist.
    ShowMagGlass(this, SpeedButtonHelper1);
    // The captions read whole from the first showing on.
    if (DmCClc)
        PageFormActivate();
}

void TFm1120ph_15::PageTurn(QObject* sender)
{
    // Year, captions and Part IV text are set before the base turn runs.
    PageFormActivate();
    TPageForm::PageTurn(sender);
}

void TFm1120ph_15::Recalculate(QObject*)
{
    RecalcCorpReturn();
    // The tax rate follows the return's figures.
    PageFormActivate();
}

void TFm1120ph_15::PageFormActivate()
{
    // The open return's year is used when DmCClc exists, and the page's return year otherwise.
    const int year = DmCClc ? DmCClc->ReturnYear() : PageReturnYear();
    lbYear->setText(QString::number(year));
    if (GenLabel11) {
        // The caption is reset to its "$$$$" template on every call, so ReplaceYear always starts
        // from the template rather than from last call's year.
        GenLabel11->setText(u"7  Net operating loss for $$$$ deductible under Sec 545(b)(2)"_s);
        ReplaceYear(GenLabel11, year);
    }
    if (GenLabel66 && Dm1120PH) {
        // Before the schedule figures a tax (the box on page 1 unticked) the
        // line still quotes the year's rate, as the form prints it.
        bool ok = false;
        double rate = Dm1120PH->cePHCTaxRate->Text().trimmed().toDouble(&ok);
        if (!ok) {
            try {
                rate = TDm1120PH::TaxRate(year);
                ok = true;
            } catch (const ECalcError&) {
            }
        }
        GenLabel66->setText(ok ? u"26  PHC tax.  Enter "_s + QString::number(RoundIt(rate * 100.0)) +
                                     u"% of line 13 here and on Schedule J, line 8"_s
                               : u"26  PHC tax on line 13 here and on Schedule J, line 8"_s);
    }
    // Part IV's text is refreshed on every activation, so it matches the rows of the current
    // return.
    ShowStockOwnership();
}

void TFm1120ph_15::ShowStockOwnership()
{
    // "See Sch" while the stock ownership schedule holds at least one row; "Schedule" when it is
    // empty or there is no Dm1120PH.
    if (SEdit35)
        SEdit35->setText(Dm1120PH && Dm1120PH->soPHSH->RowCount() > 0 ? u"See Sch"_s : u"Schedule"_s);
}

void TFm1120ph_15::SEdit8Exit(TSEdit* edit)
{
    // The entry stays as typed: the calculation counts no more than the
    // limitation, and follows it when the dividends or the income change.
    if (!edit || !Dm1120PH)
        return;
    ICalcElement* dividends = edit->Calc();
    if (!dividends || dividends->IsEmpty())
        return;
    ICalcElement* limit = Dm1120PH->cePHDivLimit;
    // An amount equal to the limitation passes silently; only a larger one brings the message.
    if (dividends->AsAmount() <= limit->AsAmount())
        return;
    // The amount quoted is the limitation, never below zero: a limitation of −50 is reported as 0.
    ShowInformation(u"Line 12 cannot be greater than the smaller of \"20% of line 1, Part VI\" or \"line 11\": "_s
                    u"the return counts %1 of it."_s.arg(std::max<qint64>(0, limit->AsAmount())));
}

void TFm1120ph_15::SpeedButton5Click()
{
    SetFocusControl(u"SEdit5"_s);
    TFmDgPHDeducForDiv dialog(this);
    dialog.ShowModal();
    ForceUpdate();
}

// ---------------------------------------------------------------- Part VI

TFmDgPHDeducForDiv::TFmDgPHDeducForDiv(QWidget* parent) : TQoDialog(parent)
{
    // The object name is also the class name the dialog is known by.
    setObjectName(u"TFmDgPHDeducForDiv"_s);
    setWindowTitle(u"Part VI - Deduction for dividends paid under sections 561 and 562"_s);
    HelpContext = 39;
    BuildPage(this, Page(u"Part VI  Deduction for Dividends Paid Under Sections 561 and 562"_s, {Section(QString(), {
        Row(u"1  Taxable dividends paid"_s, {PHEntry(u"SEdit2"_s, u"cePHwsDivPaid")}),
        Row(u"2  Consent dividends (attach Forms 972 and 973)"_s, {PHEntry(u"SEdit5"_s, u"cePHwsConsentDiv")}),
        Row(u"3  Taxable distributions. Add lines 1 and 2"_s, {PHShown(u"SEdit1"_s, PHPath(u"cePHwsTaxableDist"))}),
        Row(u"4  Dividend carryover from first and second preceding tax years"_s,
            {PHEntry(u"SEdit4"_s, u"cePHwsDivCO").Detail(u"SpeedButton5"_s).EnterDetail([this](TSEdit*) {
                SpeedButton5Click();
            })}),
        Row(u"5  Deduction for dividends paid. Add lines 3 and 4"_s,
            {PHShown(u"SEdit3"_s, PHPath(u"cePHwsDeducForDiv"))}),
        Row({Button(u"OKButton"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"CancelButton"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); }),
             Button(u"HelpButton"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
    })}));
}

void TFmDgPHDeducForDiv::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    // Cleared first, so a dialog shown again never carries rows from an earlier showing.
    FSavedCarryover.clear();
    if (Dm1120PH) {
        TCalcSchedule* carryover = Dm1120PH->soPHDivCO;
        // Each row is saved as its Description and Amount texts, in row order.
        for (int row = 0; row < carryover->RowCount(); ++row)
            FSavedCarryover.push_back({carryover->GetSchItem(row, u"Description")->Text(),
                                       carryover->GetSchItem(row, u"Amount")->Text()});
    }
    ShowMagGlass(this);
    ShowCarryoverAsResult();
}

void TFmDgPHDeducForDiv::QoDialogRecalculate(QObject*)
{
    if (DmCClc)
        DmCClc->RecalcAll();
}

void TFmDgPHDeducForDiv::QoDialogClose()
{
    // Only a result byte of 1 rewrites the carryover schedule. Any other result leaves it as the
    // grid left it.
    if (ResultByte() == 1 && Dm1120PH) {
        TCalcSchedule* carryover = Dm1120PH->soPHDivCO;
        // When the schedule is empty and nothing was saved, it is left untouched and not marked
        // modified.
        if (carryover->RowCount() > 0 || !FSavedCarryover.empty()) {
            // The schedule is emptied and refilled from the snapshot in the same order, so any
            // rows added or changed through the grid in this showing are replaced.
            carryover->Clear(true);
            for (const QStringList& saved : FSavedCarryover) {
                const int row = carryover->AddRow();
                carryover->GetSchItem(row, u"Description")->SetText(saved[0]);
                carryover->GetSchItem(row, u"Amount")->SetText(saved[1]);
            }
            // Marked modified once, after all saved rows are back.
            carryover->MarkModified();
        }
    }
    // The base close runs after the schedule has been rewritten.
    TQoDialog::QoDialogClose();
}

void TFmDgPHDeducForDiv::SpeedButton5Click()
{
    if (!Dm1120PH)
        return;
    PHShowGrid(this, u"Dividend carryover from first and second preceding tax years"_s, u"TFmDgSimple"_s,
               Dm1120PH->csPHDivCO, u"SEdit4"_s);
    ShowCarryoverAsResult();
}

void TFmDgPHDeducForDiv::ShowCarryoverAsResult()
{
    // While the carryover years are listed their total is line 4; without
    // them the amount typed there stands.
    if (auto* line4 = FindControl<TSEdit>(this, u"SEdit4"_s))
        line4->SetResult(Dm1120PH && Dm1120PH->soPHDivCO->RowCount() > 0);
}
