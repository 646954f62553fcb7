// The corporation's general information page of the demo marina, driven as
// a preparer drives it.
#include "modules/corp/pages/Fm1120Gen_13.h"

#include "host/app/FirmInfo.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the general page of the demo return through TCorpPageTest and keeps the page and DmCClc at
// hand. SetUp fails the test if the page turned to is not a TFm1120Gen_13.
class Form1120GenPage : public TCorpPageTest {
protected:
    Form1120GenPage() : TCorpPageTest(&TCDescriptors::InputGen, &TCDescriptors::InputPg1) {}
    void SetUp() override
    {
        Page = dynamic_cast<TFm1120Gen_13*>(Turn());
        ASSERT_NE(Page, nullptr) << "the general page is the module's own";
        C = DmCClc;
    }
    // Turns to the page again so that PageTurn re-reads elements written directly; the page
    // pointer is taken afresh from the turn.
    void Again()
    {
        Page = dynamic_cast<TFm1120Gen_13*>(TurnAgain());
        ASSERT_NE(Page, nullptr);
    }
    // Writes the override element directly, without the box's click handler, so no client setup is
    // copied back. Only the following page turn locks or unlocks the boxes.
    void Override(bool on)
    {
        C->cePrmFileOvr->SetText(on ? u"Y"_s : u"N"_s);
        Again();
    }

    // Collects the messages the page raises; Take() hands back those caught since the last Take().
    TMessageCatcher Caught;
    TFm1120Gen_13* Page = nullptr;
    TDmCClc* C = nullptr;
};

