/*
 * Fills Schedule J Part II's print slots from the employee compensation grid, lays out Part II's
 * continuation pages, and prints the statement of notes. Each person line takes seventeen slots.
 * PrintSchJp2Print serves both the form page and its continuation pages: it starts at the page's
 * PageParam row and takes the next rows HasEntry accepts, up to PersonsAPage.
 * PrintPrepareSchJp2cont finds each continuation page's first row with Advance. TSuppSchSchJ
 * prints eight notes as statement items 0 to 7, each keyed through NoteKeys.
 */
#include "modules/exempt/print/NPrintSchJ.h"

#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/PrintSlots.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchJCalc.h"

using namespace Qt::StringLiterals;
using PrintSlots::Put;

namespace SchJPrint {

namespace {

// The amounts of a line in slot order: each column's organization figure,
// then its related organizations' figure.
const char16_t* const Amounts[] = {u"BaseOrg",      u"BaseRel",      u"BonusOrg",      u"BonusRel",
                                   u"OtherOrg",     u"OtherRel",     u"DeferCompOrg",  u"DeferCompRel",
                                   u"NonTaxBeneOrg", u"NonTaxBeneRel", u"TotColsOrg",   u"TotColsRel",
                                   u"PrevOrg",      u"PrevRel"};

}  // namespace

// Line k's slots run from 17k + 1: three name lines, then the fourteen amounts in Amounts order; k
// = 1 gives 18 to 34.
TLineSlots LineSlots(int k)
{
    TLineSlots slots;
    for (int i = 0; i < 17; ++i)
        slots[size_t(i)] = 17 * k + 1 + i;
    return slots;
}

// Name lines past the third are not printed. Amount i of Amounts goes to slot 3 + i, read by
// TDm990SchJ::Field under that column name.
void AssignPerson(int person, const TLineSlots& slots)
{
    const QStringList name =
        BreakupString(DmNClc->soEmpComp->GetSchItem(person, u"Name")->Text().trimmed(), NameWidth);
    for (int i = 0; i < 3 && i < name.size(); ++i)
        Put(slots[size_t(i)], name[i]);
    for (int i = 0; i < 14; ++i)
        Put(slots[size_t(3 + i)], TDm990SchJ::Field(person, Amounts[i]));
}

void PrintSchJp2Print(TQoformInfo* sender)
{
    // Slots are cleared before DmNClc is tested, so a page without the calculation module prints
    // with every slot empty.
    PrintSlots::Common().ClearPrintElements();
    if (!DmNClc)
        return;
    const int rows = DmNClc->soEmpComp->RowCount();
    int k = 0;
    // k grows only for rows with an entry, so rows without one leave no gap. The scan stops at the
    // grid's end or once PersonsAPage lines are filled.
    for (int person = sender ? sender->PageParam : 0; person < rows && k < TDm990SchJ::PersonsAPage; ++person)
        if (TDm990SchJ::HasEntry(person))
            AssignPerson(person, LineSlots(k++));
}

void PrintPrepareSchJp2cont(TNDescriptors& forms, TfiList& list)
{
    // No Part II, no continuation of it.
    if (!TDm990SchJ::PrintSchJp2GetInUse())
        return;
    const std::vector<int> entries = TDm990SchJ::EntryRows();
    // Continuation pages are numbered from 2. Each start is Advance of the previous start by
    // PersonsAPage, beginning from row 0, and pages are added while the last entry row is at or
    // after the start; with no entries no page is added.
    int page = 2;
    for (int start = TDm990SchJ::Advance(0, TDm990SchJ::PersonsAPage);
         !entries.empty() && entries.back() >= start; start = TDm990SchJ::Advance(start, TDm990SchJ::PersonsAPage)) {
        auto* info = new TQoformInfo(nullptr);
        info->Kind = pkForm;
        info->PageParam = start;
        info->Description = u"Sch J1p2 p"_s + QString::number(page++);
        info->PageForm = u"TFmNz990SchJ4"_s;
        info->OnPrint = PrintSchJp2Print;
        if (forms.PrintSchJp2)
            info->OnGetLinkForm = forms.PrintSchJp2->OnGetLinkForm;
        list.AddTemp(info);
    }
    // AddTempToList runs once after the loop, whether or not a page was added.
    list.AddTempToList();
}

}  // namespace SchJPrint

// ---------------------------------------------------------------- statements

