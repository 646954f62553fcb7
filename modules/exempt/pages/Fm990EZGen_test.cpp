// The Form 990-EZ general information page, over the demo food bank filing
// the short form.
#include "modules/exempt/pages/Fm990EZGen.h"

#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test marks the return as filing 990-EZ, rebuilds the forms menu and turns to the short-form
// page from the demographics return-type page.
class EZGeneralInfoPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        N = DmNClc;
        // The short form is chosen before the menu is rebuilt, so the rebuilt menu is built for
        // the 990-EZ return.
        N->ceFile990EZ->SetText(u"Y"_s);
        Bed.Demo.Return().RedoFormsMenu();
        Turn();
    }
    void Turn()
    {
        Page = dynamic_cast<Tfm990EZGen*>(Bed.TurnFrom(Bed.Forms().DemoType, Bed.Forms().GenInfoZ));
        ASSERT_NE(Page, nullptr) << "the 990-EZ general information page is not the module's own";
    }

    TPageBed Bed;
    // Collects the messages the page raises during a test, so they can be checked.
    TMessageCatcher Caught;
    Tfm990EZGen* Page = nullptr;
    TDmNClc* N = nullptr;
};

TEST_F(EZGeneralInfoPage, CaptionsShowTheGrossReceiptsThresholdWithItsSeparator)
{
    EXPECT_EQ(Page->lbYear->text(), u"2024"_s);
    // $50,000 is the multi-year threshold from GetGRAvgThresholds, formatted with its thousands
    // separator.
    EXPECT_EQ(Page->lbRecTest->text(), u"Are gross receipts normally more than $50,000?  (Gross receipts test):"_s);
    EXPECT_EQ(Page->lbFileAnyway->text(),
              u"Return not required if gross receipts normally less than $50,000.  File anyway?"_s);
    EXPECT_EQ(Page->cmExempt->Value(), u"501(c)(3)"_s);
    EXPECT_EQ(Page->findChild<TSEdit*>(u"SEdit5"_s)->text(), u"Maria Alvarez"_s);
    // 36 is the value passed in the constructor; InsContext is not set in the page's shown code.
    EXPECT_EQ(Page->HelpContext, 36);
    EXPECT_EQ(Page->InsContext, 9005);
    // The short form has no filers of these two statuses.
    QStringList codes;
    // section(' ', 0, 0) keeps the text before the first space, e.g. "501(c)(3) - Charitable..."
    // gives "501(c)(3)".
    for (int i = 0; i < Page->cmExempt->count(); ++i)
        codes << Page->cmExempt->itemText(i).section(u' ', 0, 0);
    // This page builds its list with ExemptStatusItems(false).
    EXPECT_FALSE(codes.contains(u"501(c)(28)"_s));
    EXPECT_FALSE(codes.contains(u"501(c)(29)"_s));
    EXPECT_TRUE(codes.contains(u"501(c)(27)"_s));
    EXPECT_TRUE(codes.contains(u"4947(a)(1)"_s));
}

TEST_F(EZGeneralInfoPage, StatusChangeRebuildsTheFormsMenuOnlyWhenScheduleAComesOrGoes)
{
    struct TStep {
        const char16_t* Picked;
        int Rebuilds;
    };
    // 501(e) files Schedule A as 501(c)(3) does: coming from 501(c)(4) it
    // brings the Schedule A pages back.
    const TStep steps[] = {{u"4947(a)(1) ", 0}, {u"501(c)(4) ", 1}, {u"501(c)(6) ", 1}, {u"501(e) ", 2}, {u"501(c)(3) ", 2}};
    TMenuRebuilds rebuilds;
    for (const TStep& step : steps) {
        SCOPED_TRACE(QString::fromUtf16(step.Picked).toStdString());
        Bed.Pick(Page->cmExempt, QString::fromUtf16(step.Picked));
        // The item text is the code plus a space while the element holds the bare code, so a space
        // is appended before comparing.
        EXPECT_EQ(N->ceGenExemptStatus->Text() + u' ', QString::fromUtf16(step.Picked));
        EXPECT_EQ(rebuilds.Count(), step.Rebuilds);
        EXPECT_EQ(Bed.InFormsMenu(Bed.Forms().InputSchA1), Bed.Forms().IsSchAInUse());
    }
}

