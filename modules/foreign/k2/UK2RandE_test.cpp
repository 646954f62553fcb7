// Schedule K-2's R&E apportionment factors page on the demo pass-through
// clients: the two lists ordered by SIC and then by source, the short
// source texts, the value label worded by client type, rows added and
// deleted, and a value that is no number refused.

#include "modules/foreign/k2/UK2RandE.h"

#include "modules/foreign/common/BedK2_fixture.h"
#include "modules/foreign/k2/DgK2NewRec.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test opens the CEDARRID demo client and empties both R&E tables first, so the lists show
// only the rows the test adds.
class K2RandEPage : public ::testing::Test {
protected:
    // The client name picks the demo client the bed opens; the S corporation fixture below passes
    // GRANITEP through here.
    explicit K2RandEPage(const QString& client = u"CEDARRID"_s) : Bed(client)
    {
        // Deleting row 0 until no row is left empties a table of any size, including one that is
        // already empty.
        for (TCalcSchedule* table : {Rcpts(), Totals()})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
    }
    static TCalcSchedule* Rcpts() { return DmSchK2->soK2RandERcptsFromSchH; }
    static TCalcSchedule* Totals() { return DmSchK2->soK2RandESICTotals; }
    // Writes Form "User", the SIC, the source and the value. The receipts table keeps its source
    // in CategoryUSorSHSrc and the totals table in USSrc, so the column is chosen by table.
    // Returns the new row's index, which later appears as the "#" part of Shown.
    static int AddRow(TCalcSchedule* table, const QString& sic, const QString& source, const QString& ovr = {})
    {
        const int row = table->AddRow();
        table->GetSchItem(row, u"Form")->SetText(u"User"_s);
        table->GetSchItem(row, u"SIC")->SetText(sic);
        table->GetSchItem(row, table == Rcpts() ? u"CategoryUSorSHSrc" : u"USSrc")->SetText(source);
        table->GetSchItem(row, u"Ovr")->SetText(ovr);
        return row;
    }
    // Returns null when the page does not open, which is why every test asserts on it before
    // touching any control.
    TPageForm* Turn() { return Bed.TurnTo(&TDmSchK2::InputK2RandE); }
    TRkTabbedListBox* List(QStringView name) const { return Bed.Control<TRkTabbedListBox>(name); }
    // Each entry's SIC, source and row.
    QStringList Shown(QStringView name) const
    {
        QStringList shown;
        TRkTabbedListBox* list = List(name);
        // Fields 0, 2 and 7 are the SIC, the shown source and the table row. For example, "99 PAS
        // #3" is the fourth row entered, shown first.
        for (int entry = 0; entry < list->count(); ++entry)
            shown << list->GetField(entry, 0) + u" "_s + list->GetField(entry, 2) + u" #"_s + list->GetField(entry, 7);
        return shown;
    }
    QString Label(QStringView name) const { return Bed.Control<QLabel>(name)->text(); }

    TK2Bed Bed;
};

class K2RandEPageOfAnSCorporation : public K2RandEPage {
protected:
    K2RandEPageOfAnSCorporation() : K2RandEPage(u"GRANITEP"_s) {}
};

}  // namespace

// The receipts are entered as SIC 200, 100, 100, 99 and shown as 99, 100, 100, 200. As text, "99"
// would sort after "100", so the SIC is compared as a number. Within SIC 300 of the totals, the
// empty source ("Outside US") comes before "Y" ("Inside US"). That order follows the stored text,
// not the shown words.
TEST_F(K2RandEPage, BothListsShowTheirRowsBySICAsANumberThenBySource)
{
    AddRow(Rcpts(), u"200"_s, u"GEN"_s);
    AddRow(Rcpts(), u"100"_s, u"U.S. source"_s);
    AddRow(Rcpts(), u"100"_s, u"Sourced by SH"_s);
    AddRow(Rcpts(), u"99"_s, u"PAS"_s);
    AddRow(Totals(), u"300"_s, u"Y"_s);
    AddRow(Totals(), u"300"_s, {});
    AddRow(Totals(), u"120"_s, u"Y"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Shown(u"lsRcpts"),
              (QStringList{u"99 PAS #3"_s, u"100 Ptnr Src #2"_s, u"100 US Src #1"_s, u"200 GEN #0"_s}));
    EXPECT_EQ(Shown(u"lsRandE"), (QStringList{u"120 Inside US #2"_s, u"300 Outside US #1"_s, u"300 Inside US #0"_s}));
    // Only the list is sorted. Row 0 of the table is still the first row added.
    EXPECT_EQ(Rcpts()->GetSchItem(0, u"SIC")->Text(), u"200"_s) << "the table keeps its order";
    EXPECT_EQ(Label(u"lbTitle"), u"Partners' Distributive Share Items - International"_s);
}

