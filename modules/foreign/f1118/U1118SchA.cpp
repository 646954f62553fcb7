/*
 * Shows Schedule A and Schedule B Part 1 for the 1118 selected on the list page, one row per
 * corporation or single-line code, kept in soThis. PageTurn points soThis at that 1118's schedule
 * and fills the list; selecting a row makes it current, so the bound fields show that row.
 * EnableStep then decides which fields take entries: a corporation row opens both schedules, NOL
 * and HTKO rows open only a few lines, and any other code opens Schedule A alone. Adding or
 * deleting rows releases the calculation layer first and sets it up again afterwards, then refills
 * the list and recalculates; the dialogs and jumps read the same current 1118 and row.
 */
#include "modules/foreign/f1118/U1118SchA.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/forms/ParamFreeMe.h"
#include "modules/foreign/f1118/Dg1118AllocCatTotalToCorp.h"
#include "modules/foreign/f1118/Dg1118SchBCurrConv.h"
#include "modules/foreign/common/Ovaris.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Pairs the page's class name with a factory that builds the page, so the page can be made from
// its name alone.
const TOvarisClass RegisteredFm1118SchA(u"TFm1118SchA", [](QWidget* parent) -> QWidget* { return new TFm1118SchA(parent); });

// Prefix of every bound field's path: each control binds to a field of the current row of the
// 1118's Schedule A and B table, for example SchA_Row + "Dividends".
const QString SchA_Row = u"Dm1118.so1118.soSchAandSchB."_s;
// Where the list's fields start, in characters: country, income, taxes, deemed paid.
const QList<int> SchA_Stops = {30, 38, 52, 66};
const QString SchA_Line17 = u"Total Income / Loss Before Adjustments. Subtract line 16 from line 12"_s;

// An entry takes typing; a figure (SchA_Figure, with Display) only shows its value. Both are
// twelve characters wide.
TControlDef SchA_Entry(const QString& name, const QString& field) { return Amount(name, SchA_Row + field).Chars(12); }
TControlDef SchA_Figure(const QString& name, const QString& field)
{
    return Amount(name, SchA_Row + field).Chars(12).Display();
}
// Each date is checked by F1118::CheckDate when the preparer leaves the field.
TControlDef SchA_Date(const QString& name, const QString& field)
{
    return Date(name, SchA_Row + field).Exit([](TSEdit* edit) { F1118::CheckDate(edit); });
}
// The list's headings, over its fields when set in the list's own font.
QString SchA_Headings()
{
    // Pads each heading to the list's tab stops: "Corporation or code" to 30 characters and
    // "Country" to 8 (38 − 30). Each amount heading is right-justified in 12 characters and
    // followed by the rest of its column, 52 − 38 − 12 = 2 spaces, so the headings run 78
    // characters in all.
    return u"Corporation or code"_s.leftJustified(SchA_Stops[0]) + u"Country"_s.leftJustified(SchA_Stops[1] - SchA_Stops[0])
         + u"Income"_s.rightJustified(12) + QString(SchA_Stops[2] - SchA_Stops[1] - 12, u' ')
         + u"Taxes"_s.rightJustified(12) + QString(SchA_Stops[3] - SchA_Stops[2] - 12, u' ')
         + u"Deemed paid"_s.rightJustified(12);
}

// A row's amount, trimmed and formatted for display. Entry builds the list's columns from it and
// AfterRecalculate compares against it, so both use the same text.
QString SchA_Amount(TCalcSchedule* rows, int row, QStringView field)
{
    return AmountDisplay(rows->GetSchItem(row, field)->Text().trimmed());
}

}  // namespace

