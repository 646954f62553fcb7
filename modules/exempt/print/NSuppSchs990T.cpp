/*
 * Prints the supplementary statement pages that go with Form 990-T, and a separate set of NOL
 * worksheets. TSuppSch990T::PrintAllPages builds a T990TSupp item set and gives it heading lines.
 * It then registers a printer for each statement item whose year, filing-type and data conditions
 * hold, and calls PrintSch. Each printer answers Needed and, in PrintIt, sets Columns, AmountWidth
 * and PlannedLines before it calls the sender's PrintScheduleHeader; it then writes rows where a
 * line argument of -1 starts a new line and 0 stays on the current one. The printers read the
 * global data modules Dm990T, DmNClc, Dm8283 and Dm4255. The worksheets set holds two items: the
 * pre-2018 aggregate NOL table and one siloed post-2017 table for each Schedule A activity.
 */
#include "modules/exempt/print/NSuppSchs990T.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/Dm4255.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditSuppStatements.h"
#include "host/fedforms/print/F1116Statement.h"
#include "host/fedforms/print/F8283Print.h"
#include "host/fedforms/print/FedSuppStatements.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/StateCodes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/print/NPrint990T.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/ubit/Dm990TCalc.h"
#include "modules/exempt/ubit/Tclc990TNOL.h"
#include "modules/exempt/ubit/Tclc990TSchA.h"

#include <QDate>

#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The 990-T's statement items, in the order of their numbers.
enum TSuppSchType {
    ssAmended, ssBooksInCareOf, ss1041DNote, ssCharCont, ssSpecificDed, ssAggregateNOL, ssProxyTax, ssTOthTax,
    ssT2OthTaxes, ssT2OthPymts, ssTAcctMethChgNote, ssNOLCOByActivity, ss1116, ss1118, ss3468, ss4136, ss4255,
    ss4797LT, ss4797ST, ss8283OrigRpt, ss8283, ss8824, ss6252, ss6765, ssIRSNotes, ssNote1, ssNote2, ssNote3,
    ssNote4, ssNote5
};
// The enum value of the last item sizes the item set, so an item added after ssNote5 must also
// move this constant.
constexpr int Highest990TItem = ssNote5;

// Dereferences the global Dm990T without a check; both PrintAllPages methods return early when it
// is null, and the printers run only after that check.
TDm990T& Dm990TData() { return *Dm990T; }
using PrintNotes::Notes;
QString FormattedAmount(qint64 amount) { return fmt(amount); }

// The item set for the 990-T statements, whose override supplies each item's title from its enum
// index.
class T990TSupp final : public TObjSuppSchs {
public:
    T990TSupp() : TObjSuppSchs(Highest990TItem) {}

    // Items without a case here, such as ss1116 or ss3468, get an empty title, and the description
    // is then left untouched.
    void SetupScheduleDescription() override
    {
        const int item = CurrentItem();
        QString title;
        switch (item) {
        case ssAmended: title = u"Amended Return - "_s; break;
        case ssBooksInCareOf: title = u"Page 1, Line L - Person in charge of books and records"_s; break;
        case ss1041DNote: title = u"1041, Schedule D, Line 18c - Unrealized appreciation of collectibles"_s; break;
        case ssCharCont: title = u"Part 1, Line 4 - Charitable contributions"_s; break;
        case ssSpecificDed: title = u"Page 1, Line 8 - Specific deduction for a religious association"_s; break;
        case ssAggregateNOL: title = u"Pre-2018 NOL Calculation"_s; break;
        case ssProxyTax: title = u"Part 2, Line 3 - Proxy Tax"_s; break;
        case ssTOthTax: title = u"Part 2, Line 4 - Other tax amounts"_s; break;
        case ssT2OthTaxes: title = u"Part 3 - Line 3, Other taxes"_s; break;
        case ssT2OthPymts: title = u"Part 3 - Line 6g, Other credits and payments"_s; break;
        case ssTAcctMethChgNote:
            title = Dm990TData().ReturnYear() <= 2020
                ? u"Part 4, Line 4b - Org did not describe acct change on last return"_s
                : u"Part 4, Line 6b - Org did not describe acct change on last return"_s;
            break;
        case ssNOLCOByActivity: title = u"Part 4, Line 5 - Post-2017 NOL carryovers by business activity"_s; break;
        case ssIRSNotes: title = u"IRS Notes: "_s; break;
        default:
            // The five note items are numbered from one; for example, ssNote3 gives 3 - 0 + 1
            // after subtracting ssNote1, so "Note 3".
            if (item >= ssNote1 && item <= ssNote5)
                title = u"Note "_s + QString::number(item - ssNote1 + 1);
            break;
        }
        if (!title.isEmpty())
            SetScheduleDescription(title);
    }
};

