/*
 * Builds the interest expense apportionment page of Schedule K-2 Part III, Section 2, row by row,
 * rather than through the grid page. Each asset line gets a heading row and an edit row: a K-2
 * total, five category columns and an "Other" total. The stock lines also get buttons that open
 * grids of voting stock by corporation. The constructor then names every edit and collects the
 * edits into FCells, FOtherEdits, FSourcedBy and FLine2. Each page turn rewords the labels for the
 * client type, makes the rows, binds each edit to its row's Amount and refreshes the "Other"
 * totals.
 */
#include "modules/foreign/k2/UK2Assets.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/k2/DgK2Assets10per.h"
#include "modules/foreign/k2/DgK2AssetsCFC.h"
#include "modules/foreign/k2/DgK2OthCatList.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFmK2Assets(u"TFmK2Assets", [](QWidget* p) -> QWidget* { return new TFmK2Assets(p); });

// Every amount edit is this many characters wide, and LineUpColumns aligns the heads to the same
// width.
constexpr int Assets_AmountChars = 13;

// The columns with a category of their own: edit suffix and the category
// of the row.
const std::pair<const char16_t*, const char16_t*> Assets_Columns[] = {
    {u"USSrc", u"U.S. source"}, {u"SHSrc", u"Sourced by SH"}, {u"FB", u"FB"}, {u"GEN", u"GEN"}, {u"PAS", u"PAS"}};


// The magnifier of a line's "Other" amount: "sb" + the line's part + "Oth".
QString Assets_OtherButton(const K2::TAssetLine& line) { return u"sb"_s + QString::fromUtf16(line.Part) + u"Oth"_s; }

// Label cells are marked as column cells when made, so LineUpColumns sizes them like the amounts.
TControlDef Assets_Cell(const QString& name, const QString& caption = {})
{
    TControlDef def = Label(name, caption);
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

}  // namespace

