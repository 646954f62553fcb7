/*
 * Builds and runs the e-file set-up dialog. The constructor lays out one page whose edits are
 * bound to DmFed elements and are checked on exit against FieldRules. QoDialogCreate parses the
 * set-up text from the dialog's parameter and loads the firm's EFIN and ERO PIN into the client's
 * elements. QoDialogShow shows or hides the sections each kind of return needs. Closing for OK
 * commits the focused entry, checks every shown field, keeps the EFIN and PIN as the firm's and
 * calls the parameter's preparer callback. A refused entry throws EInvalidEntry, which keeps the
 * dialog open.
 */
#include "host/fedforms/efile/EFileSetupDlg.h"

#include "host/app/email/EMailAddress.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/DateFuncs.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The kinds of check Problem makes, one for each rule of FieldRules.
enum class TRule { EFIN, PIN, SSN, Phone, EMail, Date };

struct TFieldRule {
    // The edit's object name, which RuleOf and CheckShownFields find it by.
    const char16_t* Control;
    const char16_t* Field;  // as the row's label names it
    TRule Rule;
};

// The fields with an entry rule, in the dialog's reading order.
constexpr TFieldRule FieldRules[] = {
    {u"edEFIN", u"Firm's EFIN", TRule::EFIN},
    {u"edEROPIN", u"ERO's PIN", TRule::PIN},
    {u"edOfficerPIN", u"Officer's PIN", TRule::PIN},
    {u"edOfficerPhone", u"Officer's telephone", TRule::Phone},
    {u"edOfficerEMail", u"Officer's e-mail", TRule::EMail},
    {u"edSignSSN", u"Signing officer's SSN", TRule::SSN},
    {u"edSignatureDate", u"Date signed", TRule::Date},
    {u"edPrepDate", u"Date prepared", TRule::Date},
    {u"edTaxpayerPIN", u"Taxpayer's PIN", TRule::PIN},
};

const TFieldRule* RuleOf(const QString& control)
{
    // The object name must match exactly. A control with no rule gets none and is never checked.
    for (const TFieldRule& rule : FieldRules)
        if (control == QStringView(rule.Control))
            return &rule;
    return nullptr;
}

QString DigitsOf(const QString& text)
{
    QString digits;
    // Keeps only the digits: "(123) 456-7890" gives "1234567890".
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// Digits and the separators a mask lays in, nothing else.
bool DigitsAndSeparators(const QString& text)
{
    // Any other character fails even when the digit count is right: "12-34-56" passes as an EFIN,
    // "12.3456" does not.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isDigit() || c == u'-' || c == u'(' || c == u')' || c == u' '; });
}

bool HasDigits(const QString& text, int count)
{
    // The count must be exact, so seven digits fail a six-digit rule just as five do.
    return DigitsAndSeparators(text) && DigitsOf(text).size() == count;
}

QString Problem(const TFieldRule& rule, const QString& value)
{
    // Trimmed before every check. Blank text never reaches here, because EntryProblem returns
    // first.
    const QString text = value.trimmed();
    const QString field = QString::fromUtf16(rule.Field);
    switch (rule.Rule) {
    case TRule::EFIN:
        if (!HasDigits(text, 6))
            return u"%1 must be 6 digits"_s.arg(field);
        break;
    case TRule::PIN:
        // A PIN of all zeros is refused though it has five digits.
        if (!HasDigits(text, 5) || DigitsOf(text) == u"00000")
            return u"%1 must be 5 digits, not all zeros"_s.arg(field);
        break;
    case TRule::SSN:
        if (!HasDigits(text, 9))
            return u"%1 must be 9 digits"_s.arg(field);
        break;
    case TRule::Phone:
        if (!HasDigits(text, 10))
            return u"%1 must be 10 digits"_s.arg(field);
        break;
    case TRule::EMail:
        if (!ValidEMailAddress(text))
            return u"%1 is not an e-mail address"_s.arg(field);
        break;
    case TRule::Date:
        // Any text mdyToDateTime cannot turn into a valid date is refused.
        if (!mdyToDateTime(text).isValid())
            return u"%1 must be a date (mm/dd/yyyy)"_s.arg(field);
        break;
    }
    // An empty answer means the value is accepted.
    return {};
}

// A field with nothing in it but the separators of its mask is empty.
bool Blank(const QString& text)
{
    // Slashes count here, unlike in DigitsAndSeparators, because the date masks lay them in: "  /
    // /    " is blank. Empty text is blank as well, so any field may stay empty.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isSpace() || c == u'/' || c == u'-' || c == u'(' || c == u')'; });
}

}  // namespace

