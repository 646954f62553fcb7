#pragma once
// Form 8283 and the charitable contribution limits: the year's gifts, the
// carryover from earlier years, the corporation's 10 % limit and the
// worksheet of a trust's unrelated business return, and what carries into
// the next year. The 1120 and the 990-T keep the module's block in their
// data files.

#include "host/fedforms/FedFormRecords.h"
#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TCalcSchedule;
class TclcPub526;

// The contributions of the year, one row per gift of the block's table
// "CONTRIB8283$" (added by this build): "Description", "Donee", "Date",
// "Kind" ("Cash", else property reported on Form 8283), "Amount", and the
// donee's address ("DoneeAddress", "DoneeCity", "DoneeState", "DoneeZip",
// "DoneeCountry"; abroad the province and postal code in the state and ZIP
// code columns). The
// totals are empty while no gift of the kind has an amount, never a zero
// standing in for what was given.
class Tclc8283 {
public:
    Tclc8283() = default;
    explicit Tclc8283(TCalcSchedule* table) : FTable(table) {}
    void SetTable(TCalcSchedule* table) { FTable = table; }
    // Section B's property, whose amount claimed as a deduction is a gift
    // of property of the year as well.
    void SetSectionB(TCalcSchedule* table) { FSectionB = table; }
    // The property (non-cash) gifts and the cash gifts of the year.
    QString GetTotalCY() const;
    QString GetTotalCash() const;

private:
    TCalcSchedule* FTable = nullptr;
    TCalcSchedule* FSectionB = nullptr;
};

// The charitable contributions carried over from earlier years, one row per
// year of the block's table "CONTRIBCOYEARS$" (added by this build): "Year",
// "Amount". A Publication 526 worksheet attached while the module rolls
// over decides what carries into next year.
class TclcContribCO {
public:
    TclcContribCO() = default;
    explicit TclcContribCO(TCalcSchedule* table) : FTable(table) {}
    void SetTable(TCalcSchedule* table) { FTable = table; }
    TCalcSchedule* Table() const { return FTable; }
    // The carryover into this year; empty while no year holds an amount.
    QString GetTotal() const;
    // The part of it a return of the year may still deduct: a gift carries
    // for the five years after its own (IRC 170(d)), so an older row stays
    // in the table, left out. A row without a year counts.
    QString GetTotalFor(int year) const;
    static bool Expired(int giftYear, int year) { return giftYear < year - CarryYears; }
    static constexpr int CarryYears = 5;
    void SetPub526(TclcPub526* worksheet) { FPub526 = worksheet; }
    TclcPub526* Pub526() const { return FPub526; }

private:
    TCalcSchedule* FTable = nullptr;
    TclcPub526* FPub526 = nullptr;
};

// The corporation's contributions deduction (section 170(b)(2)): the year's
// gifts and the carryover, limited to 10 % of taxable income figured
// without the contributions, the special deductions and any loss carried
// back. The year's gifts take the limit first, the carryover what they
// leave. In years beginning in 2020 and 2021 two kinds of cash gifts had
// room of their own beyond the 10 %: qualified cash contributions up to
// 25 % of that income less the other gifts allowed, qualified disaster
// relief contributions up to the whole income the other gifts leave. What
// is not deducted carries.
class TclcCorpContribLimit {
public:
    // totalIncome less reduction is the income the limit is figured on: the
    // caller takes off what the law takes off and nothing more. cash is
    // every cash gift of the year; cash25 and cash100 are the parts of it
    // that qualify for the 25 % and the 100 % limits.
    TclcCorpContribLimit(qint64 totalIncome, qint64 reduction, qint64 cash, qint64 cash25, qint64 cash100);
    // Gifts of property counted with the year's gifts when UseNoncash is set.
    bool UseNoncash = false;
    qint64 Noncash = 0;
    // The carryover into this year, and the year whose limits apply (the
    // 25 % and 100 % limits only in 2020 and 2021).
    void SetCarryover(qint64 carryover) { FCarryover = carryover; }
    void SetYear(int year) { FYear = year; }

