/*
 * A modal choice of a Form 1118's category of income, its sanctioned or treaty country and whether
 * taxes are paid or accrued, all bound to Dm1118's current-category elements. On show, the
 * elements' values are saved and, when recIndex is negative, cleared. The country box is enabled
 * only for categories NeedsCatCountry accepts. On OK, the close query refuses a missing category
 * or country and reports a category already on another so1118 row. On close, any result but 2 puts
 * the saved values back.
 */
#include "modules/foreign/Dg1118Category.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/U1118Frame.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

// All category boxes are bound to this element, and each box's Checked code is the value it stands
// for.
const QString kCategoryElement = u"Dm1118.ce1118CurrCategory"_s;

}  // namespace

TFmDg1118Category::TFmDg1118Category(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118Category"_s);
    setWindowTitle(u"Form 1118 - Category of Income"_s);
    HelpContext = 21099;
    const auto category = [this](const QString& code, const QString& caption) {
        // The control name drops the code's spaces, so "RBT GEN" becomes cbRBTGEN. Each click
        // re-runs CategoryClick to enable or disable the country.
        return Check(u"cb"_s + QString(code).remove(u' '), kCategoryElement, caption)
            .Checked(code)
            .Group(u"Category"_s)
            .NoClear()
            .Click([this](TQoCheckBox*) { CategoryClick(); });
    };
    const auto basis = [](const QString& word) {
        return Check(u"cb"_s + word, u"Dm1118.ce1118CurrPaidOrAccrued"_s, word)
            .Checked(word)
            .Group(u"PaidOrAccrued"_s)
            .NoClear();
    };
    BuildPage(this, Page(QString(), {
        Section(u"Category of Income"_s, {
            Row({category(u"951A"_s, u"Section 951A Income"_s)}),
            Row({category(u"FB"_s, u"Foreign branch income"_s)}),
            Row({category(u"PAS"_s, u"Passive category income"_s)}),
            Row({category(u"GEN"_s, u"General category income"_s)}),
            Row({category(u"901j"_s, u"Section 901(j) income"_s)}),
        }),
        Section(u"U.S. Source Income resourced by treaty as Foreign Income"_s, {
            Row({category(u"RBT 951A"_s, u"Section 951A Income"_s)}),
            Row({category(u"RBT FB"_s, u"Foreign branch income"_s)}),
            Row({category(u"RBT PAS"_s, u"Passive Category Income"_s)}),
            Row({category(u"RBT GEN"_s, u"General Category Income"_s)}),
        }),
        Section(QString(), {
            Row(u"Sanctioned/Treaty Country:"_s,
                {Combo(u"cbCountry"_s, u"Dm1118.ce1118CurrCountry"_s, CountryCodes()).Mapped().To(&cbCountry)}),
        }),
        Section(u"Credit is claimed for taxes"_s, {
            Row({basis(u"Paid"_s), basis(u"Accrued"_s)}),
        }),
        Section(QString(), {
            Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
                 Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); })}),
        }),
    }));
}

TFmDg1118Category::~TFmDg1118Category() = default;

void TFmDg1118Category::QoDialogShow()
{
    OldCategory = Dm1118->ce1118CurrCategory->Text();
    OldTreatyCountry = Dm1118->ce1118CurrCountry->Text();
    OldPaidOrAccrued = Dm1118->ce1118CurrPaidOrAccrued->Text();
    // A negative recIndex means a record is being added, so it starts blank; when editing, the
    // current values stay shown.
    if (recIndex < 0) {
        Dm1118->ce1118CurrCategory->SetText(QString());
        Dm1118->ce1118CurrCountry->SetText(QString());
        Dm1118->ce1118CurrPaidOrAccrued->SetText(QString());
    }
    ForceUpdate();
    CategoryClick();
}

void TFmDg1118Category::CategoryClick()
{
    EnableControl(cbCountry, Dm1118->NeedsCatCountry(Dm1118->ce1118CurrCategory->Text()));
}

void TFmDg1118Category::QoDialogCloseQuery(bool& canClose)
{
    TQoDialog::QoDialogCloseQuery(canClose);
    // The checks run only when the base allows closing and the result is 2.
    if (!canClose || ResultByte() != 2)
        return;
    const QString category = Dm1118->ce1118CurrCategory->Text();
    const QString country = Dm1118->ce1118CurrCountry->Text();
    const bool needsCountry = Dm1118->NeedsCatCountry(category);
    // A refusal keeps the dialog open and sets result 0, so closing later without OK restores the
    // saved values.
    const auto refuse = [&](const QString& message) {
        canClose = false;
        SetResultByte(0);
        F1118::Inform(message);
    };
    if (category.isEmpty())
        return refuse(u"No category selected. Please select a category"_s);
    if (needsCountry && country.trimmed().isEmpty())
        return refuse(u"A sanctioned/treaty country is required when using this category."_s);
    TCalcSchedule* forms = Dm1118->so1118;
    for (int row = 0; row < forms->RowCount(); ++row) {
        // The record being edited is skipped, so keeping its own category is not a duplicate. For
        // country categories, the same category under another country is also allowed.
        if (row == recIndex || forms->GetSchItem(row, u"Category")->Text() != category)
            continue;
        if (needsCountry && forms->GetSchItem(row, u"CategoryCountry")->Text() != country)
            continue;
        QString message = recIndex < 0 ? u"You are trying to add a category of income ("_s
                                       : u"You are trying to change the current record to a category of income ("_s;
        message += category + u")"_s;
        if (needsCountry)
            message += u" and Sanctioned/Treaty country ("_s + country + u")"_s;
        // A duplicate leaves canClose true with result 1. The dialog closes and reports the clash,
        // and since the result is not 2, QoDialogClose restores the old values, undoing the add or
        // change.
        SetResultByte(1);
        F1118::Inform(message + u" that already exists. Canceling add"_s);
        return;
    }
}

void TFmDg1118Category::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    if (ResultByte() == 2)
        return;
    // Cancel and the duplicate case both reach here with a result other than 2.
    Dm1118->ce1118CurrCategory->SetText(OldCategory);
    Dm1118->ce1118CurrCountry->SetText(OldTreatyCountry);
    Dm1118->ce1118CurrPaidOrAccrued->SetText(OldPaidOrAccrued);
}
