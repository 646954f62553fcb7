#include "modules/exempt/pages/Fm990Part1.h"

#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/PageJump.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Static object pairing the class name with a factory that builds the page under a given parent
// widget.
const TVelmoClass RegisteredFm990Part1(u"TFm990Part1", [](QWidget* parent) -> QWidget* { return new TFm990Part1(parent); });

// A count of people: whole numbers only.
TControlDef PeopleCount(const QString& name, const QString& element) { return Edit(name, kNClcDm + element).Type(ftOrdinal).Chars(13); }

// The place of an amount a line does not have in that column, so that the
// columns stay under their headings.
TControlDef ColumnGap(const QString& name) { return Label(name); }

}  // namespace

TFm990Part1::TFm990Part1(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part1"_s);
    setWindowTitle(u"TFm990Part1"_s);
    HelpContext = 25;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    InsContext = 9006;

    // The detail key and button of a line shown from another page turn to it.
    const auto to = [this](TQoformInfo* TNDescriptors::*page) {
        // The member pointer is captured by value, so each line's handler keeps its own target
        // page after the outer lambda has returned.
        return [this, page](TSEdit* own) { JumpTo(page, own); };
    };
    // A current-year line computed elsewhere: read-only, with a detail button that turns to the
    // page where it is entered.
    const auto shown = [&to](const QString& name, const QString& element, const QString& button,
                             TQoformInfo* TNDescriptors::*page) {
        return NClcMoney(name, element).Read().Detail(button).EnterDetail(to(page));
    };
    // Same as shown, for counts of people rather than money.
    const auto count = [&to](const QString& name, const QString& element, const QString& button,
                             TQoformInfo* TNDescriptors::*page) {
        return PeopleCount(name, element).Read().Detail(button).EnterDetail(to(page));
    };
    // The column headings; section names the pair apart.
    const auto columns = [](const QString& section, const QString& prior, const QString& current) {
        // The labels are named by prefix plus section, e.g. lbLeftRevenue and lbRightRevenue; the
        // width pass at the end of the constructor finds them by those prefixes.
        return Row({Label(u"lbLeft"_s + section, prior), Label(u"lbRight"_s + section, current)});
    };
    using N = TNDescriptors;

    // In each two-amount row the first control falls under the left heading and the second under
    // the right, so prior-year edits come first; rows with Display on both sides are totals and
    // take no entry.
    BuildPage(this, Page(u"990, Part I    Summary of Return of Org Exempt from Income Tax"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear),
                 Check(u"cbHurricane"_s, kNClcDm + u"ceUseHurricaneDueDate"_s, u"Qualifies for FEMA filing relief"_s)
                     .To(&cbHurricane),
                 Label(u"lbDue"_s, u"Due on:"_s).To(&lbDue), Date(u"edDue"_s).Display().To(&edDue)}),
        }),
        Section(u"Activities & Governance"_s, {
            Row(u"1   Briefly describe the organization's mission"_s,
                {Edit(u"SEdit1"_s).Read().Chars(10).To(&SEdit1).Detail(u"speedbutton1"_s).EnterDetail([this](TSEdit*) {
                     // The mission edit has no element of its own; it marks whether a note exists,
                     // and its button opens the note editor.
                     speedbutton1Click();
                 })}),
            Row(u"2   Discontinued, or disposed of over 25% of net assets"_s,
                {Check(u"QoCheckBox1"_s, kNClcDm + u"ceSumDiscontinued"_s, QString()).Disabled()}),
            Row(u"3   Voting members of the governing body (Part VI, line 1a)"_s,
                {count(u"SEdit2"_s, u"cegvVotingMembers"_s, u"SpeedButton2"_s, &N::InputPart6)}),
            Row(u"4   Independent voting members (Part VI, line 1b)"_s,
                {count(u"SEdit3"_s, u"cegvIndependentVoters"_s, u"SpeedButton3"_s, &N::InputPart6)}),
            Row(u"5   Individuals employed in calendar year (Part V, line 2a)"_s,
                {count(u"SEdit4"_s, u"ceifW2Emp"_s, u"SpeedButton4"_s, &N::InputPart5)}),
            Row(u"6   Total number of volunteers (estimate if necessary)"_s,
                {PeopleCount(u"SEdit5"_s, u"ceSumNumVolunteers"_s)}),
            Row(u"7a  Unrelated business revenue (Part VIII, col. (C), line 12)"_s,
                {shown(u"SEdit6"_s, u"cervTotalUn"_s, u"SpeedButton5"_s, &N::InputPart8)}),
            Row(u"7b  Net unrelated business taxable income (Form 990-T)"_s,
                {NClcMoney(u"SEdit7"_s, u"ceSum990TIncome"_s)}),
        }),
        Section(u"Revenue"_s, {
            columns(u"Revenue"_s, u"Prior Year"_s, u"Current Year"_s),
            Row(u"8   Contributions and grants (Part VIII, line 1h)"_s,
                {NClcMoney(u"SEdit9"_s, u"ceSumContribPrior"_s),
                 shown(u"SEdit8"_s, u"cecntTotal"_s, u"SpeedButton6"_s, &N::InputPart8)}),
            Row(u"9   Program service revenue (Part VIII, line 2g)"_s,
                {NClcMoney(u"SEdit11"_s, u"ceSumPSRprior"_s),
                 shown(u"SEdit10"_s, u"cepsrTotal"_s, u"SpeedButton7"_s, &N::InputPart8)}),
            Row(u"10  Investment income (Part VIII, col. (A), lines 3, 4, 7d)"_s,
                {NClcMoney(u"SEdit13"_s, u"ceSumInvIncPrior"_s),
                 shown(u"SEdit12"_s, u"ceSumInvInc"_s, u"SpeedButton8"_s, &N::InputPart8)}),
            Row(u"11  Other revenue (Part VIII, col. (A), lines 5, 6d, 8c-11e)"_s,
                {NClcMoney(u"SEdit15"_s, u"ceSumOthRevPrior"_s),
                 shown(u"SEdit14"_s, u"ceSumOthRevenue"_s, u"SpeedButton9"_s, &N::InputPart8)}),
            Row(u"12  Total revenue - add lines 8 through 11"_s,
                {NClcMoney(u"SEdit17"_s, u"ceSumTotRevenuePrior"_s).Display(),
                 NClcMoney(u"SEdit16"_s, u"ceSumTotRevenue"_s).Display()}),
        }),
        Section(u"Expenses"_s, {
            columns(u"Expenses"_s, u"Prior Year"_s, u"Current Year"_s),
            Row(u"13  Grants and similar amounts paid (Part IX, lines 1-3)"_s,
                {NClcMoney(u"SEdit19"_s, u"ceSumGrantsPrior"_s),
                 shown(u"SEdit18"_s, u"ceSumGrants"_s, u"SpeedButton10"_s, &N::InputPart9)}),
            Row(u"14  Benefits paid to or for members (Part IX, line 4)"_s,
                {NClcMoney(u"SEdit21"_s, u"ceSumMemBenefitsPrior"_s),
                 shown(u"SEdit20"_s, u"ceSumMemBenefits"_s, u"SpeedButton11"_s, &N::InputPart9)}),
            Row(u"15  Salaries, other compensation, benefits (Part IX, 5-10)"_s,
                {NClcMoney(u"SEdit23"_s, u"ceSumSalariesPrior"_s),
                 shown(u"SEdit22"_s, u"ceSumSalaries"_s, u"SpeedButton12"_s, &N::InputPart9)}),
            Row(u"16a Professional fundraising fees (Part IX, line 11e)"_s,
                {NClcMoney(u"SEdit25"_s, u"ceSumPFprior"_s),
                 shown(u"SEdit24"_s, u"ceSumPF"_s, u"SpeedButton13"_s, &N::InputPart9)}),
            // Bound at page turn: calculated for the organizations that
            // report fundraising expenses in Part IX, entered by the others.
            Row(u"  b  Total fundraising expenses (Part IX, col. (D), line 25)"_s,
                {ColumnGap(u"lbGap16b"_s),
                 Amount(u"SEdit26"_s).To(&SEdit26).Detail(u"sb16b"_s).EnterDetail([this](TSEdit* own) {
                     // The button is hidden for organizations that are not c3, but the detail key
                     // can still fire, so the jump is checked here too.
                     if (DmNClc->c3())
                         JumpTo(&TNDescriptors::InputPart9, own);
                 })}),
            Row(u"17  Other expenses (Part IX, lines 11a-11d, 11f-24e)"_s,
                {NClcMoney(u"SEdit28"_s, u"ceSumOthExpPrior"_s),
                 shown(u"SEdit27"_s, u"ceSumOthExp"_s, u"SpeedButton15"_s, &N::InputPart9)}),
            Row(u"18  Total expenses. Add lines 13-17"_s,
                {NClcMoney(u"SEdit30"_s, u"ceSumTotExpPrior"_s).Display(),
                 NClcMoney(u"SEdit29"_s, u"ceSumTotExp"_s).Display()}),
            Row(u"19  Revenue less expenses. Subtract line 18 from line 12"_s,
                {NClcMoney(u"SEdit32"_s, u"ceSumRevLessExpPrior"_s).Display(),
                 NClcMoney(u"SEdit31"_s, u"ceSumRevLessExp"_s).Display()}),
        }),
        Section(u"Net Assets or Fund Balances"_s, {
            columns(u"NetAssets"_s, u"Beginning of Current Year"_s, u"End of Year"_s),
            Row(u"20  Total assets (Part X, line 16)"_s,
                {NClcMoney(u"SEdit34"_s, u"cc3IVTotAssetsA"_s).Display(),
                 shown(u"SEdit33"_s, u"cc3IVTotAssetsB"_s, u"SpeedButton18"_s, &N::InputBalSheet)}),
            Row(u"21  Total liabilities (Part X, line 26)"_s,
                {NClcMoney(u"SEdit36"_s, u"cc3IVTotLiabA"_s).Display(),
                 shown(u"SEdit35"_s, u"cc3IVTotLiabB"_s, u"SpeedButton19"_s, &N::InputBalSheet)}),
            Row(u"22  Net assets or fund balances. Line 20 less line 21"_s,
                {NClcMoney(u"SEdit38"_s, u"cc3IVNetAssetsA"_s).Display(),
                 NClcMoney(u"SEdit37"_s, u"cc3IVNetAssetsB"_s).Display()}),
        }),
    }));
    // Detail creates the button by name without a To binding, so it is looked up only after
    // BuildPage has made it.
    sb16b = FindControl<TSpeedButton>(this, u"sb16b"_s);

    // Counts read like the amounts beside them; the column headings and the
    // gaps take an amount's width so the columns line up.
    const int amountWidth = SEdit26->sizeHint().width();
    for (TSEdit* edit : findChildren<TSEdit*>())
        if (edit->FieldType == ftOrdinal)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Matches the heading pairs of all three two-column sections and the 16b gap, while lbYear and
    // lbDue keep their natural size. Word wrap lets a long heading such as Beginning of Current
    // Year break inside the amount width, and bottom alignment keeps its last line next to the
    // amounts.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(u"lbLeft"_s) || label->objectName().startsWith(u"lbRight"_s) ||
            label->objectName() == u"lbGap16b"_s) {
            label->setFixedWidth(amountWidth);
            label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            label->setWordWrap(true);
        }
}

