/*
 * Builds a dialog that picks one category of income and, where Dm1118 says the category needs one,
 * a sanctioned or treaty country. The page is laid out from section definitions. After the build,
 * every check box except the two disabled credit-basis boxes joins the category group, and those
 * boxes act as one choice. On show, the choice is loaded from row recIndex of the K-2 category
 * table. Clicks and combo picks update ThisCategory and ThisCountry only. The close query passes
 * them, with the table and recIndex, to CategoryChoice::CheckClose.
 */
#include "modules/foreign/k2/DgK2Category.h"
#include "host/app/Help.h"

#include "host/fedforms/Dm1118calc.h"
#include "host/fedforms/Dmschk2calc.h"
#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/PageDef.h"
#include "host/runtime/util/StateCodes.h"
#include "modules/foreign/common/CategoryChoice.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;
using namespace PageDef;

TFmDgK2Category::TFmDgK2Category(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"TFmDgK2Category"_s);
    setWindowTitle(u"Schedule K-2 - Category of Income"_s);
    HelpContext = 21099;
    // The boxes answer one question but hold no element: the choice lives
    // in ThisCategory until the opener writes it.
    const auto category = [this](const QString& code, const QString& caption) {
        // Each box's checked value is its category code, and each click goes through
        // cbCategoryClick, which enforces the single choice.
        return Check(CategoryChoice::BoxName(code), QString(), caption)
            .Checked(code)
            .Click([this](TQoCheckBox* box) { cbCategoryClick(box); });
    };
    // The credit-basis boxes are named "cbPaid" and "cbAccrued", and are built disabled.
    const auto basis = [](const QString& word) { return Check(u"cb"_s + word, QString(), word).Checked(word).Disabled(); };
    std::vector<TSectionDef> sections = CategoryChoice::Sections(category);
    sections.push_back(Section(QString(), {
        Row(u"Sanctioned/Treaty Country:"_s, {Combo(u"cmTreaty"_s, QString(), CountryCodes()).Mapped().To(&cmTreaty)}),
    }));
    sections.push_back(Section(u"Credit is claimed for taxes"_s, {
        Row({basis(u"Paid"_s), basis(u"Accrued"_s)}),
    }).Named(u"lbCredit"_s));
    sections.push_back(Section(QString(), {
        Row({Button(u"bbOK"_s, u"&OK"_s).Pressed([this](QAbstractButton*) { OkClick(); }),
             Button(u"bbCancel"_s, u"&Cancel"_s).Pressed([this](QAbstractButton*) { CancelClick(); }),
             Button(u"bbHelp"_s, u"Help"_s).Pressed([this](QAbstractButton*) { ShowHelpFor(this); })}),
    }));
    BuildPage(this, Page(QString(), std::move(sections)));
    // Must follow BuildPage, since the boxes exist only once the page is built.
    for (TQoCheckBox* box : findChildren<TQoCheckBox*>())
        if (box != findChild<TQoCheckBox*>(u"cbPaid"_s) && box != findChild<TQoCheckBox*>(u"cbAccrued"_s))
            FCategoryBoxes.append(box);
    if (QWidget* credit = findChild<QWidget*>(u"lbCredit"_s))
        credit->setEnabled(false);
    // The box holds no element, so the pick itself is what counts: by the
    // mouse or by the keys.
    QObject::connect(cmTreaty, &QComboBox::activated, this, [this] { cmTreatyCloseUp(); });
    // No country shown, and the combo stays disabled until a chosen category calls for one.
    cmTreaty->setCurrentIndex(-1);
    EnableControl(cmTreaty, false);
}

TFmDgK2Category::~TFmDgK2Category() = default;

void TFmDgK2Category::QoDialogShow()
{
    // Cleared first, so that a new row (recIndex -1) opens with nothing chosen.
    ThisCategory.clear();
    ThisCountry.clear();
    if (recIndex < 0)
        return;
    TCalcSchedule* categories = DmSchK2->soK2Categories;
    const QString category = categories->GetSchItem(recIndex, u"Category")->Text();
    const QString country = categories->GetSchItem(recIndex, u"CategoryCountry")->Text();
    // The stored category is applied as if clicked, which also sets ThisCategory and enables the
    // combo; a code matching no box leaves ThisCategory empty.
    for (TQoCheckBox* box : FCategoryBoxes)
        if (box->CheckedValue == category)
            cbCategoryClick(box);
    // Kept from the row even when no combo item matches it.
    ThisCountry = country;
    cmTreaty->setCurrentIndex(-1);
    // Each index is tried until its value equals the stored country. setCurrentIndex does not emit
    // activated, so cmTreatyCloseUp is not triggered while searching.
    for (int item = 0; item < cmTreaty->count(); ++item) {
        cmTreaty->setCurrentIndex(item);
        if (cmTreaty->Value() == country)
            return;
    }
    cmTreaty->setCurrentIndex(-1);
}

void TFmDgK2Category::cbCategoryClick(TQoCheckBox* box)
{
    // One category at a time; clicking the chosen one keeps it chosen.
    for (TQoCheckBox* other : FCategoryBoxes)
        other->setChecked(other == box);
    ThisCategory = box->CheckedValue;
    // The combo follows the chosen category: enabled only when Dm1118 says that category takes a
    // country.
    EnableControl(cmTreaty, Dm1118->NeedsCatCountry(ThisCategory));
}

void TFmDgK2Category::cmTreatyCloseUp()
{
    const QString code = cmTreaty->Value().trimmed();
    // Only a two-character code replaces the country; anything else keeps the previous one.
    if (code.size() == 2)
        ThisCountry = code;
}

void TFmDgK2Category::QoDialogCloseQuery(bool& canClose)
{
    TQoDialog::QoDialogCloseQuery(canClose);
    // The base decides first; CheckClose then sees the chosen values and may change canClose.
    CategoryChoice::CheckClose(*this, canClose, ThisCategory, ThisCountry, DmSchK2->soK2Categories, recIndex);
}

void TFmDgK2Category::QoDialogClose() { TQoDialog::QoDialogClose(); }