// Builds the whole page from PageDef rows. Fields bind to the current row through SchA_Row, and
// detail keys and buttons call the handlers below.
TFm1118SchA::TFm1118SchA(QWidget* parent) : TFm1118Page(parent, u"TFm1118SchA"_s, 20213)
{
    // Makes a detail-key handler. The target page is read from Dm1118 only when the key is
    // pressed, so a module created after this page still works. When Dm1118 is missing the target
    // is null. checkCurrency is true for the deemed-paid lines of Schedule B, which need an HTKO
    // row's functional currency first.
    const auto jump = [this](TQoformInfo* TDm1118::*page, bool checkCurrency) {
        return [this, page, checkCurrency](TSEdit* edit) { JumpTo(Dm1118 ? Dm1118->*page : nullptr, edit, checkCurrency); };
    };
    // The sections named lbSchA and lbSchB mark the bounds EnableStep uses. The controls between
    // them are Schedule A's and those after lbSchB are Schedule B's, so a row moved across a
    // section changes which schedule it is enabled with.
    BuildPage(this, Page(u"Form 1118, Schedule A and Schedule B, Part 1"_s, {
        Section(u"Income or (Loss) Before Adjustments and Foreign Taxes Paid, Accrued and Deemed Paid"_s, {
            Row({Label(u"lbYear"_s), Label(u"lbHeader"_s, u"Foreign Tax Credit ()"_s)}),
            Row({Label(u"lbHeadings"_s, SchA_Headings())}).Across(),
            Row({List(u"ls"_s, SchA_Stops).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbNew"_s, u"New"_s).Pressed([this](QAbstractButton*) { bbNewClick(); }),
                 Button(u"bbDelete"_s, u"Delete"_s).Pressed([this](QAbstractButton*) { bbDeleteClick(); }),
                 Button(u"bbCorporations"_s, u"Foreign Corporations"_s).Pressed([this](QAbstractButton*) {
                     bbCorporationsClick();
                 })}),
        }),
        Section(u"Schedule A"_s, {
            Row({Label(u"lbSchAName"_s).To(&lbSchAName)}),
            Row(u"3a  Inclusions under sections 951(a)(1) and 951A(a), exclusive of gross-up"_s,
                {SchA_Entry(u"edInclusionsGrossUpExcl"_s, u"InclusionsGrossUpExcl"_s)}),
            Row(u"3b  Gross-up (section 78)"_s, {SchA_Figure(u"edInclusionsGrossUp"_s, u"InclusionsGrossUp"_s)}),
            Row(u"Schedule C:"_s, {SchA_Entry(u"edSchCCYTaxes"_s, u"SchCCYTaxes"_s).Detail(u"sbSchCCYTaxes"_s)
                                       .EnterDetail(jump(&TDm1118::Input1118SchC, false))}),
            Row(u"Schedule D, Part 2, Line 3:"_s,
                {SchA_Entry(u"edSchDToGrossUp"_s, u"SchDToGrossUp"_s).To(&edSchDToGrossUp).Detail(u"sbSchDToGrossUp"_s)
                     .EnterDetail(jump(&TDm1118::Input1118SchD, false))}),
            Row(u"4  Dividends"_s, {SchA_Entry(u"edDividends"_s, u"Dividends"_s)}),
            Row(u"5  Interest"_s, {SchA_Entry(u"edInterest"_s, u"Interest"_s)}),
            Row(u"6  Gross rents, royalties and license fees"_s, {SchA_Entry(u"edRents"_s, u"Rents"_s)}),
            Row(u"7  Sales"_s, {SchA_Entry(u"edSales"_s, u"Sales"_s)}),
            Row(u"8  Gross income from performance of services"_s, {SchA_Entry(u"edPerformance"_s, u"Performance"_s)}),
            Row(u"9  Section 986(c), 987 and 988 gains"_s, {SchA_Figure(u"edCurrencyGain"_s, u"CurrencyGain"_s)}),
            Row(u"10  Section 986(c) gain"_s, {SchA_Entry(u"edSec986cGain"_s, u"Sec986cGain"_s)}),
            Row(u"      Section 987 gain"_s, {SchA_Entry(u"edSec987Gain"_s, u"Sec987Gain"_s)}),
            Row(u"      Section 988 gain"_s, {SchA_Entry(u"edSec988Gain"_s, u"Sec988Gain"_s)}),
            Row(u"11  Other (Attach Schedule)"_s,
                {SchA_Figure(u"edItemizedIncome"_s, u"ItemizedIncome"_s).To(&edItemizedIncome).Detail(u"sbOthInc"_s)
                     .EnterDetail([this](TSEdit* edit) {
                         // The current 1118 and row are read at press time. With no table for the
                         // row (soThis null gives row −1, or no module), ShowOtherGrid returns
                         // without a dialog.
                         const int form = F1118::Current1118();
                         ShowOtherGrid(u"Other Income"_s,
                                       Dm1118 ? Dm1118->GetsoSchAOthInc(form, soThis ? soThis->Current() : -1) : nullptr,
                                       edit);
                     })}),
            Row(u"12  Total (add lines 3a through 11)"_s, {SchA_Figure(u"edTotalIncome"_s, u"TotalIncome"_s)}),
            Row(u"13a  Section 245A dividends received deduction"_s, {SchA_Entry(u"edDivReceived"_s, u"DivReceived"_s)}),
            Row(u"13b  Section 250 deduction for foreign-derived intangible income"_s,
                {SchA_Entry(u"edFrgnIntang"_s, u"FrgnIntang"_s)}),
            Row(u"13c  Section 250 deduction for global intangible low-taxed income"_s,
                {SchA_Entry(u"edLowTaxed"_s, u"LowTaxed"_s)}),
            Row(u"13d  Rental, royalty and licensing expenses: depreciation, depletion and amortization"_s,
                {SchA_Entry(u"edDepreciation"_s, u"Depreciation"_s)}),
            Row(u"13e  Other rental, royalty and licensing expenses"_s,
                {SchA_Entry(u"edOtherRentalExp"_s, u"OtherRentalExp"_s)}),
            Row(u"13f  Expenses related to sales"_s, {SchA_Entry(u"edSalesExp"_s, u"SalesExp"_s)}),
            Row(u"13g  Expenses related to gross income from performance of services"_s,
                {SchA_Entry(u"edPerformanceExp"_s, u"PerformanceExp"_s)}),
            Row(u"13h  Section 986(c), 987 and 988 losses"_s, {SchA_Figure(u"edCurrencyLoss"_s, u"CurrencyLoss"_s)}),
            Row(u"13i  Section 986(c) loss"_s, {SchA_Entry(u"edSec986cLoss"_s, u"Sec986cLoss"_s)}),
            Row(u"        Section 987 loss"_s, {SchA_Entry(u"edSec987Loss"_s, u"Sec987Loss"_s)}),
            Row(u"        Section 988 loss"_s, {SchA_Entry(u"edSec988Loss"_s, u"Sec988Loss"_s)}),
            Row(u"       Other deductions (attach schedule)"_s,
                {SchA_Figure(u"edOtherDeduc"_s, u"OtherDeduc"_s).To(&edOtherDeduc).Detail(u"sbOthDeduc"_s)
                     .EnterDetail([this](TSEdit* edit) {
                         // Works like Other Income but opens the row's other-deductions table,
                         // which feeds the figure shown on this line.
                         const int form = F1118::Current1118();
                         ShowOtherGrid(u"Other Deductions"_s,
                                       Dm1118 ? Dm1118->GetsoSchAOthDeduc(form, soThis ? soThis->Current() : -1)
                                              : nullptr,
                                       edit);
                     })}),
            Row(u"13j  Other definitely allocable deductions"_s,
                {SchA_Figure(u"edOtherAllocable"_s, u"OtherAllocable"_s)}),
            Row(u"13k  Total definitely allocable deductions"_s,
                {SchA_Figure(u"edTotalAllocable"_s, u"TotalAllocable"_s)}),
            Row({Button(u"bbApportion"_s, u"Apportioned Share of Deductions"_s).To(&bbApportion)
                     .Pressed([this](QAbstractButton*) { bbApportionClick(); })}),
            Row(u"Sch H, Part 1, col b"_s, {SchA_Figure(u"edSchHPart1"_s, u"SchHPart1"_s).Detail(u"sbSchHPart1"_s)
                                                .EnterDetail(jump(&TDm1118::Input1118SchHPart1, false))}),
            Row(u"Sch H, Part 2, col f"_s, {SchA_Figure(u"edSchHPart2"_s, u"SchHPart2"_s).Detail(u"sbSchHPart2"_s)
                                                .EnterDetail(jump(&TDm1118::Input1118SchHPart2, false))}),
            // The form's button for Part 3 leads nowhere: Part 3 is on the Part 2 page.
            Row(u"Sch H, Part 3, col g"_s, {SchA_Figure(u"edSchHPart3"_s, u"SchHPart3"_s).Detail(u"sbSchHPart3"_s)}),
            Row(u"14  Apportioned share of deductions"_s, {SchA_Figure(u"edApportioned"_s, u"Apportioned"_s)}),
            Row(u"15  Net operating loss deduction"_s, {SchA_Entry(u"edNOL"_s, u"NOL"_s).To(&edNOL)}),
            Row(u"16  Total deductions (add lines 13k through 15)"_s,
                {SchA_Figure(u"edTotalDeduc"_s, u"TotalDeduc"_s).To(&edTotalDeduc)}),
            Row(u"17  "_s + SchA_Line17, {SchA_Figure(u"edTotalIncomeLoss"_s, u"TotalIncomeLoss"_s).To(&edTotalIncomeLoss)})
                .Named(u"lbLine17"_s),
        }).Named(u"lbSchA"_s),
        Section(u"Sch B, Part 1"_s, {
            Row({Label(u"lbSchBName"_s).To(&lbSchBName)}),
            Row(u"Functional currency:"_s,
                {Combo(u"cbFuncCurrCode"_s, SchA_Row + u"FuncCurrCode"_s,
                       Dm1118 ? Dm1118->GetAllCurrencyCodes() : QStringList()).To(&cbFuncCurrCode)})
                .Named(u"lbFuncCurr"_s),
            Row(u"Date taxes paid:"_s, {SchA_Date(u"edTaxPaidDate"_s, u"TaxPaidDate"_s).To(&edTaxPaidDate)}),
            Row(u"Date taxes accrued:"_s, {SchA_Date(u"edTaxAccruedDate"_s, u"TaxAccruedDate"_s).To(&edTaxAccruedDate)}),
            Row(u"2  Foreign taxes paid or accrued (in U.S. dollars)"_s,
                {SchA_Figure(u"edTotalTaxPorA"_s, u"TotalTaxPorA"_s).To(&edTotalTaxPorA),
                 Button(u"bbCurrConv"_s, u"Currency Conversion"_s).To(&bbCurrConv).Pressed([this](QAbstractButton*) {
                     bbCurrConvClick();
                 })}),
            Row(u"Tax withheld at source, date:"_s,
                {SchA_Date(u"edWHDate"_s, u"WHDate"_s), Check(u"cbWHVarious"_s, SchA_Row + u"WHVarious"_s, u"Various"_s)}),
            Row(u"2a  Dividends"_s, {SchA_Figure(u"edDividendsWH"_s, u"DividendsWH"_s)}),
            Row(u"2b  Distributions of previously taxed income"_s, {SchA_Figure(u"edDistWH"_s, u"DistWH"_s)}),
            Row(u"2c  Branch remittances"_s, {SchA_Figure(u"edBranchRemit"_s, u"BranchRemit"_s)}),
            Row(u"2d  Interest"_s, {SchA_Figure(u"edInterestWH"_s, u"InterestWH"_s)}),
            Row(u"2e  Rents, royalties and license fees"_s, {SchA_Figure(u"edRentsWH"_s, u"RentsWH"_s)}),
            Row(u"2f  Other"_s, {SchA_Figure(u"edOtherWH"_s, u"OtherWH"_s)}),
            Row(u"Other foreign taxes paid or accrued, date:"_s,
                {SchA_Date(u"edOtherPorADate"_s, u"OtherPorADate"_s),
                 Check(u"cbOtherPorAVarious"_s, SchA_Row + u"OtherPorAVarious"_s, u"Various"_s)}),
            Row(u"2g  Sales"_s, {SchA_Figure(u"edSalesTax"_s, u"SalesTax"_s)}),
            Row(u"2h  Services income"_s, {SchA_Figure(u"edServicesTax"_s, u"ServicesTax"_s)}),
            Row(u"2i  Other"_s, {SchA_Figure(u"edOtherTax"_s, u"OtherTax"_s)}),
            Row(u"2j  Total foreign taxes paid or accrued"_s, {SchA_Figure(u"edTotalTaxPorA2j"_s, u"TotalTaxPorA"_s)}),
            Row(u"Tax deemed paid under Section 960(a)"_s,
                {SchA_Entry(u"edSchCDeemedPaid"_s, u"SchCDeemedPaid"_s).Detail(u"sbSchCDeemedPaid"_s)
                     .EnterDetail(jump(&TDm1118::Input1118SchC, true))}),
            Row(u"under Section 960(d) [Cat 951A only]"_s,
                {SchA_Entry(u"edSchDDeemedPaid"_s, u"SchDDeemedPaid"_s).To(&edSchDDeemedPaid)
                     .Detail(u"sbSchDDeemedPaid"_s).EnterDetail(jump(&TDm1118::Input1118SchD, true))}),
            Row(u"under Section 960(b)"_s,
                {SchA_Entry(u"edSchEDeemedPaid"_s, u"SchEDeemedPaid"_s).Detail(u"sbSchEDeemedPaid"_s)
                     .EnterDetail(jump(&TDm1118::Input1118SchE, true))}),
            Row(u"3  Tax deemed paid"_s, {SchA_Figure(u"edTaxDeemedPaid"_s, u"TaxDeemedPaid"_s)}),
            Row({Button(u"bbExplain"_s, u"Explain further"_s).WithHint(u"Optional"_s).Pressed([this](QAbstractButton*) {
                bbExplainClick();
            })}),
        }).Named(u"lbSchB"_s),
    }));
    // The sections and the line-17 row were given names rather than To() pointers, so they are
    // looked up here. EnableStep and SetLine17 need them.
    FindFrameLabels();
    lbSchA = FindControl<QLabel>(this, u"lbSchA"_s);
    lbSchB = FindControl<QLabel>(this, u"lbSchB"_s);
    lbLine17 = FindControl<QLabel>(this, u"lbLine17"_s);
    lbFuncCurr = FindControl<QLabel>(this, u"lbFuncCurr"_s);
    // An HTKO row's instruction is longer than the column beside the captions.
    lbSchAName->setWordWrap(true);
    lbSchBName->setWordWrap(true);

    // The headings stand over the list's fields.
    if (auto* headings = FindControl<QLabel>(this, u"lbHeadings"_s)) {
        // Uses the list's own font and plain text so the padded spaces of SchA_Headings keep their
        // width. The left margin is the list's frame width plus a small offset, so the headings
        // start where the entries start.
        headings->setFont(ls->font());
        headings->setTextFormat(Qt::PlainText);
        headings->setContentsMargins(ls->frameWidth() + 3, 0, 0, 0);
    }
}

