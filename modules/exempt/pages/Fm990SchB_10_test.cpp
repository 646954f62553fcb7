// The Schedule B page over the demo food bank and its contributors: which
// rules and parts open for which organization at the page turn, the list and
// the contributor's fields writing the contributor table, the return's answer
// whether Schedule B is required following each rule answer, deleting only
// after the preparer agreed, the foreign-address dialog, and entries the page
// refuses.
#include "modules/exempt/pages/Fm990SchB_10.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/DemoSchB_fixture.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchBPage : public ::testing::Test {
protected:
    SchBPage()
    {
        FillDemoSchB();
        Page = Turn();
    }
    TFm990SchB_10* Turn() { return dynamic_cast<TFm990SchB_10*>(Bed.Turn(Bed.Forms().InputSchB)); }
    // Coming back from another page: the page's own turn runs again.
    TFm990SchB_10* TurnAgain()
    {
        return Page = dynamic_cast<TFm990SchB_10*>(Bed.TurnFrom(Bed.Forms().InputPart4, Bed.Forms().InputSchB));
    }
    QString Cell(int row, const char16_t* field) const { return B.soSchBDonors->GetSchItem(row, QStringView(field))->Text(); }
    void Select(int row) { Bed.Select(u"ls", row); }

    TPageBed Bed;
    TDmNClc& N = *DmNClc;
    TDm990SchB& B = *Dm990SchB;
    TFm990SchB_10* Page = nullptr;
};

TEST_F(SchBPage, TheDemoContributorsAreListedAndShownRightAligned)
{
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->objectName(), u"TFm990SchB_10"_s);
    EXPECT_EQ(Page->HelpContext, 50);
    ASSERT_EQ(Page->ls->count(), 5);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Page->ls->item(row)->text(), Cell(row, u"Name"));
    Select(1);
    EXPECT_EQ(Bed.Edit(u"SEdit26")->text(), u"Harvest Regional Grocers, Inc."_s);
    EXPECT_EQ(Bed.Edit(u"SEdit23")->text(), u"725,000"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit4")->text(), u"725,000"_s);
    EXPECT_TRUE(Bed.Edit(u"SEdit23")->alignment() & Qt::AlignRight);
    EXPECT_EQ(Page->cmType->currentText(), u"NonCash"_s);
    EXPECT_EQ(Page->lbRequired->text(),
              u"List in Parts I and II contributors of the greater of $5,000 or 2% of Form 990, line 1h, for the year."_s);
    EXPECT_EQ(Page->lbRequired2->text(), u"Part III is not applicable."_s);
}

TEST_F(SchBPage, TheRulesAndPartsOpenByExemptStatusAtEveryPageTurn)
{
    // A contributor of 1,000 under the second special rule: Part III opens
    // for a social club and for nobody else.
    B.soSchBDonors->GetSchItem(0, u"Cont")->SetText(u"1000"_s);
    struct TCase {
        const char16_t* Status;
        bool Special1, Special23, Anonymous, PartIII;
        const char16_t* Required2;
    };
    const TCase cases[] = {
        {u"501(c)(3)", true, false, true, false, u"Schedule B is not required."},
        {u"501(c)(4)", false, false, false, false, u"Schedule B is not required."},
        {u"527", false, false, true, false, u"Schedule B is not required."},
        {u"501(c)(7)", false, true, false, true,
         u"List in Parts I, II and III contributors of amounts exclusively for religious, charitable, etc., purposes."},
        {u"501(c)(10)", false, true, false, true,
         u"List in Parts I, II and III contributors of amounts exclusively for religious, charitable, etc., purposes."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Status).toStdString());
        N.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        // Every rule answered Yes before the visit: the page keeps only those
        // the organization may answer.
        B.ceBrbGen->SetText(u"N"_s);
        B.ceBrbSpec1->SetText(u"N"_s);
        B.ceBrbSpec2->SetText(u"Y"_s);
        B.ceBrbSpec2Amt->SetText(u"640"_s);
        B.ceBrbSpec3->SetText(u"N"_s);
        TurnAgain();
        ASSERT_NE(Page, nullptr);
        for (const char16_t* box : {u"rbSpec1Y", u"rbSpec1N"})
            EXPECT_EQ(Bed.Enabled(box), c.Special1) << QString::fromUtf16(box).toStdString();
        for (const char16_t* box : {u"rbSpec2Y", u"rbSpec2N", u"rbSpec3Y", u"rbSpec3N"})
            EXPECT_EQ(Bed.Enabled(box), c.Special23) << QString::fromUtf16(box).toStdString();
        EXPECT_EQ(B.ceBrbSpec1->Text(), c.Special1 ? u"N"_s : QString());
        EXPECT_EQ(B.ceBrbSpec2->Text(), c.Special23 ? u"Y"_s : QString());
        EXPECT_EQ(Page->rbSpec2Y->isChecked(), c.Special23);
        EXPECT_EQ(Bed.Enabled(u"SEdit30"), c.Special23);
        // The amount stays for when the answer comes back.
        EXPECT_EQ(B.ceBrbSpec2Amt->Text(), u"640"_s);
        EXPECT_EQ(Page->cmBusType->Items().contains(u"Anonymous"_s), c.Anonymous);
        EXPECT_EQ(Page->lbRequired2->text(), QString::fromUtf16(c.Required2));
        Select(0);
        for (const char16_t* name : {u"SEdit6", u"SEdit18", u"cmBusName", u"SEdit22"})
            EXPECT_EQ(Bed.Enabled(name), c.PartIII) << QString::fromUtf16(name).toStdString();
    }

    // A social club's contributor of 999 keeps Part III closed; 1,000 opens it.
    for (const auto& [typed, open] : {std::pair{u"999", false}, std::pair{u"1000", true}}) {
        Bed.Type(u"SEdit23", QString::fromUtf16(typed));
        EXPECT_EQ(Bed.Enabled(u"SEdit6"), open) << QString::fromUtf16(typed).toStdString();
    }
}

