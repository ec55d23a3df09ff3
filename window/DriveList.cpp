#include "window/DriveList.h"

#include "ui/system/PathCase.h"
#include "window/DriveListAccessible.h"

#include <QDir>

namespace grevmir {

namespace {

bool holds(const QString &root, const QString &folder)
{
    if (folder.compare(root, pathCase()) == 0)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix, pathCase());
}

} // namespace

DriveList::DriveList(QWidget *parent) : DriveList(Volumes::list(), parent) {}

DriveList::DriveList(const QList<Volumes::Entry> &volumes, QWidget *parent) : QComboBox(parent)
{
    DriveListAccessible::install();
    showVolumes(volumes, QString());
    connect(this, &QComboBox::activated, this, &DriveList::onActivated);
}

QString DriveList::volumeRoot() const
{
    return m_shownRoot;
}

bool DriveList::opensAtRoot() const
{
    for (const Volumes::Entry &volume : m_volumes) {
        if (volume.root == m_shownRoot)
            return volume.userFolder;
    }
    return false;
}

QString DriveList::volumeRootOf(const QString &folder) const
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString best;
    for (const Volumes::Entry &volume : m_volumes) {
        if (holds(volume.root, path) && volume.root.size() > best.size())
            best = volume.root;
    }
    return best;
}

void DriveList::showVolumeOf(const QString &folder)
{
    m_shownRoot = volumeRootOf(folder);
    for (int i = 0; i < m_volumes.size(); ++i) {
        if (m_volumes.at(i).root == m_shownRoot) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

void DriveList::showPopup()
{
    fill(m_shownRoot);
    QComboBox::showPopup();
}

void DriveList::fill(const QString &keepRoot)
{
    showVolumes(Volumes::list(), keepRoot);
}

void DriveList::showVolumes(const QList<Volumes::Entry> &volumes, const QString &keepRoot)
{
    m_volumes = volumes;
    const QSignalBlocker quiet(this);
    clear();
    int keep = -1;
    for (int i = 0; i < m_volumes.size(); ++i) {
        addItem(m_volumes.at(i).shown);
        if (m_volumes.at(i).root == keepRoot)
            keep = i;
    }
    setCurrentIndex(keep);
}

void DriveList::onActivated(int index)
{
    if (index < 0 || index >= m_volumes.size())
        return;
    const QString root = m_volumes.at(index).root;
    if (root == m_shownRoot)
        return;
    m_shownRoot = root;
    emit volumeChanged();
}

} // namespace grevmir