namespace {

// Items 0 to 7, one for each entry of NoteKeys and of the description texts.
constexpr int HighestSchJItem = 7;

// Indexed by statement item, in the same order as the texts in SetupScheduleDescription.
const QString* const NoteKeys[] = {
    &TDm990SchJ::NotRequiredKey,       &TDm990SchJ::OrgProvidedKey,        &TDm990SchJ::NoWrittenPolicyKey,
    &TDm990SchJ::PaymentInfoKey,       &TDm990SchJ::ContingentRevenueKey,  &TDm990SchJ::ContingentEarningsKey,
    &TDm990SchJ::NonFixedKey,          &TDm990SchJ::ContractKey,
};

class TSchJSupp final : public TObjSuppSchs {
public:
    TSchJSupp() : TObjSuppSchs(HighestSchJItem) {}

    void SetupScheduleDescription() override
    {
        static const QString texts[] = {
            u"Schedule J is not required"_s,
            u"Schedule J Part 1 line 1a - Additional Relevant Information"_s,
            u"Schedule J Part 1 line 1b - No Written Payment Policy Followed"_s,
            u"Schedule J Part 1 lines 4a-c - Participate/Received Payment Information"_s,
            u"Schedule J Part 1 lines 5a/5b - Compensation Contingent on Revenues"_s,
            u"Schedule J Part 1 lines 6a/6b - Compensation Contingent on Earnings"_s,
            u"Schedule J Part 1 line 7 - Non-Fixed Payments"_s,
            u"Schedule J Part 1 line 8 - Initial Contract Exceptions sect. 53.4958-4(a)(3)"_s,
        };
        const int item = CurrentItem();
        // The range test keeps CurrentItem from indexing past the eight texts.
        if (item >= 0 && item <= HighestSchJItem)
            SetScheduleDescription(texts[item]);
    }

    void SetTopLine(bool firstPage) override
    {
        SetContinuationLines(firstPage, TSuppSchSchJ::TopLine, TSuppSchSchJ::PageLength);
    }
};

using PrintNotes::Notes;

}  // namespace

TSuppSchSchJ::TSuppSchSchJ(TClassParameters* parameters) : TPrintSuppBase(parameters) {}

void TSuppSchSchJ::PrintAllPages()
{
    if (!Dm990SchJ)
        return;
    TSchJSupp set;
    const TSuppSchPages pages(set, TopLine, PageLength);
    // Each item is set up as a note read under its key from NoteKeys.
    for (int item = 0; item <= HighestSchJItem; ++item)
        set.SetupPrinting<TPrintNote>(item, new TPrintNoteParameters(Notes(), *NoteKeys[item]));
    set.PrintSch();
}

void TSuppSchSchJ::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // Numbered from PrintIndex itself, whereas Schedule I's statement adds one. The link form is
    // taken from page 1's descriptor when it exists.
    info->Description = u"Sch J - Supp "_s + QString::number(info->PrintIndex);
    info->PageForm = u"TFmNz990SchJ3"_s;
    if (NForms && NForms->PrintSchJp1)
        info->OnGetLinkForm = NForms->PrintSchJp1->OnGetLinkForm;
}

// ---------------------------------------------------------------- the return's descriptors and print list

namespace {

// Sets Schedule J's in-use events; only page 2 gets a print event here.
const TSchedulePagesRegistrar RegisteredSchJ({
    u"J"_s,
    [](TNDescriptors& f) {
        f.InputSchJ1->OnGetInUse = [](TQoformInfo*) { return TDm990SchJ::InputSchJ2GetInUse(); };
        f.InputSchJ2->OnGetInUse = [](TQoformInfo*) { return TDm990SchJ::InputSchJ2GetInUse(); };
        f.PrintSchJp1->OnGetInUse = [](TQoformInfo*) { return Dm990SchJ && Dm990SchJ->PrintSchJp1GetInUse(); };
        f.PrintSchJp2->OnGetInUse = [](TQoformInfo*) { return TDm990SchJ::PrintSchJp2GetInUse(); };
        f.PrintSchJp2->OnPrint = SchJPrint::PrintSchJp2Print;
    },
    // Part II's continuation pages, then the statements (which also carry
    // the explanation of a schedule that is not required).
    [](TNDescriptors& f, TfiList& list, bool) {
        SchJPrint::PrintPrepareSchJp2cont(f, list);
        return TPrintSuppBase::PrintPrepare<TSuppSchSchJ>() > 0;
    },
});

}  // namespace
