// The pick dialog of a new schedule row: a corporation of the list or one of
// the single-line codes, the codes the current category allows, and
// corporations only when the caller asks for them.

#include "modules/foreign/f1118/Dg1118PickCorp.h"

#include "modules/foreign/common/Bed1118_fixture.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// All seven code button names, in the constructor's order, for checks that cover every one.
const QStringList PickTestCodeButtons = {u"bbB2G"_s, u"bbG2B"_s, u"bbHTKO"_s, u"bbNOL"_s,
                                         u"bbRIC"_s, u"bbSec863b"_s, u"bbSec951A"_s};

// A failed lookup is reported as a non-fatal expectation that names the button, and the null
// pointer is still returned.
QAbstractButton* PickTestButton(QWidget* dialog, const QString& name)
{
    auto* button = dialog->findChild<QAbstractButton*>(name);
    EXPECT_NE(button, nullptr) << name.toStdString();
    return button;
}

class Form1118Pick : public ::testing::Test {
protected:
    // Both schedules are emptied so that each test starts from exactly the two corporations added
    // below; the list checks show their IDs as 1 and 2.
    Form1118Pick()
    {
        for (TCalcSchedule* table : {Dm1118->so1118, Dm1118->so1118Corp})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
        Bed1118::AddCorporation(u"Nordhavn ApS"_s);
        Bed1118::AddCorporation(u"Zweite GmbH"_s);
    }
    // The dialog shown as a page shows it, act done inside; answers the
    // modal result.
    int Pick(TFmDg1118PickCorp& dialog, const std::function<void(TFmDg1118PickCorp&)>& act)
    {
        // Stays mrNone unless ShowModal returns.
        int result = mrNone;
        // InDialog runs act once the dialog is up, and the second function shows it modally,
        // capturing the result by reference.
        InDialog<TFmDg1118PickCorp>(act, [&] { result = dialog.ShowModal(); });
        return result;
    }

    T990T1118Bed Bed;
};

// What the dialog answers for each way of closing it.
TEST_F(Form1118Pick, TheAnswerIsTheCodeOrTheCorporationsRow)
{
    // Adds a 1118 of the GEN category, which QoDialogShow's category checks read.
    Bed1118::Add1118(u"GEN"_s);
    // Line is the row selected before closing. Button is the control clicked unless DoubleClick is
    // set. Result, PickIndex and Code are what the dialog must answer. The HTKO case selects row 1
    // yet expects PickIndex -1, so a code wins over a selected row.
    const struct {
        const char* Case;
        int Line;  // selected before closing; -1 none
        const char16_t* Button;
        bool DoubleClick;
        int Result;
        int PickIndex;
        const char16_t* Code;
    } cases[] = {
        {"a corporation, OK", 1, u"bbOK", false, mrOk, 1, u""},
        {"a corporation, double click", 0, u"", true, mrOk, 0, u""},
        {"nothing selected, OK", -1, u"bbOK", false, mrOk, -1, u""},
        {"a corporation, Cancel", 1, u"bbCancel", false, mrCancel, -1, u""},
        {"HTKO", 1, u"bbHTKO", false, mrOk, -1, u"HTKO"},
        {"Sec 863b", -1, u"bbSec863b", false, mrOk, -1, u"863(B)"},
        {"Sec 951A", -1, u"bbSec951A", false, mrOk, -1, u"951A"},
        {"NOL", -1, u"bbNOL", false, mrOk, -1, u"NOL"},
        {"RIC", -1, u"bbRIC", false, mrOk, -1, u"RIC"},
        {"B2G", -1, u"bbB2G", false, mrOk, -1, u"B2G"},
        {"G2B", -1, u"bbG2B", false, mrOk, -1, u"G2B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A fresh dialog for each case, so PickIndex and Code start from their defaults.
        TFmDg1118PickCorp dialog(Bed.Page());
        const int result = Pick(dialog, [&](TFmDg1118PickCorp& d) {
            // The EIN field is empty here, hence the leading tab; the trailing 1 and 2 are the
            // trimmed ID column.
            EXPECT_EQ(d.ls->Lines(), (QStringList{u"\tNordhavn ApS\t1"_s, u"\tZweite GmbH\t2"_s}));
            if (c.Line >= 0)
                d.ls->setCurrentRow(c.Line);
            // A double click on the list runs OkClick, the same path as the OK button.
            if (c.DoubleClick)
                d.ls->OnDblClick(d.ls);
            else
                TDemoPageBed::Click(PickTestButton(&d, QString::fromUtf16(c.Button)));
        });
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(dialog.PickIndex, c.PickIndex);
        EXPECT_EQ(dialog.Code, QString::fromUtf16(c.Code));
    }
}

// The category of the 1118 worked on decides which of the branch and
// high-tax codes apply; the others are always offered.
TEST_F(Form1118Pick, TheCategoryEnablesTheBranchAndHighTaxCodes)
{
    // B2G stands for both branch buttons, which share one qualification.
    const struct {
        const char16_t* Category;
        bool B2G, HTKO;
    } cases[] = {
        {u"GEN", true, true}, {u"FB", true, false}, {u"PAS", false, true},
        {u"951A", false, false}, {u"RBT GEN", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Category).toStdString());
        // The category is set before the dialog is built, because QoDialogShow reads it when the
        // dialog is shown.
        Dm1118->ce1118CurrCategory->SetText(QString::fromUtf16(c.Category));
        TFmDg1118PickCorp dialog(Bed.Page());
        Pick(dialog, [&](TFmDg1118PickCorp& d) {
            EXPECT_EQ(PickTestButton(&d, u"bbB2G"_s)->isEnabled(), c.B2G);
            EXPECT_EQ(PickTestButton(&d, u"bbG2B"_s)->isEnabled(), c.B2G);
            EXPECT_EQ(PickTestButton(&d, u"bbHTKO"_s)->isEnabled(), c.HTKO);
            for (const QString& name : {u"bbNOL"_s, u"bbRIC"_s, u"bbSec863b"_s, u"bbSec951A"_s})
                EXPECT_TRUE(PickTestButton(&d, name)->isEnabled()) << name.toStdString();
            // The hints given through WithHint must appear as the buttons' tooltips.
            EXPECT_EQ(PickTestButton(&d, u"bbB2G"_s)->toolTip(), u"Branch Income to General Income"_s);
            EXPECT_EQ(PickTestButton(&d, u"bbHTKO"_s)->toolTip(), u"High Taxed Kickout Income"_s);
            // Closes the dialog so that Pick returns; the result is not checked here.
            d.CancelClick();
        });
    }
}

// Corporations only: every code button hidden; OK with no row picks none.
TEST_F(Form1118Pick, CorporationsOnlyHidesEveryCode)
{
    Bed1118::Add1118(u"GEN"_s);
    TFmDg1118PickCorp dialog(Bed.Page());
    // Set before showing, to ask for corporations only.
    dialog.PickIndex = -2;
    const int result = Pick(dialog, [&](TFmDg1118PickCorp& d) {
        for (const QString& name : PickTestCodeButtons)
            EXPECT_FALSE(PickTestButton(&d, name)->isVisibleTo(&d)) << name.toStdString();
        // QoDialogShow has already turned the -2 request into -1.
        EXPECT_EQ(d.PickIndex, -1);
        TDemoPageBed::Click(PickTestButton(&d, u"bbOK"_s));
    });
    // OK with no row and no code answers OK, with PickIndex -1 and an empty Code.
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(dialog.PickIndex, -1);
    EXPECT_EQ(dialog.Code, QString());
}

}  // namespace
