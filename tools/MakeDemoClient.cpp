// Writes the demo client archive: a food bank's 990 data and its fixed-asset
// register, in the records the engine's fixtures declare.
//
//   makedemo FOLDER      (writes FOLDER/DEMOFOUN24Z)

#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/TestModules_fixture.h"
#include "host/runtime/util/Exceptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

void SetRow(TCalcSchedule* table, int row, std::initializer_list<std::pair<const char16_t*, const char*>> values)
{
    table->EnsureRow(row);
    for (const auto& [column, value] : values)
        table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf8(value));
}

void FillExempt(TFixtureExempt& m)
{
    TDmFixtureNClc& n = m.NClc;
    n.CalcLayer->SetClientType(QStringLiteral("N"));
    n.CalcLayer->SetClientName(QStringLiteral("DEMOFOUN"));
    n.ceGenName->SetText(QStringLiteral("Riverside Community Food Bank"));
    n.ceGenEIN->SetText(QStringLiteral("52-1234567"));
    n.ceGenReturnType->SetText(QStringLiteral("990"));
    n.ioGen->Field(2)->SetText(QStringLiteral("1200 Harbor Road"));
    n.ioGen->Field(5)->SetText(QStringLiteral("(410)555-0142"));
    n.ioGen->Field(15)->SetText(QStringLiteral("www.riversidefoodbank.org"));
    n.ioGen->Field(41)->SetText(QStringLiteral("Annapolis"));
    n.ioGen->Field(42)->SetText(QStringLiteral("MD"));
    n.ioGen->Field(43)->SetText(QStringLiteral("21401"));
    n.ioGen->Field(44)->SetText(QStringLiteral("501(c)(3)"));
    n.ioGen->Field(45)->SetText(QStringLiteral("1987"));
    n.ioGen->Field(46)->SetText(QStringLiteral("Maria Alvarez"));

    SetRow(n.soAssetSales, 0, {{u"Desc", "2016 Ford Transit delivery van"}, {u"DateAcq", "03/14/16"},
                               {u"DateSold", "08/30/24"}, {u"Price", "11500"}, {u"Cost", "38250"},
                               {u"Depr", "31000"}, {u"Gain", "4250"}});
    SetRow(n.soAssetSales, 1, {{u"Desc", "Walk-in freezer (replaced)"}, {u"DateAcq", "06/01/12"},
                               {u"DateSold", "02/15/24"}, {u"Price", "1800"}, {u"Cost", "22400"},
                               {u"Depr", "22400"}, {u"Gain", "1800"}});

    SetRow(n.sopsaExemptPurpose, 0, {{u"Description", "Food distribution to families in need"}, {u"Code", "K31"},
                                     {u"Expense", "1845300"}, {u"Grants", "0"}, {u"Revenue", "0"}});
    TCalcSchedule* lines = n.sopsaExemptPurpose->GetEmbSch(0, 0);
    SetRow(lines, 0, {{u"Line", "Distributed 2.4 million pounds of food through 38 partner pantries."}});
    SetRow(lines, 1, {{u"Line", "Served an average of 6,200 households each month."}});
    SetRow(n.sopsaExemptPurpose, 1, {{u"Description", "Senior and child nutrition programs"}, {u"Code", "K36"},
                                     {u"Expense", "412800"}, {u"Grants", "25000"}});

    SetRow(n.soEmpComp, 0, {{u"TypeOfName", "Person's Name:"}, {u"Name", "Maria Alvarez"}, {u"Title", "Executive Director"},
                            {u"AvgHrs", "45"}, {u"Comp", "112500"}});
    SetRow(n.soEmpComp->GetEmbSch(0, 0), 0, {{u"BaseOrg", "112500"}, {u"BonusOrg", "5000"}, {u"TotColsOrg", "117500"}});
    SetRow(n.soEmpComp, 1, {{u"TypeOfName", "Person's Name:"}, {u"Name", "James Whitfield"}, {u"Title", "Board Chair"},
                            {u"AvgHrs", "5"}, {u"Comp", "0"}});
    SetRow(n.soEmpComp, 2, {{u"TypeOfName", "Person's Name:"}, {u"Name", "Dana Okafor"}, {u"Title", "Treasurer"},
                            {u"AvgHrs", "4"}, {u"Comp", "0"}});

    const char* totals[4][4] = {{"25000", "48200", "96400", "2578400"},
                                {"25000", "31500", "0", "2258100"},
                                {"0", "16700", "0", "224600"},
                                {"0", "0", "96400", "95700"}};
    for (int r = 0; r < 4; ++r)
        SetRow(n.soFuncExp, r, {{u"GrantsInUS", totals[r][0]}, {u"Benefits", totals[r][1]},
                                {u"Fundraising", totals[r][2]}, {u"Total", totals[r][3]}});

    SetRow(m.SchC.soSchCAffil, 0, {{u"Name", "Riverside Food Action Fund"}, {u"FEIN", "52-7654321"},
                                   {u"Address", "1200 Harbor Road"}, {u"City", "Annapolis"}, {u"State", "MD"}, {u"Zip", "21401"}});
    n.ceBill->SetText(QStringLiteral("1"));
}

