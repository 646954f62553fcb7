#pragma once

#include "host/runtime/calc/DataModule.h"

#include <QStringList>

class TCalcSchedule;

class TDm3468 final : public TControlledDataModule {
public:
    TDm3468();
    ~TDm3468() override;
    // "FORM3468SCH$": the certified historic structures of the
    // rehabilitation credit, a row each: "NPSProjectNum", "NPSApprovalDt",
    // "RehabBeginDt", "RehabEndDt" (the measuring period), "AdjBasis" (of
    // the building at its start), "QualExpend" (qualified rehabilitation
    // expenditures incurred), "PriorYearCreditDt", "Credit".
    TEmbeddedSchHeader* io3468Sch = nullptr;
    TCalcSchedule* so3468Buildings = nullptr;
    static const QStringList& BuildingColumns();
    // "FORM3468OTHER$": the other certified historic structures, a row each
    // with the columns of the certified ones and an "Explanation".
    TEmbeddedSchHeader* io3468Other = nullptr;
    TCalcSchedule* so3468Other = nullptr;
    static const QStringList& OtherBuildingColumns();
    // "FORM3468PRE1936$": the buildings placed in service before 1936, a row
    // each: "RehabBeginDt", "RehabEndDt", "AdjBasis", "QualExpend", "Credit".
    TEmbeddedSchHeader* io3468Pre1936 = nullptr;
    TCalcSchedule* so3468Pre1936 = nullptr;
    static const QStringList& Pre1936Columns();
    // "FORM3468LESSEE$": the property leased to more than one lessee, a row
    // each: the lessor's "Name", "Address", "City", "State", "Zip",
    // "Country", the "PropertyDesc" and the "AcquiredAmt" treated as
    // acquired property.
    TEmbeddedSchHeader* io3468Lessee = nullptr;
    TCalcSchedule* so3468Lessee = nullptr;
    static const QStringList& LesseeColumns();
    TSimpleHeader* io3468 = nullptr;
    TSimpleHeader* io3468Lessor = nullptr;
    // "FORM3468STMT$": the explanations the form asks to attach.
    TSimpleHeader* io3468Stmt = nullptr;
    TCalcElement* ce3468PriorYearExpln = nullptr;  // the rehabilitation credit claimed in a prior year
    TCalcElement* ce3468AdjBasisStmt = nullptr;    // the building's adjusted basis, Regs. 1.48-12(b)(2)(viii)
    TCalcElement* ce3468CreditEntered = nullptr;  // entered ("FORM3468$" position 1): the form's credit
    TCalcElement* ce3468Credit = nullptr;         // calculated: the credit Form 3800 takes
    void Calc3468();
    void Rollover();
};

extern TDm3468* Dm3468;
