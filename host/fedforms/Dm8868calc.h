#pragma once
// The Form 8868 extension calculator: finds the extension row of a return,
// says whether it is filed and drops the return's dates into it. The
// extension's tax figures are the return's: a return program hands its
// routine in OnGetReturnValues, called once per row.

#include <QObject>
#include <QString>

#include <functional>

class TCalcSchedule;

class Tclc8868 {
public:
    explicit Tclc8868(TCalcSchedule* table) : FTable(table) {}

    // The program the current return files the extension for: "T" while
    // the current return (DmReturn) is a 990-T, else "" (the 990 family).
    QString GetProg() const;
    // The row whose "ID" is id, -1 when there is none.
    int FindProgAndExtPage(const QString& id) const;
    // An extension is filed for the id: its row exists and "FileIt" is Yes.
    bool FileIt(const QString& formCode) const;

    // For a tax year shorter than 12 months: the row's "FYBegin" gets the
    // year's first day when empty. A full year, or a row that is not
    // there, is left alone.
    void DropInLessThan12mo(int row);
    // The row of the id gets the first day of a fiscal or short year in
    // "FYBegin" when empty; a calendar year shows no beginning date.
    void DropInFYBegin(const QString& id);

    // Each row's figures from the return: OnGetReturnValues(row) for every
    // row, when a return handed its routine.
    void CalculateAllSchedules(QObject* sender);

    std::function<void(int)> OnGetReturnValues;
    // The months after the fiscal year's end a return is due, by the row's
    // "ID" (the returns' rule); rows are not dated without it.
    std::function<int(const QString& id)> OnGetDueMonths;

    // A row is figured again unless it is printed as filed ("Printed" Yes)
    // or asks for no extension.
    bool RowNeedsRecalc(int row) const;
    // The two-digit extension type ("07") of the row's "ExtType" text
    // ("Form 990-T - Corporation"); empty for a text that names no return.
    static QString ExtTypeCode(const QString& extType);
    // The row asks for the extension of Form 5330.
    bool Is5330(int row) const;
    // The balance due of each row ("BalDueClc", and "BalDue", which has no
    // override): the tentative tax less the prior overpayment, the
    // estimated tax and the credits, each figure its override when entered;
    // not below zero.
    void CalcBalances();
    // The tax deposited with the extension the current return asks for
    // (its program's row, when filed): the balance due paid with it.
    qint64 GetTaxDeposited() const;
    // The return module whose routine OnGetReturnValues is.
    QObject* CallbackObject = nullptr;

private:
    TCalcSchedule* FTable;
};
