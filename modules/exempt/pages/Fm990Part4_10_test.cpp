// The Part IV checklist of required schedules: the schedule labels follow
// the answers, and the forms menu is rebuilt exactly when a schedule page
// comes into use or goes out of it.
#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/runtime/forms/FormTestKit_fixture.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/Ret990.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the Part IV checklist through a page bed: clicks store Yes or No answers in the shared
// calculation, and each test reads back which labels show, which boxes are enabled, or whether the
// forms menu was rebuilt. The fixture is given the Part IV and Part III page descriptors, and N()
// hands out the shared calculation object so a test can change stored answers behind the page.
// Such changes reach the screen only after Turn or TurnAgain. Tables of box and label names drive
// most tests, and the box name or a reason goes into each failure message so a failing row can be
// told apart.
class Part4 : public TPageTest {
protected:
    Part4() : TPageTest(&TNDescriptors::InputPart4, &TNDescriptors::InputPart3) {}
    TDmNClc& N() { return *DmNClc; }
};

TEST_F(Part4, AYesShowsTheScheduleItCallsForAtOnceAndANoHidesIt)
{
    // Asserted because every later step clicks and reads controls on the page this call opens.
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Yes;
        const char16_t* No;
        std::initializer_list<const char16_t*> Labels;
    } questions[] = {
        {u"QoCheckBox3", u"QoCheckBox4", {u"GenLabel8"}},
        {u"QoCheckBox37", u"QoCheckBox38", {u"GenLabel91"}},
        {u"QoCheckBox90", u"QoCheckBox89", {u"GenLabel210", u"GenLabel211", u"GenLabel215"}},
        {u"QoCheckBox81", u"QoCheckBox82", {u"GenLabel178", u"GenLabel162", u"GenLabel167"}},
        {u"QoCheckBox103", u"QoCheckBox104", {u"GenLabel222"}},
        {u"QoCheckBox92", u"QoCheckBox91", {u"GenLabel146"}},
    };
    // Each row is clicked Yes and then No, so its labels end hidden and cannot hide a failure in
    // the next row.
    for (const auto& q : questions) {
        const QString yes = QString::fromUtf16(q.Yes);
        Bed.Click<TQoCheckBox>(yes);
        EXPECT_EQ(Bed.Control<TQoCheckBox>(yes)->Calc()->Text(), u"Y"_s) << yes.toStdString();
        for (const char16_t* label : q.Labels)
            EXPECT_TRUE(Bed.Shown<QLabel>(label)) << yes.toStdString();
        Bed.Click<TQoCheckBox>(q.No);
        // The No box's click is checked through the Yes box's element: both boxes of a pair write
        // one element, so its text turns from Y to N.
        EXPECT_EQ(Bed.Control<TQoCheckBox>(yes)->Calc()->Text(), u"N"_s) << yes.toStdString();
        for (const char16_t* label : q.Labels)
            EXPECT_FALSE(Bed.Shown<QLabel>(label)) << yes.toStdString();
    }
    // The stored label text holds a single ampersand.
    EXPECT_EQ(Bed.Control<QLabel>(u"GenLabel162"_s)->text(), u"Parts 2, 3, 4 &"_s) << "one ampersand on screen";
}

