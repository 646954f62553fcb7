/*
 * Lists the current shareholder's other international items: K-2 notes of one group with the
 * shareholder's share, and in K-3 mode the shareholder's own K-3 notes, matched to them by
 * description. BuildK3List builds tab-separated rows into fsK3, which K3Intf, a TScreenIntf, reads
 * and writes field by field. QoDialogRecalculate then fills each row's calculated share and
 * amount, and FillListBox turns the rows into list entries. The mode, stored in the shareholder's
 * row of the attached table, decides where edits go: in K-2 mode overrides live in the rows and
 * StoreOverrides writes them to the shareholder's override table, while in K-3 mode the amounts
 * are the K-3 notes' own. QoDialogCreate creates K3Intf, and recalculation does nothing before it.
 */
#include "modules/foreign/k3/DgK3International.h"
#include "host/app/Help.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/k3/K3Common.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers a factory under the class name, so the dialog can be created from that name.
const TOvarisClass RegisteredFmDgK3International(u"TFmDgK3International", [](QWidget* parent) -> QWidget* {
    return new TFmDgK3International(parent);
});

// Note group of the K-2 items in the federal notes table; the next one is the group of the
// shareholder's K-3 notes.
const QString K3Intl_K2Group = u"K2OtherInternational"_s;
const QString K3Intl_K3Group = u"K3OtherInternational"_s;
// Where the list's columns start: description, note kind, K-2 amount,
// override mark, amount to the shareholder; the form ID stays out of sight.
const QList<int> K3Intl_Stops = {43, 48, 70, 73, 200};
// 42 characters leave one space before the note kind column at stop 43.
constexpr int K3Intl_DescWidth = 42;

QString K3Intl_Cell(const TCalcSchedule* table, int row, const QString& column)
{
    // A null table, a row out of range or a column the table does not define all read as empty
    // text, so a row of -1 from a failed lookup can be passed straight in.
    if (!table || row < 0 || row >= table->RowCount() || table->Def().IndexOf(column) < 0)
        return {};
    return const_cast<TCalcSchedule*>(table)->GetSchItem(row, column)->Text();
}

void K3Intl_SetCell(TCalcSchedule* table, int row, const QString& column, const QString& value)
{
    // A null table or a row out of range writes nothing.
    if (table && row >= 0 && row < table->RowCount())
        table->GetSchItem(row, column)->SetText(value);
}

// An amount as a data element gives it back: the text as stored.
QString K3Intl_AmountText(const QString& stored)
{
    TK3Value value;
    value.SetText(stored.trimmed());
    return value.Text();
}

}  // namespace

// ------------------------------------------------------------------ rows

QString TScreenIntf::MakeRow(const QStringList& fields)
{
    // Rows are padded with empty fields up to fCount and cut to fCount, so every row has the same
    // fields: with fCount 8, three fields gain five empty ones.
    QStringList row = fields;
    while (row.size() < fCount)
        row << QString();
    return row.mid(0, fCount).join(u'\t');
}

QString TScreenIntf::Field(int row, int field) const
{
    if (row < 0 || row >= FfsList.size())
        return {};
    // section picks the field between tabs; a field past the end reads empty.
    return FfsList[row].section(u'\t', field, field);
}

void TScreenIntf::SetField(int row, int field, const QString& text)
{
    if (row < 0 || row >= FfsList.size())
        return;
    // Padding lets a field past the end of a short row be set without going out of range.
    QStringList fields = FfsList[row].split(u'\t');
    while (fields.size() < fCount)
        fields << QString();
    // A tab in a description would shift every field after it.
    fields[field] = QString(text).replace(u'\t', u' ');
    FfsList[row] = fields.join(u'\t');
}

// The first matching row wins; -1 when no row has the text.
int TScreenIntf::Find(int field, const QString& text) const
{
    for (int row = 0; row < FfsList.size(); ++row)
        if (Field(row, field) == text)
            return row;
    return -1;
}

TK3Value TScreenIntf::Value(int row, int field) const
{
    TK3Value value;
    value.SetText(Field(row, field));
    return value;
}

// The stored amount follows the override at once, built through clcOvrS from the calculated field
// and the new override, without waiting for a full recalculation.
void TScreenIntf::SetK3Ovr(int row, const QString& text)
{
    SetField(row, fK3Ovr, text);
    SetField(row, fK3Amount, clcOvrS(Field(row, fK3Clc), Field(row, fK3Ovr)));
}

// ------------------------------------------------------------------ dialog

