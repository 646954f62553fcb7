#include "modules/exempt/pages/Fm990SchCPart2.h"

#include "host/app/BackStack.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/pages/SchCPages.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the same string the constructor uses as object name and title, so the
// host can create the page by that name.
const TVelmoClass RegisteredFm990SchCPart2(u"TFm990SchCPart2", [](QWidget* parent) -> QWidget* { return new TFm990SchCPart2(parent); });

// Line 1 of Part II-A: the filing organization's column and the group's.
TRowDef Columns(const QString& caption, const QString& filingEdit, const QString& filing, const QString& groupEdit,
                const QString& group, bool computed)
{
    // Both cells are money entries bound to their own elements; the filing column comes first so
    // it falls under heading (a) and the group under (b).
    TControlDef a = SchCPages::Money(filingEdit, filing), b = SchCPages::Money(groupEdit, group);
    if (computed) {
        a.Display();
        b.Display();
    }
    return Row(caption, {a, b});
}

// A column's heading over the averaging's amounts, named for the page
// (which finds it by its name once built: the cell's own set-up marks it as
// a column for LineUp).
TControlDef YearHeading(const QString& name, const QString& caption)
{
    TControlDef heading = StatementColumns::Heading(caption);
    // This name is what the constructor's findChild calls look up after the build, so the two must
    // match exactly.
    heading.Name = name;
    return heading;
}

// A line of the four-year averaging: years (a) to (d) and the total (e).
TRowDef AveragingYears(const QString& caption, const QStringList& edits, const QStringList& elements)
{
    // Edits and elements are paired by index, so elements needs at least as many entries as edits.
    std::vector<TControlDef> controls;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        TControlDef control = SchCPages::Money(edits[i], elements[i]);
        if (i == edits.size() - 1)
            control.Display();
        controls.push_back(control);
    }
    return Row(caption, std::move(controls));
}

}  // namespace

