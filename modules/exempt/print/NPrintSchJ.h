#pragma once
// Schedule J on paper: the print event of the Part II pages (16 persons with
// a Schedule J entry a page, the first page and every continuation page
// alike), the continuation pages, and the statement of the explanations.

#include "host/app/print/SuppSch.h"

#include <array>

class TQoformInfo;
class TNDescriptors;
class TfiList;

namespace SchJPrint {

// Part II print slots of page line k: 17k + 1 to 17k + 17, in the order
// the line is filled: the name on three lines, then per column (B)(i) to
// (F) the organization's amount and the related organizations'.
using TLineSlots = std::array<int, 17>;
TLineSlots LineSlots(int k);
// The name's room on each of its lines.
constexpr int NameWidth = 14;

// The person on page line k (the slots of LineSlots(k)).
void AssignPerson(int person, const TLineSlots& slots);
// Part II from the sender's first row (its PageParam; 0 for the first page).
void PrintSchJp2Print(TQoformInfo* sender);
// A continuation page for each further 16 persons with an entry.
void PrintPrepareSchJp2cont(TNDescriptors& forms, TfiList& list);

}  // namespace SchJPrint

// The explanations of Parts I and III on the schedule's statement page.
class TSuppSchSchJ final : public TPrintSuppBase {
public:
    explicit TSuppSchSchJ(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    // "Sch J - Supp n" on "TFmNz990SchJ3".
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int TopLine = 7;
    static constexpr int PageLength = 61;
};