TEST_F(Form1120GenPage, EveryControlIsThereByItsNameOnItsElement)
{
    // The e-file checks jump to these by name; each shows its own element.
    const std::pair<const char16_t*, const char16_t*> bound[] = {
        {u"QoCorpName", u"dmCClc.cePg1Name"},          {u"QoSecondName", u"dmCClc.cePg1Name2"},
        {u"QoAddress", u"dmCClc.cePg1Addr"},           {u"edCity", u"dmCClc.ceGenCity"},
        {u"cmState", u"DmCClc.ceGenState"},            {u"edZip", u"dmCClc.ceGenZip"},
        {u"QoFEIN", u"dmCClc.cePg1EIN"},               {u"QoCheckBox20", u"dmCClc.cePg1Consolidated"},
        {u"QoCheckBox6", u"dmCClc.ceGenLifeConsol"},   {u"QoCheckBox1", u"dmCClc.cePg1HoldingCo"},
        {u"QoCheckBox2", u"dmCClc.cePg1PersServiceCorp"}, {u"QoCheckBox3", u"dmCClc.cePg1InitialRet"},
        {u"QoCheckBox4", u"dmCClc.cePg1FinalRet"},     {u"QoCheckBox7", u"dmCClc.cePg1NameChange"},
        {u"QoCheckBox5", u"dmCClc.cePg1AddrChange"},   {u"cbM3", u"dmCClc.ceGenVoluntaryM3"},
        {u"QoINC", u"dmCClc.cePg1Incorp"},             {u"QoShort", u"dmCClc.ceShortYearBegin"},
        {u"Qo5253Begin", u"dmCClc.ce5253weekBegin"},   {u"Qo5253End", u"dmCClc.ce5253weekEnd"},
        {u"qoPreparerSSN", u"dmCClc.cePg1PrepSSN"},    {u"cbIRSDiscuss", u"dmCClc.ceGenIRSDiscuss"},
        {u"cmPrmFileOvr", u"DmCClc.cePrmFileOvr"},     {u"edPYIncome", u"DmCClc.ceGenPYIncome"},
    };
    // Paths are compared without case, because the table writes the prefix both as dmCClc and as
    // DmCClc.
    for (const auto& [name, path] : bound) {
        auto* control = dynamic_cast<IBoundControl*>(FindControl<QWidget>(Page, QString::fromUtf16(name)));
        ASSERT_NE(control, nullptr) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(control->CalcNm().compare(QString::fromUtf16(path), Qt::CaseInsensitive), 0)
            << QString::fromUtf16(name).toStdString();
    }
    // These controls have no element, so only their presence by name is checked.
    for (const char16_t* name : {u"cbEIN", u"lbYear", u"lbPrepName", u"bbPrep", u"sbForeign", u"ArrowButton1"})
        EXPECT_NE(FindControl<QWidget>(Page, QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
}

TEST_F(Form1120GenPage, ClientDataIsLockedUntilTheOverrideIsCheckedFromThePageTurnOn)
{
    // A box counts as locked only when it is read-only, takes focus by click alone and carries the
    // override hint. The second name is left out because it never locks.
    const auto locked = [this] {
        bool all = true;
        for (QWidget* control : std::initializer_list<QWidget*>{Page->QoCorpName, Page->QoAddress, Page->edCity,
                                                                 Page->QoFEIN}) {
            const bool isLocked = static_cast<TSEdit*>(control)->isReadOnly() && control->focusPolicy() == Qt::ClickFocus &&
                                  control->toolTip() == u"Must check override box to enter information"_s;
            all = all && isLocked;
        }
        return all && Page->cmState->ReadOnly();
    };
    Override(false);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(Page->cbEIN->isEnabled());
    Override(true);
    EXPECT_FALSE(Page->QoCorpName->isReadOnly());
    EXPECT_TRUE(Page->cbEIN->isEnabled());
    EXPECT_TRUE(Page->QoCorpName->toolTip().startsWith(u"Press Ctrl-P to bring data in from Program Manager"_s));

    // Clearing the override brings the client setup back at once and locks.
    Bed.Type(Page->QoCorpName, u"Harbor Marina Holdings"_s);
    ASSERT_EQ(C->cePg1Name->Text(), u"Harbor Marina Holdings"_s);
    const TPrmFile* prm = Bed.Demo.Api().PrmFile();
    ASSERT_NE(prm, nullptr);
    // Clicking the box, unlike Override(), runs cmPrmFileOvrClick. The element turns N, the typed
    // name gives way to the client setup's name, and the boxes lock again.
    Bed.Click(Page->cmPrmFileOvr);
    EXPECT_EQ(C->cePrmFileOvr->Text(), u"N"_s);
    EXPECT_EQ(C->cePg1Name->Text(), prm->Name);
    EXPECT_EQ(Page->QoCorpName->text(), prm->Name);
    EXPECT_TRUE(locked());
    // And the click unlocks again as the page turn does.
    Bed.Click(Page->cmPrmFileOvr);
    EXPECT_FALSE(Page->QoCorpName->isReadOnly());
}

TEST_F(Form1120GenPage, CtrlPCopiesTheControlsGroupAndCtrlAEveryGroupEvenWhileLocked)
{
    const TPrmFile* prm = Bed.Demo.Api().PrmFile();
    ASSERT_NE(prm, nullptr);
    TDmCClc& c = *C;
    // Each identity element is paired with the value the client setup would copy into it.
    const std::vector<std::pair<TCalcElement*, QString>> setup = {
        {c.cePg1Name, prm->Name}, {c.cePg1Name2, prm->Name2}, {c.cePg1Addr, prm->Address}, {c.ceGenCity, prm->City},
        {c.ceGenState, prm->State}, {c.ceGenZip, prm->Zip}, {c.cePg1EIN, prm->GetSSNorFEIN()}};
    // Values the edits' own checks take, none of them the setup's.
    const auto scrambled = [&c](const TCalcElement* element) {
        // The ZIP and FEIN values fit their masks, and AK is a state the combo takes, so setting
        // them and updating the page raises nothing.
        return element == c.ceGenZip ? u"99999"_s : element == c.cePg1EIN ? u"99-9999999"_s
                                                : element == c.ceGenState ? u"AK"_s : u"X"_s;
    };
    struct TCase {
        const char* Name;
        bool Override;
        const char16_t* Control;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::vector<TCalcElement*> Copied;
    };
    // Each case focuses a control, presses the keys and expects exactly the listed elements to
    // take the client setup value. Ctrl-P copies the focused control's tag group, so ZIP and state
    // both bring the city, state and ZIP. Ctrl-Shift-P and Ctrl-Q copy nothing, and Ctrl-A copies
    // all. Several cases run locked to show that the lock does not stop copying.
    const TCase cases[] = {
        {"Ctrl-P in the name", false, u"QoCorpName", Qt::Key_P, Qt::ControlModifier, {c.cePg1Name}},
        {"Ctrl-P in the second name", false, u"QoSecondName", Qt::Key_P, Qt::ControlModifier, {c.cePg1Name2}},
        {"Ctrl-P in the ZIP", true, u"edZip", Qt::Key_P, Qt::ControlModifier, {c.ceGenCity, c.ceGenState, c.ceGenZip}},
        {"Ctrl-P in the state", false, u"cmState", Qt::Key_P, Qt::ControlModifier, {c.ceGenCity, c.ceGenState, c.ceGenZip}},
        {"Ctrl-P in the FEIN", false, u"QoFEIN", Qt::Key_P, Qt::ControlModifier, {c.cePg1EIN}},
        {"Ctrl-Shift-P", false, u"QoCorpName", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, {}},
        {"Ctrl-Q", true, u"QoCorpName", Qt::Key_Q, Qt::ControlModifier, {}},
        {"Ctrl-A in the address", true, u"QoAddress", Qt::Key_A, Qt::ControlModifier,
         {c.cePg1Name, c.cePg1Name2, c.cePg1Addr, c.ceGenCity, c.ceGenState, c.ceGenZip, c.cePg1EIN}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name);
        // The override and the scrambled values are reset for each case, so no copy from an
        // earlier case shows through.
        Override(k.Override);
        for (const auto& [element, value] : setup)
            element->SetText(scrambled(element));
        Page->ForceUpdate();
        QWidget* control = FindControl<QWidget>(Page, QString::fromUtf16(k.Control));
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
        PressKey(control, k.Key, k.Modifiers);
        PressKey(control, Qt::Key_Control);
        for (const auto& [element, value] : setup) {
            const bool copied = std::find(k.Copied.begin(), k.Copied.end(), element) != k.Copied.end();
            // On failure, the message shows the client setup value that was expected or avoided.
            EXPECT_EQ(element->Text(), copied ? value : scrambled(element)) << value.toStdString();
        }
        // What was copied is on the screen at once.
        EXPECT_EQ(Page->QoCorpName->text(), c.cePg1Name->Text());
    }
}

TEST_F(Form1120GenPage, ShortYearMustBeginInTheReturnYearOrForMostMonthsTheTaxYear)
{
    TTaxInterface& api = Bed.Demo.Api();
    const int taxYear = api.GetTaxYear().GetAsInt();
    const int returnYear = api.GetReturnYear().GetAsInt();
    // ry and ty are the last two digits of the return year and of the year after; with a return
    // year of 2024 they are "24" and "25".
    const QString ry = QString::number(returnYear % 100), ty = QString::number((returnYear + 1) % 100);
    struct TCase {
        int TaxYear;
        QString Typed;
        QString Message;  // none: taken
    };
    // With a return year of 2024, tax year 2024 takes only a '24 beginning. Tax year 2025 takes
    // June 1 '25 but not December 1 '25, and a 2010 beginning gets a message naming both years
    // allowed. 133124 has no month 13.
    const TCase cases[] = {
        {returnYear, u"0601"_s + ry, {}},
        {returnYear, u"1201"_s + ry, {}},
        {returnYear, u"1201"_s + ty, u"Year must be "_s + ry},
        {returnYear + 1, u"0601"_s + ty, {}},
        {returnYear + 1, u"1201"_s + ty, u"Year must be "_s + ry},
        {returnYear + 1, u"060110"_s, u"Year must be "_s + ry + u" or "_s + ty},
        {returnYear, u"133124"_s, u"Invalid date - Try again"_s},
    };
    // Each case starts from this value, so a refused entry can be seen to leave it in place.
    const QString kept = u"07/01/"_s + ry;
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Typed.toStdString() + " in tax year " + std::to_string(k.TaxYear));
        api.SetTaxYear(k.TaxYear);
        C->ceShortYearBegin->SetText(kept);
        Page->ForceUpdate();
        Bed.Type(Page->QoShort, k.Typed);
        if (k.Message.isEmpty()) {
            // An accepted entry is stored with slashes, e.g. 060124 as 06/01/24.
            EXPECT_EQ(C->ceShortYearBegin->Text(), k.Typed.left(2) + u'/' + k.Typed.mid(2, 2) + u'/' + k.Typed.mid(4));
            EXPECT_TRUE(Caught.Take().isEmpty());
        } else {
            EXPECT_EQ(C->ceShortYearBegin->Text(), kept) << "a refused date never stays in the return";
            EXPECT_EQ(Caught.Take(), QStringList{k.Message});
            // A refused entry keeps the focus in the short-year box.
            EXPECT_EQ(QApplication::focusWidget(), Page->QoShort);
        }
    }
    // The tax year is put back because the interface outlives the case; an empty beginning is then
    // taken with no message.
    api.SetTaxYear(taxYear);
    Bed.Type(Page->QoShort, QString());
    EXPECT_EQ(C->ceShortYearBegin->Text(), QString());
    EXPECT_TRUE(Caught.Take().isEmpty());
}

