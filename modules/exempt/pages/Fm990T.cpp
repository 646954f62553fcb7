/*
 * Builds the Form 990-T input page for three layouts from one constructor, describing each line as
 * a row of controls bound to calc paths. The layouts differ in which lines exist, their captions,
 * and which controls are stored for later use. On a page turn, the page fills in the year captions
 * and shows or enables controls by whether the organization is taxed as a corporation or a trust.
 * Recalculate reruns DmNClc, then updates the trust tax-method marks, the relief due date and the
 * accounting-method controls. Detail keys and speed buttons go through Guard to handlers that
 * either jump to another input page or open a dialog and then recalculate and repaint.
 */
#include "modules/exempt/pages/Fm990T.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/NDates.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/PageJump.h"
#include "modules/exempt/pages/SchPageParts.h"
#include "modules/exempt/pages/Fm990TDialogs.h"
#include "modules/exempt/pages/FmDgProxyTax.h"
#include "modules/exempt/pages/T990Pages.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers each layout under its class name, so a page can be created from that name with a
// parent widget.
const TVelmoClass RegisteredFm990T(u"TFm990T", [](QWidget* parent) -> QWidget* { return new TFm990T(parent); });
const TVelmoClass RegisteredFm990T_21(u"TFm990T_21", [](QWidget* parent) -> QWidget* { return new TFm990T_21(parent); });
const TVelmoClass RegisteredFm990T_23(u"TFm990T_23", [](QWidget* parent) -> QWidget* { return new TFm990T_23(parent); });

// A figure that comes from a detail: read-only, but the detail key reaches it.
TControlDef Detailed(const QString& name, const QString& path, const QString& button, std::function<void()> open)
{
    // The edit takes no typing, but its detail key and its speed button named by button both call
    // open. The edit passed to the callback is ignored.
    return Amount(name, path).Chars(kT990AmountChars).Read().Detail(button).EnterDetail([open](TSEdit*) { open(); });
}
// Takes the caption before the name, so most labels can leave the name out.
TControlDef TextLabel(const QString& caption, const QString& name = {}) { return Label(name, caption); }

// The trust Schedule D's choice of tax method, "D" for the Schedule D
// worksheet; empty for the rate schedule.
QString TrustTaxMethod()
{
    // A missing path or a blank answer gives an empty string. Recalculate reads that as the rate
    // schedule: "D" marks Schedule D, an empty text marks the rate schedule, and any other text
    // marks neither.
    const ICalcElement* method = FindCalcPath(u"DmSchD.ce1041DTaxMethod");
    return method ? method->AsText().trimmed() : QString();
}

// The 8283 module's table of carryovers from earlier years.
TCalcSchedule* PriorYearCarryovers()
{
    // Gives null when the layer is missing or its soContribCO object is not a schedule.
    // ShowPYContrib is then handed null.
    TCalcComponent* layer = FindCalcLayer(u"Dm8283");
    return layer ? dynamic_cast<TCalcSchedule*>(layer->GetCalcObject(u"soContribCO")) : nullptr;
}

// The note key that the explanation editor writes and UpdateAcctMethNote reads. Both must use the
// same key for the indicator to find the note.
const QString AcctMethKey = u"TAcctMethChg"_s;

}  // namespace

// A function-local static, built on the first call and returned by reference. Every name in it is
// built on all three layouts, including SEdit10 and SEdit4, which the constructor keeps on each
// layout.
const QStringList& TFm990TPage::JumpTargets()
{
    static const QStringList names = {u"edSchA"_s, u"SEdit40"_s, u"SEdit56"_s, u"SEdit63"_s, u"SEdit52"_s,
                                      u"SEdit60"_s, u"SEdit8"_s,  u"SEdit36"_s, u"SEdit10"_s, u"SEdit11"_s,
                                      u"SEdit12"_s, u"SEdit13"_s, u"SEdit20"_s, u"SEdit28"_s, u"SEdit30"_s,
                                      u"ed2439"_s,  u"SEdit4"_s};
    return names;
}

