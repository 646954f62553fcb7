#pragma once
// The elections statement that prints with the tax forms: the election to
// treat qualified real property as Section 179 property, with the assets of
// the year it covers. Nothing prints (and the forms get no page) when no
// asset placed in service this year took Section 179 on such property.

#include "host/app/print/SuppSch.h"

#include <QString>

#include <vector>

// One asset of the election, in the tax book.
struct TRealPropElectionItem {
    QString Description;
    QString DateInService;
    qint64 Cost = 0;
    qint64 Sec179 = 0;
};

// The assets placed in service this year that took a Section 179 deduction
// on qualified real property, with their cost and deduction and the totals.
// The federal forms cannot see the register, so the register prints the
// list the election names.
class TPrint4562RealPropElection : public TPrintGeneric {
public:
    TPrint4562RealPropElection(TObjSuppSchs* set, TClassParameters* parameters);
    int GetCount() override;
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;

private:
    std::vector<TRealPropElectionItem> FItems;
};

class TPrintSuppElections : public TPrintSuppBase {
public:
    explicit TPrintSuppElections(TClassParameters* parameters = nullptr);
    // Every page of the statement is "Elections" on the print list.
    void SetFormInfo(TQoformInfo* info) override;
    void PrintAllPages() override;
};
