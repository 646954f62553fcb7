/*
 * A dialog that asks which line, country or code, and category or sourcing method a new record
 * belongs to. TRequiredInfo::SetDlgType turns the dialog type into the set of boxes asked for. On
 * show, each box's row is shown or hidden, and the line and category lists are filled. Every
 * change of a choice runs EnableEdits, which greys out the rival choice (country against code,
 * category against source) and hides the category and source boxes on fixed-source deduction
 * lines. OK and a close both check LineEntryComplete, and only a result that saves has
 * SetFormResults write the choices into ReqInfo.
 */
#include "modules/foreign/k2/DgK2NewRec.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/k2/K2Common.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The leading empty entry is a blank choice, so a code can be taken back by picking it as well as
// by the clear key.
QStringList NewRec_Codes()
{
    return {QString(), u"B2G"_s, u"G2B"_s, u"HTKO"_s, u"NOL"_s, u"RIC"_s, u"Sec 863b"_s, u"Sec 965"_s, u"Sec 951A"_s};
}

// The line number of a line item "12-Net long-term capital gain": what
// stands before the first "-", none when the "-" is missing or first.
QString NewRec_LineNumberOf(const QString& item)
{
    const qsizetype dash = item.indexOf(u'-');
    // For "12-Net long-term capital gain" the dash is at 2, giving "12". Both indexOf's -1 (no
    // dash) and a dash at 0 give an empty number.
    return dash <= 0 ? QString() : item.left(dash).trimmed();
}

// U.S.-source amounts go in the form's U.S. column under the country code
// "US", which the IRS's list of foreign countries lacks.
const QString NewRec_USSource = u"U.S. source"_s;
const QString NewRec_USCountry = u"US"_s;

QStringList NewRec_Countries() { return AllCountryCodes(); }

// Sourcing by the owners is stored as "Sourced by SH" whatever the client
// type, so files stay readable; a partnership's preparer reads it as the
// partners'.
const QString NewRec_SourcedByOwners = u"Sourced by SH"_s;
// Maps the stored text to the text the boxes show; any other text passes unchanged. NewRec_Stored
// undoes it.
QString NewRec_Shown(const QString& stored)
{
    return stored == NewRec_SourcedByOwners ? K2::ByClientType(u"Sourced by ptnr"_s, NewRec_SourcedByOwners) : stored;
}
// The caption of a line whose source is fixed: the owners' sourcing names
// itself ("Sourced by ptnr"), where "Sourced: Sourced by ptnr" would say it twice.
QString NewRec_FixedSourceCaption(const QString& stored)
{
    const QString shown = NewRec_Shown(stored);
    // For "U.S. source" this gives "Sourced: U.S. source".
    return shown.startsWith(u"Sourced"_s) ? shown : u"Sourced: "_s + shown;
}
QString NewRec_Stored(const QString& shown)
{
    // Compares against the shown form of the owners' sourcing, whatever the client type makes it,
    // so the caption shown maps back to the one stored text.
    return shown == NewRec_Shown(NewRec_SourcedByOwners) ? NewRec_SourcedByOwners : shown;
}

// ShowEntryRequired picks among these by dialog type and by whether a line is chosen.
const QString NewRec_MsgCategory =
    u"This line must be associated with a category or sourcing method to be passed out correctly"_s;
const QString NewRec_MsgLine = u"Please enter the line and the associated information"_s;
const QString NewRec_MsgCountryAndCategory =
    u"All items for this line must be associated with (1) a country or an 1118 code and (2) a category or sourcing method to be passed out correctly"_s;

}  // namespace