void FillRegister(TDmFixtureDClc& d)
{
    d.CalcLayer->SetClientType(QStringLiteral("N"));
    d.CalcLayer->SetClientName(QStringLiteral("DEMOFOUN"));
    d.ceKeepAMT->SetBoolean(true);
    d.ceScreenBook->SetText(QStringLiteral("F"));
    struct TAsset {
        int Group;
        const char *Id, *Desc, *Date, *Type, *Sold, *Cost, *Method, *Life, *Prior;
    };
    const char* groups[][3] = {{"Vehicles", "M", "5"}, {"Warehouse equipment", "M", "7"}, {"Buildings and land", "3", "39"}};
    for (int g = 0; g < 3; ++g)
        SetRow(d.soAssetGroups, g, {{u"Description", groups[g][0]}, {u"DefaultMethod", groups[g][1]}, {u"DefaultLife", groups[g][2]}});
    const TAsset assets[] = {
        {0, "1", "2016 Ford Transit delivery van", "03/14/16", "T", "08/30/24", "38250", "M", "5", "31000"},
        {0, "2", "2022 Isuzu refrigerated truck", "05/02/22", "T", "", "86400", "M", "5", "44928"},
        {0, "3", "2024 Ford E-Transit van", "07/10/24", "E", "", "52100", "M", "5", ""},
        {1, "4", "Pallet racking system", "01/20/19", "P", "", "28700", "M", "7", "22355"},
        {1, "5", "Walk-in freezer", "02/15/24", "P", "", "41900", "M", "7", ""},
        {1, "6", "Electric forklift", "09/05/21", "P", "", "33600", "M", "7", "17640"},
        {2, "7", "Distribution warehouse", "10/01/05", "R", "", "1450000", "3", "39", "657500"},
        {2, "8", "Land at 1200 Harbor Road", "10/01/05", "P", "", "310000", "N", "0", ""},
    };
    for (const TAsset& a : assets) {
        TCalcSchedule* list = d.soAssetGroups->GetEmbSch(a.Group, 0);
        const int row = list->AddRow();
        SetRow(list, row, {{u"AssetID", a.Id}, {u"Description", a.Desc}, {u"DateAcq", a.Date}, {u"AssetType", a.Type},
                           {u"Sold", a.Sold}});
        TCalcSchedule* books = list->GetEmbSch(row, 0);
        SetRow(books, 0, {{u"Book", "F"}, {u"Cost", a.Cost}, {u"Method", a.Method}, {u"Life", a.Life}, {u"Prior", a.Prior}});
        SetRow(books, 1, {{u"Book", "A"}, {u"Cost", a.Cost}, {u"Method", a.Method[0] == 'M' ? "2" : a.Method},
                          {u"Life", a.Life}, {u"Prior", a.Prior}});
    }
    d.ceLastAssetID->SetText(QStringLiteral("8"));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: makedemo FOLDER\n";
        return 2;
    }
    const QDir folder(app.arguments()[1]);
    try {
        const QString exempt = folder.filePath(QStringLiteral("DEMOFOUN24N"));
        const QString depreciation = folder.filePath(QStringLiteral("DEMOFOUN24D"));
        {
            TFixtureExempt m;
            FillExempt(m);
            m.NClc.df990->SetEncryptionType(2024, true);
            m.NClc.CalcLayer->SaveFile(m.NClc.df990, exempt);
        }
        {
            TDmFixtureDClc d;
            FillRegister(d);
            d.dfZaz->SetEncryptionType(2024, true);
            d.CalcLayer->SaveFile(d.dfZaz, depreciation);
        }
        TClientZipFile zip(folder.filePath(QStringLiteral("DEMOFOUN24Z")));
        zip.AddFileToProcess(exempt);
        zip.AddFileToProcess(depreciation);
        zip.Zip();
        QFile::remove(exempt);
        QFile::remove(depreciation);
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << '\n';
        return 1;
    }
    return 0;
}
