#include "modules/exempt/pages/PageBed_fixture.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/forms/FormTestKit_fixture.h"
#include "host/runtime/forms/PageControl.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/module/Ret990.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TPageBed::TPageBed()
{
    if (!Demo.Open())
        throw Exception(u"The demo client did not open: "_s + Demo.TakeMessages());
    if (Demo.Window())
        ShowActive(Demo.Window());
}

TPageBed::~TPageBed() = default;

TPageForm* TPageBed::Turn(TQoformInfo* descriptor)
{
    Demo.Api().SetActivePage(descriptor);
    QApplication::processEvents();
    return Page();
}

TPageForm* TPageBed::Page() const
{
    TQoPageFormControl* control = const_cast<TPageBed*>(this)->Demo.Api().PageControl();
    TQoTabSheet* sheet = control ? control->GetActivePage() : nullptr;
    return sheet ? sheet->PageForm() : nullptr;
}

void TPageBed::SaveAndReopen()
{
    FmMenu()->mnSave->trigger();
    if (!Demo.Close())
        throw Exception(u"The demo client did not close: "_s + Demo.TakeMessages());
    Demo.Restart();
    if (!Demo.Open())
        throw Exception(u"The demo client did not open again: "_s + Demo.TakeMessages());
    if (Demo.Window())
        ShowActive(Demo.Window());
}

void TPageBed::MissingControl(const QString& name)
{
    ADD_FAILURE() << "the page shown has no control " << name.toStdString() << " of that class";
}
