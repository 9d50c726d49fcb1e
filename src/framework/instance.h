#pragma once
// One program per user: the first start listens on a local socket; a later start hands its message
// to the running program and ends, instead of a second main window writing the same files.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace framework {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // socket: the full path of the local socket, in a folder only the user may enter.
    explicit SingleInstance(const QString& socket, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Role {
        First,       // no program ran: this one listens now
        HandedOver,  // the running program took the message; this start ends
        NoAnswer,    // a program listens but did not take the message in time
        Alone,       // the socket could not be made: this one runs without one
    };
    // Hands message to the running program, or becomes the running program when none answers. A
    // socket left by a program that ended without removing it is removed; a lock file beside the
    // socket keeps two starts at the same time from both becoming the running program.
    // The running program may still be starting (an "Open with" on several pictures starts
    // several at once), so an answer is waited for a while.
    Role start(const QString& message, int timeoutMs = 30000);
    // What later starts hand over, told once this program's event loop runs, after they have had
    // their answer (so a modal box the handler opens never keeps them waiting).
    void onMessage(std::function<void(const QString& message)> handler);

private:
    void take();
    QString socket_;
    QLocalServer* server_ = nullptr;
    std::function<void(const QString&)> handler_;
};

}  // namespace framework
