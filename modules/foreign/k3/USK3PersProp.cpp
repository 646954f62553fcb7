/*
 * Builds the Schedule K-3 personal property sale page for the current shareholder. Each of the
 * shareholder's K-3 rows is listed three times, once per amount (gain, US tax, foreign tax), with
 * the K-2 amount, the override mark and the share. PageTurn recalculates every K-3 schedule, takes
 * the shareholder's table into soThis, fills the list and selects an entry. Selecting an entry
 * rebinds the calculated and override edits to that row and amount field and fills the detail
 * labels from the K-2 row. Leaving the override edit, or a recalculation, rebuilds only the
 * selected entry. Each entry ends with its K-3 row index, and its third field holds the amount
 * label, which K3FldFor maps back to a field name.
 */
#include "modules/foreign/k3/USK3PersProp.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page under its class name with a factory that builds it on the given parent.
const TOvarisClass RegisteredFmSK3PersProp(u"TFmSK3PersProp",
                                           [](QWidget* p) -> QWidget* { return new TFmSK3PersProp(p); });

// Description, country, label, K-2 amount, "O", amount to the shareholder;
// the K-3 row's index stays out of sight.
const QList<int> SK3PersProp_Stops = {29, 46, 58, 75, 78, 400};

// One amount of a sale: the label shown in the list, the field name in the K-3 table and the field
// name in the K-2 table. Only the gain's names differ, "Gain" against "Gains".
struct TSK3PersPropAmount {
    const char16_t* Label;
    const char16_t* K3;
    const char16_t* K2;
};

const TSK3PersPropAmount SK3PersProp_Amounts[] = {
    {u"Gain", u"Gain", u"Gains"},
    {u"Tax US", u"TaxPaidUS", u"TaxPaidUS"},
    {u"Tax Frgn", u"TaxPaidFrgn", u"TaxPaidFrgn"},
};

// A linear search by K-3 field name; an unknown name gives null.
const TSK3PersPropAmount* SK3PersProp_ByName(const QString& amountName)
{
    for (const TSK3PersPropAmount& amount : SK3PersProp_Amounts)
        if (amountName == QStringView(amount.K3))
            return &amount;
    return nullptr;
}

}  // namespace

TFmSK3PersProp::TFmSK3PersProp(QWidget* parent) : TFmK3Page(parent, u"TFmSK3PersProp"_s, 21099)
{
    BuildPage(this, Page(u"Schedule K-3, Part 1, Line 1"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s, u"9999"_s)}),
        }),
        Section(u"Gain on personal property sale"_s, {
            K3::ShareholderRow({}, &lbSH, &lbSHPct, K3::Owner() + u" Name"_s),
            Row({Label(u"lbListHeadings"_s)}).Across(),
            Row({List(u"ls"_s, SK3PersProp_Stops).Rows(9).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row({Label(u"lbPropDesc"_s, u"Property description"_s).Chars(60).To(&lbPropDesc)}).Across(),
            Row({Label(u"lbAmountType"_s, u"Amount type"_s).Chars(30).To(&lbAmountType),
                 Label(u"lbCapGain"_s).Chars(20).To(&lbCapGain)}),
            Row({Label(u"lbFrgnCurr"_s).Chars(40).To(&lbFrgnCurr)}),
            Row(u"Calculated:"_s, {Amount(u"edClc"_s).Length(9).Chars(12).Display().To(&edClc)}),
            Row(u"Override:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr).Exit([this](TSEdit* e) {
                edExit(e);
            })}),
        }),
    }));
    FindFrameLabels();
    const QList<int>& at = SK3PersProp_Stops;
    K2::ListHeads(findChild<QLabel*>(u"lbListHeadings"_s), ls,
                  u"Property Description"_s.leftJustified(at[0]) + u"Country"_s.leftJustified(at[2] - at[0]) +
                      K3::ShareHeads(at[2], at[4]));
}

TFmSK3PersProp::~TFmSK3PersProp() = default;

