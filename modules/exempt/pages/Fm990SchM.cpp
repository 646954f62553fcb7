#include "modules/exempt/pages/Fm990SchM.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/ProgramNotes.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory that creates this page under the class name TFm990SchM.
const TVelmoClass RegisteredFm990SchM(u"TFm990SchM", [](QWidget* parent) -> QWidget* { return new TFm990SchM(parent); });

// Used both as the maximum length and as the display width of each count edit, so a count holds at
// most six digits.
constexpr int CountChars = 6;
// Whole dollars past a billion still show whole.
constexpr int SchMAmountChars = 13;
// Used both as the maximum typed length of a method combo and as its display width.
constexpr int MethodChars = 20;
// Cells of the lines' columns that hold no control: the column's heading,
// or nothing under it for lines 4 and 5.
const char* const SchMColumnCell = "schMColumnCell";

// The constructor reads entry i for LineControls entry i, so the two lists must stay the same
// length and in the same order; entry i is form line i+1.
const QStringList LineCaptions = {
    u"1  Art - Works of art"_s,
    u"2  Art - Historical treasures"_s,
    u"3  Art - Fractional interests"_s,
    u"4  Books and publications"_s,
    u"5  Clothing and household goods"_s,
    u"6  Cars and other vehicles"_s,
    u"7  Boats and planes"_s,
    u"8  Intellectual property"_s,
    u"9  Securities - Publicly traded"_s,
    u"10 Securities - Closely held stock"_s,
    u"11 Securities - Partnership, LLC, or trust interests"_s,
    u"12 Securities - Miscellaneous"_s,
    u"13 Qualified conservation contribution - Historic structures"_s,
    u"14 Qualified conservation contribution - Other"_s,
    u"15 Real estate - Residential"_s,
    u"16 Real estate - Commercial"_s,
    u"17 Real estate - Other"_s,
    u"18 Collectibles"_s,
    u"19 Food inventory"_s,
    u"20 Drugs and medical supplies"_s,
    u"21 Taxidermy"_s,
    u"22 Historical artifacts"_s,
    u"23 Scientific specimens"_s,
    u"24 Archeological artifacts"_s,
};

// Marks the label with the SchMColumnCell property so the constructor's width pass can find it
// afterwards; an empty caption makes a blank filler cell rather than a heading.
TControlDef Cell(const QString& caption, const QString& name = {})
{
    TControlDef def = Label(name, caption);
    def.Assign = [](QWidget* made) { made->setProperty(SchMColumnCell, true); };
    return def;
}

// Builds the binding path of a Schedule M data element, such as Dm990SchM.ceSchMOther.
QString SchMDm(const QString& element) { return u"Dm990SchM."_s + element; }

// Returns false when there is no program notes table; otherwise it reports whether a note is
// stored under the key.
bool SchMExplained(const QString& key) { return ProgramNotes() && TProgramNote::HasExplanation(ProgramNotes(), key); }

}  // namespace

const std::vector<TFm990SchM::TLineControls>& TFm990SchM::LineControls()
{
    static const std::vector<TLineControls> controls = {
        {u"SEdit1", u"SEdit2", u"cm1"},    {u"SEdit4", u"SEdit3", u"cm2"},    {u"SEdit6", u"SEdit5", u"cm3"},
        {nullptr, u"SEdit7", u"cm4"},      {nullptr, u"SEdit9", u"cm5"},      {u"SEdit11", u"SEdit12", u"cm6"},
        {u"SEdit14", u"SEdit13", u"cm7"},  {u"SEdit16", u"SEdit15", u"cm8"},  {u"SEdit18", u"SEdit17", u"cm9"},
        {u"SEdit20", u"SEdit19", u"cm10"}, {u"SEdit22", u"SEdit21", u"cm11"}, {u"SEdit24", u"SEdit23", u"cm12"},
        {u"SEdit26", u"SEdit25", u"cm13"}, {u"SEdit28", u"SEdit27", u"cm14"}, {u"SEdit30", u"SEdit29", u"cm15"},
        {u"SEdit32", u"SEdit31", u"cm16"}, {u"SEdit34", u"SEdit33", u"cm17"}, {u"SEdit39", u"SEdit40", u"cm18"},
        {u"SEdit37", u"SEdit38", u"cm19"}, {u"SEdit35", u"SEdit36", u"cm20"}, {u"SEdit47", u"SEdit48", u"cm21"},
        {u"SEdit45", u"SEdit46", u"cm22"}, {u"SEdit43", u"SEdit44", u"cm23"}, {u"SEdit42", u"SEdit41", u"cm24"},
    };
    return controls;
}

