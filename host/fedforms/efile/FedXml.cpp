// Placeholder: the federal sections are being written.
#include "host/fedforms/efile/FedXml.h"

void TxmBinaryAttachment::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
}
int TxmBinaryAttachment::GetItemCount() { return 0; }
void TxmBinaryAttachment::GenXMLItem(int) {}
QString TxmBinaryAttachment::DocIDOfDescription(const QString&) const { return {}; }
void TxmGeneralDependencySmall::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmScheduleDocID::Create(xmlTag, std::move(dataObject));
}
int TxmGeneralDependencySmall::GetItemCount() { return 0; }
bool TxmGeneralDependencySmall::NeedItem(int) { return false; }
void TxmGeneralDependencySmall::GenXMLItem(int) {}
bool TxmAffiliateListing::Needed() { return false; }
void TxmAffiliateListing::GenXML() {}
bool TIRS970::Needed() { return false; }
bool TIRS970::CheckForErrors() { return false; }
bool TIRS3115::Needed() { return false; }
bool TIRS3115::CheckForErrors() { return false; }
void Gen970SupportingXML(TxmForm*, const QString&) {}
void Gen3115SupportingXML(TxmForm*, const QString&) {}
bool TIRS8868::CheckForErrors() { return false; }
void TIRS8868::GenXML() {}
bool TIRSPayment::Needed() { return false; }
bool TIRSPayment::CheckForErrors() { return false; }
void TIRSPayment::GenXML() {}
