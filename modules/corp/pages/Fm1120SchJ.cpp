/*
 * Builds and runs the Form 1120 Schedule J page. The constructor describes Part I (tax
 * computation) and Part II (payments and refundable credits) as rows of controls bound to
 * corporate data elements, and picks a different row set when Layout23() is true. BuildPage then
 * creates the widgets. Three registered subclasses fix the layout number at 20, 21 or 23. PageTurn
 * fits the built page to the return year: it sets captions, shows or hides lines, enables the
 * section 965 lines and decides whether Form 2439's line is calculated. Jump buttons and detail
 * keys open the source forms' pages or dialogs, and every dialog recalculates the return when it
 * closes.
 */
#include "modules/corp/pages/Fm1120SchJ.h"

#include "host/app/PageJump.h"

#include "host/fedforms/Dm2439.h"

#include "modules/corp/pages/CorpPageDefs.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/LineDetails.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The registry gets each layout under the same name its subclass constructor gives itself with
// setObjectName.
const TRastinClass RegisteredFm1120SchJ_20 = RegisterCorpClass<TFm1120SchJ_20>(u"TFm1120SchJ_20");
const TRastinClass RegisteredFm1120SchJ_21 = RegisterCorpClass<TFm1120SchJ_21>(u"TFm1120SchJ_21");
const TRastinClass RegisteredFm1120SchJ_23 = RegisterCorpClass<TFm1120SchJ_23>(u"TFm1120SchJ_23");

using SchJ_Descriptor = TQoformInfo* TCDescriptors::*;

// A typed amount bound to the named corporate element, sized to kCorpAmountChars; most entry lines
// on the page go through here.
TControlDef SchJ_Entry(const QString& name, const QString& element)
{
    return Amount(name, CorpPath(element)).Chars(kCorpAmountChars);
}
// The same control made display-only, for lines whose figure comes from the recalculation rather
// than the preparer.
TControlDef SchJ_Shown(const QString& name, const QString& element)
{
    return SchJ_Entry(name, element).Display();
}

// The line's edit takes the focus first, so that Back returns to it; then
// the return shows the form the line comes from.
void SchJ_Jump(QWidget* page, const QString& editName, SchJ_Descriptor target)
{
    // Does nothing until a return with a forms list is loaded. The descriptor is a pointer to
    // member, so one function serves every target form. An empty edit name passes nullptr as the
    // focus target, which the Schedule O button relies on.
    if (AReturn1120 && AReturn1120->Forms())
        JumpToReturnPage(AReturn1120, AReturn1120->Forms()->*target, {},
                         editName.isEmpty() ? nullptr : FindControl<QWidget>(page, editName));
}

// A jump button beside its edit: the button and the edit's detail key do
// the same.
TControlDef SchJ_Jumping(TControlDef edit, const QString& button, QWidget* page, SchJ_Descriptor target)
{
    // The name is copied out before the chain so the lambda captures only a QString, the page and
    // the descriptor. The edit is looked up again when the jump happens.
    const QString editName = edit.Name;
    return edit.Detail(button).EnterDetail([page, editName, target](TSEdit*) { SchJ_Jump(page, editName, target); });
}


}  // namespace

