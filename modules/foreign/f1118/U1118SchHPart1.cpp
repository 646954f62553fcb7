#include "modules/foreign/f1118/U1118SchHPart1.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory for this page under its class name.
const TOvarisClass RegisteredFm1118SchHPart1(u"TFm1118SchHPart1",
                                             [](QWidget* parent) -> QWidget* { return new TFm1118SchHPart1(parent); });

// Character width of every amount edit; LineUpColumns also uses it to pick out those edits and to
// size the column cells.
constexpr int SchH1_AmountChars = 14;

// What a line of the form has in each of its three columns.
enum TSchH1Cell : char { SchH1_None, SchH1_Entry, SchH1_Result };

// One form line: the record ID, whether the record is per category, the caption, and what each of
// the GII, Receipts and RandE columns holds.
struct TSchH1Line {
    const char16_t* Id;
    bool Category;
    const char16_t* Caption;
    TSchH1Cell GII, Receipts, RandE;
};

// The lines of a product line, top to bottom; lines 6 (1) to 6 (7) are the
// chosen category's.
const TSchH1Line SchH1_Lines[] = {
    {u"Worldwide", false, u"1  Worldwide total", SchH1_Entry, SchH1_Entry, SchH1_Entry},
    {u"USSrcGII", false, u"2a  Exclusively apportioned to U.S. source gross intangible income", SchH1_None, SchH1_None,
     SchH1_Result},
    {u"FrgnSrcGII", false, u"2b  Exclusively apportioned to foreign source gross intangible income", SchH1_None,
     SchH1_None, SchH1_Result},
    {u"RandEAppor", false, u"3  Deductions to be apportioned (line 1 less lines 2a and 2b)", SchH1_None, SchH1_None,
     SchH1_Result},
    {u"USSrcTpGross", false, u"4a  U.S. source: sales by the taxpayer", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"USSrcCtrlGross", false, u"4b  U.S. source: sales by controlled parties", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"USSrcUnctrlGross", false, u"4c  U.S. source: sales by uncontrolled parties", SchH1_Entry, SchH1_Entry,
     SchH1_None},
    {u"USSrcTotal", false, u"4d  Total U.S. source (add lines 4a through 4c)", SchH1_Result, SchH1_Result,
     SchH1_Result},
    {u"FrgnSrcTpGross", false, u"5a  Foreign source: sales by the taxpayer", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"FrgnSrcCtrlGross", false, u"5b  Foreign source: sales by controlled parties", SchH1_Entry, SchH1_Entry,
     SchH1_None},
    {u"FrgnSrcUnctrlGross", false, u"5c  Foreign source: sales by uncontrolled parties", SchH1_Entry, SchH1_Entry,
     SchH1_None},
    {u"FrgnSrcTotal", false, u"5d  Total foreign source (add lines 5a through 5c)", SchH1_Result, SchH1_Result,
     SchH1_Result},
    {u"FrgnSrcTpGross", true, u"6 (1)  Sales by the taxpayer", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"FrgnSrcCtrlGross", true, u"6 (2)  Sales by controlled parties", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"FrgnSrcUnctrlGross", true, u"6 (3)  Sales by uncontrolled parties", SchH1_Entry, SchH1_Entry, SchH1_None},
    {u"FrgnSrcTotal", true, u"6 (4)  Total (add lines 6 (1) through 6 (3))", SchH1_Result, SchH1_Result, SchH1_None},
    {u"FrgnSrcLn3Appor", true, u"6 (5)  Line 3 apportioned to the category", SchH1_None, SchH1_None, SchH1_Result},
    {u"FrgnSrcLn2bAppor", true, u"6 (6)  Line 2b apportioned to the category", SchH1_None, SchH1_None, SchH1_Entry},
    {u"FrgnSrcTotAppor", true, u"6 (7)  Total apportioned to the category (add lines 6 (5) and 6 (6))", SchH1_None,
     SchH1_None, SchH1_Result},
    {u"FrgnSrcCategoryTotal", false, u"7  Total foreign source deductions of all categories", SchH1_None, SchH1_None,
     SchH1_Result},
};

constexpr int SchH1_FirstCategoryLine = 12;
constexpr int SchH1_AfterCategoryLines = 19;

QString SchH1_EditName(const TSchH1Line& line, QStringView field)
{
    return u"ed"_s + QString::fromUtf16(line.Id) + (line.Category ? u"Cat"_s : QString()) + field.toString();
}

