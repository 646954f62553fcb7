// The demographics page of the demo food bank, driven as a preparer drives it.
#include "modules/exempt/pages/Fm990Dem_13.h"

#include "host/app/FirmInfo.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Each test starts on the module's own demographics page; the dynamic_cast fails if the
// demographics form is served by another class.
class DemographicsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        Page = dynamic_cast<TFm990Dem_13*>(Bed.Turn(Bed.Forms().DemoType));
        ASSERT_NE(Page, nullptr) << "the demographics page is not the module's own";
        // Taken after the turn, so it points at the data of the return the bed opened.
        N = DmNClc;
    }
    // Turns away and back, as the preparer does: the page starts again from
    // what the return holds.
    void TurnAgain()
    {
        // Leaving for the general-information page and coming back runs DoDeactivate and then
        // PageTurn, so the page is rebuilt from what the return holds.
        Page = dynamic_cast<TFm990Dem_13*>(Bed.TurnFrom(Bed.Forms().GenInfo, Bed.Forms().DemoType));
        ASSERT_NE(Page, nullptr);
    }

    TPageBed Bed;
    // Collects messages the page raises; tests call Take() to check them and clear the list for
    // the next step.
    TMessageCatcher Caught;
    TFm990Dem_13* Page = nullptr;
    TDmNClc* N = nullptr;
};

