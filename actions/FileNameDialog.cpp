#include "FileNameDialog.h"

#include "FailureBox.h"
#include "Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace {

const qreal TextPointSize = 14.25;
const qreal ButtonPointSize = 12.0;

// Pixels of the client area; both dialogs share every position.
const QRect ClientGeometry(342, 362, 310, 144);
const QRect UpperLabelGeometry(16, 16, 73, 25);
const QRect UpperFieldGeometry(96, 16, 201, 29);
const QRect LowerLabelGeometry(16, 56, 73, 25);
const QRect LowerFieldGeometry(96, 56, 201, 29);
const QRect OkGeometry(16, 104, 129, 25);
const QRect CancelGeometry(168, 104, 129, 25);

QString withoutAccessMark(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

} // namespace

FileNameDialog::FileNameDialog(FileListAccess &files, const Captions &captions, QWidget *parent)
    : QDialog(parent), m_files(files)
{
    setUpWindow(captions);
    createLabels(captions);
    createFields(captions);
    createButtons();
    arrangeTabOrder();
}

void FileNameDialog::setUpWindow(const Captions &captions)
{
    setObjectName(captions.objectName);
    setWindowTitle(captions.title);
    // A tool window has no task-bar entry; the hints leave only the title and the close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setGeometry(ClientGeometry);
    setFixedSize(ClientGeometry.size());

    QPalette shades = palette();
    shades.setColor(QPalette::Window, Look::fieldBackground());
    shades.setColor(QPalette::WindowText, Look::labelText());
    setPalette(shades);
    setAutoFillBackground(true);
}

void FileNameDialog::createLabels(const Captions &captions)
{
    m_label2 = createLabel(QStringLiteral("Label2"), captions.upperLabel, UpperLabelGeometry);
    m_label1 = createLabel(QStringLiteral("Label1"), captions.lowerLabel, LowerLabelGeometry);
    // Each caption was fitted on its own; the column shows them alike.
    Look::useSmallestFont({m_label2, m_label1});
}

void FileNameDialog::createFields(const Captions &captions)
{
    m_upperField = createField(captions.upperField, captions.upperLabel, true, UpperFieldGeometry);
    m_lowerField = createField(captions.lowerField, captions.lowerLabel, false, LowerFieldGeometry);
    m_label2->setBuddy(m_upperField);
    m_label1->setBuddy(m_lowerField);
}

void FileNameDialog::createButtons()
{
    m_cmdOK = createButton(QStringLiteral("cmdOK"), QStringLiteral("&Ok"), OkGeometry);
    m_cmdCancel =
        createButton(QStringLiteral("cmdCancel"), QStringLiteral("ab&brechen"), CancelGeometry);
    Look::useSmallestFont({m_cmdOK, m_cmdCancel});
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &FileNameDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FileNameDialog::onCancelClicked);
}

void FileNameDialog::arrangeTabOrder()
{
    QWidget::setTabOrder(m_lowerField, m_cmdOK);
    QWidget::setTabOrder(m_cmdOK, m_cmdCancel);
    QWidget::setTabOrder(m_cmdCancel, m_upperField);
}

QLabel *FileNameDialog::createLabel(const QString &objectName, const QString &caption,
                                    const QRect &geometry)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setFont(Look::fittedFont(caption, geometry.size(), TextPointSize));
    Look::styleLabel(label, Look::labelText());
    return label;
}

QLineEdit *FileNameDialog::createField(const QString &objectName, const QString &accessibleName,
                                       bool readOnly, const QRect &geometry)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setGeometry(geometry);
    field->setReadOnly(readOnly);
    field->setAccessibleName(withoutAccessMark(accessibleName));
    field->setFont(Look::fittedFont(QString(), Look::fieldTextBox(field), TextPointSize));
    Look::styleField(field);
    return field;
}

QPushButton *FileNameDialog::createButton(const QString &objectName, const QString &caption,
                                          const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setAccessibleName(withoutAccessMark(caption));
    button->setFont(Look::fittedFont(caption, Look::buttonTextBox(button), ButtonPointSize));
    return button;
}

QString FileNameDialog::upperText() const
{
    return m_upperField->text();
}

QString FileNameDialog::lowerText() const
{
    return m_lowerField->text();
}

void FileNameDialog::present(const QString &upper, const QString &lower, int caret)
{
    m_upperField->setText(upper);
    m_lowerField->setText(lower);
    show();
    raise();
    activateWindow();
    m_lowerField->setFocus(Qt::OtherFocusReason);
    m_lowerField->setCursorPosition(caret);
    m_lowerField->deselect();
}

void FileNameDialog::reject()
{
    m_cmdCancel->click();
}

void FileNameDialog::onOkClicked()
{
    const QString failure = act();
    if (!failure.isEmpty()) {
        FailureBox::show(this, failure);
        return;
    }
    hide();
}

void FileNameDialog::onCancelClicked()
{
    hide();
}
