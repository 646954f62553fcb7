#include "modules/foreign/k3/USK3Taxes.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page class under its name, with a factory that makes it for a parent widget.
const TOvarisClass RegisteredFmSK3Taxes(u"TFmSK3Taxes", [](QWidget* p) -> QWidget* { return new TFmSK3Taxes(p); });

// Where the lists' fields start, in characters; the row index stays out of sight.
const QList<int> SK3Tax_Part1Stops = {4, 14, 17, 46, 60, 62, 300};
// Each stop list has one stop fewer than its entries have fields: field 0 starts at 0, and the
// last stop, 300, holds the row index.
const QList<int> SK3Tax_TaxStops = {24, 37, 47, 61, 63, 300};
const QList<int> SK3Tax_ReducStops = {2, 34, 47, 57, 71, 73, 300};
const QList<int> SK3Tax_RedeterStops = {26, 37, 45, 55, 69, 71, 300};

// Order matters: ChosenSource maps the first and third texts to USSrc and SHSrc by index, and
// PrepareChooser preselects index 1, the foreign source.
const QStringList SK3Tax_Sources = {u"U.S. source"_s, u"Frgn source"_s, u"Sourced by SH"_s};
// The amounts by source of a share, any of which may be overridden.
const QStringList SK3Tax_SourceAmounts = {u"USSrc"_s, u"FrgnSrc"_s, u"SHSrc"_s};

// A text centred in width characters.
QString SK3Tax_cjn(const QString& text, int width)
{
    // Trims first, and a text as wide as width or wider comes back uncut. For "GEN" in 8: left =
    // (8 − 3) / 2 = 2 and right = 8 − 2 − 3 = 3, so the odd space goes on the right.
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= width)
        return trimmed;
    const int left = (width - int(trimmed.size())) / 2;
    return QString(left, u' ') + trimmed + QString(width - left - int(trimmed.size()), u' ');
}

// Heads over a list's columns, each where its field starts.
QString SK3Tax_Heads(const QStringList& texts, const QList<int>& stops)
{
    // Pads or cuts the line to the previous stop, then appends the next head. In Part 1, "Ln" is
    // padded to 4 before "Paid", and the empty head pads the line to 17 before "Currency".
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(stops[i - 1], u' ', true) + texts[i];
    return line;
}

// Gives the K-3 row of the list's selected entry, or -1 when there is no table, no selection, or a
// row beyond the table.
int SK3Tax_Selected(const TRkTabbedListBox* list, TCalcSchedule* table)
{
    const int row = K2::SelectedRowOfEntry(list);
    return table && row >= 0 && row < table->RowCount() ? row : -1;
}

}  // namespace

