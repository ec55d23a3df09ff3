/*
 * Builds the fixed-size main window and joins its parts: Drive1 picks a volume, Dir1 opens and
 * reads a folder, File1 shows the saves from that same read, and a click on a save has the
 * follower read it for the summary. The commands act on File1's selection, through dialogs and
 * jobs that report back by signal. The two job pointers allow one drop or follow-up job at a time.
 * The constructor must create the controls and connect the handlers before it opens the first
 * folder, because that opening fills File1 and starts the watch through those connections.
 */
#include "window/MainWindow.h"

#include "actions/ArchiveName.h"
#include "actions/DeleteAction.h"
#include "actions/DropJob.h"
#include "actions/DropText.h"
#include "actions/FailureText.h"
#include "actions/MailJob.h"
#include "actions/OpenedFiles.h"
#include "actions/RenameDialog.h"
#include "actions/TakenJob.h"
#include "actions/ZipDialog.h"
#include "platform/CurrentFolder.h"
#include "platform/ShownName.h"
#include "resources/Art.h"
#include "ui/FailureBox.h"
#include "ui/Look.h"
#include "ui/NativePath.h"
#include "ui/QtSaveName.h"
#include "ui/system/FileUrl.h"
#include "window/ArchiveNotice.h"
#include "window/Commands.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FileListMenu.h"
#include "window/FolderList.h"
#include "window/FolderWatch.h"
#include "window/SaveToolTip.h"
#include "window/ShownSaveFollower.h"
#include "window/SummaryView.h"
#include "window/WindowDrop.h"
#include "window/WindowIcon.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include <filesystem>
#include <map>
#include <utility>

