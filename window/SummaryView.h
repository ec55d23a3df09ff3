#pragma once

#include "actions/MailText.h"
#include "save/SaveSummary.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace grevmir {

struct SaveRecord;

// The selected save's summary: a label and a control for each of its fields, read-only. The
// controls are the window's own children, laid out in its coordinates, so that they take their
// places in its tab order between its other controls.
class SummaryView : public QObject
{
    Q_OBJECT

public:
    // programFolder holds Maps.txt where ProgramFiles finds it. The labels' captions are fitted
    // from labelPointSize down.
    SummaryView(QWidget *window, const QString &programFolder, qreal labelPointSize);

    // The labels, which share one font with the window's other labels of their column.
    QList<QWidget *> labels() const;
    // The control that shows the field of that key (SummaryField::key).
    QWidget *control(std::string_view key) const;
    // What the description field shows; the zip dialog proposes its archive's name from it.
    QString description() const;
    // What the summary shows, for the message that mails the save on, with the next player's
    // address from Spieler.txt as it is now.
    MailSummary mailSummary() const;

    // Shows what record holds, with the map's name from Maps.txt as it is now.
    void show(const grevmir::SaveRecord &record);
    void clear();

private:
    // A label and a control for each field, in the summary's order: a list for a list of
    // values, else a read-only field.
    struct Control
    {
        std::string_view key;
        QLabel *label = nullptr;
        QLineEdit *field = nullptr;
        QListWidget *list = nullptr;
    };
    const Control &controlOf(std::string_view key) const;
    QListWidget *createList(QWidget *window, const QString &objectName, QLabel *label,
                            const QRect &geometry);
    // The lists take their size when they first show lines.
    void fitListFonts();

    QString m_programFolder;
    std::vector<Control> m_controls;
    bool m_listFontsFitted = false;
    // Who moves next in the save on show.
    std::optional<SummaryPlayer> m_nextMover;
};

} // namespace grevmir
