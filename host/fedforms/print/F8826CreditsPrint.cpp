#include "host/fedforms/print/F8826CreditsPrint.h"

#include "host/fedforms/Dm3800.h"
#include "host/fedforms/Dm8826.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"

using namespace Qt::StringLiterals;

namespace {

QString F8826Credits_Slot() { return TFmzPage::Slot(1); }

TCreditPageDef F8826_Page()
{
    return {u"8826"_s, 2020, u"Form 8826"_s, u"Disabled Access Credit"_s, u"Page 1"_s,
            {CreditAmount(u"1"_s, u"Total eligible access expenditures"_s),
             CreditAmount(u"2"_s, u"Minimum amount: $250"_s),
             CreditAmount(u"3"_s, u"Subtract line 2 from line 1. If zero or less, enter -0-"_s),
             CreditAmount(u"4"_s, u"Maximum amount: $10,000"_s),
             CreditAmount(u"5"_s, u"Enter the smaller of line 3 or line 4"_s),
             CreditAmount(u"6"_s, u"Multiply line 5 by 50% (0.50)"_s),
             CreditAmount(u"7"_s, u"Disabled access credit. Report this amount on Form 3800, Part III"_s,
                          F8826Credits_Slot())}};
}

TCreditPageDef F8846_Page()
{
    return {u"8846"_s, 2020, u"Form 8846"_s,
            u"Credit for Employer Social Security and Medicare Taxes Paid on Certain Employee Tips"_s, u"Page 1"_s,
            {CreditAmount(u"1"_s, u"Tips received by employees for services on which you paid or incurred employer "
                                  u"social security and Medicare taxes during the tax year"_s),
             CreditAmount(u"2"_s, u"Tip income used to meet the minimum wage requirement"_s),
             CreditAmount(u"3"_s, u"Creditable tips. Subtract line 2 from line 1"_s),
             CreditAmount(u"4"_s, u"Multiply line 3 by 7.65% (0.0765)"_s),
             CreditAmount(u"5"_s, u"Credit for employer social security and Medicare taxes paid on certain employee "
                                  u"tips from partnerships and S corporations"_s),
             CreditAmount(u"6"_s, u"Add lines 4 and 5. Report this amount on Form 3800, Part III"_s,
                          u"DmFed.ce8846Credit"_s)}};
}

TCreditPageDef F8881_Page()
{
    return {u"8881"_s, 2023, u"Form 8881"_s,
            u"Credit for Small Employer Pension Plan Startup Costs, Auto-Enrollment, and Military Spouse "
            u"Participation"_s,
            u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Credit for Small Employer Pension Plan Startup Costs"_s),
             CreditNote(u"Qualified startup costs of the eligible employer plan, with the credit from partnerships "
                        u"and S corporations."_s),
             CreditPart(u"Part II"_s, u"Credit for Small Employer Auto-Enrollment"_s),
             CreditNote(u"The eligible automatic contribution arrangement's credit, with the credit from "
                        u"partnerships and S corporations."_s),
             CreditPart(u"Part III"_s, u"Credit for Military Spouse Participation"_s),
             CreditNote(u"The contributions and benefits of military spouses who are employees, with the credit from "
                        u"partnerships and S corporations."_s),
             CreditAmount(QString(), u"Total of the credits of Parts I, II, and III. Report this amount on Form "
                                     u"3800, Part III"_s,
                          F8826Credits_Slot())}};
}

TCreditPageDef F8882_Page()
{
    return {u"8882"_s, 2020, u"Form 8882"_s, u"Credit for Employer-Provided Childcare Facilities and Services"_s,
            u"Page 1"_s,
            {CreditAmount(u"1"_s, u"Qualified childcare facility expenditures paid or incurred, times 25%"_s),
             CreditAmount(u"2"_s, u"Qualified childcare resource and referral expenditures paid or incurred, "
                                  u"times 10%"_s),
             CreditAmount(u"3"_s, u"Credit for employer-provided childcare facilities and services from "
                                  u"partnerships, S corporations, estates, and trusts"_s),
             CreditAmount(u"4"_s, u"Add lines 1 through 3"_s),
             CreditAmount(u"5"_s, u"Enter the smaller of line 4 or $150,000. Report this amount on Form 3800, "
                                  u"Part III"_s,
                          F8826Credits_Slot())}};
}

TCreditPageDef F5884A_Page()
{
    return {u"5884-A"_s, 2021, u"Form 5884-A"_s, u"Employee Retention Credit for Employers Affected by Qualified "
                                                 u"Disasters"_s,
            u"Page 1"_s,
            {CreditPart(u"Part I"_s, u"Employee Retention Credit"_s),
             CreditNote(u"Qualified wages paid or incurred to eligible employees of the qualified disaster zones, "
                        u"times 40%, with the credit from partnerships, S corporations, estates, and trusts."_s),
             CreditAmount(QString(), u"Employee retention credit. Report this amount on Form 3800, Part III"_s,
                          F8826Credits_Slot())}};
}

template <TCreditPageDef (*Def)()>
QWidget* F8826Credits_Make(QWidget* parent)
{
    return new TFmzCreditPage(parent, Def());
}

const TFedPrintClass F8826_Class(u"TFmz8826", &F8826Credits_Make<F8826_Page>);
const TFedPrintClass F8846_Class(u"TFmz8846", &F8826Credits_Make<F8846_Page>);
const TFedPrintClass F8881_Class(u"TFmz8881", &F8826Credits_Make<F8881_Page>);
const TFedPrintClass F8882_Class(u"TFmz8882", &F8826Credits_Make<F8882_Page>);
const TFedPrintClass F5884A_Class(u"TFmz5884A", &F8826Credits_Make<F5884A_Page>);

const TFedPrintDescriptor F8826_Print8826(u"Print8826", &Print8826GetClassName, &Print8826Print);
const TFedPrintDescriptor F8846_Print8846(u"Print8846", &Print8846GetClassName);
const TFedPrintDescriptor F8881_Print8881(u"Print8881", &Print8881GetClassName, &Print8881Print);
const TFedPrintDescriptor F8882_Print8882(u"Print8882", [] { return u"TFmz8882"_s; }, &Print8882Print);
const TFedPrintDescriptor F5884A_Print5884A(u"Print5884A", &Print5884AGetClassName, &Print5884APrint);

}  // namespace

QString Print8826GetClassName() { return u"TFmz8826"_s; }
QString Print8846GetClassName() { return u"TFmz8846"_s; }
QString Print8881GetClassName() { return u"TFmz8881"_s; }
QString Print5884AGetClassName() { return u"TFmz5884A"_s; }

void Print8826Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm8826)
        PutEither(1, Dm8826->ce8826Credit, Dm8826->ce8826CreditEntered);
}

void Print8881Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm3800)
        PutEither(1, Dm3800->ce8881Credit, Dm3800->ce8881CreditEntered);
}

void Print8882Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm3800)
        PutEither(1, Dm3800->ce8882Credit, Dm3800->ce8882CreditEntered);
}

void Print5884APrint(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (Dm3800)
        PutEither(1, Dm3800->ce5884ACredit, Dm3800->ce5884ACreditEntered);
}
