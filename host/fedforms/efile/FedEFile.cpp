// Placeholder: the federal e-file pieces are being written.
#include "host/fedforms/efile/FedEFile.h"

#include "host/runtime/util/Exceptions.h"

using namespace Qt::StringLiterals;

namespace {
TPrepAndERO* Current = nullptr;
TIPAddressSource IPSource;
}  // namespace

std::unique_ptr<TPrepAndERO> TPrepAndERO::FromSignedIn() { return nullptr; }
QString TPrepAndERO::IdentifyingText() const { return EFIN + u'\t' + FirmName; }
TPrepAndERO* CurrentPrepAndERO() { return Current; }
void SetCurrentPrepAndERO(TPrepAndERO* firm) { Current = firm; }
QString HostEFIN() { return {}; }
QString HostPIN() { return {}; }
void SetHostEFIN(const QString&, const QString&) {}
TEFileParamFreeMe::TEFileParamFreeMe(QString text, std::function<void()> setPreparerAndFirm,
                                     std::function<void(const QString&)> printAuthorization,
                                     std::function<void()> spare1, std::function<void()> spare2)
    : Text(std::move(text)), SetPreparerAndFirm(std::move(setPreparerAndFirm)),
      PrintAuthorization(std::move(printAuthorization)), Spare1(std::move(spare1)), Spare2(std::move(spare2))
{
}
QString GetEfileSetupDlgClassName() { return u"TFmDgEFileSetup"_s; }
void RegisterFedEFileDialogs() {}
void SetupEFileInfo(IMEFEFileInfo*) {}
void WriteTransmission(const QString&, const TTransmissionRecord&) {}
QStringList GetPredefinedAttachments(const QString&) { return {}; }
QList<int> PDFAttachmentRows(const QString&) { return {}; }
int BinaryAttachmentCount(const QString&) { return 0; }
bool HasPDFAttachment(const QString&, const QString&) { return false; }
QStringList GetPDFAttachmentNames(const QString&) { return {}; }
bool ShowPdfAttachments(QWidget*, const QString&) { return false; }
QString SoftwareId(const QString&) { return u"00000000"_s; }
QString GetExternalIPAddress()
{
    if (IPSource)
        return IPSource();
    throw Exception(u"no internet connection"_s);
}
TIPAddressSource SetExternalIPAddressSource(TIPAddressSource source)
{
    std::swap(IPSource, source);
    return source;
}
