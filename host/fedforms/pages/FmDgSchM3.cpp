#include "host/fedforms/pages/FmDgSchM3.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/ClassRegistry.h"

using namespace Qt::StringLiterals;

namespace {

const TFedGridColumn SchM3Entity[] = {
    {u"Entity", u"Entity", u"Name of the entity", ftGeneral},
    {u"EIN", u"EIN", u"Employer identification number", ftGeneral},
    {u"Description", u"Description", u"Description", ftGeneral},
    {u"Amount", u"Amount", u"Net income (loss): a loss as a negative amount", ftInteger},
};
const TFedGridColumn SchM3Description = {u"Description", u"Description", u"Description", ftGeneral};
const TFedGridColumn SchM3EntityType = {u"EntityType", u"Entity Type", u"Type of entity", ftGeneral};
const TFedGridColumn SchM3Ein = {u"EIN", u"EIN", u"Employer identification number", ftGeneral};
const TFedGridColumn SchM3ColA = {u"ColA", u"(a) Per Income Statement", u"Income (loss) or expense per income statement",
                                  ftInteger};
const TFedGridColumn SchM3ColB = {u"ColB", u"(b) Temporary Difference", u"Temporary difference", ftInteger};
const TFedGridColumn SchM3ColC = {u"ColC", u"(c) Permanent Difference", u"Permanent difference", ftInteger};
const TFedGridColumn SchM3ColD = {u"ColD", u"(d) Per Tax Return", u"Income (loss) or deduction per tax return",
                                  ftInteger};

struct TSchM3Dialog {
    QString ClassName;
    std::vector<TFedGridColumn> Columns;
};

const std::vector<TSchM3Dialog>& SchM3Dialogs()
{
    static const std::vector<TSchM3Dialog> dialogs = {
        {u"TFmDgM3GainLoss"_s, {std::begin(SchM3Entity), std::end(SchM3Entity)}},
        {u"TFmDgM3IncABC"_s, {SchM3Description, SchM3EntityType, SchM3Ein, SchM3ColA, SchM3ColB, SchM3ColC}},
        {u"TFmDgM3IncStock"_s, {SchM3Description, SchM3Ein, SchM3ColA, SchM3ColB, SchM3ColC, SchM3ColD}},
        {u"TFmDgM3IncPer"_s, {SchM3Description, SchM3Ein, SchM3ColA, SchM3ColB, SchM3ColC, SchM3ColD}},
        {u"TFmDgM3IncBCD"_s, {SchM3Description, SchM3Ein, SchM3ColB, SchM3ColC, SchM3ColD}},
        {u"TFmDgM3IncAll"_s, {SchM3Description, SchM3ColA, SchM3ColB, SchM3ColC, SchM3ColD}},
        {u"TFmDgM3ExpAll"_s, {SchM3Description, SchM3ColA, SchM3ColB, SchM3ColC, SchM3ColD}},
    };
    return dialogs;
}

}  // namespace

TFmDgSchM3List::TFmDgSchM3List(QString className, std::vector<TFedGridColumn> columns, QWidget* parent)
    : TFedCheckedGridDlg(parent), FColumns(std::move(columns))
{
    setObjectName(className.mid(1));
    pnTotals->hide();
}

void TFmDgSchM3List::FormShow()
{
    SetUpFedGridColumns(*this, FColumns.data(), FColumns.size());
    TFmGridDlg::FormShow();
}

QStringList TFmDgSchM3List::ClassNames()
{
    QStringList names;
    for (const TSchM3Dialog& dialog : SchM3Dialogs())
        names << dialog.ClassName;
    return names;
}

void TFmDgSchM3List::CheckRow(int row) const
{
    TCalcSchedule* table = Table();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    for (const TFedGridColumn& c : FColumns) {
        if (c.Type != ftInteger)
            continue;
        const QString text = table->GetSchItem(row, c.Field)->Text();
        if (!IsBlank(text) && !AmountIn(text))
            throw EInvalidEntry(u"%1 on line %2 is not an amount: \"%3\""_s.arg(QString::fromUtf16(c.Caption))
                                    .arg(row + 1)
                                    .arg(text.trimmed()));
    }
}

void RegisterSchM3Dialogs()
{
    for (const TSchM3Dialog& dialog : SchM3Dialogs())
        RegisterClass(dialog.ClassName, [&dialog](QWidget* parent) -> QWidget* {
            return new TFmDgSchM3List(dialog.ClassName, dialog.Columns, parent);
        });
}

void UnRegisterSchM3Dialogs()
{
    for (const TSchM3Dialog& dialog : SchM3Dialogs())
        UnRegisterClass(dialog.ClassName);
}
