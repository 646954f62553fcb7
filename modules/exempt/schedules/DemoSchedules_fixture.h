#pragma once
// Every schedule the demo food bank files (A, B, D, G, I, J, L and M), filled
// in one step as the demo tool writes them; the schedules' modules must exist
// and the main data module hold the demo return.

void FillDemoSchedules();