// Rows are only descriptions until BuildPage creates the widgets. Members come from .To(&member)
// or from FindControl after that call, so nothing may look up a control earlier in the
// constructor. Both the controlled-group box and the annualize box run cbCtrlGrpClick.
TFm1120SchJ::TFm1120SchJ(QWidget* parent, int layout) : TPageForm(parent), FLayout(layout)
{
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    QWidget* page = this;
    const bool v23 = Layout23();
    const auto ctrlGrpClick = [this](TQoCheckBox*) { cbCtrlGrpClick(); };
    const auto schO = [page](QAbstractButton*) { SchJ_Jump(page, QString(), &TCDescriptors::InputSchO); };
    TControlDef annualize = Check(u"cbAnnualize"_s, CorpPath(u"ceTAXCOMPAnnualizeTax"_s),
                                  u"Base tax on Annualized Income."_s)
                                .To(&cbAnnualize)
                                .Click(ctrlGrpClick);
    TControlDef schOButton = Button(u"sbSchO"_s, u"Schedule O"_s).To(&sbSchO).Pressed(schO);

    std::vector<TRowDef> part1;
    part1.push_back(Row(u"Tax year"_s, {Label(u"lbYear"_s).To(&lbYear)}));
    if (!v23) {
        part1.push_back(Row(u"1  Check if the corporation is a member of a controlled group"_s,
                            {Check(u"cbCtrlGrp"_s, CorpPath(u"cePg3JCtrlGrp"_s), u"(Sec 1561 and 1563)"_s)
                                 .To(&cbCtrlGrp)
                                 .Click(ctrlGrpClick),
                             schOButton}));
        part1.push_back(Row(u"2  Income tax"_s, {SchJ_Shown(u"SEdit5"_s, u"cePg3JTax"_s), annualize}));
        part1.push_back(Row(u"3  Base erosion minimum tax (Form 8991)"_s, {SchJ_Entry(u"SEdit16"_s, u"cePg3JAltMin"_s)}));
        part1.push_back(Row(u"4  Add lines 2 and 3"_s, {SchJ_Shown(u"SEdit17"_s, u"cePg3JSubtot"_s)}));
        part1.push_back(Row(u"5a  Foreign tax credit (Form 1118)"_s, {SchJ_Entry(u"SEdit6"_s, u"cePg3JForTaxCred"_s)}));
    } else {
        // The captions of the lines the 2024 form renumbered are the return year's (set at page turn).
        part1.push_back(Row(u"1  Income tax"_s, {SchJ_Shown(u"SEdit5"_s, u"cePg3JTax"_s), annualize, schOButton})
                            .Named(u"lbJIncomeTax"_s));
        // The taxes of chapter 1 the 2024 form added (shown from 2024 only).
        part1.push_back(Row(u"1b  Tax from Form 1120-L (see instructions)"_s,
                            {SchJ_Entry(u"ed1120L"_s, u"ceSchJ1120LTax"_s)})
                            .Named(u"lbJ1b"_s));
        part1.push_back(Row(u"1c  Section 1291 tax from Form 8621"_s, {SchJ_Entry(u"ed1291"_s, u"ceSchJSec1291Tax"_s)})
                            .Named(u"lbJ1c"_s));
        part1.push_back(Row(u"1d  Tax adjustment from Form 8978"_s, {SchJ_Entry(u"ed8978Tax"_s, u"ceSchJ8978Tax"_s)})
                            .Named(u"lbJ1d"_s));
        part1.push_back(Row(u"1e  Additional tax under section 197(f)"_s, {SchJ_Entry(u"ed197f"_s, u"ceSchJSec197Tax"_s)})
                            .Named(u"lbJ1e"_s));
        // In layout 23, SEdit16 is bound to ceSchJ8991Ovr rather than cePg3JAltMin. The row sits
        // between 1e and 1g because ShowLinesOfYear renumbers its caption to 1f from 2024.
        part1.push_back(Row(u"2  Base erosion minimum tax (Form 8991)"_s, {SchJ_Entry(u"SEdit16"_s, u"ceSchJ8991Ovr"_s)})
                            .Named(u"lbJ8991"_s));
        part1.push_back(Row(u"1g  Amount from Form 4255, Part I, line 3, column (q)"_s,
                            {SchJ_Entry(u"ed4255q"_s, u"ceSchJ4255Ch1Tax"_s)})
                            .Named(u"lbJ1g"_s));
        part1.push_back(Row(u"1z  Other chapter 1 tax"_s, {SchJ_Entry(u"edOthCh1"_s, u"ceSchJOthCh1Tax"_s)})
                            .Named(u"lbJ1z"_s));
        part1.push_back(Row(u"2  Total income tax. Add lines 1a through 1z"_s,
                            {SchJ_Shown(u"edTotIncomeTax"_s, u"ceSchJIncomeTax"_s)})
                            .Named(u"lbJTotIncomeTax"_s));
        part1.push_back(Row(u"3  Corporate alternative minimum tax (AMT) from Form 4626, Part 2"_s,
                            {SchJ_Jumping(SchJ_Shown(u"ed4626"_s, u"ceSchJ4626Part2"_s), u"sb4626"_s, page,
                                          &TCDescriptors::Input4626)}));
        part1.push_back(Row(u"4  Add lines 1 through 3"_s, {SchJ_Shown(u"SEdit17"_s, u"cePg3JSubtot"_s)})
                            .Named(u"lbJLine4"_s));
        part1.push_back(Row(u"5a  Foreign tax credit (Form 1118)"_s,
                            {SchJ_Jumping(SchJ_Shown(u"SEdit6"_s, u"ceSchJ1118"_s), u"sb1118"_s, page,
                                          &TCDescriptors::Input1118List)}));
    }
    // The rows from 5b on are shared by all layouts; v23 only changes some captions and adds rows.
    part1.push_back(Row(u"5b  Qualified electric vehicle credit (Form 8834)"_s, {SchJ_Entry(u"SEdit7"_s, u"cePg38834"_s)}));
    part1.push_back(Row(v23 ? u"5c  General business credit (Form 3800)"_s : u"5c  General business credit"_s,
                        {SchJ_Jumping(SchJ_Shown(u"SEdit3"_s, u"cePg3JBusCred"_s), u"GoTo3800"_s, page,
                                      &TCDescriptors::Input3800)}));
    part1.push_back(Row(u"5d  Credit for prior year minimum tax (Form 8827)"_s,
                        {SchJ_Shown(u"SEdit10"_s, u"cePg3JPriorMinTax"_s)
                             .Detail(u"SpeedButton3"_s)
                             .EnterDetail([this](TSEdit*) { SpeedButton3Click(); })}));
    part1.push_back(Row(u"5e  Bond credits from Form 8912"_s, {SchJ_Entry(u"SEdit18"_s, u"cePg3JZoneCred"_s)}));
    if (v23)
        part1.push_back(Row(u"5f  Adjustment from Form 8978"_s, {SchJ_Entry(u"ed8978Cred"_s, u"ceSchJ8978Cred"_s)})
                            .Named(u"lbJ5f"_s));
    part1.push_back(Row(u"6  Total credits. Add lines 5a through 5e"_s, {SchJ_Shown(u"SEdit11"_s, u"cePg3JTotCred"_s)})
                        .Named(u"lbJLine6"_s));
    part1.push_back(Row(u"7  Subtract line 6 from line 4"_s, {SchJ_Shown(u"SEdit12"_s, u"cePg3JTaxAfterCred"_s)}));
    part1.push_back(Row(u"8  Personal holding company tax (Schedule PH (Form 1120))"_s,
                        {Label(QString(), u"Calculated:"_s),
                         SchJ_Jumping(SchJ_Shown(u"SEdit34"_s, u"cePg3JPHTaxClc"_s), u"SpeedButton2"_s, page,
                                      &TCDescriptors::Input1120ph),
                         Label(QString(), u"Override:"_s), SchJ_Entry(u"SEdit13"_s, u"cePg3JPHCoTax"_s),
                         SchJ_Shown(u"SEdit35"_s, u"cePg3JPHTax"_s)}));
    // The recapture lines of Form 4255's own, with their neighbours' results.
    const auto to4255 = [page](TSEdit*) { SchJ_Jump(page, u"SEdit15"_s, &TCDescriptors::Input4255); };
    part1.push_back(Row(u"9a  Recapture of investment credit (Form 4255)"_s,
                        {SchJ_Shown(u"SEdit15"_s, u"cePg3J4255"_s).Detail(u"GoTo4255"_s).EnterDetail(to4255)})
                        .Named(u"lbJLine9a"_s));
    part1.push_back(Row(u"9b  Recapture of low-income housing credit (Form 8611)"_s,
                        {SchJ_Entry(u"SEdit26"_s, u"cePg3J8611"_s)}));
    part1.push_back(Row(u"9c  Interest due under the look-back method - completed long-term contracts (Form 8697)"_s,
                        {Label(QString(), u"Calculated:"_s),
                         SchJ_Jumping(SchJ_Shown(u"SEdit37"_s, u"ceSchJ8697Clc"_s), u"SpeedButton6"_s, page,
                                      &TCDescriptors::Input8697),
                         Label(QString(), u"Override:"_s), SchJ_Entry(u"SEdit28"_s, u"cePg3J8697Ovr"_s),
                         SchJ_Shown(u"SEdit27"_s, u"ceSchJ8697"_s)}));
    part1.push_back(Row(u"9d  Interest due under the look-back method - income forecast method (Form 8866)"_s,
                        {Label(QString(), u"Calculated:"_s),
                         SchJ_Jumping(SchJ_Shown(u"SEdit39"_s, u"ceSchJ8866Clc"_s), u"SpeedButton7"_s, page,
                                      &TCDescriptors::Input8866),
                         Label(QString(), u"Override:"_s), SchJ_Entry(u"SEdit32"_s, u"cePg3J8866Ovr"_s),
                         SchJ_Shown(u"SEdit38"_s, u"ceSchJ8866"_s).EnterDetail(to4255)}));
    part1.push_back(Row(u"9e  Alternative tax on qualifying shipping activities (Form 8902)"_s,
                        {SchJ_Entry(u"SEdit36"_s, u"cePg3J8902"_s).EnterDetail(to4255)}));
    if (!v23) {
        part1.push_back(Row(u"9f  Interest/tax due under section 453A(c) and section 453(l)"_s,
                            {SchJ_Entry(u"SEdit40"_s, u"ceSchJSec453A"_s)}));
        part1.push_back(Row(u"9g  Other (see instructions - attach statement)"_s, {SchJ_Entry(u"SEdit33"_s, u"cePg3JOther"_s)}));
    } else {
        part1.push_back(Row(u"9f  Interest/tax due under Section 453A(c)"_s, {SchJ_Entry(u"SEdit40"_s, u"ceSchJSec453A"_s)}));
        part1.push_back(Row(u"9g  Interest/tax due under Section 453(l)"_s, {SchJ_Entry(u"SEdit4"_s, u"ceSchJSec453"_s)}));
        part1.push_back(Row(u"9z  Other (see instructions - attach statement)"_s, {SchJ_Entry(u"SEdit33"_s, u"cePg3JOther"_s)}));
    }
    part1.push_back(Row(u"10  Total. Add lines 9a through 9z"_s, {SchJ_Shown(u"SEdit19"_s, u"cePg3JRecapTax"_s)}));
    if (v23) {
        part1.push_back(Row(u"11a  Total tax before deferred taxes. Add lines 7, 8, and 10"_s,
                            {SchJ_Shown(u"edTaxBeforeDeferred"_s, u"ceSchJTaxBeforeDeferred"_s)})
                            .Named(u"lbJLine11a"_s));
        part1.push_back(
            Row(u"11b  Deferred tax on the corporation's share of undistributed earnings of a qualified electing fund"_s,
                {SchJ_Entry(u"edQEFDeferred"_s, u"ceSchJQEFDeferred"_s)})
                .Named(u"lbJ11b"_s));
        part1.push_back(Row(u"11c  Deferred LIFO recapture tax (section 1363(d))"_s,
                            {SchJ_Entry(u"edLIFODeferred"_s, u"ceSchJLIFODeferred"_s)})
                            .Named(u"lbJ11c"_s));
    }
    part1.push_back(Row(u"11  Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31"_s,
                        {SchJ_Shown(u"SEdit24"_s, u"cePg3JTotTax"_s)})
                        .Named(u"lbJTotalTax"_s));

    std::vector<TRowDef> part2;
    if (!v23) {
        part2.push_back(Row(u"12  Reserved"_s, {SchJ_Entry(u"SEdit4"_s, u"ceSchJ965BTaxLiabOvr"_s).Disabled()})
                            .Named(u"GenLabel75"_s));
    }
    // These labels are named so that PageTurn can rewrite their captions with the return year.
    part2.push_back(Row(u"13  **** overpayment credited"_s, {SchJ_Entry(u"SEdit23"_s, u"cePg1PriorOverpayment"_s)})
                        .Named(u"GenLabel44"_s));
    part2.push_back(Row(u"14  $$$$ estimated tax paid"_s,
                        {SchJ_Shown(u"SEdit22"_s, u"cePg1EstTax"_s)
                             .Detail(u"GoToEstTaxPaid"_s)
                             .EnterDetail([this](TSEdit*) { GoToEstTaxPaidClick(); })})
                        .Named(u"GenLabel25"_s));
    part2.push_back(Row(u"15  Less $$$$ refund applied for"_s, {SchJ_Entry(u"SEdit21"_s, u"cePg1PriorRefund"_s)})
                        .Named(u"GenLabel9"_s));
    part2.push_back(Row(u"16  Combine lines 13 through 15"_s, {SchJ_Shown(u"SEdit20"_s, u"cePg1PaymentsSubtot"_s)})
                        .Named(u"lbJLine16"_s));
    part2.push_back(Row(u"17  Tax deposited with Form 7004"_s,
                        {SchJ_Jumping(SchJ_Shown(u"SEdit9"_s, u"cePg17004Tax"_s), u"GoTo7004"_s, page,
                                      &TCDescriptors::Input7004)}));
    part2.push_back(Row(u"18  Withholding (see instructions)"_s, {SchJ_Entry(u"SEdit25"_s, u"ceSchJWH"_s)}));
    part2.push_back(Row(u"19  Total payments. Add lines 16, 17, and 18"_s, {SchJ_Shown(u"SEdit29"_s, u"ceSchJPayments"_s)})
                        .Named(u"lbJLine19"_s));
    part2.push_back(Note(u"20  Refundable credits from:"_s));
    // Form 2439's credit is the form's figure: the recalculation writes it;
    // the page turn makes the line an entry when there is no form to open.
    part2.push_back(Row(u"20a  Form 2439"_s, {SchJ_Shown(u"ed2439"_s, u"cePg1UndisCGs"_s)
                                                   .To(&ed2439)
                                                   .Detail(u"sb2439"_s)
                                                   .EnterDetail([this](TSEdit*) { sb2439Click(); })}));
    part2.push_back(Row(u"20b  Form 4136"_s, {SchJ_Jumping(SchJ_Shown(u"SEdit8"_s, u"cePg1FuelCredit"_s), u"GoTo4136"_s,
                                                           page, &TCDescriptors::Input4136)}));
    // A placeholder with no data element; ShowLinesOfYear hides it from 2024.
    part2.push_back(Row(u"20c  Reserved"_s, {Amount(u"SEdit2"_s).Chars(kCorpAmountChars).Display().Disabled()})
                        .Named(u"lb8827R"_s));
    if (v23)
        part2.push_back(
            Row(u"20c  Credit for tax withheld under chapter 3 or 4 from Form 1042-S, Form 8805, or Form 8288"_s,
                {SchJ_Entry(u"edCh3Withheld"_s, u"ceSchJCh3Withheld"_s)})
                .Named(u"lbJ20c"_s));
    part2.push_back(Row(u"20z  Other (attach statement - see instructions)"_s,
                        {SchJ_Shown(u"SEdit30"_s, u"ceSchJOthRefundable"_s)
                             .Detail(u"SpeedButton5"_s)
                             .EnterDetail([this](TSEdit*) { SpeedButton5Click(); })})
                        .Named(u"lbJLine20Other"_s));
    part2.push_back(Row(u"21  Total credits. Add lines 20a through 20z"_s, {SchJ_Shown(u"SEdit31"_s, u"ceSchJRefundable"_s)})
                        .Named(u"lbJLine21"_s));
    if (!v23) {
        part2.push_back(Row(u"22  Reserved"_s, {SchJ_Entry(u"SEdit14"_s, u"ceSchJ965BPaidOvr"_s).Disabled()})
                            .Named(u"GenLabel2"_s));
    } else {
        part2.push_back(Row(u"22  Elective payment election amount from Form 3800"_s,
                            {SchJ_Jumping(SchJ_Shown(u"ed3800Pymt"_s, u"ceSchJ3800Pymt"_s), u"sb3800Pymt"_s, page,
                                          &TCDescriptors::Input3800)}));
    }
    part2.push_back(Row(u"23  Total payments and credits. Add lines 19, 21, and 22"_s,
                        {SchJ_Shown(u"SEdit1"_s, u"cePg1Payments"_s)}));

    // The Part II title drops the section 965 wording in layout 23.
    BuildPage(this, Page(u"Form 1120    Schedule J - Tax Computation and Payment"_s,
                         {Section(u"Part I - Tax Computation"_s, std::move(part1)),
                          Section(v23 ? u"Part II - Payments and Refundable Credits"_s
                                      : u"Part II - Payments, Refundable Credits, and Section 965 Net Tax Liability"_s,
                                  std::move(part2))}));
    // sb2439 is created by .Detail rather than .To, so it can only be fetched after BuildPage.
    sb2439 = FindControl<QAbstractButton>(this, u"sb2439"_s);
    // An override stands beside the line's figure: a message names its line.
    const std::pair<const char16_t*, QString> overrides[] = {
        {u"SEdit13", u"8  Personal holding company tax, override"_s},
        {u"SEdit28", u"9c  Form 8697 interest, override"_s},
        {u"SEdit32", u"9d  Form 8866 interest, override"_s}};
    for (const auto& [name, caption] : overrides)
        FindControl<TSEdit>(this, QString::fromUtf16(name))->setAccessibleName(caption);
    // The payments a preparer may itemize. Form 2439's line keeps its own
    // detail: the form's page.
    FLineDetails = std::make_unique<TPageLineDetails>(
        this, [] { return DmCClc ? DmCClc->soLineDetails : nullptr; },
        std::vector<TPageLineDetails::TLine>{{u"SEdit23"_s, u"C1,32a"_s}, {u"SEdit21"_s, u"C1,32c"_s}});
}

