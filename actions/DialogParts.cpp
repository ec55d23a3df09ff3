/*
 * Builds a dialog's look in fixed pixels: setUpWindow prepares the window, then the create
 * functions add labels, fields and buttons at the geometry the caller passes, for which the
 * geometry functions offer places that fit together. Nothing is kept between calls, and the new
 * widgets are children of the dialog, which deletes them. Fonts are fitted to the given geometry,
 * less the frame for fields and buttons, so changing a rectangle can change the text size too.
 */
#include "DialogParts.h"

#include "Look.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

const qreal TextPointSize = 14.25;
const qreal ButtonPointSize = 12.0;

// Room the frame of a field or button takes from its text.
const QSize FieldFrame(8, 4);
// A button of 129 by 25 leaves 117 by 21 for its caption.
const QSize ButtonFrame(12, 4);

// Works on its own copy, so the caller's caption keeps its access key: "&Ok" gives "Ok". A doubled
// '&' is removed as well.
QString withoutAccessMark(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

// Screen position and size without the window frame. Fields and cancel button both end at x = 297
// (96 + 201 and 168 + 129), which leaves 13 of the 310 pixels as right margin.
QRect DialogParts::clientGeometry()
{
    return QRect(342, 362, 310, 144);
}

QRect DialogParts::upperLabelGeometry()
{
    return QRect(16, 16, 73, 25);
}

QRect DialogParts::upperFieldGeometry()
{
    return QRect(96, 16, 201, 29);
}

QRect DialogParts::lowerLabelGeometry()
{
    return QRect(16, 56, 73, 25);
}

QRect DialogParts::lowerFieldGeometry()
{
    return QRect(96, 56, 201, 29);
}

QRect DialogParts::okGeometry()
{
    return QRect(16, 104, 129, 25);
}

QRect DialogParts::cancelGeometry()
{
    return QRect(168, 104, 129, 25);
}

void DialogParts::setUpWindow(QDialog *dialog, const QString &objectName, const QString &caption)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    // A tool window has no task-bar entry; the hints leave only the title and the close box.
    dialog->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setModal(false);
    dialog->setGeometry(clientGeometry());
    // Minimum and maximum size become equal, so the fixed positions inside never need a layout.
    dialog->setFixedSize(clientGeometry().size());

    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, Look::fieldBackground());
    palette.setColor(QPalette::WindowText, Look::labelText());
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

QLabel *DialogParts::createLabel(QDialog *dialog, const QString &objectName, const QString &caption,
                                 const QRect &geometry)
{
    auto *label = new QLabel(caption, dialog);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setFont(Look::fittedFont(caption, geometry.size(), TextPointSize));
    Look::styleLabel(label, Look::labelText());
    return label;
}

QLineEdit *DialogParts::createField(QDialog *dialog, const QString &objectName,
                                    const QString &accessibleName, bool readOnly,
                                    const QRect &geometry)
{
    auto *field = new QLineEdit(dialog);
    field->setObjectName(objectName);
    field->setGeometry(geometry);
    field->setReadOnly(readOnly);
    field->setAccessibleName(withoutAccessMark(accessibleName));
    // The text comes later and changes, so the font is fitted to the room alone: 193 by 25 for a
    // field of 201 by 29.
    field->setFont(Look::fittedFont(QString(), geometry.size() - FieldFrame, TextPointSize));
    Look::styleField(field);
    return field;
}

QPushButton *DialogParts::createButton(QDialog *dialog, const QString &objectName,
                                       const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setAccessibleName(withoutAccessMark(caption));
    button->setFont(Look::fittedFont(caption, geometry.size() - ButtonFrame, ButtonPointSize));
    return button;
}
