#include "modules/corp/pages/Fm1120SchK.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/EntryChecks.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/LineDetails.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/corp/core/DmCCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Each layout's class is registered under the same name its constructor later gives as the object
// name.
const TRastinClass RegisteredFm1120SchK_20 = RegisterCorpClass<TFm1120SchK_20>(u"TFm1120SchK_20");
const TRastinClass RegisteredFm1120SchK_23 = RegisterCorpClass<TFm1120SchK_23>(u"TFm1120SchK_23");
const TRastinClass RegisteredFm1120SchK_24 = RegisterCorpClass<TFm1120SchK_24>(u"TFm1120SchK_24");

// What the parent's EIN holds while it is applied for.
const QString kSchK_AppliedFor = u"Appld For"_s;

// A missing element reads as No, so callers need not test the element itself, only the data module
// that holds it.
bool SchK_Yes(TCalcElement* element) { return element && element->AsBoolean(); }

// An amount entry with the corporate module's standard width.
TControlDef SchK_Amount(const QString& name, const QString& element)
{
    return Amount(name, CorpPath(element)).Chars(kCorpAmountChars);
}
// A real-number entry: with length 5 the entry accepts 5 characters and is drawn 7 characters
// wide.
TControlDef SchK_Percent(const QString& name, const QString& element, int length)
{
    return Edit(name, CorpPath(element)).Type(ftReal).Length(length).Chars(length + 2);
}
TControlDef SchK_Count(const QString& name, const QString& element, int digits)
{
    return Edit(name, CorpPath(element)).Type(ftOrdinal).Length(digits).Chars(digits + 3);
}

// The ownership questions of lines 4 and 5, each with the list of the
// owners or the owned behind its answer.
struct SchK_OwnershipLine {
    // Null on 4b and 5b, which sit under the heading of 4a and 5a.
    const char16_t* Before;  // the heading above the line, if any
    // The question text shown as the row caption.
    const char16_t* Caption;
    // Object name of the Yes box; also used to find that box again when marking the line bold.
    const char16_t* Yes;
    // Object name of the No box.
    const char16_t* No;
    // The calc element both answers are bound to.
    const char16_t* Element;
    // Object name of the speed button that opens the line's list; MarkOwnershipLines also looks it
    // up by this name.
    const char16_t* Button;
    // Caption of the grid dialog.
    const char16_t* Title;
    // Dialog class passed to the grid dialog; 4b and 5a share one.
    const char16_t* Dialog;
    // A pointer to member, resolved against the current DmCClc only when it is used, so the table
    // holds no data module.
    TCalcSchedule* TDmCClc::*Table;
};

// Rows are built in this order, so the order here is the page order; both the constructor and
// MarkOwnershipLines walk the table.
const SchK_OwnershipLine kSchK_OwnershipLines[] = {
    {u"4  At the end of the tax year:",
     u"4a  Did any foreign or domestic corporation, partnership (including any entity treated as a partnership), "
     u"trust, or tax-exempt organization own directly 20% or more, or own, directly or indirectly, 50% or more of the "
     u"total voting power of all classes of the corporation's stock entitled to vote?",
     u"QoCheckBox15", u"QoCheckBox16", u"cePg3KCorpOwnsMe", u"SpeedButton6",
     u"Schedule K, line 4a - Corporations owning the corporation", u"TFmDgKCorpOwnsMe", &TDmCClc::soCorpOwnsMe},
    {nullptr,
     u"4b  Did any individual or estate own directly 20% or more, or own, directly or indirectly, 50% or more of the "
     u"total voting power of all classes of the corporation's stock entitled to vote?",
     u"QoCheckBox17", u"QoCheckBox18", u"cePg3KIndOwnsMe", u"SpeedButton7",
     u"Schedule K, line 4b - Individuals and estates owning the corporation", u"TFmDgKVotingStock", &TDmCClc::soIndOwnsMe},
    {u"5  At the end of the tax year, did the corporation:",
     u"5a  Own directly 20% or more, or own, directly or indirectly, 50% or more of the total voting power of all "
     u"classes of stock entitled to vote of any foreign or domestic corporation not included on Form 851, "
     u"Affiliations Schedule?",
     u"QoCheckBox11", u"QoCheckBox12", u"cePg3KiOwnCorp", u"SpeedButton8",
     u"Schedule K, line 5a - Corporations the corporation owns", u"TFmDgKVotingStock", &TDmCClc::soiOwnCorp},
    {nullptr,
     u"5b  Own directly an interest of 20% or more, or own, directly or indirectly, an interest of 50% or more in any "
     u"foreign or domestic partnership (including an entity treated as a partnership) or in the beneficial interest "
     u"of a trust?",
     u"QoCheckBox13", u"QoCheckBox14", u"cePg3KiOwnPship", u"SpeedButton5",
     u"Schedule K, line 5b - Partnerships and trusts the corporation owns", u"TFmDgKiOwnPship", &TDmCClc::soiOwnPship},
};

