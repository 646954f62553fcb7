/*
 * Builds and drives the Schedule A support pages: control definitions for rows of five year
 * columns plus a total, year headings refilled with the return's year on each turn, the
 * other-income grid dialog and note editing, and a page base that recalculates the whole 990
 * module. TYearColumn binds five edits to a table's rows by year, and its list of years made is
 * shared between Bind and DropEmptyRows. As a result, DropEmptyRows only deletes rows recorded by
 * an earlier Bind with create.
 */
#include "modules/exempt/pages/SchAPageParts.h"

#include "host/app/TaxInterface.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/Notes.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/forms/PageServices.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/pages/Fm990Part8_19.h"
#include "modules/exempt/schedules/Dm990SchACalc.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace SchAPageParts {

TControlDef YearAmount(const QString& name, const QString& element, bool result)
{
    // An empty element leaves the control unbound; otherwise the path is under Dm990SchA.
    TControlDef def = Amount(name, element.isEmpty() ? QString() : u"Dm990SchA."_s + element).Chars(kAmountChars);
    return result ? def.Display() : def;
}

std::vector<TControlDef> FiveYears(const QStringList& edits, const QStringList& elements, bool allResults)
{
    std::vector<TControlDef> columns;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        if (edits[i].isEmpty())
            columns.push_back(StatementColumns::Gap());
        else
            columns.push_back(YearAmount(edits[i], elements.value(i), allResults || i == 5));
    }
    return columns;
}

std::vector<TControlDef> FiveYears(const QStringList& edits, const QString& stem, const QStringList& suffixes,
                                   const QString& total, bool allResults)
{
    QStringList elements;
    for (const QString& suffix : suffixes)
        elements.push_back(stem + suffix);
    // The total follows the suffixes, so five suffixes put it at index 5, the result column.
    elements.push_back(total);
    return FiveYears(edits, elements, allResults);
}

std::vector<TControlDef> TotalOnly(TControlDef total)
{
    std::vector<TControlDef> columns;
    // Five gaps keep the total in the sixth column, lined up with FiveYears.
    for (int i = 0; i < 5; ++i)
        columns.push_back(StatementColumns::Gap());
    columns.push_back(std::move(total));
    return columns;
}

TRowDef YearHeadings(const QStringList& labelNames)
{
    static const char16_t* const kMarks[] = {u"(a) RYr4", u"(b) %%%%", u"(c) ^^^^", u"(d) ****", u"(e) $$$$"};
    std::vector<TControlDef> headings;
    for (int i = 0; i < 5; ++i) {
        TControlDef heading = StatementColumns::Heading(QString::fromUtf16(kMarks[i]));
        // A name missing from the list gives the heading an empty name.
        heading.Name = labelNames.value(i);
        headings.push_back(std::move(heading));
    }
    headings.push_back(StatementColumns::Heading(u"(f) Total"_s));
    return Row(u"Calendar year (or fiscal year beginning in)"_s, std::move(headings));
}

void ShowYears(QWidget* page, const QStringList& labelNames)
{
    if (!TaxApi)
        return;
    const int year = TaxApi->GetReturnYear().GetAsInt();
    for (const QString& name : labelNames) {
        auto* label = FindControl<QLabel>(page, name);
        if (!label)
            continue;
        // The marks the page was made with, kept so that a later turn (a
        // client of another year) fills them again.
        if (!label->property("schAMarks").isValid())
            label->setProperty("schAMarks", label->text());
        // Restoring the marks before ReplaceYear means a second turn works on the marks, not on
        // the years the first turn wrote.
        label->setText(label->property("schAMarks").toString());
        ReplaceYear(label, year);
    }
}

void CheckPercentage(TSEdit* edit, const QString& field)
{
    SchPageParts::CheckPercentage(edit, field, u"Percentage cannot be over 100"_s);
}

void OtherIncome(TPageForm* page, TSEdit* indicator, TclcSchedule* calculator)
{
    {
        TGridDialog dialog(page);
        dialog.SetCaption(u"Other Income"_s);
        dialog.SetDialogClass(u"TFmDgSimple"_s);
        dialog.SetEdit(indicator);
        dialog.SetDataModule(Dm990SchA);
        dialog.SetRecalc([](QObject* sender) {
            if (Dm990SchA)
                Dm990SchA->CalcSimpleSchedules(sender);
        });
        dialog.ShowGridDialog(calculator);
    }
    // The braces end the dialog before the page's recalculation is raised.
    page->RaiseRecalculate(page);
}

