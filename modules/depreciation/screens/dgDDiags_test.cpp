// The diagnostics dialog: its list, its two views and the jump to an asset.

#include "modules/depreciation/screens/dgDDiags.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreenBed_fixture.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts from an empty diagnostic table on top of the screen bed's register.
class TDiagsBed : public TZazScreenBed {
public:
    TDiagsBed() { Dm().soAssetDiag->Clear(); }
    // Adds a table row with every column the dialog reads; the group name is copied from the asset
    // group's Description, and the date is always the same.
    void AddDiag(int group, int book, const QString& description, const QString& type, const QString& text)
    {
        TCalcSchedule& t = *Dm().soAssetDiag;
        const int r = t.AddRow();
        const std::pair<const char16_t*, QString> cells[] = {
            {u"GroupIndex", QString::number(group)},
            {u"GroupName", Dm().soAssetGroups->GetSchItem(group, u"Description"_s)->Text()},
            {u"Book", QString::number(book)},
            {u"Description", description},
            {u"DateAcq", u"07/01/24"_s},
            {u"AssetType", type},
            {u"Diagnostic", text}};
        for (const auto& [column, value] : cells)
            t.GetSchItem(r, QStringView(column))->SetText(value);
    }
    void Show(const std::function<void(TFmDgDDiags&)>& act)
    {
        // The driver runs the test body against the dialog while ShowZazDialog has it open.
        TDialogDriver driver([&act](TQoDialog* d) { act(*dynamic_cast<TFmDgDDiags*>(d)); });
        TZazDialogParam param;
        ShowZazDialog(u"TFmDgDDiags"_s, param);
    }
};

}  // namespace

// With no rows, Go To Error must return quietly: no message is recorded.
TEST(dgDDiags, AnEmptyTableShowsNothingAndFindsNothing)
{
    TDiagsBed bed;
    TMessageRecorder messages;
    bed.Show([](TFmDgDDiags& d) {
        EXPECT_EQ(d.ls->count(), 0);
        EXPECT_TRUE(d.lbDateAcq->text().isEmpty());
        EXPECT_TRUE(d.lbAssetType->text().isEmpty());
        d.sbFindClick();
    });
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(dgDDiags, ShowsTheSelectedLineOrTheGeneralDiagnostics)
{
    TDiagsBed bed;
    bed.AddDiag(0, 0, u"Office desks"_s, u"P"_s, u"Life is not valid for the method"_s);
    // "Q" is in no caption table, so choosing this line must give "Asset Type is not defined".
    bed.AddDiag(1, 0, u"Delivery van"_s, u"Q"_s, u"Business use is missing"_s);
    bed.Show([](TFmDgDDiags& d) {
        ASSERT_EQ(d.ls->count(), 2);
        EXPECT_EQ(d.ls->item(0)->text(), u"Furniture and Equipment\tOffice desks\tLife is not valid for the method"_s);
        EXPECT_EQ(d.memo1->toPlainText(), u"Life is not valid for the method"_s);
        EXPECT_EQ(d.lbAssetType->text(), u"P - Personal Property"_s);
        EXPECT_EQ(d.lbDateAcq->text(), u"07/01/24"_s);
        // Changing the current row must update the detail through currentRowChanged alone, with no
        // click.
        d.ls->setCurrentRow(1);
        EXPECT_EQ(d.lbAssetType->text(), u"Asset Type is not defined"_s);

        // Clicking rbGen unchecks rbAsset, and that toggle is what switches the view.
        d.rbGen->click();
        EXPECT_TRUE(d.ls->isHidden());
        EXPECT_TRUE(d.memo1->isHidden());
        EXPECT_FALSE(d.mm->isHidden());
        EXPECT_FALSE(d.sbFind->isEnabled());
        EXPECT_EQ(d.lbGroupName->text(), u"Diagnostics"_s);
        d.rbAsset->click();
        EXPECT_FALSE(d.ls->isHidden());
        EXPECT_TRUE(d.mm->isHidden());
        EXPECT_EQ(d.lbGroupName->text(), u"Group Name"_s);
    });
}

TEST(dgDDiags, GoToErrorJumpsToTheFirstAssetOfThatDescription)
{
    TDiagsBed bed;
    // A second asset of the same name after the first.
    TCalcSchedule& furniture = *bed.Dm().soAssetGroups->Row(0)->Nested(0);
    // The group now holds a second "Office desks" after the first, so the jump must land on the
    // earlier row.
    furniture.GetSchItem(furniture.AddRow(), u"Description"_s)->SetText(u"Office desks"_s);
    // Group 1 has no "Forklift" asset, so the first jump must report it and change nothing.
    bed.AddDiag(1, 0, u"Forklift"_s, u"P"_s, u"Sold before acquired"_s);
    bed.AddDiag(0, 1, u"Office desks"_s, u"P"_s, u"AMT life is not valid"_s);
    // Group 1 is made current so that a current group of 0 afterwards proves the jump moved it.
    bed.Dm().soAssetGroups->SetCurrent(1);
    // The grid shows the diagnostic's book only when the client keeps it.
    bed.Dm().ceKeepAMT->SetText(u"Y"_s);
    ZazDiagnosticsRow() = -1;
    TMessageRecorder messages;
    bool stayedOpen = false;
    bed.Show([&](TFmDgDDiags& d) {
        d.sbFindClick();
        d.ls->setCurrentRow(1);
        d.sbFindClick();
        stayedOpen = d.isVisible();
    });
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts().at(0), u"Asset not found - Forklift"_s);
    EXPECT_TRUE(stayedOpen);
    // Row 2 is the first matching asset's zero-based row plus one; book 1 is shown as "A".
    EXPECT_EQ(ZazDiagnosticsRow(), 2);
    EXPECT_EQ(bed.Dm().soAssetGroups->Current(), 0);
    EXPECT_EQ(bed.Dm().ceScreenBook->Text(), u"A"_s);
    EXPECT_EQ(TaxApi->ActivePage(), ZazPages().InputGrid);
}

TEST(dgDDiags, PrintAsksToPrintTheReturnsListOfTheDiagnosticsGroup)
{
    TDiagsBed bed;
    bed.AddDiag(0, 0, u"Office desks"_s, u"P"_s, u"Life is not valid for the method"_s);
    CreateDPrint();
    // An earlier group and report list are set up so the test can show that printing replaces
    // both.
    DPrint->SetPrintingGroup(pgTaxForms);
    DPrint->SetupGroups(QStringList{u"Depreciation Schedule"_s}, {}, u"FA"_s);
    QStringList asked;
    TFmDgDDiags::OnSetupPrint = [&asked](TPrintReturnSetup& setup) {
        setup.ShowProgress = false;
        // The preparer cancels the print dialog.
        setup.AskPrintChoice = [&asked](const QString& title, const QStringList&) {
            asked << title;
            // An empty choice stands for the preparer cancelling the print dialog.
            return TPrintChoice{};
        };
    };
    // Restores the static hook and frees the print object so later tests start clean.
    const auto reset = qScopeGuard([] {
        TFmDgDDiags::OnSetupPrint = nullptr;
        FreeDPrint();
    });
    bed.Show([](TFmDgDDiags& d) { d.QoButton1Click(); });
    EXPECT_EQ(asked, QStringList{u"Depreciation Diagnostics"_s});
    // The earlier choice of reports is gone: the list is the diagnostics'.
    EXPECT_EQ(DPrint->PrintingGroup(), pgDiagnostics);
    EXPECT_TRUE(DPrint->slReports().isEmpty());
}
