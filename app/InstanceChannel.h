#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace grevmir {

// How a later start of the program hands the files named on its command line to the window that
// runs already, which takes them as if they had been named on its own. The channel is the
// player's own (a socket in the runtime folder, a pipe for this user and session); what comes
// through it is still capped in size and count, and a sender that stalls is dropped.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    // At most this many files, and this many bytes in all, are taken from one start.
    static constexpr int MaxFiles = 1000;
    static constexpr qsizetype MaxMessageBytes = 1 << 20;

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Listens under name for later starts; false where another window listens there already or
    // the name cannot be taken.
    bool listen(const QString &name);
    // Stops listening: a window on its way out takes no more files.
    void close();

    // Hands files to the window that listens under name and waits, briefly, for it to take
    // them. False where none listens or it does not answer in time: this start then opens a
    // window of its own.
    static bool handOver(const QString &name, const std::vector<std::filesystem::path> &files);

    // The message that carries files, as handOver sends it.
    static QByteArray message(const std::vector<std::filesystem::path> &files);

signals:
    // A later start handed these files over, possibly none; the window is to come to the front.
    void filesHandedOver(const std::vector<std::filesystem::path> &files);

private:
    void onNewConnection();
    void receive(QLocalSocket *socket, QByteArray &received);

    QLocalServer *m_server = nullptr;
};

} // namespace grevmir
