#include "ZipDialog.h"

#include "ArchiveName.h"
#include "ArchiverLauncher.h"
#include "DialogParts.h"
#include "FailureBox.h"
#include "FileListAccess.h"
#include "JoinPath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char *const FileCaption = "SAV-Datei:";
const char *const ZipCaption = "&ZIP-Archiv:";
const int ZipSuffixLength = 4; // ".zip"
} // namespace

ZipDialog::ZipDialog(FileListAccess &files, const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_files(files), m_programFolder(programFolder)
{
    DialogParts::setUpWindow(this, QStringLiteral("frmZip"), QStringLiteral("Datei zippen"));
    createLabels();
    createFields();
    createButtons();
    arrangeTabOrder();
}

void ZipDialog::createLabels()
{
    m_label2 =
        DialogParts::createLabel(this, QStringLiteral("Label2"), QString::fromUtf8(FileCaption),
                                 DialogParts::upperLabelGeometry());
    m_label1 =
        DialogParts::createLabel(this, QStringLiteral("Label1"), QString::fromUtf8(ZipCaption),
                                 DialogParts::lowerLabelGeometry());
}

void ZipDialog::createFields()
{
    m_txtFile =
        DialogParts::createField(this, QStringLiteral("txtFile"), QString::fromUtf8(FileCaption),
                                 true, DialogParts::upperFieldGeometry());
    m_txtZip =
        DialogParts::createField(this, QStringLiteral("txtZip"), QString::fromUtf8(ZipCaption),
                                 false, DialogParts::lowerFieldGeometry());
    m_label2->setBuddy(m_txtFile);
    m_label1->setBuddy(m_txtZip);
}

void ZipDialog::createButtons()
{
    m_cmdOK = DialogParts::createButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Ok"),
                                        DialogParts::okGeometry());
    m_cmdCancel =
        DialogParts::createButton(this, QStringLiteral("cmdCancel"), QStringLiteral("ab&brechen"),
                                  DialogParts::cancelGeometry());
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &ZipDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &ZipDialog::onCancelClicked);
}

void ZipDialog::arrangeTabOrder()
{
    QWidget::setTabOrder(m_txtZip, m_cmdOK);
    QWidget::setTabOrder(m_cmdOK, m_cmdCancel);
    QWidget::setTabOrder(m_cmdCancel, m_txtFile);
}

void ZipDialog::openFor(const QString &fileName, const QString &description)
{
    m_txtFile->setText(fileName);
    m_txtZip->setText(archiveNameFor(description));
    show();
    raise();
    activateWindow();
    m_txtZip->setFocus(Qt::OtherFocusReason);
    // The caret stands at the end of the proposed name, in front of ".zip".
    m_txtZip->setCursorPosition(static_cast<int>(m_txtZip->text().size()) - ZipSuffixLength);
    m_txtZip->deselect();
}

void ZipDialog::reject()
{
    m_cmdCancel->click();
}

void ZipDialog::onOkClicked()
{
    // The folder the main window shows now, which may have changed since the dialog opened.
    const QString folder = m_files.fileListFolder();
    const QString savePath = joinPath(folder, m_txtFile->text());
    const QString archivePath = joinPath(folder, m_txtZip->text());
    const QString failure = ArchiverLauncher::start(m_programFolder, archivePath, savePath);
    if (!failure.isEmpty()) {
        FailureBox::show(this, failure);
        return;
    }
    hide();
}

void ZipDialog::onCancelClicked()
{
    hide();
}
