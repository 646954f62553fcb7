/*
 * Lays out and binds a Schedule K-2 grid page: a row per line, with a total, one amount column per
 * sourcing or category, and an "Other" column. BuildGridPage puts the grid's rows between the
 * caller's rows, builds the page, then FinishGrid sizes the heads to the edits it built. On each
 * page turn, Setup makes the module's records, binds each edit to its record's Amount row, and
 * fills the read-only "Other" edits, which are never bound, from the calculator's totals. Those
 * totals are entered in the other-category dialog and refreshed after it closes.
 */
#include "modules/foreign/k2/K2GridPage.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/foreign/k2/DgK2OthCatList.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Every amount of a grid: at most nine characters.
constexpr int K2Grid_Length = 9;

// The last part of a grid's names: heads are "lbHd" + suffix and edits the line's prefix + suffix,
// like the columns' own suffixes.
const QString K2Grid_Total = u"K2"_s;
const QString K2Grid_Other = u"Oth"_s;

}  // namespace

TFmK2GridPage::TFmK2GridPage(QWidget* parent, const QString& className, const QString& thisID, TCalcSchedule* table)
    : TFmK2Page(parent, className, 21099), soThis(table), FThisID(thisID)
{
}

// The two sourcing columns first, then one per foreign category, which uses the category for its
// other fields and is marked foreign.
std::vector<TK2GridColumn> TFmK2GridPage::ColumnsWith(const QStringList& foreign)
{
    std::vector<TK2GridColumn> columns = {
        {u"USSrc"_s, u"U.S. source"_s, u"U.S. source (see instuctions)"_s},
        {u"SHSrc"_s, u"Sourced by SH"_s, u"Sourced by ptnr"_s},
    };
    for (const QString& category : foreign)
        columns.push_back({category, category, category, true});
    return columns;
}

// Rows run: before, the grid, after.
void TFmK2GridPage::BuildGridPage(const QString& section, std::vector<TRowDef> before, std::vector<TRowDef> after)
{
    std::vector<TRowDef> rows = std::move(before);
    for (TRowDef& row : GridRows())
        rows.push_back(std::move(row));
    for (TRowDef& row : after)
        rows.push_back(std::move(row));
    // The wording is the partnership return's, whoever the client is.
    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s), Label(u"lbTitle"_s, u"Partners' Distributive Share Items - International"_s)}),
            Note(u"Part III - Other Information for Preparation of Form 1116"_s),
        }),
        Section(section, std::move(rows)),
    }));
    // FinishGrid finds the edits by name to measure them, so it must come after the page is built.
    FindFrameLabels();
    FinishGrid();
}

std::vector<TRowDef> TFmK2GridPage::GridRows()
{
    // Two rows of heads: "Foreign Source" over the foreign categories, then
    // one head a column; FinishGrid makes each as wide as its column.
    std::vector<TControlDef> top{Label(u"lbHdLeft"_s)}, heads{Label(u"lbHd"_s + K2Grid_Total, u"Category/K-2 Total:"_s)};
    bool foreign = false;
    for (const TK2GridColumn& column : Columns()) {
        // "Foreign Source" goes into the top row once, before the first foreign column, so it
        // stands over the foreign heads only.
        if (column.Foreign && !foreign) {
            top.push_back(Label(u"lbHdForeign"_s, u"Foreign Source"_s));
            foreign = true;
        }
        heads.push_back(Label(u"lbHd"_s + column.Suffix, column.Head));
    }
    heads.push_back(Label(u"lbHd"_s + K2Grid_Other, u"Other"_s));
    std::vector<TRowDef> rows{Row(QString(), std::move(top)), Row(QString(), std::move(heads))};
    for (const TK2GridLine& line : Lines()) {
        std::vector<TControlDef> edits{Amount(line.Prefix + K2Grid_Total).Length(K2Grid_Length).Display()};
        for (const TK2GridColumn& column : Columns())
            edits.push_back(Amount(line.Prefix + column.Suffix).Length(K2Grid_Length));
        // Entered in the other-category dialog: read-only here, but Tab stops
        // on it so that the detail key opens the dialog, as its magnifier does.
        edits.push_back(Amount(line.Prefix + K2Grid_Other)
                            .Length(K2Grid_Length)
                            .Read()
                            .Detail(u"sb"_s + line.Prefix.mid(2) + K2Grid_Other)
                            .EnterDetail([this, number = line.Number](TSEdit*) { ShowOtherCat(number); }));
        rows.push_back(Row(line.Number + u"  "_s + line.Caption, std::move(edits)).Named(u"lbLine"_s + line.Number));
    }
    return rows;
}

