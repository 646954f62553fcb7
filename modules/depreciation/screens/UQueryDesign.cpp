/*
 * Builds the custom-query designer page and checks the values typed into its conditions. The page
 * lists the preparer's queries in ls, where row i is query i. Choosing a query fills lsRight from
 * that query's slFields and fills lsLeft with the fields it does not use yet. Each condition line
 * has five tab-separated parts: description, key, operator, first value and second value;
 * BreakUpString splits a line and PutTogetherString writes it back to both slFields and lsRight.
 * Button handlers run through Guarded, while edit exits call their checks directly, so a refused
 * value throws to whatever calls OnExit.
 */
#include "modules/depreciation/screens/UQueryDesign.h"
#include "host/app/Help.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/engine/ZazEngine.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"
#include "modules/depreciation/screens/dgQueryFieldList.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Pairs the class name "TFmQueryDesign" with a factory that makes a new page for a given parent
// widget.
const TSkarboClass RegisteredFmQueryDesign(u"TFmQueryDesign", [](QWidget* p) { return new TFmQueryDesign(p); });

// Refilling the query list from within its own click would pull the list
// from under the click: the refill is posted and runs after it.
const QEvent::Type QOREDOLISTBOX = QEvent::Type(QEvent::User + 1129);

// The operator stored for a two-value condition; SetActiveControls treats any operator other than
// "=", ">=" and "<=" as this range and fills both range edits.
const QString RangeOp = u">= and <="_s;

// True only for non-empty text made entirely of digits, so "" and "12.5" both fail; QChar::isDigit
// also accepts non-ASCII decimal digits.
bool AllDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Maps the client type, in either case, to its activity ids framed by "$": 'p' gives
// "$1065$8825$Sch F$", which splits into three ids. Any other letter gives an empty string, and
// then every non-empty Sch4562 value is refused.
QString Activities(QChar clientType)
{
    switch (clientType.toUpper().unicode()) {
    case u'C': return u"$1120$"_s;
    case u'E': return u"$990-T$"_s;
    case u'F': return u"$Sch C$Sch E$Sch F$"_s;
    case u'I': return u"$2106$Sch C$Sch E$Sch F$"_s;
    case u'P': return u"$1065$8825$Sch F$"_s;
    case u'S': return u"$1120S$8825$"_s;
    default: return {};
    }
}

// Every "~" part of a list value is one of the codes.
bool EachPartIn(const QString& text, const QStringList& codes)
{
    // A value without "~" is one part; "A~~B" has an empty middle part, which passes only if the
    // codes hold an empty string.
    const QStringList parts = text.split(u'~');
    return std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return codes.contains(part); });
}

// The codes the value list offers for the field.
QStringList Codes(const QString& key)
{
    // Collects the second member of each entry QueryFieldEntries gives for the key; a key with no
    // entries yields an empty list, which makes EachPartIn refuse any value.
    QStringList codes;
    for (const auto& entry : QueryFieldEntries(key))
        codes << entry.second;
    return codes;
}

// Falls back to 'C' when there is no tax interface or its client type is null, so Sch4562 values
// are then checked against "1120" only.
QChar QueryClientType() { return TaxApi && !TaxApi->GetClType().isNull() ? TaxApi->GetClType() : QChar(u'C'); }

// Zero when no engine is linked, so every numeric TangLoc part above 0 is then refused.
int TangibleLocations()
{
    return DmDClc && DmDClc->EngineLinked() ? DmDClc->Engine().Tang().Loc().Count() : 0;
}

}  // namespace

