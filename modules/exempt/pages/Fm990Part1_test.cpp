// The Part I summary page, on the demo food bank as the preparer meets it.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Part1 : public TPageTest {
protected:
    Part1() : TPageTest(&TNDescriptors::InputPart1, &TNDescriptors::InputPart3) {}
    TDmNClc& N() { return *DmNClc; }
};

TEST_F(Part1, TheFoodBankShowsItsSummaryLineByLine)
{
    ASSERT_NE(Turn(), nullptr);
    // The entries of this page and of others, as the lines of the form show them.
    const struct {
        const char16_t* Control;
        const char16_t* Expected;
    } shown[] = {
        {u"SEdit2", u"11"},           {u"SEdit3", u"10"},           {u"SEdit5", u"1240"},
        {u"SEdit9", u"2,512,300"},    {u"SEdit11", u"51,200"},      {u"SEdit23", u"941,600"},
        {u"SEdit28", u"1,612,800"},
    };
    for (const auto& line : shown)
        EXPECT_EQ(Bed.Edit(line.Control)->text(), QString::fromUtf16(line.Expected))
            << QString::fromUtf16(line.Control).toStdString();
    // The current year's results of the other pages are there, right-aligned.
    for (const QString& name : {u"SEdit8"_s, u"SEdit10"_s, u"SEdit16"_s, u"SEdit22"_s, u"SEdit29"_s, u"SEdit31"_s,
                                u"SEdit33"_s, u"SEdit34"_s, u"SEdit37"_s, u"SEdit38"_s}) {
        EXPECT_FALSE(Bed.Edit(name)->text().isEmpty()) << name.toStdString();
        EXPECT_TRUE(Bed.Edit(name)->alignment() & Qt::AlignRight) << name.toStdString();
    }
    // EntryText is the unformatted text, so it can be compared with the element's own Text. For
    // example, the element holds 2600000 while the edit shows 2,600,000.
    EXPECT_EQ(Bed.Edit(u"SEdit16"_s)->EntryText(), N().ceSumTotRevenue->Text());
    EXPECT_TRUE(Bed.Edit(u"SEdit5"_s)->alignment() & Qt::AlignRight) << "a count reads like the amounts";
    // Results of other pages are not typed over here.
    for (const QString& name : {u"SEdit2"_s, u"SEdit8"_s, u"SEdit16"_s, u"SEdit33"_s})
        EXPECT_TRUE(Bed.Edit(name)->isReadOnly()) << name.toStdString();
    // This saves a screenshot of the page; no assertion depends on it.
    Bed.Page()->grab().save(u"/tmp/Fm990Part1.png"_s);
}

TEST_F(Part1, PriorYearEntriesLandAndTheirTotalsFollow)
{
    Turn();
    // The prior-year totals are read before the entries, so the expected change can be computed
    // from them.
    const qint64 revenue = N().ceSumTotRevenuePrior->AsAmount();
    const qint64 expenses = N().ceSumTotExpPrior->AsAmount();
    // Each entry gives the control, the text typed, the element it must reach and the stored text,
    // without separators.
    Bed.ExpectEntriesLand({
        {u"SEdit9", u"2,600,000", &TDmNClc::ceSumContribPrior, u"2600000"},
        {u"SEdit19", u"25000", &TDmNClc::ceSumGrantsPrior, u"25000"},
        {u"SEdit5", u"1310", &TDmNClc::ceSumNumVolunteers, u"1310"},
        {u"SEdit7", u"4200", &TDmNClc::ceSum990TIncome, u"4200"},
    });
    // Prior contributions rise from 2,512,300 to 2,600,000, so prior revenue rises by 87,700. The
    // expense check assumes the demo's prior grants were 20,000, so prior expenses rise by 5,000.
    EXPECT_EQ(N().ceSumTotRevenuePrior->AsAmount(), revenue + 2600000 - 2512300);
    EXPECT_EQ(N().ceSumTotExpPrior->AsAmount(), expenses + 25000 - 20000);
    EXPECT_EQ(Bed.Edit(u"SEdit17"_s)->EntryText(), N().ceSumTotRevenuePrior->Text()) << "the total shown follows";
    EXPECT_EQ(Bed.Edit(u"SEdit32"_s)->EntryText(), N().ceSumRevLessExpPrior->Text());
}

