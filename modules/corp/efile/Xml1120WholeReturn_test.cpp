// The demo corporations' whole e-file returns as the transmit command writes
// them: what the IRS's own material says of every document in them. Each
// document the IRS's 2023 display stylesheets cover names only what they
// read, every value holds to the IRS types, and each federal form of the
// IRS's 2022 package validates against its own schema.

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/fedforms/efile/FedEFile.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"

#include <QDir>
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

bool XWR_HasStylesheet(const QString& tag)
{
    static QSet<QString> sheets;
    if (sheets.isEmpty()) {
        QFile f(IrsSchemasDir() + u"/../element-names/mef-stylesheet-paths-TY2023-2025.csv"_s);
        if (f.open(QIODevice::ReadOnly))
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine());
                if (line.startsWith(u"2023,"_s))
                    sheets.insert(line.section(u',', 1, 1).chopped(4));
            }
    }
    return sheets.contains(tag);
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

TEST(Xml1120WholeReturn, EveryDocumentHoldsToTheIrsOwnMaterial)
{
    if (IrsSchemaFolder().isEmpty())
        GTEST_SKIP() << "no IRS schema package";
    const auto oldIP = SetExternalIPAddressSource([] { return u"192.0.2.10"_s; });
    for (const QString& client : {u"HARBORMA"_s, u"CONTINEN"_s}) {
        Xml1120FormBed bed(client);
        for (const int year : {2022, 2023}) {
            SCOPED_TRACE(client.toStdString() + " " + std::to_string(year));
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
                // Only the 2023 stylesheets are public: they judge the 2023 return.
                if (year == 2023 && XWR_HasStylesheet(tag))
                    EXPECT_EQ(Xml1120FormUnknownNames(xml, tag, tag), QStringList()) << tag.toStdString();
                if (const QString schema = XWR_Schema(tag); !schema.isEmpty())
                    EXPECT_EQ(XWR_SchemaErrors(xml, tag, schema), QStringList()) << tag.toStdString();
            }
            // What each demo files: the marina its cost of goods, officers,
            // depreciation, ownership and itemized lines; the manufacturer
            // its Schedule M-3 with Schedule B.
            const QStringList expected = client == u"HARBORMA"_s
                                             ? QStringList{u"IRS1120"_s, u"IRS1120ScheduleG"_s, u"IRS1125A"_s,
                                                           u"IRS1125E"_s, u"IRS4562"_s,
                                                           u"ItemizedOtherDeductionSchedule"_s,
                                                           u"ItemizedOtherIncomeSchedule"_s}
                                             : QStringList{u"IRS1120"_s, u"IRS1120ScheduleB"_s,
                                                           u"IRS1120ScheduleM3"_s, u"IRS1125A"_s};
            EXPECT_EQ(documents, expected);
        }
    }
    SetExternalIPAddressSource(oldIP);
}