// A label at the left and an amount at the amount column, on the next line.
void LabelAmount(int labelColumn, int amountColumn, int width, const QString& label, const QString& amount)
{
    Print(labelColumn, -1, label);
    PrRJ(amountColumn, 0, width, amount);
}

// The changes of an amended return: each note's old and new value and its line.
class TAmendedNoteGroup final : public TPrintNoteGroup {
public:
    using TPrintNoteGroup::TPrintNoteGroup;
    // Any note field other than the three named here gets an empty label.
    QString FieldLabel(const QString& field) override
    {
        if (field == u"Amount1")
            return u"Old Value: "_s;
        if (field == u"Amount2")
            return u"New Value: "_s;
        if (field == u"LineRef")
            return u"Line number: "_s;
        return QString();
    }
};

class TPrintBooksInCareOf final : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    // The fields are joined and trimmed before the test, so entries holding only spaces count as
    // empty. The phone, state and zip alone do not make the statement print.
    bool Needed() override
    {
        const TDm990T& t = Dm990TData();
        return !(t.ceGenTBooksICO->Text() + t.ceGenTBooksAddress->Text() + t.ceGenTBooksCity->Text())
                    .trimmed()
                    .isEmpty();
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        const TDm990T& t = Dm990TData();
        // The state code "OC" selects the foreign layout: city, province and foreign postal code,
        // plus a third line for the country name.
        const bool foreign = t.ceGenTBooksState->Text() == u"OC";
        Columns = {1, 41};
        HdrSize = 2;
        PlannedLines = foreign ? 3 : 2;
        sender->PrintScheduleHeader();
        // Name and address share the first line; phone and the city line share the second.
        Print(Col(0), -1, t.ceGenTBooksICO->Text());
        Print(Col(1), 0, t.ceGenTBooksAddress->Text());
        Print(Col(0), -1, t.ceGenTBooksTel->Text());
        Print(Col(1), 0, foreign ? cpz(t.ceGenTBooksCity->Text(), t.ceGenTBooksProvince->Text(),
                                       t.ceGenTBooksForZip->Text())
                                 : csz(t.ceGenTBooksCity->Text(), t.ceGenTBooksState->Text(),
                                       t.ceGenTBooksZip->Text()));
        if (foreign)
            Print(Col(1), -1, CountryCodeToName(t.ceGenTBooksCountry->Text()));
    }
};

// The contributions deducted on page 1: what was given, what was carried
// in, what the income limit allowed and what goes on to next year.
class TCharCont final : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    // Printing needs the print flag. After that, any one of these is enough: a positive deduction,
    // a non-empty current-year 8283 figure, or a carryover entry in the 8283 module when that
    // module exists.
    bool Needed() override
    {
        const TDm990T& t = Dm990TData();
        if (!t.cePrintCharContrib->AsBoolean())
            return false;
        return t.ceT1Contrib->AsAmount() > 0 || !t.ceT1From8283->Text().isEmpty()
            || (Dm8283 && !Dm8283->ce8283ContribCOAll->Text().isEmpty());
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        const TDm990T& t = Dm990TData();
        Columns = {Set()->LeftColumn, 55};
        AmountWidth = 12;
        PlannedLines = 6;
        sender->PrintScheduleHeader();
        // Reads one 8283 element through a member pointer and gives 0 when the module or the
        // element is null, so the figures print as zero without form 8283.
        const auto figure = [](TCalcElement* TDm8283::*element) {
            return Dm8283 && Dm8283->*element ? (Dm8283->*element)->AsAmount() : 0;
        };
        const qint64 carryover = figure(&TDm8283::ce8283ContribCOAll);
        // Example: 10,000 from 8283 plus a 2,000 carryover gives a total of 12,000. If the limit
        // allows only 9,000, the deduction line gets the income-limitation label and 3,000 shows
        // as expired or carried over.
        const qint64 total = t.ceT1From8283->AsAmount() + carryover;
        const qint64 deduction = t.ceT1Contrib->AsAmount();
        const std::pair<QString, qint64> lines[] = {
            {u"Cash contributions"_s, figure(&TDm8283::ce8283TotalCash)},
            {u"Non-cash contributions"_s, figure(&TDm8283::ce8283TotalCY)},
            {u"Carryover from prior years"_s, carryover},
            {u"Total"_s, total},
            {deduction != total ? u"Current year deduction (Income limitation)"_s : u"Current year deduction"_s,
             deduction},
            {u"Expired / Carryover to next year"_s, total - deduction},
        };
        for (const auto& [label, amount] : lines)
            LabelAmount(Col(0), Col(1), AmountWidth, label, FormattedAmount(amount));
    }
};

