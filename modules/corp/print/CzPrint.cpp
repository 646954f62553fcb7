// The print events of the Form 1120 pages: what goes into which print slot,
// and under which conditions, before the host draws a page.
#include "modules/corp/print/CzPages.h"
#include "modules/corp/print/CzPrintEvents.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

void CzPrint_Put(int slot, const QString& text) { DmCommon->cePrint(slot)->SetText(text); }
void CzPrint_Put(int slot, const TCalcElement* element) { CzPrint_Put(slot, element->Text()); }

// The corporation's name and address under the name line: the address
// moves up a line when there is no second name.
void CzPrint_NameBlock(const TDmCClc& c)
{
    if (!c.cePg1Name2->Text().trimmed().isEmpty()) {
        CzPrint_Put(8, c.cePg1Name2);
        CzPrint_Put(9, c.cePg1Addr);
        CzPrint_Put(12, TCzPrint::GetCityLine());
    } else {
        CzPrint_Put(8, c.cePg1Addr);
        CzPrint_Put(9, TCzPrint::GetCityLine());
    }
}

// The paid preparer's block, when the firm prints it, and the return date.
// The rows of a list that hold anything: a row left blank in the grid is no
// owner and must not push the others off the form.
std::vector<int> CzPrint_FilledRows(const TCalcSchedule* table)
{
    std::vector<int> rows;
    for (int row = 0; table && row < table->RowCount(); ++row)
        if (!table->EmptyRecord(row))
            rows.push_back(row);
    return rows;
}

// A list of owners or holdings: its rows from `first` on, `columns` slots a
// row, the country expanded to its name; a list longer than the form's rows
// is one "Schedule attached" in the first slot, its rows going to the
// statement.
void CzPrint_Rows(TCalcSchedule* table, int maxRows, int first, const std::vector<const char16_t*>& columns)
{
    const std::vector<int> rows = CzPrint_FilledRows(table);
    if (int(rows.size()) > maxRows) {
        CzPrint_Put(first, u"Schedule attached"_s);
        return;
    }
    int slot = first;
    for (int row : rows)
        for (const char16_t* column : columns) {
            const QString name = QString::fromUtf16(column);
            const QString text = table->GetSchItem(row, name)->Text();
            CzPrint_Put(slot++, name == u"Country"_s ? ExpandCountryNames(text, 12) : text);
        }
}

// A detail that is itemised on a statement gets the statement's note.
void CzPrint_Attached(int slot, const TCalcElement* itemised)
{
    if (!itemised->IsEmpty())
        CzPrint_Put(slot, u"Sch Attached"_s);
}

// A percentage prints with its sign; nothing entered prints nothing.
void CzPrint_Percent(int slot, const TCalcElement* element)
{
    if (!element->Text().trimmed().isEmpty())
        CzPrint_Put(slot, element->Text() + u'%');
}

}  // namespace

void TCzPrint::PaidPreparer(int phoneSlot)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    const TDmCommon& common = *DmCommon;
    if (common.cePrintPreparer->AsBoolean()) {
        CzPrint_Put(5, c.cePg1FirmName);
        CzPrint_Put(6, c.cePg1FirmAddr);
        CzPrint_Put(7, c.cePg1FirmCity);
        if (phoneSlot > 0)
            CzPrint_Put(phoneSlot, c.cePg1PrepPhone);
        CzPrint_Put(2, c.cePg1SelfEmployed);
        if (!woMask(c.cePg1FirmEIN->Text(), u"-"_s).trimmed().isEmpty())
            CzPrint_Put(4, c.cePg1FirmEIN);
        if (common.cePrint(3)->IsEmpty() && !woMask(c.cePg1PrepSSN->Text(), u"-"_s).trimmed().isEmpty())
            CzPrint_Put(3, c.cePg1PrepSSN);
        DmCommon->PutPreparerName(c.cePg1PrepName->Text(), 109, 110, 111);
    }
    if (common.cePrintSignDate->AsBoolean())
        CzPrint_Put(1, common.cePrintDate);
}

