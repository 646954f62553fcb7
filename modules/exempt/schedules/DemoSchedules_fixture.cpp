/*
 * Fills every demo schedule in one call, in the order A, B, D, G, I, J, L, M, by running each
 * schedule's own fill step; nothing is shared between the steps beyond the modules they write.
 */
#include "modules/exempt/schedules/DemoSchedules_fixture.h"

#include "modules/exempt/schedules/DemoSchA_fixture.h"
#include "modules/exempt/schedules/DemoSchB_fixture.h"
#include "modules/exempt/schedules/DemoSchD_fixture.h"
#include "modules/exempt/schedules/DemoSchG_fixture.h"
#include "modules/exempt/schedules/DemoSchI_fixture.h"
#include "modules/exempt/schedules/DemoSchJ_fixture.h"
#include "modules/exempt/schedules/DemoSchL_fixture.h"
#include "modules/exempt/schedules/DemoSchM_fixture.h"

void FillDemoSchedules()
{
    FillDemoSchA();
    FillDemoSchB();
    FillDemoSchD();
    FillDemoSchG();
    FillDemoSchI();
    FillDemoSchJ();
    FillDemoSchL();
    FillDemoSchM();
}
