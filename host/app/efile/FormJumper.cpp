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
    TCalcSchedule* table = nullptr;
    if (auto* grid = dynamic_cast<TQoGrid*>(control))
        table = grid->Schedule();
    else if (auto* bound = dynamic_cast<IBoundControl*>(control))
        if (auto* column = dynamic_cast<TCalcColumn*>(bound->Calc()))
            table = column->CurrentInstance();
    // A row the table does not have is not made: a jump never adds data.
    if (!table || FRow >= table->RowCount())
        return;
    if (table->Current() != FRow) {
        table->SetCurrent(FRow);
        form->ForceUpdate();
    }
    for (QTableWidget* widget : form->findChildren<QTableWidget*>()) {
        auto* grid = dynamic_cast<TQoGrid*>(widget);
        if (grid && grid->Schedule() == table && FRow < grid->rowCount())
            grid->setCurrentCell(FRow, std::max(grid->currentColumn(), 0));
    }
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
