/*
 * Turns the window to another page of the open return, by descriptor or by descriptor name,
 * through the host's page jump. Without an open return every call does nothing or finds nothing,
 * and a name with no page is reported to the preparer.
 */
#include "modules/exempt/pages/PageJump.h"

#include "host/app/PageJump.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/module/Ret990.h"

using namespace Qt::StringLiterals;

void JumpToPage(TQoformInfo* page, const QString& control, QWidget* from)
{
    if (!AReturn)
        return;
    JumpToReturnPage(AReturn, page, control, from);
}

void JumpToPageNamed(const QString& pageName, const QString& control, QWidget* from)
{
    if (!AReturn)
        return;
    if (TQoformInfo* page = FindReturnPage(pageName))
        JumpToReturnPage(AReturn, page, control, from);
    else
        TellPageMissing(u"\"%1\""_s.arg(pageName));
}

TQoformInfo* FindReturnPage(const QString& name)
{
    if (!AReturn)
        return nullptr;
    for (TQoformInfo* page : AReturn->PageDescriptors())
        if (page && page->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return page;
    return nullptr;
}
