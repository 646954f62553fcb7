#include "modules/foreign/f1118/Dg1118Category.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/CategoryChoice.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

namespace {

const QString kCategoryElement = u"Dm1118.ce1118CurrCategory"_s;

}  // namespace

TFmDg1118Category::TFmDg1118Category(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDg1118Category"_s);
    setWindowTitle(u"Form 1118 - Category of Income"_s);
    HelpContext = 21099;
    const auto category = [this](const QString& code, const QString& caption) {
        return Check(CategoryChoice::BoxName(code), kCategoryElement, caption)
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
    std::vector<TSectionDef> sections = CategoryChoice::Sections(category);
    sections.push_back(Section(QString(), {
        Row(u"Sanctioned/Treaty Country:"_s,
            {Combo(u"cbCountry"_s, u"Dm1118.ce1118CurrCountry"_s, CountryCodes()).Mapped().To(&cbCountry)}),
    }));
    sections.push_back(Section(u"Credit is claimed for taxes"_s, {
        Row({basis(u"Paid"_s), basis(u"Accrued"_s)}),
    }));
    sections.push_back(Section(QString(), {
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); })}),
    }));
    BuildPage(this, Page(QString(), std::move(sections)));
}

TFmDg1118Category::~TFmDg1118Category() = default;

void TFmDg1118Category::QoDialogShow()
{
    OldCategory = Dm1118->ce1118CurrCategory->Text();
    OldTreatyCountry = Dm1118->ce1118CurrCountry->Text();
    OldPaidOrAccrued = Dm1118->ce1118CurrPaidOrAccrued->Text();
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
    CategoryChoice::CheckClose(*this, canClose, Dm1118->ce1118CurrCategory->Text(), Dm1118->ce1118CurrCountry->Text(),
                               Dm1118->so1118, recIndex);
}

void TFmDg1118Category::QoDialogClose()
{
    TQoDialog::QoDialogClose();
    if (ResultByte() == 2)
        return;
    Dm1118->ce1118CurrCategory->SetText(OldCategory);
    Dm1118->ce1118CurrCountry->SetText(OldTreatyCountry);
    Dm1118->ce1118CurrPaidOrAccrued->SetText(OldPaidOrAccrued);
}
