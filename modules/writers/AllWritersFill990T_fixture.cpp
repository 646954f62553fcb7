#include "modules/writers/AllWritersFill_fixture.h"

#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace allwriters {

// The 990-T's answers that are choices of a list, which no value of the
// fill makes: the full return with the fills of amounts and addresses
// abroad, a refund claim with the others (the proxy tax alone with the
// noes), and the exempt section, the kind of organization and the form a
// refund is claimed on, each changing with the fill and the year so that
// every choice is made in some year that has it.
void Fill990T(const TFill& fill, int year)
{
    if (!Dm990T)
        return;
    TDm990T& t = *Dm990T;
    const int way = FillWay(fill);
    static const char16_t* const sections[] = {u"501(c)(3)", u"501(a)", u"220(e)", u"408A",
                                               u"408(e)",    u"529(a)", u"529A",   u"530(a)"};
    static const char16_t* const kinds[] = {u"501(c) corporation",
                                            u"501(c) trust",
                                            u"401(a) trust",
                                            u"Applicable Reinsurance Entity",
                                            u"State college/university",
                                            u"6417(d)(1)(A) Applicable entity",
                                            u"Other trust"};
    static const char16_t* const refundForms[] = {u"8941", u"2439", u"3800"};
    t.ceGenTProxyTaxOnly->SetText(way == 2 ? u"Y"_s : u"N"_s);
    t.ceGenTOthTaxOnly->SetText(u"N"_s);
    t.ceGenTExmptSec->SetText(QString::fromUtf16(sections[(way + year) % 8]));
    t.ceGenTType->SetText(QString::fromUtf16(kinds[(6 * way + year) % 7]));
    t.ceGenTOtherType->SetText(way % 2 ? u"IRA"_s : u"Pension plan"_s);
    // A form named for a refund makes the return a claim of it alone.
    t.ceGenTRefundForm->SetText(way == 1 || way == 2 ? QString::fromUtf16(refundForms[(way + year) % 3]) : QString());
}


}  // namespace allwriters
