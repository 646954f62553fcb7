#pragma once
// Schedule G on paper: the print events of its three pages (page 1: Part I;
// page 2: Part II and Part III lines 1 to 10; page 3: Part III lines 11 to
// 17 and Part IV) and the statement of what does not fit the form, whose
// first page is page 3 itself.

#include "host/app/print/SuppSch.h"

#include <QString>

class TQoformInfo;

namespace SchGPrint {

// Rows and widths of the form.
constexpr int FundraiserRows = 10;
constexpr int AddressWidth = 18;  // the address line of a fundraiser, joined
constexpr int NameWidth = 18;
constexpr int ActivityWidth = 9;
// The name cell above an event's amount column holds 13 characters; a
// longer line would be cut there mid-word.
constexpr int EventNameWidth = 13;
constexpr int StatesWidth = 59;
constexpr int NoteFirstWidth = 56;
constexpr int NoteWidth = 64;
constexpr int NoteLines = 3;
constexpr int ServicesWidth = 38;

// The seven slots of fundraiser row k (0 to 9) on page 1: name, address,
// activity, control of funds, gross receipts, paid to the fundraiser, kept.
constexpr int FundraiserSlot(int k, int field) { return 7 * k + 1 + field; }

// The fundraiser's address and city line as the form's one line takes it
// (", " between them), and whether it is too long for the form.
QString FundraiserAddress(int row);
bool FundraiserAddressTooLong(int row);
// Whether a fundraiser's name, activity or address goes to the statement.
bool FundraiserAttached(int row);

void PrintSchG1Print(TQoformInfo* sender);
void PrintSchG2Print(TQoformInfo* sender);
void PrintSchG3Print(TQoformInfo* sender);

}  // namespace SchGPrint

// The Schedule G statement: its first page is page 3 of the schedule (the
// form's lines above the statement lines), later pages the schedule's
// statement page.
class TSuppSchSchG final : public TPrintSuppBase {
public:
    explicit TSuppSchSchG(TClassParameters* parameters = nullptr);
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;

    static constexpr int FirstPageTopLine = 44;
    static constexpr int ContinuationTopLine = 7;
    static constexpr int PageLength = 61;
};
