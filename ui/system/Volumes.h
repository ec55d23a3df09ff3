#pragma once

#include <QList>
#include <QString>

namespace grevmir {

// The volumes the drive list offers: drive letters on Windows, the mounted real file systems
// elsewhere.
class Volumes
{
public:
    struct Entry
    {
        QString root;  // the volume's top folder, as Qt spells paths ("c:/", "/", "/media/usb")
        QString shown; // "c: [LABEL]" or "/media/usb [LABEL]"
        // A folder of the user's rather than a volume (the home folder): it opens at its top.
        bool userFolder = false;
    };

    // On Linux the home folder comes first; then the root volume.
    static QList<Entry> list();

private:
    // "text [label]", or text alone without a label.
    static QString withLabel(const QString &text, const QString &label);
};

} // namespace grevmir
