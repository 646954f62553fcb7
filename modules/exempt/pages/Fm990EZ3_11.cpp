#include "modules/exempt/pages/Fm990EZ3_11.h"

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/PageJump.h"
#include "modules/exempt/pages/Fm990EZ1_10.h"
#include "modules/exempt/pages/GenInfoCommon.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Building this namespace-scope constant at static initialization registers a factory that creates
// this page under the class name "TFm990EZ3_11".
const TVelmoClass RegisteredFm990EZ3_11(u"TFm990EZ3_11", [](QWidget* parent) -> QWidget* { return new TFm990EZ3_11(parent); });

const QString kSchL = u"Dm990SchL."_s;

// A question's Yes and No boxes, each running click after an answer.
std::vector<TControlDef> EzAnswer(const QString& yes, const QString& no, const QString& element,
                                  std::function<void()> click = {}, TQoCheckBox** yesBox = nullptr,
                                  TQoCheckBox** noBox = nullptr)
{
    // The element path is kNClcDm plus the element name, e.g. "ce5Liquidation" becomes kNClcDm +
    // "ce5Liquidation". The Yes box is boxes[0] and the No box boxes[1], which is why yesBox and
    // noBox bind to those indices.
    auto boxes = YesNo(yes, no, kNClcDm + element);
    if (yesBox)
        boxes[0].To(yesBox);
    if (noBox)
        boxes[1].To(noBox);
    // The same click is copied into both boxes' handlers, so answering Yes or No runs it; the
    // handler ignores which box fired.
    if (click)
        for (TControlDef& box : boxes)
            box.Click([click](TQoCheckBox*) { click(); });
    return boxes;
}

// Appends more after first, keeping order, so a line's answer boxes come before its follow-up
// control; the elements are moved, not copied.
std::vector<TControlDef> With(std::vector<TControlDef> first, std::vector<TControlDef> more)
{
    first.insert(first.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return first;
}

// A plain Amount; calls below chain .To() on it when the page needs a pointer to the edit.
TControlDef EzMoney(const QString& name, const QString& path) { return Amount(name, path); }

QStringList Countries()
{
    // A tab-only first item comes before the country codes, giving the combo an entry that is not
    // a country.
    QStringList items{u"\t"_s};
    items << CountryCodes();
    return items;
}

}  // namespace

