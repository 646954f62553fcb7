/*
 * Provides the main-window base: a checkable Maximize Vertically command in a Window menu that is
 * moved back to the end of the menu bar after changes to the bar, window placement stored in the
 * user's settings file as a blank-separated bounds string plus two flags, clamping that keeps the
 * framed window on the available screen area, and an application-wide filter that shows '~' in
 * tool tips as line breaks. FormCreate must run first, since it creates the menu and action that
 * changeEvent, SetMaximizeVertically and the menu move otherwise skip. FMaximizeVertically and
 * FBoundsBeforeVertical are shared by the command, restore, NormalBounds and saving, so a
 * vertically maximized window stores its bounds from before it was stretched.
 */
#include "shell/SysMenu.h"

#include "host/app/IniText.h"
#include "host/runtime/archive/SafeWrite.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Group under which every placement key is read and written; the test helpers prefix their names
// with the same text.
const QString PlacementGroup = u"PARVEN"_s;

// One filter for the whole application, installed by the first main window.
class THintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Takes over only tool-tip events on widgets whose hint contains '~'; every other event
    // returns false, so Qt shows its usual tip. For a menu the hint is the hovered action's, and
    // only if the menu shows action tool tips at all. Returning true stops the default display,
    // which would otherwise show the '~' as it is.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* help = static_cast<QHelpEvent*>(event);
        QString hint = widget->toolTip();
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            QAction* action = menu->actionAt(help->pos());
            if (!action || !menu->toolTipsVisible())
                return false;
            hint = action->toolTip();
        }
        if (!hint.contains(u'~'))
            return false;
        // The empty rectangle leaves the tip unbound to an area, and the widget's own display
        // duration is kept.
        QToolTip::showText(help->globalPos(), TFmSysMenu::HintText(hint), widget, {}, widget->toolTipDuration());
        return true;
    }
};

