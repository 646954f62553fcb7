#pragma once
// Whether a text is one e-mail address a mail server takes: a name, "@" and
// a domain of at least two labels ("jane.doe@foodbank.org"). Blanks around
// it do not count. Quoted names and addresses of an IP number are refused:
// a client's address is never either, and a typing mistake often looks like
// one.
//
// Inline, so that the client list (below the e-mail library) checks an
// address the same way the e-mail dialogs do.

#include <QString>
#include <QStringList>

inline bool ValidEMailAddress(const QString& text)
{
    const QString address = text.trimmed();
    // RFC 5321: a path holds at most 256 characters, the brackets included.
    if (address.isEmpty() || address.size() > 254)
        return false;
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || at > 64 || address.indexOf(u'@', at + 1) >= 0)
        return false;

    const QString local = address.left(at);
    static const QString special = QStringLiteral("!#$%&'*+/=?^_`{|}~-.");
    for (const QChar c : local) {
        const bool plain = c.unicode() < 128 && (c.isLetterOrNumber() || special.contains(c));
        if (!plain)
            return false;
    }
    if (local.startsWith(u'.') || local.endsWith(u'.') || local.contains(QStringLiteral("..")))
        return false;

    const QString domain = address.mid(at + 1);
    if (domain.size() > 253)
        return false;
    const QStringList labels = domain.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label)
            if (c.unicode() >= 128 || !(c.isLetterOrNumber() || c == u'-'))
                return false;
    }
    // A top-level domain is letters ("org", "com") or an international
    // one spelled in ASCII ("xn--p1ai"), never a number.
    const QString& top = labels.last();
    if (top.size() < 2)
        return false;
    if (top.startsWith(QStringLiteral("xn--"), Qt::CaseInsensitive))
        return true;
    for (const QChar c : top)
        if (!c.isLetter())
            return false;
    return true;
}
