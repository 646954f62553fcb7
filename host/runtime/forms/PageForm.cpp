#include "host/runtime/forms/PageForm.h"

QString TQoformInfo::GetFormClass()
{
    if (OnGetClassName) {
        const QString name = OnGetClassName(this);
        if (!name.isEmpty())
            return name;
    }
    return PageForm;
}

bool TQoformInfo::InUse() { return !OnGetInUse || OnGetInUse(this); }

QString TQoformInfo::GetPageSetupString() { return OnGetPageSetupString ? OnGetPageSetupString(this) : QString(); }

void TQoformInfo::SetPageSetupString(const QString& text)
{
    if (OnSetPageSetupString)
        OnSetPageSetupString(this, text);
}

void TQoformInfo::DoOnPrint()
{
    if (OnPrint)
        OnPrint(this);
}

void TQoformInfo::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TQoformInfo::DoExit()
{
    if (OnExit)
        OnExit(this);
}

TPageForm::TPageForm(QWidget* parent) : TParvenForm(parent) {}

TPageForm::~TPageForm() = default;

void TPageForm::PageTurn(QObject*) { RaiseRecalculate(this); }

void TPageForm::MyShow()
{
    show();
    raise();
}
