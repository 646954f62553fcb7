/*
 * Fills Schedule D's print slots for pages 2 and 3, and builds the statement set that prints the
 * preparer's notes and the lists too long for page 3 onto page 4's Part XIII area and continuation
 * pages. PrintSchD3Print and PrintAllPages compare each list's row count against the same
 * SchDPage3 limits. A list over its limit gets "Schedule Attached" on page 3 and is queued as a
 * whole statement. Statement kinds 0 to 16 index Captions, which TSchDSupp turns into each
 * statement's heading. A registrar wires the page events and the in-use and class-name queries to
 * Schedule D's descriptors. These read the global modules Dm990SchD and DmNClc when called.
 */
#include "modules/exempt/print/NSuppSch990SchD.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"

#include <array>

using namespace Qt::StringLiterals;
using namespace PrintSlots;

namespace {

using PrintNotes::Notes;
using PrintNotes::HasNote;

// Throws rather than dereference a missing module, so every print path that starts here fails with
// a message instead of a null access.
TDm990SchD& SchD()
{
    if (!Dm990SchD)
        throw Exception(u"Schedule D printed without its data module"_s);
    return *Dm990SchD;
}

const QString ScheduleAttached = u"Schedule Attached"_s;

// A list of page 3: each row's columns on their slots, from the first slot
// of the list on, or, for a list longer than the page, "Schedule Attached"
// and the list's total on the first line.
void PutList(TCalcSchedule* table, int rows, int firstSlot, const QStringList& columns, const ICalcElement* total)
{
    // Overflow is strictly more rows than the page holds: with 9 securities rows, 9 rows print on
    // their slots and a tenth sends the whole list to "Schedule Attached".
    if (table->RowCount() > rows) {
        Put(firstSlot, ScheduleAttached);
        // A null total leaves only the word; Part X passes null because its statement carries the
        // federal taxes instead.
        if (total)
            Put(firstSlot + 1, total);
        return;
    }
    // Slots run row by row, width slots per row: securities (3 columns from slot 1) put row 0 on
    // slots 1 to 3, row 1 on 4 to 6 and row 8 on 25 to 27; other assets (2 columns from 61) end
    // row 8 on 77 and 78.
    const int width = int(columns.size());
    for (int row = 0; row < table->RowCount(); ++row)
        for (int column = 0; column < width; ++column)
            Put(firstSlot + width * row + column, table->GetSchItem(row, columns[column]));
}

}  // namespace

void PrintSchD2Print(TQoformInfo*)
{
    TDm990SchD& d = SchD();
    // Clearing first keeps values from an earlier page's slots off this page, so a slot the
    // conditions below skip prints blank.
    Common().ClearPrintElements();
    if (d.ceD3SignificantUseOther->AsBoolean())
        Put(1, d.ceD3SigUseOtherDesc);
    // The box needs both the escrow note's text and a Yes on ceD4IncludAmtYN; either alone leaves
    // it clear.
    PutFlag(2, HasNote(u"SchDEscrow"_s) && d.ceD4IncludAmtYN->AsBoolean());
}

void PrintSchD3Print(TQoformInfo*)
{
    using namespace SchDPage3;
    TDm990SchD& d = SchD();
    // Parts IX and X read their lists from the 990 module, so page 3 needs both modules.
    if (!DmNClc)
        throw Exception(u"Schedule D printed without the 990 data module"_s);
    const TDmNClc& n = *DmNClc;
    Common().ClearPrintElements();
    const QStringList investment = {u"Description"_s, u"BookValue"_s, u"Method"_s};
    PutList(d.soSchDInvestment, SecuritiesRows, 1, investment, d.ceD7OtherBookVal);
    PutList(d.soSchDInvProgRel, ProgramRelatedRows, 31, investment, d.ceD8InvstProgRelTot);
    PutList(n.soOthAss, OtherAssetsRows, 61, {u"Description"_s, u"Amount"_s}, d.ceD9OthrAsstDtl);
    // With its list attached, Part X prints nothing but the word: the
    // federal income taxes are on the statement's first line.
    PutList(n.soOthLiab, OtherLiabilitiesRows, 81, {u"Description"_s, u"Amount"_s}, nullptr);
    // Slot 101 gets the taxes only while the liabilities list fits; once it overflows, the taxes
    // move to the statement's extra first line in PrintAllPages.
    if (n.soOthLiab->RowCount() <= OtherLiabilitiesRows && !d.ceD10OthrLiabFedTax->IsEmpty())
        Put(101, d.ceD10OthrLiabFedTax);
    // Box 102 follows the note alone, whatever the lists hold.
    PutFlag(102, HasNote(u"SchDOthLiabInfo"_s));
}

