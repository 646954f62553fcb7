#include "modules/exempt/efile/XmlSchC.h"

#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/efile/Xml990Common.h"
#include "modules/exempt/efile/XmlModuleReads.h"
#include "modules/exempt/module/NDescriptors.h"
#include "modules/exempt/schedules/Dm990SchCCalc.h"

using namespace Qt::StringLiterals;

namespace {

using XmlModule::Page;

using XmlModule::Status;

// True when nothing was entered. An unanswered Yes/No question therefore counts as missing. The
// element must not be null.
bool NoText(const ICalcElement* element) { return element->Text().isEmpty(); }

// Each helper returns false when no Schedule C module exists, so callers can test for a part
// without a separate null check.
bool Part1() { return Dm990SchC && Dm990SchC->InputSchC1GetInUse(); }
bool Part2() { return Dm990SchC && Dm990SchC->InputSchC2GetInUse(); }
bool Part3() { return Dm990SchC && Dm990SchC->InputSchC3GetInUse(); }

// The unanswered Part II-B questions without the election, each a fatal
// error on the Part 2 page.
struct TPart2BQuestion {
    // This is a member pointer rather than an element, so the table can be built once without a
    // module instance. It is applied later as c.*q.Element.
    TCalcElement* TDm990SchC::*Element;
    // The control on the Part 2 page that the error is attached to.
    const char16_t* Control;
    // The form line named in the error message.
    const char16_t* Line;
};
// Errors are added in the order of this table, and the checks test expects that same order, from
// 1a through 2d.
const TPart2BQuestion Part2BQuestions[] = {
    {&TDm990SchC::ceC2bInfluThruVolYN, u"QoCheckBox2", u"1a"},
    {&TDm990SchC::ceC2bInfluThruPdStaffYN, u"QoCheckBox4", u"1b"},
    {&TDm990SchC::ceC2bInfluThruMediaYN, u"QoCheckBox7", u"1c"},
    {&TDm990SchC::ceC2bInfluThruMailYN, u"QoCheckBox9", u"1d"},
    {&TDm990SchC::ceC2bInfluThruPublcatnYN, u"QoCheckBox11", u"1e"},
    {&TDm990SchC::ceC2bInfluThruGrantYN, u"QoCheckBox13", u"1f"},
    {&TDm990SchC::ceC2bInfluThruDirContYN, u"QoCheckBox17", u"1g"},
    {&TDm990SchC::ceC2bInfluThruRalliesYN, u"QoCheckBox19", u"1h"},
    {&TDm990SchC::ceC2bInfluThruOtherYN, u"QoCheckBox21", u"1i"},
    {&TDm990SchC::ceC2bActvtyNotDescYN, u"QoCheckBox23", u"2a"},
    {&TDm990SchC::ceC2bIncur4912TxFile4720YN, u"QoCheckBox25", u"2d"},
};

}  // namespace

// ---------------------------------------------------------------- IRS990ScheduleC

bool TIRS990ScheduleC::Needed() { return Part1() || Part2() || Part3(); }