// Each type maps to a bit set with one bit per TEditType (bit n is 1 << n). An unknown type asks
// for no box, and LineEntryComplete then never lets OK through.
void TRequiredInfo::SetDlgType(const QString& value)
{
    DlgType = value;
    const auto bit = [](TEditType type) { return TEditTypes(1u << type); };
    // For example, "Deducs" asks for line, category and source, but no country or code.
    if (value == u"Deducs"_s)
        EditTypes = bit(etLine) | bit(etCategory) | bit(etSource);
    else if (value == u"Income"_s)
        EditTypes = bit(etLine) | bit(etCountry) | bit(etCode) | bit(etCategory) | bit(etSource);
    else if (value == u"OilNGas"_s)
        EditTypes = bit(etCountry) | bit(etCode) | bit(etCategory);
    else if (value == u"OthDed"_s || value == u"RcptsBySIC"_s)
        EditTypes = bit(etCategory) | bit(etSource);
    else if (value == u"OthInc"_s)
        EditTypes = bit(etCountry) | bit(etCode) | bit(etCategory) | bit(etSource);
    else
        EditTypes = 0;
}

// The dialog owns ReqInfo. The opener fills its type before showing and reads the answers from it
// after closing.
TFmDgK2NewRec::TFmDgK2NewRec(QWidget* parent) : TQoDialog(parent), ReqInfo(std::make_unique<TRequiredInfo>())
{
    setObjectName(u"TFmDgK2NewRec"_s);
    HelpContext = 21099;
    // The boxes hold no element: the answers stay in the dialog until the
    // opener reads ReqInfo.
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row(u"Line:"_s, {Combo(u"cmLine"_s, QString(), {}).To(&cmLine)}).Named(u"lbLine"_s),
            Row(u"Country:"_s, {Combo(u"cmCountry"_s, QString(), NewRec_Countries()).Mapped().To(&cmCountry)})
                .Named(u"lbCountry"_s),
            Row(u"or Code"_s, {Combo(u"cmCode"_s, QString(), NewRec_Codes()).To(&cmCode)}).Named(u"lbCode"_s),
            Row(u"Category:"_s, {Combo(u"cmCategory"_s, QString(), {}).To(&cmCategory)}).Named(u"lbCategory"_s),
            Row(u"or Sourced:"_s, {Combo(u"cmSrc"_s, QString(), {QString(), NewRec_USSource, NewRec_Shown(NewRec_SourcedByOwners)})
                                      .To(&cmSrc)})
                .Named(u"lbSrc"_s),
        }),
        Section(QString(), {
            Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { bbOKClick(); }),
                 Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { bbCancelClick(); })}),
        }),
    }));
    // The labels are found by the names given to their rows, so QoDialogShow and EnableEdits can
    // hide or grey each label together with its box.
    lbLine = findChild<QLabel*>(u"lbLine"_s);
    lbCountry = findChild<QLabel*>(u"lbCountry"_s);
    lbCode = findChild<QLabel*>(u"lbCode"_s);
    lbCategory = findChild<QLabel*>(u"lbCategory"_s);
    lbSrc = findChild<QLabel*>(u"lbSrc"_s);

    cmLine->SetDisplayWidth(40);
    cmCountry->SetDisplayWidth(30);
    cmCategory->SetDisplayWidth(16);
    // Every change of a choice, by the mouse, the keys or the clear key,
    // decides again what may still be chosen.
    const auto changed = [this](TQoComboBox* box, void (TFmDgK2NewRec::*handler)()) {
        // Hooked to currentIndexChanged rather than to user picks alone, so the changes the
        // handlers make themselves (clearing the category, setting the country) also rerun the
        // handlers.
        QObject::connect(box, &QComboBox::currentIndexChanged, this, [this, handler] { (this->*handler)(); });
    };
    changed(cmLine, &TFmDgK2NewRec::EnableEdits);
    changed(cmCountry, &TFmDgK2NewRec::cmCountryChange);
    changed(cmCode, &TFmDgK2NewRec::cmCodeChange);
    changed(cmCategory, &TFmDgK2NewRec::cmCategoryChange);
    changed(cmSrc, &TFmDgK2NewRec::cmSrcChange);
    // The list is widened as it opens. Closing it reruns EnableEdits.
    cmLine->OnDropDown = [this](TQoComboBox*) { cmLineDropDown(); };
    cmLine->OnCloseUp = [this](TQoComboBox*) { cmLineCloseUp(); };
    for (TQoComboBox* box : {cmCountry, cmCode, cmCategory, cmSrc})
        box->OnKeyPress = [](TQoComboBox* self, QKeyEvent* key) {
            // Delete or Backspace clears the box to no selection (-1), which fires its change
            // handler like any pick. The line box is left out, so a chosen line can be changed but
            // not cleared.
            if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)
                self->setCurrentIndex(-1);
        };
}

