/*
 * Edits one row of the extension schedule, the row keyed by the program and its extension ID, as a
 * page of bound controls plus a payment panel that appears only for some return types. The
 * constructor builds the controls; `PageTurn` fills the type list and title, then `Setup` finds or
 * adds the row and binds each control to its field through `Fields`. After that, `EnableEdits`
 * decides what the preparer may change. `Recalculate` reruns the calculations and re-enables the
 * controls when the return code has changed since `CurrExtCode` was stored. `DoDeactivate` drops a
 * row holding no entries, after unbinding the controls from it.
 */
#include "modules/exempt/pages/Fm8868_16.h"

#include "host/fedforms/FedPrint.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/Fm990EZ1_10.h"
#include "modules/exempt/pages/GenInfoCommon.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QFont>
#include <QGridLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name, so the host can create this page from that string.
const TVelmoClass RegisteredFm8868_16(u"TFm8868_16", [](QWidget* parent) -> QWidget* { return new TFm8868_16(parent); });

// The payment part shows for the returns whose extension carries a
// tentative tax: the 990-BL, 990-PF, the three 990-T filers, 1041-A, 4720
// and 6069.
const QString kPaymentCodes = u"$02$04$05$06$07$08$09$11$"_s;

// Fields of the row the module or the page itself fills: a row holding
// nothing else holds nothing the preparer entered.
const QStringList kNotEntered = {u"ID"_s,         u"ExtType"_s,  u"TentTaxClc"_s, u"TentTax"_s,
                                 u"PriorOverpayClc"_s, u"PriorOverpay"_s, u"EstTaxClc"_s, u"EstTax"_s,
                                 u"CreditsClc"_s, u"Credits"_s,  u"BalDueClc"_s,  u"BalDue"_s};

// `font()` hands back a copy, so the changed copy has to be set back on the widget for the weight
// to take effect.
void SetBold(QWidget* control, bool bold)
{
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

// Binds the amount to a member only when one is given; the payment amounts are passed no member
// and are later looked up by object name.
TControlDef Money(const QString& name, TSEdit** member = nullptr)
{
    TControlDef def = Amount(name);
    if (member)
        def.To(member);
    return def;
}

}  // namespace