// Returns the state of the shared error object once the checks below have added to it.
bool TIRS990ScheduleC::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    // Without the module there is nothing to check.
    if (!Dm990SchC)
        return errors.HasErrors();
    TDm990SchC& c = *Dm990SchC;
    const QString status = Status();

    if (Part1()) {
        const QString screen = u"Schedule C, Part 1 screen"_s;
        TQoformInfo* page = Page(&TNDescriptors::InputSchC1);
        if (status == u"501(c)(3)") {
            if (NoText(c.ceC1bFile4720ThisYrYN))
                errors.MissingCtrl(page, u"QoCheckBox17"_s, u"Part 1-B, line 3"_s);
            if (NoText(c.ceC1bCorrectionMadeYN))
                errors.MissingCtrl(page, u"QoCheckBox1"_s, u"Part 1-B, line 4"_s);
            // Files the lines gathered by MissingCtrl under the screen name. The test strips that
            // suffix again.
            errors.AddMissing(screen);
        } else if (status.startsWith(u"501(c)")) {
            if (NoText(c.ceC1cFile1120PolThisYrYN))
                errors.MissingCtrl(page, u"QoCheckBox3"_s, u"Part 1-C, line 4"_s);
            errors.AddMissing(screen);
            // Every row of the section 527 list is checked. The address rule needs all four
            // columns, but the amount warning fires only when both amounts are empty. A row with a
            // full address and no amounts gives one warning, and a row without a Zip gives one
            // fatal error.
            TCalcSchedule* orgs = c.soSchC527PolOrgPaymt;
            for (int row = 0; row < orgs->RowCount(); ++row) {
                const QString name = Cell(orgs, row, u"Name"_s);
                if (!AllHaveValues(orgs, row, {u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s}))
                    errors.AddFatal(page, u"SEdit8"_s,
                                    u"Complete address is required for "_s + name +
                                        u" on Schedule C, Part 1-C, line 5"_s);
                if (!HasValues(orgs, row, {u"AmtPdFilingOrg"_s, u"AmtPd2SepOrg"_s}))
                    errors.AddWarning(page, u"SEdit8"_s,
                                      u"No amounts have been entered for "_s + name +
                                          u" on Schedule C, Part 1-C, line 5"_s);
            }
        }
    }

    if (Part2()) {
        TQoformInfo* page = Page(&TNDescriptors::InputSchC2);
        if (c.Making501hElection()) {
            if (NoText(c.ceC2aFile4720Rep4911YN))
                errors.MissingCtrl(page, u"QoCheckBox14"_s, u"Part II-A, line 1j"_s);
            errors.AddMissing(u"Schedule C, Part 2 screen"_s);
        } else {
            // Up to eleven fatal errors. If 1a is answered, ten remain, for 1b through 2d.
            for (const TPart2BQuestion& q : Part2BQuestions)
                if (NoText(c.*q.Element))
                    errors.AddFatal(page, QString::fromUtf16(q.Control),
                                    u"Schedule C, Part II-B, line "_s + QString::fromUtf16(q.Line) +
                                        u", col A must have an answer checked"_s);
        }
    }

    if (Part3()) {
        TQoformInfo* page = Page(&TNDescriptors::InputSchC3);
        // The same pattern as the Part II-B table, but built as a local tuple array because it
        // reads the elements straight from `c`.
        const std::tuple<TCalcElement*, const char16_t*, const char16_t*> questions[] = {
            {c.ceC3AllRecvdNondedudctYN, u"QoCheckBox14", u"1"},
            {c.ceC3OnlyInHouseLobbyExYN, u"QoCheckBox1", u"2"},
            {c.ceC3CarryOverExpendPrYrYN, u"QoCheckBox3", u"3"},
        };
        for (const auto& [element, control, line] : questions)
            if (NoText(element))
                errors.AddFatal(page, QString::fromUtf16(control),
                                u"Schedule C, Part III-A, line "_s + QString::fromUtf16(line) +
                                    u" must have an answer checked"_s);
    }
    return errors.HasErrors();
}

// Writes one element per row of the section 527 list without skipping blank rows, unlike the
// affiliate rows. It reads Dm990SchC directly, so the module must exist. GenXML calls it only for
// a Part I-C status.
void TIRS990ScheduleC::Gen527Orgs(const QString& elementName)
{
    TCalcSchedule* orgs = Dm990SchC->soSchC527PolOrgPaymt;
    for (int row = 0; row < orgs->RowCount(); ++row) {
        // Binds the row so that each column read below needs only the column name.
        const auto cell = [orgs, row](const char16_t* column) { return Cell(orgs, row, QString::fromUtf16(column)); };
        StartElement(elementName);
        AddBusName(u"OrganizationBusinessName"_s, cell(u"Name"));
        AddAddress(u"USAddress"_s, cell(u"Address"), cell(u"City"), cell(u"State"), cell(u"Zip"));
        AddEIN(u"EIN"_s, cell(u"EIN"));
        AddIt(u"PaidInternalFundsAmt"_s, cell(u"AmtPdFilingOrg"));
        AddIt(u"ContributionsRcvdDlvrAmt"_s, cell(u"AmtPd2SepOrg"));
        EndElement(elementName);
    }
}

