#pragma once
// One running instance per executable file. Each executable path has a slot:
// 8 bytes of shared memory (bytes 0-3 the process id of the instance that last
// registered, bytes 4-7 how many instances are registered), guarded by a
// system semaphore of the same name. The registered instance listens on a
// local socket named from the slot, so that a second start can tell it to come
// to the front before the second one ends.
//
// Copies of the program in two folders have two slots and both run. A slot
// left behind by an instance that crashed names a process that is gone; the
// next start takes it over instead of deferring to nobody.

#include <QSharedMemory>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QWidget;

// The slot of the running executable: its full path less every backslash.
QString InstanceSlotName();
QString InstanceSlotNameFor(const QString& executablePath);

struct TInstanceSlotContent {
    qint32 Identifier = 0;  // process id of the instance that last registered
    qint32 Count = 0;
};

// Lives for the whole run (the program block holds it): its destructor hands
// the instance's registration back, also when the program ends early.
class TInstanceSlot {
public:
    explicit TInstanceSlot(const QString& slotName = InstanceSlotName());
    ~TInstanceSlot();
    TInstanceSlot(const TInstanceSlot&) = delete;
    TInstanceSlot& operator=(const TInstanceSlot&) = delete;

    // True when the caller must end because another instance runs; that
    // instance has been asked to come to the front. False when this process
    // may start: it is then registered in the slot. Raises Exception when the
    // slot cannot be created at all.
    bool CheckPreviousInstance(int maxInstances);

    bool Registered() const { return FRegistered; }
    const QString& SlotName() const { return FSlotName; }

    // Run when a later start asks this instance to come to the front.
    void SetActivateHandler(std::function<void()> handler) { FOnActivate = std::move(handler); }

    // What the slot holds now, none when no instance keeps it. For the
    // program's own checks and for tests; it does not lock the slot.
    static std::optional<TInstanceSlotContent> ReadSlot(const QString& slotName);

private:
    void Register(qint32 count);
    void Listen();
    void Release();
    void WriteSlot(const TInstanceSlotContent& content);
    TInstanceSlotContent ReadAttached() const;

    QString FSlotName;
    QSharedMemory FMemory;
    std::unique_ptr<QLocalServer> FServer;
    std::function<void()> FOnActivate;
    bool FRegistered = false;
};

// Restores a minimized window, raises it and gives it the focus.
void BringWindowToFront(QWidget* window);

// Whether the process is still running this executable (a process id that has
// since been given to another program counts as gone).
bool InstanceProcessAlive(qint64 pid, const QString& executablePath);
