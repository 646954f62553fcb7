// Form 1125-E's entry page: officers are listed on it, each cell checked as
// the preparer leaves it, and their compensation makes the form's lines.
#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Fm1125EPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CreateFederalForms();
        RegisterFedFormPages();
        FPrevious = SetEntryMessageHook([this](QWidget*, const QString& message) { Messages << message; });
        Made.reset(FindClass(u"TFmFed1125E"_s)(nullptr));
        Form = dynamic_cast<TFmFedForm*>(Made.get());
        ASSERT_NE(Form, nullptr);
        Form->PageCreate();
        Form->Binding().SetupCalcLayer();
        Grid = Form->findChild<TQoGrid*>(u"grso1125E"_s);
        Add = Form->findChild<QAbstractButton*>(u"bbAddso1125E"_s);
    }
    void TearDown() override
    {
        if (Form)
            Form->Binding().ReleaseCalcLayer();
        Made.reset();
        SetEntryMessageHook(FPrevious);
        UnRegisterFedFormPages();
        FreeFederalForms();
    }
    // Types into a cell as the preparer does (the grid's edit committed).
    void Type(int row, const QString& column, const QString& text)
    {
        const int c = int(Grid->ColumnNames().indexOf(column));
        ASSERT_GE(c, 0) << column.toStdString();
        Grid->item(row, c)->setText(text);
    }
    QString Cell(int row, const char16_t* column) const
    {
        return Dm1125A->so1125E->GetSchItem(row, QStringView(column))->Text();
    }

    std::unique_ptr<QWidget> Made;
    TFmFedForm* Form = nullptr;
    TQoGrid* Grid = nullptr;
    QAbstractButton* Add = nullptr;
    QStringList Messages;
    TEntryMessageHook FPrevious;
};

TEST_F(Fm1125EPage, OfficersListedMakeLinesTwoAndFour)
{
    ASSERT_NE(Grid, nullptr) << "line 1's list of officers";
    ASSERT_NE(Add, nullptr);
    EXPECT_EQ(Grid->ColumnNames(), TDm1125A::OfficerColumns());
    Add->click();
    Add->click();
    ASSERT_EQ(Dm1125A->so1125E->RowCount(), 2);
    Type(0, u"Name"_s, u"Ada Marsh"_s);
    Type(0, u"SSN"_s, u"212-55-4821"_s);
    Type(0, u"TimePct"_s, u"100"_s);
    Type(0, u"CommonPct"_s, u"60"_s);
    Type(0, u"Compensation"_s, u"$80,000"_s);
    Type(1, u"Name"_s, u"Ben Oduya"_s);
    Type(1, u"SSN"_s, u"219447310"_s);
    Type(1, u"TimePct"_s, u"50"_s);
    Type(1, u"PreferredPct"_s, u"12.5"_s);
    Type(1, u"Compensation"_s, u"60000"_s);
    EXPECT_EQ(Messages, QStringList());
    EXPECT_EQ(Cell(0, u"Compensation"), u"80000"_s);
    EXPECT_EQ(Cell(1, u"SSN"), u"219447310"_s);
    EXPECT_EQ(Cell(1, u"PreferredPct"), u"12.5"_s);
    Dm1125A->ce1125ELine3->SetText(u"20000"_s);
    Dm1125A->CalculateAllSchedules(nullptr);
    EXPECT_EQ(Dm1125A->ce1125ELine2->Text(), u"140000"_s);
    EXPECT_EQ(Dm1125A->ce1125ELine4->Text(), u"120000"_s);
}

TEST_F(Fm1125EPage, ABadEntryIsRefusedNamingItsFieldAndTheCellKeepsItsValue)
{
    ASSERT_NE(Grid, nullptr);
    Add->click();
    Add->click();
    const struct {
        const char16_t* Column;
        const char16_t* Kept;
        const char16_t* Typed;
        const char16_t* Field;  // what the message names: the form's column
    } cases[] = {
        {u"SSN", u"212-55-4821", u"212-55-482", u"(b) Social security number"},
        {u"SSN", u"212-55-4821", u"212-55-48211", u"(b) Social security number"},
        {u"SSN", u"212-55-4821", u"21A-55-4821", u"(b) Social security number"},
        {u"TimePct", u"100", u"100.5", u"(c) Percent of time devoted to business"},
        {u"CommonPct", u"60", u"-1", u"(d) Percent of common stock owned"},
        {u"PreferredPct", u"12.5", u"half", u"(e) "},
        {u"Compensation", u"80000", u"-500", u"(f) Amount of compensation"},
        {u"Compensation", u"80000", u"(500)", u"(f) Amount of compensation"},
        {u"Compensation", u"80000", u"eighty", u"(f) "},
    };
    for (const auto& c : cases) {
        const QString column = QString::fromUtf16(c.Column);
        SCOPED_TRACE(column.toStdString() + " " + QString::fromUtf16(c.Typed).toStdString());
        Type(1, column, QString::fromUtf16(c.Kept));
        ASSERT_EQ(Messages, QStringList()) << "the form takes " << QString::fromUtf16(c.Kept).toStdString();
        Type(1, column, QString::fromUtf16(c.Typed));
        EXPECT_EQ(Cell(1, c.Column), QString::fromUtf16(c.Kept)) << "the entry before stays";
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.front().contains(QString::fromUtf16(c.Field))) << Messages.front().toStdString();
        EXPECT_TRUE(Messages.front().contains(u"2"_s)) << "the officer's line";
        Messages.clear();
    }
    EXPECT_TRUE(Dm1125A->so1125E->GetSchItem(0, u"SSN")->IsEmpty()) << "the other officer untouched";
}

TEST(Dm1125AOfficers, TheFormTakesWhatItsColumnsHold)
{
    const struct {
        const char16_t* Column;
        const char16_t* Entry;
        bool Taken;
    } cases[] = {
        {u"SSN", u"123-45-6789", true},   {u"SSN", u"123456789", true},    {u"SSN", u"", true},
        {u"SSN", u"12345678", false},     {u"SSN", u"1234567890", false},  {u"SSN", u"123-45-678X", false},
        {u"TimePct", u"0", true},         {u"TimePct", u"100", true},      {u"CommonPct", u"33.33", true},
        {u"CommonPct", u"100.01", false}, {u"PreferredPct", u"-2", false}, {u"PreferredPct", u"5%", false},
        {u"Compensation", u"0", true},    {u"Compensation", u"90000", true}, {u"Compensation", u"-1", false},
        {u"Name", u"Ada Marsh", true},
    };
    for (const auto& c : cases) {
        const QString problem = TDm1125A::OfficerEntryProblem(3, QString::fromUtf16(c.Column), QString::fromUtf16(c.Entry));
        EXPECT_EQ(problem.isEmpty(), c.Taken) << QString::fromUtf16(c.Column).toStdString() << " "
                                              << QString::fromUtf16(c.Entry).toStdString() << ": "
                                              << problem.toStdString();
        if (!c.Taken)
            EXPECT_TRUE(problem.startsWith(u"Form 1125-E, officer 4, ("_s)) << problem.toStdString();
    }
}

}  // namespace