// ---------------------------------------------------------------- statement tables

namespace {

// Kinds run 0 to 16, so Captions holds 17 entries and each SetupPrinting kind below indexes it
// directly.
constexpr int HighestSchDKind = 16;
// Character width of every right-justified amount column and of the rules drawn under it.
constexpr int AmountWidth = 12;

// Indexed by statement kind; the order must match the kind numbers in PrintAllPages.
const std::array<const char16_t*, HighestSchDKind + 1> Captions = {
    u"Part II, line 9 - Reporting of conservation easements",
    u"Part III, line 1a - Footnote re art in Financial statement",
    u"Part III, line 4 - How Org's Collections further Exempt Purpose",
    u"Part IV, line 1b - Trustee/custodian for assets not incl on bal sht",
    u"Part IV, line 2b - Escrow account liability arrangement",
    u"Part V, line 4 - Org's use of endowment funds",
    u"Part VI - Investments - Other fixed assets held for investment",
    u"Part VII - Investments - Other Securities",
    u"Part VIII - Investments - Program Related",
    u"Part IX - Other Assets",
    u"Part X - Other Liabilities",
    u"Part X, line 2 - FIN 48",
    u"Part XI, line 2d - Other on Financial stmt/not on Revenue",
    u"Part XI, line 4b - Other on Revenue/not on Financial stmt",
    u"Part XII, line 2d - Other on Financial/not on Func exp",
    u"Part XII, line 4b - Other on Func exp/not on Financial",
    u"Part XIII, Supplemental Information",
};

// Trimmed so padding in a cell does not shift right-justified amounts or eat into truncated
// descriptions.
QString TrimmedCell(TCalcSchedule* table, int row, QStringView column)
{
    return table->GetSchItem(row, column)->Text().trimmed();
}

// Other fixed assets held for investment: each row's costs, depreciation and
// book value, then the calculator's totals.
class TPrintSchDDescInv final : public TPrintGeneric {
public:
    TPrintSchDDescInv(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        soTemp = SchD().soSchDDescInv;
        HdrSize = 5;
    }

