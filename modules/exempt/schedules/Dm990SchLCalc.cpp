/*
 * Holds Schedule L's input records and feeds the loan totals back into the main data module. The
 * constructor builds the records and creates the loan calculator over the loans grid. It then
 * registers the first instance as the global Dm990SchL. The registrar stores
 * CalculateAllSchedules, bound to the main module, and Rollover in the main module. When the
 * calculator recalculates, CalculateAllSchedules writes its totals to this module's Part II
 * balance and to two of the main module's figures. Whether the return is a 990-EZ decides which
 * questions put each part in use.
 */
#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/SchModules.h"
#include "modules/exempt/schedules/YesAnswer.h"

using namespace Qt::StringLiterals;
using namespace CalcDef;

TDm990SchL* Dm990SchL = nullptr;

TDm990SchL* DmSchL() { return Dm990SchL; }

#define EL(name) El(QStringLiteral(#name), &name)

// ---------------------------------------------------------------- the loans' totals

void TclcSchLLoanToFrIntPrsn::LoadRecord(int row)
{
    // After the base class loads the row, the two fields AddRecordToTotals needs are looked up by
    // column name.
    TclcSchedule::LoadRecord(row);
    FBalanceDue = Field(u"BalanceDue");
    FToOrFrom = Field(u"LoanToFromOrg");
}

void TclcSchLLoanToFrIntPrsn::AddRecordToTotals()
{
    // Each balance adds to the total due and then to one of the two sides. Example: 5000 marked
    // "T" and 3000 unmarked give a total due of 8000, with 5000 to and 3000 from.
    const qint64 balance = FBalanceDue->AsAmount();
    AddAmount(FTotBalDue, balance, FBalanceDue);
    // Only a loan marked "T" was made to the organization; an unmarked one
    // counts as made by it (and the e-file check asks which it is).
    if (FToOrFrom->Text() == u"T")
        AddAmount(FTotLoansTo, balance, FBalanceDue);
    else
        AddAmount(FTotLoansFrom, balance, FBalanceDue);
}

// Each total is returned as text through PositiveOrNull; CalculateAllSchedules treats empty
// loans-from text as 0.
QString TclcSchLLoanToFrIntPrsn::GetTotBalDue() const { return PositiveOrNull(FTotBalDue); }
QString TclcSchLLoanToFrIntPrsn::GetTotalLoansTo() const { return PositiveOrNull(FTotLoansTo); }
QString TclcSchLLoanToFrIntPrsn::GetTotalLoansFrom() const { return PositiveOrNull(FTotLoansFrom); }

// ---------------------------------------------------------------- the module

namespace {

const TScheduleModuleRegistrar RegisteredDm990SchL(ScheduleModule(u"Dm990SchL"_s, Dm990SchL,
    [](TDmNClc& main) {
        // Both steps are stored in the main module, and CalculateAllSchedules receives main as its
        // first argument.
        main.Neighbours.SchL.CalculateAllSchedules = ModuleStep(Dm990SchL, &TDm990SchL::CalculateAllSchedules, main);
        main.RolloverSteps.SchL = ModuleStep(Dm990SchL, &TDm990SchL::Rollover);
    }));

// Shared by the nested notes grids of the excess benefit and business transaction tables.
std::vector<TCalcDef> NoteColumns()
{
    return {Col(u"Group"_s), Col(u"FormID"_s), Col(u"Description"_s), Col(u"Explanation"_s)};
}

}  // namespace

TDm990SchL::TDm990SchL() : TControlledDataModule(u"Dm990SchL"_s)
{
    InitializeCalcComponent();
    // Made after InitializeCalcComponent. Build is handed the address of soSchLLoanToFrIntPrsn,
    // and the calculator takes that pointer's value.
    csSchLLoanToFrIntPrsn = new TclcSchLLoanToFrIntPrsn(soSchLLoanToFrIntPrsn);
    if (!Dm990SchL)
        Dm990SchL = this;
}

TDm990SchL::~TDm990SchL()
{
    // The module owns the calculator and deletes it before the global is cleared.
    delete csSchLLoanToFrIntPrsn;
    if (Dm990SchL == this)
        Dm990SchL = nullptr;
}

