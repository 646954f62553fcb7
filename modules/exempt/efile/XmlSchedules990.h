#pragma once
// The sections of Schedules A to N of Forms 990 and 990-EZ and the Schedule
// C affiliated group schedule. Each schedule's module brings its writer with
// its data; until then a return lists the schedule and the section stays out
// (Needed is false), so every check that requires the schedule reports it
// as not attached.

#include "host/app/efile/XmlForm.h"
#include "modules/exempt/efile/XmlSchA.h"
#include "modules/exempt/efile/XmlSchB.h"
#include "modules/exempt/efile/XmlSchC.h"
#include "modules/exempt/efile/XmlSchD.h"
#include "modules/exempt/efile/XmlSchE.h"
#include "modules/exempt/efile/XmlSchF.h"
#include "modules/exempt/efile/XmlSchI.h"
#include "modules/exempt/efile/XmlSchN.h"

class TIRS990ScheduleNotBuilt : public TxmScheduleDocID {
public:
    bool Needed() override { return false; }
};

class TIRS990ScheduleG final : public TIRS990ScheduleNotBuilt {};
class TIRS990ScheduleJ final : public TIRS990ScheduleNotBuilt {};
class TIRS990ScheduleL final : public TIRS990ScheduleNotBuilt {};
class TIRS990ScheduleM final : public TIRS990ScheduleNotBuilt {};

// Schedule A is in use for the return (its module's test); false while the
// module is not there.
bool IsSchAInUse();