TEST_F(Part1, AnEntryThatIsNoNumberIsRefusedAndTheOldValueStays)
{
    Turn();
    // Each refused entry must produce exactly one message. The catcher's Take hands back the
    // messages caught so far.
    TMessageCatcher messages;
    const struct {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* TDmNClc::*Element;
    } refused[] = {
        {u"SEdit9", u"1,5", &TDmNClc::ceSumContribPrior},
        {u"SEdit7", u"12,34", &TDmNClc::ceSum990TIncome},
        {u"SEdit25", u"4,00", &TDmNClc::ceSumPFprior},
    };
    for (const auto& entry : refused) {
        const QString before = (N().*entry.Element)->Text();
        Bed.Type(entry.Control, QString::fromUtf16(entry.Typed));
        EXPECT_EQ((N().*entry.Element)->Text(), before) << QString::fromUtf16(entry.Control).toStdString();
        const QStringList told = messages.Take();
        ASSERT_EQ(told.size(), 1) << QString::fromUtf16(entry.Control).toStdString();
        EXPECT_TRUE(told.front().contains(u"not a number"_s)) << told.front().toStdString();
        // After the refusal the edit still shows the bad text. Setting it back gives the next
        // entry a clean start.
        Bed.Edit(entry.Control)->SetText(before);  // the preparer puts it right
    }
    // A count takes digits only: letters never reach the volunteers.
    Bed.Type(u"SEdit5"_s, u"many"_s);
    EXPECT_EQ(N().ceSumNumVolunteers->Text(), u"1240"_s);
}

TEST_F(Part1, Line16bIsCalculatedForCharitiesAndEnteredByOthers)
{
    const struct {
        const char16_t* Status;
        bool Calculated;
    } cases[] = {{u"501(c)(3)", true}, {u"501(c)(6)", false}, {u"4947(a)(1)", true}, {u"501(c)(7)", false}};
    for (const auto& c : cases) {
        const QString status = QString::fromUtf16(c.Status);
        N().ceGenExemptStatus->SetText(status);
        TurnAgain();
        TSEdit* line16b = Bed.Edit(u"SEdit26"_s);
        EXPECT_EQ(line16b->Calc(), c.Calculated ? N().ceSumC3FRExpense : N().ceSumC3FRExpenseOvr) << status.toStdString();
        EXPECT_EQ(line16b->isReadOnly(), c.Calculated) << status.toStdString();
        EXPECT_EQ(Bed.Control<QWidget>(u"sb16b"_s)->isVisible(), c.Calculated) << status.toStdString();
    }
    // A social club enters its total, and the recalculation keeps it.
    Bed.Type(u"SEdit26"_s, u"18750"_s);
    EXPECT_EQ(N().ceSumC3FRExpenseOvr->Text(), u"18750"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit26"_s)->EntryText(), u"18750"_s);
    // Turning to the same page recalculates, and the entered total must survive it.
    EXPECT_EQ(Bed.Turn(Bed.Forms().InputPart1), Bed.Page());
    PressKey(Bed.Edit(u"SEdit26"_s), Qt::Key_F11);
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart1) << "no page to turn to for an entered total";
}

TEST_F(Part1, TheDueDateUnderDisasterReliefMovesWithTheReliefAndTheExtension)
{
    // A Florida organization's 2024 return falls under the hurricane relief.
    N().ceGenState->SetText(u"FL"_s);
    N().ceUseHurricaneDueDate->SetText(u"N"_s);
    N().RecalcAll();
    TurnAgain();
    auto* relief = Bed.Control<TQoCheckBox>(u"cbHurricane"_s);
    ASSERT_TRUE(relief->isVisible());
    EXPECT_EQ(relief->text(), u"Qualifies for FEMA filing relief"_s);
    TSEdit* due = Bed.Edit(u"edDue"_s);
    EXPECT_FALSE(due->isVisible()) << "no date while relief is not asked for";

    Bed.Click(relief);
    EXPECT_EQ(N().ceUseHurricaneDueDate->Text(), u"Y"_s);
    ASSERT_TRUE(due->isVisible());
    const QString plain = due->text();
    EXPECT_FALSE(plain.isEmpty());

    // An extension is filed: the date shown moves only when the relief box
    // or the page asks again, not with another entry.
    const QString id = TDm8868::GetProgAndExtID(QString());
    int row = Dm8868->cs8868->FindProgAndExtPage(id);
    if (row < 0)
        row = Dm8868->so8868->AddRow();
    Dm8868->so8868->GetSchItem(row, u"ID")->SetText(id);
    Dm8868->so8868->GetSchItem(row, u"FileIt")->SetText(u"Y"_s);
    // Typing another entry recalculates, yet the due date shown must not change until the next
    // turn.
    Bed.Type(u"SEdit5"_s, u"1300"_s);
    EXPECT_EQ(due->text(), plain);
    TurnAgain();
    const QString extended = Bed.Edit(u"edDue"_s)->text();
    EXPECT_NE(extended, plain);
    // A two-digit year parses into the 1900s in Qt, so both dates are shifted by a century alike
    // and the difference in days is kept.
    const QDate without = QDate::fromString(plain, u"MM/dd/yy"_s).addYears(100);
    const QDate with = QDate::fromString(extended, u"MM/dd/yy"_s).addYears(100);
    // Filing the extension must move the due date by at least 150 days.
    EXPECT_GE(without.daysTo(with), 150) << plain.toStdString() << " -> " << extended.toStdString();

    // A second click on the relief box clears it, and the date is hidden again.
    Bed.Click<TQoCheckBox>(u"cbHurricane"_s);
    EXPECT_FALSE(Bed.Edit(u"edDue"_s)->isVisible());

    // Elsewhere there is nothing to ask.
    N().ceGenState->SetText(u"MD"_s);
    N().RecalcAll();
    TurnAgain();
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cbHurricane"_s)->isVisible());
    EXPECT_FALSE(Bed.Edit(u"edDue"_s)->isVisible());
}

