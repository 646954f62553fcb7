#pragma once
// The 990 pages' bed: the demo food bank (or another demo client of the
// module) opened through the host, its pages and side list; the forms menu is
// also watched from the return's trace.

#include "host/fedforms/pages/PageBed_fixture.h"
#include "modules/exempt/module/Demo990Client_fixture.h"

#include <QString>
#include <QStringView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

class TCalcElement;
class TDmNClc;
class TNDescriptors;

class TPageBed : public TDemoPageBed {
public:
    // Opens the demo client; a client that did not open raises Exception.
    TPageBed();
    // Another demo client than the food bank ("BAYSIDEM" ...).
    explicit TPageBed(const QString& client);
    ~TPageBed() override;
    TPageBed(const TPageBed&) = delete;
    TPageBed& operator=(const TPageBed&) = delete;

    TDemo990Client Demo;
    TNDescriptors& Forms() { return Demo.Forms(); }
    TDemoDataClient& DemoClient() override { return Demo; }
    TfmSide* SideBar() override;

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

    // Saves the return (File > Save), closes the client, starts a new
    // session of the host and opens the client again: what the preparer
    // finds the next day. Raises Exception when a step fails.
    void SaveAndReopen();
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
