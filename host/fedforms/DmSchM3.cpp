#include "host/fedforms/DmSchM3.h"

TclcM3GainLoss::TclcM3GainLoss(TCalcSchedule* table) : TclcSchedule(table) {}
TclcM3IncAll::TclcM3IncAll(TCalcSchedule* table) : TclcSchedule(table) {}
