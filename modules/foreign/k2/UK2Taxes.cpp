/*
 * Builds and drives a page of four editable foreign-tax schedules: Part 1 currency translation,
 * direct taxes, reductions and redeterminations. Each schedule follows one path: a tabbed list box
 * shows one text line per schedule row. A click selects a row and enables the detail controls
 * bound to that row's cells. A recalculation then rebuilds the selected line. The schedule
 * pointers come from DmSchK2 in the constructor and again on every page turn, which also refills
 * combo items and lists. Adds and deletes share helpers that set IDs and default categories, and
 * that release and rebuild the calc layer around a deletion.
 */
#include "modules/foreign/k2/UK2Taxes.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/k2/DgK2TaxTypes.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the page's class name with a factory that builds it on a given parent widget. The pair is
// made during static initialization.
const TOvarisClass RegisteredFmK2Taxes(u"TFmK2Taxes", [](QWidget* p) -> QWidget* { return new TFmK2Taxes(p); });

// Prefix of every element path on the page; schedule and element names are appended to it.
const QString Taxes_Path = u"DmSchK2."_s;

// Where the lists' fields start, in characters; the row index stays out of sight.
const QList<int> Taxes_Part1Stops = {2, 5, 15, 43, 56, 65, 300};
// Seven fields but six stops: the taxes entries carry no hidden row index, so a line's list
// position is its schedule row.
const QList<int> Taxes_TaxesStops = {26, 33, 42, 44, 55, 66};
// Stop 6 (64) is where the owner amount column starts; the constructor sizes the heads label to it
// so the owner head lands there.
const QList<int> Taxes_ReducStops = {2, 35, 42, 51, 53, 64, 75, 300};
// As for reductions, stop 6 (67) starts the owner amount column and 300 pushes the row index out
// of view.
const QList<int> Taxes_RedeterStops = {28, 38, 45, 54, 56, 67, 78, 300};

// A text centred in width characters.
QString Taxes_cjn(const QString& text, int width)
{
    // Surrounding blanks are dropped before measuring, so padding already in a cell is not counted
    // twice.
    const QString trimmed = text.trimmed();
    // A text as wide as the field or wider comes back whole, neither padded nor cut.
    if (trimmed.size() >= width)
        return trimmed;
    // Any odd space goes to the right: "AB" in 8 gives left 3 and right 3, while "ABC" in 8 gives
    // left 2 and right 3.
    const int left = (width - int(trimmed.size())) / 2;
    return QString(left, u' ') + trimmed + QString(width - left - int(trimmed.size()), u' ');
}

// Heads over a list's columns, each where its field starts.
QString Taxes_Heads(const QStringList& texts, const QList<int>& stops)
{
    // The first text starts at column 0, and texts needs at least one item and no more than one
    // more than stops.
    QString line = texts.front();
    for (int i = 1; i < texts.size(); ++i)
        line = line.leftJustified(stops[i - 1], u' ', true) + texts[i];
    return line;
}

// The tax type combos list whatever the tax types dialog holds, read anew on each page turn.
QStringList Taxes_TaxTypeItems() { return TFmDgK2TaxTypes::TaxTypeItems(); }

// A drop-down list as wide as its longest item.
void Taxes_WidenDropDown(TQoComboBox* combo)
{
    const QFontMetrics metrics(combo->font());
    // Starts from the combo's own width, so the drop-down is never narrower than the box.
    int widest = combo->width();
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)) + 40);
    combo->SetDropDownWidth(widest);
}

bool Taxes_AllDigits(const QString& text)
{
    // Empty text is refused, so a date piece made only of slashes fails the format check.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

}  // namespace

