#pragma once
// Schedule F of Form 990 ("IRS990ScheduleF"): Part I's regions with the
// form's subtotal, continuation and total lines, a group per grant to an
// organization with the counts of lines 2 and 3, a group per grant to
// individuals, the Part IV answers and the explanations. The 990's own check
// reports the schedule missing; the schedule has no checks of its own.

#include "host/app/efile/XmlForm.h"

class TIRS990ScheduleF final : public TxmFormDocID {
public:
    bool Needed() override;
    void GenXML() override;

    // Regions the printed Part I page holds; the rest are its continuation
    // sheets' (the form's lines 3a and 3b).
    static constexpr int RegionsOnForm = 17;
};