TEST_F(Part4, ALabelSharedByLinesShowsWhileAnyOfThemIsYes)
{
    Turn();
    const struct {
        const char16_t* Label;
        std::initializer_list<std::pair<const char16_t*, const char16_t*>> Lines;  // Yes, No boxes
    } shared[] = {
        {u"GenLabel105", {{u"QoCheckBox51", u"QoCheckBox52"}, {u"QoCheckBox61", u"QoCheckBox62"}}},
        {u"GenLabel138",
         {{u"QoCheckBox65", u"QoCheckBox66"}, {u"QoCheckBox71", u"QoCheckBox72"}, {u"QoCheckBox69", u"QoCheckBox70"}}},
    };
    // Every line of the label is first set to No, so the label starts hidden whatever earlier
    // clicks left.
    for (const auto& s : shared) {
        const QString label = QString::fromUtf16(s.Label);
        for (const auto& [yes, no] : s.Lines)
            Bed.Click<TQoCheckBox>(no);
        EXPECT_FALSE(Bed.Shown<QLabel>(label)) << label.toStdString();
        // Each line alone shows it; it stays while another line is still Yes.
        for (const auto& [yes, no] : s.Lines) {
            Bed.Click<TQoCheckBox>(yes);
            EXPECT_TRUE(Bed.Shown<QLabel>(label)) << label.toStdString();
        }
        // Lines go back to No in order, and the label must stay until the last one. With three
        // lines: after the first No, two are still Yes and it + 1 != end is true, so shown; after
        // the third, it + 1 == end, so hidden.
        for (auto it = s.Lines.begin(); it != s.Lines.end(); ++it) {
            Bed.Click<TQoCheckBox>(it->second);
            EXPECT_EQ(Bed.Shown<QLabel>(label), it + 1 != s.Lines.end()) << label.toStdString();
        }
    }
}

TEST_F(Part4, Line20bIsOpenOnlyWhileTheOrganizationOperatesAHospital)
{
    // The organization runs no hospital, but the 20b answer is stored as Y, so the page must keep
    // 20b closed despite a Yes on file.
    N().cersHospital->SetText(u"N"_s);
    N().cersHospitalFinan->SetText(u"Y"_s);
    Turn();
    auto* yes20b = Bed.Control<TQoCheckBox>(u"QoCheckBox105"_s);
    auto* no20b = Bed.Control<TQoCheckBox>(u"QoCheckBox106"_s);
    EXPECT_FALSE(yes20b->isEnabled()) << "disabled from the page turn on";
    EXPECT_FALSE(no20b->isEnabled());
    Bed.Click<TQoCheckBox>(u"QoCheckBox41"_s);
    EXPECT_TRUE(yes20b->isEnabled());
    EXPECT_TRUE(Bed.Shown<QLabel>(u"GenLabel85"_s));
    Bed.Click<TQoCheckBox>(u"QoCheckBox42"_s);
    EXPECT_FALSE(no20b->isEnabled());
    // Closing 20b disables its boxes but leaves the stored Y in place.
    EXPECT_EQ(N().cersHospitalFinan->Text(), u"Y"_s) << "a closed line keeps its answer";

    N().cersHospital->SetText(u"Y"_s);
    TurnAgain();
    // After the hospital answer changes behind the page, only a new turn opens 20b; the box is
    // looked up again after that turn.
    EXPECT_TRUE(Bed.Control<TQoCheckBox>(u"QoCheckBox105"_s)->isEnabled());
}

TEST_F(Part4, APageTurnShowsExactlyTheLabelsOfTheStoredYesAnswers)
{
    Turn();
    Bed.Click<TQoCheckBox>(u"QoCheckBox25"_s);  // line 13 Yes on an earlier visit
    EXPECT_TRUE(Bed.Shown<QLabel>(u"GenLabel61"_s));
    // Meanwhile the answers change behind the page (a rollover, another page).
    N().cersSchool->SetText(u"N"_s);
    N().cersCampaign->SetText(u"Y"_s);
    N().cersExcessBenefitCurrent->SetText(u"N"_s);
    N().cersExcessBenefitPrior->SetText(u"Y"_s);
    N().cersOnRelatedBoard->SetText(u"Y"_s);
    // Cleared rather than set to N: the turn must treat an empty answer as not Yes.
    N().cersGAAP->SetText(QString());
    N().cersSchOExplanations->SetText(u"N"_s);
    TurnAgain();
    const struct {
        const char16_t* Label;
        bool Shown;
    } labels[] = {
        {u"GenLabel61", false}, {u"GenLabel8", true},  {u"GenLabel105", true}, {u"GenLabel138", true},
        {u"GenLabel56", false}, {u"GenLabel45", false}, {u"GenLabel146", false}, {u"GenLabel11", true},
        {u"GenLabel19", false},
    };
    // GenLabel61 was shown by the click above; expecting it hidden proves the turn recomputes
    // every label from the stored answers instead of keeping what the clicks left.
    for (const auto& l : labels)
        EXPECT_EQ(Bed.Shown<QLabel>(l.Label), l.Shown) << QString::fromUtf16(l.Label).toStdString();
    Bed.Page()->grab(QRect(0, 0, Bed.Page()->width(), 1100)).save(u"/tmp/Fm990Part4_10.png"_s);
}

