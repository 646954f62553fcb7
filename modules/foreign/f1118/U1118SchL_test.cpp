// Schedule L page on the demo museum's 990-T: the increases and decreases
// added through the pick dialog (refused without corporations), each part's
// own delete button and question, entries landing in the part's row, the
// back-year edits rebuilding only their own part's entry, and Part 3's tax
// types bound to the back year's records, and Part 5's contested taxes.
#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/print/F1118SchLPrint.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/TabbedListLayout.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/foreign/common/Bed1118_fixture.h"
#include "modules/foreign/f1118/Dg1118PickCorp.h"
#include "modules/foreign/f1118/U1118SchL.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

// The corporation's line chosen in the pick dialog (-1: none).
void SchLTest_Choose(TFmDg1118PickCorp& pick, int line)
{
    // Clearing first means -1 leaves the list with no selection at all, the case where OK must add
    // nothing. Setting both the current row and the selected flag means the chosen line is seen
    // whichever of the two the dialog reads.
    pick.ls->clearSelection();
    if (line >= 0) {
        pick.ls->setCurrentRow(line);
        pick.ls->item(line)->setSelected(true);
    }
}

// Control-name suffixes in the part order that Table uses (0 Increase, 1 Decrease, 2 Changes, 3
// Contested). Name appends one to a prefix, so "bbAdd" with part 1 gives "bbAddDec".
const char16_t* const SchLTest_Suffix[4] = {u"Inc", u"Dec", u"Chg", u"Con"};

// Members are built in declaration order, so the bed and the 901j/CU Form 1118 exist before the
// lambda adds the Schedule L row for the same category and country.
class SchLPage : public ::testing::Test {
protected:
    T990T1118Bed Bed;
    int Form = Bed1118::Add1118(u"901j"_s, u"CU"_s);
    // The Schedule L row of the 1118, made current as the list page makes it.
    int SchL = [] {
        // The row carries the same category and country as the 1118, which the delete question
        // later shows as "Section 901(j) income" and "Cuba".
        const int row = Dm1118->so1118SchL->AddRow();
        Dm1118->so1118SchL->GetSchItem(row, u"Category")->SetText(u"901j"_s);
        Dm1118->so1118SchL->GetSchItem(row, u"CategoryCountry")->SetText(u"CU"_s);
        Dm1118->so1118SchL->SetCurrent(row);
        return row;
    }();

    // Every test checks this for null before touching any control of the page.
    TPageForm* Turn() { return Bed.TurnTo(&TDm1118::Input1118SchL); }
    // Maps a part number to its table nested in the Schedule L row; any number other than 0, 1 or
    // 2 gives the contested-tax table.
    TCalcSchedule* Table(int part) const
    {
        return part == 0   ? Dm1118->Getso1118SchLIncrease(SchL)
               : part == 1 ? Dm1118->Getso1118SchLDecrease(SchL)
               : part == 2 ? Dm1118->Getso1118SchLChanges(SchL)
                           : Dm1118->Getso1118SchLContested(SchL);
    }
    QString Name(const char16_t* prefix, int part) const
    {
        return QString::fromUtf16(prefix) + QString::fromUtf16(SchLTest_Suffix[part]);
    }
    // Each line is tab-separated, so the tests read single columns with QString::section.
    QStringList Lines(int part) const { return Bed.Control<TRkTabbedListBox>(Name(u"ls", part))->Lines(); }
    QString Cell(int part, int row, const char16_t* column) const
    {
        return Table(part)->GetSchItem(row, column)->Text();
    }
    // Writes straight into the table, without the page, so rows can be seeded before Turn. Part 3
    // (part 2) rows name no corporation, so only their back year is written.
    int AddRow(int part, const QString& corpId = {}, const QString& backYear = {})
    {
        const int row = Table(part)->AddRow();
        if (part != 2)
            Table(part)->GetSchItem(row, u"CorpID")->SetText(corpId);
        Table(part)->GetSchItem(row, u"BackYear")->SetText(backYear);
        return row;
    }
    // The part's add button with the corporation's line chosen in the pick
    // dialog and OK.
    void Add(int part, int pickIndex)
    {
        // The first lambda acts on the pick dialog that the click in the second opens. A pickIndex
        // of 1 selects the second corporation added, which is why the tests pass 1 to get the one
        // whose id they keep.
        InDialog<TFmDg1118PickCorp>(
            [&](TFmDg1118PickCorp& pick) {
                SchLTest_Choose(pick, pickIndex);
                pick.OkClick();
            },
            [&] { Bed.Click(Name(u"bbAdd", part)); });
        // The desktop gives the page's window back its activity once the
        // dialog closes; without it no edit of the page could take the focus.
        if (TPageForm* page = Bed.Page())
            ShowActive(page->window());
    }
};

