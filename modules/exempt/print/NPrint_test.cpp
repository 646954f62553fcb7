/*
 * Checks the Form 990 print events of `TDmNClc` through the `TPrintFill` fixture. Each test sets
 * calc elements or schedule rows, fires a page's print event (directly, through a descriptor or
 * through the print list), and compares the filled slot map. Most tests loop over a table of cases
 * and build a fresh fixture for each one. `EXPECT_EQ` on `Filled()` demands that exactly the
 * listed slots are filled, while `ExpectSlots` checks the listed slots, with `QString()` demanding
 * an empty one. Prepare calls fill the `TfiList` singleton, so those tests move the pages to the
 * print list and clear it before ending.
 */
#include "modules/exempt/print/PrintFill_fixture.h"
#include "modules/exempt/print/PrintSlots.h"

#include "host/app/FirmInfo.h"
#include "host/app/print/PrintList.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/QStringPrint_fixture.h"
#include "modules/exempt/print/NSchOFrom.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {


// Words of ten letters: five fill a line of 64 characters.
QString TenLetterWords(int count)
{
    // Each word is nine fixed letters plus a tenth that cycles through the alphabet by index.
    // Joined by single spaces, `count` words take 11·count − 1 characters and word j starts at
    // offset 11·j. So `mid(110)` is word 11 onward, and `TenLetterWords(5)` is 54 characters.
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << u"abcdefghi"_s + QChar(u'a' + i % 26);
    return words.join(u' ');
}

// ---------------------------------------------------------------- page 1

TEST(Form990Page1, PrintsTheHeaderTheMissionAndTheSignatureBlockAndNothingElse)
{
    TPrintFill r;
    TDmNClc& n = r.N;
    n.ceGenName2->SetText(u"c/o Pier 7"_s);
    n.ceGenGroupRet->SetText(u"N"_s);
    n.ceGenAffilIncl->SetText(u"Y"_s);  // only asked of a group return
    n.ceGenOfficerCity->SetText(u"Baltimore"_s);
    n.ceGenOfficerState->SetText(u"MD"_s);
    n.ceGenOfficerZip->SetText(u"21202"_s);
    n.ceGenStateOrCountry->SetText(u"State"_s);
    n.ceGenDomicileState->SetText(u"MD"_s);
    n.ceGenDomicileCountry->SetText(u"CA"_s);
    n.ceGrossReceiptsClc->SetText(u"125000"_s);
    r.SetMission(u"Feeding the hungry of the bay."_s);
    // Slot 200 is preset but is missing from the expected map, so the page must clear slots it
    // does not fill.
    r.Common.cePrint(200)->SetText(u"left by the page before"_s);

    n.PrintPage1Print(r.Forms.PrintPage1);

    // Slots 2 and 3 and the signature block from 153 come from the fixture's defaults. The group
    // return is N, so slot 8 stays empty even though line H(b) was answered.
    const TSlots expected = {
        {1, u"c/o Pier 7"_s},
        {2, u"100 Dock Street"_s},
        {3, u"Annapolis, MD  21401-1234"_s},
        {6, u"N"_s},
        {7, u"Baltimore, MD 21202"_s},
        {9, u"MD"_s},
        {11, u"125000"_s},
        {12, u"Feeding the hungry of the bay."_s},
        {153, u"05/01/2024"_s},
        {154, u"Ledger & Sons LLP"_s},
        {155, u"5 Main St"_s},
        {156, u"Peoria, IL 61602"_s},
        {158, u"P01234567"_s},
        {159, u"36-7654321"_s},
        {160, u"309-555-0100"_s},
        {161, u"Dana Reyes (Treasurer)"_s},
        {164, u"Pat Preparer"_s},
    };
    EXPECT_EQ(r.Filled(), expected) << Show(r.Filled());
}

