#include "host/fedforms/print/F8801Print.h"

#include "host/fedforms/Dm8801.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QString F8801_Form = u"Form 8801"_s;
const QString F8801_Title = u"Credit for Prior Year Minimum Tax - Individuals, Estates, and Trusts"_s;

QString F8801_Dollars(qint64 amount) { return u"$"_s + QLocale(QLocale::English).toString(amount); }

TCreditLine F8801_Line(int line, const QString& caption)
{
    return CreditAmount(QString::number(line), caption, TFmzPage::Slot(line));
}

TCreditPageDef F8801_Page1()
{
    const int year = TFmzPage::ReturnYear();
    const int last = year - 1;
    const T8801Brackets b = Brackets8801(year);
    return {u"8801 p1"_s, 2020, F8801_Form, F8801_Title, u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Net Minimum Tax on Exclusion Items"_s),
             F8801_Line(1, u"Combine lines 1 and 2e of your %1 Form 6251. Estates and trusts, see instructions"_s.arg(last)),
             F8801_Line(2, u"Enter adjustments and preferences treated as exclusion items (see instructions)"_s),
             F8801_Line(3, u"Minimum tax credit net operating loss deduction (see instructions), as a deduction"_s),
             F8801_Line(4, u"Combine lines 1, 2, and 3. If zero or less, enter -0- here and on line 15 and go to "
                           u"Part II"_s),
             F8801_Line(5, u"Estates and trusts, enter %1"_s.arg(F8801_Dollars(b.Exemption))),
             F8801_Line(6, u"Estates and trusts, enter %1"_s.arg(F8801_Dollars(b.PhaseOut))),
             F8801_Line(7, u"Subtract line 6 from line 4. If zero or less, enter -0- here and on line 8 and go to "
                           u"line 9"_s),
             F8801_Line(8, u"Multiply line 7 by 25% (0.25)"_s),
             F8801_Line(9, u"Subtract line 8 from line 5. If zero or less, enter -0-"_s),
             F8801_Line(10, u"Subtract line 9 from line 4. If zero or less, enter -0- here and on line 15 and go to "
                            u"Part II"_s),
             F8801_Line(11, u"If you completed Part III, enter the amount from line 55. Otherwise, if line 10 is %1 "
                            u"or less, multiply line 10 by 26% (0.26); otherwise multiply line 10 by 28% (0.28) "
                            u"and subtract %2 from the result"_s.arg(F8801_Dollars(b.Rate26Limit),
                                                                       F8801_Dollars(b.Subtract))),
             F8801_Line(12, u"Minimum tax foreign tax credit on exclusion items (see instructions)"_s),
             F8801_Line(13, u"Tentative minimum tax on exclusion items. Subtract line 12 from line 11"_s),
             F8801_Line(14, u"Enter the amount from your %1 Form 6251, line 10, or %1 Form 1041, Schedule I, line "
                            u"%2"_s.arg(last).arg(ScheduleILine(TSchILine::RegularTax, last))),
             F8801_Line(15, u"Net minimum tax on exclusion items. Subtract line 14 from line 13. If zero or less, "
                            u"enter -0-"_s)}};
}

TCreditPageDef F8801_Page2()
{
    const int year = TFmzPage::ReturnYear();
    const int last = year - 1;
    return {u"8801 p2"_s, 2020, F8801_Form, F8801_Title, u"Page 2"_s,
            {CreditPart(u"Part II"_s, u"Minimum Tax Credit and Carryforward to %1"_s.arg(year + 1)),
             F8801_Line(16, u"Enter the amount from your %1 Form 6251, line 11, or %1 Form 1041, Schedule I, line "
                            u"%2"_s.arg(last).arg(ScheduleILine(TSchILine::AltMinTax, last))),
             F8801_Line(17, u"Enter the amount from line 15"_s),
             F8801_Line(18, u"Subtract line 17 from line 16. If less than zero, enter as a negative amount"_s),
             F8801_Line(19, u"%1 credit carryforward. Enter the amount from your %1 Form 8801, line 26"_s.arg(last)),
             F8801_Line(20, u"Enter your %1 unallowed qualified electric vehicle credit"_s.arg(last)),
             F8801_Line(21, u"Combine lines 18, 19, and 20. If zero or less, stop here and see the instructions"_s),
             F8801_Line(22, u"Enter your %1 regular income tax liability minus allowable credits"_s.arg(year)),
             F8801_Line(23, u"Enter the amount from your %1 Form 6251, line 9, or %1 Form 1041, Schedule I, line "
                            u"%2"_s.arg(year).arg(ScheduleILine(TSchILine::TentativeMinTax, year))),
             F8801_Line(24, u"Subtract line 23 from line 22. If zero or less, enter -0-"_s),
             F8801_Line(25, u"Minimum tax credit. Enter the smaller of line 21 or line 24"_s),
             F8801_Line(26, u"Credit carryforward to %1. Subtract line 25 from line 21"_s.arg(year + 1))}};
}

template <TCreditPageDef (*Def)()>
QWidget* F8801_Make(QWidget* parent)
{
    return new TFmzCreditPage(parent, Def());
}

void F8801_Print(int first, int last)
{
    ClearFedPrintSlots();
    if (!Dm8801)
        return;
    const T8801Form form = Figure8801(*Dm8801, TFmzPage::ReturnYear());
    for (int line = first; line <= last; ++line)
        if (const std::optional<qint64> figure = form.Line(line))
            PutSlot(line, QString::number(*figure));
}

const TFedPrintClass F8801_Class1(u"TFmz88011", &F8801_Make<F8801_Page1>);
const TFedPrintClass F8801_Class2(u"TFmz88012", &F8801_Make<F8801_Page2>);
const TFedPrintDescriptor F8801_Print88011(u"Print88011", [] { return u"TFmz88011"_s; }, &Print88011Print);
const TFedPrintDescriptor F8801_Print88012(u"Print88012", [] { return u"TFmz88012"_s; }, &Print88012Print);

}  // namespace

void Print88011Print(TQoformInfo*) { F8801_Print(1, 15); }
void Print88012Print(TQoformInfo*) { F8801_Print(16, 26); }