TFm1120SchJ::~TFm1120SchJ() = default;

void TFm1120SchJ::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// The order matters. IsCtrlGroup is seeded from the stored box before cbCtrlGrpClick, so the forms
// menu is rebuilt only if the recalculation changes the flag. Captions and visibility are set
// before the base PageTurn, and line details are checked last.
void TFm1120SchJ::PageTurn(QObject* sender)
{
    // Falls back to the page's return year when no corporate data module is loaded.
    const int year = DmCClc ? DmCClc->ReturnYear() : PageReturnYear();
    lbYear->setText(QString::number(year));
    IsCtrlGroup = DmCClc && DmCClc->cePg3JCtrlGrp->AsBoolean();
    cbCtrlGrpClick();
    if (!Layout23()) {
        // The section 965 instalments of the transition tax.
        const bool transition = year <= 2020;
        for (QWidget* control : FindControls(this, {u"SEdit4", u"SEdit14"}))
            EnableControl(control, transition);
        if (auto* label = FindControl<QLabel>(this, u"GenLabel75"_s))
            label->setText(u"12  "_s + (transition ? u"2018 net 965 tax liabilty paid from Form 965-B, Part 2, col (k)"_s
                                                    : u"Reserved"_s));
        if (auto* label = FindControl<QLabel>(this, u"GenLabel2"_s))
            label->setText(u"22  "_s + (transition ? u"2018 net 965 tax liability from Form 965-B, Part 1, col (d)"_s
                                                    : u"Reserved"_s));
    }
    if (Layout23())
        ShowLinesOfYear(year);
    // Without Form 2439's dialog the line is typed: the return keeps what
    // the preparer enters there.
    const bool form2439 = Form2439Dialog();
    ControlVisible(sb2439, form2439);
    ed2439->SetResult(form2439);
    // Each caption is reset from its fixed text before ReplaceYear applies the year, so every page
    // turn starts from the same text.
    const std::pair<const char16_t*, QString> years[] = {{u"GenLabel44", u"13  **** overpayment credited"_s},
                                                         {u"GenLabel25", u"14  $$$$ estimated tax paid"_s},
                                                         {u"GenLabel9", u"15  Less $$$$ refund applied for"_s}};
    for (const auto& [name, caption] : years)
        if (auto* label = FindControl<QLabel>(this, QString::fromUtf16(name))) {
            label->setText(caption);
            ReplaceYear(label, year);
        }
    TPageForm::PageTurn(sender);
    FLineDetails->CheckAll();
}

