#include "host/runtime/forms/ParvenForm.h"

#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QApplication>
#include <QHash>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// Forms by their widget: a bound control finds its form's binding by
// walking up its parents, which every entry and every binding does.
QHash<const QWidget*, TFormBinding*>& Bindings()
{
    static QHash<const QWidget*, TFormBinding*> bindings;
    return bindings;
}

// The bound controls below a widget in creation order, which for the
// generated pages is reading order; a nested form's controls are its own.
void CollectControls(const QWidget* parent, const QHash<const QWidget*, TFormBinding*>& forms,
                     std::vector<IBoundControl*>& controls)
{
    for (QObject* child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(child);
        if (forms.contains(widget))
            continue;
        if (auto* bound = dynamic_cast<IBoundControl*>(widget))
            controls.push_back(bound);
        if (!widget->children().isEmpty())
            CollectControls(widget, forms, controls);
    }
}

}  // namespace

TFormBinding::TFormBinding(QWidget* form, std::function<void(QObject*)> recalculate)
    : FForm(form), FRecalculate(std::move(recalculate))
{
    if (form)
        Bindings().insert(form, this);
}

TFormBinding::~TFormBinding()
{
    for (auto it = Bindings().begin(); it != Bindings().end();) {
        if (it.value() == this)
            it = Bindings().erase(it);
        else
            ++it;
    }
}

TFormBinding* TFormBinding::Of(const QWidget* widget)
{
    const auto& bindings = Bindings();
    if (bindings.isEmpty())
        return nullptr;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (TFormBinding* binding = bindings.value(w))
            return binding;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

std::vector<IBoundControl*> TFormBinding::Controls() const
{
    std::vector<IBoundControl*> controls;
    if (FForm)
        CollectControls(FForm, Bindings(), controls);
    return controls;
}

void TFormBinding::SetupCalcLayer()
{
    FMissing.clear();
    for (IBoundControl* control : Controls()) {
        try {
            control->Bind();
        } catch (const ECalcError& e) {
            // One wrong path must not keep the preparer from the whole page,
            // nor take entries it cannot store.
            FMissing << control->CalcNm();
            QWidget* widget = control->Widget();
            widget->setEnabled(false);
            widget->setToolTip(e.Message());
            LogData(u"%1 on %2: %3"_s.arg(widget->objectName(), FForm ? FForm->objectName() : QString(), e.Message()));
        }
    }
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
        // A result is passed over by the keyboard and the mouse, but an e-file
        // error or a jump that names it lands on it, where its detail key
        // opens what it comes from.
        const auto* edit = dynamic_cast<const TSEdit*>(child);
        if (!child->isEnabled() || (child->focusPolicy() == Qt::NoFocus && !(edit && edit->IsResult())))
            return false;
        child->setFocus(Qt::OtherFocusReason);
        // A control reached from elsewhere (an e-file error, a jump) may lie
        // below the part of the page in view.
        for (QWidget* p = child->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(child);
                break;
            }
        return true;
    }
    return false;
}

void TFormBinding::MakeExit()
{
    if (!FForm)
        return;
    QWidget* focused = FForm->focusWidget();
    if (!focused || !FForm->isAncestorOf(focused))
        return;
    for (QWidget* w = focused; w && w != FForm; w = w->parentWidget())
        if (auto* bound = dynamic_cast<IBoundControl*>(w); bound && Of(w) == this) {
            bound->MakeExit();
            return;
        }
}

void TFormBinding::Recalculate(QObject* sender)
{
    // An entry made while the form recalculates (a handler writing through a
    // control) must not start a second recalculation inside the first.
    if (FInRecalculate)
        return;
    FInRecalculate = true;
    try {
        if (FRecalculate)
            FRecalculate(sender);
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
