/*
 * Writes the Schedule G e-file section from three input pages: Part 1's fundraisers, Part 2's
 * events and Part 3's gaming, each written only while its page is in use. CheckForErrors checks
 * the names on Part 1 and Part 3 and the answers on Part 3; fatal errors cover unanswered Yes/No
 * lines, and warnings cover missing explanations, unknown states and incomplete addresses. GenXML
 * writes the parts in order and then the explanations for parts marked not required. Totals for
 * Parts 1 and 2 come from DmNClc, and Part 3's totals come from the schedule itself.
 */
#include "modules/exempt/efile/XmlSchG.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlStateList.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"

using namespace Qt::StringLiterals;

namespace {

// Each part test is false when NForms is absent.
bool Part1InUse() { return NForms && NForms->InputSchG1GetInUse(); }
bool Part2InUse() { return NForms && NForms->InputSchG2GetInUse(); }
bool Part3InUse() { return NForms && NForms->InputSchG3GetInUse(); }

// Exact comparison: Part 1's callers trim the kind first, while Part 3's callers pass the text
// unchanged.
bool IsPerson(const QString& kind) { return kind == PERSON_NAME(); }

// QString::toLongLong gives 0 for text that is empty or not a number, so such totals count as 0.
qint64 AmountOf(const QString& text) { return text.trimmed().toLongLong(); }

}  // namespace

// The section is needed only when the Schedule G module is loaded and at least one of its three
// pages is in use.
bool TIRS990ScheduleG::Needed() { return Dm990SchG && (Part1InUse() || Part2InUse() || Part3InUse()); }

