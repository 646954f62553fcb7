#pragma once
// Form 990, Part IX: the statement of functional expenses, 26 lines in the
// columns (A) total, (B) program services, (C) management and general and
// (D) fundraising. Organizations under 501(c)(3), 501(c)(4) and 4947(a)(1)
// split every line into (B) to (D) and column (A) is their sum; the others
// enter column (A) only. The edits are bound to the table of the statement
// (one row per column) when the page is turned to, and each is made an
// entry or a result for the organization's status then.

#include "host/runtime/forms/PageForm.h"

class QLabel;
class TSEdit;
class TclcSchedule;
class TSpeedButtonHelper;

class TFm990Part9_14 final : public TPageForm {
public:
    explicit TFm990Part9_14(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Binds every line's edits and sets them up for the organization's status.
    void Setup();

    // Line 4 from the membership-benefits dialog; lines 11g and 24 from the
    // other-fees and other-expenses grids.
    void sbMemberBeneClick();
    void sbOthFeesClick();
    void sbOthExpClick();
    // Line 22's manual depreciation: the return's own Form 4562.
    void sbDeprecClick();

    // A line of the statement: its field of the table and its edits of
    // columns (A) to (D), none where the form has no entry.
    struct TLine {
        const char16_t* Field;
        const char16_t* Edits[4];
    };
    static const TLine Lines[32];

    QLabel* lbYear = nullptr;

private:
    // The other-expense grid over a calculator's table: with the functional
    // columns for an organization that splits its expenses, else the total.
    void OtherExpenses(const QString& caption, TclcSchedule* calculator, const QString& allocIndicator,
                       const QString& totalIndicator);
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
};
