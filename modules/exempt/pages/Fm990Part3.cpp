#include "modules/exempt/pages/Fm990Part3.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageServices.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"
#include "modules/exempt/pages/ProgramNotes.h"
#include "modules/exempt/pages/SchUpdater.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// The factory is registered under the class name, so the page can be created from that name.
const TVelmoClass RegisteredFm990Part3(u"TFm990Part3", [](QWidget* parent) -> QWidget* { return new TFm990Part3(parent); });

// This is the path prefix for fields of the services table's current row; each row edit below
// appends its field name.
const QString kServiceRow = u"DmNClc.sopsaExemptPurpose."_s;
const QString kNewServicesKey = u"ActivityNotReported"_s;
const QString kServiceChangesKey = u"psaChanges"_s;
// This is the column of the nested achievements table that holds one line of text per row.
const QString kAchievementLine = u"Line"_s;

// The achievements of one program service: lines of text in the nested
// table of its row, edited together. Nothing reaches the table before OK.
class TFmAchievements final : public TQoDialog {
public:
    // No wrapping, so each visible line is one stored row. The minimum size is about 90 average
    // characters wide and 14 lines tall.
    TFmAchievements(const QString& title, QWidget* parent) : TQoDialog(parent)
    {
        setObjectName(u"TFmAchievements"_s);
        setWindowTitle(title);
        meLines = new QPlainTextEdit(this);
        meLines->setObjectName(u"meLines"_s);
        meLines->setLineWrapMode(QPlainTextEdit::NoWrap);
        meLines->setMinimumSize(meLines->fontMetrics().averageCharWidth() * 90, meLines->fontMetrics().height() * 14);
        bbOK = new QPushButton(u"OK"_s, this);
        bbOK->setObjectName(u"bbOK"_s);
        bbCancel = new QPushButton(u"Cancel"_s, this);
        bbCancel->setObjectName(u"bbCancel"_s);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(bbOK);
        buttons->addWidget(bbCancel);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(meLines);
        layout->addLayout(buttons);
        connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
        connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    }

    // Trailing blank or whitespace-only lines are dropped, while blank lines in between are kept.
    // For example, "a\nb\n\n" gives two lines, and empty text gives none, which clears the table.
    QStringList Lines() const
    {
        QStringList lines = meLines->toPlainText().split(u'\n');
        while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
            lines.removeLast();
        return lines;
    }
    void SetLines(const QStringList& lines) { meLines->setPlainText(lines.join(u'\n')); }

    QPlainTextEdit* meLines = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;
};

// Reads the Line field of each row in order, so the dialog opens with the stored lines.
QStringList ReadLines(TCalcSchedule* table)
{
    QStringList lines;
    for (int row = 0; row < table->RowCount(); ++row)
        lines << table->GetSchItem(row, kAchievementLine)->Text();
    return lines;
}

// Existing rows are overwritten in place, rows are added when there are more lines, and any extra
// rows are deleted from the end. For example, with 3 rows and 2 lines, rows 0 and 1 are rewritten
// and row 2 is deleted. An empty list empties the table.
void WriteLines(TCalcSchedule* table, const QStringList& lines)
{
    for (int row = 0; row < lines.size(); ++row) {
        if (row >= table->RowCount())
            table->AddRow();
        table->GetSchItem(row, kAchievementLine)->SetText(lines[row]);
    }
    while (table->RowCount() > lines.size())
        table->DeleteRecord(table->RowCount() - 1);
}

}  // namespace

