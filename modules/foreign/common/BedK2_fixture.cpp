#include "modules/foreign/common/BedK2_fixture.h"

#include "host/app/Package.h"
#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/U1118Frame.h"
#include "modules/passthru/RetPassThru.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace BedK2 {

int AddRow(TCalcSchedule* table, TCalcElement* counter, TCells cells)
{
    const int row = table->AddRow();
    if (counter)
        table->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(counter));
    for (const auto& [column, text] : cells)
        table->GetSchItem(row, column)->SetText(text);
    return row;
}

void ClearRows(TCalcSchedule* table)
{
    while (table->RowCount() > 0)
        table->DeleteRecord(0);
}

QStringList EntriesShown(const TRkTabbedListBox* list, int shownFields)
{
    QStringList entries;
    for (int item = 0; item < list->count(); ++item) {
        QStringList fields;
        for (int field = 0; field < shownFields; ++field)
            fields << list->GetField(item, field).trimmed();
        entries << fields.join(u'|');
    }
    return entries;
}

QString SelectedShown(const TRkTabbedListBox* list, int shownFields)
{
    const int item = F1118::SelectedRow(list);
    return item < 0 ? QString() : EntriesShown(list, shownFields).at(item);
}

void SetLineBox(TDemoPageBed& bed, const QString& caption, bool checked)
{
    auto* box = bed.Control<TQoCheckBox>(u"cb"_s + caption);
    ASSERT_TRUE(box->isEnabled()) << caption.toStdString();
    if (box->isChecked() != checked)
        TDemoPageBed::Click(box);
}

namespace {

QString BedK2_Line(const char16_t* number) { return TTransferToK2::GetLineID(QString::fromUtf16(number)); }

}  // namespace

void FillDemoK2()
{
    TDmSchK2& k2 = *DmSchK2;
    for (const QString& category : {u"GEN"_s, u"PAS"_s})
        AddRow(k2.soK2Categories, nullptr, {{u"Category", category}});
    const std::tuple<const char16_t*, QString, QString, QString, QString> income[] = {
        {u"1", u"CA"_s, u"GEN"_s, {}, u"480000"_s},
        {u"1", u"MX"_s, u"GEN"_s, {}, u"126500"_s},
        {u"6", u"GM"_s, u"PAS"_s, {}, u"18500"_s},
        {u"7", u"UK"_s, {}, u"Sourced by SH"_s, u"9200"_s},
        {u"17", u"N/A"_s, u"GEN"_s, {}, u"4100"_s},
    };
    for (const auto& [line, country, category, source, amount] : income)
        AddRow(k2.soK2Income, k2.ceK2IncomeID,
                  {{u"LineID", BedK2_Line(line)}, {u"Form", u"User"_s}, {u"CodeCountryOrNA", country},
                   {u"Category", category}, {u"OtherFld", source}, {u"Ovr", amount}});
    AddRow(k2.soK2IncomeOther, k2.ceK2IncomeOtherID,
              {{u"Form", u"User"_s}, {u"CodeOrCountry", u"CA"_s}, {u"Category", u"GEN"_s},
               {u"Description", u"Insurance recovery"_s}, {u"Ovr", u"3200"_s}});
    AddRow(k2.soK2Deduc, k2.ceK2DeducID,
              {{u"LineID", BedK2_Line(u"25")}, {u"Form", u"User"_s}, {u"Category", u"GEN"_s}, {u"Ovr", u"61000"_s}});
    AddRow(k2.soK2Deduc, k2.ceK2DeducID,
              {{u"LineID", BedK2_Line(u"38")}, {u"Form", u"User"_s}, {u"OtherFld", u"Sourced by SH"_s},
               {u"Ovr", u"5000"_s}});
    // Receipts sourced by the owners are worded for the client's owners.
    for (const QString& source : {u"U.S. source"_s, u"Sourced by SH"_s})
        AddRow(k2.soK2RandERcptsFromSchH, k2.ceK2RandERcptsID,
               {{u"Form", u"User"_s}, {u"SIC", u"334"_s}, {u"ProductLine", u"Measuring instruments"_s},
                {u"CategoryUSorSHSrc", source}, {u"Ovr", u"60000"_s}, {u"Amount", u"60000"_s}});
    AddRow(k2.soK2RandESH, k2.ceK2RandESHID,
              {{u"Form", u"User"_s}, {u"SIC", u"334"_s}, {u"ProductLine", u"Measuring instruments"_s},
               {u"Amount", u"42000"_s}});
    AddRow(k2.soK2DeducOther, k2.ceK2DeducOtherID,
              {{u"Form", u"User"_s}, {u"Description", u"Foreign office expense"_s}, {u"Category", u"GEN"_s},
               {u"Ovr", u"7800"_s}});
    AddRow(k2.soK2Taxes, k2.ceK2TaxesID,
              {{u"Form", u"User"_s}, {u"Country", u"CA"_s}, {u"TaxType", u"OTH"_s}, {u"Category", u"GEN"_s},
               {u"FrgnSrc", u"52000"_s}});
    AddRow(k2.soK2Taxes, k2.ceK2TaxesID,
              {{u"Form", u"User"_s}, {u"Country", u"GM"_s}, {u"TaxType", u"WHTI"_s}, {u"Category", u"PAS"_s},
               {u"FrgnSrc", u"2775"_s}});
    k2.ceK2TaxesPorA->SetText(u"P"_s);
    AddRow(k2.soK2SplitUn, k2.ceK2SplitUnID,
              {{u"Description", u"Reverse hybrid in Luxembourg"_s}, {u"Category", u"GEN"_s}, {u"Country", u"LU"_s},
               {u"OriginYr", u"2022"_s}, {u"PdOrAccrd", u"3000"_s}, {u"Income", u"15000"_s}});
    AddRow(k2.soK2HighTax, k2.ceK2HighTaxID,
              {{u"Form", u"User"_s}, {u"Description", u"Regs secs 1.904-4(c)(3)"_s}, {u"WHHighIncome", u"11000"_s},
               {u"WHHighTax", u"2750"_s}});
    k2.CreateAllAssetRecs();
    const std::tuple<const char16_t*, QString, QString> assets[] = {
        {u"AvgValue", u"U.S. source"_s, u"8400000"_s}, {u"AvgValue", u"GEN"_s, u"1900000"_s},
        {u"AvgValue", u"PAS"_s, u"310000"_s},          {u"Excluded", u"U.S. source"_s, u"150000"_s},
        {u"BusExp", u"U.S. source"_s, u"6100000"_s},   {u"BusExp", u"GEN"_s, u"1500000"_s},
        {u"InvExp", u"PAS"_s, u"310000"_s},
    };
    for (const auto& [line, category, amount] : assets)
        if (const int row = k2.clcAssets->FindRecord(QString::fromUtf16(line), category); row >= 0)
            k2.soK2Assets->GetSchItem(row, u"Amount")->SetText(amount);
    AddRow(k2.soK2Assets10per, nullptr,
              {{u"CorpName", u"Ostsee Komponenten GmbH"_s}, {u"StockPct", u"15"_s}, {u"BusExpense", u"240000"_s}});
    AddRow(k2.soK2AssetsCFC, nullptr,
              {{u"CorpName", u"Cedar Ridge Canada ULC"_s}, {u"StockPct", u"100"_s}, {u"StockValue", u"1150000"_s}});
    AddRow(k2.soK2LoansFromSH, nullptr,
              {{u"Lender", u"Alder Holdings LLC"_s}, {u"TIN", u"86-2223334"_s}, {u"Date", u"03/15/24"_s},
               {u"Amount", u"250000"_s}, {u"IntExpense", u"15000"_s}});
    const int oil = AddRow(k2.soK2GasNOil, k2.ceK2GasNOilID, {{u"Category", u"GEN"_s}});
    k2.AddGasNOilCorporation(oil, u"CA"_s);
    k2.CalculateAllSchedules(nullptr);
}

}  // namespace BedK2

