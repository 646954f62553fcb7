#pragma once
// Page forms and the page descriptors that name them. A module lists every
// input page, print page and detail page as a descriptor; the host creates the
// descriptor's page class by name when the page is shown and raises the page's
// events in a fixed order: OnCreate once, then on every turn to the page
// PageTurn (which ends by raising Recalculate), Activate; on leaving it
// PageTurning and Deactivate; Destroy last.

#include "host/runtime/forms/ParvenForm.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class TCalcSchedule;
class TPageForm;
class TQoformInfo;

// Where Back returns to: a page and, for a page over one row of a table, the
// row to make current again and the control to focus there. The table is the
// module's own; the back stack is emptied whenever a client opens or closes,
// so an entry never outlives the tables of its client.
struct TBackEntry {
    explicit TBackEntry(TQoformInfo* page, int row = -1, TCalcSchedule* table = nullptr, QString control = {})
        : Page(page), Row(row), Table(table), Control(std::move(control))
    {
    }
    TQoformInfo* Page;
    int Row;
    TCalcSchedule* Table;
    QString Control;
};
using IBackEntry = std::shared_ptr<TBackEntry>;

enum TPageKind { pkInput, pkForm, pkSchedule };

class TQoformInfo : public QObject {
public:
    explicit TQoformInfo(QObject* owner = nullptr) : QObject(owner) {}

    TPageKind Kind = pkInput;
    int Order = 0;
    QString Description;
    QString Hint;
    int HelpContext = 0;
    QString PageForm;  // the page's class name
    int PageParam = 0;  // first row of a continuation page, page of a statement ...
    int PrintIndex = 0;
    int Tag = 0;
    // The page prints on letterhead: printing it first asks the preparer to
    // put a sheet in the printer.
    bool Letterhead = false;

    // The class to create: the event's answer when set (a page version by
    // return year), else PageForm.
    std::function<QString(TQoformInfo*)> OnGetClassName;
    // Whether the page applies to this return; in use when unset.
    std::function<bool(TQoformInfo*)> OnGetInUse;
    std::function<TQoformInfo*(TQoformInfo*)> OnGetLinkForm;
    std::function<void(TQoformInfo*)> OnPrint;
    // The entry Back returns to for this page (a row of its table); a plain
    // entry for the page when unset or when it answers none.
    std::function<IBackEntry(TQoformInfo*)> OnGetBackButtonEntry;
    std::function<QString(TQoformInfo*)> OnGetPageSetupString;
    std::function<void(TQoformInfo*, const QString&)> OnSetPageSetupString;
    // Raised by the host when its page is shown (after the page turned to
    // it) and when it is left (after the page let go). What they raise
    // reaches whoever turned the page.
    std::function<void(TQoformInfo*)> OnEnter;
    std::function<void(TQoformInfo*)> OnExit;

    QString GetFormClass();
    bool InUse();
    QString GetPageSetupString();
    void SetPageSetupString(const QString& text);
    void DoOnPrint();
    void DoEnter();
    void DoExit();
    IBackEntry GetBackButtonEntry();

    // The page form made for this descriptor while the host holds it (the
    // one shown when this is the active page); none before it is made and
    // after it was put away.
    TPageForm* GetPageForm() const;

private:
    friend class TPageForm;
    QPointer<TParvenForm> FForm;
};

// A module's descriptors declared as a table: each row's fields and the
// member of the module's descriptor set (TSet) that holds it.
template <class TSet>
struct TDescriptorRow {
    TQoformInfo* TSet::*Member;
    const char16_t* Name;
    TPageKind Kind;
    int Order;
    const char16_t* Description;
    const char16_t* Hint;
    // The page class when it is one for every year; the others are named by
    // the class event.
    const char16_t* PageForm;
};

// A descriptor with these fields, owned by owner and named by name.
TQoformInfo* MakeDescriptor(QObject* owner, const char16_t* name, TPageKind kind, int order,
                            const char16_t* description, const char16_t* hint, const char16_t* pageForm);

// The table's descriptors, owned by the set and held in its members, in the
// table's order.
template <class TSet, std::size_t N>
std::vector<TQoformInfo*> MakeDescriptors(TSet* set, const TDescriptorRow<TSet> (&rows)[N])
{
    std::vector<TQoformInfo*> all;
    all.reserve(N);
    for (const TDescriptorRow<TSet>& row : rows) {
        TQoformInfo* info =
            MakeDescriptor(set, row.Name, row.Kind, row.Order, row.Description, row.Hint, row.PageForm);
        set->*row.Member = info;
        all.push_back(info);
    }
    return all;
}

// A descriptor of the list by its name; none when unknown.
TQoformInfo* DescriptorByName(const std::vector<TQoformInfo*>& all, QStringView name);

class TPageForm : public TParvenForm {
public:
    explicit TPageForm(QWidget* parent = nullptr);
    ~TPageForm() override;

    TQoformInfo* Descriptor() const { return FDescriptor; }
    void SetDescriptor(TQoformInfo* descriptor);

    // The page's help topic and the second context number the host reads.
    int HelpContext = 0;
    int InsContext = 0;

    // Page events, raised by the host in the order above. The sender is the
    // page for a page turn, the control for an entry. PageTurn ends by
    // raising Recalculate with the page as sender (a page's own PageTurn
    // calls this one last), after which every bound control shows the results.
    virtual void PageCreate() {}
    virtual void PageTurn(QObject* sender);
    virtual void PageTurning(QObject* sender, QObject* argument) {}
    virtual void DoActivate() {}
    virtual void DoDeactivate() {}
    virtual void PageDestroy() {}

    // With key preview on, the page sees the keys before the main window.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool on) { FKeyPreview = on; }
    // Answers whether the key was handled.
    virtual bool PageKeyDown(QKeyEvent* event) { return false; }
    virtual bool PageKeyPress(QKeyEvent* event) { return false; }

    // Commits the entry of the focused control and runs its exit checks; a
    // check that refuses raises (the host then keeps the page).
    virtual void MakeExit() { Binding().MakeExit(); }

    // The control to give the focus when the page becomes active, and a
    // second one remembered by the page.
    QWidget* CurrentControl() const { return FCurrentControl; }
    void SetCurrentControl(QWidget* control) { FCurrentControl = control; }
    QWidget* SecondControl() const { return FSecondControl; }
    void SetSecondControl(QWidget* control) { FSecondControl = control; }

    // Shows the page in its host panel.
    void MyShow();

private:
    TQoformInfo* FDescriptor = nullptr;
    bool FKeyPreview = false;
    QPointer<QWidget> FCurrentControl;
    QPointer<QWidget> FSecondControl;
};
