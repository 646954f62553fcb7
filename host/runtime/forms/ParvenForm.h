#pragma once
// Binding of a form's controls to calculation elements: the common base of
// page forms (TParvenForm) and dialogs (TQoDialog) holds a TFormBinding. Each
// bound control names its element by calc path (CalcNm) or is given the
// element at run time (SetCalc). An entry writes the element and raises the
// form's Recalculate once, with the control as sender; afterwards every bound
// control shows its element again.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class ICalcElement;
class IBoundControl;

class TFormBinding {
public:
    // The form whose bound controls (its descendants) this binding serves;
    // recalculate is raised after an entry with the control as sender.
    TFormBinding(QWidget* form, std::function<void(QObject* sender)> recalculate);
    ~TFormBinding();
    TFormBinding(const TFormBinding&) = delete;
    TFormBinding& operator=(const TFormBinding&) = delete;

    // Binds every bound control below the form to its element by calc path
    // (controls given an element with SetCalc keep it) and shows the values.
    // A control whose path names no element is disabled, so that nothing
    // typed into it is lost unseen, and is logged; MissingPaths lists them.
    void SetupCalcLayer();
    // Unbinds every control: nothing shows or writes until set up again.
    void ReleaseCalcLayer();
    // Every bound control shows its element's value again.
    void ForceUpdate();
    // Focuses the control of that object name, without regard to case, and
    // scrolls it into view; false when there is none or it cannot take the
    // focus. A result (TSEdit::SetResult) takes it here, as nowhere else.
    bool SetFocusControl(const QString& name);
    // Commits the entry of the control being typed in and runs its exit
    // checks; a check that refuses raises (EInvalidEntry, EAbort).
    void MakeExit();
    // The bound controls in tab order.
    std::vector<IBoundControl*> Controls() const;
    // Calc paths the last SetupCalcLayer found no element for.
    const QStringList& MissingPaths() const { return FMissing; }

    // Called by a bound control after its entry changed its element.
    void EntryChanged(QWidget* control) { Recalculate(control); }
    // Raises the form's recalculation (not inside one already running) and
    // then shows every bound control's value again.
    void Recalculate(QObject* sender);
    bool Bound() const { return FBound; }
    QWidget* Form() const { return FForm; }

    // The binding of the form a widget sits in, none when it sits in none.
    static TFormBinding* Of(const QWidget* widget);

private:
    QPointer<QWidget> FForm;
    std::function<void(QObject*)> FRecalculate;
    QStringList FMissing;
    bool FBound = false;
    bool FInRecalculate = false;
};

// The base of page forms: a widget with a binding.
class TParvenForm : public QWidget {
public:
    explicit TParvenForm(QWidget* parent = nullptr);
    ~TParvenForm() override;

    void SetupCalcLayer() { FBinding.SetupCalcLayer(); }
    void ReleaseCalcLayer() { FBinding.ReleaseCalcLayer(); }
    void ForceUpdate() { FBinding.ForceUpdate(); }
    bool SetFocusControl(const QString& name) { return FBinding.SetFocusControl(name); }
    TFormBinding& Binding() { return FBinding; }

    // Raised after an entry (sender: the control) or by the form itself.
    virtual void Recalculate(QObject* sender) {}
    // Raises Recalculate, then every bound control shows the results.
    void RaiseRecalculate(QObject* sender) { FBinding.Recalculate(sender); }

private:
    TFormBinding FBinding;
};
