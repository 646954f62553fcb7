// Schedule D pages and their lists: what the answers open at page turn and
// on a click, the endowment percentages, the supplemental note shared by the
// four pages, the balance sheet following an entry at once, and the grid
// dialogs' totals, methods and Cancel.
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/FmDgSchD.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QValidator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchDPart3 : public TPageTest {
protected:
    SchDPart3() : TPageTest(&TNDescriptors::InputSchD3, &TNDescriptors::InputSchD1)
    {
        // Both are set before any page is turned, so every test in this fixture starts with these
        // answers.
        DmNClc->cersArtCollection->SetText(u"Y"_s);
        DmNClc->cersEscrow->SetText(u"Y"_s);
    }
    // Bound once when the fixture is built. Every test reads and writes the same data module
    // through it.
    TDm990SchD& D = *Dm990SchD;
};

TEST_F(SchDPart3, PartIVExplanationsFollowTheirAnswersFromThePageTurnOn)
{
    struct TCase {
        const char16_t* Intermediary;
        const char16_t* Included;
        bool TrusteeOpen, EscrowOpen;
    } cases[] = {
        {u"Y", u"N", true, false},
        {u"N", u"Y", false, true},
        {u"", u"", false, false},
    };
    // Answers are set first and the page is turned again, so the enabling comes from Recalculate
    // at the turn rather than from a click.
    for (const TCase& c : cases) {
        D.ceD4IntermediaryYN->SetText(QString::fromUtf16(c.Intermediary));
        D.ceD4IncludAmtYN->SetText(QString::fromUtf16(c.Included));
        ASSERT_NE(TurnAgain(), nullptr);
        // Labels failures with the 1a answer; the blank case reads "1a ".
        const std::string at = "1a " + QString::fromUtf16(c.Intermediary).toStdString();
        EXPECT_EQ(Bed.Enabled(u"SpeedButton7"), c.TrusteeOpen) << at;
        EXPECT_EQ(Bed.Enabled(u"SEdit50"), c.TrusteeOpen) << at;
        EXPECT_EQ(Bed.Enabled(u"SpeedButton9"), c.EscrowOpen) << at;
        EXPECT_EQ(Bed.Enabled(u"SEdit51"), c.EscrowOpen) << at;
    }
    // Clicks change the stored answer before the check; after the No click the answer is "N",
    // which closes the explanation.
    Bed.Click(u"QoCheckBox1"_s);  // 1a Yes
    EXPECT_TRUE(Bed.Enabled(u"SpeedButton7"));
    Bed.Click(u"QoCheckBox2"_s);  // 1a No
    EXPECT_FALSE(Bed.Enabled(u"SEdit50"));
    EXPECT_EQ(D.ceD4IntermediaryYN->Text(), u"N"_s);
}

