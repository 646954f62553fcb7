#include "modules/corp/pages/Fm1120M3.h"

#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/pages/CorpPageDefs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The notes form and the two keys name the restatement explanations. ShowExplanationMarkers and
// Explain use the same keys, so a marker shows exactly when the editor's record has text.
const QString kM3RestateNoteForm = u"SchM-3"_s;
const QString kM3CurrRestateKey = u"SchM3CurrRestate"_s;
const QString kM3PriorRestateKey = u"SchM3PriorRestate"_s;

// A null element reads as empty, and the text is trimmed. cb1aYClick can therefore compare with
// "Y", "N" and empty directly.
QString M3Part1Answer(const TCalcElement* element) { return element ? element->Text().trimmed() : QString(); }

// Display makes the amount shown but not typed. M3Part1Entry below is the same amount control
// without it, so it takes typing.
TControlDef M3Part1Shown(const char16_t* name, const QString& path)
{
    return Amount(QString::fromUtf16(name), path).Display().Chars(kCorpAmountChars);
}

TControlDef M3Part1Entry(const char16_t* name, const QString& path)
{
    return Amount(QString::fromUtf16(name), path).Chars(kCorpAmountChars);
}

// Forms a path into the DmSchM3 module; for example, u"ceM31ForeignGain" becomes
// "DmSchM3.ceM31ForeignGain".
QString M3FedPath(const char16_t* element) { return u"DmSchM3."_s + QString::fromUtf16(element); }

// Null when DmFed does not exist; both callers check for that before using the table.
TCalcSchedule* M3FedNotes() { return DmFed ? DmFed->soNotes : nullptr; }

// Walks up the parent chain to the first scroll area and moves it to the top. Outer scroll areas
// are left alone, and a widget with no scroll area above it changes nothing.
void M3ScrollToTop(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) {
            area->verticalScrollBar()->setValue(0);
            return;
        }
}

// The controls of lines 2a to 10 that hold only with an income statement.
const std::initializer_list<const char16_t*> kM3StatementControls = {
    u"SEdit1", u"SEdit2", u"cb2bY", u"cb2bN", u"cb2cY", u"cb2cN", u"cb3aY", u"cb3aN", u"SEdit5",
    u"SEdit6", u"SEdit7", u"SEdit8", u"SEdit9", u"SEdit10", u"SEdit12", u"SEdit13", u"SEdit14",
    // the list buttons of those lines go with their edits
    u"SpeedButton2", u"SpeedButton3", u"SpeedButton4", u"SpeedButton5", u"SpeedButton7", u"SpeedButton6",
    u"SpeedButton9", u"SpeedButton8", u"sbRestate", u"SpeedButton1"};

// Registers the page class under its name when the program starts, so it can be created from that
// name.
const TRastinClass RegisteredFm1120M3p1_08 = RegisterCorpClass<TFm1120M3p1_08>(u"TFm1120M3p1_08");

}  // namespace

// Parts II and III are in use only when DmCClc exists, the corporation must file M-3 or files it
// voluntarily, and it has not chosen to report on Schedule M-1 instead.
bool Fm1120M3Part2InUse()
{
    return DmCClc && (DmCClc->MustFileM3() || DmCClc->VoluntaryM3Filer()) && !DmCClc->ReportM3onM1();
}

