#include "host/app/efile/IrsSchema_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>

#include "BuildPaths.h"

using namespace Qt::StringLiterals;

namespace {

struct TUnpacked {
    std::unique_ptr<QTemporaryDir> Dir;
    QString Folder;
    QString Why;
};

const TUnpacked& Unpacked()
{
    static const TUnpacked unpacked = [] {
        TUnpacked result;
        const QString package = QStringLiteral(PARVEN_IRS_SCHEMA_PACKAGE);
        if (!QFileInfo::exists(package)) {
            result.Why = u"the IRS schema package is not at "_s + package +
                         u" (set PARVEN_IRS_SCHEMA_PACKAGE when configuring)"_s;
            return result;
        }
        result.Dir = std::make_unique<QTemporaryDir>();
        QProcess tar;
        tar.start(u"tar"_s, {u"xzf"_s, package, u"-C"_s, result.Dir->path()});
        if (!tar.waitForFinished(60000) || tar.exitCode() != 0) {
            result.Why = u"tar could not unpack "_s + package + u": "_s + QString::fromLocal8Bit(tar.readAllStandardError());
            return result;
        }
        result.Folder = result.Dir->path() + u"/schema/2015v3.0"_s;
        if (!QFileInfo::exists(result.Folder + u"/Common/efileTypes.xsd"_s)) {
            result.Why = u"the package holds no schema/2015v3.0/Common/efileTypes.xsd"_s;
            result.Folder.clear();
        }
        return result;
    }();
    return unpacked;
}

void Collect(void* context, const char* format, ...)
{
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
    const TUnpacked& unpacked = Unpacked();
    if (why)
        *why = unpacked.Why;
    return unpacked.Folder;
}

QString WriteTestSchema(const QString& relativePath, const QByteArray& xsd)
{
    const QString path = IrsSchemaFolder() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(xsd);
    return path;
}

QString XmlParseError(const QByteArray& xml)
{
    xmlResetLastError();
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
