// The print events of the Form 1120 pages: what goes into which print slot,
// and under which conditions, before the host draws a page.
#include "modules/corp/print/CzPages.h"
#include "modules/corp/print/CzPrintEvents.h"

#include "host/app/DmCommon.h"
#include "host/runtime/calc/CalcElement.h"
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
void CzPrint_PaidPreparer(const TDmCClc& c)
{
    const TDmCommon& common = *DmCommon;
    if (common.cePrintPreparer->AsBoolean()) {
        CzPrint_Put(5, c.cePg1FirmName);
        CzPrint_Put(6, c.cePg1FirmAddr);
        CzPrint_Put(7, c.cePg1FirmCity);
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

}  // namespace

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
    CzPrint_PaidPreparer(c);
    CzPrint_Put(14, c.ceGenIRSDiscuss);
}

void BindForm1120PrintEvents(TCDescriptors& forms) { forms.PrintPg1->OnPrint = &TCzPrint::LoadFormPage1; }
