#include "host/fedforms/Dm7004.h"

#include <algorithm>

#include "host/fedforms/LineMath.h"
#include "host/runtime/calc/CalcComponent.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"

using namespace CalcDef;
using namespace Qt::StringLiterals;

TDm7004* Dm7004 = nullptr;

TDm7004::TDm7004() : TControlledDataModule(u"Dm7004"_s)
{
    // New entries take positions after these, never between them.
    CalcLayer->Build({
        Nul(u"Headers"_s,
            {Simple(u"C7004SCRN$"_s, u"io7004"_s, &io7004,
                    {El(u"ce7004FileIt"_s, &ce7004FileIt), El(u"ce7004UseHOA"_s, &ce7004UseHOA),
                     El(u"ce7004TentTax"_s, &ce7004TentTax), El(u"ce7004Payments"_s, &ce7004Payments),
                     El(u"ce7004ExtDueDate"_s, &ce7004ExtDueDate), El(u"ce7004BalDue"_s, &ce7004BalDue),
                     El(u"ce7004ConsolParent"_s, &ce7004ConsolParent)}),
             Table(u"7004SCH$"_s, u"io7004Subsid"_s, &io7004Subsid, u"so7004Members"_s, &so7004Members,
                   [] {
                       // The lambda is invoked at once so the table's columns come from
                       // MemberColumns, the same list MemberRows and the checks use.
                       std::vector<TCalcDef> columns;
                       for (const QString& name : MemberColumns())
                           columns.push_back(Col(name));
                       return columns;
                   }()),
             Simple(u"FORM7004PRINTED$"_s, u"io7004Printed"_s, &io7004Printed,
                    {El(u"ce7004Printed"_s, &ce7004Printed)})}),
    });
    // Only the first instance becomes the global; the destructor clears it only for that instance.
    if (!Dm7004)
        Dm7004 = this;
}

TDm7004::~TDm7004()
{
    if (Dm7004 == this)
        Dm7004 = nullptr;
}

bool TDm7004::Filed() const { return ce7004FileIt->AsBoolean(); }
bool TDm7004::For1120H() const { return ce7004UseHOA->AsBoolean(); }
bool TDm7004::Printed() const { return ce7004Printed->AsBoolean(); }
bool TDm7004::ConsolidatedParent() const { return ce7004ConsolParent->AsBoolean(); }
bool TDm7004::Supplement() const { return ConsolidatedParent(); }

const QStringList& TDm7004::MemberColumns()
{
    static const QStringList columns = {u"Name"_s, u"EIN"_s,  u"Address"_s, u"City"_s,
                                        u"State"_s, u"Zip"_s, u"Country"_s};
    return columns;
}

QList<int> TDm7004::MemberRows() const { return RowsWithEntries(so7004Members, MemberColumns()); }

TPostalAddress TDm7004::MemberAddress(int row) const { return PostalAddressOfRow(so7004Members, row); }

QStringList TDm7004::MemberProblems() const
{
    QStringList problems;
    if (!Supplement())
        return problems;
    const QList<int> rows = MemberRows();
    if (rows.isEmpty())
        problems << u"Line 3 is checked but no member of the group is listed"_s;
    const auto blank = [this](int row, const QString& column) {
        return so7004Members->GetSchItem(row, column)->Text().trimmed().isEmpty();
    };
    for (int row : rows) {
        // Members are numbered by table row, not by place among the entered rows: with rows 0 and
        // 2 entered, the messages say Member 1 and Member 3.
        const QString member = u"Member %1"_s.arg(row + 1);
        if (blank(row, u"Name"_s))
            problems << member + u": the name is missing"_s;
        // Dashes are dropped before counting: "12-3456789" gives nine digits, while "12-345" gives
        // five and draws the nine-digit message.
        const QString ein = so7004Members->GetSchItem(row, u"EIN"_s)->Text().trimmed().remove(u'-');
        if (ein.isEmpty())
            problems << member + u": the EIN is missing"_s;
        else if (ein.size() != 9 || !std::all_of(ein.begin(), ein.end(), [](QChar c) { return c.isDigit(); }))
            problems << member + u": the EIN must have nine digits"_s;
        if (!MemberAddress(row).Complete())
            problems << member + u": the address is incomplete"_s;
    }
    return problems;
}

void TDm7004::Calc7004()
{
    // A tax of 21000 less payments of 5600 gives 15400; 1000 less 5600 is held at 0.
    TFigure balance = TFigure::Of(ce7004TentTax);
    balance.Subtract(ce7004Payments);
    SetFigure(ce7004BalDue, balance.NotBelowZero());
}

QString TDm7004::TaxDeposited() const { return Filed() ? ce7004BalDue->Text() : QString(); }

void TDm7004::Rollover()
{
    // The listed elements are the ones kept. The print record keeps none, so next year's figures
    // follow the return again.
    io7004->Rollover({ce7004UseHOA, ce7004ConsolParent});
    io7004->MarkModified();
    io7004Printed->Rollover(QStringList());
    io7004Printed->MarkModified();
}
