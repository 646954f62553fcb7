/*
 * Builds the Schedule B dialog for Schedule M-3 filers: eleven yes/no questions, each a row built
 * by one helper that binds its two boxes to a corporate element path and marks them NoClear, and a
 * last row with OK, Cancel and Help. The whole layout is declared in the constructor and handed to
 * BuildPage. Each time the dialog shows, its scroll area goes back to the top.
 */
#include "modules/corp/pages/Fm1120M3.h"

#include "host/app/Help.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// A question with its Yes and No boxes; an answer given can be changed, not
// taken back.
TRowDef Fmdg1120SchBQuestion(const QString& question, const char16_t* yes, const char16_t* no, const char16_t* element)
{
    // YesNo gives the box pair for one question, with both boxes bound to the same element, so a
    // single stored answer decides which of the two is ticked.
    std::vector<TControlDef> pair =
        YesNo(QString::fromUtf16(yes), QString::fromUtf16(no), CorpPath(QString::fromUtf16(element)));
    // Every box in the pair is marked, so neither box of a question can clear the answer.
    for (TControlDef& box : pair)
        box.NoClear();
    // The question text becomes the row's label, and the two boxes follow it on that row.
    return Row(question, std::move(pair));
}

}  // namespace

TFmdg1120SchB::TFmdg1120SchB(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmdg1120SchB"_s);
    setWindowTitle(u"Form 1120, Schedule B - Additional Information for Schedule M-3 Filers"_s);
    HelpContext = 83;
    // The question rows are listed in the form's order, including 4a and 4b, and each names its
    // own pair of boxes and its element; a box name used twice would leave two controls with the
    // same object name.
    BuildPage(this, QuestionsAbove(Page(u"Additional Information for Schedule M-3 Filers"_s, {Section(QString(), {
        Fmdg1120SchBQuestion(u"1  Is the corporation a partner in a partnership that made disproportionate allocations "
                     u"of partnership items?"_s, u"cb3", u"cb4", u"ceM3DisproRatio"),
        Fmdg1120SchBQuestion(u"2  During the tax year, did the corporation sell, exchange, or transfer any interest in an "
                     u"intangible asset to a related person as defined in section 267(b)?"_s,
                     u"cb5", u"cb6", u"ceM3SellSec267"),
        Fmdg1120SchBQuestion(u"3  During the tax year, did the corporation acquire any interest in an intangible asset "
                     u"from a related person?"_s, u"cb7", u"cb8", u"ceM3AcquireSec267"),
        Fmdg1120SchBQuestion(u"4a  Is the corporation a party to a cost sharing arrangement for which no Form 5471 is "
                     u"filed?"_s, u"cb4aY", u"cb4aN", u"ceM3Form5471a"),
        Fmdg1120SchBQuestion(u"4b  Is the corporation a participant in a cost-sharing arrangement for which no Form 5471 "
                     u"is filed?"_s, u"cb4bY", u"cb4bN", u"ceM3Form5471b"),
        Fmdg1120SchBQuestion(u"5  Did the corporation change its accounting principle for financial accounting purposes "
                     u"during the tax year?"_s, u"cb9", u"cb10", u"ceM3AcctPrincipleChg"),
        Fmdg1120SchBQuestion(u"6  Did the corporation change a method of accounting for tax purposes during the tax "
                     u"year?"_s, u"cb11", u"cb12", u"ceM3AcctMethodChg"),
        Fmdg1120SchBQuestion(u"7  Does the corporation provide employee benefits through a voluntary employees' "
                     u"beneficiary association (VEBA) trust?"_s, u"cb1", u"cb2", u"ceM3VEBA"),
        Fmdg1120SchBQuestion(u"8  Did the corporation change its method of allocating indirect costs?"_s,
                     u"cb13", u"cb14", u"ceM3AllocationMethod"),
        Fmdg1120SchBQuestion(u"9  Does the corporation capitalize mixed service costs?"_s,
                     u"cb9Y", u"cb9N", u"ceM3MixedService"),
        Fmdg1120SchBQuestion(u"10  Did the corporation receive a contribution to capital excluded under section 118 or "
                     u"section 362(c)?"_s, u"cb10Y", u"cb10N", u"ceM3Sec118"),
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); }),
             Button(u"bbHelp"_s, u"&Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
    })})));
}

// The vertical scroll bar is set back to its start, so the first question is in view on each show;
// when the dialog has no scroll area, nothing changes.
void TFmdg1120SchB::QoDialogShow()
{
    if (auto* area = findChild<QScrollArea*>())
        area->verticalScrollBar()->setValue(0);
}
