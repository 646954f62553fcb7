// Every e-file document writer the program has (each TIRS... class or
// struct of the sources, in a header or an implementation file, inside a
// namespace or not), run by the returns that list it with every element
// and every table column of the open client's data modules holding a
// value, for each year the program prepares. Each leaf a writer writes must
// stand where the IRS's display stylesheet of that form and year reads it
// (inside a repeating group whose children a table here lists, one of
// those; elsewhere below a group read whole, where the form's 2022 schema
// has it, when there is one), and where the 2022 package holds the form,
// the 2022 document's paths must be its schema's. Every statement must
// stand where the IRS's stylesheet of that statement reads it, and a
// statement of 2022 be valid against the 2022 schema that declares it.
// Paths compare as sets, so each group is also held as written: an
// element twice in one group where the form has it once fails. A writer
// the sources declare that no run writes, a form without a stylesheet here
// for a year, a statement with neither stylesheet nor schema and a
// writer's file whose elements no run reaches must each be listed below
// with the reason.

#include "modules/corp/efile/Xml1120.h"
#include "modules/corp/efile/Xml1120Form_fixture.h"
#include "modules/corp/pages/CorpPageBed_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Return.h"
#include "modules/exempt/efile/Xml990T.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/efile/XmlSchA.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/pages/PageBed_fixture.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/writers/AllWritersFill_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/SideFormPaths_fixture.h"
#include "host/fedforms/efile/Xml7004.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/webservice/WsEFileInfo.h"
#include "host/webservice/WsPayment.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace {

using namespace allwriters;

constexpr int kFirstYear = 2020;
constexpr int kLastYear = 2025;

// Documents no stylesheet of the year here reads: the tags, the years, why.
struct TNoStylesheet {
    const char16_t* Tags;  // separated by blanks
    int From;
    int To;
    const char16_t* Why;
};
const TNoStylesheet kNoStylesheet[] = {
    {u"IRS1120 IRS1120ScheduleB IRS1120ScheduleD IRS1120ScheduleG IRS1120ScheduleM3 IRS1120ScheduleO "
     u"IRS1120SchedulePH IRS1120X IRS1125A IRS1125E IRS7004 IRS3800 IRS4562 IRS4797 IRS1118 IRS1118ScheduleI "
     u"IRS1118ScheduleL IRS990 IRS990EZ IRS990T IRS990TScheduleA IRS8868 IRS990ScheduleA IRS990ScheduleB "
     u"IRS990ScheduleC IRS990ScheduleD IRS990ScheduleE IRS990ScheduleF IRS990ScheduleG IRS990ScheduleI "
     u"IRS990ScheduleJ IRS990ScheduleL IRS990ScheduleM IRS990ScheduleN IRS990ScheduleO",
     2020, 2022, u"the main forms' stylesheets here begin with 2023"},
    {u"ReturnHeader", 2020, 2025, u"the return header has no form stylesheet"},
    {u"IRSPayment", 2020, 2025, u"the payment record has no form stylesheet"},
    {u"AffiliatedGroupSchedule", 2020, 2025, u"the 7004's list of group members has no form stylesheet"},
};

// Paths a year's stylesheet misses though the form has them: the writer
// keeps them, since the IRS's schemas of the form hold them and another
// year's stylesheet (or another spelling in the same one) reads them.
struct TStylesheetGap {
    const char16_t* Paths;  // separated by blanks; one ending in "/" is a group with all inside it
    int From;
    int To;
    const char16_t* Why;
};
const TStylesheetGap kStylesheetGaps[] = {
    {u"/AdjBssAllcblDebtFincdPropSch/AdjBssAllcblDebtFincdPropGrp/AdjustedBasisAmt", 2020, 2020,
     u"the 2020 statement's one basis per property, before the 2021 form asked for the basis at the beginning and "
     u"the end of the year; no stylesheet of 2020 is here, and those of 2022 on read the later columns"},
    {u"/IRS990/NetRentalIncomeOrLossGrp/UnrelatedBusinessRevenueAmt", 2023, 2025,
     u"the stylesheet reads this one group's column as UnrelatedRevenueAmt, a name no 990 schema has"},
    {u"/IRS990ScheduleG/ThirdPartyBusinessName/BusinessNameLine1Txt", 2023, 2025,
     u"the stylesheet reads BusinessNameLine1 without its \"Txt\", a name no schema has"},
    {u"/IRS8283/PropertyInformation/OrganizationUSAddress/ /IRS8283/PropertyInformation/OrganizationForeignAddress/",
     2020, 2022, u"the stylesheets of 2020-2022 spell the groups \"Organizaton\", a name no schema has"},
    {u"/IRS990T/RecaptureTaxAmt", 2023, 2023,
     u"Part III line 3b, Form 8611's amount: the 2023 stylesheet shows the line from line 1b's OtherCreditsAmt, "
     u"a slip (it shows line 3f from line 1e's total too); the stylesheets of 2024 and 2025 read it by this name"},
    {u"/IRS990ScheduleN/DirectorOfSuccessor2Ind /IRS990ScheduleN/EmployeeOfSuccessor2Ind "
     u"/IRS990ScheduleN/OwnerOfSuccessor2Ind /IRS990ScheduleN/ReceiveCompensation2Ind",
     2023, 2023, u"Part II line 2, in every schema 2019-2022 and read by the stylesheets of 2024 and 2025"},
    {u"/IRS1118/IRS1118ScheduleH/AverageValueAssetsGrp/AvgAstFinancialCorporationsGrp/ApportionmentStatutoryGrp/"
     u"Section901jIncomeCatGrp/SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/ApportionmentInterestDedGrp/IntDedNonFinclCorporationsGrp/ApportionmentStatutoryGrp/"
     u"Section901jIncomeCatGrp/SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/ApportionmentInterestDedGrp/IntDedFinancialCorporationsGrp/ApportionmentStatutoryGrp/"
     u"Section901jIncomeCatGrp/SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/StewardshipDeductionsGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/CrtnIndustrialInvstDamagesGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/ApprtnOtherDeductionsGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/AmortizationDeductionsGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/DepletionDeductionsGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/ProductLiabilityDamagesGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd "
     u"/IRS1118/IRS1118ScheduleH/OtherCertainApprtnDedGrp/ApportionmentStatutoryGrp/Section901jIncomeCatGrp/"
     u"SanctionedCountryCd",
     2024, 2025,
     u"Schedule H line e's sanctioned country, which every column's group of the country carries: the stylesheets "
     u"of 2024 and 2025 show it once, from the first column of each part; 2023's reads it in each column but one"},
    {u"/IRS1118/IRS1118ScheduleH/ApportionmentInterestDedGrp/IntDedFinancialCorporationsGrp/ApportionmentStatutoryGrp/"
     u"Section901jIncomeCatGrp/SanctionedCountryCd",
     2023, 2023,
     u"the 2023 stylesheet reads the code and country of line e's financial corporations' interest column from the "
     u"nonfinancial column's group a second time; it reads this column's amounts and every other column's country"},
};

bool StylesheetGap(const QString& path, int year)
{
    return std::any_of(std::begin(kStylesheetGaps), std::end(kStylesheetGaps), [&](const TStylesheetGap& g) {
        if (year < g.From || year > g.To)
            return false;
        const QStringList gaps = QString::fromUtf16(g.Paths).split(u' ', Qt::SkipEmptyParts);
        return std::any_of(gaps.begin(), gaps.end(), [&](const QString& gap) {
            return gap.endsWith(u'/') ? path.startsWith(gap) : path == gap;
        });
    });
}

