/*
 * Checks the client bill from typed fee to printed page: how fees are read and shown, the bill
 * dialog that edits the lines and the print box, the bill's place in the return's print list, the
 * wrapping of a long description, a damaged bill entry, and the rollover into next year's folder.
 * The fixture sets the client's name and address for each test. Stored reloads the bill through a
 * fresh TFDmBill, so each check sees what was saved and not what a dialog still holds. The
 * printing tests drive the TfiList singleton in the order SetupPrinting, PrintPrepareBill,
 * MoveToPrintList.
 */
#include "host/app/print/ClientBill.h"

#include "host/app/TaxInterface.h"
#include "host/app/print/ClientBed_fixture.h"
#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/calc/CalcItem.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ClientBillTest : public ::testing::Test {
protected:
    ClientBillTest()
    {
        // The client's name and address lines set here are what the printed bill is checked for
        // below; the second field is left empty.
        TBillingReturnValues::SetNameInfo(u"Acme Foundation"_s, QString(), u"12 Elm Road"_s,
                                          u"Dover, DE  19901"_s, u"(302)555-0199"_s);
    }

    // A new TFDmBill loads from the client's archive, so only lines a dialog actually saved show
    // up here.
    static std::vector<TBillLine> Stored()
    {
        TFDmBill bill;
        bill.Load();
        return bill.Lines;
    }
    // Adds lines until the row exists: a new bill opens with one row, so typing into row 1 takes
    // one AddLine.
    static void Type(TFmDgClientBill& dialog, int row, const QString& description, const QString& fee)
    {
        while (dialog.Grid->rowCount() <= row)
            dialog.AddLine();
        dialog.Grid->item(row, 0)->setText(description);
        dialog.Grid->item(row, 1)->setText(fee);
    }
    // The last message the host showed, through the client bed.
    QString Said() const { return Bed.Bed.LastMessage(); }

    TClientBed Bed;
    // The print-bill box: its text "", "N" or "Y" decides whether the bill prints, and the
    // dialog's check box writes it.
    TCalcElement Box{u"ceBill"_s};
};

// Fees are in cents: 125000 is $1,250.00 and 10050 is $100.50, so the two lines total 135050
// cents, shown as $1,350.50.
const std::vector<TBillLine> TwoLines{{u"Preparation of Form 990"_s, 125000}, {u"Schedule B"_s, 10050}};

// Each case gives the typed text, whether ParseFee accepts it, the cents it reads and FormatFee's
// text; for example "$1,250.5" reads as 125050 cents and shows as "1,250.50", while "1.234" and ""
// are refused.
TEST(ClientBillFee, FeesReadAsTypedAndShowWithThousandsSeparators)
{
    const struct {
        const char16_t* Typed;
        bool Read;
        qint64 Cents;
        const char16_t* Shown;
    } cases[] = {
        {u"1250", true, 125000, u"1,250.00"},
        {u"$1,250.5", true, 125050, u"1,250.50"},
        {u" 0.07 ", true, 7, u"0.07"},
        {u"-20", true, -2000, u"-20.00"},
        {u"1234567.89", true, 123456789, u"1,234,567.89"},
        {u"12x", false, 0, nullptr},
        {u"1.234", false, 0, nullptr},
        {u"", false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Typed).toStdString());
        qint64 cents = 0;
        // ASSERT rather than EXPECT, so a wrong answer stops the case before the cents are
        // compared.
        ASSERT_EQ(TFDmBill::ParseFee(QString::fromUtf16(c.Typed), cents), c.Read);
        if (!c.Read)
            continue;
        EXPECT_EQ(cents, c.Cents);
        EXPECT_EQ(TFDmBill::FormatFee(cents), QString::fromUtf16(c.Shown));
    }
}