TFm990Part3::TFm990Part3(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part3"_s);
    setWindowTitle(u"TFm990Part3"_s);
    HelpContext = 128;
    SpeedButtonHelper1 = new TSpeedButtonHelper(this);
    InsContext = 9011;

    // Both the Yes and the No box call the same handler, so any change to the answer refreshes the
    // description button and the bold mark.
    std::vector<TControlDef> line2 = YesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, kNClcDm + u"cepsaNewProgramServices"_s);
    for (TControlDef& box : line2)
        box.Click([this](TQoCheckBox* sender) { SpeedButton2Click(sender); });
    // The first box of the pair is the Yes box. It is kept so the handler can bold it and so
    // PageTurn can pass it to InitCbSbPair.
    line2[0].To(&QoCheckBox3);
    // The description button starts hidden; ExplainAnswer shows it while the answer is Yes.
    line2.push_back(Speed(u"SpeedButton2"_s).Hidden().To(&SpeedButton2).Pressed([this](QAbstractButton* sender) {
        SpeedButton2Click(sender);
    }));
    std::vector<TControlDef> line3 = YesNo(u"QoCheckBox1"_s, u"QoCheckBox2"_s, kNClcDm + u"cepsaSignificantChanges"_s);
    // Line 2's answer may be taken back; line 3's stays answered.
    for (TControlDef& box : line3)
        box.NoClear().Click([this](TQoCheckBox* sender) { SpeedButton3Click(sender); });
    line3[0].To(&QoCheckBox1);
    line3.push_back(Speed(u"SpeedButton3"_s).Hidden().To(&SpeedButton3).Pressed([this](QAbstractButton* sender) {
        SpeedButton3Click(sender);
    }));
    // Both the description and the expense edit refresh the list line on exit, because those two
    // fields make up the list's columns.
    const auto listed = [this](TSEdit*) { SEdit5Exit(); };

    BuildPage(this, Page(u"990, Part III    Statement of Program Service Accomplishments"_s, {
        Section(QString(), {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"1   Briefly describe the organization's mission"_s,
                {Edit(u"SEdit12"_s).Read().Length(8).To(&SEdit12).Detail(u"sbMission"_s).EnterDetail([this](TSEdit*) {
                     sbMissionClick();
                 })}),
            Row(u"2   Did the organization undertake any significant program services during the year which were "
                u"not listed on the prior Form 990 or 990-EZ? If \"Yes,\" describe these new services on Schedule O"_s,
                std::move(line2))
                .Across(),
            Row(u"3   Did the organization cease conducting, or make significant changes in how it conducts, any "
                u"program services? If \"Yes,\" describe these changes on Schedule O"_s,
                std::move(line3))
                .Across(),
        }),
        Section(u"4   Program service accomplishments for each of the organization's program services, with "
                u"expenses, grants and revenue"_s, {
            Row({List(u"ls"_s, {60}).Rows(6).To(&ls).Select([this](TRkTabbedListBox*) { lsClick(); })}).Across(),
            Row({Button(u"bbAdd"_s, u"Add"_s).NoTab().Pressed([this](QAbstractButton*) {
                     // The updater exists only while the page is shown, and section A is selected
                     // before each call to it.
                     if (FScheduleUpdater) {
                         FScheduleUpdater->SetSection(u"A"_s);
                         FScheduleUpdater->AddItemToList();
                     }
                 }),
                 Button(u"bbDelete"_s, u"Delete"_s).NoTab().To(&bbDelete).Pressed([this](QAbstractButton*) {
                     if (FScheduleUpdater) {
                         FScheduleUpdater->SetSection(u"A"_s);
                         FScheduleUpdater->DeleteItemFromList();
                     }
                 })}),
            Row(u"Description"_s,
                {Edit(u"SEdit5"_s, kServiceRow + u"Description"_s).Chars(60).To(&SEdit5).Exit(listed)}),
            Row(u"Code:"_s, {Edit(u"SEdit6"_s, kServiceRow + u"Code"_s).Type(ftOrdinal).Chars(13).To(&SEdit6)}),
            Row(u"Expenses $"_s, {Amount(u"SEdit1"_s, kServiceRow + u"Expense"_s).To(&SEdit1).Exit(listed)}),
            Row(u"including grants of $"_s, {Amount(u"SEdit2"_s, kServiceRow + u"Grants"_s).To(&SEdit2)}),
            Row(u"Revenue $"_s, {Amount(u"SEdit3"_s, kServiceRow + u"Revenue"_s).To(&SEdit3)}),
            Row(u"Exempt purpose achievements"_s,
                {Edit(u"SEdit4"_s).Read().Chars(10).To(&SEdit4).Detail(u"SpeedButton1"_s).EnterDetail([this](TSEdit*) {
                     SpeedButton1Click();
                 })}),
        }),
        Section(QString(), {
            Row(u"4e  Total program service expenses"_s,
                {Amount(u"SEdit7"_s, kNClcDm + u"cepsaExemptPurpose"_s).Display()}),
            Row(u"Part IX, line 25, column (B)"_s, {Amount(u"SEdit9"_s, kNClcDm + u"soFuncExp.Total.#1"_s).Display()}),
            Row(u"Needed to balance:"_s, {Amount(u"SEdit8"_s, kNClcDm + u"cepsaExemptPurBal"_s).Display()}),
        }),
    }));
    // The achievements button is made by SEdit4's Detail and is taken here, so it can be enabled
    // and disabled with the row's controls.
    SpeedButton1 = SEdit4->DetailButton();
    SEdit6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TFm990Part3::~TFm990Part3() = default;