// An unnamed label marked as a column cell, so it takes the amount width. An empty one holds the
// place of a column the line has no amount in.
TControlDef SchH1_ColumnCell(const QString& caption = {})
{
    TControlDef def = Label(QString(), caption);
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

TRowDef SchH1_Row(const TSchH1Line& line)
{
    std::vector<TControlDef> cells;
    const std::pair<TSchH1Cell, const char16_t*> columns[] = {
        {line.GII, u"GII"}, {line.Receipts, u"Receipts"}, {line.RandE, u"RandE"}};
    for (const auto& [cell, field] : columns) {
        // A column without an amount still gets a cell, so the line's other amounts stay under
        // their headings.
        if (cell == SchH1_None) {
            cells.push_back(SchH1_ColumnCell());
            continue;
        }
        TControlDef edit = Amount(SchH1_EditName(line, field)).Chars(SchH1_AmountChars);
        // Result cells are display-only; their values come from calculation.
        if (cell == SchH1_Result)
            edit.Display();
        cells.push_back(edit);
    }
    return Row(QString::fromUtf16(line.Caption), std::move(cells));
}

TRowDef SchH1_Headings()
{
    return Row(QString(), {SchH1_ColumnCell(u"Gross intangible income"_s), SchH1_ColumnCell(u"Gross receipts"_s),
                           SchH1_ColumnCell(u"Research and experimental deductions"_s)});
}

}  // namespace

TFm1118SchHPart1::TFm1118SchHPart1(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchHPart1"_s, 20218)
{
    std::vector<TRowDef> lines;
    std::vector<TRowDef> categoryLines;
    // Category lines go to their own list; all other lines keep their order.
    for (int i = 0; i < int(std::size(SchH1_Lines)); ++i)
        (i >= SchH1_FirstCategoryLine && i < SchH1_AfterCategoryLines ? categoryLines : lines)
            .push_back(SchH1_Row(SchH1_Lines[i]));
    TRowDef line7 = std::move(lines.back());
    lines.pop_back();

    std::vector<TRowDef> productLine = {
        Row({Label(u"lbListHeading"_s)}).Across(),
        Row({List(u"lsProductLines"_s, {6, 36}).Multi().Rows(6).To(&lsProductLines).Select([this](TRkTabbedListBox*) {
            ListClick();
        })}).Across(),
        Row({Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { NewClick(); }),
             Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { DeleteClick(); })}),
        Row(u"SIC code:"_s, {Edit(u"edSIC"_s).Length(3).Chars(5).To(&edSIC).Exit([this](TSEdit*) { RowEntryExit(); })}),
        Row(u"Product line:"_s,
            {Edit(u"edProductLine"_s).Length(25).Chars(27).To(&edProductLine).Exit([this](TSEdit*) { RowEntryExit(); })}),
        Row(u"Exclusive apportionment (50%) to either:"_s,
            {Check(u"cbExclApporA"_s, QString(), u"Line 2a U.S. source gross intangible income,"_s)
                 .Checked(u"a"_s).Group(u"ExclAppor"_s).NoClear().To(&cbExclApporA),
             Check(u"cbExclApporB"_s, QString(), u"Line 2b Foreign source gross intangible income"_s)
                 .Checked(u"b"_s).Group(u"ExclAppor"_s).NoClear().To(&cbExclApporB)}),
        SchH1_Headings(),
    };
    for (TRowDef& row : lines)
        productLine.push_back(std::move(row));

    std::vector<TRowDef> category = {
        Row(u"Form 1118 category:"_s, {Combo(u"cbCategory"_s, u"Dm1118.ce1118SchHCategory"_s,
                                             {u"951A"_s, u"FB"_s, u"PAS"_s, u"GEN"_s})
                                           .Chars(24)
                                           .To(&cbCategory)
                                           .Change([this](TQoComboBox*) { CategoryChosen(); })}),
        SchH1_Headings(),
    };
    for (TRowDef& row : categoryLines)
        category.push_back(std::move(row));
    category.push_back(std::move(line7));
    category.push_back(Row({Button(u"bbApportionment"_s, u"Apportionment"_s).Pressed([this](QAbstractButton*) {
        ApportionmentClick();
    })}));

    BuildPage(this, Page(u"Form 1118, Schedule H  Apportionment of Certain Deductions"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(u"(Complete only once for all categories of income)"_s),
        }),
        Section(u"Part 1  Research and Experimental Deductions - Gross Receipts Method"_s, std::move(productLine)),
        Section(u"6  Foreign source, by category of income"_s, std::move(category)),
    }));
    // These steps search the children that BuildPage made, so they must follow it.
    FindFrameLabels();
    bbApportionment = FindControl<QAbstractButton>(this, u"bbApportionment"_s);
    // Backspace picks the empty item, meaning no category.
    cbCategory->BackspaceSelectsEmpty = true;
    SchH::LineUpColumns(this, SchH1_AmountChars);
    SchH::SetListHeading(FindControl<QLabel>(this, u"lbListHeading"_s), lsProductLines,
                         {{u"SIC"_s, u"Product line"_s, u"Line 5d R&E"_s}}, {0, 0, 12});

    // FRecords follows table order, one entry per cell that is not SchH1_None, with each edit
    // found by the name SchH1_Row gave it.
    for (const TSchH1Line& line : SchH1_Lines)
        for (const auto& [cell, field] : {std::pair{line.GII, u"GII"}, std::pair{line.Receipts, u"Receipts"},
                                          std::pair{line.RandE, u"RandE"}})
            if (cell != SchH1_None)
                FRecords << SchH::TRecordEdit{QString::fromUtf16(line.Id), QString::fromUtf16(field), line.Category,
                                              FindControl<TSEdit>(this, SchH1_EditName(line, field))};
}

