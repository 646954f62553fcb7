#include "modules/corp/pages/CorpPageDefs.h"

#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/calc/Calculator.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/util/Exceptions.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"

#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Form 8827, the credit for prior year minimum tax, under the class name the
// module has always given it: the federal form's page of lines.
const TRastinClass RegisteredFm8827_19(u"TFm8827_19", [](QWidget* parent) -> QWidget* {
    const TFedFormPage* form = FindFedFormPage(u"8827"_s);
    return form ? new TFmFedForm(*form, parent) : nullptr;
});

}  // namespace

namespace {

// The caption the preparer knows an edit by: its label's, else its own name.
QString CorpFieldName(const TSEdit* edit)
{
    QString caption = edit->accessibleName();
    if (const QWidget* window = edit->window())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == edit && !label->text().trimmed().isEmpty()) {
                caption = label->text();
                break;
            }
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.isEmpty() ? edit->objectName() : u"\"%1\""_s.arg(caption);
}

}  // namespace

void LimitCorpAmounts(QWidget* page)
{
    if (!page)
        return;
    for (TSEdit* edit : page->findChildren<TSEdit*>()) {
        if (edit->FieldType != ftInteger)
            continue;
        edit->OnExit = [then = std::move(edit->OnExit)](TSEdit* e) {
            const QString entry = e->EntryText();
            // Only what is typed now: a figure stored before is never a reason to stop the preparer.
            if (e->EntryPending() && !e->isReadOnly() && std::count_if(entry.begin(), entry.end(), [](QChar c) { return c.isDigit(); }) > kCorpAmountDigits)
                throw EInvalidEntry(u"The amount in %1 has more than %2 digits - Try again"_s.arg(CorpFieldName(e))
                                        .arg(kCorpAmountDigits));
            if (then)
                then(e);
        };
    }
}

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
    // The side list marks page 1, whose lines lead to these pages.
    page->OnGetLinkForm = [](TQoformInfo*) {
        return AReturn1120 && AReturn1120->Forms() ? AReturn1120->Forms()->InputPg1 : nullptr;
    };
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
