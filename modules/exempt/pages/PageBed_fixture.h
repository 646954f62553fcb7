#pragma once
// What a page test needs: the demo food bank opened through the host in a
// shown, active window (the focus moves only in one), the module's pages
// turned to by their descriptors as the side list turns them, the controls
// of the page shown found by name, and the preparer's hands on them: typing,
// clicks, picks from a list, the detail key. The forms menu is watched from
// the side list and from the return's trace.

#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>
#include <QStringView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

class QWidget;
class TCalcElement;
class TDmNClc;
class TNDescriptors;
class TQoComboBox;
class TSEdit;

class TPageBed {
public:
    // Opens the demo client; a client that did not open raises Exception.
    TPageBed();
    // Another demo client than the food bank ("BAYSIDEM" ...).
    explicit TPageBed(const QString& client);
    ~TPageBed();
    TPageBed(const TPageBed&) = delete;
    TPageBed& operator=(const TPageBed&) = delete;

    TDemo990Client Demo;
    TNDescriptors& Forms() { return Demo.Forms(); }

    // Turns to the page of this descriptor as the host does (the page left
    // first, events processed) and answers the page now shown, its window
    // shown and active whether the host holds it in the main window or in
    // one of its own.
    TPageForm* Turn(TQoformInfo* descriptor);
    // Turns to another page first, so that this page's own turn runs again
    // even when it is the page shown: what the preparer sees on coming back.
    TPageForm* TurnFrom(TQoformInfo* before, TQoformInfo* descriptor);
    // The page shown now; none when the host shows none.
    TPageForm* Page() const;
    // The Back button after a jump: the page the jump left, events processed.
    void GoBack();

    // A control of the page shown by its name; a test fails when there is
    // none of that class.
    template <class T>
    T* Control(QStringView name) const
    {
        T* control = FindControl<T>(Page(), name.toString());
        if (!control)
            MissingControl(name);
        return control;
    }
    TSEdit* Edit(QStringView name) const;

    // Typed as the preparer types: the edit focused, all it shows selected
    // and typed over (nothing typed empties it), then left with the key
    // given, Return committing the entry where it stands. The edit may be
    // any edit, a dialog's as well.
    static void Type(TSEdit* edit, const QString& text, Qt::Key leave = Qt::Key_Return);
    void Type(QStringView name, const QString& text, Qt::Key leave = Qt::Key_Return);

    // A click of the mouse on a control; on one of the page shown by its
    // name, which must be of the class given.
    static void Click(QWidget* control);
    template <class T = QWidget>
    void Click(QStringView name)
    {
        if (T* control = Control<T>(name))
            Click(control);
    }

    // The detail key (F11) on a control, with the focus in it; by name, on
    // an edit of the page shown.
    static void Detail(QWidget* control);
    void Detail(QStringView editName);

    // What is typed into an edit of the page shown, and what the return's
    // element holds afterwards.
    struct TEntry {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* TDmNClc::*Element;
        const char16_t* Stored;
    };
    // Types the entries one after another (Return after each); a test fails
    // for each whose element does not hold what it should.
    void ExpectEntriesLand(std::initializer_list<TEntry> entries);

    // Picks the line of a list as a click on it does: the line made current
    // and the list's click handler run (a list without one fails the test).
    void Select(QStringView listName, int line);

    // Picks the entry that starts so from the open list, as the mouse does;
    // a test fails when there is none.
    static void Pick(TQoComboBox* combo, const QString& start);

    bool Enabled(QStringView name) const;
    // Whether the control would be seen on the page shown (the page itself
    // may be hidden for all that).
    template <class T = QWidget>
    bool Shown(QStringView name) const
    {
        const T* control = Control<T>(name);
        return control && control->isVisibleTo(Page());
    }
    // The amount an edit shows, without its thousands separators.
    qint64 ShownAmount(QStringView name) const;

    // The forms menu as the side list holds it: whether this page is in it.
    bool InFormsMenu(const TQoformInfo* page) const;
    // Whether a line of the side list reads as this page's description.
    bool SideListShows(const TQoformInfo* page) const;
    // Marks the side list's lines; a rebuilt forms menu lists them anew,
    // without the mark.
    void MarkSideList();
    bool SideListRebuilt() const;

    // Saves the return (File > Save), closes the client, starts a new
    // session of the host and opens the client again: what the preparer
    // finds the next day. Raises Exception when a step fails.
    void SaveAndReopen();

private:
    static void MissingControl(QStringView name);
};

// Counts the rebuilds of the forms menu while it lives: the return object
// writes each one to the trace log, which goes to a file of its own here.
class TMenuRebuilds {
public:
    TMenuRebuilds();
    ~TMenuRebuilds();
    TMenuRebuilds(const TMenuRebuilds&) = delete;
    TMenuRebuilds& operator=(const TMenuRebuilds&) = delete;
    int Count() const;

private:
    QTemporaryDir FDir;
};

// The tests of one page: the bed, and the page turned to as the preparer
// comes to it, the first time or back from a neighbouring page.
class TPageTest : public ::testing::Test {
protected:
    using TDescriptor = TQoformInfo* TNDescriptors::*;
    TPageTest(TDescriptor page, TDescriptor neighbour) : FPage(page), FNeighbour(neighbour) {}

    // Turns to the page as the side list does.
    TPageForm* Turn();
    // Turns to the neighbour and back: the page's own turn runs again.
    TPageForm* TurnAgain();

    TPageBed Bed;

private:
    TDescriptor FPage;
    TDescriptor FNeighbour;
};
