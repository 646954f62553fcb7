#pragma once
// Schedule E on paper: the print event of its page (the explanations of
// lines 3 to 5 in their areas of the form, "Attached" when one does not
// fit) and its statement, which prints what the form does not hold.

#include "host/app/print/SuppSch.h"

class TQoformInfo;

namespace SchEPrint {

// Each area's room on the form.
constexpr int AreaWidth = 54;
constexpr int Line3Lines = 4;
constexpr int Line4Lines = 2;
constexpr int Line5Lines = 3;

void PrintSchEPrint(TQoformInfo* sender);

}  // namespace SchEPrint

class TSuppSch990SchE final : public TPrintSuppBase {
public:
    explicit TSuppSch990SchE(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    // "Sch E - supp n" on the schedule's statement page.
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int TopLine = 7;
    static constexpr int PageLength = 62;
};