TFm990TPage::TFm990TPage(QWidget* parent, const QString& className, TLayout layout) : TPageForm(parent), FLayout(layout)
{
    setObjectName(className);
    setWindowTitle(className);
    HelpContext = 43;
    InsContext = 9049;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Layout21 is neither y20 nor y23, so it takes the branches for a layout that is neither.
    const bool y20 = layout == Layout20;
    const bool y23 = layout == Layout23;
    // Wraps a member handler as a callback that runs through Guard. button does the same for a
    // speed button press, which ignores the pressed button.
    const auto on = [this](void (TFm990TPage::*handler)()) { return [this, handler] { Guard(handler); }; };
    const auto button = [&](const QString& name, void (TFm990TPage::*handler)()) {
        return Speed(name).Pressed([this, handler](QAbstractButton*) { Guard(handler); });
    };

    // ---- Part 1
    std::vector<TRowDef> part1 = {
        Row(u"1 && 3  Total unrelated business taxable income computed from all unrelated trades or businesses "
            u"(Schedule A)"_s,
            {Detailed(u"edSchA"_s, T990Path(u"ceT1AllUnrelated"_s), u"sbSchA"_s, on(&TFm990TPage::sbSchAClick))})
            .Across(),
        Row(u"2  Reserved"_s, {}),
        Row(u"4  Charitable contributions (10% limit for Corporations)"_s,
            {Check(u"cbPrint"_s, T990Path(u"cePrintCharContrib"_s), u"Print calculation"_s).To(&cbPrint)}),
        Row(u"      Current year contributions:"_s,
            {Detailed(u"SEdit59"_s, T990Path(u"ceT1From8283"_s), u"SpeedButton14"_s,
                      on(&TFm990TPage::SpeedButton14Click)),
             TextLabel(u"Override:"_s), T990Money(u"SEdit40"_s, u"ceT1ContribOvr"_s),
             T990Shown(u"SEdit61"_s, u"ceT1Contrib"_s)}),
        Row(u"      Prior year carryover:"_s,
            {Detailed(u"edPYContrib"_s, u"Dm8283.ce8283ContribCOAll"_s, u"sbPYContrib"_s,
                      on(&TFm990TPage::sbPYContribClick)),
             TextLabel(u"Excess contribs:"_s, u"lbExcess"_s), T990Shown(u"edExcess"_s, u"ceT1ContribExcess"_s)}),
        Row(u"5  Total unrelated business taxable income before Net operating losses."_s,
            {T990Shown(u"SEdit41"_s, u"ceT2BeforeNOL"_s)}),
        Row(u"6  Deduction for NOL arising in tax years beginning before January 1, 2018"_s,
            {Detailed(u"SEdit42"_s, T990Path(u"ceT1NOLClc"_s), u"sbNOL"_s, on(&TFm990TPage::sbNOLClick)),
             TextLabel(u"Override:"_s), T990Money(u"SEdit37"_s, u"ceT1NOLOvr"_s),
             T990Shown(u"SEdit43"_s, u"ceT1NOL"_s)}),
        Row(u"7  Total UBTI before specific deduction. Line 5 - line 6"_s,
            {T990Shown(u"SEdit38"_s, u"ceT1BeforeSpec"_s)}),
        Row(u"8  Specific deduction"_s,
            {T990Money(u"SEdit56"_s, u"ceTSpecDedSmall"_s), TextLabel(u"if greater than $1,000:"_s),
             Detailed(u"SEdit63"_s, T990Path(u"ceTSpecDedBig"_s), u"SpeedButton15"_s,
                      on(&TFm990TPage::SpeedButton15Click)),
             T990Shown(u"SEdit64"_s, u"ceT1SpecDed"_s)}),
        Row(u"9  Trusts.  Section 199A deduction.  (see instructions)"_s,
            {Detailed(u"SEdit57"_s, T990Path(u"ceTSec199AClc"_s), u"SpeedButton11"_s,
                      on(&TFm990TPage::SpeedButton11Click)),
             TextLabel(u"Override:"_s), T990Money(u"SEdit52"_s, u"ceTSec199AOvr"_s),
             T990Shown(u"SEdit1"_s, u"ceTSec199A"_s)}),
        Row(u"10  Total deductions.  Add lines 8 and 9"_s, {T990Shown(u"SEdit2"_s, u"ceTTotalDeduc"_s)}),
        Row(u"11  Unrelated business taxable income"_s, {T990Shown(u"SEdit58"_s, u"ceT1UBTI"_s)}),
    };

    // ---- Part 2
    const auto proxyDetail = [this](TSEdit*) { Guard(&TFm990TPage::SpeedButton12Click); };
    // Both check boxes of this part call cbProxyClick, but it reads only ceGenTProxyTaxOnly. A
    // click on cbOthTaxOnly therefore only refreshes the proxy label.
    std::vector<TRowDef> part2 = {
        Row({Check(u"cbProxy"_s, T990Path(u"ceGenTProxyTaxOnly"_s), u"Liable for Proxy Tax only"_s)
                 .Click([this](TQoCheckBox*) { cbProxyClick(); }),
             TextLabel(u"Complete lines 3 and 7 and Part 3"_s, u"lbProxy"_s).Hidden().To(&lbProxy)}),
        Row(u"1  Organizations Taxable as Corporations.  Multiply Part 1, line 11 by 21%"_s,
            {T990Shown(u"SEdit5"_s, u"ceT2CorpTax"_s)}),
        Row(u"2  Trusts Taxable at Trust Rates:"_s,
            {TextLabel(u"X"_s, u"lbTrustTax"_s).Hidden().To(&lbTrustTax), TextLabel(u"Tax rate schedule"_s),
             TextLabel(u"X"_s, u"lbSchD"_s).Hidden().To(&lbSchD), TextLabel(u"Schedule D"_s),
             T990Shown(u"SEdit6"_s, u"ceT2TrustTax"_s)}),
        Row(u"3  Proxy tax"_s,
            {T990Money(u"SEdit62"_s, u"cePrxTaxClc"_s).Read().EnterDetail(proxyDetail).Detail(u"SpeedButton12"_s),
             TextLabel(u"Override:"_s), T990Money(u"SEdit60"_s, u"ceT2ProxyTax"_s).EnterDetail(proxyDetail),
             T990Shown(u"SEdit7"_s, u"cePrxTax"_s).EnterDetail(proxyDetail)}),
        Row(u"4  Other tax amounts"_s,
            {Detailed(u"SEdit14"_s, T990Path(u"ceTOtherTaxes"_s), u"SpeedButton5"_s,
                      on(&TFm990TPage::SpeedButton5Click))}),
        Row(y23 ? u"5  Alternative minimum tax"_s : u"5  Alternative minimum tax (Trusts only)"_s,
            {TextLabel(u"Form 1041, Schedule I"_s, y23 ? u"lbAMT"_s : u"GenLabel123"_s).To(&lbAMT),
             Detailed(u"SEdit46"_s, T990Path(u"ce990TAltMinClc"_s), u"SpeedButton6"_s,
                      on(&TFm990TPage::SpeedButton6Click)),
             TextLabel(u"Override:"_s), T990Money(u"SEdit8"_s, u"ceT2AltMin"_s),
             T990Shown(u"SEdit45"_s, u"ce990TAltMin"_s)}),
        Row(u"6  Tax on non-compliant facility income (see instructions)"_s,
            {T990Money(u"SEdit36"_s, u"ceT2NonCompFacil"_s)}),
        Row(u"7  Total"_s, {T990Shown(u"SEdit9"_s, u"ceT2SubTot"_s)}),
        Row({Check(u"cbOthTaxOnly"_s, T990Path(u"ceGenTOthTaxOnly"_s),
                   u"Required to file because of \"Other tax liability\" on line 3"_s)
                 .Click([this](TQoCheckBox*) { cbProxyClick(); })}),
    };

    // ---- Part 3
    std::vector<TRowDef> part3;
    // The 2020 layout has one foreign tax credit line. The later layouts split it into the
    // corporation's line and the line for estates and trusts, and PageTurn enables each by how the
    // organization is taxed.
    if (y20) {
        part3.push_back(Row(u"1a  Foreign tax credit"_s, {T990Money(u"SEdit10"_s, u"ceT2ForTaxCred"_s)}));
    } else {
        // The corporate edit keeps its name on every layout: the e-file checks jump to it.
        TControlDef corporate = T990Money(u"SEdit10"_s, u"ceT2ForTaxCred"_s);
        // From 2023 the corporation's credit is Form 1118's, which the
        // computation writes here: the line shows it and leads to the form
        // rather than take an entry the next recalculation would replace.
        if (y23)
            corporate.Read().Detail(u"sb1118"_s).EnterDetail([this](TSEdit*) { Guard(&TFm990TPage::sb1118Click); });
        // SEdit10 is copied into the row after any changes to it, so the 2023 read-only setting
        // has to come before this line.
        part3.push_back(Row(u"1a  Foreign tax credit      Corporations:"_s, {corporate}));
        // On these layouts, the trust's credit edit and its speed button open the Form 1116 page.
        part3.push_back(Row(u"      Estates and trusts:"_s,
                            {T990Money(u"SEdit69"_s, u"ce990TFrom1116"_s).EnterDetail([this](TSEdit*) {
                                 Guard(&TFm990TPage::SpeedButton16Click);
                             }),
                             button(u"SpeedButton16"_s, &TFm990TPage::SpeedButton16Click),
                             T990Shown(u"SEdit68"_s, u"ce990TFrgnTaxCred"_s)}));
    }
    part3.push_back(Row(u"1b  Other credits"_s, {T990Money(u"SEdit11"_s, u"ceT2OthCred"_s)}));
    part3.push_back(Row(u"1c  General business credit (Form 3800)"_s,
                        {Detailed(u"SEdit12"_s, T990Path(u"ceT2BusCred"_s), u"SpeedButton1"_s,
                                  on(&TFm990TPage::SpeedButton1Click))}));
    // The 8801 credit is enabled for trusts and the 8827 credit for corporations. PageTurn finds
    // the labels by the names given here.
    part3.push_back(
        Row(u"1d  Credit for prior year minimum tax (Form 8801 or 8827)"_s,
            {TextLabel(u"8801:"_s, u"GenLabel124"_s),
             Detailed(u"SEdit48"_s, T990Path(u"ceT2From8801"_s), u"SpeedButton8"_s,
                      on(&TFm990TPage::SpeedButton8Click)),
             TextLabel(u"8827:"_s, u"GenLabel125"_s),
             Detailed(u"SEdit50"_s, T990Path(u"ceT2From8827"_s), u"SpeedButton9"_s,
                      on(&TFm990TPage::SpeedButton9Click)),
             TextLabel(u"Override:"_s), T990Money(u"SEdit13"_s, u"ceT2PriorMinTaxOvr"_s)}));
    part3.push_back(Row(u"1e  Total credits"_s, {T990Shown(u"SEdit15"_s, u"ceT2TotCred"_s)}));
    part3.push_back(Row(u"2  Subtract line 1e from Part 2, line 7"_s,
                        {T990Shown(u"SEdit44"_s, u"ceT2TaxAfterCred"_s)}));
    part3.push_back(Row(u"3  Other taxes:      Form 4255:"_s,
                        {Detailed(u"SEdit16"_s, T990Path(u"ceT24255"_s), u"SpeedButton4"_s,
                                  on(&TFm990TPage::SpeedButton4Click)),
                         TextLabel(u"Form 8611:"_s), T990Money(u"SEdit17"_s, u"ceT28611"_s)}));
    part3.push_back(Row(u"      Form 8697:"_s, {T990Money(u"SEdit18"_s, u"ceT28697"_s), TextLabel(u"Form 8866:"_s),
                                               T990Money(u"SEdit19"_s, u"ceT28866"_s)}));
    part3.push_back(Row(u"      Other:"_s, {Detailed(u"SEdit20"_s, T990Path(u"ceT2OthTaxes"_s), u"sbOthTax"_s,
                                                     on(&TFm990TPage::sbOthTaxClick)),
                                            T990Shown(u"SEdit21"_s, u"ceT2TotOthTaxes"_s)}));
    part3.push_back(Row(u"4  Total tax"_s, {T990Shown(u"SEdit47"_s, u"ceT2TotTax"_s)}));
    part3.push_back(Row(u"      Check here if line 4 includes the tax previously deferred under section 1294"_s,
                        {Check(u"cbDeferred"_s, T990Path(u"ceTInclDeferred"_s), QString()),
                         T990Money(u"SEdit3"_s, u"ceTDeferredTax"_s)}));
    // These three captions start empty. PageTurn fills them through the stored label pointers.
    part3.push_back(Row({TextLabel(QString(), u"GenLabel94"_s).To(&GenLabel94),
                         T990Money(u"SEdit39"_s, u"ceT2965TaxLiab"_s)}));
    part3.push_back(Row({TextLabel(QString(), u"GenLabel49"_s).To(&GenLabel49),
                         T990Money(u"SEdit22"_s, u"ceT2PriorOverPayment"_s)}));
    // Estimated payments come from a dialog. The edit is read-only and both its button and its
    // detail key open that dialog.
    part3.push_back(Row({TextLabel(QString(), u"GenLabel51"_s).To(&GenLabel51),
                         T990Money(u"SEdit23"_s, u"ceT2EstTax"_s)
                             .Read()
                             .Detail(u"SpeedButton2"_s)
                             .EnterDetail([this](TSEdit*) { Guard(&TFm990TPage::SpeedButton2Click); })}));
    part3.push_back(Row(u"6c  Tax deposited with Form 8868"_s,
                        {Detailed(u"SEdit24"_s, T990Path(u"ceT28868Tax"_s), u"SpeedButton3"_s,
                                  on(&TFm990TPage::SpeedButton3Click))}));
    part3.push_back(Row(u"6d  Foreign organizations - Tax paid or withheld at source"_s,
                        {T990Money(u"SEdit25"_s, u"ceT2ForeignWH"_s)}));
    part3.push_back(Row(u"6e  Backup withholding"_s, {T990Money(u"SEdit26"_s, u"ceT2BackupWH"_s)}));
    part3.push_back(Row(u"6f  Cred for small employer health insurance premiums (Form 8941)"_s,
                        {Detailed(u"SEdit55"_s, T990Path(u"ceT2SmallEmpHIclc"_s), u"SpeedButton13"_s,
                                  on(&TFm990TPage::SpeedButton13Click)),
                         TextLabel(u"Override:"_s), T990Money(u"SEdit53"_s, u"ceT2SmallEmpHIovr"_s),
                         T990Shown(u"SEdit54"_s, u"ceT2SmallEmpHI"_s)}));
    // Factories rather than values, so each layout's branch gets its own control definitions for
    // the 2439, 4136 and other-credit lines.
    const auto form2439 = [&] {
        return Detailed(u"ed2439"_s, T990Path(u"ceT22439"_s), u"SpeedButton10"_s, on(&TFm990TPage::SpeedButton10Click));
    };
    const auto form4136 = [&] {
        return Detailed(u"SEdit65"_s, T990Path(u"ceT24136Clc"_s), u"sb4136"_s, on(&TFm990TPage::sb4136Click));
    };
    const auto otherCredits = [&] {
        return Detailed(u"SEdit27"_s, T990Path(u"ceT2OtherCred"_s), u"SpeedButton7"_s,
                        on(&TFm990TPage::SpeedButton7Click));
    };
    // From 2023 each payment is a separate line, 6g to 6j. Earlier layouts group them under 6g,
    // with the Form 4136 line carrying a hidden override that PageTurn may show.
    if (y23) {
        part3.push_back(Row(u"6g  Elective payments election amount from Form 3800"_s,
                            {Detailed(u"ed3800"_s, T990Path(u"ceT23800Payment"_s), u"sb3800"_s,
                                      on(&TFm990TPage::sb3800Click))}));
        part3.push_back(Row(u"6h  Payments from Form 2439"_s, {form2439()}));
        part3.push_back(Row(u"6i  Credit from Form 4136"_s, {form4136()}));
        part3.push_back(Row(u"6j  Other (see instructions)"_s, {otherCredits()}));
    } else {
        part3.push_back(Row(u"6g  Other credits and payments:      Form 2439:"_s, {form2439()}));
        part3.push_back(Row(u"      Form 4136:"_s, {form4136(), T990Money(u"SEdit49"_s, u"ceT24136Ovr"_s).Hidden()}));
        part3.push_back(Row(u"      Other:"_s, {otherCredits(), T990Shown(u"SEdit51"_s, u"ceT2OtherCredTot"_s)}));
    }
    part3.push_back(Row(u"7  Total payments"_s, {T990Shown(u"SEdit29"_s, u"ceT2Payments"_s)}));
    // Only the layouts after 2020 get the relief box and the due date. On the 2020 layout these
    // members are not stored, and PageTurn and Recalculate test cbHurricane before touching them.
    std::vector<TControlDef> penalty = {
        Detailed(u"SEdit30"_s, T990Path(u"ceT2Penalty"_s), u"sb2220"_s, on(&TFm990TPage::sb2220Click))};
    if (!y20) {
        penalty.push_back(Check(u"cbHurricane"_s, u"DmNClc.ceUseHurricaneDueDate"_s,
                                u"Qualifies for FEMA filing relief"_s)
                              .Hidden()
                              .To(&cbHurricane));
        penalty.push_back(TextLabel(u"Due on:"_s, u"lbDue"_s).Hidden().To(&lbDue));
        // A display-only date field eight characters long, filled in by ShowDueDate.
        penalty.push_back(Date(u"edDue"_s).Length(8).Display().Hidden().To(&edDue));
    }
    part3.push_back(Row(u"8  Estimated tax penalty (Form 2220)"_s, std::move(penalty)));
    part3.push_back(Row(u"9  Tax due.  Line 4 + line 5 + line 8 - line 7"_s,
                        {T990Shown(u"SEdit31"_s, u"ceT2TaxDue"_s)}));
    part3.push_back(Row(u"10  Overpayment  line 7 - Line 4 - line 5 - line 8"_s,
                        {T990Shown(u"SEdit32"_s, u"ceT2OverPayment"_s)}));
    part3.push_back(Row(u"11  Enter amount to be:   Credited to estimated tax:"_s,
                        {T990Money(u"SEdit28"_s, u"ceT2Credited"_s), TextLabel(u"Refunded:"_s),
                         T990Shown(u"SEdit33"_s, u"ceT2Refund"_s)}));

    // ---- Part 4
    const auto acctMethNote = [this] {
        return Edit(u"SEdit4"_s).Read().Chars(10).To(&SEdit4).Detail(u"sbExplain1"_s).EnterDetail([this](TSEdit*) {
            Guard(&TFm990TPage::sbExplain1Click);
        });
    };
    // The accounting-method question, its follow-up and the explanation row, with the line numbers
    // passed in. The explanation caption repeats the follow-up's line number.
    const auto acctMethRows = [&](const QString& a, const QString& b, const QString& explain) {
        return std::vector<TRowDef>{
            SchPageParts::Ask(a + u"  Did the organization change its method of accounting?"_s, u"cb4aY"_s,
                              u"cb4aN"_s, T990Path(u"ceTAcctMethChg"_s)),
            SchPageParts::Ask(b + u"  If \"Yes\", has the org described the change on Form 990, 990EZ, 990PF or "
                                  u"1128?"_s,
                              u"cb4bY"_s, u"cb4bN"_s, T990Path(u"ceTAcctMethDesc"_s)),
            Row(u"      If "_s + b + u" is \"No\", please explain:"_s + explain, {acctMethNote()}),
        };
    };
    const auto nolButton = [&](const QString& name) { return button(name, &TFm990TPage::sbNOLClick); };
    std::vector<TRowDef> part4 = {
        SchPageParts::Ask(u"1  At any time during the calendar year, did the organization have an interest in or a "
                          u"signature or other authority over a financial account (bank, securities, or other) in a "
                          u"foreign country?"_s,
                          u"QoCheckBox6"_s, u"QoCheckBox8"_s, T990Path(u"ceT2ForAcct"_s)),
        Row(u"      If \"Yes,\" enter the name of the foreign country here:"_s,
            {Edit(u"SEdit34"_s, T990Path(u"ceT2ForCountry"_s)).Length(45)}),
        SchPageParts::Ask(u"2  During the tax year, did the organization receive a distribution from, or was it the "
                          u"grantor of, or transferor to, a foreign trust?"_s,
                          u"QoCheckBox1"_s, u"QoCheckBox2"_s, T990Path(u"ceT2ForTrust"_s)),
        Row(u"3  Enter the amount of tax-exempt interest received or accrued during the tax year"_s,
            {T990Money(u"SEdit35"_s, u"ceT2Exempt"_s)}),
    };
    if (y20) {
        for (TRowDef& row : acctMethRows(u"4a"_s, u"4b"_s, QString()))
            part4.push_back(std::move(row));
    } else {
        part4.push_back(Row(u"4  Enter available pre-2018 NOL carryovers here"_s,
                            {T990Shown(u"SEdit66"_s, u"ceNOLTotCarryover"_s), nolButton(u"sbNOL2"_s)}));
        part4.push_back(Row(u"5  Post-2017 NOL carryovers."_s,
                            {Edit(u"SEdit67"_s).Display().Chars(10).To(&SEdit67), nolButton(u"sbNOL3"_s)}));
        if (y23) {
            part4.push_back(Row(u"6a-6b  Reserved"_s, {}));
            // The form no longer asks; an explanation kept from an earlier
            // year's answers stays reachable where the e-file checks look.
            part4.push_back(Row(u"      Change of accounting method not described, explanation:"_s, {acctMethNote()}));
        } else {
            for (TRowDef& row : acctMethRows(u"6a"_s, u"6b"_s, QString()))
                part4.push_back(std::move(row));
        }
    }

    // QuestionsAbove wraps the page before BuildPage creates the widgets into this form. The year
    // label heads the page in a section of its own.
    BuildPage(this, QuestionsAbove(Page(u"Form 990-T    Exempt Organization Business Income Tax Return"_s, {
        Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Part 1 - Total Unrelated Business Taxable Income"_s, std::move(part1)),
        Section(u"Part 2 - Tax Computation"_s, std::move(part2)),
        Section(u"Part 3 - Tax and Payments"_s, std::move(part3)),
        Section(u"Part 4 - Statements Regarding Certain Activities and Other Information"_s, std::move(part4)),
    })));
}

