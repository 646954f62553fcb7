// Form 1118 Schedule G on the demo museum's 990-T: the reductions of the
// current 1118, their explanations and line B's jump to Schedule I.
#include "modules/foreign/f1118/U1118SchG.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/Notes.h"
#include "modules/foreign/common/Bed1118_fixture.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Form stays -1 until a test adds an 1118. Cell reads a column of that record in so1118.
class Schedule1118G : public ::testing::Test {
protected:
    void Turn()
    {
        Page = Bed.TurnFrom(Dm1118->Input1118SchD, Dm1118->Input1118SchG);
        ASSERT_NE(dynamic_cast<TFm1118SchG*>(Page), nullptr);
    }
    QString Cell(QStringView column) { return Dm1118->so1118->GetSchItem(Form, column)->Text(); }

    TMessageCatcher Messages;
    T990T1118Bed Bed;
    TPageForm* Page = nullptr;
    int Form = -1;
};

// One entry per explanation line, giving its box, its button, the note key and the exact dialog
// title expected.
struct TSchGExplanation {
    const char16_t* Box;
    const char16_t* Button;
    const char16_t* Key;
    QString Title;
};
const TSchGExplanation kSchGExplanations[] = {
    {u"edSec901eExpl", u"sbSec901e", u"Sec901e", u"Computation of the reduction of taxes under Sec 901(e)"_s},
    {u"edSec6038cExpl", u"sbSec6038c", u"Sec6038c", u"Explain reduction of taxes due to Sec 6038(c) penalty"_s},
    {u"edSchGOtherExpl", u"sbSchGOther", u"SchGOther", u"Other reductions in taxes"_s},
};

// Only Sec901e has a note with text in this 1118. Sec6038c's note is empty and SchGOther's belongs
// to the other 1118, so only the first box reads Attached.
TEST_F(Schedule1118G, ABoxShowsAttachedOnlyWhenItsNoteHasText)
{
    Form = Bed1118::Add1118(u"PAS"_s);
    // Another 1118's note counts for nothing here.
    const int other = Bed1118::Add1118(u"GEN"_s);
    // After the second form is added, the first is made current again along with its category.
    Dm1118->so1118->SetCurrent(Form);
    Dm1118->ce1118CurrCategory->SetText(u"PAS"_s);
    FillRows(Dm1118->Getso1118Notes(Form), {
        {{u"Group", u"SchG"_s}, {u"FormID", u"Sec901e"_s}, {u"Explanation", u"Computed on the branch's books."_s}},
        {{u"Group", u"SchG"_s}, {u"FormID", u"Sec6038c"_s}, {u"Explanation", QString()}},
    });
    FillRows(Dm1118->Getso1118Notes(other), {
        {{u"Group", u"SchG"_s}, {u"FormID", u"SchGOther"_s}, {u"Explanation", u"Not this 1118's."_s}},
    });
    Turn();
    const bool attached[] = {true, false, false};
    for (size_t i = 0; i < std::size(kSchGExplanations); ++i)
        EXPECT_EQ(Bed.Edit(kSchGExplanations[i].Box)->text(), attached[i] ? u"Attached"_s : QString())
            << QString::fromUtf16(kSchGExplanations[i].Key).toStdString();
}

TEST_F(Schedule1118G, ExplanationButtonsWriteTheLinesNoteToThe1118)
{
    Form = Bed1118::Add1118(u"PAS"_s);
    Turn();
    for (const TSchGExplanation& c : kSchGExplanations) {
        SCOPED_TRACE(QString::fromUtf16(c.Key).toStdString());
        QString title;
        // The driver fills each note editor and presses OK, recording the window title so it can
        // be compared with the line's title.
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* editor = dynamic_cast<TFmNoteEditor*>(dialog);
            ASSERT_NE(editor, nullptr);
            title = dialog->windowTitle();
            editor->reNote->setPlainText(u"See the statement attached."_s);
            dialog->OkClick();
        });
        Bed.Click(c.Button);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(title, c.Title);
        EXPECT_TRUE(TProgramNote::HasExplanation(Dm1118->Getso1118Notes(Form), QString::fromUtf16(c.Key)));
        EXPECT_EQ(Bed.Edit(c.Box)->text(), u"Attached"_s);
    }
    // The notes are the 1118's, in the page's group.
    TCalcSchedule* notes = Dm1118->Getso1118Notes(Form);
    // One note per line, three in all, each filed in the SchG group.
    ASSERT_EQ(notes->RowCount(), 3);
    for (int row = 0; row < notes->RowCount(); ++row)
        EXPECT_EQ(notes->GetSchItem(row, kNoteGroup)->Text(), u"SchG"_s);
}

TEST_F(Schedule1118G, EntriesLandInThe1118)
{
    Form = Bed1118::Add1118(u"PAS"_s);
    Turn();
    struct TCase {
        const char16_t* Edit;
        const char16_t* Column;
        QString Typed;
        QString Stored;
    };
    // Amounts are stored without separators or a dollar sign, so $4,000 becomes 4000.
    const TCase cases[] = {
        {u"edSchGSec901e", u"SchGSec901e", u"1,200"_s, u"1200"_s},
        {u"edSchG5713SchC", u"SchG5713SchC", u"300"_s, u"300"_s},
        {u"edSchGSec6038c", u"SchGSec6038c", u"$4,000"_s, u"4000"_s},
        {u"edSchGSec909", u"SchGSec909", u"75"_s, u"75"_s},
        {u"edSchGSec965g", u"SchGSec965g", u"980"_s, u"980"_s},
        {u"edSchGSec245A", u"SchGSec245A", u"15,000"_s, u"15000"_s},
        {u"edSchGOther", u"SchGOther", u"220"_s, u"220"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, c.Typed);
        EXPECT_EQ(Cell(c.Column), c.Stored);
    }
    Bed.Click(u"cbSchGSec901m"_s);
    Bed.Click(u"cbSchGSec901j"_s);
    // A checked box stores Y.
    EXPECT_EQ(Cell(u"SchGSec901m"), u"Y"_s);
    EXPECT_EQ(Cell(u"SchGSec901j"), u"Y"_s);
    // Typing into the lines must not create a second 1118.
    EXPECT_EQ(Dm1118->so1118->RowCount(), 1);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

// With no 1118, the line edits, checkboxes and both kinds of detail button stay disabled, and no
// record is created.
TEST_F(Schedule1118G, WithoutA1118NothingCanBeEnteredAndNoneIsMade)
{
    Turn();
    for (const char16_t* name : {u"edSchGSec901e", u"edSchGOther", u"cbSchGSec901m", u"sbSec901e", u"sbSchI"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(Dm1118->so1118->RowCount(), 0);
}

TEST_F(Schedule1118G, LineBJumpsToScheduleI)
{
    Form = Bed1118::Add1118(u"PAS"_s);
    Turn();
    // Line B's detail button turns the page to Schedule I's input page.
    Bed.Click(u"sbSchI"_s);
    ASSERT_NE(Bed.Page(), nullptr);
    EXPECT_EQ(Bed.Page()->Descriptor(), Dm1118->Input1118SchI);
}

}  // namespace
