// Form 1118 Schedule C on the demo museum's 990-T: the Schedule A row it
// works on, the Subpart F group and subsection, and its entries.
#include "modules/foreign/f1118/U1118SchC.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118CorpMgr.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh bed and its own 1118, whose index Form picks the Schedule A rows that
// Rows returns.
class Schedule1118C : public ::testing::Test {
protected:
    void SetUp() override { Form = Bed1118::Add1118(u"GEN"_s); }
    // The Schedule D page first, so Schedule C's own turn runs again.
    void Turn()
    {
        Page = Bed.TurnFrom(Dm1118->Input1118SchD, Dm1118->Input1118SchC);
        // An ASSERT inside a helper ends only the helper, so a test goes on after a failed turn.
        ASSERT_NE(dynamic_cast<TFm1118SchC*>(Page), nullptr);
    }
    TCalcSchedule* Rows() { return Dm1118->Getso1118SchAandSchB(Form); }
    void SetCorp(const QString& id, QStringView column, const QString& value)
    {
        // The corporation is found by id through GetCorpIndex, and then one column of its record
        // is written.
        Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(id), column)->SetText(value);
    }
    QString Shown(QStringView label) { return Bed.Control<QLabel>(label)->text(); }
    // The list opened and closed again, as the mouse does.
    static void CloseUp(QComboBox* combo)
    {
        combo->showPopup();
        combo->hidePopup();
    }

    // Declared before Bed, so it is built before the page bed and destroyed after it. Each test
    // that checks messages takes them at its end and expects none.
    TMessageCatcher Messages;
    T990T1118Bed Bed;
    TPageForm* Page = nullptr;
    int Form = -1;
};

