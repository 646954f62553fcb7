/*
 * Builds the Schedule K-3 high-taxed income page. The group table fixes, for each kind of passive
 * income, rows of a K-2 amount, a calculated share and an override; the constructor lays these out
 * and collects their edits in FAmounts. The list has one line per row of K-2's high-tax table,
 * marked from the current shareholder's rows. Selecting a line binds each share's Clc and Ovr
 * edits to the shareholder's row found by K-2 ID and amount name. PageTurn recalculates before
 * refilling and selecting, and leaving an override or recalculating refreshes only the selected
 * line.
 */
#include "modules/foreign/k3/USK3HighTax.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TOvarisClass RegisteredFmSK3HighTax(u"TFmSK3HighTax",
                                          [](QWidget* p) -> QWidget* { return new TFmSK3HighTax(p); });

// K-2 edits are bound once, at construction, to this table's column named by each amount's Name;
// Setup only moves the table's current row.
const QString SK3HighTax_K2Path = u"DmSchK2.soK2HighTax."_s;
// Description, "O", types; the K-2 ID stays out of sight.
const QList<int> SK3HighTax_Stops = {44, 47, 400};

// Name is both the K-2 column and the line name that FindHighTaxLineID looks for in the
// shareholder's rows; the other fields are the three edits' object names.
struct TSK3HighTaxAmount {
    const char16_t* Name;
    const char16_t* Caption;
    const char16_t* K2;
    const char16_t* Clc;
    const char16_t* Ovr;
};

struct TSK3HighTaxGroup {
    const char16_t* Caption;
    const char16_t* Types;  // its label in the list's types column
    std::vector<TSK3HighTaxAmount> Amounts;
};

// Built on first call. The order sets both the page's rows and the order of the list's types
// column; the no-tax group alone has no Taxes row.
const std::vector<TSK3HighTaxGroup>& SK3HighTax_Groups()
{
    static const std::vector<TSK3HighTaxGroup> groups = {
        {u"Passive income... subject to w/h of 15% or more.", u"WH @15%+",
         {{u"WHHighIncome", u"Income:", u"SEdit1", u"SEdit23", u"SEdit22"},
          {u"WHHighExp", u"Expense:", u"SEdit2", u"SEdit24", u"SEdit21"},
          {u"WHHighTax", u"Taxes:", u"SEdit3", u"SEdit25", u"SEdit20"}}},
        {u"subject to w/h of less than 15% but greater than zero.", u"WH @15%-",
         {{u"WHLowIncome", u"Income:", u"SEdit6", u"SEdit26", u"SEdit19"},
          {u"WHLowExp", u"Expense:", u"SEdit5", u"SEdit27", u"SEdit18"},
          {u"WHLowTax", u"Taxes:", u"SEdit4", u"SEdit28", u"SEdit17"}}},
        {u"not subject to any foreign tax.", u"No tax",
         {{u"WHNoneIncome", u"Income:", u"SEdit12", u"SEdit29", u"SEdit16"},
          {u"WHNoneExp", u"Expense:", u"SEdit11", u"SEdit30", u"SEdit15"}}},
        {u"not subject to w/h but subject to other foreign tax.", u"Non-w/h",
         {{u"OtherIncome", u"Income:", u"SEdit9", u"SEdit31", u"SEdit14"},
          {u"OtherExp", u"Expense:", u"SEdit10", u"SEdit32", u"SEdit13"},
          {u"OtherTax", u"Taxes:", u"SEdit7", u"SEdit33", u"SEdit8"}}},
    };
    return groups;
}

// True only for a number above zero once commas are dropped. For example, "1,250" gives 1250 and
// true, while "-5", "0", blank or unparsable text give false.
bool SK3HighTax_Positive(const QString& amount)
{
    bool ok = false;
    const double value = QString(amount).remove(u',').trimmed().toDouble(&ok);
    return ok && value > 0;
}

}  // namespace

