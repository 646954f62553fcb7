// The print events of the side forms (1120-H, 1120-PH, 1120-W, 1120-X,
// Schedule O): what goes into which print slot before the host draws a page.
#include "modules/corp/print/CzSidePrint.h"
#include "modules/corp/print/CzPrintEvents.h"

#include "host/app/DmCommon.h"
#include "host/app/PrmFile.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/core/Dm1120SchO.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"
#include "modules/corp/print/CzPages.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

void CzSide_Put(int slot, const QString& text) { DmCommon->cePrint(slot)->SetText(text); }
void CzSide_Put(int slot, const TCalcElement* element) { CzSide_Put(slot, element->Text()); }

QString CzSide_TwoDigitYear(const QDate& date) { return u"%1"_s.arg(date.year() % 100, 2, 10, QChar(u'0')); }

TCDescriptors* CzSide_Forms() { return AReturn1120 ? AReturn1120->Forms() : nullptr; }

}  // namespace

void TCzSidePrint::Print1120HPrint(TQoformInfo*)
{
    if (!DmCClc || !DmCommon || !Dm1120H)
        return;
    const TDmCClc& c = *DmCClc;
    // Every slot, not only those written here: a slot another page left
    // filled (its address in slot 9, its preparer in 109 to 111) would
    // print on the 1120-H when the firm does not print a preparer.
    DmCommon->ClearPrintElements();
    CzSide_Put(15, TCzPrint::GetCityLine());
    const QString endYear = c.cePg1FYEndYr->Text().trimmed();
    if (!endYear.isEmpty()) {
        bool ok = false;
        const int year = endYear.toInt(&ok);
        CzSide_Put(8, ok ? CzSide_TwoDigitYear(QDate(ExpandYear(year, c.ReturnYear()), 1, 1)) : endYear.right(2));
    }
    if (Dm1120H->ceHOATAX7004->AsAmount() > 0)
        CzSide_Put(13, Dm1120H->ceHOATAX7004);
    TCzPrint::PaidPreparer(9);
    DmCommon->cePrint(14)->SetText(c.ceGenIRSDiscuss->Text());
}

void TCzSidePrint::LoadForm1120W(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    const int year = c.ReturnYear();
    const bool fiscal = !c.cePg1FYBegin->Text().trimmed().isEmpty() || !c.cePg1FYEndYr->Text().trimmed().isEmpty()
                        || !c.cePg1FYEndMo->Text().trimmed().isEmpty();
    if (year > 2021) {
        if (!fiscal) {
            // The worksheet estimates the year after the return's, as its
            // due dates and a fiscal year's period do.
            CzSide_Put(5, QString::number(year + 1));
        } else if (c.dtFYEnd.isValid()) {
            CzSide_Put(6, DateIntoMDY(c.dtFYEnd.addDays(1)));
            CzSide_Put(7, c.dtFYEnd.toString(u"MM/dd"_s));
            if (!c.cePg1FYEndYr->Text().trimmed().isEmpty())
                CzSide_Put(8, CzSide_TwoDigitYear(c.dtFYEnd.addYears(1)));
        }
    } else if (!c.cePg1FYEndYr->Text().trimmed().isEmpty()) {
        const QDate end = mdyToDateTime(c.ceFYEnd->Text());
        if (end.isValid())
            CzSide_Put(6, CzSide_TwoDigitYear(end.addYears(1)));
    }
    const bool overridden = !c.ceWOvr1->Text().trimmed().isEmpty() || !c.ceWOvr2->Text().trimmed().isEmpty()
                            || !c.ceWOvr3->Text().trimmed().isEmpty() || !c.ceWOvr4->Text().trimmed().isEmpty();
    if (overridden) {
        CzSide_Put(W_OverrideSlot, u"Override"_s);
        CzSide_Put(1, c.ceWNet1);
        CzSide_Put(2, c.ceWNet2);
        CzSide_Put(3, c.ceWNet3);
        CzSide_Put(4, c.ceWNet4);
    }
}

