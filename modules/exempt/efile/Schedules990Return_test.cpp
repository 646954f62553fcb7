// The demo food bank's 990 with the schedules it files (A, B, D, G, I, J, L and M) as one
// return: each schedule's section is written into the 990's XML, no check
// stops the return on them, and the whole return passes the IRS schema.

#include "host/app/efile/XmlReturn.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/XmlSchedules990.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/schedules/DemoSchJ_fixture.h"
#include "modules/exempt/schedules/DemoSchM_fixture.h"
#include "modules/exempt/schedules/DemoSchedules_fixture.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Schedules990Return : public ::testing::Test {
protected:
    Schedules990Return()
    {
        ConnectScheduleModules(F.N);
        SetScheduleEvents(F.Forms);
        FillDemoSchedules();
        F.AnswerOpenQuestionsNo();
        F.Recalc();
    }

    TEfileReturn F;
    TDm990SchA A;
    TDm990SchB B;
    TDm990SchD D;
    TDm990SchI I;
    TDm990SchG G;
    TDm990SchM M;
    TDm990SchJ J;
    TDm990SchL L;
};

TEST_F(Schedules990Return, TheFoodBanksSchedulesGoIntoIts990AndTheReturnFitsTheSchema)
{
    auto r = F.Make<T990xmlReturn>();
    for (const QString& problem : TEfileReturn::Problems(*r))
        for (const char16_t* schedule : {u"Schedule A", u"Schedule B", u"Schedule D", u"Schedule G", u"Schedule I",
                                          u"Schedule J", u"Schedule L", u"Schedule M"})
            EXPECT_FALSE(problem.contains(QStringView(schedule))) << problem.toStdString();

    const QByteArray xml = r->GenXmlBytes();
    const QStringList documents = ChildNames(xml, u"ReturnData"_s);
    for (const QString& section : {u"IRS990"_s, u"IRS990ScheduleA"_s, u"IRS990ScheduleB"_s, u"IRS990ScheduleD"_s,
                                   u"IRS990ScheduleG"_s, u"IRS990ScheduleI"_s, u"IRS990ScheduleJ"_s,
                                   u"IRS990ScheduleL"_s, u"IRS990ScheduleM"_s})
        EXPECT_TRUE(documents.contains(section)) << section.toStdString() << " in " << documents.join(u", "_s).toStdString();
    // A figure of each, as the schedule's own figures give it.
    EXPECT_EQ(FirstText(xml, u"PublicSupportCY170Pct"_s), u"0.98150"_s);
    EXPECT_TRUE(xml.contains("Harvest Regional Grocers"));
    EXPECT_EQ(FirstText(xml, u"Event1Nm"_s), u"Harvest Gala Dinner"_s);
    EXPECT_TRUE(xml.contains("Eastside Community Pantry"));
    // Schedule M's donated food is the 990's line 1g.
    EXPECT_EQ(FirstText(xml, u"NoncashContributionsRptF990Amt"_s), QString::number(DemoSchM::DonatedFood));
    EXPECT_EQ(FirstText(xml, u"NoncashContributionsAmt"_s), QString::number(DemoSchM::DonatedFood));
    // The director's Schedule J breaks down her Part VII pay.
    EXPECT_EQ(FirstText(xml, u"BaseCompensationFilingOrgAmt"_s),
              QString::number(DemoSchJ::DirectorComp - DemoSchJ::Bonus - DemoSchJ::OtherReportable));
    // Schedule L: the director's company, on Part IV line 28a only.
    EXPECT_EQ(FirstText(xml, u"TransactionAmt"_s), u"36000"_s);
    EXPECT_EQ(FirstText(xml, u"BusinessRlnWithOrgMemInd"_s), u"true"_s);
    for (const QString& answer : {u"LoanOutstandingInd"_s, u"GrantToRelatedPersonInd"_s})
        EXPECT_EQ(FirstText(xml, answer), u"false"_s) << answer.toStdString();
    // Schedule D's land, buildings and equipment are the 990's line 10.
    EXPECT_EQ(FirstText(xml, u"TotalBookValueLandBuildingsAmt"_s),
              QString::number(F.N.cc3IVNetFAB->AsAmount()));

    const TIrsCheck check = ValidateReturn(xml);
    EXPECT_TRUE(check.Unavailable.isEmpty()) << check.Unavailable.toStdString();
    EXPECT_TRUE(check.Errors.isEmpty()) << check.Errors.join(u'\n').toStdString();
}

}  // namespace
