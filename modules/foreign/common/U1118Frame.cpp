/*
 * Gives the Form 1118 pages and dialogs their shared helpers and the TFm1118Page frame, all
 * working on the global Dm1118 module and TaxApi. The text helpers read the module's corporation
 * and 1118 tables to build list entries and delete prompts. The pick helpers turn the pick
 * dialog's answer into a new schedule row. The list helpers keep a TRkTabbedListBox line-for-line
 * with a TCalcSchedule, so list line n is table row n, and block the list's signals while they
 * change it. The enabling helpers collect controls by kind and enable or disable them, binding or
 * unbinding edits, and report each edit back to its page through DetailShown.
 */
#include "modules/foreign/common/U1118Frame.h"

#include "host/app/BackStack.h"
#include "host/app/Package.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace F1118 {

// The amount is trimmed before formatting. rightJustified does not cut text longer than width; it
// only pads shorter text on the left.
QString rjn(const QString& amount, int width) { return AmountDisplay(amount.trimmed()).rightJustified(width, u' '); }

QString rjn(qint64 amount, int width) { return rjn(QString::number(amount), width); }

int Current1118()
{
    // Answers -1 when the module is not loaded or its current row is outside the table.
    if (!Dm1118)
        return -1;
    const TCalcSchedule* forms = Dm1118->so1118;
    const int row = forms->Current();
    return row >= 0 && row < forms->RowCount() ? row : -1;
}

namespace {

QString CorpCell(int corpRow, QStringView column)
{
    // An index outside the corporations table, such as a negative one, gives an empty string
    // instead of reading a missing row.
    if (!Dm1118 || corpRow < 0 || corpRow >= Dm1118->so1118Corp->RowCount())
        return {};
    return Dm1118->so1118Corp->GetSchItem(corpRow, column)->Text();
}

QString Quoted(const QString& text) { return u"\""_s + text + u"\""_s; }

}  // namespace

QString CorpName(const QString& id) { return Dm1118 ? CorpCell(Dm1118->GetCorpIndex(id), u"Name") : QString(); }

QString CorpCountry(const QString& id) { return Dm1118 ? CorpCell(Dm1118->GetCorpIndex(id), u"Country") : QString(); }

QString CorpIdentification(int corpRow)
{
    QString text;
    // The branch name wins over the QBU name, which wins over the corporation's name. The country
    // is added whichever of them was used. For example, with no branch name and QBU name "Alpha"
    // the text is "QBU: Alpha", then " in " and the country's name.
    if (const QString branch = CorpCell(corpRow, u"QBUBranchName").trimmed(); !branch.isEmpty())
        text = u"QBU Branch: "_s + branch;
    else if (const QString qbu = CorpCell(corpRow, u"QBUName").trimmed(); !qbu.isEmpty())
        text = u"QBU: "_s + qbu;
    else
        text = CorpCell(corpRow, u"Name");
    if (const QString country = CorpCell(corpRow, u"Country").trimmed(); !country.isEmpty())
        text += u" in "_s + CountryCodeToName(country);
    return text;
}

QString RowDescription(TCalcSchedule* rows, int row)
{
    if (!rows || row < 0 || row >= rows->RowCount())
        return {};
    // A row with a single-line code is described by the code alone. Otherwise the corporation's
    // name is quoted and its country's name is not.
    const QString code = rows->GetSchItem(row, u"SingleLineCode")->Text().trimmed();
    if (!code.isEmpty())
        return Quoted(code);
    const QString id = rows->GetSchItem(row, u"CorpID")->Text();
    QString text = Quoted(CorpName(id));
    if (const QString country = CorpCountry(id).trimmed(); !country.isEmpty())
        text += u" in "_s + CountryCodeToName(country);
    return text;
}

