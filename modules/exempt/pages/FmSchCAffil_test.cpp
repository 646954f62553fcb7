// The affiliated group page: the list and its fields kept in step by the
// list binder, each affiliate's own figures computed on entry, the foreign
// address in its dialog, and Back to the Part II page.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture opens the affiliated group detail with the Part II page as its input page.
class SchCAffil : public TPageTest {
protected:
    // The status 501(c)(3) and the lobbying election are set, and every member is removed, so each
    // test starts from an empty group.
    SchCAffil() : TPageTest(&TNDescriptors::DetailAffil, &TNDescriptors::InputSchC2)
    {
        DmNClc->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        DmNClc->cersLobby->SetBoolean(true);
        Affil().Clear();
    }
    // Gives direct access to the member table, bypassing the page.
    TCalcSchedule& Affil() { return *Dm990SchC->soSchCAffil; }
    QString Field(int row, const QString& field) { return Affil().GetSchItem(row, field)->Text(); }
    // Writes a member straight into the table, so the page sees it only when it is next turned.
    void AddAffiliate(const QString& name, const QString& ein, const QString& state)
    {
        const int row = Affil().AddRow();
        Affil().GetSchItem(row, u"Name"_s)->SetText(name);
        Affil().GetSchItem(row, u"FEIN"_s)->SetText(ein);
        Affil().GetSchItem(row, u"State"_s)->SetText(state);
    }
    QStringList Lines() { return Bed.Control<TRkTabbedListBox>(u"ls")->Lines(); }
    // Collects the messages that the page raises, such as the refused EIN.
    TMessageCatcher Caught;
};

// With no members, the fields stay closed and Delete reports that nothing is selected, leaving
// zero rows.
TEST_F(SchCAffil, AnEmptyGroupShowsNoLineAndEveryFieldClosed)
{
    Turn();
    EXPECT_TRUE(Lines().isEmpty());
    for (const QString& name : {u"edName"_s, u"edEIN"_s, u"edAddr"_s, u"cmState"_s, u"edZip"_s, u"cbSec501"_s,
                                u"SEdit6"_s, u"SEdit10"_s})
        EXPECT_FALSE(Bed.Enabled(name)) << name.toStdString();
    TMessageRecorder messages;
    Bed.Click(u"bbDelete"_s);
    EXPECT_EQ(messages.Texts(), QStringList{u"No item selected"_s});
    EXPECT_EQ(Affil().RowCount(), 0);
}

TEST_F(SchCAffil, TheListFollowsTheMembersAndTurningNeverAddsOne)
{
    // The two members come before the turn, with the second current, so the updater must select it
    // on arrival.
    AddAffiliate(u"North chapter"_s, u"11-1111111"_s, u"MD"_s);
    AddAffiliate(u"South chapter"_s, u"22-2222222"_s, u"VA"_s);
    Affil().SetCurrent(1);  // as a jump to the second member leaves it
    Turn();
    EXPECT_EQ(Lines(), (QStringList{u"North chapter"_s, u"South chapter"_s}));
    EXPECT_EQ(Bed.Edit(u"edName")->text(), u"South chapter"_s);

    Bed.Select(u"ls", 0);
    EXPECT_EQ(Bed.Edit(u"edEIN")->text(), u"11-1111111"_s);
    // Tab from the name moves to the EIN and updates both the list line and the table.
    Bed.Type(u"edName", u"North County chapter"_s, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(u"edEIN")) << "the name's Tab goes on to the EIN";
    EXPECT_EQ(Lines().first(), u"North County chapter"_s);
    EXPECT_EQ(Field(0, u"Name"_s), u"North County chapter"_s);

    // An incomplete EIN is refused by name and the member keeps its own.
    Bed.Type(u"edEIN", u"12-34"_s, Qt::Key_Tab);
    EXPECT_EQ(Caught.Take(), QStringList{u"Invalid EIN - Try again"_s});
    EXPECT_EQ(Field(0, u"FEIN"_s), u"11-1111111"_s);
    EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(u"edEIN"));
    Bed.Type(u"edEIN", u"33-3333333"_s, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(u"edAddr"));

    // Two further visits must neither add a member nor lose the EIN that was typed.
    TurnAgain();
    TurnAgain();
    ASSERT_EQ(Affil().RowCount(), 2) << "coming and going adds no member";
    EXPECT_EQ(Field(0, u"FEIN"_s), u"33-3333333"_s);
    EXPECT_EQ(Lines(), (QStringList{u"North County chapter"_s, u"South chapter"_s}));

    // Deleting the second member, answered Yes, leaves the first shown in the fields.
    Bed.Select(u"ls", 1);
    TMessageRecorder messages;
    messages.Answers = {mrYes};
    Bed.Click(u"bbDelete"_s);
    ASSERT_EQ(Affil().RowCount(), 1);
    EXPECT_EQ(Lines(), QStringList{u"North County chapter"_s});
    EXPECT_EQ(Bed.Edit(u"edName")->text(), u"North County chapter"_s);
}

