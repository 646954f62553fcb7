#include "modules/foreign/k2/DgK2TaxTypes.h"
#include "host/app/Help.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"

#include <QAbstractButton>
#include <QFontMetrics>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// One reduction line: the combo's object name, the path of the element it is bound to, and the
// caption shown beside it.
struct TTaxTypesLine {
    const char16_t* Combo;
    const char16_t* Element;
    const char16_t* Caption;
};

// No line B is listed. Each label is named from its combo name without the leading "cm", so "cmA"
// pairs with "lbA".
const TTaxTypesLine TaxTypes_Lines[] = {
    {u"cmA", u"DmSchK2.ceK2ReducMineralTT", u"A. Taxes on foreign mineral income (sec 901(e))"},
    {u"cmC", u"DmSchK2.ceK2ReducBoycottTT", u"C. International boycott provisions (5713, Sch C)"},
    {u"cmD", u"DmSchK2.ceK2ReducPenaltyTT", u"D. Failure-to-file penalties (sec 6038(c))"},
    {u"cmE", u"DmSchK2.ceK2ReducSplitterTT", u"E. Taxes with respect to splitter arrangements (sec 909)"},
    {u"cmF", u"DmSchK2.ceK2ReducCorpDistribTT", u"F. Taxes on foreign corporate distributions"},
    {u"cmG", u"DmSchK2.ceK2ReducOtherTT", u"G. Other"},
};

}  // namespace

TFmDgK2TaxTypes::TFmDgK2TaxTypes(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgK2TaxTypes"_s);
    setWindowTitle(u"Tax type associated with Line 2."_s);
    HelpContext = 21099;
    std::vector<TRowDef> rows;
    rows.push_back(Row({Label(u"lbTaxTypeHead"_s, u"Tax Type:"_s), Label(u"lbLineHead"_s, u"Line description"_s)}));
    for (const TTaxTypesLine& line : TaxTypes_Lines)
        rows.push_back(Row({Combo(QString::fromUtf16(line.Combo), QString::fromUtf16(line.Element), {})
                                .Mapped()
                                .Chars(12)
                                .DropDown([this](TQoComboBox* c) { cmDropDown(c); }),
                            Label(u"lb"_s + QString::fromUtf16(line.Combo).mid(2), QString::fromUtf16(line.Caption))}));
    rows.push_back(Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbCloseClick(); }),
                        Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}));
    BuildPage(this, Page(QString(), {Section(QString(), std::move(rows))}));
    // Filled only after BuildPage has created the boxes, so findChild finds them; the order
    // follows TaxTypes_Lines.
    for (const TTaxTypesLine& line : TaxTypes_Lines)
        Combos << findChild<TQoComboBox*>(QString::fromUtf16(line.Combo));
}

TFmDgK2TaxTypes::~TFmDgK2TaxTypes() = default;

QStringList TFmDgK2TaxTypes::TaxTypeItems()
{
    QStringList items;
    // Each item is the module's description, a tab, then the code.
    for (const QString& code : TDmSchK2::TaxTypeCodes())
        items << DmSchK2->GetTaxTypeDescription(code) + u'\t' + code;
    return items;
}

void TFmDgK2TaxTypes::QoDialogShow()
{
    const QStringList items = TaxTypeItems();
    // The items come after the binding: each box shows its line's code again.
    for (TQoComboBox* combo : Combos) {
        combo->SetItems(items);
        combo->UpdateFromElement();
    }
}

void TFmDgK2TaxTypes::cmDropDown(TQoComboBox* combo)
{
    const QFontMetrics metrics(combo->font());
    // The drop-down is never narrower than the box itself; each item needs its text width plus 40
    // pixels.
    int widest = combo->width();
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)) + 40);
    combo->SetDropDownWidth(widest);
}

void TFmDgK2TaxTypes::bbCloseClick() { OkClick(); }