TEST_F(SchDPart3, OtherUsesOpenTheirDescriptionAndClosingItKeepsTheText)
{
    // Starts unchecked but with a description, so the test can show the text outlives both
    // toggles.
    D.ceD3SignificantUseOther->SetText(QString());
    D.ceD3SigUseOtherDesc->SetText(u"Teaching loans"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_FALSE(Bed.Enabled(u"SEdit48"));
    Bed.Click(u"QoCheckBox6"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit48"));
    Bed.Click(u"QoCheckBox6"_s);
    EXPECT_FALSE(Bed.Enabled(u"SEdit48"));
    EXPECT_EQ(D.ceD3SigUseOtherDesc->Text(), u"Teaching loans"_s);
}

TEST_F(SchDPart3, AnEndowmentPercentageIsANumberUpTo100)
{
    ASSERT_NE(Turn(), nullptr);
    D.ceD5EstHeldQuassiEndow->SetText(u"40"_s);
    struct TCase {
        const char16_t* Typed;
        const char16_t* Refusal;  // none: accepted
    } cases[] = {
        {u"100", nullptr},
        {u"", nullptr},
        {u"100.5", u"Percentage can not be greater than 100%"},
        {u"1.2.3", u"Part V line 2a, the board designated or quasi-endowment percentage: \"1.2.3\" is not a "
                   u"percentage; enter a number from 0 to 100"},
        {u"62.5", nullptr},
    };
    // Tracks the last accepted entry. "100" is kept, then "" is kept and clears it. "100.5" and
    // "1.2.3" are refused and leave "". Finally "62.5" is kept.
    QString held = u"40"_s;
    for (const TCase& c : cases) {
        // Gathers the messages raised while one entry is typed and left, so each case sees only
        // its own.
        TMessageCatcher caught;
        Bed.Type(u"SEdit44", QString::fromUtf16(c.Typed));
        const QStringList messages = caught.Take();
        if (c.Refusal) {
            EXPECT_EQ(messages, QStringList{QString::fromUtf16(c.Refusal)});
            EXPECT_EQ(D.ceD5EstHeldQuassiEndow->Text(), held) << "the refused entry leaves the old one";
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            held = QString::fromUtf16(c.Typed);
            EXPECT_EQ(D.ceD5EstHeldQuassiEndow->Text(), held);
        }
    }
}

TEST_F(SchDPart3, TheSupplementalNoteWrittenOnOnePageIsMarkedOnAllFour)
{
    DmNClc->cersGAAP->SetText(u"Y"_s);
    DmNClc->cersDonorAdvised->SetText(u"Y"_s);
    ASSERT_NE(Turn(), nullptr);
    // Confirms no explanation exists yet, so the "Attached" marks below can only come from this
    // click.
    ASSERT_FALSE(TProgramNote::HasExplanation(DmFed->soNotes, u"SchDAdditionalInfo"_s));
    EXPECT_EQ(Bed.Edit(u"edSupp")->text(), QString());
    // Stands in for the preparer: it fills the dialog's text and presses OK.
    TDialogDriver driver([](TQoDialog* dialog) {
        dialog->findChild<QTextEdit*>()->setPlainText(u"The endowment is pooled."_s);
        dialog->OkClick();
    });
    Bed.Click(Bed.Control<QWidget>(u"sbSupp"));
    EXPECT_EQ(driver.Shown, 1);
    // Turns each of the four pages in turn through a pointer to member and checks that each shows
    // the mark.
    for (TQoformInfo* TNDescriptors::*page :
         {&TNDescriptors::InputSchD1, &TNDescriptors::InputSchD3, &TNDescriptors::InputSchD6,
          &TNDescriptors::InputSchD11}) {
        ASSERT_NE(Bed.Turn(Bed.Forms().*page), nullptr);
        EXPECT_EQ(Bed.Edit(u"edSupp")->text(), u"Attached"_s) << Bed.Page()->objectName().toStdString();
    }
}

class SchDPart6 : public TPageTest {
protected:
    SchDPart6() : TPageTest(&TNDescriptors::InputSchD6, &TNDescriptors::InputSchD3)
    {
        // Registers the grid dialogs only if an earlier fixture has not already done so.
        if (!ClassRegistered(u"TFmDgSimple"_s))
            RegisterGridDialogClasses();
    }
    TDm990SchD& D = *Dm990SchD;
    TDmNClc& N = *DmNClc;
};

TEST_F(SchDPart6, TheBalanceSheetFollowsAnEntryAtOnce)
{
    ASSERT_NE(Turn(), nullptr);
    // With only (a) filled, land's book value equals the 250,000 entered.
    Bed.Type(u"SEdit1", u"250000"_s);
    Bed.Type(u"SEdit2", QString());
    Bed.Type(u"SEdit3", QString());
    const qint64 land = Bed.ShownAmount(u"SEdit4");
    EXPECT_EQ(land, 250000);
    // 3,000,000,000 less 1,000 of depreciation, plus whatever other cost is already held.
    Bed.Type(u"SEdit13", u"3000000000"_s);  // equipment beyond 32 bits
    Bed.Type(u"SEdit15", u"1000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit16"), 3000000000 - 1000 + D.ceD6EquipCostOthr->AsAmount());
    qint64 bookValues = 0;
    for (const char16_t* line : {u"SEdit4", u"SEdit8", u"SEdit12", u"SEdit16", u"SEdit20"})
        bookValues += Bed.ShownAmount(line);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit21"), bookValues);
    EXPECT_EQ(N.ce3IVFA->AsAmount() - N.ce3IVFAAccumDepr->AsAmount(), D.ceD6BookvalTot->AsAmount())
        << "Part X line 10c is Schedule D's column (d) total";
}

TEST_F(SchDPart6, TheMethodOfValuationIsOneCapitalCOrM)
{
    ASSERT_NE(Turn(), nullptr);
    Bed.Type(u"SEdit23", u"m"_s);
    EXPECT_EQ(D.ceD7FinDerivMthdVal->Text(), u"M"_s);
    const QValidator* validator = Bed.Edit(u"SEdit25")->validator();
    ASSERT_NE(validator, nullptr);
    // Position 1 stands for the cursor after one typed character. C fits; X and 7 are invalid.
    for (const auto& [typed, fits] : {std::pair{u"C", true}, std::pair{u"X", false}, std::pair{u"7", false}}) {
        QString text = QString::fromUtf16(typed);
        int position = 1;
        EXPECT_EQ(validator->validate(text, position) != QValidator::Invalid, fits) << text.toStdString();
    }
}

// The lists of Parts VI to X in their dialogs, driven as the preparer does.
TEST_F(SchDPart6, TheOtherFixedAssetsListOpensOnItsLastRowAndTotalsItsColumns)
{
    // Row 0: 7,000 investment cost with 1,000 depreciation. Row 1: 50,000 other cost.
    TCalcSchedule& list = *D.soSchDDescInv;
    list.Clear();
    list.EnsureRow(1);
    list.GetSchItem(0, u"Description"_s)->SetText(u"Rental lot"_s);
    list.GetSchItem(0, u"CostBasisInv"_s)->SetText(u"7000"_s);
    list.GetSchItem(0, u"Depr"_s)->SetText(u"1000"_s);
    list.GetSchItem(1, u"Description"_s)->SetText(u"Warehouse"_s);
    list.GetSchItem(1, u"CostBasisOther"_s)->SetText(u"50000"_s);
    ASSERT_NE(Turn(), nullptr);
    int currentRow = -1;
    QStringList totals;
    TDialogDriver driver([&](TQoDialog* shown) {
        auto* dialog = static_cast<TFmDgSchDDescInv*>(shown);
        currentRow = dialog->Grid->currentRow();
        // Raises the depreciation total from 1,000 to 6,000, so the total is 7,000 + 50,000 −
        // 6,000 = 51,000, and row 1's book value is 50,000 − 5,000 = 45,000.
        dialog->Grid->item(1, 3)->setText(u"5000"_s);
        totals = {dialog->lbInv->text(), dialog->lbOther->text(), dialog->lbZaz->text(), dialog->lbTotal->text()};
        dialog->OkClick();
    });
    Bed.Detail(u"SEdit19");
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(currentRow, 1);
    EXPECT_EQ(totals, (QStringList{u"7,000"_s, u"50,000"_s, u"6,000"_s, u"51,000"_s}));
    EXPECT_EQ(list.GetSchItem(1, u"BookValue"_s)->Text(), u"45000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit20"), 51000);
}

