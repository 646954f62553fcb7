#pragma once
// How long the preparer has worked on a return: the seconds its data file
// kept from earlier sessions plus the time of this session. The return
// restarts the clock when it opens the client and, before it saves on
// closing, takes the session's time in and writes the total back into the
// element its file keeps, so the total grows from session to session.

#include <QtGlobal>

#include <functional>

class TCalcElement;

class TPrepTime {
public:
    // kept: the element of the data module that the return's file keeps the
    // total in (filled when that module is built).
    explicit TPrepTime(TCalcElement* const& kept) : FKept(&kept) {}

    // A steady clock in milliseconds; tests stand in for it.
    std::function<qint64()> Clock;

    // The return was opened: what its file keeps is the time before this
    // session, and the session starts now.
    void RestartIt();
    // Takes the time since the restart or the last update into the session.
    void UpdateTimeInProgram();
    // Seconds: the earlier sessions' and this session's up to the last
    // update; before a restart, what the element holds.
    qint64 GetTotalPrepTime() const;

private:
    qint64 Now() const;
    qint64 KeptSeconds() const;

    TCalcElement* const* FKept;
    bool FRunning = false;
    qint64 FBefore = 0;
    qint64 FSessionMs = 0;
    qint64 FSince = 0;
};
