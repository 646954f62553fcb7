#include "modules/writers/AllWritersFill_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/print/NSuppSchO.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"
#include "modules/exempt/schedules/Dm990SchBCalc.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"
#include "modules/exempt/schedules/Dm990SchDCalc.h"
#include "modules/exempt/schedules/Dm990SchFCalc.h"
#include "modules/exempt/schedules/Dm990SchGCalc.h"
#include "modules/exempt/schedules/Dm990SchICalc.h"
#include "modules/exempt/schedules/Dm990SchLCalc.h"
#include "modules/exempt/schedules/Dm990SchMCalc.h"
#include "modules/exempt/schedules/Dm990SchNCalc.h"

using namespace Qt::StringLiterals;

namespace allwriters {

namespace {

// A note of the key, explained.
void AddExplained(TCalcSchedule* notes, const QString& group, const QString& key)
{
    AddNote(notes, {group, key, key, u"Explained for "_s + key});
}

// The table's rows up to count, each a copy of its first.
void RowsLikeTheFirst(TCalcSchedule* table, int count)
{
    if (!table || table->RowCount() == 0)
        return;
    while (table->RowCount() < count)
        table->AddRow();
    const TColumnList& def = table->Def();
    for (int row = 1; row < table->RowCount(); ++row)
        for (int c = 0; c < def.Count(); ++c)
            if (!def.Columns()[size_t(c)]->IsNested())
                table->GetSchItem(row, c)->SetText(table->GetSchItem(0, c)->Text());
}

// The explanations the 990, the 990-EZ and their schedules call for, each
// under the key its page keeps it by.
void FillNotes()
{
    TCalcSchedule* notes = DmFed ? DmFed->soNotes : nullptr;
    for (const char16_t* key :
         {u"Purpose", u"ActivityNotReported", u"psaChanges", u"ReasonNo990T", u"No720Filed", u"ReasonNo720",
          u"Officer Relationship", u"Delegate Mgt", u"Change Org Docs", u"Material Diversion", u"Members And SH",
          u"Elect Gov Body", u"Member Approval", u"Gov Body Docs", u"Committee Docs", u"Mailing Addresses",
          u"Affiliate Policy", u"Review Process", u"Conflict Policy", u"Compensation Review", u"PublicDocsOth",
          u"PublicDocs", u"ReconcilChanges", u"AcctMethChange", u"OversightProcess", u"AuditProcess"})
        AddExplained(notes, u"990Stmts"_s, QString::fromUtf16(key));
    for (const char16_t* key :
         {u"SchAFactsAndCircum", u"A4InGovDocs", u"A4NoStatus", u"A4QualC4", u"A4SuppExcl", u"A4Ultimate",
          u"A4FrgnNonC3", u"A4CtrlByDisqual", u"A4DisqualInSupp", u"A4DisqualBenefits", u"A4HoldingRule",
          u"A4Contrib", u"A4PowerToAppoint", u"A4OperateForBene", u"A4DirectorsOnSupp", u"A4OffOnSuppOrg",
          u"A4VoiceInInvest", u"A4ExemptPurpose", u"A4RealSuppOrg", u"A4PowerToAppoint2", u"A4ExerciseDirection",
          u"A5Blockage", u"A5ReasonableCause"})
        AddExplained(notes, u"SchA"_s, QString::fromUtf16(key));
    for (const QString& key : {SchCNotes::CampaignActivities, SchCNotes::CorrectionsMade, SchCNotes::NotAllYears,
                               SchCNotes::InfluenceOther})
        AddExplained(notes, u"SchC"_s, key);
    for (const char16_t* key :
         {u"SchDEscrow", u"SchDOthLiabInfo", u"SchDConservation", u"SchDFootnoteReArt", u"SchDCollections",
          u"SchDTrustee", u"SchDEndowment", u"SchDNotOnRevenue", u"SchDNotOnFinan", u"SchDNotOnFuncExp",
          u"SchDNotOnFinan2", u"SchDAdditionalInfo"})
        AddExplained(notes, u"SchD"_s, QString::fromUtf16(key));
    for (const QString& key : {TDm990SchF::NotRequiredKey, TDm990SchF::ProceduresKey, TDm990SchF::PartIAcctMethKey,
                               TDm990SchF::PartIIAcctMethKey, TDm990SchF::PartIIIAcctMethKey})
        AddExplained(notes, TDm990SchF::NotesGroup, key);
    for (const QString& key : {TDm990SchG::Part1NotRequiredKey, TDm990SchG::NotRequiredKey,
                               TDm990SchG::Part3NotRequiredKey, TDm990SchG::NoLicenseKey,
                               TDm990SchG::LicenseRevokedKey, TDm990SchG::ManagerServicesKey})
        AddExplained(notes, TDm990SchG::NotesGroup, key);
    for (const QString& key : {TDm990SchI::NotRequiredKey, TDm990SchI::ProceduresKey})
        AddExplained(notes, u"SchI"_s, key);
    for (const QString& key : {TDm990SchM::HoldFor3YearsKey, TDm990SchM::Hired3pKey, TDm990SchM::ZeroAmountKey})
        AddExplained(notes, u"SchM"_s, key);
    // Schedule L's transactions keep their descriptions in notes of their rows.
    if (Dm990SchL)
        for (TCalcSchedule* table : {Dm990SchL->soSchLExcessBenTrans, Dm990SchL->soSchLBusTransIntPrsn})
            for (int row = 0; table && row < table->RowCount(); ++row)
                AddExplained(TDm990SchL::RowNotes(table, row), QString(), TDm990SchL::DescriptionKey);
}

}  // namespace

// The 990's and its schedules' answers that are choices of a list, kinds
// of person and records of a kind, which no value of the fill makes; each
// changes with the fill and the year so that every choice is made in some
// run. The explanations are kept in most runs, and left out in some so
// that the lines written without them are written too.
void FillExempt(const TFill& fill, int year)
{
    const int way = FillWay(fill);
    const int turn = way + year;
    const QString person = PERSON_NAME(), business = BUS_NAME();
    const QString kind = turn % 2 ? person : business, otherKind = turn % 2 ? business : person;

    const bool explained = turn % 3 != 0;
    if (explained)
        FillNotes();
    // A PDF the preparer attaches to the 990.
    if (DmFed && DmFed->soPDFFiles && DmFed->soPDFFiles->RowCount() > 0 && turn % 2) {
        SetCell(DmFed->soPDFFiles, 0, u"Prog", u"990"_s);
        SetCell(DmFed->soPDFFiles, 0, u"FileName", u"/home/preparer/returns/Harbor Marine.pdf"_s);
    }

    if (TDmNClc* n = DmNClc) {
        static const char16_t* const methods[] = {u"C", u"A", u"O"};
        static const char16_t* const bases[] = {u"sep", u"con", u"both"};
        n->ceGenMeth->SetText(QString::fromUtf16(methods[turn % 3]));
        n->cefsIssuedBasis->SetText(QString::fromUtf16(bases[turn % 3]));
        n->cefsIssuedBasis2->SetText(QString::fromUtf16(bases[(turn + 1) % 3]));
        // The boxes whose names read as an address and a name to the fill.
        n->ceGenAddrChg->SetText(way == 1 ? u"Y"_s : u"N"_s);
        n->ceGenNameChg->SetText(way == 1 && year % 2 ? u"Y"_s : u"N"_s);
        // More program services than the three of their own lines, more
        // other expenses than the four of theirs.
        RowsLikeTheFirst(n->sopsaExemptPurpose, 5);
        RowsLikeTheFirst(n->soOthExp, 6);
        // Amounts where the answers' fill gives the balance sheet's other
        // liabilities a "Y": Schedule D Part X totals them.
        for (int row = 0; row < n->soOthLiab->RowCount(); ++row)
            SetCell(n->soOthLiab, row, u"Amount", u"1250"_s);
        n->ceGenStateOrCountry->SetText(fill.Foreign ? u"Country"_s : u"State"_s);
        // A group return that leaves some affiliates out lists them.
        if (way == 1 && year % 2)
            n->ceGenAffilIncl->SetText(u"N"_s);
        // The 990-EZ's Part III takes the mission statement where one is written.
        n->ceEZUseMissionStmt->SetText(explained && turn % 2 ? u"Y"_s : u"N"_s);
        // Part VII's people and contractors persons and businesses, each
        // kind in every run.
        for (TCalcSchedule* people : {n->soEmpComp, n->soContractor})
            for (int row = 0; row < people->RowCount(); ++row)
                SetCell(people, row, u"TypeOfName", row % 2 ? kind : otherKind);
        // Part V: unrelated income with no 990-T filed, or indoor tanning
        // with no Form 720, which Schedule O explains where a note does.
        if (way == 1) {
            if (year % 2)
                n->ceifFiled990ThisYear->SetText(u"N"_s);
            else
                n->ce990IndoorTan720->SetText(u"N"_s);
        }
        // The states a copy of the return is filed with.
        n->ce5States->SetText(turn % 2 ? u"ME, NH"_s : u"ME"_s);
        // No employee or contractor over $100,000 in some years.
        if (turn % 4 == 3) {
            n->soKeyEmpEZ->Clear();
            n->soContractor->Clear();
        }
    }

    // Schedule A: the type 3 functionally integrated organization's test.
    if (TDm990SchA* a = DmSchA()) {
        static const char16_t* const tests[] = {u"A", u"B", u"C"};
        a->ceA4IntegTest->SetText(QString::fromUtf16(tests[turn % 3]));
        // The reason the organization is not a private foundation, a choice
        // of the page's list (its own runs take each in turn).
        static const char16_t* const reasons[] = {u"Church", u"School",   u"Hospital",   u"Research",
                                                  u"College", u"Govt",    u"Support",    u"Trust",
                                                  u"AgResearch", u"Charity", u"Safety"};
        a->ceSchANonPriv->SetText(QString::fromUtf16(reasons[(3 * way + year) % 11]));
        // Boxes whose names read as percentages to the fill; the 1970
        // qualifier answers no more of Part V.
        a->ceA2TenPctTestStopCurYr->SetText(way == 1 ? u"Y"_s : u"N"_s);
        a->ceA2TenPctTestStopPriorYr->SetText(way == 1 ? u"Y"_s : u"N"_s);
        if (way == 1 && year % 2)
            a->ceA51970Qualifier->SetText(u"N"_s);
    }

    // Schedule B's contributors of each kind, their gifts of each kind.
    if (TDm990SchB* b = Dm990SchB) {
        TCalcSchedule* donors = b->soSchBDonors;
        const QString kinds[] = {person, business, u"Pd. 527(j)(1)"_s, u"Anonymous"_s};
        static const char16_t* const gifts[] = {u"Person", u"Payroll", u"NonCash"};
        for (int row = 0; row < donors->RowCount(); ++row) {
            SetCell(donors, row, u"TypeOfName", kinds[(turn + row) % 4]);
            SetCell(donors, row, u"Type", QString::fromUtf16(gifts[(turn + row) % 3]));
            SetCell(donors, row, u"TransfereeType", row % 2 ? kind : otherKind);
            SetCell(donors, row, u"Cont", u"1250"_s);
        }
        // A contributor and a transferee abroad where the schedule is filed.
        if (way == 1 && year % 2) {
            SetCell(donors, 1, u"State", QString());
            SetCell(donors, 1, u"Country", u"CA"_s);
            SetCell(donors, 0, u"TransfereeState", QString());
            SetCell(donors, 0, u"TransfereeCountry", u"CA"_s);
        }
    }

    // Schedule C Part II-A: an election under section 501(h) in force.
    if (Dm990SchC && DmNClc && way == 0) {
        DmNClc->cersLobby->SetText(u"Y"_s);
        Dm990SchC->ceC2501hRevoked->SetText(u"N"_s);
        Dm990SchC->ceC2aLimitContrlProv->SetText(year % 2 ? u"Y"_s : u"N"_s);
    }
    if (Dm990SchC && way == 1 && year % 2)
        Dm990SchC->ceC2501hRevoked->SetText(u"N"_s);
    // A member of the affiliated group abroad, its province and postal code
    // in their own fields.
    if (Dm990SchC && way == 1) {
        TCalcSchedule* affiliates = Dm990SchC->soSchCAffil;
        SetCell(affiliates, 1, u"State", QString());
        SetCell(affiliates, 1, u"Zip", QString());
        SetCell(affiliates, 1, u"Province", u"ON"_s);
        SetCell(affiliates, 1, u"Country", u"CA"_s);
        SetCell(affiliates, 1, u"ForZip", u"K1A 0B1"_s);
    }

    // Schedule D's investments valued at cost or at market.
    if (TDm990SchD* d = Dm990SchD) {
        const QString method = turn % 2 ? u"M"_s : u"C"_s, other = turn % 2 ? u"C"_s : u"M"_s;
        d->ceD7FinDerivMthdVal->SetText(method);
        d->ceD7HldEqtyIntMthdVal->SetText(other);
        for (TCalcSchedule* table : {d->soSchDInvestment, d->soSchDInvProgRel})
            for (int row = 0; row < table->RowCount(); ++row)
                SetCell(table, row, u"Method", row % 2 ? method : other);
    }

    // Schedules F and I: grants to organizations and to individuals.
    if (TDm990SchF* f = Dm990SchF) {
        static const char16_t* const recipients[] = {u"TaxExempt", u"Organization", u"Individual"};
        for (int row = 0; row < f->soSchFp2Grants->RowCount(); ++row)
            SetCell(f->soSchFp2Grants, row, u"SourceCbox", QString::fromUtf16(recipients[(turn + row) % 3]));
    }
    if (TDm990SchI* i = Dm990SchI) {
        static const char16_t* const recipients[] = {u"Government", u"Organization", u"Individual"};
        for (int row = 0; row < i->soSchIGrants->RowCount(); ++row)
            SetCell(i->soSchIGrants, row, u"SourceCbox", QString::fromUtf16(recipients[(turn + row) % 3]));
        SetCell(i->soSchIGrants, 0, u"IRCcode", turn % 2 ? u"501(c)(3)"_s : u"501(c)(4)"_s);
    }

    // Schedule G: more events than the two of their own columns, the
    // games played, the states, and who runs the gaming.
    if (TDm990SchG* g = Dm990SchG) {
        // The events' amounts, which the answers' fill leaves a "Y".
        for (int row = 0; row < g->soSchGEvents->RowCount(); ++row) {
            for (const QString& column : TclcSchGEvents::AmountColumns())
                SetCell(g->soSchGEvents, row, column, u"1250"_s);
            SetCell(g->soSchGEvents, row, u"Charitable", u"500"_s);
            SetCell(g->soSchGEvents, row, u"Revenue", u"750"_s);
        }
        RowsLikeTheFirst(g->soSchGEvents, 3 + turn % 2);
        RowsLikeTheFirst(g->soSchGGaming, 3);
        // Boxes whose names read as an e-mail address and a phone number.
        g->ceGActEMailSol->SetText(way == 1 ? u"Y"_s : u"N"_s);
        g->ceGActPhoneSol->SetText(way == 1 && year % 2 ? u"Y"_s : u"N"_s);
        for (int row = 0; row < g->soSchGActivities->RowCount(); ++row)
            SetCell(g->soSchGActivities, row, u"IndivOrEntity", row % 2 ? kind : otherKind);
        g->ceGameHasMultiStates->SetText(turn % 2 ? u"Y"_s : u"N"_s);
        g->ceGameMultiStates->SetText(u"ME, NH"_s);
        g->ceGameSingleState->SetText(u"ME"_s);
        g->ceGActLicStates->SetText(u"ME, VT"_s);
        if (way != 2)
            g->ceGActAllStates->SetText(turn % 2 ? u"N"_s : u"Y"_s);
        g->ceGameOpBusPers->SetText(kind);
        g->ceGameOp3rdBusPers->SetText(otherKind);
        g->ceGameMgrBusPers->SetText(kind);
        static const char16_t* const managers[] = {u"DirectorOfficer", u"Employee", u"IndependentContractor"};
        g->ceGameMgrType->SetText(QString::fromUtf16(managers[turn % 3]));
        if (way != 2) {
            g->ceGameOrgLicensedYN->SetText(turn % 2 ? u"N"_s : u"Y"_s);
            g->ceGameOrgLicRevokedYN->SetText(turn % 2 ? u"N"_s : u"Y"_s);
        }
    }

    // Schedule L: loans each way; the interested persons of each part
    // persons and businesses.
    if (TDm990SchL* l = Dm990SchL) {
        for (int row = 0; row < l->soSchLLoanToFrIntPrsn->RowCount(); ++row)
            SetCell(l->soSchLLoanToFrIntPrsn, row, u"LoanToFromOrg", (turn + row) % 2 ? u"T"_s : u"F"_s);
        for (TCalcSchedule* table : {l->soSchLExcessBenTrans, l->soSchLLoanToFrIntPrsn, l->soSchLGrantAsstIntPrsn,
                                     l->soSchLBusTransIntPrsn})
            for (int row = 0; table && row < table->RowCount(); ++row)
                SetCell(table, row, u"TypeOfName", row % 2 ? kind : otherKind);
    }

    // Schedule M: every line of the form.
    if (TDm990SchM* m = Dm990SchM) {
        m->CreateAllLines();
        for (int row = 0; row < m->soSchM->RowCount(); ++row) {
            SetCell(m->soSchM, row, u"NumItems", u"3"_s);
            SetCell(m->soSchM, row, u"Amount", u"1250"_s);
            SetCell(m->soSchM, row, u"Method", u"Appraisal"_s);
        }
    }

    // Schedule N's rows go to Part I or Part II by their disposition, to a
    // business or a person.
    if (Dm990SchN)
        for (int r = 0; r < Dm990SchN->soSchN->RowCount(); ++r) {
            Dm990SchN->soSchN->GetSchItem(r, u"Disposition")->SetText(r % 2 ? TDm990SchN::Significant
                                                                             : TDm990SchN::Total);
            SetCell(Dm990SchN->soSchN, r, u"BusOrIndiv", (turn + r / 2) % 2 ? person : business);
        }
    // The e-file menu's own steps before it writes: the return figured
    // again, and the Schedule O parts the 990-EZ points to.
    if (DmNClc) {
        DmNClc->CalcSimpleSchedules(nullptr);
        DmNClc->RecalcAll();
        // The events' totals, as the events' page figures them after an entry.
        if (Dm990SchG)
            Dm990SchG->CalculateAllSchedules(*DmNClc, Dm990SchG->csSchGEvents);
        SetSchOFromEZ();
    }
}

}  // namespace allwriters