TEST_F(SchDPart6, AnInvestmentsMethodTakesOnlyCOrM)
{
    TCalcSchedule& list = *D.soSchDInvestment;
    list.Clear();
    ASSERT_NE(Turn(), nullptr);
    QStringList accepted;
    TDialogDriver driver([&](TQoDialog* shown) {
        auto* dialog = static_cast<TFmDgSchDInvest*>(shown);
        dialog->sbInsert->click();
        // Builds the method column's editor directly, to test its validator on the inserted row.
        QWidget* editor = dialog->Grid->itemDelegateForColumn(2)->createEditor(
            dialog->Grid->viewport(), QStyleOptionViewItem(), dialog->Grid->model()->index(0, 2));
        auto* edit = static_cast<QLineEdit*>(editor);
        // Only single C or M, in either case, is acceptable; "X", "1" and "CM" are not.
        for (const char16_t* typed : {u"C", u"m", u"X", u"1", u"CM"}) {
            QString text = QString::fromUtf16(typed);
            int position = 0;
            if (edit->validator()->validate(text, position) == QValidator::Acceptable)
                accepted << text;
        }
        delete editor;
        dialog->CancelClick();
    });
    Bed.Click(Bed.Control<QWidget>(u"SpeedButton2"));
    ASSERT_EQ(driver.Shown, 1);
    EXPECT_EQ(accepted, (QStringList{u"C"_s, u"m"_s}));
    EXPECT_EQ(list.RowCount(), 0) << "Cancel takes the new row out";
}

TEST_F(SchDPart6, OtherLiabilitiesTotalTheFederalTaxAndCancelPutsItBack)
{
    N.soOthLiab->Clear();
    D.ceD10OthrLiabFedTax->SetText(QString());
    ASSERT_NE(Turn(), nullptr);
    // Cancel first, then OK, from the same empty start.
    for (const bool ok : {false, true}) {
        QStringList shownTotals;
        TDialogDriver driver([&](TQoDialog* shown) {
            auto* dialog = static_cast<TFmdgSchDOthLiab*>(shown);
            dialog->RecalcGrid();
            shownTotals << dialog->lbTotal->text();
            // The federal tax of 1,200 is part of the total before any row exists; a 300 row then
            // brings it to 1,500.
            TPageBed::Type(dialog->SEdit1, u"1200"_s);
            shownTotals << dialog->lbTotal->text();
            dialog->sbInsert->click();
            dialog->Grid->item(0, 0)->setText(u"Accrued rent"_s);
            dialog->Grid->item(0, 1)->setText(u"300"_s);
            dialog->RecalcGrid();
            shownTotals << dialog->lbTotal->text();
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Detail(u"SEdit31");
        ASSERT_EQ(driver.Shown, 1);
        EXPECT_EQ(shownTotals, (QStringList{u"0"_s, u"1,200"_s, u"1,500"_s}));
        // Cancel restores the empty tax and leaves no rows; OK keeps 1,200 and the one row.
        EXPECT_EQ(D.ceD10OthrLiabFedTax->Text(), ok ? u"1200"_s : QString()) << "ok " << ok;
        EXPECT_EQ(N.soOthLiab->RowCount(), ok ? 1 : 0);
    }
}

}  // namespace