TK2Bed::TK2Bed(const QString& client) : Demo(client, prPassThrough, u'K')
{
    if (!Demo.Open())
        throw Exception(u"The demo pass-through client did not open: "_s + Demo.TakeMessages());
    ShowWindow();
}

TK2Bed::~TK2Bed() = default;

TPassThruReturn& TK2Bed::Return()
{
    TReturn* ret = Demo.Api().GetPack(prPassThrough)->GetRet();
    ret->GetLoaded();
    auto* passThru = dynamic_cast<TPassThruReturn*>(ret);
    if (!passThru)
        throw Exception(u"Program 15 is not the pass-through module"_s);
    return *passThru;
}

TfmSide* TK2Bed::SideBar() { return Return().SideList(); }

TPageForm* TK2Bed::TurnTo(TQoformInfo* TDmSchK2::*page) { return Turn(DmSchK2->*page); }

TPageForm* TK2Bed::TurnTo(TQoformInfo* TDmSchK3::*page) { return Turn(DmSchK3->*page); }

QStringList BedK2::AddTwoPartners()
{
    const int first = DmSchK3->AddShareholder(u"Alder Holdings LLC"_s, u"12-3456789"_s, u"25"_s);
    const int second = DmSchK3->AddShareholder(u"Birch Family Trust"_s, u"98-7654321"_s, u"75"_s);
    const QStringList ids = {DmSchK3->soK3Shareholders->GetSchItem(first, u"SHID")->Text(),
                             DmSchK3->soK3Shareholders->GetSchItem(second, u"SHID")->Text()};
    DmSchK3->CalculateAllSchedules(nullptr);
    DmSchK3->SetCurrentSHID(ids.front());
    return ids;
}

void TK2Bed::SaveAndReopen()
{
    QToolButton* save = Demo.Api().GetTool(u"BM_SAVE"_s);
    if (!save)
        throw Exception(u"The pass-through client has no Save button"_s);
    save->click();
    if (const QString messages = Demo.TakeMessages(); !messages.isEmpty())
        throw Exception(u"The save said: "_s + messages);
    if (!Demo.Close())
        throw Exception(u"The demo pass-through client did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo pass-through client did not open again: "_s + Demo.TakeMessages());
    ShowWindow();
}
