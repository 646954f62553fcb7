// Schedule K-2's foreign oil and gas page on the demo pass-through clients:
// corporations added through the new-record dialog under their category,
// listed by EIN or reference ID and country or code, their lines and the
// category's Part 2 and 3 entries landing in the right rows, the list
// following the amounts, and the corporations nothing was entered for
// dropped as the page is left.

#include "modules/foreign/k2/UK2GasNOil.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2NewRec.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// As the mouse picks it from the open list; none: left alone.
void GasNOilTest_Pick(TQoComboBox* box, const QString& start)
{
    // An empty start leaves the box as it is, so a case can answer only a country or only a code.
    if (!start.isEmpty())
        TDemoPageBed::Pick(box, start);
}

// All thirteen edits on the page: the corporation's name, EIN and reference ID, its line amounts,
// and the category's Part 2 and 3 amounts (SEdit22, SEdit21).
const char16_t* const GasNOilTest_Edits[] = {u"edCorp",  u"edEIN",   u"edRefID", u"SEdit1",  u"SEdit2",
                                             u"SEdit3",  u"SEdit4",  u"SEdit17", u"SEdit12", u"SEdit20",
                                             u"SEdit37", u"SEdit22", u"SEdit21"};

class K2GasNOilPage : public ::testing::Test {
protected:
    // Replaces the client's categories with exactly three (GEN, PAS, and RBT PAS with country FR)
    // and empties the oil and gas table, so every test starts with no corporations.
    explicit K2GasNOilPage(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // Row 0 is deleted until none remains, since each delete moves the later rows up.
        while (Categories()->RowCount() > 0)
            Categories()->DeleteRecord(0);
        for (const auto& [category, country] : {std::pair{u"GEN"_s, QString()}, std::pair{u"PAS"_s, QString()},
                                                std::pair{u"RBT PAS"_s, u"FR"_s}}) {
            const int row = Categories()->AddRow();
            Categories()->GetSchItem(row, u"Category")->SetText(category);
            Categories()->GetSchItem(row, u"CategoryCountry")->SetText(country);
        }
        while (Table()->RowCount() > 0)
            Table()->DeleteRecord(0);
    }
    static TCalcSchedule* Categories() { return DmSchK2->soK2Categories; }
    static TCalcSchedule* Table() { return DmSchK2->soK2GasNOil; }
    // Row c of Table() is a category, and Corps(c) holds its corporations; k below indexes within
    // it.
    static TCalcSchedule* Corps(int c) { return DmSchK2->GetsoK2SchIPart1(c); }
    static QString Corp(int c, int k, const char16_t* column) { return Corps(c)->GetSchItem(k, column)->Text(); }
    // "(none)" keeps a line missing from the corporation apart from a line whose cell is empty;
    // the Ovr column is read unless another is named.
    static QString Line(int c, int k, const QString& lineID, const char16_t* column = u"Ovr")
    {
        const int row = DmSchK2->FindK2SchIPart1Line(c, k, lineID);
        return row < 0 ? u"(none)"_s : DmSchK2->GetsoK2SchIPart1Lines(c, k)->GetSchItem(row, column)->Text();
    }
    // A corporation as a saved return holds it; its row.
    static int AddCorp(const QString& category, const QString& code, const QString& ein = {}, const QString& refID = {})
    {
        // Finds the category's row, adding it at the end when missing, so corporations of one
        // category share one row c.
        int c = 0;
        while (c < Table()->RowCount() && Table()->GetSchItem(c, u"Category")->Text() != category)
            ++c;
        if (c == Table()->RowCount()) {
            c = Table()->AddRow();
            Table()->GetSchItem(c, u"Category")->SetText(category);
        }
        const int k = DmSchK2->AddGasNOilCorporation(c, code);
        Corps(c)->GetSchItem(k, u"EIN")->SetText(ein);
        Corps(c)->GetSchItem(k, u"RefID")->SetText(refID);
        return k;
    }
    // The tests assert the result is not null before they use the page.
    TPageForm* Turn() { return Bed.TurnTo(&TDmSchK2::InputK2GasNOil); }
    TRkTabbedListBox* List() const { return Bed.Control<TRkTabbedListBox>(u"ls"); }
    QString Field(int entry, int field) const { return List()->GetField(entry, field); }
    QString Label(QStringView name) const { return Bed.Control<QLabel>(name)->text(); }

