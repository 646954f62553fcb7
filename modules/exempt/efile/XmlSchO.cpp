// Placeholder: the Schedule O writer is being written.
#include "modules/exempt/efile/XmlSchO.h"

void TIRS990ScheduleO::Create(const QString& xmlTag, std::unique_ptr<TxmlFreeMe> dataObject)
{
    TxmFormDocID::Create(xmlTag, std::move(dataObject));
}
bool TIRS990ScheduleO::CheckForErrors() { return false; }
bool TIRS990ScheduleO::Needed() { return true; }
void TIRS990ScheduleO::GenXML() {}
QString TIRS990ScheduleO::GrantsSummaryText() { return {}; }
QString TIRS990ScheduleO::GrantsNotPaidText() { return {}; }
QString TIRS990ScheduleO::NonCashDetailText() { return {}; }
