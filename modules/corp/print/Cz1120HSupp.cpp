// Form 1120-H's statements: its other income (line 7) and other deductions
// (line 15). Where the preparer listed the items on the 1120-H, the lists
// print; otherwise the Form 1120 items the lines were taken from, which
// stand in the 1120's own lists with the page's items before them.
#include "modules/corp/print/CzSidePrint.h"

#include "host/app/print/SuppPrinters.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcElement.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/corp/core/Dm1120H.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/Ret1120c.h"

using namespace Qt::StringLiterals;

namespace {

class TCz1120HSupp_Set final : public TObjSuppSchs {
public:
    TCz1120HSupp_Set() : TObjSuppSchs(1) {}
    void SetupScheduleDescription() override
    {
        TObjSuppSchs::SetupScheduleDescription();
        if (CurrentItem() == 0)
            SetScheduleDescription(u"Page 1, Line 7 - Other Income"_s);
        else if (CurrentItem() == 1)
            SetScheduleDescription(u"Page 1, Line 15 - Other Deductions"_s);
    }
};

class TPrintSupp1120H final : public TPrintSuppBase {
public:
    using TPrintSuppBase::TPrintSuppBase;
    void PrintAllPages() override;
    void SetFormInfo(TQoformInfo* info) override;
};

void TPrintSupp1120H::PrintAllPages()
{
    if (!DmCClc || !Dm1120H)
        return;
    const TDmCClc& c = *DmCClc;
    TDm1120H& h = *Dm1120H;
    TCz1120HSupp_Set set;
    QDate end = DmFed ? DmFed->GenInfo.FYEnd : QDate();
    if (!end.isValid())
        end = c.dtFYEnd.isValid() ? c.dtFYEnd : QDate(c.ReturnYear(), 12, 31);
    set.LeftColumn = 5;
    set.HeadingLines << c.cePg1Name->Text();
    if (!c.cePg1Name2->Text().trimmed().isEmpty())
        set.HeadingLines << c.cePg1Name2->Text();
    set.HeadingLines << c.cePg1EIN->Text() << u"Form 1120H - For Year Ended "_s + end.toString(u"MM/dd/yyyy"_s);

    const struct {
        TCalcSchedule* Own;
        TclcSimple* OwnCalc;
        TclcSimple* From1120;
        QString Items;
    } kinds[] = {
        {h.soHOAOthInc, h.csHOAOthInc, c.csINCOthInc, h.GetHOAOthInc()},
        {h.soHOAOthDed, h.csHOAOthDed, c.csDEDOthDed, h.GetHOAOthDed()},
    };
    for (int kind = 0; kind < 2; ++kind) {
        const auto& k = kinds[kind];
        if (k.Own->RowCount() > 0)
            set.SetupPrinting<TPrintSimple>(kind, new TSimpleParameters(k.OwnCalc));
        else
            set.SetupPrinting<TPrintSimpleExtra>(kind, new TSimpleExtraParameters(k.From1120, k.Items, 1, 0, 0));
    }
    set.PrintSch();
}

void TPrintSupp1120H::SetFormInfo(TQoformInfo* info)
{
    info->Kind = pkForm;
    info->Description = u"1120H Supp Sch-Pg "_s + QString::number(info->PrintIndex);
    info->OnGetLinkForm = [](TQoformInfo*) {
        TCDescriptors* forms = AReturn1120 ? AReturn1120->Forms() : nullptr;
        return forms ? forms->Input1120H : nullptr;
    };
}

}  // namespace

int PrintPrepareSupp1120H() { return TPrintSuppBase::PrintPrepare<TPrintSupp1120H>(); }
