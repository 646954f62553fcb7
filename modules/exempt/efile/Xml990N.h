#pragma once
// The "IRS990N" section of the e-Postcard return, which holds only the return
// header and this section: the organization's answers of the 990-N page and
// its principal officer.

#include "host/app/efile/XmlForm.h"

class TIRS990NMain : public TxmFormDocID {
public:
    bool Needed() override { return true; }
    bool CheckForErrors() override;
    void GenXML() override;
};