TEST(Form990Page1, AddressLinesCloseUpAndAForeignAddressNamesItsCountry)
{
    struct TCase {
        const char* What;
        std::function<void(TDmNClc&)> Set;
        TSlots Expected;  // slots 1, 2, 3, 16
    };
    // A blank second name line lets the street and city line move up. A whitespace-only street
    // counts as empty. A foreign address prints province and postal code on the city line and the
    // country's name in slot 16.
    const TCase cases[] = {
        {"second name line empty",
         [](TDmNClc&) {},
         {{1, u"100 Dock Street"_s}, {2, u"Annapolis, MD  21401-1234"_s}, {3, QString()}, {16, QString()}}},
        {"street empty",
         [](TDmNClc& n) {
             n.ceGenName2->SetText(u"c/o Pier 7"_s);
             n.ceGenAddr->SetText(u"  "_s);
         },
         {{1, u"c/o Pier 7"_s}, {2, u"Annapolis, MD  21401-1234"_s}, {3, QString()}}},
        {"city, state and ZIP empty make no \",\" line",
         [](TDmNClc& n) {
             n.ceGenCity->SetText(QString());
             n.ceGenState->SetText(QString());
             n.ceGenZip->SetText(QString());
         },
         {{1, u"100 Dock Street"_s}, {2, QString()}, {3, QString()}}},
        {"every line empty",
         [](TDmNClc& n) {
             for (TCalcElement* e : {n.ceGenAddr, n.ceGenCity, n.ceGenState, n.ceGenZip})
                 e->SetText(QString());
         },
         {{1, QString()}, {2, QString()}, {3, QString()}}},
        {"foreign address",
         [](TDmNClc& n) {
             n.ceGenCity->SetText(u"Toronto"_s);
             n.ceGenState->SetText(u"OC"_s);
             n.ceGenZip->SetText(QString());
             n.ceGenForeignProvince->SetText(u"ON"_s);
             n.ceGenForeignZip->SetText(u"M5V 2T6"_s);
             n.ceGenForeignCountry->SetText(u"CA"_s);
         },
         {{1, u"100 Dock Street"_s}, {2, u"Toronto, ON M5V 2T6"_s}, {3, QString()}, {16, u"Ctry: Canada"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        c.Set(r.N);
        r.N.PrintPage1Print(r.Forms.PrintPage1);
        ExpectSlots(r, c.Expected, c.What);
    }
}

TEST(Form990Page1, StatusGroupReturnOfficerAndDomicile)
{
    struct TCase {
        const char16_t* Status;
        const char16_t* Group;
        bool OfficerAbroad;
        const char16_t* StateOrCountry;
        TSlots Expected;
    };
    // 501(c)(12) prints its subsection "12" in slot 4, and 501(c)(3) prints none. An empty group
    // answer leaves 6 and 8 empty. "Country" domicile prints the country in slot 9. An officer
    // whose state is "OC" gets a foreign city line and a country line in slot 17.
    const TCase cases[] = {
        {u"501(c)(3)", u"Y", false, u"State", {{4, QString()}, {6, u"Y"_s}, {8, u"Y"_s}, {9, u"MD"_s}, {17, QString()}}},
        {u"501(c)(12)", u"N", false, u"State", {{4, u"12"_s}, {6, u"N"_s}, {8, QString()}}},
        {u"4947(a)(1)", u"", false, u"Country", {{4, QString()}, {6, QString()}, {8, QString()}, {9, u"CA"_s}}},
        {u"527", u"Y", true, u"State",
         {{4, QString()}, {7, u"Paris, Ile-de-France 75001"_s}, {17, u"Ctry: France"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        TDmNClc& n = r.N;
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        n.ceGenGroupRet->SetText(QString::fromUtf16(c.Group));
        n.ceGenAffilIncl->SetText(u"Y"_s);
        n.ceGenStateOrCountry->SetText(QString::fromUtf16(c.StateOrCountry));
        n.ceGenDomicileState->SetText(u"MD"_s);
        n.ceGenDomicileCountry->SetText(u"CA"_s);
        n.ceGenOfficerCity->SetText(c.OfficerAbroad ? u"Paris"_s : u"Baltimore"_s);
        n.ceGenOfficerState->SetText(c.OfficerAbroad ? u"OC"_s : u"MD"_s);
        n.ceGenOfficerProvince->SetText(u"Ile-de-France"_s);
        n.ceGenOfficerForZip->SetText(u"75001"_s);
        n.ceGenOfficerCountry->SetText(u"FR"_s);
        n.PrintPage1Print(r.Forms.PrintPage1);
        ExpectSlots(r, c.Expected, QString::fromUtf16(c.Status).toStdString());
    }
}

TEST(Form990Mission, FillsThePageLinesOrSaysItIsAttached)
{
    struct TCase {
        int Words;
        bool Page2;
        TSlots Expected;
    };
    // Page 1 has three mission lines of five words each (slots 12 to 14), so 15 words fit and 16
    // mark slot 14 "See Attached". Page 2 has four lines (slots 1 to 4), so 20 fit and 21 attach.
    // With no mission, all three page-1 slots are empty.
    const TCase cases[] = {
        {15, false, {{12, TenLetterWords(5)}, {14, TenLetterWords(15).mid(110)}}},
        {16, false, {{12, TenLetterWords(5)}, {13, TenLetterWords(10).mid(55)}, {14, u"See Attached"_s}}},
        {20, true, {{1, TenLetterWords(5)}, {4, TenLetterWords(20).mid(165)}}},
        {21, true, {{1, TenLetterWords(5)}, {3, TenLetterWords(15).mid(110)}, {4, u"See Attached"_s}}},
        {0, false, {{12, QString()}, {13, QString()}, {14, QString()}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        if (c.Words > 0)
            r.SetMission(TenLetterWords(c.Words));
        if (c.Page2)
            r.N.PrintPage2Print(r.Forms.PrintPage2);
        else
            r.N.PrintPage1Print(r.Forms.PrintPage1);
        ExpectSlots(r, c.Expected, std::to_string(c.Words) + " words");
    }
}

// ---------------------------------------------------------------- page 2: program services

// Three program services of the given amounts, the first with `lines`
// description lines, and the Part III totals.
void ProgramServices(TPrintFill& r, int lines, qint64 each, qint64 total)
{
    TDmNClc& n = r.N;
    // Grants are 1, 2 and 3 (sum 6) and revenues 10, 20 and 30 (sum 60), so the totals set below
    // leave 10 and 40 for the other program services.
    for (int row = 0; row < 3; ++row)
        TPrintFill::SetRow(n.sopsaExemptPurpose, row,
                           {{u"Expense", QString::number(each)},
                            {u"Grants", QString::number(row + 1)},
                            {u"Revenue", QString::number(10 * (row + 1))}});
    // Only the first program gets `lines` description lines. The third gets one line, and the
    // second gets none.
    TCalcSchedule* description = n.sopsaExemptPurpose->GetEmbSch(0, 0);
    for (int k = 0; k < lines; ++k)
        TPrintFill::SetRow(description, k, {{u"Line", u"Line %1"_s.arg(k + 1)}});
    TPrintFill::SetRow(n.sopsaExemptPurpose->GetEmbSch(2, 0), 0, {{u"Line", u"Pantry"_s}});
    n.cepsaExemptPurposeTotExp->SetText(QString::number(total));
    n.cepsaExemptPurposeTotGrt->SetText(u"16"_s);
    n.cepsaExemptPurposeTotRev->SetText(u"100"_s);
    n.cepsaExemptPurpose->SetText(u"999"_s);
}

TEST(Form990Page2, AmountsByStatusAndTheOtherProgramServicesAsTheDifference)
{
    struct TCase {
        const char16_t* Status;
        TSlots Expected;
    };
    // For 501(c)(3), slot 53 is 13000 − 3 × 4000 = 1000, slot 54 is 16 − 6 = 10 and slot 55 is 100
    // − 60 = 40. For 4947(a)(1), slot 55 is the whole 100, since no per-program revenue is printed
    // or subtracted. Slot 22 is the second program's expense, and slot 40 the third's revenue.
    const TCase cases[] = {
        {u"501(c)(3)",
         {{6, u"4000"_s}, {7, u"1"_s}, {8, u"10"_s}, {22, u"4000"_s}, {40, u"30"_s},
          {53, u"1000"_s}, {54, u"10"_s}, {55, u"40"_s}, {56, u"999"_s}}},
        // The trust reports no revenue per program.
        {u"4947(a)(1)",
         {{6, u"4000"_s}, {7, u"1"_s}, {8, QString()}, {40, QString()},
          {53, u"1000"_s}, {54, u"10"_s}, {55, u"100"_s}, {56, u"999"_s}}},
        // Other organizations describe their programs without amounts.
        {u"527", {{6, QString()}, {7, QString()}, {8, QString()}, {53, QString()}, {54, QString()},
                  {55, QString()}, {56, QString()}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        r.N.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        ProgramServices(r, 2, 4000, 13000);
        r.N.PrintPage2Print(r.Forms.PrintPage2);
        const std::string what = QString::fromUtf16(c.Status).toStdString();
        ExpectSlots(r, c.Expected, what);
        // The descriptions print for every organization; no code is printed.
        ExpectSlots(r, {{9, u"Line 1"_s}, {10, u"Line 2"_s}, {11, QString()}, {41, u"Pantry"_s},
                        {5, QString()}, {21, QString()}, {37, QString()}, {57, u"N"_s}}, what);
    }
}

TEST(Form990Page2, ADescriptionLongerThanTwelveLinesIsAttached)
{
    // Twelve lines fill slots 9 to 20 exactly. A thirteenth puts "Attached" in slot 9 and leaves
    // the other eleven slots empty.
    for (const int lines : {12, 13}) {
        TPrintFill r;
        ProgramServices(r, lines, 1, 3);
        r.N.PrintPage2Print(r.Forms.PrintPage2);
        if (lines == 12) {
            ExpectSlots(r, {{9, u"Line 1"_s}, {20, u"Line 12"_s}});
        } else {
            ExpectSlots(r, {{9, u"Attached"_s}, {10, QString()}, {20, QString()}});
        }
    }
}

// The name typed in "Description" heads the service's lines; the
// achievements under it share the twelve lines that remain, and more of them
// than fit are marked as attached.
TEST(Form990Page2, TheServiceNameHeadsItsLinesAndShortensTheRoomForAchievements)
{
    const QString longName = TenLetterWords(10);  // 109 characters: two lines of 86
    struct TCase {
        const char* What;
        QString Name;
        int Lines;
        TSlots Expected;  // the twelve lines of 4b, 25 to 36
    };
    // A name of two lines leaves ten lines for achievements, so 10 fit and 11 attach. A
    // single-line name leaves eleven. The two-line name's first line holds seven words (76
    // characters), and `mid(77)` skips the space after them. A name of spaces takes no line, so
    // twelve achievements fit.
    const TCase cases[] = {
        {"a name and no achievements", u"Senior and child nutrition programs"_s, 0,
         {{25, u"Senior and child nutrition programs"_s}, {26, QString()}}},
        {"a name and two lines", u"Pantry"_s, 2,
         {{25, u"Pantry"_s}, {26, u"Line 1"_s}, {27, u"Line 2"_s}, {28, QString()}}},
        {"a name and eleven lines", u"Pantry"_s, 11, {{25, u"Pantry"_s}, {26, u"Line 1"_s}, {36, u"Line 11"_s}}},
        {"a name and twelve lines", u"Pantry"_s, 12,
         {{25, u"Pantry"_s}, {26, u"Attached"_s}, {27, QString()}, {36, QString()}}},
        {"a name of two lines and ten lines", longName, 10,
         {{25, TenLetterWords(7)}, {26, longName.mid(77)}, {27, u"Line 1"_s}, {36, u"Line 10"_s}}},
        {"a name of two lines and eleven lines", longName, 11,
         {{25, TenLetterWords(7)}, {26, longName.mid(77)}, {27, u"Attached"_s}, {28, QString()}}},
        {"a blank name and twelve lines", u"  "_s, 12, {{25, u"Line 1"_s}, {36, u"Line 12"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        TDmNClc& n = r.N;
        // The first program has a name and no achievement lines, so only its name prints in slot
        // 9. The second program's expense lands in slot 22.
        TPrintFill::SetRow(n.sopsaExemptPurpose, 0, {{u"Description", u"Food"_s}, {u"Expense", u"2078400"_s}});
        TPrintFill::SetRow(n.sopsaExemptPurpose, 1, {{u"Description", c.Name}, {u"Expense", u"441210"_s}});
        for (int k = 0; k < c.Lines; ++k)
            TPrintFill::SetRow(n.sopsaExemptPurpose->GetEmbSch(1, 0), k, {{u"Line", u"Line %1"_s.arg(k + 1)}});
        n.PrintPage2Print(r.Forms.PrintPage2);
        ExpectSlots(r, c.Expected, c.What);
        ExpectSlots(r, {{9, u"Food"_s}, {10, QString()}, {22, u"441210"_s}}, c.What);
    }
}

TEST(Form990Page2, ProgramsPastTwoBillionDollarsSubtractWhole)
{
    // Three programs of two billion each: 32-bit running sums would wrap.
    TPrintFill r;
    // Each program's 2000000000 fits in 32 bits, but the running sum does not. Slot 53 must be
    // 6500000000 − 6000000000 = 500000000.
    ProgramServices(r, 0, 2000000000, 6500000000);
    r.N.PrintPage2Print(r.Forms.PrintPage2);
    EXPECT_EQ(r.Slot(53), u"500000000"_s);
}

TEST(Form990Page2, MissingProgramRowsLeaveTheirLinesEmptyAndTheScheduleOBoxFollowsTheSet)
{
    TPrintFill r;
    // One program of 500 against a total of 500 leaves rows 2 and 3 empty and the difference 0.
    // Setting `SchOFrom` to `opPart3` ticks box 57, which the previous test saw as N.
    TPrintFill::SetRow(r.N.sopsaExemptPurpose, 0, {{u"Expense", u"500"_s}});
    r.N.cepsaExemptPurposeTotExp->SetText(u"500"_s);
    SchOFrom = opPart3;
    r.N.PrintPage2Print(r.Forms.PrintPage2);
    ExpectSlots(r, {{6, u"500"_s}, {22, QString()}, {38, QString()}, {53, u"0"_s}, {57, u"Y"_s}});
}

// ---------------------------------------------------------------- pages 3 to 6

TEST(Form990Pages3To6, FollowUpAnswersPrintOnlyUnderTheirQuestion)
{
    struct TCase {
        const char* What;
        void (TDmNClc::*Print)(TQoformInfo*);
        std::function<void(TDmNClc&)> Set;
        TSlots Expected;  // every slot the page fills
    };
    // The whole filled map is compared, so an answer whose question does not apply to the status
    // (or is not reached from its parent question) must leave its slot empty, even though it is
    // set.
    const TCase cases[] = {
        {"page 3, 501(c)(3)", &TDmNClc::PrintPage3Print,
         [](TDmNClc& n) {
             n.cersIsC3or4947->SetText(u"Y"_s);
             n.cersLobby->SetText(u"Y"_s);
             n.cersSec6033->SetText(u"Y"_s);
             n.cersHospital->SetText(u"Y"_s);
             n.cersHospitalFinan->SetText(u"N"_s);
         },
         {{1, u"Y"_s}, {2, u"N"_s}, {8, u"N"_s}}},
        {"page 3, 501(c)(4)", &TDmNClc::PrintPage3Print,
         [](TDmNClc& n) {
             n.ceGenExemptStatus->SetText(u"501(c)(4)"_s);
             n.cersLobby->SetText(u"Y"_s);
             n.cersSec6033->SetText(u"Y"_s);
             n.cersHospitalFinan->SetText(u"N"_s);
         },
         {{2, u"Y"_s}}},
        {"page 4, bonds and a 501(c)(29)", &TDmNClc::PrintPage4Print,
         [](TDmNClc& n) {
             n.ceGenExemptStatus->SetText(u"501(c)(29)"_s);
             n.cersExemptBonds->SetText(u"Y"_s);
             n.cersInvestBonds->SetText(u"N"_s);
             n.cersEscrow->SetText(u"Y"_s);
             n.cersOnBehalfOf->SetText(u"N"_s);
             n.cersExcessBenefitCurrent->SetText(u"N"_s);
             n.cersExcessBenefitPrior->SetText(u"Y"_s);
             n.cersExemptNonChar->SetText(u"Y"_s);  // a charity's question only
         },
         {{3, u"N"_s}, {4, u"Y"_s}, {5, u"N"_s}, {6, u"N"_s}, {7, u"Y"_s}, {22, u"N"_s}}},
        {"page 4, no bonds, a 501(c)(6)", &TDmNClc::PrintPage4Print,
         [](TDmNClc& n) {
             n.ceGenExemptStatus->SetText(u"501(c)(6)"_s);
             n.cersInvestBonds->SetText(u"N"_s);
             n.cersExcessBenefitCurrent->SetText(u"N"_s);
         },
         {{22, u"N"_s}}},
        {"page 5, a trust not filing in lieu of Form 1041", &TDmNClc::PrintPage5Print,
         [](TDmNClc& n) {
             n.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
             n.ceif990InLieuOf1041->SetText(u"N"_s);
             n.ceifExemptInterest->SetText(u"700"_s);
             n.ceifW2Emp->SetText(u"0"_s);
             n.ceifFiledEmploymentReturns->SetText(u"Y"_s);
             n.ceifForm8282->SetText(u"Y"_s);
             n.ceifNumOf8282s->SetText(u"2"_s);
             n.ce990IndoorTan->SetText(u"N"_s);
         },
         {{7, u"2"_s}, {15, u"N"_s}, {20, u"N"_s}}},
        {"page 5, a trust filing in lieu of Form 1041", &TDmNClc::PrintPage5Print,
         [](TDmNClc& n) {
             n.ceGenExemptStatus->SetText(u"4947(a)(1)"_s);
             n.ceif990InLieuOf1041->SetText(u"Y"_s);
             n.ceifExemptInterest->SetText(u"700"_s);
             n.ceifW2Emp->SetText(u"3"_s);
             n.ceifFiledEmploymentReturns->SetText(u"Y"_s);
         },
         {{1, u"Y"_s}, {15, u"Y"_s}, {16, u"700"_s}}},
        {"page 5, a 501(c)(3) and a 501(c)(7)'s answers", &TDmNClc::PrintPage5Print,
         [](TDmNClc& n) {
             n.ceifExcessBusHoldings->SetText(u"N"_s);
             n.ceifAnyTaxableDist->SetText(u"N"_s);
             n.ceifDistToDonor->SetText(u"Y"_s);
             n.ceifInitiationFees->SetText(u"500"_s);
             n.ce990Sec4951->SetText(u"Y"_s);
         },
         {{8, u"N"_s}, {9, u"N"_s}, {10, u"Y"_s}}},
        {"page 6", &TDmNClc::PrintPage6Print,
         [](TDmNClc& n) {
             n.cegvHasAffil->SetText(u"N"_s);
             n.cegvHasAffilPolicy->SetText(u"Y"_s);
             n.ceplConflictOfInterest->SetText(u"Y"_s);
             n.ceplAnnualEmpDisclosure->SetText(u"Y"_s);
             n.ceplMonitorCompliance->SetText(u"N"_s);
             n.ceplJointVenturePolicy->SetText(u"Y"_s);
             // masks alone are no entry
             n.cedsBooksZip->SetText(u"     -    "_s);
             n.cedsBooksPhone->SetText(u"(   )   -    "_s);
             n.cedsHasMultipleStates->SetText(u"N"_s);
             n.cedsSingleState->SetText(u"MD"_s);
             n.cedsMultipleStates->SetText(u"MD, VA"_s);
         },
         {{2, u"Y"_s}, {3, u"N"_s}, {6, u"MD"_s}, {7, u"N"_s}}},
        {"page 6, books kept elsewhere", &TDmNClc::PrintPage6Print,
         [](TDmNClc& n) {
             // A telephone for the books puts "See schedule" in slot 5. Multiple states Y prints
             // the list in slot 6 instead of the single state.
             n.cedsBooksPhone->SetText(u"(410)555-0100"_s);
             n.cedsHasMultipleStates->SetText(u"Y"_s);
             n.cedsMultipleStates->SetText(u"MD, VA"_s);
         },
         {{5, u"See schedule"_s}, {6, u"MD, VA"_s}, {7, u"N"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        c.Set(r.N);
        (r.N.*c.Print)(nullptr);
        EXPECT_EQ(r.Filled(), c.Expected) << c.What << ": " << Show(r.Filled());
    }
}

TEST(Form990Page5, LicensedAndSection4951AnswersByStatusAndYear)
{
    struct TCase {
        const char16_t* Status;
        int Year;
        TSlots Expected;
    };
    const TCase cases[] = {
        {u"501(c)(21)", 2020, {{22, QString()}}},
        {u"501(c)(21)", 2021, {{22, u"Y"_s}}},
        {u"501(c)(3)", 2023, {{22, QString()}, {17, QString()}}},
        {u"501(c)(29)", 2023, {{17, u"Y"_s}, {18, u"5000"_s}, {19, u"4000"_s}, {22, QString()}}},
        {u"501(c)(12)", 2023, {{13, u"90"_s}, {14, u"10"_s}}},
    };
    for (const TCase& c : cases) {
        // The fixture takes the tax year. 501(c)(21) prints slot 22 from 2021 and not in 2020.
        // 501(c)(29) prints the licensed-state answers in slots 17 to 19, and 501(c)(12) its two
        // gross-income amounts in 13 and 14.
        TPrintFill r(c.Year);
        TDmNClc& n = r.N;
        n.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        n.ce990Sec4951->SetText(u"Y"_s);
        n.ce990LicSts->SetText(u"Y"_s);
        n.ce990LicStsRsrvAmt->SetText(u"5000"_s);
        n.ce990LicStsRsrvOnHand->SetText(u"4000"_s);
        n.ceifGrossIncomeSH->SetText(u"90"_s);
        n.ceifGrossIncomeOther->SetText(u"10"_s);
        n.PrintPage5Print(r.Forms.PrintPage5);
        ExpectSlots(r, c.Expected, QString::fromUtf16(c.Status).toStdString() + " " + std::to_string(c.Year));
    }
}

TEST(Form990Page6, TheScheduleOBoxOfPartVIFollowsTheAnswersThatNeedAnExplanation)
{
    struct TCase {
        TCalcElement* TDmNClc::*Answer;
        const char16_t* Value;
        bool Ticked;
    };
    // A pointer to member lets each case set one answer. Relationship Y, approval Y, no minutes
    // (N) and no affiliate policy (N) tick the Part VI box. Their opposites, and a blank answer,
    // leave it N.
    const TCase cases[] = {
        {&TDmNClc::cegvOfficerRelationship, u"Y", true}, {&TDmNClc::cegvDecisSubjToApprov, u"Y", true},
        {&TDmNClc::cegvRecordsOnGovBody, u"N", true},    {&TDmNClc::cegvHasAffilPolicy, u"N", true},
        {&TDmNClc::cegvRecordsOnGovBody, u"Y", false},   {&TDmNClc::cegvOfficerRelationship, u"N", false},
        {&TDmNClc::cegvRecordsOnCommittee, u"", false},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        (r.N.*c.Answer)->SetText(QString::fromUtf16(c.Value));
        r.N.PrintPage6Print(r.Forms.PrintPage6);
        EXPECT_EQ(r.N.ce990part6SchOcb->Text(), c.Ticked ? u"Y"_s : u"N"_s)
            << (r.N.*c.Answer)->CalcPath().toStdString() << " = " << QString::fromUtf16(c.Value).toStdString();
    }
}

// ---------------------------------------------------------------- Part VII: persons and contractors

// n persons, person k (from 1) named "Person k" with compensation 1000 k
// (the first 150000), related 10 and other 1, k hours for related organizations.
void Persons990(TPrintFill& r, int count)
{
    // Person 1 earns 150000 and person k earns 1000·k otherwise. Only person 2 is former.
    for (int k = 1; k <= count; ++k)
        TPrintFill::SetRow(r.N.soEmpComp, k - 1,
                           {{u"Name", u"Person %1"_s.arg(k)},
                            {u"Title", u"Director"_s},
                            {u"AvgHrs", u"2"_s},
                            {u"RelOrgHrs", QString::number(k)},
                            {u"Director", u"Y"_s},
                            {u"Former", k == 2 ? u"Y"_s : QString()},
                            {u"Comp", QString::number(k == 1 ? 150000 : 1000 * k)},
                            {u"RelatedComp", u"10"_s},
                            {u"OtherComp", u"1"_s}});
}

TEST(Form990PartVII, TwentySixPersonsFillPages7And8AndOneContinuationPage)
{
    TPrintFill r;
    Persons990(r, 26);
    r.N.ceecOver100GOth->SetText(u"2"_s);
    r.N.CalculateAllSchedules(nullptr);
    r.N.RecalcAll();

    SchOFrom = opPart7;
    r.N.PrintPage7Print(r.Forms.PrintPage7);
    // Page 7 holds 14 persons in twelve slots each, from slot 1, so person 14 starts at 13 × 12 +
    // 1 = 157. Related-organization hours take one slot per person from 241, so person 14's is
    // 254. Slots 169 and 255 stay empty because there is no 15th row on this page.
    ExpectSlots(r, {{193, u"Y"_s},
                    {1, u"Person 1"_s}, {2, u"Director"_s}, {3, u"2"_s}, {4, u"Y"_s}, {9, QString()},
                    {10, u"150000"_s}, {11, u"10"_s}, {12, u"1"_s}, {241, u"1"_s},
                    {13, u"Person 2"_s}, {21, u"Y"_s},
                    {157, u"Person 14"_s}, {166, u"14000"_s}, {254, u"14"_s},
                    {169, QString()}, {255, QString()}},
                "page 7");

    r.N.PrintPage8Print(r.Forms.PrintPage8);
    ExpectSlots(r, {{1, u"Person 15"_s}, {241, u"15"_s}, {121, u"Person 25"_s}, {251, u"25"_s},
                    {133, QString()}, {252, QString()}, {193, QString()},
                    // line 1b: the 25 on the form; line 1c: the 26th
                    {145, u"474000"_s}, {146, u"250"_s}, {147, u"25"_s},
                    {148, u"26000"_s}, {149, u"10"_s}, {150, u"1"_s},
                    {205, u"3"_s}, {206, u"0"_s}},
                "page 8");

    TfiList& list = TfiList::GetInstance();
    list.SetupPrinting(false);
    r.N.PrintPrepareEmpComp();
    list.MoveToPrintList();
    // One continuation page holds person 26. `PageParam` 25 is that person's zero-based row, and
    // the page links back to the Part VII input form.
    ASSERT_EQ(list.PrintList().GetPrintListCount(), 1);
    TQoformInfo* page = list.PrintList().GetfiPrintForm(0);
    EXPECT_EQ(page->Description, u"Sch J-2 p1"_s);
    EXPECT_EQ(page->Kind, pkForm);
    EXPECT_EQ(page->GetFormClass(), u"TFmNz990J2_12"_s);
    EXPECT_EQ(page->PageParam, 25);
    ASSERT_TRUE(page->OnGetLinkForm);
    EXPECT_EQ(page->OnGetLinkForm(page), r.Forms.InputPart7) << "the link of page 7";

    // A stale slot 150 must be cleared by the continuation page's print event.
    r.Common.cePrint(150)->SetText(u"stale"_s);
    page->DoOnPrint();
    ExpectSlots(r, {{1, u"Person 26"_s}, {10, u"26000"_s}, {241, u"26"_s}, {13, QString()}, {242, QString()},
                    {150, QString()}},
                "continuation page");
    list.PrintList().Clear();
}

TEST(Form990PartVII, ContinuationPagesHoldTwentyPersonsAfterTheTwentyFifth)
{
    struct TCase {
        int Persons;
        QStringList Pages;
        std::vector<int> Firsts;
    };
    // Persons beyond 25 go to continuation pages of 20. For example, 45 persons give one page
    // starting at row 25 (rows 25 to 44), and 46 give a second page starting at row 45.
    const TCase cases[] = {
        {25, {}, {}},
        {26, {u"Sch J-2 p1"_s}, {25}},
        {45, {u"Sch J-2 p1"_s}, {25}},
        {46, {u"Sch J-2 p1"_s, u"Sch J-2 p2"_s}, {25, 45}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        Persons990(r, c.Persons);
        TfiList& list = TfiList::GetInstance();
        list.SetupPrinting(false);
        r.N.PrintPrepareEmpComp();
        EXPECT_EQ(list.Descriptions(), c.Pages) << c.Persons << " persons";
        list.MoveToPrintList();
        std::vector<int> firsts;
        for (int i = 0; i < list.PrintList().GetPrintListCount(); ++i)
            firsts.push_back(list.PrintList().GetfiPrintForm(i)->PageParam);
        EXPECT_EQ(firsts, c.Firsts) << c.Persons << " persons";
        if (c.Persons == 46) {
            // The last page has the one person left, on its first line.
            list.PrintList().GetfiPrintForm(1)->DoOnPrint();
            EXPECT_EQ(r.Slot(1), u"Person 46"_s);
            EXPECT_EQ(r.Slot(13), QString());
        }
        list.PrintList().Clear();
    }
}

TEST(Form990PartVII, FiveContractorsPrintAndTheCompleteListIsAttached)
{
    // Zero contractors fill nothing in slots 207 to 223. Six fill five rows of three slots (207 to
    // 221) plus the two "attached" slots, for 17 in all; the sixth contractor does not print.
    for (const int contractors : {0, 6}) {
        TPrintFill r;
        for (int k = 1; k <= contractors; ++k)
            TPrintFill::SetRow(r.N.soContractor, k - 1,
                               {{u"Name", u"Contractor %1"_s.arg(k)},
                                {u"Services", u"Catering"_s},
                                {u"Comp", QString::number(100000 + k)}});
        r.N.PrintPage8Print(r.Forms.PrintPage8);
        TSlots contractorSlots;
        for (const auto& [n, text] : r.Filled())
            if (n >= 207 && n <= 223)
                contractorSlots[n] = text;
        if (contractors == 0) {
            EXPECT_TRUE(contractorSlots.empty()) << Show(contractorSlots);
            continue;
        }
        EXPECT_EQ(contractorSlots.size(), 17u) << Show(contractorSlots);
        ExpectSlots(r, {{207, u"Contractor 1"_s}, {208, u"Catering"_s}, {209, u"100001"_s},
                        {219, u"Contractor 5"_s}, {221, u"100005"_s},
                        {222, u"Complete info"_s}, {223, u"is attached"_s}});
    }
}

// ---------------------------------------------------------------- pages 9 and 10

TEST(Form990Page9, FiveProgramServiceRowsAndThreeMiscellaneousRows)
{
    TPrintFill r;
    // Six programs are set but only five rows print, six slots each, so program 5 starts at slot
    // 25. Miscellaneous rows follow from slot 31, three of them, so the fourth is dropped and slot
    // 48 is the last filled.
    for (int row = 0; row < 6; ++row)
        TPrintFill::SetRow(r.N.soPrgSrvRev, row,
                           {{u"Description", u"Program %1"_s.arg(row + 1)}, {u"BusCode", u"624210"_s},
                            {u"Total", u"100"_s}, {u"Rl", u"60"_s}, {u"Un", u"30"_s}, {u"Ex", u"10"_s}});
    for (int row = 0; row < 4; ++row)
        TPrintFill::SetRow(r.N.soMiscRev, row, {{u"Description", u"Misc %1"_s.arg(row + 1)}, {u"Ex", u"5"_s}});
    r.N.PrintPage9Print(r.Forms.PrintPage9);
    const TSlots filled = r.Filled();
    ExpectSlots(r, {{1, u"Program 1"_s}, {2, u"624210"_s}, {3, u"100"_s}, {4, u"60"_s}, {5, u"30"_s},
                    {6, u"10"_s}, {25, u"Program 5"_s}, {31, u"Misc 1"_s}, {36, u"5"_s}, {43, u"Misc 3"_s},
                    {48, u"5"_s}, {49, QString()}});
    EXPECT_EQ(filled.rbegin()->first, 48) << Show(filled);
}

// Part IX of four columns: officers' compensation 100/60/30/10, grants in
// the US 500/500 and a stray 7 in a column the line does not have, other
// expenses of 101/50/31/20 with one itemized line, totals of 1000.
void FunctionalExpenses(TPrintFill& r)
{
    TCalcSchedule* f = r.N.soFuncExp;
    const qint64 officers[] = {100, 60, 30, 10};
    const qint64 other[] = {101, 50, 31, 20};
    const qint64 total[] = {1000, 700, 200, 100};
    // The loop index is the column. Grants carry a stray 7 in columns C and D, and fundraising a 9
    // in columns B and C. The expected maps show none of these printed.
    for (int col = 0; col < 4; ++col)
        TPrintFill::SetRow(f, col,
                           {{u"OfficerComp", QString::number(officers[col])},
                            {u"GrantsInUS", col < 2 ? u"500"_s : u"7"_s},
                            {u"Fundraising", col == 0 || col == 3 ? u"50"_s : u"9"_s},
                            {u"Other", QString::number(other[col])},
                            {u"Total", QString::number(total[col])},
                            {u"JointCosts", u"3"_s}});
    TPrintFill::SetRow(r.N.soOthExp, 0,
                       {{u"Desc", u"Insurance"_s}, {u"Total", u"40"_s}, {u"PrgSrv", u"20"_s}, {u"Mgt", u"10"_s},
                        {u"FundRaise", u"10"_s}});
    r.N.ceFuncExpSOP982->SetText(u"Y"_s);
}

TEST(Form990Page10, AllColumnsForTheOrganizationsThatSplitExpensesAndColumnAOtherwise)
{
    struct TCase {
        const char16_t* Status;
        int Year;
        bool EducCampaign;
        TSlots Expected;  // every slot filled
    };
    const TCase cases[] = {
        {u"501(c)(3)", 2022, false,
         {{1, u"500"_s}, {2, u"500"_s}, {11, u"100"_s}, {12, u"60"_s}, {13, u"30"_s}, {14, u"10"_s},
          {55, u"50"_s}, {56, u"50"_s},
          {117, u"Insurance"_s}, {118, u"40"_s}, {119, u"20"_s}, {120, u"10"_s}, {121, u"10"_s},
          {138, u"61"_s}, {139, u"30"_s}, {140, u"21"_s}, {141, u"10"_s},
          {146, u"1000"_s}, {147, u"700"_s}, {148, u"200"_s}, {149, u"100"_s}, {150, u"Y"_s},
          {151, u"3"_s}, {152, u"3"_s}, {153, u"3"_s}, {154, u"3"_s}, {155, u"N"_s}}},
        {u"501(c)(6)", 2023, false,
         {{1, u"500"_s}, {11, u"100"_s}, {55, u"50"_s}, {117, u"Insurance"_s}, {118, u"40"_s},
          {138, u"61"_s}, {146, u"1000"_s}, {150, u"Y"_s}, {155, u"N"_s}}},
        {u"501(c)(6)", 2023, true,
         {{1, u"500"_s}, {11, u"100"_s}, {55, u"50"_s}, {117, u"Insurance"_s}, {118, u"40"_s},
          {138, u"61"_s}, {146, u"1000"_s}, {150, u"Y"_s}, {151, u"3"_s}, {155, u"N"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r(c.Year);
        r.N.ceGenExemptStatus->SetText(QString::fromUtf16(c.Status));
        r.N.ceFuncExpEducCampaign->SetBoolean(c.EducCampaign);
        FunctionalExpenses(r);
        r.N.PrintPage10Print(r.Forms.PrintPage10);
        EXPECT_EQ(r.Filled(), c.Expected)
            << QString::fromUtf16(c.Status).toStdString() << " " << c.Year << ": " << Show(r.Filled());
    }
}

TEST(Form990Page10, TheScheduleOBoxTicksWhenAllOtherExpensesPassATenthOfTheTotal)
{
    struct TCase {
        const char16_t* Total;
        const char16_t* Other;
        const char16_t* Box;
    };
    // For 1004, a tenth rounds to 100 and 101 passes it. Empty amounts leave the box N.
    const TCase cases[] = {
        {u"1000", u"101", u"Y"}, {u"1000", u"100", u"N"},
        {u"1005", u"101", u"N"},  // a tenth of 1005 rounds to 101
        {u"1004", u"101", u"Y"},
        {u"", u"", u"N"},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        r.N.ceGenExemptStatus->SetText(u"501(c)(7)"_s);
        TPrintFill::SetRow(r.N.soFuncExp, 0,
                           {{u"Total", QString::fromUtf16(c.Total)}, {u"Other", QString::fromUtf16(c.Other)}});
        r.N.PrintPage10Print(r.Forms.PrintPage10);
        EXPECT_EQ(r.Slot(155), QString::fromUtf16(c.Box))
            << QString::fromUtf16(c.Other).toStdString() << " of " << QString::fromUtf16(c.Total).toStdString();
    }
}

// ---------------------------------------------------------------- pages 11 and 12

TEST(Form990Pages11And12, NetAssetsByPresentationAndTheAccountantsAnswers)
{
    struct TCase {
        const char* What;
        void (TDmNClc::*Print)(TQoformInfo*);
        std::function<void(TDmNClc&)> Set;
        TSlots Expected;
    };
    // With the donor-restriction answer Y, only the donor lines (3 to 6) print and the stock
    // amount is ignored. With N, only the fund-balance lines (9 to 14) print. Page 12 prints the
    // "other" method's text only when the method is "O".
    const TCase cases[] = {
        {"net assets by donor restriction", &TDmNClc::PrintPage11Print,
         [](TDmNClc& n) {
             n.ce3IVSFAS117->SetText(u"Y"_s);
             for (TCalcElement* e : {n.cebsNetwoDonorA, n.cebsNetwoDonorB, n.cebsNetwDonorA, n.cebsNetwDonorB,
                                     n.ce3IVStockA})
                 e->SetText(u"7"_s);
         },
         {{1, u"Y"_s}, {3, u"7"_s}, {4, u"7"_s}, {5, u"7"_s}, {6, u"7"_s}}},
        {"fund balances", &TDmNClc::PrintPage11Print,
         [](TDmNClc& n) {
             n.ce3IVSFAS117->SetText(u"N"_s);
             for (TCalcElement* e : {n.ce3IVStockA, n.ce3IVStockB, n.ce3IVPaidInSurplusA, n.ce3IVPaidInSurplusB,
                                     n.ce3IVRetainedEarningsA, n.ce3IVRetainedEarningsB, n.cebsNetwDonorA})
                 e->SetText(u"8"_s);
         },
         {{1, u"Y"_s}, {9, u"8"_s}, {10, u"8"_s}, {11, u"8"_s}, {12, u"8"_s}, {13, u"8"_s}, {14, u"8"_s}}},
        {"reviewed, not audited", &TDmNClc::PrintPage12Print,
         [](TDmNClc& n) {
             n.ceGenMeth->SetText(u"O"_s);
             n.ceGenMethOther->SetText(u"Modified cash"_s);
             n.cefsReviewedByAccountant->SetText(u"Y"_s);
             n.cefsAuditedByAccountant->SetText(u"N"_s);
             n.cefsCommitteeOverseesAudit->SetText(u"Y"_s);
             n.cefsIssuedBasis->SetText(u"Separate"_s);
             n.cefsIssuedBasis2->SetText(u"Both"_s);
             n.cefsAuditRequired->SetText(u"N"_s);
             n.cefsUnderwentAudit->SetText(u"N"_s);
         },
         {{1, u"N"_s}, {2, u"Y"_s}, {15, u"Modified cash"_s}, {16, u"Y"_s}, {18, u"Separate"_s}, {20, u"Y"_s},
          {21, u"N"_s}}},
        {"neither, audit required", &TDmNClc::PrintPage12Print,
         [](TDmNClc& n) {
             n.ceGenMeth->SetText(u"A"_s);
             n.ceGenMethOther->SetText(u"Modified cash"_s);
             n.cefsCommitteeOverseesAudit->SetText(u"Y"_s);
             n.cefsAuditRequired->SetText(u"Y"_s);
             n.cefsUnderwentAudit->SetText(u"Y"_s);
         },
         {{1, u"N"_s}, {2, u"Y"_s}, {17, u"Y"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        // Set before each case, because `SchOFrom` is global and outlives the fixture.
        SchOFrom = TSchOFromPageSet(opPart10 | opPart12);
        c.Set(r.N);
        (r.N.*c.Print)(nullptr);
        EXPECT_EQ(r.Filled(), c.Expected) << c.What << ": " << Show(r.Filled());
    }
}

// Line A of each return's first page: a fiscal or short year prints the
// year it begins in beside the month and day; a calendar year leaves it to
// the form's own year.
TEST(FirstPages, LineAPrintsTheYearAFiscalOrShortYearBeginsIn)
{
    // The three first pages (`PrintPage1`, `PrintZ1`, `PrintT1`) must all give the same month and
    // day in `cePg1FYBegin` and the same year in `FYBeginYearSlot`. A year ending on December 31
    // with no short year leaves both empty.
    const struct {
        const char* What;
        const char16_t* FYEnd;
        const char16_t* ShortYear;
        const char16_t* MonthDay;
        const char16_t* Year;
    } cases[] = {
        {"calendar year", u"12/31/2024", u"", u"", u""},
        {"June year end", u"06/30/2025", u"", u"07/01", u"2024"},
        {"short year", u"12/31/2024", u"05/01/2024", u"05/01", u"2024"},
    };
    for (const auto& c : cases) {
        TPrintFill r;
        TDmNClc& n = r.N;
        n.ceFYEnd->SetText(QString::fromUtf16(c.FYEnd));
        n.ceGenShort->SetText(QString::fromUtf16(c.ShortYear));
        n.CalcDates();
        for (TQoformInfo* page : {r.Forms.PrintPage1, r.Forms.PrintZ1, r.Forms.PrintT1}) {
            SCOPED_TRACE(std::string(c.What) + ", " + page->Description.toStdString());
            page->DoOnPrint();
            EXPECT_EQ(n.cePg1FYBegin->Text(), QString::fromUtf16(c.MonthDay));
            EXPECT_EQ(r.Slot(PrintSlots::FYBeginYearSlot), QString::fromUtf16(c.Year));
        }
    }
}

// ---------------------------------------------------------------- the signature block

TEST(SignatureBlock, FollowsThePreparersRecord)
{
    struct TCase {
        const char* What;
        std::function<void(TFirmInfo&, TDmNClc&)> Set;
        TSlots Expected;  // slots 153 to 165
    };
    // With `PrintPreparer` off, the preparer block and its date are dropped. An empty PTIN, or one
    // of "P" with spaces, leaves only the officer's line. The whole block adds the self-employed
    // and discuss answers and the name as signature, with the firm's own telephone replacing the
    // preparer's in slot 160. A 27-character name breaks at its space into slots 163 and 164,
    // while 21 characters fit slot 164.
    const TCase cases[] = {
        {"no paid-preparer block, nor its date",
         [](TFirmInfo& f, TDmNClc&) { f.PrintPreparer = false; },
         {{161, u"Dana Reyes (Treasurer)"_s}}},
        // The preparer signed in prepared none of these.
        {"a self-prepared return: no PTIN on the return",
         [](TFirmInfo& f, TDmNClc& n) {
             f.PrintNameAsSignature = true;
             n.ceGenPrepSSN->SetText(QString());
             n.ceGenIRSDiscuss->SetText(u"Y"_s);
         },
         {{161, u"Dana Reyes (Treasurer)"_s}}},
        {"a self-prepared return: a \"P\" alone is no PTIN",
         [](TFirmInfo&, TDmNClc& n) { n.ceGenPrepSSN->SetText(u" P "_s); },
         {{161, u"Dana Reyes (Treasurer)"_s}}},
        {"no date, no officer",
         [](TFirmInfo& f, TDmNClc& n) {
             f.PrintPreparer = false;
             f.PrintDate = false;
             n.ceGenSigningOfficer->SetText(u" "_s);
             n.ceGenSigningOfficerTitle->SetText(QString());
         },
         {}},
        {"the whole block, the name as signature, the firm's own telephone",
         [](TFirmInfo& f, TDmNClc& n) {
             f.PrintNameAsSignature = true;
             f.FirmPhone = u"309-555-0111"_s;
             n.ceGenPrepSSN->SetText(u"P01234567"_s);
             n.ceGenSelfEmployed->SetText(u"N"_s);
             n.ceGenIRSDiscuss->SetText(u"Y"_s);
         },
         {{153, u"05/01/2024"_s}, {154, u"Ledger & Sons LLP"_s}, {155, u"5 Main St"_s},
          {156, u"Peoria, IL 61602"_s}, {157, u"N"_s}, {158, u"P01234567"_s}, {159, u"36-7654321"_s},
          {160, u"309-555-0111"_s}, {161, u"Dana Reyes (Treasurer)"_s}, {162, u"Y"_s},
          {164, u"Pat Preparer"_s}, {165, u"Pat Preparer"_s}}},
        {"a long name breaks over two lines; an EIN of a dash alone and no telephone print nothing",
         [](TFirmInfo& f, TDmNClc&) {
             f.PreparerName = u"Alexandra Montgomery-Smythe"_s;
             f.EIN = u"-"_s;
             f.Phone = QString();
             f.PrintNameAsSignature = true;
         },
         {{153, u"05/01/2024"_s}, {154, u"Ledger & Sons LLP"_s}, {155, u"5 Main St"_s},
          {156, u"Peoria, IL 61602"_s}, {158, u"P01234567"_s}, {161, u"Dana Reyes (Treasurer)"_s},
          {163, u"Alexandra"_s},
          {164, u"Montgomery-Smythe"_s}, {165, u"Alexandra Montgomery-Smythe"_s}}},
        {"a name of 21 characters fits",
         [](TFirmInfo& f, TDmNClc&) { f.PreparerName = u"Christopher Whitfield"_s; },
         {{153, u"05/01/2024"_s}, {154, u"Ledger & Sons LLP"_s}, {155, u"5 Main St"_s},
          {156, u"Peoria, IL 61602"_s}, {158, u"P01234567"_s}, {159, u"36-7654321"_s},
          {160, u"309-555-0100"_s}, {161, u"Dana Reyes (Treasurer)"_s}, {164, u"Christopher Whitfield"_s}}},
    };
    for (const TCase& c : cases) {
        TPrintFill r;
        TFirmInfo firm;
        firm.PreparerName = u"Pat Preparer"_s;
        firm.FirmName = u"Ledger & Sons LLP"_s;
        firm.EIN = u"36-7654321"_s;
        firm.Address = u"5 Main St"_s;
        firm.City = u"Peoria"_s;
        firm.State = u"IL"_s;
        firm.Zip = u"61602"_s;
        firm.Phone = u"309-555-0100"_s;
        c.Set(firm, r.N);
        r.Common.SetPreparerInformation(firm);
        // Slots are cleared after the preparer information is stored, so only what
        // `FillInSignatureArea` writes is compared.
        r.Common.ClearPrintElements();
        r.N.FillInSignatureArea();
        EXPECT_EQ(r.Filled(), c.Expected) << c.What << ": " << Show(r.Filled());
    }
}

TEST(SignatureBlock, APreparersRecordWrittenBeforeTheFlagsPrintsTheDateButNoSignature)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Preparer.ini"_s);
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The record has neither `PrintDate` nor `PrintNameAsSignature`. Loading must default them
        // to true and false, and the firm telephone falls back to the preparer's.
        file.write("[JD]\nPreparerName=Jane Doe\nPhone=309-555-0199\nPrintPreparer=Y\n");
    }
    TFirmInfo old;
    old.Load(ini, u"JD"_s);
    EXPECT_TRUE(old.PrintDate);
    EXPECT_FALSE(old.PrintNameAsSignature);
    EXPECT_EQ(old.GetFirmPhone(), u"309-555-0199"_s) << "a firm without its own telephone prints the preparer's";

    old.PrintDate = false;
    old.PrintNameAsSignature = true;
    old.FirmPhone = u"309-555-0111"_s;
    // Saving and loading again must keep both flags and hold the firm telephone apart from the
    // preparer's own `Phone`.
    old.Save(ini);
    TFirmInfo loaded;
    loaded.Load(ini, u"JD"_s);
    EXPECT_FALSE(loaded.PrintDate);
    EXPECT_TRUE(loaded.PrintNameAsSignature);
    EXPECT_EQ(loaded.GetFirmPhone(), u"309-555-0111"_s);
    EXPECT_EQ(loaded.Phone, u"309-555-0199"_s);
}

// ---------------------------------------------------------------- the descriptors

TEST(Form990PrintEvents, EachPageOfTheReturnFillsItsSlotsWhenTheHostPrintsIt)
{
    TPrintFill r;
    struct TCase {
        TQoformInfo* Page;
        int Slot;
        QString Text;
    };
    r.N.ceGenWebSite->SetText(QString());
    // Each descriptor must reach its page's print event when fired through `DoOnPrint`. The slots
    // were cleared just before, so the text seen comes from that page.
    const TCase cases[] = {
        {r.Forms.PrintPage1, 2, u"Annapolis, MD  21401-1234"_s},
        {r.Forms.PrintPage3, 2, u"N"_s},
        {r.Forms.PrintPage7, 193, u"N"_s},
        {r.Forms.PrintZ1, 6, u"N/A"_s},
        {r.Forms.Print990N, 1, u"Annapolis, MD 214011234"_s},
    };
    for (const TCase& c : cases) {
        r.Common.ClearPrintElements();
        c.Page->DoOnPrint();
        EXPECT_EQ(r.Slot(c.Slot), c.Text) << c.Page->objectName().toStdString();
    }
    for (TQoformInfo* page : {r.Forms.PrintPage1, r.Forms.PrintPage2, r.Forms.PrintPage3, r.Forms.PrintPage4,
                              r.Forms.PrintPage5, r.Forms.PrintPage6, r.Forms.PrintPage7, r.Forms.PrintPage8,
                              r.Forms.PrintPage9, r.Forms.PrintPage10, r.Forms.PrintPage11, r.Forms.PrintPage12,
                              r.Forms.PrintZ1, r.Forms.PrintZ2, r.Forms.PrintZ3, r.Forms.PrintZ4, r.Forms.Print990N}) {
        // A stale slot 272 before each page must come back empty. Every page's event clears the
        // slots it does not fill.
        r.Common.cePrint(272)->SetText(u"stale"_s);
        page->DoOnPrint();
        EXPECT_EQ(r.Slot(272), QString()) << page->objectName().toStdString() << " left the slots of the page before";
    }
}

}  // namespace
