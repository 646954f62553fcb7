/*
 * Builds the Form 990 Part VIII revenue page from row definitions whose amount edits are bound to
 * DmNClc elements and laid out under four columns (A) to (D). The StatementColumns functions give
 * each amount edit and each heading cell one width measured from the page font, and an event
 * filter measures again whenever the page font changes. The constructor builds the page, lines up
 * the columns, then joins three speed buttons to their edits. PageTurn shows the return year and
 * notes whether Schedule G Part II is in use, so that Recalculate rebuilds the forms menu only
 * when that answer changes. The two itemising dialogs recalculate their own schedule and then ask
 * for a page recalculation, while the Schedule M button moves to that page.
 */
#include "modules/exempt/pages/Fm990Part8_19.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/BusinessCode.h"
#include "modules/exempt/pages/FmDgMiscRev_08.h"
#include "modules/exempt/pages/FmDgPrgSrv_08.h"
#include "modules/exempt/pages/NClcPages.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Cells made by Gap and Heading carry this property, so LineUp finds them.
constexpr char kColumnCell[] = "statementColumnCell";
// The characters of an amount column: a 15-digit amount with its separators does not fit, a 12-digit one does.
constexpr int kColumnAmountChars = 13;

// A column cell is a label with no object name and the given caption; its Assign step tags the
// made widget with kColumnCell, which is the only mark SetStatementColumnWidths uses to tell it
// from the other labels.
TControlDef ColumnCell(const QString& caption)
{
    TControlDef def = Label(QString(), caption);
    def.Assign = [](QWidget* made) { made->setProperty(kColumnCell, true); };
    return def;
}

}  // namespace

