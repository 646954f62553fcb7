#pragma once
// The state list of the Form 990 writers and the affiliate listing of a
// group return.

#include "host/fedforms/efile/FedXml.h"

#include <QString>
#include <QStringList>

// Replaces the list with the state codes found in the text, in the order
// entered: codes and state names (any case) separated by commas and blanks;
// anything else is dropped. An empty text leaves the list as it is.
void MakeStateList(QStringList& list, const QString& text);
// Whether every state of the text is known (a text that names nothing
// passes).
bool AllStatesInFieldValid(const QString& text);
// The same, naming the words not known, comma-separated from the last to the
// first ("" when all are known).
bool AllStatesInFieldValid(const QString& text, QString& invalid);

// "AffiliateListing" of a group return that is not filed for the whole
// group: the affiliates of DmNClc.soAffiliates.
class TxmAffiliateListing990 : public TxmAffiliateListing {
public:
    void Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject) override;
    bool Needed() override;
};
