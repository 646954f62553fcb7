#pragma once
// Schedule K of Form 1120 (other information: accounting method, business
// activity, the ownership questions with their lists, the yes/no questions
// of the later form years), nested in the "IRS1120" document, and Schedule G
// (the owners of 50% or more), a document of its own. Both read DmCClc and
// its ownership tables; the checks jump to the Schedule K page.
//
// What the preparer typed goes to the IRS only in the IRS's types: an EIN,
// a name, a percentage or an amount the type cannot hold is a fatal error
// naming where to mend it, never written as typed. The checks for that are
// shared with the other 1120 writers here.

#include "host/app/efile/XmlForm.h"

class TCalcSchedule;
class TErrorEntry;
class TQoformInfo;

class TIRS1120SchK final : public TxmForm {
public:
    bool CheckForErrors() override;
    // Always written.
    bool Needed() override;
    void GenXML() override;
    // One group per corporation (partnership) the filer owns that has a
    // name or an EIN and a country.
    void GenIOwnCorp(const QString& tagName);
    void GenIOwnPship(const QString& tagName);
};

class TIRS1120SchG final : public TxmFormDocID {
public:
    // The owners' lists as the IRS types can take them.
    bool CheckForErrors() override;
    // A corporation or an individual owns 50% or more (Schedule K, 4a/4b).
    bool Needed() override;
    void GenXML() override;
    void GenCorpOwnsMe(const QString& tagName);
    void GenIndOwnsMe(const QString& tagName);
};

// ---- entries the IRS types must be able to take, beyond the host's
// checks of EINs, amounts and business names (TErrorEntry); each adds a
// fatal error on the page's control naming `field` ("Schedule K, line 3,
// parent's name") and answers whether the entry passed. Blank entries pass.

// A percentage from 0 to 100.
bool Xml1120CheckPercent(TErrorEntry& errors, TQoformInfo* page, const QString& control, const QString& field,
                         const QString& text);
// The amounts of the named columns of every row of a list ("row 2,
// Amount" in the message, rows from 1).
void Xml1120CheckListAmounts(TErrorEntry& errors, TQoformInfo* page, const QString& control, const QString& field,
                             TCalcSchedule* table, const QStringList& columns);

// The text of a cell of a table, "" for none.
QString Xml1120Cell(TCalcSchedule* table, int row, const QString& column);