TFmSK3HighTax::TFmSK3HighTax(QWidget* parent) : TFmK3Page(parent, u"TFmSK3HighTax"_s, 21099)
{
    const auto amount = [](const char16_t* name) { return Amount(QString::fromUtf16(name)).Length(9).Chars(12); };
    std::vector<TRowDef> rows;
    const auto head = [](const QString& name, const QString& caption) {
        TControlDef def = Label(name, caption);
        def.Assign = [](QWidget* made) { SchH::MarkColumnCell(made); };
        return def;
    };
    rows.push_back(Row({head(u"lbHeadK2"_s, u"From K-2"_s), head(u"lbHeadClc"_s, u"Calculated"_s),
                        head(u"lbHeadOvr"_s, u"Override"_s)}));
    for (const TSK3HighTaxGroup& group : SK3HighTax_Groups()) {
        rows.push_back(Note(QString::fromUtf16(group.Caption)));
        // Only the K-2 edit gets its calc path here; Setup binds the Clc and Ovr edits.
        for (const TSK3HighTaxAmount& item : group.Amounts)
            rows.push_back(Row(QString::fromUtf16(item.Caption),
                               {Amount(QString::fromUtf16(item.K2), SK3HighTax_K2Path + QString::fromUtf16(item.Name))
                                    .Length(9)
                                    .Chars(12)
                                    .Display(),
                                amount(item.Clc).Display(),
                                amount(item.Ovr).Exit([this](TSEdit* e) { edOvrExit(e); })}));
    }

    BuildPage(this, Page(u"Schedule K-3, Part 1, Line 5"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s, u"9999"_s)}),
        }),
        Section(u"High-taxed income"_s, {
            K3::ShareholderRow({}, &lbSH, &lbSHPct, K3::Owner() + u" Name"_s),
            Row({Label(u"lbListHeadings"_s)}).Across(),
            Row({List(u"ls"_s, SK3HighTax_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
        }),
        Section({}, std::move(rows)),
    }));
    FindFrameLabels();
    SchH::LineUpColumns(this, 12);
    // The first head is padded to the second stop, 47, so the types head sits over its column and
    // the one-character O column from 44 to 47 has no head of its own.
    K2::ListHeads(findChild<QLabel*>(u"lbListHeadings"_s), ls,
                  u"Regs / QBU Name"_s.leftJustified(SK3HighTax_Stops[1]) + u"Types of passive income"_s);
    for (const TSK3HighTaxGroup& group : SK3HighTax_Groups())
        for (const TSK3HighTaxAmount& item : group.Amounts) {
            TAmountEdits edits{QString::fromUtf16(item.Name), findChild<TSEdit*>(QString::fromUtf16(item.K2)),
                               findChild<TSEdit*>(QString::fromUtf16(item.Clc)),
                               findChild<TSEdit*>(QString::fromUtf16(item.Ovr))};
            // Each group has its Income, Expense and Taxes: a refused entry
            // names the group and the amount.
            const QString named = QString::fromUtf16(group.Caption) + u" - "_s +
                                  QString::fromUtf16(item.Caption).chopped(1);
            // For example, the no-tax group's "Expense:" gives "not subject to any foreign tax. -
            // Expense from K-2".
            edits.K2->setAccessibleName(named + u" from K-2"_s);
            edits.Clc->setAccessibleName(named + u" calculated"_s);
            edits.Ovr->setAccessibleName(named + u" override"_s);
            FAmounts << edits;
        }
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() && label->text().endsWith(u':'))
            label->setBuddy(nullptr);
}

TFmSK3HighTax::~TFmSK3HighTax() = default;

// Looked up on each call and may be null; every caller checks it.
TCalcSchedule* TFmSK3HighTax::ShareholderTable()
{
    return K3::SHTable(&TDmSchK3::soK3HighTax, &TDmSchK3::GetsoSHHighTax);
}

void TFmSK3HighTax::PageTurn(QObject* sender)
{
    ShowShareholder({lbSH}, {lbSHPct});
    // All schedules are recalculated before the list is built, so the O mark and the types reflect
    // current amounts.
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
    FillListBox();
    SelectListItem();
    TFmK3Page::PageTurn(sender);
}

