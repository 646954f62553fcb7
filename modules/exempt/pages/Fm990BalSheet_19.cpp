/*
 * Builds the Form 990, Part X balance sheet page from a declarative layout: each line pairs a
 * beginning-of-year and an end-of-year amount edit bound to the DmNClc fields, some lines add a
 * gross amount with its allowance, and several end-of-year amounts carry a detail button that
 * either jumps to a Schedule D or Schedule L page or opens a grid dialog over a table. PageTurn
 * records whether Schedules D and L are in use, and Recalculate compares against that record to
 * redo the forms menu only when it changes. Recalculate also switches between the two sets of
 * net-asset lines according to the FASB check box.
 */
#include "modules/exempt/pages/Fm990BalSheet_19.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/PageJump.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name, so that the page can be created from that name alone.
const TVelmoClass RegisteredFm990BalSheet_19(u"TFm990BalSheet_19",
                             [](QWidget* parent) -> QWidget* { return new TFm990BalSheet_19(parent); });

// Binds an amount edit to a field of the DmNClc module: A("SEdit1", "ce3IVCashA") binds SEdit1 to
// kNClcDm + "ce3IVCashA".
TControlDef A(const QString& name, const QString& element) { return Amount(name, kNClcDm + element); }

// A line with its beginning-of-year (A) and end-of-year (B) amounts; further
// controls (gross amount, allowance) follow column (B).
TRowDef BalanceLine(const QString& caption, TControlDef a, TControlDef b, std::vector<TControlDef> more = {})
{
    // The order of the row is column (A), then column (B), then any extra controls in the order
    // given.
    std::vector<TControlDef> controls{std::move(a), std::move(b)};
    for (TControlDef& control : more)
        controls.push_back(std::move(control));
    return Row(caption, std::move(controls));
}

// The gross amount and its allowance beside a net line.
std::vector<TControlDef> GrossLess(const QString& grossName, const QString& gross, const QString& lessName,
                                   const QString& less, const QString& lessCaption)
{
    // Each label's name is built from its amount's name, so SEdit9 gets the label SEdit9Label.
    return {Label(grossName + u"Label"_s, u"Gross:"_s), A(grossName, gross), Label(lessName + u"Label"_s, lessCaption),
            A(lessName, less)};
}

}  // namespace

