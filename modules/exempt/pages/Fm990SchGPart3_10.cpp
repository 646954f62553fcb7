/*
 * Builds the Schedule G Part III gaming page from declarative control definitions bound to
 * Schedule G elements, then binds the column edits to the gaming table's cells. Setup runs once in
 * the constructor. It gives empty name kinds a business name, gives an empty gaming table three
 * rows, and points each column edit at its row's cell. PageTurn shows the year and the
 * attached-note indicators, and gives an unanswered states question "N". Recalculate recalculates
 * the gaming schedule and re-runs EnableCheck; leaving the page recalculates every schedule and
 * the return. The explain buttons store notes under the TDm990SchG keys that PageTurn reads back.
 */
#include "modules/exempt/pages/Fm990SchGPart3_10.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/pages/SchGElements.h"
#include "modules/exempt/pages/SchGPages.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory that builds this page under its class name.
const TVelmoClass RegisteredFm990SchGPart3_10(u"TFm990SchGPart3_10",
                            [](QWidget* parent) -> QWidget* { return new TFm990SchGPart3_10(parent); });

// The edits of each gaming column, bingo, pull tabs, other.
struct TColumnEdits {
    // The gaming table column that this entry's three edits are bound to.
    const char16_t* Column;
    // One edit per table row: Edits[0] goes to row 0, Edits[1] to row 1, Edits[2] to row 2, as
    // Setup binds them.
    const char16_t* Edits[3];
};
const TColumnEdits kColumns[] = {
    {u"GrossRev", {u"SEdit12", u"SEdit13", u"SEdit21"}},     {u"CashPrize", {u"SEdit30", u"SEdit31", u"SEdit32"}},
    {u"NoncashPrize", {u"SEdit34", u"SEdit35", u"SEdit36"}}, {u"FacilityCost", {u"SEdit38", u"SEdit39", u"SEdit40"}},
    {u"OtherExp", {u"SEdit42", u"SEdit43", u"SEdit44"}},     {u"VolLaborPct", {u"SEdit46", u"SEdit47", u"SEdit48"}},
};

// A combo that chooses between a business and a person name kind, stored in the Schedule G element
// named by element.
TControlDef NameKind(const QString& name, const QString& element)
{
    return Combo(name, kSchGDm + element, {BUS_NAME(), PERSON_NAME()});
}

}  // namespace

