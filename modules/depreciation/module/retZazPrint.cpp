// The return object's printing: the print list of the printing group the
// preparer chose on the report page, printing it page by page with copy
// counts, and the preview in the side list with its page chooser.
#include "modules/depreciation/module/retZaz.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/MenuZaz.h"
#include "modules/depreciation/module/SkarboSidebar.h"
#include "modules/depreciation/module/TellPreparer.h"
#include "modules/depreciation/module/ZazFormsPrepare.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/reports/clZazPrint.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/Dm4797.h"
#include "host/fedforms/print/F4797Print.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/app/print/PrintSetup.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Points at the one page chooser shown while the preview is up. Being a QPointer, it becomes null
// once the combo box is deleted, so the calls below only need to test it, and a new chooser is
// made only while it is null.
QPointer<QComboBox> PrintPreviewComboBox;

// Names of group reports whose progress shows each tab-separated field of the page description.
// ContainsAny matches by substring, so a description such as "Depreciation Schedule" followed by a
// tab and more fields still counts.
const QStringList& ScheduleReports()
{
    static const QStringList names = {u"Depreciation Schedule"_s, u"5-year Depreciation Projection"_s,
                                      u"Asset/Accum Deprec Summary"_s, u"5-year Projection Summary"_s};
    return names;
}

// Names of group reports whose progress shows the first field and several book names.
const QStringList& ListReports()
{
    static const QStringList names = {u"Current Additions"_s, u"Current Deletions"_s,
                                      u"Expense/Projection Report"_s};
    return names;
}

bool ContainsAny(const QString& text, const QStringList& names)
{
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return text.contains(n); });
}

enum class TProgressKind { Schedule, List, Other };

// A page of a group report by its report's name; a page of a custom report
// by the type of the report its tag names (any name is the preparer's).
TProgressKind ProgressKind(const TQoformInfo& fi)
{
    if (!DPrint)
        return TProgressKind::Other;
    if (DPrint->PrintingGroup() == pgGroup) {
        if (ContainsAny(fi.Description, ScheduleReports()))
            return TProgressKind::Schedule;
        if (ContainsAny(fi.Description, ListReports()))
            return TProgressKind::List;
    } else if (DPrint->PrintingGroup() == pgCustom && Reports && fi.Tag >= 0 && fi.Tag < Reports->Count()) {
        const QString type = Reports->GetReport(fi.Tag)->ReportType;
        // Wrapping the type in '$' makes it match only a whole entry. "Schedule Summary" gives
        // "$Schedule Summary$", which is found; "Summary" gives "$Summary$", which is not.
        if (!type.isEmpty() && u"$Schedule$Schedule Summary$"_s.contains(u'$' + type + u'$'))
            return TProgressKind::Schedule;
        if (type == u"Book Comparison"_s)
            return TProgressKind::List;
    }
    return TProgressKind::Other;
}

// What the progress window says while the page prints.
void ShowPageProgress(const TQoformInfo& fi)
{
    if (!FmAbortDlg)
        return;
    // All three lines are written in every case, so no text from the page before stays in the
    // window.
    FmAbortDlg->SetPrintItems(3);
    const TProgressKind kind = ProgressKind(fi);
    if (kind == TProgressKind::Schedule) {
        FmAbortDlg->SetLine(0, GetTabbedField(fi.Description, 0));
        FmAbortDlg->SetLine(1, GetTabbedField(fi.Description, 1));
        FmAbortDlg->SetLine(2, TDPrint::GetBookName(GetTabbedField(fi.Description, 2)));
    } else if (kind == TProgressKind::List) {
        FmAbortDlg->SetLine(0, GetTabbedField(fi.Description, 0));
        FmAbortDlg->SetLine(1, QString());
        FmAbortDlg->SetLine(2, TDPrint::GetBookNames(GetTabbedField(fi.Description, 2)));
    } else {
        FmAbortDlg->SetLine(0, fi.Description);
        FmAbortDlg->SetLine(1, QString());
        FmAbortDlg->SetLine(2, QString());
    }
    // Lets the progress window repaint before the page's printing holds the event loop.
    QCoreApplication::processEvents();
}

}  // namespace

void TZazReturn::UpdatePrintList() { UpdatePrintList(false); }

