#pragma once
// What the first page of every return shares about the client setup data
// (the name, address and identifying number the host keeps for the client)
// and the preparer: the lock that keeps those fields as the setup has them
// until the preparer checks the override box, the Ctrl-P / Ctrl-A copies
// from the setup, the short-year date check and the preparer drop-in.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QWidget;
class TSEdit;

namespace ClientSetup {

// The hints of a setup field while the preparer may type in it and while locked.
QString EditHint();
QString LockedHint();

// Whether the key is Ctrl-P or Ctrl-A (either case) with no other shift key.
bool IsCopyKey(const QKeyEvent* key);

// The setup fields read-only and out of the tab order unless editable, with
// the hint that says why. Edits and state lists alike.
void SetLocked(std::initializer_list<QWidget*> controls, bool editable);

// The copy keys of the setup fields, watched ahead of the controls: a
// locked state list takes no keys, an edit would select all on Ctrl-A, and
// the menus' shortcuts must not take the keys first. Copy is told the
// control's group (its tag) and whether every group is to be copied.
class TCopyKeys final : public QObject {
public:
    using TCopy = std::function<void(int group, bool all)>;
    TCopyKeys(QWidget* page, TCopy copy);
    void Watch(QWidget* control, int group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FPage;
    TCopy FCopy;
    QHash<QObject*, int> FGroups;
};

// The short year's first day as the preparer typed it in the edit: an
// invalid date, or a year that cannot begin a short year of this return,
// keeps the focus and raises EInvalidEntry. A short year beginning in
// December begins in the return year; any other month may also begin in
// the tax year. An empty edit passes.
void CheckShortYearBegin(TSEdit* edit);

// The name of the preparer whose PTIN this is: the one signed in, else the
// one of the preparers' file who has it; "Self-prepared / Non-paid preparer"
// when there is no PTIN.
QString PreparerName(const QString& ptin);
// The PTIN of the preparer signed in, upper case; raises EInvalidEntry when
// none is on file, so the PTIN shown stays.
QString SignedInPTIN();
// Whether the firm information signs returns as a paid preparer.
bool PaidPreparer();

// The foreign-address button of an address and its ZIP edit: the button
// for a foreign address, the ZIP for a domestic one, each only while the
// address may be edited.
void ShowForeignCountry(QWidget* sbForeign, QWidget* edZip, bool foreign, bool editable = true);

// The exit check of a ZIP edit: a ZIP of neither 5 nor 9 digits is refused
// (the preparer is told) and the focus stays.
void CheckZip(TSEdit* edit);

// Runs a handler of a page's button: an error it raises is told to the
// preparer over the page instead of escaping into the event loop.
void Guarded(QWidget* page, const std::function<void()>& handler);

}  // namespace ClientSetup
