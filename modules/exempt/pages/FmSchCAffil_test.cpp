// The affiliated group page: the list and its fields, each affiliate's own
// figures computed on entry, and Back to the Part II page.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SchCAffil : public TPageTest {
protected:
    SchCAffil() : TPageTest(&TNDescriptors::DetailAffil, &TNDescriptors::InputSchC2)
    {
        DmNClc->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
        DmNClc->cersLobby->SetBoolean(true);
        Affil().Clear();
    }
    TCalcSchedule& Affil() { return *Dm990SchC->soSchCAffil; }
};

TEST_F(SchCAffil, AnEmptyGroupShowsNoLineAndEveryFieldClosed)
{
    Turn();
    for (const QString& name : {u"edName"_s, u"edEIN"_s, u"edAddr"_s, u"SEdit6"_s, u"SEdit10"_s, u"bbDelete"_s})
        EXPECT_FALSE(Bed.Enabled(name)) << name.toStdString();
}

TEST_F(SchCAffil, AnAffiliatesOwnFiguresGiveItsLimitsWhateverTheFilersPartIX)
{
    DmNClc->soFuncExp->EnsureRow(0);
    DmNClc->soFuncExp->GetSchItem(0, u"Total")->SetText(u"8000000"_s);
    Turn();
    Bed.Click(u"bbAdd"_s);
    ASSERT_EQ(Affil().RowCount(), 1);
    EXPECT_EQ(Affil().GetSchItem(0, u"Name")->Text(), u"Name"_s);
    EXPECT_TRUE(Bed.Enabled(u"edName"_s));
    EXPECT_TRUE(Bed.Enabled(u"SEdit10"_s)) << "other exempt purpose expenditures are the affiliate's entry";
    Bed.Type(u"edName", u"North chapter"_s);
    Bed.Type(u"SEdit6", u"60000"_s);
    Bed.Type(u"SEdit8", u"40000"_s);
    Bed.Type(u"SEdit10", u"900000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit11"), 1000000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit12"), 175000);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit13"), 43750);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit7"), 16250);
    EXPECT_EQ(Affil().GetSchItem(0, u"Other")->Text(), u"900000"_s);
}

TEST_F(SchCAffil, AForeignAffiliateTakesNoZip)
{
    Affil().EnsureRow(0);
    Affil().GetSchItem(0, u"Name")->SetText(u"Abroad"_s);
    Affil().GetSchItem(0, u"State")->SetText(u"OC"_s);
    Affil().SetCurrent(0);
    Turn();
    EXPECT_FALSE(Bed.Enabled(u"edZip"_s));
    EXPECT_TRUE(Bed.Enabled(u"edCountry"_s));
}

TEST_F(SchCAffil, TheAffiliatesButtonOfPartIIComesBackWithBack)
{
    Bed.Turn(Bed.Forms().InputSchC2);
    Bed.Click(u"sbFEIN"_s);
    ASSERT_TRUE(Bed.Page());
    EXPECT_EQ(Bed.Page()->objectName(), u"TFmSchCAffil"_s);
    Bed.GoBack();
    ASSERT_TRUE(Bed.Page());
    EXPECT_EQ(Bed.Page()->objectName(), u"TFm990SchCPart2"_s);
}

}  // namespace
