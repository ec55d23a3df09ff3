#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The pieces both file dialogs are made of: a black fixed tool window with silver labels, black
// fields with green text and two buttons, placed in pixels of the client area.
class DialogParts
{
public:
    // Caption, fixed client geometry, tool-window frame (no task-bar entry, no minimise or
    // maximise button) and the black background.
    static void setUpWindow(QDialog *dialog, const QString &objectName, const QString &caption);

    static QLabel *createLabel(QDialog *dialog, const QString &objectName, const QString &caption,
                               const QRect &geometry);
    // accessibleName is the caption of the field's label without its '&'.
    static QLineEdit *createField(QDialog *dialog, const QString &objectName,
                                  const QString &accessibleName, bool readOnly,
                                  const QRect &geometry);
    static QPushButton *createButton(QDialog *dialog, const QString &objectName,
                                     const QString &caption, const QRect &geometry);

    // Client geometry shared by both dialogs.
    static QRect clientGeometry();
    // Rows and columns of both dialogs.
    static QRect upperLabelGeometry();
    static QRect upperFieldGeometry();
    static QRect lowerLabelGeometry();
    static QRect lowerFieldGeometry();
    static QRect okGeometry();
    static QRect cancelGeometry();
};
