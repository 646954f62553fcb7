#include "host/fedforms/print/F1125Print.h"

#include "host/fedforms/Dm1125A.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Each class entry pairs a page class name with a factory that builds the page on the given
// parent; the name must match the class string that the descriptor and PrintPrepare1125E hand out.
const TFedPrintClass F1125_AClass(u"TFmz1125A", [](QWidget* parent) -> QWidget* { return new TFmz1125A(parent); });
const TFedPrintClass F1125_EClass(u"TFmz1125E", [](QWidget* parent) -> QWidget* { return new TFmz1125E(parent); });

// Binds the name Print1125A to a function answering the TFmz1125A class and to Print1125APrint as
// that page's print event.
const TFedPrintDescriptor F1125_Print1125A(u"Print1125A", [] { return u"TFmz1125A"_s; }, &Print1125APrint);

// The revision of November 2024 serves the 2024 returns.
constexpr int F1125_ALayoutYear = 2024;
// The revision of October 2016 is still the form.
constexpr int F1125_ELayoutYear = 2016;

// Base description of the 1125-E pages, and the name the error cites when the print event has no
// sender.
const QString F1125_EDescription = u"Form 1125-E"_s;

// Prefixes the module name, so u"ce1125ALine6" becomes "Dm1125A.ce1125ALine6", the calc path the
// page's element is later found by.
QString F1125_A(const char16_t* name) { return u"Dm1125A."_s + QString::fromUtf16(name); }


}  // namespace

TFmz1125A::TFmz1125A(QWidget* parent)
    : TFmzPage(parent, u"1125-A"_s, F1125_ALayoutYear, u"Form 1125-A"_s, u"Cost of Goods Sold"_s, u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Columns(1, 112);
    l.Amount(u"1"_s, u"Inventory at beginning of year"_s, F1125_A(u"ce1125AInvBegin"));
    l.Amount(u"2"_s, u"Purchases"_s, F1125_A(u"ce1125APurchases"));
    l.Amount(u"3"_s, u"Cost of labor"_s, F1125_A(u"ce1125ALabor"));
    l.Amount(u"4"_s, u"Additional section 263A costs (attach schedule)"_s, F1125_A(u"ce1125ALine4"));
    l.Amount(u"5"_s, u"Other costs (attach schedule)"_s, F1125_A(u"ce1125ALine5"));
    l.Amount(u"6"_s, u"Total. Add lines 1 through 5"_s, F1125_A(u"ce1125ALine6"));
    l.Amount(u"7"_s, u"Inventory at end of year"_s, F1125_A(u"ce1125AInvEnd"));
    l.Amount(u"8"_s, u"Cost of goods sold. Subtract line 7 from line 6. Enter here and on Form 1120, page 1, "
                     u"line 2, or the appropriate line of your tax return"_s,
             F1125_A(u"ce1125ACOGS"));
    l.Lines(u"9a"_s, u"Check all methods used for valuing closing inventory:"_s, {});
    l.Check(u"(i)"_s, u"Cost"_s, F1125_A(u"ce1125AMethodCost"));
    l.Check(u"(ii)"_s, u"Lower of cost or market"_s, F1125_A(u"ce1125AMethodLowerCost"));
    l.Check(u"(iii)"_s, u"Other (specify method used and attach explanation)"_s, F1125_A(u"ce1125AMethodOther"));
    l.Text(QString(), u"Method used"_s, F1125_A(u"ce1125AMethodOtherDesc"), 48);
    // The form of an earlier year asks neither the small business methods
    // nor the LIFO reserve.
    const bool revised = ReturnYear() >= F1125_ALayoutYear;
    if (revised) {
        l.Note(u"For certain small business taxpayers, alternative methods of accounting for inventories:"_s);
        l.Check(u"(iv)"_s, u"Non-incidental materials and supplies method"_s,
                F1125_A(u"ce1125AMethodNonIncidental"));
        l.Check(u"(v)"_s, u"AFS method"_s, F1125_A(u"ce1125AMethodAFS"));
        l.Check(u"(vi)"_s, u"Non-AFS method"_s, F1125_A(u"ce1125AMethodNonAFS"));
    }
    l.Check(u"b"_s, u"Check if there was a writedown of subnormal goods"_s, F1125_A(u"ce1125ASubnormalGoods"));
    l.Check(u"c"_s, u"Check if the LIFO inventory method was adopted this tax year for any goods (if checked, attach "
                    u"Form 970)"_s,
            F1125_A(u"ce1125ALIFOAdopted"));
    // The label is d(i) only when d(ii) follows it. The figure comes from a slot rather than from
    // the module, because Print1125APrint picks between amount and percentage.
    l.Number(revised ? u"d(i)"_s : u"d"_s,
             u"If the LIFO inventory method was used for this tax year, enter amount of closing inventory "
             u"figured under LIFO"_s,
             Slot(LIFOInventorySlot));
    if (revised)
        l.Number(u"d(ii)"_s, u"Enter amount of the closing LIFO reserve"_s, Slot(LIFOReserveSlot));
    l.YesNo(u"e"_s, u"If property is produced or acquired for resale, do the rules of section 263A apply to the "
                    u"entity?"_s,
            F1125_A(u"ce1125ASec263ARules"));
    l.YesNo(u"f"_s, u"Was there any change in determining quantities, cost, or valuations between opening and "
                    u"closing inventory? If \"Yes,\" attach explanation"_s,
            F1125_A(u"ce1125AInvChange"));
    BoldAll();
}

