// Schedule A (Form 8936): one schedule per vehicle of the module's list,
// each page's PageParam the vehicle's place among the vehicles listed.
#include "host/fedforms/print/F8936SchAPrint.h"

#include "host/fedforms/Dm8936.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/print/CreditFormsPrint.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/print/PrintLayout.h"
#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {

const QString F8936SchA_Title = u"Clean Vehicle Credit Amount"_s;

// A column's print slot: its place in the list's columns, from 1.
int F8936SchA_Slot(const QString& column)
{
    return int(FedRecords::ListColumnNames(TDm8936::VehicleColumns()).indexOf(column)) + 1;
}

class TFmz8936SchA final : public TFmzPage {
public:
    explicit TFmz8936SchA(QWidget* parent = nullptr)
        : TFmzPage(parent, u"8936 SchA"_s, 2023, u"Schedule A (Form 8936)"_s, F8936SchA_Title, u"Page 1"_s)
    {
        TPrintLayout l(*this);
        NameAndEIN(l);
        l.Note(u"Complete a separate Schedule A for each clean vehicle placed in service during the tax year."_s);
        int part = 0;
        const std::pair<int, const char16_t*> parts[] = {
            {1, u"Vehicle Details"},
            {2, u"Credit Amount for Business/Investment Use Part of New Clean Vehicle"},
            {5, u"Credit Amount for Qualified Commercial Clean Vehicle"}};
        for (const TListColumn& c : TDm8936::VehicleColumns()) {
            if (c.Part != part) {
                part = c.Part;
                for (const auto& [number, title] : parts)
                    if (number == part)
                        l.Part(number == 1 ? u"Part I"_s : number == 2 ? u"Part II"_s : u"Part V"_s,
                               QString::fromUtf16(title));
                if (part != 1)
                    l.Columns(1);
            }
            const QString slot = Slot(F8936SchA_Slot(c.Name));
            switch (c.Kind) {
            case TListColumn::lcAmount:
                l.Amount(c.Line, c.Caption, slot);
                break;
            case TListColumn::lcNumber:
                l.Number(c.Line, c.Caption, slot);
                break;
            case TListColumn::lcYesNo:
            case TListColumn::lcBox:
                l.Text(c.Line, c.Caption, slot, 3);
                break;
            case TListColumn::lcPercent:
                l.Text(c.Line, c.Caption, slot, 8);
                break;
            case TListColumn::lcText:
            case TListColumn::lcDate:
                l.Text(c.Line, c.Caption, slot, c.Name == u"VIN"_s ? 17 : 20);
                break;
            }
        }
        BoldAll();
    }
};

const TFedPrintClass F8936SchA_Class(u"TFmz8936SchA", [](QWidget* parent) -> QWidget* {
    return new TFmz8936SchA(parent);
});

void F8936SchA_Print(TQoformInfo* sender)
{
    ClearFedPrintSlots();
    const QList<int> rows = Dm8936 ? Dm8936->VehicleRows() : QList<int>();
    if (rows.isEmpty())
        return;  // the blank schedule
    // A page whose vehicle was deleted must not go out blank as if the client had reported nothing.
    const int n = sender ? sender->PageParam : 0;
    if (n < 0 || n >= rows.size())
        throw Exception(u"The vehicle printed on \"%1\" is no longer in the client's list"_s.arg(
            sender ? sender->Description : u"Form 8936 Sch A"_s));
    TCalcSchedule* vehicles = Dm8936->so8936Veh;
    for (const TListColumn& c : TDm8936::VehicleColumns()) {
        const ICalcElement* cell = vehicles->GetSchItem(rows[n], c.Name);
        const QString text = cell->Text().trimmed();
        if (c.Kind == TListColumn::lcAmount)
            PutAmount(F8936SchA_Slot(c.Name), cell);
        else if (c.Kind == TListColumn::lcYesNo && !text.isEmpty())
            PutSlot(F8936SchA_Slot(c.Name), BooleanOf(text) ? u"Yes"_s : u"No"_s);
        else if (c.Kind == TListColumn::lcPercent && !text.isEmpty())
            PutSlot(F8936SchA_Slot(c.Name), text.endsWith(u'%') ? text : text + u'%');
        else
            PutSlot(F8936SchA_Slot(c.Name), text);
    }
}

}  // namespace

void PrintPrepare8936SchA(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm)
{
    if (TFmzPage::ReturnYear() < 2023 || !Dm8936)
        return;
    const qsizetype vehicles = Dm8936->VehicleRows().size();
    if (vehicles == 0 && !all)
        return;
    AddListPages(int(vehicles), 1, u"Form 8936 Sch A"_s, F8936SchA_Title, u"TFmz8936SchA"_s, &F8936SchA_Print,
                 linkForm ? linkForm : [](TQoformInfo*) -> TQoformInfo* {
                     return DmFed ? dynamic_cast<TQoformInfo*>(DmFed->FormInfos.Input8936) : nullptr;
                 });
}
