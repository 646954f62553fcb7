#pragma once
// The corporation's print pages: each is layout data over the official
// form's page (the readable substitute for a year without the IRS's form,
// the IRS's own page through its map where one ships), and the print
// events that fill the print slots a page reads before it is drawn.

#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/print/PrintPage.h"

#include <QString>

#include <vector>

class TQoformInfo;

// Form 1120, page 1: the heading, income, deductions, tax and payments, and
// the signature block. One layout serves every year.
class TFmCz11201_18 final : public TPrintPageForm {
public:
    explicit TFmCz11201_18(QWidget* parent = nullptr);
    // Gives the preparer's signature its type; the page runs it when it is
    // made, before the host binds and draws it.
    void PageFormCreate(QObject* sender);
    void PageCreate() override { PageFormCreate(this); }
};

// The pages after page 1: each laid out line by line as its form reads, each
// value where the form has a field of its own, so the IRS's page of the year
// takes the same elements through its map.
#define CZ_PRINT_PAGE(Class)                           \
    class Class final : public TPrintPageForm {        \
    public:                                            \
        explicit Class(QWidget* parent = nullptr);     \
    };
// Page 2, Schedule C: dividends, inclusions and special deductions.
CZ_PRINT_PAGE(TFmCz11202_18)
// Page 3, Schedule J, of the returns before 2023 and from 2023.
CZ_PRINT_PAGE(TFmCz11203_20)
CZ_PRINT_PAGE(TFmCz11203_23)
CZ_PRINT_PAGE(TFmCz11203_24)
// Page 4, Schedule K questions 1 to 12.
CZ_PRINT_PAGE(TFmCz11204_18)
// Page 5, the rest of Schedule K, before 2023 and from 2023.
CZ_PRINT_PAGE(TFmCz11205_19)
CZ_PRINT_PAGE(TFmCz11205_23)
// Page 6: the balance sheet and Schedules M-1 and M-2.
CZ_PRINT_PAGE(TFmCz11206)
// Schedule B, for Schedule M-3 filers, and Schedule G, the owners of the
// corporation's voting stock: no IRS form of theirs ships.
CZ_PRINT_PAGE(TFmCzSchB)
CZ_PRINT_PAGE(TFmCzSchG)
#undef CZ_PRINT_PAGE

// What the corporation's print pages share.
namespace CzPage {
// An element of the corporation's main data module, and a print slot.
QString Calc(const char16_t* name);
QString Slot(int n);
// Every value of the page prints bold when the preparer asks for it.
void BoldValues(TPrintPageForm& page);
// A question answered Yes or No on its row of the page.
void YesNo(TPrintLayout& l, const char16_t* line, const char16_t* caption, const QString& calc);
// The corporation's name and EIN atop a schedule of its own; answers the two
// elements.
std::vector<TQoElement*> NameAndEIN(TPrintLayout& l);
// The paid preparer's block the print event fills (TCzPrint::PaidPreparer):
// the preparer's name over two lines, the signature in its own type, the
// date, PTIN, firm, address with the phone, and the firm's city, followed on
// its row by cityRow. A form with one line for the firm's address takes the
// city on it (the print event joins them) and gives it no line of its own.
// Its elements take the names page 1's map knows.
enum class TFirmCity { OwnLine, OnAddressLine };
void PaidPreparerBlock(TPrintLayout& l, const QString& phoneCalc, std::vector<TPrintLayout::TField> cityRow,
                       TFirmCity firmCity = TFirmCity::OwnLine);
// Schedule J's page as the form of the year numbers its lines: the form of
// 2020 to 2022 (any year before 2023), of 2023, or of 2024 and later.
void ScheduleJ(TPrintPageForm& page, int formYear);
// Schedule K questions 13 to 26, which page 5 prints in every year.
void ScheduleKQuestions13To26(TPrintLayout& l);
}  // namespace CzPage

// The print events of the Form 1120 pages: each clears the print slots and
// fills those its page reads.
struct TCzPrint {
    // Page 1: the name block, the boxes and amounts the page reads from
    // slots, the paid preparer's block and the return date.
    static void LoadFormPage1(TQoformInfo* sender);
    // Page 3, Schedule J, reads the return's elements; line 2 of the 2024
    // form, the total income tax, has no element of its own.
    static void PrintPg3Print(TQoformInfo* sender);
    // Page 4, Schedule K: the parent corporation, the corporations and
    // partnerships the corporation owns (three rows each, or "Schedule
    // attached"), the foreign owner.
    static void PrintPg4Print(TQoformInfo* sender);
    // Page 5, the answers and amounts of Schedule K's later questions.
    static void PrintPg5Print(TQoformInfo* sender);
    // Page 6: Schedules M-1 and M-2 (the balance sheet is bound directly).
    static void PrintPg6Print(TQoformInfo* sender);
    static void PrintBalanceSheets();
    // Schedule G: the entities and the individuals owning the corporation
    // (ten rows each, or "Schedule attached").
    static void LoadFormSchG(TQoformInfo* sender);
    // The corporation's city line: city, state and ZIP, or for a foreign
    // address city, province, country and postal code.
    static QString GetCityLine();
    // The paid preparer's block (slots 2 to 7 and 109 to 111, the telephone
    // in phoneSlot; none when 0) when the firm prints it, and the return
    // date in slot 1 when the firm dates its returns: every page with a
    // signature block reads them so.
    static void PaidPreparer(int phoneSlot);
};
