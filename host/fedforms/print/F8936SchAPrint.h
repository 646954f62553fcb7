#pragma once
// Schedule A (Form 8936), from 2023 the clean vehicle credit of one
// vehicle: one schedule per vehicle of the module's list, with the lines
// the list keeps (Parts I, II and V: a corporation claims neither the
// personal use part nor the previously owned vehicle credit).

#include "host/fedforms/print/FedPrintPage.h"

#include <functional>

class TQoformInfo;

// "Form 8936 Sch A" after the pages listed so far, one per vehicle, from
// return year 2023; a blank one when there is no vehicle and every form
// prints (all). linkForm answers the entry page a jump from the printed
// page goes to (none: the Form 8936 page the return handed the federal
// forms).
void PrintPrepare8936SchA(bool all, std::function<TQoformInfo*(TQoformInfo*)> linkForm = {});
