// The demo corporations' whole e-file returns as the transmit command writes
// them: what the IRS's own material says of every document in them. Each
// document the IRS's display stylesheets of the return's year cover (2023
// and 2024) names only what they read, every value holds to the IRS types,
// and each federal form of the IRS's 2022 package validates against its own
// schema.

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/fedforms/efile/FedEFile.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/DmSchD.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/DataModule.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The documents under ReturnData, in order.
QStringList XWR_Documents(const QByteArray& xml)
{
    QStringList documents;
    QXmlStreamReader r(xml);
    int depth = 0, dataDepth = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (r.name() == u"ReturnData"_s)
                dataDepth = depth;
            else if (dataDepth > 0 && depth == dataDepth + 1)
                documents << r.name().toString();
        } else if (r.isEndElement()) {
            if (depth == dataDepth)
                dataDepth = -1;
            --depth;
        }
    }
    return documents;
}

// The tax year's stylesheets cover the document.
bool XWR_HasStylesheet(const QString& tag, int year)
{
    static QSet<QString> sheets;  // "2023,IRS1120"
    if (sheets.isEmpty()) {
        for (const QString& file : {u"mef-stylesheet-paths-TY2023-2025.csv"_s,
                                    u"mef-stylesheet-paths-side-forms-TY2019-2025.csv"_s}) {
            QFile f(IrsSchemasDir() + u"/../element-names/"_s + file);
            if (f.open(QIODevice::ReadOnly))
                while (!f.atEnd()) {
                    const QString line = QString::fromUtf8(f.readLine());
                    sheets.insert(line.section(u',', 0, 0) + u',' + line.section(u',', 1, 1).chopped(4));
                }
        }
    }
    return sheets.contains(QString::number(year) + u',' + tag);
}

// The federal form's own schema in the 2022 package, "" when it has none.
QString XWR_Schema(const QString& tag)
{
    for (const QString& folder : {u"CorporateIncomeTax/Common/"_s, u"Shared/"_s}) {
        const QString path = folder + tag + u'/' + tag + u".xsd"_s;
        if (QFileInfo::exists(IrsSchemaFolder() + u'/' + path))
            return path;
    }
    return {};
}

QStringList XWR_SchemaErrors(const QByteArray& xml, const QString& tag, const QString& schema)
{
    const QString document = Xml1120FormDocument(xml, tag);
    const QString wrapper = WriteTestSchema(
        u"Test/Whole1120"_s + tag + u".xsd"_s,
        (uR"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
         uR"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
         uR"(<xsd:include schemaLocation="../)"_s +
         schema + uR"("/></xsd:schema>)"_s)
            .toUtf8());
    return XsdErrors(document.toUtf8(), wrapper);
}

}  // namespace

// A demo corporation's return as the test writes it: the client, what is
// entered on it, and the documents it files (in order).
struct XWR_Case {
    const char* Name;
    const char16_t* Client;
    void (*Enter)(TDmCClc&);
    QStringList Documents;
};

void PrintTo(const XWR_Case& c, std::ostream* out) { *out << c.Name; }

// The marina sold fund shares at a short-term loss and a building lot at a
// long-term gain (on Form 8949, with the boxes of their Forms 1099-B), had
// a capital gain distribution and a loss carried over.
void XWR_EnterCapitalGains(TDmCClc& c)
{
    auto* sales = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"));
    ASSERT_TRUE(sales);
    QJsonArray rows;
    rows.append(QJsonArray{u"Bond fund shares"_s, u"02/01/2024"_s, u"09/15/2024"_s, u"8500"_s, u"10000"_s, QString(),
                           QString(), QString(), u"A"_s});
    rows.append(QJsonArray{u"Building lot"_s, u"03/10/2015"_s, u"06/30/2024"_s, u"64000"_s, u"40000"_s, QString(),
                           QString(), QString(), u"E"_s});
    sales->io8949->OtherMembers()[u"table"_s] =
        QJsonObject{{u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s, u"Cost"_s,
                                              u"AdjCode"_s, u"Adjustment"_s, u"Gain"_s, u"Box"_s}},
                    {u"rows"_s, rows}};
    DmSchD->ce1120DSTGain->SetText(u"-1500"_s);
    DmSchD->ce1120DSTCarryover->SetText(u"700"_s);
    DmSchD->ce1120DLTGain->SetText(u"24000"_s);
    DmSchD->ce1120DCapGainDist->SetText(u"800"_s);
    c.RecalcAll();
}

class Xml1120WholeReturn : public ::testing::TestWithParam<XWR_Case> {};