// Three dialogs in turn over the same box: the first types two lines and a blank third and
// accepts, the second changes things and cancels, the third deletes a line and accepts; Stored
// after each shows that only OK writes, and that a blank row is dropped.
TEST_F(ClientBillTest, TheDialogKeepsTheLinesAndTheBoxAndShowsThemAgain)
{
    {
        TFmDgClientBill dialog(&Box);
        EXPECT_EQ(dialog.Grid->rowCount(), 1) << "a new bill opens on a line to type";
        Type(dialog, 0, u"Preparation of Form 990"_s, u"1250"_s);
        Type(dialog, 1, u"Schedule B"_s, u"100.5"_s);
        // The fee typed as "1250" is rewritten in the grid with separators and two decimals, and
        // the total is 125000 + 10050 = 135050 cents.
        EXPECT_EQ(dialog.Grid->item(0, 1)->text(), u"1,250.00"_s);
        EXPECT_TRUE(dialog.Grid->item(1, 1)->textAlignment() & Qt::AlignRight);
        EXPECT_EQ(dialog.lbTotal->text(), u"Total:  $1,350.50"_s);
        dialog.AddLine();  // left blank: no line of the bill
        dialog.cbPrintBill->setChecked(true);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.Kept());
    }
    EXPECT_EQ(Stored(), TwoLines);
    EXPECT_TRUE(Box.AsBoolean());
    {
        TFmDgClientBill dialog(&Box);
        // The reopened dialog shows the two saved lines, the second fee now with two decimals.
        ASSERT_EQ(dialog.Grid->rowCount(), 2);
        EXPECT_EQ(dialog.Grid->item(1, 0)->text(), u"Schedule B"_s);
        EXPECT_EQ(dialog.Grid->item(1, 1)->text(), u"100.50"_s);
        EXPECT_TRUE(dialog.cbPrintBill->isChecked());
        // Cancelled, a change is not kept.
        dialog.Grid->setCurrentCell(0, 0);
        dialog.DeleteLine();
        dialog.cbPrintBill->setChecked(false);
        dialog.reject();
    }
    EXPECT_EQ(Stored(), TwoLines);
    EXPECT_TRUE(Box.AsBoolean());
    {
        TFmDgClientBill dialog(&Box);
        dialog.Grid->setCurrentCell(0, 0);
        dialog.DeleteLine();
        // The total follows the deletion: only the 10050 cents of the second line remain.
        EXPECT_EQ(dialog.lbTotal->text(), u"Total:  $100.50"_s);
        dialog.accept();
    }
    EXPECT_EQ(Stored(), std::vector<TBillLine>{TwoLines[1]});
}

// "12x" is refused: the message names the line counted from 1 and the text as typed, the dialog
// stays open, and neither the bill nor the box is written.
TEST_F(ClientBillTest, AFeeThatIsNoAmountIsNamedAndTheDialogStaysOpen)
{
    TFmDgClientBill dialog(&Box);
    Type(dialog, 0, u"Preparation of Form 990"_s, u"1250"_s);
    Type(dialog, 1, u"Postage"_s, u"12x"_s);
    dialog.cbPrintBill->setChecked(true);
    dialog.accept();
    EXPECT_EQ(Said(), u"Line 2: the fee \"12x\" is not an amount."_s);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Grid->item(1, 1)->text(), u"12x"_s) << "what was typed stays";
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(Box.AsBoolean());
}

// Only "Y" adds the bill; "" and "N" both leave it out of the print list, with no pages.
TEST_F(ClientBillTest, TheBillGoesWithTheReturnOnlyWhenItsBoxIsSet)
{
    TFDmBill bill;
    bill.Lines = TwoLines;
    bill.Save();
    for (const QString& box : {QString(), u"N"_s, u"Y"_s}) {
        SCOPED_TRACE(box.toStdString());
        Box.SetText(box);
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        // The answer is the number of pages added to the list.
        const int pages = TFDmBill::PrintPrepareBill(nullptr, &Box, nullptr, true);
        list.MoveToPrintList();
        TPrintList& printList = list.PrintList();
        EXPECT_EQ(pages, box == u"Y" ? 1 : 0);
        EXPECT_EQ(printList.IndexOf(u"Client Bill"_s) >= 0, box == u"Y");
        if (pages == 0)
            continue;
        // The bill's list entry has to be an image form for its document's page text to be read.
        auto* page = dynamic_cast<TImageFormInfo*>(printList.GetfiPrintForm(printList.IndexOf(u"Client Bill"_s)));
        ASSERT_NE(page, nullptr);
        const QString text = page->Document()->PageLines(0).join(u'\n');
        // The firm's block, the client's address from the fixture and the lines appear; the first
        // fee carries the dollar sign and the second does not.
        for (const QString& shown : {u"Harbor Accounting"_s, u"100 Main Street"_s, u"Springfield, IL 62701"_s,
                                     u"217-555-0100"_s, u"March 14, 2025"_s, u"Acme Foundation"_s,
                                     u"12 Elm Road"_s, u"Dover, DE  19901"_s, u"Preparation of Form 990"_s,
                                     u"$1,250.00"_s, u"100.50"_s})
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
        const QStringList lines = page->Document()->PageLines(0);
        // The total line is found by its first word, whatever its leading spaces.
        const auto total = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.trimmed().startsWith(u"Total"_s);
        });
        ASSERT_NE(total, lines.end()) << text.toStdString();
        EXPECT_TRUE(total->trimmed().endsWith(u"$1,350.50"_s)) << total->toStdString();
    }
    // The shared print list is set up and moved once more, after the last box value.
    TfiList::GetInstance().SetupPrinting(false);
    TfiList::GetInstance().MoveToPrintList();
}