TFm1120M3p1_08::TFm1120M3p1_08(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm1120M3p1_08"_s);
    setWindowTitle(u"TFm1120M3p1_08"_s);
    // Kept for PageCreate, which hands it to ShowMagGlass.
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Any click on a question box wired with these rules reruns cb1aYClick, so the lines that
    // depend on 1a, 1b, 1c and 3a follow the answer at once.
    const auto rules = [this](TQoCheckBox*) { cb1aYClick(); };
    // Builds a Yes/No pair bound to one element and marks both boxes NoClear. Only when withRules
    // is set does a click rerun the enabling rules; 2b and 2c pass false because no other line
    // depends on them.
    const auto yesNo = [&rules](const char16_t* yes, const char16_t* no, const char16_t* element, bool withRules) {
        std::vector<TControlDef> pair =
            YesNo(QString::fromUtf16(yes), QString::fromUtf16(no), CorpPath(QString::fromUtf16(element)));
        for (TControlDef& box : pair) {
            box.NoClear();
            if (withRules)
                box.Click(rules);
        }
        return pair;
    };
    // A single box stores "Y" in its element when checked. Every such box also reruns the enabling
    // rules.
    const auto box = [&rules](const char16_t* name, const char16_t* element, const QString& caption) {
        return Check(QString::fromUtf16(name), CorpPath(QString::fromUtf16(element)), caption)
            .Checked(u"Y"_s)
            .Click(rules);
    };
    const QString useM1 = u"Report Schedule M-1 to IRS instead of M-3 Part 2 && 3 (see instructions)"_s;
    // The five standard boxes share one element and one group, and each writes its own value.
    // Checking "Other" stores "Other", and cbAcctMethClick then enables the specify edit SEdit20.
    const auto standard = [this](const char16_t* name, const char16_t* value, const QString& caption) {
        return Check(QString::fromUtf16(name), CorpPath(u"ceM31StmtIncAcctMeth"_s), caption)
            .Checked(QString::fromUtf16(value))
            .Group(u"ceM31StmtIncAcctMeth"_s)
            .Click([this](TQoCheckBox*) { cbAcctMethClick(); });
    };
    // A line whose figure is the total of a list: its edit's detail and its
    // button open the list.
    const auto list = [this](TControlDef edit, const char16_t* button, const QString& caption,
                             const QString& dialogClass, TclcSchedule* (*calculator)()) {
        // The calculator is called only when the list is opened. Each one returns null while its
        // data module is missing, so the list gets whichever schedule exists at that moment.
        const auto open = [this, caption, dialogClass, calculator](TSEdit* into) {
            OpenList(caption, dialogClass, calculator(), into);
        };
        // The edit's detail action and its button both run the same open, with this edit as the
        // one the list fills.
        return edit.Detail(QString::fromUtf16(button)).EnterDetail(open);
    };
    const QString gainLoss = u"TFmDgM3GainLoss"_s;
    const QString foreign = u"Net Income/Loss from nonincl. foreign entities"_s;
    const QString us = u"Net Income/Loss from nonincl. U.S. entities"_s;

    BuildPage(this, Page(
        u"Schedule M-3 (Form 1120), Part I - Financial Information and Net Income (Loss) Reconciliation"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"Check applicable box(es):"_s,
                {box(u"QoCheckBox1", u"ceM31NonConsol", u"Non-Consolidated Return"_s),
                 box(u"QoCheckBox3", u"ceM31Consol", u"Consolidated Return (Form 1120 only)"_s)}),
            Row(QString(), {box(u"QoCheckBox2", u"ceM31MixedGroup", u"Mixed 1120/L/PC group"_s),
                            box(u"QoCheckBox4", u"ceM31Dormant", u"Dormat subsidiaries (sch attached)"_s)}),
            Row(QString(), {box(u"cbUseM1", u"ceM31UseSchM1", useM1),
                            Label(u"lbQualifies"_s, u"Return qualifies"_s).To(&lbQualifies)}),
        }),
        Section(u"Financial Information and Net Income (Loss) Reconciliation"_s, {
            Row(u"1a  Did the corporation file SEC Form 10-K for its income statement period ending with or within "
                u"this tax year?"_s,
                yesNo(u"cb1aY", u"cb1aN", u"ceM31FileSEC10K", true)).Across(),
            Row(u"1b  Did the corporation prepare a certified audited non-tax-basis income statement for that "
                u"period?"_s,
                yesNo(u"cb1bY", u"cb1bN", u"ceM31AuditedIncome", true)).Across(),
            Row(u"1c  Did the corporation prepare a non-tax-basis income statement for that period?"_s,
                yesNo(u"cb1cY", u"cb1cN", u"ceM31IncomeStatement", true)).Across(),
            Row(u"2a  Enter the income statement period:  Beginning"_s,
                {Date(u"SEdit1"_s, CorpPath(u"ceM31IncomeStartDate"_s)).Exit([this](TSEdit* e) { SEdit1Exit(e); })}),
            Row(u"      Ending"_s,
                {Date(u"SEdit2"_s, CorpPath(u"ceM31IncomeEndDate"_s)).Exit([this](TSEdit* e) { SEdit1Exit(e); })}),
            Row(u"2b  Has the corporation's income statement been restated for the income statement period on "
                u"line 2a? (If \"Yes,\" attach an explanation)"_s,
                [&] {
                    // The 2b pair gets a read-only marker edit, and its detail opens the
                    // current-period explanation. The marker takes no tab stop, so tabbing skips
                    // it.
                    auto row = yesNo(u"cb2bY", u"cb2bN", u"ceM31IncomeRestated", false);
                    row.push_back(Edit(u"edRestate"_s).Read().NoTab().Chars(9).Detail(u"sbRestate"_s)
                                      .EnterDetail([this](TSEdit*) { GoToSchAClick(); }));
                    return row;
                }()).Across(),
            Row(u"2c  Has the corporation's income statement been restated for any of the five income statement "
                u"periods immediately preceding the period on line 2a? (If \"Yes,\" attach an explanation)"_s,
                [&] {
                    // The 2c pair works the same way with the prior-periods explanation and its
                    // own marker.
                    auto row = yesNo(u"cb2cY", u"cb2cN", u"ceM31PriorRestated", false);
                    row.push_back(Edit(u"edPriorRestate"_s).Read().NoTab().Chars(9).Detail(u"SpeedButton1"_s)
                                      .EnterDetail([this](TSEdit*) { SpeedButton1Click(); }));
                    return row;
                }()).Across(),
            Row(u"3a  Is any of the corporation's voting common stock publicly traded?"_s,
                yesNo(u"cb3aY", u"cb3aN", u"ceM31PubliclyTraded", true)).Across(),
            Row(u"3b  Enter the symbol of the corporation's primary U.S. publicly traded voting common stock"_s,
                {Edit(u"SEdit3"_s, CorpPath(u"ceM31StockSymbol"_s)).Length(10).Chars(10).Upper()}),
            Row(u"3c  Enter the nine-digit CUSIP number of the corporation's primary publicly traded voting common "
                u"stock"_s,
                {Edit(u"SEdit4"_s, CorpPath(u"ceM31Cusip"_s)).Length(9).Chars(10).Upper()}),
            Row(u"4a  Worldwide consolidated net income (loss) from income statement source identified in Part I, "
                u"line 1"_s,
                {M3Part1Entry(u"SEdit11", CorpPath(u"ceM31StatementIncome"_s))}),
            Row(u"4b  Indicate accounting standard used for line 4a:"_s,
                {standard(u"QoCheckBox5", u"GAAP", u"GAAP"_s), standard(u"QoCheckBox6", u"IFRS", u"IFRS"_s),
                 standard(u"QoCheckBox7", u"Statutory", u"Statutory"_s),
                 standard(u"QoCheckBox8", u"Tax-basis", u"Tax-basis"_s),
                 standard(u"QoCheckBox9", u"Other", u"Other (specify)"_s),
                 Edit(u"SEdit20"_s, CorpPath(u"ceM31StmtIncAcctMethOther"_s)).Length(30).Chars(24)}),
            Row(u"5a  Net income from nonincludible foreign entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit5", M3FedPath(u"ceM31ForeignGain")), u"SpeedButton2", foreign, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31Foreign : nullptr); })}),
            Row(u"5b  Net loss from nonincludible foreign entities (attach statement and enter as a positive "
                u"amount)"_s,
                {list(M3Part1Shown(u"SEdit6", M3FedPath(u"ceM31ForeignLoss")), u"SpeedButton3", foreign, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31Foreign : nullptr); })}),
            Row(u"6a  Net income from nonincludible U.S. entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit7", M3FedPath(u"ceM31USGain")), u"SpeedButton4", us, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31US : nullptr); })}),
            Row(u"6b  Net loss from nonincludible U.S. entities (attach statement and enter as a positive amount)"_s,
                {list(M3Part1Shown(u"SEdit8", M3FedPath(u"ceM31USLoss")), u"SpeedButton5", us, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31US : nullptr); })}),
            Row(u"7a  Net income (loss) of other includible foreign disregarded entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit9", M3FedPath(u"ceM31ForeignDisregarded")), u"SpeedButton7",
                      u"Net Income/Loss from other includible foreign disregarded entities"_s, gainLoss, [] {
                          return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31ForeignDisregarded : nullptr);
                      })}),
            Row(u"7b  Net income (loss) of other includible U.S. disregarded entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit21", M3FedPath(u"ceM31Disregarded")), u"SpeedButton13",
                      u"Net Income/Loss from other includible U.S. disregarded entities"_s, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31Disregarded : nullptr); })}),
            Row(u"7c  Net income (loss) of other includible entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit10", CorpPath(u"ceM31CorpTotal"_s)), u"SpeedButton6",
                      u"Net Income/Loss of other includible corps."_s, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmCClc ? DmCClc->csM31Corp : nullptr); })}),
            Row(u"8  Adjustment to eliminations of transactions between includible entities and nonincludible "
                u"entities (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit12", M3FedPath(u"ceM31EliminationAdj")), u"SpeedButton9",
                      u"Adjustment to elmination of transactions..."_s, u"TFmDgSimple"_s,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31EliminationAdj : nullptr); })}),
            Row(u"9  Adjustment to reconcile income statement period to tax year (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit13", M3FedPath(u"ceM31StatementAdj")), u"SpeedButton8",
                      u"Adjustment to reconcile income statment period..."_s, u"TFmDgSimple"_s,
                      [] { return static_cast<TclcSchedule*>(DmSchM3 ? DmSchM3->csM31StatementAdj : nullptr); })}),
            Row(u"10a  Intercompany dividend adjustments to reconcile to line 11 (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit19", CorpPath(u"ceM31DivAdj"_s)), u"SpeedButton12",
                      u"Intercompany Dividend Adjustments"_s, u"TFmDgM31DivAdj"_s,
                      [] { return static_cast<TclcSchedule*>(DmCClc ? DmCClc->csM31DivAdj : nullptr); })}),
            Row(u"10b  Other statutory accounting adjustments to reconcile to line 11 (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit18", CorpPath(u"ceM31AcctAdj"_s)), u"SpeedButton11",
                      u"Statutory Accounting Adjustments"_s, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmCClc ? DmCClc->csM31AcctAdj : nullptr); })}),
            Row(u"10c  Other adjustments to reconcile to amount on line 11 (attach statement)"_s,
                {list(M3Part1Shown(u"SEdit17", M3FedPath(u"ceM31OtherAdjSch")), u"SpeedButton10",
                      u"Other Adjustments"_s, gainLoss,
                      [] { return static_cast<TclcSchedule*>(DmCClc ? DmCClc->csM31OtherAdj : nullptr); })}),
            Row(u"10  Total adjustments (lines 10a through 10c)"_s,
                {M3Part1Shown(u"SEdit14", CorpPath(u"ceM31OtherAdj"_s))}),
            Row(u"11  Net income (loss) per income statement of includible corporations. Combine lines 4 through "
                u"10"_s,
                {M3Part1Shown(u"SEdit15", CorpPath(u"ceM31NetIncomeClc"_s))}),
            Row(u"      Override"_s, {M3Part1Entry(u"SEdit16", CorpPath(u"ceM31NetIncomeOvr"_s))}),
            Row(QString(), {box(u"cbUseM1Also", u"ceM31UseSchM1", useM1)}),
            Note(u"Note: Part 1, line 11, must equal the amount on Part II, line 30, column (a) and Sch M-2, "
                 u"line 2."_s, u"GenLabel80"_s),
        }),
        Section(u"12  Total amount of the assets and liabilities of all entities included or removed"_s, {
            Row(QString(), {Fm1120M3ColumnCell(u"Total Assets"_s), Fm1120M3ColumnCell(u"Total Liabilities"_s)}),
            Row(u"12a  Included on Part I, line 4"_s,
                {M3Part1Entry(u"SEdit22", M3FedPath(u"ceM3IncStmtAssets")),
                 M3Part1Entry(u"SEdit23", M3FedPath(u"ceM3IncStmtLiab"))}),
            Row(u"12b  Removed on Part I, line 5"_s,
                {M3Part1Entry(u"SEdit24", M3FedPath(u"ceM3NonincForEntAssets")),
                 M3Part1Entry(u"SEdit25", M3FedPath(u"ceM3NonincForEntLiab"))}),
            Row(u"12c  Removed on Part I, line 6"_s,
                {M3Part1Entry(u"SEdit26", M3FedPath(u"ceM3NonincUSentAssets")),
                 M3Part1Entry(u"SEdit27", M3FedPath(u"ceM3NonincUSentLiab"))}),
            Row(u"12d  Included on Part I, line 7"_s,
                {M3Part1Entry(u"SEdit28", M3FedPath(u"ceM3IncOtherEntAssets")),
                 M3Part1Entry(u"SEdit29", M3FedPath(u"ceM3IncOtherEntLiab"))}),
        }),
        Section(QString(), {
            Row({Button(u"bbSchB"_s, u"Additional Questions (Schedule B) for Filers of Schedule M-3"_s)
                     .Pressed([this](QAbstractButton*) { bbSchBClick(); })}),
        }),
    }));
    // Runs after BuildPage, when every control of the page exists.
    Fm1120M3LineUpColumns(this);
    // The note label is found by the name given to the Note above. It may be null, and
    // SetMustMatchLine checks for that before using it.
    GenLabel80 = FindControl<QLabel>(this, u"GenLabel80"_s);
}

