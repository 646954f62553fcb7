#pragma once
// The open 990 return saved as a PDF, as the e-mail dialog saves it: the
// print list built, every page filled and drawn, the file written; the
// file's size as the counter "KiB". `check` (when given) looks at the last
// file written and answers why it is wrong, empty when it is right.

#include "host/app/Return.h"
#include "host/app/print/PrintJob.h"
#include "host/app/print/PrintSetup.h"
#include "modules/exempt/module/MenuVelmo.h"

#include <QAction>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

inline void BenchWholeReturnToPdf(benchmark::State& state,
                                  const std::function<std::string(const QString& path)>& check = {})
{
    TReturn::HostPrintForm = [](TQoformInfo* page) { PrintForm(page); };
    FmMenu()->mnEMail->setProperty("Tag", 0);
    QString path;
    for (auto _ : state) {
        path = FmMenu()->SetupAndPrint(FmMenu()->mnEMail, paSaveAsPDF);
        if (path.isEmpty())
            state.SkipWithError("no PDF was written");
    }
    if (const std::string wrong = check && !path.isEmpty() ? check(path) : std::string(); !wrong.empty())
        state.SkipWithError(wrong.c_str());
    state.counters["KiB"] = double(QFileInfo(path).size()) / 1024.0;
    TReturn::HostPrintForm = nullptr;
}