// Runs every handler of this page inside GenInfo::Guarded.
void TFm990TPage::Guard(void (TFm990TPage::*handler)())
{
    GenInfo::Guarded(this, [this, handler] { (this->*handler)(); });
}

void TFm990TPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Captions, visibility and enabling are set here in order. Indicators are updated last, before the
// base class's page turn runs.
void TFm990TPage::PageTurn(QObject* sender)
{
    const int year = SchPageParts::ReturnYear();
    lbYear->setText(GenInfo::ReturnYear4());

    // The year captions of lines 5, 6a and 6b.
    GenLabel94->setText(FLayout == Layout20
                            ? u"5  $$$$ net 965 tax liability paid from 965-A or 965-B, Part 2, column (k), line 3"_s
                            : u"5  $$$$ net 965 tax liability paid from 965-A, Part 2, column (k)"_s);
    // The captions are set again from their text on every turn before ReplaceYear is given the
    // return year.
    GenLabel49->setText(u"6a  **** overpayment credited to $$$$"_s);
    GenLabel51->setText(u"6b  $$$$ estimated tax payments"_s);
    for (QLabel* label : {GenLabel94, GenLabel49, GenLabel51})
        ReplaceYear(label, year);

    // Without Dm990T both flags are false, so the controls for corporations and for trusts are
    // hidden or disabled alike.
    const bool corp = Dm990T && Dm990T->TaxedAsACorp();
    const bool trust = Dm990T && Dm990T->TaxedAsATrust();
    ControlVisible(cbPrint, corp);
    ControlsVisible(FindControls(this, {u"lbExcess", u"edExcess"}), 1, trust);
    // Shows or hides the proxy-only hint from the stored answer.
    cbProxyClick();

    // The alternative minimum tax: a trust's on the earlier forms; from 2023
    // a corporation's from Form 4626 as well.
    if (FLayout == Layout23)
        lbAMT->setText(Dm990T && Dm990T->OrgedAsACorp() ? u"Form 4626"_s : u"Form 1041, Schedule I"_s);
    else
        EnableControls(FindControls(this, {u"GenLabel123", u"SEdit46", u"SpeedButton6"}), 2, trust);

    // The 2020 layout's single credit line is left as built.
    if (FLayout != Layout20) {
        EnableControl(FindControl<QWidget>(this, u"SEdit10"_s), corp);
        EnableControls(FindControls(this, {u"SEdit69", u"SpeedButton16"}), 1, trust);
    }
    EnableControls(FindControls(this, {u"GenLabel124", u"SEdit48", u"SpeedButton8"}), 2, trust);
    EnableControls(FindControls(this, {u"GenLabel125", u"SEdit50", u"SpeedButton9"}), 2, corp);

    // Form 4136: the 2020 form took an amount of the preparer's own.
    if (FLayout != Layout23) {
        // The override is shown only on the 2020 layout in return year 2020, when the override
        // holds an amount. In that case SEdit49 is shown and the computed line is hidden. The same
        // override on the 2020 layout in return year 2021 leaves the computed line showing.
        const bool own = FLayout == Layout20 && year == 2020 && Dm990T && !Dm990T->ceT24136Ovr->IsEmpty();
        ControlsVisible(FindControls(this, {u"SEdit65", u"sb4136"}), 1, !own);
        ControlVisible(FindControl<QWidget>(this, u"SEdit49"_s), own);
    }

    // The relief box exists only on the layouts after 2020. When the return does not qualify, the
    // due date is hidden too. When it does, the due date's visibility is left to ShowDueDate.
    if (cbHurricane) {
        const bool relief = QualifiesForFEMAFilingRelief();
        ControlVisible(cbHurricane, relief);
        if (relief)
            cbHurricane->SetCaption(year < 2022 ? u"Qualifies for Hurricane Relief"_s
                                                : u"Qualifies for FEMA filing relief"_s);
        else
            ControlsVisible({lbDue, edDue}, false);
    }

    UpdatePost2017NOL();
    UpdateAcctMethNote();
    TPageForm::PageTurn(sender);
}