TFm1118SchHPart1::~TFm1118SchHPart1() = default;

void TFm1118SchHPart1::PageCreate() { TFm1118Page::PageCreate(); }

void TFm1118SchHPart1::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    // Categories are refilled before the list is filled and a row selected, so the combo already
    // holds the stored category.
    FillCategories();
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    F1118::FillList(lsProductLines, lines, Entry);
    F1118::SelectRow(lsProductLines, lines);
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchHPart1::PageTurning(QObject*, QObject*)
{
    // Packing may drop the records the edits show.
    ReleaseRecords();
    Dm1118->PackSchHPart1Records();
}

QString TFm1118SchHPart1::Entry(int productLine)
{
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    QString amount;
    if (TCalcSchedule* records = Dm1118->GetsoSchHPart1Recs(productLine)) {
        const int total = Dm1118->clcSchHPart1->FindID(productLine, u"FrgnSrcTotal"_s);
        if (total >= 0 && total < records->RowCount())
            amount = records->GetSchItem(total, u"RandE")->Text();
    }
    return lines->GetSchItem(productLine, u"SIC")->Text() + u'\t' +
           lines->GetSchItem(productLine, u"ProductLine")->Text() + u'\t' + F1118::rjn(amount);
}

// Every ID of every product line's records feeds the choices, so a category that holds records
// stays offered. FBoundCategory is reset to the stored choice, so CategoryChosen ignores the
// combo's first report.
void TFm1118SchHPart1::FillCategories()
{
    QStringList ids;
    for (int row = 0; row < Dm1118->so1118SchHPart1->RowCount(); ++row)
        ids << SchH::RecordIds(Dm1118->GetsoSchHPart1Recs(row));
    FBoundCategory = Dm1118->ce1118SchHCategory->Text().trimmed();
    cbCategory->SetItems(SchH::CategoryItems(Dm1118->GetAllCategoriesAndCountries(false, true), ids,
                                             FBoundCategory));
}

void TFm1118SchHPart1::ListClick()
{
    // Hands Bind and Enable to the base ListClick as its callbacks for the selected row and for
    // whether a row is selected.
    TFm1118Page::ListClick(
        lsProductLines, Dm1118->so1118SchHPart1, [this](int row) { Bind(row); },
        [this](bool selected) { Enable(selected); });
}

void TFm1118SchHPart1::Bind(int productLine)
{
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    edSIC->SetCalc(lines->GetSchItem(productLine, u"SIC"));
    edProductLine->SetCalc(lines->GetSchItem(productLine, u"ProductLine"));
    ICalcElement* letter = lines->GetSchItem(productLine, u"ExclApporLetter");
    if (letter->Text().trimmed().isEmpty())
        letter->SetText(u"b"_s);
    cbExclApporA->SetCalc(letter);
    cbExclApporB->SetCalc(letter);
    // The records are created before binding because BindRecords throws on any ID that find cannot
    // locate.
    Dm1118->clcSchHPart1->CreateAllRecords(productLine);
    // Taken at bind time, so CategoryChosen compares against the category the edits are actually
    // bound to.
    FBoundCategory = Dm1118->ce1118SchHCategory->Text().trimmed();
    SchH::BindRecords(FRecords, Dm1118->GetsoSchHPart1Recs(productLine), FBoundCategory,
                      [productLine](const QString& id) { return Dm1118->clcSchHPart1->FindID(productLine, id); });
}

void TFm1118SchHPart1::Enable(bool selected)
{
    F1118::EnableDetail(F1118::ControlsBetween(this, nullptr, nullptr, F1118::ckEdits | F1118::ckCombos | F1118::ckChecks),
                        selected);
    // Category edits and Apportionment need both a selected row and a non-blank category. Without
    // a selection the first call has already disabled the category edits.
    const bool category = selected && !Dm1118->ce1118SchHCategory->Text().trimmed().isEmpty();
    if (selected)
        F1118::EnableDetail(SchH::CategoryEdits(FRecords), category);
    EnableControl(bbApportionment, category);
}

