// The Part III page: the program services of the demo food bank in the list,
// their lines below it, the achievements of each, and the two questions.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture is built from the Part III and Part IV descriptors. Services() reads the table
// through DmNClc at each call, so it still works after the module is reopened.
class Part3 : public TPageTest {
protected:
    Part3() : TPageTest(&TNDescriptors::InputPart3, &TNDescriptors::InputPart4) {}
    TRkTabbedListBox* List() { return Bed.Control<TRkTabbedListBox>(u"ls"_s); }
    TCalcSchedule* Services() { return DmNClc->sopsaExemptPurpose; }
};

TEST_F(Part3, TheFoodBanksProgramServicesAreListedWithTheirLines)
{
    ASSERT_NE(Turn(), nullptr);
    // The demo food bank has two services, and the first row is selected when the page is shown.
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->GetField(0, 0), u"Food distribution to families in need"_s);
    // The expense column is padded to nine characters, so it is trimmed before the comparison.
    EXPECT_EQ(List()->GetField(0, 1).trimmed(), u"2,090,055"_s);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Bed.Edit(u"SEdit5"_s)->text(), u"Food distribution to families in need"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit1"_s)->text(), u"2,090,055"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit4"_s)->text(), u"Attached"_s) << "its achievements are written";

    // Selecting a row goes through lsClick, which refills the edits from that row.
    Bed.Select(u"ls", 1);
    EXPECT_EQ(Bed.Edit(u"SEdit5"_s)->text(), u"Senior and child nutrition programs"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit2"_s)->text(), u"25,000"_s);
    EXPECT_TRUE(Bed.Edit(u"SEdit4"_s)->text().isEmpty()) << "none written for the second";
    Bed.Select(u"ls", 0);
    EXPECT_EQ(Bed.Edit(u"SEdit4"_s)->text(), u"Attached"_s) << "as soon as the row is selected";

    // This is the total of both services' expenses, shown as a display-only line.
    EXPECT_EQ(Bed.Edit(u"SEdit7"_s)->text(), u"2,531,265"_s) << "the listed expenses";
    EXPECT_FALSE(Bed.Edit(u"SEdit9"_s)->text().isEmpty()) << "Part IX, column (B)";
    EXPECT_EQ(Bed.Control<TQoCheckBox>(u"QoCheckBox4"_s)->isChecked(), true) << "line 2 answered No";
    Bed.Page()->grab().save(u"/tmp/Fm990Part3.png"_s);
}

TEST_F(Part3, AServiceIsAddedDescribedAndDeletedWithItsTotals)
{
    Turn();
    // Add appends a third row at index 2 and selects it, so the typed entries land in that row.
    Bed.Click(u"bbAdd"_s);
    ASSERT_EQ(Services()->RowCount(), 3);
    EXPECT_EQ(List()->currentRow(), 2);
    Bed.Type(u"SEdit5"_s, u"Community garden"_s);
    Bed.Type(u"SEdit1"_s, u"40000"_s);
    Bed.Type(u"SEdit6"_s, u"120"_s);
    EXPECT_EQ(Services()->GetSchItem(2, u"Description")->Text(), u"Community garden"_s);
    EXPECT_EQ(Services()->GetSchItem(2, u"Expense")->Text(), u"40000"_s);
    EXPECT_EQ(Services()->GetSchItem(2, u"Code")->Text(), u"120"_s);
    EXPECT_EQ(List()->GetField(2, 0), u"Community garden"_s) << "the line follows the entry";
    // The new service's 40,000 is added to the listed total of 2,531,265.
    EXPECT_EQ(DmNClc->cepsaExemptPurpose->AsAmount(), 2531265 + 40000);
    EXPECT_EQ(Bed.Edit(u"SEdit7"_s)->EntryText(), DmNClc->cepsaExemptPurpose->Text());

    // The delete must not ask for confirmation or show any message.
    TMessageRecorder noMessages;
    Bed.Click(u"bbDelete"_s);
    EXPECT_EQ(Services()->RowCount(), 2);
    EXPECT_EQ(List()->count(), 2);
    EXPECT_EQ(DmNClc->cepsaExemptPurpose->AsAmount(), 2531265) << "the total follows the delete";
    EXPECT_TRUE(noMessages.Texts().isEmpty());
    // Only the selected new row is deleted, and the demo's first service stays in place.
    EXPECT_EQ(Services()->GetSchItem(0, u"Description")->Text(), u"Food distribution to families in need"_s);
}