    // Add with the dialog answered: a category, and a country or code.
    void Add(bool ok, const QString& category, const QString& country, const QString& code = {})
    {
        // The first lambda answers the dialog once it opens; the second opens it by clicking
        // bbAddDeduc. ok closes it with bbOK, otherwise with bbCancel.
        InDialog<TFmDgK2NewRec>(
            [&](TFmDgK2NewRec& d) {
                EXPECT_EQ(d.windowTitle(), u"New line for Sch K-2, Part 1 - Foreign oil and gas taxes"_s);
                ASSERT_NE(d.cmCategory, nullptr);
                GasNOilTest_Pick(d.cmCategory, category);
                GasNOilTest_Pick(d.cmCountry, country);
                GasNOilTest_Pick(d.cmCode, code);
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(ok ? u"bbOK"_s : u"bbCancel"_s));
            },
            [&] { Bed.Click(u"bbAddDeduc"); });
    }

    TK2Bed Bed;
};

}  // namespace

// With no corporations, no edit is enabled and both category labels are blank; the year label
// still shows the return year in four digits.
TEST_F(K2GasNOilPage, WithNoCorporationsTheListIsEmptyAndNothingCanBeEntered)
{
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Label(u"lbCategory"), QString());
    EXPECT_EQ(Label(u"lbCategory2"), QString());
    for (const char16_t* name : GasNOilTest_Edits)
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    EXPECT_EQ(Label(u"lbYear"), Bed.Demo.Api().GetReturnYear().GetAs4str());
}

// A category is made once, for its first corporation; each corporation has
// its twelve lines; a cancelled dialog adds nothing.
TEST_F(K2GasNOilPage, CorporationsAreAddedUnderTheirCategoryThroughTheNewRecordDialog)
{
    // The cancelled Canada case leaves the list and its selection as they were. The next Canada is
    // listed after France as the second GEN entry, ahead of PAS, and is selected at index 1.
    ASSERT_NE(Turn(), nullptr);
    const struct {
        bool Ok;
        QString Category, Country, Code;
        QStringList Shown;  // category and country or code of every entry
        int Selected;
    } cases[] = {
        {true, u"GEN"_s, u"France"_s, {}, {u"GEN France"_s}, 0},
        {true, u"PAS"_s, {}, u"Sec 863b"_s, {u"GEN France"_s, u"PAS Sec 863b"_s}, 1},
        {false, u"GEN"_s, u"Canada"_s, {}, {u"GEN France"_s, u"PAS Sec 863b"_s}, 1},
        {true, u"GEN"_s, u"Canada"_s, {}, {u"GEN France"_s, u"GEN Canada"_s, u"PAS Sec 863b"_s}, 1},
        {true, u"RBT PAS(FR"_s, u"Norway"_s, {}, {u"GEN France"_s, u"GEN Canada"_s, u"PAS Sec 863b"_s,
                                                  u"RBT PAS(FR Norway"_s}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.Category + u" "_s + c.Country + c.Code).toStdString());
        Add(c.Ok, c.Category, c.Country, c.Code);
        QStringList shown;
        for (int entry = 0; entry < List()->count(); ++entry)
            shown << Field(entry, 0) + u" "_s + Field(entry, 2);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(List()->currentRow(), c.Selected);
        EXPECT_EQ(Label(u"lbCategory"), Field(c.Selected, 0));
    }
    // One table row per category used (GEN, PAS, RBT PAS), although GEN holds two corporations.
    ASSERT_EQ(Table()->RowCount(), 3);
    EXPECT_EQ(Corps(0)->RowCount(), 2);
    EXPECT_EQ(Table()->GetSchItem(0, u"Category")->Text(), u"GEN"_s);
    EXPECT_FALSE(Table()->GetSchItem(0, u"ID")->Text().isEmpty());
    // The country picked as France is stored as its code FR, while a code such as Sec 863b is
    // stored as picked.
    EXPECT_EQ(Corp(0, 0, u"CodeOrCountry"), u"FR"_s);
    EXPECT_EQ(Corp(1, 0, u"CodeOrCountry"), u"Sec 863b"_s);
    EXPECT_EQ(Corp(0, 1, u"CorpName"), u"New corporation"_s);
    EXPECT_NE(Corp(0, 0, u"Part1ID"), Corp(0, 1, u"Part1ID"));
    QStringList lineIDs;
    for (int row = 0; row < DmSchK2->GetsoK2SchIPart1Lines(0, 1)->RowCount(); ++row)
        lineIDs << DmSchK2->GetsoK2SchIPart1Lines(0, 1)->GetSchItem(row, u"LineID")->Text();
    EXPECT_EQ(lineIDs, TDmSchK2::GasNOilLineIDs());
}