// The flag is not read. The base list is built first, then DPrint is created if needed, because
// the switch below reads its printing group.
void TZazReturn::UpdatePrintList(bool)
{
    TReturn::UpdatePrintList();
    SetupZazPrintEvents();
    if (!DPrint)
        CreateDPrint();
    TfiList& forms = fiList();
    forms.SetupPrinting(false);
    // What was prepared reaches the print list even when a report fails.
    const auto move = qScopeGuard([&forms] { forms.MoveToPrintList(); });
    // A printing group with no case here leaves only what the base class put on the list.
    switch (DPrint->PrintingGroup()) {
    case pgGroup:
        DPrint->PrintPrepareGroups();
        break;
    case pgTaxForms:
        DPrint->PrintPrepare4562s();
        PrintPrepareElections();
        PrintPrepareForm4562DetailSupport();
        // The Form 4797 figures follow the register before its pages join.
        if (DmDClc)
            DmDClc->CalculateAllSchedules(DmDClc);
        if (Dm4797) {
            // Page 1 is added directly. Page 2 and the supplemental schedules are prepared first
            // and then joined by AddTempToList.
            if (Dm4797->HasPage1())
                forms.Add(ZazPages().Print47971);
            if (Dm4797->HasPage2())
                PrintPrepare4797p2();
            PrintPrepare4797SupplementalSchs();
            forms.AddTempToList();
        }
        break;
    case pgCustom:
        if (Reports)
            Reports->PrintPrepareCustomReports();
        break;
    case pgDiagnostics:
        PrintPrepareDiagnostics();
        break;
    }
}

void TZazReturn::PrintForm(TQoformInfo* fi, bool FirstCopy)
{
    // A null page is an error, not a skipped entry.
    if (!fi)
        throw Exception(u"There is no depreciation page to print"_s);
    ShowPageProgress(*fi);
    // The beep and prompt come before the base print, so the sheet is in the printer when the page
    // goes out.
    if (fi->Letterhead) {
        QApplication::beep();
        TellPreparer(u"Insert Sheet of Letterhead\rthen click OK."_s);
    }
    TReturn::PrintForm(fi, FirstCopy);
}

void TZazReturn::PrintAll(bool FirstCopy)
{
    // Each call prints every page with copies left once and lowers its count by one. For a page
    // set to 2, the first call prints it and leaves 1, the second leaves 0, and later calls skip
    // it.
    for (int i = 0; i < GetPrintListCount(); ++i) {
        if (GetPrintFormCopies(i) <= 0)
            continue;
        TQoformInfo* page = GetfiPrintForm(i);
        if (!page)
            continue;
        PrintForm(page, FirstCopy);
        SetPrintFormCopies(i, GetPrintFormCopies(i) - 1);
    }
}

void TZazReturn::SetCopies(int val) { SetAllPrintFormCopies(val); }

void TZazReturn::BatchPrintForm(const QString&) {}

