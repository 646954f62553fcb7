/*
 * Counts session time from a clock in milliseconds, which tests can replace, on top of the whole
 * seconds an element keeps. Nothing is counted until RestartIt has run; until then the total is
 * read straight from the element.
 */
#include "host/fedforms/PrepTime.h"

#include "host/runtime/calc/CalcItem.h"

#include <chrono>

qint64 TPrepTime::Now() const
{
    if (Clock)
        return Clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 TPrepTime::KeptSeconds() const
{
    // FKept holds the address of the owner's pointer, so an element filled in after this object
    // was built is still read. A null pointer counts as no time kept.
    const TCalcElement* kept = FKept ? *FKept : nullptr;
    if (!kept)
        return 0;
    bool ok = false;
    const qint64 seconds = kept->Text().trimmed().toLongLong(&ok);
    // A text that is no count of seconds counts as no time rather than
    // stopping the return from closing.
    return ok && seconds > 0 ? seconds : 0;
}

void TPrepTime::RestartIt()
{
    FBefore = KeptSeconds();
    FSessionMs = 0;
    FSince = Now();
    FRunning = true;
}

void TPrepTime::UpdateTimeInProgram()
{
    if (!FRunning)
        return;
    const qint64 now = Now();
    // A clock that stands still or goes back adds nothing, but FSince still moves to now.
    if (now > FSince)
        FSessionMs += now - FSince;
    FSince = now;
}

qint64 TPrepTime::GetTotalPrepTime() const
{
    if (!FRunning)
        return KeptSeconds();
    // The milliseconds are summed whole and divided only here, so parts of seconds add up: 59,600
    // ms and then 400 more give 60 seconds, not 59.
    return FBefore + FSessionMs / 1000;
}
