#include "host/fedforms/Dm6252.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/PostalAddress.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

#include <algorithm>

using namespace CalcDef;
using namespace Qt::StringLiterals;
using FedRecords::EmptyRecord;
using FedRecords::Headers;
using FedRecords::Loose;
using FedRecords::Rec;
using FedRecords::RefuseKeptAsRead;
using FedRecords::Register;
using FedRecords::Unregister;

TDm6252* Dm6252 = nullptr;

TDm6252::TDm6252() : TControlledDataModule(u"Dm6252"_s)
{
    std::vector<TCalcDef> columns;
    for (const QString& name : SaleColumns())
        columns.push_back(Col(name));
    CalcLayer->Build({Headers({Rec(u"FORM6252$"_s, u"io6252"_s, &io6252,
                                   {El(u"ce6252OneFormTo4797LT"_s, &ce6252OneFormTo4797LT),
                                    El(u"ce6252OneFormTo4797ST"_s, &ce6252OneFormTo4797ST),
                                    El(u"ce6252OneFormToSchDLT"_s, &ce6252OneFormToSchDLT),
                                    El(u"ce6252OneFormToSchDST"_s, &ce6252OneFormToSchDST),
                                    El(u"ce6252NotAvoidTaxExpln"_s, &ce6252NotAvoidTaxExpln)}),
                               Table(u"FORM6252SALE$"_s, u"io6252Sales"_s, &io6252Sales, u"so6252"_s, &so6252,
                                     std::move(columns))}),
                      Loose({El(u"ce6252To4797LT"_s, &ce6252To4797LT), El(u"ce6252To4797ST"_s, &ce6252To4797ST),
                             El(u"ce6252ToSchDLT"_s, &ce6252ToSchDLT),
                             El(u"ce6252ToSchDST"_s, &ce6252ToSchDST)})});
    Register(Dm6252, this);
}

TDm6252::~TDm6252() { Unregister(Dm6252, this); }

const QStringList& TDm6252::SaleColumns()
{
    // The identifying columns come first, then the income columns. The table's columns follow this
    // order, and CalculateAllSchedules pairs IncomeColumns by index with its element arrays.
    static const QStringList columns = QStringList{u"Desc"_s, u"DateAcq"_s, u"Sold"_s, u"Related"_s, u"PriceFixed"_s} + IncomeColumns();
    return columns;
}

const QStringList& TDm6252::IncomeColumns()
{
    static const QStringList columns = {u"To4797ST"_s, u"To4797LT"_s, u"ToSchDLT"_s, u"ToSchDST"_s};
    return columns;
}

QList<int> TDm6252::SaleRows() const { return RowsWithEntries(so6252, SaleColumns()); }

void TDm6252::Rollover()
{
    // What a fuller layout kept of the sales cannot be told apart from the
    // year's figures.
    RefuseKeptAsRead(*this, {io6252}, u"Form 6252"_s, u"installment sale"_s);
    EmptyRecord(io6252);
    // The sale itself stays for the years its payments come in; the
    // income was the year's.
    if (so6252->RowCount() > 0) {
        // Only the income columns are emptied, so the description, the dates and the related-party
        // and price answers stay with the sale. A table with no rows is left unmarked.
        so6252->ClearColumns(IncomeColumns());
        so6252->MarkModified();
    }
}

void TDm6252::BumpDates()
{
    BumpKeptTableDates(io6252, {u"DateAcq"_s, u"Sold"_s, u"DispDate"_s});
    if (so6252->RowCount() > 0)
        so6252->BumpDates({u"DateAcq"_s, u"Sold"_s});
}

void TDm6252::CalculateAllSchedules(QObject*)
{
    // A file of the one-form layout: its figures are the first sale.
    TCalcElement* oneForm[] = {ce6252OneFormTo4797ST, ce6252OneFormTo4797LT, ce6252OneFormToSchDLT,
                                     ce6252OneFormToSchDST};
    // The oneForm and totals arrays are ordered as IncomeColumns (4797 short-term, 4797 long-term,
    // Schedule D long-term, Schedule D short-term), not as the record's positions, because index i
    // pairs with IncomeColumns()[i]. Any one field holding text is enough.
    const bool oneFormHeld = std::any_of(std::begin(oneForm), std::end(oneForm),
                                         [](const TCalcElement* e) { return !e->IsEmpty(); });
    // This runs only when no sale row holds an entry. Row 0 is reused if the table has rows, all
    // of them empty; otherwise a row is added. Emptying the one-form fields below makes this a
    // move, so a second calculation finds them empty and adds nothing.
    if (oneFormHeld && SaleRows().isEmpty()) {
        const int row = so6252->RowCount() > 0 ? 0 : so6252->AddRow();
        for (int i = 0; i < IncomeColumns().size(); ++i) {
            so6252->GetSchItem(row, IncomeColumns()[i])->SetText(oneForm[i]->Text());
            oneForm[i]->SetText(QString());
        }
        so6252->MarkModified();
        io6252->MarkModified();
    }
    TCalcElement* totals[] = {ce6252To4797ST, ce6252To4797LT, ce6252ToSchDLT, ce6252ToSchDST};
    for (int i = 0; i < IncomeColumns().size(); ++i) {
        // The figure stays empty while every cell is empty, so no sales leave a total blank, while
        // 700 and -700 total 0. Every row is added, and empty ones contribute nothing.
        TFigure total;
        for (int row = 0; row < so6252->RowCount(); ++row)
            total.Add(so6252->GetSchItem(row, IncomeColumns()[i]));
        SetFigure(totals[i], total);
    }
}