// Every control is created by BuildPage; after it runs, the members named in .To() are set, and
// the rest needed later are found by name.
TFm990EZ3_11::TFm990EZ3_11(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990EZ3_11"_s);
    setWindowTitle(u"Form 990-EZ - Page 3"_s);
    HelpContext = 148;
    InsContext = 9004;
    SetKeyPreview(true);
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    const auto tanning = [this] { ApplyAnswers(); };
    // Makes a 10-character display edit that only shows explanation status, stores it in member,
    // and gives it a detail button named button; entering the detail runs open, which edits the
    // explanation keyed to that line.
    const auto attached = [](const QString& name, TSEdit** member, const QString& button, std::function<void()> open) {
        return Edit(name).Display().Chars(10).To(member).Detail(button).EnterDetail([open](TSEdit*) { open(); });
    };

    // Control names must stay as written: FindControl below, Bed.Control in the tests, and
    // JumpToPage targets on other pages look controls up by these strings.
    BuildPage(this, Page(u"Form 990-EZ - Page 3"_s, {
        Section(u"Part V  Other Information (Note the Schedule A and personal benefit contract statement requirements)"_s, {
            EZPage::Line(u"Form 990-EZ"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            EZPage::Line(u"33  Did the organization engage in any significant activity not previously reported to the IRS?"_s,
                With(EzAnswer(u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ce5IRSActivity"_s),
                     {attached(u"SEdit1"_s, &SEdit1, u"sb76"_s, [this] { sb76Click(); })}))
                .Named(u"GenLabel1"_s),
            Note(u"      If \"Yes,\" provide a detailed description of each activity in Schedule O"_s, u"GenLabel2"_s),
            EZPage::Line(u"34  Were any significant changes made to the organizing or governing documents?"_s,
                With(EzAnswer(u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ce5DocChanges"_s),
                     {attached(u"SEdit6"_s, &SEdit6, u"sb34"_s, [this] { sb34Click(); })})),
            EZPage::Line(u"35a Did the organization have unrelated business gross income of $1,000 or more during the year?"_s,
                EzAnswer(u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"cePgZ2UBI1000"_s)),
            EZPage::Line(u"35b If \"Yes\" to line 35a, has the organization filed a Form 990-T for the year? (If \"No,\" explain)"_s,
                With(EzAnswer(u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"cePgZ2UBI1000Yes"_s),
                     {attached(u"SEdit2"_s, &SEdit2, u"SpeedButton1"_s, [this] { SpeedButton1Click(); })})),
            EZPage::Line(u"35c Was the organization a section 501(c)(4), 501(c)(5), or 501(c)(6) organization subject to section "
                u"6033(e) notice, reporting, and proxy tax requirements during the year?"_s,
                With(EzAnswer(u"QoCheckBox33"_s, u"QoCheckBox34"_s, u"cePgZ3UBI1000NeedSchC"_s),
                     {Speed(u"SpeedButton4"_s).Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { SpeedButton4Click(); }); })})),
            EZPage::Line(u"36  Did the organization undergo a liquidation, dissolution, termination, or significant "
                u"disposition of net assets during the year?"_s,
                EzAnswer(u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"ce5Liquidation"_s)),
            EZPage::Line(u"37a Enter amount of political expenditures, direct or indirect"_s,
                {EzMoney(u"SEdit4"_s, kNClcDm + u"ce5PoliticalExp"_s)}),
            EZPage::Line(u"37b Did the organization file Form 1120-POL for this year?"_s,
                EzAnswer(u"QoCheckBox13"_s, u"QoCheckBox16"_s, u"ce5File1120POL"_s)),
            EZPage::Line(u"38a Did the organization borrow from, or make any loans to, any officer, director, trustee, or key "
                u"employee, or were any such loans made in a prior year and still outstanding?"_s,
                EzAnswer(u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"cePgZ2Loans"_s, [this] { cbLine38aClick(); })),
            EZPage::Line(u"38b If \"Yes,\" complete Schedule L, Part II, and enter the total amount involved"_s,
                {Amount(u"SEdit5"_s, kSchL + u"ceLp2LoanToFrBal"_s).Display().To(&SEdit5).Detail(u"SpeedButton2"_s)
                     .EnterDetail([this](TSEdit*) { SpeedButton2Click(); })}),
            EZPage::Line(u"39  Section 501(c)(7) organizations. Enter: a Initiation fees and capital contributions included on line 9"_s,
                {EzMoney(u"SEdit8"_s, kNClcDm + u"ce5InitFees"_s).To(&SEdit8)}),
            EZPage::Line(u"      b Gross receipts, included on line 9, for public use of club facilities"_s,
                {EzMoney(u"SEdit9"_s, kNClcDm + u"ce5GrossPubUse"_s).To(&SEdit9)}),
            EZPage::Line(u"40a Section 501(c)(3) organizations. Enter amount of tax imposed on the organization during the year "
                u"under: section 4911"_s,
                {EzMoney(u"SEdit12"_s, kNClcDm + u"ce54911Tax"_s), Label(u"lb4912"_s, u"section 4912"_s),
                 EzMoney(u"SEdit13"_s, kNClcDm + u"ce54912Tax"_s), Label(u"lb4955"_s, u"section 4955"_s),
                 EzMoney(u"SEdit14"_s, kNClcDm + u"ce54955Tax"_s)}),
            EZPage::Line(u"40b Section 501(c)(3), 501(c)(4), and 501(c)(29) organizations. Did the organization engage in any "
                u"section 4958 excess benefit transaction during the year, or in a prior year not yet reported?"_s,
                With(EzAnswer(u"QoCheckBox35"_s, u"QoCheckBox36"_s, u"ce5ExcessBeneTrans"_s),
                     {Speed(u"sb89"_s).Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { sb89Click(); }); })})),
            EZPage::Line(u"40c Enter amount of tax imposed on organization managers or disqualified persons during the year "
                u"under sections 4912, 4955, and 4958"_s,
                {EzMoney(u"SEdit15"_s, kSchL + u"ceLp1AmtTxImposed"_s)}),
            EZPage::Line(u"40d Enter amount of tax on line 40c reimbursed by the organization"_s,
                {EzMoney(u"SEdit16"_s, kSchL + u"ceLp1AmtTxReimbrs"_s)}),
            EZPage::Line(u"40e All organizations. At any time during the tax year, was the organization a party to a prohibited "
                u"tax shelter transaction?"_s,
                EzAnswer(u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"ce5prohibTransac"_s)),
            EZPage::Line(u"41  List the states with which a copy of this return is filed"_s,
                {Edit(u"SEdit17"_s, kNClcDm + u"ce5States"_s).Length(28)}),
            EZPage::Line(u"42a The organization's books are in care of"_s,
                {Combo(u"cmBusName"_s, kNClcDm + u"ce5HasBooksTypeOfName"_s, EZPage::NameKinds()),
                 Edit(u"SEdit19"_s, kNClcDm + u"ce5HasBooksName"_s).Length(28),
                 Label(u"lbPhone"_s, u"Telephone no."_s),
                 Edit(u"SEdit20"_s, kNClcDm + u"ce5HasBooksPhone"_s).Mask(PhoneMask()).Exit([](TSEdit* e) {
                     // On leaving the phone edit, an entry that fails MaskMatches against the
                     // phone mask leads to Abort() instead of a normal exit.
                     if (!MaskMatches(e, u"phone #"_s))
                         Abort();
                 })}),
            EZPage::Line(u"      Located at"_s, {Edit(u"SEdit21"_s, kNClcDm + u"ce5HasBooksAt"_s).Length(34)}),
            EZPage::Line(u"      City, state, ZIP + 4"_s,
                {Edit(u"edCity"_s, kNClcDm + u"ce5HasBooksCity"_s).Length(15),
                 StateCombo(u"cmState"_s, kNClcDm + u"ce5HasBooksState"_s).To(&cmState).Change([this](TQoComboBox* c) {
                     // The state code "OC" shows the foreign-address button and disables ZIP; any
                     // other value hides it and enables ZIP again. PageTurn applies the same test
                     // to the stored state, so the page is right on entry too.
                     ShowForeignCountry(c->Value() == u"OC"_s);
                 }),
                 Edit(u"edZip"_s, kNClcDm + u"ce5HasBooksZip"_s).Mask(u"99999-9999"_s).To(&edZip).Exit([](TSEdit* e) {
                     // A ZIP that GoodZip rejects is refused the same way as the phone number.
                     if (!GoodZip(e))
                         Abort();
                 }),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { sbForeignClick(); }); })}),
            EZPage::Line(u"42b Did the organization have an interest in or a signature or other authority over a financial "
                u"account in a foreign country? If \"Yes,\" enter the name of the foreign country"_s,
                With(EzAnswer(u"QoCheckBox19"_s, u"QoCheckBox20"_s, u"cePgZ3ForBank"_s),
                     {Combo(u"cmCountry"_s, kNClcDm + u"cePgZ3ForBankCountry"_s, Countries()).Mapped().DropWidth(320)})),
            EZPage::Line(u"42c Did the organization maintain an office outside the United States? If \"Yes,\" enter the name of "
                u"the foreign country"_s,
                With(EzAnswer(u"QoCheckBox21"_s, u"QoCheckBox22"_s, u"cePgZ3ForOffice"_s),
                     {Combo(u"cmCountry2"_s, kNClcDm + u"cePgZ3ForOffCountry"_s, Countries()).Mapped().DropWidth(320)})),
            EZPage::Line(u"43  Section 4947(a)(1) nonexempt charitable trusts filing Form 990-EZ in lieu of Form 1041"_s,
                {Check(u"QoCheckBox39"_s, kNClcDm + u"ce5CharTrust"_s, u"Check here"_s).To(&QoCheckBox39),
                 Label(u"lb43"_s, u"and enter the amount of tax-exempt interest received or accrued"_s),
                 EzMoney(u"SEdit10"_s, kNClcDm + u"ce5TaxExemptInt"_s).To(&SEdit10)}),
            EZPage::Line(u"44a Did the organization maintain any donor advised funds during the year?"_s,
                EzAnswer(u"QoCheckBox11"_s, u"QoCheckBox12"_s, u"cersDonorAdvised"_s)),
            EZPage::Line(u"44b Did the organization operate one or more hospital facilities during the year?"_s,
                EzAnswer(u"QoCheckBox26"_s, u"QoCheckBox25"_s, u"cersHospital"_s)),
            EZPage::Line(u"44c Did the organization receive any payments for indoor tanning services during the year?"_s,
                EzAnswer(u"QoCheckBox28"_s, u"QoCheckBox27"_s, u"ceEZ3Tanning"_s, tanning)),
            EZPage::Line(u"44d If \"Yes\" to line 44c, has the organization filed a Form 720 to report these payments? "
                u"(If \"No,\" explain)"_s,
                With(EzAnswer(u"QoCheckBox30"_s, u"QoCheckBox29"_s, u"ceEZ3Form720"_s, tanning, &QoCheckBox30,
                              &QoCheckBox29),
                     {attached(u"SEdit3"_s, &SEdit3, u"SpeedButton5"_s, [this] { SpeedButton5Click(); })})),
            EZPage::Line(u"45a Did the organization have a controlled entity within the meaning of section 512(b)(13)?"_s,
                EzAnswer(u"QoCheckBox83"_s, u"QoCheckBox84"_s, u"cersControlledEntity"_s,
                         [this] { QoCheckBox83Click(); })),
            EZPage::Line(u"45b Did the organization receive any payment from or engage in any transaction with a controlled "
                u"entity within the meaning of section 512(b)(13)?"_s,
                EzAnswer(u"QoCheckBox32"_s, u"QoCheckBox31"_s, u"cersControlledEntityPymt"_s, {}, &QoCheckBox32,
                         &QoCheckBox31)),
            EZPage::Line(u"46  Did the organization engage, directly or indirectly, in political campaign activities on behalf "
                u"of or in opposition to candidates for public office?"_s,
                With(EzAnswer(u"QoCheckBox17"_s, u"QoCheckBox18"_s, u"cersCampaign"_s),
                     {Speed(u"SpeedButton3"_s).Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { SpeedButton3Click(); }); })})),
            EZPage::Line(u"Change of accounting period:"_s,
                {Combo(u"cmApproved"_s, kNClcDm + u"ceGenAcctPeriodApprvd"_s,
                       {QString(), u"REVENUE PROCEDURE 85-58 RULES APPLY"_s, u"FORM 1128 WAS APPROVED"_s})
                     .DropWidth(320)}),
        }),
    }));
    // These four are not bound by .To(): the labels get their names from .Named and Note, and the
    // two buttons are made by Detail, so they are found by name, and PageTurn checks the labels
    // for null before using them.
    GenLabel1 = FindControl<QLabel>(this, u"GenLabel1"_s);
    GenLabel2 = FindControl<QLabel>(this, u"GenLabel2"_s);
    SpeedButton2 = FindControl<QAbstractButton>(this, u"SpeedButton2"_s);
    SpeedButton5 = FindControl<QAbstractButton>(this, u"SpeedButton5"_s);
}

