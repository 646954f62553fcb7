/*
 * Builds the Schedule H Part 2 page from a table of line definitions, with one amount edit per
 * line and column, and ties those edits to records of Dm1118's so1118SchHPart2 schedule. Lines
 * before the first category line go into a section filled once for all categories. The lines from
 * it onward sit under a category combo and are bound to the records of the category it shows. On
 * each page turn the combo is refilled, records are created, and the edits are bound and then
 * enabled; on leaving, the edits are unbound before the records are packed. Choosing another
 * category repeats the create, bind and enable steps, and the button handlers run modal dialogs
 * and recalculate after them.
 */
#include "modules/foreign/f1118/U1118SchHPart2.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/f1118/Dg1118SchHPart2.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the class name with a factory lambda that makes the page on the given parent.
const TOvarisClass RegisteredFm1118SchHPart2(u"TFm1118SchHPart2",
                                             [](QWidget* parent) -> QWidget* { return new TFm1118SchHPart2(parent); });

// Width in characters of every amount edit on the page; it is also given to SchH::LineUpColumns so
// the columns line up.
constexpr int SchH2_AmountChars = 14;

// Column order of every line; each field name is also the tail of an edit's name and the field
// stored beside the line in FRecords.
const char16_t* const SchH2_Fields[] = {u"AvgValueNonFi", u"InterestNonFi", u"AvgValueFinan", u"InterestFinan"};

// Category puts Cat into the edit names, Result makes the edits display-only, and
// AverageValuesOnly leaves the two interest columns as blank cells.
struct TSchH2Line {
    const char16_t* Id;
    bool Category;
    const char16_t* Caption;
    bool Result;
    bool AverageValuesOnly;
};

const TSchH2Line SchH2_Lines[] = {
    {u"Total", false, u"1a  Totals (see instructions)", false, false},
    {u"Sec1861", false, u"b  Amounts specifically allocable under Regulations section 1.861-10(e)", false, false},
    {u"OtherSpec", false, u"c  Other specific allocations under Regulations section 1.861-10T", false, false},
    {u"Excluded", false, u"d  Assets excluded from apportionment formula", false, true},
    {u"Apportion", false, u"2  Total to be apportioned (line 1a less lines 1b through 1d)", true, false},
    {u"Sec245A", true, u"3 (1)  Section 245A dividends", false, false},
    {u"Other", true, u"3 (2)  Other", false, false},
    {u"Total", true, u"3 (3)  Total (add lines 3 (1) and 3 (2))", true, false},
};

// Index of the first Category entry (Sec245A): entries 0 to 4 go to the all-categories section and
// 5 to 7 go below the combo, so it must move with the table.
constexpr int SchH2_FirstCategoryLine = 5;

// For example, line Sec245A, a category line, with field InterestFinan gives
// edSec245ACatInterestFinan; the constructor finds the edits again by this same name.
QString SchH2_EditName(const TSchH2Line& line, const char16_t* field)
{
    return u"ed"_s + QString::fromUtf16(line.Id) + (line.Category ? u"Cat"_s : QString()) + QString::fromUtf16(field);
}

// A label marked as a column cell, used both for headings and for the empty places of a line that
// has no interest columns.
TControlDef SchH2_ColumnCell(const QString& caption = {})
{
    TControlDef def = Label(QString(), caption);
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

TRowDef SchH2_Row(const TSchH2Line& line)
{
    std::vector<TControlDef> cells;
    for (const char16_t* field : SchH2_Fields) {
        if (line.AverageValuesOnly && QStringView(field).startsWith(u"Interest")) {
            cells.push_back(SchH2_ColumnCell());
            continue;
        }
        // The edit gets no data path here; it reaches its record later through FRecords and
        // SchH::BindRecords.
        TControlDef edit = Amount(SchH2_EditName(line, field)).Chars(SchH2_AmountChars);
        if (line.Result)
            edit.Display();
        cells.push_back(edit);
    }
    return Row(QString::fromUtf16(line.Caption), std::move(cells));
}

TRowDef SchH2_Headings()
{
    return Row(QString(), {SchH2_ColumnCell(u"Nonfinancial corporations: average value of assets"_s),
                           SchH2_ColumnCell(u"Nonfinancial corporations: interest deductions"_s),
                           SchH2_ColumnCell(u"Financial corporations: average value of assets"_s),
                           SchH2_ColumnCell(u"Financial corporations: interest deductions"_s)});
}

}  // namespace

