#pragma once
// Schedule PH (Form 1120): the personal holding company tax on undistributed
// personal holding company income. The records live in the 1120 data file
// through the main data module's remote records; the tax computation of
// Schedule J asks Calc1120PH for the tax.

#include "host/runtime/calc/Calculator.h"
#include "host/runtime/calc/DataModule.h"

class QObject;
class TQoformInfo;

// The war-profits grid: its total when above zero.
class TclcPHWarProfits final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcTotals() override;
    QString Total() const;
    void SetTotal(const QString& text);

private:
    qint64 FTotal = 0;
};

// The shareholder grid: the percentages of preferred and common stock the
// five largest shareholders own (the first five rows).
class TclcPHSH final : public TclcSchedule {
public:
    using TclcSchedule::TclcSchedule;
    void CalcTotals() override;
    QString GetPreferredPercentage() const;
    QString GetCommonPercentage() const;

private:
    // ten-thousandths of a percent
    qint64 FTotalPreferred = 0, FTotalCommon = 0;
};

// Rental properties whose expenses and depreciation exceed their rent: each
// row's repairs come from its own repairs grid.
class TclcPHExcessExp final : public TclcSchedule {
public:
    explicit TclcPHExcessExp(TCalcSchedule* table = nullptr);
    ~TclcPHExcessExp() override;
    void CalcRecord() override;
    void CalcTotals() override;
    // The total excess when above zero; a rent above its expenses reduces it.
    QString GetTotalExcess() const;
    // Keeps each property's description, date acquired and cost, and the
    // descriptions of its repairs.
    void Rollover() override;

private:
    TclcSimple* FcsRepairs;
    qint64 FTotalExcess = 0;
};

class TDm1120PH final : public TControlledDataModule {
public:
    TDm1120PH();
    ~TDm1120PH() override;

    // The undistributed personal holding company income and its tax;
    // everything stays blank unless page 1 says the corporation is a
    // personal holding company.
    void Calc1120PH();
    // Each grid the sender concerns hands its total to its line.
    void CalculateAllSchedules(QObject* Sender);
    // Amounts go; descriptions, shareholders and properties stay.
    void Rollover();
    bool Input1120phGetInUse() const;
    // The personal holding company tax rate of a return year; ECalcError
    // for a year the program has none for.
    static double TaxRate(int year);

    // Page 2's print slots: the five largest shareholders (name, street,
    // city line, preferred and common percentages) and the rental
    // properties, or "Sch attached" when they are more than the page holds.
    void Print1120ph2Print(TQoformInfo* Sender);
    // Page 1 serves every year.
    QString Print1120ph1GetClassName() const;
    static constexpr int PH_ShareholdersOnPage = 5;
    static constexpr int PH_PropertiesOnPage = 6;

    TclcSimple *csPHDivCO = nullptr, *csPHSchDTax = nullptr, *csPHLessExcluded = nullptr, *csPHRentsAdj = nullptr,
               *csPHOilAdj = nullptr;
    TclcPHWarProfits* csPHWarProfits = nullptr;
    TclcPHSH* csPHSH = nullptr;
    TclcPHExcessExp* csPHExcessExp = nullptr;

    // "1120PH$"
    TSimpleHeader* io1120ph = nullptr;
    TCalcElement *cePHContrib = nullptr, *cePHNOL = nullptr, *cePHEndOfYearDiv = nullptr,
                 *cePHDividendsGross = nullptr, *cePHInterest = nullptr, *cePHRoyalties = nullptr,
                 *cePHAnnuities = nullptr, *cePHRents = nullptr, *cePHOil = nullptr, *cePHCopyright = nullptr,
                 *cePHFilm = nullptr, *cePHCompensation = nullptr, *cePHContracts = nullptr,
                 *cePHEstates = nullptr, *cePHwsDivPaid = nullptr, *cePHwsConsentDiv = nullptr,
                 *cePHwsDivCO = nullptr, *cePHDividendsExcl = nullptr;
    // the grids, each a record of its own
    TEmbeddedSchHeader *ioPHWarProfits = nullptr, *ioPHDivCO = nullptr, *ioPHSchDTax = nullptr,
                       *ioPHLessExcluded = nullptr, *ioPHRentsAdj = nullptr, *ioPHOilAdj = nullptr,
                       *ioPHSH = nullptr, *ioPHExcessExp = nullptr;
    TCalcSchedule *soPHWarProfits = nullptr, *soPHDivCO = nullptr, *soPHSchDTax = nullptr,
                  *soPHLessExcluded = nullptr, *soPHRentsAdj = nullptr, *soPHOilAdj = nullptr, *soPHSH = nullptr,
                  *soPHExcessExp = nullptr;
    // calculated only
    TLimboHeader* ioPHclc = nullptr;
    TCalcElement *cePHwsTaxableDist = nullptr, *cePHwsDeducForDiv = nullptr, *cePHTotalInc = nullptr,
                 *cePHWarProfits = nullptr, *cePHContribLimit = nullptr, *cePHSchDTax = nullptr,
                 *cePHCGLessTax = nullptr, *cePHTotalDeduc = nullptr, *cePHNetIncome = nullptr,
                 *cePHDivLimit = nullptr, *cePHUndisPHCInc = nullptr, *cePHLessExcluded = nullptr,
                 *cePHIntLessExcl = nullptr, *cePHRentsAdj = nullptr, *cePHRentsLessAdj = nullptr,
                 *cePHOilAdj = nullptr, *cePHOilLessAdj = nullptr, *cePHCIncome = nullptr, *cePHCTax = nullptr,
                 *cePHExcessExp = nullptr, *cePHCommonTot = nullptr, *cePHPreferredTot = nullptr,
                 *cePHCTaxRate = nullptr, *cePHDividends = nullptr;
    // Line 12 as the return counts it: the dividends paid after the year's
    // end, as typed, held to their limitation.
    TCalcElement* cePHEndOfYearDivAllowed = nullptr;

protected:
    void InitializeCalcComponent() override;
};

extern TDm1120PH* Dm1120PH;