    // Raises when the qualifying cash gifts are more than the cash gifts.
    void CalcCYDeduct();
    QString GetCYDeduct() const { return QString::number(FDeduction); }
    qint64 Deduction() const { return FDeduction; }
    // The year's gifts under the 10 % limit (cash and property) and the
    // year's cash gifts under the 25 % and 100 % limits.
    qint64 CYContribs() const { return FCYContribs; }
    qint64 OtherCashContrib() const { return FOtherCash; }
    // 10 % of the income the limit is figured on.
    qint64 Limit() const { return FLimit; }
    // The year's gifts and the carryover not deducted.
    qint64 Excess() const { return FExcess; }
    qint64 AllowedCY() const { return FAllowedCY; }
    qint64 AllowedCarryover() const { return FDeduction - FAllowedCY; }
    qint64 Carryover() const { return FCarryover; }

private:
    qint64 FIncome, FReduction, FCash, FCash25, FCash100;
    qint64 FCarryover = 0;
    int FYear = 0;
    qint64 FLimit = 0, FDeduction = 0, FExcess = 0, FAllowedCY = 0, FCYContribs = 0, FOtherCash = 0;
};

// The Publication 526 worksheet of a trust's unrelated business return: the
// year's contributions and the carryover limited by the contribution base
// (the unrelated business taxable income), and what is left over carried
// into the next year. Property gifts are limited to 50 % of the base, cash
// gifts to 60 % less the property gifts allowed (100 % in 2020 and 2021),
// the carryover to what the 50 % limit leaves. For a corporation the limit
// is the 10 % of TclcCorpContribLimit instead; the carryover rolls alike.
class TclcPub526 {
public:
    TclcPub526(qint64 contributionBase, Tclc8283& contributions, TclcContribCO& carryover);
    // The year the limits are of; DmFed's return year until set.
    void SetYear(int year) { FYear = year; }
    void SetCorporation(bool corporation) { FCorporation = corporation; }
    void LimitContrib();
    // The figures of a corporation's limit computed by its return (gifts the
    // Form 8283 table does not hold included) in place of LimitContrib.
    void TakeCorpLimit(const TclcCorpContribLimit& limit);
    void RollAndDistributeCarryover();
    qint64 ContributionBase() const { return FBase; }
    // The year's contributions and the carryover the base did not absorb.
    qint64 UnusedCY() const { return FUnusedCY; }
    qint64 UnusedCarryover() const { return FUnusedCarryover; }
    qint64 AllowedCY() const { return FAllowedCY; }
    qint64 AllowedCarryover() const { return FAllowedCarryover; }
    // Next year's carryover by the year of the gift, oldest first, as
    // RollAndDistributeCarryover leaves it: the carryover used oldest first,
    // a gift carried five years at most, the year's unused gifts added.
    struct TCarriedGift {
        int Year;
        qint64 Amount;
    };
    const std::vector<TCarriedGift>& NextYearCarryover() const { return FNext; }

private:
    int Year() const;
    qint64 FBase;
    Tclc8283& FContributions;
    TclcContribCO& FCarryover;
    int FYear = 0;
    bool FCorporation = false;
    qint64 FUnusedCY = 0;
    qint64 FUnusedCarryover = 0;
    qint64 FAllowedCY = 0;
    qint64 FAllowedCarryover = 0;
    std::vector<TCarriedGift> FNext;
};

