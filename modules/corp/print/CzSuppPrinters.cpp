// The printers of the statements whose layout is the 1120's own.
#include "modules/corp/print/CzSuppSchs.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm8283.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/print/FedSuppStatements.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/CNol.h"
#include "modules/corp/core/DmCCalc.h"

using namespace Qt::StringLiterals;

namespace {

bool CzSuppP_HasColumn(TCalcSchedule* table, QStringView column)
{
    return table && table->Def().IndexOf(column) >= 0;
}

// The caption of the statement being printed, marked on a page it runs onto.
QString CzSuppP_Caption(TObjSuppSchs* set)
{
    QString caption = set ? set->ScheduleDescription() : QString();
    if (set && set->Continued() && !caption.isEmpty())
        caption += u" (continued)"_s;
    return caption;
}

QString CzSuppP_Padded(const QString& text, int width) { return text.leftJustified(width, u' ', true); }

QString CzSuppP_ClassOfStock(const QString& code)
{
    if (code == u"C")
        return u"Common"_s;
    if (code == u"P")
        return u"Preferred"_s;
    return {};
}

void CzSuppP_Amount(int column, int line, int width, const QString& amount)
{
    PrRJ(column, line, width, fmt(amount.trimmed()));
}

// Underlines over the amount columns, then the totals on the next line.
void CzSuppP_Totals(const std::vector<int>& columns, int width, const std::vector<QString>& totals,
                    int labelColumn = 0, const QString& label = {})
{
    for (const int column : columns)
        PrLine(column, 0, 0, width);
    if (!label.isEmpty())
        Print(labelColumn, -1, label);
    else
        SetYPos(GetYPos() + 1);
    for (size_t i = 0; i < columns.size() && i < totals.size(); ++i)
        CzSuppP_Amount(columns[i], 0, width, totals[i]);
    for (const int column : columns)
        PrDblLine(column, 0, 0, width);
}

}  // namespace

QString CzSuppCell(TCalcSchedule* table, int row, QStringView column) { return FedSuppCell(table, row, column); }

void CzSuppTitle(int column, int line, const QString& text)
{
    SaveFontInfo();
    if (TPrintCon* con = TPrintCon::Current())
        SetFontInfo(con->Font.Name, con->Font.Size, con->Font.Styles | fsBold);
    Print(column, line, text);
    RestoreFontInfo();
}

// ---------------------------------------------------------------- other income

bool TPrintINCOthInc::IsItem(int row) { return AmountOf(CzSuppCell(soTemp, row, u"Amount")) != 0; }

bool TPrintINCOthInc::HasPassThru(int row) const
{
    return !CzSuppCell(soTemp, row, u"PassThruName").trimmed().isEmpty()
        || !RawEIN(CzSuppCell(soTemp, row, u"EIN")).isEmpty()
        || !CzSuppCell(soTemp, row, u"Address").trimmed().isEmpty()
        || !CzSuppCell(soTemp, row, u"City").trimmed().isEmpty();
}

int TPrintINCOthInc::PrintHdr(TObjSuppSchs* sender)
{
    const int y = GetYPos();
    PrintColHeader(1, y, CzSuppP_Caption(sender ? sender : Set()));
    SetYPos(y + 2);
    return y + 2;
}

