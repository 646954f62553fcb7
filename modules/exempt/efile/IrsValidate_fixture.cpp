#include "modules/exempt/efile/IrsValidate_fixture.h"

#include "host/app/efile/IrsSchema_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <memory>
#include <vector>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace {

// The elements the IRS added after its 2015 schemas, by the section they
// are written in and their name; taken out before a return is validated
// against the 2015 package. Nothing else may be taken out.
struct TLater {
    const char16_t* Section;  // the document's (or header's) element
    const char16_t* Name;
    int From;
};
const TLater LaterElements[] = {
    {u"ReturnHeader", u"SigningOfficerGrp", 2016},
    {u"ReturnHeader", u"IRSResponsiblePrtyInfoCurrInd", 2022},
    {u"ReturnHeader", u"FilingSecurityInformation", 2022},
    {u"IRS990", u"SubjToTaxRmnrtnExPrchtPymtInd", 2018},
    {u"IRS990", u"SubjectToExcsTaxNetInvstIncInd", 2018},
    {u"IRS990", u"ExcsTaxSect4951Or4952Or4953Ind", 2021},
    {u"IRS990", u"NoDonorRestrictionNetAssetsGrp", 2020},
    {u"IRS990", u"DonorRestrictionNetAssetsGrp", 2020},
};

// Elements the IRS renamed after 2015, by their current and their 2015 name:
// validated under the old name, so that everything after them is checked.
struct TRenamed {
    const char16_t* Section;
    const char16_t* Name;
    const char16_t* Name2015;
};
const TRenamed RenamedElements[] = {
    {u"IRS990", u"NameChangeInd", u"NameChange"},
    {u"IRS990", u"ApplicationPendingInd", u"ApplicationPending"},
    {u"IRS990", u"DonorRstrOrQuasiEndowmentsInd", u"TempOrPermanentEndowmentsInd"},
    {u"IRS990", u"BusinessRlnWith35CtrlEntInd", u"BusinessRlnWithOfficerEntInd"},
    {u"IRS990", u"OrganizationFollowsFASB117Ind", u"OrganizationFollowsSFAS117Ind"},
    {u"IRS990", u"OrgDoesNotFollowFASB117Ind", u"OrgDoesNotFollowSFAS117Ind"},
    {u"IRS990EZ", u"NameChangeInd", u"NameChange"},
    {u"IRS990EZ", u"ApplicationPendingInd", u"ApplicationPending"},
};

// Whether the xpath table (2013 to 2019) cannot know the element: the IRS
// added or renamed it later.
bool AfterTheXPathTable(const QString& section, const QString& name)
{
    for (const TLater& l : LaterElements)
        if (section == QStringView(l.Section) && name == QStringView(l.Name) && l.From > 2019)
            return true;
    for (const TRenamed& r : RenamedElements)
        if (section == QStringView(r.Section) && name == QStringView(r.Name))
            return true;
    return false;
}

using TDoc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

TDoc Parse(const QByteArray& xml)
{
    return TDoc(xmlReadMemory(xml.constData(), int(xml.size()), "written.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS),
                &xmlFreeDoc);
}

QString Name(const xmlNode* node) { return QString::fromUtf8(reinterpret_cast<const char*>(node->name)); }

QString Text(xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

std::vector<xmlNode*> Children(xmlNode* node)
{
    std::vector<xmlNode*> children;
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

xmlNode* FindFirst(xmlNode* node, const QString& name)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && Name(node) == name)
            return node;
        if (xmlNode* found = FindFirst(node->children, name))
            return found;
    }
    return nullptr;
}

// Takes the later elements out of the subtree of a section element.
void StripLater(xmlNode* section, const QString& sectionName, QSet<QString>& stripped)
{
    for (xmlNode* child : Children(section)) {
        bool later = false;
        for (const TLater& l : LaterElements)
            if (sectionName == QStringView(l.Section) && Name(child) == QStringView(l.Name)) {
                stripped.insert(sectionName + u'/' + Name(child) + u" (from %1)"_s.arg(l.From));
                later = true;
            }
        for (const TRenamed& r : RenamedElements)
            if (sectionName == QStringView(r.Section) && Name(child) == QStringView(r.Name))
                xmlNodeSetName(child, reinterpret_cast<const xmlChar*>(QString::fromUtf16(r.Name2015).toUtf8().constData()));
        if (later) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else {
            StripLater(child, sectionName, stripped);
        }
    }
}

QString XPathFolder()
{
    return QStringLiteral(PARVEN_IRS_XPATH_DIR);
}

// xpath -> (line number text, first version)
struct TXPath {
    QString Line;
    int From = 0;
    int To = 0;  // 0: still current in the table's last version
};

// One CSV line into its fields (quoted fields may hold commas).
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