// All of DmNClc is recalculated first, so the flags read below see the new values.
void TFm990TPage::Recalculate(QObject* sender)
{
    if (DmNClc)
        DmNClc->RecalcAll();

    const bool corp = Dm990T && Dm990T->TaxedAsACorp();
    const QString method = corp ? QString() : TrustTaxMethod();
    // A corporation shows neither mark, and a trust shows at most one, from TrustTaxMethod's text.
    ControlVisible(lbTrustTax, !corp && method.isEmpty());
    ControlVisible(lbSchD, !corp && method == u"D");

    // The due date moves only with the relief answer; other entries leave it.
    if (cbHurricane && !cbHurricane->isHidden() && (sender == this || sender == cbHurricane))
        ShowDueDate();

    // The 2023 layout has no yes/no boxes for the follow-up. On the earlier layouts the follow-up
    // opens only after the change question is answered Yes.
    if (FLayout != Layout23) {
        const bool changed = Dm990T && Dm990T->ceTAcctMethChg->AsBoolean();
        EnableControls(FindControls(this, {u"cb4bY", u"cb4bN"}), 1, changed);
    }
    // The explanation opens only for a change answered Yes whose description answer is "N". On the
    // 2023 layout these answers come from earlier years' entries, since that page no longer asks.
    const bool unexplained =
        Dm990T && Dm990T->ceTAcctMethChg->AsBoolean() && Dm990T->ceTAcctMethDesc->AsText() == u"N";
    EnableControls(FindControls(this, {u"SEdit4", u"sbExplain1"}), 1, unexplained);
}