// Tests the key against each known field in turn; a key that matches none of them returns no
// problem.
QString QueryValueProblem(const QString& key, const QString& text, int tangibleLocations, QChar clientType)
{
    // An empty value is never refused here; conditions left without a value are caught by the
    // BadFieldValue check when the page is left.
    if (text.isEmpty())
        return {};
    if (key == u"DateAcq"_s || key == u"Sold"_s) {
        // The value must be eight characters, with '/' at positions 2 and 5 and digits everywhere
        // else; a seven-character value fails the size test before any character is read.
        bool ok = text.size() == 8;
        for (int i = 0; ok && i < 8; ++i)
            ok = (i == 2 || i == 5) ? text[i] == u'/' : text[i].isDigit();
        return ok ? QString() : u"Invalid Format: Format must be \"mm/dd/yy\""_s;
    }
    if (key == u"AssetType"_s) {
        // A leading, trailing or doubled "~" produces an empty part, which gets its own message
        // before the codes are checked.
        if (text.split(u'~').contains(QString()))
            return u"Invalid Format \"~~\""_s;
        return EachPartIn(text, Codes(key)) ? QString()
                                                          : u"Invalid Asset Type - Valid types are \"PRANETSOLMC\""_s;
    }
    if (key == u"Method"_s)
        return EachPartIn(text, Codes(key)) ? QString()
                                                         : u"Invalid Method - Valid types are \"M23AODB5SN\""_s;
    // Wrapping the value in "$" matches only a whole line number: "6" is refused even though "16"
    // is listed, because "$6$" does not occur in the string.
    if (key == u"TangLine"_s)
        return u"$10$11$12$13$14$15$16$16a$17$18$19$20$21$22$23$24$25$"_s.contains(u'$' + text + u'$')
                   ? QString()
                   : u"Invalid Tangible Line number - Valid Line #'s are \"10,11,12,13,14,15,16,16a,17,18,19,20,21,22,23,24 and 25\""_s;
    if (key == u"TangLoc"_s) {
        // A location picked from the list is its file id, a typed one its number.
        const QStringList parts = text.split(u'~');
        // With 3 locations, "2~3" passes and "2~4" is refused. A part that does not parse as an
        // integer counts as 0 in the comparison.
        const bool ok = std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
            bool isNumber = false;
            const int n = part.toInt(&isNumber);
            return (isNumber ? n : 0) <= tangibleLocations;
        });
        return ok ? QString()
                  : u"Invalid Tangible Location # - Valid Location #'s are from 1 to "_s +
                        QString::number(tangibleLocations);
    }
    if (key == u"Sch4562"_s) {
        const QString acts = Activities(clientType);
        const QStringList valid = acts.split(u'$', Qt::SkipEmptyParts);
        // For client type 'S', "1120S~8825" passes and "1065" is refused; the message then lists
        // "1120S, 8825".
        return EachPartIn(text, valid) ? QString()
                                       : u"Invalid Activity - Valid Activities ID's are \""_s + valid.join(u", "_s) +
                                             u'"';
    }
    if (key == u"Index4562"_s)
        return EachPartIn(text, Codes(key)) ? QString()
                                            : u"Invalid Activity Name - pick the names from the list"_s;
    if (key == u"Convention"_s)
        return EachPartIn(text, Codes(key))
                   ? QString()
                   : u"Invalid Convention - Valid Conventions are \"HY, MQ, MM\""_s;
    if (key == u"AmortCode"_s)
        return text.size() <= 6
                   ? QString()
                   : u"Invalid Amortization Code - Amortization code cannot be longer than 6 characters"_s;
    if (key == u"PercentBus"_s) {
        // Digits with at most one period, and at least one digit: a lone
        // period is no percentage.
        const bool digits = text.count(u'.') <= 1 &&
                            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; }) &&
                            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (!digits)
            return u"Invalid Business percentage - only \"numerics\" and \"a period\" are allowed"_s;
        // Converted only after the form test: "0.5" passes the form but is below 1, "100.0"
        // passes, and "100.01" is refused as over 100.
        const double percent = text.toDouble();
        if (percent < 1)
            return u"Invalid Business Percentage - Business Percentage cannot be less than 1%"_s;
        if (percent > 100)
            return u"Invalid Business Percentage - Business Percentage cannot be greater than 100%"_s;
        return {};
    }
    if (key == u"Life"_s || key == u"AltRecov"_s) {
        // "099" passes as 99, "0" passes, and "-5" fails the digit test before any range check is
        // made.
        if (!AllDigits(text))
            return u"Invalid Recovery period - Only whole numbers are allowed in this field"_s;
        return text.toInt() <= 99 ? QString() : u"Invalid Recovery period - Recovery period cannot be greater than 99"_s;
    }
    if (key == u"PrinUse"_s || key == u"PersUse"_s || key == u"OtherVeh"_s)
        return EachPartIn(text, Codes(key))
                   ? QString()
                   : u"Invalid entry - Valid Entries are \"YN\" - Yes and No"_s;
    if (key == u"VIN"_s)
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; })
                   ? QString()
                   : u"Invalid VIN # - VIN must be 17 digits long"_s;
    if (key == u"BusMiles"_s || key == u"TotMiles"_s || key == u"CommMiles"_s || key == u"OthMiles"_s)
        return AllDigits(text) ? QString() : u"Invalid Miles - Only whole numbers are allowed in this field"_s;
    // Whole-number fields: "1,000" and "12.50" are both refused.
    static const QStringList amounts = {u"ITC"_s,  u"Cost"_s, u"Prior"_s, u"Sec179"_s, u"Zaz0"_s, u"Accum"_s,
                                        u"Zaz1"_s, u"Zaz2"_s, u"Zaz3"_s,  u"Zaz4"_s,   u"Zaz5"_s, u"SpecAllowance"_s};
    if (amounts.contains(key))
        return AllDigits(text) ? QString() : u"Invalid Numeric - Only whole numbers are allowed in this field"_s;
    return {};
}

