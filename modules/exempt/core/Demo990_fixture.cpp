/*
 * Fill writes a full set of Form 990 entries into a TDmNClc. Single fields go through Set and grid
 * rows through SetRow, and every value is passed as UTF-16 text, so each element reads its own
 * amount or answer. Only entered cells are written; totals and other derived figures are left to
 * the calculations. AnswerAsNeedingNoSchedule reads amounts that Fill placed, so it must run after
 * Fill. It adds each moved amount to another line and then clears the original, so the totals stay
 * as Fill left them, and it touches other schedules' elements by path only when the path resolves.
 */
#include "modules/exempt/core/Demo990_fixture.h"

#include "modules/exempt/core/DmNCalc.h"

using namespace Qt::StringLiterals;

namespace {

using TValues = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// Makes sure the grid has the given row before fetching its cells, then writes each column-key and
// text pair in order; columns not named in values are left untouched, so a row can be filled over
// several calls.
void SetRow(TCalcSchedule* table, int row, TValues values)
{
    table->EnsureRow(row);
    for (const auto& [column, value] : values)
        table->GetSchItem(row, QStringView(column))->SetText(QString::fromUtf16(value));
}

// Converts the UTF-16 literal to a QString and hands it to the element as text; reading it as an
// amount or a Y/N answer is left to the element.
void Set(TCalcElement* element, const char16_t* value) { element->SetText(QString::fromUtf16(value)); }

}  // namespace

