/*
 * Builds the Other Revenue dialog from page definitions: a heading row, five entry rows bound to
 * numbered DmNClc cells, a display-only total, two notes and the buttons. The totals dialog is
 * given DmNClc->CalcOtherRev as its recalculation. Closing first runs the totals dialog's own
 * close, then recalculates the whole return when ResultByte() is 2.
 */
#include "modules/exempt/pages/FmdgOthRev.h"

#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/pages/Fm990Part8_19.h"

using namespace Qt::StringLiterals;
using namespace PageDef;
using StatementColumns::Heading;

// SEdit1, the first row's description edit, is handed to the base dialog together with the
// recalculation.
TfmdgOthRev::TfmdgOthRev(QWidget* parent) : TTotalsDialog(parent, [] { DmNClc->CalcOtherRev(); }, u"SEdit1"_s)
{
    setObjectName(u"TfmdgOthRev"_s);
    setWindowTitle(u"Other Revenue"_s);
    HelpContext = 41;
    InsContext = 9002;
    const QString dm = u"DmNClc."_s;
    std::vector<TRowDef> rows;
    rows.push_back(Row({Label(u"lbDesc"_s, u"Description"_s), Heading(u"(A) Business code"_s),
                        Heading(u"(B) Amount"_s), Heading(u"(C) Exclusion code"_s), Heading(u"(D) Amount"_s),
                        Heading(u"(E) Related or exempt function income"_s)}));
    for (int n = 1; n <= 5; ++n) {
        // Each row takes six consecutive control names, SEdit((n-1)*6+1) through SEdit((n-1)*6+6).
        // Row 1 uses SEdit1-SEdit6 and row 5 uses SEdit25-SEdit30, which leaves SEdit31 for the
        // total.
        const auto name = [n](int column) { return u"SEdit%1"_s.arg((n - 1) * 6 + column); };
        // Builds DmNClc.<element><n>, so row 3's column (B) binds to DmNClc.ceOthRevB3. dm is
        // captured by reference and lives for the whole loop.
        const auto path = [&dm, n](const char16_t* element) { return dm + QString::fromUtf16(element) + QString::number(n); };
        rows.push_back(Row({Edit(name(1), path(u"ceOthRevDesc")).Length(25),
                            Edit(name(2), path(u"ceOthRevA")).Special(u"0123456789"_s).Length(6).Chars(13),
                            Amount(name(3), path(u"ceOthRevB")).Chars(13),
                            Edit(name(4), path(u"ceOthRevC")).Special(u"0123456789"_s).Length(2).Chars(13),
                            Amount(name(5), path(u"ceOthRevD")).Chars(13),
                            Amount(name(6), path(u"ceOthRevE")).Chars(13)}));
    }
    rows.push_back(Row(u"Total Other Revenue - Columns (B), (D) and (E)"_s,
                       {Amount(u"SEdit31"_s, dm + u"ceOthRevTot"_s).Chars(13).Display()}));
    rows.push_back(Note(u"(Total will be transferred to Page 1, Line 11. "_s));
    rows.push_back(Note(u" Detail will be transferred to Page 6, line 103.)"_s));
    rows.push_back(Row(Buttons(this)));
    BuildPage(this, Page(u"Other Revenue"_s, {Section(QString(), std::move(rows))}));
    StatementColumns::LineUp(this);
    // The description heading is sized to the first description edit's preferred width, so the
    // heading stands over the entries.
    FindControl<QLabel>(this, u"lbDesc"_s)->setFixedWidth(FindControl<TSEdit>(this, u"SEdit1"_s)->sizeHint().width());
}

void TfmdgOthRev::QoDialogClose()
{
    // The base close runs first. The full recalculation follows only when ResultByte() is 2.
    TTotalsDialog::QoDialogClose();
    // What OK keeps reaches the return's page 1 at once.
    if (ResultByte() == 2)
        DmNClc->RecalcAll();
}
