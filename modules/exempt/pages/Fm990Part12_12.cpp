#include "modules/exempt/pages/Fm990Part12_12.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageDef.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/Ret990.h"
#include "modules/exempt/pages/NClcPages.h"

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const TVelmoClass RegisteredFm990Part12_12(u"TFm990Part12_12", [](QWidget* parent) -> QWidget* { return new TFm990Part12_12(parent); });

// The three boxes of one basis question ("sep", "con", "both" on one element).
std::vector<TControlDef> Basis(const QString& element, const QString& sep, const QString& con, const QString& both,
                               TQoCheckBox** sepBox, TQoCheckBox** conBox, TQoCheckBox** bothBox)
{
    const QString path = kNClcDm + element;
    return {Check(sep, path, u"Separate basis"_s).Checked(u"sep"_s).Group(path).To(sepBox),
            Check(con, path, u"Consolidated basis"_s).Checked(u"con"_s).Group(path).To(conBox),
            Check(both, path, u"Both consolidated and separate basis"_s).Checked(u"both"_s).Group(path).To(bothBox)};
}

}  // namespace

TFm990Part12_12::TFm990Part12_12(QWidget* parent) : TPageForm(parent)
{
    setObjectName(u"TFm990Part12_12"_s);
    setWindowTitle(u"TFm990Part12_12"_s);
    HelpContext = 139;
    InsContext = 9009;

    // YesNo yields the yes box first and the no box second; only the yes box is bound here.
    const auto yesNo = [](const QString& yes, const QString& no, const QString& element, TQoCheckBox** yesBox,
                          std::function<void()> click) {
        auto boxes = YesNo(yes, no, kNClcDm + element);
        boxes[0].To(yesBox);
        // The handler goes on both boxes so that answering either way reapplies the enabling; an
        // empty function, as for 2c, leaves both boxes without one.
        if (click) {
            boxes[0].Click([click](TQoCheckBox*) { click(); });
            boxes[1].Click([click](TQoCheckBox*) { click(); });
        }
        return boxes;
    };
    // Appends extra controls to a yes/no pair, e.g. 2c's two boxes plus its note edit give a row
    // of three.
    const auto with = [](std::vector<TControlDef> first, std::vector<TControlDef> more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    // 2c and 3b are built ahead of the page because their no boxes must be bound too, which yesNo
    // does not do.
    auto line2c = yesNo(u"QoCheckBox3"_s, u"QoCheckBox4"_s, u"cefsCommitteeOverseesAudit"_s, &QoCheckBox3, {});
    line2c[1].To(&QoCheckBox4);
    auto line3b = yesNo(u"QoCheckBox7"_s, u"QoCheckBox8"_s, u"cefsUnderwentAudit"_s, &QoCheckBox7,
                        [this] { QoCheckBox7Click(); });
    line3b[1].To(&QoCheckBox8);

    BuildPage(this, QuestionsAbove(Page(u"990, Part XII"_s, {
        Section(u"Financial Statements and Reporting"_s, {
            Row({Label(u"lbYear"_s).To(&lbYear)}),
            Row(u"1  Accounting method used to prepare the Form 990:"_s,
                {Combo(u"cmMethod"_s, kNClcDm + u"ceGenMeth"_s, {u"Cash\tC"_s, u"Accrual\tA"_s, u"Other\tO"_s})
                     .Mapped()
                     .DropWidth(160),
                 Label(u"lbOther"_s, u"Specify if other:"_s),
                 Edit(u"SEdit20"_s, kNClcDm + u"ceGenMethOther"_s).Length(9)}),
            Row(u"    Changed method or \"Other\": explain on Schedule O"_s,
                {Edit(u"SEdit1"_s).Read().Chars(10).To(&SEdit1).Detail(u"sb1"_s).EnterDetail([this](TSEdit*) {
                     // The marker edit has no element of its own; its button opens the
                     // method-change explanation.
                     EditNote(u"Accounting method change or \"other\" accounting method"_s, u"AcctMethChange"_s, SEdit1);
                 })}),
            Row(u"    Change of accounting period:"_s,
                {Combo(u"cmApproved"_s, kNClcDm + u"ceGenAcctPeriodApprvd"_s,
                       {QString(), u"REVENUE PROCEDURE 85-58 RULES APPLY"_s, u"FORM 1128 WAS APPROVED"_s})
                     .DropWidth(320)}),
            Row(u"2a Were the organization's financial statements compiled or reviewed by an independent accountant?"_s,
                yesNo(u"QoCheckBox23"_s, u"QoCheckBox24"_s, u"cefsReviewedByAccountant"_s, &QoCheckBox23,
                      [this] { QoCheckBox23Click(); })),
            Row(u"    If \"Yes,\" the financial statements were compiled or reviewed on a:"_s,
                Basis(u"cefsIssuedBasis"_s, u"cbSep"_s, u"cbCon"_s, u"cbBoth"_s, &cbSep, &cbCon, &cbBoth)),
            Row(u"2b Were the organization's financial statements audited by an independent accountant?"_s,
                yesNo(u"QoCheckBox1"_s, u"QoCheckBox2"_s, u"cefsAuditedByAccountant"_s, &QoCheckBox1,
                      [this] { QoCheckBox1Click(); })),
            Row(u"    If \"Yes,\" the financial statements were audited on a:"_s,
                Basis(u"cefsIssuedBasis2"_s, u"cbSep2"_s, u"cbCon2"_s, u"cbBoth2"_s, &cbSep2, &cbCon2, &cbBoth2)),
            Row(u"2c If \"Yes\" to line 2a or 2b, does the organization have a committee that assumes responsibility "
                u"for oversight of the audit, review, or compilation of its financial statements and selection of an "
                u"independent accountant?"_s,
                with(std::move(line2c),
                     {Edit(u"SEdit2"_s).Read().Chars(10).To(&SEdit2).Detail(u"SpeedButton1"_s).EnterDetail([this](TSEdit*) {
                         EditNote(u"Explain changes to oversight or selection process during year"_s,
                                  u"OversightProcess"_s, SEdit2);
                     })})),
            Row(u"3a As a result of a federal award, was the organization required to undergo an audit or audits as "
                u"set forth in the Uniform Guidance, 2 C.F.R. Part 200, Subpart F?"_s,
                yesNo(u"QoCheckBox5"_s, u"QoCheckBox6"_s, u"cefsAuditRequired"_s, &QoCheckBox5,
                      [this] { QoCheckBox5Click(); })),
            Row(u"3b If \"Yes,\" did the organization undergo the required audit or audits? If not, explain why on "
                u"Schedule O and describe any steps taken to undergo such audits"_s,
                with(std::move(line3b),
                     {Edit(u"SEdit3"_s).Read().Chars(10).To(&SEdit3).Detail(u"SpeedButton2"_s).EnterDetail([this](TSEdit*) {
                         EditNote(u"Org did not undergo required audit or audits"_s, u"AuditProcess"_s, SEdit3);
                     })})),
        }),
    })));
    // Both buttons are created by Detail without a To binding, so they can be looked up only after
    // BuildPage has made them; the enabling handlers rely on these pointers.
    SpeedButton1 = FindControl<TSpeedButton>(this, u"SpeedButton1"_s);
    SpeedButton2 = FindControl<TSpeedButton>(this, u"SpeedButton2"_s);
}

void TFm990Part12_12::PageTurn(QObject* sender)
{
    lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    // Every answer's enabling is applied here, 2b's and 3b's included, so no
    // control starts in the state the previous client left it.
    InitCbSbPair({QoCheckBox23, QoCheckBox1, QoCheckBox5});
    TProgramNote notes(DmFed->soNotes, -1);
    // Each marker reads the same key that its button's editor writes, so a saved explanation shows
    // at the next page turn.
    UpdateAttached(!notes.GetExplanation(u"AcctMethChange"_s).isEmpty(), SEdit1);
    UpdateAttached(!notes.GetExplanation(u"OversightProcess"_s).isEmpty(), SEdit2);
    UpdateAttached(!notes.GetExplanation(u"AuditProcess"_s).isEmpty(), SEdit3);
    TPageForm::PageTurn(sender);
}

// The sender is ignored; every change reruns the whole calculation.
void TFm990Part12_12::Recalculate(QObject*) { DmNClc->RecalcAll(); }

void TFm990Part12_12::QoCheckBox23Click()
{
    EnableControls({cbSep, cbCon, cbBoth}, AnsweredYes(DmNClc->cefsReviewedByAccountant));
    EnableLine2c();
}

void TFm990Part12_12::QoCheckBox1Click()
{
    EnableControls({cbSep2, cbCon2, cbBoth2}, AnsweredYes(DmNClc->cefsAuditedByAccountant));
    EnableLine2c();
}

void TFm990Part12_12::EnableLine2c()
{
    // Enabled when either answer is Yes, e.g. 2a No and 2b Yes still enable 2c and its
    // explanation.
    EnableControls({QoCheckBox3, QoCheckBox4, SpeedButton1, SEdit2},
                   AnsweredYes(DmNClc->cefsReviewedByAccountant) || AnsweredYes(DmNClc->cefsAuditedByAccountant));
}

void TFm990Part12_12::QoCheckBox5Click()
{
    EnableControls({QoCheckBox7, QoCheckBox8}, AnsweredYes(DmNClc->cefsAuditRequired));
    // Reapplies the enabling of 3b's explanation whenever 3a changes, so the two stay in step.
    QoCheckBox7Click();
}

void TFm990Part12_12::QoCheckBox7Click()
{
    // Only a stored N enables the explanation; a Yes or a blank answer leaves it disabled.
    EnableControls({SpeedButton2, SEdit3}, DmNClc->cefsUnderwentAudit->AsText() == u"N"_s);
}

void TFm990Part12_12::EditNote(const QString& title, const QString& key, TSEdit* under)
{
    TExplanation editor(title, this);
    editor.SetNotesTable(DmFed->soNotes);
    // All three Part XII explanations go under the 990Stmts record, told apart by key.
    editor.AddThisNoteRecord(u"990Stmts"_s, key, QString());
    editor.ShowOne(under);
}