// A Yes/No question on one element, its answers beside it and what goes
// with them after.
TRowDef SchK_Question(const QString& caption, const QString& yes, const QString& no, const QString& element,
                      std::vector<TControlDef> after = {}, std::function<void(TQoCheckBox*)> click = {})
{
    // YesNo makes the answer boxes, both bound to the one element.
    std::vector<TControlDef> controls = YesNo(yes, no, CorpPath(element));
    // The handler goes on every box, so checking either Yes or No runs it.
    if (click)
        for (TControlDef& box : controls)
            box.Click(click);
    // Extra controls follow the boxes on the same row; they are moved out of the by-value vector.
    for (TControlDef& control : after)
        controls.push_back(std::move(control));
    return Row(caption, std::move(controls));
}

// The gross receipts test of section 163(j)(3), in millions: indexed for
// inflation, as the form of the year prints it.
int SchK_SmallBusinessMillions(int year)
{
    // Before 2022 the threshold is 26, then 27 for 2022, 29 for 2023 and 30 for 2024; any later
    // year gives 31.
    return year < 2022 ? 26 : year == 2022 ? 27 : year == 2023 ? 29 : year == 2024 ? 30 : 31;
}

}  // namespace

TFm1120SchK::TFm1120SchK(QWidget* parent, int layout) : TPageForm(parent), FLayout(layout)
{
    // Parented to the page; PageCreate hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    const bool v23 = Layout23();
    const auto acctMethod = [this](TQoCheckBox*) { QoCheckBox23Click(); };
    // Captures by reference, which is fine because it is only called while the constructor runs.
    // The three boxes share one element and one group, and Checked gives the value each writes: C,
    // A or O.
    const auto method = [&](const QString& name, const QString& caption, const QString& value) {
        return Check(name, CorpPath(u"cePg3AcctMethod"_s), caption).Checked(value).Group(u"cePg3AcctMethod"_s).Click(acctMethod);
    };

    std::vector<TRowDef> rows;
    // lbYear is kept so PageTurn can write the return year into it.
    rows.push_back(Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)}));
    rows.push_back(Row(u"1  Check accounting method:"_s,
                       {method(u"QoCheckBox21"_s, u"Cash"_s, u"C"_s), method(u"QoCheckBox22"_s, u"Accrual"_s, u"A"_s),
                        method(u"QoCheckBox23"_s, u"Other - specify:"_s, u"O"_s),
                        Edit(u"SEdit20"_s, CorpPath(u"cePg3OtherAcctExplanation"_s)).Length(18)}));
    rows.push_back(Note(u"2  See the instructions and enter the:"_s));
    // Six digits exactly. The detail button and Enter both open the code chooser, and an entry
    // that fails MaskMatches aborts the exit.
    rows.push_back(Row(u"2a  Business activity code no."_s,
                       {Edit(u"SEdit21"_s, CorpPath(u"cePg3BusCode"_s))
                            .Mask(u"999999"_s)
                            .Length(6)
                            .Detail(u"SpeedButton1"_s)
                            .EnterDetail([this](TSEdit*) { SpeedButton1Click(); })
                            .Exit([](TSEdit* edit) {
                                if (!MaskMatches(edit, u"Business Code"_s))
                                    Abort();
                            })}));
    rows.push_back(Row(u"2b  Business activity"_s, {Edit(u"SEdit22"_s, CorpPath(u"cePg3BusActivity"_s)).Length(16)}));
    // Drawn 40 characters wide, but the exit check allows up to 100 characters.
    rows.push_back(Row(u"2c  Product or service"_s,
                       {Edit(u"SEdit23"_s, CorpPath(u"cePg3Product"_s)).Chars(40).Exit(AtMostChars(u"Schedule K, line 2c, Product or service"_s, 100))}));
    rows.push_back(SchK_Question(u"3  Is the corporation a subsidiary in an affiliated group or a parent-subsidiary "
                                 u"controlled group?"_s,
                                 u"QoCheckBox19"_s, u"QoCheckBox20"_s, u"cePg3AffGrp"_s));
    rows.push_back(Row(u"      If \"Yes,\" enter name of parent corporation"_s,
                       {Edit(u"SEdit14"_s, CorpPath(u"cePg3ParentCorp"_s)).Length(30)}));
    // The EIN entry is kept in SEdit37 so EnableParentEIN can enable or disable it.
    rows.push_back(Row(u"      and employer identification number (EIN)"_s,
                       {Edit(u"SEdit37"_s, CorpPath(u"cePg3ParentFEIN"_s))
                            .Mask(u"99-9999999"_s)
                            .To(&SEdit37)
                            .Exit([](TSEdit* edit) {
                                if (!MaskMatches(edit, u"EIN"_s))
                                    Abort();
                            }),
                        Check(u"cbEIN"_s, QString(), u"Applied for"_s)
                            .WithHint(u"Applied for"_s)
                            .To(&cbEIN)
                            .Click([this](TQoCheckBox*) { cbEINClick(); })}));
    // One row per ownership line, with its heading first where the table gives one.
    for (const SchK_OwnershipLine& line : kSchK_OwnershipLines) {
        if (line.Before)
            rows.push_back(Note(QString::fromUtf16(line.Before)));
        rows.push_back(SchK_Question(QString::fromUtf16(line.Caption), QString::fromUtf16(line.Yes),
                                     QString::fromUtf16(line.No), QString::fromUtf16(line.Element),
                                     {Speed(QString::fromUtf16(line.Button)).Pressed([this, &line](QAbstractButton* button) {
                                         // With no data module loaded, the button does nothing.
                                         if (DmCClc)
                                             ShowOwners(QString::fromUtf16(line.Title), QString::fromUtf16(line.Dialog),
                                                        DmCClc->*line.Table,
                                                        FindControl<TQoCheckBox>(this, QString::fromUtf16(line.Yes)),
                                                        button);
                                     })}));
    }
    rows.push_back(SchK_Question(
        u"6  During this tax year, did the corporation pay dividends (other than stock dividends and distributions in "
        u"exchange for stock) in excess of the corporation's current and accumulated earnings and profits?"_s,
        u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"cePg3PayExcess"_s));
    rows.push_back(SchK_Question(
        u"7  At any time during the tax year, did one foreign person own, directly or indirectly, at least 25% of "
        u"the total voting power of all classes of the corporation's stock entitled to vote or at least 25% of the "
        u"total value of all classes of the corporation's stock?"_s,
        u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"cePg3KForAt25"_s));
    rows.push_back(Row(u"      Percentage owned:"_s, {SchK_Percent(u"SEdit4"_s, u"cePg3KForAt25Per"_s, 5)}));
    rows.push_back(Row(u"      Owner's country:"_s,
                       {Combo(u"cmCountry"_s, CorpPath(u"cePg3KForAt25Coun"_s), CountryCodes()).Mapped().Chars(30)}));
    rows.push_back(Row(u"      Number of Forms 5472 attached"_s, {SchK_Count(u"SEdit8"_s, u"cePg3K5472"_s, 2)}));
    rows.push_back(Row(u"8  Check this box if the corporation issued publicly offered debt instruments with original "
                       u"issue discount"_s,
                       {Check(u"QoCheckBox6"_s, CorpPath(u"cePg3KPubOffer"_s), QString())}));
    rows.push_back(Row(u"9  Enter the amount of tax-exempt interest received or accrued during the tax year"_s,
                       {SchK_Amount(u"SEdit29"_s, u"cePg3KExempt"_s)}));
    rows.push_back(Row(u"10  Enter the number of shareholders at the end of the tax year (if 100 or fewer)"_s,
                       {SchK_Count(u"SEdit30"_s, u"cePg3K35orLess"_s, 3)}));
    rows.push_back(Row(u"11  If the corporation has an NOL for the tax year and is electing to forego the carryback "
                       u"period, check here"_s,
                       {Check(u"QoCheckBox5"_s, CorpPath(u"cePg3KNOLCarryback"_s), QString())}));
    rows.push_back(Row(u"12  Enter the available NOL carryover from prior tax years (do not reduce it by any "
                       u"deduction reported on page 1, line 29a)"_s,
                       {SchK_Amount(u"SEdit31"_s, u"cePg3KNOLCarryover"_s)}));
    rows.push_back(SchK_Question(
        u"13  Are the corporation's total receipts (page 1, line 1a, plus lines 4 through 10) for the tax year and its "
        u"total assets at the end of the tax year less than $250,000?"_s,
        u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"cePg3TotRec"_s));
    rows.push_back(Row(u"      If \"Yes,\" the total amount of cash distributions and the book value of property "
                       u"distributions (other than cash) made during the tax year"_s,
                       {Label(QString(), u"Cash:"_s), SchK_Amount(u"SEdit24"_s, u"cePg3CashDist"_s),
                        Label(QString(), u"Property:"_s), SchK_Amount(u"SEdit25"_s, u"cePg3PropDist"_s)}));
    rows.push_back(SchK_Question(u"14  Is the corporation required to file Schedule UTP (Form 1120), Uncertain Tax "
                                 u"Position Statement?"_s,
                                 u"QoCheckBox2"_s, u"QoCheckBox1"_s, u"cePg3SchUTP"_s));
    rows.push_back(SchK_Question(u"15a  Did the corporation make any payments that would require it to file Form(s) "
                                 u"1099?"_s,
                                 u"cb15aY"_s, u"cb15aN"_s, u"ceSchK1099Req"_s));
    rows.push_back(SchK_Question(u"15b  If \"Yes,\" did or will the corporation file required Form(s) 1099?"_s,
                                 u"cb15bY"_s, u"cb15bN"_s, u"ceSchK1099Filed"_s));
    rows.push_back(SchK_Question(u"16  During this tax year, did the corporation have an 80%-or-more change in "
                                 u"ownership, including a change due to redemption of its own stock?"_s,
                                 u"cb16Y"_s, u"cb16N"_s, u"ceSchKSignifOwnerChg"_s));
    rows.push_back(SchK_Question(u"17  During or subsequent to this tax year, but before the filing of this return, "
                                 u"did the corporation dispose of more than 65% (by value) of its assets in a taxable, "
                                 u"non-taxable, or tax deferred transaction?"_s,
                                 u"cb17Y"_s, u"cb17N"_s, u"ceSchKTrashedAssets"_s));
    rows.push_back(SchK_Question(u"18  Did the corporation receive assets in a section 351 transfer in which any of "
                                 u"the transferred assets had a fair market basis or fair market value of more than "
                                 u"$1 million?"_s,
                                 u"cb18Y"_s, u"cb18N"_s, u"ceSchKSec351"_s));
    rows.push_back(SchK_Question(u"19  During the corporation's tax year, did the corporation make any payments that "
                                 u"would require it to file Forms 1042 and 1042-S under chapter 3 (sections 1441 "
                                 u"through 1464) or chapter 4 (sections 1471 through 1474) of the Code?"_s,
                                 u"cb19Y"_s, u"cb19N"_s, u"ceSchK1042"_s));
    rows.push_back(SchK_Question(u"20  Is the corporation operating on a cooperative basis?"_s, u"cb20Y"_s, u"cb20N"_s,
                                 u"ceKCoopBasis"_s));
    rows.push_back(SchK_Question(u"21  During the tax year, did the corporation pay or accrue any interest or royalty "
                                 u"for which the deduction is not allowed under section 267A?"_s,
                                 u"cb21Y"_s, u"cb21N"_s, u"ceKUnallowed267A"_s));
    rows.push_back(Row(u"      If \"Yes,\" enter the total amount of the disallowed deductions"_s,
                       {SchK_Amount(u"SEdit1"_s, u"ceKUnallowed267AAmt"_s)}));
    rows.push_back(SchK_Question(u"22  Does the corporation have gross receipts of at least $500 million in any of the "
                                 u"3 preceding tax years? (See sections 59A(e)(2) and (3).) If \"Yes,\" complete and "
                                 u"attach Form 8991"_s,
                                 u"cb22Y"_s, u"cb22N"_s, u"ceKNeeds8991"_s));
    rows.push_back(SchK_Question(u"23  Did the corporation have an election under section 163(j) for any real property "
                                 u"trade or business or any farming business in effect during the tax year?"_s,
                                 u"cb23Y"_s, u"cb23N"_s, u"ceKSec163jElection"_s));
    // lb8990 is shown or hidden by cb8990Click on every click of either box, and again on every
    // page turn.
    rows.push_back(SchK_Question(u"24  Does the corporation satisfy one or more of the following? See instructions"_s,
                                 u"cb8990Y"_s, u"cb8990N"_s, u"ceKNeeds8990"_s,
                                 {Label(u"lb8990"_s, u"Complete and attach Form 8990"_s).To(&lb8990)},
                                 [this](TQoCheckBox*) { cb8990Click(); }));
    rows.push_back(Note(u"      a  The corporation owns a pass-through entity with current, or prior year carryover, "
                        u"excess business interest expense."_s));
    // GenLabel64 is empty until PageTurn writes the year's threshold into it.
    rows.push_back(Row(u"      b  The corporation's aggregate average annual gross receipts (determined under section "
                       u"448(c)) for the 3 tax years preceding the current tax year are more than"_s,
                       {Label(u"GenLabel64"_s).To(&GenLabel64)}));
    rows.push_back(Note(u"      c  The corporation is a tax shelter and the corporation has business interest expense."_s));
    rows.push_back(SchK_Question(u"25  Is the corporation attaching Form 8996 to certify as a Qualified Opportunity "
                                 u"Fund?"_s,
                                 u"cb25Y"_s, u"cb25N"_s, u"ceK8996"_s));
    // SEdit9 is registered with the line details at the end of the constructor.
    rows.push_back(Row(u"      If \"Yes,\" enter amount from Form 8996, line 15"_s, {SchK_Amount(u"SEdit9"_s, u"ceK8996Amt"_s)}));
    rows.push_back(SchK_Question(u"26  Since December 22, 2017, did a foreign corporation directly or indirectly "
                                 u"acquire substantially all of the properties held directly or indirectly by the "
                                 u"corporation, and was the ownership percentage (by vote or value) for purposes of "
                                 u"section 7874 greater than 50%?"_s,
                                 u"cb26Y"_s, u"cb26N"_s, u"ceKForeignCorp"_s));
    rows.push_back(Row(u"      If \"Yes,\" list the ownership percentage"_s,
                       {Label(QString(), u"By Vote:"_s), SchK_Percent(u"SEdit2"_s, u"ceKForeignCorpVote"_s, 7),
                        Label(QString(), u"By Value:"_s), SchK_Percent(u"SEdit11"_s, u"ceKForeignCorpVal"_s, 7)}));
    if (v23) {
        const auto form4626 = [this](TQoCheckBox*) { cb4626Click(); };
        const auto form7208 = [this](TQoCheckBox*) { cbForm7208Click(); };
        // Its "Required" label has no stored pointer, so no handler hides it.
        rows.push_back(SchK_Question(u"27  At any time during this tax year, did the corporation (a) receive a digital "
                                     u"asset (as a reward, award, or payment for property or services); or (b) sell, "
                                     u"exchange, or otherwise dispose of a digital asset (or a financial interest in a "
                                     u"digital asset)?"_s,
                                     u"cb27Y"_s, u"cb27N"_s, u"ceKDigitalAsset"_s,
                                     {Label(u"lbSchK27Required"_s, u"Required"_s)}));
        // cb28Click may change the forms menu when this answer changes.
        rows.push_back(SchK_Question(u"28  Is the corporation a member of a controlled group?"_s, u"cb28Y"_s, u"cb28N"_s,
                                     u"cePg3JCtrlGrp"_s, {}, [this](TQoCheckBox*) { cb28Click(); }));
        rows.push_back(Note(u"29  Corporate Alternative Minimum Tax:"_s));
        // All three 29 questions refresh the Form 4626 label. It follows Is4626Required, not any
        // single answer.
        rows.push_back(SchK_Question(u"29a  Was the corporation an applicable corporation under section 59(k)(1) in any "
                                     u"prior tax year?"_s,
                                     u"cb29aY"_s, u"cb29aN"_s, u"ceKPYSec59k1"_s, {}, form4626));
        // The 2024 form asks 29b, 30 and 31 anew: each year's page asks its
        // own form's questions.
        const bool v24 = FLayout >= 24;
        // Same element and boxes in both layouts; only the wording depends on v24.
        rows.push_back(SchK_Question(v24 ? u"29b  Is the corporation an applicable corporation under section 59(k)(1) in "
                                           u"the current tax year because the corporation was an applicable corporation "
                                           u"in the prior tax year?"_s
                                         : u"29b  Is the corporation an applicable corporation under section 59(k)(1) in "
                                           u"the current tax year because the corporation is a member of a controlled "
                                           u"group?"_s,
                                     u"cb29bY"_s, u"cb29bN"_s, u"ceKCY4626Required"_s, {}, form4626));
        rows.push_back(SchK_Question(u"29c  Does the corporation meet the requirements of the safe harbor method as "
                                     u"provided under section 59(k)(3)(A)?"_s,
                                     u"cb29cY"_s, u"cb29cN"_s, u"ceK4626SafeHarbor"_s,
                                     {Label(u"lb4626Required"_s, u"Form 4626 required"_s).To(&lb4626Required)}, form4626));
        if (v24)
            rows.push_back(Note(u"30  Is the corporation required to file Form 7208 relating to the excise tax on "
                                u"repurchase of corporate stock:"_s));
        // Each of 30a to 30c refreshes the Form 7208 label, which shows when any of the three is
        // Yes.
        rows.push_back(SchK_Question(v24 ? u"30a  Under the rules for stock repurchased by a covered corporation (or stock "
                                           u"acquired by its specified affiliate)?"_s
                                         : u"30a  During this tax year, did the corporation redeem its own stock?"_s,
                                     u"cb30aY"_s, u"cb30aN"_s, u"ceK7208Repurch"_s, {}, form7208));
        rows.push_back(SchK_Question(v24 ? u"30b  Under the applicable foreign corporation rules?"_s
                                         : u"30b  During this tax year, did the corporation acquire the stock of a "
                                           u"specified foreign corporation under the covered surrogate foreign "
                                           u"corporation rules?"_s,
                                     u"cb30bY"_s, u"cb30bN"_s, u"ceK7208FrgnRule"_s, {}, form7208));
        rows.push_back(SchK_Question(v24 ? u"30c  Under the covered surrogate foreign corporation rules?"_s
                                         : u"30c  Is the corporation a covered surrogate foreign corporation?"_s,
                                     u"cb30cY"_s, u"cb30cN"_s, u"ceK7208Surrogate"_s,
                                     {Label(u"lb7208Required"_s, u"Form 7208 required w Form 720 "_s).To(&lb7208Required)},
                                     form7208));
        // The basis adjustment's statement is attached to the return: the
        // mark beside line 31 says so, it opens nothing.
        rows.push_back(SchK_Question(v24 ? u"31  Is this a consolidated return with gross receipts or sales of $1 "
                                           u"billion or more and a subchapter K basis adjustment of $10 million or "
                                           u"more?"_s
                                         : u"31  Is the corporation required to file a consolidated return with $1 "
                                           u"billion or more of receipts and a $10 million or more basis adjustment "
                                           u"under Regulations section 1.1502-32?"_s,
                                     u"cb31Y"_s, u"cb31N"_s, u"ceKConsolBigMoney"_s,
                                     {Label(u"sb31"_s, u"Attach statement"_s).To(&sb31)},
                                     [this](TQoCheckBox*) { cb31Click(); }));
    }
    // The handlers use the pointers filled by To() and the FindControl lookups, so everything
    // after this relies on BuildPage having made the controls.
    BuildPage(this, QuestionsAbove(Page(u"Form 1120    Schedule K - Other Information"_s, {Section(QString(), std::move(rows))})));
    // Entries beside another control of their line: a message names them.
    const std::pair<const char16_t*, QString> named[] = {
        {u"SEdit20", u"1  Other accounting method"_s},      {u"SEdit24", u"13  Cash distributions"_s},
        {u"SEdit25", u"13  Property distributions"_s},      {u"SEdit2", u"26  Ownership percentage by vote"_s},
        {u"SEdit11", u"26  Ownership percentage by value"_s}, {u"SEdit37", u"3  Parent's EIN"_s}};
    // Each of the six names is built in every layout, so the lookup result is used directly.
    for (const auto& [name, caption] : named)
        FindControl<TSEdit>(this, QString::fromUtf16(name))->setAccessibleName(caption);
    // Line 25's Form 8996 amount may be itemized.
    FLineDetails = std::make_unique<TPageLineDetails>(
        this, [] { return DmCClc ? DmCClc->soLineDetails : nullptr; },
        std::vector<TPageLineDetails::TLine>{{u"SEdit9"_s, u"S2,B,9"_s}});
}

