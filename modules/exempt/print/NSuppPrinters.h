#pragma once
// The statement printers of Schedule O of Form 990 and Form 990-EZ: the
// lists and overflow tables that do not fit on the form (sales of
// securities, grants, other expenses and fees, other program services, key
// employees, contractors, affiliates, program-service accomplishments, the
// person in charge of the books, the primary exempt purpose). The Schedule O
// statement (NSuppSchO) sets each up as one of its kinds; the statement
// framework asks it whether it is needed and lets it print.
//
// Each reads the main data module DmNClc, which must live while it prints.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <utility>
#include <vector>

class TCalcSchedule;

// Whether Schedule O is being printed for Form 990 (true) or Form 990-EZ:
// the Schedule O statement sets it before it prints, and the printers whose
// titles name a page or line of the form choose them by it.
extern bool bForm990;

// Whether the person in charge of the books and records was entered. A ZIP
// code or telephone number that holds only its mask's punctuation and blanks
// was never typed; any other character, letters too, counts.
bool BooksManEntered();

// Whether a row of the asset sales is a sale of something other than a
// publicly traded security: those are listed one by one.
bool IsSecurityItem(TCalcSchedule* assetSales, int row);

// A row of Form 990's other expenses or other fees as Schedule O lists it:
// the grid's row, its description and its program services, management and
// general, fundraising and total amounts, as entered.
struct TListedExpense {
    int Row = 0;
    QString Desc;
    QString Program, Management, Fundraising, Total;
};

// What Form 990 lists on Schedule O of a Part IX grid: of the other expenses
// (line 24e) the rows after the four the form has lines for, of the other
// fees (line 11g) every row, when their totals add up to more than a tenth of
// the total functional expenses (line 25, column A, rounded); none
// otherwise. The printed and the e-filed Schedule O list the same.
std::vector<TListedExpense> Form990ScheduleOExpenses(TCalcSchedule* grid);

// Kind 0: sales of securities and other non-inventory assets.
class TPrintSecurities : public TPrintGeneric {
public:
    TPrintSecurities(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 2: the grants paid by the extended due date, with the totals of
// those not paid by then.
class TGrantsPaid : public TPrintGeneric {
public:
    TGrantsPaid(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 3: each grant not paid by the extended due date.
class TGrantsNotPaid : public TPrintGeneric {
public:
    TGrantsNotPaid(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 4: each non-cash grant with its property and values.
class TGrantsNonCash : public TPrintGeneric {
public:
    TGrantsNonCash(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kinds 5, 44 and 45: other expenses or other fees (the table comes with
// the parameters). On Form 990 the first four other expenses are on the
// form, and the list is needed only above a tenth of the functional expenses.
class TOthExp : public TPrintGeneric {
public:
    TOthExp(TObjSuppSchs* set, TClassParameters* parameters);
    bool Needed() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    // The rows the statement lists: the 990-EZ's every row.
    std::vector<TListedExpense> Listed() const;
    bool FEZ;
    // The Form 990 lines the 990-EZ's line 16 takes in beside the list:
    // caption and amount.
    std::vector<std::pair<QString, QString>> FParts;
};

// Kind 9: the primary exempt purpose of a 990-EZ that outgrows its line.
class TPrintExemptPurpose : public TPrintGeneric {
public:
    TPrintExemptPurpose(TObjSuppSchs* set, TClassParameters* parameters);
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 10: other program services, with their grants and expenses for the
// organizations that report them.
class TServAccom : public TPrintGeneric {
public:
    TServAccom(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 12: officers, directors, trustees and key employees beyond the
// form's room. The form then lists none of them, so every person prints here.
class TPrintKeyEmp : public TPrintGeneric {
public:
    TPrintKeyEmp(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 16: the affiliates of a group return that does not include them all.
class TPrintAffiliates : public TPrintGeneric {
public:
    TPrintAffiliates(TObjSuppSchs* set, TClassParameters* parameters);
    bool IsItem(int row) override;
    bool Needed() override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 23: the program-service accomplishments after the three on the form.
class TPrintpsaExemptPurpose : public TPrintGeneric {
public:
    TPrintpsaExemptPurpose(TObjSuppSchs* set, TClassParameters* parameters);
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 42: the person in charge of the books and records.
class TPrintBooksMan : public TPrintGeneric {
public:
    TPrintBooksMan(TObjSuppSchs* set, TClassParameters* parameters);
    bool Needed() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// Kind 43: every independent contractor, with address and services.
class TPrintContractor : public TPrintGeneric {
public:
    TPrintContractor(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};
