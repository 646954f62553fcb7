// The Form 990 general information page of the demo food bank.
#include "modules/exempt/pages/Fm990Gen_08.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/PageBed_fixture.h"

#include <QApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test turns to the Form 990 page from the demographics return-type page, on the demo food
// bank as stored.
class GeneralInfoPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        N = DmNClc;
        Turn();
    }
    void Turn()
    {
        Page = dynamic_cast<TFm990Gen_08*>(Bed.TurnFrom(Bed.Forms().DemoType, Bed.Forms().GenInfo));
        ASSERT_NE(Page, nullptr) << "the general information page is not the module's own";
    }
    // Items begin with the code and a space; the element must then hold the bare code.
    void PickStatus(const QString& code)
    {
        Bed.Pick(Page->cmExempt, code + u" "_s);
        ASSERT_EQ(N->ceGenExemptStatus->Text(), code);
    }

    TPageBed Bed;
    TMessageCatcher Caught;
    TFm990Gen_08* Page = nullptr;
    TDmNClc* N = nullptr;
};

TEST_F(GeneralInfoPage, TheFoodBankShowsItsHeadingItems)
{
    EXPECT_EQ(Page->lbYear->text(), u"2024"_s);
    EXPECT_EQ(Page->cmExempt->Value(), u"501(c)(3)"_s);
    EXPECT_EQ(Page->cmExempt->currentText(), u"501(c)(3) - Charitable, Religious, Educational, Scientific, etc."_s);
    EXPECT_EQ(Page->SEdit3->text(), u"1987"_s);
    EXPECT_EQ(Page->findChild<TSEdit*>(u"QoCorpName"_s)->text(), u"Maria Alvarez"_s);
    EXPECT_EQ(Page->findChild<TSEdit*>(u"SEdit5"_s)->text(), u"Maria Alvarez"_s);
    EXPECT_EQ(Page->findChild<TSEdit*>(u"SEdit6"_s)->text(), u"Executive Director"_s);
    EXPECT_EQ(Page->findChild<TSEdit*>(u"SEdit2"_s)->text(), u"www.riversidefoodbank.org"_s);
    EXPECT_EQ(Page->findChild<TQoComboBox*>(u"QoStateComboBox1"_s)->Value(), u"MD"_s);
    EXPECT_EQ(Page->HelpContext, 75);
    EXPECT_EQ(Page->InsContext, 9005);
    // The e-file checks jump to these by name.
    for (const QString& name : {u"cmExempt"_s, u"cbFinal"_s, u"cbGroupY"_s, u"cbAffilY"_s, u"SEdit4"_s, u"SEdit7"_s})
        EXPECT_NE(Page->findChild<QWidget*>(name), nullptr) << name.toStdString();
}

TEST_F(GeneralInfoPage, StatusChangeRebuildsTheFormsMenuOnlyWhenScheduleAComesOrGoes)
{
    // The food bank starts as 501(c)(3), so Schedule A is in the menu before any pick.
    ASSERT_TRUE(Bed.InFormsMenu(Bed.Forms().InputSchA1));
    TMenuRebuilds rebuilds;
    PickStatus(u"4947(a)(1)"_s);
    EXPECT_EQ(rebuilds.Count(), 0) << "a charitable trust files Schedule A as well";

    PickStatus(u"501(c)(4)"_s);
    EXPECT_EQ(rebuilds.Count(), 1);
    EXPECT_FALSE(Bed.InFormsMenu(Bed.Forms().InputSchA1));
    // Entries that leave Schedule A alone rebuild nothing.
    Page->RaiseRecalculate(Page);
    PickStatus(u"501(c)(6)"_s);
    EXPECT_EQ(rebuilds.Count(), 1);

    PickStatus(u"501(e)"_s);
    EXPECT_EQ(rebuilds.Count(), 2);
    EXPECT_TRUE(Bed.InFormsMenu(Bed.Forms().InputSchA1));
}

