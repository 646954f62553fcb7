#include "host/runtime/util/PersonName.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString PersonWordKey(const QString& word)
{
    QString key = word.toLower();
    key.remove(u'.');
    return key;
}

bool IsCourtesyTitle(const QString& word)
{
    static const QStringList titles = {u"mr"_s,  u"mrs"_s,  u"ms"_s,  u"miss"_s, u"mx"_s,
                                       u"dr"_s,  u"rev"_s,  u"prof"_s, u"hon"_s, u"fr"_s};
    return titles.contains(PersonWordKey(word));
}

bool IsNameSuffix(const QString& word)
{
    static const QStringList suffixes = {u"jr"_s, u"sr"_s, u"ii"_s,  u"iii"_s, u"iv"_s,
                                         u"v"_s,  u"esq"_s, u"cpa"_s, u"md"_s,  u"phd"_s};
    return suffixes.contains(PersonWordKey(word));
}

// "van", "de la": written in lower case they begin the family name.
bool IsFamilyNameParticle(const QString& word)
{
    static const QStringList particles = {u"van"_s, u"von"_s, u"der"_s, u"den"_s, u"de"_s, u"da"_s,
                                          u"di"_s,  u"del"_s, u"la"_s,  u"le"_s,  u"du"_s, u"dos"_s};
    return word == word.toLower() && particles.contains(word);
}

}  // namespace

TPersonName TPersonName::Parse(const QString& text)
{
    TPersonName name;
    const QStringList parts = text.split(u',');
    QStringList words = parts.value(0).simplified().split(u' ', Qt::SkipEmptyParts);
    // "John Smith, Jr., Treasurer": a suffix may stand after its own comma.
    if (parts.size() > 1) {
        const QString next = parts.at(1).simplified();
        if (!next.contains(u' ') && IsNameSuffix(next))
            name.Suffix = next;
    }
    if (words.size() > 1 && IsCourtesyTitle(words.first())) {
        name.Courtesy = words.takeFirst();
        // "Mr. and Mrs. Lee" greets both.
        if (words.size() > 2 && (words.at(0).compare(u"and"_s, Qt::CaseInsensitive) == 0 || words.at(0) == u"&")
            && IsCourtesyTitle(words.at(1))) {
            name.Courtesy += u' ' + words.takeFirst();
            name.Courtesy += u' ' + words.takeFirst();
        }
    }
    if (name.Suffix.isEmpty() && words.size() > 1 && IsNameSuffix(words.last()))
        name.Suffix = words.takeLast();
    if (words.isEmpty())
        return name;
    name.Last = words.takeLast();
    while (words.size() > 1 && IsFamilyNameParticle(words.last()))
        name.Last = words.takeLast() + u' ' + name.Last;
    name.First = words.join(u' ');
    return name;
}

QString TPersonName::LastWithSuffix() const { return Suffix.isEmpty() ? Last : Last + u' ' + Suffix; }

QString TPersonName::Salutation() const
{
    if (!Courtesy.isEmpty() && !Last.isEmpty())
        return Courtesy + u' ' + Last;
    QString written = First.isEmpty() ? Last : First + u' ' + Last;
    if (!Suffix.isEmpty())
        written += u' ' + Suffix;
    return written;
}