// Parts 1 and 2 each give one message naming the part. They never open the pick dialog and leave
// their tables empty.
TEST_F(SchLPage, PartsOneAndTwoRefuseAddsWithoutCorporations)
{
    ASSERT_NE(Turn(), nullptr);
    // The expected message is this text plus ", Part 1" or ", Part 2".
    const QString start = u"Use the Foreign Corporations button at the top of the form to add corporations before "
                          u"creating a new Schedule L"_s;
    for (int part : {0, 1}) {
        SCOPED_TRACE(part);
        TMessageRecorder messages;
        TDialogDriver noDialog([](TQoDialog*) { ADD_FAILURE() << "no pick dialog without corporations"; });
        Bed.Click(Name(u"bbAdd", part));
        EXPECT_EQ(messages.Texts(), QStringList{start + (part == 0 ? u", Part 1"_s : u", Part 2"_s)});
        EXPECT_EQ(Table(part)->RowCount(), 0);
        EXPECT_EQ(noDialog.Shown, 0);
    }
}

// Both parts run on one fixture, so on the second pass Part 1 already holds a row.
TEST_F(SchLPage, TheFirstRowOfAPartEnablesOnlyThatPartsDeleteButton)
{
    Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    const QString id = Bed1118::AddCorporation(u"Ostra Mining"_s, u"NO"_s);
    for (int part : {0, 1}) {
        SCOPED_TRACE(part);
        const int other = 1 - part;
        // The page is entered anew from Schedule A on each pass, so its enabled states come from
        // the tables rather than from the earlier pass.
        ASSERT_NE(Bed.TurnFrom(Dm1118->Input1118SchA, Dm1118->Input1118SchL), nullptr);
        EXPECT_FALSE(Bed.Enabled(Name(u"bbDelete", part)));
        EXPECT_FALSE(Bed.Enabled(Name(u"edBackYear", part)));
        // Read before the add so the other part's expected state holds on both passes: false
        // first, then true once Part 1 has its row.
        const bool otherHasRows = Table(other)->RowCount() > 0;

        Add(part, 1);
        ASSERT_EQ(Table(part)->RowCount(), 1);
        EXPECT_EQ(Cell(part, 0, u"CorpID"), id);
        EXPECT_EQ(Cell(part, 0, u"OwnerTypeOfName"), BUS_NAME());
        EXPECT_EQ(Cell(part, 0, u"Country"), u"NO"_s);
        // Columns 1 and 2 of an entry are the corporation's name and its country code.
        EXPECT_EQ(Lines(part).value(0).section(u'\t', 1, 2), u"Ostra Mining\tNO"_s);
        EXPECT_TRUE(Bed.Enabled(Name(u"bbDelete", part))) << "at once, without another click";
        EXPECT_TRUE(Bed.Enabled(Name(u"edBackYear", part)));
        EXPECT_EQ(Bed.Enabled(Name(u"bbDelete", other)), otherHasRows);
        EXPECT_EQ(Bed.Enabled(Name(u"edBackYear", other)), otherHasRows);
        // Part 3's delete stays disabled, since no change row is ever made here.
        EXPECT_FALSE(Bed.Enabled(u"bbDeleteChg"));
    }
}

TEST_F(SchLPage, CancelOrNoCorporationPickedAddsNothing)
{
    Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    ASSERT_NE(Turn(), nullptr);
    // Cancel with a line picked, and OK with nothing picked, must each leave both parts' tables
    // empty.
    const struct {
        int Result;
        int PickIndex;
    } cases[] = {{mrCancel, 0}, {mrOk, -1}};
    for (const auto& c : cases)
        for (int part : {0, 1}) {
            InDialog<TFmDg1118PickCorp>(
                [&](TFmDg1118PickCorp& pick) {
                    SchLTest_Choose(pick, c.PickIndex);
                    c.Result == mrOk ? pick.OkClick() : pick.CancelClick();
                },
                [&] { Bed.Click(Name(u"bbAdd", part)); });
            EXPECT_EQ(Table(part)->RowCount(), 0) << part << " " << c.Result;
        }
}

