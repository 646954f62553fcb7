#pragma once
// The marina's return (HARBORMA) opened as the preparer opens it, and a
// return made of the "IRS1120" document alone with stand-ins for the
// documents its lines refer to: what it writes, for a return year, and
// what the IRS's own material says of it.

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <vector>

// A document the return attaches, written empty: enough for its id.
class Xml1120FormStandIn final : public TxmFormDocID {};

class Xml1120FormReturn final : public TxmlReturn {
public:
    // `attached`: "TAG" or "TAG|name", listed after the "IRS1120" document.
    Xml1120FormReturn(const QStringList& attached, int year)
        : TxmlReturn(QStringLiteral("Return"), DmCClc), FAttached(attached)
    {
        SetReturnYear(year);
    }
    void GenFormList() override
    {
        SetupSection<TIRS1120Main>(QStringLiteral("IRS1120"));
        for (const QString& item : FAttached) {
            const QStringList parts = item.split(u'|');
            SetupSection<Xml1120FormStandIn>(parts[0], parts.value(1));
        }
    }

private:
    QStringList FAttached;
};

// The problems the checks of the first section of class T in the return
// find, the return's list made: "page control: message" each, the page and
// control being where the preparer is taken to mend it.
template <class T>
QStringList Xml1120FormProblemsOf(TxmlReturn& r)
{
    r.RegenList();
    r.Errors().Clear();
    if (T* section = r.FindClassInstance<T>())
        section->CheckForErrors();
    QStringList messages;
    for (const TErrorItem& item : r.Errors().Items())
        messages << (item.Page ? item.Page->objectName() : QStringLiteral("-")) + u' ' + item.Control +
                        QStringLiteral(": ") + item.Message;
    return messages;
}

// A return whose sections the test lists.
class Xml1120FormListedReturn final : public TxmlReturn {
public:
    Xml1120FormListedReturn(std::function<void(TxmlReturn&)> list, int year)
        : TxmlReturn(QStringLiteral("Return"), DmCClc), FList(std::move(list))
    {
        SetReturnYear(year);
    }
    void GenFormList() override { FList(*this); }

private:
    std::function<void(TxmlReturn&)> FList;
};

// Replaces the rows of a table: one row per entry, each "column, text".
inline void Xml1120FormRows(TCalcSchedule* table,
                            const std::vector<std::vector<std::pair<const char16_t*, const char16_t*>>>& rows)
{
    table->Clear();
    for (const auto& row : rows) {
        const int n = table->AddRow();
        for (const auto& [column, text] : row)
            table->GetSchItem(n, column)->SetText(QString::fromUtf16(text));
    }
}

class Xml1120FormBed {
public:
    TCorpPageBed Bed;

    QByteArray Xml(const QStringList& attached, int year)
    {
        Xml1120FormReturn r(attached, year);
        return r.GenXmlBytes();
    }

    // The leaves under the first element `formTag`, in order: "path=text",
    // the path from inside that element ("OverpaymentSection/RefundAmt").
    QStringList Leaves(const QString& formTag, const QStringList& attached, int year)
    {
        return LeavesOf(Xml(attached, year), formTag);
    }

    static QStringList LeavesOf(const QByteArray& xml, const QString& formTag)
    {
        QStringList leaves, path;
        QString text;
        bool inside = false, leaf = false;
        QXmlStreamReader r(xml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement()) {
                if (!inside && r.name() == formTag) {
                    inside = true;
                    continue;
                }
                if (inside) {
                    path << r.name().toString();
                    text.clear();
                    leaf = true;
                }
            } else if (r.isCharacters() && inside) {
                text += r.text();
            } else if (r.isEndElement() && inside) {
                if (path.isEmpty())
                    break;
                if (leaf)
                    leaves << path.join(u'/') + u'=' + text.trimmed();
                leaf = false;
                path.removeLast();
            }
        }
        return leaves;
    }

    // The problems the checks of the first section of class T find, the
    // return listed for the year: "page control: message" each, the page
    // and control being where the preparer is taken to mend it.
    template <class T>
    QStringList Problems(const QStringList& attached, int year)
    {
        Xml1120FormReturn r(attached, year);
        return Xml1120FormProblemsOf<T>(r);
    }
};

// The leaf paths under the first element `formTag` that the IRS's 2023
// display stylesheet of the form never reads, once each.
inline QStringList Xml1120FormUnknownPaths(const QByteArray& xml, const QString& formTag)
{
    static QSet<QString> known;
    if (known.isEmpty()) {
        QFile f(IrsSchemasDir() + QStringLiteral("/../element-names/mef-stylesheet-paths-TY2023-2025.csv"));
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("no stylesheet paths at ") + f.fileName()};
        QTextStream in(&f);
        const QString prefix = QStringLiteral("2023,") + formTag + QStringLiteral(".xsl,");
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(prefix))
                known.insert(line.section(u',', 3, 3));
        }
    }
    QStringList unknown;
    for (const QString& leaf : Xml1120FormBed::LeavesOf(xml, formTag)) {
        const QString path = u'/' + formTag + u'/' + leaf.section(u'=', 0, 0);
        if (!known.contains(path) && !unknown.contains(path))
            unknown << path;
    }
    return unknown;
}

