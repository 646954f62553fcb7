#include "modules/exempt/pages/PageJump.h"

#include "host/runtime/forms/PageForm.h"
#include "modules/exempt/module/Ret990.h"

#include <QApplication>

void JumpToPage(TQoformInfo* page, const QString& control, QWidget* from)
{
    if (!page || !AReturn)
        return;
    if (from)
        from->setFocus(Qt::OtherFocusReason);
    AReturn->SetActivePage(page);
    QApplication::processEvents();
    if (control.isEmpty())
        return;
    if (TQoformInfo* active = AReturn->GetActivePage(); active && active->GetPageForm())
        active->GetPageForm()->SetFocusControl(control);
}
