// Schedule K as the preparer answers it: the layout of the return year, the
// Yes/No answers stored as "Y"/"N", what each answer enables at the page's
// turn and on the click, refused entries, the notices of lines 24 and 29 to
// 31, and the ownership lines marked by their lists.
#include "modules/corp/pages/Fm1120SchK.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/pages/CorpLineDetails_fixture.h"
#include "modules/corp/pages/CorpYearPage_fixture.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Fixture that opens the Schedule K input page, with InputSchJ as the second descriptor. Turn,
// TurnIn, TurnAgain, ReopenIn, Bed and DmCClc come from TCorpYearPageTest.
class Form1120SchKPage : public TCorpYearPageTest {
protected:
    Form1120SchKPage() : TCorpYearPageTest(&TCDescriptors::InputSchK, &TCDescriptors::InputSchJ) {}
};

TEST_F(Form1120SchKPage, TheLayoutFollowsTheReturnYear)
{
    const struct {
        int Year;
        const char16_t* Layout;
        const char16_t* Line24b;
        const char16_t* Line30a;  // none before 2023
    } cases[] = {{2021, u"TFm1120SchK_20", u"$26 million, and the corporation has business interest expense.", nullptr},
                 {2022, u"TFm1120SchK_20", u"$27 million, and the corporation has business interest expense.", nullptr},
                 {2023, u"TFm1120SchK_23", u"$29 million, and the corporation has business interest expense.",
                  u"30a  During this tax year, did the corporation redeem its own stock?"},
                 {2024, u"TFm1120SchK_24", u"$30 million, and the corporation has business interest expense.",
                  u"30a  Under the rules for stock repurchased by a covered corporation (or stock acquired by its "
                  u"specified affiliate)?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Year);
        // TurnIn opens the page as of that return year. A null page ends the test.
        TPageForm* page = TurnIn(c.Year);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QString::fromUtf16(c.Layout));
        EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel64")->text(), QString::fromUtf16(c.Line24b));
        // Each year's page asks its own form's question 30a.
        QString line30a;
        // Every label is scanned rather than one name, so the check holds whatever the label is
        // called. If several labels start with "30a" the last one wins. If none does, line30a
        // stays empty, which is what a null Line30a expects.
        for (const QLabel* label : page->findChildren<QLabel*>())
            if (label->text().startsWith(u"30a"_s))
                line30a = label->text();
        EXPECT_EQ(line30a, c.Line30a ? QString::fromUtf16(c.Line30a) : QString());
        EXPECT_EQ(FindControl<TQoCheckBox>(page, u"cb28Y"_s) != nullptr, c.Year >= 2023);
        EXPECT_EQ(FindControl<TQoCheckBox>(page, u"cb27N"_s) != nullptr, c.Year >= 2023);
        // The names the e-file checks jump to.
        for (const char16_t* name : {u"SEdit21", u"SEdit37", u"SEdit14", u"QoCheckBox15", u"cmCountry", u"SEdit8",
                                     u"QoCheckBox3", u"QoCheckBox2"})
            EXPECT_NE(FindControl<QWidget>(page, QString::fromUtf16(name)), nullptr)
                << QString::fromUtf16(name).toStdString();
    }
}

