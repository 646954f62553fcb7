#pragma once
// A federal print page as a test meets it: made by its registered class,
// bound, checked for what a reader could not read, and printed into a PDF
// whose words are read back by the element they belong to.

#include "host/runtime/print/PrintPage.h"
#include "host/runtime/print/PrintPages_fixture.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class ICalcElement;
class TDmCommon;
class TQoformInfo;

// The federal forms as the program has them (made once, for the life of
// the test program, as every test of the library shares them) and print
// slots of the test's own.
class TFedFormsBed {
public:
    TFedFormsBed();
    ~TFedFormsBed();
    TFedFormsBed(const TFedFormsBed&) = delete;
    TFedFormsBed& operator=(const TFedFormsBed&) = delete;
    // The text of print slot n.
    QString Slot(int n) const;
    // Empties the elements, so that a test reads only what it entered.
    static void Empty(std::initializer_list<ICalcElement*> elements);

private:
    std::unique_ptr<TDmCommon> FCommon;
};

// What a print slot must hold after a page's print event, for a table of
// cases.
struct TFedSlotCase {
    int Slot;
    QString Text;
    const char* What;
};
// Expects every slot of the table to hold its text.
void ExpectFedSlots(std::span<const TFedSlotCase> cases);

// Runs a print preparation into a fresh print list and answers the pages it
// made, in order.
std::vector<TQoformInfo*> PreparedPages(const std::function<void()>& prepare);

// Prints the page as the program prints a 2024 return into pdf: drawn on
// the IRS's form (the page must have one that year), the IRS page laid
// under the sheet. Answers what went wrong, empty when nothing did.
QString PrintOnIRSForm(TPrintPageForm& page, const QString& pdf);

// The element of the page that reads calc (in any case); none without one.
const TQoElement* ElementOfCalc(const TPrintPageForm& page, const QString& calc);

// Expects the registered page class to have its given number of elements,
// each tied by the class's 2024 map to a field of its own on the IRS's form
// whose file ends in pdf ("forms/irs/2024/f8949.pdf") and ships, on page
// pdfPage (from 0); the same form page for each return year from firstYear
// to 2023, and none for the year before firstYear.
void ExpectEachElementOnThe2024IRSForm(const QString& pageClass, const QString& pdf, int elements, int pdfPage = 0,
                                       int firstYear = 2024);

// Makes the page of the registered class, expects it to read without a
// problem, runs the print event and prints the page, and expects each
// element's box to show its text ({calc, as printed}).
void ExpectPagePrints(const QString& className, void (*print)(TQoformInfo*),
                      const std::vector<std::pair<QString, QString>>& shown);

class TFedPageProbe {
public:
    // Registers the federal pages while the probe lives; Page is none when
    // no page class of that name is registered.
    explicit TFedPageProbe(const QString& className);
    ~TFedPageProbe();
    TFedPageProbe(const TFedPageProbe&) = delete;
    TFedPageProbe& operator=(const TFedPageProbe&) = delete;

    std::unique_ptr<TPrintPageForm> Page;

    // A calc path that names nothing, elements or captions that overlap or
    // leave the sheet, texts wider than their place. Empty when none.
    QStringList Problems() const;
    // Draws the page as the host prints it and reads its words back.
    void Print();
    // The words printed in the box of the element reading calc ("" when
    // the page has no such element or it printed nothing).
    QString ValueOf(const QString& calc) const;
    // Every word of the page in reading order.
    QString Text() const;
    // The calc paths of the page's elements, in layout order.
    QStringList Calcs() const;

private:
    QTemporaryDir FDir;
    std::vector<TPdfWord> FWords;
};
