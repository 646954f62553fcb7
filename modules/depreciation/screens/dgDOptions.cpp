/*
 * Builds and runs a six-tab setup dialog whose check boxes, month edits and date edits are bound
 * through calc names to elements prefixed "DmDClc." or "Dm4562.". The bonus class boxes are the
 * exception: they are plain check boxes that are loaded from and saved to ceStimulusLives by hand.
 * The constructor lays out every widget, and QoDialogCreate then hides tabs that do not apply and
 * picks the starting tab. QoDialogShow runs on each showing to refresh visibility and focus and to
 * record the month baselines. The exit handlers check months and previous short-year dates, and
 * QoDialogClose writes back the values that have no binding.
 */
#include "modules/depreciation/screens/dgDOptions.h"
#include "host/app/Help.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/clAsset.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Pairs the class name with a factory lambda that creates the dialog under a given parent.
const TSkarboClass RegisteredFmDgDOptions(u"TFmDgDOptions", [](QWidget* p) { return new TFmDgDOptions(p); });

// The help topic of each tab, in page order.
constexpr int TabHelp[TFmDgDOptions::TabCount] = {17, 18, 13, 19, 2, 62};

// Creates a check box owned by owner and binds it to a calc element through SetCalcNm; the caller
// places it in a layout.
TQoCheckBox* Box(QWidget* owner, const QString& name, const QString& caption, const QString& calcNm)
{
    auto* box = new TQoCheckBox(owner);
    box->setObjectName(name);
    box->setText(caption);
    box->SetCalcNm(calcNm);
    return box;
}

// A box of a group of boxes that answer one question with their values.
TQoCheckBox* Choice(QWidget* owner, const QString& name, const QString& caption, const QString& calcNm,
                    const QString& group, const QString& value)
{
    // Every box of one group binds the same element; for example, cbSpecAll30 and cbSpecAll50 both
    // bind ceSpecAllPercent in group SpecAll, with values 30 and 50.
    TQoCheckBox* box = Box(owner, name, caption, calcNm);
    box->RadioGroup = group;
    box->CheckedValue = value;
    box->AllowClear = false;
    return box;
}

// Word wrap lets the long captions below fold to the width of their tab.
QLabel* Label(QWidget* owner, const QString& caption)
{
    auto* label = new QLabel(caption, owner);
    label->setWordWrap(true);
    return label;
}

// Hands back the group box and, through the reference, its inner layout, overwriting whatever
// inside held before, so callers must fill it before the next call.
QGroupBox* HeadingBox(QWidget* owner, const QString& caption, QVBoxLayout*& inside)
{
    auto* box = new QGroupBox(caption, owner);
    inside = new QVBoxLayout(box);
    return box;
}

// The result is checked with isValid before use, so text that gives no date makes the caller stop
// quietly.
QDate EditDate(const TSEdit* edit) { return mdyToDateTime(edit->text()); }

}  // namespace

// Wraps every elected class number in '$' on both sides; for example, if only the classes 5 and 7
// were elected the text is "$5$7$", and with none elected it is just "$".
QString StimulusLivesText(const std::array<bool, 6>& electedOut)
{
    QString text = u"$"_s;
    for (size_t i = 0; i < electedOut.size(); ++i)
        if (electedOut[i])
            text += QString::number(StimulusClasses[i]) + u'$';
    return text;
}

// Searching for the number with a '$' on each side keeps class 1 from matching inside "$15$",
// which is why StimulusLivesText also puts '$' at both ends.
bool StimulusClassElected(const QString& lives, int recoveryClass)
{
    return lives.contains(u'$' + QString::number(recoveryClass) + u'$');
}

