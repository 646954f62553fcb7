#pragma once
// The return's due dates, asked by the transmittal letter, the return's
// due-date callback and rollover, the 990-T (its own due date and the
// extension) and the e-file writers. They read the one data module DmNClc;
// with none, the return counts as a 990 without disaster relief.
//
// Due dates are texts "MM/DD/YY".

#include <QDate>
#include <QString>

// Months after the end of the tax year on whose 15th day the return is due:
// 5 for the 990 family; for the 990-T ("T" or "990T", or a return of type
// "990T") 4 for employees' trusts and individual retirement, Roth, Coverdell
// and Archer accounts, else 5.
int GetDueMonthsAfterFYEnd(const QString& formType);

// The due date of a tax year ending fyEnd, extraMonths later (6 with a Form
// 8868 extension), moved to the next business day and by the federal
// disaster postponements. Empty when fyEnd is not a date.
QString GetDueDate(const QDate& fyEnd, int extraMonths, const QString& formType);

// The organization's filing is postponed for a federally declared disaster.
bool QualifiesForFEMAFilingRelief();
