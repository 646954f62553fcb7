#include "host/fedforms/pages/FmDgUsrElec.h"

#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/BoundControls.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/util/Exceptions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFmDgUsrElec::TFmDgUsrElec(QWidget* parent) : TQoDialog(parent)
{
    setObjectName(u"FmDgUsrElec"_s);
    setWindowTitle(u"Common Elections"_s);

    cbDeMinimis = new TQoCheckBox(this);
    cbDeMinimis->setObjectName(u"cbDeMinimis"_s);
    cbDeMinimis->setText(u"The taxpayer is making the de minimis safe harbor election under Treas. Reg. "
                         u"section 1.263(a)-1(f)"_s);
    cbDeMinimis->SetCalcNm(u"DmFed.ceElectDeMinimis"_s);

    cb179f = new TQoCheckBox(this);
    cb179f->setObjectName(u"cb179f"_s);
    cb179f->setText(u"The taxpayer elects under section 179(f) to treat qualified real property as section "
                    u"179 property"_s);
    cb179f->SetCalcNm(u"DmFed.ceElect179f"_s);
    ed179fProperty = new TSEdit(this);
    ed179fProperty->setObjectName(u"ed179fProperty"_s);
    ed179fProperty->SetCalcNm(u"DmFed.ceElect179fProperty"_s);
    ed179fProperty->SetMaxLength(400);
    ed179fProperty->SetDisplayWidth(60);
    auto* propertyLabel = new QLabel(u"&Qualified real property the election covers:"_s, this);
    propertyLabel->setBuddy(ed179fProperty);

    cbSmallTaxpayer = new TQoCheckBox(this);
    cbSmallTaxpayer->setObjectName(u"cbSmallTaxpayer"_s);
    cbSmallTaxpayer->setText(u"The taxpayer is making the safe harbor election for small taxpayers under Treas. "
                             u"Reg. section 1.263(a)-3(h)"_s);
    cbSmallTaxpayer->SetCalcNm(u"DmFed.ceElectSmallTaxpayer"_s);
    edSmallTaxpayerBuildings = new TSEdit(this);
    edSmallTaxpayerBuildings->setObjectName(u"edSmallTaxpayerBuildings"_s);
    edSmallTaxpayerBuildings->SetCalcNm(u"DmFed.ceElectSmallTaxpayerBuildings"_s);
    edSmallTaxpayerBuildings->SetMaxLength(400);
    edSmallTaxpayerBuildings->SetDisplayWidth(60);
    auto* buildingsLabel = new QLabel(u"&Eligible building property the election is applied to:"_s, this);
    buildingsLabel->setBuddy(edSmallTaxpayerBuildings);

    cbCapRepairs = new TQoCheckBox(this);
    cbCapRepairs->setObjectName(u"cbCapRepairs"_s);
    cbCapRepairs->setText(u"The taxpayer is making the election to capitalize repair and maintenance costs under "
                          u"Treas. Reg. section 1.263(a)-3(n)"_s);
    cbCapRepairs->SetCalcNm(u"DmFed.ceElectCapRepairs"_s);

    bbOK = new QPushButton(u"OK"_s, this);
    bbOK->setObjectName(u"bbOK"_s);
    bbCancel = new QPushButton(u"Cancel"_s, this);
    bbCancel->setObjectName(u"bbCancel"_s);

    const auto indented = [this](QLabel* label, QWidget* field) {
        auto* under = new QVBoxLayout;
        under->setContentsMargins(fontMetrics().averageCharWidth() * 4, 0, 0, 0);
        under->addWidget(label);
        under->addWidget(field);
        return under;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbDeMinimis);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(cb179f);
    layout->addLayout(indented(propertyLabel, ed179fProperty));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(cbSmallTaxpayer);
    layout->addLayout(indented(buildingsLabel, edSmallTaxpayerBuildings));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(cbCapRepairs);
    layout->addStretch();
    layout->addLayout(buttons);

    // However the box changes (a click, Cancel putting it back), the field follows it.
    connect(cb179f, &QCheckBox::toggled, this, [this] { ShowState(); });
    connect(cbSmallTaxpayer, &QCheckBox::toggled, this, [this] { ShowState(); });
    connect(bbOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

void TFmDgUsrElec::QoDialogCreate()
{
    if (!DmFed)
        throw Exception(u"Common elections need the federal forms, which are not loaded"_s);
    TQoDialog::QoDialogCreate();
    ShowState();
}

void TFmDgUsrElec::QoDialogCloseQuery(bool& canClose)
{
    TQoDialog::QoDialogCloseQuery(canClose);
    if (!canClose || ResultByte() != 2)
        return;
    // An election must say which property it covers: its statement lists it.
    if (cb179f->isChecked() && ed179fProperty->text().trimmed().isEmpty()) {
        ed179fProperty->setFocus(Qt::OtherFocusReason);
        throw EInvalidEntry(u"Qualified real property the election covers: name the property the section 179(f) "
                            u"election is made for"_s);
    }
    if (cbSmallTaxpayer->isChecked() && edSmallTaxpayerBuildings->text().trimmed().isEmpty()) {
        edSmallTaxpayerBuildings->setFocus(Qt::OtherFocusReason);
        throw EInvalidEntry(u"Eligible building property the election is applied to: describe each building the "
                            u"small taxpayers' safe harbor election is made for"_s);
    }
}

void TFmDgUsrElec::ShowState()
{
    // The property belongs to the election: it is asked for once the election is made.
    ed179fProperty->setEnabled(cb179f->isChecked());
    edSmallTaxpayerBuildings->setEnabled(cbSmallTaxpayer->isChecked());
}

void RegisterUsrElecDialog()
{
    RegisterClass(TFmDgUsrElec::ClassName(), [](QWidget* parent) -> QWidget* { return new TFmDgUsrElec(parent); });
}

void UnRegisterUsrElecDialog() { UnRegisterClass(TFmDgUsrElec::ClassName()); }