TFmDgEFileSetup::TFmDgEFileSetup(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgEFileSetup"_s);
    setWindowTitle(u"E-file Set-up"_s);
    // Every bound path is one of DmFed's elements: "DmFed.ceEFIN" and so on.
    const QString dm = u"DmFed."_s;
    const auto check = [this](TSEdit* edit) {
        // An entry left as it was is not asked again: a value kept from an
        // older file is put right when OK is pressed.
        if (!edit->EntryPending())
            return;
        // The text being typed is checked, not the value the element still holds.
        if (const QString problem = EntryProblem(edit, edit->EntryText()); !problem.isEmpty())
            throw EInvalidEntry(problem);
    };
    const auto pin = [&](const QString& name, const QString& path) {
        // Every PIN edit gets the same five-digit mask and exit check.
        return Edit(name, dm + path).Mask(u"99999"_s).Exit(check);
    };
    // Named gives rows and sections the object names that ShowFieldsOfTheReturn and
    // CheckShownFields look them up by.
    BuildPage(this, QuestionsAbove(Page(u"E-file Set-up"_s, {
        Section(u"Return"_s, {
            Row(u"Return:"_s, {Label(u"lbReturn"_s).To(&lbReturn)}),
            Row({Check(u"cbEFileIt"_s, dm + u"ceEFileIt"_s, u"E-file this return"_s).To(&cbEFileIt)}),
        }),
        Section(u"Electronic return originator"_s, {
            Row(u"Firm's EFIN:"_s, {Edit(u"edEFIN"_s, dm + u"ceEFIN"_s).Mask(u"999999"_s).Exit(check).To(&edEFIN)}),
            Row(u"ERO's PIN:"_s, {pin(u"edEROPIN"_s, u"ceEFEROPIN"_s).To(&edEROPIN)}),
        }),
        Section(u"Officer"_s, {
            Row(u"First name:"_s, {Edit(u"edOfficerFirst"_s, dm + u"ceEFOfficerFirst"_s).Length(35)
                                       .To(&edOfficerFirst)}).Named(u"lbOfficerFirst"_s),
            Row(u"Last name:"_s, {Edit(u"edOfficerLast"_s, dm + u"ceEFOfficerLast"_s).Length(35)
                                      .To(&edOfficerLast)}).Named(u"lbOfficerLast"_s),
            Row(u"Title:"_s, {Edit(u"edOfficerTitle"_s, dm + u"ceEFOfficerTitle"_s).Length(35)
                                  .To(&edOfficerTitle)}).Named(u"lbOfficerTitle"_s),
            Row(u"Officer's PIN:"_s, {pin(u"edOfficerPIN"_s, u"ceEFOfficerPIN"_s).To(&edOfficerPIN)})
                .Named(u"lbOfficerPIN"_s),
            Row(u"Officer's telephone:"_s, {Edit(u"edOfficerPhone"_s, dm + u"ceEFOfficerPhone"_s)
                                                .Mask(PhoneMask()).Exit(check).To(&edOfficerPhone)})
                .Named(u"lbOfficerPhone"_s),
            Row(u"Officer's e-mail:"_s, {Edit(u"edOfficerEMail"_s, dm + u"ceEFOfficerEMail"_s).Length(75)
                                             .Exit(check).To(&edOfficerEMail)}).Named(u"lbOfficerEMail"_s),
            Row({Check(u"cbEROEntersPIN"_s, dm + u"ceEFSignatureOption"_s,
                       u"The officer authorizes the ERO to enter the officer's PIN"_s).To(&cbEROEntersPIN)}),
        }).Named(u"lbOfficer"_s),
        Section(u"Signing officer, when another officer signs"_s, {
            Row(u"First name:"_s, {Edit(u"edSignFirst"_s, dm + u"ceEFSignFirst"_s).Length(35).To(&edSignFirst)})
                .Named(u"lbSignFirst"_s),
            Row(u"Last name:"_s, {Edit(u"edSignLast"_s, dm + u"ceEFSignLast"_s).Length(35).To(&edSignLast)})
                .Named(u"lbSignLast"_s),
            Row(u"Signing officer's SSN:"_s, {Edit(u"edSignSSN"_s, dm + u"ceEFSignSSN"_s).Mask(u"999-99-9999"_s)
                                                  .Exit(check).To(&edSignSSN)}).Named(u"lbSignSSN"_s),
        }).Named(u"lbSigningOfficer"_s),
        Section(u"Dates"_s, {
            // The year as typed, two digits or four: a four-digit year cut to
            // its first two would sign the return in another century's year.
            Row(u"Date signed:"_s, {Date(u"edSignatureDate"_s, dm + u"ceEFSignatureDate"_s).Mask(u"99/99/9999"_s)
                                        .Exit(check).To(&edSignatureDate)}).Named(u"lbSignatureDate"_s),
            Row(u"Date prepared:"_s, {Date(u"edPrepDate"_s, dm + u"ceEFPrepDate"_s).Mask(u"99/99/9999"_s)
                                         .Exit(check).To(&edPrepDate)}).Named(u"lbPrepDate"_s),
        }).Named(u"lbDates"_s),
        Section(u"IRS"_s, {
            Row(u"Is the IRS's record of the organization's responsible party current?"_s,
                YesNo(u"cbRespPartyY"_s, u"cbRespPartyN"_s, dm + u"ceEFIRSRespParty"_s))
                .Named(u"lbRespParty"_s),
        }).Named(u"lbIRS"_s),
        Section(u"Extension"_s, {
            Row(u"Taxpayer's PIN:"_s, {pin(u"edTaxpayerPIN"_s, u"ceEFTaxpayerPIN"_s).To(&edTaxpayerPIN)})
                .Named(u"lbTaxpayerPIN"_s),
        }).Named(u"lbExtension"_s),
        Section(QString(), {
            Row({Button(u"bbPrint"_s, u"Print authorization"_s).To(&bbPrint)
                     .Pressed([this](QAbstractButton*) { bbPrintClick(); }),
                 Button(u"bbOK"_s, u"OK"_s).To(&bbOK).Pressed([this](QAbstractButton*) { bbOKClick(); }),
                 Button(u"bbCancel"_s, u"Cancel"_s).To(&bbCancel)
                     .Pressed([this](QAbstractButton*) { bbCancelClick(); })}),
        }),
    })));
    // The YesNo pair gets no To, so its two boxes are found by name once the page is built.
    cbRespPartyY = FindControl<TQoCheckBox>(this, u"cbRespPartyY"_s);
    cbRespPartyN = FindControl<TQoCheckBox>(this, u"cbRespPartyN"_s);
}

