// The summary page over the screens' small register.
#include "modules/depreciation/screens/UZazSummary.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "modules/depreciation/engine/DmDCalc.h"

#include <gtest/gtest.h>

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a freshly loaded small register and a page over it. The message handler records
// every message's text and answers with Reply until TearDown restores the previous handler.
class SummaryPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOld = SetMessageHandler([this](const TMessageRequest& r) {
            Asked << r.Text;
            return Reply;
        });
    }
    void TearDown() override { SetMessageHandler(FOld); }
    // Bed is declared before Page, so the data module is loaded before the page is built.
    TZazScreenBed Bed;
    TFmZazSummary Page;
    QStringList Asked;
    int Reply = mrOk;

private:
    TMessageHandler FOld;
};

// Strips the separators the form shows, so "412,700" reads back as 412700.
qint64 Amount(QString text) { return text.remove(u',').trimmed().toLongLong(); }
// Field 1 of a line is the group's cost and field 3 its depreciation.
qint64 Field(TFmZazSummary& page, int line, int field) { return Amount(page.ls->GetField(line, field)); }

TEST_F(SummaryPage, SumsLeaveASoldAssetsCostOutButKeepItsDepreciation)
{
    Page.UpdateGroups();
    ASSERT_EQ(Page.ls->count(), 2);
    const qint64 costBefore = Field(Page, 0, 1);
    const qint64 zazBefore = Field(Page, 0, 3);
    EXPECT_EQ(costBefore, 18500 + 4200 + 390000);
    EXPECT_GT(zazBefore, 0);
    // The vehicles group adds its single van of 42000 to the furniture group's cost.
    EXPECT_EQ(Amount(Page.lbTotCost->text()), costBefore + 42000);

    // The cooler sold this year: its cost is no longer held, its year's depreciation still counts.
    TCalcSchedule& furniture = *Bed.Dm().soAssetGroups->GetEmbSch(0, 0);
    furniture.GetSchItem(0, u"Sold")->SetText(u"06/30/24"_s);
    Page.UpdateGroups();
    EXPECT_EQ(Field(Page, 0, 1), 4200 + 390000);
    EXPECT_EQ(Field(Page, 0, 3), zazBefore);
}

TEST_F(SummaryPage, MovingAndDeletingGroups)
{
    TCalcSchedule& groups = *Bed.Dm().soAssetGroups;
    Page.UpdateGroups();
    // With no row selected, moving asks for a selection and changes nothing.
    Page.ls->setCurrentRow(-1);
    Page.sbNextClick();
    EXPECT_EQ(Asked.value(0), u"You must make a selection first"_s);

    Page.ls->setCurrentRow(1);
    Page.sbNextClick();  // already last
    EXPECT_EQ(groups.GetSchItem(1, u"Description")->Text(), u"Vehicles"_s);
    Page.sbPriorClick();
    EXPECT_EQ(groups.GetSchItem(0, u"Description")->Text(), u"Vehicles"_s);
    EXPECT_EQ(Page.ls->currentRow(), 0);
    EXPECT_TRUE(Bed.Dm().dfZaz->Modified());

    // A group with assets is deleted only after the preparer agrees.
    Asked.clear();
    Reply = mrCancel;
    Page.bbDeleteGroupClick();
    EXPECT_EQ(Asked.value(0), u"All assets associated with this group will be deleted, Continue?"_s);
    EXPECT_EQ(groups.RowCount(), 2);
    Reply = mrOk;
    // After the move, row 0 (Vehicles, which has one asset) is still current, so the OK reply
    // deletes it.
    Page.bbDeleteGroupClick();
    EXPECT_EQ(groups.RowCount(), 1);
    // An empty group goes without a question.
    groups.GetSchItem(groups.AddRow(), u"Description")->SetText(u"Empty"_s);
    Page.UpdateGroups();
    Page.ls->setCurrentRow(1);
    Asked.clear();
    Page.bbDeleteGroupClick();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(groups.RowCount(), 1);
}

TEST_F(SummaryPage, ABookNoLongerKeptFallsBackToRegular)
{
    TDmDClc& dm = Bed.Dm();
    dm.ceKeepAMT->SetText(u"N"_s);
    dm.ceScreenBook->SetText(u"A"_s);
    Page.UpdateBooks();
    EXPECT_EQ(dm.ceScreenBook->Text(), u"F"_s);
    EXPECT_FALSE(Page.cbAMT->isEnabled());
    EXPECT_TRUE(Page.cbReg->isEnabled());
}

}  // namespace
