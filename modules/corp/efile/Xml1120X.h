#pragma once
// The "IRS1120X" document of the corporation's e-file return: the amended
// return with its three columns (as first reported, net change, correct
// amount), its payments and overpayment, the name and address of the
// original return when they changed, and one explanation group per note the
// preparer wrote for Form 1120-X. Written when the Form 1120-X page is in
// use; every value comes from DmCClc, the explanations from the federal
// notes table.

#include "host/app/efile/XmlForm.h"

class TIRS1120X final : public TxmFormDocID {
public:
    // The document carries no attributes of its own.
    void AddOtherFormLevelAttributes() override {}
    bool CheckForErrors() override;
    bool Needed() override;
    void GenXML() override;
    // The group of the federal notes the explanations are kept in.
    static const QString& NotesGroup();
};
