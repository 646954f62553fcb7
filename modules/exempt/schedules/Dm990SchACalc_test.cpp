/*
 * Tests Schedule A's calculation module against the main exempt data module. They cover loading
 * records of the 990 data file that were saved while no Schedule A module existed and saving them
 * back unchanged. They also cover which pages are in use for each exempt section, reason and type,
 * the grid totals and the year lookup, and the rollover into the next year. The last test checks
 * that the return's own recalculation and rollover step reach the module once the schedule modules
 * are connected. Each test makes its own TDm990SchA; the first test asserts that it is the
 * instance DmSchA() returns.
 */
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/core/ExemptArchive_fixture.h"
#include "modules/exempt/schedules/RowEntry_fixture.h"
#include "modules/exempt/schedules/SchModules.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A record as a 990 data file written by an earlier version holds it: every
// position, or every column of two rows, holding a value of its own.
QJsonObject FieldsPayload(const QString& tag, int fields)
{
    // With tag "P1" and 3 fields this gives {"1":"P1:1","2":"P1:2","3":"P1:3"}, so any text found
    // in an element names the record and position it was read from.
    QJsonObject values;
    for (int p = 1; p <= fields; ++p)
        values.insert(QString::number(p), tag + u':' + QString::number(p));
    return {{u"fields"_s, values}};
}

// Builds two rows whose cells read tag:column:row, so "SO:EIN:1" is the EIN of the second row; a
// cell read into the wrong row or column shows where it came from.
QJsonObject TablePayload(const QString& tag, const QStringList& columns)
{
    QJsonArray rows;
    for (int r = 0; r < 2; ++r) {
        QJsonArray row;
        for (const QString& column : columns)
            row.append(tag + u':' + column + u':' + QString::number(r));
        rows.append(row);
    }
    return {{u"table"_s, QJsonObject{{u"columns"_s, QJsonArray::fromStringList(columns)}, {u"rows"_s, rows}}}};
}

// The supported organizations' columns in the order the test expects the table to define them; the
// check compares column c of the table with entry c of this list.
const QStringList kSupOrgColumns = {u"NameSupportedOrg"_s, u"EIN"_s, u"TypeOrganization"_s,
                                    u"OrgListedInGovDocYN"_s, u"AmountOfSupport"_s, u"OthSupport"_s};
// Shared by the two other-income tables and the two carryover tables.
const QStringList kListColumns = {u"Description"_s, u"Amount"_s};

}  // namespace