// With no selection, both labels read "Value:" and every detail control is off. Adding a totals
// row selects it, and only that list's label changes to the partners' wording.
TEST_F(K2RandEPage, TheValueLabelNamesThePartnersOnceAListHasASelection)
{
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Label(u"lbOverride"), u"Value:"_s);
    EXPECT_EQ(Label(u"lbOverrideRandE"), u"Value:"_s);
    for (const char16_t* name : {u"bbDeleteRcpts", u"SEdit1", u"SEdit2", u"edOvr", u"bbDeleteRandE", u"SEdit3",
                                 u"SEdit4", u"edOvrRandE", u"cbInUS"})
        EXPECT_FALSE(Bed.Enabled(name)) << QString::fromUtf16(name).toStdString();
    Bed.Click(u"bbAddRandE");
    EXPECT_EQ(Label(u"lbOverrideRandE"), u"To ptnrs:"_s);
    EXPECT_EQ(Label(u"lbOverride"), u"Value:"_s) << "the receipts list has no selection yet";
}

// Each table gets one row, so both lists have an entry when the page opens.
TEST_F(K2RandEPageOfAnSCorporation, TheValueLabelsNameTheShareholders)
{
    AddRow(Rcpts(), u"100"_s, u"GEN"_s);
    AddRow(Totals(), u"100"_s, {});
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Label(u"lbOverride"), u"To SHs:"_s);
    EXPECT_EQ(Label(u"lbOverrideRandE"), u"To SHs:"_s);
    EXPECT_EQ(Label(u"lbTitle"), u"Shareholders' Pro Rata Share Items - International"_s);
}

// The owners' sourcing is stored as the shareholders' whatever the client
// type; an S corporation's list words it for its shareholders.
TEST_F(K2RandEPageOfAnSCorporation, OwnerSourcedReceiptsAreTheShareholders)
{
    // The stored text is "Sourced by SH" on every client. Here it shows as "SH Src", where the
    // partnership client above shows "Ptnr Src".
    AddRow(Rcpts(), u"100"_s, u"Sourced by SH"_s);
    AddRow(Rcpts(), u"100"_s, u"U.S. source"_s);
    ASSERT_NE(Turn(), nullptr);
    EXPECT_EQ(Shown(u"lsRcpts"), (QStringList{u"100 SH Src #0"_s, u"100 US Src #1"_s}));
}

TEST_F(K2RandEPage, ATotalsRowIsAddedWithoutADialogAndShowsWhereTheActivityWas)
{
    ASSERT_NE(Turn(), nullptr);
    // The driver's callback fails the test if any dialog opens. Shown counts the dialogs that did,
    // and is checked as zero at the end.
    TDialogDriver noDialog([](TQoDialog*) { ADD_FAILURE() << "the totals row asks nothing"; });
    Bed.Click(u"bbAddRandE");
    ASSERT_EQ(Totals()->RowCount(), 1);
    EXPECT_EQ(Totals()->GetSchItem(0, u"Form")->Text(), u"User"_s);
    EXPECT_FALSE(Totals()->GetSchItem(0, u"ID")->Text().isEmpty());
    Bed.Type(u"SEdit4", u"357"_s);
    Bed.Type(u"SEdit3", u"Pumps"_s);
    Bed.Type(u"edOvrRandE", u"12500"_s);
    // The entry's fields are the SIC, the description, the place, an empty field, the
    // right-justified value, then the SIC and description again and the row. The typed values
    // appear without any further step.
    EXPECT_EQ(List(u"lsRandE")->item(0)->text(),
              u"357\tPumps\tOutside US\t\t"_s + F1118::rjn(u"12500"_s) + u"\t357\tPumps\t0"_s);
    // Three clicks turn the box on, off and on. Each click stores "Y" or nothing and rewrites
    // field 2 of the entry.
    const struct {
        bool Checked;
        QString Stored, Shown;
    } cases[] = {{true, u"Y"_s, u"Inside US"_s}, {false, QString(), u"Outside US"_s}, {true, u"Y"_s, u"Inside US"_s}};
    for (const auto& c : cases) {
        Bed.Click(u"cbInUS");
        EXPECT_EQ(Bed.Control<QAbstractButton>(u"cbInUS")->isChecked(), c.Checked);
        EXPECT_EQ(Totals()->GetSchItem(0, u"USSrc")->Text().trimmed() == u"Y"_s, c.Checked);
        EXPECT_EQ(List(u"lsRandE")->GetField(0, 2), c.Shown) << "the entry changes at once";
    }
    EXPECT_EQ(noDialog.Shown, 0);
}