TEST_F(Form1120GenPage, FiftyTwoFiftyThreeWeekYearEndsFollowTheBeginning)
{
    // Both dates are emptied so that the beginning's exit fills in the end.
    C->ce5253weekBegin->SetText(QString());
    C->ce5253weekEnd->SetText(QString());
    Page->ForceUpdate();
    Bed.Type(Page->Qo5253Begin, u"010324"_s);
    EXPECT_EQ(C->ce5253weekBegin->Text(), u"01/03/24"_s);
    // 01/03/24 plus 364 days, with 2024 a leap year, is 01/01/25.
    EXPECT_EQ(C->ce5253weekEnd->Text(), u"01/01/25"_s) << "52 weeks less a day on";

    // An end already there stays.
    Bed.Type(Page->Qo5253Begin, u"010524"_s);
    // Retyping the beginning as 01/05/24 does not move an end that is already valid.
    EXPECT_EQ(C->ce5253weekEnd->Text(), u"01/01/25"_s);

    // The arrows count from the new beginning, 01/05/24: 371 days gives 01/10/25 and 364 days
    // gives 01/03/25.
    Bed.Click(Page->ArrowButton1);
    EXPECT_EQ(C->ce5253weekEnd->Text(), u"01/10/25"_s) << "53 weeks on";
    Bed.Click(Page->ArrowButton1Down);
    EXPECT_EQ(C->ce5253weekEnd->Text(), u"01/03/25"_s) << "52 weeks on";

    // A date that is none is refused and the end stays.
    Bed.Type(Page->Qo5253End, u"133125"_s);
    EXPECT_EQ(C->ce5253weekEnd->Text(), u"01/03/25"_s);
    EXPECT_EQ(Caught.Take(), QStringList{u"Invalid date - Try again"_s});
    Bed.Type(Page->Qo5253End, u"010325"_s);
    EXPECT_TRUE(Caught.Take().isEmpty()) << "put right, the entry goes in";
    // The incorporation date goes through the same check, so day 00 is refused.
    Bed.Type(Page->QoINC, u"003199"_s);
    EXPECT_EQ(Caught.Take(), QStringList{u"Invalid date - Try again"_s});
}

