// Form 4626's entry page: its lists take rows from their buttons and put
// the form in use; Part I's columns and the carryover's years reach the
// module's tables.
#include "host/fedforms/pages/Fm4626Page.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/TestApplication_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Fm4626_Forms {
    Fm4626_Forms()
    {
        TestApplication();
        CreateFederalForms();
        RegisterFedFormPages();
    }
    ~Fm4626_Forms()
    {
        UnRegisterFedFormPages();
        FreeFederalForms();
    }
};

TEST(Fm4626Page, ItsListsTakeRowsAndPutTheFormInUse)
{
    Fm4626_Forms forms;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"4626"_s, {}));
    EXPECT_EQ(info->GetFormClass(), u"TFmFed4626"_s);
    EXPECT_FALSE(info->InUse());

    std::unique_ptr<QWidget> made(FindClass(u"TFm4626"_s)(nullptr));
    auto* form = dynamic_cast<TFmFedForm*>(made.get());
    ASSERT_NE(form, nullptr) << "the page the returns' descriptors name";
    form->PageCreate();
    form->Binding().SetupCalcLayer();
    EXPECT_EQ(form->Binding().MissingPaths(), QStringList());

    TDm4626& f = *Dm4626;
    for (const char16_t* list : {u"so4626CFC", u"so4626FTCAdj", u"so4626CyovAdj", u"so4626Members"}) {
        SCOPED_TRACE(QString::fromUtf16(list).toStdString());
        auto* add = form->findChild<QAbstractButton*>(u"bbAdd"_s + QString::fromUtf16(list));
        auto* grid = form->findChild<TQoGrid*>(u"gr"_s + QString::fromUtf16(list));
        ASSERT_NE(add, nullptr);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->Schedule(), nullptr);
        add->click();
        EXPECT_EQ(grid->Schedule()->RowCount(), 1);
        EXPECT_EQ(grid->rowCount(), 1);
    }
    EXPECT_TRUE(info->InUse()) << "a listed corporation or member puts the form in use";
    EXPECT_EQ(f.so4626Members->RowCount(), 1);

    // Part I's columns and the carryover's years are cells of the module's tables.
    FindCalcPath(u"Dm4626.so4626Part1.L1a.#2"_s)->SetText(u"700"_s);
    EXPECT_EQ(f.so4626Part1->GetSchItem(2, u"L1a")->Text(), u"700"_s);
    FindCalcPath(u"Dm4626.so4626Cyov.Cur.#5"_s)->SetText(u"90"_s);
    EXPECT_EQ(f.so4626Cyov->GetSchItem(TDm4626::CyovLine7, u"Cur")->Text(), u"90"_s);
    form->Binding().ReleaseCalcLayer();
    f.CalcLayer->ClearCalcElements();
}

// The 2024 form's Part VI and the way to Schedule A are on the page of a
// 2024 return; a 2023 return shows Part VI only while it holds an entry and
// never Schedule A, which its form does not have.
TEST(Fm4626Page, PartSixAndScheduleAAreThePagesFromTwentyTwentyFour)
{
    Fm4626_Forms forms;
    const TFedFormPage* page = FindFedFormPage(u"4626"_s);
    ASSERT_NE(page, nullptr);
    const struct {
        const char* Case;
        int Year;
        bool Row;
        bool ScheduleAShown, PartSixShown;
    } cases[] = {
        {"2024", 2024, false, true, true},
        {"2025", 2025, false, true, true},
        {"2023", 2023, false, false, false},
        {"2023 with a corporation listed", 2023, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        DmFed->ReturnYear = c.Year;
        Dm4626->so4626SchA->Clear();
        if (c.Row) {
            Dm4626->so4626SchA->AddRow();
            Dm4626->so4626SchA->GetSchItem(0, u"Name"_s)->SetText(u"Brixham Shipping Ltd"_s);
        }
        TFmFedForm form(*page);
        form.PageCreate();
        form.PageTurn(nullptr);
        const auto shown = [&form](const QString& name) {
            const QWidget* w = form.findChild<QWidget*>(name);
            EXPECT_NE(w, nullptr) << name.toStdString();
            return w && !w->isHidden();
        };
        EXPECT_EQ(shown(u"bb4626SchA"_s), c.ScheduleAShown);
        EXPECT_EQ(shown(u"edce4626P6L2"_s), c.PartSixShown);
        EXPECT_EQ(shown(u"edce4626P4L3bOther"_s), c.PartSixShown);
    }
    DmFed->ReturnYear = 0;
    Dm4626->so4626SchA->Clear();
}

// Schedule A is a page of its own: its list keeps the corporations in the
// module's table, and the 4626 page's button turns to it as a return turns
// to a detail page.
TEST(Fm4626Page, ScheduleAIsAPageOfItsOwnOpenedFromTheForm)
{
    Fm4626_Forms forms;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"4626SchA"_s, {}));
    EXPECT_FALSE(info->InUse());
    std::unique_ptr<QWidget> made(FindClass(u"TFmFed4626SchA"_s)(nullptr));
    auto* page = dynamic_cast<TFmFedForm*>(made.get());
    ASSERT_NE(page, nullptr);
    page->PageCreate();
    page->Binding().SetupCalcLayer();
    EXPECT_EQ(page->Binding().MissingPaths(), QStringList());
    auto* add = page->findChild<QAbstractButton*>(u"bbAddso4626SchA"_s);
    auto* grid = page->findChild<TQoGrid*>(u"grso4626SchA"_s);
    ASSERT_NE(add, nullptr);
    ASSERT_NE(grid, nullptr);
    add->click();
    EXPECT_EQ(Dm4626->so4626SchA->RowCount(), 1);
    Dm4626->so4626SchA->GetSchItem(0, u"ProRata"_s)->SetText(u"1500"_s);
    EXPECT_TRUE(info->InUse());
    EXPECT_NE(page->findChild<QWidget*>(u"edce4626SchATotProRata"_s), nullptr) << "line 31, the totals";
    page->Binding().ReleaseCalcLayer();

    // The form's own page keeps no list of it, only the way there.
    std::unique_ptr<QWidget> made4626(FindClass(u"TFmFed4626"_s)(nullptr));
    auto* form = dynamic_cast<TFmFedForm*>(made4626.get());
    ASSERT_NE(form, nullptr);
    form->PageCreate();
    EXPECT_EQ(form->findChild<TQoGrid*>(u"grso4626SchA"_s), nullptr);
    auto* open = form->findChild<QAbstractButton*>(u"bb4626SchA"_s);
    ASSERT_NE(open, nullptr);
    QString turnedTo;
    SetFedDetailPageTurner([&turnedTo](const QString& detail) { turnedTo = detail; });
    open->click();
    SetFedDetailPageTurner(nullptr);
    EXPECT_EQ(turnedTo, u"4626SchA"_s);
    Dm4626->CalcLayer->ClearCalcElements();
}