TFm1118SchA::~TFm1118SchA() = default;

// Clears soThis so that Recalculate does nothing until the page is turned to.
void TFm1118SchA::PageCreate()
{
    soThis = nullptr;
    TFm1118Page::PageCreate();
    // The currencies are the module's: the list is filled once the module is there.
    if (cbFuncCurrCode && cbFuncCurrCode->count() == 0 && Dm1118)
        cbFuncCurrCode->addItems(Dm1118->GetAllCurrencyCodes());
}

// soThis must point at the current 1118's table before FillAndSelect, which reads it. The list is
// filled before the base page's turn runs.
void TFm1118SchA::PageTurn(QObject* sender)
{
    ShowYearAndHeader();
    soThis = Dm1118 ? Dm1118->Getso1118SchAandSchB(F1118::Current1118()) : nullptr;
    FillAndSelect();
    TFm1118Page::PageTurn(sender);
}

void TFm1118SchA::Recalculate(QObject* sender)
{
    // Until the page is turned to it shows no 1118 to recalculate for.
    if (!soThis)
        return;
    TFm1118Page::Recalculate(sender);
}

// Returns an empty string when the row is a corporation (no code) or when the row is out of range.
QString TFm1118SchA::RowCode(int row) const
{
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return {};
    return soThis->GetSchItem(row, u"SingleLineCode")->Text().trimmed();
}

