/*
 * Prints Form 6765's two credit pages and a statement of the return's notes grouped under 6765.
 * Both page descriptors share Print6765Print, which fills four slots from the Dm6765 module; page
 * 1 shows slot 1 and page 2 shows slots 2 to 4. The statement is prepared only when
 * Count6765CapExpNotes finds a note. F6765_Statement then runs a TObjSuppSchs set through
 * F6765_NotePrinter, which prints each note row as a record.
 */
#include "host/fedforms/print/F6765Print.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppSch.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"

using namespace Qt::StringLiterals;

namespace {

// Each page is a list of parts and slot-bound amounts, which TFmzCreditPage lays out.
TCreditPageDef F6765_Page1()
{
    return {u"6765 p1"_s, 2021, u"Form 6765"_s, u"Credit for Increasing Research Activities"_s, u"Page 1"_s,
            {CreditPart(u"Section A"_s, u"Regular Credit"_s),
             CreditPart(u"Section B"_s, u"Alternative Simplified Credit"_s),
             CreditAmount(QString(), u"Credit figured in Section A or Section B"_s, TFmzPage::Slot(1))}};
}

TCreditPageDef F6765_Page2()
{
    return {u"6765 p2"_s, 2021, u"Form 6765"_s, u"Credit for Increasing Research Activities"_s, u"Page 2"_s,
            {CreditPart(u"Section C"_s, u"Current Year Credit"_s),
             CreditAmount(QString(), u"Current year credit: the credit of Section A or B less the payroll tax "
                                     u"credit"_s,
                          TFmzPage::Slot(2)),
             CreditPart(u"Section D"_s, u"Qualified Small Business Payroll Tax Election and Payroll Tax Credit"_s),
             CreditAmount(QString(), u"Portion of the credit elected as a payroll tax credit"_s, TFmzPage::Slot(3)),
             CreditAmount(QString(), u"Payroll tax credit"_s, TFmzPage::Slot(4))}};
}

QWidget* F6765_Make1(QWidget* parent) { return new TFmzCreditPage(parent, F6765_Page1()); }
QWidget* F6765_Make2(QWidget* parent) { return new TFmzCreditPage(parent, F6765_Page2()); }

const TFedPrintClass F6765_Class1(u"TFmz67651", &F6765_Make1);
const TFedPrintClass F6765_Class2(u"TFmz67652", &F6765_Make2);

const TFedPrintDescriptor F6765_Print67651(u"Print67651", [] { return u"TFmz67651"_s; }, &Print6765Print);
const TFedPrintDescriptor F6765_Print67652(u"Print67652", [] { return u"TFmz67652"_s; }, &Print6765Print);

// A missing cell reads as empty, and text is trimmed, so a cell holding only blanks does not count
// as filled.
QString F6765_Cell(TCalcSchedule* notes, int row, const char16_t* column)
{
    const ICalcElement* cell = notes->GetSchItem(row, QStringView(column));
    return cell ? cell->Text().trimmed() : QString();
}

// A row is a note only when its Group is 6765, in any letter case, and at least one of the five
// listed cells holds text; a row with only the group set is skipped.
bool F6765_IsNote(TCalcSchedule* notes, int row)
{
    if (F6765_Cell(notes, row, u"Group").compare(u"6765"_s, Qt::CaseInsensitive) != 0)
        return false;
    for (const char16_t* column : {u"Description", u"Explanation", u"Amount1", u"Amount2", u"LineRef"})
        if (!F6765_Cell(notes, row, column).isEmpty())
            return true;
    return false;
}

// The text cut into lines of at most width characters, at blanks where it can.
QStringList F6765_Wrap(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        QString rest = word;
        while (!rest.isEmpty()) {
            const QString joined = line.isEmpty() ? rest : line + u' ' + rest;
            // Example with width 10 and the text "alpha beta gammadeltaXY": "alpha beta" just
            // fits. The next word ends that line, and since it is longer than the width it is cut
            // into "gammadelta" and "XY".
            if (joined.size() <= width) {
                line = joined;
                rest.clear();
            } else if (line.isEmpty()) {
                lines << rest.left(width);
                rest = rest.mid(width);
            } else {
                lines << line;
                line.clear();
            }
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// One note a record: its description and line reference, the two amounts,
// then its explanation.
class F6765_NotePrinter final : public TPrintGeneric {
public:
    F6765_NotePrinter(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        // The notes schedule comes in through the parameters; IsItem and PrintIt both read it as
        // soTemp.
        SetsoTemp(parameters ? parameters->Table : nullptr);
    }
    bool IsItem(int row) override { return F6765_IsNote(soTemp, row); }
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        PrintColHeader(Col(0), ++y, u"Description"_s.leftJustified(kTextWidth));
        PrRJ(Col(1), y, kAmount, u"Amount 1"_s);
        PrRJ(Col(2), y, kAmount, u"Amount 2"_s);
        SetYPos(++y);
        return y;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        // For left column L, the columns are L, L+46 and L+62, so the 44-character description and
        // the two 14-wide amounts stay apart.
        Columns = {sender->LeftColumn, sender->LeftColumn + kTextWidth + 2,
                   sender->LeftColumn + kTextWidth + 4 + kAmount};
        HdrSize = 3;
        // The page plan allows three lines a note.
        PlannedLines = GetCount() * 3;
        Set()->SetScheduleDescription(u"Form 6765 - Capital Expenses Deduction Amounts"_s);
        sender->PrintScheduleHeader();
        bool first = true;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            if (!IsItem(row))
                continue;
            // The explanation wraps at 70 characters, wider than the description column, since it
            // prints under the whole record.
            const QStringList explanation = F6765_Wrap(F6765_Cell(soTemp, row, u"Explanation"), kTextWidth + 26);
            // Before every note but the first, the set is told the coming record's height: one
            // line for the description and amounts, plus its explanation lines.
            if (!first)
                sender->SkipALineBetweenRecords(row, 1 + int(explanation.size()), FirstRow);
            QString description = F6765_Cell(soTemp, row, u"Description");
            const QString lineRef = F6765_Cell(soTemp, row, u"LineRef");
            // The description "Lab build" with the line reference "12" prints as "Lab build (12)";
            // with no description, it prints as just "12".
            if (!lineRef.isEmpty())
                description = description.isEmpty() ? lineRef : description + u" ("_s + lineRef + u')';
            Print(Col(0), -1, description.left(kTextWidth));
            PrRJ(Col(1), 0, kAmount, fmt(F6765_Cell(soTemp, row, u"Amount1")));
            PrRJ(Col(2), 0, kAmount, fmt(F6765_Cell(soTemp, row, u"Amount2")));
            for (const QString& line : explanation)
                Print(Col(0), -1, line);
            first = false;
        }
    }

private:
    static constexpr int kTextWidth = 44;
    static constexpr int kAmount = 14;
};

class F6765_Statement final : public TPrintSuppBase {
public:
    explicit F6765_Statement(TClassParameters* parameters) : TPrintSuppBase(parameters) {}
    void PrintAllPages() override
    {
        TCalcSchedule* notes = Parameters() ? Parameters()->Table : nullptr;
        if (!notes)
            return;
        TObjSuppSchs set(0);
        set.LeftColumn = 5;
        // The heading carries the return's name and FEIN only when the federal module exists.
        if (DmFed)
            set.HeadingLines = {DmFed->ceNameOnReturn->Text(), DmFed->ceFEIN->Text(), u"Form 6765"_s};
        set.SetupPrinting<F6765_NotePrinter>(0, new TClassParameters(notes));
        set.PrintSch();
    }
    void SetFormInfo(TQoformInfo* info) override
    {
        info->Kind = pkForm;
        // The page description numbers from PrintIndex, so index 2 reads "6765 Stmt p2".
        info->Description = u"6765 Stmt p"_s + QString::number(info->PrintIndex);
        info->Hint = u"Capital Expenses Deduction Amounts"_s;
    }
};

}  // namespace

void Print6765Print(TQoformInfo*)
{
    // Slots are cleared first, so that without a Dm6765 module the pages print blank instead of
    // showing earlier values.
    ClearFedPrintSlots();
    if (!Dm6765)
        return;
    PutAmount(1, Dm6765->ce6765CreditAB);
    PutAmount(2, Dm6765->ce6765Credit);
    PutAmount(3, Dm6765->ce6765PayrollElect);
    PutAmount(4, Dm6765->ce6765PayrollCredit);
}

int Count6765CapExpNotes(TCalcSchedule* notes)
{
    int count = 0;
    for (int row = 0; notes && row < notes->RowCount(); ++row)
        count += F6765_IsNote(notes, row) ? 1 : 0;
    return count;
}

int PrintPrepare6765Statement()
{
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    // The count uses the same note test as the printer, so no statement is prepared that would
    // print no record.
    if (Count6765CapExpNotes(notes) == 0)
        return 0;
    return TPrintSuppBase::PrintPrepare<F6765_Statement>(new TClassParameters(notes));
}
