#pragma once
// The marina's return (HARBORMA) opened as the preparer opens it, and a
// return made of the "IRS1120" document alone with stand-ins for the
// documents its lines refer to: what it writes, for a return year, and
// what the IRS's own material says of it.

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/app/efile/XmlReturn.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/efile/Xml1120Form.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <memory>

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

    static QStringList LeavesOf(const QByteArray& xml, const QString& formTag) { return XmlLeavesOf(xml, formTag); }

    // The problems the checks of the first section of class T find, the
    // return listed for the year: "page control: message" each, the page
    // and control being where the preparer is taken to mend it.
    template <class T>
    QStringList Problems(const QStringList& attached, int year)
    {
        Xml1120FormReturn r(attached, year);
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

// The first `formTag` element against the IRS types: each leaf by the type
// its name ends in ("Amt" amounts, "Ind" check boxes, "Dt" dates), any
// group holding any of them.
inline QStringList Xml1120FormTypeErrors(const QByteArray& xml, const QString& formTag)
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
    QSet<QString> names;
    static const QRegularExpression open(QStringLiteral("<(\\w+)[ >/]"));
    for (auto it = open.globalMatch(document); it.hasNext();)
        names.insert(it.next().captured(1));
    QString xsd = QStringLiteral(
        "<xsd:schema xmlns=\"http://www.irs.gov/efile\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "targetNamespace=\"http://www.irs.gov/efile\" elementFormDefault=\"qualified\">"
        "<xsd:include schemaLocation=\"../Common/efileTypes.xsd\"/>");
    for (const QString& name : names) {
        QString type;
        if (name.endsWith(QStringLiteral("Amt")))
            type = QStringLiteral("USAmountType");
        else if (name.endsWith(QStringLiteral("Ind")))
            type = QStringLiteral("CheckboxType");
        else if (name.endsWith(QStringLiteral("Dt")))
            type = QStringLiteral("DateType");
        if (type.isEmpty())
            xsd += QStringLiteral("<xsd:element name=\"%1\"><xsd:complexType><xsd:sequence><xsd:any "
                                  "namespace=\"##targetNamespace\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
                                  "</xsd:sequence><xsd:attribute name=\"referenceDocumentId\" type=\"IdListType\"/>"
                                  "<xsd:anyAttribute processContents=\"lax\"/></xsd:complexType></xsd:element>")
                       .arg(name);
        else
            xsd += QStringLiteral("<xsd:element name=\"%1\"><xsd:complexType><xsd:simpleContent><xsd:extension "
                                  "base=\"%2\"><xsd:attribute name=\"referenceDocumentId\" type=\"IdListType\"/>"
                                  "</xsd:extension></xsd:simpleContent></xsd:complexType></xsd:element>")
                       .arg(name, type);
    }
    xsd += QStringLiteral("</xsd:schema>");
    // A schema of its own each time: the names differ from one return to
    // the next.
    static int made = 0;
    return XsdErrors(document.toUtf8(), WriteTestSchema(QStringLiteral("Test/Xml1120%1%2.xsd").arg(formTag).arg(++made),
                                                        xsd.toUtf8()));
}

// The first element `tag` as written, its attributes included.
inline QString Xml1120FormFirstTag(const QByteArray& xml, const QString& tag)
{
    const QString text = QString::fromUtf8(xml);
    const qsizetype start = text.indexOf(u'<' + tag);
    return start < 0 ? QString() : text.mid(start, text.indexOf(u'>', start) - start + 1);
}
