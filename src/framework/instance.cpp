#include "framework/instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace framework {

namespace {

// One line a message; the message percent-encoded, so a path may hold any character.
QByteArray encode(const QString& message) { return message.toUtf8().toPercentEncoding() + '\n'; }
QString decode(const QByteArray& line) { return QString::fromUtf8(QByteArray::fromPercentEncoding(line.trimmed())); }
const QByteArray taken = "ok\n";
// A path, however long, fits many times over; whatever sends more is no start of ours.
constexpr qsizetype maxMessageBytes = 1024 * 1024;

}  // namespace

SingleInstance::SingleInstance(const QString& socket, QObject* parent) : QObject(parent), socket_(socket) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Role SingleInstance::start(const QString& message, int timeoutMs) {
    // Held from the try to connect until listening: of two starts at the same time the second
    // waits here and then finds the first listening. A lock whose program is gone is taken over.
    QLockFile lock(socket_ + QStringLiteral(".lock"));
    lock.tryLock(timeoutMs);

    QLocalSocket running;
    running.connectToServer(socket_);
    if (running.waitForConnected(timeoutMs)) {
        running.write(encode(message));
        if (!running.waitForBytesWritten(timeoutMs))
            return Role::NoAnswer;
        QByteArray answer;
        while (!answer.endsWith('\n') && running.waitForReadyRead(timeoutMs))
            answer += running.readAll();
        return answer == taken ? Role::HandedOver : Role::NoAnswer;
    }

    // Nobody answers: a socket file still there was left by a program that ended without removing it.
    QLocalServer::removeServer(socket_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socket_)) {
        delete server_;
        server_ = nullptr;
        return Role::Alone;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::take);
    return Role::First;
}

void SingleInstance::onMessage(std::function<void(const QString&)> handler) { handler_ = std::move(handler); }

void SingleInstance::take() {
    while (QLocalSocket* other = server_->nextPendingConnection()) {
        connect(other, &QLocalSocket::disconnected, other, &QObject::deleteLater);
        auto line = std::make_shared<QByteArray>();
        connect(other, &QLocalSocket::readyRead, this, [this, other, line] {
            *line += other->readAll();
            if (line->size() > maxMessageBytes) {
                other->abort();
                return;
            }
            if (!line->endsWith('\n'))
                return;
            const QString message = decode(*line);
            line->clear();
            other->write(taken);
            other->flush();
            other->disconnectFromServer();
            QTimer::singleShot(0, this, [this, message] {
                if (handler_)
                    handler_(message);
            });
        });
    }
}

}  // namespace framework