// Each case works on the list the previous case left. Deleting entry 1 (SIC 200, row 2) keeps
// entry 1 selected, which is now SIC 300. Deleting that leaves only SIC 100, renumbered to row 0,
// and entry 0 is selected. Deleting the last entry leaves no selection, with the value edit and
// the Delete button off.
TEST_F(K2RandEPage, DeletingSelectsTheEntryNowInItsPlaceAndNeedsASelection)
{
    AddRow(Rcpts(), u"300"_s, u"GEN"_s);
    AddRow(Rcpts(), u"100"_s, u"GEN"_s);
    AddRow(Rcpts(), u"200"_s, u"GEN"_s);
    ASSERT_NE(Turn(), nullptr);
    const struct {
        int Entry;  // selected before Delete
        QStringList After;
        int Selected;  // -1: none
    } cases[] = {
        {1, {u"100 GEN #1"_s, u"300 GEN #0"_s}, 1},
        {1, {u"100 GEN #0"_s}, 0},
        {0, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.After.join(u", "_s).toStdString());
        Bed.Select(u"lsRcpts", c.Entry);
        TMessageRecorder messages;
        Bed.Click(u"bbDeleteRcpts");
        // The receipts list deletes without asking for confirmation.
        EXPECT_TRUE(messages.Texts().isEmpty()) << "deleted without a question";
        EXPECT_EQ(Shown(u"lsRcpts"), c.After);
        EXPECT_EQ(List(u"lsRcpts")->currentRow(), c.Selected);
        EXPECT_EQ(Bed.Enabled(u"edOvr"), c.Selected >= 0);
        EXPECT_EQ(Bed.Enabled(u"bbDeleteRcpts"), c.Selected >= 0);
    }
    TMessageRecorder messages;
    // The Delete button is now disabled, so the handler is called directly to reach its
    // no-selection message.
    dynamic_cast<TFmK2RandE*>(Bed.Page())->bbDeleteRcptsClick();
    EXPECT_EQ(messages.Texts(), QStringList{u"You must select the item you want to delete"_s});
}

TEST_F(K2RandEPage, AValueThatIsNoNumberIsRefusedAndTheOldValueStays)
{
    AddRow(Rcpts(), u"100"_s, u"GEN"_s, u"700"_s);
    ASSERT_NE(Turn(), nullptr);
    TMessageCatcher messages;
    // "7o0" holds a letter. The value is refused with a message naming the "To ptnrs" label, and
    // the cell keeps 700.
    Bed.Type(u"edOvr", u"7o0"_s);
    EXPECT_EQ(Rcpts()->GetSchItem(0, u"Ovr")->Text(), u"700"_s);
    EXPECT_EQ(messages.Take(), QStringList{u"The entry in \"To ptnrs\" is not a number - Try again"_s});
    Bed.Type(u"edOvr", u"900"_s);
    EXPECT_TRUE(messages.Take().isEmpty());
    // Field 4 of the entry is the value, right-justified the same way as the totals list shows it.
    EXPECT_EQ(List(u"lsRcpts")->GetField(0, 4), F1118::rjn(u"900"_s)) << "the receipts follow the value";
}

// A receipts row carries the category or sourcing chosen in the new-record
// dialog; a cancelled dialog adds nothing.
TEST_F(K2RandEPage, AReceiptsRowTakesItsSourceFromTheNewRecordDialog)
{
    // The cases share one list. "Sourced by ptnr" is stored as "Sourced by SH" and shown as "Ptnr
    // Src". A cancelled dialog adds no row, so rows counts only the cases answered with OK.
    ASSERT_NE(Turn(), nullptr);
    const struct {
        const char16_t* Source;  // as the partnership's dialog offers it
        bool Ok;
        QString Stored, Shown;  // Stored empty: no row
    } cases[] = {
        {u"Sourced by ptnr", true, u"Sourced by SH"_s, u"Ptnr Src"_s},
        {u"U.S. source", false, {}, {}},
        {u"U.S. source", true, u"U.S. source"_s, u"US Src"_s},
    };
    int rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Source).toStdString());
        // The first callback drives the dialog once it opens; the second clicks Add, which opens
        // it.
        InDialog<TFmDgK2NewRec>(
            [&](TFmDgK2NewRec& d) {
                EXPECT_EQ(d.windowTitle(), u"New line for Sch K-2, Part 3, Section 1 - Gross receipts by SIC"_s);
                ASSERT_NE(d.cmSrc, nullptr);
                TDemoPageBed::Pick(d.cmSrc, QString::fromUtf16(c.Source));
                TDemoPageBed::Click(d.findChild<QAbstractButton*>(c.Ok ? u"bbOK"_s : u"bbCancel"_s));
            },
            [&] { Bed.Click(u"bbAddRcpts"); });
        rows += !c.Stored.isEmpty();
        ASSERT_EQ(Rcpts()->RowCount(), rows);
        if (c.Stored.isEmpty())
            continue;
        EXPECT_EQ(Rcpts()->GetSchItem(rows - 1, u"CategoryUSorSHSrc")->Text(), c.Stored);
        EXPECT_EQ(Rcpts()->GetSchItem(rows - 1, u"Form")->Text(), u"User"_s);
        // The new row is the last one in the table, and its entry is the one selected after the
        // dialog closes.
        EXPECT_EQ(K2::SelectedRowOfEntry(List(u"lsRcpts")), rows - 1) << "the new row is selected";
        EXPECT_EQ(List(u"lsRcpts")->GetField(List(u"lsRcpts")->currentRow(), 2), c.Shown);
    }
}
