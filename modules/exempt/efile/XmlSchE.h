#pragma once
// Schedule E of Forms 990 and 990-EZ ("IRS990ScheduleE"): the eighteen
// answers of a school and the explanations its answers ask for. Every
// question must be answered before the return can go.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleE final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};