TFmDgK3International::TFmDgK3International(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(ClassName());
    setWindowTitle(u"Schedule K-3 - Other international items"_s);
    HelpContext = 21099;
    // Both mode boxes bind the same UseOtherIntlK2orK3 cell and share group "1"; one writes "K2"
    // there, the other "K3", and both run cbK2Click.
    const QString mode = u"DmSchK3.soK3Attached.UseOtherIntlK2orK3"_s;
    BuildPage(this, Page(QString(), {
        Section(QString(), {
            Row({Label(u"lbSH"_s, u"Shareholder Name"_s).Chars(60).To(&lbSH)}),
            Row({Button(u"btK2"_s, u"K-2 note(s)"_s).Pressed([this](QAbstractButton*) { btK2Click(); }),
                 Button(u"btK3"_s, u"K-3 note(s)"_s)
                     .WithHint(u"Notes can be syncronized by matching the note descriptions on K-2 and K-3 notes"_s)
                     .Pressed([this](QAbstractButton*) { btK3Click(); })}),
            Row({Check(u"cbK2"_s, mode, u"Distribute K-2 note(s) to each shareholder"_s)
                     .Checked(u"K2"_s).Group(u"1"_s).NoClear().To(&cbK2)
                     .Click([this](TQoCheckBox* box) { cbK2Click(box); })}),
            Row({Check(u"cbK3"_s, mode, u"Modify K-2 note(s) for shareholder's K-3"_s)
                     .Checked(u"K3"_s).Group(u"1"_s).NoClear().To(&cbK3)
                     .Click([this](TQoCheckBox* box) { cbK2Click(box); })}),
            Row({Label(u"lbHeads"_s).To(&lbHeads), Label(u"lbSHPct"_s).To(&lbSHPct)}).Across(),
            Row({List(u"ls"_s, K3Intl_Stops).Rows(8).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })})
                .Across(),
            Row(u"Calculated:"_s, {Amount(u"edClc"_s).Length(9).Chars(12).Display().To(&edClc)}),
            Row(u"Override:"_s, {Amount(u"edOvr"_s).Length(9).Chars(12).To(&edOvr)
                                     .Exit([this](TSEdit*) { edOvrExit(); }),
                                 Button(u"btUpdate"_s, u"Update value"_s).Hidden()
                                     .Pressed([this](QAbstractButton*) { btUpdateClick(); })})
                .Named(u"lbOvr"_s),
            Row({Label(u"lbOnly1"_s, u"Only K-3 notes will be"_s).Hidden().To(&lbOnly1),
                 Label(u"lbOnly2"_s, u"distributed to shareholder"_s).Hidden().To(&lbOnly2)}),
            Row({Button(u"bbClose"_s, u"Close"_s).Pressed([this](QAbstractButton*) { bbCloseClick(); }),
                 Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
        }),
    }));
    lbOvr = findChild<QLabel*>(u"lbOvr"_s);
    btK2 = findChild<QPushButton*>(u"btK2"_s);
    btK3 = findChild<QPushButton*>(u"btK3"_s);
    btUpdate = findChild<QPushButton*>(u"btUpdate"_s);
    bbClose = findChild<QPushButton*>(u"bbClose"_s);
    // Bold marks the shareholder and the calculated share; the two K-3 warning labels are set in
    // maroon.
    QFont bold = lbSH->font();
    bold.setBold(true);
    lbSH->setFont(bold);
    edClc->setFont(bold);
    edClc->setStyleSheet(u"color: navy;"_s);
    for (QLabel* warning : {lbOnly1, lbOnly2})
        warning->setStyleSheet(u"color: maroon;"_s);
    // The head has two lines: "Applicable" sits 43 spaces in, over the Note column; below it "Note
    // description" fills 43, "Note" 5 (reaching stop 48), "From K-2" a right-aligned 12, then 13
    // spaces to 73, the stop of the amount to the shareholder.
    K2::ListHeads(lbHeads, ls,
                  QString(K3Intl_Stops[0], u' ') + u"Applicable\n"_s + u"Note description"_s.leftJustified(43) +
                      u"Note"_s.leftJustified(5) + u"From K-2"_s.rightJustified(12) + QString(13, u' ') +
                      u"To SH"_s.rightJustified(12));
}

TFmDgK3International::~TFmDgK3International() = default;

QString TFmDgK3International::SHID() const { return K3::CurrentSHID(); }

QString TFmDgK3International::Pct() const
{
    // The percentage comes from the shareholder interface; without the K-3 module it is empty.
    return DmSchK3 ? DmSchK3->SHIntf->GetdeSHPct()->Text().trimmed() : QString();
}

// Everything the dialog changes is kept as it is made (the notes when their
// editor closes with OK, the mode when it is clicked, the overrides at
// Close): there is nothing to cancel, so no image is taken to put back.
void TFmDgK3International::QoDialogCreate()
{
    K3Intf = std::make_unique<TScreenIntf>(fsK3);
}