void TFm1120M3p1_08::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm1120M3p1_08::PageTurn(QObject* sender)
{
    // Every turn starts at the top of the page, whatever was scrolled last time.
    M3ScrollToTop(this);
    if (DmCClc)
        lbYear->setText(u"Tax year ending "_s + DmCClc->dtFYEnd.toString(u"MM/dd/yyyy"_s));
    // The flag is set before SetMustMatchLine, which reads it to pick the note text.
    M3Part2 = Fm1120M3Part2InUse();
    SetMustMatchLine();
    ShowExplanationMarkers();
    // The enabling rules run after the base PageTurn, so their states are the last applied to
    // these controls on each turn.
    TPageForm::PageTurn(sender);
    cb1aYClick();
    cbAcctMethClick();
}

void TFm1120M3p1_08::Recalculate(QObject*)
{
    // The return is recomputed first, because whether Part II is in use is read from the
    // recomputed figures.
    RecalcCorpReturn();
    const bool inUse = Fm1120M3Part2InUse();
    // The note is rewritten, and the forms menu asked to redo itself, only when the flag flips.
    // Recalculations that leave it unchanged do neither.
    if (inUse != M3Part2) {
        M3Part2 = inUse;
        SetMustMatchLine();
        if (AReturn1120)
            AReturn1120->RedoFormsMenuWhenPagesChange();
    }
}

