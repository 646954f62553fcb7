#include "modules/corp/pages/Fm1120W_18.h"

#include "modules/corp/pages/CorpColumns.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/corp/core/DmCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers TFm1120W_18 under its class name when this file's statics are initialized.
const TRastinClass RegisteredFm1120W_18 = RegisterCorpClass<TFm1120W_18>(u"TFm1120W_18");

// A worksheet line: what the return gives, the override, the figure used.
TRowDef EstimateLine(const QString& caption, const QString& key, std::optional<TControlDef> calculated,
                     std::optional<TControlDef> override_, TControlDef result)
{
    return CorpColumnsLine(caption, key, {std::move(calculated), std::move(override_), std::move(result)}, {});
}
TRowDef EstimateInstallments(const QString& caption, const QString& key, std::initializer_list<TControlDef> columns)
{
    // Each given column becomes one filled slot, so the four installment columns line up under the
    // worksheet's three and the extra one.
    std::vector<std::optional<TControlDef>> slots(columns.begin(), columns.end());
    return CorpColumnsLine(caption, key, std::move(slots), {});
}
TControlDef EstimateDate(const QString& name, const QString& element)
{
    // A due date is display-only and as wide as an amount column. The element name is turned into
    // a DmCClc path by CorpPath.
    return Edit(name, CorpPath(element)).Chars(kCorpColumnChars).Display();
}

}  // namespace