void TFmDgK3International::QoDialogShow()
{
    if (!DmSchK3)
        return;
    const QString id = SHID();
    // The shareholder interface is pointed at this shareholder before anything reads its
    // percentage.
    DmSchK3->SHIntf->SetSHID(id);
    // The mode boxes write through the shareholder's row of the attached
    // table: without one the choice would reach no one.
    if (!id.isEmpty() && DmSchK3->FindSHID(DmSchK3->soK3Attached, id) < 0) {
        const int row = DmSchK3->soK3Attached->AddRow();
        K3Intl_SetCell(DmSchK3->soK3Attached, row, u"SHID"_s, id);
    }
    DmSchK3->SetCurrentSHID(DmSchK3->GetCurrentSHID());
    // The calc layer is rebuilt after the attached row may have been added, so the bound mode
    // boxes can reach it.
    ReleaseCalcLayer();
    SetupCalcLayer();
    // No choice made yet is K-2 mode: the box says so.
    if (!GetUseK3Notes() && !cbK2->isChecked())
        cbK2->SetChecked(true);
    K3::ShowShareholder({lbSH}, {lbSHPct});
    // The shareholder labels are filled before RebuildScreen lists the rows and selects one.
    RebuildScreen();
}

std::vector<int> TFmDgK3International::NoteRows(const TCalcSchedule* notes, const QString& group)
{
    std::vector<int> rows;
    // A table without a group column gives no rows at all.
    if (!notes || notes->Def().IndexOf(kNoteGroup) < 0)
        return rows;
    for (int row = 0; row < notes->RowCount(); ++row) {
        // The group match ignores case.
        if (K3Intl_Cell(notes, row, kNoteGroup).compare(group, Qt::CaseInsensitive) != 0)
            continue;
        // The amount is what goes to the shareholder: a note that has one
        // counts without an explanation.
        if (!K3Intl_Cell(notes, row, kNoteDescription).trimmed().isEmpty()
            || !K3Intl_Cell(notes, row, u"Amount2"_s).trimmed().isEmpty() || TProgramNote::HasExplanation(notes, K3Intl_Cell(notes, row, kNoteKey)))
            rows.push_back(row);
    }
    return rows;
}

bool TFmDgK3International::GetUseK3Notes() const
{
    if (!DmSchK3)
        return false;
    const int row = DmSchK3->FindSHID(DmSchK3->soK3Attached, SHID());
    // No shareholder row gives row -1, which K3Intl_Cell reads as empty; anything other than "K3",
    // in any case, means K-2 mode.
    return K3Intl_Cell(DmSchK3->soK3Attached, row, u"UseOtherIntlK2orK3"_s).trimmed().compare(u"K3"_s, Qt::CaseInsensitive)
           == 0;
}

TCalcSchedule* TFmDgK3International::GetsoK3Notes() const
{
    if (!DmSchK3)
        return nullptr;
    const int row = DmSchK3->FindSHID(DmSchK3->soK3OtherIntlNotes, SHID());
    // The notes sub-table is reached through the shareholder's row in soK3OtherIntlNotes;
    // btK3Click adds that row when it is missing.
    return row >= 0 ? DmSchK3->GetsoSHOtherIntlNotes(row) : nullptr;
}

bool TFmDgK3International::HasK3Notes() const
{
    // K-3 notes count only in K-3 mode; notes left from an earlier K-3 choice are ignored in K-2
    // mode.
    return GetUseK3Notes() && !NoteRows(GetsoK3Notes(), K3Intl_K3Group).empty();
}

