/*
 * Shows Form 1118 Schedule C for the Schedule A row that F1118Sch::CurrentSchARow names, with its
 * entries bound to columns of that row through kSchCRow. The constructor builds the page and wires
 * the group combo, the four subsection boxes and the Foreign Corporations button. PageTurn enables
 * the row entries only when a current row exists, then shows the corporation or code with its
 * currency and unit, refills the group list and sets the group and subsection labels from the row.
 * Only after that does it hand on to TFm1118Page::PageTurn. Later combo changes, list close-ups
 * and box clicks refresh the same two labels.
 */
#include "modules/foreign/f1118/U1118SchC.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchParts.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFm1118SchC(u"TFm1118SchC", [](QWidget* p) -> QWidget* { return new TFm1118SchC(p); });

// Bound controls append a column name to this prefix, so "SchCNetFrgnInc" binds to
// Dm1118.so1118.soSchAandSchB.SchCNetFrgnInc.
const QString kSchCRow = u"Dm1118.so1118.soSchAandSchB."_s;
// A group typed into the combo is a code; a longer text is no code to look up.
constexpr int kSchCGroupCodeChars = 10;

}  // namespace

TFm1118SchC::TFm1118SchC(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchC"_s, 20214)
{
    // Builds one subsection box. All four write the one SchCSubsec column, each storing its own
    // digit when checked, and share the SchCSubsec group, so checking "2" stores "2" and leaves
    // the other boxes unchecked.
    const auto subsec = [this](const QString& value, const QString& caption) {
        return Check(u"cbSchCSubsec"_s + value, kSchCRow + u"SchCSubsec"_s, caption)
            .Checked(value)
            .Group(u"SchCSubsec"_s)
            .Click([this](TQoCheckBox* box) { SubsecClick(box); });
    };

    // The Lines section is named lbLines so PageTurn can find it and treat the controls after it
    // as the row's entries.
    BuildPage(this, Page(u"Schedule C (Form 1118)"_s, {
        Section(u"Tax Deemed Paid w Respect to Sec 951(a)(1) Inclusions"_s, {
            Note(u"by Domestic Corporation Filing Return (Section 960(a))"_s),
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbHeader"_s)}),
            Row(u"Foreign corporation:"_s, {Label(u"lbCode"_s).To(&lbCode), Label(u"lbName"_s).To(&lbName)}),
            Row({Button(u"btForeignCorps"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
                ForeignCorporationsClick();
            })}),
        }),
        Section(u"Lines 4 through 10"_s, {
            Row(u"4  Functional currency"_s, {Edit(u"edFuncCurr"_s).Display().Chars(4).To(&edFuncCurr),
                                               Label(u"lbFuncCurrName"_s).To(&lbFuncCurrName)}),
            Row(u"5a  Subpart F income group (Reg. sec. 1.960-1(d)(2)(ii)(B)(2))"_s,
                {Combo(u"cbSchCSubpartFGroup"_s, kSchCRow + u"SchCSubpartFGroup"_s, {})
                     .Mapped()
                     .Chars(40)
                     .To(&cbSchCSubpartFGroup)
                     .Change([this](TQoComboBox* combo) {
                         ShowGroupDescription(combo->Calc() ? combo->Calc()->Text() : QString());
                     })}),
            Row({Label(u"lbGroupDescription"_s).To(&lbGroupDescription)}),
            Row(u"5b  Reg. sec. 1.904-4(c)(3)"_s, {subsec(u"1"_s, u"subsec (i)"_s), subsec(u"2"_s, u"subsec (ii)"_s),
                                                   subsec(u"3"_s, u"subsec (iii)"_s), subsec(u"4"_s, u"subsec (iv)"_s)}),
            Row({Label(u"lbSubsecText"_s).To(&lbSubsecText)}),
            Row(u"5c  Unit"_s, {Edit(u"edUnit"_s).Display().Chars(36).To(&edUnit)}),
            Row(u"6  Net income in income group (functional currency)"_s,
                {Amount(u"edSchCNetFrgnInc"_s, kSchCRow + u"SchCNetFrgnInc"_s)}),
            Row(u"7  Current year taxes for income group (U.S. dollars)"_s,
                {Amount(u"edSchCCYTaxes"_s, kSchCRow + u"SchCCYTaxes"_s)}),
            Row(u"8a  Subpart F inclusion (functional currency)"_s,
                {Amount(u"edSchCFrgnInclusion"_s, kSchCRow + u"SchCFrgnInclusion"_s)}),
            Row(u"8b  Subpart F inclusion (U.S. dollars)"_s,
                {Amount(u"edSchCInclusion"_s, kSchCRow + u"SchCInclusion"_s)}),
            Row(u"9  Divide line 8a by line 6"_s, {Edit(u"edSchCDivide"_s, kSchCRow + u"SchCDivide"_s).Display().Chars(12)}),
            Row(u"10  Tax deemed paid. Multiply line 7 by line 9"_s,
                {Amount(u"edSchCDeemedPaid"_s, kSchCRow + u"SchCDeemedPaid"_s).Display()}),
        }).Named(u"lbLines"_s),
    }));
    FindFrameLabels();
    // Found by name after the build, because the named section label gets no To binding as the
    // other labels do.
    lbLines = FindControl<QLabel>(this, u"lbLines"_s);
    lbGroupDescription->setWordWrap(true);
    lbSubsecText->setWordWrap(true);
    // A group of the preparer's own may be typed.
    cbSchCSubpartFGroup->SetStyle(csDropDown);
    // Closing the drop-down, whether a group was picked or typed, looks the text up through
    // GroupCloseUp.
    cbSchCSubpartFGroup->OnCloseUp = [this](TQoComboBox*) { GroupCloseUp(); };
}

