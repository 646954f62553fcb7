/*
 * Builds the Schedule K-3 shareholder loans page and, on each page turn, fills its two lists from
 * the K-2 loans-to and loans-from shareholder grids. PageTurn first shows the current
 * shareholder's name, then runs FillLoans once per grid. FillLoans keeps only rows whose trimmed
 * SHID equals the current shareholder ID and lists each as date, amount and interest, with tabs
 * between and the amounts right-justified. It sums the amounts as whole numbers into the two total
 * edits. Each fill replaces the list's lines, so turning to the page again lists every loan only
 * once.
 */
#include "modules/foreign/k3/USK3Loans.h"

#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/foreign/common/Ovaris.h"
#include "modules/foreign/f1118/U1118SchHCommon.h"

#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// Registers the page under its class name with a factory that builds it on the given parent.
const TOvarisClass RegisteredFmSK3Loans(u"TFmSK3Loans", [](QWidget* p) -> QWidget* { return new TFmSK3Loans(p); });

// Both lists share these two tab stops, which split date, amount and interest.
const QList<int> SK3Loans_Stops = {25, 59};

// A loan's amount as a whole number; what is no number counts nothing.
qint64 SK3Loans_Whole(const QString& text)
{
    bool ok = false;
    // Commas are removed before parsing, so "1,250,000" gives 1250000. Text such as "12.50", "abc"
    // or "" fails toLongLong and adds 0.
    const qint64 value = QString(text).remove(u',').trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// A total is a display-only amount edit of length 8, twelve characters wide.
TControlDef SK3Loans_Total(const QString& name) { return Amount(name).Length(8).Chars(12).Display(); }

}  // namespace

TFmSK3Loans::TFmSK3Loans(QWidget* parent) : TFmK3Page(parent, u"TFmSK3Loans"_s, 21099)
{
    BuildPage(this, Page(u"Schedule K-3, Part 1, Line 10"_s, {
        Section({}, {
            Row({Label(u"lbYear"_s, u"9999"_s)}),
            Note(K3::Owner() + u" loan transactions"_s),
            Row({Label(u"lbSHSus"_s, K3::Owner() + u" Name"_s).To(&lbSHSus)}),
        }),
        Section(u"Loans to shareholder"_s, {
            Row({Label(u"lbToSHHeads"_s)}).Across(),
            Row({List(u"lsToSH"_s, SK3Loans_Stops).Rows(5).To(&lsToSH)}).Across(),
            Note(u"Total"_s),
            Row(u"Borrowed:"_s, {SK3Loans_Total(u"edBorrowed"_s).To(&edBorrowed)}),
            Row(u"Interest expense:"_s, {SK3Loans_Total(u"edIntExpToSH"_s).To(&edIntExpToSH)}),
        }),
        Section(u"Loans from shareholder"_s, {
            Row({Label(u"lbFromSHHeads"_s)}).Across(),
            Row({List(u"lsFromSH"_s, SK3Loans_Stops).Rows(5).To(&lsFromSH)}).Across(),
            Note(u"Total"_s),
            Row(u"Loaned to S-Corp:"_s, {SK3Loans_Total(u"edLoaned"_s).To(&edLoaned)}),
            Row(u"Interest expense:"_s, {SK3Loans_Total(u"edIntExpFromSH"_s).To(&edIntExpFromSH)}),
        }),
    }));
    FindFrameLabels();
    // Two lines of headings over each list, the amounts' over their figures.
    SchH::SetListHeading(findChild<QLabel*>(u"lbToSHHeads"_s), lsToSH,
                         {{u"Date"_s, QString(), u"Interest"_s}, {u"of loan"_s, u"Borrowed"_s, u"Expense"_s}}, {0, 12, 12});
    SchH::SetListHeading(findChild<QLabel*>(u"lbFromSHHeads"_s), lsFromSH,
                         {{u"Date"_s, u"Loaned to"_s, u"Interest"_s}, {u"of loan"_s, u"S-Corp"_s, u"Expense"_s}},
                         {0, 12, 12});
}

TFmSK3Loans::~TFmSK3Loans() = default;

void TFmSK3Loans::PageTurn(QObject* sender)
{
    ShowShareholder({lbSHSus}, {});
    // Without a K-2 module the table passed is null. The lists then come out empty and both totals
    // show 0.
    FillLoans(DmSchK2 ? DmSchK2->soK2LoansToSH : nullptr, lsToSH, edBorrowed, edIntExpToSH);
    FillLoans(DmSchK2 ? DmSchK2->soK2LoansFromSH : nullptr, lsFromSH, edLoaned, edIntExpFromSH);
    TFmK3Page::PageTurn(sender);
}

void TFmSK3Loans::FillLoans(TCalcSchedule* loans, TRkTabbedListBox* list, TSEdit* amount, TSEdit* interest)
{
    const QString shID = K3::CurrentSHID();
    QStringList lines;
    qint64 amounts = 0;
    qint64 interests = 0;
    // With no table or an empty shareholder ID, no row is read. The totals stay 0 and are still
    // written.
    if (loans && !shID.isEmpty())
        for (int row = 0; row < loans->RowCount(); ++row) {
            if (K3::Cell(loans, row, u"SHID").trimmed() != shID)
                continue;
            const QString loaned = K3::Cell(loans, row, u"Amount");
            const QString expense = K3::Cell(loans, row, u"IntExpense");
            lines << K3::Cell(loans, row, u"Date") + u"\t"_s + F1118::rjn(loaned) + u"\t"_s + F1118::rjn(expense);
            // The sums are 64-bit, and a row with no number adds nothing.
            amounts += SK3Loans_Whole(loaned);
            interests += SK3Loans_Whole(expense);
        }
    {
        // The list's signals are held while its lines are replaced, so no handler reacts to the
        // refill.
        const QSignalBlocker quiet(list);
        list->SetLines(lines);
    }
    // AmountDisplay formats the sum: 1290000 shows as "1,290,000" and zero shows as "0".
    amount->setText(AmountDisplay(QString::number(amounts)));
    interest->setText(AmountDisplay(QString::number(interests)));
}