TEST_F(GeneralInfoPage, A527OrganizationAnswersNoGroupItems)
{
    N->ceGenGroupRet->SetText(u"Y"_s);
    N->ceGenAffilIncl->SetText(u"N"_s);
    N->ceGen4Gen->SetText(u"1234"_s);
    Turn();
    ASSERT_TRUE(Page->SEdit4->isEnabled());

    // The pick clears the four elements; SEdit3 shows the cleared year of formation.
    PickStatus(u"527"_s);
    for (TCalcElement* element : {N->ceGenGroupRet, N->ceGenAffilIncl, N->ceGenYearOfFormation, N->ceGen4Gen})
        EXPECT_EQ(element->Text(), QString()) << element->CalcPath().toStdString();
    for (QWidget* control : std::initializer_list<QWidget*>{Page->cbGroupY, Page->cbGroupN, Page->cbAffilY,
                                                             Page->cbAffilN, Page->SEdit3, Page->SEdit4}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_FALSE(Page->cbGroupY->isChecked());
    EXPECT_EQ(Page->SEdit3->text(), QString());

    PickStatus(u"501(c)(7)"_s);
    for (QWidget* control : std::initializer_list<QWidget*>{Page->cbGroupY, Page->cbGroupN, Page->cbAffilY,
                                                             Page->cbAffilN, Page->SEdit3}) {
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_EQ(Page->SEdit3->text(), QString());
    // The group answer was cleared by the 527 pick, so the group number stays closed after the
    // status changes back.
    EXPECT_FALSE(Page->SEdit4->isEnabled()) << "no group return was answered yet";
}

TEST_F(GeneralInfoPage, OpeningA527ReturnClearsNothingButOffersNoGroupItems)
{
    N->ceGenExemptStatus->SetText(u"527"_s);
    N->ceGenGroupRet->SetText(u"Y"_s);
    N->ceGen4Gen->SetText(u"1234"_s);
    // The status is set directly and the menu rebuilt, so the page opens as a stored 527 return
    // with no pick made.
    Bed.Demo.Return().RedoFormsMenu();
    Turn();
    EXPECT_EQ(N->ceGenGroupRet->Text(), u"Y"_s);
    EXPECT_EQ(N->ceGen4Gen->Text(), u"1234"_s);
    EXPECT_EQ(N->ceGenYearOfFormation->Text(), u"1987"_s);
    EXPECT_FALSE(Page->cbGroupY->isEnabled());
    EXPECT_FALSE(Page->SEdit4->isEnabled());
    EXPECT_FALSE(Page->SEdit3->isEnabled());
}

TEST_F(GeneralInfoPage, GroupAnswersEnableTheExemptionNumberAndTheListOfAffiliates)
{
    struct TCase {
        const char16_t* Group;
        const char16_t* Affiliates;
        bool Number;
        bool List;
    };
    // For example, group "Y" with affiliates unanswered opens the number but not the list, since
    // the list needs an exact "N".
    const TCase cases[] = {
        {u"Y", u"N", true, true},  {u"Y", u"Y", true, false}, {u"Y", u"", true, false},
        {u"N", u"N", false, false}, {u"", u"N", false, false},
    };
    for (const TCase& c : cases) {
        const std::string trace = "group " + QString::fromUtf16(c.Group).toStdString() + ", all included " +
                                  QString::fromUtf16(c.Affiliates).toStdString();
        SCOPED_TRACE(trace);
        // Clicked on the page: the preparer's answers, in the order asked.
        N->ceGenGroupRet->SetText(QString());
        N->ceGenAffilIncl->SetText(QString());
        Page->ForceUpdate();
        // Only the box whose value matches the case is clicked. An empty answer clicks neither
        // box, and the ASSERTs on the elements confirm the stored answers.
        for (TQoCheckBox* box : {Page->cbGroupY, Page->cbGroupN})
            if (box->Value() == QStringView(c.Group))
                Bed.Click(box);
        for (TQoCheckBox* box : {Page->cbAffilY, Page->cbAffilN})
            if (box->Value() == QStringView(c.Affiliates))
                Bed.Click(box);
        ASSERT_EQ(N->ceGenGroupRet->Text(), QString::fromUtf16(c.Group));
        ASSERT_EQ(N->ceGenAffilIncl->Text(), QString::fromUtf16(c.Affiliates));
        EXPECT_EQ(Page->SEdit4->isEnabled(), c.Number);
        EXPECT_EQ(Page->GenLabel13->isEnabled(), c.Number);
        EXPECT_EQ(Page->SEdit7->isEnabled(), c.List);
        EXPECT_EQ(Page->sbFEIN->isEnabled(), c.List);
        EXPECT_EQ(Page->GenLabel6->isEnabled(), c.List);

        // The same from the page turn on.
        Turn();
        EXPECT_EQ(Page->SEdit4->isEnabled(), c.Number);
        EXPECT_EQ(Page->SEdit7->isEnabled(), c.List);
    }
}

TEST_F(GeneralInfoPage, TheListOfIncludedGroupsOpensOnItsTableAndIsMarkedAttached)
{
    // The host's grid dialogs, as the program registers them when it starts.
    RegisterGridDialogClasses();
    // The scope guard unregisters the classes even when an assertion ends the test early.
    const auto unregister = qScopeGuard([] { UnRegisterGridDialogClasses(); });
    N->ceGenGroupRet->SetText(u"Y"_s);
    N->ceGenAffilIncl->SetText(u"N"_s);
    Turn();
    ASSERT_TRUE(Page->sbFEIN->isEnabled());
    EXPECT_EQ(Page->SEdit7->text(), QString());
    TCalcSchedule* groups = N->soAffiliates;
    // Cancel runs first: the row it added is gone afterwards, and SEdit7 stays empty. OK then
    // keeps one row and shows "Attached".
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancelled");
        TDialogDriver driver([&](TQoDialog* dialog) {
            EXPECT_NE(dynamic_cast<TFmDgNameFEIN*>(dialog), nullptr);
            EXPECT_EQ(dialog->windowTitle(), u"Name and EIN of groups to be included in this return"_s);
            const int row = groups->AddRow();
            groups->GetSchItem(row, u"Name")->SetText(u"Riverside Pantry East"_s);
            ok ? dialog->OkClick() : dialog->CancelClick();
        });
        Bed.Click(Page->sbFEIN);
        EXPECT_EQ(driver.Shown, 1) << Caught.Messages.join(u" | "_s).toStdString();
        EXPECT_EQ(groups->RowCount(), ok ? 1 : 0);
        EXPECT_EQ(Page->SEdit7->text(), ok ? u"Attached"_s : QString());
    }
    // After a new turn the marker comes again from soAffiliates through PageTurn's UpdateAttached.
    Turn();
    EXPECT_EQ(Page->SEdit7->text(), u"Attached"_s);
}

TEST_F(GeneralInfoPage, SubordinatesQuestionFollowsTheReturnYear)
{
    TTaxInterface& api = Bed.Demo.Api();
    const int year = api.GetReturnYear().GetAsInt();
    // 2021 is the last year with the affiliates wording; 2022 onward asks about subordinates.
    const std::pair<int, QString> cases[] = {
        {2021, u"Are all affiliates included?"_s},
        {2022, u"Are all subordinates included?"_s},
        {2024, u"Are all subordinates included?"_s},
    };
    for (const auto& [returnYear, caption] : cases) {
        api.SetReturnYear(returnYear);
        Turn();
        EXPECT_EQ(Page->lbSubordinates->text(), caption) << returnYear;
        EXPECT_EQ(Page->lbYear->text(), QString::number(returnYear));
    }
    // EXPECT failures do not end the test, so the demo's year is always restored here.
    api.SetReturnYear(year);
}

TEST_F(GeneralInfoPage, OfficersAddressRefusesABadZipAndOffersTheForeignAddress)
{
    TSEdit* zip = Page->edZip;
    // Too short an entry raises the ZIP message on exit and keeps focus in the edit, so the page
    // cannot be left.
    Bed.Type(zip, u"214"_s);
    EXPECT_EQ(N->ceGenOfficerZip->Text(), u"21401"_s);
    EXPECT_EQ(Caught.Take(), QStringList{u"Invalid ZIP code - Try again"_s});
    EXPECT_EQ(QApplication::focusWidget(), zip);
    // Put right, the entry goes in and the page may be left.
    Bed.Type(zip, u"214031234"_s);
    // Nine digits go in through the 99999-9999 mask as "21403-1234".
    EXPECT_EQ(N->ceGenOfficerZip->Text(), u"21403-1234"_s);

    EXPECT_TRUE(Page->sbForeign->isHidden());
    EXPECT_TRUE(Page->edZip->isEnabled());
    // The state is set directly, so the page must be turned to again for OfficerStateChanged to
    // run.
    N->ceGenOfficerState->SetText(u"OC"_s);
    Turn();
    EXPECT_FALSE(Page->sbForeign->isHidden());
    EXPECT_FALSE(Page->edZip->isEnabled());
}

TEST_F(GeneralInfoPage, LeavingThePageRecalculatesTheReturn)
{
    // The food bank's Part I line 12 comes from the return's revenue; an
    // entry changed behind it shows once the page is left.
    const qint64 before = N->ceSumTotRevenue->AsAmount();
    ASSERT_GT(before, 0);
    // The changed total is replaced by the recalculated one once the page is left for the
    // demographics page.
    N->ceSumTotRevenue->SetText(u"1"_s);
    // The demographics page recalculates nothing when it is turned to.
    Bed.Turn(Bed.Forms().DemoType);
    EXPECT_EQ(N->ceSumTotRevenue->AsAmount(), before);
}

}  // namespace