// Hands the speed-button helper made in the constructor to ShowMagGlass for this page.
void TFm990EZ3_11::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Order matters: the schedule flags are taken before any recalculation can compare against them,
// enabling is set from stored data, and the base PageTurn runs last.
void TFm990EZ3_11::PageTurn(QObject* sender)
{
    lbYear->setText(GenInfo::ReturnYear4());
    TNDescriptors& forms = *AReturn->Forms();
    // This snapshot is the baseline Recalculate compares with to decide whether the forms menu
    // needs rebuilding.
    HasC1 = forms.InputSchC1->InUse();
    HasC2 = forms.InputSchC2->InUse();
    HasE = forms.InputSchE->InUse();
    HasL = forms.InputSchL->InUse();
    if (GenLabel1)
        GenLabel1->setText(u"33  Did the org. make a change in its activities or methods of conducting activities?"_s);
    if (GenLabel2)
        GenLabel2->setText(u"      If “Yes,” attach a detailed description of each change"_s);
    EnableControls({QoCheckBox39, SEdit10}, DmNClc->Is4947());
    EnableControls({SEdit8, SEdit9}, DmNClc->ExemptStatus() == u"501(c)(7)"_s);
    ShowForeignCountry(DmNClc->ce5HasBooksState->Text() == u"OC"_s);
    ApplyAnswers();
    // Each key must match the key its button's EditExplanation saves under, e.g.
    // "ActivityNotReported" in sb76Click, or the indicator edit never shows the explanation as
    // attached.
    EZPage::MarkExplanation(u"ActivityNotReported"_s, SEdit1);
    EZPage::MarkExplanation(u"Change Org Docs"_s, SEdit6);
    EZPage::MarkExplanation(u"ReasonNo990T"_s, SEdit2);
    EZPage::MarkExplanation(u"ReasonNo720"_s, SEdit3);
    TPageForm::PageTurn(sender);
}

