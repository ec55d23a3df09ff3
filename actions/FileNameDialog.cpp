/*
 * Builds a small fixed-size window with two name fields and runs the job that a derived dialog
 * makes from them. The constructor creates labels, fields and buttons in that order, as later
 * steps use earlier widgets. present fills and shows the window; OK then starts the job from
 * createJob. A failure reported before start returns keeps the window open with the input, while
 * any other outcome is passed on by jobFinished. Closing only hides the window, so it can be
 * presented again.
 */
#include "actions/FileNameDialog.h"

#include "ui/FailureBox.h"
#include "ui/Look.h"
#include "ui/NativePath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace grevmir {

namespace {

const qreal TextPointSize = 14.25;
const qreal ButtonPointSize = 12.0;

// Pixels of the client area; both dialogs share every position.
const QRect ClientGeometry(342, 362, 310, 144);
// Labels end at 16 + 73 = 89, seven pixels before the fields at 96. The fields end at 96 + 201 =
// 297, as does the cancel button at 168 + 129.
const QRect UpperLabelGeometry(16, 16, 73, 25);
const QRect UpperFieldGeometry(96, 16, 201, 29);
const QRect LowerLabelGeometry(16, 56, 73, 25);
const QRect LowerFieldGeometry(96, 56, 201, 29);
const QRect OkGeometry(16, 104, 129, 25);
const QRect CancelGeometry(168, 104, 129, 25);

} // namespace

FileNameDialog::FileNameDialog(const Captions &captions, QWidget *parent) : QDialog(parent)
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
    // Fixes the size that the geometry has just set, so the positions above always fit.
    setFixedSize(ClientGeometry.size());

    QPalette shades = palette();
    shades.setColor(QPalette::Window, Look::fieldBackground());
    shades.setColor(QPalette::WindowText, Look::labelText());
    setPalette(shades);
    setAutoFillBackground(true);
}

void FileNameDialog::createLabels(const Captions &captions)
{
    // The numbers run against the layout: Label2 is the upper label and Label1 the lower one.
    m_label2 = Look::createLabel(this, QStringLiteral("Label2"), captions.upperLabel,
                                 UpperLabelGeometry, TextPointSize);
    m_label1 = Look::createLabel(this, QStringLiteral("Label1"), captions.lowerLabel,
                                 LowerLabelGeometry, TextPointSize);
    // Each caption was fitted on its own; the column shows them alike.
    Look::useSmallestFont({m_label2, m_label1});
}

void FileNameDialog::createFields(const Captions &captions)
{
    // Each field is given its label, so the labels must exist by now. The flag is true for the
    // read-only field.
    m_upperField = Look::createField(this, captions.upperField, m_label2, true, UpperFieldGeometry,
                                     TextPointSize);
    m_lowerField = Look::createField(this, captions.lowerField, m_label1, false, LowerFieldGeometry,
                                     TextPointSize);
}

void FileNameDialog::createButtons()
{
    m_cmdOK = Look::createButton(this, QStringLiteral("cmdOK"), QStringLiteral("&Ok"), OkGeometry,
                                 ButtonPointSize);
    m_cmdCancel = Look::createButton(this, QStringLiteral("cmdCancel"),
                                     QStringLiteral("ab&brechen"), CancelGeometry, ButtonPointSize);
    Look::useSmallestFont({m_cmdOK, m_cmdCancel});
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &FileNameDialog::onOkClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FileNameDialog::onCancelClicked);
}

void FileNameDialog::arrangeTabOrder()
{
    // Each call puts the second widget after the first, so the chain must be built in this order:
    // editable field, OK, cancel, and the read-only field last.
    QWidget::setTabOrder(m_lowerField, m_cmdOK);
    QWidget::setTabOrder(m_cmdOK, m_cmdCancel);
    QWidget::setTabOrder(m_cmdCancel, m_upperField);
}

void FileNameDialog::setFolder(const QString &folder)
{
    m_folder = folder;
}

QString FileNameDialog::upperText() const
{
    return m_upperField->text();
}

QString FileNameDialog::lowerText() const
{
    return m_lowerField->text();
}

void FileNameDialog::present(const QString &upper, const std::filesystem::path &upperFile,
                             const QString &lower, int caret)
{
    m_upperField->setText(upper);
    // A long name shows from its start, not its end; its tooltip shows it whole.
    m_upperField->setCursorPosition(0);
    // Without a file of its own, the path is derived from the shown text; a caller whose name the
    // text cannot spell exactly must pass upperFile.
    m_upperFile = upperFile.empty() ? nativePath(upper) : upperFile;
    m_lowerField->setText(lower);
    show();
    raise();
    activateWindow();
    m_lowerField->setFocus(Qt::OtherFocusReason);
    // Setting the text moves the caret to its end, so the caret is placed only afterwards.
    m_lowerField->setCursorPosition(caret);
    m_lowerField->deselect();
}

void FileNameDialog::reject()
{
    // Goes through the button so that every way of closing ends in onCancelClicked. As that only
    // hides the window, QDialog's own rejected and finished signals are not sent.
    m_cmdCancel->click();
}

void FileNameDialog::onOkClicked()
{
    FileJob *job = createJob();
    // The dialog owns the job from here, so a job still running when the dialog is destroyed goes
    // with it.
    job->setParent(this);
    connect(job, &FileJob::progress, this, &FileNameDialog::jobProgress);
    connect(job, &FileJob::finished, this, [this, job](const FileJob::Outcome &outcome) {
        // Deletion is deferred because finished may arrive while the job's own start is still on
        // the stack.
        job->deleteLater();
        // True only for a failure inside the start call below. Only the first failure's text is
        // kept, and jobFinished is not sent. A job that fails later is passed on like a success.
        if (job == m_starting && !outcome.failures.empty()) {
            m_refusal = outcome.failures.front().text;
            return;
        }
        emit jobFinished(outcome);
    });
    // Must be set before start, since finished can come from within it; the old refusal is cleared
    // so that it cannot be shown for this try.
    m_starting = job;
    m_refusal.clear();
    job->start();
    // From here on, failures of this job count as late ones and go out by jobFinished.
    m_starting = nullptr;
    // Shown once the job has returned, not inside its signal.
    if (!m_refusal.isEmpty()) {
        FailureBox::show(this, m_refusal);
        return;
    }
    // The job may still be running; hiding leaves it and its connections alive.
    hide();
}

void FileNameDialog::onCancelClicked()
{
    hide();
}

} // namespace grevmir