void TFm1118SchHPart1::CategoryChosen()
{
    // The box also reports the value it first shows, while the page binds.
    if (Dm1118->ce1118SchHCategory->Text().trimmed() == FBoundCategory)
        return;
    // A real change rebinds the selected row through ListClick, moving the category lines to the
    // new category's records.
    FBoundCategory = Dm1118->ce1118SchHCategory->Text().trimmed();
    ListClick();
}

void TFm1118SchHPart1::RowEntryExit()
{
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    // After SIC or name is left, only the selected row's list text is rewritten.
    const int row = F1118::SelectedRow(lsProductLines);
    if (row >= 0 && row < lines->RowCount())
        F1118::SetEntry(lsProductLines, row, Entry(row));
}

void TFm1118SchHPart1::AfterRecalculate(QObject*)
{
    const int row = F1118::SelectedRow(lsProductLines);
    if (row < 0 || row >= Dm1118->so1118SchHPart1->RowCount())
        return;
    if (const QString entry = Entry(row); lsProductLines->item(row)->text() != entry)
        F1118::SetEntry(lsProductLines, row, entry);
}

void TFm1118SchHPart1::ReleaseRecords()
{
    SchH::UnbindRecords(FRecords);
    // The SIC, name and check controls are detached as well, since deleting a row drops the
    // so1118SchHPart1 items they point at.
    for (TSEdit* edit : {edSIC, edProductLine}) {
        edit->SetCalc(nullptr);
        F1118::ClearShown(edit);
    }
    cbExclApporA->SetCalc(nullptr);
    cbExclApporB->SetCalc(nullptr);
}

void TFm1118SchHPart1::NewClick()
{
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    // The new row becomes current with a default name. List signals are blocked while it is added
    // and selected, so that ListClick runs just once, explicitly, afterwards.
    const int row = lines->AddRow();
    lines->GetSchItem(row, u"ProductLine")->SetText(u"New Product Line"_s);
    lines->SetCurrent(row);
    {
        const QSignalBlocker quiet(lsProductLines);
        lsProductLines->addItem(Entry(row));
        lsProductLines->clearSelection();
        lsProductLines->setCurrentRow(row);
        lsProductLines->item(row)->setSelected(true);
    }
    ListClick();
    // Focus goes to the SIC edit of the new line.
    SetCurrentControl(edSIC);
    edSIC->setFocus(Qt::OtherFocusReason);
}

void TFm1118SchHPart1::DeleteClick()
{
    const QList<int> rows = lsProductLines->SelectedRows();
    if (rows.isEmpty()) {
        F1118::Inform(u"You must select the property you want to delete"_s);
        return;
    }
    TCalcSchedule* lines = Dm1118->so1118SchHPart1;
    // One row is asked about by name, several by count.
    const QString question = rows.size() == 1
                                 ? u"Delete the product line \""_s + lines->GetSchItem(rows.front(), u"ProductLine")->Text() +
                                       u"\"?\rAre you sure?"_s
                                 : u"Delete the %1 selected product lines?\rAre you sure?"_s.arg(rows.size());
    if (!F1118::AskDelete(question))
        return;
    // The edits let go of the rows before any of them goes.
    ReleaseRecords();
    // Going from the end of rows keeps the indexes still to delete valid when rows is ascending.
    // The selection orders checked include {4, 0, 2}, which must leave B and D.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        const int row = rows[i];
        if (row < 0 || row >= lines->RowCount())
            continue;
        lines->DeleteRecord(row);
        // The list item leaves in step with its table row. Signals are blocked, so no selection
        // handler runs in the middle of the loop.
        const QSignalBlocker quiet(lsProductLines);
        delete lsProductLines->takeItem(row);
    }
    // Reselects a remaining row, so the detail controls bind again after ReleaseRecords.
    F1118::SelectRow(lsProductLines, lines);
}

void TFm1118SchHPart1::ApportionmentClick()
{
    // No form for the category falls back to index 0. The dialog is modal, and the page
    // recalculates after it closes.
    const int form = SchH::FormOfCategory(Dm1118->ce1118SchHCategory->Text().trimmed());
    TFmDg1118AllocCatTotalToCorp dialog(this);
    dialog.CategoryIndex = form < 0 ? 0 : form;
    dialog.ShowCategory = true;
    dialog.ShowModal();
    Recalculate(this);
}