// Writers the sources declare that write no document of their own in any
// run, and why.
struct TNotWritten {
    const char16_t* Writer;
    const char16_t* Why;
};
const TNotWritten kNotWritten[] = {
    {u"", u""},  // none: every writer writes in some run
};

// ---- the writers the sources declare

// The program's sources (headers and implementation files, tests and
// fixtures left out) and their text, read once.
const std::map<QString, QString>& ProgramSources()
{
    static const std::map<QString, QString> sources = [] {
        std::map<QString, QString> read;
        for (const QString& folder : {u"/host"_s, u"/modules"_s, u"/shell"_s}) {
            QDirIterator it(QStringLiteral(PARVEN_SOURCE_DIR) + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.endsWith(u"_test.cpp"_s) || path.contains(u"_fixture."_s))
                    continue;
                QFile f(path);
                if (f.open(QIODevice::ReadOnly))
                    read[path] = QString::fromUtf8(f.readAll());
            }
        }
        return read;
    }();
    return sources;
}

// A writer is a class or struct named TIRS..., declared in a header or in
// the file that implements it, at any indentation, after the brace that
// opens a namespace on its line, or as a template.
QStringList WritersInSources()
{
    QStringList found;
    static const QRegularExpression declared(
        uR"((?:^|[{;])\s*(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+(TIRS\w+)\s*(?:final\s*)?[:{])"_s,
        QRegularExpression::MultilineOption);
    for (const auto& [path, text] : ProgramSources())
        for (auto m = declared.globalMatch(text); m.hasNext();)
            found << m.next().captured(1);
    found.removeDuplicates();
    found.sort();
    return found;
}

QString ClassName(const TxmForm& section)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(section).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? QString::fromUtf8(name.get()) : QString::fromUtf8(typeid(section).name());
}

// A class's name as its sources spell it: without its namespace and its
// template's arguments ("TxmLongTermContractsSchedule<2>").
QString SourceName(const QString& className)
{
    const QString plain = className.section(u'<', 0, 0);
    return plain.mid(plain.lastIndexOf(u':') + 1);
}

// A writer wherever the sources put it: a namespace around it, named or
// not, leaves it a writer.
bool IsWriter(const QString& className) { return SourceName(className).startsWith(u"TIRS"_s); }


// ---- what the runs wrote

// Paths by class, year and document tag ("/IRS1120/IRS1120ScheduleJ/...").
using TPathsBy = std::map<QString, std::map<int, std::map<QString, QSet<QString>>>>;

// What the runs wrote.
struct TWritten {
    TPathsBy Paths;  // the leaves each writer wrote
    // The elements a writer wrote more than once inside one element: the
    // second CountryCd of a group is no second path, but is a fault where
    // the form has one.
    TPathsBy Repeated;
    // The statements' leaves and repeated elements, by the class that
    // wrote them, of every year and fill.
    TPathsBy StatementPaths, StatementRepeated;
    std::map<QString, QStringList> Failures;                // writer: what went wrong
    std::map<QString, QStringList> Miscounted;              // section: documents counted but not written, or so
    QSet<QString> Listed;                                       // writers a return kept in its list
    int Validated = 0;                                          // documents held against a schema
    // The statements of 2022 (the documents of a return's list no writer
    // writes) by tag, with the class that wrote them: the fullest of each
    // written by the fill of amounts, whose values the IRS's types take.
    struct TStatement {
        QString Class, Return;
        QByteArray Document;
    };
    std::map<QString, TStatement> Statements;
    QString Fill;  // the fill under way
    // Every element name any writer or statement wrote, and the statement
    // classes that wrote.
    QSet<QString> WrittenNames, StatementClasses;
    // The element names each class wrote: a writer's those of its
    // documents (a section below it that is a writer of its own counts
    // them too), a statement's those of its own.
    std::map<QString, QSet<QString>> NamesBy;
    // The tags of the documents written: a file that names one refers to a
    // document some other class may write.
    QSet<QString> DocumentTags;
};

// The leaves of each document under the root: "/TAG/a/b", with the writer
// the nearest section of a known tag path says wrote it, and the elements
// written a second time inside one element, each where it stands.
void CollectLeaves(const QByteArray& xml, const QString& writer, const std::map<QString, QString>& nested,
                   int year, TWritten& out, TPathsBy& leaves, TPathsBy& repeated)
{
    const auto owner = [&](const QString& p) {
        QString who = writer;
        qsizetype best = 0;
        for (const auto& [prefix, cls] : nested)
            if ((p.startsWith(prefix + u'/')) && prefix.size() > best) {
                best = prefix.size();
                who = cls;
            }
        return who;
    };
    QXmlStreamReader r(xml);
    QStringList path;
    // The names of the children each open element has had so far.
    std::vector<QSet<QString>> children(1);
    bool leaf = false;
    QString docTag;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const QString name = r.name().toString();
            path << name;
            leaf = true;
            if (path.size() == 2) {
                docTag = path[1];
                out.DocumentTags.insert(docTag);
            } else if (path.size() > 2 && children.back().contains(name)) {
                const QString p = u'/' + path.mid(1).join(u'/');
                repeated[owner(p)][year][docTag].insert(p);
            }
            children.back().insert(name);
            children.emplace_back();
        } else if (r.isEndElement()) {
            if (leaf && path.size() > 2) {
                const QString p = u'/' + path.mid(1).join(u'/');
                const QString who = owner(p);
                leaves[who][year][docTag].insert(p);
                for (const QString& step : path) {
                    out.WrittenNames.insert(step);
                    out.NamesBy[SourceName(writer)].insert(step);
                    out.NamesBy[SourceName(who)].insert(step);
                }
            }
            leaf = false;
            path.removeLast();
            children.pop_back();
        }
    }
}

// The sections below a section, by the path of their element from the
// document ("/IRS1120/IRS1120ScheduleJ"), for those that are writers.
void NestedWriters(TxmForm* section, const QString& at, std::map<QString, QString>& into)
{
    for (int i = 0; i < section->FormListCount(); ++i) {
        TxmForm* child = section->FormListItem(i);
        const QString path = at + u'/' + child->XmlTag();
        if (const QString cls = ClassName(*child); IsWriter(cls))
            into[path] = SourceName(cls);
        NestedWriters(child, path, into);
    }
}

// The elements directly under the root: the documents a section wrote.
int DocumentsUnder(const QByteArray& xml)
{
    QXmlStreamReader r(xml);
    int depth = 0, documents = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && ++depth == 2)
            ++documents;
        else if (r.isEndElement())
            --depth;
    }
    return documents;
}

// The documents a section wrote against the count it declares: the return
// data declares the sum of its sections' counts.
void CheckCount(const QByteArray& xml, TxmForm* section, const QString& writer, int year, TWritten& out)
{
    // The header is the return's, not a document of its return data.
    if (section->XmlTag() == u"ReturnHeader"_s)
        return;
    if (const int documents = DocumentsUnder(xml); documents != section->DocumentCount())
        out.Miscounted[writer] << u"%1 %2: counted %3, wrote %4"_s.arg(year).arg(section->XmlTag())
                                      .arg(section->DocumentCount()).arg(documents);
}

// Writes a section of the list on its own: its documents under a return
// element.
QByteArray WriteAlone(TxmlReturn& r, TxmForm* section)
{
    TxmlDocument doc;
    r.SetDocument(&doc);
    try {
        r.StartElement(u"Return"_s);
        section->WriteSection();
        r.EndElement(u"Return"_s);
    } catch (...) {
        r.SetDocument(nullptr);
        throw;
    }
    const QByteArray xml = doc.Finish();
    r.SetDocument(nullptr);
    return xml;
}

std::vector<std::pair<QString, QByteArray>> DocumentsOf(const QByteArray& xml);

