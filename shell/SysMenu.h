#pragma once
// Base of the main window: its minimum size, the "Maximize Vertically"
// command, the memory of its placement, and hint texts written on one line
// with "~" where a line breaks.
//
// A vertical maximize keeps the window's left and width and gives it the whole
// available height of its screen. The desktop's window menu cannot be
// extended by a program here, so the command sits in a "Window" menu that
// stays last on the main menu bar, after whatever menus the host merges in.

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class TIniFile;

class TFmSysMenu : public QMainWindow {
public:
    explicit TFmSysMenu(QWidget* parent = nullptr);
    ~TFmSysMenu() override;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    bool MaximizeVertically() const { return FMaximizeVertically; }

    // The "Maximize Vertically" command; nothing while the window is maximized.
    void DoMaximizeVertically();
    QAction* MaximizeVerticallyAction() const { return FMaximizeVerticallyAction; }
    QMenu* WindowMenu() const { return FWindowMenu; }

    // Reads the placement stored under the prefix and applies it.
    void GetWindowSettings(const QString& prefix);
    // Stores the window's placement under the prefix.
    void SaveWindowSettings(const QString& prefix);

    // Where the placement lives: the user's own settings file of
    // "Software"/"PARVEN", group "PARVEN" (never the shared data folder).
    static TIniFile PlacementSettings();
    // Writes it through the one checked way of writing: on a full disk the
    // file stays as it was; the window's placement is not worth a message.
    static void SavePlacementSettings(TIniFile& settings);
    // The bounds moved and shrunk so that the window with its frame lies on
    // the available part of the screen (the title bar can be reached).
    static QRect ClampedToScreen(const QRect& bounds, const QRect& available, const QMargins& frame);
    // Keeps the window, not maximized, on its screen.
    void KeepOnScreen();
    // A hint as shown: "~" breaks the line.
    static QString HintText(const QString& hint);

protected:
    // Sets the sizes, puts the "Window" menu on the menu bar and makes every
    // hint of the application multi-line.
    void FormCreate(QMenuBar* menuBar);
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect NormalBounds() const;
    void FitVertically();
    void SetMaximizeVertically(bool on);
    void KeepWindowMenuLast();

    int FMinWidth = 720;
    int FMinHeight = 486;
    bool FMaximizeVertically = false;
    // The window's bounds before a vertical maximize, where it goes back to.
    QRect FBoundsBeforeVertical;
    QMenuBar* FMenuBar = nullptr;
    QMenu* FWindowMenu = nullptr;
    QAction* FMaximizeVerticallyAction = nullptr;
    bool FWindowMenuMovePending = false;
};

// Splits "12 40 1024 700" into its numbers. Every piece between single blanks
// must be a decimal integer: two blanks in a row, a leading or trailing blank
// or anything else raises Exception.
void StringToIntegerList(const QString& text, QList<int>& list);
