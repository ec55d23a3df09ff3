#pragma once

#include <QObject>
#include <QString>

#include <filesystem>

namespace grevmir {

class FileList;

// File1's tooltips: a save's whole name, then its description, map and round, who moved last
// and whose turn it is ("Als Nächstes: 3. Hedda"). The save is read
// when its tooltip opens, never before, so a folder of thousands of saves costs no reading up
// front and the tooltip shows what the save holds at that moment. A save that cannot be read
// (too short, gone, no regular file, not readable) shows its name alone, and never a box.
class SaveToolTip : public QObject
{
    Q_OBJECT

public:
    // programFolder holds Maps.txt, which names the maps, where ProgramFiles finds it.
    SaveToolTip(FileList *list, const QString &programFolder);

    // The tooltip's lines for the save at path, listed as shownName.
    static QString textFor(const QString &shownName, const std::filesystem::path &path,
                           const QString &programFolder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FileList *m_list = nullptr;
    QString m_programFolder;
};

} // namespace grevmir
