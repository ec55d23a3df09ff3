#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

namespace grevmir {

// The program's shared look: black fields with green text, silver labels and the Haettenschweiler
// face, or a condensed face where that is not installed.
class Look
{
public:
    static QColor fieldText() { return QColor(0, 255, 0); }
    static QColor fieldBackground() { return QColor(0, 0, 0); }
    static QColor labelText() { return QColor(192, 192, 192); }
    static QColor versionText() { return QColor(128, 128, 128); }

    // The face in use: Haettenschweiler when installed, else the condensed fallback.
    static QString family();
    static bool usesFallback();

    // A caption as it shows: a single '&' marks the access key and is not shown, "&&" shows one.
    static QString shownCaption(const QString &caption);

    // The font at pointSize, or the largest smaller size at which caption (an '&' marks an access
    // key and is not shown) fits a control of the given size.
    static QFont fittedFont(const QString &caption, const QSize &box, qreal pointSize,
                            bool bold = false);

    // Where the style draws the text of a line edit: inside its frame, one pixel kept above and
    // below and two at each side.
    static QSize fieldTextBox(const QLineEdit *field);
    // Where the style draws a button's caption.
    static QSize buttonTextBox(const QPushButton *button);

    // Gives every widget the smallest of their fonts, so that controls of one kind (the labels
    // of a column) look alike although each caption was fitted on its own.
    static void useSmallestFont(const QList<QWidget *> &widgets);

    // The controls of the program's windows, each at its place with its object name, fitted font
    // and colours. A field is its label's buddy and is named after the label for screen readers;
    // a button is named by its caption. A field that cuts its text shows it whole in a tooltip.
    static QLabel *createLabel(QWidget *parent, const QString &objectName, const QString &caption,
                               const QRect &geometry, qreal pointSize);
    static QLineEdit *createField(QWidget *parent, const QString &objectName, QLabel *label,
                                  bool readOnly, const QRect &geometry, qreal pointSize);
    static QPushButton *createButton(QWidget *parent, const QString &objectName,
                                     const QString &caption, const QRect &geometry,
                                     qreal pointSize);

    // Black background, green text and a green frame while it has the focus; for text fields and
    // lists.
    static void styleField(QWidget *widget);
    // Transparent background with the given text colour.
    static void styleLabel(QLabel *label, const QColor &color);
};

} // namespace grevmir
