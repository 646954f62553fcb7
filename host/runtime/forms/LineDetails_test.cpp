#include "host/runtime/forms/LineDetails.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/ScheduleRows_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return's module as far as line details go: two amount lines, a figure
// that sums one of them with another, and the line-details table with its
// nested rows.
class TDmLinesTest final : public TControlledDataModule {
public:
    TDmLinesTest() : TControlledDataModule(u"DmLinesTest"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({
            File(u"dfLines"_s, &dfLines, {
                Simple(u"LINES$"_s, u"ioLines"_s, &ioLines,
                       {El(u"ceSales"_s, &ceSales), El(u"ceRents"_s, &ceRents), El(u"ceOverpaid"_s, &ceOverpaid),
                        El(u"cePayments"_s, &cePayments)}),
                Table(u"LINEDETAILS$"_s, u"ioDetails"_s, &ioDetails, u"soLineDetails"_s, &soLineDetails,
                      {Col(u"Line"_s), Col(u"PrintFlag"_s), Col(u"PrintTitle"_s), Col(u"PrintPosition"_s),
                       Nested(u"Details"_s, nullptr, {Col(u"Description"_s), Col(u"Amount"_s)})}),
            }),
        });
    }
    TCalcFile* dfLines = nullptr;
    TSimpleHeader* ioLines = nullptr;
    TCalcElement* ceSales = nullptr;
    TCalcElement* ceRents = nullptr;
    TCalcElement* ceOverpaid = nullptr;
    TCalcElement* cePayments = nullptr;
    TEmbeddedSchHeader* ioDetails = nullptr;
    TCalcSchedule* soLineDetails = nullptr;
};

// A page whose recalculation makes the payments figure of the overpayment.
class TLinesPage final : public TParvenForm {
public:
    explicit TLinesPage(TDmLinesTest* m) : M(m) {}
    void Recalculate(QObject*) override { M->cePayments->SetAmount(M->ceOverpaid->AsAmount() + 100); }
    TDmLinesTest* M;
};

class LineDetailsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        page.reset();
        m = std::make_unique<TDmLinesTest>();
        page = std::make_unique<TLinesPage>(m.get());
        auto* column = new QVBoxLayout(page.get());
        const auto edit = [&](const QString& name, const QString& caption, const QString& element) {
            auto* label = new QLabel(caption, page.get());
            auto* e = new TSEdit(page.get());
            e->setObjectName(name);
            e->SetFieldType(ftInteger);
            e->SetCalcNm(u"DmLinesTest."_s + element);
            label->setBuddy(e);
            column->addWidget(label);
            column->addWidget(e);
            return e;
        };
        edSales = edit(u"edSales"_s, u"1a  Gross receipts or sales"_s, u"ceSales"_s);
        edRents = edit(u"edRents"_s, u"6  Gross rents"_s, u"ceRents"_s);
        edPayments = edit(u"edPayments"_s, u"33  Total payments"_s, u"cePayments"_s);
        edPayments->SetResult(true);
        for (TSEdit* e : {edSales, edRents, edPayments})
            e->OnEnterDetail = [this](TSEdit* sender) { GetDetails(m->soLineDetails, sender); };
        SetDetailKey(edSales, u"C1,1a"_s);
        SetDetailKey(edRents, u"C1,6"_s);
        SetDetailKey(edPayments, u"C1,32a"_s, m->ceOverpaid);
        page->SetupCalcLayer();
        ShowActive(page.get());
    }

    // Opens the edit's rows (its detail request) and acts in the dialog.
    void Details(TSEdit* edit, const std::function<void(TFmDgLineDetails&)>& act)
    {
        InDialog<TFmDgLineDetails>(act, [edit] { edit->EnterDetail(); });
    }

    static void AddRow(TFmDgLineDetails& d, const QString& description, const QString& amount)
    {
        d.sbInsert->click();
        const int row = d.Grid->rowCount() - 1;
        d.Grid->item(row, 0)->setText(description);
        d.Grid->item(row, 1)->setText(amount);
    }

    std::string DetailRows(const QString& key) const
    {
        const TCalcSchedule* rows = LineDetailRows(m->soLineDetails, key);
        return rows ? Rows(rows) : "(no row for the key)";
    }

    std::unique_ptr<TDmLinesTest> m;
    std::unique_ptr<TLinesPage> page;
    TSEdit* edSales = nullptr;
    TSEdit* edRents = nullptr;
    TSEdit* edPayments = nullptr;
    TMessageCatcher caught;
};

