#include "host/fedforms/print/F7205Print.h"

#include "host/fedforms/Dm7205.h"
#include "host/runtime/calc/CalcElement.h"

using namespace Qt::StringLiterals;

namespace {

const TFedPrintClass F7205_Class(u"TFmz7205", [](QWidget* parent) -> QWidget* { return new TFmz7205(parent); });

// The buildings the form's rows A to D name.
const QString F7205_Rows = u"ABCD"_s;

}  // namespace

TFmz7205::TFmz7205(QWidget* parent)
    : TFmzPage(parent, u"7205"_s, 2023, u"Form 7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s,
               u"Page 1"_s)
{
    TPrintLayout l(*this);
    NameAndEIN(l);
    // The module keeps no answer to who claims the deduction: the print
    // event leaves both boxes empty.
    l.Checks(QString(), u"Claiming deduction as (check one):"_s,
             {{u"Building owner"_s, Slot(1)}, {u"Designer of energy efficient property (EEP)"_s, Slot(2)}});

    l.Part(u"Part I"_s, u"Building and EEP Information"_s);
    l.Table(u"1"_s, u"Buildings whose energy efficient property was placed in service this year"_s,
            {{u"(a) Address of building"_s, 168},
             {u"(b) Date EEP\nplaced in service"_s, 70},
             {u"(c) Energy savings\nor EUI reduction %"_s, 78, TColumn::ckNumber},
             {u"(d) Increased\namount criteria met"_s, 70, TColumn::ckBox},
             {u"(e) EEBRP under a\nretrofit plan"_s, 70, TColumn::ckBox},
             {u"(f) Potential amount\nper square foot"_s, 78, TColumn::ckAmount},
             {u"(g) Building\nsquare footage"_s, 70, TColumn::ckNumber},
             {u"(h) Potential\nsection 179D amount"_s, 96, TColumn::ckAmount}});
    LetteredRows(l, F7205_Rows);

    l.Part(u"Part II"_s, u"Computation of Energy Efficient Commercial Buildings Deduction Amount"_s);
    l.Table(u"2"_s, u"Columns (a) to (f)"_s,
            {{u"(a) Per square foot\namount claimed\nin prior years"_s, 120, TColumn::ckAmount},
             {u"(b) The maximum\namount allowed less\ncolumn 2(a)"_s, 120, TColumn::ckAmount},
             {u"(c) 2(b) is at least\ncolumn 1(f)"_s, 90, TColumn::ckBox},
             {u"(d) If 2(c) is checked,\namount from 1(h)"_s, 130, TColumn::ckAmount},
             {u"(e) 2(b) is less\nthan column 1(f)"_s, 90, TColumn::ckBox},
             {u"(f) If 2(e) is checked,\n2(b) times 1(g)"_s, 130, TColumn::ckAmount}});
    LetteredRows(l, F7205_Rows);
    l.Table(QString(), u"Columns (g) to (j)"_s,
            {{u"(g) Cost of EEP placed\nin service during\nthe tax year"_s, 170, TColumn::ckAmount},
             {u"(h) The greater of\ncolumn 2(d) or 2(f)"_s, 170, TColumn::ckAmount},
             {u"(i) The lesser of\ncolumn 2(g) or 2(h)"_s, 170, TColumn::ckAmount},
             {u"(j) Designers: the\ndeduction allocated to you"_s, 170, TColumn::ckAmount}});
    LetteredRows(l, F7205_Rows);
    l.Skip(2);
    l.Columns(1, 112);
    l.Amount(u"3"_s, u"Energy efficient commercial buildings deduction. Add the amounts in column 2(i) (or, for "
                     u"designers, column 2(j)). Enter here and on the appropriate line of your return"_s,
             u"Dm7205.ce7205Deduction"_s);
    BoldAll();
}

void PrintPrepare7205(bool all)
{
    if (!Dm7205 || (!all && Dm7205->ce7205Deduction->IsEmpty()))
        return;
    AddFormCopy(u"7205"_s, u"Energy Efficient Commercial Buildings Deduction"_s, u"TFmz7205"_s, &Print7205Print);
}

void Print7205Print(TQoformInfo*) { ClearFedPrintSlots(); }
