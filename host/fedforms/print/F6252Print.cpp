// Form 6252: the module holds the year's installment sale income as it
// goes on, the ordinary income under the recapture rules to Form 4797 and
// the rest to Schedule D or Form 4797; the page prints them where Part II
// of the form figures them.
#include "host/fedforms/print/F6252Print.h"

#include "host/fedforms/Dm6252.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

QString F6252(const char16_t* name) { return u"Dm6252."_s + QString::fromUtf16(name); }

enum : int { F6252_Line1 = 1, F6252_Line2a, F6252_Line2b, F6252_Line3, F6252_Line4, F6252_Line24, F6252_Line26 };

class TFmz6252 final : public TFmzPage {
public:
    explicit TFmz6252(QWidget* parent = nullptr)
        : TFmzPage(parent, u"6252"_s, 2020, u"Form 6252"_s, u"Installment Sale Income"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Text(u"1"_s, u"Description of property"_s, Slot(F6252_Line1), 40);
        l.Text(u"2a"_s, u"Date acquired (mm/dd/yyyy)"_s, Slot(F6252_Line2a), 10);
        l.Text(u"2b"_s, u"Date sold (mm/dd/yyyy)"_s, Slot(F6252_Line2b), 10);
        l.Text(u"3"_s, u"Was the property sold to a related party after May 14, 1980?"_s, Slot(F6252_Line3), 3);
        l.Text(u"4"_s, u"If the answer to question 3 is \"Yes,\" was the property a marketable security?"_s,
               Slot(F6252_Line4), 3);
        l.Part(u"Part II"_s, u"Installment Sale Income"_s);
        l.Columns(1);
        l.Amount(u"24"_s, u"Installment sale income: the gain recognized this year"_s, Slot(F6252_Line24));
        l.Amount(u"25"_s, u"Enter the part of line 24 that is ordinary income under the recapture rules "
                          u"(Form 4797, line 15)"_s,
                 F6252(u"ce6252To4797ST"));
        l.Amount(u"26"_s, u"Subtract line 25 from line 24. Enter here and on Schedule D or Form 4797"_s,
                 Slot(F6252_Line26));
        l.Columns({u"Of line 26"_s});
        l.Amount(QString(), u"Section 1231 gain to Form 4797, line 4"_s, F6252(u"ce6252To4797LT"));
        l.Amount(QString(), u"Long-term capital gain to Schedule D"_s, F6252(u"ce6252ToSchDLT"));
        l.Amount(QString(), u"Short-term capital gain to Schedule D"_s, F6252(u"ce6252ToSchDST"));
        BoldAll();
    }
};

const TFedPrintClass F6252_Class(u"TFmz6252", [](QWidget* parent) -> QWidget* { return new TFmz6252(parent); });

// A figure of the sum of the module's lines, empty while none holds one.
void F6252_PutSum(int slot, std::initializer_list<const ICalcElement*> lines)
{
    qint64 sum = 0;
    bool any = false;
    for (const ICalcElement* line : lines)
        if (line && !line->IsEmpty()) {
            sum += line->AsAmount();
            any = true;
        }
    PutSlot(slot, any ? QString::number(sum) : QString());
}

void F6252_Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm6252)
        return;
    const TDm6252& f = *Dm6252;
    // Line 26 goes on to Schedule D or Form 4797; line 24 is it with the
    // ordinary income of line 25.
    F6252_PutSum(F6252_Line26, {f.ce6252To4797LT, f.ce6252ToSchDLT, f.ce6252ToSchDST});
    F6252_PutSum(F6252_Line24, {f.ce6252To4797LT, f.ce6252ToSchDLT, f.ce6252ToSchDST, f.ce6252To4797ST});
}

TQoformInfo* F6252_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input6252) : nullptr;
}

}  // namespace

void PrintPrepare6252(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (!Dm6252 || (!all && !RecordHoldsEntries(Dm6252->io6252)))
        return;
    AddFormCopy(u"Form 6252"_s, u"Installment Sale Income"_s, u"TFmz6252"_s, &F6252_Print,
                  linkForm ? std::move(linkForm) : &F6252_Link);
}