// The 990 data file holds Schedule A's records by tag, position and column:
// a field out of its place would read every earlier return's answers into
// the wrong lines, and anything not read back would be lost at the next save.
TEST(Dm990SchA, RecordsOfThe990FileLoadIntoTheirElementsAndSaveBackUnchanged)
{
    // Supplies the data file that SaveF and LoadF use, and the entry the save writes, so the
    // records can be compared.
    TExemptBed bed;
    auto n = std::make_unique<TDmNClc>();
    // Each remote record of the main module is paired with what it holds. The field counts 14, 39,
    // 61, 33 and 39 are the highest positions checked with MaxP1 after the load.
    const std::pair<TRemoteHeader*, QJsonObject> stored[] = {
        {n->ioSchAPart1, FieldsPayload(u"P1"_s, 14)},
        {n->ioSchAPart2, FieldsPayload(u"P2"_s, 39)},
        {n->ioSchAPart3, FieldsPayload(u"P3"_s, 61)},
        {n->ioSchASupOrgDlg, TablePayload(u"SO"_s, kSupOrgColumns)},
        {n->ioSchAOtherIncome170, TablePayload(u"OI170"_s, kListColumns)},
        {n->ioSchAOtherIncome590, TablePayload(u"OI590"_s, kListColumns)},
        {n->ioSchAPart4, FieldsPayload(u"P4"_s, 33)},
        {n->ioSchAPart5, FieldsPayload(u"P5"_s, 39)},
        {n->ioSchAExcessCO, TablePayload(u"CO"_s, kListColumns)},
        {n->ioSchAExcessCONY, TablePayload(u"CONY"_s, kListColumns)},
    };
    // Written by a 990 that has no Schedule A module: the records are carried.
    for (const auto& [remote, payload] : stored)
        remote->Carried() = payload;
    // Marked modified before the save, as before the second save further down.
    n->df990->MarkModified();
    n->SaveF(bed.DataFile(), -1);
    // The records as first written; the second save must produce exactly this array.
    const QJsonArray written = bed.DataEntry().value(u"records"_s).toArray();

    // Made only after the first save, so that save carried the records as they stood; the load
    // then has a module whose elements the records can bind to.
    TDm990SchA a;
    ASSERT_EQ(DmSchA(), &a);
    n->LoadF(bed.DataFile());

    // Every remote record must have a target once the module exists; a null target would mean its
    // record stayed carried and was not read into elements.
    for (const auto& [remote, payload] : stored)
        EXPECT_NE(remote->Target(), nullptr) << remote->Tag().toStdString();
    // The highest position each part's header takes equals the number of fields written for it, so
    // no trailing position is dropped.
    EXPECT_EQ(a.ioSchAPart1->MaxP1(), 14);
    EXPECT_EQ(a.ioSchAPart2->MaxP1(), 39);
    EXPECT_EQ(a.ioSchAPart3->MaxP1(), 61);
    EXPECT_EQ(a.ioSchAPart4->MaxP1(), 33);
    EXPECT_EQ(a.ioSchAPart5->MaxP1(), 39);

    // Positions as the file numbers them, from 1.
    const std::pair<TCalcElement*, const char16_t*> fields[] = {
        {a.ceA1TypeSupportOrg, u"P1:2"},        {a.ceA1WritIRSType, u"P1:4"},
        {a.ceA1HospitalName, u"P1:8"},          {a.ceA1CollegeState, u"P1:11"},
        {a.ceSchANonPriv, u"P1:12"},            {a.ceA1CollegeCity, u"P1:14"},
        {a.ceA2PubSupGiftGrantPrior4, u"P2:1"}, {a.ceA2PubSupGiftGrantCurYr, u"P2:5"},
        {a.ceA2PubSupValSVCCurYr, u"P2:15"},    {a.ceA2ExceedsPers2Pct, u"P2:16"},
        {a.ceA2TotSupGrosIncPrior4, u"P2:17"},  {a.ceA2TotSupOthrIncCurYr, u"P2:31"},
        {a.ceA2PublicSupPriorYr, u"P2:32"},     {a.ceA23rdTestStopCurYr, u"P2:33"},
        {a.ceA2PrivFoundation, u"P2:37"},       {a.ceA2GrossRcptFrRelAct, u"P2:38"},
        {a.ceA2FirstFiveTest, u"P2:39"},        {a.ceA3GiftGrantRcvdPrYr4, u"P3:1"},
        {a.ceA3TxRevLvyPrYr4, u"P3:16"},        {a.ceA3AmtFrDisqualPersCurYr, u"P3:30"},
        {a.ceA3TSGrosIncomePrYr4, u"P3:36"},    {a.ceA3TSOtherIncCurYr, u"P3:55"},
        {a.ceA3First5StopTest, u"P3:56"},       {a.ceA3PubSupInvPctPrYr, u"P3:58"},
        {a.ceA3PrivFoundation, u"P3:61"},       {a.ceA4InGovDocs, u"P4:1"},
        {a.ceA4HoldingRule, u"P4:18"},          {a.ceA4ContribBy35, u"P4:22"},
        {a.ceA4IntegTest, u"P4:29"},            {a.ceA4ExerciseDirection, u"P4:33"},
        {a.ceA51970Qualifier, u"P5:1"},         {a.ceA5IndebtPY, u"P5:20"},
        {a.ceA5ExemptUse, u"P5:23"},            {a.ceA5TaxImposed, u"P5:24"},
        {a.ceA5AttentiveOrg, u"P5:32"},         {a.ceA5Underdist, u"P5:33"},
        {a.ceA5Discount, u"P5:38"},             {a.ceA5AncientExcess, u"P5:39"},
    };
    // For example, ceA2ExceedsPers2Pct must read "P2:16", the 16th position of Part II's record,
    // and ceSchANonPriv must read "P1:12".
    for (const auto& [element, value] : fields)
        EXPECT_EQ(element->Text(), QString::fromUtf16(value)) << element->Name().toStdString();

    // Each table is paired with its tag and its columns; the second row (index 1) is checked,
    // which proves both the row order and the column order.
    const std::tuple<TCalcSchedule*, const char16_t*, QStringList> tables[] = {
        {a.soSchASupOrgDlg, u"SO", kSupOrgColumns},     {a.soSchAOtherIncome170, u"OI170", kListColumns},
        {a.soSchAOtherIncome590, u"OI590", kListColumns}, {a.soSchAExcessCO, u"CO", kListColumns},
        {a.soSchAExcessCONY, u"CONY", kListColumns},
    };
    for (const auto& [table, tag, columns] : tables) {
        // An assert rather than an expect, so that a table with fewer rows stops here before
        // GetSchItem(1, ...) is reached.
        ASSERT_EQ(table->RowCount(), 2) << table->Name().toStdString();
        // The table must define exactly as many columns as the file gave, or the index loop below
        // would misalign.
        ASSERT_EQ(table->Def().Count(), columns.size());
        for (int c = 0; c < columns.size(); ++c)
            EXPECT_EQ(table->GetSchItem(1, c)->Text(), QString::fromUtf16(tag) + u':' + columns[c] + u":1"_s);
    }

    // Nothing read is lost or moved when the return is saved again.
    n->df990->MarkModified();
    // A save straight after the load must reproduce every record, including positions no element
    // reads.
    n->SaveF(bed.DataFile(), -1);
    EXPECT_EQ(bed.DataEntry().value(u"records"_s).toArray(), written);

    // And what the preparer enters here is the return's change.
    n->df990->SetModified(false);
    // Text typed into Schedule A's element must mark the 990 data modified, since that data holds
    // the schedule's records.
    a.ceA2PubSupGiftGrantCurYr->SetText(u"1500"_s);
    EXPECT_TRUE(n->df990->Modified());
}