const std::map<QString, TXPath>& XPaths()
{
    static const std::map<QString, TXPath> paths = [] {
        std::map<QString, TXPath> result;
        const auto read = [&result](const QString& file, int xpathCol, int lineCol, int fromCol, int toCol) {
            QFile f(XPathFolder() + u'/' + file);
            if (!f.open(QIODevice::ReadOnly))
                return;
            QTextStream in(&f);
            in.readLine();
            while (!in.atEnd()) {
                const QStringList fields = CsvFields(in.readLine());
                if (fields.size() <= std::max({xpathCol, lineCol, fromCol, toCol}))
                    continue;
                TXPath& p = result[fields[xpathCol]];
                if (p.Line.isEmpty())
                    p.Line = fields[lineCol];
                const int from = fields[fromCol].toInt();
                if (!p.From || (from && from < p.From))
                    p.From = from;
                p.To = fields[toCol].isEmpty() ? 0 : std::max(p.To, fields[toCol].toInt());
            }
        };
        read(u"variables.csv"_s, 6, 9, 11, 12);
        read(u"groups.csv"_s, 3, 5, 8, 9);
        return result;
    }();
    return paths;
}

// "Part V Line 15" -> {5, 15}; {0, 0} when the text names no part and line.
std::pair<int, int> PartAndLine(const QString& text)
{
    static const QRegularExpression re(u"Part ([IVX]+) Lines? (\\d+)"_s);
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {0, 0};
    static const std::map<QString, int> roman = {{u"I"_s, 1},   {u"II"_s, 2},  {u"III"_s, 3}, {u"IV"_s, 4},
                                                 {u"V"_s, 5},   {u"VI"_s, 6},  {u"VII"_s, 7}, {u"VIII"_s, 8},
                                                 {u"IX"_s, 9},  {u"X"_s, 10},  {u"XI"_s, 11}, {u"XII"_s, 12}};
    const auto r = roman.find(m.captured(1));
    return {r == roman.end() ? 0 : r->second, m.captured(2).toInt()};
}

void CollectPaths(xmlNode* node, const QString& section, const QString& path, QStringList& problems)
{
    for (xmlNode* child : Children(node)) {
        const QString p = path + u'/' + Name(child);
        if (path == u'/' + section && AfterTheXPathTable(section, Name(child)))
            continue;
        if (!XPaths().contains(p) && !Children(child).empty()) {
            // A group the table knows only through its members.
            bool known = false;
            for (const auto& [x, info] : XPaths())
                if (x.startsWith(p + u'/')) {
                    known = true;
                    break;
                }
            if (!known)
                problems << u"not in the xpath table: "_s + p;
        } else if (!XPaths().contains(p)) {
            problems << u"not in the xpath table: "_s + p;
        } else if (const TXPath& info = XPaths().at(p); info.To && info.To < 2019) {
            problems << u"the xpath table ends %1 in %2"_s.arg(p).arg(info.To);
        }
        CollectPaths(child, section, p, problems);
    }
}

}  // namespace

TIrsCheck ValidateReturn2015(const QByteArray& returnXml)
{
    TIrsCheck check;
    QString why;
    const QString folder = IrsSchemaFolder(&why);
    if (folder.isEmpty()) {
        check.Unavailable = why;
        return check;
    }
    TDoc doc = Parse(returnXml);
    if (!doc) {
        check.Errors << u"not well-formed: "_s + XmlParseError(returnXml);
        return check;
    }
    xmlNode* root = xmlDocGetRootElement(doc.get());
    const QString type = Text(FindFirst(root, u"ReturnTypeCd"_s));
    QString schema;
    if (type == u"990")
        schema = folder + u"/TEGE/TEGE990/Return990.xsd"_s;
    else if (type == u"990EZ")
        schema = folder + u"/TEGE/TEGE990EZ/Return990EZ.xsd"_s;
    else {
        check.Unavailable = u"the 2015 package has no schema of return type \""_s + type + u'"';
        return check;
    }
    QSet<QString> stripped;
    xmlSetProp(root, reinterpret_cast<const xmlChar*>("returnVersion"), reinterpret_cast<const xmlChar*>("2015v3.0"));
    for (xmlNode* part : Children(root)) {
        if (Name(part) == u"ReturnHeader")
            StripLater(part, u"ReturnHeader"_s, stripped);
        else
            for (xmlNode* document : Children(part))
                StripLater(document, Name(document), stripped);
    }
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &bytes, &size, "UTF-8");
    const QByteArray adapted(reinterpret_cast<const char*>(bytes), size);
    xmlFree(bytes);
    check.Errors = XsdErrors(adapted, schema);
    check.Stripped = QStringList(stripped.begin(), stripped.end());
    check.Stripped.sort();
    return check;
}

