#include "app/InstanceChannel.h"

#include "platform/DesktopSession.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <optional>

namespace grevmir {

namespace {

const QByteArray Magic = QByteArrayLiteral("GRVM");
const QByteArray Answer = QByteArrayLiteral("ok");
// A later start waits this long for the running window; a sender is given as long to finish.
const int AnswerMilliseconds = 5000;
const int ConnectMilliseconds = 1000;

using NativeChar = std::filesystem::path::value_type;

void appendNumber(QByteArray &bytes, quint32 number)
{
    char field[4];
    qToLittleEndian(number, field);
    bytes.append(field, 4);
}

quint32 numberAt(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The files of a whole message after its head; none where it does not hold what message writes.
std::optional<std::vector<std::filesystem::path>> filesOf(const QByteArray &body)
{
    std::vector<std::filesystem::path> files;
    qsizetype at = 0;
    while (at < body.size()) {
        if (body.size() - at < 4 || files.size() >= size_t(InstanceChannel::MaxFiles))
            return std::nullopt;
        const quint32 length = numberAt(body, at);
        at += 4;
        if (length > quint32(body.size() - at) || length % sizeof(NativeChar) != 0)
            return std::nullopt;
        std::basic_string<NativeChar> name(length / sizeof(NativeChar), NativeChar());
        std::memcpy(name.data(), body.constData() + at, length);
        at += length;
        if (name.empty() || name.find(NativeChar()) != name.npos)
            return std::nullopt;
        files.emplace_back(std::move(name));
    }
    return files;
}

} // namespace

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    // Only the player's own programs may hand files over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen(const QString &name)
{
    if (name.isEmpty())
        return false;
    // Windows lets a second program listen on the same pipe, so a window that answers there is
    // asked for first.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(ConnectMilliseconds))
        return false;
    if (m_server->listen(name))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // A window that ended without closing its socket left it behind.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void InstanceChannel::close()
{
    m_server->close();
}

QByteArray InstanceChannel::message(const std::vector<std::filesystem::path> &files)
{
    QByteArray body;
    for (const std::filesystem::path &file : files) {
        const auto &name = file.native();
        appendNumber(body, quint32(name.size() * sizeof(NativeChar)));
        body.append(reinterpret_cast<const char *>(name.data()),
                    qsizetype(name.size() * sizeof(NativeChar)));
    }
    QByteArray bytes = Magic;
    appendNumber(bytes, quint32(body.size()));
    return bytes + body;
}

bool InstanceChannel::handOver(const QString &name, const std::vector<std::filesystem::path> &files)
{
    if (name.isEmpty() || files.size() > size_t(MaxFiles))
        return false;
    const QByteArray bytes = message(files);
    if (bytes.size() > Magic.size() + 4 + MaxMessageBytes)
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return false;
    // The window that takes the files is to come to the front, which Windows allows only where
    // the program in front says so.
    DesktopSession::allowOtherWindowToFront();
    socket.write(bytes);
    QByteArray answer;
    while (answer.size() < Answer.size() && socket.waitForReadyRead(AnswerMilliseconds))
        answer += socket.readAll();
    return answer.startsWith(Answer);
}

void InstanceChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, received] { receive(socket, *received); });
        // A sender that stalls is dropped.
        QTimer::singleShot(AnswerMilliseconds, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            receive(socket, *received);
    }
}

void InstanceChannel::receive(QLocalSocket *socket, QByteArray &received)
{
    const qsizetype head = Magic.size() + 4;
    // Never more than one message's worth is held.
    const qsizetype wanted =
        received.size() < head ? head : head + qsizetype(numberAt(received, Magic.size()));
    received += socket->read(wanted - received.size());
    if (received.size() < head)
        return;
    const quint32 bodySize = numberAt(received, Magic.size());
    if (!received.startsWith(Magic) || bodySize > quint32(MaxMessageBytes)) {
        socket->abort();
        return;
    }
    if (received.size() < head + qsizetype(bodySize)) {
        // The rest of the message may be there already.
        if (socket->bytesAvailable() > 0)
            receive(socket, received);
        return;
    }
    std::optional<std::vector<std::filesystem::path>> files = filesOf(received.mid(head));
    if (!files) {
        socket->abort();
        return;
    }
    socket->write(Answer);
    socket->flush();
    socket->disconnectFromServer();
    // After the answer: the sender need not wait while the window asks its questions.
    QMetaObject::invokeMethod(
        this, [this, files = std::move(*files)] { emit filesHandedOver(files); },
        Qt::QueuedConnection);
}

} // namespace grevmir