TFm990SchGPart3_10::TFm990SchGPart3_10(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchGPart3_10"_s);
    setWindowTitle(u"TFm990SchGPart3_10"_s);
    HelpContext = 132;
    InsContext = 9032;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // A gaming line: the three columns (bound to the table's rows at
    // creation) and the total.
    const auto line = [](const QString& caption, int column, const QString& total) {
        // Only the three per-row edits are listed here; their element paths are set later by
        // Setup, so they are built without one.
        std::vector<TControlDef> edits;
        // Column 5 holds percentages, so its edits are real numbers of length 5 and 6 characters
        // wide; every other column gets amount edits of length 9.
        for (const char16_t* edit : kColumns[column].Edits)
            edits.push_back(column == 5 ? Edit(QString::fromUtf16(edit)).Type(ftReal).Length(5).Chars(6)
                                        : Amount(QString::fromUtf16(edit)).Length(9));
        if (!total.isEmpty())
            edits.push_back(Amount(total.section(u'|', 0, 0), kSchGDm + total.section(u'|', 1, 1)).Display());
        return Row(caption, edits);
    };
    // Each Yes/No click runs Recalculate, which ends in EnableCheck, so the controls that depend
    // on the answer follow the click.
    const auto recalc = [this](TQoCheckBox*) { Recalculate(this); };
    // Builds the Yes/No pair for an element and hooks every box in it to recalc.
    const auto yesNo = [&recalc](const QString& yes, const QString& no, const QString& element) {
        std::vector<TControlDef> boxes = YesNo(yes, no, kSchGDm + element);
        for (TControlDef& box : boxes)
            box.Click(recalc);
        return boxes;
    };
    // A display-only indicator edit stored in member, with a detail button; pressing Enter on the
    // edit runs the same handler as the button.
    const auto indicator = [](const QString& name, TSEdit** member, const QString& button,
                              std::function<void()> click) {
        return Edit(name).Display().Chars(8).To(member).Detail(button).EnterDetail(
            [click = std::move(click)](TSEdit*) { click(); });
    };

    BuildPage(this, QuestionsAbove(Page(u"Schedule G (Form 990 or 990-EZ)"_s, {
        Section(u"Supplemental Information Regarding Fundraising or Gaming Activities"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"If the organization meets the requirements but is not required to complete Part III, explain why "
                u"in Part IV"_s,
                {indicator(u"SEdit25"_s, &SEdit25, u"sb1"_s, [this] { sb1Click(); })}),
        }),
        Section(u"Part III  Gaming"_s, {
            Note(u"Columns: (a) Bingo, (b) Pull tabs/instant bingo/progressive bingo, (c) Other gaming, (d) Total "
                 u"gaming"_s),
            line(u"1  Gross revenue"_s, 0, u"SEdit29|ceTotGrossRev"_s),
            line(u"2  Cash prizes"_s, 1, u"SEdit33|ceTotCashPrize"_s),
            line(u"3  Noncash prizes"_s, 2, u"SEdit37|ceTotNoncashPrize"_s),
            line(u"4  Rent/facility costs"_s, 3, u"SEdit41|ceTotFacilityCost"_s),
            line(u"5  Other direct expenses"_s, 4, u"SEdit45|ceTotOtherExp"_s),
            line(u"6  Volunteer labor (percentage of the gaming conducted with volunteer labor)"_s, 5, {}),
            Row(u"7  Direct expense summary. Add lines 2 through 5 in column (d)"_s,
                {Amount(u"SEdit49"_s, kSchGDm + u"ceDirExpSum"_s).Display()}),
            Row(u"8  Net gaming income summary. Subtract line 7 from line 1, column (d)"_s,
                {Amount(u"SEdit50"_s, kSchGDm + u"ceNetGamingIncSum"_s).Display()}),
            Row(u"9  Enter the state(s) in which the organization conducts gaming activities:"_s,
                {Check(u"QoCheckBox48"_s, kSchGDm + u"ceGameHasMultiStates"_s, u"or multiple states:"_s)
                     .Checked(u"Y"_s).Group(u"GameStates"_s).Click([this](TQoCheckBox*) { EnableMultipleStates(true); }),
                 Edit(u"SEdit15"_s, kSchGDm + u"ceGameMultiStates"_s).Read().Length(30).Detail(u"sb9"_s).EnterDetail(
                     [this](TSEdit*) { sb9Click(); })}),
            Row({Check(u"QoCheckBox49"_s, kSchGDm + u"ceGameHasMultiStates"_s, u"single state:"_s)
                     .Checked(u"N"_s).Group(u"GameStates"_s).Click([this](TQoCheckBox*) { EnableMultipleStates(false); }),
                 StateCombo(u"cmSingle"_s, kSchGDm + u"ceGameSingleState"_s)}),
            Row(u"9a  Is the organization licensed to conduct gaming activities in each of these states?"_s,
                yesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"ceGameOrgLicensedYN"_s)),
            Row(u"9b  If \"No,\" explain"_s,
                {indicator(u"SEdit51"_s, &SEdit51, u"SpeedButton1"_s, [this] { SpeedButton1Click(); })}),
            Row(u"10a  Were any of the organization's gaming licenses revoked, suspended, or terminated during the "
                u"tax year?"_s,
                yesNo(u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceGameOrgLicRevokedYN"_s)),
            Row(u"10b  If \"Yes,\" explain"_s,
                {indicator(u"SEdit53"_s, &SEdit53, u"SpeedButton3"_s, [this] { SpeedButton3Click(); })}),
            Row(u"11  Does the organization conduct gaming activities with nonmembers?"_s,
                yesNo(u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"ceGameOpNonMbrYN"_s)),
            Row(u"12  Is the organization a grantor, beneficiary or trustee of a trust, or a member of a partnership "
                u"or other entity formed to administer charitable gaming?"_s,
                yesNo(u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"ceGameOrgAMbrOfYN"_s)),
            Row(u"13a  Percentage of gaming activity conducted in the organization's facility"_s,
                {Edit(u"SEdit2"_s, kSchGDm + u"ceGamePctOpInFac"_s).Type(ftReal).Length(5).Chars(6)}),
            Row(u"13b  Percentage of gaming activity conducted in an outside facility"_s,
                {Edit(u"SEdit14"_s, kSchGDm + u"ceGamePctOpOutFac"_s).Type(ftReal).Length(5).Chars(6)}),
            Note(u"14  Enter the name and address of the person who prepares the organization's gaming/special "
                 u"events books and records:"_s),
            Row(u"Name"_s, {NameKind(u"cmBusName2"_s, u"ceGameOpBusPers"_s).Change([this](TQoComboBox*) {
                                // Choosing a name kind re-runs EnableCheck, because the name and
                                // address edits stay disabled while the kind is empty.
                                EnableCheck();
                            }),
                            Edit(u"SEdit16"_s, kSchGDm + u"ceGameOpName"_s).Length(35)}),
            Row(u"Address"_s, {Edit(u"SEdit17"_s, kSchGDm + u"ceGameOpAddr"_s).Length(30)}),
            Row(u"City"_s, {Edit(u"edCity"_s, kSchGDm + u"ceGameOpCity"_s).Length(27)}),
            Row(u"State"_s, {StateCombo(u"cmState2"_s, kSchGDm + u"ceGameOpState"_s)}),
            Row(u"Zip Code"_s, {Edit(u"edZip"_s, kSchGDm + u"ceGameOpZip"_s).Mask(u"99999-9999"_s).Length(10).Exit(
                                   [](TSEdit* edit) { GenInfo::CheckZip(edit); })}),
            Row(u"15a  Does the organization have a contract with a third party from whom the organization receives "
                u"gaming revenue?"_s,
                yesNo(u"QoCheckBox9"_s, u"QoCheckBox10"_s, u"ceGameOp3rdPartyYN"_s)),
            Row(u"15b  Amount of gaming revenue received by the organization"_s,
                {Amount(u"SEdit18"_s, kSchGDm + u"ceGameOpOrgAmt"_s).Length(9)}),
            Row(u"and the amount of gaming revenue retained by the third party"_s,
                {Amount(u"SEdit19"_s, kSchGDm + u"ceGameOp3rdPartyAmt"_s).Length(9)}),
            Row(u"15c  Name of the third party"_s,
                {NameKind(u"QoComboBox1"_s, u"ceGameOp3rdBusPers"_s).Change([this](TQoComboBox*) { EnableCheck(); }),
                 Edit(u"SEdit1"_s, kSchGDm + u"ceGameOp3rdName"_s).Length(35)}),
            Row(u"Address"_s, {Edit(u"SEdit3"_s, kSchGDm + u"ceGameOp3rdAddr"_s).Length(30)}),
            Row(u"City"_s, {Edit(u"SEdit4"_s, kSchGDm + u"ceGameOp3rdCity"_s).Length(27)}),
            Row(u"State"_s, {StateCombo(u"QoStateComboBox1"_s, kSchGDm + u"ceGameOp3rdState"_s)}),
            Row(u"Zip Code"_s, {Edit(u"SEdit5"_s, kSchGDm + u"ceGameOp3rdZip"_s).Mask(u"99999-9999"_s).Length(10).Exit(
                                   [](TSEdit* edit) { GenInfo::CheckZip(edit); })}),
            Row(u"16  Gaming manager's name"_s,
                {NameKind(u"QoComboBox2"_s, u"ceGameMgrBusPers"_s).Change([this](TQoComboBox*) { EnableCheck(); }),
                 Edit(u"SEdit6"_s, kSchGDm + u"ceGameMgrName"_s).Length(35)}),
            Row(u"Gaming manager compensation"_s, {Amount(u"SEdit24"_s, kSchGDm + u"ceGameMgrComp"_s).Length(9)}),
            Row(u"Description of services provided"_s,
                {indicator(u"SEdit27"_s, &SEdit27, u"SpeedButton4"_s, [this] { SpeedButton4Click(); })}),
            Row({Check(u"QoCheckBox12"_s, kSchGDm + u"ceGameMgrType"_s, u"Director/officer"_s)
                     .Checked(u"DirectorOfficer"_s).Group(u"MgrType"_s),
                 Check(u"QoCheckBox11"_s, kSchGDm + u"ceGameMgrType"_s, u"Employee"_s)
                     .Checked(u"Employee"_s).Group(u"MgrType"_s),
                 Check(u"QoCheckBox14"_s, kSchGDm + u"ceGameMgrType"_s, u"Independent contractor"_s)
                     .Checked(u"IndependentContractor"_s).Group(u"MgrType"_s)}),
            Row(u"17a  Is the organization required under state law to make charitable distributions from the "
                u"gaming proceeds to retain the state gaming license?"_s,
                yesNo(u"QoCheckBox13"_s, u"QoCheckBox15"_s, u"ceGameRqqCharityDistYN"_s)),
            Row(u"17b  Enter the amount of distributions required under state law to be distributed to other exempt "
                u"organizations or spent in the organization's own exempt activities during the tax year"_s,
                {Amount(u"SEdit28"_s, kSchGDm + u"ceGameRqqCharityDist"_s).Length(9)}),
        }),
    })));
    // Setup finds the column edits by name, so it must follow BuildPage. EnableCheck then sets the
    // first enabled state from the stored answers.
    Setup();
    EnableCheck();
}