// For example, a 2023 return in layout 23 keeps the first caption of each pair, hides the two
// dozen controls of the 2024 lines, and shows SEdit20, lb8827R and SEdit2. A 2024 return does the
// opposite.
void TFm1120SchJ::ShowLinesOfYear(int year)
{
    // From 2024 the form splits the taxes of chapter 1 into lines 1a to 1z,
    // takes the deferred taxes of lines 11b and 11c off line 11a, and names
    // a credit on line 20c; those lines count from 2024 only.
    const bool from2024 = year >= 2024;
    // In each pair, the first caption is for years before 2024 and the second for 2024 and later.
    // A label that is missing is skipped.
    const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> captions[] = {
        {u"lbJIncomeTax", {u"1  Income tax", u"1a  Income tax"}},
        {u"lbJ8991", {u"2  Base erosion minimum tax (Form 8991)", u"1f  Base erosion minimum tax from Form 8991"}},
        {u"lbJLine4", {u"4  Add lines 1 through 3", u"4  Add lines 2 and 3"}},
        {u"lbJLine6", {u"6  Total credits. Add lines 5a through 5e", u"6  Total credits. Add lines 5a through 5f"}},
        {u"lbJLine9a",
         {u"9a  Recapture of investment credit (Form 4255)", u"9a  Amount from Form 4255, Part I, line 3, column (r)"}},
        {u"lbJTotalTax",
         {u"11  Total tax. Add lines 7, 8, and 10. Enter here and on page 1, line 31",
          u"12  Total tax. Subtract the sum of lines 11b and 11c from line 11a. Enter here and on page 1, line 31"}},
        {u"lbJLine16", {u"16  Combine lines 13 through 15", u"16  Reserved for future use"}},
        {u"lbJLine19",
         {u"19  Total payments. Add lines 16, 17, and 18", u"19  Total payments. Combine lines 13 through 18"}},
    };
    for (const auto& [name, caption] : captions)
        if (auto* label = FindControl<QLabel>(this, QString::fromUtf16(name)))
            label->setText(QString::fromUtf16(from2024 ? caption.second : caption.first));
    for (QWidget* control :
         FindControls(this, {u"lbJTotIncomeTax", u"edTotIncomeTax", u"lbJLine11a", u"edTaxBeforeDeferred", u"lbJ1b",
                             u"ed1120L", u"lbJ1c", u"ed1291", u"lbJ1d", u"ed8978Tax", u"lbJ1e", u"ed197f", u"lbJ1g",
                             u"ed4255q", u"lbJ1z", u"edOthCh1", u"lbJ5f", u"ed8978Cred", u"lbJ11b", u"edQEFDeferred",
                             u"lbJ11c", u"edLIFODeferred", u"lbJ20c", u"edCh3Withheld"}))
        ControlVisible(control, from2024);
    // Line 16 is no subtotal from 2024, and line 20c is no longer reserved.
    for (QWidget* control : FindControls(this, {u"SEdit20", u"lb8827R", u"SEdit2"}))
        ControlVisible(control, !from2024);
}

