/*
 * Lays out Schedule K-3's asset apportionment page from K2::AssetLines and keeps each line's edits
 * bound to the current shareholder's shares. The constructor makes one block per line: a heading,
 * a row of column headings and one row for each entry of SK3Assets_Rows. It then finds those edits
 * again by the same names, into FCells (sources and named categories) and FOthers (the "Other:"
 * rows). At each page turn Setup binds every cell's K-2 edit to its K-2 row's Amount and its share
 * edits to the shareholder's share row, creating a missing one; with no shareholder Unbind clears
 * and disables everything and says why in lbNoSH. The "Other:" edits are never bound: ShowK2Other
 * and UpdateK3OtherCats write their totals as text, so these run again after a page turn, a
 * recalculation, an override's exit and the dialog.
 */
#include "modules/foreign/k3/USK3Assets.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/k3/DgK3AssetsOthCat.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the name "TFmSK3Assets" with a function that makes this page for a parent widget.
const TOvarisClass RegisteredFmSK3Assets(u"TFmSK3Assets", [](QWidget* p) -> QWidget* { return new TFmSK3Assets(p); });

// Width of every amount edit and column heading; SchH::LineUpColumns gets the same number, so
// headings and amounts share one column width.
constexpr int SK3Assets_AmountChars = 13;

// Suffix builds the row's edit names as "ed" + the line's Part + Suffix + "K2"/"Clc"/"Ovr"/"Amt"
// (Part "Avg", Suffix "GEN": edAvgGENClc). RowText is matched by FindRecord against the K-2 row's
// category; a null RowText sends the row to FOthers rather than FCells.
struct TSK3AssetRow {
    const char16_t* Caption;
    const char16_t* RowText;  // the K-2 row's source or category; none for "Other:"
    const char16_t* Suffix;
};

// The row's caption as the client's form names the one the K-3 is for.
QString SK3Assets_Caption(const TSK3AssetRow& row)
{
    // Only "Sourced by SH:" is reworded: for a partnership it becomes K3::SourcedByOwner() + ':',
    // e.g. "Sourced by partner:".
    const QString caption = QString::fromUtf16(row.Caption);
    return caption == u"Sourced by SH:"_s ? K3::SourcedByOwner() + u':' : caption;
}

// This order gives the order of the rows on the page and of FCells and FOthers; exactly one entry
// has no RowText, so each line has one "Other:" row.
const TSK3AssetRow SK3Assets_Rows[] = {
    {u"U.S. source:", u"U.S. source", u"USSrc"}, {u"Sourced by SH:", u"Sourced by SH", u"SHSrc"},
    {u"FB:", u"FB", u"FB"},                      {u"GEN:", u"GEN", u"GEN"},
    {u"PAS:", u"PAS", u"PAS"},                   {u"Other:", nullptr, u"Oth"},
};


// Line 2's first two K-2 edits keep the names they have always had.
QString SK3Assets_K2Name(const K2::TAssetLine& line, const TSK3AssetRow& row)
{
    const QString part = QString::fromUtf16(line.Part);
    const QString suffix = QString::fromUtf16(row.Suffix);
    if (line.IsLine2() && suffix == u"USSrc"_s)
        return u"ed734USSRC"_s;
    if (line.IsLine2() && suffix == u"SHSrc"_s)
        return u"ed734SHSrc"_s;
    return u"ed"_s + part + suffix + u"K2"_s;
}

TControlDef SK3Assets_Amount(const QString& name) { return Amount(name).Length(9).Chars(SK3Assets_AmountChars); }

TControlDef SK3Assets_Head(const QString& caption)
{
    // The label has no name, so nothing finds it later; the Assign hook marks the made widget with
    // SchH::MarkColumnCell.
    TControlDef def = Label(QString(), caption);
    def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
    return def;
}

// The shareholder's name and percentage labels placed before these lines.
bool SK3Assets_NameBefore(const K2::TAssetLine& line, int& index)
{
    // The position in this array picks the labels' suffix: index 0 gives "lbSH", and index 1 to 3
    // give "2" to "4" (e.g. "Excluded" gives lbSH2). The loop bound 4 must equal the array's size.
    static const char16_t* const before[] = {u"AvgValue", u"Excluded", u"BusExp", u"Stock10"};
    for (int i = 0; i < 4; ++i)
        if (QStringView(line.ID) == before[i]) {
            index = i;
            return true;
        }
    return false;
}

}  // namespace