void TFm990SchGPart3_10::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Runs from the constructor, before any PageTurn.
void TFm990SchGPart3_10::Setup()
{
    TDm990SchG& g = *Dm990SchG;
    // Only empty kinds are set, so a person kind chosen earlier is kept; with a kind set,
    // EnableCheck opens the matching name edits.
    for (TCalcElement* kind : {g.ceGameOpBusPers, g.ceGameOp3rdBusPers, g.ceGameMgrBusPers})
        if (kind->Text().isEmpty())
            kind->SetText(BUS_NAME());
    TCalcSchedule* gaming = g.soSchGGaming;
    // Rows are added only to an empty table, so figures already entered stay in their rows.
    if (gaming->RowCount() == 0)
        for (int row = 0; row < 3; ++row)
            gaming->AddRow();
    // Points each column edit at its cell; an edit not found is skipped, and its cell is left
    // without an edit.
    for (const TColumnEdits& c : kColumns)
        for (int row = 0; row < 3; ++row)
            if (auto* edit = FindControl<TSEdit>(this, QString::fromUtf16(c.Edits[row])))
                edit->SetCalcNm(gaming->GetSchItem(row, c.Column)->CalcPath());
}

void TFm990SchGPart3_10::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Each indicator shows whether a note is stored under its key, the same keys the explain
    // buttons write.
    SchGPages::ShowAttached(TDm990SchG::Part3NotRequiredKey, SEdit25);
    SchGPages::ShowAttached(TDm990SchG::NoLicenseKey, SEdit51);
    SchGPages::ShowAttached(TDm990SchG::LicenseRevokedKey, SEdit53);
    SchGPages::ShowAttached(TDm990SchG::ManagerServicesKey, SEdit27);
    TCalcElement* multi = Dm990SchG->ceGameHasMultiStates;
    // A first visit with no answer stores "N" (single state); ForceUpdate lets the boxes show it
    // before the enabled state is set from it.
    if (multi->Text().isEmpty()) {
        multi->SetText(u"N"_s);
        ForceUpdate();
    }
    EnableMultipleStates(multi->AsBoolean());
    // The base PageTurn runs last, after the defaults and indicators are in place.
    TPageForm::PageTurn(sender);
}

