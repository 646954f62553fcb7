/*
 * Builds the module's side list as a page form with three mode buttons above a tabbed list box.
 * SetMode fills the list with the one report page in input mode, and treats used mode as input. In
 * preview it fills the list with the print list's lines. It then shows the page that was chosen
 * before, or a linked page of the new mode's kind, and SyncList puts the selection on the active
 * page by matching its line text. List clicks make the page at that row active, and mouse moves
 * over the list show the hovered line's hint as the tooltip.
 */
#include "modules/depreciation/module/SkarboSidebar.h"

#include "host/app/BackStack.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/depreciation/module/retZaz.h"
#include "modules/depreciation/screens/ZazScreens.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Skarbo {

namespace {

// Menu-style ampersands: "&&" shows one, a single one marks the accelerator.
QString SingleAmpersand(const QString& text)
{
    // Example: "Save && &Exit" becomes "Save & Exit". A doubled ampersand keeps one and skips its
    // partner, and a lone or trailing ampersand is dropped.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

QToolButton* ModeButton(const QString& name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    // The buttons become children of the same panel when its layout takes them, so checking one
    // unchecks the other two.
    button->setAutoExclusive(true);
    button->setFixedSize(30, 30);
    return button;
}

}  // namespace

TfmSide::TfmSide(TZazReturn* ret, QWidget* parent)
    : TPageForm(parent), FReturn(ret), lbForms(new TRkTabbedListBox),
      sbAvailable(ModeButton(u"sbAvailable"_s, u"I"_s, u"Available forms/ Input"_s)),
      sbUsed(ModeButton(u"sbUsed"_s, u"U"_s, u"Forms in use"_s)),
      sbPreview(ModeButton(u"sbPreview"_s, u"P"_s, u"Print preview"_s)),
      mnIncreasefontsize(new QAction(u"Increase font size"_s, this)),
      mnDecreasefontsize(new QAction(u"Decrease font size"_s, this))
{
    setObjectName(u"fmSideZaz"_s);
    resize(120, 600);
    setMaximumWidth(136);
    QFont font(u"Arial"_s);
    font.setPixelSize(11);
    setFont(font);

    auto* panel = new QFrame;
    panel->setObjectName(u"RzPanel1"_s);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedHeight(34);
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(3, 2, 3, 2);
    buttons->setSpacing(2);
    buttons->addWidget(sbAvailable);
    buttons->addWidget(sbUsed);
    buttons->addWidget(sbPreview);
    buttons->addStretch();

    lbForms->setObjectName(u"lbForms"_s);
    lbForms->setMouseTracking(true);
    // The filter on the viewport lets eventFilter see mouse moves over the lines, where the hint
    // tooltip is changed.
    lbForms->viewport()->installEventFilter(this);
    // A right click on the list offers the two font-size actions added below.
    lbForms->setContextMenuPolicy(Qt::ActionsContextMenu);
    mnIncreasefontsize->setObjectName(u"mnIncreasefontsize"_s);
    mnDecreasefontsize->setObjectName(u"mnDecreasefontsize"_s);
    lbForms->addAction(mnIncreasefontsize);
    lbForms->addAction(mnDecreasefontsize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(lbForms, 1);

    // EAbort ends a command silently, another Exception is shown as a host error message, and
    // exceptions of other types pass through.
    const auto guarded = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        }
    };
    connect(sbAvailable, &QToolButton::clicked, this, [this, guarded] { guarded([this] { tbAvailableClick(); }); });
    connect(sbUsed, &QToolButton::clicked, this, [this, guarded] { guarded([this] { tbUsedClick(); }); });
    connect(sbPreview, &QToolButton::clicked, this, [this, guarded] { guarded([this] { tbPreviewClick(); }); });
    lbForms->OnClick = [this, guarded](TRkTabbedListBox*) { guarded([this] { lbFormsClick(); }); };
    connect(mnIncreasefontsize, &QAction::triggered, this, [this] { ChangeFontSize(1); });
    connect(mnDecreasefontsize, &QAction::triggered, this, [this] { ChangeFontSize(-1); });
    // This matches FMode's starting value rmInput. setChecked does not emit clicked, so no handler
    // runs here.
    sbAvailable->setChecked(true);
}