TEST_F(DemographicsPage, TheFoodBankOpensOnItsClientDataAndReturnType)
{
    // The demo client's setup data, shown while the lock is on.
    EXPECT_EQ(Page->QoCorpName->text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(Page->QoAddress->text(), u"1200 Harbor Road"_s);
    EXPECT_EQ(Page->edCity->text(), u"Annapolis"_s);
    EXPECT_EQ(Page->cmState->Value(), u"MD"_s);
    EXPECT_EQ(Page->edZip->text(), u"21401"_s);
    EXPECT_EQ(Page->QoFEIN->text(), u"52-1234567"_s);
    EXPECT_EQ(Page->SEdit1->text(), u"410-555-0142"_s);
    EXPECT_EQ(Page->lbYear->text(), u"2024"_s);
    EXPECT_TRUE(Page->cb990->isChecked());
    EXPECT_FALSE(Page->cb990T->isChecked());
    EXPECT_FALSE(Page->QoCheckBox1->isChecked());
    // The 990-EZ limits with the core's thresholds, readable as figures.
    EXPECT_EQ(Page->GenLabel7->text(), u"(Gross receipts must be less than $200,000 and total assets at"_s);
    EXPECT_EQ(Page->GenLabel8->text(), u"end of year must be less than $500,000.)"_s);
    EXPECT_FALSE(Page->GenLabel7->isHidden());
    // Contexts and title as the constructor sets them.
    EXPECT_EQ(Page->HelpContext, 74);
    EXPECT_EQ(Page->InsContext, 1010);
    EXPECT_EQ(Page->windowTitle(), u"TFm990Dem_13"_s);
}

TEST_F(DemographicsPage, ClientDataIsLockedUntilTheOverrideBoxIsChecked)
{
    // Locked means read-only and reachable only by a click, so Tab passes over the control.
    const auto locked = [](QWidget* control) {
        if (auto* edit = dynamic_cast<TSEdit*>(control))
            return edit->isReadOnly() && control->focusPolicy() == Qt::ClickFocus;
        return static_cast<TQoComboBox*>(control)->ReadOnly() && control->focusPolicy() == Qt::ClickFocus;
    };
    ASSERT_FALSE(N->cePrmFileOvr->AsBoolean()) << "the demo keeps the client setup's data";
    // Going false, true, false clicks the box only when its state differs, so both directions are
    // tested and the first pass checks the state the demo opens in.
    for (bool override : {false, true, false}) {
        SCOPED_TRACE(override ? "override checked" : "override unchecked");
        if (Page->cmPrmFileOvr->isChecked() != override)
            Bed.Click(Page->cmPrmFileOvr);
        ASSERT_EQ(N->cePrmFileOvr->AsBoolean(), override);
        for (QWidget* control : std::initializer_list<QWidget*>{Page->QoCorpName, Page->QoAddress, Page->edCity,
                                                                 Page->cmState, Page->QoFEIN}) {
            EXPECT_EQ(locked(control), !override) << control->objectName().toStdString();
            // While locked, each control's tooltip begins by telling the user to check the
            // override box.
            EXPECT_EQ(control->toolTip().startsWith(u"Must check override box"_s), !override)
                << control->objectName().toStdString();
        }
        // The ZIP of a domestic address follows the lock by being disabled.
        EXPECT_EQ(Page->edZip->isEnabled(), override);
        // The second name line and the telephone are the preparer's always.
        for (TSEdit* edit : {Page->SEdit2, Page->SEdit1})
            EXPECT_FALSE(locked(edit)) << edit->objectName().toStdString();
    }

    // The lock holds from the page turn on, not only after a click.
    N->cePrmFileOvr->SetText(u"Y"_s);
    // Set on the data and then turned to, with no click, to show the lock comes from PageTurn.
    TurnAgain();
    EXPECT_FALSE(Page->QoCorpName->isReadOnly());
    N->cePrmFileOvr->SetText(u"N"_s);
    TurnAgain();
    EXPECT_TRUE(Page->QoCorpName->isReadOnly());
}

TEST_F(DemographicsPage, UncheckingTheOverrideBringsTheClientSetupBackAtOnce)
{
    Bed.Click(Page->cmPrmFileOvr);
    Bed.Type(Page->QoCorpName, u"Riverside Food Bank Inc"_s);
    // The masked EIN stores its digits with the dash: 521111111 becomes 52-1111111.
    Bed.Type(Page->QoFEIN, u"521111111"_s);
    ASSERT_EQ(N->ceGenName->Text(), u"Riverside Food Bank Inc"_s);
    ASSERT_EQ(N->ceGenEIN->Text(), u"52-1111111"_s);

    // Unchecking the override brings back the client setup's name and EIN and locks the controls
    // again.
    Bed.Click(Page->cmPrmFileOvr);
    EXPECT_EQ(N->ceGenName->Text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(Page->QoCorpName->text(), u"Riverside Community Food Bank"_s);
    EXPECT_EQ(Page->QoFEIN->text(), u"52-1234567"_s);
    EXPECT_TRUE(Page->QoCorpName->isReadOnly());
}

TEST_F(DemographicsPage, CtrlPCopiesTheControlsGroupAndCtrlACopiesAllEvenWhileLocked)
{
    const TPrmFile* prm = Bed.Demo.Api().PrmFile();
    ASSERT_NE(prm, nullptr);
    // Sets all eight client-setup elements to X and redraws, so any element a copy touched stands
    // out from those it left.
    const auto scramble = [this] {
        for (TCalcElement* element : {N->ceGenName, N->ceGenName2, N->ceGenAddr, N->ceGenCity, N->ceGenState,
                                      N->ceGenZip, N->ceGenEIN, N->ceGenPhone})
            element->SetText(u"X"_s);
        Page->ForceUpdate();
    };
    struct TCase {
        const char* Name;
        std::function<QWidget*()> Control;
        int Key;
        // Each case names the control, the key and the elements that must come back.
        std::vector<TCalcElement*> Restored;  // the elements that take the client setup's values
    };
    const std::vector<std::pair<TCalcElement*, QString>> setup = {
        {N->ceGenName, prm->Name},    {N->ceGenName2, prm->Name2}, {N->ceGenAddr, prm->Address},
        {N->ceGenCity, prm->City},    {N->ceGenState, prm->State}, {N->ceGenZip, prm->Zip},
        {N->ceGenEIN, prm->SSNorFEIN}, {N->ceGenPhone, prm->Phone},
    };
    std::vector<TCalcElement*> all;
    for (const auto& [element, value] : setup)
        all.push_back(element);
    // The state list restores three elements because city, state and ZIP form one group; Ctrl-A
    // restores every element whatever control has the focus.
    const TCase cases[] = {
        {"Ctrl-P on the name", [this] { return Page->QoCorpName; }, Qt::Key_P, {N->ceGenName}},
        {"Ctrl-P on the second name line", [this] { return Page->SEdit2; }, Qt::Key_P, {N->ceGenName2}},
        {"Ctrl-P on the state list", [this] { return Page->cmState; }, Qt::Key_P,
         {N->ceGenCity, N->ceGenState, N->ceGenZip}},
        {"Ctrl-P on the EIN", [this] { return Page->QoFEIN; }, Qt::Key_P, {N->ceGenEIN}},
        {"Ctrl-P on the telephone", [this] { return Page->SEdit1; }, Qt::Key_P, {N->ceGenPhone}},
        {"Ctrl-A on the address", [this] { return Page->QoAddress; }, Qt::Key_A, all},
    };
    // The copies are made while the lock is on, showing the keys work on locked controls.
    ASSERT_FALSE(N->cePrmFileOvr->AsBoolean());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        scramble();
        QWidget* control = c.Control();
        control->setFocus(Qt::OtherFocusReason);
        PressKey(control, c.Key, Qt::ControlModifier);
        // Ctrl let go, as the keyboard does: no later click is a Ctrl-click.
        PressKey(control, Qt::Key_Control);
        // Every element is checked in every case: restored ones must equal the client setup, all
        // others must still read X.
        for (const auto& [element, value] : setup) {
            const bool restored = std::find(c.Restored.begin(), c.Restored.end(), element) != c.Restored.end();
            EXPECT_EQ(element->Text(), restored ? value : u"X"_s) << element->CalcPath().toStdString();
        }
        // What the keys copied is on the screen at once.
        if (c.Key == Qt::Key_A || control == Page->QoCorpName) {
            EXPECT_EQ(Page->QoCorpName->text(), prm->Name);
        }
    }
    // A plain P is typed, not copied.
    Bed.Click(Page->cmPrmFileOvr);
    scramble();
    Bed.Type(Page->SEdit2, u"P"_s);
    EXPECT_EQ(N->ceGenName2->Text(), u"P"_s);
}

TEST_F(DemographicsPage, TabWalksTheClientDataInReadingOrderSkippingWhatIsLocked)
{
    // Starts on the second name line and presses Tab until the telephone is reached or eight steps
    // have passed, recording each focused control's name.
    const auto walk = [this] {
        QStringList names;
        Page->SEdit2->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < 8 && QApplication::focusWidget() != Page->SEdit1; ++step) {
            PressKeyOnFocus(Qt::Key_Tab);
            names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return names;
    };
    // Locked controls take focus only by a click, so Tab goes straight from the second name line
    // to the telephone.
    EXPECT_EQ(walk(), QStringList{u"SEdit1"_s}) << "locked, only the second name line and the telephone";
    N->cePrmFileOvr->SetText(u"Y"_s);
    TurnAgain();
    // With the override on, Tab goes through address, city, state, ZIP and EIN in reading order
    // before the telephone.
    EXPECT_EQ(walk(), (QStringList{u"QoAddress"_s, u"edCity"_s, u"cmState"_s, u"edZip"_s, u"QoFEIN"_s, u"SEdit1"_s}));
}

TEST_F(DemographicsPage, BadZipEinAndTelephoneAreRefusedAndTheOldValueStays)
{
    // The override is on so the ZIP is enabled and every field in the table can be typed into.
    N->cePrmFileOvr->SetText(u"Y"_s);
    TurnAgain();
    ASSERT_TRUE(Page->edZip->isEnabled());
    struct TCase {
        std::function<TSEdit*()> Edit;
        TCalcElement* Element;
        QString Typed;
        QString Message;
        QString Corrected;
        QString Stored;
    };
    // Each case types a short entry that must be refused with its message, then digits that fill
    // the mask and are stored laid out, for example 214031234 as 21403-1234.
    const TCase cases[] = {
        {[this] { return Page->edZip; }, N->ceGenZip, u"214"_s, u"Invalid ZIP code - Try again"_s, u"214031234"_s,
         u"21403-1234"_s},
        {[this] { return Page->QoFEIN; }, N->ceGenEIN, u"52123"_s, u"Invalid EIN - Try again"_s, u"529876543"_s,
         u"52-9876543"_s},
        {[this] { return Page->SEdit1; }, N->ceGenPhone, u"410555"_s, u"Invalid phone # - Try again"_s,
         u"4105550199"_s, u"410-555-0199"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        const QString before = c.Element->Text();
        TSEdit* edit = c.Edit();
        Bed.Type(edit, c.Typed);
        // The refused entry leaves the element as it was, the focus stays for a correction and
        // exactly one message is raised.
        EXPECT_EQ(c.Element->Text(), before);
        EXPECT_EQ(QApplication::focusWidget(), edit) << "the focus stays for a correction";
        EXPECT_EQ(Caught.Take(), QStringList{c.Message});
        // Put right, the entry goes in.
        Bed.Type(edit, c.Corrected);
        EXPECT_EQ(c.Element->Text(), c.Stored);
        // A corrected entry raises no message.
        EXPECT_TRUE(Caught.Take().isEmpty());
    }
}

// A telephone stored as an older screen laid it out reads in the one layout
// every screen and printed form shows; looked at and left, it is unchanged.
TEST_F(DemographicsPage, ATelephoneReadsInTheOneLayoutWhateverItWasStoredAs)
{
    // An old layout is stored directly, then shown after a turn.
    N->ceGenPhone->SetText(u"(410)555-0142"_s);
    TurnAgain();
    EXPECT_EQ(Page->SEdit1->text(), u"410-555-0142"_s);
    Page->SEdit1->setFocus();
    EXPECT_EQ(Page->SEdit1->text(), u"410-555-0142"_s);
    PressKey(Page->SEdit1, Qt::Key_Tab);
    // Focusing the box and tabbing out with no typing leaves the stored text in its old layout,
    // and raises no message.
    EXPECT_EQ(N->ceGenPhone->Text(), u"(410)555-0142"_s) << "looked at, not changed";
    EXPECT_TRUE(Caught.Take().isEmpty());
}

TEST_F(DemographicsPage, ShortYearMustBeginInTheReturnYearOrForMostMonthsTheTaxYear)
{
    TTaxInterface& api = Bed.Demo.Api();
    const TYear taxYear = api.GetTaxYear();
    struct TCase {
        int ReturnYear;
        int TaxYear;
        QString Typed;
        bool Taken;
        QString Message;
    };
    // With the tax year equal to the return year only year 24 is taken; with tax year 2025, June
    // of 25 is taken but December of 25 is not, and 23 is refused with a message naming both
    // years. A month of 13 is refused as an invalid date.
    const TCase cases[] = {
        {2024, 2024, u"060124"_s, true, {}},
        {2024, 2024, u"120124"_s, true, {}},
        {2024, 2024, u"120123"_s, false, u"Year must be 24"_s},
        {2024, 2024, u"060123"_s, false, u"Year must be 24"_s},
        // A fiscal year that began in the year before the tax year.
        {2024, 2025, u"060125"_s, true, {}},
        {2024, 2025, u"120125"_s, false, u"Year must be 24"_s},
        {2024, 2025, u"060123"_s, false, u"Year must be 24 or 25"_s},
        {2024, 2024, u"133124"_s, false, u"Invalid date - Try again"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString() + " with tax year " + std::to_string(c.TaxYear));
        api.SetTaxYear(c.TaxYear);
        // Each case starts from a known short year, so a refused entry can be shown to leave that
        // value.
        N->ceGenShort->SetText(u"07/01/24"_s);
        Page->ForceUpdate();
        Bed.Type(Page->QoShort, c.Typed);
        if (c.Taken) {
            // The six typed digits are stored as month, day and year with slashes; for example
            // 060124 is stored as 06/01/24.
            EXPECT_EQ(N->ceGenShort->Text(), c.Typed.mid(0, 2) + u'/' + c.Typed.mid(2, 2) + u'/' + c.Typed.mid(4, 2));
            EXPECT_TRUE(Caught.Take().isEmpty());
        } else {
            EXPECT_EQ(N->ceGenShort->Text(), u"07/01/24"_s) << "a refused date never stays in the return";
            EXPECT_EQ(Caught.Take(), QStringList{c.Message});
            EXPECT_EQ(QApplication::focusWidget(), Page->QoShort);
        }
    }
    // Restores the interface's tax year for the rest of the test.
    api.SetTaxYear(taxYear.GetAsInt());
    // No short year at all is no error.
    Bed.Type(Page->QoShort, QString());
    EXPECT_EQ(N->ceGenShort->Text(), QString());
    EXPECT_TRUE(Caught.Take().isEmpty());
}

TEST_F(DemographicsPage, ReturnTypeSwitchesTheFormsAndHidesTheShortFormBox)
{
    QToolButton* tool = Bed.Demo.Api().GetTool(u"BM_990T"_s);
    // Held in an optional so the count can be restarted from zero by emplace before the switch
    // back.
    std::optional<TMenuRebuilds> rebuilds(std::in_place);
    // Choosing 990T presses the toolbar switch, which rebuilds the forms once; the 990-EZ box and
    // its labels hide, and the forms list gains the 990-T page and loses Part I.
    Bed.Click(Page->cb990T);
    EXPECT_EQ(N->ceGenReturnType->Text(), u"990T"_s);
    EXPECT_TRUE(tool->isChecked()) << "the toolbar's switch follows the page";
    EXPECT_EQ(rebuilds->Count(), 1);
    for (QWidget* control : std::initializer_list<QWidget*>{Page->QoCheckBox1, Page->GenLabel7, Page->GenLabel8})
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    const QStringList pages = [&] {
        QStringList names;
        for (const TQoformInfo* info : Bed.Demo.Return().InputForms())
            names << info->objectName();
        return names;
    }();
    EXPECT_TRUE(pages.contains(u"InputT1"_s)) << pages.join(u", "_s).toStdString();
    EXPECT_FALSE(pages.contains(u"InputPart1"_s));

    // Clicking the type already chosen changes nothing and rebuilds nothing.
    Bed.Click(Page->cb990T);
    EXPECT_EQ(N->ceGenReturnType->Text(), u"990T"_s);
    EXPECT_EQ(rebuilds->Count(), 1);

    // Hidden from the page turn on as well.
    TurnAgain();
    EXPECT_TRUE(Page->QoCheckBox1->isHidden());

    // Restarts the rebuild count before switching back to Form 990, which must rebuild once and
    // show the 990-EZ controls again.
    rebuilds.emplace();
    Bed.Click(Page->cb990);
    EXPECT_EQ(N->ceGenReturnType->Text(), u"990"_s);
    EXPECT_FALSE(tool->isChecked());
    EXPECT_EQ(rebuilds->Count(), 1);
    EXPECT_FALSE(Page->QoCheckBox1->isHidden());
    EXPECT_FALSE(Page->GenLabel8->isHidden());
}

TEST_F(DemographicsPage, The990EZAnswerRebuildsTheFormsAndLeavingRecalculatesEveryTableFirst)
{
    TCalcSchedule* other = N->soOthExp;
    // The row goes straight into the table, so only a recalculation of every schedule adds its
    // 1000 to the table's total.
    const auto addOtherExpense = [&](const QString& amount) {
        // A row the table's calculator has not seen yet.
        const int row = other->AddRow();
        other->GetSchItem(row, u"Desc")->SetText(u"Volunteer appreciation"_s);
        other->GetSchItem(row, u"Total")->SetText(amount);
    };
    const QString totalBefore = N->csOthExp->GetTotal();

    // Leaving without a change of the answer recalculates the return only.
    addOtherExpense(u"1000"_s);
    // The 990-EZ answer has not changed, so leaving runs only the return's recalculation and the
    // total stays as it was.
    TurnAgain();
    EXPECT_EQ(N->csOthExp->GetTotal(), totalBefore);

    TMenuRebuilds rebuilds;
    // Checking the box rebuilds the forms menu once.
    Bed.Click(Page->QoCheckBox1);
    EXPECT_TRUE(N->ceFile990EZ->AsBoolean());
    EXPECT_EQ(rebuilds.Count(), 1);
    // Turning away with a changed answer makes DoDeactivate recalculate every schedule first, so
    // the total now includes the new 1000.
    Bed.Turn(Bed.Forms().GenInfoZ);
    EXPECT_EQ(N->csOthExp->GetTotal().toLongLong(), totalBefore.toLongLong() + 1000);
    // The short form's line is what a recalculation of every table gives.
    const QString shown = N->cePgZ1OtherExp->Text();
    // A full recalculation run again must give the same short-form line, showing the page left
    // nothing stale.
    N->CalculateAllSchedules(nullptr);
    N->RecalcAll();
    EXPECT_EQ(shown, N->cePgZ1OtherExp->Text());
}

TEST_F(DemographicsPage, PreparerBlockFollowsTheFirmAndDropsInThePreparersPtin)
{
    TFirmInfo* firm = Bed.Demo.Api().FirmInfo();
    ASSERT_NE(firm, nullptr);
    // The tests below rely on a firm that prints a paid-preparer block.
    ASSERT_TRUE(firm->PrintPreparer);
    // The demo names its preparer; a return naming none is self-prepared.
    EXPECT_EQ(Page->lbPrepName->text(), firm->PreparerName);
    // With no PTIN stored the return is self-prepared; the PTIN box is a result the user cannot
    // focus.
    N->ceGenPrepSSN->SetText(QString());
    TurnAgain();
    EXPECT_TRUE(Page->cbIRSDiscuss->isEnabled());
    EXPECT_EQ(Page->lbPrepName->text(), u"Self-prepared / Non-paid preparer"_s);
    EXPECT_TRUE(Page->qoPreparerSSN->IsResult()) << "the PTIN comes with the preparer";
    EXPECT_EQ(Page->qoPreparerSSN->focusPolicy(), Qt::NoFocus);

    // The button copies the firm's PTIN into the return and the box, and names the preparer
    // without any message.
    Bed.Click(Page->bbPrep);
    EXPECT_EQ(N->ceGenPrepSSN->Text(), firm->PTIN);
    EXPECT_EQ(Page->qoPreparerSSN->text(), firm->PTIN);
    EXPECT_EQ(Page->lbPrepName->text(), firm->PreparerName);
    EXPECT_TRUE(Caught.Take().isEmpty());

    // A firm that prints no paid-preparer block is not asked about the IRS.
    firm->PrintPreparer = false;
    TurnAgain();
    EXPECT_FALSE(Page->cbIRSDiscuss->isEnabled());
    firm->PrintPreparer = true;
    TurnAgain();
    EXPECT_TRUE(Page->cbIRSDiscuss->isEnabled());

    // A preparer without a PTIN keeps the one the return has, and is told.
    const QString ptin = firm->PTIN;
    // With an empty firm PTIN the button keeps the return's PTIN and raises one message; the
    // firm's PTIN is put back afterwards.
    firm->PTIN.clear();
    Bed.Click(Page->bbPrep);
    EXPECT_EQ(N->ceGenPrepSSN->Text(), ptin);
    EXPECT_EQ(Caught.Take().size(), 1);
    firm->PTIN = ptin;
}

TEST_F(DemographicsPage, ForeignAddressButtonOnlyForAnEditableForeignAddress)
{
    struct TCase {
        bool Override;
        QString State;
        bool Button;
        bool Zip;
    };
    // The button shows only when the address is editable and foreign; the ZIP is enabled only when
    // the address is editable and domestic.
    const TCase cases[] = {
        {true, u"OC"_s, true, false},
        {true, u"MD"_s, false, true},
        {false, u"OC"_s, false, false},
        {false, u"MD"_s, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.State + (c.Override ? u" editable"_s : u" locked"_s)).toStdString());
        // Both answers are set on the data and applied by a turn, not by clicks.
        N->cePrmFileOvr->SetText(c.Override ? u"Y"_s : u"N"_s);
        N->ceGenState->SetText(c.State);
        TurnAgain();
        EXPECT_EQ(!Page->sbForeign->isHidden(), c.Button);
        EXPECT_EQ(Page->edZip->isEnabled(), c.Zip);
    }
}

TEST_F(DemographicsPage, ForeignAddressDialogKeepsItsEntriesOnlyWithOk)
{
    N->cePrmFileOvr->SetText(u"Y"_s);
    N->ceGenState->SetText(u"OC"_s);
    N->ceGenForeignProvince->SetText(u"Ontario"_s);
    TurnAgain();
    // Cancel runs first, so the province still reads Ontario; only the OK pass stores Quebec.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancelled");
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* address = dynamic_cast<TFmForeignAddress*>(dialog);
            ASSERT_NE(address, nullptr);
            TPageBed::Type(address->edProvince, u"Quebec"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(Page->sbForeign);
        // On a failure the caught messages are printed to show why no dialog appeared.
        EXPECT_EQ(driver.Shown, 1) << Caught.Messages.join(u" | "_s).toStdString();
        EXPECT_EQ(N->ceGenForeignProvince->Text(), ok ? u"Quebec"_s : u"Ontario"_s);
    }
}

TEST_F(DemographicsPage, Form990NLabelOnlyForAnOrganizationThatQualifies)
{
    EXPECT_TRUE(Page->lb990N->isHidden()) << "the food bank is far above the 990-N limit";
    N->ce990NQualifies->SetText(u"Y"_s);
    // DoActivate alone, with no page turn, shows the label once the organization qualifies.
    Page->DoActivate();
    EXPECT_FALSE(Page->lb990N->isHidden());
}

TEST_F(DemographicsPage, EntriesSurviveSavingAndReopening)
{
    Bed.Click(Page->bbPrep);
    Bed.Click(Page->cb990T);
    // The short year is typed as digits and comes back as 06/01/24 after saving and reopening.
    Bed.Type(Page->QoShort, u"060124"_s);
    const QString ptin = N->ceGenPrepSSN->Text();
    Bed.SaveAndReopen();
    EXPECT_EQ(DmNClc->ceGenReturnType->Text(), u"990T"_s);
    EXPECT_EQ(DmNClc->ceGenPrepSSN->Text(), ptin);
    EXPECT_EQ(DmNClc->ceGenShort->Text(), u"06/01/24"_s);
}

// The client record has no second name line (and a new client no
// telephone): what the preparer types in those two boxes is the return's, so
// the next opening shows it and finds nothing changed to ask about.
TEST_F(DemographicsPage, TheSecondNameLineAndTelephoneTypedAreKeptAtTheNextOpening)
{
    Bed.Type(Page->SEdit2, u"Riverside Pantry Network"_s);
    Bed.Type(Page->SEdit1, u"4105550199"_s);
    ASSERT_EQ(N->ceGenName2->Text(), u"Riverside Pantry Network"_s);
    Bed.SaveAndReopen();
    // After reopening, the page is fetched again, since the earlier one belonged to the closed
    // return.
    Page = dynamic_cast<TFm990Dem_13*>(Bed.Turn(Bed.Forms().DemoType));
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->SEdit2->text(), u"Riverside Pantry Network"_s);
    EXPECT_EQ(Page->SEdit1->text(), u"410-555-0199"_s);
    // Showing the page after reopening must not mark the return as modified.
    EXPECT_FALSE(DmNClc->df990->Modified()) << "the opening changed the return";
    ASSERT_TRUE(Bed.Demo.Close());
    // Closing must not touch the return's status when nothing was typed since the opening.
    EXPECT_FALSE(Bed.Demo.Return().StatusTickled()) << "the status is asked with nothing typed";
    // An empty box still starts from the client record.
    ASSERT_TRUE(Bed.Demo.Open());
    // An empty telephone is filled again from the client setup's telephone when the permanent
    // information is assigned.
    DmNClc->ceGenPhone->SetText(QString());
    DmNClc->AssignPermanentInformation();
    EXPECT_EQ(DmNClc->ceGenPhone->Text(), TaxApi->PrmFile()->GetPhone());
}

}  // namespace