// The page reads as the form of the return's year: Part I's lines 2c and
// 11b and Part IV Section I's lines 3b to 6 by the 2023 form on a 2023
// return, by the 2024 form on a 2024 or 2025 one. An entry of the other
// form's lines stays to be seen and cleared; one both forms have is shown
// once, under the year's number.
TEST(Fm4626Page, PartsOneAndFourReadAsTheFormOfTheReturnsYear)
{
    Fm4626_Forms forms;
    const TFedFormPage* page = FindFedFormPage(u"4626"_s);
    ASSERT_NE(page, nullptr);
    const QString line2c2023 = u"Line 2c  Pro-rata share of income from controlled foreign corporations"_s;
    const QString line2c2024 = u"Line 2c  Aggregate pro-rata share of adjusted net income"_s;
    const QString line11b2024 = u"Line 11b  Aggregate pro-rata share of adjusted net income"_s;
    const QString total2023 = u"Line 3c  Total CFC AMT foreign income taxes"_s;
    const QString total2024 = u"Line 3d  Total CFC CAMT foreign income taxes"_s;
    const QString typed2023 = u"Line 3e  Pro-rata share of CFC net income"_s;
    const QString typed2024 = u"Line 3f  Aggregate pro-rata share of adjusted net income from CFCs as figured"_s;
    const QString allowed2024 = u"Line 3h  Allowable CFC CAMT foreign income taxes"_s;
    const struct {
        const char* Case;
        int Year;
        QString L2c2023, L3eTyped;
        QStringList Shown, Hidden;
    } cases[] = {
        {"2023", 2023, {}, {}, {line2c2023, total2023, typed2023}, {line2c2024, line11b2024, total2024, allowed2024}},
        {"2024", 2024, {}, {}, {line2c2024, line11b2024, total2024, typed2024, allowed2024},
         {line2c2023, total2023, typed2023}},
        {"2025", 2025, {}, {}, {line2c2024, total2024, allowed2024}, {line2c2023, total2023}},
        {"2024 with the 2023 form's line 2c kept", 2024, u"900"_s, {}, {line2c2023, line2c2024}, {total2023}},
        {"2024 with line 3f typed: once, as 3f", 2024, {}, u"5000"_s, {typed2024}, {typed2023, total2023}},
        {"2023 with line 3e typed: once, as 3e", 2023, {}, u"5000"_s, {typed2023}, {typed2024, total2024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        DmFed->ReturnYear = c.Year;
        Dm4626->so4626Part1->Clear();
        Dm4626->so4626Part1->EnsureRow(2);
        Dm4626->so4626Part1->GetSchItem(1, u"L2c"_s)->SetText(c.L2c2023);
        Dm4626->ce4626P4L3e->SetText(c.L3eTyped);
        TFmFedForm form(*page);
        form.PageCreate();
        form.PageTurn(nullptr);
        QStringList visible;
        for (const QLabel* label : form.findChildren<QLabel*>())
            if (!label->isHidden())
                visible << label->text().simplified();
        const auto shown = [&visible](const QString& line) {
            return std::any_of(visible.begin(), visible.end(),
                               [&line](const QString& text) { return text.startsWith(line.simplified()); });
        };
        for (const QString& line : c.Shown)
            EXPECT_TRUE(shown(line)) << line.toStdString();
        for (const QString& line : c.Hidden)
            EXPECT_FALSE(shown(line)) << line.toStdString();
    }
    DmFed->ReturnYear = 0;
    Dm4626->so4626Part1->Clear();
    Dm4626->ce4626P4L3e->SetText(QString());
}

}  // namespace