// Lays out Part 1 and the three Part 3 sections and binds each amount edit to a calc path under
// DmSchK3. A calculated edit differs from an override edit only by Display().
TFmSK3Taxes::TFmSK3Taxes(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Taxes"_s, 21099)
{
    // The calc path prefix of the Part 1 edits; the field name, such as FrgnClc, is appended to
    // it.
    const QString part1 = u"DmSchK3.soK3TaxTrans.soTaxTrans."_s;
    const auto calculated = [](const QString& name, const QString& path) {
        return Amount(name, path).Length(9).Chars(12).Display();
    };
    const auto overriding = [](const QString& name, const QString& path) {
        return Amount(name, path).Length(9).Chars(12);
    };
    // A row across the page holding a section's head line and its percent label.
    const auto heads = [](const QString& name, const QString& text, const QString& pct) {
        return Row({Label(name, text), Label(pct)}).Across();
    };
    const QString fromK2 = F1118::rjn(u"From K-2"_s), toSH = F1118::rjn(K3::ToOwner());

    // A Part 3 section: its chooser, list and three sources, each with its
    // calculated share and override.
    const auto section = [&](const QString& title, const QString& suffix, const QString& path,
                             const QStringList& headTexts, const QList<int>& stops, TRkTabbedListBox** list,
                             TQoComboBox** chooser, std::function<void()> click, std::vector<TRowDef> detail) {
        // The chooser and list come first, then the section's own detail rows, then the three
        // source rows. The edit names built here (edUSClcTax, edSHOvrReduc and the rest) are the
        // ones FindControls and OverrideEdits look up below. Each path ends in a source name plus
        // Clc or Ovr, matching SK3Tax_SourceAmounts.
        std::vector<TRowDef> rows = {
            Note(title),
            Row({Label(u"lbSH"_s + suffix), Combo(u"cmSrc"_s + suffix, QString(), {}).Chars(16).To(chooser)}),
            heads(u"lbHeads"_s + suffix, SK3Tax_Heads(headTexts, stops), u"lbSHPct"_s + suffix),
            Row({List(u"ls"_s + suffix, stops).Rows(4).To(list).Select([click](TRkTabbedListBox*) { click(); })})
                .Across(),
        };
        for (TRowDef& row : detail)
            rows.push_back(std::move(row));
        rows.push_back(Row(u"   Source   "_s, {Label(u"lbClcHead"_s + suffix, u"Calculated"_s),
                                                 Label(u"lbOvrHead"_s + suffix, u"Override"_s)}));
        rows.push_back(Row(u"U.S."_s, {calculated(u"edUSClc"_s + suffix, path + u"USSrcClc"_s),
                                       overriding(u"edUSOvr"_s + suffix, path + u"USSrcOvr"_s)}));
        rows.push_back(Row(u"Foreign:"_s, {calculated(u"edFrgnClc"_s + suffix, path + u"FrgnSrcClc"_s),
                                           overriding(u"edFrgnOvr"_s + suffix, path + u"FrgnSrcOvr"_s)}));
        rows.push_back(Row(K3::Owner() + u":"_s, {calculated(u"edSHClc"_s + suffix, path + u"SHSrcClc"_s),
                                               overriding(u"edSHOvr"_s + suffix, path + u"SHSrcOvr"_s)}));
        return rows;
    };

    std::vector<TRowDef> part3 = {Note(u"Other Information for Preparation of Form 1116"_s),
                                  Note(K2::ByClientType(u"Section 4 - Foreign Taxes"_s, u"Section 3 - Foreign Taxes"_s))};
    // The three sections are copied out of the initializer list, and their rows are moved into
    // part3 in order.
    for (auto rows : {
             section(u"1.  Direct (section 901 or 903) foreign taxes"_s, u"Tax"_s, u"DmSchK3.soK3Taxes.soTax."_s,
                     {u"Country"_s, u"Type of tax"_s, u"Category"_s, fromK2, QString(), toSH}, SK3Tax_TaxStops,
                     &lsTax, &cmSrcTax, [this] { lsTaxClick(); },
                     {Row({Label(u"lbTaxTypeTax"_s, u"Tax Type"_s).To(&lbTaxTypeTax)})}),
             section(u"2.  Reduction of taxes (total)"_s, u"Reduc"_s, u"DmSchK3.soK3Reduc.soReduc."_s,
                     {QString(), u"Description/Reason"_s, u"Type of tax"_s, u"Category"_s, fromK2, QString(), toSH},
                     SK3Tax_ReducStops, &lsReduc, &cmSrcReduc, [this] { lsReducClick(); },
                     {Row({Label(u"lbLineDesc"_s).To(&lbLineDesc)}),
                      Row({Label(u"lbTaxTypeReduc"_s, u"Tax Type"_s).To(&lbTaxTypeReduc)}),
                      Row(u"Reason for reduction"_s, {Label(u"lbReason"_s).To(&lbReason)}).Named(u"lbReasonCaption"_s)}),
             section(u"3.  Foreign tax redeterminations"_s, u"Redeter"_s, u"DmSchK3.soK3Redeter.soRedeter."_s,
                     {u"Country"_s, u"Related yr"_s, u"Type"_s, u"Category"_s, fromK2, QString(), toSH},
                     SK3Tax_RedeterStops, &lsRedeter, &cmSrcRedeter, [this] { lsRedeterClick(); },
                     {Row(u"Country:"_s, {Label(u"lbCountryRedeter"_s).To(&lbCountryRedeter)}),
                      Row({Check(u"cbContested"_s, QString(), u"Contested tax"_s).NoTab().To(&cbContested)}),
                      Row(u"Date(s) taxes paid/refunded"_s, {Label(u"lbDates"_s).To(&lbDates)}),
                      Row({Label(u"lbTaxTypeRedeter"_s, u"Tax Type"_s).To(&lbTaxTypeRedeter)})}),
         })
        for (TRowDef& row : rows)
            part3.push_back(std::move(row));

    // The To(...) pointers are set only as this call builds the controls.
    BuildPage(this, Page(u"Schedule K-3"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Note(K3::Owner() + u"'s Share of Foreign Taxes"_s),
        }),
        Section(u"Part 1, Line 4"_s, {
            Note(u"Foreign tax translation"_s),
            Row({Label(u"lbSHPart1"_s)}),
            heads(u"lbHeadsPart1"_s, SK3Tax_Heads({u"Ln"_s, u"Paid"_s, QString(), u"Currency"_s, fromK2, QString(), toSH},
                                                  SK3Tax_Part1Stops), u"lbSHPctPart1"_s),
            Row({List(u"lsPart1"_s, SK3Tax_Part1Stops).Rows(4).To(&lsPart1).Select([this](TRkTabbedListBox*) {
                lsPart1Click();
            })}).Across(),
            Row({Label(u"lbLineNum"_s, u"Line # and description"_s).To(&lbLineNum)}),
            Row(u"Category:"_s, {Label(u"lbCategoryPart1"_s).To(&lbCategoryPart1)}),
            Row({Label(u"lbTaxDesc"_s, u"Tax description"_s).To(&lbTaxDesc)}),
            Row({Label(u"lbCountry"_s, u"Country"_s).To(&lbCountry)}),
            Row({Label(u"lbCurrency"_s, u"Foreign currency"_s).To(&lbCurrency)}),
            Row(QString(), {Label(u"lbClcHeadPart1"_s, u"Calculated"_s), Label(u"lbOvrHeadPart1"_s, u"Override"_s)}),
            Row(u"Tax paid (foreign currency):"_s, {calculated(u"edClcFrgn"_s, part1 + u"FrgnClc"_s),
                                                   overriding(u"edOvrFrgn"_s, part1 + u"FrgnOvr"_s)}),
            Row(u"Exchange rate:"_s, {Edit(u"edExch"_s).Chars(12).Read().NoTab().To(&edExch)}),
            Row(u"Tax paid (dollars):"_s, {calculated(u"edClcDollars"_s, part1 + u"DollarsClc"_s),
                                          overriding(u"edOvrDollars"_s, part1 + u"DollarsOvr"_s)}),
        }),
        Section(u"Part 3"_s, std::move(part3)),
    }));
    FindFrameLabels();
    // Labels built without To(...) are found by object name; findChild gives null for a missing
    // name.
    const auto label = [this](const char16_t* name) { return findChild<QLabel*>(QString::fromUtf16(name)); };
    lbSHPart1 = label(u"lbSHPart1");
    lbSHTax = label(u"lbSHTax");
    lbSHReduc = label(u"lbSHReduc");
    lbSHRedeter = label(u"lbSHRedeter");
    lbSHPctPart1 = label(u"lbSHPctPart1");
    lbSHPctTax = label(u"lbSHPctTax");
    lbSHPctReduc = label(u"lbSHPctReduc");
    lbSHPctRedeter = label(u"lbSHPctRedeter");
    lbReasonCaption = label(u"lbReasonCaption");
    for (const char16_t* name : {u"lbHeadsPart1", u"lbHeadsTax", u"lbHeadsReduc", u"lbHeadsRedeter"})
        K2::ListHeads(label(name), lsPart1);
    // The contested box only mirrors the K-2 answer, so it is made read-only.
    if (cbContested)
        cbContested->SetReadOnly(true);
    for (TQoComboBox* chooser : {cmSrcTax, cmSrcReduc, cmSrcRedeter}) {
        // A pick by mouse or by keys: the list shows the source picked.
        QObject::connect(chooser, &QComboBox::activated, this, [this, chooser](int) {
            // One lambda serves all three choosers, and the chooser it captured picks the handler.
            if (chooser == cmSrcTax)
                cmSrcTaxCloseUp();
            else if (chooser == cmSrcReduc)
                cmSrcReducCloseUp();
            else
                cmSrcRedeterCloseUp();
        });
    }

    // Each section's controls, including the chooser in Part 3, are enabled or disabled together
    // by EnableEdits... and KeepUnselectedUnbound. These names must match the ones built above.
    FPart1Detail = FindControls(this, {u"edClcFrgn", u"edOvrFrgn", u"edExch", u"edClcDollars", u"edOvrDollars"});
    FTaxDetail = FindControls(this, {u"cmSrcTax", u"edUSClcTax", u"edUSOvrTax", u"edFrgnClcTax", u"edFrgnOvrTax",
                                     u"edSHClcTax", u"edSHOvrTax"});
    FReducDetail = FindControls(this, {u"cmSrcReduc", u"edUSClcReduc", u"edUSOvrReduc", u"edFrgnClcReduc",
                                       u"edFrgnOvrReduc", u"edSHClcReduc", u"edSHOvrReduc"});
    FRedeterDetail = FindControls(this, {u"cmSrcRedeter", u"edUSClcRedeter", u"edUSOvrRedeter", u"edFrgnClcRedeter",
                                         u"edFrgnOvrRedeter", u"edSHClcRedeter", u"edSHOvrRedeter"});
    const auto edit = [this](const char16_t* name) { return findChild<TSEdit*>(QString::fromUtf16(name)); };
    // Each override edit refreshes only the selected entry of its own section.
    OverrideEdits({edit(u"edOvrFrgn"), edit(u"edOvrDollars")}, [this] { UpdateListItemPart1(); });
    OverrideEdits({edit(u"edUSOvrTax"), edit(u"edFrgnOvrTax"), edit(u"edSHOvrTax")}, [this] { UpdateListItemTax(); });
    OverrideEdits({edit(u"edUSOvrReduc"), edit(u"edFrgnOvrReduc"), edit(u"edSHOvrReduc")},
                  [this] { UpdateListItemReduc(); });
    OverrideEdits({edit(u"edUSOvrRedeter"), edit(u"edFrgnOvrRedeter"), edit(u"edSHOvrRedeter")},
                  [this] { UpdateListItemRedeter(); });
}