TEST_F(Form1120SchKPage, EveryYesNoPairStoresYOrN)
{
    // The newest layout is used so that the boxes present only from 2023, such as cb27 and cb28,
    // are on the page.
    ASSERT_NE(TurnIn(2024), nullptr);
    const struct {
        const char16_t *Yes, *No;
        // A pointer to the TDmCClc member that holds the answer, applied with ->* so one table
        // covers every element. Yes is not always the lower number: QoCheckBox2 answers Yes and
        // QoCheckBox1 answers No.
        TCalcElement* TDmCClc::*Element;
    } pairs[] = {
        {u"QoCheckBox19", u"QoCheckBox20", &TDmCClc::cePg3AffGrp},
        {u"QoCheckBox15", u"QoCheckBox16", &TDmCClc::cePg3KCorpOwnsMe},
        {u"QoCheckBox17", u"QoCheckBox18", &TDmCClc::cePg3KIndOwnsMe},
        {u"QoCheckBox11", u"QoCheckBox12", &TDmCClc::cePg3KiOwnCorp},
        {u"QoCheckBox13", u"QoCheckBox14", &TDmCClc::cePg3KiOwnPship},
        {u"QoCheckBox9", u"QoCheckBox10", &TDmCClc::cePg3PayExcess},
        {u"QoCheckBox7", u"QoCheckBox8", &TDmCClc::cePg3KForAt25},
        {u"QoCheckBox3", u"QoCheckBox4", &TDmCClc::cePg3TotRec},
        {u"QoCheckBox2", u"QoCheckBox1", &TDmCClc::cePg3SchUTP},
        {u"cb15aY", u"cb15aN", &TDmCClc::ceSchK1099Req},
        {u"cb15bY", u"cb15bN", &TDmCClc::ceSchK1099Filed},
        {u"cb16Y", u"cb16N", &TDmCClc::ceSchKSignifOwnerChg},
        {u"cb17Y", u"cb17N", &TDmCClc::ceSchKTrashedAssets},
        {u"cb18Y", u"cb18N", &TDmCClc::ceSchKSec351},
        {u"cb19Y", u"cb19N", &TDmCClc::ceSchK1042},
        {u"cb20Y", u"cb20N", &TDmCClc::ceKCoopBasis},
        {u"cb21Y", u"cb21N", &TDmCClc::ceKUnallowed267A},
        {u"cb22Y", u"cb22N", &TDmCClc::ceKNeeds8991},
        {u"cb23Y", u"cb23N", &TDmCClc::ceKSec163jElection},
        {u"cb8990Y", u"cb8990N", &TDmCClc::ceKNeeds8990},
        {u"cb25Y", u"cb25N", &TDmCClc::ceK8996},
        {u"cb26Y", u"cb26N", &TDmCClc::ceKForeignCorp},
        {u"cb27Y", u"cb27N", &TDmCClc::ceKDigitalAsset},
        {u"cb28Y", u"cb28N", &TDmCClc::cePg3JCtrlGrp},
        {u"cb29aY", u"cb29aN", &TDmCClc::ceKPYSec59k1},
        {u"cb29bY", u"cb29bN", &TDmCClc::ceKCY4626Required},
        {u"cb29cY", u"cb29cN", &TDmCClc::ceK4626SafeHarbor},
        {u"cb30aY", u"cb30aN", &TDmCClc::ceK7208Repurch},
        {u"cb30bY", u"cb30bN", &TDmCClc::ceK7208FrgnRule},
        {u"cb30cY", u"cb30cN", &TDmCClc::ceK7208Surrogate},
        {u"cb31Y", u"cb31N", &TDmCClc::ceKConsolBigMoney},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(QString::fromUtf16(p.Yes).toStdString());
        (DmCClc->*p.Element)->SetText(QString());
        Bed.Click(p.Yes);
        EXPECT_EQ((DmCClc->*p.Element)->Text(), u"Y"_s);
        Bed.Click(p.No);
        EXPECT_EQ((DmCClc->*p.Element)->Text(), u"N"_s);
        // No must also untick Yes, so the two boxes never both show ticked while the element holds
        // a single letter.
        EXPECT_FALSE(Bed.Control<TQoCheckBox>(p.Yes)->isChecked());
    }
}

TEST_F(Form1120SchKPage, TheAccountingMethodEnablesTheExplanationAtTurnAndOnClick)
{
    // "O" is the letter QoCheckBox23 stores. Setting it before the turn checks that the turn alone
    // enables the explanation edit.
    DmCClc->cePg3AcctMethod->SetText(u"O"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Enabled(u"SEdit20")) << "at page turn";
    const struct {
        const char16_t* Box;
        const char16_t* Stored;
        bool Explained;
    } cases[] = {{u"QoCheckBox21", u"C", false}, {u"QoCheckBox23", u"O", true}, {u"QoCheckBox22", u"A", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Box).toStdString());
        Bed.Click(c.Box);
        EXPECT_EQ(DmCClc->cePg3AcctMethod->Text(), QString::fromUtf16(c.Stored));
        EXPECT_EQ(Bed.Enabled(u"SEdit20"), c.Explained);
    }
    ASSERT_NE(TurnAgain(), nullptr);
    // The turn after "A" was stored must disable the explanation again, not keep the state the
    // clicks left.
    EXPECT_FALSE(Bed.Enabled(u"SEdit20")) << "accrual, at page turn";
}