void TPrintINCOthInc::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    Columns = {1, 52, 66};
    AmountWidth = 12;
    HdrSize = 3;
    std::vector<int> rows;
    for (int row = 0; row < soTemp->RowCount(); ++row)
        if (IsItem(row))
            rows.push_back(row);
    PlannedLines = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool multi = HasPassThru(rows[i]);
        PlannedLines += multi ? 4 : 1;
        if (multi && i + 1 < rows.size())
            ++PlannedLines;
    }
    sender->PrintScheduleHeader();
    qint64 sum = 0;
    bool afterMulti = false;
    for (const int row : rows) {
        const bool multi = HasPassThru(row);
        if (row == rows.front() || afterMulti)
            sender->SkipALineBetweenRecords(row, multi ? 4 : 1, rows.front());
        const QString amount = CzSuppCell(soTemp, row, u"Amount");
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description"));
        CzSuppP_Amount(Col(2), 0, AmountWidth, amount);
        sum += AmountOf(amount);
        if (multi) {
            Print(Col(0), -1, CzSuppCell(soTemp, row, u"PassThruName").trimmed());
            const QString ein = CzSuppCell(soTemp, row, u"EIN");
            if (!RawEIN(ein).isEmpty())
                Print(Col(1), 0, ein);
            Print(Col(0), -1, CzSuppCell(soTemp, row, u"Address"));
            const QString city = CzSuppCell(soTemp, row, u"City");
            if (CzSuppCell(soTemp, row, u"State") != u"OC") {
                Print(Col(0), -1, csz(city, CzSuppCell(soTemp, row, u"State"), CzSuppCell(soTemp, row, u"Zip")));
            } else {
                const QString line = cpz(city, CzSuppCell(soTemp, row, u"Province"),
                                         CzSuppCell(soTemp, row, u"ForZip"));
                Print(Col(0), -1, line);
                const QString country = CountryCodeToName(CzSuppCell(soTemp, row, u"Country"));
                Print(line.size() < 51 ? Col(1) : Col(0) + int(line.size()) + 1, 0, country);
            }
        }
        afterMulti = multi;
    }
    CzSuppP_Totals({Col(2)}, AmountWidth, {QString::number(sum)});
}

// ---------------------------------------------------------------- contributions

namespace Rastin {

TCharCont::TCharCont(TObjSuppSchs* set, TClassParameters* parameters) : TPrintSimple(set, parameters) {}

namespace {

qint64 CzSuppP_Carryover()
{
    return Dm8283 && Dm8283->ce8283ContribCOAll ? Dm8283->ce8283ContribCOAll->AsAmount() : 0;
}

}  // namespace

bool TCharCont::Needed()
{
    const TDmCClc& c = *DmCClc;
    if (!c.ceDEDCHARPrintIt->AsBoolean())
        return false;
    if (c.cePg1Charitable->AsAmount() > 0)
        return true;
    const bool carryover = Dm8283 && Dm8283->ce8283ContribCOAll && !IsBlank(Dm8283->ce8283ContribCOAll->Text());
    return !IsBlank(c.cePg1CashContrib->Text()) || !IsBlank(c.cePg1NoncashSmall->Text())
        || !IsBlank(c.cePg18283->Text()) || carryover;
}

QStringList TCharCont::CashLines()
{
    const TDmCClc& c = *DmCClc;
    if (c.ReturnYear() != 2020)
        return {u"Cash contributions\t"_s + c.cePg1CashContrib->Text()};
    QStringList lines;
    const std::pair<const char16_t*, TCalcElement*> limits[] = {
        {u"Cash contributions (10% limit)\t", c.cePg1CashContrib},
        {u"Cash contributions (25% limit)\t", c.cePg1CashContrib25Per},
        {u"Cash contributions (100% limit)\t", c.cePg1CashContrib100Per}};
    for (const auto& [label, element] : limits)
        if (element->AsAmount() > 0)
            lines << QString::fromUtf16(label) + element->Text();
    if (lines.isEmpty())
        lines << u"Cash contributions (10% limit)\t"_s + c.cePg1CashContrib->Text();
    return lines;
}

void TCharCont::PrintIt(TObjSuppSchs* sender)
{
    const TDmCClc& c = *DmCClc;
    const QStringList cash = CashLines();
    PlannedLines = int(cash.size()) + 6;
    sender->PrintScheduleHeader();
    const auto line = [this](const QString& label, qint64 amount) {
        Print(DescColumn(), -1, label);
        PrRJ(AmountColumn(), 0, AmountWidth, fmt(amount));
    };
    // Every cash line counts in the total: 2020's 25 % and 100 % gifts were
    // given as much as the 10 % ones.
    qint64 cashTotal = 0;
    for (const QString& l : cash) {
        const qint64 amount = AmountOf(GetTabbedField(l, 1));
        line(GetTabbedField(l, 0), amount);
        cashTotal += amount;
    }
    const QString noncashText = !IsBlank(c.cePg18283->Text()) ? c.cePg18283->Text() : c.cePg1NoncashSmall->Text();
    const qint64 noncash = AmountOf(noncashText);
    const qint64 carry = CzSuppP_Carryover();
    const qint64 total = noncash + cashTotal + carry;
    const qint64 deduction = c.cePg1Charitable->AsAmount();
    line(u"Non-cash contributions"_s, noncash);
    line(u"Carryover from prior years"_s, carry);
    line(u"Total"_s, total);
    line(total != deduction ? u"Current year deduction (Income limitation)"_s : u"Current year deduction"_s,
         deduction);
    line(u"Expired / Carryover to next year"_s, total - deduction);
    line(u"Schedule M-1 adjustment"_s, c.ceDEDCHARM1Adj->AsAmount());
}

// ---------------------------------------------------------------- Schedule L

TPrintBalSheet::TPrintBalSheet(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    AmountWidth = 14;
}

bool TPrintBalSheet::IsItem(int row)
{
    return !IsBlank(CzSuppCell(soTemp, row, u"Description")) || !IsBlank(CzSuppCell(soTemp, row, u"YrBegin"))
        || !IsBlank(CzSuppCell(soTemp, row, u"YrEnd"));
}

bool TPrintBalSheet::Needed()
{
    for (int row = 0; soTemp && row < soTemp->RowCount(); ++row)
        if (!IsBlank(CzSuppCell(soTemp, row, u"YrBegin")) || !IsBlank(CzSuppCell(soTemp, row, u"YrEnd")))
            return true;
    return false;
}

int TPrintBalSheet::PrintHdr(TObjSuppSchs* sender)
{
    const int y = TPrintGeneric::PrintHdr(sender);
    const int next = PrintColumnHeader(Columns.size() > 1 ? Col(1) : 48, y, AmountWidth, {u"Beginning"_s, u"of Year"_s});
    PrintColumnHeader(Columns.size() > 2 ? Col(2) : 64, y, AmountWidth, {u"End"_s, u"of Year"_s});
    SetYPos(next);
    return next;
}

void TPrintBalSheet::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    Columns = {Set()->LeftColumn + 2, 48, 64};
    HdrSize = 5;
    PlannedLines = GetCount() + 2;
    sender->PrintScheduleHeader();
    qint64 begin = 0, end = 0;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description"));
        CzSuppP_Amount(Col(1), 0, AmountWidth, CzSuppCell(soTemp, row, u"YrBegin"));
        CzSuppP_Amount(Col(2), 0, AmountWidth, CzSuppCell(soTemp, row, u"YrEnd"));
        begin += AmountOf(CzSuppCell(soTemp, row, u"YrBegin"));
        end += AmountOf(CzSuppCell(soTemp, row, u"YrEnd"));
    }
    CzSuppP_Totals({Col(1), Col(2)}, AmountWidth, {QString::number(begin), QString::number(end)}, Col(0),
                   u"Total"_s);
}

}  // namespace Rastin

