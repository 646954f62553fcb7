// Schedule L's figures and what the 990 takes from them: the loans' totals
// on the balance sheet, which parts apply to a 990 and a 990-EZ, and what
// the next year keeps.

#include "modules/exempt/schedules/Dm990SchLCalc.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/schedules/RowEntry_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test builds one Schedule L module and one main 990 module. L is declared first, so it is
// built first, and the test below expects the global Dm990SchL and DmSchL() to point at it. The
// main module's return type is set to a 990 before ConnectScheduleModules wires the schedule
// modules into it.
struct TSchLBed {
    TDm990SchL L;
    TDmNClc N;
    TSchLBed()
    {
        N.ceGenReturnType->SetText(u"990"_s);
        ConnectScheduleModules(N);
    }
};

}  // namespace

// Each remote record of the main module must target Schedule L's own header, so that the 990 data
// file reads and writes these records. The tag is streamed when a pair fails.
TEST(Dm990SchL, AdoptsTheRecordsThe990FileStores)
{
    TSchLBed bed;
    EXPECT_EQ(Dm990SchL, &bed.L);
    EXPECT_EQ(DmSchL(), &bed.L);
    const std::pair<TRemoteHeader*, TCalcHeader*> records[] = {
        {bed.N.ioSchL1, bed.L.ioSchL1},
        {bed.N.ioSchLExcessBenTrans, bed.L.ioSchLExcessBenTrans},
        {bed.N.ioSchLLoanToFrIntPrsn, bed.L.ioSchLLoanToFrIntPrsn},
        {bed.N.ioSchLGrantAsstIntPrsn, bed.L.ioSchLGrantAsstIntPrsn},
        {bed.N.ioSchLBusTransIntPrsn, bed.L.ioSchLBusTransIntPrsn},
    };
    for (const auto& [remote, own] : records)
        EXPECT_EQ(remote->Target(), own) << remote->Tag().toStdString();
    // The header holding Part I's tax imposed and tax reimbursed is expected to report 2.
    EXPECT_EQ(bed.L.ioSchL1->MaxP1(), 2);
    // The descriptions of Parts I and IV are notes of the row.
    AddRow(bed.L.soSchLExcessBenTrans, {{u"NameDisqualPerson", u"J. Doe"}});
    AddRow(bed.L.soSchLBusTransIntPrsn, {{u"NameIntPerson", u"Bay Movers"}});
    for (TCalcSchedule* table : {bed.L.soSchLExcessBenTrans, bed.L.soSchLBusTransIntPrsn}) {
        // RowNotes gives the nested notes table of row 0. The ASSERT stops before a null table is
        // dereferenced. The notes' definition must hold an "Explanation" column.
        TCalcSchedule* notes = TDm990SchL::RowNotes(table, 0);
        ASSERT_NE(notes, nullptr);
        EXPECT_GE(notes->Def().IndexOf(u"Explanation"), 0);
    }
}

