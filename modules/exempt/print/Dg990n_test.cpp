// The 990-N dialog over a small return: what it shows, and that only an
// organization whose gross receipts qualify can be sent on with
// "EFile 990-N".
#include "modules/exempt/print/Dg990n.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/core/DmNCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class Dialog990N : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        N = std::make_unique<TDmNClc>();
        N->ceGenReturnType->SetText(u"990"_s);
        N->ceGenName->SetText(u"Harbor Youth Soccer League"_s);
        N->ceGenAddr->SetText(u"400 Shore Drive"_s);
        N->ceGenCity->SetText(u"Annapolis"_s);
        N->ceGenState->SetText(u"MD"_s);
        N->ceGenZip->SetText(u"21401"_s);
    }

    int Run(const std::function<void(TFmDg990N*)>& act)
    {
        TFmDg990N dialog;
        TDialogDriver driver([&](TQoDialog* shown) { act(static_cast<TFmDg990N*>(shown)); });
        return dialog.ShowModal();
    }

    std::unique_ptr<TDmNClc> N;
    TMessageRecorder Recorder;
};

TEST_F(Dialog990N, ShowsTheNoticesDataBoundToTheReturn)
{
    N->ceGenName2->SetText(u"Harbor Soccer"_s);
    Run([](TFmDg990N* d) {
        EXPECT_EQ(d->windowTitle(), u"Form 990-N (Small Exempt Organizations)"_s);
        EXPECT_EQ(d->cbQualifies->text(), u"Gross receipts are less than or equal to $50,000"_s);
        EXPECT_EQ(d->cbQualifies->CalcNm(), u"DmNClc.ce990NQualifies"_s);
        EXPECT_EQ(d->QoCorpName->text(), u"Harbor Youth Soccer League"_s);
        EXPECT_EQ(d->QoCorpName->maxLength(), 36);
        EXPECT_EQ(d->SEdit1->text(), u"Harbor Soccer"_s);
        EXPECT_EQ(d->SEdit1->maxLength(), 36);
        EXPECT_EQ(d->SEdit2->CalcNm(), u"DmNClc.ceGenWebSite"_s);
        EXPECT_EQ(d->SEdit2->maxLength(), 32);
        EXPECT_EQ(d->cbFinal->text(), u"Final Return"_s);
        EXPECT_EQ(d->cbFinal->CalcNm(), u"DmNClc.ceGenFinalRet"_s);
        EXPECT_EQ(d->lbAddress->text(), u"400 Shore Drive"_s);
        EXPECT_TRUE(d->lbCSZ->text().startsWith(u"Annapolis, MD 21401"_s)) << d->lbCSZ->text().toStdString();
        EXPECT_EQ(d->QoCorpName->toolTip(),
                  u"Press Ctrl-P to bring data in from Program Manager\nPress Ctrl-A to replace All fields from "
                  "Program Manager"_s);
        EXPECT_EQ(d->SEdit1->toolTip(), d->QoCorpName->toolTip());
        EXPECT_EQ(d->bbEFile->text(), u"EFile 990-N"_s);
        EXPECT_EQ(d->bbCancel->text(), u"Cancel"_s);
        d->bbCancelClick();
    });
}

TEST_F(Dialog990N, OnlyAQualifyingOrganizationCanBeSentOn)
{
    // Not ticked: the button stays disabled and even its click sends nothing.
    int result = Run([](TFmDg990N* d) {
        EXPECT_FALSE(d->bbEFile->isEnabled());
        d->bbEFileClick();
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_EQ(result, mrCancel);

    // Ticking the box in the dialog enables the button at once.
    result = Run([](TFmDg990N* d) {
        d->cbQualifies->click();
        EXPECT_TRUE(d->bbEFile->isEnabled());
        d->cbQualifies->click();
        EXPECT_FALSE(d->bbEFile->isEnabled());
        d->cbQualifies->click();
        QTest::mouseClick(d->bbEFile, Qt::LeftButton);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(N->ce990NQualifies->AsBoolean()) << "kept: the dialog was left with EFile 990-N";

    // Cancel and the close box never start the transmission.
    for (const bool closeBox : {false, true}) {
        result = Run([closeBox](TFmDg990N* d) {
            EXPECT_TRUE(d->bbEFile->isEnabled());
            if (closeBox)
                d->close();
            else
                d->bbCancelClick();
        });
        EXPECT_EQ(result, mrCancel) << closeBox;
    }
}

}  // namespace