// A statement of a 2022 return: kept, the fullest of its tag, for the
// check against the 2022 schema that declares it.
void KeepStatements(TxmlReturn& r, TxmForm* section, const QString& cls, int year, TWritten& out)
{
    QByteArray xml;
    try {
        xml = WriteAlone(r, section);
    } catch (const std::exception& e) {
        out.Failures[cls] << u"%1: %2"_s.arg(year).arg(QString::fromUtf8(e.what()));
        return;
    }
    CheckCount(xml, section, cls, year, out);
    if (section->DocumentCount() == 0)
        return;
    out.StatementClasses.insert(cls);
    CollectLeaves(xml, cls, {}, year, out, out.StatementPaths, out.StatementRepeated);
    int depth = 0;
    for (QXmlStreamReader names(xml); !names.atEnd();)
        if (const auto token = names.readNext(); token == QXmlStreamReader::StartElement) {
            out.WrittenNames.insert(names.name().toString());
            out.NamesBy[SourceName(cls)].insert(names.name().toString());
            if (++depth == 2)
                out.DocumentTags.insert(names.name().toString());
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    if (year != 2022 || out.Fill != u"amounts"_s)
        return;
    for (const auto& [tag, document] : DocumentsOf(xml)) {
        auto& kept = out.Statements[tag];
        if (document.count('<') > kept.Document.count('<'))
            kept = {cls, ClassName(r), document};
    }
}

// Lists the return for the year and writes each writer's section on its own,
// and every other document of its return data for the count the return
// data declares.
void WriteEach(TxmlReturn& r, int year, TWritten& out)
{
    r.SetReturnYear(year);
    r.RegenList();
    for (int i = 0; i < r.FormListCount(); ++i) {
        TxmForm* section = r.FormListItem(i);
        const QString cls = ClassName(*section);
        // Every document of the return data counts, statements too.
        if (!IsWriter(cls)) {
            if (section->XmlTag() != u"ReturnHeader"_s)
                KeepStatements(r, section, cls, year, out);
            continue;
        }
        // Known by the name the sources declare it by.
        const QString writer = SourceName(cls);
        out.Listed.insert(writer);
        std::map<QString, QString> nested;
        NestedWriters(section, u'/' + section->XmlTag(), nested);
        try {
            const QByteArray xml = WriteAlone(r, section);
            CollectLeaves(xml, writer, nested, year, out, out.Paths, out.Repeated);
            CheckCount(xml, section, writer, year, out);
        } catch (const std::exception& e) {
            out.Failures[writer] << u"%1: %2"_s.arg(year).arg(QString::fromUtf8(e.what()));
        }
    }
}

// Sets the year everywhere a writer may read it from.
void SetYear(TTaxInterface& api, int year)
{
    api.SetReturnYear(year);
    if (DmFed)
        DmFed->ReturnYear = year;
}

// ---- the IRS's material

bool NoStylesheetListed(const QString& tag, int year)
{
    for (const TNoStylesheet& n : kNoStylesheet)
        if (year >= n.From && year <= n.To && QString::fromUtf16(n.Tags).split(u' ', Qt::SkipEmptyParts).contains(tag))
            return true;
    return false;
}

const QString kMainPaths = u"mef-stylesheet-paths-TY2023-2025.csv"_s;

// A document holding each path once, for the checks that read documents.
QByteArray DocumentOf(const QString& tag, const QSet<QString>& paths)
{
    QByteArray xml = "<" + tag.toUtf8() + ">";
    QStringList sorted(paths.begin(), paths.end());
    sorted.sort();
    for (const QString& p : sorted) {
        const QStringList steps = p.split(u'/').mid(2);
        for (const QString& s : steps)
            xml += "<" + s.toUtf8() + ">";
        xml += "1";
        for (qsizetype i = steps.size() - 1; i >= 0; --i)
            xml += "</" + steps[i].toUtf8() + ">";
    }
    return xml + "</" + tag.toUtf8() + ">";
}

// The paths of the document no stylesheet of the year reads; "no
// stylesheet" alone when the year has none for the form. Inside a group
// the stylesheet reads as a whole (a repeating group, an address handed to
// the IRS's shared address templates) its vocabulary tells what it reads.
QStringList UnknownPaths(const QString& tag, int year, const QSet<QString>& paths, QStringList* byNameOnly)
{
    const QByteArray doc = DocumentOf(tag, paths);
    QSet<QString> sheet = SideFormStylesheetColumn(u"mef-stylesheet-paths-side-forms-TY2019-2025.csv"_s, year, tag, 3);
    sheet.unite(SideFormStylesheetColumn(kMainPaths, year, tag, 3));
    if (sheet.isEmpty())
        return {u"no stylesheet"_s};
    QStringList unknown = Xml1120FormUnknownNames(doc, tag, tag, year, byNameOnly);
    // A doubled slash in a path the stylesheet reads ("/IRS990ScheduleD//
    // DonorAdvisedFundsHeldCnt") reads the name at any depth below.
    for (const QString& read : sheet)
        if (read.contains(u"//"_s)) {
            QStringList parts = read.split(u"//"_s);
            for (QString& part : parts)
                part = QRegularExpression::escape(part);
            const QRegularExpression below(u'^' + parts.join(u"/(?:.+/)?"_s) + u'$');
            unknown.removeIf([&](const QString& path) { return below.match(path).hasMatch(); });
        }
    return unknown;
}

// ---- the 2022 schemas as paths

// An element of a schema file as read: its tag without the "xsd:" prefix,
// its attributes and what it holds.
struct TXsdNode {
    QString Tag;
    QMap<QString, QString> Attributes;
    std::vector<std::unique_ptr<TXsdNode>> Kids;
    const TXsdNode* Kid(const QString& tag) const
    {
        for (const auto& k : Kids)
            if (k->Tag == tag)
                return k.get();
        return nullptr;
    }
};

// The 2022 package's schema files as trees, and the named types, groups and
// elements at the top of each, by name.
struct TXsdPackage {
    std::map<QString, std::unique_ptr<TXsdNode>> Files;  // relative path: its <schema>
    std::map<QString, const TXsdNode*> Types, Groups;
    std::map<QString, std::vector<std::pair<QString, const TXsdNode*>>> Elements;  // name: (file, declaration)
};

std::unique_ptr<TXsdNode> ReadXsd(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    QXmlStreamReader r(&f);
    std::vector<TXsdNode*> open;
    std::unique_ptr<TXsdNode> root;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            auto node = std::make_unique<TXsdNode>();
            node->Tag = r.name().toString();
            for (const QXmlStreamAttribute& a : r.attributes())
                node->Attributes[a.name().toString()] = a.value().toString();
            TXsdNode* raw = node.get();
            if (open.empty())
                root = std::move(node);
            else
                open.back()->Kids.push_back(std::move(node));
            open.push_back(raw);
        } else if (r.isEndElement()) {
            open.pop_back();
        }
    }
    return root;
}

// A type's name as the schemas refer to it, the namespace prefix dropped.
QString LocalName(const QString& name) { return name.mid(name.indexOf(u':') + 1); }

const TXsdPackage& SchemaPackage()
{
    static const TXsdPackage package = [] {
        TXsdPackage p;
        const QString root = QStringLiteral(PARVEN_IRS_SCHEMA_PACKAGE);
        if (IrsSchemaFolder().isEmpty())
            return p;
        // The 990-T's own 2022 schemas stand beside the package, without
        // theirs: they are read with its types.
        for (const QString& folder : {root, IrsSchemasDir() + u"/990T-2022-standalone"_s}) {
            QDirIterator it(folder, {u"*.xsd"_s}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (auto tree = ReadXsd(path))
                    p.Files[QDir(root).relativeFilePath(path)] = std::move(tree);
            }
        }
        for (const auto& [file, schema] : p.Files)
            for (const auto& top : schema->Kids) {
                const QString name = top->Attributes.value(u"name"_s);
                if (top->Tag == u"complexType"_s)
                    p.Types[name] = top.get();
                else if (top->Tag == u"group"_s)
                    p.Groups[name] = top.get();
                else if (top->Tag == u"element"_s)
                    p.Elements[name].emplace_back(file, top.get());
            }
        return p;
    }();
    return package;
}

