// The marina's Form 4562 (HARBORMA) in its e-file return: every line that
// makes up line 22 is written, so the form the IRS reads adds up; a form
// whose figure the return typed over goes out no more than it prints.

#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/efile/FedEFile.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"
#include "modules/corp/module/Ret1120c.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The leaves of the first Form 4562 that line 22 adds: lines 12, 14 to 17,
// column (g) of lines 19 and 20, and line 21 (line 28 of Part V).
bool XD_AddsToLine22(const QString& path)
{
    static const QStringList lines = {u"Section179ExpenseDeductionAmt"_s, u"SpecialAllowanceAmt"_s,
                                      u"Section168f1ElectedPropertyAmt"_s, u"OtherDepreciationAmt"_s,
                                      u"MACRSDedForAstInSrvcBfrPYAmt"_s, u"TotalListedDepreciationAmt"_s};
    if (lines.contains(path))
        return true;
    return (path.startsWith(u"GeneralDepreciationSystem/"_s) || path.startsWith(u"AlternativeDepreciationSystem/"_s)) &&
           path.endsWith(u"/DepreciationDeductionAmt"_s);
}

}  // namespace

TEST(Xml1120Depreciation, TheLinesOfTheMarinasForm4562AddUpToLine22)
{
    const auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    Xml1120FormBed bed;
    T1120xmlReturn r(u"Return"_s, DmCClc);
    r.SetReturnYear(2023);
    const QByteArray xml = r.GenXmlBytes();
    SetExternalIPAddressSource(oldIP);

    qint64 sum = 0;
    QString line22;
    QStringList added;
    for (const QString& leaf : XmlLeavesOf(xml, u"IRS4562"_s)) {
        const QString path = leaf.section(u'=', 0, 0);
        const QString value = leaf.section(u'=', 1);
        if (path == u"TotalDepreciationAmt"_s)
            line22 = value;
        else if (XD_AddsToLine22(path)) {
            sum += value.toLongLong();
            added << leaf;
        }
    }
    EXPECT_EQ(line22, u"1140643"_s);
    EXPECT_EQ(QString::number(sum), line22) << added.join(u'\n').toStdString();
}

// The return's depreciation or amortization typed over on page 1: the
// register's Form 4562 is not what the return's line says, so it is left
// off the paper return and out of the e-file alike.
TEST(Xml1120Depreciation, AForm4562TheReturnTypedOverNeitherPrintsNorGoesOut)
{
    const auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    Xml1120FormBed bed;
    TDmCClc& c = *DmCClc;
    const auto restore = qScopeGuard([&] {
        SetExternalIPAddressSource(oldIP);
        c.ceDEDZazOvr->SetText(QString());
        c.ceDEDAmortOvr->SetText(QString());
    });
    const auto sent = [] {
        T1120xmlReturn r(u"Return"_s, DmCClc);
        r.SetReturnYear(2023);
        return r.DocumentsSent().contains(u"IRS4562"_s);
    };
    const auto printed = [&bed] {
        bed.Bed.Return().UpdatePrintList(false);
        return bed.Bed.Return().GetPrintable().join(u'\n').contains(u"4562 Pg 1"_s);
    };
    ASSERT_TRUE(sent());
    ASSERT_TRUE(printed());
    const struct {
        TCalcElement* TDmCClc::*Override;
        const char16_t* Figure;
    } cases[] = {{&TDmCClc::ceDEDZazOvr, u"1200000"}, {&TDmCClc::ceDEDAmortOvr, u"777"}};
    for (const auto& [typedOver, figure] : cases) {
        SCOPED_TRACE(QString::fromUtf16(figure).toStdString());
        (c.*typedOver)->SetText(QString::fromUtf16(figure));
        EXPECT_FALSE(printed());
        EXPECT_FALSE(sent());
        (c.*typedOver)->SetText(QString());
    }
    EXPECT_TRUE(sent()) << "the form goes out again once the figure is the register's";
}