TFm8868_16::TFm8868_16(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm8868_16"_s);
    setWindowTitle(u"TFm8868_16"_s);
    HelpContext = 22;
    InsContext = 9055;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);

    // Both answers belong to the `FileIt` group and both run `cbFileYClick`, so either answer
    // re-runs the enabling of the page.
    auto file = YesNo(u"cbFileY"_s, u"cbFileN"_s, QString());
    file[0].Group(u"FileIt"_s).To(&cbFileY).Click([this](TQoCheckBox*) { cbFileYClick(); });
    file[1].Group(u"FileIt"_s).To(&cbFileN).Click([this](TQoCheckBox*) { cbFileYClick(); });
    // One exit handler serves both the phone and fax edits; `SEdit28Exit` tells them apart by
    // comparing the pointer.
    const auto phone = [this](TSEdit* edit) { SEdit28Exit(edit); };

    BuildPage(this, Page(u"Form 8868"_s, {
        Section(QString(), {
            Row({Label(u"lbTitle"_s).To(&lbTitle), Label(u"lbYear"_s).To(&lbYear)}),
            EZPage::Line(u"File this extension?"_s, file),
            Row({Check(u"cbPrinted"_s, QString(),
                       u"Part I Extension has been printed and saved.  Uncheck this box to recalculate extension."_s)
                     .To(&cbPrinted)
                     .Click([this](TQoCheckBox*) { cbFileYClick(); })}),
            EZPage::Line(u"Type of return extended:"_s, {Combo(u"cmExtType"_s, QString(), {}).Chars(30).DropWidth(260).To(&cmExtType)}),
            Row({Button(u"bbAttach"_s, u"Attach PDF(s)"_s)
                     .WithHint(u"Attach a pdf file to this extension"_s)
                     .To(&bbAttach)
                     .Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { bbAttachClick(); }); })}),
        }),
        Section(u"Part I  Automatic 6-Month Extension"_s, {
            EZPage::Line(u"The books are in the care of:"_s,
                {Combo(u"cmBusName"_s, QString(), EZPage::NameKinds()).To(&cmBusName),
                 Edit(u"SEdit26"_s).Length(30).To(&SEdit26)}),
            EZPage::Line(u"    Address"_s, {Edit(u"SEdit50"_s).Length(30).To(&SEdit50)}),
            EZPage::Line(u"    City, state, ZIP"_s,
                {Edit(u"SEdit49"_s).Length(22).To(&SEdit49),
                 StateCombo(u"cmState1"_s, QString()).To(&cmState1).Change([this](TQoComboBox* c) {
                     // A state value of OC is what this page, `Setup` and `EnableEdits` treat as a
                     // foreign address: it shows the foreign address button and disables the ZIP.
                     ShowForeignCountry(c->Value() == u"OC"_s);
                 }),
                 Edit(u"edZip"_s).Mask(u"99999-9999"_s).To(&edZip).Exit([this](TSEdit* e) { edZipExit(e); }),
                 Speed(u"sbForeign"_s, u"Foreign address"_s).Hidden().To(&sbForeign).Pressed([this](QAbstractButton*) { GenInfo::Guarded(this, [this] { sbForeignClick(); }); })}),
            EZPage::Line(u"    Telephone No."_s,
                {Edit(u"SEdit28"_s).Mask(PhoneMask()).To(&SEdit28).Exit(phone), Label(u"lbFax"_s, u"Fax No."_s),
                 Edit(u"SEdit30"_s).Mask(PhoneMask()).To(&SEdit30).Exit(phone)}),
            Row({Check(u"cbForeign"_s, QString(),
                       u"Check here if the organization does not have an office or place of business in the U.S."_s)
                     .To(&cbForeign)}),
            EZPage::Line(u"    Group Exemption Number (GEN), if a group return"_s,
                {Edit(u"SEdit2"_s).Type(ftOrdinal).Length(4).To(&SEdit2)}),
            EZPage::Line(u"    Names and EINs of the members the extension is for"_s,
                {Edit(u"SEdit51"_s).Display().Chars(10).To(&SEdit51).Detail(u"sbFEIN1"_s).EnterDetail(
                    [this](TSEdit*) { sbFEIN1Click(); })}),
            EZPage::Line(u"1   I request an automatic 6-month extension of time until"_s,
                {Date(u"SEdit11"_s).To(&SEdit11).Exit([this](TSEdit* e) { extDateExit(e); })}),
            EZPage::Line(u"    to file the return of the organization named above, for:"_s,
                {Label(u"lbCalendar"_s, u"X"_s).To(&lbCalendar), Label(u"lbCalYear"_s, u"calendar year"_s),
                 Edit(u"SEdit4"_s).Display().Length(4).Chars(5).To(&SEdit4)}),
            EZPage::Line(u"    or"_s, {Label(u"lbTYBegin"_s, u"X"_s).To(&lbTYBegin), Label(u"lbBegin"_s, u"tax year beginning"_s),
                              Date(u"SEdit3"_s).Display().To(&SEdit3).Exit([this](TSEdit* e) { FYBeginExit(e); }),
                              Label(u"lbEnding"_s, u"and ending"_s), Date(u"SEdit5"_s).Display().To(&SEdit5)}),
            EZPage::Line(u"2   Tax year of less than 12 months, check reason:"_s,
                {Check(u"cbInitial"_s, QString(), u"Initial return"_s).To(&cbInitial),
                 Check(u"cbFinal"_s, QString(), u"Final return"_s).To(&cbFinal),
                 Check(u"cbChange"_s, QString(), u"Change in accounting period"_s).To(&cbChange)}),
        }),
    }));

    // The payment part is one panel, shown or hidden whole by the type of return.
    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    // Each payment line is a calculated amount (display only), an editable override and the amount
    // used (display only). When no override name is given, a placeholder label takes the override
    // column; only the balance due line does this, so the one `lbNoOverride` label can be found by
    // name.
    const auto line = [](const QString& caption, const QString& calculated, const QString& override_,
                         const QString& used) {
        std::vector<TControlDef> controls{Money(calculated).Display()};
        if (override_.isEmpty())
            controls.push_back(Label(u"lbNoOverride"_s));
        else
            controls.push_back(Money(override_));
        controls.push_back(Money(used).Display());
        return Row(caption, controls);
    };
    BuildPage(Panel2, Page(QString(), {
        Section(u"Payment"_s, {
            Row({Label(u"QoLabel8"_s, u"Calculated"_s).To(&QoLabel8), Label(u"QoLabel10"_s, u"Override"_s).To(&QoLabel10),
                 Label(u"lbUsed"_s, u"Amount used"_s)}),
            line(u"3a  Tentative tax less any nonrefundable credits"_s, u"SEdit47"_s, u"SEdit7"_s, u"SEdit41"_s),
            line(u"3b  Overpayment credited from prior year"_s, u"SEdit42"_s, u"SEdit29"_s, u"SEdit27"_s),
            line(u"     Estimated tax payments"_s, u"SEdit43"_s, u"SEdit31"_s, u"SEdit35"_s),
            line(u"     Refundable credits"_s, u"SEdit45"_s, u"SEdit33"_s, u"SEdit37"_s),
            line(u"3c  Balance due"_s, u"SEdit34"_s, QString(), u"SEdit40"_s),
        }),
    }));
    // The column captions and the empty override of the balance due stand
    // as wide as the amounts under them.
    const int column = FindControl<TSEdit>(Panel2, u"SEdit47"_s)->sizeHint().width();
    // The column width comes from the first calculated amount's size hint, so the captions line up
    // over every amount column.
    for (const char16_t* name : {u"QoLabel8", u"QoLabel10", u"lbUsed", u"lbNoOverride"})
        FindControl<QLabel>(Panel2, QString::fromUtf16(name))->setFixedWidth(column);
    // The panel joins the page only when the page's layout is a grid. It takes the last row, which
    // held the closing stretch, and the stretch moves to the row after it so the panel stays
    // packed under the other sections.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // In place of the stretch that closes the page, which moves below it.
        const int last = grid->rowCount() - 1;
        grid->setRowStretch(last, 0);
        grid->addWidget(Panel2, last, 0, 1, grid->columnCount());
        grid->setRowStretch(last + 1, 1);
    }
    // This button is created by the `Detail` of `SEdit51` rather than stored through `To`, so it
    // is looked up by name.
    sbFEIN1 = FindControl<QAbstractButton>(this, u"sbFEIN1"_s);
    // `textEdited` fires only on the user's edits, not on `setText`, so the members button follows
    // what is typed into the group number.
    connect(SEdit2, &QLineEdit::textEdited, this, [this](const QString& text) { SEdit1Change(text); });
}

