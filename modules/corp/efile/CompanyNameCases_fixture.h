#pragma once
// Names of a corporation as typed, as the e-file writes them, and what the
// checks of a return that names it say: a change on the way out is told,
// showing the name as it goes out.

#include <QString>
#include <QStringList>

#include <vector>

struct TCompanyNameCase {
    QString Typed, Written;
    QStringList Told;
};

inline std::vector<TCompanyNameCase> CompanyNamesChangedOnTheWayOut()
{
    using namespace Qt::StringLiterals;
    const QString rule = u"; a business name holds only the letters A-Z, digits, single blanks and # - ( ) & '"_s;
    const auto told = [&rule](const QString& typed, const QString& written) {
        return QStringList{u"Warning: Company Name: \"%1\" is e-filed as \"%2\""_s.arg(typed, written) + rule};
    };
    return {
        {u"Harbor Marine Supply Inc"_s, u"Harbor Marine Supply Inc"_s, {}},
        {u"Alpha <Beta> Marine"_s, u"Alpha Beta Marine"_s, told(u"Alpha <Beta> Marine"_s, u"Alpha Beta Marine"_s)},
        {u"Alpha\tBeta Marine"_s, u"Alpha Beta Marine"_s, told(u"Alpha\tBeta Marine"_s, u"Alpha Beta Marine"_s)},
        {u"Caf\u00e9 Ni\u00f1o Marina"_s, u"Cafe Nino Marina"_s, told(u"Caf\u00e9 Ni\u00f1o Marina"_s, u"Cafe Nino Marina"_s)},
        {u"Acme Marine Inc."_s, u"Acme Marine Inc"_s, told(u"Acme Marine Inc."_s, u"Acme Marine Inc"_s)},
    };
}