// What the pooled pre-2018 losses came to this year, and by activity when
// they went to Schedule A.
class TPrintAggregateNOL final : public TPrintGeneric {
public:
    // The pre-2018 NOL schedule becomes soTemp, the table this printer reads.
    TPrintAggregateNOL(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        SetsoTemp(Dm990TData().so990TNOL);
    }
    // When all NOLs go to Schedule A, the statement prints only if some pre-2018 NOL was used.
    // Otherwise it needs a positive Part 1 NOL with no override entered.
    bool Needed() override
    {
        const TDm990T& t = Dm990TData();
        if (t.ceNOLAllToSchA->AsBoolean())
            return t.ceNOLTotUsed->AsAmount() > 0;
        return t.ceT1NOL->AsAmount() > 0 && t.ceT1NOLOvr->Text().isEmpty();
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        TDm990T& t = Dm990TData();
        Columns = {1, 6, 55};
        AmountWidth = 11;
        // The pooled use by business code, codes in the order first seen.
        std::vector<std::pair<QString, qint64>> byCode;
        // Each year row of so990TNOL embeds, in column 0, a table of uses by business activity.
        // For example, uses (A 100), (B 50), (A 30) give [(A, 130), (B, 50)].
        for (int year = 0; year < t.so990TNOL->RowCount(); ++year) {
            TCalcSchedule* uses = t.so990TNOL->GetEmbSch(year, 0);
            // A year with no embedded table is skipped by the loop condition.
            for (int r = 0; uses && r < uses->RowCount(); ++r) {
                const QString code = uses->GetSchItem(r, u"BusAct")->Text();
                const qint64 amount = uses->GetSchItem(r, u"Amount")->AsAmount();
                auto it = std::find_if(byCode.begin(), byCode.end(), [&code](const auto& e) { return e.first == code; });
                if (it == byCode.end())
                    byCode.emplace_back(code, amount);
                else
                    it->second += amount;
            }
        }
        const bool toSchA = t.ceNOLAllToSchA->AsBoolean();
        // The list prints only with more than one Schedule A activity. Its lines are the six fixed
        // lines, the list heading and one line per code, hence size + 7.
        const bool list = toSchA && t.so990TSchA->RowCount() > 1;
        PlannedLines = list ? int(byCode.size()) + 7 : 6;
        sender->PrintScheduleHeader();
        const auto line = [this](const QString& label, const QString& amount) {
            LabelAmount(Col(0), Col(2), AmountWidth, label, amount);
        };
        line(u"Pre-2018 NOL carried over from prior year"_s, fmt(t.ceNOLTotCarryover->Text()));
        if (list) {
            Print(Col(0), -1, u"Schedule A pre-2018 NOL (by business code):"_s);
            qint64 total = 0;
            for (const auto& [code, amount] : byCode) {
                LabelAmount(Col(1), Col(2), AmountWidth, code, FormattedAmount(amount));
                total += amount;
            }
            line(u"Total pre-2018 NOL included on Schedule A"_s, FormattedAmount(total));
        } else if (toSchA) {
            // With a single activity, the first code's sum is the amount, or 0 when no uses were
            // recorded.
            line(u"Pre-2018 NOL included on Schedule A"_s, FormattedAmount(byCode.empty() ? 0 : byCode.front().second));
        } else {
            line(u"Pre-2018 NOL included on Part 1, line 6"_s, fmt(t.ceT1NOL->Text()));
        }
        const qint64 remaining = t.ceNOLTotRemaining->AsAmount();
        // The expiring amount comes from the Schedule A NOL calculation for this return year.
        const qint64 expiring = t.cs990TSchA->NOL()->GetNOL2017Expires(t.ReturnYear());
        line(u"Total pre-2018 NOLs applied"_s, fmt(t.ceNOLTotUsed->Text()));
        line(u"Pre-2018 NOL remaining"_s, FormattedAmount(remaining));
        line(u"Pre-2018 NOL expiring"_s, FormattedAmount(expiring));
        // Example: 5,000 remaining with 1,200 expiring leaves 3,800 to carry over.
        line(u"Pre-2018 NOL carried over to next year"_s, FormattedAmount(remaining - expiring));
    }
};