TFmSK3Taxes::~TFmSK3Taxes() = default;

void TFmSK3Taxes::PageTurn(QObject* /*sender*/)
{
    ShowShareholder({lbSHPart1, lbSHTax, lbSHReduc, lbSHRedeter},
                    {lbSHPctPart1, lbSHPctTax, lbSHPctReduc, lbSHPctRedeter});
    // Worked out first: a partner added since the last calculation gets
    // their rows, and the lists show the shares of the K-2 amounts as they
    // are now.
    RaiseRecalculate(this);
    // A shareholder with no row of a section has nothing there: the
    // previous shareholder's table must not stay on show, nor take entries.
    soPart1 = K3::SHTable(&TDmSchK3::soK3TaxTrans, &TDmSchK3::GetsoSHTaxTrans);
    soTax = K3::SHTable(&TDmSchK3::soK3Taxes, &TDmSchK3::GetsoSHTaxes);
    soReduc = K3::SHTable(&TDmSchK3::soK3Reduc, &TDmSchK3::GetsoSHReduc);
    // Logs the shareholder's row of the K-3 redetermination table to JDebug, but only when the
    // data module exists.
    if (DmSchK3)
        JDebug.Send(u"soK3Redeter.K3Index"_s, K3::SHRow(DmSchK3->soK3Redeter));
    soRedeter = K3::SHTable(&TDmSchK3::soK3Redeter, &TDmSchK3::GetsoSHRedeter);
    // Each chooser is prepared before its list is filled, because the Part 3 entries read the
    // chosen source.
    FillListBoxPart1();
    SelectListItemPart1();
    PrepareChooser(cmSrcTax);
    FillListBoxTax();
    SelectListItemTax();
    PrepareChooser(cmSrcReduc);
    FillListBoxReduc();
    SelectListItemReduc();
    PrepareChooser(cmSrcRedeter);
    FillListBoxRedeter();
    SelectListItemRedeter();
}

