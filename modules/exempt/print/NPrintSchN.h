#pragma once
// Schedule N on paper: the print events of its two pages (Part I with lines
// 2a to 2d; lines 3 to 6 with Part II), each holding 11 assets of its part,
// the continuation pages of each part (15 Part I assets a page, 16 Part II),
// and the statement of the explanations and of the assets whose method of
// valuation or recipient does not fit the form.

#include <QString>

class QObject;
class TQoformInfo;
class TNDescriptors;
class TfiList;

namespace SchNPrint {

// Assets of a part on each kind of page.
constexpr int RowsOnForm = 11;
constexpr int Part1RowsContinued = 15;
constexpr int Part2RowsContinued = 16;
// Page row k reads slots 12k + 1 to 12k + 12.
constexpr int SlotsPerRow = 12;
inline int FirstSlot(int k) { return SlotsPerRow * k + 1; }
// The form's room: description lines, method lines, recipient lines.
constexpr int DescriptionWidth = 20;
constexpr int MethodWidth = 11;
constexpr int RecipientWidth = 25;

// The recipient's city line as the form prints it: at most 25 characters,
// the city shortened first so that the state and ZIP code stay whole.
QString FormCityLine(int row);
// Whether the asset's method of valuation or recipient goes to the
// statement.
bool MethodOverflows(int row);
bool RecipientOverflows(int row);

// One asset of the table into the twelve slots from `firstSlot`: description
// lines 1 to 3, date, IRC section or type of entity, value, method lines 1
// and 2, EIN, name, street, city line.
void AssignItemsSchN(int row, int firstSlot);

// The print events. The sender's PageParam is the table row a page starts
// at (0 for the schedule's own pages).
void PrintSchN1Print(TQoformInfo* sender);
void PrintSchN2Print(TQoformInfo* sender);
void PrintSchN4Print(TQoformInfo* sender);
void PrintSchN5Print(TQoformInfo* sender);

// The continuation pages of each part, after the schedule's pages.
void PrintPrepareSchN4p1cont(TNDescriptors& forms, TfiList& list);
void PrintPrepareSchN5p2cont(TNDescriptors& forms, TfiList& list);

}  // namespace SchNPrint

#include "host/app/print/SuppSch.h"

class TSuppSchSchN final : public TPrintSuppBase {
public:
    explicit TSuppSchSchN(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int TopLine = 7;
    static constexpr int PageLength = 61;
};
