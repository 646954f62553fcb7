// The print preparation and print event of Form 8868.
#include "host/fedforms/FedPrint.h"

#include "host/app/DmCommon.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppSch.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"

#include <vector>

using namespace Qt::StringLiterals;

QString ReturnCode8868(const QString& type)
{
    static const QList<std::pair<QString, QString>> codes = {
        {u"Form 990/Form 990-EZ"_s, u"01"_s},
        {u"Form 990"_s, u"01"_s},
        {u"Form 990-EZ"_s, u"01"_s},
        {u"Form 990-BL"_s, u"02"_s},
        {u"Form 4720 - Individual"_s, u"03"_s},
        {u"Form 990-PF"_s, u"04"_s},
        {u"Form 990-T - 401(a) or 401(b)"_s, u"05"_s},
        {u"Form 990-T - Other Trust"_s, u"06"_s},
        {u"Form 990-T - Corporation"_s, u"07"_s},
        {u"Form 1041-A"_s, u"08"_s},
        {u"Form 4720"_s, u"09"_s},
        {u"Form 5227"_s, u"10"_s},
        {u"Form 6069"_s, u"11"_s},
        {u"Form 8870"_s, u"12"_s},
    };
    for (const auto& [name, code] : codes)
        if (name == type)
            return code;
    return QString();
}

namespace {

bool CalendarYear(const QDate& begin, const QDate& end)
{
    return begin.isValid() && end.isValid() && begin == QDate(end.year(), 1, 1) && end == QDate(end.year(), 12, 31);
}

// The figure a line of the payment part uses: the amount used, else the
// preparer's override, else the calculated one. None when all are blank.
const ICalcElement* Used(TCalcSchedule& rows, int row, const QString& line)
{
    for (const QString& column : {line, line + u"Ovr"_s, line + u"Clc"_s}) {
        if (rows.Def().IndexOf(column) < 0)
            continue;
        const ICalcElement* cell = rows.GetSchItem(row, column);
        if (cell && !IsBlank(cell->Text()))
            return cell;
    }
    return nullptr;
}

QString TextOf(const ICalcElement* element) { return element ? element->Text() : QString(); }

TQoformInfo* Input8868Page(TQoformInfo*) { return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8868) : nullptr; }

// The list of members the form asks to be attached to an extension for part
// of a group: each member with a name, and its EIN.
class TPrint8868Members final : public TPrintGeneric {
public:
    TPrint8868Members(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        SetsoTemp(parameters ? parameters->Table : nullptr);
    }
    bool IsItem(int row) override { return !IsBlank(soTemp->GetSchItem(row, u"Name")->Text()); }
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        PrintColHeader(Col(0), ++y, u"Name of the member"_s.leftJustified(kNameWidth));
        PrintColHeader(Col(1), y, u"EIN"_s.leftJustified(10));
        SetYPos(++y);
        return y;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {sender->LeftColumn, sender->LeftColumn + kNameWidth + 4};
        HdrSize = 3;
        PlannedLines = GetCount();
        Set()->SetScheduleDescription(u"Names and EINs of the members the extension is for"_s);
        sender->PrintScheduleHeader();
        bool first = true;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            Print(Col(0), first ? 0 : -1, soTemp->GetSchItem(row, u"Name")->Text().trimmed().left(kNameWidth));
            Print(Col(1), 0, soTemp->GetSchItem(row, u"FEIN")->Text().trimmed());
            first = false;
        }
    }

private:
    static constexpr int kNameWidth = 50;
};

class T8868MembersStatement final : public TPrintSuppBase {
public:
    explicit T8868MembersStatement(TClassParameters* parameters) : TPrintSuppBase(parameters) {}
    void PrintAllPages() override
    {
        TCalcSchedule* members = Parameters() ? Parameters()->Table : nullptr;
        if (!members)
            return;
        TObjSuppSchs set(0);
        set.LeftColumn = 5;
        if (const TGenInfo* entity = DmFed ? &DmFed->GenInfo : nullptr) {
            QString title = u"Form 8868"_s;
            if (entity->FYEnd.isValid())
                title += u" - For Year Ended "_s + entity->FYEnd.toString(u"MM/dd/yyyy"_s);
            set.HeadingLines = {entity->Name, entity->EIN, title};
        }
        set.SetupPrinting<TPrint8868Members>(0, new TClassParameters(members));
        set.PrintSch();
    }
    void SetFormInfo(TQoformInfo* info) override
    {
        info->Kind = pkForm;
        info->Description = u"8868 Supp Schs p"_s + QString::number(info->PrintIndex);
        info->OnGetLinkForm = Input8868Page;
    }
};

}  // namespace

void PrintPrepare8868()
{
    if (!Dm8868 || !Dm8868->cs8868 || !Dm8868->so8868)
        return;
    const Tclc8868& extensions = *Dm8868->cs8868;
    TfiList& list = TfiList::GetInstance();
    // The return's extensions: the 990 family's and the 990-T's, each found
    // by the identifier the return year files it under.
    for (const QString& prog : {QString(), u"T"_s}) {
        const QString id = TDm8868::GetProgAndExtID(prog);
        if (!extensions.FileIt(id))
            continue;
        auto* page = new TQoformInfo;
        page->Kind = pkForm;
        page->Description = u"Form 8868 (990"_s + prog + u')';
        page->Hint = u"Application for Automatic Extension of Time To File an Exempt Organization Return"_s;
        page->PageForm = u"TFmNz8868_16"_s;
        page->PageParam = extensions.FindProgAndExtPage(id);
        page->OnPrint = [](TQoformInfo* sender) { Print8868Print(sender); };
        // Answered when asked: the return hands its pages over, and may take them back.
        page->OnGetLinkForm = Input8868Page;
        list.AddTemp(page);
        list.AddTempToList();
        // The members of part of a group go with the form they are attached to.
        if (Dm8868->ForPartOfGroup(page->PageParam))
            TPrintSuppBase::PrintPrepare<T8868MembersStatement>(
                new TClassParameters(Dm8868->GroupMembers(page->PageParam)));
    }
}

