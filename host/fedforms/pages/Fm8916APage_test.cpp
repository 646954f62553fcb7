#include "host/fedforms/pages/Fm8916APage.h"

#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/TestApplication_fixture.h"
#include "host/runtime/util/QStringPrint_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// A figure typed on the page is a cell of the part's fixed rows; the page
// shows what the module figures from it, and is in use from the first entry.
TEST(Form8916APage, TypedColumnsMakeTheLinesAndTotalsShown)
{
    TDmSchM3 m3;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"8916A"_s, {}));
    EXPECT_EQ(info->GetFormClass(), u"TFmFed8916A"_s);
    EXPECT_FALSE(info->InUse());

    ResolveCalcPath(u"DmSchM3.so8916AIntExp.Hybrid.#0"_s)->SetText(u"900"_s);
    ResolveCalcPath(u"DmSchM3.so8916AIntExp.OtherInterest.#1"_s)->SetText(u"-150"_s);
    EXPECT_TRUE(info->InUse());
    EXPECT_EQ(m3.so8916ACOG->RowCount(), 0);
    m3.Calc8916A();
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Hybrid.#3"_s)->Text(), u"900"_s);
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Total.#3"_s)->Text(), u"750"_s);
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916AIntExp.Total.#1"_s)->Text(), u"-150"_s);
}

// Part I line 6's statement is listed on the page and puts the form in use;
// the line as the form takes it is shown beside what the preparer typed:
// the statement's total in a column left empty, the typed figure in one typed.
TEST(Form8916APage, Line6ShowsItsStatementAndWhatTheFormTakes)
{
    TestApplication();
    CreateFederalForms();
    RegisterFedFormPages();
    const auto done = qScopeGuard([] {
        UnRegisterFedFormPages();
        FreeFederalForms();
    });
    TDmSchM3& m3 = *DmSchM3;
    QObject owner;
    auto* info = new TQoformInfo(&owner);
    ASSERT_TRUE(AttachFedFormPage(info, u"8916A"_s, {}));
    std::unique_ptr<QWidget> made(FindClass(u"TFm8916A"_s)(nullptr));
    auto* form = dynamic_cast<TFmFedForm*>(made.get());
    ASSERT_NE(form, nullptr);
    form->PageCreate();
    form->Binding().SetupCalcLayer();
    EXPECT_EQ(form->Binding().MissingPaths(), QStringList());

    auto* add = form->findChild<QAbstractButton*>(u"bbAddso8916AOtherDiff"_s);
    auto* grid = form->findChild<TQoGrid*>(u"grso8916AOtherDiff"_s);
    ASSERT_TRUE(add && grid);
    EXPECT_FALSE(info->InUse());
    add->click();
    ASSERT_EQ(m3.so8916AOtherDiff->RowCount(), 1);
    EXPECT_TRUE(info->InUse()) << "a statement item is the form's";
    m3.so8916AOtherDiff->GetSchItem(0, u"ColA")->SetText(u"1250"_s);
    m3.so8916AOtherDiff->GetSchItem(0, u"ColB")->SetText(u"-40"_s);
    ResolveCalcPath(u"DmSchM3.so8916ACOG.OtherDiff.#1"_s)->SetText(u"25"_s);
    m3.Calc8916A();
    form->PageTurn(nullptr);

    const struct {
        const char16_t* Edit;
        const char16_t* Shown;
    } cases[] = {
        {u"edce8916AOtherDiffA", u"1,250"},  // the statement's
        {u"edce8916AOtherDiffB", u"25"},     // typed
        {u"edce8916AOtherDiffC", u""},
    };
    for (const auto& c : cases) {
        auto* edit = form->findChild<TSEdit*>(QString::fromUtf16(c.Edit));
        ASSERT_NE(edit, nullptr) << QString::fromUtf16(c.Edit).toStdString();
        EXPECT_TRUE(edit->IsResult());
        EXPECT_EQ(edit->text(), QString::fromUtf16(c.Shown)) << QString::fromUtf16(c.Edit).toStdString();
    }
    // The page with the statement and the line filled in, for the eye.
    if (const QString picture = qEnvironmentVariable("FM8916A_PNG"); !picture.isEmpty()) {
        form->resize(980, form->sizeHint().height());
        form->show();
        QCoreApplication::processEvents();
        const QWidget* first = form->findChild<TSEdit*>(u"edso8916ACOGOtherDiff0"_s);
        const int top = first ? first->mapTo(form, QPoint()).y() - 8 : 0;
        const int bottom = add->mapTo(form, QPoint()).y() + add->height() + 8;
        form->grab(QRect(0, top, form->width(), bottom - top)).save(picture);
    }
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916ACOG.OtherDiff.#0"_s)->Text(), QString()) << "never written over";
    EXPECT_EQ(ResolveCalcPath(u"DmSchM3.so8916ACOG.OtherDiff.#3"_s)->Text(), u"1275"_s);
    form->Binding().ReleaseCalcLayer();
}