    // Draws the title and the stacked column headings from the current line, then moves the cursor
    // to y + 4 and returns it as the first row's line.
    int PrintHdr(TObjSuppSchs*) override
    {
        const int y = GetYPos();
        Print(1, y, u"Schedule D, Part VI - Other fixed assets held for investment"_s);
        const QStringList costHeadings = {u"Cost or"_s, u"Other Basis"_s};
        PrintColumnHeader(27, y + 1, AmountWidth, costHeadings + QStringList{u"(Investment)"_s});
        PrintColumnHeader(40, y + 1, AmountWidth, costHeadings + QStringList{u"(Other)"_s});
        PrintColHeader(1, y + 3, u"Investment description"_s);
        PrintColumnHeader(53, y + 3, AmountWidth, {u"Depreciation"_s});
        PrintColumnHeader(66, y + 3, AmountWidth, {u"Book value"_s});
        SetYPos(y + 4);
        return y + 4;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        // Col(i) reads these left edges; they are cleared at the end so the next printer in the
        // set does not inherit them.
        Columns = {1, 27, 40, 53, 66};
        // The rows' book values are the calculator's: current before they print.
        TclcSchDDescInv& totals = *SchD().csSchDDescInv;
        // Recalculating before the rows print makes each row's book value and the totals agree: a
        // row with costs of 1000 and 500 and depreciation of 250 shows 1,250.
        totals.CalcTotals();
        PlannedLines = soTemp->RowCount() + 1;
        Set()->PrintScheduleHeader();
        const std::array<const char16_t*, 4> amounts = {u"CostBasisInv", u"CostBasisOther", u"Depr", u"BookValue"};
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            // Description is cut to end before the first amount column: 27 - 1 - 1 gives 25
            // characters.
            Print(Col(0), 0, TrimmedCell(soTemp, row, u"Description").left(Col(1) - Col(0) - 1));
            for (size_t i = 0; i < amounts.size(); ++i)
                PrRJ(Col(int(i) + 1), 0, AmountWidth, fmt(TrimmedCell(soTemp, row, amounts[i])));
            SetYPos(GetYPos() + 1);
        }
        // A single rule under each of the four amount columns, the totals on the next line, then a
        // double rule.
        for (int i = 1; i <= 4; ++i)
            PrLine(Col(i), 0, 0, AmountWidth);
        // The totals come from the calculator, not from summing the printed cells; 40 rows of
        // 1000, 500 and 250 give 40,000, 20,000, 10,000 and 50,000.
        const QStringList figures = {totals.GetTotCostInv(), totals.GetTotCostOth(), totals.GetTotDepr(),
                                     totals.GetTotBkVal()};
        SetYPos(GetYPos() + 1);
        for (int i = 1; i <= 4; ++i)
            PrRJ(Col(i), 0, AmountWidth, fmt(figures[i - 1]));
        for (int i = 1; i <= 4; ++i)
            PrDblLine(Col(i), 0, 0, AmountWidth);
        SetYPos(GetYPos() + 1);
        Columns.clear();
    }
};

// Other securities or program-related investments: each row's book value
// and method, then the sum of the book values.
class TPrintSchDInv final : public TPrintGeneric {
public:
    TPrintSchDInv(TObjSuppSchs* set, TClassParameters* parameters) : TPrintGeneric(set, parameters)
    {
        // One class serves both Part VII and Part VIII; the table comes from the parameters given
        // at SetupPrinting.
        soTemp = parameters ? parameters->Table : nullptr;
        HdrSize = 4;
        KeepTogether = 10;
    }

    int PrintHdr(TObjSuppSchs* sender) override
    {
        // Without a sender the set's own heading is used; it is the Captions entry that
        // SetupScheduleDescription chose for the current kind.
        TObjSuppSchs* set = sender ? sender : Set();
        const int y = GetYPos();
        Print(1, y, set->ScheduleDescription());
        PrintColumnHeader(40, y + 1, 7, {u"Cost or"_s, u"Market"_s});
        PrintColHeader(1, y + 2, u"Security/Category"_s);
        PrintColumnHeader(27, y + 2, AmountWidth, {u"Book value"_s});
        SetYPos(y + 3);
        return y + 3;
    }

    void PrintIt(TObjSuppSchs*) override
    {
        Columns = {1, 27, 40};
        PlannedLines = soTemp->RowCount() + 1;
        Set()->PrintScheduleHeader();
        // The sum is built here row by row; ten rows of 100 to 1000 give 5,500.
        qint64 sum = 0;
        for (int row = 0; row < soTemp->RowCount(); ++row) {
            Print(Col(0), 0, TrimmedCell(soTemp, row, u"Description").left(Col(1) - Col(0) - 1));
            PrRJ(Col(1), 0, AmountWidth, fmt(TrimmedCell(soTemp, row, u"BookValue")));
            // The method goes centred in 8 characters under the "Cost or / Market" heading.
            PrCJ(Col(2), 0, 8, TrimmedCell(soTemp, row, u"Method"));
            const ICalcElement* bookValue = soTemp->GetSchItem(row, u"BookValue");
            AddAmount(sum, bookValue->AsAmount(), bookValue);
            SetYPos(GetYPos() + 1);
        }
        PrLine(Col(1), 0, 0, AmountWidth);
        SetYPos(GetYPos() + 1);
        PrRJ(Col(1), 0, AmountWidth, fmt(sum));
        PrDblLine(Col(1), 0, 0, AmountWidth);
        SetYPos(GetYPos() + 1);
        Columns.clear();
    }
};

class TSchDSupp final : public TObjSuppSchs {
public:
    TSchDSupp() : TObjSuppSchs(HighestSchDKind) {}