// Null when the dialog has no parameter or one of another type; every caller checks.
TEFileParamFreeMe* TFmDgEFileSetup::Param() const { return dynamic_cast<TEFileParamFreeMe*>(Parameter()); }

QString TFmDgEFileSetup::EntryProblem(const TSEdit* edit, const QString& text)
{
    // A null edit, an edit without a rule and blank text all have no problem.
    const TFieldRule* rule = edit ? RuleOf(edit->objectName()) : nullptr;
    if (!rule || Blank(text))
        return {};
    return Problem(*rule, text);
}

void TFmDgEFileSetup::QoDialogCreate()
{
    // Both checks throw before the base create runs, so the dialog is not set up without its data.
    if (!DmFed)
        throw Exception(u"The e-file set-up needs the federal forms, which are not loaded"_s);
    const TEFileParamFreeMe* param = Param();
    if (!param)
        throw Exception(u"The e-file set-up was shown without its set-up"_s);
    // FSetup holds the parsed set-up that QoDialogShow, the field visibility and the print button
    // read.
    FSetup = TEFileSetupText::Parse(param->Text);
    TQoDialog::QoDialogCreate();
    // The EFIN and ERO PIN are the firm's, the same for every client: the
    // fields show the firm's (after the save for Cancel, which puts back the
    // client's own as they were) and OK keeps them as the firm's.
    SetIfOther(DmFed->ceEFIN, FirmsOwnEFIN());
    // After the EFIN, the ERO PIN is loaded the same way.
    SetIfOther(DmFed->ceEFEROPIN, FirmsOwnPIN());
}

void TFmDgEFileSetup::SetIfOther(TCalcElement* element, const QString& text)
{
    // Writes only when the trimmed text differs, so an equal value is not written again. A null
    // element is skipped.
    if (element && element->Text().trimmed() != text)
        element->SetText(text);
}

void TFmDgEFileSetup::KeepTheFirmsEFIN()
{
    // The texts go to the firm as the elements hold them, untrimmed.
    KeepFirmsOwnEFIN(DmFed->ceEFIN->Text(), DmFed->ceEFEROPIN->Text());
}

void TFmDgEFileSetup::QoDialogShow()
{
    // Kind "1120" with an EIN gives "Form 1120, EIN " and the number; the preparer follows when
    // known.
    QString described = u"Form "_s + FSetup.ReturnKind();
    if (!FSetup.EIN.isEmpty())
        described += u", EIN "_s + FSetup.EIN;
    if (!FSetup.PreparerSSN.isEmpty())
        described += u", preparer "_s + FSetup.PreparerSSN;
    lbReturn->setText(described);
    // Only a transmitting set-up names the form in the title.
    setWindowTitle(FSetup.Transmitting ? u"E-file Set-up - Transmit Form %1"_s.arg(FSetup.ReturnKind())
                                       : u"E-file Set-up"_s);
    ShowFieldsOfTheReturn();
    // The parameter can name a control to start on; with none, the focus is left as it was.
    if (const TEFileParamFreeMe* param = Param(); param && !param->FocusControl.isEmpty())
        SetFocusControl(param->FocusControl);
}

