// The partners of a pass-through client, entered on its general page: each
// gets an ID of its own, a percentage the K-3 shares can be worked out from,
// and the K-3 pages show the partner chosen there. A partner deleted takes
// their K-3 rows along only when the change is kept.

#include "modules/passthru/DgK3Shareholders.h"

#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridTyping_fixture.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/passthru/FmPassThruGen.h"
#include "modules/passthru/RetPassThru.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString K3SHTest_Cell(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, column)->Text();
}

// The demo client open on its general page.
class TK3PartnersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Demo.Open()) << Demo.TakeMessages().toStdString();
        ASSERT_EQ(TaxApi->ActivePage(), AReturnPassThru->InputGen);
        Page = dynamic_cast<TFmPassThruGen*>(TaxApi->ActivePage()->GetPageForm());
        ASSERT_NE(Page, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(Demo.Close()); }

    // The partners grid from the page's button, acted in.
    void InPartners(const std::function<void(TFmDgK3Shareholders&)>& act)
    {
        InDialog<TFmDgK3Shareholders>(act, [this] { Page->bbK3Shareholders->click(); });
    }
    // Rows added in the grid as the Insert button adds them.
    static void AddRows(TFmDgK3Shareholders& grid, std::initializer_list<std::pair<QString, QString>> partners)
    {
        for (const auto& [name, pct] : partners) {
            grid.sbInsertClick();
            TCalcSchedule* table = grid.Table();
            const int row = table->RowCount() - 1;
            table->GetSchItem(row, u"Name")->SetText(name);
            table->GetSchItem(row, u"Pct")->SetText(pct);
        }
    }

    TDemoDataClient Demo{u"CEDARRID"_s, prPassThrough, u'K'};
    TFmPassThruGen* Page = nullptr;
};

}  // namespace

TEST(K3Partners, APercentageIsANumberFromZeroToAHundred)
{
    const struct {
        const char16_t* Typed;
        bool Good;
    } cases[] = {{u"", true},     {u"25", true},   {u"25%", true},   {u"0", true},  {u"100", true},
                 {u"12.5", true}, {u"100.5", false}, {u"-1", false}, {u"abc", false}, {u"2 5", false}};
    for (const auto& c : cases) {
        const QString problem = TFmDgK3Shareholders::PercentageProblem(QString::fromUtf16(c.Typed));
        EXPECT_EQ(problem.isEmpty(), c.Good) << QString::fromUtf16(c.Typed).toStdString();
        if (!c.Good)
            EXPECT_TRUE(problem.startsWith(u"Percentage:"_s)) << problem.toStdString();
    }
}

TEST_F(TK3PartnersTest, PartnersEnteredGetIDsOfTheirOwnAndTheFirstIsShown)
{
    InPartners([](TFmDgK3Shareholders& grid) {
        EXPECT_EQ(grid.windowTitle(), u"Schedule K-3 - Partners"_s);
        EXPECT_EQ(grid.Table(), DmSchK3->soK3Shareholders);
        AddRows(grid, {{u"Alder Holdings LLC"_s, u"25"_s}, {u"Birch Family Trust"_s, u"75"_s}});
        grid.OkClick();
    });
    TCalcSchedule* listed = DmSchK3->soK3Shareholders;
    ASSERT_EQ(listed->RowCount(), 2);
    const QString first = K3SHTest_Cell(listed, 0, u"SHID");
    const QString second = K3SHTest_Cell(listed, 1, u"SHID");
    EXPECT_FALSE(first.isEmpty());
    EXPECT_NE(first, second);
    // The K-3 pages show the first until another is chosen.
    EXPECT_EQ(DmSchK3->GetCurrentSHID(), first);
    ASSERT_EQ(Page->cbK3Current->count(), 2);
    EXPECT_TRUE(Page->cbK3Current->itemText(1).contains(u"Birch Family Trust"_s));
    EXPECT_TRUE(Page->cbK3Current->itemText(1).contains(u"@75%"_s));
    Page->cbK3Current->activated(1);
    EXPECT_EQ(DmSchK3->GetCurrentSHID(), second);
    EXPECT_EQ(DmSchK3->SHIntf->GetSHName(), u"Birch Family Trust"_s);
    // Each has K-3 rows of their own.
    EXPECT_GE(DmSchK3->FindSHID(DmSchK3->soK3Income, first), 0);
    EXPECT_GE(DmSchK3->FindSHID(DmSchK3->soK3Income, second), 0);
}

TEST_F(TK3PartnersTest, ADeletedPartnerTakesTheirRowsOnlyWhenTheChangeIsKept)
{
    InPartners([](TFmDgK3Shareholders& grid) {
        AddRows(grid, {{u"Alder Holdings LLC"_s, u"25"_s}, {u"Birch Family Trust"_s, u"75"_s}});
        grid.OkClick();
    });
    const QString second = K3SHTest_Cell(DmSchK3->soK3Shareholders, 1, u"SHID");
    const auto deleteSecond = [](TFmDgK3Shareholders& grid) {
        TMessageRecorder answers;
        answers.Answers = {mrYes};
        MoveGridCursor(grid, 1, 0);
        grid.sbDeleteClick();
        ASSERT_EQ(grid.Table()->RowCount(), 1) << answers.Texts().join(u'|').toStdString() << " at "
                                               << grid.Grid->currentRow();
    };
    InPartners([&](TFmDgK3Shareholders& grid) {
        deleteSecond(grid);
        grid.CancelClick();
    });
    ASSERT_EQ(DmSchK3->soK3Shareholders->RowCount(), 2);
    EXPECT_GE(DmSchK3->FindSHID(DmSchK3->soK3Income, second), 0) << "Cancel keeps everything of theirs";
    InPartners([&](TFmDgK3Shareholders& grid) {
        deleteSecond(grid);
        grid.OkClick();
    });
    ASSERT_EQ(DmSchK3->soK3Shareholders->RowCount(), 1);
    EXPECT_LT(DmSchK3->FindSHID(DmSchK3->soK3Income, second), 0);
    EXPECT_EQ(Page->cbK3Current->count(), 1);
}

