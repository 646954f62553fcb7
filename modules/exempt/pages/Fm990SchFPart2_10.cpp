/*
 * Builds the Schedule F grants page for Parts II and III, binds it to the grant schedule, and
 * enables each grant's controls by the kind stored in its row. The constructor lays out two
 * accounting-method indicators, then the grant list, then controls bound to columns of
 * Dm990SchF.soSchFp2Grants. It also gathers three control groups. FInputs goes to the list binder
 * in PageTurn. FAnyKind opens once the row has any kind, and FIndividualOnly opens only for
 * individuals. PageTurn and Recalculate both finish with EnableLSedits, so the enabling follows
 * the current row after every turn and recalculation.
 */
#include "modules/exempt/pages/Fm990SchFPart2_10.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the same name the constructor gives the page, so the page can be
// created by that name with a parent.
const TVelmoClass RegisteredFm990SchFPart2_10(u"TFm990SchFPart2_10",
                             [](QWidget* parent) -> QWidget* { return new TFm990SchFPart2_10(parent); });

// Prefix for the grant row's bindings: kSchFGrant + "Region" names the Region column of the
// current grant, "Dm990SchF.soSchFp2Grants.Region".
const QString kSchFGrant = u"Dm990SchF.soSchFp2Grants."_s;
// Serves both as the combo's width in characters and as the most its typed text can hold. Typing
// "Hand-delivered vouchers by staff" stores "Hand-delivered voucher", which is its first 22
// characters.
constexpr int kMannerLength = 22;

}  // namespace

TFm990SchFPart2_10::TFm990SchFPart2_10(QWidget* parent)
    : TFm990SchFPage(parent, u"TFm990SchFPart2_10"_s, u"B"_s)
{
    // All three kind boxes bind the one SourceCbox column and differ only in the value they store.
    // The column holds a single value, so the last box clicked decides the kind: "TaxExempt",
    // "Organization" or "Individual".
    const auto kind = [](const QString& name, const QString& value, const QString& caption) {
        return Check(name, kSchFGrant + u"SourceCbox"_s, caption).Checked(value).Group(u"SourceCbox"_s);
    };
    // Purpose, region and cash amount are the three columns the list line shows. Leaving any of
    // them calls ListFieldExit so the line is redrawn from the row.
    const auto feedsLine = [this](TSEdit*) { ListFieldExit(); };

    std::vector<TRowDef> rows{
        Row(u"Part II accounting method"_s,
            {Indicator(u"edAcctMeth2"_s, u"sbAcctMeth2"_s, &edAcctMeth2, [this] { sbAcctMeth2Click(); })}),
        Row(u"Part III accounting method and estimated number of recipients"_s,
            {Indicator(u"edAcctMeth3"_s, u"sbAcctMeth3"_s, &edAcctMeth3, [this] { sbAcctMeth3Click(); })}),
    };
    // The list rows, with tab stops at 42 and 70, are moved in after the two indicators and before
    // the grant's own controls.
    for (TRowDef& row : ListRows({42, 70}))
        rows.push_back(std::move(row));
    // Each row is copied out of the initializer list, because its elements are const, and the copy
    // is then moved into rows.
    for (TRowDef row : {
            Row(u"Grant to:"_s,
                {kind(u"QoCheckBox5"_s, u"TaxExempt"_s,
                      u"Recognized charities by foreign country, or recognized tax-exempt by IRS, or provided "
                      u"501(c)(3) equivalency letter"_s).To(&QoCheckBox5),
                 kind(u"QoCheckBox6"_s, u"Organization"_s, u"Organizations outside the U.S."_s).To(&QoCheckBox6),
                 kind(u"QoCheckBox7"_s, u"Individual"_s, u"Individuals outside the U.S."_s).To(&QoCheckBox7)}),
            Row(u"Purpose of grant (for Organizations) or Type of grant or assistance (for Individuals)"_s,
                {Edit(u"SEdit9"_s, kSchFGrant + u"PurpOrType"_s).Length(35).To(&SEdit9).Exit(feedsLine)})
                .Named(u"GenLabel8"_s),
            Row(u"Region"_s, {Edit(u"SEdit10"_s, kSchFGrant + u"Region"_s).Length(35).To(&SEdit10).Exit(feedsLine)})
                .Named(u"GenLabel10"_s),
            Row(u"Number of recipients"_s, {Edit(u"SEdit11"_s, kSchFGrant + u"NumRecips"_s).Type(ftOrdinal).Length(9)})
                .Named(u"GenLabel11"_s),
            Row(u"Amount of cash grant"_s,
                {Amount(u"SEdit12"_s, kSchFGrant + u"CashGrant"_s).Chars(14).To(&SEdit12).Exit(feedsLine)})
                .Named(u"GenLabel12"_s),
            Row(u"Manner of cash disbursement"_s,
                {Combo(u"QoComboBox1"_s, kSchFGrant + u"ManCashDisp"_s,
                       {u"cash payment"_s, u"money order"_s, u"electronic fund"_s, u"wire transfer"_s, u"check"_s,
                        u"other bank transaction"_s})
                     .Chars(kMannerLength)})
                .Named(u"GenLabel13"_s),
            Row(u"Amount of non-cash assistance"_s,
                {Amount(u"SEdit14"_s, kSchFGrant + u"NonCashGrant"_s).Chars(14)})
                .Named(u"GenLabel14"_s),
            Row(u"Description of non-cash assistance"_s, {Edit(u"SEdit15"_s, kSchFGrant + u"DescNonCash"_s).Length(35)})
                .Named(u"GenLabel15"_s),
            Row(u"Method of valuation (book, FMV, appraisal, other)"_s,
                {Edit(u"SEdit16"_s, kSchFGrant + u"MethValuate"_s).Length(35)})
                .Named(u"GenLabel16"_s),
            Row(u"Part II line 2: recognized charities; line 3: other organizations"_s,
                {Edit(u"SEdit21"_s, u"Dm990SchF.ceTotTaxExempt"_s).Type(ftOrdinal).Display().Chars(6),
                 Edit(u"SEdit22"_s, u"Dm990SchF.ceTotOrganization"_s).Type(ftOrdinal).Display().Chars(6)}),
         })
        rows.push_back(std::move(row));
    // BuildPage creates the controls and fills the pointers given to To(). The FindControl and
    // FindControls calls below depend on it having run first.
    BuildPage(this, QuestionsAbove(Page(u"Schedule F (Form 990)"_s, {
        Heading(),
        Section(u"Parts II and III  Grants and Other Assistance to Organizations, Entities and Individuals Outside "
                u"the United States"_s, rows),
    })));
    // The manner is one of the usual ways or the preparer's own words.
    if (auto* manner = FindControl<TQoComboBox>(this, u"QoComboBox1"_s)) {
        // csDropDown makes the combo editable. lineEdit() is checked because it is only there once
        // the combo takes typed text.
        manner->SetStyle(csDropDown);
        if (manner->lineEdit())
            manner->lineEdit()->setMaxLength(kMannerLength);
    }
    // The grant's input controls, handed to the list binder by StartList on each page turn.
    FInputs = FindControls(this, {u"QoCheckBox5", u"QoCheckBox6", u"QoCheckBox7", u"SEdit9", u"SEdit10", u"SEdit11",
                                  u"SEdit12", u"QoComboBox1", u"SEdit14", u"SEdit15", u"SEdit16"});
    // Each label is listed with its field, so both are disabled together. The number of recipients
    // and its label are left out; they have their own group.
    FAnyKind = FindControls(this, {u"GenLabel8", u"SEdit9", u"GenLabel10", u"SEdit10", u"GenLabel12", u"SEdit12",
                                   u"GenLabel13", u"QoComboBox1", u"GenLabel14", u"SEdit14", u"GenLabel15",
                                   u"SEdit15", u"GenLabel16", u"SEdit16"});
    // Enabled only when the grant's kind is Individual.
    FIndividualOnly = FindControls(this, {u"GenLabel11", u"SEdit11"});
}