void InstallHintFilter()
{
    // The filter is parented to qApp, so the QPointer turns null when the application is destroyed
    // and a later application gets a new filter; while one lives, further calls return at once.
    static QPointer<THintFilter> filter;
    if (filter || !qApp)
        return;
    filter = new THintFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

// Each blank ends a piece and the text after the last blank is converted after the loop, so ""
// gives one empty piece and throws, and "12  40" gives "12", "" and "40" and throws on the empty
// one. Numbers already converted stay in the list when a later piece throws, so a caller that
// recovers must clear it.
void StringToIntegerList(const QString& text, QList<int>& list)
{
    const auto convert = [&list](const QString& piece) {
        bool ok = false;
        const int value = piece.toInt(&ok);
        // toInt would let surrounding white space through.
        if (!ok || piece.isEmpty() || piece.front().isSpace() || piece.back().isSpace())
            throw Exception(u"'%1' is not a valid integer value"_s.arg(piece));
        list.append(value);
    };
    QString piece;
    for (const QChar c : text) {
        if (c == u' ') {
            convert(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    convert(piece);
}

TFmSysMenu::TFmSysMenu(QWidget* parent) : QMainWindow(parent) {}

TFmSysMenu::~TFmSysMenu() = default;

// Every '~' becomes a newline: "a~b" gives "a\nb", and a hint without '~' comes back unchanged.
QString TFmSysMenu::HintText(const QString& hint)
{
    QString text = hint;
    text.replace(u'~', u'\n');
    return text;
}

// The menu is parented to the window, so it lives as long as the window even without a menu bar.
void TFmSysMenu::FormCreate(QMenuBar* menuBar)
{
    FMinWidth = 720;
    FMinHeight = 486;
    setMinimumSize(FMinWidth, FMinHeight);

    FMenuBar = menuBar;
    FWindowMenu = new QMenu(u"Window"_s, this);
    FWindowMenu->setObjectName(u"WindowMenu"_s);
    FMaximizeVerticallyAction = FWindowMenu->addAction(u"Maximize Vertically"_s);
    FMaximizeVerticallyAction->setObjectName(u"MaximizeVertically"_s);
    // Checked while the window is maximized vertically; picking it again
    // stands in for the window menu's Restore.
    FMaximizeVerticallyAction->setCheckable(true);
    // In vertical mode the command restores the bounds saved before stretching and then checks
    // them against the screen, which may have changed in the meantime.
    connect(FMaximizeVerticallyAction, &QAction::triggered, this, [this] {
        if (FMaximizeVertically) {
            SetMaximizeVertically(false);
            setGeometry(FBoundsBeforeVertical);
            KeepOnScreen();
        } else {
            DoMaximizeVertically();
        }
        // Triggering a checkable action flips its check by itself; setting it from the flag undoes
        // that flip when DoMaximizeVertically declined because the window was maximized.
        FMaximizeVerticallyAction->setChecked(FMaximizeVertically);
    });
    if (FMenuBar) {
        FMenuBar->addMenu(FWindowMenu);
        // Every action added to or removed from the bar, including the host's merged menus, passes
        // through eventFilter below.
        FMenuBar->installEventFilter(this);
    }

    InstallHintFilter();
}

bool TFmSysMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The pending flag collapses a burst of add and remove events into one queued move, run after
    // the bar has settled.
    if (watched == FMenuBar && (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
        && !FWindowMenuMovePending) {
        // The host merges its menus while the bar is being changed; move ours
        // once it is done.
        FWindowMenuMovePending = true;
        QMetaObject::invokeMethod(this, [this] { KeepWindowMenuLast(); }, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFmSysMenu::KeepWindowMenuLast()
{
    // Cleared first so the events raised by the move below may queue one more call; that call
    // returns early at the check for the last place, which ends the chain.
    FWindowMenuMovePending = false;
    if (!FMenuBar || !FWindowMenu)
        return;
    QAction* ours = FWindowMenu->menuAction();
    const QList<QAction*> actions = FMenuBar->actions();
    if (!actions.isEmpty() && actions.back() == ours)
        return;
    FMenuBar->removeAction(ours);
    FMenuBar->addAction(ours);
    // Our own move raised two more events; they find it in place.
}

// A full maximize or full screen ends vertical mode and greys the command; any other state change
// enables it again. FBoundsBeforeVertical is left as it was.
void TFmSysMenu::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !FMaximizeVerticallyAction)
        return;
    const bool maximized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (maximized)
        SetMaximizeVertically(false);
    FMaximizeVerticallyAction->setEnabled(!maximized);
}

void TFmSysMenu::SetMaximizeVertically(bool on)
{
    FMaximizeVertically = on;
    if (FMaximizeVerticallyAction)
        FMaximizeVerticallyAction->setChecked(on);
}

void TFmSysMenu::DoMaximizeVertically()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Bounds are captured only on the way into vertical mode; a repeated call keeps the original
    // restore bounds instead of the stretched ones.
    if (!FMaximizeVertically)
        FBoundsBeforeVertical = geometry();
    setWindowState(Qt::WindowNoState);
    FitVertically();
    SetMaximizeVertically(true);
}

// The frame, not the client area, is fitted to the available height. Example: available top 0 and
// height 1040 with a 30-pixel title bar and 4-pixel bottom border give frameHeight 34 and frameTop
// 30, so the client area gets top 30 and height 1006 and the frame spans 0 to 1040.
void TFmSysMenu::FitVertically()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The title bar and borders share the height with the client area.
    const int frameHeight = frameGeometry().height() - geometry().height();
    const int frameTop = geometry().top() - frameGeometry().top();
    setGeometry(geometry().left(), available.top() + frameTop, geometry().width(), available.height() - frameHeight);
}

void TFmSysMenu::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window placed before it was shown had no frame yet to allow for:
    // its title bar could sit above the top of the screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FMaximizeVertically && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                FitVertically();
            else
                KeepOnScreen();
        },
        Qt::QueuedConnection);
}

// The vertical case comes first because the geometry is then stretched; a maximized window reports
// its restore rectangle through normalGeometry.
QRect TFmSysMenu::NormalBounds() const
{
    if (FMaximizeVertically)
        return FBoundsBeforeVertical;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return normalGeometry();
    return geometry();
}

// QSettings serves here only to find the native user-scope file path; TIniFile reads and writes
// that file.
TIniFile TFmSysMenu::PlacementSettings()
{
    // The user's own: the data folder may be shared by every preparer of
    // the office, each at a screen of their own.
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Software"_s, u"PARVEN"_s).fileName();
    return TIniFile(file, u"The window placement file"_s);
}

void TFmSysMenu::SavePlacementSettings(TIniFile& settings)
{
    try {
        // On a first save the folder may not exist yet. Only EFileNotWritten is caught and logged;
        // any other exception reaches the caller.
        QDir().mkpath(QFileInfo(settings.Path()).absolutePath());
        settings.Save();
    } catch (const EFileNotWritten& e) {
        LogValue(u"Window placement not saved"_s, e.Message());
    }
}