// Skips its own recalculation, after which PageTurn refills every list; for other senders, only
// the selected entry of each list is rewritten.
void TFmSK3Taxes::AfterRecalculate(QObject* sender)
{
    if (sender == this)
        return;
    UpdateListItemPart1();
    UpdateListItemTax();
    UpdateListItemReduc();
    UpdateListItemRedeter();
}

// Fills a chooser only while it is empty, so later page turns keep the preparer's pick.
void TFmSK3Taxes::PrepareChooser(TQoComboBox* chooser)
{
    if (!chooser || chooser->count() > 0)
        return;
    chooser->SetItems(SK3Tax_Sources);
    chooser->setCurrentIndex(1);
}

// Maps the chooser text to an amount name: U.S. source gives USSrc and Sourced by SH gives SHSrc.
// Anything else, including a missing chooser or empty text, gives FrgnSrc.
QString TFmSK3Taxes::ChosenSource(const TQoComboBox* chooser)
{
    const QString chosen = chooser ? chooser->currentText() : QString();
    if (chosen == SK3Tax_Sources[0])
        return u"USSrc"_s;
    if (chosen == SK3Tax_Sources[2])
        return u"SHSrc"_s;
    return u"FrgnSrc"_s;
}

// ---- the K-2 rows shared

int TFmSK3Taxes::GetK2Part1Info(int row) const { return DmSchK2 ? K3::K2Row(DmSchK2->soK2TaxTrans, soPart1, row) : -1; }
// Like the Part 1 lookup above, each of these maps a K-3 row to the K-2 row it shares, or gives -1
// without DmSchK2.
int TFmSK3Taxes::GetK2TaxInfo(int row) const { return DmSchK2 ? K3::K2Row(DmSchK2->soK2Taxes, soTax, row) : -1; }
int TFmSK3Taxes::GetK2ReducInfo(int row) const { return DmSchK2 ? K3::K2Row(DmSchK2->soK2Reduc, soReduc, row) : -1; }
int TFmSK3Taxes::GetK2RedeterInfo(int row) const
{
    return DmSchK2 ? K3::K2Row(DmSchK2->soK2Redeter, soRedeter, row) : -1;
}