void Print8868Print(TQoformInfo* sender)
{
    if (!DmCommon)
        throw Exception(u"The print pages need the common data module for their print slots."_s);
    TDmCommon& common = *DmCommon;
    common.ClearPrintElements();
    TCalcSchedule* rows = Dm8868 ? Dm8868->so8868 : nullptr;
    const int row = sender ? sender->PageParam : -1;
    // A blank application must not go out as if it were the extension.
    if (!rows || row < 0 || row >= rows->RowCount())
        throw Exception(u"The extension printed as \"%1\" is no longer in the return"_s.arg(
            sender ? sender->Description : u"Form 8868"_s));

    const auto cell = [&](const char16_t* column) { return rows->GetSchItem(row, QStringView(column)); };
    const auto text = [&](const char16_t* column) { return cell(column)->Text(); };
    const auto put = [&](int slot, const QString& value) { common.cePrint(slot)->SetText(value); };
    const auto putBox = [&](int slot, bool on) { common.cePrint(slot)->SetBoolean(on); };

    const TGenInfo* entity = DmFed ? &DmFed->GenInfo : nullptr;
    if (entity) {
        if (entity->State == u"OC") {
            put(s8868CityLine, cpz(entity->City, entity->ForeignProvince, entity->ForeignZip));
            put(s8868Country, u"Ctry: "_s + CountryCodeToName(entity->ForeignCountry));
        } else {
            put(s8868CityLine, csz(entity->City, entity->State, entity->Zip));
        }
    }

    const QString type = text(u"ExtType");
    const QString code = ReturnCode8868(type);
    put(s8868ReturnCode, code);
    put(s8868ReturnType, type);

    put(s8868BooksName, text(u"Books"));
    put(s8868BooksAddress, text(u"BooksAddress"));
    // A foreign address of the books has its province, postal code and country in place of state and ZIP.
    put(s8868BooksCity, text(u"BooksState") == u"OC"
                            ? cpcz(text(u"BooksCity"), text(u"BooksProvince"), text(u"BooksCountry"),
                                   text(u"BooksForZip"))
                            : csz(text(u"BooksCity"), text(u"BooksState"), text(u"BooksZip")));
    put(s8868Telephone, text(u"TelNo"));
    put(s8868Fax, text(u"FaxNo"));
    putBox(s8868NoUSOffice, cell(u"NoUSAoffice")->AsBoolean());

    const QString group = text(u"GroupNum");
    put(s8868GroupNumber, group);
    if (!IsBlank(group)) {
        // The members an extension for part of the group is for are listed
        // with the row (and printed on the statement after the form); none
        // listed: it is for the whole group.
        putBox(Dm8868->ForPartOfGroup(row) ? s8868PartOfGroup : s8868WholeGroup, true);
    }

    put(s8868ExtendedTo, text(u"ExtDate"));
    const QDate begin = entity ? entity->FYBegin : QDate();
    const QDate end = entity ? entity->FYEnd : QDate();
    const QDate rowBegin = mdyToDateTime(text(u"FYBegin"));
    const int returnYear = DmFed && DmFed->ReturnYear > 0 ? DmFed->ReturnYear : end.year();
    // Forms 1041-A and 5227 are filed for the calendar year whatever the
    // organization's year; a first day the preparer gave the extension makes it a tax year.
    if (code == u"08" || code == u"10") {
        putBox(s8868CalendarBox, true);
        put(s8868CalendarYear, returnYear > 0 ? QString::number(returnYear) : QString());
    } else if (!rowBegin.isValid() && (CalendarYear(begin, end) || !end.isValid())) {
        putBox(s8868CalendarBox, true);
        put(s8868CalendarYear, end.isValid() ? QString::number(end.year())
                                             : returnYear > 0 ? QString::number(returnYear) : QString());
    } else {
        putBox(s8868TaxYearBox, true);
        put(s8868TaxYearBegin, DateIntoMDY(rowBegin.isValid() ? rowBegin : begin, true));
        put(s8868TaxYearEnd, DateIntoMDY(end, true));
    }
    putBox(s8868InitialReturn, cell(u"InitialRet")->AsBoolean());
    putBox(s8868FinalReturn, cell(u"FinalRet")->AsBoolean());
    putBox(s8868ChangeInPeriod, cell(u"AcctPer")->AsBoolean());

    put(s8868TentativeTax, TextOf(Used(*rows, row, u"TentTax"_s)));
    std::vector<const ICalcElement*> payments;
    for (const QString& line : {u"PriorOverpay"_s, u"EstTax"_s, u"Credits"_s})
        if (const ICalcElement* used = Used(*rows, row, line))
            payments.push_back(used);
    put(s8868Payments, AddEm(payments));
    put(s8868BalanceDue, TextOf(Used(*rows, row, u"BalDue"_s)));
}

bool Is8868Page(const TQoformInfo* page)
{
    return page && (page->Description.startsWith(u"Form 8868") || page->Description.startsWith(u"8868 Supp Schs"));
}
