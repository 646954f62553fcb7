#include "host/fedforms/print/F3468Print.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

QString F3468_Credit() { return TFmzPage::Slot(1); }

TCreditPageDef F3468_Page1_20()
{
    return {u"3468 p1"_s, 2020, u"Form 3468"_s, u"Investment Credit"_s, u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Information Regarding the Election To Treat the Lessee as the Purchaser of "
                                     u"Investment Credit Property"_s),
             CreditNote(u"Completed only when the lessor elects to treat the lessee as the purchaser."_s),
             CreditPart(u"Part II"_s, u"Qualifying Advanced Coal Project, Gasification Project and Advanced Energy "
                                      u"Project Credits"_s),
             CreditPart(u"Part III"_s, u"Rehabilitation Credit and Energy Credit"_s),
             CreditAmount(QString(), u"Total investment credit (to Form 3800, Part III)"_s, F3468_Credit())}};
}

TCreditPageDef F3468_Page2_20()
{
    return {u"3468 p2"_s, 2020, u"Form 3468"_s, u"Investment Credit"_s, u"Page 2"_s,
            {CreditPart(u"Part III"_s, u"Rehabilitation Credit and Energy Credit (continued)"_s)}};
}

TCreditPageDef F3468_Page3_20()
{
    return {u"3468 p3"_s, 2020, u"Form 3468"_s, u"Investment Credit"_s, u"Page 3"_s,
            {CreditPart(u"Part III"_s, u"Rehabilitation Credit and Energy Credit (continued)"_s)}};
}

TCreditPageDef F3468_Page_23()
{
    return {u"3468 p1"_s, 2023, u"Form 3468"_s, u"Investment Credit"_s, u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Facility Information"_s),
             CreditNote(u"Each facility or property placed in service in the year is reported on its own copy."_s),
             CreditPart(QString(), u"Credits"_s),
             CreditAmount(QString(), u"Total investment credit (to Form 3800, Part III)"_s, F3468_Credit())}};
}

template <TCreditPageDef (*Def)()>
QWidget* F3468_Make(QWidget* parent)
{
    return new TFmzCreditPage(parent, Def());
}

const TFedPrintClass F3468_Class1(u"TFmz34681_20", &F3468_Make<F3468_Page1_20>);
const TFedPrintClass F3468_Class2(u"TFmz34682_20", &F3468_Make<F3468_Page2_20>);
const TFedPrintClass F3468_Class3(u"TFmz34683_20", &F3468_Make<F3468_Page3_20>);
const TFedPrintClass F3468_Class23(u"TFmz3468_23", &F3468_Make<F3468_Page_23>);

QString F3468_Named(const char16_t* name) { return QString::fromUtf16(name); }

const TFedPrintDescriptor F3468_Print34681(u"Print34681", [] { return F3468_Named(u"TFmz34681_20"); },
                                           &Print3468Print);
const TFedPrintDescriptor F3468_Print34682(u"Print34682", [] { return F3468_Named(u"TFmz34682_20"); });
const TFedPrintDescriptor F3468_Print34683(u"Print34683", [] { return F3468_Named(u"TFmz34683_20"); });

bool F3468_HoldsCredit()
{
    return Dm3468 && (!Dm3468->ce3468Credit->IsEmpty() || !Dm3468->ce3468CreditEntered->IsEmpty());
}

}  // namespace

bool Has3468Page1() { return F3468_HoldsCredit(); }
bool Has3468Page2() { return false; }
bool Has3468Page3() { return false; }

void Print3468Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm3468)
        PutEither(1, Dm3468->ce3468Credit, Dm3468->ce3468CreditEntered);
}

void PrintPrepare3468(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!all && !F3468_HoldsCredit())
        return;
    // The first copy answers GetIndexedPrintForm("3468", 0).
    AddFormCopy(u"3468 p1"_s, u"Investment Credit"_s, u"TFmz3468_23"_s, &Print3468Print, std::move(linkForm));
}