void TCzSidePrint::LoadForm1120X(TQoformInfo*)
{
    if (!DmCClc || !DmCommon)
        return;
    const TDmCClc& c = *DmCClc;
    DmCommon->ClearPrintElements();
    if (c.ceXCredited->AsAmount() > 0)
        CzSide_Put(17, CzSide_TwoDigitYear(QDate(c.ReturnYear() + 1, 1, 1)));
    if (!c.cePg1Name2->Text().trimmed().isEmpty()) {
        CzSide_Put(8, c.cePg1Name2);
        CzSide_Put(9, c.cePg1Addr);
        CzSide_Put(12, TCzPrint::GetCityLine());
    } else {
        CzSide_Put(8, c.cePg1Addr);
        CzSide_Put(9, TCzPrint::GetCityLine());
    }
    const QString end = c.ceFYEnd->Text().trimmed();
    if (!end.isEmpty())
        CzSide_Put(10, end.left(3) + end.right(2));
    if (c.ceXPrintPhone->Text() == u"Y"_s && TaxApi && TaxApi->PrmFile())
        CzSide_Put(11, TaxApi->PrmFile()->GetPhone());
    if (c.ceXAddrChange->AsBoolean()) {
        CzSide_Put(14, c.ceXOldName);
        CzSide_Put(15, c.ceXOldAddr);
        CzSide_Put(16, c.ceXOldState->Text() != u"OC"_s
                           ? csz(c.ceXOldCity->Text(), c.ceXOldState->Text(), c.ceXOldZip->Text())
                           : cpcz(c.ceXOldCity->Text(), c.ceXOldProvince->Text(), c.ceXOldCountry->Text(),
                                  c.ceXOldForZip->Text()));
    } else {
        CzSide_Put(14, u"Same"_s);
    }
    CzSide_Put(13, c.ceXIRSCenter);
    TCzPrint::PaidPreparer(18);
}

void TCzSidePrint::PrintPrepareSchOOther()
{
    if (!Dm1120SchO)
        return;
    TCDescriptors* forms = CzSide_Forms();
    Dm1120SchO->PrintPrepareSchOOther(forms ? forms->InputSchO : nullptr);
}

void BindSideFormPrintEvents(TCDescriptors& forms)
{
    forms.Print1120H->OnPrint = &TCzSidePrint::Print1120HPrint;
    forms.Print1120w->OnPrint = &TCzSidePrint::LoadForm1120W;
    forms.Print1120X1->OnPrint = &TCzSidePrint::LoadForm1120X;
    // The side modules may go before the descriptors: each event asks for
    // its module when the page prints.
    forms.Print1120ph2->OnPrint = [](TQoformInfo* sender) {
        if (Dm1120PH)
            Dm1120PH->Print1120ph2Print(sender);
    };
    forms.PrintSchO->OnPrint = [](TQoformInfo* sender) {
        if (Dm1120SchO)
            Dm1120SchO->PrintSchOPrint(sender);
    };
    forms.Print1120ph1->OnGetClassName = [](TQoformInfo*) {
        return Dm1120PH ? Dm1120PH->Print1120ph1GetClassName() : u"TFmCz1120ph1_15"_s;
    };
}

// ---------------------------------------------------------------- what the pages share

void CzSide_NameAndEIN(TPrintLayout& l)
{
    l.Fields(QString(), {CzSide_Value(u"Name"_s, CzSide_C(u"cePg1Name"), 40),
                         CzSide_Value(u"Employer identification number"_s, CzSide_C(u"cePg1EIN"), 11)});
}

void CzSide_SignatureBlock(TPrintLayout& l, const QString& phoneCalc, bool discuss)
{
    l.SignLines(u"Sign"_s, {{u"Signature of officer"_s, 300}, {u"Date"_s, 100}, {u"Title"_s, 200}});
    if (discuss)
        l.Fields(QString(), {{u"May the IRS discuss this return with the preparer shown below?"_s, QString()},
                             CzSide_Box(u"Yes"_s, CzSide_S(14)), CzSide_Box(u"No"_s, CzSide_S(14), bpXFalse)});

    CzPage::PaidPreparerBlock(l, phoneCalc, {});
}

void CzSide_BoldAllButSignature(TPrintPageForm& page)
{
    for (TQoElement* element : page.Elements()) {
        if (element->objectName() == u"elPrepSig"_s)
            element->FontName = u"Script"_s;
        else
            element->OnPrint = [&page](TQoElement* sender) { page.ShouldBeBold(sender); };
    }
}