// Hides the due date when relief is not chosen, and leaves its old text in place.
void TFm990TPage::ShowDueDate()
{
    const bool useRelief = DmNClc && DmNClc->ceUseHurricaneDueDate->AsBoolean();
    ControlsVisible({lbDue, edDue}, useRelief);
    if (!useRelief)
        return;
    // Treated as not extended when the 8868 data module, its schedule, or a filed 8868 for program
    // "T" is missing.
    const bool extended = Dm8868 && Dm8868->cs8868 && Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(u"T"_s));
    edDue->setText(GetDueDate(DmNClc->ceFYEnd->AsDate(), extended ? 6 : 0, QString()));
}

// SEdit67 exists only on the layouts after 2020. Its indicator reads "Attached" when the carryover
// text by activity holds anything but blanks.
void TFm990TPage::UpdatePost2017NOL()
{
    if (!SEdit67)
        return;
    const QString byActivity = Dm990T ? Dm990T->GetSiloedLossCOByActivity() : QString();
    UpdateAttached(!byActivity.trimmed().isEmpty(), SEdit67);
}

void TFm990TPage::UpdateAcctMethNote() { UpdateAttached(SchPageParts::HasNote(AcctMethKey), SEdit4); }

void TFm990TPage::cbProxyClick()
{
    ControlVisible(lbProxy, Dm990T && Dm990T->ceGenTProxyTaxOnly->AsBoolean());
}