// ---- list entries

QString TFmSK3Taxes::GetListEntryPart1(int row) const
{
    // Fields in order: line number, paid date, paid or accrued, the currency as code(name), the
    // ShareColumns fields for the dollars, then the row index. Both Frgn and Dollars are passed to
    // ShareColumns as the row's amounts. An empty currency code shows nothing, and without Dm1118
    // the parentheses stay empty.
    TCalcSchedule* k2 = DmSchK2->soK2TaxTrans;
    const int k2Row = GetK2Part1Info(row);
    const QString currency = K3::Cell(k2, k2Row, u"Currency").trimmed();
    const QString shown =
        currency.isEmpty() ? QString() : currency + u'(' + (Dm1118 ? Dm1118->GetCurrencyName(currency) : QString()) + u')';
    return QStringList{K3::Cell(k2, k2Row, u"LineNum"), K3::Cell(k2, k2Row, u"PaidDate"),
                       K3::Cell(k2, k2Row, u"PdOrAccrd"), shown,
                       K3::ShareColumns(K3::Cell(k2, k2Row, u"TaxDollars"), soPart1, row, u"Dollars"_s,
                                        {u"Frgn"_s, u"Dollars"_s}),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Taxes::GetListEntryTax(int row) const
{
    // The K-2 amount and the share come from the chosen source, so the same row reads differently
    // for each chooser setting. The category is centred in 8 characters.
    TCalcSchedule* k2 = DmSchK2->soK2Taxes;
    const int k2Row = GetK2TaxInfo(row);
    const QString source = ChosenSource(cmSrcTax);
    return QStringList{K2::CountryShown(K3::Cell(k2, k2Row, u"Country")), K3::Cell(k2, k2Row, u"TaxType"),
                       SK3Tax_cjn(K3::Cell(k2, k2Row, u"Category"), 8),
                       K3::ShareColumns(K3::Cell(k2, k2Row, source), soTax, row, source, SK3Tax_SourceAmounts),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Taxes::GetListEntryReduc(int row) const
{
    TCalcSchedule* k2 = DmSchK2->soK2Reduc;
    const int k2Row = GetK2ReducInfo(row);
    const QString source = ChosenSource(cmSrcReduc);
    const QString id = K3::Cell(k2, k2Row, u"LineID");
    // LineID Other marks a row the preparer described, and its Reason stands in for the short line
    // description.
    const bool other = id == u"Other"_s;
    // The first column marks a reduction the preparer described, not an override.
    return QStringList{other ? u"O"_s : QString(),
                       other ? K3::Cell(k2, k2Row, u"Reason") : DmSchK2->GetReducLineDesc(id, u"Short"_s),
                       DmSchK2->GetReducTaxType(id), SK3Tax_cjn(K3::Cell(k2, k2Row, u"Category"), 8),
                       K3::ShareColumns(K3::Cell(k2, k2Row, source), soReduc, row, source, SK3Tax_SourceAmounts),
                       QString::number(row)}
        .join(u'\t');
}

QString TFmSK3Taxes::GetListEntryRedeter(int row) const
{
    TCalcSchedule* k2 = DmSchK2->soK2Redeter;
    const int k2Row = GetK2RedeterInfo(row);
    const QString source = ChosenSource(cmSrcRedeter);
    // The country is shown as code(name), and EnableEditsRedeter reads this first field back for
    // its Country label, so both rely on this format.
    const QString country = K3::Cell(k2, k2Row, u"Country").trimmed();
    return QStringList{country.isEmpty() ? QString() : country + u'(' + CountryCodeToName(country) + u')',
                       K3::Cell(k2, k2Row, u"RelatedYear"), K3::Cell(k2, k2Row, u"TaxType"),
                       K3::Cell(k2, k2Row, u"Category"),
                       K3::ShareColumns(K3::Cell(k2, k2Row, source), soRedeter, row, source, SK3Tax_SourceAmounts),
                       QString::number(row)}
        .join(u'\t');
}

void TFmSK3Taxes::FillListBoxPart1()
{
    F1118::FillList(lsPart1, soPart1, [this](int row) { return GetListEntryPart1(row); });
}
void TFmSK3Taxes::FillListBoxTax()
{
    F1118::FillList(lsTax, soTax, [this](int row) { return GetListEntryTax(row); });
}
void TFmSK3Taxes::FillListBoxReduc()
{
    F1118::FillList(lsReduc, soReduc, [this](int row) { return GetListEntryReduc(row); });
}
void TFmSK3Taxes::FillListBoxRedeter()
{
    F1118::FillList(lsRedeter, soRedeter, [this](int row) { return GetListEntryRedeter(row); });
}

void TFmSK3Taxes::SelectListItemPart1() { F1118::SelectRow(lsPart1, soPart1); }
void TFmSK3Taxes::SelectListItemTax() { F1118::SelectRow(lsTax, soTax); }
void TFmSK3Taxes::SelectListItemReduc() { F1118::SelectRow(lsReduc, soReduc); }
void TFmSK3Taxes::SelectListItemRedeter() { F1118::SelectRow(lsRedeter, soRedeter); }

// All four go through SK3Tax_Selected, so -1 means no usable row is selected.
int TFmSK3Taxes::GetActiveRecPart1() const { return SK3Tax_Selected(lsPart1, soPart1); }
int TFmSK3Taxes::GetActiveRecTax() const { return SK3Tax_Selected(lsTax, soTax); }
int TFmSK3Taxes::GetActiveRecReduc() const { return SK3Tax_Selected(lsReduc, soReduc); }
int TFmSK3Taxes::GetActiveRecRedeter() const { return SK3Tax_Selected(lsRedeter, soRedeter); }

// Each of these rewrites only the selected entry, with fresh text for its row.
void TFmSK3Taxes::UpdateListItemPart1()
{
    K2::UpdateSelectedEntry(lsPart1, soPart1, [this](int row) { return GetListEntryPart1(row); });
}
void TFmSK3Taxes::UpdateListItemTax()
{
    K2::UpdateSelectedEntry(lsTax, soTax, [this](int row) { return GetListEntryTax(row); });
}
void TFmSK3Taxes::UpdateListItemReduc()
{
    K2::UpdateSelectedEntry(lsReduc, soReduc, [this](int row) { return GetListEntryReduc(row); });
}
void TFmSK3Taxes::UpdateListItemRedeter()
{
    K2::UpdateSelectedEntry(lsRedeter, soRedeter, [this](int row) { return GetListEntryRedeter(row); });
}

// ---- clicks and choosers

void TFmSK3Taxes::lsPart1Click()
{
    // The enable callback also requires the selection to map to a row. Each click ends with
    // KeepUnselectedUnbound, so other sections without a selection are disabled again.
    ListClick(lsPart1, soPart1, {}, [this](bool selected) { EnableEditsPart1(selected && GetActiveRecPart1() >= 0); });
    KeepUnselectedUnbound();
}
void TFmSK3Taxes::lsTaxClick()
{
    ListClick(lsTax, soTax, {}, [this](bool selected) { EnableEditsTax(selected && GetActiveRecTax() >= 0); });
    KeepUnselectedUnbound();
}
void TFmSK3Taxes::lsReducClick()
{
    ListClick(lsReduc, soReduc, {}, [this](bool selected) { EnableEditsReduc(selected && GetActiveRecReduc() >= 0); });
    KeepUnselectedUnbound();
}
void TFmSK3Taxes::lsRedeterClick()
{
    ListClick(lsRedeter, soRedeter, {},
              [this](bool selected) { EnableEditsRedeter(selected && GetActiveRecRedeter() >= 0); });
    KeepUnselectedUnbound();
}

// Disables the detail of every section whose GetActiveRec... gives -1, whichever list was clicked.
void TFmSK3Taxes::KeepUnselectedUnbound()
{
    // Setting the calc layer up binds every edit of the page, those of a
    // section with nothing selected too.
    const std::pair<const QList<QWidget*>*, int> sections[] = {{&FPart1Detail, GetActiveRecPart1()},
                                                                {&FTaxDetail, GetActiveRecTax()},
                                                                {&FReducDetail, GetActiveRecReduc()},
                                                                {&FRedeterDetail, GetActiveRecRedeter()}};
    for (const auto& [detail, row] : sections)
        if (row < 0)
            F1118::EnableDetail(*detail, false);
}

// A new source changes the amounts of every entry, so the whole list is rebuilt and reselected.
void TFmSK3Taxes::cmSrcTaxCloseUp()
{
    FillListBoxTax();
    SelectListItemTax();
}
void TFmSK3Taxes::cmSrcReducCloseUp()
{
    FillListBoxReduc();
    SelectListItemReduc();
}
void TFmSK3Taxes::cmSrcRedeterCloseUp()
{
    FillListBoxRedeter();
    SelectListItemRedeter();
}

// ---- the selected row's texts

void TFmSK3Taxes::EnableEditsPart1(bool selected)
{
    // With nothing selected, the detail is disabled, the texts go back to their placeholders and
    // the exchange rate is cleared.
    F1118::EnableDetail(FPart1Detail, selected);
    if (!selected) {
        lbLineNum->setText(u"Line # and description"_s);
        lbTaxDesc->setText(u"Tax description"_s);
        lbCategoryPart1->clear();
        lbCountry->setText(u"Country"_s);
        lbCurrency->setText(u"Foreign currency"_s);
        F1118::ClearShown(edExch);
        return;
    }
    TCalcSchedule* k2 = DmSchK2->soK2TaxTrans;
    const int k2Row = GetK2Part1Info(GetActiveRecPart1());
    const int line = K3::Cell(k2, k2Row, u"LineNum").trimmed().toInt();
    lbLineNum->setText(line == 1   ? u"1. Direct (901/903) taxes"_s
                       : line == 2 ? u"2. Reduction of taxes"_s
                       : line == 3 ? u"3. Foreign tax redeterminations"_s
                                   : u"unknown"_s);
    lbTaxDesc->setText(K3::Cell(k2, k2Row, u"TaxDescrip"));
    lbCategoryPart1->setText(K3::Cell(k2, k2Row, u"Category"));
    const QString country = K3::Cell(k2, k2Row, u"Country").trimmed();
    // The country reads as the code followed by its name in parentheses, or as nothing for an
    // empty code.
    lbCountry->setText(country.isEmpty() ? QString() : country + u" ("_s + CountryCodeToName(country) + u')');
    const QString currency = K3::Cell(k2, k2Row, u"Currency").trimmed();
    // An empty currency shows undefined; without Dm1118, the code itself is shown.
    lbCurrency->setText(currency.isEmpty() ? u"undefined"_s : (Dm1118 ? Dm1118->GetCurrencyName(currency) : currency));
    edExch->setText(K3::Cell(k2, k2Row, u"Rate"));
}

void TFmSK3Taxes::EnableEditsTax(bool selected)
{
    F1118::EnableDetail(FTaxDetail, selected);
    // The label is reset first, so an unselected section never keeps the previous row's tax type.
    lbTaxTypeTax->setText(u"Tax type"_s);
    if (!selected)
        return;
    const QString type = K3::Cell(DmSchK2->soK2Taxes, GetK2TaxInfo(GetActiveRecTax()), u"TaxType");
    lbTaxTypeTax->setText(u"Tax type: "_s + DmSchK2->GetTaxTypeDescription(type));
}

void TFmSK3Taxes::EnableEditsReduc(bool selected)
{
    F1118::EnableDetail(FReducDetail, selected);
    lbTaxTypeReduc->setText(u"Tax type"_s);
    lbLineDesc->setText(u"Line description"_s);
    lbReason->clear();
    const int k2Row = selected ? GetK2ReducInfo(GetActiveRecReduc()) : -1;
    const QString id = K3::Cell(DmSchK2->soK2Reduc, k2Row, u"LineID");
    // The reason caption and label are shown only for a selected row whose LineID is Other.
    ControlsVisible({lbReasonCaption, lbReason}, selected && id == u"Other"_s);
    if (!selected)
        return;
    // A reduction's tax type comes from its line ID, not from a cell of the row.
    lbTaxTypeReduc->setText(u"Tax type: "_s + DmSchK2->GetTaxTypeDescription(DmSchK2->GetReducTaxType(id)));
    lbLineDesc->setText(DmSchK2->GetReducLineDesc(id, u"Long"_s));
    if (id == u"Other"_s)
        lbReason->setText(K3::Cell(DmSchK2->soK2Reduc, k2Row, u"Reason"));
}

void TFmSK3Taxes::EnableEditsRedeter(bool selected)
{
    // Every text is reset before the selected row fills it, so a cleared selection leaves none of
    // the previous row's values.
    F1118::EnableDetail(FRedeterDetail, selected);
    lbCountryRedeter->clear();
    cbContested->setChecked(false);
    lbDates->clear();
    lbTaxTypeRedeter->setText(u"Tax type"_s);
    if (!selected)
        return;
    TCalcSchedule* k2 = DmSchK2->soK2Redeter;
    const int k2Row = GetK2RedeterInfo(GetActiveRecRedeter());
    // The country comes from the selected entry's first field, in the code(name) form
    // GetListEntryRedeter built.
    lbCountryRedeter->setText(F1118::EntryField(lsRedeter, F1118::SelectedRow(lsRedeter), 0));
    // The box is checked when TQoCheckBox::SameAnswer matches the K-2 Contested answer with Y.
    cbContested->setChecked(TQoCheckBox::SameAnswer(K3::Cell(k2, k2Row, u"Contested"), u"Y"_s));
    lbDates->setText(K3::Cell(k2, k2Row, u"CombinedPaidDates"));
    lbTaxTypeRedeter->setText(u"Tax type: "_s +
                              DmSchK2->GetTaxTypeDescription(K3::Cell(k2, k2Row, u"TaxType")));
}
