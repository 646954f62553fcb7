// The e-file section of Schedule L: its checks (message, page, control) on a
// 990 and a 990-EZ, and its document, which the IRS schema accepts.

#include "modules/exempt/efile/XmlSchL.h"

#include "host/app/efile/XmlReturn.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/efile/EfileReturn_fixture.h"
#include "modules/exempt/efile/IrsValidate_fixture.h"
#include "modules/exempt/schedules/DemoSchL_fixture.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"
#include "modules/exempt/schedules/SchModules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A return whose form list holds only the Schedule L section, so problems and XML cover that
// section alone.
class TOnlyL : public TxmlReturn {
public:
    using TxmlReturn::TxmlReturn;
    void GenFormList() override { SetupSection<TIRS990ScheduleL>(u"IRS990ScheduleL"_s, u"IRS990ScheduleL"_s); }
};

class SchLEfile : public ::testing::Test {
protected:
    TEfileReturn F;
    TDm990SchL L;
    // Every test's return is joined to the schedule modules before L's tables are filled.
    void SetUp() override { ConnectScheduleModules(F.N); }

    // Each call builds a fresh return, so the XML follows the data as it stands at that moment.
    QByteArray Xml() { return F.Make<TOnlyL>()->GenXmlBytes(); }
    static QStringList SchemaErrors(const QByteArray& xml)
    {
        return SectionSchemaErrors(xml, u"IRS990ScheduleL"_s);
    }
};

// Every check names the Schedule L page and the control that shows what is
// missing: the Part I list's "Add", or a part's grid indicator.
TEST_F(SchLEfile, ChecksNameTheirPartsControlOnTheScheduleLPage)
{
    const QString page = u"InputSchL"_s;
    struct {
        const char* Name;
        bool EZ;
        TCalcElement* TDmNClc::* Answer;
        QStringList Expected;
    } cases[] = {
        {"990 25a", false, &TDmNClc::cersExcessBenefitCurrent,
         {page + u" Button1: Warning: Schedule L, Part 1, should be filled out when 990, Part 4, line 25a or 25b is "
                 u"checked, \"Yes\""_s}},
        {"990 26", false, &TDmNClc::cersLoanOutstanding,
         {page + u" SEdit4: Warning: Schedule L, Part 2, should be filled out when 990, Part 4, line 26a or 26b is "
                 u"checked, \"Yes\""_s}},
        {"990 27", false, &TDmNClc::cersGrantToOfficer,
         {page + u" SEdit6: Warning: Schedule L, Part 3, should be filled out when 990, Part 4, line 27 is "
                 u"checked, \"Yes\""_s}},
        {"990 28b", false, &TDmNClc::cersFamilyBus,
         {page + u" SEdit7: Warning: Schedule L, Part 4, should be filled out when 990, Part 4, line 28a, 28b, "
                 u"or 28c is checked, \"Yes\""_s}},
        {"EZ 40b", true, &TDmNClc::ce5ExcessBeneTrans,
         {page + u" Button1: Warning: Schedule L, Part 1, should be filled out when 990-EZ, line 40b is checked, "
                 u"\"Yes\""_s}},
        {"EZ 38a", true, &TDmNClc::cePgZ2Loans,
         {page + u" SEdit4: Warning: Schedule L, Part 2, should be filled out when 990-EZ, line 38a is checked, "
                 u"\"Yes\""_s}},
    };
    // All nine indicators are reset to No before each case, so exactly one part is asked. Its
    // empty table then draws the one warning, in the wording of the case's form kind.
    for (const auto& c : cases) {
        for (TCalcElement* answer : {F.N.cersExcessBenefitCurrent, F.N.cersExcessBenefitPrior,
                                     F.N.cersLoanOutstanding, F.N.cersGrantToOfficer, F.N.cersBusRelationship,
                                     F.N.cersFamilyBus, F.N.cersOnRelatedBoard, F.N.ce5ExcessBeneTrans,
                                     F.N.cePgZ2Loans})
            answer->SetText(u"N"_s);
        F.N.ceFile990EZ->SetBoolean(c.EZ);
        (F.N.*c.Answer)->SetText(u"Y"_s);
        auto r = F.Make<TOnlyL>();
        // A Yes on any one indicator is enough for the section to be built.
        ASSERT_NE(r->FindClassInstance<TIRS990ScheduleL>(), nullptr) << c.Name;
        EXPECT_EQ(TEfileReturn::SectionProblems(*r), c.Expected) << c.Name;
    }
}