// The figures are chosen so the header's constants come out; for example, total revenue is
// 2,740,500 + 55,000 + 8,350 + 6,050 + 36,600 + 3,150 = 2,849,650.
void Demo990::Fill(TDmNClc& n)
{
    // ---- who the organization is
    Set(n.ceGenName, u"Riverside Community Food Bank");
    Set(n.ceGenAddr, u"1200 Harbor Road");
    Set(n.ceGenCity, u"Annapolis");
    Set(n.ceGenState, u"MD");
    Set(n.ceGenZip, u"21401");
    Set(n.ceGenEIN, u"52-1234567");
    Set(n.ceGenPhone, u"(410)555-0142");
    Set(n.ceGenWebSite, u"www.riversidefoodbank.org");
    Set(n.ceGenExemptStatus, u"501(c)(3)");
    Set(n.ceGenYearOfFormation, u"1987");
    Set(n.ceGenDomicileState, u"MD");
    Set(n.ceGenOfficer, u"Maria Alvarez");
    Set(n.ceGenOfficerAddress, u"1200 Harbor Road");
    Set(n.ceGenOfficerCity, u"Annapolis");
    Set(n.ceGenOfficerState, u"MD");
    Set(n.ceGenOfficerZip, u"21401");
    Set(n.ceGenSigningOfficer, u"Maria Alvarez");
    Set(n.ceGenSigningOfficerTitle, u"Executive Director");
    Set(n.ceGenReturnType, u"990");
    Set(n.ceGenOrgType, u"Corporation");
    Set(n.ceGenStateOrCountry, u"State");
    Set(n.ceGenGroupRet, u"N");
    Set(n.ceGenIRSDiscuss, u"Y");
    Set(n.ceGenMeth, u"A");

    // ---- Part V: other IRS filings
    Set(n.ceif1096Emp, u"6");
    Set(n.ceifW2GEmp, u"0");
    Set(n.ceifW2Emp, u"23");
    Set(n.ceifFiledEmploymentReturns, u"Y");
    Set(n.ceifUnrelatedBusIncome, u"N");
    Set(n.ceifForeignAuthority, u"N");
    Set(n.ceifProhibTaxShelter, u"N");
    Set(n.ceifNonDeducContrib, u"N");
    Set(n.ceifGoodsAndServices, u"Y");
    Set(n.ceifDonorNotified, u"Y");
    Set(n.ceifForm8282, u"N");
    Set(n.ceifReceiveFundsPBF, u"N");
    Set(n.ceifPayForPBF, u"N");
    Set(n.ceifForm1098C, u"N");

    // ---- Part VI: governance, policies and disclosure
    Set(n.cegvOfficerRelationship, u"N");
    Set(n.cegvOffRespOutsourced, u"N");
    Set(n.cegvOrgDocumentChanges, u"N");
    Set(n.cegvDiversionOfAssets, u"N");
    Set(n.cegvMembersOrSH, u"N");
    Set(n.cegvMembersCanElect, u"N");
    Set(n.cegvDecisSubjToApprov, u"N");
    Set(n.cegvRecordsOnGovBody, u"Y");
    Set(n.cegvRecordsOnCommittee, u"Y");
    Set(n.cegvOfficerNotAtOffice, u"N");
    Set(n.cegvHasAffil, u"N");
    Set(n.cegv990Reviewed, u"Y");
    Set(n.ceplMonitorCompliance, u"Y");
    Set(n.ceplAnnualEmpDisclosure, u"Y");
    Set(n.ceplCEOsalaryReviewed, u"Y");
    Set(n.ceplOffSalaryReviewed, u"Y");
    Set(n.ceplJointVenture, u"N");
    Set(n.cedsHasMultipleStates, u"N");
    Set(n.cedsSingleState, u"MD");
    Set(n.cedsOwnWebsite, u"Y");
    Set(n.cedsOnRequest, u"Y");
    Set(n.cedsBooksTypeOfName, u"Person's Name:");
    Set(n.cedsBooksName, u"Dana Okafor");
    Set(n.cedsBooksAddress, u"1200 Harbor Road");
    Set(n.cedsBooksCity, u"Annapolis");
    Set(n.cedsBooksState, u"MD");
    Set(n.cedsBooksZip, u"21401");
    Set(n.cedsBooksPhone, u"(410)555-0142");

    // ---- Part VII questions
    Set(n.ceecFormerOfficersListed, u"N");
    Set(n.ceecGT150G, u"N");
    Set(n.ceecPaidBothWays, u"N");

    // ---- Part XII: audited by an independent accountant, issued separately
    Set(n.cefsReviewedByAccountant, u"N");
    Set(n.cefsAuditedByAccountant, u"Y");
    Set(n.cefsIssuedBasis2, u"sep");
    Set(n.cefsCommitteeOverseesAudit, u"Y");
    Set(n.cefsAuditRequired, u"N");

    Set(n.cepsaNewProgramServices, u"N");
    Set(n.cepsaSignificantChanges, u"N");
    // The Prior columns of the summary are separate entries; the test adds none of them into the
    // current-year totals it checks.
    Set(n.ceSumNumVolunteers, u"1240");
    Set(n.ceSumContribPrior, u"2512300");
    Set(n.ceSumPSRprior, u"51200");
    Set(n.ceSumInvIncPrior, u"6900");
    Set(n.ceSumOthRevPrior, u"31400");
    Set(n.ceSumGrantsPrior, u"20000");
    Set(n.ceSumSalariesPrior, u"941600");
    Set(n.ceSumOthExpPrior, u"1612800");
    // AnswerAsNeedingNoSchedule later sets this answer to N when it changes the exempt status to
    // 501(c)(4).
    Set(n.cersSchBrequired, u"Y");
    Set(n.cersCampaign, u"N");
    Set(n.cersLobby, u"N");
    // ---- Part IV's and Part V's other questions: a food bank with no
    // donor-advised funds, endowments, foreign activity, related
    // organizations or dealings with insiders
    for (TCalcElement* no :
         {n.cersDonorAdvised, n.cersEasement, n.cersArtCollection, n.cersCreditRepair, n.cersQuasiEndowments,
          n.cerscbFIN48, n.cersConsolFiler, n.cersSchool, n.cersForeignOffice, n.cersForeignRevenue, n.cersForeignOrg,
          n.cersForeignInd, n.cersFundraisingFE, n.cersGamingRV, n.cersHospital, n.cersExemptBonds,
          n.cersExcessBenefitCurrent, n.cersExcessBenefitPrior, n.cersLoanOutstanding, n.cersGrantToOfficer,
          n.cersFamilyBus, n.cersOnRelatedBoard, n.cersOrgTerminated, n.cersSellOffAssets, n.cersReg301,
          n.cersRelatedToExemptEnt, n.cersControlledEntity, n.cersExemptNonChar, n.cersTaxedAsPship,
          n.ceifProhibOrgNotified, n.ce990IndoorTan})
        Set(no, u"N");
    Set(n.cegvVotingMembers, u"11");
    Set(n.cegvIndependentVoters, u"10");
    Set(n.ceplConflictOfInterest, u"Y");
    Set(n.ceplWhistleblower, u"Y");
    Set(n.ceplDocumentRetention, u"Y");

    // ---- revenue: 2,740,500 contributions, 55,000 program services, 8,350
    // investment income, 6,050 gain on assets, 36,600 from events, 3,150 other
    Set(n.ceCntFedCampaign, u"42000");
    // AnswerAsNeedingNoSchedule later moves this amount, together with the events' net income,
    // into cecntOther.
    Set(n.cecntFundraising, u"36500");
    Set(n.cecntGovGrants, u"612000");
    // The four contribution lines give 42,000 + 36,500 + 612,000 + 2,050,000 = 2,740,500.
    Set(n.cecntOther, u"2050000");
    Set(n.cecntNoncashOvr, u"1250000");  // donated food, part of the other contributions

    // The two program service rows total 48,600 + 6,400 = 55,000, and each amount reappears as the
    // Revenue of the matching exempt-purpose row below.
    SetRow(n.soPrgSrvRev, 0, {{u"Description", u"Partner pantry shared maintenance fees"}, {u"BusCode", u"624210"},
                              {u"Total", u"48600"}, {u"Rl", u"48600"}});
    SetRow(n.soPrgSrvRev, 1, {{u"Description", u"Nutrition class fees"}, {u"BusCode", u"611710"},
                              {u"Total", u"6400"}, {u"Rl", u"6400"}});
    SetRow(n.soMiscRev, 0, {{u"Description", u"Cardboard and pallet recycling"}, {u"BusCode", u"900099"},
                            {u"Total", u"3150"}});

    Set(n.cervInvInc, u"8350");
    // Gross sales and cost are the sums of the two asset-sale rows below: price 11,500 + 1,800 =
    // 13,300, and cost less depreciation (38,250 − 31,000) + (22,400 − 22,400) = 7,250, for a gain
    // of 6,050.
    Set(n.cervAssetSalesO, u"13300");
    Set(n.cervAssetCostO, u"7250");
    // Events gross 58,000 less their 21,400 of expenses gives the 36,600 of event income in
    // revenue.
    Set(n.cervFundRaisingGross, u"58000");
    Set(n.cervFundRaisingExpense, u"21400");

    // The van's book value is 7,250, so its sale shows a 4,250 gain; the freezer on the next row
    // is fully depreciated, so its whole 1,800 price is gain.
    SetRow(n.soAssetSales, 0, {{u"Desc", u"2016 Ford Transit delivery van"}, {u"AssetType", u"O"},
                               {u"DateAcq", u"03/14/16"}, {u"DateSold", u"08/30/24"}, {u"HowAcq", u"Purchased"},
                               {u"Price", u"11500"}, {u"Cost", u"38250"}, {u"Depr", u"31000"}, {u"IncomeType", u"E"}});
    SetRow(n.soAssetSales, 1, {{u"Desc", u"Walk-in freezer (replaced)"}, {u"AssetType", u"O"},
                               {u"DateAcq", u"06/01/12"}, {u"DateSold", u"02/15/24"}, {u"HowAcq", u"Purchased"},
                               {u"Price", u"1800"}, {u"Cost", u"22400"}, {u"Depr", u"22400"}, {u"IncomeType", u"E"}});

    // ---- functional expenses: rows 1 to 3 are the program, management and
    // fundraising columns; the total column and the line totals are derived.
    // Fees and other expenses come from their grids.
    struct TLine {
        // Field is the column key in soFuncExp; the other three members are the texts for rows 1,
        // 2 and 3.
        const char16_t* Field;
        const char16_t* Program;
        const char16_t* Management;
        const char16_t* Fundraising;
    };
    // Row 1 of these sums to 1,033,110 and, with the 6,300 of fees and 1,480,200 of other expenses
    // charged to programs, gives ProgramExpenses of 2,519,610; the management and fundraising
    // columns add up the same way to 223,190 and 85,000.
    const TLine lines[] = {
        {u"GrantsInUS", u"25000", u"", u""},
        {u"OfficerComp", u"56250", u"45000", u"11250"},
        {u"OtherSalaries", u"562000", u"78400", u"43800"},
        {u"PensionContrib", u"16400", u"3600", u"1800"},
        {u"OtherBenefits", u"74900", u"15200", u"6300"},
        {u"PayrollTax", u"47900", u"9200", u"4600"},
        {u"Accounting", u"", u"18500", u""},
        {u"Legal", u"", u"4200", u""},
        {u"Advertising", u"2400", u"", u"7400"},
        {u"OfficeExpense", u"8900", u"11700", u"1700"},
        {u"InformationTech", u"6100", u"7300", u"1200"},
        {u"Occupancy", u"133200", u"11840", u"2960"},
        {u"Travel", u"5200", u"1100", u"600"},
        {u"Conferences", u"1800", u"1600", u""},
        {u"Interest", u"7110", u"790", u""},
        {u"Depreciation", u"57870", u"5140", u""},  // fundraising takes the rest of the total
        {u"Insurance", u"28080", u"3120", u""},
    };
    // Rows 0 to 3 are needed: rows 1 to 3 take the columns in the loop, and row 0 holds the
    // depreciation total set after it.
    n.soFuncExp->EnsureRow(3);
    for (const TLine& line : lines) {
        const QStringView field(line.Field);
        n.soFuncExp->GetSchItem(1, field)->SetText(QString::fromUtf16(line.Program));
        n.soFuncExp->GetSchItem(2, field)->SetText(QString::fromUtf16(line.Management));
        n.soFuncExp->GetSchItem(3, field)->SetText(QString::fromUtf16(line.Fundraising));
    }
    // Depreciation is entered as a total; the 990-T step puts it in the total column.
    Set(n.ceDeprOvr, u"64300");
    // The total column of the depreciation line gets the same 64,300 as ceDeprOvr; the fundraising
    // share left blank above is 64,300 − 57,870 − 5,140 = 1,290, which the test derives the same
    // way.
    n.soFuncExp->GetSchItem(0, u"Depreciation")->SetText(u"64300"_s);

    // Each fee and other-expense row fills only the column of the function it is charged to; the
    // test adds these grids' PrgSrv, Mgt and FundRaise columns to the matching functional-expense
    // row.
    SetRow(n.soOthFees, 0, {{u"Desc", u"Volunteer background checks"}, {u"PrgSrv", u"6300"}});
    SetRow(n.soOthFees, 1, {{u"Desc", u"Payroll service"}, {u"Mgt", u"4200"}});
    SetRow(n.soOthFees, 2, {{u"Desc", u"Event planning consultant"}, {u"FundRaise", u"2100"}});
    // The 1,250,000 of donated food distributed equals cecntNoncashOvr, so the food received in
    // the year is also spent in the year.
    SetRow(n.soOthExp, 0, {{u"Desc", u"Donated food distributed"}, {u"PrgSrv", u"1250000"}});
    SetRow(n.soOthExp, 1, {{u"Desc", u"Food purchases"}, {u"PrgSrv", u"171500"}});
    SetRow(n.soOthExp, 2, {{u"Desc", u"Vehicle fuel and maintenance"}, {u"PrgSrv", u"58700"}});
    SetRow(n.soOthExp, 3, {{u"Desc", u"Bank and card processing fees"}, {u"Mgt", u"2300"}});

    // The two exempt-purpose expenses, 2,078,400 + 441,210 = 2,519,610, equal ProgramExpenses, as
    // the test checks; the 25,000 of grants on the second row is GrantsInUS from the functional
    // expenses.
    SetRow(n.sopsaExemptPurpose, 0, {{u"Description", u"Food distribution to families in need"},
                                     {u"Expense", u"2078400"}, {u"Revenue", u"48600"}});
    // The embedded schedule at row 0, column 0 belongs to the first exempt-purpose row, which
    // already exists from the SetRow above, so these lines describe that program only.
    TCalcSchedule* explained = n.sopsaExemptPurpose->GetEmbSch(0, 0);
    SetRow(explained, 0, {{u"Line", u"Distributed 2.4 million pounds of food through 38 partner pantries."}});
    SetRow(explained, 1, {{u"Line", u"Served an average of 6,200 households each month."}});
    SetRow(n.sopsaExemptPurpose, 1, {{u"Description", u"Senior and child nutrition programs"},
                                     {u"Expense", u"441210"}, {u"Grants", u"25000"}, {u"Revenue", u"6400"}});

    // ---- compensation
    SetRow(n.soEmpComp, 0, {{u"TypeOfName", u"Person's Name:"}, {u"Name", u"Maria Alvarez"},
                            {u"Title", u"Executive Director"}, {u"AvgHrs", u"45"}, {u"Officer", u"Y"},
                            {u"Comp", u"112500"}, {u"PrgSrvComp", u"56250"}, {u"FundRsComp", u"11250"},
                            {u"RelatedComp", u"0"}, {u"OtherComp", u"14200"}});
    // The embedded row splits the first person's OtherComp: deferred compensation 4,500 plus
    // nontaxable benefits 9,700 make the 14,200, and the 5,000 bonus is entered separately.
    SetRow(n.soEmpComp->GetEmbSch(0, 0), 0, {{u"BonusOrg", u"5000"}, {u"DeferCompOrg", u"4500"},
                                            {u"NonTaxBeneOrg", u"9700"}});
    // The other rows have a Comp of 0, so the Comp column sums to the first row's 112,500, which
    // matches OfficerComp's 56,250 + 45,000 + 11,250 across the three functional rows.
    SetRow(n.soEmpComp, 1, {{u"TypeOfName", u"Person's Name:"}, {u"Name", u"James Whitfield"}, {u"Title", u"Board Chair"},
                            {u"AvgHrs", u"5"}, {u"Director", u"Y"}, {u"Officer", u"Y"}, {u"Comp", u"0"}});
    SetRow(n.soEmpComp, 2, {{u"TypeOfName", u"Person's Name:"}, {u"Name", u"Dana Okafor"}, {u"Title", u"Treasurer"},
                            {u"AvgHrs", u"4"}, {u"Director", u"Y"}, {u"Officer", u"Y"}, {u"Comp", u"0"}});
    SetRow(n.soEmpComp, 3, {{u"TypeOfName", u"Person's Name:"}, {u"Name", u"Angela Ruiz"}, {u"Title", u"Director"},
                            {u"AvgHrs", u"2"}, {u"Director", u"Y"}, {u"Comp", u"0"}});
    SetRow(n.soContractor, 0, {{u"TypeOfName", u"Business Name:"}, {u"Name", u"Harbor Refrigeration Services"},
                               {u"Address", u"88 Dock Street"}, {u"City", u"Baltimore"}, {u"State", u"MD"},
                               {u"Zip", u"21202"}, {u"Services", u"Refrigeration maintenance"},
                               {u"Comp", u"118400"}});

    // ---- balance sheet: beginning of the year (A) and end of the year (B);
    // net assets are reported with and without donor restrictions
    Set(n.ce3IVSFAS117, u"Y");
    // Beginning assets add to 1,668,700 and liabilities to 370,200, leaving 1,298,500, which is
    // what the two beginning net-asset entries sum to.
    Set(n.ce3IVCashA, u"142300");
    Set(n.ce3IVSavingsA, u"486900");
    Set(n.ce3IVNetPlARA, u"75000");
    Set(n.ce3IVNetARA, u"12400");
    Set(n.ce3IVInvenA, u"318600");
    Set(n.ce3IVPrepaidA, u"14200");
    Set(n.ce3IVNetFAA, u"612800");
    Set(n.ce3IVOtherAssetsA, u"6500");
    Set(n.ce3IVAcctsPayableA, u"84700");
    Set(n.ce3IVNotesPayableA, u"268400");
    Set(n.ce3IVOtherLiabA, u"17100");
    Set(n.cebsNetwoDonorA, u"1083500");
    Set(n.cebsNetwDonorA, u"215000");

    Set(n.ce3IVCashB, u"137750");
    Set(n.ce3IVSavingsB, u"532100");
    Set(n.ce3IVPlAR, u"90000");
    Set(n.ce3IVAR, u"9800");
    Set(n.ce3IVInvenB, u"341200");
    Set(n.ce3IVPrepaidB, u"15100");
    // At the end of the year, fixed assets are entered as cost and accumulated depreciation,
    // 1,402,600 − 850,100 = 552,500 net, whereas the beginning takes one net figure.
    Set(n.ce3IVFA, u"1402600");
    Set(n.ce3IVFAAccumDepr, u"850100");
    // At the end of the year, other assets and other liabilities come from one-row grids instead
    // of single fields; end assets total 1,684,950 and liabilities 91,300 + 254,900 + 18,400 =
    // 364,600.
    SetRow(n.soOthAss, 0, {{u"Description", u"Security deposits"}, {u"Amount", u"6500"}});
    Set(n.ce3IVAcctsPayableB, u"91300");
    Set(n.cebsNotesPayableB, u"254900");
    SetRow(n.soOthLiab, 0, {{u"Description", u"Accrued vacation"}, {u"Amount", u"18400"}});
    // End net assets of 1,130,350 + 190,000 = 1,320,350 exceed the beginning by 21,850, which is
    // revenue 2,849,650 less expenses 2,827,800.
    Set(n.cebsNetwoDonorB, u"1130350");
    Set(n.cebsNetwDonorB, u"190000");
}