TFm990SchCPart2::TFm990SchCPart2(QWidget* parent) : TPageForm(parent)
{
    // Opened here, not for the whole file: the folder's files are compiled
    // together, and other schedules' page helpers bear the same names.
    using namespace SchCPages;
    setObjectName(u"TFm990SchCPart2"_s);
    setWindowTitle(u"TFm990SchCPart2"_s);
    // The same help and instructions contexts, 129 and 9026, as the Part III page.
    HelpContext = 129;
    InsContext = 9026;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    // Shared by the check boxes' click handlers, so changing those answers raises a recalculation
    // of this page.
    const auto recalc = [this] { RaiseRecalculate(this); };

    std::vector<TControlDef> line1i = YesNo(u"QoCheckBox21"_s, u"QoCheckBox22"_s, kDm + u"ceC2bInfluThruOtherYN"_s);
    for (TControlDef& box : line1i)
        box.NoClear().Click([recalc](TQoCheckBox*) { recalc(); });
    line1i.push_back(Money(u"SEdit52"_s, u"ceC2bInfluThruOtherAmt"_s));
    // The explanation edit is stored in SEdit56 so PageTurn and Recalculate can reach it; its
    // button opens the InfluenceOther note.
    line1i.push_back(Explanation(u"SEdit56"_s, u"SpeedButton3"_s, &SEdit56, [this] { SpeedButton3Click(); }));

    const auto askAmount = [](const QString& caption, const QString& yes, const QString& no, const QString& answer,
                              const QString& edit, const QString& amount) {
        std::vector<TControlDef> controls = YesNo(yes, no, kDm + answer);
        for (TControlDef& box : controls)
            box.NoClear();
        controls.push_back(Money(edit, amount));
        return Line(caption, std::move(controls));
    };

    // A title and three sections: the election header, Part II-A and Part II-B. Controls bind to
    // data by element name, and To() stores the widget pointers the other methods use.
    BuildPage(this, Page(u"Schedule C, Part II    Lobbying Activities"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"Ending date of the tax year for which the first section 501(h) election was made"_s,
                {Date(u"SEdit19"_s, kDm + u"ceC2First501hEndDate"_s).Exit([](TSEdit* e) {
                    // The date decides which part is completed: the preparer is told, the old one stays.
                    if (!e->ValidDate())
                        throw EInvalidEntry(u"Invalid date - Try again"_s);
                })}).Across(),
            Row({Check(u"QoCheckBox28"_s, kDm + u"ceC2501hRevoked"_s,
                       u"The 501(h) election was revoked prior to the start of this org's tax year, this year."_s)
                     .Checked(u"Y"_s)
                     .Click([recalc](TQoCheckBox*) { recalc(); })}),
            Row({Label(u"lbWhichSec"_s).To(&lbWhichSec)}),
        }),
        Section(u"Part II-A  Complete if the organization is exempt under section 501(c)(3) and filed Form 5768 "
                u"(election under section 501(h))."_s, {
            Row({Check(u"QoCheckBox5"_s, kDm + u"ceC2aBilOrgBlongAfilGrp"_s,
                       u"A  Check if the filing organization belongs to an affiliated group"_s),
                 Edit(u"SEdit32"_s).Read().Chars(10).To(&SEdit32).WithHint(u"Affiliate schedule:"_s),
                 Speed(u"sbFEIN"_s, u"Affiliates"_s).Pressed([this](QAbstractButton*) { sbFEINClick(); })}),
            Row({Check(u"QoCheckBox1"_s, kDm + u"ceC2aLimitContrlProv"_s,
                       u"B  Check if the filing organization checked box A and \"limited control\" provisions apply"_s)}),
            Row(u"Limits on Lobbying Expenditures"_s,
                {StatementColumns::Heading(u"(a) Filing organization's totals"_s),
                 StatementColumns::Heading(u"(b) Affiliated group totals"_s)}),
            Columns(u"1a Total lobbying expenditures to influence public opinion (grassroots lobbying)"_s,
                    u"SEdit1"_s, u"ceC2aFilingOrgGrassRtLobby"_s, u"SEdit2"_s, u"ceC2aAfilGrpGrassRtLobby"_s, false),
            Columns(u" b Total lobbying expenditures to influence a legislative body (direct lobbying)"_s,
                    u"SEdit3"_s, u"ceC2aFilingOrgDirectLobby"_s, u"SEdit4"_s, u"ceC2aAfilGrpDirectLobby"_s, false),
            Columns(u" c Total lobbying expenditures (add lines 1a and 1b)"_s, u"SEdit5"_s, u"ceC2aFilingOrgLobTot"_s,
                    u"SEdit6"_s, u"ceC2aAfilGrpLobTot"_s, true),
            Columns(u" d Other exempt purpose expenditures"_s, u"SEdit7"_s, u"ceC2aFilingOrgOthrExmpt"_s,
                    u"SEdit8"_s, u"ceC2aAfilGrpOthrExmpt"_s, false),
            Columns(u" e Total exempt purpose expenditures (add lines 1c and 1d)"_s, u"SEdit9"_s,
                    u"ceC2aFilingOrgExmptTot"_s, u"SEdit10"_s, u"ceC2aAfilGrpExmptTot"_s, true),
            Columns(u" f Lobbying nontaxable amount"_s, u"SEdit11"_s, u"ceC2aFilingOrgNonTxTot"_s, u"SEdit12"_s,
                    u"ceC2aAfilGrpNonTxTot"_s, true),
            Columns(u" g Grassroots nontaxable amount (enter 25% of line 1f)"_s, u"SEdit13"_s,
                    u"ceC2aFilingOrgGrRtTot"_s, u"SEdit14"_s, u"ceC2aAfilGrpGrRtTot"_s, true),
            Columns(u" h Subtract line 1g from line 1a. If zero or less, enter -0-"_s, u"SEdit15"_s,
                    u"ceC2aFilingOrgCalc1"_s, u"SEdit16"_s, u"ceC2aAfilGrpCalc1"_s, true),
            Columns(u" i Subtract line 1f from line 1c. If zero or less, enter -0-"_s, u"SEdit17"_s,
                    u"ceC2aFilingOrgCalc2"_s, u"SEdit18"_s, u"ceC2aAfilGrpCalc2"_s, true),
            Ask(u" j If there is an amount other than zero on either line 1h or line 1i, did the organization file "
                u"Form 4720 reporting section 4911 tax for this year?"_s,
                u"QoCheckBox14"_s, u"QoCheckBox15"_s, u"ceC2aFile4720Rep4911YN"_s),
            Line(u"2  If you are not required to enter all years below, please explain"_s,
                 {Explanation(u"SEdit26"_s, u"sbLobby"_s, &SEdit26, [this] { sbLobbyClick(); })}),
            Row(QString(), {YearHeading(u"GenLabel63"_s, u"(a) %%%%"_s),
                            YearHeading(u"GenLabel65"_s, u"(b) ^^^^"_s),
                            YearHeading(u"GenLabel64"_s, u"(c) ****"_s),
                            YearHeading(u"GenLabel67"_s, u"(d) $$$$"_s),
                            YearHeading(u"lbTotalCol"_s, u"(e) Total"_s)}),
            AveragingYears(u"2a Lobbying non-taxable amount"_s,
                           {u"SEdit20"_s, u"SEdit21"_s, u"SEdit22"_s, u"SEdit23"_s, u"SEdit24"_s},
                           {u"ceC2aLobbyNonTxAmtPrYr3"_s, u"ceC2aLobbyNonTxAmtPrYr2"_s, u"ceC2aLobbyNonTxAmtPrYr1"_s,
                            u"ceC2aLobbyNonTxAmtCurYr"_s, u"ceC2aLobbyNonTxAmtTot"_s}),
            AveragingYears(u" b Lobbying ceiling amount (150% of line 2a, column (e))"_s, {u"SEdit25"_s},
                           {u"ceC2aLobbyCeilAmtTot"_s}),
            AveragingYears(u" c Total lobbying expenditures"_s,
                           {u"SEdit27"_s, u"SEdit28"_s, u"SEdit29"_s, u"SEdit30"_s, u"SEdit31"_s},
                           {u"ceC2aLobbyExpTotPr3"_s, u"ceC2aLobbyExpTotPr2"_s, u"ceC2aLobbyExpTotPr1"_s,
                            u"ceC2aLobbyExpTotCur"_s, u"ceC2aLobbyExpTot"_s}),
            AveragingYears(u" d Grassroots non-taxable amount"_s,
                           {u"SEdit33"_s, u"SEdit34"_s, u"SEdit35"_s, u"SEdit36"_s, u"SEdit37"_s},
                           {u"ceC2aGrassRtNonTxAmtPrYr3"_s, u"ceC2aGrassRtNonTxAmtPrYr2"_s,
                            u"ceC2aGrassRtNonTxAmtPrYr1"_s, u"ceC2aGrassRtNonTxAmtCurYr"_s, u"ceC2aGrassRtNonTxAmtTot"_s}),
            AveragingYears(u" e Grassroots ceiling amount (150% of line 2d, column (e))"_s, {u"SEdit38"_s},
                           {u"ceC2aGrassRtCeilAmtTot"_s}),
            AveragingYears(u" f Total grassroots expenditures"_s,
                           {u"SEdit40"_s, u"SEdit41"_s, u"SEdit42"_s, u"SEdit43"_s, u"SEdit44"_s},
                           {u"ceC2aTotGrassRtPr3"_s, u"ceC2aTotGrassRtPr2"_s, u"ceC2aTotGrassRtPr1"_s,
                            u"ceC2aTotGrassRtCur"_s, u"ceC2aTotGrassRtTot"_s}),
        }),
        Section(u"Part II-B  Complete if the organization is exempt under section 501(c)(3) and has NOT filed Form "
                u"5768 (election under section 501(h))."_s, {
            Row({Speed(u"SpeedButton1"_s, u"Describe"_s).Pressed([this](QAbstractButton*) { SpeedButton3Click(); })}),
            Ask(u"1a Volunteers"_s, u"QoCheckBox2"_s, u"QoCheckBox3"_s, u"ceC2bInfluThruVolYN"_s),
            askAmount(u" b Paid staff or management (include compensation in expenses reported on lines 1c through "
                      u"1i)"_s,
                      u"QoCheckBox4"_s, u"QoCheckBox6"_s, u"ceC2bInfluThruPdStaffYN"_s, u"SEdit45"_s,
                      u"ceC2bInfluThruPdStaffAmt"_s),
            askAmount(u" c Media advertisements"_s, u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"ceC2bInfluThruMediaYN"_s,
                      u"SEdit46"_s, u"ceC2bInfluThruMediaAmt"_s),
            askAmount(u" d Mailings to members, legislators, or the public"_s, u"QoCheckBox9"_s, u"QoCheckBox10"_s,
                      u"ceC2bInfluThruMailYN"_s, u"SEdit47"_s, u"ceC2bInfluThruMailAmt"_s),
            askAmount(u" e Publications, or published or broadcast statements"_s, u"QoCheckBox11"_s,
                      u"QoCheckBox12"_s, u"ceC2bInfluThruPublcatnYN"_s, u"SEdit48"_s, u"ceC2bInfluThruPublcatnAmt"_s),
            askAmount(u" f Grants to other organizations for lobbying purposes"_s, u"QoCheckBox13"_s,
                      u"QoCheckBox16"_s, u"ceC2bInfluThruGrantYN"_s, u"SEdit49"_s, u"ceC2bInfluThruGrantAmt"_s),
            askAmount(u" g Direct contact with legislators, their staffs, government officials, or a legislative "
                      u"body"_s,
                      u"QoCheckBox17"_s, u"QoCheckBox18"_s, u"ceC2bInfluThruDirContYN"_s, u"SEdit50"_s,
                      u"ceC2bInfluThruDirContAmt"_s),
            askAmount(u" h Rallies, demonstrations, seminars, conventions, speeches, lectures, or any similar "
                      u"means"_s,
                      u"QoCheckBox19"_s, u"QoCheckBox20"_s, u"ceC2bInfluThruRalliesYN"_s, u"SEdit51"_s,
                      u"ceC2bInfluThruRalliesAmt"_s),
            Line(u" i Other activities (describe in Part IV when \"Yes\")"_s, std::move(line1i)),
            Line(u" j Total. Add lines 1c through 1i"_s, {Money(u"SEdit53"_s, u"ceC2bInflunceTot"_s).Display()}),
            Ask(u"2a Did the activities in line 1 cause the organization to be not described in section 501(c)(3)?"_s,
                u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"ceC2bActvtyNotDescYN"_s),
            Line(u" b If \"Yes,\" enter the amount of any tax incurred under section 4912"_s,
                 {Money(u"SEdit54"_s, u"ceC2bActvtyNDescTx4912"_s)}),
            Line(u" c If \"Yes,\" enter the amount of any tax incurred by organization managers under section 4912"_s,
                 {Money(u"SEdit55"_s, u"ceC2bActvtyNDescOrgTx4912"_s)}),
            Ask(u" d If the filing organization incurred a section 4912 tax, did it file Form 4720 for this year?"_s,
                u"QoCheckBox25"_s, u"QoCheckBox26"_s, u"ceC2bIncur4912TxFile4720YN"_s),
        }),
    }));
    // Looked up only after BuildPage because the heading widgets exist only then. The (e) total
    // heading is not fetched since its caption never changes.
    GenLabel63 = findChild<QLabel*>(u"GenLabel63"_s);
    GenLabel65 = findChild<QLabel*>(u"GenLabel65"_s);
    GenLabel64 = findChild<QLabel*>(u"GenLabel64"_s);
    GenLabel67 = findChild<QLabel*>(u"GenLabel67"_s);
}

