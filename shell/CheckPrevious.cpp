#include "shell/CheckPrevious.h"

#include "host/runtime/log/Log.h"
#include "host/runtime/util/Exceptions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSystemSemaphore>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int SlotSize = 8;
const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");

// The names of shared memory and semaphores are seen by every user of the
// machine: another user's slot (which we may not even open) would lock us
// out. One instance per user is what is meant; the user id keeps them apart.
QString NativeKey(const QString& slotName) { return slotName + u'|' + QString::number(::getuid()); }

QString GuardKey(const QString& slotName) { return NativeKey(slotName) + u"|guard"_s; }

QString ServerName(const QString& slotName)
{
    const QByteArray hash = QCryptographicHash::hash(NativeKey(slotName).toUtf8(), QCryptographicHash::Sha1);
    return u"Parven-"_s + QString::fromLatin1(hash.toHex().left(20));
}

// Holds the slot's semaphore for one whole check (read, decide, write) or for
// the hand-back at exit. QSharedMemory guards each of its own steps with a
// semaphore of the slot's very name and is not re-entrant, so ours carries a
// suffix. The semaphore disappears with the process that created it, possibly
// while another one waits on it; the waiter then opens a fresh one. When even
// that fails the step runs unguarded: two starts at the very same moment are
// rare, and refusing to start is worse.
class TSlotLock {
public:
    explicit TSlotLock(const QString& slotName) : FSemaphore(GuardKey(slotName), 1, QSystemSemaphore::Open)
    {
        FHeld = FSemaphore.acquire();
        if (!FHeld) {
            FSemaphore.setKey(GuardKey(slotName), 1, QSystemSemaphore::Open);
            FHeld = FSemaphore.acquire();
        }
        if (!FHeld)
            LogValue(u"Instance slot unguarded"_s, FSemaphore.errorString());
    }
    ~TSlotLock()
    {
        if (FHeld)
            FSemaphore.release();
    }
    TSlotLock(const TSlotLock&) = delete;
    TSlotLock& operator=(const TSlotLock&) = delete;

private:
    QSystemSemaphore FSemaphore;
    bool FHeld = false;
};

TInstanceSlotContent Decode(const void* data)
{
    TInstanceSlotContent content;
    std::memcpy(&content.Identifier, data, 4);
    std::memcpy(&content.Count, static_cast<const char*>(data) + 4, 4);
    return content;
}

void TellRunningInstance(const QString& slotName)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName(slotName));
    if (!socket.waitForConnected(2000))
        return;
    socket.write(ActivateRequest);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
}

QString ExecutableOf(qint64 pid, bool* gone)
{
    const QString link = u"/proc/%1/exe"_s.arg(pid);
    const QByteArray linkName = QFile::encodeName(link);
    char buffer[4096];
    const ssize_t length = ::readlink(linkName.constData(), buffer, sizeof buffer - 1);
    if (length < 0) {
        // A zombie (ended, not yet reaped) has no executable any more.
        *gone = errno == ENOENT;
        return {};
    }
    *gone = false;
    QString path = QFile::decodeName(QByteArray(buffer, int(length)));
    // An instance whose file was replaced by an update is still that program.
    const QString deleted = u" (deleted)"_s;
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

// The running program's file, also before the application object exists.
QString OwnExecutable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFile::symLinkTarget(u"/proc/self/exe"_s);
}

}  // namespace

QString InstanceSlotNameFor(const QString& executablePath)
{
    QString name = executablePath;
    name.remove(QChar(u'\\'));
    return name;
}

QString InstanceSlotName() { return InstanceSlotNameFor(OwnExecutable()); }

bool InstanceProcessAlive(qint64 pid, const QString& executablePath)
{
    if (pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    bool gone = false;
    const QString running = ExecutableOf(pid, &gone);
    if (gone)
        return false;
    // Unreadable (another user's process): take the id at its word.
    return running.isEmpty() || running == executablePath;
}

void BringWindowToFront(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- TInstanceSlot

TInstanceSlot::TInstanceSlot(const QString& slotName) : FSlotName(slotName), FMemory(NativeKey(slotName)) {}

TInstanceSlot::~TInstanceSlot() { Release(); }

bool TInstanceSlot::CheckPreviousInstance(int maxInstances)
{
    bool defer = false;
    {
        TSlotLock lock(FSlotName);
        // The slot can vanish between a failed create and the attach when the
        // last instance ends just then; a second round finds it gone.
        for (int round = 0; round < 3; ++round) {
            if (FMemory.create(SlotSize)) {
                Register(1);
                return false;
            }
            if (FMemory.error() != QSharedMemory::AlreadyExists)
                throw Exception(u"The instance slot %1 cannot be created: %2"_s.arg(FSlotName, FMemory.errorString()));
            if (FMemory.attach())
                break;
            if (FMemory.error() != QSharedMemory::NotFound) {
                LogValue(u"Instance slot cannot be opened"_s, FMemory.errorString());
                return true;
            }
        }
        if (!FMemory.isAttached())
            return true;

        const TInstanceSlotContent content = ReadAttached();
        const qint32 count = std::max<qint32>(content.Count, 0);
        if (count < maxInstances) {
            Register(count + 1);
            return false;
        }
        if (!InstanceProcessAlive(content.Identifier, OwnExecutable())) {
            // The registered instance ended without handing its place back.
            LogValue(u"Instance slot taken over from process"_s, qint64(content.Identifier));
            Register(count);
            return false;
        }
        FMemory.detach();
        defer = true;
    }
    if (defer)
        TellRunningInstance(FSlotName);
    return true;
}

void TInstanceSlot::Register(qint32 count)
{
    WriteSlot({qint32(QCoreApplication::applicationPid()), count});
    FRegistered = true;
    Listen();
}

void TInstanceSlot::Listen()
{
    const QString name = ServerName(FSlotName);
    // We hold the slot, so a socket of that name is left over from a crash.
    QLocalServer::removeServer(name);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(name)) {
        LogValue(u"Instance slot cannot listen"_s, FServer->errorString());
        return;
    }
    QObject::connect(FServer.get(), &QLocalServer::newConnection, FServer.get(), [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains(ActivateRequest.trimmed()))
                    return;
                if (FOnActivate)
                    FOnActivate();
            });
        }
    });
}

void TInstanceSlot::Release()
{
    if (FServer) {
        FServer->close();
        FServer.reset();
    }
    if (!FRegistered) {
        if (FMemory.isAttached())
            FMemory.detach();
        return;
    }
    TSlotLock lock(FSlotName);
    if (FMemory.isAttached() || FMemory.attach()) {
        TInstanceSlotContent content = ReadAttached();
        content.Count = std::max<qint32>(content.Count - 1, 0);
        WriteSlot(content);
        FMemory.detach();
    } else {
        LogValue(u"Instance slot gone at exit"_s, FMemory.errorString());
    }
    FRegistered = false;
}

void TInstanceSlot::WriteSlot(const TInstanceSlotContent& content)
{
    auto* data = static_cast<char*>(FMemory.data());
    std::memcpy(data, &content.Identifier, 4);
    std::memcpy(data + 4, &content.Count, 4);
}

TInstanceSlotContent TInstanceSlot::ReadAttached() const { return Decode(FMemory.constData()); }

std::optional<TInstanceSlotContent> TInstanceSlot::ReadSlot(const QString& slotName)
{
    QSharedMemory memory(NativeKey(slotName));
    if (!memory.attach(QSharedMemory::ReadOnly))
        return std::nullopt;
    const TInstanceSlotContent content = Decode(memory.constData());
    memory.detach();
    return content;
}
