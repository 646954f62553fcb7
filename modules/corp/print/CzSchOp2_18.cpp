// Schedule O (Form 1120), page 2: the other apportionments of ten members
// of the group, the print event's slots (ten to a member), and the page's
// totals. A group of more members prints further pages of this class.
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCzSchOp2_18 final : public TPrintPageForm {
public:
    explicit TFmCzSchOp2_18(QWidget* parent = nullptr);
};

namespace {

const TRastinClass RegisteredFmCzSchOp2_18 = RegisterCorpClass<TFmCzSchOp2_18>(u"TFmCzSchOp2_18");

using CzSchO2_TColumn = TPrintLayout::TColumn;

}  // namespace

TFmCzSchOp2_18::TFmCzSchOp2_18(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"Sch O p2"_s, u"2021"_s);
    SetHeader(u"Schedule O (Form 1120)"_s,
              u"Consent Plan and Apportionment Schedule for a Controlled Group"_s, u"Page 2"_s);
    TPrintLayout l(*this);
    CzSide_NameAndEIN(l);
    l.Part(QString(), u"Other Apportionments"_s);
    l.Table(QString(), QString(),
            {{u"(a) Group member's name"_s, 200},
             {u"Employer identification number"_s, 90},
             {u"(b) Tax year end (Yr-Mo)"_s, 60},
             {u"(c) Accumulated earnings credit"_s, 115, CzSchO2_TColumn::ckAmount},
             {u"(d) Penalty for failure to pay estimated tax"_s, 115, CzSchO2_TColumn::ckAmount},
             {u"(e) Other"_s, 115, CzSchO2_TColumn::ckAmount}});
    // A member's name takes up to three lines; the rest stands on its first.
    for (int r = 0; r < 10; ++r) {
        const int s = 10 * r;
        l.Row({CzSide_S(s + 1), CzSide_S(s + 4), CzSide_S(s + 5), CzSide_S(s + 6), CzSide_S(s + 7), CzSide_S(s + 8)},
              {CzSide_S(s + 2)});
        l.Row({CzSide_S(s + 3)});
        l.Skip(3);
    }
    l.Row({QString(), QString(), QString(), CzSide_S(104), CzSide_S(107), CzSide_S(108)});
    l.Label(u"Total"_s, TPrintLayout::CaptionLeft, l.Top() - TPrintLayout::RowHeight + 2, 120, 11, true);
    CzSide_BoldAllButSignature(*this);
}