    void SetupScheduleDescription() override
    {
        TObjSuppSchs::SetupScheduleDescription();
        // The range check keeps an out-of-range kind from indexing past Captions; such a kind
        // keeps the base class's description.
        const int kind = CurrentItem();
        if (kind >= 0 && kind <= HighestSchDKind)
            SetScheduleDescription(QString::fromUtf16(Captions[size_t(kind)]));
    }

    // Page 4 gives the statements its Part XIII area; every later page is
    // a continuation page, whole but for its heading.
    void SetTopLine(bool firstPage) override
    {
        // Continuation pages take their top line and length from the class constants, 4 and 58.
        SetContinuationLines(firstPage, TSuppSch990SchD::ContinuationTopLine, TSuppSch990SchD::ContinuationLength);
    }
};

using PrintNotes::Note;

}  // namespace

// The 990 module is captured at construction; PrintAllPages checks it before use.
TSuppSch990SchD::TSuppSch990SchD(TClassParameters* parameters) : TPrintSuppBase(parameters), FDm(DmNClc) {}

void TSuppSch990SchD::PrintAllPages()
{
    if (!FDm)
        throw Exception(u"Schedule D printed without the 990 data module"_s);
    const TDmNClc& n = *FDm;
    // On a 990-EZ the method returns before any kind is set up, so nothing prints even with notes
    // present.
    if (n.ceFile990EZ->AsBoolean())
        return;
    TDm990SchD& d = SchD();

    TSchDSupp set;
    const TSuppSchPages pages(set, FirstPageTopLine, FirstPageLength);

    const auto yes = [](const ICalcElement* answer) { return answer->AsBoolean(); };
    // Kinds 3 and 4 need this escrow condition: a Yes on the credit-repair answer or a nonzero
    // escrow amount, plus their own answer.
    const bool escrow = yes(n.cersCreditRepair) || n.cebsEscrowB->AsAmount() != 0;
    // Kinds are set up in ascending order; each number is the Captions index of the heading it
    // prints under.
    if (yes(n.cersEasement))
        set.SetupPrinting<TPrintNote>(0, Note(u"SchDConservation"_s));
    if (yes(n.cersArtCollection)) {
        set.SetupPrinting<TPrintNote>(1, Note(u"SchDFootnoteReArt"_s));
        set.SetupPrinting<TPrintNote>(2, Note(u"SchDCollections"_s));
    }
    if (escrow && yes(d.ceD4IntermediaryYN))
        set.SetupPrinting<TPrintNote>(3, Note(u"SchDTrustee"_s));
    if (escrow && yes(d.ceD4IncludAmtYN))
        set.SetupPrinting<TPrintNote>(4, Note(u"SchDEscrow"_s));
    if (yes(n.cersQuasiEndowments))
        set.SetupPrinting<TPrintNote>(5, Note(u"SchDEndowment"_s));
    // The lists print in full only when page 3 could not hold them.
    if (d.soSchDDescInv->RowCount() > 0)
        set.SetupPrinting<TPrintSchDDescInv>(6);
    // These comparisons match PutList's, so a list prints either on page 3 or here, never in both
    // places.
    if (d.soSchDInvestment->RowCount() > SchDPage3::SecuritiesRows)
        set.SetupPrinting<TPrintSchDInv>(7, new TClassParameters(d.soSchDInvestment));
    if (d.soSchDInvProgRel->RowCount() > SchDPage3::ProgramRelatedRows)
        set.SetupPrinting<TPrintSchDInv>(8, new TClassParameters(d.soSchDInvProgRel));
    if (n.soOthAss->RowCount() > SchDPage3::OtherAssetsRows)
        set.SetupPrinting<TPrintSimple>(9, new TSimpleParameters(n.csOthAss, 10));
    // The tab splits the label from the taxes' amount on the statement's extra first line.
    if (n.soOthLiab->RowCount() > SchDPage3::OtherLiabilitiesRows)
        set.SetupPrinting<TPrintSimpleExtra>(
            10, new TSimpleExtraParameters(n.csOthLiab, u"Federal Income Taxes"_s + u'\t' + d.ceD10OthrLiabFedTax->Text(),
                                           1, 11, 0));
    // Kind 11 is set up without a condition; a note with no text prints no page.
    set.SetupPrinting<TPrintNote>(11, Note(u"SchDOthLiabInfo"_s));
    if (yes(n.cersGAAP)) {
        set.SetupPrinting<TPrintNote>(12, Note(u"SchDNotOnRevenue"_s));
        set.SetupPrinting<TPrintNote>(13, Note(u"SchDNotOnFinan"_s));
        set.SetupPrinting<TPrintNote>(14, Note(u"SchDNotOnFuncExp"_s));
        set.SetupPrinting<TPrintNote>(15, Note(u"SchDNotOnFinan2"_s));
        set.SetupPrinting<TPrintNote>(16, Note(u"SchDAdditionalInfo"_s));
    }
    set.PrintSch();
}

