#include "shell/HostServices.h"

#include "host/app/DmCommon.h"
#include "host/app/PrivateFiles.h"
#include "host/app/Return.h"
#include "host/app/TaxInterface.h"
#include "host/app/print/PrintJob.h"
#include "host/fedforms/FederalForms.h"
#include "host/fedforms/efile/FedEFile.h"
#include "host/fedforms/pages/Fm4797Dialogs.h"
#include "host/fedforms/pages/FmFedFormPage.h"
#include "host/fedforms/print/FedPrintPage.h"
#include "host/runtime/forms/GridDialog.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/print/PrintElements.h"
#include "host/runtime/util/Exceptions.h"

#include <sys/stat.h>

using namespace Qt::StringLiterals;

void THostServices::KeepFilesPrivate() { ::umask(077); }

THostServices::THostServices()
{
    KeepFilesPrivate();
    if (!TaxApi) {
        FTaxApi = std::make_unique<TTaxInterface>();
        if (!TaxApi)
            TaxApi = FTaxApi.get();
    }
    try {
        MakeDataFolderPrivate(TaxApi->DataFolder());
    } catch (const Exception& e) {
        // Whatever needs the folder says so when it is asked for.
        LogData(u"Start-up: "_s + e.Message());
    }
    // The print slots and return dates, the federal form modules and the
    // host's dialog classes live as long as the program.
    if (!DmCommon)
        FDmCommon = std::make_unique<TDmCommon>();
    CreateFederalForms();
    RegisterGridDialogClasses();
    // The e-file set-up and attachment dialogs the modules' menus open by name.
    RegisterFedEFileDialogs();
    // Form 4797's recapture and allocation grids the depreciation page opens by name.
    RegisterFed4797Dialogs();
    // The entry pages of the federal forms the 990-T reads, by class name.
    RegisterFedFormPages();
    RegisterFedPrintPages();
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    PrintSettings().ReturnYear = [] { return TaxApi ? TaxApi->GetReturnYear().GetAs4str() : QString(); };
}

THostServices::~THostServices()
{
    TReturn::HostPrintForm = nullptr;
    PrintSettings().ReturnYear = nullptr;
    if (FTaxApi) {
        if (TaxApi == FTaxApi.get())
            TaxApi = nullptr;
        FTaxApi.reset();
    }
    UnRegisterGridDialogClasses();
    UnRegisterFed4797Dialogs();
    UnRegisterFedFormPages();
    UnRegisterFedPrintPages();
    FreeFederalForms();
    FDmCommon.reset();
}

TTaxInterface& THostServices::Api() const { return *TaxApi; }

void THostServices::Unattended(const std::function<void(const QString&)>& say) const
{
    Api().ShowMessage = [say](TTaxInterface::TMessageKind, const QString& text) {
        say(QStringLiteral("message: ") + text);
    };
    Api().Confirm = [say](const QString& text) {
        say(QStringLiteral("question answered No: ") + text);
        return false;
    };
}