class TPrintSpecificDed final : public TPrintGeneric {
public:
    // HdrSize 4 reserves room for the two extra column-heading lines that PrintHdr adds below the
    // standard heading.
    TPrintSpecificDed(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        SetsoTemp(Dm990TData().soTSpecificDed);
        HdrSize = 4;
    }
    // Always true because PrintAllPages registers this printer only when the specific deduction
    // exceeds 1000.
    bool Needed() override { return true; }
    // Adds "Deduction" centred above the last column, then a line of column headings, and moves
    // the position below them so the rows start there.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        PrCJ(48, y, 10, u"Deduction"_s);
        PrintColHeader(1, ++y, u"Name"_s.leftJustified(35));
        PrintColHeader(37, y, u"Gross UBI"_s.rightJustified(10));
        PrintColHeader(48, y, u"allowed"_s.rightJustified(10));
        SetYPos(++y);
        return y;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 37, 48};
        AmountWidth = 10;
        // The rows plus the rule line and the totals line.
        PlannedLines = soTemp->RowCount() + 2;
        sender->PrintScheduleHeader();
        for (int r = 0; r < soTemp->RowCount(); ++r) {
            // The first row goes on the line already positioned by the header; each later row
            // starts a new line.
            Print(Col(0), r == 0 ? 0 : -1, soTemp->GetSchItem(r, u"Name")->Text());
            PrRJ(Col(1), 0, AmountWidth, fmt(soTemp->GetSchItem(r, u"GrossUBI")->Text()));
            PrRJ(Col(2), 0, AmountWidth, fmt(soTemp->GetSchItem(r, u"Deduc")->Text()));
        }
        PrLine(Col(2), 0, 0, AmountWidth);
        // The totals are recalculated before GetTotal so that they match the rows just printed.
        Dm990TData().csTSpecificDed->CalcTotals();
        Print(38, -1, u"Totals:"_s);
        PrRJ(Col(2), 0, AmountWidth, fmt(Dm990TData().csTSpecificDed->GetTotal()));
        PrDblLine(Col(2), 0, 0, AmountWidth);
    }
};

class TPrintProxyTax final : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    bool Needed() override
    {
        // Prints only with a positive proxy tax while the Part 2 proxy-tax element is empty.
        return Dm990TData().cePrxTax->AsAmount() > 0 && Dm990TData().ceT2ProxyTax->Text().isEmpty();
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        const TDm990T& t = Dm990TData();
        Columns = {Set()->LeftColumn, 63};
        AmountWidth = 12;
        PlannedLines = 8;
        sender->PrintScheduleHeader();
        // The eight lines of the proxy-tax worksheet, each printed from its calculated element.
        const std::pair<const char16_t*, const TCalcElement*> lines[] = {
            {u"1. Dues, assessments, and similar amounts received", t.cePrxDues},
            {u"2. Lobbying and political expenditures paid or incurred", t.cePrxLobby},
            {u"3. Dues declared nondeductible in notices to members", t.cePrxNondeduc},
            {u"4. Line 1 - Line 3", t.cePrxSubtract1},
            {u"5. Line 2 - Line 3", t.cePrxSubtract2},
            {u"6. Enter the smaller of line 4 (if entered) or line 5", t.cePrxSmaller1},
            {u"7. Proxy tax rate", t.cePrxRate},
            {u"8. Proxy tax", t.cePrxTax},
        };
        for (const auto& [label, element] : lines) {
            // A rate is printed as it stands: formatting would drop its decimals.
            const QString text = element->Text();
            LabelAmount(Col(0), Col(1), AmountWidth, QString::fromUtf16(label),
                        text.contains(u'.') ? text : fmt(text));
        }
    }
};

class TPrintNOLPriorCO final : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    // Prints only when there are more activities than the form has carryover lines for.
    bool Needed() override { return T990Print::CarryoversByActivity().size() > T990Print::CarryoverLinesOnForm; }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Columns = {1, 8};
        AmountWidth = 12;
        // Every activity is listed, including those that also fit on the form.
        const QList<T990Print::TCarryover> lines = T990Print::CarryoversByActivity();
        PlannedLines = int(lines.size());
        sender->PrintScheduleHeader();
        for (const auto& [code, amount] : lines)
            LabelAmount(Col(0), Col(1), AmountWidth, code, fmt(amount));
    }
};