TfmSide* TfmSide::CreateFor(TZazReturn* ret)
{
    // Without the host API the side list has no parent and is added to no layout. It starts hidden
    // in either case.
    QWidget* panel = TaxApi ? TaxApi->MainControls().SidePanel : nullptr;
    auto* side = new TfmSide(ret, panel);
    if (panel && panel->layout())
        panel->layout()->addWidget(side);
    side->hide();
    return side;
}

QString TfmSide::LineOf(TQoformInfo* page)
{
    if (!page)
        return {};
    // Example: Description "&Reports" with Hint "Group totals" gives "Reports\tGroup totals".
    // eventFilter later shows the text after the tab as the tooltip.
    QString line = SingleAmpersand(page->Description);
    if (!page->Hint.isEmpty())
        line += u'\t' + page->Hint;
    return line;
}

QStringList TfmSide::PrintLines(const TReturn& ret)
{
    QStringList lines;
    for (int i = 0; i < ret.GetPrintListCount(); ++i)
        lines << LineOf(ret.PrintPageByIndex(i));
    return lines;
}

int TfmSide::SelectedIndex() const { return lbForms->currentRow(); }

TQoformInfo* TfmSide::PageAt(TRetMode mode, int index) const
{
    // A negative row, as SelectedIndex gives with no selection, maps to no page.
    if (index < 0)
        return nullptr;
    switch (mode) {
    case rmPreview:
        // In preview, rows follow the print list one to one.
        return FReturn ? FReturn->PrintPageByIndex(index) : nullptr;
    case rmInput:
    case rmUsed:
        // The one page offered in input mode.
        return index == 0 ? ZazPages().InputReports : nullptr;
    }
    return nullptr;
}

void TfmSide::PressButton(TRetMode mode)
{
    QToolButton* button = mode == rmPreview ? sbPreview : mode == rmUsed ? sbUsed : sbAvailable;
    button->setChecked(true);
}

void TfmSide::SetPreviewing(bool on)
{
    if (TaxApi && TaxApi->BackStack())
        TaxApi->BackStack()->SetPreviewing(on);
}

void TfmSide::RefreshAvailable()
{
    // This only acts in input mode, so SetMode sets FMode before calling it.
    if (FMode != rmInput)
        return;
    const QString line = LineOf(ZazPages().InputReports);
    lbForms->SetLines(line.isEmpty() ? QStringList() : QStringList{line});
    // A missing report page gives an empty line and so an empty list. The exception reaches the
    // preparer through the button handlers' guard.
    if (lbForms->count() == 0)
        throw Exception(u"No Available Input Screens."_s);
    PressButton(rmInput);
}

void TfmSide::RefreshList()
{
    if (FMode == rmUsed)
        SetMode(rmUsed);
}

void TfmSide::SetMode(TRetMode mode)
{
    // This works out the page to show again after the switch. With a row selected, it is that
    // row's page and the active page is cleared. Then, if that page does not fit the new mode,
    // show falls back to the first page instead of leaving the old one up. With no row selected,
    // it is the active page itself.
    TQoformInfo* keep = nullptr;
    if (FReturn && FReturn->GetActivePage()) {
        const int selected = SelectedIndex();
        if (selected >= 0) {
            keep = PageAt(FMode, selected);
            FReturn->SetActivePage(nullptr);
        } else {
            keep = FReturn->GetActivePage();
        }
    }
    // The long hints of print pages need time to be read.
    lbForms->setToolTipDuration(10000);
    // This returns the remembered page if its kind fits the mode, else its linked page if that
    // fits, else none. Example: leaving the report page for preview asks InputReportsGetLinkForm,
    // which gives a tax form or the first print page.
    const auto keepAgainst = [keep](bool (*listed)(TQoformInfo*)) -> TQoformInfo* {
        if (!keep)
            return nullptr;
        if (listed(keep))
            return keep;
        if (keep->OnGetLinkForm) {
            TQoformInfo* linked = keep->OnGetLinkForm(keep);
            if (linked && listed(linked))
                return linked;
        }
        return nullptr;
    };
    // No page leaves the active page as it is, or goes to the first page when there is none.
    const auto show = [this](TQoformInfo* page) {
        if (!FReturn)
            return;
        if (page)
            FReturn->SetActivePage(page);
        else if (!FReturn->GetActivePage())
            FReturn->FirstPage();
    };

    switch (mode) {
    case rmInput:
    case rmUsed: {
        // Every page of the module is an input page; the used list is the
        // input list.
        FMode = rmInput;
        SetPreviewing(false);
        RefreshAvailable();
        // This comes after RefreshAvailable, which presses the Available button, so the Used
        // button ends up checked.
        if (mode == rmUsed)
            PressButton(rmUsed);
        show(keepAgainst([](TQoformInfo* p) { return p->Kind == pkInput; }));
        break;
    }
    case rmPreview: {
        const QStringList lines = FReturn ? PrintLines(*FReturn) : QStringList();
        // With an empty print list the mode does not change. The button of the current mode is
        // pressed again, undoing the Preview check, and SyncList is skipped.
        if (lines.isEmpty()) {
            ShowInformation(u"No pages in print preview."_s);
            PressButton(FMode);
            return;
        }
        lbForms->SetLines(lines);
        SetPreviewing(true);
        FMode = rmPreview;
        PressButton(rmPreview);
        show(keepAgainst([](TQoformInfo* p) { return p->Kind == pkForm; }));
        break;
    }
    }
    SyncList();
}

