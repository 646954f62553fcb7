#include "modules/writers/AllWritersFill_fixture.h"

#include "host/fedforms/FederalForms.h"
#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dm4562calc.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/StrFuncs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace allwriters {

namespace {

// What no column of a table says, set as the preparer's entries leave it:
// the sales Form 8949 keeps as a record of its own, and the depreciation
// module's forms, found by activity (0, the return's own) and form number.
void FillRecords(const TFill& fill, int year)
{
    if (auto* f8949 = dynamic_cast<TDm8949*>(FindDataModule(u"Dm8949"))) {
        QJsonArray rows;
        for (const QString& box : {u"A"_s, u"D"_s})
            rows.append(QJsonArray{u"Harbor Marine"_s, ValueFor(u"DateAcq"_s, fill, year - 2),
                                   ValueFor(u"Sold"_s, fill, year), fill.Plain, fill.Plain, u"B"_s, fill.Plain,
                                   fill.Plain, box});
        f8949->io8949->OtherMembers()[u"table"_s] =
            QJsonObject{{u"columns"_s, QJsonArray{u"Description"_s, u"DateAcq"_s, u"Sold"_s, u"SalesPrice"_s,
                                                  u"Cost"_s, u"AdjCode"_s, u"Adjustment"_s, u"Gain"_s, u"Box"_s}},
                        {u"rows"_s, rows}};
    }
    // A trust's deduction above the year's threshold is figured on Form
    // 8995-A; in the other fills it stays on Form 8995.
    if (Dm8995 && QStringView(fill.Name) == u"amounts")
        Dm8995->ce8995TaxableIncome->SetText(u"250000"_s);
    if (dm4562)
        for (Tclc4562Assets* assets : {dm4562->csCalculatedAssets(), dm4562->csManualAssets()})
            if (TCalcSchedule* rows = assets ? assets->Table() : nullptr)
                for (int r = 0; r < rows->RowCount(); ++r) {
                    rows->GetSchItem(r, 0)->SetText(u"0"_s);
                    rows->GetSchItem(r, 1)->SetText(QString::number(r));
                }
}


// Form 1118 as a preparer leaves it, which no column's value of the fill
// says: the foreign corporations by IDs of their own, the second by its
// reference ID alone; each Schedule A row after the first a single line of
// a code that changes with the fill and the year (the first row and those
// of Schedule I a corporation's); Schedule H's records under the IDs the
// module gives them and its method by the fill; Schedule L's owners a
// business or a person, the second by reference ID, and every tax type of
// each back year.
void Fill1118(const TFill& fill, int year)
{
    if (!Dm1118)
        return;
    TDm1118& f = *Dm1118;
    const int way = FillWay(fill);
    const auto set = [](TCalcSchedule* t, int row, QStringView column, const QString& text) {
        t->GetSchItem(row, column)->SetText(text);
    };
    for (int r = 0; r < f.so1118Corp->RowCount(); ++r) {
        set(f.so1118Corp, r, u"ID", QString::number(r + 1));
        if (r % 2)
            set(f.so1118Corp, r, u"EIN", QString());
    }
    static const char16_t* const codes[] = {u"NOL", u"RIC", u"HTKO", u"951A", u"863(B)"};
    static const char16_t* const categories[] = {u"GEN", u"PAS", u"901j", u"FB", u"951A", u"RBT GEN"};
    const auto category = [&](int row) { return QString::fromUtf16(categories[(2 * row + way + year) % 6]); };
    for (int form = 0; form < f.so1118->RowCount(); ++form) {
        set(f.so1118, form, u"Category", category(form));
        for (const char16_t* box : {u"SchGSec901m", u"SchGSec901j"})
            set(f.so1118, form, box, way % 2 ? u"X"_s : QString());
        TCalcSchedule* rows = f.Getso1118SchAandSchB(form);
        for (int r = 0; rows && r < rows->RowCount(); ++r) {
            set(rows, r, u"CorpID", QString::number(1 + (r + way) % 2));
            set(rows, r, u"SingleLineCode", r == 0 ? QString() : QString::fromUtf16(codes[(way + year) % 5]));
        }
        TCalcSchedule* schI = f.GetsoSchI(form);
        for (int r = 0; schI && r < schI->RowCount(); ++r) {
            set(schI, r, u"CorpID", QString::number(1 + (r + way) % 2));
            set(schI, r, u"SingleLineCode", r == 0 ? QString() : u"863(B)"_s);
        }
    }
    f.ce1118SchHPart2Method->SetText(way % 2 ? u"Alt"_s : u"Tax"_s);
    f.clcSchHPart2->CreateAllRecords();
    for (int r = 0; r < f.so1118SchHPart2->RowCount(); ++r)
        for (const TCalcColumn* column : f.so1118SchHPart2->Def().Columns())
            if (!column->IsNested() && column->Name() != u"ID"_s)
                set(f.so1118SchHPart2, r, column->Name(), fill.Plain);
    for (int row = 0; row < f.so1118SchL->RowCount(); ++row) {
        set(f.so1118SchL, row, u"Category", category(row));
        for (TCalcSchedule* part : {f.Getso1118SchLIncrease(row), f.Getso1118SchLDecrease(row)})
            for (int r = 0; part && r < part->RowCount(); ++r) {
                set(part, r, u"CorpID", QString::number(1 + r % 2));
                set(part, r, u"OwnerTypeOfName", (r + way) % 2 ? PERSON_NAME() : BUS_NAME());
                if (r % 2)
                    set(part, r, u"OwnerEIN", QString());
            }
        TCalcSchedule* changes = f.Getso1118SchLChanges(row);
        Tclc1118SchLChanges clc(changes);
        for (int r = 0; changes && r < changes->RowCount(); ++r) {
            clc.CreateAllTaxTypes(r);
            TCalcSchedule* types = f.GetsoSchLTaxTypes(changes, r);
            for (int t = 0; types && t < types->RowCount(); ++t)
                for (const char16_t* column : {u"Redetermined", u"Return", u"Difference"})
                    set(types, t, column, fill.Plain);
        }
    }
}


}  // namespace

void FillForms(const TFill& fill, int year)
{
    FillRecords(fill, year);
    Fill1118(fill, year);
}

}  // namespace allwriters
