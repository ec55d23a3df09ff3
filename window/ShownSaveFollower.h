#pragma once

#include "platform/FileStamp.h"

#include <QObject>
#include <QString>

#include <filesystem>

class QTimer;

namespace grevmir {

class FileList;
struct SaveRecord;

// Follows the selected save whose summary is shown or awaited, so that the summary keeps up with
// the save on the disk: a save that another program rewrites is read again, on the program's
// own account, which never opens a box. A save that reads short or changes while it is read is
// being written; its summary stays empty until it has settled.
class ShownSaveFollower : public QObject
{
    Q_OBJECT

public:
    // list names the selected save, which alone is read again.
    explicit ShownSaveFollower(const FileList *list, QObject *parent = nullptr);

    // The save followed; empty when none is.
    std::filesystem::path path() const { return m_shown.path; }

    // Reads the save at path for the player and follows it from now on, whether or not it could
    // be read: a save that is not whole yet shows once it is. Returns why it could not be read,
    // naming it as name, for the player to be told; empty when it was read.
    QString follow(const std::filesystem::path &path, const QString &name);
    // Follows no save any more; the summary empties.
    void stop();
    // Something changed in the save's folder: the followed save is read again when it is still
    // the selected one and has changed.
    void check();

signals:
    // What the followed save holds, to be shown.
    void read(const grevmir::SaveRecord &record);
    // Nothing is to be shown: no save is followed, or it is being written.
    void cleared();

private:
    // The followed save as it was when it was last read.
    struct Stamp
    {
        std::filesystem::path path;
        grevmir::FileStamp file;
        friend bool operator==(const Stamp &, const Stamp &) = default;
    };
    static Stamp stampOf(const std::filesystem::path &path);
    void reread();
    // True when the save was read whole and did not change meanwhile.
    bool readQuietly();
    void onSettling();

    const FileList *m_list = nullptr;
    Stamp m_shown;
    // Runs while the save is being written; when it runs out and the save has stayed as
    // m_settling was, the save has settled.
    QTimer *m_settle = nullptr;
    Stamp m_settling;
};

} // namespace grevmir