void TfmSide::SyncList()
{
    TQoformInfo* active = FReturn ? FReturn->GetActivePage() : nullptr;
    if (!active) {
        lbForms->setCurrentRow(-1);
        return;
    }
    const QString line = LineOf(active);
    const QStringList lines = lbForms->Lines();
    // The row is found by text, so an unlisted page gives -1, meaning no selection. When two pages
    // have the same line, the first one is selected.
    const int row = int(lines.indexOf(line));
    lbForms->setCurrentRow(row);
    // The tool bar's page chooser follows the list.
    if (FMode == rmPreview && FReturn)
        FReturn->SetPrintPreviewComboText(row);
    // The list's help context follows the host form of the active page's class, or 0 when there is
    // none.
    TPageForm* form = TaxApi ? TaxApi->FormByClass(active->GetFormClass()) : nullptr;
    lbForms->setProperty("HelpContext", form ? form->HelpContext : 0);
}

void TfmSide::ShowLine(int index)
{
    TQoformInfo* page = PageAt(FMode, index);
    if (page && FReturn)
        FReturn->SetActivePage(page);
}

void TfmSide::lbFormsClick()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    ShowLine(index);
    // This keeps the tool bar's page chooser on the row clicked.
    if (FMode == rmPreview && FReturn)
        FReturn->SetPrintPreviewComboText(index);
}

void TfmSide::tbAvailableClick()
{
    // Input pages are reached through the return. This handler does not call SetMode itself.
    SetPreviewing(false);
    if (FReturn)
        FReturn->GotoInputForms();
}

// Used mode is shown as input mode, so its button does the same.
void TfmSide::tbUsedClick() { tbAvailableClick(); }

void TfmSide::tbPreviewClick()
{
    SetPreviewing(true);
    SetMode(rmPreview);
}

void TfmSide::ChangeFontSize(int step)
{
    QFont font = lbForms->font();
    // A font set in points reports pixelSize -1 and is counted as 11. Example: 11 with step +1
    // gives 12. Sizes outside 6 to 40 are ignored, so repeated clicks stop at the ends.
    const int size = (font.pixelSize() > 0 ? font.pixelSize() : 11) + step;
    if (size < 6 || size > 40)
        return;
    font.setPixelSize(size);
    lbForms->setFont(font);
}

bool TfmSide::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbForms->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = lbForms->itemAt(move->position().toPoint());
        const int line = item ? lbForms->row(item) : -1;
        // The tooltip changes only when the pointer reaches another line. Moving off every line
        // keeps the last hint and FHintLine.
        if (line >= 0 && line != FHintLine) {
            // Hiding the shown tip lets the new line's hint appear in its place.
            QToolTip::hideText();
            const QString text = item->text();
            const qsizetype tab = text.lastIndexOf(u'\t');
            // The text after the last tab is the hint, for example "Group totals" from
            // "Reports\tGroup totals". A line without a tab shows whole.
            lbForms->setToolTip(tab >= 0 ? text.mid(tab + 1) : text);
            FHintLine = line;
        }
    }
    // Events are passed on and never consumed here.
    return TPageForm::eventFilter(watched, event);
}

}  // namespace Skarbo
