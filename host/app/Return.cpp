#include "host/app/Return.h"

#include "host/app/TaxInterface.h"
#include "host/runtime/archive/ClientZipFile.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TReturn::TReturn() = default;

TReturn::~TReturn()
{
    // The builder may still run; it must not outlive the object it hands
    // its data module to.
    JoinLoaderThread();
}

// ---- virtual operations

void TReturn::SetupInputForms()
{
    FInputForms.clear();
    for (TQoformInfo* descriptor : FDescriptors)
        if (descriptor->Kind == pkInput && descriptor->InUse())
            FInputForms.push_back(descriptor);
    // Pages of one order keep the order the module declared them in.
    std::stable_sort(FInputForms.begin(), FInputForms.end(),
                     [](const TQoformInfo* a, const TQoformInfo* b) { return a->Order < b->Order; });
}

void TReturn::SetActivePage(TQoformInfo* page)
{
    if (TaxApi)
        TaxApi->SetActivePage(page);
}

bool TReturn::GetLoaded()
{
    WaitForDataModuleToBeLoaded();
    return true;
}

// ---- page descriptors and the input list

void TReturn::AddPageDescriptor(TQoformInfo* descriptor)
{
    if (descriptor && std::find(FDescriptors.begin(), FDescriptors.end(), descriptor) == FDescriptors.end())
        FDescriptors.push_back(descriptor);
}

void TReturn::DeleteTaxForm(TQoformInfo* descriptor)
{
    std::erase(FInputForms, descriptor);
}

int TReturn::InputFormIndexOf(const TQoformInfo* descriptor) const
{
    const auto found = std::find(FInputForms.begin(), FInputForms.end(), descriptor);
    return found == FInputForms.end() ? -1 : int(found - FInputForms.begin());
}

// ---- the loader thread

void TReturn::LoadDataModuleThread(std::function<void()> builder)
{
    // A second loader replaces the first, once the first has finished.
    JoinLoaderThread();
    // The thread is stored under the lock, so a builder that asks whether it
    // runs on the loader thread sees it stored.
    std::lock_guard lock(FLock);
    FLoading = true;
    FLoaded = false;
    FLoadError = nullptr;
    FDataModule = nullptr;
    FLoader = std::thread([this, builder = std::move(builder)] {
        std::exception_ptr error;
        try {
            if (builder)
                builder();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(FLock);
            FLoadError = error;
            FLoading = false;
        }
        FDone.notify_all();
    });
}

void TReturn::LoadDataModule(TControlledDataModule* module)
{
    std::lock_guard lock(FLock);
    FDataModule = module;
    FLoaded = module != nullptr;
}

TControlledDataModule* TReturn::DataModule() const
{
    std::lock_guard lock(FLock);
    return FDataModule;
}

void TReturn::WaitForDataModuleToBeLoaded()
{
    std::unique_lock lock(FLock);
    // The builder itself may reach an entry point that waits: it must not
    // wait for its own end.
    if (FLoading && std::this_thread::get_id() != FLoader.get_id())
        FDone.wait(lock, [this] { return !FLoading; });
    if (FLoadError)
        std::rethrow_exception(FLoadError);
}

bool TReturn::Loaded() const
{
    std::lock_guard lock(FLock);
    return FLoaded;
}

void TReturn::JoinLoaderThread()
{
    if (!FLoader.joinable())
        return;
    if (std::this_thread::get_id() == FLoader.get_id())
        FLoader.detach();  // the builder itself ends the object: it cannot wait for itself
    else
        FLoader.join();
}

// ---- the client's check-out

bool TReturn::CheckedOut()
{
    FCheckOutMessage.clear();
    // No archive object, or none named: there is no client to hold.
    if (!ClZip || ClZip->Filename().isEmpty())
        return false;
    try {
        ClZip->Lock();
        return false;
    } catch (const EClientLocked& e) {
        FCheckOutMessage = e.Message();
        LogData(u"TReturn.CheckedOut: "_s + FCheckOutMessage);
        return true;
    }
}

void TReturn::CheckItIn()
{
    if (ClZip)
        ClZip->Unlock();
}

std::function<void(TQoformInfo*)> TReturn::HostPrintForm;

void TReturn::PrintForm(TQoformInfo* page)
{
    if (HostPrintForm)
        HostPrintForm(page);
}