// ---------------------------------------------------------------- jumps

void TFm990TPage::Jump(const QString& edit, TQoformInfo* page)
{
    if (QWidget* line = FindControl<QWidget>(this, edit)) {
        SetCurrentControl(line);
        line->setFocus(Qt::OtherFocusReason);
    }
    JumpToPage(page);
}

namespace {
// Gives null when no return is open, so PageOf also gives null.
TNDescriptors* Forms() { return AReturn ? AReturn->Forms() : nullptr; }
TQoformInfo* PageOf(TQoformInfo* TNDescriptors::*page) { return Forms() ? Forms()->*page : nullptr; }
}  // namespace

void TFm990TPage::sbSchAClick() { Jump(u"edSchA"_s, PageOf(&TNDescriptors::InputTSchA)); }
void TFm990TPage::SpeedButton14Click() { Jump(u"SEdit59"_s, PageOf(&TNDescriptors::InputContrib)); }
void TFm990TPage::SpeedButton11Click() { Jump(u"SEdit57"_s, PageOf(&TNDescriptors::Input8995)); }
void TFm990TPage::SpeedButton6Click()
{
    const bool form4626 = FLayout == Layout23 && Dm990T && Dm990T->OrgedAsACorp();
    Jump(u"SEdit46"_s, PageOf(form4626 ? &TNDescriptors::Input4626 : &TNDescriptors::Input1041SchI));
}
void TFm990TPage::SpeedButton1Click() { Jump(u"SEdit12"_s, PageOf(&TNDescriptors::Input3800)); }
void TFm990TPage::SpeedButton8Click() { Jump(u"SEdit48"_s, PageOf(&TNDescriptors::Input8801)); }
void TFm990TPage::SpeedButton4Click() { Jump(u"SEdit16"_s, PageOf(&TNDescriptors::Input4255)); }
void TFm990TPage::SpeedButton3Click() { Jump(u"SEdit24"_s, PageOf(&TNDescriptors::Input8868)); }
void TFm990TPage::SpeedButton13Click() { Jump(u"SEdit55"_s, PageOf(&TNDescriptors::Input8941)); }
void TFm990TPage::sb4136Click() { Jump(u"SEdit65"_s, PageOf(&TNDescriptors::Input4136)); }
void TFm990TPage::sb2220Click() { Jump(u"SEdit30"_s, PageOf(&TNDescriptors::Input2220)); }
void TFm990TPage::SpeedButton16Click() { Jump(u"SEdit69"_s, PageOf(&TNDescriptors::Input1116List)); }
void TFm990TPage::sb1118Click() { Jump(u"SEdit10"_s, PageOf(&TNDescriptors::Input1118List)); }
void TFm990TPage::sb3800Click() { Jump(u"ed3800"_s, PageOf(&TNDescriptors::Input3800)); }

