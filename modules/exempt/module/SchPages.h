#pragma once
// What a schedule brings to the return object beside its data module: the
// events of the page descriptors it answers itself (page class, in use, print)
// and its print-time pages (statements, continuation pages). Each schedule's
// unit in the module library registers them with a static registrar; the
// return object applies every registered schedule's events when it makes its
// descriptors, and its print list asks each schedule for its print-time pages
// at the schedule's place in the list.

#include <QString>

#include <functional>

class TNDescriptors;
class TfiList;

struct TSchedulePages {
    QString Schedule;  // "A", "B", ... as the print list names its places
    std::function<void(TNDescriptors&)> SetEvents;
    // Adds the schedule's statement and continuation pages to the print list;
    // answers whether it added any statement page (some schedules print their
    // last official page only when no statement did).
    std::function<bool(TNDescriptors&, TfiList&, bool blankForms)> PrintPrepare;
};

class TSchedulePagesRegistrar {
public:
    explicit TSchedulePagesRegistrar(TSchedulePages pages);
};

void SetScheduleEvents(TNDescriptors& forms);
// The schedule's print-time pages; false when it has none registered.
bool PrintPrepareSchedule(const QString& schedule, TNDescriptors& forms, TfiList& list, bool blankForms);