// ---------------------------------------------------------------- pages in use

TEST(Dm990SchA, PagesInUseFollowTheExemptSectionTheReasonAndTheType)
{
    // One input state per row: exempt section, the reason (ceSchANonPriv), the
    // supporting-organization type and Part V's 1970 answer, followed by the expected flags for
    // each part.
    struct TCase {
        const char16_t* Status;
        const char16_t* Reason;
        const char16_t* Type;
        const char16_t* Part1970;
        bool Part1, Part2, Part3, Part4, Part5, Part5Answers;
    };
    // Under 501(c)(3), "Support" and "College" add Part II, while "4947(a)(1)" with "Charity" adds
    // Part III. Lower-case "charity" adds nothing, so the reason is matched as written. "Disqual"
    // with type "4" adds Parts IV and V, and Part V's answers are needed only while the 1970
    // answer is empty. A 501(c)(4) uses no part yet still needs the Part V answers, and an empty
    // section uses none.
    const TCase cases[] = {
        {u"501(c)(3)", u"", u"", u"", true, false, false, false, false, false},
        {u"501(c)(3)", u"Support", u"", u"", true, true, false, false, false, false},
        {u"501(c)(3)", u"College", u"", u"", true, true, false, false, false, false},
        {u"501(e)", u"Trust", u"", u"", true, true, false, false, false, false},
        {u"4947(a)(1)", u"Charity", u"", u"", true, false, true, false, false, false},
        {u"501(c)(3)", u"charity", u"", u"", true, false, false, false, false, false},
        {u"501(c)(3)", u"Church", u"", u"", true, false, false, false, false, false},
        {u"501(c)(3)", u"Disqual", u"3", u"", true, false, false, true, false, false},
        {u"501(c)(3)", u"Disqual", u"4", u"", true, false, false, true, true, true},
        {u"501(c)(3)", u"Disqual", u"4", u"Y", true, false, false, true, true, false},
        {u"501(c)(4)", u"Disqual", u"4", u"", false, false, false, false, false, true},
        {u"", u"Support", u"", u"", false, false, false, false, false, false},
    };
    // One pair of modules serves every case; each case sets all four inputs, so nothing from the
    // previous case remains.
    TDmNClc n;
    TDm990SchA a;
    for (const TCase& c : cases) {
        const std::string name = QString::fromUtf16(c.Status).toStdString() + " " +
                                 QString::fromUtf16(c.Reason).toStdString() + QString::fromUtf16(c.Type).toStdString();
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        a.ceSchANonPriv->SetText(QString::fromUtf16(c.Reason));
        a.ceA1TypeSupportOrg->SetText(QString::fromUtf16(c.Type));
        a.ceA51970Qualifier->SetText(QString::fromUtf16(c.Part1970));
        // IsSchAInUse agrees with Part I's flag in every case listed.
        EXPECT_EQ(a.IsSchAInUse(), c.Part1) << name;
        EXPECT_EQ(a.InputSchA1GetInUse(), c.Part1) << name;
        EXPECT_EQ(a.InputSchA2GetInUse(), c.Part2) << name;
        EXPECT_EQ(a.InputSchA3GetInUse(), c.Part3) << name;
        EXPECT_EQ(a.InputSchA4GetInUse(), c.Part4) << name;
        EXPECT_EQ(a.InputSchA5GetInUse(), c.Part5) << name;
        EXPECT_EQ(a.NeedsPart5Answers(), c.Part5Answers) << name;
    }
}

