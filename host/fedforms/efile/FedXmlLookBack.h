#pragma once
// The statements that go with the look-back forms when they are filed with
// the return: Form 8697's elections (the de minimis exception, the
// simplified marginal impact method) and Form 8866's schedule of the
// property redetermined with the explanation of how the interest was
// computed. Each is written from what the preparer entered on the form's
// page, and only when something was.

#include "host/fedforms/efile/FedXml.h"

#include <QStringList>

class TCalcSchedule;

// Form 8697: the election not to apply the look-back method in de minimis
// cases. One group per trade or business of the module's table (the data
// object, TxmlTableRef): who carries it on (a corporation by its EIN, a
// person by a social security number), the date the election takes effect
// and the trade or business. Needed when the
// election is made and the table names a trade or business.
class TDeMinimisExceptionElection : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

private:
    TCalcSchedule* Table() const;
    QList<int> Rows() const;
    bool IsPerson(int row) const;
};

// Form 8697: the election of the simplified marginal impact method, as the
// preparer worded it.
class TSimplifiedMarginalImpactMethodElection : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};

// Form 8866: how the interest was computed, as the preparer wrote it.
class TxmExplanationOfComputedInterestStatement : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;
};

// Form 8866, line 2: the property whose depreciation the look-back
// redetermines (the data object's TxmlTableRef), one group per prior year
// with each property's depreciation deducted (column A) and allowable
// (column B), the year's totals and their net.
class TxmAdjustmentToTaxableIncomeSchedule : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;

private:
    TCalcSchedule* Table() const;
    // The years of the table, in the order first met.
    QStringList Years() const;
};

// Form 8866's statements go with the return once its property table has
// rows and the form shows interest owed.
bool Form8866StatementsNeeded();
