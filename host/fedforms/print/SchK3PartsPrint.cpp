#include "host/fedforms/print/SchK3PartsPrint.h"

#include "host/fedforms/print/FedPrintPage.h"
#include "host/fedforms/print/SchK3Print.h"

using namespace Qt::StringLiterals;

const std::vector<TSchK3PartsPage>& SchK3PartsPages()
{
    static const std::vector<TSchK3PartsPage> pages;
    return pages;
}

void SchK3LayPartIIStart(TPrintLayout&) {}

void SchK3FillPartIIStart() {}
