#pragma once
// Schedule M of Form 990 ("IRS990ScheduleM"): a group for each type of
// noncash property the organization reports (the fixed lines 1 to 24, then
// each other type), the answers of lines 29 to 32 and the explanations of
// lines 30, 32 and 33.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleM final : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;

private:
    void AddMNote(const QString& key, const QString& reference);
};
