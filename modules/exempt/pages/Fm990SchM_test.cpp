// The Schedule M page and its other-contributions dialog driven as the
// preparer drives them: each line's entries land in that line's row and
// reach Part VIII line 1g, leaving the page keeps only lines with an entry,
// the explained answers show bold, and a cancelled dialog restores the list
// and the totals.

#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/pages/Fm990SchM.h"
#include "modules/exempt/pages/FmDg990SchMOther.h"

#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchMPage : public TPageTest {
protected:
    SchMPage() : TPageTest(&TNDescriptors::InputSchM, &TNDescriptors::InputPart8)
    {
        DmNClc->cersNonCash->SetBoolean(true);
        DmNClc->cecntNoncashOvr->SetText(QString());
        M().soSchM->Clear();
        M().soSchMOther->Clear();
    }
    TDm990SchM& M() { return *Dm990SchM; }
    // Leaves the page for its neighbour, as the side list does.
    void Leave() { Bed.Turn(Bed.Forms().InputPart8); }
    void SetNote(const QString& key, const QString& text)
    {
        const int row = DmFed->soNotes->AddRow();
        DmFed->soNotes->GetSchItem(row, u"FormID")->SetText(key);
        DmFed->soNotes->GetSchItem(row, u"Explanation")->SetText(text);
    }
    // Types a method of one's own into a line's method box and tabs on.
    void TypeMethod(QStringView box, const QString& text)
    {
        auto* combo = Bed.Control<TQoComboBox>(box);
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(combo->lineEdit(), nullptr);
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), text);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    TMessageCatcher Caught;
};

TEST_F(SchMPage, EachLinesEntriesLandInItsRowAndReachLine1g)
{
    ASSERT_NE(TurnAgain(), nullptr);
    // Every fixed line has its row while the page is shown.
    EXPECT_EQ(M().soSchM->RowCount(), SchM::FixedLines);
    Bed.Type(u"SEdit37", u"312"_s);       // line 19, food inventory
    Bed.Type(u"SEdit38", u"1250000"_s);
    TypeMethod(u"cm19", u"Fair market value"_s);
    Bed.Type(u"SEdit7", u"2600"_s);       // line 4, books: no count
    Bed.Pick(Bed.Control<TQoComboBox>(u"cm4"), u"Comparable"_s);
    Bed.Type(u"SEdit42", u"2"_s);         // line 24's count is left of its amount
    Bed.Type(u"SEdit41", u"3000000000"_s);
    EXPECT_EQ(M().LineCell(idFood, u"NumItems"), u"312"_s);
    EXPECT_EQ(M().LineCell(idFood, u"Amount"), u"1250000"_s);
    EXPECT_EQ(M().LineCell(idFood, u"Method"), u"Fair market value"_s);
    EXPECT_EQ(M().LineCell(idBooks, u"Method"), u"Comparable sales"_s);
    EXPECT_EQ(M().LineCell(idArchaeogy, u"NumItems"), u"2"_s);
    EXPECT_EQ(M().LineCell(idArchaeogy, u"Amount"), u"3000000000"_s);
    // Past 32 bits, on the page and in the 990.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), 3001252600);
    EXPECT_EQ(DmNClc->cecntNoncash->AsAmount(), 3001252600);
    // Lines 4 and 5 have no count edit.
    EXPECT_EQ(FindControl<TSEdit>(Bed.Page(), u"SEdit8"_s), nullptr);
    EXPECT_EQ(FindControl<TSEdit>(Bed.Page(), u"SEdit10"_s), nullptr);
    EXPECT_EQ(Caught.Messages, QStringList());
}

TEST_F(SchMPage, LeavingKeepsOnlyTheLinesWithAnEntry)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Leave();
    EXPECT_EQ(M().soSchM->RowCount(), 0) << "a visit without entries leaves no rows";

    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Pick(Bed.Control<TQoComboBox>(u"cm1"), u"Expert"_s);  // a method alone
    Bed.Type(u"SEdit38", u"5000"_s);
    Leave();
    ASSERT_EQ(M().soSchM->RowCount(), 2);
    EXPECT_EQ(M().LineCell(idArtWork, u"Method"), u"Expert opinions"_s);
    EXPECT_EQ(M().LineCell(idFood, u"Amount"), u"5000"_s);

    // Back on the page, the rows of the lines made again do not move the
    // entries to other lines.
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit38"), 5000);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cm1")->currentText(), u"Expert opinions"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit2")->GetText(), QString());
    Bed.Type(u"SEdit38", QString());
    Leave();
    ASSERT_EQ(M().soSchM->RowCount(), 1);
    EXPECT_EQ(M().FindLine(idFood), -1);
}