// Elements are written in the order of the calls, and the election test checks that order through
// the list of child names. That test also expects empty entries such as VolunteerHoursCnt to be
// absent.
void TIRS990ScheduleC::GenXML()
{
    TDm990SchC& c = *Dm990SchC;
    const QString status = Status();

    if (Part1()) {
        AddIt(u"PoliticalExpendituresAmt"_s, c.ceC1aPoliticalExp);
        AddIt(u"VolunteerHoursCnt"_s, c.ceC1aVolunteerHrs);
        // The same status split as CheckForErrors: I-B for exactly 501(c)(3), I-C for any other
        // 501(c) status, and only the Part I-A amounts for the rest.
        if (status == u"501(c)(3)") {
            AddIt(u"Section4955OrganizationTaxAmt"_s, c.ceC1bAmtExciseTaxOrg);
            AddIt(u"Section4955ManagersTaxAmt"_s, c.ceC1bAmtExciseTaxOrgMgr);
            YesOrNo(u"Form4720FiledSection4955TaxInd"_s, c.ceC1bFile4720ThisYrYN);
            YesOrNo(u"CorrectionMadeInd"_s, c.ceC1bCorrectionMadeYN);
        } else if (status.startsWith(u"501(c)")) {
            AddIt(u"Expended527ActivitiesAmt"_s, c.ceC1cAmtDirctlyExpended);
            AddIt(u"InternalFundsContributedAmt"_s, c.ceC1cAmtOrgInternalFunds);
            AddIt(u"TotalExemptFunctionExpendAmt"_s, c.ceC1cAmtOrgFundsTot);
            YesOrNo(u"Form1120POLFiledInd"_s, c.ceC1cFile1120PolThisYrYN);
            Gen527Orgs(u"Section527PoliticalOrgGrp"_s);
        }
    }

    if (Part2()) {
        if (c.Making501hElection()) {
            // Adds the document IDs of the affiliated group schedule sections as references. The
            // election test looks for referenceDocumentId.
            AddRefDocID(GetAllScheduleDocIDs(u"AffiliatedGroupSchedule"_s));
            CheckYes(u"OrganizationBelongsAffltGrpInd"_s, c.ceC2aBilOrgBlongAfilGrp);
            CheckYes(u"LimitedControlProvisionsAppInd"_s, c.ceC2aLimitContrlProv);
            // Each entry holds a group element name, the filing organization's amount and the
            // affiliated group's amount for the same line.
            const std::tuple<const char16_t*, TCalcElement*, TCalcElement*> lines[] = {
                {u"TotalGrassrootsLobbyingGrp", c.ceC2aFilingOrgGrassRtLobby, c.ceC2aAfilGrpGrassRtLobby},
                {u"TotalDirectLobbyingGrp", c.ceC2aFilingOrgDirectLobby, c.ceC2aAfilGrpDirectLobby},
                {u"TotalLobbyingExpendGrp", c.ceC2aFilingOrgLobTot, c.ceC2aAfilGrpLobTot},
                {u"OtherExemptPurposeExpendGrp", c.ceC2aFilingOrgOthrExmpt, c.ceC2aAfilGrpOthrExmpt},
                {u"TotalExemptPurposeExpendGrp", c.ceC2aFilingOrgExmptTot, c.ceC2aAfilGrpExmptTot},
                {u"LobbyingNontaxableAmountGrp", c.ceC2aFilingOrgNonTxTot, c.ceC2aAfilGrpNonTxTot},
                {u"GrassrootsNontaxableGrp", c.ceC2aFilingOrgGrRtTot, c.ceC2aAfilGrpGrRtTot},
                {u"TotLbbyngGrassrootMnsNonTxGrp", c.ceC2aFilingOrgCalc1, c.ceC2aAfilGrpCalc1},
                {u"TotLbbyExpendMnsLbbyngNonTxGrp", c.ceC2aFilingOrgCalc2, c.ceC2aAfilGrpCalc2},
            };
            for (const auto& [group, filing, affiliated] : lines) {
                // A line is left out when both amounts are zero. In the election test no direct
                // lobbying is entered, so TotalDirectLobbyingGrp is missing.
                if (filing->AsAmount() == 0 && affiliated->AsAmount() == 0)
                    continue;
                const QString name = QString::fromUtf16(group);
                StartElement(name);
                AddIt(u"FilingOrganizationsTotalAmt"_s, filing);
                AddIt(u"AffiliatedGroupTotalAmt"_s, affiliated);
                EndElement(name);
            }
            YesOrNo(u"Form4720FiledInd"_s, c.ceC2aFile4720Rep4911YN);

            // Writes one group of five amounts: three prior years, the current year and the total.
            // It writes nothing when none of the five has a value. Callers pass exactly five
            // elements in that order, because the lambda indexes the first five.
            const auto years = [this](const QString& group, std::initializer_list<TCalcElement*> five) {
                if (!HasValues({five.begin()[0], five.begin()[1], five.begin()[2], five.begin()[3], five.begin()[4]}))
                    return;
                StartElement(group);
                const char16_t* names[] = {u"CurrentYearMinus3Amt", u"CurrentYearMinus2Amt",
                                           u"CurrentYearMinus1Amt", u"CurrentYearAmt", u"TotalAmt"};
                int i = 0;
                for (TCalcElement* element : five)
                    AddIt(QString::fromUtf16(names[i++]), element);
                EndElement(group);
            };
            years(u"AvgLobbyingNontaxableAmountGrp"_s,
                  {c.ceC2aLobbyNonTxAmtPrYr3, c.ceC2aLobbyNonTxAmtPrYr2, c.ceC2aLobbyNonTxAmtPrYr1,
                   c.ceC2aLobbyNonTxAmtCurYr, c.ceC2aLobbyNonTxAmtTot});
            // The ceiling amounts sit between the average groups because element order is
            // significant.
            AddIt(u"LobbyingCeilingAmt"_s, c.ceC2aLobbyCeilAmtTot);
            years(u"AvgTotalLobbyingExpendGrp"_s, {c.ceC2aLobbyExpTotPr3, c.ceC2aLobbyExpTotPr2,
                                                   c.ceC2aLobbyExpTotPr1, c.ceC2aLobbyExpTotCur, c.ceC2aLobbyExpTot});
            years(u"AvgGrassrootsNontaxableGrp"_s,
                  {c.ceC2aGrassRtNonTxAmtPrYr3, c.ceC2aGrassRtNonTxAmtPrYr2, c.ceC2aGrassRtNonTxAmtPrYr1,
                   c.ceC2aGrassRtNonTxAmtCurYr, c.ceC2aGrassRtNonTxAmtTot});
            AddIt(u"GrassrootsCeilingAmt"_s, c.ceC2aGrassRtCeilAmtTot);
            years(u"AvgGrassrootsLobbyingExpendGrp"_s, {c.ceC2aTotGrassRtPr3, c.ceC2aTotGrassRtPr2,
                                                        c.ceC2aTotGrassRtPr1, c.ceC2aTotGrassRtCur,
                                                        c.ceC2aTotGrassRtTot});
        } else {
            YesOrNo(u"VolunteersInd"_s, c.ceC2bInfluThruVolYN);
            YesOrNo(u"PaidStaffOrManagementInd"_s, c.ceC2bInfluThruPdStaffYN);
            const std::tuple<const char16_t*, TCalcElement*, TCalcElement*> lines[] = {
                {u"MediaAdvertisements", c.ceC2bInfluThruMediaYN, c.ceC2bInfluThruMediaAmt},
                {u"MailingsMembers", c.ceC2bInfluThruMailYN, c.ceC2bInfluThruMailAmt},
                {u"PublicationsOrBroadcast", c.ceC2bInfluThruPublcatnYN, c.ceC2bInfluThruPublcatnAmt},
                {u"GrantsOtherOrganizations", c.ceC2bInfluThruGrantYN, c.ceC2bInfluThruGrantAmt},
                {u"DirectContactLegislators", c.ceC2bInfluThruDirContYN, c.ceC2bInfluThruDirContAmt},
                {u"RalliesDemonstrations", c.ceC2bInfluThruRalliesYN, c.ceC2bInfluThruRalliesAmt},
                {u"OtherActivities", c.ceC2bInfluThruOtherYN, c.ceC2bInfluThruOtherAmt},
            };
            // The element names are built from each stem. For example, "MediaAdvertisements" gives
            // MediaAdvertisementsInd and MediaAdvertisementsAmt.
            for (const auto& [stem, answer, amount] : lines) {
                YesOrNo(QString::fromUtf16(stem) + u"Ind"_s, answer);
                AddIt(QString::fromUtf16(stem) + u"Amt"_s, amount);
            }
            AddIt(u"TotalLobbyingExpendituresAmt"_s, c.ceC2bInflunceTot);
            YesOrNo(u"NotDescribedSection501c3Ind"_s, c.ceC2bActvtyNotDescYN);
            AddIt(u"Tax4912Amt"_s, c.ceC2bActvtyNDescTx4912);
            AddIt(u"Managers4912TaxAmt"_s, c.ceC2bActvtyNDescOrgTx4912);
            YesOrNo(u"Form4720Filed4912TaxInd"_s, c.ceC2bIncur4912TxFile4720YN);
        }
    }

    if (Part3()) {
        YesOrNo(u"SubstantiallyAllDuesNondedInd"_s, c.ceC3AllRecvdNondedudctYN);
        YesOrNo(u"OnlyInHouseLobbyingInd"_s, c.ceC3OnlyInHouseLobbyExYN);
        YesOrNo(u"AgreeCarryoverPriorYearInd"_s, c.ceC3CarryOverExpendPrYrYN);
        AddIt(u"DuesAssessmentsAmt"_s, c.ceC3DuesAssessAmtsFrMember);
        AddIt(u"NonDeductibleLbbyngPltclCYAmt"_s, c.ceC3NonDeductLobbyExpCurYr);
        AddIt(u"NonDedLbbyngPltclCyovAmt"_s, c.ceC3NonDeductLobbyExpLastYr);
        AddIt(u"NonDeductibleLbbyngPltclTotAmt"_s, c.ceC3NonDductLobbyTot);
        AddIt(u"AggregateReportedDuesNtcAmt"_s, c.ceC3AggregateAmtReported);
        AddIt(u"CarriedOverAmt"_s, c.ceC3AmtCarryOverNextYr);
        AddIt(u"TaxableAmt"_s, c.ceC3TaxAmtLobbyExp);
    }

    // Writes the saved note for `key` under `reference`, but only when `wanted` holds.
    const auto explanation = [this](bool wanted, const QString& key, const QString& reference) {
        if (wanted)
            AddExplanation(reference, NoteXmlText(key));
    };
    // Here `contains` is used instead of `startsWith`, and a status of "527" also qualifies.
    explanation(Part1() && (status.contains(u"501(c)") || status == u"527"), SchCNotes::CampaignActivities,
                u"Part I-A, line 1"_s);
    explanation(Part1() && status == u"501(c)(3)", SchCNotes::CorrectionsMade, u"Part I-B line 4b"_s);
    // This condition depends only on Part II being in use, not on the election.
    explanation(Part2(), SchCNotes::NotAllYears, u"Part II-A - All years not required"_s);
    explanation(Part2() && c.ceC2bInfluThruOtherYN->AsBoolean(), SchCNotes::InfluenceOther,
                u"Part II-B, line 1i"_s);
}

