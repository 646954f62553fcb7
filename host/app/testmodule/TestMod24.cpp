// A module library in miniature, for the loader's tests: what the real
// modules do when the host loads them, and nothing more. Its start-up
// registers a page class and makes the return object, whose constructor has
// the host build the data module "DmTestMod" on the loader thread.
//
// Test controls, read by the builder on the loader thread:
//   PARVEN_TESTMOD_FAIL      when set, the builder raises Exception with this text
//   PARVEN_TESTMOD_DELAY_MS  the builder first sleeps this long, so waiters wait
// and, read by the library's start-up:
//   PARVEN_TESTMOD_INIT_FAIL when set, PackageInitialize raises Exception with
//                            this text after registering its page class

#include "host/app/Package.h"
#include "host/app/Return.h"
#include "host/runtime/calc/CalcDef.h"
#include "host/runtime/calc/DataModule.h"
#include "host/runtime/forms/ClassRegistry.h"
#include "host/runtime/forms/PageForm.h"
#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QLabel>
#include <QVBoxLayout>

#include <chrono>
#include <sstream>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class TDmTestMod final : public TControlledDataModule {
public:
    TDmTestMod() : TControlledDataModule(u"DmTestMod"_s)
    {
        using namespace CalcDef;
        CalcLayer->Build({
            File(u"dfTestMod"_s, &dfTestMod, {
                Simple(u"TESTGEN$"_s, u"ioGen"_s, &ioGen, {El(u"ceName"_s, &ceName)}),
            }),
            Limbo(u"ioLoader"_s, &ioLoader, {El(u"ceLoaderThread"_s, &ceLoaderThread)}),
        });
    }

    TCalcFile* dfTestMod = nullptr;
    TSimpleHeader* ioGen = nullptr;
    TCalcElement* ceName = nullptr;
    TLimboHeader* ioLoader = nullptr;
    // The thread the module was built on, as the standard library prints it.
    TCalcElement* ceLoaderThread = nullptr;
};

class TFmTestModPage final : public TPageForm {
public:
    explicit TFmTestModPage(QWidget* parent) : TPageForm(parent)
    {
        setObjectName(u"FmTestModPage"_s);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(u"Test module page"_s, this));
    }
};

TDmTestMod* DmTestMod = nullptr;

class TTestModReturn final : public TReturn {
public:
    TTestModReturn()
    {
        SetProgram(90);  // the loader tests list it as program 90
        InputTestMod = new TQoformInfo(this);
        InputTestMod->Kind = pkInput;
        InputTestMod->Description = u"Test module page"_s;
        InputTestMod->PageForm = u"TFmTestModPage"_s;
        AddPageDescriptor(InputTestMod);
        // The global is cleared before the loader starts, so the loader's
        // assignment is never overwritten.
        DmTestMod = nullptr;
        LoadDataModuleThread([this] { DoLoading(); });
    }
    ~TTestModReturn() override { JoinLoaderThread(); }

    TQoformInfo* InputTestMod = nullptr;

    // The view the menu's commands asked for, read by the host's tests as
    // the return's "view" property.
    bool HasPrintPreview() const override { return true; }
    void DoPrintPreview() override { setProperty("view", u"preview"_s); }
    void DoUserInput() override { setProperty("view", u"input"_s); }

private:
    void DoLoading()
    {
        LogData(u"In TTestModReturn.DoLoading"_s);
        const int delay = qEnvironmentVariableIntValue("PARVEN_TESTMOD_DELAY_MS");
        if (delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        if (qEnvironmentVariableIsSet("PARVEN_TESTMOD_FAIL"))
            throw Exception(qEnvironmentVariable("PARVEN_TESTMOD_FAIL"));
        auto* module = new TDmTestMod;
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        module->ceLoaderThread->SetText(QString::fromStdString(thread.str()));
        DmTestMod = module;
        LoadDataModule(module);
        LogData(u"Leaving TTestModReturn.DoLoading"_s);
    }
};

TTestModReturn* AReturn = nullptr;

void InitializeUnit()
{
    RegisterClass(u"TFmTestModPage"_s, [](QWidget* parent) -> QWidget* { return new TFmTestModPage(parent); });
    if (qEnvironmentVariableIsSet("PARVEN_TESTMOD_INIT_FAIL"))
        throw Exception(qEnvironmentVariable("PARVEN_TESTMOD_INIT_FAIL"));
    AReturn = new TTestModReturn;
}

void FinalizeUnit()
{
    UnRegisterClass(u"TFmTestModPage"_s);
    // The return object first: its destructor waits for the loader, which
    // may still be assigning the data module.
    delete AReturn;
    AReturn = nullptr;
    delete DmTestMod;
    DmTestMod = nullptr;
}

}  // namespace

PARVEN_PACKAGE_ENTRIES(InitializeUnit, FinalizeUnit, AReturn)
