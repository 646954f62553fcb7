#include "modules/corp/pages/CorpPageDefs.h"

#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/PageForm.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

using namespace Qt::StringLiterals;

namespace {

// Form 8827, the credit for prior year minimum tax, under the class name the
// module has always given it: the federal form's page of lines.
const TRastinClass RegisteredFm8827_19(u"TFm8827_19", [](QWidget* parent) -> QWidget* {
    const TFedFormPage* form = FindFedFormPage(u"8827"_s);
    return form ? new TFmFedForm(*form, parent) : nullptr;
});

}  // namespace

void RecalcCorpReturn()
{
    if (!DmCClc)
        return;
    DmCClc->RecalcAll();
    if (AReturn1120)
        AReturn1120->RedoFormsMenuWhenPagesChange();
}

TQoformInfo* CorpDetailPage(const QString& pageClass, const QString& description)
{
    if (!AReturn1120 || !AReturn1120->Forms())
        return nullptr;
    QObject* owner = AReturn1120->Forms();
    const QString name = u"Detail_"_s + pageClass;
    if (auto* known = owner->findChild<TQoformInfo*>(name, Qt::FindDirectChildrenOnly))
        return known;
    auto* page = new TQoformInfo(owner);
    page->setObjectName(name);
    page->Kind = pkSchedule;
    page->Description = description;
    page->Hint = description;
    page->PageForm = pageClass;
    AReturn1120->AddPageDescriptor(page);
    return page;
}

void ShowCorpList(TParvenForm* page, const QString& caption, const QString& dialogClass, TclcSchedule* calculator,
                  TSEdit* edit)
{
    if (!DmCClc || !calculator)
        return;
    TGridDialog dialog(page);
    dialog.SetCaption(caption);
    dialog.SetDialogClass(dialogClass);
    dialog.SetEdit(edit);
    dialog.SetDataModule(DmCClc);
    dialog.SetRecalc([](QObject* sender) { DmCClc->CalculateAllSchedules(sender); });
    dialog.ShowGridDialog(calculator);
    if (TCalcSchedule* table = calculator->Table())
        table->Pack();
    page->RaiseRecalculate(page);
}