QString TFmDgK3International::BuildK3List()
{
    QStringList rows;
    // list is used below to find the K-2 rows already appended to rows.
    TScreenIntf list(rows);
    TCalcSchedule* k2Notes = DmFed ? DmFed->soNotes : nullptr;
    // One row per listed K-2 note: description, amount, K-2 form ID and the upper-cased
    // description used for matching and sorting.
    for (int note : NoteRows(k2Notes, K3Intl_K2Group)) {
        const QString description = K3Intl_Cell(k2Notes, note, kNoteDescription);
        rows << TScreenIntf::MakeRow({description, K3Intl_AmountText(K3Intl_Cell(k2Notes, note, u"Amount2"_s)), {},
                                      {}, {}, K3Intl_Cell(k2Notes, note, kNoteKey), {}, description.toUpper()});
    }
    // FRowsK2 records that these rows were built in K-2 mode; StoreOverrides and the click
    // handlers test it.
    FRowsK2 = !GetUseK3Notes();
    if (FRowsK2 && DmSchK3) {
        // Stored overrides are put back by K-2 form ID; one whose note is gone, or stored without
        // an ID, is not applied.
        if (const int row = DmSchK3->FindSHID(DmSchK3->soK3OtherIntlOvr, SHID()); row >= 0) {
            TCalcSchedule* ovr = DmSchK3->GetsoSHOtherIntlOvr(row);
            for (int r = 0; r < ovr->RowCount(); ++r) {
                const QString formID = K3Intl_Cell(ovr, r, u"FormID"_s);
                if (const int at = formID.isEmpty() ? -1 : list.FindK2FormID(formID); at >= 0)
                    list.SetField(at, TScreenIntf::fK3Ovr, K3Intl_Cell(ovr, r, u"Ovr"_s));
            }
        }
    }
    if (HasK3Notes()) {
        TCalcSchedule* k3Notes = GetsoK3Notes();
        for (int note : NoteRows(k3Notes, K3Intl_K3Group)) {
            const QString description = K3Intl_Cell(k3Notes, note, kNoteDescription);
            const QString amount = K3Intl_AmountText(K3Intl_Cell(k3Notes, note, u"Amount2"_s));
            const QString key = description.toUpper();
            // A K-3 note joins the first row of its description that no other
            // K-3 note took: two notes of one description both stay listed.
            int at = -1;
            for (int r = 0; r < list.GetCount() && at < 0; ++r)
                if (list.GetDescripUp(r) == key && list.GetK3FormID(r).isEmpty())
                    at = r;
            if (at >= 0) {
                list.SetField(at, TScreenIntf::fK3Ovr, amount);
                list.SetK3FormID(at, K3Intl_Cell(k3Notes, note, kNoteKey));
            } else {
                rows << TScreenIntf::MakeRow(
                    {description, {}, {}, amount, {}, {}, K3Intl_Cell(k3Notes, note, kNoteKey), key});
            }
        }
    }
    // stable_sort orders by the upper-cased description and keeps build order among equals, so a
    // K-2 row stays ahead of a K-3-only row of the same description; "Beta" and "alpha" sort as
    // "ALPHA" before "BETA".
    std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
        return a.section(u'\t', TScreenIntf::fDescripUp, TScreenIntf::fDescripUp)
               < b.section(u'\t', TScreenIntf::fDescripUp, TScreenIntf::fDescripUp);
    });
    // An empty list joins to an empty string, which RebuildScreen turns into no rows instead of
    // one empty row.
    return rows.join(u'\n');
}

int TFmDgK3International::SelectedRow() const
{
    const int line = ls->currentRow();
    // A current row counts only while something is selected; otherwise -1.
    return line >= 0 && line < ls->count() && !ls->selectedItems().isEmpty() ? line : -1;
}

void TFmDgK3International::RebuildScreen()
{
    const QString text = BuildK3List();
    fsK3 = text.isEmpty() ? QStringList() : text.split(u'\n');
    QoDialogRecalculate(this);
    // The selection is read before FillListBox clears the list; when the rebuilt list is too
    // short, row 0 is selected instead.
    const int remembered = SelectedRow();
    FillListBox();
    if (ls->count() > 0)
        ls->setCurrentRow(remembered >= 0 && remembered < ls->count() ? remembered : 0);
    lsClick();
}

void TFmDgK3International::QoDialogRecalculate(QObject* sender)
{
    Q_UNUSED(sender);
    if (!DmSchK3 || !K3Intf)
        return;
    // Pointing the interface at this shareholder lets Pct read its percentage.
    DmSchK3->SHIntf->SetSHID(SHID());
    const QString pct = Pct();
    const bool k3Notes = HasK3Notes();
    auto* list = static_cast<TScreenIntf*>(K3Intf.get());
    for (int row = 0; row < list->GetCount(); ++row) {
        // Each calculated share comes from the K-2 amount and the percentage; the amount to the
        // shareholder is then the K-3 note value when K-3 notes are in use, and otherwise the
        // calculated share combined with any override through clcOvrS.
        list->SetK3Clc(row, TDmSchK3::Share(list->GetK2Amount(row).Text(), pct));
        list->SetK3Amount(row, k3Notes ? list->GetK3Ovr(row).Text()
                                       : clcOvrS(list->GetK3Clc(row).Text(), list->GetK3Ovr(row).Text()));
    }
}

