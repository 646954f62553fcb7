#include "modules/exempt/pages/Fm990Part5_10.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/PageJump.h"

#include <QApplication>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory that builds the page on the given parent widget.
const TVelmoClass RegisteredFm990Part5_10(u"TFm990Part5_10", [](QWidget* parent) -> QWidget* { return new TFm990Part5_10(parent); });

// Each key is used twice, by the editor that saves the explanation and by PageTurn's
// HasExplanation check, so the two uses must match or a saved note would never be marked.
const QString kNo990TKey = u"ReasonNo990T"_s;
const QString kNo720Key = u"No720Filed"_s;

// A whole-number edit bound to the named element. The constructor later right-aligns every edit of
// type ftOrdinal, so these counts line up like the money amounts.
TControlDef Part5Count(const QString& name, const QString& element)
{
    return Edit(name, kNClcDm + element).Type(ftOrdinal).Length(4).Chars(13);
}

// A line of the form; a caption too long to share a line with its answer
// stands across the page, the answer under it.
TRowDef FormLine(const QString& caption, std::vector<TControlDef> controls)
{
    TRowDef row = Row(caption, std::move(controls));
    if (caption.size() > 60)
        row.Across();
    return row;
}

// Both boxes of the pair write one element, and the row goes through FormLine, so long questions
// also stand across the page.
TRowDef AskYN(const QString& caption, const QString& yes, const QString& no, const QString& element)
{
    return FormLine(caption, YesNo(yes, no, kNClcDm + element));
}

}  // namespace

