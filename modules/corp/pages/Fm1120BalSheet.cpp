/*
 * Builds the Form 1120 balance-sheet page: Schedule L in four columns, the Schedule M-1 and M-2
 * reconciliations, the M-3 choice and a printing note. Each amount is bound by BuildPage to an
 * element of the DmCClc data module. Lines kept as itemized lists open a dialog on one of the data
 * module's schedule calculators, looked up when the preparer asks. PageTurn refreshes the year,
 * the cached M-3 part states, the qualifies flag, the line details and the note. Recalculate
 * reruns the data module, rebuilds the forms menu only when an M-3 part's use has changed since
 * the cached state, and recomputes the four "needed to balance" amounts through CalcBal.
 */
#include "modules/corp/pages/Fm1120BalSheet.h"

#include "modules/corp/pages/CorpColumns.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/LineDetails.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>

#include <optional>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page class under its name when the file is loaded; the constant exists only so the
// call runs.
const TRastinClass RegisteredFm1120BalSheet = RegisterCorpClass<TFm1120BalSheet>(u"TFm1120BalSheet");

// A line kept as a list: shown, and opened by its button or the detail key.
TControlDef BalSheetList(const QString& name, const QString& element, const QString& button,
                         std::function<void(TSEdit*)> open)
{
    // The line is its list's total: typing on it opens the list, where the
    // entry belongs, instead of going nowhere. Enter moves on as everywhere.
    const auto typing = [open](TSEdit* edit, QKeyEvent* key) {
        // Keys with no text (arrows, function keys), non-printable characters such as Enter or
        // Tab, and Ctrl or Alt chords are passed on untouched.
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // A printable key opens the list instead, and returning true consumes it, so nothing is
        // typed into the read-only total.
        open(edit);
        return true;
    };
    // The same open callback serves both the detail action and the typing filter, so the button,
    // the detail key and a typed character all lead to the same list.
    return CorpColumnEntry(name, element).Read().Detail(button).EnterDetail(open).KeyDown(typing);
}

// A Schedule L line, columns (a) to (d); (b) and (d) carry the list buttons.
TRowDef BalSheetLine(const QString& caption, const QString& key, std::optional<TControlDef> a,
                     std::optional<TControlDef> b, std::optional<TControlDef> c, std::optional<TControlDef> d)
{
    // The indexes {1, 3} are zero-based and point at columns (b) and (d). A column passed as empty
    // keeps its slot, so the amounts of every line stay under their headings.
    return CorpColumnsLine(caption, key, {std::move(a), std::move(b), std::move(c), std::move(d)}, {1, 3});
}

// Marks the labels of an edit's row while the edit has the focus, so the
// eye finds the line's caption across the page.
class TBalSheetRowMarks final : public QObject {
public:
    // The page owns the marker through Qt parenting, so it is deleted with the page.
    explicit TBalSheetRowMarks(QObject* owner) : QObject(owner) {}
    void Watch(QWidget* edit, QList<QWidget*> labels)
    {
        // A missing edit is skipped, so no filter is installed and no entry is stored.
        if (!edit)
            return;
        // Labels that FindControl did not find are dropped here, so the event filter never touches
        // a null label.
        labels.removeAll(nullptr);
        // A second Watch on the same edit replaces its label list.
        FMarks.insert(edit, labels);
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // FocusIn sets the labels bold with Tag 1, and FocusOut restores them to normal with
            // Tag 0. Moving between two watched edits therefore unmarks one row before marking the
            // next.
            const bool on = event->type() == QEvent::FocusIn;
            for (QWidget* label : FMarks.value(static_cast<QWidget*>(watched))) {
                label->setProperty("Tag", on ? 1 : 0);
                QFont font = label->font();
                font.setBold(on);
                label->setFont(font);
            }
        }
        // Returning false lets the edit still receive its focus events, so the marking never
        // changes focus behaviour.
        return false;
    }

private:
    // Maps each watched edit to the labels of its row; an unwatched edit yields an empty list.
    QHash<QWidget*, QList<QWidget*>> FMarks;
};

}  // namespace