TEST_F(SchLPage, LeavingABackYearRebuildsOnlyItsOwnPartsEntry)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    // Parts 1 and 3 get seeded rows. Part 2 stays empty, so its list must stay empty after every
    // case.
    AddRow(0, id, u"12/31/18"_s);
    AddRow(2, {}, u"12/31/17"_s);
    ASSERT_NE(Turn(), nullptr);
    ASSERT_TRUE(Lines(1).isEmpty());

    const struct {
        int Part;
        QString Typed;
        QString Stored;  // what the row and the entry hold after
    } cases[] = {
        {2, u"06/30/19"_s, u"06/30/19"_s},
        {0, u"03/31/20"_s, u"03/31/20"_s},
        {2, u"13/45/19"_s, u"06/30/19"_s},  // no date: refused, the row keeps its year
    };
    // The cases run in order: the refused "13/45/19" expects Part 3 to keep the 06/30/19 stored by
    // the first case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The three lists are taken before each case so that only the typed part's entry may
        // change.
        const QStringList before[3] = {Lines(0), Lines(1), Lines(2)};
        // Tab moves the focus out of the edit, which is when the date is checked and the part's
        // entry rebuilt.
        Bed.Type(Name(u"edBackYear", c.Part), c.Typed, Qt::Key_Tab);
        EXPECT_EQ(Cell(c.Part, 0, u"BackYear"), c.Stored);
        // Column 0 of the entry is the back year.
        EXPECT_EQ(Lines(c.Part).value(0).section(u'\t', 0, 0), c.Stored);
        for (int part = 0; part < 3; ++part)
            if (part != c.Part)
                EXPECT_EQ(Lines(part), before[part]) << "part " << part;
        EXPECT_TRUE(Lines(1).isEmpty());
        // Leaving the focus where the next case types.
        Bed.Edit(Name(u"edBackYear", c.Part))->setText(c.Stored);
    }
}

