#pragma once

#include "actions/FileJob.h"

#include <QDialog>
#include <QString>

#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grevmir {

// The window both file dialogs are: a non-modal black tool window with the save's name in a
// read-only field above an editable one, each with its label, and an OK and a cancel button.
// A dialog gives its captions, fills the fields when it opens and says what OK does.
class FileNameDialog : public QDialog
{
    Q_OBJECT

public:
    struct Captions
    {
        QString objectName;
        QString title;
        // Label2 and the read-only field beside it.
        QString upperLabel;
        QString upperField;
        // Label1, whose access key leads to the editable field beside it.
        QString lowerLabel;
        QString lowerField;
    };

    // The folder the dialog acts in when OK is pressed: the one the file list shows then, which
    // may be another than when the dialog opened.
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // Escape and the close box press cmdCancel.
    void reject() override;

signals:
    // What the job that OK started reports, unless it failed as it started: that failure was on
    // what the player typed, and the dialog shows it and stays open with the input.
    void jobProgress(const FileJob::Progress &progress);
    void jobFinished(const FileJob::Outcome &outcome);

protected:
    FileNameDialog(const Captions &captions, QWidget *parent);

    QString upperText() const;
    // The file the read-only field names, as the file system holds it.
    const std::filesystem::path &upperFile() const { return m_upperFile; }
    QString lowerText() const;

    // Overwrites both fields and shows the dialog in front, the focus in the editable field with
    // the caret at caret and nothing selected. upperFile is the file that upper shows.
    void present(const QString &upper, const std::filesystem::path &upperFile, const QString &lower,
                 int caret);

    // The job that OK starts with the fields, not started yet.
    virtual FileJob *createJob() = 0;

private:
    void setUpWindow(const Captions &captions);
    void createLabels(const Captions &captions);
    void createFields(const Captions &captions);
    void createButtons();
    void arrangeTabOrder();

    void onOkClicked();
    void onCancelClicked();

    QString m_folder;
    std::filesystem::path m_upperFile;
    // The job while OK starts it, and why it failed meanwhile.
    FileJob *m_starting = nullptr;
    QString m_refusal;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_upperField = nullptr;
    QLineEdit *m_lowerField = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QPushButton *m_cmdCancel = nullptr;
};

} // namespace grevmir
