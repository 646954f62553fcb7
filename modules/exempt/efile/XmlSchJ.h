#pragma once
// Schedule J of Form 990 ("IRS990ScheduleJ"): Part I's boxes and answers, a
// group per Part VII person with a Schedule J entry, and the explanations.
// The checks hold each person's Part II breakdown to the Part VII amounts
// it breaks down.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleJ final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};
