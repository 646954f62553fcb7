/*
 * Tests for the exempt-organization print events of Form 990-EZ pages 1 to 4, Form 990-N and Form
 * 8879. Each test sets input elements on the data modules that a TPrintFill exposes, calls one
 * print or prepare event, and compares the filled slots (slot number to printed text) with what
 * the page should show. Some state is global and shared across tests: SchOFromEZ, the DmFed and
 * Dm8868 modules that EFiled fills, and the TfiList singleton. The 8879 tests add pages to that
 * list through PrintPrepare8879 or PrintPrepare8879Dlg, then read them back and empty the list
 * with PreparedPages so that the next case starts clean.
 */
#include "modules/exempt/print/PrintFill_fixture.h"

#include "host/app/print/PrintList.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/print/NSchOFrom.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {


// Schedule L's balance of loans to and from interested persons, which the
// 990-EZ page 3 reads from the Schedule L module.
class TDmFakeSchL final : public TControlledDataModule {
public:
    // Registers a module under the name Dm990SchL with one limbo that holds one element. Build
    // receives the addresses of the two members below and sets them through those addresses, so
    // both stay null until Build runs.
    TDmFakeSchL() : TControlledDataModule(u"Dm990SchL"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({Limbo(u"ioSchLClc"_s, &ioSchLClc, {El(u"ceLp2LoanToFrBal"_s, &ceLp2LoanToFrBal)})});
    }
    TLimboHeader* ioSchLClc = nullptr;
    TCalcElement* ceLp2LoanToFrBal = nullptr;
};

// ---------------------------------------------------------------- page 1

TEST(Form990EZPage1, PrintsTheHeaderAndNothingElse)
{
    // The fixture supplies defaults that this test does not set, such as the street, city line and
    // exempt status found in slots 1, 2 and 7 of the expected map.
    TPrintFill r;
    TDmNClc& n = r.N;
    n.ceFile990EZ->SetText(u"Y"_s);
    n.ceGenMeth->SetText(u"O"_s);
    n.ceGenMethOther->SetText(u"Modified cash"_s);
    n.ceGenWebSite->SetText(u"www.harborfood.org"_s);
    n.ceGenSchB->SetText(u"N"_s);
    n.ceGenRecTest->SetText(u"No"_s);
    n.ceGenOrgType->SetText(u"Other"_s);
    n.ceGenOrgTypeOtherType->SetText(u"Cooperative"_s);
    // Marks page 1 as having a Schedule O response, which the expected map shows as Y in slot 15.
    SchOFromEZ = opEZ1;

    n.PrintZ1Print(r.Forms.PrintZ1);

    // The whole filled map is compared, so any slot not listed here must stay empty.
    const TSlots expected = {
        {1, u"100 Dock Street"_s}, {2, u"Annapolis, MD  21401-1234"_s},
        {5, u"Modified cash"_s},   {6, u"www.harborfood.org"_s},
        {7, u"501(c)(3)"_s},       {8, u"Y"_s},
        {9, u"Y"_s},               {10, u"Cooperative"_s},
        {15, u"Y"_s},
    };
    EXPECT_EQ(r.Filled(), expected) << Show(r.Filled());
}