// The NOL worksheets' table: year, carryover, used this year, remaining.
class TPrintNOLYears : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    // Three heading lines: "Used" above the third column, then Year, Carryover, "this year" and
    // Remaining.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        int y = TPrintGeneric::PrintHdr(sender);
        PrRJ(19, ++y, 12, u"Used"_s);
        PrintColHeader(1, ++y, u"Year"_s);
        PrintColHeader(6, y, u"Carryover"_s.rightJustified(12));
        PrintColHeader(19, y, u"this year"_s.rightJustified(12));
        PrintColHeader(32, y, u"Remaining"_s.rightJustified(12));
        SetYPos(++y);
        return y;
    }

protected:
    // The rows from the first with a carryover, then the totals.
    void PrintYears(TObjSuppSchs* sender, const QString& usedColumn, const QString& totalCarryover,
                    const QString& totalUsed, const QString& totalRemaining)
    {
        Columns = {1, 6, 19, 32};
        AmountWidth = 12;
        HdrSize = 4;
        // Only leading rows with an empty carryover are skipped; an empty row after the first
        // filled one still prints. Example: with 10 rows of which rows 0–2 are empty, rows 3–9
        // print and PlannedLines is 7 + 2 = 9.
        int first = 0;
        while (first < soTemp->RowCount() && soTemp->GetSchItem(first, u"LossCO")->Text().isEmpty())
            ++first;
        PlannedLines = soTemp->RowCount() - first + 2;
        sender->PrintScheduleHeader();
        for (int r = first; r < soTemp->RowCount(); ++r) {
            Print(Col(0), r == first ? 0 : -1, soTemp->GetSchItem(r, u"Year")->Text());
            PrRJ(Col(1), 0, AmountWidth, fmt(soTemp->GetSchItem(r, u"LossCO")->Text()));
            PrRJ(Col(2), 0, AmountWidth, fmt(soTemp->GetSchItem(r, usedColumn)->Text()));
            PrRJ(Col(3), 0, AmountWidth, fmt(soTemp->GetSchItem(r, u"Remaining")->Text()));
        }
        // A single rule under each amount column, then a totals row, each total double-ruled.
        for (int c = 1; c <= 3; ++c)
            PrLine(Col(c), 0, 0, AmountWidth);
        const QString totals[] = {totalCarryover, totalUsed, totalRemaining};
        // An empty print on a new line moves the totals below the rule line.
        Print(Col(0), -1, QString());
        for (int c = 1; c <= 3; ++c) {
            PrRJ(Col(c), 0, AmountWidth, fmt(totals[c - 1]));
            PrDblLine(Col(c), 0, 0, AmountWidth);
        }
    }
};

class TPrintPre2018NOLSch final : public TPrintNOLYears {
public:
    TPrintPre2018NOLSch(TObjSuppSchs* set, TClassParameters* parameters) : TPrintNOLYears(set, parameters)
    {
        SetsoTemp(Dm990TData().so990TNOL);
    }
    bool Needed() override { return Dm990TData().ceNOLTotCarryover->AsAmount() > 0; }
    void PrintIt(TObjSuppSchs* sender) override
    {
        // The worksheets set is a plain TObjSuppSchs, so this printer sets its own title.
        Set()->SetScheduleDescription(u"Pre-2018 Aggregate NOL Schedule"_s);
        const TDm990T& t = Dm990TData();
        PrintYears(sender, u"Used"_s, t.ceNOLTotCarryover->Text(), t.ceNOLTotUsed->Text(),
                   t.ceNOLTotRemaining->Text());
    }
};