// ---------------------------------------------------------------- AffiliatedGroupSchedule

bool TxmAffiliatedGroupSchedule::Needed()
{
    // Caches the affiliate table for the other methods. It is reset to null when the module is
    // gone, so their loops then run zero times.
    so = Dm990SchC ? Dm990SchC->soSchCAffil : nullptr;
    // All four must hold: the table exists, Part II is in use, box A is checked and at least one
    // row is an affiliate.
    return so && Part2() && Dm990SchC->ceC2aBilOrgBlongAfilGrp->AsBoolean() && HasAffiliates();
}

// An EIN counts only when RawEIN leaves some characters, so "--" alone does not count. Otherwise
// any one of the listed columns having a value is enough; State, Zip and Country alone are not.
bool TxmAffiliatedGroupSchedule::IsItem(int row) const
{
    return !RawEIN(Cell(so, row, u"FEIN"_s)).isEmpty() ||
           HasValues(so, row, {u"Name"_s, u"Address"_s, u"City"_s, u"GrassRoots"_s, u"Direct"_s, u"Other"_s});
}

// Stops at the first row that is an item.
bool TxmAffiliatedGroupSchedule::HasAffiliates() const
{
    for (int row = 0; so && row < so->RowCount(); ++row)
        if (IsItem(row))
            return true;
    return false;
}

