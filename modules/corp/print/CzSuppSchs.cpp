// The 1120's statement set: which statements a return has, under which
// captions, and the statement pages the print list holds.
#include "modules/corp/print/CzSuppSchs.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/PrintList.h"
#include "host/fedforms/DmSchM3.h"
#include "host/fedforms/Dm2220.h"
#include "host/fedforms/Dm8697.h"
#include "host/fedforms/Dm8827.h"
#include "host/fedforms/Dm8866.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditSuppStatements.h"
#include "host/fedforms/print/F4562Print.h"
#include "host/fedforms/print/F4797Print.h"
#include "host/fedforms/print/F7205Print.h"
#include "host/fedforms/print/F8283Print.h"
#include "host/fedforms/print/F8697Print.h"
#include "host/fedforms/print/FedSuppStatements.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/corp/core/CM3.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/core/Dm1120PH.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/print/CzPrintEvents.h"

#include <QDate>
#include <QPointer>

using namespace Qt::StringLiterals;
using namespace Rastin;

namespace {

// The statement count handed to the base set and the bound that Caption checks. Because the
// caption table is sized CzSupp_Highest + 1, it must hold one entry for every kind from 0 through
// ssOptionalSchs, in the order of the ss constants.
constexpr int CzSupp_Highest = ssOptionalSchs;
// The highest statement kind of the explanation set, passed to its base class in place of
// CzSupp_Highest.
constexpr int CzSupp_HighestExplanation = 4;

// One row of the caption table. Caption becomes the schedule description, and Second becomes the
// second title line. A nullptr in either field means that part is left empty.
struct CzSupp_Title {
    const char16_t* Caption;
    const char16_t* Second;
};

// Captions by statement; a statement without one prints its own title.
const CzSupp_Title* CzSupp_Titles()
{
    // The table is indexed directly by statement kind, so inserting or removing a row shifts every
    // caption after it onto the wrong statement. A row of two nullptrs makes Caption return an
    // empty string, and SetupScheduleDescription then skips SetScheduleDescription for that
    // statement.
    static const CzSupp_Title titles[CzSupp_Highest + 1] = {
        {u"Page 1, Line 10 - Other Income", nullptr},
        {u"Page 1, Line 17 - Taxes and Licenses", nullptr},
        {u"Page 1, Line 19 - Charitable contributions", nullptr},
        {nullptr, nullptr},
        {u"Page 1, Line 26 - Other Deductions", nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},  // by the year: Schedule J renumbers its line
        {u"Schedule G, Part 1 - Entities Owning Corporation's Voting Stock", nullptr},
        {u"Schedule G, Part 2 - Individuals and Estates Owning Corporation's Voting Stock", nullptr},
        {u"Page 4, Schedule K, Question 5a", nullptr},
        {u"Page 4, Schedule K, Question 5b", nullptr},
        {u"Page 6, Schedule L, Line 6", u"Other Current Assets"},
        {u"Page 6, Schedule L, Line 9", u"Other Investments"},
        {u"Page 6, Schedule L, Line 14", u"Other Assets"},
        {u"Page 6, Schedule L, Line 18", u"Other Current Liabilities"},
        {u"Page 6, Schedule L, Line 21", u"Other Liabilities"},
        {u"Page 6, Schedule L, Line 24", u"Retained Earnings - Appropriated"},
        {u"Page 6, Schedule L, Line 26", u"Adjustment to S/H Equity"},
        {u"Page 6, Sch M-1, Line 4 - Income Subject to Tax not Recorded", nullptr},
        {u"Page 6, Sch M-1, Line 5 - Expenses Recorded not Deducted", nullptr},
        {u"Page 6, Sch M-1, Line 7 - Income Recorded not Included", nullptr},
        {u"Page 6, Sch M-1, Line 8 - Deductions not Charged Against Books", nullptr},
        {u"Page 6, Sch M-2, Line 3 - Other Increases", nullptr},
        {u"Page 6, Sch M-2, Line 6 - Other Decreases", nullptr},
        {u"Sch M-3, Part I, Line 2b, Current Income period restatements", nullptr},
        {u"Sch M-3, Part I, Line 2c, Prior Income period restatements", nullptr},
        {u"Schedule M-3, Part I, Line 5 - Net income/loss", u"from nonincludible foreign entities"},
        {u"Schedule M-3, Part I, Line 6 - Net income/loss", u"from nonincludible U.S. entities"},
        {u"Schedule M-3, Part I, Line 7a - Net income/loss ", u"of other includible foreign disregarded entities"},
        {u"Schedule M-3, Part I, Line 7b - Net income/loss ", u"of other U.S. disregarded entities"},
        {u"Schedule M-3, Part I, Line 7c - Net income/loss", u"of other includible entities"},
        {u"Sch M-3, Part I, Line 8 - Adjustment to eliminations...", nullptr},
        {u"Sch M-3, Part I, Line 9 - Adjustment to reconcile income statement...", nullptr},
        {u"Sch M-3, Part I, Line 10 - Intercompany dividend", u"adjustments to reconcile to amount on line 11"},
        {u"Sch M-3, Part I, Line 10 - Other Statutory", u"accounting adjustments to reconcile to amount on line 11"},
        {u"Sch M-3, Part I, Line 10 - Other adjustments", u"to reconcile to amount on line 11"},
        {u"Sch M-3, Part II, line 1", u"Income/loss from equity method foreign corporations"},
        {u"Sch M-3, Part II, line 2", u"Gross foreign dividends not previously taxed"},
        {u"Sch M-3, Part II, line 3", u"Subpart F, QEF and similar income inclusions"},
        {u"Sch M-3, Part II, line 4", u"Section 78 gross-up"},
        {u"Sch M-3, Part II, line 5", u"Gross foreign distributions previously taxed"},
        {u"Sch M-3, Part II, line 6", u"Income/loss from equity method US corporations"},
        {u"Sch M-3, Part II, line 7", u"Dividends received on class voting stock where corp owns at least 10%"},
        {u"Sch M-3, Part II, line 8", u"Minority interest for includible corporations"},
        {u"Sch M-3, part II, Line 9 - Income/Loss", u"from U.S. partnerships"},
        {u"Sch M-3, part II, Line 10 - Income/loss ", u"from foreign partnerships"},
        {u"Sch M-3, Part II, Line 11 - Income/loss", u"from other pass through entities"},
        {u"Sch M-3, Part II, Line 23f - Worthless", u"stock losses"},
        {u"Sch M-3, Part II, Line 26 - Other income/loss", u"items with differences"},
        {u"Sch M-3, Part III, Line 35", u"Research and development costs"},
        {u"Sch M-3, Part III, Line 36", u"Section 118 exclusion"},
        {u"Sch M-3, Part III, Line 37 - Other expense/", u"deduction items with differences"},
        {u"Schedule PH, Line 5, Federal/foreign income, war profits etc.", nullptr},
        {u"Schedule PH, Line 8b, Less: Income tax on Capital gains", nullptr},
        {u"Schedule PH, Line 15b, Less: Amounts excluded", nullptr},
        {u"Schedule PH, Line 18b, Less: Adjustments to Rents", nullptr},
        {u"Schedule PH, Line 19b, Less: Adj to Mineral, Oil & Gas Royalties", nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {u"Schedule PH, Part VI, Line 5, Deduction for Dividends Paid", nullptr},
        {u"Schedule D, Part I, Line 1 - Short-Term Capital Gains & Losses", nullptr},
        {u"Schedule D, Part II, Line 6 - Long-Term Capital Gains & Losses", nullptr},
        {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
        {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
        {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
        // The de minimis election's two lines end in the 8697 module's
        // answers; the set adds them.
        {u"Deminimus Exception Election   ", u"Trade or business names and election date   "},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {u"Form 8827, Line 5b - Computation of minumum tax credit", nullptr},
        {nullptr, nullptr},
        {u"Form 8916A, Cost of Goods Sold", u"Other items with differences"},
        {u"Note 1", nullptr}, {u"Note 2", nullptr}, {u"Note 3", nullptr}, {u"Note 4", nullptr}, {u"Note 5", nullptr},
        {u"Make Section 179(f) Real Property Election for:", nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {u"IRS Notes: ", nullptr},
        {nullptr, nullptr},
    };
    // The array is a function-local static, so the pointer returned here stays valid for the whole
    // run.
    return titles;
}

// Formats the fiscal year end as MM/dd/yyyy for the heading lines. It tries the federal general
// info's FYEnd first, then the corporate calc's dtFYEnd, then December 31 of the return year. For
// example, return year 2023 with neither date set gives "12/31/2023".
QString CzSupp_YearEnded()
{
    QDate end = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    // Each fallback runs only while the date is still invalid. With no DmCClc, an invalid FYEnd
    // stays invalid, and the formatted string comes out empty.
    if (!end.isValid() && DmCClc)
        end = DmCClc->dtFYEnd;
    if (!end.isValid() && DmCClc)
        end = QDate(DmCClc->ReturnYear(), 12, 31);
    return end.toString(u"MM/dd/yyyy"_s);
}

// The shared notes schedule, or null without DmFed. Every note-based statement below is set up
// only when this returns non-null.
TCalcSchedule* CzSupp_Notes() { return DmFed ? DmFed->soNotes : nullptr; }

// Treats a null element the same as one whose text is blank or whitespace only.
bool CzSupp_Filled(const TCalcElement* element) { return element && !element->Text().trimmed().isEmpty(); }

// The extra lines of other deductions before its rows.
QString CzSupp_OtherDeductionLines(const TDmCClc& c)
{
    // For 2021 and 2022 the meals line is split into 100% and 50% parts, giving three lines; other
    // years give two lines, Meals and Amortization. In every case \r separates the lines and a tab
    // separates each label from its amount.
    const int year = c.ReturnYear();
    if (year == 2021 || year == 2022)
        return u"Meals @100%\t"_s + c.cePg1Meals100->Text() + u"\r"_s + u"Meals @50%"_s + u"\t"_s
            + c.ceDEDMealsAt50->Text() + u"\r"_s + u"Amortization"_s + u"\t"_s + c.ceDEDAmort->Text();
    return u"Meals\t"_s + c.ceDEDMealsAt50->Text() + u"\r"_s + u"Amortization"_s + u"\t"_s + c.ceDEDAmort->Text();
}

// The amended return's explanations: the line a change explains under the
// label the preparer typed it at.
class TCzAmendedNoteGroup final : public TPrintNoteGroup {
public:
    using TPrintNoteGroup::TPrintNoteGroup;
    // Only the LineRef field, matched without regard to case, gets a printed label ("Line #: ").
    // Every other field of the amended explanation prints with an empty label.
    QString FieldLabel(const QString& field) override
    {
        return field.compare(u"LineRef"_s, Qt::CaseInsensitive) == 0 ? u"Line #: "_s : QString();
    }
};

}  // namespace

// ---------------------------------------------------------------- TSuppSch

TSuppSch::TSuppSch(bool full) : TObjSuppSchs(CzSupp_Highest), Full(full)
{
    LeftColumn = 1;
}

// Clears *second first, so a reused buffer never keeps a second line from an earlier statement.
// Kinds outside 0..CzSupp_Highest return an empty caption.
QString TSuppSch::Caption(int kind, QString* second)
{
    if (second)
        second->clear();
    if (kind < 0 || kind > CzSupp_Highest)
        return {};
    if (kind == ssSchJRefundable) {
        // The other refundable credits were line 19d up to 2022 and are 20z
        // from 2023, on page 3.
        const QString line = TCDescriptors::ReturnYear() >= 2023 ? u"20z"_s : u"19d"_s;
        return u"Page 3, Schedule J, Line %1, Other Refundable Credits"_s.arg(line);
    }
    const CzSupp_Title& title = CzSupp_Titles()[kind];
    // The second line is copied only when the caller asked for one and the table row has one.
    if (second && title.Second)
        *second = QString::fromUtf16(title.Second);
    return title.Caption ? QString::fromUtf16(title.Caption) : QString();
}

// Builds the title of the statement now being printed, as given by CurrentItem. SecondTitleLine is
// always assigned, so a statement without a second line clears the previous statement's.
void TSuppSch::SetupScheduleDescription()
{
    QString second;
    QString caption = Caption(CurrentItem(), &second);
    // The de minimis election names itself made and the date it takes effect.
    if (CurrentItem() == ss8697Deminimus && Dm8697) {
        // The de minimis caption row ends in spaces, so "Yes" and the election date read as
        // answers after their labels.
        caption += u"Yes"_s;
        second += Dm8697->ce8697DeminimusDate->Text().trimmed();
    }
    if (!caption.isEmpty())
        SetScheduleDescription(caption);
    SecondTitleLine = second;
}

// Appends line references to sl for a few indexes and never clears it. A negative index has its
// own list, and any index not listed here leaves sl unchanged.
void TSuppSch::GetLineDescriptions(int index, QStringList& sl) const
{
    if (index < 0)
        sl << u"C1,1a"_s << u"C1,1b"_s << u"C1,1d"_s << u"C1,5"_s << u"C1,6"_s << u"C1,7"_s;
    else if (index == 0)
        sl << u"C1,13"_s << u"C1,14"_s << u"C1,15"_s << u"C1,16"_s;
    else if (index == 1)
        sl << u"C1,18"_s << u"C1,20"_s << u"C1,21"_s << u"C1,22"_s << u"C1,23"_s << u"C1,24"_s << u"C1,25"_s
           << u"C1,26,M"_s << u"C1,26,A"_s;
    else if (index == 5)
        sl << u"C1,29a"_s << u"C1,32a"_s << u"C1,32c"_s << u"C1,32f"_s << u"C2,1"_s << u"C2,2"_s << u"C2,3"_s;
    else if (index == 17)
        sl << u"C4,M-1,1"_s << u"C4,M-1,2"_s << u"C4,M-1,3"_s;
    else if (index == 18)
        sl << u"C4,M-1,5a"_s;
    else if (index == 19)
        sl << u"C4,M-1,7"_s;
    else if (index == 20)
        sl << u"C4,M-1,8,D"_s << u"C4,M-1,8, Contributions"_s;
    else if (index == 21)
        sl << u"C4,M-2,1"_s << u"C4,M-2,2"_s;
    else if (index == 22)
        sl << u"C4,M-2,5a"_s << u"C4,M-2,5b"_s << u"C4,M-2,5c"_s;
}

// Registers each statement kind the return can have with its printer class and parameters, in the
// order the kinds are listed. Without a corporate calc nothing is registered. The reduced set
// (Full false) stops right after Form 4562.
void TSuppSch::SetupStatements()
{
    if (!DmCClc)
        return;
    TDmCClc& c = *DmCClc;
    // Schedule K says the receipts and assets are small: no balance sheet
    // or M-1 statements, unless the preparer prints them anyway.
    const bool schL = !c.cePg3TotRec->AsBoolean() || c.ceM1ForcePrint->AsBoolean();
    // The M-1 statements also need the balance sheet, and are dropped whenever M-3 Part II is in
    // use.
    const bool m1 = schL && !TCDescriptors::InputM3Part2GetInUse();
    const bool m3 = TCDescriptors::InputM3Part1GetInUse();
    TCalcSchedule* notes = CzSupp_Notes();

    // Each call pairs one statement kind with a printer class. Kinds called with no parameter
    // object use the printer's own source.
    SetupPrinting<TPrintINCOthInc>(ssINCOthInc, new TClassParameters(c.soINCOthInc));
    // The tab-separated extra line carries the Form 1120 tax ahead of the statement's own rows.
    SetupPrinting<TPrintSimpleExtra>(
        ssDEDOthTax, new TSimpleExtraParameters(c.csDEDOthTax, u"Tax from F1120\t"_s + c.ceDEDF1120Tax->Text(), 1, 0, 0));
    SetupPrinting<TCharCont>(ssCharCont);
    SetupPrinting<TCharProp>(ssCharProp);
    SetupPrinting<TPrintSimpleExtra>(ssDEDOthDed,
                                     new TSimpleExtraParameters(c.csDEDOthDed, CzSupp_OtherDeductionLines(c), 1, 0, 0));
    SetupPrinting<TPrintNOLDeduc>(ssNOL);
    SetupPrinting<TPrintSimpleReg>(ssSchJRefundable, new TSimpleParameters(c.csSchJRefundable));
    SetupPrinting<TPrintVotingStock>(ssCorpOwnsMe, new TClassParameters(c.soCorpOwnsMe));
    SetupPrinting<TPrintVotingStock>(ssIndOwnsMe, new TClassParameters(c.soIndOwnsMe));
    SetupPrinting<TPrintVotingStock>(ssIownCorp, new TClassParameters(c.soiOwnCorp));
    SetupPrinting<TPrintVotingStock>(ssIownPship, new TClassParameters(c.soiOwnPship));
    // The seven Schedule L kinds share one printer class and differ only in their source schedule,
    // so they are set up from a table.
    if (schL) {
        const std::pair<int, TCalcSchedule*> lists[] = {
            {ssLASSOthCurrAss, c.soLASSOthCurrAss}, {ssLASSOthInv, c.soLASSOthInv},
            {ssLASSOthAss, c.soLASSOthAss},         {ssLLIABOthCurr, c.soLLIABOthCurr},
            {ssLLIABOthLiab, c.soLLIABOthLiab},     {ssLLIABRetain, c.soLLIABRetain},
            {ssLLIABEqAdj, c.soLLIABEqAdj}};
        for (const auto& [kind, table] : lists)
            SetupPrinting<TPrintBalSheet>(kind, new TClassParameters(table));
    }
    if (m1) {
        SetupPrinting<TPrintSimple>(ssM1IncSub, new TSimpleParameters(c.csM1IncSub));
        SetupPrinting<TPrintSimple>(ssM1BookExp, new TSimpleParameters(c.csM1BookExp));
        SetupPrinting<TPrintSimple>(ssM1BookInc, new TSimpleParameters(c.csM1BookInc));
        SetupPrinting<TPrintSimple>(ssM1Deduct, new TSimpleParameters(c.csM1Deduct));
    }
    SetupPrinting<TPrintSimple>(ssM2Increase, new TSimpleParameters(c.csM2Increase));
    SetupPrinting<TPrintSimple>(ssM2Decrease, new TSimpleParameters(c.csM2Decrease));
    // Within M-3, statements sourced from DmSchM3 are skipped when it is absent. Those sourced
    // from the corporate calc are still set up, and the two restatement notes also need the notes
    // schedule.
    if (m3) {
        if (notes) {
            SetupPrinting<TPrintNote>(ssM31Restate, new TPrintNoteParameters(notes, u"SchM3CurrRestate"_s));
            SetupPrinting<TPrintNote>(ssM31PriorRestate, new TPrintNoteParameters(notes, u"SchM3PriorRestate"_s));
        }
        if (DmSchM3) {
            const TDmSchM3& m = *DmSchM3;
            // Lines 5 and 6 ask for the income and the loss apart, the others for the net.
            SetupPrinting<TPrintM3GainLoss>(ssM31Foreign, new TM3GainLossParameters(m.csM31Foreign, true));
            SetupPrinting<TPrintM3GainLoss>(ssM31US, new TM3GainLossParameters(m.csM31US, true));
            SetupPrinting<TPrintM3GainLoss>(ssM31ForeignDisregard,
                                            new TM3GainLossParameters(m.csM31ForeignDisregarded));
            SetupPrinting<TPrintM3GainLoss>(ssM31Disregard, new TM3GainLossParameters(m.csM31Disregarded));
        }
        SetupPrinting<TPrintM3GainLoss>(ssM31Corp, new TM3GainLossParameters(c.csM31Corp));
        if (DmSchM3) {
            SetupPrinting<TPrintSimple>(ssM31EliminationAdj, new TSimpleParameters(DmSchM3->csM31EliminationAdj));
            SetupPrinting<TPrintSimple>(ssM31StatementAdj, new TSimpleParameters(DmSchM3->csM31StatementAdj));
        }
        SetupPrinting<TPrintM31DivAdj>(ssM31IntercompanyDiv);
        SetupPrinting<TPrintM3GainLoss>(ssM31OtherStatutory, new TM3GainLossParameters(c.csM31AcctAdj));
        SetupPrinting<TPrintM3GainLoss>(ssM31OtherAdj, new TM3GainLossParameters(c.csM31OtherAdj));
        if (DmSchM3) {
            SetupPrinting<TPrintM3IncABC>(ssM32EqMethForCorps, new TM3IncAllParameters(DmSchM3->csM32ForEqMeth));
            SetupPrinting<TPrintM3IncStock>(ssM32GrossForDiv, new TM3IncAllParameters(DmSchM3->csM32GrossForDiv));
        }
        SetupPrinting<TPrintBigBalSheetBCD>(ssM32QEF, new TBigBalSheetParametersBCD(c.csM32QEF));
        SetupPrinting<TPrintBigBalSheetBCD>(ssM32Sec78, new TBigBalSheetParametersBCD(c.csM32Sec78));
        SetupPrinting<TPrintM3IncABC>(ssM32GrossForDistrib, new TM3IncAllParameters(c.csM32GrossForDistrib));
        if (DmSchM3)
            SetupPrinting<TPrintM3IncABC>(ssM32EqMethUSCorps, new TM3IncAllParameters(DmSchM3->csM32USEqMeth));
        SetupPrinting<TPrintM3IncABC>(ssM32MinorityInterest, new TM3IncAllParameters(c.csM32MinorityInterest));
        if (DmSchM3) {
            const TDmSchM3& m = *DmSchM3;
            // The table pairs the remaining M-3 kinds with their DmSchM3 calculators. A null
            // calculator skips its kind instead of registering a printer with no source.
            const std::pair<int, TclcM3IncAll*> lists[] = {
                {ssM32Div10per, m.csM32Div10per},     {ssM32USpships, m.csM32USpships},
                {ssM32ForeignPships, m.csM32ForPships}, {ssM32OtherPassThru, m.csM32OtherPassThru},
                {ssM32WorthlessStock, m.csM32Worthless}, {ssM32OtherDiff, m.csM32OtherDiff},
                {ssM33RandD, m.csM33RandD},           {ssM33Sec118, m.csM33Sec118},
                {ssM33Other, m.csM33OtherDiff}};
            for (const auto& [kind, calculator] : lists)
                if (calculator)
                    SetupPrinting<TPrintBigBalSheet>(kind, new TBigBalSheetParameters(calculator));
        }
    }
    // Forms 1118, 4626 and 7205 are registered only for return year 2023 or later.
    if (c.ReturnYear() >= 2023)
        SetupPrinting<TPrint1118>(ss1118);
    SetupPrinting<TPrint1125A>(ss1125A);
    SetupPrinting<TPrint4562>(ss4562);
    // Everything from here on (PH, 2220, credit forms, 4797, elections, notes and optional
    // schedules) is registered only in the full set. The Federal page kind builds the reduced set.
    if (!Full)
        return;
    if (Dm1120PH) {
        const TDm1120PH& ph = *Dm1120PH;
        SetupPrinting<TPrintPHWarProfits>(ssPHWarProfits);
        SetupPrinting<TPrintSimple>(ssPHSchDTax, new TSimpleParameters(ph.csPHSchDTax));
        SetupPrinting<TPrintSimple>(ssPHLessExcluded, new TSimpleParameters(ph.csPHLessExcluded));
        SetupPrinting<TPrintSimple>(ssPHRentsAdj, new TSimpleParameters(ph.csPHRentsAdj));
        SetupPrinting<TPrintSimple>(ssPHOilAdj, new TSimpleParameters(ph.csPHOilAdj));
        SetupPrinting<TPrintPHExcessExp>(ssPHExcessExp);
        SetupPrinting<TPrintSchPH>(ssPHExcessExpSch, new TClassParameters(ph.soPHExcessExp));
        SetupPrinting<TPrintSimple>(ssPHDivCO, new TSimpleParameters(ph.csPHDivCO));
    }
    if (Dm2220)
        SetupPrinting<TPrint2220PenCalc>(ss2220);
    SetupPrinting<TPrint3468>(ss3468);
    SetupPrinting<TPrint4136>(ss4136);
    SetupPrinting<TPrint4255>(ss4255);
    if (c.ReturnYear() >= 2023)
        SetupPrinting<TPrint4626>(ss4626);
    // The sales past Form 4797's page 1, which the full print list carries.
    SetupPrinting<TPrint4797>(ss4797LT, new T4797Parameters(2));
    SetupPrinting<TPrint4797>(ss4797ST, new T4797Parameters(1));
    SetupPrinting<TPrint6252>(ss6252);
    if (c.ReturnYear() >= 2023)
        SetupPrinting<TPrint7205>(ss7205);
    SetupPrinting<TPrint8283OrigRpt>(ss8283OrigRpt);
    SetupPrinting<TPrint8283>(ss8283);
    SetupPrinting<TPrint8824>(ss8824);
    // Form 8916-A's other items need M-3 Part II in use and a figure on the form. A factory lambda
    // is used because the printer's Expense flag must be set after it is constructed, which the
    // plain template overload does not do.
    if (DmSchM3 && TCDescriptors::InputM3Part2GetInUse() && DmSchM3->Form8916AHoldsAFigure()) {
        auto* otherItems = new TM3IncAllParameters(DmSchM3->cs8916AOtherDiff);
        SetupPrinting(ss8916AOtherDiff,
                      [](TObjSuppSchs* set, TClassParameters* parameters) -> std::unique_ptr<TPrintGeneric> {
                          auto printer = std::make_unique<TPrintM3IncAll>(set, parameters);
                          printer->Expense = true;
                          return printer;
                      },
                      otherItems);
    }
    // The de minimis statement exists only when the 8697 module reports the election as made.
    if (Dm8697 && Dm8697->DeminimusElected())
        SetupPrinting<TPrint8697Deminimus>(ss8697Deminimus);
    // A form filed apart carries its computation with it.
    if (Dm8697 && !Dm8697->FilingSeparately() && Form8697HoldsEntry())
        SetupPrinting<TPrint8697>(ss8697);
    // The look-back statement for Form 8866 follows the same rule as 8697: it is registered when
    // the form is not filed separately and its lines hold an entry.
    if (Dm8866 && !Dm8866->FilingSeparately() && LookBackHoldsEntry(Dm8866->Lines))
        SetupPrinting<TPrint8866>(ss8866);
    SetupPrinting<Rastin::TPrint4562RealPropElection>(ss4562RealProp);
    SetupPrinting<Rastin::TPrintDeMinimusElection>(ssDeMinimus);
    SetupPrinting<Rastin::TPrintCommonElections>(ssCommonElec);
    if (notes) {
        SetupPrinting<TPrintNoteGroup>(ss6765, new TPrintNoteParameters(notes, u"6765"_s));
        // The 8827 computation note is added only when both the available amount and the credit
        // are non-blank.
        if (Dm8827 && CzSupp_Filled(Dm8827->ce8827Available) && CzSupp_Filled(Dm8827->ce8827Credit))
            SetupPrinting<TPrintNote>(ss8827, new TPrintNoteParameters(notes, u"F8827Computation"_s));
        SetupPrinting<TPrintNoteGroup>(ssIRSNotes, new TPrintNoteParameters(notes, u"IRS Reg"_s));
    }
    // The optional schedules go last, under kind ssOptionalSchs. They are drawn from the
    // line-details schedule and labelled "Form 1120".
    SetOptionalSchedules(ssOptionalSchs, PrinterClass<TPrintOptional>(),
                         new TOptionalParameters(c.soLineDetails, u"Form 1120"_s));
}

// ---------------------------------------------------------------- TXSuppSch

TXSuppSch::TXSuppSch() : TObjSuppSchs(CzSupp_HighestExplanation)
{
    LeftColumn = 1;
    FirstDataLine = 7;
}

// The base description is built first, then overwritten, so every explanation page carries the
// caption "Explanation: " whatever the base set.
void TXSuppSch::SetupScheduleDescription()
{
    TObjSuppSchs::SetupScheduleDescription();
    SetScheduleDescription(u"Explanation: "_s);
}

// ---------------------------------------------------------------- printing

void PrintSupplementalSchedules(bool Reduced)
{
    // Reduced builds the set with Full false, so it ends after Form 4562. Nothing prints without a
    // corporate calc.
    if (!DmCClc)
        return;
    const TDmCClc& c = *DmCClc;
    TSuppSch set(!Reduced);
    // The heading lines are the name, then a second name only when it is non-blank, then the EIN
    // and the year-end line. They must be filled before PrintSch runs.
    set.HeadingLines << c.cePg1Name->Text();
    if (!c.cePg1Name2->Text().trimmed().isEmpty())
        set.HeadingLines << c.cePg1Name2->Text();
    set.HeadingLines << c.cePg1EIN->Text() << u"Form 1120 - For Year Ended "_s + CzSupp_YearEnded();
    set.SetupStatements();
    set.PrintSch();
}

// Prints the amended return's explanations, a single statement of kind 0 drawn from the notes
// keyed "1120X". It returns silently when either the corporate calc or the notes schedule is
// missing.
void PrintAmendedExplanations()
{
    if (!DmCClc)
        return;
    TCalcSchedule* notes = CzSupp_Notes();
    if (!notes)
        return;
    const TDmCClc& c = *DmCClc;
    TXSuppSch set;
    // The explanation pages go with Form 1120-X: they name whose they are.
    set.HeadingLines << c.cePg1Name->Text() << c.cePg1EIN->Text()
                     << u"Form 1120-X - For Year Ended "_s + CzSupp_YearEnded();
    set.SetupPrinting<TCzAmendedNoteGroup>(0, new TPrintNoteParameters(notes, u"1120X"_s));
    set.PrintSch();
}

// ---------------------------------------------------------------- pages

TCzSuppSchPages::TCzSuppSchPages(TClassParameters* parameters) : TPrintSuppBase(parameters)
{
    // Only a TWhich parameter carries a kind and a link. Any other parameter object falls back to
    // Supplemental with no linked form.
    auto* which = dynamic_cast<TWhich*>(parameters);
    FKind = which ? which->Kind : Supplemental;
    FLink = which ? which->Link : nullptr;
}

void TCzSuppSchPages::PrintAllPages()
{
    // The Federal kind prints the reduced set, because PrintSupplementalSchedules passes FKind ==
    // Federal as Reduced.
    if (FKind == AmendedExplanations)
        PrintAmendedExplanations();
    else
        PrintSupplementalSchedules(FKind == Federal);
}

// Names each page by its print index. For example, index 3 of the supplemental kind gives "Supp
// Sch-Pg 3". Amended pages add a letter that cycles every 26 pages: index 1 gives "1120X - Page
// 2a", and index 27 gives "1120X - Page 2a" again, because (27 - 1) % 26 = 0.
void TCzSuppSchPages::SetFormInfo(TQoformInfo* info)
{
    const int page = info->PrintIndex;
    info->Kind = pkForm;
    info->PageParam = page;
    switch (FKind) {
    case Supplemental: info->Description = u"Supp Sch-Pg "_s + QString::number(page); break;
    case Federal: info->Description = u"Federal Supp Sch-Pg "_s + QString::number(page); break;
    case AmendedExplanations:
        info->Description = u"1120X - Page 2"_s + QChar(u'a' + (page - 1) % 26);
        break;
    }
    // The lambda holds a guarded pointer, so once the linked form is destroyed the callback
    // returns null rather than a dangling pointer.
    QPointer<TQoformInfo> link(FLink);
    info->OnGetLinkForm = [link](TQoformInfo*) -> TQoformInfo* { return link.data(); };
}

int ListCzSuppSchPages(TCzSuppSchPages::TKind kind, TQoformInfo* link)
{
    // Wraps the kind and link in a TWhich and hands it to PrintPrepare, which builds the
    // TCzSuppSchPages, where the constructor reads them back. The function returns PrintPrepare's
    // result.
    return TPrintSuppBase::PrintPrepare<TCzSuppSchPages>(new TCzSuppSchPages::TWhich(kind, link));
}

// Installs three page-listing callbacks on the descriptor set. Supplemental and Federal pages link
// to page 1 input, and amended explanations link to the 1120-X input. Each lambda guards the
// descriptor set with a QPointer, so it passes a null link if the set is gone when the lambda is
// called.
void BindStatementPrinters(TCDescriptors& forms)
{
    QPointer<TCDescriptors> set(&forms);
    forms.ListSupplementalPages = [set] {
        return ListCzSuppSchPages(TCzSuppSchPages::Supplemental, set ? set->InputPg1 : nullptr);
    };
    forms.ListM1M2SupplementalPages = [set] {
        return ListCzSuppSchPages(TCzSuppSchPages::Federal, set ? set->InputPg1 : nullptr);
    };
    forms.ListAmendedExplanationPages = [set] {
        return ListCzSuppSchPages(TCzSuppSchPages::AmendedExplanations, set ? set->Input1120X : nullptr);
    };
}