// Non-cash contributions under the Form 8283 threshold.
TCharProp::TCharProp(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    SetsoTemp(DmCClc->soNoncashContrib);
    HdrSize = 4;
}

bool TCharProp::Needed()
{
    const TDmCClc& c = *DmCClc;
    return IsBlank(c.cePg18283->Text()) && !IsBlank(c.cePg1NoncashSmall->Text());
}

int TCharProp::PrintHdr(TObjSuppSchs* sender)
{
    const int y = GetYPos();
    QString title = u"Page 1, Line 19 - Non-cash contributions"_s;
    if ((sender ? sender : Set())->Continued())
        title += u" (continued)"_s;
    CzSuppTitle(1, y, title);
    PrintColHeader(1, y + 2, CzSuppP_Padded(u"Kind of property contributed"_s, 30));
    PrintColHeader(32, y + 2, CzSuppP_Padded(u"Method used to determine FMV"_s, 30));
    PrintColumnHeader(63, y + 2, AmountWidth, {u"FMV"_s});
    SetYPos(y + 3);
    return y + 3;
}

void TCharProp::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    Columns = {1, 32, 63};
    AmountWidth = 10;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Kind").left(30));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"Method").left(30));
        CzSuppP_Amount(Col(2), 0, AmountWidth, CzSuppCell(soTemp, row, u"Amount"));
    }
    TclcSimple* total = DmCClc->csNoncashContrib;
    if (total)
        total->CalcTotals();
    CzSuppP_Totals({Col(2)}, AmountWidth, {total ? total->GetTotal() : QString()});
}

// ---------------------------------------------------------------- NOL

