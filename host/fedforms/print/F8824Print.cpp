// Form 8824: the module holds the year's gain from like-kind exchanges as
// it goes to Form 4797; the page prints it where Part III of the form
// figures the recognized gain.
#include "host/fedforms/print/F8824Print.h"

#include "host/fedforms/Dm8824.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

QString F8824(const char16_t* name) { return u"Dm8824."_s + QString::fromUtf16(name); }

enum : int { F8824_Line1 = 1, F8824_Line2, F8824_Line3, F8824_Line4, F8824_Line5, F8824_Line6, F8824_Line7,
             F8824_Line23 };

class TFmz8824 final : public TFmzPage {
public:
    explicit TFmz8824(QWidget* parent = nullptr)
        : TFmzPage(parent, u"8824"_s, 2020, u"Form 8824"_s, u"Like-Kind Exchanges"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Information on the Like-Kind Exchange"_s);
        l.Text(u"1"_s, u"Description of like-kind property given up"_s, Slot(F8824_Line1), 40);
        l.Text(u"2"_s, u"Description of like-kind property received"_s, Slot(F8824_Line2), 40);
        l.Text(u"3"_s, u"Date like-kind property given up was originally acquired (mm/dd/yyyy)"_s, Slot(F8824_Line3),
               10);
        l.Text(u"4"_s, u"Date you actually transferred your property to the other party (mm/dd/yyyy)"_s,
               Slot(F8824_Line4), 10);
        l.Text(u"5"_s, u"Date like-kind property you received was identified (mm/dd/yyyy)"_s, Slot(F8824_Line5), 10);
        l.Text(u"6"_s, u"Date you actually received the like-kind property (mm/dd/yyyy)"_s, Slot(F8824_Line6), 10);
        l.Text(u"7"_s, u"Was the exchange of the property given up or received made with a related party?"_s,
               Slot(F8824_Line7), 3);
        l.Part(u"Part III"_s, u"Realized Gain or (Loss), Recognized Gain, and Basis of Like-Kind Property Received"_s);
        l.Columns(1);
        l.Amount(u"21"_s, u"Ordinary income under recapture rules. Enter here and on Form 4797, line 16"_s,
                 F8824(u"ce8824To4797ST"));
        l.Amount(u"22"_s, u"Subtract line 21 from line 20. If zero or less, enter -0-. Enter on Schedule D or Form "
                          u"4797, line 5"_s,
                 F8824(u"ce8824To4797LT"));
        l.Amount(u"23"_s, u"Recognized gain. Add lines 21 and 22"_s, Slot(F8824_Line23));
        BoldAll();
    }
};

const TFedPrintClass F8824_Class(u"TFmz8824", [](QWidget* parent) -> QWidget* { return new TFmz8824(parent); });

void F8824_Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm8824)
        return;
    const TDm8824& f = *Dm8824;
    if (f.ce8824To4797ST->IsEmpty() && f.ce8824To4797LT->IsEmpty())
        return;
    PutSlot(F8824_Line23, QString::number(f.ce8824To4797ST->AsAmount() + f.ce8824To4797LT->AsAmount()));
}

TQoformInfo* F8824_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8824) : nullptr;
}

}  // namespace

void PrintPrepare8824(bool all)
{
    if (!Dm8824 || (!all && !RecordHoldsEntries(Dm8824->io8824)))
        return;
    AddFormCopy(u"Form 8824"_s, u"Like-Kind Exchanges"_s, u"TFmz8824"_s, &F8824_Print, &F8824_Link);
}