bool TIRS990ScheduleG::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    if (Part1InUse()) {
        TCalcSchedule* fundraisers = Dm990SchG->soSchGActivities;
        // Person-name checks apply only to rows whose IndivOrEntity column, trimmed, marks them as
        // a person.
        CheckPersonNameRows(errors, NForms->InputSchG1, fundraisers, u"Name"_s, u"SEdit1"_s,
                            u"Schedule G, Part 1, line 4, (i) Name of individual or entity"_s, -1,
                            [fundraisers](int row) {
                                return IsPerson(Cell(fundraisers, row, u"IndivOrEntity"_s).trimmed());
                            });
    }
    // When Part 3's page is not in use, none of its checks run.
    if (!Part3InUse())
        return errors.HasErrors();
    const TDm990SchG& g = *Dm990SchG;
    TQoformInfo* page = NForms->InputSchG3;
    // The names Part 3 sends as a person's, as GenPart3 writes them.
    const auto person = [&](const ICalcElement* kind, const char16_t* control, const QString& field,
                            const ICalcElement* name) {
        if (IsPerson(kind->Text()))
            errors.CheckPersonName(page, QString::fromUtf16(control), field, name->Text());
    };
    person(g.ceGameOpBusPers, u"SEdit16", u"Schedule G, Part 3, line 14, Name of the person with the books"_s,
           g.ceGameOpName);
    if (g.ceGameOp3rdPartyYN->AsBoolean())
        person(g.ceGameOp3rdBusPers, u"SEdit1", u"Schedule G, Part 3, line 15c, Name of the third party"_s,
               g.ceGameOp3rdName);
    person(g.ceGameMgrBusPers, u"SEdit6", u"Schedule G, Part 3, line 16, Name of the gaming manager"_s,
           g.ceGameMgrName);
    const auto fatal = [&](const char16_t* control, const QString& message) {
        errors.AddFatal(page, QString::fromUtf16(control), message);
    };
    const auto warning = [&](const char16_t* control, const QString& message) {
        errors.AddWarning(page, QString::fromUtf16(control), message);
    };
    // A value made only of whitespace counts as unanswered.
    const auto empty = [](const ICalcElement* e) { return e->Text().trimmed().isEmpty(); };

    QString invalid;
    // invalid receives the states that could not be recognized; this gives a warning only and does
    // not block the return.
    if (!AllStatesInFieldValid(g.ceGameMultiStates->Text(), invalid))
        warning(u"SEdit15", u"Could not recognize all states in list ("_s + invalid
                                + u") on Schedule G, Part 3, line 9"_s);
    if (empty(g.ceGameOrgLicensedYN))
        fatal(u"QoCheckBox3", u"You must check Yes or No on Schedule G, Part 3, line 9"_s);
    if (g.ceGameOrgLicensedYN->Text() == u"N" && NoteXmlText(TDm990SchG::NoLicenseKey).isEmpty())
        warning(u"SEdit51", u"Explanation has not been entered on Schedule G, Part 3, line 9b when line 9a is "
                            u"checked, \"No\""_s);
    if (empty(g.ceGameOrgLicRevokedYN))
        fatal(u"QoCheckBox1", u"You must check Yes or No on Schedule G, Part 3, line 10"_s);
    if (g.ceGameOrgLicRevokedYN->Text() == u"Y" && NoteXmlText(TDm990SchG::LicenseRevokedKey).isEmpty())
        warning(u"SEdit53", u"Explanation has not been entered on Schedule G, Part 3, line 10b when line 10a is "
                            u"checked, \"Yes\""_s);
    if (empty(g.ceGameOpNonMbrYN))
        fatal(u"QoCheckBox5", u"You must check Yes or No on Schedule G, Part 3, line 11"_s);
    if (empty(g.ceGameOrgAMbrOfYN))
        fatal(u"QoCheckBox7", u"You must check Yes or No on Schedule G, Part 3, line 12"_s);
    if (!AllHaveValues({g.ceGameOpAddr, g.ceGameOpCity, g.ceGameOpState, g.ceGameOpZip}))
        warning(u"SEdit17", u"Address is incomplete on Schedule G, Part 3, line 14"_s);
    if (empty(g.ceGameOp3rdPartyYN))
        fatal(u"QoCheckBox9", u"You must check Yes or No on Schedule G, Part 3, line 15a"_s);
    if (g.ceGameOp3rdPartyYN->AsBoolean()
        && !AllHaveValues({g.ceGameOpOrgAmt, g.ceGameOp3rdPartyAmt, g.ceGameOp3rdName, g.ceGameOp3rdAddr,
                           g.ceGameOp3rdCity, g.ceGameOp3rdState, g.ceGameOp3rdZip}))
        warning(u"SEdit18", u"You must fill in all values in Schedule G, Part 3, line 15b and 15c when line 15a is "
                            u"checked, \"Yes\""_s);
    // A listed manager with no services note gives a warning, because GenPart3 writes that note as
    // GamingManagerServicesProvTxt.
    if (!empty(g.ceGameMgrName) && NoteXmlText(TDm990SchG::ManagerServicesKey).isEmpty())
        warning(u"SEdit27", u"On Schedule G, Part 3, line 16, a gaming manager is listed but a description of "
                            u"services provided is not."_s);
    if (empty(g.ceGameRqqCharityDistYN))
        fatal(u"QoCheckBox13", u"You must check Yes or No on Schedule G, Part 3, line 17a"_s);
    if (g.ceGameRqqCharityDistYN->AsBoolean() && empty(g.ceGameRqqCharityDist))
        warning(u"SEdit28", u"Expected an answer on Schedule G, Part 3, line 17b when line 17a is answered "
                            u"\"Yes\""_s);
    return errors.HasErrors();
}

// Writes nothing when the note is absent.
void TIRS990ScheduleG::Add990Note(const QString& key, const QString& reference)
{
    if (HasNote(key))
        AddExplanation(reference, NoteXmlText(key));
}

// The parts are written in order 1, 2, 3, and the not-required explanations come after all of
// them.
void TIRS990ScheduleG::GenXML()
{
    if (Part1InUse())
        GenPart1();
    if (Part2InUse())
        GenPart2();
    if (Part3InUse())
        GenPart3();
    Add990Note(TDm990SchG::Part1NotRequiredKey, u"Schedule G, Part 1"_s);
    Add990Note(TDm990SchG::NotRequiredKey, u"Schedule G, Part 2"_s);
    Add990Note(TDm990SchG::Part3NotRequiredKey, u"Schedule G, Part 3"_s);
}