TPrintNOLDeduc::TPrintNOLDeduc(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    SetsoTemp(DmCClc->soNOL);
    HdrSize = 4;
}

bool TPrintNOLDeduc::IsItem(int row) { return !IsBlank(CzSuppCell(soTemp, row, u"LossCO")); }

bool TPrintNOLDeduc::Needed()
{
    const TDmCClc& c = *DmCClc;
    return AmountOf(c.ceNOLTotRemaining->Text().trimmed()) > 0 || AmountOf(c.ceNOLTotUsed->Text().trimmed()) > 0;
}

int TPrintNOLDeduc::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    QString title = u"Page 1, Line 29a - Net Operating Loss Deduction"_s;
    if (set->Continued())
        title += u" (continued)"_s;
    CzSuppTitle(set->LeftColumn, y, title);
    PrCJ(11, y + 1, 15, u"Loss carryover"_s);
    PrintColumnHeader(29, y + 1, AmountWidth, {u"Used this"_s, u"Year"_s});
    PrintColHeader(11, y + 2, u"From"_s);
    PrintColHeader(17, y + 2, u"  Amount  "_s);
    PrintColumnHeader(41, y + 2, AmountWidth, {u"Remaining"_s});
    SetYPos(y + 3);
    return y + 3;
}

void TPrintNOLDeduc::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const TDmCClc& c = *DmCClc;
    Columns = {11, 17, 29, 41};
    AmountWidth = 10;
    const TclcNOLDeduc* nol = c.csNOLDeduc;
    const bool limited = c.ReturnYear() >= 2023 && c.ceNOLTILimitRate->Text().trimmed() != u"100" && nol
        && nol->Has2018NOL();
    const bool earlier = limited && nol->HasPriorNOL();
    PlannedLines = GetCount() + 1 + (limited ? 3 + (earlier ? 1 : 0) : 0);
    sender->PrintScheduleHeader();
    // Newest loss first, as the carryforward is read.
    for (int row = soTemp->RowCount() - 1; row >= 0; --row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Year"));
        CzSuppP_Amount(Col(1), 0, AmountWidth, CzSuppCell(soTemp, row, u"LossCO"));
        CzSuppP_Amount(Col(2), 0, AmountWidth, CzSuppCell(soTemp, row, u"Used"));
        CzSuppP_Amount(Col(3), 0, AmountWidth, CzSuppCell(soTemp, row, u"Remaining"));
    }
    CzSuppP_Totals({Col(1), Col(2), Col(3)}, AmountWidth,
                   {c.ceNOLTotCarryover->Text(), c.ceNOLTotUsed->Text(), c.ceNOLTotRemaining->Text()});
    if (!limited)
        return;
    if (earlier) {
        Print(1, -2, u"Taxable income before being applied to years before 2018:"_s);
        CzSuppP_Amount(65, 0, AmountWidth, c.ceNOLTI->Text());
        Print(1, -1, u"Taxable income excess after being applied to years before 2018:"_s);
        CzSuppP_Amount(65, 0, AmountWidth, nol->ExcessAt100Percent());
    } else {
        Print(1, -2, u"Taxable income before being applied to NOL:"_s);
        CzSuppP_Amount(65, 0, AmountWidth, c.ceNOLTI->Text());
    }
    Print(1, -1, u"Excess at "_s + c.ceNOLTILimitRate->Text().trimmed() + u"% applied to years 2018 and beyond:"_s);
    CzSuppP_Amount(65, 0, AmountWidth, nol->ExcessAtPercent());
}

// ---------------------------------------------------------------- refundable credits

TPrintSimpleReg::TPrintSimpleReg(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 4;
    if (auto* simple = dynamic_cast<TSimpleParameters*>(parameters)) {
        FcsTemp = simple->Calculator;
        if (FcsTemp)
            SetsoTemp(FcsTemp->Table());
    }
}

bool TPrintSimpleReg::IsItem(int row) { return !IsBlank(CzSuppCell(soTemp, row, u"Amount")); }

int TPrintSimpleReg::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int left = set->LeftColumn;
    const int y = GetYPos();
    CzSuppTitle(left, y, CzSuppP_Caption(set));
    PrintColumnHeader(left + 26, y + 1, 10, {u"Regulation"_s, u"Reference"_s});
    PrintColHeader(left, y + 2, u"Description"_s);
    PrintColumnHeader(left + 42, y + 2, AmountWidth, {u"Amount"_s});
    SetYPos(y + 3);
    return y + 3;
}

