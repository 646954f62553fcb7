#pragma once
// The statements behind the lines of Schedule M-3: the entities and
// adjustments of Part I, the detail of the Part II and III lines, the
// restatement explanations. Each is written when the part it supports is
// filed (the federal M-3 module's UsingM3Part1 / UsingM3Part2, set when
// the return lists its sections) and it has something to say. The lists
// come from DmCClc and the federal M-3 module; a name or EIN in them that
// the IRS types cannot carry is an error on the page holding the list.

#include "host/app/efile/XmlForm.h"

#include <QStringList>

#include <vector>

class TCalcElement;
class TCalcSchedule;
class TCDescriptors;
class TQoformInfo;

// A cell of a list by its column's name; "" when the list has no such row
// or column (the lists of one kind do not all hold the same columns).
QString Xml1120M3Cell(TCalcSchedule* table, int row, QStringView column);

// The filer's EIN, or the reason for its absence when it has been applied
// for ("APPLD FOR").
void Xml1120FilerEIN(TxmForm& w, const TCalcElement* ein);

// Per row of an entity list (columns "Entity", "EIN", "Amount"): the group
// with the business name, EIN and net income (loss).
void WriteEntityItems(TxmForm& w, const QString& group, TCalcSchedule* table);
// Per row of a partnership or pass-through list: the group with the name
// ("Description"), EIN, the profit and loss sharing percentages where the
// list holds them, and the four Part II columns.
void WriteInterestItems(TxmForm& w, const QString& group, TCalcSchedule* table);

// A statement whose rows the preparer types into lists of M-3 pages.
class TXml1120M3Statement : public TxmFormDocID {
public:
    bool CheckForErrors() override;

protected:
    // A list the statement writes: where the preparer types it, what the
    // error calls it, and its name and EIN columns.
    struct TList {
        TCalcSchedule* Table;
        TQoformInfo* TCDescriptors::*Page;
        const char16_t* Control;
        const char16_t* Label;
        QStringList NameColumns;
    };
    virtual std::vector<TList> Lists() const { return {}; }
};

#define XML1120_M3_STATEMENT(Class)                                                                                   \
    class Class final : public TXml1120M3Statement {                                                              \
    public:                                                                                                       \
        bool Needed() override;                                                                                   \
        void GenXML() override;                                                                                   \
                                                                                                                  \
    protected:                                                                                                    \
        std::vector<TList> Lists() const override;                                                                \
    }

// Part I
XML1120_M3_STATEMENT(TxmRestatedIncomeStatement);
XML1120_M3_STATEMENT(TxmPrecedingPeriodRestatedIncomeStatement);
XML1120_M3_STATEMENT(TxmNonincludibleForeignEntitySchedule);
XML1120_M3_STATEMENT(TxmNonincludibleUSEntitySchedule);
XML1120_M3_STATEMENT(TxmOtherForeignDisregardedEntitiesStatement);
XML1120_M3_STATEMENT(TxmOtherIncludibleEntitiesSchedule);
XML1120_M3_STATEMENT(TxmAdjustmentToEliminateTransactionBetweenEntitiesSchedule);
XML1120_M3_STATEMENT(TxmAdjustmentToReconcileIncomeSchedule);
XML1120_M3_STATEMENT(TxmIntercompanyDividendAdjustmentsSchedule);
XML1120_M3_STATEMENT(TxmOtherStatutoryAccountingAdjustmentstToReconcileSchedule);
XML1120_M3_STATEMENT(TxmSupplementalSupportingSchedule);
// Part II
XML1120_M3_STATEMENT(TxmAdditionalInfoForEquityMethodOrMinorityInterestSchedule1120);
XML1120_M3_STATEMENT(TAdditionalInfoForGrossForeignDividendsSchedule);
XML1120_M3_STATEMENT(TxmAdditionalInfoForIncomeInclusionsOrGrossUpSectionsSchedule1120);
XML1120_M3_STATEMENT(TAdditionalInfoForGrossForeignDistributionsSchedule);
XML1120_M3_STATEMENT(TxmUSDividendsNotEliminatedInTaxConsolidationSchedule);
XML1120_M3_STATEMENT(TxmPartnershipInterestSchedule);
XML1120_M3_STATEMENT(TxmPassThroughEntitiesSchedule);
XML1120_M3_STATEMENT(TxmWorthlessStockLossesSchedule);
XML1120_M3_STATEMENT(TxmOtherIncomeLossItemsWithDifferencesSchedule);
// Part III
XML1120_M3_STATEMENT(TxmOtherExpenseDeductionItemsWithDifferencesSchedule);
XML1120_M3_STATEMENT(TxmResearchAndDevelopmentCostSchedule);
XML1120_M3_STATEMENT(TxmSection118ExclusionSchedule);

#undef XML1120_M3_STATEMENT