// One list entry as five tab-separated fields lined up with SchA_Stops: name, country, income,
// taxes, deemed paid. A code row shows its code and an empty country; a corporation row looks up
// its name and country from its CorpID. An out-of-range row gives an empty entry.
QString TFm1118SchA::Entry(int row) const
{
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return {};
    QString name = RowCode(row);
    QString country;
    if (name.isEmpty()) {
        const QString id = soThis->GetSchItem(row, u"CorpID")->Text();
        name = F1118::CorpName(id);
        country = F1118::CorpCountry(id);
    }
    return name + u'\t' + country + u'\t' + F1118::rjn(SchA_Amount(soThis, row, u"TotalIncomeLoss")) + u'\t'
         + F1118::rjn(SchA_Amount(soThis, row, u"TotalTaxPorA")) + u'\t'
         + F1118::rjn(SchA_Amount(soThis, row, u"TaxDeemedPaid"));
}

void TFm1118SchA::FillAndSelect()
{
    // Refills every entry from soThis, then selects the row soThis holds as current.
    F1118::FillList(ls, soThis, [this](int row) { return Entry(row); });
    F1118::SelectRow(ls, soThis);
}

// ListClick makes the clicked row current and tells EnableStep whether any row is selected.
void TFm1118SchA::lsClick() { ListClick(ls, soThis, nullptr, [this](bool selected) { EnableStep(selected); }); }