TEST(Form990EZPage1, SectionPublicSupportAndAForeignAddressByStatus)
{
    struct TCase {
        const char16_t* Status;
        const char16_t* RecTest;
        bool Foreign;
        TSlots Expected;
    };
    // Only the slots that vary with status are listed, and an empty QString means the slot must be
    // blank. A 501(c)(4) prints its section number 4 in slot 4, while a 527 or a trust leaves slot
    // 4 empty.
    const TCase cases[] = {
        {u"501(c)(4)", u"No", false, {{4, u"4"_s}, {7, u"501(c)(4)"_s}, {8, u"Y"_s}, {16, QString()}}},
        {u"527", u"No", false, {{4, QString()}, {7, u"527"_s}, {8, QString()}}},
        {u"4947(a)(1)", u"Yes", true,
         {{4, QString()}, {8, u"N"_s}, {2, u"Toronto, ON M5V 2T6"_s}, {16, u"Ctry: Canada"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        TDmNClc& n = r.N;
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        n.ceGenRecTest->SetText(QString::fromUtf16(c.RecTest));
        if (c.Foreign) {
            n.ceGenCity->SetText(u"Toronto"_s);
            // State code OC marks the address as foreign: slot 2 then prints city, province and
            // postal code, and slot 16 prints the country's name for the code CA.
            n.ceGenState->SetText(u"OC"_s);
            n.ceGenForeignProvince->SetText(u"ON"_s);
            n.ceGenForeignZip->SetText(u"M5V 2T6"_s);
            n.ceGenForeignCountry->SetText(u"CA"_s);
        }
        n.PrintZ1Print(r.Forms.PrintZ1);
        // Unlike the exact EXPECT_EQ on Filled, this check covers only the listed slots, so the
        // default address lines of the first two cases are not examined.
        ExpectSlots(r, c.Expected, QString::fromUtf16(c.Status).toStdString());
    }
}

// ---------------------------------------------------------------- page 2

void EZPersons(TPrintFill& r, int count)
{
    // Row k-1 gets Comp 100*k and OtherComp k, so person 5 prints 500 and person 12 prints 12 as
    // other compensation.
    for (int k = 1; k <= count; ++k)
        TPrintFill::SetRow(r.N.soEmpComp, k - 1,
                           {{u"Name", u"Person %1"_s.arg(k)}, {u"Title", u"Director"_s}, {u"AvgHrs", u"2"_s},
                            {u"Comp", QString::number(100 * k)}, {u"EZBenefits", u"5"_s},
                            {u"OtherComp", QString::number(k)}});
}

// Each person takes seven slots: persons 1 to 4 start at slots 1, 8, 15 and 22, and persons 5
// onward start at slot 31, so slots 29 and 30 stay blank. For example, person 5's compensation
// lands in 31+4=35. The third slot of each row is left empty.
TEST(Form990EZPage2, TwelvePersonsFitTheirLinesAndThirteenAreAttached)
{
    for (const int persons : {12, 13}) {
        TPrintFill r;
        EZPersons(r, persons);
        r.N.PrintZ2Print(r.Forms.PrintZ2);
        if (persons == 12) {
            ExpectSlots(r, {{1, u"Person 1"_s}, {2, u"Director"_s}, {3, QString()}, {4, u"2"_s}, {5, u"100"_s},
                            {6, u"5"_s}, {7, u"1"_s},
                            {22, u"Person 4"_s}, {28, u"4"_s}, {29, QString()}, {30, QString()},
                            {31, u"Person 5"_s}, {35, u"500"_s},
                            {38, u"Person 6"_s}, {40, QString()}, {41, u"2"_s},
                            {80, u"Person 12"_s}, {86, u"12"_s}, {87, QString()}});
        } else {
            // Schedule O lists them all; none is printed here.
            const TSlots expected = {{38, u"Schedule"_s}, {40, u"Attached"_s}, {94, u"N"_s}, {95, u"N"_s},
                                     {96, u"N"_s}};
            // The exact compare proves that with thirteen persons nothing else reaches page 2
            // apart from the Attached note and the three Schedule O boxes.
            EXPECT_EQ(r.Filled(), expected) << Show(r.Filled());
        }
    }
}

TEST(Form990EZPage2, ThePrimaryPurposeFitsItsLineOrIsAttached)
{
    struct TCase {
        const char* What;
        bool UseMission;
        QString Text;
        QString Printed;
    };
    // This string is exactly 30 characters, the longest that prints on the line. Adding one
    // character, as the next case does with an s, switches slot 97 to Attached.
    const QString thirty = u"Food for the families of a bay"_s;
    const TCase cases[] = {
        {"thirty characters", false, thirty, thirty},
        {"thirty-one characters", false, u"Food for the families of a bays"_s, u"Attached"_s},
        {"one long word is cut", false, QString(31, u'x'), u"Attached"_s},
        {"none", false, QString(), QString()},
        {"the mission, short", true, u"Feeding families."_s, u"Feeding families."_s},
        {"the mission, long", true, thirty + u" And more."_s, u"Attached"_s},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        // The flag picks the mission statement set through SetMission over ce2IIIExemptPurpose.
        // The same 30-character limit applies to both.
        r.N.ceEZUseMissionStmt->SetBoolean(c.UseMission);
        if (c.UseMission)
            r.SetMission(c.Text);
        else
            r.N.ce2IIIExemptPurpose->SetText(c.Text);
        r.N.PrintZ2Print(r.Forms.PrintZ2);
        EXPECT_EQ(r.Slot(97), c.Printed) << c.What;
    }
}

TEST(Form990EZPage2, TheScheduleOBoxesOfPartsIIToIV)
{
    TPrintFill r;
    // Slot 96 is Part II's box, 95 is Part III's and 94 is Part IV's. Only Part III is left out of
    // the set, so slot 95 alone prints N.
    SchOFromEZ = TSchOEZPageSet(opEZ2 | opEZ4);
    r.N.PrintZ2Print(r.Forms.PrintZ2);
    ExpectSlots(r, {{96, u"Y"_s}, {95, u"N"_s}, {94, u"Y"_s}});
}

// ---------------------------------------------------------------- page 3

TEST(Form990EZPage3, AnswersByStatusAndWhereTheBooksAre)
{
    struct TCase {
        const char* What;
        std::function<void(TDmNClc&)> Set;
        TSlots Expected;  // every slot filled
    };
    // These answers are shared by every case, but which of them print depends on the status. Init
    // fees and gross public use reach slots 15 and 16 only for the 501(c)(7), and tax-exempt
    // interest reaches slot 24 only for the trust.
    const auto answers = [](TDmNClc& n) {
        n.ce5InitFees->SetText(u"300"_s);
        n.ce5GrossPubUse->SetText(u"40"_s);
        // The surrounding spaces are trimmed when printed, so slot 20 shows 250.
        n.ce54912Tax->SetText(u" 250 "_s);
        n.ce5ExcessBeneTrans->SetText(u"N"_s);
        n.ce5CharTrust->SetText(u"Y"_s);
        n.ce5TaxExemptInt->SetText(u"90"_s);
        n.ceEZ3Form720->SetText(u"Y"_s);
        n.cersControlledEntityPymt->SetText(u"N"_s);
    };
    const TCase cases[] = {
        {"a 501(c)(3), books at home",
         [&](TDmNClc& n) {
             answers(n);
             n.ce5HasBooksAt->SetText(u"Pat Smith"_s);
             n.ce5HasBooksCity->SetText(u"Annapolis"_s);
             n.ce5HasBooksState->SetText(u"MD"_s);
             // A nine-digit ZIP prints with a hyphen after the fifth digit in slot 25, as in
             // 21401-1234.
             n.ce5HasBooksZip->SetText(u"214011234"_s);
         },
         {{1, u"N"_s}, {6, u"N"_s}, {19, u"0"_s}, {20, u"250"_s}, {21, u"0"_s}, {22, u"N"_s},
          {25, u"21401-1234"_s}, {27, u"Pat Smith, Annapolis, MD"_s}}},
        {"a 501(c)(7), books abroad",
         [&](TDmNClc& n) {
             answers(n);
             n.ceGenExemptStatus->SetText(u"501(c)(7)"_s);
             n.ce5HasBooksAt->SetText(u"Pat Smith"_s);
             n.ce5HasBooksCity->SetText(u"Paris"_s);
             n.ce5HasBooksState->SetText(u"OC"_s);
             n.ce5HasBooksCountry->SetText(u"FR"_s);
             // Books kept abroad print on two lines marked with a star: the name and city in slot
             // 27, then the country's name for the code with the foreign postal code in slot 28.
             n.ce5HasBooksForZip->SetText(u"75001"_s);
         },
         {{1, u"N"_s}, {6, u"N"_s}, {15, u"300"_s}, {16, u"40"_s}, {27, u"* Pat Smith, Paris"_s},
          {28, u"* France  75001"_s}}},
        {"a 501(c)(4) selling tanning services, no city for the books",
         [&](TDmNClc& n) {
             answers(n);
             n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
             n.ceEZ3Tanning->SetText(u"Y"_s);
             n.ce5HasBooksAt->SetText(u"Pat Smith"_s);
             // With no city set, the city and its separating comma are left out, so slot 27 is
             // just the name and state.
             n.ce5HasBooksState->SetText(u"MD"_s);
         },
         {{1, u"N"_s}, {2, u"Y"_s}, {6, u"N"_s}, {22, u"N"_s}, {27, u"Pat Smith, MD"_s}}},
        {"a trust",
         [&](TDmNClc& n) {
             answers(n);
             n.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
         },
         {{1, u"N"_s}, {6, u"N"_s}, {23, u"Y"_s}, {24, u"90"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        c.Set(r.N);
        r.N.PrintZ3Print(r.Forms.PrintZ3);
        EXPECT_EQ(r.Filled(), c.Expected) << c.What << ": " << Show(r.Filled());
    }
}

TEST(Form990EZPage3, TheLoanBalanceComesFromScheduleLWhenThereAreLoans)
{
    // The same fixture is printed three times, and only the Schedule L module and the loans answer
    // change between prints.
    TPrintFill r;
    r.N.cePgZ2Loans->SetText(u"Y"_s);
    r.N.PrintZ3Print(r.Forms.PrintZ3);
    EXPECT_EQ(r.Slot(26), QString()) << "no Schedule L module, no balance";

    // Constructing the fake makes a Dm990SchL module exist from here to the end of the test, and
    // its element supplies slot 26 while loans are answered Y.
    TDmFakeSchL schL;
    schL.ceLp2LoanToFrBal->SetText(u"12500"_s);
    r.N.PrintZ3Print(r.Forms.PrintZ3);
    EXPECT_EQ(r.Slot(26), u"12500"_s);
    r.N.cePgZ2Loans->SetText(u"N"_s);
    r.N.PrintZ3Print(r.Forms.PrintZ3);
    EXPECT_EQ(r.Slot(26), QString());
}

// The Schedule O boxes of Parts V (page 3) and VI (page 4) are those Parts'
// own: they once showed Parts III and IV's.
TEST(Form990EZScheduleOBoxes, PartsVAndVIShowTheirOwnResponse)
{
    struct TCase {
        TSchOEZPageSet Set;
        const char16_t* PartV;
        const char16_t* PartVI;
    };
    // The first case includes Parts III and IV and expects N in both boxes, proving that slot 1 on
    // page 3 and slot 7 on page 4 answer only to opEZ5 and opEZ6.
    const TCase cases[] = {
        {TSchOEZPageSet(opEZ3 | opEZ4), u"N", u"N"},
        {TSchOEZPageSet(opEZ5), u"Y", u"N"},
        {TSchOEZPageSet(opEZ6), u"N", u"Y"},
        {TSchOEZPageSet(opEZ5 | opEZ6), u"Y", u"Y"},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        SchOFromEZ = c.Set;
        r.N.PrintZ3Print(r.Forms.PrintZ3);
        EXPECT_EQ(r.Slot(1), QString::fromUtf16(c.PartV)) << c.Set.toInt();
        r.N.PrintZ4Print(r.Forms.PrintZ4);
        EXPECT_EQ(r.Slot(7), QString::fromUtf16(c.PartVI)) << c.Set.toInt();
    }
}

// ---------------------------------------------------------------- page 4

void KeyEmployees(TPrintFill& r, int count)
{
    // Row k-1 gets Comp 60000+k, so employee 1 prints 60001 in slot 35.
    for (int k = 1; k <= count; ++k)
        TPrintFill::SetRow(r.N.soKeyEmpEZ, k - 1,
                           {{u"Name", u"Employee %1"_s.arg(k)}, {u"Title", u"Manager"_s}, {u"Hours", u"40"_s},
                            {u"Comp", QString::number(60000 + k)}, {u"Bene", u"900"_s}, {u"ExpAcct", u"50"_s}});
}

TEST(Form990EZPage4, HighestPaidEmployeesNoneOrFiveWithoutTheExpenseAccountWhenChosen)
{
    struct TCase {
        const char* What;
        bool NoEmployees;
        bool Option1;
        TSlots Expected;
    };
    // Six employees are entered and five print, at seven slots each from slot 31. Employee 5
    // therefore starts at 31+4*7=59, with the expense account at 59+6=65. With ceKEoption1 the
    // expense account slots 37 and 65 stay blank, and with no employees slot 31 prints None and
    // the rows are left empty.
    const TCase cases[] = {
        {"five of six", false, false,
         {{31, u"Employee 1"_s}, {32, u"Manager"_s}, {33, QString()}, {34, u"40"_s}, {35, u"60001"_s},
          {36, u"900"_s}, {37, u"50"_s}, {59, u"Employee 5"_s}, {65, u"50"_s}, {66, QString()}}},
        {"no expense account", false, true, {{31, u"Employee 1"_s}, {37, QString()}, {65, QString()}}},
        {"no employees", true, false, {{31, u"None"_s}, {32, QString()}, {35, QString()}, {59, QString()}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        KeyEmployees(r, 6);
        r.N.ceezNoEmployees->SetBoolean(c.NoEmployees);
        r.N.ceKEoption1->SetBoolean(c.Option1);
        r.N.PrintZ4Print(r.Forms.PrintZ4);
        ExpectSlots(r, c.Expected, c.What);
        // The sixth row must not appear in any slot.
        for (const auto& [n, text] : r.Filled())
            EXPECT_NE(text, u"Employee 6"_s) << "slot " << n;
    }
}

TEST(Form990EZPage4, ContractorsBreakTheirLinesIntoTheFormsBoxes)
{
    TPrintFill r;
    TPrintFill::SetRow(r.N.soContractor, 0,
                       {{u"Name", u"Bay Catering Co"_s}, {u"Address", u"12 Harbor Road"_s},
                        {u"City", u"Annapolis"_s}, {u"State", u"MD"_s}, {u"Zip", u"21401"_s},
                        {u"Services", u"Food delivery routes"_s}, {u"Comp", u"120000"_s}});
    TPrintFill::SetRow(r.N.soContractor, 1,
                       {{u"Name", u"Audit LLP"_s}, {u"Services", u"Audit"_s}, {u"Comp", u"110000"_s}});
    // Rows 2 to 5 give contractors 3 to 6, but only five rows fit the page.
    for (int row = 2; row < 6; ++row)
        TPrintFill::SetRow(r.N.soContractor, row,
                           {{u"Name", u"Contractor %1"_s.arg(row + 1)}, {u"Comp", u"1"_s}});
    r.N.PrintZ4Print(r.Forms.PrintZ4);
    // Each contractor takes four slots from 100: name with address, city line, services and
    // compensation. Services that overflow continue in a separate slot from 121, one per row. For
    // example, the first services text breaks into slot 102 and slot 121, the second row starts at
    // 104 with its overflow in 122, and contractor 5 starts at 116 with an empty overflow slot
    // 125.
    ExpectSlots(r, {{100, u"Bay Catering Co, 12 Harbor Road,"_s}, {101, u"Annapolis, MD 21401"_s},
                    {102, u"Food delivery"_s}, {121, u"routes"_s}, {103, u"120000"_s},
                    {104, u"Audit LLP"_s}, {105, QString()}, {106, QString()}, {122, u"Audit"_s},
                    {107, u"110000"_s}, {116, u"Contractor 5"_s}, {119, u"1"_s}, {125, QString()}});
    for (const auto& [n, text] : r.Filled())
        EXPECT_NE(text, u"Contractor 6"_s) << "slot " << n;

    // Printing the same fixture again with no contractors shows None and clears the slots left
    // from the first print.
    r.N.ceezNoContractors->SetText(u"Y"_s);
    r.N.PrintZ4Print(r.Forms.PrintZ4);
    ExpectSlots(r, {{100, u"None"_s}, {101, QString()}, {103, QString()}, {121, QString()}});
}

TEST(Form990EZPage4, PartVIAnswersScheduleAAndTheSignatureBlock)
{
    struct TCase {
        const char16_t* Status;
        bool C3or4947;
        TSlots Expected;  // every slot filled
    };
    // The preparer, firm and officer slots come from the fixture's defaults, since nothing in this
    // test sets them.
    const TSlots signature = {{153, u"05/01/2024"_s}, {154, u"Ledger & Sons LLP"_s}, {155, u"5 Main St"_s},
                              {156, u"Peoria, IL 61602"_s}, {158, u"P01234567"_s}, {159, u"36-7654321"_s},
                              {160, u"309-555-0100"_s}, {161, u"Dana Reyes (Treasurer)"_s},
                              {164, u"Pat Preparer"_s}};
    // Merges the signature slots into a case's own slots; no case key collides with a signature
    // slot.
    const auto with = [&](TSlots slots) {
        slots.insert(signature.begin(), signature.end());
        return slots;
    };
    // A 501(c)(3) also prints slots 1, 3, 4, 5 and 120, while a 501(c)(6) prints only slots 2 and
    // 7 of Part VI.
    const TCase cases[] = {
        {u"501(c)(3)", true,
         with({{1, u"N"_s}, {2, u"N"_s}, {3, u"Y"_s}, {4, u"N"_s}, {5, u"Y"_s}, {7, u"N"_s}, {120, u"Y"_s}})},
        {u"501(c)(6)", false, with({{2, u"N"_s}, {7, u"N"_s}})},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        TDmNClc& n = r.N;
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        n.cersIsC3or4947->SetBoolean(c.C3or4947);
        n.cersCampaign->SetText(u"N"_s);
        n.cersLobby->SetText(u"Y"_s);
        n.cersSchool->SetText(u"N"_s);
        n.ceezTransToNonchar->SetText(u"Y"_s);
        n.ceezNonchar527->SetText(u"N"_s);
        n.ceezNoEmployees->SetText(u"N"_s);
        n.ceezNoContractors->SetText(u"N"_s);
        n.PrintZ4Print(r.Forms.PrintZ4);
        EXPECT_EQ(r.Filled(), c.Expected) << QString::fromUtf16(c.Status).toStdString() << ": " << Show(r.Filled());
    }
}

// ---------------------------------------------------------------- 990-N

TEST(Form990N, PrintsTheYearAddressOfficerAndPreparer)
{
    TPrintFill r;
    TDmNClc& n = r.N;
    n.cePg1FYBegin->SetText(u"07/01/2022"_s);
    n.ceGenCity->SetText(u"Toronto"_s);
    n.ceGenState->SetText(u"OC"_s);
    n.ceGenForeignProvince->SetText(u"ON"_s);
    n.ceGenForeignZip->SetText(u"M5V 2T6"_s);
    n.ceGenForeignCountry->SetText(u"CA"_s);
    // Slot 9 joins the officer's first and last names with a space.
    DmFed->ceEFOfficerFirst->SetText(u"Dana"_s);
    DmFed->ceEFOfficerLast->SetText(u"Reyes"_s);

    n.Print990NPrint(r.Forms.Print990N);

    const TSlots expected = {
        {1, u"Toronto, ON M5V 2T6"_s}, {2, u"Printed: 05/01/2024"_s},  {3, u"Pat Preparer"_s},
        {4, u"309-555-0100"_s},        {5, u"Ledger & Sons LLP"_s},    {6, u"5 Main St"_s},
        {7, u"Peoria, IL 61602"_s},    {8, u"309-555-0100"_s},         {9, u"Dana Reyes"_s},
        {10, u"2023"_s},               {16, u"Ctry: Canada"_s},
    };
    EXPECT_EQ(r.Filled(), expected) << Show(r.Filled());

    // The year in slot 10 prints only when a fiscal-year start is set.
    n.cePg1FYBegin->SetText(QString());
    n.Print990NPrint(r.Forms.Print990N);
    EXPECT_EQ(r.Slot(10), QString()) << "no year without a fiscal year";
}

// ---------------------------------------------------------------- Form 8879

// A return filed electronically, its officer, its ERO and its extensions,
// each filed with its balance due: the 990 family's 500, the 990-T's 700,
// under the identifiers the 8868 files them under in the return's year.
void EFiled(TPrintFill& r, bool extension990, bool extension990T)
{
    TDmFed& fed = *DmFed;
    fed.ceEFileIt->SetText(u"Y"_s);
    fed.ceEFOfficerFirst->SetText(u"Dana"_s);
    fed.ceEFOfficerLast->SetText(u"Reyes"_s);
    fed.ceEFOfficerTitle->SetText(u"Treasurer"_s);
    fed.ceEFOfficerPIN->SetText(u"54321"_s);
    fed.ceEFSignatureDate->SetText(u"04/15/2024"_s);
    fed.ceEFIN->SetText(u"123456"_s);
    fed.ceEFEROPIN->SetText(u"98765"_s);
    // This Y reaches slot 17 of the 8879, and the officer's PIN and signature date fill slots 3
    // and 16.
    fed.ceEFSignatureOption->SetText(u"Y"_s);
    // Row 0 is filed under the identifier for an empty suffix and row 1 under the one for T. Their
    // balances, 500 and 700, print in slot 10 of 8879 pages 3 and 4.
    TCalcSchedule* ext = Dm8868->so8868;
    TPrintFill::SetRow(ext, 0, {{u"ID", TDm8868::GetProgAndExtID(QString())},
                                {u"FileIt", extension990 ? u"Y"_s : u"N"_s}, {u"BalDue", u"500"_s}});
    TPrintFill::SetRow(ext, 1, {{u"ID", TDm8868::GetProgAndExtID(u"T"_s)},
                                {u"FileIt", extension990T ? u"Y"_s : u"N"_s}, {u"BalDue", u"700"_s}});
}

// One page as the print list holds it, compared field by field through the defaulted ==.
struct TListedPage {
    QString Description;
    int PageParam;
    QString Class;
    TQoformInfo* Link;
    QString Hint;
    bool operator==(const TListedPage&) const = default;
};

// GoogleTest calls this overload to show a TListedPage in a failure message, naming the linked
// form or writing no link.
void PrintTo(const TListedPage& p, std::ostream* out)
{
    *out << p.Description.toStdString() << " (" << p.PageParam << ", " << p.Class.toStdString() << ", "
         << (p.Link ? p.Link->objectName().toStdString() : "no link") << ", " << p.Hint.toStdString() << ")";
}

// The pages that a prepare event adds are read after MoveToPrintList, and the list is cleared
// afterwards so the next case starts empty.
std::vector<TListedPage> PreparedPages()
{
    TfiList& list = TfiList::GetInstance();
    list.MoveToPrintList();
    std::vector<TListedPage> pages;
    for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i) {
        TQoformInfo* p = list.PrintList().GetfiPrintForm(i);
        // The link is resolved by calling the page's OnGetLinkForm when it is set, and left null
        // otherwise.
        pages.push_back({p->Description, p->PageParam, p->GetFormClass(),
                         p->OnGetLinkForm ? p->OnGetLinkForm(p) : nullptr, p->Hint});
    }
    list.PrintList().Clear();
    return pages;
}

TEST(Form8879Pages, OneForTheReturnAndOneForItsExtensionByReturnAndYear)
{
    const QString hint = u"IRS efile Signature Authorization for an Exempt Organization"_s;
    TPrintFill r;
    const TNDescriptors& f = r.Forms;
    struct TCase {
        const char* What;
        int Year;
        const char16_t* ReturnType;
        bool EZ;
        bool N990;
        bool Ext990;
        bool Ext990T;
        std::vector<TListedPage> Expected;
    };
    // Years up to 2020 use 8879-EO with class TFmNz8879E_20 and later years 8879-TE, with
    // PageParam 0 for 990, 1 for 990-EZ, 2 for 990-T, and 3 and 4 for the 8868 of the 990 and
    // 990-T. An extension page appears only when the extension row matching the return type is
    // filed, so a 990 with only the 990-T extension gets one page. A 990-N gets just its
    // extension's page.
    const TCase cases[] = {
        {"990-EZ of 2020 with its extension", 2020, u"990", true, false, true, false,
         {{u"Form 8879-EO (990EZ)"_s, 1, u"TFmNz8879E_20"_s, f.InputZ1, {}},
          {u"Form 8879-EO (8868 for 990)"_s, 3, u"TFmNz8879E_20"_s, f.Input8868, hint}}},
        {"990 of 2022, no extension filed", 2022, u"990", false, false, false, true,
         {{u"Form 8879-TE (990)"_s, 0, u"TFmFed8879TE_21"_s, f.InputPart1, {}}}},
        {"990-T of 2022 with its extension", 2022, u"990T", false, false, false, true,
         {{u"Form 8879-TE (990T)"_s, 2, u"TFmFed8879TE_21"_s, f.InputT1, {}},
          {u"Form 8879-TE (8868 for 990T)"_s, 4, u"TFmFed8879TE_21"_s, f.Input8868, hint}}},
        {"990 of 2023 with its extension", 2023, u"990", false, false, true, true,
         {{u"Form 8879-TE (990)"_s, 0, u"TFmFed8879TE_21"_s, f.InputPart1, {}},
          {u"Form 8879-TE (8868 for 990)"_s, 3, u"TFmFed8879TE_21"_s, f.Input8868, hint}}},
        {"990-T of 2023 with its extension", 2023, u"990T", false, false, true, true,
         {{u"Form 8879-TE (990T)"_s, 2, u"TFmFed8879TE_21"_s, f.InputT1, {}},
          {u"Form 8879-TE (8868 for 990T)"_s, 4, u"TFmFed8879TE_21"_s, f.Input8868, hint}}},
        {"990-N of 2023 with its extension", 2023, u"990", false, true, true, false,
         {{u"Form 8879-TE (8868 for 990)"_s, 3, u"TFmFed8879TE_21"_s, f.Input8868, hint}}},
    };
    for (const TCase& c : cases) {
        r.SetYear(c.Year);
        r.N.ceGenReturnType->SetText(QString::fromUtf16(c.ReturnType));
        r.N.ceFile990EZ->SetBoolean(c.EZ);
        r.N.ce990NQualifies->SetBoolean(c.N990);
        // The fixture is reused across cases, so the extension rows from the previous case are
        // removed before EFiled adds new ones.
        Dm8868->so8868->Clear();
        EFiled(r, c.Ext990, c.Ext990T);
        TfiList::GetInstance().SetupPrinting(false);
        r.N.PrintPrepare8879();
        EXPECT_EQ(PreparedPages(), c.Expected) << c.What;
    }
}

TEST(Form8879Pages, NoneWithoutElectronicFilingButBlankOnesWhenEveryFormPrints)
{
    struct TCase {
        int Year;
        bool All;
        QStringList Expected;
    };
    const TCase cases[] = {
        {2023, false, {}},
        {2023, true, {u"Blank 8879-TE"_s}},
        {2020, true, {u"Blank 8879-EO"_s}},
    };
    for (const TCase& c : cases) {
        TPrintFill r(c.Year);
        EFiled(r, true, true);
        // Electronic filing is switched off after EFiled has set everything else, so only the flag
        // decides whether an authorization prints.
        DmFed->ceEFileIt->SetText(u"N"_s);
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(c.All);
        r.N.PrintPrepare8879();
        EXPECT_EQ(list.Descriptions(), c.Expected) << c.Year << (c.All ? " all forms" : "");
        // Printing all forms is switched back off so the blank pages do not leak into the next
        // case.
        list.SetupPrinting(false);
    }
    // An authorization that applies prints instead of the blank one.
    TPrintFill r(2023);
    // With electronic filing on and no extensions filed, exactly the 990 authorization is listed
    // and no blank page is added.
    EFiled(r, false, false);
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(true);
    r.N.PrintPrepare8879();
    EXPECT_EQ(list.Descriptions(), QStringList{u"Form 8879-TE (990)"_s});
    list.SetupPrinting(false);
}

TEST(Form8879Pages, OneAuthorizationForTheReturnTheIdentifierNames)
{
    struct TCase {
        const char16_t* ID;
        int Year;
        QString Description;
        int PageParam;
    };
    const TCase cases[] = {
        {u"990", 2020, u"Form 8879-EO (990)"_s, 0},
        {u"990EZ", 2023, u"Form 8879-TE (990EZ)"_s, 1},
        {u"990T", 2022, u"Form 8879-TE (990T)"_s, 2},
        {u"8868", 2023, u"Form 8879-TE (8868 for 990)"_s, 3},
        {u"8868T", 2021, u"Form 8879-TE (8868 for 990T)"_s, 4},
    };
    for (const TCase& c : cases) {
        TPrintFill r(c.Year);
        TfiList::GetInstance().SetupPrinting(false);
        r.N.PrintPrepare8879Dlg(QString::fromUtf16(c.ID));
        const std::vector<TListedPage> pages = PreparedPages();
        ASSERT_EQ(pages.size(), 1u) << QString::fromUtf16(c.ID).toStdString();
        EXPECT_EQ(pages[0].Description, c.Description);
        EXPECT_EQ(pages[0].PageParam, c.PageParam);
        // Pages prepared from the dialog have no link form.
        EXPECT_EQ(pages[0].Class, c.Year <= 2020 ? u"TFmNz8879E_20"_s : u"TFmFed8879TE_21"_s);
        EXPECT_EQ(pages[0].Link, nullptr);
    }

    TPrintFill r;
    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    // An unknown identifier throws with the identifier in the message, and nothing is left in the
    // temporary pages or the list.
    try {
        r.N.PrintPrepare8879Dlg(u"8868X"_s);
        ADD_FAILURE() << "an unknown identifier was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"unknown SpecificPageID (8868X)"_s);
    }
    EXPECT_EQ(list.TempCount(), 0);
    EXPECT_TRUE(list.Descriptions().isEmpty());
}

TEST(Form8879Print, FillsTheAuthorizationForTheReturnItIsForByYear)
{
    for (const int year : {2020, 2022, 2023}) {
        for (int param = 0; param <= 4; ++param) {
            TPrintFill r(year);
            TDmNClc& n = r.N;
            EFiled(r, true, true);
            n.cePg1FYBegin->SetText(u"07/01/2022"_s);
            n.cePg1FyEndMo->SetText(u"06/30"_s);
            n.cePg1FYEndYr->SetText(u"23"_s);
            n.ceSumTotRevenue->SetText(u"250000"_s);
            n.cePgZ1TotRev->SetText(u"150000"_s);
            r.T.ceT2TotTax->SetText(u"1200"_s);

            TQoformInfo page;
            page.PageParam = param;
            n.Print8879DlgPrint(&page);

            // Slot 5 joins the EFIN 123456 and the ERO PIN 98765 into 12345698765.
            TSlots expected = {
                {1, u"Y"_s},           {2, u"Ledger & Sons LLP"_s}, {3, u"54321"_s},
                {5, u"12345698765"_s}, {14, u"Treasurer"_s},        {16, u"04/15/2024"_s},
                {17, u"Y"_s},          {18, u"Harbor Food Bank"_s}, {19, u"52-1234567"_s},
                {21, u"07/01/2022"_s}, {23, u"06/30"_s},            {24, u"23"_s},
            };
            // Up to 2020, slot 11 carries the officer's name and title joined by a slash. Later
            // years print the title on its own in slot 27.
            if (year <= 2020) {
                expected[11] = u"Dana Reyes / Treasurer"_s;
            } else {
                expected[11] = u"Dana Reyes"_s;
                expected[27] = u"Treasurer"_s;
            }
            // Each PageParam prints the box and amount of one return: total revenue for 0, the EZ
            // total for 1, the 990-T's tax for 2, and the extension's balance for 3 and 4.
            switch (param) {
            case 0:
                expected.insert({{4, u"Y"_s}, {6, u"250000"_s}});
                break;
            case 1:
                expected.insert({{7, u"Y"_s}, {8, u"150000"_s}});
                break;
            case 2:
                expected.insert({{12, u"Y"_s}, {13, u"1200"_s}});
                break;
            case 3:
                // the extension's balance due under the identifier of its year
                expected.insert({{9, u"Y"_s}, {10, u"500"_s}, {15, u"(8868 for 990)"_s}});
                break;
            case 4:
                expected.insert({{9, u"Y"_s}, {10, u"700"_s}, {15, u"(8868 for 990T)"_s}});
                break;
            }
            EXPECT_EQ(r.Filled(), expected) << year << ", PageParam " << param << ": " << Show(r.Filled());
        }
    }
}

TEST(Form8879Print, TheOfficerSignsHimselfAndAnUnsetDateOrAMissingExtensionPrintsNothing)
{
    TPrintFill r(2023);
    EFiled(r, true, true);
    // With signature option N, slot 17 prints N and the slots for the organization's name and
    // identifying number (18 and 19) stay empty.
    DmFed->ceEFSignatureOption->SetText(u"N"_s);
    // A date with only its separators counts as unset, so slot 16 stays empty.
    DmFed->ceEFSignatureDate->SetText(u"  /  /    "_s);
    // With the extension rows cleared, page 3 still checks its box in slot 9 but has no balance
    // for slot 10.
    Dm8868->so8868->Clear();
    TQoformInfo page;
    page.PageParam = 3;
    r.N.Print8879DlgPrint(&page);
    ExpectSlots(r, {{17, u"N"_s}, {18, QString()}, {19, QString()}, {16, QString()}, {9, u"Y"_s}, {10, QString()},
                    {15, u"(8868 for 990)"_s}});
}

}  // namespace