QString TFmDgK3International::GetListEntry(int row) const
{
    const IScreenIntf& list = *K3Intf;
    QString kind;
    // The kind is "K3" only for a row tied to a K-3 note in K-3 mode, otherwise "K2" for a row of
    // a K-2 note, and blank for neither.
    if (GetUseK3Notes() && !list.GetK3FormID(row).isEmpty())
        kind = u"K3"_s;
    else if (!list.GetK2FormID(row).isEmpty())
        kind = u"K2"_s;
    QString mark;
    // With K-3 notes the mark flags a note value that differs from the calculated share, say 150
    // against 148; without them any entered override is flagged.
    if (HasK3Notes())
        mark = list.GetK3Ovr(row).AsAmount() != list.GetK3Clc(row).AsAmount() ? u"O"_s : QString();
    else
        mark = list.GetK3Ovr(row).IsEmpty() ? QString() : u"O"_s;
    // The K-2 form ID ends the entry at stop 200, out of sight; btK2Click reads it back as field
    // 5.
    return QStringList{list.GetDescription(row).left(K3Intl_DescWidth), kind, F1118::rjn(list.GetK2Amount(row).Text()),
                       mark, F1118::rjn(list.GetK3Amount(row).Text()), list.GetK2FormID(row)}
        .join(u'\t');
}

void TFmDgK3International::FillListBox()
{
    ls->clear();
    QStringList lines;
    for (int row = 0; row < K3Intf->GetCount(); ++row)
        lines << GetListEntry(row);
    ls->SetLines(lines);
}

void TFmDgK3International::UpdateListItem()
{
    const int row = SelectedRow();
    if (row >= 0)
        ls->item(row)->setText(GetListEntry(row));
}

void TFmDgK3International::lsClick()
{
    const int row = SelectedRow();
    // The edits show the selected row's texts, or nothing with no selection.
    edClc->SetText(row < 0 ? QString() : K3Intf->GetK3Clc(row).Text());
    edOvr->SetText(row < 0 ? QString() : K3Intf->GetK3Ovr(row).Text());
    EnableEdits();
}

bool TFmDgK3International::AllK2sInList() const
{
    // An empty list does not count as all K-2, so cbK2Click then leaves the rows as they are.
    if (ls->count() == 0)
        return false;
    for (int line = 0; line < ls->count(); ++line)
        if (ls->GetField(line, 1) != u"K2"_s)
            return false;
    return true;
}

void TFmDgK3International::EnableEdits()
{
    const int row = SelectedRow();
    const bool k3Mode = GetUseK3Notes();
    const bool k3Notes = HasK3Notes();
    QFont font = btK2->font();
    // The K-2 button is bold when K-2 notes of the group exist; the K-3 button, usable only in K-3
    // mode, is bold when the shareholder has K-3 notes there.
    font.setBold(!NoteRows(DmFed ? DmFed->soNotes : nullptr, K3Intl_K2Group).empty());
    btK2->setFont(font);
    btK3->setEnabled(k3Mode);
    font.setBold(k3Mode && !NoteRows(GetsoK3Notes(), K3Intl_K3Group).empty());
    btK3->setFont(font);
    bool k2Lines = false;
    for (int line = 0; line < ls->count() && !k2Lines; ++line)
        k2Lines = ls->GetField(line, 1) == u"K2"_s;
    // The warning shows when K-3 notes are used while some entries still come from K-2 notes.
    lbOnly1->setVisible(k3Notes && k2Lines);
    lbOnly2->setVisible(k3Notes && k2Lines);
    // Update value is shown only with K-3 notes, and below it is enabled only when the note value
    // and the calculated share differ.
    btUpdate->setVisible(k3Notes);
    lbOvr->setText(k3Notes ? u"Note value:"_s : u"Override:"_s);
    // In K-3 mode the amounts are the K-3 notes': an override typed there
    // would be kept nowhere, so the edit only shows the value.
    const bool typed = !k3Mode;
    edOvr->SetReadOnly(!typed);
    edOvr->setFocusPolicy(typed ? Qt::StrongFocus : Qt::NoFocus);
    font = edOvr->font();
    font.setBold(k3Notes);
    edOvr->setFont(font);
    // With no row, the edits and the button are disabled after their looks are set.
    if (row < 0) {
        for (QWidget* control : std::initializer_list<QWidget*>{edClc, edOvr, btUpdate})
            control->setEnabled(false);
        return;
    }
    for (QWidget* control : std::initializer_list<QWidget*>{edClc, edOvr, btUpdate})
        control->setEnabled(true);
    if (k3Notes)
        btUpdate->setEnabled(K3Intf->GetK3Clc(row).AsAmount() != K3Intf->GetK3Ovr(row).AsAmount());
}

void TFmDgK3International::edOvrExit()
{
    const int row = SelectedRow();
    // Nothing is written from a read-only or disabled edit, so in K-3 mode the rows never change
    // here.
    if (row < 0 || edOvr->isReadOnly() || !edOvr->isEnabled())
        return;
    K3Intf->SetK3Ovr(row, edOvr->EntryText());
    QoDialogRecalculate(edOvr);
    UpdateListItem();
}

void TFmDgK3International::bbCloseClick()
{
    SetResultByte(2);
    Close();
}

