// The corporation's return with a foreign tax credit in two categories: a
// Form 1118 per category goes out whole, each document naming only what the
// IRS's stylesheet of the year reads, and the credit Schedule J takes is the
// one the 1118s sum up.

#include "host/app/TaxInterface.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/efile/Form1118_fixture.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Xml1120Form1118, TwoCategoriesGoOutWholeUnderEachYearsNames)
{
    Xml1120FormBed bed;
    ASSERT_TRUE(Dm1118);
    TTaxInterface& api = bed.Bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    const auto restore = qScopeGuard([&] {
        Clear1118(*Dm1118);
        api.SetReturnYear(demoYear);
        DmCClc->RecalcAll();
    });
    Enter1118TwoCategories(*Dm1118);
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        api.SetReturnYear(year);
        DmCClc->RecalcAll();
        T1120xmlReturn r(u"Return"_s, DmCClc);
        r.SetReturnYear(year);
        const QByteArray xml = r.GenXmlBytes();
        ASSERT_EQ(xml.count("<IRS1118 "), 2);
        for (int n = 0; n < 2; ++n) {
            const QByteArray document = Form1118Document(xml, n);
            EXPECT_EQ(Xml1120FormUnknownNames(document, u"IRS1118"_s, u"IRS1118"_s, year), QStringList()) << n;
            EXPECT_EQ(Xml1120FormTypeErrors(document, u"IRS1118"_s), QStringList()) << n;
        }
        const QStringList gen = XmlLeavesOf(Form1118Document(xml, 0), u"IRS1118"_s);
        const QStringList cuba = XmlLeavesOf(Form1118Document(xml, 1), u"IRS1118"_s);
        EXPECT_EQ(Form1118Headings(xml), Form1118HeadingsOf(year));
        // The figures land on their lines: a row's income and taxes, the
        // totals, Schedules C, E and G.
        for (const QString& line :
             {u"IRS1118ScheduleA/IncmLossBfrAdjFrgnTxsPdAccrGrp/DividendsAmt=30000"_s,
              u"IRS1118ScheduleA/IncmLossBfrAdjFrgnTxsPdAccrGrp/TaxWithheldDividendsAmt=900"_s,
              u"IRS1118ScheduleA/AggrgtTotIncmOrLossBfrAdjAmt=43000"_s,
              u"IRS1118ScheduleB/AggrtTotFrgnTaxesPaidOrAccrAmt=1600"_s,
              u"IRS1118ScheduleC/TotalTaxesDeemedPaidAmt=500"_s,
              u"IRS1118ScheduleE/TotalTaxDeemedPdSection960bAmt=200"_s,
              u"IRS1118ScheduleG/ForeignTaxReductionAmt=50"_s})
            EXPECT_TRUE(gen.contains(line)) << line.toStdString();
        EXPECT_TRUE(cuba.contains(u"IRS1118ScheduleA/IncmLossBfrAdjFrgnTxsPdAccrGrp/GroRentsRyltsLcnsFeesAmt=6000"_s));
        // Schedule J takes the credit the first 1118 sums up.
        const QString credit = gen.filter(u"SummaryOfSeparateCredits/ForeignTaxCreditAmt="_s).value(0).section(u'=', 1);
        EXPECT_FALSE(credit.isEmpty()) << gen.join(u'\n').toStdString();
        EXPECT_TRUE(XmlLeavesOf(xml, u"IRS1120ScheduleJ"_s).contains(u"ForeignTaxCreditAmt="_s + credit))
            << credit.toStdString();
    }
}