TFm990BalSheet_19::TFm990BalSheet_19(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990BalSheet_19"_s);
    setWindowTitle(u"TFm990BalSheet_19"_s);
    HelpContext = 124;
    InsContext = 9007;

    // Forms() is read when a jump happens, not when the page is built, so each jump uses the
    // current return's forms.
    const auto forms = [] { return AReturn->Forms(); };
    const auto toSchL = [this, forms](TSEdit* own) { JumpToPage(forms()->InputSchL, u"sedit4"_s, own); };
    const auto toInvestments = [this, forms](TSEdit*) { JumpToPage(forms()->InputSchD6, u"sedit22"_s, SEdit76); };

    // The controls given .To(&member) are stored in those members while the page is built; the
    // heading sizing below reads SEdit57, so it has to come after this call.
    BuildPage(this, Page(u"Form 990, Part X"_s, {
        Section(u"Balance Sheets"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({Label(u"lbColA"_s, u"(A) Beginning of year"_s), Label(u"lbColB"_s, u"(B) End of year"_s)}),
        }),
        Section(u"Assets"_s, {
            BalanceLine(u"1  Cash - non-interest-bearing"_s, A(u"SEdit1"_s, u"ce3IVCashA"_s),
                        A(u"SEdit2"_s, u"ce3IVCashB"_s)),
            BalanceLine(u"2  Savings and temporary cash investments"_s, A(u"SEdit3"_s, u"ce3IVSavingsA"_s),
                        A(u"SEdit4"_s, u"ce3IVSavingsB"_s)),
            BalanceLine(u"3  Pledges and grants receivable, net"_s, A(u"SEdit11"_s, u"ce3IVNetPlARA"_s),
                        A(u"SEdit12"_s, u"cc3IVNetPlARB"_s).Display(),
                        GrossLess(u"SEdit9"_s, u"ce3IVPlAR"_s, u"SEdit10"_s, u"ce3IVPlARAllow"_s,
                                  u"Less allowance:"_s)),
            BalanceLine(u"4  Accounts receivable, net"_s, A(u"SEdit7"_s, u"ce3IVNetARA"_s),
                        A(u"SEdit8"_s, u"cc3IVNetARB"_s).Display(),
                        GrossLess(u"SEdit5"_s, u"ce3IVAR"_s, u"SEdit6"_s, u"ce3IVARAllow"_s, u"Less allowance:"_s)),
            BalanceLine(u"5  Loans and other receivables from officers and other insiders"_s,
                        A(u"SEdit15"_s, u"ce3IVOfficersARA"_s),
                        A(u"SEdit16"_s, u"cc3IVOfficersARB"_s).Read().To(&SEdit16).Detail(u"sbOffRec"_s).EnterDetail(toSchL)),
            BalanceLine(u"6  Loans and other receivables from other disqualified persons"_s,
                        A(u"SEdit77"_s, u"ce3IVDisqualARA"_s),
                        A(u"SEdit78"_s, u"cebsDisqualB"_s).To(&SEdit78).Detail(u"sb2"_s).EnterDetail(toSchL)),
            BalanceLine(u"7  Notes and loans receivable, net"_s, A(u"SEdit19"_s, u"ce3IVNetNotesARA"_s),
                        A(u"SEdit20"_s, u"cc3IVNetNotesARB"_s).Display(),
                        GrossLess(u"SEdit17"_s, u"ce3IVNotesAR"_s, u"SEdit18"_s, u"ce3IVNotesARAllow"_s,
                                  u"Less allowance:"_s)),
            BalanceLine(u"8  Inventories for sale or use"_s, A(u"SEdit21"_s, u"ce3IVInvenA"_s),
                        A(u"SEdit22"_s, u"ce3IVInvenB"_s)),
            BalanceLine(u"9  Prepaid expenses and deferred charges"_s, A(u"SEdit23"_s, u"ce3IVPrepaidA"_s),
                        A(u"SEdit24"_s, u"ce3IVPrepaidB"_s)),
            BalanceLine(u"10 Land, buildings, and equipment, net (10a cost, 10b depreciation)"_s,
                        A(u"SEdit35"_s, u"ce3IVNetFAA"_s), A(u"SEdit36"_s, u"cc3IVNetFAB"_s).Display(),
                        {Label(u"lbFA"_s, u"10a"_s),
                         A(u"SEdit33"_s, u"ce3IVFA"_s).Read().To(&SEdit33).Detail(u"sbFA"_s).EnterDetail([this, forms](TSEdit*) {
                             JumpToPage(forms()->InputSchD6, u"sedit1"_s, SEdit33);
                         }),
                         Label(u"lbFADepr"_s, u"10b"_s), A(u"SEdit34"_s, u"ce3IVFAAccumDepr"_s)}),
            BalanceLine(u"11 Investments - publicly traded securities"_s, A(u"SEdit25"_s, u"ce3IVSecuritiesA"_s),
                        A(u"SEdit26"_s, u"cc3IVSecuritiesB"_s).EnterDetail(toInvestments)),
            BalanceLine(u"12 Investments - other securities. See Part IV, line 11"_s,
                        A(u"SEdit75"_s, u"ce3IVSecuritiesOthA"_s),
                        A(u"SEdit76"_s, u"cc3IVSecuritiesOthB"_s).Read().To(&SEdit76).Detail(u"sbInvSec"_s).EnterDetail(toInvestments)),
            BalanceLine(u"13 Investments - program-related. See Part IV, line 11"_s, A(u"SEdit13"_s, u"cebsProgRelA"_s),
                        A(u"SEdit14"_s, u"cebsProgRelB"_s).Read().To(&SEdit14).Detail(u"SpeedButton1"_s).EnterDetail([this](TSEdit*) {
                            SpeedButton1Click();
                        })),
            BalanceLine(u"14 Intangible assets"_s, A(u"SEdit31"_s, u"cebsIntangA"_s),
                        A(u"SEdit32"_s, u"cebsIntangB"_s)),
            BalanceLine(u"15 Other assets. See Part IV, line 11"_s, A(u"SEdit37"_s, u"ce3IVOtherAssetsA"_s),
                        A(u"SEdit38"_s, u"cc3IVOtherAssetsB"_s).Read().To(&SEdit38).Detail(u"sbOthAssets"_s).EnterDetail([this](TSEdit*) {
                            // The other assets are listed in a grid dialog over csOthAss; see
                            // sbOthAssetsClick.
                            sbOthAssetsClick();
                        })),
            BalanceLine(u"16 Total assets. Add lines 1 through 15 (must equal line 33)"_s,
                        A(u"SEdit39"_s, u"cc3IVTotAssetsA"_s).Display(),
                        A(u"SEdit40"_s, u"cc3IVTotAssetsB"_s).Display()),
        }),
        Section(u"Liabilities"_s, {
            BalanceLine(u"17 Accounts payable and accrued expenses"_s, A(u"SEdit41"_s, u"ce3IVAcctsPayableA"_s),
                        A(u"SEdit42"_s, u"ce3IVAcctsPayableB"_s)),
            BalanceLine(u"18 Grants payable"_s, A(u"SEdit43"_s, u"ce3IVGrantsPayableA"_s),
                        A(u"SEdit44"_s, u"ce3IVGrantsPayableB"_s)),
            BalanceLine(u"19 Deferred revenue"_s, A(u"SEdit45"_s, u"ce3IVDefRevA"_s),
                        A(u"SEdit46"_s, u"ce3IVDefRevB"_s)),
            BalanceLine(u"20 Tax-exempt bond liabilities"_s, A(u"SEdit49"_s, u"ce3IVBondLiabA"_s),
                        A(u"SEdit50"_s, u"cebsBondLiabB"_s)),
            BalanceLine(u"21 Escrow or custodial account liability"_s,
                        A(u"SEdit27"_s, u"cebsEscrowA"_s).Display(),
                        A(u"SEdit28"_s, u"cebsEscrowB"_s).Read().To(&SEdit28).Detail(u"SpeedButton3"_s).EnterDetail([this, forms](TSEdit*) {
                            JumpToPage(forms()->InputSchD3, u"qoCheckBox1"_s, SEdit28);
                        })),
            BalanceLine(u"22 Loans and other payables to officers and other insiders"_s,
                        A(u"SEdit47"_s, u"ce3IVOfficerLoansA"_s),
                        A(u"SEdit48"_s, u"cc3IVOfficerLoansB"_s).Read().To(&SEdit48).Detail(u"sbOffPay"_s).EnterDetail(toSchL)),
            BalanceLine(u"23 Secured mortgages and notes payable to unrelated parties"_s,
                        A(u"SEdit51"_s, u"ce3IVNotesPayableA"_s), A(u"SEdit52"_s, u"cebsNotesPayableB"_s)),
            BalanceLine(u"24 Unsecured notes and loans payable to unrelated parties"_s,
                        A(u"SEdit29"_s, u"cebsUnsecNotesA"_s),
                        A(u"SEdit30"_s, u"cebsUnsecNotesB"_s)),
            BalanceLine(u"25 Other liabilities. Complete Part X of Schedule D"_s,
                        A(u"SEdit53"_s, u"ce3IVOtherLiabA"_s),
                        A(u"SEdit54"_s, u"cc3IVOtherLiabB"_s).Read().To(&SEdit54).Detail(u"sbOthLiab"_s).EnterDetail([this](TSEdit*) {
                            // The other liabilities are listed in a grid dialog over csOthLiab,
                            // using Schedule D's dialog class.
                            sbOthLiabClick();
                        })),
            BalanceLine(u"26 Total liabilities. Add lines 17 through 25"_s,
                        A(u"SEdit55"_s, u"cc3IVTotLiabA"_s).Display(),
                        A(u"SEdit56"_s, u"cc3IVTotLiabB"_s).Display()),
        }),
        Section(u"Net Assets or Fund Balances"_s, {
            Row({Check(u"QoCheckBox14"_s, kNClcDm + u"ce3IVSFAS117"_s,
                       u"The organization follows FASB ASC 958 (complete lines 27, 28, 32, and 33)"_s)
                     .Checked(u"Y"_s).Group(u"ce3IVSFAS117"_s)}),
            Row({Check(u"QoCheckBox15"_s, kNClcDm + u"ce3IVSFAS117"_s,
                       u"The organization does not follow FASB ASC 958 (complete lines 29-33)"_s)
                     .Checked(u"N"_s).Group(u"ce3IVSFAS117"_s)}),
            BalanceLine(u"27 Net assets without donor restrictions"_s,
                        A(u"SEdit57"_s, u"cebsNetwoDonorA"_s).To(&SEdit57),
                        A(u"SEdit58"_s, u"cebsNetwoDonorB"_s).To(&SEdit58)),
            BalanceLine(u"28 Net assets with donor restrictions"_s, A(u"SEdit59"_s, u"cebsNetwDonorA"_s).To(&SEdit59),
                        A(u"SEdit60"_s, u"cebsNetwDonorB"_s).To(&SEdit60)),
            BalanceLine(u"29 Capital stock or trust principal, or current funds"_s,
                        A(u"SEdit63"_s, u"ce3IVStockA"_s).To(&SEdit63),
                        A(u"SEdit64"_s, u"ce3IVStockB"_s).To(&SEdit64)),
            BalanceLine(u"30 Paid-in or capital surplus, or land, bldg., or equipment fund"_s,
                        A(u"SEdit65"_s, u"ce3IVPaidInSurplusA"_s).To(&SEdit65),
                        A(u"SEdit66"_s, u"ce3IVPaidInSurplusB"_s).To(&SEdit66)),
            BalanceLine(u"31 Retained earnings, endowment, accumulated income, other funds"_s,
                        A(u"SEdit67"_s, u"ce3IVRetainedEarningsA"_s).To(&SEdit67),
                        A(u"SEdit68"_s, u"ce3IVRetainedEarningsB"_s).To(&SEdit68)),
            BalanceLine(u"32 Total net assets or fund balances"_s, A(u"SEdit69"_s, u"cc3IVNetAssetsA"_s).Display(),
                        A(u"SEdit70"_s, u"cc3IVNetAssetsB"_s).Display()),
            BalanceLine(u"33 Total liabilities and net assets/fund balances"_s,
                        A(u"SEdit71"_s, u"cc3IVTotLiabFundA"_s).Display(),
                        A(u"SEdit72"_s, u"cc3IVTotLiabFundB"_s).Display()),
            BalanceLine(u"    Amounts needed to balance"_s, A(u"SEdit73"_s, u"cc3IVToBalA"_s).Display(),
                        A(u"SEdit74"_s, u"cc3IVToBalB"_s).Display()),
        }),
    }));
    // The column headings stand over the amounts of every line.
    const int width = SEdit57->sizeHint().width();
    // Each heading gets the width of an amount edit, so that it stands right-aligned over its
    // column; a heading that cannot be found is skipped.
    for (const char16_t* heading : {u"lbColA", u"lbColB"})
        if (auto* label = FindControl<QLabel>(this, QString::fromUtf16(heading))) {
            label->setFixedWidth(width);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }
}