namespace StatementColumns {

// Measures a throwaway integer edit sized to kColumnAmountChars characters in the form's font, or
// the default font when form is null; its size hint width is the column width, so the columns
// widen with a bigger font.
int Width(const QWidget* form)
{
    TSEdit probe;
    if (form)
        probe.setFont(form->font());
    probe.SetFieldType(ftInteger);
    probe.SetDisplayWidth(kColumnAmountChars);
    return probe.sizeHint().width();
}

// A blank cell keeps its column's place, so that the cells after it in a row fall under the right
// heading.
TControlDef Gap() { return ColumnCell(QString()); }

TControlDef Heading(const QString& caption) { return ColumnCell(caption); }

namespace {

// Only edits whose display width is exactly kColumnAmountChars are resized, which is the width
// Col, BusCode and Indicator give; tagged labels take the same width and wrap, so a long heading
// such as column (D)'s stacks onto several lines, aligned to the bottom above its column.
void SetStatementColumnWidths(QWidget* page)
{
    const int width = Width(page);
    for (TSEdit* edit : page->findChildren<TSEdit*>())
        if (edit->DisplayWidth() == kColumnAmountChars)
            edit->setFixedWidth(width);
    for (QLabel* cell : page->findChildren<QLabel*>())
        if (cell->property(kColumnCell).toBool()) {
            cell->setFixedWidth(width);
            cell->setWordWrap(true);
            cell->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        }
}

// A zoomed page changes its font: the columns take the width of the new one.
class TStatementColumnsFollowFont final : public QObject {
public:
    using QObject::QObject;
    // The filter sits on the page itself, which the static_cast relies on; returning false lets
    // the font change still reach the page.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            SetStatementColumnWidths(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

// Widths are applied at once; the property flag keeps a second call from installing a second
// filter, and the filter is owned by the page, so it goes away with it.
void LineUp(QWidget* page)
{
    SetStatementColumnWidths(page);
    constexpr char following[] = "statementColumnsFollowFont";
    if (!page->property(following).toBool()) {
        page->setProperty(following, true);
        page->installEventFilter(new TStatementColumnsFollowFont(page));
    }
}

// A null edit is ignored; bold is applied only when both result and bold are true, so result true
// with bold false gives plain text, and the font is set only when its boldness must change.
void ShowAsResult(TSEdit* edit, bool result, bool bold)
{
    if (!edit)
        return;
    edit->SetResult(result);
    if (edit->font().bold() != (result && bold)) {
        QFont font = edit->font();
        font.setBold(result && bold);
        edit->setFont(font);
    }
}

}  // namespace StatementColumns

using StatementColumns::Gap;
using StatementColumns::Heading;

namespace {

// An amount column of a line: its element with the column's ending ("",
// "Rl", "Un", "Ex"); column (D) and calculated columns are results.
TControlDef Col(const QString& name, const QString& element, bool result = false)
{
    // The edit is bound to kNClcDm plus the element and given the shared column width; result
    // columns take the definition's Display form.
    TControlDef def = Amount(name, kNClcDm + element).Chars(kColumnAmountChars);
    return result ? def.Display() : def;
}

// A line in the four columns: (A), (B) and (C) as given, (D) always computed.
std::vector<TControlDef> FourColumns(const QStringList& names, const QString& element, bool totalComputed)
{
    // Two leading gaps match the two gaps that open the heading row, so the amounts fall under (A)
    // to (D); for element cervInvInc the columns bind cervInvInc, cervInvIncRl, cervInvIncUn and
    // cervInvIncEx, with (D) always a result. names must hold at least four entries.
    return {Gap(),
            Gap(),
            Col(names[0], element, totalComputed),
            Col(names[1], element + u"Rl"_s, totalComputed),
            Col(names[2], element + u"Un"_s, totalComputed),
            Col(names[3], element + u"Ex"_s, true)};
}

// Input lines leave totalComputed false; total lines pass true, making all four columns results.
TRowDef FourColumnLine(const QString& label, const QStringList& names, const QString& element, bool totalComputed = false)
{
    return Row(label, FourColumns(names, element, totalComputed));
}

TControlDef BusCode(const QString& name, const QString& element)
{
    // A business code takes digits only, at most six of them, is as wide as an amount column so
    // that it lines up, and BusinessCodeExit runs when the edit is left.
    return Edit(name, kNClcDm + element).Special(u"0123456789"_s).Length(6).Chars(kColumnAmountChars).Exit(BusinessCodeExit);
}

// The indicator of an itemised line: "Attached" while the dialog holds rows.
TControlDef Indicator(const QString& name) { return Edit(name).Read().Chars(kColumnAmountChars); }

}  // namespace

TFm990Part8_19::TFm990Part8_19(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part8_19"_s);
    setWindowTitle(u"TFm990Part8_19"_s);
    HelpContext = 126;
    InsContext = 9016;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // The detail callbacks receive the edit; these adapters drop it and call the click handlers.
    const auto prgSrv = [this](TSEdit*) { sbPrgSrvRevClick(); };
    const auto misc = [this](TSEdit*) { SpeedButton1Click(); };
    const auto schM = [this](TSEdit*) { sbSchMClick(); };

    BuildPage(this, Page(u"990, Part VIII - Statement of Revenue"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row({Gap(), Gap(), Heading(u"(A) Total revenue"_s),
                 Heading(u"(B) Related or exempt function revenue"_s),
                 Heading(u"(C) Unrelated business revenue"_s),
                 Heading(u"(D) Revenue excluded from tax under sections 512-514"_s)}),
        }),
        Section(u"Contributions, Gifts, Grants and Other Similar Amounts"_s, {
            Row(u"1a Federated campaigns"_s, {Gap(), Col(u"SEdit5"_s, u"ceCntFedCampaign"_s)}),
            Row(u"b Membership dues"_s, {Gap(), Col(u"SEdit10"_s, u"cecntMemDues"_s)}),
            Row(u"c Fundraising events"_s, {Gap(), Col(u"SEdit6"_s, u"cecntFundraising"_s)}),
            Row(u"d Related organizations"_s, {Gap(), Col(u"SEdit7"_s, u"cecntRelatedOrg"_s)}),
            Row(u"e Government grants (contributions)"_s, {Gap(), Col(u"SEdit8"_s, u"cecntGovGrants"_s)}),
            Row(u"f All other contributions, gifts, grants, and similar amounts not included above"_s,
                {Gap(), Col(u"SEdit9"_s, u"cecntOther"_s)}),
            Row(u"g Noncash contributions included in lines 1a-1f (from Schedule M; override)"_s,
                {Col(u"SEdit92"_s, u"cecntNoncashClc"_s, true).To(&SEdit92).EnterDetail(schM)
                     .WithHint(u"From Schedule M: F11 or double click opens it"_s),
                 Col(u"SEdit4"_s, u"cecntNoncashOvr"_s).WithHint(u"Override of the Schedule M figure"_s),
                 Gap(), Gap(), Gap(), Gap(), Speed(u"sbSchM"_s)}),
            Row(u"h Total. Add lines 1a-1f"_s, {Gap(), Gap(), Col(u"SEdit2"_s, u"cecntTotal"_s, true)}),
        }),
        Section(u"Program Service Revenue"_s, {
            Row(u"2a-2e Program service revenue by business code"_s,
                {Indicator(u"SEdit12"_s).To(&SEdit12).EnterDetail(prgSrv), Gap(),
                 Col(u"SEdit11"_s, u"cepsrSchTot"_s, true), Col(u"SEdit3"_s, u"cepsrSchTotRl"_s, true),
                 Col(u"SEdit1"_s, u"cepsrSchTotUn"_s, true), Col(u"SEdit20"_s, u"cepsrSchTotEx"_s, true),
                 Speed(u"sbPrgSrvRev"_s)}),
            Row(u"f All other program service revenue (business code)"_s,
                {BusCode(u"SEdit13"_s, u"cepsrOtherBusCode"_s), Gap(), Col(u"SEdit14"_s, u"cepsrOther"_s),
                 Col(u"SEdit15"_s, u"cepsrOtherRl"_s), Col(u"SEdit16"_s, u"cepsrOtherUn"_s),
                 Col(u"SEdit17"_s, u"cepsrOtherEx"_s, true)}),
            FourColumnLine(u"g Total. Add lines 2a-2f"_s, {u"SEdit19"_s, u"SEdit21"_s, u"SEdit22"_s, u"SEdit23"_s},
                           u"cepsrTotal"_s, true),
        }),
        Section(u"Other Revenue"_s, {
            FourColumnLine(u"3 Investment income (including dividends, interest, and other similar amounts)"_s,
                           {u"SEdit33"_s, u"SEdit34"_s, u"SEdit35"_s, u"SEdit36"_s}, u"cervInvInc"_s),
            FourColumnLine(u"4 Income from investment of tax-exempt bond proceeds"_s,
                           {u"SEdit37"_s, u"SEdit38"_s, u"SEdit39"_s, u"SEdit40"_s}, u"cervExemptBonds"_s),
            FourColumnLine(u"5 Royalties"_s, {u"SEdit41"_s, u"SEdit42"_s, u"SEdit43"_s, u"SEdit44"_s},
                           u"cervRoyalties"_s),
            Row({Heading(u"(i) Real"_s), Heading(u"(ii) Personal"_s)}),
            Row(u"6a Gross rents"_s, {Col(u"SEdit18"_s, u"cervGrossRentsR"_s), Col(u"SEdit24"_s, u"cervGrossRentsP"_s)}),
            Row(u"b Less: rental expenses"_s,
                {Col(u"SEdit25"_s, u"cervRentExpenseR"_s), Col(u"SEdit26"_s, u"cervRentExpenseP"_s)}),
            Row(u"c Rental income or (loss)"_s,
                {Col(u"SEdit27"_s, u"cervRentsR"_s, true), Col(u"SEdit28"_s, u"cervRentsP"_s, true)}),
            Row(u"d Net rental income or (loss)"_s,
                {Gap(), Gap(), Col(u"SEdit29"_s, u"cervRents"_s, true), Col(u"SEdit30"_s, u"cervRentsRl"_s),
                 Col(u"SEdit31"_s, u"cervRentsUn"_s), Col(u"SEdit32"_s, u"cervRentsEx"_s, true)}),
            Row({Heading(u"(i) Securities"_s), Heading(u"(ii) Other"_s)}),
            Row(u"7a Gross amount from sales of assets other than inventory"_s,
                {Col(u"SEdit45"_s, u"cervAssetSalesS"_s), Col(u"SEdit46"_s, u"cervAssetSalesO"_s)}),
            Row(u"b Less: cost or other basis and sales expenses"_s,
                {Col(u"SEdit47"_s, u"cervAssetCostS"_s), Col(u"SEdit48"_s, u"cervAssetCostO"_s)}),
            Row(u"c Gain or (loss)"_s,
                {Col(u"SEdit49"_s, u"cervAssetGainS"_s, true), Col(u"SEdit50"_s, u"cervAssetGainO"_s, true)}),
            Row(u"d Net gain or (loss)"_s,
                {Gap(), Gap(), Col(u"SEdit51"_s, u"cervAssetGain"_s, true), Col(u"SEdit52"_s, u"cervAssetGainRl"_s),
                 Col(u"SEdit53"_s, u"cervAssetGainUn"_s), Col(u"SEdit54"_s, u"cervAssetGainEx"_s, true)}),
            Row(u"8a Gross income from fundraising events (not including the contributions of line 1c, shown first)"_s,
                {Col(u"SEdit55"_s, u"cecntFundraising"_s, true), Col(u"SEdit56"_s, u"cervFundRaisingGross"_s)}),
            Row(u"b Less: direct expenses"_s, {Gap(), Col(u"SEdit57"_s, u"cervFundRaisingExpense"_s)}),
            Row(u"c Net income or (loss) from fundraising events"_s,
                {Gap(), Gap(), Col(u"SEdit58"_s, u"cervFundRaising"_s, true), Col(u"SEdit59"_s, u"cervFundRaisingRl"_s),
                 Col(u"SEdit60"_s, u"cervFundRaisingUn"_s), Col(u"SEdit61"_s, u"cervFundRaisingEx"_s, true)}),
            Row(u"9a Gross income from gaming activities"_s, {Gap(), Col(u"SEdit62"_s, u"cervGamingGross"_s)}),
            Row(u"b Less: direct expenses"_s, {Gap(), Col(u"SEdit63"_s, u"cervGamingExpense"_s)}),
            Row(u"c Net income or (loss) from gaming activities"_s,
                {Gap(), Gap(), Col(u"SEdit64"_s, u"cervGaming"_s, true), Col(u"SEdit65"_s, u"cervGamingRl"_s),
                 Col(u"SEdit66"_s, u"cervGamingUn"_s), Col(u"SEdit67"_s, u"cervGamingEx"_s, true)}),
            Row(u"10a Gross sales of inventory, less returns and allowances"_s,
                {Gap(), Col(u"SEdit68"_s, u"cervInvenGross"_s)}),
            Row(u"b Less: cost of goods sold"_s, {Gap(), Col(u"SEdit69"_s, u"cervInvenExpense"_s)}),
            Row(u"c Net income or (loss) from sales of inventory"_s,
                {Gap(), Gap(), Col(u"SEdit70"_s, u"cervInven"_s, true), Col(u"SEdit71"_s, u"cervInvenRl"_s),
                 Col(u"SEdit72"_s, u"cervInvenUn"_s), Col(u"SEdit73"_s, u"cervInvenEx"_s, true)}),
        }),
        Section(u"Miscellaneous Revenue"_s, {
            Row(u"11a-11c Miscellaneous revenue by business code"_s,
                {Indicator(u"SEdit78"_s).To(&SEdit78).EnterDetail(misc), Gap(),
                 Col(u"SEdit77"_s, u"cemrSchTot"_s, true), Col(u"SEdit76"_s, u"cemrSchTotRl"_s, true),
                 Col(u"SEdit75"_s, u"cemrSchTotUn"_s, true), Col(u"SEdit74"_s, u"cemrSchTotEx"_s, true),
                 Speed(u"SpeedButton1"_s)}),
            Row(u"d All other revenue (business code)"_s,
                {BusCode(u"SEdit79"_s, u"cemrOtherBusCode"_s), Gap(), Col(u"SEdit80"_s, u"cemrOther"_s),
                 Col(u"SEdit81"_s, u"cemrOtherRl"_s), Col(u"SEdit82"_s, u"cemrOtherUn"_s),
                 Col(u"SEdit83"_s, u"cemrOtherEx"_s, true)}),
            FourColumnLine(u"e Total. Add lines 11a-11d"_s, {u"SEdit84"_s, u"SEdit85"_s, u"SEdit86"_s, u"SEdit87"_s},
                           u"cemrTotal"_s, true),
            FourColumnLine(u"12 Total revenue. See instructions"_s,
                           {u"SEdit88"_s, u"SEdit89"_s, u"SEdit90"_s, u"SEdit91"_s}, u"cervTotal"_s, true),
        }),
    }));
    // LineUp searches the page's children, so it must run after BuildPage has made them.
    StatementColumns::LineUp(this);
    // The detail buttons stand at the end of their lines, clear of the
    // columns; each does what its edit's detail key does.
    SEdit92->SetDetailButton(FindControl<TSpeedButton>(this, u"sbSchM"_s));
    SEdit12->SetDetailButton(FindControl<TSpeedButton>(this, u"sbPrgSrvRev"_s));
    SEdit78->SetDetailButton(FindControl<TSpeedButton>(this, u"SpeedButton1"_s));
    // The indicators open their dialogs from the keyboard too.
    SetTabStop(SEdit12, true);
    SetTabStop(SEdit78, true);
}