// Every row is checked here, with no IsItem filter. The errors attach to the DetailAffil page.
bool TxmAffiliatedGroupSchedule::CheckForErrors()
{
    TErrorEntry& errors = *GetErrorObj();
    TQoformInfo* page = Page(&TNDescriptors::DetailAffil);
    for (int row = 0; so && row < so->RowCount(); ++row) {
        const QString name = Cell(so, row, u"Name"_s);
        // A row without a name is labelled by its 1-based number, so row 1 becomes "Record #2".
        const QString label = name.isEmpty() ? u"Record #"_s + QString::number(row + 1) : name;
        // The control ID starts with the 0-based row and a comma, for example "1,edAddr".
        const QString at = QString::number(row) + u","_s;
        // A state of "OC" marks a foreign address, which needs only Address and Country. Any other
        // state needs the full US address.
        if (Cell(so, row, u"State"_s) != u"OC") {
            if (!AllHaveValues(so, row, {u"Address"_s, u"City"_s, u"State"_s, u"Zip"_s}))
                errors.AddFatal(page, at + u"edAddr"_s,
                                u"Schedule C, Part 2A, Affiliate address is incomplete for "_s + label);
        } else if (!AllHaveValues(so, row, {u"Address"_s, u"Country"_s})) {
            errors.AddFatal(page, at + u"edAddr"_s,
                            u"Schedule C, Part 2A, Affiliate foreign address is incomplete for "_s + label);
        }
        if (RawEIN(Cell(so, row, u"FEIN"_s)).isEmpty())
            errors.AddFatal(page, at + u"edEIN"_s, u"Schedule C, Part 2A, Affiliate EIN is required for "_s + label);
        // At least one of the two lobbying amounts must have a value.
        if (!HasValues(so, row, {u"GrassRoots"_s, u"Direct"_s}))
            errors.AddFatal(page, at + u"SEdit6"_s,
                            u"\"1a Grassroots lobbying expenses\" or \"1b Direct lobbying expenses\" must have a "
                            u"value on Schedule C, Part 2A, Affiliates for "_s +
                                label);
    }
    return errors.HasErrors();
}

