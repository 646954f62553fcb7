#pragma once
// A corporation's foreign tax credit in two categories, as the tests of
// Form 1118's e-file document enter it in the module, and the documents of
// a return as they read them.

#include "host/app/efile/XmlLeaves_fixture.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The cells of a table's row, the row made when it is not there.
inline void Enter1118Row(TCalcSchedule* t, int row, std::initializer_list<std::pair<QStringView, QString>> cells)
{
    t->EnsureRow(row);
    for (const auto& [column, text] : cells)
        t->GetSchItem(row, column)->SetText(text);
}

// A corporation with foreign income in two categories: general category
// income from a corporation known by its EIN (with a Schedule C inclusion
// and a lower-tier corporation on Schedule E) and from one known by its
// reference ID, with Schedule G's reductions and Schedule H's assets;
// income from Cuba (section 901(j)) on a section 863(b) line.
inline void Enter1118TwoCategories(TDm1118& F)
{
    using namespace Qt::StringLiterals;
    Enter1118Row(F.so1118Corp, 0,
                 {{u"ID", u"1"_s}, {u"Name", u"Nordsea Trading AS"_s}, {u"EIN", u"98-7654321"_s},
                  {u"Country", u"NO"_s}, {u"Currency", u"NOK"_s}});
    Enter1118Row(F.so1118Corp, 1,
                 {{u"ID", u"2"_s}, {u"Name", u"Lagos Sales Ltd"_s}, {u"RefIDNum", u"LAGOS-7"_s}, {u"Country", u"NI"_s}});
    F.ce1118TaxInput->SetText(u"21000"_s);

    Enter1118Row(F.so1118, 0,
                 {{u"Category", u"GEN"_s}, {u"PaidOrAccrued", u"Paid"_s}, {u"IncomeFromReturn", u"100000"_s},
                  {u"PYTaxSuspended", u"150"_s}, {u"SchGSec901e", u"40"_s}, {u"SchGOther", u"10"_s},
                  {u"SchGSec901m", u"X"_s}});
    TCalcSchedule* gen = F.Getso1118SchAandSchB(0);
    Enter1118Row(gen, 0,
                 {{u"CorpID", u"1"_s}, {u"Dividends", u"30000"_s}, {u"Interest", u"2000"_s},
                  {u"Sec987Gain", u"500"_s}, {u"Depreciation", u"1200"_s}, {u"SchHPart1", u"300"_s},
                  {u"TaxPaidDate", u"06/30/24"_s}, {u"SchCNetFrgnInc", u"80000"_s},
                  {u"SchCFrgnInclusion", u"40000"_s}, {u"SchCInclusion", u"20000"_s},
                  {u"SchCCYTaxes", u"1000"_s}, {u"SchCSubpartFGroup", u"FPHCDIV"_s}});
    Enter1118Row(F.GetsoSchBCurrConv(0, 0), 0,
                 {{u"FormAndLine", u"2a"_s}, {u"FrgnCurrAmt", u"9000"_s}, {u"ConversionRate", u"10"_s}});
    Enter1118Row(F.GetsoSchETiered(0, 0), 0,
                 {{u"Name", u"Fjord Holding AS"_s}, {u"RefIDNum", u"FJORD-2"_s}, {u"Country", u"NO"_s},
                  {u"PTEPPTEP", u"5000"_s}, {u"PTEPTaxes", u"400"_s}, {u"PTEPDist", u"2500"_s}});
    Enter1118Row(gen, 1,
                 {{u"CorpID", u"2"_s}, {u"Sales", u"15000"_s}, {u"SalesExp", u"4000"_s},
                  {u"TaxPaidDate", u"09/15/24"_s}});
    Enter1118Row(F.GetsoSchBCurrConv(0, 1), 0,
                 {{u"FormAndLine", u"2g"_s}, {u"FrgnCurrAmt", u"700"_s}, {u"ConversionRate", u"1"_s}});

    Enter1118Row(F.so1118, 1,
                 {{u"Category", u"901j"_s}, {u"CategoryCountry", u"CU"_s}, {u"IncomeFromReturn", u"100000"_s}});
    Enter1118Row(F.Getso1118SchAandSchB(1), 0, {{u"SingleLineCode", u"863(B)"_s}, {u"Rents", u"6000"_s}});
    // Schedule H Part II: the nonfinancial corporations' assets at tax book
    // value, and their share of the general category.
    F.ce1118SchHPart2Method->SetText(u"Tax"_s);
    F.clcSchHPart2->CreateAllRecords();
    const auto record = [&F](const QString& id, const QString& amount) {
        Enter1118Row(F.so1118SchHPart2, F.clcSchHPart2->FindID(id), {{u"AvgValueNonFi", amount}});
    };
    record(u"Total"_s, u"500000"_s);
    record(u"Excluded"_s, u"50000"_s);
    record(u"Sec245A-GEN"_s, u"1000"_s);
    record(u"Other-GEN"_s, u"20000"_s);
    F.CalculateAllSchedules();
}

// The module as a new return has it: no 1118, no corporation, no tax.
inline void Clear1118(TDm1118& f)
{
    f.so1118->Clear();
    f.so1118Corp->Clear();
    f.so1118SchHPart2->Clear();
    f.ce1118SchHPart2Method->SetText(QString());
    f.ce1118TaxInput->SetText(QString());
    f.CalculateAllSchedules();
}

// The text from the n-th (from 0) Form 1118 document of a return on: the
// first "IRS1118" in it is that document.
inline QByteArray Form1118Document(const QByteArray& xml, int n)
{
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        if ((at = xml.indexOf("<IRS1118 ", at + 1)) < 0)
            return {};
    return xml.mid(at);
}

// The first lines of the two categories' documents of a return, as
// XmlLeavesOf gives them: the general category's code, the Cuban's code and
// country.
inline QStringList Form1118Headings(const QByteArray& xml)
{
    const QStringList gen = XmlLeavesOf(Form1118Document(xml, 0), QStringLiteral("IRS1118"));
    const QStringList cuba = XmlLeavesOf(Form1118Document(xml, 1), QStringLiteral("IRS1118"));
    return gen.mid(0, 1) + cuba.mid(0, 2);
}

// What they are under the year's names.
inline QStringList Form1118HeadingsOf(int year)
{
    const QString category =
        year >= 2024 ? QStringLiteral("Sect951AOrPassiveCatIncomeCd") : QStringLiteral("SeparateCategoryCd");
    return {category + QStringLiteral("=GEN"), category + QStringLiteral("=901j"), QStringLiteral("SanctionedCountryCd=CU")};
}