// Each part's persons' names are checked against the IRS's PersonNameType,
// in the parts the return writes: a 990-EZ writes Parts I and II only.
TEST_F(SchLEfile, PersonsNamesTheIrsCannotTakeAreFatalInEveryPartWritten)
{
    // 53 characters, past the limit of 35 that the message quotes.
    const QString tooLong = u"Maximilian Alexander Bartholomew von Habsburg-Lothrin"_s;
    const QString chinese = u"\u674e\u5c0f\u9f8d"_s;
    // Both the 990 and the 990-EZ indicators of each part are Yes, so only ceFile990EZ decides
    // which parts are checked.
    for (TCalcElement* yes : {F.N.cersExcessBenefitCurrent, F.N.cersLoanOutstanding, F.N.cersGrantToOfficer,
                              F.N.cersFamilyBus, F.N.ce5ExcessBeneTrans, F.N.cePgZ2Loans})
        yes->SetText(u"Y"_s);
    TEfileReturn::SetRow(L.soSchLExcessBenTrans, 0,
                         {{u"TypeOfName", u"Person's Name:"_s}, {u"NameDisqualPerson", chinese}});
    // This business row is not checked despite its length; the "P" row below, the second, is
    // checked.
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 0,
                         {{u"TypeOfName", u"Business Name:"_s}, {u"Name", tooLong}, {u"LoanToFromOrg", u"T"_s}});
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 1,
                         {{u"TypeOfName", u"P"_s}, {u"Name", tooLong}, {u"LoanToFromOrg", u"F"_s}});
    TEfileReturn::SetRow(L.soSchLGrantAsstIntPrsn, 0,
                         {{u"TypeOfName", u"Person's Name:"_s}, {u"NameIntPerson", tooLong}});
    TEfileReturn::SetRow(L.soSchLBusTransIntPrsn, 0,
                         {{u"TypeOfName", u"Person's Name:"_s}, {u"NameIntPerson", chinese}});
    const QString rule = u". The IRS takes a name of at most 35 characters: letters A-Z, digits, hyphens, "
                         u"apostrophes and single blanks"_s;
    const QString lost = u"\" cannot be e-filed as a person's name, the IRS cannot take \"\u674e\", \"\u5c0f\" or \"\u9f8d\""_s;
    const QString long53 = u"\" cannot be e-filed as a person's name, it is 53 characters long"_s;
    // Part 1's error carries the row-qualified control "0,SEdit8", while Part 2's names only its
    // indicator control, SEdit4.
    const QStringList parts12{
        u"InputSchL 0,SEdit8: Error: Schedule L, Part 1, (a) Name of disqualified person, row 1: \""_s + chinese +
            lost + rule,
        u"InputSchL SEdit4: Error: Schedule L, Part 2, (a) Name of interested person, row 2: \""_s + tooLong +
            long53 + rule};
    const QStringList parts34{
        u"InputSchL SEdit6: Error: Schedule L, Part 3, (a) Name of interested person, row 1: \""_s + tooLong +
            long53 + rule,
        u"InputSchL SEdit7: Error: Schedule L, Part 4, (a) Name of interested person, row 1: \""_s + chinese +
            lost + rule};
    // On a 990 all four parts are checked, in part order.
    EXPECT_EQ(TEfileReturn::SectionProblems(*F.Make<TOnlyL>()), parts12 + parts34);
    F.N.ceFile990EZ->SetBoolean(true);
    // On a 990-EZ, Parts III and IV drop out although their rows remain.
    EXPECT_EQ(TEfileReturn::SectionProblems(*F.Make<TOnlyL>()), parts12);
}