void TFm1120M3p1_08::SetMustMatchLine()
{
    if (GenLabel80)
        GenLabel80->setText(M3Part2 ? u"Note: Part 1, line 11, must equal the amount on Part II, line 30, column (a) "
                                      u"and Sch M-2, line 2."_s
                                    : u"Note: Part 1, line 11, must equal the amount on Sch M-1, line 1 and Sch M-2, "
                                      u"line 2."_s);
    // Both M-1 boxes are bound to the same element, so they are enabled together. The qualifies
    // label is shown only when they can be used.
    const bool qualifies = DmCClc && DmCClc->QualifiesToReportM3onM1();
    ControlVisible(lbQualifies, qualifies);
    EnableControls({FindControl<QWidget>(this, u"cbUseM1"_s), FindControl<QWidget>(this, u"cbUseM1Also"_s)},
                   qualifies);
}

void TFm1120M3p1_08::cb1aYClick()
{
    if (!DmCClc)
        return;
    const QString sec10K = M3Part1Answer(DmCClc->ceM31FileSEC10K);
    const QString audited = M3Part1Answer(DmCClc->ceM31AuditedIncome);
    const QString statementMade = M3Part1Answer(DmCClc->ceM31IncomeStatement);
    EnableControls(FindControls(this, {u"cb1bY", u"cb1bN"}), 1, sec10K == u"N");
    EnableControls(FindControls(this, {u"cb1cY", u"cb1cN"}), 1, sec10K == u"N" && audited == u"N");
    const bool answered = sec10K == u"Y" || audited == u"Y" || !statementMade.isEmpty();
    EnableControls(FindControls(this, {u"SEdit11", u"SEdit15"}), 1, answered);
    const bool statement = sec10K == u"Y" || audited == u"Y" || statementMade == u"Y";
    for (const char16_t* name : kM3StatementControls)
        EnableControl(FindControl<QWidget>(this, QString::fromUtf16(name)), statement);
    // The stock symbol and CUSIP edits also need a yes to 3a on top of an income statement.
    EnableControls(FindControls(this, {u"SEdit3", u"SEdit4"}), 1,
                   statement && DmCClc->ceM31PubliclyTraded->AsBoolean());
}

