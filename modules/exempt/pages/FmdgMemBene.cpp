/*
 * A totals dialog for member benefits. Death and unemployment amounts, three described "Other"
 * lines and a display-only total are all bound to DmNClc elements, and CalcMemBene recomputes the
 * total on show and after each entry.
 */
#include "modules/exempt/pages/FmdgMemBene.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

TfmdgMemBene::TfmdgMemBene(QWidget* parent) : TTotalsDialog(parent, [] { DmNClc->CalcMemBene(); }, u"SEdit9"_s)
{
    setObjectName(u"TfmdgMemBene"_s);
    setWindowTitle(u"Benefits Paid to or for Members"_s);
    HelpContext = 84;
    InsContext = 9017;
    const QString dm = u"DmNClc."_s;
    // The number n picks the element pair. For example, other(2, "SEdit3", "SEdit4") binds
    // ceMemBeneDesc2 and ceMemBeneAmount2.
    const auto other = [&dm](int n, const QString& description, const QString& amount) {
        return Row(u"Other:"_s, {Edit(description, dm + u"ceMemBeneDesc%1"_s.arg(n)).Length(27),
                                 Amount(amount, dm + u"ceMemBeneAmount%1"_s.arg(n))});
    };
    BuildPage(this, Page(u"Benefits Paid to or for Members"_s, {Section(QString(), {
        Row(u"Death, sickness, hospitalization, or disability:"_s,
            {Label(u"lbPad1"_s), Amount(u"SEdit9"_s, dm + u"ceMemBeneDeath"_s)}),
        Row(u"Unemployment compensation:"_s,
            {Label(u"lbPad2"_s), Amount(u"SEdit10"_s, dm + u"ceMemBeneUnemploy"_s)}),
        other(1, u"SEdit1"_s, u"SEdit2"_s),
        other(2, u"SEdit3"_s, u"SEdit4"_s),
        other(3, u"SEdit5"_s, u"SEdit6"_s),
        Row(u"Total:"_s, {Label(u"lbPad3"_s), Amount(u"SEdit7"_s, dm + u"ccMemBeneTot"_s).Display()}),
        Row(Buttons(this)),
    })}));
    // The amounts stand in one column under the descriptions' width.
    const int width = FindControl<TSEdit>(this, u"SEdit1"_s)->sizeHint().width();
    // Each empty pad label takes the place of a description in the rows that have none.
    for (const QString& pad : {u"lbPad1"_s, u"lbPad2"_s, u"lbPad3"_s})
        FindControl<QLabel>(this, pad)->setFixedWidth(width);
}