// A loan must say whether it was made to or by the organization: a
// warning-free return with an unmarked loan is still held back.
TEST_F(SchLEfile, ALoanNeitherToNorFromTheOrganizationIsFatal)
{
    F.N.cersLoanOutstanding->SetText(u"Y"_s);
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 0, {{u"Name", u"A. Roe"_s}, {u"LoanToFromOrg", u"T"_s}});
    // Harbor Trust has no to/from answer, and no TypeOfName either, so no name check runs on it.
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 1, {{u"Name", u"Harbor Trust"_s}});
    auto r = F.Make<TOnlyL>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r),
              QStringList{u"InputSchL SEdit4: Error: Cannot tell if loan is (T)o or (F)rom organization on Schedule "
                          u"L, Part 2 (Harbor Trust)"_s});
    // With a fatal error present, CheckForErrors reports true even though no warning was raised.
    EXPECT_TRUE(r->FindClassInstance<TIRS990ScheduleL>()->CheckForErrors());
    // Written anyway, it is a loan from the organization.
    const QByteArray xml = r->GenXmlBytes();
    // A. Roe's T gives the to-organization box, and Harbor Trust's empty cell gives the
    // from-organization box.
    EXPECT_EQ(xml.count("<LoanToOrganizationInd>"), 1);
    EXPECT_EQ(xml.count("<LoanFromOrganizationInd>"), 1);
}

TEST_F(SchLEfile, A990WritesEveryPartInSchemaOrder)
{
    for (TCalcElement* answer : {F.N.cersExcessBenefitCurrent, F.N.cersLoanOutstanding, F.N.cersGrantToOfficer,
                                 F.N.cersBusRelationship})
        answer->SetText(u"Y"_s);
    TEfileReturn::SetRow(L.soSchLExcessBenTrans, 0,
                         {{u"TypeOfName", u"Person's Name:"_s}, {u"NameDisqualPerson", u"Dana Whitfield"_s},
                          {u"RelationshipToOrg", u"Board member"_s}, {u"Corrected", u"Y"_s}});
    SetSchLDescription(L.soSchLExcessBenTrans, 0, u"Paid rent above\nmarket value."_s);
    TEfileReturn::SetRow(L.soSchLExcessBenTrans, 1,
                         {{u"TypeOfName", u"Business Name:"_s}, {u"NameDisqualPerson", u"Whitfield Realty LLC"_s}});
    // No TypeOfName at all, so it is written as a business name.
    TEfileReturn::SetRow(L.soSchLExcessBenTrans, 2, {{u"NameDisqualPerson", u"No kind given"_s}});
    L.ceLp1AmtTxImposed->SetText(u"1250"_s);
    L.ceLp1AmtTxReimbrs->SetText(u"0"_s);
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 0,
                         {{u"Name", u"Dana Whitfield"_s}, {u"TypeOfName", u"P"_s}, {u"RelationLoan", u"Director"_s},
                          {u"Purpose", u"Bridge loan"_s}, {u"LoanToFromOrg", u"T"_s},
                          {u"OrigPrincipleAmt", u"20000"_s}, {u"BalanceDue", u"12000"_s}, {u"InDefault", u"N"_s},
                          {u"ApprvBoardComm", u"Y"_s}, {u"WrittenAgreemant", u"Y"_s}});
    TEfileReturn::SetRow(L.soSchLGrantAsstIntPrsn, 0,
                         {{u"TypeOfName", u"P"_s}, {u"NameIntPerson", u"Lee Whitfield"_s},
                          {u"RelatnIntPrsnOrg", u"Child of director"_s}, {u"Grant", u"1500"_s},
                          {u"Assistance", u"Scholarship"_s}, {u"Purpose", u"Tuition"_s}});
    TEfileReturn::SetRow(L.soSchLBusTransIntPrsn, 0,
                         {{u"NameIntPerson", u"Chesapeake Cold Storage Inc"_s}, {u"TypeOfName", u"B"_s},
                          {u"RelatnIntPrsnOrg", u"Director is owner"_s}, {u"AmtTransaction", u"42000"_s},
                          {u"SharOrgRevenue", u"N"_s}});
    SetSchLDescription(L.soSchLBusTransIntPrsn, 0, u"Freezer space rented at market rates"_s);
    // A name of blanks only: the group is still written, without its NameOfInterested wrapper.
    TEfileReturn::SetRow(L.soSchLBusTransIntPrsn, 1, {{u"NameIntPerson", u"   "_s}, {u"AmtTransaction", u"10"_s}});
    // Computes the calculated elements, such as the loan balance total written as
    // TotalBalanceDueAmt.
    F.N.CalculateAllSchedules(nullptr);

    auto r = F.Make<TOnlyL>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    // Part I's three rows, then its two tax amounts, then the loan and its total, the grant, and
    // both business transactions.
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleL"_s),
              (QStringList{u"DisqualifiedPersonExBnftTrGrp"_s, u"DisqualifiedPersonExBnftTrGrp"_s,
                           u"DisqualifiedPersonExBnftTrGrp"_s, u"TaxImposedAmt"_s, u"TaxReimbursedAmt"_s,
                           u"LoansBtwnOrgInterestedPrsnGrp"_s, u"TotalBalanceDueAmt"_s,
                           u"GrntAsstBnftInterestedPrsnGrp"_s, u"BusTrInvolveInterestedPrsnGrp"_s,
                           u"BusTrInvolveInterestedPrsnGrp"_s}));
    // Dana Whitfield's group, a person's, with its children in schema order.
    EXPECT_EQ(ChildNames(xml, u"DisqualifiedPersonExBnftTrGrp"_s),
              (QStringList{u"PersonNm"_s, u"RlnDisqualifiedPersonOrgTxt"_s, u"TransactionDesc"_s,
                           u"TransactionCorrectedInd"_s}));
    EXPECT_EQ(FirstText(xml, u"TransactionDesc"_s), u"Paid rent above market value."_s);
    // A business, or no kind at all, is a business name.
    EXPECT_EQ(xml.count("<BusinessNameLine1Txt>Whitfield Realty LLC<"), 1);
    EXPECT_EQ(xml.count("<BusinessNameLine1Txt>No kind given<"), 1);
    EXPECT_EQ(FirstText(xml, u"TotalBalanceDueAmt"_s), u"12000"_s);
    EXPECT_EQ(FirstText(xml, u"CashGrantAmt"_s), u"1500"_s);
    // The transaction without a name writes no name group.
    EXPECT_EQ(xml.count("<NameOfInterested>"), 1);
    EXPECT_EQ(SchemaErrors(xml), QStringList());
}

