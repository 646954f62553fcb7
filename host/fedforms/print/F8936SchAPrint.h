#pragma once
// Schedule A (Form 8936), from 2023 the clean vehicle credit of one vehicle.
// The module keeps no vehicle of its own: the schedule prints blank when
// every form prints.

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

// "Form 8936 Sch A" blank when every form prints (all) from return year
// 2023; none otherwise.
void PrintPrepare8936SchA(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
