// Schedule K-2's loan and personal-property grids, opened by class name
// over their tables as the K-2 module's opener does: the owner picked from
// the list filling the TIN and the type of name, a TIN that must fit the
// type, the totals, the currency of a sale's tax, and Cancel putting the
// table back.

#include "modules/foreign/k2/DgK2LoansFromSH.h"
#include "modules/foreign/k2/DgK2LoansToSH.h"
#include "modules/foreign/k2/DgK2PersProp.h"

#include "modules/foreign/common/BedK2_fixture.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/fedforms/Dmschk3calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/GridTyping_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class K2Loans : public ::testing::Test {
protected:
    K2Loans()
    {
        for (TCalcSchedule* table : {DmSchK2->soK2LoansFromSH, DmSchK2->soK2LoansToSH, DmSchK2->soK2PersProp})
            while (table->RowCount() > 0)
                table->DeleteRecord(0);
        // The owners the grids offer are Schedule K-3's.
        DmSchK3->AddShareholder(u"Ann Lee"_s, u"123-45-6789"_s, u"60"_s);
        DmSchK3->AddShareholder(u"Lee Holdings LLC"_s, u"12-3456789"_s, u"40"_s);
    }

    // The grid opened by its class name over the table, as its opener does.
    template <class D>
    static void Open(TCalcSchedule* table, const std::function<void(D&)>& act)
    {
        InDialog<D>(act, [&] {
            TGridDialog grid;
            grid.SetCaption(u"Loans"_s);
            grid.SetDialogClass(D::ClassName());
            grid.SetDataModule(DmSchK2);
            grid.SetRecalc([](QObject* sender) { DmSchK2->CalculateAllSchedules(sender); });
            grid.ShowGridDialog(table);
        });
    }
    // The name column's list open in the grid (a closed one lingers hidden
    // until the event loop deletes it).
    static QComboBox* OpenEditor(const TFmGridDlg& d)
    {
        for (QComboBox* combo : d.Grid->findChildren<QComboBox*>(u"cmGrid"_s))
            if (combo->isVisible())
                return combo;
        return nullptr;
    }
    static QString Cell(const TFmGridDlg& d, int row, int column)
    {
        const QTableWidgetItem* item = d.Grid->item(row, column);
        return item ? item->text() : QString();
    }

    TK2Bed Bed;
};

// The owner's number goes into the row's TIN; an EIN makes the row a
// business's, an SSN a person's. The lender must be one of the list; the
// borrower may be typed.
TEST_F(K2Loans, PickingAnOwnerFillsTheTINAndTheTypeOfName)
{
    FillRows(DmSchK2->soK2LoansFromSH, {{{u"Amount", u"5000"_s}}});
    const struct {
        int Item;
        const char16_t* Name;
        const char16_t* TIN;
        const char16_t* Type;
    } picks[] = {{1, u"Lee Holdings LLC", u"12-3456789", u"B"}, {0, u"Ann Lee", u"123-45-6789", u"P"}};
    Open<TFmDgK2LoansFromSH>(DmSchK2->soK2LoansFromSH, [&](TFmDgK2LoansFromSH& d) {
        EXPECT_EQ(d.fsSH, (QStringList{u"Ann Lee\t123-45-6789"_s, u"Lee Holdings LLC\t12-3456789"_s}));
        for (const auto& p : picks) {
            SCOPED_TRACE(QStringView(p.Name).toString().toStdString());
            MoveGridCursor(d, 0, 0);
            d.Grid->editItem(d.Grid->item(0, 0));
            auto* combo = OpenEditor(d);
            ASSERT_NE(combo, nullptr);
            EXPECT_FALSE(combo->isEditable()) << "a lender is picked from the owners";
            ASSERT_EQ(combo->count(), 2);
            combo->setCurrentIndex(p.Item);
            Q_EMIT combo->activated(p.Item);
            d.CommitGridEdit();
            EXPECT_EQ(Cell(d, 0, 0), QString::fromUtf16(p.Name));
            EXPECT_EQ(Cell(d, 0, 2), QString::fromUtf16(p.TIN));
            EXPECT_EQ(Cell(d, 0, 1), QString::fromUtf16(p.Type));
        }
        d.OkClick();
    });
    TCalcSchedule* loans = DmSchK2->soK2LoansFromSH;
    EXPECT_EQ(loans->GetSchItem(0, u"Lender")->Text(), u"Ann Lee"_s);
    EXPECT_EQ(loans->GetSchItem(0, u"TIN")->Text(), u"123-45-6789"_s);
    EXPECT_EQ(loans->GetSchItem(0, u"TypeOfName")->Text(), u"P"_s);
    EXPECT_TRUE(loans->GetSchItem(0, u"SHID")->Text().isEmpty()) << "the dialog leaves the owner's ID alone";

    Open<TFmDgK2LoansToSH>(DmSchK2->soK2LoansToSH, [&](TFmDgK2LoansToSH& d) {
        d.sbInsert->click();
        d.Grid->editItem(d.Grid->item(0, 0));
        auto* combo = OpenEditor(d);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable()) << "a borrower may be one not listed";
        combo->setEditText(u"Sam Roe"_s);
        d.CommitGridEdit();
        d.OkClick();
    });
    EXPECT_EQ(DmSchK2->soK2LoansToSH->GetSchItem(0, u"Borrower")->Text(), u"Sam Roe"_s);
}