TEST_F(LineDetailsTest, RowsEnteredBecomeTheLineAndMarkIt)
{
    m->ceRents->SetText(u"700"_s);
    Details(edSales, [](TFmDgLineDetails& d) {
        EXPECT_EQ(d.windowTitle(), u"Line Details - 1a  Gross receipts or sales"_s);
        EXPECT_EQ(d.Grid->rowCount(), 0) << "a line without rows opens empty";
        EXPECT_TRUE(d.cbPrint->isChecked()) << "new rows print unless the preparer says not";
        AddRow(d, u"Retail sales"_s, u"1,200,000"_s);
        AddRow(d, u"Service contracts"_s, u"35000"_s);
        EXPECT_EQ(d.lbTotal->text(), u"1,235,000"_s);
        EXPECT_EQ(d.Grid->item(0, 1)->text(), u"1,200,000"_s) << "amounts show their separators";
        EXPECT_TRUE(d.Grid->item(0, 1)->textAlignment() & Qt::AlignRight);
        d.sbOkay->click();
    });
    EXPECT_EQ(m->ceSales->Text(), u"1235000"_s);
    EXPECT_EQ(edSales->text(), u"1,235,000"_s);
    EXPECT_EQ(Rows(m->soLineDetails), "C1,1a|Y|||");
    EXPECT_EQ(DetailRows(u"C1,1a"_s), "Retail sales|1200000 / Service contracts|35000");
    EXPECT_TRUE(edSales->font().bold()) << "the preparer sees the line is itemized";
    EXPECT_TRUE(edSales->IsResult()) << "the rows' total is no entry";
    EXPECT_TRUE(edSales->isReadOnly());
    EXPECT_EQ(edSales->focusPolicy(), Qt::StrongFocus) << "the detail key still reaches the rows";
    EXPECT_FALSE(edRents->font().bold());
    EXPECT_FALSE(edRents->IsResult());
    EXPECT_EQ(m->ceRents->Text(), u"700"_s) << "another line keeps what was typed";

    // The rows come back as they were kept, and a change of them is the line's.
    Details(edSales, [](TFmDgLineDetails& d) {
        ASSERT_EQ(d.Grid->rowCount(), 2);
        EXPECT_EQ(d.Grid->item(1, 0)->text(), u"Service contracts"_s);
        d.Grid->item(1, 1)->setText(u"40000"_s);
        d.sbOkay->click();
    });
    EXPECT_EQ(m->ceSales->AsAmount(), 1240000);
    EXPECT_EQ(m->soLineDetails->RowCount(), 1) << "one row per line";
}

TEST_F(LineDetailsTest, CancelAndEmptyOkChangeNothing)
{
    m->ceSales->SetText(u"5000"_s);
    edSales->UpdateFromElement();
    struct TCase {
        const char* Name;
        bool AddRows;
        bool Ok;
    };
    for (const TCase& c : {TCase{"rows typed, then Cancel", true, false}, TCase{"opened and cancelled", false, false},
                           TCase{"opened, OK without rows", false, true}}) {
        SCOPED_TRACE(c.Name);
        Details(edSales, [&](TFmDgLineDetails& d) {
            if (c.AddRows)
                AddRow(d, u"Retail sales"_s, u"900"_s);
            d.Grid->setCurrentCell(0, 0);
            PressKey(d.Grid, Qt::Key_Return);
            (c.Ok ? d.sbOkay : d.sbCancel)->click();
        });
        EXPECT_EQ(m->soLineDetails->RowCount(), 0) << "no row for the key";
        EXPECT_EQ(m->ceSales->Text(), u"5000"_s) << "the typed amount stays";
        EXPECT_FALSE(edSales->font().bold());
        EXPECT_FALSE(edSales->IsResult());
    }
}

// A line that already holds a typed amount brings it along as its first
// row: itemizing adds to it, never drops it. Left alone, it itemizes nothing.
TEST_F(LineDetailsTest, ATypedAmountIsTheFirstRowOfALineItemized)
{
    m->ceSales->SetText(u"5000"_s);
    edSales->UpdateFromElement();
    Details(edSales, [](TFmDgLineDetails& d) {
        ASSERT_EQ(d.Grid->rowCount(), 1);
        EXPECT_EQ(d.Grid->item(0, 0)->text(), QString());
        EXPECT_EQ(d.Grid->item(0, 1)->text(), u"5,000"_s);
        d.Grid->item(0, 0)->setText(u"Retail sales"_s);
        AddRow(d, u"Freight billed"_s, u"1,200"_s);
        d.sbOkay->click();
    });
    EXPECT_EQ(m->ceSales->AsAmount(), 6200);
    EXPECT_EQ(DetailRows(u"C1,1a"_s), "Retail sales|5000 / Freight billed|1200");

    // A figure the page works out is not seeded; the entry a worked-out
    // line itemizes is.
    m->ceOverpaid->SetText(u"300"_s);
    page->Recalculate(nullptr);
    edPayments->UpdateFromElement();
    Details(edPayments, [](TFmDgLineDetails& d) {
        ASSERT_EQ(d.Grid->rowCount(), 1);
        EXPECT_EQ(d.Grid->item(0, 1)->text(), u"300"_s);
        EXPECT_NE(d.Grid->item(0, 1)->text(), u"400"_s) << "not the payments figure";
        d.sbCancel->click();
    });
}

