#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder to hold saves, removed with everything in it at the end.
class SaveFolder
{
public:
    SaveFolder();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // The full path of name inside the folder (name may hold a subfolder).
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes a file of content, creating the subfolders on the way.
    bool write(const QString &name, const QByteArray &content) const;
    // The file's bytes, or "<unreadable>".
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;

    // Distinct bytes for a save, so that contents tell two files apart.
    static QByteArray saveBytes(char seed, int size = 700);
    // A whole save with description (in the save's 8-bit code page) and a player in slot 1; seed
    // makes the unread bytes differ.
    static QByteArray saveWith(const QByteArray &description, char seed);

private:
    QTemporaryDir m_dir;
};
