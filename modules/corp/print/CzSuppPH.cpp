// The statements of Schedule PH: the taxes not deducted and the rental
// properties whose expenses exceed their rent.
#include "modules/corp/print/CzSuppSchs.h"

#include "host/app/print/PrintCon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/corp/core/Dm1120PH.h"

using namespace Qt::StringLiterals;

namespace {

QString CzSuppPH_Title(TObjSuppSchs* set, const QString& title)
{
    return set && set->Continued() ? title + u" (continued)"_s : title;
}

}  // namespace

// ---------------------------------------------------------------- Part V

TPrintPHExcessExp::TPrintPHExcessExp(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    SetsoTemp(Dm1120PH ? Dm1120PH->soPHExcessExp : nullptr);
    HdrSize = 6;
    KeepTogether = 6;
}

bool TPrintPHExcessExp::IsItem(int row)
{
    QString all;
    for (const char16_t* column : {u"Cost", u"Depreciation", u"Repairs", u"TotExp", u"Rent", u"Excess"})
        all += CzSuppCell(soTemp, row, column);
    return !all.trimmed().isEmpty();
}

int TPrintPHExcessExp::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int left = set->LeftColumn;
    const int y = GetYPos();
    CzSuppTitle(left, y, CzSuppPH_Title(set, u"Schedule PH, Part V, line 1, Excess of expenses/depr. over income..."_s));
    // Headings end on one line, each right over its column.
    PrintColumnHeader(left + 41, y + 2, 7, {u"Repairs"_s, u"insur."_s, u"oth exp"_s});
    PrintColumnHeader(left + 15, y + 3, 8, {u"Date"_s, u"Acquired"_s});
    PrintColumnHeader(left + 24, y + 3, 8, {u"Cost or"_s, u"Basis"_s});
    PrintColumnHeader(left + 49, y + 3, 8, {u"Deprec+"_s, u"Repairs"_s});
    PrintColumnHeader(left + 58, y + 3, 7, {u"Inc from"_s, u"rent/oth"_s});
    PrintColHeader(left, y + 4, u"Description"_s);
    PrintColumnHeader(left + 33, y + 4, 7, {u"Deprec"_s});
    PrintColumnHeader(left + 66, y + 4, 8, {u"Excess"_s});
    SetYPos(y + 5);
    return y + 5;
}

void TPrintPHExcessExp::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const int left = Set()->LeftColumn;
    Columns = {left, left + 15, left + 24, left + 33, left + 41, left + 49, left + 58, left + 66};
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    struct TField {
        const char16_t* Column;
        int Index;
        int Width;
    };
    static const TField amounts[] = {{u"Cost", 2, 8},   {u"Depreciation", 3, 7}, {u"Repairs", 4, 7},
                                     {u"TotExp", 5, 8}, {u"Rent", 6, 7},         {u"Excess", 7, 8}};
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description").left(14));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"DateAcq"));
        for (const TField& field : amounts)
            PrRJ(Col(field.Index), 0, field.Width, fmt(CzSuppCell(soTemp, row, field.Column).trimmed()));
    }
    PrLine(Col(7), 0, 0, 8);
    PrRJ(Col(7), -1, 8, fmt(Dm1120PH->cePHExcessExp->Text()));
    PrDblLine(Col(7), 0, 0, 8);
}

// ---------------------------------------------------------------- line 5

TPrintPHWarProfits::TPrintPHWarProfits(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
    SetsoTemp(Dm1120PH ? Dm1120PH->soPHWarProfits : nullptr);
    HdrSize = 4;
}

int TPrintPHWarProfits::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int left = set->LeftColumn;
    const int y = GetYPos();
    CzSuppTitle(left, y, CzSuppPH_Title(set, u"Schedule PH, Line 5"_s));
    PrintColumnHeader(left + 31, y + 1, 4, {u"Tax"_s, u"Year"_s});
    PrintColumnHeader(left + 37, y + 1, 9, {u"Amount"_s, u"of Tax"_s});
    PrintColHeader(left + 5, y + 2, u"Tax Type"_s);
    SetYPos(y + 3);
    return y + 3;
}

void TPrintPHWarProfits::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const int left = Set()->LeftColumn;
    Columns = {left + 5, left + 31, left + 37};
    AmountWidth = 9;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description").left(25));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"TaxYear"));
        PrRJ(Col(2), 0, AmountWidth, fmt(CzSuppCell(soTemp, row, u"Amount").trimmed()));
    }
    TclcPHWarProfits* calc = Dm1120PH->csPHWarProfits;
    if (calc)
        calc->CalcTotals();
    PrLine(Col(2), 0, 0, AmountWidth);
    Print(Col(1) - 7, -1, u"Total:"_s);
    PrRJ(Col(2), 0, AmountWidth, fmt(calc ? calc->Total() : QString()));
    PrDblLine(Col(2), 0, 0, AmountWidth);
}

QString TPrintSchPH::GetScheduleDescription(int row)
{
    return u"Sch PH, Part V, "_s + CzSuppCell(soTemp, row, u"Description") + u"-Repairs, insur., other"_s;
}
