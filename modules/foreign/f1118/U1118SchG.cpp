/*
 * Builds the Schedule G page, whose amounts and two checkboxes bind to columns under
 * Dm1118.so1118. Three lines carry a display-only explanation box. Its button calls ExplainLine,
 * which passes the current 1118's notes, the SchG group and the line's key to Explain. On each
 * PageTurn, ShowAttached marks every box from those same notes. Line B is display only, and its
 * button jumps to Schedule I. PageTurn enables the line controls only while an 1118 is current.
 */
#include "modules/foreign/f1118/U1118SchG.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFm1118SchG(u"TFm1118SchG", [](QWidget* p) -> QWidget* { return new TFm1118SchG(p); });

// Each binding adds its column name to kSchGForm. kSchGGroup is the note group that every
// explanation is filed under.
const QString kSchGForm = u"Dm1118.so1118."_s;
const QString kSchGGroup = u"SchG"_s;
// The note editor's window titles. The test expects each title exactly, including the one for line
// A.
const QString kSchG901eTitle = u"Computation of the reduction of taxes under Sec 901(e)"_s;
const QString kSchG6038cTitle = u"Explain reduction of taxes due to Sec 6038(c) penalty"_s;
const QString kSchGOtherTitle = u"Other reductions in taxes"_s;

}  // namespace

// Forwards the class name and 20217 to the base.
TFm1118SchG::TFm1118SchG(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchG"_s, 20217)
{
    const auto explanation = [this](const QString& name, const QString& button, const QString& title,
                                    const QString& key, TSEdit** member) {
        // Builds a display-only box with a detail button. The title and key are captured by value,
        // so each button opens its own line's note, and To stores the box pointer that
        // ShowAttached later updates.
        return Edit(name).Display().Chars(10).To(member).Detail(button).EnterDetail([this, title, key](TSEdit* box) {
            ExplainLine(title, key, box);
        });
    };

    BuildPage(this, Page(u"Schedule G (Form 1118)"_s, {
        Section(u"Reductions of Taxes Paid, Accrued, or Deemed Paid"_s, {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbHeader"_s)}),
        }),
        Section(u"Lines A through H"_s, {
            Row(u"A  Reduction of taxes under section 901(e)"_s,
                {Amount(u"edSchGSec901e"_s, kSchGForm + u"SchGSec901e"_s), Label(u"lbSec901eExpl"_s, u"Computatation:"_s),
                 explanation(u"edSec901eExpl"_s, u"sbSec901e"_s, kSchG901eTitle, u"Sec901e"_s, &edSec901eExpl)}),
            Row(u"B  Reduction of foreign oil and gas taxes"_s,
                {Amount(u"edSchGFromSchI"_s, kSchGForm + u"SchGFromSchI"_s)
                     .Display()
                     .To(&edSchGFromSchI)
                     .Detail(u"sbSchI"_s)
                     .EnterDetail([this](TSEdit* edit) { Jump(edit, Dm1118->Input1118SchI); }),
                 Label(u"lbSchGFromSchI"_s, u"from Schedule I, Part 2"_s)}),
            Row(u"C  Reduction of taxes due to international boycott provisions (Form 5713, Schedule C)"_s,
                {Amount(u"edSchG5713SchC"_s, kSchGForm + u"SchG5713SchC"_s)}),
            Row(u"D  Reduction of taxes for section 6038(c) penalty"_s,
                {Amount(u"edSchGSec6038c"_s, kSchGForm + u"SchGSec6038c"_s), Label(u"lbSec6038cExpl"_s, u"Explain:"_s),
                 explanation(u"edSec6038cExpl"_s, u"sbSec6038c"_s, kSchG6038cTitle, u"Sec6038c"_s, &edSec6038cExpl)}),
            Row(u"E  Taxes suspended under section 909"_s, {Amount(u"edSchGSec909"_s, kSchGForm + u"SchGSec909"_s)}),
            Row(u"F  Reduction of taxes under section 965(g)"_s,
                {Amount(u"edSchGSec965g"_s, kSchGForm + u"SchGSec965g"_s)}),
            Row(u"G  Reduction of taxes under section 245A"_s,
                {Amount(u"edSchGSec245A"_s, kSchGForm + u"SchGSec245A"_s)}),
            Row(u"H  Other reductions of taxes"_s,
                {Amount(u"edSchGOther"_s, kSchGForm + u"SchGOther"_s), Label(u"lbSchGOtherExpl"_s, u"Explain:"_s),
                 explanation(u"edSchGOtherExpl"_s, u"sbSchGOther"_s, kSchGOtherTitle, u"SchGOther"_s, &edSchGOtherExpl)}),
            Row(u"Total.  Add lines A thru H"_s, {Amount(u"edSchGTotal"_s, kSchGForm + u"SchGTotal"_s).Display()}),
            Row({Check(u"cbSchGSec901m"_s, kSchGForm + u"SchGSec901m"_s,
                       u"disqualified for credit under section 901(m), check here"_s)}),
            Row({Check(u"cbSchGSec901j"_s, kSchGForm + u"SchGSec901j"_s,
                       u"disqualified for credit under section 901(j), (k), or (l), check here"_s)}),
        }).Named(u"lbLines"_s),
    }));
    // This lookup must follow BuildPage. lbLines is where the enabled range of line controls
    // starts.
    FindFrameLabels();
    lbLines = FindControl<QLabel>(this, u"lbLines"_s);
}

TFm1118SchG::~TFm1118SchG() = default;

void TFm1118SchG::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // The lines are the 1118's: without one there is nothing to enter them in.
    F1118::EnableDetail(F1118::ControlsBetween(this, lbLines, nullptr,
                                               F1118::ckEdits | F1118::ckChecks | F1118::ckSpeeds),
                        F1118::Current1118() >= 0);
    // Runs on every turn, so the Attached marks follow whichever 1118 is current.
    ShowAttached();
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchG::ShowAttached()
{
    // Reads only the current 1118's notes. In the test, a note with empty text, or a note
    // belonging to another 1118, leaves its box blank.
    TCalcSchedule* notes = Dm1118->Getso1118Notes(F1118::Current1118());
    UpdateAttached(HasExplanation(notes, u"Sec901e"_s), edSec901eExpl);
    UpdateAttached(HasExplanation(notes, u"Sec6038c"_s), edSec6038cExpl);
    UpdateAttached(HasExplanation(notes, u"SchGOther"_s), edSchGOtherExpl);
}

void TFm1118SchG::ExplainLine(const QString& title, const QString& key, TSEdit* box)
{
    // All three explanation lines use this, with the group fixed at SchG and the notes taken from
    // the current 1118.
    Explain(title, kSchGGroup, key, Dm1118->Getso1118Notes(F1118::Current1118()), box);
}
