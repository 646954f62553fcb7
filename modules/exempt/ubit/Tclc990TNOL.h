#pragma once
// Net operating losses of the 990-T against one activity's income: the
// pooled years up to 2017 (the organization's table, any activity may use
// them, each use recorded per activity) and the activity's own siloed years
// from 2018. Pooled years are applied before siloed ones, older before newer.

#include "host/runtime/calc/Calculator.h"

class ICalcElement;

class Tclc990TNOL : public TclcSchedule {
public:
    // The pooled table, or none when only the siloed operations are used.
    explicit Tclc990TNOL(TCalcSchedule* pooled = nullptr);

    void SetLossRemaining(qint64 amount) { FLossRemaining = amount; }
    qint64 LossRemaining() const { return FLossRemaining; }
    void CalcTotals() override;
    void LoadRecord(int row) override;
    void CalcRecord() override;
    void LoadSiloedRecord(int row);
    void CalcSiloedRecord();
    void ClearBusActRecSch();

    QString GetNOL2017() const;
    qint64 GetNOL2017TotalLossCO() const;
    qint64 GetNOL2017Expires(int returnYear) const;
    QString GetNOL2018() const;
    QString GetAllBusActNOL() const;
    QString GetBusActUsed() const;
    QString GetTotalDeduc() const;
    QString GetTotalRemaining() const;
    QString GetTotalSiloedLossCO(int schARow);
    QString GetTotalSiloedUsed(int schARow);
    QString GetTotalSiloedRemaining(int schARow);

    // Year-end rolls, in the context of the year being closed.
    void Rollover() override;
    void RolloverSiloed(int schARow);

    // The current activity's siloed table and business code.
    TCalcSchedule* soSiloed = nullptr;
    TCalcSchedule* soBusAct = nullptr;
    QString BusCode;

private:
    qint64 FLossRemaining = 0;
    qint64 FTotalDeduc = 0;
    qint64 FTotBusActUsed = 0;
    qint64 FTotalRemaining = 0;
    ICalcElement *FLossCO = nullptr, *FCORemaining = nullptr, *FUsed = nullptr, *FBusActUsed = nullptr,
                 *FRemaining = nullptr;
};
