#pragma once
// The federal Schedule M-3 module (net income reconciliation of the 1120
// family) with Form 8916-A: the lists behind the Part I lines of
// nonincludible and disregarded entities and adjustments, the Part II and
// III detail lists, the Part I total assets and liabilities, and Form
// 8916-A's cost of goods sold, interest income and interest expense. The
// 1120 data file stores every record here under its own tags.
//
// Every total of these lists is signed and empty when it is zero: a loss is
// a figure of the reconciliation like any other and must never vanish.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QStringList>

#include <initializer_list>

// A list of entities or adjustments with one signed amount each ("Amount"):
// the gains (positive amounts), the losses (negative amounts, shown as a
// positive figure, as Part I lines 5b and 6b ask) and the net.
class TclcM3GainLoss final : public TclcSchedule {
public:
    explicit TclcM3GainLoss(TCalcSchedule* table);

    void CalcTotals() override;
    QString Gain() const;
    QString Loss() const;
    QString Net() const;
    // The entities stay for next year, their amounts go.
    void Rollover() override;

private:
    qint64 FGain = 0, FLoss = 0;
};

// A list of items with the four columns of Parts II and III (income or
// expense per income statement "ColA", temporary difference "ColB",
// permanent difference "ColC", per tax return "ColD"); a list may hold only
// some of them, and a column it does not hold totals empty.
class TclcM3IncAll final : public TclcSchedule {
public:
    explicit TclcM3IncAll(TCalcSchedule* table);

    void CalcTotals() override;
    QString GetTotalColA() const { return Total(0); }
    QString GetTotalColB() const { return Total(1); }
    QString GetTotalColC() const { return Total(2); }
    QString GetTotalColD() const { return Total(3); }
    // Column 0 to 3 is (a) to (d).
    QString Total(int column) const;
    // The list has rows and one of its totals is not empty.
    bool InUse() const;
    // A row holds a figure in one of the four columns.
    bool HasValues(int row) const;
    // The descriptions, identities and classes of stock stay for next year;
    // the amounts, the shares of profit and loss and the parts of a class
    // held go.
    void Rollover() override;

private:
    qint64 FTotal[4] = {0, 0, 0, 0};
};

class TDmSchM3 final : public TControlledDataModule {
public:
    TDmSchM3();
    ~TDmSchM3() override;

    // Total assets at the end of the year from which Schedule M-3 must be
    // filed, and below which an M-3 filer may report on Schedule M-1 in
    // place of Parts II and III. Unchanged over the program's years.
    static constexpr qint64 M3FilingThreshhold = 10'000'000;
    static constexpr qint64 M3AltM1FilingThreshhold = 50'000'000;

    // ---- Part I
    TEmbeddedSchHeader* ioM31Foreign = nullptr;  // "M31FOREIGN$", line 5
    TCalcSchedule* soM31Foreign = nullptr;
    TEmbeddedSchHeader* ioM31US = nullptr;  // "M31US$", line 6
    TCalcSchedule* soM31US = nullptr;
    TEmbeddedSchHeader* ioM31ForeignDisregarded = nullptr;  // "FOREIGNDISREGARDED$", line 7a
    TCalcSchedule* soM31ForeignDisregarded = nullptr;
    TEmbeddedSchHeader* ioM31Disregarded = nullptr;  // "M31DISREGARDED$", line 7b
    TCalcSchedule* soM31Disregarded = nullptr;
    TEmbeddedSchHeader* ioM31StatementAdj = nullptr;  // "M31STATEMENTADJ$", line 9
    TCalcSchedule* soM31StatementAdj = nullptr;
    TEmbeddedSchHeader* ioM31EliminationAdj = nullptr;  // "M31ELIMINATION$", line 8
    TCalcSchedule* soM31EliminationAdj = nullptr;
    TSimpleHeader* ioM3AssetsAndLiab = nullptr;  // "M3ASSETSANDLIAB$", lines 12a to 12d
    TCalcElement *ceM3IncStmtAssets = nullptr, *ceM3IncStmtLiab = nullptr, *ceM3NonincForEntAssets = nullptr,
                 *ceM3NonincForEntLiab = nullptr, *ceM3NonincUSentAssets = nullptr,
                 *ceM3NonincUSentLiab = nullptr, *ceM3IncOtherEntAssets = nullptr,
                 *ceM3IncOtherEntLiab = nullptr;