TEST_F(Part3, OnlyCharitiesReportCodeExpensesGrantsAndRevenue)
{
    const struct {
        const char16_t* Status;
        bool Amounts;
    } cases[] = {{u"501(c)(3)", true}, {u"501(c)(6)", false}, {u"501(c)(4)", true}};
    for (const auto& c : cases) {
        const QString status = QString::fromUtf16(c.Status);
        DmNClc->ceGenExemptStatus->SetText(status);
        TurnAgain();
        // A new row is added each time, so the enabling is checked on a fresh row for each status.
        Bed.Click(u"bbAdd"_s);
        EXPECT_TRUE(Bed.Edit(u"SEdit5"_s)->isEnabled()) << status.toStdString();
        for (const QString& name : {u"SEdit6"_s, u"SEdit1"_s, u"SEdit2"_s, u"SEdit3"_s})
            EXPECT_EQ(Bed.Edit(name)->isEnabled(), c.Amounts) << status.toStdString() << " " << name.toStdString();
        Bed.Type(u"SEdit5"_s, u"Member education"_s);
        EXPECT_EQ(Services()->GetSchItem(Services()->RowCount() - 1, u"Description")->Text(), u"Member education"_s);
    }
}

TEST_F(Part3, AchievementsAreKeptOnOKOnlyAndSurviveTheNextDay)
{
    Turn();
    Bed.Select(u"ls", 1);
    const struct {
        bool Ok;
        int Rows;
    } uses[] = {{false, 0}, {true, 2}};
    for (const auto& use : uses) {
        QString title;
        TDialogDriver driver([&](TQoDialog* dialog) {
            title = dialog->windowTitle();
            auto* lines = dialog->findChild<QPlainTextEdit*>();
            ASSERT_NE(lines, nullptr);
            // The trailing blank lines are dropped, so OK stores exactly two rows.
            lines->setPlainText(u"Delivered 310,000 meals to seniors.\nServed 1,450 children in summer sites.\n\n"_s);
            dialog->findChild<QPushButton*>(use.Ok ? u"bbOK"_s : u"bbCancel"_s)->click();
        });
        Bed.Click(u"SpeedButton1"_s);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(title, u"Exempt purpose achievements for Senior and child nutrition programs"_s);
        EXPECT_EQ(Services()->GetEmbSch(1, 0)->RowCount(), use.Rows) << (use.Ok ? "OK" : "Cancel");
        EXPECT_EQ(Bed.Edit(u"SEdit4"_s)->text(), use.Rows ? u"Attached"_s : QString());
    }
    // Editing the second service must leave the first service's two lines untouched.
    EXPECT_EQ(Services()->GetEmbSch(0, 0)->RowCount(), 2) << "the first service's lines are its own";

    // After reopening, the table is fetched again through DmNClc rather than through any pointer
    // taken before.
    Bed.SaveAndReopen();
    TCalcSchedule* kept = DmNClc->sopsaExemptPurpose->GetEmbSch(1, 0);
    ASSERT_EQ(kept->RowCount(), 2);
    EXPECT_EQ(kept->GetSchItem(1, u"Line")->Text(), u"Served 1,450 children in summer sites."_s);
}

TEST_F(Part3, TheNewAndChangedServicesQuestionsTakeTheirDescription)
{
    Turn();
    EXPECT_FALSE(Bed.Shown(u"SpeedButton2")) << "nothing to describe for a No";
    Bed.Click(u"QoCheckBox3"_s);
    EXPECT_EQ(DmNClc->cepsaNewProgramServices->Text(), u"Y"_s);
    ASSERT_TRUE(Bed.Shown(u"SpeedButton2"));
    TDialogDriver driver([](TQoDialog* dialog) {
        auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        editor->reNote->setPlainText(u"A mobile pantry began serving rural Anne Arundel County."_s);
        dialog->OkClick();
    });
    Bed.Click(u"SpeedButton2"_s);
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_TRUE(TProgramNote::HasExplanation(DmFed->soNotes, u"ActivityNotReported"_s));
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox3"_s)->font().bold()) << "the Yes answer is explained";

    // Line 3 is answered No already; another click on No keeps the answer.
    Bed.Click(u"QoCheckBox2"_s);
    EXPECT_EQ(DmNClc->cepsaSignificantChanges->Text(), u"N"_s);
    Bed.Click(u"QoCheckBox3"_s);
    EXPECT_EQ(DmNClc->cepsaNewProgramServices->Text(), QString()) << "line 2's answer may be taken back";
    EXPECT_FALSE(Bed.Shown(u"SpeedButton2"));
    EXPECT_FALSE(Bed.Shown(u"SpeedButton3"));
}

}  // namespace