TEST_F(EZGeneralInfoPage, A527OrganizationHasNoGroupExemptionNumber)
{
    N->ceGen4Gen->SetText(u"1234"_s);
    Turn();
    ASSERT_TRUE(Page->SEdit4->isEnabled());
    Bed.Pick(Page->cmExempt, u"527 "_s);
    // The pick of 527 runs cmExemptChange, which clears the edit and thus ceGen4Gen.
    EXPECT_EQ(N->ceGen4Gen->Text(), QString());
    EXPECT_FALSE(Page->SEdit4->isEnabled());
    Bed.Pick(Page->cmExempt, u"501(c)(7) "_s);
    EXPECT_TRUE(Page->SEdit4->isEnabled());

    // A 527 return opened again keeps what it holds, and the number stays closed.
    N->ceGenExemptStatus->SetText(u"527"_s);
    N->ceGen4Gen->SetText(u"0999"_s);
    Turn();
    EXPECT_EQ(N->ceGen4Gen->Text(), u"0999"_s);
    EXPECT_FALSE(Page->SEdit4->isEnabled());
}

TEST_F(EZGeneralInfoPage, GrossReceiptsTestDecidesTheFileAnywayAnswers)
{
    struct TCase {
        const char16_t* AtTurn;   // the test's answer when the page is opened
        const char16_t* Later;    // its answer after the figures changed on the page
        bool Enabled;             // the file-anyway answers afterwards
        bool Kept;                // the preparer's file-anyway answers still there
    };
    // Only "No" then "Yes" turns the answer to "Yes" before the preparer, so it is the one case
    // that loses the file-anyway answers.
    const TCase cases[] = {
        {u"No", u"No", true, true},
        {u"No", u"Yes", false, false},
        {u"Yes", u"No", true, true},
        // Opened as it was stored: nothing is taken away by looking.
        {u"Yes", u"Yes", false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.AtTurn).toStdString() + " then " + QString::fromUtf16(c.Later).toStdString());
        N->ceGenRecTest->SetText(QString::fromUtf16(c.AtTurn));
        N->ceGenRecFile->SetText(u"Y"_s);
        N->ceGenNoData->SetText(u"Y"_s);
        Turn();
        EXPECT_EQ(Page->QoCheckBox6->isEnabled(), QStringView(c.AtTurn) == u"No");
        EXPECT_TRUE(Page->QoCheckBox6->isChecked());

        // The gross receipts dialog closes with new figures.
        N->ceGenRecTest->SetText(QString::fromUtf16(c.Later));
        // ForceUpdate writes the new answer into SEdit16, whose textChanged runs SEdit16Change
        // just as after the dialog.
        Page->ForceUpdate();
        EXPECT_EQ(Page->SEdit16->text(), QString::fromUtf16(c.Later));
        for (QWidget* box : std::initializer_list<QWidget*>{Page->QoCheckBox6, Page->QoCheckBox8, Page->QoCheckBox9})
            EXPECT_EQ(box->isEnabled(), c.Enabled) << box->objectName().toStdString();
        EXPECT_EQ(N->ceGenRecFile->Text(), c.Kept ? u"Y"_s : QString());
        EXPECT_EQ(N->ceGenNoData->Text(), c.Kept ? u"Y"_s : QString());
        EXPECT_EQ(Page->QoCheckBox6->isChecked(), c.Kept);
        EXPECT_EQ(Page->QoCheckBox9->isChecked(), c.Kept);
    }
}