TEST_F(TK3PartnersTest, OKWithAPercentageThatIsNoneIsRefusedNamingTheField)
{
    TMessageRecorder messages;
    InPartners([](TFmDgK3Shareholders& grid) {
        AddRows(grid, {{u"Alder Holdings LLC"_s, u"150"_s}});
        grid.OkClick();
        EXPECT_TRUE(grid.isVisible() || grid.ResultByte() != 2) << "the dialog stays for the entry to be put right";
        grid.Table()->GetSchItem(0, u"Pct")->SetText(u"15"_s);
        grid.OkClick();
    });
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().startsWith(u"Percentage: \"150\""_s)) << messages.Texts().front().toStdString();
    ASSERT_EQ(DmSchK3->soK3Shareholders->RowCount(), 1);
    EXPECT_EQ(K3SHTest_Cell(DmSchK3->soK3Shareholders, 0, u"Pct"), u"15"_s);
}

TEST(K3Partners, AnIdentifyingNumberOfDigitsHasNine)
{
    const struct {
        const char16_t* Typed;
        bool Good;
    } cases[] = {{u"", true},           {u"12-3456789", true}, {u"123-45-6789", true}, {u"123456789", true},
                 {u"12345678", false},  {u"1234567890", false}, {u"12-345678", false}, {u"FOREIGNUS", true},
                 {u"DE 811907980", true}};
    for (const auto& c : cases) {
        const QString problem = TFmDgK3Shareholders::IdentifyingNumberProblem(QString::fromUtf16(c.Typed));
        EXPECT_EQ(problem.isEmpty(), c.Good) << QString::fromUtf16(c.Typed).toStdString();
        if (!c.Good)
            EXPECT_TRUE(problem.startsWith(u"Identifying number:"_s)) << problem.toStdString();
    }
}

// Partners' shares of more than the whole, or a number short of a digit,
// are refused at OK naming the field; put right, the list is kept.
TEST_F(TK3PartnersTest, OKWithSharesOverTheWholeOrAShortNumberIsRefused)
{
    TMessageRecorder messages;
    InPartners([](TFmDgK3Shareholders& grid) {
        AddRows(grid, {{u"Alder Holdings LLC"_s, u"60"_s}, {u"Birch Partners LP"_s, u"45"_s}});
        grid.OkClick();
        grid.Table()->GetSchItem(1, u"Pct")->SetText(u"40"_s);
        grid.Table()->GetSchItem(1, u"IDNumber")->SetText(u"12-345678"_s);
        grid.OkClick();
        grid.Table()->GetSchItem(1, u"IDNumber")->SetText(u"12-3456789"_s);
        grid.OkClick();
    });
    ASSERT_EQ(messages.Texts().size(), 2) << messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(messages.Texts()[0],
              u"Percentage: the partners' percentages add to 105. Together they may not be more than 100."_s);
    EXPECT_TRUE(messages.Texts()[1].startsWith(u"Identifying number: \"12-345678\""_s));
    TCalcSchedule* kept = DmSchK3->soK3Shareholders;
    ASSERT_EQ(kept->RowCount(), 2);
    EXPECT_EQ(K3SHTest_Cell(kept, 1, u"Pct"), u"40"_s);
    EXPECT_EQ(K3SHTest_Cell(kept, 1, u"IDNumber"), u"12-3456789"_s);
}

// A number or a percentage refused as the preparer leaves it by Tab: the
// message, then the cell still open with the refused text selected, so what
// is typed next replaces it and lands in the cell.
TEST_F(TK3PartnersTest, ARefusedNumberOrPercentageStaysOpenForTheNextTyping)
{
    const struct {
        const char* Name;
        int Column;
        const char16_t* Field;
        QString Refused, Message, Retyped;
    } cases[] = {
        {"number", 1, u"IDNumber", u"12-345678"_s, TFmDgK3Shareholders::IdentifyingNumberProblem(u"12-345678"_s),
         u"12-3456789"_s},
        {"percentage", 2, u"Pct", u"150"_s, TFmDgK3Shareholders::PercentageProblem(u"150"_s), u"15"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        InPartners([&](TFmDgK3Shareholders& grid) {
            AddRows(grid, {{u"Alder Holdings LLC"_s, {}}});
            const int row = grid.Table()->RowCount() - 1;
            ExpectRefusedEntryRetyped(grid, row, c.Column, c.Refused, c.Refused, c.Message, c.Retyped);
            EXPECT_EQ(K3SHTest_Cell(grid.Table(), row, c.Field), c.Retyped);
            grid.CancelClick();
        });
    }
}