// ---------------------------------------------------------------- grids

TEST(Dm990SchA, LookupYearFindsTheFirstRowOfTheYear)
{
    TDm990SchA a;
    // Rows 0 and 2 both hold 2021, so the lookup must return the first (1500), not the last (99).
    AddRow(a.soSchAExcessCO, {{u"Description", u"2021"}, {u"Amount", u"1500"}});
    AddRow(a.soSchAExcessCO, {{u"Description", u"2022"}, {u"Amount", u"700"}});
    AddRow(a.soSchAExcessCO, {{u"Description", u"2021"}, {u"Amount", u"99"}});
    // Starts stale to show that a lookup which finds nothing empties the out value instead of
    // leaving it.
    QString amount = u"stale"_s;
    a.LookupYear(a.soSchAExcessCO, 2021, amount);
    EXPECT_EQ(amount, u"1500"_s);
    a.LookupYear(a.soSchAExcessCO, 2022, amount);
    EXPECT_EQ(amount, u"700"_s);
    a.LookupYear(a.soSchAExcessCO, 2020, amount);
    EXPECT_EQ(amount, QString());
    // The same year looked up in a table with no rows also yields empty.
    a.LookupYear(a.soSchAExcessCONY, 2021, amount);
    EXPECT_EQ(amount, QString());
}

TEST(Dm990SchA, GridTotalsReachTheLinesTheyFeed)
{
    TDm990SchA a;
    // Support totals come to 12000 + 8000 = 20000; other support is 300, given on one row only.
    AddRow(a.soSchASupOrgDlg, {{u"NameSupportedOrg", u"Harbor Clinic"}, {u"AmountOfSupport", u"12000"},
                               {u"OthSupport", u"300"}});
    AddRow(a.soSchASupOrgDlg, {{u"NameSupportedOrg", u"Bay Shelter"}, {u"AmountOfSupport", u"8000"}});
    // Carryover is 1500 + (-200) = 1300, so a negative row is subtracted; the next-year table's
    // single "0" row must total "0", not empty.
    AddRow(a.soSchAExcessCO, {{u"Description", u"2022"}, {u"Amount", u"1500"}});
    AddRow(a.soSchAExcessCO, {{u"Description", u"2023"}, {u"Amount", u"-200"}});
    AddRow(a.soSchAExcessCONY, {{u"Description", u"2024"}, {u"Amount", u"0"}});
    AddRow(a.soSchAOtherIncome170, {{u"Description", u"Recycling"}, {u"Amount", u"3150"}});
    AddRow(a.soSchAOtherIncome590, {{u"Description", u"Refund"}, {u"Amount", u"40"}});
    AddRow(a.soSchAOtherIncome590, {{u"Description", u"Royalty"}, {u"Amount", u"60"}});
    a.ceA2TotSupOthrIncCurYr->SetText(u"stale"_s);

    // Every table is recalculated (nullptr) and then the simple schedules.
    a.CalculateAllSchedules(nullptr);
    a.CalcSimpleSchedules(nullptr);
    EXPECT_EQ(a.ceA1TotOrgsSup->Text(), u"20000"_s);
    EXPECT_EQ(a.ceA1TotOrgsSupOth->Text(), u"300"_s);
    EXPECT_EQ(a.ceA5ExcessDistCO->Text(), u"1300"_s);
    EXPECT_EQ(a.ceA5ExcessDistCONY->Text(), u"0"_s);
    EXPECT_EQ(a.ceA2TotSupOthrIncCurYr->Text(), u"3150"_s);
    EXPECT_EQ(a.ceA3TSOtherIncCurYr->Text(), u"100"_s);

    // The supported organizations' totals read empty, not 0, when nothing was given.
    a.soSchASupOrgDlg->GetSchItem(0, u"OthSupport")->SetText(QString());
    a.CalculateAllSchedules(a.csSchASupOrgDlg);
    EXPECT_EQ(a.ceA1TotOrgsSupOth->Text(), QString());
    EXPECT_EQ(a.ceA1TotOrgsSup->Text(), u"20000"_s);
}

