#pragma once
// Schedule B of Forms 990 and 990-EZ ("IRS990ScheduleB"): the organization's
// kind, the general and special rules, and the contributors with their
// non-cash property and, for 501(c)(7), (8) and (10) organizations, their
// gifts for exclusively religious, charitable, etc., purposes. Attached when
// any rule is answered Yes; its checks jump to the Schedule B input page.

#include "host/app/efile/XmlForm.h"

#include <QString>

class TIRS990ScheduleB final : public TxmFormDocID {
public:
    bool Needed() override;
    bool CheckForErrors() override;
    void GenXML() override;

    void GenContributors(const QString& group);
    void GenNoncash(const QString& group);
    void GenReligious(const QString& group);

private:
    void CheckContributor(int row);
    // The contributor's names the schedule sends as a person's.
    void CheckContributorNames(int row);
    // The row's gift goes into Part 3 (GenReligious).
    bool ReligiousRow(int row);
};
