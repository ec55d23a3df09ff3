#include "MainWindow.h"
#include "MapsFile.h"
#include "SaveFile.h"

#include "ArchiveNotice.h"
#include "Art.h"
#include "CurrentFolder.h"
#include "CutTextToolTip.h"
#include "DeleteAction.h"
#include "DriveList.h"
#include "DropJob.h"
#include "FailureBox.h"
#include "FileList.h"
#include "FileListMenu.h"
#include "FileUrl.h"
#include "FolderList.h"
#include "FolderWatch.h"
#include "Look.h"
#include "MapTable.h"
#include "NativePath.h"
#include "RenameDialog.h"
#include "SaveDrop.h"
#include "SaveRecord.h"
#include "SaveSummary.h"
#include "SaveToolTip.h"
#include "Text.h"
#include "ZipDialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>
#include <variant>

namespace {

// The folder the program was started in, by its bytes: Qt's own answer loses a name that is not
// UTF-8.
QString startFolder()
{
    const std::filesystem::path folder = grevmir::currentFolder();
    return folder.empty() ? QDir::currentPath() : qtPath(folder);
}

const char *const WindowTitle = "Grevmir PBM Tool";
const char *const SaveExtension = ".sav";

const qreal TextPointSize = 14.25;
const qreal ListPointSize = 12.0;
const qreal ButtonPointSize = 12.0;
const qreal VersionPointSize = 9.0;

// How long a save being written must stay as it is (size and time) to count as written.
constexpr int SettleMilliseconds = 300;

// Positions and sizes are laid out in twips, 15 to a logical pixel.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

struct Twips
{
    int left, top, width, height;
};

QRect twips(const Twips &box)
{
    return twips(box.left, box.top, box.width, box.height);
}

// Where each field of the summary shows: its label, its control and the control's tab index
// (arrangeTabOrder holds those of the other controls).
struct SummaryPlace
{
    std::string_view key;
    const char *labelName;
    Twips label;
    const char *controlName;
    Twips control;
    int tabIndex;
};

const SummaryPlace SummaryPlaces[] = {
    {"description", "Label2", {3960, 840, 1455, 375}, "txtSpiel", {5640, 840, 3015, 435}, 4},
    {"map", "Label7", {3960, 1440, 1455, 375}, "txtKarte", {5640, 1440, 3015, 435}, 11},
    {"players", "Label3", {3960, 2040, 1455, 375}, "lstSpieler", {5640, 2040, 3015, 1320}, 2},
    {"lastMover", "Label5", {3960, 3600, 1575, 375}, "txtLast", {5640, 3600, 3015, 435}, 6},
    {"round", "Label4", {3960, 4200, 1455, 375}, "txtRunde", {5640, 4200, 495, 435}, 5},
};

// The field the zip dialog proposes its archive's name from.
const std::string_view DescriptionKey = "description";

const SummaryPlace &placeOf(std::string_view key)
{
    for (const SummaryPlace &place : SummaryPlaces) {
        if (place.key == key)
            return place;
    }
    qFatal("The main window has no place for the summary field %.*s", static_cast<int>(key.size()),
           key.data());
    std::abort();
}

QString shown(const grevmir::Text &text)
{
    return QString::fromStdU32String(grevmir::shownText(text));
}

// A field's value as the window shows it: one line, or one for each entry of a list. A number
// stands behind one blank and a player behind the slot's number, as the window has always shown
// the round and the players.
QStringList shownLines(const grevmir::SummaryValue &value)
{
    using grevmir::SummaryPlayer;
    return std::visit(
        grevmir::Overloaded{
            [](const grevmir::Text &text) { return QStringList{shown(text)}; },
            [](const grevmir::SummaryMap &map) { return QStringList{shown(map.text())}; },
            [](unsigned number) { return QStringList{QStringLiteral(" %1").arg(number)}; },
            [](const std::optional<SummaryPlayer> &player) {
                return QStringList{player ? shown(player->name) : QString()};
            },
            [](const std::vector<SummaryPlayer> &players) {
                QStringList lines;
                for (const SummaryPlayer &player : players)
                    lines.append(QStringLiteral("%1. ").arg(player.slot) + shown(player.name));
                return lines;
            }},
        value);
}

// A list holds at most one line for each player slot; all of them must show without scrolling.
void fitListFont(QListWidget *list)
{
    const int rows = static_cast<int>(grevmir::SaveRecord::PlayerCount);
    const int room = list->contentsRect().height();
    list->addItem(QStringLiteral("1. Probe"));
    for (qreal size = TextPointSize; size > 4.0; size -= 0.25) {
        list->setFont(Look::fittedFont(QString(), list->size(), size));
        if (rows * list->sizeHintForRow(0) <= room)
            break;
    }
    list->clear();
}

} // namespace

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : MainWindow(programFolder, QString(), parent)
{
}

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
        m_dropJob->disconnect(this);
        delete m_dropJob;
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
    m_shownSave = {};
    m_settle->stop();
    clearSummaryFields();
}

