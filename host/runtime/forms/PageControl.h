#pragma once
// The page control the main window hands the host: one sheet per shown page,
// each sheet a scroll area around a zoom panel around the page form.

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

#include <functional>

class TPageForm;
class TQoformInfo;

// Holds a page form and scales it: zoom is a percentage of the page's design
// font size, so Qt's layouts grow with it and nothing is clipped.
class TQoPanel : public QWidget {
public:
    explicit TQoPanel(QWidget* parent = nullptr);
    int Zoom() const { return FZoom; }
    // Applies a zoom percentage, kept within 50 to 300.
    void DoZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void SetPage(TPageForm* page);
    TPageForm* Page() const { return FPage; }

private:
    int FZoom = 100;
    int FBaseFontSize = 0;
    TPageForm* FPage = nullptr;
};

class TQoTabSheet : public QScrollArea {
public:
    TQoTabSheet(TQoformInfo* descriptor, TPageForm* page, bool zoomable, QWidget* parent = nullptr);
    TPageForm* PageForm() const;
    TQoPanel* ZoomPanel() const { return FPanel; }
    TQoformInfo* Descriptor() const { return FDescriptor; }
    bool Zoomable() const { return FZoomable; }

private:
    TQoformInfo* FDescriptor;
    TQoPanel* FPanel;
    bool FZoomable;
};

class TQoPageFormControl : public QWidget {
public:
    explicit TQoPageFormControl(QWidget* parent = nullptr);

    // Adds a sheet for the page (the control takes the page) and answers it.
    TQoTabSheet* AddPage(TQoformInfo* descriptor, TPageForm* page, bool zoomable);
    void RemovePage(TQoTabSheet* sheet);
    void Clear();
    int PageCount() const;
    TQoTabSheet* Page(int index) const;
    TQoTabSheet* GetActivePage() const;
    void SetActivePage(TQoTabSheet* sheet);
    TQoTabSheet* FindPage(const TQoformInfo* descriptor) const;
    // Runs as a sheet becomes the active one: the main window zooms it by
    // the zoom it remembers for that kind of page.
    std::function<void(TQoTabSheet*)> OnActivated;

private:
    QTabBar* FTabs;
    QStackedWidget* FStack;
};