class TDm8283 final : public TControlledDataModule {
public:
    TDm8283();
    ~TDm8283() override;
    TCalcNul* hb8283 = nullptr;
    TEmbeddedSchHeader* io8283 = nullptr;  // "CONTRIB8283$" in the block
    TCalcSchedule* so8283 = nullptr;
    TEmbeddedSchHeader* ioContribCO = nullptr;  // "CONTRIBCOYEARS$" in the block
    TCalcSchedule* soContribCO = nullptr;
    // Section B, donated property over $5,000: its property, one row per
    // item or group of similar items of the table "CONTRIB8283B$" (columns
    // SectionBColumns(): Part I's line 3, then Part II's answers about the
    // item), and the form's other lines (the kind of property, the
    // appraiser, the donee) in the record "CONTRIB8283B$LINES"
    // (SectionBLines()); the tax returns where a contribution was originally
    // reported, when not this one, in the table "CONTRIB8283ORIG$" ("Name",
    // "Id"); Part III's items of $500 or less in the table "CONTRIB8283P3$"
    // (PartThreeColumns()). All added by this build. An address abroad
    // keeps its province and postal code where the state and ZIP code go,
    // with its country.
    TEmbeddedSchHeader* io8283B = nullptr;
    TCalcSchedule* so8283B = nullptr;
    TEmbeddedSchHeader* io8283Orig = nullptr;
    TCalcSchedule* so8283Orig = nullptr;
    TSimpleHeader* io8283BLines = nullptr;
    TEmbeddedSchHeader* io8283P3 = nullptr;
    TCalcSchedule* so8283P3 = nullptr;
    struct TColumnCaption {
        const char16_t* Name;
        const char16_t* Caption;
        const char16_t* Line = nullptr;  // Part II's line; none for Part I's columns
    };
    // The caption of a column of the list; its name when the list has none of that name.
    static QString ColumnCaption(const std::vector<TColumnCaption>& columns, QStringView name);
    // Section A's columns of the donee's address, Part I line 1's column (a).
    static const std::vector<TColumnCaption>& SectionADoneeAddressColumns();
    static const std::vector<TColumnCaption>& SectionBColumns();
    static const std::vector<TFormLine>& SectionBLines();
    // Part III: each item of a property of Part I the appraisal values at
    // $500 or less, by the property's letter ("Letter") and its own
    // description ("Description").
    static const std::vector<TColumnCaption>& PartThreeColumns();
    // The rows of Part III's table holding a letter or a description.
    QList<int> PartThreeRows() const;
    // The addresses of the donee of a row of Section A's table, of line
    // 4c's organization of a row of Section B's table, of the appraiser and
    // of Part V's donee.
    TPostalAddress SectionADoneeAddress(int row) const;
    TPostalAddress PriorOrgAddress(int row) const;
    TPostalAddress AppraiserAddress() const;
    TPostalAddress DoneeAddress() const;
    // A line's element by the element's name ("ce8283B5a"); raises for a
    // name that is not one of the lines.
    ICalcElement* SectionBLine(const QString& element) const;
    // The rows of Section B's table the preparer entered anything on.
    QList<int> SectionBRows() const;
    // The form's letter of the n-th of those rows (0 "A", 25 "Z", 26 "AA").
    static QString PropertyLetter(int n);
    // The items (n as above) Part II is answered for, and the answers given
    // for one, each "caption: answer".
    QList<int> PartTwoItems() const;
    QStringList PartTwoAnswers(int item) const;
    // The rows of "CONTRIB8283ORIG$" holding a name or a number.
    QList<int> OriginalReturnRows() const;
    TCalcElement* ce8283ContribCOAll = nullptr;  // prior years' carryover; calculated, never stored
    // Handed over by the return: organized as a corporation; a second flag the return clears.
    TCalcElement* ce8283IsCorp = nullptr;
    TCalcElement* ce8283IsSCorp = nullptr;
    // Calculated: the year's totals (property, cash).
    TCalcElement* ce8283TotalCY = nullptr;
    TCalcElement* ce8283TotalCash = nullptr;
    std::unique_ptr<Tclc8283> cs8283;
    std::unique_ptr<TclcContribCO> csContribCO;

    // Non-cash gifts above this many dollars are reported on Form 8283.
    static constexpr int FilingMinimum = 500;

    // The gifts of property Form 8283 reports, by row of the table: every
    // gift that is not cash and has an amount.
    QList<int> PropertyRows() const;
    // The form is filed, and printed, once those gifts come to more than
    // FilingMinimum, or once Section B lists property.
    bool Needs8283() const;

    void SetOrgedAsCorp(bool corp);
    void CalculateAllSchedules(QObject* sender);

    // The carryover table becomes what the attached worksheet carries into
    // next year and the year's gifts go. Without a worksheet a module
    // holding gifts or a carryover refuses (this year's figures would pass
    // for next year's), as it does when a return keeps records of it this
    // module does not declare.
    void Rollover();
};

extern TDm8283* Dm8283;
