// The Common Elections dialog as the module menu opens it: by class name,
// its boxes and field bound to the return's elections; OK keeps what the
// preparer did, Cancel puts back what the return held.
#include "host/fedforms/pages/FmDgUsrElec.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class CommonElectionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CreateFederalForms();
        RegisterUsrElecDialog();
    }
    void TearDown() override
    {
        UnRegisterUsrElecDialog();
        FreeFederalForms();
    }

    // Shows the dialog as the menu does; the act runs while it is shown.
    static int Run(const std::function<void(TFmDgUsrElec*)>& act)
    {
        TDialogDriver driver([&](TQoDialog* shown) {
            auto* dialog = dynamic_cast<TFmDgUsrElec*>(shown);
            ASSERT_NE(dialog, nullptr);
            ShowActive(dialog);
            act(dialog);
        });
        return ShowRegisteredDialog(TFmDgUsrElec::ClassName());
    }

    // Typed into the empty field and committed with Enter, as the preparer does.
    static void Enter(TSEdit* edit, const QString& text)
    {
        edit->setFocus(Qt::TabFocusReason);
        TypeText(edit, text);
        PressKey(edit, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(CommonElectionsDialog, IsRegisteredUnderTheNameTheMenuOpens)
{
    EXPECT_TRUE(ClassRegistered(u"TFmDgUsrElec"_s));
    UnRegisterUsrElecDialog();
    EXPECT_FALSE(ClassRegistered(u"TFmDgUsrElec"_s));
}

TEST_F(CommonElectionsDialog, OkKeepsTheElectionsAndTheyShowWhenReopened)
{
    const QString property = u"Roof of the warehouse at 4 Pier Road"_s;
    EXPECT_EQ(Run([&](TFmDgUsrElec* d) {
                  EXPECT_FALSE(d->cbDeMinimis->isChecked());
                  EXPECT_FALSE(d->cb179f->isChecked());
                  EXPECT_FALSE(d->ed179fProperty->isEnabled()) << "no property before the election";
                  d->cbDeMinimis->click();
                  d->cb179f->click();
                  EXPECT_TRUE(d->ed179fProperty->isEnabled());
                  Enter(d->ed179fProperty, property);
                  d->bbOK->click();
              }),
              mrOk);
    EXPECT_EQ(DmFed->ceElectDeMinimis->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElect179f->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElect179fProperty->Text(), property);

    Run([&](TFmDgUsrElec* d) {
        EXPECT_TRUE(d->cbDeMinimis->isChecked());
        EXPECT_TRUE(d->cb179f->isChecked());
        EXPECT_EQ(d->ed179fProperty->text(), property);
        // Clearing the election keeps the property typed for it.
        d->cb179f->click();
        EXPECT_FALSE(d->ed179fProperty->isEnabled());
        d->bbOK->click();
    });
    EXPECT_NE(DmFed->ceElect179f->Text(), u"Y"_s);
    EXPECT_EQ(DmFed->ceElect179fProperty->Text(), property);
}

TEST_F(CommonElectionsDialog, CancelPutsBackWhatTheReturnHeld)
{
    DmFed->ceElectDeMinimis->SetText(u"Y"_s);
    EXPECT_EQ(Run([&](TFmDgUsrElec* d) {
                  d->cbDeMinimis->click();
                  d->cb179f->click();
                  Enter(d->ed179fProperty, u"Parking deck"_s);
                  d->bbCancel->click();
              }),
              mrCancel);
    EXPECT_EQ(DmFed->ceElectDeMinimis->Text(), u"Y"_s);
    EXPECT_TRUE(DmFed->ceElect179f->Text().isEmpty());
    EXPECT_TRUE(DmFed->ceElect179fProperty->Text().isEmpty());
}


// An election whose statement lists what it covers is not taken without it:
// OK keeps the dialog open on a message naming the field.
TEST_F(CommonElectionsDialog, AnElectionMustNameWhatItCovers)
{
    const struct {
        const char* Name;
        TQoCheckBox* TFmDgUsrElec::*Box;
        TSEdit* TFmDgUsrElec::*Field;
        TCalcElement* TDmFed::*Element;
        QString Message;
    } cases[] = {
        {"section 179(f)", &TFmDgUsrElec::cb179f, &TFmDgUsrElec::ed179fProperty, &TDmFed::ceElect179fProperty,
         u"Qualified real property the election covers: name the property the section 179(f) election is made "
         u"for"_s},
        {"small taxpayers' safe harbor", &TFmDgUsrElec::cbSmallTaxpayer, &TFmDgUsrElec::edSmallTaxpayerBuildings,
         &TDmFed::ceElectSmallTaxpayerBuildings,
         u"Eligible building property the election is applied to: describe each building the small taxpayers' "
         u"safe harbor election is made for"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMessageRecorder boxes;
        EXPECT_EQ(Run([&](TFmDgUsrElec* d) {
                      EXPECT_FALSE((d->*c.Field)->isEnabled()) << "asked for once the election is made";
                      (d->*c.Box)->click();
                      EXPECT_TRUE((d->*c.Field)->isEnabled());
                      d->bbOK->click();
                      EXPECT_TRUE(d->isVisible()) << "kept open to name what it covers";
                      EXPECT_EQ(QApplication::focusWidget(), d->*c.Field);
                      Enter(d->*c.Field, u"Parking deck"_s);
                      d->bbOK->click();
                  }),
                  mrOk);
        EXPECT_EQ(boxes.Texts(), QStringList{c.Message});
        EXPECT_EQ((DmFed->*c.Element)->Text(), u"Parking deck"_s);
    }
}

TEST_F(CommonElectionsDialog, TheRepairsElectionIsKeptWithTheOthers)
{
    EXPECT_EQ(Run([&](TFmDgUsrElec* d) {
                  EXPECT_FALSE(d->cbCapRepairs->isChecked());
                  d->cbCapRepairs->click();
                  d->bbOK->click();
              }),
              mrOk);
    EXPECT_EQ(DmFed->ceElectCapRepairs->Text(), u"Y"_s);
    EXPECT_TRUE(DmFed->ceElectSmallTaxpayer->Text() != u"Y"_s) << "a box not checked is no election";
}
