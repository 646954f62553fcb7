// Form 1120-X, page 2: Part II's heading and its carryback box. The
// explanations themselves are drawn by the statement pages of the same class.
#include "host/runtime/print/PrintLayout.h"
#include "modules/corp/pages/CorpPageDefs.h"
#include "modules/corp/print/CzSidePrint.h"

using namespace Qt::StringLiterals;

class TFmCz1120x2 final : public TPrintPageForm {
public:
    explicit TFmCz1120x2(QWidget* parent = nullptr);
};

namespace {

const TRastinClass RegisteredFmCz1120x2 = RegisterCorpClass<TFmCz1120x2>(u"TFmCz1120x2");

}  // namespace

TFmCz1120x2::TFmCz1120x2(QWidget* parent) : TPrintPageForm(parent)
{
    SetScrollBack(u"1120x2"_s, u"2023"_s);
    SetHeader(u"Form 1120-X"_s, u"Amended U.S. Corporation Income Tax Return"_s, u"Page 2"_s);
    TPrintLayout l(*this);
    CzSide_NameAndEIN(l);
    l.Part(u"Part II"_s, u"Explanation of Changes to Items in Part I"_s);
    l.Note(u"Enter the line number from page 1 for the items you are changing, and give the reason for each change. "
           u"Show any computation in detail. Also, see What To Attach in the instructions."_s);
    l.Check(QString(),
            u"If the change is due to a net operating loss carryback, a capital loss carryback, or a general "
            u"business credit carryback, see Carryback Claims in the instructions, and check here"_s,
            CzSide_C(u"ceXDueToNOL"));
    CzSide_BoldAllButSignature(*this);
}