void CzPage::PaidPreparerBlock(TPrintLayout& l, const QString& phoneCalc, std::vector<TPrintLayout::TField> cityRow,
                               TFirmCity firmCity)
{
    using TField = TPrintLayout::TField;
    const auto value = [](const QString& caption, const QString& calc, int chars) {
        return TField{caption, calc, chars, TField::fkText};
    };
    l.Part(u"Paid Preparer"_s, u"Use Only"_s);
    // A long name takes two lines: the first over the second.
    const std::vector<TQoElement*> preparer = l.Fields(
        QString(), {value(u"Print/Type preparer's name"_s, Slot(109), 21), value(u"Preparer's signature"_s, Slot(111), 21)});
    l.Name(preparer[1], u"elPrepSig"_s);
    preparer[1]->FontName = u"Script"_s;
    std::vector<TQoElement*> dated =
        l.Fields(QString(), {value(QString(), Slot(110), 21), value(u"Date"_s, Slot(1), 10),
                             TField{u"Check if self-employed"_s, Slot(2), 1, TField::fkBox, bpXTrue},
                             value(u"PTIN"_s, Slot(3), 11)});
    dated.erase(dated.begin());
    const std::vector<TQoElement*> firm =
        l.Fields(QString(), {value(u"Firm's name"_s, Slot(5), 36), value(u"Firm's EIN"_s, Slot(4), 11)});
    const bool ownLine = firmCity == TFirmCity::OwnLine;
    const std::vector<TQoElement*> address =
        l.Fields(QString(), {value(u"Firm's address"_s, Slot(6), ownLine ? 36 : 52),
                             TField::Phone(u"Phone no."_s, phoneCalc, 14)});
    if (ownLine)
        cityRow.insert(cityRow.begin(), value(QString(), Slot(7), 36));
    const std::vector<TQoElement*> city = cityRow.empty() ? std::vector<TQoElement*>() : l.Fields(QString(), cityRow);

    // The names the print event's slots are known by.
    l.Name(dated[0], u"Pg1ReturnDate"_s);
    l.Name(dated[1], u"Pg1SelfEmployed"_s);
    l.Name(dated[2], u"Pg1PrepSSN"_s);
    l.Name(firm[0], u"Pg1PrepName"_s);
    l.Name(firm[1], u"Pg1PrepEIN"_s);
    l.Name(address[0], u"Pg1PrepAddr"_s);
    if (ownLine)
        l.Name(city[0], u"Pg1PrepCity"_s);
}

QString CzPage::Calc(const char16_t* name) { return u"dmCClc."_s + QString::fromUtf16(name); }
QString CzPage::Slot(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

void CzPage::BoldValues(TPrintPageForm& page)
{
    for (TQoElement* element : page.Elements())
        element->OnPrint = [&page](TQoElement* sender) { page.ShouldBeBold(sender); };
}

std::vector<TQoElement*> CzPage::NameAndEIN(TPrintLayout& l)
{
    using TField = TPrintLayout::TField;
    return l.Fields(QString(), {TField{u"Name of the corporation"_s, Calc(u"cePg1Name"), 40},
                                TField{u"Employer identification number"_s, Calc(u"cePg1EIN"), 11}});
}

void CzPage::YesNo(TPrintLayout& l, const char16_t* line, const char16_t* caption, const QString& calc)
{
    l.YesNo(QString::fromUtf16(line), QString::fromUtf16(caption), calc);
}

QString TCzPrint::GetCityLine()
{
    const TDmCClc& c = *DmCClc;
    if (c.ceGenState->Text() != u"OC"_s)
        return csz(c.ceGenCity->Text(), c.ceGenState->Text(), c.ceGenZip->Text());
    return cpcz(c.ceGenCity->Text(), c.ceGenForeignProvince->Text(), c.ceGenForeignCountry->Text(),
                c.ceGenForeignZip->Text());
}

void TCzPrint::LoadFormPage1(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    CzPrint_NameBlock(c);
    DmCommon->cePrint(16)->SetBoolean(c.MustFileM3() || c.VoluntaryM3Filer());
    CzPrint_Put(15, c.cePg1TotAssets->AsAmount() != 0 ? c.cePg1TotAssets->Text() : u"0"_s);
    const int year = c.ReturnYear();
    CzPrint_Put(13, year < 2023 ? c.cePg1Interest : c.cePg1InterestExp);
    if (year >= 2023)
        CzPrint_Put(17, c.cePg17205);
    // A penalty means Form 2220 goes with the return.
    DmCommon->cePrint(11)->SetBoolean(c.cePg1Penalty->AsAmount() > 0);
    TCzPrint::PaidPreparer(0);
    // The form gives the firm one line for its address: its city goes on it.
    const QString street = DmCommon->cePrint(6)->Text().trimmed(), city = DmCommon->cePrint(7)->Text().trimmed();
    if (!city.isEmpty())
        CzPrint_Put(6, street.isEmpty() ? city : street + u", "_s + city);
    CzPrint_Put(7, QString());
    CzPrint_Put(14, c.ceGenIRSDiscuss);
}

void TCzPrint::PrintPg3Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    DmCommon->ClearPrintElements();
}

void TCzPrint::PrintPg4Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    if (c.cePg3AcctMethod->Text() == u"O"_s)
        CzPrint_Put(60, c.cePg3OtherAcctExplanation);
    if (c.cePg3AffGrp->AsBoolean()) {
        CzPrint_Put(61, c.cePg3ParentFEIN);
        CzPrint_Put(62, c.cePg3ParentCorp);
    }
    const std::vector<const char16_t*> owned{u"Name", u"EIN", u"Country", u"Percent"};
    if (c.cePg3KiOwnCorp->AsBoolean())
        CzPrint_Rows(c.soiOwnCorp, 3, 1, owned);
    if (c.cePg3KiOwnPship->AsBoolean())
        CzPrint_Rows(c.soiOwnPship, 3, 25, owned);
    if (c.cePg3KForAt25->AsBoolean()) {
        CzPrint_Put(49, c.cePg3KForAt25Per);
        CzPrint_Put(50, ExpandCountryNames(c.cePg3KForAt25Coun->Text(), 30));
        CzPrint_Put(51, c.cePg3K5472);
    }
}