// The date of incorporation takes its year with or without the century.
TEST_F(Form1120GenPage, DateIncorporatedTakesATwoOrFourDigitYear)
{
    // Each typed form is paired with the date it must store, compared as ISO text so that the
    // stored format does not matter; 030115 must give 2015.
    const struct {
        const char16_t* Typed;
        const char16_t* Date;
    } cases[] = {
        {u"03/01/2015", u"2015-03-01"}, {u"03012015", u"2015-03-01"}, {u"030115", u"2015-03-01"},
        {u"03/01/15", u"2015-03-01"},   {u"12/31/1987", u"1987-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        C->cePg1Incorp->SetText(QString());
        Page->ForceUpdate();
        Bed.Type(Page->QoINC, QString::fromUtf16(c.Typed));
        EXPECT_TRUE(Caught.Take().isEmpty());
        EXPECT_EQ(C->cePg1Incorp->AsDate().toString(Qt::ISODate), QString::fromUtf16(c.Date))
            << C->cePg1Incorp->Text().toStdString();
    }
    // Month 13 is refused, and the 1987 date from the last case stays.
    Bed.Type(Page->QoINC, u"13/01/2015"_s);
    EXPECT_EQ(Caught.Take(), QStringList{u"Invalid date - Try again"_s});
    EXPECT_EQ(C->cePg1Incorp->AsDate().toString(Qt::ISODate), u"1987-12-31"_s) << "the old date stays";
}

TEST_F(Form1120GenPage, ForeignAddressButtonOnlyForAnEditableForeignAddress)
{
    struct TCase {
        bool Override;
        QString State;
        bool Button;
        bool Zip;
    };
    // The button shows only for OC with the override on; the ZIP is enabled only with the override
    // on and a domestic state.
    const TCase cases[] = {{true, u"OC"_s, true, false}, {true, u"MA"_s, false, true},
                           {false, u"OC"_s, false, false}, {false, u"MA"_s, false, false}};
    for (const TCase& k : cases) {
        SCOPED_TRACE((k.State + (k.Override ? u" editable"_s : u" locked"_s)).toStdString());
        // The state is set before Override(), so the page turn reads it.
        C->ceGenState->SetText(k.State);
        Override(k.Override);
        EXPECT_EQ(!Page->sbForeign->isHidden(), k.Button);
        EXPECT_EQ(Page->edZip->isEnabled(), k.Zip);
    }
    // Picking "Out of Country" shows the button at once.
    C->ceGenState->SetText(u"MA"_s);
    Override(true);
    // Picking in the combo, without a page turn, moves the button and the ZIP at once through the
    // state-change handlers.
    Bed.Pick(Page->cmState, u"OC"_s);
    EXPECT_EQ(C->ceGenState->Text(), u"OC"_s);
    EXPECT_FALSE(Page->sbForeign->isHidden());
    EXPECT_FALSE(Page->edZip->isEnabled());
}

TEST_F(Form1120GenPage, AppliedForEinStandsInPlaceOfTheNumberUntilUnchecked)
{
    const TPrmFile* prm = Bed.Demo.Api().PrmFile();
    ASSERT_NE(prm, nullptr);
    // The applied-for box works only with the override on.
    Override(true);
    Bed.Click(Page->cbEIN);
    EXPECT_EQ(C->cePg1EIN->Text(), u"Appld For"_s);
    EXPECT_FALSE(Page->QoFEIN->isEnabled());
    // cbEIN has no element, so after a fresh turn its check comes from the FEIN text.
    Again();
    EXPECT_TRUE(Page->cbEIN->isChecked()) << "the page turn reads the answer back";
    EXPECT_FALSE(Page->QoFEIN->isEnabled());
    Bed.Click(Page->cbEIN);
    // Unchecking restores the client setup's number and re-enables the FEIN box.
    EXPECT_EQ(C->cePg1EIN->Text(), prm->GetSSNorFEIN());
    EXPECT_TRUE(Page->QoFEIN->isEnabled());
}

TEST_F(Form1120GenPage, PreparerDropInAndTheIrsDiscussAnswer)
{
    // PaidPreparer follows the firm's PrintPreparer here. It is set back to true at the end
    // because the firm information outlives the test.
    TFirmInfo* firm = Bed.Demo.Api().FirmInfo();
    ASSERT_NE(firm, nullptr);
    C->cePg1PrepSSN->SetText(QString());
    Again();
    // With no PTIN, the label names a self-prepared return, and the PTIN box is display-only.
    EXPECT_EQ(Page->lbPrepName->text(), u"Self-prepared / Non-paid preparer"_s);
    EXPECT_TRUE(Page->qoPreparerSSN->IsResult());
    Bed.Click(Page->bbPrep);
    // The drop-in stores the firm's PTIN trimmed and in upper case.
    EXPECT_EQ(C->cePg1PrepSSN->Text(), firm->PTIN.trimmed().toUpper());
    EXPECT_EQ(Page->lbPrepName->text(), firm->PreparerName);

    // Yes, No and Blank store Y, N and nothing.
    firm->PrintPreparer = true;
    Again();
    ASSERT_TRUE(Page->cbIRSDiscuss->isEnabled());
    // Each item stores the text after its tab in the combo's item list.
    for (const auto& [item, stored] : {std::pair{u"Yes"_s, u"Y"_s}, std::pair{u"No"_s, u"N"_s}, std::pair{u"Blank"_s, QString()}}) {
        Bed.Pick(Page->cbIRSDiscuss, item);
        EXPECT_EQ(C->ceGenIRSDiscuss->Text(), stored) << item.toStdString();
    }
    firm->PrintPreparer = false;
    Again();
    EXPECT_FALSE(Page->cbIRSDiscuss->isEnabled()) << "only a paid preparer is asked";
    firm->PrintPreparer = true;
}

TEST_F(Form1120GenPage, PriorYearIncomeThatIsNoNumberIsRefusedAndTheOldValueStays)
{
    // Thousands separators are dropped when the value is stored.
    Bed.Type(Page->edPYIncome, u"125,000"_s);
    EXPECT_EQ(C->ceGenPYIncome->Text(), u"125000"_s);
    // A value with a letter is refused with one message naming the field, and 125000 stays.
    Bed.Type(Page->edPYIncome, u"12a"_s);
    EXPECT_EQ(C->ceGenPYIncome->Text(), u"125000"_s);
    const QStringList messages = Caught.Take();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"Prior year Income"_s, Qt::CaseInsensitive)) << messages[0].toStdString();
}