// After the recalculation, the annualize box's visibility is checked again, because its inputs may
// have changed.
void TFm1120SchJ::Recalculate(QObject*)
{
    RecalcCorpReturn();
    SetAnnualizeIncome();
}

// For example, a short-year start of "01/01/24" becomes "010124" and counts as set, while "/ /"
// trims to nothing. The box shows only with a short year set, no controlled group and a personal
// service corporation answer other than "Y".
void TFm1120SchJ::SetAnnualizeIncome()
{
    if (!DmCClc || !cbAnnualize)
        return;
    QString shortYear = DmCClc->ceShortYearBegin->Text();
    shortYear.remove(u'/');
    // Uses the check box once it is built, and the stored element before that.
    const bool controlled = cbCtrlGrp ? cbCtrlGrp->isChecked() : DmCClc->cePg3JCtrlGrp->AsBoolean();
    ControlVisible(cbAnnualize, !shortYear.trimmed().isEmpty() && !controlled
                                    && DmCClc->cePg1PersServiceCorp->Text() != u"Y"_s);
}

// The annualize visibility is checked first, then the return is recalculated. The Schedule O
// button follows the stored box after that recalculation.
void TFm1120SchJ::cbCtrlGrpClick()
{
    SetAnnualizeIncome();
    RecalcCorpReturn();
    if (!DmCClc)
        return;
    const bool controlled = DmCClc->cePg3JCtrlGrp->AsBoolean();
    ControlVisible(sbSchO, controlled);
    if (controlled != IsCtrlGroup) {
        // Schedule O comes into the forms menu or leaves it.
        if (AReturn1120)
            AReturn1120->RedoFormsMenuWhenPagesChange();
        // Flipping the flag equals storing controlled, because this branch runs only when the two
        // differ.
        IsCtrlGroup = !IsCtrlGroup;
    }
}