void TFmK2GridPage::FinishGrid()
{
    // Every line's edits are built alike, so the first line's widths stand for each column.
    const TK2GridLine& first = Lines().front();
    const auto widthOf = [&](const QString& suffix) {
        TSEdit* edit = Cell(first.Prefix, suffix);
        return edit ? edit->sizeHint().width() : 0;
    };
    const auto fit = [this](const QString& name, int width, Qt::Alignment alignment) {
        if (auto* head = findChild<QLabel*>(name)) {
            head->setFixedWidth(width);
            head->setWordWrap(true);
            head->setAlignment(alignment);
        }
    };
    constexpr int spacing = 6;  // between the controls of a row
    int left = 0, foreign = 0;
    bool inForeign = false;
    std::vector<QString> suffixes{K2Grid_Total};
    for (const TK2GridColumn& column : Columns())
        suffixes.push_back(column.Suffix);
    suffixes.push_back(K2Grid_Other);
    for (const QString& suffix : suffixes) {
        const int width = widthOf(suffix);
        fit(u"lbHd"_s + suffix, width, Qt::AlignHCenter | Qt::AlignBottom);
        const auto it = std::find_if(Columns().begin(), Columns().end(),
                                     [&](const TK2GridColumn& c) { return c.Suffix == suffix; });
        // Columns before the first foreign one, the total among them, widen lbHdLeft; foreign ones
        // widen lbHdForeign; once foreign is nonzero, later columns such as Other widen neither.
        // With Total, USSrc and SHSrc 80 wide: left is 3 × 86 = 258, and lbHdLeft gets 258 − 6 =
        // 252.
        inForeign = it != Columns().end() && it->Foreign;
        if (inForeign)
            foreign += width + spacing;
        else if (foreign == 0)
            left += width + spacing;
    }
    // The last column's trailing spacing is taken off; with no foreign column foreign stays 0,
    // std::max keeps the width at 0, and no lbHdForeign exists for fit to find.
    fit(u"lbHdLeft"_s, std::max(0, left - spacing), Qt::AlignLeft);
    fit(u"lbHdForeign"_s, std::max(0, foreign - spacing), Qt::AlignHCenter | Qt::AlignBottom);
    for (const TK2GridLine& line : Lines())
        for (const TK2GridColumn& column : Columns())
            if (TSEdit* edit = Cell(line.Prefix, column.Suffix))
                edit->setAccessibleName(u"Line "_s + line.Number + u" "_s + column.Head.section(u" ("_s, 0, 0));
}

TSEdit* TFmK2GridPage::Cell(const QString& prefix, const QString& suffix) const
{
    return FindControl<TSEdit>(this, prefix + suffix);
}

void TFmK2GridPage::PageTurn(QObject* sender)
{
    // The wording of these pages is the partnership return's, whoever the
    // client is: no title by client type.
    if (lbYear && TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Setup comes before the frame's page turn, so that the edits are bound by the time it runs.
    Setup();
    TFmK2Page::PageTurn(sender);
}

void TFmK2GridPage::Setup()
{
    // The records must exist before FindRecord looks them up.
    CreateAllRecs();
    TclcK2Grid* calc = Calculator();
    const QString path = soThis->TablePath() + u".Amount.#"_s;
    // Record row 3 binds to TablePath + ".Amount.#3"; a row below 0 (no record) leaves the edit
    // unbound.
    const auto bind = [&](TSEdit* edit, int row) {
        if (edit)
            edit->SetCalcNm(row < 0 ? QString() : path + QString::number(row));
    };
    // Bindings change only between releasing the calc layer and setting it up again.
    ReleaseCalcLayer();
    for (const TK2GridLine& line : Lines()) {
        // A line's total is its own record, LineID + "CatTot" with no category.
        bind(Cell(line.Prefix, K2Grid_Total), calc->FindRecord(line.LineID + u"CatTot"_s, QString()));
        for (const TK2GridColumn& column : Columns())
            bind(Cell(line.Prefix, column.Suffix), calc->FindRecord(line.LineID, column.Category));
    }
    SetupCalcLayer();
    // The "Other" edits are not bound, so their text is set here.
    UpdateOtherCats();
}

void TFmK2GridPage::UpdateOtherCats()
{
    TclcK2Grid* calc = Calculator();
    for (const TK2GridLine& line : Lines())
        if (TSEdit* other = Cell(line.Prefix, K2Grid_Other))
            other->setText(other->DisplayText(calc->GetOtherCatTotal(line.LineID, OTHER_CAT)));
}

void TFmK2GridPage::ShowOtherCat(const QString& line)
{
    {
        // The dialog is in its own scope, so it is gone before the recalculation.
        TFmDgK2OthCatList dialog(this);
        dialog.ThisID = FThisID;
        dialog.ThisLine = line;
        dialog.ShowModal();
    }
    // The line's total takes the other categories in: it is shown again too.
    Recalculate(this);
    ForceUpdate();
    UpdateOtherCats();
}

void TFmK2GridPage::AfterRecalculate(QObject* sender)
{
    // Only a change made in an edit makes the page update.
    if (qobject_cast<TSEdit*>(sender))
        ForceUpdate();
}