QString Form1118Description(int row)
{
    if (!Dm1118 || row < 0 || row >= Dm1118->so1118->RowCount())
        return {};
    TCalcSchedule* forms = Dm1118->so1118;
    const QString category = forms->GetSchItem(row, u"Category")->Text();
    QString text = Quoted(Dm1118->GetLongCategoryName(category));
    const QString country = forms->GetSchItem(row, u"CategoryCountry")->Text().trimmed();
    // The country is added only when the category needs one and a country is set. An empty country
    // leaves just the quoted category name.
    if (Dm1118->NeedsCatCountry(category) && !country.isEmpty())
        text += u" associated with "_s + Quoted(CountryCodeToName(country));
    return text;
}

void Inform(const QString& text) { MessageDlg(text, TMsgDlgType::mtInformation, mbOK); }

bool AskDelete(const QString& text) { return MessageDlg(text, TMsgDlgType::mtWarning, mbOK | mbCancel) == mrOk; }

void CheckDate(TSEdit* edit)
{
    // A null edit passes. Only a present edit that fails the check calls Abort.
    if (edit && !edit->ValidDate())
        Abort();
}

void CheckEIN(TSEdit* edit)
{
    if (edit && !MaskMatches(edit, u"EIN"_s))
        Abort();
}

void CheckTaxYearEnd(TSEdit* edit)
{
    if (edit && !MaskMatches(edit, u"Tax year end (mm/yy)"_s))
        Abort();
}

void RecalculateReturn()
{
    // The module is recalculated first so the return reads its current figures. The return is
    // recalculated only when an active package is loaded.
    if (Dm1118)
        Dm1118->CalculateAllSchedules(nullptr);
    if (!TaxApi || !TaxApi->ActivePackage() || !TaxApi->ActivePackage()->Loaded())
        return;
    if (TReturn* ret = TaxApi->ActivePackage()->GetRet())
        ret->Recalculate();
}

void ShowForeignCorporations(QWidget* parent)
{
    TFmDg1118CorpMgr dialog(parent);
    dialog.ShowModal();
}

bool PickCorporation(QWidget* parent, bool corporationsOnly, TPicked& picked)
{
    TFmDg1118PickCorp pick(parent);
    if (corporationsOnly)
        pick.PickIndex = -2;
    if (pick.ShowModal() != mrOk)
        return false;
    // In corporations-only mode any code the dialog holds is ignored, so only a corporation can
    // come back.
    picked.Code = corporationsOnly ? QString() : pick.Code;
    picked.CorpRow = -1;
    // A code ends the pick with CorpRow left at -1.
    if (!picked.Code.isEmpty())
        return true;
    const int records = Dm1118 ? Dm1118->so1118Corp->RowCount() : 0;
    // A pick index outside the corporations table, including the dialog's negative values, is no
    // pick. The message shown depends on whether any corporation exists. In corporations-only mode
    // the dialog returns false with no message.
    if (pick.PickIndex < 0 || pick.PickIndex >= records) {
        // A line of income is identified on the form by an EIN or reference
        // ID and a country, which the program keeps on the record alone; a
        // single-line code stands in their place.
        if (!corporationsOnly)
            Inform(records == 0
                       ? u"No Foreign Corporations record is set up. A line of income earned directly, through a "
                         u"foreign branch or through a foreign corporation takes its EIN or reference ID and its "
                         u"country from such a record: add one with the Foreign Corporations button on this page, "
                         u"then choose New again. A single-line code needs no record."_s
                       : u"Pick the line's Foreign Corporations record from the list, or a single-line code"_s);
        return false;
    }
    picked.CorpRow = pick.PickIndex;
    return true;
}

int AddPickedRow(TCalcSchedule* rows, const TPicked& picked)
{
    // Expects rows and, for a corporation pick, a loaded Dm1118 and a CorpRow inside so1118Corp,
    // as PickCorporation gives. Exactly one of SingleLineCode and CorpID ends up non-empty.
    const int row = rows->AddRow();
    rows->GetSchItem(row, u"SingleLineCode")->SetText(picked.Code);
    rows->GetSchItem(row, u"CorpID")
        ->SetText(picked.Code.isEmpty() ? Dm1118->so1118Corp->GetSchItem(picked.CorpRow, u"ID")->Text() : QString());
    rows->SetCurrent(row);
    return row;
}

// ------------------------------------------------------------------ lists