void TFm8868_16::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

// Null when the data module is absent; every caller checks the table or row before use.
TCalcSchedule* TFm8868_16::Table() const { return Dm8868 ? Dm8868->so8868 : nullptr; }

bool TFm8868_16::Is990T() const { return Dm8868 && Dm8868->cs8868 && Dm8868->cs8868->GetProg() == u"T"_s; }

// With no schedule set the program is empty, and the key is built from that empty program.
QString TFm8868_16::Key() const
{
    return TDm8868::GetProgAndExtID(Dm8868 && Dm8868->cs8868 ? Dm8868->cs8868->GetProg() : QString());
}

// Gives -1 when there is no data module or no row for this key; callers treat -1 as no row.
int TFm8868_16::ExtRow() const { return Dm8868 && Dm8868->cs8868 ? Dm8868->cs8868->FindProgAndExtPage(Key()) : -1; }

// True only for a row in range whose extension is to be filed and not yet printed. For example,
// FileIt checked with Printed also checked gives false, which locks the page.
bool TFm8868_16::ShouldRecalc(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return false;
    return table->GetSchItem(row, u"FileIt")->AsBoolean() && !table->GetSchItem(row, u"Printed")->AsBoolean();
}

QString TFm8868_16::TwoDigitCode(const QString& extensionType) { return ReturnCode8868(extensionType); }

// Gives an empty code for a missing table or an out-of-range row, and the payment panel then stays
// hidden.
QString TFm8868_16::RowCode(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return QString();
    return TwoDigitCode(table->GetSchItem(row, u"ExtType")->Text());
}

