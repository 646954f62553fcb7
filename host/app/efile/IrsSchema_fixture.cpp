/*
 * Gives schema tests a folder that mirrors the configured IRS schema package, made of symbolic
 * links inside a temporary folder, so a test can write its own schemas beside the package's
 * without touching the package. Mirrors are made once per name for the whole run; RealFolder
 * replaces a linked folder on the way with a real one holding links to its entries before anything
 * is written there. XmlParseError and XsdErrors run libxml2 on written XML, collecting its
 * messages through Collect and compiling each schema only once.
 */
#include "host/app/efile/IrsSchema_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace {

// The package's own folders are linked into a folder of the test program,
// beside which the tests write their own schemas: the package itself is
// read-only in a clone's ../shared.
struct TMirror {
    QString Package;  // the package as configured
    QString Folder;   // its mirror
    // Empty when the mirror is usable; otherwise the reason the schema tests cannot run.
    QString Why;
};

const TMirror& Mirror()
{
    // Computed once per run; a missing package leaves Folder empty and only sets Why.
    static const TMirror mirror = [] {
        TMirror result;
        result.Package = QStringLiteral(PARVEN_IRS_SCHEMA_PACKAGE);
        if (!QFileInfo::exists(result.Package + u"/Common/efileTypes.xsd"_s)) {
            result.Why = u"the IRS schema package is not at "_s + result.Package +
                         u" (a folder holding Common/efileTypes.xsd; set PARVEN_IRS_SCHEMA_PACKAGE when configuring)"_s;
            return result;
        }
        const QString name = QFileInfo(result.Package).fileName();
        // The mirror is named after the package's last path component, and the whole package is
        // linked at its root (an empty "under").
        result.Folder = IrsSchemaMirror(name, {{QString(), result.Package}});
        if (result.Folder.isEmpty())
            result.Why = u"the schema package could not be linked into a folder of the test"_s;
        return result;
    }();
    return mirror;
}

// A folder links each of its entries into target, a file links itself. An existing link is removed
// first so relinking replaces it; the first failure returns false and leaves the earlier links in
// place.
bool LinkEntries(const QString& source, const QString& target)
{
    const QFileInfo info(source);
    if (!info.exists())
        return false;
    const QFileInfoList entries =
        info.isDir() ? QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot) : QFileInfoList{info};
    for (const QFileInfo& entry : entries) {
        const QString link = target + u'/' + entry.fileName();
        QFile::remove(link);
        if (!QFile::link(entry.absoluteFilePath(), link))
            return false;
    }
    return true;
}

// Makes `under` a real folder below `folder`: a linked folder on the way
// becomes a folder of links to its entries, so that what is added there
// stays in the mirror and never reaches the package.
bool RealFolder(const QString& folder, const QString& under)
{
    // Example: with under "Common/Extra", if folder/Common is a link to the package's Common, it
    // is removed, remade as a real folder of links to each entry, and Extra is then made inside
    // it.
    QString path = folder;
    if (!QDir().mkpath(path))
        return false;
    for (const QString& part : under.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.isSymLink()) {
            const QString source = info.symLinkTarget();
            if (!QFile::remove(path) || !QDir().mkpath(path) || !LinkEntries(source, path))
                return false;
        } else if (!QDir().mkpath(path)) {
            return false;
        }
    }
    return true;
}

void Collect(void* context, const char* format, ...)
{
    // A libxml2 error callback: the context is the QStringList; a message is cut at 2047 bytes,
    // and pieces that are only whitespace are dropped.
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    const QString message = QString::fromUtf8(buffer).trimmed();
    if (!message.isEmpty())
        static_cast<QStringList*>(context)->append(message);
}

}  // namespace

QString IrsSchemaFolder(QString* why)
{
    const TMirror& mirror = Mirror();
    // Why is written even on success, where it is empty.
    if (why)
        *why = mirror.Why;
    return mirror.Folder;
}

// The folder that holds the package, not the package itself.
QString IrsSchemasDir() { return QFileInfo(QStringLiteral(PARVEN_IRS_SCHEMA_PACKAGE)).absolutePath(); }

QString IrsSchemaMirror(const QString& name, const std::vector<std::pair<QString, QString>>& links)
{
    // Both live for the run: a second call with a known name returns the first folder and ignores
    // the links it is given; a failure returns empty and records nothing.
    static QTemporaryDir root;
    static std::map<QString, QString> made;
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    if (!root.isValid())
        return {};
    const QString folder = root.path() + u'/' + name;
    for (const auto& [under, source] : links)
        if (!RealFolder(folder, under) || !LinkEntries(source, under.isEmpty() ? folder : folder + u'/' + under))
            return {};
    made.emplace(name, folder);
    return folder;
}

QString WriteTestSchema(const QString& relativePath, const QByteArray& xsd)
{
    const QString path = IrsSchemaFolder() + u'/' + relativePath;
    // Parent folders are made first, so a test may name new subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(xsd);
    return path;
}

QString XmlParseError(const QByteArray& xml)
{
    xmlResetLastError();
    // NOERROR and NOWARNING keep libxml2 from printing, but the last error is still recorded and
    // read below; NONET forbids fetching anything over the network.
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "written.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc) {
        xmlFreeDoc(doc);
        return {};
    }
    const xmlError* error = xmlGetLastError();
    return error && error->message ? QString::fromUtf8(error->message).trimmed() : u"not well-formed"_s;
}

QStringList XsdErrors(const QByteArray& xml, const QString& xsdPath)
{
    QStringList errors;
    // A schema compiles once per run; the process frees it at exit so that a
    // leak check sees only leaks of the code under test.
    using TSchema = std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)>;
    // Keyed by path, so a schema rewritten under the same path after its first use is not
    // recompiled.
    static std::map<QString, TSchema> compiled;
    xmlSchemaPtr schema = nullptr;
    if (const auto found = compiled.find(xsdPath); found != compiled.end()) {
        schema = found->second.get();
    } else {
        xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(QFile::encodeName(xsdPath).constData());
        xmlSchemaSetParserErrors(parser, &Collect, &Collect, &errors);
        schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
        if (!schema) {
            // A schema that fails to compile is not cached; the next call tries again and the
            // compile messages follow this heading.
            errors.prepend(u"the schema "_s + xsdPath + u" does not compile"_s);
            return errors;
        }
        compiled.emplace(xsdPath, TSchema(schema, &xmlSchemaFree));
    }
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "written.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {u"not well-formed: "_s + XmlParseError(xml)};
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidErrors(validator, &Collect, &Collect, &errors);
    const int result = xmlSchemaValidateDoc(validator, doc);
    xmlSchemaFreeValidCtxt(validator);
    xmlFreeDoc(doc);
    if (result != 0 && errors.isEmpty())
        errors.append(u"invalid (libxml2 result %1)"_s.arg(result));
    return errors;
}
