#pragma once
// Form 6252, installment sale income.

#include "host/runtime/calc/DataModule.h"

#include <QList>
#include <QStringList>

class TCalcSchedule;

// Form 6252: one form per installment sale, each a row of the sales list
// ("FORM6252SALE$", added by this build): "Desc" (line 1, the property),
// "DateAcq" and "Sold" (lines 2a and 2b), "Related" (line 3, "Y"/"N": sold
// to a related party), "PriceFixed" (line 4 of the forms from 2024, "Y"/"N":
// the total selling price can be determined by the close of the year of
// sale; earlier forms reserve the line), and the sale's income of the year
// as it goes on:
// "To4797ST" (line 25, the ordinary income under the recapture rules, to
// Form 4797 line 15) and line 26 by where it goes, "To4797LT" (Form 4797
// line 4, section 1231 gain), "ToSchDLT" and "ToSchDST" (Schedule D).
// The year's totals go to Form 4797 and Schedule D.
class TDm6252 final : public TControlledDataModule {
public:
    TDm6252();
    ~TDm6252() override;
    TSimpleHeader* io6252 = nullptr;
    TEmbeddedSchHeader* io6252Sales = nullptr;
    TCalcSchedule* so6252 = nullptr;
    static const QStringList& SaleColumns();
    // The sales' columns of the year's income, in the form's order.
    static const QStringList& IncomeColumns();
    // The rows of the list that hold an entry.
    QList<int> SaleRows() const;
    // The totals over the sales (calculated).
    TCalcElement* ce6252To4797LT = nullptr;  // Form 4797 line 4: section 1231 gain
    TCalcElement* ce6252To4797ST = nullptr;  // Form 4797 line 15: ordinary gain
    TCalcElement* ce6252ToSchDLT = nullptr;  // Schedule D: long-term gain
    TCalcElement* ce6252ToSchDST = nullptr;  // Schedule D: short-term gain
    // "FORM6252$" positions 1-4: the year's totals as a file of the one-form
    // layout keeps them; read, they become the first sale.
    TCalcElement* ce6252OneFormTo4797LT = nullptr;
    TCalcElement* ce6252OneFormTo4797ST = nullptr;
    TCalcElement* ce6252OneFormToSchDLT = nullptr;
    TCalcElement* ce6252OneFormToSchDST = nullptr;
    // Position 5: the explanation line 29e asks for, why tax avoidance was
    // not a principal purpose of either disposition to or by the related
    // party; text as typed.
    TCalcElement* ce6252NotAvoidTaxExpln = nullptr;
    void CalculateAllSchedules(QObject* sender);
    // The sales go on into the next year, each with its own payments: each
    // keeps what identifies it; its income of the year goes.
    void Rollover();
    // The sales' dates acquired, sold and disposed of move on one year, in
    // the list and in the table a fuller layout stored and this module keeps
    // as read.
    void BumpDates();
};

extern TDm6252* Dm6252;
