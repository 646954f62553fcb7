#include "host/fedforms/pages/Fm3115Lists.h"

#include "host/fedforms/Dm8283.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/Dialogs.h"
#include "host/runtime/forms/PageDef.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;
using namespace PageDef;

TFmFedFormList::TFmFedFormList(QString form, QString title, QString tablePath, std::vector<TColumn> columns,
                               QWidget* parent)
    : TPageForm(parent), FForm(std::move(form)), FTitle(std::move(title)), FTablePath(std::move(tablePath)),
      FColumns(std::move(columns))
{
    SetItem(u"Form "_s + FForm,
            u"One line for each Form %1 the client filed; the forms carry into next year's return."_s.arg(FForm));
}

void TFmFedFormList::PageCreate()
{
    QStringList names;
    QStringList captions;
    for (const TColumn& column : FColumns) {
        names << QString::fromUtf16(column.Name);
        captions << QString::fromUtf16(column.Caption);
    }
    std::vector<TSectionDef> sections{Section(FListTitle, {
        Note(FNote),
        Row({PageDef::Grid(u"grForms"_s, FTablePath, names, captions).Rows(8).To(&FGrid)}).Across(),
        Row({Button(u"bbAdd"_s, u"Add %1"_s.arg(FItem)).Pressed([this](QAbstractButton*) { AddForm(); }),
             Button(u"bbDelete"_s, u"Delete %1"_s.arg(FItem)).Pressed([this](QAbstractButton*) {
                 DeleteForm();
             })}),
    })};
    for (const TFedSection& section : MoreSections())
        sections.push_back(FedSectionDef(this, section));
    BuildPage(this, Page(FTitle, std::move(sections)));
    // Every heading reads whole, one past a short line on lines; the descriptions take what is left.
    FGrid->FitHeadings(40);
    QHeaderView* header = FGrid->horizontalHeader();
    header->setStretchLastSection(false);
    for (int c = 0; c < int(FColumns.size()); ++c) {
        const TColumn& column = FColumns[size_t(c)];
        header->setSectionResizeMode(c, column.Wide ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        if (column.Type != ftGeneral || column.Mask)
            FGrid->SetColumnFormat(c, TFieldType(column.Type), column.Mask ? QString::fromUtf16(column.Mask) : QString());
    }
}

void TFmFedFormList::PageTurn(QObject* sender)
{
    TPageForm::PageTurn(sender);
    FGrid->Refresh();
}

void TFmFedFormList::AddForm()
{
    FGrid->MakeExit();
    TCalcSchedule* table = FGrid->Schedule();
    if (!table)
        return;
    const int row = table->AddRow();
    FGrid->Refresh();
    FGrid->setCurrentCell(row, 0);
    FGrid->setFocus(Qt::OtherFocusReason);
}

void TFmFedFormList::DeleteForm()
{
    TCalcSchedule* table = FGrid->Schedule();
    const int row = FGrid->currentRow();
    if (!table || row < 0 || row >= table->RowCount())
        return;
    const QString description = table->GetSchItem(row, u"Description")->Text().trimmed();
    const QString which = description.isEmpty() ? u"line %1"_s.arg(row + 1) : u"\"%1\""_s.arg(description);
    if (!Confirm(u"Delete the %1 %2?"_s.arg(FItem, which)))
        return;
    table->DeleteRecord(row);
    FGrid->Refresh();
    if (table->RowCount() > 0)
        FGrid->setCurrentCell(std::min(row, table->RowCount() - 1), 0);
}

TFm3115List::TFm3115List(QWidget* parent)
    : TFmFedFormList(u"3115"_s, u"Form 3115 - Change in Accounting Method"_s, u"Dm3115.so3115List"_s,
                     {{u"Description", u"Change of method", ftGeneral, nullptr, true},
                      {u"DCN", u"DCN", ftGeneral, nullptr},
                      {u"YearOfChange", u"Year of change", ftOrdinal, u"9999"},
                      {u"Sec481Adj", u"Section 481(a) adjustment", ftInteger, nullptr},
                      {u"DateFiled", u"Date filed", ftDate, u"99/99/99"}},
                     parent)
{
    setObjectName(ClassName().mid(1));
}

TFm970List::TFm970List(QWidget* parent)
    : TFmFedFormList(u"970"_s, u"Form 970 - Application to Use LIFO Inventory Method"_s, u"Dm3115.so970List"_s,
                     {{u"Description", u"Description", ftGeneral, nullptr, true},
                      {u"FirstYear", u"First tax year LIFO is used", ftOrdinal, u"9999"},
                      {u"Goods", u"Goods to which LIFO applies", ftGeneral, nullptr}},
                     parent)
{
    setObjectName(ClassName().mid(1));
}

namespace {

// A gift's columns: the donee's name and address together, as the form's
// column (a) holds them.
std::vector<TFmFedFormList::TColumn> Fm8283_Columns()
{
    std::vector<TFmFedFormList::TColumn> columns{
        {u"Description", u"Description of donated property", ftGeneral, nullptr, true},
        {u"Donee", u"Name of the donee organization", ftGeneral, nullptr, true}};
    for (const TDm8283::TColumnCaption& column : TDm8283::SectionADoneeAddressColumns())
        columns.push_back({column.Name, column.Caption, ftGeneral, nullptr});
    columns.push_back({u"Date", u"Date of the contribution", ftDate, u"99/99/99"});
    columns.push_back({u"Kind", u"Cash or property", ftGeneral, nullptr});
    columns.push_back({u"Amount", u"Amount", ftInteger, nullptr});
    return columns;
}

}  // namespace

TFm8283List::TFm8283List(QWidget* parent)
    : TFmFedFormList(u"8283"_s, u"Charitable Contributions"_s, u"Dm8283.so8283"_s, Fm8283_Columns(), parent)
{
    setObjectName(ClassName().mid(1));
    SetItem(u"contribution"_s, u"One line for each gift of the year. A gift that is not \"Cash\" is property: "
                               u"Form 8283 reports the property gifts once they come to more than $%1."_s
                                   .arg(TDm8283::FilingMinimum));
    SetListTitle(u"Section A  Donated Property of $5,000 or Less and Publicly Traded Securities, and the cash "
                 u"contributions"_s);
}

std::vector<TFedSection> TFm8283List::MoreSections() const
{
    const auto lines = [](int part) {
        std::vector<TFedLine> out;
        for (const TFormLine& l : TDm8283::SectionBLines()) {
            if (l.Part != part)
                continue;
            TFedLine line{l.Line, l.Caption, u"Dm8283."_s + l.Element};
            line.YesNo = l.Kind == TFormLine::flYesNo;
            line.Box = l.Kind == TFormLine::flBox;
            line.IsText = l.Kind == TFormLine::flText;
            out.push_back(std::move(line));
        }
        return out;
    };
    const auto grid = [](const QString& table, const std::vector<TDm8283::TColumnCaption>& columns) {
        TFedGrid items{table, {}, {}, u"item"_s};
        for (const TDm8283::TColumnCaption& column : columns) {
            items.Columns << QString::fromUtf16(column.Name);
            items.Captions << QString::fromUtf16(column.Caption);
        }
        return items;
    };
    return {
        {u"Section B  Donated Property Over $5,000, Part I  Information on Donated Property (line 3, with each "
         u"item's Part II  Partial Interests and Restricted Use Property)"_s,
         lines(1),
         {grid(u"Dm8283.so8283B"_s, TDm8283::SectionBColumns())}},
        {u"Entity name and identifying number from the tax return where the noncash charitable contribution was "
         u"originally reported, if different"_s,
         {},
         {{u"Dm8283.so8283Orig"_s, {u"Name"_s, u"Id"_s}, {u"Name"_s, u"Identifying number"_s}, u"return"_s}}},
        {u"Part III  Taxpayer (Donor) Statement: each item included in Part I above that the appraisal identifies "
         u"as having a value of $500 or less"_s,
         {},
         {grid(u"Dm8283.so8283P3"_s, TDm8283::PartThreeColumns())}},
        {u"Part IV  Declaration of Appraiser"_s, lines(4)},
        {u"Part V  Donee Acknowledgment"_s, lines(5)},
    };
}

void Register3115Lists()
{
    RegisterClass(TFm3115List::ClassName(), [](QWidget* parent) -> QWidget* { return new TFm3115List(parent); });
    RegisterClass(TFm970List::ClassName(), [](QWidget* parent) -> QWidget* { return new TFm970List(parent); });
    RegisterClass(TFm8283List::ClassName(), [](QWidget* parent) -> QWidget* { return new TFm8283List(parent); });
}

void UnRegister3115Lists()
{
    UnRegisterClass(TFm3115List::ClassName());
    UnRegisterClass(TFm970List::ClassName());
    UnRegisterClass(TFm8283List::ClassName());
}
