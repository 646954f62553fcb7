// Form 8879-C of the return years before 2022: the return's figures, the
// officer's authorization of the ERO and the ERO's EFIN and PIN.
#include "modules/corp/print/CzM3Print.h"

#include "host/runtime/print/PrintElements.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const TRastinClass RegisteredFmCz8879C = RegisterCorpClass<TFmCz8879C>(u"TFmCz8879C");

QString Cz8879_C(const char16_t* name) { return u"dmCClc."_s + QString::fromUtf16(name); }
QString Cz8879_S(int n) { return u"DmCommon.cePrint"_s + QString::number(n); }

using Cz8879_TField = TPrintLayout::TField;
Cz8879_TField Cz8879_Value(const QString& caption, const QString& calc, int chars)
{
    return {caption, calc, chars, Cz8879_TField::fkText};
}
Cz8879_TField Cz8879_Say(const QString& text) { return {text, QString()}; }

}  // namespace

TFmCz8879C::TFmCz8879C(QWidget* parent)
    : TPrintPageForm(parent)
{
    SetScrollBack(u"8879-C"_s, u"2021"_s);
    SetHeader(u"Form 8879-C"_s, u"IRS e-file Signature Authorization for Form 1120"_s, u"Page 1"_s);
    TPrintLayout l(*this);

    // The tax year prints as the return keeps it, never in bold.
    const std::vector<TQoElement*> year =
        l.Fields(QString(), {Cz8879_Value(u"For calendar year, or tax year beginning"_s, Cz8879_C(u"cePg1FYBegin"), 5),
                             Cz8879_Value(u", ending"_s, Cz8879_C(u"cePg1FYEndMo"), 5),
                             Cz8879_Value(u", 20"_s, Cz8879_C(u"cePg1FYEndYr"), 2)});
    l.Fields(QString(), {Cz8879_Value(u"Name of corporation"_s, Cz8879_C(u"cePg1Name"), 36),
                         Cz8879_Value(u"Employer identification number"_s, Cz8879_C(u"cePg1EIN"), 11)});

    l.Part(u"Part I"_s, u"Tax Return Information (Whole dollars only)"_s);
    l.Columns(1, 120);
    l.Amount(u"1"_s, u"Total income (Form 1120, line 11)"_s, Cz8879_C(u"cePg1TotIncome"));
    l.Amount(u"2"_s, u"Taxable income (Form 1120, line 30)"_s, Cz8879_C(u"cePg1TaxableIncome"));
    l.Amount(u"3"_s, u"Total tax (Form 1120, line 31)"_s, Cz8879_C(u"cePg1Tax"));
    l.Amount(u"4"_s, u"Amount owed (Form 1120, line 35)"_s, Cz8879_C(u"cePg1TaxDue"));
    l.Amount(u"5"_s, u"Overpayment (Form 1120, line 36)"_s, Cz8879_C(u"cePg1Overpayment"));

    l.Part(u"Part II"_s, u"Declaration and Signature Authorization of Officer"_s);
    l.Note(u"Under penalties of perjury, I declare that I am an officer of the above corporation and that I have "
           u"examined a copy of the corporation's electronic income tax return and accompanying schedules and "
           u"statements, and to the best of my knowledge and belief, it is true, correct, and complete. I consent "
           u"to allow my electronic return originator (ERO), transmitter, or intermediate service provider to send "
           u"the corporation's return to the IRS and to receive from the IRS an acknowledgement of receipt or "
           u"reason for rejection of the transmission."_s);
    l.Check(QString(), u"I authorize the ERO firm below to enter my PIN as my signature on the corporation's "
                       u"electronically filed income tax return"_s,
            Cz8879_S(1));
    l.Fields(QString(), {Cz8879_Value(u"ERO firm name"_s, Cz8879_S(2), 36),
                         Cz8879_Value(u"Officer's PIN"_s, Cz8879_S(3), 5)});
    l.Skip(8);
    l.Fields(QString(), {Cz8879_Say(u"Officer's signature  ______________________________"_s),
                         Cz8879_Value(u"Date"_s, Cz8879_S(16), 10), Cz8879_Value(u"Title"_s, Cz8879_S(14), 26)});

    l.Part(u"Part III"_s, u"Certification and Authentication"_s);
    l.Text(QString(), u"ERO's EFIN/PIN: the six-digit EFIN followed by the five-digit self-selected PIN"_s,
           Cz8879_S(5), 11);
    l.Note(u"I certify that the above numeric entry is my PIN, which is my signature on the corporation's "
           u"electronically filed income tax return."_s);
    l.Skip(8);
    l.Fields(QString(), {Cz8879_Say(u"ERO's signature  ______________________________"_s),
                         Cz8879_Say(u"Date  ____________"_s)});

    for (TQoElement* element : Elements())
        if (std::find(year.begin(), year.end(), element) == year.end())
            element->OnPrint = [this](TQoElement* sender) { ShouldBeBold(sender); };
}