TFm1118SchHPart2::TFm1118SchHPart2(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchHPart2"_s, 20218)
{
    // The two boxes share the group Method and write Tax or Alt into the same field,
    // ce1118SchHPart2Method.
    std::vector<TRowDef> allCategories = {
        Row(u"Basis of the asset values:"_s,
            {Check(u"cbMethodTax"_s, u"Dm1118.ce1118SchHPart2Method"_s, u"Tax book value"_s)
                 .Checked(u"Tax"_s)
                 .Group(u"Method"_s),
             Check(u"cbMethodAlt"_s, u"Dm1118.ce1118SchHPart2Method"_s, u"Alternative tax book value"_s)
                 .Checked(u"Alt"_s)
                 .Group(u"Method"_s)}),
        SchH2_Headings(),
    };
    // The combo writes the chosen category into ce1118SchHCategory and calls CategoryChosen on
    // each change.
    std::vector<TRowDef> category = {
        Row(u"Form 1118 category:"_s, {Combo(u"cbCategory"_s, u"Dm1118.ce1118SchHCategory"_s,
                                             {u"951A"_s, u"FB"_s, u"PAS"_s, u"GEN"_s, u"901j"_s, u"RBT"_s})
                                           .Chars(24)
                                           .To(&cbCategory)
                                           .Change([this](TQoComboBox*) { CategoryChosen(); })}),
        Note(u"3  Apportionment of line 2 to the category:"_s),
        SchH2_Headings(),
    };
    // With SchH2_FirstCategoryLine at 5, i from 0 to 4 goes to allCategories and i from 5 to 7
    // goes to category.
    for (int i = 0; i < int(std::size(SchH2_Lines)); ++i)
        (i < SchH2_FirstCategoryLine ? allCategories : category).push_back(SchH2_Row(SchH2_Lines[i]));
    allCategories.push_back(Row(u"1a  All other deductions, from Sch A, Line 13h && 13j"_s,
                                {Amount(u"edSchHPart2Deducs"_s, u"Dm1118.ce1118SchHPart2Deducs"_s)
                                     .Chars(SchH2_AmountChars)
                                     .Display()}));
    allCategories.push_back(Row({Button(u"bbOtherSpecified"_s, u"Other specified deductions"_s)
                                     .Pressed([this](QAbstractButton*) { DeductionsClick(); })}));
    category.push_back(Row({Button(u"bbApportionment"_s, u"Apportionment to Schedule A, Line 14"_s)
                                .Pressed([this](QAbstractButton*) { ApportionmentClick(); })}));

    BuildPage(this, Page(u"Form 1118, Schedule H  Apportionment of Certain Deductions"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(u"(Complete only once for all categories of income)"_s),
        }),
        Section(u"Part 2  Deductions Allocated and Apportioned Based on Assets"_s, std::move(allCategories)),
        Section(QString(), std::move(category)),
        Section(QString(), {
            Row(u"4  Section 245A dividends, all categories (add lines 3 (1))"_s,
                {Amount(u"edSchHPart2Sec245A"_s, u"Dm1118.ce1118SchHPart2Sec245A"_s).Chars(SchH2_AmountChars).Display()}),
        }),
        Section(u"Part 3  Other Deductions"_s, {
            Row({Button(u"bbSpecified"_s, u"Specified deductions"_s).Pressed([this](QAbstractButton*) {
                DeductionsClick();
            })}),
            Row(u"3  Section 245A dividends, all categories"_s,
                {Amount(u"edSchHPart3Sec245A"_s, u"Dm1118.ce1118SchHPart3Sec245A"_s).Chars(SchH2_AmountChars).Display()}),
        }),
    }));
    FindFrameLabels();
    // Backspace picks the empty item, so a category can be cleared, which leaves the category
    // edits disabled.
    cbCategory->BackspaceSelectsEmpty = true;
    SchH::LineUpColumns(this, SchH2_AmountChars);

    for (const TSchH2Line& line : SchH2_Lines)
        for (const char16_t* field : SchH2_Fields)
            if (TSEdit* edit = FindControl<TSEdit>(this, SchH2_EditName(line, field)))
                FRecords << SchH::TRecordEdit{QString::fromUtf16(line.Id), QString::fromUtf16(field), line.Category, edit};
}