TFmDgK2NewRec::~TFmDgK2NewRec() = default;

void TFmDgK2NewRec::QoDialogShow()
{
    // ReqInfo is read as it stands at showing, so its type and any line number must be set before
    // the dialog is shown.
    TQoDialog::QoDialogShow();
    const TRequiredInfo& info = *ReqInfo;
    const auto show = [](QWidget* label, QWidget* box, bool visible) {
        label->setVisible(visible);
        box->setVisible(visible);
    };
    show(lbLine, cmLine, info.Has(etLine));
    if (info.Has(etLine))
        InitializeLineCombo();
    show(lbCountry, cmCountry, info.Has(etCountry));
    show(lbCode, cmCode, info.Has(etCode));
    // For oil and gas, the code list is narrowed to a blank choice and "Sec 863b".
    if (info.DlgType == u"OilNGas"_s)
        cmCode->SetItems({QString(), u"Sec 863b"_s});
    show(lbCategory, cmCategory, info.Has(etCategory));
    if (info.Has(etCategory))
        InitializeCategoryCombo();
    show(lbSrc, cmSrc, info.Has(etSource));
    EnableEdits();
    // Hidden rows change the space the dialog needs, so it is resized after them.
    adjustSize();
}

void TFmDgK2NewRec::InitializeLineCombo()
{
    QStringList items;
    const auto add = [&items](const QString& number) {
        items << number + u"-"_s + TTransferToK2::GetLineDescription(number);
    };
    if (ReqInfo->DlgType == u"Deducs"_s) {
        for (const QString& id : TTransferK2Deducs::K2Ded_LineID)
            if (id != u"RandEExp"_s)
                add(TTransferToK2::GetLineNumber(id));
    } else if (ReqInfo->DlgType == u"Income"_s) {
        // Line 9 and the reserved lines take nothing; guaranteed payments
        // (line 5) are a partnership's alone.
        const QString left = K2::IsSCorp() ? u"$5$9$20$"_s : u"$9$20$21$"_s;
        for (int line = 1; line <= 21; ++line)
            if (!K2::InDollarList(left, QString::number(line)))
                add(QString::number(line));
    } else {
        // The other types have no line list, so the box keeps whatever it holds.
        return;
    }
    cmLine->SetItems(items);
    // The last item whose number matches the stored line is selected. With no stored line or no
    // match, nothing is selected (-1).
    int chosen = -1;
    for (int item = 0; item < items.size() && !ReqInfo->LineNum().isEmpty(); ++item)
        if (NewRec_LineNumberOf(items[item]) == ReqInfo->LineNum().trimmed())
            chosen = item;
    cmLine->setCurrentIndex(chosen);
}