// Pairs each control with its schedule field. `Setup` uses it to bind and `DoDeactivate` to
// unbind. Both yes/no boxes map to `FileIt`, and the payment edits are found by name because they
// have no members.
std::vector<std::pair<QWidget*, QString>> TFm8868_16::Fields() const
{
    const auto edit = [this](const char16_t* name) { return FindControl<QWidget>(this, QString::fromUtf16(name)); };
    return {
        {cbFileY, u"FileIt"_s}, {cbFileN, u"FileIt"_s}, {cbPrinted, u"Printed"_s}, {cmExtType, u"ExtType"_s},
        {cmBusName, u"BooksBus"_s}, {SEdit26, u"Books"_s}, {SEdit50, u"BooksAddress"_s}, {SEdit49, u"BooksCity"_s},
        {cmState1, u"BooksState"_s}, {edZip, u"BooksZip"_s}, {SEdit28, u"TelNo"_s}, {SEdit30, u"FaxNo"_s},
        {cbForeign, u"NoUSAoffice"_s}, {SEdit2, u"GroupNum"_s}, {SEdit11, u"ExtDate"_s},
        {cbInitial, u"InitialRet"_s}, {cbFinal, u"FinalRet"_s}, {cbChange, u"AcctPer"_s},
        {edit(u"SEdit47"), u"TentTaxClc"_s}, {edit(u"SEdit7"), u"TentTaxOvr"_s}, {edit(u"SEdit41"), u"TentTax"_s},
        {edit(u"SEdit42"), u"PriorOverpayClc"_s}, {edit(u"SEdit29"), u"PriorOverpayOvr"_s},
        {edit(u"SEdit27"), u"PriorOverpay"_s}, {edit(u"SEdit43"), u"EstTaxClc"_s}, {edit(u"SEdit31"), u"EstTaxOvr"_s},
        {edit(u"SEdit35"), u"EstTax"_s}, {edit(u"SEdit45"), u"CreditsClc"_s}, {edit(u"SEdit33"), u"CreditsOvr"_s},
        {edit(u"SEdit37"), u"Credits"_s}, {edit(u"SEdit34"), u"BalDueClc"_s}, {edit(u"SEdit40"), u"BalDue"_s},
    };
}

// Gives 14 edits: calculated, override and used for each of the first four lines, then calculated
// and used for the balance due, which has no override.
std::vector<TSEdit*> TFm8868_16::PaymentEdits() const
{
    std::vector<TSEdit*> edits;
    for (const char16_t* name : {u"SEdit47", u"SEdit7", u"SEdit41", u"SEdit42", u"SEdit29", u"SEdit27", u"SEdit43",
                                 u"SEdit31", u"SEdit35", u"SEdit45", u"SEdit33", u"SEdit37", u"SEdit34", u"SEdit40"})
        edits.push_back(FindControl<TSEdit>(Panel2, QString::fromUtf16(name)));
    return edits;
}

void TFm8868_16::PageTurn(QObject* sender)
{
    // The year label shows the return's fiscal year end as entered in the general data.
    lbYear->setText(DmNClc->ceFYEnd->Text());
    QStringList types;
    if (Is990T()) {
        types = {u"Form 990-T - 401(a) or 401(b)"_s, u"Form 990-T - Other Trust"_s, u"Form 990-T - Corporation"_s};
    } else {
        types = {u"Form 990/Form 990-EZ"_s, u"Form 990-BL"_s, u"Form 990-PF"_s, u"Form 1041-A"_s, u"Form 4720"_s,
                 u"Form 4720 - Individual"_s, u"Form 5227"_s, u"Form 6069"_s, u"Form 8870"_s};
        // From return year 2021 on, the 990-BL is not offered.
        if (EZPage::ReturnYear() >= 2021)
            types.removeAll(u"Form 990-BL"_s);
    }
    // The items must be in place before `Setup` calls `UpdateFromElement`, so the stored type can
    // be matched to an entry.
    cmExtType->SetItems(types);
    if (Is990T()) {
        lbTitle->setText(u"Application for Extension of Time to File - Form 990-T"_s);
        // For a 990-T the beginning date is an entry bound to `FYBegin`, so it is neither a result
        // nor bold; for other returns `EnableEdits` makes it a bold result.
        SetFYEndDate(Key());
        // A 990-T's tax year is its own entry.
        SEdit3->SetResult(false);
        SetBold(SEdit3, false);
    } else {
        lbTitle->setText(u"Application for Extension of Time to File - Form 990"_s);
    }
    // `Setup` runs before `EnableEdits` because it may add the row that `EnableEdits` looks up.
    Setup();
    EnableEdits(Key());
    const int row = ExtRow();
    // The short-circuit keeps `Table()` from being dereferenced when there is no row; the member
    // list comes from the row's first embedded schedule.
    TCalcSchedule* groups = row >= 0 && Table()->GetEmbSchCount() > 0 ? Table()->GetEmbSch(row, 0) : nullptr;
    UpdateAttached(groups, SEdit51);
    TPageForm::PageTurn(sender);
}