void TDm990SchL::InitializeCalcComponent()
{
    // ceLp2LoanToFrBal sits in its own group, apart from the input headers, and receives the
    // calculated balance.
    CalcLayer->Build({
        Nul(u"Loose_Headers"_s, {
            Simple(u"SCHEDULEL$"_s, u"ioSchL1"_s, &ioSchL1, {EL(ceLp1AmtTxImposed), EL(ceLp1AmtTxReimbrs)}),
            Table(u"SCHLEXCESSbENtRANS$"_s, u"ioSchLExcessBenTrans"_s, &ioSchLExcessBenTrans,
                  u"soSchLExcessBenTrans"_s, &soSchLExcessBenTrans,
                  {Col(u"TypeOfName"_s), Col(u"NameDisqualPerson"_s), Col(u"RelationshipToOrg"_s),
                   Col(u"DescOfTransaction"_s), Col(u"Corrected"_s), Nested(u"soNotesEmb0"_s, nullptr, NoteColumns())}),
            Table(u"SCHLLOANTOFRINTPRSN$"_s, u"ioSchLLoanToFrIntPrsn"_s, &ioSchLLoanToFrIntPrsn,
                  u"soSchLLoanToFrIntPrsn"_s, &soSchLLoanToFrIntPrsn,
                  {Col(u"Name"_s), Col(u"TypeOfName"_s), Col(u"RelationLoan"_s), Col(u"Purpose"_s),
                   Col(u"LoanToFromOrg"_s), Col(u"OrigPrincipleAmt"_s), Col(u"BalanceDue"_s), Col(u"InDefault"_s),
                   Col(u"ApprvBoardComm"_s), Col(u"WrittenAgreemant"_s)}),
            Table(u"SCHLGRANTASSTINTPRSN$"_s, u"ioSchLGrantAsstIntPrsn"_s, &ioSchLGrantAsstIntPrsn,
                  u"soSchLGrantAsstIntPrsn"_s, &soSchLGrantAsstIntPrsn,
                  {Col(u"TypeOfName"_s), Col(u"NameIntPerson"_s), Col(u"RelatnIntPrsnOrg"_s), Col(u"Grant"_s),
                   Col(u"Assistance"_s), Col(u"Purpose"_s)}),
            Table(u"SCHLBUSTANSINTPRSN$"_s, u"ioSchLBusTransIntPrsn"_s, &ioSchLBusTransIntPrsn,
                  u"soSchLBusTransIntPrsn"_s, &soSchLBusTransIntPrsn,
                  {Col(u"NameIntPerson"_s), Col(u"TypeOfName"_s), Col(u"RelatnIntPrsnOrg"_s),
                   Col(u"AmtTransaction"_s), Col(u"DescrTransaction"_s), Col(u"SharOrgRevenue"_s),
                   Nested(u"soLNotesEmb0"_s, nullptr, NoteColumns())}),
            Group(u"ioSchLClc"_s, &ioSchLClc, {EL(ceLp2LoanToFrBal)}),
        }),
    });
}

// Chooses between the 990-EZ and full 990 questions in the checks below; false while the main data
// module is absent.
bool TDm990SchL::IsEZ() { return DmNClc && Yes(DmNClc->ceFile990EZ); }

bool TDm990SchL::HasSchLExcessBene()
{
    if (!DmNClc)
        return false;
    // On a 990-EZ a single answer decides; on the full 990 either the current-year or the
    // prior-year answer does.
    if (IsEZ())
        return Yes(DmNClc->ce5ExcessBeneTrans);
    return Yes(DmNClc->cersExcessBenefitCurrent) || Yes(DmNClc->cersExcessBenefitPrior);
}

bool TDm990SchL::HasSchLLoans()
{
    if (!DmNClc)
        return false;
    return Yes(IsEZ() ? DmNClc->cePgZ2Loans : DmNClc->cersLoanOutstanding);
}

// Grants and business transactions are asked only on the full 990, so a 990-EZ never uses these
// parts.
bool TDm990SchL::HasSchLGrants() { return DmNClc && !IsEZ() && Yes(DmNClc->cersGrantToOfficer); }

bool TDm990SchL::HasSchLBusTrans()
{
    return DmNClc && !IsEZ()
        && (Yes(DmNClc->cersBusRelationship) || Yes(DmNClc->cersFamilyBus) || Yes(DmNClc->cersOnRelatedBoard));
}

bool TDm990SchL::InputSchLGetInUse()
{
    // Any one of the four parts puts the input page in use.
    return HasSchLExcessBene() || HasSchLLoans() || HasSchLGrants() || HasSchLBusTrans();
}

void TDm990SchL::CalculateAllSchedules(TDmNClc& n, QObject* sender)
{
    // When RecalcIfNeeded returns false, the figures written earlier are left as they are.
    if (!csSchLLoanToFrIntPrsn->RecalcIfNeeded(sender))
        return;
    const TclcSchLLoanToFrIntPrsn& loans = *csSchLLoanToFrIntPrsn;
    ceLp2LoanToFrBal->SetText(loans.GetTotBalDue());
    const QString from = loans.GetTotalLoansFrom();
    // Passes the loans-from total, or 0 when its text is empty, together with the negated
    // cebsDisqualB amount. For example, 8000 from and 3000 there are passed as 8000 and -3000.
    n.cc3IVOfficersARB->SetAmount(SumAmounts(from.isEmpty() ? 0 : loans.TotLoansFrom(),
                                             -n.cebsDisqualB->AsAmount(), n.cebsDisqualB));
    n.cc3IVOfficerLoansB->SetText(loans.GetTotalLoansTo());
}

void TDm990SchL::Rollover()
{
    CalcLayer->SetState(1);
    soSchLExcessBenTrans->ClearColumns({u"Corrected"_s});
    ioSchL1->Clear();
    soSchLLoanToFrIntPrsn->ClearColumns({u"BalanceDue"_s});
    soSchLGrantAsstIntPrsn->ClearColumns({u"Grant"_s});
    soSchLBusTransIntPrsn->ClearColumns({u"AmtTransaction"_s});
}

QString TDm990SchL::Cell(TCalcSchedule* table, int row, QStringView column) const
{
    return table->GetSchItem(row, column)->Text();
}

TCalcSchedule* TDm990SchL::RowNotes(TCalcSchedule* table, int row)
{
    // Null for a null grid or an out-of-range row; otherwise the row's nested notes grid.
    return table && row >= 0 && row < table->RowCount() ? table->GetEmbSch(row) : nullptr;
}

QString TDm990SchL::Description(TCalcSchedule* table, int row)
{
    TCalcSchedule* notes = RowNotes(table, row);
    // Reads the explanation stored under DescriptionKey; the text is empty when the row has no
    // notes grid.
    return notes ? TProgramNote(notes, -1).GetExplanation(DescriptionKey) : QString();
}
