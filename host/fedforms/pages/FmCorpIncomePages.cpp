#include "host/fedforms/pages/FmCorpIncomePages.h"

#include "host/fedforms/Dm1125A.h"
#include "host/fedforms/Dm7205.h"

using namespace Qt::StringLiterals;

namespace {

TFedLine CorpIn(const QString& line, const QString& caption, const QString& path) { return {line, caption, path, true}; }
TFedLine CorpOut(const QString& line, const QString& caption, const QString& path)
{
    return {line, caption, path, false};
}
TFedLine CorpDate(const QString& caption, const QString& path) { return {QString(), caption, path, true, false, true}; }
TFedLine CorpAsk(const QString& line, const QString& caption, const QString& path)
{
    return {line, caption, path, true, true};
}

// Line 1's list: each officer with the shares the form asks for and the
// compensation, whose total is line 2.
TFedGrid Officers()
{
    return {u"Dm1125A.so1125E"_s,
            TDm1125A::OfficerColumns(),
            // The form's column letters, short enough for the grid's headings.
            {u"(a) Name"_s, u"(b) SSN"_s, u"(c) % time"_s, u"(d) % common"_s, u"(e) % preferred"_s,
             u"(f) Amount"_s},
            u"officer"_s,
            {ftGeneral, ftGeneral, ftReal, ftReal, ftReal, ftInteger},
            &TDm1125A::OfficerEntryProblem};
}

TFedLine CorpBox(const QString& caption, const QString& path)
{
    TFedLine line{QString(), caption, path, true};
    line.Box = true;
    return line;
}

TFedLine CorpBox(const QString& line, const QString& caption, const QString& path)
{
    TFedLine box = CorpBox(caption, path);
    box.Line = line;
    return box;
}

TFedLine CorpExplain(const QString& line, const QString& caption, const QString& path)
{
    TFedLine text{line, caption, path, true};
    text.Explanation = true;
    return text;
}

// A percentage typed as the preparer writes it ("62.5").
TFedLine CorpPercent(const QString& line, const QString& caption, const QString& path)
{
    TFedLine text{line, caption, path, true};
    text.IsText = true;
    return text;
}

// The November 2024 revision of Form 1125-A added line 9a(iv) to (vi) and 9d(ii).
constexpr int Form1125ARevisionYear = 2024;

// Form 7205: who claims the deduction, the buildings with their lines of
// Parts I to IV, and line 3.
TFedFormPage Form7205Page()
{
    const TFedGrid buildings = ListGrid(u"Dm7205.so7205Buildings"_s, TDm7205::BuildingColumns(), u"building"_s,
                                        &TDm7205::BuildingEntryProblem);
    return {u"TFmFed7205"_s, u"7205"_s, u"Form 7205"_s, u"Form 7205 - Energy Efficient Commercial Buildings Deduction"_s,
            {{u"Claiming deduction as (check one)"_s,
              {CorpBox(u"Building owner"_s, u"Dm7205.ce7205Owner"_s),
               CorpBox(u"Designer of energy efficient property (EEP)"_s, u"Dm7205.ce7205Designer"_s)}},
             {u"Parts I to IV  Buildings (a row each: building and EEP information, the computation of the "
              u"deduction, the certification and the designer's allocation)"_s,
              {},
              {buildings}},
             {u"Part II"_s,
              {CorpIn(u"3"_s, u"Total section 179D deduction (when figured apart)"_s,
                      u"Dm7205.ce7205DeductionEntered"_s),
               CorpOut(u"3"_s, u"Total section 179D deduction: the amounts of column 2(k)"_s,
                       u"Dm7205.ce7205Deduction"_s)}}}};
}

}  // namespace

