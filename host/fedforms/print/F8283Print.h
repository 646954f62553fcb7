#pragma once
// Form 8283, noncash charitable contributions: Section A's list of donated
// property, as many pages as the gifts of property fill, added to a return's
// print list by its print preparation.

#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/FedSuppStatements.h"

#include <functional>

class TQoformInfo;

// Section A with the rows of one page of gifts.
class TFmz8283 final : public TFmzPage {
public:
    explicit TFmz8283(QWidget* parent = nullptr);
    // The gifts one page lists (the form's rows A to D).
    static constexpr int Rows = 4;
    // Row k of the page reads slots FirstSlot(k) + the slot of its column.
    static constexpr int FirstSlot(int row) { return 10 * row + 1; }
    // The donee's name and address and the description run over up to four
    // lines of a row, so many characters a line.
    enum TColumnSlot : int { csDonee = 0, csDescription = 1, csDate = 2, csValue = 3, csNextLines = 4 };
    static constexpr int TextLines = 4;
    static constexpr int DoneeChars = 28;
    static constexpr int DescriptionChars = 40;
    // Slot of line (0 to TextLines - 1) of the donee or the description.
    static constexpr int TextSlot(int row, TColumnSlot column, int line)
    {
        return FirstSlot(row) + (line == 0 ? int(column) : int(csNextLines) + 2 * (line - 1) + int(column));
    }
};

// Section B: the kind of property, as many items as one page lists, Part
// II's answers for the one item they are given for (with more than one
// the statement holds them), as many of Part III's items of $500 or less
// as one page lists, and the appraiser and the donee.
class TFmz8283p2 final : public TFmzPage {
public:
    explicit TFmz8283p2(QWidget* parent = nullptr);
    static constexpr int Rows = 4;
    // Row k reads slots FirstSlot(k) + the slot of its column.
    static constexpr int FirstSlot(int row) { return 10 * row + 1; }
    enum TColumnSlot : int {
        csLetter = 0, csDescription, csCondition, csAppraised, csAcquired, csHowAcquired, csBasis, csBargain,
        csClaimed, csDate
    };
    // Part II's slots, from PartTwoSlot.
    static constexpr int PartTwoSlot = 60;
    enum TPartTwoSlot : int {
        psLetter = 0, psThisYear, psPriorYears, psOrg, psOrgAddress, psOrgCity, psLocation, psPossessor,
        psRestricted, psRightsGiven, psUseLimited
    };
    // Part III's item k of the page: its letter at PartThreeSlot + 2k, its
    // description after it.
    static constexpr int PartThreeSlot = 80;
    static constexpr int PartThreeRows = 4;
    // The pages Section B takes: its items' and Part III's, whichever are
    // more; none without an item.
    static int Pages();
};

// One page "Form 8283", "Form 8283 (2)" ... per four gifts of property
// (Dm8283's rows that are not cash and have an amount), once the property
// given comes to more than the form's filing minimum or every form prints
// (all); none otherwise, but a blank form when every form prints and there
// is no gift to list. Each page's PageParam is its index; linkForm, when
// given, answers the page a printed page leads back to.
void PrintPrepare8283(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});

// Fills the rows of the page sender stands for; raises when its gifts are no
// longer in the return.
void Print8283Print(TQoformInfo* sender);
// Fills the Section B page sender stands for; raises as Print8283Print.
void Print8283SectionB(TQoformInfo* sender);

// ---- The statements Form 8283 asks to attach, printed among a return's
// statements.

// The tax returns where the contributions were originally reported, when
// not this one: each one's name and identifying number.
class TPrint8283OrigRpt : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};

// Section B, Part II for each item it is answered for, when that is more
// than one item or the terms of a restriction are given (line 5 asks for
// them): the item's letter, then its answers.
class TPrint8283 : public TPrintFedFigures {
public:
    using TPrintFedFigures::TPrintFedFigures;
    bool Needed() override;

protected:
    QString Title() const override;
    std::vector<TFedFigureLine> FigureLines() const override;
};