// ---------------------------------------------------------------- dialogs

QString TFm990TPage::NOLDialogClass() const
{
    // For example, Layout21 in return year 2022 gets the _22 dialog, while the 2020 layout gets
    // the older dialog in every year.
    if (FLayout != Layout20 && SchPageParts::ReturnYear() >= 2022)
        return u"TFmDg990TNOL_22"_s;
    return u"TFmDg990TNOL"_s;
}

void TFm990TPage::sbNOLClick()
{
    ShowRegisteredDialog(NOLDialogClass(), nullptr, this);
    UpdatePost2017NOL();
}

// Passing the page as sender lets Recalculate refresh the relief due date as well as the marks and
// question states.
void TFm990TPage::ShowFederalDialog(const QString& className)
{
    ShowRegisteredDialog(className, nullptr, this);
    Recalculate(this);
    ForceUpdate();
}

void TFm990TPage::SpeedButton9Click() { ShowFederalDialog(u"TFmDg8827"_s); }
void TFm990TPage::SpeedButton2Click() { ShowFederalDialog(u"TFmDg2220EstTax"_s); }
// Moves focus to the 2439 line before its dialog opens.
void TFm990TPage::SpeedButton10Click()
{
    if (QWidget* line = FindControl<QWidget>(this, u"ed2439"_s))
        line->setFocus(Qt::OtherFocusReason);
    ShowFederalDialog(u"TFmDg2439"_s);
}