    // ---- Part II and III detail lists
    TEmbeddedSchHeader* ioM32ForEqMeth = nullptr;  // "M32EQMETHFORCORPS$", line 1
    TCalcSchedule* soM32ForEqMeth = nullptr;
    TEmbeddedSchHeader* ioM32GrossForDiv = nullptr;  // "M32GROSSFORDIV$", line 2
    TCalcSchedule* soM32GrossForDiv = nullptr;
    TEmbeddedSchHeader* ioM32USEqMeth = nullptr;  // "M32EQMETHUSCORPS$", line 6
    TCalcSchedule* soM32USEqMeth = nullptr;
    TEmbeddedSchHeader* ioM32Div10per = nullptr;  // "M3DIV10PER$", line 7 voting stock
    TCalcSchedule* soM32Div10per = nullptr;
    TEmbeddedSchHeader* ioM32USpships = nullptr;  // "M3USPSHIPS$", line 9
    TCalcSchedule* soM32USpships = nullptr;
    TEmbeddedSchHeader* ioM32ForPships = nullptr;  // "M3FOREIGNPSHIPS$", line 10
    TCalcSchedule* soM32ForPships = nullptr;
    TEmbeddedSchHeader* ioM32OtherPassThru = nullptr;  // "M3OTHERPASSTHRU$", line 11
    TCalcSchedule* soM32OtherPassThru = nullptr;
    TEmbeddedSchHeader* ioM32Worthless = nullptr;  // "M3WORTHLESS$", line 23f
    TCalcSchedule* soM32Worthless = nullptr;
    TEmbeddedSchHeader* ioM32OtherDiff = nullptr;  // "M3OTHERDIFF$", Part II other items
    TCalcSchedule* soM32OtherDiff = nullptr;
    TEmbeddedSchHeader* ioM33RandD = nullptr;  // "IOM33RNDCOST$", Part III research
    TCalcSchedule* soM33RandD = nullptr;
    TEmbeddedSchHeader* ioM33Sec118 = nullptr;  // "IOM33SECT118EXCL$"
    TCalcSchedule* soM33Sec118 = nullptr;
    TEmbeddedSchHeader* ioM33OtherDiff = nullptr;  // "M33OTHER$", Part III other items
    TCalcSchedule* soM33OtherDiff = nullptr;

    // ---- Form 8916-A: each part is four rows, the columns (a) to (d) of
    // the form, with a field per line and "Total".
    TEmbeddedSchHeader* io8916ACOG = nullptr;  // "FORM8916ACOG$", Part I
    TCalcSchedule* so8916ACOG = nullptr;
    TEmbeddedSchHeader* io8916AIntInc = nullptr;  // "FORM8916AINTINC$", Part II
    TCalcSchedule* so8916AIntInc = nullptr;
    TEmbeddedSchHeader* io8916AIntExp = nullptr;  // "FORM8916AINTEXP$", Part III
    TCalcSchedule* so8916AIntExp = nullptr;
    // The statement of the other items with differences behind Part I line
    // 6: its totals are the line's columns (a) to (c) the preparer leaves
    // untyped.
    TEmbeddedSchHeader* io8916AOtherDiff = nullptr;  // "FORM8916ACOGOTHERDIFF$"
    TCalcSchedule* so8916AOtherDiff = nullptr;