// Skips rows that are not items. A row with a name alone is still written.
void TxmAffiliatedGroupSchedule::GenXML()
{
    for (int row = 0; so && row < so->RowCount(); ++row) {
        if (!IsItem(row))
            continue;
        const auto cell = [this, row](const char16_t* column) { return Cell(so, row, QString::fromUtf16(column)); };
        StartElement(u"AffiliatedScheduleGrp"_s);
        AddBusName(u"BusinessName"_s, cell(u"Name"));
        AddAddressGrp(u"USAddress"_s, u"ForeignAddress"_s, cell(u"Address"), cell(u"City"), cell(u"State"),
                      cell(u"Zip"), cell(u"Province"), cell(u"Country"), cell(u"ForZip"));
        AddEIN(u"EIN"_s, cell(u"FEIN"));
        // The affiliate's own Sec501h cell decides the election indicator.
        CheckYes(u"ElectingOrganizationInd"_s, cell(u"Sec501h"));
        // Pairs of XML element name and table column, in output order.
        const std::pair<const char16_t*, const char16_t*> amounts[] = {
            {u"TotalGrassrootsLobbyAmt", u"GrassRoots"},   {u"TotalDirectLobbyAmt", u"Direct"},
            {u"TotalLobbyExpenditureAmt", u"TotalLobby"},  {u"OtherExemptPurposeExpendAmt", u"Other"},
            {u"TotalExemptPurposeExpendAmt", u"PurposeExp"}, {u"LobbyNontxAmt", u"NonExAll"},
            {u"GrassrootsNontxAmt", u"NonExGrass"},       {u"TotalLobbyGrssrootMnsNontxAmt", u"ExcessGrass"},
            {u"TotLbbyExpendMnsLobbyNontxAmt", u"ExcessOther"}, {u"ShareExcessLobbyExpendAmt", u"Excess"},
        };
        // OrZero makes every amount element appear, so an affiliate with only a name gets ten zero
        // amounts.
        for (const auto& [element, column] : amounts)
            AddElement(QString::fromUtf16(element), OrZero(cell(column)));
        EndElement(u"AffiliatedScheduleGrp"_s);
    }
}