TFmK2Assets::TFmK2Assets(QWidget* parent) : TFmK2Page(parent, u"TFmK2Assets"_s, 21099)
{
    std::vector<TRowDef> rows;
    for (const K2::TAssetLine& line : K2::AssetLines()) {
        const QString prefix = u"ed"_s + QString::fromUtf16(line.Part);
        const QString caption = QString::fromUtf16(line.Number) + u"  "_s + QString::fromUtf16(line.Caption);
        // Sum lines show figures only: every edit on them is display-only.
        const bool sum = line.IsSum();
        std::vector<TControlDef> edits;
        if (line.IsLine2())
            edits.push_back(Assets_Cell(QString()));
        else
            edits.push_back(Amount(prefix + u"K2"_s).Length(9).Chars(Assets_AmountChars).Display());
        for (const auto& [suffix, category] : Assets_Columns) {
            TControlDef edit = Amount(prefix + QString::fromUtf16(suffix)).Length(9).Chars(Assets_AmountChars);
            if (sum)
                edit.Display();
            edits.push_back(edit);
        }
        TControlDef other = Amount(prefix + u"Oth"_s).Length(9).Chars(Assets_AmountChars);
        if (sum) {
            other.Display();
        } else {
            // Entered in the other-category dialog: read-only here, but Tab
            // stops on it so that the detail key opens the dialog.
            const QString number = QString::fromUtf16(line.Number);
            // Read() makes it read-only, Detail names its magnifier, and the detail key runs
            // ShowOtherCat. The number is captured by value because the loop's line goes out of
            // scope.
            other.Read().Detail(Assets_OtherButton(line)).EnterDetail([this, number](TSEdit*) {
                ShowOtherCat(number);
            });
        }
        edits.push_back(other);
        // A sum line has no heading row: its caption stands beside its figures on a single row.
        if (sum) {
            // Line 6a follows from the lines above it: its caption over its figures.
            rows.push_back(Row(caption, std::move(edits)).Across());
            continue;
        }
        // "lb" plus the prefix without "ed", so a prefix "edX" gives "lbXSHSrc". The collecting
        // loop below rebuilds this name and must match it.
        const QString sourced = u"lb"_s + prefix.mid(2) + u"SHSrc"_s;
        TRowDef heading = Row(caption, {Assets_Cell(QString(), u"Category/K-2 Total:"_s),
                                        Assets_Cell(QString(), u"U.S. source (see instuctions)"_s),
                                        Assets_Cell(sourced, u"Sourced by ptnr"_s),
                                        Assets_Cell(QString(), u"Foreign Source FB"_s),
                                        Assets_Cell(QString(), u"GEN"_s), Assets_Cell(QString(), u"PAS"_s),
                                        Assets_Cell(QString(), u"Other"_s)})
                              .Across();
        if (line.IsLine2())
            heading.Named(u"lbLine2"_s);
        rows.push_back(std::move(heading));
        rows.push_back(Row(std::move(edits)).Across());
        if (QStringView(line.ID) == u"Stock10")
            rows.push_back(Row({Button(u"bb10per"_s, u"Voting stock % and values (by corp)"_s)
                                    .Pressed([this](QAbstractButton*) { bb10perClick(); })}));
        if (QStringView(line.ID) == u"CFC")
            rows.push_back(Row({Button(u"bbCFC"_s, u"Voting stock % and values (by corp)"_s)
                                    .Pressed([this](QAbstractButton*) { bbCFCClick(); })}));
    }

    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbTitle"_s)}),
        }),
        Section(u"Part III  Other Information for Preparation of Form 1116"_s, {
            Note(u"Section 2 - Interest Expense Apportionment Factors"_s),
        }),
        Section(QString(), std::move(rows)),
    }));
    FindFrameLabels();
    SchH::LineUpColumns(this, Assets_AmountChars);
    lbLine2 = findChild<QLabel*>(u"lbLine2"_s);

    for (const K2::TAssetLine& line : K2::AssetLines()) {
        const QString prefix = u"ed"_s + QString::fromUtf16(line.Part);
        const QString id = QString::fromUtf16(line.ID);
        // A refused entry names its line and column: the grid has no label beside each amount.
        const QString named = u"Line "_s + QString::fromUtf16(line.Number) + u" "_s;
        if (auto* total = findChild<TSEdit*>(prefix + u"K2"_s)) {
            total->setAccessibleName(named + u"K-2 total"_s);
            FCells << TAssetCell{id + u"CatTot"_s, QString(), total};
        }
        // Each column edit binds to the row of its line's ID and the column's category.
        for (const auto& [suffix, category] : Assets_Columns) {
            auto* edit = findChild<TSEdit*>(prefix + QString::fromUtf16(suffix));
            edit->setAccessibleName(named + QString::fromUtf16(category));
            FCells << TAssetCell{id, QString::fromUtf16(category), edit};
        }
        // Appended in AssetLines order. UpdateOtherCats pairs entry i with K2_LineID[i], so both
        // lists must keep the same order.
        FOtherEdits << findChild<TSEdit*>(prefix + u"Oth"_s);
        FOtherEdits.last()->setAccessibleName(named + u"Other"_s);
        if (auto* sourced = findChild<QLabel*>(u"lb"_s + prefix.mid(2) + u"SHSrc"_s))
            FSourcedBy << sourced;
        if (line.IsLine2()) {
            for (const auto& [suffix, category] : Assets_Columns)
                FLine2 << findChild<TSEdit*>(prefix + QString::fromUtf16(suffix));
            FLine2 << findChild<TSEdit*>(prefix + u"Oth"_s) << findChild<QWidget*>(Assets_OtherButton(line));
        }
    }
}

TFmK2Assets::~TFmK2Assets() = default;

void TFmK2Assets::PageCreate()
{
    TFmK2Page::PageCreate();
    // The table is set after the base PageCreate and again at every turn.
    soThis = DmSchK2->soK2Assets;
}