void TFm990SchCPart2::PageCreate()
{
    // Headings and amounts in columns of one width, so each heading stands
    // over its column.
    StatementColumns::LineUp(this);
    ShowMagGlass(this, SpeedButtonHelper1);
}

void TFm990SchCPart2::PageTurn(QObject* sender)
{
    // Read once so the year label and all four headings agree.
    const int year = SchCPages::ReturnYear();
    lbYear->setText(QString::number(year));
    // Column (a) is three years before the return's, (d) the return's own.
    GenLabel63->setText(ReplaceYear(u"(a) %%%%"_s, year));
    // Each heading is rebuilt from its template on every turn, not from its current text, so a
    // different return year still yields fresh captions; the templates must match those given to
    // YearHeading.
    GenLabel65->setText(ReplaceYear(u"(b) ^^^^"_s, year));
    GenLabel64->setText(ReplaceYear(u"(c) ****"_s, year));
    GenLabel67->setText(ReplaceYear(u"(d) $$$$"_s, year));
    // The affiliates marker needs the schedule's data module, which may be absent; the two note
    // markers below do not.
    if (Dm990SchC)
        UpdateAttached(Dm990SchC->soSchCAffil, SEdit32);
    // Marks SEdit26 and SEdit56 by whether their notes exist, so notes entered through the buttons
    // show on the page.
    UpdateAttached(SchCHasNote(SchCNotes::NotAllYears), SEdit26);
    UpdateAttached(SchCHasNote(SchCNotes::InfluenceOther), SEdit56);
    // The base turn runs last, after the captions and markers are set.
    TPageForm::PageTurn(sender);
}

