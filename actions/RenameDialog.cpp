#include "RenameDialog.h"

#include "DialogParts.h"
#include "FailureBox.h"
#include "FileListAccess.h"
#include "RenameSave.h"
#include "Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char *const OldFileCaption = "alte Datei:";
const char *const NewFileCaption = "&neue Datei:";
} // namespace

RenameDialog::RenameDialog(FileListAccess &files, QWidget *parent) : QDialog(parent), m_files(files)
{
    DialogParts::setUpWindow(this, QStringLiteral("frmRename"), QStringLiteral("Umbenennen"));
    createLabels();
    createFields();
    createButtons();
    arrangeTabOrder();
}

void RenameDialog::createLabels()
{
    m_label2 =
        DialogParts::createLabel(this, QStringLiteral("Label2"), QString::fromUtf8(OldFileCaption),
                                 DialogParts::upperLabelGeometry());
    m_label1 =
        DialogParts::createLabel(this, QStringLiteral("Label1"), QString::fromUtf8(NewFileCaption),
                                 DialogParts::lowerLabelGeometry());
}

void RenameDialog::createFields()
{
    m_txtOldFile = DialogParts::createField(this, QStringLiteral("txtOldFile"),
                                            QString::fromUtf8(OldFileCaption), true,
                                            DialogParts::upperFieldGeometry());
    m_txtNewFile = DialogParts::createField(this, QStringLiteral("txtNewFile"),
                                            QString::fromUtf8(NewFileCaption), false,
                                            DialogParts::lowerFieldGeometry());
    m_label2->setBuddy(m_txtOldFile);
    m_label1->setBuddy(m_txtNewFile);
}

void RenameDialog::createButtons()
{
    m_cmdOK = DialogParts::createButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Ok"),
                                        DialogParts::okGeometry());
    m_cmdCancel =
        DialogParts::createButton(this, QStringLiteral("cmdCancel"), QStringLiteral("ab&brechen"),
                                  DialogParts::cancelGeometry());
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &RenameDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &RenameDialog::onCancelClicked);
}

void RenameDialog::arrangeTabOrder()
{
    QWidget::setTabOrder(m_txtNewFile, m_cmdOK);
    QWidget::setTabOrder(m_cmdOK, m_cmdCancel);
    QWidget::setTabOrder(m_cmdCancel, m_txtOldFile);
}

void RenameDialog::openFor(const QString &fileName)
{
    m_txtOldFile->setText(fileName);
    m_txtNewFile->setText(QStringLiteral(".sav"));
    show();
    raise();
    activateWindow();
    m_txtNewFile->setFocus(Qt::OtherFocusReason);
    // The player types the name in front of the ending.
    m_txtNewFile->setCursorPosition(0);
    m_txtNewFile->deselect();
}

void RenameDialog::reject()
{
    m_cmdCancel->click();
}

void RenameDialog::onOkClicked()
{
    // The folder the main window shows now, which may have changed since the dialog opened.
    const std::error_code error =
        renameSave(m_files.fileListFolder(), m_txtOldFile->text(), m_txtNewFile->text());
    if (error) {
        FailureBox::show(this, QString::fromStdU32String(grevmir::systemErrorText(error)));
        return;
    }
    m_files.refreshFileList();
    m_files.clearSummary();
    hide();
}

void RenameDialog::onCancelClicked()
{
    hide();
}
