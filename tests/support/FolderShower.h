#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace grevmir {

// Takes the place of the system's file manager while it lives: records the folders that the
// program asks it to show, instead of opening a window.
class FolderShower : public QObject
{
    Q_OBJECT

public:
    FolderShower();
    ~FolderShower() override;

    QList<QUrl> shown;

public slots:
    void show(const QUrl &url);
};

} // namespace grevmir
