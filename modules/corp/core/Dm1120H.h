#pragma once
// Form 1120-H of a homeowners association, computed from the same client
// data as the Form 1120: the page-1 and Schedule J figures become the
// calculated values of the 1120-H lines, each of which the preparer may
// override. The records live in the 1120 data file through the main data
// module's remote records.

#include "host/runtime/calc/DataModule.h"

#include <QStringList>

class QObject;
class TclcSimple;

class TDm1120H final : public TControlledDataModule {
public:
    TDm1120H();
    ~TDm1120H() override;

    // The whole 1120-H computation; runs on every recalculation of the
    // return, whether or not the association qualifies.
    void CalcHOA();
    // The detail grids' totals become the other-income and other-deduction
    // lines' overrides once a grid recalculates for the sender.
    void CalculateAllSchedules(QObject* Sender);
    // Keeps the association type and the detail descriptions; every amount goes.
    void Rollover();

    // At least 60 % of gross income is exempt function income and at least
    // 90 % of the expenditures serve the association's purposes.
    bool Input1120HGetInUse() const;
    QString Input1120HGetClassName() const;

    // What makes up the 1120-H other income and other deductions: as pairs of
    // description and amount for the detail grids (the rows of the Form 1120
    // list behind the line, then the single Form 1120 figures, each only when
    // it holds an amount), and as one text of the single figures, tab between
    // description and amount, one a line (every one; the list's rows print
    // from the list itself).
    void GetHOAOthInc(QStringList& Items) const;
    void GetHOAOthDed(QStringList& Items) const;
    QString GetHOAOthInc() const;
    QString GetHOAOthDed() const;

    TclcSimple *csHOAOthDed = nullptr, *csHOAOthInc = nullptr;

    // "C1120H1SCRN$"
    TSimpleHeader* ioHOAPercent = nullptr;
    TCalcElement *ceHOAPERAmended = nullptr, *ceHOAPERExempt = nullptr, *ceHOAPERGross = nullptr,
                 *ceHOAPEROpExp = nullptr, *ceHOAPERTotExp = nullptr, *ceHOAPERExemptInt = nullptr,
                 *ceHOAPERExemptPer = nullptr, *ceHOAPEROpExpPer = nullptr, *ceHOAPERtype = nullptr;
    // "HOABODY$": the preparer's overrides of the lines
    TSimpleHeader* ioHOABody = nullptr;
    TCalcElement *ceHOAINCdivOvr = nullptr, *ceHOAINCintOvr = nullptr, *ceHOAINCrentsOvr = nullptr,
                 *ceHOAINCroyOvr = nullptr, *ceHOAINCSchDOvr = nullptr, *ceHOAINC4797Ovr = nullptr,
                 *ceHOAINCothOvr = nullptr, *ceHOADEDwagesOvr = nullptr, *ceHOADEDmaintOvr = nullptr,
                 *ceHOADEDrentsOvr = nullptr, *ceHOADEDtaxesOvr = nullptr, *ceHOADEDintOvr = nullptr,
                 *ceHOADEDdepOvr = nullptr, *ceHOADEDothOvr = nullptr, *ceHOATAXCredOvr = nullptr,
                 *ceHOATAXoverpayOvr = nullptr, *ceHOATAXestTaxOvr = nullptr, *ceHOATAX7004Ovr = nullptr,
                 *ceHOATAXinvCredOvr = nullptr, *ceHOATAXfuelCredOvr = nullptr, *ceHOATAX3800PymtOvr = nullptr;
    // "C1120HTOTSCRN$"; ceHOATOTcredited is entered
    TSimpleHeader* ioHOATot = nullptr;
    TCalcElement *ceHOATOTincome = nullptr, *ceHOATOTdeduc = nullptr, *ceHOATOTbeforeSpec = nullptr,
                 *ceHOATOTtaxInc = nullptr, *ceHOATOT30per = nullptr, *ceHOATOTtax = nullptr,
                 *ceHOATOTpay = nullptr, *ceHOATOTdue = nullptr, *ceHOATOToverpay = nullptr,
                 *ceHOATOTcredited = nullptr, *ceHOATOTrefund = nullptr;
    // "HOAOTHINC$", "HOAOTHDED$": Description, Amount
    TEmbeddedSchHeader *ioHOAOthInc = nullptr, *ioHOAOthDed = nullptr;
    TCalcSchedule *soHOAOthInc = nullptr, *soHOAOthDed = nullptr;

    // calculated only: each line's calculated value and its final value
    TLimboHeader* ioHOAclc = nullptr;
    TCalcElement* ceHOAPaymentsC = nullptr;
    TCalcElement *ceHOAINCdivClc = nullptr, *ceHOAINCdiv = nullptr, *ceHOAINCintClc = nullptr,
                 *ceHOAINCint = nullptr, *ceHOAINCrentsClc = nullptr, *ceHOAINCrents = nullptr,
                 *ceHOAINCroyClc = nullptr, *ceHOAINCroy = nullptr, *ceHOAINCSchDclc = nullptr,
                 *ceHOAINCSchD = nullptr, *ceHOAINC4797clc = nullptr, *ceHOAINC4797 = nullptr,
                 *ceHOAINCothClc = nullptr, *ceHOAINCoth = nullptr, *ceHOADEDwagesClc = nullptr,
                 *ceHOADEDwages = nullptr, *ceHOADEDmaintClc = nullptr, *ceHOADEDmaint = nullptr,
                 *ceHOADEDrentsClc = nullptr, *ceHOADEDrents = nullptr, *ceHOADEDtaxesClc = nullptr,
                 *ceHOADEDtaxes = nullptr, *ceHOADEDintClc = nullptr, *ceHOADEDint = nullptr,
                 *ceHOADEDdepClc = nullptr, *ceHOADEDdep = nullptr, *ceHOADEDothClc = nullptr,
                 *ceHOADEDoth = nullptr, *ceHOATAXCredClc = nullptr, *ceHOATAXCred = nullptr,
                 *ceHOATAXoverpayClc = nullptr, *ceHOATAXoverpay = nullptr, *ceHOATAXestTaxClc = nullptr,
                 *ceHOATAXestTax = nullptr, *ceHOATAX7004clc = nullptr, *ceHOATAX7004 = nullptr,
                 *ceHOATAXinvCredClc = nullptr, *ceHOATAXinvCred = nullptr, *ceHOATAXfuelCredClc = nullptr,
                 *ceHOATAXfuelCred = nullptr, *ceHOATAX3800PymtClc = nullptr, *ceHOATAX3800Pymt = nullptr;

protected:
    void InitializeCalcComponent() override;
};

extern TDm1120H* Dm1120H;