// One activity's siloed years.
class TPrintPost2017NOLSch final : public TPrintNOLYears {
public:
    // Takes a Schedule A row index and no class parameters; soTemp is that activity's siloed NOL
    // table.
    TPrintPost2017NOLSch(TObjSuppSchs* set, int schAIndex)
        : TPrintNOLYears(set, nullptr), SchAIndex(schAIndex)
    {
        SetsoTemp(Dm990TData().Getso990TSchANOL(schAIndex));
    }
    bool Needed() override
    {
        // The null check on soTemp keeps an activity without a siloed table from ever printing.
        return soTemp && Dm990TData().cs990TSchA->NOL()->GetTotalSiloedLossCO(SchAIndex).toLongLong() > 0;
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        Tclc990TNOL* nol = Dm990TData().cs990TSchA->NOL();
        // The totals come from the NOL calculation for this activity, not from the table's own
        // rows.
        PrintYears(sender, u"Used"_s, nol->GetTotalSiloedLossCO(SchAIndex), nol->GetTotalSiloedUsed(SchAIndex),
                   nol->GetTotalSiloedRemaining(SchAIndex));
    }
    const int SchAIndex;
};

// Every activity's siloed years, each under its business code.
class TPrintPost2017NOLAll final : public TPrintGeneric {
public:
    // Makes one child printer per Schedule A row, each holding that row's index.
    TPrintPost2017NOLAll(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        for (int row = 0; row < Dm990TData().so990TSchA->RowCount(); ++row)
            ScheduleList.push_back(std::make_unique<TPrintPost2017NOLSch>(set, row));
    }
    bool Needed() override
    {
        // Needed when at least one activity has a siloed carryover.
        return std::any_of(ScheduleList.begin(), ScheduleList.end(), [](const auto& s) { return s->Needed(); });
    }
    // The headings are those of the activity's table being printed.
    int PrintHdr(TObjSuppSchs* sender) override
    {
        // While a child is printing, headings use that child's year-table columns; otherwise the
        // generic heading is used.
        return FCurrent ? FCurrent->PrintHdr(sender) : TPrintGeneric::PrintHdr(sender);
    }
    void PrintIt(TObjSuppSchs* sender) override
    {
        for (const auto& schedule : ScheduleList) {
            if (!schedule->Needed())
                continue;
            // Each activity's table is titled with its business code from the Schedule A row of
            // the same index.
            sender->SetScheduleDescription(
                u"Post 2017 Siloed NOL Schedule ("_s
                + Dm990TData().so990TSchA->GetSchItem(schedule->SchAIndex, u"BusCode")->Text() + u")"_s);
            FCurrent = schedule.get();
            schedule->PrintIt(sender);
        }
        // Cleared after the loop so that later headings fall back to the generic one.
        FCurrent = nullptr;
    }
    std::vector<std::unique_ptr<TPrintPost2017NOLSch>> ScheduleList;

private:
    TPrintPost2017NOLSch* FCurrent = nullptr;
};

// Fills the three heading lines: organization name, EIN, and the title with the year end.
void HeadingLines(TObjSuppSchs& set, const QString& what)
{
    const TDmNClc& n = *DmNClc;
    // The fiscal year end comes from the federal module. December 31 of the return year is used
    // when that module is absent or its date is invalid.
    QDate end = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    if (!end.isValid())
        end = QDate(Dm990TData().ReturnYear(), 12, 31);
    set.LeftColumn = 5;
    set.HeadingLines = {n.ceGenName->Text(), n.ceGenEIN->Text(),
                        what + u" - For Year Ended "_s + end.toString(u"MM/dd/yyyy"_s)};
}

// The description is the prefix plus the print index; for example, index 3 gives "Supp Sch-Pg 3".
void SetStatementInfo(TQoformInfo* info, const QString& prefix)
{
    info->Kind = pkForm;
    info->Description = prefix + QString::number(info->PrintIndex);
    // A link to the input form is attached only when the print flag is set. The callback checks
    // NForms again when it is called.
    if (NForms && NForms->PrintT1)
        info->OnGetLinkForm = [](TQoformInfo*) { return NForms ? NForms->InputT1 : nullptr; };
}

}  // namespace