// Maps a K-3 field name to its list label, for example "TaxPaidUS" to "Tax US". An unknown name
// throws.
QString TFmSK3PersProp::FldIDFor(const QString& amountName)
{
    if (const TSK3PersPropAmount* amount = SK3PersProp_ByName(amountName))
        return QString::fromUtf16(amount->Label);
    throw Exception(u"Bad field name in GetFldID"_s);
}

// The reverse map, from label to K-3 field name, for example "Tax Frgn" to "TaxPaidFrgn". An
// unknown label throws.
QString TFmSK3PersProp::K3FldFor(const QString& label)
{
    for (const TSK3PersPropAmount& amount : SK3PersProp_Amounts)
        if (label == QStringView(amount.Label))
            return QString::fromUtf16(amount.K3);
    throw Exception(u"Bad field name in fldIDToK3Fld"_s);
}

void TFmSK3PersProp::PageCreate()
{
    TFmK3Page::PageCreate();
    // soThis stays null until a page turn chooses the shareholder's table.
    soThis = nullptr;
}

void TFmSK3PersProp::PageTurn(QObject* sender)
{
    ShowShareholder({lbSH}, {lbSHPct});
    // The shares are worked out before they are listed, so that a K-2 sale
    // changed since shows its new share in every entry.
    if (DmSchK3)
        DmSchK3->CalculateAllSchedules(nullptr);
    // SHTable can give null, which leaves the list empty and every entry unbound.
    soThis = K3::SHTable(&TDmSchK3::soK3PersProp, &TDmSchK3::GetsoSHPersProp);
    FillListBox();
    SelectListItem();
    TFmK3Page::PageTurn(sender);
}

// Maps a K-3 row to the K-2 sale it shares; the K-2 table is null when there is no K-2 module.
int TFmSK3PersProp::K2RowOf(int row) const { return K3::K2Row(DmSchK2 ? DmSchK2->soK2PersProp : nullptr, soThis, row); }

QString TFmSK3PersProp::GetListEntry(int row, const QString& amountName) const
{
    const TSK3PersPropAmount* amount = SK3PersProp_ByName(amountName);
    if (!amount)
        throw Exception(u"Bad field name in GetFldID"_s);
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2PersProp : nullptr;
    const int k2Row = K2RowOf(row);
    // For row 2 and "TaxPaidUS" the entry is description, country, "Tax US", the share columns and
    // "2". The share columns start from the K-2 cell the amount names, such as "Gains" for the
    // gain.
    return K3::Cell(k2, k2Row, u"Description") + u"\t"_s + K2::CountryShown(K3::Cell(k2, k2Row, u"Country")) +
           u"\t"_s + QString::fromUtf16(amount->Label) + u"\t"_s +
           K3::ShareColumns(K3::Cell(k2, k2Row, QString::fromUtf16(amount->K2)), soThis, row, amountName,
                            {amountName}) +
           u"\t"_s + QString::number(row);
}

void TFmSK3PersProp::FillListBox()
{
    QStringList lines;
    if (soThis)
        for (int row = 0; row < soThis->RowCount(); ++row)
            for (const TSK3PersPropAmount& amount : SK3PersProp_Amounts)
                lines << GetListEntry(row, QString::fromUtf16(amount.K3));
    // The list's signals are held during the refill, so selection handlers do not run on
    // half-built lines.
    const QSignalBlocker quiet(ls);
    ls->SetLines(lines);
}

void TFmSK3PersProp::SelectListItem()
{
    // The first entry of the current row, else the first entry; the current
    // row stays where it is.
    int entry = soThis ? K2::EntryOfRow(ls, soThis->Current()) : -1;
    if (entry < 0 && ls->count() > 0)
        entry = 0;
    {
        const QSignalBlocker quiet(ls);
        ls->clearSelection();
        // With no entries, entry is -1, which clears the current row and leaves nothing selected.
        ls->setCurrentRow(entry);
        if (entry >= 0)
            ls->item(entry)->setSelected(true);
    }
    // This runs after the blocker is released, so the edits and labels are rebound once for the
    // final selection.
    lsClick();
}