void TFm990Part8_19::PageCreate()
{
    ShowMagGlass(this, SpeedButtonHelper1);
    // The first Recalculate compares against this state, so the menu is redone only for a change
    // made after the page was created.
    FOldFundraisingInUse = FundraisingInUse();
}

void TFm990Part8_19::PageTurn(QObject* sender)
{
    // Without TaxApi the year label keeps its earlier text.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // The state is taken again on each turn, so a change made on another page does not trigger a
    // menu rebuild here.
    FOldFundraisingInUse = FundraisingInUse();
    TPageForm::PageTurn(sender);
}

bool TFm990Part8_19::FundraisingInUse() const
{
    // False when the return, its forms or Schedule G Part II's use is missing.
    return AReturn && AReturn->Forms() && AReturn->Forms()->InputSchG2->InUse();
}

void TFm990Part8_19::Recalculate(QObject*)
{
    // Without the calculation module there is nothing to recompute or show.
    if (!DmNClc)
        return;
    DmNClc->RecalcAll();
    // The indicators follow whether each schedule's total is empty, not a count of the dialog's
    // rows.
    UpdateAttached(!DmNClc->cepsrSchTot->IsEmpty(), SEdit12);
    UpdateAttached(!DmNClc->cemrSchTot->IsEmpty(), SEdit78);
    // Fundraising events over $15,000 (line 1c with line 8a) bring in
    // Schedule G Part II: the menu follows that answer, not every entry.
    const bool inUse = FundraisingInUse();
    // For example, old false and new true: the menu is redone once, and later recalculations that
    // stay true leave it alone.
    if (inUse != FOldFundraisingInUse) {
        FOldFundraisingInUse = inUse;
        if (AReturn)
            AReturn->RedoFormsMenu();
    }
}

