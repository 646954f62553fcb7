/*
 * Builds a modal dialog that lists the schedule's foreign corporations beside seven single-line
 * code buttons, and reports the choice through PickIndex and Code. The constructor builds the page
 * and collects the code buttons in FCodeButtons in a fixed order. QoDialogShow clears Code, hides
 * every code button when the caller set PickIndex to -2, enables the branch and high-tax buttons
 * by the current category, and fills the list. A code button stores its code and closes as OK.
 * QoDialogClose then keeps that code, or takes the selected row when no code was chosen, and
 * clears both on any other result.
 */
#include "modules/foreign/f1118/Dg1118PickCorp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

TFmDg1118PickCorp::TFmDg1118PickCorp(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118PickCorp"_s);
    setWindowTitle(u"Form 1118 - Select a Foreign Corporation"_s);
    HelpContext = 21099;
    // Each code button stores `written`, which can differ from its caption (the "Sec 863b" button
    // writes "863(B)"), and then closes through CodeClick.
    const auto code = [this](const QString& name, const QString& caption, const QString& written,
                             const QString& hint = {}) {
        return Button(name, caption).WithHint(hint).Pressed([this, written](QAbstractButton*) { CodeClick(written); });
    };
    BuildPage(this, Page(QString(), {Section(QString(), {
        Note(u"EIN or Reference ID\tName"_s),
        Row({List(u"ls"_s, {16, 54}).Rows(10).To(&ls).DblClick([this](TRkTabbedListBox*) { OkClick(); })}).Across(),
        Row(u"Or a single line:"_s,
            {code(u"bbB2G"_s, u"B2G"_s, u"B2G"_s, u"Branch Income to General Income"_s),
             code(u"bbG2B"_s, u"G2B"_s, u"G2B"_s, u"General Income to Branch Income"_s),
             code(u"bbHTKO"_s, u"HTKO"_s, u"HTKO"_s, u"High Taxed Kickout Income"_s),
             code(u"bbNOL"_s, u"NOL"_s, u"NOL"_s), code(u"bbRIC"_s, u"RIC"_s, u"RIC"_s),
             code(u"bbSec863b"_s, u"Sec 863b"_s, u"863(B)"_s), code(u"bbSec951A"_s, u"Sec 951A"_s, u"951A"_s)}),
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); })}),
    })}));
    // The order must match the constructor's rows, because QoDialogShow addresses B2G, G2B and
    // HTKO as indexes 0, 1 and 2.
    for (const char16_t* name : {u"bbB2G", u"bbG2B", u"bbHTKO", u"bbNOL", u"bbRIC", u"bbSec863b", u"bbSec951A"})
        FCodeButtons << findChild<QAbstractButton*>(QString::fromUtf16(name));
}

TFmDg1118PickCorp::~TFmDg1118PickCorp() = default;

void TFmDg1118PickCorp::QoDialogShow()
{
    // Cleared on every show so that a code left from an earlier show does not turn a corporation
    // pick into a code pick.
    Code.clear();
    // -2 is the caller asking for corporations only. It is reset to -1 so that the close reads as
    // "none picked" until a row is chosen.
    if (PickIndex == -2) {
        for (QAbstractButton* button : FCodeButtons)
            ControlVisible(button, false);
        PickIndex = -1;
    }
    const QString category = Dm1118->ce1118CurrCategory->Text();
    // B2G and G2B share one qualification test, so they are always enabled together.
    EnableControl(FCodeButtons[0], Dm1118->QualifyingB2GCategory(category));
    EnableControl(FCodeButtons[1], Dm1118->QualifyingB2GCategory(category));
    EnableControl(FCodeButtons[2], Dm1118->QualifyingHTKOCategory(category));
    TCalcSchedule* corps = Dm1118->so1118Corp;
    // Each line is the EIN or reference ID, the name and the trimmed ID, separated by tabs; with
    // no EIN the line starts with a tab, as in "\tNordhavn ApS\t1".
    F1118::FillList(ls, corps, [corps](int row) {
        return Dm1118->GetEINorRefID(row) + u"\t"_s + corps->GetSchItem(row, u"Name")->Text() + u"\t"_s +
               corps->GetSchItem(row, u"ID")->Text().trimmed();
    });
}

void TFmDg1118PickCorp::CodeClick(const QString& code)
{
    // Code is set before OkClick so that QoDialogClose sees a code and leaves PickIndex alone.
    Code = code;
    OkClick();
}

void TFmDg1118PickCorp::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // Result 2 is the path taken by OK, a double click and the code buttons; Cancel takes the
    // other branch.
    if (ResultByte() != 2) {
        Code.clear();
        PickIndex = -1;
    } else if (Code.isEmpty()) {
        // With a code chosen, PickIndex keeps its earlier value; in the tests that is -1 even when
        // row 1 is selected.
        PickIndex = F1118::SelectedRow(ls);
    }
}