void TFmDgK2NewRec::InitializeCategoryCombo()
{
    const QString type = ReqInfo->DlgType;
    // Without the data module, the list is empty.
    const QStringList entries = DmSchK2 ? DmSchK2->GetAllCategoriesAndCountries(false, true) : QStringList();
    // These two types offer the entries whole, country included.
    if (type == u"RcptsBySIC"_s || type == u"OilNGas"_s) {
        cmCategory->SetItems(entries);
        return;
    }
    if (type != u"Deducs"_s && type != u"Income"_s && type != u"OthDed"_s && type != u"OthInc"_s)
        return;
    // The category without its country: the module writes a country after
    // a tab or a "(", and a category that takes one is offered once.
    QStringList categories;
    for (const QString& entry : entries) {
        // An entry "X\tY" or "X (Y)" gives "X".
        QString category = entry.section(u'\t', 0, 0).section(u'(', 0, 0).trimmed();
        if (Dm1118 && Dm1118->NeedsCatCountry(category))
            category = category.startsWith(u"RBT"_s) ? u"RBT"_s : u"901j"_s;
        if (!category.isEmpty() && !categories.contains(category))
            categories << category;
    }
    cmCategory->SetItems(categories);
}

QString TFmDgK2NewRec::IsDeducSingleCategoryLine() const
{
    const QString number = NewRec_LineNumberOf(cmLine->currentText());
    if (number.isEmpty() || !K2::InDollarList(K2::IsSCorp() ? u"$38$41$42$43$"_s : u"$38$"_s, number))
        return {};
    return number == u"38"_s ? NewRec_SourcedByOwners : NewRec_USSource;
}

bool TFmDgK2NewRec::IsIncomeTotalOnlyLine(const QString& lineNumber) const
{
    // With no line given, the line chosen in the box is tested.
    const QString number = lineNumber.isEmpty() ? NewRec_LineNumberOf(cmLine->currentText()) : lineNumber.trimmed();
    return !number.isEmpty() && K2::InDollarList(TclcK2AllIncome::dlTotalsLineOnly, number);
}

void TFmDgK2NewRec::EnableEdits()
{
    const QString type = ReqInfo->DlgType;
    // Country and code are read by their values, category and source by their shown text.
    const bool country = !cmCountry->Value().isEmpty();
    const bool code = !cmCode->Value().isEmpty();
    const bool category = !cmCategory->currentText().isEmpty();
    const bool source = !cmSrc->currentText().isEmpty();
    const auto enable = [](QWidget* label, QWidget* box, bool enabled) {
        label->setEnabled(enabled);
        box->setEnabled(enabled);
    };
    const auto categoryAndSource = [&] {
        const QString fixed = type == u"Deducs"_s ? IsDeducSingleCategoryLine() : QString();
        // On a fixed line, only the source caption stays, and it states the fixed sourcing instead
        // of offering a box.
        lbCategory->setVisible(fixed.isEmpty());
        cmCategory->setVisible(fixed.isEmpty());
        cmSrc->setVisible(fixed.isEmpty());
        if (!fixed.isEmpty()) {
            lbSrc->setEnabled(true);
            lbSrc->setText(NewRec_FixedSourceCaption(fixed));
            return;
        }
        lbSrc->setText(u"or Sourced:"_s);
        // A category chosen greys out the source, and a source greys out the category. With
        // neither chosen, both are open.
        enable(lbCategory, cmCategory, !source);
        enable(lbSrc, cmSrc, !category);
    };
    const auto countryAndCode = [&](bool totalsOnly) {
        // Total-only income lines take neither a country nor a code, so both are greyed out.
        enable(lbCountry, cmCountry, !code && !totalsOnly);
        enable(lbCode, cmCode, !country && !totalsOnly);
    };
    if (type == u"Deducs"_s || type == u"OthDed"_s || type == u"RcptsBySIC"_s) {
        categoryAndSource();
    } else if (type == u"Income"_s) {
        countryAndCode(IsIncomeTotalOnlyLine());
        categoryAndSource();
    } else if (type == u"OilNGas"_s) {
        countryAndCode(false);
        // Oil and gas has no source box, so the category is always open.
        enable(lbCategory, cmCategory, true);
    } else if (type == u"OthInc"_s) {
        countryAndCode(false);
        categoryAndSource();
    }
}

