/*
 * Implements the page descriptor's event wrappers and the link between a page form and its
 * descriptor. Each TQoformInfo method calls its std::function event when one is set and falls back
 * to a default otherwise: the PageForm class name, in use, an empty setup string, or a plain back
 * entry. A descriptor and its form point at each other. SetDescriptor sets both sides, and
 * GetPageForm answers the form only while the form still names this descriptor. MakeDescriptor and
 * DescriptorByName build and search the descriptors a module declares.
 */
#include "host/runtime/forms/PageForm.h"

QString TQoformInfo::GetFormClass()
{
    if (OnGetClassName) {
        const QString name = OnGetClassName(this);
        // An empty name from the event falls back to PageForm, so the event can decline to choose.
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

IBackEntry TQoformInfo::GetBackButtonEntry()
{
    if (OnGetBackButtonEntry)
        if (IBackEntry entry = OnGetBackButtonEntry(this))
            return entry;
    // With no event, or a null entry from it, Back returns to the page itself with no row (-1), no
    // table and no control.
    return std::make_shared<TBackEntry>(this);
}

TPageForm* TQoformInfo::GetPageForm() const
{
    // A form handed to another descriptor since is no longer this page's.
    auto* form = static_cast<TPageForm*>(FForm.data());
    // FForm is a QPointer, so it reads null once the form has been deleted.
    return form && form->Descriptor() == this ? form : nullptr;
}

TPageForm::TPageForm(QWidget* parent) : TParvenForm(parent) {}

void TPageForm::SetDescriptor(TQoformInfo* descriptor)
{
    // The old descriptor is not touched: it may be going away as it lets
    // go of its form.
    FDescriptor = descriptor;
    if (descriptor)
        descriptor->FForm = this;
}

TPageForm::~TPageForm() = default;

// The base turn only raises Recalculate with the page as sender. Overrides call it last, so their
// own work is done before the results are shown.
void TPageForm::PageTurn(QObject*) { RaiseRecalculate(this); }

void TPageForm::MyShow()
{
    show();
    raise();
}

TQoformInfo* MakeDescriptor(QObject* owner, const char16_t* name, TPageKind kind, int order,
                            const char16_t* description, const char16_t* hint, const char16_t* pageForm)
{
    auto* info = new TQoformInfo(owner);
    info->setObjectName(QString::fromUtf16(name));
    info->Kind = kind;
    info->Order = order;
    info->Description = QString::fromUtf16(description);
    info->Hint = QString::fromUtf16(hint);
    info->PageForm = QString::fromUtf16(pageForm);
    return info;
}

TQoformInfo* DescriptorByName(const std::vector<TQoformInfo*>& all, QStringView name)
{
    // This is a linear, case-sensitive comparison of object names. The first match wins.
    for (TQoformInfo* info : all)
        if (info->objectName() == name)
            return info;
    return nullptr;
}