// Four fields: the description; the O mark of the first shareholder row with the same K-2 ID; the
// types of groups with at least one positive amount; and the ID, which Setup reads back as field
// 3. The break stops at a group's first positive amount, so each group is named once; for example,
// income 0 and taxes 30 still list "WH @15%+".
QString TFmSK3HighTax::GetListEntry(int index) const
{
    TCalcSchedule* items = DmSchK2 ? DmSchK2->soK2HighTax : nullptr;
    TCalcSchedule* shares = ShareholderTable();
    if (!items || index < 0 || index >= items->RowCount())
        return {};
    const QString id = K3::Cell(items, index, u"ID"_s).trimmed();
    QString mark;
    if (shares)
        for (int row = 0; row < shares->RowCount() && mark.isEmpty(); ++row)
            if (K3::Cell(shares, row, u"K2ID"_s).trimmed() == id)
                mark = K3::OMark(shares, row);
    QStringList types;
    for (const TSK3HighTaxGroup& group : SK3HighTax_Groups())
        for (const TSK3HighTaxAmount& item : group.Amounts) {
            const int row = DmSchK3 && shares ? DmSchK3->FindHighTaxLineID(shares, id, QString::fromUtf16(item.Name)) : -1;
            if (row >= 0 && SK3HighTax_Positive(K3::Cell(shares, row, u"Amount"_s))) {
                types << QString::fromUtf16(group.Types);
                break;
            }
        }
    return K3::Cell(items, index, u"Description"_s) + u"\t"_s + mark + u"\t"_s + types.join(u", "_s) +
           u"\t"_s + id;
}

void TFmSK3HighTax::FillListBox()
{
    // No shares to show without the shareholder's rows.
    F1118::FillList(ls, ShareholderTable() && DmSchK2 ? DmSchK2->soK2HighTax : nullptr,
                    [this](int row) { return GetListEntry(row); });
}

void TFmSK3HighTax::SelectListItem() { F1118::SelectRow(ls, DmSchK2 ? DmSchK2->soK2HighTax : nullptr); }

// Rewrites the selected line only when its text has changed.
void TFmSK3HighTax::UpdateListItem()
{
    const int item = F1118::SelectedRow(ls);
    if (item >= 0 && ls->item(item)->text() != GetListEntry(item))
        F1118::SetEntry(ls, item, GetListEntry(item));
}

// Every recalculation refreshes the selected line.
void TFmSK3HighTax::AfterRecalculate(QObject*) { UpdateListItem(); }

void TFmSK3HighTax::lsClick()
{
    // With nothing selected the shares' edits let go of their rows too: a
    // row of the shareholder shown before is no one's to change here.
    ReleaseCalcLayer();
    Setup();
    SetupCalcLayer();
    EnableEdits();
}

// Makes the selected K-2 row current, then binds each share to the shareholder's row with the
// line's ID and the amount's name. A share with no such row gets an empty calc name, which
// EnableEdits reads.
void TFmSK3HighTax::Setup()
{
    const int item = F1118::SelectedRow(ls);
    TCalcSchedule* shares = ShareholderTable();
    if (item < 0 || !shares || !DmSchK2) {
        for (const TAmountEdits& edits : FAmounts)
            K3::BindShare(edits.Clc, edits.Ovr, nullptr, -1);
        return;
    }
    DmSchK2->soK2HighTax->SetCurrent(item);
    const QString id = ls->GetField(item, 3).trimmed();
    for (const TAmountEdits& edits : FAmounts) {
        K3::BindShare(edits.Clc, edits.Ovr, shares, DmSchK3->FindHighTaxLineID(shares, id, edits.Name));
    }
}

// Every TSEdit on the page, the K-2 ones included, is opened or closed together. With a line
// selected, a share with no shareholder row then has its override and calculated edits closed
// again.
void TFmSK3HighTax::EnableEdits()
{
    const bool selected = F1118::SelectedRow(ls) >= 0 && ShareholderTable();
    QList<QWidget*> edits;
    for (TSEdit* edit : findChildren<TSEdit*>())
        edits << edit;
    F1118::EnableDetail(edits, selected);
    if (!selected)
        return;
    // A share the K-3 module has no row for takes no override: it would
    // be written nowhere.
    for (const TAmountEdits& amount : FAmounts)
        if (amount.Ovr->CalcNm().isEmpty())
            F1118::EnableDetail({amount.Ovr, amount.Clc}, false);
}

// After OverrideExit, the selected line is rebuilt from the new amounts.
void TFmSK3HighTax::edOvrExit(TSEdit* edit) { OverrideExit(edit, [this] { UpdateListItem(); }); }