// Whether a particle of a content model may come more than once.
bool Repeats(const TXsdNode& particle)
{
    const QString most = particle.Attributes.value(u"maxOccurs"_s, u"1"_s);
    return most != u"1"_s && most != u"0"_s;
}

// The element declarations a content model holds, through its sequences,
// choices, groups and the types it extends, each with whether it may come
// more than once in the element (itself, or a sequence, choice or group
// around it, repeating).
void ChildElements(const TXsdNode* model, std::vector<std::pair<const TXsdNode*, bool>>& into, bool repeats = false,
                   int depth = 0)
{
    if (!model || depth > 40)
        return;
    const TXsdPackage& p = SchemaPackage();
    for (const auto& k : model->Kids) {
        const bool many = repeats || Repeats(*k);
        if (k->Tag == u"element"_s) {
            into.emplace_back(k.get(), many);
        } else if (k->Tag == u"group"_s && k->Attributes.contains(u"ref"_s)) {
            if (const auto g = p.Groups.find(LocalName(k->Attributes.value(u"ref"_s))); g != p.Groups.end())
                ChildElements(g->second, into, many, depth + 1);
        } else if (k->Tag == u"extension"_s || k->Tag == u"restriction"_s) {
            if (const auto base = p.Types.find(LocalName(k->Attributes.value(u"base"_s))); base != p.Types.end())
                ChildElements(base->second, into, repeats, depth + 1);
            ChildElements(k.get(), into, repeats, depth + 1);
        } else if (k->Tag != u"annotation"_s && k->Tag != u"attribute"_s && k->Tag != u"attributeGroup"_s) {
            ChildElements(k.get(), into, many, depth + 1);
        }
    }
}

// Every path an element declaration allows, its own included ("/Tag",
// "/Tag/Group", "/Tag/Group/LeafAmt"); `repeating` gets those that may
// come more than once in their parent.
void ElementPaths(const TXsdNode* element, const QString& at, QSet<QString>& into, QSet<QString>* repeating = nullptr,
                  bool repeats = false, int depth = 0)
{
    const TXsdPackage& p = SchemaPackage();
    if (element->Attributes.contains(u"ref"_s)) {
        const auto declared = p.Elements.find(LocalName(element->Attributes.value(u"ref"_s)));
        if (declared == p.Elements.end())
            return;
        element = declared->second.front().second;
    }
    const QString path = at + u'/' + element->Attributes.value(u"name"_s);
    if (repeats && repeating)
        repeating->insert(path);
    if (into.contains(path) || depth > 30) {
        into.insert(path);
        return;
    }
    into.insert(path);
    const TXsdNode* model = element->Kid(u"complexType"_s);
    if (!model)
        if (const auto named = p.Types.find(LocalName(element->Attributes.value(u"type"_s))); named != p.Types.end())
            model = named->second;
    std::vector<std::pair<const TXsdNode*, bool>> kids;
    ChildElements(model, kids);
    for (const auto& [kid, many] : kids)
        ElementPaths(kid, path, into, repeating, many, depth + 1);
}

// The paths the 2022 schemas declaring a document of the tag let come more
// than once in their parent, of any of them.
const QSet<QString>& RepeatingInSchema(const QString& tag)
{
    static std::map<QString, QSet<QString>> found;
    if (const auto it = found.find(tag); it != found.end())
        return it->second;
    QSet<QString>& repeating = found[tag];
    const TXsdPackage& p = SchemaPackage();
    if (const auto e = p.Elements.find(tag); e != p.Elements.end())
        for (const auto& [file, node] : e->second) {
            QSet<QString> paths;
            ElementPaths(node, QString(), paths, &repeating);
        }
    return repeating;
}

// The schema files of the package that declare a document of the tag at
// their top, and the paths each allows, once each.
const std::vector<std::pair<QString, QSet<QString>>>& DeclaredPaths(const QString& tag)
{
    static std::map<QString, std::vector<std::pair<QString, QSet<QString>>>> found;
    if (const auto it = found.find(tag); it != found.end())
        return it->second;
    auto& declared = found[tag];
    const TXsdPackage& p = SchemaPackage();
    if (const auto e = p.Elements.find(tag); e != p.Elements.end())
        for (const auto& [file, node] : e->second) {
            QSet<QString> paths;
            ElementPaths(node, QString(), paths);
            declared.emplace_back(file, paths);
        }
    return declared;
}

// The paths written that the 2022 schema declaring the document does not
// allow at their place; "" in `xsd` when no schema of the package
// declares it. Of several declaring it, the one that allows the most.
QStringList PathsNotInSchema(const QString& tag, const QSet<QString>& paths, QString* xsd)
{
    QStringList best;
    xsd->clear();
    for (const auto& [file, allowed] : DeclaredPaths(tag)) {
        QStringList unknown;
        for (const QString& path : paths)
            if (!allowed.contains(path))
                unknown << path;
        if (xsd->isEmpty() || unknown.size() < best.size()) {
            *xsd = file;
            best = unknown;
        }
    }
    best.sort();
    return best;
}

// ---- the statements

// The documents directly under the written return, each on its own:
// (tag, document).
std::vector<std::pair<QString, QByteArray>> DocumentsOf(const QByteArray& xml)
{
    std::vector<std::pair<QString, QByteArray>> docs;
    QXmlStreamReader r(xml);
    std::unique_ptr<QXmlStreamWriter> w;
    QByteArray out;
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++depth == 2) {
                out.clear();
                w = std::make_unique<QXmlStreamWriter>(&out);
            }
            if (w) {
                w->writeStartElement(r.name().toString());
                w->writeAttributes(r.attributes());
            }
        } else if (r.isCharacters() && w) {
            w->writeCharacters(r.text().toString());
        } else if (r.isEndElement()) {
            if (w)
                w->writeEndElement();
            if (depth-- == 2) {
                w.reset();
                docs.emplace_back(r.name().toString(), out);
            }
        }
    }
    return docs;
}


// ---- the runs

// An electronic withdrawal chosen for the build under way.
struct TWithdrawal {
    TCalcElement Due{u"BalanceDue"_s};
    std::unique_ptr<TBankInformation> Bank;
    explicit TWithdrawal(const QString& program)
    {
        Due.SetText(u"1250"_s);
        Bank = std::make_unique<TBankInformation>(u"Return"_s, program, &Due);
        Bank->DirectDebit()->SetText(u"Y"_s);
    }
};

void RunCorporation(TWritten& out)
{
    TCorpPageBed bed;
    TTaxInterface& api = bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    for (int year = kFirstYear; year <= kLastYear; ++year)
        for (const TFill& fill : kFills) {
            const TWithdrawal withdrawal(u"1120"_s);
            SetYear(api, year);
            FillEverything(fill, year);
            out.Fill = QString::fromUtf16(fill.Name);
            T1120xmlReturn corp(u"Return"_s, DmCClc);
            // The fill of noes goes as a superseded return.
            corp.SetSupersededReturn(FillWay(fill) == 2);
            WriteEach(corp, year, out);
            // The extension as the e-file set-up sends it: with the
            // firm's EFIN in every other fill.
            T7004xmlReturn extension(u"Return"_s, DmCClc);
            TMEFEFileInfo setUp(DmCClc, 20);
            if (FillWay(fill) % 2)
                setUp.SetEFIN(u"123456"_s);
            extension.SetEFileInfo(&setUp);
            WriteEach(extension, year, out);
        }
    SetYear(api, demoYear);
}