// The constructor runs two passes over K2::AssetLines. The first builds the row definitions for
// BuildPage. The second can only run after BuildPage, because it finds the made edits by the names
// the first pass gave them.
TFmSK3Assets::TFmSK3Assets(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Assets"_s, 21099)
{
    std::vector<TRowDef> rows;
    for (const K2::TAssetLine& line : K2::AssetLines()) {
        const QString part = QString::fromUtf16(line.Part);
        const bool sum = line.IsSum();
        if (int index = 0; SK3Assets_NameBefore(line, index)) {
            // The first name row keeps the bare "lbSH"/"lbSHPct" names; the later ones are
            // numbered from 2.
            const QString suffix = index == 0 ? QString() : QString::number(index + 1);
            rows.push_back(K3::ShareholderRow(suffix, nullptr, nullptr, K3::Owner() + u" Name"_s));
        }
        TRowDef heading = Note(QString::fromUtf16(line.Number) + u"  "_s + QString::fromUtf16(line.Caption),
                               line.IsLine2() ? u"lbLine2"_s : QString());
        rows.push_back(std::move(heading));
        // A sum line has one amount column and no override, so its third heading is empty.
        rows.push_back(Row({SK3Assets_Head(u"From K-2"_s), SK3Assets_Head(sum ? u"Amount"_s : u"Calculated"_s),
                            SK3Assets_Head(sum ? QString() : u"Override"_s)}));
        for (const TSK3AssetRow& row : SK3Assets_Rows) {
            const QString suffix = QString::fromUtf16(row.Suffix);
            // Every row opens with its display-only K-2 amount.
            std::vector<TControlDef> edits = {SK3Assets_Amount(SK3Assets_K2Name(line, row)).Display()};
            // On a sum line every row, "Other:" included, has just one display amount, named with
            // "Amt".
            if (sum) {
                edits.push_back(SK3Assets_Amount(u"ed"_s + part + suffix + u"Amt"_s).Display());
            } else if (!row.RowText) {
                // The other categories' share: read-only here, but Tab stops
                // on it so that the detail key opens the dialog.
                const QString number = QString::fromUtf16(line.Number);
                edits.push_back(SK3Assets_Amount(u"ed"_s + part + u"OthClc"_s)
                                    .Read()
                                    .Detail(u"sb"_s + part + u"Oth"_s)
                                    .EnterDetail([this, number](TSEdit*) { ShowOtherCat(number); }));
            } else {
                // A named source or category gets the calculated share, shown only, then the
                // override the preparer types.
                edits.push_back(SK3Assets_Amount(u"ed"_s + part + suffix + u"Clc"_s).Display());
                edits.push_back(SK3Assets_Amount(u"ed"_s + part + suffix + u"Ovr"_s));
            }
            rows.push_back(Row(SK3Assets_Caption(row), std::move(edits)));
        }
    }

    // lbNoSH spans the page and is hidden unless Unbind gives it a reason.
    BuildPage(this, Page(u"Schedule K-3"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s, u"9999"_s)}),
            Row({Label(u"lbNoSH"_s).Chars(90)}).Across(),
        }),
        Section(u"Part III  Other Information for Prepartion of Form 1116"_s, {
            Note(u"Section 2 - Interest Expense Apportionment Factors"_s),
        }),
        Section(QString(), std::move(rows)),
    }));
    FindFrameLabels();
    SchH::LineUpColumns(this, SK3Assets_AmountChars);
    lbLine2 = findChild<QLabel*>(u"lbLine2"_s);
    lbNoSH = findChild<QLabel*>(u"lbNoSH"_s);
    // Four suffixes, one for each ShareholderRow made in the first pass; PageTurn reads FNames and
    // FPercentages at indexes 0 to 3.
    for (const QString& suffix : {QString(), u"2"_s, u"3"_s, u"4"_s}) {
        FNames << findChild<QLabel*>(u"lbSH"_s + suffix);
        FPercentages << findChild<QLabel*>(u"lbSHPct"_s + suffix);
    }

    // The edit names here must match those built in the first pass, or findChild returns nullptr
    // for the edits used below.
    QList<TSEdit*> overrides;
    for (const K2::TAssetLine& line : K2::AssetLines()) {
        const QString part = QString::fromUtf16(line.Part);
        const QString id = QString::fromUtf16(line.ID);
        const bool sum = line.IsSum();
        // A refused entry names its line and row: the grid's row labels repeat.
        const QString named = u"Line "_s + QString::fromUtf16(line.Number) + u" "_s;
        for (const TSK3AssetRow& row : SK3Assets_Rows) {
            const QString suffix = QString::fromUtf16(row.Suffix);
            const QString caption = SK3Assets_Caption(row).chopped(1);
            auto* k2 = findChild<TSEdit*>(SK3Assets_K2Name(line, row));
            k2->setAccessibleName(named + caption + u" from K-2"_s);
            if (!row.RowText) {
                // A sum line's "Other:" amount is its "OthAmt" edit, and it has no "sb" button, so
                // Button stays nullptr there.
                TOtherCell other{id, k2, findChild<TSEdit*>(u"ed"_s + part + (sum ? u"OthAmt"_s : u"OthClc"_s)),
                                 findChild<QWidget*>(u"sb"_s + part + u"Oth"_s)};
                other.Clc->setAccessibleName(named + caption);
                FOthers << other;
                continue;
            }
            // Ovr stays nullptr on sum lines, which have no override edit; Unbind and Setup test
            // for that.
            TAssetCell cell{id, QString::fromUtf16(row.RowText), k2, nullptr, nullptr, sum};
            cell.Clc = findChild<TSEdit*>(u"ed"_s + part + suffix + (sum ? u"Amt"_s : u"Clc"_s));
            cell.Clc->setAccessibleName(named + caption + (sum ? u" amount"_s : u" calculated"_s));
            if (!sum) {
                cell.Ovr = findChild<TSEdit*>(u"ed"_s + part + suffix + u"Ovr"_s);
                cell.Ovr->setAccessibleName(named + caption + u" override"_s);
                overrides << cell.Ovr;
            }
            FCells << cell;
        }
    }
    // Row captions are the labels whose text ends in ':'; after this they have no buddy edit.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() && label->text().endsWith(u':'))
            label->setBuddy(nullptr);
    for (TSEdit* edit : overrides)
        edit->OnExit = [this](TSEdit* e) {
            // OverrideExit writes the override and recalculates the K-3 module. The "Other:"
            // totals are plain text, so they have to be written again here.
            OverrideExit(e, [this] {
                ForceUpdate();
                UpdateK3OtherCats();
            });
        };
}

