/*
 * Builds and drives Schedule K-3's R&E apportionment page, which has two lists: the gross receipts
 * by SIC and the R&E expense totals by SIC. Each list line pairs a row of the current
 * shareholder's table with the K-2 row that row shares. PageTurn recalculates, fetches the
 * shareholder's two tables, fills each list in SIC order and then selects the table's current row.
 * A click binds the edits through RowClick and shows the SIC detail, while an override exit, or a
 * recalculation raised elsewhere, rewrites the selected line in place. The randE flag picks the
 * list, table and K-2 schedule that each shared helper works on.
 */
#include "modules/foreign/k3/USK3RandE.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page's class name with a factory that creates the page for a parent widget.
const TOvarisClass RegisteredFmSK3RandE(u"TFmSK3RandE", [](QWidget* p) -> QWidget* { return new TFmSK3RandE(p); });

// Where the lists' fields start, in characters; the SIC, product line and
// row the lines carry for the page's own use lie beyond what the list shows.
const QList<int> SK3RandE_Stops = {6, 33, 45, 59, 61, 300};

// Pads or cuts each head to the next stop. "SIC" becomes six characters, the empty product head
// pads the line to 33, and the source head starts at 33. The amount heads follow, and the owner's
// share head starts at 61.
QString SK3RandE_Heads(const QString& source)
{
    const QStringList texts = {u"SIC"_s, QString(), source, F1118::rjn(u"From K-2"_s), QString(), F1118::rjn(K3::ToOwner())};
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(SK3RandE_Stops[i - 1], u' ', true) + texts[i];
    return line;
}

}  // namespace

TFmSK3RandE::TFmSK3RandE(QWidget* parent) : TFmK3Page(parent, u"TFmSK3RandE"_s, 21099)
{
    // Puts a section's column heads and its percent label side by side on one row across the page.
    const auto heads = [](const QString& name, const QString& text, const QString& pct) {
        return Row({Label(name, text), Label(pct)}).Across();
    };
    BuildPage(this, Page(u"Schedule K-3"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(K3::Owner() + u"'s Share of Gross Income"_s),
            Note(u"Part 3"_s),
            Note(u"Other Information for Preparation of Form 1116"_s),
            Note(u"Section 1 - R && E (Research and experimental) Expense Apportionment Factors"_s),
        }),
        Section(u"1.  Gross Receipts by SIC"_s, {
            Row({Label(u"lbSHRcpts"_s)}),
            heads(u"lbHeadsRcpts"_s, SK3RandE_Heads(u"Category/Src"_s), u"lbSHPctRcp"_s),
            Row({List(u"lsRcpts"_s, SK3RandE_Stops).Rows(5).To(&lsRcpts).Select([this](TRkTabbedListBox*) {
                lsRcptsClick();
            })}).Across(),
            Row({Label(u"lbSICandProduct"_s, u"SIC and Product Line"_s)}),
            Row(u"Calculated:"_s, {Amount(u"edClcRcpts"_s, u"DmSchK3.soK3RandERcpts.soRcpts.Clc"_s).Length(9).Chars(12)
                                       .Display().To(&edClcRcpts)}),
            Row(u"Override:"_s, {Amount(u"edOvrRcpts"_s, u"DmSchK3.soK3RandERcpts.soRcpts.Ovr"_s).Length(9).Chars(12)
                                     .To(&edOvrRcpts)}),
        }),
        Section(u"2.  Exclusive apportionment with respect to total R && E expenses entered on Part 2, line 32."_s, {
            Note(u"R && E expense totals (US source and foreign source) by SIC."_s),
            Row({Label(u"lbSHRandE"_s)}),
            heads(u"lbHeadsRandE"_s, SK3RandE_Heads(QString()), u"lbSHPctSIC"_s),
            Row({List(u"lsRandE"_s, SK3RandE_Stops).Rows(5).To(&lsRandE).Select([this](TRkTabbedListBox*) {
                lsRandEClick();
            })}).Across(),
            Row({Label(u"lbSICandProduct2"_s, u"SIC and Product Line"_s)}),
            Row(u"Calculated:"_s, {Amount(u"edClcRandE"_s, u"DmSchK3.soK3SICTotals.soSICTotals.Clc"_s).Length(9)
                                       .Chars(12).Display().To(&edClcRandE)}),
            Row(u"Override:"_s, {Amount(u"edOvrRandE"_s, u"DmSchK3.soK3SICTotals.soSICTotals.Ovr"_s).Length(9)
                                     .Chars(12).To(&edOvrRandE)}),
        }),
    }));
    // Finds the labels by object name, so each name must match one given to BuildPage above.
    FindFrameLabels();
    const auto label = [this](const char16_t* name) { return findChild<QLabel*>(QString::fromUtf16(name)); };
    lbSHRcpts = label(u"lbSHRcpts");
    lbSHRandE = label(u"lbSHRandE");
    lbSHPctRcp = label(u"lbSHPctRcp");
    lbSHPctSIC = label(u"lbSHPctSIC");
    lbSICandProduct = label(u"lbSICandProduct");
    lbSICandProduct2 = label(u"lbSICandProduct2");
    for (const char16_t* name : {u"lbHeadsRcpts", u"lbHeadsRandE"})
        K2::ListHeads(label(name), lsRcpts);
    // The SIC, product line and row the lines carry are not for scrolling to.
    for (TRkTabbedListBox* list : {lsRcpts, lsRandE})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // After an override is left, only the selected line is rewritten, so the other lines keep
    // their order and SIC display.
    OverrideEdits({edOvrRcpts}, [this] { UpdateListItemRcpts(); });
    OverrideEdits({edOvrRandE}, [this] { UpdateListItemRandE(); });
}

