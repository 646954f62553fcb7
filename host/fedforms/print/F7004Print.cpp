#include "host/fedforms/print/F7004Print.h"
#include "host/fedforms/FirmEFile.h"

#include "host/app/DmCommon.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppSch.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F7004_Class(u"TFmz7004", [](QWidget* parent) -> QWidget* { return new TFmz7004(parent); });
const TFedPrintClass F8879C_Class(u"TFmz8879C", [](QWidget* parent) -> QWidget* { return new TFmz8879C(parent); });

const TFedPrintDescriptor F7004_Print7004(u"Print7004", &Print7004GetClassName, &Print7004Print);

QString F7004_Element(const char16_t* name) { return u"Dm7004."_s + QString::fromUtf16(name); }

using TField = TPrintLayout::TField;

}  // namespace

TFmz7004::TFmz7004(QWidget* parent)
    : TFmzPage(parent, u"7004"_s, 2018, u"Form 7004"_s,
               u"Application for Automatic Extension of Time To File Certain Business Income Tax, Information, "
               u"and Other Returns"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Text(QString(), u"Number, street, and room or suite no."_s, Slot(s7004Address), 50);
    l.Text(QString(), u"City or town, state, and ZIP code"_s, Slot(s7004CityLine), 50);
    l.Note(u"Note: File request for extension by the due date of the return."_s);
    l.Part(u"Part I"_s, u"Automatic Extension for Certain Business Income Tax, Information, and Other Returns"_s);
    l.Columns(1, 112);
    l.Number(u"1"_s, u"Enter the form code for the return that this application is for"_s, Slot(s7004FormCode));
    l.Part(u"Part II"_s, u"All Filers Must Complete This Part"_s);
    l.Lines(u"2"_s, u"If the organization is a foreign corporation that does not have an office or place of "
                    u"business in the United States, check here"_s,
            {});
    l.Check(u"3"_s, u"If the organization is a corporation and is the common parent of a group that intends to "
                    u"file a consolidated return, check here. If checked, attach a statement listing the name, "
                    u"address, and employer identification number (EIN) for each member covered by this "
                    u"application"_s,
            F7004_Element(u"ce7004ConsolParent"));
    l.Lines(u"4"_s, u"If the organization is a corporation or partnership that qualifies under Regulations "
                    u"section 1.6081-5, check here"_s,
            {});
    l.Fields(u"5a"_s, {TField{u"The application is for calendar year"_s, Slot(s7004Calendar), 4},
                       TField{u", or tax year beginning"_s, Slot(s7004YearBegin), 10},
                       TField{u", and ending"_s, Slot(s7004YearEnd), 10}});
    l.Lines(u"b"_s, u"Short tax year. If this tax year is less than 12 months, check the reason: Initial return, "
                    u"Final return, Change in accounting period, Consolidated return to be filed, Other"_s,
            {});
    l.Amount(u"6"_s, u"Tentative total tax"_s, F7004_Element(u"ce7004TentTax"));
    l.Amount(u"7"_s, u"Total payments and credits"_s, F7004_Element(u"ce7004Payments"));
    l.Amount(u"8"_s, u"Balance due. Subtract line 7 from line 6"_s, F7004_Element(u"ce7004BalDue"));
    BoldAll();
}

QString Print7004GetClassName() { return u"TFmz7004"_s; }

void Print7004Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (DmFed) {
        const TGenInfo& entity = DmFed->GenInfo;
        PutSlot(s7004Address, entity.Address.trimmed());
        const QString stateZip = (entity.State + u' ' + entity.Zip).trimmed();
        PutSlot(s7004CityLine,
                entity.City.trimmed().isEmpty() ? stateZip : (entity.City.trimmed() + u", "_s + stateZip).trimmed());
        const QDate begin = entity.FYBegin, end = entity.FYEnd;
        if (begin.isValid() && end.isValid()) {
            if (begin.month() == 1 && begin.day() == 1 && end == QDate(begin.year(), 12, 31)) {
                PutSlot(s7004Calendar, QString::number(begin.year()));
            } else {
                PutSlot(s7004YearBegin, begin.toString(u"MM/dd/yyyy"_s));
                PutSlot(s7004YearEnd, end.toString(u"MM/dd/yyyy"_s));
            }
        }
    }
    if (Dm7004)
        PutSlot(s7004FormCode, Dm7004->For1120H() ? u"17"_s : u"12"_s);
}

