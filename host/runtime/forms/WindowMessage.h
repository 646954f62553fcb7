#pragma once
// A window message posted to a control: its number and two parameters,
// delivered through the control's event queue after what runs now. A
// control that answers a message knows it by TWindowMessage::TypeOf(number)
// in its event() or an event filter.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class TWindowMessage final : public QEvent {
public:
    TWindowMessage(int message, qintptr wParam, qintptr lParam)
        : QEvent(TypeOf(message)), Message(message), WParam(wParam), LParam(lParam)
    {
    }
    static QEvent::Type TypeOf(int message) { return QEvent::Type(QEvent::User + message); }

    const int Message;
    const qintptr WParam;
    const qintptr LParam;
};

// Queues the message for the control; without a control there is no one to
// tell.
inline void PostWindowMessage(QObject* target, int message, qintptr wParam, qintptr lParam)
{
    if (target)
        QCoreApplication::postEvent(target, new TWindowMessage(message, wParam, lParam));
}