// A return of one section of class T.
template <class T>
class TOneSection final : public TxmlReturn {
public:
    explicit TOneSection(const QString& tag) : TxmlReturn(u"Return"_s, DmNClc), FTag(tag) {}
    void GenFormList() override { SetupSection<T>(FTag, FTag); }

private:
    QString FTag;
};

// Schedule A writes from the slots its pages' print events fill, which
// follow the reason the organization is not a private foundation and, for
// a supporting organization, its type: each is a branch of its own.
void RunScheduleA(int year, TWritten& out)
{
    TDm990SchA* a = DmSchA();
    if (!a)
        return;
    DmNClc->ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    std::vector<std::pair<QString, QString>> branches;
    for (const char16_t* reason : {u"Church", u"School", u"Hospital", u"Research", u"College", u"Govt", u"Support",
                                   u"Trust", u"AgResearch", u"Charity", u"Safety"})
        branches.emplace_back(QString::fromUtf16(reason), QString());
    for (const char16_t* type : {u"1", u"2", u"3", u"4"})
        branches.emplace_back(u"Disqual"_s, QString::fromUtf16(type));
    for (const auto& [reason, type] : branches) {
        a->ceSchANonPriv->SetText(reason);
        a->ceA1TypeSupportOrg->SetText(type);
        for (const QString& ez : {u"N"_s, u"Y"_s}) {
            DmNClc->ceFile990EZ->SetText(ez);
            TOneSection<TIRS990ScheduleA> r(u"IRS990ScheduleA"_s);
            WriteEach(r, year, out);
        }
    }
}

// The food bank's 990 or the museum's 990-T.
void RunExempt(const QString& client, TWritten& out)
{
    TPageBed bed(client);
    TTaxInterface& api = bed.Demo.Api();
    const int demoYear = api.GetReturnYear().GetAsInt();
    for (int year = kFirstYear; year <= kLastYear; ++year)
        for (const TFill& fill : kFills) {
            SetYear(api, year);
            FillEverything(fill, year);
            out.Fill = QString::fromUtf16(fill.Name);
            for (const QString& taxedAs : {u"Corp"_s, u"Trust"_s}) {
                if (Dm990T)
                    Dm990T->ceGenTaxedAs->SetText(taxedAs);
                T990TxmlReturn unrelated(u"Return"_s, DmNClc);
                WriteEach(unrelated, year, out);
            }
            DmNClc->ceFile990EZ->SetText(u"N"_s);
            // The organization's kinds write answers of their own; the
            // sections with lines of their own one each run, by the fill
            // and the year.
            static const QString ownLines[] = {u"501(c)(7)"_s, u"501(c)(12)"_s, u"501(c)(21)"_s, u"501(c)(29)"_s};
            for (const auto& [status, kind] : {std::pair{u"501(c)(3)"_s, u"Corporation"_s},
                                               std::pair{u"501(c)(4)"_s, u"Trust"_s},
                                               std::pair{u"4947(a)(1)"_s, u"Association"_s},
                                               std::pair{u"527"_s, u"Other"_s},
                                               std::pair{ownLines[(FillWay(fill) + year) % 4], u"Corporation"_s}}) {
                DmNClc->ceGenExemptStatus->SetText(status);
                DmNClc->ceGenOrgType->SetText(kind);
                T990xmlReturn full(u"Return"_s, DmNClc);
                WriteEach(full, year, out);
                DmNClc->ceFile990EZ->SetText(u"Y"_s);
                T990EZxmlReturn ez(u"Return"_s, DmNClc);
                WriteEach(ez, year, out);
                DmNClc->ceFile990EZ->SetText(u"N"_s);
            }
            RunScheduleA(year, out);
            T990NxmlReturn postcard(u"Return"_s, DmNClc);
            WriteEach(postcard, year, out);
            // The extension of the program open, by its row.
            if (Dm8868 && Dm8868->cs8868 && Dm8868->so8868->RowCount() > 0) {
                Dm8868->so8868->GetSchItem(0, u"ID")->SetText(TDm8868::GetProgAndExtID(Dm8868->cs8868->GetProg()));
                Dm8868->so8868->GetSchItem(0, u"FileIt")->SetText(u"Y"_s);
            }
            const TWithdrawal withdrawal(u"8868"_s);
            T8868xmlReturn extension(u"Return"_s, DmNClc);
            WriteEach(extension, year, out);
        }
    SetYear(api, demoYear);
}

// ---- the statements' stylesheets

// What the IRS's display stylesheet of each statement reads, by year and
// the statement's tag (the root of the stylesheet's paths, which its file
// need not be named for). Below a group a loop reads, what the rows name
// is all it reads; the names on the way of the rows are the vocabulary,
// with the lines of a business's name, which a group handed whole to the
// IRS's shared name template is read by (an address's the fixture's
// address rule holds).
const std::map<std::pair<int, QString>, TStylesheetReads>& StatementStylesheets()
{
    static const auto sheets = [] {
        std::map<std::pair<int, QString>, TStylesheetReads> read;
        QFile f(IrsSchemasDir() + u"/../element-names/mef-dependency-stylesheet-paths-TY2022-2025.csv"_s);
        if (!f.open(QIODevice::ReadOnly))
            return read;
        f.readLine();
        while (!f.atEnd()) {
            const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(u',');
            if (cells.size() < 5)
                continue;
            TStylesheetReads& reads = read[{cells[0].toInt(), cells[2].mid(1)}];
            reads.Names.unite({u"BusinessNameLine1Txt"_s, u"BusinessNameLine2Txt"_s});
            const QString& path = cells[3];
            reads.Paths.insert(path);
            if (path.contains(u"/@"_s))
                reads.Paths.insert(path.section(u"/@"_s, 0, 0));
            for (const QString& step : path.split(u'/', Qt::SkipEmptyParts))
                if (!step.startsWith(u'@'))
                    reads.Names.insert(step);
            if (cells[4] == u"in-repeat"_s)
                for (qsizetype cut = path.lastIndexOf(u'/'); cut > 0; cut = path.lastIndexOf(u'/', cut - 1))
                    reads.Repeating.insert(path.left(cut));
        }
        return read;
    }();
    return sheets;
}

constexpr int kFirstStatementSheet = 2022;

// The stylesheet a statement of the year is held to: the year's own, and
// before the first year here that first year's; none when the year has
// none.
const TStylesheetReads* StatementStylesheet(const QString& tag, int year)
{
    const auto& sheets = StatementStylesheets();
    const auto it = sheets.find({std::max(year, kFirstStatementSheet), tag});
    return it == sheets.end() ? nullptr : &it->second;
}

bool AnyStatementStylesheet(const QString& tag)
{
    for (int year = kFirstStatementSheet; year <= kLastYear; ++year)
        if (StatementStylesheet(tag, year))
            return true;
    return false;
}

// Statements no stylesheet here reads in a year they are written and no
// 2022 schema declares, and why.
struct TNoReference {
    const char16_t* Tags;  // separated by blanks
    int From;
    int To;
    const char16_t* Why;
};
const TNoReference kStatementsWithoutReference[] = {
    {u"", 0, 0, u""},  // none: every statement has its stylesheet or its schema
};