TEST_F(K2GasNOilPage, ACorporationIsListedByItsEINElseItsReferenceID)
{
    // The first corporation has both an EIN and a reference ID and is listed by the EIN; its code
    // CA is listed as Canada.
    AddCorp(u"GEN"_s, u"CA"_s, u"12-3456789"_s, u"R-77"_s);
    AddCorp(u"GEN"_s, u"Sec 863b"_s, {}, u"R-88"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Field(0, 1), u"12-3456789"_s);
    EXPECT_EQ(Field(0, 2), u"Canada"_s);
    EXPECT_EQ(Field(1, 1), u"R-88"_s);
    EXPECT_EQ(Field(1, 2), u"Sec 863b"_s);
    EXPECT_EQ(Corp(0, 1, u"EINorRefID"), u"R-88"_s);

    Bed.Select(u"ls", 1);
    // A reference ID typed while an EIN exists leaves the EIN listed. The short EIN "98-76" is
    // refused with a message and the stored EIN stays. Clearing the EIN falls back to R-99.
    const struct {
        const char16_t* Edit;
        QString Typed, Stored, Listed;
        bool Refused;
    } cases[] = {
        {u"edEIN", u"98-7654321"_s, u"98-7654321"_s, u"98-7654321"_s, false},
        {u"edRefID", u"R-99"_s, u"R-99"_s, u"98-7654321"_s, false},
        {u"edEIN", u"98-76"_s, u"98-7654321"_s, u"98-7654321"_s, true},
        {u"edEIN", QString(), QString(), u"R-99"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.Edit) + u" "_s + c.Typed).toStdString());
        // Collects the messages shown while typing; none means the entry was taken.
        TMessageCatcher messages;
        Bed.Type(c.Edit, c.Typed);
        EXPECT_EQ(Corp(0, 1, QString::fromUtf16(c.Edit) == u"edEIN"_s ? u"EIN" : u"RefID"), c.Stored);
        EXPECT_EQ(Field(1, 1), c.Listed);
        EXPECT_EQ(Corp(0, 1, u"EINorRefID"), c.Listed);
        EXPECT_EQ(messages.Take().isEmpty(), !c.Refused);
    }
}

TEST_F(K2GasNOilPage, TheLinesOfTheSelectedCorporationAndItsCategoryLandInTheirRows)
{
    AddCorp(u"GEN"_s, u"CA"_s);
    AddCorp(u"PAS"_s, u"FR"_s);
    ASSERT_NE(Turn(), nullptr);
    Bed.Select(u"ls", 1);
    EXPECT_EQ(Label(u"lbCategory"), u"PAS"_s);
    EXPECT_EQ(Label(u"lbCategory2"), u"PAS"_s);
    // Traced: 50000 + 10000 + 3000 + 2000 give 65000 taxable. SEdit17 and SEdit12 take off 15000
    // and 5000, down to 45000. Only SEdit20's 9000 shows as paid, and SEdit37 changes neither
    // column.
    const struct {
        const char16_t* Edit;
        const char16_t* Typed;
        QString Taxable, Paid;  // as the entry shows them after
    } cases[] = {
        {u"SEdit1", u"50000", u"50000"_s, QString()},
        {u"SEdit2", u"10000", u"60000"_s, QString()},
        {u"SEdit3", u"3000", u"63000"_s, QString()},
        {u"SEdit4", u"2000", u"65000"_s, QString()},
        {u"SEdit17", u"15000", u"50000"_s, QString()},
        {u"SEdit12", u"5000", u"45000"_s, QString()},
        {u"SEdit20", u"9000", u"45000"_s, u"9000"_s},
        {u"SEdit37", u"1000", u"45000"_s, u"9000"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Edit).toStdString());
        Bed.Type(c.Edit, QString::fromUtf16(c.Typed));
        // Expected values are formatted with F1118::rjn, as the list entries are.
        EXPECT_EQ(Field(1, 3), F1118::rjn(c.Taxable));
        EXPECT_EQ(Field(1, 4), F1118::rjn(c.Paid)) << "the entry follows at once";
    }
    EXPECT_EQ(Line(1, 0, u"ExtractionInc"_s), u"50000"_s);
    EXPECT_EQ(Line(1, 0, u"TotalIncome"_s, u"Amount"), u"65000"_s);
    // The total tax of 10000 is reached after 9000 and 1000 were entered.
    EXPECT_EQ(Line(1, 0, u"TotalTax"_s, u"Amount"), u"10000"_s);
    EXPECT_EQ(Bed.ShownAmount(u"SEdit39"), 10000);
    EXPECT_EQ(Line(0, 0, u"ExtractionInc"_s), QString()) << "the other corporation keeps nothing of it";
    EXPECT_EQ(Field(0, 3), F1118::rjn(QString()));

    // SEdit22 and SEdit21 land in the selected category's table row (PAS, row 1), and the GEN row
    // stays empty.
    Bed.Type(u"SEdit22", u"7000"_s);
    Bed.Type(u"SEdit21", u"400"_s);
    Bed.Type(u"edCorp", u"Ostra Petroleum"_s);
    EXPECT_EQ(Table()->GetSchItem(1, u"SchISec907RecapOvr")->Text(), u"7000"_s);
    EXPECT_EQ(Table()->GetSchItem(1, u"SchICOFromLYOvr")->Text(), u"400"_s);
    EXPECT_EQ(Table()->GetSchItem(0, u"SchISec907RecapOvr")->Text(), QString());
    EXPECT_EQ(Corp(1, 0, u"CorpName"), u"Ostra Petroleum"_s);

    // Selecting the GEN corporation refills every edit from its own rows, so none of the PAS
    // amounts show.
    Bed.Select(u"ls", 0);
    EXPECT_EQ(Label(u"lbCategory"), u"GEN"_s);
    EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), QString());
    EXPECT_EQ(Bed.Edit(u"SEdit22")->text(), QString());
}