void TFm1118SchA::SetLine17(bool entry, bool bold)
{
    if (!edTotalIncomeLoss)
        return;
    edTotalIncomeLoss->SetResult(!entry);
    SetTabStop(edTotalIncomeLoss, entry);
    QFont font = edTotalIncomeLoss->font();
    font.setBold(bold);
    edTotalIncomeLoss->setFont(font);
}

// Resets the page to its default state, then opens what the selected row allows. Apportion is
// shown only while the 1118 has more than one row.
void TFm1118SchA::EnableStep(bool selected)
{
    using namespace F1118;
    lbSchAName->clear();
    lbSchBName->clear();
    bbApportion->setVisible(soThis && soThis->RowCount() > 1);
    if (lbLine17)
        lbLine17->setText(u"17  "_s + SchA_Line17);
    // Schedule B's list also takes check boxes, so its two "Various" boxes are enabled and
    // disabled along with its dates.
    const QList<QWidget*> schA = ControlsBetween(this, lbSchA, lbSchB, ckSpeeds | ckEdits | ckCombos);
    const QList<QWidget*> schB = ControlsBetween(this, lbSchB, nullptr, ckSpeeds | ckChecks | ckEdits | ckCombos);
    // The row is −1 when nothing is selected or soThis is null. The check below returns before
    // soThis->RowCount() is reached in that case.
    const int row = selected && soThis ? soThis->Current() : -1;
    if (row < 0 || row >= soThis->RowCount()) {
        // Line 17 is a figure again whatever row showed before.
        SetLine17(false, false);
        EnableControl(bbApportion, false);
        EnableControl(bbCurrConv, false);
        // A box clicked with no row shown would answer for a row the preparer cannot see.
        EnableDetail(ControlsBetween(this, lbSchA, nullptr, ckSpeeds | ckChecks | ckEdits | ckCombos), false);
        return;
    }
    EnableControl(bbApportion, true);
    EnableControl(bbCurrConv, true);
    // The current 1118's category decides whether the two Schedule D lines and their detail keys
    // are open.
    const QString category = Dm1118->ce1118CurrCategory->Text().trimmed();
    const bool schD = Dm1118->QualifyingSchDCategory(category);
    const auto enableSchD = [this, schD] {
        for (TSEdit* edit : {edSchDToGrossUp, edSchDDeemedPaid}) {
            EnableDetail({edit}, schD);
            if (edit->DetailButton())
                EnableControl(edit->DetailButton(), schD);
        }
    };
    const QString code = RowCode(row);
    if (code.isEmpty()) {
        // A corporation row has no code: its name heads both schedules and every field of both
        // schedules is opened.
        const int corp = Dm1118->GetCorpIndex(soThis->GetSchItem(row, u"CorpID")->Text());
        const QString name = CorpIdentification(corp);
        lbSchAName->setText(name);
        lbSchBName->setText(name);
        // A corporation's total is worked out from its lines.
        SetLine17(false, false);
        EnableDetail(schA, true);
        EnableDetail(schB, true);
        enableSchD();
        // Only the date of the basis the 1118 claims credit on is asked for.
        const QString basis = Dm1118->so1118->GetSchItem(Current1118(), u"PaidOrAccrued")->Text().trimmed();
        EnableControl(edTaxPaidDate, basis == u"Paid"_s);
        EnableControl(edTaxAccruedDate, basis == u"Accrued"_s);
        // A corporation's currency comes from its record (see bbCurrConvClick), so the
        // functional-currency combo is hidden.
        lbFuncCurr->setVisible(false);
        cbFuncCurrCode->setVisible(false);
        return;
    }
    lbSchAName->setText(code);
    lbSchBName->setText(code);
    const bool nol = code == u"NOL"_s;
    const bool htko = code == u"HTKO"_s;
    EnableDetail(schA, !nol && !htko);
    if (!nol && !htko)
        enableSchD();
    if (nol)
        // Enabled through the frame, which binds again what a disabled edit let go of.
        EnableDetail({edNOL, edTotalDeduc, edTotalIncomeLoss}, true);
    if (htko) {
        SetLine17(true, false);
        EnableDetail({edTotalIncomeLoss}, true);
        // Passive categories (PAS and RBT PAS) ask for a negative amount; every other category
        // asks for a positive one.
        const bool passive = category == u"PAS"_s || category == u"RBT PAS"_s;
        const QString sign = passive ? u"negative amount"_s : u"positive amount"_s;
        lbLine17->setText(u"Enter the amount of PAS income to be reclassified as a "_s + sign);
        lbSchBName->setText(u"Enter taxes associated with HTKO directly on Sch B, Part 2 as a "_s + sign);
    } else {
        SetLine17(false, true);
    }
    EnableDetail(schB, false);
    // Only an HTKO row shows and opens the functional currency, which the Currency Conversion grid
    // and the deemed-paid jumps need.
    lbFuncCurr->setVisible(htko);
    cbFuncCurrCode->setVisible(htko);
    // The grid of an HTKO row converts from the currency chosen here.
    EnableControl(cbFuncCurrCode, htko);
}

