/*
 * Builds the single page of Form 8995 and fills the lines the form combines. The page class and a
 * print descriptor are registered by name, and the descriptor pairs the page with Print8995Print
 * as its print event. The page layout binds each line either to a module element, named "Dm8995."
 * plus the element, or to a numbered print slot. Print8995Print fills those slots from
 * Figures8995, which derives the net, component, pre-limit and capital-gain lines, and from
 * Loss8995, which shows the carryforwards as negative amounts.
 */
#include "host/fedforms/print/F8995Print.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

// Lets the page be created from its class name "TFmz8995".
const TFedPrintClass F8995_PageClass(u"TFmz8995", [](QWidget* parent) -> QWidget* { return new TFmz8995(parent); });
// Ties the "Print8995" descriptor to the page class and to Print8995Print as its print function.
const TFedPrintDescriptor F8995_Print8995(u"Print8995", [] { return u"TFmz8995"_s; }, &Print8995Print);

// For example, ce8995QBI becomes "Dm8995.ce8995QBI", the name the tests read page values by.
QString F8995_Element(const char16_t* name) { return u"Dm8995."_s + QString::fromUtf16(name); }

}  // namespace

TFmz8995::TFmz8995(QWidget* parent)
    : TFmzPage(parent, u"8995 p1"_s, 2020, u"Form 8995"_s,
               u"Qualified Business Income Deduction Simplified Computation"_s, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Columns(1, 112);
    l.Lines(u"1"_s, u"Trade, business, or aggregation name, taxpayer identification number and qualified business "
                    u"income or (loss) of each: see the total on line 2"_s,
            {});
    l.InnerAmounts(u"2"_s, u"Total qualified business income or (loss). Combine lines 1i through 1v, column (c)"_s,
                   {F8995_Element(u"ce8995QBI")});
    l.InnerAmounts(u"3"_s, u"Qualified business net (loss) carryforward from the prior year"_s, {Slot(s8995Line3)});
    l.InnerAmounts(u"4"_s, u"Total qualified business income. Combine lines 2 and 3. If zero or less, enter -0-"_s,
                   {Slot(s8995Line4)});
    l.Amount(u"5"_s, u"Qualified business income component. Multiply line 4 by 20% (0.20)"_s, Slot(s8995Line5));
    l.InnerAmounts(u"6"_s, u"Qualified REIT dividends and publicly traded partnership (PTP) income or (loss) (see "
                           u"instructions)"_s,
                   {F8995_Element(u"ce8995REIT")});
    l.InnerAmounts(u"7"_s, u"Qualified REIT dividends and qualified PTP (loss) carryforward from the prior year"_s,
                   {Slot(s8995Line7)});
    l.InnerAmounts(u"8"_s, u"Total qualified REIT dividends and PTP income. Combine lines 6 and 7. If zero or less, "
                           u"enter -0-"_s,
                   {Slot(s8995Line8)});
    l.Amount(u"9"_s, u"REIT and PTP component. Multiply line 8 by 20% (0.20)"_s, Slot(s8995Line9));
    l.Amount(u"10"_s, u"Qualified business income deduction before the income limitation. Add lines 5 and 9"_s,
             Slot(s8995Line10));
    l.InnerAmounts(u"11"_s, u"Taxable income before qualified business income deduction (see instructions)"_s,
                   {F8995_Element(u"ce8995TaxableIncome")});
    l.InnerAmounts(u"12"_s, u"Enter your net capital gain, if any, increased by any qualified dividends (see "
                            u"instructions)"_s,
                   {F8995_Element(u"ce8995NetCapGain")});
    l.InnerAmounts(u"13"_s, u"Subtract line 12 from line 11. If zero or less, enter -0-"_s, {Slot(s8995Line13)});
    l.Amount(u"14"_s, u"Income limitation. Multiply line 13 by 20% (0.20)"_s, F8995_Element(u"ce8995IncomeLimit"));
    l.Amount(u"15"_s, u"Qualified business income deduction. Enter the smaller of line 10 or line 14. Also enter "
                      u"this amount on the applicable line of your return (see instructions)"_s,
             F8995_Element(u"ce8995Deduction"));
    l.Amount(u"16"_s, u"Total qualified business (loss) carryforward. Combine lines 2 and 3. If greater than zero, "
                      u"enter -0-"_s,
             Slot(s8995Line16));
    l.Amount(u"17"_s, u"Total qualified REIT dividends and PTP (loss) carryforward. Combine lines 6 and 7. If "
                      u"greater than zero, enter -0-"_s,
             Slot(s8995Line17));
    BoldAll();
}

// The Any flag is kept when the amount is negated, so a stored 10,000 prints "-10000" and an empty
// element prints empty rather than "-0".
QString Loss8995(const ICalcElement* positive)
{
    TFigure loss = TFigure::Of(positive);
    return TFigure(-loss.Amount, loss.Any).Text();
}

T8995Figures Figures8995(const TDm8995& q)
{
    T8995Figures f;
    const auto component = [](const ICalcElement* income, const ICalcElement* loss, TFigure& net, TFigure& fifth) {
        net = TFigure::Of(income);
        net.Subtract(loss);
        net = net.NotBelowZero();
        fifth = TFigure(PercentOf(net.Amount, 20), net.Any);
    };
    component(q.ce8995QBI, q.ce8995QBILossCO, f.QBINet, f.QBIComponent);
    component(q.ce8995REIT, q.ce8995REITLossCO, f.REITNet, f.REITComponent);
    f.BeforeLimit = f.QBIComponent;
    f.BeforeLimit.Add(f.REITComponent);
    f.AboveCapGain = TFigure::Of(q.ce8995TaxableIncome);
    f.AboveCapGain.Subtract(q.ce8995NetCapGain);
    f.AboveCapGain = f.AboveCapGain.NotBelowZero();
    return f;
}

// The slots are cleared first so a previous print's figures never remain. With no module the page
// prints with its slots empty. The sender is not used.
void Print8995Print(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm8995)
        return;
    const TDm8995& q = *Dm8995;
    PutSlot(s8995Line3, Loss8995(q.ce8995QBILossCO));
    PutSlot(s8995Line7, Loss8995(q.ce8995REITLossCO));
    const T8995Figures f = Figures8995(q);
    PutSlot(s8995Line4, f.QBINet.Text());
    PutSlot(s8995Line5, f.QBIComponent.Text());
    PutSlot(s8995Line8, f.REITNet.Text());
    PutSlot(s8995Line9, f.REITComponent.Text());
    PutSlot(s8995Line10, f.BeforeLimit.Text());
    PutSlot(s8995Line13, f.AboveCapGain.Text());
    // The next-year carryforwards come from the module's own elements, not from Figures8995.
    PutSlot(s8995Line16, Loss8995(q.ce8995QBILossNext));
    PutSlot(s8995Line17, Loss8995(q.ce8995REITLossNext));
}
