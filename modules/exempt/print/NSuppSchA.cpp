/*
 * Builds and prints the Schedule A statement pages. TSuppSchSchA::PrintAllPages first checks that
 * the return's data module and the Schedule A module exist and that Schedule A is in use. It then
 * registers one printer on a TSchASupp set for each statement kind whose part is in use and whose
 * answers call for it, and prints the set. TSchASupp gives each kind its heading from a fixed
 * table, except kind 2, whose line depends on an answer. Kind 0 is TPrintSchASupportedOrg, which
 * lays out the supported-organization table itself. A registrar at the end wires Schedule A's page
 * descriptors to the data module's print and class-name handlers and prepares the statements.
 */
#include "modules/exempt/print/NSuppSchA.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/module/SchPages.h"
#include "modules/exempt/print/PrintAnswers.h"
#include "modules/exempt/print/PrintNotes.h"
#include "modules/exempt/print/SuppSchPages.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Highest statement kind number; both the description table and the set are sized from it, so a
// kind above 24 needs this raised.
constexpr int HighestSchAKind = 24;

// Returns the global Schedule A module, throwing when it is absent so that a printer never
// dereferences a null module.
TDm990SchA& SchA()
{
    if (!Dm990SchA)
        throw Exception(u"Schedule A's statements printed without the Schedule A data module"_s);
    return *Dm990SchA;
}

// The heading of each kind; kind 0 prints its own.
const std::array<QString, HighestSchAKind + 1>& SchADescriptions()
{
    // Built once, on the first call, by an immediately invoked lambda; entry 2 stays empty because
    // SetupScheduleDescription chooses kind 2's text at print time.
    static const std::array<QString, HighestSchAKind + 1> texts = [] {
        std::array<QString, HighestSchAKind + 1> d;
        d[1] = u"Part 2, line 10 - Other Income"_s;
        d[3] = u"Part 3, line 12 - Other Income"_s;
        d[4] = u"Part 4, Sec A/1 - All supp orgs not listed by name in governing docs"_s;
        d[5] = u"Part 4, Sec A/2 - Supp org status determined by org under 509(a)(1)/(2)"_s;
        d[6] = u"Part 4, Sec A/3b - How did org confirm qualifying supp org"_s;
        d[7] = u"Part 4, Sec A/3c - Controls in place ensuring exclusive support purpose"_s;
        d[8] = u"Part 4, Sec A/4b - Controlled grants to foreign supp org"_s;
        d[9] = u"Part 4, Sec A/4c - Controls ensuring foreign exclusive support purpose"_s;
        d[10] = u"Part 4, Sec A/9a - Controlled directly or indirectly by disqual person"_s;
        d[11] = u"Part 4, Sec A/9b - Disqual person holds controlling interest..."_s;
        d[12] = u"Part 4, Sec A/9c - Disqual person owns/benefits from assets of supp org"_s;
        d[13] = u"Part 4, Sec A/10a - Subject to excess business holding rule"_s;
        d[14] = u"Part 4, Sec A/11 - Gifts and contributions from interested persons"_s;
        d[15] = u"Part 4, Sec B/1 - Supp org does not control orgs directors/trustees"_s;
        d[16] = u"Part 4, Sec B/2 - Org operated for benefit of supp org"_s;
        d[17] = u"Part 4, Sec C/1 - Majority of orgs directors are also supp orgs directors"_s;
        d[18] = u"Part 4, Sec D/2 - How was a close and continuous relationship achieved?"_s;
        d[19] = u"Part 4, Sec D/3 - Supp orgs voice in orgs investment policies"_s;
        d[20] = u"Part 4, Sec E/2a - Supp orgs activities supported orgs exempt purpose"_s;
        d[21] = u"Part 4, Sec E/2b - Supp orgs engagement re: orgs involvement"_s;
        d[22] = u"Part 4, Sec E/3a - Org has power to appoint majority of officers"_s;
        d[23] = u"Part 4, Sec E/3b - Org directs policies/activities of supp org"_s;
        d[24] = u"Part 5, Sec E/2 - Prior year underdistributions - Reasonable cause"_s;
        return d;
    }();
    return texts;
}

class TSchASupp final : public TObjSuppSchs {
public:
    TSchASupp() : TObjSuppSchs(HighestSchAKind) {}

    void SetupScheduleDescription() override
    {
        TObjSuppSchs::SetupScheduleDescription();
        const int kind = CurrentItem();
        if (kind == 2)
            SetScheduleDescription(SchA().ceA2TenPctTestStopCurYr->AsBoolean()
                                       ? u"Part 2, line 17a - Facts and Circumstances"_s
                                       : u"Part 2, line 17b - Facts and Circumstances"_s);
        else if (kind > 0 && kind <= HighestSchAKind && !SchADescriptions()[size_t(kind)].isEmpty())
            SetScheduleDescription(SchADescriptions()[size_t(kind)]);
    }