TFmSK3RandE::~TFmSK3RandE() = default;

void TFmSK3RandE::PageTurn(QObject* /*sender*/)
{
    ShowShareholder({lbSHRcpts, lbSHRandE}, {lbSHPctRcp, lbSHPctSIC});
    // Worked out first: a partner added since the last calculation gets
    // their rows, and the lists show the shares of the K-2 amounts as they
    // are now.
    RaiseRecalculate(this);
    // A shareholder with no row of a section has nothing there: the
    // previous shareholder's table must not stay on show, nor take entries.
    soRcpts = K3::SHTable(&TDmSchK3::soK3RandERcpts, &TDmSchK3::GetsoSHRandERcpts);
    soRandE = K3::SHTable(&TDmSchK3::soK3SICTotals, &TDmSchK3::GetsoSHSICTotals);
    // Each fill comes before its select, because the select looks up the line showing the current
    // row in the list just filled.
    FillListBoxRcpts();
    SelectListItemRcpts();
    FillListBoxRandE();
    SelectListItemRandE();
}

void TFmSK3RandE::AfterRecalculate(QObject* sender)
{
    // The page's own recalculation in PageTurn is skipped, since the lists are refilled right
    // after it.
    if (sender == this)
        return;
    UpdateListItemRcpts();
    UpdateListItemRandE();
}

int TFmSK3RandE::GetK2Rcpts(int row) const
{
    // Without the K-2 module there is no K-2 row.
    return DmSchK2 ? K3::K2Row(DmSchK2->soK2RandERcptsFromSchH, soRcpts, row) : -1;
}

int TFmSK3RandE::GetK2RandE(int row) const
{
    return DmSchK2 ? K3::K2Row(DmSchK2->soK2RandESICTotals, soRandE, row) : -1;
}

