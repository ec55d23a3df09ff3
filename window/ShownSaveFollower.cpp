#include "window/ShownSaveFollower.h"

#include "platform/SaveFile.h"
#include "save/SaveRecord.h"
#include "window/FileList.h"

#include <QTimer>

namespace grevmir {

namespace {

// How long a save being written must stay as it is (size and time) to count as written.
constexpr int SettleMilliseconds = 300;

} // namespace

ShownSaveFollower::ShownSaveFollower(const FileList *list, QObject *parent)
    : QObject(parent), m_list(list), m_settle(new QTimer(this))
{
    m_settle->setObjectName(QStringLiteral("saveSettle"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &ShownSaveFollower::onSettling);
}

ShownSaveFollower::Stamp ShownSaveFollower::stampOf(const std::filesystem::path &path)
{
    Stamp stamp;
    stamp.path = path;
    stamp.file = grevmir::fileStamp(path);
    return stamp;
}

QString ShownSaveFollower::follow(const std::filesystem::path &path, const QString &name)
{
    m_settle->stop();
    // Stamped before reading: a rewrite during the reading shows as a change afterwards.
    const Stamp stamp = stampOf(path);
    grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    m_shown = stamp;
    if (result.status != grevmir::SaveReadStatus::Ok) {
        emit cleared();
        return QString::fromStdU32String(grevmir::readFailureText(result, name.toStdU32String()));
    }
    emit read(result.record);
    return QString();
}

void ShownSaveFollower::stop()
{
    m_shown = {};
    m_settle->stop();
    emit cleared();
}

void ShownSaveFollower::check()
{
    // Another program rewrote the save on show.
    if (m_list->selectedFilePath() == m_shown.path && stampOf(m_shown.path) != m_shown)
        reread();
}

void ShownSaveFollower::reread()
{
    if (readQuietly()) {
        m_settle->stop();
        return;
    }
    m_settling = stampOf(m_shown.path);
    m_settle->start();
}

bool ShownSaveFollower::readQuietly()
{
    const std::filesystem::path path = m_shown.path;
    const Stamp stamp = stampOf(path);
    grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    // Stamped before reading: a rewrite during the reading shows as a change afterwards.
    m_shown = stamp;
    if (result.status != grevmir::SaveReadStatus::Ok || stampOf(path) != stamp) {
        emit cleared();
        return false;
    }
    emit read(result.record);
    return true;
}

void ShownSaveFollower::onSettling()
{
    if (m_shown.path.empty() || m_list->selectedFilePath() != m_shown.path)
        return;
    const Stamp now = stampOf(m_shown.path);
    if (now != m_settling) {
        // Still being written.
        m_settling = now;
        m_settle->start();
        return;
    }
    // Settled. A save that still cannot be read now stays without a summary, silently, until it
    // changes again.
    readQuietly();
}

} // namespace grevmir