// ---------------------------------------------------------------- rollover

TEST(Dm990SchA, RolloverCarriesTheScheduleIntoTheNextYear)
{
    // 2024 is the tax year the rollover files this year's excess distributions under.
    TTaxInterface api;
    api.SetTaxYear(2024);
    TDm990SchA a;
    a.ceSchANonPriv->SetText(u"Disqual"_s);
    a.ceA1HospitalName->SetText(u"Mercy General"_s);
    // After rollover this row keeps its EIN but loses both support amounts.
    AddRow(a.soSchASupOrgDlg, {{u"NameSupportedOrg", u"Harbor Clinic"}, {u"EIN", u"52-7654321"},
                               {u"AmountOfSupport", u"12000"}, {u"OthSupport", u"300"}});
    AddRow(a.soSchAOtherIncome170, {{u"Description", u"Recycling"}, {u"Amount", u"3150"}});
    AddRow(a.soSchAOtherIncome590, {{u"Description", u"Refund"}, {u"Amount", u"40"}});
    AddRow(a.soSchAExcessCO, {{u"Description", u"2023"}, {u"Amount", u"700"}});
    AddRow(a.soSchAExcessCONY, {{u"Description", u"2024"}, {u"Amount", u"900"}});

    // The five-year columns run from oldest to current year; index i is filled with 1000·(i+1) and
    // 10·(i+1).
    const std::vector<TCalcElement*> gifts = {a.ceA2PubSupGiftGrantPrior4, a.ceA2PubSupGiftGrantPrior3,
                                              a.ceA2PubSupGiftGrantPrior2, a.ceA2PubSupGiftGrantPrior1,
                                              a.ceA2PubSupGiftGrantCurYr};
    const std::vector<TCalcElement*> otherIncome = {a.ceA3TSOtherIncPrYr4, a.ceA3TSOtherIncPrYr3,
                                                    a.ceA3TSOtherIncPrYr2, a.ceA3TSOtherIncPrYr1,
                                                    a.ceA3TSOtherIncCurYr};
    for (int i = 0; i < 5; ++i) {
        gifts[size_t(i)]->SetAmount(1000 * (i + 1));
        otherIncome[size_t(i)]->SetAmount(10 * (i + 1));
    }
    a.ceA2ExceedsPers2Pct->SetText(u"400"_s);
    a.ceA2PublicSupCurYr->SetText(u"45.5"_s);
    a.ceA3PubSupPctCurYr->SetText(u"60.71"_s);
    a.ceA3PubSupInvPctCurYr->SetText(u"0"_s);
    for (TCalcElement* box : {a.ceA23rdTestStopCurYr, a.ceA2TenPctTestStopPriorYr, a.ceA2FirstFiveTest,
                              a.ceA3Stop33TestCurYr, a.ceA3PrivFoundation, a.ceA4ExcessHolding, a.ceA4ContribBy35,
                              a.ceA4InGovDocs, a.ceA51970Qualifier})
        box->SetText(u"Y"_s);
    a.ceA2GrossRcptFrRelAct->SetText(u"55000"_s);
    a.ceA4IntegTest->SetText(u"B"_s);
    a.ceA5STCG->SetText(u"1000"_s);
    a.ceA5STCGPY->SetText(u"stale"_s);
    a.ceA5ExemptUse->SetText(u"4000"_s);
    a.ceA5OthExpPY->SetText(u"stale"_s);
    a.ceA5PaidToSuppOrg->SetText(u"60000"_s);
    a.ceA5TaxImposed->SetText(u"1000"_s);
    a.ceA5Add1->SetText(u"-2500"_s);
    a.ceA5Subtract2->SetText(u"300"_s);
    a.ceA5Subtract3->SetText(u"3500"_s);

    a.Rollover();

    EXPECT_EQ(a.soSchASupOrgDlg->RowCount(), 1);
    EXPECT_EQ(a.soSchASupOrgDlg->GetSchItem(0, u"EIN")->Text(), u"52-7654321"_s);
    EXPECT_EQ(a.soSchASupOrgDlg->GetSchItem(0, u"AmountOfSupport")->Text(), QString());
    EXPECT_EQ(a.soSchASupOrgDlg->GetSchItem(0, u"OthSupport")->Text(), QString());
    EXPECT_EQ(a.soSchAOtherIncome170->GetSchItem(0, u"Description")->Text(), u"Recycling"_s);
    EXPECT_EQ(a.soSchAOtherIncome170->GetSchItem(0, u"Amount")->Text(), QString());
    EXPECT_EQ(a.soSchAOtherIncome590->GetSchItem(0, u"Amount")->Text(), QString());

    // Each column takes its younger neighbour's value: Prior4 gets 2000 from Prior3, and so on,
    // until Prior1 gets 5000 from the current year, which is then emptied.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gifts[size_t(i)]->AsAmount(), 1000 * (i + 2)) << i;
        EXPECT_EQ(otherIncome[size_t(i)]->AsAmount(), 10 * (i + 2)) << i;
    }
    EXPECT_EQ(a.ceA2PubSupGiftGrantCurYr->Text(), QString());
    EXPECT_EQ(a.ceA3TSOtherIncCurYr->Text(), QString());
    EXPECT_EQ(a.ceA2ExceedsPers2Pct->Text(), QString()) << "line 5 is figured over next year's five years";
    // This year's percentages become last year's figures, including the "0".
    EXPECT_EQ(a.ceA2PublicSupPriorYr->Text(), u"45.5"_s);
    EXPECT_EQ(a.ceA3PubSupPctPrYr->Text(), u"60.71"_s);
    EXPECT_EQ(a.ceA3PubSupInvPctPrYr->Text(), u"0"_s);
    // The tests stopped, the checked boxes and the related-activity receipts all start the next
    // year empty.
    for (TCalcElement* blank : {a.ceA23rdTestStopCurYr, a.ceA2TenPctTestStopPriorYr, a.ceA2FirstFiveTest,
                                a.ceA2GrossRcptFrRelAct, a.ceA3Stop33TestCurYr, a.ceA3PrivFoundation,
                                a.ceA4ExcessHolding, a.ceA4ContribBy35})
        EXPECT_EQ(blank->Text(), QString()) << blank->Name().toStdString();
    // The governing-documents answer, the integration test choice, the reason and the hospital
    // name carry over.
    EXPECT_EQ(a.ceA4InGovDocs->Text(), u"Y"_s);
    EXPECT_EQ(a.ceA4IntegTest->Text(), u"B"_s);
    EXPECT_EQ(a.ceSchANonPriv->Text(), u"Disqual"_s);
    EXPECT_EQ(a.ceA1HospitalName->Text(), u"Mercy General"_s);

    // The year's excess distributions join the carryover under the year closed.
    ASSERT_EQ(a.soSchAExcessCO->RowCount(), 2);
    // The appended row is filed under the tax year 2024, and its amount matches ceA5Add1's -2500
    // as entered.
    EXPECT_EQ(a.soSchAExcessCO->GetSchItem(1, u"Description")->Text(), u"2024"_s);
    EXPECT_EQ(a.soSchAExcessCO->GetSchItem(1, u"Amount")->Text(), u"-2500"_s);
    // The next-year table is left as it was: one row holding 900.
    EXPECT_EQ(a.soSchAExcessCONY->RowCount(), 1);
    EXPECT_EQ(a.soSchAExcessCONY->GetSchItem(0, u"Amount")->Text(), u"900"_s);

    // Part V: this year's column becomes last year's, the underdistributions
    // left carry on, and the year's other answers go.
    EXPECT_EQ(a.ceA5STCGPY->Text(), u"1000"_s);
    // A current-year value moves into the prior-year column, and a prior-year column with no
    // current value to take ends up empty.
    EXPECT_EQ(a.ceA5ExemptUsePY->Text(), u"4000"_s);
    EXPECT_EQ(a.ceA5OthExpPY->Text(), QString());
    EXPECT_EQ(a.ceA5Underdist->Text(), u"3800"_s);
    // The 1970 answer carries over, while the listed current-year amounts are emptied.
    EXPECT_EQ(a.ceA51970Qualifier->Text(), u"Y"_s);
    for (TCalcElement* cleared : {a.ceA5STCG, a.ceA5ExemptUse, a.ceA5PaidToSuppOrg, a.ceA5TaxImposed})
        EXPECT_EQ(cleared->Text(), QString()) << cleared->Name().toStdString();

    // Rolled twice in one tax year: a second row of the same year, found second.
    a.ceA5Add1->SetText(u"10"_s);
    // A second rollover in the same tax year appends a second 2024 row rather than replacing the
    // first.
    a.Rollover();
    ASSERT_EQ(a.soSchAExcessCO->RowCount(), 3);
    QString amount;
    // The lookup returns the first 2024 row's -2500, not the second row's amount.
    a.LookupYear(a.soSchAExcessCO, 2024, amount);
    EXPECT_EQ(amount, u"-2500"_s);
}