TFm1118SchHPart2::~TFm1118SchHPart2() = default;

void TFm1118SchHPart2::PageTurn(QObject* sender)
{
    // The order matters: the combo is filled first, the records must exist before Bind looks them
    // up by ID, and Enable comes after binding.
    ShowYearAndHeader();
    FillCategories();
    Dm1118->clcSchHPart2->CreateAllRecords();
    Bind();
    Enable();
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchHPart2::PageTurning(QObject*, QObject*)
{
    // Packing may drop the records the edits show.
    SchH::UnbindRecords(FRecords);
    // While FBound is false, CategoryChosen ignores the changes the combo reports.
    FBound = false;
    Dm1118->PackSchHPart2Records();
}

void TFm1118SchHPart2::FillCategories()
{
    // The current category is kept and given to CategoryItems together with the IDs of existing
    // records, so the combo shows it among its items.
    FBoundCategory = Dm1118->ce1118SchHCategory->Text().trimmed();
    cbCategory->SetItems(SchH::CategoryItems(Dm1118->GetAllCategoriesAndCountries(true, true),
                                             SchH::RecordIds(Dm1118->so1118SchHPart2), FBoundCategory));
}

void TFm1118SchHPart2::Bind()
{
    // Remembers the category this bind serves, so CategoryChosen can tell a real change from the
    // same value being reported again.
    FBoundCategory = Dm1118->ce1118SchHCategory->Text().trimmed();
    FBound = true;
    SchH::BindRecords(FRecords, Dm1118->so1118SchHPart2, FBoundCategory,
                      [](const QString& id) { return Dm1118->clcSchHPart2->FindID(id); });
}

void TFm1118SchHPart2::Enable()
{
    // Only the category edits follow the category: they are disabled while ce1118SchHCategory is
    // blank, and the other edits are left untouched.
    F1118::EnableDetail(SchH::CategoryEdits(FRecords), !Dm1118->ce1118SchHCategory->Text().trimmed().isEmpty());
}

void TFm1118SchHPart2::CategoryChosen()
{
    // The box also reports the value it first shows, while the page binds.
    if (!FBound || Dm1118->ce1118SchHCategory->Text().trimmed() == FBoundCategory)
        return;
    // A category's records are made when it is first chosen.
    Dm1118->clcSchHPart2->CreateAllRecords();
    Bind();
    Enable();
}

void TFm1118SchHPart2::ApportionmentClick()
{
    const QString category = Dm1118->ce1118SchHCategory->Text().trimmed();
    // US Src is mapped to -1 without asking FormOfCategory; any negative form opens the dialog at
    // index 0.
    const int form = category == u"US Src"_s ? -1 : SchH::FormOfCategory(category);
    TFmDg1118AllocCatTotalToCorp dialog(this);
    dialog.CategoryIndex = form < 0 ? 0 : form;
    dialog.ShowCategory = true;
    dialog.ShowModal();
    // Recalculates after the dialog closes so that figures changed there show on the page.
    Recalculate(this);
}

void TFm1118SchHPart2::DeductionsClick()
{
    TFmDg1118SchHPart2 dialog(this);
    dialog.ShowModal();
    Recalculate(this);
}