QStringList XPathProblems(const QByteArray& returnXml, const QString& formTag)
{
    QStringList problems;
    if (XPaths().empty())
        return {u"the xpath table is not at "_s + XPathFolder()};
    TDoc doc = Parse(returnXml);
    if (!doc)
        return {u"not well-formed"_s};
    xmlNode* form = FindFirst(xmlDocGetRootElement(doc.get()), formTag);
    if (!form)
        return {u"no element "_s + formTag};
    CollectPaths(form, formTag, u'/' + formTag, problems);
    // Elements the table dates after 2015 stand in line order among the
    // neighbours of their own part.
    const std::vector<xmlNode*> children = Children(form);
    for (size_t i = 0; i < children.size(); ++i) {
        const QString path = u'/' + formTag + u'/' + Name(children[i]);
        const auto it = XPaths().find(path);
        if (it == XPaths().end() || it->second.From <= 2015)
            continue;
        const auto [part, line] = PartAndLine(it->second.Line);
        if (!part)
            continue;
        for (size_t j = 0; j < children.size(); ++j) {
            if (j == i)
                continue;
            const auto other = XPaths().find(u'/' + formTag + u'/' + Name(children[j]));
            if (other == XPaths().end())
                continue;
            const auto [otherPart, otherLine] = PartAndLine(other->second.Line);
            if (otherPart != part || otherLine == line)
                continue;
            if ((j < i && otherLine > line) || (j > i && otherLine < line))
                problems << u"%1 (line %2) stands %3 %4 (line %5)"_s.arg(path)
                                .arg(line)
                                .arg(j < i ? u"after"_s : u"before"_s)
                                .arg(Name(children[j]))
                                .arg(otherLine);
        }
    }
    return problems;
}

QString FirstText(const QByteArray& xml, const QString& localName)
{
    TDoc doc = Parse(xml);
    if (!doc)
        return {};
    xmlNode* node = FindFirst(xmlDocGetRootElement(doc.get()), localName);
    return node ? Text(node) : QString();
}

QStringList ChildNames(const QByteArray& xml, const QString& parent)
{
    TDoc doc = Parse(xml);
    if (!doc)
        return {};
    QStringList names;
    for (xmlNode* child : Children(FindFirst(xmlDocGetRootElement(doc.get()), parent)))
        names << Name(child);
    return names;
}

namespace {

// Names the IRS gave these elements after its 2015 schemas and the xpath
// tables of 2013 to 2019; the returns are written with the current names.
const std::pair<const char16_t*, const char16_t*> Renamed[] = {
    {u"NameChangeInd", u"NameChange"},
    {u"ApplicationPendingInd", u"ApplicationPending"},
    {u"DonorRstrOrQuasiEndowmentsInd", u"TempOrPermanentEndowmentsInd"},
    {u"BusinessRlnWith35CtrlEntInd", u"BusinessRlnWithOfficerEntInd"},
    {u"OrganizationFollowsFASB117Ind", u"OrganizationFollowsSFAS117Ind"},
    {u"OrgDoesNotFollowFASB117Ind", u"OrgDoesNotFollowSFAS117Ind"},
    {u"ContinuationTotalOfficeCnt", u"ContinutationTotalOfficeCnt"},
    {u"ContinuationTotalEmployeeCnt", u"ContinutationTotalEmployeeCnt"},
};

}  // namespace

QByteArray With2015Names(QByteArray returnXml)
{
    QString text = QString::fromUtf8(returnXml);
    for (const auto& [current, old] : Renamed) {
        const QRegularExpression tag(QStringLiteral("<(/?)%1([\\s/>])").arg(QString::fromUtf16(current)));
        text.replace(tag, QStringLiteral("<\\1%1\\2").arg(QString::fromUtf16(old)));
    }
    return text.toUtf8();
}

QStringList RenamedSince2015()
{
    QStringList names;
    for (const auto& [current, old] : Renamed)
        names << QString::fromUtf16(current);
    return names;
}

QStringList SectionSchemaErrors(const QByteArray& returnXml, const QString& tag, const QStringList& later,
                                const QString& xsd)
{
    if (IrsSchemaFolder().isEmpty())
        return {};
    const QByteArray open = "<" + tag.toUtf8();
    const QByteArray close = "</" + tag.toUtf8() + ">";
    const qsizetype start = returnXml.indexOf(open);
    const qsizetype end = returnXml.indexOf(close);
    if (start < 0 || end < 0)
        return {u"no "_s + tag};
    QByteArray document = returnXml.mid(start, end + close.size() - start);
    if (!later.isEmpty()) {
        QStringList names;
        for (const QString& name : later)
            names << QRegularExpression::escape(name);
        const QRegularExpression element(u"<("_s + names.join(u'|') + u")>.*?</\\1>"_s,
                                         QRegularExpression::DotMatchesEverythingOption);
        document = QString::fromUtf8(document).remove(element).toUtf8();
    }
    document.insert(open.size(), R"( xmlns="http://www.irs.gov/efile")");
    const QString schema = xsd.isEmpty() ? u"TEGE/Common/"_s + tag + u'/' + tag + u".xsd"_s : xsd;
    const QString wrapper = WriteTestSchema(
        u"Test/"_s + tag + u".xsd"_s,
        (uR"(<xsd:schema xmlns="http://www.irs.gov/efile" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
         uR"(targetNamespace="http://www.irs.gov/efile" elementFormDefault="qualified">)"
         uR"(<xsd:include schemaLocation="../)"_s +
         schema + uR"("/></xsd:schema>)"_s)
            .toUtf8());
    return XsdErrors(document, wrapper);
}