TEST_F(Form1120SchKPage, TheAffiliatedGroupAnswerOpensTheParentAndAnEinAppliedForClosesIt)
{
    // With "N" and an empty parent EIN, the parent's name, the applied-for box and the EIN edit
    // all start disabled.
    DmCClc->cePg3AffGrp->SetText(u"N"_s);
    DmCClc->cePg3ParentFEIN->SetText(QString());
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"SEdit14", u"cbEIN", u"SEdit37"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    Bed.Click(u"QoCheckBox19");
    for (const char16_t* name : {u"SEdit14", u"cbEIN", u"SEdit37"})
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    // Each entry gives the edit, the text typed, the element it must land in, and the text stored
    // there.
    Bed.ExpectEntriesLand({{u"SEdit14", u"Harbor Holdings Inc", &TDmCClc::cePg3ParentCorp, u"Harbor Holdings Inc"}});

    // Ticking cbEIN writes "Appld For" into the parent FEIN itself, which is why the EIN edit
    // closes while the parent's name stays open.
    Bed.Click(u"cbEIN");
    EXPECT_EQ(DmCClc->cePg3ParentFEIN->Text(), u"Appld For"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit37"));
    EXPECT_TRUE(Bed.Enabled(u"SEdit14"));
    ASSERT_NE(TurnAgain(), nullptr);
    // After a turn the box is still ticked and the EIN edit still closed, with the FEIN still
    // holding "Appld For".
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cbEIN")->isChecked()) << "at page turn";
    EXPECT_FALSE(Bed.Enabled(u"SEdit37"));

    Bed.Click(u"cbEIN");
    // Unticking leaves the FEIN empty; it does not bring back a number.
    EXPECT_EQ(DmCClc->cePg3ParentFEIN->Text(), QString());
    EXPECT_TRUE(Bed.Enabled(u"SEdit37"));
    // Nine digits typed are stored with a hyphen after the second digit.
    Bed.ExpectEntriesLand({{u"SEdit37", u"123456789", &TDmCClc::cePg3ParentFEIN, u"12-3456789"}});
}

TEST_F(Form1120SchKPage, TheForeignOwnerAndDistributionsOpenWithTheirAnswers)
{
    // Starting from Yes for the foreign owner and No for distributions, so each click below flips
    // both groups the other way.
    DmCClc->cePg3KForAt25->SetText(u"Y"_s);
    DmCClc->cePg3TotRec->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"cmCountry", u"SEdit4", u"SEdit8"})
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"SEdit24", u"SEdit25"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    Bed.Click(u"QoCheckBox8");
    Bed.Click(u"QoCheckBox3");
    for (const char16_t* name : {u"cmCountry", u"SEdit4", u"SEdit8"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    for (const char16_t* name : {u"SEdit24", u"SEdit25"})
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
}

TEST_F(Form1120SchKPage, EntriesLandAndANonNumberIsRefusedNamingItsField)
{
    // Both answers are Yes so that the foreign-owner edits and the distribution edits are enabled
    // and can take entries.
    DmCClc->cePg3KForAt25->SetText(u"Y"_s);
    DmCClc->cePg3TotRec->SetText(u"Y"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    // Thousands separators are dropped when stored ("1,250" lands as "1250"). Decimals such as
    // "30.5" and "55.25" stay as typed, and a text line keeps its full length.
    Bed.ExpectEntriesLand({
        {u"SEdit4", u"30.5", &TDmCClc::cePg3KForAt25Per, u"30.5"},
        {u"SEdit8", u"2", &TDmCClc::cePg3K5472, u"2"},
        {u"SEdit29", u"1,250", &TDmCClc::cePg3KExempt, u"1250"},
        {u"SEdit30", u"12", &TDmCClc::cePg3K35orLess, u"12"},
        {u"SEdit31", u"45,000", &TDmCClc::cePg3KNOLCarryover, u"45000"},
        {u"SEdit24", u"5,000", &TDmCClc::cePg3CashDist, u"5000"},
        {u"SEdit25", u"700", &TDmCClc::cePg3PropDist, u"700"},
        {u"SEdit1", u"900", &TDmCClc::ceKUnallowed267AAmt, u"900"},
        {u"SEdit9", u"300", &TDmCClc::ceK8996Amt, u"300"},
        {u"SEdit2", u"60", &TDmCClc::ceKForeignCorpVote, u"60"},
        {u"SEdit11", u"55.25", &TDmCClc::ceKForeignCorpVal, u"55.25"},
        {u"SEdit22", u"Marina", &TDmCClc::cePg3BusActivity, u"Marina"},
        {u"SEdit21", u"713930", &TDmCClc::cePg3BusCode, u"713930"},
        {u"SEdit23", u"Marine hardware, fittings, rope, anchors and chandlery for pleasure craft and for the fishing fleets", &TDmCClc::cePg3Product, u"Marine hardware, fittings, rope, anchors and chandlery for pleasure craft and for the fishing fleets"},
    });
    // Each refusal gives the edit, the value set first, the rejected text, the element, what that
    // element must still hold, and text the message must contain to name the field. A negative
    // count is refused like a letter. The last case types 101 characters against a limit of 100,
    // and the message gives both counts.
    ExpectRefused({{u"SEdit4", u"30.5", u"3o", &TDmCClc::cePg3KForAt25Per, u"30.5", u"Percentage owned"},
                   {u"SEdit30", u"12", u"1z", &TDmCClc::cePg3K35orLess, u"12", u"10  Enter the number of shareholders"},
                   {u"SEdit30", u"12", u"-5", &TDmCClc::cePg3K35orLess, u"12", u"10  Enter the number of shareholders"},
                   {u"SEdit8", u"2", u"-1", &TDmCClc::cePg3K5472, u"2", u"Number of Forms 5472 attached"},
                   {u"SEdit24", u"5,000", u"5k", &TDmCClc::cePg3CashDist, u"5000",
                    u"the total amount of cash distributions"},
                   {u"SEdit25", u"700", u"7k", &TDmCClc::cePg3PropDist, u"700", u"13  Property distributions"},
                   {u"SEdit11", u"55.25", u"x", &TDmCClc::ceKForeignCorpVal, u"55.25", u"26  Ownership percentage by value"},
                   {u"SEdit23", u"Marine hardware", u"Marine hardware, fittings, rope, anchors and chandlery for pleasure craft and for the fishing fleets.", &TDmCClc::cePg3Product, u"Marine hardware",
                    u"Schedule K, line 2c, Product or service: the IRS takes at most 100 characters, this has 101"}});
}

TEST_F(Form1120SchKPage, TheBusinessCodeIsChosenFromTheListAndCancelKeepsIt)
{
    ASSERT_NE(Turn(), nullptr);
    // The code held before any dialog is what Cancel must leave, in the element and in the edit
    // alike.
    const QString before = DmCClc->cePg3BusCode->Text();
    // Cancel runs first, so nothing the OK pass stores can change the value Cancel is checked
    // against.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        // The driver's lambda stands in for the user on the modal dialog, and Shown counts how
        // many times a dialog appeared.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDgBusCodes*>(dialog);
            ASSERT_NE(d, nullptr);
            // The same search is typed in both passes, so only OK versus Cancel decides whether
            // 722511 is taken.
            d->edSearch->setText(u"restaurants full"_s);
            ok ? d->OkClick() : d->CancelClick();
        });
        // Opening SEdit21's detail is what brings up the business code list.
        Bed.Detail(u"SEdit21");
        ASSERT_EQ(driver.Shown, 1);
        EXPECT_EQ(DmCClc->cePg3BusCode->Text(), ok ? u"722511"_s : before);
        EXPECT_EQ(Bed.Edit(u"SEdit21")->text(), ok ? u"722511"_s : before);
    }
}

