#include "host/webservice/WsEFileInfo.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/util/Exceptions.h"

#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

TMEFEFileInfo* Current = nullptr;

}  // namespace

IMEFEFileInfo* CurrentEFileInfo() { return Current; }

QString TMEFEFileInfo::SubmissionTypeOf(int returnTypeCode)
{
    switch (returnTypeCode) {
    case 18: return u"1120"_s;
    case 20: return u"7004"_s;
    case 23: return u"990"_s;
    case 24: return u"990N"_s;
    case 25: return u"990T"_s;
    case 26: return u"8868"_s;
    default: return {};
    }
}

bool TMEFEFileInfo::KnownSubmissionType(const QString& type)
{
    static const QStringList known = {u"990"_s, u"990EZ"_s, u"990N"_s, u"990T"_s, u"8868"_s, u"1120"_s, u"7004"_s};
    return known.contains(type);
}

TMEFEFileInfo::TMEFEFileInfo(TControlledDataModule* dataModule, int returnTypeCode)
    : FDataModule(dataModule), FCode(returnTypeCode), FType(SubmissionTypeOf(returnTypeCode))
{
    if (FType.isEmpty())
        throw Exception(u"No e-file return has the type code %1"_s.arg(returnTypeCode));
    Current = this;
}

TMEFEFileInfo::~TMEFEFileInfo()
{
    if (Current == this)
        Current = nullptr;
}

void TMEFEFileInfo::SetKind(const QString& kind)
{
    const QString type = kind.trimmed().toUpper();
    if (!KnownSubmissionType(type))
        throw Exception(u"No e-file return is filed as \"%1\""_s.arg(kind));
    FType = type;
}

int TMEFEFileInfo::TaxYear() const
{
    if (FTaxYear == 0 && TaxApi)
        return TaxApi->GetReturnYear().GetAsInt();
    return FTaxYear;
}

bool TMEFEFileInfo::ConfirmTransmission()
{
    const QString question =
        u"Create the e-file submission of Form %1 for tax year %2?\n\nThe submission is put in the firm's outbox "
        u"to be transmitted; the IRS has not received it until it acknowledges it."_s.arg(FType)
            .arg(TaxYear());
    if (OnConfirm)
        return OnConfirm(question);
    if (TaxApi && TaxApi->Confirm)
        return TaxApi->Confirm(question);
    return QMessageBox::question(nullptr, u"E-file"_s, question) == QMessageBox::Yes;
}
