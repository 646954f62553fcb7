// Placeholder: the state list is being written.
#include "modules/exempt/efile/XmlStateList.h"

void MakeStateList(QStringList&, const QString&) {}
bool AllStatesInFieldValid(const QString&) { return true; }
void TxmAffiliateListing990::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmAffiliateListing::Create(xmlTag, std::move(dataObject));
}
bool TxmAffiliateListing990::Needed() { return false; }
