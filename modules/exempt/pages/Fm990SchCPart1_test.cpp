// The Schedule C pages: what each opens at its turn and after an answer,
// the amounts it computes, and the section 527 list's dialog.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchCPart1 : public TPageTest {
protected:
    SchCPart1() : TPageTest(&TNDescriptors::InputSchC1, &TNDescriptors::InputPart4)
    {
        DmNClc->cersCampaign->SetBoolean(true);
        DmNClc->cersLobby->SetBoolean(true);
    }
    TDm990SchC& C() { return *Dm990SchC; }
};

// Part II is set up as a 501(c)(3) organization with the lobbying flag set.
class SchCPart2 : public TPageTest {
protected:
    SchCPart2() : TPageTest(&TNDescriptors::InputSchC2, &TNDescriptors::InputPart4)
    {
        DmNClc->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        DmNClc->cersLobby->SetBoolean(true);
    }
    TDm990SchC& C() { return *Dm990SchC; }
};

// Part III is set up as a 501(c)(4) organization with the section 6033 flag set.
class SchCPart3 : public TPageTest {
protected:
    SchCPart3() : TPageTest(&TNDescriptors::InputSchC3, &TNDescriptors::InputPart4)
    {
        DmNClc->ceGenExemptStatus->SetText(u"501(c)(4)"_s);
        DmNClc->cersSec6033->SetBoolean(true);
    }
    TDm990SchC& C() { return *Dm990SchC; }
};

TEST_F(SchCPart1, TheCorrectionsDescriptionOpensOnlyAfterACorrection)
{
    ASSERT_TRUE(Dm990SchC);
    C().ceC1bCorrectionMadeYN->SetText(u"N"_s);
    // The No is stored before the turn, so the closed state checked next comes from the turn
    // itself, with no click made yet.
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"SEdit10"_s)) << "closed from the page turn on";
    EXPECT_FALSE(Bed.Enabled(u"SpeedButton3"_s));
    Bed.Click(u"QoCheckBox1"_s);  // 4a Yes
    EXPECT_EQ(C().ceC1bCorrectionMadeYN->Text(), u"Y"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit10"_s));
    EXPECT_TRUE(Bed.Enabled(u"SpeedButton3"_s));
    Bed.Click(u"QoCheckBox2"_s);  // 4a No
    EXPECT_FALSE(Bed.Enabled(u"SEdit10"_s));
}

TEST_F(SchCPart1, PartICTotalFollowsTheEntries)
{
    Turn();
    // Three billion is beyond the range of a 32-bit int. The expected total of 3,000,001,250
    // therefore checks that the sum is kept at full width.
    Bed.Type(u"SEdit5", u"3000000000"_s);
    Bed.Type(u"SEdit6", u"1250"_s);
    EXPECT_EQ(C().ceC1cAmtOrgFundsTot->Text(), u"3000001250"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), 3000001250);
}

TEST_F(SchCPart1, ACancelledListOfOrganizationsKeepsEveryEntry)
{
    TCalcSchedule& orgs = *C().soSchC527PolOrgPaymt;
    // Clear, then EnsureRow(1), leaves exactly rows 0 and 1, which are named next.
    orgs.Clear();
    orgs.EnsureRow(1);
    orgs.GetSchItem(0, u"Name")->SetText(u"River PAC"_s);
    orgs.GetSchItem(1, u"Name")->SetText(u"Valley PAC"_s);
    Turn();
    QString shown;
    int currentRow = -1;
    // Inside the dialog the driver inserts a row and renames the first cell, then cancels.
    // Afterwards the schedule must still hold its two original rows.
    TDialogDriver driver([&](TQoDialog* dialog) {
        shown = dialog->objectName();
        auto* grid = static_cast<TFmGridDlg*>(dialog);
        currentRow = grid->Grid->currentRow();
        grid->sbInsert->click();
        grid->Grid->item(0, 0)->setText(u"Changed"_s);
        grid->CancelClick();
    });
    Bed.Edit(u"SEdit8")->EnterDetail();
    EXPECT_EQ(shown, u"TFmDgSchC527PolOrgPaymt"_s);
    EXPECT_EQ(currentRow, 1);  // opened on the last row
    ASSERT_EQ(orgs.RowCount(), 2);
    EXPECT_EQ(orgs.GetSchItem(0, u"Name")->Text(), u"River PAC"_s);
    EXPECT_EQ(C().ceC1cDetail527Orgs->Text(), u"See Detail"_s);
}