// ---------------------------------------------------------------- the return's calls

TEST(Dm990SchA, TheReturnsRecalculationAndRolloverReachTheModule)
{
    // The module is registered under this name; ConnectScheduleModules uses the registrations to
    // fill in the main module's hooks.
    EXPECT_TRUE(ScheduleModuleNames().contains(u"Dm990SchA"_s));
    TDmNClc n;
    TDm990SchA a;
    ConnectScheduleModules(n);
    // Without the connection there would be no Schedule A rollover step to call.
    ASSERT_TRUE(n.RolloverSteps.SchA);

    n.ceGenReturnType->SetText(u"990"_s);
    n.ceFYEnd->SetText(u"12/31/24"_s);
    a.ceA2PubSupGiftGrantCurYr->SetText(u"900"_s);
    a.ceA2TotSupGrosIncCurYr->SetText(u"100"_s);
    AddRow(a.soSchAOtherIncome590, {{u"Description", u"Refund"}, {u"Amount", u"40"}});
    AddRow(a.soSchAExcessCO, {{u"Description", u"2023"}, {u"Amount", u"700"}});

    // Not a charity: Schedule A's figures are not computed.
    n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
    // With a 501(c)(4) the recalculation leaves Schedule A's public support percentage empty.
    n.RecalcAll();
    EXPECT_EQ(a.ceA2PublicSupCurYr->Text(), QString());

    n.ceGenExemptStatus->SetText(u"501(c)(3)"_s);
    // With 501(c)(3), the tables are totalled before the full recalculation, so the 590 and
    // carryover totals are available.
    n.CalculateAllSchedules(nullptr);
    n.RecalcAll();
    EXPECT_EQ(a.ceA2PublicSupCurYr->Text(), u"90"_s);
    EXPECT_EQ(a.ceA3TSOtherIncCurYr->Text(), u"40"_s);
    EXPECT_EQ(a.ceA5ExcessDistCO->Text(), u"700"_s);

    TTaxInterface api;
    api.SetTaxYear(2024);
    // The main module's rollover step moves the current-year gift of 900 into Prior1 and the 90
    // percentage into last year's.
    n.RolloverSteps.SchA();
    EXPECT_EQ(a.ceA2PubSupGiftGrantPrior1->Text(), u"900"_s);
    EXPECT_EQ(a.ceA2PublicSupPriorYr->Text(), u"90"_s);
}