void FillList(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<QString(int row)>& entry)
{
    if (!list)
        return;
    QStringList lines;
    if (table)
        for (int row = 0; row < table->RowCount(); ++row)
            lines << entry(row);
    // With signals blocked, replacing the lines does not fire the list's selection handlers
    // part-way through.
    const QSignalBlocker quiet(list);
    list->SetLines(lines);
}

void SelectRow(TRkTabbedListBox* list, TCalcSchedule* table)
{
    if (!list)
        return;
    if (table && table->RowCount() > 0) {
        int row = table->Current();
        // A current row past the end of the table or of the list falls back to row 0. For example,
        // a table whose current row is 5, shown in a list of 3 lines, selects and makes current
        // row 0.
        if (row < 0 || row >= table->RowCount() || row >= list->count()) {
            row = 0;
            table->SetCurrent(0);
        }
        if (row < list->count() && list->currentRow() != row) {
            const QSignalBlocker quiet(list);
            list->setCurrentRow(row);
        }
        if (QListWidgetItem* item = list->item(row))
            item->setSelected(true);
    }
    // The click handler runs exactly once, even for an empty table, so pages can disable their
    // detail fields when there is no row.
    if (list->OnClick)
        list->OnClick(list);
}

int SelectedRow(const TRkTabbedListBox* list)
{
    if (!list)
        return -1;
    const int row = list->currentRow();
    // A list can have a current row that is not selected. That counts as no selection.
    if (row < 0 || row >= list->count() || !list->item(row)->isSelected())
        return -1;
    return row;
}

void SetEntry(TRkTabbedListBox* list, int row, const QString& entry)
{
    if (!list || row < 0 || row >= list->count())
        return;
    const QSignalBlocker quiet(list);
    // Only the text changes, so the line keeps its selection and no click handler fires.
    list->item(row)->setText(entry);
}

QString EntryField(const TRkTabbedListBox* list, int row, int field)
{
    return list ? list->GetField(row, field).trimmed() : QString();
}

// ------------------------------------------------------------------ enabling

namespace {

// The first matching type wins. Widgets of none of these kinds give 0 and so never match a kinds
// mask.
int KindOf(const QWidget* widget)
{
    if (qobject_cast<const TRkTabbedListBox*>(widget))
        return ckLists;
    if (dynamic_cast<const TSEdit*>(widget))
        return ckEdits;
    if (dynamic_cast<const TQoCheckBox*>(widget))
        return ckChecks;
    if (dynamic_cast<const TQoComboBox*>(widget))
        return ckCombos;
    if (dynamic_cast<const TSpeedButton*>(widget))
        return ckSpeeds;
    if (qobject_cast<const QPushButton*>(widget))
        return ckButtons;
    return 0;
}

}  // namespace

QList<QWidget*> ControlsBetween(const QWidget* form, const QWidget* from, const QWidget* to, int kinds)
{
    QList<QWidget*> controls;
    if (!form)
        return controls;
    // With no from, collection starts at the first child. from and to are both left out, and
    // collection stops at to. If from is never met, nothing is collected.
    bool inside = from == nullptr;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget == to)
            break;
        if (widget == from) {
            inside = true;
            continue;
        }
        if (inside && (KindOf(widget) & kinds))
            controls << widget;
    }
    return controls;
}

void ClearShown(TSEdit* edit)
{
    if (!edit)
        return;
    const QSignalBlocker quiet(edit);
    // The qualified call uses QLineEdit's own setText instead of any TSEdit version. Clearing the
    // modified flag keeps the empty text from being treated as an entry.
    edit->QLineEdit::setText(QString());
    edit->setModified(false);
}