TEST_F(Part4, TheFormsMenuIsRebuiltOnlyWhenASchedulePageComesIntoUseOrGoesOut)
{
    // The demo food bank answers lines 14a, 3, 5, 15 and 16 No.
    for (TCalcElement* answer : {N().cersForeignOffice, N().cersCampaign, N().cersSec6033, N().cersForeignOrg,
                                 N().cersForeignInd})
        answer->SetText(u"N"_s);
    // The menu is rebuilt after the answers are set directly, so the menu the clicks are measured
    // against already reflects these No answers.
    Bed.Demo.Return().RedoFormsMenu();
    Turn();
    const struct {
        const char16_t* Box;
        bool Rebuilt;
        const char* Why;
    } clicks[] = {
        {u"QoCheckBox39", false, "14a calls for no schedule"},
        {u"QoCheckBox3", true, "3: Schedule C, Part I comes into use"},
        {u"QoCheckBox7", false, "5: Schedule C, Part III is not for a 501(c)(3)"},
        {u"QoCheckBox29", true, "15: Schedule F, Part II comes into use"},
        {u"QoCheckBox31", false, "16: Schedule F, Part II was in use already"},
        {u"QoCheckBox30", false, "15 No: line 16 keeps Schedule F, Part II"},
        {u"QoCheckBox32", true, "16 No: Schedule F, Part II goes out of use"},
        {u"QoCheckBox4", true, "3 No: Schedule C, Part I goes out of use"},
    };
    for (const auto& c : clicks) {
        Bed.MarkSideList();
        Bed.Click<TQoCheckBox>(c.Box);
        EXPECT_EQ(Bed.SideListRebuilt(), c.Rebuilt) << c.Why;
    }
    Bed.Click<TQoCheckBox>(u"QoCheckBox3"_s);
    EXPECT_TRUE(Bed.SideListShows(Bed.Forms().InputSchC1)) << "the new schedule page is in the list";
    EXPECT_EQ(Bed.Demo.Api().ActivePage(), Bed.Forms().InputPart4) << "the preparer stays on the checklist";
}

}  // namespace

namespace {

// Line 18 is the calculation's answer: the boxes show it, and a click can
// neither change it nor be lost to the next recalculation unseen.
TEST_F(Part4, Line18ShowsTheCalculatedAnswerAndTakesNoClick)
{
    // The two cases straddle the point where the calculated answer flips: event gross of 5000
    // against 10000 of contributions gives No, 5001 gives Yes.
    const struct {
        qint64 EventContributions;
        qint64 EventGross;
        bool Yes;
    } cases[] = {{10000, 5000, false}, {10000, 5001, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.EventGross);
        N().cecntFundraising->SetAmount(c.EventContributions);
        N().cervFundRaisingGross->SetAmount(c.EventGross);
        // The answer is calculated, so the recalculation must run before the page turn shows it.
        N().RecalcAll();
        ASSERT_NE(TurnAgain(), nullptr);
        TQoCheckBox* yes = Bed.Control<TQoCheckBox>(u"cbG2Y"_s);
        TQoCheckBox* no = Bed.Control<TQoCheckBox>(u"cbG2N"_s);
        EXPECT_EQ(yes->isChecked(), c.Yes);
        EXPECT_EQ(no->isChecked(), !c.Yes);
        Bed.Click<TQoCheckBox>(c.Yes ? u"cbG2N"_s : u"cbG2Y"_s);
        EXPECT_EQ(N().cersFundraisingRV->AsBoolean(), c.Yes);
        EXPECT_EQ(yes->isChecked(), c.Yes);
    }
}

}  // namespace