bool WithoutReferenceListed(const QString& tag, int year)
{
    return std::any_of(std::begin(kStatementsWithoutReference), std::end(kStatementsWithoutReference),
                       [&](const TNoReference& n) {
                           return year >= n.From && year <= n.To &&
                                  QString::fromUtf16(n.Tags).split(u' ', Qt::SkipEmptyParts).contains(tag);
                       });
}

// The paths a class wrote of a document in a year; none when it wrote none.
const QSet<QString>& LeavesOf(const TPathsBy& by, const QString& cls, int year, const QString& tag)
{
    static const QSet<QString> none;
    const auto c = by.find(cls);
    if (c == by.end())
        return none;
    const auto y = c->second.find(year);
    if (y == c->second.end())
        return none;
    const auto t = y->second.find(tag);
    return t == y->second.end() ? none : t->second;
}

// The groups a stylesheet reads in a loop: those above a path it reads
// inside a repeating group (the side forms' rows and the groups kept with
// the sources), by year and stylesheet ("IRS4626").
const QSet<QString>& LoopGroups(const QString& stylesheet, int year)
{
    static const auto loops = [] {
        std::map<std::pair<int, QString>, QSet<QString>> found;
        for (const QString& file : {IrsSchemasDir() + u"/../element-names/mef-stylesheet-paths-side-forms-TY2019-2025.csv"_s,
                                    StylesheetRepeatsFile()}) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            while (!f.atEnd()) {
                const QStringList cells = QString::fromUtf8(f.readLine()).trimmed().split(u',');
                if (cells.size() < 5 || cells[4] != u"in-repeat"_s)
                    continue;
                QSet<QString>& groups = found[{cells[0].toInt(), cells[1].section(u'.', 0, 0)}];
                const QString& path = cells[3];
                for (qsizetype cut = path.lastIndexOf(u'/'); cut > 0; cut = path.lastIndexOf(u'/', cut - 1))
                    groups.insert(path.left(cut));
            }
        }
        return found;
    }();
    static const QSet<QString> none;
    const auto it = loops.find({year, stylesheet});
    return it == loops.end() ? none : it->second;
}

// Groups the stylesheets read by their place among the group's others
// ("[1]", "[2]"), which the reference's paths leave out, so that they look
// read once: each with the reason.
struct TReadByPlace {
    const char16_t* Group;
    const char16_t* Why;
};
const TReadByPlace kReadByPlace[] = {
    {u"/IRS8866/IncomeForcastMethodPriorYrGrp",
     u"Part I's columns, one group per prior year the look-back recomputes: the form has a column for each"},
};

// The groups of the table above some run wrote more than once.
QSet<QString>& ReadByPlaceMet()
{
    static QSet<QString> met;
    return met;
}

// Whether the stylesheet lets a group come more than once where it stands:
// it reads the group in a loop, or whole (the group's own path and nothing
// below it, handed to a loop or a template); with no stylesheet, nothing
// tells otherwise.
bool StylesheetLetsRepeat(const TStylesheetReads* reads, const QSet<QString>& loops, const QString& group)
{
    if (!reads || reads->Paths.isEmpty() || loops.contains(group) || reads->Repeating.contains(group))
        return true;
    if (std::any_of(std::begin(kReadByPlace), std::end(kReadByPlace),
                    [&](const TReadByPlace& r) { return group == QStringView(r.Group); })) {
        ReadByPlaceMet().insert(group);
        return true;
    }
    if (!reads->Paths.contains(group))
        return false;
    const QString inside = group + u'/';
    return std::none_of(reads->Paths.begin(), reads->Paths.end(), [&](const QString& p) { return p.startsWith(inside); });
}

// The elements written more than once inside one element where the form
// has one: a leaf the 2022 schema of the document does not let repeat (a
// value twice in one group is the one of another group moved there), a
// group that schema has once, or that no schema declares and the year's
// stylesheet reads once.
QStringList RepeatedWhereOne(const QString& tag, const QSet<QString>& repeated, const QSet<QString>& leaves,
                             const TStylesheetReads* reads, const QSet<QString>& loops)
{
    const QSet<QString>& many = RepeatingInSchema(tag);
    const auto declared = [&](const QString& path) {
        const auto& schemas = DeclaredPaths(tag);
        return std::any_of(schemas.begin(), schemas.end(), [&](const auto& s) { return s.second.contains(path); });
    };
    QStringList once;
    for (const QString& path : repeated)
        if (!many.contains(path) &&
            (leaves.contains(path) || declared(path) || !StylesheetLetsRepeat(reads, loops, path)))
            once << path;
    once.sort();
    return once;
}

// Each statement's leaves where the IRS's stylesheet of it for the year
// reads them, or, with none, where its 2022 schema has them; each element
// once where the form has one. A statement with neither in a year it is
// written is named above with the reason.
void CheckStatementPlaces(const TWritten& out)
{
    for (const auto& [cls, years] : out.StatementPaths)
        for (const auto& [year, docs] : years)
            for (const auto& [tag, paths] : docs) {
                const TStylesheetReads* reads = StatementStylesheet(tag, year);
                const bool listed = WithoutReferenceListed(tag, year);
                const bool declared = !DeclaredPaths(tag).empty();
                EXPECT_TRUE(reads || declared || listed)
                    << qPrintable(cls) << " writes the statement " << qPrintable(tag) << " for " << year
                    << ", which no stylesheet here reads and no 2022 schema declares, and it is not named with its "
                       "reason";
                EXPECT_FALSE((reads || declared) && listed)
                    << qPrintable(tag) << " is named as without a reference for " << year << " but has "
                    << (reads ? "its stylesheet" : "its 2022 schema");
                QStringList unknown;
                if (reads) {
                    QStringList leaves;
                    for (const QString& path : paths)
                        leaves << path.mid(tag.size() + 2);
                    unknown = StylesheetUnknownLeaves(leaves, u'/' + tag, *reads);
                    unknown.removeIf([&](const QString& path) { return StylesheetGap(path, year); });
                } else if (declared) {
                    QString xsd;
                    unknown = PathsNotInSchema(tag, paths, &xsd);
                }
                EXPECT_TRUE(unknown.isEmpty())
                    << qPrintable(cls) << " writes " << qPrintable(tag) << " of " << year << " with paths its "
                    << (reads ? "stylesheet does not read" : "2022 schema does not allow") << ":\n"
                    << qPrintable(unknown.join(u'\n'));
            }
    for (const auto& [cls, years] : out.StatementRepeated)
        for (const auto& [year, docs] : years)
            for (const auto& [tag, repeated] : docs) {
                const QStringList once = RepeatedWhereOne(tag, repeated, LeavesOf(out.StatementPaths, cls, year, tag),
                                                          StatementStylesheet(tag, year), {});
                EXPECT_TRUE(once.isEmpty()) << qPrintable(cls) << " writes " << qPrintable(tag) << " of " << year
                                            << " with an element twice in one group, where the form has one:\n"
                                            << qPrintable(once.join(u'\n'));
            }
}

// Each statement of 2022 that a 2022 schema declares, validated against
// it; answers how many were.
int CheckStatements(const TWritten& out)
{
    int validated = 0;
    for (const auto& [tag, kept] : out.Statements) {
        const QString& cls = kept.Class;
        const auto& declared = DeclaredPaths(tag);
        if (declared.empty())
            continue;
        ++validated;
        QStringList errors;
        for (const auto& [xsd, paths] : declared) {
            errors = SectionSchemaErrors(kept.Document, tag, xsd);
            if (errors.isEmpty())
                break;
        }
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(cls) << " writes " << qPrintable(tag)
                                      << " that its 2022 schema refuses:\n"
                                      << qPrintable(errors.join(u'\n')) << "\n"
                                      << kept.Document.constData();
    }
    return validated;
}

// ---- what no run writes

