#pragma once
// Everything one client's depreciation is computed with, made once over the
// depreciation data module and the federal Form 4562 module: the engine's
// context (the current asset, the year table, the options), the register's
// calculator, the Form 4562 activities, the tangible-property programs and
// the diagnostics the register's run feeds. The data module owns it; the
// screens, the reports and the return object all reach the same one.

#include "modules/depreciation/engine/ZazContext.h"
#include "modules/depreciation/engine/cl4562Zaz.h"
#include "modules/depreciation/engine/clTang.h"
#include "modules/depreciation/engine/clZazDiag.h"
#include "modules/depreciation/engine/clZazTotals.h"

class TDmDClc;
class Tdm4562;

// No tangible-property program: the host ships neither the Florida nor the
// Georgia program, so there are no locations to read.
class TNoTangibleHost final : public ITangHost {
public:
    bool HasProgram(int) override { return false; }
    std::vector<TTangHostLocation> Locations(int) override { return {}; }
    bool ClientDataFileInArchive(int) override { return false; }
    QString StateSetting() override { return {}; }
    bool KeepWhichTang() override { return true; }
};

class TZazEngine {
public:
    // The tangible host must outlive the engine; none: no program.
    TZazEngine(TDmDClc& dm, Tdm4562& fed, ITangHost* tangHost);
    TZazEngine(const TZazEngine&) = delete;
    TZazEngine& operator=(const TZazEngine&) = delete;

    TDmDClc& Dm;
    Tdm4562& Fed;
    TZazContext Context;
    TZazBridgeAccess Access;
    TclcZaz Totals;
    TZaz4562Figures Figures;
    TZazDiagnostics Diags;

    TTangProgram& Tang() { return FTang; }

private:
    TNoTangibleHost FNoTangible;
    TTangProgram FTang;
};