TFm990SchM::TFm990SchM(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990SchM"_s);
    setWindowTitle(u"TFm990SchM"_s);
    HelpContext = 135;
    InsContext = 9041;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // The first row holds the column headings; then comes one row per property line; the Other and
    // Total rows are appended after the loop.
    std::vector<TRowDef> lines;
    // These three are the only heading cells with text. The width pass later hands them the count,
    // amount and method widths in turn.
    lines.push_back(Row(QString(), {Cell(u"(b) Number of items"_s),
                                    Cell(u"(c) Amount reported on Form 990, Part VIII, line 1g"_s),
                                    Cell(u"(d) Method of determining amounts"_s)}));
    for (size_t i = 0; i < LineControls().size(); ++i) {
        const TLineControls& c = LineControls()[i];
        std::vector<TControlDef> controls;
        // Lines 4 and 5 have no count on the form.
        if (c.Count)
            controls.push_back(Edit(QString::fromUtf16(c.Count)).Type(ftOrdinal).Length(CountChars).Chars(CountChars));
        else
            controls.push_back(Cell(QString()));
        // The amount and method controls get no element here; Setup binds them to soSchM cells
        // each time the page turns in, because the rows exist only from CreateAllLines on.
        controls.push_back(Amount(QString::fromUtf16(c.Amount)).Chars(SchMAmountChars));
        controls.push_back(Combo(QString::fromUtf16(c.Method), QString(), SchM::Methods()));
        lines.push_back(Row(LineCaptions[qsizetype(i)], std::move(controls)));
    }
    // The totals stand in the amount column.
    lines.push_back(Row(u"25-28 Other"_s, {Cell(QString()), Amount(u"SEdit50"_s, SchMDm(u"ceSchMOther"_s))
                                                                .Read()
                                                                .Chars(SchMAmountChars)
                                                                .To(&SEdit50)
                                                                .Detail(u"sbOther"_s)
                                                                .EnterDetail([this](TSEdit*) { sbOtherClick(); })}));
    // Only displays cecntNoncashClc from the core module; nothing on this page writes it.
    lines.push_back(Row(u"Total (990, Part 8, line g):"_s,
                        {Cell(QString()),
                         Amount(u"SEdit49"_s, u"DmNClc.cecntNoncashClc"_s).Display().Chars(SchMAmountChars)}));

    const auto yesNo = [](const QString& yes, const QString& no, const QString& element,
                          std::function<void()> clicked = {}) {
        std::vector<TControlDef> boxes = YesNo(yes, no, SchMDm(element));
        if (clicked)
            for (TControlDef& box : boxes)
                box.Click([clicked](TQoCheckBox*) { clicked(); });
        return boxes;
    };
    const auto withButton = [](std::vector<TControlDef> controls, const QString& button,
                               std::function<void()> clicked) {
        controls.push_back(Speed(button).Pressed([clicked](QAbstractButton*) { clicked(); }));
        return controls;
    };

    BuildPage(this, QuestionsAbove(Page(u"Schedule M (Form 990)    Noncash Contributions"_s, {
        Section(u"Part I  Types of Property"_s, {Row({Label(u"lbYear"_s).To(&lbYear)})}),
        Section(QString(), std::move(lines)),
        Section(u"Lines 29 - 33"_s, {
            Row(u"29 Number of Forms 8283 received by the organization during the tax year for contributions for "
                u"which the organization completed Form 8283, Part V, Donee Acknowledgement"_s,
                {Edit(u"SEdit51"_s, SchMDm(u"ceSchMNum8283sReceived"_s))
                     .Type(ftOrdinal)
                     .Length(CountChars)
                     .Chars(CountChars)}),
            Row(u"30a During the year, did the organization receive by contribution any property reported in Part I, "
                u"lines 1 through 28, that it must hold for at least three years from the date of the initial "
                u"contribution, and which isn't required to be used for exempt purposes for the entire holding "
                u"period?  b If \"Yes,\" describe the arrangement in Part II."_s,
                withButton(yesNo(u"cb30Y"_s, u"cb30N"_s, u"ceSchMHoldFor3Years"_s, [this] { ShowExplained(); }),
                           u"sb30"_s, [this] { sb30Click(); })),
            Row(u"31 Does the organization have a gift acceptance policy that requires the review of any "
                u"nonstandard contributions?"_s,
                yesNo(u"cb31Y"_s, u"cb31N"_s, u"ceSchMReviewNonstandard"_s)),
            Row(u"32a Does the organization hire or use third parties or related organizations to solicit, process, "
                u"or sell noncash contributions?  b If \"Yes,\" describe in Part II."_s,
                withButton(yesNo(u"cb32Y"_s, u"cb32N"_s, u"ceSchMHired3p"_s, [this] { ShowExplained(); }), u"sb32"_s,
                           [this] { sb32Click(); })),
            Row(u"33 If the organization didn't report an amount in column (c) for a type of property for which "
                u"column (a) is checked, describe in Part II."_s,
                {Edit(u"SEdit52"_s).Read().Chars(10).To(&SEdit52).Detail(u"sb33"_s).EnterDetail(
                    [this](TSEdit*) { sb33Click(); })}),
        }),
    })));

    // The columns line up under their headings whatever each line holds.
    const int countWidth = FindControl<TSEdit>(this, u"SEdit1"_s)->sizeHint().width();
    const int amountWidth = FindControl<TSEdit>(this, u"SEdit2"_s)->sizeHint().width();
    for (const TLineControls& c : LineControls()) {
        auto* method = FindControl<TQoComboBox>(this, QString::fromUtf16(c.Method));
        // A method of the preparer's own may be typed.
        method->SetStyle(csDropDown);
        // lineEdit is only asked for after the style change makes the combo editable, and the null
        // check covers a combo without one.
        if (QLineEdit* typed = method->lineEdit())
            typed->setMaxLength(MethodChars);
        method->SetDisplayWidth(MethodChars);
        if (c.Count)
            FindControl<TSEdit>(this, QString::fromUtf16(c.Count))->setFixedWidth(countWidth);
        FindControl<TSEdit>(this, QString::fromUtf16(c.Amount))->setFixedWidth(amountWidth);
    }
    for (const QString& total : {u"SEdit49"_s, u"SEdit50"_s})
        FindControl<TSEdit>(this, total)->setFixedWidth(amountWidth);
    const int widths[] = {countWidth, amountWidth, FindControl<QWidget>(this, u"cm1"_s)->sizeHint().width()};
    int column = 0;
    // The column index advances only on headings, so the three headings, taken in the order
    // findChildren returns them, get the count, amount and method widths; empty fillers get the
    // count width.
    for (QLabel* cell : findChildren<QLabel*>()) {
        if (!cell->property(SchMColumnCell).toBool())
            continue;
        const bool heading = !cell->text().isEmpty();
        cell->setFixedWidth(heading ? widths[column++ % 3] : countWidth);
        cell->setWordWrap(true);
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
}

void TFm990SchM::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Without the data module, nothing is bound. CreateAllLines runs before FindLine so every line has
// a row to bind to.
void TFm990SchM::Setup()
{
    if (!Dm990SchM)
        return;
    TDm990SchM& m = *Dm990SchM;
    m.CreateAllLines();
    for (size_t i = 0; i < LineControls().size(); ++i) {
        const TLineControls& c = LineControls()[i];
        const int row = m.FindLine(TSchMID(i));
        // Skips a name with no matching control, and a control that is not an IBoundControl,
        // without binding it.
        const auto bind = [this, &m, row](const char16_t* name, QStringView column) {
            if (auto* control = FindControl<QWidget>(this, QString::fromUtf16(name)))
                if (auto* bound = dynamic_cast<IBoundControl*>(control))
                    bound->SetCalc(m.soSchM->GetSchItem(row, column));
        };
        if (c.Count)
            bind(c.Count, u"NumItems");
        bind(c.Amount, u"Amount");
        bind(c.Method, u"Method");
    }
}

void TFm990SchM::Unbind()
{
    for (const TLineControls& c : LineControls())
        for (const char16_t* name : {c.Count, c.Amount, c.Method})
            if (name)
                if (auto* bound = dynamic_cast<IBoundControl*>(FindControl<QWidget>(this, QString::fromUtf16(name))))
                    bound->SetCalc(nullptr);
}

void TFm990SchM::ShowExplained()
{
    CheckTextBold(SchMExplained(TDm990SchM::HoldFor3YearsKey), FindControl<TQoCheckBox>(this, u"cb30Y"_s),
                  FindControl<QAbstractButton>(this, u"sb30"_s));
    CheckTextBold(SchMExplained(TDm990SchM::Hired3pKey), FindControl<TQoCheckBox>(this, u"cb32Y"_s),
                  FindControl<QAbstractButton>(this, u"sb32"_s));
}

void TFm990SchM::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString());
    Setup();
    ShowExplained();
    UpdateAttached(SchMExplained(TDm990SchM::ZeroAmountKey), SEdit52);
    TPageForm::PageTurn(sender);
}

