#pragma once
// The statements of Form 3468 the return sends with the form: the
// rehabilitated buildings (certified historic structures, other certified
// historic structures, buildings placed in service before 1936), the
// property leased to several lessees, and the two explanations the form
// asks to attach.

#include "host/fedforms/efile/FedXmlCorpBStmts.h"

#include <QStringList>

class TCalcSchedule;

// A list of rehabilitated buildings, one group per row of the data
// object's table (TxmlTableRef) that holds an entry, what was entered of
// it in the schema's order. Needed when a building holds an entry.
class TxmRehabBuildingSchedule : public TxmFormDocID {
public:
    bool Needed() override;
    // More buildings than the IRS takes, or an NPS project number it
    // refuses, names the building's row.
    bool CheckForErrors() override;
    void GenXML() override;

protected:
    // The group of a building and its credit's element.
    virtual QString GroupName() const = 0;
    virtual QString CreditName() const = 0;
    // The table's columns, and the list as the preparer knows it.
    virtual const QStringList& Columns() const = 0;
    virtual QString What() const = 0;

private:
    TCalcSchedule* Table() const;
    QList<int> Rows() const;
};

class TxmCertifiedHistoricStructuresSchedule : public TxmRehabBuildingSchedule {
protected:
    QString GroupName() const override;
    QString CreditName() const override;
    const QStringList& Columns() const override;
    QString What() const override;
};

class TxmOtherCertHistoricStructuresSch : public TxmRehabBuildingSchedule {
protected:
    QString GroupName() const override;
    QString CreditName() const override;
    const QStringList& Columns() const override;
    QString What() const override;
};

class TxmPre1936BuildingsSchedule : public TxmRehabBuildingSchedule {
protected:
    QString GroupName() const override;
    QString CreditName() const override;
    const QStringList& Columns() const override;
    QString What() const override;
};

// The property leased to more than one lessee (TxmlTableRef of
// TDm3468::LesseeColumns()): the lessor, the property and the amount
// treated as acquired. An incomplete address or a description longer than
// the IRS takes names the row.
class TxmMultiLesseePropStmt : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

private:
    TCalcSchedule* Table() const;
};

// The rehabilitation credit claimed in a prior year, and the adjusted
// basis of the building under Regulations section 1.48-12(b)(2)(viii): the
// explanation as written (TxmlTextRef).
class TxmRehabilitationCrExplanation : public TxmShortExplanationStmt {
public:
    QString Title() const override;
    // A long explanation goes in parts, never refused.
    bool CheckForErrors() override;
    void GenXML() override;
};
class TxmSect14812b2viiiAdjBssBldgStmt : public TxmShortExplanationStmt {
public:
    QString Title() const override;
};

// Lists the statements of Form 3468 on the return's list, in the order the
// return sends them, each tag also on listed.
void Gen3468SupportingXML(TxmForm& list, QStringList& listed);
