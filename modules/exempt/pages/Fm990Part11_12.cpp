#include "modules/exempt/pages/Fm990Part11_12.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TVelmoClass RegisteredFm990Part11_12(u"TFm990Part11_12", [](QWidget* parent) -> QWidget* { return new TFm990Part11_12(parent); });

// Shared by PageTurn's lookup and the note editor's record, so a saved explanation turns the
// marker on at the next page turn.
const QString kReconcileChangesKey = u"ReconcilChanges"_s;

// A captioned row holding a single amount control.
TRowDef AmountLine(const QString& caption, TControlDef amount) { return Row(caption, {std::move(amount)}); }

}  // namespace

TFm990Part11_12::TFm990Part11_12(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part11_12"_s);
    setWindowTitle(u"TFm990Part11_12"_s);
    HelpContext = 110;
    InsContext = 9008;

    BuildPage(this, Page(u"990, Part XI"_s, {
        Section(u"Reconciliation of Net Assets"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            AmountLine(u"1  Total revenue (must equal Part VIII, column (A), line 12)"_s,
                       Amount(u"SEdit20"_s, kNClcDm + u"cervTotal"_s).Display()),
            AmountLine(u"2  Total expenses (must equal Part IX, column (A), line 25)"_s,
                       Amount(u"SEdit1"_s, kNClcDm + u"soFuncExp.Total.#0"_s).Display()),
            AmountLine(u"3  Revenue less expenses. Subtract line 2 from line 1"_s,
                       Amount(u"SEdit2"_s, kNClcDm + u"ceNARevLessExpense"_s).Display()),
            AmountLine(u"4  Net assets or fund balances at beginning of year"_s,
                       Amount(u"SEdit3"_s, kNClcDm + u"cc3IVNetAssetsA"_s).Display()),
            AmountLine(u"5  Net unrealized gains (losses) on investments"_s,
                       Amount(u"SEdit9"_s, kNClcDm + u"ceNetUnrealGL"_s)),
            AmountLine(u"6  Donated services and use of facilities"_s,
                       Amount(u"SEdit10"_s, kNClcDm + u"ceDonateSvcFac"_s)),
            AmountLine(u"7  Investment expenses"_s, Amount(u"SEdit11"_s, kNClcDm + u"ceInvExp"_s)),
            AmountLine(u"8  Prior period adjustments"_s, Amount(u"SEdit12"_s, kNClcDm + u"cePriorPerAdj"_s)),
            Row(u"9  Other changes in net assets or fund balances (Schedule O)"_s,
                {Amount(u"SEdit4"_s, kNClcDm + u"ceNAOtherChanges"_s),
                 Edit(u"SEdit5"_s).Read().Chars(10).To(&SEdit5).Detail(u"SpeedButton1"_s).EnterDetail([this](TSEdit*) {
                     // The marker edit has no element; its detail button opens the explanation
                     // editor.
                     SpeedButton1Click();
                 })}),
            AmountLine(u"10 Net assets or fund balances at end of year (lines 3 - 9)"_s,
                       Amount(u"SEdit6"_s, kNClcDm + u"ceNATotal"_s).Display()),
            AmountLine(u"    Part X, line 32, column (B)"_s,
                       Amount(u"SEdit7"_s, kNClcDm + u"cc3IVNetAssetsB"_s).Display()),
            AmountLine(u"    Needed to balance"_s, Amount(u"SEdit8"_s, kNClcDm + u"ceNAToBalance"_s).Display()),
        }),
    }));
}

void TFm990Part11_12::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    UpdateAttached(!TProgramNote(DmFed->soNotes, -1).GetExplanation(kReconcileChangesKey).isEmpty(), SEdit5);
    TPageForm::PageTurn(sender);
}

void TFm990Part11_12::Recalculate(QObject*) { DmNClc->RecalcAll(); }

void TFm990Part11_12::SpeedButton1Click()
{
    TExplanation editor(u"Reconciliation changes in net assets or fund balances"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // The explanation is kept under the record name Reconcil with kReconcileChangesKey.
    editor.AddThisNoteRecord(u"Reconcil"_s, kReconcileChangesKey, QString());
    editor.ShowOne(SEdit5);
}