// Reads the stored elements rather than the boxes, so it gives the same result after a click as
// after a page turn.
void TFm990EZ3_11::ApplyAnswers()
{
    const bool tanning = AnsweredYes(DmNClc->ceEZ3Tanning);
    // 44c Yes opens both 44d boxes. The explanation opens only for 44c Yes without a 44d Yes: Yes
    // with 44d unanswered or No opens it, Yes/Yes closes it, and 44c No closes all four.
    EnableControls({QoCheckBox30, QoCheckBox29}, tanning);
    EnableControls({SpeedButton5, SEdit3}, tanning && !AnsweredYes(DmNClc->ceEZ3Form720));
    // Also refreshes the 45b and 38b follow-ups, so one call covers every answer-driven control on
    // the page.
    QoCheckBox83Click();
    cbLine38aClick();
}

void TFm990EZ3_11::Recalculate(QObject*)
{
    DmNClc->RecalcAll();
    TNDescriptors& forms = *AReturn->Forms();
    const bool c1 = forms.InputSchC1->InUse(), c2 = forms.InputSchC2->InUse(), e = forms.InputSchE->InUse(),
               l = forms.InputSchL->InUse();
    if (c1 != HasC1 || c2 != HasC2 || e != HasE || l != HasL) {
        AReturn->RedoFormsMenu();
        // Store the new state so the next recalculation compares with it and does not rebuild the
        // menu again for the same change.
        HasC1 = c1;
        HasC2 = c2;
        HasE = e;
        HasL = l;
    }
}