// Example with screen 0,0,1280x800 and frame 4,30,4,4: bounds 1200,80,800,600 keep width 800, and
// left is clamped to max(4, 1280-4-800) = 476. A height of 900 shrinks to 800-34 = 766 with top
// 30. The max calls keep the lower limit when the window is wider or taller than the room, and
// width and height never drop below 1.
QRect TFmSysMenu::ClampedToScreen(const QRect& bounds, const QRect& available, const QMargins& frame)
{
    if (!available.isValid())
        return bounds;
    // The whole window with its frame, title bar first, on the screen.
    const int width = std::min(bounds.width(), available.width() - frame.left() - frame.right());
    const int height = std::min(bounds.height(), available.height() - frame.top() - frame.bottom());
    const int left = std::clamp(bounds.left(), available.left() + frame.left(),
                                std::max(available.left() + frame.left(), available.right() + 1 - frame.right() - width));
    const int top = std::clamp(bounds.top(), available.top() + frame.top(),
                               std::max(available.top() + frame.top(), available.bottom() + 1 - frame.bottom() - height));
    return {left, top, std::max(width, 1), std::max(height, 1)};
}

void TFmSysMenu::KeepOnScreen()
{
    // Maximized, full-screen and minimized geometry is left to the window system.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Frame margins are the distances between frame and client rectangles; before the window has a
    // frame they are zero, which is why showEvent checks again.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect clamped = ClampedToScreen(inner, screen->availableGeometry(), frame);
    if (clamped != inner)
        setGeometry(clamped);
}

void TFmSysMenu::GetWindowSettings(const QString& prefix)
{
    TIniFile settings = PlacementSettings();
    settings.beginGroup(PlacementGroup);
    // The current size at the origin, e.g. a 760x520 window gives "0 0 760 520"; MainMaximized
    // defaults to true, so a first start opens maximized.
    const QString designBounds = u"0 0 %1 %2"_s.arg(width()).arg(height());
    const QString stored = settings.value(prefix + u"MainWin"_s, designBounds).toString();
    QList<int> bounds;
    try {
        StringToIntegerList(stored, bounds);
        // Fewer than four numbers are refused; any numbers after the fourth are ignored.
        if (bounds.size() < 4)
            throw Exception(u"four numbers expected"_s);
    } catch (const Exception& e) {
        // A damaged value must not keep the program from starting.
        LogValue(u"Stored window placement ignored"_s, prefix + u"MainWin \""_s + stored + u"\": "_s + e.Message());
        bounds.clear();
        // Built from integer width and height, so this parse does not throw.
        StringToIntegerList(designBounds, bounds);
    }
    const bool vertical = IniFlag(settings, prefix + u"MainMaximizedVert"_s, false);
    const bool maximized = IniFlag(settings, prefix + u"MainMaximized"_s, true);

    // The stored bounds are where a restore goes, also for a maximized window.
    setWindowState(Qt::WindowNoState);
    SetMaximizeVertically(false);
    // The minimum size set in FormCreate still applies, so stored bounds smaller than 720x486 are
    // enlarged.
    setGeometry(bounds[0], bounds[1], bounds[2], bounds[3]);
    // Stored on another screen, or on a larger one: where it can be reached.
    KeepOnScreen();
    // The vertical flag counts only together with MainMaximized, which SaveWindowSettings writes
    // as true for vertical mode too.
    if (maximized) {
        if (vertical)
            DoMaximizeVertically();
        else
            setWindowState(Qt::WindowMaximized);
    }
}

void TFmSysMenu::SaveWindowSettings(const QString& prefix)
{
    TIniFile settings = PlacementSettings();
    settings.beginGroup(PlacementGroup);
    // Full screen alone is not stored as maximized.
    const bool maximized = (windowState() & Qt::WindowMaximized) || FMaximizeVertically;
    settings.setValue(prefix + u"MainMaximized"_s, maximized ? u"true"_s : u"false"_s);
    settings.setValue(prefix + u"MainMaximizedVert"_s, FMaximizeVertically ? u"true"_s : u"false"_s);
    const QRect bounds = NormalBounds();
    settings.setValue(prefix + u"MainWin"_s,
        u"%1 %2 %3 %4"_s.arg(bounds.left()).arg(bounds.top()).arg(bounds.width()).arg(bounds.height()));
    // The group is closed before the file is written.
    settings.endGroup();
    SavePlacementSettings(settings);
}