TEST_F(LineDetailsTest, ABadAmountIsRefusedNamingTheField)
{
    Details(edSales, [&](TFmDgLineDetails& d) {
        AddRow(d, u"Retail sales"_s, u"1,500"_s);
        for (const QString& bad : {u"12x"_s, u"1500.50"_s, u"1,50,0"_s}) {
            d.Grid->item(0, 1)->setText(bad);
            EXPECT_EQ(d.Grid->item(0, 1)->text(), u"1,500"_s) << "the old amount stays for " << bad.toStdString();
        }
        d.sbOkay->click();
    });
    const QStringList said = caught.Take();
    ASSERT_EQ(said.size(), 3);
    for (const QString& message : said)
        EXPECT_TRUE(message.contains(u"\"Amount\" on line 1"_s)) << message.toStdString();
    EXPECT_EQ(m->ceSales->Text(), u"1500"_s);
}

TEST_F(LineDetailsTest, EnterAndTabMoveThroughTheGridWithoutAddingRows)
{
    Details(edSales, [&](TFmDgLineDetails& d) {
        AddRow(d, u"Retail sales"_s, u"100"_s);
        AddRow(d, u"Service contracts"_s, u"200"_s);
        d.Grid->setFocus();
        d.Grid->setCurrentCell(0, 0);
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < 4; ++i) {
            PressKey(d.Grid, Qt::Key_Return);
            seen.emplace_back(d.Grid->currentRow(), d.Grid->currentColumn());
        }
        EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {1, 1}, {1, 1}}));
        EXPECT_EQ(d.Grid->rowCount(), 2) << "moving past the last cell adds no row";
        // Enter in a cell being typed into keeps the entry and goes on.
        d.Grid->setCurrentCell(0, 1);
        d.Grid->editItem(d.Grid->item(0, 1));
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : d.Grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr);
        editor->setText(u"150"_s);
        PressKey(editor, Qt::Key_Return);
        EXPECT_EQ(d.Grid->currentRow(), 1);
        EXPECT_EQ(d.Grid->currentColumn(), 0);
        d.sbOkay->click();
    });
    EXPECT_EQ(DetailRows(u"C1,1a"_s), "Retail sales|150 / Service contracts|200");
}

TEST_F(LineDetailsTest, PrintSettingsAreKeptWithTheRows)
{
    Details(edRents, [](TFmDgLineDetails& d) {
        AddRow(d, u"Dock space"_s, u"18000"_s);
        d.cbPrint->click();
        d.edTitle->setFocus();
        TypeText(d.edTitle, u"Rents received"_s);
        d.cbAtEnd->click();
        d.sbOkay->click();
    });
    EXPECT_EQ(Rows(m->soLineDetails), "C1,6|N|Rents received|E|");
    Details(edRents, [](TFmDgLineDetails& d) {
        EXPECT_FALSE(d.cbPrint->isChecked());
        EXPECT_EQ(d.edTitle->text(), u"Rents received"_s);
        EXPECT_TRUE(d.cbAtEnd->isChecked());
        d.sbCancel->click();
    });
    // The key is the line's whatever its letter case or blanks around it.
    m->soLineDetails->GetSchItem(0, u"Line")->SetText(u" c1,6 "_s);
    EXPECT_EQ(DetailRows(u"C1,6"_s), "Dock space|18000");
}

TEST_F(LineDetailsTest, RowsWithoutAmountsLeaveTheLineBlank)
{
    Details(edSales, [](TFmDgLineDetails& d) {
        AddRow(d, u"Sales to be confirmed"_s, QString());
        EXPECT_EQ(d.lbTotal->text(), u"0"_s);
        d.sbOkay->click();
    });
    EXPECT_EQ(DetailRows(u"C1,1a"_s), "Sales to be confirmed|");
    EXPECT_EQ(m->ceSales->Text(), QString()) << "no amount was given: no zero stands for one";
    EXPECT_TRUE(edSales->IsResult());
}