// Hands the page and its speed-button helper to ShowMagGlass once the page is created.
void TFm990Part1::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990Part1::PageTurn(QObject* sender)
{
    TDmNClc& n = *DmNClc;
    const int year = n.ReturnYear();
    lbYear->setText(QString::number(year));
    // With no DmFed there is no notes table, so the marker is cleared instead of notes being read.
    UpdateAttached(DmFed && !TProgramNote(DmFed->soNotes, -1).GetExplanation(kMissionNoteKey).isEmpty(), SEdit1);

    // Stored for Recalculate, which must not show a due date on a visit where relief does not
    // apply.
    FRelief = QualifiesForFEMAFilingRelief();
    ControlVisible(cbHurricane, FRelief);
    // Earlier return years keep the hurricane wording; the caption given in the constructor holds
    // only until the first page turn.
    cbHurricane->SetCaption(year < 2022 ? u"Qualifies for Hurricane Relief"_s : u"Qualifies for FEMA filing relief"_s);
    // When relief applies, the label and date are left for ShowDueDate to show or hide according
    // to the answer.
    if (!FRelief)
        ControlsVisible({lbDue, edDue}, false);

    const bool c3 = n.c3();
    ControlVisible(sb16b, c3);
    // A c3 organization gets the calculated element and the line becomes a result; any other gets
    // the override element, which the preparer types.
    SEdit26->SetCalc(c3 ? n.ceSumC3FRExpense : n.ceSumC3FRExpenseOvr);
    SEdit26->SetResult(c3);
    // The base turn runs last, after the 16b binding and the visibility have been set.
    TPageForm::PageTurn(sender);
}

