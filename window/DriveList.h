#pragma once

#include "ui/system/Volumes.h"

#include <QComboBox>

namespace grevmir {

// Drive1: the volumes to pick from. Picking another volume raises volumeChanged; setting the
// shown volume from code does not.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);
    // On the volumes as Volumes::list() gave them.
    explicit DriveList(const QList<Volumes::Entry> &volumes, QWidget *parent = nullptr);

    // The root of the volume shown.
    QString volumeRoot() const;
    // True when the entry shown is a folder of the user's, which opens at its top.
    bool opensAtRoot() const;
    // The root of the listed volume that holds folder: the one with the longest matching root.
    QString volumeRootOf(const QString &folder) const;
    // Shows the volume that holds folder, without raising volumeChanged.
    void showVolumeOf(const QString &folder);
    // The entry's text as the box shows it: where it is too long for the box, it loses its
    // middle ("/home/…licher Ordner]"), so that both the path's start and the label's end stay
    // in view, and the whole text shows in a tooltip.
    QString shownText() const;

signals:
    void volumeChanged();

protected:
    // Volumes come and go (a stick plugged in), so the list is read again before it drops down.
    void showPopup() override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect textRoom() const;
    void fill(const QString &keepRoot);
    void showVolumes(const QList<Volumes::Entry> &volumes, const QString &keepRoot);
    void onActivated(int index);

    QList<Volumes::Entry> m_volumes;
    QString m_shownRoot;
};

} // namespace grevmir