void TFm990SchGPart3_10::PageTurning(QObject*, QObject*)
{
    // Leaving the page recalculates every Schedule G schedule (no schedule is singled out) and
    // then the whole return.
    Dm990SchG->CalculateAllSchedules(*DmNClc, nullptr);
    DmNClc->RecalcAll();
}

void TFm990SchGPart3_10::Recalculate(QObject*)
{
    // Passes the gaming schedule where leaving the page passes none, then refreshes the enabled
    // state for the new answers.
    Dm990SchG->CalculateAllSchedules(*DmNClc, Dm990SchG->csSchGGaming);
    EnableCheck();
}

// Each group is enabled or disabled from the stored element text, not from the boxes, so it
// matches what Recalculate just wrote.
void TFm990SchGPart3_10::EnableCheck()
{
    const TDm990SchG& g = *Dm990SchG;
    const auto enable = [this](std::initializer_list<const char16_t*> names, bool on) {
        for (const char16_t* name : names)
            EnableControl(FindControl<QWidget>(this, QString::fromUtf16(name)), on);
    };
    // The 9b explanation applies only when 9a is "N"; the 10b explanation applies only when 10a is
    // "Y".
    enable({u"SpeedButton1", u"SEdit51"}, g.ceGameOrgLicensedYN->Text() == u"N");
    enable({u"SpeedButton3", u"SEdit53"}, g.ceGameOrgLicRevokedYN->Text() == u"Y");
    // The preparer's name and address open only once a name kind is chosen.
    enable({u"SEdit16", u"SEdit17", u"edCity", u"cmState2", u"edZip"}, !g.ceGameOpBusPers->Text().isEmpty());
    const bool thirdParty = g.ceGameOp3rdPartyYN->AsBoolean();
    enable({u"SEdit18", u"SEdit19", u"QoComboBox1"}, thirdParty);
    // The third party's name and address need both a Yes to 15a and a chosen name kind; a Yes
    // alone opens only the 15b amounts and the kind combo.
    enable({u"SEdit1", u"SEdit3", u"SEdit4", u"QoStateComboBox1", u"SEdit5"},
           thirdParty && !g.ceGameOp3rdBusPers->Text().isEmpty());
    enable({u"SEdit6"}, !g.ceGameMgrBusPers->Text().isEmpty());
}