// After a recalculation, only the selected entry is checked. If any of its three amounts (list
// fields 2 to 4) differs from the row's new value, the whole entry is rewritten once. Other
// entries wait for the next fill.
void TFm1118SchA::AfterRecalculate(QObject*)
{
    if (!soThis)
        return;
    const int line = F1118::SelectedRow(ls);
    if (line < 0 || line >= soThis->RowCount())
        return;
    const std::pair<int, const char16_t*> shown[] = {{2, u"TotalIncomeLoss"}, {3, u"TotalTaxPorA"},
                                                     {4, u"TaxDeemedPaid"}};
    for (const auto& [field, column] : shown)
        if (F1118::EntryField(ls, line, field) != SchA_Amount(soThis, line, column)) {
            F1118::SetEntry(ls, line, Entry(line));
            return;
        }
}

void TFm1118SchA::bbNewClick()
{
    if (!Dm1118 || !soThis)
        return;
    // A single-line code needs no Foreign Corporations record: the pick is
    // offered with none, and tells what a line of income needs.
    F1118::TPicked picked;
    if (!F1118::PickCorporation(this, false, picked))
        return;
    // The fields let go of their cells before the table grows. They are bound again afterwards,
    // then the list is refilled and the page recalculated.
    ReleaseCalcLayer();
    F1118::AddPickedRow(soThis, picked);
    SetupCalcLayer();
    FillAndSelect();
    RaiseRecalculate(this);
}

