#pragma once
// Schedule I of Form 990 ("IRS990ScheduleI"): Part I's answer, a recipient
// group per grant to a government or organization with the counts of
// lines 2 and 3, a group per grant to individuals, and the explanations of
// Part IV.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleI final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

private:
    void Add990Note(const QString& key, const QString& reference);
};
