#pragma once
// The sections of Schedules A to N of Forms 990 and 990-EZ and the Schedule
// C affiliated group schedule, each written from its schedule's module.

#include "host/app/efile/XmlForm.h"
#include "modules/exempt/efile/XmlSchA.h"
#include "modules/exempt/efile/XmlSchB.h"
#include "modules/exempt/efile/XmlSchC.h"
#include "modules/exempt/efile/XmlSchD.h"
#include "modules/exempt/efile/XmlSchE.h"
#include "modules/exempt/efile/XmlSchF.h"
#include "modules/exempt/efile/XmlSchG.h"
#include "modules/exempt/efile/XmlSchI.h"
#include "modules/exempt/efile/XmlSchJ.h"
#include "modules/exempt/efile/XmlSchL.h"
#include "modules/exempt/efile/XmlSchM.h"
#include "modules/exempt/efile/XmlSchN.h"

// Schedule A is in use for the return (its module's test); false while the
// module is not there.
bool IsSchAInUse();