    // Every page starts on the same line, below the band and the name row.
    void SetTopLine(bool firstPage) override { SetContinuationLines(firstPage, TSuppSchSchA::TopLine); }
};

using PrintNotes::Notes;
using PrintNotes::Note;

using PrintAnswers::Yes;
// True only for the exact text "N", so an empty, unanswered element does not trigger the
// explanations asked for on a No.
bool AnsweredN(const ICalcElement* element) { return element->Text() == u"N"; }

// Kind 1, the Part II other-income list, is registered whenever Part II is in use; kind 2 only
// under the condition below.
void SetupPart2(TSchASupp& set, TDm990SchA& a)
{
    set.SetupPrinting<TPrintSimple>(1, new TSimpleParameters(a.csSchAOtherIncome170));
    // Only the facts-and-circumstances test that stopped the chain needs
    // its explanation.
    const bool stoppedBefore = Yes(a.ceA2FirstFiveTest) || Yes(a.ceA23rdTestStopCurYr) ||
                               Yes(a.ceA23rdTestStopPriorYr);
    // Example: the first-five test and both third tests not Yes, with the ten-percent prior-year
    // test Yes, registers kind 2; if any of the three earlier stops is Yes, nothing is registered.
    if (!stoppedBefore && (Yes(a.ceA2TenPctTestStopCurYr) || Yes(a.ceA2TenPctTestStopPriorYr)))
        set.SetupPrinting<TPrintNote>(2, Note(u"SchAFactsAndCircum"_s));
}

void SetupPart4(TSchASupp& set, TDm990SchA& a)
{
    // Pairs each Part IV kind with its note key and with whether the answers require that
    // explanation.
    struct TAsked {
        int Kind;
        const char16_t* Key;
        bool Needed;
    };
    // Some rows trigger on Yes and others on an N answer; kind 14 needs any one of three
    // contribution answers, and kind 22 is always registered.
    const TAsked asked[] = {
        {4, u"A4InGovDocs", AnsweredN(a.ceA4InGovDocs)},
        {5, u"A4NoStatus", Yes(a.ceA4NoStatus)},
        {6, u"A4QualC4", Yes(a.ceA4QualC4)},
        {7, u"A4SuppExcl", Yes(a.ceA4SuppExcl)},
        {8, u"A4Ultimate", Yes(a.ceA4Ultimate)},
        {9, u"A4FrgnNonC3", Yes(a.ceA4FrgnNonC3)},
        {10, u"A4CtrlByDisqual", Yes(a.ceA4CtrlByDisqual)},
        {11, u"A4DisqualInSupp", Yes(a.ceA4DisqualInSupp)},
        {12, u"A4DisqualBenefits", Yes(a.ceA4DisqualBenefits)},
        {13, u"A4HoldingRule", Yes(a.ceA4HoldingRule)},
        {14, u"A4Contrib", Yes(a.ceA4ContribByPers) || Yes(a.ceA4ContribByFam) || Yes(a.ceA4ContribBy35)},
        {15, u"A4PowerToAppoint", AnsweredN(a.ceA4PowerToAppoint)},
        {16, u"A4OperateForBene", Yes(a.ceA4OperateForBene)},
        {17, u"A4DirectorsOnSupp", AnsweredN(a.ceA4DirectorsOnSupp)},
        {18, u"A4OffOnSuppOrg", AnsweredN(a.ceA4OffOnSuppOrg)},
        {19, u"A4VoiceInInvest", Yes(a.ceA4VoiceInInvest)},
        {20, u"A4ExemptPurpose", Yes(a.ceA4ExemptPurpose)},
        {21, u"A4RealSuppOrg", Yes(a.ceA4RealSuppOrg)},
        // The form asks for details whatever the answer.
        {22, u"A4PowerToAppoint2", true},
        {23, u"A4ExerciseDirection", Yes(a.ceA4ExerciseDirection)},
    };
    // Registers in table order, so kinds 4 to 23 go to the set in ascending order.
    for (const TAsked& k : asked)
        if (k.Needed)
            set.SetupPrinting<TPrintNote>(k.Kind, Note(QString::fromUtf16(k.Key)));
}

}  // namespace

// ---------------------------------------------------------------- TSuppSchSchA