void TFm8868_16::Setup()
{
    TCalcSchedule* table = Table();
    if (!table)
        return;
    int row = ExtRow();
    // A new row gets only its key, so `DoDeactivate` can delete it again if nothing is entered.
    if (row < 0) {
        row = table->AddRow();
        table->GetSchItem(row, u"ID")->SetText(Key());
    }
    for (const auto& [control, field] : Fields())
        if (auto* bound = dynamic_cast<IBoundControl*>(control))
            bound->SetCalcNm(table->GetSchItem(row, field)->CalcPath());
    // Only a 990-T binds the beginning date; otherwise the edit is unbound and shows the general
    // data's date set by `EnableEdits`.
    SEdit3->SetCalcNm(Is990T() ? table->GetSchItem(row, u"FYBegin")->CalcPath() : QString());

    ICalcElement* type = table->GetSchItem(row, u"ExtType");
    // A stored single form name is folded into the combined list entry, so the combo can match it.
    if (type->Text() == u"Form 990"_s || type->Text() == u"Form 990-EZ"_s)
        type->SetText(u"Form 990/Form 990-EZ"_s);
    // The default type comes from the general data: for a 990-T, a corporation filer gets
    // Corporation; else Other Trust unless the 990-T general type is "401(a) trust" or that module
    // is absent, which gives the 401(a) entry.
    if (type->IsEmpty()) {
        if (!Is990T())
            type->SetText(DmNClc->ceFile990EZ->AsBoolean() ? u"Form 990-EZ"_s : u"Form 990"_s);
        else if (TNDescriptors::TaxedAsACorp())
            type->SetText(u"Form 990-T - Corporation"_s);
        else if (Dm990T && Dm990T->ceGenTType->Text() != u"401(a) trust"_s)
            type->SetText(u"Form 990-T - Other Trust"_s);
        else
            type->SetText(u"Form 990-T - 401(a) or 401(b)"_s);
    }
    cmExtType->UpdateFromElement();
    // Stored so that `Recalculate` can tell when the type's code has changed.
    CurrExtCode = RowCode(row);
    ShowForeignCountry(table->GetSchItem(row, u"BooksState")->Text() == u"OC"_s);
}