std::vector<TFedFormPage> CorpIncomeFormPages()
{
    return {
        {u"TFmFed1125A"_s, u"1125A"_s, u"Form 1125-A"_s, u"Form 1125-A - Cost of Goods Sold"_s,
         {{QString(),
           {CorpIn(u"1"_s, u"Inventory at beginning of year"_s, u"Dm1125A.ce1125AInvBegin"_s),
            CorpIn(u"2"_s, u"Purchases"_s, u"Dm1125A.ce1125APurchases"_s),
            CorpIn(u"3"_s, u"Cost of labor"_s, u"Dm1125A.ce1125ALabor"_s),
            CorpIn(u"4"_s, u"Additional section 263A costs (when not itemized)"_s, u"Dm1125A.ce1125ASec263A"_s),
            CorpOut(u"4"_s, u"Additional section 263A costs"_s, u"Dm1125A.ce1125ALine4"_s),
            CorpIn(u"5"_s, u"Other costs (when not itemized)"_s, u"Dm1125A.ce1125AOtherCosts"_s),
            CorpOut(u"5"_s, u"Other costs"_s, u"Dm1125A.ce1125ALine5"_s),
            CorpOut(u"6"_s, u"Total"_s, u"Dm1125A.ce1125ALine6"_s),
            CorpIn(u"7"_s, u"Inventory at end of year"_s, u"Dm1125A.ce1125AInvEnd"_s),
            CorpOut(u"8"_s, u"Cost of goods sold"_s, u"Dm1125A.ce1125ACOGS"_s)}},
          {u"Line 9a  Methods used for valuing closing inventory (check all that apply)"_s,
           {CorpBox(u"9a(i)"_s, u"Cost"_s, u"Dm1125A.ce1125AMethodCost"_s),
            CorpBox(u"9a(ii)"_s, u"Lower of cost or market"_s, u"Dm1125A.ce1125AMethodLowerCost"_s),
            CorpBox(u"9a(iii)"_s, u"Other"_s, u"Dm1125A.ce1125AMethodOther"_s),
            CorpExplain(u"9a(iii)"_s, u"Other: method used"_s, u"Dm1125A.ce1125AMethodOtherDesc"_s),
            CorpExplain(u"9a(iii)"_s, u"Other: explanation (attached)"_s, u"Dm1125A.ce1125AMethodOtherExpl"_s)}},
          {u"Line 9a  For certain small business taxpayers, alternative methods of accounting for inventories"_s,
           {CorpBox(u"9a(iv)"_s, u"Non-incidental materials and supplies method"_s,
                    u"Dm1125A.ce1125AMethodNonIncidental"_s),
            CorpBox(u"9a(v)"_s, u"AFS method"_s, u"Dm1125A.ce1125AMethodAFS"_s),
            CorpBox(u"9a(vi)"_s, u"Non-AFS method"_s, u"Dm1125A.ce1125AMethodNonAFS"_s)},
           {},
           {},
           Form1125ARevisionYear},
          {u"Lines 9b to 9d  Subnormal goods and LIFO"_s,
           {CorpBox(u"9b"_s, u"Writedown of subnormal goods"_s, u"Dm1125A.ce1125ASubnormalGoods"_s),
            CorpBox(u"9c"_s, u"LIFO inventory method adopted this tax year for any goods (attach Form 970)"_s,
                    u"Dm1125A.ce1125ALIFOAdopted"_s),
            CorpIn(u"9d(i)"_s, u"LIFO used: closing inventory figured under LIFO, amount"_s,
                   u"Dm1125A.ce1125ALIFOInventory"_s),
            CorpPercent(u"9d(i)"_s, u"... or percent of closing inventory"_s, u"Dm1125A.ce1125ALIFOInventoryPct"_s)}},
          {QString(),
           {CorpIn(u"9d(ii)"_s, u"Closing LIFO reserve, amount"_s, u"Dm1125A.ce1125ALIFOReserve"_s),
            CorpPercent(u"9d(ii)"_s, u"... or percent"_s, u"Dm1125A.ce1125ALIFOReservePct"_s)},
           {},
           {},
           Form1125ARevisionYear},
          {u"Lines 9e and 9f  Section 263A and changes in determining inventory"_s,
           {CorpAsk(u"9e"_s, u"Property produced or acquired for resale: do the rules of section 263A apply?"_s,
                    u"Dm1125A.ce1125ASec263ARules"_s),
            CorpAsk(u"9f"_s, u"Any change in determining quantities, cost, or valuations between opening and "
                             u"closing inventory?"_s,
                    u"Dm1125A.ce1125AInvChange"_s),
            CorpExplain(u"9f"_s, u"If \"Yes,\" explanation (attached)"_s, u"Dm1125A.ce1125AInvChangeExpl"_s)}}}},
        {u"TFmFed1125E"_s, u"1125E"_s, u"Form 1125-E"_s, u"Form 1125-E - Compensation of Officers"_s,
         {{QString(), {CorpOut(QString(), u"Total receipts"_s, u"Dm1125A.ce1125ETotalReceipts"_s)}},
          {u"1  Compensation of officers"_s, {}, {Officers()}},
          {QString(),
           {CorpOut(u"2"_s, u"Total compensation of officers"_s, u"Dm1125A.ce1125ELine2"_s),
            CorpIn(u"3"_s, u"Compensation of officers claimed on Form 1125-A or elsewhere"_s,
                   u"Dm1125A.ce1125ELine3"_s),
            CorpOut(u"4"_s, u"Compensation of officers deducted"_s, u"Dm1125A.ce1125ELine4"_s)}}}},
        Form7205Page(),
        {u"TFmFed8990"_s, u"8990"_s, u"Form 8990"_s,
         u"Form 8990 - Limitation on Business Interest Expense Under Section 163(j)"_s,
         {{u"Small business exemption"_s,
           {CorpIn(QString(), u"Average annual gross receipts of the three prior years"_s,
                   u"Dm8990.ce8990GrossReceipts"_s),
            CorpAsk(QString(), u"Tax shelter"_s, u"Dm8990.ce8990TaxShelter"_s),
            CorpOut(QString(), u"Exempt"_s, u"Dm8990.ce8990Exempt"_s)}},
          {u"Part I  Business Interest Expense"_s,
           {CorpIn(u"1"_s, u"Current year business interest expense"_s, u"Dm8990.ce8990BusIntExp"_s),
            CorpIn(u"2"_s, u"Disallowed business interest expense carryforwards"_s, u"Dm8990.ce8990PYDisallowed"_s),
            CorpIn(u"4"_s, u"Floor plan financing interest expense"_s, u"Dm8990.ce8990FloorPlan"_s),
            CorpOut(u"5"_s, u"Total business interest expense"_s, u"Dm8990.ce8990TotalIntExp"_s)}},
          {u"Part II  Adjusted Taxable Income"_s,
           {CorpOut(u"6"_s, u"Taxable income"_s, u"Dm8990.ce8990TaxableIncome"_s),
            CorpIn(QString(), u"Other additions less subtractions"_s, u"Dm8990.ce8990ATIAdjust"_s),
            CorpOut(u"22"_s, u"Adjusted taxable income"_s, u"Dm8990.ce8990ATI"_s)}},
          {u"Part III  Computation of Section 163(j) Limitation"_s,
           {CorpIn(u"23"_s, u"Business interest income"_s, u"Dm8990.ce8990BusIntInc"_s),
            CorpOut(u"26"_s, u"30% of adjusted taxable income"_s, u"Dm8990.ce8990ATILimit"_s),
            CorpOut(u"29"_s, u"Total"_s, u"Dm8990.ce8990Limit"_s),
            CorpOut(u"30"_s, u"Business interest expense deduction allowed"_s, u"Dm8990.ce8990Allowed"_s),
            CorpOut(u"31"_s, u"Disallowed business interest expense carried forward"_s,
                    u"Dm8990.ce8990CarryForward"_s)}}}},
        {u"TFmFed4684"_s, u"4684"_s, u"Form 4684"_s, u"Form 4684 - Casualties and Thefts"_s,
         {{u"Section B  Business and Income-Producing Property"_s,
           {CorpIn(u"20"_s, u"Cost or adjusted basis of the property"_s, u"Dm4684.ce4684Line20"_s),
            CorpIn(u"21"_s, u"Insurance or other reimbursement"_s, u"Dm4684.ce4684Line21"_s),
            CorpOut(u"22"_s, u"Gain from casualty or theft"_s, u"Dm4684.ce4684Line22"_s),
            CorpIn(u"23"_s, u"Fair market value before casualty or theft"_s, u"Dm4684.ce4684Line23"_s),
            CorpIn(u"24"_s, u"Fair market value after casualty or theft"_s, u"Dm4684.ce4684Line24"_s),
            CorpAsk(QString(), u"Totally destroyed by casualty or lost from theft"_s, u"Dm4684.ce4684Destroyed"_s),
            CorpOut(u"25"_s, u"Subtract line 24 from line 23"_s, u"Dm4684.ce4684Line25"_s),
            CorpOut(u"26"_s, u"Smaller of line 20 or line 25"_s, u"Dm4684.ce4684Line26"_s),
            CorpOut(u"27"_s, u"Subtract line 21 from line 26"_s, u"Dm4684.ce4684Line27"_s)}},
          {u"Part II  Summary of Gains and Losses"_s,
           {CorpOut(u"22"_s, u"Gains from casualties or thefts"_s, u"Dm4684.ce4684TotGain"_s),
            CorpOut(u"28"_s, u"Casualty or theft loss"_s, u"Dm4684.ce4684Line28"_s),
            CorpOut(u"38a"_s, u"Losses over gains (to Form 4797, line 14)"_s, u"Dm4684.ce4684To4797Loss"_s),
            CorpOut(u"39"_s, u"Gains over losses (to Form 4797, line 3)"_s, u"Dm4684.ce4684To4797Gain"_s)}}}},
        {u"TFmFed2220Late"_s, u"2220Late"_s, u"Late return penalties"_s, u"Late Filing and Late Payment Penalties"_s,
         {{QString(),
           {CorpDate(u"Date the return is filed"_s, u"Dm2220.ce2220LateFilingDate"_s),
            CorpOut(QString(), u"Due date"_s, u"Dm2220.ce2220DueDateNoExt"_s),
            CorpOut(QString(), u"Extended due date"_s, u"Dm2220.ce2220DueDateExt"_s),
            CorpOut(QString(), u"Balance due"_s, u"Dm2220.ce2220BalanceDue"_s),
            CorpOut(QString(), u"Late filing penalty"_s, u"Dm2220.ce2220LateFilePenalty"_s),
            CorpOut(QString(), u"Late payment penalty"_s, u"Dm2220.ce2220LatePayPenalty"_s),
            CorpIn(QString(), u"Late payment interest"_s, u"Dm2220.ce2220LatePayInterest"_s),
            CorpOut(QString(), u"Late fees (penalty & interest)"_s, u"Dm2220.ce2220LateFees"_s)}}}},
    };
}
