#pragma once
// The IRS e-file schema package (2015v3.0), unpacked once per test program,
// and checks of written XML with libxml2: well-formed, and valid against an
// XSD that includes the IRS types.

#include <QByteArray>
#include <QString>
#include <QStringList>

// "<folder>/schema/2015v3.0" of the unpacked package; empty when the package
// is not there, with the reason in `why`.
QString IrsSchemaFolder(QString* why = nullptr);

// Writes an XSD of a test next to the IRS schemas (a relative path under the
// schema folder, such as "Test/Sample.xsd") and answers its full path.
QString WriteTestSchema(const QString& relativePath, const QByteArray& xsd);

// libxml2's complaints about the document, empty when it is well-formed.
QString XmlParseError(const QByteArray& xml);

// The document's schema errors against the XSD file, empty when it is valid.
// A schema that does not compile gives its own errors.
QStringList XsdErrors(const QByteArray& xml, const QString& xsdPath);