// For the R&E totals, only a USSrc of "Y" reads "Inside US"; an empty value or "N" reads "Outside
// US". The SIC and product line are always repeated in fields 6 and 7, and the row in field 8, so
// lines that hide their first two fields still give the detail and the row.
QString TFmSK3RandE::Entry(bool randE, int row, bool showFirst) const
{
    TCalcSchedule* table = randE ? soRandE : soRcpts;
    TCalcSchedule* k2 = randE ? DmSchK2->soK2RandESICTotals : DmSchK2->soK2RandERcptsFromSchH;
    const int k2Row = randE ? GetK2RandE(row) : GetK2Rcpts(row);
    QString source;
    if (randE) {
        source = K3::Cell(k2, k2Row, u"USSrc") == u"Y"_s ? u"Inside US"_s : u"Outside US"_s;
    } else {
        source = K2::ReceiptsSourceShown(K3::Cell(k2, k2Row, u"CategoryUSorSHSrc"));
    }
    const QString sic = K3::Cell(k2, k2Row, u"SIC");
    const QString productLine = K3::Cell(k2, k2Row, u"ProductLine");
    return QStringList{showFirst ? sic : QString(), showFirst ? productLine : QString(), source,
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"Amount"), table, row), sic, productLine,
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3RandE::GetListEntryRcpts(int row, bool showFirst) const { return Entry(false, row, showFirst); }
QString TFmSK3RandE::GetListEntryRandE(int row, bool showFirst) const { return Entry(true, row, showFirst); }

// With no table for the shareholder, the list is emptied.
void TFmSK3RandE::Fill(bool randE)
{
    TRkTabbedListBox* list = randE ? lsRandE : lsRcpts;
    TCalcSchedule* table = randE ? soRandE : soRcpts;
    TCalcSchedule* k2 = randE ? DmSchK2->soK2RandESICTotals : DmSchK2->soK2RandERcptsFromSchH;
    const char16_t* sourceField = randE ? u"USSrc" : u"CategoryUSorSHSrc";
    QStringList lines;
    if (table) {
        struct TKey {
            qint64 Sic;
            QString SicText, Source;
            int Row;
        };
        std::vector<TKey> keys;
        for (int row = 0; row < table->RowCount(); ++row) {
            const int k2Row = randE ? GetK2RandE(row) : GetK2Rcpts(row);
            const QString sic = K3::Cell(k2, k2Row, u"SIC").trimmed();
            // A SIC that is not a number sorts as 0, and the tie-break below then falls to its
            // text.
            keys.push_back({sic.toLongLong(), sic, K3::Cell(k2, k2Row, sourceField), row});
        }
        // By SIC as a number (99 before 100), then by the source, as the K-2
        // page lists them; rows alike keep their order.
        std::stable_sort(keys.begin(), keys.end(), [](const TKey& a, const TKey& b) {
            if (a.Sic != b.Sic)
                return a.Sic < b.Sic;
            if (a.SicText != b.SicText)
                return a.SicText < b.SicText;
            return a.Source < b.Source;
        });
        for (size_t i = 0; i < keys.size(); ++i)
            lines << Entry(randE, keys[i].Row, i == 0 || keys[i].SicText != keys[i - 1].SicText);
    }
    // Keeps the list's signals from firing while its lines are replaced.
    const QSignalBlocker quiet(list);
    list->SetLines(lines);
}

void TFmSK3RandE::FillListBoxRcpts() { Fill(false); }
void TFmSK3RandE::FillListBoxRandE() { Fill(true); }

void TFmSK3RandE::Select(bool randE)
{
    TRkTabbedListBox* list = randE ? lsRandE : lsRcpts;
    TCalcSchedule* table = randE ? soRandE : soRcpts;
    // The current row's line; a current row outside the table gives way to
    // row 0.
    if (table && table->RowCount() > 0) {
        // The current row can sit on any line; row 0 of the receipts shows on the last line when
        // its SIC sorts last.
        int row = table->Current();
        if (row < 0 || row >= table->RowCount()) {
            row = 0;
            table->SetCurrent(0);
        }
        const QSignalBlocker quiet(list);
        if (const int line = K2::EntryOfRow(list, row); line >= 0) {
            list->setCurrentRow(line);
            list->item(line)->setSelected(true);
        } else {
            list->setCurrentRow(-1);
        }
    }
    // The click handler runs even with no table or no line, so the edits and the detail follow the
    // selection or the lack of one.
    if (list->OnClick)
        list->OnClick(list);
}