// Works on the row found by the given key, not by `ExtRow`, although `PageTurn`, `Recalculate` and
// `cbFileYClick` pass `Key()`.
void TFm8868_16::EnableEdits(const QString& key)
{
    TCalcSchedule* table = Table();
    const int row = Dm8868 && Dm8868->cs8868 ? Dm8868->cs8868->FindProgAndExtPage(key) : -1;
    if (!table || row < 0)
        return;
    const QString code = RowCode(row);
    const bool recalc = ShouldRecalc(row);
    if (recalc)
        EnableFEINButton(table->GetSchItem(row, u"GroupNum")->Text());
    if (recalc && !Is990T()) {
        // A calendar year is taken for codes 08 and 10, or when there is no short-year date and
        // the year end holds 12/31/. For example, a year end of 12/31/2023 with no short-year date
        // puts the return year in `SEdit4` and clears both dates.
        const bool calendar = code == u"08"_s || code == u"10"_s
                              || (DmNClc->ceGenShort->AsDate().isNull() && DmNClc->ceFYEnd->Text().contains(u"12/31/"_s));
        SEdit4->setText(calendar ? GenInfo::ReturnYear4() : QString());
        // The qualified call uses `QLineEdit`'s own `setText` rather than `TSEdit`'s.
        SEdit3->QLineEdit::setText(calendar ? QString() : DmNClc->ceFYBegin->Text());
        SEdit5->setText(calendar ? QString() : DmNClc->ceFYEnd->Text());
        ControlVisible(lbCalendar, calendar);
        ControlVisible(lbTYBegin, !calendar);
        SEdit3->SetResult(true);
        SetBold(SEdit3, true);
    }
    const bool foreign = table->GetSchItem(row, u"BooksState")->Text() == u"OC"_s;
    EnableControls({cmBusName, SEdit26, SEdit50, SEdit49, cmState1, SEdit28, SEdit30, cbForeign, SEdit2, SEdit11,
                    SEdit4, SEdit3, SEdit5, cbInitial, cbFinal, cbChange},
                   recalc);
    // A foreign address has no ZIP code: the foreign address dialog takes it.
    EnableControl(edZip, recalc && !foreign);
    // The member list and its button are enabled only when there is a group number to list members
    // for.
    EnableControls({SEdit51, sbFEIN1}, recalc && !table->GetSchItem(row, u"GroupNum")->IsEmpty());
    // The `$` on each side keeps a code from matching across two neighbours. For example, code 04
    // looks for `$04$` and finds it, while code 40 looks for `$40$` and does not, even though 4
    // and 0 stand side by side in `$04$05$`.
    const bool payment = !code.isEmpty() && kPaymentCodes.contains(u'$' + code + u'$');
    ControlsVisible({QoLabel8, QoLabel10, Panel2}, payment);
    if (payment)
        for (TSEdit* edit : PaymentEdits())
            EnableControl(edit, recalc);
}

void TFm8868_16::EnableFEINButton(const QString& groupNumber)
{
    EnableControls({SEdit51, sbFEIN1}, !groupNumber.trimmed().isEmpty());
}

// The year counts as fiscal when the row's own `FYBegin` is a valid date or the general year end
// is not 12/31. Only one of `SEdit4` and `SEdit5` then holds text, and the X labels follow
// whichever does.
void TFm8868_16::SetFYEndDate(const QString& key)
{
    TCalcSchedule* table = Table();
    const int row = Dm8868 && Dm8868->cs8868 ? Dm8868->cs8868->FindProgAndExtPage(key) : -1;
    const bool fiscal = (table && row >= 0 && table->GetSchItem(row, u"FYBegin")->AsDate().isValid())
                        || !DmNClc->ceFYEnd->Text().contains(u"12/31/"_s);
    SEdit5->setText(fiscal ? DmNClc->ceFYEnd->Text() : QString());
    SEdit4->setText(fiscal ? QString() : GenInfo::ReturnYear4());
    ControlVisible(lbCalendar, !SEdit4->text().isEmpty());
    ControlVisible(lbTYBegin, !SEdit5->text().isEmpty());
}

void TFm8868_16::ShowForeignCountry(bool foreign)
{
    ControlVisible(sbForeign, foreign);
    EnableControl(edZip, !foreign);
}

// A 990-T reruns every calculation; other returns rerun only the extension schedules.
void TFm8868_16::Recalculate(QObject*)
{
    if (Is990T())
        DmNClc->RecalcAll();
    else if (Dm8868 && Dm8868->cs8868)
        Dm8868->cs8868->CalculateAllSchedules(nullptr);
    const int row = ExtRow();
    if (row < 0) {
        // With no row there is nothing to show, so the type combo is left without a selection.
        cmExtType->setCurrentIndex(-1);
        return;
    }
    const QString code = RowCode(row);
    // Re-enabling only on a code change lets the payment panel appear or hide as the type changes,
    // without redoing the enabling on every recalculation.
    if (code != CurrExtCode) {
        EnableEdits(Key());
        CurrExtCode = code;
    }
}

void TFm8868_16::DoDeactivate()
{
    TCalcSchedule* table = Table();
    const int row = ExtRow();
    // The row is kept if any field outside `kNotEntered` holds a value.
    if (!table || row < 0 || !table->EmptyRecord(row, kNotEntered))
        return;
    // The controls let go of the row before it goes.
    for (const auto& [control, field] : Fields())
        if (auto* bound = dynamic_cast<IBoundControl*>(control))
            bound->SetCalcNm(QString());
    SEdit3->SetCalcNm(QString());
    table->DeleteRecord(row);
}

