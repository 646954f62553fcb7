// Form 1118 Schedule E on the demo museum's 990-T: Part 1 of the current
// Schedule A row and Part 2's tiered corporations.
#include "modules/foreign/f1118/U1118SchE.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/Bed1118_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test starts with a GEN 1118 and a UK corporation whose currency is GBP. No Schedule A row
// is added here, so tests that need one add it themselves.
class Schedule1118E : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = Bed1118::Add1118(u"GEN"_s);
        Corp = Bed1118::AddCorporation(u"Harbour Holdings Ltd"_s, u"UK"_s);
        // Sets the currency on the corporation's own record, where ShowCorporation finds it
        // through the Schedule A row's CorpID.
        Dm1118->so1118Corp->GetSchItem(Dm1118->GetCorpIndex(Corp), u"Currency")->SetText(u"GBP"_s);
    }
    void Turn()
    {
        // Turning from Schedule D makes the page run its PageTurn. The assert stops the test if
        // the page built is not TFm1118SchE.
        Page = Bed.TurnFrom(Dm1118->Input1118SchD, Dm1118->Input1118SchE);
        ASSERT_NE(dynamic_cast<TFm1118SchE*>(Page), nullptr);
    }
    TCalcSchedule* Rows() { return Dm1118->Getso1118SchAandSchB(Form); }
    // The same tiered schedule that the page loads into soThis for that Schedule A row.
    TCalcSchedule* Tiered(int row) { return Dm1118->GetsoSchETiered(Form, row); }
    TRkTabbedListBox* List() { return Bed.Control<TRkTabbedListBox>(u"ls"_s); }
    QString Shown(QStringView label) { return Bed.Control<QLabel>(label)->text(); }

    TMessageCatcher Messages;
    T990T1118Bed Bed;
    TPageForm* Page = nullptr;
    int Form = -1;
    QString Corp;
};

// Every Part 2 detail control. They are checked to open and close together with the list
// selection.
const char16_t* const kTierFields[] = {u"edName", u"edEIN", u"edRefIDNum", u"edTaxYearEnd", u"cbCountry",
                                       u"edTierCurrency", u"cbGroupCode", u"edPTEPYear", u"edPTEPPTEP",
                                       u"edPTEPTaxes", u"edPTEPDist"};

// Both Part headers show the same corporation text. lbCode is expected to be empty here, and the
// currency and its name come from the corporation record.
TEST_F(Schedule1118E, IdentifiesTheRowInBothPartsWithItsCurrency)
{
    Bed1118::AddSchARow(Form, Corp);
    Turn();
    const QString name = u"Harbour Holdings Ltd in "_s + CountryCodeToName(u"UK"_s);
    EXPECT_EQ(Shown(u"lbName"), name);
    EXPECT_EQ(Shown(u"lbNamePart2"), name);
    EXPECT_EQ(Shown(u"lbCode"), QString());
    EXPECT_EQ(Bed.Edit(u"edCurrency")->text(), u"GBP"_s);
    EXPECT_EQ(Shown(u"lbCurrencyName"), Dm1118->GetCurrencyName(u"GBP"_s));
}

// With a Schedule A row but no tiered records, the list is empty and the tier fields and Delete
// are off. New and the Part 1 Other amounts stay on.
TEST_F(Schedule1118E, WithoutTieredCorporationsPartTwoIsClosed)
{
    Bed1118::AddSchARow(Form, Corp);
    Turn();
    EXPECT_EQ(List()->count(), 0);
    for (const char16_t* name : kTierFields)
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_FALSE(Bed.Enabled(u"btDelete"));
    EXPECT_TRUE(Bed.Enabled(u"btNew"));
    EXPECT_TRUE(Bed.Enabled(u"edSchEPTEPPTEPOther")) << "Part 1 is the row's";
}