// Lays out the page, gives each child its member name as its object name, then wires each control
// to its handler.
TFmQueryDesign::TFmQueryDesign(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"FmQueryDesign"_s);
    HelpContext = 21;
    resize(600, 353);
    auto* top = new QVBoxLayout(this);
    auto* title = new QLabel(u"Building Custom Queries"_s, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    top->addWidget(title);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    top->addWidget(rule);

    auto* body = new QHBoxLayout;
    // A stretch factor of 1 gives the two-column body all the spare height below the title.
    top->addLayout(body, 1);

    // The queries and their commands.
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(u"Queries:"_s, this));
    ls = new TRkTabbedListBox(this);
    left->addWidget(ls, 1);
    bbNew = new QPushButton(u"New Query"_s, this);
    bbDelete = new QPushButton(u"Delete Query"_s, this);
    BitBtn5 = new QPushButton(u"Close"_s, this);
    bbHelp = new QPushButton(u"Help"_s, this);
    for (QPushButton* b : {bbNew, bbDelete, BitBtn5, bbHelp})
        left->addWidget(b);
    body->addLayout(left);

    // The selected query: its name, the fields and its conditions.
    auto* right = new QVBoxLayout;
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(u"Query Name:"_s, this);
    edQueryName = new TSEdit(this);
    edQueryName->SetMaxLength(30);
    nameLabel->setBuddy(edQueryName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(edQueryName, 1);
    right->addLayout(nameRow);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(u"Fields Available"_s, this), 0, 0);
    fields->addWidget(new QLabel(u"Fields Used"_s, this), 0, 2);
    lsLeft = new TRkTabbedListBox(this);
    // Several available fields can be selected at once, and BtLeftToRightClick moves all of them
    // together.
    lsLeft->SetMultiSelect(true);
    lsRight = new TRkTabbedListBox(this);
    // A line carries its field's key and the condition's parts after its
    // description; the preparer reads the description (and the conditions
    // as sentences below).
    constexpr int Hidden = 400;
    lsLeft->SetTabStops({Hidden});
    lsRight->SetTabStops({Hidden, Hidden, Hidden, Hidden});
    fields->addWidget(lsLeft, 1, 0);
    auto* moves = new QVBoxLayout;
    BtLeftToRight = new QPushButton(u">"_s, this);
    BtRightToLeft = new QPushButton(u"<"_s, this);
    moves->addStretch();
    moves->addWidget(BtLeftToRight);
    moves->addWidget(BtRightToLeft);
    moves->addStretch();
    fields->addLayout(moves, 1, 1);
    fields->addWidget(lsRight, 1, 2);
    right->addLayout(fields, 1);

    auto* values = new QGridLayout;
    values->addWidget(new QLabel(u"Selected Field"_s, this), 0, 0, 1, 4);
    rbEqual = new QRadioButton(u"Equals/In"_s, this);
    edEquals = new TSEdit(this);
    sbList = new TSpeedButton(this);
    sbList->setText(u"List Selections"_s);
    rbGreaterThan = new QRadioButton(u"Greater than or equal to"_s, this);
    edGreaterThan = new TSEdit(this);
    rbLessThan = new QRadioButton(u"Less than or equal to"_s, this);
    edLessThan = new TSEdit(this);
    // Uses the same caption as rbGreaterThan; lbAndLess supplies the rest of the range sentence
    // next to the second edit.
    rbRange = new QRadioButton(u"Greater than or equal to"_s, this);
    edGreaterAnd = new TSEdit(this);
    lbAndLess = new QLabel(u"and Less than or equal to"_s, this);
    edAndLess = new TSEdit(this);
    values->addWidget(rbEqual, 1, 0);
    values->addWidget(edEquals, 1, 1);
    values->addWidget(sbList, 1, 2);
    values->addWidget(rbGreaterThan, 2, 0);
    values->addWidget(edGreaterThan, 2, 1);
    values->addWidget(rbLessThan, 3, 0);
    values->addWidget(edLessThan, 3, 1);
    values->addWidget(rbRange, 4, 0);
    values->addWidget(edGreaterAnd, 4, 1);
    values->addWidget(lbAndLess, 4, 2);
    values->addWidget(edAndLess, 4, 3);
    right->addLayout(values);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMaximumHeight(80);
    right->addWidget(Memo1);
    body->addLayout(right, 2);

    const std::pair<QObject*, const char16_t*> names[] = {
        {ls, u"ls"},
        {bbNew, u"bbNew"},
        {bbDelete, u"bbDelete"},
        {BitBtn5, u"BitBtn5"},
        {bbHelp, u"bbHelp"},
        {edQueryName, u"edQueryName"},
        {lsLeft, u"lsLeft"},
        {BtLeftToRight, u"BtLeftToRight"},
        {BtRightToLeft, u"BtRightToLeft"},
        {lsRight, u"lsRight"},
        {rbEqual, u"rbEqual"},
        {edEquals, u"edEquals"},
        {sbList, u"sbList"},
        {rbGreaterThan, u"rbGreaterThan"},
        {edGreaterThan, u"edGreaterThan"},
        {rbLessThan, u"rbLessThan"},
        {edLessThan, u"edLessThan"},
        {rbRange, u"rbRange"},
        {edGreaterAnd, u"edGreaterAnd"},
        {lbAndLess, u"lbAndLess"},
        {edAndLess, u"edAndLess"},
        {Memo1, u"Memo1"}};
    for (const auto& [object, name] : names)
        object->setObjectName(QString::fromUtf16(name));

    // Passes the list box as sender; SaveQuerysAndMadeNewList compares it with ls to decide
    // whether a refill has to be posted rather than run at once.
    ls->OnClick = [this](TRkTabbedListBox* sender) { Guarded([this, sender] { lsClick(sender); }); };
    lsRight->OnClick = [this](TRkTabbedListBox*) { Guarded([this] { lsRightClick(); }); };
    // Wraps every button handler in Guarded, so an exception thrown by a click is shown instead of
    // leaving the event loop.
    const auto bind = [this](QPushButton* button, void (TFmQueryDesign::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(bbNew, &TFmQueryDesign::bbNewClick);
    bind(bbDelete, &TFmQueryDesign::bbDeleteClick);
    bind(BitBtn5, &TFmQueryDesign::bbGotoSchClick);
    bind(bbHelp, &TFmQueryDesign::bbHelpClick);
    bind(BtLeftToRight, &TFmQueryDesign::BtLeftToRightClick);
    bind(BtRightToLeft, &TFmQueryDesign::BtRightToLeftClick);
    connect(sbList, &QToolButton::clicked, this, [this] { Guarded([this] { sbListClick(); }); });
    const auto radio = [this](QRadioButton* button, void (TFmQueryDesign::*handler)()) {
        connect(button, &QRadioButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    radio(rbEqual, &TFmQueryDesign::rbEqualClick);
    radio(rbGreaterThan, &TFmQueryDesign::rbGreaterThanClick);
    radio(rbLessThan, &TFmQueryDesign::rbLessThanClick);
    radio(rbRange, &TFmQueryDesign::rbRangeClick);
    // Exit handlers are called directly, not through Guarded, so EInvalidEntry and EAbort thrown
    // by the checks reach whatever calls OnExit.
    edQueryName->OnExit = [this](TSEdit*) { edQueryNameExit(); };
    // 3 and 4 index the condition line's parts: every edit stores the first value except
    // edAndLess, which stores the second.
    edEquals->OnExit = [this](TSEdit* e) { ValueExit(e, 3); };
    edGreaterThan->OnExit = [this](TSEdit* e) { ValueExit(e, 3); };
    edLessThan->OnExit = [this](TSEdit* e) { ValueExit(e, 3); };
    edGreaterAnd->OnExit = [this](TSEdit* e) { ValueExit(e, 3); };
    edAndLess->OnExit = [this](TSEdit* e) { ValueExit(e, 4); };
}

// EAbort is swallowed silently, other Exception types are shown to the preparer, and any other
// exception type propagates.
void TFmQueryDesign::Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        ShowException(e);
    }
}

TZazCustomQuery* TFmQueryDesign::SelectedQuery() const
{
    const int row = ls->currentRow();
    // The row number doubles as the query index because FillListBox adds queries in list order.
    // Returns null when there is no list, no current row, the row is out of range, or the current
    // item is not selected.
    return Querys && row >= 0 && row < Querys->Count() && ls->item(row)->isSelected() ? Querys->GetQuery(row)
                                                                                       : nullptr;
}

QString TFmQueryDesign::SelectedKey() const
{
    const int row = lsRight->currentRow();
    // The key is part 1 of the line; returns empty when no condition row is current.
    return row >= 0 ? lsRight->GetField(row, 1) : QString();
}

void TFmQueryDesign::PageFormActivate()
{
    // The lists are created on the first activation only, but the file is reread on every
    // activation, so queries saved elsewhere appear.
    if (!Querys)
        CreateZazCustomLists();
    Memo1->clear();
    Querys->ReadFile();
    FillListBox();
    FillInLeftSideListBox();
    // Selects the first query when there is one; with none, EnableFields switches the editing
    // controls off.
    if (ls->count() > 0) {
        ls->setCurrentRow(0);
        FillInControls();
    } else {
        EnableFields();
    }
}

void TFmQueryDesign::PageFormDeactivate()
{
    if (!Querys)
        return;
    // Saving comes before the check, so the list is written even when the page then refuses to be
    // left.
    SaveQuerys();
    QStringList missing;
    if (Querys->BadFieldValue(missing))
        throw EInvalidEntry(u"Cannot exit.  Query information is missing. You must enter a \"Selected Field\" value for "
                            u"all \"fields used\" for the following queries:\r"_s +
                            missing.join(u'\r'));
}

bool TFmQueryDesign::SaveQuerys()
{
    // Returns false when nothing was modified, so callers keep the current list and selection.
    if (!Querys || !Querys->Modified())
        return false;
    // Another running copy may have saved queries since this list was read:
    // its queries are kept and this copy's changes go in by name.
    const bool changed = Querys->QueryFileHasChanged();
    if (changed)
        Querys->MatchQuerysAndWriteFile();
    else
        Querys->WriteFile();
    return changed;
}

bool TFmQueryDesign::SaveQuerysAndMadeNewList(QObject* Sender)
{
    // Remembers the selected row and its name before saving, so FillListAndSetItemIndex can find
    // the same query again after a refill.
    OldItemIndex = ls->currentRow();
    OldListItem = OldItemIndex >= 0 ? ls->item(OldItemIndex)->text() : QString();
    if (!SaveQuerys())
        return false;
    // Returns true only when the file had changed and the click came from ls; the posted event
    // then refills the list and fills the controls, so lsClick skips doing it now.
    if (Sender == ls) {
        QCoreApplication::postEvent(this, new QEvent(QOREDOLISTBOX));
        return true;
    }
    // Any other sender is refilled at once and gets false, so the caller fills the controls
    // itself.
    FillListAndSetItemIndex();
    return false;
}

bool TFmQueryDesign::event(QEvent* e)
{
    // Runs after the click on ls has finished: it refills, reselects, then shows the reselected
    // query's conditions.
    if (e->type() == QOREDOLISTBOX) {
        Guarded([this] {
            FillListAndSetItemIndex();
            FillInControls();
        });
        return true;
    }
    return TPageForm::event(e);
}

void TFmQueryDesign::FillListBox()
{
    ls->clear();
    for (int i = 0; Querys && i < Querys->Count(); ++i)
        ls->addItem(Querys->GetQuery(i)->Name);
}

// Selection order: the last row when New has focus; otherwise the old row if it still has the old
// name; else the row with that name; else the nearest row. For example, old row 4 in a list that
// now has 3 rows and lacks the name selects row 2.
void TFmQueryDesign::FillListAndSetItemIndex()
{
    FillListBox();
    if (focusWidget() == bbNew) {
        ls->setCurrentRow(ls->count() - 1);
        return;
    }
    // Nothing is selected when the list is empty or no row was current before the save.
    if (ls->count() == 0 || OldItemIndex < 0)
        return;
    if (OldItemIndex < ls->count() && ls->item(OldItemIndex)->text() == OldListItem) {
        ls->setCurrentRow(OldItemIndex);
        return;
    }
    for (int i = 0; i < ls->count(); ++i)
        if (ls->item(i)->text() == OldListItem) {
            ls->setCurrentRow(i);
            return;
        }
    ls->setCurrentRow(std::min(OldItemIndex, ls->count() - 1));
}

void TFmQueryDesign::lsClick(QObject* Sender)
{
    if (!SaveQuerysAndMadeNewList(Sender))
        FillInControls();
}

void TFmQueryDesign::FillInLeftSideListBox()
{
    // The date and asset-type fields are always offered; the tangible and Schedule 4562 fields
    // depend on the engine. Each line is a description, a tab, then the key in the hidden column.
    QStringList keys = {u"DateAcq"_s, u"Sold"_s, u"AssetType"_s};
    if (DmDClc && DmDClc->EngineLinked()) {
        const TTangProgram& tang = DmDClc->Engine().Tang();
        // Tangible line is offered only when the tangible program is present and IsFLInstalled is
        // true; location is offered only when there is more than one location.
        if (tang.HasProgram() && tang.IsFLInstalled())
            keys << u"TangLine"_s;
        if (tang.HasProgram() && tang.Loc().Count() > 1)
            keys << u"TangLoc"_s;
    }
    // The activity fields are also offered when there is no calc module or no 4562 object.
    if (!DmDClc || !DmDClc->cs4562Zaz || !DmDClc->cs4562Zaz->ReturnIsTheOnlyActivity())
        keys << u"Sch4562"_s << u"Index4562"_s;
    keys << u"Convention"_s << u"AltRecov"_s << u"ITC"_s << u"AmortCode"_s << u"VIN"_s << u"PercentBus"_s
         << u"BusMiles"_s << u"TotMiles"_s << u"CommMiles"_s << u"OthMiles"_s << u"PrinUse"_s << u"PersUse"_s
         << u"OtherVeh"_s << u"Cost"_s << u"Method"_s << u"Life"_s << u"Prior"_s << u"Sec179"_s << u"Zaz0"_s
         << u"Accum"_s << u"Zaz1"_s << u"Zaz2"_s << u"Zaz3"_s << u"Zaz4"_s << u"Zaz5"_s << u"SpecAllowance"_s;
    QStringList lines;
    for (const QString& key : keys)
        lines << GetColumnDesc(key) + u'\t' + key;
    lsLeft->SetLines(lines);
}

void TFmQueryDesign::FillInControls()
{
    // With no query selected, both lists and the name are cleared. Otherwise lsLeft is rebuilt in
    // full and each key already used is removed, so a field appears on only one side.
    lsRight->clear();
    TZazCustomQuery* query = SelectedQuery();
    if (!query) {
        lsLeft->clear();
        edQueryName->setText(QString());
    } else {
        edQueryName->setText(query->Name);
        lsRight->SetLines(query->slFields);
        FillInLeftSideListBox();
        for (int c = 0; c < query->slFields.size(); ++c) {
            // BreakUpString(c) reads condition line c of the selected query, and part 1 of it is
            // the key.
            const QString key = BreakUpString(c).value(1);
            // Scans from the bottom up so that removing a row does not shift rows still to be
            // checked.
            for (int i = lsLeft->count() - 1; i >= 0; --i)
                if (lsLeft->GetField(i, 1) == key)
                    delete lsLeft->takeItem(i);
        }
    }
    FillInMemo();
    EnableFields();
}

void TFmQueryDesign::FillInMemo()
{
    // One sentence per condition from MakeQueryLine; the memo is empty when no query is selected.
    QStringList lines;
    if (TZazCustomQuery* query = SelectedQuery())
        for (int c = 0; c < query->slFields.size(); ++c)
            lines << query->MakeQueryLine(c);
    Memo1->setPlainText(lines.join(u'\n'));
    // Scrolls back to the first sentence after each refill.
    Memo1->moveCursor(QTextCursor::Start);
}

void TFmQueryDesign::EnableFields()
{
    const bool selected = SelectedQuery() != nullptr;
    const bool condition = selected && lsRight->currentRow() >= 0;
    const QString key = condition ? SelectedKey() : QString();
    // Delete is enabled whenever any query exists, even with none selected; bbDeleteClick then
    // tells the preparer to pick one first.
    bbDelete->setEnabled(Querys && Querys->Count() > 0);
    edQueryName->setEnabled(selected);
    BtLeftToRight->setEnabled(selected);
    BtRightToLeft->setEnabled(condition);
    rbEqual->setEnabled(condition);
    // The range operators are switched off for fields that allow only equality. A list field shows
    // the list button and relabels the equality button "In List".
    const bool ranges = condition && !QueryFieldTakesOnlyEquality(key);
    for (QWidget* w : std::initializer_list<QWidget*>{rbGreaterThan, rbLessThan, rbRange, lbAndLess})
        w->setEnabled(ranges);
    const bool list = condition && QueryFieldIsList(key);
    sbList->setVisible(list);
    rbEqual->setText(list ? u"In List"_s : u"Equals"_s);
    SetActiveControls();
}

QStringList TFmQueryDesign::BreakUpString(int index) const
{
    TZazCustomQuery* query = SelectedQuery();
    // Pads the line to five parts so that f[1] to f[4] can always be indexed. A fresh line
    // "desc\tkey\t=\t\t" splits into exactly five parts, and a missing line gives five empty
    // strings.
    QStringList f = query ? query->slFields.value(index).split(u'\t') : QStringList();
    while (f.size() < 5)
        f << QString();
    return f;
}

void TFmQueryDesign::PutTogetherString(const QStringList& values)
{
    TZazCustomQuery* query = SelectedQuery();
    const int row = lsRight->currentRow();
    // Ignored when no query is selected or the current row has no matching line in slFields.
    if (!query || row < 0 || row >= query->slFields.size())
        return;
    const QString line = values.join(u'\t');
    query->slFields[row] = line;
    lsRight->item(row)->setText(line);
    FillInMemo();
}

void TFmQueryDesign::SetActiveControls()
{
    TSEdit* const edits[] = {edEquals, edGreaterThan, edLessThan, edGreaterAnd, edAndLess};
    const int row = SelectedQuery() ? lsRight->currentRow() : -1;
    // With no condition row, every value edit is disabled and emptied so no stale value stays
    // visible.
    if (row < 0) {
        for (TSEdit* e : edits) {
            e->setEnabled(false);
            e->setText(QString());
        }
        FillInMemo();
        return;
    }
    const QStringList f = BreakUpString(row);
    // A list value holds as many codes as were picked; cut to the typed
    // length it would lose some of them when the edit is left.
    edEquals->SetMaxLength(f[1] == u"VIN"_s ? 17 : QueryFieldIsList(f[1]) ? 255 : 8);
    std::vector<TSEdit*> active;
    if (f[2] == u"="_s) {
        rbEqual->setChecked(true);
        active = {edEquals};
    } else if (f[2] == u">="_s) {
        rbGreaterThan->setChecked(true);
        active = {edGreaterThan};
    } else if (f[2] == u"<="_s) {
        rbLessThan->setChecked(true);
        active = {edLessThan};
    } else {
        rbRange->setChecked(true);
        active = {edGreaterAnd, edAndLess};
    }
    // The first active edit shows f[3] and the second, used only for a range, shows f[4]. Inactive
    // edits are disabled and cleared on screen, but their values stay in the stored line.
    for (TSEdit* e : edits) {
        const auto at = std::find(active.begin(), active.end(), e);
        e->setEnabled(at != active.end());
        e->setText(at == active.end() ? QString() : at == active.begin() ? f[3] : f[4]);
    }
    FillInMemo();
}

void TFmQueryDesign::SetOperator(const QString& op)
{
    // Only the operator part changes and the values are kept: switching a "=" condition holding 5
    // to ">=" shows 5 in edGreaterThan.
    const int row = lsRight->currentRow();
    if (!SelectedQuery() || row < 0)
        return;
    QStringList f = BreakUpString(row);
    f[2] = op;
    PutTogetherString(f);
    SetActiveControls();
}

void TFmQueryDesign::rbEqualClick() { SetOperator(u"="_s); }
void TFmQueryDesign::rbGreaterThanClick() { SetOperator(u">="_s); }
void TFmQueryDesign::rbLessThanClick() { SetOperator(u"<="_s); }
void TFmQueryDesign::rbRangeClick() { SetOperator(RangeOp); }

void TFmQueryDesign::CheckInput(TSEdit* edit)
{
    const QString key = SelectedKey();
    const QString text = edit->text();
    const QString problem = QueryValueProblem(key, text, TangibleLocations(), QueryClientType());
    const bool date = key == u"DateAcq"_s || key == u"Sold"_s;
    // Date values are checked for their form first; an edit whose ValidDate then fails throws an
    // EAbort with no message.
    if (date) {
        if (!problem.isEmpty())
            throw EInvalidEntry(problem);
        if (!text.isEmpty() && !edit->ValidDate())
            throw EAbort(QString());
        return;
    }
    if (problem.isEmpty())
        return;
    // The value stored stays; the edit shows it again.
    const int row = lsRight->currentRow();
    const QStringList f = BreakUpString(row);
    // edAndLess holds the second value; every other edit holds the first.
    edit->setText(edit == edAndLess ? f[4] : f[3]);
    edit->ResumeFocus();
    throw EInvalidEntry(problem);
}

void TFmQueryDesign::ValueExit(TSEdit* edit, int valueField)
{
    const int row = lsRight->currentRow();
    // Disabled edits are skipped, so their cleared text never overwrites a stored value.
    if (!SelectedQuery() || row < 0 || !edit->isEnabled())
        return;
    CheckInput(edit);
    QStringList f = BreakUpString(row);
    // An unchanged value is not written back, which avoids rewriting the line and redrawing the
    // memo.
    if (f[valueField] == edit->text())
        return;
    f[valueField] = edit->text();
    PutTogetherString(f);
}

void TFmQueryDesign::BtLeftToRightClick()
{
    TZazCustomQuery* query = SelectedQuery();
    if (!query)
        return;
    // Each selected field becomes a condition with "=" and two empty values, added at the end of
    // the query.
    const QList<int> rows = lsLeft->SelectedRows();
    QStringList added;
    for (int row : rows)
        added << lsLeft->GetField(row, 0) + u'\t' + lsLeft->GetField(row, 1) + u"\t=\t\t"_s;
    // The lines are built before any row is removed, because each removal shifts the rows after
    // it; rows are removed in reverse of SelectedRows' order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        delete lsLeft->takeItem(*it);
    for (const QString& line : added) {
        query->slFields << line;
        lsRight->addItem(line);
    }
    EnableFields();
    FillInMemo();
}

void TFmQueryDesign::BtRightToLeftClick()
{
    TZazCustomQuery* query = SelectedQuery();
    const int row = lsRight->currentRow();
    if (!query || row < 0)
        return;
    // The field goes back to the end of the available list rather than to its old place, and its
    // condition values are dropped with the line.
    const QString key = lsRight->GetField(row, 1);
    lsLeft->addItem(GetColumnDesc(key) + u'\t' + key);
    query->slFields.removeAt(row);
    delete lsRight->takeItem(row);
    // Keeps the same row, or the new last row; this is -1 once the list is empty.
    lsRight->setCurrentRow(std::min(row, lsRight->count() - 1));
    EnableFields();
    FillInMemo();
}

void TFmQueryDesign::lsRightClick() { EnableFields(); }

void TFmQueryDesign::sbListClick()
{
    const int row = lsRight->currentRow();
    if (!SelectedQuery() || row < 0)
        return;
    QStringList f = BreakUpString(row);
    auto dialog = std::make_unique<TFmDgQueryFieldList>(this);
    // The dialog is primed with the field key and the current value; when the dialog does not end
    // with OK, the stored value is left alone.
    dialog->SetupList(f[1], f[3], dialog->lbUser);
    if (dialog->ShowModal() != mrOk)
        return;
    // The selections replace the first value and are shown in edEquals as well as stored in the
    // line.
    f[3] = dialog->GetListSelections();
    edEquals->setText(f[3]);
    PutTogetherString(f);
}

void TFmQueryDesign::bbNewClick()
{
    if (!Querys)
        return;
    // The new query gets a name unique in the list and is appended, so its row is the last one,
    // matching its index in Querys.
    const QString name = Querys->GetUniqueQueryName();
    Querys->Add(name);
    ls->addItem(name);
    ls->setCurrentRow(ls->count() - 1);
    // Runs the same save and fill as a click on the list, then moves focus to the name so it can
    // be renamed at once.
    lsClick(ls);
    edQueryName->setFocus();
}

void TFmQueryDesign::bbDeleteClick()
{
    // The row is read before the check; it indexes both ls and Querys because row i is query i.
    const int row = ls->currentRow();
    if (!SelectedQuery()) {
        MessageDlg(u"A Query must be selected first"_s, TMsgDlgType::mtInformation, mbOK);
        return;
    }
    Querys->Delete(row);
    delete ls->takeItem(row);
    ls->setCurrentRow(std::min(row, ls->count() - 1));
    // The deletion is saved through the same path as a click, and the nearest remaining query is
    // filled in.
    lsClick(ls);
}

void TFmQueryDesign::bbHelpClick() { ShowHelpFor(this); }

void TFmQueryDesign::bbGotoSchClick()
{
    // Goes back through the menu when a back step is available; otherwise opens the input summary
    // page.
    if (IZazMenu* menu = ZazMenu(); menu && menu->BackEnabled()) {
        menu->OnBackClick();
        return;
    }
    if (AReturn)
        AReturn->SetActivePage(ZazPages().InputSummary);
}

void TFmQueryDesign::edQueryNameExit()
{
    TZazCustomQuery* query = SelectedQuery();
    if (!query)
        return;
    const QString name = edQueryName->text().trimmed();
    // A blank or all-space name is not stored, and the query's current name is shown again.
    if (name.isEmpty()) {
        edQueryName->setText(query->Name);
        return;
    }
    // A duplicate name is refused with focus kept on the edit; the query and its list row keep the
    // old name.
    if (!Querys->IsUniqueName(ls->currentRow(), name)) {
        edQueryName->ResumeFocus();
        throw EInvalidEntry(u"The name you have chosen for your query is the same as the name of an already existing "
                            u"query.  Please choose another name for your query."_s);
    }
    query->Name = name;
    // The name is trimmed before it is stored, so " Q1 " is saved as "Q1".
    ls->currentItem()->setText(name);
}