// Each entry names a detail button, the edit of the same line, and the page the button opens.
// After GoBack, focus must return to that edit.
TEST_F(Part1, DetailButtonsTurnToThePageOfTheLineAndBackReturnsToIt)
{
    const struct {
        const char16_t* Button;
        const char16_t* Own;
        TQoformInfo* TNDescriptors::*Page;
    } jumps[] = {
        {u"SpeedButton2", u"SEdit2", &TNDescriptors::InputPart6},
        {u"SpeedButton3", u"SEdit3", &TNDescriptors::InputPart6},
        {u"SpeedButton4", u"SEdit4", &TNDescriptors::InputPart5},
        {u"SpeedButton5", u"SEdit6", &TNDescriptors::InputPart8},
        {u"SpeedButton9", u"SEdit14", &TNDescriptors::InputPart8},
        {u"SpeedButton10", u"SEdit18", &TNDescriptors::InputPart9},
        {u"sb16b", u"SEdit26", &TNDescriptors::InputPart9},
        {u"SpeedButton15", u"SEdit27", &TNDescriptors::InputPart9},
        {u"SpeedButton18", u"SEdit33", &TNDescriptors::InputBalSheet},
        {u"SpeedButton19", u"SEdit35", &TNDescriptors::InputBalSheet},
    };
    for (const auto& jump : jumps) {
        const std::string name = QString::fromUtf16(jump.Button).toStdString();
        TPageForm* page = Turn();
        Bed.Click(jump.Button);
        EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().*jump.Page) << name;
        Bed.GoBack();
        ASSERT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart1) << name;
        EXPECT_EQ(page->focusWidget(), Bed.Edit(jump.Own)) << name;
    }
    // The detail key of a line does what its button does.
    Turn();
    // SEdit8 has no entry in the table above; the detail key on it must still open Part VIII.
    Bed.Detail(u"SEdit8");
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart8);
}

TEST_F(Part1, TheMissionIsOneExplanationWithPartIII)
{
    // The demo food bank states its mission; a return without one shows none.
    for (int row = DmFed->soNotes->RowCount() - 1; row >= 0; --row)
        if (DmFed->soNotes->GetSchItem(row, u"FormID"_s)->Text() == u"Purpose"_s)
            DmFed->soNotes->DeleteRecord(row);
    Turn();
    EXPECT_TRUE(Bed.Edit(u"SEdit1"_s)->text().isEmpty());
    // The lambda fails if the dialog shown is not a note editor; otherwise it types the mission
    // and presses OK.
    TDialogDriver typeMission([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->reNote->setPlainText(u"To end hunger in the Annapolis region."_s);
        dialog->OkClick();
    });
    // The button's name is all lowercase, unlike the others, and is used as the page names it.
    Bed.Click(u"speedbutton1"_s);
    EXPECT_EQ(typeMission.Shown, 1);
    EXPECT_EQ(Bed.Edit(u"SEdit1"_s)->text(), u"Attached"_s);
    EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, u"Purpose"_s));

    Bed.Turn(Bed.Forms().InputPart3);
    // Part III marks its mission with kMissionNoteKey, so this passes only if that key names the
    // same Purpose note.
    EXPECT_EQ(Bed.Control<TSEdit>(u"SEdit12"_s)->text(), u"Attached"_s) << "the same mission on Part III";
    Turn();
    EXPECT_EQ(Bed.Edit(u"SEdit1"_s)->text(), u"Attached"_s) << "marked at every page turn";
}

}  // namespace