// The writers' files whose every element no run reaches yet: the fill
// sets each value by its column's name alone, and these elements stand
// behind what it does not set (a code or a choice of the page, a kind of
// person, a record of a kind of its own, a document the runs do not
// attach). Any other file's element that no run writes fails the test, so
// a renamed element of a reached file cannot pass unwritten.
struct TUnreached {
    const char16_t* File;
    const char16_t* Why;
};
const TUnreached kUnreached[] = {
    {u"modules/corp/efile/Xml1120.cpp",
     u"Form 1125-A's line 9 statements, which the writer never writes (the IRS material here names them but "
     u"not what they hold); and CapExpensesDedAmountsSchedule and ComputationOfMinimumTaxCreditStmt, the names "
     u"its statements go under: no elements"},
    {u"modules/exempt/efile/Xml990TReturn.cpp",
     u"CapExpensesDedAmountsSchedule, the name Form 6765's statement goes under: no element"},
    {u"modules/exempt/efile/Xml990Write.cpp",
     u"Part X's box of Schedule O: the e-filed Schedule O holds nothing of Part X (its other assets and liabilities "
     u"go to Schedule D) and no explanation kept is of a Part X line"},
};

bool UnreachedListed(const QString& file)
{
    for (const TUnreached& u : kUnreached)
        if (file == QStringView(u.File))
            return true;
    return false;
}

// Every element name the IRS's material here knows: the stylesheets'
// vocabularies of every year and the names the 2022 schemas declare.
QSet<QString> IrsNames()
{
    QSet<QString> names;
    for (const char16_t* file : {u"mef-stylesheet-vocab-TY2023-2025.csv", u"mef-stylesheet-vocab-side-forms-TY2019-2025.csv"}) {
        QFile f(IrsSchemasDir() + u"/../element-names/"_s + QString::fromUtf16(file));
        if (f.open(QIODevice::ReadOnly))
            while (!f.atEnd())
                names.insert(QString::fromUtf8(f.readLine()).trimmed().section(u',', 2, 2));
    }
    const std::function<void(const TXsdNode&)> declared = [&](const TXsdNode& node) {
        if (node.Tag == u"element"_s && node.Attributes.contains(u"name"_s))
            names.insert(node.Attributes.value(u"name"_s));
        for (const auto& kid : node.Kids)
            declared(*kid);
    };
    for (const auto& [file, schema] : SchemaPackage().Files)
        declared(*schema);
    return names;
}

// The files that write the e-file documents: the writers', the
// statements' and their helpers' (the return headers, the transmission,
// the checks and the dialogs left out).
bool WritesDocuments(const QString& path)
{
    static const QRegularExpression folder(u"/(host/fedforms|modules/corp|modules/exempt)/efile/[^/]+\\.cpp$"_s);
    static const QRegularExpression other(u"(Header|Transmit|EFile|Dlg|Cljumpto|Checks|StateList)[^/]*\\.cpp$"_s);
    return folder.match(path).hasMatch() && !other.match(path).hasMatch();
}

// The element names the writers' files hold that no run wrote, by file
// (relative to the sources): each literal the IRS's material knows, or
// that is named as the IRS names its elements, and that names no element
// or column of the data modules.
std::map<QString, QStringList> NamesNeverWritten(const TWritten& out)
{
    static const QRegularExpression literal(uR"re(u"([A-Z][A-Za-z0-9]{2,})")re"_s);
    static const QRegularExpression irsLike(
        u"(Amt|Ind|Cd|Txt|Grp|Dt|Nm|Num|Cnt|Pct|Rt|Yr|Desc|EIN|SSN|Qty|Sch|Schedule|Stmt|Statement|Name)$"_s);
    const QSet<QString> irs = IrsNames();
    std::map<QString, QStringList> never;
    // What a writer's literal may be but an element: a value ("VARIOUS": a
    // word of capitals longer than the IRS's "EFIN", which a stylesheet may
    // test for), and, among names the IRS does not know, an ending the
    // writer puts to names ("Ind"), the start of a document's name it
    // completes ("IRS990Schedule") and a page's field a check points to
    // ("QoCorpName").
    static const QRegularExpression ending(irsLike.pattern().replace(u'(', u"^("_s));
    static const QRegularExpression pageField(u"^Qo[A-Z]"_s);
    const auto notElement = [&](const QString& name) {
        return (name.size() > 5 && name == name.toUpper()) ||
               (!irs.contains(name) && (ending.match(name).hasMatch() || name.startsWith(u"IRS"_s) ||
                                        pageField.match(name).hasMatch()));
    };
    // A name a class's own code holds (a function of the class, or the class
    // declared with its functions inside) counts as written when a class of
    // the file wrote it, so that a name another form writes cannot stand
    // for one of its own; a document's tag, which the code may name to refer
    // to the document, when any class wrote the document. A name a free
    // function holds (a helper other files' classes call) counts when any
    // class wrote it.
    static const QRegularExpression topLevel(u"^[A-Za-z]"_s, QRegularExpression::MultilineOption);
    static const QRegularExpression member(uR"(^(?:(?:class|struct)\s+(T\w+)\s*(?:final\s*)?[:{]|[^;{]*?\b(T\w+)(?:<[^>]*>)?::~?\w+\())"_s);
    for (const auto& [path, text] : ProgramSources()) {
        if (!WritesDocuments(path))
            continue;
        // The file's top-level pieces, each with the class it belongs to.
        std::vector<std::pair<QString, QStringView>> pieces;
        QSet<QString> classes;
        qsizetype start = 0;
        for (auto m = topLevel.globalMatch(text); ; ) {
            const qsizetype next = m.hasNext() ? m.next().capturedStart() : text.size();
            if (next > start || next == text.size()) {
                const QStringView piece = QStringView(text).mid(start, next - start);
                const auto owner = member.match(piece);
                QString cls = owner.hasMatch() ? owner.captured(1) + owner.captured(2) : QString();
                if (!out.NamesBy.count(cls))
                    cls.clear();
                if (!cls.isEmpty())
                    classes.insert(cls);
                pieces.emplace_back(cls, piece);
            }
            if (next == text.size())
                break;
            start = next;
        }
        QSet<QString> ownWritten = out.DocumentTags;
        for (const QString& cls : classes)
            ownWritten.unite(out.NamesBy.at(cls));
        QStringList names;
        for (const auto& [cls, piece] : pieces) {
            const QSet<QString>& written = cls.isEmpty() ? out.WrittenNames : ownWritten;
            for (auto m = literal.globalMatch(piece); m.hasNext();) {
                const auto found = m.next();
                // A literal joined to a stem ("stem + u\"Amt\"") or one a name
                // is tested to end with is an ending, not an element.
                const QStringView before = piece.left(found.capturedStart()).trimmed();
                if (before.endsWith(u'+') || before.endsWith(u"endsWith("))
                    continue;
                // The IRS's element names have at most 30 letters; a longer one is
                // a document's name.
                if (const QString name = found.captured(1);
                    (irs.contains(name) || (irsLike.match(name).hasMatch() && name.size() <= 30)) &&
                    !notElement(name) && !ModuleNames().contains(name) && !written.contains(name) &&
                    !names.contains(name))
                    names << name;
            }
        }
        names.sort();
        if (!names.isEmpty())
            never[QDir(QStringLiteral(PARVEN_SOURCE_DIR)).relativeFilePath(path)] = names;
    }
    return never;
}

}  // namespace