// Part 1: the solicitation methods, the professional fundraiser answer, one group per fundraiser
// row, DmNClc's totals, and the states where the organization is licensed.
void TIRS990ScheduleG::GenPart1()
{
    const TDm990SchG& g = *Dm990SchG;
    CheckYes(u"MailSolicitationsInd"_s, g.ceGActMailSol);
    CheckYes(u"EmailSolicitationsInd"_s, g.ceGActEMailSol);
    CheckYes(u"PhoneSolicitationsInd"_s, g.ceGActPhoneSol);
    CheckYes(u"InPersonSolicitationsInd"_s, g.ceGActInPersSol);
    CheckYes(u"SolicitationOfNonGovtGrantsInd"_s, g.ceGActNonGovGrant);
    CheckYes(u"SolicitationOfGovtGrantsInd"_s, g.ceGActGovGrant);
    CheckYes(u"SpecialFundraisingEventsInd"_s, g.ceGActSpeEvent);
    YesOrNo(u"AgrmtProfFundraisingActyInd"_s, g.ceGActAgreemnt);

    TCalcSchedule* t = g.soSchGActivities;
    const auto cell = [&](int row, QStringView column) { return g.Cell(t, row, column).trimmed(); };
    // Rows that fail HasValues over the name, activity and three amount columns add no group, so
    // blank rows of the table are skipped.
    for (int row = 0; row < t->RowCount(); ++row) {
        if (!HasValues(t, row, {u"Name"_s, u"Activity"_s, u"GrossRcpt"_s, u"AmtToCntr"_s, u"NetToOrg"_s}))
            continue;
        StartElement(u"FundraiserActivityInfoGrp"_s);
        // The IndivOrEntity column decides whether the name is written as a person's name or as a
        // business name.
        if (IsPerson(cell(row, u"IndivOrEntity")))
            AddPerson(u"PersonNm"_s, cell(row, u"Name"));
        else
            AddBusName(u"OrganizationBusinessName"_s, cell(row, u"Name"));
        AddAddress(u"USAddress"_s, cell(row, u"Address1"), cell(row, u"City"), cell(row, u"State"),
                   cell(row, u"Zip"));
        AddIt(u"ActivityTxt"_s, cell(row, u"Activity"));
        YesOrNo(u"FundraiserControlOfFundsInd"_s, cell(row, u"CtrlFunds"));
        AddIt(u"GrossReceiptsAmt"_s, cell(row, u"GrossRcpt"));
        AddIt(u"RetainedByContractorAmt"_s, cell(row, u"AmtToCntr"));
        AddIt(u"NetToOrganizationAmt"_s, cell(row, u"NetToOrg"));
        EndElement(u"FundraiserActivityInfoGrp"_s);
    }
    // The totals are taken from DmNClc rather than summed from the rows written above.
    const TDmNClc& n = *DmNClc;
    AddIt(u"TotalGrossReceiptsAmt"_s, n.ceTotGrossRcpt);
    AddIt(u"TotalRetainedByContractorsAmt"_s, n.ceTotAmtToCntr);
    AddIt(u"TotalNetToOrganizationAmt"_s, n.ceTotNetToOrg);
    // "All states" writes a single AllStatesCd and no list; otherwise each state that
    // MakeStateList extracts is written as its own element.
    if (g.ceGActAllStates->AsBoolean()) {
        AddIt(u"AllStatesCd"_s, u"All States"_s);
    } else {
        QStringList states;
        MakeStateList(states, g.ceGActLicStates->Text());
        for (const QString& state : states)
            AddIt(u"LicensedStatesCd"_s, state);
    }
}