TEST_F(SchLPage, EntriesLandInTheSelectedRowOfTheirPart)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    AddRow(0, id);
    AddRow(1, id);
    ASSERT_NE(Turn(), nullptr);

    const struct {
        int Part;
        const char16_t* Edit;
        const char16_t* Field;
        QString Typed, Stored;
    } entries[] = {
        {0, u"edOwnerNameInc", u"OwnerName", u"Vela Holdings SA"_s, u"Vela Holdings SA"_s},
        {0, u"edOwnerRefIDInc", u"OwnerRefID", u"VH-001"_s, u"VH-001"_s},
        {0, u"edOwnerEINInc", u"OwnerEIN", u"98-7654321"_s, u"98-7654321"_s},
        {0, u"edFrgnTaxDateInc", u"FrgnTaxDate", u"04/15/20"_s, u"04/15/20"_s},
        {0, u"edIncomeInc", u"Income", u"1,200,000"_s, u"1200000"_s},
        {0, u"edAddlTaxLocal", u"AddlTaxLocal", u"45,000"_s, u"45000"_s},
        {0, u"edAddlTaxFunc", u"AddlTaxFunc", u"44000"_s, u"44000"_s},
        {0, u"edLocalConvRateInc", u"LocalConvRate", u"1.3254"_s, u"1.3254"_s},
        {0, u"edReturnAmtInc", u"ReturnAmt", u"30000"_s, u"30000"_s},
        {0, u"edContestedTaxRefID", u"ContestedTaxRefID", u"CT-22"_s, u"CT-22"_s},
        {1, u"edOwnerNameDec", u"OwnerName", u"Vela Holdings SA"_s, u"Vela Holdings SA"_s},
        {1, u"edRefundedLocal", u"RefundedLocal", u"2,500"_s, u"2500"_s},
        {1, u"edRefundedFunc", u"RefundedFunc", u"2400"_s, u"2400"_s},
        {1, u"edLocalConvRateDec", u"LocalConvRate", u"0.75"_s, u"0.75"_s},
        {1, u"edReturnAmtDec", u"ReturnAmt", u"(100)"_s, u"-100"_s},
    };
    // Each edit is typed and left with Tab. The stored value drops separators and turns
    // parentheses into a minus, so "1,200,000" is kept as "1200000" and "(100)" as "-100".
    for (const auto& e : entries) {
        SCOPED_TRACE(QString::fromUtf16(e.Edit).toStdString());
        Bed.Type(e.Edit, e.Typed, Qt::Key_Tab);
        EXPECT_EQ(Cell(e.Part, 0, e.Field), e.Stored);
        // For a field both tables have, typing in Part 1 must leave Part 2's same column empty,
        // proving each edit is bound to its own part's table.
        if (e.Part == 0 && Table(1)->Def().IndexOf(e.Field) >= 0)
            EXPECT_EQ(Cell(1 - e.Part, 0, e.Field), QString()) << "Part 2 keeps its own";
    }
    // Column 3 is the local amount, shown with separators and padded, hence trimmed. The stored
    // 45000 shows as "45,000" without a recalculation.
    EXPECT_EQ(Lines(0).value(0).section(u'\t', 3, 3).trimmed(), u"45,000"_s) << "the local amount shows at once";
    EXPECT_EQ(Lines(1).value(0).section(u'\t', 3, 3).trimmed(), u"2,500"_s);

    // Picking a country writes its code and shows it in the entry.
    {
        // As the preparer's pick from the list raises it.
        auto* combo = Bed.Control<TQoComboBox>(u"cmCountryDec");
        // Finds the first item that starts with JA's country name. setCurrentIndex does not emit
        // activated, so the signal is emitted by hand as a user's pick would emit it.
        int index = 0;
        while (index < combo->count() && !combo->itemText(index).startsWith(CountryCodeToName(u"JA"_s)))
            ++index;
        ASSERT_LT(index, combo->count());
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // The code, not the displayed name, is written to Part 2's row and shown in column 2 of its
    // entry.
    EXPECT_EQ(Cell(1, 0, u"Country"), u"JA"_s);
    EXPECT_EQ(Lines(1).value(0).section(u'\t', 2, 2), u"JA"_s);
    EXPECT_EQ(Lines(0).value(0).section(u'\t', 2, 2), QString()) << "Part 1's entry is its own";

    // A bad EIN is refused with its message and never reaches the row.
    {
        TMessageRecorder messages;
        // An EIN that is too short gives exactly one message and leaves the row's OwnerEIN empty.
        // The edit is then cleared so it is not refused again.
        Bed.Type(u"edOwnerEINDec", u"12-34"_s, Qt::Key_Tab);
        EXPECT_EQ(messages.Texts(), QStringList{u"Invalid EIN - Try again"_s});
        EXPECT_EQ(Cell(1, 0, u"OwnerEIN"), QString());
        Bed.Edit(u"edOwnerEINDec")->setText(QString());
    }
}

