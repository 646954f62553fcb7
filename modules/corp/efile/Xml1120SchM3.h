#pragma once
// Schedule M-3 of Form 1120 (net income reconciliation of a corporation
// with total assets of $10 million or more): Part I from the return and the
// federal M-3 module, Parts II and III line by line from the print slots the
// M-3 print events fill, so that the e-filed and the printed schedule carry
// the same figures. Each line refers to the statement that supports it.

#include "host/app/efile/XmlForm.h"

#include <QStringList>

#include <vector>

// One line of Part II or III: its group, the print slot of each column
// (a) to (d) (0: the form has no such column on the line) and the name of
// the statement the line refers to (none when empty).
struct TXml1120M3Line {
    const char16_t* Group;
    int Slot[4];
    const char16_t* Statement;
};

// The lines in form order. Part II's cost of goods sold takes columns (a)
// and (d) from the part's table itself (slot -1): the print event fills
// those slots as the layout shows them, not as the return carries them.
const std::vector<TXml1120M3Line>& Xml1120M3Part2Lines();
const std::vector<TXml1120M3Line>& Xml1120M3Part3Lines();

class TIRS1120SchM3 final : public TxmFormDocID {
public:
    // No attribute at the document's own level.
    void AddOtherFormLevelAttributes() override {}
    bool CheckForErrors() override;
    // The M-3 Part I page is in use.
    bool Needed() override;
    void GenXML() override;

    // One line group: the columns present, in order, under the part's
    // column names, the group referring to the named statement when the
    // return holds it. Nothing when no column holds a figure.
    void Add4(const QString& group, const QString (&values)[4], const bool (&present)[4],
              const QString& statement);

private:
    void GenPartI();
    void GenPartII(const QString& group);
    void GenPartIII(const QString& group);
    // The ids of the documents listed under the name (or, for a form, the
    // tag); "" when the return holds none.
    QString StatementIds(const QString& name) const;

    int FPart = 0;
};