// Part 2: the first two events are written by name, other events are written as the totals less
// those two, and then the totals and the summary.
void TIRS990ScheduleG::GenPart2()
{
    const TDm990SchG& g = *Dm990SchG;
    const TclcSchGEvents& e = *g.csSchGEvents;
    TCalcSchedule* t = g.soSchGEvents;
    StartElement(u"FundraisingEventInformationGrp"_s);

    // The other events' column is the totals less the two events named.
    const QStringList& columns = TclcSchGEvents::AmountColumns();
    const QString totals[] = {e.GetTotalReceipts(),      e.GetTotalCharitable(),   e.GetTotalRevenue(),
                              e.GetTotalCashPrizes(),    e.GetTotalNonCashPrizes(), e.GetTotalFacilityCosts(),
                              e.GetTotalFood(),          e.GetTotalEntertainment(), e.GetTotalOtherExpenses()};
    // Each entry starts at its total and has each named event's amount subtracted; e.g. receipts
    // of 10000 with events of 4000 and 2500 leave 3500.
    qint64 others[9];
    for (int i = 0; i < 9; ++i)
        others[i] = AmountOf(totals[i]);

    const QStringList eventTags = {u"GrossReceiptsEvent%1Amt"_s,     u"CharitableContriEvent%1Amt"_s,
                                   u"GrossRevenueEvent%1Amt"_s,      u"CashPrizesEvent%1Amt"_s,
                                   u"NonCashPrizesEvent%1Amt"_s,     u"RentFacilityCostsEvent%1Amt"_s,
                                   u"FoodAndBeverageEvent%1Amt"_s,   u"EntertainmentEvent%1Amt"_s,
                                   u"OtherDirectExpensesEvent%1Amt"_s};
    // Works for tables of 0 or 1 rows; only the first two rows are written by name.
    for (int row = 0; row < 2 && row < t->RowCount(); ++row) {
        AddIt(u"Event%1Nm"_s.arg(row + 1), g.Cell(t, row, u"Name").trimmed());
        for (int i = 0; i < 9; ++i) {
            const ICalcElement* cell = t->GetSchItem(row, columns[i]);
            others[i] -= cell->AsAmount();
            AddIt(eventTags[i].arg(row + 1), cell);
        }
    }
    // With two or fewer rows there are no other events, so their count and amounts are left out
    // even though others was computed.
    if (t->RowCount() > 2) {
        AddIt(u"OtherEventsTotalCnt"_s, QString::number(t->RowCount() - 2));
        const QString otherTags[] = {u"GrossReceiptsOtherEventsAmt"_s,   u"CharitableContriOtherEventsAmt"_s,
                                     u"GrossRevenueOtherEventsAmt"_s,    u"CashPrizesOtherEventsAmt"_s,
                                     u"NonCashPrizesOtherEventsAmt"_s,   u"RentFcltyCostsOtherEventsAmt"_s,
                                     u"FoodAndBeverageOtherEventsAmt"_s, u"EntertainmentOtherEventsAmt"_s,
                                     u"OthDirectExpnssOtherEventsAmt"_s};
        for (int i = 0; i < 9; ++i)
            AddIt(otherTags[i], QString::number(others[i]));
    }
    const QString totalTags[] = {u"GrossReceiptsTotalAmt"_s,         u"CharitableContributionsTotAmt"_s,
                                 u"GrossRevenueTotalEventsAmt"_s,    u"CashPrizesTotalEventsAmt"_s,
                                 u"NonCashPrizesTotalEventsAmt"_s,   u"RentFcltyCostsTotalEventsAmt"_s,
                                 u"FoodAndBeverageTotalEventsAmt"_s, u"EntertainmentTotalEventsAmt"_s,
                                 u"OthDirectExpnssTotalEventsAmt"_s};
    for (int i = 0; i < 9; ++i)
        AddIt(totalTags[i], totals[i]);
    // The expense and net income summaries come from DmNClc.
    AddIt(u"DirectExpenseSummaryEventsAmt"_s, DmNClc->ceGEVTotalExpense);
    AddIt(u"NetIncomeSummaryAmt"_s, DmNClc->ceGEVNetIncome);
    EndElement(u"FundraisingEventInformationGrp"_s);
}