// Builds the page from its declarative definition. It then looks up by name the controls it must
// reach, gathers each schedule's detail controls and takes the schedules from DmSchK2 if that
// module exists.
TFmK2Taxes::TFmK2Taxes(QWidget* parent) : TFmK2Page(parent, u"TFmK2Taxes"_s, 21099)
{
    const QString part1 = Taxes_Path + u"soK2TaxTrans."_s;
    const QString taxes = Taxes_Path + u"soK2Taxes."_s;
    const QString reduc = Taxes_Path + u"soK2Reduc."_s;
    const QString redeter = Taxes_Path + u"soK2Redeter."_s;
    // A heads row holds the heads label and, when an owner name is given, a second label. PageTurn
    // replaces that second label's text with the owner word.
    const auto heads = [](const QString& name, const QString& text, const QString& owner = {}) {
        std::vector<TControlDef> labels = {Label(name, text)};
        if (!owner.isEmpty())
            labels.push_back(Label(owner, u"Partner"_s));
        return Row(std::move(labels)).Across();
    };
    // Every amount shares the same entry length and display width, matching the 10-character
    // right-justified list columns closely enough to line up.
    const auto amount = [](const QString& name, const QString& path) { return Amount(name, path).Length(9).Chars(12); };
    // Wraps the free function so it fits the DropDown callback signature.
    const auto widen = [](TQoComboBox* c) { Taxes_WidenDropDown(c); };

    BuildPage(this, Page(u"Schedule K-2"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s)}),
            Row({Label(u"lbTitle"_s)}),
        }),
        Section(u"Foreign tax translation"_s, {
            Note(u"Part 1, Line 4"_s),
            heads(u"lbHeadsPart1"_s, Taxes_Heads({QString(), u"Ln"_s, u"Date paid"_s, u"Currency"_s,
                                                 F1118::rjn(u"Foreign"_s), F1118::rjn(u"Rate"_s, 8),
                                                 F1118::rjn(u"Dollars"_s)},
                                                Taxes_Part1Stops)),
            Row({List(u"lsPart1"_s, Taxes_Part1Stops).Rows(4).To(&lsPart1).Select([this](TRkTabbedListBox*) {
                lsPart1Click();
            })}).Across(),
            Row({Button(u"bbAddPart1"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddPart1Click(); }),
                 Button(u"bbDeletePart1"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeletePart1Click(); })}),
            Row(u"Line:"_s, {Check(u"cb1"_s, part1 + u"LineNum"_s, u"1. Direct (901/903) taxes"_s).Checked(u"1"_s)
                                 .Group(u"LineNum"_s),
                             Check(u"cb2"_s, part1 + u"LineNum"_s, u"2. Reduction of taxes"_s).Checked(u"2"_s)
                                 .Group(u"LineNum"_s),
                             Check(u"cb3"_s, part1 + u"LineNum"_s, u"3. Foreign tax redeterminations"_s)
                                 .Checked(u"3"_s).Group(u"LineNum"_s)}),
            Row(u"Paid or accrued:"_s,
                {Check(u"cbPaidPart1"_s, part1 + u"PdOrAccrd"_s, u"Taxes paid"_s).Checked(u"P"_s).Group(u"PdOrAccrd"_s),
                 Check(u"cbAccruedPart1"_s, part1 + u"PdOrAccrd"_s, u"Taxes accrued"_s).Checked(u"A"_s)
                     .Group(u"PdOrAccrd"_s)}),
            Row(u"Date paid:"_s, {Date(u"edPdDate"_s, part1 + u"PaidDate"_s).Exit([](TSEdit* e) {
                // The date is checked only when the edit is left, not on every keystroke.
                F1118::CheckDate(e);
            })}),
            Row(u"Country:"_s, {Combo(u"cmCountryPart1"_s, part1 + u"Country"_s, CountryCodes()).Mapped().Chars(30)
                                    .Change([](TQoComboBox* c) {
                                        // A country change here only logs the combo text and the
                                        // text of its bound element; the country name label is
                                        // refreshed through EnableEditsPart1.
                                        qCDebug(lcParvenDebug()) << "CloseUp text" << c->currentText();
                                        qCDebug(lcParvenDebug()) << "CloseUp Calc" << (c->Calc() ? c->Calc()->Text() : QString());
                                    }),
                                Label(u"lbCountry"_s).To(&lbCountry)}),
            Row(u"Currency:"_s, {Combo(u"cmCurrency"_s, part1 + u"Currency"_s, {}).Chars(8).To(&cmCurrency)
                                     .DropDown(widen).Change([this](TQoComboBox*) {
                                         // The currency is part of the list line, so the line is
                                         // rebuilt at once and enabling is applied again for the
                                         // current selection.
                                         UpdateListItemPart1();
                                         EnableEditsPart1(SelectedPart1() >= 0);
                                     })}),
            Row(u"Tax in foreign currency:"_s, {amount(u"edPdFrgn"_s, part1 + u"TaxFrgnCurr"_s).Type(ftOrdinal)}),
            Row(u"Exchange rate:"_s, {Edit(u"edRate"_s, part1 + u"Rate"_s).Type(ftReal).Length(7).Chars(10)}),
            Row(u"Tax in U.S. dollars:"_s, {amount(u"edPdUS"_s, part1 + u"TaxDollars"_s).Type(ftOrdinal)}),
            Row(u"Tax description:"_s, {Edit(u"edTaxDesc"_s, part1 + u"TaxDescrip"_s).Length(40)}),
        }),
        Section(u"Part 3"_s, {
            Note(K2::ByClientType(u"Section 4 - Foreign Taxes"_s, u"Section 3 - Foreign Taxes"_s)),
            Row({Check(u"cbPaidTaxes"_s, Taxes_Path + u"ceK2TaxesPorA"_s, u"Taxes paid"_s).Checked(u"P"_s)
                     .Group(u"TaxesPorA"_s),
                 Check(u"cbAccruedTaxes"_s, Taxes_Path + u"ceK2TaxesPorA"_s, u"Taxes accrued"_s).Checked(u"A"_s)
                     .Group(u"TaxesPorA"_s)}),
            Note(u"1  Direct (section 901 or 903) foreign taxes"_s),
            heads(u"lbHeadsTaxes"_s, Taxes_Heads({u"Country"_s, u"Type"_s, u"Category"_s, QString(),
                                                 F1118::rjn(u"U.S."_s, 10), F1118::rjn(u"Foreign"_s, 10)},
                                                Taxes_TaxesStops), u"lbSHd"_s),
            Row({List(u"lsTaxes"_s, Taxes_TaxesStops).Rows(4).To(&lsTaxes).Select([this](TRkTabbedListBox*) {
                lsTaxesClick();
            })}).Across(),
            Row({Button(u"bbAddTaxes"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddTaxesClick(); }),
                 Button(u"bbDeleteTaxes"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteTaxesClick(); })}),
            Row(u"Country:"_s, {Combo(u"cmCountryTaxes"_s, taxes + u"Country"_s, CountryCodes()).Mapped().Chars(30)
                                    .Change([this](TQoComboBox*) { EnableEditsTaxes(SelectedTaxes() >= 0); })}),
            Row(u"Tax type:"_s, {Combo(u"cmTaxTypeTaxes"_s, taxes + u"TaxType"_s, {}).Mapped().Chars(40)
                                     .To(&cmTaxTypeTaxes).DropDown(widen)
                                     .Change([this](TQoComboBox*) { EnableEditsTaxes(SelectedTaxes() >= 0); }),
                                 Label(u"lbTaxTypeTaxes"_s, u"Tax Type"_s).To(&lbTaxTypeTaxes)}),
            Row(u"Category:"_s, {Combo(u"cmCategoryTaxes"_s, taxes + u"Category"_s, {}).Chars(10).To(&cmCategoryTaxes)
                                     .Change([this](TQoComboBox*) { EnableEditsTaxes(SelectedTaxes() >= 0); })}),
            Row(u"U.S. source:"_s, {amount(u"SEdit1"_s, taxes + u"USSrc"_s)}),
            Row(u"Foreign source:"_s, {amount(u"SEdit2"_s, taxes + u"FrgnSrc"_s)}),
            Row(u"Partner:"_s, {amount(u"SEdit3"_s, taxes + u"SHSrc"_s).To(&SEdit3)}).Named(u"lbSHa"_s),

            Note(u"2  Reduction of taxes (total)"_s),
            heads(u"lbHeadsReduc"_s, Taxes_Heads({QString(), u"Line"_s, u"Type"_s, u"Category"_s, QString(),
                                                 F1118::rjn(u"U.S."_s, 10), F1118::rjn(u"Foreign"_s, 10)},
                                                Taxes_ReducStops), u"lbSHe"_s),
            Row({List(u"lsReduc"_s, Taxes_ReducStops).Rows(4).To(&lsReduc).Select([this](TRkTabbedListBox*) {
                lsReducClick();
            })}).Across(),
            Row({Button(u"bbAddReduc"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddReducClick(); }),
                 Button(u"bbDeleteReduc"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteReducClick(); }),
                 Button(u"bbTaxTypes"_s, u"Line and tax types"_s).Pressed([this](QAbstractButton*) {
                     bbTaxTypesClick();
                 })}),
            Row(u"Line:"_s, {Combo(u"cmLine"_s, QString(), {}).Mapped().Chars(40).To(&cmLine).DropDown(widen),
                             Label(u"lbTaxTypeReduc"_s).To(&lbTaxTypeReduc)}),
            Row(u"Category:"_s, {Combo(u"cmCategoryReduc"_s, reduc + u"Category"_s, {}).Chars(10).To(&cmCategoryReduc)
                                     .Change([this](TQoComboBox*) { EnableEditsReduc(SelectedReduc() >= 0); })}),
            Row(u"U.S. source:"_s, {amount(u"SEdit7"_s, reduc + u"USSrc"_s)}),
            Row(u"Foreign source:"_s, {amount(u"SEdit6"_s, reduc + u"FrgnSrc"_s)}),
            Row(u"Partner:"_s, {amount(u"SEdit5"_s, reduc + u"SHSrc"_s).To(&SEdit5)}).Named(u"lbSHb"_s),
            Row(u"Reason for reduction"_s, {Edit(u"edReason"_s, reduc + u"Reason"_s).Length(40).To(&edReason)})
                .Named(u"lbReason"_s),

            Note(u"3  Foreign tax redeterminations"_s),
            heads(u"lbHeadsRedeter"_s, Taxes_Heads({u"Country"_s, u"Related"_s, u"Type"_s, u"Category"_s, QString(),
                                                   F1118::rjn(u"U.S."_s, 10), F1118::rjn(u"Foreign"_s, 10)},
                                                  Taxes_RedeterStops), u"lbSHf"_s),
            Row({List(u"lsRedeter"_s, Taxes_RedeterStops).Rows(4).To(&lsRedeter).Select([this](TRkTabbedListBox*) {
                lsRedeterClick();
            })}).Across(),
            Row({Button(u"bbAddRedeter"_s, u"Add"_s).Pressed([this](QAbstractButton*) { bbAddRedeterClick(); }),
                 Button(u"bbDeleteRedeter"_s, u"Delete"_s).Pressed([this](QAbstractButton*) {
                     bbDeleteRedeterClick();
                 })}),
            Row(u"Country:"_s, {Combo(u"cmCountryRedeter"_s, redeter + u"Country"_s, CountryCodes()).Mapped().Chars(30)
                                    .Change([this](TQoComboBox*) { EnableEditsRedeter(SelectedRedeter() >= 0); }),
                                Label(u"lbCountryRight"_s).To(&lbCountryRight)}),
            Row(u"Related tax year:"_s, {Date(u"edRelated"_s, redeter + u"RelatedYear"_s).Exit([](TSEdit* e) {
                F1118::CheckDate(e);
            })}),
            Row(u"Tax type:"_s, {Combo(u"cmTaxType"_s, redeter + u"TaxType"_s, {}).Mapped().Chars(40).To(&cmTaxType)
                                     .DropDown(widen)
                                     .Change([this](TQoComboBox*) { EnableEditsRedeter(SelectedRedeter() >= 0); }),
                                 Label(u"lbTaxTypeRedeter"_s).To(&lbTaxTypeRedeter)}),
            Row(u"Category:"_s, {Combo(u"cmCategoryRedeter"_s, redeter + u"Category"_s, {}).Chars(10)
                                     .To(&cmCategoryRedeter)
                                     .Change([this](TQoComboBox*) { EnableEditsRedeter(SelectedRedeter() >= 0); })}),
            Row({Check(u"cbContested"_s, redeter + u"Contested"_s, u"Contested tax"_s)}),
            Row(u"U.S. source:"_s, {amount(u"SEdit8"_s, redeter + u"USSrc"_s)}),
            Row(u"Foreign source:"_s, {amount(u"SEdit9"_s, redeter + u"FrgnSrc"_s)}),
            Row(u"Partner:"_s, {amount(u"SEdit10"_s, redeter + u"SHSrc"_s).To(&SEdit10)}).Named(u"lbSHc"_s),
            Row(u"Dates paid or refunded:"_s,
                {Edit(u"edPaidDates"_s, redeter + u"CombinedPaidDates"_s).Length(70).Chars(50)
                     .WithHint(u"Enter all dates, separated by commas, taxes were paid or refunded"_s)
                     .Exit([this](TSEdit* e) { edPaidDatesExit(e); })}),
        }).Named(u"lbPart3"_s),
    }));
    FindFrameLabels();
    cmTaxType->SetStyle(csDropDown);
    // The line is no element of its own: a pick names the row's line.
    QObject::connect(cmLine, &QComboBox::activated, this, [this](int) { cmLineCloseUp(); });
    for (const char16_t* name : {u"lbHeadsPart1", u"lbHeadsTaxes", u"lbHeadsReduc", u"lbHeadsRedeter", u"lbSHd",
                                 u"lbSHe", u"lbSHf"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(name))) {
            // Plain text keeps the heads' padding spaces as laid out, and the list's font makes
            // them measure like the list entries.
            label->setTextFormat(Qt::PlainText);
            label->setFont(lsPart1->font());
        }
    // The owner's head stands over the last amount column.
    const QFontMetrics metrics(lsPart1->font());
    // For each list, the heads label is set as wide as its last-amount stop in 'x' characters, so
    // the owner label beside it starts over that column. For taxes this is 66 characters.
    const struct {
        const char16_t* Heads;
        int Stop;
        const char16_t* Owner;
    } owners[] = {{u"lbHeadsTaxes", Taxes_TaxesStops[5], u"lbSHd"},
                  {u"lbHeadsReduc", Taxes_ReducStops[6], u"lbSHe"},
                  {u"lbHeadsRedeter", Taxes_RedeterStops[6], u"lbSHf"}};
    for (const auto& owner : owners) {
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(owner.Heads)))
            label->setFixedWidth(metrics.horizontalAdvance(QString(owner.Stop, u'x')));
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(owner.Owner))) {
            // Ten characters, right-aligned, matches the 10-wide right-justified owner amounts in
            // the entries.
            label->setFixedWidth(metrics.horizontalAdvance(QString(10, u'x')));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The translated amounts are counts of currency: right-aligned as every amount.
    for (const char16_t* name : {u"edPdFrgn", u"edPdUS", u"edRate"})
        if (auto* edit = findChild<TSEdit*>(QString::fromUtf16(name)))
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Row captions given by Named are looked up after the build, since the page definition gives
    // no pointer to them.
    lbReason = findChild<QLabel*>(u"lbReason"_s);
    bbDeletePart1 = findChild<QAbstractButton*>(u"bbDeletePart1"_s);
    bbDeleteTaxes = findChild<QAbstractButton*>(u"bbDeleteTaxes"_s);
    bbDeleteReduc = findChild<QAbstractButton*>(u"bbDeleteReduc"_s);
    bbDeleteRedeter = findChild<QAbstractButton*>(u"bbDeleteRedeter"_s);
    // Part 1's detail controls are gathered by kind between its list and the Part 3 section; the
    // other three sets are named one by one.
    FPart1Detail = F1118::ControlsBetween(this, lsPart1, findChild<QLabel*>(u"lbPart3"_s),
                                          F1118::ckChecks | F1118::ckEdits | F1118::ckCombos | F1118::ckSpeeds);
    FTaxesDetail = FindControls(this, {u"SEdit1", u"SEdit2", u"SEdit3", u"cmTaxTypeTaxes", u"cmCategoryTaxes",
                                       u"cmCountryTaxes"});
    FReducDetail = FindControls(this, {u"cmCategoryReduc", u"cmLine", u"SEdit7", u"SEdit6", u"SEdit5", u"edReason"});
    FRedeterDetail = FindControls(this, {u"cmCategoryRedeter", u"cmCountryRedeter", u"edRelated", u"cbContested",
                                         u"cmTaxType", u"SEdit8", u"SEdit9", u"SEdit10", u"edPaidDates"});
    // DmSchK2 may be missing here, leaving the pointers null. PageTurn reads them again without a
    // null check.
    soPart1 = DmSchK2 ? DmSchK2->soK2TaxTrans : nullptr;
    soTaxes = DmSchK2 ? DmSchK2->soK2Taxes : nullptr;
    soReduc = DmSchK2 ? DmSchK2->soK2Reduc : nullptr;
    soRedeter = DmSchK2 ? DmSchK2->soK2Redeter : nullptr;
}