// Each moved amount is first added to its new line and only then cleared; doing these steps in the
// other order would lose the amount.
void Demo990::AnswerAsNeedingNoSchedule(TDmNClc& n)
{
    // The status change comes with N answers to cersIsC3or4947, cersSchBrequired and cersSec6033.
    n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    n.cersIsC3or4947->SetText(u"N"_s);
    n.cersSchBrequired->SetText(u"N"_s);
    n.cersSec6033->SetText(u"N"_s);
    // Savings absorb the net fixed assets, so total assets keep their value; at the beginning this
    // is 486,900 + 612,800 = 1,099,700, and cc3IVNetFAB is read here while the fixed-asset entries
    // still hold their amounts.
    n.ce3IVSavingsA->SetAmount(n.ce3IVSavingsA->AsAmount() + n.ce3IVNetFAA->AsAmount());
    n.ce3IVSavingsB->SetAmount(n.ce3IVSavingsB->AsAmount() + n.cc3IVNetFAB->AsAmount());
    // Clearing all three fixed-asset entries keeps the moved amounts from being counted twice at
    // either end of the year.
    for (TCalcElement* fixedAssets : {n.ce3IVNetFAA, n.ce3IVFA, n.ce3IVFAAccumDepr})
        fixedAssets->SetText(QString());
    // Other liabilities move into payables the same way, 84,700 + 17,100 = 101,800 at the
    // beginning; the end-of-year amount is read from cc3IVOtherLiabB while the soOthLiab grid
    // still holds its row.
    n.ce3IVAcctsPayableA->SetAmount(n.ce3IVAcctsPayableA->AsAmount() + n.ce3IVOtherLiabA->AsAmount());
    n.ce3IVAcctsPayableB->SetAmount(n.ce3IVAcctsPayableB->AsAmount() + n.cc3IVOtherLiabB->AsAmount());
    n.ce3IVOtherLiabA->SetText(QString());
    // Clear empties the end-of-year grid, just as clearing ce3IVOtherLiabA does for the beginning.
    n.soOthLiab->Clear();
    // What the events brought in, net of their costs, stays in the revenue
    // as gifts: the year's revenue, and with it the reconciliation of net
    // assets, does not change.
    n.cecntOther->SetAmount(n.cecntOther->AsAmount() + n.cecntFundraising->AsAmount() +
                            n.cervFundRaisingGross->AsAmount() - n.cervFundRaisingExpense->AsAmount());
    // These are cleared only after the sum above has read them; with Fill's figures, other
    // contributions become 2,050,000 + 36,500 + 58,000 − 21,400 = 2,123,100.
    for (TCalcElement* events : {n.cecntFundraising, n.cervFundRaisingGross, n.cervFundRaisingExpense})
        events->SetText(QString());
    // Only empty answers are set, so any answer Fill already gave stays; among those Fill left
    // empty, cersGAAP, cersEmpComp and cersNonCash now read N.
    for (TCalcElement* answer :
         {n.cersDonorAdvised, n.cersEasement, n.cersArtCollection, n.cersCreditRepair, n.cersQuasiEndowments,
          n.cerscbFIN48, n.cersGAAP, n.cersConsolFiler, n.cersSchool, n.cersForeignOffice, n.cersForeignRevenue,
          n.cersForeignOrg, n.cersForeignInd, n.cersFundraisingFE, n.cersGamingRV, n.cersHospital,
          n.cersGovtGrantsFE, n.cersGrantsToIndFE, n.cersEmpComp, n.cersExemptBonds, n.cersLoanOutstanding,
          n.cersGrantToOfficer, n.cersBusRelationship, n.cersFamilyBus, n.cersOnRelatedBoard, n.cersNonCash,
          n.cersArtContributions, n.cersOrgTerminated, n.cersSellOffAssets, n.cersReg301, n.cersRelatedToExemptEnt,
          n.cersControlledEntity, n.cersTaxedAsPship, n.ceifProhibOrgNotified, n.ce990IndoorTan,
          n.cersExcessBenefitCurrent, n.cersExcessBenefitPrior})
        if (answer->IsEmpty())
            answer->SetText(u"N"_s);
    // Its property went with the fixed assets: Schedule D's Part VI, kept
    // by its module when it is loaded, no longer gives line 10.
    for (QStringView cell : {u"Dm990SchD.ceD6LandCostOthr", u"Dm990SchD.ceD6LBldsCostOthr",
                             u"Dm990SchD.ceD6LBldsDesc", u"Dm990SchD.ceD6EquipCostOthr", u"Dm990SchD.ceD6EquipDesc"})
        if (ICalcElement* amount = FindCalcPath(cell))
            amount->SetText(QString());
    // Schedule B's rules, kept by its module when it is loaded: the
    // 501(c)(4) answers its contributors under none of them.
    for (QStringView rule : {u"Dm990SchB.ceBrbGen", u"Dm990SchB.ceBrbSpec1", u"Dm990SchB.ceBrbSpec2",
                             u"Dm990SchB.ceBrbSpec3"})
        if (ICalcElement* answer = FindCalcPath(rule))
            answer->SetText(u"N"_s);
    // Part VII from 2021 asks one row with every amount: the treasurer
    // received nothing from related organizations.
    n.soEmpComp->GetSchItem(0, u"RelatedComp")->SetText(u"0"_s);
}
