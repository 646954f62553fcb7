#include "host/fedforms/print/F3468Print.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

QString F3468_Credit() { return TFmzPage::Slot(1); }  // before 2023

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

enum : int { F3468_CreditSlot = 1, F3468_PropertySlot };

// From 2023 the form of one facility or property.
class TFmz3468_23 final : public TFmzPage {
public:
    explicit TFmz3468_23(QWidget* parent = nullptr)
        : TFmzPage(parent, u"3468 p1"_s, 2023, u"Form 3468"_s, u"Investment Credit"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Facility Information"_s);
        l.Note(u"Each facility or property placed in service in the year is reported on its own copy."_s);
        l.Text(QString(), u"Description of property"_s, Slot(F3468_PropertySlot), 40);
        l.Part(QString(), u"Credits"_s);
        l.Columns(1, 110);
        l.Amount(QString(), u"Total investment credit (to Form 3800, Part III)"_s, Slot(F3468_CreditSlot));
        BoldAll();
    }
};

template <TCreditPageDef (*Def)()>
QWidget* F3468_Make(QWidget* parent)
{
    return new TFmzCreditPage(parent, Def());
}

const TFedPrintClass F3468_Class1(u"TFmz34681_20", &F3468_Make<F3468_Page1_20>);
const TFedPrintClass F3468_Class2(u"TFmz34682_20", &F3468_Make<F3468_Page2_20>);
const TFedPrintClass F3468_Class3(u"TFmz34683_20", &F3468_Make<F3468_Page3_20>);
const TFedPrintClass F3468_Class23(u"TFmz3468_23",
                                   [](QWidget* parent) -> QWidget* { return new TFmz3468_23(parent); });

QString F3468_Named(const char16_t* name) { return QString::fromUtf16(name); }

const TFedPrintDescriptor F3468_Print34681(u"Print34681", [] { return F3468_Named(u"TFmz34681_20"); },
                                           &Print3468Print);
const TFedPrintDescriptor F3468_Print34682(u"Print34682", [] { return F3468_Named(u"TFmz34682_20"); });
const TFedPrintDescriptor F3468_Print34683(u"Print34683", [] { return F3468_Named(u"TFmz34683_20"); });

bool F3468_HoldsCredit()
{
    return Dm3468 && (!Dm3468->ce3468Credit->IsEmpty() || !Dm3468->ce3468CreditEntered->IsEmpty());
}

// The form a copy prints: its row of the list; a copy whose row was
// deleted must not go out blank as if the client had claimed nothing.
int F3468_RowOf(const TQoformInfo* sender)
{
    const int row = sender ? sender->PageParam : 0;
    if (row < 0 || row >= Dm3468->so3468->RowCount())
        throw Exception(u"The form printed on \"%1\" is no longer in the client's Form 3468 list"_s.arg(
            sender ? sender->Description : u"Form 3468"_s));
    return row;
}

void F3468_PrintForm(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    if (!Dm3468)
        return;
    // A return without the list (its one form not yet moved there, or a
    // year of one form) prints the one form.
    if (Dm3468->FormRows().isEmpty()) {
        PutEither(F3468_CreditSlot, Dm3468->ce3468Credit, Dm3468->ce3468CreditEntered);
        return;
    }
    const int row = F3468_RowOf(sender);
    PutSlot(F3468_PropertySlot, Dm3468->so3468->GetSchItem(row, u"PropertyDesc"_s)->Text().trimmed());
    PutAmount(F3468_CreditSlot, Dm3468->so3468->GetSchItem(row, u"Credit"_s));
}

TQoformInfo* F3468_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input3468) : nullptr;
}

}  // namespace

bool Has3468Page1() { return F3468_HoldsCredit(); }
bool Has3468Page2() { return false; }
bool Has3468Page3() { return false; }

void Print3468Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm3468)
        PutEither(F3468_CreditSlot, Dm3468->ce3468Credit, Dm3468->ce3468CreditEntered);
}

void PrintPrepare3468(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm3468)
        return;
    // One copy per form of the list, each page's PageParam its row, so that
    // the list's page finds the copy of its current form; a return whose
    // one form is not in the list prints that form.
    const int forms = !Dm3468->FormRows().isEmpty() ? Dm3468->so3468->RowCount() : F3468_HoldsCredit() ? 1 : 0;
    if (forms == 0 && !all)
        return;
    AddListPages(forms, 1, u"3468 p1"_s, u"Investment Credit"_s, u"TFmz3468_23"_s, &F3468_PrintForm,
                 linkForm ? linkForm : std::function<TQoformInfo*(TQoformInfo*)>(&F3468_Link));
}
