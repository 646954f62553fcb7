#pragma once
// Income from controlled organizations (nested table 3 of a Schedule A
// activity) and the investment income of social clubs, VEBAs and
// supplemental unemployment plans (nested table 4) with its set-asides and
// directly connected deductions.

#include "host/runtime/calc/CalcElement.h"
#include "modules/exempt/ubit/Tclc990TCells.h"

#include <memory>

class TclcT3ContOrg : public TclcIncomeDeducs {
public:
    using TclcIncomeDeducs::TclcIncomeDeducs;

    // Binds the row; computes nothing (the totals do).
    void LoadRecord(int row) override;
    void CalcTotals() override;

    // A controlled organization prints when any of its reported figures
    // says something; the included-in-gross parts alone do not.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    ICalcElement *FExInGross = nullptr, *FExDeducs = nullptr, *FNonInGross = nullptr, *FNonDeducs = nullptr,
                 *FIncome = nullptr, *FDeducs = nullptr;
};

// The set-asides of one investment income row: type "C" goes to charity,
// any other type to the members' benefits.
class Tclc990TSchAInvIncSetAsides : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;

    void CalcTotals() override;
    // Empty unless above zero.
    QString GetTotalToCharity() const;
    QString GetTotalForBenefits() const;
    qint64 TotalToCharity() const { return FTotalToCharity; }
    qint64 TotalForBenefits() const { return FTotalForBenefits; }
    // Both totals together, as an element of its own (a whole number).
    const ICalcElement* GetdeTotal();

private:
    // An element outside the calculation tree.
    class TFreeElement final : public ICalcElement {
    public:
        const QString& Text() const override { return FText; }
        void SetText(const QString& value) override { FText = value; }
        QString CalcPath() const override { return QStringLiteral("Dm990T.deTotal"); }

    private:
        QString FText;
    };
    qint64 FTotalToCharity = 0, FTotalForBenefits = 0;
    TFreeElement FdeTotal;
};

// The directly connected deductions of one investment income row (return
// year 2021 and later): each line's expenses times its percentage.
class TclcDirConnDeducs : public TclcSchedule {
public:
    explicit TclcDirConnDeducs(TCalcSchedule* table = nullptr);
    ~TclcDirConnDeducs() override;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;
    // Empty when zero.
    QString GetDeducAllowed() const;
    qint64 DeducAllowed() const { return FDeducAllowed; }

private:
    ICalcElement *FExpTotal = nullptr, *FPercent = nullptr, *FDeduc = nullptr;
    std::unique_ptr<TclcSimple> csExp;
    qint64 FDeducAllowed = 0;
};

class TclcT4Invest : public TclcIncomeDeducs {
public:
    explicit TclcT4Invest(TCalcSchedule* table = nullptr);
    ~TclcT4Invest() override;

    // The activity row the table belongs to.
    int SchAIndex = -1;

    void LoadRecord(int row) override;
    void CalcRecord() override;
    void CalcTotals() override;
    void CalcSimpleSchedules() {}

    // An investment row prints when its income, deductions or set-asides
    // are above zero.
    static bool PrintableRec(int SchAIndex, int row);
    static int PrintableRecs(int SchAIndex);

private:
    ICalcElement *FIncome = nullptr, *FDeducs = nullptr, *FSetAsideChar = nullptr, *FSetAsideCharCost = nullptr,
                 *FSetAsideBene = nullptr, *FSetAsideBeneCost = nullptr, *FSetAsides = nullptr,
                 *FTotalDeducs = nullptr;
    std::unique_ptr<TclcSimple> FcsDeducs;
    std::unique_ptr<Tclc990TSchAInvIncSetAsides> FcsSetAsides;
    std::unique_ptr<TclcDirConnDeducs> FcsDirConnDeducs;
};
