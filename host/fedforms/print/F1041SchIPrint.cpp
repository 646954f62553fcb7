// Schedule I of Form 1041, the trust's alternative minimum tax: its three
// pages (TFmz1041SchI1 .. 3) and their print events.
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

// Prefixes the module name: SchI(u"ce1041SchITaxes") gives "Dm1041SchI.ce1041SchITaxes".
QString SchI(const char16_t* name) { return u"Dm1041SchI."_s + QString::fromUtf16(name); }

constexpr int F1041SchI_LayoutYear = 2020;
const QString F1041SchI_Title = u"Alternative Minimum Tax - Estates and Trusts"_s;

enum : int { F1041SchI_Line1 = 1 };

class TFmz1041SchI1 final : public TFmzPage {
public:
    explicit TFmz1041SchI1(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1041 Sch I p1"_s, F1041SchI_LayoutYear, u"Schedule I (Form 1041)"_s, F1041SchI_Title,
                   u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part I"_s, u"Estate's or Trust's Share of Alternative Minimum Taxable Income"_s);
        l.Columns(1);
        l.Amount(u"1"_s, u"Adjusted total income or (loss)"_s, Slot(F1041SchI_Line1));
        l.Amount(u"3"_s, u"Taxes"_s, SchI(u"ce1041SchITaxes"));
        l.Amount(u"7"_s, u"Interest from specified private activity bonds exempt from the regular tax"_s,
                 SchI(u"ce1041SchIExemptInt"));
        BoldAll();
    }
};

class TFmz1041SchI2 final : public TFmzPage {
public:
    explicit TFmz1041SchI2(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1041 Sch I p2"_s, F1041SchI_LayoutYear, u"Schedule I (Form 1041)"_s, F1041SchI_Title,
                   u"Page 2"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part III"_s, u"Alternative Minimum Tax"_s);
        l.Columns(1);
        // Numbered by the year's schedule, as Form 8801 cites them.
        const int year = ReturnYear();
        const QString tentative = QString::number(ScheduleILine(TSchILine::TentativeMinTax, year));
        const QString regular = QString::number(ScheduleILine(TSchILine::RegularTax, year));
        l.Amount(tentative, u"Tentative minimum tax"_s, SchI(u"ce1041SchITentMinTax"));
        l.Amount(regular, u"Enter the tax from Form 1041, Schedule G, line 1a, minus any foreign tax credit"_s,
                 SchI(u"ce1041SchIRegTaxLessFTC"));
        l.Amount(QString::number(ScheduleILine(TSchILine::AltMinTax, year)),
                 u"Alternative minimum tax. Subtract line %1 from line %2. If zero or less, enter -0-"_s.arg(regular,
                                                                                                             tentative),
                 SchI(u"ce1041SchIAMT"));
        BoldAll();
    }
};

// Part V figures line 52 at the capital gains rates; the module holds the
// tentative minimum tax as entered, not the part's lines.
class TFmz1041SchI3 final : public TFmzPage {
public:
    explicit TFmz1041SchI3(QWidget* parent = nullptr)
        : TFmzPage(parent, u"1041 Sch I p3"_s, F1041SchI_LayoutYear, u"Schedule I (Form 1041)"_s, F1041SchI_Title,
                   u"Page 3"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Part(u"Part V"_s, u"Line 52 Computation Using Maximum Capital Gains Rates"_s);
        // The page prints only the heading and the part's title, with no amounts.
        BoldAll();
    }
};

// Builds a page of the given class for the registrations below.
template <class T>
QWidget* F1041SchI_Make(QWidget* parent) { return new T(parent); }

// Registers each page class under its name so the print descriptors can name it.
const TFedPrintClass F1041SchI_Class1(u"TFmz1041SchI1", &F1041SchI_Make<TFmz1041SchI1>);
const TFedPrintClass F1041SchI_Class2(u"TFmz1041SchI2", &F1041SchI_Make<TFmz1041SchI2>);
const TFedPrintClass F1041SchI_Class3(u"TFmz1041SchI3", &F1041SchI_Make<TFmz1041SchI3>);

void F1041SchI_PrintPage1(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm1041SchI)
        return;
    // The preparer's figure stands in for the return's.
    const TDm1041SchI& i = *Dm1041SchI;
    // The override prints when it is not empty; otherwise the figured adjusted total income
    // prints.
    PutAmount(F1041SchI_Line1,
              i.ce1041SchIAdjTotalIncOvr->IsEmpty() ? i.ce1041SchIAdjTotalInc : i.ce1041SchIAdjTotalIncOvr);
}

// Each descriptor names its page and a print event. Page 2's event only clears the slots, and page
// 3 passes no event.
const TFedPrintDescriptor F1041SchI_Print1(u"Print1041SchI1", [] { return u"TFmz1041SchI1"_s; },
                                           &F1041SchI_PrintPage1);
const TFedPrintDescriptor F1041SchI_Print2(u"Print1041SchI2", [] { return u"TFmz1041SchI2"_s; },
                                           [](TQoformInfo*) { ClearFedPrintSlots(); });
const TFedPrintDescriptor F1041SchI_Print3(u"Print1041SchI3", [] { return u"TFmz1041SchI3"_s; });

}  // namespace