TFm990Part5_10::TFm990Part5_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part5_10"_s);
    setWindowTitle(u"TFm990Part5_10"_s);
    HelpContext = 46;
    // Created before the page is built; PageCreate passes it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    InsContext = 9013;

    const auto revenue = [this](TSEdit* own) { RevenueClick(own); };
    std::vector<TControlDef> line3a = YesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, kNClcDm + u"ceifUnrelatedBusIncome"_s);
    // The handler goes on both boxes, since a Yes and a No both change the element that decides
    // whether 3b is open.
    for (TControlDef& box : line3a)
        box.Click([this](TQoCheckBox*) { QoCheckBox3Click(); });
    std::vector<TControlDef> line3b = YesNo(u"QoCheckBox5"_s, u"QoCheckBox6"_s, kNClcDm + u"ceifFiled990ThisYear"_s);
    // Both 3b boxes re-check whether the explanation edit and its detail button should be open.
    for (TControlDef& box : line3b)
        box.Click([this](TQoCheckBox*) { QoCheckBox5Click(); });
    // Appended to the 3b row, so the read-only edit sits beside the 3b boxes. To(&SEdit12) keeps
    // the pointer that PageTurn and the explanation editor need, and both the detail button and
    // entering the edit open the editor.
    line3b.push_back(Edit(u"SEdit12"_s).Read().Chars(10).To(&SEdit12).Detail(u"sbPrgSrvRev"_s).EnterDetail([this](TSEdit*) {
        sbPrgSrvRevClick();
    }));
    std::vector<TControlDef> line14b = YesNo(u"QoCheckBox47"_s, u"QoCheckBox48"_s, kNClcDm + u"ce990IndoorTan720"_s);
    line14b.push_back(Edit(u"SEdit13"_s).Read().Chars(10).To(&SEdit13).Detail(u"SpeedButton3"_s).EnterDetail([this](TSEdit*) {
        SpeedButton3Click();
    }));

    // Both line3a and line3b are moved in after their handlers and extra edit were added. Controls
    // given a To(&member) target are reached through those members; all others are found by object
    // name in Enable.
    BuildPage(this, Page(u"990, Part V    Statements Regarding Other IRS Filings and Tax Compliance"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            FormLine(u"1a  Enter the number reported in box 3 of Form 1096. Enter -0- if not applicable"_s,
                {Part5Count(u"SEdit7"_s, u"ceif1096Emp"_s)}),
            FormLine(u"  b  Enter the number of Forms W-2G included in line 1a. Enter -0- if not applicable"_s,
                {Part5Count(u"SEdit1"_s, u"ceifW2GEmp"_s)}),
            AskYN(u"  c  Did the organization comply with backup withholding rules for reportable payments to vendors "
                  u"and reportable gaming (gambling) winnings to prize winners?"_s,
                  u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ceifBackupWH"_s),
            FormLine(u"2a  Enter the number of employees reported on Form W-3, Transmittal of Wage and Tax Statements, "
                u"filed for the calendar year ending with or within the year covered by this return"_s,
                {Part5Count(u"SEdit2"_s, u"ceifW2Emp"_s)}),
            AskYN(u"  b  If at least one is reported on line 2a, did the organization file all required federal "
                  u"employment tax returns?"_s,
                  u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceifFiledEmploymentReturns"_s),
            Note(u"If the sum of lines 1a and 2a is greater than 250, you may be required to\n"
                 u"efile this return (see instructions)."_s),
            FormLine(u"3a  Did the organization have unrelated business gross income of $1,000 or more during the year?"_s,
                std::move(line3a)),
            FormLine(u"  b  If \"Yes,\" has it filed a Form 990-T for this year? If \"No\" to line 3b, provide an "
                u"explanation on Schedule O"_s,
                std::move(line3b)),
            AskYN(u"4a  At any time during the calendar year, did the organization have an interest in, or a signature "
                  u"or other authority over, a financial account in a foreign country (such as a bank account, "
                  u"securities account, or other financial account)?"_s,
                  u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"ceifForeignAuthority"_s),
            // The country of the account, by its IRS country code.
            FormLine(u"  b  If \"Yes,\" enter the name of the foreign country"_s,
                {Combo(u"QoStateComboBox1"_s, kNClcDm + u"ceifForeignCountry"_s, CountryCodes()).Mapped().Chars(30)}),
            AskYN(u"5a  Was the organization a party to a prohibited tax shelter transaction at any time during the "
                  u"tax year?"_s,
                  u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"ceifProhibTaxShelter"_s),
            AskYN(u"  b  Did any taxable party notify the organization that it was or is a party to a prohibited tax "
                  u"shelter transaction?"_s,
                  u"QoCheckBox11"_s, u"QoCheckBox12"_s, u"ceifProhibOrgNotified"_s),
            AskYN(u"  c  If \"Yes\" to line 5a or 5b, did the organization file Form 8886-T?"_s,
                  u"QoCheckBox13"_s, u"QoCheckBox16"_s, u"ceif8886T"_s),
            AskYN(u"6a  Does the organization have annual gross receipts that are normally greater than $100,000, and "
                  u"did the organization solicit any contributions that were not tax deductible as charitable "
                  u"contributions?"_s,
                  u"QoCheckBox17"_s, u"QoCheckBox18"_s, u"ceifNonDeducContrib"_s),
            AskYN(u"  b  If \"Yes,\" did the organization include with every solicitation an express statement that "
                  u"such contributions or gifts were not tax deductible?"_s,
                  u"QoCheckBox19"_s, u"QoCheckBox20"_s, u"ceifStateNonDeduc"_s),
            Note(u"7   Organizations that may receive deductible contributions under section 170(c)."_s),
            AskYN(u"  a  Did the organization receive a payment in excess of $75 made partly as a contribution and "
                  u"partly for goods and services provided to the payor?"_s,
                  u"QoCheckBox21"_s, u"QoCheckBox22"_s, u"ceifGoodsAndServices"_s),
            AskYN(u"  b  If \"Yes,\" did the organization notify the donor of the value of the goods or services "
                  u"provided?"_s,
                  u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"ceifDonorNotified"_s),
            AskYN(u"  c  Did the organization sell, exchange, or otherwise dispose of tangible personal property for "
                  u"which it was required to file Form 8282?"_s,
                  u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"ceifForm8282"_s),
            FormLine(u"  d  If \"Yes,\" indicate the number of Forms 8282 filed during the year"_s,
                {Part5Count(u"SEdit3"_s, u"ceifNumOf8282s"_s)}),
            AskYN(u"  e  Did the organization receive any funds, directly or indirectly, to pay premiums on a personal "
                  u"benefit contract?"_s,
                  u"QoCheckBox27"_s, u"QoCheckBox28"_s, u"ceifReceiveFundsPBF"_s),
            AskYN(u"  f  Did the organization, during the year, pay premiums, directly or indirectly, on a personal "
                  u"benefit contract?"_s,
                  u"QoCheckBox29"_s, u"QoCheckBox30"_s, u"ceifPayForPBF"_s),
            AskYN(u"  g  If the organization received a contribution of qualified intellectual property, did the "
                  u"organization file Form 8899 as required?"_s,
                  u"QoCheckBox31"_s, u"QoCheckBox32"_s, u"ceifForm8899"_s),
            AskYN(u"  h  If the organization received a contribution of cars, boats, airplanes, or other vehicles, "
                  u"did the organization file a Form 1098-C?"_s,
                  u"QoCheckBox33"_s, u"QoCheckBox34"_s, u"ceifForm1098C"_s),
            AskYN(u"8   Sponsoring organizations maintaining donor advised funds. Did a donor advised fund maintained "
                  u"by the sponsoring organization have excess business holdings at any time during the year?"_s,
                  u"QoCheckBox35"_s, u"QoCheckBox36"_s, u"ceifExcessBusHoldings"_s),
            Note(u"9   Sponsoring organizations maintaining donor advised funds."_s),
            AskYN(u"  a  Did the sponsoring organization make any taxable distributions under section 4966?"_s,
                  u"QoCheckBox37"_s, u"QoCheckBox38"_s, u"ceifAnyTaxableDist"_s),
            AskYN(u"  b  Did the sponsoring organization make a distribution to a donor, donor advisor, or related "
                  u"person?"_s,
                  u"QoCheckBox39"_s, u"QoCheckBox40"_s, u"ceifDistToDonor"_s),
            Note(u"10  Section 501(c)(7) organizations. Enter:"_s),
            FormLine(u"  a  Initiation fees and capital contributions included on Part VIII, line 12"_s,
                {NClcMoney(u"SEdit5"_s, u"ceifInitiationFees"_s).Detail(u"SpeedButton1"_s).EnterDetail(revenue)}),
            FormLine(u"  b  Gross receipts, included on Form 990, Part VIII, line 12, for public use of club facilities"_s,
                {NClcMoney(u"SEdit4"_s, u"ceifGrossReceipts"_s).Detail(u"SpeedButton2"_s).EnterDetail(revenue)}),
            Note(u"11  Section 501(c)(12) organizations. Enter:"_s),
            FormLine(u"  a  Gross income from members or shareholders"_s,
                {NClcMoney(u"SEdit6"_s, u"ceifGrossIncomeSH"_s)}),
            FormLine(u"  b  Gross income from other sources. (Do not net amounts due or paid to other sources against "
                u"amounts due or received from them.)"_s,
                {NClcMoney(u"SEdit8"_s, u"ceifGrossIncomeOther"_s)}),
            AskYN(u"12a Section 4947(a)(1) non-exempt charitable trusts. Is the organization filing Form 990 in lieu "
                  u"of Form 1041?"_s,
                  u"QoCheckBox41"_s, u"QoCheckBox42"_s, u"ceif990InLieuOf1041"_s),
            FormLine(u"  b  If \"Yes,\" enter the amount of tax-exempt interest received or accrued during the year"_s,
                {NClcMoney(u"SEdit9"_s, u"ceifExemptInterest"_s)}),
            Note(u"13  Section 501(c)(29) qualified nonprofit health insurance issuers."_s),
            AskYN(u"  a  Is the organization licensed to issue qualified health plans in more than one state?"_s,
                  u"QoCheckBox43"_s, u"QoCheckBox44"_s, u"ce990LicSts"_s),
            FormLine(u"  b  Enter the amount of reserves the organization is required to maintain by the states in which "
                u"the organization is licensed to issue qualified health plans"_s,
                {NClcMoney(u"SEdit10"_s, u"ce990LicStsRsrvAmt"_s)}),
            FormLine(u"  c  Enter the amount of reserves on hand"_s,
                {NClcMoney(u"SEdit11"_s, u"ce990LicStsRsrvOnHand"_s)}),
            AskYN(u"14a Did the organization receive any payments for indoor tanning services during the tax year?"_s,
                  u"QoCheckBox45"_s, u"QoCheckBox46"_s, u"ce990IndoorTan"_s),
            FormLine(u"  b  If \"Yes,\" has it filed a Form 720 to report these payments? If \"No,\" provide an "
                u"explanation on Schedule O"_s,
                std::move(line14b)),
            AskYN(u"15  Is the organization subject to the section 4960 tax on payment(s) of more than $1,000,000 in "
                  u"remuneration or excess parachute payment(s) during the year?"_s,
                  u"cb15Y"_s, u"cb15N"_s, u"ce9904960Tax"_s),
            AskYN(u"16  Is the organization an educational institution subject to the section 4968 excise tax on net "
                  u"investment income?"_s,
                  u"cb16Y"_s, u"cb16N"_s, u"ce9904968Excise"_s),
            AskYN(u"17  Section 501(c)(21) organizations. Did the trust, any disqualified persons, or mine operators "
                  u"engage in any activities that would result in the imposition of an excise tax under section 4951, "
                  u"4952, or 4953?"_s,
                  u"cb17Y"_s, u"cb17N"_s, u"ce990Sec4951"_s),
        }),
    }));
    // Counts read like the amounts.
    for (TSEdit* edit : findChildren<TSEdit*>())
        if (edit->FieldType == ftOrdinal)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TFm990Part5_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990Part5_10::PageTurn(QObject* sender)
{
    const TDmNClc& n = *DmNClc;
    // Takes the return year from the tax interface when one is present, and otherwise from the
    // calculation.
    const int year = TaxApi ? TaxApi->GetReturnYear().GetAsInt() : n.ReturnYear();
    lbYear->setText(QString::number(year));
    // Only the 3a and 3b Yes boxes are passed in. The click handlers are not called during the
    // turn.
    InitCbSbPair({FindControl<TQoCheckBox>(this, u"QoCheckBox3"_s), FindControl<TQoCheckBox>(this, u"QoCheckBox5"_s)});

    const QString status = n.ExemptStatus();
    Enable({u"SEdit5", u"SpeedButton1", u"SEdit4", u"SpeedButton2"}, status == u"501(c)(7)");
    Enable({u"SEdit6", u"SEdit8"}, status == u"501(c)(12)");
    Enable({u"SEdit9", u"QoCheckBox41", u"QoCheckBox42"}, status == u"4947(a)(1)");
    Enable({u"cb17Y", u"cb17N"}, year > 2020 && status == u"501(c)(21)");

    // Both the federal data module and its notes table must exist before HasExplanation is asked.
    const bool notes = DmFed && DmFed->soNotes;
    // The edit is marked from the stored note at every turn, so a note saved earlier shows as
    // attached when the page is entered again.
    UpdateAttached(notes && TProgramNote::HasExplanation(DmFed->soNotes, kNo990TKey), SEdit12);
    UpdateAttached(notes && TProgramNote::HasExplanation(DmFed->soNotes, kNo720Key), SEdit13);
    TPageForm::PageTurn(sender);
}

