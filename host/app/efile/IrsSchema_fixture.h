#pragma once
// The IRS e-file schema package (the complete 2022v5.0 package of the
// exempt-organization returns), linked once per test program into a folder
// where the tests may add schemas of their own, and checks of written XML
// with libxml2: well-formed, and valid against an XSD that includes the IRS
// types.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The folder of the linked package; empty when the package is not there,
// with the reason in `why`.
QString IrsSchemaFolder(QString* why = nullptr);

// The folder holding the configured package and its siblings (the partial
// packages of other years, the 990-T schemas).
QString IrsSchemasDir();

// A folder `name` of the test program made of links, made once: for each
// (folder under it, source), the entries of a source folder (or a source
// file) linked into that folder, a later link replacing an earlier one of
// the same name. So a package can borrow what it lacks from another. Empty
// when a source is missing or a link cannot be made.
QString IrsSchemaMirror(const QString& name, const std::vector<std::pair<QString, QString>>& links);

// Writes an XSD of a test next to the IRS schemas (a relative path under the
// schema folder, such as "Test/Sample.xsd") and answers its full path.
QString WriteTestSchema(const QString& relativePath, const QByteArray& xsd);

// libxml2's complaints about the document, empty when it is well-formed.
QString XmlParseError(const QByteArray& xml);

// The document's schema errors against the XSD file, empty when it is valid.
// A schema that does not compile gives its own errors.
QStringList XsdErrors(const QByteArray& xml, const QString& xsdPath);