TSuppSchSchA::TSuppSchSchA(TClassParameters* parameters) : TPrintSuppBase(parameters), FDm(DmNClc)
{
    // Only link parameters carry a link form; with other parameters, or with null, FLinkForm stays
    // empty.
    if (auto* link = dynamic_cast<TSchALinkParameters*>(parameters))
        FLinkForm = link->LinkForm;
}

void TSuppSchSchA::PrintAllPages()
{
    // Prints nothing unless both modules exist and Schedule A is in use.
    if (!FDm || !Dm990SchA || !Dm990SchA->IsSchAInUse())
        return;
    TDm990SchA& a = *Dm990SchA;
    TSchASupp set;
    const TSuppSchPages pages(set, TopLine, PageLength);

    // The supported-organization list is registered only for the "Disqual" answer; its printer's
    // FormCount then confines the statement to rows beyond the form's table.
    if (a.ceSchANonPriv->Text() == u"Disqual")
        set.SetupPrinting<TPrintSchASupportedOrg>(0);
    if (a.InputSchA2GetInUse())
        SetupPart2(set, a);
    if (a.InputSchA3GetInUse())
        set.SetupPrinting<TPrintSimple>(3, new TSimpleParameters(a.csSchAOtherIncome590));
    if (a.InputSchA4GetInUse())
        SetupPart4(set, a);
    // Part V's explanation needs the part to be in use and also the data module's own check of its
    // answers.
    if (a.InputSchA5GetInUse() && a.NeedsPart5Answers())
        set.SetupPrinting<TPrintNote>(24, Note(u"A5ReasonableCause"_s));
    // Printing happens only after every kind has been registered.
    set.PrintSch();
}

void TSuppSchSchA::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    // Example: the first statement page is titled "Sch A - Supp 1".
    info->Description = u"Sch A - Supp "_s + QString::number(info->PrintIndex);
    info->PageForm = u"TFmNz990SchASupp"_s;
    // Empty when the statement was built without link parameters.
    info->OnGetLinkForm = FLinkForm;
}

// ---------------------------------------------------------------- supported organizations

namespace {

constexpr int SupportedOrgNameWidth = 25;  // the name column runs up to the EIN's

}  // namespace

// Passes no parameters to the base; the rows come from the supported-organization grid set here.
TPrintSchASupportedOrg::TPrintSchASupportedOrg(TObjSuppSchs* set, TClassParameters*) : TPrintGeneric(set, nullptr)
{
    SetsoTemp(SchA().soSchASupOrgDlg);
    // The form's table holds five; the statement prints only a longer list.
    FormCount = TDm990SchA::SupportedOrgsOnForm;
    HdrSize = 4;
}

int TPrintSchASupportedOrg::PrintHdr(TObjSuppSchs* sender)
{
    // Uses the sender's set when one is given, otherwise this printer's own, so the "(continued)"
    // suffix follows whichever set is printing.
    TObjSuppSchs* set = sender ? sender : Set();
    const int line = GetYPos();
    QString title = u"Schedule A, Page 1, Line 12g - Supported organizations"_s;
    if (set && set->Continued())
        title += u" (continued)"_s;
    // The font is saved and restored around the title so that only the title prints in bold.
    SaveFontInfo();
    const TPrintCon::TFontInfo font = TPrintCon::Current()->Font;
    SetFontInfo(font.Name, font.Size, font.Styles | fsBold);
    Print(1, line, title);
    RestoreFontInfo();
    PrintColumnHeader(52, line + 1, 11, {u"Monetary"_s, u"support"_s});
    PrintColumnHeader(64, line + 1, 11, {u"Other"_s, u"support"_s});
    PrintColHeader(1, line + 2, u"Name of supported org"_s);
    PrintColHeader(27, line + 2, u"EIN"_s.leftJustified(10));
    PrintColHeader(38, line + 2, u"Line #"_s.leftJustified(6));
    PrintColHeader(45, line + 2, u"Listed"_s.leftJustified(6));
    // Leaves the cursor three lines down, below the column headings, and returns that line to the
    // caller.
    SetYPos(line + 3);
    return line + 3;
}