void MainWindow::clearSummaryFields()
{
    for (const SummaryControl &control : m_summary) {
        if (control.list)
            control.list->clear();
        else
            control.field->clear();
    }
}

QString MainWindow::folderListFolder() const
{
    return m_dir1->folder();
}

bool MainWindow::openFolder(const QString &path)
{
    return !path.isEmpty() && !m_dir1->open(path);
}

void MainWindow::setVersionText(const QString &text)
{
    m_lblVersion->setText(text);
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
    painter.drawPixmap(QPoint(0, 0), m_background);
    if (!m_painted) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &MainWindow::takeWholeIcon, Qt::QueuedConnection);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // A save dragged out of File1 and let go over the window again is no new save; while a drop
    // is brought in, the next one is refused.
    if (event->source() == nullptr && !m_dropJob && SaveDrop::takes(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == nullptr && !m_dropJob && SaveDrop::takes(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (event->source() != nullptr || m_dropJob || !SaveDrop::takes(event->mimeData()))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QMetaObject::invokeMethod(
        this, [this, urls = event->mimeData()->urls()] { bringInDropped(urls); },
        Qt::QueuedConnection);
}

void MainWindow::bringInDropped(const QList<QUrl> &urls)
{
    if (m_dropJob)
        return;
    m_dropJob = new DropJob(urls, nativePath(m_file1->folder()), m_programFolder, this);
    ArchiveNotice *line = notice();
    connect(m_dropJob, &FileJob::progress, line,
            [line](const FileJob::Progress &progress) { line->setProgress(progress.text); });
    connect(m_dropJob, &FileJob::finished, this, &MainWindow::onDropFinished);
    line->beginProgress();
    m_dropJob->start();
}

void MainWindow::onDropFinished(const FileJob::Outcome &outcome)
{
    DropJob *job = std::exchange(m_dropJob, nullptr);
    job->deleteLater();
    // The button that cancelled gives the keyboard back to the file list as it goes.
    const bool focusInNotice = m_notice->isAncestorOf(QApplication::focusWidget());
    m_notice->endProgress(outcome.note);
    if (focusInNotice)
        m_file1->setFocus();
    // The lists may have moved on meanwhile.
    if (!outcome.files.empty() && nativePath(m_file1->folder()) == job->folder()) {
        m_file1->refresh();
        m_file1->selectFile(outcome.files.back());
    }
    if (!outcome.failures.isEmpty())
        FailureBox::showReport(this, outcome.failures);
}

ArchiveNotice *MainWindow::notice()
{
    if (!m_notice) {
        m_notice = new ArchiveNotice(this);
        connect(m_notice, &ArchiveNotice::cancelRequested, this, [this] {
            if (m_dropJob)
                m_dropJob->cancel();
        });
    }
    return m_notice;
}

void MainWindow::setUpWindow()
{
    setObjectName(QStringLiteral("frmGrvSavAnz"));
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // setGeometry places the client area, not the frame.
    const QRect client = twips(60, 345, 9585, 7200);
    setGeometry(client);
    setFixedSize(client.size());
    setAcceptDrops(true);
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Given to the window itself once its system window is made and before it is mapped, so that
    // no window manager draws it without; an application icon set before the window is made
    // would be handed to the system twice, once as it is made and once after. The largest
    // pictures follow the first paint.
    if (!testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(Art::firstIcon());
    QWidget::showEvent(event);
}

void MainWindow::takeWholeIcon()
{
    setWindowIcon(Art::icon());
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

    m_file1 = new FileList(QString::fromLatin1(SaveExtension), this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(twips(1320, 840, 2055, 2610));
    m_file1->setFont(Look::fittedFont(QString(), m_file1->size(), ListPointSize));
    Look::styleField(m_file1);
    m_file1->setAccessibleName(Look::shownCaption(m_lblDatei->text()));
    m_lblDatei->setBuddy(m_file1);
    new SaveToolTip(m_file1, m_programFolder);

    m_dir1 = new FolderList(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    // Dir1 reads each folder for File1 too; the other files need not be kept.
    m_dir1->keepFilesEndingIn(QString::fromLatin1(SaveExtension));
    m_dir1->setGeometry(twips(1320, 3600, 2055, 2025));
    Look::styleField(m_dir1);
    m_dir1->setAccessibleName(QStringLiteral("Ordner"));

    m_drive1 = new DriveList(volumes.get(), this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setGeometry(twips(1320, 5760, 2055, 375));
    Look::styleField(m_drive1);
    m_drive1->setAccessibleName(QStringLiteral("Laufwerk"));
}

void MainWindow::createSummary()
{
    QList<QWidget *> labels = {m_lblDatei};
    // The column takes its smallest caption's size: each caption is fitted from the smallest so
    // far, so that no font is made for a size that the column does not keep.
    qreal labelSize = m_lblDatei->font().pointSizeF();
    for (const grevmir::SummaryField &field : grevmir::SaveSummary().fields()) {
        const SummaryPlace &place = placeOf(field.key);
        SummaryControl control{field.key};
        const QString caption =
            QString::fromUcs4(field.label.data(), static_cast<qsizetype>(field.label.size())) +
            QLatin1Char(':');
        control.label = Look::createLabel(this, QString::fromLatin1(place.labelName), caption,
                                          twips(place.label), labelSize);
        labelSize = std::min(labelSize, control.label->font().pointSizeF());
        const QString name = QString::fromLatin1(place.controlName);
        if (std::holds_alternative<std::vector<grevmir::SummaryPlayer>>(field.value))
            control.list = createSummaryList(name, control.label, twips(place.control));
        else
            control.field = Look::createField(this, name, control.label, true, twips(place.control),
                                              TextPointSize);
        labels.append(control.label);
        m_summary.push_back(control);
    }
    Look::useSmallestFont(labels);
}

QListWidget *MainWindow::createSummaryList(const QString &objectName, QLabel *label,
                                           const QRect &geometry)
{
    auto *list = new QListWidget(this);
    list->setObjectName(objectName);
    list->setGeometry(geometry);
    list->setUniformItemSizes(true);
    Look::styleField(list);
    list->setAccessibleName(Look::shownCaption(label->text()));
    label->setBuddy(list);
    // Empty until a save is shown: its lines' size is fitted then, so that the start makes no
    // font for it.
    list->setFont(Look::fittedFont(QString(), list->size(), TextPointSize));
    CutTextToolTip::install(list);
    return list;
}

void MainWindow::createButtons()
{
    m_cmdZip = Look::createButton(this, QStringLiteral("cmdZip"), QStringLiteral("Datei &zippen"),
                                  twips(6480, 4320, 2175, 375), ButtonPointSize);
    m_cmdDelete = Look::createButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&löschen"),
                                     twips(6480, 4800, 2175, 375), ButtonPointSize);
    m_cmdRename =
        Look::createButton(this, QStringLiteral("cmdRename"), QStringLiteral("&umbenennen"),
                           twips(6480, 5280, 2175, 375), ButtonPointSize);
    m_cmdEnde = Look::createButton(this, QStringLiteral("cmdEnde"), QStringLiteral("be&enden"),
                                   twips(6480, 5760, 2175, 375), ButtonPointSize);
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
    std::map<int, QWidget *> order = {{0, m_file1},     {1, m_dir1},      {3, m_drive1},
                                      {7, m_cmdDelete}, {8, m_cmdRename}, {9, m_cmdZip},
                                      {10, m_cmdEnde}};
    for (const SummaryControl &control : m_summary) {
        QWidget *widget = control.list ? static_cast<QWidget *>(control.list) : control.field;
        [[maybe_unused]] const bool added =
            order.emplace(placeOf(control.key).tabIndex, widget).second;
        Q_ASSERT(added);
    }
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
    m_watch = new FolderWatch(this);
    connect(m_watch, &FolderWatch::changed, this, &MainWindow::onFolderChanged);
    m_settle = new QTimer(this);
    m_settle->setObjectName(QStringLiteral("saveSettle"));
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMilliseconds);
    connect(m_settle, &QTimer::timeout, this, &MainWindow::onShownSaveSettling);
    connect(m_file1, &FileList::fileClicked, this, &MainWindow::onFile1Click);
    connect(m_file1, &FileList::deletePressed, this, &MainWindow::onDeleteClick);
    connect(m_file1, &FileList::renamePressed, this, &MainWindow::onRenameClick);
    connect(m_file1, &FileList::menuRequested, this, &MainWindow::onFile1Menu);
    connect(m_cmdZip, &QPushButton::clicked, this, &MainWindow::onZipClick);
    connect(m_cmdDelete, &QPushButton::clicked, this, &MainWindow::onDeleteClick);
    connect(m_cmdRename, &QPushButton::clicked, this, &MainWindow::onRenameClick);
    connect(m_cmdEnde, &QPushButton::clicked, this, &MainWindow::onEndeClick);
}

void MainWindow::onDrive1Change()
{
    // A volume opens at the folder the program started in when that lies on it; the home
    // folder opens at itself.
    const QString root = m_drive1->volumeRoot();
    const QString start = startFolder();
    const bool atStart = !m_drive1->opensAtRoot() && m_drive1->volumeRootOf(start) == root;
    const QString target = atStart ? start : root;
    const std::error_code error = m_dir1->open(target);
    if (error) {
        FailureBox::show(this, error);
        m_drive1->showVolumeOf(m_dir1->folder());
    }
}

void MainWindow::onDir1Change()
{
    m_file1->showFolder(m_dir1->contents());
    watchShownFolder();
}

void MainWindow::onDir1OpenFailed(const std::error_code &error)
{
    FailureBox::show(this, error);
}

MainWindow::ShownSave MainWindow::stampOf(const std::filesystem::path &path)
{
    ShownSave stamp;
    stamp.path = path;
    stamp.file = grevmir::fileStamp(path);
    return stamp;
}

const MainWindow::SummaryControl &MainWindow::summaryControl(std::string_view key) const
{
    const auto control = std::find_if(m_summary.begin(), m_summary.end(),
                                      [key](const SummaryControl &c) { return c.key == key; });
    Q_ASSERT(control != m_summary.end());
    return *control;
}

std::filesystem::path MainWindow::selectedSavePath() const
{
    return nativePath(m_file1->folder()) / m_file1->selectedFile();
}

void MainWindow::watchShownFolder()
{
    if (m_dir1->contents().error) {
        m_watch->poll();
        return;
    }
    // The shown save is watched by name where its name spells it exactly; otherwise only its
    // folder is.
    QString shownFile;
    if (!m_shownSave.path.empty()) {
        const QString candidate = QDir(m_file1->folder()).filePath(m_file1->selectedFileName());
        if (nativePath(candidate) == m_shownSave.path)
            shownFile = candidate;
    }
    m_watch->watch(m_file1->folder(), shownFile);
}

void MainWindow::onFolderChanged()
{
    const QString before = m_dir1->folder();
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
    } else if (selectedSavePath() == m_shownSave.path && stampOf(m_shownSave.path) != m_shownSave) {
        // Another program rewrote the save on show.
        rereadShownSave();
    }
    watchShownFolder();
}

void MainWindow::rereadShownSave()
{
    if (readShownSaveQuietly()) {
        m_settle->stop();
        return;
    }
    m_settling = stampOf(m_shownSave.path);
    m_settle->start();
}

bool MainWindow::readShownSaveQuietly()
{
    const std::filesystem::path path = m_shownSave.path;
    const ShownSave stamp = stampOf(path);
    grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    // Stamped before reading: a rewrite during the reading shows as a change afterwards.
    m_shownSave = stamp;
    if (result.status != grevmir::SaveReadStatus::Ok || stampOf(path) != stamp) {
        clearSummaryFields();
        return false;
    }
    showSummary(std::move(result.record));
    return true;
}

void MainWindow::onShownSaveSettling()
{
    if (m_shownSave.path.empty() || selectedSavePath() != m_shownSave.path)
        return;
    const ShownSave now = stampOf(m_shownSave.path);
    if (now != m_settling) {
        // Still being written.
        m_settling = now;
        m_settle->start();
        return;
    }
    // Settled. A save that still cannot be read now stays without a summary, silently, until it
    // changes again.
    readShownSaveQuietly();
}

void MainWindow::onFile1Click()
{
    clearSummary();
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    const std::filesystem::path path = selectedSavePath();
    // Stamped before reading: a rewrite during the reading shows as a change afterwards.
    const ShownSave stamp = stampOf(path);
    grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    // Followed whether or not it could be read: a save that is not whole yet shows once it is.
    m_shownSave = stamp;
    watchShownFolder();
    if (result.status != grevmir::SaveReadStatus::Ok) {
        FailureBox::show(this, QString::fromStdU32String(
                                   grevmir::readFailureText(result, name.toStdU32String())));
        return;
    }
    showSummary(std::move(result.record));
}

void MainWindow::showSummary(grevmir::SaveRecord record)
{
    // Nothing is kept between readings: Maps.txt may have changed since.
    const grevmir::MapTable table = grevmir::loadMapTable(nativePath(m_programFolder));
    const grevmir::SaveSummary summary = grevmir::buildSaveSummary(std::move(record), table);
    clearSummaryFields();
    fitListFonts();
    for (const grevmir::SummaryField &field : summary.fields()) {
        const SummaryControl &control = summaryControl(field.key);
        const QStringList lines = shownLines(field.value);
        if (control.list) {
            control.list->addItems(lines);
        } else {
            control.field->setText(lines.value(0));
            // A long text shows from its start, not its end.
            control.field->setCursorPosition(0);
        }
    }
}

void MainWindow::fitListFonts()
{
    if (m_listFontsFitted)
        return;
    m_listFontsFitted = true;
    for (const SummaryControl &control : m_summary) {
        if (control.list)
            fitListFont(control.list);
    }
}

void MainWindow::onZipClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_zipDialog) {
        m_zipDialog = new ZipDialog(m_programFolder, this);
        ArchiveNotice *line = notice();
        connect(m_zipDialog, &ZipDialog::archiverWaiting, line, &ArchiveNotice::announceWaiting);
        connect(m_zipDialog, &ZipDialog::archiveWritten, line, &ArchiveNotice::announce);
        // Before the box, which waits for its answer: the notice says no longer that it waits.
        connect(m_zipDialog, &ZipDialog::archiverFailed, line,
                [line](const QString &, const QString &archive) { line->withdraw(archive); });
        connect(m_zipDialog, &ZipDialog::archiverFailed, this, &MainWindow::onArchiverFailed);
        followFileListFolder(m_zipDialog);
    }
    m_zipDialog->openFor(name, summaryControl(DescriptionKey).field->text(),
                         m_file1->selectedFile());
}

void MainWindow::onDeleteClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_deleteAction) {
        m_deleteAction = new DeleteAction(this);
        connect(m_deleteAction, &DeleteAction::saveRemoved, this, &MainWindow::onSaveGone);
        connect(m_deleteAction, &DeleteAction::failed, this, &MainWindow::onDeleteFailed);
    }
    m_deleteAction->run(m_file1->folder(), name, m_file1->selectedFile());
}