void TFmDgEFileSetup::ShowFieldsOfTheReturn()
{
    // A name with no widget is skipped.
    const auto show = [this](std::initializer_list<const char16_t*> names, bool visible) {
        for (const char16_t* name : names)
            if (auto* widget = findChild<QWidget*>(QString::fromUtf16(name)))
                widget->setVisible(visible);
    };
    // The officer's fields and the date signed show only for a return with an officer.
    show({u"lbOfficer", u"lbOfficerFirst", u"edOfficerFirst", u"lbOfficerLast", u"edOfficerLast",
          u"lbOfficerTitle", u"edOfficerTitle", u"lbOfficerPIN", u"edOfficerPIN", u"cbEROEntersPIN",
          u"lbSignatureDate", u"edSignatureDate"},
         FSetup.HasOfficer());
    show({u"lbOfficerPhone", u"edOfficerPhone", u"lbOfficerEMail", u"edOfficerEMail"}, FSetup.HasOfficerContact());
    show({u"lbSigningOfficer", u"lbSignFirst", u"edSignFirst", u"lbSignLast", u"edSignLast", u"lbSignSSN",
          u"edSignSSN"},
         FSetup.IsReturnOf990Family());
    // The question came with the returns of 2022; a return whose year is
    // not known yet is taken for the newest.
    const int year = DmFed ? DmFed->ReturnYear : 0;
    // Shown for the 990 family only when the year is 0 (not yet known) or 2022 on: a 2021 return
    // hides the question.
    show({u"lbIRS", u"lbRespParty", u"cbRespPartyY", u"cbRespPartyN"},
         FSetup.IsReturnOf990Family() && (year == 0 || year > 2021));
    // Every return but the 8868 takes a preparation date; the Taxpayer's PIN section shows only
    // for the 8868.
    show({u"lbPrepDate", u"edPrepDate"}, !FSetup.Is8868());
    show({u"lbExtension", u"lbTaxpayerPIN", u"edTaxpayerPIN"}, FSetup.Is8868());
    const TEFileParamFreeMe* param = Param();
    // The print button shows only when the parameter has a print callback.
    bbPrint->setVisible(param && param->PrintAuthorization);
}

void TFmDgEFileSetup::CheckShownFields()
{
    for (const TFieldRule& rule : FieldRules) {
        auto* edit = findChild<TSEdit*>(QString::fromUtf16(rule.Control));
        // Hidden edits and edits with no bound element are skipped, so only the fields of the
        // return shown are checked.
        if (!edit || edit->isHidden() || !edit->Calc())
            continue;
        // The element's text is checked: MakeExit has already committed what was typed.
        if (const QString problem = EntryProblem(edit, edit->Calc()->Text()); !problem.isEmpty()) {
            // The focus moves to the first field that fails, in FieldRules order, before the
            // throw.
            edit->setFocus(Qt::OtherFocusReason);
            throw EInvalidEntry(problem);
        }
    }
}

void TFmDgEFileSetup::QoDialogCloseQuery(bool& canClose)
{
    // Only for this result are entries committed and checked; any other close goes straight to the
    // base query.
    if (ResultByte() == 2) {
        // What is being typed belongs to the set-up before OK keeps it; a
        // refused entry keeps the dialog open with its message.
        Binding().MakeExit();
        // The order matters: the entry is committed so it gets checked, and a throw from the
        // checks stops the EFIN from being kept as the firm's and the callback from running.
        CheckShownFields();
        KeepTheFirmsEFIN();
        if (const TEFileParamFreeMe* param = Param(); param && param->SetPreparerAndFirm)
            param->SetPreparerAndFirm();
    }
    TQoDialog::QoDialogCloseQuery(canClose);
}

void TFmDgEFileSetup::bbPrintClick()
{
    const TEFileParamFreeMe* param = Param();
    if (!param || !param->PrintAuthorization)
        return;
    // Errors are shown here rather than passed on, so the dialog stays open after a refused field
    // or a failed print.
    try {
        Binding().MakeExit();
        CheckShownFields();
        // The authorization page comes from the parsed set-up, so each kind of return prints its
        // own.
        param->PrintAuthorization(FSetup.AuthorizationPageID());
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFmDgEFileSetup::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Return or Enter is handled here, the keypad's included; any other key, or one
    // with another modifier, goes to the base.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        || (event->modifiers() & ~Qt::KeypadModifier)) {
        TQoDialog::keyPressEvent(event);
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    // A focused button is pressed rather than the dialog's default.
    if (auto* button = qobject_cast<QPushButton*>(focused)) {
        button->click();
        return;
    }
    // The edit committed its entry on the key already; one it refused keeps the focus.
    if (auto* edit = dynamic_cast<TSEdit*>(focused); edit && edit->EntryPending())
        return;
    // Otherwise Enter moves to the next field as Tab would.
    focusNextChild();
}