// Leaving the TIN: a business needs an EIN, a person an SSN, anything else
// is no TIN; an empty TIN passes. Leaving the date: it must be one.
TEST_F(K2Loans, LeavingTheTINOrTheDateChecksThemAndARefusalKeepsTheCursor)
{
    FillRows(DmSchK2->soK2LoansFromSH, {{{u"Lender", u"Ann Lee"_s}}});
    const struct {
        const char16_t* Type;
        const char16_t* TIN;
        const char16_t* Message;  // none: the move is allowed
    } cases[] = {
        {u"B", u"123-45-6789", u"Please enter the EIN associated with this business"},
        {u"P", u"12-3456789", u"Please enter the SSN associated with this person"},
        {u"B", u"1234-5", u"Please enter the TIN in one of the following formats: 123-45-6789 or 12-3456789"},
        {u"P", u"12345678", u"Please enter the TIN in one of the following formats: 123-45-6789 or 12-3456789"},
        {u"B", u"12-3456789", nullptr},
        {u"P", u"123-45-6789", nullptr},
        {u"P", u"", nullptr},
    };
    Open<TFmDgK2LoansFromSH>(DmSchK2->soK2LoansFromSH, [&](TFmDgK2LoansFromSH& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE((QString::fromUtf16(c.Type) + u" "_s + QString::fromUtf16(c.TIN)).toStdString());
            d.Grid->item(0, 1)->setText(QString::fromUtf16(c.Type));
            d.Grid->item(0, 2)->setText(QString::fromUtf16(c.TIN));
            MoveGridCursor(d, 0, 2);
            TMessageRecorder messages;
            const auto at = MoveGridCursor(d, 0, 3);
            if (c.Message) {
                EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf16(c.Message)});
                EXPECT_EQ(at, std::make_pair(0, 2));
            } else {
                EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
                EXPECT_EQ(at, std::make_pair(0, 3));
                EXPECT_EQ(d.PnStatusBar->text(), u"Date of loan"_s);
            }
        }
        d.Grid->item(0, 3)->setText(u"02/30/24"_s);
        TMessageRecorder messages;
        EXPECT_EQ(MoveGridCursor(d, 0, 4), std::make_pair(0, 3));
        EXPECT_FALSE(messages.Texts().isEmpty()) << "an impossible date is refused";
        d.CancelClick();
    });
}