void TPrintSchASupportedOrg::PrintIt(TObjSuppSchs*)
{
    // Column indexes: 0 is the name, 1 the EIN, 4 and 5 the two amounts; type and listed flag
    // print at fixed columns 41 and 48 instead.
    Columns = {1, 27, 38, 45, 52, 64};
    AmountWidth = 11;
    const TDm990SchA& a = SchA();
    // A name longer than its column goes on below rather than over the EIN.
    std::vector<QStringList> names;
    // Counted before the schedule header prints: one line for each piece of each name, plus two.
    PlannedLines = 2;
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        QStringList lines =
            BreakupString(soTemp->GetSchItem(row, u"NameSupportedOrg")->Text().trimmed(), SupportedOrgNameWidth);
        // An empty name still takes one line, so the row's other columns have a line to print on
        // and front() is valid.
        if (lines.isEmpty())
            lines << QString();
        PlannedLines += int(lines.size());
        names.push_back(std::move(lines));
    }
    Set()->PrintScheduleHeader();
    for (int row = 0; row < soTemp->RowCount(); ++row) {
        const auto cell = [this, row](QStringView column) { return soTemp->GetSchItem(row, column)->Text().trimmed(); };
        // Offset -1 starts a new line and 0 stays on it, so the first piece of the name shares its
        // line with the other columns and later pieces go on the lines below.
        Print(Col(0), -1, names[size_t(row)].front());
        Print(Col(1), 0, cell(u"EIN"));
        Print(41, 0, cell(u"TypeOrganization"));
        Print(48, 0, cell(u"OrgListedInGovDocYN"));
        // Example: an AmountOfSupport of 1000 prints as "1,000", right-justified in 11 columns
        // from column 52.
        PrRJ(Col(4), 0, AmountWidth, fmt(cell(u"AmountOfSupport")));
        PrRJ(Col(5), 0, AmountWidth, fmt(cell(u"OthSupport")));
        for (qsizetype i = 1; i < names[size_t(row)].size(); ++i)
            Print(Col(0), -1, names[size_t(row)][i]);
    }
    PrLine(Col(4), 0, 0, AmountWidth);
    PrLine(Col(5), 0, 0, AmountWidth);
    Print(42, -1, u"Totals:"_s);
    // The totals come from the data module's calculated elements, not from adding up the printed
    // rows.
    PrRJ(Col(4), 0, AmountWidth, fmt(a.ceA1TotOrgsSup->Text()));
    PrRJ(Col(5), 0, AmountWidth, fmt(a.ceA1TotOrgsSupOth->Text()));
    PrDblLine(Col(4), 0, 0, AmountWidth);
    PrDblLine(Col(5), 0, 0, AmountWidth);
    Columns.clear();
}

// ---------------------------------------------------------------- the print list

namespace {

// The descriptors' events answered by Schedule A's data module, and its
// statements after its pages.
const TSchedulePagesRegistrar RegistrarSchA({
    u"A"_s,
    [](TNDescriptors& f) {
        using THandler = void (TDm990SchA::*)(QObject*);
        // Each page's print event calls the matching data-module handler through a member pointer,
        // and does nothing if the module is gone at print time.
        const std::pair<TQoformInfo*, THandler> pages[] = {
            {f.PrintSchA1, &TDm990SchA::PrintSchA1Print}, {f.PrintSchA2, &TDm990SchA::PrintSchA2Print},
            {f.PrintSchA3, &TDm990SchA::PrintSchA3Print}, {f.PrintSchA4, &TDm990SchA::PrintSchA4Print},
            {f.PrintSchA5, &TDm990SchA::PrintSchA5Print}, {f.PrintSchA6, &TDm990SchA::PrintSchA6Print},
            {f.PrintSchA7, &TDm990SchA::PrintSchA7Print},
        };
        // Named in the capture: clang before 16 cannot capture a structured binding.
        for (const auto& [page, print] : pages)
            page->OnPrint = [print = print](TQoformInfo* sender) {
                if (Dm990SchA)
                    (Dm990SchA->*print)(sender);
            };
        using TClassName = QString (TDm990SchA::*)() const;
        // Only pages 1 to 3 get a class-name handler; without the module, the descriptor's own
        // PageForm is returned.
        const std::pair<TQoformInfo*, TClassName> classes[] = {
            {f.PrintSchA1, &TDm990SchA::PrintSchA1GetClassName},
            {f.PrintSchA2, &TDm990SchA::PrintSchA2GetClassName},
            {f.PrintSchA3, &TDm990SchA::PrintSchA3GetClassName},
        };
        for (const auto& [page, name] : classes)
            page->OnGetClassName = [name = name](TQoformInfo* sender) {
                return Dm990SchA ? (Dm990SchA->*name)() : sender->PageForm;
            };
    },
    [](TNDescriptors& f, TfiList&, bool) {
        // The statements link through PrintSchA2's link form, and they count as prepared only when
        // the result is above zero.
        return TPrintSuppBase::PrintPrepare<TSuppSchSchA>(new TSchALinkParameters(f.PrintSchA2->OnGetLinkForm)) > 0;
    },
});

}  // namespace