void TPrintSimpleReg::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const int left = Set()->LeftColumn;
    Columns = {left, left + 26, left + 42};
    AmountWidth = 14;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description"));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"RegRef"));
        CzSuppP_Amount(Col(2), 0, AmountWidth, CzSuppCell(soTemp, row, u"Amount"));
    }
    if (FcsTemp)
        FcsTemp->CalcTotals();
    CzSuppP_Totals({Col(2)}, AmountWidth, {FcsTemp ? FcsTemp->GetTotal() : QString()});
}

// ---------------------------------------------------------------- ownership lists

TPrintVotingStock::TPrintVotingStock(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    const TDmCClc& c = *DmCClc;
    if (soTemp == c.soIndOwnsMe)
        whichOne = 1;
    else if (soTemp == c.soiOwnCorp)
        whichOne = 2;
    else if (soTemp == c.soiOwnPship)
        whichOne = 3;
    HdrSize = 5;
    KeepTogether = whichOne <= 1 ? 10 : 5;
}

bool TPrintVotingStock::IsItem(int row)
{
    return !IsBlank(CzSuppCell(soTemp, row, u"Name")) || !CzSuppCell(soTemp, row, u"EIN").remove(u'-').trimmed().isEmpty()
        || !IsBlank(CzSuppCell(soTemp, row, u"Country")) || !IsBlank(CzSuppCell(soTemp, row, u"Percent"));
}

int TPrintVotingStock::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    CzSuppTitle(1, y, CzSuppP_Caption(set));
    // As the form's own columns read: Schedule G's entities and individuals,
    // then the corporations (5a) and partnerships (5b) the corporation owns.
    static const char16_t* const countryWord[] = {u"organization", u"citizenship", u"incorporation", u"organization"};
    PrintColumnHeader(51, y + 2, 13, {u"Country of"_s, QString::fromUtf16(countryWord[whichOne])});
    if (whichOne == 3)
        PrintColumnHeader(65, y + 2, 15, {u"% of profit,"_s, u"loss or capital"_s});
    else
        PrintColumnHeader(65, y + 2, 15, {u"% owned in"_s, u"voting stock"_s});
    if (whichOne == 0)
        PrintColumnHeader(44, y + 2, 6, {u"Entity"_s, u"type"_s});
    PrintColHeader(1, y + 3,
                   CzSuppP_Padded(whichOne == 1 ? u"Name of Individual or Estate"_s : u"Entity Name"_s, 30));
    PrintColHeader(32, y + 3, CzSuppP_Padded(whichOne == 1 ? u"ID number"_s : u"EIN"_s, 11));
    SetYPos(y + 4);
    return y + 4;
}

void TPrintVotingStock::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    Columns = {1, 32, 44, 51, 65};
    AmountWidth = 10;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Name").left(30));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"EIN"));
        if (whichOne == 0)
            Print(Col(2), 0, CzSuppCell(soTemp, row, u"EntityType"));
        PrCJ(Col(3), 0, 13, CzSuppCell(soTemp, row, u"Country"));
        PrRJ(Col(4), 0, 10, CzSuppCell(soTemp, row, u"Percent").trimmed());
    }
}

// ---------------------------------------------------------------- Schedule M-3

TPrintM31DivAdj::TPrintM31DivAdj(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    SetsoTemp(DmCClc->soM31DivAdj);
    HdrSize = 4;
}

bool TPrintM31DivAdj::IsItem(int row) { return !IsBlank(CzSuppCell(soTemp, row, u"Net")); }

int TPrintM31DivAdj::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int y = GetYPos();
    CzSuppTitle(set->LeftColumn, y, CzSuppP_Caption(set));
    CzSuppTitle(set->LeftColumn, y + 1, set->SecondTitleLine);
    PrintColHeader(2, y + 2, u"Entity Name"_s);
    PrintColHeader(28, y + 2, CzSuppP_Padded(u"EIN"_s, 10));
    PrintColHeader(40, y + 2, u"Class of Stock"_s);
    PrintColumnHeader(55, y + 2, 9, {u"Amount"_s});
    SetYPos(y + 3);
    return y + 3;
}