TFmK2Taxes::~TFmK2Taxes() = default;

// The row and column must exist in the table; the item found is read without a check.
QString TFmK2Taxes::Cell(TCalcSchedule* table, int row, const char16_t* column) const
{
    return table->GetSchItem(row, column)->Text();
}

// Keeps the part before the first '(' of each category-and-country line, dropping repeats and
// keeping first-seen order. "GEN(FR)" and "GEN(DE)" both give "GEN". A line without '(' is kept
// whole.
QStringList TFmK2Taxes::CategoryList()
{
    QStringList categories;
    for (const QString& line : DmSchK2->GetAllCategoriesAndCountries(false, true)) {
        const qsizetype open = line.indexOf(u'(');
        const QString category = open >= 0 ? line.left(open) : line;
        if (!categories.contains(category))
            categories << category;
    }
    return categories;
}

// The schedule pointers are refreshed first because every fill, select and enabling step below
// reads them. The base PageTurn runs last.
void TFmK2Taxes::PageTurn(QObject* sender)
{
    soPart1 = DmSchK2->soK2TaxTrans;
    soTaxes = DmSchK2->soK2Taxes;
    soReduc = DmSchK2->soK2Reduc;
    soRedeter = DmSchK2->soK2Redeter;
    ShowYearAndTitle();
    // The owner word depends on the client type; row captions take a colon, column heads do not.
    const QString owner = K2::ByClientType(u"Partner"_s, u"Shareholder"_s);
    for (const char16_t* name : {u"lbSHa", u"lbSHb", u"lbSHc"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(name)))
            label->setText(owner + u':');
    for (const char16_t* name : {u"lbSHd", u"lbSHe", u"lbSHf"})
        if (auto* label = findChild<QLabel*>(QString::fromUtf16(name)))
            label->setText(owner);

    const QStringList categories = CategoryList();
    // Items are set before UpdateFromElement so the combo can show the element's value among them;
    // with no Dm1118 the list is empty.
    cmCurrency->SetItems(Dm1118 ? Dm1118->GetAllCurrencyCodes() : QStringList());
    cmCurrency->UpdateFromElement();
    FillListBoxPart1();
    SelectListItemPart1();

    cmTaxTypeTaxes->SetItems(Taxes_TaxTypeItems());
    cmTaxTypeTaxes->UpdateFromElement();
    cmCategoryTaxes->SetItems(categories);
    cmCategoryTaxes->UpdateFromElement();
    FillListBoxTaxes();
    SelectListItemTaxes();

    QStringList lines;
    for (const QString& id : TTransferToK2::REDUC_LINE_IDS)
        lines << DmSchK2->GetReducLineDesc(id, u"Long"_s) + u'\t' + DmSchK2->GetReducLineDesc(id, u"Short"_s);
    cmLine->SetItems(lines);
    cmCategoryReduc->SetItems(categories);
    cmCategoryReduc->UpdateFromElement();
    FillListBoxReduc();
    SelectListItemReduc();

    cmTaxType->SetItems(Taxes_TaxTypeItems());
    cmTaxType->UpdateFromElement();
    cmCategoryRedeter->SetItems(categories);
    cmCategoryRedeter->UpdateFromElement();
    FillListBoxRedeter();
    SelectListItemRedeter();
    TFmK2Page::PageTurn(sender);
}