TEST_F(EZGeneralInfoPage, GrossReceiptsDialogDecidesTheTestAndCancelLeavesAllAsItWas)
{
    struct TCase {
        const char* Name;
        bool Ok;
        QString Test;      // the test's answer afterwards
        QString FileAnyway;
    };
    const TCase cases[] = {
        {"figures above the limit, OK", true, u"Yes"_s, QString()},
        {"figures above the limit, cancelled", false, u"No"_s, u"Y"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Three years of 20000 stay under the limit, so CalcGrossReceipts derives "No", as the
        // ASSERT below checks before the dialog opens.
        for (TCalcElement* year : {N->ceGenGrossRec1, N->ceGenGrossRec2, N->ceGenGrossRec3})
            year->SetText(u"20000"_s);
        N->CalcGrossReceipts();
        N->ceGenRecFile->SetText(u"Y"_s);
        Turn();
        ASSERT_EQ(Page->SEdit16->text(), u"No"_s);
        ASSERT_TRUE(Page->QoCheckBox6->isEnabled());

        // The driver runs this body when the dialog shows and counts each showing in Shown.
        TDialogDriver driver([&](TQoDialog* dialog) {
            for (const char16_t* name : {u"SEdit1", u"SEdit2", u"SEdit3"}) {
                auto* edit = dialog->findChild<TSEdit*>(QString::fromUtf16(name));
                ASSERT_NE(edit, nullptr);
                TPageBed::Type(edit, u"90000"_s);
            }
            dialog->findChild<QPushButton*>(c.Ok ? u"bbOK"_s : u"bbCancel"_s)->click();
        });
        TPageBed::Click(Page->sbEIC);
        EXPECT_EQ(driver.Shown, 1);
        // Cancel leaves the year figures, the test answer and the file-anyway answer exactly as
        // they were before the click.
        EXPECT_EQ(N->ceGenGrossRec1->Text(), c.Ok ? u"90000"_s : u"20000"_s);
        EXPECT_EQ(N->ceGenRecTest->Text(), c.Test);
        EXPECT_EQ(Page->SEdit16->text(), c.Test);
        EXPECT_EQ(N->ceGenRecFile->Text(), c.FileAnyway);
        EXPECT_EQ(Page->QoCheckBox6->isEnabled(), c.Test == u"No"_s);
    }
}

TEST_F(EZGeneralInfoPage, OtherMethodOfAccountingIsSpecifiedOnlyForOther)
{
    N->ceGenMeth->SetText(u"A"_s);
    N->ceGenMethOther->SetText(u"Modified"_s);
    Turn();
    EXPECT_FALSE(Page->SEdit20->isEnabled());
    EXPECT_EQ(N->ceGenMethOther->Text(), u"Modified"_s) << "opening the page erases nothing";

    // The "Other\tO" item maps the shown text to the stored code "O".
    Bed.Pick(Page->cmMethod, u"Other"_s);
    ASSERT_EQ(N->ceGenMeth->Text(), u"O"_s);
    EXPECT_TRUE(Page->SEdit20->isEnabled());
    // This second pick comes after the first load, so cmMethodChange clears SEdit20 and
    // ceGenMethOther.
    Bed.Pick(Page->cmMethod, u"Cash"_s);
    ASSERT_EQ(N->ceGenMeth->Text(), u"C"_s);
    EXPECT_FALSE(Page->SEdit20->isEnabled());
    EXPECT_EQ(N->ceGenMethOther->Text(), QString());
    EXPECT_EQ(Page->SEdit20->text(), QString());
}

TEST_F(EZGeneralInfoPage, OtherKindOfOrganizationIsNamedOnlyForOther)
{
    N->ceGenOrgType->SetText(u"Other"_s);
    Turn();
    EXPECT_TRUE(Page->SEdit1->isEnabled());
    // The edit for another kind follows ceGenOrgType through Recalculate, as cmType has no change
    // handler.
    Bed.Pick(Page->cmType, u"Corporation"_s);
    ASSERT_EQ(N->ceGenOrgType->Text(), u"Corporation"_s);
    EXPECT_FALSE(Page->SEdit1->isEnabled());
    Bed.Pick(Page->cmType, u"Other"_s);
    EXPECT_TRUE(Page->SEdit1->isEnabled());
}

}  // namespace