TEST_F(SchBPage, EachRuleAnswerDecidesWhatIsListedAndWhetherTheReturnNeedsScheduleB)
{
    N.ceFile990EZ->SetText(u"Y"_s);
    N.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    TurnAgain();
    struct TCase {
        const char16_t* Box;
        bool Required, PartI;
    };
    const TCase cases[] = {
        {u"rbSpec1N", false, false},  // neither rule applies
        {u"rbGenY", true, true},      // the general rule, the special rule answered
        {u"rbSpec1Y", true, true},
        {u"rbGenN", true, true},      // the special rule alone
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Box).toStdString());
        Bed.Click<TQoCheckBox>(QStringView(c.Box));
        EXPECT_EQ(N.ceGenSchB->AsBoolean(), c.Required);
        EXPECT_EQ(Page->PartIOpen(), c.PartI);
        EXPECT_EQ(Bed.Enabled(u"SEdit23"), c.PartI);
        EXPECT_EQ(Bed.Enabled(u"btAdd"), c.PartI);
    }
    // The general rule is always answered: a click on its answer keeps it.
    Bed.Click<TQoCheckBox>(u"rbGenN");
    EXPECT_EQ(B.ceBrbGen->Text(), u"N"_s);
}

TEST_F(SchBPage, AnAddedContributorIsWrittenToTheTableAsItIsTyped)
{
    const int rows = B.soSchBDonors->RowCount();
    Bed.Click(Page->btAdd);
    ASSERT_EQ(B.soSchBDonors->RowCount(), rows + 1);
    EXPECT_EQ(Cell(rows, u"Name"), QString()) << "nothing the typing adds to";
    EXPECT_EQ(Cell(rows, u"Type"), u"Person"_s);
    EXPECT_EQ(Cell(rows, u"TypeOfName"), PERSON_NAME());
    EXPECT_EQ(Cell(rows, u"TransfereeType"), PERSON_NAME());
    EXPECT_EQ(Page->ls->currentRow(), rows);
    EXPECT_EQ(Page->ls->item(rows)->text(), QString());
    ASSERT_EQ(QApplication::focusWidget(), Bed.Edit(u"SEdit26"));

    // The name typed at once is the name.
    TypeText(QApplication::focusWidget(), u"Marta Quinn"_s);
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Page->ls->item(rows)->text(), u"Marta Quinn"_s);
    Bed.Type(u"SEdit28", u"12 Elm Street"_s);
    Bed.Type(u"SEdit1", u"Riverside"_s);
    Bed.Type(u"SEdit7", u"92501"_s);
    Bed.Type(u"SEdit23", u"12500"_s);
    // Part II opens with a non-cash gift.
    EXPECT_FALSE(Bed.Enabled(u"SEdit2"));
    TPageBed::Pick(Page->cmType, u"NonCash"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit2"));
    Bed.Type(u"SEdit2", u"Canned vegetables"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit23")->text(), u"12,500"_s);
    Bed.Type(u"SEdit4", u"12500"_s);
    Bed.Type(u"SEdit5", u"031524"_s);
    const std::pair<const char16_t*, const char16_t*> stored[] = {
        {u"Name", u"Marta Quinn"}, {u"Addr1", u"12 Elm Street"}, {u"City", u"Riverside"}, {u"Zip", u"92501"},
        {u"Cont", u"12500"},       {u"Type", u"NonCash"},        {u"Desc1", u"Canned vegetables"},
        {u"FMV", u"12500"},        {u"Date", u"03/15/24"},
    };
    for (const auto& [field, value] : stored)
        EXPECT_EQ(Cell(rows, field), QString::fromUtf16(value)) << QString::fromUtf16(field).toStdString();
    // The other contributors are untouched.
    EXPECT_EQ(Cell(1, u"Name"), u"Harvest Regional Grocers, Inc."_s);

    // A name kind without a name closes the name and address.
    TPageBed::Pick(Page->cmBusType, u"Nm & Addr N/A"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit26"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit28"));
    EXPECT_EQ(Cell(rows, u"Name"), u"Marta Quinn"_s);
}

