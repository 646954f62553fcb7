#include "host/fedforms/pages/FmDgSchM3.h"

#include "host/fedforms/DmSchM3.h"

#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/StrFuncs.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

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

// The dividend payers' lists: the payer, the class of stock held (common or
// preferred) and the part of the class held.
const TFedGridColumn SchM3Payer = {u"Description", u"Payer", u"Name of the corporation paying the dividends",
                                   ftGeneral};
const TFedGridColumn SchM3ClassOfStock = {u"ClassOfStock", u"Class of stock",
                                          u"Class of stock held: (C)ommon or (P)referred", ftGeneral};
const TFedGridColumn SchM3PercentageOfClass = {u"PercentageOfClass",
                                               TDmSchM3::PercentageCaption(u"PercentageOfClass"),
                                               u"Percentage of the class of stock held", ftReal};
// The pass-through entities' lists: the shares at the end of the year.
const TFedGridColumn SchM3ProfitPer = {u"ProfitPer", TDmSchM3::PercentageCaption(u"ProfitPer"),
                                       u"Profit sharing percentage at the end of the year", ftReal};
const TFedGridColumn SchM3LossPer = {u"LossPer", TDmSchM3::PercentageCaption(u"LossPer"),
                                     u"Loss sharing percentage at the end of the year", ftReal};

// The columns that hold a percentage and the one that holds a class of
// stock, read by field.
bool SchM3IsPercentage(const TFedGridColumn& c) { return TDmSchM3::PercentageCaption(c.Field) != nullptr; }

bool SchM3IsClassOfStock(const TFedGridColumn& c) { return QStringView(c.Field) == u"ClassOfStock"; }

struct TSchM3Dialog {
    QString ClassName;
    std::vector<TFedGridColumn> Columns;
};

const std::vector<TSchM3Dialog>& SchM3Dialogs()
{
    static const std::vector<TSchM3Dialog> dialogs = {
        {u"TFmDgM3GainLoss"_s, {std::begin(SchM3Entity), std::end(SchM3Entity)}},
        {u"TFmDgM3IncABC"_s, {SchM3Description, SchM3EntityType, SchM3Ein, SchM3ColA, SchM3ColB, SchM3ColC}},
        {u"TFmDgM3IncStock"_s,
         {SchM3Payer, SchM3Ein, SchM3ClassOfStock, SchM3PercentageOfClass, SchM3ColA, SchM3ColB, SchM3ColC,
          SchM3ColD}},
        {u"TFmDgM3IncPer"_s,
         {SchM3Description, SchM3Ein, SchM3ProfitPer, SchM3LossPer, SchM3ColA, SchM3ColB, SchM3ColC, SchM3ColD}},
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
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (SchM3IsClassOfStock(FColumns[i]))
            SetLetterColumn(int(i), u"CP"_s);
    TFmGridDlg::FormShow();
    // A share or a class is a few characters: its column as wide as its
    // heading (drawn bold when current), the amounts keep theirs.
    QFont bold = Grid->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics headings(bold);
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (SchM3IsPercentage(FColumns[i]) || SchM3IsClassOfStock(FColumns[i]))
            Grid->setColumnWidth(int(i), std::max(headings.horizontalAdvance(QString::fromUtf16(FColumns[i].Caption)),
                                                  headings.horizontalAdvance(u"100.000"_s)) +
                                             24);
    // Every column in sight: the payer's or entity's shares and class sit
    // beside the form's four columns, none of them behind a scroll.
    int columns = Grid->verticalHeader()->width() + 2 * Grid->frameWidth() +
                  Grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Grid->columnCount(); ++c)
        columns += Grid->columnWidth(c);
    // The grid's place in the dialog as laid out now, the margins around it.
    if (layout())
        layout()->activate();
    const int wanted = width() - Grid->width() + columns;
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() : wanted;
    if (width() < wanted)
        resize(std::min(wanted, room), height());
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
        const QString text = table->GetSchItem(row, c.Field)->Text();
        if (IsBlank(text))
            continue;
        QString problem;
        if (c.Type == ftInteger && !AmountIn(text))
            problem = u"is not an amount"_s;
        else if (SchM3IsPercentage(c) && !IsPercentage(text))
            problem = u"is not a percentage from 0 to 100"_s;
        else if (SchM3IsClassOfStock(c) && text.trimmed() != u"C"_s && text.trimmed() != u"P"_s)
            problem = u"is not C (common) or P (preferred)"_s;
        if (!problem.isEmpty())
            throw EInvalidEntry(u"%1 on line %2 %3: \"%4\""_s.arg(QString::fromUtf16(c.Caption))
                                    .arg(row + 1)
                                    .arg(problem, text.trimmed()));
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
