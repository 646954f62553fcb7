/*
 * Fills in the shared K-2 grid page for the section 743(b) income adjustments, with 951A, FB, GEN
 * and PAS under "Foreign Source". Above the grid, a button opens the return's notes editor on one
 * note group, where each property's basis adjustment is kept as an amount. A display edit shows
 * those amounts' total. The total is refreshed at every page turn and again after the editor
 * closes, so edits made elsewhere show up too.
 */
#include "modules/foreign/k2/U1065K2OthTax.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Notes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFm1065K2OthTax(u"TFm1065K2OthTax",
                                            [](QWidget* p) -> QWidget* { return new TFm1065K2OthTax(p); });

// The group the editor both loads and shows; the test's other-group notes stay out of it.
const QString OthTax_NoteGroup = u"K2Sec743bBasisAdj"_s;

// When DmFed is absent this yields null, and BitBtn1Click then skips the editor.
TCalcSchedule* OthTax_Notes() { return DmFed ? DmFed->soNotes : nullptr; }

}  // namespace

TFm1065K2OthTax::TFm1065K2OthTax(QWidget* parent)
    : TFmK2GridPage(parent, u"TFm1065K2OthTax"_s, u"OthTax"_s, DmSchK2->soK2OthTax)
{
    // "&&" shows a literal ampersand on the button, where a single "&" would mark a mnemonic.
    // To(&edNoteTot) sets the member once the page is built, so edNoteTot is usable only after
    // this call. The two reserved lines follow the grid.
    BuildGridPage(u"Section 5 - Other Tax Information"_s,
                  {Row({Button(u"BitBtn1"_s, u"Basis adjustment: Property details && amounts"_s)
                            .Pressed([this](QAbstractButton*) { BitBtn1Click(); }),
                        Amount(u"edNoteTot"_s)
                            .Length(9)
                            .Display()
                            .WithHint(u"Total of the basis adjustments"_s)
                            .To(&edNoteTot)})},
                  {Row(u"3  Reserved"_s, {}), Row(u"4  Reserved"_s, {})});
}

TFm1065K2OthTax::~TFm1065K2OthTax() = default;

TclcK2Grid* TFm1065K2OthTax::Calculator() const { return DmSchK2->clcOthTax.get(); }

void TFm1065K2OthTax::CreateAllRecs() { DmSchK2->CreateAllOthTaxRecs(); }

const std::vector<TK2GridLine>& TFm1065K2OthTax::Lines() const
{
    static const std::vector<TK2GridLine> lines = {
        {u"1"_s, u"Section 743(b) positive income adjustment"_s, u"edPos"_s, TclcK2OthTax::K2_LineID.value(0)},
        {u"2"_s, u"Section 743(b) negative income adjustment"_s, u"edNeg"_s, TclcK2OthTax::K2_LineID.value(1)},
    };
    return lines;
}

const std::vector<TK2GridColumn>& TFm1065K2OthTax::Columns() const
{
    // Six entry columns: each of the two lines takes 6 + 1 rows with its total, 14 in all.
    static const std::vector<TK2GridColumn> columns = ColumnsWith({u"951A"_s, u"FB"_s, u"GEN"_s, u"PAS"_s});
    return columns;
}

void TFm1065K2OthTax::PageTurn(QObject* sender)
{
    // The total is refreshed before the base turn, since notes can change while another page is
    // shown.
    ShowNoteTotal();
    TFmK2GridPage::PageTurn(sender);
}

void TFm1065K2OthTax::sbPosOthClick() { ShowOtherCat(u"1"_s); }

void TFm1065K2OthTax::sbNegOthClick() { ShowOtherCat(u"2"_s); }

void TFm1065K2OthTax::ShowNoteTotal()
{
    // DisplayText formats the sum for the edit: notes of 1500, -200 and 12 show as "1,312".
    edNoteTot->setText(edNoteTot->DisplayText(QString::number(TDmSchK2::GetSec743bBasisAdjTotal(OthTax_Notes()))));
}

// Static so that it can be handed to the editor as a plain function pointer.
void TFm1065K2OthTax::AdjustSec734bNoteControls(TFmNoteGroupEditor* notes) { notes->PutExtraFieldBesideDescription(); }

void TFm1065K2OthTax::BitBtn1Click()
{
    // The total below is refreshed even when there is no notes table.
    if (TCalcSchedule* notes = OthTax_Notes()) {
        TExplanation explanation(u"Sec 743(b) basis adjustments: property detail & amounts"_s, this);
        explanation.SetNotesTable(notes);
        explanation.SetExtraField(u"Amount2"_s, 9, u"Basis adjustment:"_s, true);
        explanation.SetLayoutCallback(&TFm1065K2OthTax::AdjustSec734bNoteControls);
        // The group's records are loaded before the group is shown, so the editor opens with the
        // existing adjustments.
        explanation.AddAllGroupRecords(OthTax_NoteGroup);
        explanation.ShowGroup(OthTax_NoteGroup);
    }
    // This runs after the modal editor returns; a cancelled editor leaves the notes and so the
    // total unchanged.
    ShowNoteTotal();
}