// Pages are added in a fixed order, and the tb* indices, TabHelp and FFocusList all depend on that
// position, so reordering or adding a page means updating all of them together.
TFmDgDOptions::TFmDgDOptions(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgDOptions"_s);
    setWindowTitle(u"Setup Options"_s);
    // This is only the starting help topic; pcOptionsChange replaces it with the current tab's
    // entry from TabHelp.
    HelpContext = 2;
    // These two prefixes are combined with element names to form each control's calc name.
    const QString zaz = u"DmDClc."_s;
    const QString fed = u"Dm4562."_s;
    auto* layout = new QVBoxLayout(this);
    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(u"pcOptions"_s);
    layout->addWidget(pcOptions, 1);
    // Creates the tab, stores it in the member through the reference, and returns its layout so
    // each section can fill it.
    const auto page = [this](QWidget*& tab, const QString& name, const QString& caption) {
        tab = new QWidget(pcOptions);
        tab->setObjectName(name);
        pcOptions->addTab(tab, caption);
        auto* inside = new QVBoxLayout(tab);
        return inside;
    };

    // ---- books
    QVBoxLayout* books = page(tsBooks, u"tsBooks"_s, u"Depreciation Books"_s);
    books->addWidget(Label(tsBooks, u"The program automatically maintains a depreciation book for Regular Tax.  "
                                    u"Check the following for additional depreciation books you want to maintain."_s));
    cbAMT = Box(tsBooks, u"cbAMT"_s, u"AMT (Alternative Minimum Tax)"_s, zaz + u"ceKeepAMT"_s);
    cbACE = Box(tsBooks, u"cbACE"_s, u"ACE (Adjusted Current Earnings)"_s, zaz + u"ceKeepACE"_s);
    cbInternal = Box(tsBooks, u"cbInternal"_s, u"Internal (Financial Reporting)"_s, zaz + u"ceKeepInt"_s);
    cbState = Box(tsBooks, u"cbState"_s, u"State"_s, zaz + u"ceKeepState"_s);
    cbOther = Box(tsBooks, u"cbOther"_s, u"Other"_s, zaz + u"ceKeepOther"_s);
    for (TQoCheckBox* box : {cbAMT, cbACE, cbInternal, cbState, cbOther})
        books->addWidget(box);
    books->addStretch(1);
    // Enabling ACE follows the AMT box, and QoDialogShow sets the same state from the stored
    // element.
    cbAMT->OnClick = [this](TQoCheckBox*) { cbAMTClick(); };

    // ---- calculation options
    QVBoxLayout* calc = page(tsCalculation, u"tsCalculation"_s, u"Calculation Options"_s);
    // Shared by overrideBox and the bonus section; each HeadingBox call repoints it at the newest
    // group box.
    QVBoxLayout* inside = nullptr;
    const auto overrideBox = [&](const QString& heading, const QString& name, const QString& caption,
                                 const QString& element) {
        calc->addWidget(HeadingBox(tsCalculation, heading, inside));
        TQoCheckBox* box = Box(tsCalculation, name, caption, zaz + element);
        inside->addWidget(box);
        return box;
    };
    cbMidQtrOpt = overrideBox(u"Mid-Quarter Convention"_s, u"cbMidQtrOpt"_s,
                              u"Override program calculation of mid-quarter convention by\n"
                              u"marking applicable acquisitions for mid-quarter"_s,
                              u"ceMidQtrOption"_s);
    cbMACRS = overrideBox(u"IRS MACRS Tables (Internal Books Only)"_s, u"cbMACRS"_s,
                          u"Override program calculations and force use of IRS MACRS"_s, u"ceUseTaxTables"_s);
    // Added while inside still points at the MACRS group box, so the label sits under cbMACRS;
    // QoDialogShow later replaces its text.
    lbMacrs2 = Label(tsCalculation, u"Tables."_s);
    lbMacrs2->setObjectName(u"lbMacrs2"_s);
    inside->addWidget(lbMacrs2);
    cbSLopt = overrideBox(u"Straight Line Depreciation"_s, u"cbSLopt"_s,
                          u"Override straight line calculation and force differences to be\n"
                          u"recovered in last year of asset's life."_s,
                          u"ceSLOption"_s);
    calc->addStretch(1);

    // ---- bonus depreciation
    QVBoxLayout* bonus = page(tsStimulus, u"tsStimulus"_s, u"Bonus Depreciation"_s);
    bonus->addWidget(HeadingBox(tsStimulus, u"Bonus Depreciation/Special Allowance"_s, inside));
    inside->addWidget(Label(tsStimulus, u"The program will automatically calculate the bonus depreciation\n"
                                        u"for qualifying assets unless you elect not to claim it."_s));
    inside->addWidget(Label(tsStimulus, u"Check the property classes below for which you elect NOT to\n"
                                        u"claim the bonus depreciation allowance:"_s));
    // The $$$$ placeholder is replaced by ReplaceYear, but only when the bonus tab is shown.
    lbStimulusYear = Label(tsStimulus, u"For assets acquired during $$$$"_s);
    lbStimulusYear->setObjectName(u"lbStimulusYear"_s);
    inside->addWidget(lbStimulusYear);
    auto* classes = new QGridLayout;
    // Fills the grid column by column in rows of three; for example, index 4 goes to row 1, column
    // 1.
    for (size_t i = 0; i < cbClasses.size(); ++i) {
        const QString n = QString::number(StimulusClasses[i]);
        // These boxes have no calc name; QoDialogCreate loads them and QoDialogClose saves them.
        cbClasses[i] = new QCheckBox(n + u"-year property"_s, tsStimulus);
        cbClasses[i]->setObjectName(u"cb"_s + n);
        classes->addWidget(cbClasses[i], int(i % 3), int(i / 3));
    }
    inside->addLayout(classes);
    auto* percent = new QGroupBox(u"From 05/06/03 to 12/31/04, calculate special allowance at"_s, tsStimulus);
    auto* percents = new QHBoxLayout(percent);
    cbSpecAll30 = Choice(percent, u"cbSpecAll30"_s, u"30%"_s, zaz + u"ceSpecAllPercent"_s, u"SpecAll"_s, u"30"_s);
    cbSpecAll50 = Choice(percent, u"cbSpecAll50"_s, u"50%"_s, zaz + u"ceSpecAllPercent"_s, u"SpecAll"_s, u"50"_s);
    percents->addWidget(cbSpecAll30);
    percents->addWidget(cbSpecAll50);
    percents->addStretch(1);
    bonus->addWidget(percent);
    cbSpecAllRetro50 = Box(tsStimulus, u"cbSpecAllRetro50"_s,
                           u"Calc special allowance at 50% (not 100%) after 09/27/17"_s, fed + u"ceSpecAllRetro50"_s);
    bonus->addWidget(cbSpecAllRetro50);
    cbSpecAllElect40 = Box(tsStimulus, u"cbSpecAllElect40"_s,
                           u"Elect 40% (not 100%) special allowance for property acquired after 01/19/25 "
                           u"in the first tax year ending after 01/19/25"_s,
                           zaz + u"ceSpecAllElect40"_s);
    bonus->addWidget(cbSpecAllElect40);
    bonus->addStretch(1);

    // ---- short years
    QVBoxLayout* shortYears = page(tsShortYear, u"tsShortYear"_s, u"Short Years"_s);
    // Two rows, each pairing a label with a month edit.
    auto* months = new QGridLayout;
    auto* currentLabel = Label(tsShortYear, u"If current year is a short tax year, enter beginning month:"_s);
    auto* nextLabel = Label(tsShortYear, u"If next year will be a short tax year, enter ending  month:"_s);
    months->addWidget(currentLabel, 0, 0);
    // MonthEdit assigns QoCurrentShort through its reference, so the setBuddy calls below must
    // come after these two lines.
    months->addWidget(MonthEdit(QoCurrentShort, u"QoCurrentShort"_s, zaz + u"ceCurrentShortYearBeginMo"_s), 0, 1);
    months->addWidget(nextLabel, 1, 0);
    months->addWidget(MonthEdit(QoNextShort, u"QoNextShort"_s, zaz + u"ceNextYearsShortYearEndMo"_s), 1, 1);
    currentLabel->setBuddy(QoCurrentShort);
    nextLabel->setBuddy(QoNextShort);
    shortYears->addLayout(months);
    shortYears->addWidget(Label(tsShortYear, u"If there has been a previous short tax year -"_s));
    auto* previous = new QGridLayout;
    // Both date edits share QoPrevShortBegExit, which checks the beginning and ending dates
    // together whichever one is left.
    const auto dateEdit = [this, previous](TSEdit*& edit, const QString& name, const QString& caption,
                                           const QString& calcNm, int row) {
        edit = new TSEdit(tsShortYear);
        edit->setObjectName(name);
        edit->SetFieldType(ftDate);
        // The mask fixes the shape as mm/dd/yy, but QoPrevShortBegExit still checks that the day
        // exists.
        edit->SetEditMask(u"99/99/99"_s);
        edit->SetDisplayWidth(9);
        edit->SetCalcNm(calcNm);
        edit->OnExit = [this](TSEdit* e) { QoPrevShortBegExit(e); };
        auto* label = Label(tsShortYear, caption);
        label->setBuddy(edit);
        previous->addWidget(label, row, 0);
        previous->addWidget(edit, row, 1);
    };
    dateEdit(QoPrevShortBeg, u"QoPrevShortBeg"_s, u"Beginning Date:"_s, zaz + u"cePriorShortYearBegin"_s, 0);
    dateEdit(QoPrevShortEnd, u"QoPrevShortEnd"_s, u"Ending Date:"_s, zaz + u"cePriorShortYearEnd"_s, 1);
    // An empty third column takes the extra width, which keeps the date edits at their display
    // size.
    previous->setColumnStretch(2, 1);
    shortYears->addLayout(previous);
    shortYears->addStretch(1);

    // ---- elections
    QVBoxLayout* elections = page(tsElections, u"tsElections"_s, u"Elections"_s);
    elections->addWidget(Label(tsElections, u"Select the type(s) of qualifying \"Real property\" you are expensing:"_s));
    elections->addWidget(Label(tsElections, u"Applicable for all tax years starting with 2012"_s));
    cbRealProp = Box(tsElections, u"cbRealProp"_s,
                     u"Make election to Section 179 certain \"Real property\" up to $250,000."_s,
                     fed + u"ceSec179RealProp"_s);
    cbLeasehold = Box(tsElections, u"cbLeasehold"_s, u"Qualified Leasehold Improvement property"_s,
                      fed + u"ceSec179Leasehold"_s);
    cbRestaurant = Box(tsElections, u"cbRestaurant"_s, u"Qualified Restaurant property"_s,
                       fed + u"ceSec179Restaurant"_s);
    cbRetail = Box(tsElections, u"cbRetail"_s, u"Qualified Retail Improvement property"_s, fed + u"ceSec179Retail"_s);
    for (TQoCheckBox* box : {cbRealProp, cbLeasehold, cbRestaurant, cbRetail})
        elections->addWidget(box);
    elections->addStretch(1);

    // ---- tangible transfer
    QVBoxLayout* tang = page(tsTang, u"tsTang"_s, u"Tangible Transfer"_s);
    tang->addWidget(Label(tsTang, u"If you transfer assets into your Tangible Property Tax return, select the\n"
                                  u"return you want new assets to default to:"_s));
    // One element, ceWhichTang, holds GA or FL depending on which box is checked.
    cbGATang = Choice(tsTang, u"cbGATang"_s, u"Georgia Tangible Return"_s, zaz + u"ceWhichTang"_s, u"Tang"_s, u"GA"_s);
    cbFLTang = Choice(tsTang, u"cbFLTang"_s, u"Florida Tangible Return"_s, zaz + u"ceWhichTang"_s, u"Tang"_s, u"FL"_s);
    tang->addWidget(cbGATang);
    tang->addWidget(cbFLTang);
    tang->addStretch(1);

    bbOK = ZazDialogButton(this, u"bbOK"_s, u"&OK"_s);
    bbCancel = ZazDialogButton(this, u"bbCancel"_s, u"&Cancel"_s);
    bbHelp = ZazDialogButton(this, u"bbHelp"_s, u"&Help"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {bbOK, bbCancel, bbHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(bbOK, &QPushButton::clicked, this, [this] { bbOKClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { bbHelpClick(); });
    // Lets eventFilter see mouse releases on the tab bar.
    pcOptions->tabBar()->installEventFilter(this);
}

// Builds an integer edit with stacked up and down arrows inside one holder widget and returns the
// holder for the grid.
QWidget* TFmDgDOptions::MonthEdit(TSEdit*& edit, const QString& name, const QString& calcNm)
{
    auto* holder = new QWidget(tsShortYear);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    edit = new TSEdit(holder);
    edit->setObjectName(name);
    edit->SetFieldType(ftInteger);
    edit->SetMaxLength(2);
    edit->SetDisplayWidth(3);
    edit->SetCalcNm(calcNm);
    edit->OnExit = [this](TSEdit* e) { QoCurrentShortExit(e); };
    // Any modifier other than the keypad one leaves the key alone; Up and Down step the month and
    // report the key as handled.
    edit->OnKeyDown = [this](TSEdit* e, QKeyEvent* key) {
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Up)
            StepMonth(e, 1);
        else if (key->key() == Qt::Key_Down)
            StepMonth(e, -1);
        else
            return false;
        return true;
    };
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(holder);
        button->setObjectName(name + (step > 0 ? u"Up"_s : u"Down"_s));
        button->setArrowType(arrow);
        // NoFocus keeps the focus in the edit while the arrows are clicked, and auto-repeat steps
        // repeatedly while a button is held.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        // Captures the edit's pointer by value, since edit is a reference to a member.
        connect(button, &QToolButton::clicked, this, [this, e = edit, s = step] { StepMonth(e, s); });
        arrows->addWidget(button);
    }
    line->addWidget(edit);
    line->addLayout(arrows);
    line->addStretch(1);
    return holder;
}

// Any edit other than QoNextShort maps to the current-year baseline.
QString& TFmDgDOptions::AcceptedMonth(TSEdit* edit) { return edit == QoNextShort ? FAcceptedNext : FAcceptedCurrent; }

// Calls the base first; FFocusList is indexed by tab position, so its entries must follow page
// order.
void TFmDgDOptions::QoDialogCreate()
{
    TQoDialog::QoDialogCreate();
    FFocusList = {cbAMT, cbMidQtrOpt, cbClasses[0], QoCurrentShort, cbRealProp, cbFLTang};
    // Set before currentChanged is connected, so this setup does not run pcOptionsChange.
    pcOptions->setCurrentIndex(tbBooks);

    TZazContext& ctx = DmDClc->Ctx();
    // When the context is not a bonus year, the whole bonus tab is hidden.
    const bool bonusYear = BonusDepreciationYear(ctx);
    pcOptions->setTabVisible(tbStimulus, bonusYear);
    if (bonusYear)
        ReplaceYear(lbStimulusYear);
    cbSpecAllElect40->setVisible(SpecAllElect40Year(ctx));
    const TTangProgram& tang = DmDClc->Engine().Tang();
    // The transfer choice matters only when both tangible programs are installed, so the tab is
    // shown only then.
    pcOptions->setTabVisible(tbTang, tang.IsFLInstalled() && tang.IsGAInstalled());

    const QString lives = DmDClc->ceStimulusLives->Text();
    for (size_t i = 0; i < cbClasses.size(); ++i)
        cbClasses[i]->setChecked(StimulusClassElected(lives, StimulusClasses[i]));

    // The tab the menu item asked for; a hidden one leaves the first.
    if (auto* param = dynamic_cast<TZazDialogParam*>(Parameter())) {
        // Tab is one-based; for example, Tab 3 selects index 2, and 0 or any out-of-range value
        // keeps the tab chosen above.
        const int tab = param->Tab - 1;
        if (tab >= 0 && tab < TabCount && pcOptions->isTabVisible(tab))
            pcOptions->setCurrentIndex(tab);
    }
    connect(pcOptions, &QTabWidget::currentChanged, this, [this] { pcOptionsChange(); });
}

void TFmDgDOptions::QoDialogShow()
{
    // Rechecked on every showing; if the current tab turns out hidden, the Books tab is used
    // instead.
    pcOptions->setTabVisible(tbElections, AllowSec179(DmDClc->Ctx()));
    if (!pcOptions->isTabVisible(pcOptions->currentIndex()))
        pcOptions->setCurrentIndex(tbBooks);
    // Called directly because setCurrentIndex to an unchanged index does not emit currentChanged,
    // and HelpContext must still match the tab.
    pcOptionsChange();
    SetFocusToFirstControlOnTab();
    // Read from the stored element, as in cbAMTClick.
    cbACE->setEnabled(DmDClc->ceKeepAMT->AsBoolean());
    lbMacrs2->setText(u"Tables. (Not applicable to Luxury Autos.)"_s);
    // These baselines are what QoCurrentShortExit restores when a month is refused.
    FAcceptedCurrent = QoCurrentShort->text().trimmed();
    FAcceptedNext = QoNextShort->text().trimmed();
}

void TFmDgDOptions::pcOptionsChange()
{
    const int tab = pcOptions->currentIndex();
    // For example, the Short Years tab at index 3 sets help topic 19.
    if (tab >= 0 && tab < TabCount)
        HelpContext = TabHelp[tab];
}

void TFmDgDOptions::SetFocusToFirstControlOnTab()
{
    const int tab = pcOptions->currentIndex();
    // Skips a disabled first control, such as an ACE-dependent one, so focus is never set on a
    // widget that cannot take it.
    if (tab >= 0 && size_t(tab) < FFocusList.size() && FFocusList[size_t(tab)]->isEnabled())
        FFocusList[size_t(tab)]->setFocus(Qt::TabFocusReason);
}

bool TFmDgDOptions::eventFilter(QObject* watched, QEvent* event)
{
    // pcOptionsMouseUp: a tab chosen with the mouse hands the focus on to its first control.
    if (watched == pcOptions->tabBar() && event->type() == QEvent::MouseButtonRelease)
        SetFocusToFirstControlOnTab();
    // Always forwards the event, so the tab bar still handles the click itself.
    return TQoDialog::eventFilter(watched, event);
}

void TFmDgDOptions::bbHelpClick() { ShowHelpFor(this); }

void TFmDgDOptions::bbOKClick() { OkClick(); }

void TFmDgDOptions::bbCancelClick() { CancelClick(); }

void TFmDgDOptions::cbAMTClick() { cbACE->setEnabled(cbAMT->isChecked()); }

void TFmDgDOptions::StepMonth(TSEdit* edit, int step)
{
    const int month = edit->text().trimmed().toInt();
    // A blank or zero month starts at 1 whatever the step; otherwise the result is kept within 1
    // to 12, so "12" stays at 12 going up and "5" going down gives 4.
    const int next = month < 1 ? 1 : qBound(1, month + step, 12);
    edit->SetText(QString::number(next));
    // The stepped value is always in range, so it becomes the new baseline straight away.
    AcceptedMonth(edit) = edit->text().trimmed();
}

void TFmDgDOptions::QoCurrentShortExit(TSEdit* edit)
{
    const QString entry = edit->text().trimmed();
    // An empty entry is accepted and becomes the baseline.
    if (!entry.isEmpty()) {
        const int month = entry.toInt();  // 0 for what is no number
        // "13" or "ab" (which gives 0) restores the baseline, returns focus to the edit and
        // throws, so the line that records a new baseline is not reached.
        if (month < 1 || month > 12) {
            edit->setText(AcceptedMonth(edit));
            edit->ResumeFocus();
            throw EInvalidEntry(u"Month must be in range 1-12"_s);
        }
    }
    AcceptedMonth(edit) = entry;
}

void TFmDgDOptions::QoPrevShortBegExit(TSEdit* sender)
{
    // The host's edits take any digits into a date's picture; a day that
    // does not exist would reach the year table.
    if (!sender->ValidDate())
        throw EInvalidEntry(u"The %1 of the previous short tax year is not a valid date - Try again"_s.arg(
            sender == QoPrevShortBeg ? u"Beginning Date"_s : u"Ending Date"_s));
    // The range check below needs both dates; while either is blank or unparsed it returns without
    // complaint.
    const QDate begin = EditDate(QoPrevShortBeg);
    const QDate end = EditDate(QoPrevShortEnd);
    if (!begin.isValid() || !end.isValid())
        return;
    const qint64 days = begin.daysTo(end);
    // An end before the beginning is refused; for example, an end ten days earlier gives days =
    // -10.
    bool refused = days < 0;
    // Spans up to 355 days pass; longer ones are refused when the span from the beginning to the
    // date BumpDate gives exceeds 354 days.
    if (days > 355) {
        const QDate yearOn = mdyToDateTime(BumpDate(QoPrevShortBeg->text().trimmed(), 1));
        refused = begin.daysTo(yearOn) > 354;
    }
    if (!refused)
        return;
    // Clears the date and shows a message rather than throwing, so the user can go on with the
    // ending date empty.
    QoPrevShortEnd->SetText(QString());
    QoPrevShortEnd->setFocus(Qt::OtherFocusReason);
    ShowEntryMessage(QoPrevShortEnd, u"The Ending Date was cleared: a previous short tax year ends after its "
                                     u"Beginning Date and is shorter than a full year."_s);
}

void TFmDgDOptions::QoDialogClose()
{
    // Unless ResultByte() is 1, writes back the values the bindings do not cover.
    if (ResultByte() != 1) {
        // ACE is forced to N when AMT is not kept, since the disabled ACE box can still hold a
        // checked value.
        if (!DmDClc->ceKeepAMT->AsBoolean())
            DmDClc->ceKeepACE->SetText(u"N"_s);
        // Indexes line up with StimulusClasses, because that is how cbClasses was built.
        std::array<bool, 6> electedOut{};
        for (size_t i = 0; i < cbClasses.size(); ++i)
            electedOut[i] = cbClasses[i]->isChecked();
        DmDClc->ceStimulusLives->SetText(StimulusLivesText(electedOut));
    }
    // The base runs after these writes, so it sees the final element values.
    TQoDialog::QoDialogClose();
}