TFm1120W_18::TFm1120W_18(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm1120W_18"_s);
    setWindowTitle(u"TFm1120W_18"_s);
    BuildPage(this, Page(u"Form 1120-W    Estimated Tax for Corporations"_s, {
        Section(u"Estimated Tax Worksheet"_s, {
            Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)}),
            EstimateLine(QString(), u"Head"_s, Label(u"lbCalculated"_s, u"Calculated:"_s),
                         Label(u"lbOverride"_s, u"Override:"_s), Label(u"lbUsed"_s)),
            EstimateLine(u"1  Taxable income expected in the tax year"_s, u"1"_s,
                         CorpColumnShown(u"seTaxable"_s, u"ceWTaxIncClc"_s), CorpColumnEntry(u"SEdit35"_s, u"ceWTaxIncOvr"_s),
                         CorpColumnShown(u"SEdit11"_s, u"ceWTaxInc"_s)),
            EstimateLine(u"2  Multiply line 1 by 21%"_s, u"2"_s, {}, {}, CorpColumnShown(u"SEdit18"_s, u"ceWTaxClc"_s)),
            EstimateLine(u"3  Tax credits"_s, u"3"_s, {}, {}, CorpColumnEntry(u"SEdit14"_s, u"ceWEstTaxCred"_s)),
            EstimateLine(u"4  Subtract line 3 from line 2"_s, u"4"_s, {}, {},
                         CorpColumnShown(u"SEdit15"_s, u"ceWTaxMinusCred"_s)),
            EstimateLine(u"5  Other taxes"_s, u"5"_s, {}, {}, CorpColumnEntry(u"SEdit16"_s, u"ceWRecapTax"_s)),
            EstimateLine(u"6  Total tax. Add lines 4 and 5"_s, u"6"_s, {}, {},
                         CorpColumnShown(u"SEdit20"_s, u"ceWTaxLessFuel"_s)),
            EstimateLine(u"7  Credit for federal tax paid on fuels (Form 4136)"_s, u"7"_s, {}, {},
                         CorpColumnEntry(u"SEdit21"_s, u"ceWFuelTaxCred"_s)),
            EstimateLine(u"8  Subtract line 7 from line 6.  If < $500, estimate not required"_s, u"8"_s, {}, {},
                         CorpColumnShown(u"SEdit22"_s, u"ceWEstTaxClc"_s)),
            EstimateLine(u"9a  Tax shown on last year's return"_s, u"9a"_s,
                         CorpColumnShown(u"SEdit46"_s, u"ceWPriorYrTaxClc"_s), CorpColumnEntry(u"SEdit47"_s, u"ceWPriorYrTaxOvr"_s),
                         CorpColumnShown(u"SEdit23"_s, u"ceWPriorYrTax"_s)),
            EstimateLine(u"9b  Enter the smaller of line 8 or line 9a (next year's estimated tax)"_s, u"9b"_s,
                         CorpColumnShown(u"SEdit48"_s, u"ceWYrlyPayClc"_s), CorpColumnEntry(u"SEdit49"_s, u"ceWYrlyPayOvr"_s),
                         CorpColumnShown(u"SEdit24"_s, u"ceWYrlyPay"_s)),
        }),
        Section(u"Installments"_s, {
            EstimateInstallments(QString(), u"Cols"_s,
                                 {Label(u"lbInstA"_s, u"(a)"_s), Label(u"lbInstB"_s, u"(b)"_s),
                                  Label(u"lbInstC"_s, u"(c)"_s), Label(u"lbInstD"_s, u"(d)"_s)}),
            EstimateInstallments(u"10  Installment due dates"_s, u"10"_s,
                                 {EstimateDate(u"SEdit25"_s, u"ceWDueDatea"_s), EstimateDate(u"SEdit26"_s, u"ceWDueDateb"_s),
                                  EstimateDate(u"SEdit27"_s, u"ceWDueDatec"_s), EstimateDate(u"SEdit28"_s, u"ceWDueDated"_s)}),
            EstimateInstallments(u"11  Required installments"_s, u"11"_s,
                                 {CorpColumnShown(u"SEdit29"_s, u"ceWInstall1"_s), CorpColumnShown(u"SEdit30"_s, u"ceWInstall2"_s),
                                  CorpColumnShown(u"SEdit31"_s, u"ceWInstall3"_s), CorpColumnShown(u"SEdit32"_s, u"ceWInstall4"_s)}),
            EstimateInstallments(u"      Application of overpayment"_s, u"Ovp"_s,
                                 {CorpColumnShown(u"SEdit50"_s, u"ceWOverpay1"_s), CorpColumnShown(u"SEdit51"_s, u"ceWOverpay2"_s),
                                  CorpColumnShown(u"SEdit52"_s, u"ceWOverpay3"_s), CorpColumnShown(u"SEdit53"_s, u"ceWOverpay4"_s)}),
            EstimateInstallments(u"      Net required installments"_s, u"Net"_s,
                                 {CorpColumnShown(u"SEdit54"_s, u"ceWNet1"_s), CorpColumnShown(u"SEdit55"_s, u"ceWNet2"_s),
                                  CorpColumnShown(u"SEdit56"_s, u"ceWNet3"_s), CorpColumnShown(u"SEdit57"_s, u"ceWNet4"_s)}),
            EstimateInstallments(u"      Quarterly payments override"_s, u"Ovr"_s,
                                 {CorpColumnEntry(u"SEdit58"_s, u"ceWOvr1"_s), CorpColumnEntry(u"SEdit59"_s, u"ceWOvr2"_s),
                                  CorpColumnEntry(u"SEdit60"_s, u"ceWOvr3"_s), CorpColumnEntry(u"SEdit61"_s, u"ceWOvr4"_s)}),
        }),
    }));
    // Every column and heading takes the width of SEdit11's size hint, so changing that edit's
    // definition resizes the whole grid.
    const int width = FindControl<TSEdit>(this, u"SEdit11"_s)->sizeHint().width();
    CorpLineUpColumns(this, width, 0);
    for (const char16_t* heading : {u"lbCalculated", u"lbOverride", u"lbUsed", u"lbInstA", u"lbInstB", u"lbInstC",
                                    u"lbInstD"})
        if (auto* label = FindControl<QLabel>(this, QString::fromUtf16(heading))) {
            // Each heading gets the column width and is aligned right and bottom so it sits over
            // the amounts below it. A heading that is not found is skipped.
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }

    // A refused entry names its line: an override stands beside what it overrides.
    CorpNameFields(this, {
        {u"SEdit35", u"Line 1 Taxable income override"},
        {u"SEdit47", u"Line 9a Tax shown on last year's return override"},
        {u"SEdit49", u"Line 9b Estimated tax override"},
        {u"SEdit14", u"Line 3 Tax credits"},
        {u"SEdit16", u"Line 5 Other taxes"},
        {u"SEdit21", u"Line 7 Credit for federal tax paid on fuels"},
        {u"SEdit58", u"Quarterly payments override, installment (a)"},
        {u"SEdit59", u"Quarterly payments override, installment (b)"},
        {u"SEdit60", u"Quarterly payments override, installment (c)"},
        {u"SEdit61", u"Quarterly payments override, installment (d)"},
    });
}

void TFm1120W_18::PageTurn(QObject* sender)
{
    // Scrolls back to the top before the year label and the base turn run.
    CorpScrollToTop(this);
    // The worksheet is for the season's tax year, whichever return is open.
    if (TaxApi)
        lbYear->setText(TaxApi->GetTaxYear().GetAs4str());
    // The base turn runs last, after the label is already set.
    TPageForm::PageTurn(sender);
}

// Any recalculation started from this page works out the whole corporate return, not just the
// worksheet.
void TFm1120W_18::Recalculate(QObject*) { RecalcCorpReturn(); }
