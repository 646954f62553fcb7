#include "host/app/DmCommon.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDmCommon* DmCommon = nullptr;

TDmCommon::TDmCommon() : TControlledDataModule(u"DmCommon"_s)
{
    std::vector<TCalcDef> slots;
    slots.reserve(PrintSlotCount);
    for (int n = 1; n <= PrintSlotCount; ++n)
        slots.push_back(El(u"cePrint"_s + QString::number(n), &FSlots[size_t(n)]));
    CalcLayer->Build({
        Limbo(u"ioPrint"_s, &ioPrint, std::move(slots)),
        Limbo(u"ioCommon"_s, &ioCommon,
              {El(u"cePrintDate"_s, &cePrintDate), El(u"ceEROFirmName"_s, &ceEROFirmName),
               El(u"cePrintPreparer"_s, &cePrintPreparer), El(u"cePrintSignDate"_s, &cePrintSignDate),
               El(u"cePrintPrepSignature"_s, &cePrintPrepSignature), El(u"cePrepName"_s, &cePrepName),
               El(u"cePrepSSN"_s, &cePrepSSN), El(u"cePrepPTIN"_s, &cePrepPTIN),
               El(u"cePrepSelfEmployed"_s, &cePrepSelfEmployed), El(u"cePrepPhone"_s, &cePrepPhone),
               El(u"ceFirmName"_s, &ceFirmName), El(u"ceFirmAddr"_s, &ceFirmAddr), El(u"ceFirmCity"_s, &ceFirmCity),
               El(u"ceFirmEIN"_s, &ceFirmEIN), El(u"ceFirmPhone"_s, &ceFirmPhone),
               El(u"ceShortYear"_s, &ceShortYear), El(u"ceFYBegin"_s, &ceFYBegin), El(u"ceFYEnd"_s, &ceFYEnd)}),
        Simple(u"BANKXML$"_s, u"ioBank"_s, &ioBank,
               {El(u"ceBankRTN"_s, &ceBankRTN), El(u"ceBankAcctNo"_s, &ceBankAcctNo),
                El(u"ceBankAcctType"_s, &ceBankAcctType), El(u"ceBankDirectDebit"_s, &ceBankDirectDebit),
                El(u"ceBankDebitDate"_s, &ceBankDebitDate), El(u"ceBankDebitAmount"_s, &ceBankDebitAmount),
                El(u"ceBankPhone"_s, &ceBankPhone)}),
    });
    if (!DmCommon)
        DmCommon = this;
}

TDmCommon::~TDmCommon()
{
    if (DmCommon == this)
        DmCommon = nullptr;
}

TCalcElement* TDmCommon::cePrint(int n) const
{
    if (n < 1 || n > PrintSlotCount)
        throw ECalcError(u"There is no print slot %1 (slots are 1 to %2)"_s.arg(n).arg(PrintSlotCount));
    return FSlots[size_t(n)];
}

void TDmCommon::ClearPrintElements()
{
    for (int n = 1; n <= PrintSlotCount; ++n)
        FSlots[size_t(n)]->SetText(QString());
}

void TDmCommon::EmptyForNextClient()
{
    ioPrint->Clear();
    ioBank->Clear();
    for (TCalcElement* element : {ceShortYear, ceFYBegin, ceFYEnd})
        element->Clear(true);
    CalcLayer->Touch();
}

void TDmCommon::PutPreparerName(const QString& name, int firstLineSlot, int secondLineSlot, int signatureSlot)
{
    if (name.size() > 21) {
        const QStringList lines = BustupNote(name, 10, 40);
        if (!lines.isEmpty())
            cePrint(firstLineSlot)->SetText(lines[0]);
        if (lines.size() > 1)
            cePrint(secondLineSlot)->SetText(lines[1]);
    } else {
        cePrint(secondLineSlot)->SetText(name);
    }
    if (cePrintPrepSignature->AsBoolean())
        cePrint(signatureSlot)->SetText(name);
}

void TDmCommon::InitializeReturnDates()
{
    cePrintDate->SetText(DateIntoMDY(QDate::currentDate(), true));
    ceShortYear->SetText(QString());

    QDate end;
    if (TaxApi) {
        end = TaxApi->GetFYEnd();
        if (!end.isValid())
            end = QDate(TaxApi->GetReturnYear().GetAsInt(), 12, 31);
    }
    if (end.isValid()) {
        // A fiscal year ends at a month's end and begins on the first of the
        // month after, a year earlier: one ending in February begins on
        // 1 March, never on 29 February.
        const QDate begin = QDate(end.year() - 1, end.month(), 1).addMonths(1);
        ceFYBegin->SetText(DateIntoMDY(begin, true));
        ceFYEnd->SetText(DateIntoMDY(end, true));
    } else {
        ceFYBegin->SetText(QString());
        ceFYEnd->SetText(QString());
    }

    if (TaxApi && TaxApi->FirmInfo())
        SetPreparerInformation(*TaxApi->FirmInfo());
}

QString TDmCommon::GetFYBegin() const
{
    if (!RawDate(ceShortYear->Text()).isEmpty())
        return RawDate(ceShortYear->Text());
    return ceFYBegin->Text();
}

void TDmCommon::SetPreparerInformation(const TFirmInfo& firm)
{
    cePrintPreparer->SetBoolean(firm.PrintPreparer);
    cePrintSignDate->SetBoolean(firm.PrintDate);
    cePrintPrepSignature->SetBoolean(firm.PrintNameAsSignature);
    cePrepName->SetText(firm.PreparerName);
    cePrepSSN->SetText(firm.SSN);
    cePrepPTIN->SetText(firm.PTIN);
    cePrepSelfEmployed->SetBoolean(firm.SelfEmployed);
    cePrepPhone->SetText(firm.Phone);
    const QString printedName = firm.UseAltFirmName && !firm.AltFirmName.trimmed().isEmpty() ? firm.AltFirmName
                                                                                               : firm.FirmName;
    ceFirmName->SetText(printedName);
    // The firm that files electronically files under its own name.
    ceEROFirmName->SetText(firm.FirmName);
    ceFirmAddr->SetText(firm.Address);
    ceFirmCity->SetText(firm.GetCityLine());
    ceFirmEIN->SetText(firm.EIN);
    ceFirmPhone->SetText(firm.GetFirmPhone());
}

bool TDmCommon::NeedsPayment(bool askPreparer)
{
    const QString answer = ceBankDirectDebit->Text().trimmed();
    if (!answer.isEmpty() || !askPreparer)
        return ceBankDirectDebit->AsBoolean();
    const QString question =
        u"Is the amount due to be paid by electronic withdrawal (direct debit) from the organization's bank account?"_s;
    const bool yes = TaxApi && TaxApi->Confirm ? TaxApi->Confirm(question) : ::Confirm(question);
    ceBankDirectDebit->SetBoolean(yes);
    return yes;
}
