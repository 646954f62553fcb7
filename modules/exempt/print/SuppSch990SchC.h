#pragma once
// The statements of Schedule C (Form 990), printed as its Part IV: the
// preparer's explanations, the full section 527 list when the first page
// cannot hold it, the affiliated group of Part II-A and the note on the
// four-year averaging. The first statement page is the schedule's own third
// page, printed from below its Part IV heading; later pages are the
// statement page class.
//
// The return's print list prepares it in Schedule C's place and lists the
// plain third page only when no statement page was made.

#include "host/app/print/SuppPrinters.h"
#include "host/app/print/SuppSch.h"

class TSuppSch990SchC final : public TPrintSuppBase {
public:
    explicit TSuppSch990SchC(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    // Page 1 is "Sch C p3" on the third page's class; page n "Sch C - Supp " + n.
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int FirstPageTopLine = 46;
    static constexpr int TopLine = 7;
    static constexpr int PageLength = 62;
};

// The section 527 organizations, every row, once there are more than the
// first page holds.
class TPrintSchC527PolOrgPaymt final : public TPrintGeneric {
public:
    TPrintSchC527PolOrgPaymt(TObjSuppSchs* set, TClassParameters* parameters);
    int PrintHdr(TObjSuppSchs* sender) override;
    void PrintIt(TObjSuppSchs* sender) override;
};

// The affiliates, thirteen lines each.
class TPrintSchCAffil final : public TPrintGeneric {
public:
    TPrintSchCAffil(TObjSuppSchs* set, TClassParameters* parameters);
    void PrintIt(TObjSuppSchs* sender) override;
};

// The explanation of the years not entered, after the election's dates.
class TPrintSchCNote final : public TPrintNote {
public:
    using TPrintNote::TPrintNote;
    void PrintIt(TObjSuppSchs* sender) override;
};
