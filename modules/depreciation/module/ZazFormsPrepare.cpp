/*
 * Wires three statements into the print list. Diagnostics and the Form 4562 backup go through
 * PrintPrepareNumberedPages, captions numbered from 1. Elections go through the statement base's
 * PrintPrepare. Each returns its page count.
 */
#include "modules/depreciation/module/ZazFormsPrepare.h"

#include "modules/depreciation/engine/DmDCalc.h"
#include "modules/depreciation/module/ZazPrintPrepare.h"
#include "modules/depreciation/reports/Dz4562Support.h"
#include "modules/depreciation/reports/DzDiag.h"
#include "modules/depreciation/reports/DzSuppElections.h"

using namespace Qt::StringLiterals;

int PrintPrepareForm4562DetailSupport()
{
    return PrintPrepareNumberedPages(Print4562DetailSupportSupp, u"Form 4562 - Detail Backup pg "_s);
}

int PrintPrepareDiagnostics() { return PrintPrepareNumberedPages(PrintDiagnostics, u"Diagnostics pg "_s); }

int PrintPrepareElections()
{
    // Without a register there is nothing the election could name.
    if (!DmDClc || !DmDClc->EngineLinked())
        return 0;
    return TPrintSuppBase::PrintPrepare<TPrintSuppElections>();
}
