#pragma once
// What the Schedule K-2 page tests share: a demo pass-through client opened
// through the host as the preparer opens it from the client list (the
// partnership CEDARRID by default, the S corporation GRANITEP), its side
// list, and the K-2 module's pages turned to.

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/fedforms/pages/PageBed_fixture.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "modules/foreign/common/U1118Frame.h"

#include <QLabel>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

class TCalcElement;
class TCalcSchedule;
class TPassThruReturn;
class TRkTabbedListBox;

namespace BedK2 {

// A Schedule K-2 as a preparer would leave it, for pictures and walks: the
// general and passive categories, gross income by country and category
// (a totals-only line among them) with an other-income item, deductions
// with a line 32 product line and an other allocable deduction, Canadian
// taxes, a splitter arrangement, a high-tax entry, the asset grid's main
// lines, a 10%-owned corporation and a CFC, a loan from a partner and an
// oil and gas corporation. Everything goes in through the module's tables.
void FillDemoK2();

// Two partners (or shareholders) for Schedule K-3: "Alder Holdings LLC" at
// 25 % and "Birch Family Trust" at 75 %, the first made current, and the K-3
// module calculated. Answers their IDs, first and second.
QStringList AddTwoPartners();

// ---- what the K-2 and K-3 page tests do alike
using TCells = std::initializer_list<std::pair<const char16_t*, QString>>;
// A new row of a K-2 table with its ID from the table's counter (none: no
// ID) and the cells given. Answers the row.
int AddRow(TCalcSchedule* table, TCalcElement* counter, TCells cells);
// Every row of the table deleted.
void ClearRows(TCalcSchedule* table);
// The first shownFields fields of each entry, trimmed and "|"-separated
// (what a preparer reads; the row index and hidden fields left out).
QStringList EntriesShown(const TRkTabbedListBox* list, int shownFields);
// The selected entry so, empty with none.
QString SelectedShown(const TRkTabbedListBox* list, int shownFields);
// The "Show lines" box of that caption on the page shown, clicked to the
// state wanted (it must be enabled).
void SetLineBox(TDemoPageBed& bed, const QString& caption, bool checked);

}  // namespace BedK2

class TK2Bed : public TDemoPageBed {
public:
    // Opens the demo client; one that did not open raises Exception.
    explicit TK2Bed(const QString& client = QStringLiteral("CEDARRID"));
    ~TK2Bed() override;
    TK2Bed(const TK2Bed&) = delete;
    TK2Bed& operator=(const TK2Bed&) = delete;

    TDemoDataClient Demo;
    TDemoDataClient& DemoClient() override { return Demo; }
    TfmSide* SideBar() override;
    TPassThruReturn& Return();

    // A page of the K-2 module, turned to as the side list does.
    TPageForm* TurnTo(TQoformInfo* TDmSchK2::*page);
    // A page of the K-3 module, likewise.
    TPageForm* TurnTo(TQoformInfo* TDmSchK3::*page);

    // Saves (the Save button), closes, starts a new session of the host
    // and opens the client again. Raises Exception when a step fails.
    void SaveAndReopen();
};

// A K-3 page test on the demo partnership: the test's constructor fills
// the K-2 rows it needs and adds the partners; Page() turns to the page
// anew from the K-2 categories page, as a preparer comes to it.
template <class TPage>
class TK3PageTest : public ::testing::Test {
protected:
    explicit TK3PageTest(TQoformInfo* TDmSchK3::*page) : FPage(page) {}

    TPage* Page()
    {
        auto* page = dynamic_cast<TPage*>(Bed.TurnFrom(DmSchK2->InputK2Categories, DmSchK3->*FPage));
        EXPECT_NE(page, nullptr);
        return page;
    }
    QString Field(QStringView list, int line, int field)
    {
        return F1118::EntryField(Bed.Control<TRkTabbedListBox>(list), line, field);
    }
    QString LabelText(QStringView name) { return Bed.Control<QLabel>(name)->text(); }

    TK2Bed Bed;
    QStringList Partners;

private:
    TQoformInfo* TDmSchK3::*FPage;
};

// A K-3 page test on the demo K-2 (BedK2::FillDemoK2) and the two
// partners, the first current: Turn() turns to the page from its K-2 page
// as the side list does. No message may come up unasked.
template <class TPage>
class TK3DemoPageTest : public ::testing::Test {
protected:
    TK3DemoPageTest(TQoformInfo* TDmSchK2::*k2Page, TQoformInfo* TDmSchK3::*k3Page) : FK2Page(k2Page), FK3Page(k3Page)
    {
    }
    void SetUp() override
    {
        BedK2::FillDemoK2();
        Partners = BedK2::AddTwoPartners();
        Turn();
    }
    void TearDown() override { EXPECT_EQ(Unexpected.Texts(), QStringList()); }

    void Turn()
    {
        Bed.TurnTo(FK2Page);
        Page = dynamic_cast<TPage*>(Bed.TurnTo(FK3Page));
        ASSERT_NE(Page, nullptr);
    }
    // The "Show lines" box of that caption checked or unchecked.
    void Check(const QString& caption, bool checked) { BedK2::SetLineBox(Bed, caption, checked); }

    TK2Bed Bed;
    QStringList Partners;
    TPage* Page = nullptr;
    TMessageRecorder Unexpected;

private:
    TQoformInfo* TDmSchK2::*FK2Page;
    TQoformInfo* TDmSchK3::*FK3Page;
};