// Refreshes the selected line of all four lists after any recalculation, so a change in one
// schedule also shows in the others.
void TFmK2Taxes::AfterRecalculate(QObject* sender)
{
    qCDebug(lcParvenDebug()) << "Recalculate";
    // An entry may move what any list shows of its selected row.
    if (sender == this)
        return;
    UpdateListItemPart1();
    UpdateListItemTaxes();
    UpdateListItemReduc();
    UpdateListItemRedeter();
}

// ---- list entries

QString TFmK2Taxes::GetListEntryPart1(int row) const
{
    // The first field is blank, matching the blank first head. A currency shows as its code with
    // its name in parentheses, or the code and empty parentheses when Dm1118 is missing.
    const QString currency = Cell(soPart1, row, u"Currency").trimmed();
    QString shown;
    if (!currency.isEmpty())
        shown = currency + u'(' + (Dm1118 ? Dm1118->GetCurrencyName(currency) : QString()) + u')';
    // The schedule row is appended last, past the 300 stop, and is how SelectedPart1 finds the row
    // of a line.
    return QString() + u'\t' + Cell(soPart1, row, u"LineNum") + u'\t' + Cell(soPart1, row, u"PaidDate") + u'\t' +
           shown + u'\t' + F1118::rjn(Cell(soPart1, row, u"TaxFrgnCurr")) + u'\t' +
           F1118::rjn(Cell(soPart1, row, u"Rate"), 8) + u'\t' + F1118::rjn(Cell(soPart1, row, u"TaxDollars")) + u'\t' +
           QString::number(row);
}