// Opens the proxy tax dialog modally. No recalculation follows here.
void TFm990TPage::SpeedButton12Click()
{
    TFmDgProxyTax dialog(this);
    dialog.ShowModal();
}

void TFm990TPage::sbPYContribClick() { ShowPYContrib(PriorYearCarryovers()); }

// When the 8283 module is missing, the dialog gets a null data module and no recalculation hook.
void TFm990TPage::ShowPYContrib(TCalcSchedule* carryovers)
{
    auto* f8283 = dynamic_cast<TDm8283*>(FindDataModule(u"Dm8283"));
    TGridDialog dialog(this);
    dialog.SetCaption(u"Prior year contribution carryovers"_s);
    dialog.SetDialogClass(u"TFmDgContribCO"_s);
    // The carryover's own edit: the dialog marks and refreshes the edit it is
    // given, which must not be another line's.
    dialog.SetEdit(FindControl<TSEdit>(this, u"edPYContrib"_s));
    dialog.SetDataModule(f8283);
    // The carryover's total follows each change in the dialog.
    if (f8283)
        dialog.SetRecalc([f8283](QObject* sender) { f8283->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(carryovers);
}

// The grid edits Dm990T's specific-deduction schedule and marks SEdit63. Afterwards the page
// recalculates and repaints.
void TFm990TPage::SpeedButton15Click()
{
    if (!Dm990T)
        return;
    Grid990T::Show(this, u"Specific deduction for a religious association"_s, u"TFmDg990TSpecificDed"_s,
                   FindControl<TSEdit>(this, u"SEdit63"_s), Dm990T->csTSpecificDed.get());
    Recalculate(this);
    ForceUpdate();
}

// Shows one of Dm990T's simple calculators in the shared simple-schedule grid and marks the named
// edit. Recalculating afterwards is up to the caller.
void TFm990TPage::ShowSimple(const QString& caption, const QString& edit, TclcSimple* calculator)
{
    Grid990T::Show(this, caption, u"TFmDgSimple"_s, FindControl<TSEdit>(this, edit), calculator,
                   Grid990T::SimpleSchedules);
}

void TFm990TPage::SpeedButton5Click()
{
    if (Dm990T)
        ShowSimple(u"Other Tax Amounts"_s, u"SEdit14"_s, Dm990T->csTOthTax.get());
}

void TFm990TPage::sbOthTaxClick()
{
    if (!Dm990T)
        return;
    ShowSimple(u"Other Taxes"_s, u"SEdit20"_s, Dm990T->csT2OthTaxes.get());
    Recalculate(this);
    ForceUpdate();
}

void TFm990TPage::SpeedButton7Click()
{
    if (!Dm990T)
        return;
    ShowSimple(u"Other Credits"_s, u"SEdit27"_s, Dm990T->csTOthCreds.get());
    Recalculate(this);
    ForceUpdate();
}

// Opens the accounting-method explanation on DmFed's notes table. The editor is handed SEdit4, and
// its indicator is refreshed after the editor closes.
void TFm990TPage::sbExplain1Click()
{
    if (!DmFed)
        return;
    TExplanation editor(u"Orgs change in accounting was not explained on federal return"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // The statement and the e-file return say where the explanation
    // belongs; the e-file check refuses a note without both references.
    editor.AddField(u"LineRef"_s, 25, u"Part number:"_s);
    editor.AddField(u"RegRef"_s, 25, u"Line number:"_s);
    // A new note starts at the line of Part IV that asks for it (4b on the
    // 2020 form, 6b from 2021), which the preparer sees and may change.
    const QString line = FLayout == Layout20 ? u"Line 4b"_s : u"Line 6b"_s;
    editor.AddThisNoteRecord(u"990T"_s, AcctMethKey, QString(),
                             {{u"LineRef"_s, u"990T, Part 4"_s}, {u"RegRef"_s, line}});
    editor.ShowOne(SEdit4);
    UpdateAcctMethNote();
}

// ---------------------------------------------------------------- the layouts

TFm990T::TFm990T(QWidget* parent) : TFm990TPage(parent, u"TFm990T"_s, Layout20) {}
// The layout classes differ only in the class name and layout they pass to the shared constructor.
TFm990T_21::TFm990T_21(QWidget* parent) : TFm990TPage(parent, u"TFm990T_21"_s, Layout21) {}
TFm990T_23::TFm990T_23(QWidget* parent) : TFm990TPage(parent, u"TFm990T_23"_s, Layout23) {}