TFm1120BalSheet::TFm1120BalSheet(QWidget* parent) : TPageForm(parent)
{
    // The object name and window title are the class name, the same name it is registered under
    // above.
    setObjectName(u"TFm1120BalSheet"_s);
    setWindowTitle(u"TFm1120BalSheet"_s);
    // The helper is parented to the page; PageCreate hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // A line's list, opened on the calculator the data module holds when
    // the preparer asks (the page outlives no client, the lists may).
    const auto list = [this](const QString& caption, auto TDmCClc::*calculator) {
        return [this, caption, calculator](TSEdit* edit) {
            // With no data module loaded, the button and keys do nothing rather than opening an
            // empty dialog.
            if (DmCClc)
                ShowBalanceSheet(caption, DmCClc->*calculator, edit);
        };
    };
    // Like list, but with the dialog class given. The balance-sheet lists always use
    // TFmDgBalSheet, while the M-1 and M-2 lists name their own dialog class.
    const auto simple = [this](const QString& caption, const QString& dialogClass, auto TDmCClc::*calculator) {
        return [this, caption, dialogClass, calculator](TSEdit* edit) {
            if (DmCClc)
                ShowList(caption, dialogClass, DmCClc->*calculator, edit);
        };
    };
    // Each callback is shared by a line's beginning-of-year and end-of-year buttons, so both
    // columns open the same list.
    const auto currAss = list(u"Other Current Assets"_s, &TDmCClc::csLASSOthCurrAss);
    const auto inv = list(u"Other Investments"_s, &TDmCClc::csLASSOthInv);
    const auto othAss = list(u"Other Assets"_s, &TDmCClc::csLASSOthAss);
    const auto currLiab = list(u"Other Current Liabilities"_s, &TDmCClc::csLLIABOthCurr);
    const auto othLiab = list(u"Other Liabilities"_s, &TDmCClc::csLLIABOthLiab);
    const auto retain = list(u"Retained Earnings - Appropriated"_s, &TDmCClc::csLLIABRetain);
    const auto eqAdj = list(u"Adjustments to Shareholders Equity"_s, &TDmCClc::csLLIABEqAdj);

    // Controls are found afterwards by the names given here, so renaming any of them breaks the
    // lookups, the field names and the line details below.
    BuildPage(this, Page(u"Form 1120 - Page 6"_s, {
        Section(u"Schedule L    Balance Sheets per Books"_s, {
            Row(u"Return year"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            BalSheetLine(QString(), u"Head"_s, Label(u"lbColA"_s, u"(a)"_s),
                         Label(u"lbColB"_s, u"(b) Beginning of tax year"_s), Label(u"lbColC"_s, u"(c)"_s),
                         Label(u"lbColD"_s, u"(d) End of tax year"_s)),
        }),
        Section(u"Assets"_s, {
            BalSheetLine(u"1  Cash"_s, u"1"_s, {}, CorpColumnEntry(u"SEdit2"_s, u"cePg4CashB"_s), {},
                         CorpColumnEntry(u"SEdit1"_s, u"cePg4CashD"_s)),
            BalSheetLine(u"2a  Trade notes and accounts receivable"_s, u"2a"_s,
                         CorpColumnEntry(u"SEdit6"_s, u"cePg4AcctsRecA"_s), {}, CorpColumnEntry(u"SEdit5"_s, u"cePg4AcctsRecC"_s), {}),
            BalSheetLine(u"2b  Less allowance for bad debts"_s, u"2b"_s, CorpColumnEntry(u"SEdit4"_s, u"cePg4BadDebtsA"_s),
                         CorpColumnShown(u"SEdit56"_s, u"cePg4BadDebtsB"_s), CorpColumnEntry(u"SEdit7"_s, u"cePg4BadDebtsC"_s),
                         CorpColumnShown(u"SEdit55"_s, u"cePg4BadDebtsD"_s)),
            BalSheetLine(u"3  Inventories"_s, u"3"_s, {}, CorpColumnEntry(u"SEdit3"_s, u"cePg4InventoriesB"_s), {},
                         CorpColumnEntry(u"SEdit59"_s, u"cePg4InventoriesD"_s)),
            BalSheetLine(u"4  U.S. government obligations"_s, u"4"_s, {},
                         CorpColumnEntry(u"SEdit8"_s, u"cePg4USObligationsB"_s), {},
                         CorpColumnEntry(u"SEdit60"_s, u"cePg4USObligationsD"_s)),
            BalSheetLine(u"5  Tax-exempt securities"_s, u"5"_s, {},
                         CorpColumnEntry(u"SEdit9"_s, u"cePg4ExemptSecuritiesB"_s), {},
                         CorpColumnEntry(u"SEdit61"_s, u"cePg4ExemptSecuritiesD"_s)),
            BalSheetLine(u"6  Other current assets (attach statement)"_s, u"6"_s, {},
                         BalSheetList(u"SEdit10"_s, u"cePg4OtherCurrAssetsB"_s, u"GetCurrAss"_s, currAss), {},
                         BalSheetList(u"SEdit62"_s, u"cePg4OtherCurrAssetsD"_s, u"GetCurrAss2"_s, currAss)),
            BalSheetLine(u"7  Loans to shareholders"_s, u"7"_s, {}, CorpColumnEntry(u"SEdit11"_s, u"cePg4LoansB"_s), {},
                         CorpColumnEntry(u"SEdit63"_s, u"cePg4LoansD"_s)),
            BalSheetLine(u"8  Mortgage and real estate loans"_s, u"8"_s, {},
                         CorpColumnEntry(u"SEdit12"_s, u"cePg4MortgageLoansB"_s), {},
                         CorpColumnEntry(u"SEdit64"_s, u"cePg4MortgageLoansD"_s)),
            BalSheetLine(u"9  Other investments (attach statement)"_s, u"9"_s, {},
                         BalSheetList(u"SEdit13"_s, u"cePg4OtherInvestmentsB"_s, u"GetCurrInv"_s, inv), {},
                         BalSheetList(u"SEdit65"_s, u"cePg4OtherInvestmentsD"_s, u"GetCurrInv2"_s, inv)),
            BalSheetLine(u"10a  Buildings and other depreciable assets"_s, u"10a"_s,
                         CorpColumnEntry(u"SEdit31"_s, u"cePg4BuildingsA"_s), {}, CorpColumnEntry(u"SEdit46"_s, u"cePg4BuildingsC"_s),
                         {}),
            BalSheetLine(u"10b  Less accumulated depreciation"_s, u"10b"_s, CorpColumnEntry(u"SEdit32"_s, u"cePg4AccumZazA"_s),
                         CorpColumnShown(u"SEdit16"_s, u"cePg4AccumZazB"_s), CorpColumnEntry(u"SEdit47"_s, u"cePg4AccumZazC"_s),
                         CorpColumnShown(u"SEdit68"_s, u"cePg4AccumZazD"_s)),
            BalSheetLine(u"11a  Depletable assets"_s, u"11a"_s, CorpColumnEntry(u"SEdit33"_s, u"cePg4DepletableA"_s), {},
                         CorpColumnEntry(u"SEdit49"_s, u"cePg4DepletableC"_s), {}),
            BalSheetLine(u"11b  Less accumulated depletion"_s, u"11b"_s,
                         CorpColumnEntry(u"SEdit34"_s, u"cePg4AccumDepletionA"_s),
                         CorpColumnShown(u"SEdit18"_s, u"cePg4AccumDepletionB"_s),
                         CorpColumnEntry(u"SEdit50"_s, u"cePg4AccumDepletionC"_s),
                         CorpColumnShown(u"SEdit70"_s, u"cePg4AccumDepletionD"_s)),
            BalSheetLine(u"12  Land (net of any amortization)"_s, u"12"_s, {}, CorpColumnEntry(u"SEdit14"_s, u"cePg4LandB"_s),
                         {}, CorpColumnEntry(u"SEdit66"_s, u"cePg4LandD"_s)),
            BalSheetLine(u"13a  Intangible assets (amortizable only)"_s, u"13a"_s,
                         CorpColumnEntry(u"SEdit35"_s, u"cePg4IntangAssetsA"_s), {},
                         CorpColumnEntry(u"SEdit52"_s, u"cePg4IntangAssetsC"_s), {}),
            BalSheetLine(u"13b  Less accumulated amortization"_s, u"13b"_s,
                         CorpColumnEntry(u"SEdit36"_s, u"cePg4AccumAmortA"_s), CorpColumnShown(u"SEdit21"_s, u"cePg4AccumAmortB"_s),
                         CorpColumnEntry(u"SEdit48"_s, u"cePg4AccumAmortC"_s), CorpColumnShown(u"SEdit72"_s, u"cePg4AccumAmortD"_s)),
            BalSheetLine(u"14  Other assets (attach statement)"_s, u"14"_s, {},
                         BalSheetList(u"SEdit22"_s, u"cePg4OtherAssetsB"_s, u"GetOthAss"_s, othAss), {},
                         BalSheetList(u"SEdit73"_s, u"cePg4OtherAssetsD"_s, u"GetOthAss2"_s, othAss)),
            BalSheetLine(u"15  Total assets"_s, u"15"_s, {}, CorpColumnShown(u"SEdit23"_s, u"cePg4TotAssetsB"_s), {},
                         CorpColumnShown(u"SEdit74"_s, u"cePg4TotAssetsD"_s)),
        }),
        Section(u"Liabilities and Shareholders' Equity"_s, {
            BalSheetLine(u"16  Accounts payable"_s, u"16"_s, {}, CorpColumnEntry(u"SEdit27"_s, u"cePg4AcctsPayableB"_s), {},
                         CorpColumnEntry(u"SEdit45"_s, u"cePg4AcctsPayableD"_s)),
            BalSheetLine(u"17  Mortgages, notes, bonds payable in less than 1 year"_s, u"17"_s, {},
                         CorpColumnEntry(u"SEdit15"_s, u"cePg4LessThan1YearB"_s), {},
                         CorpColumnEntry(u"SEdit38"_s, u"cePg4LessThan1YearD"_s)),
            BalSheetLine(u"18  Other current liabilities (attach statement)"_s, u"18"_s, {},
                         BalSheetList(u"SEdit17"_s, u"cePg4LiabilitiesB"_s, u"GetCurrLiab"_s, currLiab), {},
                         BalSheetList(u"SEdit39"_s, u"cePg4LiabilitiesD"_s, u"GetCurrLiab2"_s, currLiab)),
            BalSheetLine(u"19  Loans from shareholders"_s, u"19"_s, {}, CorpColumnEntry(u"SEdit19"_s, u"cePg4SHLoansB"_s), {},
                         CorpColumnEntry(u"SEdit40"_s, u"cePg4SHLoansD"_s)),
            BalSheetLine(u"20  Mortgages, notes, bonds payable in 1 year or more"_s, u"20"_s, {},
                         CorpColumnEntry(u"SEdit20"_s, u"cePg41orMoreYearsB"_s), {},
                         CorpColumnEntry(u"SEdit41"_s, u"cePg41orMoreYearsD"_s)),
            BalSheetLine(u"21  Other liabilities (attach statement)"_s, u"21"_s, {},
                         BalSheetList(u"SEdit24"_s, u"cePg4OtherLiabB"_s, u"GetOthLiab"_s, othLiab), {},
                         BalSheetList(u"SEdit42"_s, u"cePg4OtherLiabD"_s, u"GetOthLiab2"_s, othLiab)),
            BalSheetLine(u"22a  Capital stock: preferred stock"_s, u"22a"_s, CorpColumnEntry(u"SEdit25"_s, u"cePg4PrefStockA"_s),
                         {}, CorpColumnEntry(u"SEdit43"_s, u"cePg4PrefStockC"_s), {}),
            BalSheetLine(u"22b  Capital stock: common stock"_s, u"22b"_s, CorpColumnEntry(u"SEdit58"_s, u"cePg4ComStockA"_s),
                         CorpColumnShown(u"SEdit69"_s, u"cePg4ComStockB"_s), CorpColumnEntry(u"SEdit67"_s, u"cePg4ComStockC"_s),
                         CorpColumnShown(u"SEdit71"_s, u"cePg4ComStockD"_s)),
            BalSheetLine(u"23  Additional paid-in capital"_s, u"23"_s, {}, CorpColumnEntry(u"SEdit26"_s, u"cePg4MoreCapitalB"_s),
                         {}, CorpColumnEntry(u"SEdit44"_s, u"cePg4MoreCapitalD"_s)),
            BalSheetLine(u"24  Retained earnings - Appropriated (attach statement)"_s, u"24"_s, {},
                         BalSheetList(u"SEdit28"_s, u"cePg4EarnAppropB"_s, u"GetRE"_s, retain), {},
                         BalSheetList(u"SEdit51"_s, u"cePg4EarnAppropD"_s, u"GetRE2"_s, retain)),
            BalSheetLine(u"25  Retained earnings - Unappropriated"_s, u"25"_s, {},
                         CorpColumnEntry(u"SEdit75"_s, u"cePg4RetainedEarningsB"_s), {},
                         CorpColumnEntry(u"SEdit76"_s, u"cePg4RetainedEarningsD"_s)),
            BalSheetLine(u"26  Adjustments to shareholders' equity (attach statement)"_s, u"26"_s, {},
                         BalSheetList(u"SEdit29"_s, u"cePg4SHEquityB"_s, u"GetAdj"_s, eqAdj), {},
                         BalSheetList(u"SEdit53"_s, u"cePg4SHEquityD"_s, u"GetAdj2"_s, eqAdj)),
            BalSheetLine(u"27  Less cost of treasury stock"_s, u"27"_s, {},
                         CorpColumnEntry(u"SEdit30"_s, u"cePg4TreasuryStockB"_s), {},
                         CorpColumnEntry(u"SEdit54"_s, u"cePg4TreasuryStockD"_s)),
            BalSheetLine(u"28  Total liabilities and shareholders' equity"_s, u"28"_s, {},
                         CorpColumnShown(u"SEdit37"_s, u"cePg4TotLiabB"_s), {}, CorpColumnShown(u"SEdit57"_s, u"cePg4TotLiabD"_s)),
            BalSheetLine(u"Balance Sheet:  Needed to balance"_s, u"Bal"_s, {},
                         Amount(u"seBegin"_s).Chars(kCorpColumnChars).Display().To(&seBegin), {},
                         Amount(u"seEnd"_s).Chars(kCorpColumnChars).Display().To(&seEnd)),
        }),
        Section(u"Schedule M-1    Reconciliation of Income (Loss) per Books With Income per Return"_s, {
            Row(u"1  Net income (loss) per books"_s, {CorpColumnEntry(u"SEdit77"_s, u"cePg4BookIncome"_s)}),
            Row(u"2  Federal income tax per books"_s,
                {CorpColumnShown(u"se77"_s, u"cePg1TaxDup1"_s), Label(u"lbM1TaxOvr"_s, u"Override:"_s),
                 CorpColumnEntry(u"se78"_s, u"ceM1IncomeTaxOvr"_s), CorpColumnShown(u"SEdit94"_s, u"cePg4M1FedIncTax"_s)}),
            Row(u"3  Excess of capital losses over capital gains"_s, {CorpColumnShown(u"SEdit88"_s, u"cePg4M1ExcessCL"_s)}),
            Row(u"4  Income subject to tax not recorded on books this year (itemize)"_s,
                {BalSheetList(u"SEdit79"_s, u"cePg4KIncome"_s, u"GoToIncomeSub"_s,
                              simple(u"Income Subject to Tax Not Recorded on Books"_s, u"TFmDgSimple"_s,
                                     &TDmCClc::csM1IncSub))}),
            Note(u"5  Expenses recorded on books this year not deducted on this return (itemize):"_s),
            Row(u"      a  Depreciation"_s, {CorpColumnEntry(u"SEdit80"_s, u"cePg4M1BookZaz"_s)}),
            Row(u"      b  Charitable contributions"_s, {CorpColumnShown(u"SEdit95"_s, u"cePg4M1Contributions"_s)}),
            Row(u"      c  Travel and entertainment"_s, {CorpColumnShown(u"SEdit81"_s, u"cePg4Entertainment"_s)}),
            Row(u"      Other"_s,
                {BalSheetList(u"SEdit78"_s, u"cePg4M1OtherExpenses"_s, u"GoToBookExp"_s,
                              simple(u"Expenses Recorded on Books Not Deducted"_s, u"TFmDgSimple"_s,
                                     &TDmCClc::csM1BookExp))}),
            Row(u"      Total line 5"_s, {CorpColumnShown(u"SEdit98"_s, u"cePg4M1Expenses"_s)}),
            Row(u"6  Add lines 1 through 5"_s, {CorpColumnShown(u"SEdit89"_s, u"cePg4IncomePlusExpenses"_s)}),
            Note(u"7  Income recorded on books this year not included on this return (itemize):"_s),
            Row(u"      Tax-exempt interest"_s, {CorpColumnEntry(u"SEdit83"_s, u"cePg4ExemptInterest"_s)}).Named(u"GenLabel69"_s),
            Row(u"      Other"_s,
                {BalSheetList(u"SEdit82"_s, u"cePg4M1OtherIncome"_s, u"SpeedButton2"_s,
                              simple(u"Income Recorded on Books Not Included on Return"_s, u"TFmDgSimple"_s,
                                     &TDmCClc::csM1BookInc))}).Named(u"QoLabel87"_s),
            Row(u"      Total line 7"_s, {CorpColumnShown(u"SEdit90"_s, u"cePg4M1Income"_s)}),
            Note(u"8  Deductions on this return not charged against book income this year (itemize):"_s),
            Row(u"      a  Depreciation"_s, {CorpColumnEntry(u"SEdit86"_s, u"cePg4M1Depreciation"_s)}).Named(u"GenLabel35"_s),
            Row(u"      b  Charitable contributions"_s, {CorpColumnShown(u"SEdit99"_s, u"cePg4M1MoreContributions"_s)})
                .Named(u"GenLabel37"_s),
            Row(u"      Other"_s,
                {BalSheetList(u"SEdit84"_s, u"cePg4M1OtherDed"_s, u"GoToDeduct"_s,
                              simple(u"Deductions on Return Not Charged Against Book Income"_s, u"TFmDgSimple"_s,
                                     &TDmCClc::csM1Deduct))}).Named(u"GenLabel49"_s),
            Row(u"      Total line 8"_s, {CorpColumnShown(u"SEdit92"_s, u"cePg4M1Deductions"_s)}),
            Row(u"9  Add lines 7 and 8"_s, {CorpColumnShown(u"SEdit93"_s, u"cePg4IncludeZazAndExempt"_s)}),
            Row(u"10  Income (page 1, line 28) - line 6 less line 9"_s,
                {CorpColumnShown(u"SEdit102"_s, u"cePg4M1Total"_s)}),
            Row(u"Schedule M-1 Balance Condition:  Line 28, page 1"_s,
                {Amount(u"seLn28"_s).Chars(kCorpColumnChars).Display().To(&seLn28), Label(u"lbM1Need"_s, u"Need:"_s),
                 Amount(u"seM1Bal"_s).Chars(kCorpColumnChars).Display().To(&seM1Bal)}),
        }),
        Section(u"Schedule M-2    Analysis of Unappropriated Retained Earnings per Books (Schedule L, Line 25)"_s, {
            Row(u"1  Balance at beginning of year"_s, {CorpColumnShown(u"SEdit91"_s, u"cePg4M2BalAtFYBegin"_s)}),
            Row(u"2  Net income (loss) per books"_s, {CorpColumnShown(u"SEdit117"_s, u"cePg4M2NetBooks"_s)}),
            Row(u"3  Other increases (itemize)"_s,
                {BalSheetList(u"SEdit118"_s, u"cePg4M2OthInc"_s, u"GoToM2Inc"_s,
                              simple(u"Other M-2 Increases"_s, u"TFmDgSimple64"_s, &TDmCClc::csM2Increase))}),
            Row(u"4  Add lines 1, 2, and 3"_s, {CorpColumnShown(u"SEdit113"_s, u"cePg4M2TotInc"_s)}),
            Row(u"5  Distributions:  a  Cash"_s, {CorpColumnEntry(u"SEdit114"_s, u"cePg4M2Cash"_s)}).Named(u"GenLabel50"_s),
            Row(u"                       b  Stock"_s, {CorpColumnEntry(u"SEdit104"_s, u"cePg4M2Stock"_s)}).Named(u"GenLabel66"_s),
            Row(u"                       c  Property"_s, {CorpColumnEntry(u"SEdit105"_s, u"cePg4M2Property"_s)}),
            Row(u"6  Other decreases (itemize)"_s,
                {BalSheetList(u"SEdit106"_s, u"cePg4M2Decreases"_s, u"GoToM2Dec"_s,
                              simple(u"Other M-2 Decreases"_s, u"TFmDgSimple64"_s, &TDmCClc::csM2Decrease))})
                .Named(u"GenLabel67"_s),
            Row(u"7  Add lines 5 and 6"_s, {CorpColumnShown(u"SEdit116"_s, u"cePg4M2TotExp"_s)}),
            Row(u"8  Balance at end of year (line 4 less line 7)"_s, {CorpColumnShown(u"SEdit126"_s, u"cePg4M2Total"_s)}),
            Row(u"Schedule M-2 Balance Condition:  Sch L, Line 25"_s,
                {Amount(u"seLn25"_s).Chars(kCorpColumnChars).Display().To(&seLn25), Label(u"lbM2Need"_s, u"Need:"_s),
                 Amount(u"seM2Bal"_s).Chars(kCorpColumnChars).Display().To(&seM2Bal)}),
        }),
        Section(u"Schedule M-3 filers"_s, {
            Row({Check(u"cbUseM1"_s, CorpPath(u"ceM31UseSchM1"_s),
                       u"Report Schedule M-1 to IRS instead of M-3 Part 2 && 3 (see instructions)"_s)
                     .To(&cbUseM1),
                 Label(u"lbQualifies"_s, u"Return qualifies"_s).To(&lbQualifies)}),
        }),
        Section(u"Printing"_s, {
            Row({Label(u"GenLabel62"_s).To(&GenLabel62)}).Across(),
            Row({Check(u"QoCheckBox4"_s, CorpPath(u"ceM1ForcePrint"_s), QString()).To(&QoCheckBox4)}),
        }),
    }));
    // A title label made by the builder is renamed lbPage; if there is none, nothing changes.
    if (auto* title = FindControl<QLabel>(this, u"lbPageTitle"_s))
        title->setObjectName(u"lbPage"_s);

    // Every column stands under its heading: an empty slot is as wide as an
    // amount, a missing list button leaves the button's room.
    const int amountWidth = FindControl<TSEdit>(this, u"SEdit2"_s)->sizeHint().width();
    // The list button's width is what a line without a button keeps free, so its amount lines up
    // with the lines that have one.
    CorpLineUpColumns(this, amountWidth, FindControl<QAbstractButton>(this, u"GetCurrAss"_s)->sizeHint().width());
    // The four column headings are made as wide as an amount. Longer captions such as "(b)
    // Beginning of tax year" wrap onto more rows, and each heading sits right and bottom over its
    // figures.
    for (const char16_t* heading : {u"lbColA", u"lbColB", u"lbColC", u"lbColD"})
        if (auto* label = FindControl<QLabel>(this, QString::fromUtf16(heading))) {
            label->setFixedWidth(amountWidth);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }

    // A refused entry names its line and column: the second and later
    // amounts of a line have no caption of their own.
    CorpNameFields(this, {
        {u"SEdit2", u"Line 1 Cash, beginning of year"}, {u"SEdit1", u"Line 1 Cash, end of year"},
        {u"SEdit6", u"Line 2a Trade notes and accounts receivable, column (a)"},
        {u"SEdit5", u"Line 2a Trade notes and accounts receivable, column (c)"},
        {u"SEdit4", u"Line 2b Allowance for bad debts, column (a)"},
        {u"SEdit7", u"Line 2b Allowance for bad debts, column (c)"},
        {u"SEdit3", u"Line 3 Inventories, beginning of year"}, {u"SEdit59", u"Line 3 Inventories, end of year"},
        {u"SEdit8", u"Line 4 U.S. government obligations, beginning of year"},
        {u"SEdit60", u"Line 4 U.S. government obligations, end of year"},
        {u"SEdit9", u"Line 5 Tax-exempt securities, beginning of year"},
        {u"SEdit61", u"Line 5 Tax-exempt securities, end of year"},
        {u"SEdit11", u"Line 7 Loans to shareholders, beginning of year"},
        {u"SEdit63", u"Line 7 Loans to shareholders, end of year"},
        {u"SEdit12", u"Line 8 Mortgage and real estate loans, beginning of year"},
        {u"SEdit64", u"Line 8 Mortgage and real estate loans, end of year"},
        {u"SEdit31", u"Line 10a Buildings and other depreciable assets, column (a)"},
        {u"SEdit46", u"Line 10a Buildings and other depreciable assets, column (c)"},
        {u"SEdit32", u"Line 10b Accumulated depreciation, column (a)"},
        {u"SEdit47", u"Line 10b Accumulated depreciation, column (c)"},
        {u"SEdit33", u"Line 11a Depletable assets, column (a)"}, {u"SEdit49", u"Line 11a Depletable assets, column (c)"},
        {u"SEdit34", u"Line 11b Accumulated depletion, column (a)"},
        {u"SEdit50", u"Line 11b Accumulated depletion, column (c)"},
        {u"SEdit14", u"Line 12 Land, beginning of year"}, {u"SEdit66", u"Line 12 Land, end of year"},
        {u"SEdit35", u"Line 13a Intangible assets, column (a)"}, {u"SEdit52", u"Line 13a Intangible assets, column (c)"},
        {u"SEdit36", u"Line 13b Accumulated amortization, column (a)"},
        {u"SEdit48", u"Line 13b Accumulated amortization, column (c)"},
        {u"SEdit27", u"Line 16 Accounts payable, beginning of year"},
        {u"SEdit45", u"Line 16 Accounts payable, end of year"},
        {u"SEdit15", u"Line 17 Mortgages, notes, bonds payable in less than 1 year, beginning of year"},
        {u"SEdit38", u"Line 17 Mortgages, notes, bonds payable in less than 1 year, end of year"},
        {u"SEdit19", u"Line 19 Loans from shareholders, beginning of year"},
        {u"SEdit40", u"Line 19 Loans from shareholders, end of year"},
        {u"SEdit20", u"Line 20 Mortgages, notes, bonds payable in 1 year or more, beginning of year"},
        {u"SEdit41", u"Line 20 Mortgages, notes, bonds payable in 1 year or more, end of year"},
        {u"SEdit25", u"Line 22a Preferred stock, column (a)"}, {u"SEdit43", u"Line 22a Preferred stock, column (c)"},
        {u"SEdit58", u"Line 22b Common stock, column (a)"}, {u"SEdit67", u"Line 22b Common stock, column (c)"},
        {u"SEdit26", u"Line 23 Additional paid-in capital, beginning of year"},
        {u"SEdit44", u"Line 23 Additional paid-in capital, end of year"},
        {u"SEdit75", u"Line 25 Retained earnings - Unappropriated, beginning of year"},
        {u"SEdit76", u"Line 25 Retained earnings - Unappropriated, end of year"},
        {u"SEdit30", u"Line 27 Cost of treasury stock, beginning of year"},
        {u"SEdit54", u"Line 27 Cost of treasury stock, end of year"},
        {u"se78", u"Schedule M-1 line 2 Federal income tax override"},
    });
    // One marker serves every watched row and is owned by the page.
    auto* marks = new TBalSheetRowMarks(this);
    // Names not found become null entries, which Watch drops, so a renamed label silently loses
    // its marking instead of crashing.
    const auto mark = [this, marks](const QString& edit, std::initializer_list<const char16_t*> labels) {
        QList<QWidget*> found;
        for (const char16_t* name : labels)
            found.push_back(FindControl<QWidget>(this, QString::fromUtf16(name)));
        marks->Watch(FindControl<QWidget>(this, edit), found);
    };
    // Each label name is the one given to its row with Named in the layout above.
    mark(u"SEdit83"_s, {u"GenLabel69"});
    mark(u"SEdit82"_s, {u"QoLabel87"});
    mark(u"SEdit86"_s, {u"GenLabel35"});
    mark(u"SEdit99"_s, {u"GenLabel37"});
    mark(u"SEdit84"_s, {u"GenLabel49"});
    mark(u"SEdit114"_s, {u"GenLabel50"});
    mark(u"SEdit104"_s, {u"GenLabel66"});
    mark(u"SEdit106"_s, {u"GenLabel67"});

    // The Schedule M-1 and M-2 lines a preparer may itemize, in the order the
    // page marks them. Line 3 of M-1 is worked out from Schedule D here, so
    // rows typed for it would never be its amount: it has none.
    FLineDetails = std::make_unique<TPageLineDetails>(
        this, [] { return DmCClc ? DmCClc->soLineDetails : nullptr; },
        std::vector<TPageLineDetails::TLine>{
            {u"SEdit77"_s, u"C4,M-1,1"_s}, {u"se78"_s, u"C4,M-1,2"_s},       {u"SEdit83"_s, u"C4,M-1,7"_s},
            {u"SEdit80"_s, u"C4,M-1,5a"_s}, {u"SEdit86"_s, u"C4,M-1,8,D"_s}, {u"SEdit114"_s, u"C4,M-2,5a"_s},
            {u"SEdit104"_s, u"C4,M-2,5b"_s}, {u"SEdit105"_s, u"C4,M-2,5c"_s}});
}

TFm1120BalSheet::~TFm1120BalSheet() = default;

// The magnifying-glass button is set up once when the page is created, not on each turn.
void TFm1120BalSheet::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm1120BalSheet::ShowQualifies()
{
    // Without a data module the return is treated as not qualifying.
    const bool qualifies = DmCClc && DmCClc->QualifiesToReportM3onM1();
    // The label is shown and the checkbox enabled together, so the M-1 choice can be changed only
    // when the return qualifies.
    ControlVisible(lbQualifies, qualifies);
    EnableControl(cbUseM1, qualifies);
}

void TFm1120BalSheet::PageTurn(QObject* sender)
{
    // Each turn starts the page at the top, wherever it was last scrolled.
    CorpScrollToTop(this);
    // Without the tax interface the year label keeps whatever it last showed.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // The M-3 part states are cached so that Recalculate can tell when one of them has changed.
    if (AReturn1120 && AReturn1120->Forms()) {
        M3Part1 = AReturn1120->Forms()->InputM3Part1->InUse();
        M3Part2 = AReturn1120->Forms()->InputM3Part2->InUse();
    }
    // The qualifies state is refreshed on each turn, since another page may have changed the
    // return since this one was last shown.
    ShowQualifies();
    TPageForm::PageTurn(sender);
    // The line details are checked after the base class's turn has run.
    FLineDetails->CheckAll();
    // The printing note is set last, from the data module's current values.
    ShowNotRequiredNote();
}

void TFm1120BalSheet::ShowNotRequiredNote()
{
    // Without a data module the note and the checkbox keep their earlier text.
    if (!DmCClc)
        return;
    TDmCClc& dm = *DmCClc;
    if (dm.ceM1ForcePrint->AsBoolean()) {
        GenLabel62->setText(
            u"Schedules M-1 and M-2 are not required if total assets (line 15, col d) are less than $250,000."_s);
        QoCheckBox4->setText(u"Check here to force print of Schedules M-1 and M-2 even if not required."_s);
        return;
    }
    // Said on the page, where it stays in view, never by a message at each
    // turn of the page.
    const QString line13 = dm.cePg3TotRec->Text().trimmed().toUpper();
    GenLabel62->setText(line13 == u"Y"_s
                            ? u"Schedules L, M-1 and M-2 are not required.  Total receipts and total assets are less "
                              u"than $250,000 (Schedule K, line 13)."_s
                        : line13 == u"N"_s
                            ? u"Schedules L, M-1 and M-2 are required.  Total receipts or total assets are $250,000 "
                              u"or more (Schedule K, line 13)."_s
                            : u"Schedules L, M-1 and M-2 may not be required.  See Question 13 on Schedule K."_s);
    // Without forced printing, Schedule L is named along with M-1 and M-2.
    QoCheckBox4->setText(u"Check here to force print of Schedules L, M-1 and M-2 even if not required."_s);
}

void TFm1120BalSheet::Recalculate(QObject*)
{
    // Nothing is recalculated or shown without a data module; CalcBal relies on this guard.
    if (!DmCClc)
        return;
    // The whole data module is recalculated first, so the M-3 states and balances read below
    // reflect the latest entry.
    DmCClc->RecalcAll();
    if (AReturn1120 && AReturn1120->Forms()) {
        const bool part1 = AReturn1120->Forms()->InputM3Part1->InUse();
        const bool part2 = AReturn1120->Forms()->InputM3Part2->InUse();
        // The forms menu is rebuilt only when a part's use actually changes, not on each
        // recalculation.
        if (part1 != M3Part1 || part2 != M3Part2) {
            M3Part1 = part1;
            M3Part2 = part2;
            ShowQualifies();
            // The cache is updated before this call, so the next Recalculate compares against the
            // new state.
            AReturn1120->RedoFormsMenuWhenPagesChange();
        }
    }
    // The balance figures are shown only after RecalcAll, from the freshly computed totals.
    CalcBal();
}

void TFm1120BalSheet::CalcBal()
{
    // Precondition: DmCClc is not null; Recalculate checks it before calling here.
    TDmCClc& dm = *DmCClc;
    const auto show = [](TSEdit* edit, const QString& amount) {
        // An empty difference is shown as 0, so a balanced or unfilled line reads 0 rather than
        // blank.
        edit->setText(AmountDisplay(amount.isEmpty() ? u"0"_s : amount));
    };
    // Schedule L balances column (b) and column (d) separately, each as total assets against total
    // liabilities and equity.
    show(seBegin, Subtract(dm.cePg4TotAssetsB, dm.cePg4TotLiabB, -1));
    show(seEnd, Subtract(dm.cePg4TotAssetsD, dm.cePg4TotLiabD, -1));
    show(seM1Bal, Subtract(dm.cePg1BeforeNetOpLoss, dm.cePg4M1Total, -1));
    show(seM2Bal, Subtract(dm.cePg4RetainedEarningsD, dm.cePg4M2Total, -1));
    // Line 25 is typed on this page: what the M-2 balance is held against
    // follows it, as line 28 of page 1 follows the return.
    seLn28->setText(AmountDisplay(dm.cePg1BeforeNetOpLoss->Text()));
    seLn25->setText(AmountDisplay(dm.cePg4RetainedEarningsD->Text()));
}

void TFm1120BalSheet::ShowBalanceSheet(const QString& caption, TclcSchedule* calculator, TSEdit* edit)
{
    // Every Schedule L list opens in the same dialog class; only the caption and the calculator
    // differ.
    ShowList(caption, u"TFmDgBalSheet"_s, calculator, edit);
}

void TFm1120BalSheet::ShowList(const QString& caption, const QString& dialogClass, TclcSchedule* calculator,
                               TSEdit* edit)
{
    // Opening the dialog is left to the shared corporate helper, with the page passed as owner.
    ShowCorpList(this, caption, dialogClass, calculator, edit);
}