void TFm990BalSheet_19::PageTurn(QObject* sender)
{
    // The year label is refreshed on each turn from the return's year, as four digits.
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // These flags record the schedules in use when the page is shown; Recalculate compares against
    // them to see whether the page's figures changed that.
    NeedsSchD = AReturn->Forms()->InputSchD6GetInUse();
    NeedsSchL = AReturn->Forms()->InputSchLGetInUse();
    ShowDepreciationSource();
    TPageForm::PageTurn(sender);
}

void TFm990BalSheet_19::ShowDepreciationSource()
{
    // Line 10b is typed here until Schedule D, Part VI holds an entry;
    // from then on the schedule totals it.
    if (auto* depreciation = FindControl<TSEdit>(this, u"SEdit34"_s))
        depreciation->SetResult(Dm990SchD && Dm990SchD->HoldsPartVI());
}

// Recalculates the whole module first, so that totals and differences are current before anything
// reads them.
void TFm990BalSheet_19::Recalculate(QObject*)
{
    TDmNClc& n = *DmNClc;
    n.RecalcAll();
    // An empty amount needed to balance is set to "0", so that the line shows zero rather than
    // staying blank.
    for (ICalcElement* toBalance : {n.cc3IVToBalA, n.cc3IVToBalB})
        if (toBalance->IsEmpty())
            toBalance->SetText(u"0"_s);
    const bool fasb = n.ce3IVSFAS117->AsBoolean();
    EnableControls({SEdit57, SEdit58, SEdit59, SEdit60}, fasb);
    EnableControls({SEdit63, SEdit64, SEdit65, SEdit66, SEdit67, SEdit68}, !fasb);
    // The forms menu follows the schedules this page's figures bring in or drop.
    const bool schD = AReturn->Forms()->InputSchD6GetInUse();
    const bool schL = AReturn->Forms()->InputSchLGetInUse();
    // The menu is rebuilt only when either schedule's in-use state has changed. The flags are then
    // updated, so the next recalculation compares against the new state and does not rebuild
    // again.
    if (schD != NeedsSchD || schL != NeedsSchL) {
        AReturn->RedoFormsMenu();
        NeedsSchD = schD;
        NeedsSchL = schL;
    }
}