void TFm1118SchA::bbDeleteClick()
{
    const int row = F1118::SelectedRow(ls);
    if (!soThis || row < 0 || row >= soThis->RowCount())
        return;
    // For example: "Delete Schedule A and Schedule B for <row> for the following 1118: <1118>. Are
    // you sure?" Only an answer that AskDelete accepts deletes anything.
    const QString question = u"Delete Schedule A and Schedule B for "_s + F1118::RowDescription(soThis, row)
                           + u" for the following 1118: "_s + F1118::Form1118Description(F1118::Current1118())
                           + u". Are you sure?"_s;
    if (!F1118::AskDelete(question))
        return;
    // The fields let go of the row's cells before they are freed.
    ReleaseCalcLayer();
    soThis->DeleteRecord(row);
    // Keeps the current row in range. Deleting row 2 of three leaves current at 2 with two rows,
    // so it becomes 1; deleting the only row sets it to −1.
    if (soThis->Current() >= soThis->RowCount())
        soThis->SetCurrent(soThis->RowCount() - 1);
    SetupCalcLayer();
    FillAndSelect();
    RaiseRecalculate(this);
}

void TFm1118SchA::bbApportionClick()
{
    {
        // The dialog sits in its own block so it is destroyed before the recalculation. It works
        // on the current 1118 with the category choice hidden.
        TFmDg1118AllocCatTotalToCorp dialog(this);
        dialog.CategoryIndex = F1118::Current1118();
        dialog.ShowCategory = false;
        dialog.ShowModal();
    }
    RaiseRecalculate(this);
}