// Part 3: the gaming amounts by game, the states, the license answers, the holder of the books,
// the third party, the manager and the charitable distribution.
void TIRS990ScheduleG::GenPart3()
{
    const TDm990SchG& g = *Dm990SchG;
    TCalcSchedule* t = g.soSchGGaming;
    // The page shows its three kinds of game as rows from its first turn; a
    // visit alone gives the return no gaming to report.
    bool played = false;
    // Stops at the first row that is not empty; if all rows are empty, no GamingInformationGrp is
    // written.
    for (int row = 0; row < t->RowCount() && !played; ++row)
        played = !t->EmptyRecord(row);
    if (played) {
        StartElement(u"GamingInformationGrp"_s);
        struct TGame {
            QString GrossRev, CashPrize, NoncashPrize, FacilityCost, OtherExp, VolunteerInd, VolunteerPct;
        };
        const TGame games[] = {
            {u"GrossRevenueBingoAmt"_s, u"CashPrizesBingoAmt"_s, u"NonCashPrizesBingoAmt"_s,
             u"RentFacilityCostsBingoAmt"_s, u"OtherDirectExpensesBingoAmt"_s, u"VolunteerLaborBingoInd"_s,
             u"VolunteerLaborBingoPct"_s},
            {u"GrossRevenuePullTabsAmt"_s, u"CashPrizesPullTabsAmt"_s, u"NonCashPrizesPullTabsAmt"_s,
             u"RentFacilityCostsPullTabsAmt"_s, u"OtherDirectExpensesPullTabsAmt"_s, u"VolunteerLaborPullTabsInd"_s,
             u"VolunteerLaborPullTabsPct"_s},
            {u"GrossRevenueOtherGamingAmt"_s, u"CashPrizesOtherGamingAmt"_s, u"NonCashPrizesOtherGamingAmt"_s,
             u"RentFcltyCostsOtherGamingAmt"_s, u"OthDirectExpnssOtherGamingAmt"_s,
             u"VolunteerLaborOtherGamingInd"_s, u"VolunteerLaborOtherGamingPct"_s}};
        // The row index chooses the game: 0 is bingo, 1 is pull tabs, 2 is other gaming; any rows
        // after the third are not written.
        for (int row = 0; row < 3 && row < t->RowCount(); ++row) {
            const TGame& game = games[row];
            const auto cell = [&](QStringView column) { return t->GetSchItem(row, column); };
            AddIt(game.GrossRev, cell(u"GrossRev"));
            AddIt(game.CashPrize, cell(u"CashPrize"));
            AddIt(game.NoncashPrize, cell(u"NoncashPrize"));
            AddIt(game.FacilityCost, cell(u"FacilityCost"));
            AddIt(game.OtherExp, cell(u"OtherExp"));
            const QString volunteer = cell(u"VolLaborPct")->Text().trimmed();
            // The volunteer indicator is Yes exactly when a volunteer percentage was entered.
            YesOrNo(game.VolunteerInd, !volunteer.isEmpty());
            AddRatio(game.VolunteerPct, volunteer, 5, true, true);
        }
        AddIt(u"GrossRevenueTotalGamingAmt"_s, g.ceTotGrossRev);
        AddIt(u"CashPrizesTotalGamingAmt"_s, g.ceTotCashPrize);
        AddIt(u"NonCashPrizesTotalGamingAmt"_s, g.ceTotNoncashPrize);
        AddIt(u"RentFcltyCostsTotalGamingAmt"_s, g.ceTotFacilityCost);
        AddIt(u"OthDirectExpnssTotalGamingAmt"_s, g.ceTotOtherExp);
        AddIt(u"DirectExpenseSummaryGamingAmt"_s, g.ceDirExpSum);
        AddIt(u"NetGamingIncomeSummaryAmt"_s, g.ceNetGamingIncSum);
        EndElement(u"GamingInformationGrp"_s);
    }

    // "N" writes the single state and "Y" writes the parsed list; any other text, including blank,
    // writes no state.
    const QString multi = g.ceGameHasMultiStates->Text();
    if (multi == u"N") {
        AddIt(u"StatesWhereGamingConductedCd"_s, g.ceGameSingleState);
    } else if (multi == u"Y") {
        QStringList states;
        MakeStateList(states, g.ceGameMultiStates->Text());
        for (const QString& state : states)
            AddIt(u"StatesWhereGamingConductedCd"_s, state);
    }
    YesOrNo(u"LicensedInd"_s, g.ceGameOrgLicensedYN);
    if (g.ceGameOrgLicensedYN->Text() == u"N")
        AddIt(u"ExplanationIfNoTxt"_s, NoteXmlText(TDm990SchG::NoLicenseKey));
    YesOrNo(u"LicenseSuspendedEtcInd"_s, g.ceGameOrgLicRevokedYN);
    if (g.ceGameOrgLicRevokedYN->AsBoolean())
        AddIt(u"ExplanationIfYesTxt"_s, NoteXmlText(TDm990SchG::LicenseRevokedKey));
    YesOrNo(u"GamingWithNonmembersInd"_s, g.ceGameOpNonMbrYN);
    YesOrNo(u"MemberOfOtherEntityInd"_s, g.ceGameOrgAMbrOfYN);
    AddRatio(u"GamingOwnFacilityPct"_s, g.ceGamePctOpInFac, 5, true, true);
    AddRatio(u"GamingOtherFacilityPct"_s, g.ceGamePctOpOutFac, 5, true, true);

    // The kind field decides whether the name is written as a person or as a business; the name is
    // written either way.
    if (IsPerson(g.ceGameOpBusPers->Text()))
        AddPerson(u"IndividualWithBooksNm"_s, g.ceGameOpName);
    else
        AddBusName(u"PersonsWithBooksName"_s, g.ceGameOpName);
    AddAddress(u"PersonsWithBooksUSAddress"_s, g.ceGameOpAddr, g.ceGameOpCity, g.ceGameOpState, g.ceGameOpZip);

    YesOrNo(u"CntrctWith3rdPrtyForGameRevInd"_s, g.ceGameOp3rdPartyYN);
    if (g.ceGameOp3rdPartyYN->AsBoolean()) {
        AddIt(u"GamingRevenueReceivedByOrgAmt"_s, g.ceGameOpOrgAmt);
        AddIt(u"GamingRevenueRtnBy3PrtyAmt"_s, g.ceGameOp3rdPartyAmt);
        if (IsPerson(g.ceGameOp3rdBusPers->Text()))
            AddPerson(u"ThirdPartyPersonNm"_s, g.ceGameOp3rdName);
        else
            AddBusName(u"ThirdPartyBusinessName"_s, g.ceGameOp3rdName);
        AddAddress(u"ThirdPartyUSAddress"_s, g.ceGameOp3rdAddr, g.ceGameOp3rdCity, g.ceGameOp3rdState,
                   g.ceGameOp3rdZip);
    }

    if (IsPerson(g.ceGameMgrBusPers->Text()))
        AddPerson(u"GamingManagerPersonNm"_s, g.ceGameMgrName);
    else
        AddBusName(u"GamingManagerBusinessName"_s, g.ceGameMgrName);
    AddIt(u"GamingManagerCompensationAmt"_s, g.ceGameMgrComp);
    AddIt(u"GamingManagerServicesProvTxt"_s, NoteXmlText(TDm990SchG::ManagerServicesKey));
    // The manager type is compared to exact strings, so at most one of the three indicators is
    // true, and an unknown type makes all three false.
    const QString type = g.ceGameMgrType->Text();
    CheckYes(u"GamingManagerIsDirectorOfcrInd"_s, type == u"DirectorOfficer");
    CheckYes(u"GamingManagerIsEmployeeInd"_s, type == u"Employee");
    CheckYes(u"GamingManagerIsIndCntrctInd"_s, type == u"IndependentContractor");

    YesOrNo(u"CharitableDistributionRqrInd"_s, g.ceGameRqqCharityDistYN);
    if (g.ceGameRqqCharityDistYN->AsBoolean())
        AddIt(u"DistributedAmt"_s, g.ceGameRqqCharityDist);
}