void EnableDetail(const QList<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls) {
        EnableControl(control, enabled);
        auto* edit = dynamic_cast<TSEdit*>(control);
        if (!edit)
            continue;
        // Every recalculation shows the elements again: a disabled edit lets
        // go of its element so that it stays empty and can write nothing.
        if (!enabled) {
            // The edit is unbound before it is cleared, so the clearing cannot reach the element.
            edit->Unbind();
            ClearShown(edit);
        } else if (!edit->Calc() && !edit->CalcNm().isEmpty()) {
            edit->Bind();
        }
        // The nearest TFm1118Page above the edit gets the callback. Edits that are not inside such
        // a page get none.
        for (QWidget* owner = edit->parentWidget(); owner; owner = owner->parentWidget())
            if (auto* page = dynamic_cast<TFm1118Page*>(owner)) {
                page->DetailShown(edit);
                break;
            }
    }
}

}  // namespace F1118

// ------------------------------------------------------------------ the page frame

TFm1118Page::TFm1118Page(QWidget* parent, const QString& className, int helpContext) : TPageForm(parent)
{
    // The class name serves as both the object name and the window title.
    setObjectName(className);
    setWindowTitle(className);
    HelpContext = helpContext;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
}

TFm1118Page::~TFm1118Page() = default;

void TFm1118Page::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm1118Page::Recalculate(QObject* sender)
{
    F1118::RecalculateReturn();
    // Pages refresh their lists in AfterRecalculate only after both the module and the return are
    // current.
    AfterRecalculate(sender);
}

void TFm1118Page::FindFrameLabels()
{
    lbYear = findChild<QLabel*>(u"lbYear"_s);
    lbHeader = findChild<QLabel*>(u"lbHeader"_s);
}

void TFm1118Page::ShowYearAndHeader()
{
    // The year label is filled only when TaxApi is present. The header is shown either way.
    if (lbYear && TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    ShowHeader(lbHeader);
}

void TFm1118Page::ShowHeader(QLabel* label)
{
    if (!label || !Dm1118)
        return;
    label->setText(u"Foreign Tax Credit ("_s + Dm1118->GetCategoryAndCountry(-1) + u")"_s);
    label->setToolTip(Dm1118->GetCategoryAndCountryHint(-1));
}

void TFm1118Page::ListClick(TRkTabbedListBox* list, TCalcSchedule* table, const std::function<void(int row)>& bind,
                            const std::function<void(bool selected)>& enable)
{
    RowClick(F1118::SelectedRow(list), table, bind, enable);
}

void TFm1118Page::RowClick(int row, TCalcSchedule* table, const std::function<void(int row)>& bind,
                           const std::function<void(bool selected)>& enable)
{
    // The calc layer is released before the current row changes and set up again after bind, so
    // the layer is rebuilt over the new row's bindings. enable runs even when no row was bound.
    if (row >= 0 && table && row < table->RowCount()) {
        ReleaseCalcLayer();
        table->SetCurrent(row);
        if (bind)
            bind(row);
        SetupCalcLayer();
    }
    if (enable)
        enable(row >= 0);
}

void TFm1118Page::Jump(QWidget* focus, TQoformInfo* target, bool pushBack)
{
    if (!TaxApi || !target)
        return;
    // The line's control is focused before the page changes, so a later Back returns to it.
    if (focus) {
        SetCurrentControl(focus);
        focus->setFocus(Qt::OtherFocusReason);
    }
    if (pushBack) {
        // When the page has no descriptor, no Back entry is pushed, but the target page is still
        // shown with SetActivePage.
        if (TQoformInfo* here = Descriptor())
            TaxApi->BackStack()->PushPage(here->GetBackButtonEntry());
        TaxApi->SetActivePage(target);
    } else {
        TaxApi->SetActivePageNoBack(target);
    }
}

void TFm1118Page::Explain(const QString& title, const QString& group, const QString& key, TCalcSchedule* notes,
                          TSEdit* anchor)
{
    // Without a notes table nothing is shown.
    if (!notes)
        return;
    TExplanation editor(title, this);
    editor.SetNotesTable(notes);
    editor.AddThisNoteRecord(group, key, QString());
    editor.ShowOne(anchor);
}

bool TFm1118Page::HasExplanation(TCalcSchedule* notes, const QString& key)
{
    if (!notes)
        return false;
    TProgramNote note(notes, -1);
    // Answers true when the notes table has a non-empty explanation for the key.
    return !note.GetExplanation(key).isEmpty();
}