int TFmSK3PersProp::GetActiveRec(int item) const
{
    // A negative item means the selected entry.
    if (item < 0)
        item = F1118::SelectedRow(ls);
    const int row = K2::RowOfEntry(ls, item);
    // A row index outside soThis, or no table at all, gives -1.
    return soThis && row >= 0 && row < soThis->RowCount() ? row : -1;
}

QString TFmSK3PersProp::GetActiveField() const
{
    const int item = F1118::SelectedRow(ls);
    // The third field holds the amount's label, which K3FldFor turns back into the K-3 field name.
    return item < 0 ? QString() : K3FldFor(ls->GetField(item, 2));
}

void TFmSK3PersProp::lsClick()
{
    // The calc layer is released before Setup rebinds the edits and set up again after it.
    ReleaseCalcLayer();
    Setup();
    SetupCalcLayer();
    EnableEdits();
}

void TFmSK3PersProp::Setup()
{
    const int row = GetActiveRec();
    // With no row, the edits are bound with an empty field name.
    K3::BindShare(edClc, edOvr, soThis, row, row < 0 ? QString() : GetActiveField());
}

void TFmSK3PersProp::EnableEdits()
{
    const int row = GetActiveRec();
    F1118::EnableDetail({edClc, edOvr}, row >= 0);
    // With no row, the detail labels go back to their placeholders.
    if (row < 0) {
        lbPropDesc->setText(u"Property description"_s);
        lbAmountType->setText(u"Amount type"_s);
        lbCapGain->clear();
        lbFrgnCurr->clear();
        return;
    }
    TCalcSchedule* k2 = DmSchK2 ? DmSchK2->soK2PersProp : nullptr;
    const int k2Row = K2RowOf(row);
    lbPropDesc->setText(K3::Cell(k2, k2Row, u"Description"));
    const QString type = K3::Cell(k2, k2Row, u"CGType").trimmed();
    // Only "LT" and "ST" name a capital gain; any other CGType, empty included, reads "Not a
    // capital gain".
    lbCapGain->setText(type == u"LT"_s   ? u"LT capital gain"_s
                       : type == u"ST"_s ? u"ST capital gain"_s
                                         : u"Not a capital gain"_s);
    const QString name = GetActiveField();
    // Any field other than Gain and TaxPaidUS reads as tax paid in foreign currency.
    lbAmountType->setText(name == u"Gain"_s        ? u"Gains"_s
                          : name == u"TaxPaidUS"_s ? u"Tax paid in US dollars"_s
                                                   : u"Tax paid in foreign currency"_s);
    QString currency;
    // The currency is shown only for the foreign-tax amount. It is the code, followed by the
    // currency's name in parentheses when Dm1118 returns one.
    if (name == u"TaxPaidFrgn"_s) {
        currency = K3::Cell(k2, k2Row, u"TaxPaidFrgnCurr").trimmed();
        if (const QString currencyName = Dm1118 ? Dm1118->GetCurrencyName(currency) : QString();
            !currencyName.isEmpty())
            currency += u" ("_s + currencyName + u")"_s;
    }
    lbFrgnCurr->setText(currency);
}

void TFmSK3PersProp::UpdateListItem()
{
    const int item = F1118::SelectedRow(ls);
    const int row = GetActiveRec(item);
    if (row < 0)
        return;
    // The entry is rewritten only when its text changed.
    if (const QString entry = GetListEntry(row, GetActiveField()); ls->item(item)->text() != entry)
        F1118::SetEntry(ls, item, entry);
}

// After a recalculation only the selected entry is rebuilt.
void TFmSK3PersProp::AfterRecalculate(QObject*) { UpdateListItem(); }

// The override goes through OverrideExit, which is then given a step that refreshes the selected
// entry.
void TFmSK3PersProp::edExit(TSEdit* edit) { OverrideExit(edit, [this] { UpdateListItem(); }); }
