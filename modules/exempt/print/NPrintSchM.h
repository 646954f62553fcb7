#pragma once
// Schedule M on paper: the print event of page 1 (each fixed line's box,
// count, amount and method from the line's row, found by its id; the other
// types on lines 25 to 28, or "Schedule attached" with their total when
// there are more than four) and the statement TSuppSchSchM, which prints
// the other types past the form's room and the explanations of lines 30,
// 32 and 33 on Part II.

#include "host/app/print/SuppSch.h"

class TQoformInfo;

namespace SchMPrint {

// Page 1's slots of fixed line k (1 to 24): box, count, amount, method.
constexpr int LineBoxSlot(int line) { return 4 * line - 3; }
// Other type i (0 to 3) on lines 25 to 28: description, box, count,
// amount, method.
constexpr int OtherFirstSlot(int i) { return 97 + 5 * i; }

void PrintSchM1Print(TQoformInfo* sender);

}  // namespace SchMPrint

class TSuppSchSchM final : public TPrintSuppBase {
public:
    explicit TSuppSchSchM(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    // "Sch M - Supp n" on the schedule's Part II page.
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int TopLine = 7;
    static constexpr int LastLine = 61;
};
