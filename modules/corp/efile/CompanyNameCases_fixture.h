#pragma once
// Names of a corporation as typed, as the e-file writes them, and what the
// checks of a return that names it say: a change on the way out is told,
// showing the name as it goes out.

#include "host/app/efile/ErrorEntry.h"
#include "host/app/efile/XmlReturn.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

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

// The one problem of a return's whole checks (its sections', then the
// writer's refusals) that names the text, kept by the return; none, and a
// failure listing them, when not exactly one does.
inline const TErrorItem* TheOneProblemNaming(TxmlReturn& r, const QString& text)
{
    r.Errors().Clear();
    r.GenerateErrorsAndWarnings();
    r.CheckWrittenValues();
    std::vector<const TErrorItem*> told;
    QStringList lines;
    for (const TErrorItem& item : r.Errors().Items())
        if (item.Message.contains(text)) {
            told.push_back(&item);
            lines << item.Text();
        }
    EXPECT_EQ(told.size(), 1u) << lines.join(u'\n').toStdString();
    return told.size() == 1 ? told.front() : nullptr;
}
