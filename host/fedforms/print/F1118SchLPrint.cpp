#include "host/fedforms/print/F1118SchLPrint.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F1118SchL_Class(u"TFmz1118SchL", [](QWidget* parent) -> QWidget* {
    return new TFmz1118SchL(parent);
});

// The rows of each table on the page.
const QString F1118SchL_Rows = u"ABCD"_s;

}  // namespace

TFmz1118SchL::TFmz1118SchL(QWidget* parent)
    : TFmzPage(parent, u"1118 Sch L"_s, 2023, u"Schedule L (Form 1118)"_s, u"Foreign Tax Redeterminations"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Note(u"Use a separate Schedule L (Form 1118) for each category of income."_s);
    l.Fields(u"a"_s, {Caption(u"Separate category (enter code)"_s)});
    l.Fields(u"b"_s, {Caption(u"If code 901j is entered on line a, the country code for the sanctioned country"_s)});
    l.Fields(u"c"_s, {Caption(u"If one of the RBT codes is entered on line a, the country code for the treaty "
                              u"country"_s)});
    l.Fields(u"d"_s, {Caption(u"Election under Regulations section 1.905-5(e) for pre-2018 tax years in the foreign "
                              u"corporation's last pooling year"_s)});

    const std::vector<TColumn> payments = {
        {u"1 U.S. tax year to\nwhich tax relates"_s, 88},
        {u"2a Name of payor entity"_s, 150},
        {u"2b EIN or reference\nID of payor entity"_s, 100},
        {u"3 Country or U.S.\npossession (code)"_s, 84},
        {u"4 Date the tax\nwas paid"_s, 74},
        {u"5 Foreign tax year\nto which tax relates"_s, 96},
        {u"Amount in\nlocal currency"_s, 100, TColumn::ckAmount}};
    l.Part(u"Part I"_s, u"Increase in Amount of Foreign Taxes Accrued"_s);
    l.Table(QString(), u"Redetermined amounts by payor entity, each relation back year followed by its subtotal"_s,
            payments);
    LetteredRows(l, F1118SchL_Rows);
    l.Part(u"Part II"_s, u"Decrease in Amount of Foreign Taxes Paid or Accrued"_s);
    l.Table(QString(), u"Redetermined amounts by payor entity, each relation back year followed by its subtotal"_s,
            payments);
    LetteredRows(l, F1118SchL_Rows);
    l.Part(u"Part III"_s, u"Changes to Income Inclusions, Foreign Taxes, and Foreign Tax Credits of Relation Back "
                          u"Years"_s);
    l.Table(QString(), QString(),
            {{u"Relation back year"_s, 120},
             {u"Change in income\ninclusions"_s, 150, TColumn::ckAmount},
             {u"Change in foreign taxes paid,\naccrued, or deemed paid"_s, 200, TColumn::ckAmount},
             {u"Change in foreign tax\ncredits claimed"_s, 180, TColumn::ckAmount}});
    LetteredRows(l, F1118SchL_Rows);
    l.Part(u"Part IV"_s, u"Change in U.S. Tax Liability"_s);
    l.Table(QString(), QString(),
            {{u"Relation back year or\nother affected tax year"_s, 200},
             {u"Change in U.S. tax liability"_s, 200, TColumn::ckAmount}});
    LetteredRows(l, F1118SchL_Rows);
    BoldAll();
}

void PrintPrepare1118SchL(bool all)
{
    if (!all)
        return;
    AddFormCopy(u"Form 1118 Sch L"_s, u"Foreign Tax Redeterminations"_s, u"TFmz1118SchL"_s,
                [](TQoformInfo*) { ClearFedPrintSlots(); });
}
