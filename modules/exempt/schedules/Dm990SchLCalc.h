#pragma once
// Schedule L of Forms 990 and 990-EZ: transactions with interested persons.
// Part I excess benefit transactions (with the tax imposed and reimbursed),
// Part II loans to and from interested persons, Part III grants or
// assistance benefiting them, Part IV business transactions. A 990-EZ files
// Parts I and II only. The 990 data file keeps the records through the main
// data module's remote records; the loans' totals feed the balance sheet
// (Part X lines 5 and 22).
//
// Every amount is a 64-bit whole-dollar figure; a blank reads zero.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <QString>

class TDmNClc;

// The loans' totals: every balance due, the loans made to the organization
// ("T") and all others, which count as loans made by it.
class TclcSchLLoanToFrIntPrsn final : public TclcSchedule {
public:
    explicit TclcSchLLoanToFrIntPrsn(TCalcSchedule* table = nullptr) : TclcSchedule(table) {}
    void LoadRecord(int row) override;
    // Each total as text; empty when it is not above zero.
    QString GetTotBalDue() const;
    QString GetTotalLoansTo() const;
    QString GetTotalLoansFrom() const;
    qint64 TotBalDue() const { return FTotBalDue; }
    qint64 TotLoansTo() const { return FTotLoansTo; }
    qint64 TotLoansFrom() const { return FTotLoansFrom; }

protected:
    void ZeroTotals() override { FTotBalDue = FTotLoansTo = FTotLoansFrom = 0; }
    void AddRecordToTotals() override;

private:
    ICalcElement* FBalanceDue = nullptr;
    ICalcElement* FToOrFrom = nullptr;
    qint64 FTotBalDue = 0, FTotLoansTo = 0, FTotLoansFrom = 0;
};

class TDm990SchL final : public TControlledDataModule {
public:
    TDm990SchL();
    ~TDm990SchL() override;

    TclcSchLLoanToFrIntPrsn* csSchLLoanToFrIntPrsn = nullptr;

    // "SCHEDULEL$": Part I lines 2 and 3 (section 4958 tax imposed, and the
    // part of it the organization reimbursed).
    TSimpleHeader* ioSchL1 = nullptr;
    TCalcElement *ceLp1AmtTxImposed = nullptr, *ceLp1AmtTxReimbrs = nullptr;

    // Part I: one row per excess benefit transaction; its description is
    // the row's note under DescriptionKey.
    TEmbeddedSchHeader* ioSchLExcessBenTrans = nullptr;
    TCalcSchedule* soSchLExcessBenTrans = nullptr;
    // Part II: one row per loan.
    TEmbeddedSchHeader* ioSchLLoanToFrIntPrsn = nullptr;
    TCalcSchedule* soSchLLoanToFrIntPrsn = nullptr;
    // Part III: one row per grant or assistance.
    TEmbeddedSchHeader* ioSchLGrantAsstIntPrsn = nullptr;
    TCalcSchedule* soSchLGrantAsstIntPrsn = nullptr;
    // Part IV: one row per business transaction; its description is the
    // row's note under DescriptionKey.
    TEmbeddedSchHeader* ioSchLBusTransIntPrsn = nullptr;
    TCalcSchedule* soSchLBusTransIntPrsn = nullptr;

    // Calculated, not stored: the total balance due of the loans.
    TSimpleHeader* ioSchLClc = nullptr;
    TCalcElement* ceLp2LoanToFrBal = nullptr;

    // Which parts apply, from the 990's Part IV or the 990-EZ's Part V.
    static bool IsEZ();
    static bool HasSchLExcessBene();
    static bool HasSchLLoans();
    static bool HasSchLGrants();
    static bool HasSchLBusTrans();
    static bool InputSchLGetInUse();

    // The rows each part shows on the form.
    static constexpr int BeneTransOnForm = 6;
    static constexpr int LoansOnForm = 10;
    static constexpr int GrantsOnForm = 10;
    static constexpr int BusTransOnForm = 10;
    static int GetSchLLoansItemsOnForm() { return LoansOnForm; }
    static QString InputSchLGetClassName() { return QStringLiteral("TFm990SchL_12"); }
    static QString PrintSchLGetClassName() { return QStringLiteral("TFmNz990SchL1_12"); }

    // The loans' totals into Part II's total and the balance sheet: line 5
    // takes the loans made by the organization less line 6's part for
    // disqualified persons, line 22 the loans made to it. Only when the
    // loans were recalculated for this sender.
    void CalculateAllSchedules(TDmNClc& n, QObject* sender);
    // Next year keeps the persons, relationships, purposes and principal
    // amounts; the year's balances, amounts, corrections and Part I taxes go.
    void Rollover();

    QString Cell(TCalcSchedule* table, int row, QStringView column) const;
    // A Part I or Part IV row's description (its nested note), as stored.
    static QString Description(TCalcSchedule* table, int row);
    static TCalcSchedule* RowNotes(TCalcSchedule* table, int row);
    // The title of a row's description editor, naming the person the
    // transaction is with once a name is there.
    static QString DescriptionTitle(const QString& person)
    {
        const QString name = person.trimmed();
        return QStringLiteral("Description of excess benefit transaction")
               + (name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name));
    }

    static inline const QString DescriptionKey = QStringLiteral("Transac");
    static inline const QString NoteGroup = QStringLiteral("Group");

protected:
    void InitializeCalcComponent() override;
};

// The one Schedule L data module while the module library is loaded.
extern TDm990SchL* Dm990SchL;
TDm990SchL* DmSchL();