TEST_F(SchCPart2, TheColumnsNameTheirYearsAndThePageSaysWhichPartToComplete)
{
    // Return year 2023 gives columns (a) to (d) for 2020 through 2023, ending at the return year.
    Bed.Demo.Api().SetReturnYear(2023);
    // With no first 501(h) end date the page asks for Part II-B. Typing 12/31/15 changes the
    // request to II-A.
    C().ceC2First501hEndDate->SetText(QString());
    Turn();
    for (const auto& [label, text] : {std::pair{u"GenLabel63", u"(a) 2020"}, std::pair{u"GenLabel65", u"(b) 2021"},
                                      std::pair{u"GenLabel64", u"(c) 2022"}, std::pair{u"GenLabel67", u"(d) 2023"}})
        EXPECT_EQ(Bed.Control<QLabel>(label)->text(), QString::fromUtf16(text));
    EXPECT_EQ(Bed.Control<QLabel>(u"lbWhichSec")->text(), u"Complete Part II-B"_s);
    Bed.Type(u"SEdit19", u"12/31/15"_s);
    EXPECT_EQ(Bed.Control<QLabel>(u"lbWhichSec")->text(), u"Complete Part II-A"_s);
    {
        TMessageCatcher caught;
        Bed.Type(u"SEdit19", u"13/45/15"_s);
        EXPECT_EQ(caught.Take(), QStringList{u"Invalid date - Try again"_s});
        EXPECT_EQ(C().ceC2First501hEndDate->Text(), u"12/31/15"_s) << "the refused date leaves the old one";
        EXPECT_EQ(Bed.Control<QLabel>(u"lbWhichSec")->text(), u"Complete Part II-A"_s);
        Bed.Type(u"SEdit19", u"12/31/15"_s);
    }
    // Checking the revoked box turns the page back to Part II-B, even with the date still present.
    Bed.Click(u"QoCheckBox28"_s);  // revoked
    EXPECT_EQ(Bed.Control<QLabel>(u"lbWhichSec")->text(), u"Complete Part II-B"_s);
}

TEST_F(SchCPart2, LobbyingLimitsFollowTheEntriesAndLine1iOpensItsDescription)
{
    C().ceC2bInfluThruOtherYN->SetText(u"N"_s);
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"SEdit56"_s));
    // Part II entries are SEdit1 at 30,000 and SEdit7 at 470,000, with SEdit3 left empty. The
    // three derived limits are checked as shown amounts.
    Bed.Type(u"SEdit1", u"30000"_s);
    Bed.Type(u"SEdit3", QString());
    Bed.Type(u"SEdit7", u"470000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit11"), 100000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit13"), 25000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit15"), 5000);
    Bed.Click(u"QoCheckBox21"_s);
    EXPECT_TRUE(Bed.Enabled(u"SEdit56"_s));
    Bed.Type(u"SEdit46", u"70"_s);
    Bed.Type(u"SEdit45", u"999"_s);  // paid staff stays out of the total
    // Only the 70 typed in SEdit46 reaches the total.
    EXPECT_EQ(Bed.ShownAmount(u"SEdit53"), 70);
}

TEST_F(SchCPart3, TheTaxableAmountFollowsAndMayBeNegative)
{
    Turn();
    // SEdit4 shows 1,000 plus 200, that is 1,200. SEdit6 is left empty, so the taxable amount is
    // 1,200 minus 1,500, giving -300. It is stored with its sign.
    Bed.Type(u"SEdit2", u"1000"_s);
    Bed.Type(u"SEdit3", u"200"_s);
    Bed.Type(u"SEdit5", u"1500"_s);
    Bed.Type(u"SEdit6", QString());
    EXPECT_EQ(Bed.ShownAmount(u"SEdit4"), 1200);
    EXPECT_EQ(C().ceC3TaxAmtLobbyExp->Text(), u"-300"_s);
}

}  // namespace