void TFm990EZ3_11::QoCheckBox83Click() { EnableControls({QoCheckBox32, QoCheckBox31}, AnsweredYes(DmNClc->cersControlledEntity)); }

void TFm990EZ3_11::cbLine38aClick() { EnableControls({SEdit5, SpeedButton2}, AnsweredYes(DmNClc->cePgZ2Loans)); }

// Foreign books keeper: show the foreign-address button and turn off the domestic ZIP edit; the
// reverse for a domestic one.
void TFm990EZ3_11::ShowForeignCountry(bool foreign)
{
    ControlVisible(sbForeign, foreign);
    EnableControl(edZip, !foreign);
}

// Saves under the "990Other" category and key "ActivityNotReported"; SEdit1 is the edit PageTurn
// marks from that key.
void TFm990EZ3_11::sb76Click()
{
    EZPage::EditExplanation(this, u"Activities not previously reported to the IRS"_s, u"990Other"_s,
                            u"ActivityNotReported"_s, SEdit1);
}

void TFm990EZ3_11::sb34Click()
{
    // The key of Form 990 Part VI line 4, the same question: the explanation
    // serves whichever form the organization files.
    EZPage::EditExplanation(this, u"Changes to organizing or governing documents"_s, u"990Other"_s,
                            u"Change Org Docs"_s, SEdit6);
}

void TFm990EZ3_11::SpeedButton1Click()
{
    EZPage::EditExplanation(this, u"Reason Form 990-T not filed"_s, u"990Other"_s, u"ReasonNo990T"_s, SEdit2);
}

void TFm990EZ3_11::SpeedButton5Click()
{
    EZPage::EditExplanation(this, u"Indoor Tanning Form 720 payments or explanation if not filed with the IRS"_s,
                            u"990Other"_s, u"ReasonNo720"_s, SEdit3);
}

// Each jump names a control on the target page to land on; the strings, such as "sedit4", must
// match that page's control names as written.
void TFm990EZ3_11::sb89Click() { JumpToPage(AReturn->Forms()->InputSchL, u"Button1"_s); }

void TFm990EZ3_11::SpeedButton2Click() { JumpToPage(AReturn->Forms()->InputSchL, u"sedit4"_s); }

void TFm990EZ3_11::SpeedButton3Click() { JumpToPage(AReturn->Forms()->InputSchC1, u"SEdit9"_s); }

void TFm990EZ3_11::SpeedButton4Click() { JumpToPage(AReturn->Forms()->InputSchC3, u"QoCheckBox14"_s); }

// Passes element paths for the foreign address: the city path is shared with the domestic edCity,
// while province, country and foreign ZIP have their own elements.
void TFm990EZ3_11::sbForeignClick()
{
    GetForeignAddress(kNClcDm + u"ce5HasBooksCity"_s, kNClcDm + u"ce5HasBooksProvince"_s,
                      kNClcDm + u"ce5HasBooksCountry"_s, kNClcDm + u"ce5HasBooksForZip"_s, this);
}
