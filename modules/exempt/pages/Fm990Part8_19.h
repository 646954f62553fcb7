#pragma once
// Form 990, Part VIII: the statement of revenue, in the form's columns (A)
// total, (B) related or exempt function, (C) unrelated business and (D)
// excluded under sections 512-514, with the amounts of the lines that net
// one figure against another in the inner columns. The program-service and
// miscellaneous revenue by business code are entered in their dialogs; the
// page shows their totals.
//
// The statement pages (Parts VIII and IX) lay their amounts out in columns
// of one width, so that a preparer reads each column down the page as on the
// paper form; StatementColumns is that layout.

#include "host/runtime/forms/PageDef.h"
#include "host/runtime/forms/PageForm.h"

class TSpeedButtonHelper;

namespace StatementColumns {
// The width of an amount column: an amount edit of the page's font.
int Width(const QWidget* form);
// An empty cell of an amount column.
TControlDef Gap();
// A column's heading, wrapped into the column's width.
TControlDef Heading(const QString& caption);
// Every amount edit of the page and every cell made by Gap and Heading takes
// the column width, whatever its font (a bold total is no wider).
void LineUp(QWidget* page);
// Turns an edit into a result or back into an entry (TSEdit::SetResult);
// with bold, a result is shown in bold.
void ShowAsResult(TSEdit* edit, bool result, bool bold);
}  // namespace StatementColumns

class TFm990Part8_19 final : public TPageForm {
public:
    explicit TFm990Part8_19(QWidget* parent = nullptr);

    void PageCreate() override;
    void PageTurn(QObject* sender) override;
    void Recalculate(QObject* sender) override;

    // Program service revenue (lines 2a-2e) and miscellaneous revenue
    // (11a-11c) in their dialogs; the table and the page follow whatever
    // way the dialog closed.
    void sbPrgSrvRevClick();
    void SpeedButton1Click();
    // The noncash contributions of line 1g come from Schedule M.
    void sbSchMClick();

    QLabel* lbYear = nullptr;
    TSEdit* SEdit12 = nullptr;  // "Attached" while program service revenue is itemised
    TSEdit* SEdit78 = nullptr;  // the same for miscellaneous revenue
    TSEdit* SEdit92 = nullptr;

private:
    TSpeedButtonHelper* SpeedButtonHelper1 = nullptr;
    // Whether Schedule G's fundraising-events part belonged to the return
    // when last seen: the forms menu is rebuilt only when that answer changes.
    bool FOldFundraisingInUse = false;
    bool FundraisingInUse() const;
};
