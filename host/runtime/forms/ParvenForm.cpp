#include "host/runtime/forms/ParvenForm.h"

#include "host/runtime/forms/BoundControls.h"

#include <QApplication>

namespace {

// The binding lives with its form; bound controls find it by walking up.
const char* const kBindingProperty = "parvenFormBinding";

}  // namespace

TFormBinding::TFormBinding(QWidget* form, std::function<void(QObject*)> recalculate)
    : FForm(form), FRecalculate(std::move(recalculate))
{
    if (form)
        form->setProperty(kBindingProperty, QVariant::fromValue(static_cast<void*>(this)));
}

TFormBinding* TFormBinding::Of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kBindingProperty);
        if (value.isValid())
            return static_cast<TFormBinding*>(value.value<void*>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

std::vector<IBoundControl*> TFormBinding::Controls() const
{
    std::vector<IBoundControl*> controls;
    if (!FForm)
        return controls;
    for (QWidget* child : FForm->findChildren<QWidget*>()) {
        // A nested form's controls are its own.
        if (Of(child) != this)
            continue;
        if (auto* bound = dynamic_cast<IBoundControl*>(child))
            controls.push_back(bound);
    }
    return controls;
}

void TFormBinding::SetupCalcLayer()
{
    for (IBoundControl* control : Controls())
        control->Bind();
    FBound = true;
}

void TFormBinding::ReleaseCalcLayer()
{
    for (IBoundControl* control : Controls())
        control->Unbind();
    FBound = false;
}

void TFormBinding::ForceUpdate()
{
    for (IBoundControl* control : Controls())
        control->UpdateFromElement();
}

bool TFormBinding::SetFocusControl(const QString& name)
{
    if (!FForm)
        return false;
    for (QWidget* child : FForm->findChildren<QWidget*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!child->isEnabled() || child->focusPolicy() == Qt::NoFocus)
            return false;
        child->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void TFormBinding::EntryChanged(QWidget* control)
{
    // An entry made while the form recalculates (a handler writing through a
    // control) must not start a second recalculation inside the first.
    if (FInRecalculate)
        return;
    FInRecalculate = true;
    try {
        if (FRecalculate)
            FRecalculate(control);
    } catch (...) {
        FInRecalculate = false;
        ForceUpdate();
        throw;
    }
    FInRecalculate = false;
    ForceUpdate();
}

TParvenForm::TParvenForm(QWidget* parent)
    : QWidget(parent), FBinding(this, [this](QObject* sender) { Recalculate(sender); })
{
}

TParvenForm::~TParvenForm() = default;
