#pragma once
// Schedules C (dividends, inclusions and special deductions) and J (tax
// computation and payment) of Form 1120, each a section nested in the
// "IRS1120" document, with the checks that tie their lines to the forms
// that must go with them. Both read DmCClc.

#include "host/app/efile/XmlForm.h"

class TIRS1120SchC final : public TxmForm {
public:
    bool CheckForErrors() override;
    // Dividends received or a special deduction.
    bool Needed() override;
    void GenXML() override;
};

class TIRS1120SchJ final : public TxmForm {
public:
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
};