void TFm990Part1::Recalculate(QObject* sender)
{
    TDmNClc& n = *DmNClc;
    // RecalcAll runs first so that ShowDueDate reads the relief answer and the year end as just
    // recalculated.
    n.RecalcAll();
    // The due date moves only with the relief answer (and when the page is
    // shown); other entries leave the date the preparer sees alone.
    if (FRelief && (sender == this || sender == cbHurricane))
        ShowDueDate(n);
}

void TFm990Part1::ShowDueDate(const TDmNClc& n)
{
    // An unchecked box hides both the label and the date and leaves the old text in place.
    const bool relief = n.ceUseHurricaneDueDate->AsBoolean();
    ControlsVisible({lbDue, edDue}, relief);
    if (!relief)
        return;
    // The form key passed to FileIt switches with the return year.
    const QString form = n.ReturnYear() < 2023 ? u"1"_s : u"990"_s;
    // Without the 8868 module or its cs8868 record, the return counts as not extended.
    const bool extended = Dm8868 && Dm8868->cs8868 && Dm8868->cs8868->FileIt(form);
    // An extension passes 6 as GetDueDate's second argument; otherwise 0 is passed.
    edDue->setText(GetDueDate(n.ceFYEnd->AsDate(), extended ? 6 : 0, QString()));
}

void TFm990Part1::speedbutton1Click()
{
    // Without DmFed there is no notes table to edit, matching the guard in PageTurn.
    if (!DmFed)
        return;
    TExplanation editor(u"Organization's mission"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // Written under kMissionNoteKey, the same key PageTurn reads, so a saved note turns the marker
    // on at the next page turn.
    editor.AddThisNoteRecord(u"Part 1"_s, kMissionNoteKey, QString());
    editor.ShowOne(SEdit1);
}

void TFm990Part1::JumpTo(TQoformInfo* TNDescriptors::*page, TSEdit* own)
{
    // The member pointer picks the target descriptor out of the open return's forms; with no
    // return or no forms the call does nothing.
    if (AReturn && AReturn->Forms())
        JumpToPage(AReturn->Forms()->*page, {}, own);
}