// The single-state combo and the multiple-states edit with its picker button are never enabled
// together.
void TFm990SchGPart3_10::EnableMultipleStates(bool multi)
{
    EnableControl(FindControl<QWidget>(this, u"cmSingle"_s), !multi);
    EnableControl(FindControl<QWidget>(this, u"SEdit15"_s), multi);
    EnableControl(FindControl<QWidget>(this, u"sb9"_s), multi);
}

void TFm990SchGPart3_10::sb9Click()
{
    // The page is refreshed only when PickStates returns true, so SEdit15 shows the states it
    // stored.
    if (SchGPages::PickStates(this, Dm990SchG->ceGameMultiStates))
        ForceUpdate();
}

// Each explain button edits the note under its key and updates the indicator edit that PageTurn
// fills from the same key.
void TFm990SchGPart3_10::SpeedButton1Click()
{
    SchGPages::EditNote(this, u"Explain why not licensed to operate gaming in each state."_s,
                        TDm990SchG::NoLicenseKey, SEdit51);
}

void TFm990SchGPart3_10::SpeedButton3Click()
{
    SchGPages::EditNote(this, u"Explain why gaming licenses were revoked, suspended or terminated"_s,
                        TDm990SchG::LicenseRevokedKey, SEdit53);
}

void TFm990SchGPart3_10::SpeedButton4Click()
{
    SchGPages::EditNote(this, u"Description of services provided to Gaming Manager"_s,
                        TDm990SchG::ManagerServicesKey, SEdit27);
}

void TFm990SchGPart3_10::sb1Click()
{
    SchGPages::EditNote(this, u"Explain why Schedule G Part III is not required"_s, TDm990SchG::Part3NotRequiredKey,
                        SEdit25);
}