TEST_F(LineDetailsTest, DeletingTheLastRowGivesTheLineBack)
{
    Details(edSales, [](TFmDgLineDetails& d) {
        AddRow(d, u"Retail sales"_s, u"900"_s);
        d.sbOkay->click();
    });
    ASSERT_TRUE(edSales->IsResult());
    TMessageRecorder answers;
    answers.Answers = {mrYes};
    Details(edSales, [](TFmDgLineDetails& d) {
        d.Grid->setCurrentCell(0, 0);
        d.sbDelete->click();
        d.sbOkay->click();
    });
    EXPECT_EQ(m->soLineDetails->RowCount(), 0) << "the key's row goes with its last row";
    EXPECT_EQ(m->ceSales->Text(), QString()) << "the total the rows made is gone with them";
    EXPECT_FALSE(edSales->font().bold());
    EXPECT_FALSE(edSales->IsResult()) << "the line takes an entry again";
    EXPECT_FALSE(edSales->isReadOnly());
}

TEST_F(LineDetailsTest, AFigureThatSumsTheLineSendsTheTotalToTheLine)
{
    Details(edPayments, [](TFmDgLineDetails& d) {
        AddRow(d, u"Overpayment of 2022"_s, u"2,500"_s);
        d.sbOkay->click();
    });
    EXPECT_EQ(m->ceOverpaid->AsAmount(), 2500);
    EXPECT_EQ(m->cePayments->AsAmount(), 2600) << "the figure is worked out again, not overwritten";
    EXPECT_TRUE(edPayments->font().bold());
    // The mark goes and the figure stays a figure.
    m->soLineDetails->Clear();
    CheckDetails(m->soLineDetails, edPayments);
    EXPECT_FALSE(edPayments->font().bold());
    EXPECT_TRUE(edPayments->IsResult());
}

// The rows a new year keeps have lost their amounts while the line holds
// what the year carried (last year's overpayment credited): OK with the rows
// still without an amount leaves that amount; a line the rows' amounts had
// made goes blank once they are cleared.
TEST_F(LineDetailsTest, OkWithoutAmountsKeepsAnAmountTheRowsDidNotMake)
{
    struct TCase {
        const char* Name;
        const char* RowAmount;  // what the kept row holds before the dialog
        const char* Expected;   // the line after OK
    };
    for (const TCase& c : {TCase{"rolled over: the row kept without its amount", "", "1500"},
                           TCase{"the row's amount cleared in the dialog", "1500", ""}}) {
        SCOPED_TRACE(c.Name);
        m->soLineDetails->Clear();
        const int row = m->soLineDetails->AddRow();
        m->soLineDetails->GetSchItem(row, u"Line")->SetText(u"C1,32a"_s);
        TCalcSchedule* rows = m->soLineDetails->GetEmbSch(row, 0);
        rows->AddRow();
        rows->GetSchItem(0, u"Description")->SetText(u"Overpayment credited from the prior year"_s);
        rows->GetSchItem(0, u"Amount")->SetText(QString::fromLatin1(c.RowAmount));
        m->ceOverpaid->SetText(u"1500"_s);
        page->Recalculate(nullptr);
        edPayments->UpdateFromElement();
        Details(edPayments, [](TFmDgLineDetails& d) {
            ASSERT_EQ(d.Grid->rowCount(), 1);
            d.Grid->item(0, 1)->setText(QString());
            d.sbOkay->click();
        });
        EXPECT_EQ(m->ceOverpaid->Text(), QString::fromLatin1(c.Expected));
        EXPECT_EQ(DetailRows(u"C1,32a"_s), "Overpayment credited from the prior year|") << "the row is kept";
    }
}

TEST_F(LineDetailsTest, MarksFollowTheTable)
{
    const int row = m->soLineDetails->AddRow();
    m->soLineDetails->GetSchItem(row, u"Line")->SetText(u"C1,6"_s);
    CheckDetails(m->soLineDetails, edRents);
    EXPECT_FALSE(edRents->font().bold()) << "a key's row without rows itemizes nothing";
    TCalcSchedule* rows = m->soLineDetails->GetEmbSch(row, 0);
    rows->AddRow();
    CheckDetails(m->soLineDetails, edRents);
    EXPECT_FALSE(edRents->font().bold()) << "an empty row itemizes nothing either";
    rows->GetSchItem(0, u"Description")->SetText(u"Dock space"_s);
    for (TSEdit* e : {edSales, edRents})
        CheckDetails(m->soLineDetails, e);
    EXPECT_TRUE(edRents->font().bold());
    EXPECT_TRUE(edRents->IsResult());
    EXPECT_FALSE(edSales->font().bold());
    auto* keyless = new TSEdit(page.get());
    CheckDetails(m->soLineDetails, keyless);
    EXPECT_FALSE(keyless->font().bold());
    EXPECT_FALSE(GetDetails(m->soLineDetails, keyless)) << "an edit without a key opens nothing";
}

}  // namespace