void TSuppSch990T::PrintAllPages()
{
    // Without the 990-T or exempt calculation module, nothing prints.
    if (!Dm990T || !DmNClc)
        return;
    TDm990T& t = Dm990TData();
    const int year = t.ReturnYear();
    T990TSupp set;
    HeadingLines(set, u"Form 990-T"_s);
    TCalcSchedule* notes = Notes();
    // The note-based items all need the notes schedule; the amended-return changes also need the
    // amended flag.
    if (t.ceGenTAmended->AsBoolean() && notes)
        set.SetupPrinting<TAmendedNoteGroup>(ssAmended, new TPrintNoteParameters(notes, QString::fromUtf16(AmendedKey)));
    // After 2021 the books-in-care-of statement is registered only when address, city and state
    // are all filled. Needed then checks the name, address and city again.
    if (year > 2021 && !t.ceGenTBooksAddress->Text().isEmpty() && !t.ceGenTBooksCity->Text().isEmpty()
        && !t.ceGenTBooksState->Text().isEmpty())
        set.SetupPrinting<TPrintBooksInCareOf>(ssBooksInCareOf);
    if (t.TaxedAsATrust() && notes)
        set.SetupPrinting<TPrintNote>(ss1041DNote,
                                      new TPrintNoteParameters(notes, QString::fromUtf16(CollectiblesKey)));
    if (t.TaxedAsACorp())
        set.SetupPrinting<TCharCont>(ssCharCont);
    set.SetupPrinting<TPrintAggregateNOL>(ssAggregateNOL);
    if (t.ceTSpecDedBig->AsAmount() > 1000)
        set.SetupPrinting<TPrintSpecificDed>(ssSpecificDed);
    set.SetupPrinting<TPrintProxyTax>(ssProxyTax);
    set.SetupPrinting<TPrintSimple>(ssTOthTax, new TSimpleParameters(t.csTOthTax.get()));
    set.SetupPrinting<TPrintSimple>(ssT2OthTaxes, new TSimpleParameters(t.csT2OthTaxes.get()));
    if (year > 2020)
        set.SetupPrinting<TPrintSimple>(ssT2OthPymts, new TSimpleParameters(t.csTOthCreds.get()));
    // The account-change note prints when a change was made and the description answer is "N".
    if (t.ceTAcctMethChg->AsBoolean() && t.ceTAcctMethDesc->Text() == u"N" && notes)
        set.SetupPrinting<TPrintNote>(ssTAcctMethChgNote,
                                      new TPrintNoteParameters(notes, QString::fromUtf16(AcctMethChgKey), 2, 70));
    if (year > 2020)
        set.SetupPrinting<TPrintNOLPriorCO>(ssNOLCOByActivity);
    // The federal forms' own statements; each prints only what its form holds.
    if (year > 2020 && t.TaxedAsATrust())
        set.SetupPrinting<TPrint1116>(ss1116);
    if (year > 2022 && t.TaxedAsACorp())
        set.SetupPrinting<TPrint1118>(ss1118);
    set.SetupPrinting<TPrint3468>(ss3468);
    if (t.ceT24136Clc && t.ceT24136Clc->AsAmount() > 0)
        set.SetupPrinting<TPrint4136>(ss4136);
    // Form 4255 tax prints only for 2022 and earlier, and only when the tax is nonzero.
    if (year <= 2022 && Dm4255 && Dm4255->ce4255Tax && Dm4255->ce4255Tax->AsAmount() != 0)
        set.SetupPrinting<TPrint4255>(ss4255);
    set.SetupPrinting<TPrint6252>(ss6252);
    if (notes)
        set.SetupPrinting<TPrintNoteGroup>(ss6765, new TPrintNoteParameters(notes, u"6765"_s));
    set.SetupPrinting<TPrint8283OrigRpt>(ss8283OrigRpt);
    set.SetupPrinting<TPrint8283>(ss8283);
    set.SetupPrinting<TPrint8824>(ss8824);
    if (notes)
        set.SetupPrinting<TPrintNoteGroup>(ssIRSNotes, new TPrintNoteParameters(notes, QString::fromUtf16(IrsNotesKey)));
    // Prints every registered item, each subject to its own Needed check.
    set.PrintSch();
}

void TSuppSch990T::SetFormInfo(TQoformInfo* info) { SetStatementInfo(info, u"Supp Sch-Pg "_s); }

void TSuppSch990TWorksheets::PrintAllPages()
{
    // The worksheets print only when the NOL print-schedule flag is set.
    if (!Dm990T || !DmNClc || !Dm990TData().ceNOLPrintSch->AsBoolean())
        return;
    // Highest index 1 gives two items: 0 for the pre-2018 table and 1 for the post-2017 tables.
    TObjSuppSchs set(1);
    HeadingLines(set, u"Form 990-T worksheets"_s);
    set.SetupPrinting<TPrintPre2018NOLSch>(0);
    set.SetupPrinting<TPrintPost2017NOLAll>(1);
    set.PrintSch();
}

void TSuppSch990TWorksheets::SetFormInfo(TQoformInfo* info) { SetStatementInfo(info, u"990T ws p"_s); }