// Returns false when there is no current row. Also returns false, with a message, when an HTKO row
// has no functional currency. Corporation rows and other codes pass.
bool TFm1118SchA::FunctionalCurrencyChecked()
{
    if (!soThis || soThis->Current() < 0 || soThis->Current() >= soThis->RowCount())
        return false;
    const int row = soThis->Current();
    if (RowCode(row) == u"HTKO"_s && soThis->GetSchItem(row, u"FuncCurrCode")->Text().trimmed().isEmpty()) {
        F1118::Inform(u"Please enter the functional currency to be used under line 2"_s);
        return false;
    }
    return true;
}

void TFm1118SchA::bbCurrConvClick()
{
    if (!Dm1118 || !FunctionalCurrencyChecked())
        return;
    const int row = soThis->Current();
    const QString code = RowCode(row);
    // An HTKO row converts from the currency chosen on the page; any other row converts from the
    // currency of its CorpID's corporation. The currency is passed to the grid's dialog as its
    // parameter.
    const QString currency = code == u"HTKO"_s ? soThis->GetSchItem(row, u"FuncCurrCode")->Text().trimmed()
                                               : Dm1118->GetCorpCurrency(soThis->GetSchItem(row, u"CorpID")->Text());
    {
        TGridDialog dialog(this);
        dialog.SetCaption(u"Currency Conversion Schedule"_s);
        dialog.SetDialogClass(TFmDg1118SchBCurrConv::ClassName());
        dialog.SetEdit(edTotalTaxPorA);
        dialog.SetDataModule(Dm1118);
        dialog.SetRecalc([](QObject* sender) {
            if (Dm1118)
                Dm1118->CalculateAllSchedules(sender);
        });
        dialog.ShowGridDialog(Dm1118->GetsoSchBCurrConv(F1118::Current1118(), row),
                              std::make_unique<TParamFreeMe>(QStringList{currency}));
    }
    RaiseRecalculate(this);
}

// A null table opens nothing and leaves the page unchanged. Otherwise the simple grid edits the
// table and the page recalculates after it closes.
void TFm1118SchA::ShowOtherGrid(const QString& caption, TCalcSchedule* table, TSEdit* edit)
{
    if (!table)
        return;
    {
        TGridDialog dialog(this);
        dialog.SetCaption(caption);
        dialog.SetDialogClass(u"TFmDgSimple"_s);
        dialog.SetEdit(edit);
        dialog.SetDataModule(Dm1118);
        dialog.SetRecalc([](QObject* sender) {
            if (Dm1118)
                Dm1118->CalculateAllSchedules(sender);
        });
        dialog.ShowGridDialog(table);
    }
    RaiseRecalculate(this);
}

// Jumps from the deemed-paid lines stop here, without moving, when FunctionalCurrencyChecked
// refuses.
void TFm1118SchA::JumpTo(TQoformInfo* target, TSEdit* focus, bool checkCurrency)
{
    if (checkCurrency && !FunctionalCurrencyChecked())
        return;
    Jump(focus, target);
}

// List entries take corporation names and countries when they are filled, so the list is refilled
// after the Foreign Corporations page closes.
void TFm1118SchA::bbCorporationsClick()
{
    F1118::ShowForeignCorporations(this);
    FillAndSelect();
}

void TFm1118SchA::bbExplainClick()
{
    if (!Dm1118)
        return;
    // The explanation is stored in the notes table of the current 1118.
    Explain(u"Further(optional) information explaining taxes paid, accrued or deemed paid"_s, u"SchB"_s,
            u"SchBFurther"_s, Dm1118->Getso1118Notes(F1118::Current1118()));
}