// The first `formTag` element against the IRS types, each leaf by the type
// its name gives (Xml1120FormIrsType).
inline QStringList Xml1120FormLeafTypeErrors(const QByteArray& xml, const QString& formTag,
                                      const std::function<QString(const QString&)>& typeOf);
inline QString Xml1120FormIrsType(const QString& name);
inline QStringList Xml1120FormTypeErrors(const QByteArray& xml, const QString& formTag)
{
    return Xml1120FormLeafTypeErrors(xml, formTag, Xml1120FormIrsType);
}

// The first element `tag` as written, its attributes included.
inline QString Xml1120FormFirstTag(const QByteArray& xml, const QString& tag)
{
    const QString text = QString::fromUtf8(xml);
    const qsizetype start = text.indexOf(u'<' + tag);
    return start < 0 ? QString() : text.mid(start, text.indexOf(u'>', start) - start + 1);
}

// The element names under the first element `formTag` that the IRS's 2023
// display stylesheet `stylesheet` ("IRS1120ScheduleG") never reads, once
// each. A leaf is known when the stylesheet reads its whole path, or, inside
// a repeating group (whose children the stylesheet reads relative to the
// group), when it reads the group's path and every name on the way.
inline QStringList Xml1120FormUnknownNames(const QByteArray& xml, const QString& formTag, const QString& stylesheet)
{
    struct Known {
        QSet<QString> Paths, Names;
    };
    static QHash<QString, Known> bySheet;
    if (!bySheet.contains(stylesheet)) {
        Known& k = bySheet[stylesheet];
        const QString dir = IrsSchemasDir() + QStringLiteral("/../element-names/");
        const QString prefix = QStringLiteral("2023,") + stylesheet + QStringLiteral(".xsl,");
        for (const char* file : {"mef-stylesheet-paths-TY2023-2025.csv", "mef-stylesheet-vocab-TY2023-2025.csv"}) {
            QFile f(dir + QString::fromLatin1(file));
            if (!f.open(QIODevice::ReadOnly))
                return {QStringLiteral("no stylesheet names at ") + f.fileName()};
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (!line.startsWith(prefix))
                    continue;
                if (QByteArray(file).contains("-paths-"))
                    k.Paths.insert(line.section(u',', 3, 3));
                else
                    k.Names.insert(line.section(u',', 2, 2));
            }
        }
    }
    const Known& k = bySheet[stylesheet];
    const QString base = u'/' + formTag;
    QStringList unknown;
    for (const QString& leaf : Xml1120FormBed::LeavesOf(xml, formTag)) {
        const QStringList names = leaf.section(u'=', 0, 0).split(u'/');
        bool known = k.Paths.contains(base + u'/' + names.join(u'/'));
        for (qsizetype depth = 1; !known && depth < names.size(); ++depth) {
            if (!k.Paths.contains(base + u'/' + names.mid(0, depth).join(u'/')))
                continue;
            known = true;
            for (qsizetype i = depth; i < names.size(); ++i)
                known = known && k.Names.contains(names[i]);
        }
        const QString path = base + u'/' + names.join(u'/');
        if (!known && !unknown.contains(path))
            unknown << path;
    }
    return unknown;
}

// The first `formTag` element against the IRS types: each leaf by the type
// `typeOf` names for it (StringType when it names none), any other element
// a group of any of them. Leaves may carry document references and the
// attributes of their schema.
inline QStringList Xml1120FormLeafTypeErrors(const QByteArray& xml, const QString& formTag,
                                             const std::function<QString(const QString&)>& typeOf)
{
    if (IrsSchemaFolder().isEmpty())
        return {};
    const QString text = QString::fromUtf8(xml);
    const qsizetype start = text.indexOf(u'<' + formTag);
    const qsizetype end = text.indexOf(QStringLiteral("</") + formTag + u'>');
    if (start < 0 || end < 0)
        return {QStringLiteral("no ") + formTag};
    QString document = text.mid(start, end - start + formTag.size() + 3);
    document.insert(formTag.size() + 1, QStringLiteral(" xmlns=\"http://www.irs.gov/efile\""));
    QSet<QString> leaves, groups{formTag};
    for (const QString& leaf : Xml1120FormBed::LeavesOf(xml, formTag)) {
        QStringList names = leaf.section(u'=', 0, 0).split(u'/');
        leaves.insert(names.takeLast());
        for (const QString& name : names)
            groups.insert(name);
    }
    QString xsd = QStringLiteral(
        "<xsd:schema xmlns=\"http://www.irs.gov/efile\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "targetNamespace=\"http://www.irs.gov/efile\" elementFormDefault=\"qualified\">"
        "<xsd:include schemaLocation=\"../Common/efileTypes.xsd\"/>"
        "<xsd:simpleType name=\"CheckboxOrBooleanType\"><xsd:union memberTypes=\"CheckboxType BooleanType\"/>"
        "</xsd:simpleType>");
    for (const QString& name : groups)
        xsd += QStringLiteral("<xsd:element name=\"%1\"><xsd:complexType><xsd:sequence><xsd:any "
                              "namespace=\"##targetNamespace\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
                              "</xsd:sequence><xsd:anyAttribute processContents=\"lax\"/></xsd:complexType>"
                              "</xsd:element>")
                   .arg(name);
    for (const QString& name : leaves - groups) {
        const QString type = typeOf(name);
        xsd += QStringLiteral("<xsd:element name=\"%1\"><xsd:complexType><xsd:simpleContent><xsd:extension "
                              "base=\"%2\"><xsd:anyAttribute processContents=\"lax\"/></xsd:extension>"
                              "</xsd:simpleContent></xsd:complexType></xsd:element>")
                   .arg(name, type.isEmpty() ? QStringLiteral("StringType") : type);
    }
    xsd += QStringLiteral("</xsd:schema>");
    static int made = 0;
    return XsdErrors(document.toUtf8(),
                     WriteTestSchema(QStringLiteral("Test/Xml1120Leaves%1%2.xsd").arg(formTag).arg(++made), xsd.toUtf8()));
}

