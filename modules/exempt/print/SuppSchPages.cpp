/*
 * Installs a statement set's page header and continued footer for the first page's data lines, and
 * takes them down when the page frame goes or when installing fails. It also moves the data lines
 * of continuation pages on the current print console, fills a statement page's form info from a
 * prefix and its print index, and lets a described set swap in a fixed description for each item.
 */
#include "modules/exempt/print/SuppSchPages.h"

#include "host/app/print/PrintCon.h"
#include "host/app/print/SuppSch.h"
#include "host/runtime/forms/PageForm.h"

namespace {

// Called from the destructor and from the failed constructor, so the lambdas, which hold the set
// by reference, are not left installed once the set is gone.
void Uninstall() { SetHdrFtr(nullptr, nullptr, -1, -1); }

}  // namespace

TSuppSchPages::TSuppSchPages(TObjSuppSchs& set, int firstLine, int lastLine)
{
    set.FirstDataLine = firstLine;
    set.LastDataLine = lastLine;
    try {
        SetupSuppSch(firstLine, lastLine, [&set] { return set.PrintNewPageHeader(); },
                     [&set] { set.ContinuedFooter(); });
    } catch (...) {
        Uninstall();
        throw;
    }
}

TSuppSchPages::~TSuppSchPages() { Uninstall(); }

void SetContinuationLines(bool firstPage, int topLine, int lastLine)
{
    TPrintCon* con = TPrintCon::Current();
    // Only continuation pages change, and only while there is a current console; a negative
    // lastLine keeps the console's own last line.
    if (firstPage || !con)
        return;
    con->FirstDataLine = topLine;
    if (lastLine >= 0)
        con->LastDataLine = lastLine;
}

void SetStatementPage(TQoformInfo* info, const QString& prefix, const QString& pageForm, const TQoformInfo* linkFrom)
{
    info->Kind = pkForm;
    info->Description = prefix + QString::number(info->PrintIndex);
    info->PageForm = pageForm;
    if (linkFrom)
        info->OnGetLinkForm = linkFrom->OnGetLinkForm;
}

void TDescribedSuppSchs::SetupScheduleDescription()
{
    TObjSuppSchs::SetupScheduleDescription();
    const int item = CurrentItem();
    if (item >= 0 && item < FDescriptions.size() && !FDescriptions[item].isEmpty())
        SetScheduleDescription(FDescriptions[item]);
}