void TFm990Part3::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TFm990Part3::PageTurn(QObject* sender)
{
    // The year label is refreshed at each turn from the module's return year.
    lbYear->setText(QString::number(DmNClc->ReturnYear()));
    InitCbSbPair({QoCheckBox3, QoCheckBox1});
    // With no notes table, the mission is never marked as attached.
    UpdateAttached(ProgramNotes() && TProgramNote::HasExplanation(ProgramNotes(), kMissionNoteKey), SEdit12);

    // Each visit gets a fresh binder, replacing any earlier one. PageTurning drops it, which is
    // why every handler checks it for null.
    FScheduleUpdater = std::make_unique<TScheduleUpdater>(this);
    FScheduleUpdater->AddListSection(u"A"_s, [this](TScheduleListInput* section) { SetupSecA(section); });
    FScheduleUpdater->InitializeScreen();
    FScheduleUpdater->SetSection(u"A"_s);
    // The base turn comes last, after the binder has set up the list and the edits.
    TPageForm::PageTurn(sender);
}

void TFm990Part3::PageTurning(QObject*, QObject*) { FScheduleUpdater.reset(); }

void TFm990Part3::Recalculate(QObject*) { DmNClc->RecalcAll(); }

// The list shows the description left-aligned and the expense right-aligned in nine characters.
// The listed controls follow the current row, and only Description and Expense, from SEdit5 and
// SEdit1, rewrite the list line.
void TFm990Part3::SetupSecA(TScheduleListInput* section)
{
    section->so = DmNClc->sopsaExemptPurpose;
    section->ls = ls;
    section->SetListFormat(u"%-s\t%9s"_s);
    section->SetEditsAssociatedWithList({SEdit5, SEdit4, SEdit6, SEdit1, SEdit2, SEdit3, SpeedButton1});
    section->SetEditsThatUpdateList({u"Description"_s, u"Expense"_s}, {SEdit5, SEdit1});
    section->OnEnable = [this](QWidget* control, bool enabled) { return EnableSecA(control, enabled); };
    section->SetDeleteButton(bbDelete);
}

// The binder asks this for each row control. Controls other than those below keep the binder's own
// decision.
bool TFm990Part3::EnableSecA(QWidget* control, bool enabled)
{
    // Code, expenses, grants and revenue are reported only by the
    // organizations that split their expenses by function.
    if (control == SEdit1 || control == SEdit2 || control == SEdit3 || control == SEdit6)
        return enabled && DmNClc->c3();
    // Each time the enabling is worked out, such as on a row change, the achievements mark is
    // refreshed. The range check guards against Current() being -1.
    if (control == SEdit4) {
        TCalcSchedule* table = DmNClc->sopsaExemptPurpose;
        const int row = table->Current();
        UpdateAttached(enabled && row >= 0 && row < table->RowCount() && table->GetEmbSch(row, 0)->RowCount() > 0,
                       SEdit4);
    }
    return enabled;
}