bool TFmDgK2NewRec::LineEntryComplete() const
{
    const QString type = ReqInfo->DlgType;
    const bool line = !NewRec_LineNumberOf(cmLine->currentText()).isEmpty();
    const bool countryOrCode = !cmCountry->Value().isEmpty() || !cmCode->Value().isEmpty();
    const bool category = !cmCategory->currentText().isEmpty();
    const bool categoryOrSource = category || !cmSrc->currentText().isEmpty();
    // On a fixed deduction line, the line alone is enough, since its sourcing is set for it.
    if (type == u"Deducs"_s)
        return line && (!IsDeducSingleCategoryLine().isEmpty() || categoryOrSource);
    if (type == u"Income"_s)
        return line && categoryOrSource && (IsIncomeTotalOnlyLine() || countryOrCode);
    if (type == u"OilNGas"_s)
        return category && countryOrCode;
    if (type == u"OthDed"_s || type == u"RcptsBySIC"_s)
        return categoryOrSource;
    if (type == u"OthInc"_s)
        return categoryOrSource && countryOrCode;
    // An unknown type is never complete.
    return false;
}

void TFmDgK2NewRec::ShowEntryRequired()
{
    const QString type = ReqInfo->DlgType;
    const bool line = !NewRec_LineNumberOf(cmLine->currentText()).isEmpty();
    QString message;
    if (type == u"Deducs"_s)
        message = line ? NewRec_MsgCategory : NewRec_MsgLine;
    else if (type == u"Income"_s)
        message = !line ? NewRec_MsgLine : IsIncomeTotalOnlyLine() ? NewRec_MsgCategory : NewRec_MsgCountryAndCategory;
    else if (type == u"OilNGas"_s)
        message = u"This line must be associated with a category and a country or code to be passed out correctly"_s;
    else if (type == u"OthDed"_s)
        message = NewRec_MsgCategory;
    else if (type == u"OthInc"_s)
        message = NewRec_MsgCountryAndCategory;
    else if (type == u"RcptsBySIC"_s)
        message = u"All items for this line must be associated with a category or sourcing method to be passed out correctly"_s;
    // An unknown type has no message, so its OK refusal passes without a word.
    if (!message.isEmpty())
        F1118::Inform(message);
}

void TFmDgK2NewRec::SetFormResults()
{
    TRequiredInfo& info = *ReqInfo;
    const QString type = info.DlgType;
    const QString category = cmCategory->currentText();
    // A category takes precedence over a source, and a country over a code. The owners' sourcing
    // is saved in its stored form.
    const QString categoryOrSource = category.isEmpty() ? NewRec_Stored(cmSrc->currentText()) : category;
    const QString countryOrCode = cmCountry->Value().isEmpty() ? cmCode->Value() : cmCountry->Value();
    // Each type writes only the fields it asks for; the rest of ReqInfo is left as it was.
    const QString line = NewRec_LineNumberOf(cmLine->currentText());
    if (type == u"Deducs"_s) {
        info.SetLineNum(line);
        const QString fixed = IsDeducSingleCategoryLine();
        // A fixed line saves its fixed sourcing whatever the hidden boxes hold.
        info.SetCategoryOrSrc(fixed.isEmpty() ? categoryOrSource : fixed);
    } else if (type == u"Income"_s) {
        info.SetLineNum(line);
        // Total-only income lines save "N/A" for country or code.
        info.SetCodeOrCountry(IsIncomeTotalOnlyLine() ? u"N/A"_s : countryOrCode);
        info.SetCategoryOrSrc(categoryOrSource);
    } else if (type == u"OilNGas"_s) {
        info.SetCategoryOrSrc(category);
        info.SetCodeOrCountry(countryOrCode);
    } else if (type == u"OthDed"_s || type == u"RcptsBySIC"_s) {
        info.SetCategoryOrSrc(categoryOrSource);
    } else if (type == u"OthInc"_s) {
        info.SetCodeOrCountry(countryOrCode);
        info.SetCategoryOrSrc(categoryOrSource);
    }
}