bool Is7004Page(const TQoformInfo* page)
{
    return page && (page->Description.startsWith(u"Form 7004"_s) || page->Description.startsWith(u"7004"_s));
}

// ---- the members' statement

namespace {

QString F7004_Member(TCalcSchedule* table, int row, const char16_t* column)
{
    return table->GetSchItem(row, QString::fromUtf16(column))->Text().simplified();
}

// One member a record: its name and EIN, then its address on a line of
// its own.
class F7004_MemberPrinter final : public TPrintGeneric {
public:
    F7004_MemberPrinter(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        SetsoTemp(parameters ? parameters->Table : nullptr);
    }
    bool IsItem(int row) override { return Dm7004 && Dm7004->MemberRows().contains(row); }
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        PrintColHeader(Col(0), ++y, u"Name and address"_s.leftJustified(kName));
        PrintColHeader(Col(1), y, u"EIN"_s);
        SetYPos(++y);
        return y;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {sender->LeftColumn, sender->LeftColumn + kName + 2};
        HdrSize = 3;
        PlannedLines = GetCount() * 3;
        Set()->SetScheduleDescription(u"Form 7004, Line 3 - Members of the Affiliated Group"_s);
        sender->PrintScheduleHeader();
        bool first = true;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            if (!first)
                sender->SkipALineBetweenRecords(row, 3, FirstRow);
            Print(Col(0), -1, F7004_Member(soTemp, row, u"Name").left(kName));
            Print(Col(1), 0, F7004_Member(soTemp, row, u"EIN"));
            Print(Col(0), -1, F7004_Member(soTemp, row, u"Address").left(kName));
            QString place = F7004_Member(soTemp, row, u"City");
            const QString stateZip =
                (F7004_Member(soTemp, row, u"State") + u' ' + F7004_Member(soTemp, row, u"Zip")).trimmed();
            for (const QString& part : {stateZip, F7004_Member(soTemp, row, u"Country")})
                if (!part.isEmpty())
                    place = place.isEmpty() ? part : place + u", "_s + part;
            Print(Col(0), -1, place.left(kName + 12));
            first = false;
        }
    }

private:
    static constexpr int kName = 52;
};

}  // namespace

void TPrintSupp7004::PrintAllPages()
{
    TCalcSchedule* members = Parameters() ? Parameters()->Table : nullptr;
    if (!members)
        return;
    TObjSuppSchs set(0);
    set.LeftColumn = 5;
    if (DmFed)
        set.HeadingLines = {DmFed->ceNameOnReturn->Text(), DmFed->ceFEIN->Text(), u"Form 7004"_s};
    set.SetupPrinting<F7004_MemberPrinter>(0, new TClassParameters(members));
    set.PrintSch();
}

void TPrintSupp7004::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    info->Description = u"7004 supp p"_s + QString::number(info->PrintIndex);
    info->Hint = u"Members of the Affiliated Group"_s;
}

int PrintPrepareSupp7004(const TPrintSuppBase::TStatementFactory& statement)
{
    if (!Dm7004 || !Dm7004->HasMembersStatement())
        return 0;
    return TPrintSuppBase::PrintPrepare(statement, new TClassParameters(Dm7004->so7004Members));
}

// ---- Form 8879-CORP