// With no notes table the click does nothing. Otherwise the mission note is added under Part 1
// with kMissionNoteKey, and editing it marks SEdit12.
void TFm990Part3::sbMissionClick()
{
    if (!ProgramNotes())
        return;
    TExplanation editor(u"Organization's mission"_s, this);
    editor.SetNotesTable(ProgramNotes());
    editor.AddThisNoteRecord(u"Part 1"_s, kMissionNoteKey, QString());
    editor.ShowOne(SEdit12);
}

void TFm990Part3::SpeedButton2Click(QObject* sender)
{
    ExplainAnswer(sender, SpeedButton2, QoCheckBox3, DmNClc->cepsaNewProgramServices,
                  u"Significant new program services not previously reported"_s, kNewServicesKey);
}

void TFm990Part3::SpeedButton3Click(QObject* sender)
{
    ExplainAnswer(sender, SpeedButton3, QoCheckBox1, DmNClc->cepsaSignificantChanges,
                  u"Significant changes in program services"_s, kServiceChangesKey);
}

// Only a click on the description button opens the editor, and it stores the note under 990Other
// with the given key. A click on a Yes or No box only refreshes the button and the bold mark. The
// Yes box and the button turn bold when a note exists under the key.
void TFm990Part3::ExplainAnswer(QObject* sender, QAbstractButton* button, TQoCheckBox* yes,
                                const ICalcElement* answer, const QString& title, const QString& key)
{
    if (!ProgramNotes())
        return;
    if (sender == button) {
        TExplanation editor(title, this);
        editor.SetNotesTable(ProgramNotes());
        editor.AddThisNoteRecord(u"990Other"_s, key, QString());
        editor.ShowOne(yes);
    }
    // A Yes answer is described on Schedule O: the button that takes the
    // description is there while the answer is Yes.
    ControlVisible(button, answer->AsBoolean());
    CheckTextBold(TProgramNote::HasExplanation(ProgramNotes(), key), yes, button);
}

// Nothing happens without a valid current row. The achievements are the first nested table of that
// row.
void TFm990Part3::SpeedButton1Click()
{
    TCalcSchedule* table = DmNClc->sopsaExemptPurpose;
    const int row = table->Current();
    if (row < 0 || row >= table->RowCount())
        return;
    TCalcSchedule* achievements = table->GetEmbSch(row, 0);
    bool saved = false;
    {
        // The dialog is scoped, so it is destroyed before the mark is refreshed and the
        // recalculation is raised.
        TFmAchievements dialog(u"Exempt purpose achievements for "_s + table->GetSchItem(row, u"Description")->Text(),
                               this);
        dialog.SetLines(ReadLines(achievements));
        if (dialog.ShowModal() == mrOk) {
            WriteLines(achievements, dialog.Lines());
            saved = true;
        }
    }
    // The mark is refreshed whether the dialog was confirmed or cancelled. Only a save raises the
    // recalculation.
    UpdateAttached(achievements->RowCount() > 0, SEdit4);
    if (saved)
        RaiseRecalculate(this);
}

// This rewrites the current row's list line from the edits; it does nothing while the page is not
// shown.
void TFm990Part3::SEdit5Exit()
{
    if (FScheduleUpdater) {
        FScheduleUpdater->SetSection(u"A"_s);
        FScheduleUpdater->UpdateListItem();
    }
}

// This fills the edits from the newly selected row; it does nothing without a binder.
void TFm990Part3::lsClick()
{
    if (FScheduleUpdater) {
        FScheduleUpdater->SetSection(u"A"_s);
        FScheduleUpdater->UpdateEdits();
    }
}