// Part 5 adds a contested tax by its payor, picked as Parts 1 and 2 pick
// theirs. Its lines, typed and left with Tab or Enter, land in the row (the
// claimed amount in the entry at once), stay in the saved file and put the
// part's page in the print.
TEST_F(SchLPage, PartFiveKeepsEachContestedTaxByItsPayor)
{
    Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    const QString id = Bed1118::AddCorporation(u"Ostra Mining"_s, u"NO"_s);
    ASSERT_NE(Turn(), nullptr);
    // The claimed edit is shown from the start but is disabled until Part 5 has a row.
    EXPECT_TRUE(Bed.Control<QWidget>(u"edClaimedCon")->isVisible());
    EXPECT_FALSE(Bed.Enabled(u"edClaimedCon"));
    Add(3, 1);
    ASSERT_EQ(Table(3)->RowCount(), 1);
    EXPECT_EQ(Cell(3, 0, u"CorpID"), id);
    EXPECT_EQ(Cell(3, 0, u"Country"), u"NO"_s);
    EXPECT_TRUE(Bed.Enabled(u"edClaimedCon"));
    // The edits are left alternately with Tab and Return. Both must store the value without any
    // message.
    const struct {
        const char16_t *Edit, *Field;
        QString Typed, Stored;
        Qt::Key Leave;
    } entries[] = {
        {u"edBackYearCon", u"BackYear", u"12/31/23"_s, u"12/31/23"_s, Qt::Key_Tab},
        {u"edRefIDCon", u"RefID", u"NO-CT-2023-1"_s, u"NO-CT-2023-1"_s, Qt::Key_Return},
        {u"edClaimedCon", u"Claimed", u"4,500"_s, u"4500"_s, Qt::Key_Tab},
        {u"edResolvedDateCon", u"ResolvedDate", u"06/30/25"_s, u"06/30/25"_s, Qt::Key_Return},
        {u"edRefundCon", u"Refund", u"(400)"_s, u"-400"_s, Qt::Key_Tab},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(QString::fromUtf16(e.Edit).toStdString());
        TMessageRecorder messages;
        Bed.Type(e.Edit, e.Typed, e.Leave);
        EXPECT_EQ(messages.Texts(), QStringList());
        EXPECT_EQ(Cell(3, 0, e.Field), e.Stored);
    }
    // Only a non-empty Resolved and an empty Ongoing are required. The exact value is kept and
    // compared after the reopen.
    Bed.Click(u"cbResolvedCon");
    const QString resolved = Cell(3, 0, u"Resolved");
    EXPECT_FALSE(resolved.isEmpty());
    EXPECT_EQ(Cell(3, 0, u"Ongoing"), QString());
    // The whole entry reads: back year, name, country, and the claimed amount right-justified by
    // F1118::rjn.
    EXPECT_EQ(Lines(3).value(0), u"12/31/23\tOstra Mining\tNO\t"_s + F1118::rjn(u"4500"_s));

    // The file is saved and reopened, and every field written above must come back unchanged.
    Bed.SaveAndReopen();
    ASSERT_EQ(Table(3)->RowCount(), 1);
    for (const auto& [field, kept] :
         {std::pair{u"BackYear", u"12/31/23"_s}, {u"CorpID", id}, {u"RefID", u"NO-CT-2023-1"_s}, {u"Country", u"NO"_s},
          {u"Claimed", u"4500"_s}, {u"Resolved", resolved}, {u"ResolvedDate", u"06/30/25"_s}, {u"Refund", u"-400"_s}})
        EXPECT_EQ(Cell(3, 0, field), kept) << QString::fromUtf16(field).toStdString();
    // Builds the print list for Schedule L alone. Only Part 5 holds a row, so its page is the one
    // form expected.
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    PrintPrepare1118SchL(false);
    list.MoveToPrintList();
    QStringList printed;
    for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i)
        printed << list.PrintList().GetfiPrintForm(i)->PageForm;
    EXPECT_EQ(printed, QStringList{u"TFmz1118SchL4"_s}) << "the annual report of contested taxes alone";
}