void TFm990SchFPart2_10::PageTurn(QObject* sender)
{
    // Each note key is paired with the indicator that shows whether its explanation is attached.
    ShowIndicators({{&TDm990SchF::NotRequiredKey, SEdit25}, {&TDm990SchF::PartIIAcctMethKey, edAcctMeth2},
                    {&TDm990SchF::PartIIIAcctMethKey, edAcctMeth3}});
    // The list line is PurpOrType left-aligned, then Region and CashGrant right-aligned in 8
    // characters, tab-separated. For example, "Disaster relief\tCentral America\t  45,000" pads
    // the 6-character amount to 8.
    StartList(Dm990SchF->soSchFp2Grants, u"%-s\t%8s\t%8s"_s, {u"PurpOrType"_s, u"Region"_s, u"CashGrant"_s},
              {SEdit9, SEdit10, SEdit12}, FInputs);
    TPageForm::PageTurn(sender);
    // Runs after the base PageTurn so the enabling matches the row now shown.
    EnableLSedits();
}

void TFm990SchFPart2_10::Recalculate(QObject*)
{
    // Recalculates with the Part II schedule passed in. The enabling is then redone, because a
    // click on a kind box arrives here.
    Dm990SchF->CalculateAllSchedules(Dm990SchF->csSchFPart2.get());
    EnableLSedits();
}

bool TFm990SchFPart2_10::Answered(const TQoCheckBox* box) const
{
    // Read from the row, not the box: a click raises the recalculation
    // before the box shows its new state.
    if (Dm990SchF->soSchFp2Grants->RowCount() == 0 || !box->Calc())
        return false;
    // With at least one grant and a bound box, the row's stored kind is compared with the value
    // this box stores when checked.
    return TQoCheckBox::SameAnswer(box->Calc()->Text(), box->CheckedValue);
}

void TFm990SchFPart2_10::EnableLSedits()
{
    // Individual implies a kind. Individual enables both groups, Organization or TaxExempt enables
    // only FAnyKind, and no kind disables both. The kind boxes are in neither group, so they stay
    // enabled, and disabled controls keep their values.
    const bool individual = Answered(QoCheckBox7);
    const bool anyKind = individual || Answered(QoCheckBox5) || Answered(QoCheckBox6);
    for (QWidget* control : FAnyKind)
        EnableControl(control, anyKind);
    for (QWidget* control : FIndividualOnly)
        EnableControl(control, individual);
    // Delete follows the number of lines in the list, so it is off once the last grant is gone.
    EnableControl(bbDelete, ls->count() > 0);
}

void TFm990SchFPart2_10::sbAcctMeth2Click()
{
    // Uses the same key and indicator that PageTurn pairs for Part II, so the indicator reflects
    // the note edited here.
    EditNote(u"Accounting method"_s, TDm990SchF::PartIIAcctMethKey, edAcctMeth2);
}

void TFm990SchFPart2_10::sbAcctMeth3Click()
{
    // The Part III counterpart of sbAcctMeth2Click, with its own key and indicator.
    EditNote(u"Accounting method and estimated number of recipients"_s, TDm990SchF::PartIIIAcctMethKey, edAcctMeth3);
}
