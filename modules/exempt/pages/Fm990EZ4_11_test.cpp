// Form 990-EZ page 4 (Part VI) of the demo food bank, filed as a 990-EZ.
#include "modules/exempt/pages/Fm990EZ4_11.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/pages/SchUpdater.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The host may hold its pages in a window of their own: the preparer's
// entries need it shown and active.
void ShowPage(QWidget* page)
{
    if (page && !page->isActiveWindow())
        ShowActive(page->window());
}

const char16_t* const kEmployeeInputs[] = {u"SEdit26", u"SEdit29", u"SEdit27", u"SEdit23", u"SEdit24",
                                           u"SEdit25", u"SEdit28", u"SEdit1",  u"cmState2", u"SEdit2"};
const char16_t* const kContractorInputs[] = {u"SEdit10", u"SEdit11", u"SEdit12", u"cmState",
                                             u"edZip",   u"SEdit13", u"SEdit14"};

class Form990EZPage4 : public ::testing::Test {
protected:
    void SetUp() override
    {
        DmNClc->ceFile990EZ->SetText(u"Y"_s);
        DmNClc->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        DmNClc->RecalcAll();
        Turn();
    }
    void Turn()
    {
        Bed.Turn(Bed.Forms().InputZ3);
        Page = dynamic_cast<TFm990EZ4_11*>(Bed.Turn(Bed.Forms().InputZ4));
        ShowPage(Page);
        ASSERT_NE(Page, nullptr);
    }
    QWidget* Control(const char16_t* name) { return Bed.Control<QWidget>(QString::fromUtf16(name)); }
    TQoCheckBox* Box(const char16_t* name) { return Bed.Control<TQoCheckBox>(QString::fromUtf16(name)); }
    TRkTabbedListBox* List(const char16_t* name) { return Bed.Control<TRkTabbedListBox>(QString::fromUtf16(name)); }
    void Enter(const char16_t* name, const QString& text)
    {
        auto* edit = Bed.Control<TSEdit>(QString::fromUtf16(name));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        TypeText(edit, text);
        PressKey(edit, Qt::Key_Tab);
    }
    void ExpectInputs(const char16_t* const* names, int count, bool enabled, const char* when)
    {
        SCOPED_TRACE(when);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(Control(names[i])->isEnabled(), enabled) << QString::fromUtf16(names[i]).toStdString();
    }

    // Outlives the host, whose closing may still refuse an entry.
    TMessageCatcher Messages;
    TPageBed Bed;
    TFm990EZ4_11* Page = nullptr;
};

TEST_F(Form990EZPage4, NoEmployeesClosesTheListAndEveryFieldOfTheEmployee)
{
    DmNClc->ceezNoEmployees->SetText(QString());
    Turn();
    Control(u"bbAdd")->setFocus();
    static_cast<QPushButton*>(Control(u"bbAdd"))->click();
    ASSERT_GE(List(u"ls")->currentRow(), 0);
    ExpectInputs(kEmployeeInputs, std::size(kEmployeeInputs), true, "a line selected");

    Box(u"QoCheckBox7")->click();
    ASSERT_TRUE(DmNClc->ceezNoEmployees->AsBoolean());
    for (const char16_t* name : {u"bbAdd", u"bbDelete", u"ls", u"QoCheckBox2"})
        EXPECT_FALSE(Control(name)->isEnabled()) << QString::fromUtf16(name).toStdString();
    ExpectInputs(kEmployeeInputs, std::size(kEmployeeInputs), false, "none, a line selected");
    Turn();
    ExpectInputs(kEmployeeInputs, std::size(kEmployeeInputs), false, "none, at page turn");
    EXPECT_FALSE(Control(u"ls")->isEnabled());

    Box(u"QoCheckBox7")->click();
    EXPECT_TRUE(Control(u"ls")->isEnabled());
    ExpectInputs(kEmployeeInputs, std::size(kEmployeeInputs), List(u"ls")->currentRow() >= 0, "unchecked");
}

TEST_F(Form990EZPage4, WithoutEmployeesNoFieldTakesAnEntry)
{
    TCalcSchedule* employees = DmNClc->soKeyEmpEZ;
    while (employees->RowCount() > 0)
        employees->DeleteRecord(0);
    DmNClc->ceezNoEmployees->SetText(QString());
    Turn();
    ExpectInputs(kEmployeeInputs, std::size(kEmployeeInputs), false, "an empty list");
    EXPECT_EQ(employees->RowCount(), 0) << "showing the page adds no row";
}

TEST_F(Form990EZPage4, NoContractorsClosesTheContractorList)
{
    DmNClc->ceezNoContractors->SetText(u"Y"_s);
    Turn();
    for (const char16_t* name : {u"Button1", u"Button2", u"lsContractor"})
        EXPECT_FALSE(Control(name)->isEnabled()) << QString::fromUtf16(name).toStdString();
    ExpectInputs(kContractorInputs, std::size(kContractorInputs), false, "none at page turn");
    Box(u"QoCheckBox1")->click();
    EXPECT_FALSE(DmNClc->ceezNoContractors->AsBoolean());
    EXPECT_TRUE(Control(u"Button1")->isEnabled());
}

