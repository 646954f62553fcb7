#include "modules/exempt/pages/PageJump.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/module/Ret990.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

void TellPageMissing(const QString& page)
{
    ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                    u"The page %1 is not available in this program, so it cannot be opened from here."_s.arg(page));
}

QString PageCalled(TQoformInfo* page)
{
    const QString description = page->Description.trimmed();
    return description.isEmpty() || description == page->objectName()
               ? u"\"%1\""_s.arg(page->objectName())
               : u"\"%1\" (%2)"_s.arg(description, page->objectName());
}

void Turn(TQoformInfo* page, const QString& control, QWidget* from)
{
    if (!AReturn)
        return;
    if (!FindClass(page->GetFormClass())) {
        TellPageMissing(PageCalled(page));
        return;
    }
    if (from)
        from->setFocus(Qt::OtherFocusReason);
    AReturn->SetActivePage(page);
    QApplication::processEvents();
    if (control.isEmpty())
        return;
    if (TQoformInfo* active = AReturn->GetActivePage(); active && active->GetPageForm())
        active->GetPageForm()->SetFocusControl(control);
}

}  // namespace

void JumpToPage(TQoformInfo* page, const QString& control, QWidget* from)
{
    if (!AReturn)
        return;
    if (!page) {
        TellPageMissing(u"this line leads to"_s);
        return;
    }
    Turn(page, control, from);
}

void JumpToPageNamed(const QString& pageName, const QString& control, QWidget* from)
{
    if (!AReturn)
        return;
    if (TQoformInfo* page = FindReturnPage(pageName))
        Turn(page, control, from);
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
