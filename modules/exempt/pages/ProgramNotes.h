#pragma once
// The return's table of notes, where the pages keep their explanations.

#include "host/fedforms/FederalForms.h"

class TCalcSchedule;

inline TCalcSchedule* ProgramNotes() { return DmFed ? DmFed->soNotes : nullptr; }
