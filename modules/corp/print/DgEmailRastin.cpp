#include "modules/corp/print/DgEmailRastin.h"

#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm7004.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/corp/core/DmCCalc.h"
#include "modules/corp/module/CDescriptors.h"
#include "modules/corp/module/MenuRastin.h"

using namespace Qt::StringLiterals;

namespace {

QString CzEMail_Year() { return DmCClc ? QString::number(DmCClc->ReturnYear()) : QString(); }
QString CzEMail_Name() { return DmCClc ? DmCClc->cePg1Name->Text() : QString(); }

}  // namespace

TFmDgEMailRastin::TFmDgEMailRastin(QWidget* parent)
    : TFmDgEMailReturns(parent, {{u"1120"_s, u"FD1120"_s, u"1120 Return"_s, u"1120"_s, false},
                                 {u"1120-H"_s, u"FD1120H"_s, u"1120-H Return"_s, u"1120H"_s, false},
                                 {u"7004"_s, u"FD7004"_s, u"7004 Extension"_s, u"7004"_s, true}})
{
    setObjectName(u"TFmDgEMailRastin"_s);
    cb1120 = Box(0);
    cb1120H = Box(1);
    cb7004 = Box(2);
    sb1120 = ViewButton(0);
    sb1120H = ViewButton(1);
    sb7004 = ViewButton(2);
    SaveAsPDF = [](QObject* item, int) {
        TFmMenuRastin* menu = FmMenuRastin();
        return menu ? menu->SetupAndPrint(item, paSaveAsPDF) : QString();
    };
}

TFmDgEMailRastin::~TFmDgEMailRastin() = default;

void TFmDgEMailRastin::QoDialogShow()
{
    ShowClientSettings();
    cb1120->SetChecked(true);
    cb1120H->setEnabled(DmCClc && TCDescriptors::Print1120HGetInUse());
    cb7004->setEnabled(Dm7004 && Dm7004->Filed());
    EnableButtons();
}

QString TFmDgEMailRastin::GetPDFFilename(const QString& name)
{
    return PDFFileName(CzEMail_Name(), name, CzEMail_Year());
}

QString TFmDgEMailRastin::ReturnYear() const { return CzEMail_Year(); }

QString TFmDgEMailRastin::ReturnName() const { return CzEMail_Name(); }

QObject* TFmDgEMailRastin::SaveItem()
{
    if (TFmMenuRastin* menu = FmMenuRastin())
        if (QObject* item = menu->findChild<QObject*>(u"mnEMail"_s))
            return item;
    if (!FItem) {
        FItem = new QObject(this);
        FItem->setObjectName(u"mnEMail"_s);
    }
    return FItem;
}

QString TFmDgEMailRastin::SigningOfficerAddress() const
{
    return DmFed && DmFed->ceEFOfficerEMail ? DmFed->ceEFOfficerEMail->Text() : QString();
}

int ShowEMailRastin(QWidget* owner)
{
    TFmDgEMailRastin dialog(owner);
    return dialog.ShowModal();
}
