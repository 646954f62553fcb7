/*
 * Turns a return to another of its pages and, when a control is named, focuses that control there.
 * A page with no descriptor, or whose form class is not registered, is not turned to; a warning
 * names it instead.
 */
#include "host/app/PageJump.h"

#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

QString PageCalled(TQoformInfo* page)
{
    const QString description = page->Description.trimmed();
    // Example: description "Schedule A" and object name "SchA" give "Schedule A" (SchA); a blank
    // description, or one equal to the name, gives "SchA" alone.
    return description.isEmpty() || description == page->objectName()
               ? u"\"%1\""_s.arg(page->objectName())
               : u"\"%1\" (%2)"_s.arg(description, page->objectName());
}

}  // namespace

void TellPageMissing(const QString& page)
{
    ShowHostMessage(TTaxInterface::TMessageKind::Warning,
                    u"The page %1 is not available in this program, so it cannot be opened from here."_s.arg(page));
}

void JumpToReturnPage(TReturn* ret, TQoformInfo* page, const QString& control, QWidget* from)
{
    if (!ret)
        return;
    if (!page) {
        TellPageMissing(u"this line leads to"_s);
        return;
    }
    if (!FindClass(page->GetFormClass())) {
        TellPageMissing(PageCalled(page));
        return;
    }
    if (from)
        from->setFocus(Qt::OtherFocusReason);
    ret->SetActivePage(page);
    QApplication::processEvents();
    if (control.isEmpty())
        return;
    // The active page is read again after the queued events ran; if there is no active page or no
    // form, no control is focused.
    if (TQoformInfo* active = ret->GetActivePage(); active && active->GetPageForm())
        active->GetPageForm()->SetFocusControl(control);
}
