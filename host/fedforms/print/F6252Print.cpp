// Form 6252: one form per installment sale of the module's list, with the
// sale's income of the year as it goes on: the ordinary income under the
// recapture rules to Form 4797 and the rest to Schedule D or Form 4797;
// the page prints them where Part II of the form figures them.
#include "host/fedforms/print/F6252Print.h"

#include "host/fedforms/Dm6252.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/LineMath.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int F6252_PriceLineYear = 2024;

enum : int {
    F6252_Line1 = 1,
    F6252_Line2a,
    F6252_Line2b,
    F6252_Line3,
    F6252_Line24,
    F6252_Line25,
    F6252_Line26,
    F6252_To4797LT,
    F6252_ToSchDLT,
    F6252_ToSchDST,
    F6252_Line4
};

// The form of 2024 asks on line 4 whether the total selling price can be
// determined by the close of the year of sale; the earlier forms reserve
// the line.
class TFmz6252 final : public TFmzPage {
public:
    TFmz6252(QWidget* parent, int layoutYear)
        : TFmzPage(parent, u"6252"_s, layoutYear, u"Form 6252"_s, u"Installment Sale Income"_s, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Text(u"1"_s, u"Description of property"_s, Slot(F6252_Line1), 40);
        l.Text(u"2a"_s, u"Date acquired (mm/dd/yyyy)"_s, Slot(F6252_Line2a), 10);
        l.Text(u"2b"_s, u"Date sold (mm/dd/yyyy)"_s, Slot(F6252_Line2b), 10);
        l.Text(u"3"_s, u"Was the property sold to a related party?"_s, Slot(F6252_Line3), 3);
        if (layoutYear >= F6252_PriceLineYear)
            l.Text(u"4"_s,
                   u"Can the total selling price be determined by the close of the tax year in which such sale or "
                   u"other disposition occurs?"_s,
                   Slot(F6252_Line4), 3);
        l.Part(u"Part II"_s, u"Installment Sale Income"_s);
        l.Columns(1);
        l.Amount(u"24"_s, u"Installment sale income: the gain recognized this year"_s, Slot(F6252_Line24));
        l.Amount(u"25"_s, u"Enter the part of line 24 that is ordinary income under the recapture rules "
                          u"(Form 4797, line 15)"_s,
                 Slot(F6252_Line25));
        l.Amount(u"26"_s, u"Subtract line 25 from line 24. Enter here and on Schedule D or Form 4797"_s,
                 Slot(F6252_Line26));
        l.Columns({u"Of line 26"_s});
        l.Amount(QString(), u"Section 1231 gain to Form 4797, line 4"_s, Slot(F6252_To4797LT));
        l.Amount(QString(), u"Long-term capital gain to Schedule D"_s, Slot(F6252_ToSchDLT));
        l.Amount(QString(), u"Short-term capital gain to Schedule D"_s, Slot(F6252_ToSchDST));
        BoldAll();
    }
};

const TFedPrintClass F6252_Class(u"TFmz6252",
                                 [](QWidget* parent) -> QWidget* { return new TFmz6252(parent, 2020); });
const TFedPrintClass F6252_Class24(u"TFmz6252_24", [](QWidget* parent) -> QWidget* {
    return new TFmz6252(parent, F6252_PriceLineYear);
});

// The sale a page prints: its row of the list; a page whose sale was
// deleted must not go out blank as if the client had reported nothing.
int F6252_RowOf(const TQoformInfo* sender, const TCalcSchedule* sales)
{
    const int row = sender ? sender->PageParam : 0;
    if (!sales || row < 0 || row >= sales->RowCount())
        throw Exception(u"The installment sale printed on \"%1\" is no longer in the client's list"_s.arg(
            sender ? sender->Description : u"Form 6252"_s));
    return row;
}

void F6252_Print(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    if (!Dm6252 || Dm6252->SaleRows().isEmpty())
        return;  // the blank form
    TCalcSchedule* sales = Dm6252->so6252;
    const int row = F6252_RowOf(sender, sales);
    const auto cell = [&](const QString& column) { return sales->GetSchItem(row, column); };
    PutSlot(F6252_Line1, cell(u"Desc"_s)->Text().trimmed());
    PutSlot(F6252_Line2a, cell(u"DateAcq"_s)->Text().trimmed());
    PutSlot(F6252_Line2b, cell(u"Sold"_s)->Text().trimmed());
    if (const QString related = cell(u"Related"_s)->Text().trimmed(); !related.isEmpty())
        PutSlot(F6252_Line3, BooleanOf(related) ? u"Yes"_s : u"No"_s);
    if (const QString fixed = cell(u"PriceFixed"_s)->Text().trimmed();
        !fixed.isEmpty() && TFmzPage::ReturnYear() >= F6252_PriceLineYear)
        PutSlot(F6252_Line4, BooleanOf(fixed) ? u"Yes"_s : u"No"_s);
    PutAmount(F6252_Line25, cell(u"To4797ST"_s));
    PutAmount(F6252_To4797LT, cell(u"To4797LT"_s));
    PutAmount(F6252_ToSchDLT, cell(u"ToSchDLT"_s));
    PutAmount(F6252_ToSchDST, cell(u"ToSchDST"_s));
    // Line 26 goes on to Schedule D or Form 4797; line 24 is it with the
    // ordinary income of line 25.
    TFigure line26;
    for (const QString& column : {u"To4797LT"_s, u"ToSchDLT"_s, u"ToSchDST"_s})
        line26.Add(cell(column));
    TFigure line24 = line26;
    line24.Add(cell(u"To4797ST"_s));
    PutSlot(F6252_Line26, line26.Text());
    PutSlot(F6252_Line24, line24.Text());
}

TQoformInfo* F6252_Link(TQoformInfo*)
{
    return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input6252) : nullptr;
}

}  // namespace

void PrintPrepare6252(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    // One form per sale, each page's PageParam its row, so that the list's
    // page finds the form of its current sale; the blank form only when
    // every form prints.
    const int sales = Dm6252 && !Dm6252->SaleRows().isEmpty() ? Dm6252->so6252->RowCount() : 0;
    if (!Dm6252 || (sales == 0 && !all))
        return;
    const QString page = TFmzPage::ReturnYear() >= F6252_PriceLineYear ? u"TFmz6252_24"_s : u"TFmz6252"_s;
    AddListPages(sales, 1, u"Form 6252"_s, u"Installment Sale Income"_s, page, &F6252_Print,
                 linkForm ? linkForm : std::function<TQoformInfo*(TQoformInfo*)>(&F6252_Link));
}