// A 990-EZ files Parts I and II; rows a 990 year left in Parts III and IV
// stay out.
TEST_F(SchLEfile, A990EZWritesOnlyPartsIAndII)
{
    // Turns the return into a 990-EZ.
    F.MakeEZ();
    F.N.cePgZ2Loans->SetText(u"Y"_s);
    // 990 indicators are Yes and Parts III and IV have rows, yet on a 990-EZ they write nothing
    // and raise no check.
    F.N.cersGrantToOfficer->SetText(u"Y"_s);
    F.N.cersBusRelationship->SetText(u"Y"_s);
    TEfileReturn::SetRow(L.soSchLLoanToFrIntPrsn, 0,
                         {{u"Name", u"Harbor Bank"_s}, {u"TypeOfName", u"B"_s}, {u"LoanToFromOrg", u"F"_s},
                          {u"BalanceDue", u"2000"_s}});
    TEfileReturn::SetRow(L.soSchLGrantAsstIntPrsn, 0, {{u"NameIntPerson", u"Lee"_s}, {u"Grant", u"10"_s}});
    TEfileReturn::SetRow(L.soSchLBusTransIntPrsn, 0, {{u"NameIntPerson", u"Movers"_s}});
    F.N.CalculateAllSchedules(nullptr);
    auto r = F.Make<TOnlyL>();
    EXPECT_EQ(TEfileReturn::SectionProblems(*r), QStringList());
    const QByteArray xml = r->GenXmlBytes();
    EXPECT_EQ(ChildNames(xml, u"IRS990ScheduleL"_s),
              (QStringList{u"LoansBtwnOrgInterestedPrsnGrp"_s, u"TotalBalanceDueAmt"_s}));
    // The loan's "F" writes the from-organization box, marked X.
    EXPECT_EQ(FirstText(xml, u"LoanFromOrganizationInd"_s), u"X"_s);
    EXPECT_EQ(SchemaErrors(xml), QStringList());

    // Without lines 38a and 40b the schedule stays out.
    F.N.cePgZ2Loans->SetText(u"N"_s);
    EXPECT_EQ(F.Make<TOnlyL>()->FindClassInstance<TIRS990ScheduleL>(), nullptr);
}

}  // namespace