TFmz8879C::TFmz8879C(QWidget* parent)
    : TFmzPage(parent, u"8879-CORP"_s, 2022, u"Form 8879-CORP"_s, u"E-file Authorization for Corporations"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    l.Fields(QString(), {TField{u"For calendar year"_s, Slot(YearSlots[0]), 4},
                         TField{u", or tax year beginning"_s, Slot(YearSlots[1]), 5},
                         TField{u", 20"_s, Slot(YearSlots[2]), 4},
                         TField{u", and ending"_s, Slot(YearSlots[3]), 5},
                         TField{u", 20"_s, Slot(YearSlots[4]), 4}});
    NameAndEIN(l);
    l.Part(u"Part I"_s, u"Electronic Return Information (Whole dollars only)"_s);
    l.Note(u"Check the box for the return for which you are using this Form 8879-CORP and enter the applicable "
           u"amount, if any, from the return."_s);
    l.Columns(1, 120);
    l.Check(u"1a"_s, u"Form 1120 check here"_s, u"DmFed.ceEFileIt"_s);
    l.Amount(u"b"_s, u"Total income (Form 1120, line 11)"_s, Slot(TotalIncomeSlot));

    l.Part(u"Part II"_s, u"Declaration and Signature Authorization of Officer"_s);
    l.Note(u"Under penalties of perjury, I declare that I am an officer of the above corporation and that I have "
           u"examined a copy of the corporation's electronic return and accompanying schedules and statements, and, "
           u"to the best of my knowledge and belief, they are true, correct, and complete. I consent to allow my "
           u"electronic return originator (ERO), transmitter, or intermediate service provider to send the "
           u"corporation's return to the IRS and to receive from the IRS an acknowledgement of receipt or reason "
           u"for rejection of the transmission."_s);
    // One choice, two boxes: the officer's own PIN while none was made.
    l.Check(QString(), u"I authorize the ERO firm below to enter my PIN as my signature on the corporation's "
                       u"electronically filed return"_s,
            Slot(SignatureSlots[2]), bpXTrue);
    l.Fields(QString(), {TField{u"ERO firm name"_s, Slot(SignatureSlots[0]), 36},
                         TField{u"Officer's PIN"_s, Slot(SignatureSlots[1]), 5}});
    l.Check(QString(), u"As an officer of the corporation, I will enter my PIN as my signature on the corporation's "
                       u"electronically filed return"_s,
            Slot(SignatureSlots[2]), bpXFalse);
    l.Skip(8);
    l.Fields(QString(), {TField{u"Signature of officer  ______________________________"_s, QString()},
                         TField{u"Date"_s, Slot(SignatureSlots[4]), 10},
                         TField{u"Title"_s, Slot(SignatureSlots[3]), 24}});

    l.Part(u"Part III"_s, u"Certification and Authentication"_s);
    l.Text(QString(), u"ERO's EFIN/PIN. Enter your six-digit EFIN followed by your five-digit self-selected PIN"_s,
           Slot(SignatureSlots[5]), 11);
    l.Note(u"I certify that the above numeric entry is my PIN, which is my signature on the corporation's "
           u"electronically filed return indicated above. I confirm that I am submitting this return in "
           u"accordance with the requirements of the IRS e-file program."_s);
    l.Skip(8);
    l.Fields(QString(), {TField{u"ERO's signature  ______________________________"_s, QString()},
                         TField{u"Date  ____________"_s, QString()}});
    BoldAll();
}

QString Print8879CorpGetClassName(TQoformInfo*) { return u"TFmz8879C"_s; }

void PrintCalendarOrFiscalYear(const std::array<int, 5>& slots)
{
    if (!DmFed)
        return;
    const QDate begin = DmFed->GenInfo.FYBegin, end = DmFed->GenInfo.FYEnd;
    if (!begin.isValid() || !end.isValid())
        return;
    if (begin.month() == 1 && begin.day() == 1 && end == QDate(begin.year(), 12, 31)) {
        PutSlot(slots[0], QString::number(begin.year()));
        return;
    }
    PutSlot(slots[1], begin.toString(u"MM/dd"_s));
    PutSlot(slots[2], QString::number(begin.year()));
    PutSlot(slots[3], end.toString(u"MM/dd"_s));
    PutSlot(slots[4], QString::number(end.year()));
}

void Print8879CORPPart2andPart3(const std::array<int, 6>& slots, int row)
{
    if (row != -1 || !DmFed)
        return;
    const TDmFed& fed = *DmFed;
    if (DmCommon)
        PutSlot(slots[0], DmCommon->ceEROFirmName->Text().trimmed());
    PutSlot(slots[1], fed.ceEFOfficerPIN->Text().trimmed());
    const QString option = fed.ceEFSignatureOption->Text().trimmed();
    if (option == u"Y" || option == u"N")
        PutSlot(slots[2], option);
    PutSlot(slots[3], fed.ceEFOfficerTitle->Text().trimmed());
    PutSlot(slots[4], fed.ceEFSignatureDate->Text().trimmed());
    PutSlot(slots[5], FirmsOwnEFIN() + FirmsOwnPIN());
}