void TFm990BalSheet_19::sbOthAssetsClick()
{
    // The dialog lives on the stack with the page as its parent. SEdit38 is the edit that shows
    // the table's total, and CalcSimpleSchedules recalculates while the dialog is open.
    TGridDialog dialog(this);
    dialog.SetCaption(u"Other Assets"_s);
    dialog.SetDialogClass(u"TFmDgSimple"_s);
    dialog.SetEdit(SEdit38);
    dialog.SetDataModule(DmNClc);
    dialog.SetRecalc([](QObject* sender) { DmNClc->CalcSimpleSchedules(sender); });
    dialog.ShowGridDialog(DmNClc->csOthAss);
    // After the dialog closes, the page asks for a recalculation, so that the totals and the
    // schedule flags catch up with what was entered.
    RaiseRecalculate(this);
}

void TFm990BalSheet_19::sbOthLiabClick()
{
    TGridDialog dialog(this);
    dialog.SetCaption(u"Other Liabilities"_s);
    // Same flow as the other assets, with Schedule D's dialog class, the csOthLiab table and the
    // total shown in SEdit54.
    dialog.SetDialogClass(u"TFmdgSchDOthLiab"_s);
    dialog.SetEdit(SEdit54);
    dialog.SetDataModule(DmNClc);
    dialog.SetRecalc([](QObject* sender) { DmNClc->CalcSimpleSchedules(sender); });
    dialog.ShowGridDialog(DmNClc->csOthLiab);
    RaiseRecalculate(this);
}

void TFm990BalSheet_19::SpeedButton1Click()
{
    // The program-related investments are Schedule D's table; without its
    // module loaded there is nothing to list them in.
    TCalcComponent* schD = FindCalcLayer(u"Dm990SchD");
    TCalcItem* item = schD ? schD->GetCalcObject(u"soSchDInvProgRel") : nullptr;
    if (!item || item->Kind() != TCalcKind::Schedule)
        throw Exception(u"Program-related investments are listed on Schedule D, which is not available"_s);
    TGridDialog dialog(this);
    dialog.SetCaption(u"Investments - Program Related"_s);
    dialog.SetDialogClass(u"TFmDgSchDInvest"_s);
    dialog.SetEdit(SEdit14);
    dialog.SetDataModule(DmNClc);
    // The whole set of schedules is recalculated here, not just the simple ones, because the table
    // belongs to Schedule D.
    dialog.SetRecalc([](QObject* sender) { DmNClc->CalculateAllSchedules(sender); });
    // The static_cast relies on the Schedule kind checked above.
    dialog.ShowGridDialog(static_cast<TCalcSchedule*>(item));
    RaiseRecalculate(this);
}