void TZazReturn::DoPrintPreview()
{
    // The pages of what the report page chose, not those of an earlier choice.
    UpdatePrintList(false);
    if (IZazPrintFrame* frame = ZazPrintFrame()) {
        // When the module's frame exists, its side list is the only preview. If the side list
        // refuses preview mode, nothing else is shown.
        if (frame->ShowPrintPreview()) {
            frame->EnableDialogs(false);
            ShowPrintSelectionCombo(true);
        }
        return;
    }
    // No side list of the module: the host's preview window of the list.
    if (GetPrintListCount() == 0) {
        TellPreparer(u"No pages in print preview."_s);
        return;
    }
    // The host's preview shows each page once, whatever copy counts were set before.
    SetAllPrintFormCopies(1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(u"Depreciation Reports"_s);
    ShowZazPreviewWindow(&printer, fiList().PrintList());
}

void TZazReturn::ShowPrintSelectionCombo(bool Show)
{
    IZazPrintFrame* frame = ZazPrintFrame();
    QWidget* tools = frame ? frame->ToolPanel() : nullptr;
    // Hiding puts the tool panel back into view and deletes the chooser, which nulls the pointer
    // for the next showing.
    if (!Show) {
        if (tools)
            tools->setVisible(true);
        delete PrintPreviewComboBox.data();
        return;
    }
    // Only one chooser at a time, and only on an existing tool panel.
    if (PrintPreviewComboBox || !tools)
        return;
    // The chooser sits on the tool bar beside the one-page print button; the
    // bar's own buttons stay, so it is not hidden under the chooser.
    auto* combo = new QComboBox(tools);
    PrintPreviewComboBox = combo;
    QWidget* button = frame->PrintFormButton();
    // The chooser starts 5 pixels right of the print button. For a button at x 100 with width 24,
    // left is 129. The width fills the bar less a 5-pixel margin, but is never below 60.
    const int left = button ? button->x() + button->width() + 5 : 5;
    combo->setGeometry(left, tools->height() / 2 - 12, qMax(60, tools->width() - left - 5), 20);
    combo->setEditable(false);
    for (const QString& line : Skarbo::TfmSide::PrintLines(*this)) {
        // The text after the last tab names the item; a line with no tab is shown whole.
        const qsizetype tab = line.lastIndexOf(u'\t');
        combo->addItem(tab >= 0 ? line.mid(tab + 1) : line);
    }
    // Starts on the side list's current page. If the side list is not in preview, the index is -1
    // and nothing is selected.
    combo->setCurrentIndex(frame->PreviewIndex());
    // activated fires only on the preparer's choice, not on setCurrentIndex, so
    // SetPrintPreviewComboText does not call back into the side list. Using the combo as context
    // ends the connection when the combo is deleted.
    QObject::connect(combo, &QComboBox::activated, combo, [this, combo] { PrintPreviewComboBoxClick(combo); });
    combo->setVisible(true);
}

void TZazReturn::PrintPreviewComboBoxClick(QObject*)
{
    if (IZazPrintFrame* frame = ZazPrintFrame(); frame && PrintPreviewComboBox)
        frame->SelectPreviewIndex(PrintPreviewComboBox->currentIndex());
}

void TZazReturn::SetPrintPreviewComboText(int index)
{
    if (PrintPreviewComboBox && PrintPreviewComboBox->currentIndex() != index)
        PrintPreviewComboBox->setCurrentIndex(index);
}

void TZazReturn::PrintOneForm(QObject*)
{
    if (IZazPrintFrame* frame = ZazPrintFrame())
        frame->PrintOnePage();
}

// ------------------------------------------------------------------ the print frame

bool TZazReturn::ShowPrintPreview()
{
    // The mode is read back after SetMode, since the side list may stay in another mode. False
    // then tells DoPrintPreview not to show the chooser.
    Skarbo::TfmSide* side = SideList();
    if (!side)
        return false;
    side->SetMode(Skarbo::TfmSide::rmPreview);
    if (side->Mode() != Skarbo::TfmSide::rmPreview)
        return false;
    if (TaxApi)
        TaxApi->SetUseSidePanel(true);
    side->MyShow();
    return true;
}

int TZazReturn::PreviewIndex() const
{
    const Skarbo::TfmSide* side = SideList();
    // -1 outside preview mode, where the side list's selection is not a preview page.
    return side && side->Mode() == Skarbo::TfmSide::rmPreview ? side->SelectedIndex() : -1;
}

void TZazReturn::SelectPreviewIndex(int index)
{
    Skarbo::TfmSide* side = SideList();
    if (!side || side->Mode() != Skarbo::TfmSide::rmPreview)
        return;
    // lbFormsClick runs after the row changes, so the side list shows the page as if the preparer
    // had clicked it.
    side->List()->setCurrentRow(index);
    side->lbFormsClick();
}

void TZazReturn::PrintOnePage()
{
    if (TFmMenuZaz* menu = FmMenuZaz(); menu && SideList())
        menu->PrintOnePage(SideList()->SelectedIndex());
}

void TZazReturn::EnableDialogs(bool enabled)
{
    if (TFmMenuZaz* menu = FmMenuZaz())
        menu->EnableDialogs(enabled);
}

QWidget* TZazReturn::ToolPanel() { return TaxApi ? TaxApi->MainControls().Tools : nullptr; }

QWidget* TZazReturn::PrintFormButton()
{
    // Only a button on the same bar places the chooser beside it.
    QWidget* tools = ToolPanel();
    QToolButton* button = tools ? TaxApi->GetTool(u"BM_PFORM"_s) : nullptr;
    // A tool that is not a child of the panel gives null. ShowPrintSelectionCombo then places the
    // chooser at 5 pixels.
    return button && tools->isAncestorOf(button) ? button : nullptr;
}