// A TIN or a date refused as the preparer leaves it by Tab: the message box,
// as the program shows it (its own event loop runs while the move is under
// way), then the cell still open with the refused text selected, so what is
// typed next replaces it and lands in the cell.
TEST_F(K2Loans, ARefusedTINOrDateStaysOpenForTheNextTyping)
{
    const struct {
        const char* Name;
        int Column;
        const char16_t* Field;
        QString Typed, Refused;  // the keys, and the text they leave in the cell
        QString Message;
        QString Retyped, Kept;
    } cases[] = {
        {"TIN", 2, u"TIN", u"1234-5"_s, u"1234-5"_s,
         u"Please enter the TIN in one of the following formats: 123-45-6789 or 12-3456789"_s, u"12-3456789"_s,
         u"12-3456789"_s},
        {"date", 3, u"Date", u"023024"_s, u"02/30/24"_s, u"Date of loan on line 1 is not a date"_s, u"022924"_s, u"02/29/24"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        while (DmSchK2->soK2LoansFromSH->RowCount() > 0)
            DmSchK2->soK2LoansFromSH->DeleteRecord(0);
        FillRows(DmSchK2->soK2LoansFromSH, {{{u"Lender", u"Ann Lee"_s}, {u"TypeOfName", u"B"_s}}});
        Open<TFmDgK2LoansFromSH>(DmSchK2->soK2LoansFromSH, [&](TFmDgK2LoansFromSH& d) {
            ExpectRefusedEntryRetyped(d, 0, c.Column, c.Typed, c.Refused, c.Message, c.Retyped);
            EXPECT_EQ(Cell(d, 0, c.Column), c.Kept);
            EXPECT_EQ(DmSchK2->soK2LoansFromSH->GetSchItem(0, c.Field)->Text(), c.Kept);
            d.CancelClick();
        });
    }
}

// The totals of the amounts and the interest follow the grid; an amount
// that is no number is refused naming its column; Cancel puts it all back.
TEST_F(K2Loans, TheTotalsFollowTheGridAndCancelPutsTheTableBack)
{
    FillRows(DmSchK2->soK2LoansToSH, {{{u"Borrower", u"Ann Lee"_s}, {u"Amount", u"1000"_s}, {u"IntExpense", u"50"_s}},
                                      {{u"Borrower", u"Bo Chen"_s}, {u"Amount", u"2000"_s}, {u"IntExpense", u"70"_s}}});
    TCalcSchedule* loans = DmSchK2->soK2LoansToSH;
    TMessageRecorder messages;
    Open<TFmDgK2LoansToSH>(loans, [&](TFmDgK2LoansToSH& d) {
        EXPECT_EQ(d.Grid->horizontalHeaderItem(2)->text(), u"Borrower's TIN"_s);
        EXPECT_EQ(d.Grid->currentRow(), 1) << "the cursor starts on the last row";
        EXPECT_EQ(d.lbTotal->text(), u"3,000"_s);
        EXPECT_EQ(d.lbTotExp->text(), u"120"_s);
        d.Grid->item(0, 4)->setText(u"1500"_s);
        d.Grid->item(1, 5)->setText(u"80"_s);
        EXPECT_EQ(d.lbTotal->text(), u"3,500"_s);
        EXPECT_EQ(d.lbTotExp->text(), u"130"_s);
        d.Grid->item(1, 4)->setText(u"two grand"_s);
        EXPECT_EQ(loans->GetSchItem(1, u"Amount")->Text(), u"2000"_s);
        d.CancelClick();
    });
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().first().contains(u"Amount"_s)) << messages.Texts().first().toStdString();
    EXPECT_EQ(loans->GetSchItem(0, u"Amount")->Text(), u"1000"_s);
    EXPECT_EQ(loans->GetSchItem(1, u"IntExpense")->Text(), u"70"_s);
}

TEST_F(K2Loans, EachColumnSaysWhatItTakesInTheStatusLine)
{
    const QStringList fromSH = {u"Lender"_s, u"Type of name: (B)usiness or (P)erson"_s, u"Lender's SSN or EIN"_s,
                                u"Date of loan"_s, u"Amount of loan"_s, u"Interest expense for the year"_s};
    const QStringList toSH = {u"Borrower"_s, u"Type of name: (B)usiness or (P)erson"_s, u"Borrower's SSN or EIN"_s,
                              u"Date of loan"_s, u"Amount of loan"_s, u"Interest expense for the year"_s};
    const QStringList persProp = {u"Property description"_s, u"Capital gain type (LT or ST) if applicable"_s,
                                  u"Taxing country"_s, u"Gain on sale of property"_s, u"Taxes paid in US dollars"_s,
                                  u"Taxes paid in foreign currency"_s, u"Foreign currency used in previous column"_s};
    const auto check = [](TFmGridDlg& d, const QStringList& texts) {
        for (int column = 0; column < texts.size(); ++column) {
            d.ChangeStatusBar(column);
            EXPECT_EQ(d.PnStatusBar->text(), texts[column]) << column;
        }
        TMessageRecorder messages;
        d.ChangeStatusBar(int(texts.size()));
        EXPECT_EQ(d.PnStatusBar->text(), u"???????"_s);
        EXPECT_EQ(messages.Texts(), QStringList{u"Unrecognized column number ("_s + QString::number(texts.size()) + u")"_s});
        d.CancelClick();
    };
    Open<TFmDgK2LoansFromSH>(DmSchK2->soK2LoansFromSH, [&](TFmDgK2LoansFromSH& d) { check(d, fromSH); });
    Open<TFmDgK2LoansToSH>(DmSchK2->soK2LoansToSH, [&](TFmDgK2LoansToSH& d) { check(d, toSH); });
    Open<TFmDgK2PersProp>(DmSchK2->soK2PersProp, [&](TFmDgK2PersProp& d) { check(d, persProp); });
}