// The loans give Part II's total and the balance sheet's lines 5 and 22:
// loans to the organization on line 22, the others less line 6's part for
// disqualified persons on line 5. Whole dollars past 32 bits stay whole.
TEST(Dm990SchL, LoanTotalsFeedTheBalanceSheet)
{
    struct {
        const char* Name;
        std::vector<std::pair<QString, QString>> Loans;  // to/from, balance
        QString Line6;
        QString Total, Line5, Line22;
    } cases[] = {
        {"both ways", {{u"T"_s, u"4000"_s}, {u"F"_s, u"5000"_s}, {u"F"_s, u"1000"_s}}, u"2500"_s,
         u"10000"_s, u"3500"_s, u"4000"_s},
        {"line 6 past the loans from", {{u"F"_s, u"5000"_s}}, u"7000"_s, u"5000"_s, u"-2000"_s, u""_s},
        {"unmarked counts as from", {{u""_s, u"300"_s}, {u"t"_s, u"200"_s}}, u""_s, u"500"_s, u"500"_s, u""_s},
        {"no loans", {}, u"700"_s, u""_s, u"-700"_s, u""_s},
        {"past 32 bits", {{u"F"_s, u"3000000000"_s}, {u"F"_s, u"2500000000"_s}, {u"T"_s, u"4294967296"_s}}, u"1"_s,
         u"9794967296"_s, u"5499999999"_s, u"4294967296"_s},
    };
    for (const auto& c : cases) {
        TSchLBed bed;
        // Every row has an original principal of 99999, yet no expected figure includes it: only
        // BalanceDue is summed. A blank or lowercase "t" marker counts as a loan from the
        // organization.
        for (const auto& [toFrom, balance] : c.Loans)
            AddRow(bed.L.soSchLLoanToFrIntPrsn, {{u"Name", u"Lender"}, {u"LoanToFromOrg", toFrom},
                                                 {u"OrigPrincipleAmt", u"99999"}, {u"BalanceDue", balance}});
        bed.N.cebsDisqualB->SetText(c.Line6);
        // With a null sender the loans' figures are written, as the expectations show.
        bed.N.CalculateAllSchedules(nullptr);
        EXPECT_EQ(bed.L.ceLp2LoanToFrBal->Text(), c.Total) << c.Name;
        EXPECT_EQ(bed.N.cc3IVOfficersARB->Text(), c.Line5) << c.Name;
        EXPECT_EQ(bed.N.cc3IVOfficerLoansB->Text(), c.Line22) << c.Name;
    }
}

// A grid of another table recalculating leaves the loans' figures alone.
TEST(Dm990SchL, OnlyARecalculationThatConcernsTheLoansWritesTheirFigures)
{
    // The loan row has no name or principal, so the figures rest on the marker and the balance
    // alone.
    TSchLBed bed;
    AddRow(bed.L.soSchLLoanToFrIntPrsn, {{u"LoanToFromOrg", u"F"}, {u"BalanceDue", u"800"}});
    // A plain schedule calculator bound to the grants table stands in as the sender. Total stays
    // empty although an 800 balance exists.
    TclcSchedule other(bed.L.soSchLGrantAsstIntPrsn);
    bed.N.CalculateAllSchedules(&other);
    EXPECT_EQ(bed.L.ceLp2LoanToFrBal->Text(), QString());
    TclcSchLLoanToFrIntPrsn dialogs(bed.L.soSchLLoanToFrIntPrsn);
    bed.N.CalculateAllSchedules(&dialogs);
    EXPECT_EQ(bed.L.ceLp2LoanToFrBal->Text(), u"800"_s);
    EXPECT_EQ(bed.N.cc3IVOfficersARB->Text(), u"800"_s);
}

// Which parts apply: the 990's Part IV lines 25 to 28, the 990-EZ's lines
// 40b and 38a; a 990-EZ never files Parts III and IV.
TEST(Dm990SchL, PartsFollowTheReturnsAnswers)
{
    // Each case says whether the return is a 990-EZ, gives a pointer to the main module's answer
    // that is set to "Y", and lists the parts expected to apply.
    struct {
        const char* Name;
        bool EZ;
        TCalcElement* TDmNClc::* Answer;
        bool Bene, Loans, Grants, Bus;
    } cases[] = {
        {"25a", false, &TDmNClc::cersExcessBenefitCurrent, true, false, false, false},
        {"25b", false, &TDmNClc::cersExcessBenefitPrior, true, false, false, false},
        {"26", false, &TDmNClc::cersLoanOutstanding, false, true, false, false},
        {"27", false, &TDmNClc::cersGrantToOfficer, false, false, true, false},
        {"28a", false, &TDmNClc::cersBusRelationship, false, false, false, true},
        {"28b", false, &TDmNClc::cersFamilyBus, false, false, false, true},
        {"28c", false, &TDmNClc::cersOnRelatedBoard, false, false, false, true},
        {"EZ 40b", true, &TDmNClc::ce5ExcessBeneTrans, true, false, false, false},
        {"EZ 38a", true, &TDmNClc::cePgZ2Loans, false, true, false, false},
        {"EZ ignores 27", true, &TDmNClc::cersGrantToOfficer, false, false, false, false},
        {"EZ ignores 28a", true, &TDmNClc::cersBusRelationship, false, false, false, false},
        {"990 ignores 40b", false, &TDmNClc::ce5ExcessBeneTrans, false, false, false, false},
    };
    // A fresh bed for each case, so exactly one answer is "Y". The static checks take no module,
    // so they read the bed's answers.
    for (const auto& c : cases) {
        TSchLBed bed;
        bed.N.ceFile990EZ->SetText(c.EZ ? u"Y"_s : u"N"_s);
        // Before any answer is given, no part applies and the schedule is not in use.
        EXPECT_FALSE(TDm990SchL::InputSchLGetInUse()) << c.Name;
        (bed.N.*c.Answer)->SetText(u"Y"_s);
        EXPECT_EQ(TDm990SchL::HasSchLExcessBene(), c.Bene) << c.Name;
        EXPECT_EQ(TDm990SchL::HasSchLLoans(), c.Loans) << c.Name;
        EXPECT_EQ(TDm990SchL::HasSchLGrants(), c.Grants) << c.Name;
        EXPECT_EQ(TDm990SchL::HasSchLBusTrans(), c.Bus) << c.Name;
        // The schedule is in use exactly when at least one part applies.
        EXPECT_EQ(TDm990SchL::InputSchLGetInUse(), c.Bene || c.Loans || c.Grants || c.Bus) << c.Name;
    }
}