// The IRS type of an element of the 1120 documents by its name, for
// Xml1120FormLeafTypeErrors: Schedule K's questions are yes/no Booleans,
// other indicators check boxes ("X"); the controlled-group indicator is a
// check box on Schedule J (to 2022) and a question on Schedule K (from
// 2023). Country codes include the US.
inline QString Xml1120FormIrsType(const QString& name)
{
    static const QSet<QString> questions = {
        QStringLiteral("AcquireForeignCorpStockInd"), QStringLiteral("ApplicableCorpSect59k1CYInd"),
        QStringLiteral("ApplicableCorpSect59k1PYInd"), QStringLiteral("AqrOrRepurchasePubTradedStkInd"),
        QStringLiteral("CnsldtRetGroSlsSpcfdBssAdjInd"), QStringLiteral("ControlledGroupMemberInd"),
        QStringLiteral("CooperativeBasisInd"), QStringLiteral("CorporationOwnPctPrtshpInd"),
        QStringLiteral("CorporationOwnedPctVtngStkInd"), QStringLiteral("DisposOver65PctAstTxblTransInd"),
        QStringLiteral("ExcessDividendsPaidInd"), QStringLiteral("ForeignEntityRepurchasesInd"),
        QStringLiteral("Form8996AttachedInd"), QStringLiteral("FrgnOwn25PctTotVotingPowerInd"),
        QStringLiteral("GrossReceiptsLast3YearsInd"), QStringLiteral("IndivEstTrOwnPctVtngStkInd"),
        QStringLiteral("NondedIntRoyaltyUndSect267AInd"), QStringLiteral("OwnershipChg80PctOrMoreInd"),
        QStringLiteral("OwnershipPctVoteVlGrtr50PctInd"), QStringLiteral("PrtshpCorpTrOwnPctVtngStkInd"),
        QStringLiteral("RequiredForms1099FiledInd"), QStringLiteral("RequiredToFileForms1042Ind"),
        QStringLiteral("RequiredToFileForms1099Ind"), QStringLiteral("SatisfyOneOrMoreConditionsInd"),
        QStringLiteral("SatisfyRqrSect59k3ACYInd"), QStringLiteral("Sect351TrnsfrFMVFMBOverLmtInd"),
        QStringLiteral("Section163jElectionInd"), QStringLiteral("TotalRcptsAssetsLessThanLmtInd"),
        QStringLiteral("UncertainTaxPositionStmtInd"), QStringLiteral("VirtualCurAcquiredDurTYInd")};
    static const std::pair<const char*, const char*> bySuffix[] = {
        {"Amt", "USAmountType"}, {"Cnt", "IntegerNNType"}, {"Dt", "DateType"}, {"EIN", "EINType"},
        {"SSN", "SSNType"}, {"Pct", "RatioType"}, {"CountryCd", "AllCountriesType"},
        {"Line1Txt", "BusinessNameLine1Type"}, {"Line2Txt", "BusinessNameLine2Type"},
        {"NameControlTxt", "BusinessNameControlType"}, {"EstateNm", "PersonNameType"}};
    if (name == QStringLiteral("MemberOfControlledGroupInd"))
        return QStringLiteral("CheckboxOrBooleanType");
    if (name.endsWith(QStringLiteral("Ind")))
        return questions.contains(name) ? QStringLiteral("BooleanType") : QStringLiteral("CheckboxType");
    for (const auto& [suffix, type] : bySuffix)
        if (name.endsWith(QLatin1String(suffix)))
            return QString::fromLatin1(type);
    return {};
}