void EditNote(QWidget* page, const QString& title, const QString& group, const QString& key, QWidget* under)
{
    // The focus goes to the control first, then the editor is shown for it.
    if (under)
        under->setFocus(Qt::OtherFocusReason);
    TExplanation editor(title, page);
    editor.SetNotesTable(DmFed->soNotes);
    editor.AddThisNoteRecord(group, key, QString());
    editor.ShowOne(under);
}

// ---------------------------------------------------------------- TSupportPage

TSupportPage::TSupportPage(QWidget* parent, QStringList yearLabels)
    : TPageForm(parent), FYearLabels(std::move(yearLabels)), SpeedButtonHelper1(new TSpeedButtonHelper(this))
{
}

void TSupportPage::FinishColumns(TSEdit* otherIncome)
{
    StatementColumns::LineUp(this);
    otherIncome->SetDetailButton(FindControl<TSpeedButton>(this, u"SpeedButton2"_s));
}

void TSupportPage::PageCreate() { ShowMagGlass(this, SpeedButtonHelper1); }

void TSupportPage::DoActivate() { ShowYears(this, FYearLabels); }

void TSupportPage::PageTurn(QObject* sender)
{
    // Both the year label and the column marks need TaxApi, and ShowYears checks it itself. The
    // base class's turn runs last.
    if (TaxApi)
        lbYear->setText(TaxApi->GetReturnYear().GetAs4str());
    ShowYears(this, FYearLabels);
    TPageForm::PageTurn(sender);
}

// Any sender recalculates the whole 990 module.
void TSupportPage::Recalculate(QObject*) { DmNClc->RecalcAll(); }

// ---------------------------------------------------------------- TYearColumn

TYearColumn::TYearColumn(TCalcSchedule* table, std::array<TSEdit*, 5> edits, std::array<QLabel*, 5> labels)
    : FTable(table), FEdits(edits), FLabels(labels)
{
}

void TYearColumn::Bind(int newest, int oldest, const QString& labelPrefix, bool create)
{
    // Every edit is unbound and disabled and every label cleared first, so a slot that no year of
    // this range reaches stays empty and cannot be typed in.
    for (TSEdit* edit : FEdits) {
        edit->SetCalc(nullptr);
        EnableControl(edit, false);
    }
    for (QLabel* label : FLabels)
        if (label)
            label->clear();
    // Return years before 2018 had their five edits fixed to the years 2017
    // down to 2013.
    const bool fixedSlots = newest < 2018;
    for (int year = newest; year >= oldest; --year) {
        // Example: newest 2020 and oldest 2016 fill slots 0 to 4 with 2020 down to 2016. Newest
        // 2016 puts 2016 in slot 1 and leaves slot 0 empty. A range of six years, or oldest 2012
        // with fixed slots, reaches slot 5 and throws.
        const int slot = fixedSlots ? 2017 - year : newest - year;
        if (slot < 0 || slot >= 5)
            throw Exception(u"bad year"_s);
        int row = Dm990SchA->YearRow(FTable, year);
        TSEdit* edit = FEdits[size_t(slot)];
        // The label shows the year even when the year has no row and its edit stays disabled.
        if (QLabel* label = FLabels[size_t(slot)])
            label->setText(labelPrefix + QString::number(year) + u":"_s);
        if (row < 0 && !create)
            continue;
        // A new row gets the year as its Description and is remembered so DropEmptyRows can take
        // it away again.
        if (row < 0) {
            row = FTable->AddRow();
            FTable->GetSchItem(row, u"Description")->SetText(QString::number(year));
            FMade.push_back(QString::number(year));
        }
        edit->SetCalc(FTable->GetSchItem(row, u"Amount"));
        EnableControl(edit, true);
    }
}

void TYearColumn::DropEmptyRows()
{
    // Edits are unbound before rows go, so none is left bound to a cleared or deleted row.
    for (TSEdit* edit : FEdits)
        edit->SetCalc(nullptr);
    const int amount = FTable->ColumnIndex(u"Amount");
    bool anyAmount = false;
    for (int row = 0; row < FTable->RowCount(); ++row)
        anyAmount = anyAmount || !FTable->Row(row)->Cell(amount).Text().trimmed().isEmpty();
    // With no amount in any row the whole table is cleared, including rows that were there before
    // Bind.
    if (!anyAmount) {
        FTable->Clear();
        FMade.clear();
        return;
    }
    // Each made year is looked up again rather than kept by index, since deleting can move the
    // rows after it. Rows the table already had are never deleted here.
    for (const QString& year : FMade) {
        const int row = Dm990SchA->YearRow(FTable, year.toInt());
        if (row >= 0 && FTable->Row(row)->Cell(amount).Text().trimmed().isEmpty())
            FTable->DeleteRecord(row);
    }
    FMade.clear();
}

}  // namespace SchAPageParts
