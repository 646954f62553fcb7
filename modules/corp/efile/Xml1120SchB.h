#pragma once
// Schedule B of Form 1120 (additional information for Schedule M-3
// filers): the filer and its answers to the schedule's questions. Read
// from DmCClc; filed with Schedule M-3.

#include "host/app/efile/XmlForm.h"

class TIRS1120SchB final : public TxmFormDocID {
public:
    // The M-3 Part I page is in use.
    bool Needed() override;
    void GenXML() override;
};