// With no Schedule A row, Part 1 inputs and New are disabled, and turning the page must not create
// a row.
TEST_F(Schedule1118E, WithoutAScheduleARowNothingCanBeEnteredAndNoRowIsMade)
{
    Turn();
    for (const char16_t* name : {u"cbSchEIncorpCountry", u"cbSchEGroupCode", u"edSchEYear", u"edSchEPTEPPTEPOther",
                                 u"edSchEPTEPTaxesOther", u"edSchEPTEPDistOther", u"btNew"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(Rows()->RowCount(), 0);
}

// Covers the full path: New, then typing into the listed fields, masked fields, refused partial
// values and a combo pick.
TEST_F(Schedule1118E, NewCorporationIsListedAndItsEntriesRebuildTheLine)
{
    const int row = Bed1118::AddSchARow(Form, Corp);
    Turn();
    Bed.Click<QPushButton>(u"btNew");
    ASSERT_EQ(Tiered(row)->RowCount(), 1);
    EXPECT_EQ(Tiered(row)->GetSchItem(0, u"Name")->Text(), u"New Corporation"_s);
    ASSERT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(u"edName"));
    for (const char16_t* name : kTierFields)
        EXPECT_TRUE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();

    // Each Tab fires the edit's exit handler, which is what rebuilds the list line.
    Bed.Type(u"edName", u"Lower Tier SA"_s, Qt::Key_Tab);
    Bed.Type(u"edPTEPPTEP", u"250,000"_s, Qt::Key_Tab);
    Bed.Type(u"edPTEPTaxes", u"40,000"_s, Qt::Key_Tab);
    Bed.Type(u"edPTEPDist", u"125,000"_s, Qt::Key_Tab);
    // Each amount is right-justified by rjn, so the padding before every figure differs by its
    // length.
    EXPECT_EQ(List()->item(0)->text(), u"Lower Tier SA\t     250,000\t      40,000\t     125,000"_s);

    struct TCase {
        const char16_t* Edit;
        const char16_t* Column;
        QString Typed;
        QString Stored;
    };
    // The stored text shows masks and upper-casing applied: 981234567 becomes 98-1234567, 1224
    // becomes 12/24 and eur becomes EUR.
    const TCase cases[] = {
        {u"edEIN", u"EIN", u"981234567"_s, u"98-1234567"_s},
        {u"edRefIDNum", u"RefIDNum", u"LT-0001"_s, u"LT-0001"_s},
        {u"edTaxYearEnd", u"TaxYearEnd", u"1224"_s, u"12/24"_s},
        {u"edTierCurrency", u"Currency", u"eur"_s, u"EUR"_s},
        {u"edPTEPYear", u"PTEPYear", u"2021"_s, u"2021"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, c.Typed, Qt::Key_Tab);
        EXPECT_EQ(Tiered(row)->GetSchItem(0, c.Column)->Text(), c.Stored);
    }
    EXPECT_EQ(Shown(u"lbTierCurrencyName"), Dm1118->GetCurrencyName(u"EUR"_s));
    // A partial EIN or year end is refused; what was entered before stays.
    EXPECT_TRUE(Messages.Take().isEmpty());
    const TCase refused[] = {
        {u"edEIN", u"EIN", u"9812"_s, u"98-1234567"_s},
        {u"edTaxYearEnd", u"TaxYearEnd", u"1"_s, u"12/24"_s},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, c.Typed, Qt::Key_Tab);
        EXPECT_EQ(Tiered(row)->GetSchItem(0, c.Column)->Text(), c.Stored);
        EXPECT_EQ(QApplication::focusWidget(), Bed.Edit(c.Edit));
        const QStringList said = Messages.Take();
        EXPECT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        // Retyping the stored value leaves the field valid and lets focus move on before the next
        // case.
        Bed.Type(c.Edit, c.Stored, Qt::Key_Tab);
    }
    TQoComboBox* group = Bed.Control<TQoComboBox>(u"cbGroupCode");
    TDemoPageBed::Pick(group, u"Sec 951A PTEP"_s);
    // Picking by caption stores the code that follows the tab, here 951A.
    EXPECT_EQ(Tiered(row)->GetSchItem(0, u"GroupCode")->Text(), u"951A"_s);
    // The tier edits must not have added a second Schedule A row.
    EXPECT_EQ(Rows()->RowCount(), 1);
    EXPECT_TRUE(Messages.Take().isEmpty());
}