TEST(Dm990SchL, RolloverKeepsThePersonsAndPrincipalAndEmptiesTheYearsAmounts)
{
    TSchLBed bed;
    TDm990SchL& l = bed.L;
    l.ceLp1AmtTxImposed->SetText(u"1200"_s);
    l.ceLp1AmtTxReimbrs->SetText(u"300"_s);
    AddRow(l.soSchLExcessBenTrans, {{u"NameDisqualPerson", u"J. Doe"}, {u"RelationshipToOrg", u"Director"},
                                    {u"Corrected", u"Y"}});
    AddRow(l.soSchLLoanToFrIntPrsn, {{u"Name", u"A. Roe"}, {u"LoanToFromOrg", u"F"},
                                     {u"OrigPrincipleAmt", u"9000"}, {u"BalanceDue", u"4000"}, {u"InDefault", u"N"}});
    AddRow(l.soSchLGrantAsstIntPrsn, {{u"NameIntPerson", u"B. Poe"}, {u"Grant", u"750"}, {u"Purpose", u"Tuition"}});
    AddRow(l.soSchLBusTransIntPrsn, {{u"NameIntPerson", u"Bay Movers"}, {u"AmtTransaction", u"18000"},
                                     {u"SharOrgRevenue", u"N"}});
    // Kept: names, relationships, purposes, principal, the default answer and the revenue-sharing
    // answer. Emptied: the correction answer, balance due, grant amount, transaction amount and
    // both taxes.
    l.Rollover();
    const std::tuple<TCalcSchedule*, const char16_t*, QString> cells[] = {
        {l.soSchLExcessBenTrans, u"NameDisqualPerson", u"J. Doe"_s},
        {l.soSchLExcessBenTrans, u"RelationshipToOrg", u"Director"_s},
        {l.soSchLExcessBenTrans, u"Corrected", u""_s},
        {l.soSchLLoanToFrIntPrsn, u"OrigPrincipleAmt", u"9000"_s},
        {l.soSchLLoanToFrIntPrsn, u"BalanceDue", u""_s},
        {l.soSchLLoanToFrIntPrsn, u"InDefault", u"N"_s},
        {l.soSchLGrantAsstIntPrsn, u"Grant", u""_s},
        {l.soSchLGrantAsstIntPrsn, u"Purpose", u"Tuition"_s},
        {l.soSchLBusTransIntPrsn, u"AmtTransaction", u""_s},
        {l.soSchLBusTransIntPrsn, u"SharOrgRevenue", u"N"_s},
    };
    // Each check reads row 0 of its table, and the column name is streamed when one fails.
    for (const auto& [table, column, expected] : cells)
        EXPECT_EQ(table->GetSchItem(0, column)->Text(), expected) << QString::fromUtf16(column).toStdString();
    EXPECT_EQ(l.ceLp1AmtTxImposed->Text(), QString());
    EXPECT_EQ(l.ceLp1AmtTxReimbrs->Text(), QString());
}
