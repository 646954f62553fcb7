#pragma once
// The supplemental statements of the 1120: one statement for each line of
// the return that asks for an attached list (other income and deductions,
// the NOL deduction, the ownership lists, the other items of Schedule L,
// Schedules M-1, M-2, M-3 and PH, the preparer's notes), printed as text
// pages after the forms, and the explanations of an amended return.
//
// A statement set is made anew for every print from the return as it is
// then: nothing is kept between two prints. The full set goes with the 1120
// print list; the reduced set (no Schedule PH, no side-form statements, no
// elections or notes) is what the federal statement pages of Form 1120 hold.

#include "host/app/print/SuppPrinters.h"
#include "host/app/print/SuppSch.h"
#include "host/fedforms/UserElections.h"
#include "host/fedforms/print/FedSuppStatements.h"

#include <QString>
#include <QStringList>

#include <optional>

class TCalcSchedule;
class TCDescriptors;
class TclcBigBalSheetBCD;
class TclcM3IncAll;
class TclcSimple;
class TQoformInfo;

namespace Rastin {

// The statements of the 1120 set, in the order they print.
enum TSuppSchType {
    ssINCOthInc, ssDEDOthTax, ssCharCont, ssCharProp, ssDEDOthDed, ssNOL, ssSchJRefundable, ssCorpOwnsMe,
    ssIndOwnsMe, ssIownCorp, ssIownPship, ssLASSOthCurrAss, ssLASSOthInv, ssLASSOthAss, ssLLIABOthCurr,
    ssLLIABOthLiab, ssLLIABRetain, ssLLIABEqAdj, ssM1IncSub, ssM1BookExp, ssM1BookInc, ssM1Deduct, ssM2Increase,
    ssM2Decrease, ssM31Restate, ssM31PriorRestate, ssM31Foreign, ssM31US, ssM31ForeignDisregard, ssM31Disregard,
    ssM31Corp, ssM31EliminationAdj, ssM31StatementAdj, ssM31IntercompanyDiv, ssM31OtherStatutory, ssM31OtherAdj,
    ssM32EqMethForCorps, ssM32GrossForDiv, ssM32QEF, ssM32Sec78, ssM32GrossForDistrib, ssM32EqMethUSCorps,
    ssM32Div10per, ssM32MinorityInterest, ssM32USpships, ssM32ForeignPships, ssM32OtherPassThru,
    ssM32WorthlessStock, ssM32OtherDiff, ssM33RandD, ssM33Sec118, ssM33Other, ssPHWarProfits, ssPHSchDTax,
    ssPHLessExcluded, ssPHRentsAdj, ssPHOilAdj, ssPHExcessExp, ssPHExcessExpSch, ssPHDivCO, ssSchDST, ssSchDLT,
    ss1118, ss1125A, ss2220, ss3468, ss4136, ss4255, ss4562, ss4626, ss4797LT, ss4797ST, ss6252, ss6765, ss7205,
    ss8283OrigRpt, ss8283, ss8697Deminimus, ss8697, ss8824, ss8827, ss8866, ss8916AOtherDiff, ssNote1, ssNote2,
    ssNote3, ssNote4, ssNote5, ss4562RealProp, ssDeMinimus, ssCommonElec, ssIRSNotes, ssOptionalSchs
};

// Charitable contributions: what was given, carried in, deducted and
// carried on.
class TCharCont : public TPrintSimple {
public:
    TCharCont(TObjSuppSchs* set, TClassParameters* parameters);
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
    // The cash lines, each "label\tamount".
    static QStringList CashLines();
};

// Schedule L's other items: each with its amount at the beginning and at
// the end of the year, and both totals.
class TPrintBalSheet : public TPrintGeneric {
public:
    TPrintBalSheet(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    // An item with an amount in either year.
    bool Needed() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

}  // namespace Rastin

// The kinds of Schedule M-3 detail statement of four columns.
enum TSchType { stShowFEIN, stDiv10Per, stOtherDiff, stWorthlessStock, stOther };

// The 1120's statement set.
class TSuppSch : public TObjSuppSchs {
public:
    explicit TSuppSch(bool full);
    // The full set (the 1120's own statement pages), else the reduced one.
    const bool Full;
    void SetupScheduleDescription() override;
    // The caption of a statement and its second line; empty for a statement
    // whose printer prints its own title.
    static QString Caption(int kind, QString* second = nullptr);
    // The lines whose optional schedules (line details) print after the
    // statement `index`, so each stands with the statements of its form's
    // lines around it.
    void GetLineDescriptions(int index, QStringList& sl) const override;
    // Registers every statement whose condition holds on the return.
    void SetupStatements();
};

// The explanations of the amended return.
class TXSuppSch : public TObjSuppSchs {
public:
    TXSuppSch();
    void SetupScheduleDescription() override;
};

// Prints the 1120's statements (Reduced: the reduced set) into the print
// context that is current.
void PrintSupplementalSchedules(bool Reduced);
// Prints the amended return's explanations into the current print context.
void PrintAmendedExplanations();

// The statement pages as the print list holds them.
class TCzSuppSchPages final : public TPrintSuppBase {
public:
    // With parameters that are TCzSuppSchPages::TWhich.
    explicit TCzSuppSchPages(TClassParameters* parameters);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    enum TKind { Supplemental, Federal, AmendedExplanations };
    class TWhich : public TClassParameters {
    public:
        TWhich(TKind kind, TQoformInfo* link) : Kind(kind), Link(link) {}
        TKind Kind;
        TQoformInfo* Link;
    };

private:
    TKind FKind;
    TQoformInfo* FLink;
};

// The statement pages of a kind, printed and listed after the page that
// asked for them; answers how many there are.
int ListCzSuppSchPages(TCzSuppSchPages::TKind kind, TQoformInfo* link);

// ---- the printers of the 1120's own statements

// A cell by column name; "" for a column the table does not have, so a
// layout of another year never stops the statement.
QString CzSuppCell(TCalcSchedule* table, int row, QStringView column);
// A statement's title in the bold the set gives the captions it prints.
void CzSuppTitle(int column, int line, const QString& text);

// Other income, with the pass-through entity an amount came from.
class TPrintINCOthInc : public TPrintGeneric {
public:
    using TPrintGeneric::TPrintGeneric;
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    // A row that names where its amount passed through from: four lines.
    bool HasPassThru(int row) const;
};

// Non-cash contributions under the Form 8283 threshold.
class TCharProp : public TPrintGeneric {
public:
    TCharProp(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// The NOL deduction: each loss year, newest first.
class TPrintNOLDeduc : public TPrintGeneric {
public:
    TPrintNOLDeduc(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Other refundable credits with their regulation reference.
class TPrintSimpleReg : public TPrintGeneric {
public:
    TPrintSimpleReg(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    TclcSimple* FcsTemp = nullptr;
};

// The ownership lists of Schedule G and of Schedule K questions 5a and 5b.
class TPrintVotingStock : public TPrintGeneric {
public:
    TPrintVotingStock(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    // 0 entities owning the corporation, 1 individuals and estates owning
    // it, 2 corporations it owns, 3 partnerships it owns.
    int whichOne = 0;
};

// Schedule M-3 Part I line 10a, intercompany dividend adjustments.
class TPrintM31DivAdj : public TPrintGeneric {
public:
    TPrintM31DivAdj(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// The federal M-3 lists' parameters, under the name the set's own M-3
// printer reads them by.
class TBigBalSheetParameters : public TM3IncAllParameters {
public:
    using TM3IncAllParameters::TM3IncAllParameters;
};

class TBigBalSheetParametersBCD : public TClassParameters {
public:
    explicit TBigBalSheetParametersBCD(TclcBigBalSheetBCD* calculator);
    TclcBigBalSheetBCD* cs;
};

// A Schedule M-3 detail list with the columns (a) to (d).
class TPrintBigBalSheet : public TPrintGeneric {
public:
    TPrintBigBalSheet(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    TclcM3IncAll* csTemp = nullptr;
    TSchType SchType = stShowFEIN;

private:
    // The four "USDividends" cells of Part II (columns (a) to (d)); whether
    // one is above zero.
    bool LessThan10Percent(QString cells[4]) const;
    // Keeps a record of lines together on one page.
    void KeepLines(int lines, bool first);
};

// Schedule M-3 Part II lines 3 and 4: the columns (b) to (d).
class TPrintBigBalSheetBCD : public TPrintGeneric {
public:
    TPrintBigBalSheetBCD(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
    TclcBigBalSheetBCD* csTemp = nullptr;
};

// ---- Schedule PH

// Part V: rental properties whose expenses and depreciation exceed the rent.
class TPrintPHExcessExp : public TPrintGeneric {
public:
    TPrintPHExcessExp(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Line 5: federal and foreign income and war profits taxes not deducted.
class TPrintPHWarProfits : public TPrintGeneric {
public:
    TPrintPHWarProfits(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Each property's repairs, insurance and other expenses.
class TPrintSchPH : public TPrintSimpleChild {
public:
    using TPrintSimpleChild::TPrintSimpleChild;
    QString GetScheduleDescription(int row) override;
};

// ---- the elections made with the return

namespace Rastin {

// Election statements (the federal forms' own words), a paragraph at a
// time, one after another; nothing when no election was made. Titled: the
// printer prints each statement's title, where the set gives the statement
// no caption.
class TPrintElection : public TPrintGeneric {
public:
    TPrintElection(TObjSuppSchs* set, TClassParameters* parameters, QList<TElectionStatement> statements,
                   bool titled);
    int GetCount() override;
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    QList<TElectionStatement> FStatements;
    bool FTitled;
};

// The section 179(f) election for qualified real property.
class TPrint4562RealPropElection : public TPrintElection {
public:
    TPrint4562RealPropElection(TObjSuppSchs* set, TClassParameters* parameters);
};

// The de minimis safe harbor election.
class TPrintDeMinimusElection : public TPrintElection {
public:
    TPrintDeMinimusElection(TObjSuppSchs* set, TClassParameters* parameters);
};

// The dialog's other elections: the small taxpayers' safe harbor and the
// capitalization of repair and maintenance costs.
class TPrintCommonElections : public TPrintElection {
public:
    TPrintCommonElections(TObjSuppSchs* set, TClassParameters* parameters);
};

}  // namespace Rastin