// Entering the foreign currency column tells the currency: the one named,
// else the taxing country's; nothing without either, and nothing in the
// other columns.
TEST_F(K2Loans, TheForeignCurrencyColumnTellsTheCurrencyOfTheTax)
{
    FillRows(DmSchK2->soK2PersProp, {{{u"Description", u"Yacht"_s}, {u"Country", u"JA"_s}},
                                     {{u"Description", u"Painting"_s}, {u"Country", u"JA"_s}, {u"TaxPaidFrgnCurr", u"CHF"_s}},
                                     {{u"Description", u"Shares"_s}}});
    const struct {
        int Row, Column;
        const char16_t* Shown;  // none: hidden
    } cases[] = {{0, 6, u"JPY (Yen)"}, {1, 6, u"Swiss Franc"}, {2, 6, nullptr}, {1, 5, nullptr}};
    Open<TFmDgK2PersProp>(DmSchK2->soK2PersProp, [&](TFmDgK2PersProp& d) {
        EXPECT_FALSE(d.lbTotal->isVisibleTo(&d)) << "no total of amounts in different currencies";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Row * 10 + c.Column);
            MoveGridCursor(d, c.Row, 0);
            MoveGridCursor(d, c.Row, c.Column);
            EXPECT_EQ(d.lbCurrency->isVisibleTo(&d), c.Shown != nullptr);
            if (c.Shown)
                EXPECT_EQ(d.lbCurrency->text(), QString::fromUtf16(c.Shown));
        }
        d.CancelClick();
    });
}

// A row that holds only its identifier is empty; one thing more is not.
TEST_F(K2Loans, APersonalPropertyRowWithOnlyItsIdentifierIsEmpty)
{
    FillRows(DmSchK2->soK2PersProp, {{{u"ID", u"7"_s}}, {{u"ID", u"8"_s}, {u"CGType", u"LT"_s}}, {}});
    Open<TFmDgK2PersProp>(DmSchK2->soK2PersProp, [&](TFmDgK2PersProp& d) {
        EXPECT_TRUE(d.GridEmptyRow(0));
        EXPECT_FALSE(d.GridEmptyRow(1));
        EXPECT_TRUE(d.GridEmptyRow(2));
        d.CancelClick();
    });
}

}  // namespace

// With no partner or shareholder listed yet, a list with nothing to pick
// would leave the loan without its lender: the lender is typed.
TEST_F(K2Loans, WithNoOwnersListedTheLenderIsTyped)
{
    while (DmSchK3->soK3Shareholders->RowCount() > 0)
        DmSchK3->DeleteShareholder(DmSchK3->soK3Shareholders->GetSchItem(0, u"SHID")->Text());
    FillRows(DmSchK2->soK2LoansFromSH, {{{u"Amount", u"5000"_s}}});
    Open<TFmDgK2LoansFromSH>(DmSchK2->soK2LoansFromSH, [&](TFmDgK2LoansFromSH& d) {
        EXPECT_TRUE(d.fsSH.isEmpty());
        MoveGridCursor(d, 0, 0);
        d.Grid->editItem(d.Grid->item(0, 0));
        auto* combo = OpenEditor(d);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable()) << "with nothing to pick, the lender is typed";
        EXPECT_EQ(combo->count(), 0);
        d.CancelClick();
    });
}