void TCzPrint::PrintPg5Print(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    if (c.cePg3TotRec->AsBoolean()) {
        CzPrint_Put(52, c.cePg3CashDist);
        CzPrint_Put(53, u"Cash & Property:"_s + c.cePg3PropDist->Text());
    }
    if (c.ceSchK1099Req->AsBoolean())
        CzPrint_Put(54, c.ceSchK1099Filed);
    CzPrint_Put(55, c.ceSchKSignifOwnerChg);
    CzPrint_Put(56, c.ceSchKTrashedAssets);
    CzPrint_Put(57, c.ceSchKSec351);
    CzPrint_Put(59, c.ceSchK1042);
    if (c.ceKUnallowed267A->AsBoolean())
        CzPrint_Put(58, c.ceKUnallowed267AAmt);
    if (c.ceK8996->AsBoolean())
        CzPrint_Put(63, c.ceK8996Amt);
    if (c.ceKForeignCorp->AsBoolean()) {
        CzPrint_Percent(64, c.ceKForeignCorpVote);
        CzPrint_Percent(65, c.ceKForeignCorpVal);
    }
    // An applicable corporation that must file Form 4626 skips the safe
    // harbor question.
    if (c.ceKPYSec59k1->AsBoolean()) {
        CzPrint_Put(66, c.ceKCY4626Required);
        if (!c.ceKCY4626Required->AsBoolean())
            CzPrint_Put(67, c.ceK4626SafeHarbor);
    } else {
        CzPrint_Put(67, c.ceK4626SafeHarbor);
    }
}

void TCzPrint::PrintPg6Print(TQoformInfo*) { PrintBalanceSheets(); }

void TCzPrint::PrintBalanceSheets()
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    // An M-3 filer reconciles its income there, unless it reports on M-1.
    const bool m3 = c.MustFileM3() || c.VoluntaryM3Filer();
    if (!m3 || c.ReportM3onM1()) {
        const std::pair<int, const TCalcElement*> m1[] = {
            {1, c.cePg4BookIncome},          {2, c.cePg4M1FedIncTax},        {3, c.cePg4M1ExcessCL},
            {4, c.cePg4KIncome},             {5, c.cePg4M1BookZaz},          {6, c.cePg4M1Contributions},
            {7, c.cePg4Entertainment},       {10, c.cePg4M1Expenses},        {11, c.cePg4IncomePlusExpenses},
            {12, c.cePg4ExemptInterest},     {14, c.cePg4M1OtherIncome},     {15, c.cePg4M1Income},
            {16, c.cePg4M1Depreciation},     {17, c.cePg4M1MoreContributions}, {19, c.cePg4M1OtherDed},
            {20, c.cePg4M1Deductions},       {21, c.cePg4IncludeZazAndExempt}, {22, c.cePg4M1Total}};
        for (const auto& [slot, element] : m1)
            CzPrint_Put(slot, element);
        if (!c.cePg4M1OtherExpenses->IsEmpty())
            DmCommon->cePrint(9)->SetAmount(c.cePg4M1OtherExpenses->AsAmount());
        CzPrint_Attached(33, c.cePg4KIncome);
        CzPrint_Attached(8, c.cePg4M1OtherExpenses);
        CzPrint_Attached(13, c.cePg4M1OtherIncome);
        CzPrint_Attached(18, c.cePg4M1OtherDed);
    }
    const std::pair<int, const TCalcElement*> m2[] = {
        {23, c.cePg4M2BalAtFYBegin}, {24, c.cePg4M2NetBooks}, {25, c.cePg4M2OthInc},    {26, c.cePg4M2TotInc},
        {27, c.cePg4M2Cash},         {28, c.cePg4M2Stock},    {29, c.cePg4M2Property}, {30, c.cePg4M2Decreases},
        {31, c.cePg4M2TotExp},       {32, c.cePg4M2Total}};
    for (const auto& [slot, element] : m2)
        CzPrint_Put(slot, element);
    CzPrint_Attached(34, c.cePg4M2OthInc);
    CzPrint_Attached(35, c.cePg4M2Decreases);
}

void TCzPrint::LoadFormSchG(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    if (c.cePg3KCorpOwnsMe->AsBoolean())
        CzPrint_Rows(c.soCorpOwnsMe, 10, 10, {u"Name", u"EIN", u"EntityType", u"Country", u"Percent"});
    if (c.cePg3KIndOwnsMe->AsBoolean())
        CzPrint_Rows(c.soIndOwnsMe, 10, 60, {u"Name", u"EIN", u"Country", u"Percent"});
}

void BindForm1120PrintEvents(TCDescriptors& forms)
{
    forms.PrintPg1->OnPrint = &TCzPrint::LoadFormPage1;
    forms.PrintPg3->OnPrint = &TCzPrint::PrintPg3Print;
    forms.PrintPg4->OnPrint = &TCzPrint::PrintPg4Print;
    forms.PrintPg5->OnPrint = &TCzPrint::PrintPg5Print;
    forms.PrintPg6->OnPrint = &TCzPrint::PrintPg6Print;
    forms.PrintSchG->OnPrint = &TCzPrint::LoadFormSchG;
}
