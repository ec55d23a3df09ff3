#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>

class QTemporaryDir;

namespace grevmir {

// A stand-in for the way to the player's mail program while it lives, opening no mail program:
// on Linux an xdg-email first on PATH, on Windows a Simple MAPI library of the tests' own in
// place of mapi32.dll. It records what it gets and gives the answer it is told.
class StandInMail
{
public:
    // answer: xdg-email's exit status on Linux, the Simple MAPI result on Windows.
    explicit StandInMail(unsigned answer = 0);
    ~StandInMail();
    StandInMail(const StandInMail &) = delete;
    StandInMail &operator=(const StandInMail &) = delete;

    bool isValid() const;
    // Whether it has been called; it has recorded what it got by then.
    bool hasRun() const;

    // What its last call got, alike on both systems.
    struct Message
    {
        QString subject;
        QString body;
        std::filesystem::path attachment;
        // As recipientFor words them.
        QStringList recipients;
    };
    Message received() const;

    // Has its calls wait, after they recorded what they got, until release.
    void hold();
    void release();

    // A recipient of address as the stand-in gets it: the address alone for xdg-email, with
    // "SMTP:" in front through Simple MAPI.
    static QString recipientFor(const QString &address);

#ifdef Q_OS_WIN
    // What MAPISendMailW got, by its name in the stand-in library's record ("flags",
    // "file.name", ...); a name that came more than once holds its values in order.
    QMultiMap<QString, QString> fields() const;
#else
    // The arguments of its last run, byte for byte; empty while it has not run.
    QList<QByteArray> arguments() const;
#endif

private:
    QString filePath(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_folder;
    bool m_valid = false;
#ifndef Q_OS_WIN
    QByteArray m_path;
#endif
};

// Leaves the system with no way to a mail program while it lives: on Linux a PATH without
// xdg-email, on Windows a Simple MAPI library that is not there.
class NoMailProgram
{
public:
    NoMailProgram();
    ~NoMailProgram();
    NoMailProgram(const NoMailProgram &) = delete;
    NoMailProgram &operator=(const NoMailProgram &) = delete;

    // The reason that the player is given for it.
    static QString reason();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
#ifndef Q_OS_WIN
    QByteArray m_path;
#endif
};

} // namespace grevmir
