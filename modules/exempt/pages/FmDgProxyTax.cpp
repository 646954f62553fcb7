#include "modules/exempt/pages/FmDgProxyTax.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/pages/T990Pages.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

TFmDgProxyTax::TFmDgProxyTax(QWidget* parent) : T990TDialog(parent)
{
    setObjectName(u"TFmDgProxyTax"_s);
    setWindowTitle(u"Proxy Tax"_s);
    HelpContext = 0;
    BuildPage(this, Page(QString(), {Section(u"Proxy Tax"_s, {
        Row(u"1  Dues, assessments, and similar amounts received"_s, {T990Money(u"SEdit1"_s, u"cePrxDues"_s)}),
        Row(u"2  Lobbying and political expenditures paid or incurred"_s, {T990Money(u"SEdit2"_s, u"cePrxLobby"_s)}),
        Row(u"3  Dues declared nondeductible in notices to members"_s, {T990Money(u"SEdit3"_s, u"cePrxNondeduc"_s)}),
        Row(u"4  Line 1 - Line 3"_s, {T990Shown(u"SEdit4"_s, u"cePrxSubtract1"_s)}),
        Row(u"5  Line 2 - Line 3"_s, {T990Shown(u"SEdit5"_s, u"cePrxSubtract2"_s)}),
        Row(u"6  Enter the smaller of line 4 (if entered) or line 5"_s, {T990Shown(u"SEdit6"_s, u"cePrxSmaller1"_s)}),
        Row(u"7  Proxy tax rate"_s, {Edit(u"SEdit8"_s, T990Path(u"cePrxRate"_s)).Display().Chars(8)}),
        Row(u"8  Proxy tax"_s, {T990Shown(u"SEdit7"_s, u"cePrxTaxClc"_s)}),
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { bbOKClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { bbCancelClick(); })}),
    })}));
}

// Saving at creation, before any edit, captures the entries as they stood when the dialog opened.
void TFmDgProxyTax::QoDialogCreate() { SaveForCancel(); }

