#pragma once
// Schedule N of Forms 990 and 990-EZ ("IRS990ScheduleN"): the assets of
// Part I in a table group with the answers of lines 2 to 6, the assets of
// Part II with their own line 2 answers, and the explanations of lines 2e,
// 3 and 6c.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleN final : public TxmFormDocID {
public:
    // The schedule's own question of the return: Part IV line 31 or 32 of
    // the 990, line 36 of the 990-EZ.
    bool Needed() override;
    // Every written asset names its recipient with a whole US address: the
    // IRS takes no asset without them.
    bool CheckForErrors() override;
    void GenXML() override;

private:
    void Assets(const QString& disposition, const QString& group);
};