TEST_F(Form1120SchKPage, TheNoticesOfLines24To31FollowTheAnswersAtTurnAndOnClick)
{
    ReopenIn(2024);
    DmCClc->ceKNeeds8990->SetText(u"Y"_s);
    DmCClc->ceK4626SafeHarbor->SetText(u"N"_s);
    DmCClc->ceKPYSec59k1->SetText(u"N"_s);
    DmCClc->ceKCY4626Required->SetText(u"N"_s);
    DmCClc->ceK7208Repurch->SetText(u"N"_s);
    DmCClc->ceK7208FrgnRule->SetText(u"N"_s);
    DmCClc->ceK7208Surrogate->SetText(u"Y"_s);
    DmCClc->ceKConsolBigMoney->SetText(u"Y"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    for (const char16_t* name : {u"lb8990", u"lb4626Required", u"lb7208Required", u"sb31"})
        EXPECT_TRUE(Bed.Shown(name)) << "at page turn: " << QString::fromUtf16(name).toStdString();

    const struct {
        const char16_t* Box;
        const char16_t* Notice;
        bool Shown;
    } clicks[] = {{u"cb8990N", u"lb8990", false},        {u"cb8990Y", u"lb8990", true},
                  {u"cb29cY", u"lb4626Required", false}, {u"cb29aY", u"lb4626Required", false},
                  {u"cb29bY", u"lb4626Required", true},  {u"cb29cN", u"lb4626Required", true},
                  {u"cb30cN", u"lb7208Required", false}, {u"cb30bY", u"lb7208Required", true},
                  {u"cb30bN", u"lb7208Required", false}, {u"cb30aY", u"lb7208Required", true},
                  {u"cb31N", u"sb31", false},            {u"cb31Y", u"sb31", true}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(QString::fromUtf16(c.Box).toStdString());
        Bed.Click(c.Box);
        EXPECT_EQ(Bed.Shown(c.Notice), c.Shown);
    }
}

TEST_F(Form1120SchKPage, TheControlledGroupAnswerOf2023RebuildsTheMenuForScheduleO)
{
    ReopenIn(2024);
    // From "N", both the Yes click and the later No click change the stored answer, and each must
    // rebuild the side list.
    DmCClc->cePg3JCtrlGrp->SetText(u"N"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    // MarkSideList is called before each click, so SideListRebuilt reports only that click.
    Bed.MarkSideList();
    Bed.Click(u"cb28Y");
    EXPECT_TRUE(Bed.SideListRebuilt());
    Bed.MarkSideList();
    Bed.Click(u"cb28N");
    EXPECT_TRUE(Bed.SideListRebuilt());
    // "No" after no answer leaves Schedule O out as it was.
    DmCClc->cePg3JCtrlGrp->SetText(QString());
    // The answer is cleared and the page turned again, so the next No is the first answer given.
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.MarkSideList();
    Bed.Click(u"cb28N");
    EXPECT_FALSE(Bed.SideListRebuilt());
}

TEST_F(Form1120SchKPage, AnOwnershipLineIsMarkedWhileItsListHoldsRows)
{
    const struct {
        const char16_t* Button;
        const char16_t* Yes;
        TCalcSchedule* TDmCClc::*Table;
        const char16_t* Class;
        const char16_t* Caption;
    } lines[] = {
        {u"SpeedButton6", u"QoCheckBox15", &TDmCClc::soCorpOwnsMe, u"TFmDgKCorpOwnsMe",
         u"Schedule K, line 4a - Corporations owning the corporation"},
        {u"SpeedButton7", u"QoCheckBox17", &TDmCClc::soIndOwnsMe, u"TFmDgKVotingStock",
         u"Schedule K, line 4b - Individuals and estates owning the corporation"},
        {u"SpeedButton8", u"QoCheckBox11", &TDmCClc::soiOwnCorp, u"TFmDgKVotingStock",
         u"Schedule K, line 5a - Corporations the corporation owns"},
        {u"SpeedButton5", u"QoCheckBox13", &TDmCClc::soiOwnPship, u"TFmDgKiOwnPship",
         u"Schedule K, line 5b - Partnerships and trusts the corporation owns"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(QString::fromUtf16(line.Button).toStdString());
        TCalcSchedule& table = *(DmCClc->*line.Table);
        // The schedule is emptied and all four ownership answers cleared, so each line starts
        // unmarked whatever the previous pass left.
        table.Clear();
        for (TCalcElement* answer : {DmCClc->cePg3KCorpOwnsMe, DmCClc->cePg3KIndOwnsMe, DmCClc->cePg3KiOwnCorp,
                                     DmCClc->cePg3KiOwnPship})
            answer->SetText(QString());
        ASSERT_NE(TurnAgain(), nullptr);
        Bed.Click(line.Yes);
        auto* yes = Bed.Control<TQoCheckBox>(line.Yes);
        auto* button = Bed.Control<QAbstractButton>(line.Button);
        // Answering Yes alone leaves the button unbolded; only rows in the list mark it.
        EXPECT_FALSE(button->font().bold());

        QString dialogClass, caption;
        // Any messages shown while the dialog is expected are recorded, so a dialog that never
        // appears fails with their texts.
        TMessageRecorder messages;
        TDialogDriver add([&](TQoDialog* dialog) {
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            dialogClass = grid->objectName();
            caption = grid->windowTitle();
            // Inserts one row and names it in the first column, then OK keeps it.
            grid->sbInsert->click();
            grid->Grid->item(grid->Grid->currentRow(), 0)->setText(u"Harbor Holdings Inc"_s);
            grid->sbOkay->click();
        });
        Bed.Click(button);
        ASSERT_EQ(add.Shown, 1) << messages.Texts().join(u" | "_s).toStdString();
        EXPECT_EQ(dialogClass, QString::fromUtf16(line.Class));
        EXPECT_EQ(caption, QString::fromUtf16(line.Caption));
        EXPECT_EQ(table.RowCount(), 1);
        // One row marks both the Yes box and the button bold, and the mark survives a turn.
        EXPECT_TRUE(yes->font().bold());
        EXPECT_TRUE(button->font().bold());
        ASSERT_NE(TurnAgain(), nullptr);
        EXPECT_TRUE(Bed.Control<QAbstractButton>(line.Button)->font().bold()) << "at page turn";

        // The delete's question is answered Yes through the recorder.
        messages.Answers = {mrYes};
        TDialogDriver remove([&](TQoDialog* dialog) {
            auto* grid = static_cast<TFmGridDlg*>(dialog);
            grid->sbDeleteClick();
            grid->sbOkay->click();
        });
        Bed.Click<QAbstractButton>(line.Button);
        ASSERT_EQ(remove.Shown, 1);
        EXPECT_EQ(table.RowCount(), 0);
        // Once the list is empty, the marks go from both the Yes box and the button.
        EXPECT_FALSE(Bed.Control<TQoCheckBox>(line.Yes)->font().bold());
        EXPECT_FALSE(Bed.Control<QAbstractButton>(line.Button)->font().bold());
    }
}

// Line 25's Form 8996 amount may be itemized, and is marked at each turn.
TEST_F(Form1120SchKPage, TheForm8996AmountMayBeItemized)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Emptied so the only detail rows checked are the two itemized here.
    DmCClc->soLineDetails->Clear();
    EXPECT_EQ(ItemizeLine(Bed.Edit(u"SEdit9"), {{u"Fund A"_s, u"10,000"_s}, {u"Fund B"_s, u"5,000"_s}}, true, true), 1);
    EXPECT_EQ(DmCClc->ceK8996Amt->AsAmount(), 15000);
    // The detail rows are stored under this key with their thousands separators dropped.
    EXPECT_EQ(CorpDetailRows(u"S2,B,9"_s), "Fund A|10000 / Fund B|5000");
    ASSERT_NE(TurnAgain(), nullptr);
    // After a turn, the itemized edit is bold and shows a result instead of taking typing.
    EXPECT_TRUE(Bed.Edit(u"SEdit9")->font().bold());
    EXPECT_TRUE(Bed.Edit(u"SEdit9")->IsResult());
}

}  // namespace