TEST_F(Schedule1118C, ShowsTheRowsCodeOrCorporationWithItsCurrencyAndUnit)
{
    // The expected names end in this country name, so the lookup must give one.
    ASSERT_FALSE(CountryCodeToName(u"UK"_s).isEmpty());
    struct TCase {
        const char* Name;
        QString Code;       // a single-line code row, else a corporation row
        QString Branch;     // the corporation's QBU branch name
        QString QBU;        // its QBU name
        QString FuncCurr;   // the row's own functional currency
        QString ShownCode;
        QString ShownName;
        QString Currency;
        QString Unit;
    };
    const QString uk = CountryCodeToName(u"UK"_s);
    // The corporation's own currency is GBP in every case. This tells a code row, which shows its
    // own FuncCurrCode or nothing, apart from the three corporation kinds, which show GBP whatever
    // the row holds. A branch shows the branch as its unit, a QBU shows its QBU name, and a plain
    // corporation shows none.
    const TCase cases[] = {
        {"code row", u"HTKO"_s, {}, {}, u"EUR"_s, u"HTKO"_s, {}, u"EUR"_s, {}},
        {"code row without a currency", u"NOL"_s, {}, {}, {}, u"NOL"_s, {}, {}, {}},
        {"branch", {}, u"Leeds branch"_s, u"Northern QBU"_s, u"EUR"_s, {}, u"QBU Branch: Leeds branch in "_s + uk,
         u"GBP"_s, u"Leeds branch"_s},
        {"QBU", {}, {}, u"Northern QBU"_s, {}, {}, u"QBU: Northern QBU in "_s + uk, u"GBP"_s, u"Northern QBU"_s},
        {"corporation", {}, {}, {}, {}, {}, u"Harbour Holdings Ltd in "_s + uk, u"GBP"_s, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case adds a new corporation and row, and expects the page to show that newest row.
        const QString id = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
        SetCorp(id, u"Currency", u"GBP"_s);
        SetCorp(id, u"QBUBranchName", c.Branch);
        SetCorp(id, u"QBUName", c.QBU);
        const int row = Bed1118::AddSchARow(Form, id, c.Code);
        Rows()->GetSchItem(row, u"FuncCurrCode")->SetText(c.FuncCurr);
        Turn();
        EXPECT_EQ(Shown(u"lbCode"), c.ShownCode);
        EXPECT_EQ(Shown(u"lbName"), c.ShownName);
        EXPECT_EQ(Bed.Edit(u"edFuncCurr")->text(), c.Currency);
        EXPECT_EQ(Shown(u"lbFuncCurrName"), c.Currency.isEmpty() ? QString() : Dm1118->GetCurrencyName(c.Currency));
        EXPECT_EQ(Bed.Edit(u"edUnit")->text(), c.Unit);
        // With a current row, the entries are enabled.
        EXPECT_TRUE(Bed.Enabled(u"edSchCNetFrgnInc"));
    }
    EXPECT_TRUE(Messages.Take().isEmpty());
}

TEST_F(Schedule1118C, EntriesLandInTheCurrentRowOnly)
{
    const QString id = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
    const int other = Bed1118::AddSchARow(Form, id);
    // The code row is the one the page shows, and the corporation row beside it must stay blank.
    const int row = Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    Turn();
    struct TCase {
        const char16_t* Edit;
        const char16_t* Column;
        QString Typed;
        QString Stored;
    };
    // Amounts are stored without separators, dollar sign or parentheses, so "(2,500)" is kept as
    // "-2500".
    const TCase cases[] = {
        {u"edSchCNetFrgnInc", u"SchCNetFrgnInc", u"1,250,000"_s, u"1250000"_s},
        {u"edSchCCYTaxes", u"SchCCYTaxes", u"$48,600"_s, u"48600"_s},
        {u"edSchCFrgnInclusion", u"SchCFrgnInclusion", u"310000"_s, u"310000"_s},
        {u"edSchCInclusion", u"SchCInclusion", u"(2,500)"_s, u"-2500"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, c.Typed);
        EXPECT_EQ(Rows()->GetSchItem(row, c.Column)->Text(), c.Stored);
        EXPECT_EQ(Rows()->GetSchItem(other, c.Column)->Text(), QString());
    }
    // Typing into the entries adds no rows.
    EXPECT_EQ(Rows()->RowCount(), 2);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

TEST_F(Schedule1118C, SubsectionBoxesAnswerOneQuestion)
{
    const int row = Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    Turn();
    // Clicking 2, then 4, then 1 checks that each click stores its digit, shows its text and
    // unchecks the box clicked before.
    for (const QString value : {u"2"_s, u"4"_s, u"1"_s}) {
        SCOPED_TRACE(value.toStdString());
        Bed.Click(u"cbSchCSubsec"_s + value);
        EXPECT_EQ(Rows()->GetSchItem(row, u"SchCSubsec")->Text(), value);
        EXPECT_EQ(Shown(u"lbSubsecText"), Dm1118->GetSchCSubsectionText(value));
        for (const QString box : {u"1"_s, u"2"_s, u"3"_s, u"4"_s})
            EXPECT_EQ(Bed.Control<TQoCheckBox>(u"cbSchCSubsec"_s + box)->isChecked(), box == value) << box.toStdString();
    }
}

TEST_F(Schedule1118C, ClosingTheGroupListLooksUpOnlyATextThatCanBeACode)
{
    Bed1118::AddSchARow(Form, {}, u"HTKO"_s);
    Turn();
    auto* combo = Bed.Control<TQoComboBox>(u"cbSchCSubpartFGroup");
    auto* description = Bed.Control<QLabel>(u"lbGroupDescription");
    struct TCase {
        QString Typed;
        bool LookedUp;
    };
    // Only texts of up to 10 characters are looked up. "ABCDEFGHIJ" is short enough but names no
    // group, so the label clears, while the longer texts leave it unchanged.
    const TCase cases[] = {
        {u"Foreign base company sales"_s, false},
        {u"ABCDEFGHIJK"_s, false},  // 11 characters
        {u"ABCDEFGHIJ"_s, true},    // 10 characters: no such group
        {u"X1"_s, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // A known text is set first, so a lookup shows up as the label changing.
        description->setText(u"shown before"_s);
        combo->setEditText(c.Typed);
        CloseUp(combo);
        EXPECT_EQ(description->text(), c.LookedUp ? QString() : u"shown before"_s);
    }
    // A group the module knows shows its description.
    for (const QString& line : Dm1118->GetAllSchCIncomeGroupNames(false)) {
        const QString code = line.section(u'\t', 0, 0).trimmed();
        if (code.isEmpty() || code.size() > 10)
            continue;
        combo->setEditText(code);
        CloseUp(combo);
        EXPECT_EQ(description->text(), line.section(u'\t', 1, 1));
        break;
    }
}

TEST_F(Schedule1118C, WithoutAScheduleARowNothingCanBeEnteredAndNoRowIsMade)
{
    Turn();
    for (const char16_t* name : {u"edSchCNetFrgnInc", u"edSchCCYTaxes", u"edSchCFrgnInclusion", u"edSchCInclusion",
                                 u"cbSchCSubpartFGroup", u"cbSchCSubsec1"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(Rows()->RowCount(), 0);
}

TEST_F(Schedule1118C, ForeignCorporationsOpensOnTheRowsCorporationAndShowsItAgain)
{
    Bed1118::AddCorporation(u"First Corp"_s);
    const QString id = Bed1118::AddCorporation(u"Second Corp"_s);
    Bed1118::AddSchARow(Form, id);
    // Another corporation is made current, so the dialog can open on the row's corporation only if
    // the page switches to it.
    Dm1118->so1118Corp->SetCurrent(0);
    Turn();
    int currentWhenShown = -1;
    // While the dialog is up, the driver records the current corporation, renames the row's
    // corporation and presses OK.
    TDialogDriver driver([&](TQoDialog* dialog) {
        ASSERT_NE(dynamic_cast<TFmDg1118CorpMgr*>(dialog), nullptr);
        currentWhenShown = Dm1118->so1118Corp->Current();
        SetCorp(id, u"Name", u"Second Corp renamed"_s);
        dialog->OkClick();
    });
    Bed.Click<QPushButton>(u"btForeignCorps");
    EXPECT_EQ(driver.Shown, 1);
    EXPECT_EQ(currentWhenShown, Dm1118->GetCorpIndex(id));
    // The rename shows at once, since the page shows the corporation again after the dialog
    // closes.
    EXPECT_EQ(Shown(u"lbName"), u"Second Corp renamed"_s);
}

}  // namespace
