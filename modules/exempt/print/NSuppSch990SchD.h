#pragma once
// Schedule D on paper: the print events of pages 2 and 3 (the lists that
// overflow page 3 print "Schedule Attached" and their total), and the
// statement set TSuppSch990SchD: the notes the preparer attached to
// Schedule D lines and the long lists of Parts VI to X, printed into the
// Part XIII area of page 4 and onto continuation pages. When the set prints
// nothing, the return's print list carries the plain page 4 instead.

#include "host/app/print/SuppSch.h"

#include <functional>

class TDmNClc;
class TQoformInfo;

// Page 2: Part III's "other" use and the Part IV line 2b box.
void PrintSchD2Print(TQoformInfo* sender);
// Page 3: the lists of Parts VII to X, each row on its line, or "Schedule
// Attached" with the list's total when it has more rows than the page.
void PrintSchD3Print(TQoformInfo* sender);

// Rows of page 3's lists; a longer list goes to the statements.
namespace SchDPage3 {
constexpr int SecuritiesRows = 9;
constexpr int ProgramRelatedRows = 9;
constexpr int OtherAssetsRows = 9;
constexpr int OtherLiabilitiesRows = 8;
}  // namespace SchDPage3

// Statement pages link back where Schedule D's first page does.
struct TSchDLinkParameters : TClassParameters {
    explicit TSchDLinkParameters(std::function<TQoformInfo*(TQoformInfo*)> linkForm) : LinkForm(std::move(linkForm)) {}
    std::function<TQoformInfo*(TQoformInfo*)> LinkForm;
};

class TSuppSch990SchD final : public TPrintSuppBase {
public:
    explicit TSuppSch990SchD(TClassParameters* parameters = nullptr);
    // Nothing on a 990-EZ; else the kinds the return needs, in order.
    void PrintAllPages() override;
    // Page 1 is Schedule D page 4 (its Part XIII area takes the first
    // statements); later pages are "Sch D - Supp n".
    void SetFormInfo(TQoformInfo* info) override;

    // Where statements print: page 4 from its Part XIII area, then whole
    // continuation pages.
    static constexpr int FirstPageTopLine = 34;
    static constexpr int FirstPageLength = 61;
    static constexpr int ContinuationTopLine = 4;
    static constexpr int ContinuationLength = 58;

private:
    TDmNClc* FDm;
};