TEST_F(K2GasNOilPage, AnAmountThatIsNoNumberIsRefusedNamingItsLine)
{
    AddCorp(u"GEN"_s, u"CA"_s);
    // Presets Paid or Accrued to 500, so the refused "5oo" can be seen leaving 500 in place.
    DmSchK2->GetsoK2SchIPart1Lines(0, 0)
        ->GetSchItem(DmSchK2->FindK2SchIPart1Line(0, 0, u"PaidOrAccrued"_s), u"Ovr")
        ->SetText(u"500"_s);
    ASSERT_NE(Turn(), nullptr);
    TMessageCatcher messages;
    Bed.Type(u"SEdit20", u"5oo"_s);
    EXPECT_EQ(Line(0, 0, u"PaidOrAccrued"_s), u"500"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"11  Paid or Accrued\" is not a number - Try again"_s});
}

// Leaving the page drops the corporations nothing was entered for, and a
// category left without corporations or figures; what was entered stays.
TEST_F(K2GasNOilPage, LeavingThePageDropsOnlyWhatHoldsNothing)
{
    // Canada gets nothing, Norway only a name, and France an amount. Turning to the high-tax page
    // drops only Canada; both categories keep a corporation.
    ASSERT_NE(Turn(), nullptr);
    Add(true, u"GEN"_s, u"France"_s);
    Add(true, u"GEN"_s, u"Canada"_s);
    Add(true, u"PAS"_s, u"Norway"_s);
    Bed.Type(u"edCorp", u"Fjord Oil"_s);
    Bed.Select(u"ls", 0);
    Bed.Type(u"SEdit1", u"100"_s);
    ASSERT_NE(Bed.TurnTo(&TDmSchK2::InputK2HighTax), nullptr);
    ASSERT_EQ(Table()->RowCount(), 2);
    EXPECT_EQ(Corps(0)->RowCount(), 1) << "the Canadian corporation held nothing";
    EXPECT_EQ(Corp(0, 0, u"CodeOrCountry"), u"FR"_s);
    EXPECT_EQ(Corp(1, 0, u"CorpName"), u"Fjord Oil"_s);
    // Coming back lists the two kept corporations, with France's 100 shown for the first entry.
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(List()->count(), 2);
    EXPECT_EQ(Bed.Edit(u"SEdit1")->text(), u"100"_s);
}

TEST_F(K2GasNOilPage, DeleteRemovesTheSelectedCorporationAfterAsking)
{
    AddCorp(u"GEN"_s, u"CA"_s, {}, u"R-1"_s);
    AddCorp(u"GEN"_s, u"FR"_s, {}, u"R-2"_s);
    ASSERT_NE(Turn(), nullptr);
    // Both corporations carry the default name "New corporation", which the confirmation quotes.
    // Cancel keeps both.
    Bed.Select(u"ls", 0);
    {
        TMessageRecorder messages;
        messages.Answers = {mrCancel};
        Bed.Click(u"bbDeleteDeduc");
        EXPECT_EQ(messages.Texts(), QStringList{u"Delete New corporation\nAre you sure?"_s});
        EXPECT_EQ(Corps(0)->RowCount(), 2);
    }
    TMessageRecorder messages;
    messages.Answers = {mrOk};
    Bed.Click(u"bbDeleteDeduc");
    // After the delete, the remaining corporation (R-2) moves to index 0, becomes selected and
    // fills the edits.
    ASSERT_EQ(Corps(0)->RowCount(), 1);
    EXPECT_EQ(Corp(0, 0, u"RefID"), u"R-2"_s);
    EXPECT_EQ(List()->count(), 1);
    EXPECT_EQ(List()->currentRow(), 0);
    EXPECT_EQ(Bed.Edit(u"edRefID")->text(), u"R-2"_s);
}
