#pragma once
// Schedule O (Form 1120): the consent plan and apportionment schedule of a
// member of a controlled group, with its per-member apportionment grids. The
// records live in the 1120 data file through the main data module's remote
// records.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

#include <array>

class QObject;
class TQoformInfo;

// Income apportionment: one row per member, the filing corporation first.
// The filer's 35 % bracket takes what the return's taxable income leaves.
class TclcSchOIncome final : public TclcSchedule {
public:
    enum TColumn { c15, c25, c34, c35, cTotal, cTax15, cTax25, cTax34, cTax35, cTax5, cTax3, cTaxTotal, cCount };
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;
    void CalcTotals() override;
    // Each total as text when above zero.
    QString GetTotal15Per() const { return TotalText(c15); }
    QString GetTotal25Per() const { return TotalText(c25); }
    QString GetTotal34Per() const { return TotalText(c34); }
    QString GetTotal35Per() const { return TotalText(c35); }
    QString GetTotal() const { return TotalText(cTotal); }
    QString GetTotalTax15() const { return TotalText(cTax15); }
    QString GetTotalTax25() const { return TotalText(cTax25); }
    QString GetTotalTax34() const { return TotalText(cTax34); }
    QString GetTotalTax35() const { return TotalText(cTax35); }
    QString GetTotalTax5() const { return TotalText(cTax5); }
    QString GetTotalTax3() const { return TotalText(cTax3); }
    QString GetTotalTax() const { return TotalText(cTaxTotal); }

private:
    QString TotalText(TColumn column) const;
    std::array<qint64, cCount> FTotals{};
};

// Income tax apportionment.
class TclcSchOTax final : public TclcSchedule {
public:
    enum TColumn { c15, c25, c34, c35, c5, c3, cTotal, cCount };
    using TclcSchedule::TclcSchedule;
    void CalcRecord() override;
    void CalcTotals() override;
    QString GetTotal15Per() const { return TotalText(c15); }
    QString GetTotal25Per() const { return TotalText(c25); }
    QString GetTotal34Per() const { return TotalText(c34); }
    QString GetTotal35Per() const { return TotalText(c35); }
    QString GetTotal5Per() const { return TotalText(c5); }
    QString GetTotal3Per() const { return TotalText(c3); }
    QString GetTotal() const { return TotalText(cTotal); }

private:
    QString TotalText(TColumn column) const;
    std::array<qint64, cCount> FTotals{};
};

// The other apportionments: accumulated earnings credit, estimated-tax
// penalty and other amounts.
class TclcSchOother final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcTotals() override;
    QString GetTotalAccumEarn() const;
    QString GetTotalPenalty() const;
    QString GetTotalOther() const;

private:
    qint64 FTotAccumEarn = 0, FTotPenalty = 0, FTotOther = 0;
};

class TDm1120SchO final : public TControlledDataModule {
public:
    TDm1120SchO();
    ~TDm1120SchO() override;

    void CalculateAllSchedules(QObject* Sender);
    // A controlled-group member keeps its group, its plan and its members
    // (their year ends a year on); anyone else loses Schedule O.
    void Rollover();

    // Page 1's print slots: the membership period, the plan's and the
    // statute's dates (each as its month and day, and its year), and which
    // way the statute runs.
    void PrintSchOPrint(TQoformInfo* Sender);
    // Adds a page 2 of the other apportionments to the print list for every
    // ten members started, each showing its ten from the descriptor's
    // PageParam and leading back to linkForm; a blank page when every form
    // prints and there is no member.
    void PrintPrepareSchOOther(TQoformInfo* linkForm);
    // Page 2's print slots for the ten members from the descriptor's
    // PageParam: row r takes slots 10r+1 to 10r+8 (name in three lines, EIN,
    // year end, accumulated earnings credit, penalty, other), the page's
    // own totals 104, 107 and 108.
    void PrintSchOOtherPrint(TQoformInfo* Sender);
    // The income grid's pages, ten members from the descriptor's PageParam,
    // each member in its own ten slots and the page's own totals: the
    // brackets' income (name in three lines, EIN, year end, 15 % to 35 %,
    // total; totals 106-110) and their tax (name in three lines, the six
    // taxes and their total; totals 104-110).
    void PrintSchOp2Print(TQoformInfo* Sender);
    void PrintSchOp3Print(TQoformInfo* Sender);
    static constexpr int SchO_MembersOnPage = 10;

    TclcSchOIncome* csSchOIncome = nullptr;
    TclcSchOother* csSchOother = nullptr;

    // "SCHO$"
    TSimpleHeader* ioSchO = nullptr;
    TCalcElement *ceSchOGroupType = nullptr, *ceSchOCalenderYear = nullptr, *ceSchOYearStart = nullptr,
                 *ceSchOYearEnd = nullptr, *ceSchOConsent = nullptr, *ceSchOAppPlan = nullptr,
                 *ceSchOAppPlanEnd = nullptr, *ceSchOAppPlanEndReason = nullptr,
                 *ceSchOOneYearRemaining = nullptr, *ceSchOExtendSOL = nullptr, *ceSchOStatuteDate = nullptr,
                 *ceSchOAgreementDate = nullptr, *ceSchONewStatuteDate = nullptr,
                 *ceSchOSelfDetermining = nullptr, *ceSchOFIFO = nullptr, *ceSchOAppAdoptedDate = nullptr,
                 *ceSchOVoluntary = nullptr, *ceSchOShortTaxYr = nullptr;
    // "SCHOINCOME$", "SCHOTAX$", "SCHOOTHER$"
    TEmbeddedSchHeader *ioSchOIncome = nullptr, *ioSchOTax = nullptr, *ioSchOother = nullptr;
    TCalcSchedule *soSchOIncome = nullptr, *soSchOTax = nullptr, *soSchOother = nullptr;

protected:
    void InitializeCalcComponent() override;
};

extern TDm1120SchO* Dm1120SchO;
TDm1120SchO* DmSchO();

// A grid year end a year on: "yy/mm" (or an older "mm/dd/yy") moves to the
// next year; a year that is no number clears the text.
QString SchONextYearEnd(const QString& yearEnd);