void TPrintM31DivAdj::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    Columns = {2, 28, 40, 55};
    AmountWidth = 9;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Name").left(25));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"EIN"));
        PrCJ(Col(2), 0, 15, CzSuppP_ClassOfStock(CzSuppCell(soTemp, row, u"ClassOfStock")));
        CzSuppP_Amount(Col(3), 0, AmountWidth, CzSuppCell(soTemp, row, u"Net"));
    }
    TclcM31DivAdj* calc = DmCClc->csM31DivAdj;
    if (calc)
        calc->CalcTotals();
    CzSuppP_Totals({Col(3)}, AmountWidth, {calc ? calc->Net() : QString()}, 47, u"Total:"_s);
}


TBigBalSheetParametersBCD::TBigBalSheetParametersBCD(TclcBigBalSheetBCD* calculator)
    : TClassParameters(calculator ? calculator->Table() : nullptr), cs(calculator)
{
}

TPrintBigBalSheet::TPrintBigBalSheet(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
{
    HdrSize = 6;
    if (auto* p = dynamic_cast<TBigBalSheetParameters*>(parameters))
        csTemp = p->cs;
    if (DmSchM3 && soTemp) {
        const TDmSchM3& m = *DmSchM3;
        if (soTemp == m.soM32Div10per)
            SchType = stDiv10Per;
        else if (soTemp == m.soM32Worthless)
            SchType = stWorthlessStock;
        else if (soTemp == m.soM32OtherDiff)
            SchType = stOtherDiff;
        else if (soTemp == m.soM33RandD || soTemp == m.soM33Sec118 || soTemp == m.soM33OtherDiff)
            SchType = stOther;
    }
}

bool TPrintBigBalSheet::IsItem(int row)
{
    static const char16_t* const columns[] = {u"ColA", u"ColB", u"ColC", u"ColD"};
    for (int i = SchType == stWorthlessStock ? 1 : 0; i < 4; ++i)
        if (!CzSuppCell(soTemp, row, columns[i]).trimmed().isEmpty())
            return true;
    return false;
}

int TPrintBigBalSheet::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int left = set->LeftColumn;
    const int y = GetYPos();
    CzSuppTitle(left, y, CzSuppP_Caption(set));
    CzSuppTitle(left, y + 1, set->SecondTitleLine);
    if (SchType == stOther)
        PrintColumnHeader(33, y + 2, 11, {u"Expense"_s, u"per Income"_s, u"Statement"_s});
    else if (SchType != stWorthlessStock)
        PrintColumnHeader(33, y + 2, 11, {u"Income/Loss"_s, u"per Income"_s, u"Statement"_s});
    if (SchType == stOther)
        PrintColumnHeader(69, y + 2, 11, {u"Deduction"_s, u"per"_s, u"Tax Return"_s});
    else
        PrintColumnHeader(69, y + 2, 11, {u"Income/Loss"_s, u"per"_s, u"Tax Return"_s});
    PrintColumnHeader(45, y + 3, 11, {u"Temporary"_s, u"Difference"_s});
    PrintColumnHeader(57, y + 3, 11, {u"Permanent"_s, u"Difference"_s});
    PrintColHeader(left, y + 4, SchType == stDiv10Per ? u"Payer               "_s : u"Name                "_s);
    SetYPos(y + 5);
    return y + 5;
}

bool TPrintBigBalSheet::LessThan10Percent(QString cells[4]) const
{
    if (SchType != stDiv10Per || !DmSchM3 || soTemp != DmSchM3->soM32Div10per)
        return false;
    TCalcSchedule* part2 = DmCClc->soM3Part2;
    bool any = false;
    for (int column = 0; column < 4; ++column) {
        cells[column] = CzSuppCell(part2, column, u"USDividends");
        any = any || AmountOf(cells[column]) > 0;
    }
    return any;
}

void TPrintBigBalSheet::KeepLines(int lines, bool first)
{
    TPrintCon* con = TPrintCon::Current();
    if (con && GetYPos() + lines + (first ? 0 : 1) > con->LastLine())
        SetYPos(con->LastLine());
    else if (!first)
        SetYPos(GetYPos() + 1);
}