QString TFmK2Taxes::GetListEntryTaxes(int row) const
{
    // A "U" marks rows whose Form is "User", which AddRow sets on every row added here.
    return K2::CountryShown(Cell(soTaxes, row, u"Country")) + u'\t' + Cell(soTaxes, row, u"TaxType") + u'\t' +
           Taxes_cjn(Cell(soTaxes, row, u"Category"), 8) + u'\t' +
           (Cell(soTaxes, row, u"Form") == u"User"_s ? u"U"_s : QString()) + u'\t' +
           F1118::rjn(Cell(soTaxes, row, u"USSrc"), 10) + u'\t' + F1118::rjn(Cell(soTaxes, row, u"FrgnSrc"), 10) +
           u'\t' + F1118::rjn(Cell(soTaxes, row, u"SHSrc"), 10);
}

QString TFmK2Taxes::GetListEntryReduc(int row) const
{
    const QString id = Cell(soReduc, row, u"LineID");
    // An "Other" line shows "O" and the typed reason in place of the line's short description.
    const bool other = id == u"Other"_s;
    return (other ? u"O"_s : QString()) + u'\t' +
           (other ? Cell(soReduc, row, u"Reason") : DmSchK2->GetReducLineDesc(id, u"Short"_s)) + u'\t' +
           DmSchK2->GetReducTaxType(id) + u'\t' + Taxes_cjn(Cell(soReduc, row, u"Category"), 8) + u'\t' + u'\t' +
           F1118::rjn(Cell(soReduc, row, u"USSrc"), 10) + u'\t' + F1118::rjn(Cell(soReduc, row, u"FrgnSrc"), 10) +
           u'\t' + F1118::rjn(Cell(soReduc, row, u"SHSrc"), 10) + u'\t' + QString::number(row);
}

QString TFmK2Taxes::GetListEntryRedeter(int row) const
{
    const QString country = Cell(soRedeter, row, u"Country").trimmed();
    // A country shows as its code with its name in parentheses, and a blank country shows nothing.
    return (country.isEmpty() ? QString() : country + u'(' + CountryCodeToName(country) + u')') + u'\t' +
           Cell(soRedeter, row, u"RelatedYear") + u'\t' + Cell(soRedeter, row, u"TaxType") + u'\t' +
           Cell(soRedeter, row, u"Category") + u'\t' + u'\t' + F1118::rjn(Cell(soRedeter, row, u"USSrc"), 10) +
           u'\t' + F1118::rjn(Cell(soRedeter, row, u"FrgnSrc"), 10) + u'\t' +
           F1118::rjn(Cell(soRedeter, row, u"SHSrc"), 10) + u'\t' + QString::number(row);
}

