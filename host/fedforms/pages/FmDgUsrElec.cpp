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

    const auto box = [this](const QString& name, const QString& text, const QString& element) {
        auto* made = new TQoCheckBox(this);
        made->setObjectName(name);
        made->setText(text);
        made->SetCalcNm(u"DmFed."_s + element);
        return made;
    };
    // What an election covers, under its box.
    const auto field = [this](const QString& name, const QString& element, const QString& caption,
                              QLabel*& label) {
        auto* made = new TSEdit(this);
        made->setObjectName(name);
        made->SetCalcNm(u"DmFed."_s + element);
        made->SetMaxLength(400);
        made->SetDisplayWidth(60);
        label = new QLabel(caption, this);
        label->setBuddy(made);
        return made;
    };
    cbDeMinimis = box(u"cbDeMinimis"_s,
                      u"The taxpayer is making the de minimis safe harbor election under Treas. Reg. section "
                      u"1.263(a)-1(f)"_s,
                      u"ceElectDeMinimis"_s);
    cb179f = box(u"cb179f"_s,
                 u"The taxpayer elects under section 179(f) to treat qualified real property as section 179 "
                 u"property"_s,
                 u"ceElect179f"_s);
    QLabel* propertyLabel = nullptr;
    ed179fProperty = field(u"ed179fProperty"_s, u"ceElect179fProperty"_s,
                           u"&Qualified real property the election covers:"_s, propertyLabel);
    cbSmallTaxpayer = box(u"cbSmallTaxpayer"_s,
                          u"The taxpayer is making the safe harbor election for small taxpayers under Treas. Reg. "
                          u"section 1.263(a)-3(h)"_s,
                          u"ceElectSmallTaxpayer"_s);
    QLabel* buildingsLabel = nullptr;
    edSmallTaxpayerBuildings = field(u"edSmallTaxpayerBuildings"_s, u"ceElectSmallTaxpayerBuildings"_s,
                                     u"&Eligible building property the election is applied to:"_s, buildingsLabel);
    cbCapRepairs = box(u"cbCapRepairs"_s,
                       u"The taxpayer is making the election to capitalize repair and maintenance costs under "
                       u"Treas. Reg. section 1.263(a)-3(n)"_s,
                       u"ceElectCapRepairs"_s);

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
