#pragma once
// What a section wrote, as the tests compare it: the leaves under the first
// element of a tag, in order.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// "path=text" per leaf, the path from inside the element
// ("OverpaymentSection/RefundAmt").
inline QStringList XmlLeavesOf(const QByteArray& xml, const QString& tag)
{
    QStringList leaves, path;
    QString text;
    bool inside = false, leaf = false;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (!inside && r.name() == tag) {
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
