#pragma once
// What a page test needs: the demo food bank opened through the host in a
// shown, active window (the focus moves only in one), the module's pages
// turned to by their descriptors as the side list turns them, and the
// controls of the page shown found by name.

#include "modules/exempt/module/Demo990Client_fixture.h"

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

#include <QString>

class TPageBed {
public:
    // Opens the demo client; a client that did not open raises Exception.
    TPageBed();
    ~TPageBed();
    TPageBed(const TPageBed&) = delete;
    TPageBed& operator=(const TPageBed&) = delete;

    TDemo990Client Demo;
    TNDescriptors& Forms() { return Demo.Forms(); }

    // Turns to the page of this descriptor as the host does (the page left
    // first, events processed) and answers the page now shown.
    TPageForm* Turn(TQoformInfo* descriptor);
    // The page shown now; none when the host shows none.
    TPageForm* Page() const;

    // A control of the page shown by its name; a test fails when there is
    // none of that class.
    template <class T>
    T* Control(const QString& name) const
    {
        T* control = FindControl<T>(Page(), name);
        if (!control)
            MissingControl(name);
        return control;
    }

    // Saves the return (File > Save), closes the client, starts a new
    // session of the host and opens the client again: what the preparer
    // finds the next day. Raises Exception when a step fails.
    void SaveAndReopen();

private:
    static void MissingControl(const QString& name);
};
