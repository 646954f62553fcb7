#pragma once
// The leaf paths of a form's document that the IRS's display stylesheet of
// that tax year never reads (the side forms' element names, 2019-2025).
// A group the stylesheet hands to a template of its own is known by the
// group's path; what lies below it then counts as read when the
// stylesheet's vocabulary of that year names each element on the way.

#include "host/app/efile/IrsSchema_fixture.h"
#include "host/app/efile/XmlLeaves_fixture.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

inline QSet<QString> SideFormStylesheetColumn(const QString& file, int year, const QString& form, int column)
{
    QSet<QString> found;
    QFile f(IrsSchemasDir() + QStringLiteral("/../element-names/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return found;
    QTextStream in(&f);
    const QString prefix = QString::number(year) + u',' + form + QStringLiteral(".xsl,");
    while (!in.atEnd())
        if (const QString line = in.readLine(); line.startsWith(prefix))
            found.insert(line.section(u',', column, column));
    return found;
}

// `form` is the document's tag ("IRS4136"); none found means every leaf is
// read, an empty answer for a year without the stylesheet names the year.
// The side forms' tables serve unless the tables of the form's year are
// named (the main forms' "mef-stylesheet-paths-TY2023-2025.csv" and
// "mef-stylesheet-vocab-TY2023-2025.csv").
inline QStringList SideFormUnknownPaths(
    const QByteArray& xml, const QString& form, int year,
    const QString& pathsFile = QStringLiteral("mef-stylesheet-paths-side-forms-TY2019-2025.csv"),
    const QString& vocabFile = QStringLiteral("mef-stylesheet-vocab-side-forms-TY2019-2025.csv"))
{
    const QSet<QString> paths = SideFormStylesheetColumn(pathsFile, year, form, 3);
    const QSet<QString> vocab = SideFormStylesheetColumn(vocabFile, year, form, 2);
    if (paths.isEmpty())
        return {QStringLiteral("no stylesheet paths of ") + form + QStringLiteral(" for ") + QString::number(year)};
    QStringList unknown;
    for (const QString& leaf : XmlLeavesOf(xml, form)) {
        const QStringList names = leaf.section(u'=', 0, 0).split(u'/');
        const QString path = u'/' + form + u'/' + names.join(u'/');
        bool known = paths.contains(path);
        // Inside a group the stylesheet hands on, each name on the way down.
        for (qsizetype depth = names.size() - 1; !known && depth >= 1; --depth) {
            if (!paths.contains(u'/' + form + u'/' + names.mid(0, depth).join(u'/')))
                continue;
            known = true;
            for (qsizetype i = depth; i < names.size(); ++i)
                known = known && vocab.contains(names[i]);
        }
        if (!known)
            unknown << path;
    }
    return unknown;
}
