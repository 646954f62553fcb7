// The general page of a pass-through client opens the grids of Schedule
// K-2's Part I lines that no page of the schedule opens, over their tables
// of the K-2 module and worded for the client's owners.

#include "modules/passthru/FmPassThruGen.h"

#include "host/app/Programs.h"
#include "host/app/TaxInterface.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/pages/DemoDataClient_fixture.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/foreign/k2/DgK2LoansFromSH.h"
#include "modules/foreign/k2/DgK2LoansToSH.h"
#include "modules/foreign/k2/DgK2PersProp.h"
#include "modules/passthru/RetPassThru.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <class D>
bool GenIs(const TFmGridDlg& grid)
{
    return dynamic_cast<const D*>(&grid) != nullptr;
}

}  // namespace

TEST(PassThruGeneralPage, ItsPartIButtonsOpenTheGridOfEachLineOverItsTable)
{
    struct TCase {
        QString Client;
        const char16_t* Button;
        QString DialogClass;
        bool (*OfClass)(const TFmGridDlg&);
        TCalcSchedule* TDmSchK2::*Table;
        QString Caption;
    } cases[] = {
        {u"CEDARRID"_s, u"bbPersProp", u"TFmDgK2PersProp"_s, &GenIs<TFmDgK2PersProp>, &TDmSchK2::soK2PersProp,
         u"Schedule K-2, Part I, Line 1 - Gain on personal property sale"_s},
        {u"CEDARRID"_s, u"bbLoansFromSH", u"TFmDgK2LoansFromSH"_s, &GenIs<TFmDgK2LoansFromSH>, &TDmSchK2::soK2LoansFromSH,
         u"Schedule K-2, Part I, Line 10 - Loans from partners to the entity"_s},
        {u"GRANITEP"_s, u"bbLoansToSH", u"TFmDgK2LoansToSH"_s, &GenIs<TFmDgK2LoansToSH>, &TDmSchK2::soK2LoansToSH,
         u"Schedule K-2, Part I, Line 10 - Loans from the entity to shareholders"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.DialogClass.toStdString());
        TDemoDataClient demo(c.Client, prPassThrough, u'K');
        ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
        ASSERT_EQ(TaxApi->ActivePage(), AReturnPassThru->InputGen);
        auto* page = dynamic_cast<TFmPassThruGen*>(TaxApi->ActivePage()->GetPageForm());
        ASSERT_NE(page, nullptr);
        auto* button = page->findChild<QPushButton*>(QString::fromUtf16(c.Button));
        ASSERT_NE(button, nullptr);
        InDialog<TFmGridDlg>(
            [&](TFmGridDlg& grid) {
                EXPECT_TRUE(c.OfClass(grid));
                EXPECT_EQ(grid.windowTitle(), c.Caption);
                EXPECT_EQ(grid.Table(), DmSchK2->*c.Table);
                grid.CancelClick();
            },
            [&] { button->click(); });
        EXPECT_TRUE(demo.TakeMessages().isEmpty());
        ASSERT_TRUE(demo.Close());
    }
}

// The Part I attachments no schedule of the program can tell of are the
// preparer's boxes on the general page, kept in the client's file; each
// client type sees only the lines of its own form.
TEST(PassThruGeneralPage, ThePreparersPartIBoxesAreKeptAndFollowTheClientsForm)
{
    const struct {
        QString Client;
        bool Partnership;
    } cases[] = {{u"CEDARRID"_s, true}, {u"GRANITEP"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Client.toStdString());
        TDemoDataClient demo(c.Client, prPassThrough, u'K');
        ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
        auto* page = dynamic_cast<TFmPassThruGen*>(TaxApi->ActivePage()->GetPageForm());
        ASSERT_NE(page, nullptr);
        const auto visible = [page](const char16_t* name) {
            const QWidget* widget = page->findChild<QWidget*>(QString::fromUtf16(name));
            return widget && !widget->isHidden();
        };
        EXPECT_EQ(visible(u"cbForm8858"), !c.Partnership);
        EXPECT_EQ(visible(u"cbFrgnWHPshipY"), c.Partnership);
        EXPECT_EQ(visible(u"cbDerivDealerN"), c.Partnership);
        EXPECT_TRUE(visible(u"cbForm5471"));

        EXPECT_EQ(DmSchK2->ceK2Form5471->Text(), QString()) << "nothing checked until the preparer checks it";
        page->cbForm5471->click();
        EXPECT_EQ(DmSchK2->ceK2Form5471->Text(), u"Y"_s);
        if (c.Partnership) {
            page->findChild<QAbstractButton*>(u"cbDerivDealerN"_s)->click();
            EXPECT_EQ(DmSchK2->ceK2DerivDealer->Text(), u"N"_s);
        }
        AReturnPassThru->SaveDataFile(-1);
        ASSERT_TRUE(demo.Close());
        ASSERT_TRUE(demo.Open()) << demo.TakeMessages().toStdString();
        EXPECT_EQ(DmSchK2->ceK2Form5471->Text(), u"Y"_s) << "kept in the client's file";
        EXPECT_EQ(DmSchK2->ceK2DerivDealer->Text(), c.Partnership ? u"N"_s : QString());
        EXPECT_EQ(DmSchK2->ceK2FrgnWHPship->Text(), QString()) << "never answered, still unanswered";
        ASSERT_TRUE(demo.Close());
    }
}
