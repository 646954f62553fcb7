#pragma once
// The corporation pages' bed: a demo corporation (the marina, HARBORMA, by
// default) opened through the host as the preparer opens it from the client
// list, its descriptors and side list, and what its entries land in.

#include "host/fedforms/pages/PageBed_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

class T1120CReturn;
class TCDescriptors;
class TCalcElement;
class TDmCClc;

class TCorpPageBed : public TDemoPageBed {
public:
    // Opens the demo client; a client that did not open raises Exception.
    TCorpPageBed();
    // Another demo corporation ("LAKESIDE", "CONTINEN").
    explicit TCorpPageBed(const QString& client);
    ~TCorpPageBed() override;
    TCorpPageBed(const TCorpPageBed&) = delete;
    TCorpPageBed& operator=(const TCorpPageBed&) = delete;

    TDemoDataClient Demo;
    // The loaded module's return object and descriptors.
    T1120CReturn& Return();
    TCDescriptors& Forms();
    TDemoDataClient& DemoClient() override { return Demo; }
    TfmSide* SideBar() override;

    // What is typed into an edit of the page shown, and what the return's
    // element holds afterwards.
    struct TEntry {
        const char16_t* Control;
        const char16_t* Typed;
        TCalcElement* TDmCClc::*Element;
        const char16_t* Stored;
    };
    // Types the entries one after another (Return after each); a test fails
    // for each whose element does not hold what it should.
    void ExpectEntriesLand(std::initializer_list<TEntry> entries);

    // Saves the return (the module menu's Save), closes the client, starts a
    // new session of the host and opens the client again: what the preparer
    // finds the next day. Raises Exception when a step fails.
    void SaveAndReopen();
    // Starts the client afresh as a new corporation: its archive gone, its
    // return opened with nothing in it, saved and opened again.
    void StartNewCorporation();

    // Clicks the dialog's Help button (a test fails when it has none): it
    // must open the guide at the dialog's own section, where F1 opens it.
    static void ExpectHelpButtonOpensItsSection(QWidget& dialog, const QString& button);
};

// The tests of one page: the bed, and the page turned to as the preparer
// comes to it, the first time or back from a neighbouring page.
class TCorpPageTest : public ::testing::Test {
protected:
    using TDescriptor = TQoformInfo* TCDescriptors::*;
    TCorpPageTest(TDescriptor page, TDescriptor neighbour) : FPage(page), FNeighbour(neighbour) {}

    // Turns to the page as the side list does.
    TPageForm* Turn();
    // Turns to the neighbour and back: the page's own turn runs again.
    TPageForm* TurnAgain();

    TCorpPageBed Bed;

private:
    TDescriptor FPage;
    TDescriptor FNeighbour;
};