// Defined here, where TPageLineDetails is complete, as the unique_ptr member requires; the header
// only declares that class.
TFm1120SchK::~TFm1120SchK() = default;

void TFm1120SchK::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Refreshes the labels that depend on the year and the answers before the base class turns the
// page.
void TFm1120SchK::PageTurn(QObject* sender)
{
    // With no data module, the year comes from the page itself.
    const int year = DmCClc ? DmCClc->ReturnYear() : PageReturnYear();
    lbYear->setText(QString::number(year));
    // Labels that no element holds must be reset on each turn, because the answers may have
    // changed elsewhere.
    cb8990Click();
    if (Layout23()) {
        cb4626Click();
        cbForm7208Click();
        cb31Click();
    }
    // The threshold of the small business exemption of section 163(j).
    GenLabel64->setText(u"$%1 million, and the corporation has business interest expense."_s.arg(
        SchK_SmallBusinessMillions(Layout23() ? std::max(year, 2023) : std::min(year, 2022))));
    // Records the answer as the page opens, so cb28Click acts only on a later change.
    IsCtrlGroup = DmCClc && SchK_Yes(DmCClc->cePg3JCtrlGrp);
    TPageForm::PageTurn(sender);
    // Runs after the base turn, once the entries show the current data.
    FLineDetails->CheckAll();
}