TFm1118SchC::~TFm1118SchC() = default;

void TFm1118SchC::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // Entries need the Schedule A row they belong to.
    F1118::EnableDetail(F1118::ControlsBetween(this, lbLines, nullptr,
                                               F1118::ckEdits | F1118::ckChecks | F1118::ckCombos | F1118::ckSpeeds),
                        F1118Sch::CurrentSchARow() >= 0);
    ShowCorporation();
    cbSchCSubpartFGroup->SetItems(Dm1118->GetAllSchCIncomeGroupNames(true));
    TCalcSchedule* rows = F1118Sch::SchARows();
    const int row = F1118Sch::CurrentSchARow();
    // Reads one column of the current row. With no current row it yields an empty string, which
    // leaves the group description blank.
    const auto cell = [&](QStringView column) {
        return row >= 0 ? rows->GetSchItem(row, column)->Text() : QString();
    };
    ShowGroupDescription(cell(u"SchCSubpartFGroup"));
    lbSubsecText->setText(Dm1118->GetSchCSubsectionText(cell(u"SchCSubsec")));
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchC::ShowCorporation()
{
    TCalcSchedule* rows = F1118Sch::SchARows();
    const int row = F1118Sch::CurrentSchARow();
    F1118Sch::ShowIdentification(rows, row, lbCode, lbName);
    QString currency;
    QString unit;
    if (row >= 0) {
        // A row with a single-line code takes its currency from its own FuncCurrCode and shows no
        // unit. A corporation row takes the corporation's currency and its unit name. So a code
        // row holding EUR shows EUR, while a corporation row holding EUR whose corporation uses
        // GBP shows GBP.
        if (!rows->GetSchItem(row, u"SingleLineCode")->Text().trimmed().isEmpty()) {
            currency = rows->GetSchItem(row, u"FuncCurrCode")->Text().trimmed();
        } else {
            currency = Dm1118->GetCorpCurrency(rows->GetSchItem(row, u"CorpID")->Text()).trimmed();
            unit = F1118Sch::UnitName(F1118Sch::CorpRowOf(rows, row));
        }
    }
    edFuncCurr->setText(currency);
    // The currency name is looked up only for a non-empty code, so a row without a currency leaves
    // both fields blank.
    lbFuncCurrName->setText(currency.isEmpty() ? QString() : Dm1118->GetCurrencyName(currency));
    edUnit->setText(unit);
}

// Each line of the full group list is a code, a tab and a description. The first line whose
// trimmed code equals the trimmed input wins, and its description is shown untrimmed. An empty
// input, or a code no line carries, clears the label.
void TFm1118SchC::ShowGroupDescription(const QString& code)
{
    QString description;
    const QString wanted = code.trimmed();
    if (!wanted.isEmpty())
        for (const QString& line : Dm1118->GetAllSchCIncomeGroupNames(false))
            if (line.section(u'\t', 0, 0).trimmed() == wanted) {
                description = line.section(u'\t', 1, 1);
                break;
            }
    lbGroupDescription->setText(description);
}

void TFm1118SchC::GroupCloseUp()
{
    const QString text = cbSchCSubpartFGroup->currentText();
    // Only texts of at most kSchCGroupCodeChars characters are looked up. A 10-character text sets
    // or clears the description; an 11-character one leaves whatever was shown.
    if (text.size() <= kSchCGroupCodeChars)
        ShowGroupDescription(text);
}

void TFm1118SchC::SubsecClick(TQoCheckBox* box)
{
    // Read from the element: the box may not show its new state yet.
    const QString value = box && box->Calc() ? box->Calc()->Text() : QString();
    // There are three outcomes. If the element holds this box's value, its text is shown. If the
    // element is blank, as after unchecking, the label clears. If it holds another box's value,
    // the label is left alone.
    if (TQoCheckBox::SameAnswer(value, box->CheckedValue))
        lbSubsecText->setText(Dm1118->GetSchCSubsectionText(box->CheckedValue));
    else if (value.trimmed().isEmpty())
        lbSubsecText->clear();
}

void TFm1118SchC::ForeignCorporationsClick()
{
    // Making the row's corporation current first makes the dialog open on it, and ShowCorporation
    // afterwards picks up any rename made there.
    F1118Sch::MakeRowCorpCurrent();
    F1118::ShowForeignCorporations(this);
    ShowCorporation();
}
