#include "modules/exempt/print/Dgemailvelmo.h"

#include "host/app/print/PrintSetup.h"
#include "host/fedforms/Dm8868calc.h"
#include "host/fedforms/FederalForms.h"
#include "host/runtime/calc/CalcHelpers.h"
#include "host/runtime/forms/BoundControls.h"
#include "modules/exempt/core/DmNCalc.h"
#include "modules/exempt/module/MenuVelmo.h"
#include "modules/exempt/ubit/Dm990TCalc.h"

#include <QAction>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString VelmoEMail_Year() { return DmNClc ? QString::number(DmNClc->ReturnYear()) : QString(); }
QString VelmoEMail_Name() { return DmNClc ? DmNClc->ceGenName->Text() : QString(); }

// The return type and 990-EZ choice the dialog tests or saves a return as.
void SetReturnType(const QString& type, bool file990EZ)
{
    DmNClc->ceGenReturnType->SetText(type);
    DmNClc->ceFile990EZ->SetText(file990EZ ? u"Y"_s : QString());
    DmNClc->RecalcAll();
}

}  // namespace

// The 990-EZ is logged as the 990: the client gets one or the other.
TFmDgEMailVelmo::TFmDgEMailVelmo(QWidget* parent)
    : TFmDgEMailReturns(parent, {{u"990"_s, u"FD990"_s, u"990 Return"_s, u"990"_s, false},
                                 {u"990EZ"_s, u"FD990"_s, u"990-EZ Return"_s, u"990EZ"_s, false},
                                 {u"990T"_s, u"FD990T"_s, u"990-T Return"_s, u"990T"_s, false},
                                 {u"8868"_s, u"FD8868"_s, u"8868 Extension"_s, u"8868"_s, true}})
{
    setObjectName(u"TFmDgEMailVelmo"_s);
    cb990 = Box(0);
    cb990EZ = Box(1);
    cb990T = Box(2);
    cb8868 = Box(3);
    sb990 = ViewButton(0);
    sb990EZ = ViewButton(1);
    sb990T = ViewButton(2);
    sb8868 = ViewButton(3);
    SaveAsPDF = [](QObject* item, int) {
        TFmMenuVelmo* menu = FmMenu();
        return menu ? menu->SetupAndPrint(item, paSaveAsPDF) : QString();
    };
}

TFmDgEMailVelmo::~TFmDgEMailVelmo() = default;

void TFmDgEMailVelmo::QoDialogShow()
{
    ShowClientSettings();
    EnableCheckBoxes();
    for (int i = 0; i < BoxCount(); ++i)
        Box(i)->SetChecked(false);
    for (int i = 0; i < BoxCount(); ++i) {
        if (Box(i)->isEnabled()) {
            Box(i)->SetChecked(true);
            break;
        }
    }
    EnableButtons();
}

void TFmDgEMailVelmo::Choose990Or990EZ(qint64 ezRevenue, bool qualifiesForEZ, qint64 revenue990, bool& enable990,
                                       bool& enable990EZ)
{
    if (!(ezRevenue > 0 && qualifiesForEZ)) {
        enable990 = true;
        enable990EZ = false;
        return;
    }
    const qint64 margin = RoundIt(double(ezRevenue) * 0.05);
    if (revenue990 > 0 && revenue990 > ezRevenue + margin) {
        enable990 = true;
        enable990EZ = false;
    } else if (std::llabs(revenue990 - ezRevenue) < margin) {
        enable990 = true;
        enable990EZ = true;
    } else {
        enable990 = false;
        enable990EZ = true;
    }
}

void TFmDgEMailVelmo::EnableCheckBoxes()
{
    for (int i = 0; i < BoxCount(); ++i)
        Box(i)->setEnabled(false);
    if (!DmNClc)
        return;

    SetReturnType(u"990"_s, true);
    const qint64 ezRevenue = DmNClc->cePgZ1TotRev->AsAmount();
    // The 990-EZ test reads the figures of the 990-EZ just computed.
    const bool qualifies = DmNClc->QualifiesFor990EZ();
    SetReturnType(u"990"_s, false);
    bool enable990 = true;
    bool enable990EZ = false;
    Choose990Or990EZ(ezRevenue, qualifies, DmNClc->ceSumTotRevenue->AsAmount(), enable990, enable990EZ);
    cb990->setEnabled(enable990);
    cb990EZ->setEnabled(enable990EZ);

    SetReturnType(u"990T"_s, false);
    const bool hasFigures = Dm990T
        && (Dm990T->ceT1AllUnrelated->AsAmount() != 0 || Dm990T->ceT2SubTot->AsAmount() != 0
            || Dm990T->ceT2TotTax->AsAmount() != 0 || Dm990T->ceT2Payments->AsAmount() != 0);
    cb990T->setEnabled(hasFigures);

    // The 8868's rows are named by the form's year: "1" and "T1" before
    // 2023, "990" and "990T" from then on.
    const bool extension = Dm8868 && Dm8868->cs8868
        && (Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(QString()))
            || Dm8868->cs8868->FileIt(TDm8868::GetProgAndExtID(u"T"_s)));
    cb8868->setEnabled(extension);
}

QString TFmDgEMailVelmo::GetPDFFilename(const QString& formCode)
{
    return PDFFileName(VelmoEMail_Name(), formCode, VelmoEMail_Year());
}

QString TFmDgEMailVelmo::ReturnYear() const { return VelmoEMail_Year(); }

QString TFmDgEMailVelmo::ReturnName() const { return VelmoEMail_Name(); }

QObject* TFmDgEMailVelmo::SaveItem() { return FmMenu() ? FmMenu()->mnEMail : nullptr; }

void TFmDgEMailVelmo::BeforeSave(int index)
{
    if (index == 0)
        SetReturnType(u"990"_s, false);
    else if (index == 1)
        SetReturnType(u"990"_s, true);
    else if (index == 2)
        SetReturnType(u"990T"_s, DmNClc->ceFile990EZ->AsBoolean());
}

QString TFmDgEMailVelmo::SigningOfficerAddress() const
{
    return DmFed && DmFed->ceEFOfficerEMail ? DmFed->ceEFOfficerEMail->Text() : QString();
}

int ShowEMailVelmo(QWidget* owner)
{
    TFmDgEMailVelmo dialog(owner);
    return dialog.ShowModal();
}
