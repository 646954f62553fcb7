#pragma once
// The "ReturnHeader" of the corporation's e-file return (Form 1120): when
// and by whom the return is sent, the corporation as its general
// information names it, the officer who signs, and the paid preparer and
// firm the return names, with the checks of each. The filer and its tax
// year are DmCClc's; the officer and the signature are DmFed's e-file
// set-up; the paid preparer is the preparer record of the return's PTIN
// (the record page 1's paid-preparer block is filled from).

#include "host/fedforms/efile/FedXmlHeader.h"

// ReturnID "1120"; DemoType: the general information page.
class Txml1120Header final : public TxmlReturnHeader {
public:
    void AddOtherFormLevelAttributes() override;
    bool CheckForErrors() override;
    void GenXML() override;

protected:
    QString HeaderKind() const override { return QStringLiteral("1120"); }

private:
    int Year() const;
    // "8453 Signature Document" attached: signed on paper.
    bool Has8453() const;
};