TEST_F(SchMPage, ExplainedAnswersShowBoldAndLine33SaysAttached)
{
    SetNote(TDm990SchM::HoldFor3YearsKey, u"Land held for a future pantry."_s);
    M().ceSchMHoldFor3Years->SetText(u"Y"_s);
    M().ceSchMHired3p->SetText(u"Y"_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"cb30Y")->font().bold());
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cb32Y")->font().bold()) << "no explanation of line 32";
    EXPECT_EQ(Bed.Edit(u"SEdit52")->GetText(), QString());

    SetNote(TDm990SchM::ZeroAmountKey, u"Line 8: licences of no market value."_s);
    ASSERT_NE(TurnAgain(), nullptr);
    EXPECT_EQ(Bed.Edit(u"SEdit52")->GetText(), u"Attached"_s);
    // Answered No, line 30's explanation is no longer the answer's.
    Bed.Click(u"cb30N"_s);
    EXPECT_FALSE(Bed.Control<TQoCheckBox>(u"cb30Y")->font().bold());
}

class SchMOtherDialog : public SchMPage {
protected:
    // Opens the dialog from the other types' total and acts in it.
    int Open(const std::function<void(TFmDg990SchMOther&)>& act)
    {
        TDialogDriver driver([&](TQoDialog* dialog) {
            auto* d = dynamic_cast<TFmDg990SchMOther*>(dialog);
            ASSERT_NE(d, nullptr);
            act(*d);
        });
        Bed.Detail(u"SEdit50");
        return driver.Shown;
    }
    static void Add(TFmDg990SchMOther& d, const QString& description, const QString& count, const QString& amount,
                    const QString& method)
    {
        d.sbInsert->click();
        const int row = d.Grid->currentRow();
        d.Grid->item(row, 0)->setText(description);
        d.Grid->item(row, 1)->setText(count);
        d.Grid->item(row, 2)->setText(amount);
        d.Grid->item(row, 3)->setText(method);
    }
};

TEST_F(SchMOtherDialog, OkAddsTheTypesToTheTotalsAndCancelRestoresThem)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Bed.Type(u"SEdit38", u"1000"_s);
    ASSERT_EQ(Open([](TFmDg990SchMOther& d) {
                  EXPECT_EQ(d.windowTitle(), u"Other noncash contributions"_s);
                  Add(d, u"Pallets and shelving"_s, u"6"_s, u"4800"_s, u"Replacement cost"_s);
                  Add(d, u"Fuel cards"_s, u"2"_s, u"200"_s, u"Cost / Selling price"_s);
                  EXPECT_EQ(d.lbTotal->text(), u"5,000"_s);
                  d.sbOkay->click();
              }),
              1);
    ASSERT_EQ(M().soSchMOther->RowCount(), 2);
    EXPECT_EQ(M().soSchMOther->GetSchItem(0, u"Method")->Text(), u"Replacement cost"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), 5000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), 6000);
    EXPECT_EQ(DmNClc->cecntNoncashClc->AsAmount(), 6000);

    // A cancelled dialog leaves the list, the page and the 990 as they were.
    ASSERT_EQ(Open([](TFmDg990SchMOther& d) {
                  Add(d, u"Vehicle"_s, u"1"_s, u"9000"_s, QString());
                  d.Grid->item(0, 2)->setText(u"1"_s);
                  EXPECT_EQ(d.lbTotal->text(), u"9,201"_s);
                  d.sbCancel->click();
              }),
              1);
    ASSERT_EQ(M().soSchMOther->RowCount(), 2);
    EXPECT_EQ(M().soSchMOther->GetSchItem(0, u"Amount")->Text(), u"4800"_s);
    EXPECT_EQ(M().ceSchMOther->AsAmount(), 5000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit50"), 5000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit49"), 6000);
    EXPECT_EQ(DmNClc->cecntNoncashClc->AsAmount(), 6000);
    EXPECT_EQ(Caught.Messages, QStringList());
}

TEST_F(SchMOtherDialog, EachColumnSaysWhatItHolds)
{
    ASSERT_NE(TurnAgain(), nullptr);
    Open([](TFmDg990SchMOther& d) {
        EXPECT_EQ(d.Fields(), (QStringList{u"Description"_s, u"NumItems"_s, u"Amount"_s, u"Method"_s}));
        const QString texts[] = {u"Type/Description of contribution"_s, u"Number of items / Number of contributions"_s,
                                 u"Value of contribution"_s, u"Method of determining noncash contribution amounts"_s};
        for (int column = 0; column < 4; ++column) {
            d.ChangeStatusBar(column);
            EXPECT_EQ(d.PnStatusBar->text(), texts[column]);
        }
        d.sbCancel->click();
    });
}

}  // namespace