void TFm1120SchK::cb28Click()
{
    // Schedule O comes into the forms menu or leaves it with the answer.
    const bool controlled = DmCClc && SchK_Yes(DmCClc->cePg3JCtrlGrp);
    // No change in the answer means the menu already matches it.
    if (controlled == IsCtrlGroup)
        return;
    IsCtrlGroup = controlled;
    // The forms menu is redone only when the return object exists.
    if (AReturn1120)
        AReturn1120->RedoFormsMenuWhenPagesChange();
}

void TFm1120SchK::DoActivate()
{
    if (!DmCClc)
        return;
    // This only ever ticks the box; it stays as the user left it when the EIN holds a real number.
    if (SchK_Yes(DmCClc->cePg3AffGrp) && DmCClc->cePg3ParentFEIN->Text() == kSchK_AppliedFor)
        cbEIN->setChecked(true);
    EnableParentEIN();
}

void TFm1120SchK::EnableParentEIN()
{
    EnableControl(SEdit37, !cbEIN->isChecked() && DmCClc && SchK_Yes(DmCClc->cePg3AffGrp));
}

void TFm1120SchK::Recalculate(QObject*)
{
    // Recalculates first, so the enabling below reads fresh answers.
    RecalcCorpReturn();
    if (!DmCClc)
        return;
    // Re-enables the other method's explanation from the current method.
    QoCheckBox23Click();
    const bool affiliated = SchK_Yes(DmCClc->cePg3AffGrp);
    for (QWidget* control : FindControls(this, {u"SEdit14", u"cbEIN"}))
        EnableControl(control, affiliated);
    // The EIN also depends on the "Applied for" box, so it has its own test.
    EnableParentEIN();
    // MarkOwnershipLines dereferences DmCClc, which the early return above guarantees.
    MarkOwnershipLines();
    for (QWidget* control : FindControls(this, {u"cmCountry", u"SEdit4", u"SEdit8"}))
        EnableControl(control, SchK_Yes(DmCClc->cePg3KForAt25));
    for (QWidget* control : FindControls(this, {u"SEdit24", u"SEdit25"}))
        EnableControl(control, SchK_Yes(DmCClc->cePg3TotRec));
}

