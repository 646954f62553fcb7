/*
 * Builds the Form 990-W page from declarative row definitions, binding each control to an element
 * reached through T990Path. The tax lines alternate between editable entries and display-only
 * results. The four instalment columns are generated with the letters A to D appended to each
 * element name. When the page is activated it sets the year label and raises a recalculation.
 * Recalculate then re-runs the whole DmNClc calculation.
 */
#include "modules/exempt/pages/Fm990W.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/pages/T990Pages.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page under the name "TFm990W" with a factory that builds it on a given parent.
const TVelmoClass RegisteredFm990W(u"TFm990W", [](QWidget* parent) -> QWidget* { return new TFm990W(parent); });

// Entries are whole dollars, shown with separators.
TControlDef Entry(int n, const QString& element)
{
    // Control names are "SEdit" plus the line number. Entry(1, "ceWTaxableInc") gives an editable
    // SEdit1 bound to that element.
    return Amount(u"SEdit"_s + QString::number(n), T990Path(element)).Chars(kT990AmountChars);
}
// Same as Entry, but marked Display so the preparer cannot type over the calculated result.
TControlDef ShownEntry(int n, const QString& element)
{
    return Amount(u"SEdit"_s + QString::number(n), T990Path(element)).Display().Chars(kT990AmountChars);
}
}  // namespace

TFm990W::TFm990W(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990W"_s);
    setWindowTitle(u"TFm990W"_s);
    HelpContext = 47;
    InsContext = 9052;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    std::vector<TControlDef> heads;
    for (const QString& head : {u"(a)"_s, u"(b)"_s, u"(c)"_s, u"(d)"_s})
        heads.push_back(StatementColumns::Heading(head));
    // Due dates take SEdit13 to SEdit16, following the twelve tax lines, and bind to ceWDueDateA
    // through ceWDueDateD.
    std::vector<TControlDef> dueDates;
    for (int i = 0; i < 4; ++i)
        dueDates.push_back(Edit(u"SEdit"_s + QString::number(13 + i), T990Path(u"ceWDueDate"_s + QChar(u'A' + i)))
                               .Display()
                               .Chars(kT990AmountChars));
    // Builds one row of four instalment controls, numbered first to first+3. For example,
    // byInstalment(17, "ceWInst", "Clc", false) gives display-only SEdit17 to SEdit20 bound to
    // ceWInstAClc to ceWInstDClc. The four calls below continue the numbering at 21, 25 and 29, so
    // every control name stays distinct.
    const auto byInstalment = [](int first, const QString& prefix, const QString& suffix, bool entry) {
        std::vector<TControlDef> controls;
        for (int i = 0; i < 4; ++i) {
            const QString element = prefix + QChar(u'A' + i) + suffix;
            controls.push_back(entry ? Entry(first + i, element) : ShownEntry(first + i, element));
        }
        return controls;
    };

    BuildPage(this, Page(u"Form 990-W    Estimated Tax on Unrelated Business Taxable Income for Tax-Exempt "
                         u"Organizations"_s, {
        Section(QString(), {Row({Label(u"lbYear"_s).To(&lbYear)})}),
        Section(u"Tax Computation"_s, {
            Row(u"1  Unrelated business taxable income expected in the tax year"_s, {Entry(1, u"ceWTaxableInc"_s)}),
            Row(u"2  Tax on the amount on line 1"_s, {ShownEntry(2, u"ceWTax"_s)}),
            Row(u"3  Alternative minimum tax"_s, {Entry(3, u"ceWAltMin"_s)}),
            Row(u"4  Total (Add lines 2 and 3)"_s, {ShownEntry(4, u"ceWTotalTax"_s)}),
            Row(u"5  Estimated tax credits"_s, {Entry(5, u"ceWEstTaxCred"_s)}),
            Row(u"6  Balance (Subtract line 5 from line 4)"_s, {ShownEntry(6, u"ceWBalance"_s)}),
            Row(u"7  Other taxes"_s, {Entry(7, u"ceWOthTaxes"_s)}),
            Row(u"8  Total (Add lines 6 and 7)"_s, {ShownEntry(8, u"ceWTaxOutstanding"_s)}),
            Row(u"9  Credit for Federal tax paid on fuels"_s, {Entry(9, u"ceWFuelCredit"_s)}),
            Row(u"10a  Subtract line 9 from line 8. (If less than $500, estimated payments not required)"_s,
                {ShownEntry(10, u"ceWEstTaxClc"_s)}),
            Row(u"10b  Enter the tax shown on last year's return"_s, {Entry(11, u"ceWPriorTax"_s)}),
            Row(u"10c  Next year's Estimated Tax.  Enter the smaller of 10a or 10b"_s,
                {ShownEntry(12, u"ceWEstTax"_s)}),
        }),
        Section(u"Installments"_s, {
            Row(QString(), heads),
            Row(u"11  Installment due dates"_s, dueDates),
            Row(u"12  Required installments:   Calculated:"_s, byInstalment(17, u"ceWInst"_s, u"Clc"_s, false)),
            Row(u"      Override:"_s, byInstalment(21, u"ceWInst"_s, u"Ovr"_s, true)),
            Row(u"13  Overpayment"_s, byInstalment(25, u"ceWOverpay"_s, QString(), false)),
            Row(u"14  Payment due (ln 12 - ln 13)"_s, byInstalment(29, u"ceWAmountDue"_s, QString(), false)),
        }),
    }));
    // Each instalment's heading stands over its column.
    StatementColumns::LineUp(this);
}

// Attaches the magnifying-glass helper created in the constructor once the page exists.
void TFm990W::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// The worksheet is next year's: its heading is the program's tax year.
void TFm990W::DoActivate()
{
    // Without a TaxApi the year label is cleared rather than left holding a previous value.
    lbYear->setText(TaxApi ? TaxApi->GetTaxYear().GetAs4str() : QString());
    RaiseRecalculate(this);
}

// The sender is ignored: every recalculation request reruns the full calculation. It does nothing
// when no DmNClc is loaded.
void TFm990W::Recalculate(QObject*)
{
    if (DmNClc)
        DmNClc->RecalcAll();
}