TEST_F(SchBPage, MovingThroughTheListAndThePageNeverAddsRows)
{
    const int rows = B.soSchBDonors->RowCount();
    for (int row = 0; row < rows; ++row) {
        Select(row);
        EXPECT_EQ(B.soSchBDonors->Current(), row);
        EXPECT_EQ(Bed.Edit(u"SEdit26")->text(), Cell(row, u"Name"));
    }
    // Down past the last line, then every field in turn with Tab and Enter.
    Page->ls->setFocus();
    for (int i = 0; i < rows + 2; ++i)
        PressKey(Page->ls, Qt::Key_Down);
    EXPECT_EQ(Page->ls->currentRow(), rows - 1);
    // The grocer's non-cash gift opens every part but III.
    Select(1);
    QSet<QString> reached;
    Bed.Edit(u"SEdit26")->setFocus();
    for (int i = 0; i < 80; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        reached << focused->objectName();
        PressKey(focused, i % 2 ? Qt::Key_Tab : Qt::Key_Return);
    }
    for (const char16_t* name : {u"SEdit26", u"SEdit28", u"SEdit1", u"cmState", u"SEdit23", u"cmType", u"SEdit2",
                                 u"SEdit4", u"SEdit5", u"btAdd", u"btDelete", u"ls"})
        EXPECT_TRUE(reached.contains(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString();
    // Away and back: the same rows, the contributor last worked on shown.
    const int current = B.soSchBDonors->Current();
    TurnAgain();
    EXPECT_EQ(B.soSchBDonors->RowCount(), rows);
    EXPECT_EQ(Page->ls->count(), rows);
    EXPECT_EQ(Page->ls->currentRow(), current);
    EXPECT_EQ(Cell(rows - 1, u"Name"), u"Eleanor Marsh"_s);
}

TEST_F(SchBPage, AContributorIsDeletedOnlyWhenThePreparerAgrees)
{
    const int rows = B.soSchBDonors->RowCount();
    Select(2);
    {
        TMessageRecorder boxes;  // answered No
        Bed.Click(Page->btDelete);
        ASSERT_EQ(boxes.Messages.size(), 1u);
        EXPECT_EQ(boxes.Messages.front().Type, TMsgDlgType::mtConfirmation);
        EXPECT_TRUE(boxes.Messages.front().Text.contains(u"The Whitcomb Family Foundation"_s));
        EXPECT_EQ(B.soSchBDonors->RowCount(), rows);
        EXPECT_EQ(Cell(2, u"Name"), u"The Whitcomb Family Foundation"_s);
    }
    TMessageRecorder boxes;
    boxes.Answers = {mrYes, mrYes, mrYes, mrYes, mrYes};
    Bed.Click(Page->btDelete);
    ASSERT_EQ(B.soSchBDonors->RowCount(), rows - 1);
    EXPECT_EQ(Page->ls->count(), rows - 1);
    // The line that took its place is selected and shown.
    EXPECT_EQ(Page->ls->currentRow(), 2);
    EXPECT_EQ(Bed.Edit(u"SEdit26")->text(), u"Northside Community Credit Union"_s);

    // The last line deleted: the one before it is selected.
    Select(rows - 2);
    Bed.Click(Page->btDelete);
    EXPECT_EQ(Page->ls->currentRow(), rows - 3);

    // The list emptied: nothing shows, nothing takes an entry but Add.
    while (B.soSchBDonors->RowCount() > 0) {
        const int before = B.soSchBDonors->RowCount();
        boxes.Answers.push_back(mrYes);
        Bed.Click(Page->btDelete);
        ASSERT_EQ(B.soSchBDonors->RowCount(), before - 1);
    }
    EXPECT_EQ(Page->ls->count(), 0);
    EXPECT_TRUE(Bed.Edit(u"SEdit26")->text().isEmpty());
    EXPECT_TRUE(Bed.Edit(u"SEdit23")->text().isEmpty());
    for (const char16_t* name : {u"SEdit26", u"SEdit23", u"cmType", u"btDelete"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(Bed.Enabled(u"btAdd"));
    boxes.Messages.clear();
    Page->btDeleteClick();
    ASSERT_EQ(boxes.Messages.size(), 1u);
    EXPECT_EQ(boxes.Messages.front().Text, u"No item selected"_s);
}

TEST_F(SchBPage, AForeignAddressOpensItsDialogWhichKeepsItsEntriesOnlyWithOk)
{
    TMessageCatcher caught;
    Select(4);
    EXPECT_FALSE(Bed.Shown(u"sbForeign"));
    TPageBed::Pick(Page->cmState, u"OC"_s);
    EXPECT_EQ(Cell(4, u"State"), u"OC"_s);
    EXPECT_TRUE(Bed.Shown(u"sbForeign"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit7"));
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancelled");
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* address = dynamic_cast<TFmForeignAddress*>(dialog);
            ASSERT_NE(address, nullptr);
            TPageBed::Type(address->edCity, u"Toronto"_s);
            TPageBed::Type(address->edProvince, u"Ontario"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(Page->sbForeign);
        EXPECT_EQ(driver.Shown, 1);
        EXPECT_EQ(Cell(4, u"City"), ok ? u"Toronto"_s : u"Riverside"_s);
        EXPECT_EQ(Cell(4, u"Province"), ok ? u"Ontario"_s : QString());
    }
    EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), u"Toronto"_s);
    // Back to a state: the ZIP again, the button gone.
    TPageBed::Pick(Page->cmState, u"CA"_s);
    EXPECT_FALSE(Bed.Shown(u"sbForeign"));
    EXPECT_TRUE(Bed.Enabled(u"SEdit7"));

    // The transferee's address the same way, for a social club's gift.
    N.ceGenExemptStatus->SetText(u"501(c)(7)"_s);
    B.ceBrbSpec2->SetText(u"Y"_s);
    TurnAgain();
    Select(0);
    ASSERT_TRUE(Bed.Enabled(u"cmState2"));
    // The code typed, as a preparer who knows it does.
    Page->cmState2->setFocus();
    TypeText(Page->cmState2, u"OC"_s);
    EXPECT_EQ(Cell(0, u"TransfereeState"), u"OC"_s);
    EXPECT_TRUE(Bed.Shown(u"sbForeign2"));
    EXPECT_FALSE(Bed.Enabled(u"SEdit3"));
}

TEST_F(SchBPage, ABadEntryIsRefusedWithItsFieldNamedAndTheOldValueKept)
{
    Select(1);
    struct TCase {
        const char16_t* Edit;
        const char16_t* Field;
        const char16_t* Typed;
        const char* Message;  // part of it
    };
    const TCase cases[] = {
        {u"SEdit23", u"Cont", u"72,50", "Total contributions"},
        {u"SEdit23", u"Cont", u"-500", "(c) Total contributions cannot be negative"},
        {u"SEdit4", u"FMV", u"-1", "(c) FMV (or estimate) cannot be negative"},
        {u"SEdit5", u"Date", u"133224", "Invalid date - Try again"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        const QString old = Cell(1, c.Field);
        TMessageCatcher caught;
        Bed.Type(QStringView(c.Edit), QString::fromUtf16(c.Typed));
        EXPECT_EQ(Cell(1, c.Field), old);
        ASSERT_EQ(caught.Messages.size(), 1) << caught.Messages.join(u" | "_s).toStdString();
        EXPECT_TRUE(caught.Messages.front().contains(QString::fromUtf8(c.Message)))
            << caught.Messages.front().toStdString();
        // The preparer puts it right and goes on.
        Bed.Edit(c.Edit)->setText(old);
        PressKey(Bed.Edit(c.Edit), Qt::Key_Tab);
    }
    EXPECT_EQ(Cell(1, u"Cont"), QString::number(DemoSchB::DonatedFood));
}

}  // namespace
