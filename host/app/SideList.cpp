#include "host/app/SideList.h"

#include "host/app/BackStack.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/util/Exceptions.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Descriptions are written as menu captions: "&" marks a shortcut letter and
// "&&" stands for an ampersand.
QString SingleAmpersand(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

QToolButton* ModeButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TfmSide::TfmSide(TReturn* ret, QWidget* parent)
    : TPageForm(parent), FReturn(ret), sbAvailable(ModeButton(u"sbAvailable"_s, u"Input"_s, u"Available forms/ Input"_s)),
      sbUsed(ModeButton(u"sbUsed"_s, u"Used"_s, u"Forms in use"_s)),
      sbPreview(ModeButton(u"sbPreview"_s, u"Preview"_s, u"Print preview"_s)), lbForms(new QListWidget)
{
    setObjectName(u"TfmSide"_s);
    lbForms->setObjectName(u"lbForms"_s);
    lbForms->setUniformItemSizes(true);

    auto* modes = new QButtonGroup(this);
    modes->setExclusive(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* button : {sbAvailable, sbUsed, sbPreview}) {
        modes->addButton(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    sbAvailable->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(lbForms, 1);

    const auto choose = [this](int mode) {
        try {
            if (TaxApi && TaxApi->BackStack())
                TaxApi->BackStack()->SetPreviewing(mode == rmPreview);
            SetMode(mode);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        }
    };
    connect(sbAvailable, &QToolButton::clicked, this, [this, choose] {
        // The host's input command: the open return goes back to its input
        // pages its own way. A return the host does not have open and
        // active, or one with no print preview, is switched here.
        if (FReturn && TaxApi && TaxApi->ActiveReturn() == FReturn && TaxApi->UserInput())
            return;
        choose(rmInput);
    });
    connect(sbUsed, &QToolButton::clicked, this, [choose] { choose(rmUsed); });
    connect(sbPreview, &QToolButton::clicked, this, [choose] { choose(rmPreview); });
    const auto pick = [this](QListWidgetItem* item) {
        // A page freed under the list (a print built the print list anew)
        // is never turned to: the list is made again first.
        if (PagesOf(FMode) != FPages) {
            Fill();
            return;
        }
        const int row = lbForms->row(item);
        if (row < 0 || row >= int(FPages.size()))
            return;
        try {
            ShowPage(FPages[size_t(row)]);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowHostMessage(TTaxInterface::TMessageKind::Error, e.Message());
        }
        SyncList();
    };
    connect(lbForms, &QListWidget::itemClicked, this, pick);
    connect(lbForms, &QListWidget::itemActivated, this, pick);

    // The module's side list lives in the main window's side panel.
    if (!parent && TaxApi && TaxApi->MainControls().SidePanel) {
        QWidget* panel = TaxApi->MainControls().SidePanel;
        if (!panel->layout()) {
            auto* panelLayout = new QVBoxLayout(panel);
            panelLayout->setContentsMargins(0, 0, 0, 0);
        }
        setParent(panel);
        panel->layout()->addWidget(this);
        hide();
    }
    Fill();
}

void TfmSide::SetFirstPageInfo(TQoformInfo* input, TQoformInfo* print)
{
    FFirstInput = input;
    FFirstPrint = print;
}

std::vector<TQoformInfo*> TfmSide::PagesOf(int mode) const
{
    std::vector<TQoformInfo*> pages;
    if (!FReturn)
        return pages;
    if (mode == rmPreview) {
        for (const QPointer<TQoformInfo>& page : FPreviewPages)
            if (page)
                pages.push_back(page);
        return pages;
    }
    for (TQoformInfo* page : FReturn->InputForms())
        if (page && (mode == rmInput || page->InUse()))
            pages.push_back(page);
    return pages;
}

void TfmSide::Fill()
{
    FPages = PagesOf(FMode);
    {
        const QSignalBlocker blocker(lbForms);
        lbForms->clear();
        for (TQoformInfo* page : FPages) {
            auto* item = new QListWidgetItem(SingleAmpersand(page->Description));
            if (!page->Hint.isEmpty())
                item->setToolTip(SingleAmpersand(page->Hint));
            lbForms->addItem(item);
        }
    }
    SyncList();
}

void TfmSide::RefreshAvailable() { Fill(); }

int TfmSide::IndexOfActive() const
{
    TQoformInfo* active = TaxApi ? TaxApi->ActivePage() : nullptr;
    if (!active)
        return -1;
    auto it = std::find(FPages.begin(), FPages.end(), active);
    // A detail page the list does not hold (a form a line leads to) marks
    // the listed input page it is linked to: the preparer sees where it is.
    if (it == FPages.end() && FMode != rmPreview && active->Kind != pkForm && active->OnGetLinkForm)
        if (TQoformInfo* linked = active->OnGetLinkForm(active); linked && linked->Kind != pkForm)
            it = std::find(FPages.begin(), FPages.end(), linked);
    return it == FPages.end() ? -1 : int(it - FPages.begin());
}

int TfmSide::SelectedIndex() const { return lbForms->currentRow(); }

void TfmSide::SyncList()
{
    // A print page left for an input page, whichever way (Back, a menu, a
    // jump), ends print preview: the list shows the input pages again.
    if (FMode == rmPreview && !FChangingMode && TaxApi && TaxApi->ActivePage()
        && TaxApi->ActivePage()->Kind != pkForm) {
        LeavePreview();
        return;
    }
    // The input list changes under the list (a page comes into use); a
    // list that no longer matches is made again first.
    if (PagesOf(FMode) != FPages) {
        Fill();
        return;
    }
    const QSignalBlocker blocker(lbForms);
    const int index = IndexOfActive();
    if (index < 0) {
        lbForms->setCurrentRow(-1);
        lbForms->clearSelection();
        return;
    }
    lbForms->setCurrentRow(index);
    lbForms->scrollToItem(lbForms->item(index));
}

void TfmSide::SetMode(int mode)
{
    if (mode != rmUsed && mode != rmPreview)
        mode = rmInput;
    // The pages previewed are the pages the return prints, asked anew each
    // time preview is chosen.
    if (mode == rmPreview && FReturn) {
        FPreviewPages.clear();
        for (TQoformInfo* page : FReturn->PreviewPages())
            FPreviewPages.emplace_back(page);
    }
    if (PagesOf(mode).empty()) {
        static const QString none[] = {u"No Available Input Screens."_s, u"No Used Input Screens."_s,
            u"No pages in print preview."_s};
        ShowHostMessage(TTaxInterface::TMessageKind::Information, none[mode]);
        CheckModeButtons();
        return;
    }
    const int before = FMode;
    if (mode == rmPreview && before != rmPreview) {
        FModeBeforePreview = before;
        FPageBeforePreview = TaxApi ? TaxApi->ActivePage() : nullptr;
    }
    {
        const QScopedValueRollback changing(FChangingMode, true);
        FMode = mode;
        CheckModeButtons();
        Fill();
        if (IndexOfActive() < 0 && !FPages.empty()) {
            const auto listed = [this](TQoformInfo* page) {
                return page && std::find(FPages.begin(), FPages.end(), page) != FPages.end();
            };
            // Out of preview, back to the page it was started from; into
            // it, on the print page of the input page the preparer was on.
            TQoformInfo* from = FPageBeforePreview;
            TQoformInfo* linked = mode == rmPreview && from && from->OnGetLinkForm ? from->OnGetLinkForm(from) : nullptr;
            if (before == rmPreview && listed(from))
                ShowPage(from);
            else if (listed(linked))
                ShowPage(linked);
            else
                FirstPage();
        }
    }
    SyncList();
}

void TfmSide::CheckModeButtons()
{
    sbAvailable->setChecked(FMode == rmInput);
    sbUsed->setChecked(FMode == rmUsed);
    sbPreview->setChecked(FMode == rmPreview);
    if (TaxApi && TaxApi->BackStack())
        TaxApi->BackStack()->SetPreviewing(FMode == rmPreview);
}

void TfmSide::LeavePreview()
{
    FMode = FModeBeforePreview == rmPreview ? rmInput : FModeBeforePreview;
    FPageBeforePreview = nullptr;
    CheckModeButtons();
    Fill();
}

void TfmSide::closeEvent(QCloseEvent* event)
{
    FMode = rmInput;
    FPageBeforePreview = nullptr;
    CheckModeButtons();
    FPages.clear();
    FPreviewPages.clear();
    lbForms->clear();
    TPageForm::closeEvent(event);
}

QSize TfmSide::sizeHint() const
{
    QSize hint = TPageForm::sizeHint();
    const QFontMetrics metrics(lbForms->font());
    int widest = 0;
    for (int row = 0; row < lbForms->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(lbForms->item(row)->text()));
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // Room for the list's frame, its item padding and its scroll bar.
    const int list = widest + 2 * lbForms->frameWidth() + 12
        + lbForms->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + margins.left() + margins.right();
    // The list alone would ask for a width of its own, whatever it holds.
    const int captions = layout() ? layout()->itemAt(0)->sizeHint().width() + margins.left() + margins.right() : 0;
    hint.setWidth(std::max(captions, list));
    return hint;
}

void TfmSide::ShowPage(TQoformInfo* page)
{
    if (!page)
        return;
    if (FReturn)
        FReturn->SetActivePage(page);
    else if (TaxApi)
        TaxApi->SetActivePage(page);
    SyncList();
}

void TfmSide::FirstPage()
{
    if (FPages.empty())
        return;
    TQoformInfo* first = FMode == rmPreview ? FFirstPrint : FFirstInput;
    if (!first || std::find(FPages.begin(), FPages.end(), first) == FPages.end())
        first = FPages.front();
    ShowPage(first);
}

void TfmSide::LastPage()
{
    if (!FPages.empty())
        ShowPage(FPages.back());
}

void TfmSide::NextPage()
{
    const int index = IndexOfActive();
    if (index < 0)
        FirstPage();
    else if (index + 1 < int(FPages.size()))
        ShowPage(FPages[size_t(index) + 1]);
}

void TfmSide::PrevPage()
{
    const int index = IndexOfActive();
    if (index > 0)
        ShowPage(FPages[size_t(index) - 1]);
}

void TfmSide::setVisible(bool visible)
{
    TPageForm::setVisible(visible);
    if (visible && TaxApi && parentWidget() && parentWidget() == TaxApi->MainControls().SidePanel)
        parentWidget()->show();
}
