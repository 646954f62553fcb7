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

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TCalcSchedule;
class TQoformInfo;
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

// A page a schedule's print preparation handed the print list: its
// descriptor's description, class, first row (PageParam or PrintIndex) and,
// for a statement page, the lines printed on it.
struct TScheduleListPage {
    QString Description, PageForm;
    int PageParam = 0;
    int PrintIndex = 0;
    QStringList Lines;
    TQoformInfo* Info = nullptr;
};
// The pages of the schedule's print-time preparation (PrintPrepareSchedule)
// on a fresh print list; `statements` answers whether it made statement pages.
std::vector<TScheduleListPage> PreparedPages(TNDescriptors& forms, const QString& schedule, bool all = false,
                                         bool* statements = nullptr);

// The demo food bank opened through the host once for a suite: the module
// loaded, its page classes registered and its descriptors made.
class TOpenedDemoTest : public ::testing::Test {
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
    void SetUp() override { ASSERT_TRUE(Opened && NForms) << Demo->TakeMessages().toStdString(); }
    static inline std::unique_ptr<TDemo990Client> Demo;
    static inline bool Opened = false;
};
