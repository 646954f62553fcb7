#pragma once
// Schedule L of Forms 990 and 990-EZ ("IRS990ScheduleL"): Part I's excess
// benefit transactions with the section 4958 taxes, Part II's loans with
// their total, and on a 990 only Part III's grants and Part IV's business
// transactions. Its checks name the Schedule L page's controls.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleL final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;

private:
    void AddName(const QString& typeOfName, const QString& name);
};