void TFm8868_16::cbFileYClick()
{
    TCalcSchedule* table = Table();
    const int row = ExtRow();
    // Clearing the date while filing and not yet printed lets the recalculation fill it afresh.
    if (table && row >= 0 && cbFileY->isChecked() && !cbPrinted->isChecked()) {
        table->GetSchItem(row, u"ExtDate")->SetText(QString());
        // Line 1 shows at once the date the return is extended to.
        Recalculate(this);
    }
    // Runs in every case, so the date edit and the enabling follow the check boxes even when
    // nothing was recalculated.
    SEdit11->UpdateFromElement();
    EnableEdits(Key());
}

void TFm8868_16::SEdit1Change(const QString& text) { EnableFEINButton(text); }

void TFm8868_16::extDateExit(TSEdit* edit)
{
    // A date that is blank apart from its slashes is accepted, and the field is left empty.
    if (edit->text().remove(u'/').trimmed().isEmpty())
        return;
    if (!edit->ValidDate())
        Abort();
    const QDate yearEnd = DmNClc->ceFYEnd->AsDate();
    // The extended date may not fall before the year end. For example, with a year end of
    // 12/31/2023, an entry of 11/15/2023 is refused and focus returns to the edit.
    if (yearEnd.isValid() && edit->GetAsDate() < yearEnd) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Date must be after Year End Date"_s);
    }
}

void TFm8868_16::FYBeginExit(TSEdit* edit)
{
    // Only a 990-T's beginning date is an entry; for other returns it is a display and this check
    // does not apply.
    if (!Is990T())
        return;
    if (edit->text().remove(u'/').trimmed().isEmpty())
        return;
    if (!edit->ValidDate())
        Abort();
    const QDate yearBegin = DmNClc->ceFYBegin->AsDate();
    // Allows up to ten days before the general beginning date. For example, with 01/01/2023, the
    // entry 12/25/2022 passes and 12/20/2022 is refused.
    if (yearBegin.isValid() && edit->GetAsDate() < yearBegin.addDays(-10)) {
        edit->ResumeFocus();
        throw EInvalidEntry(u"Date should be after beginning of the year("_s + DmNClc->ceFYBegin->Text() + u")"_s);
    }
    // A changed beginning date can turn the year from calendar to fiscal, so the ending date and X
    // labels are set again.
    SetFYEndDate(Key());
}

void TFm8868_16::SEdit28Exit(TSEdit* edit)
{
    // The mask check is given "Phone" or "Fax" by which edit has lost focus.
    if (!MaskMatches(edit, edit == SEdit28 ? u"Phone"_s : u"Fax"_s))
        Abort();
}

void TFm8868_16::edZipExit(TSEdit* edit)
{
    if (!GoodZip(edit))
        Abort();
}

void TFm8868_16::sbFEIN1Click()
{
    TCalcSchedule* table = Table();
    const int row = ExtRow();
    if (!table || row < 0)
        return;
    // Only a schedule that embeds the members list can be edited here; otherwise the click raises
    // an error.
    if (table->GetEmbSchCount() == 0)
        throw Exception(u"This extension keeps no list of group members"_s);
    TCalcSchedule* groups = table->GetEmbSch(row, 0);
    TGridDialog dialog(this);
    dialog.SetCaption(u"Name and EIN of groups to be included in extension"_s);
    dialog.SetDialogClass(u"TFmDgNameFEIN"_s);
    dialog.SetEdit(SEdit51);
    // The dialog edits the row's members in place, and the summary in `SEdit51` is refreshed from
    // them afterwards.
    dialog.ShowGridDialog(groups);
    UpdateAttached(groups, SEdit51);
}

void TFm8868_16::sbForeignClick()
{
    TCalcSchedule* table = Table();
    const int row = ExtRow();
    if (!table || row < 0)
        return;
    // The dialog writes the city, province, country and foreign postal code straight into the
    // row's fields.
    GetForeignAddress(table->GetSchItem(row, u"BooksCity"), table->GetSchItem(row, u"BooksProvince"),
                      table->GetSchItem(row, u"BooksCountry"), table->GetSchItem(row, u"BooksForZip"), this);
}

void TFm8868_16::bbAttachClick()
{
    // The e-file of the extension sends the documents kept under "8868".
    ShowPdfAttachments(this, u"8868"_s);
}