// The line takes focus before the dialog opens. When the dialog closes, the return is recalculated
// and the page redrawn, so figures the dialog changed show at once.
void TFm1120SchJ::ShowCreditDialog(const QString& className, const QString& lineEdit)
{
    // The line keeps the focus, so that the preparer is back on it afterwards.
    if (QWidget* line = lineEdit.isEmpty() ? nullptr : FindControl<QWidget>(this, lineEdit))
        line->setFocus(Qt::OtherFocusReason);
    ShowRegisteredDialog(className, nullptr, window());
    Recalculate(this);
    ForceUpdate();
}

void TFm1120SchJ::SpeedButton3Click() { ShowCreditDialog(u"TFmDg8827"_s, u"SEdit10"_s); }

void TFm1120SchJ::GoToEstTaxPaidClick() { ShowCreditDialog(u"TFmDg2220EstTax"_s, QString()); }

bool TFm1120SchJ::Form2439Dialog()
{
    // Both conditions are needed: the data module for the form and a registered dialog class to
    // open.
    return Dm2439 && ClassRegistered(u"TFmDg2439"_s);
}

void TFm1120SchJ::sb2439Click()
{
    // The line is the preparer's own entry while there is no Form 2439 to open.
    if (ed2439->isReadOnly())
        ShowCreditDialog(u"TFmDg2439"_s, ed2439->objectName());
}

