/*
 * Builds the tabbed page area as a tab bar over a stacked widget. The constructor connects the
 * bar's currentChanged to the stack's setCurrentIndex, so tab index i and stack widget i stand for
 * the same sheet. Each page form sits in a TQoPanel that scales the page's font for zoom, and that
 * panel sits inside a TQoTabSheet scroll area. AddPage, RemovePage and Clear add or drop a tab and
 * its sheet together, which keeps the two sets of indexes paired.
 */
#include "host/runtime/forms/PageControl.h"

#include "host/runtime/forms/PageForm.h"

#include <QVBoxLayout>

#include <algorithm>

// ---- TQoPanel

TQoPanel::TQoPanel(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TQoPanel::SetPage(TPageForm* page)
{
    FPage = page;
    layout()->addWidget(page);
    // A font set in pixels has no point size (Qt gives -1), so such a page zooms from 9 points.
    // Calling DoZoom with FZoom applies any zoom that was set before the page arrived.
    FBaseFontSize = page->font().pointSize() > 0 ? page->font().pointSize() : 9;
    DoZoom(FZoom);
}

void TQoPanel::DoZoom(int percent)
{
    // The percentage is clamped and stored before the page check, so it is kept even when there is
    // no page. For example, 300 + 25 stays 300, and 9 points at 150% becomes 13.5.
    FZoom = std::clamp(percent, 50, 300);
    if (!FPage)
        return;
    QFont font = FPage->font();
    font.setPointSizeF(FBaseFontSize * FZoom / 100.0);
    FPage->setFont(font);
}

void TQoPanel::ZoomIn() { DoZoom(FZoom + 25); }
void TQoPanel::ZoomOut() { DoZoom(FZoom - 25); }

// ---- TQoTabSheet

TQoTabSheet::TQoTabSheet(TQoformInfo* descriptor, TPageForm* page, bool zoomable, QWidget* parent)
    : QScrollArea(parent), FDescriptor(descriptor), FPanel(new TQoPanel), FZoomable(zoomable)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    FPanel->SetPage(page);
    setWidget(FPanel);
}

TPageForm* TQoTabSheet::PageForm() const { return FPanel->Page(); }

// ---- TQoPageFormControl

TQoPageFormControl::TQoPageFormControl(QWidget* parent) : QWidget(parent), FTabs(new QTabBar), FStack(new QStackedWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTabs->setDocumentMode(true);
    FTabs->setExpanding(false);
    layout->addWidget(FTabs);
    layout->addWidget(FStack, 1);
    QObject::connect(FTabs, &QTabBar::currentChanged, FStack, &QStackedWidget::setCurrentIndex);
}

TQoTabSheet* TQoPageFormControl::AddPage(TQoformInfo* descriptor, TPageForm* page, bool zoomable)
{
    auto* sheet = new TQoTabSheet(descriptor, page, zoomable);
    FStack->addWidget(sheet);
    // The tab's caption is the descriptor's Description, or the page's window title when no
    // descriptor is given.
    FTabs->addTab(descriptor ? descriptor->Description : page->windowTitle());
    return sheet;
}

void TQoPageFormControl::RemovePage(TQoTabSheet* sheet)
{
    const int index = FStack->indexOf(sheet);
    if (index < 0)
        return;
    // The tab and the stack widget at the same index are removed together, so later indexes stay
    // paired. Deleting the sheet also deletes its panel and page form, which are its children.
    FTabs->removeTab(index);
    FStack->removeWidget(sheet);
    delete sheet;
}

void TQoPageFormControl::Clear()
{
    // Removing from the end leaves the indexes of the remaining sheets unchanged.
    while (PageCount())
        RemovePage(Page(PageCount() - 1));
}

int TQoPageFormControl::PageCount() const { return FStack->count(); }

TQoTabSheet* TQoPageFormControl::Page(int index) const { return static_cast<TQoTabSheet*>(FStack->widget(index)); }

TQoTabSheet* TQoPageFormControl::GetActivePage() const { return static_cast<TQoTabSheet*>(FStack->currentWidget()); }

void TQoPageFormControl::SetActivePage(TQoTabSheet* sheet)
{
    const int index = FStack->indexOf(sheet);
    if (index < 0)
        return;
    // Setting the tab index also switches the stack through the connection. OnActivated runs even
    // when the sheet was already active.
    FTabs->setCurrentIndex(index);
    if (OnActivated)
        OnActivated(sheet);
}

TQoTabSheet* TQoPageFormControl::FindPage(const TQoformInfo* descriptor) const
{
    // The search compares descriptor pointers. A null descriptor matches the first sheet that was
    // added without one.
    for (int i = 0; i < PageCount(); ++i)
        if (Page(i)->Descriptor() == descriptor)
            return Page(i);
    return nullptr;
}