void TFmDgK2NewRec::bbOKClick()
{
    // An incomplete entry keeps the dialog open and tells what is missing.
    if (!LineEntryComplete()) {
        ShowEntryRequired();
        return;
    }
    OkClick();
}

void TFmDgK2NewRec::bbCancelClick() { CancelClick(); }

void TFmDgK2NewRec::done(int result)
{
    // The flag holds only while the base call runs, and the rollback puts it back after. It is set
    // when the dialog ends unaccepted with no close already under way.
    const QScopedValueRollback byWindow(FClosedByWindow, !Closing() && result != QDialog::Accepted);
    TQoDialog::done(result);
}

void TFmDgK2NewRec::closeEvent(QCloseEvent* event)
{
    // Set for a close of a visible window that is not part of a close already under way, and
    // restored after.
    const QScopedValueRollback byWindow(FClosedByWindow, isVisible() && !Closing());
    TQoDialog::closeEvent(event);
}

void TFmDgK2NewRec::QoDialogCloseQuery(bool& canClose)
{
    canClose = true;
    // Result 2 is the one that saves: QoDialogClose writes the answers only for it.
    if (ResultByte() == 2 && !LineEntryComplete()) {
        // An OK that did not come by the button still needs a whole entry.
        canClose = false;
        // The OK result is dropped, so a later close does not count as an OK.
        SetResultByte(0);
        ShowEntryRequired();
        return;
    }
    // Only a window close with result 1 goes on to ask; any other ending stands.
    if (!FClosedByWindow || ResultByte() != 1)
        return;
    // Closed by the title bar: a whole entry is not thrown away unasked.
    if (LineEntryComplete())
        SetResultByte(MessageDlg(u"Save Information?"_s, TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes ? 2 : 1);
}

void TFmDgK2NewRec::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    // The answers are written after the base close has run, and only for result 2.
    if (ResultByte() == 2)
        SetFormResults();
}

void TFmDgK2NewRec::cmLineDropDown()
{
    // The font of the list view is used when there is one, since that is where the items are
    // drawn.
    const QFontMetrics metrics(cmLine->view() ? cmLine->view()->font() : cmLine->font());
    int widest = cmLine->width();
    for (int item = 0; item < cmLine->count(); ++item)
        widest = std::max(widest, metrics.horizontalAdvance(cmLine->itemText(item)) + 40);
    cmLine->SetDropDownWidth(widest);
}

void TFmDgK2NewRec::cmLineCloseUp() { EnableEdits(); }
// The United States and the U.S. source are one choice: picking either
// picks the other, and leaving one leaves the other.
void TFmDgK2NewRec::cmCountryChange()
{
    const bool us = cmCountry->Value() == NewRec_USCountry;
    // Acts only when the two choices disagree. That way, the change it makes to cmSrc runs
    // cmSrcChange, which finds them agreeing and stops.
    if (ReqInfo->Has(etSource) && us != (cmSrc->currentText() == NewRec_USSource)) {
        if (us)
            cmCategory->setCurrentIndex(-1);
        cmSrc->setCurrentIndex(us ? cmSrc->findText(NewRec_USSource) : -1);
    }
    EnableEdits();
}
void TFmDgK2NewRec::cmCodeChange() { EnableEdits(); }
void TFmDgK2NewRec::cmCategoryChange() { EnableEdits(); }
void TFmDgK2NewRec::cmSrcChange()
{
    // An 1118 code chosen stands in place of a country: it stays.
    const bool us = cmSrc->currentText() == NewRec_USSource;
    // Acts only when the source and the country disagree, so the country it sets, on rerunning
    // cmCountryChange, finds them agreeing.
    if (ReqInfo->Has(etCountry) && cmCode->Value().isEmpty() && us != (cmCountry->Value() == NewRec_USCountry)) {
        if (us)
            cmCountry->SetValue(NewRec_USCountry);
        else
            cmCountry->setCurrentIndex(-1);
    }
    EnableEdits();
}