void TFmDgK3International::QoDialogCloseQuery(bool& canClose)
{
    // An override still being typed is kept as if the edit had been left;
    // a bad one keeps the dialog open with the edit's message.
    if (edOvr->EntryPending() && !edOvr->isReadOnly() && edOvr->isEnabled())
        edOvr->MakeExit();
    canClose = true;
}

void TFmDgK3International::QoDialogClose()
{
    // Only K-2 mode keeps overrides in the rows; K-3 mode's amounts are stored in the notes
    // themselves.
    if (!GetUseK3Notes())
        StoreOverrides();
}

void TFmDgK3International::StoreOverrides()
{
    // Rows built in K-3 mode carry no K-2 overrides: writing them would
    // wipe the stored ones.
    if (!DmSchK3 || !FRowsK2 || SHID().isEmpty())
        return;
    TCalcSchedule* outer = DmSchK3->soK3OtherIntlOvr;
    int row = DmSchK3->FindSHID(outer, SHID());
    // A shareholder with no stored overrides and no rows gets no empty entry.
    if (row < 0 && fsK3.isEmpty())
        return;
    if (row < 0) {
        row = outer->AddRow();
        K3Intl_SetCell(outer, row, u"SHID"_s, SHID());
    }
    TCalcSchedule* ovr = DmSchK3->GetsoSHOtherIntlOvr(row);
    // The shareholder's override rows are all replaced: deleting from the last row keeps each
    // index valid, then each list row writes its K-2 form ID, calculated share, override and
    // amount.
    while (ovr->RowCount() > 0)
        ovr->DeleteRecord(ovr->RowCount() - 1);
    for (int r = 0; r < K3Intf->GetCount(); ++r) {
        const int at = ovr->AddRow();
        K3Intl_SetCell(ovr, at, u"FormID"_s, K3Intf->GetK2FormID(r));
        K3Intl_SetCell(ovr, at, u"Clc"_s, K3Intf->GetK3Clc(r).Text());
        K3Intl_SetCell(ovr, at, u"Ovr"_s, K3Intf->GetK3Ovr(r).Text());
        K3Intl_SetCell(ovr, at, u"Amount"_s, K3Intf->GetK3Amount(r).Text());
    }
}

void TFmDgK3International::cbK2Click(TQoCheckBox* sender)
{
    Q_UNUSED(sender);
    // GetUseK3Notes already gives the mode just chosen; k3Lines tells whether any entry was shown
    // as a K-3 note's.
    bool k3Lines = false;
    for (int line = 0; line < ls->count() && !k3Lines; ++line)
        k3Lines = ls->GetField(line, 1) == u"K3"_s;
    if (!GetUseK3Notes()) {
        // Back in K-2 mode: rows made in K-3 mode lack the K-2 overrides.
        if (k3Lines || !FRowsK2)
            RebuildScreen();
        else
            EnableEdits();
        return;
    }
    // Leaving K-2 mode: what was overridden there is kept for a return to it.
    StoreOverrides();
    // An empty list, or any entry not from K-2, leaves the rows as they are.
    if (!AllK2sInList()) {
        EnableEdits();
        return;
    }
    // With K-3 notes present the rows are rebuilt from them; otherwise the preparer is told to
    // create them first.
    if (HasK3Notes()) {
        RebuildScreen();
        return;
    }
    F1118::Inform(u"Click the \"K-3 note(s)\" button to continue"_s);
    EnableEdits();
}

void TFmDgK3International::btK2Click()
{
    if (!DmFed)
        return;
    TExplanation explanation(u"Other international items - K-2 only (not shareholder)"_s, this);
    explanation.SetNotesTable(DmFed->soNotes);
    explanation.SetExtraField(u"Amount2"_s, 9, u"K-2 International item amount:"_s, true);
    explanation.SetLayoutCallback(&TFmDgK3International::AdjustInternationalNoteControls);
    explanation.AddAllGroupRecords(K3Intl_K2Group);
    // A cancelled editor leaves everything unchanged.
    if (!explanation.ShowGroup(K3Intl_K2Group))
        return;
    // K-3 mode, or rows last built in it, need a full rebuild: there are no K-2 overrides on
    // screen to carry over.
    if (GetUseK3Notes() || !FRowsK2) {
        RebuildScreen();
        return;
    }
    // The line shown still names the note it stood for; the rows are new.
    const int selected = SelectedRow();
    // The selected entry's hidden form ID (field 5) is kept so the same note can be found among
    // the new rows.
    const QString formID = selected >= 0 ? ls->GetField(selected, 5) : QString();
    UpdateK3ListFromNewK2();
    QoDialogRecalculate(this);
    FillListBox();
    if (selected < 0)
        return EnableEdits();
    // A note that has gone leaves no selection.
    const int row = formID.isEmpty() ? -1 : K3Intf->FindK2FormID(formID);
    if (row >= 0)
        ls->setCurrentRow(row);
    else
        ls->setCurrentRow(-1);
    lsClick();
}

