#pragma once
// Plugs the federal forms library into the 990 return's neighbours: the
// identity, address and dates the return hands over, the due-date
// postponements and the disaster-relief answer, the Form 3115 grids. Each
// operation reaches the federal module at the time of the call, so a
// library made or freed after the connection is seen as it is then.

#include "modules/exempt/core/NNeighbours.h"

void ConnectFederalForms(TExemptNeighbours& n);