void TPrintBigBalSheet::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const int left = Set()->LeftColumn;
    Columns = {left, 33, 45, 57, 69};
    AmountWidth = 11;
    const bool records = SchType == stShowFEIN || SchType == stDiv10Per;
    QString usDividends[4];
    const bool lessThan10 = LessThan10Percent(usDividends);
    PlannedLines = records ? 4 * GetCount() + (lessThan10 ? 2 : 0) : GetCount() + 1;
    sender->PrintScheduleHeader();
    static const char16_t* const amounts[] = {u"ColA", u"ColB", u"ColC", u"ColD"};
    const QString nameColumn = SchType == stDiv10Per && CzSuppP_HasColumn(soTemp, u"Payer") ? u"Payer"_s
                                                                                              : u"Description"_s;
    bool first = true;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        if (records)
            KeepLines(3, first);
        Print(Col(0), -1, CzSuppCell(soTemp, row, nameColumn).left(31));
        for (int i = SchType == stWorthlessStock ? 1 : 0; i < 4; ++i)
            CzSuppP_Amount(Col(i + 1), 0, AmountWidth, CzSuppCell(soTemp, row, amounts[i]));
        if (records) {
            Print(Col(0), -1, u"EIN: "_s + CzSuppCell(soTemp, row, u"EIN"));
            if (SchType == stDiv10Per)
                Print(Col(0), -1,
                      u"Class of Stock: "_s + CzSuppP_ClassOfStock(CzSuppCell(soTemp, row, u"ClassOfStock")));
            else if (const QString profit = CzSuppCell(soTemp, row, u"ProfitPer").trimmed(),
                     loss = CzSuppCell(soTemp, row, u"LossPer").trimmed();
                     !profit.isEmpty() || !loss.isEmpty())
                // Shares nobody entered print as nothing, not as a blank share.
                Print(Col(0), -1, u"Profit %: "_s + profit + u"%  Loss %: "_s + loss);
        }
        first = false;
    }
    const int from = SchType == stWorthlessStock ? 2 : 1;
    std::vector<int> columns;
    std::vector<QString> totals;
    if (csTemp)
        csTemp->CalcTotals();
    for (int i = from; i <= 4; ++i) {
        columns.push_back(Col(i));
        totals.push_back(csTemp ? csTemp->Total(i - 1) : QString());
    }
    for (const int column : columns)
        PrLine(column, 0, 0, AmountWidth);
    Print(25, -1, u"Totals:"_s);
    for (size_t i = 0; i < columns.size(); ++i)
        CzSuppP_Amount(columns[i], 0, AmountWidth, totals[i]);
    if (lessThan10) {
        KeepLines(2, soTemp->RowCount() == 0);
        Print(18, -1, u"Less then 10%:"_s);
        for (int i = 0; i < 4; ++i)
            CzSuppP_Amount(Col(i + 1), 0, AmountWidth, usDividends[i]);
        for (const int column : columns)
            PrLine(column, 0, 0, AmountWidth);
        SetYPos(GetYPos() + 1);
        for (int i = 0; i < 4; ++i)
            CzSuppP_Amount(Col(i + 1), 0, AmountWidth,
                           QString::number(AmountOf(totals[size_t(i)]) + AmountOf(usDividends[i])));
    }
    for (const int column : columns)
        PrDblLine(column, 0, 0, AmountWidth);
}

