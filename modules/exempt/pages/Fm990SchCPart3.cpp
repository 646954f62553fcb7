#include "modules/exempt/pages/Fm990SchCPart3.h"

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/SchCPages.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registered under the same string the constructor uses as object name and title.
const TVelmoClass RegisteredFm990SchCPart3(u"TFm990SchCPart3", [](QWidget* parent) -> QWidget* { return new TFm990SchCPart3(parent); });

}  // namespace

TFm990SchCPart3::TFm990SchCPart3(QWidget* parent) : TPageForm(parent)
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchCPages;
    setObjectName(u"TFm990SchCPart3"_s);
    setWindowTitle(u"TFm990SchCPart3"_s);
    // The same help and instructions contexts as the Part II page.
    HelpContext = 129;
    InsContext = 9026;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Ask lines bind a yes and a no box to one answer element; Money cells bind amounts, and
    // Display() marks the two totals.
    BuildPage(this, Page(u"Schedule C, Part III    Lobbying and Political Expenditures"_s, {
        Section(u"Part III-A  Complete if the organization is exempt under section 501(c)(4), section 501(c)(5), or "
                u"section 501(c)(6)."_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Ask(u"1  Were substantially all (90% or more) dues received nondeductible by members?"_s,
                u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ceC3AllRecvdNondedudctYN"_s),
            Ask(u"2  Did the organization make only in-house lobbying expenditures of $2,000 or less?"_s,
                u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"ceC3OnlyInHouseLobbyExYN"_s),
            Ask(u"3  Did the organization agree to carry over lobbying and political campaign activity expenditures "
                u"from the prior year?"_s,
                u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"ceC3CarryOverExpendPrYrYN"_s),
        }),
        Section(u"Part III-B  Complete if Part III-A, lines 1 and 2, are both answered \"No\" or line 3 is answered "
                u"\"Yes.\""_s, {
            Line(u"1  Dues, assessments and similar amounts from members"_s,
                 {Money(u"SEdit1"_s, u"ceC3DuesAssessAmtsFrMember"_s)}),
            Row(u"2  Section 162(e) nondeductible lobbying and political expenditures:"_s, {}),
            Line(u"  a Current year"_s, {Money(u"SEdit2"_s, u"ceC3NonDeductLobbyExpCurYr"_s)}),
            Line(u"  b Carryover from last year"_s, {Money(u"SEdit3"_s, u"ceC3NonDeductLobbyExpLastYr"_s)}),
            Line(u"  c Total"_s, {Money(u"SEdit4"_s, u"ceC3NonDductLobbyTot"_s).Display()}),
            Line(u"3  Aggregate amount reported in section 6033(e)(1)(A) notices of nondeductible section 162(e) "
                 u"dues"_s,
                 {Money(u"SEdit5"_s, u"ceC3AggregateAmtReported"_s)}),
            Line(u"4  If notices were sent and the amount on line 2c exceeds the amount on line 3, what portion of "
                 u"the excess does the organization agree to carry over to the reasonable estimate of nondeductible "
                 u"lobbying and political expenditure next year?"_s,
                 {Money(u"SEdit6"_s, u"ceC3AmtCarryOverNextYr"_s)}),
            Line(u"5  Taxable amount of lobbying and political expenditures"_s,
                 {Money(u"SEdit7"_s, u"ceC3TaxAmtLobbyExp"_s).Display()}),
        }),
    }));
}

// There are no column headings here, so unlike Part II nothing is lined up; only ShowMagGlass
// runs, with the helper made in the constructor.
void TFm990SchCPart3::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990SchCPart3::PageTurn(QObject* sender)
{
    // Reread on each turn, so the label follows the return's year.
    lbYear->setText(QString::number(SchCPages::ReturnYear()));
    TPageForm::PageTurn(sender);
}

void TFm990SchCPart3::Recalculate(QObject*)
{
    // Skipped when no calculation module exists; otherwise the entire return is recalculated, not
    // only this part.
    if (DmNClc)
        DmNClc->RecalcAll();
}