TEST_P(Xml1120WholeReturn, EveryDocumentHoldsToTheIrsOwnMaterial)
{
    if (IrsSchemaFolder().isEmpty())
        GTEST_SKIP() << "no IRS schema package";
    const XWR_Case& k = GetParam();
    const auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    Xml1120FormBed bed(QString::fromUtf16(k.Client));
    TTaxInterface& api = bed.Bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    if (k.Enter)
        k.Enter(*DmCClc);
    for (const int year : {2022, 2023, 2024}) {
        SCOPED_TRACE(std::to_string(year));
        // The return of the year as the program figures it for that year.
        api.SetReturnYear(year);
        DmCClc->RecalcAll();
        T1120xmlReturn r(u"Return"_s, DmCClc);
        r.SetReturnYear(year);
        const QByteArray xml = r.GenXmlBytes();
        ASSERT_EQ(XmlParseError(xml), QString());
        const QStringList documents = XWR_Documents(xml);
        ASSERT_TRUE(documents.contains(u"IRS1120"_s)) << documents.join(u' ').toStdString();
        QStringList checked;
        for (const QString& tag : documents) {
            if (checked.contains(tag))
                continue;
            checked << tag;
            EXPECT_EQ(Xml1120FormTypeErrors(xml, tag), QStringList()) << tag.toStdString();
            // The stylesheets begin with 2023: each later year is judged by its own.
            if (XWR_HasStylesheet(tag, year))
                EXPECT_EQ(Xml1120FormUnknownNames(xml, tag, tag, year), QStringList()) << tag.toStdString();
            if (const QString schema = XWR_Schema(tag); !schema.isEmpty())
                EXPECT_EQ(XWR_SchemaErrors(xml, tag, schema), QStringList()) << tag.toStdString();
        }
        QStringList expected = k.Documents;
        // The interest limit's form is filed from 2023.
        if (year < 2023)
            expected.removeAll(u"IRS8990"_s);
        EXPECT_EQ(documents, expected);
    }
    api.SetReturnYear(demoYear);
    DmCClc->RecalcAll();
    SetExternalIPAddressSource(oldIP);
}

// What each demo files: the marina its cost of goods, officers,
// depreciation, ownership and itemized lines; the manufacturer its
// Schedule M-3 with Schedule B. The marina once more amended, with a
// penalty and an interest limit, as a personal holding company, with
// capital gains, and as the parent of a controlled group.
INSTANTIATE_TEST_SUITE_P(
    DemoCorporations, Xml1120WholeReturn,
    ::testing::Values(
        XWR_Case{"HARBORMA", u"HARBORMA", nullptr,
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1125A"_s, u"IRS1125E"_s, u"IRS4562"_s,
                  u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s}},
        XWR_Case{"CONTINEN", u"CONTINEN", nullptr,
                 {u"IRS1120"_s, u"IRS1120ScheduleB"_s, u"IRS1120ScheduleM3"_s, u"IRS1125A"_s}},
        XWR_Case{"HARBORMA_Amended", u"HARBORMA", &Xml1120FormEnterAmended,
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1120X"_s, u"IRS1125A"_s, u"IRS1125E"_s, u"IRS4562"_s,
                  u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s}},
        XWR_Case{"HARBORMA_PenaltyAndInterestLimit", u"HARBORMA", &Xml1120FormEnterPenaltyAndInterestLimit,
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1125A"_s, u"IRS1125E"_s, u"IRS2220"_s, u"IRS4562"_s,
                  u"IRS8990"_s, u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s}},
        XWR_Case{"HARBORMA_HoldingCompany", u"HARBORMA", [](TDmCClc&) { Xml1120EnterHoldingCompany(); },
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1120SchedulePH"_s, u"IRS1125A"_s, u"IRS1125E"_s,
                  u"IRS4562"_s, u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s,
                  u"DedAllcblMnrlOilGasRyltsStmt"_s, u"DedAllocableToRentStatement"_s,
                  u"ExcludedInterestIncomeSchedule"_s, u"DivCarryoverPrecedingYrsStmt"_s,
                  u"FedFrgnTaxesNotDedTxblIncmStmt"_s, u"IncomeTaxOnNetCapitalGainSch"_s,
                  u"RprsInsAndOthSect162ExpnssStmt"_s}},
        XWR_Case{"HARBORMA_CapitalGains", u"HARBORMA", &XWR_EnterCapitalGains,
                 {u"IRS1120"_s, u"IRS1120ScheduleD"_s, u"IRS1120ScheduleG"_s, u"IRS1125A"_s, u"IRS1125E"_s,
                  u"IRS4562"_s, u"IRS8949"_s, u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s}},
        XWR_Case{"HARBORMA_Elections", u"HARBORMA",
                 [](TDmCClc&) {
                     DmFed->ceElectDeMinimis->SetText(u"Y"_s);
                     DmFed->ceElect179f->SetText(u"Y"_s);
                     DmFed->ceElect179fProperty->SetText(u"Roof of the boat storage building"_s);
                     DmFed->ceElectSmallTaxpayer->SetText(u"Y"_s);
                     DmFed->ceElectSmallTaxpayerBuildings->SetText(u"Marina office, 12 Dock Street"_s);
                     DmFed->ceElectCapRepairs->SetText(u"Y"_s);
                 },
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1125A"_s, u"IRS1125E"_s, u"IRS4562"_s,
                  u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s, u"GeneralDependencySmall"_s,
                  u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s, u"GeneralDependencySmall"_s}},
        XWR_Case{"HARBORMA_ControlledGroup", u"HARBORMA", [](TDmCClc&) { Xml1120EnterControlledGroupMember(); },
                 {u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1120ScheduleO"_s, u"IRS1125A"_s, u"IRS1125E"_s,
                  u"IRS4562"_s, u"ItemizedOtherDeductionSchedule"_s, u"ItemizedOtherIncomeSchedule"_s}}),
    [](const ::testing::TestParamInfo<XWR_Case>& info) { return std::string(info.param.Name); });