void TFmSK3RandE::SelectListItemRcpts() { Select(false); }
void TFmSK3RandE::SelectListItemRandE() { Select(true); }

int TFmSK3RandE::GetActiveRecRcpts(int line) const
{
    // The row is checked against the table's size, so no table, no line or a row number past the
    // end gives -1.
    const int row = line < 0 ? -1 : K2::RowOfEntry(lsRcpts, line);
    return soRcpts && row >= 0 && row < soRcpts->RowCount() ? row : -1;
}

int TFmSK3RandE::GetActiveRecRandE(int line) const
{
    const int row = line < 0 ? -1 : K2::RowOfEntry(lsRandE, line);
    return soRandE && row >= 0 && row < soRandE->RowCount() ? row : -1;
}

void TFmSK3RandE::lsRcptsClick()
{
    RowClick(GetActiveRecRcpts(F1118::SelectedRow(lsRcpts)), soRcpts, {}, [this](bool) { EnableEditsRcpts(); });
    // Setting the calc layer up binds the other list's edits too.
    if (GetActiveRecRandE(F1118::SelectedRow(lsRandE)) < 0)
        F1118::EnableDetail({edClcRandE, edOvrRandE}, false);
}

void TFmSK3RandE::lsRandEClick()
{
    RowClick(GetActiveRecRandE(F1118::SelectedRow(lsRandE)), soRandE, {}, [this](bool) { EnableEditsRandE(); });
    if (GetActiveRecRcpts(F1118::SelectedRow(lsRcpts)) < 0)
        F1118::EnableDetail({edClcRcpts, edOvrRcpts}, false);
}

void TFmSK3RandE::EnableEditsRcpts()
{
    const int line = F1118::SelectedRow(lsRcpts);
    const bool selected = GetActiveRecRcpts(line) >= 0;
    F1118::EnableDetail({edClcRcpts, edOvrRcpts}, selected);
    // The receipts detail is cleared, while the R&E detail goes back to its placeholder text.
    // Fields 6 and 7 are the hidden copies, so a line that hides its SIC still shows it here.
    if (!selected)
        lbSICandProduct->clear();
    else
        lbSICandProduct->setText(u"SIC: "_s + F1118::EntryField(lsRcpts, line, 6) + u"  ("_s +
                                 F1118::EntryField(lsRcpts, line, 7) + u')');
}

void TFmSK3RandE::EnableEditsRandE()
{
    const int line = F1118::SelectedRow(lsRandE);
    const bool selected = GetActiveRecRandE(line) >= 0;
    F1118::EnableDetail({edClcRandE, edOvrRandE}, selected);
    if (!selected)
        lbSICandProduct2->setText(u"SIC and product line"_s);
    else
        lbSICandProduct2->setText(u"SIC: "_s + F1118::EntryField(lsRandE, line, 6) + u"  ("_s +
                                  F1118::EntryField(lsRandE, line, 7) + u')');
}

void TFmSK3RandE::UpdateItem(bool randE)
{
    TRkTabbedListBox* list = randE ? lsRandE : lsRcpts;
    const int line = F1118::SelectedRow(list);
    const int row = randE ? GetActiveRecRandE(line) : GetActiveRecRcpts(line);
    // With no selected row there is nothing to rewrite.
    if (row < 0)
        return;
    // The line keeps whether it shows its SIC.
    const bool showFirst = !F1118::EntryField(list, line, 0).isEmpty() || !F1118::EntryField(list, line, 1).isEmpty();
    F1118::SetEntry(list, line, Entry(randE, row, showFirst));
}

void TFmSK3RandE::UpdateListItemRcpts() { UpdateItem(false); }
void TFmSK3RandE::UpdateListItemRandE() { UpdateItem(true); }