TFmSK3Assets::~TFmSK3Assets() = default;

bool TFmSK3Assets::Line2Open() { return K2::IsPartnership(); }

void TFmSK3Assets::PageTurn(QObject* sender)
{
    ShowYearAndTitle();
    if (lbLine2)
        lbLine2->setText(u"2  "_s + K2::ByClientType(
                                        u"Sections 734(b) and 743(b) adjustment to assets - average value"_s,
                                        u"Reserved"_s));
    ShowShareholder({FNames[0], FNames[1], FNames[2], FNames[3]},
                    {FPercentages[0], FPercentages[1], FPercentages[2], FPercentages[3]});
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
    if (Setup()) {
        ShowK2Other();
        UpdateK3OtherCats();
    }
    TFmK3Page::PageTurn(sender);
}

void TFmSK3Assets::Unbind(const QString& why)
{
    // Bindings change only between ReleaseCalcLayer and SetupCalcLayer; Setup keeps the same
    // order.
    ReleaseCalcLayer();
    QList<QWidget*> controls;
    for (const TAssetCell& cell : FCells) {
        for (TSEdit* edit : {cell.K2, cell.Clc, cell.Ovr})
            if (edit) {
                edit->SetCalcNm(QString());
                controls << edit;
            }
    }
    // "Other:" edits were never bound, so they are only disabled.
    for (const TOtherCell& other : FOthers) {
        controls << other.K2 << other.Clc;
        if (other.Button)
            controls << other.Button;
    }
    SetupCalcLayer();
    F1118::EnableDetail(controls, false);
    // With FBound false, UpdateK3OtherCats and ShowOtherCat do nothing until Setup succeeds again.
    FBound = false;
    if (lbNoSH) {
        lbNoSH->setText(why);
        // An empty reason hides the label.
        lbNoSH->setVisible(!why.isEmpty());
    }
}