void TFmK2Taxes::FillListBoxPart1()
{
    // FillList builds one entry per schedule row through the given callback.
    F1118::FillList(lsPart1, soPart1, [this](int row) { return GetListEntryPart1(row); });
}
void TFmK2Taxes::FillListBoxTaxes()
{
    F1118::FillList(lsTaxes, soTaxes, [this](int row) { return GetListEntryTaxes(row); });
}
void TFmK2Taxes::FillListBoxReduc()
{
    F1118::FillList(lsReduc, soReduc, [this](int row) { return GetListEntryReduc(row); });
}
void TFmK2Taxes::FillListBoxRedeter()
{
    F1118::FillList(lsRedeter, soRedeter, [this](int row) { return GetListEntryRedeter(row); });
}

// The three lists whose entries end with the row index use the K2 helpers; the taxes list, whose
// entries do not, uses the F1118 ones.
void TFmK2Taxes::SelectListItemPart1() { K2::SelectShownRow(lsPart1, soPart1); }
void TFmK2Taxes::SelectListItemTaxes() { F1118::SelectRow(lsTaxes, soTaxes); }
void TFmK2Taxes::SelectListItemReduc() { K2::SelectShownRow(lsReduc, soReduc); }
void TFmK2Taxes::SelectListItemRedeter() { K2::SelectShownRow(lsRedeter, soRedeter); }

int TFmK2Taxes::SelectedPart1() const { return K2::SelectedRowOfEntry(lsPart1); }
// The list position is the row. A position past the schedule's rows, or a missing schedule, gives
// -1.
int TFmK2Taxes::SelectedTaxes() const
{
    const int row = F1118::SelectedRow(lsTaxes);
    return soTaxes && row < soTaxes->RowCount() ? row : -1;
}
int TFmK2Taxes::SelectedReduc() const { return K2::SelectedRowOfEntry(lsReduc); }
int TFmK2Taxes::SelectedRedeter() const { return K2::SelectedRowOfEntry(lsRedeter); }

void TFmK2Taxes::UpdateListItemPart1()
{
    // The entry is built from the schedule row but written at the list position, since the two can
    // differ when the row is read from the entry.
    if (const int row = SelectedPart1(); row >= 0 && row < soPart1->RowCount())
        F1118::SetEntry(lsPart1, F1118::SelectedRow(lsPart1), GetListEntryPart1(row));
}
void TFmK2Taxes::UpdateListItemTaxes()
{
    // SelectedTaxes already bounds the row, and position and row are the same here.
    if (const int row = SelectedTaxes(); row >= 0)
        F1118::SetEntry(lsTaxes, row, GetListEntryTaxes(row));
}
void TFmK2Taxes::UpdateListItemReduc()
{
    if (const int row = SelectedReduc(); row >= 0 && row < soReduc->RowCount())
        F1118::SetEntry(lsReduc, F1118::SelectedRow(lsReduc), GetListEntryReduc(row));
}
void TFmK2Taxes::UpdateListItemRedeter()
{
    if (const int row = SelectedRedeter(); row >= 0 && row < soRedeter->RowCount())
        F1118::SetEntry(lsRedeter, F1118::SelectedRow(lsRedeter), GetListEntryRedeter(row));
}

// ---- list clicks and enabling

void TFmK2Taxes::lsPart1Click()
{
    // ShownListClick pairs with the row index carried in the entries; the taxes list below uses
    // ListClick.
    ShownListClick(lsPart1, soPart1, {}, [this](bool selected) { EnableEditsPart1(selected); });
}
void TFmK2Taxes::lsTaxesClick()
{
    ListClick(lsTaxes, soTaxes, {}, [this](bool selected) { EnableEditsTaxes(selected); });
}
void TFmK2Taxes::lsReducClick()
{
    ShownListClick(lsReduc, soReduc, {}, [this](bool selected) { EnableEditsReduc(selected); });
}
void TFmK2Taxes::lsRedeterClick()
{
    ShownListClick(lsRedeter, soRedeter, {}, [this](bool selected) { EnableEditsRedeter(selected); });
}

void TFmK2Taxes::EnableEditsPart1(bool selected)
{
    // Cleared first so the label is blank whenever no valid row is selected.
    lbCountry->clear();
    EnableControl(bbDeletePart1, selected);
    F1118::EnableDetail(FPart1Detail, selected);
    const int row = SelectedPart1();
    if (selected && row >= 0 && row < soPart1->RowCount())
        lbCountry->setText(CountryCodeToName(Cell(soPart1, row, u"Country")));
}

void TFmK2Taxes::EnableEditsTaxes(bool selected)
{
    // Reset to the placeholder, which stays when the row's tax type is blank.
    lbTaxTypeTaxes->setText(u"Tax Type"_s);
    EnableControl(bbDeleteTaxes, selected);
    F1118::EnableDetail(FTaxesDetail, selected);
    const int row = SelectedTaxes();
    if (!selected || row < 0)
        return;
    // A 951A inclusion has no owner-sourced part; what was entered stays shown.
    EnableControl(SEdit3, Cell(soTaxes, row, u"Category") != u"951A"_s);
    // Only a non-blank type gets a description.
    if (const QString type = Cell(soTaxes, row, u"TaxType").trimmed(); !type.isEmpty())
        lbTaxTypeTaxes->setText(DmSchK2->GetTaxTypeDescription(type));
}