TFmz1125E::TFmz1125E(QWidget* parent)
    : TFmzPage(parent, u"1125-E"_s, F1125_ELayoutYear, u"Form 1125-E"_s, u"Compensation of Officers"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    l.Note(u"Note: Complete Form 1125-E only if total receipts are $500,000 or more."_s);
    l.Table(u"1"_s, u"Compensation of officers"_s,
            {{u"(a) Name of officer"_s, 232},
             {u"(b) Social security\nnumber"_s, 104},
             {u"(c) Percent of time\ndevoted to business"_s, 92, TColumn::ckNumber},
             {u"Percent of stock owned\n(d) Common"_s, 92, TColumn::ckNumber},
             {u"\n(e) Preferred"_s, 84, TColumn::ckNumber},
             {u"(f) Amount of\ncompensation"_s, 118, TColumn::ckAmount}});
    for (int row = 0; row < Rows; ++row) {
        QStringList calcs;
        for (int column = 0; column < csColumns; ++column)
            calcs << Slot(RowSlot(row, TColumnSlot(column)));
        l.Row(calcs);
    }
    l.Skip(4);
    l.Columns(1, 118);
    l.Amount(u"2"_s, u"Total compensation of officers"_s, Slot(Line2Slot));
    l.Amount(u"3"_s, u"Compensation of officers claimed on Form 1125-A or elsewhere on return"_s, Slot(Line3Slot));
    l.Amount(u"4"_s, u"Subtract line 3 from line 2. Enter the result here and on Form 1120, page 1, line 12 or "
                     u"the appropriate line of your tax return"_s,
             Slot(Line4Slot));
    BoldAll();
}

namespace {

// Line 9d takes the amount (with its thousands separators: the box takes a
// percentage as well, so it is no amount box), or the percentage the
// preparer gave in its place.
void F1125_LIFOFigure(int slot, const ICalcElement* amount, const ICalcElement* percent)
{
    // The amount wins when both are given. A percentage gets exactly one % sign, so "62.5" and
    // "62.5%" both print as "62.5%". When both are blank, the slot keeps the empty value
    // ClearFedPrintSlots left.
    if (!amount->Text().trimmed().isEmpty())
        PutSlot(slot, FormatAmount(amount->Text().trimmed()));
    else if (const QString rate = percent->Text().trimmed(); !rate.isEmpty())
        PutSlot(slot, rate.endsWith(u'%') ? rate : rate + u'%');
}

}  // namespace

void Print1125APrint(TQoformInfo*)
{
    ClearFedPrintSlots();
    if (!Dm1125A)
        return;
    F1125_LIFOFigure(TFmz1125A::LIFOInventorySlot, Dm1125A->ce1125ALIFOInventory, Dm1125A->ce1125ALIFOInventoryPct);
    F1125_LIFOFigure(TFmz1125A::LIFOReserveSlot, Dm1125A->ce1125ALIFOReserve, Dm1125A->ce1125ALIFOReservePct);
}

void PrintPrepare1125E(std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    // A missing module counts as no officers.
    const int officers = Dm1125A ? Dm1125A->so1125E->RowCount() : 0;
    // The blank form lists nobody and figures no total.
    AddListPages(officers, TFmz1125E::Rows, F1125_EDescription, u"Compensation of Officers"_s, u"TFmz1125E"_s,
                 &Print1125EPrint, linkForm);
}

void Print1125EPrint(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    // A null sender stands for the first page.
    const int page = sender ? sender->PageParam : 0;
    const int officers = Dm1125A ? Dm1125A->so1125E->RowCount() : 0;
    // Page p covers schedule rows p·20 to p·20+19; with 22 officers, page 1 starts at row 20 and
    // lists two.
    const int first = page * TFmz1125E::Rows;
    // A page whose officers have gone must not go out as if there were none.
    if (page < 0 || first >= officers)
        throw Exception(u"The officers printed on \"%1\" are no longer in the return"_s.arg(
            sender ? sender->Description : F1125_EDescription));
    TCalcSchedule& table = *Dm1125A->so1125E;
    // Columns before csCompensation are copied as trimmed text, so an unanswered preferred share
    // stays blank instead of 0; compensation goes through PutAmount. OfficerColumns() must list
    // the schedule's columns in TColumnSlot order.
    for (int k = 0; k < TFmz1125E::Rows && first + k < officers; ++k) {
        for (int column = 0; column < TFmz1125E::csCompensation; ++column)
            PutSlot(TFmz1125E::RowSlot(k, TFmz1125E::TColumnSlot(column)),
                    table.GetSchItem(first + k, TDm1125A::OfficerColumns().at(column))->Text().trimmed());
        PutAmount(TFmz1125E::RowSlot(k, TFmz1125E::csCompensation),
                  table.GetSchItem(first + k, TDm1125A::OfficerColumns().at(TFmz1125E::csCompensation)));
    }
    // The totals of every officer go on the form the return's line 12 cites;
    // the further pages continue its list.
    if (page == 0) {
        PutAmount(TFmz1125E::Line2Slot, Dm1125A->ce1125ELine2);
        PutAmount(TFmz1125E::Line3Slot, Dm1125A->ce1125ELine3);
        PutAmount(TFmz1125E::Line4Slot, Dm1125A->ce1125ELine4);
    }
}