namespace grevmir {

namespace {

// The folder the program was started in, by its bytes: Qt's own answer loses a name that is not
// UTF-8.
QString startFolder()
{
    // An empty answer means the platform could not name the folder; Qt's path then stands in, with
    // the loss of bytes described above.
    const std::filesystem::path folder = grevmir::currentFolder();
    return folder.empty() ? QDir::currentPath() : qtPath(folder);
}

const char *const WindowTitle = "Grevmir PBM Tool";

const qreal TextPointSize = 14.25;
const qreal ListPointSize = 12.0;
const qreal ButtonPointSize = 12.0;
const qreal VersionPointSize = 9.0;

// Positions and sizes are laid out in twips, 15 to a logical pixel.
QRect twips(int left, int top, int width, int height)
{
    // Each value is divided on its own and the remainder is dropped, so multiples of 15 keep edges
    // exact: 1320, 840, 2055, 2610 becomes 88, 56, 137, 174.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A button that shows its command's caption and carries it out.
QPushButton *commandButton(QWidget *window, const char *objectName, QAction *command,
                           const QRect &geometry)
{
    // The caption is read from the command once, here; a later change of the command's text does
    // not reach the button.
    QPushButton *button = Look::createButton(window, QString::fromLatin1(objectName),
                                             command->text(), geometry, ButtonPointSize);
    // The click goes through the command rather than straight to a handler, so button, key and
    // menu entry all end in the one slot connected to the command's triggered signal.
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    return button;
}

} // namespace

// An empty first folder makes the other constructor go straight to the folder the program was
// started in.
MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : MainWindow(programFolder, QString(), parent)
{
}

// The order of the steps matters: the summary takes its font size from the label made with the
// file lists, the tab order needs the summary's controls and the buttons, and the handlers need
// all of them.
MainWindow::MainWindow(const QString &programFolder, const QString &firstFolder, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder)
{
    // The volumes are listed while the controls before Drive1 are built.
    std::future<QList<Volumes::Entry>> volumes = std::async(std::launch::async, &Volumes::list);
    setUpWindow();
    createTitle();
    createFileLists(volumes);
    createSummary();
    createButtons();
    createVersionLabel();
    arrangeTabOrder();
    connectHandlers();
    // Last: it may still be being decoded.
    m_background = Art::background();
    // The background covers the window: nothing need be filled beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 QRect(QPoint(), m_background.deviceIndependentSize().toSize()).contains(rect()));

    // Only the folder that shows is read: a start folder of thousands of saves is not listed
    // on the way to the stored one. A start folder that cannot be read (removed meanwhile)
    // leaves its volume's root.
    const QString start = startFolder();
    // Comes before the folders are tried, since the last fallback asks Drive1 for its volume's
    // root. Dir1's open returns an error code that counts as true on failure, so each condition
    // below leads on to the next fallback only when a folder could not be opened.
    m_drive1->showVolumeOf(start);
    if (firstFolder.isEmpty() || m_dir1->open(firstFolder)) {
        if (m_dir1->open(start))
            m_dir1->open(m_drive1->volumeRoot().isEmpty() ? QDir::rootPath()
                                                          : m_drive1->volumeRoot());
    }
    m_file1->setFocus();
}

MainWindow::~MainWindow()
{
    // Leaving cancels a drop; it reports nothing to a window being taken down.
    if (m_dropJob) {
        // Without this, deleting the job could still reach this window's slots. Both jobs are
        // deleted here and not left to the base class, which deletes child objects only after this
        // class's members are gone.
        m_dropJob->disconnect(this);
        delete m_dropJob;
    }
    if (m_takenJob) {
        m_takenJob->disconnect(this);
        delete m_takenJob;
    }
}

QString MainWindow::fileListFolder() const
{
    return m_file1->folder();
}

QString MainWindow::selectedFileName() const
{
    return m_file1->selectedFileName();
}

void MainWindow::clearSummary()
{
    // The summary view is not touched directly: it is cleared by the follower's cleared signal, so
    // the follower and the view cannot disagree about which save is shown.
    m_follower->stop();
}

QString MainWindow::folderListFolder() const
{
    return m_dir1->folder();
}

bool MainWindow::openFolder(const QString &path)
{
    // True only when the folder was opened: success is an error code of zero, which the negation
    // turns into true. An empty path gives false and leaves the lists alone, and no failure raises
    // a message here.
    return !path.isEmpty() && !m_dir1->open(path);
}

void MainWindow::setLastLeaving(std::optional<std::filesystem::file_time_type> leftAt)
{
    m_file1->setNewSince(leftAt);
}

// Works in three steps: show the save or folder, report the refused files, then offer to bring in
// the rest. The question comes last because it names File1's folder, which the first step may have
// changed.
void MainWindow::openFiles(const std::vector<std::filesystem::path> &files)
{
    const OpenedFiles opened = OpenedFiles::sort(files, nativePath(m_file1->folder()));
    // A save to show wins over a folder to show. For a save at /a/b/x the folder opened is /a/b,
    // and x is selected in it afterwards.
    const std::filesystem::path folder =
        opened.shownSave.empty() ? opened.shownFolder : opened.shownSave.parent_path();
    if (!folder.empty()) {
        const QString path = qtPath(folder);
        m_drive1->showVolumeOf(path);
        const std::error_code error = m_dir1->open(path);
        if (error) {
            FailureBox::show(this, FailureText::describe(error));
            // Drive1 was moved ahead of the opening; as a failed open keeps Dir1 where it was,
            // Drive1 has to go back to that folder's volume.
            m_drive1->showVolumeOf(m_dir1->folder());
        } else if (!opened.shownSave.empty()) {
            // Works only after the opening: Dir1's changed signal has by then filled File1 with
            // the new folder's saves.
            m_file1->selectFile(opened.shownSave.filename());
        }
    }
    if (!opened.refused.isEmpty())
        FailureBox::showReport(this, opened.refused);
    if (opened.offered.empty())
        return;
    // Asked before the question, so that the player does not agree to something that
    // bringInDropped would then ignore without a word.
    if (m_dropJob || m_takenJob) {
        FailureBox::show(this, FailureText::openWhileBusy());
        return;
    }
    if (!FailureBox::ask(this, QStringLiteral("\u00dcbernehmen"),
                         OpenedFiles::offerQuestion(opened.offered, nativePath(m_file1->folder())),
                         FailureBox::Answer::Yes))
        return;
    QList<QUrl> urls;
    for (const std::filesystem::path &file : opened.offered)
        urls.append(fileUrl(file));
    // From here on the offered files take the same way as files dropped on the window, with the
    // same progress, report and question about taken names.
    bringInDropped(urls);
}

void MainWindow::setVersionText(const QString &text)
{
    m_lblVersion->setText(text);
    // The label keeps its size, so the font is fitted again for each new text.
    m_lblVersion->setFont(Look::fittedFont(text, m_lblVersion->size(), VersionPointSize));
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // cmdEnde is the window's cancel button: Escape that no control takes leaves. A key event
    // never passes from a dialog to its parent window, so Escape there stays the dialog's own.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit leaveRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Drawn unscaled from the top left corner. The constructor declares the window opaque only
    // when this pixmap covers all of it, since Qt then no longer clears what lies beneath.
    painter.drawPixmap(QPoint(0, 0), m_background);
}

void MainWindow::bringInDropped(const QList<QUrl> &urls)
{
    // A second drop is ignored without a message; openFiles gives its own beforehand, and
    // WindowDrop is handed the same test.
    if (m_dropJob || m_takenJob)
        return;
    m_dropJob = new DropJob(urls, nativePath(m_file1->folder()), m_programFolder, this);
    // All connections are made before start, so no signal is missed. Qt calls the slots of one
    // signal in the order they were connected, which is what the order of the three finished
    // connections relies on.
    connect(m_dropJob, &FileJob::progress, this, &MainWindow::onJobProgress);
    // Its progress gives way first, then its outcome shows.
    connect(m_dropJob, &FileJob::finished, this, &MainWindow::onDropEnded);
    connect(m_dropJob, &FileJob::finished, this, &MainWindow::onJobFinished);
    // After its report: the question is about what the drop left.
    connect(m_dropJob, &FileJob::finished, this, &MainWindow::onDropTaken);
    notice()->beginProgress();
    m_dropJob->start();
}

void MainWindow::onDropEnded(const FileJob::Outcome &outcome)
{
    // The pointer is cleared at once, so that a new drop may start and the notice's cancel finds
    // no job. The job itself goes later, because its finished signal has still to reach
    // onJobFinished and onDropTaken.
    std::exchange(m_dropJob, nullptr)->deleteLater();
    // The button that cancelled gives the keyboard back to the file list as it goes.
    const bool focusInNotice = m_notice->isAncestorOf(QApplication::focusWidget());
    // The notice exists by now, since bringInDropped called beginProgress on it before the job
    // started. Where the focus lies is read first, because ending the progress may take the
    // focused button away.
    m_notice->endProgress(outcome.note);
    if (focusInNotice)
        m_file1->setFocus();
}

void MainWindow::onDropTaken(const FileJob::Outcome &outcome)
{
    if (outcome.taken.empty() || m_takenJob)
        return;
    QStringList names;
    for (const FileJob::Taken &taken : outcome.taken)
        names.append(QString::fromStdU32String(shownName(taken.name)));
    // Nothing has been done about the taken names so far. Skip leaves it at that; the other
    // answers go to a second job together with the folder of the drop, which may no longer be the
    // one shown.
    const FailureBox::TakenAnswer answer =
        FailureBox::askTaken(this, DropText::takenQuestion(names));
    if (answer == FailureBox::TakenAnswer::Skip)
        return;
    m_takenJob = new TakenJob(outcome.taken, outcome.folder, answer, this);
    // Connected ahead of onJobFinished, so that the window no longer counts as busy while that
    // slot shows its messages.
    connect(m_takenJob, &FileJob::finished, this,
            [this] { std::exchange(m_takenJob, nullptr)->deleteLater(); });
    connect(m_takenJob, &FileJob::finished, this, &MainWindow::onJobFinished);
    m_takenJob->start();
}

void MainWindow::onJobProgress(const FileJob::Progress &progress)
{
    if (!progress.waitingFor.isEmpty())
        notice()->announceWaiting(progress.waitingFor);
    else
        notice()->setProgress(progress.text);
}

// Shared by the drop, the taken names, zipping, deleting and renaming; each part of the outcome is
// acted on only when it is filled. The failures come last, so that the notice and the lists
// already show the result behind the message.
void MainWindow::onJobFinished(const FileJob::Outcome &outcome)
{
    if (outcome.archive) {
        // An archive that was not written withdraws the notice for its path, which would otherwise
        // go on offering a file that is not there.
        if (outcome.archive->written)
            notice()->announce(outcome.archive->path, outcome.archive->saves, true);
        else
            notice()->withdraw(outcome.archive->path);
    }
    // The lists may have moved on meanwhile.
    if (!outcome.files.empty() && nativePath(m_file1->folder()) == outcome.folder) {
        // The list is read again first, since a new file cannot be selected before it is listed.
        // Of several files the last is selected: after a, b and c it is c.
        m_file1->refresh();
        m_file1->selectFile(outcome.files.back());
    }
    // The player renamed or removed the selected save: the list shows it, and nothing is
    // selected.
    if (!outcome.renamed.empty() || !outcome.removed.empty()) {
        m_file1->refresh();
        // Refreshing alone would leave the follower on a path that the rename or removal has made
        // stale.
        clearSummary();
    }
    if (outcome.failures.empty())
        return;
    // A listed outcome shows all its failures in one report; any other shows only the text of the
    // first.
    if (outcome.listed)
        FailureBox::showReport(this, outcome.failureTexts());
    else
        FailureBox::show(this, outcome.failures.front().text);
}

// Creates the notice on first use and keeps it, so its signals are connected exactly once. Code
// that cannot be sure a notice exists must come through here and not use m_notice.
ArchiveNotice *MainWindow::notice()
{
    if (!m_notice) {
        m_notice = new ArchiveNotice(this);
        connect(m_notice, &ArchiveNotice::cancelRequested, this, [this] {
            if (m_dropJob)
                m_dropJob->cancel();
        });
        connect(m_notice, &ArchiveNotice::mailRequested, this, &MainWindow::onMailArchive);
    }
    return m_notice;
}

void MainWindow::setUpWindow()
{
    setObjectName(QStringLiteral("frmGrvSavAnz"));
    setWindowTitle(QString::fromLatin1(WindowTitle));
    // CustomizeWindowHint switches off the default title bar hints, so only those named here
    // apply; with no minimize or maximize hint among them, neither button is asked for.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // setGeometry places the client area, not the frame.
    const QRect client = twips(60, 345, 9585, 7200);
    // In pixels the client area lies at 4, 23 and measures 639 by 480. The fixed size keeps it so,
    // which the controls rely on, as they are placed by absolute positions and not by a layout.
    setGeometry(client);
    setFixedSize(client.size());
    new WindowIcon(this);
}

void MainWindow::createTitle()
{
    m_label1 =
        Look::createLabel(this, QStringLiteral("Label1"), QStringLiteral("Grevmir Spielstände"),
                          twips(2760, 120, 4215, 375), TextPointSize);
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label1->setFont(
        Look::fittedFont(m_label1->text(), m_label1->size(), TextPointSize, /*bold=*/true));
}

void MainWindow::createFileLists(std::future<QList<Volumes::Entry>> &volumes)
{
    m_lblDatei = Look::createLabel(this, QStringLiteral("lblDatei"), QStringLiteral("&Datei:"),
                                   twips(720, 840, 495, 375), TextPointSize);

    m_file1 = new FileList(saveExtension(), this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(twips(1320, 840, 2055, 2610));
    m_file1->setFont(Look::fittedFont(QString(), m_file1->size(), ListPointSize));
    Look::styleField(m_file1);
    m_file1->setAccessibleName(Look::shownCaption(m_lblDatei->text()));
    // The ampersand in the label's caption makes D its shortcut key; the buddy is what receives
    // the focus when it is pressed.
    m_lblDatei->setBuddy(m_file1);
    new SaveToolTip(m_file1, m_programFolder);

    m_dir1 = new FolderList(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    // Dir1 reads each folder for File1 too; the other files need not be kept.
    m_dir1->keepFilesEndingIn(saveExtension());
    m_dir1->setGeometry(twips(1320, 3600, 2055, 2025));
    Look::styleField(m_dir1);
    m_dir1->setAccessibleName(QStringLiteral("Ordner"));

    // Waits here until the listing started in the constructor is done. A future gives its result
    // only once, so the list cannot be fetched a second time.
    m_drive1 = new DriveList(volumes.get(), this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setGeometry(twips(1320, 5760, 2055, 375));
    Look::styleField(m_drive1);
    m_drive1->setAccessibleName(QStringLiteral("Laufwerk"));
}

void MainWindow::createSummary()
{
    // The summary starts from the size already fitted for the label, so that label must exist
    // first; the next line then brings it and the summary's labels to one common size.
    m_summary = new SummaryView(this, m_programFolder, m_lblDatei->font().pointSizeF());
    Look::useSmallestFont(QList<QWidget *>{m_lblDatei} + m_summary->labels());
}

void MainWindow::createButtons()
{
    m_commands = new Commands(this);
    // The four buttons stand 480 twips apart and are 375 high: tops at 288, 320, 352 and 384
    // pixels, 25 high, with 7 between them.
    m_cmdZip = commandButton(this, "cmdZip", m_commands->zip(), twips(6480, 4320, 2175, 375));
    m_cmdDelete =
        commandButton(this, "cmdDelete", m_commands->deleteSave(), twips(6480, 4800, 2175, 375));
    m_cmdRename =
        commandButton(this, "cmdRename", m_commands->rename(), twips(6480, 5280, 2175, 375));
    m_cmdEnde = commandButton(this, "cmdEnde", m_commands->leave(), twips(6480, 5760, 2175, 375));
    Look::useSmallestFont({m_cmdZip, m_cmdDelete, m_cmdRename, m_cmdEnde});
}

void MainWindow::createVersionLabel()
{
    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(twips(6480, 6480, 2535, 255));
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Look::styleLabel(m_lblVersion, Look::versionText());
    m_lblVersion->setFont(Look::fittedFont(QString(), m_lblVersion->size(), VersionPointSize));
}

void MainWindow::arrangeTabOrder()
{
    // The controls that take the focus, by their tab index.
    const std::map<int, QWidget *> order = {{0, m_file1},
                                            {1, m_dir1},
                                            {2, m_summary->control("players")},
                                            {3, m_drive1},
                                            {4, m_summary->control("description")},
                                            {5, m_summary->control("round")},
                                            {6, m_summary->control("lastMover")},
                                            {7, m_cmdDelete},
                                            {8, m_cmdRename},
                                            {9, m_cmdZip},
                                            {10, m_cmdEnde},
                                            {11, m_summary->control("map")}};
    // The map runs through its indexes in ascending order and each widget is chained to the one
    // before, so twelve entries make eleven pairs. Two entries with the same index would silently
    // lose one of them.
    QWidget *previous = nullptr;
    for (const auto &[index, widget] : order) {
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void MainWindow::connectHandlers()
{
    connect(m_drive1, &DriveList::volumeChanged, this, &MainWindow::onDrive1Change);
    connect(m_dir1, &FolderList::changed, this, &MainWindow::onDir1Change);
    connect(m_dir1, &FolderList::openFailed, this, &MainWindow::onDir1OpenFailed);
    // The watch and the follower must exist before any folder is opened, since onDir1Change uses
    // both through watchShownFolder.
    m_watch = new FolderWatch(this);
    connect(m_watch, &FolderWatch::changed, this, &MainWindow::onFolderChanged);
    m_follower = new ShownSaveFollower(m_file1, this);
    connect(m_follower, &ShownSaveFollower::read, m_summary, &SummaryView::show);
    connect(m_follower, &ShownSaveFollower::cleared, m_summary, &SummaryView::clear);
    connect(m_file1, &FileList::fileClicked, this, &MainWindow::onFile1Click);
    connect(m_file1, &FileList::menuRequested, this, &MainWindow::onFile1Menu);
    connect(m_file1, &FileList::hasSelectionChanged, m_commands, &Commands::setSaveSelected);
    m_commands->putKeysOn(m_file1);
    connect(m_commands->zip(), &QAction::triggered, this, &MainWindow::onZipClick);
    connect(m_commands->deleteSave(), &QAction::triggered, this, &MainWindow::onDeleteClick);
    connect(m_commands->rename(), &QAction::triggered, this, &MainWindow::onRenameClick);
    connect(m_commands->leave(), &QAction::triggered, this, &MainWindow::onEndeClick);
    connect(m_commands->openFolder(), &QAction::triggered, this, &MainWindow::onOpenFolderClick);
    connect(m_commands->mail(), &QAction::triggered, this, &MainWindow::onMailClick);
    connect(m_commands->menu(), &QAction::triggered, m_file1, &FileList::askForMenu);
    // The test is a function and not a value because it has to be answered at the time of each
    // drop, not now.
    auto *drop =
        new WindowDrop(this, [this] { return m_dropJob != nullptr || m_takenJob != nullptr; });
    connect(drop, &WindowDrop::dropped, this, &MainWindow::bringInDropped);
}

void MainWindow::onDrive1Change()
{
    // A volume opens at the folder the program started in when that lies on it; the home
    // folder opens at itself.
    const QString root = m_drive1->volumeRoot();
    const QString start = startFolder();
    // With the program started in D:/games/pbm, choosing D:/ opens D:/games/pbm, while choosing
    // C:/ opens C:/ itself.
    const bool atStart = !m_drive1->opensAtRoot() && m_drive1->volumeRootOf(start) == root;
    const QString target = atStart ? start : root;
    const std::error_code error = m_dir1->open(target);
    if (error) {
        FailureBox::show(this, FailureText::describe(error));
        m_drive1->showVolumeOf(m_dir1->folder());
    }
}

void MainWindow::onDir1Change()
{
    // File1 takes over Dir1's read, so the disk is not read twice. It comes first because
    // watchShownFolder asks File1 which folder to watch.
    m_file1->showFolder(m_dir1->contents());
    watchShownFolder();
}

void MainWindow::onDir1OpenFailed(const std::error_code &error)
{
    FailureBox::show(this, FailureText::describe(error));
}

// To be called whenever the folder or the shown save may have changed, and after each change the
// watch reports.
void MainWindow::watchShownFolder()
{
    if (m_dir1->contents().error) {
        m_watch->poll();
        return;
    }
    // The shown save is watched by name where its name spells it exactly; otherwise only its
    // folder is.
    QString shownFile;
    if (!m_follower->path().empty()) {
        const QString candidate = QDir(m_file1->folder()).filePath(m_file1->selectedFileName());
        // The two paths differ when the name is not UTF-8, and also when the selection is no
        // longer the save the follower holds; neither may be watched under the wrong name.
        if (nativePath(candidate) == m_follower->path())
            shownFile = candidate;
    }
    m_watch->watch(m_file1->folder(), shownFile);
}

void MainWindow::onFolderChanged()
{
    // Rereading raises no changed signal, so this slot must itself notice a move to a parent
    // folder and pass the contents on to File1.
    const QString before = m_dir1->folder();
    // Remembered before the lists change, because afterwards a selection that was lost looks the
    // same as one that never was. Without it a summary would be cleared when no save had been
    // selected.
    const bool selected = !m_file1->selectedFile().empty();
    m_dir1->reread();
    if (m_dir1->folder() != before) {
        // The open folder has gone: the lists show its nearest existing parent, which they
        // follow from now on.
        m_drive1->showVolumeOf(m_dir1->folder());
        m_file1->showFolder(m_dir1->contents());
        if (selected)
            clearSummary();
    } else if (!m_file1->showFolderKeepingSelection(m_dir1->contents())) {
        // The selected save has gone (or can no longer be read): its summary with it.
        if (selected)
            clearSummary();
    } else {
        // The selection has held, but the change may have been a rewrite of that very save, so the
        // follower looks at it again.
        m_follower->check();
    }
    // Needed even when the lists look the same: after a change FolderWatch renews its watches only
    // on the next call. The call also ends the polling once the watches are granted again.
    watchShownFolder();
}

void MainWindow::onFile1Click()
{
    // Cleared first, so that a click that selects nothing, or a save that cannot be read, does not
    // leave the previous save's summary standing.
    clearSummary();
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    const QString failure = m_follower->follow(m_file1->selectedFilePath(), name);
    // Set before any message is shown, so that the watch is already in place while the player
    // reads it.
    watchShownFolder();
    if (!failure.isEmpty())
        FailureBox::show(this, failure);
}

void MainWindow::onZipClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_zipDialog) {
        // The dialog is made once and kept, so its signals are connected once; connecting at every
        // click would handle each outcome several times.
        m_zipDialog = new ZipDialog(m_programFolder, this);
        connect(m_zipDialog, &FileNameDialog::jobProgress, this, &MainWindow::onJobProgress);
        connect(m_zipDialog, &FileNameDialog::jobFinished, this, &MainWindow::onJobFinished);
        followFileListFolder(m_zipDialog);
    }
    // Kept from the moment of zipping: the player may select another save before asking the notice
    // to mail this archive, and onMailArchive must still send the matching summary.
    m_zipSummary = m_summary->mailSummary();
    m_zipDialog->openFor(name, m_summary->description(), m_file1->selectedFile());
}

void MainWindow::onMailClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    // The archive lands in the save's folder under the name that "Datei zippen" proposes.
    const QString archivePath =
        QDir(m_file1->folder()).filePath(archiveNameFor(m_summary->description(), name));
    startMail(new MailJob(m_programFolder, archivePath, m_file1->selectedFile(),
                          m_summary->mailSummary(), this));
}

void MainWindow::onMailArchive(const QString &archivePath)
{
    // The archive is already written, so only its path and the summary kept by onZipClick are
    // passed, and no save.
    startMail(new MailJob(archivePath, m_zipSummary, this));
}

void MainWindow::startMail(FileJob *job)
{
    connect(job, &FileJob::progress, this, &MainWindow::onJobProgress);
    connect(job, &FileJob::finished, this, &MainWindow::onMailFinished);
    // No member holds a mail job, so it has to remove itself. It is connected after onMailFinished
    // and deletes later, so the outcome is handled first. Mail jobs do not count as busy for
    // drops.
    connect(job, &FileJob::finished, job, &QObject::deleteLater);
    job->start();
}

void MainWindow::onMailFinished(const FileJob::Outcome &outcome)
{
    if (outcome.archive) {
        if (outcome.archive->written)
            notice()->announce(outcome.archive->path, outcome.archive->saves);
        else
            notice()->withdraw(outcome.archive->path);
    }
    // The notice above is updated whether or not the mail went out: an archive can be written and
    // the mailing still fail, and the player then needs to know where it lies.
    if (outcome.failures.empty())
        return;
    // The player attaches the archive by hand, from the folder it lies in.
    if (MailJob::reachedNoMailProgram(outcome))
        QDesktopServices::openUrl(fileUrl(outcome.folder));
    FailureBox::show(this, outcome.failures.front().text);
}

void MainWindow::onDeleteClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_deleteAction) {
        m_deleteAction = new DeleteAction(this);
        connect(m_deleteAction, &DeleteAction::finished, this, &MainWindow::onJobFinished);
    }
    // The name as shown and the name as the file system holds it both go along, since the two
    // differ when a name is not UTF-8.
    m_deleteAction->run(m_file1->folder(), name, m_file1->selectedFile());
}

void MainWindow::onRenameClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_renameDialog) {
        m_renameDialog = new RenameDialog(this);
        connect(m_renameDialog, &FileNameDialog::jobFinished, this, &MainWindow::onJobFinished);
        // Only at creation: a second call for the same dialog would connect the folder signal
        // twice.
        followFileListFolder(m_renameDialog);
    }
    m_renameDialog->openFor(name, m_file1->selectedFile());
}

void MainWindow::onFile1Menu(const QPoint &at)
{
    // Built on first use from the same commands as the buttons, so its entries need no handlers of
    // their own.
    if (!m_menu)
        m_menu = new FileListMenu(*m_commands, this);
    m_menu->popup(at);
}

void MainWindow::onOpenFolderClick()
{
    const QString folder = m_file1->folder();
    // By its bytes: a name that is not UTF-8 opens the folder it names.
    if (!QDesktopServices::openUrl(fileUrl(nativePath(folder)))) {
        // The system says no more than that it could not.
        FailureBox::show(
            this,
            QStringLiteral("Der Ordner %1 kann nicht geöffnet werden.").arg(shownPath(folder)));
    }
}

void MainWindow::followFileListFolder(FileNameDialog *dialog)
{
    // The folder is handed over at once because the signal tells only of folders shown from now
    // on.
    dialog->setFolder(m_file1->folder());
    connect(m_file1, &FileList::folderShown, dialog, &FileNameDialog::setFolder);
}

void MainWindow::onEndeClick()
{
    // The window does not close itself; it only asks, as Escape does, and leaves the decision to
    // whoever is connected.
    emit leaveRequested();
}

} // namespace grevmir