// A description far longer than its column wraps over several lines: the fee stands on the first,
// no wrapped line reaches 60 characters once the fee is taken out, and the words joined again give
// the description back.
TEST_F(ClientBillTest, ALongDescriptionWrapsWithinItsColumnWithNothingLost)
{
    TFDmBill bill;
    const QString description = u"Preparation of Form 990 with Schedules A, B, D, G, L and O, the public support "
                                u"test over five years and the state charitable registration renewal"_s;
    bill.Lines = {{description, 385000}};
    const QStringList lines = bill.PrintPages()->PageLines(0);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& l) { return l.trimmed().startsWith(u"Preparation"_s); });
    ASSERT_NE(first, lines.end());
    EXPECT_TRUE(first->trimmed().endsWith(u"$3,850.00"_s)) << "the fee stands on the description's first line";
    QStringList words;
    // Stops at the Total line, so only the description's lines are gathered.
    for (auto line = first; line != lines.end() && !line->trimmed().startsWith(u"Total"_s); ++line) {
        QString text = *line;
        text.remove(u"$3,850.00"_s);
        EXPECT_LT(text.trimmed().size(), 60) << line->toStdString();
        words << text.simplified();
    }
    // Rejoining with single spaces shows that no word was lost or split at a wrap.
    EXPECT_EQ(words.join(u' ').simplified(), description);
}

// A bill entry that is not JSON is written straight into the archive; with the box set nothing is
// prepared, the message names the entry, and the dialog is refused.
TEST_F(ClientBillTest, ABillThatCannotBeReadIsNamedAndTheReturnPrintsWithoutIt)
{
    TClientZipFile zip(Bed.Archive());
    zip.AddEntryToProcess(TFDmBill::BillEntry(), "{ damaged");
    zip.Zip();
    Box.SetBoolean(true);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    EXPECT_EQ(TFDmBill::PrintPrepareBill(nullptr, &Box, nullptr, true), 0);
    // Neither the temporary list nor the list holds anything.
    EXPECT_EQ(list.TempCount() + list.Count(), 0);
    EXPECT_TRUE(Said().contains(u"Client Bill is not printed"_s)) << Said().toStdString();
    EXPECT_TRUE(Said().contains(u"ACMEFOUN24.Bill"_s)) << Said().toStdString();
    list.MoveToPrintList();

    // Nor is it offered for editing, which would write over it.
    EXPECT_FALSE(ShowClientBill(&Box, 0));
    EXPECT_TRUE(Said().contains(u"is damaged"_s)) << Said().toStdString();
}

// A rollover with no bill writes nothing; with a bill it leaves this year's lines in place and
// puts them where next year's program, pointed at the new folder, loads them.
TEST_F(ClientBillTest, RolloverCarriesTheLinesIntoNextYearsArchive)
{
    const QString folder = Bed.Bed.Folder() + u"/next"_s;
    // A client without a bill leaves nothing there.
    TFDmBill::RolloverBillFile(folder);
    EXPECT_FALSE(QFileInfo::exists(folder + u"/ACMEFOUN25Z"_s));

    TFDmBill bill;
    bill.Lines = TwoLines;
    bill.Save();
    TFDmBill::RolloverBillFile(folder);
    EXPECT_EQ(Stored(), TwoLines) << "this year's bill stays";

    TTaxInterface& api = Bed.Bed.Api();
    // nextYear is held to the end of the test, over the BillEntry and Stored checks.
    const TNextYearsProgram nextYear(api);
    api.SetTempClFile(folder + u"/ACMEFOUN"_s);
    EXPECT_EQ(TFDmBill::BillEntry(), u"ACMEFOUN25.Bill"_s);
    EXPECT_EQ(Stored(), TwoLines);
}

}  // namespace
