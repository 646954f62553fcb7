#pragma once
// The "IRS990EZ" section of a Form 990-EZ return: its checks of the 990-EZ
// input pages and its writing in the order of the IRS schema.

#include "host/app/efile/XmlForm.h"

class TIRS990EZMain : public TxmFormDocID {
public:
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    bool Needed() override { return true; }
    void GenXML() override;
};