bool TFmSK3Assets::Setup()
{
    const QString shID = K3::CurrentSHID();
    TCalcSchedule* shares = K3::SHTable(&TDmSchK3::soK3Assets, &TDmSchK3::GetsoSHAssets);
    // An empty ID gets the "none chosen" text. An ID with no share table (e.g. "999") gets the "no
    // amounts" text, as does a missing K-2 module.
    if (!DmSchK2 || !shares) {
        Unbind(shID.isEmpty()
                   ? u"No shareholder is chosen: choose one under \"Schedule K-3 pages show:\" on the general page."_s
                   : u"The shareholder chosen has no Schedule K-3 amounts: choose one under \"Schedule K-3 pages "
                     u"show:\" on the general page."_s);
        return false;
    }
    TCalcSchedule* k2 = DmSchK2->soK2Assets;
    const bool line2 = Line2Open();
    ReleaseCalcLayer();
    QList<QWidget*> open, closed;
    for (const TAssetCell& cell : FCells) {
        const bool shown = line2 || cell.LineID != u"Sec734"_s;
        // The K-2 row is found by line and by source or category, e.g. ("AvgValue", "GEN").
        const int k2Row = shown ? DmSchK2->clcAssets->FindRecord(cell.LineID, cell.RowText) : -1;
        int row = -1;
        if (k2Row >= 0) {
            // The share row is tied to the K-2 row through the K-2 row's ID, not its position.
            const QString k2ID = K3::Cell(k2, k2Row, u"ID");
            row = DmSchK3->FindAssetID(shID, k2ID);
            // A K-2 row newer than the shareholder's shares gets its share
            // row now; the page turn's calculation fills it.
            if (row < 0)
                row = DmSchK3->CreateK3Record(shares, k2ID);
        }
        // The K-2 edit is bound whenever the K-2 row exists, even if the share row is still
        // missing.
        cell.K2->SetCalcNm(k2Row < 0 ? QString() : k2->GetSchItem(k2Row, u"Amount")->CalcPath());
        // No K-2 row, or no share row for it: the whole row is unbound and disabled.
        if (row < 0) {
            cell.Clc->SetCalcNm(QString());
            if (cell.Ovr)
                cell.Ovr->SetCalcNm(QString());
            closed << cell.K2 << cell.Clc;
            if (cell.Ovr)
                closed << cell.Ovr;
            continue;
        }
        // A sum line's one edit shows the share row's Amount. Other lines show Clc beside Ovr: the
        // share as calculated next to the override that replaces it.
        cell.Clc->SetCalcNm(shares->GetSchItem(row, cell.Sum ? u"Amount" : u"Clc")->CalcPath());
        if (cell.Ovr)
            cell.Ovr->SetCalcNm(shares->GetSchItem(row, u"Ovr")->CalcPath());
        open << cell.K2 << cell.Clc;
        if (cell.Ovr)
            open << cell.Ovr;
    }
    // The "Other:" rows open or close with their line alone, since they have no single K-2 row.
    for (const TOtherCell& other : FOthers) {
        const bool shown = line2 || other.LineID != u"Sec734"_s;
        QList<QWidget*>& list = shown ? open : closed;
        list << other.K2 << other.Clc;
        if (other.Button)
            list << other.Button;
    }
    SetupCalcLayer();
    F1118::EnableDetail(open, true);
    F1118::EnableDetail(closed, false);
    FBound = true;
    if (lbNoSH) {
        lbNoSH->clear();
        lbNoSH->setVisible(false);
    }
    return true;
}

// Writes each line's K-2 total of its other categories into the enabled "Other:" K-2 edits. Only
// lines named in TclcK2Assets::K2_LineID are written; the rest keep their text.
void TFmSK3Assets::ShowK2Other()
{
    if (!DmSchK2)
        return;
    const QStringList& ids = TclcK2Assets::K2_LineID;
    for (const TOtherCell& other : FOthers)
        if (other.K2->isEnabled() && ids.contains(other.LineID))
            other.K2->setText(AmountDisplay(DmSchK2->clcAssets->GetOtherCatTotal(other.LineID, OTHER_CAT)));
}

void TFmSK3Assets::UpdateK3OtherCats()
{
    if (!FBound || !DmSchK3)
        return;
    // The helper works over the current shareholder's shares.
    TK3AssetOthCatHelper totals(K3::CurrentSHID(), DmSchK3);
    for (const TOtherCell& other : FOthers) {
        if (!other.Clc->isEnabled())
            continue;
        ICalcElement* total = other.LineID == u"Apportion"_s ? totals.GetdeTotal6a(OTHER_CAT)
                                                              : totals.GetdeTotal(other.LineID, OTHER_CAT);
        other.Clc->setText(AmountDisplay(total->Text()));
    }
}

// A recalculation leaves the unbound "Other:" totals as they were, so they are rewritten here.
void TFmSK3Assets::AfterRecalculate(QObject*) { UpdateK3OtherCats(); }

void TFmSK3Assets::ShowOtherCat(const QString& line)
{
    if (!FBound)
        return;
    {
        TFmDgK3AssetsOthCat dialog(this);
        // line is the line's number as shown, e.g. "3" for the 10e line, which the dialog opens
        // on.
        dialog.ThisLine = line;
        dialog.ShowModal();
    }
    // The other categories' shares may have been overridden.
    RaiseRecalculate(this);
    UpdateK3OtherCats();
}