// Unbinding must come first: PackAllLines removes rows, and a control still holding one of their
// cells would point at a row that is gone.
void TFm990SchM::PageTurning(QObject*, QObject*)
{
    // The rows go: no control may keep a cell of one.
    Unbind();
    if (Dm990SchM)
        Dm990SchM->PackAllLines();
}

// The Schedule M schedules are calculated before the core module's RecalcAll, and each step is
// skipped when its module is missing.
void TFm990SchM::Recalculate(QObject*)
{
    if (Dm990SchM)
        Dm990SchM->CalculateAllSchedules(nullptr);
    if (DmNClc)
        DmNClc->RecalcAll();
}

// Does nothing without the data module. The dialog edits csSchMOther, and SEdit50 is passed as the
// dialog's edit. Its recalc callback checks Dm990SchM again on each call. RaiseRecalculate runs
// after the dialog returns, however it was closed.
void TFm990SchM::sbOtherClick()
{
    if (!Dm990SchM)
        return;
    TGridDialog dialog(this);
    dialog.SetCaption(u"Other noncash contributions"_s);
    dialog.SetDialogClass(u"TFmDg990SchMOther"_s);
    dialog.SetEdit(SEdit50);
    dialog.SetDataModule(Dm990SchM);
    dialog.SetRecalc([](QObject* sender) {
        if (Dm990SchM)
            Dm990SchM->CalculateAllSchedules(sender);
    });
    dialog.ShowGridDialog(Dm990SchM->csSchMOther.get());
    RaiseRecalculate(this);
}