void TFm1120SchJ::SpeedButton5Click()
{
    // There is no grid to edit without the corporate data module.
    if (!DmCClc)
        return;
    TGridDialog dialog(this);
    dialog.SetCaption(u"Other Refundable Credits"_s);
    dialog.SetDialogClass(u"TFmDgSimpleReg"_s);
    dialog.SetEdit(FindControl<TSEdit>(this, u"SEdit30"_s));
    dialog.SetDataModule(DmCClc);
    // Each change in the grid recalculates every schedule, then the whole return, so SEdit30 and
    // the totals follow. This is skipped if the data module has gone.
    dialog.SetRecalc([](QObject* sender) {
        if (!DmCClc)
            return;
        DmCClc->CalculateAllSchedules(sender);
        DmCClc->RecalcAll();
    });
    dialog.ShowGridDialog(DmCClc->csSchJRefundable);
    ForceUpdate();
}

// Each subclass only fixes the layout number the base constructor builds from, and its own object
// name.
TFm1120SchJ_20::TFm1120SchJ_20(QWidget* parent) : TFm1120SchJ(parent, 20) { setObjectName(u"TFm1120SchJ_20"_s); }
TFm1120SchJ_21::TFm1120SchJ_21(QWidget* parent) : TFm1120SchJ(parent, 21) { setObjectName(u"TFm1120SchJ_21"_s); }
TFm1120SchJ_23::TFm1120SchJ_23(QWidget* parent) : TFm1120SchJ(parent, 23) { setObjectName(u"TFm1120SchJ_23"_s); }