TEST_F(Form990EZPage4, ANewContractorIsABusinessListedByNameAndCompensation)
{
    DmNClc->ceezNoContractors->SetText(QString());
    Turn();
    TCalcSchedule* contractors = DmNClc->soContractor;
    const int before = contractors->RowCount();
    static_cast<QPushButton*>(Control(u"Button1"))->click();
    ASSERT_EQ(contractors->RowCount(), before + 1);
    EXPECT_EQ(contractors->GetSchItem(before, u"TypeOfName")->Text(), u"Business Name:"_s);
    EXPECT_EQ(contractors->GetSchItem(before, u"Name")->Text(), u"Name"_s);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cmBusName"_s)->currentText(), u"Business Name:"_s);
    Enter(u"SEdit10", u"Pinecrest Logistics LLC"_s);
    Enter(u"SEdit14", u"184500"_s);
    EXPECT_EQ(contractors->GetSchItem(before, u"Comp")->Text(), u"184500"_s);
    const QString line = List(u"lsContractor")->item(before)->text();
    EXPECT_EQ(line.section(u'\t', 0, 0), u"Pinecrest Logistics LLC"_s);
    EXPECT_EQ(line.section(u'\t', 1).trimmed().remove(u','), u"184500"_s);
    // A ZIP code of four digits is refused; the row keeps what it had.
    Enter(u"edZip", u"1234"_s);
    EXPECT_TRUE(contractors->GetSchItem(before, u"Zip")->Text().isEmpty());
    EXPECT_FALSE(Messages.Take().isEmpty());
    Enter(u"edZip", u"75201"_s);
    EXPECT_EQ(contractors->GetSchItem(before, u"Zip")->Text(), u"75201"_s);
}

TEST_F(Form990EZPage4, QuestionsAreForCharitiesAndTrustsOnly)
{
    const struct {
        const char16_t* Status;
        bool Asked;
    } cases[] = {{u"501(c)(3)", true}, {u"4947(a)(1)", true}, {u"501(c)(4)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Status).toStdString());
        DmNClc->ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        DmNClc->ceezTransToNonchar->SetText(u"Y"_s);
        Turn();
        for (const char16_t* name :
             {u"QoCheckBox3", u"QoCheckBox4", u"QoCheckBox5", u"QoCheckBox6", u"QoCheckBox8", u"QoCheckBox9"})
            EXPECT_EQ(Control(name)->isEnabled(), c.Asked) << QString::fromUtf16(name).toStdString();
        EXPECT_EQ(Control(u"QoCheckBox10")->isEnabled(), c.Asked) << "the 527 question";
        if (c.Asked) {
            Box(u"QoCheckBox9")->click();
            EXPECT_FALSE(Control(u"QoCheckBox10")->isEnabled());
            EXPECT_FALSE(Control(u"QoCheckBox11")->isEnabled());
        }
    }
}

TEST_F(Form990EZPage4, TheScheduleAAnswerFollowsTheScheduleAModule)
{
    const bool inUse = Bed.Forms().IsSchAInUse();
    EXPECT_EQ(Box(u"QoCheckBox13")->isChecked(), inUse);
    EXPECT_EQ(Box(u"QoCheckBox12")->isChecked(), !inUse);
    Box(u"QoCheckBox13")->click();
    Box(u"QoCheckBox12")->click();
    EXPECT_EQ(Box(u"QoCheckBox13")->isChecked(), inUse);
    EXPECT_EQ(Box(u"QoCheckBox12")->isChecked(), !inUse);
}

TEST_F(Form990EZPage4, LeavingThePageFreesTheListsAndLateExitsDoNothing)
{
    TFm990EZ4_11* page = Page;
    ASSERT_NE(page->ScheduleUpdater(), nullptr);
    EXPECT_EQ(page->ScheduleUpdater()->SectionCount(), 2);
    Bed.Turn(Bed.Forms().InputZ3);
    EXPECT_EQ(page->ScheduleUpdater(), nullptr);
    page->SEdit26Exit();
    page->SEdit10Exit();
    page->QoCheckBox2Click();
    page->QoCheckBox7Click();
}

TEST_F(Form990EZPage4, AContractorEnteredOnTheForm990PageShowsWhole)
{
    // The contractor table is the 990's too: what its page took is never cut here.
    TCalcSchedule* contractors = DmNClc->soContractor;
    DmNClc->ceezNoContractors->SetText(QString());
    const int row = contractors->AddRow();
    contractors->GetSchItem(row, u"Name")->SetText(u"Lakeshore Facility Services Group"_s.left(30));
    contractors->GetSchItem(row, u"Address")->SetText(u"12500 North Industrial Parkway #4"_s);
    contractors->GetSchItem(row, u"Services")->SetText(u"Refrigeration maintenance/repair"_s);
    contractors->SetCurrent(row);
    Turn();
    ASSERT_EQ(List(u"lsContractor")->currentRow(), row);
    for (const auto& [edit, field] : {std::pair{u"SEdit10", u"Name"}, {u"SEdit11", u"Address"}, {u"SEdit13", u"Services"}})
        EXPECT_EQ(Bed.Control<TSEdit>(QString::fromUtf16(edit))->text(),
                  contractors->GetSchItem(row, QStringView(field))->Text());
}

TEST_F(Form990EZPage4, ReadsLikeTheForm)
{
    Page->resize(1000, 1500);
    QApplication::processEvents();
    Page->grab().save(u"/tmp/p5_ez4.png"_s);
    EXPECT_EQ(Page->HelpContext, 157);
    EXPECT_EQ(Page->InsContext, 9056);
}

}  // namespace