namespace {

// Does nothing when there is no notes table. Otherwise it opens an explanation editor on the note
// stored under NoteGroup and the key, passing the given widget to ShowOne.
void EditSchMNote(QWidget* owner, const QString& caption, const QString& key, QWidget* under)
{
    if (!ProgramNotes())
        return;
    TExplanation editor(caption, owner);
    editor.SetNotesTable(ProgramNotes());
    editor.AddThisNoteRecord(TDm990SchM::NoteGroup, key, QString());
    editor.ShowOne(under);
}

}  // namespace

// The bold state is refreshed after the editor closes, since a note may have been added or emptied
// there.
void TFm990SchM::sb30Click()
{
    EditSchMNote(this, u"Contributions with 3 year holding period"_s, TDm990SchM::HoldFor3YearsKey,
                 FindControl<QWidget>(this, u"cb30Y"_s));
    ShowExplained();
}

void TFm990SchM::sb32Click()
{
    EditSchMNote(this, u"3rd party solicitation, selling or processing of noncash contribs"_s, TDm990SchM::Hired3pKey,
                 FindControl<QWidget>(this, u"cb32Y"_s));
    ShowExplained();
}

void TFm990SchM::sb33Click()
{
    EditSchMNote(this, u"A zero amount was reported on the following line(s) because:"_s, TDm990SchM::ZeroAmountKey,
                 SEdit52);
    UpdateAttached(SchMExplained(TDm990SchM::ZeroAmountKey), SEdit52);
}
