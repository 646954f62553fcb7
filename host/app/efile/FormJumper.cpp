#include "host/app/efile/FormJumper.h"

#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/efile/ErrorEntry.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageForm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QWidget* FindControl(QWidget* form, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget* child : form->findChildren<QWidget*>())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

// The control of a row's column a check names by the column ("1,RelTIN"):
// the page's control bound to that column of a table, else the grid that
// lists the column. None where the page has neither.
QWidget* FindColumnControl(QWidget* form, const QString& column)
{
    if (column.isEmpty())
        return nullptr;
    for (QWidget* child : form->findChildren<QWidget*>()) {
        auto* bound = dynamic_cast<IBoundControl*>(child);
        if (bound && !dynamic_cast<TQoGrid*>(child) && dynamic_cast<TCalcColumn*>(bound->Calc()) &&
            bound->CalcNm().section(u'.', -1).compare(column, Qt::CaseInsensitive) == 0)
            return child;
    }
    for (auto* grid : form->findChildren<TQoGrid*>())
        for (const QString& name : grid->ColumnNames())
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                return grid;
    return nullptr;
}

}  // namespace

TFormJumperBase::TFormJumperBase(TControlledDataModule* dataModule, TReturn* aReturn)
    : FDataModule(dataModule), FReturn(aReturn)
{
}

TFormJumperBase::~TFormJumperBase() = default;

void TFormJumperBase::SplitItUp(const QString& text, int& row, QString& first, QString& second, QString& control)
{
    row = -1;
    first.clear();
    second.clear();
    QStringList pieces = text.split(u',');
    for (QString& piece : pieces)
        piece = piece.trimmed();
    control = pieces.last();
    if (pieces.size() < 2)
        return;
    bool ok = false;
    const int value = pieces.front().toInt(&ok);
    row = ok && value >= 0 ? value : -1;
    if (pieces.size() >= 3)
        first = pieces[1];
    if (pieces.size() >= 4)
        second = pieces[2];
}

void TFormJumperBase::SetJumpParameters(const TErrorItem& entry)
{
    FPage = entry.Page.data();
    FPageName = FPage ? FPage->objectName() : QString();
    FControlText = entry.Control;
    FRow = -1;
    FFirst.clear();
    FSecond.clear();
    if (FControlText.contains(u','))
        SplitItUp(FControlText, FRow, FFirst, FSecond, FFocusControl);
    else
        FFocusControl = FControlText.trimmed();
}

void TFormJumperBase::ShowRow(TPageForm* form)
{
    QWidget* control = FindControl(form, FFocusControl);
    QString column;
    if (!control) {
        control = FindColumnControl(form, FFocusControl);
        column = FFocusControl;
    }
    TCalcSchedule* table = nullptr;
    if (auto* grid = dynamic_cast<TQoGrid*>(control))
        table = grid->Schedule();
    else if (auto* bound = dynamic_cast<IBoundControl*>(control))
        if (auto* calc = dynamic_cast<TCalcColumn*>(bound->Calc()))
            table = calc->CurrentInstance();
    // A row the table does not have is not made: a jump never adds data.
    if (!table || FRow >= table->RowCount())
        return;
    // The row may be current already (a module's jumper made it so) while
    // the page still shows another: the page shows it whichever way.
    table->SetCurrent(FRow);
    form->ForceUpdate();
    for (QTableWidget* widget : form->findChildren<QTableWidget*>()) {
        auto* grid = dynamic_cast<TQoGrid*>(widget);
        if (!grid || grid->Schedule() != table || FRow >= grid->rowCount())
            continue;
        const qsizetype at = column.isEmpty() ? -1 : grid->ColumnNames().indexOf(column, Qt::CaseInsensitive);
        grid->setCurrentCell(FRow, at >= 0 ? int(at) : std::max(grid->currentColumn(), 0));
    }
    // The focus goes to the control found by the column's name.
    if (control && !column.isEmpty())
        FFocusControl = control->objectName();
}

bool TFormJumperBase::JumpTo(const TErrorItem& entry)
{
    SetJumpParameters(entry);
    if (!FPage || !TaxApi)
        return false;
    if (FReturn)
        FReturn->SetActivePage(FPage);
    else
        TaxApi->SetActivePage(FPage);
    TPageForm* form = TaxApi->FormByClass(FPage->GetFormClass());
    if (!form || TaxApi->ActivePage() != FPage)
        return false;
    if (FRow >= 0)
        ShowRow(form);
    return FFocusControl.isEmpty() || form->SetFocusControl(FFocusControl);
}