    // ---- calculated, never stored: the Part I lines the lists give
    TCalcElement *ceM31ForeignGain = nullptr, *ceM31ForeignLoss = nullptr, *ceM31USGain = nullptr,
                 *ceM31USLoss = nullptr, *ceM31ForeignDisregarded = nullptr, *ceM31Disregarded = nullptr,
                 *ceM31EliminationAdj = nullptr, *ceM31StatementAdj = nullptr;
    // Line 10c, the total of the return's own list of other adjustments.
    TCalcElement* ceM31OtherAdjSch = nullptr;
    // Form 8916-A Part I line 6, columns (a) to (c), as the form takes them:
    // what the preparer typed on the line, else the statement's total.
    TCalcElement *ce8916AOtherDiffA = nullptr, *ce8916AOtherDiffB = nullptr, *ce8916AOtherDiffC = nullptr;

    // ---- the calculators of the lists, made and freed with the module
    TclcM3GainLoss *csM31Foreign = nullptr, *csM31US = nullptr, *csM31ForeignDisregarded = nullptr,
                   *csM31Disregarded = nullptr;
    TclcSimple *csM31StatementAdj = nullptr, *csM31EliminationAdj = nullptr;
    TclcM3IncAll *csM32ForEqMeth = nullptr, *csM32GrossForDiv = nullptr, *csM32USEqMeth = nullptr,
                 *csM32Div10per = nullptr, *csM32USpships = nullptr, *csM32ForPships = nullptr,
                 *csM32OtherPassThru = nullptr, *csM32Worthless = nullptr, *csM32OtherDiff = nullptr,
                 *csM33RandD = nullptr, *csM33Sec118 = nullptr, *csM33OtherDiff = nullptr,
                 *cs8916AOtherDiff = nullptr;

    // The return's rule for its M-3 lists: a sender that is no list
    // calculator (a page, the whole return) concerns every list, a list
    // calculator only its own.
    static bool SenderConcerns(const TclcSchedule* calculator, const QObject* sender);
    // Part I lines 5 to 9 from their lists, each list by that rule.
    void CalculatePart1(QObject* Sender);
    // A Part II or III schedule (or a part of Form 8916-A) holds its four
    // rows, one per column of the form.
    static void CreateScheduleRecords(std::initializer_list<TCalcSchedule*> schedules);
    // One of the three parts of Form 8916-A has rows, or the statement of
    // Part I line 6 has.
    bool Has8916A() const;
    // Form 8916-A goes with the return: a figure other than 0 on one of its
    // parts or on the statement of Part I line 6. Descriptions alone (a
    // statement rolled over) make no form to print or to e-file.
    bool Form8916AHoldsAFigure() const;
    // Form 8916-A: Part I line 6 as the form takes it, column (d) of each
    // line from (a) to (c) (of line 7 of Part I, items with no differences,
    // (a) itself) and each column's total.
    void Calc8916A();
    // The figure of a part's line (its column in the part) in a column of
    // the form (the part's row, 0 to 3) as the form takes it: the part's own
    // cell, but for Part I line 6's (a) to (c).
    ICalcElement* Figure8916A(TCalcSchedule* part, int row, int line) const;
    ICalcElement* Figure8916A(TCalcSchedule* part, int row, QStringView line) const;
    // The lists keep their entities and descriptions, every amount goes;
    // Form 8916-A and the total assets and liabilities are the year's.
    void Rollover();

    // ---- which parts the return files, as its e-file section list found
    // them when it was built; the M-3 statements ask these, not the pages,
    // so that a statement never outlives the part it supports.
    void SetUsingM3(bool part1, bool part2);
    bool UsingM3Part1() const { return FUsingM3Part1; }
    // Parts II and III go together: a filer reporting on Schedule M-1
    // files neither.
    bool UsingM3Part2() const { return FUsingM3Part2; }
    // The e-file names of the four columns of a Part II line (income or
    // loss per income statement, temporary difference, permanent
    // difference, per tax return) and of a Part III line.
    static const QStringList& Part2Tags();
    static const QStringList& Part3Tags();
    // The lists' columns of a percentage (a partnership's shares at the end
    // of the year, the part of a class of stock held), by the heading the
    // preparer enters them under; none for another column.
    static const char16_t* PercentageCaption(QStringView column);

private:
    bool FUsingM3Part1 = false;
    bool FUsingM3Part2 = false;
};

extern TDmSchM3* DmSchM3;
