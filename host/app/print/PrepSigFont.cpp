/*
 * Sets a signature element's font family from the tax interface's firm info, or to the default
 * family when either is absent.
 */
#include "host/app/print/PrepSigFont.h"

#include "host/app/FirmInfo.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/print/PrintElements.h"

void SetPrepSigFont(TQoElement* signature)
{
    if (!signature)
        return;
    const TFirmInfo* firm = TaxApi ? TaxApi->FirmInfo() : nullptr;
    signature->FontName = firm ? firm->SignatureFamily() : TFirmInfo::DefaultSignatureFamily();
}
