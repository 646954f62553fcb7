#pragma once
// Form 4136, the credit for federal tax paid on fuels: four pages of the
// fuels' lines; the module keeps the total of line 17.

class TQoformInfo;

void Print4136Print(TQoformInfo* sender);