// Creates two tiered records. Each pass selects the second and answers the prompt: Cancel keeps
// both, OK leaves only the first.
TEST_F(Schedule1118E, DeleteAsksByNameAndTakesTheRowOnlyOnOK)
{
    const int row = Bed1118::AddSchARow(Form, Corp);
    for (const QString name : {u"First Tier BV"_s, u"Second Tier SA"_s}) {
        const int tier = Tiered(row)->AddRow();
        Tiered(row)->GetSchItem(tier, u"Name")->SetText(name);
    }
    Turn();
    struct TCase {
        int Answer;
        int RowsAfter;
        QString Left;
    };
    const TCase cases[] = {{mrCancel, 2, u"Second Tier SA"_s}, {mrOk, 1, u"First Tier BV"_s}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer);
        // Reselects index 1 each pass, since Cancel leaves both rows in place.
        Bed.Select(u"ls", 1);
        TMessageRecorder messages;
        messages.Answers = {c.Answer};
        Bed.Click<QPushButton>(u"btDelete");
        EXPECT_EQ(messages.Texts(), QStringList{u"Delete Second Tier SA. Are you sure?"_s});
        ASSERT_EQ(Tiered(row)->RowCount(), c.RowsAfter);
        ASSERT_EQ(List()->count(), c.RowsAfter);
        // Reads the name column, before the first tab, of the last remaining line.
        EXPECT_EQ(List()->item(c.RowsAfter - 1)->text().section(u'\t', 0, 0), c.Left);
    }
    // The one left is shown, its fields open.
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Bed.Edit(u"edName")->text(), u"First Tier BV"_s);
    EXPECT_TRUE(Bed.Enabled(u"edName"));
}

TEST_F(Schedule1118E, PTEPGroupsAreTheFormsAndStoreTheirCodes)
{
    const int row = Bed1118::AddSchARow(Form, Corp);
    Turn();
    // Each item is a caption and its stored code separated by a tab. Both group combos must carry
    // the same ten.
    const QStringList groups = {
        u"Reclassified sec 965(a) PTEP\tR965a"_s, u"Reclassified sec 965(b) PTEP\tR965b"_s,
        u"General sec 959(c)(1) PTEP\t959c1"_s,   u"Reclassified sec 951A PTEP\tR951A"_s,
        u"Reclassified se 245A(d) PTEP\tR245Ad"_s, u"Sec 965(a) PTEP\t965a"_s,
        u"Sec 965(b) PTEP\t965b"_s,               u"Sec 951A PTEP\t951A"_s,
        u"Sec 245A(d) PTEP\t245Ad"_s,             u"Sec 951(a)(1)(A) PTEP\t951A1a"_s,
    };
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cbSchEGroupCode")->Items(), groups);
    EXPECT_EQ(Bed.Control<TQoComboBox>(u"cbGroupCode")->Items(), groups);
    TDemoPageBed::Pick(Bed.Control<TQoComboBox>(u"cbSchEGroupCode"), u"General sec 959(c)(1)"_s);
    // The stored value is the code after the tab, 959c1, not the caption.
    EXPECT_EQ(Rows()->GetSchItem(row, u"SchEGroupCode")->Text(), u"959c1"_s);

    Bed.Type(u"edSchEPTEPPTEPOther", u"12,000"_s);
    Bed.Type(u"edSchEPTEPTaxesOther", u"3,000"_s);
    Bed.Type(u"edSchEPTEPDistOther", u"6,000"_s);
    Bed.Type(u"edSchEYear", u"2019"_s);
    // Amounts are stored without separators, so 12,000 becomes 12000.
    EXPECT_EQ(Rows()->GetSchItem(row, u"SchEPTEPPTEPOther")->Text(), u"12000"_s);
    EXPECT_EQ(Rows()->GetSchItem(row, u"SchEPTEPTaxesOther")->Text(), u"3000"_s);
    EXPECT_EQ(Rows()->GetSchItem(row, u"SchEPTEPDistOther")->Text(), u"6000"_s);
    EXPECT_EQ(Rows()->GetSchItem(row, u"SchEYear")->Text(), u"2019"_s);
}

}  // namespace
