#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace grevmir {

// A stand-in for xdg-email, first on PATH while it lives: it records its arguments, byte for
// byte, and ends with the status it is given, opening no mail program.
class StandInMail
{
public:
    explicit StandInMail(int status = 0);
    ~StandInMail();
    StandInMail(const StandInMail &) = delete;
    StandInMail &operator=(const StandInMail &) = delete;

    bool isValid() const;
    // The arguments of its last run; empty while it has not run.
    QList<QByteArray> arguments() const;
    bool hasRun() const;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArray m_path;
};

} // namespace grevmir
