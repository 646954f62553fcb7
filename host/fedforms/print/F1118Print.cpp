// Form 1118's Schedule B, Part II: the separate foreign tax credit, where
// the module's figures stand on the form.
#include "host/fedforms/print/F1118Print.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/F1116Print.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace Qt::StringLiterals;

namespace {

// The 1118 printed is the current row of the module's list of 1118s.
QString F1118(const char16_t* name) { return u"Dm1118.so1118."_s + QString::fromUtf16(name); }

enum : int {
    F1118_Line1a = 1, F1118_Line1b, F1118_Line2, F1118_Line3, F1118_Line4, F1118_Line5, F1118_Line8b, F1118_Line8c,
    F1118_Line9, F1118_Line12, F1118_Line13
};

class TFmz1118SchB final : public TFmzPage {
public:
    explicit TFmz1118SchB(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1118 Sch B"_s, 2023, u"Form 1118"_s, u"Foreign Tax Credit - Corporations"_s,
                   u"Schedule B"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Schedule B"_s, u"Part II - Separate Foreign Tax Credit"_s);
        l.Columns(1);
        l.Amount(u"1a"_s, u"Total foreign taxes paid or accrued (total from Part I, column 2(h))"_s,
                 Slot(F1118_Line1a));
        l.Amount(u"1b"_s, u"Foreign taxes paid or accrued in prior tax years suspended under section 909 and "
                          u"released this year"_s,
                 Slot(F1118_Line1b));
        l.Amount(u"2"_s, u"Total taxes deemed paid (total from Part I, column 3)"_s, Slot(F1118_Line2));
        l.Amount(u"3"_s, u"Reductions of taxes paid, accrued, or deemed paid (enter total from Schedule G, Part I)"_s,
                 Slot(F1118_Line3));
        l.Amount(u"4"_s, u"Taxes reclassified under high-tax kickout"_s, Slot(F1118_Line4));
        l.Amount(u"5"_s, u"Carryover of foreign taxes plus any carrybacks to the current tax year"_s,
                 Slot(F1118_Line5));
        l.Amount(u"6"_s, u"Total foreign taxes (combine lines 1a through 5)"_s, F1118(u"FrgnTaxTotal"));
        l.Amount(u"7"_s, u"Taxable income or (loss) from sources outside the United States (Schedule J, Part I, "
                         u"line 11)"_s,
                 F1118(u"IncomeFromSch"));
        l.Amount(u"8a"_s, u"Total taxable income from all sources (taxable income from the corporation's tax "
                          u"return)"_s,
                 F1118(u"IncomeFromReturn"));
        l.Amount(u"8b"_s, u"Adjustments to line 8a"_s, Slot(F1118_Line8b));
        l.Amount(u"8c"_s, u"Subtract line 8b from line 8a"_s, Slot(F1118_Line8c));
        l.Number(u"9"_s, u"Divide line 7 by line 8c. If line 7 is greater than line 8c, enter 1"_s,
                 Slot(F1118_Line9));
        l.Amount(u"10"_s, u"Total U.S. income tax against which credit is allowed"_s, F1118(u"TaxOnReturn"));
        l.Amount(u"11"_s, u"Multiply line 9 by line 10"_s, F1118(u"CreditLimit"));
        l.Amount(u"12"_s, u"Increase in limitation (section 960(c))"_s, Slot(F1118_Line12));
        l.Amount(u"13"_s, u"Credit limitation (add lines 11 and 12)"_s, Slot(F1118_Line13));
        l.Amount(u"14"_s, u"Separate foreign tax credit (enter the smaller of line 6 or line 13)"_s,
                 F1118(u"Credit"));
        BoldAll();
    }
};

const TFedPrintClass F1118_ClassSchB(u"TFmz1118SchB", [](QWidget* parent) -> QWidget* {
    return new TFmz1118SchB(parent);
});

void F1118_PrintSchB(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm1118 || !Dm1118->so1118->CurrentRow())
        return;
    TCalcSchedule* f = Dm1118->so1118;
    const int row = f->Current();
    const auto put = [f, row](int slot, const char16_t* column) { PutAmount(slot, f->GetSchItem(row, column)); };
    put(F1118_Line1a, u"SchBPart1PorA");
    put(F1118_Line1b, u"PYTaxSuspended");
    put(F1118_Line2, u"SchBPart1Deemed");
    put(F1118_Line3, u"SchGTotal");
    put(F1118_Line4, u"HighTaxKickout");
    put(F1118_Line5, u"COandCB");
    // Line 8b as the form takes it, subtracted from line 8a: what the
    // adjustments took off (the section 245A deductions add back).
    const qint64 adjustments = f->GetSchItem(row, u"IncomeFromReturn")->AsAmount() -
                               f->GetSchItem(row, u"Income")->AsAmount();
    PutSlot(F1118_Line8b, adjustments == 0 ? QString() : QString::number(adjustments));
    put(F1118_Line8c, u"Income");
    PutSlot(F1118_Line9, f->GetSchItem(row, u"USFraction")->Text());
    put(F1118_Line12, u"CreditIncrease");
    put(F1118_Line13, u"CreditAllowed");
}

TQoformInfo* F1118_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input1118List) : nullptr;
}

}  // namespace

void PrintPrepare1118(bool all)
{
    if (!Dm1118)
        return;
    TCalcSchedule* forms = Dm1118->so1118;
    if (forms->RowCount() == 0) {
        // The blank form of the whole list.
        if (all)
            AddFormCopy(u"Form 1118 Sch B"_s, u"Foreign Tax Credit - Corporations"_s, u"TFmz1118SchB"_s,
                        &F1118_PrintSchB, &F1118_Link);
        return;
    }
    // One Schedule B per 1118, each printed with its 1118 made current.
    for (int row = 0; row < forms->RowCount(); ++row)
        AddFormCopy(u"Form 1118 Sch B"_s,
                    u"Foreign Tax Credit - Corporations ("_s + Dm1118->GetCategoryAndCountry(row) + u')',
                    u"TFmz1118SchB"_s,
                    [row](TQoformInfo* page) {
                        if (Dm1118 && row < Dm1118->so1118->RowCount())
                            Dm1118->so1118->SetCurrent(row);
                        F1118_PrintSchB(page);
                    },
                    &F1118_Link);
}