TEST_F(SchCAffil, AnAffiliatesOwnFiguresGiveItsLimitsWhateverTheFilersPartIX)
{
    // Part IX total expenses are set to 8,000,000 so that a wrong use of the filer's figure would
    // show in the expected amounts.
    DmNClc->soFuncExp->EnsureRow(0);
    DmNClc->soFuncExp->GetSchItem(0, u"Total")->SetText(u"8000000"_s);
    Turn();
    Bed.Click(u"bbAdd"_s);
    ASSERT_EQ(Affil().RowCount(), 1);
    EXPECT_EQ(Affil().GetSchItem(0, u"Name")->Text(), QString()) << "nothing the typing adds to";
    EXPECT_TRUE(Bed.Enabled(u"edName"_s));
    EXPECT_TRUE(Bed.Enabled(u"SEdit10"_s)) << "other exempt purpose expenditures are the affiliate's entry";
    ASSERT_EQ(QApplication::focusWidget(), Bed.Edit(u"edName")) << "the name is typed first";
    TypeText(QApplication::focusWidget(), u"North chapter"_s);
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Affil().GetSchItem(0, u"Name")->Text(), u"North chapter"_s);
    // Worked figures: 60000 + 40000 = 100000 lobbying, plus 900000 other gives 1000000 exempt. The
    // non-exempt figure is 100000 on the first 500000 plus 75000 on the next, which is 175000. A
    // quarter of that is 43750, and the excess is 60000 − 43750 = 16250.
    Bed.Type(u"SEdit6", u"60000"_s);
    Bed.Type(u"SEdit8", u"40000"_s);
    Bed.Type(u"SEdit10", u"900000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit11"), 1000000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit12"), 175000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit13"), 43750);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), 16250);
    EXPECT_EQ(Affil().GetSchItem(0, u"Other")->Text(), u"900000"_s);
}

TEST_F(SchCAffil, AForeignAffiliateTakesNoZip)
{
    // Member 0 is foreign with Toronto and Ontario, member 1 is domestic in MD, and member 0 is
    // current at the turn.
    Affil().EnsureRow(0);
    Affil().GetSchItem(0, u"Name")->SetText(u"Abroad"_s);
    Affil().GetSchItem(0, u"State")->SetText(u"OC"_s);
    Affil().GetSchItem(0, u"City"_s)->SetText(u"Toronto"_s);
    Affil().GetSchItem(0, u"Province"_s)->SetText(u"Ontario"_s);
    AddAffiliate(u"At home"_s, u""_s, u"MD"_s);
    Affil().SetCurrent(0);
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"edZip"_s));
    EXPECT_TRUE(Bed.Shown(u"sbForeign"_s));
    Bed.Select(u"ls", 1);
    EXPECT_TRUE(Bed.Enabled(u"edZip"_s));
    EXPECT_FALSE(Bed.Shown(u"sbForeign"_s));
    Bed.Select(u"ls", 0);

    // The dialog fills the member's row; Cancel leaves it as it was.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancelled");
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* address = dynamic_cast<TFmForeignAddress*>(dialog);
            ASSERT_NE(address, nullptr);
            EXPECT_EQ(address->edProvince->text(), u"Ontario"_s);
            TPageBed::Type(address->edProvince, u"Quebec"_s);
            TPageBed::Type(address->edCity, u"Montreal"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(u"sbForeign"_s);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(Field(0, u"Province"_s), ok ? u"Quebec"_s : u"Ontario"_s);
        EXPECT_EQ(Field(0, u"City"_s), ok ? u"Montreal"_s : u"Toronto"_s);
        EXPECT_EQ(Bed.Edit(u"edCity")->text(), Field(0, u"City"_s));
        // Row 1 must stay untouched, because the dialog edits only the current member.
        EXPECT_EQ(Field(1, u"Province"_s), QString()) << "only the member shown";
    }
}

// The sbFEIN button of the Part II page opens this page, and Back returns to the Part II page.
TEST_F(SchCAffil, TheAffiliatesButtonOfPartIIComesBackWithBack)
{
    Bed.Turn(Bed.Forms().InputSchC2);
    Bed.Click(u"sbFEIN"_s);
    ASSERT_TRUE(Bed.Page());
    EXPECT_EQ(Bed.Page()->objectName(), u"TFmSchCAffil"_s);
    Bed.GoBack();
    ASSERT_TRUE(Bed.Page());
    EXPECT_EQ(Bed.Page()->objectName(), u"TFm990SchCPart2"_s);
}

}  // namespace