TEST(AllWriters, EveryWriterWritesOnlyWhatTheIrsReads)
{
    TWritten out;
    RunCorporation(out);
    RunExempt(u"DEMOFOUN"_s, out);
    RunExempt(u"BAYSIDEM"_s, out);

    const QStringList declared = WritersInSources();
    ASSERT_FALSE(declared.isEmpty()) << "no writer found in the sources at " << PARVEN_SOURCE_DIR;

    // Each writer is run or listed with its reason.
    QStringList checked;
    for (const QString& writer : declared) {
        const bool listed = std::any_of(std::begin(kNotWritten), std::end(kNotWritten),
                                        [&](const TNotWritten& n) { return writer == QStringView(n.Writer); });
        const bool written = out.Paths.count(writer) > 0;
        if (written)
            checked << writer;
        EXPECT_TRUE(written || listed) << qPrintable(writer) << " writes nothing in any run ("
                                       << (out.Listed.contains(writer) ? "listed by a return" : "no return lists it")
                                       << ") and is not named with its reason";
        EXPECT_FALSE(written && listed) << qPrintable(writer) << " is listed as not written but wrote";
    }
    // The lambdas take copies: clang 14 captures no structured binding.
    for (const auto& failed : out.Failures) {
        const QString& writer = failed.first;
        if (!std::any_of(std::begin(kNotWritten), std::end(kNotWritten),
                         [&](const TNotWritten& n) { return writer == QStringView(n.Writer); }))
            ADD_FAILURE() << qPrintable(writer) << " failed:\n" << qPrintable(failed.second.join(u'\n'));
    }

    // The return data's documentCnt is the sum of its sections' counts: each
    // must count what it writes, or the IRS rejects the return.
    for (const auto& miscounted : out.Miscounted)
        ADD_FAILURE() << qPrintable(miscounted.first) << " counts other than it writes:\n"
                      << qPrintable(miscounted.second.mid(0, 4).join(u'\n'));

    int total = 0;
    QStringList report;
    // The paths read only by their names, below a group the stylesheet
    // hands on whole or whose children no table here lists, by form.
    std::map<QString, QSet<QString>> heldByName;
    for (const QString& writer : checked) {
        for (const auto& yearDocs : out.Paths.at(writer))
            for (const auto& [tag, paths] : yearDocs.second) {
                const int year = yearDocs.first;
                QStringList byName;
                QStringList unknown = UnknownPaths(tag, year, paths, &byName);
                // What the stylesheet reads by name only stands where the
                // form's 2022 schema has it, when there is one.
                if (QString xsd; !byName.isEmpty() && !DeclaredPaths(tag).empty()) {
                    const QStringList misplaced =
                        PathsNotInSchema(tag, QSet<QString>(byName.begin(), byName.end()), &xsd);
                    for (const QString& path : misplaced)
                        if (!unknown.contains(path))
                            unknown << path + u" (not where "_s + xsd + u" has it)"_s;
                    byName.removeIf([&](const QString& path) { return !misplaced.contains(path); });
                }
                for (const QString& path : byName)
                    heldByName[path.section(u'/', 0, 2)].insert(path);
                unknown.removeIf([&](const QString& path) { return StylesheetGap(path, year); });
                if (unknown == QStringList{u"no stylesheet"_s}) {
                    EXPECT_TRUE(NoStylesheetListed(tag, year))
                        << qPrintable(writer) << " writes " << qPrintable(tag) << " for " << year
                        << ", which no stylesheet here reads, and the form is not listed with its reason";
                    continue;
                }
                EXPECT_FALSE(NoStylesheetListed(tag, year))
                    << qPrintable(tag) << " is listed without a stylesheet for " << year << " but has one";
                if (!unknown.isEmpty()) {
                    total += int(unknown.size());
                    report << u"%1 %2 %3: %4 unknown"_s.arg(writer, tag).arg(year).arg(unknown.size());
                    ADD_FAILURE() << qPrintable(writer) << " " << qPrintable(tag) << " " << year << " writes "
                                  << unknown.size() << " paths the stylesheet does not read:\n"
                                  << qPrintable(unknown.join(u'\n'));
                }
            }
        // Each element once in its group where the form has one.
        if (const auto repeated = out.Repeated.find(writer); repeated != out.Repeated.end())
            for (const auto& [year, docs] : repeated->second)
                for (const auto& [tag, paths] : docs) {
                    const QStringList once = RepeatedWhereOne(tag, paths, LeavesOf(out.Paths, writer, year, tag),
                                                              &StylesheetReadsAll(tag, year), LoopGroups(tag, year));
                    EXPECT_TRUE(once.isEmpty())
                        << qPrintable(writer) << " " << qPrintable(tag) << " " << year
                        << " writes an element twice in one group, where the form has one:\n"
                        << qPrintable(once.join(u'\n'));
                }
        // The paths of 2022 against the 2022 schema of their form, each at
        // its place (a fill of every element cannot satisfy the schema's
        // choices, so its paths are what is held against it).
        if (const auto year2022 = out.Paths.at(writer).find(2022); year2022 != out.Paths.at(writer).end())
            for (const auto& [tag, paths] : year2022->second) {
                QString xsd;
                const QStringList unknown = PathsNotInSchema(tag, paths, &xsd);
                if (xsd.isEmpty())
                    continue;
                ++out.Validated;
                EXPECT_TRUE(unknown.isEmpty()) << qPrintable(writer) << " " << qPrintable(tag) << " of 2022 writes paths "
                                               << qPrintable(xsd) << " does not allow there:\n"
                                               << qPrintable(unknown.join(u'\n'));
            }
    }
    const int statements = CheckStatements(out);
    CheckStatementPlaces(out);
    for (const TReadByPlace& r : kReadByPlace)
        EXPECT_TRUE(ReadByPlaceMet().contains(QString::fromUtf16(r.Group)))
            << qPrintable(QString::fromUtf16(r.Group)) << " is named as read by place, but no run writes it twice";
    int neverCount = 0;
    QStringList neverReport;
    const std::map<QString, QStringList> never = NamesNeverWritten(out);
    for (const auto& [file, names] : never) {
        neverCount += int(names.size());
        neverReport << u"%1 (%2): %3"_s.arg(file).arg(names.size()).arg(names.join(u' '));
        EXPECT_TRUE(UnreachedListed(file))
            << qPrintable(file) << " holds elements no run writes, and the file is not named with its reason: "
            << qPrintable(names.join(u' '));
    }
    for (const TUnreached& u : kUnreached)
        EXPECT_TRUE(never.count(QString::fromUtf16(u.File)))
            << qPrintable(QString::fromUtf16(u.File)) << " is named as not reached, but every element of it is written";
    std::printf("element names of the writers' files no run writes: %d\n%s\n", neverCount,
                qPrintable(neverReport.join(u'\n')));
    std::printf("writers checked (%d): %s\n", int(checked.size()), qPrintable(checked.join(u' ')));
    std::printf("documents of 2022 held against their 2022 schema: %d\n", out.Validated);
    QStringList statementTags;
    for (const auto& [tag, kept] : out.Statements)
        statementTags << tag + (DeclaredPaths(tag).empty() ? u" (declared nowhere)"_s : QString()) +
                         (AnyStatementStylesheet(tag) ? QString() : u" (no stylesheet)"_s);
    std::printf("statements of 2022 validated against the schema declaring them: %d of %d: %s\n", statements,
                int(out.Statements.size()), qPrintable(statementTags.join(u", "_s)));
    std::printf("unknown paths: %d\n%s\n", total, qPrintable(report.join(u'\n')));
    int byName = 0;
    QStringList byForm;
    for (const auto& [form, paths] : heldByName) {
        byName += int(paths.size());
        byForm << u"%1 %2"_s.arg(form).arg(paths.size());
    }
    std::printf("paths held by their names only (no table lists the group's children): %d: %s\n", byName,
                qPrintable(byForm.join(u", "_s)));
}