void MainWindow::onRenameClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_renameDialog) {
        m_renameDialog = new RenameDialog(this);
        connect(m_renameDialog, &RenameDialog::saveRenamed, this, &MainWindow::onSaveGone);
        followFileListFolder(m_renameDialog);
    }
    m_renameDialog->openFor(name, m_file1->selectedFile());
}

void MainWindow::onFile1Menu(const QPoint &at)
{
    auto *menu = new FileListMenu(!m_file1->selectedFileName().isEmpty(), this);
    connect(menu->zipAction(), &QAction::triggered, this, &MainWindow::onZipClick);
    connect(menu->renameAction(), &QAction::triggered, this, &MainWindow::onRenameClick);
    connect(menu->deleteAction(), &QAction::triggered, this, &MainWindow::onDeleteClick);
    connect(menu->openFolderAction(), &QAction::triggered, this, &MainWindow::onOpenFolderClick);
    menu->popup(at);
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
    dialog->setFolder(m_file1->folder());
    connect(m_file1, &FileList::folderShown, dialog, &FileNameDialog::setFolder);
}

void MainWindow::onArchiverFailed(const QString &message)
{
    FailureBox::show(this, message);
}

void MainWindow::onDeleteFailed(const std::error_code &error)
{
    FailureBox::show(this, error);
}

void MainWindow::onSaveGone()
{
    m_file1->refresh();
    clearSummary();
}

void MainWindow::onEndeClick()
{
    emit leaveRequested();
}