void TFm990Part8_19::sbPrgSrvRevClick()
{
    {
        // The inner block ends the dialog before its schedule is recalculated.
        TFmDgPrgSrv_08 dialog(this);
        dialog.ShowModal();
    }
    // Only the program service schedule is recalculated, then the page recalculation is requested
    // so the totals and the indicator follow.
    DmNClc->CalculateAllSchedules(DmNClc->csPrgSrvRev);
    RaiseRecalculate(this);
}

void TFm990Part8_19::SpeedButton1Click()
{
    {
        TFmDgMiscRev_08 dialog(this);
        dialog.ShowModal();
    }
    // The same order as for program service revenue, applied to the miscellaneous revenue
    // schedule.
    DmNClc->CalculateAllSchedules(DmNClc->csMiscRev);
    RaiseRecalculate(this);
}

void TFm990Part8_19::sbSchMClick()
{
    // No dialog here: the Schedule M input page is made active, but only when the return and its
    // forms exist.
    if (AReturn && AReturn->Forms())
        AReturn->SetActivePage(AReturn->Forms()->InputSchM);
}

// Registers a factory under the same name as the page's objectName, so the page can be created by
// that name.
static TVelmoClass RegisterFm990Part8_19(u"TFm990Part8_19",
                                         [](QWidget* parent) -> QWidget* { return new TFm990Part8_19(parent); });