void TFmK2Taxes::EnableEditsReduc(bool selected)
{
    lbTaxTypeReduc->clear();
    EnableControl(bbDeleteReduc, selected);
    F1118::EnableDetail(FReducDetail, selected);
    const int row = SelectedReduc();
    // A missing or out-of-range row counts as not shown, so id stays empty and the reason row is
    // hidden.
    const bool shown = selected && row >= 0 && row < soReduc->RowCount();
    const QString id = shown ? Cell(soReduc, row, u"LineID") : QString();
    ControlsVisible({lbReason, edReason}, id == u"Other"_s);
    if (!shown) {
        // Index -1 clears the line combo so no line shows without a row.
        cmLine->setCurrentIndex(-1);
        return;
    }
    // As in the taxes section, the owner amount is disabled for 951A rows.
    EnableControl(SEdit5, Cell(soReduc, row, u"Category") != u"951A"_s);
    lbTaxTypeReduc->setText(DmSchK2->GetTaxTypeDescription(DmSchK2->GetReducTaxType(id)));
    const QString shortDesc = DmSchK2->GetReducLineDesc(id, u"Short"_s);
    int index = -1;
    // Matches on the short description after the tab, and the last match wins. With items "Long
    // A\tA" and "Long B\tB" and short "B", the index is 1. An empty short description matches
    // nothing.
    for (int i = 0; i < cmLine->Items().size(); ++i)
        if (cmLine->Items().at(i).section(u'\t', 1) == shortDesc && !shortDesc.isEmpty())
            index = i;
    cmLine->setCurrentIndex(index);
}

void TFmK2Taxes::EnableEditsRedeter(bool selected)
{
    // Both labels are cleared first, so they stay blank when no valid row is selected.
    lbTaxTypeRedeter->clear();
    lbCountryRight->clear();
    EnableControl(bbDeleteRedeter, selected);
    F1118::EnableDetail(FRedeterDetail, selected);
    const int row = SelectedRedeter();
    if (!selected || row < 0 || row >= soRedeter->RowCount())
        return;
    EnableControl(SEdit10, Cell(soRedeter, row, u"Category") != u"951A"_s);
    lbTaxTypeRedeter->setText(DmSchK2->GetTaxTypeDescription(Cell(soRedeter, row, u"TaxType")));
    lbCountryRight->setText(CountryCodeToName(Cell(soRedeter, row, u"Country")));
}

// ---- changes within a row

void TFmK2Taxes::cmLineCloseUp()
{
    // Resolves the picked item back to a line ID and stores it in the selected reduction row.
    const int row = SelectedReduc();
    const int index = cmLine->currentIndex();
    // No valid row or no valid pick means nothing to store.
    if (row < 0 || row >= soReduc->RowCount() || index < 0 || index >= cmLine->Items().size())
        return;
    const QString item = cmLine->Items().at(index);
    const QString longDesc = item.section(u'\t', 0, 0), shortDesc = item.section(u'\t', 1);
    QString found;
    // Short descriptions are tried first and long ones only if none matched; in each pass the
    // first matching ID is kept.
    for (const QString& id : TTransferToK2::REDUC_LINE_IDS)
        if (found.isEmpty() && DmSchK2->GetReducLineDesc(id, u"Short"_s) == shortDesc)
            found = id;
    for (const QString& id : TTransferToK2::REDUC_LINE_IDS)
        if (found.isEmpty() && DmSchK2->GetReducLineDesc(id, u"Long"_s) == longDesc)
            found = id;
    // Picking the row's current line stores nothing and raises no recalculation.
    if (found.isEmpty() || found == Cell(soReduc, row, u"LineID"))
        return;
    soReduc->GetSchItem(row, u"LineID")->SetText(found);
    // After the recalculation, the list line and enabling are refreshed, since the line decides
    // the shown description, the tax type and whether the reason row shows.
    RaiseRecalculate(cmLine);
    UpdateListItemReduc();
    EnableEditsReduc(true);
}

void TFmK2Taxes::edPaidDatesExit(TSEdit* edit)
{
    // The whole text is checked before SeparateDates receives it; invalid text goes to Abort.
    const QString text = edit->text();
    if (!AllDatesValid(text))
        Abort();
    // The dates are split into the selected redetermination row only when a row is selected and
    // the redetermination calc exists.
    if (const int row = SelectedRedeter(); row >= 0 && DmSchK2->clcRedeter)
        DmSchK2->clcRedeter->SeparateDates(row, text);
}

// Checks each comma-separated date and reports the first bad one through Inform.
bool TFmK2Taxes::AllDatesValid(const QString& text)
{
    // Blank text holds no dates and is accepted.
    if (text.trimmed().isEmpty())
        return true;
    // Pieces are trimmed, so "1/2/20, 3/4/21" passes. An empty piece, as after a trailing comma,
    // fails the format check.
    for (const QString& raw : text.trimmed().split(u',')) {
        const QString piece = raw.trimmed();
        const QString digits = QString(piece).remove(u'/');
        // m/d/yy up to m/dd/yyyy: a two-digit month and day take a two-digit year.
        if (piece.count(u'/') != 2 || piece.size() < 5 || piece.size() > 9 || !Taxes_AllDigits(digits)) {
            F1118::Inform(u"Date ("_s + piece + u") should be in the m/d/y format and separated by commas"_s);
            return false;
        }
        const QString month = piece.section(u'/', 0, 0), day = piece.section(u'/', 1, 1),
                      year = piece.section(u'/', 2, 2);
        int fullYear = year.toInt();
        // A two-digit year is always accepted; a four-digit one must lie within 1900 to 2099.
        const bool yearOk = (year.size() == 2) || (year.size() == 4 && fullYear >= 1900 && fullYear <= 2099);
        if (!yearOk) {
            F1118::Inform(u"Year ("_s + year + u") is not valid in "_s + piece);
            return false;
        }
        if (year.size() == 2)
            fullYear = 2000 + fullYear;
        const int m = month.toInt();
        if (month.isEmpty() || m < 1 || m > 12) {
            F1118::Inform(u"Month ("_s + month + u") is not valid in "_s + piece);
            return false;
        }
        const int d = day.toInt();
        // The month is checked before QDate is built, so the date used is valid. "2/29/24" passes
        // as 2024 is a leap year, while "2/29/23" fails.
        if (day.isEmpty() || d < 1 || d > QDate(fullYear, m, 1).daysInMonth()) {
            F1118::Inform(u"Day ("_s + day + u") is not valid in "_s + piece);
            return false;
        }
    }
    return true;
}