void TFmDgK3International::UpdateK3ListFromNewK2()
{
    // In K-2 mode BuildK3List gives the new rows with the stored overrides applied; the matches
    // below replace those with the ones on screen, which are stored only at close.
    const QString text = BuildK3List();
    QStringList newRows = text.isEmpty() ? QStringList() : text.split(u'\n');
    TScreenIntf fresh(newRows);
    auto* old = static_cast<TScreenIntf*>(K3Intf.get());
    // First by form ID (a note whose description changed), then by
    // description (a note deleted and entered again).
    for (int row = old->GetCount() - 1; row >= 0; --row) {
        const QString id = old->GetK2FormID(row);
        if (const int at = id.isEmpty() ? -1 : fresh.FindK2FormID(id); at >= 0) {
            fresh.SetK3Ovr(at, old->GetK3Ovr(row).Text());
            fsK3.removeAt(row);
        }
    }
    for (int row = old->GetCount() - 1; row >= 0; --row) {
        if (const int at = fresh.FindDescripUp(old->GetDescripUp(row)); at >= 0) {
            fresh.SetK3Ovr(at, old->GetK3Ovr(row).Text());
            fsK3.removeAt(row);
        }
    }
    // A single unmatched row is named in the message, with its override if it had one; several get
    // one general message.
    if (old->GetCount() == 1) {
        QString message = u"Could not find matching items for \""_s + old->GetDescription(0) + u".\""_s;
        if (!old->GetK3Ovr(0).IsEmpty())
            message += u" Override ("_s + old->GetK3Ovr(0).Text() + u") must be reentered"_s;
        F1118::Inform(message);
    } else if (old->GetCount() > 1) {
        QString message = u"Could not find matching items for some notes"_s;
        bool overridden = false;
        for (int row = 0; row < old->GetCount(); ++row)
            overridden = overridden || !old->GetK3Ovr(row).IsEmpty();
        if (overridden)
            message += u" Any overrides you entered must be reentered"_s;
        F1118::Inform(message);
    }
    // The new rows replace whatever is left of the old ones.
    fsK3 = newRows;
}