void TFm1120SchK::QoCheckBox23Click()
{
    // "O" is the value the "Other - specify:" box writes into the shared element.
    EnableControl(FindControl<QWidget>(this, u"SEdit20"_s), DmCClc && DmCClc->cePg3AcctMethod->Text() == u"O"_s);
}

void TFm1120SchK::cbEINClick()
{
    if (!DmCClc)
        return;
    // "Applied for" stands in the EIN until the number comes; unchecked, the
    // EIN is the preparer's to type again.
    if (cbEIN->isChecked())
        DmCClc->cePg3ParentFEIN->SetText(kSchK_AppliedFor);
    else if (DmCClc->cePg3ParentFEIN->Text() == kSchK_AppliedFor)
        DmCClc->cePg3ParentFEIN->SetText(QString());
    // The entry is refreshed to show the text just written to the element.
    SEdit37->UpdateFromElement();
    EnableParentEIN();
}

void TFm1120SchK::cb8990Click() { ControlVisible(lb8990, DmCClc && SchK_Yes(DmCClc->ceKNeeds8990)); }

void TFm1120SchK::cb4626Click() { ControlVisible(lb4626Required, DmCClc && DmCClc->Is4626Required()); }

void TFm1120SchK::cbForm7208Click()
{
    // Any one Yes among 30a, 30b and 30c shows the label.
    ControlVisible(lb7208Required, DmCClc
                                       && (SchK_Yes(DmCClc->ceK7208Repurch) || SchK_Yes(DmCClc->ceK7208FrgnRule)
                                           || SchK_Yes(DmCClc->ceK7208Surrogate)));
}

