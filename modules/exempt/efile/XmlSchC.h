#pragma once
// Schedule C of Forms 990 and 990-EZ ("IRS990ScheduleC": Parts I to III and
// the explanations) and the affiliated group statement of Part II-A
// ("AffiliatedGroupSchedule"), with the checks that go before transmission.
// Both read the Schedule C data module; without it neither is needed.

#include "host/app/efile/XmlForm.h"

class TCalcSchedule;

class TIRS990ScheduleC final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    // Part I, II or III in use.
    bool Needed() override;
    void GenXML() override;
    // One group per row of the section 527 list.
    void Gen527Orgs(const QString& elementName);
};

class TxmAffiliatedGroupSchedule final : public TxmFormDocID {
public:
    bool CheckForErrors() override;
    // Part II in use, box A checked and an affiliate entered.
    bool Needed() override;
    void GenXML() override;
    bool HasAffiliates() const;
    // A row the preparer began: a name, EIN digits, an address or an amount.
    bool IsItem(int row) const;

private:
    TCalcSchedule* so = nullptr;
};