TPrintBigBalSheetBCD::TPrintBigBalSheetBCD(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintGeneric(set, parameters)
{
    HdrSize = 6;
    if (auto* p = dynamic_cast<TBigBalSheetParametersBCD*>(parameters))
        csTemp = p->cs;
}

bool TPrintBigBalSheetBCD::IsItem(int row)
{
    return !(CzSuppCell(soTemp, row, u"ColB") + CzSuppCell(soTemp, row, u"ColC")
             + CzSuppCell(soTemp, row, u"ColD"))
                .trimmed()
                .isEmpty();
}

int TPrintBigBalSheetBCD::PrintHdr(TObjSuppSchs* sender)
{
    TObjSuppSchs* set = sender ? sender : Set();
    const int left = set->LeftColumn;
    const int y = GetYPos();
    CzSuppTitle(left, y, CzSuppP_Caption(set));
    CzSuppTitle(left, y + 1, set->SecondTitleLine);
    PrintColumnHeader(69, y + 2, 11, {u"Income/Loss"_s, u"per Tax"_s, u"Return"_s});
    PrintColumnHeader(45, y + 3, 11, {u"Temporary"_s, u"Difference"_s});
    PrintColumnHeader(57, y + 3, 11, {u"Permanent"_s, u"Difference"_s});
    PrintColHeader(left, y + 4, u"Name                "_s);
    PrintColHeader(33, y + 4, CzSuppP_Padded(u"EIN"_s, 10));
    SetYPos(y + 5);
    return y + 5;
}

void TPrintBigBalSheetBCD::PrintIt(TObjSuppSchs* sender)
{
    if (!soTemp)
        return;
    const int left = Set()->LeftColumn;
    Columns = {left, 33, 45, 57, 69};
    AmountWidth = 11;
    PlannedLines = GetCount() + 1;
    sender->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        Print(Col(0), -1, CzSuppCell(soTemp, row, u"Description").left(31));
        Print(Col(1), 0, CzSuppCell(soTemp, row, u"EIN"));
        CzSuppP_Amount(Col(2), 0, AmountWidth, CzSuppCell(soTemp, row, u"ColB"));
        CzSuppP_Amount(Col(3), 0, AmountWidth, CzSuppCell(soTemp, row, u"ColC"));
        CzSuppP_Amount(Col(4), 0, AmountWidth, CzSuppCell(soTemp, row, u"ColD"));
    }
    if (csTemp)
        csTemp->CalcTotals();
    const std::vector<int> columns = {Col(2), Col(3), Col(4)};
    for (const int column : columns)
        PrLine(column, 0, 0, AmountWidth);
    Print(25, -1, u"Totals:"_s);
    const QString totals[] = {csTemp ? csTemp->ColBTotal() : QString(), csTemp ? csTemp->ColCTotal() : QString(),
                              csTemp ? csTemp->ColDTotal() : QString()};
    for (size_t i = 0; i < columns.size(); ++i)
        CzSuppP_Amount(columns[i], 0, AmountWidth, totals[i]);
    for (const int column : columns)
        PrDblLine(column, 0, 0, AmountWidth);
}

// ---------------------------------------------------------------- elections

namespace Rastin {

TPrintElection::TPrintElection(TObjSuppSchs* set, TClassParameters* parameters,
                               QList<TElectionStatement> statements, bool titled)
    : TPrintGeneric(set, parameters), FStatements(std::move(statements)), FTitled(titled)
{
}

int TPrintElection::GetCount() { return FStatements.isEmpty() ? 0 : 1; }

bool TPrintElection::Needed() { return !FStatements.isEmpty(); }

void TPrintElection::PrintIt(TObjSuppSchs* sender)
{
    if (FStatements.isEmpty())
        return;
    TObjSuppSchs* set = sender ? sender : Set();
    const int column = set->LeftColumn;
    const int width = qMax(10, GetLineWidthChars() - column + 1);
    std::vector<QStringList> lines;
    PlannedLines = 0;
    for (const TElectionStatement& statement : FStatements) {
        QStringList own;
        for (const QString& paragraph : statement.Lines)
            own << BreakupString(paragraph, width);
        PlannedLines += int(own.size()) + (FTitled ? 2 : 0) + (lines.empty() ? 0 : 1);
        lines.push_back(std::move(own));
    }
    // The statements stay whole on one page, each title with its statement.
    KeepTogether = PlannedLines;
    set->PrintScheduleHeader();
    for (size_t n = 0; n < lines.size(); ++n) {
        if (n > 0)
            Print(column, -1, QString());
        if (FTitled) {
            CzSuppTitle(column, -1, FStatements[qsizetype(n)].Title);
            Print(column, -1, QString());
        }
        for (const QString& line : lines[n])
            Print(column, -1, line);
    }
}

TPrint4562RealPropElection::TPrint4562RealPropElection(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintElection(set, parameters, MadeElections({RealProperty179fElection()}), false)
{
}

TPrintDeMinimusElection::TPrintDeMinimusElection(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintElection(set, parameters, MadeElections({DeMinimisElection()}), true)
{
}

TPrintCommonElections::TPrintCommonElections(TObjSuppSchs* set, TClassParameters* parameters)
    : TPrintElection(set, parameters, OtherCommonElections(), true)
{
}

}  // namespace Rastin