TEST_F(Form1120GenPage, PersonalHoldingCompanyBoxBringsTheScheduleIntoTheFormsMenu)
{
    // The box starts clear, and the page is turned again so that the click turns it on.
    C->cePg1HoldingCo->SetText(u"N"_s);
    Again();
    // Marks the forms side list so that a later rebuild can be told apart.
    Bed.MarkSideList();
    Bed.Click(Page->QoCheckBox1);
    EXPECT_EQ(C->cePg1HoldingCo->Text(), u"Y"_s);
    // The click rebuilds the side list and puts Schedule PH in use.
    EXPECT_TRUE(Bed.SideListRebuilt());
    EXPECT_TRUE(Bed.Forms().Input1120ph->InUse());
}

// The client record has no second name: the box is the preparer's whether
// the client setup is overridden or not, and what is typed there is what
// the next opening shows, with nothing changed to ask about.
TEST_F(Form1120GenPage, TheSecondNameTakesWhatIsTypedAndKeepsItAtTheNextOpening)
{
    // In both override states, the second name stays editable, takes keyboard focus and carries
    // the copy-key hint, unlike the locked identity boxes.
    for (bool override : {true, false}) {
        Override(override);
        EXPECT_FALSE(Page->QoSecondName->isReadOnly()) << override;
        EXPECT_NE(Page->QoSecondName->focusPolicy(), Qt::ClickFocus) << override;
        EXPECT_TRUE(Page->QoSecondName->toolTip().startsWith(u"Press Ctrl-P"_s)) << override;
    }
    Bed.Type(Page->QoSecondName, u"Harbor Marine Service Center"_s);
    ASSERT_EQ(C->cePg1Name2->Text(), u"Harbor Marine Service Center"_s);
    // Saving and reopening gives a fresh page object, so the page is turned to again.
    Bed.SaveAndReopen();
    Page = dynamic_cast<TFm1120Gen_13*>(Bed.Turn(Bed.Forms().InputGen));
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->QoSecondName->text(), u"Harbor Marine Service Center"_s);
    // Opening the saved return must not mark it modified.
    EXPECT_FALSE(DmCClc->dfC1120->Modified()) << "the opening changed the return";
}

}  // namespace