// Parts 1 and 2 list each record by its back year, corporation, country and
// three amounts: every column reads whole, the amounts with their thousands
// and right-aligned under each other, the largest the lines take included.
TEST_F(SchLPage, PartOneAndTwoEntriesShowEveryColumnWhole)
{
    const QString id = Bed1118::AddCorporation(u"Nordlys Trading AS"_s, u"NO"_s);
    // Dollars are the local amount divided by the rate. Part 1 adds them to the return amount and
    // Part 2 subtracts them: 21000/10.1245 ≈ 2,074, 36000+2074 = 38,074 and 36000−2074 = 33,926.
    // The second case, with -2,000,000,098, is the widest the columns must hold.
    const struct {
        const char16_t *Local, *Rate, *Return;
        QStringList Amounts;  // local, dollars, Part 1's revised tax, Part 2's as shown
    } cases[] = {
        {u"21000", u"10.1245", u"36000", {u"21,000"_s, u"2,074"_s, u"38,074"_s, u"33,926"_s}},
        {u"999999999", u"0.5", u"-100",
         {u"999,999,999"_s, u"1,999,999,998"_s, u"1,999,999,898"_s, u"-2,000,000,098"_s}},
        {u"500", u"1", u"0", {u"500"_s, u"500"_s, u"500"_s, u"-500"_s}},
    };
    // The same three cases are seeded in both parts, under the local column each part uses:
    // AddlTaxLocal for Part 1, RefundedLocal for Part 2.
    for (int part : {0, 1}) {
        const char16_t* local = part == 0 ? u"AddlTaxLocal" : u"RefundedLocal";
        for (const auto& c : cases) {
            const int row = AddRow(part, id, u"12/31/22"_s);
            Table(part)->GetSchItem(row, local)->SetText(QString::fromUtf16(c.Local));
            Table(part)->GetSchItem(row, u"LocalConvRate")->SetText(QString::fromUtf16(c.Rate));
            Table(part)->GetSchItem(row, u"ReturnAmt")->SetText(QString::fromUtf16(c.Return));
            Table(part)->GetSchItem(row, u"Country")->SetText(u"NO"_s);
        }
    }
    // Calculated before the turn so that the dollar and total amounts exist when the entries are
    // built.
    Dm1118->CalculateAllSchedules(nullptr);
    ASSERT_NE(Turn(), nullptr);
    for (int part : {0, 1}) {
        auto* list = Bed.Control<TRkTabbedListBox>(Name(u"ls", part));
        // The first item's rectangle gives the left and right bounds that every line is laid out
        // within.
        const QRect area = list->visualItemRect(list->item(0));
        const QFontMetricsF fm(list->font());
        QList<qreal> rightEdges;
        for (int row = 0; row < int(std::size(cases)); ++row) {
            SCOPED_TRACE(std::to_string(part) + " row " + std::to_string(row));
            const QString line = list->item(row)->text();
            // Lays the line out on the list's tab stops and reports each field's visible text and
            // x. A field cut off by the next stop or by the right edge would show shorter than its
            // text.
            const QList<TTabbedField> shown = TabbedFieldsShown(line, list->TabStops, list->font(), area.left(), area.right());
            const QStringList fields = line.split(u'\t');
            // Six columns: back year, name, country, local amount, dollars, and Part 1's revised
            // or Part 2's shown tax.
            ASSERT_EQ(shown.size(), 6);
            for (int f = 0; f < fields.size(); ++f)
                EXPECT_EQ(shown[f].Shown.toStdString(), fields[f].toStdString()) << "column " << f << " reads whole";
            EXPECT_EQ(shown[1].Shown, u"Nordlys Trading AS"_s);
            EXPECT_EQ(shown[2].Shown, u"NO"_s);
            for (int a = 0; a < 3; ++a) {
                // The third amount picks index 2 for Part 1 and index 3 for Part 2, since only
                // that column differs between the parts.
                const QString amount = cases[row].Amounts[a == 2 ? 2 + part : a];
                EXPECT_EQ(shown[3 + a].Shown.trimmed().toStdString(), amount.toStdString());
                // The right edge is x plus the shown text's advance. Row 0 sets each amount's
                // edge, and the later rows must end within 0.01 of it.
                const qreal right = shown[3 + a].X + fm.horizontalAdvance(shown[3 + a].Shown);
                if (row == 0)
                    rightEdges << right;
                else
                    EXPECT_NEAR(right, rightEdges[a], 0.01) << "amount " << a << " right-aligned";
            }
        }
    }
}

TEST_F(SchLPage, DeleteAsksNamingTheRecordAndTheCategoryAndDeletesOnlyOnOK)
{
    const QString id = Bed1118::AddCorporation(u"Vela Holdings"_s, u"CA"_s);
    AddRow(0, id);
    AddRow(1, id);
    AddRow(2, {}, u"12/31/17"_s);
    AddRow(3, id, u"12/31/23"_s);
    ASSERT_NE(Turn(), nullptr);
    const QString category = u" for the following 1118: \"Section 901(j) income\" associated with \"Cuba\". "
                             u"Are you sure?"_s;
    // Parts 1, 2 and 5 name the corporation and its country's name (CA shows as Canada). Part 3
    // names the back year. Every question ends with the category and its country.
    const QString questions[4] = {
        u"Delete Schedule L, Part 1, Increase record for \"Vela Holdings\" in Canada"_s + category,
        u"Delete Schedule L, Part 2, Decrease record for \"Vela Holdings\" in Canada"_s + category,
        u"Delete Schedule L, Part 3, change record for Back Year = 12/31/17"_s + category,
        u"Delete Schedule L, Part 5, contested tax of \"Vela Holdings\" in Canada"_s + category,
    };
    // Cancel comes first, so the row survives it and OK then deletes that same row. The delete
    // button stays enabled only while a row is left.
    for (int part = 0; part < 4; ++part)
        for (int answer : {mrCancel, mrOk}) {
            SCOPED_TRACE(std::to_string(part) + " answer " + std::to_string(answer));
            TMessageRecorder messages;
            messages.Answers = {answer};
            Bed.Click(Name(u"bbDelete", part));
            EXPECT_EQ(messages.Texts(), QStringList{questions[part]});
            const int left = answer == mrOk ? 0 : 1;
            EXPECT_EQ(Table(part)->RowCount(), left);
            EXPECT_EQ(Lines(part).size(), left);
            EXPECT_EQ(Bed.Enabled(Name(u"bbDelete", part)), left > 0);
        }
}

