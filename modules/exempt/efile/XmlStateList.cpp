#include "modules/exempt/efile/XmlStateList.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Header.h"

using namespace Qt::StringLiterals;

namespace {

// The entered text as the words the preparer meant: commas and runs of
// blanks separate, case does not matter. Leading or trailing blanks give
// empty words.
QStringList StateWords(const QString& text)
{
    QString t = text;
    t.replace(u',', u' ');
    while (t.contains(u"  "_s))
        t.replace(u"  "_s, u" "_s);
    t.replace(u' ', u'\n');
    return t.toUpper().split(u'\n');
}

// The state code of a word: itself when it is a code, the code of the state
// it names, else "".
QString CodeOf(const QString& word)
{
    if (word.isEmpty())
        return {};
    for (const QString& line : StateCodes()) {
        const QString upper = line.toUpper();
        const qsizetype tab = upper.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QString name = upper.left(tab);
        const QString code = upper.mid(tab + 1);
        if (word == code)
            return code;
        if (word == name)
            return code;
    }
    return {};
}

}  // namespace

void MakeStateList(QStringList& list, const QString& text)
{
    if (text.isEmpty())
        return;
    list = StateWords(text);
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const QString code = CodeOf(list[i]);
        if (code.isEmpty())
            list.removeAt(i);
        else
            list[i] = code;
    }
}

bool AllStatesInFieldValid(const QString& text, QString& invalid)
{
    invalid.clear();
    if (text.isEmpty())
        return true;
    const QStringList words = StateWords(text);
    QStringList unknown;
    for (qsizetype i = words.size() - 1; i >= 0; --i)
        // A stray blank before or after the list names nothing wrong.
        if (!words[i].isEmpty() && CodeOf(words[i]).isEmpty())
            unknown.append(words[i]);
    invalid = unknown.join(u',');
    return invalid.isEmpty();
}

bool AllStatesInFieldValid(const QString& text)
{
    QString invalid;
    return AllStatesInFieldValid(text, invalid);
}

void TxmAffiliateListing990::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmAffiliateListing::Create(xmlTag, std::move(dataObject));
    const TDmNClc* n = ReturnNClc(this);
    Grid = n ? n->soAffiliates : nullptr;
}

bool TxmAffiliateListing990::Needed()
{
    const TDmNClc* n = ReturnNClc(this);
    return TxmAffiliateListing::Needed() && n && n->ceGenGroupRet->AsBoolean() && n->ceGenAffilIncl->Text() == u"N"_s;
}
