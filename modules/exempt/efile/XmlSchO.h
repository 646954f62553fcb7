#pragma once
// Schedule O of Forms 990 and 990-EZ ("IRS990ScheduleO"): the preparer's
// explanations kept in the federal explanation notes under fixed keys and,
// for a 990-EZ, the details of the line 10 grants and of the other
// expenses, assets and liabilities. The return is a 990-EZ return when
// DmNClc.ceFile990EZ is true.

#include "host/app/efile/XmlForm.h"

#include <QString>
#include <QStringList>

class TIRS990ScheduleO : public TxmFormDocID {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

    // The explanations to write, in collection order: key TAB description
    // TAB line reference.
    const QStringList& NoteIDs() const { return fsNoteIDs; }
    bool HasGrantsPaid = false;
    bool HasGrantsNotPaid = false;
    bool HasNonCashGrants = false;

    // The 990-EZ line 10 texts, as the detail groups write them (lines
    // separated by carriage returns).
    QString GrantsSummaryText();
    QString GrantsNotPaidText();
    QString NonCashDetailText();

private:
    QStringList fsNoteIDs;
    QString rec;
    QString Expl;
};