void TSuppSch990SchD::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    if (info->PrintIndex <= 1) {
        info->Description = u"Sch D p4"_s;
        info->PageForm = SchD().PrintSchD4GetClassName();
    } else {
        info->Description = u"Sch D - Supp "_s + QString::number(info->PrintIndex);
        info->PageForm = u"TFmNz990SchD5"_s;
    }
    // Only parameters built by the registrar carry a link form; other parameters leave
    // OnGetLinkForm as it was.
    if (const auto* link = dynamic_cast<const TSchDLinkParameters*>(Parameters()))
        info->OnGetLinkForm = link->LinkForm;
}

// ---------------------------------------------------------------- the return's pages

namespace {

// Returns a default TAnswer (false for bool) while either module is missing, so the descriptors
// can be queried before Schedule D is loaded.
template <class TAnswer>
std::function<TAnswer(TQoformInfo*)> Ask(TAnswer (TDm990SchD::*answer)(const TDmNClc&) const)
{
    return [answer](TQoformInfo*) { return Dm990SchD && DmNClc ? (Dm990SchD->*answer)(*DmNClc) : TAnswer(); };
}

// Falls back to the page's current PageForm when the Schedule D module is absent.
std::function<QString(TQoformInfo*)> ClassName(QString (TDm990SchD::*name)() const)
{
    return [name](TQoformInfo* page) { return Dm990SchD ? (Dm990SchD->*name)() : page->PageForm; };
}

const TSchedulePagesRegistrar RegistrarSchD({
    u"D"_s,
    [](TNDescriptors& f) {
        f.InputSchD1->OnGetInUse = Ask(&TDm990SchD::InputSchD1GetInUse);
        f.InputSchD3->OnGetInUse = Ask(&TDm990SchD::InputSchD3GetInUse);
        f.InputSchD6->OnGetInUse = Ask(&TDm990SchD::InputSchD6GetInUse);
        f.InputSchD11->OnGetInUse = Ask(&TDm990SchD::InputSchD11GetInUse);
        f.InputSchD6->OnGetClassName = ClassName(&TDm990SchD::InputSchD6GetClassName);
        f.InputSchD11->OnGetClassName = ClassName(&TDm990SchD::InputSchD11GetClassName);
        f.PrintSchD1->OnGetClassName = ClassName(&TDm990SchD::PrintSchD1GetClassName);
        f.PrintSchD2->OnGetClassName = ClassName(&TDm990SchD::PrintSchD2GetClassName);
        f.PrintSchD3->OnGetClassName = ClassName(&TDm990SchD::PrintSchD3GetClassName);
        f.PrintSchD4->OnGetClassName = ClassName(&TDm990SchD::PrintSchD4GetClassName);
        f.PrintSchD2->OnPrint = PrintSchD2Print;
        f.PrintSchD3->OnPrint = PrintSchD3Print;
    },
    [](TNDescriptors& f, TfiList&, bool) {
        // The statement pages get PrintSchD1's link form; the prepare step reports true only for a
        // result above zero.
        return TPrintSuppBase::PrintPrepare<TSuppSch990SchD>(new TSchDLinkParameters{f.PrintSchD1->OnGetLinkForm})
            > 0;
    },
});

}  // namespace