// ---- adding and deleting rows

int TFmK2Taxes::AddRow(TCalcSchedule* table, TCalcElement* counter)
{
    // Adds a row, gives it the next ID from the counter element, and marks it as entered by the
    // user.
    const int row = table->AddRow();
    table->GetSchItem(row, u"ID")->SetText(DmSchK2->NextID(counter));
    table->GetSchItem(row, u"Form")->SetText(u"User"_s);
    // One category used is the category of every new row.
    if (table != soPart1) {
        if (const QStringList categories = CategoryList(); categories.size() == 1)
            table->GetSchItem(row, u"Category")->SetText(categories.front());
    }
    // The new row is made current; each caller then refills its list and runs its select step.
    table->SetCurrent(row);
    return row;
}

void TFmK2Taxes::bbAddPart1Click()
{
    const int row = AddRow(soPart1, DmSchK2->ceK2TaxTransID);
    soPart1->GetSchItem(row, u"LineNum")->SetText(u"1"_s);
    FillListBoxPart1();
    SelectListItemPart1();
}

void TFmK2Taxes::bbAddTaxesClick()
{
    AddRow(soTaxes, DmSchK2->ceK2TaxesID);
    FillListBoxTaxes();
    SelectListItemTaxes();
}

void TFmK2Taxes::bbAddReducClick()
{
    // The default line is fetched before the row exists and written into it once added.
    const QString line = DmSchK2->DefaultReducLine();
    const int row = AddRow(soReduc, DmSchK2->ceK2ReducID);
    soReduc->GetSchItem(row, u"LineID")->SetText(line);
    FillListBoxReduc();
    SelectListItemReduc();
}

void TFmK2Taxes::bbAddRedeterClick()
{
    AddRow(soRedeter, DmSchK2->ceK2RedeterID);
    FillListBoxRedeter();
    SelectListItemRedeter();
}

void TFmK2Taxes::DeleteRow(TCalcSchedule* table, int row)
{
    // The edits show the row's cells: they let go before it is freed.
    ReleaseCalcLayer();
    table->DeleteRecord(row);
    // The current row is pulled back into range. With 3 rows, current 2 and row 2 deleted, current
    // becomes 1; deleting the only row gives -1.
    if (table->Current() >= table->RowCount())
        table->SetCurrent(table->RowCount() - 1);
    SetupCalcLayer();
    // This page is the sender, so AfterRecalculate skips its per-line updates; every caller
    // refills its list afterwards.
    RaiseRecalculate(this);
}

void TFmK2Taxes::bbDeletePart1Click()
{
    // The schedule row is read from the entry's hidden index, not from the list position.
    const int row = SelectedPart1();
    if (row < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    if (!F1118::AskDelete(u"Delete selected item. Are you sure?"_s))
        return;
    DeleteRow(soPart1, row);
    FillListBoxPart1();
    SelectListItemPart1();
}

void TFmK2Taxes::bbDeleteTaxesClick()
{
    // For taxes the list position is the row itself.
    const int row = SelectedTaxes();
    if (row < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    if (!F1118::AskDelete(u"Delete this item.\nAre you sure?"_s))
        return;
    DeleteRow(soTaxes, row);
    FillListBoxTaxes();
    SelectListItemTaxes();
}

void TFmK2Taxes::bbDeleteReducClick()
{
    const int row = SelectedReduc();
    if (row < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    // The prompt names the line's first two fields: "O" and the reason for an "Other" line, or a
    // blank and the short description otherwise.
    const int entry = F1118::SelectedRow(lsReduc);
    if (!F1118::AskDelete(u"Delete "_s + F1118::EntryField(lsReduc, entry, 0) + u", "_s +
                          F1118::EntryField(lsReduc, entry, 1) + u"\nAre you sure?"_s))
        return;
    DeleteRow(soReduc, row);
    FillListBoxReduc();
    SelectListItemReduc();
}

void TFmK2Taxes::bbDeleteRedeterClick()
{
    const int row = SelectedRedeter();
    if (row < 0) {
        F1118::Inform(u"Please select an item to delete"_s);
        return;
    }
    // The first field is the shown country; a row without one gets the generic prompt.
    const QString first = F1118::EntryField(lsRedeter, F1118::SelectedRow(lsRedeter), 0);
    if (!F1118::AskDelete((first.isEmpty() ? u"Delete this item"_s : u"Delete "_s + first) + u"\nAre you sure?"_s))
        return;
    DeleteRow(soRedeter, row);
    FillListBoxRedeter();
    SelectListItemRedeter();
}

void TFmK2Taxes::bbTaxTypesClick()
{
    {
        // The dialog is modal and is destroyed in its own scope before the list is rebuilt.
        TFmDgK2TaxTypes dialog(this);
        dialog.ShowModal();
    }
    // Reduction entries read line descriptions and tax types from DmSchK2, so the list is rebuilt
    // after the dialog closes.
    FillListBoxReduc();
    SelectListItemReduc();
}