// Recalculates the whole calculation, whichever control triggered it.
void TFm990Part5_10::Recalculate(QObject*) { DmNClc->RecalcAll(); }

// Looks the names up among all descendants of the page; they are the object names given to the
// controls in the constructor.
void TFm990Part5_10::Enable(std::initializer_list<const char16_t*> names, bool enabled)
{
    for (const char16_t* name : names)
        EnableControl(findChild<QWidget*>(QString::fromUtf16(name)), enabled);
}

void TFm990Part5_10::QoCheckBox3Click()
{
    // Reads the element after the click has stored it. Only the 3b boxes change here: the
    // explanation edit keeps the state that 3b's own answer gave it.
    Enable({u"QoCheckBox5", u"QoCheckBox6"}, DmNClc->ceifUnrelatedBusIncome->AsBoolean());
}

void TFm990Part5_10::QoCheckBox5Click()
{
    // Opens the explanation only on an exact N. Yes or an empty answer closes it.
    Enable({u"SEdit12", u"sbPrgSrvRev"}, DmNClc->ceifFiled990ThisYear->Text() == u"N");
}

void TFm990Part5_10::sbPrgSrvRevClick()
{
    // Without the federal data module there is no notes table to write to, so the button does
    // nothing.
    if (!DmFed)
        return;
    TExplanation editor(u"Reason Form 990-T not filed"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // Files the note in the 990Other group under the key that PageTurn checks. The tests show that
    // Cancel leaves SEdit12 empty and OK leaves it reading Attached.
    editor.AddThisNoteRecord(u"990Other"_s, kNo990TKey, QString());
    editor.ShowOne(SEdit12);
}

void TFm990Part5_10::SpeedButton3Click()
{
    if (!DmFed)
        return;
    TExplanation editor(u"Indoor Tanning Form 720 payments or explanation if not filed with the IRS"_s, this);
    editor.SetNotesTable(DmFed->soNotes);
    // The Form 720 note goes in the IRSComp group under its own key, so it never marks SEdit12.
    editor.AddThisNoteRecord(u"IRSComp"_s, kNo720Key, QString());
    editor.ShowOne(SEdit13);
}

void TFm990Part5_10::RevenueClick(TSEdit* own)
{
    // Does nothing when no return or forms list is loaded. Passing the edit lets Back return focus
    // to it.
    if (AReturn && AReturn->Forms())
        JumpToPage(AReturn->Forms()->InputPart8, {}, own);
}