void TFm1120M3p1_08::cbAcctMethClick()
{
    // The specify edit opens only when the accounting standard stored is "Other". Without DmCClc
    // it stays disabled.
    EnableControl(FindControl<QWidget>(this, u"SEdit20"_s),
                  DmCClc && M3Part1Answer(DmCClc->ceM31StmtIncAcctMeth) == u"Other");
}

void TFm1120M3p1_08::SEdit1Exit(TSEdit* edit)
{
    // A null edit is passed over. An invalid date throws, naming "beginning" for SEdit1 and
    // "ending" for any other edit, such as SEdit2.
    if (edit && !edit->ValidDate())
        throw EInvalidEntry(u"The income statement period's %1 date (line 2a) is not a date: \"%2\""_s
                                .arg(edit->objectName() == u"SEdit1" ? u"beginning"_s : u"ending"_s,
                                     edit->text().trimmed()));
}

void TFm1120M3p1_08::ShowExplanationMarkers()
{
    // Without a notes table both markers are shown as having no explanation.
    TCalcSchedule* notes = M3FedNotes();
    UpdateAttached(notes && TProgramNote::HasExplanation(notes, kM3CurrRestateKey),
                   FindControl<TSEdit>(this, u"edRestate"_s));
    UpdateAttached(notes && TProgramNote::HasExplanation(notes, kM3PriorRestateKey),
                   FindControl<TSEdit>(this, u"edPriorRestate"_s));
}