void TFm1120SchK::cb31Click() { ControlVisible(sb31, DmCClc && SchK_Yes(DmCClc->ceKConsolBigMoney)); }

void TFm1120SchK::SpeedButton1Click()
{
    TSEdit* edit = FindControl<TSEdit>(this, u"SEdit21"_s);
    if (!edit || !DmCClc)
        return;
    // Focus moves to the code entry before the chooser opens.
    edit->setFocus(Qt::OtherFocusReason);
    // The current code is passed in, and ChooseBusinessCode changes it in place.
    QString code = DmCClc->cePg3BusCode->Text();
    // The element and the entry change only when the chooser returns true.
    if (ChooseBusinessCode(code, this)) {
        DmCClc->cePg3BusCode->SetText(code);
        edit->UpdateFromElement();
    }
}

void TFm1120SchK::ShowOwners(const QString& caption, const QString& dialogClass, TCalcSchedule* table,
                             TQoCheckBox* yes, QAbstractButton* button)
{
    // The dialog lives on the stack for the length of this call. The table must not be null, since
    // its row count is read afterward.
    TGridDialog dialog(this);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(nullptr);
    dialog.ShowGridDialog(table);
    // After the dialog closes, the Yes box and button turn bold when the list holds any row. For
    // example, a 4a list with two corporations gives bold, and an emptied list gives plain.
    CheckTextBold(table->RowCount() > 0, yes, button);
}

void TFm1120SchK::MarkOwnershipLines()
{
    // Requires a loaded DmCClc. It sets each of the four lines bold or plain from its schedule's
    // row count.
    for (const SchK_OwnershipLine& line : kSchK_OwnershipLines)
        CheckTextBold((DmCClc->*line.Table)->RowCount() > 0, FindControl<TQoCheckBox>(this, QString::fromUtf16(line.Yes)),
                      FindControl<QAbstractButton>(this, QString::fromUtf16(line.Button)));
}

// Each layout passes its first year, and its object name matches the registered name.
TFm1120SchK_20::TFm1120SchK_20(QWidget* parent) : TFm1120SchK(parent, 20) { setObjectName(u"TFm1120SchK_20"_s); }
TFm1120SchK_23::TFm1120SchK_23(QWidget* parent) : TFm1120SchK(parent, 23) { setObjectName(u"TFm1120SchK_23"_s); }
TFm1120SchK_24::TFm1120SchK_24(QWidget* parent) : TFm1120SchK(parent, 24) { setObjectName(u"TFm1120SchK_24"_s); }