void TFm990SchCPart2::Recalculate(QObject*)
{
    const bool other = Dm990SchC && Dm990SchC->ceC2bInfluThruOtherYN->AsBoolean();
    // The button is found by name because no pointer to it is kept.
    EnableControls({findChild<QWidget*>(u"SpeedButton3"_s), SEdit56}, other);
    // With the election being made the label reads Complete Part II-A; when it is not made, or
    // there is no data module, it reads Complete Part II-B.
    lbWhichSec->setText(Dm990SchC && Dm990SchC->Making501hElection() ? u"Complete Part II-A"_s
                                                                        : u"Complete Part II-B"_s);
    // Runs after the page's own state is set and recalculates the entire return, not only Schedule
    // C, when the calculation module exists.
    if (DmNClc)
        DmNClc->RecalcAll();
}

void TFm990SchCPart2::SpeedButton3Click()
{
    SchCPages::EditNote(this, u"Influence Thru Other Activities"_s, u"SchCPart2"_s, SchCNotes::InfluenceOther, SEdit56);
}

void TFm990SchCPart2::sbLobbyClick()
{
    SchCPages::EditNote(this, u"Not required to enter all years below"_s, u"SchCPart2"_s, SchCNotes::NotAllYears,
                        SEdit26);
}

void TFm990SchCPart2::sbFEINClick()
{
    if (QWidget* line1d = findChild<QWidget*>(u"SEdit7"_s))
        line1d->setFocus();
    // Without the tax interface, the return or its forms there is no affiliates page to go to, so
    // the click stops here.
    if (!TaxApi || !AReturn || !AReturn->Forms())
        return;
    // Pushes the current page's back entry before switching, so going back returns here. When
    // there is no active page or back stack nothing is pushed, but the jump still happens.
    if (TaxApi->ActivePage() && TaxApi->BackStack())
        TaxApi->BackStack()->PushPage(TaxApi->ActivePage()->GetBackButtonEntry());
    TaxApi->SetActivePage(AReturn->Forms()->DetailAffil);
}