void TFmK2Assets::PageTurn(QObject* sender)
{
    soThis = DmSchK2->soK2Assets;
    ShowYearAndTitle();
    if (lbLine2)
        lbLine2->setText(u"2  "_s + K2::ByClientType(
                                        u"Sections 734(b) and 743(b) adjustment to assets - average value"_s,
                                        u"Reserved"_s));
    const QString sourcedBy = K2::ByClientType(u"Sourced by ptnr"_s, u"Sourced by SH"_s);
    for (QLabel* label : FSourcedBy)
        label->setText(sourcedBy);
    for (const TAssetCell& cell : FCells)
        if (cell.Category == u"Sourced by SH"_s)
            cell.Edit->setAccessibleName(cell.Edit->accessibleName().section(u' ', 0, 1) + u" "_s + sourcedBy);
    // Rows and bindings are in place before the base turn runs.
    Setup();
    TFmK2Page::PageTurn(sender);
}

void TFmK2Assets::Setup()
{
    // The rows are made before the lookups; a row that is still missing leaves its edit unbound
    // (empty calc name).
    DmSchK2->CreateAllAssetRecs();
    for (const TAssetCell& cell : FCells) {
        const int row = DmSchK2->clcAssets->FindRecord(cell.LineID, cell.Category);
        // CreateAllAssetRecs made every row, so each is there.
        cell.Edit->SetCalcNm(row < 0 ? QString() : soThis->GetSchItem(row, u"Amount")->CalcPath());
    }
    // The 734(b) and 743(b) adjustments are a partnership's only; what an
    // earlier client type left there stays in its rows.
    F1118::EnableDetail(FLine2, K2::IsPartnership());
    UpdateOtherCats();
}

void TFmK2Assets::UpdateOtherCats()
{
    const QStringList& ids = TclcK2Assets::K2_LineID;
    // Bounded by both lists, so a shorter list never indexes past the other.
    for (int i = 0; i < FOtherEdits.size() && i < ids.size(); ++i) {
        TSEdit* edit = FOtherEdits[i];
        if (!edit || (!edit->isEnabled() && FLine2.contains(edit)))
            continue;
        edit->setText(AmountDisplay(DmSchK2->clcAssets->GetOtherCatTotal(ids[i], OTHER_CAT)));
    }
}

void TFmK2Assets::ShowOtherCat(const QString& line)
{
    {
        // The dialog is in its own scope, so it is destroyed before the recalculation.
        TFmDgK2OthCatList dialog(this);
        dialog.ThisID = u"Assets"_s;
        dialog.ThisLine = line;
        dialog.ShowModal();
    }
    // The line totals take in the other categories' amounts.
    RaiseRecalculate(this);
    UpdateOtherCats();
}

void TFmK2Assets::ShowGrid(const QString& dialogClass, TCalcSchedule* table)
{
    {
        TGridDialog dialog(this);
        dialog.SetCaption(u"Voting stock percentage and values (by corp)"_s);
        dialog.SetDialogClass(dialogClass);
        dialog.SetDataModule(DmSchK2);
        // The grid's recalculation checks that DmSchK2 still exists, then recalculates every
        // schedule.
        dialog.SetRecalc([](QObject* sender) {
            if (DmSchK2)
                DmSchK2->CalculateAllSchedules(sender);
        });
        dialog.ShowGridDialog(table);
    }
    // Runs after the grid dialog is destroyed, so the page shows the edited values.
    RaiseRecalculate(this);
}

void TFmK2Assets::bb10perClick() { ShowGrid(TFmDgK2Assets10per::ClassName(), DmSchK2->soK2Assets10per); }

void TFmK2Assets::bbCFCClick() { ShowGrid(TFmDgK2AssetsCFC::ClassName(), DmSchK2->soK2AssetsCFC); }