std::vector<std::pair<QString, int>> TFmDgK3International::CopyGroupNotes(TCalcSchedule* source,
                                                                          const QString& sourceGroup,
                                                                          const QString& targetGroup,
                                                                          TCalcSchedule* target)
{
    std::vector<std::pair<QString, int>> copied;
    // Null tables copy nothing.
    if (!source || !target)
        return copied;
    const auto used = [target](const QString& key) {
        for (int row = 0; row < target->RowCount(); ++row)
            if (K3Intl_Cell(target, row, kNoteKey).compare(key, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (int note : NoteRows(source, sourceGroup)) {
        const int row = target->AddRow();
        // Numbered by row; a key some note already has is passed over.
        int number = row + 1;
        // With two rows in the target and "K3OtherInternational3" already used by one of them, the
        // new row 2 starts at 3 and gets 4.
        while (used(targetGroup + QString::number(number)))
            ++number;
        K3Intl_SetCell(target, row, kNoteGroup, targetGroup);
        K3Intl_SetCell(target, row, kNoteKey, targetGroup + QString::number(number));
        // Description, amount and explanation are copied; group and key are the target's own.
        for (const QString& column : {kNoteDescription, u"Amount2"_s, kNoteExplanation})
            K3Intl_SetCell(target, row, column, K3Intl_Cell(source, note, column));
        // Each pair links the source note's key to its new target row, which btK3Click uses to
        // fill in amounts.
        copied.emplace_back(K3Intl_Cell(source, note, kNoteKey), row);
    }
    return copied;
}

bool TFmDgK3International::CopyK2NoteToK3(TCalcSchedule* source, const QString& k2FormID, QString& newID,
                                          const QString& targetGroup, TCalcSchedule* target)
{
    int from = -1;
    // Keys match exactly here, case included; an empty form ID matches nothing.
    for (int row = 0; source && row < source->RowCount() && from < 0; ++row)
        if (!k2FormID.isEmpty() && K3Intl_Cell(source, row, kNoteKey) == k2FormID)
            from = row;
    if (from < 0 || !target)
        return false;
    // Keys the notes editor gave ("group-1") or the preparer's own are no
    // number after the group: they count for nothing here, and stop nothing.
    int largest = 0;
    for (int row = 0; row < target->RowCount(); ++row) {
        const QString key = K3Intl_Cell(target, row, kNoteKey);
        if (!key.startsWith(targetGroup, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // Keys "K3OtherInternational2" and "K3OtherInternational5" give 5, so newID ends in 6.
        const int number = key.mid(targetGroup.size()).toInt(&ok);
        if (ok && number > largest)
            largest = number;
    }
    newID = targetGroup + QString::number(largest + 1);
    const int row = target->AddRow();
    K3Intl_SetCell(target, row, kNoteGroup, targetGroup);
    K3Intl_SetCell(target, row, kNoteKey, newID);
    K3Intl_SetCell(target, row, kNoteDescription, K3Intl_Cell(source, from, kNoteDescription));
    K3Intl_SetCell(target, row, kNoteExplanation, K3Intl_Cell(source, from, kNoteExplanation));
    // Amount2 is left empty here; btUpdateClick writes the note value right after.
    return true;
}

void TFmDgK3International::btK3Click()
{
    if (!DmSchK3 || SHID().isEmpty())
        return;
    // The shareholder gets a row in the notes table first, since GetsoK3Notes reaches the notes
    // sub-table through it.
    TCalcSchedule* outer = DmSchK3->soK3OtherIntlNotes;
    if (DmSchK3->FindSHID(outer, SHID()) < 0)
        K3Intl_SetCell(outer, outer->AddRow(), u"SHID"_s, SHID());
    TCalcSchedule* notes = GetsoK3Notes();
    TCalcSchedule* k2Notes = DmFed ? DmFed->soNotes : nullptr;
    // Notes are copied only when no K-3 notes are in use yet and K-2 notes exist.
    if (!HasK3Notes() && !NoteRows(k2Notes, K3Intl_K2Group).empty()) {
        // Each copy takes the shareholder's amount of the very note it was
        // copied from: two notes of one description keep their own amounts.
        for (const auto& [k2FormID, row] : CopyGroupNotes(k2Notes, K3Intl_K2Group, K3Intl_K3Group, notes))
            if (const int at = K3Intf->FindK2FormID(k2FormID); at >= 0)
                K3Intl_SetCell(notes, row, u"Amount2"_s, K3Intf->GetK3Amount(at).Text());
        F1118::Inform(u"All K-2 notes have been copied to the shareholder as well as shareholder amounts."_s);
    }
    TExplanation explanation(u"Other international items for shareholder"_s, this);
    explanation.SetNotesTable(notes);
    explanation.SetExtraField(u"Amount2"_s, 9, u"K-3 International item amount:"_s, true);
    explanation.SetLayoutCallback(&TFmDgK3International::AdjustInternationalNoteControls);
    explanation.AddAllGroupRecords(K3Intl_K3Group);
    // The copies are made before the editor opens and stay when it is
    // cancelled: the rows show them either way.
    explanation.ShowGroup(K3Intl_K3Group);
    // The rows are rebuilt whatever the editor's result.
    RebuildScreen();
}

void TFmDgK3International::AdjustInternationalNoteControls(TFmNoteGroupEditor* notes)
{
    // Layout callback for both notes editors: the amount field is placed beside the note
    // description.
    notes->PutExtraFieldBesideDescription();
}

void TFmDgK3International::btUpdateClick()
{
    const int row = SelectedRow();
    TCalcSchedule* notes = GetsoK3Notes();
    if (row < 0 || !notes)
        return;
    // A row not tied to a K-3 note is first copied from its K-2 note after confirmation; a cancel,
    // or a K-2 note that cannot be found, changes nothing.
    if (K3Intf->GetK3FormID(row).isEmpty()) {
        if (MessageDlg(u"Could not find this K-3 note.  Copy K-2 note to shareholder now?"_s,
                       TMsgDlgType::mtConfirmation, mbOK | mbCancel)
            != mrOk)
            return;
        QString newID;
        if (!CopyK2NoteToK3(DmFed ? DmFed->soNotes : nullptr, K3Intf->GetK2FormID(row), newID, K3Intl_K3Group, notes))
            return;
        K3Intf->SetK3FormID(row, newID);
    }
    // The note value becomes the calculated share, say 148 replacing 150, and is written below to
    // the note's Amount2.
    K3Intf->SetK3Ovr(row, K3Intf->GetK3Clc(row).Text());
    lsClick();
    UpdateListItem();
    // The K-3 note is found by its key, and only the first match is written.
    for (int r = 0; r < notes->RowCount(); ++r)
        if (K3Intl_Cell(notes, r, kNoteKey) == K3Intf->GetK3FormID(row)) {
            K3Intl_SetCell(notes, r, u"Amount2"_s, K3Intf->GetK3Ovr(row).Text());
            break;
        }
}