void TFm1120M3p1_08::Explain(const QString& caption, const QString& key, const QString& marker)
{
    // Without a notes table no editor opens.
    TCalcSchedule* notes = M3FedNotes();
    if (!notes)
        return;
    TExplanation editor(caption, this);
    editor.SetNotesTable(notes);
    // The record is keyed by the M-3 notes form and the given key, the same pair
    // ShowExplanationMarkers looks for.
    editor.AddThisNoteRecord(kM3RestateNoteForm, key, caption);
    // The editor opens over the marker edit of its line.
    editor.ShowOne(FindControl<TSEdit>(this, marker));
}

void TFm1120M3p1_08::GoToSchAClick()
{
    Explain(u"Explain all restatements during current income period"_s, kM3CurrRestateKey, u"edRestate"_s);
}

void TFm1120M3p1_08::SpeedButton1Click()
{
    Explain(u"Explain all restatements during prior 5 income periods"_s, kM3PriorRestateKey, u"edPriorRestate"_s);
}

void TFm1120M3p1_08::bbSchBClick()
{
    // The Schedule B questions open as a modal dialog with this page as parent, and the call
    // returns only when the dialog is closed.
    TFmdg1120SchB dialog(this);
    dialog.ShowModal();
}

void TFm1120M3p1_08::OpenList(const QString& caption, const QString& dialogClass, TclcSchedule* calculator,
                              TSEdit* edit)
{
    // The calculator comes from the line's lambda and may be null when its data module is missing;
    // it is handed on as it is.
    ShowCorpList(this, caption, dialogClass, calculator, edit);
}
