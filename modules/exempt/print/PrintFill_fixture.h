#pragma once
// A small return to print: the main data module with the 990-T's, the common
// data module's print slots, the federal forms and the module's page
// descriptors, an organization with its address, a signing officer and a
// paid preparer. Cases add the entries their page reads and read back the
// slots the page's print event filled.

#include "host/app/DmCommon.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Demo990Client_fixture.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TCalcSchedule;
class TPrintPageForm;

class TPrintFill {
public:
    explicit TPrintFill(int returnYear = 2023);
    ~TPrintFill();
    TPrintFill(const TPrintFill&) = delete;
    TPrintFill& operator=(const TPrintFill&) = delete;

    // The return year of the return, of its page versions and of the 8868.
    void SetYear(int year);

    // The text of print slot n.
    QString Slot(int n) const;
    // Every slot that holds text, by number.
    std::map<int, QString> Filled() const;

    using TValues = std::initializer_list<std::pair<const char16_t*, QString>>;
    // Writes the columns of a table row, adding rows up to it.
    static void SetRow(TCalcSchedule* table, int row, TValues values);
    // The "Purpose" note (the mission) of the federal forms' notes.
    void SetMission(const QString& text);
    // A note of the federal forms' notes under its key (and group).
    void SetNote(const QString& key, const QString& text, const QString& group = {});

    TDmNClc N;
    TDm990T T;
    TDmCommon Common;
    TNDescriptors Forms;
};

// The slots a test expects: slot number and text (an empty text: the slot
// is empty).
using TSlots = std::map<int, QString>;
std::string Show(const TSlots& slots);
void ExpectSlots(const TPrintFill& r, const TSlots& expected, const std::string& what = {});

// The numbers of a list of slot ranges ("1-16, 18-19, 22").
std::set<int> SlotRanges(const QString& text);
// The print slots (DmCommon.cePrintN) the page's elements read.
std::set<int> SlotsRead(const TPrintPageForm& page);
// How many of the page's elements read `prefix` ("Dm990SchA.") themselves.
int ElementsReading(const TPrintPageForm& page, const QString& prefix);
// What every page of a table of print pages shows: its form and year in the
// scroll-back (an empty year is not checked), a layout without overlaps
// where every text fits, and exactly the slots of `slots` read.
void ExpectPageBasics(const TPrintPageForm& page, const QString& taxForm, const QString& taxYear,
                      const QString& slots);

// A schedule's print page as its table of pages gives it: the registered
// class, the form of its sheet, the slots it reads and how many elements of
// the schedule's own module it reads itself.
struct TSchedulePrintPage {
    const char16_t* Class;
    const char16_t* TaxForm;
    QString Slots;
    int Direct;
};
// Each page is made by its class name, has the basics of a 2023 sheet, reads
// `Direct` elements under `module` ("Dm990SchJ.") and binds; `more` checks
// what a schedule adds (none: nothing more).
void ExpectSchedulePrintPages(const std::vector<TSchedulePrintPage>& pages, const QString& module,
                              const std::function<void(const TPrintPageForm&, const TSchedulePrintPage&)>& more = {});
// No element of the page has a print event of its own: the fill writes its slots.
void ExpectNoPrintEvents(const TPrintPageForm& page, const TSchedulePrintPage&);

// A page a schedule's print preparation handed the print list: its
// description, class, first grid row and number (continuation pages), and
// the lines of a statement page.
struct TScheduleListPage {
    QString Description, PageForm;
    int PageParam = 0;
    int Tag = 0;
    QStringList Lines;
};
// The schedule's print-time pages at its place in the print list (all: as
// when every form prints); `statements` receives whether it added any
// statement page.
std::vector<TScheduleListPage> PrepareSchedulePages(TNDescriptors& forms, const QString& schedule,
                                                bool* statements = nullptr, bool all = false);
QStringList Descriptions(const std::vector<TScheduleListPage>& pages);
// Whether a line of a statement page holds the text.
bool PagesShow(const std::vector<TScheduleListPage>& pages, const QString& text);

// The demo food bank opened through the host once for a suite of page
// tests: the module loaded, its page classes registered and its
// descriptors made.
class TDemoPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Demo = std::make_unique<TDemo990Client>();
        Opened = Demo->Open();
    }
    static void TearDownTestSuite()
    {
        if (Opened)
            Demo->Close();
        Demo.reset();
    }
    // Each case starts with the print slots empty.
    void SetUp() override
    {
        ASSERT_TRUE(Opened) << Demo->TakeMessages().toStdString();
        ASSERT_TRUE(DmNClc && DmCommon && NForms);
        DmCommon->ClearPrintElements();
    }
    static inline std::unique_ptr<TDemo990Client> Demo;
    static inline bool Opened = false;
};
