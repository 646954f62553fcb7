#pragma once
// The e-file problems of one return, collected while its writers check it and
// shown to the preparer before anything is written. Each problem names the
// page descriptor and the control it jumps to; a control in a grid row is
// written "row,control" (rows from 0), or with further pieces
// "row,grid,control" or "row,kind,nested row,control".
//
// Fatal errors and missing entries stop the return; a warning is a question
// the preparer may accept.

#include "host/app/efile/IrsTypes.h"
#include "host/runtime/forms/PageForm.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

enum class TErrorKind { Fatal, Missing, Warning };

struct TErrorItem {
    TErrorKind Kind = TErrorKind::Fatal;
    QPointer<TQoformInfo> Page;  // none: nowhere to jump
    QString Control;             // jump text: a control name, or a row and a control
    QString Message;             // for a missing entry its label
    QString Screen;              // the screen a missing entry is filed under
    // An entry no page holds, mended in a dialog: its registered class
    // name; Control is then the dialog's control to focus.
    QString Dialog;

    bool CanJump() const { return !Page.isNull() || !Dialog.isEmpty(); }
    // One line for lists and logs: "Missing: Officer Name (Efile Setup dialog)".
    QString Text() const;
};

class TErrorEntry {
public:
    // ---- adding
    // A message ending in "on the " is completed with the current screen.
    void AddFatal(TQoformInfo* page, const QString& control, const QString& message);
    void AddFatal(const QString& message);
    // An error of an entry made in a dialog (its registered class name).
    void AddFatalInDialog(const QString& dialog, const QString& control, const QString& message);
    void AddWarning(TQoformInfo* page, const QString& control, const QString& message);
    void AddWarning(const QString& message);
    // Queues a missing entry with its jump; AddMissing files the queue.
    void MissingCtrl(TQoformInfo* page, const QString& control, const QString& label);
    void AppendMissing(const QString& label);
    // Files the queued missing entries under the screen's name.
    void AddMissing(const QString& screen);
    int PendingMissing() const { return int(FPending.size()); }

    // The screen a check routine is on. A problem raised on no screen is
    // filed under the screen of the page it jumps to.
    void SetScreen(const QString& screen) { FScreen = screen; }
    const QString& Screen() const { return FScreen; }
    // A page's screen as the problem list names it: "Form 8824 screen".
    static QString ScreenOf(const TQoformInfo* page);

    // Set for a run that writes no file; some checks then stand aside.
    bool Diagnostics() const { return FDiagnostics; }
    void SetDiagnostics(bool on) { FDiagnostics = on; }

    // ---- reading
    // Fatal errors or missing entries, filed or still queued.
    bool HasErrors() const;
    bool HasWarnings() const;
    int Count(TErrorKind kind) const;
    const std::vector<TErrorItem>& Items() const { return FItems; }
    bool IsEmpty() const { return FItems.empty() && FPending.empty(); }
    void Clear();

    // ---- the host's tests
    // Every digit a 9 (blank: false); dashes and blanks do not count.
    static bool AllNines(const QString& number);
    static bool AllZerosOrNines(const QString& number);
    // The armed-forces states AA, AE and AP go with the cities APO, FPO and
    // DPO, and those cities with nothing else.
    static bool ValidForArmedForces(const QString& city, const QString& state);
    // A tax year ends on the last day of a month; a 52-53 week year up to six
    // days before or three days after it. A short period may end on any day.
    static bool ValidTaxPeriodEndDate(bool shortPeriod, const QDate& endDate);
    static bool ValidTaxPeriodEndDate(bool shortPeriod, const QString& endDate);
    // The ZIP code lies in a range the Postal Service gives the state.
    static bool ZipMatchesState(const QString& zip, const QString& state);
    // The five-digit ZIP code ends in "00".
    static bool ZipEndsIn00(const QString& zip);
    // "P" and eight digits.
    static bool GoodPTIN(const QString& ptin);
    // A person's name the IRS name type cannot take (IrsPersonNameProblem)
    // is a fatal error naming the page's field, the name and the type's
    // length and characters, so the writer never has to drop or cut it.
    // `field` names the page and the entry ("Form 990, Part 7, line 1a,
    // row 2, (A) Name"). Answers whether the name passed. A name that
    // passes but goes out with its blanks changed (none at either end, no
    // two in a row) is a warning showing it as it goes out.
    bool CheckPersonName(TQoformInfo* page, const QString& control, const QString& field, const QString& name,
                         TPersonNameType type = TPersonNameType::Name);
    // The same for a name entered in a dialog (its registered class name),
    // the jump opening it at the control.
    bool CheckPersonNameInDialog(const QString& dialog, const QString& control, const QString& field,
                                 const QString& name, TPersonNameType type = TPersonNameType::Name);
    // A business name or EIN the preparer entered that the IRS type refuses
    // (IrsBusinessNameProblem, IrsValueProblem) is a fatal error naming the
    // page's field and the value. Answer whether it passed; a blank passes
    // (the checks that ask for the value say so).
    // A name that passes but goes out changed (IrsBusinessNameChange) is a
    // warning naming the field and showing the name as it goes out.
    bool CheckBusinessName(TQoformInfo* page, const QString& control, const QString& field, const QString& line1,
                           const QString& line2 = {});
    // The same for a name whose two lines are two entries of the page: the
    // error opens the second line's entry when the first line passes alone.
    bool CheckBusinessName(TQoformInfo* page, const QString& control1, const QString& control2, const QString& field,
                           const QString& line1, const QString& line2);
    // That warning's text.
    static QString BusinessNameChangeWarning(const QString& field, const QString& line1, const QString& line2,
                                             const QString& written);
    bool CheckEIN(TQoformInfo* page, const QString& control, const QString& field, const QString& ein);
    // An amount the preparer typed into a text entry (a grid cell) that is
    // no amount.
    bool CheckAmount(TQoformInfo* page, const QString& control, const QString& field, const QString& amount);
    // A value these checks refused, with the IRS type's reason: the writer's
    // refusal of the same value (TxmlReturn::CheckWrittenValues) was told
    // already, at the entry that holds it.
    bool ToldRefusal(const QString& value, const QString& problem) const;
    // An EFIN of the internet application: six digits, not all zeros. Adds a
    // fatal error on the current screen otherwise; answers whether it passed.
    bool CheckInternetAppEFIN(const QString& efin);

private:
    QString Complete(const QString& message) const;
    // The screen a problem on this page is filed under.
    QString ScreenFor(const TQoformInfo* page) const;
    // The fatal error of a person's name the IRS name type refuses, empty
    // when it passes.
    static QString PersonNameError(const QString& field, const QString& name, TPersonNameType type);
    // The check of CheckPersonName and CheckPersonNameInDialog, at a page's
    // control or at a dialog's.
    bool CheckPersonNameAt(TQoformInfo* page, const QString& dialog, const QString& control, const QString& field,
                           const QString& name, TPersonNameType type);
    void NoteRefusal(const QString& value, const QString& problem);

    std::vector<TErrorItem> FItems;
    std::vector<TErrorItem> FPending;
    std::vector<std::pair<QString, QString>> FRefused;  // value simplified, problem
    QString FScreen;
    bool FDiagnostics = false;
};