TEST_F(SchLPage, APartThreeRowBindsItsNineTaxTypesAndUSShowsTheDifference)
{
    ASSERT_NE(Turn(), nullptr);
    // Part 3's add opens no pick dialog and makes the row at once, with its delete and back-year
    // edit enabled.
    Bed.Click(u"bbAddChg");
    TCalcSchedule* changes = Table(2);
    ASSERT_EQ(changes->RowCount(), 1);
    EXPECT_EQ(Lines(2).size(), 1);
    EXPECT_TRUE(Bed.Enabled(u"bbDeleteChg"));
    EXPECT_TRUE(Bed.Enabled(u"edBackYearChg"));
    const Tclc1118SchLChanges clc(changes);
    ASSERT_GE(clc.FindTaxType(0, u"US"_s), 0) << "the back year is made with its tax types";

    // The nested table for back year 0, holding one record per tax type; FindTaxType gives each
    // code's record in it.
    TCalcSchedule* types = Dm1118->GetsoSchLTaxTypes(changes, 0);
    const QStringList& codes = Tclc1118SchLChanges::TaxTypeCodes();
    // The edits are numbered 1 to 9 in code order; the test reads US's difference from
    // edDifference9.
    ASSERT_EQ(codes.size(), 9);
    for (int i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i].toStdString());
        const int record = clc.FindTaxType(0, codes[i]);
        ASSERT_GE(record, 0);
        const QString n = QString::number(i + 1);
        // Each type gets distinct figures: the third code, for example, gets 3000 redetermined and
        // 300 per return. An edit bound to the wrong record would therefore show.
        Bed.Type(u"edRedetermined"_s + n, QString::number(1000 * (i + 1)), Qt::Key_Tab);
        Bed.Type(u"edReturn"_s + n, QString::number(100 * (i + 1)), Qt::Key_Tab);
        EXPECT_EQ(types->GetSchItem(record, u"Redetermined")->Text(), QString::number(1000 * (i + 1)));
        EXPECT_EQ(types->GetSchItem(record, u"Return")->Text(), QString::number(100 * (i + 1)));
    }
    const int us = clc.FindTaxType(0, u"US"_s);
    EXPECT_EQ(Bed.ShownAmount(u"edDifference9"), types->GetSchItem(us, u"Difference")->Text().toLongLong());
    // A nonzero US difference shows that it was calculated from the typed amounts rather than left
    // empty.
    EXPECT_NE(types->GetSchItem(us, u"Difference")->Text().toLongLong(), 0);
    // The entry follows the amounts: the types and the three totals.
    const QString line = Lines(2).value(0);
    // Column 1 lists the tax types, column 2 totals the redetermined amounts and column 4 the
    // differences, each formatted as AmountDisplay formats it.
    EXPECT_EQ(line.section(u'\t', 1, 1), clc.GetTaxTypes(0));
    EXPECT_EQ(line.section(u'\t', 2, 2).trimmed(), AmountDisplay(QString::number(clc.GetTotal(0, u"Redetermined"_s))));
    EXPECT_EQ(line.section(u'\t', 4, 4).trimmed(), AmountDisplay(QString::number(clc.GetTotal(0, u"Difference"_s))));

    // A second back year binds its own records; the first keeps its figures.
    Bed.Click(u"bbAddChg");
    // The second back year's edits start empty. Selecting row 0 binds the first year's records
    // again, and edRedetermined1 shows its 1000.
    ASSERT_EQ(changes->RowCount(), 2);
    EXPECT_EQ(Bed.Edit(u"edRedetermined1")->text(), QString());
    Bed.Select(u"lsChg", 0);
    EXPECT_EQ(Bed.ShownAmount(u"edRedetermined1"), 1000);
}

}  // namespace
